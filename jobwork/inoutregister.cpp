#include "jobwork/inoutregister.h"

namespace jobwork {

namespace {

// Bound values every statement here shares: ?1 company, ?2 From, ?3 To, ?4/?5 party (set, code),
// ?6/?7 item (set, code).
data::Params shared(const InOutSelection &s)
{
    return {s.company,
            rt::Variant(s.from.datePart()),
            rt::Variant(s.to.datePart()),
            s.party ? 1 : 0,
            s.party.value_or(0),
            s.item ? 1 : 0,
            s.item.value_or(0)};
}

// A column dated within the period, both days included.
QString inPeriod(const char *column)
{
    return QStringLiteral("%1>=?2 AND %1<date(?3,'+1 day')").arg(QLatin1String(column));
}

// "number  (dd/mm/yyyy)", a missing part adding nothing.
QString label(const char *number, const char *date)
{
    return QStringLiteral("ifnull(%1,'') || '  (' || ifnull(strftime('%d/%m/%Y',%2),'') || ')'")
        .arg(QLatin1String(number), QLatin1String(date));
}

// The opening stock held by parties on the From day, of the run's party and item.
double openingOnFrom(data::Connection &cn, const data::Params &p)
{
    return cn.scalar(QStringLiteral("SELECT ifnull(sum(OPQTY),0) FROM opparty WHERE ENTRYdt>=?2 AND "
                                    "ENTRYdt<date(?2,'+1 day') AND (?4=0 OR PARTYCODE=?5) AND (?6=0 OR Productcode=?7) "
                                    "AND ?1=?1 AND ?3=?3"),
                     p)
        .toDoubleOr(0);
}

const QString kColumns = QStringLiteral(
    "INSERT INTO tmpcommenOUTIN (Srno, a101, a111, partycode, EntryDate, productcode, a141, a191, clientcode, "
    "a2, a3, a4, a121, a131, a161, a171, a181, a1) ");

} // namespace

InOutTotals FillOutwardInward(data::Connection &cn, const InOutSelection &selection, bool onlyPending)
{
    data::Params p = shared(selection);
    p.push_back(onlyPending ? 1 : 0);   // ?8
    const QString challanLines =
        QStringLiteral("FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno "
                       "WHERE h.entrytype='Outward' AND h.invtype='CO' AND h.clientcode=?1 AND ") +
        inPeriod("h.chlndt") +
        QStringLiteral(" AND (?4=0 OR h.partycode=?5) AND (?6=0 OR d.productcode=?7) AND (?8=0 OR d.rem='N')");
    auto returned = [](const char *number, const char *date) {
        return QStringLiteral("CASE WHEN g.sr IS NULL THEN NULL ELSE ") + label(number, date) + QStringLiteral(" END");
    };
    // Each challan line numbered in challan date and number order; the returns naming it with the
    // accepted quantity so far.
    const QString sql =
        kColumns +
        QStringLiteral("WITH c AS (SELECT row_number() OVER (ORDER BY h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) AS sr, "
                       "h.ENTRYNO AS e, h.chlnno AS n, h.partycode AS p, h.chlndt AS dt, d.productcode AS i, "
                       "d.Quantity AS q, d.POSRNO AS s ") +
        challanLines +
        QStringLiteral("), g AS (SELECT c.sr AS sr, n.chlnno AS gc, n.chlndt AS gcd, n.Ginno AS gn, n.Gindate AS gd, "
                       "n.billno AS b, n.billdate AS bd, n.remark AS rm, l.outchlnno AS oc, ifnull(l.inwqty,0) AS iq, "
                       "ifnull(l.okqty,0) AS ok, ifnull(l.rejectedqty,0) AS rj, "
                       "sum(ifnull(l.okqty,0)) OVER (PARTITION BY c.sr ORDER BY n.Gindate, n.Ginno, l.srno, l.rowid "
                       "ROWS UNBOUNDED PRECEDING) AS run, "
                       "row_number() OVER (PARTITION BY c.sr ORDER BY n.Gindate, n.Ginno, l.srno, l.rowid) AS k "
                       "FROM c JOIN GINdetl l ON l.outchlnno=c.n AND l.materialcode=c.i AND l.outentryno=c.e AND "
                       "l.OUTdate=c.dt AND l.POSRNO=c.s "
                       "JOIN GINHead n ON n.entryno=l.entryno AND n.Ginno=l.ginno "
                       "WHERE n.entrytype='Inward' AND n.clientcode=?1 AND n.supCode=c.p) "
                       "SELECT c.sr, c.e, c.n, c.p, c.dt, c.i, c.q, "
                       "CASE WHEN g.sr IS NULL THEN ifnull(c.q,0) ELSE round(ifnull(c.q,0)-g.run, 6) END, ?1, ") +
        returned("g.gc", "g.gcd") + QStringLiteral(", ") + returned("g.gn", "g.gd") + QStringLiteral(", ") +
        returned("g.b", "g.bd") +
        QStringLiteral(", g.oc, NULL, g.iq, g.ok, g.rj, g.rm FROM c LEFT JOIN g ON g.sr=c.sr ORDER BY c.sr, g.k");

    data::Transaction tx(cn);
    cn.execute(QStringLiteral("delete from tmpcommenOUTIN"));
    cn.execute(sql, p);
    InOutTotals totals;
    totals.outward = cn.scalar(QStringLiteral("SELECT ifnull(sum(d.Quantity),0) ") + challanLines, p).toDoubleOr(0);
    totals.inward = cn.scalar(QStringLiteral("SELECT ifnull(sum(l.okqty),0) FROM GINHead n JOIN GINdetl l ON "
                                             "l.entryno=n.entryno AND l.ginno=n.Ginno WHERE n.entrytype='Inward' AND "
                                             "n.clientcode=?1 AND ") +
                                  inPeriod("n.Gindate") +
                                  QStringLiteral(" AND (?4=0 OR n.supCode=?5) AND (?6=0 OR l.materialcode=?7) AND ?8=?8"),
                              p)
                        .toDoubleOr(0);
    totals.opening = openingOnFrom(cn, shared(selection));
    tx.commit();
    return totals;
}

InOutTotals FillInOut(data::Connection &cn, const InOutSelection &selection, bool challans, const rt::Date &today)
{
    data::Params p = shared(selection);
    p.push_back(challans ? QStringLiteral("DC") : QStringLiteral("Invoice"));     // ?8
    p.push_back(challans ? QStringLiteral("SUBCDC") : QStringLiteral("LI"));      // ?9
    p.push_back(rt::Variant(today.datePart()));                                   // ?10
    const QString receiptLines =
        QStringLiteral("FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno "
                       "WHERE h.entrytype='Material Receipt' AND h.invtype='MR' AND h.clientcode=?1 AND ") +
        inPeriod("h.chlndt") + QStringLiteral(" AND (?4=0 OR h.partycode=?5) AND (?6=0 OR d.productcode=?7)");
    // The receipt number as a returning line quotes it: its shortest text.
    const QString receiptNo = QStringLiteral(
        "CASE WHEN h.chlnno=CAST(h.chlnno AS INTEGER) THEN CAST(CAST(h.chlnno AS INTEGER) AS TEXT) "
        "ELSE CAST(h.chlnno AS TEXT) END");
    // Every receipt line numbered in receipt date and number order; what answers it, dispatches
    // before production, with the balance after each.
    const QString sql =
        kColumns +
        QStringLiteral("WITH r AS (SELECT row_number() OVER (ORDER BY h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) AS sr, "
                       "h.ENTRYNO AS e, h.chlnno AS n, ") +
        receiptNo +
        QStringLiteral(" AS nt, h.partycode AS p, h.chlndt AS dt, d.productcode AS i, d.Quantity AS q, "
                       "trim(ifnull(d.billnoi,'')) AS c, d.billdatei AS cd, d.chlndti AS rd, ") +
        label("trim(d.billnoi)", "d.billdatei") + QStringLiteral(" AS a3 ") + receiptLines +
        QStringLiteral("), x AS ("
                       "SELECT r.sr AS sr, 1 AS kind, r.n AS ref, ") +
        label("xh.chlnno", "xh.chlndt") + QStringLiteral(" AS a2, ") + label("xh.billno", "xh.BillDate") +
        QStringLiteral(" AS a4, xh.remark AS a1, ifnull(xd.Quantity,0) AS sent, ifnull(xd.Quantity,0) AS taken, "
                       "xh.chlndt AS o1, xh.chlnno AS o2, xh.ENTRYNO AS o3, xd.srno AS o4, xd.rowid AS o5 "
                       "FROM r JOIN InvDtl xd ON xd.productcode=r.i AND xd.chlndti=r.rd AND xd.billnoi=r.nt AND "
                       "xd.challanno=r.c "
                       "JOIN InvHead xh ON xh.ENTRYNO=xd.ENTRYNO AND xh.chlnno=xd.chlnno "
                       "WHERE xh.partycode=r.p AND xh.entrytype=?8 AND xh.invtype=?9 AND xh.clientcode=?1 AND ") +
        inPeriod("xh.chlndt") +
        QStringLiteral(" UNION ALL SELECT r.sr, 2, w.bno, ") + label("w.bno", "w.EntryDate") +
        QStringLiteral(", NULL, NULL, NULL, ifnull(wd.productqty,0), w.EntryDate, w.EntryNO, 0, wd.srno, wd.rowid "
                       "FROM r JOIN wipHeader w ON trim(ifnull(w.mcno,''))=r.c AND w.partycode=r.p AND w.clientcode=?1 AND ") +
        inPeriod("w.EntryDate") +
        QStringLiteral(" JOIN wipDetail wd ON wd.entryno=w.EntryNO AND wd.MaterialProdCode=r.i), "
                       "y AS (SELECT x.*, sum(taken) OVER (PARTITION BY sr ORDER BY kind, o1, o2, o3, o4, o5 "
                       "ROWS UNBOUNDED PRECEDING) AS run, "
                       "row_number() OVER (PARTITION BY sr ORDER BY kind, o1, o2, o3, o4, o5) AS k FROM x), "
                       "b AS (SELECT r.*, y.sr AS ysr, y.k AS k, y.ref AS ref, y.a2 AS ya2, y.a4 AS ya4, y.a1 AS ya1, "
                       "y.sent AS sent, y.taken AS taken, "
                       "CASE WHEN y.sr IS NULL THEN ifnull(r.q,0) ELSE round(ifnull(r.q,0)-y.run, 6) END AS bal "
                       "FROM r LEFT JOIN y ON y.sr=r.sr) "
                       "SELECT sr, e, n, p, dt, i, q, bal, ?1, ya2, a3, ya4, ref, "
                       "CASE WHEN bal<>0 THEN CAST(julianday(?10)-julianday(date(cd)) AS INTEGER) END, "
                       "sent, taken, NULL, ya1 FROM b ORDER BY sr, k");

    data::Transaction tx(cn);
    cn.execute(QStringLiteral("delete from tmpcommenOUTIN"));
    cn.execute(sql, p);
    InOutTotals totals;
    totals.outward =
        cn.scalar(QStringLiteral("SELECT ifnull(sum(d.Quantity),0) ") + receiptLines + QStringLiteral(" AND ?8=?8 AND ?9=?9 AND ?10=?10"), p)
            .toDoubleOr(0);
    totals.inward = cn.scalar(QStringLiteral("SELECT ifnull(sum(d.Quantity),0) FROM InvHead h JOIN InvDtl d ON "
                                             "d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno WHERE h.entrytype=?8 AND "
                                             "h.invtype=?9 AND h.clientcode=?1 AND ") +
                                  inPeriod("h.chlndt") +
                                  QStringLiteral(" AND (?4=0 OR h.partycode=?5) AND (?6=0 OR d.productcode=?7) AND ?10=?10"),
                              p)
                        .toDoubleOr(0);
    totals.opening = openingOnFrom(cn, shared(selection));
    tx.commit();
    return totals;
}

} // namespace jobwork

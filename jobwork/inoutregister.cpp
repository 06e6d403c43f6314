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
    // Each challan line numbered in challan date and number order; the returns naming it with the
    // accepted quantity so far. A line's own row (kind 0) goes with its returns (kind 1) into one
    // list numbered per line, and is written alone when no return names it: joining the lines to
    // their numbered returns afterwards read every return for each line on a file without
    // statistics. The returns are found from the inward heads (`+c.p` keeps the party from
    // leading the search into the lines).
    const auto returned = [](const char *number, const char *date) {
        return QStringLiteral("CASE WHEN kind=0 THEN NULL ELSE ") + label(number, date) + QStringLiteral(" END");
    };
    const QString sql =
        kColumns +
        QStringLiteral("WITH c AS (SELECT row_number() OVER (ORDER BY h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) AS sr, "
                       "h.ENTRYNO AS e, h.chlnno AS n, h.partycode AS p, h.chlndt AS dt, d.productcode AS i, "
                       "d.Quantity AS q, d.POSRNO AS s ") +
        challanLines +
        QStringLiteral("), g AS (SELECT c.*, 0 AS kind, NULL AS gc, NULL AS gcd, NULL AS gn, NULL AS gd, NULL AS b, NULL AS bd, "
                       "NULL AS rm, NULL AS oc, NULL AS iq, NULL AS ok, NULL AS rj, NULL AS o1, NULL AS o2, NULL AS o3, NULL AS o4 "
                       "FROM c UNION ALL "
                       "SELECT c.*, 1, n.chlnno, n.chlndt, n.Ginno, n.Gindate, n.billno, n.billdate, n.remark, l.outchlnno, "
                       "ifnull(l.inwqty,0), ifnull(l.okqty,0), ifnull(l.rejectedqty,0), n.Gindate, n.Ginno, l.srno, l.rowid "
                       "FROM c JOIN GINdetl l ON l.outchlnno=c.n AND l.materialcode=c.i AND l.outentryno=c.e AND "
                       "l.OUTdate=c.dt AND l.POSRNO=c.s "
                       "JOIN GINHead n ON n.entryno=l.entryno AND n.Ginno=l.ginno "
                       "WHERE n.entrytype='Inward' AND n.clientcode=?1 AND n.supCode=+c.p), "
                       "w AS (SELECT g.*, sum(ifnull(ok,0)) OVER (PARTITION BY sr ORDER BY kind, o1, o2, o3, o4 "
                       "ROWS UNBOUNDED PRECEDING) AS run, "
                       "row_number() OVER (PARTITION BY sr ORDER BY kind, o1, o2, o3, o4) AS k, "
                       "count(*) OVER (PARTITION BY sr) AS m FROM g) "
                       "SELECT sr, e, n, p, dt, i, q, CASE WHEN kind=0 THEN ifnull(q,0) ELSE round(ifnull(q,0)-run, 6) END, ?1, ") +
        returned("gc", "gcd") + QStringLiteral(", ") + returned("gn", "gd") + QStringLiteral(", ") + returned("b", "bd") +
        QStringLiteral(", oc, NULL, iq, ok, rj, rm FROM w WHERE kind=1 OR m=1 ORDER BY sr, k");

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
    // before production, with the balance after each. As in the 57F4 register, a line's own row
    // (kind 0) is numbered with what answers it and written alone when nothing does, and the
    // answers are not sought through the party (`+r.p`).
    const QString sql =
        kColumns +
        QStringLiteral("WITH r AS (SELECT row_number() OVER (ORDER BY h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) AS sr, "
                       "h.ENTRYNO AS e, h.chlnno AS n, ") +
        receiptNo +
        QStringLiteral(" AS nt, h.partycode AS p, h.chlndt AS dt, d.productcode AS i, d.Quantity AS q, "
                       "trim(ifnull(d.billnoi,'')) AS c, d.billdatei AS cd, d.chlndti AS rd, ") +
        label("trim(d.billnoi)", "d.billdatei") + QStringLiteral(" AS a3 ") + receiptLines +
        QStringLiteral("), x AS ("
                       "SELECT r.sr AS sr, r.e AS e, r.n AS n, r.p AS p, r.dt AS dt, r.i AS i, r.q AS q, r.a3 AS a3, r.cd AS cd, "
                       "0 AS kind, NULL AS ref, NULL AS a2, NULL AS a4, NULL AS a1, NULL AS sent, 0 AS taken, NULL AS o1, "
                       "NULL AS o2, NULL AS o3, NULL AS o4, NULL AS o5 FROM r "
                       "UNION ALL SELECT r.sr, r.e, r.n, r.p, r.dt, r.i, r.q, r.a3, r.cd, 1, r.n, ") +
        label("xh.chlnno", "xh.chlndt") + QStringLiteral(", ") + label("xh.billno", "xh.BillDate") +
        QStringLiteral(", xh.remark, ifnull(xd.Quantity,0), ifnull(xd.Quantity,0), "
                       "xh.chlndt, xh.chlnno, xh.ENTRYNO, xd.srno, xd.rowid "
                       "FROM r JOIN InvDtl xd ON xd.productcode=r.i AND xd.chlndti=r.rd AND xd.billnoi=r.nt AND "
                       "xd.challanno=r.c "
                       "JOIN InvHead xh ON xh.ENTRYNO=xd.ENTRYNO AND xh.chlnno=xd.chlnno "
                       "WHERE xh.partycode=+r.p AND xh.entrytype=?8 AND xh.invtype=?9 AND xh.clientcode=?1 AND ") +
        inPeriod("xh.chlndt") +
        QStringLiteral(" UNION ALL SELECT r.sr, r.e, r.n, r.p, r.dt, r.i, r.q, r.a3, r.cd, 2, w.bno, ") + label("w.bno", "w.EntryDate") +
        QStringLiteral(", NULL, NULL, NULL, ifnull(wd.productqty,0), w.EntryDate, w.EntryNO, 0, wd.srno, wd.rowid "
                       "FROM r JOIN wipHeader w ON trim(ifnull(w.mcno,''))=r.c AND w.partycode=+r.p AND w.clientcode=?1 AND ") +
        inPeriod("w.EntryDate") +
        QStringLiteral(" JOIN wipDetail wd ON wd.entryno=w.EntryNO AND wd.MaterialProdCode=r.i), "
                       "y AS (SELECT x.*, sum(taken) OVER (PARTITION BY sr ORDER BY kind, o1, o2, o3, o4, o5 "
                       "ROWS UNBOUNDED PRECEDING) AS run, "
                       "row_number() OVER (PARTITION BY sr ORDER BY kind, o1, o2, o3, o4, o5) AS k, "
                       "count(*) OVER (PARTITION BY sr) AS m FROM x), "
                       "b AS (SELECT y.*, CASE WHEN kind=0 THEN ifnull(q,0) ELSE round(ifnull(q,0)-run, 6) END AS bal "
                       "FROM y WHERE kind<>0 OR m=1) "
                       "SELECT sr, e, n, p, dt, i, q, bal, ?1, a2, a3, a4, ref, "
                       "CASE WHEN bal<>0 THEN CAST(julianday(?10)-julianday(date(cd)) AS INTEGER) END, "
                       "sent, CASE WHEN kind=0 THEN NULL ELSE taken END, NULL, a1 FROM b ORDER BY sr, k");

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

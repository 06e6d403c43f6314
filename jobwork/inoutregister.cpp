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

// The day after To, bound as a value of its own: a server works `date(?3,'+1 day')` out again
// for every row it compares (a microsecond and more each, on every line and head of the year).
rt::Variant dayAfter(const InOutSelection &s) { return rt::Variant(rt::Date(s.to.datePart().serial() + 1)); }

// A column dated within the period, both days included; `end` numbers the day after To.
QString inPeriod(const char *column, int end)
{
    return QStringLiteral("%1>=?2 AND %1<?%2").arg(QLatin1String(column)).arg(end);
}

// "number  (dd/mm/yyyy)", a missing part adding nothing: one function for the three or four
// labels of every row, at a quarter of the cost of the joined parts on a file.
QString label(const char *number, const char *date)
{
    return QStringLiteral("number_dated(%1, %2)").arg(QLatin1String(number), QLatin1String(date));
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

// The rows of `a` in the order written, each with its running balance: `%b` in `columns` is
// `balance`, whose `%1` is the running sum of `taken` over the line's answers (`sr`) so far, in
// `order`. `a` is written as `answers`, a union whose end the running total gives (`input`: on a
// file sorted as written, by the columns' `places` in `a`, so that it is summed as it is written).
QString writtenInOrder(const data::Connection &cn, const QString &answers, const char *places, const QString &columns,
                       const QString &balance, const QString &order, const QString &taken)
{
    const data::Connection::RunningTotal total = cn.runningTotal(taken, QStringLiteral("sr"), order, QLatin1String(places));
    return answers + total.input + QStringLiteral(") SELECT ") +
           QString(columns).replace(QStringLiteral("%b"), QStringLiteral("(") + balance.arg(total.sum) + QStringLiteral(")")) +
           QStringLiteral(" FROM a") + total.tail;
}

// The rows of `sql` into the work table, emptied first in the open transaction, its joins kept
// in the order the statement writes (`CROSS JOIN`): planned from a guess of one materialised
// line, the heads were joined to the lines by party first (half a million rows). The table's
// indexes are built once after a year's 60,000-80,000 rows where the engine can.
void fillWorkTable(data::Connection &cn, const QString &sql, const data::Params &p)
{
    const QString table = QStringLiteral("tmpcommenOUTIN");
    cn.emptyTable(table);
    cn.fillEmptied(table, sql, p, data::Connection::JoinOrder::AsWritten);
}

} // namespace

InOutTotals FillOutwardInward(data::Connection &cn, const InOutSelection &selection, bool onlyPending)
{
    data::Params p = shared(selection);
    p.push_back(onlyPending ? 1 : 0);   // ?8
    p.push_back(dayAfter(selection));   // ?9
    const QString challanLines =
        QStringLiteral("FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno "
                       "WHERE h.entrytype='Outward' AND h.invtype='CO' AND h.clientcode=?1 AND ") +
        inPeriod("h.chlndt", 9) +
        QStringLiteral(" AND (?4=0 OR h.partycode=?5) AND (?6=0 OR d.productcode=?7) AND (?8=0 OR d.rem='N')");
    // Each challan line numbered in challan date and number order; the returns naming it with the
    // accepted quantity so far; a line no return names written alone. As in the labour register,
    // the lines are materialised, each line's returns sought from it through the returns' index
    // of the inward lines (`CROSS JOIN` keeps that order). The line's own columns ride along to
    // the end: a join back to the lines, which a server plans from a guess of one line, became a
    // search of every row for each line there. The returns and the lone lines are numbered in one
    // pass that also gives the order written: a second sort of every row, and a search of the
    // returns for each line's number, doubled a server's time.
    const QString returns = QStringLiteral(
        "l.outentryno=c.e AND l.outchlnno=c.n AND l.materialcode=c.i AND l.OUTdate=c.dt AND l.POSRNO=c.s AND "
        "n.entryno=l.entryno AND n.Ginno=l.ginno AND n.entrytype='Inward' AND n.clientcode=?1 AND n.supCode=c.p");
    const QString sql =
        kColumns +
        QStringLiteral("WITH c AS MATERIALIZED (SELECT row_number() OVER (ORDER BY h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) AS sr, "
                       "h.ENTRYNO AS e, h.chlnno AS n, h.partycode AS p, h.chlndt AS dt, d.productcode AS i, "
                       "d.Quantity AS q, d.POSRNO AS s ") +
        challanLines +
        QStringLiteral("), a (sr, e, n, p, dt, i, q, gc, gn, bill, rm, oc, iq, ok, rj, o1, o2, o3, o4) AS (") +
        writtenInOrder(cn,
                       QStringLiteral("SELECT c.sr, c.e, c.n, c.p, c.dt, c.i, c.q, ") + label("n.chlnno", "n.chlndt") +
                           QStringLiteral(", ") + label("n.Ginno", "n.Gindate") + QStringLiteral(", ") +
                           label("n.billno", "n.billdate") +
                           QStringLiteral(", n.remark, l.outchlnno, ifnull(l.inwqty,0), ifnull(l.okqty,0), ifnull(l.rejectedqty,0), "
                                          "n.Gindate, n.Ginno, l.srno, l.rowid FROM c CROSS JOIN GINdetl l CROSS JOIN GINHead n "
                                          "WHERE ") +
                           returns +
                           QStringLiteral(" UNION ALL SELECT c.sr, c.e, c.n, c.p, c.dt, c.i, c.q, NULL, NULL, NULL, NULL, NULL, "
                                          "NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM c WHERE NOT EXISTS (SELECT 1 FROM "
                                          "GINdetl l CROSS JOIN GINHead n WHERE ") +
                           returns + QStringLiteral(")"),
                       "1, 16, 17, 18, 19",
                       QStringLiteral("sr, e, n, p, dt, i, q, %b, ?1, gc, gn, bill, oc, NULL, iq, ok, rj, rm"),
                       QStringLiteral("CASE WHEN o4 IS NULL THEN ifnull(q,0) ELSE round(ifnull(q,0) - %1, 6) END"),
                       QStringLiteral("o1, o2, o3, o4"), QStringLiteral("ok"));

    data::Transaction tx(cn, data::Transaction::WorkTablesOnly{});
    fillWorkTable(cn, sql, p);
    InOutTotals totals;
    totals.outward = cn.scalar(QStringLiteral("SELECT ifnull(sum(d.Quantity),0) ") + challanLines, p).toDoubleOr(0);
    totals.inward = cn.scalar(QStringLiteral("SELECT ifnull(sum(l.okqty),0) FROM GINHead n JOIN GINdetl l ON "
                                             "l.entryno=n.entryno AND l.ginno=n.Ginno WHERE n.entrytype='Inward' AND "
                                             "n.clientcode=?1 AND ") +
                                  inPeriod("n.Gindate", 9) +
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
    p.push_back(dayAfter(selection));                                             // ?11
    const QString receiptLines =
        QStringLiteral("FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno "
                       "WHERE h.entrytype='Material Receipt' AND h.invtype='MR' AND h.clientcode=?1 AND ") +
        inPeriod("h.chlndt", 11) + QStringLiteral(" AND (?4=0 OR h.partycode=?5) AND (?6=0 OR d.productcode=?7)");
    // The receipt number as a returning line quotes it: its shortest text.
    const QString receiptNo = QStringLiteral(
        "CASE WHEN h.chlnno=CAST(h.chlnno AS INTEGER) THEN CAST(CAST(h.chlnno AS INTEGER) AS TEXT) "
        "ELSE CAST(h.chlnno AS TEXT) END");
    // Every receipt line numbered in receipt date and number order; what answers it, dispatches
    // before production, with the balance after each; a line nothing answers written alone. Each
    // step is laid down so that no planner can make it a search of every answer for each line:
    // the lines (`r`) and the year's production lines (`u`, keyed by their trimmed challan, their
    // entry's key and label worked once for the entry, `w`) are materialised; a line's dispatches
    // are sought from it through the job-work index of the lines (`CROSS JOIN` keeps that order,
    // on both engines: the fill plans its joins as written), its production found in `u` by one
    // automatic index.
    // The answers (`a`) carry the line's columns with them to the end, as in the register above;
    // the line's age (`cd`) is worked out once for the line, not again for each of its answers.
    // The answers and the lone lines are numbered in the pass that gives the order written, as
    // in the register above.
    const QString dispatches =
        QStringLiteral("xd.productcode=r.i AND xd.chlndti=r.rd AND xd.billnoi=r.nt AND xd.challanno=r.c AND "
                       "xh.ENTRYNO=xd.ENTRYNO AND xh.chlnno=xd.chlnno AND xh.partycode=r.p AND xh.entrytype=?8 AND "
                       "xh.invtype=?9 AND xh.clientcode=?1 AND ") +
        inPeriod("xh.chlndt", 11);
    // A line no production consumed: its key missing from one list of the production's keys
    // (hashed once on a server, indexed once on a file), tested before the dispatches are sought.
    // As a correlated NOT EXISTS a server, planning from a guess of one line, read every
    // production line for each line no dispatch answered: 26 s for a year of 20,000 undispatched
    // lines. The same answer: a line or production key that is Null matches nothing either way.
    const QString noProduction = QStringLiteral(
        "(r.p IS NULL OR r.i IS NULL OR (r.c, r.p, r.i) NOT IN (SELECT u.c, u.p, u.i FROM u WHERE u.p IS NOT NULL AND "
        "u.i IS NOT NULL))");
    const QString sql =
        kColumns +
        QStringLiteral("WITH r AS MATERIALIZED (SELECT row_number() OVER (ORDER BY h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) AS sr, "
                       "h.ENTRYNO AS e, h.chlnno AS n, ") +
        receiptNo +
        QStringLiteral(" AS nt, h.partycode AS p, h.chlndt AS dt, d.productcode AS i, d.Quantity AS q, "
                       "trim(ifnull(d.billnoi,'')) AS c, CAST(julianday(?10)-julianday(date(d.billdatei)) AS INTEGER) AS cd, "
                       "d.chlndti AS rd, ") +
        label("trim(d.billnoi)", "d.billdatei") + QStringLiteral(" AS a3 ") + receiptLines +
        QStringLiteral("), w AS MATERIALIZED (SELECT trim(ifnull(w.mcno,'')) AS c, w.partycode AS p, w.bno AS bno, "
                       "w.EntryDate AS dt, w.EntryNO AS en, ") +
        label("w.bno", "w.EntryDate") + QStringLiteral(" AS lb FROM wipHeader w WHERE w.clientcode=?1 AND ") + inPeriod("w.EntryDate", 11) +
        QStringLiteral("), u AS MATERIALIZED (SELECT w.c AS c, w.p AS p, wd.MaterialProdCode AS i, w.bno AS bno, w.dt AS dt, "
                       "w.en AS en, wd.srno AS srno, wd.rowid AS rid, ifnull(wd.productqty,0) AS qty, w.lb AS lb "
                       "FROM w JOIN wipDetail wd ON wd.entryno=w.en), "
                       "a (sr, e, n, p, dt, i, q, a3, cd, kind, ref, a2, a4, a1, sent, taken, o1, o2, o3, o4, o5) AS (") +
        writtenInOrder(cn,
                       QStringLiteral("SELECT r.sr, r.e, r.n, r.p, r.dt, r.i, r.q, r.a3, r.cd, 1, r.n, ") +
                           label("xh.chlnno", "xh.chlndt") + QStringLiteral(", ") + label("xh.billno", "xh.BillDate") +
                           QStringLiteral(", xh.remark, ifnull(xd.Quantity,0), ifnull(xd.Quantity,0), xh.chlndt, xh.chlnno, "
                                          "xh.ENTRYNO, xd.srno, xd.rowid FROM r CROSS JOIN InvDtl xd CROSS JOIN InvHead xh WHERE ") +
                           dispatches +
                           QStringLiteral(" UNION ALL SELECT r.sr, r.e, r.n, r.p, r.dt, r.i, r.q, r.a3, r.cd, 2, u.bno, u.lb, "
                                          "NULL, NULL, NULL, u.qty, u.dt, u.en, 0, u.srno, u.rid FROM u CROSS JOIN r "
                                          "WHERE r.c=u.c AND r.p=u.p AND r.i=u.i UNION ALL SELECT r.sr, r.e, r.n, r.p, r.dt, "
                                          "r.i, r.q, r.a3, r.cd, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                          "NULL, NULL FROM r WHERE ") +
                           noProduction + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM InvDtl xd CROSS JOIN InvHead xh WHERE ") +
                           dispatches + QStringLiteral(")"),
                       "1, 10, 17, 18, 19, 20, 21",
                       QStringLiteral("sr, e, n, p, dt, i, q, %b, ?1, a2, a3, a4, ref, CASE WHEN %b<>0 THEN cd END, sent, taken, NULL, a1"),
                       QStringLiteral("CASE WHEN kind=0 THEN ifnull(q,0) ELSE round(ifnull(q,0) - %1, 6) END"),
                       QStringLiteral("kind, o1, o2, o3, o4, o5"), QStringLiteral("taken"));

    data::Transaction tx(cn, data::Transaction::WorkTablesOnly{});
    fillWorkTable(cn, sql, p);
    InOutTotals totals;
    totals.outward =
        cn.scalar(QStringLiteral("SELECT ifnull(sum(d.Quantity),0) ") + receiptLines + QStringLiteral(" AND ?8=?8 AND ?9=?9 AND ?10=?10"), p)
            .toDoubleOr(0);
    totals.inward = cn.scalar(QStringLiteral("SELECT ifnull(sum(d.Quantity),0) FROM InvHead h JOIN InvDtl d ON "
                                             "d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno WHERE h.entrytype=?8 AND "
                                             "h.invtype=?9 AND h.clientcode=?1 AND ") +
                                  inPeriod("h.chlndt", 11) +
                                  QStringLiteral(" AND (?4=0 OR h.partycode=?5) AND (?6=0 OR d.productcode=?7) AND ?10=?10"),
                              p)
                        .toDoubleOr(0);
    totals.opening = openingOnFrom(cn, shared(selection));
    tx.commit();
    return totals;
}

} // namespace jobwork

#include "purchase/supplierbalance.h"

#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <algorithm>
#include <set>

namespace purchase {

namespace {

bool challansCount(data::Connection &cn)
{
    return cn.scalar(QStringLiteral("SELECT CHKTALLY FROM Utility")).toStringOr() == QLatin1String("N");
}

} // namespace

void RecomputeSupplierLine(data::Connection &cn, std::int32_t entryNo, double lineNo)
{
    RecomputeSupplierLines(cn, entryNo, {lineNo});
}

void RecomputeSupplierLines(data::Connection &cn, std::int32_t entryNo, const std::vector<double> &lineNos,
                            Received counted)
{
    if (lineNos.empty())
        return;
    QStringList serials;
    for (const double lineNo : lineNos)
        serials << rt::CStr(lineNo);
    const rt::Variant listed(QLatin1Char('[') + serials.join(QLatin1Char(',')) + QLatin1Char(']'));
    const bool challans = counted == Received::BySetting && challansCount(cn);
    // The lines' received quantities, each matched by its item and serial on the order's number,
    // date and supplier; a difference of sums carries the floating remainder, so four decimals.
    // The order's head is joined in the statement, not read before it: a round trip less on a
    // server for each order a document quotes.
    const QString received =
        challans ? QStringLiteral("SELECT ifnull(sum(d.quantity),0) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO "
                                  "AND h.chlnno=d.chlnno WHERE h.entrytype='Outward' AND h.PARTYCODE=o.CustCode AND "
                                  "d.Productcode=PODetail.productcode AND d.pono=o.PONo AND d.POSRNO=PODetail.SRNO AND "
                                  "d.podate=o.PoDate")
                 : QStringLiteral("SELECT ifnull(sum(d.okqty),0) FROM GINdetl d JOIN GINHead h ON h.entryno=d.entryno "
                                  "AND h.Ginno=d.ginno WHERE h.entrytype='AgPO' AND h.supCode=o.CustCode AND "
                                  "d.materialcode=PODetail.productcode AND d.pono=o.PONo AND d.POSRNO=PODetail.SRNO AND "
                                  "d.podate=o.PoDate");
    const data::Params params{entryNo, listed};
    cn.execute(QStringLiteral("UPDATE PODetail SET BalQty=round(ifnull(quantity,0) - (") + received +
                   QStringLiteral("), 4) FROM (SELECT PONo, PoDate, CustCode FROM POHeader WHERE entryno=?1 AND "
                                  "potype='IPO' ORDER BY rowid LIMIT 1) o WHERE PODetail.entryno=?1 AND "
                                  "PODetail.PONO=o.PONo AND PODetail.SRNO IN (SELECT value FROM json_each(?2))"),
               params);
    cn.execute(QStringLiteral("UPDATE PODetail SET rem=CASE WHEN BalQty>0 THEN 'N' ELSE 'Y' END WHERE entryno=?1 AND "
                              "SRNO IN (SELECT value FROM json_each(?2)) AND EXISTS (SELECT 1 FROM POHeader WHERE "
                              "entryno=?1 AND potype='IPO')"),
               params);
}

std::vector<QuotedLine> QuotedSupplierLines(data::Connection &cn, std::int32_t entryNo)
{
    std::vector<QuotedLine> lines;
    data::Recordset quoted(cn,
                           QStringLiteral("SELECT DISTINCT g.POSRNO, g.materialcode FROM POHeader h "
                                          "JOIN GINdetl g ON g.pono=h.PONo AND g.podate=h.PoDate "
                                          "JOIN GINHead n ON n.entryno=g.entryno AND n.Ginno=g.ginno "
                                          "AND n.entrytype='AgPO' AND n.supCode=h.CustCode "
                                          "WHERE h.entryno=? AND h.potype='IPO' AND EXISTS (SELECT 1 FROM PODetail l "
                                          "WHERE l.entryno=h.entryno AND l.SRNO=g.POSRNO) ORDER BY g.POSRNO"),
                           {entryNo});
    for (; !quoted.EOF(); quoted.MoveNext())
        lines.push_back({quoted.value(0).toDoubleOr(0), std::int32_t(quoted.value(1).toDoubleOr(0))});
    return lines;
}

namespace {

// A bill line quotes a note line by the note's number and entry, the line's POSRNO and item, on a
// supplier bill of the note's supplier.
const QString kBilled = QStringLiteral(
    "FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno WHERE h.invtype='SupPurchase' "
    "AND h.partycode=n.supCode AND d.InvoiceNo=g.ginno AND d.exEntrynoi=g.entryno AND d.POSRNO=g.POSRNO "
    "AND d.productcode=g.materialcode");

} // namespace

std::vector<OrderLineKey> OrderLinesOfNote(data::Connection &cn, std::int32_t noteEntry)
{
    std::vector<OrderLineKey> lines;
    data::Recordset quoted(cn,
                           QStringLiteral("SELECT DISTINCT l.entryno, l.SRNO FROM GINdetl g JOIN GINHead n "
                                          "ON n.entryno=g.entryno AND n.Ginno=g.ginno AND n.entrytype='AgPO' "
                                          "JOIN POHeader h ON h.PONo=g.pono AND h.PoDate=g.podate AND "
                                          "h.CustCode=n.supCode AND h.potype='IPO' JOIN PODetail l ON "
                                          "l.entryno=h.entryno AND l.PONO=h.PONo AND l.SRNO=g.POSRNO AND "
                                          "l.productcode=g.materialcode WHERE g.entryno=? AND g.materialcode<>0"),
                           {noteEntry});
    for (; !quoted.EOF(); quoted.MoveNext())
        lines.push_back({std::int32_t(quoted.value(0).toDoubleOr(0)), quoted.value(1).toDoubleOr(0)});
    return lines;
}

void RecomputeOrderLines(data::Connection &cn, const std::vector<OrderLineKey> &all)
{
    // Each order once, each of its lines once.
    std::vector<std::pair<std::int32_t, std::vector<double>>> byOrder;
    for (const OrderLineKey &line : all) {
        auto order = std::find_if(byOrder.begin(), byOrder.end(), [&](const auto &o) { return o.first == line.entryNo; });
        if (order == byOrder.end())
            order = byOrder.insert(byOrder.end(), {line.entryNo, {}});
        if (std::find(order->second.begin(), order->second.end(), line.lineNo) == order->second.end())
            order->second.push_back(line.lineNo);
    }
    for (const auto &[entryNo, lineNos] : byOrder)
        RecomputeSupplierLines(cn, entryNo, lineNos, Received::GoodsInward);
}

void LockSupplierOrders(data::Connection &cn, const std::vector<OrderNumber> &numbers)
{
    std::set<QString> locks;
    for (const OrderNumber &n : numbers) {
        const QString number = rt::Trim(n.number).toLower();
        if (!number.isEmpty())
            locks.insert(QStringLiteral("supplierorder:%1:%2").arg(n.supplier).arg(number));
    }
    if (!locks.empty())
        data::lockFor(cn, QStringList(locks.begin(), locks.end()));
}

std::vector<OrderNumber> OrderNumbersOfNote(data::Connection &cn, std::int32_t noteEntry)
{
    std::vector<OrderNumber> numbers;
    data::Recordset rs(cn,
                       QStringLiteral("SELECT DISTINCT n.supCode, g.pono FROM GINdetl g JOIN GINHead n ON "
                                      "n.entryno=g.entryno AND n.Ginno=g.ginno WHERE g.entryno=? AND g.pono IS NOT NULL"),
                       {noteEntry});
    for (; !rs.EOF(); rs.MoveNext())
        numbers.push_back({std::int32_t(rs.value(0).toDoubleOr(0)), rs.value(1).toStringOr()});
    return numbers;
}

void RecomputeUnbilled(data::Connection &cn, std::int32_t noteEntry)
{
    RecomputeUnbilled(cn, std::vector<std::int32_t>{noteEntry});
}

void RecomputeUnbilled(data::Connection &cn, const std::vector<std::int32_t> &noteEntries)
{
    if (noteEntries.empty())
        return;
    QStringList entries;
    for (const std::int32_t e : noteEntries)
        entries << QString::number(e);
    const rt::Variant list(QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']'));
    // A line is billable when open, or inspected: as far as its own "INRM" inspections accepted it,
    // at most its ok quantity (an inspection without a srno is of the note's first line of the
    // item). Billable lines of a note sharing one item and POSRNO share what was billed of them in
    // srno order (`before` is what the lines above took at most), the last line taking any excess;
    // every other line of the notes has nothing to bill. One statement writes only the lines whose
    // figure changes: a recompute that changes nothing leaves the file's pages as they were, so
    // its commit has nothing to write.
    cn.execute(QStringLiteral("WITH base AS (SELECT g.rowid AS rid, g.entryno AS e, g.materialcode AS m, g.POSRNO AS p, "
                              "g.srno AS s, g.REM AS rem, g.okqty AS okqty, (SELECT sum(ifnull(i.TXTACCQTY, 0)) FROM "
                              "GINHead i WHERE i.inspentryno=g.entryno AND i.PRODUCTCODE=g.materialcode AND "
                              "i.entrytype='INRM' AND coalesce(i.inspsrno, (SELECT min(x.srno) FROM GINdetl x WHERE "
                              "x.entryno=i.inspentryno AND x.materialcode=i.PRODUCTCODE))=g.srno) AS accepted, "
                              "ifnull((SELECT sum(d.Quantity) ") +
                   kBilled +
                   QStringLiteral("), 0) AS billed FROM GINdetl g JOIN GINHead n ON n.entryno=g.entryno AND "
                                  "n.Ginno=g.ginno WHERE g.entryno IN (SELECT value FROM json_each(?1))), "
                                  "q AS (SELECT rid, e, m, p, s, billed, CASE WHEN accepted IS NULL THEN okqty ELSE "
                                  "min(okqty, accepted) END AS q FROM base WHERE rem='N' OR accepted IS NOT NULL), "
                                  "l AS (SELECT rid, q, billed, ifnull(sum(q) OVER (PARTITION BY e, m, p ORDER BY s, rid "
                                  "ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS before, row_number() OVER "
                                  "(PARTITION BY e, m, p ORDER BY s DESC, rid DESC) AS fromlast FROM q), "
                                  "t AS (SELECT g.rowid AS rid, CASE WHEN l.rid IS NULL THEN 0 ELSE l.q - CASE WHEN "
                                  "l.fromlast=1 THEN max(l.billed-l.before, 0) ELSE max(0, min(l.q, l.billed-l.before)) "
                                  "END END AS v FROM GINdetl g LEFT JOIN l ON l.rid=g.rowid WHERE g.entryno IN "
                                  "(SELECT value FROM json_each(?1))) "
                                  "UPDATE GINdetl SET PURCHASEBAL = t.v FROM t WHERE GINdetl.rowid=t.rid AND "
                                  "(GINdetl.PURCHASEBAL <> t.v OR (GINdetl.PURCHASEBAL IS NULL) <> (t.v IS NULL))"),
               {list});
}

std::vector<QuotedLine> BilledNoteLines(data::Connection &cn, std::int32_t noteEntry)
{
    std::vector<QuotedLine> lines;
    data::Recordset billed(cn,
                           QStringLiteral("SELECT DISTINCT g.POSRNO, g.materialcode FROM GINdetl g JOIN GINHead n ON "
                                          "n.entryno=g.entryno AND n.Ginno=g.ginno WHERE g.entryno=? AND EXISTS "
                                          "(SELECT 1 ") +
                               kBilled + QStringLiteral(") ORDER BY g.POSRNO"),
                           {noteEntry});
    for (; !billed.EOF(); billed.MoveNext())
        lines.push_back({billed.value(0).toDoubleOr(0), std::int32_t(billed.value(1).toDoubleOr(0))});
    return lines;
}

} // namespace purchase

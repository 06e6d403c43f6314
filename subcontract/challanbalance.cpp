#include "subcontract/challanbalance.h"

#include "platform/data/recordset.h"
#include "purchase/supplierbalance.h"

#include <QStringList>

#include <algorithm>

namespace subcontract {

namespace {

// The challan's own lines: a line belongs to its head by entry number and challan number.
const QString kChallanLines = QStringLiteral(
    "FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno "
    "WHERE d.ENTRYNO=?1 AND d.chlnno=?2 AND h.invtype='CO' AND h.entrytype='Outward' AND ifnull(d.productcode,0)<>0");

bool orderBalancesKept(data::Connection &cn)
{
    return cn.scalar(QStringLiteral("SELECT CHKTALLY FROM Utility")).toStringOr() == QLatin1String("N");
}

} // namespace

void RecomputeOutwardPending(data::Connection &cn, std::int32_t entryNo, double challanNo)
{
    // One statement for every open line: the returns of a key are spread over its lines in srno
    // order (`before` is what the lines above took at most), the last line taking the rest.
    cn.execute(QStringLiteral(
                   "WITH l AS (SELECT d.rowid AS rid, ifnull(d.Quantity,0) AS q, h.partycode AS p, d.productcode AS i, "
                   "d.POSRNO AS s, h.chlndt AS dt, "
                   "ifnull(sum(ifnull(d.Quantity,0)) OVER (PARTITION BY d.productcode, d.POSRNO ORDER BY d.srno, d.rowid "
                   "ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS before, "
                   "row_number() OVER (PARTITION BY d.productcode, d.POSRNO ORDER BY d.srno DESC, d.rowid DESC) AS fromlast ") +
                   kChallanLines +
                   QStringLiteral(
                       " AND ifnull(d.BalQty,0)<>0), "
                       "r AS (SELECT l.*, (SELECT ifnull(sum(g.okqty),0) FROM GINdetl g JOIN GINHead n ON n.entryno=g.entryno "
                       "AND n.Ginno=g.ginno WHERE n.entrytype='Inward' AND n.supCode=l.p AND g.materialcode=l.i AND "
                       "g.outchlnno=?2 AND g.outentryno=?1 AND g.POSRNO=l.s AND g.OUTdate=l.dt) AS back FROM l), "
                       "pend AS (SELECT rid, round(q - CASE WHEN fromlast=1 THEN max(back-before, 0) "
                       "ELSE max(0, min(q, back-before)) END, 4) AS pending FROM r) "
                       "UPDATE InvDtl SET outwardpending=pend.pending, rem=CASE WHEN pend.pending>0 THEN 'N' ELSE 'Y' END "
                       "FROM pend WHERE InvDtl.rowid=pend.rid"),
               {entryNo, challanNo});
}

std::vector<OrderLineKey> OrderLinesOfChallan(data::Connection &cn, std::int32_t entryNo, double challanNo)
{
    std::vector<OrderLineKey> keys;
    data::Recordset rs(cn,
                       QStringLiteral("SELECT d.productcode, h.partycode, trim(d.pono), d.POSRNO, d.podate ") +
                           kChallanLines + QStringLiteral(" AND trim(ifnull(d.pono,''))<>'' ORDER BY d.srno, d.rowid"),
                       {entryNo, challanNo});
    for (; !rs.EOF(); rs.MoveNext()) {
        OrderLineKey k{std::int32_t(rs.value(0).toDoubleOr(0)), std::int32_t(rs.value(1).toDoubleOr(0)),
                       rs.value(2).toStringOr(), rs.value(3).toDoubleOr(0),
                       rs.value(4).isNull() ? rt::Date() : rs.value(4).toDate()};
        if (std::find(keys.begin(), keys.end(), k) == keys.end())
            keys.push_back(k);
    }
    return keys;
}

void RecomputeOrderLines(data::Connection &cn, const std::vector<OrderLineKey> &lines)
{
    // Each order once, with every serial of it named. The orders of a hundred keys are found by
    // one join of the keys (one row for each, in the keys' order) with the order lines: a part of
    // its own for each key was planned again for each on a server. The keys' first, empty part
    // gives their columns the order tables' types, which a server then types the values by (a
    // code a whole number, an order number compared without letter case). `CROSS JOIN` keeps the
    // keys outermost, then the order by its number, then its line by entry and serial: a file
    // without statistics took the typing part for a large table and scanned every order line
    // against the keys. The date is compared through coalesce so that a file without statistics
    // does not take the date's index, which every order of a day shares, for the number's.
    constexpr std::size_t KeysPerStatement = 100;
    // Two desks' challans (or a challan and a goods inward note, or an order's save) on one order
    // would each count what the other has not committed yet: the quoted numbers' locks first, as
    // the notes and the orders take them, before an order is read.
    std::vector<purchase::OrderNumber> numbers;
    for (const OrderLineKey &k : lines)
        numbers.push_back({k.party, k.orderNo});
    purchase::LockSupplierOrders(cn, numbers);
    std::vector<std::pair<std::int32_t, std::vector<double>>> byOrder;
    for (std::size_t first = 0; first < lines.size(); first += KeysPerStatement) {
        const std::size_t last = std::min(lines.size(), first + KeysPerStatement);
        QString keys = QStringLiteral("SELECT 0, l.productcode, l.PONO, l.SRNO, l.custcode, h.PoDate FROM PODetail l, "
                                      "POHeader h WHERE 1=0");
        data::Params params;
        for (std::size_t i = first; i < last; ++i) {
            const OrderLineKey &k = lines[i];
            keys += QStringLiteral(" UNION ALL SELECT %1, ?, ?, ?, ?, ?").arg(i);
            params.insert(params.end(), {k.item, k.orderNo, k.lineNo, k.party, k.orderDate.datePart()});
        }
        data::Recordset orders(cn, QStringLiteral("WITH sought (k, item, pono, srno, party, podate) AS (") + keys +
                                       QStringLiteral(") SELECT DISTINCT sought.k, h.entryno FROM sought "
                                                      "CROSS JOIN POHeader h ON h.PONo=sought.pono AND h.potype='IPO' AND "
                                                      "coalesce(h.PoDate, NULL)=sought.podate "
                                                      "CROSS JOIN PODetail l ON l.entryno=h.entryno AND l.PONO=h.PONo AND "
                                                      "l.productcode=sought.item AND l.SRNO=sought.srno AND "
                                                      "l.custcode=sought.party ORDER BY 1, 2"),
                               params);
        for (; !orders.EOF(); orders.MoveNext()) {
            const OrderLineKey &k = lines[std::size_t(orders.value(0).toDoubleOr(0))];
            const std::int32_t entry = std::int32_t(orders.value(1).toDoubleOr(0));
            auto order = std::find_if(byOrder.begin(), byOrder.end(), [&](const auto &o) { return o.first == entry; });
            if (order == byOrder.end())
                order = byOrder.insert(byOrder.end(), {entry, {}});
            if (std::find(order->second.begin(), order->second.end(), k.lineNo) == order->second.end())
                order->second.push_back(k.lineNo);
        }
    }
    for (const auto &[entry, serials] : byOrder)
        purchase::RecomputeSupplierLines(cn, entry, serials);
}

void RecomputeChallanBalances(data::Connection &cn, std::int32_t entryNo, double challanNo,
                              const std::vector<OrderLineKey> &earlier)
{
    RecomputeOutwardPending(cn, entryNo, challanNo);
    if (!orderBalancesKept(cn))
        return;
    std::vector<OrderLineKey> keys = OrderLinesOfChallan(cn, entryNo, challanNo);
    for (const OrderLineKey &k : earlier)
        if (std::find(keys.begin(), keys.end(), k) == keys.end())
            keys.push_back(k);
    RecomputeOrderLines(cn, keys);
}

bool QuotedByInward(data::Connection &cn, std::int32_t entryNo, double challanNo)
{
    return cn.scalar(QStringLiteral("SELECT count(*) FROM GINdetl g JOIN GINHead n ON n.entryno=g.entryno AND "
                                    "n.Ginno=g.ginno WHERE n.entrytype='Inward' AND g.outentryno=? AND g.outchlnno=?"),
                     {entryNo, challanNo})
               .toLong() != 0;
}

std::vector<QuotedLine> QuotedChallanLines(data::Connection &cn, std::int32_t entryNo, double challanNo)
{
    std::vector<QuotedLine> lines;
    data::Recordset rs(cn,
                       QStringLiteral("SELECT DISTINCT d.productcode, d.POSRNO FROM InvDtl d WHERE d.ENTRYNO=?1 AND "
                                      "d.chlnno=?2 AND EXISTS (SELECT 1 FROM GINdetl g JOIN GINHead n ON "
                                      "n.entryno=g.entryno AND n.Ginno=g.ginno WHERE n.entrytype='Inward' AND "
                                      "g.outentryno=?1 AND g.outchlnno=?2 AND g.materialcode=d.productcode AND "
                                      "g.POSRNO=d.POSRNO) ORDER BY 1, 2"),
                       {entryNo, challanNo});
    for (; !rs.EOF(); rs.MoveNext())
        lines.push_back({std::int32_t(rs.value(0).toDoubleOr(0)), rs.value(1).toDoubleOr(0)});
    return lines;
}

} // namespace subcontract

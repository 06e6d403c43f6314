#include "purchase/supplierbalance.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <algorithm>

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
    data::Recordset head(cn, QStringLiteral("SELECT PONo, PoDate, CustCode FROM POHeader WHERE entryno=? AND potype='IPO'"),
                         {entryNo});
    if (head.EOF())
        return;
    QStringList serials;
    for (const double lineNo : lineNos)
        serials << rt::CStr(lineNo);
    const rt::Variant listed(QLatin1Char('[') + serials.join(QLatin1Char(',')) + QLatin1Char(']'));
    const bool challans = counted == Received::BySetting && challansCount(cn);
    // The lines' received quantities, each matched by its item and serial on the order's number,
    // date and supplier; a difference of sums carries the floating remainder, so four decimals.
    const QString received =
        challans ? QStringLiteral("SELECT ifnull(sum(d.quantity),0) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO "
                                  "AND h.chlnno=d.chlnno WHERE h.entrytype='Outward' AND h.PARTYCODE=?1 AND "
                                  "d.Productcode=PODetail.productcode AND d.pono=?2 AND d.POSRNO=PODetail.SRNO AND "
                                  "d.podate=?3")
                 : QStringLiteral("SELECT ifnull(sum(d.okqty),0) FROM GINdetl d JOIN GINHead h ON h.entryno=d.entryno "
                                  "AND h.Ginno=d.ginno WHERE h.entrytype='AgPO' AND h.supCode=?1 AND "
                                  "d.materialcode=PODetail.productcode AND d.pono=?2 AND d.POSRNO=PODetail.SRNO AND "
                                  "d.podate=?3");
    const data::Params params{head.value(2), head.value(0), head.value(1), entryNo, listed};
    cn.execute(QStringLiteral("UPDATE PODetail SET BalQty=round(ifnull(quantity,0) - (") + received +
                   QStringLiteral("), 4) WHERE entryno=?4 AND PONO=?2 AND SRNO IN (SELECT value FROM json_each(?5))"),
               params);
    cn.execute(QStringLiteral("UPDATE PODetail SET rem=CASE WHEN BalQty>0 THEN 'N' ELSE 'Y' END WHERE entryno=?1 AND "
                              "SRNO IN (SELECT value FROM json_each(?2))"),
               {entryNo, listed});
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

void RecomputeOrderLines(data::Connection &cn, const std::vector<OrderLineKey> &lines)
{
    // Each order once, each of its lines once.
    std::vector<std::pair<std::int32_t, std::vector<double>>> byOrder;
    for (const OrderLineKey &line : lines) {
        auto order = std::find_if(byOrder.begin(), byOrder.end(), [&](const auto &o) { return o.first == line.entryNo; });
        if (order == byOrder.end())
            order = byOrder.insert(byOrder.end(), {line.entryNo, {}});
        if (std::find(order->second.begin(), order->second.end(), line.lineNo) == order->second.end())
            order->second.push_back(line.lineNo);
    }
    for (const auto &[entryNo, lineNos] : byOrder)
        RecomputeSupplierLines(cn, entryNo, lineNos, Received::GoodsInward);
}

void RecomputeUnbilled(data::Connection &cn, std::int32_t noteEntry)
{
    // An inspected line is billable as far as its inspections accepted it, at most its ok quantity.
    cn.execute(QStringLiteral("UPDATE GINdetl AS g SET PURCHASEBAL = CASE "
                              "WHEN EXISTS (SELECT 1 FROM GINHead i WHERE i.entrytype='INRM' AND i.inspentryno=g.entryno "
                              "AND i.PRODUCTCODE=g.materialcode) THEN min(g.okqty, (SELECT ifnull(sum(i.TXTACCQTY), 0) "
                              "FROM GINHead i WHERE i.entrytype='INRM' AND i.inspentryno=g.entryno "
                              "AND i.PRODUCTCODE=g.materialcode)) - ifnull((SELECT sum(d.Quantity) ") +
                   kBilled +
                   QStringLiteral("), 0) WHEN g.REM='N' THEN g.okqty - ifnull((SELECT sum(d.Quantity) ") + kBilled +
                   QStringLiteral("), 0) ELSE 0 END FROM GINHead n WHERE n.entryno=g.entryno AND n.Ginno=g.ginno "
                                  "AND g.entryno=?"),
               {noteEntry});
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

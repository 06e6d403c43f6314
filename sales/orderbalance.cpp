#include "sales/orderbalance.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <algorithm>
#include <optional>

namespace sales {

namespace {

// Customers' orders; the supplier and work orders keep their balances against goods inward.
const QString kCustomerKinds = QStringLiteral("potype IN ('EI','LI')");

// Quantities are typed with up to four decimals; a difference of sums carries the floating
// remainder (10 - 3.3 - 6.7), which would keep a served line open.
double quantityPrecision(double v) { return rt::Round(v, 4); }

std::optional<LineBalance> recompute(data::Connection &cn, std::int32_t entryNo, double lineNo,
                                     std::optional<std::int32_t> item)
{
    data::Recordset line(cn,
                         QStringLiteral("SELECT h.PONo, h.CustCode, h.PoDate, d.productcode, d.quantity "
                                        "FROM POHeader h JOIN PODetail d ON d.entryno=h.entryno AND d.PONO=h.PONo "
                                        "WHERE h.entryno=? AND d.SRNO=? AND h.") +
                             kCustomerKinds + QStringLiteral(" ORDER BY d.rowid"),
                         {entryNo, lineNo});
    if (line.EOF())
        return std::nullopt;
    const rt::Variant orderNo = line.value(0), customer = line.value(1), orderDate = line.value(2);
    const rt::Variant product = line.value(3);
    if (item && product.toDoubleOr(0) != *item)
        return std::nullopt;
    const double ordered = line.value(4).toDoubleOr(0);

    // A later order of the same number and customer takes the invoices dated from its own date.
    const rt::Variant nextDate = cn.scalar(
        QStringLiteral("SELECT min(PoDate) FROM POHeader WHERE PONo=? AND CustCode=? AND ") + kCustomerKinds +
            QStringLiteral(" AND (PoDate>? OR (PoDate=? AND entryno>?))"),
        {orderNo, customer, orderDate, orderDate, entryNo});

    const double dispatched =
        cn.scalar(QStringLiteral("SELECT ifnull(sum(d.Quantity),0) FROM InvDtl d "
                                 "JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno "
                                 "WHERE d.pono=? AND h.partycode=? AND d.productcode=? AND d.sno=? "
                                 "AND h.invtype IN ('EI','LI') "
                                 "AND (? IS NULL OR h.chlndt>=?) AND (? IS NULL OR h.chlndt<?)"),
                  {orderNo, customer, product, lineNo, orderDate, orderDate, nextDate, nextDate})
            .toDoubleOr(0);

    LineBalance result;
    result.balance = quantityPrecision(ordered - dispatched);
    result.rem = result.balance > 0 ? QStringLiteral("N") : QStringLiteral("Y");
    cn.execute(QStringLiteral("UPDATE PODetail SET rem=?, BalQty=? WHERE entryno=? AND SRNO=? AND productcode=?"),
               {result.rem, result.balance, entryNo, lineNo, product});
    return result;
}

} // namespace

LineBalance RecomputeEntryLine(data::Connection &connection, std::int32_t entryNo, double lineNo)
{
    return recompute(connection, entryNo, lineNo, std::nullopt).value_or(LineBalance{});
}

std::int32_t LatestOrderEntry(data::Connection &connection, const QString &orderNo, std::int32_t customer)
{
    return std::int32_t(connection
        .scalar(QStringLiteral("SELECT entryno FROM POHeader WHERE PONo=? AND CustCode=? AND ") + kCustomerKinds +
                    QStringLiteral(" ORDER BY PoDate DESC, entryno DESC LIMIT 1"),
                {rt::Trim(orderNo), customer})
        .toDoubleOr(0));
}

void RecomputeOrderLine(data::Connection &connection, const OrderLineRef &line)
{
    const std::int32_t entryNo = LatestOrderEntry(connection, line.orderNo, line.customer);
    if (entryNo != 0)
        recompute(connection, entryNo, line.lineNo, line.item);
}

std::vector<OrderLineRef> QuotedOrderLines(data::Connection &connection, std::int32_t invoiceEntryNo)
{
    std::vector<OrderLineRef> lines;
    data::Recordset quoted(connection,
                           QStringLiteral("SELECT DISTINCT trim(d.pono), h.partycode, d.productcode, d.sno "
                                          "FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno "
                                          "WHERE h.ENTRYNO=? AND h.invtype IN ('EI','LI') AND trim(d.pono)<>''"),
                           {invoiceEntryNo});
    for (; !quoted.EOF(); quoted.MoveNext())
        lines.push_back({quoted.value(0).toStringOr(), std::int32_t(quoted.value(1).toDoubleOr(0)),
                         std::int32_t(quoted.value(2).toDoubleOr(0)), quoted.value(3).toDoubleOr(0)});
    return lines;
}

void RecomputeOrderLines(data::Connection &connection, const std::vector<OrderLineRef> &lines)
{
    std::vector<OrderLineRef> done;
    for (const OrderLineRef &line : lines) {
        if (std::find(done.begin(), done.end(), line) != done.end())
            continue;
        done.push_back(line);
        RecomputeOrderLine(connection, line);
    }
}

} // namespace sales

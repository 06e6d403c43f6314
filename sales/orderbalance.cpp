/*
 * Works out how much of each customer order line is still to be dispatched and stores it in
 * PODetail as BalQty, with rem as the closed mark. Ordered and dispatched quantities come from
 * POLineFigures, pass through FiguresOf and are written by StoreLineBalance or by the batch update
 * in RecomputeOrderLines. Several orders may share a number and customer, so an invoice line is
 * first matched to one of them by date: ServedOrderEntry goes from invoice to order, OrderWindow
 * from order to invoices. The two must keep the same date rule, or a line would be counted for one
 * order and refreshed on another.
 */
#include "sales/orderbalance.h"

#include "common/keyedlookup.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <algorithm>
#include <optional>
#include <set>

namespace sales {

namespace {

// Customers' orders; the supplier and work orders keep their balances against goods inward.
const QString kCustomerKinds = QStringLiteral("potype IN ('EI','LI')");

// Quantities are typed with up to four decimals; a difference of sums carries the floating
// remainder (0.3 - 0.1 - 0.2), which would leave a served line a trace of a balance.
double quantityPrecision(double v) { return money::halfEven(v, 4); }

// The invoice lines an order serves: its number and customer, dated before the next order of the
// same number and customer; dated on or after its own date too, unless it is the first order of
// that number, which also serves the invoices older than every order of it.
struct OrderWindow {
    // A null bound is open; `from` is included and `to` is not. With orders of one number dated 1
    // April and 1 June, the first has no `from` and ends at 1 June, the second starts at 1 June
    // and has no `to`, so an invoice of 1 June belongs to the second only.
    rt::Variant orderNo, customer, from, to;

    // The condition on InvDtl d joined to InvHead h, and its values, before the line's own.
    QString condition() const
    {
        // Each bound has two placeholders, one for the null test and one for the comparison, which
        // is why params() lists `from` and `to` twice. The two methods must stay in step.
        return QStringLiteral("d.pono=? AND h.partycode=? AND h.invtype IN ('EI','LI') "
                              "AND (? IS NULL OR h.chlndt>=?) AND (? IS NULL OR h.chlndt<?)");
    }
    data::Params params() const { return {orderNo, customer, from, from, to, to}; }
};

// Ends in an open WHERE, so whoever uses it has to append a condition. The join asks for both the
// entry number and the invoice number to agree.
const QString kInvoiceLines =
    QStringLiteral("FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno WHERE ");

// Gives nothing when the entry is missing or is not a customer order.
std::optional<OrderWindow> windowOf(data::Connection &cn, std::int32_t entryNo)
{
    data::Recordset head(cn,
                         QStringLiteral("SELECT PONo, CustCode, PoDate FROM POHeader WHERE entryno=? AND ") +
                             kCustomerKinds,
                         {entryNo});
    if (head.EOF())
        return std::nullopt;
    OrderWindow w{head.value(0), head.value(1), head.value(2), rt::Variant::null()};
    // Orders of the same date are ranked by entry number, so two orders never claim the same
    // place. Of two dated 1 April, the lower entry ends at that date and the higher one starts at
    // it, taking that day's invoices.
    const QString later = QStringLiteral(" AND (PoDate>? OR (PoDate=? AND entryno>?))");
    const QString earlier = QStringLiteral(" AND (PoDate<? OR (PoDate=? AND entryno<?))");
    if (cn.scalar(QStringLiteral("SELECT count(*) FROM POHeader WHERE PONo=? AND CustCode=? AND ") + kCustomerKinds +
                      earlier,
                  {w.orderNo, w.customer, w.from, w.from, entryNo})
            .toLong() == 0)
        w.from = rt::Variant::null();
    // Takes the date from the head again, because w.from may just have been cleared for the first
    // order. With a null there the comparison would find no later order and the window would stay
    // open at its end.
    w.to = cn.scalar(QStringLiteral("SELECT min(PoDate) FROM POHeader WHERE PONo=? AND CustCode=? AND ") +
                         kCustomerKinds + later,
                     {w.orderNo, w.customer, head.value(2), head.value(2), entryNo});
    return w;
}

// The figures of the line SRNO = lineNo of the customer order with this entry number (its first
// row), with the item it names.
struct FoundLine {
    rt::Variant item;
    LineFigures figures;
};
// Should a line number occur twice in the order, the row with the lowest lineid speaks for it.
std::optional<FoundLine> findLine(data::Connection &cn, std::int32_t entryNo, double lineNo)
{
    data::Recordset line(cn,
                         QStringLiteral("SELECT productcode, ordered, dispatched FROM POLineFigures "
                                        "WHERE entryno=? AND SRNO=? ORDER BY lineid LIMIT 1"),
                         {entryNo, lineNo});
    if (line.EOF())
        return std::nullopt;
    return FoundLine{line.value(0), FiguresOf(line.value(1).toDoubleOr(0), line.value(2).toDoubleOr(0))};
}

// A line sent in excess closes too: 10 ordered and 12 dispatched give a balance of -2 and "Y".
LineBalance balanceOf(const LineFigures &f)
{
    return {f.balance, f.balance > 0 ? QStringLiteral("N") : QStringLiteral("Y")};
}

// With an item given, the line is refreshed only if it still names that item; an order line since
// changed to another product is left alone. Without one, whatever item the line holds is accepted.
// Nothing is written when the result is empty.
std::optional<LineBalance> recompute(data::Connection &cn, std::int32_t entryNo, double lineNo,
                                     std::optional<std::int32_t> item)
{
    const std::optional<FoundLine> line = findLine(cn, entryNo, lineNo);
    if (!line || (item && line->item.toDoubleOr(0) != *item))
        return std::nullopt;
    return StoreLineBalance(cn, {entryNo, lineNo, std::int32_t(line->item.toDoubleOr(0)), line->figures, {}});
}

} // namespace

// A line that does not exist gives a default LineBalance and no write.
LineBalance RecomputeEntryLine(data::Connection &connection, std::int32_t entryNo, double lineNo)
{
    return recompute(connection, entryNo, lineNo, std::nullopt).value_or(LineBalance{});
}

// The way from an order to the invoices: which of its lines are quoted by invoices inside its
// window. The EXISTS keeps only pairs of line number and item that the order still has, so an
// invoice line whose item no longer matches is not reported.
std::vector<QuotedLine> QuotedEntryLines(data::Connection &connection, std::int32_t entryNo)
{
    std::vector<QuotedLine> lines;
    const std::optional<OrderWindow> window = windowOf(connection, entryNo);
    if (!window)
        return lines;
    data::Params params = window->params();
    // The entry number belongs to the EXISTS, which follows the window's condition in the text, so
    // it has to come after the window's six values.
    params.push_back(entryNo);
    data::Recordset quoted(connection,
                           QStringLiteral("SELECT DISTINCT d.sno, d.productcode ") + kInvoiceLines + window->condition() +
                               QStringLiteral(" AND EXISTS (SELECT 1 FROM PODetail l WHERE l.entryno=? "
                                              "AND l.SRNO=d.sno AND l.productcode=d.productcode) ORDER BY d.sno"),
                           params);
    for (; !quoted.EOF(); quoted.MoveNext())
        lines.push_back({quoted.value(0).toDoubleOr(0), std::int32_t(quoted.value(1).toDoubleOr(0))});
    return lines;
}

// The newest order of the number whatever the invoice's date, unlike ServedOrderEntry; 0 when
// there is none.
std::int32_t LatestOrderEntry(data::Connection &connection, const QString &orderNo, std::int32_t customer)
{
    return std::int32_t(connection
                            .scalar(QStringLiteral("SELECT entryno FROM POHeader WHERE PONo=? AND CustCode=? AND ") +
                                        kCustomerKinds + QStringLiteral(" ORDER BY PoDate DESC, entryno DESC LIMIT 1"),
                                    {rt::Trim(orderNo), customer})
                            .toDoubleOr(0));
}

// The order in force on the date is the latest one dated on or before it, and failing that the
// earliest of the number. With orders of 1 April and 1 June, an invoice of 15 May goes to April,
// one of 1 June to June and one of 10 March to April. A null date matches only undated orders
// before the fallback applies. The result is 0 when the customer has no order of that number.
std::int32_t ServedOrderEntry(data::Connection &connection, const QString &orderNo, std::int32_t customer,
                              const rt::Variant &date)
{
    const QString number = rt::Trim(orderNo);
    const rt::Variant inForce = connection.scalar(
        QStringLiteral("SELECT entryno FROM POHeader WHERE PONo=? AND CustCode=? AND ") + kCustomerKinds +
            QStringLiteral(" AND (PoDate IS NULL OR PoDate<=?) ORDER BY PoDate DESC, entryno DESC LIMIT 1"),
        {number, customer, date});
    if (!inForce.isNull())
        return std::int32_t(inForce.toDoubleOr(0));
    return std::int32_t(connection
                            .scalar(QStringLiteral("SELECT entryno FROM POHeader WHERE PONo=? AND CustCode=? AND ") +
                                        kCustomerKinds + QStringLiteral(" ORDER BY PoDate, entryno LIMIT 1"),
                                    {number, customer})
                            .toDoubleOr(0));
}

void RecomputeOrderLine(data::Connection &connection, const OrderLineRef &line)
{
    const std::int32_t entryNo = ServedOrderEntry(connection, line.orderNo, line.customer, line.date);
    if (entryNo != 0)
        recompute(connection, entryNo, line.lineNo, line.item);
}

// Reads the invoice as it is stored at the moment of the call, so order lines that an edit is
// about to drop are found only if this runs before the rows are removed. Lines without an order
// number are left out, and the invoice's date goes along because it decides which order is served.
std::vector<OrderLineRef> QuotedOrderLines(data::Connection &connection, std::int32_t invoiceEntryNo)
{
    std::vector<OrderLineRef> lines;
    data::Recordset quoted(connection,
                           QStringLiteral("SELECT DISTINCT trim(d.pono), h.partycode, d.productcode, d.sno, h.chlndt ") +
                               kInvoiceLines +
                               QStringLiteral("h.ENTRYNO=? AND h.invtype IN ('EI','LI') AND trim(d.pono)<>''"),
                           {invoiceEntryNo});
    for (; !quoted.EOF(); quoted.MoveNext())
        lines.push_back({quoted.value(0).toStringOr(), std::int32_t(quoted.value(1).toDoubleOr(0)),
                         std::int32_t(quoted.value(2).toDoubleOr(0)), quoted.value(3).toDoubleOr(0),
                         quoted.value(4)});
    return lines;
}

void RecomputeOrderLines(data::Connection &connection, const std::vector<OrderLineRef> &lines)
{
    // Each line's served order and that order's line with its figures, every line in one
    // statement (RecomputeOrderLine's reads, line by line), and their balances in one write.
    KeyedLookup found(QStringLiteral("SELECT l.entryno, l.productcode, l.ordered, l.dispatched FROM POLineFigures l "
                                     "WHERE l.entryno=coalesce((SELECT entryno FROM POHeader WHERE PONo=? AND "
                                     "CustCode=? AND ") +
                          kCustomerKinds +
                          QStringLiteral(" AND (PoDate IS NULL OR PoDate<=?) ORDER BY PoDate DESC, entryno DESC LIMIT 1), "
                                         "(SELECT entryno FROM POHeader WHERE PONo=? AND CustCode=? AND ") +
                          kCustomerKinds + QStringLiteral(" ORDER BY PoDate, entryno LIMIT 1)) AND l.SRNO=? ORDER BY l.lineid"),
                      4);
    // The values follow the placeholders: number, customer and date for the order in force, number
    // and customer for the earliest one, then the line number. The same function builds the key
    // for adding and for reading back, so both sides must use it.
    const auto keyOf = [](const OrderLineRef &line) -> data::Params {
        const QString number = rt::Trim(line.orderNo);
        return {number, line.customer, line.date, number, line.customer, line.lineNo};
    };
    for (const OrderLineRef &line : lines)
        found.add(keyOf(line));
    if (found.empty())
        return;
    // Two desks' invoices on one order would each count what the other's has not committed yet:
    // each order's lock (by its customer and number, as the lines name it) first, in order,
    // before its figures are read.
    std::set<QString> orders;
    // The set removes repeats and sorts the names. Two saves that both touch orders A and B then
    // ask for A first, so neither can hold one while waiting for the other.
    for (const OrderLineRef &line : lines)
        orders.insert(CustomerOrderLock(line.customer, line.orderNo));
    data::lockFor(connection, QStringList(orders.begin(), orders.end()));
    // Must stay below the lock, as the figures are read here and not when the keys are added.
    found.find(connection);

    struct Written {
        std::int32_t entryNo, item;
        double lineNo, balance;
    };
    std::vector<Written> written;
    for (const OrderLineRef &line : lines) {
        const data::Params key = keyOf(line);
        // A null pointer means that no order line answered the key; it is tested first because the
        // later columns are dereferenced without a test of their own.
        const rt::Variant *entry = found.value(key, 0);
        if (!entry || entry->toDoubleOr(0) == 0 || found.value(key, 1)->toDoubleOr(0) != line.item)
            continue;
        const std::int32_t entryNo = std::int32_t(entry->toDoubleOr(0));
        const LineFigures f = FiguresOf(found.value(key, 2)->toDoubleOr(0), found.value(key, 3)->toDoubleOr(0));
        // References that differ only in date can lead to the same order line, such as invoices of
        // 5 and 9 May on an April order. One row for each target keeps the update's join from
        // matching a PODetail row twice.
        if (std::none_of(written.begin(), written.end(), [&](const Written &w) {
                return w.entryNo == entryNo && w.lineNo == line.lineNo && w.item == line.item;
            }))
            written.push_back({entryNo, line.item, line.lineNo, f.balance});
    }
    if (written.empty())
        return;
    // The balances become a derived table, one SELECT per line. Only the first names the columns
    // e, s, p and b; the others follow by position, as do the four values added for each line. The
    // casts give the bound values a type to be compared and stored with.
    QString values;
    data::Params params;
    for (const Written &w : written) {
        values += values.isEmpty() ? QStringLiteral("SELECT CAST(? AS INTEGER) AS e, CAST(? AS REAL) AS s, "
                                                    "CAST(? AS INTEGER) AS p, CAST(? AS REAL) AS b")
                                   : QStringLiteral(" UNION ALL SELECT CAST(? AS INTEGER), CAST(? AS REAL), "
                                                    "CAST(? AS INTEGER), CAST(? AS REAL)");
        params.insert(params.end(), {w.entryNo, w.lineNo, w.item, w.balance});
    }
    // rem as balanceOf gives it: "N" while the balance is above 0.
    connection.execute(QStringLiteral("UPDATE PODetail SET rem=CASE WHEN v.b>0 THEN 'N' ELSE 'Y' END, BalQty=v.b FROM (") +
                           values +
                           QStringLiteral(") v WHERE PODetail.entryno=v.e AND PODetail.SRNO=v.s AND "
                                          "PODetail.productcode=v.p"),
                       params);
}

} // namespace sales

namespace sales {

// The balance is taken from the dispatched sum as it came and rounded once, not from the rounded
// figure. It goes below 0 when more was sent than ordered.
LineFigures FiguresOf(double ordered, double dispatched)
{
    return {ordered, quantityPrecision(dispatched), quantityPrecision(ordered - dispatched)};
}

// Zeros stand for a missing line as well, so the caller cannot tell it from a line with nothing
// ordered.
LineFigures EntryLineFigures(data::Connection &connection, std::int32_t entryNo, double lineNo)
{
    const std::optional<FoundLine> line = findLine(connection, entryNo, lineNo);
    return line ? line->figures : LineFigures{};
}

// The figures are worked out afresh while rem is passed on as stored, so the two can disagree, as
// for a line closed with a quantity still open. Nothing is written.
std::vector<OrderLineFigures> CustomerLineFigures(data::Connection &connection)
{
    std::vector<OrderLineFigures> lines;
    data::Recordset rs(connection, QStringLiteral("SELECT entryno, SRNO, productcode, ordered, dispatched, rem "
                                                  "FROM POLineFigures ORDER BY entryno, SRNO, lineid"));
    for (; !rs.EOF(); rs.MoveNext())
        lines.push_back({std::int32_t(rs.value(0).toDoubleOr(0)), rs.value(1).toDoubleOr(0),
                         std::int32_t(rs.value(2).toDoubleOr(0)),
                         FiguresOf(rs.value(3).toDoubleOr(0), rs.value(4).toDoubleOr(0)), rs.value(5).toStringOr()});
    return lines;
}

// The rem inside the given line is ignored: the mark written follows from the balance alone, which
// reopens a closed line that still has a quantity due. Rows sharing entry, line number and item
// all get the same values.
LineBalance StoreLineBalance(data::Connection &connection, const OrderLineFigures &line)
{
    const LineBalance b = balanceOf(line.figures);
    connection.execute(QStringLiteral("UPDATE PODetail SET rem=?, BalQty=? WHERE entryno=? AND SRNO=? AND productcode=?"),
                       {b.rem, b.balance, line.entryNo, line.lineNo, line.item});
    return b;
}

// Adding, redating or removing an order moves the date windows of the others with its number and
// customer, and with them the invoices each one serves. The excepted entry is left untouched.
void RecomputeOtherOrdersOfNumber(data::Connection &connection, const QString &orderNo, std::int32_t customer,
                                  std::int32_t exceptEntry)
{
    std::vector<OrderLineFigures> lines;
    data::Recordset rs(connection,
                       QStringLiteral("SELECT entryno, SRNO, productcode, ordered, dispatched, rem, BalQty FROM POLineFigures "
                                      "WHERE PONo=? AND CustCode=? AND entryno<>? ORDER BY entryno, SRNO, lineid"),
                       {rt::Trim(orderNo), customer, exceptEntry});
    // Runs parallel to `lines`, one flag for each row. All rows are read before the first update,
    // so a flag reflects the stored state and not a value written by this call.
    std::vector<bool> closedByHand;
    for (; !rs.EOF(); rs.MoveNext()) {
        lines.push_back({std::int32_t(rs.value(0).toDoubleOr(0)), rs.value(1).toDoubleOr(0),
                         std::int32_t(rs.value(2).toDoubleOr(0)),
                         FiguresOf(rs.value(3).toDoubleOr(0), rs.value(4).toDoubleOr(0)), rs.value(5).toStringOr()});
        // balanceOf never pairs "Y" with a balance above 0, so that pair marks a line closed by
        // choice. The test uses the stored BalQty, not the new balance, which may have changed
        // with the windows.
        closedByHand.push_back(rs.value(5).toStringOr() == QLatin1String("Y") && rs.value(6).toDoubleOr(0) > 0);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const OrderLineFigures &l = lines[i];
        // Only the quantity is refreshed for such a line. With 100 ordered, 60 sent and "Y" stored
        // beside 40, a fall to 50 sent stores 50 and keeps "Y", where StoreLineBalance would turn
        // it to "N".
        if (closedByHand[i])
            connection.execute(QStringLiteral("UPDATE PODetail SET BalQty=? WHERE entryno=? AND SRNO=? AND productcode=?"),
                               {l.figures.balance, l.entryNo, l.lineNo, l.item});
        else
            StoreLineBalance(connection, l);
    }
}

} // namespace sales

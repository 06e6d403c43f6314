#pragma once
// The open balance of a customer order line: its ordered quantity less what the "EI" and "LI"
// invoices that quote it have dispatched. The order save, the invoice save and delete and the
// closing of orders keep BalQty and rem by this one rule, inside the caller's transaction.
//
// An invoice line quotes an order line by its own order number (InvDtl.pono), its head's party,
// the item and the line's serial (sno = the order line's SRNO), whatever its date: goods often
// leave before the customer's paper order. A number that a customer used again serves each
// invoice once: the latest order of that number dated on or before the invoice, or the first
// order of the number when the invoice is older than all of them.

#include "platform/data/connection.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace sales {

// An order line as an invoice line names it.
struct OrderLineRef {
    QString orderNo;          // trimmed
    std::int32_t customer = 0;
    std::int32_t item = 0;
    double lineNo = 0;        // SRNO
    rt::Variant date;         // the quoting invoice's date, which picks the order of a reused number
    friend bool operator==(const OrderLineRef &, const OrderLineRef &) = default;
};

// The line's balance and status now.
struct LineBalance {
    double balance = 0;
    QString rem;              // "N" while the balance is above 0, else "Y"
};

// Recomputes the line SRNO = lineNo of the order with this entry number from the invoices that
// quote it, and writes BalQty and rem on that line only. Nothing changes when the order is not a
// customer's ("EI", "LI") or has no such line. Returns what it wrote.
LineBalance RecomputeEntryLine(data::Connection &connection, std::int32_t entryNo, double lineNo);

// The lines of the order with this entry number that invoices quote (its serial and item), by
// serial: an edit keeps them.
struct QuotedLine {
    double lineNo = 0;
    std::int32_t item = 0;
};
std::vector<QuotedLine> QuotedEntryLines(data::Connection &connection, std::int32_t entryNo);

// The entry number of the latest customer order (by date, then entry number) with this number
// and customer; 0 for none.
std::int32_t LatestOrderEntry(data::Connection &connection, const QString &orderNo, std::int32_t customer);

// The entry number of the customer order of this number and customer that an invoice of this
// date serves (see above); 0 for none.
std::int32_t ServedOrderEntry(data::Connection &connection, const QString &orderNo, std::int32_t customer,
                              const rt::Variant &date);

// The line an invoice line quotes, recomputed on the order its invoice serves, when that order
// holds the line with this item and serial. For the invoice save and delete.
void RecomputeOrderLine(data::Connection &connection, const OrderLineRef &line);

// The order lines that the lines of one "EI" or "LI" invoice quote, each once: read them before
// the invoice's lines are deleted or rewritten, and recompute them (with the new lines' own)
// after.
std::vector<OrderLineRef> QuotedOrderLines(data::Connection &connection, std::int32_t invoiceEntryNo);
void RecomputeOrderLines(data::Connection &connection, const std::vector<OrderLineRef> &lines);

} // namespace sales

namespace sales {

// The figures of the line SRNO = lineNo of a customer order by the same rule, read only: what it
// ordered, what the invoices quoting it dispatched and the balance RecomputeEntryLine would store.
struct LineFigures {
    double ordered = 0;
    double dispatched = 0;
    double balance = 0;
};
LineFigures EntryLineFigures(data::Connection &connection, std::int32_t entryNo, double lineNo);

// The figures from an ordered and a dispatched quantity: quantities to four decimals.
LineFigures FiguresOf(double ordered, double dispatched);

// Every customer order line with its figures, read in one query of the view POLineFigures (the
// rule as SQL), by entry number and serial: for screens and reports over many lines.
struct OrderLineFigures {
    std::int32_t entryNo = 0;
    double lineNo = 0;        // SRNO
    std::int32_t item = 0;
    LineFigures figures;
    QString rem;              // as stored
};
std::vector<OrderLineFigures> CustomerLineFigures(data::Connection &connection);

// Writes the line's BalQty and rem from its figures, inside the caller's transaction.
LineBalance StoreLineBalance(data::Connection &connection, const OrderLineFigures &line);

// Every line of the customer orders of this number and customer but the one with entry number
// `exceptEntry`, recomputed after that order's save moved invoices between them. A line closed by
// hand or saved closed (rem "Y" with a balance left) keeps its status and takes the new balance.
void RecomputeOtherOrdersOfNumber(data::Connection &connection, const QString &orderNo, std::int32_t customer,
                                  std::int32_t exceptEntry);

} // namespace sales

#pragma once
// The open quantity of a supplier order line ("IPO"): its ordered quantity less what was accepted
// against it. The order save and the goods inward save and delete keep BalQty and rem by this one
// rule, inside the caller's transaction.
//
// A goods inward line quotes an order line by the order's number (GINdetl.pono), its date
// (podate), the line's serial (POSRNO) and item (materialcode), on a note of kind "AgPO" of the
// order's supplier. With the setting CHKTALLY "N" the 57F4 outward challans ("Outward" InvHead
// rows, the same four on InvDtl) count instead.

#include "platform/data/connection.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace purchase {

// Recomputes the line of this serial on the supplier order of this entry number and writes its
// BalQty and rem ("N" while above 0, else "Y"). Nothing changes when there is no such line.
void RecomputeSupplierLine(data::Connection &connection, std::int32_t entryNo, double lineNo);
// What an order line's received quantity counts: by the setting CHKTALLY (the order's own save),
// or the goods inward notes whatever it says (a note's save and delete).
enum class Received { BySetting, GoodsInward };
// The same for each of these serials of one order.
void RecomputeSupplierLines(data::Connection &connection, std::int32_t entryNo, const std::vector<double> &lineNos,
                            Received counted = Received::BySetting);

// The lines of the stored order of this entry number that goods inward notes quote (their serial
// and item), by serial.
struct QuotedLine {
    double lineNo = 0;
    std::int32_t item = 0;
};
std::vector<QuotedLine> QuotedSupplierLines(data::Connection &connection, std::int32_t entryNo);

// An order line by its order's entry number and its serial.
struct OrderLineKey {
    std::int32_t entryNo = 0;
    double lineNo = 0;
    friend bool operator==(const OrderLineKey &, const OrderLineKey &) = default;
};
// The supplier order lines that the lines of the "AgPO" note of this entry number quote, each once.
std::vector<OrderLineKey> OrderLinesOfNote(data::Connection &connection, std::int32_t noteEntry);
// Each line recomputed once from the goods inward notes. The caller holds the locks of the
// orders' numbers (LockSupplierOrders).
void RecomputeOrderLines(data::Connection &connection, const std::vector<OrderLineKey> &lines);

// An order's number under its supplier, as an order is saved under it and as a goods inward line
// or a 57F4 challan line quotes it.
struct OrderNumber {
    std::int32_t supplier = 0;
    QString number;
};
// Where desks save at once, the lock of each of these numbers (by supplier, the number trimmed and
// without letter case), taken together in order and held to the save's end; outside a save and on
// a file, nothing. An order's save takes those of its number as stored and as saved before it
// reads what the notes received of it; a note or a challan those its lines quote, as stored and as
// saved, before it reads an order. Each then sees the other's lines committed, whether the order
// is found, new, or renumbered to the number meanwhile.
void LockSupplierOrders(data::Connection &connection, const std::vector<OrderNumber> &numbers);
// The numbers the stored lines of the note of this entry number quote, under its stored supplier.
std::vector<OrderNumber> OrderNumbersOfNote(data::Connection &connection, std::int32_t noteEntry);

// PURCHASEBAL of every line of the note: its accepted quantity less what supplier bills
// ("SupPurchase") quote of it, 0 on a line marked "Y"; an inspected line counts what its "INRM"
// inspections accepted, at most its accepted quantity. Billable lines of one item and POSRNO take
// what was billed of them in srno order, the last one any excess.
void RecomputeUnbilled(data::Connection &connection, std::int32_t noteEntry);
// The same for every line of these notes, in one statement (a supplier bill's save and delete).
void RecomputeUnbilled(data::Connection &connection, const std::vector<std::int32_t> &noteEntries);
// The lines of the note that supplier bills quote: their POSRNO and item.
std::vector<QuotedLine> BilledNoteLines(data::Connection &connection, std::int32_t noteEntry);

} // namespace purchase

#pragma once
// What is still with a sub-contractor of the material sent out on a 57F4 challan, and the balance
// of the sub-contractor's order line a challan line was taken from. The challan save runs both
// inside its transaction; the inward entry of returned goods recomputes the pending quantities of
// the challans it answers by the same routine.
//
// An inward line ("Inward" GINdetl) names the challan line it brings back by the item, the
// sub-contractor, the challan number (outchlnno), its entry number (outentryno), the line's
// POSRNO and the challan date (OUTdate). A challan line names its order line by the item, the
// order number, the order line's serial (POSRNO), the party and the order date.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace subcontract {

// Recomputes outwardpending and rem of the open lines of the challan (entry number, challan
// number): the quantity sent less the accepted quantity (okqty) of every inward line naming the
// line. Lines sharing one key form one balance, the returns taken from them in srno order; the
// last takes any excess (negative). rem "Y" once the pending is 0 or below. A line closed on the
// challan (stored with BalQty 0) and a line without an item are left alone.
void RecomputeOutwardPending(data::Connection &connection, std::int32_t entryNo, double challanNo);

// An order line as a challan line names it.
struct OrderLineKey {
    std::int32_t item = 0;
    std::int32_t party = 0;
    QString orderNo;
    double lineNo = 0;
    rt::Date orderDate;
    friend bool operator==(const OrderLineKey &, const OrderLineKey &) = default;
};

// The order lines the lines of the challan name, each once (lines with an item and an order
// number only).
std::vector<OrderLineKey> OrderLinesOfChallan(data::Connection &connection, std::int32_t entryNo, double challanNo);

// Recomputes the "IPO" order lines named (the supplier-order balance rule); nothing for a key no
// order line answers.
void RecomputeOrderLines(data::Connection &connection, const std::vector<OrderLineKey> &lines);

// Both for one challan: its open lines' pending quantities, and, with CHKTALLY "N", the order
// lines it names together with `earlier` (the order lines of the lines an edit or delete dropped).
void RecomputeChallanBalances(data::Connection &connection, std::int32_t entryNo, double challanNo,
                              const std::vector<OrderLineKey> &earlier = {});

// An "Inward" note line names a line of the challan.
bool QuotedByInward(data::Connection &connection, std::int32_t entryNo, double challanNo);

// The lines of the challan that "Inward" note lines name, each (item, POSRNO) once: an edit keeps
// them, since the returns are matched on them.
struct QuotedLine {
    std::int32_t item = 0;
    double lineNo = 0;   // POSRNO
    friend bool operator==(const QuotedLine &, const QuotedLine &) = default;
};
std::vector<QuotedLine> QuotedChallanLines(data::Connection &connection, std::int32_t entryNo, double challanNo);

} // namespace subcontract

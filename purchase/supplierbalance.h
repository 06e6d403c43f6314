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
// The same for each of these serials of one order.
void RecomputeSupplierLines(data::Connection &connection, std::int32_t entryNo, const std::vector<double> &lineNos);

// The accepted quantity quoting the line: order number, date, serial, item and supplier.
struct SupplierLineRef {
    QString orderNo;
    rt::Variant orderDate;
    double lineNo = 0;
    std::int32_t item = 0;
    std::int32_t supplier = 0;
};
double ReceivedAgainst(data::Connection &connection, const SupplierLineRef &line);

// The lines of the stored order of this entry number that goods inward notes quote (their serial
// and item), by serial.
struct QuotedLine {
    double lineNo = 0;
    std::int32_t item = 0;
};
std::vector<QuotedLine> QuotedSupplierLines(data::Connection &connection, std::int32_t entryNo);

} // namespace purchase

#pragma once
// The closing of customer orders ("EI", "LI") and sub-contract work orders ("SPO"): every line
// of them with what it ordered and what the invoices quoting it dispatched, by the order balance
// rule; lines closed by hand and the customer orders' balances recomputed, each run one
// transaction. Neither run ever reopens a line: a line closed by hand stays closed until an
// invoice recomputes it.

#include "platform/data/connection.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace sales {

struct ClosingLine {
    std::int32_t entryNo = 0;
    double lineNo = 0;          // SRNO
    std::int32_t item = 0;
    std::int32_t customer = 0;  // the order's CustCode
    QString party, orderNo, partNo, description, rem, type;
    double ordered = 0, dispatched = 0, balance = 0;
};

// Every line of the customers' orders and the work orders, by party name, then order and serial.
std::vector<ClosingLine> ClosingLines(data::Connection &connection);

// Closes (rem "Y") every line of each one's item in its order, in one transaction; BalQty stays.
// Beside other desks' saves, under each order's locks (its entry's, then its customer's number's,
// each kind in order), which an edit of the order and the invoices quoting it take.
void CloseOrderLines(data::Connection &connection, const std::vector<ClosingLine> &lines);

// Stores every customer order line's balance, in one transaction: a line with nothing left is
// closed with BalQty 0, any other line keeps its status. Beside other desks' saves, the orders
// with a line to write are found first and their locks taken (as CloseOrderLines), and only
// their lines are worked out again and written, under the locks: every other line is as the
// invoices' saves wrote it.
void RecomputeCustomerOrderLines(data::Connection &connection);

} // namespace sales

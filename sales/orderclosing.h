#pragma once
// The closing of customer orders ("EI", "LI"): every open or served line of every customer order
// with what it ordered and what the invoices quoting it dispatched, by the order balance rule;
// lines closed by hand and all balances recomputed, each run one transaction.

#include "platform/data/connection.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace sales {

struct ClosingLine {
    std::int32_t entryNo = 0;
    double lineNo = 0;          // SRNO
    QString party, orderNo, partNo, description, rem, type;
    double ordered = 0, dispatched = 0, balance = 0;
};

// Every line of the customers' orders, by party name, then order and serial.
std::vector<ClosingLine> ClosingLines(data::Connection &connection);

// Marks these lines closed (rem "Y"), each line alone, in one transaction; BalQty stays.
void CloseOrderLines(data::Connection &connection, const std::vector<ClosingLine> &lines);

// Stores every customer order line's balance and status by the rule, in one transaction.
void RecomputeCustomerOrderLines(data::Connection &connection);

} // namespace sales

#pragma once
// The trial balance: every ledger's balance at a date, listed under the account groups that have
// a nature (in the order of their nature, then of their code), each ledger by name, as a debit
// row when its balance is positive and a credit row when negative; a ledger at zero paise gets
// no row. Each group closes with its debit and credit totals. Ledgers of no such group, lines on
// ledger 0 and codes no ledger holds come last under "Ungrouped", so the two grand totals
// always agree and the fault shows.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace accounts {

struct TrialRow {
    enum Kind { Heading, Ledger, Total };
    Kind kind = Ledger;
    QString key;           // the group's name (heading), the ledger's code (ledger), the group's code (total)
    QString particular;    // " **   name" (heading), the ledger's name, "---------------Total=" (total)
    long long debit = 0;   // paise: a ledger's debit balance, or the group's debit total
    long long credit = 0;  // paise, positive: a ledger's credit balance, or the group's credit total
};

struct TrialBalance {
    std::vector<TrialRow> rows;
    long long debit = 0;   // grand totals, paise
    long long credit = 0;
};

extern const char *const UngroupedName;   // "Ungrouped"

TrialBalance buildTrialBalance(data::Connection &connection, const rt::Date &at);

// Paise as the statements show them: whole rupees, a half to the even neighbour, no separators.
QString wholeRupees(long long paise);

} // namespace accounts

#pragma once
// A ledger's balance, computed from what the documents wrote: its opledger openings (debit
// positive, credit negative) and the DR and CR of its account lines. The one query every ledger
// reader uses (the ledger views, the cash and bank book, the trial balance); opledger.CLVALUE
// has no writer and is never read.
//
// The opening of a period is the balance brought to its first day: the ledger's opening rows (one
// a year, dated on the year's first day; every one dated up to the period's end counts), plus the
// debits less the credits of the lines dated before the period. So the closing of a period is the
// balance at its last day, and the balance at a date is the closing of the period of that day.

#include "common/registerprints.h"
#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <cstdint>
#include <vector>

namespace accounts {

struct LedgerBalance {
    double opening = 0;   // signed, rounded to paise
    double debit = 0;     // sum of DR in the period, rounded to paise
    double credit = 0;    // sum of CR in the period, rounded to paise
    double closing() const;   // opening + debit - credit, rounded to paise; debit positive
};

// The one query behind it: parameters ledger, from, to; columns opening,
// debit, credit.
extern const char *const LedgerBalanceSql;

LedgerBalance ledgerBalance(data::Connection &connection, std::int32_t ledgerCode, const rt::Date &from,
                            const rt::Date &to);
// The balance at the end of the day: openings dated up to it, plus debits less credits up to it.
double ledgerBalanceAt(data::Connection &connection, std::int32_t ledgerCode, const rt::Date &date);

// Every ledger's balance at the end of the day (the trial balance): the same rule as
// ledgerBalanceAt, for every code that has an opening or a line, ledger 0 and codes no ledger
// holds included, one row a code in code order. From two grouped statements, one a side:
// parameter the date; columns code, sum (unrounded; the lines' debit positive).
extern const char *const OpeningBalancesAtSql;
extern const char *const LineBalancesAtSql;
struct CodeBalance {
    std::int32_t code = 0;
    double balance = 0;   // rounded to paise, debit positive
};
std::vector<CodeBalance> ledgerBalancesAt(data::Connection &connection, const rt::Date &date);

// A ledger's twelve months from yearStart (the month registers' ledger analysis): the debits and
// credits of its account lines dated in the month and its balance at the month's end
// (ledgerBalanceAt's rule), unrounded.
extern const char *const LedgerMonthsSql;
std::vector<registers::MonthRow> ledgerMonths(data::Connection &connection, std::int32_t ledger,
                                              const rt::Date &yearStart);

} // namespace accounts

#pragma once
// A ledger's balance over a period as the ledger views compute it from the ledger lines: the
// opening stored for the ledger on the period's first day (opledger; debit positive, credit
// negative), plus the debits, less the credits of its account rows dated in the period. Nothing
// is brought forward from lines dated before the period.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <cstdint>

namespace accounts {

struct LedgerBalance {
    double opening = 0;   // signed; 0 when no opening row is dated on the first day
    double debit = 0;     // sum of DR, rounded to paise
    double credit = 0;    // sum of CR, rounded to paise
    double closing() const;   // opening + debit - credit, rounded to paise; debit positive
};

// The one query behind it: parameters ledger, from, ledger, from, to; columns opening, debit, credit.
extern const char *const LedgerBalanceSql;

LedgerBalance ledgerBalance(data::Connection &connection, std::int32_t ledgerCode, const rt::Date &from,
                            const rt::Date &to);

} // namespace accounts

#pragma once
// The drill-down of the trial balance and the final accounts: the ledger of an account for a
// period in the stock and ledger statement.

#include "platform/runtime/variant.h"

namespace forms {
class Form;
}

namespace accounts {

// The stock and ledger statement opened in the main window with the option of that name ticked;
// nullptr when it cannot be opened.
forms::Form *openStatementOn(const char *option);

// The statement opened in the main window on the party detail of the account, for the period
// from `from` to `to`, its ledger shown.
void openLedgerOf(int accountCode, const rt::Date &from, const rt::Date &to);

} // namespace accounts

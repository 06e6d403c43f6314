#pragma once
// The Cenvat register of inputs: the opening row, then each credit (purchase bill) and debit
// (combined debit) of the account in excise entry order, with the three balances after it.
// The build empties the connection's tmpcenreg and writes it again.

#include "excise/exciseaccounts.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <optional>

namespace excise {

// The closing balances; none, the table untouched, when the period holds no row of the account.
std::optional<Heads> buildCenvatRegister(rt::Date from, rt::Date to);
// The opening at `from` by the opening rule over the documents the register lists.
Heads cenvatRegisterOpening(rt::Date from);
// The document rows; bound: the period's first day, the day after its last, the three openings.
QString cenvatRegisterRowsSql();

// True when the period holds a Cenvat credit of inputs: with `lines`, a credit line of InvDtl.
bool hasCenvatCredits(rt::Date from, rt::Date to, bool lines);

} // namespace excise

#pragma once
// The 25 standard ledgers that the posting screens find by their fixed code (suptypecode), and
// the masters' setting DefaultCity.

#include "platform/data/connection.h"

#include <QString>
#include <vector>

namespace masters {

struct StandardLedger {
    int code;          // suptypecode, 1..25
    const char *name;  // partyname and shortname, letter for letter
    const char *group; // GroupName of its account group
};

// In the order they are looked for and made.
const std::vector<StandardLedger> &StandardLedgers();

// The city written into a party saved without one and into the ledgers the system writes
// itself. Kept in the company file's one-row PartySetting table; "" when there is no row.
QString DefaultCity(data::Connection &connection);
void SetDefaultCity(data::Connection &connection, const QString &city);

// Makes every standard ledger the file lacks (one of each code serves all its companies) and
// returns how many it made. Existing ledgers are never read or changed. One transaction (a
// savepoint inside the caller's save), so either all missing ledgers are made or none.
int EnsureStandardLedgers(data::Connection &connection, int companyCode);

} // namespace masters

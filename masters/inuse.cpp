/*
 * Answers whether a code is still named by other records, so that a delete can be refused. Each
 * question passes its Kind and the code to IsReferenced on the caller's connection; TableExists
 * instead asks SQLite's own catalogue.
 */
#include "masters/inuse.h"

#include "common/references.h"
#include "platform/runtime/functions.h"

namespace masters {

using references::IsReferenced;
using references::Kind;

// scalar gives Null when no row matches. NOCASE follows SQLite, where table names differing only
// in case are the same table.
bool TableExists(data::Connection &connection, const QString &table)
{
    return !connection
                .scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') "
                                       "AND name=? COLLATE NOCASE"),
                        {table})
                .isNull();
}

bool PartyInUse(data::Connection &connection, int partyCode)
{
    return IsReferenced(Kind::Party, partyCode, connection);
}

bool ItemInUse(data::Connection &connection, const rt::Variant &itemCode)
{
    return IsReferenced(Kind::Item, itemCode, connection);
}

bool UnitInUse(data::Connection &connection, const rt::Variant &unitCode)
{
    return IsReferenced(Kind::Unit, unitCode, connection);
}

// Either code is enough. With a Null taxCode and ledgerCode 12, the first test is false without a
// lookup and the second decides.
bool TaxInUse(data::Connection &connection, const rt::Variant &taxCode, const rt::Variant &ledgerCode)
{
    // Bills without a tax carry 0: only a real code or ledger counts.
    const auto named = [&](const rt::Variant &code) {
        return !code.isNull() && rt::CDbl(code) != 0 && IsReferenced(Kind::Tax, code, connection);
    };
    return named(taxCode) || named(ledgerCode);
}

bool TariffHeadingInUse(data::Connection &connection, const rt::Variant &chptCode)
{
    return IsReferenced(Kind::TariffHeading, chptCode, connection);
}

bool ConsigneeInUse(data::Connection &connection, const rt::Variant &entryNo)
{
    return IsReferenced(Kind::Consignee, entryNo, connection);
}

} // namespace masters

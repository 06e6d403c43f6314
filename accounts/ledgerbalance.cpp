#include "accounts/ledgerbalance.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

namespace accounts {

// The opening is the first opledger row dated exactly on the first day, as the ledger view reads it.
const char *const LedgerBalanceSql =
    "select (select o.opvalue from opledger o where o.PARTYCODE = ? and o.ENTRYdt = ? order by o.rowid limit 1) "
    "as opening, sum(a.DR) as debit, sum(a.CR) as credit "
    "from account a where a.ledgercode = ? and a.chlndate >= ? and a.chlndate <= ?";

double LedgerBalance::closing() const { return rt::Round(opening + debit - credit, 2); }

LedgerBalance ledgerBalance(data::Connection &cn, std::int32_t ledgerCode, const rt::Date &from, const rt::Date &to)
{
    const rt::Date first = from.datePart(), last = to.datePart();
    data::Recordset rs(cn, QString::fromLatin1(LedgerBalanceSql), {ledgerCode, first, ledgerCode, first, last});
    LedgerBalance b;
    if (rs.EOF())
        return b;
    b.opening = rs.value(0).toDoubleOr(0);
    b.debit = rt::Round(rs.value(1).toDoubleOr(0), 2);
    b.credit = rt::Round(rs.value(2).toDoubleOr(0), 2);
    return b;
}

} // namespace accounts

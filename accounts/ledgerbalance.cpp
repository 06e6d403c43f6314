#include "accounts/ledgerbalance.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

namespace accounts {

const char *const LedgerBalanceSql =
    "select (select coalesce(sum(o.opvalue), 0) from opledger o where o.PARTYCODE = ?1 and o.ENTRYdt <= ?3) "
    "+ coalesce(sum(case when a.chlndate < ?2 then coalesce(a.DR, 0) - coalesce(a.CR, 0) end), 0) as opening, "
    "sum(case when a.chlndate >= ?2 then a.DR end) as debit, "
    "sum(case when a.chlndate >= ?2 then a.CR end) as credit "
    "from account a where a.ledgercode = ?1 and a.chlndate <= ?3";

double LedgerBalance::closing() const { return rt::Round(opening + debit - credit, 2); }

LedgerBalance ledgerBalance(data::Connection &cn, std::int32_t ledgerCode, const rt::Date &from, const rt::Date &to)
{
    const rt::Date first = from.datePart(), last = to.datePart();
    data::Recordset rs(cn, QString::fromLatin1(LedgerBalanceSql), {ledgerCode, first, last});
    LedgerBalance b;
    if (rs.EOF())
        return b;
    b.opening = rt::Round(rs.value(0).toDoubleOr(0), 2);
    b.debit = rt::Round(rs.value(1).toDoubleOr(0), 2);
    b.credit = rt::Round(rs.value(2).toDoubleOr(0), 2);
    return b;
}

double ledgerBalanceAt(data::Connection &cn, std::int32_t ledgerCode, const rt::Date &date)
{
    return ledgerBalance(cn, ledgerCode, date, date).closing();
}

const char *const LedgerBalancesAtSql =
    "select code, sum(amount) as balance from ("
    " select o.PARTYCODE as code, o.opvalue as amount from opledger o where o.ENTRYdt <= ?1"
    " union all"
    " select a.ledgercode, coalesce(a.DR, 0) - coalesce(a.CR, 0) from account a where a.chlndate <= ?1"
    ") group by code order by code";

std::vector<CodeBalance> ledgerBalancesAt(data::Connection &cn, const rt::Date &date)
{
    std::vector<CodeBalance> out;
    for (data::Recordset rs(cn, QString::fromLatin1(LedgerBalancesAtSql), {date.datePart()}); !rs.EOF(); rs.MoveNext())
        out.push_back({std::int32_t(rs.value(0).toDoubleOr(0)), rt::Round(rs.value(1).toDoubleOr(0), 2)});
    return out;
}

} // namespace accounts

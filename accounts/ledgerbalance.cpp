#include "accounts/ledgerbalance.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <algorithm>
#include <utility>

namespace accounts {

// The lines before the period and those of the period are two ranges of `account_ledger`, each
// summed in its order on its own: no line is asked which side of the period's first day it lies.
const char *const LedgerBalanceSql =
    "select (select coalesce(sum(o.opvalue), 0) from opledger o where o.PARTYCODE = ?1 and o.ENTRYdt <= ?3) "
    "+ coalesce((select sum(coalesce(b.DR, 0) - coalesce(b.CR, 0)) from account b "
    "where b.ledgercode = ?1 and b.chlndate < ?2 and b.chlndate <= ?3), 0) as opening, "
    "sum(a.DR) as debit, sum(a.CR) as credit "
    "from account a where a.ledgercode = ?1 and a.chlndate >= ?2 and a.chlndate <= ?3";

double LedgerBalance::closing() const { return money::halfEven(opening + debit - credit, 2); }

LedgerBalance ledgerBalance(data::Connection &cn, std::int32_t ledgerCode, const rt::Date &from, const rt::Date &to)
{
    const rt::Date first = from.datePart(), last = to.datePart();
    data::Recordset rs(cn, QString::fromLatin1(LedgerBalanceSql), {ledgerCode, first, last});
    LedgerBalance b;
    if (rs.EOF())
        return b;
    b.opening = money::halfEven(rs.value(0).toDoubleOr(0), 2);
    b.debit = money::halfEven(rs.value(1).toDoubleOr(0), 2);
    b.credit = money::halfEven(rs.value(2).toDoubleOr(0), 2);
    return b;
}

double ledgerBalanceAt(data::Connection &cn, std::int32_t ledgerCode, const rt::Date &date)
{
    return ledgerBalance(cn, ledgerCode, date, date).closing();
}

// Each side grouped on its own, the lines in the covering index's order: no line goes through a
// sorter, and the two sides' sums meet here, a few thousand at most.
const char *const OpeningBalancesAtSql =
    "select o.PARTYCODE, sum(o.opvalue) from opledger o where o.ENTRYdt <= ?1 group by o.PARTYCODE";
const char *const LineBalancesAtSql =
    "select a.ledgercode, coalesce(sum(a.DR), 0) - coalesce(sum(a.CR), 0) from account a "
    "where a.chlndate <= ?1 group by a.ledgercode";

std::vector<CodeBalance> ledgerBalancesAt(data::Connection &cn, const rt::Date &date)
{
    std::vector<std::pair<std::int32_t, double>> sums;
    for (const char *sql : {OpeningBalancesAtSql, LineBalancesAtSql})
        for (data::Recordset rs(cn, QString::fromLatin1(sql), {date.datePart()}, data::CursorType::ForwardOnly); !rs.EOF();
             rs.MoveNext())
            sums.emplace_back(std::int32_t(rs.value(0).toDoubleOr(0)), rs.value(1).toDoubleOr(0));
    // By code, whatever order an engine grouped in (a code without a number is 0).
    std::stable_sort(sums.begin(), sums.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<CodeBalance> out;
    for (std::size_t i = 0; i < sums.size();) {
        double balance = 0;
        const std::int32_t code = sums[i].first;
        for (; i < sums.size() && sums[i].first == code; ++i)
            balance += sums[i].second;
        out.push_back({code, money::halfEven(balance, 2)});
    }
    return out;
}

const char *const LedgerMonthsSql =
    "select substr(d, 1, 7) as m, sum(dr) as dr, sum(cr) as cr, sum(op) as op from ("
    " select chlndate as d, ifnull(DR, 0) as dr, ifnull(CR, 0) as cr, 0 as op from account"
    "  where ledgercode = ?1 and chlndate >= ?2 and chlndate < ?3"
    " union all select entrydt, 0, 0, ifnull(opvalue, 0) from opledger"
    "  where PARTYCODE = ?1 and entrydt >= ?2 and entrydt < ?3) group by m";

std::vector<registers::MonthRow> ledgerMonths(data::Connection &connection, std::int32_t ledger, const rt::Date &yearStart)
{
    std::vector<registers::MonthRow> rows(12);
    const rt::Date first = rt::Date::fromYmd(yearStart.year(), yearStart.month(), 1);
    for (int n = 0; n < 12; ++n)
        rows[n].month = rt::DateAdd(QStringLiteral("m"), n, first);
    const rt::Date end = rt::DateAdd(QStringLiteral("m"), 12, first);
    std::vector<double> openings(12, 0);
    data::Recordset rs(connection, QString::fromLatin1(LedgerMonthsSql), {ledger, rt::Variant(first), rt::Variant(end)},
                       data::CursorType::ForwardOnly);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString m = rt::CStr(rs.value(0));
        for (int n = 0; n < 12; ++n)
            if (rows[n].month.toIso().left(7) == m) {
                rows[n].debit = rs.value(1).toDoubleOr(0);
                rows[n].credit = rs.value(2).toDoubleOr(0);
                openings[n] = rs.value(3).toDoubleOr(0);
            }
    }
    // Brought forward to the year's first day, then month by month: the balance at each month's end.
    double balance = ledgerBalanceAt(connection, ledger, rt::DateAdd(QStringLiteral("d"), -1, first));
    for (int n = 0; n < 12; ++n) {
        balance += openings[n] + rows[n].debit - rows[n].credit;
        rows[n].closing = balance;
    }
    return rows;
}

} // namespace accounts

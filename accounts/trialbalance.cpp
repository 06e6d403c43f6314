/*
 * Builds the trial balance in whole paise, so the sums carry no rounding drift. The balances at
 * the date go into a map by ledger code, and addGroup takes each one out as it lists it. What is
 * left after the listed groups goes under "Ungrouped", so each balance is counted exactly once in
 * the grand totals.
 */
#include "accounts/trialbalance.h"

#include "accounts/ledgerbalance.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <map>
#include <set>

namespace accounts {

const char *const UngroupedName = "Ungrouped";

namespace {

struct Party {
    std::int32_t code;
    QString name;
    std::int32_t group;
};

// Appends the ledgers' rows and the group's total row.
void addGroup(TrialBalance &tb, const QString &name, const QString &totalKey, const std::vector<Party> &parties,
              std::map<std::int32_t, long long> &balances)
{
    // Heading and total rows are written even when no member has a balance, so a listed group
    // shows up with zero totals.
    tb.rows.push_back({TrialRow::Heading, name, QStringLiteral(" **   ") + name, 0, 0});
    long long debit = 0, credit = 0;
    for (const Party &p : parties) {
        auto it = balances.find(p.code);
        if (it == balances.end())
            continue;
        // The sign picks the column and the amount is stored positive: -12550 paise becomes a
        // credit of 12550 with a debit of 0.
        const long long paise = it->second;
        balances.erase(it);   // a code listed twice in the masters counts once
        if (paise == 0)
            continue;
        TrialRow row{TrialRow::Ledger, QString::number(p.code), p.name, 0, 0};
        (paise > 0 ? row.debit : row.credit) = paise > 0 ? paise : -paise;
        debit += row.debit;
        credit += row.credit;
        tb.rows.push_back(row);
    }
    tb.rows.push_back({TrialRow::Total, totalKey, QStringLiteral("---------------Total="), debit, credit});
    tb.debit += debit;
    tb.credit += credit;
}

} // namespace

TrialBalance buildTrialBalance(data::Connection &cn, const rt::Date &at)
{
    std::map<std::int32_t, long long> balances;
    // Converted to paise before adding; a code that comes more than once is summed, starting from
    // the zero a new map entry holds.
    for (const CodeBalance &b : ledgerBalancesAt(cn, at))
        balances[b.code] += money::paise(b.balance);

    std::vector<Party> parties;
    std::set<std::int32_t> known;
    // A null code or group reads as 0. The order by name here is the order in which ledgers appear
    // within every group.
    for (data::Recordset rs(cn, QStringLiteral("select partycode, partyname, groupcode from PartyMaster "
                                               "order by partyname, partycode"), {}, data::CursorType::ForwardOnly);
         !rs.EOF(); rs.MoveNext()) {
        parties.push_back({std::int32_t(rs.value(0).toDoubleOr(0)), rt::Trim(rs.value(1).toStringOr(QString())),
                           std::int32_t(rs.value(2).toDoubleOr(0))});
        known.insert(parties.back().code);
    }

    TrialBalance tb;
    std::set<std::int32_t> listedGroups;
    for (data::Recordset groups(cn, QStringLiteral("select GroupCode, GroupName from GroupMaster "
                                                   "where naturegroup <> '' order by naturegroup, GroupCode"),
                                {}, data::CursorType::ForwardOnly);
         !groups.EOF(); groups.MoveNext()) {
        const auto code = std::int32_t(groups.value(0).toDoubleOr(0));
        listedGroups.insert(code);
        std::vector<Party> members;
        for (const Party &p : parties)
            if (p.group == code)
                members.push_back(p);
        addGroup(tb, rt::Trim(groups.value(1).toStringOr(QString())), QString::number(code), members, balances);
    }

    // What no listed group holds: ledgers of other groups first by name, then codes without a ledger.
    std::vector<Party> rest;
    for (const Party &p : parties)
        if (!listedGroups.count(p.group))
            rest.push_back(p);
    // Codes missing from the ledger master have no name, so the code itself is shown. Balances
    // already listed under a group were erased from the map and cannot come back here.
    for (const auto &[code, paise] : balances)
        if (!known.count(code))
            rest.push_back({code, QString::number(code), 0});
    // Without a balance other than zero among the rest, the "Ungrouped" heading and total are left
    // out altogether.
    bool any = false;
    for (const Party &p : rest) {
        auto it = balances.find(p.code);
        any = any || (it != balances.end() && it->second != 0);
    }
    if (any)
        addGroup(tb, QString::fromLatin1(UngroupedName), QString(), rest, balances);
    return tb;
}

// Halves go to the even rupee: 250 paise is 2.5 and gives 2, 350 paise is 3.5 and gives 4.
QString wholeRupees(long long paise) { return rt::CStr(money::halfEven(double(paise) / 100.0, 0)); }

} // namespace accounts

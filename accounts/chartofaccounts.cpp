/*
 * Walks the chart of accounts from nature to parent to group to ledger and hands each row to the
 * callback as it is reached. Every row comes before the rows beneath it, so the receiver can build
 * an outline from the order alone.
 */
#include "accounts/chartofaccounts.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <vector>

namespace accounts {

// Parent and group rows both answer "group"; a nature row has no kind.
QString ChartRow::kind() const
{
    switch (level) {
    case Nature:
        return QString();
    case Ledger:
        return QStringLiteral("party");
    default:
        return QStringLiteral("group");
    }
}

int ChartRow::column() const { return level == Ledger ? 3 : int(level); }

namespace {

// Reads the whole first column into memory, so this query is finished before the caller runs the
// nested ones.
std::vector<rt::Variant> column(data::Connection &cn, const QString &sql, const data::Params &params = {})
{
    std::vector<rt::Variant> out;
    for (data::Recordset rs(cn, sql, params); !rs.EOF(); rs.MoveNext())
        out.push_back(rs.value(0));
    return out;
}

} // namespace

void fillChartOfAccounts(data::Connection &cn, const std::function<void(const ChartRow &)> &add)
{
    // The comparison drops null natures as well as empty ones, so a group without a nature does
    // not start a branch.
    const auto natures = column(cn, QStringLiteral("select distinct naturegroup from GroupMaster "
                                                   "where naturegroup <> '' order by naturegroup"));
    for (const rt::Variant &nature : natures) {
        add({ChartRow::Nature, nature.toStringOr()});
        const auto parents = column(cn, QStringLiteral("select distinct undername from GroupMaster "
                                                       "where naturegroup = ? and undername <> '' order by undername"),
                                    {nature});
        for (const rt::Variant &parent : parents) {
            add({ChartRow::Parent, parent.toStringOr()});
            data::Recordset groups(cn,
                                   QStringLiteral("select GroupName, GroupCode from GroupMaster where undername = ? "
                                                  "order by GroupName"),
                                   {parent});
            for (; !groups.EOF(); groups.MoveNext()) {
                add({ChartRow::Group, groups.value(0).toStringOr()});
                // Ledgers are reached only through their group's code, so one saved without a
                // group does not appear.
                const auto ledgers = column(cn,
                                            QStringLiteral("select partyname from PartyMaster where groupcode = ? "
                                                           "order by partyname"),
                                            {groups.value(1)});
                for (const rt::Variant &ledger : ledgers)
                    add({ChartRow::Ledger, rt::Trim(ledger.toStringOr())});
            }
        }
    }
}

} // namespace accounts

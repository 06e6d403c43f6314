#pragma once
// The chart of accounts as one indented list: each nature of the groups, under it the parent
// names its groups stand under, under each parent its groups (whatever their own nature), under
// each group its ledgers. Groups without a parent name are not listed.

#include "platform/data/connection.h"

#include <QString>
#include <functional>

namespace accounts {

struct ChartRow {
    enum Level { Nature = 1, Parent = 2, Group = 3, Ledger = 4 };
    Level level = Nature;
    QString text;

    QString kind() const;   // "" for a nature, "group" for a parent or a group, "party" for a ledger
    int column() const;     // where the list shows the text: 1, 2, 3, and 3 for a ledger
};

// Hands each row to `add` in list order, as it is read; an error stops the list where it is.
void fillChartOfAccounts(data::Connection &connection, const std::function<void(const ChartRow &)> &add);

} // namespace accounts

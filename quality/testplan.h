#pragma once
// Item test plans: the tests to be made on an item, each with a test method and the grade a
// result must meet. An item's plan is the lines of every TESTHEAD entry of the item together, in
// entry then line order; the inspections load it into their test grids.

#include "platform/data/connection.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace quality {

struct PlanLine {
    std::int32_t test = 0;     // testmaster EntryNo; 0 when the name matched no test
    std::int32_t method = 0;
    QString testName;
    QString methodName;
    QString grade;
};

std::vector<PlanLine> itemPlan(data::Connection &connection, std::int32_t item);

// The number of the test of that name, trimmed; 0 for none.
std::int32_t testNumber(data::Connection &connection, const QString &name);

// Where desks save at once: the tests the rows of `table` whose `entryColumn` is `entryNo` name
// in `columns`, held against the test master's delete to the end of the save (its delete holds
// the test's row before it asks who names it). Raises 3021 when one was deleted after the save
// looked it up. Nothing on a file.
void holdTests(data::Connection &connection, const QString &table, const QStringList &columns,
               const QString &entryColumn, std::int32_t entryNo);

} // namespace quality

#pragma once
// The rules of the bills of material that the bill screen and the item conversion share: entry
// numbers and versions (each the largest plus one, read inside the save's write), the child list
// that tells duplicate bills apart, and the items of typed lines. Every function runs on the
// connection it is given, so inside a write it sees what the write sees. Errors reach the caller.

#include "platform/data/connection.h"

#include <QString>
#include <utility>
#include <vector>

namespace production {

// One line of a bill as typed: its part number and description.
using Child = std::pair<QString, QString>;

// The next bill number over every bill, of every kind and company; 1 for none.
int nextBillNumber(data::Connection &connection);
// The version a new bill of the item gets: one above its largest, of any kind and company; 1 for none.
int nextVersion(data::Connection &connection, int item);
// Whether the item has a bill of any kind, in any company.
bool hasBill(data::Connection &connection, int item);

// "part,description/" for each child in order.
QString childList(const std::vector<Child> &children);
// The child list of a stored bill, its lines in line order, read from the items they name.
QString storedChildList(data::Connection &connection, int entryNo);
// A bill of the item (any version) whose children are these, in this order; 0 for none.
int billWithChildren(data::Connection &connection, int item, const QString &children);
// Another bill of the item than `entryNo` that carries the version; 0 for none.
int billWithVersion(data::Connection &connection, int item, int version, int entryNo);
// Whether a production entry names the item and version (a batch exploded from that bill).
bool versionProduced(data::Connection &connection, int item, int version);

// The first item whose part number and description are these, trimmed; 0 for none.
int itemByPartAndDescription(data::Connection &connection, const QString &partNo, const QString &description);
// The first item of the part number, trimmed; 0 for none.
int itemByPartNo(data::Connection &connection, const QString &partNo);

} // namespace production

#pragma once
// Creates tables from schema scripts written with the Access-like type names (TEXT(n), MEMOTEXT,
// INTEGER, YESNOINT, DOUBLE, CURRENCYREAL, DATETEXT). Each CREATE TABLE is completed here with
// COLLATE NOCASE on text columns and the CHECKs that refuse a value that does not fit, so the
// scripts stay readable and every table follows one rule.

#include "platform/data/connection.h"

namespace data {

// Rewrites every CREATE [TEMP] TABLE of the script as described, and runs the script.
void createFromScript(Connection &connection, const QString &script);
// The rewritten text alone (for tests and for the `sqlite3` tool).
QString completeScript(const QString &script);
// The same for a database server: typed columns (the declared type kept in each column's
// comment), the same named checks, and a rowid column of each table.
QString completeServerScript(const QString &script);
// Creates the functions, types and collation the statements use on a server database, when the
// database has them not yet (serverlibrary.cpp).
void installServerLibrary(Connection &connection);
// The same as one script for psql (a backup's restore into a new server database).
QString serverLibraryScript();

} // namespace data

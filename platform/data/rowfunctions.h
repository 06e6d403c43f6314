#pragma once
// The file's functions a register's rows are written with, on any handle of a database file.

struct sqlite3;

namespace data {

// `running_sum(0, group, x)` and `number_dated(number, day)` (platform/data/dialect.cpp): every
// company connection registers them with its dialect; a benchmark's raw handle registers them so
// that its twin runs the same statement.
void registerRowFunctions(sqlite3 *db);

} // namespace data

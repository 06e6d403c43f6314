#pragma once
// Copies of whole databases: every row of the tables a database holds into a database made by
// the same table scripts, on a file or on a server (the move of a company between the two, the
// benchmarks' server copies of their files).

#include <QHash>
#include <QString>
#include <QStringList>

namespace data {

class Connection;

// The tables of the connection's database by lower-case name, with their names as it spells them.
QHash<QString, QString> tablesOf(Connection &c);
// A table's columns in their order, without the server's rowid (lower-case names on a server).
QStringList columnsOf(Connection &c, const QString &table);

// Copies every row of each table of `source` into the table of that name in `target` (letter
// case aside), rowids with them, in one transaction of the target. The rows the table scripts put
// into a new database give way to the source's; a target table the source lacks stays as it is.
// A table or a column of the source that the target lacks raises (naming `what`) before any row
// is written. A file's rows go onto a server by COPY, in bulk.
void copyTables(Connection &source, Connection &target, const QString &what);

} // namespace data

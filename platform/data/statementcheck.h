#pragma once
// The program's statements checked on the other engine. With TAVRIN_SQL_RECORD naming a folder,
// each text a database file prepares is written there once, a file of its own (the test suite's
// run records what the program sends); a recorded text is then prepared on a server connection.

#include "platform/data/connection.h"

#include <QStringList>

namespace data {

// Prepares `sql` on the connection's engine as its first run would, without running it; raises
// the statement's error. A statement that neither reads nor writes rows is left alone.
void prepareStatement(Connection &connection, const QString &sql);

// The texts recorded in `folder`, each once.
QStringList recordedStatements(const QString &folder);

} // namespace data

#pragma once
// Locks a save takes on what another desk's save must not do at the same time.

#include <QString>

namespace data {

class Connection;

// What two desks' saves must not do at once, where desks save together on a server: take a
// number of one series ("number:invhead"), change one document ("document:invhead:12"), draw on
// one item's stock ("item:100"). Inside a write transaction on a server, waits for the lock of
// that name in the schema `schemaName` stands for and holds it to the end of the transaction;
// past the busy timeout (or in a deadlock) it raises 3218 as any lock wait does, and the save is
// undone whole (no statement of it runs after, and its commit rolls it back and raises 3218). Outside a transaction, and on a database file (whose one writer holds the whole
// file for each save), it does nothing.
void lockFor(Connection &connection, const QString &name, const QString &schemaName = QStringLiteral("main"));

// True inside a transaction whose saves write beside other desks' (on a server), where the locks
// above are taken; false on a file, whose one writer holds the whole file for each save.
bool savesBesideOthers(const Connection &connection);

// The same without waiting: false when another desk's transaction holds that lock now. Always
// true outside a transaction and on a file.
bool tryLockFor(Connection &connection, const QString &name, const QString &schemaName = QStringLiteral("main"));

// While one lives, the transactions the connection begins say themselves, by lockFor, what they
// must not do beside another desk's save: on a server they write beside other such saves. A
// transaction begun without one holds the whole schema for its length (and waits for every save
// in progress), as one save at a time writes a database file, so a save whose checks name no
// lock stays as safe as on a file. On a file nothing changes.
class OwnLocks {
public:
    explicit OwnLocks(Connection &connection);
    ~OwnLocks();
    OwnLocks(const OwnLocks &) = delete;
    OwnLocks &operator=(const OwnLocks &) = delete;

private:
    Connection &m_connection;
    bool m_was;
};

} // namespace data

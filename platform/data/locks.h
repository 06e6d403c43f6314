#pragma once
// Locks a save takes on what another desk's save must not do at the same time.

#include "platform/data/connection.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace data {

// What two desks' saves must not do at once, where desks save together on a server: take a
// number of one series ("number:invhead"), change one document ("document:invhead:12"), draw on
// one item's stock ("item:100"). Inside a write transaction on a server, waits for the lock of
// that name in the schema `schemaName` stands for and holds it to the end of the transaction;
// past the busy timeout (or in a deadlock) it raises 3218 as any lock wait does, and the save is
// undone whole (no statement of it runs after, and its commit rolls it back and raises 3218). Outside a transaction, and on a database file (whose one writer holds the whole
// file for each save), it does nothing.
void lockFor(Connection &connection, const QString &name, const QString &schemaName = QStringLiteral("main"));

// The locks of `names`, taken in their order, in one statement (a few hundred to a statement).
void lockFor(Connection &connection, const QStringList &names, const QString &schemaName = QStringLiteral("main"));

// True inside a transaction whose saves write beside other desks' (on a server), where the locks
// above are taken; false on a file, whose one writer holds the whole file for each save.
bool savesBesideOthers(const Connection &connection);

// The same without waiting: false when another desk's transaction holds that lock now. Always
// true outside a transaction and on a file.
bool tryLockFor(Connection &connection, const QString &name, const QString &schemaName = QStringLiteral("main"));

// Where desks save at once (a server, inside a write transaction): the largest `column` of
// `table` plus one, passing over a number another desk's transaction holds the lock of `claim`
// and the number for (`claim` "entry:invhead:" holds "entry:invhead:12" for 12, as tryLockFor
// names it), claimed (held to the end of the transaction) and read again once claimed, in one
// statement. A number past 2147483646 comes back as it is, for the caller to refuse. Elsewhere
// (a file, outside a transaction), nothing: the caller reads the largest itself.
std::int64_t claimNextNumber(Connection &connection, const QString &claim, const QString &table, const QString &column,
                             const QString &schemaName = QStringLiteral("main"));

// The rows of one master a save names: the rows of `table` whose `key` is a value the one-column
// SELECT `named` (run with `params`) answers, 0 and Null naming none. `counted` false: the column
// may hold what is no row of the table (an older row's other code), so a key without a row is not
// counted.
struct NamedRows {
    QString table;
    QString key;
    QString named;
    Params params;
    bool counted = true;
};

// Where desks save at once (a server, inside a write transaction): one statement that holds each
// such row against its delete to the end of the transaction (a delete of it waits for this save
// to end, and then sees what the save stored), and answers how many named keys found no row: a
// master another desk deleted after this save looked it up (its delete could not see what this
// save stored). Taken after the save has written what names them. Outside a transaction and on
// a file (one writer), 0 without a statement. `lock`, when named, is taken (as lockFor takes it)
// in the same statement before the rows are held: one statement where a save would send two.
struct Lock {
    QString name;
    QString schema = QStringLiteral("main");
};
long long holdNamedRows(Connection &connection, const std::vector<NamedRows> &rows, const Lock &lock = {});

// Before a delete's checks of who names the row of `table` keyed `key` = `value` (a master's),
// where desks save at once: the row held for the delete, waiting for the saves that hold it
// (holdNamedRows) to end; a save that holds it later finds it gone. Outside a transaction and on
// a file, nothing.
void holdForDelete(Connection &connection, const QString &table, const QString &key, const rt::Variant &value);

// While one lives, the connection's saves on a server hold the whole schema alone: each waits for
// every save in progress, and every other save waits for it, as one save at a time writes a file.
// Only for what must exclude every save: a change of the schema, the new year, a rewrite of
// every document, a company's copy or move. Made inside an open save, it takes the lock of the
// connection's own schema alone there and then. On a file nothing changes (one writer).
class WholeSchema {
public:
    explicit WholeSchema(Connection &connection);
    ~WholeSchema();
    WholeSchema(const WholeSchema &) = delete;
    WholeSchema &operator=(const WholeSchema &) = delete;

private:
    Connection &m_connection;
};

} // namespace data

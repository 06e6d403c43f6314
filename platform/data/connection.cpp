/*
 * Runs SQL for the program on either an SQLite file or a PostgreSQL server, behind one Connection.
 * open picks the engine from the connection text, and execute, scalar and executeScript pass their
 * work to it; for files, Impl keeps a cache of prepared statements, waits on a busy database and
 * turns SQLite's codes into the program's errors. Transaction begins a save, or a savepoint when
 * one is already open, and rolls back unless commit succeeded. The row and name locks act only
 * inside a server transaction, so they are taken after a Transaction has begun. The busy, fault
 * and slow-statement hooks are shared by the whole process.
 */
#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "platform/data/roomfiles.h"
#include "platform/data/datasource.h"
#include "platform/data/engine.h"
#include "platform/data/everyfilelock.h"
#include "platform/data/internal.h"
#include "platform/data/faults.h"
#include "platform/data/schemaloader.h"
#include "platform/data/server.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <ctime>
#include <unistd.h>

namespace data {

namespace {

// Not a hard limit: prepare drops the idle statements when this many are held, but borrowed ones
// stay.
constexpr int kStatementCacheSize = 256;
constexpr long kGenericFailure = -2147467259; // the provider's "unspecified error"
constexpr long kRowNotFound = -2147217864;

QString sqliteText(sqlite3 *db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// Function-local statics, here and in the two accessors below, are built on first use, so a hook
// can be set during start-up whatever the order in which globals are built.
BusyWaitHook &busyWaitHook()
{
    static BusyWaitHook hook;
    return hook;
}

struct SlowStatements {
    double thresholdMs = 0;
    SlowStatementHook hook;
};

SlowStatements &slowStatements()
{
    static SlowStatements slow;
    return slow;
}

StatementFaultHook &statementFaultHook()
{
    static StatementFaultHook hook;
    return hook;
}

// "DSN=ERP;UID=;PWD=" or "Provider=...;Data Source=/x.db" or a plain file name.
QString fileOfConnectionText(const QString &text)
{
    // Text without "=" is taken as a file name as it stands.
    if (!text.contains(QLatin1Char('=')))
        return text;
    QString file;
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = part.left(eq).trimmed();
        const QString value = part.mid(eq + 1).trimmed();
        // A DSN decides at once, even after a Data Source part: "DSN=ERP;UID=;PWD=" gives whatever
        // ERP resolves to, and a name that resolves to nothing raises.
        if (key.compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0) {
            file = resolveDataSource(value);
            if (file.isEmpty())
                throw rt::Error(kGenericFailure,
                                QStringLiteral("Data source name not found and no default driver specified"));
            return file;
        }
        // No return here: a later DSN still wins, and of several Data Source or DBQ parts the last
        // one counts.
        if (key.compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0
            || key.compare(QLatin1String("DBQ"), Qt::CaseInsensitive) == 0)
            file = value;
    }
    if (file.isEmpty())
        throw rt::Error(kGenericFailure, QStringLiteral("The connection text names no database: ") + text);
    return file;
}

} // namespace

// ---- Impl ---------------------------------------------------------------------------------------

Connection::Impl::Impl() = default;
Connection::Impl::~Impl() = default;

// Enough for calls that go through the engine, on a file or a server. require below asks for the
// SQLite handle itself.
void Connection::Impl::requireOpen() const
{
    if (!engine)
        rt::raise(rt::err::ObjectClosed);
}

sqlite3 *Connection::Impl::require() const
{
    if (!db)
        rt::raise(rt::err::ObjectClosed);
    return db;
}

// Lends out a prepared statement marked inUse; the borrower gives it back through release. It
// tries the last text used, then the cache, then prepares afresh. The cache is keyed on the
// caller's text, before dialectText changes it.
detail::SharedStatementPtr Connection::Impl::prepare(const QString &sql)
{
    require();
    // Compares addresses, not characters, so a caller running the same QString again skips the
    // hash. lastText shares that buffer and keeps it alive, so the address cannot come to hold
    // another text.
    if (lastEntry && !lastEntry->inUse && sql.constData() == lastText.constData() && sql.size() == lastText.size()) {
        lastEntry->inUse = true;
        return lastEntry;
    }
    const auto it = statements.find(sql);
    if (it != statements.end() && !it->second->inUse) {
        it->second->inUse = true;
        if (!sql.isNull()) {
            lastText = sql;
            lastEntry = it->second;
        }
        return it->second;
    }
    // Not cached, or cached and borrowed already (a statement run inside another of the same
    // text): a fresh one, the borrowed one left as its holder has it.
    const bool keep = it == statements.end();
    // A text found in the cache but borrowed gets a private statement that is not stored.
    // Resetting the shared one would cut off the loop still reading it.
    const QByteArray utf8 = detail::dialectText(sql).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *rest = nullptr;
    int rc;
    {
        // Preparing may have to read the schema from the file and so meet another writer's lock,
        // as a step can.
        detail::WaitScope wait(*this);
        rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), keep ? SQLITE_PREPARE_PERSISTENT : 0,
                                &stmt, &rest);
    }
    if (rc != SQLITE_OK) {
        // SQLite leaves stmt null when preparing fails, so this does nothing to the error that
        // raise is about to read.
        sqlite3_finalize(stmt);
        raise(rc);
    }
    auto entry = std::make_shared<detail::SharedStatement>();
    // The entry owns the statement from here, so the throw below frees it.
    entry->stmt.reset(stmt);
    // One text, one statement: with "DELETE FROM a; DELETE FROM b" SQLite prepares only the first
    // and points rest at the second, which would otherwise be dropped without a word.
    if (rest && !detail::splitStatements(QString::fromUtf8(rest)).isEmpty())
        throw rt::Error(kGenericFailure, QStringLiteral("Characters found after end of SQL statement."));
    entry->inUse = true;
    if (!stmt || !keep) // only blanks or a comment; or a second borrower
        return entry;
    if (!recordingPaused)
        detail::recordStatement(sql);
    if (statements.size() >= kStatementCacheSize) {
        // Screens paste values into texts: start over rather than grow, keeping what is borrowed.
        for (auto i = statements.begin(); i != statements.end();)
            i = i->second->inUse ? std::next(i) : statements.erase(i);
        // lastEntry may be one of the entries just erased; it is dropped so that the quick path
        // serves only what the map holds.
        lastEntry.reset();
    }
    statements.emplace(sql, entry);
    return entry;
}

// The reset ends the statement's hold on the database. Bindings survive a reset, so they are
// cleared separately, or the next borrower could inherit old values. The reset's return code only
// repeats an error already raised by the step.
void Connection::Impl::release(detail::SharedStatement &entry)
{
    if (sqlite3_stmt *s = entry.stmt.get()) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    entry.inUse = false;
}

// A statement still borrowed lives on through its holder's shared pointer; the others go now.
void Connection::Impl::clearStatements()
{
    lastEntry.reset();
    lastText.clear();
    statements.clear();
}

// The waiting flag pairs the calls: however often SQLite retries, the hook hears true once and
// false once. An exception from the hook stops here, since leaving a noexcept function would end
// the program.
void Connection::Impl::beginWait() noexcept
{
    if (waiting)
        return;
    waiting = true;
    const BusyWaitHook &hook = busyWaitHook();
    if (hook) {
        try {
            hook(true);
        } catch (...) {
        }
    }
}

void Connection::Impl::endWait() noexcept
{
    if (!waiting)
        return;
    waiting = false;
    const BusyWaitHook &hook = busyWaitHook();
    if (hook) {
        try {
            hook(false);
        } catch (...) {
            // the hook only shows a sign; a failure there must not change the statement's result
        }
    }
}

// SQLite's own timeout handler, with the hook told when the wait begins.
int Connection::Impl::busyWait(void *self, int count)
{
    auto *c = static_cast<Impl *>(self);
    const auto now = std::chrono::steady_clock::now();
    // SQLite counts from 0 for each new wait, so 0 marks the moment to start the clock.
    if (count == 0) {
        c->waitStarted = now;
        c->beginWait();
    }
    const long long waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - c->waitStarted).count();
    // Returning 0 gives up, and the statement fails with SQLITE_BUSY. A timeout of 0 ends here on
    // the first call.
    if (waited >= c->busyTimeoutMs)
        return 0;
    // The twelve steps add up to 328 ms; after them each wait is 100 ms.
    static constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int delay = count < int(std::size(delays)) ? delays[count] : 100;
    // The last sleep is cut to the time left: with a timeout of 350 ms the thirteenth sleeps about
    // 22 ms, not 100.
    sqlite3_sleep(int(std::min<long long>(delay, c->busyTimeoutMs - waited)));
    return 1;
}

// "ck_size_name" (the schema loader's name of a column's check) to the field error naming it,
// as "Table.column" when the failed statement writes a table that has that column.
[[noreturn]] void Connection::Impl::raiseCheck(const QString &text, sqlite3_stmt *stmt)
{
    const qsizetype at = text.indexOf(QLatin1String("ck_"));
    // A check without the loader's prefix names no column, so only the general mismatch can be
    // raised.
    if (at < 0)
        rt::raise(rt::err::DataTypeMismatch);
    const QString constraint = text.mid(at);
    const long number = constraint.startsWith(QLatin1String("ck_size_")) ? long(rt::err::FieldTooSmall)
                                                                          : long(rt::err::DataTypeMismatch);
    // Everything after the second underscore, so a column with underscores stays whole:
    // "ck_size_unit_price" gives "unit_price".
    const QString column = constraint.section(QLatin1Char('_'), 2);
    QString field = column;
    QString schema, table;
    if (stmt && db && detail::writtenTable(QString::fromUtf8(sqlite3_sql(stmt)), &schema, &table)) {
        const QByteArray s = schema.toUtf8(), t = table.toUtf8(), c = column.toUtf8();
        // The table is added to the name only when it really has such a column; otherwise the bare
        // column name is reported.
        if (sqlite3_table_column_metadata(db, schema.isEmpty() ? nullptr : s.constData(), t.constData(),
                                          c.constData(), nullptr, nullptr, nullptr, nullptr, nullptr)
            == SQLITE_OK)
            field = table + QLatin1Char('.') + column;
    }
    detail::raiseFieldError(number, field);
}

// Always leaves by an exception. An error kept by a function called from the SQL comes first, then
// the constraint kinds by extended code, then the broad kinds by primary code, and last a general
// error with SQLite's own text.
void Connection::Impl::raise(int rc, sqlite3_stmt *stmt)
{
    // The waiting sign comes down before the error travels up, perhaps to a message box.
    endWait();
    // The code and text are read before anything else uses the handle, since the next SQLite call
    // may replace them.
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString text = db ? sqliteText(db) : QString();
    if (functionErrorNumber != 0) {
        const long number = functionErrorNumber;
        const QString description = functionErrorText;
        // Cleared before the throw, or the next unrelated failure on this connection would report
        // this error again.
        functionErrorNumber = 0;
        functionErrorText.clear();
        throw rt::Error(number, description);
    }
    switch (extended) {
    case SQLITE_CONSTRAINT_CHECK:
        raiseCheck(text, stmt);
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        rt::raise(rt::err::DuplicateKey);
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        throw rt::Error(rt::err::RelatedRecord, text);
    default:
        break;
    }
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        rt::raise(rt::err::Busy);
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // A write refused by a full disk, a quota or the file size limit, whatever SQLite calls it.
        if (takeOutOfRoom(db, rc))
            rt::raise(rt::err::DiskFull);
        // Not a lack of room: it ends as the general error with SQLite's text.
        break;
    case SQLITE_READONLY:
        rt::raise(rt::err::ReadOnly);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        rt::raise(rt::err::Damaged);
    case SQLITE_MISUSE:
        if (!db)
            rt::raise(rt::err::ObjectClosed);
        break;
    default:
        break;
    }
    throw rt::Error(kGenericFailure, text);
}

// Looks each table up once and keeps the answer under its lower-case "schema.table". close and a
// rollback empty this cache, but a caller's shared pointer stays valid.
std::shared_ptr<detail::TableInfo> Connection::Impl::table(const QString &schema, const QString &name)
{
    const QString key = (schema + QLatin1Char('.') + name).toLower();
    auto it = tables.find(key);
    if (it != tables.end())
        return *it;
    auto info = engine->table(schema, name);
    tables.insert(key, info);
    return info;
}

int detail::TableInfo::columnIndex(const QString &n) const
{
    // The index is built at the first lookup and again when the number of columns differs. A
    // column renamed in place would go unnoticed, so columns must be complete before the first
    // lookup.
    if (m_indexed != columns.size() || columns.empty()) {
        m_byName.clear();
        // Runs backwards so that an earlier column overwrites a later one: with Id, Name, ID, the
        // name "id" finds column 0.
        for (size_t i = columns.size(); i-- > 0;)
            m_byName.insert(columns[i].name.toCaseFolded(), int(i));   // the first of a name stays
        m_indexed = columns.size();
    }
    return m_byName.value(n.toCaseFolded(), -1);
}

// ---- Statement ----------------------------------------------------------------------------------

void detail::Statement::bind(const Params &params)
{
    sqlite3_stmt *stmt = get();
    // Text that was only blanks or a comment has no statement: there is nothing to bind, and step
    // reports no row.
    if (!stmt)
        return;
    const int expected = sqlite3_bind_parameter_count(stmt);
    // SQLite would read a missing value as NULL without complaint, so the count has to match
    // exactly.
    if (int(params.size()) != expected)
        throw rt::Error(kGenericFailure, QStringLiteral("The statement takes %1 parameters; %2 were given.")
                                             .arg(expected).arg(params.size()));
    for (size_t i = 0; i < params.size(); ++i)
        bindValue(m_c, stmt, int(i) + 1, params[i]);
}

bool detail::Statement::step()
{
    sqlite3_stmt *stmt = get();
    if (!stmt)
        return false;
    int rc;
    {
        WaitScope wait(m_c);
        rc = sqlite3_step(stmt);
    }
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // raise reads the error and the statement's text first; the reset then frees what the failed
    // statement still held, and the exception goes on.
    try {
        m_c.raise(rc, stmt);
    } catch (...) {
        sqlite3_reset(stmt);
        throw;
    }
}

// ---- Connection ---------------------------------------------------------------------------------

Connection::Connection() : d(std::make_unique<Impl>()) { d->self = this; }

Connection::~Connection() { close(); }

void Connection::open(const QString &connectionText, bool create)
{
    // Opening again replaces the old connection. If one was open, its session set-up function goes
    // too and has to be set again.
    close();
    // A data source may name a server as well as a file.
    QString fileOrConnectionText = connectionText;
    // A data source is resolved once here to see whether it names a server. If it does not, the
    // text is read again below as a file's.
    if (!detail::isServerText(connectionText) && connectionText.contains(QLatin1Char('='))) {
        if (const QString named = fileOfConnectionText(connectionText); detail::isServerText(named))
            fileOrConnectionText = named;
    }
    if (detail::isServerText(fileOrConnectionText)) {
        // The database is the server's to make; `create` has nothing to do here.
        d->file = fileOrConnectionText;
        try {
            d->engine = detail::serverEngine(*this, *d, fileOrConnectionText);
        } catch (...) {
            // Wipes the server text stored before the attempt, so a failed open does not leave
            // fileName naming it.
            d->file.clear();
            throw;
        }
        return;
    }
    const QString file = fileOfConnectionText(fileOrConnectionText);
    // NOMUTEX drops SQLite's own locking on the handle, so one connection must not be used by two
    // threads at once. Without create, a missing file fails with SQLITE_CANTOPEN.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    sqlite3 *db = nullptr;
    installRoomAwareFiles();
    const int rc = sqlite3_open_v2(QFileInfo(file).absoluteFilePath().toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The text and the out-of-room
        // test need it, so both come before the close.
        const QString text = db ? sqliteText(db) : QString();
        const bool noRoom = takeOutOfRoom(db, rc);
        sqlite3_close_v2(db);
        if (noRoom)
            rt::raise(rt::err::DiskFull);
        if ((rc & 0xff) == SQLITE_CANTOPEN)
            throw rt::Error(kGenericFailure, QStringLiteral("Could not find file '%1'.").arg(file));
        throw rt::Error(kGenericFailure, text);
    }
    // From here result codes arrive in extended form, which is why raise masks them.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, &Impl::busyWait, d.get()); // before the pragmas: another desk may be writing
    d->db = db;
    d->engine = detail::fileEngine(*this, *d);
    try {
        // A year's register reads more pages than the 2 MB default cache holds and sorts more rows
        // than fit in it: each was read again and spilled to a temporary file on every run. Up to
        // 64 MB of the file's pages stay in memory, and work tables and sorts are kept there.
        executeScript(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF; "
                                     "PRAGMA cache_size=-65536; PRAGMA temp_store=MEMORY;"));
    } catch (...) {
        // With the engine gone isOpen is false again, so a half-prepared file cannot be used.
        d->engine.reset();
        throw;
    }
    d->file = file;
    detail::registerDialect(*d);
}

// By default this signal ends the process when a write passes the file size limit. Ignored, the
// write fails with an error instead, which can reach the caller as DiskFull. It holds for the
// whole process.
void keepRunningPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void Connection::close()
{
    if (!d || !d->engine)
        return;
    // The cached statements belong to the handle, so they are dropped before the engine goes. The
    // order matters.
    d->clearStatements();
    d->tables.clear();
    d->engine.reset();
    d->file.clear();
    d->newSession = {};
}

void Connection::setNewSessionSetUp(std::function<void(Connection &)> setUp) { d->newSession = std::move(setUp); }

bool Connection::onServer() const { return d->server != nullptr; }

QString Connection::serverSchema() const { return d->engine ? d->engine->ownSchema() : QString(); }

QString Connection::serverSchemaOf(const QString &name) const { return d->engine ? d->engine->schemaOf(name) : name; }

// The gate for every lock below. On a file there are no row or name locks to take, and outside a
// transaction a transaction's lock would be gone as soon as its own statement ended.
bool savesBesideOthers(const Connection &connection) { return connection.onServer() && connection.inTransaction(); }

namespace {

// The statement that takes the lock of `name` in `schemaName` (lockFor's), and its values.
QString lockStatement(Connection &connection, const QString &name, const QString &schemaName, Params &params)
{
    // Lower case on both parts makes "Ledger" and "ledger" one lock. tryLockFor builds the same
    // pair, so the two shut each other out. The values are appended, so the text can stand inside
    // a larger statement.
    params.push_back(connection.serverSchemaOf(schemaName).toLower());
    params.push_back(name.toLower());
    // An advisory lock of the transaction, keyed on the schema and the name: nothing stored, and
    // gone with the transaction however it ends.
    return QStringLiteral("SELECT count(*) FROM (SELECT pg_advisory_xact_lock(hashtext(?), hashtext(?))) AS l");
}

} // namespace

// Waits until the lock is free and then holds it to the end of the transaction; there is no call
// to let it go sooner.
void lockFor(Connection &connection, const QString &name, const QString &schemaName)
{
    if (!savesBesideOthers(connection))
        return;
    Params params;
    // scalar takes params by reference, so it sees the two values whichever argument is worked out
    // first.
    connection.scalar(lockStatement(connection, name, schemaName, params), params);
}

void lockFor(Connection &connection, const QStringList &names, const QString &schemaName)
{
    // An empty list has to stop here, as VALUES with no rows is not valid SQL.
    if (!savesBesideOthers(connection) || names.isEmpty())
        return;
    if (names.size() == 1) {
        lockFor(connection, names.front(), schemaName);
        return;
    }
    // The rows of a VALUES list are read in their order, so the locks are taken in it. A few
    // hundred names a statement.
    constexpr qsizetype kMost = 500;
    const QString schema = connection.serverSchemaOf(schemaName).toLower();
    // 1,200 names go as 500, 500 and 200. Two saves that list the same names in different orders
    // can block each other, so callers should keep to one order.
    for (qsizetype from = 0; from < names.size(); from += kMost) {
        const qsizetype n = std::min(kMost, names.size() - from);
        // The schema comes first because its "?" stands before those of the VALUES list.
        Params params{schema};
        QStringList rows;
        for (qsizetype i = from; i < from + n; ++i) {
            rows << QStringLiteral("(?)");
            params.push_back(names[i].toLower());
        }
        connection.scalar(QStringLiteral("SELECT count(*) FROM (SELECT pg_advisory_xact_lock(hashtext(?), hashtext(n.k)) "
                                         "FROM (VALUES %1) AS n(k)) AS l")
                              .arg(rows.join(QLatin1Char(','))),
                          params);
    }
}

// Keeps the rows a save refers to from being deleted until it ends, and returns how many distinct
// named keys had no row, summed over the counted tables. With keys 5, 7, 7 and 0 and only row 5
// present, the answer is 1.
long long holdNamedRows(Connection &connection, const std::vector<NamedRows> &rows, const Lock &lock)
{
    if (!savesBesideOthers(connection))
        return 0;
    if (rows.empty()) {
        if (!lock.name.isEmpty())
            lockFor(connection, lock.name, lock.schema);
        return 0;
    }
    // One statement: the lock first (its count times nothing), then for each table, its named
    // rows held (FOR KEY SHARE: a delete waits, an update of the row's other columns does not),
    // and the named keys that found none counted. A key whose row a delete in progress held is
    // looked at again once that delete ends, so the count sees a delete committed while this
    // statement waited, for the lock or for the row.
    QStringList parts;
    Params params;
    if (!lock.name.isEmpty())
        parts << QStringLiteral("0 * (%1)").arg(lockStatement(connection, lock.name, lock.schema, params));
    for (const NamedRows &r : rows) {
        // Key 0 means no reference, so it is neither held nor counted; the comparison drops a NULL
        // key as well.
        const QString named = QStringLiteral("SELECT n.c FROM (%1) AS n(c) WHERE n.c <> 0").arg(r.named);
        const QString held = QStringLiteral("SELECT %1 AS k FROM %2 WHERE %1 IN (%3) FOR KEY SHARE")
                                 .arg(r.key, r.table, named);
        if (r.counted) {
            parts << QStringLiteral("(SELECT count(DISTINCT w.c) FROM (%1) AS w WHERE w.c NOT IN (SELECT h.k FROM (%2) AS h))")
                         .arg(named, held);
            // In the counted form the caller's query stands in the text twice, once for the keys
            // and once inside the held rows, so its values go in twice. The order of params must
            // follow the "?" marks in the text.
            params.insert(params.end(), r.params.begin(), r.params.end());
        } else {
            // The rows are held but add nothing to the sum.
            parts << QStringLiteral("(SELECT 0 * count(*) FROM (%1) AS h)").arg(held);
        }
        params.insert(params.end(), r.params.begin(), r.params.end());
    }
    return connection.scalar(QStringLiteral("SELECT ") + parts.join(QStringLiteral(" + ")), params).toLong();
}

// The other side of holdNamedRows: FOR UPDATE conflicts with FOR KEY SHARE, so the delete waits
// for saves that named this row, and later saves wait for the delete. Table and key go into the
// text unquoted, so they must be the program's own names.
void holdForDelete(Connection &connection, const QString &table, const QString &key, const rt::Variant &value)
{
    if (!savesBesideOthers(connection))
        return;
    connection.scalar(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %2 = ? FOR UPDATE) AS h").arg(table, key),
                      {value});
}

// Never waits: false means that another session holds the lock. Where no lock is needed the answer
// is true, so a caller can go on in both cases.
bool tryLockFor(Connection &connection, const QString &name, const QString &schemaName)
{
    if (!savesBesideOthers(connection))
        return true;
    return connection.scalar(QStringLiteral("SELECT pg_try_advisory_xact_lock(hashtext(?), hashtext(?))"),
                             {connection.serverSchemaOf(schemaName).toLower(), name.toLower()})
        .toBool();
}

// 0 means that nothing was claimed, on a file or outside a transaction, and the caller has to find
// the number another way.
std::int64_t claimNextNumber(Connection &connection, const QString &claim, const QString &table, const QString &column,
                             const QString &schemaName)
{
    if (!savesBesideOthers(connection))
        return 0;
    // The table's and column's names as the loader makes them on a server; the program's own
    // names, never typed text, and quoted by the server function besides.
    const QString schema = connection.serverSchemaOf(schemaName);
    // The answer passes through a double, which is exact for whole numbers up to 2^53.
    return std::int64_t(connection
                            .scalar(QStringLiteral("SELECT tavrin_claim_number(?, ?, ?, ?, ?)"),
                                    {schema.toLower(), claim.toLower(), QString(schema).remove(QLatin1Char('"')),
                                     table.toLower(), column.toLower()})
                            .toDouble());
}

bool isServerLocation(const QString &text) { return detail::isServerText(text); }

// An empty answer means the text can be used; otherwise it is a sentence for the user about the
// first test that failed.
QString serverTextProblem(const QString &serverText)
{
    if (!detail::isServerText(serverText))
        return QStringLiteral("It is not a server's connection text (a postgresql:// address, or words such as "
                              "host=... dbname=...).");
    const detail::ConnectionTextCheck check = detail::checkConnectionText(serverText.trimmed().toUtf8());
    if (!check.readable)
        return QStringLiteral("It cannot be read: ") + check.reason;
    if (check.password)
        return QStringLiteral("It holds a password. Remove the password from it and keep it in the password file "
                              "(.pgpass) of the login that runs the program, or in PGPASSWORD.");
    return {};
}

// A server text that names a search path gives that path. Otherwise the file's base name is made
// into a plain identifier: "2024 Main.db" becomes "2024_main", then "s2024_main". Different files
// can meet in one name: "a b.db" and "a-b.db" both give "a_b".
QString serverSchemaName(const QString &file)
{
    if (detail::isServerText(file)) {
        const QString schema = detail::searchPathOf(file);
        if (!schema.isEmpty())
            return schema;
    }
    QString base = QFileInfo(file).completeBaseName().toLower();
    for (QChar &c : base)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    // An unquoted name cannot begin with a digit, and an empty one becomes "s".
    if (base.isEmpty() || base.at(0).isDigit())
        base.prepend(QLatin1Char('s'));
    return base;
}

// Writes the schema into the connection text, where serverSchemaName can read it again. With
// "host=db dbname=erp" and "acme.db" the text gains options='-c search_path=acme'. In the address
// form the inner "=" has to be written %3D, as a bare one would be read as part of the address.
QString serverLocation(const QString &serverText, const QString &file)
{
    const QString schema = serverSchemaName(file);
    const QString t = serverText.trimmed();
    if (t.startsWith(QLatin1String("postgres"), Qt::CaseInsensitive))
        return t + (t.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'))
               + QStringLiteral("options=-csearch_path%3D") + schema;
    return t + QStringLiteral(" options='-c search_path=%1'").arg(schema);
}

bool Connection::isOpen() const { return d->engine != nullptr; }

bool Connection::isReadOnly(const QString &schemaName) const
{
    d->requireOpen();
    return d->engine->isReadOnly(schemaName);
}

bool Connection::checkIntegrity()
{
    d->requireOpen();
    return d->engine->checkIntegrity();
}

QString Connection::fileName() const { return d->file; }

QString Connection::placeName() const
{
    d->requireOpen();
    return d->engine->placeName();
}

void Connection::emptyTable(const QString &table)
{
    d->requireOpen();
    d->engine->emptyTable(quoteName(table));
}

long long Connection::fillEmptied(const QString &table, const QString &sql, const Params &params, JoinOrder joins)
{
    d->requireOpen();
    // The columns the INSERT names: where neither the rowid nor the key is one of them, each row
    // takes the next number of its default, which no row's numbering function would move on.
    static const QRegularExpression named(QStringLiteral("^\\s*INSERT\\s+INTO\\s+[^\\s(]+\\s*\\(([^)]*)\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // For INSERT INTO Work ("Id", Name) the list is id, name. An INSERT without a column list does
    // not match, and the engine gets an empty list.
    const QRegularExpressionMatch m = named.match(sql);
    QStringList columns;
    if (m.hasMatch())
        for (const QString &c : m.captured(1).split(QLatin1Char(',')))
            columns << QString(c).remove(QLatin1Char('"')).trimmed().toLower();
    // The insert is handed over as a function, so the engine can do its own work before and after
    // it.
    return d->engine->fillEmptied(quoteName(table), columns, [&] { return executeUnchecked(sql, params); },
                                  joins == JoinOrder::AsWritten);
}

void Connection::attach(const QString &file, const QString &schemaName)
{
    d->requireOpen();
    d->engine->attach(file, schemaName);
}

// Sends the rows a hundred to a statement: 250 rows make three, of 100, 100 and 50, and none at
// all when count is 0. For each row, values must append exactly as many parameters as marks has
// "?". The batches are separate statements, so only a transaction of the caller makes them succeed
// or fail together.
void insertRows(Connection &cn, const QString &head, QLatin1String marks, std::size_t count,
                const std::function<void(std::size_t, Params &)> &values, const QString &tail)
{
    constexpr std::size_t RowsPerInsert = 100;
    for (std::size_t first = 0; first < count; first += RowsPerInsert) {
        const std::size_t last = std::min(count, first + RowsPerInsert);
        QString sql = head;
        sql.reserve(head.size() + qsizetype((last - first) * (marks.size() + 1)));
        Params params;
        for (std::size_t i = first; i < last; ++i) {
            if (i > first)
                sql += QLatin1Char(',');
            sql += marks;
            values(i, params);
        }
        cn.execute(sql + tail, params);
    }
}

// Gives the pieces of SQL for a running total per group. The server adds up in a window that
// carries its own order. On a file running_sum adds rows as they reach it, so the input itself
// must be ordered, by group and order unless the caller gives another. The server's LIMIT is the
// largest 64-bit number and cuts no row.
Connection::RunningTotal Connection::runningTotal(const QString &value, const QString &group, const QString &order,
                                                 const QString &inputOrder) const
{
    if (onServer())
        return {QStringLiteral("sum(%1) OVER (PARTITION BY %2 ORDER BY %3 ROWS UNBOUNDED PRECEDING)").arg(value, group, order),
                QStringLiteral(" ORDER BY %1, %2").arg(group, order), QString(), QStringLiteral(" LIMIT 9223372036854775807")};
    return {QStringLiteral("running_sum(0, %1, %2)").arg(group, value), QString(),
            QStringLiteral(" ORDER BY ") + (inputOrder.isEmpty() ? group + QStringLiteral(", ") + order : inputOrder),
            QStringLiteral(" ORDER BY %1, %2").arg(group, order)};
}

// Makes a tail for insertRows: key Id with columns Id and Qty gives "ON CONFLICT (Id) DO UPDATE
// SET Qty = excluded.Qty". The key columns need a unique index, or the database refuses the
// clause.
QString replacingOnKey(const QStringList &key, const QStringList &columns)
{
    QStringList names, sets;
    for (const QString &k : key)
        names << Connection::quoteName(k);
    for (const QString &c : columns)
        if (!key.contains(c, Qt::CaseInsensitive))
            sets << QStringLiteral("%1 = excluded.%1").arg(Connection::quoteName(c));
    // When every column is part of the key there is nothing to set, and an empty SET would not
    // parse.
    if (sets.isEmpty())
        return QStringLiteral(" ON CONFLICT (%1) DO NOTHING").arg(names.join(QLatin1Char(',')));
    return QStringLiteral(" ON CONFLICT (%1) DO UPDATE SET %2").arg(names.join(QLatin1Char(',')), sets.join(QLatin1Char(',')));
}

void insertRows(Connection &cn, const QString &head, QLatin1String marks, const std::vector<Params> &rows,
                const QString &tail)
{
    insertRows(
        cn, head, marks, rows.size(),
        [&](std::size_t i, Params &params) { params.insert(params.end(), rows[i].begin(), rows[i].end()); }, tail);
}

// The checks come back on along both ways out, or one failed fill would leave them off for later
// statements. They are switched on, not restored, so calls must not be nested.
Changes Connection::executeUnchecked(const QString &sql, const Params &params)
{
    d->requireOpen();
    d->engine->skipTableChecks(true);
    try {
        const Changes written = execute(sql, params);
        d->engine->skipTableChecks(false);
        return written;
    } catch (...) {
        d->engine->skipTableChecks(false);
        throw;
    }
}

Changes Connection::execute(const QString &sql, const Params &params)
{
    d->requireOpen();
    // Comes before the statement reaches the engine, so an error thrown by the hook leaves the
    // database untouched.
    detail::meetStatementFault(*this, sql);
    const detail::StatementClock clock(sql);
    const QString keyword = detail::firstKeyword(sql);
    const bool changesSchema = keyword == QLatin1String("CREATE") || keyword == QLatin1String("DROP")
                               || keyword == QLatin1String("ALTER") || keyword == QLatin1String("ATTACH")
                               || keyword == QLatin1String("DETACH");
    // An engine may take the write and answer later, through the pending Changes; null means it
    // has to run here. Statements that change the schema always run here, because schemaChanged
    // must follow their effect.
    if (!changesSchema)
        if (std::shared_ptr<detail::PendingChanges> sent = d->engine->sendWrite(sql, params))
            return Changes(std::move(sent));
    const std::unique_ptr<detail::EngineStatement> s = d->engine->prepare(sql);
    s->bind(params);
    // Steps to the end, since a statement that returns rows has finished its work only then. The
    // rows are not used.
    while (s->step()) {
    }
    const long long changed = s->changes();
    if (changesSchema)
        d->schemaChanged();
    return Changes(changed);
}

// Reads the first column of the first row and drops the rest; no row at all gives null.
rt::Variant Connection::scalar(const QString &sql, const Params &params)
{
    d->requireOpen();
    detail::meetStatementFault(*this, sql);
    const detail::StatementClock clock(sql);
    const std::unique_ptr<detail::EngineStatement> s = d->engine->prepare(sql);
    s->bind(params);
    if (!s->step() || s->columnCount() == 0)
        return rt::Variant::null();
    return s->columnValue(0, s->columnKind(0));
}

long long Connection::lastInsertRowId() const
{
    d->requireOpen();
    return d->engine->lastInsertKey();
}

long long Connection::serverRoundTrips() const { return d->engine ? d->engine->roundTrips() : 0; }

void Connection::executeScript(const QString &sql)
{
    d->requireOpen();
    // The destructor tells the connection even when the script throws, because the statements
    // before the failing one may already have changed tables.
    struct SchemaChanged {
        Impl &c;
        ~SchemaChanged() { c.schemaChanged(); }
    } changed{*d};
    d->engine->script(sql);
}

// Can be called before open: the value is kept, and a file's busy handler reads it from there.
void Connection::setBusyTimeout(int ms)
{
    d->busyTimeoutMs = ms; // read by a file's busy handler at each wait
    if (d->engine)
        d->engine->setBusyTimeout(ms);
}

void setBusyWaitHook(BusyWaitHook hook) { busyWaitHook() = std::move(hook); }

void setStatementFaultHook(StatementFaultHook hook) { statementFaultHook() = std::move(hook); }

void detail::meetStatementFault(const Connection &connection, const QString &sql)
{
    if (const StatementFaultHook &hook = statementFaultHook())
        hook(sql, connection.inTransaction());
}

void setSlowStatementHook(double thresholdMs, SlowStatementHook hook)
{
    slowStatements() = {thresholdMs, std::move(hook)};
}

namespace detail {

namespace {

// Counts only the time this thread was computing, not its waits for disk, locks or the server. 2 s
// and 500,000,000 ns give 2500.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

// Keeps the address of the text, not a copy, so the string must outlive the clock. With no hook
// set it takes no readings, and the null m_sql tells the destructor so.
StatementClock::StatementClock(const QString &sql)
{
    if (slowStatements().hook) {
        m_sql = &sql;
        m_start = std::chrono::steady_clock::now();
        m_cpuStart = threadCpuMs();
    }
}

StatementClock::~StatementClock()
{
    if (!m_sql)
        return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    const SlowStatements &slow = slowStatements();
    // Asked again because the hook may have been taken away while the statement ran.
    if (slow.hook && ms >= slow.thresholdMs) {
        try {
            slow.hook(*m_sql, ms, threadCpuMs() - m_cpuStart);
        } catch (...) {
            // a measurement must not change the statement's result
        }
    }
}

} // namespace detail

bool Connection::inTransaction() const { return d->engine && d->engine->inTransaction(); }

// Makes a text literal by doubling the quotes inside: O'Brien becomes 'O''Brien'.
QString Connection::quote(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString Connection::quoteName(const QString &identifier)
{
    // A name already in quotes or brackets is returned as it is, so quoting twice does no harm.
    // The length test keeps a lone quote mark from passing as a quoted name.
    if (identifier.size() >= 2
        && ((identifier.startsWith(QLatin1Char('"')) && identifier.endsWith(QLatin1Char('"')))
            || (identifier.startsWith(QLatin1Char('[')) && identifier.endsWith(QLatin1Char(']')))))
        return identifier;
    // Each part is quoted by itself: main.Order gives main."Order". A column whose own name holds
    // a point must therefore arrive already quoted.
    if (identifier.contains(QLatin1Char('.'))) {
        QStringList parts = identifier.split(QLatin1Char('.'));
        for (QString &p : parts)
            p = quoteName(p);
        return parts.join(QLatin1Char('.'));
    }
    // An empty name or one that starts with a digit is always quoted; so is one with any character
    // beyond ASCII letters, digits and the underscore.
    bool plain = !identifier.isEmpty() && !identifier.at(0).isDigit();
    for (QChar c : identifier)
        if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'))))
            plain = false;
    // SQLite's own keywords, and the Access ones that the tables use as column names.
    static const QStringList accessWords = {
        QStringLiteral("NAME"), QStringLiteral("PASSWORD"), QStringLiteral("DATE"), QStringLiteral("TIME"),
        QStringLiteral("TEXT"), QStringLiteral("VALUE"), QStringLiteral("LEVEL"), QStringLiteral("USER"),
        QStringLiteral("NOTE"), QStringLiteral("RANGE"), QStringLiteral("STATE"), QStringLiteral("DIVISION"),
        QStringLiteral("TYPE"), QStringLiteral("SECTION"), QStringLiteral("MONTH"), QStringLiteral("YEAR"),
        QStringLiteral("DAY")};
    const QByteArray utf8 = identifier.toUtf8();
    if (plain && !sqlite3_keyword_check(utf8.constData(), int(utf8.size()))
        && !accessWords.contains(identifier.toUpper()))
        return identifier;
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Makes a pattern for "starts with what was typed": 50%_a becomes 50\%\_a%. LIKE in SQLite has no
// escape character of its own, so the query must name the backslash with ESCAPE. Empty input gives
// "%", which matches any text.
QString Connection::likePrefix(const QString &typed)
{
    QString out;
    out.reserve(typed.size() + 2);
    for (QChar c : typed) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('%');
}

sqlite3 *Connection::handle() const { return d->require(); }

// ---- Transaction --------------------------------------------------------------------------------

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    Connection::Impl &c = *connection.d;
    c.requireOpen();
    // Inside an open transaction this one is only a savepoint: its commit makes nothing lasting,
    // and the outer one still decides. The counter gives each savepoint on the connection its own
    // name.
    if (connection.inTransaction()) {
        m_savepoint = QStringLiteral("sp%1").arg(++c.savepointSeq);
        connection.execute(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        c.engine->begin(detail::BeginFor::Save);
    }
}

Transaction::Transaction(Connection &connection, WorkTablesOnly) : m_connection(connection)
{
    connection.d->requireOpen();
    if (connection.inTransaction()) {
        m_savepoint = QStringLiteral("sp%1").arg(++connection.d->savepointSeq);
        connection.execute(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        connection.d->engine->begin(detail::BeginFor::WorkTablesOnly);
        // Set only when this object began the transaction. As a savepoint it runs under whatever
        // the outer transaction took, so commit does not test what was written.
        m_workTablesOnly = true;
    }
}

// The old value is kept and put back by the destructor, so one such lock inside another does not
// switch the outer one off.
EveryFileLock::EveryFileLock(Connection &connection)
    : m_connection(connection), m_was(detail::ImplAccess::of(connection).lockEveryFile)
{
    detail::ImplAccess::of(connection).lockEveryFile = true;
}

EveryFileLock::~EveryFileLock() { detail::ImplAccess::of(m_connection).lockEveryFile = m_was; }

WholeSchema::WholeSchema(Connection &connection) : m_connection(connection)
{
    // Counted before anything else: made ahead of a Transaction, as copyTables does, it is already
    // in place when the engine begins. A count, not a flag, lets these objects nest.
    ++detail::ImplAccess::of(connection).wholeSchema;
    if (!savesBesideOthers(connection))
        return;
    // The save is open, perhaps sharing the lock already: it holds it alone from here, the key
    // the engine's BEGIN takes.
    try {
        connection.scalar(QStringLiteral("SELECT count(*) FROM (SELECT pg_advisory_xact_lock(hashtext(?))) AS l"),
                          {detail::schemaLockKey(connection.serverSchema())});
    } catch (...) {
        // The destructor does not run when a constructor throws, so the count is taken back here.
        --detail::ImplAccess::of(connection).wholeSchema;
        throw;
    }
}

WholeSchema::~WholeSchema() { --detail::ImplAccess::of(m_connection).wholeSchema; }

// Leaving the scope without a commit, by an early return or an exception, undoes the work.
Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (...) {
        // a destructor never throws; the connection may already be closed
    }
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_workTablesOnly && m_connection.isOpen() && m_connection.d->engine->wroteBeyondTemp()) {
        // Begun without the write lock a save takes first, it wrote beside other desks' saves.
        rollback();
        throw rt::Error(kGenericFailure, QStringLiteral("A fill of the work tables wrote another table; it was undone."));
    }
    if (m_savepoint.isEmpty())
        m_connection.execute(QStringLiteral("COMMIT"));
    else
        m_connection.execute(QStringLiteral("RELEASE ") + m_savepoint);
    // Set only once the statement has succeeded. If COMMIT throws, the transaction still counts as
    // open and the destructor rolls it back.
    m_done = true;
}

void Transaction::rollback()
{
    if (m_done)
        return;
    // Set first, so that a rollback that fails is not tried again by the destructor.
    m_done = true;
    if (!m_connection.isOpen())
        return;
    if (m_savepoint.isEmpty()) {
        // SQLite ends the transaction by itself after some errors, such as a full disk, and a
        // ROLLBACK would then fail and hide the first error.
        if (m_connection.inTransaction())
            m_connection.execute(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the work but leaves the savepoint in place; the RELEASE after it
        // removes it.
        m_connection.execute(QStringLiteral("ROLLBACK TO ") + m_savepoint);
        m_connection.execute(QStringLiteral("RELEASE ") + m_savepoint);
    }
    m_connection.d->tables.clear(); // a rolled-back CREATE or ALTER leaves nothing behind
}

} // namespace data

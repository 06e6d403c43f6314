#pragma once
// ADO in SQLite's place: a connection to one database file, statements with bound parameters,
// transactions and ADO-style errors (rt::Error with the numbers of rt::err).

#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace data {

using Params = std::vector<rt::Variant>;

class Recordset;
namespace detail {
struct ImplAccess;
struct PendingChanges;
}

// The rows a statement changed. On a server a write inside a save whose count is not read goes
// out with the save's next statements in one round trip; reading the count waits for its answer
// (and raises the first failure among them), so the figure is always exact.
class Changes {
public:
    explicit Changes(long long rows = 0) : m_rows(rows) {}
    explicit Changes(std::shared_ptr<detail::PendingChanges> pending) : m_pending(std::move(pending)) {}
    operator long long() const;

private:
    long long m_rows = 0;
    std::shared_ptr<detail::PendingChanges> m_pending;
};

// A connection serves one thread at a time; a Recordset must not outlive the connection it read.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens a database file, or a connection text naming a data source ("DSN=ERP;UID=;PWD=") or a
    // file ("Data Source=/path/x.db;..."); user and password parts are accepted and ignored.
    // Rollback journal, synchronous=FULL, busy timeout, the dialect functions registered.
    // create=false refuses a file that does not exist.
    void open(const QString &connectionText, bool create = false);
    void close();
    bool isOpen() const;
    // True when open on a database server (a libpq URI "postgresql://..." or keyword text
    // "host=... dbname=..."); the password comes from libpq's password file or PGPASSWORD.
    bool onServer() const;
    QString fileName() const; // the file, or the server's connection text
    // Where the rows are kept, for a message: "this database file", "this database on the server".
    QString placeName() const;
    // On a server: the schema that names without one are read in (the first of the search path).
    QString serverSchema() const;
    // On a server: the schema a name in statements stands for ("usr" the attached user schema,
    // "main" the connection's own, "temp" its temporary one); the name itself otherwise.
    QString serverSchemaOf(const QString &name) const;

    // True when the database of that schema name ("main", or an attached one) cannot be written
    // through this connection: the file (or its folder, which takes the journal) refuses writes.
    // On a server: the session is read-only (a standby, or read-only by setting), the schema is
    // none of the database's, or this login may not write its tables.
    bool isReadOnly(const QString &schemaName = QStringLiteral("main")) const;
    // The file's own consistency check over the main database; false when it finds damage. A file
    // that is no database at all raises Damaged (rt::err::Damaged). On a server, which keeps its
    // own data sound: true once the server answers and the schema exists ("Could not find file" if not).
    bool checkIntegrity();

    // Attaches another database file under a schema name (the company connection attaches the
    // user database as "usr", so one transaction writes both).
    void attach(const QString &file, const QString &schemaName);

    // Runs exactly one statement; a text with a further statement after the first is refused
    // and nothing of it runs. Returns rows changed.
    Changes execute(const QString &sql, const Params &params = {});
    // The same for a statement each of whose values comes from a column of the same type and size
    // of a checked table, or is cast by the statement: the table's checks, which could refuse none
    // of them, are left out where the engine allows (a file; the server keeps them).
    Changes executeUnchecked(const QString &sql, const Params &params = {});
    // First column of the first row; Null when there is no row.
    rt::Variant scalar(const QString &sql, const Params &params = {});
    long long lastInsertRowId() const;
    // The times this connection has waited for a server's answer (0 on a file): for measuring.
    long long serverRoundTrips() const;
    // Every row of a table goes, its storage given back at once: a file drops the table's pages,
    // a server truncates it (a DELETE there leaves each old row to the next vacuum and its key in
    // the key's index, where each new row is checked against it). The name is a plain identifier.
    void emptyTable(const QString &table);
    // One INSERT ... SELECT into a table emptied in the open transaction (emptyTable), its values
    // as executeUnchecked asks and unchecked on both engines (a server sets the table's checks
    // aside for it; every write after it is checked). A server builds the table's indexes once
    // after the rows are in, not a row at a time, and keeps no list of the rows for
    // last_insert_rowid, which stays as it was: for a report's rows, which nothing reads by that.
    // Returns rows written.
    // JoinOrder::AsWritten plans the statement's joins in the order its FROM list writes them
    // (`CROSS JOIN`'s order, which a file keeps anyway; a server otherwise reorders them from its
    // guesses), for this statement only: the transaction's later statements plan as before.
    enum class JoinOrder { Planned, AsWritten };
    long long fillEmptied(const QString &table, const QString &sql, const Params &params = {},
                          JoinOrder joins = JoinOrder::Planned);

    // Runs a script of many statements separated by ';' (schema files); no parameters.
    void executeScript(const QString &sql);

    // Busy timeout in milliseconds (default 10 s): how long a desk waits for another's write.
    // Past it the statement raises 3218 (rt::err::Busy).
    void setBusyTimeout(int ms);
    // Run on a server once the connection has been made again (the server restarted, or the
    // network dropped it), before the statement that found it gone runs again: the new session
    // holds none of the old one's TEMP tables, views and triggers, which `setUp` makes again.
    // Never on a file. Set empty by close.
    void setNewSessionSetUp(std::function<void(Connection &)> setUp);

    bool inTransaction() const;

    // A running total of `value` over the rows of `group` in `order`, in a SELECT of the rows of
    // a subquery or list that ends with `input` or `source`: `sum` for the select list, `tail` for
    // the end of the SELECT. A file takes each row's total as the rows are written
    // (`running_sum`, which keeps one total for each place a statement names it), without the
    // window's buffer of every row, and needs no sort after it; a server sums over a window,
    // which sorts the rows itself, and sorts its output.
    // `input` ends the rows' own SELECT (after a union's last arm): on a file it sorts them by
    // `inputOrder`, the same order written as that SELECT names it (its columns' places in a
    // union; `group, order` when empty); on a server it is empty.
    // `source` ends instead a subquery of computed rows: on a file their sort by `group, order`,
    // on a server a LIMIT that keeps them a query of its own (merged into the window's query,
    // each computed column was worked again for each of its uses there, and sorted inside it, the
    // rows went into the sort with every column they were computed from).
    struct RunningTotal {
        QString sum;
        QString tail;
        QString input;
        QString source;
    };
    RunningTotal runningTotal(const QString &value, const QString &group, const QString &order,
                              const QString &inputOrder = {}) const;

    // The quoting helper for the rare literal: 'O''Neil'.
    static QString quote(const QString &text);
    // Quotes an identifier that is an SQL keyword ("Add", "Delete", "Name") or not a plain name.
    static QString quoteName(const QString &identifier);
    // Escapes %, _ and \ for a prefix search written `col LIKE ? ESCAPE '\'`; appends '%'.
    static QString likePrefix(const QString &typed);

    sqlite3 *handle() const; // raises ObjectClosed when closed (and on a server connection)

    struct Impl; // the data layer's own state (platform/data/internal.h)

private:
    friend class Transaction;
    friend class Recordset;
    friend struct detail::ImplAccess;
    std::unique_ptr<Impl> d;
};

// Writes `count` rows with an INSERT of up to a hundred rows each: `head` is the statement up to
// and including VALUES, `marks` one row's bracket of placeholders, and `values(i, params)` appends
// row i's values. A server answers each statement in a round trip of its own.
// `tail` follows the rows (replacingOnKey's clause).
void insertRows(Connection &cn, const QString &head, QLatin1String marks, std::size_t count,
                const std::function<void(std::size_t, Params &)> &values, const QString &tail = {});
// The same for rows whose values are already made, each one row's values in order.
void insertRows(Connection &cn, const QString &head, QLatin1String marks, const std::vector<Params> &rows,
                const QString &tail = {});

// The clause after an INSERT's rows by which a row whose unique `key` is already there is
// written over, each of `columns` (those the INSERT names) taking the new row's value: the same
// words on both engines. One statement may not write the same row twice.
QString replacingOnKey(const QStringList &key, const QStringList &columns);

// A database file's place on a database server: the server's connection text with the search
// path set to the file's schema, named as the file is without its folder and extension, in lower
// case ("/base/ERPdata2008.mdb" on "host=db dbname=tavrin" is the schema erpdata2008 there).
QString serverLocation(const QString &serverText, const QString &file);
QString serverSchemaName(const QString &file);
// True for a libpq URI or keyword text.
bool isServerLocation(const QString &text);
// What is wrong with a server's connection text before anything connects with it: a text libpq
// cannot read, or one that carries a password (which belongs in libpq's password file or
// PGPASSWORD). Empty when it may be used.
QString serverTextProblem(const QString &serverText);

// Told with true when a statement of any connection begins to wait for a lock another desk holds,
// and with false when that wait ends (the lock taken or the timeout passed). The program installs
// one at start to show its busy cursor meanwhile; empty for none. The data layer's one thread.
using BusyWaitHook = std::function<void(bool waiting)>;
void setBusyWaitHook(BusyWaitHook hook);

// Told of every statement of any connection that took at least `thresholdMs` from its start to
// its last row read, with its text, that time and this thread's processor time in it (on a file
// the statement's own work: other work on the machine stretches `ms`, not `cpuMs`): for measuring
// the program's statements (the benchmarks set one on request); none by default. The data
// layer's one thread.
using SlowStatementHook = std::function<void(const QString &sql, double ms, double cpuMs)>;
void setSlowStatementHook(double thresholdMs, SlowStatementHook hook);

// Called once at the start of the program: a write past the process's file size limit then fails
// as a full disk does (rt::err::DiskFull) instead of the signal ending the program mid-save.
void keepRunningPastFileSizeLimit();

// A write transaction: BEGIN IMMEDIATE, or a SAVEPOINT when one is already open. Rolled back by
// the destructor unless committed.
class Transaction {
public:
    explicit Transaction(Connection &connection);
    // One that writes the connection's TEMP work tables alone: it takes no file's write lock, so a
    // report's fill never waits for, nor holds up, another desk's save. Its commit refuses, and
    // undoes, a transaction that wrote any other table.
    struct WorkTablesOnly {};
    Transaction(Connection &connection, WorkTablesOnly);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    Connection &m_connection;
    QString m_savepoint; // empty for the outermost transaction
    bool m_workTablesOnly = false;
    bool m_done = false;
};

} // namespace data

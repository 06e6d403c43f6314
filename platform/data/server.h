#pragma once
// The server engine behind a Connection: a PostgreSQL connection through libpq. The data layer's
// sources only; callers see the same Connection, Recordset and errors as on a database file.

#include "platform/data/internal.h"

#include <libpq-fe.h>

#include <QSet>
#include <functional>
#include <optional>
#include <unordered_map>

namespace data::detail {

struct ResultDeleter {
    void operator()(PGresult *r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// A libpq URI ("postgresql://...", "postgres://...") or keyword text ("host=... dbname=...").
bool isServerText(const QString &text);

// Run by each session as it starts: the memory a year's registers need for their sorts and work
// tables, where the server gives less.
extern const char *const SessionMemoryStatement;

// What libpq makes of a connection text: whether it reads (why not, when not) and whether it
// holds a password, which belongs in the password file or PGPASSWORD instead.
struct ConnectionTextCheck {
    bool readable = false;
    QString reason;
    bool password = false;
};
ConnectionTextCheck checkConnectionText(const QByteArray &text);

// The statement with each '?' outside strings, quoted names and comments numbered $1..$n, and
// [name] or `name` quoting written "name". `params` gets the count.
// `aliases` (lower case) stand for schemas: "usr." becomes the user schema's name.
QString serverStatementText(const QString &sql, int *params, const QHash<QString, QString> *aliases = nullptr);
// The first schema of the search path a connection text sets; empty when it sets none.
QString searchPathOf(const QString &connectionText);

// A table's columns as the schema declared them (the loader keeps the declared type of each
// column in its comment), by attribute number.
struct ServerRelation {
    QString schema;
    QString name;
    QString spelled; // the name as the schema declared it (the loader's comment); else name
    bool temporary = false;
    std::vector<ColumnInfo> columns; // in attribute order, dropped ones with empty names
    std::vector<int> attnum;         // attribute number of each entry of columns
    bool hasRowid = false;
    const ColumnInfo *column(int attributeNumber) const;
};

// How the cells of a result column read: worked out once per column from its type and declared
// kind, so reading a large result looks at neither again for each cell.
enum class CellForm : std::uint8_t { Whole, WholeYesNo, Real, Numeric, Bool, BoolYesNo, Date, Text };
CellForm cellFormOf(Oid type, Kind kind);
// A server's text of a whole number or of a fraction (as it writes them: no blanks, "NaN",
// "Infinity"); without the C library's locale-aware conversions, which cost more than the rest of
// a cell.
std::int64_t wholeOf(const char *text, int bytes);
double realOf(const char *text, int bytes);
// A numeric's text: a whole number as one (a sum of whole numbers stays whole, as on a file).
bool numericIsWhole(const char *text, int bytes);

class Server {
public:
    Server(Connection::Impl &owner, const QString &connectionText);
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    // For the layer's own work on the connection (a bulk copy): the writes sent ahead answered first.
    PGconn *handle()
    {
        flushWrites();
        return m_conn;
    }

    // Runs one statement (transaction words included) with its parameters; the result of a
    // statement that returns rows, else of its command. Null for a text of blanks or comments.
    ResultPtr run(const QString &sql, const Params &params);
    // Prepares a statement that returns rows or writes them as run() would, without running it;
    // raises its error. Other statements are left alone.
    void prepareOnly(const QString &sql);
    long long changes(const PGresult *r) const; // rows a command changed
    // A write of the open save sent without waiting for its answer (pipeline mode): it goes to the
    // server with the save's next statements, and its answer is read with theirs, at the next
    // statement whose result is wanted, at a savepoint or at the commit. Only inside a save that
    // holds its write lock, for a statement already prepared for values of these kinds; null
    // otherwise (the caller runs it then).
    std::shared_ptr<PendingChanges> sendWrite(const QString &sql, const Params &params);
    // Reads the answers of the writes sent ahead. The first of them that failed is raised as it
    // would have been alone. When it was the last sent and its count is the one `reading`, it is
    // undone alone and the save goes on, as a failed statement does; otherwise what followed it
    // did not run, and the save is undone whole: nothing more of it runs, and its commit rolls it
    // back and raises the same error.
    void flushWrites(const PendingChanges *reading = nullptr);
    long long roundTrips() const { return m_roundTrips; } // the answers waited for
    void script(const QString &sql);
    bool inTransaction() const;
    bool writeLocked() const { return m_writeLocked; } // the open transaction holds the write lock
    void setBusyTimeout(int ms);
    long long lastInsertRowId();
    // Another schema whose writes this connection's transactions lock too (the user tables).
    void attach(const QString &schema, const QString &alias);
    QString targetSchema() const { return m_lockSchemas.value(0); }
    QString schemaOf(const QString &name) const { return m_aliases.value(name.toLower(), name); }
    // Whether the schema of that name ("main", an attached alias) cannot be written here.
    bool isReadOnly(const QString &schemaName);
    // True once the server answers and the connection's schema exists.
    bool checkIntegrity();
    // Statistics for the schema's tables of some size that have never had them (a database just
    // made or filled), as a file gets them from its upkeep at close; what cannot be had is left.
    void analyzeWhereNeverAnalysed();

    const ServerRelation *relation(Oid table);
    // Counts the times what relation() knows was dropped: a shape of a result worked out from it
    // holds while this stays.
    std::uint64_t relationsGeneration() const { return m_relationsGeneration; }
    std::shared_ptr<TableInfo> table(const QString &schema, const QString &name);
    // `insert` filling a table emptied in the open transaction, with the table's indexes and its
    // trigger keeping last_insert_rowid set aside and made again after (Connection::fillEmptied),
    // its checks too (made again NOT VALID: the fill's rows go unchecked, every later write checked);
    // its row numbering trigger too when the INSERT's columns (`named`) leave the rowid and key
    // to their defaults; with `joinsAsWritten` the statement's joins planned in the order
    // written, the setting put back after it.
    long long fillEmptied(const QString &quotedName, const QStringList &named, const std::function<long long()> &insert,
                          bool joinsAsWritten);
    Kind kindOf(const PGresult *r, int column);
    rt::Variant value(const PGresult *r, int row, int column, Kind kind) const;
    // The first column of the first row; Null for none.
    rt::Variant scalar(const PGresult *r);
    // The schema a name without one resolves to: the first of the search path.
    QString currentSchema();


private:
    struct Prepared {
        QByteArray name;
        int params = 0;
        std::vector<Oid> types; // the server's type of each parameter, as it took them from the text
        // The same text prepared again for values that the types above cannot take (a word where
        // a number was bound first, a fraction in a whole number's place): by the types given.
        std::vector<std::pair<QByteArray, QByteArray>> variants; // types' signature, statement name
        // A statement that once ran long is planned for each run's own values: a plan the server
        // keeps for any values guesses a period's rows from no values at all, and a register's
        // statement over a year then ran a hundred times longer than its first five runs.
        QByteArray text;
        bool planEachRun = false;
    };
    // The name of the statement to run `entry` with these values: its own, or a variant typed
    // from the values that do not fit its types.
    const QByteArray &statementFor(Prepared &entry, const QString &sql, const Params &params,
                                   const std::vector<const char *> &texts);
    Oid citextType();
    // The statement prepared for its first run with these values, and kept.
    Prepared &prepare(const QString &sql, const Params &params);
    ResultPtr runStatement(const QString &sql, const Params &params);
    // A connection the server dropped: once outside a transaction it connects again (raising when
    // the server is still away); inside one, the transaction went with it and says so.
    void reconnect();
    void setUpSession();
    [[noreturn]] void raiseLost();
    // A look-up of the catalog (a table's columns, a relation's name): a connection lost since the
    // last statement is taken up again as a statement's would be outside a save, and fails the
    // save that was open, instead of reading as a table that is not there.
    ResultPtr catalog(const char *sql, int count, const char *const *values);
    ResultPtr runOne(const QString &sql, const Params &params, bool lockFirst);
    void undoFailedStatement();
    ResultPtr transactionWord(const QString &sql, const QString &keyword);
    void begin();
    ResultPtr exec(const char *sql); // a simple command; raises on failure
    ResultPtr waitResult(bool mayWait);
    [[noreturn]] void raise(const PGresult *r, const QString &sql);
    void requireSchema(const QString &schema);
    void lockForWrite(); // the write locks of a transaction, raising Busy on the timeout
    bool writesTempOnly(const QString &sql);
    // DELETE FROM a TEMP work table of this connection, without a condition, as TRUNCATE: a
    // session's temporary tables are never vacuumed, so rows deleted and written again would
    // leave the table growing with every build. Null when the statement is not of that form or
    // the table is not a plain TEMP table here (the DELETE then runs as written).
    ResultPtr emptyTempTable(const QString &sql, bool open);
    // A file's CREATE TRIGGER ... BEGIN ... END or DROP TRIGGER as the server's statements; empty
    // when `sql` is neither.
    QStringList triggerStatements(const QString &sql);

    Connection::Impl &m_owner;
    PGconn *m_conn = nullptr;
    std::unordered_map<QString, Prepared> m_prepared;
    int m_preparedSeq = 0;
    Oid m_citext = 0;
    std::unordered_map<Oid, std::unique_ptr<ServerRelation>> m_relations;
    std::uint64_t m_relationsGeneration = 0;
    void forgetRelations()
    {
        m_relations.clear();
        ++m_relationsGeneration;
    }
    QStringList m_lockSchemas; // the connection's own schema first
    bool m_writeLocked = false;  // the open transaction holds the write lock
    bool m_doomed = false;       // a statement of the open transaction lost a lock: it can only be undone
    QString m_outerSavepoint;    // a savepoint that opened the transaction, as on a file: its release commits
    QHash<QString, QString> m_aliases; // lower-case alias to schema: "usr", "temp", "main"
    QSet<QString> m_tempTables; // lower-case names of the TEMP tables this connection made
    QSet<QString> m_triggered;  // lower-case names of tables this connection gave a trigger
    QSet<QString> m_kept;       // TEMP tables TRUNCATE refused: emptied by DELETE
    // The rows the last emptied TEMP table held, for changes() of its result.
    const PGresult *m_emptied = nullptr;
    long long m_emptiedRows = 0;
    int m_busyTimeoutMs = 10000;
    bool m_open = false;  // a transaction opened by BEGIN (or a savepoint) and not yet ended
    bool m_lost = false;  // the server dropped the connection; not yet connected again
    // The last statement of the open transaction succeeded under its savepoint, not yet
    // released: the next statement's savepoint releases it in the same round trip.
    bool m_heldStatementSavepoint = false;
    // The statement about to run in the open transaction has yet to take its savepoint; taken
    // (the statement's own may fail alone from here).
    bool m_savepointPending = false;
    bool m_statementSavepointTaken = false;
    void takeStatementSavepoint(); // now, in a round trip of its own
    // The savepoint sent ahead of the statement in a pipeline, and the statement's result read
    // after it (raising when the savepoint was refused).
    bool sendStatementSavepoint();
    ResultPtr pipelinedResult(bool mayWait, bool withSavepoint);

    // The writes sent ahead whose answers are still to be read, in the order sent.
    struct SentWrite {
        QString sql;
        std::shared_ptr<PendingChanges> changes;
        int savepointSteps = 1; // its savepoint sent before it: SAVEPOINT, or RELEASE and SAVEPOINT
    };
    std::vector<SentWrite> m_sent;
    long long m_roundTrips = 0;
    // What undid the open save (a write sent ahead that failed); 3218 when unset.
    std::optional<rt::Error> m_doomedBy;
    [[noreturn]] void raiseDoomed();
    void undoom()
    {
        m_doomed = false;
        m_doomedBy.reset();
    }
    // The answers of the writes sent ahead, read from a pipeline they lead: the first failure.
    struct SentFailure {
        bool failed = false;
        ResultPtr result;
        QString sql;
        const PendingChanges *changes = nullptr; // the failed write's
        bool last = false; // the last write sent, under its own savepoint
    };
    SentFailure takeSentAnswers(bool mayWait);
    [[noreturn]] void failSave(const SentFailure &f, const PendingChanges *reading = nullptr);
    // Whether the statement can follow the writes sent ahead in their pipeline: prepared, for values
    // of its kinds, run as it is written.
    bool joinsPipeline(const QString &sql, const QString &keyword, const Params &params);
    ResultPtr commitSent();  // the commit of a save with writes sent ahead, in their round trip
    void discardSent();      // their answers read and dropped: the save is rolled back
};

} // namespace data::detail

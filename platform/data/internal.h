#pragma once
// Shared by the data layer's sources (and its own tests) only: the connection's state, the
// statement cache, the declared column kinds and the one place where SQLite failures become
// numbered errors.

#include "platform/data/connection.h"
#include "platform/runtime/error.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <sqlite3.h>
#include <vector>

namespace data::detail {

// The statement fault hook told of a statement about to run (it may raise).
void meetStatementFault(const Connection &connection, const QString &sql);

// Times one statement, its rows read included, for the slow-statement hook; idle when none is set.
class StatementClock {
public:
    explicit StatementClock(const QString &sql);
    ~StatementClock();
    StatementClock(const StatementClock &) = delete;
    StatementClock &operator=(const StatementClock &) = delete;

private:
    const QString *m_sql = nullptr; // null: no hook
    std::chrono::steady_clock::time_point m_start;
    double m_cpuStart = 0;
};

// The Access-like declared types, as the layer converts values for them.
enum class Kind { Other, Integer, Double, YesNo, Date, Text };

Kind kindOfDeclaredType(const char *declType); // nullptr gives Other

struct ColumnInfo {
    QString name;
    Kind kind = Kind::Other;
    int size = 0;            // TEXT(n): n; 0 for no limit
    bool rowidAlias = false; // INTEGER PRIMARY KEY
    bool hasDefault = false;
    bool defaultIsExpression = false;
    rt::Variant defaultValue; // a literal default in read-back form
};

struct TableInfo {
    QString schema; // "main", "temp", "usr"
    QString name;
    QString qualifiedName; // quoted "schema"."name" for statements
    std::vector<ColumnInfo> columns;
    int columnIndex(const QString &name) const; // without case; -1

private:
    // The first column of each case-folded name, built at the first lookup: a recordset of a
    // wide table looks every column up.
    mutable QHash<QString, int> m_byName;
    mutable size_t m_indexed = 0;
};

struct StatementDeleter {
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// A prepared statement shared by the cache and its borrower: the cache may drop it while it is
// borrowed, and it is finalized only when neither holds it.
struct ReadShape; // the columns a recordset read of a statement (engine.h)
struct ServerRecordShape; // the same of a server's result, with what it held for (serverengine.cpp)
struct SharedStatement {
    StatementPtr stmt;
    bool inUse = false;
    // Kept for the next recordset of this statement, while neither it nor the schema changed:
    // a wide head's hundred names and kinds are not worked out again on each read.
    std::shared_ptr<const ReadShape> shape;
    int shapeReprepares = 0;
    std::uint64_t shapeGeneration = 0;
};
using SharedStatementPtr = std::shared_ptr<SharedStatement>;

class Statement; // a borrowed prepared statement, reset when it goes

class Server;    // the server's connection (server.h)
class Engine;    // the engine behind a connection (engine.h)

// The count of a write sent ahead on a server, filled in when its answer is read. `server` is
// cleared once it is (or the connection goes).
struct PendingChanges {
    Server *server = nullptr;
    long long rows = 0;
};

} // namespace data::detail

namespace data {

struct Connection::Impl {
    Impl();
    ~Impl();
    std::unique_ptr<detail::Engine> engine; // the file's or the server's; null while closed
    // The open engine's own handle, for the layer's readers that take its results as they come:
    // a file's, or a server's connection (the other null).
    sqlite3 *db = nullptr;
    detail::Server *server = nullptr;
    QString file;
    int busyTimeoutMs = 10000;
    int savepointSeq = 0;
    std::unordered_map<QString, detail::SharedStatementPtr> statements;
    // The text last found in `statements` (held, so that the same data means the same text) and
    // its entry: a loop running one text (a recordset's inserts) finds it without hashing the text.
    QString lastText;
    detail::SharedStatementPtr lastEntry;
    QHash<QString, std::shared_ptr<detail::TableInfo>> tables; // key: lower "schema.table"
    std::uint64_t schemaGeneration = 0; // counts the schema changes this connection made
    QHash<QString, QString> keyedTexts; // a recordset's text: its form with rowids, or empty
    QHash<QString, QHash<QString, QString>> spellings; // on a server: a text's words as it spells them
    // On a server: the columns a recordset last read of each text, kept while its result has the
    // same columns, as a file's statement keeps its shape.
    std::unordered_map<QString, std::shared_ptr<const detail::ServerRecordShape>> serverShapes;
    QSet<QString> unkeyed; // plain reads whose table has no rowid to read with them (a view)
    // A dialect function that failed leaves its run-time error here for the mapping.
    long functionErrorNumber = 0;
    QString functionErrorText;
    // Set while a statement waits for another connection's lock (the busy-wait hook was told).
    bool waiting = false;
    bool recordingPaused = false; // a statement of the layer's own, not the program's (statementcheck.h)
    bool completingScript = false; // the loader's own statements run on a server as written
    bool lockEveryFile = false; // while an EveryFileLock lives: BEGIN IMMEDIATE on every file
    int wholeSchema = 0;        // data::WholeSchema guards alive: saves hold the schema alone on a server
    Connection *self = nullptr; // the connection this is the state of
    std::function<void(Connection &)> newSession; // after a server's session was made again
    bool settingUpSession = false;                // while newSession runs
    std::chrono::steady_clock::time_point waitStarted;

    sqlite3 *require() const; // raises ObjectClosed when closed
    void requireOpen() const; // either engine; raises ObjectClosed when closed
    // The cached statement of this text, marked in use; a fresh one when the cached one is
    // already borrowed. Null statement inside for a text of blanks or comments only. Refuses a
    // text of more than one statement.
    detail::SharedStatementPtr prepare(const QString &sql);
    void release(detail::SharedStatement &entry);
    void clearStatements(); // and forgets the last text
    void schemaChanged()
    {
        tables.clear();
        unkeyed.clear();
        ++schemaGeneration;
    }
    std::shared_ptr<detail::TableInfo> table(const QString &schema, const QString &name);
    // Maps the failure of the last call; `stmt` (when given) names the statement that failed.
    [[noreturn]] void raise(int rc, sqlite3_stmt *stmt = nullptr);
    void beginWait() noexcept; // tells the hook that a wait has begun
    void endWait() noexcept; // tells the hook that a wait has ended, when one began
    static int busyWait(void *self, int count); // the connection's busy handler

private:
    [[noreturn]] void raiseCheck(const QString &text, sqlite3_stmt *stmt);
};

namespace detail {

// The key of the advisory lock that stands on a server for a database file's write lock: every
// save shares it, data::WholeSchema holds it alone.
inline QString schemaLockKey(const QString &schema) { return QStringLiteral("tavrin:") + schema; }

// The state behind a connection, for the layer's sources and its tests.
struct ImplAccess {
    static Connection::Impl &of(Connection &c) { return *c.d; }
};

// Holds its statement for as long as it lives: neither the cache filling up nor another
// borrower of the same text can reset or free it meanwhile.
class Statement {
public:
    Statement(Connection::Impl &c, const QString &sql) : m_c(c), m_entry(c.prepare(sql)) {}
    ~Statement() { m_c.release(*m_entry); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return m_entry->stmt.get(); }
    SharedStatement &entry() const { return *m_entry; }
    const SharedStatementPtr &shared() const { return m_entry; }
    void bind(const Params &params);
    bool step(); // true for a row; raises on failure

private:
    Connection::Impl &m_c;
    SharedStatementPtr m_entry;
};

// Ends a busy wait begun inside the call it spans.
class WaitScope {
public:
    explicit WaitScope(Connection::Impl &c) : m_c(c) {}
    ~WaitScope() { m_c.endWait(); }
    WaitScope(const WaitScope &) = delete;
    WaitScope &operator=(const WaitScope &) = delete;

private:
    Connection::Impl &m_c;
};

void bindValue(Connection::Impl &c, sqlite3_stmt *stmt, int index, const rt::Variant &v);
// The value as a column of the given kind stores it; raises DataTypeMismatch or FieldTooSmall,
// naming the column (as "table.column" when the table is given).
rt::Variant convertForColumn(const rt::Variant &v, const ColumnInfo &column, const QString &table = {});
// The field-size or type error naming the field; the standard text when the field is unknown.
[[noreturn]] void raiseFieldError(long number, const QString &field);
bool parseIsoDate(const char *text, int length, rt::Date *out);
// A column of the current row, as its kind reads it: the path of every value a file gives.
[[gnu::always_inline]] inline rt::Variant columnValue(sqlite3_stmt *stmt, int i, Kind kind)
{
    // The value API on the column's value: one call into SQLite a value (a forward-only read's
    // every field comes this way), not one for its type and one for its value.
    sqlite3_value *v = sqlite3_column_value(stmt, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return rt::Variant::null();
    case SQLITE_INTEGER: {
        const sqlite3_int64 n = sqlite3_value_int64(v);
        if (kind == Kind::YesNo)
            return rt::Variant(n != 0);
        if (n >= INT32_MIN && n <= INT32_MAX)
            return rt::Variant(int(n)); // the Long the run time makes of it, without the call
        return rt::Variant(std::int64_t(n));
    }
    case SQLITE_FLOAT:
        return rt::Variant(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const char *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        if (kind == Kind::Date) {
            rt::Date d;
            if (parseIsoDate(text, n, &d))
                return rt::Variant(d);
        }
        return rt::Variant(QString::fromUtf8(text, n));
    }
    default: { // a blob: read as text
        const char *text = reinterpret_cast<const char *>(sqlite3_value_blob(v));
        return rt::Variant(QString::fromUtf8(text, sqlite3_value_bytes(v)));
    }
    }
}

void registerDialect(Connection::Impl &c);
// A plain CREATE TABLE run on a server: typed as the loader types columns, without its named checks.
void createPlainServerTable(Connection &connection, const QString &sql);

// Statement text helpers (outside quotes, comments and brackets).
inline bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }
// The end of a dollar-quoted text ($$...$$, $tag$...$tag$) beginning at i; -1 when none does.
qsizetype dollarQuoteEnd(const QString &sql, qsizetype i);
// One token of a statement's text, [begin, end); blanks and comments lie between tokens.
struct SqlToken {
    enum Kind : unsigned char {
        End,       // the text's end
        Word,      // a bare word: name, keyword or function
        Number,    // 12, 1.5, .5, 1e-3
        Parameter, // ? or ?N
        Quoted,    // 'text', "name", `name`, [name] (to the text's end when never closed)
        Body,      // a dollar-quoted body, as a server takes it
        Symbol     // one character, or one of || << >> <= >= <> != ==
    };
    Kind kind;
    qsizetype begin;
    qsizetype end;
};
// The token at or after `from`.
SqlToken sqlToken(const QString &sql, qsizetype from);
QString firstKeyword(const QString &sql);
// "SELECT <columns>, rowid AS ... FROM <rest>" when the statement reads one table plainly;
// empty otherwise.
QString withRowid(const QString &sql);
// The text with the dialect's function names that SQLite reads as keywords made callable.
QString dialectText(const QString &sql);
// A text a database file prepared, written to the folder TAVRIN_SQL_RECORD names (statementcheck.h).
void recordStatement(const QString &sql);
// The statements a connection prepares meanwhile are the data layer's own, not recorded.
class RecordingPaused {
public:
    explicit RecordingPaused(Connection::Impl &c);
    ~RecordingPaused();
    RecordingPaused(const RecordingPaused &) = delete;
    RecordingPaused &operator=(const RecordingPaused &) = delete;

private:
    Connection::Impl &m_c;
    const bool m_was;
};
// CREATE [TEMP] TABLE name (columns ...), not AS SELECT.
bool isPlainCreateTable(const QString &sql);
// Each bare word of the statement by its lower-case form, spelled as it first appears.
QHash<QString, QString> wordSpellings(const QString &sql);
// Splits a script at the ';' ending each statement (CREATE TRIGGER bodies kept whole).
QStringList splitStatements(const QString &script);
// The table an INSERT, REPLACE or UPDATE writes, without quotes: false for other statements.
bool writtenTable(const QString &sql, QString *schema, QString *table);

} // namespace detail
} // namespace data

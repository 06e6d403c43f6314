#pragma once
// Shared by the data layer's sources only: the connection's state, the statement cache, the
// declared column kinds and the one place where SQLite failures become numbered errors.

#include "platform/data/connection.h"
#include "platform/runtime/error.h"

#include <QHash>
#include <QString>
#include <memory>
#include <unordered_map>
#include <sqlite3.h>
#include <vector>

namespace data::detail {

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
};

struct StatementDeleter {
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

class Statement; // a borrowed prepared statement, reset when it goes

} // namespace data::detail

namespace data {

struct Connection::Impl {
    sqlite3 *db = nullptr;
    QString file;
    int busyTimeoutMs = 10000;
    int savepointSeq = 0;
    std::unordered_map<QString, detail::StatementPtr> statements;
    QHash<QString, std::shared_ptr<detail::TableInfo>> tables; // key: lower "schema.table"
    // A dialect function that failed leaves its run-time error here for the mapping.
    long functionErrorNumber = 0;
    QString functionErrorText;

    sqlite3 *require() const; // raises ObjectClosed when closed
    // A prepared statement from the cache (kept) or a fresh one when the cache is full.
    sqlite3_stmt *prepare(const QString &sql, bool *cached, const char **tail = nullptr);
    void release(sqlite3_stmt *stmt, bool cached);
    void clearStatements();
    void schemaChanged() { tables.clear(); }
    std::shared_ptr<detail::TableInfo> table(const QString &schema, const QString &name);
    [[noreturn]] void raise(int rc);
};

namespace detail {

class Statement {
public:
    Statement(Connection::Impl &c, const QString &sql) : m_c(c), m_stmt(c.prepare(sql, &m_cached)) {}
    ~Statement() { m_c.release(m_stmt, m_cached); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return m_stmt; }
    void bind(const Params &params);
    bool step(); // true for a row; raises on failure

private:
    Connection::Impl &m_c;
    bool m_cached = false;
    sqlite3_stmt *m_stmt;
};

void bindValue(Connection::Impl &c, sqlite3_stmt *stmt, int index, const rt::Variant &v);
rt::Variant columnValue(sqlite3_stmt *stmt, int index, Kind kind);
// The value as a column of the given kind stores it; raises DataTypeMismatch or FieldTooSmall.
rt::Variant convertForColumn(const rt::Variant &v, const ColumnInfo &column);
bool parseIsoDate(const char *text, int length, rt::Date *out);

void registerDialect(Connection::Impl &c);

// Statement text helpers (outside quotes, comments and brackets).
QString firstKeyword(const QString &sql);
// "SELECT <columns>, rowid AS ... FROM <rest>" when the statement reads one table plainly;
// empty otherwise.
QString withRowid(const QString &sql);
// The text with the dialect's function names that SQLite reads as keywords made callable.
QString dialectText(const QString &sql);
// Splits a script at the ';' ending each statement (CREATE TRIGGER bodies kept whole).
QStringList splitStatements(const QString &script);

} // namespace detail
} // namespace data

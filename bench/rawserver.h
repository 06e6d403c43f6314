#pragma once
// The benchmarks on the server engine: a company file filled as on files is copied into a fresh
// database of a PostgreSQL server (TAVRIN_BENCH_ENGINE=server, the server named by the state file
// TAVRIN_BENCH_SERVER_STATE that tests/server/pgserver writes), and the raw twins run on libpq.
// `Query` is one statement on either raw engine, so a twin is written once.

#include <QString>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace benchraw {

// True when this run's benchmarks are to run on the server.
bool onServer();

// The libpq connection a raw twin on `file` runs on instead: the server copy of that file; null
// when the file has none.
PGconn *serverTwinOf(sqlite3 *file);
// A statement without rows on `file`, or on its server copy (a TEMP table's columns as the
// loader makes them there, BEGIN IMMEDIATE as a plain BEGIN); the engine's result code.
int exec(sqlite3 *file, const char *sql);
// Empties a TEMP work table of the handle as the program empties its own: DELETE on a file; on
// the server DELETE while the table is of a few pages, else TRUNCATE (a server never vacuums a
// session's tables, so rows deleted there stay in its pages and every fill and read walks them).
int emptyWorkTable(sqlite3 *file, const char *table);
void setServerTwin(sqlite3 *file, PGconn *server);

// A company file (and its user file) copied into a new database of the bench server: the schema
// made by the program's loader, every row copied with its rowid, statistics as the run asks.
struct ServerCompany {
    QString company; // the connection texts of the company and user schemas
    QString user;
    PGconn *raw = nullptr; // a libpq connection whose search path starts at the company schema
    std::string database;
    ServerCompany(const QString &companyFile, const QString &userFile);
    ~ServerCompany();
    ServerCompany(const ServerCompany &) = delete;
    ServerCompany &operator=(const ServerCompany &) = delete;
};

// One prepared statement with ?-numbered parameters on raw SQLite or raw libpq; on libpq the
// text is put in the server's form once, before it is prepared.
class Query {
public:
    Query(sqlite3 *db, PGconn *pg, const char *sql);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;
    Query &integer(int i, long long v);
    Query &text(int i, const std::string &v);
    Query &real(int i, double v);
    Query &null(int i);
    // The next row; false after the last (the statement then starts over at the next call).
    bool next();
    // Back to the start, the rest of the rows left unread.
    void done();
    sqlite3_stmt *handle() const { return m_s; }
    // Prepared (a statement the server refuses raises at once).
    bool ok() const { return m_s || m_pg; }
    const char *text(int column);
    double number(int column);
    int columns() const;
    // The rows the statement's last run wrote.
    long long changes() const;
    // Every row with each column read as text; the rows counted.
    int texts();
    // The same, the stored dates of `dayColumns` (yyyy-mm-dd) written dd/mm/yyyy as a list shows them.
    int texts(std::initializer_list<int> dayColumns);

private:
    friend class Pipeline;
    // On a file, a statement a pipeline ran: standing on its first row, or run out.
    enum class Primed { No, Row, Done };
    Primed m_primed = Primed::No;
    sqlite3_stmt *m_s = nullptr;
    PGconn *m_pg = nullptr;
    std::string m_name;
    std::vector<std::string> m_params;
    std::set<int> m_nulls;
    PGresult *m_result = nullptr;
    int m_row = -1;
    long long m_changes = 0;
};

// Statements of a twin in one round trip to the server (libpq's pipeline mode) on the server
// copy of `file`: `add` sends a statement with its binds as they stand, `sync` ends the trip and
// hands each statement its result, which it then reads as after its own run (`next`, `number`).
// On a file `add` runs the statement at once, a read left standing on its first row. A statement
// is added once a trip; one with rows is read before it is added again.
class Pipeline {
public:
    explicit Pipeline(sqlite3 *file);
    ~Pipeline();
    Pipeline(const Pipeline &) = delete;
    Pipeline &operator=(const Pipeline &) = delete;
    Pipeline &add(Query &q);
    void sync();

private:
    PGconn *m_pg;
    std::vector<Query *> m_sent;
};

} // namespace benchraw

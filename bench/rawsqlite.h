#pragma once
// What the benchmarks share: a company file filled through the plain SQLite API, a prepared
// statement on that API with its binds for the raw twins, and the ISO date of a day of a year.

#include "bench/rawserver.h"
#include "platform/data/connection.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

namespace benchraw {

// A prepared statement of a raw twin: on the file's raw handle, or on the server copy of that
// file when the run is on the server (see rawserver.h).
struct Statement {
    Query q;
    sqlite3_stmt *s; // on a file; null on the server
    Statement(sqlite3 *db, const char *sql) : q(db, serverTwinOf(db), sql), s(q.handle()) {}
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    Statement &text(int i, const std::string &v)
    {
        q.text(i, v);
        return *this;
    }
    Statement &integer(int i, long long v)
    {
        q.integer(i, v);
        return *this;
    }
    Statement &real(int i, double v)
    {
        q.real(i, v);
        return *this;
    }
    Statement &null(int i)
    {
        q.null(i);
        return *this;
    }
    bool row() { return q.next(); }
    // Into `p`'s round trip with its binds as they stand (see Pipeline).
    Statement &send(Pipeline &p)
    {
        p.add(q);
        return *this;
    }
    void run()
    {
        while (q.next()) {
        }
    }
    void done() { q.done(); }
    int rows()
    {
        int n = 0;
        while (q.next())
            ++n;
        return n;
    }
    // Every row with each column read as text, as a list shows its cells; the rows counted.
    int texts() { return q.texts(); }
    // The same, the stored dates of `dayColumns` written dd/mm/yyyy.
    int texts(std::initializer_list<int> dayColumns) { return q.texts(dayColumns); }
    // The first column of the first row, 0 without one.
    double number()
    {
        const double v = q.next() ? q.number(0) : 0;
        q.done();
        return v;
    }
    // The rows its last run wrote, on either engine.
    long long changes() const { return q.changes(); }
    // A column of the row `row()` stands on.
    const char *columnText(int column) { return q.text(column); }
    double columnNumber(int column) { return q.number(column); }
};

// A ledger's months of the year 2012-13 as plain queries, with its balance brought forward: what
// a register's month grid reads of one ledger.
class LedgerMonths {
public:
    explicit LedgerMonths(sqlite3 *db);
    void read(int ledger);

private:
    Statement m_months, m_before, m_openings;
};

// The twin of a register's month grid, each iteration: the year's documents of `entrytype` summed
// by month, their total kept under `counter`, and `ledger`'s months.
void timeMonthGridRaw(benchmark::State &state, sqlite3 *db, const std::string &entrytype, int ledger, const char *counter);

// The day `dayOfYear` (0 for 01/04) of the financial year that starts on 01/04 of `firstYear`,
// as "YYYY-MM-DD".
std::string isoDay(int firstYear, int dayOfYear);
// The same day of the year 2012-13, the year every benchmark company file is of.
inline std::string isoDay(int dayOfYear) { return isoDay(2012, dayOfYear); }

// Gives a filled file the statistics of the run's setting: TAVRIN_BENCH_STATISTICS=analyzed runs
// ANALYZE, anything else leaves the file without statistics, as a year's file is before the
// program first optimises it. `./dev bench` runs every program both ways.
void applyStatistics(sqlite3 *db);
bool analyzedFiles();

// Where a company file's program runs: on the run's engine, or on the file whatever the engine,
// for a program whose raw twins are written for SQLite alone.
enum class Engine { Run, File };

// A fresh company file of the year from 01/04 of `firstYear`: `fill` writes it on a raw handle in
// one transaction (the generator is not what is measured), then its statistics are applied, the run's company
// connection opened on it and a raw handle kept for the twins. The run state is that of company 3,
// user 1, in that year.
class CompanyFile {
public:
    // `connection`, when given, is opened on the file in place of the run's company connection.
    CompanyFile(const QString &name, int firstYear, const std::function<void(sqlite3 *)> &fill,
                Engine engine = Engine::Run, data::Connection *connection = nullptr);
    ~CompanyFile();
    CompanyFile(const CompanyFile &) = delete;
    CompanyFile &operator=(const CompanyFile &) = delete;

    sqlite3 *raw = nullptr;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ServerCompany> m_server; // on the server: the file's copy there
};

// Sets the data layer's slow-statement hook as TAVRIN_BENCH_SLOW_MS asks (none when unset), as
// every benchmark program does at its start; false for none.
bool watchSlowStatements();

// The main of a benchmark program without screens (see screenbench.h for one with them).
int runPlainBenchmarks(int argc, char **argv);

} // namespace benchraw

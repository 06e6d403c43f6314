/*
 * Builds the temporary company files the benchmarks run on and holds raw SQLite queries shared
 * between them. A file is created with the program's schema, filled by the caller in one
 * transaction, and then opened twice: as a raw handle for the twins and through the program's
 * connection. When the run is on the server, the second opening goes to a server copy and the raw
 * handle is tied to it. The run's company, user and year are set to match the rows.
 */
#include "bench/rawsqlite.h"

#include "schema/schema.h"
#include "state/runstate.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace benchraw {

// Counts days from 1 April. With firstYear 2012, day 300 passes the 275 days of April to December
// and leaves 25 in January, giving 2013-01-26. The day must not be negative; 365 wraps round to 1
// April of the same firstYear.
std::string isoDay(int firstYear, int dayOfYear)
{
    // The months run from April to March with February at 28, so 29 February never comes out. They
    // add up to 365, which is why the loop below stops before the table's end.
    static const int monthDays[] = {30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 28, 31};
    int month = 0, day = dayOfYear % 365;
    while (day >= monthDays[month]) {
        day -= monthDays[month];
        ++month;
    }
    const int calendarMonth = (month + 3) % 12 + 1;
    const int year = month < 9 ? firstYear : firstYear + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, calendarMonth, day + 1);
    return text;
}

LedgerMonths::LedgerMonths(sqlite3 *db)
    : m_months(db, "select substr(chlndate, 1, 7), sum(DR), sum(CR) from account where ledgercode = ?1 and "
                   "chlndate >= '2012-04-01' and chlndate < '2013-04-01' group by 1"),
      m_before(db, "select (select ifnull(sum(opvalue), 0) from opledger where PARTYCODE = ?1 and "
                   "entrydt < '2012-04-01') + (select ifnull(sum(DR), 0) - ifnull(sum(CR), 0) from account where "
                   "ledgercode = ?1 and chlndate < '2012-04-01')"),
      m_openings(db, "select substr(entrydt, 1, 7), sum(opvalue) from opledger where PARTYCODE = ?1 and "
                     "entrydt >= '2012-04-01' and entrydt < '2013-04-01' group by 1")
{
}

// One ledger's monthly sums, the balance brought forward and the openings within the year. The
// results go to DoNotOptimize so that the compiler cannot drop the reads.
void LedgerMonths::read(int ledger)
{
    m_months.integer(1, ledger);
    benchmark::DoNotOptimize(m_months.rows());
    benchmark::DoNotOptimize(m_before.integer(1, ledger).number());
    m_openings.integer(1, ledger);
    benchmark::DoNotOptimize(m_openings.rows());
}

void timeMonthGridRaw(benchmark::State &state, sqlite3 *db, const std::string &entrytype, int ledger, const char *counter)
{
    const std::string sql = "select substr(chlndt, 1, 7), sum(netamt) from InvHead where clientcode = 3 and entrytype = '" +
                            entrytype + "' and chlndt >= '2012-04-01' and chlndt < '2013-04-01' group by 1";
    Statement documents(db, sql.c_str());
    LedgerMonths months(db);
    double total = 0;
    for (auto _ : state) {
        // Set back at each pass, so the counter shows the sum of one pass and not of all
        // iterations.
        total = 0;
        while (documents.row())
            total += documents.columnNumber(1);
        documents.done();
        months.read(ledger);
    }
    state.counters[counter] = total;
}

bool analyzedFiles() { return qgetenv("TAVRIN_BENCH_STATISTICS") == "analyzed"; }

void applyStatistics(sqlite3 *db)
{
    if (analyzedFiles())
        sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);
}

CompanyFile::CompanyFile(const QString &name, int firstYear, const std::function<void(sqlite3 *)> &fill, Engine engine,
                         data::Connection *connection)
{
    const QString file = m_dir.filePath(name);
    const QString user = m_dir.filePath(QStringLiteral("login.db"));
    schema::createUserDatabase(user);
    schema::createCompanyDatabase(file);
    sqlite3 *w = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &w, SQLITE_OPEN_READWRITE, nullptr);
    // One transaction around the fill; otherwise SQLite would commit every insert separately.
    sqlite3_exec(w, "BEGIN", nullptr, nullptr, nullptr);
    fill(w);
    sqlite3_exec(w, "COMMIT", nullptr, nullptr, nullptr);
    applyStatistics(w);
    sqlite3_close(w);
    // For a look at the planner's choices with the sqlite3 shell.
    if (const QString keep = qEnvironmentVariable("TAVRIN_BENCH_KEEP_FILE"); !keep.isEmpty()) {
        // QFile::copy does not overwrite, so a file kept by an earlier run has to go first.
        QFile::remove(keep);
        QFile::copy(file, keep);
    }
    sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(raw, 10000);
    // The twins' pages and sorts kept in memory as the program's connection keeps its own, so a
    // pair compares statements, not caches.
    sqlite3_exec(raw, "PRAGMA cache_size=-65536; PRAGMA temp_store=MEMORY;", nullptr, nullptr, nullptr);
    data::Connection &company = connection ? *connection : run::CompanyConnection();
    if (onServer() && engine == Engine::Run) {
        m_server = std::make_unique<ServerCompany>(file, user);
        // From here on, exec and emptyWorkTable called with this SQLite handle work on the server
        // copy.
        setServerTwin(raw, m_server->raw);
        schema::openCompanyConnection(company, m_server->company, m_server->user);
    } else {
        schema::openCompanyConnection(company, file, user);
    }
    // The same number as the clientcode = 3 in the raw queries; rows filled under another code
    // would not be found by them.
    run::CompanyCode = 3;
    run::LoginUserId = 1;
    run::YearStartDate = rt::Date::fromYmd(firstYear, 4, 1);
    run::YearEndDate = rt::Date::fromYmd(firstYear + 1, 3, 31);
}

CompanyFile::~CompanyFile()
{
    // The entry goes before the handle is closed and before the member m_server ends the
    // connection it points to.
    setServerTwin(raw, nullptr);
    sqlite3_close(raw);
}

int runPlainBenchmarks(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchraw

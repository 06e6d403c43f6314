// A year of daily production entries: 20,000 entries of 5 steps each against 2,000 schedules of
// 5 lines, 200 items, 10 processes. "Bal Qty" of a row (the process found by its name, then what
// the schedule's entries accepted there) beside the same sum on the raw engine (SQLite, or libpq on
// the server; target under 10 ms), and the chart of the year built (CRMCHART and the slot numbers
// written) beside the same rows and slots written by plain statements (target within 2x). Run
// headless: QT_QPA_PLATFORM=offscreen.

#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/forms/form.h"
#include "production/planning.h"
#include "state/runstate.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int Entries = 20000;
constexpr int Steps = 5;
constexpr int Schedules = 2000;
constexpr int Items = 200;
constexpr int Processes = 10;
constexpr int Company = 1;
constexpr int ChartRows = Entries / 10;

// The generator is not what is measured.
void fill(sqlite3 *w)
{
    benchyear::items(w, {.count = Items, .part = "PART-", .description = "Item "});
    const auto each = [w](const char *sql, int count) {
        benchraw::Statement s(w, sql);
        for (int i = 1; i <= count; ++i)
            s.integer(1, i).run();
    };
    each("INSERT INTO ProcessMaster (ProcessCode, ProcessName, size2) VALUES (?1, 'PROCESS ' || ?1, 'P' || ?1)", Processes);
    each("INSERT INTO ScheduleHEAD (EntryNO, EntryDate, clientcode, usercode) VALUES (?1, '2008-04-01', 1, 1)", Schedules);
    each("INSERT INTO ScheduleDTL (srno, entryno, PRODUCTCODE, partycode, QTY, PENDINGREM, clientcode) "
         "VALUES ((?1 - 1) % 5 + 1, (?1 - 1) / 5 + 1, ?1 % 200 + 1, 1, 100, 'Y', 1)",
         Schedules * 5);
    // About 55 entries a day over the year.
    each("INSERT INTO CRMHEAD (EntryNO, EntryDate, PRODUCTCODE, partycode, scheduleqty, BATCHNO, scheduleno, clientcode, "
         "usercode) VALUES (?1, date('2008-04-01', '+' || ((?1 - 1) * 365 / 20000) || ' days'), ?1 % 200 + 1, 1, 100, 1, "
         "(?1 - 1) % 2000 + 1, 1, 1)",
         Entries);
    each("INSERT INTO CRMDTL (entryno, srno, PROCESSCODE, MACHINECode, BALQTY, ACCQTY, REJQTY, REWORK, CHECKPOINT, "
         "EMPCODE, ENTRYDT, scheduleno, clientcode, usercode) VALUES ((?1 - 1) / 5 + 1, (?1 - 1) % 5 + 1, "
         "(?1 * 3) % 10 + 1, 1, 0, (?1 % 40) * 0.5, 0, 0, 'Yes', 1, '2008-06-01', ((?1 - 1) / 5) % 2000 + 1, 1, 1)",
         Entries * Steps);
}

struct Year {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill};
    sqlite3 *raw = file.raw;
};

Year &year()
{
    static Year y;
    return y;
}

const rt::Date From = rt::Date::fromYmd(2008, 4, 1);
const rt::Date To = rt::Date::fromYmd(2009, 3, 31);

void BM_BalQty(benchmark::State &state)
{
    year();
    data::Connection &cn = run::CompanyConnection();
    for (auto _ : state) {
        const int process = production::processByName(cn, QStringLiteral("PROCESS 4"));
        benchmark::DoNotOptimize(production::acceptedAtProcess(cn, 17, process));
    }
    state.SetLabel("target < 10 ms");
}
BENCHMARK(BM_BalQty)->Unit(benchmark::kMillisecond);

void BM_BalQtyRaw(benchmark::State &state)
{
    Year &y = year();
    benchraw::Statement s(y.raw,
                          "SELECT sum(d.ACCQTY) FROM CRMDTL d JOIN CRMHEAD h ON h.EntryNO = d.entryno WHERE d.scheduleno = ?1 "
                          "AND d.PROCESSCODE = (SELECT ProcessCode FROM ProcessMaster WHERE ProcessName = 'PROCESS 4') "
                          "AND h.scheduleno = ?1");
    for (auto _ : state)
        benchmark::DoNotOptimize(s.integer(1, 17).number());
}
BENCHMARK(BM_BalQtyRaw)->Unit(benchmark::kMillisecond);

// The chart rows as one statement: each entry's position, item and texts, ten to a row.
QByteArray rawChartSql()
{
    QByteArray columns;
    for (int k = 0; k < 10; ++k) {
        const QByteArray n = QByteArray::number(k);
        columns += ", max(CASE WHEN p % 10 = " + n + " THEN item END), max(CASE WHEN p % 10 = " + n +
                   " THEN pc END), max(CASE WHEN p % 10 = " + n + " THEN q END)";
    }
    return "WITH e AS (SELECT row_number() OVER (ORDER BY h.EntryNO, h.EntryDate) - 1 AS p, pm.PartNo AS item, "
           "ifnull((SELECT group_concat(t, '') FROM (SELECT ifnull(m.size2, '') || char(13, 10) AS t FROM CRMDTL d "
           "LEFT JOIN ProcessMaster m ON m.ProcessCode = d.PROCESSCODE WHERE d.entryno = h.EntryNO ORDER BY d.srno DESC)), '') AS pc, "
           "ifnull((SELECT group_concat(t, '') FROM (SELECT (CASE WHEN d.ACCQTY = CAST(d.ACCQTY AS INTEGER) THEN "
           "CAST(CAST(d.ACCQTY AS INTEGER) AS TEXT) ELSE CAST(d.ACCQTY AS TEXT) END) || char(13, 10) AS t FROM CRMDTL d "
           "WHERE d.entryno = h.EntryNO ORDER BY d.srno DESC)), '') AS q "
           "FROM CRMHEAD h LEFT JOIN ProductMaster pm ON pm.ProductCode = h.PRODUCTCODE "
           "WHERE h.clientcode = ?1 AND h.EntryDate >= ?2 AND h.EntryDate < ?3) "
           "SELECT p / 10 * 10 + 1" + columns + " FROM e GROUP BY p / 10 ORDER BY 1";
}

// The chart rows of the raw statement: their count, and the first row's slots as text.
std::pair<int, QString> rawChart(sqlite3 *db)
{
    static const QByteArray sql = rawChartSql();
    benchraw::Statement s(db, sql.constData());
    s.integer(1, Company).text(2, "2008-04-01").text(3, "2009-04-01");
    int rows = 0;
    QString first;
    while (s.row()) {
        if (rows++ == 0)
            for (int c = 1; c <= 30; ++c)
                first += QString::fromUtf8(s.columnText(c)) + QLatin1Char('|');
        benchmark::DoNotOptimize(s.columnText(30));
    }
    return {rows, first};
}

void BM_ChartBuild(benchmark::State &state)
{
    Year &y = year();
    data::Connection &cn = run::CompanyConnection();
    for (auto _ : state)
        if (production::buildChart(cn, Company, From, To) != Entries)
            state.SkipWithError("not every entry charted");
    // The same rows as the plain statement.
    QString first;
    data::Recordset rs(cn, QStringLiteral("SELECT * FROM CRMCHART ORDER BY seq"));
    for (int k = 1; k <= 10; ++k)
        for (const char *c : {"ITM", "PC", "Q"})
            first += rs.value(QString::fromLatin1(c) + QString::number(k)).toString() + QLatin1Char('|');
    const auto [rows, rawFirst] = rawChart(y.raw);
    if (cn.scalar(QStringLiteral("SELECT count(*) FROM CRMCHART")).toLong() != rows || first != rawFirst)
        state.SkipWithError("the chart differs from the plain statement's rows");
    state.SetLabel("target within 2x of the raw statement");
}
BENCHMARK(BM_ChartBuild)->Unit(benchmark::kMillisecond);

// The build's three statements: the chart rows written from the chart statement, the entries'
// slots and the schedule lines' slots.
struct ChartWrites {
    benchraw::Statement chart, entrySlots, lines;
    ChartWrites(sqlite3 *db, const char *insert)
        : chart(db, insert),
          entrySlots(db, "UPDATE CRMHEAD SET TYPE = r.slot FROM (SELECT EntryNO AS e, "
                         "((row_number() OVER (ORDER BY EntryNO, EntryDate) - 1) % 10) + 1 AS slot FROM CRMHEAD "
                         "WHERE clientcode = ?1 AND EntryDate >= ?2 AND EntryDate < ?3) r WHERE CRMHEAD.EntryNO = r.e "
                         "AND (CRMHEAD.TYPE <> r.slot OR CRMHEAD.TYPE IS NULL)"),
          lines(db, "UPDATE ScheduleDTL SET TYPE = r.slot FROM (SELECT entryno AS e, "
                    "((sum(count(*)) OVER (ORDER BY entryno) - 1) % 10) + 1 AS slot FROM ScheduleDTL "
                    "WHERE clientcode = ?1 GROUP BY entryno) r "
                    "WHERE ScheduleDTL.entryno = r.e AND ScheduleDTL.clientcode = ?1")
    {
    }
};

// The build as plain statements in one transaction: the chart rows written from the same
// statement into a work table like the program's, and the entries' and schedule lines' slots.
int rawChartBuild(sqlite3 *db)
{
    static const QByteArray insert = [] {
        QByteArray columns = "ENTRYNO";
        for (int k = 1; k <= 10; ++k)
            columns += ", ITM" + QByteArray::number(k) + ", PC" + QByteArray::number(k) + ", Q" + QByteArray::number(k);
        return "INSERT INTO temp.CRMCHART (" + columns + ") " + rawChartSql();
    }();
    static bool made = false;
    if (!made) {
        QByteArray table = "CREATE TEMP TABLE CRMCHART (seq INTEGER PRIMARY KEY, ENTRYNO INTEGER";
        for (const char *c : {"ITM", "PC", "Q"})
            for (int k = 1; k <= 10; ++k)
                table += QByteArray(", ") + c + QByteArray::number(k) + " TEXT";
        benchraw::exec(db, (table + ")").constData());
        made = true;
    }
    benchraw::exec(db, "BEGIN IMMEDIATE");
    // Emptied as the program empties its work table on each engine.
    benchraw::emptyWorkTable(db, "CRMCHART");
    // On a file the statements are prepared each build, as before; on the server once, since a
    // named statement each build would pile up in the session.
    static std::unique_ptr<ChartWrites> kept;
    std::unique_ptr<ChartWrites> fresh;
    ChartWrites &w = benchraw::onServer() ? *(kept ? kept : kept = std::make_unique<ChartWrites>(db, insert.constData()))
                                          : *(fresh = std::make_unique<ChartWrites>(db, insert.constData()));
    w.chart.integer(1, Company).text(2, "2008-04-01").text(3, "2009-04-01").run();
    const int rows = int(w.chart.changes());
    w.entrySlots.integer(1, Company).text(2, "2008-04-01").text(3, "2009-04-01").run();
    w.lines.integer(1, Company).run();
    benchraw::exec(db, "COMMIT");
    return rows;
}

void BM_ChartBuildRaw(benchmark::State &state)
{
    Year &y = year();
    for (auto _ : state)
        if (rawChartBuild(y.raw) != ChartRows)
            state.SkipWithError("not every chart row written");
}
BENCHMARK(BM_ChartBuildRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

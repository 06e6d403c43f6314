// The closing of orders over 2,500 customer orders with 20,000 lines and 100,000 invoice lines
// quoting them: the grid's figures and the recompute of every balance; the rows of the order
// versus dispatch report and of the order register for the year. Each beside one SQL statement
// giving the same rows on raw SQLite (target: within twice the raw time).

#include "bench/rawsqlite.h"
#include "bench/year.h"
#include "platform/reports/engine.h"
#include "platform/reports/reporttemplate.h"
#include "sales/orderclosing.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int Orders = 2500;
constexpr int LinesPerOrder = 8;
constexpr int Invoices = 25000;
constexpr int LinesPerInvoice = 4;
constexpr int Customers = 200;
constexpr int Items = 500;

using benchraw::isoDay;
using benchraw::Statement;

void fill(sqlite3 *w)
{
    benchyear::parties(w, {.count = Customers, .name = "Customer ", .type = "Customer"});
    benchyear::items(w, {.count = Items, .units = 0});
    year::RawRows rows(w);
    for (int o = 1; o <= Orders; ++o) {
        const std::string number = "N-" + std::to_string(o);
        std::vector<year::Row> lines;
        for (int s = 1; s <= LinesPerOrder; ++s)
            lines.push_back({{"PONO", number}, {"PONO1", number}, {"custcode", 1 + o % Customers},
                             {"productcode", 1 + (o * 8 + s) % Items}, {"quantity", 100}, {"BalQty", 100}, {"rem", "N"}});
        year::document(rows, year::Order,
                       {{"entryno", o}, {"potype", "EI"}, {"CustCode", 1 + o % Customers}, {"PONo", number},
                        {"PoDate", isoDay(o * 300 / Orders)}},
                       lines);
    }
    for (int v = 1; v <= Invoices; ++v) {
        const int o = 1 + (v * 7919) % Orders;
        const std::string number = "N-" + std::to_string(o);
        std::vector<year::Row> lines;
        for (int s = 1; s <= LinesPerInvoice; ++s)
            lines.push_back({{"pono", number}, {"productcode", 1 + (o * 8 + s) % Items}, {"sno", s}, {"Quantity", 3}});
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", v}, {"chlnno", v}, {"chlndt", isoDay(std::min(364, o * 300 / Orders + 5))},
                        {"entrytype", "Invoice"}, {"invtype", "EI"}, {"partycode", 1 + o % Customers}, {"PONo", number}},
                       lines, {.written = false});
    }
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile file{QStringLiteral("ERPdata2013.db"), 2012, fill};
    return file;
}

// The figures of every line by the same rule as one statement: the invoices of the order's
// number and customer until the next order of that number and customer, and from its date
// unless it is the first order of the number.
const char *const RawFigures =
    "SELECT partyname, PONo, PartNo, Description, quantity, disp, rem, round(quantity - disp, 4), potype FROM "
    "(SELECT p.partyname, h.PONo, i.PartNo, i.Description, d.quantity, d.rem, h.potype, d.entryno, d.SRNO, "
    "(SELECT ifnull(sum(l.Quantity),0) FROM InvDtl l JOIN InvHead v ON v.ENTRYNO=l.ENTRYNO AND "
    "v.chlnno=l.chlnno WHERE l.pono=h.PONo AND v.partycode=h.CustCode AND v.invtype IN ('EI','LI') "
    "AND (v.chlndt>=h.PoDate OR NOT EXISTS (SELECT 1 FROM POHeader e WHERE e.PONo=h.PONo AND "
    "e.CustCode=h.CustCode AND e.potype IN ('EI','LI') AND (e.PoDate<h.PoDate OR (e.PoDate=h.PoDate AND "
    "e.entryno<h.entryno)))) AND l.productcode=d.productcode AND l.sno=d.SRNO AND NOT EXISTS (SELECT 1 FROM "
    "POHeader n WHERE n.PONo=h.PONo AND n.CustCode=h.CustCode AND n.potype IN ('EI','LI') AND "
    "(n.PoDate>h.PoDate OR (n.PoDate=h.PoDate AND n.entryno>h.entryno)) AND n.PoDate<=v.chlndt)) AS disp "
    "FROM PODetail d JOIN POHeader h ON h.entryno=d.entryno AND h.PONo=d.PONO "
    "JOIN PartyMaster p ON p.partycode=h.CustCode JOIN ProductMaster i ON i.productcode=d.productcode "
    "WHERE h.potype IN ('EI','LI')) ORDER BY partyname, PONo, entryno, SRNO";

void BM_ClosePOFill(benchmark::State &state)
{
    company();
    for (auto _ : state)
        benchmark::DoNotOptimize(sales::ClosingLines(run::CompanyConnection()));
}
BENCHMARK(BM_ClosePOFill)->Unit(benchmark::kMillisecond);

void BM_ClosePOFillRaw(benchmark::State &state)
{
    Statement figures(company().raw, RawFigures);
    if (!figures.q.ok()) {
        state.SkipWithError(sqlite3_errmsg(company().raw));
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(figures.rows());
}
BENCHMARK(BM_ClosePOFillRaw)->Unit(benchmark::kMillisecond);

// Every order line's balance written back to what it ordered, as a file whose balances were never
// recomputed holds them: the recompute then writes every line.
void staleBalances()
{
    benchraw::exec(company().raw, "UPDATE PODetail SET BalQty=quantity");
}

// The recompute as a clerk presses it: the invoices' saves have kept the balances, so it finds
// every line's figure and writes the few that differ (none here).
void BM_ClosePORecompute(benchmark::State &state)
{
    company();
    sales::RecomputeCustomerOrderLines(run::CompanyConnection());
    for (auto _ : state)
        sales::RecomputeCustomerOrderLines(run::CompanyConnection());
}
BENCHMARK(BM_ClosePORecompute)->Unit(benchmark::kMillisecond);

// The same rule as one statement: each line's balance by the correlated sum, written where it
// differs; a line with nothing left closed.
void recomputeRaw(sqlite3 *db)
{
    benchraw::exec(db, "BEGIN IMMEDIATE");
    benchraw::exec(db,
                   "UPDATE PODetail SET BalQty=b.balance FROM (SELECT d.rowid AS r, round(d.quantity - "
                   "(SELECT ifnull(sum(l.Quantity),0) FROM "
                   "InvDtl l JOIN InvHead v ON v.ENTRYNO=l.ENTRYNO AND v.chlnno=l.chlnno JOIN POHeader h ON "
                   "h.entryno=d.entryno WHERE l.pono=h.PONo AND v.partycode=h.CustCode AND v.invtype IN ('EI','LI') "
                   "AND (v.chlndt>=h.PoDate OR NOT EXISTS (SELECT 1 FROM POHeader e WHERE e.PONo=h.PONo AND "
                   "e.CustCode=h.CustCode AND e.potype IN ('EI','LI') AND (e.PoDate<h.PoDate OR (e.PoDate=h.PoDate "
                   "AND e.entryno<h.entryno)))) AND l.productcode=d.productcode AND l.sno=d.SRNO AND NOT EXISTS "
                   "(SELECT 1 FROM POHeader n WHERE n.PONo=h.PONo AND n.CustCode=h.CustCode AND n.potype IN "
                   "('EI','LI') AND (n.PoDate>h.PoDate OR (n.PoDate=h.PoDate AND n.entryno>h.entryno)) AND "
                   "n.PoDate<=v.chlndt)), 4) AS balance FROM PODetail d "
                   "WHERE d.entryno IN (SELECT entryno FROM POHeader WHERE potype IN ('EI','LI'))) b "
                   "WHERE PODetail.rowid=b.r AND PODetail.BalQty IS NOT b.balance");
    // Nothing left: closed.
    benchraw::exec(db, "UPDATE PODetail SET rem='Y' WHERE BalQty=0 AND entryno IN (SELECT entryno FROM POHeader "
                       "WHERE potype IN ('EI','LI'))");
    benchraw::exec(db, "COMMIT");
}

void BM_ClosePORecomputeRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    recomputeRaw(db);
    for (auto _ : state)
        recomputeRaw(db);
}
BENCHMARK(BM_ClosePORecomputeRaw)->Unit(benchmark::kMillisecond);

// The recompute writing every line's balance (each put back first, untimed).
void BM_ClosePORecomputeStale(benchmark::State &state)
{
    company();
    for (auto _ : state) {
        state.PauseTiming();
        staleBalances();
        state.ResumeTiming();
        sales::RecomputeCustomerOrderLines(run::CompanyConnection());
    }
}
BENCHMARK(BM_ClosePORecomputeStale)->Unit(benchmark::kMillisecond);

void BM_ClosePORecomputeStaleRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    for (auto _ : state) {
        state.PauseTiming();
        staleBalances();
        state.ResumeTiming();
        recomputeRaw(db);
    }
}
BENCHMARK(BM_ClosePORecomputeStaleRaw)->Unit(benchmark::kMillisecond);

// The report's rows for every customer order of the year, as the screen's selection gives them.
void readReport(benchmark::State &state, const char *file, const QString &selection, std::size_t expected)
{
    company();
    const reports::ReportTemplate report =
        reports::loadTemplate(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + QString::fromLatin1(file));
    reports::RunSettings settings;
    settings.selectionFormula = selection;
    settings.formulas[QStringLiteral("x")] = rt::Variant(QStringLiteral("01/04/2012 To 31/03/2013"));
    for (auto _ : state) {
        const reports::ReportRows rows = reports::readReportData(run::CompanyConnection(), report, settings);
        if (rows.at(QStringLiteral("main")).rows.size() != expected)
            state.SkipWithError("not every order line read");
    }
}

void readRaw(benchmark::State &state, const char *sql, std::size_t expected)
{
    Statement rows(company().raw, sql);
    if (!rows.q.ok()) {
        state.SkipWithError(sqlite3_errmsg(company().raw));
        return;
    }
    // Every value of every row read, as the report reads them.
    const int columns = rows.q.columns();
    for (auto _ : state) {
        std::size_t n = 0;
        for (; rows.row(); ++n)
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(rows.columnText(c));
        rows.done();
        if (n != expected)
            state.SkipWithError("not every order line read");
    }
}

constexpr std::size_t AllLines = std::size_t(Orders) * LinesPerOrder;

void BM_PoVsDispatch(benchmark::State &state)
{
    readReport(state, "CustPoVsDispatchReport.rpt",
               QStringLiteral("{poheader.podate}>=Date(2012,04,01) and {poheader.podate}<=Date(2013,03,31)"), AllLines);
}
BENCHMARK(BM_PoVsDispatch)->Unit(benchmark::kMillisecond);

void BM_PoVsDispatchRaw(benchmark::State &state)
{
    readRaw(state,
            "WITH x AS MATERIALIZED (SELECT h.entryno, h.PONo, h.PoDate, h.potype, p.partyname, d.SRNO, i.PartNo, "
            "i.Description, u.UnitName, d.Rate, d.quantity AS q, disp, d.rem FROM (SELECT d.rowid AS r, "
            "(SELECT ifnull(sum(l.Quantity),0) FROM InvDtl l JOIN InvHead v ON v.ENTRYNO=l.ENTRYNO AND "
            "v.chlnno=l.chlnno WHERE l.pono=h.PONo AND v.partycode=h.CustCode AND v.invtype IN ('EI','LI') "
            "AND (v.chlndt>=h.PoDate OR NOT EXISTS (SELECT 1 FROM POHeader e WHERE e.PONo=h.PONo AND "
            "e.CustCode=h.CustCode AND e.potype IN ('EI','LI') AND (e.PoDate<h.PoDate OR (e.PoDate=h.PoDate AND "
            "e.entryno<h.entryno)))) AND l.productcode=d.productcode AND l.sno=d.SRNO AND NOT EXISTS (SELECT 1 FROM "
            "POHeader n WHERE n.PONo=h.PONo AND n.CustCode=h.CustCode AND n.potype IN ('EI','LI') AND "
            "(n.PoDate>h.PoDate OR (n.PoDate=h.PoDate AND n.entryno>h.entryno)) AND n.PoDate<=v.chlndt)) AS disp "
            "FROM PODetail d JOIN POHeader h ON h.entryno=d.entryno AND h.PONo=d.PONO WHERE h.potype IN ('EI','LI') "
            "AND h.PoDate>='2012-04-01' AND h.PoDate<='2013-03-31') f JOIN PODetail d ON d.rowid=f.r "
            "JOIN POHeader h ON h.entryno=d.entryno LEFT JOIN PartyMaster p ON p.partycode=h.CustCode "
            "LEFT JOIN ProductMaster i ON i.ProductCode=d.productcode LEFT JOIN UnitMaster u ON u.UnitCode=d.unitcode) "
            "SELECT entryno, PONo, PoDate, potype, partyname, SRNO, PartNo, Description, UnitName, Rate, q, disp, "
            "round(q - disp, 4), rem FROM x",
            AllLines);
}
BENCHMARK(BM_PoVsDispatchRaw)->Unit(benchmark::kMillisecond);

void BM_POReg(benchmark::State &state)
{
    readReport(state, "RepoPORegdatewise.rpt",
               QStringLiteral("{POHeader.PODate}>=Date(2012,04,01) and {POHeader.PODate}<=Date(2013,03,31) and "
                              "{poheader.potype}='EI'"),
               AllLines);
}
BENCHMARK(BM_POReg)->Unit(benchmark::kMillisecond);

void BM_PORegRaw(benchmark::State &state)
{
    readRaw(state,
            "SELECT h.entryno, h.PONo, h.PoDate, h.potype, h.TotalAmt, p.partyname, p.city, d.SRNO, i.PartNo, "
            "i.Description, u.UnitName, d.quantity, d.Rate, d.amount, d.BalQty FROM POHeader h "
            "JOIN PODetail d ON d.entryno=h.entryno LEFT JOIN PartyMaster p ON p.partycode=h.CustCode "
            "LEFT JOIN ProductMaster i ON i.ProductCode=d.productcode LEFT JOIN UnitMaster u ON u.UnitCode=d.unitcode "
            "WHERE h.PoDate>='2012-04-01' AND h.PoDate<='2013-03-31' AND h.potype='EI'",
            AllLines);
}
BENCHMARK(BM_PORegRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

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
// unless it is the first order of the number. Each order's first-ness and next date come from
// one window over the orders by number and customer, then each line's sum is one search of the
// invoice lines' index by number, item and serial, a head looked up by its number for each: no
// sorter but the listing's order.
const char *const FileOrderHeads =
    "WITH h AS MATERIALIZED (SELECT entryno, PONo, CustCode, PoDate, potype, "
    "row_number() OVER w = 1 AS isfirst, lead(PoDate) OVER w AS nextdate "
    "FROM POHeader WHERE potype IN ('EI','LI') "
    "WINDOW w AS (PARTITION BY PONo, CustCode ORDER BY PoDate, entryno)), "
    "f AS MATERIALIZED (SELECT d.rowid AS r, h.CustCode, h.PONo, h.PoDate, h.potype, d.entryno, d.SRNO, "
    "d.productcode, d.unitcode, d.Rate, d.quantity, d.rem, (SELECT ifnull(sum(l.Quantity),0) FROM InvDtl l JOIN InvHead v ON v.ENTRYNO=l.ENTRYNO "
    "AND v.chlnno=l.chlnno WHERE l.pono=h.PONo AND l.productcode=d.productcode AND l.sno=d.SRNO "
    "AND v.partycode=h.CustCode AND v.invtype IN ('EI','LI') AND (v.chlndt>=h.PoDate OR h.isfirst) "
    "AND (h.nextdate IS NULL OR v.chlndt<h.nextdate)) AS disp "
    "FROM h JOIN PODetail d ON d.entryno=h.entryno AND d.PONO=h.PONo) ";

// The same on a server, where a search of the index for each of the 20,000 lines is 100,000
// probes of a heap and was most of the time: the invoice lines are joined to the orders in one
// hash join and summed per order line in one grouped pass. The numbers are matched by their
// lowered text, which is how the server compares its case-blind text type, hashed once a row
// where the type's own hash lowers both sides again for each probe. The line's number is
// matched in coalesce, as the program's figures match it: taken as a second chance beside the
// entry number, a server without statistics yet counted one line where there are 20,000 and
// searched the sums again for each line (12 s).
const char *const ServerOrderHeads =
    "WITH h AS MATERIALIZED (SELECT entryno, PONo, lower(PONo) AS numberkey, CustCode, PoDate, potype, "
    "row_number() OVER w = 1 AS isfirst, lead(PoDate) OVER w AS nextdate "
    "FROM POHeader WHERE potype IN ('EI','LI') "
    "WINDOW w AS (PARTITION BY PONo, CustCode ORDER BY PoDate, entryno)), "
    "s AS MATERIALIZED (SELECT h.entryno, l.productcode, l.sno, sum(l.Quantity) AS quantity FROM h "
    "JOIN InvDtl l ON lower(l.pono)=h.numberkey JOIN InvHead v ON v.ENTRYNO=l.ENTRYNO AND v.chlnno=l.chlnno "
    "AND v.partycode=h.CustCode WHERE v.invtype IN ('EI','LI') AND (v.chlndt>=h.PoDate OR h.isfirst) "
    "AND (h.nextdate IS NULL OR v.chlndt<h.nextdate) GROUP BY h.entryno, l.productcode, l.sno), "
    "f AS MATERIALIZED (SELECT d.rowid AS r, h.CustCode, h.PONo, h.PoDate, h.potype, d.entryno, d.SRNO, "
    "d.productcode, d.unitcode, d.Rate, d.quantity, d.rem, d.BalQty, ifnull(s.quantity, 0) AS disp "
    "FROM h JOIN PODetail d ON d.entryno=h.entryno AND coalesce(d.PONO=h.PONo, 1=0) "
    "LEFT JOIN s ON s.entryno=d.entryno AND s.productcode=d.productcode AND s.sno=d.SRNO) ";

const std::string &rawOrderHeads()
{
    static const std::string text = benchraw::onServer() ? ServerOrderHeads : FileOrderHeads;
    return text;
}

// The grid's rows in the listing's order. On a server the 2,500 orders are put in order by name
// and number, then the lines by that rank and their serial: sorting 20,000 lines by two
// case-blind texts was a third of the statement there.
const std::string &rawFigures()
{
    static const std::string text = rawOrderHeads() +
        (benchraw::onServer()
             ? ", k AS MATERIALIZED (SELECT h.entryno, p.partyname, row_number() OVER (ORDER BY p.partyname, h.PONo, "
               "h.entryno) AS rank FROM h JOIN PartyMaster p ON p.partycode=h.CustCode) "
               "SELECT k.partyname, f.PONo, i.PartNo, i.Description, f.quantity, f.disp, f.rem, "
               "round(f.quantity - f.disp, 4), f.potype FROM f JOIN k ON k.entryno=f.entryno "
               "JOIN ProductMaster i ON i.productcode=f.productcode ORDER BY k.rank, f.SRNO"
             : "SELECT p.partyname, f.PONo, i.PartNo, i.Description, f.quantity, f.disp, f.rem, "
               "round(f.quantity - f.disp, 4), f.potype FROM f JOIN PartyMaster p ON p.partycode=f.CustCode "
               "JOIN ProductMaster i ON i.productcode=f.productcode ORDER BY p.partyname, f.PONo, f.entryno, f.SRNO");
    return text;
}

// The twin's rows are the program's: party, order, part, dispatched and balance of every line.
bool sameFigures(sqlite3 *db)
{
    static const bool same = [db] {
        const std::vector<sales::ClosingLine> lines = sales::ClosingLines(run::CompanyConnection());
        Statement figures(db, rawFigures().c_str());
        std::size_t n = 0;
        for (; figures.row(); ++n) {
            if (n >= lines.size())
                return false;
            const sales::ClosingLine &l = lines[n];
            if (l.party.toStdString() != figures.columnText(0) || l.orderNo.toStdString() != figures.columnText(1) ||
                l.partNo.toStdString() != figures.columnText(2) || l.dispatched != figures.columnNumber(5) ||
                l.balance != figures.columnNumber(7))
                return false;
        }
        return n == lines.size();
    }();
    return same;
}

void BM_ClosePOFill(benchmark::State &state)
{
    company();
    for (auto _ : state)
        benchmark::DoNotOptimize(sales::ClosingLines(run::CompanyConnection()));
}
BENCHMARK(BM_ClosePOFill)->Unit(benchmark::kMillisecond);

void BM_ClosePOFillRaw(benchmark::State &state)
{
    if (!sameFigures(company().raw)) {
        state.SkipWithError("the twin's figures are not the program's");
        return;
    }
    Statement figures(company().raw, rawFigures().c_str());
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

// The same rule as one statement: each line's balance from the figures above, written where it
// differs, a line with nothing left closed in the same write.
const std::string &rawRecompute()
{
    // On a server the lines to write are chosen from the figures, which hold each line's balance
    // and status as read: only those are looked up by their row to be written, not all 20,000.
    static const std::string text =
        benchraw::onServer()
            ? "UPDATE PODetail SET BalQty=b.balance, rem=CASE WHEN b.balance=0 THEN 'Y' ELSE PODetail.rem END "
              "FROM (" + rawOrderHeads() + "SELECT r, balance FROM (SELECT r, BalQty, rem, "
              "round(quantity - disp, 4) AS balance FROM f) c WHERE BalQty IS NOT balance "
              "OR (balance=0 AND rem IS NOT 'Y')) b WHERE PODetail.rowid=b.r"
            : "UPDATE PODetail SET BalQty=b.balance, rem=CASE WHEN b.balance=0 THEN 'Y' "
              "ELSE PODetail.rem END FROM (" + rawOrderHeads() +
              "SELECT r, round(quantity - disp, 4) AS balance FROM f) b WHERE PODetail.rowid=b.r "
              "AND (PODetail.BalQty IS NOT b.balance OR (b.balance=0 AND PODetail.rem IS NOT 'Y'))";
    return text;
}

void recomputeRaw(sqlite3 *db)
{
    benchraw::exec(db, "BEGIN IMMEDIATE");
    benchraw::exec(db, rawRecompute().c_str());
    benchraw::exec(db, "COMMIT");
}

// Every line's balance and status as the twin and as the program leave a stale file.
std::vector<std::string> balances(sqlite3 *db)
{
    Statement s(db, "SELECT rowid, BalQty, rem FROM PODetail ORDER BY rowid");
    std::vector<std::string> rows;
    while (s.row())
        rows.push_back(std::string(s.columnText(0)) + ' ' + std::to_string(s.columnNumber(1)) + ' ' +
                       (s.columnText(2) ? s.columnText(2) : ""));
    return rows;
}

bool sameRecompute(sqlite3 *db)
{
    static const bool same = [db] {
        staleBalances();
        recomputeRaw(db);
        const std::vector<std::string> twin = balances(db);
        staleBalances();
        sales::RecomputeCustomerOrderLines(run::CompanyConnection());
        return twin == balances(db);
    }();
    return same;
}

void BM_ClosePORecomputeRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    if (!sameRecompute(db)) {
        state.SkipWithError("the twin's balances are not the program's");
        return;
    }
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
    if (!sameRecompute(db)) {
        state.SkipWithError("the twin's balances are not the program's");
        return;
    }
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

// The lines' figures as the closing's twin finds them, the year's orders with their names.
void BM_PoVsDispatchRaw(benchmark::State &state)
{
    static const std::string sql = rawOrderHeads() +
        "SELECT f.entryno, f.PONo, f.PoDate, f.potype, p.partyname, f.SRNO, i.PartNo, i.Description, u.UnitName, "
        "f.Rate, f.quantity, f.disp, round(f.quantity - f.disp, 4), f.rem FROM f "
        "LEFT JOIN PartyMaster p ON p.partycode=f.CustCode LEFT JOIN ProductMaster i ON i.ProductCode=f.productcode "
        "LEFT JOIN UnitMaster u ON u.UnitCode=f.unitcode WHERE f.PoDate>='2012-04-01' AND f.PoDate<='2013-03-31'";
    readRaw(state, sql.c_str(), AllLines);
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

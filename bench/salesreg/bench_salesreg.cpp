// The sales register over a year of 20,000 invoices with 100,000 lines, 5,000 parties, 2,000
// items and the invoices' ledger lines: the Datewise data (the rows and totals its template
// receives), the "All Tax " split into tmpcommen and the month analysis, each beside one plain
// query on raw SQLite giving the same figures (target: within twice the raw time), and opening
// the screen, whose load runs the month analysis (target under 200 ms).

#include "platform/forms/testing.h"
#include "platform/reports/engine.h"
#include "platform/reports/reporttemplate.h"
#include "platform/runtime/functions.h"
#include "salesreg/rptsalesreg.h"
#include "salesreg/salesregister.h"
#include "state/runstate.h"

#include "bench/screenbench.h"
#include "bench/year.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

using benchraw::Statement;

constexpr int Parties = 5000;
constexpr int Items = 2000;
constexpr int Invoices = 20000;
constexpr int LinesPerInvoice = 5;
// These codes are parties 1 and 2, which the bench data sets aside as ledgers; customers start at
// 3.
constexpr int SalesLedger = 1, TaxLedger = 2;

// Fixes the year at 2012, so that the calls below pass only the day index.
std::string isoDay(int dayOfYear) { return benchraw::isoDay(2012, dayOfYear); }

// The masters come first, then for each invoice its document and its three postings. Head, lines
// and postings are derived from the same few figures, so the totals taken from any of them agree.
void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, K, requno, Multiitems) VALUES ('N', 'N', 1, 'Y')");
    benchyear::units(w, {"NOS"});
    benchyear::parties(w, {.count = Parties, .type = "Customer", .city = "City ", .cities = 40, .group = 14,
                           .ledgers = 2, .ledgerGroup = 6});
    benchyear::items(w, {.count = Items, .rate = 100});
    // Gives party 1, the sales ledger, an opening value of -1000, so that the month analysis has a
    // balance to bring forward.
    benchraw::exec(w, "INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (1, '2012-04-01', -1000)");
    year::RawRows rows(w);
    for (int v = 1; v <= Invoices; ++v) {
        // Every fifth invoice is of kind LI and the others EI, so 4,000 of the 20,000 are LI. The
        // posting's type takes the same kind.
        const std::string day = isoDay(v * 365 / Invoices), kind = v % 5 ? "EI" : "LI";
        // Invoice 1 has an assessed value of 500 + 1 = 501, VAT of 62.625 and a net of 563.625.
        const double ass = 100.0 * LinesPerInvoice + v % 100, vat = ass * 0.125, net = ass + vat;
        // Adding 3 to a remainder of 4998 gives codes 3 to 5000, which leaves out the two ledgers.
        const int customer = 3 + v % (Parties - 2);
        std::vector<year::Row> lines;
        // The first line takes up the varying part, so the lines add up to the assessed value: for
        // invoice 1, 101 and four times 100 make 501.
        for (int s = 1; s <= LinesPerInvoice; ++s)
            lines.push_back({{"productcode", 1 + (v * 5 + s) % Items}, {"quantity", 2},
                             {"amount", s == 1 ? 100.0 + v % 100 : 100.0}});
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", v}, {"chlnno", v}, {"chlndt", day}, {"entrytype", "Invoice"}, {"invtype", kind},
                        {"clientcode", 3}, {"partycode", customer}, {"assamt", ass}, {"vatamt", vat}, {"netamt", net}},
                       lines, {.written = false});
        // The debit of the net equals the two credits: 563.625 against 501 and 62.625. The ledger
        // split below relies on this shape, with the customer on the debit side only and exactly
        // two credited ledgers for each invoice.
        year::postings(rows, {{"ENTRYNO", v}, {"CHLNNO", v}, {"type", kind}, {"chlndate", day}},
                       {{{"ledgercode", customer}, {"DR", net}, {"CR", 0.0}},
                        {{"ledgercode", SalesLedger}, {"DR", 0.0}, {"CR", ass}},
                        {{"ledgercode", TaxLedger}, {"DR", 0.0}, {"CR", vat}}});
    }
}

benchraw::CompanyFile &company()
{
    // The year is filled once, on the first call; the month dates are set again on each call.
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    run::MonthStartDate = rt::Date::fromYmd(2012, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2012, 6, 30);
    return c;
}

const rt::Date From = rt::Date::fromYmd(2012, 4, 1);
// The last day is included. The raw queries reach the same range with chlndt < '2013-04-01'.
const rt::Date To = rt::Date::fromYmd(2013, 3, 31);

void BM_SalesRegisterDatewise(benchmark::State &state)
{
    company();
    // The template and the selection are prepared ahead of the loop, so only the reading of the
    // data and the summing are timed.
    const reports::ReportTemplate t =
        reports::loadTemplate(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/rptSalesRegisterDateWaise1.rpt"));
    salesreg::Choice c;
    c.listText = QStringLiteral("All");
    c.from = From;
    c.to = To;
    c.company = 3;
    const registers::Print print = salesreg::salesRegisterPrints(c).front();
    reports::RunSettings settings;
    settings.selectionFormula = print.selection;
    double net = 0;
    long long rows = 0;
    for (auto _ : state) {
        const reports::ReportRows data = reports::readReportData(run::CompanyConnection(), t, settings);
        // Takes the first row set of the result as the register's main rows. The reference points
        // into data, which is read afresh in each pass, so it must not be kept beyond the pass.
        const reports::RowSet &main = data.begin()->second;
        const int col = main.column(QStringLiteral("netamt"));
        // Set back to zero in each pass, so the counter shows the net of one reading and can be
        // compared with the raw twin.
        net = 0;
        for (const auto &r : main.rows)
            net += r[col].toDoubleOr(0);
        rows = static_cast<long long>(main.rows.size());
    }
    state.counters["rows"] = double(rows);
    state.counters["net"] = net;
}
BENCHMARK(BM_SalesRegisterDatewise)->Unit(benchmark::kMillisecond);

void BM_SalesRegisterDatewiseRaw(benchmark::State &state)
{
    Statement s(company().raw,
                "select h.ENTRYNO, h.chlnno, h.chlndt, h.invtype, h.assamt, h.vatamt, h.netamt, p.partyname, p.city "
                "from InvHead h left join PartyMaster p on p.partycode = h.partycode "
                "where h.chlndt >= '2012-04-01' and h.chlndt < '2013-04-01' and h.clientcode = 3 "
                "and h.entrytype = 'Invoice' order by h.chlndt, h.chlnno");
    double net = 0;
    long long rows = 0;
    for (auto _ : state) {
        net = 0;
        rows = 0;
        while (s.row()) {
            // Fetches all nine columns as text, since SQLite converts a value only when it is
            // asked for; stepping alone would leave that work out of the time. Column 6, read
            // again as a number below, is netamt.
            for (int i = 0; i < 9; ++i)
                benchmark::DoNotOptimize(s.columnText(i));
            net += s.columnNumber(6);
            ++rows;
        }
        s.done();
    }
    state.counters["rows"] = double(rows);
    state.counters["net"] = net;
}
BENCHMARK(BM_SalesRegisterDatewiseRaw)->Unit(benchmark::kMillisecond);

void BM_LedgerSplit(benchmark::State &state)
{
    company();
    int rows = 0;
    // Each pass overwrites rows, so the counter reports the last fill and not a sum over the
    // passes.
    for (auto _ : state)
        rows = salesreg::fillLedgerSplitRows(run::CompanyConnection(), QStringLiteral("All"), 3, From, To);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LedgerSplit)->Unit(benchmark::kMillisecond);

// The same rows as one statement: value, credited ledgers and gross of each invoice, in order.
void BM_LedgerSplitRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    // Has to run before the insert is prepared, because SQLite looks up the table at that point.
    // seq numbers the rows as they arrive and so keeps the order of the sorted select. IF NOT
    // EXISTS allows the benchmark to be entered more than once on the same connection.
    benchraw::exec(db, "CREATE TEMP TABLE IF NOT EXISTS split (seq INTEGER PRIMARY KEY, EntryNo DOUBLE, Type TEXT, "
                     "a301 DOUBLE, a1 TEXT)");
    // Three selects are joined, and k sorts them within an invoice: 0 for the assessed value, 1
    // for the credited ledgers by posting rowid, 2 for the gross. The test CR <> 0 drops the
    // customer's debit. Invoice 1 gives four rows: 501, then 501 for the sales ledger, 62.625 for
    // the tax ledger, and 563.625.
    Statement insert(db,
                     "insert into split (EntryNo, Type, a301, a1) "
                     "select n, t, v, l from (select h.chlndt d, h.chlnno n, 0 k, 0 r, 'ASS.VALUE' t, h.assamt v, "
                     " h.chlnno || '  ' || strftime('%d/%m/%Y', h.chlndt) || '  ' || ifnull(p.partyname, '') l "
                     " from InvHead h left join PartyMaster p on p.partycode = h.partycode "
                     " where h.chlndt >= '2012-04-01' and h.chlndt < '2013-04-01' and h.clientcode = 3 and h.entrytype = 'Invoice' "
                     "union all select h.chlndt, a.CHLNNO, 1, a.rowid, ifnull(l.partyname, ''), a.CR, "
                     " h.chlnno || '  ' || strftime('%d/%m/%Y', h.chlndt) || '  ' || ifnull(p.partyname, '') "
                     " from InvHead h join account a on a.ENTRYNO = h.ENTRYNO and a.CHLNNO = h.chlnno "
                     " and a.type in ('EI', 'LI') and a.CR <> 0 left join PartyMaster l on l.partycode = a.ledgercode "
                     " left join PartyMaster p on p.partycode = h.partycode "
                     " where h.chlndt >= '2012-04-01' and h.chlndt < '2013-04-01' and h.clientcode = 3 and h.entrytype = 'Invoice' "
                     "union all select h.chlndt, h.chlnno, 2, 0, 'U GROSS AMT', h.netamt, "
                     " h.chlnno || '  ' || strftime('%d/%m/%Y', h.chlndt) || '  ' || ifnull(p.partyname, '') "
                     " from InvHead h left join PartyMaster p on p.partycode = h.partycode "
                     " where h.chlndt >= '2012-04-01' and h.chlndt < '2013-04-01' and h.clientcode = 3 and h.entrytype = 'Invoice') "
                     "x order by d, n, k, r");
    for (auto _ : state) {
        // Emptying and refilling form one transaction, so SQLite commits once for each pass and
        // not once for each statement.
        benchraw::exec(db, "BEGIN IMMEDIATE");
        benchraw::emptyWorkTable(db, "split"); // as the program empties tmpcommen
        insert.run();
        benchraw::exec(db, "COMMIT");
    }
    // Counts the rows of the last insert only, which makes it comparable with the count the
    // program's fill returns.
    state.counters["rows"] = double(insert.changes());
}
BENCHMARK(BM_LedgerSplitRaw)->Unit(benchmark::kMillisecond);

// The months' rounded sales, beside the raw unrounded sum.
void BM_FillGridmonth(benchmark::State &state)
{
    company();
    // The first function sets the ledger through run::WorkPartyCode, not through the form, and the
    // second reads the credit total back from the form's text box as a number.
    benchraw::timeMonthGrid<rptSalesReg>(
        state, SalesLedger, "credit", [](rptSalesReg &, int ledger) { run::WorkPartyCode = ledger; },
        [](rptSalesReg &f) { return rt::Val(f.txtCRTOTAL->Text()); });
}
BENCHMARK(BM_FillGridmonth)->Unit(benchmark::kMillisecond);

// The two month figures as plain queries: the year's sales by month, and the ledger's months
// with its balance brought forward.
void BM_FillGridmonthRaw(benchmark::State &state)
{
    // Takes the same ledger and the same "credit" label as the screen's benchmark, so the two
    // results can be set side by side.
    benchraw::timeMonthGridRaw(state, company().raw, "Invoice", SalesLedger, "credit");
}
BENCHMARK(BM_FillGridmonthRaw)->Unit(benchmark::kMillisecond);

// The window made, loaded and unloaded: with the making of its controls, which has no SQL twin.
void BM_SalesRegisterWindow(benchmark::State &state)
{
    company();
    benchraw::timeOpening<rptSalesReg>(state);
}
BENCHMARK(BM_SalesRegisterWindow)->Unit(benchmark::kMillisecond);

// The load of the made window, as the desktop runs it at each opening.
void BM_SalesRegisterOpen(benchmark::State &state)
{
    company();
    rptSalesReg &f = forms::Default<rptSalesReg>();
    // Stands before the loop so that it is in place for every load; failOnMessage then turns a
    // message recorded during the loads into a failure of the benchmark.
    forms::testing::DialogScript script;
    for (auto _ : state)
        f.Form_Load();
    benchraw::failOnMessage(state, script);
}
BENCHMARK(BM_SalesRegisterOpen)->Unit(benchmark::kMillisecond);

// What the load reads, every cell as text: the settings row every screen reads as it opens and
// the year's sales of every kind by month.
void BM_SalesRegisterOpenRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement settings(db, "select * from utility");
    // Groups on the first seven characters of the date, such as 2012-04. No invoice type is named,
    // so EI and LI are summed together.
    Statement months(db, "select substr(chlndt, 1, 7), sum(netamt) from InvHead where clientcode = 3 and "
                         "entrytype = 'Invoice' and chlndt >= '2012-04-01' and chlndt < '2013-04-01' group by 1");
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.texts());
        benchmark::DoNotOptimize(months.texts());
    }
}
BENCHMARK(BM_SalesRegisterOpenRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

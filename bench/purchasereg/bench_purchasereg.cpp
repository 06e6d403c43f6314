// The purchase registers over a year of 20,000 supplier bills with 100,000 lines, 5,000 suppliers,
// 2,000 items, the bills' ledger lines and 20,000 goods-inward notes with 100,000 lines: the Date
// wise detail data and the goods-inward register data (the rows and totals their templates
// receive), the ledger-wise split into tmpcommen and the month grid, each beside one plain query on
// raw SQLite giving the same figures (target: within twice the raw time), and opening the screen,
// whose load runs the month grid (target under 200 ms).

#include "platform/forms/testing.h"
#include "platform/reports/engine.h"
#include "platform/reports/reporttemplate.h"
#include "platform/runtime/functions.h"
#include "purchasereg/purchaseregisters.h"
#include "purchasereg/rptrawmartialpurchasereg.h"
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

constexpr int Suppliers = 5000;
constexpr int Items = 2000;
constexpr int Bills = 20000;
constexpr int LinesPerBill = 5;
constexpr int Notes = 20000;
constexpr int LinesPerNote = 5;
constexpr int PurchaseLedger = 1, TaxLedger = 2;

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, K, requno, Multiitems) VALUES ('N', 'N', 1, 'Y')");
    benchyear::units(w, {"NOS"});
    benchyear::parties(w, {.count = Suppliers, .type = "Supplier", .city = "City ", .cities = 40, .group = 15,
                           .ledgers = 2, .ledgerGroup = 7});
    benchyear::items(w, {.count = Items, .rate = 100});
    year::RawRows rows(w);
    for (int v = 1; v <= Bills; ++v) {
        const std::string day = benchraw::isoDay(v * 365 / Bills);
        const double ass = 100.0 * LinesPerBill + v % 100, duty = ass * 0.14, vat = (ass + duty) * 0.04,
                     net = ass + duty + vat;
        const int supplier = 3 + v % (Suppliers - 2);
        std::vector<year::Row> lines;
        for (int s = 1; s <= LinesPerBill; ++s)
            lines.push_back({{"productcode", 1 + (v * 5 + s) % Items}, {"Quantity", 2}, {"Rate", 50},
                             {"Amount", s == 1 ? 100.0 + v % 100 : 100.0}});
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", v}, {"chlnno", v}, {"chlndt", day}, {"entrytype", "Purchase"},
                        {"invtype", "SupPurchase"}, {"clientcode", 3}, {"partycode", supplier}, {"purchasetype", "Cenvat"},
                        {"TAXCODE", 2}, {"billno", "S-" + std::to_string(v)}, {"BillDate", day}, {"assamt", ass},
                        {"cenvat", duty}, {"vatamt", vat}, {"netamt", net}},
                       lines, {.written = false});
        year::postings(rows, {{"ENTRYNO", v}, {"CHLNNO", v}, {"type", "SupPurchase"}, {"chlndate", day}},
                       {{{"ledgercode", PurchaseLedger}, {"DR", ass + duty}, {"CR", 0.0}},
                        {{"ledgercode", TaxLedger}, {"DR", vat}, {"CR", 0.0}},
                        {{"ledgercode", supplier}, {"DR", 0.0}, {"CR", net}}});
    }
    for (int n = 1; n <= Notes; ++n) {
        std::vector<year::Row> lines;
        for (int s = 1; s <= LinesPerNote; ++s)
            lines.push_back({{"materialcode", 1 + (n * 5 + s) % Items}, {"inwqty", 10}, {"okqty", 9}, {"rejectedqty", 1},
                             {"PURCHASEBAL", s % 3 ? 0.0 : 9.0}, {"Rate", 50}});
        year::document(rows, year::GoodsInward,
                       {{"entryno", n}, {"Ginno", n}, {"Gindate", benchraw::isoDay(n * 365 / Notes)},
                        {"supCode", 3 + n % (Suppliers - 2)}, {"entrytype", n % 4 ? "AgPO" : "Inward"}, {"clientcode", 3},
                        {"chlnno", "DC-" + std::to_string(n)}},
                       lines);
    }
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    run::MonthStartDate = rt::Date::fromYmd(2012, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2012, 6, 30);
    run::RegisterType = QStringLiteral("Purchase");
    return c;
}

const rt::Date From = rt::Date::fromYmd(2012, 4, 1);
const rt::Date To = rt::Date::fromYmd(2013, 3, 31);

reports::ReportTemplate templateOf(const char *name)
{
    return reports::loadTemplate(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + QString::fromLatin1(name));
}

// The rows the template receives and the sums of the named columns over them.
void readTemplate(benchmark::State &state, const reports::ReportTemplate &t, const QString &selection,
                  const QStringList &columns)
{
    reports::RunSettings settings;
    settings.selectionFormula = selection;
    std::vector<double> sums(columns.size());
    long long rows = 0;
    for (auto _ : state) {
        const reports::ReportRows data = reports::readReportData(run::CompanyConnection(), t, settings);
        const reports::RowSet &main = data.begin()->second;
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int c = 0; c < columns.size(); ++c) {
            const int col = main.column(columns[c]);
            for (const auto &r : main.rows)
                sums[c] += r[col].toDoubleOr(0);
        }
        rows = static_cast<long long>(main.rows.size());
    }
    state.counters["rows"] = double(rows);
    for (int c = 0; c < columns.size(); ++c)
        state.counters[columns[c].toStdString()] = sums[c];
}

void BM_PurchaseRegisterDatewise(benchmark::State &state)
{
    company();
    purchasereg::PurchaseChoice c;
    c.detail = true;
    c.from = From;
    c.to = To;
    c.company = 3;
    const purchasereg::Print print = purchasereg::purchaseRegisterPrints(c).prints.front();
    readTemplate(state, templateOf("rptpurchaseRegisterDateWaiseDetail.rpt"), print.selection,
                 {QStringLiteral("hass"), QStringLiteral("hnet")});
}
BENCHMARK(BM_PurchaseRegisterDatewise)->Unit(benchmark::kMillisecond);

// The bills with their lines in order, every column the template receives (the line's place in
// its bill, the duty and tax, the head's figures on its first line), each read as text; each
// bill's figures counted once, on its first line.
void BM_PurchaseRegisterDatewiseRaw(benchmark::State &state)
{
    Statement s(company().raw,
                "select h.ENTRYNO, h.chlnno, h.chlndt, h.billno, h.BillDate, h.purchasetype, p.partyname, p.city, "
                "i.PartNo, i.Description, d.Quantity, d.Rate, d.Amount, "
                "row_number() over (partition by h.ENTRYNO order by d.rowid) as line, h.assamt, "
                "ifnull(h.cenvat, 0) + ifnull(h.edamt, 0) + ifnull(h.hedamt, 0), ifnull(h.vatamt, 0), h.netamt "
                "from InvHead h left join InvDtl d on d.ENTRYNO = h.ENTRYNO "
                "left join PartyMaster p on p.partycode = h.partycode "
                "left join ProductMaster i on i.ProductCode = d.productcode "
                "where h.invtype = 'SupPurchase' and h.chlndt >= '2012-04-01' and h.chlndt < '2013-04-01' "
                "and h.clientcode = 3 order by h.chlndt, h.chlnno, h.ENTRYNO, d.rowid");
    constexpr int Columns = 18, Line = 13, Ass = 14, Net = 17;
    double ass = 0, net = 0;
    long long rows = 0;
    for (auto _ : state) {
        ass = net = 0;
        rows = 0;
        while (s.row()) {
            for (int i = 0; i < Columns; ++i)
                benchmark::DoNotOptimize(s.columnText(i));
            if (s.columnNumber(Line) == 1) {
                ass += s.columnNumber(Ass);
                net += s.columnNumber(Net);
            }
            ++rows;
        }
        s.done();
    }
    state.counters["rows"] = double(rows);
    state.counters["hass"] = ass;
    state.counters["hnet"] = net;
}
BENCHMARK(BM_PurchaseRegisterDatewiseRaw)->Unit(benchmark::kMillisecond);

void BM_GoodsInwardRegister(benchmark::State &state)
{
    company();
    purchasereg::InwardChoice c;
    c.from = From;
    c.to = To;
    c.company = 3;
    readTemplate(state, templateOf("RepoGinRegDateWise.rpt"), purchasereg::inwardRegisterPrint(c).selection,
                 {QStringLiteral("okqty"), QStringLiteral("PURCHASEBAL")});
}
BENCHMARK(BM_GoodsInwardRegister)->Unit(benchmark::kMillisecond);

// The rows as the report reads them, in the engine's own order: the report sorts them as it lays
// them out, which its read does not time.
void BM_GoodsInwardRegisterRaw(benchmark::State &state)
{
    Statement s(company().raw,
                "select g.entryno, g.Ginno, g.Gindate, g.entrytype, g.chlnno, g.chlndt, p.partyname, d.srno, i.PartNo, "
                "i.Description, d.inwqty, d.okqty, d.rejectedqty, d.PURCHASEBAL, d.amount "
                "from GINHead g join GINdetl d on d.entryno = g.entryno "
                "left join PartyMaster p on p.partycode = g.supCode "
                "left join ProductMaster i on i.ProductCode = d.materialcode "
                "where g.Gindate >= '2012-04-01' and g.Gindate < '2013-04-01' and g.clientcode = 3");
    double ok = 0, bal = 0;
    long long rows = 0;
    for (auto _ : state) {
        ok = bal = 0;
        rows = 0;
        // Each column read as what it holds, as the report's reader takes it: a number made into
        // a text for every cell was work the program never does.
        while (s.row()) {
            for (int i : {2, 3, 4, 5, 6, 8, 9})
                benchmark::DoNotOptimize(s.columnText(i));
            for (int i : {0, 1, 7, 10, 12, 14})
                benchmark::DoNotOptimize(s.columnNumber(i));
            ok += s.columnNumber(11);
            bal += s.columnNumber(13);
            ++rows;
        }
        s.done();
    }
    state.counters["rows"] = double(rows);
    state.counters["okqty"] = ok;
    state.counters["PURCHASEBAL"] = bal;
}
BENCHMARK(BM_GoodsInwardRegisterRaw)->Unit(benchmark::kMillisecond);

void BM_PurchaseLedgerSplit(benchmark::State &state)
{
    company();
    int rows = 0;
    for (auto _ : state)
        rows = purchasereg::fillPurchaseLedgerSplit(run::CompanyConnection(), 3, From, To);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PurchaseLedgerSplit)->Unit(benchmark::kMillisecond);

// The same rows as one statement: value, debited ledgers and gross of each bill, in order.
void BM_PurchaseLedgerSplitRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    benchraw::exec(db, "CREATE TEMP TABLE IF NOT EXISTS split (seq INTEGER PRIMARY KEY, EntryNo DOUBLE, Type TEXT, "
                     "a301 DOUBLE, a1 TEXT)");
    Statement insert(db,
                     "insert into split (EntryNo, Type, a301, a1) "
                     "select n, t, v, l from (select h.chlnno n, h.ENTRYNO e, 0 k, 0 r, 'ASS.VALUE' t, h.assamt v, "
                     " h.chlnno || '  ' || strftime('%d/%m/%Y', h.chlndt) || '  ' || ifnull(p.partyname, '') l "
                     " from InvHead h left join PartyMaster p on p.partycode = h.partycode "
                     " where h.chlndt >= '2012-04-01' and h.chlndt < '2013-04-01' and h.clientcode = 3 and h.invtype = 'SupPurchase' "
                     "union all select a.CHLNNO, h.ENTRYNO, 1, a.rowid, ifnull(l.partyname, ''), a.DR, "
                     " h.chlnno || '  ' || strftime('%d/%m/%Y', h.chlndt) || '  ' || ifnull(p.partyname, '') "
                     " from InvHead h join account a on a.ENTRYNO = h.ENTRYNO and a.CHLNNO = h.chlnno "
                     " and a.type = 'SupPurchase' and a.DR <> 0 left join PartyMaster l on l.partycode = a.ledgercode "
                     " left join PartyMaster p on p.partycode = h.partycode "
                     " where h.chlndt >= '2012-04-01' and h.chlndt < '2013-04-01' and h.clientcode = 3 and h.invtype = 'SupPurchase' "
                     "union all select h.chlnno, h.ENTRYNO, 2, 0, 'U GROSS AMT', h.netamt, "
                     " h.chlnno || '  ' || strftime('%d/%m/%Y', h.chlndt) || '  ' || ifnull(p.partyname, '') "
                     " from InvHead h left join PartyMaster p on p.partycode = h.partycode "
                     " where h.chlndt >= '2012-04-01' and h.chlndt < '2013-04-01' and h.clientcode = 3 and h.invtype = 'SupPurchase') "
                     "x order by n, e, k, r");
    for (auto _ : state) {
        benchraw::exec(db, "BEGIN IMMEDIATE");
        benchraw::emptyWorkTable(db, "split"); // as the program empties tmpcommen
        insert.run();
        benchraw::exec(db, "COMMIT");
    }
    state.counters["rows"] = double(insert.changes()); // on either engine
}
BENCHMARK(BM_PurchaseLedgerSplitRaw)->Unit(benchmark::kMillisecond);

// The months' rounded purchases, beside the raw unrounded sum.
void BM_PurchaseFillGridmonth(benchmark::State &state)
{
    company();
    benchraw::timeMonthGrid<rptRawMartialPurchasereg>(
        state, PurchaseLedger, "debit", [](rptRawMartialPurchasereg &f, int ledger) { f.GridLedgerCode = ledger; },
        [](rptRawMartialPurchasereg &f) { return rt::Val(f.TXTDRTOTAL->Text()); });
}
BENCHMARK(BM_PurchaseFillGridmonth)->Unit(benchmark::kMillisecond);

// The two month figures as plain queries: the year's purchases by month, and the ledger's months
// with its balance brought forward.
void BM_PurchaseFillGridmonthRaw(benchmark::State &state)
{
    benchraw::timeMonthGridRaw(state, company().raw, "Purchase", PurchaseLedger, "debit");
}
BENCHMARK(BM_PurchaseFillGridmonthRaw)->Unit(benchmark::kMillisecond);

// The window made, loaded and unloaded: with the making of its controls, which has no SQL twin.
void BM_PurchaseRegisterWindow(benchmark::State &state)
{
    company();
    benchraw::timeOpening<rptRawMartialPurchasereg>(state);
}
BENCHMARK(BM_PurchaseRegisterWindow)->Unit(benchmark::kMillisecond);

// The load of the made window, as the desktop runs it at each opening.
void BM_PurchaseRegisterOpen(benchmark::State &state)
{
    company();
    rptRawMartialPurchasereg &f = forms::Default<rptRawMartialPurchasereg>();
    forms::testing::DialogScript script;
    for (auto _ : state)
        f.Form_Load();
    benchraw::failOnMessage(state, script);
}
BENCHMARK(BM_PurchaseRegisterOpen)->Unit(benchmark::kMillisecond);

// What the load reads, every cell as text: the settings row every screen reads as it opens and
// the year's purchases by month.
void BM_PurchaseRegisterOpenRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement settings(db, "select * from utility");
    Statement months(db, "select substr(chlndt, 1, 7), sum(netamt) from InvHead where clientcode = 3 and "
                         "entrytype = 'Purchase' and chlndt >= '2012-04-01' and chlndt < '2013-04-01' group by 1");
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.texts());
        benchmark::DoNotOptimize(months.texts());
    }
}
BENCHMARK(BM_PurchaseRegisterOpenRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

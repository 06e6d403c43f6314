// The monthly fill of a labour-charge invoice over a year of 5,000 delivery challans with 20,000
// lines for 20 customers: one customer's month filled into the invoice's line grid beside the
// same rows (challans, lines, items, units and tax ledgers) from one plain query on raw SQLite
// (target: within twice the raw time). Run headless: QT_QPA_PLATFORM=offscreen.

#include "platform/forms/testing.h"
#include "sales/frminvoice.h"
#include "state/runstate.h"

#include "bench/screenbench.h"
#include "bench/year.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

using benchraw::isoDay;
using benchraw::Statement;

constexpr int Customers = 20;
constexpr int Items = 500;
// 250 challans per customer over the year, one about every day and a half. A month then holds some
// 21 challans, or about 85 lines, well above the 50 that both benchmarks demand.
constexpr int Challans = 5000;
constexpr int LinesPerChallan = 4;
constexpr int Measured = 7;   // the customer billed

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, ckhTirvelErp) VALUES ('N', 'Y')");
    benchyear::units(w, {"NOS"});
    benchyear::parties(w, {.count = Customers, .name = "Customer ", .type = "Customer"});
    // Code 100 is the TAXCODE of every challan line below, so it must exist and lie above the
    // customers' codes.
    benchraw::exec(w, "INSERT INTO PartyMaster (partycode, partyname, partytype) VALUES (100, 'VAT 12.5%', 'Customer')");
    benchyear::items(w, {.count = Items});
    year::RawRows rows(w);
    for (int c = 1; c <= Challans; ++c) {
        const std::string day = isoDay(c * 365 / Challans);
        std::vector<year::Row> lines;
        // Amounts agree with each other: 5 at 10 is 50, and 12.5% of that is 6.25. Items run on
        // from challan to challan and wrap within 1 to 500: challan 6 takes 26 to 29, and the last
        // line of challan 124 returns to item 1.
        for (int s = 1; s <= LinesPerChallan; ++s)
            lines.push_back({{"sno", s}, {"productcode", 1 + (c * 4 + s) % Items}, {"Quantity", 5}, {"BalQty", 5},
                             {"UnitCode", 1}, {"Rate", 10}, {"Amount", 50}, {"TAXCODE", 100}, {"taxamt", 6.25},
                             {"billnoi", std::to_string(c % 300)}, {"challanno", "CH-" + std::to_string((c * 7 + s) % 1000)},
                             {"chlndti", day}});
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", c}, {"chlnno", c}, {"chlndt", day}, {"entrytype", "DC"}, {"invtype", "SUBCDC"},
                        {"partycode", 1 + c % Customers}, {"clientcode", 3}},
                       lines);
    }
}

benchraw::CompanyFile &company()
{
    // Filled once, on the first call, and then shared by both benchmarks, so they read the same
    // rows.
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    return c;
}

void BM_MonthlyFill(benchmark::State &state)
{
    company();
    forms::testing::DialogScript script;
    frmInvoice &f = forms::Default<frmInvoice>();
    f.Load();
    // Customer, type and date together pick what is filled. The raw query names the same customer
    // and all of August 2012, so a change here has to be made there as well.
    f.cmbcustname->setText(QStringLiteral("Customer %1").arg(Measured));
    f.cmbInvType->setText(QStringLiteral("Labour Charge"));
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2012, 8, 15)));
    // Taken before the timed passes. The check after the loop wants at least 50 rows here already
    // and the same number at the end, so a refill must replace the lines and not append to them.
    const int rows = f.fa->Rows();
    for (auto _ : state)
        f.fillMonthlyLI();
    if (rows < 50 || f.fa->Rows() != rows || !script.messages().empty())
        state.SkipWithError("the month's lines were not filled");
    state.SetLabel(std::to_string(rows - 1) + " lines");
}
BENCHMARK(BM_MonthlyFill)->Unit(benchmark::kMillisecond);

void BM_MonthlyFillRaw(benchmark::State &state)
{
    // The customer taken by its name, as the screen takes the one typed.
    Statement month(company().raw,
                    "SELECT h.chlnno, h.chlndt, p.PartNo, p.Description, d.BalQty, u.UnitName, d.Rate, d.Amount, d.kg, "
                    "d.rod, d.FOD, d.FID, d.pono, d.podate, t.PARTYNAME, d.taxamt, d.stock, d.sno, d.billnoi, "
                    "d.challanno, d.chlndti, d.Quantity FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO AND "
                    "d.chlnno=h.chlnno LEFT JOIN ProductMaster p ON p.ProductCode=d.productcode "
                    "LEFT JOIN UnitMaster u ON u.UnitCode=d.UnitCode LEFT JOIN PartyMaster t ON t.PARTYCODE=d.TAXCODE "
                    "WHERE h.invtype='SUBCDC' AND h.partycode=(SELECT PARTYCODE FROM PartyMaster WHERE PARTYNAME=?) AND h.clientcode=3 AND h.chlndt>='2012-08-01' "
                    "AND h.chlndt<='2012-08-31' ORDER BY h.chlndt, h.chlnno, d.challanno, d.srno");
    // Bound once, since SQLite keeps bindings when a statement is reset and run again.
    month.text(1, "Customer " + std::to_string(Measured));
    const int columns = month.q.columns();
    for (auto _ : state) {
        int n = 0;
        // Reads every column of every line as text, so the raw time includes fetching the values
        // and not just stepping over the rows.
        for (; month.row(); ++n)
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(month.columnText(c));
        month.done();
        if (n < 50)
            state.SkipWithError("the month's lines were not read");
    }
}
BENCHMARK(BM_MonthlyFillRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

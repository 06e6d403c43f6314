// A company year of 20,000 goods inward notes with 100,000 lines and 20,000 supplier bills
// quoting them. The bill-passing screen's open, the open goods inward line lookup of a supplier,
// each beside the same reads on the raw SQLite API (targets: under 200 ms each).

#include "bench/rawsqlite.h"
#include "common/frmfind.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/forms/testing.h"
#include "purchase/frmpurchase.h"
#include "state/runstate.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using benchraw::isoDay;
using benchraw::Statement;

constexpr int Notes = 20000;
constexpr int LinesPerNote = 5;
constexpr int Bills = 20000;
constexpr int LinesPerBill = 2;
constexpr int Suppliers = 200;
constexpr int Items = 500;
constexpr int SavedSupplier = 7;

int supplier(int note) { return 1 + note % Suppliers; }
int item(int note, int srno) { return 1 + (note * 5 + srno) % Items; }

void fill(sqlite3 *w)
{
    sqlite3_exec(w, "INSERT INTO Utility (E, M, C, invno) VALUES ('N', 'N', 'N', 'Y')", nullptr, nullptr, nullptr);
    sqlite3_exec(w, "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2)", nullptr, nullptr, nullptr);
    sqlite3_exec(w, "INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES "
                    "(900, 'Purchase VAT 12.5%', 'PurchaseDuties & Taxes', 12.5)",
                 nullptr, nullptr, nullptr);
    Statement party(w, "INSERT INTO PartyMaster (partycode, partyname, partytype) VALUES (?, ?, 'Supplier')");
    for (int p = 1; p <= Suppliers; ++p)
        party.integer(1, p).text(2, "Supplier " + std::to_string(p)).run();
    Statement product(w, "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate) "
                         "VALUES (?, ?, ?, 1, 10)");
    for (int i = 1; i <= Items; ++i)
        product.integer(1, i).text(2, "R-" + std::to_string(i)).text(3, "Material " + std::to_string(i)).run();
    Statement note(w, "INSERT INTO GINHead (entryno, Ginno, Ginno1, Gindate, chlnno, chlndt, supCode, pono, entrytype, "
                      "clientcode, usercode) VALUES (?, ?, ?, ?, ?, ?, ?, '', 'AgPO', 3, 1)");
    Statement noteLine(w, "INSERT INTO GINdetl (entryno, ginno, srno, materialcode, POSRNO, inwqty, okqty, Rate, REM, "
                          "PURCHASEBAL, unitcode) VALUES (?, ?, ?, ?, ?, 10, 10, 10, 'N', ?, 1)");
    for (int n = 1; n <= Notes; ++n) {
        const std::string day = isoDay(n * 360 / Notes);
        note.integer(1, n).integer(2, n).integer(3, n).text(4, day).text(5, "DC-" + std::to_string(n)).text(6, day)
            .integer(7, supplier(n)).run();
        for (int s = 1; s <= LinesPerNote; ++s)
            noteLine.integer(1, n).integer(2, n).integer(3, s).integer(4, item(n, s)).integer(5, s)
                .real(6, s <= LinesPerBill ? 9 : 10).run();
    }
    // Each bill bills one of the first two lines of its note.
    Statement bill(w, "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, invtype, entrytype, partycode, clientcode, billno, "
                      "netamt, PENDINGNEXTYEAR) VALUES (?, ?, ?, 'SupPurchase', 'Purchase', ?, 3, ?, 1125, 'REG')");
    Statement billLine(w, "INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, InvoiceNo, exEntrynoi, POSRNO, "
                          "Quantity, Rate, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 10, 10)");
    for (int b = 1; b <= Bills; ++b) {
        bill.integer(1, b).integer(2, b).text(3, isoDay(b * 360 / Bills)).integer(4, supplier(b))
            .text(5, "B-" + std::to_string(b)).run();
        for (int s = 1; s <= LinesPerBill; ++s)
            billLine.integer(1, b).integer(2, b).integer(3, s).integer(4, item(b, s)).integer(5, b).integer(6, b)
                .integer(7, s).run();
    }
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    run::MonthStartDate = run::YearStartDate;
    run::MonthEndDate = run::YearEndDate;
    run::WorkLookupPartyCode = SavedSupplier;
    return c;
}

void BM_PurchaseScreenOpen(benchmark::State &state)
{
    company();
    forms::testing::DialogScript script;
    for (auto _ : state) {
        frmPurchase &f = forms::Default<frmPurchase>();
        f.Unload();
    }
    if (!script.messages().empty())
        state.SkipWithError(script.messages().front().prompt.toStdString().c_str());
}
BENCHMARK(BM_PurchaseScreenOpen)->Unit(benchmark::kMillisecond);

// What the load reads: the settings rows and the purchase types.
void BM_PurchaseScreenOpenRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement types(db, "select PurcTypeName from purctype order by PurcTypeNo");
    Statement settings(db, "select * from Utility");
    Statement rounding(db, "select * from PurchSetting");
    for (auto _ : state) {
        benchmark::DoNotOptimize(types.rows());
        benchmark::DoNotOptimize(settings.rows());
        benchmark::DoNotOptimize(rounding.rows());
    }
}
BENCHMARK(BM_PurchaseScreenOpenRaw)->Unit(benchmark::kMillisecond);

// The lookup window opening on the supplier's open lines: the rows counted, the first page read.
void BM_GoodsInwardLineLookup(benchmark::State &state)
{
    company();
    const QString sql = forms::Default<frmPurchase>().ginLinesQuery();
    int rows = 0;
    for (auto _ : state) {
        LookupRows lookup(sql, {}, 12);
        rows = lookup.rowCount();
        benchmark::DoNotOptimize(lookup.row(0));
    }
    if (rows == 0)
        state.SkipWithError("no open line listed");
    state.counters["lines"] = rows;
}
BENCHMARK(BM_GoodsInwardLineLookup)->Unit(benchmark::kMillisecond);

void BM_GoodsInwardLineLookupRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    const char *lines = "from GINHead h join GINdetl d on d.entryno=h.entryno join ProductMaster p on "
                        "p.ProductCode=d.materialcode where h.supCode=7 and h.clientcode=3 and d.PURCHASEBAL>0";
    Statement count(db, (std::string("select count(*) ") + lines).c_str());
    Statement page(db, (std::string("select h.Ginno1, h.chlnno, h.chlndt, h.pono, h.podt, h.entryno, p.Description, "
                                    "p.PartNo, d.Rate, d.okqty, h.entrytype, d.PURCHASEBAL ") +
                        lines + " order by 1 limit 200")
                           .c_str());
    for (auto _ : state) {
        benchmark::DoNotOptimize(count.number());
        benchmark::DoNotOptimize(page.rows());
    }
}
BENCHMARK(BM_GoodsInwardLineLookupRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::FormRegistry::resetAll();
    run::resetRunState();
    return 0;
}

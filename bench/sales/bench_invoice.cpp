// The invoice screen over a company year of 5,000 parties, 2,000 items, 100,000 documents and
// 100,000 invoice lines: the making of the screen's window (target under 200 ms), its load beside
// the load's queries on the raw SQLite API, the find frame's number lists beside their read, one
// item's stock on hand through the shared query beside a plain query of the
// same figure (target: within twice the raw time), the commit of one line with its checks (target
// under 50 ms), and the customer and vehicle lists opening (target under 200 ms each).

#include "common/frmfind.h"
#include "common/stockonhand.h"
#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "sales/frminvoice.h"
#include "state/runstate.h"

#include "bench/screenbench.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

using benchraw::Statement;

using benchraw::isoDay;

constexpr int Parties = 5000;
constexpr int Items = 2000;
constexpr int Invoices = 25000;
constexpr int LinesPerInvoice = 4;
constexpr int Documents = 100000;   // the invoices and other documents of the year
constexpr int Measured = 7;   // the item whose stock is read
constexpr int Customer = 10;   // the invoice's customer

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, K, requno, Multiitems) VALUES ('N', 'N', 1, 'Y')");
    benchraw::exec(w, "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG')");
    {
        Statement party(w, "INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES (?, ?, ?, ?)");
        for (int p = 1; p <= Parties; ++p)
            party.integer(1, p).text(2, "Party " + std::to_string(p))
                .text(3, p % 50 == 0 ? "SalesDuties & Taxes" : "Customer").real(4, p % 50 == 0 ? 12.5 : 0).rows();
        Statement item(w, "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, wom) "
                          "VALUES (?, ?, ?, 1, 100, 1)");
        Statement opening(w, "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (?, '2012-04-01', 1000)");
        for (int i = 1; i <= Items; ++i) {
            item.integer(1, i).text(2, "P-" + std::to_string(i)).text(3, "Item " + std::to_string(i)).rows();
            opening.integer(1, i).rows();
        }
        year::RawRows rows(w);
        const auto head = [&](int v, const std::string &day, const char *entrytype, const char *invtype,
                              const std::vector<year::Row> &lines) {
            year::document(rows, year::Invoice,
                           {{"ENTRYNO", v}, {"chlnno", v}, {"chlndt", day}, {"entrytype", entrytype}, {"invtype", invtype},
                            {"partycode", 1 + v % Parties}, {"vehno", "MH-" + std::to_string(v % 900)}},
                           lines, {.written = false});
        };
        // The delivery challans, without lines.
        for (int v = Invoices + 1; v <= Documents; ++v)
            head(v, isoDay(v % 365), "DC", "SUBCDC", {});
        for (int v = 1; v <= Invoices; ++v) {
            std::vector<year::Row> lines;
            for (int s = 1; s <= LinesPerInvoice; ++s)
                lines.push_back({{"productcode", 1 + (v * 4 + s) % Items}, {"Quantity", 2}});
            head(v, isoDay(v * 365 / Invoices), "Invoice", v % 5 ? "EI" : "LI", lines);
        }
    }
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    run::MonthStartDate = rt::Date::fromYmd(2012, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2012, 6, 30);
    return c;
}

frmInvoice &screen()
{
    company();
    return forms::Default<frmInvoice>();
}

// The window made, loaded and unloaded: mostly the making of its controls, which has no SQL twin
// (target: under 200 ms).
void BM_InvoiceScreenWindow(benchmark::State &state)
{
    company();
    benchraw::timeOpening<frmInvoice>(state);
}
BENCHMARK(BM_InvoiceScreenWindow)->Unit(benchmark::kMillisecond);

// The load of the made window, as the desktop runs it at each opening.
void BM_InvoiceOpen(benchmark::State &state)
{
    frmInvoice &f = screen();
    forms::testing::DialogScript script;
    for (auto _ : state)
        f.Form_Load();
    benchraw::failOnMessage(state, script);
}
BENCHMARK(BM_InvoiceOpen)->Unit(benchmark::kMillisecond);

// What the load reads, every cell as text: the settings row, the units and the tax ledgers.
void BM_InvoiceOpenRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement settings(db, "select * from Utility limit 1");
    Statement units(db, "Select UnitName from UnitMaster");
    Statement ledgers(db, "select PARTYNAME from PARTYMASTER where partytype='SalesDuties & Taxes'");
    for (auto _ : state) {
        for (Statement *s : {&settings, &units, &ledgers})
            benchmark::DoNotOptimize(s->texts());
    }
}
BENCHMARK(BM_InvoiceOpenRaw)->Unit(benchmark::kMillisecond);

// The find frame's two lists of invoice numbers, filled when it first shows (the load, which
// empties them, untimed).
void BM_InvoiceFindNumbers(benchmark::State &state)
{
    frmInvoice &f = screen();
    forms::testing::DialogScript script;
    for (auto _ : state) {
        state.PauseTiming();
        f.Form_Load();
        state.ResumeTiming();
        f.fillFindNumbers();
    }
    benchraw::failOnMessage(state, script);
    state.counters["numbers"] = f.Combo3->ListCount();
}
BENCHMARK(BM_InvoiceFindNumbers)->Unit(benchmark::kMillisecond);

// The numbers read once, as text, as the lists take them.
void BM_InvoiceFindNumbersRaw(benchmark::State &state)
{
    Statement numbers(company().raw, "select distinct chlnno from InvHead where entrytype='Invoice' order by chlnno");
    int read = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(read = numbers.texts());
    state.counters["numbers"] = read;
}
BENCHMARK(BM_InvoiceFindNumbersRaw)->Unit(benchmark::kMillisecond);

void BM_ItemStock(benchmark::State &state)
{
    company();
    double stock = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(stock = stock::onHand(run::CompanyConnection(), Measured, rt::Date::fromYmd(2013, 3, 31)));
    state.counters["stock"] = stock;
}
BENCHMARK(BM_ItemStock)->Unit(benchmark::kMicrosecond);

// The same figure as one plain statement over every kind the settings (D, J and chkdbselection
// "N" by default, K "N") count: the latest opening, then from its day each line of the item with
// its own head's kind and date. It must give the program's figure.
void BM_ItemStockRaw(benchmark::State &state)
{
    Statement stock(company().raw,
                    "with o(d, q) as (select ENTRYdt, QTY from OPDSAPRODUCT where Productcode=?1 and ENTRYdt<=?2"
                    " order by ENTRYdt desc limit 1), f(d) as (select coalesce((select d from o), '0000'))"
                    " select coalesce((select q from o), 0) + coalesce((select sum(m) from ("
                    "  select (select sum(case when h.invtype='IS' collate nocase then -d.Quantity"
                    "   when h.chlnno<>d.chlnno then 0 when h.entrytype='Purchase' collate nocase then d.Quantity"
                    "   when h.entrytype='Invoice' collate nocase and h.invtype collate nocase in ('EI','LI') then -d.Quantity"
                    "   when h.invtype collate nocase in ('CO','Purchaserejection','DN') then -d.Quantity"
                    "   when h.invtype collate nocase in ('Salesrejection','CN') then d.Quantity"
                    "   when h.invtype='MR' collate nocase and h.entrytype='Material RECEIPT' collate nocase then d.Quantity end)"
                    "   from InvHead h where h.ENTRYNO=d.ENTRYNO and h.chlndt>=(select d from f) and h.chlndt<=?2) as m"
                    "  from InvDtl d where d.productcode=?1"
                    "  union all select (select sum(case when h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y'"
                    "   collate nocase then d.okqty end) from GINHead h where h.entryno=d.entryno and h.Ginno=d.ginno"
                    "   and h.Gindate>=(select d from f) and h.Gindate<=?2)"
                    "  from GINdetl d where d.materialcode=?1"
                    "  union all select case when type='WIP' collate nocase then productqty when type='Transfer' collate"
                    "   nocase then -productqty end from wipHeader where productcode=?1 and EntryDate>=(select d from f)"
                    "   and EntryDate<=?2"
                    "  union all select (select case when h.type='WIP' collate nocase then -d.productqty when h.type="
                    "   'Transfer' collate nocase then d.productqty else 0 end - coalesce(d.SCRAPQTY,0) from wipHeader h"
                    "   where h.EntryNO=d.entryno and h.EntryDate>=(select d from f) and h.EntryDate<=?2)"
                    "  from wipDetail d where d.MaterialProdCode=?1) as moves), 0)");
    double value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(value = stock.integer(1, Measured).text(2, "2013-03-31").number());
    state.counters["stock"] = value;
    if (value != stock::onHand(run::CompanyConnection(), Measured, rt::Date::fromYmd(2013, 3, 31)))
        state.SkipWithError("not the program's figure");
}
BENCHMARK(BM_ItemStockRaw)->Unit(benchmark::kMicrosecond);

void BM_InvoiceLineCommit(benchmark::State &state)
{
    frmInvoice &f = screen();
    forms::testing::DialogScript script;
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))   // an entry already open is not saved
        f.Command1_Click(0);
    f.cmbcustname->setText(QStringLiteral("Party %1").arg(Customer));
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2013, 3, 31)));
    f.fa->setTextMatrix(1, frmInvoice::ColPartNo, QStringLiteral("P-%1").arg(Measured));
    f.fa->setTextMatrix(1, frmInvoice::ColDescription, QStringLiteral("Item %1").arg(Measured));
    f.fa->setTextMatrix(1, frmInvoice::ColRate, QStringLiteral("100"));
    f.fa->setTextMatrix(1, frmInvoice::ColVatName, QStringLiteral("Party 50"));
    for (auto _ : state) {
        f.fa->setTextMatrix(1, frmInvoice::ColQty, QStringLiteral("3"));
        f.lineEdited(1, frmInvoice::ColQty);
    }
    benchraw::failOnMessage(state, script);
    state.counters["total"] = f.txtTotal->Text().toDouble();
}
BENCHMARK(BM_InvoiceLineCommit)->Unit(benchmark::kMillisecond);

// A lookup opening: its rows counted and the first page read, as the window shows them.
void openLookup(benchmark::State &state, const QString &sql, int columns)
{
    company();
    int rows = 0;
    for (auto _ : state) {
        LookupRows list(sql, {}, columns);
        benchmark::DoNotOptimize(list.row(0));
        rows = list.rowCount();
    }
    state.counters["rows"] = rows;
}
// The count and the first page, every cell read as text as the window takes it.
void openLookupRaw(benchmark::State &state, const char *count, const char *page)
{
    Statement counting(company().raw, count), first(company().raw, page);
    for (auto _ : state) {
        benchmark::DoNotOptimize(counting.number());
        benchmark::DoNotOptimize(first.texts());
    }
}

void BM_InvoiceCustomerPick(benchmark::State &state)
{
    openLookup(state, QStringLiteral("select partyName,Partycode,city from PartyMaster "), 3);
}
BENCHMARK(BM_InvoiceCustomerPick)->Unit(benchmark::kMillisecond);

void BM_InvoiceCustomerPickRaw(benchmark::State &state)
{
    // The rows in the statement's own order, the names trimmed, as the window's first page.
    openLookupRaw(state, "select count(*) from PartyMaster",
                  "select trim(partyName), Partycode, trim(city) from PartyMaster limit 200");
}
BENCHMARK(BM_InvoiceCustomerPickRaw)->Unit(benchmark::kMillisecond);

void BM_InvoiceVehiclePick(benchmark::State &state)
{
    openLookup(state, QStringLiteral("SELECT DISTINCT(vehno) from INVHEAD"), 1);
}
BENCHMARK(BM_InvoiceVehiclePick)->Unit(benchmark::kMillisecond);

// One pass over the heads: the distinct numbers counted beside the first page of them, in the
// statement's own order as the window lists them.
void BM_InvoiceVehiclePickRaw(benchmark::State &state)
{
    Statement page(company().raw, "select vehno, count(*) over () from (select distinct vehno from InvHead) limit 200");
    int rows = 0;
    for (auto _ : state) {
        if (page.row())
            rows = int(page.columnNumber(1));
        benchmark::DoNotOptimize(page.columnText(0));
        while (page.row())
            benchmark::DoNotOptimize(page.columnText(0));
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_InvoiceVehiclePickRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

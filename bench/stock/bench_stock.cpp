// A company year of stock movement: 5,000 parties, 2,000 items and 100,000 document lines of every
// stock-moving kind (supplier bills, goods inward and 57F4 returns, material receipts, invoices,
// 57F4 and delivery challans, issue slips, notes and rejections, production and transfers); one
// party in ten heads is party 1, which also holds 500 items' openings. Each view of the stock
// statement as the screen builds, lists and totals it, beside one plain query on the raw SQLite
// API giving the same figures: the item movement ledger of one item over the year, the stock
// summary of the 2,000 items and the vendor-wise stock summary of party 1. Target: within twice
// its time.

#include "accounts/frminventryitem.h"
#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/forms/testing.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

// The sizes of the generated year. Heads and lines scale together, as each head has two: 50,000
// heads make the 100,000 lines. The queries carry no sizes, so a change here changes only the
// data, but the timings then no longer compare with earlier ones.
constexpr int Parties = 5000;
constexpr int Items = 2000;
constexpr int Heads = 50000;   // two lines each
// The item whose ledger is timed. It must lie between 1 and Items: the screen finds it by the
// texts "P-17" and "Item 17" that fill writes, the raw query by the code 17.
constexpr int Measured = 17;
// The party whose summary is timed. VendorOpenings must not pass Items, since fill writes the
// party openings inside its loop over the items.
constexpr int Vendor = 1;
constexpr int VendorOpenings = 500;

using benchraw::Statement;

std::string isoDay(int dayOfYear) { return benchraw::isoDay(2010, dayOfYear); }

// Fills an empty company file through the raw handle, with no random input: each value follows
// from the loop index, so the screen and the raw queries face the same rows on every run.
void fill(sqlite3 *w)
{
    // RawYearMoves spells out in SQL which movements count under these settings. Change a letter
    // here and that query must change with it, or the screen and the raw query stop giving the
    // same figures.
    benchraw::exec(w, "INSERT INTO Utility (E, D, K, J, chkdbselection) VALUES ('N', 'N', 'N', 'Y', 'N')");
    benchyear::parties(w, {.count = Parties, .type = "Customer"});
    // Statements prepared once and run again for each item with new bindings. wom is 1 on every
    // item because RawSummary lists only those, and the opening value 1200 is the 100 pieces at
    // the rate of 12.
    Statement item(w, "INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, rate, wom) VALUES (?, ?, ?, 1, 12, 1)");
    Statement partyOpening(w, "INSERT INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY) VALUES (?, ?, '2010-04-01', 40)");
    Statement opening(w, "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY, opvalue) VALUES (?, '2010-04-01', 100, 1200)");
    for (int i = 1; i <= Items; ++i) {
        item.integer(1, i).text(2, "P-" + std::to_string(i)).text(3, "Item " + std::to_string(i)).run();
        opening.integer(1, i).run();
        // Items 1 to 500 get a second opening of 40 held by the party, apart from the item's own
        // opening of 100. The vendor summary reads the 40, the stock summary the 100.
        if (i <= VendorOpenings)
            partyOpening.integer(1, i).integer(2, Vendor).run();
    }
    year::RawRows rows(w);
    const char *const time = "1899-12-30 10:00:00";
    // The entry type and invoice type of each kind, indexed by k. The tenth pair is not read, as
    // the branch for k 9 writes its own entry type, but it must stay so that 10 and 11 still find
    // WIP and Transfer. Those two use the first text only.
    const char *const kinds[][2] = {{"Purchase", "SupPurchase"}, {"Invoice", "EI"},  {"Material Receipt", "MR"},
                                    {"Invoice", "LI"},           {"Outward", "CO"},  {"IssueSlip", "IS"},
                                    {"Invoice", "CN"},           {"Invoice", "Purchaserejection"},
                                    {"DC", "SUBCDC"},            {"GIN", ""},        {"WIP", ""}, {"Transfer", ""}};
    // The kinds take turns, so each gets 4,166 or 4,167 heads spread over the whole period. The
    // entry number h is unique across all kinds, not within one.
    for (int h = 1; h <= Heads; ++h) {
        const int k = h % 12;
        // Days rise with the entry number, about 139 heads to a day: heads 1 to 138 give day 0,
        // head 139 gives 1 and head 50,000 gives 360. The product is taken in int, which holds up
        // to some 5.9 million heads.
        const std::string day = isoDay(h * 360 / Heads);
        // Head 20 goes to party 1 and head 5021 to party 22. The second branch never yields party
        // 1, because h % Parties is zero only when h is also a multiple of ten, so that party has
        // exactly the 5,000 heads of the first branch.
        const int partyCode = h % 10 == 0 ? Vendor : 1 + h % Parties;
        const auto itemOf = [h](int s) { return 1 + (h * 7 + s * 13) % Items; };
        std::vector<year::Row> lines;
        // Kinds 0 to 8 share the invoice tables and differ only in their two type texts. Their
        // lines carry 2 and 3 pieces, worth 10 and 20.
        if (k <= 8) {
            for (int s = 1; s <= 2; ++s)
                lines.push_back({{"productcode", itemOf(s)}, {"Quantity", 1.0 + s}, {"Amount", 10.0 * s},
                                 {"challanno", "C 1"}, {"size1", "Worker"}});
            year::document(rows, year::Invoice,
                           {{"ENTRYNO", h}, {"chlnno", h}, {"chlndt", day}, {"TIMEALL", time}, {"entrytype", kinds[k][0]},
                            {"invtype", kinds[k][1]}, {"partycode", partyCode}, {"billno", std::to_string(h) + "/A"},
                            {"dono", ""}, {"exciseflag", 1}},
                           lines, {.written = false});
        } else if (k == 9) {
            for (int s = 1; s <= 2; ++s)
                lines.push_back({{"materialcode", itemOf(s)}, {"okqty", 3.0}, {"amount", 30.0}, {"STOCKEFFECT", "Y"}});
            year::document(rows, year::GoodsInward,
                           {{"entryno", h}, {"Ginno", h}, {"Gindate", day}, {"chlnno", "77"}, {"supCode", partyCode},
                            {"entrytype", h % 2 ? "AgPO" : "Inward"}, {"TIMEALL", time}},
                           lines, {.written = false});
        } else {
            for (int s = 1; s <= 2; ++s)
                lines.push_back({{"MaterialProdCode", itemOf(s)}, {"productqty", 2}, {"amount", 20},
                                 {"SCRAPQTY", s == 1 ? 0.5 : 0.0}});
            year::document(rows, year::Production,
                           {{"EntryNO", h}, {"EntryDate", day}, {"TIMEALL", time}, {"productcode", itemOf(0)},
                            {"productqty", 5}, {"type", kinds[k][0]}, {"bno", h}, {"TXTTOTAMT", 100}},
                           lines, {.written = false});
        }
    }
}

benchraw::CompanyFile &company()
{
    // Built by the first benchmark that asks for it and then shared by all of them, including the
    // repeated calls the library makes to settle its iteration count. Every caller asks before its
    // timed loop, so the filling is never in a timing.
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2011.db"), 2010, fill);
    return c;
}

// The shared stock statement on the company file, with a print control and no waits.
frminventryitem &statementScreen()
{
    // Called for its effect: the file has to be filled before the screen is first created below.
    company();
    sys::setSleepScale(0);
    // Static because the run state keeps a pointer to it after this function returns.
    static reports::ReportControl report;
    run::MainReportControl = &report;
    return forms::Default<frminventryitem>();
}

// A view built over and over by the screen, "Take Preview?" answered No; its rows and closing.
template <class Build>
void buildView(benchmark::State &state, frminventryitem &f, Build build)
{
    // The same two days that the raw benchmarks bind as text. Both ends are included in the raw
    // queries, which use between.
    run::PeriodFromDate = rt::Date::fromYmd(2010, 4, 1);
    run::PeriodToDate = rt::Date::fromYmd(2011, 3, 31);
    forms::testing::DialogScript script;
    for (auto _ : state) {
        // One answer is given for each build, inside the loop, as the number of iterations is not
        // known beforehand.
        script.answer(forms::vbNo);
        build();
    }
    // Read once after the loop, so the counters describe the last build and cost no time. One grid
    // row is taken off to compare with the raw query's row count.
    state.counters["rows"] = double(f.fa->Rows() - 1);
    state.counters["closing"] = f.txtcloqty->Text().toDouble();
}

void BM_ItemMovement(benchmark::State &state)
{
    frminventryitem &f = statementScreen();
    // The screen is one shared instance, so each benchmark picks its own view before building and
    // does not count on what the one before it chose.
    f.optitemdtl->setValue(true);
    f.txtdata->setText(QStringLiteral("P-%1").arg(Measured));
    f.TXTPRODUCTDESC->setText(QStringLiteral("Item %1").arg(Measured));
    buildView(state, f, [&] { f.itemdtl(); });
}
// Each screen view is registered just before its raw counterpart, so in the default order the two
// times stand one under the other in the report.
BENCHMARK(BM_ItemMovement)->Unit(benchmark::kMillisecond);

// The same rows in the listing's order: by date, then kind, then each kind's own order. Every
// branch starts from the item's own lines, a party's name looked up by its code.
const char *const RawMovement = R"(
select * from (
 select o.ENTRYdt d, 0 k, 0 o1, null o2, 'OPENING' a1, o.QTY q, o.opvalue v, 'OPENING' a4, null t, o.Productcode e
   from OPDSAPRODUCT o where o.Productcode=?1 and o.ENTRYdt=?2
 union all
 select h.chlndt, case when h.entrytype='Purchase' collate nocase then 1
                       when h.invtype='MR' collate nocase then 4 when h.invtype='EI' collate nocase then 6
                       when h.invtype='LI' collate nocase then 7 when h.invtype='CO' collate nocase then 8
                       when h.invtype collate nocase in ('Salesrejection','CN') then 12
                       when h.invtype collate nocase in ('Purchaserejection','DN') then 13 else 16 end,
        case when h.entrytype='Purchase' collate nocase or h.invtype='CO' collate nocase then h.ENTRYNO else 0 end,
        h.TIMEALL, h.invtype || '/' || h.chlnno, d.Quantity, d.Amount,
        (select trim(partyname) from PartyMaster where partycode=h.partycode), h.invtype, h.ENTRYNO
   from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno
  where d.productcode=?1 and h.chlndt between ?2 and ?3
    and (h.entrytype='Purchase' collate nocase or h.invtype collate nocase in
         ('MR','EI','LI','CO','Salesrejection','CN','Purchaserejection','DN','SUBCDC'))
 union all
 select h.chlndt, 11, h.ENTRYNO, h.TIMEALL, 'ISSUESLIP/' || h.chlnno, d.Quantity, null, d.size1, h.invtype, d.ENTRYNO
   from InvDtl d cross join InvHead h on h.ENTRYNO=d.ENTRYNO
  where d.productcode=?1 and h.chlndt between ?2 and ?3 and h.invtype='IS' collate nocase
 union all
 select h.Gindate, 5, h.entryno, h.TIMEALL, '57F4 INWARD/' || h.Ginno || '/' || trim(h.chlnno), d.okqty, d.amount,
        (select trim(partyname) from PartyMaster where partycode=h.supCode), h.entrytype, h.entryno
   from GINdetl d cross join GINHead h on h.entryno=d.entryno and h.Ginno=d.ginno
  where d.materialcode=?1 and +h.Gindate between ?2 and ?3 and +h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y'
 union all
 select h.EntryDate, case when h.type='WIP' collate nocase then 3 else 14 end, 0, h.TIMEALL, h.type || ': ' || h.EntryNO,
        h.productqty, h.TXTTOTAMT, null, h.type, h.EntryNO
   from wipHeader h where h.productcode=?1 and h.EntryDate between ?2 and ?3 and h.type collate nocase in ('WIP','Transfer')
 union all
 select h.EntryDate, case when h.type='WIP' collate nocase then 9 else 15 end, h.EntryNO, h.TIMEALL,
        'CONSUM/' || h.EntryNO, d.productqty, d.amount, 'WIP/' || h.EntryNO || '/' || h.bno, h.type, h.EntryNO
   from wipHeader h join wipDetail d on d.entryno=h.EntryNO
  where d.MaterialProdCode=?1 and h.EntryDate between ?2 and ?3 and h.type collate nocase in ('WIP','Transfer')
 union all
 select h.EntryDate, 10, h.EntryNO, h.TIMEALL, 'SCRAP/' || h.EntryNO, d.SCRAPQTY, null, 'WIP/' || h.EntryNO || '/' || h.bno,
        h.type, h.EntryNO
   from wipHeader h join wipDetail d on d.entryno=h.EntryNO
  where d.MaterialProdCode=?1 and h.EntryDate between ?2 and ?3 and coalesce(d.SCRAPQTY,0)<>0
) order by d, k, o1, o2
)";

void BM_ItemMovementRaw(benchmark::State &state)
{
    benchraw::CompanyFile &c = company();
    // Prepared outside the loop: the raw time covers binding, running and reading, not the parsing
    // and planning of the SQL.
    Statement s(c.raw, RawMovement);
    int rows = 0;
    for (auto _ : state) {
        s.integer(1, Measured).text(2, "2010-04-01").text(3, "2011-03-31");
        // Reset on each pass, so the counter gives the rows of one reading and not the sum over
        // all iterations.
        rows = 0;
        while (s.row()) {
            // Columns 0 to 3 are the sort keys d, k, o1 and o2; 4 to 9 are the cells a listing
            // shows. Reading each as text makes SQLite produce the value, and DoNotOptimize keeps
            // the compiler from dropping the read.
            for (int i = 4; i < 10; ++i)
                benchmark::DoNotOptimize(s.columnText(i));
            ++rows;
        }
        // Ends the pass before the next one binds again, as SQLite refuses bindings on a statement
        // that has been stepped and not reset.
        s.done();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ItemMovementRaw)->Unit(benchmark::kMillisecond);

// The stock summary: every flagged item's opening of the from date, its counted receipts and
// issues of the year and its closing, in description order.
void BM_StockSummary(benchmark::State &state)
{
    frminventryitem &f = statementScreen();
    f.optsummary->setValue(true);
    buildView(state, f, [&] { f.summery(); });
}
BENCHMARK(BM_StockSummary)->Unit(benchmark::kMillisecond);

// A raw summary read to its end over and over: its two texts, its rows and the sum of closings.
template <class Bind>
void readSummaryRows(benchmark::State &state, Statement &s, Bind bind)
{
    int rows = 0;
    double closing = 0;
    for (auto _ : state) {
        bind();
        rows = 0;
        closing = 0;
        while (s.row()) {
            for (int i = 0; i < 2; ++i)
                benchmark::DoNotOptimize(s.columnText(i));
            // Both summary queries must keep their closing as the sixth column and their two texts
            // first, since this loop reads them by position.
            closing += s.columnNumber(5);
            ++rows;
        }
        s.done();
    }
    state.counters["rows"] = rows;
    state.counters["closing"] = closing;
}

// The counted movements of the year on the settings D "N", K "N", J "Y", chkdbselection "N".
const char *const RawYearMoves = R"(
 select d.productcode item, case when h.entrytype='Purchase' collate nocase or h.invtype collate nocase in
        ('MR','Salesrejection','CN') then d.Quantity else 0 end r,
        case when h.entrytype='Purchase' collate nocase or h.invtype collate nocase in ('MR','Salesrejection','CN')
        then 0 else d.Quantity end i
   from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno
  where h.chlndt between ?1 and ?2 and (h.entrytype='Purchase' collate nocase or (h.invtype collate nocase in
        ('EI','LI') and h.entrytype='Invoice' collate nocase) or h.invtype collate nocase in
        ('CO','Salesrejection','CN','Purchaserejection','DN') or (h.invtype='MR' collate nocase and
        h.entrytype='Material RECEIPT' collate nocase) or (h.invtype='SUBCDC' collate nocase and h.entrytype='DC' collate nocase))
 union all
 select d.productcode, 0, d.Quantity from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO
  where h.chlndt between ?1 and ?2 and h.invtype='IS' collate nocase
 union all
 select d.materialcode, d.okqty, 0 from GINHead h join GINdetl d on d.entryno=h.entryno and d.ginno=h.Ginno
  where h.Gindate between ?1 and ?2 and h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y' collate nocase
 union all
 select h.productcode, case when h.type='WIP' collate nocase then h.productqty else 0 end,
        case when h.type='WIP' collate nocase then 0 else h.productqty end
   from wipHeader h where h.EntryDate between ?1 and ?2 and h.type collate nocase in ('WIP','Transfer')
 union all
 select d.MaterialProdCode, case when h.type='Transfer' collate nocase then d.productqty else 0 end,
        case when h.type='WIP' collate nocase then d.productqty else 0 end + coalesce(d.SCRAPQTY,0)
   from wipHeader h join wipDetail d on d.entryno=h.EntryNO where h.EntryDate between ?1 and ?2
)";

// The movements are summed per item in t before the join, so an item's opening is not repeated for
// each movement. The left joins keep items lacking an opening or movements, counted as 0: an
// opening of 100 with 2 received and 2.5 issued closes at 99.5. An item whose closing rounds to
// zero at three decimals is dropped, even if it moved.
const std::string RawSummary = std::string(R"(
with m(item, r, i) as ()") + RawYearMoves + R"(),
t(item, r, i) as (select item, sum(r), sum(i) from m group by item)
select p.PartNo, p.Description, coalesce(o.q,0), coalesce(t.r,0), coalesce(t.i,0), coalesce(o.q,0)+coalesce(t.r,0)-coalesce(t.i,0)
  from ProductMaster p left join (select Productcode, sum(QTY) q from OPDSAPRODUCT where ENTRYdt=?1 group by Productcode) o
    on o.Productcode=p.ProductCode left join t on t.item=p.ProductCode
 where p.wom=1 and round(coalesce(o.q,0)+coalesce(t.r,0)-coalesce(t.i,0), 3)<>0
 order by p.Description
)";

void BM_StockSummaryRaw(benchmark::State &state)
{
    benchraw::CompanyFile &c = company();
    Statement s(c.raw, RawSummary.c_str());
    // Parameter 1 serves twice in this query, as the start of the period and as the exact date of
    // the openings, so it must stay the date fill gives them.
    readSummaryRows(state, s, [&] { s.text(1, "2010-04-01").text(2, "2011-03-31"); });
}
BENCHMARK(BM_StockSummaryRaw)->Unit(benchmark::kMillisecond);

// The vendor-wise stock summary of party 1 over the year: its items' openings, what came from it,
// what went to it and what lies with it.
void BM_VendorSummary(benchmark::State &state)
{
    frminventryitem &f = statementScreen();
    run::YearStartDate = rt::Date::fromYmd(2010, 4, 1);
    // This stays in the shared file for whatever runs later. In the registered order the other two
    // screen views have already run by then, and the raw queries do not read Utility.
    benchraw::exec(company().raw, "UPDATE Utility SET F='Y'");
    f.optparty->setValue(true);
    f.txtdata->setText(QStringLiteral("Party %1").arg(Vendor));
    f.txtProductmaster->setText(QString());
    buildView(state, f, [&] { f.partyitem(); });
}
BENCHMARK(BM_VendorSummary)->Unit(benchmark::kMillisecond);

// The same rows in the screen's order: items of the party's openings, then of its documents, then
// of its goods inward, each by code.
const char *const RawVendorSummary = R"(
with m(item, r, i) as (
 select d.productcode, case when h.invtype collate nocase in ('CO','EI','LI','SUBCDC','Purchaserejection','DN')
        then 0 else d.Quantity end, case when h.invtype collate nocase in ('CO','EI','LI','SUBCDC','Purchaserejection','DN')
        then d.Quantity else 0 end
   from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno
  where h.partycode=?1 and h.chlndt between ?2 and ?3 and ((h.entrytype='Purchase' collate nocase and h.exciseflag=1)
        or h.invtype collate nocase in ('CO','Salesrejection','CN','Purchaserejection','DN')
        or (h.invtype collate nocase in ('EI','LI') and h.entrytype='Invoice' collate nocase)
        or (h.invtype='MR' collate nocase and h.entrytype='Material RECEIPT' collate nocase)
        or (h.invtype='SUBCDC' collate nocase and h.entrytype='DC' collate nocase))
 union all
 select d.materialcode, coalesce(d.okqty,0)+coalesce(d.rejectedqty,0), 0 from GINHead h join GINdetl d
     on d.entryno=h.entryno and d.ginno=h.Ginno
  where h.supCode=?1 and h.Gindate between ?2 and ?3 and h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y' collate nocase
 union all
 select d.MaterialProdCode, 0, d.productqty from wipHeader h join wipDetail d on d.entryno=h.EntryNO
  where d.partycode=?1 and h.EntryDate between ?2 and ?3 and h.type='WIP' collate nocase
 union all
 select h.productcode, h.productqty, 0 from wipHeader h
  where h.partycode=?1 and h.EntryDate between ?2 and ?3 and h.type='WIP' collate nocase
),
listed(item, k) as (select Productcode, 1 from opparty where PARTYCODE=?1
  union select d.productcode, 2 from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO
         where h.partycode=?1 and coalesce(h.invtype,'')<>'IS' collate nocase
  union select d.materialcode, 3 from GINHead h join GINdetl d on d.entryno=h.entryno and d.ginno=h.Ginno
         where h.supCode=?1 and h.Gindate between ?2 and ?3),
items(item, k) as (select item, min(k) from listed where item is not null group by item),
t(item, r, i) as (select item, sum(r), sum(i) from m group by item)
select coalesce(p.PartNo,''), coalesce(p.Description,''), coalesce(o.OPQTY,0), coalesce(t.r,0), coalesce(t.i,0),
       round(coalesce(o.OPQTY,0)+coalesce(t.i,0)-coalesce(t.r,0), 3) c
  from items x left join ProductMaster p on p.ProductCode=x.item
  left join opparty o on o.Productcode=x.item and o.PARTYCODE=?1 and o.ENTRYdt=?2
  left join t on t.item=x.item
 where (coalesce(o.OPQTY,0)<>0 or coalesce(t.r,0)<>0 or coalesce(t.i,0)<>0)
   and round(coalesce(o.OPQTY,0)+coalesce(t.i,0)-coalesce(t.r,0), 3)<>0
 order by x.k, x.item
)";

void BM_VendorSummaryRaw(benchmark::State &state)
{
    benchraw::CompanyFile &c = company();
    Statement s(c.raw, RawVendorSummary);
    // The closing runs the opposite way from the stock summary's, as it is what lies with the
    // party: opening plus issues less receipts. An opening of 40 with 3 sent out and 2 received
    // back closes at 41.
    readSummaryRows(state, s, [&] { s.integer(1, Vendor).text(2, "2010-04-01").text(3, "2011-03-31"); });
}
BENCHMARK(BM_VendorSummaryRaw)->Unit(benchmark::kMillisecond);

} // namespace

// The company file and the print control are function statics, so they are destroyed only after
// runBenchmarks has let go of the screens and the run state that use them.
int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

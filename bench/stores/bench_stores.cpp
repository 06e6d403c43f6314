// The stores entries over a company year of 5,000 parties, 2,000 items and 100,000 moving lines
// (invoices, purchase bills, issue slips, goods inward and transfers): one item's stock on hand
// through the shared query beside one plain aggregate (target: within twice the raw time); the
// item lookup's stock column over every item (target under 200 ms); the opening-stock screen's
// fill and save of 2,000 items and the party-wise fill of 5,000 parties, each beside plain SQL
// giving the same rows (target: within twice the raw time).

#include "common/stockonhand.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/forms/testing.h"
#include "state/runstate.h"
#include "stores/frmopening.h"
#include "stores/frmopeningparty.h"

#include "bench/screenbench.h"
#include "bench/year.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using benchraw::Statement;

std::string isoDay(int dayOfYear) { return benchraw::isoDay(2012, dayOfYear); }

constexpr int Parties = 5000;
constexpr int Items = 2000;
// This counts lines, not documents. The loops below write Documents / 4 = 5,000 documents of each
// kind with four lines apiece, so a new value should stay a multiple of four to keep the line
// count exact.
constexpr int Documents = 20000;   // each kind: 20,000 lines, five kinds
// The item whose stock the two single-item benchmarks ask for. It has to lie between 1 and Items.
// The first invoice already moves it: entry 1 with s = 2 gives item 1 + (1 * 4 + 2) % 2000 = 7.
constexpr int Measured = 7;

// Runs once, when company() builds the file. The figures written here are repeated as constants
// further down: the opening of 1000 valued at 5 on 2012-04-01 and the rate of 10 are what
// BM_StoresOpeningSaveRaw writes back, so a change here needs the same change there.
void fill(sqlite3 *w)
{
    // These settings decide which kinds of movement the program counts into stock. The two raw
    // stock statements are written out for exactly this combination, so with other values here
    // their comparison with the program's figures would no longer hold.
    benchraw::exec(w, "INSERT INTO Utility (E, D, K, chkdbselection) VALUES ('N', 'Y', 'N', 'N')");
    benchyear::units(w, {"NOS", "KG"});
    benchyear::parties(w, {.count = Parties, .city = "Pune"});
    // Prepared once and bound again for each item. There are fewer items than parties, so the
    // modulo never wraps: item i belongs to party i + 1, and items 1 to 2000 take parties 2 to
    // 2001.
    Statement item(w, "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, partycode, rate) "
                      "VALUES (?, ?, ?, 1, ?, 10)");
    Statement opening(w, "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY, opvalue) VALUES (?, '2012-04-01', 1000, 5)");
    for (int i = 1; i <= Items; ++i) {
        item.integer(1, i).text(2, "P-" + std::to_string(i)).text(3, "Item " + std::to_string(i))
            .integer(4, 1 + i % Parties).rows();
        opening.integer(1, i).rows();
    }
    year::RawRows rows(w);
    // Builds the four lines of document number first, each with its own item followed by the
    // columns in same. Document 1 takes items 6 to 9 and document 2 items 10 to 13, and the
    // pattern repeats after 500 documents. A run of 5,000 documents therefore gives each of the
    // 2,000 items exactly ten lines of that kind, which spreads the load evenly over the item
    // codes.
    const auto lines = [](int first, const char *item, std::vector<year::Column> same) {
        std::vector<year::Row> all;
        for (int s = 1; s <= 4; ++s) {
            year::Row line{{item, 1 + (first * 4 + s) % Items}};
            line.insert(line.end(), same.begin(), same.end());
            all.push_back(line);
        }
        return all;
    };
    // Each pair is the head's entrytype and invtype, which the raw statements test to pick a sign.
    // The invoices and issue slips take stock out. A SupPurchase bill matches no case there, so
    // its lines add nothing to stock but still have to be read past.
    const char *kinds[][2] = {{"Invoice", "EI"}, {"Purchase", "SupPurchase"}, {"IssueSlip", "IS"}};
    // Runs on through all three kinds, because they share InvHead and are joined to their lines by
    // ENTRYNO. The challan number v starts again at 1 for each kind, so the first purchase bill is
    // entry 5001 with chlnno 1.
    int entry = 0;
    for (const auto &kind : kinds)
        for (int v = 1; v <= Documents / 4; ++v) {
            ++entry;
            // The multiplication comes before the integer division, which spreads the documents
            // over the year at nearly fourteen a day: v = 13 gives day 0, v = 14 day 1 and v =
            // 5000 day 365. Dividing first would put every document on day 0.
            year::document(rows, year::Invoice,
                           {{"ENTRYNO", entry}, {"chlnno", v}, {"chlndt", isoDay(v * 365 / (Documents / 4))},
                            {"entrytype", kind[0]}, {"invtype", kind[1]}, {"partycode", 1 + entry % Parties}},
                           lines(entry, "productcode", {{"Quantity", 2}}), {.written = false});
        }
    // Goods inward has its own head table and so its own entry numbers from 1. An AgPO note counts
    // its okqty into stock whatever its STOCKEFFECT is, which is why the lines leave that column
    // out; an Inward note would need it to be Y.
    for (int g = 1; g <= Documents / 4; ++g)
        year::document(rows, year::GoodsInward,
                       {{"entryno", g}, {"Ginno", g}, {"Gindate", isoDay(g * 365 / (Documents / 4))}, {"entrytype", "AgPO"},
                        {"supcode", 1 + g % Parties}},
                       lines(g, "materialcode", {{"okqty", 3}}), {.written = false});
    // For a Transfer the head's item goes out and the lines' items come in. Each document here
    // takes out 4 of one item and brings in 1 of each of four, with no scrap, so the stock over
    // all items together stays the same while single items move.
    for (int t = 1; t <= Documents / 4; ++t)
        year::document(rows, year::Production,
                       {{"EntryNO", t}, {"EntryDate", isoDay(t * 365 / (Documents / 4))}, {"productcode", 1 + t % Items},
                        {"productqty", 4}, {"type", "Transfer"}},
                       lines(t, "MaterialProdCode", {{"productqty", 1}, {"SCRAPQTY", 0}}));
    // Gives each party one opening row, for item 1 + p % Items, so party 1 gets item 2 and party
    // 2000 item 1. Party codes do not repeat in the loop, so no two of these rows share a party
    // and item.
    Statement op(w, "INSERT OR IGNORE INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY) VALUES (?, ?, '2012-04-01', 1)");
    for (int p = 1; p <= Parties; ++p)
        op.integer(1, 1 + p % Items).integer(2, p).rows();
}

// Every row of the statement read whole, each column as text, as a screen's grid takes them.
int readRows(Statement &rows)
{
    // The caller's statement is stepped to its end and closed with done(), since the benchmarks
    // pass the same prepared statement in again on the next iteration.
    int n = 0;
    std::string cell;
    while (rows.row()) {
        for (int c = 0; c < rows.q.columns(); ++c) {
            const char *t = rows.columnText(c);
            // A null column, such as the group name of an item without a group, becomes an empty
            // string; assigning from a null pointer would be undefined. The copy is part of the
            // cost being measured, and DoNotOptimize keeps the compiler from dropping it.
            cell.assign(t ? reinterpret_cast<const char *>(t) : "");
            benchmark::DoNotOptimize(cell);
        }
        ++n;
    }
    rows.done();
    return n;
}

// The function's static is built on the first call and shared by all benchmarks of the program, so
// the year is filled once even though the library may enter a benchmark function several times.
// What one benchmark writes is therefore still there for the next, and the saves have to leave the
// same rows behind.
benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    return c;
}

void BM_StoresItemStock(benchmark::State &state)
{
    // Called for its effect, ahead of the timed loop: if this is the first benchmark to run, the
    // filling of the year must not count as stock lookup time.
    company();
    double stock = 0;
    // The local variable does not hide the namespace of the same name, because a name before :: is
    // looked up among namespaces and types only.
    for (auto _ : state)
        benchmark::DoNotOptimize(stock = stock::onHand(run::CompanyConnection(), Measured, rt::Date::fromYmd(2013, 3, 31)));
    state.counters["stock"] = stock;
}
BENCHMARK(BM_StoresItemStock)->Unit(benchmark::kMicrosecond);

// The same figure as one plain statement over every kind the settings (D "Y", K "N",
// chkdbselection "N", J empty) count: the latest opening, then from its day each line of the
// item with its own head's kind and date. It must give the program's figure.
const char *const kRawStock =
    "with o(d, q) as (select ENTRYdt, QTY from OPDSAPRODUCT where Productcode=?1 and ENTRYdt<=?2"
    " order by ENTRYdt desc limit 1), f(d) as (select coalesce((select d from o), '0000'))"
    " select coalesce((select q from o), 0) + coalesce((select sum(m) from ("
    "  select (select sum(case when h.invtype='IS' collate nocase then -d.Quantity when h.chlnno<>d.chlnno then 0"
    "   when h.entrytype='Invoice' collate nocase and h.invtype collate nocase in ('EI','LI') then -d.Quantity"
    "   when h.invtype collate nocase in ('CO','Purchaserejection','DN') then -d.Quantity"
    "   when h.invtype collate nocase in ('Salesrejection','CN') then d.Quantity"
    "   when h.invtype='MR' collate nocase and h.entrytype='Material RECEIPT' collate nocase then d.Quantity end)"
    "   from InvHead h where h.ENTRYNO=d.ENTRYNO and h.chlndt>=(select d from f) and h.chlndt<=?2) as m"
    "  from InvDtl d where d.productcode=?1"
    "  union all select (select sum(case when h.entrytype='AgPO' collate nocase or (h.entrytype='Inward' collate nocase"
    "   and d.STOCKEFFECT='Y' collate nocase) then d.okqty end) from GINHead h where h.entryno=d.entryno"
    "   and h.Ginno=d.ginno and h.Gindate>=(select d from f) and h.Gindate<=?2)"
    "  from GINdetl d where d.materialcode=?1"
    "  union all select case when type='WIP' collate nocase then productqty when type='Transfer' collate nocase"
    "   then -productqty end from wipHeader where productcode=?1 and EntryDate>=(select d from f) and EntryDate<=?2"
    "  union all select (select case when h.type='WIP' collate nocase then -d.productqty when h.type='Transfer'"
    "   collate nocase then d.productqty else 0 end - coalesce(d.SCRAPQTY,0) from wipHeader h where h.EntryNO=d.entryno"
    "   and h.EntryDate>=(select d from f) and h.EntryDate<=?2)"
    "  from wipDetail d where d.MaterialProdCode=?1) as moves), 0)";

void BM_StoresItemStockRaw(benchmark::State &state)
{
    // Prepared outside the loop, so the timing covers binding and running but not parsing.
    // Parameter 1 is the item and parameter 2 the last day. An item with no opening up to that day
    // starts from 0 and from the date '0000', which sorts before any ISO date, so all its
    // movements up to the last day count.
    Statement stock(company().raw, kRawStock);
    double value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(value = stock.integer(1, Measured).text(2, "2013-03-31").number());
    state.counters["stock"] = value;
    // An exact comparison of doubles works because the quantities are whole numbers, whose sums
    // come out the same in whatever order they are added. Fractional quantities in fill could make
    // the two differ in the last bits. The check stands after the loop and is not timed.
    if (value != stock::onHand(run::CompanyConnection(), Measured, rt::Date::fromYmd(2013, 3, 31)))
        state.SkipWithError("not the program's figure");
}
BENCHMARK(BM_StoresItemStockRaw)->Unit(benchmark::kMicrosecond);

// The issue slip's item lookup: every item's stock written for the lookup to join (under 200 ms).
void BM_StoresLookupStock(benchmark::State &state)
{
    company();
    for (auto _ : state)
        stock::fillItemStock(run::CompanyConnection(), rt::Date::fromYmd(2013, 3, 31));
    // A temp table is visible only to the connection that created it, so the count has to go
    // through the same connection that fillItemStock was given.
    state.counters["items"] = double(run::CompanyConnection().scalar(QStringLiteral("select count(*) from temp.tmpItemStock")).toLong());
}
BENCHMARK(BM_StoresLookupStock)->Unit(benchmark::kMillisecond);

// The same work in plain SQL: every item's figure in one grouped statement over the kinds the
// item's stock counts (as BM_StoresItemStockRaw), from each item's latest opening on or before
// the date (the last written of its day), written into a work table in one transaction.
void BM_StoresLookupStockRaw(benchmark::State &state)
{
    sqlite3 *raw = company().raw;
    // The benchmark function can be entered more than once on the same connection, so the table
    // may already be there. It must exist before the next two statements are prepared, as SQLite
    // resolves table names at that point.
    benchraw::exec(raw, "create temp table if not exists rawItemStock (ProductCode integer, stock real)");
    Statement clear(raw, "delete from temp.rawItemStock");
    // In the statement, l finds each item's latest opening day, m lists the movements up to the
    // date with their sign, and s adds up those from the opening day on. The last select starts
    // from ProductMaster with left joins, so an item without opening or movements still gets a
    // row, with stock 0. An opening of 1000 and a single invoice line of 2 after it would give
    // 998.
    Statement fill(raw,
                   "with l(item, d) as (select Productcode, max(ENTRYdt) from OPDSAPRODUCT where ENTRYdt<=?1"
                   " group by Productcode),"
                   " m(item, dt, q) as ("
                   "  select d.productcode, h.chlndt, case when h.invtype='IS' collate nocase then -d.Quantity"
                   "   when h.chlnno<>d.chlnno then 0"
                   "   when h.entrytype='Invoice' collate nocase and h.invtype collate nocase in ('EI','LI') then -d.Quantity"
                   "   when h.invtype collate nocase in ('CO','Purchaserejection','DN') then -d.Quantity"
                   "   when h.invtype collate nocase in ('Salesrejection','CN') then d.Quantity"
                   "   when h.invtype='MR' collate nocase and h.entrytype='Material RECEIPT' collate nocase then d.Quantity end"
                   "  from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO where h.chlndt<=?1"
                   "  union all select d.materialcode, h.Gindate, case when h.entrytype='AgPO' collate nocase or"
                   "   (h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y' collate nocase) then d.okqty end"
                   "  from GINdetl d join GINHead h on h.entryno=d.entryno and h.Ginno=d.ginno where h.Gindate<=?1"
                   "  union all select productcode, EntryDate, case when type='WIP' collate nocase then productqty"
                   "   when type='Transfer' collate nocase then -productqty end from wipHeader where EntryDate<=?1"
                   "  union all select d.MaterialProdCode, h.EntryDate, case when h.type='WIP' collate nocase then"
                   "   -d.productqty when h.type='Transfer' collate nocase then d.productqty else 0 end"
                   "   - coalesce(d.SCRAPQTY,0) from wipDetail d join wipHeader h on h.EntryNO=d.entryno"
                   "  where h.EntryDate<=?1),"
                   " s(item, q) as (select m.item, sum(m.q) from m left join l on l.item=m.item"
                   "  where m.dt>=coalesce(l.d,'0000') group by m.item)"
                   " insert into temp.rawItemStock select p.ProductCode, coalesce((select x.QTY from OPDSAPRODUCT x"
                   " where x.Productcode=l.item and x.ENTRYdt=l.d order by x.rowid desc limit 1),0) + coalesce(s.q,0)"
                   " from ProductMaster p left join l on l.item=p.ProductCode left join s on s.item=p.ProductCode");
    // The delete belongs to each pass: the work table has no key, so without it every iteration
    // would add another 2,000 rows and both the timing and the sums checked below would drift.
    for (auto _ : state) {
        benchraw::exec(raw, "begin");
        clear.run();
        fill.text(1, "2013-03-31").run();
        benchraw::exec(raw, "commit");
    }
    state.counters["items"] = Statement(raw, "select count(*) from temp.rawItemStock").number();
    // Every item's figure as the program's work table holds it: the same sums, also weighted by
    // the item's code.
    stock::fillItemStock(run::CompanyConnection(), rt::Date::fromYmd(2013, 3, 31));
    // The weighted sum catches figures that sit on the wrong item. Items 1 and 2 with stocks 5 and
    // 3 give 8 and 5 + 6 = 11; swapped they still give 8, but 3 + 10 = 13. Both work tables must
    // keep the column names stock and ProductCode for the one text to serve them.
    const char *const sums = "select sum(stock), sum(stock*ProductCode) from temp.%1";
    Statement twin(raw, QString::fromLatin1(sums).arg(QStringLiteral("rawItemStock")).toStdString().c_str());
    data::Recordset program(run::CompanyConnection(), QString::fromLatin1(sums).arg(QStringLiteral("tmpItemStock")));
    // row() has to step the statement before its columns can be read, and the order of the tests
    // sees to that. The weighted sum is about 1000 * 2,001,000, or two thousand million, far below
    // the 2^53 up to which a double holds whole numbers exactly, so != is a fair test.
    if (!twin.row() || twin.columnNumber(0) != program.value(0).toDouble() ||
        twin.columnNumber(1) != program.value(1).toDouble())
        state.SkipWithError("not the program's figures");
    twin.done();
}
BENCHMARK(BM_StoresLookupStockRaw)->Unit(benchmark::kMillisecond);

void BM_StoresOpeningFill(benchmark::State &state)
{
    company();
    frmopening &f = forms::Default<frmopening>();
    for (auto _ : state)
        f.fillGrid();
    // Rows() includes the grid's heading row, hence the 1 taken off. The figure can then be held
    // against the raw twin's rows counter.
    state.counters["rows"] = f.fa->Rows() - 1;
}
BENCHMARK(BM_StoresOpeningFill)->Unit(benchmark::kMillisecond);

void BM_StoresOpeningFillRaw(benchmark::State &state)
{
    // The opening's date stands in the join condition and not in a where clause: an item with no
    // opening on that day then stays in the list with an empty quantity, where a where clause
    // would drop it. The other left joins likewise keep items that lack a group, party or tariff.
    Statement rows(company().raw,
                   "select p.ProductCode, p.PartNo, p.Description, u.UnitName, g.GroupName, p.rate, o.QTY, m.partyname, "
                   "c.TarrifNo, o.opvalue from ProductMaster p left join UnitMaster u on u.UnitCode=p.UnitCode "
                   "left join GroupMaster g on g.GroupCode=p.groupcode left join PartyMaster m on m.partycode=p.partycode "
                   "left join ChptMast c on c.ChptCode=p.chptcode left join OPDSAPRODUCT o on o.Productcode=p.ProductCode "
                   "and o.ENTRYdt='2012-04-01' order by p.Description");
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(n = readRows(rows));
    state.counters["rows"] = n;
}
BENCHMARK(BM_StoresOpeningFillRaw)->Unit(benchmark::kMillisecond);

void BM_StoresOpeningSave(benchmark::State &state)
{
    company();
    forms::testing::DialogScript script;
    frmopening &f = forms::Default<frmopening>();
    for (auto _ : state)
        f.saveGrid();
    // Counted in the table and not in the grid, so the counter shows the opening rows that really
    // stand after the last save.
    state.counters["rows"] = double(run::CompanyConnection()
                                        .scalar(QStringLiteral("select count(*) from OPDSAPRODUCT where ENTRYdt='2012-04-01'"))
                                        .toLong());
}
BENCHMARK(BM_StoresOpeningSave)->Unit(benchmark::kMillisecond);

// The same rows written by the same statements: the month's rows of the items in one delete,
// then the items' opening rows and their masters' columns, names looked up by text, each in
// statements of 100 rows, as the screen writes them; here each of the two is prepared once and
// run for every hundred rows.
void BM_StoresOpeningSaveRaw(benchmark::State &state)
{
    sqlite3 *raw = company().raw;
    // What the save needs of one item: its code and the four names as text, since the statements
    // look the codes up by name again. The rate, quantity and value are not kept, because fill
    // gave all items the same ones.
    struct Line {
        long long code;
        std::string unit, group, party, tariff;
    };
    std::vector<Line> lines;
    {
        // The items are read once, outside the timed loop, and the block ends the statement's life
        // before the writing transactions begin.
        Statement items(raw, "select p.ProductCode, coalesce(u.UnitName,''), coalesce(g.GroupName,''), "
                             "coalesce(m.partyname,''), coalesce(c.TarrifNo,'') from ProductMaster p "
                             "left join UnitMaster u on u.UnitCode=p.UnitCode left join GroupMaster g on "
                             "g.GroupCode=p.groupcode left join PartyMaster m on m.partycode=p.partycode "
                             "left join ChptMast c on c.ChptCode=p.chptcode");
        // Building a std::string from a null pointer is undefined, so this relies on the coalesce
        // around each of the four names in the select. A column added here needs the same.
        const auto text = [&](int c) { return std::string(items.columnText(c)); };
        while (items.row())
            lines.push_back({(long long)items.columnNumber(0), text(1), text(2), text(3), text(4)});
    }
    // A JSON array lets one parameter carry any number of codes. Codes 1, 2 and 3 give [1,2,3];
    // the comma is written once the text is longer than the opening bracket. With no items it is
    // [], and the delete then touches nothing.
    std::string codes = "[";
    for (const Line &l : lines)
        codes += (codes.size() > 1 ? "," : "") + std::to_string(l.code);
    codes += "]";
    Statement drop(raw, "delete from OPDSAPRODUCT where ENTRYdt='2012-04-01' and Productcode in "
                        "(select value from json_each(?))");
    // The first row of values gives each column its type on a server: a name the master column's
    // (compared without letter case), a figure a double.
    constexpr std::size_t RowsPerStatement = 100;
    // Prepares the opening insert and the master update for a given number of rows, which must be
    // at least 1, as the first row is always written. A row takes 4 parameters in the insert and 8
    // in the update, and the insert has one more at the end for the date: 100 rows make 401 and
    // 800. The subqueries with 1=0 yield null, so they leave the bound value as it is.
    const auto statements = [&](std::size_t rows) {
        std::string opening = "(CAST(? AS INTEGER), coalesce(?, (select TarrifNo from ChptMast where 1=0)), "
                              "CAST(? AS REAL), CAST(? AS REAL))";
        std::string master = "(CAST(? AS INTEGER), coalesce(?, (select UnitName from UnitMaster where 1=0)), "
                             "coalesce(?, (select GroupName from GroupMaster where 1=0)), "
                             "coalesce(?, (select partyname from PartyMaster where 1=0)), "
                             "coalesce(?, (select TarrifNo from ChptMast where 1=0)), CAST(? AS REAL), CAST(? AS REAL), "
                             "CAST(? AS REAL))";
        for (std::size_t i = 1; i < rows; ++i) {
            opening += ", (?, ?, ?, ?)";
            master += ", (?, ?, ?, ?, ?, ?, ?, ?)";
        }
        // A name that finds no match leaves the master's present code standing, through the
        // coalesce in the update. In the insert an unmatched tariff falls back to the item's own
        // chptcode and then to 0.
        return std::pair{
            std::make_unique<Statement>(raw, ("with v (item, tariff, qty, value) as materialized (values " + opening +
                                              ") insert into OPDSAPRODUCT (Productcode, chptno, QTY, ENTRYdt, opvalue) "
                                              "select item, coalesce((select ChptCode from ChptMast where TarrifNo=v.tariff limit 1), "
                                              "(select chptcode from ProductMaster where ProductCode=v.item), 0), qty, ?, value from v")
                                                 .c_str()),
            std::make_unique<Statement>(raw, ("with v (item, unit, grp, party, tariff, rate, qty, value) as materialized (values " +
                                              master + ") update ProductMaster set "
                                              "UnitCode=coalesce((select UnitCode from UnitMaster where UnitName=v.unit limit 1), UnitCode), "
                                              "groupcode=coalesce((select GroupCode from GroupMaster where GroupName=v.grp limit 1), groupcode), "
                                              "partycode=coalesce((select partycode from PartyMaster where partyname=v.party limit 1), partycode), "
                                              "chptcode=coalesce((select ChptCode from ChptMast where TarrifNo=v.tariff limit 1), chptcode), "
                                              "rate=v.rate, openingstock=v.qty, stockvalue=v.value, STOCKREM='Y' "
                                              "from v where ProductMaster.ProductCode=v.item")
                                                 .c_str())};
    };
    auto full = statements(RowsPerStatement);
    // Serves a last, shorter group: 2,050 items would need one of 50 rows. The 2,000 items divide
    // evenly, so the remainder is 0 and the full size is passed instead, because the statements
    // cannot be built for no rows; the pair is then prepared but not run.
    auto rest = statements(lines.size() % RowsPerStatement ? lines.size() % RowsPerStatement : RowsPerStatement);
    // A blank name is bound as null, which equals nothing in SQL, so the lookup finds no row and
    // the existing code is kept. An empty text could match a master row whose name is blank.
    const auto name = [](Statement &st, int i, const std::string &v) {
        if (v.empty())
            st.null(i);
        else
            st.text(i, v);
    };
    long long written = 0;
    for (auto _ : state) {
        // Takes SQLite's write lock at the start of the transaction instead of at the first write.
        benchraw::exec(raw, "BEGIN IMMEDIATE");
        // Has to come before the inserts, which do not look for existing rows. The date in the
        // statement leaves the items' openings of other days alone.
        drop.text(1, codes).run();
        written = 0;
        for (std::size_t first = 0; first < lines.size(); first += RowsPerStatement) {
            const std::size_t last = std::min(lines.size(), first + RowsPerStatement);
            auto &[opening, master] = last - first == RowsPerStatement ? full : rest;
            // Parameter positions count from 1 and run on over all rows of the group. After 100
            // rows o stands at 401, the place of the date, and m at 801, one past the last.
            int o = 1, m = 1;
            for (std::size_t i = first; i < last; ++i) {
                const Line &l = lines[i];
                opening->integer(o++, l.code);
                name(*opening, o++, l.tariff);
                opening->real(o, 1000).real(o + 1, 5);
                o += 2;
                master->integer(m++, l.code);
                name(*master, m++, l.unit);
                name(*master, m++, l.group);
                name(*master, m++, l.party);
                name(*master, m++, l.tariff);
                // Bound in the order rate, quantity, value, as the columns of v are named. They
                // equal what fill and the opening insert write, so repeated passes leave the data
                // unchanged for the other benchmarks.
                master->real(m, 10).real(m + 1, 1000).real(m + 2, 5);
                m += 3;
            }
            opening->text(o, "2012-04-01").run();
            // Read before the master update runs, since SQLite keeps the number of changed rows
            // per connection and the next statement would replace it.
            written += opening->changes();
            master->run();
        }
        benchraw::exec(raw, "COMMIT");
    }
    if (written != (long long)lines.size())
        state.SkipWithError("not every item's opening row written");
    state.counters["rows"] = double(written);
}
BENCHMARK(BM_StoresOpeningSaveRaw)->Unit(benchmark::kMillisecond);

void BM_StoresPartyOpeningFill(benchmark::State &state)
{
    company();
    frmopeningparty &f = forms::Default<frmopeningparty>();
    for (auto _ : state)
        f.fillGrid();
    state.counters["rows"] = f.fa->Rows() - 1;
}
BENCHMARK(BM_StoresPartyOpeningFill)->Unit(benchmark::kMillisecond);

void BM_StoresPartyOpeningFillRaw(benchmark::State &state)
{
    // The plain union removes repeated pairs. Invoice entry 1 and goods inward note 1 both join
    // party 2 with items 6 to 9, and these count once; its opening row adds item 3, making five
    // rows for that party. A pair without an opening on the day stays, with empty figures.
    // Ordering by partycode after the name keeps parties of the same name apart.
    Statement rows(company().raw,
                   "with pairs(party, item) as (select h.partycode, d.productcode from InvDtl d join InvHead h "
                   "on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno union select PARTYCODE, Productcode from opparty "
                   "union select h.supcode, d.materialcode from GINdetl d join GINHead h on h.entryno=d.entryno "
                   "and h.Ginno=d.ginno) select p.PartNo, p.Description, o.OPQTY, m.partyname, o.opvalue from pairs "
                   "join PartyMaster m on m.partycode=pairs.party join ProductMaster p on p.ProductCode=pairs.item "
                   "left join opparty o on o.Productcode=pairs.item and o.PARTYCODE=pairs.party and "
                   "o.ENTRYdt='2012-04-01' order by m.partyname, m.partycode, p.PartNo, p.Description, p.ProductCode");
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(n = readRows(rows));
    state.counters["rows"] = n;
}
BENCHMARK(BM_StoresPartyOpeningFillRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

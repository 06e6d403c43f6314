// A company year of 100,000 supplier order lines, 20,000 goods inward notes with 100,000 lines
// and 50,000 supplier bill lines quoting them. The save of a 50-line note with its order
// balances and unbilled quantities, beside the same write on the raw SQLite API with both set by
// one query each (target: within twice the raw time); the open order-line lookup and the find
// list of the year's notes (targets: under 200 ms each).

#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/forms/testing.h"
#include "purchase/frmginentry.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using benchraw::isoDay;
using benchraw::Statement;

// Times the goods inward screen's save, order-line lookup and find list, each paired with a
// hand-written SQL run on the same filled company. company() builds the data once through fill()
// and the benchmarks share it, so the figures of each pair are comparable. The small functions
// below derive numbers, dates, suppliers and items from the order number alone, which lets fill()
// and the raw statements agree without reading anything back. The save pair rewrites one existing
// note, so repeated passes do not make the data grow.
constexpr int Orders = 12500;
constexpr int LinesPerOrder = 8;
constexpr int Notes = 20000;
constexpr int LinesPerNote = 5;
constexpr int Bills = 12500;
constexpr int LinesPerBill = 4;
constexpr int Suppliers = 200;
constexpr int Items = 500;
// One past the ordinary notes, so the fill loop over 1 to Notes never writes this entry number.
constexpr int SavedNote = Notes + 1;   // the 50-line note the save writes again
constexpr int SavedLines = 50;
constexpr int SavedSupplier = 7;

std::string number(int order) { return std::to_string(order); }
// Integer division spreads the orders over day offsets 0 to 300: order 1 gives 0, order 12500
// gives 300. Notes store this date beside the order number and the balance query compares the two,
// so both must come from here.
std::string orderDate(int order) { return isoDay(order * 300 / Orders); }
// Codes run from 1 to 200. Supplier 7 gets orders 6, 206, 406 and so on.
int supplier(int order) { return 1 + order % Suppliers; }
// An order's eight lines take consecutive items, wrapping after 500: order 6 has items 50 to 57.
// Items recur across orders (order 1006 has the same eight), so an item code alone does not
// identify an order line.
int item(int order, int srno) { return 1 + (order * 8 + srno) % Items; }

// The order lines of the saved note: the saved supplier's orders, line by line.
std::vector<std::pair<int, int>> savedOrderLines()
{
    std::vector<std::pair<int, int>> lines;
    // The size is tested in both loops because 50 is not a multiple of 8: orders 6, 206, 406, 606,
    // 806 and 1006 give 48 lines, and order 1206 gives its first two.
    for (int o = 1; o <= Orders && int(lines.size()) < SavedLines; ++o)
        if (supplier(o) == SavedSupplier)
            for (int s = 1; s <= LinesPerOrder && int(lines.size()) < SavedLines; ++s)
                lines.emplace_back(o, s);
    return lines;
}

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, A, chkwithoutpo, C) VALUES ('N', 'Y', 'N', 'Y')");
    benchyear::clerk(w);
    {
        // The unit the items carry: a server's save holds it with the items and supplier it names.
        benchyear::units(w, {"NOS"});
        benchyear::parties(w, {.count = Suppliers, .name = "Supplier ", .type = "Supplier"});
        benchyear::items(w, {.count = Items, .part = "R-", .description = "Material ", .rate = 10});
        year::RawRows rows(w);
        for (int o = 1; o <= Orders; ++o) {
            std::vector<year::Row> lines;
            for (int s = 1; s <= LinesPerOrder; ++s)
                lines.push_back({{"PONO", number(o)}, {"PONO1", number(o)}, {"custcode", supplier(o)},
                                 {"productcode", item(o, s)}, {"quantity", 100}, {"BalQty", 100}, {"rem", "N"},
                                 {"unitcode", 1}, {"Rate", 10}, {"amount", 1000}});
            year::document(rows, year::Order,
                           {{"entryno", o}, {"potype", "IPO"}, {"CustCode", supplier(o)}, {"PONo", number(o)},
                            {"PONUMBER", o}, {"PoDate", orderDate(o)}, {"clientcode", 3}, {"poactive", "Y"}},
                           lines);
        }
        // Takes the note's lines as pairs of order number and order serial. The head quotes the
        // first line's order, so the list must not be empty. The note's day is scaled by
        // SavedNote, which puts the saved note at offset 360, after all the others.
        auto writeNote = [&](int n, int sup, const std::vector<std::pair<int, int>> &orderLines) {
            std::vector<year::Row> lines;
            for (const auto &[order, s] : orderLines)
                lines.push_back({{"materialcode", item(order, s)}, {"pono", number(order)}, {"podate", orderDate(order)},
                                 {"POSRNO", s}, {"inwqty", 3}, {"okqty", 3}, {"Rate", 10}, {"amount", 30}, {"REM", "N"},
                                 {"PURCHASEBAL", 3}});
            year::document(rows, year::GoodsInward,
                           {{"entryno", n}, {"Ginno", n}, {"Ginno1", n}, {"Gindate", isoDay(n * 360 / SavedNote)},
                            {"chlnno", "DC-" + std::to_string(n)}, {"supCode", sup},
                            {"pono", number(orderLines.front().first)}, {"entrytype", "AgPO"}, {"clientcode", 3},
                            {"usercode", 1}},
                           lines);
        };
        for (int n = 1; n <= Notes; ++n) {
            // 7919 shares no factor with 12500, so notes 1 to 12500 reach each order exactly once
            // and the remaining 7500 notes reach some a second time. These notes therefore accept
            // at most 6 of the 100 ordered on a line. The largest product, about 158 million, fits
            // an int.
            const int order = 1 + (n * 7919) % Orders;
            std::vector<std::pair<int, int>> lines;
            for (int s = 1; s <= LinesPerNote; ++s)
                lines.emplace_back(order, s);
            writeNote(n, supplier(order), lines);
        }
        // Supplier and lines must belong together: the balance query matches a note's supplier
        // with the order line's custcode.
        writeNote(SavedNote, SavedSupplier, savedOrderLines());
        for (int b = 1; b <= Bills; ++b) {
            // Each bill bills a note's first four lines; every 250th the saved note's.
            const int n = b % 250 == 0 ? SavedNote : b;
            // Must repeat the formula of the note loop, so that the bill carries the items and
            // supplier of the note it quotes. For the saved note the result is not used.
            const int order = 1 + (n * 7919) % Orders;
            std::vector<year::Row> lines;
            for (int s = 1; s <= LinesPerBill; ++s) {
                // The saved note spans several orders, so serial and item come from its own line
                // list. Its first four lines are order 6, serials 1 to 4, items 50 to 53, and 50
                // bills quote them.
                const int posrno = n == SavedNote ? savedOrderLines()[std::size_t(s - 1)].second : s;
                const int code = n == SavedNote ? item(savedOrderLines()[std::size_t(s - 1)].first, posrno) : item(order, s);
                lines.push_back({{"productcode", code}, {"InvoiceNo", n}, {"exEntrynoi", n}, {"POSRNO", posrno},
                                 {"Quantity", 1}});
            }
            year::document(rows, year::Invoice,
                           {{"ENTRYNO", b}, {"chlnno", b}, {"invtype", "SupPurchase"}, {"entrytype", "Purchase"},
                            {"partycode", n == SavedNote ? SavedSupplier : supplier(order)}},
                           lines, {.written = false});
        }
    }
}

benchraw::CompanyFile &company()
{
    // A function-level static, so the company is made on the first call and reused by later
    // benchmarks in the process.
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    // Set on each call, after the company exists: the month range is widened to the whole year,
    // and the lookup's party becomes the supplier that the raw lookup binds.
    run::MonthStartDate = run::YearStartDate;
    run::MonthEndDate = run::YearEndDate;
    run::WorkLookupPartyCode = SavedSupplier;
    return c;
}

frmGINEntry &editedNote()
{
    company();
    return benchraw::editing<frmGINEntry>(
        [](frmGINEntry &f) {
            // The entry number is set before the record is shown, and the query is limited to the
            // AgPO entry type the fill gave its notes.
            f.EntryNo = SavedNote;
            f.showrecord(QStringLiteral("select * from GINHead where entryno=? and EntryType='AgPO'"), {SavedNote});
        });
}

void BM_SaveGoodsInwardNote(benchmark::State &state)
{
    frmGINEntry &f = editedNote();
    benchraw::timeSave(state, [&] { return f.saverecord(); });
}
BENCHMARK(BM_SaveGoodsInwardNote)->Unit(benchmark::kMillisecond);

// The same write on the raw API: the head, the lines, the quoted order lines' balances by one
// query and the lines' unbilled quantities by another.
void BM_SaveGoodsInwardNoteRaw(benchmark::State &state)
{
    editedNote();
    sqlite3 *db = company().raw;
    Statement party(db, "select partycode from PartyMaster where partyname=?");
    Statement itemByPart(db, "select productcode, unitcode from ProductMaster where Partno=? and description=?");
    Statement head(db, "update GINHead set Ginno=?, Gindate=?, chlnno=?, supCode=?, pono=?, totalAmt=?, Ginno1=?, "
                       "usercode=? where entryno=?");
    Statement dropLines(db, "delete from GINdetl where entryno=?");
    Statement line(db, "insert into GINdetl (entryno,ginno,srno,materialcode,description1,unitcode,inwqty,rejectedqty,"
                       "okqty,pendingqi,PURCHASEBAL,PoQty,Rate,BalQty,Size1,pono,podate,POSRNO,amount,clientcode,REM) "
                       "values (?,?,?,?,'',1,3,0,3,3,3,100,10,100,'',?,?,?,30,3,'N')");
    Statement balances(db, "UPDATE PODetail SET BalQty = quantity - (SELECT ifnull(sum(g.okqty),0) FROM GINdetl g JOIN "
                           "GINHead n ON n.entryno=g.entryno AND n.Ginno=g.ginno WHERE n.entrytype='AgPO' AND "
                           "n.supCode=PODetail.custcode AND g.materialcode=PODetail.productcode AND "
                           "g.pono=PODetail.PONO AND g.POSRNO=PODetail.SRNO AND g.podate=(SELECT PoDate FROM POHeader h "
                           "WHERE h.entryno=PODetail.entryno)) WHERE rowid IN (SELECT l.rowid FROM GINdetl g JOIN "
                           "PODetail l ON l.PONO=g.pono AND l.SRNO=g.POSRNO AND l.productcode=g.materialcode WHERE "
                           "g.entryno=?)");
    // Reads the BalQty that the balances statement has just written, so it must run after it. A
    // line with 91 open is marked N.
    Statement marks(db, "UPDATE PODetail SET rem=CASE WHEN BalQty>0 THEN 'N' ELSE 'Y' END WHERE rowid IN (SELECT "
                        "l.rowid FROM GINdetl g JOIN PODetail l ON l.PONO=g.pono AND l.SRNO=g.POSRNO AND "
                        "l.productcode=g.materialcode WHERE g.entryno=?)");
    // The supplier is bound first, the entry number second. A line no bill quotes has a null sum,
    // which ifnull turns into 0, so it keeps its full accepted 3.
    Statement unbilled(db, "UPDATE GINdetl AS g SET PURCHASEBAL = g.okqty - ifnull((SELECT sum(d.Quantity) FROM InvDtl d "
                           "JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno WHERE h.invtype='SupPurchase' AND "
                           "h.partycode=? AND d.InvoiceNo=g.ginno AND d.exEntrynoi=g.entryno AND d.POSRNO=g.POSRNO AND "
                           "d.productcode=g.materialcode), 0) WHERE g.entryno=?");
    const std::vector<std::pair<int, int>> lines = savedOrderLines();
    for (auto _ : state) {
        // The name lookups run before the transaction, so the write lock is not held during them.
        // Their results are not used; the writes bind the known codes.
        party.text(1, "Supplier " + std::to_string(SavedSupplier)).run();
        for (const auto &[order, s] : lines)
            itemByPart.text(1, "R-" + std::to_string(item(order, s))).text(2, "Material " + std::to_string(item(order, s))).run();
        benchraw::exec(db, "BEGIN IMMEDIATE");
        // The total of 1500 is 50 lines at 30 each.
        head.integer(1, SavedNote).text(2, "2013-03-26").text(3, "DC-1").integer(4, SavedSupplier)
            .text(5, number(lines.front().first)).real(6, 1500).integer(7, SavedNote).integer(8, 1).integer(9, SavedNote).run();
        // Without this delete each pass would add another 50 lines and the accepted sums would
        // grow.
        dropLines.integer(1, SavedNote).run();
        int srno = 0;
        for (const auto &[order, s] : lines)
            line.integer(1, SavedNote).integer(2, SavedNote).integer(3, ++srno).integer(4, item(order, s))
                .text(5, number(order)).text(6, orderDate(order)).integer(7, s).run();
        // Runs only after the new lines are in, because the sums and the list of quoted order
        // lines are both read from GINdetl.
        balances.integer(1, SavedNote).run();
        marks.integer(1, SavedNote).run();
        unbilled.integer(1, SavedSupplier).integer(2, SavedNote).run();
        benchraw::exec(db, "COMMIT");
    }
}
BENCHMARK(BM_SaveGoodsInwardNoteRaw)->Unit(benchmark::kMillisecond);

void BM_OpenOrderLineLookup(benchmark::State &state)
{
    company();
    frmGINEntry &f = forms::Default<frmGINEntry>();
    // The query text has a placeholder for its column list, filled here with the same eleven
    // columns the raw statement selects.
    const QString sql = f.openLinesQuery().arg(QStringLiteral(
        "p.PartNo, p.Description, d.pono1, h.podate, d.quantity, d.rate, d.unitcode, d.productcode, d.gradename, "
        "d.balqty, d.SRNO"));
    long rows = 0;
    for (auto _ : state) {
        data::Recordset rs(run::CompanyConnection(), sql);
        // The count restarts on each pass, so the counter reports one reading of the list, not the
        // total over all passes.
        for (rows = 0; !rs.EOF(); rs.MoveNext())
            ++rows;
    }
    state.counters["lines"] = double(rows);
}
BENCHMARK(BM_OpenOrderLineLookup)->Unit(benchmark::kMillisecond);

// The same rows by plain SQL, read to the end.
void BM_OpenOrderLineLookupRaw(benchmark::State &state)
{
    // Supplier 7 has 63 orders of eight lines, all still open, so 504 lines are expected here.
    Statement lines(company().raw,
                    "select p.PartNo, p.Description, d.pono1, h.podate, d.quantity, d.rate, d.unitcode, d.productcode, "
                    "d.gradename, d.balqty, d.SRNO from PODetail d join POHeader h on h.entryno=d.entryno join "
                    "ProductMaster p on p.productcode=d.productcode where h.custcode=?1 and h.potype='IPO' and "
                    "d.balqty>0 and h.poactive='Y'");
    int rows = 0;
    for (auto _ : state)
        rows = lines.integer(1, SavedSupplier).rows();
    state.counters["lines"] = rows;
}
BENCHMARK(BM_OpenOrderLineLookupRaw)->Unit(benchmark::kMillisecond);

void BM_GoodsInwardFindList(benchmark::State &state)
{
    company();
    frmGINEntry &f = forms::Default<frmGINEntry>();
    for (auto _ : state)
        f.fillGrid();
    // Checked after the timed loop. The grid's row count includes its heading row, hence the minus
    // one in the counter.
    if (f.MSFlexGrid2->Rows() < Notes)
        state.SkipWithError("not every note of the year listed");
    state.counters["listed"] = f.MSFlexGrid2->Rows() - 1;
}
BENCHMARK(BM_GoodsInwardFindList)->Unit(benchmark::kMillisecond);

// The same rows by plain SQL, the dates written dd/mm/yyyy and the order as the list shows them.
void BM_GoodsInwardFindListRaw(benchmark::State &state)
{
    // The left joins keep a note in the list even when its supplier or user is not found.
    Statement list(company().raw,
                   "select h.entryno, h.ginno, h.gindate, p.partyname, h.pono, h.podt, h.chlnno, u.UName from GINHead h "
                   "left join PartyMaster p on p.partycode=h.supcode left join UserMaster u on u.UID=h.usercode "
                   "where h.entrytype='AgPO' and h.clientcode=3 and h.Gindate>='2012-04-01' and "
                   "h.Gindate<='2013-03-31' order by h.GinNo desc, h.entryno desc");
    int rows = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rows = list.texts({2, 5}));
    // Unlike the grid's, this count has no heading row, so it is reported as it stands.
    if (rows < Notes)
        state.SkipWithError("not every note of the year listed");
    state.counters["listed"] = rows;
}
BENCHMARK(BM_GoodsInwardFindListRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

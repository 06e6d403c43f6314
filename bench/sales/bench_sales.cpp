// A company year of 5,000 customer orders with 40,000 lines and 100,000 invoice lines quoting
// them. The save of a 30-line order with its balances, beside the same statements on the raw
// SQLite API in one transaction (target: within twice the raw time), and the find list of the
// year filled on the screen, beside its one query (target: under 200 ms).

#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "sales/frmpo.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

// The year's totals are products of these: 5,000 orders of 8 lines make 40,000 lines, and 25,000
// invoices of 4 lines make 100,000. Customers and Items are also the divisors by which fill()
// spreads its codes, so orders use customer codes 1 to 200 and product codes 1 to 500.
constexpr int Orders = 5000;
constexpr int LinesPerOrder = 8;
constexpr int Invoices = 25000;
constexpr int LinesPerInvoice = 4;
constexpr int Customers = 200;
constexpr int Items = 500;
// Entry 5001 comes directly after the last order of the loop in fill(), so its number N-5001 is
// shared with no other order there.
constexpr int SavedEntry = Orders + 1;   // the 30-line order the save writes again
constexpr int SavedLines = 30;
constexpr int SavedCustomer = 7;

using benchraw::Statement;

using benchraw::isoDay;

// Writes the masters, then the orders, then the invoices. The invoices work out the customer,
// number and product of the order they quote from its entry number instead of reading them back,
// so the formulas in both loops have to stay alike. If one changes alone, invoice lines no longer
// match order lines on product and serial number, and the dispatched quantities come out as zero.
void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E) VALUES ('N')");
    benchyear::clerk(w);
    // Code 900 and this name are repeated by hand further down: editedOrder() picks the tax by its
    // name, and the raw save binds 900 for the rate lookup and for oano. Customer codes end at
    // 200, so 900 is clear of them.
    benchyear::taxLedger(w, 900, "VAT 12.5%", "SalesDuties & Taxes", 12.5);
    {
        benchyear::parties(w, {.count = Customers, .name = "Customer ", .type = "Customer", .city = "Pune"});
        benchyear::numberedUnits(w, 5);
        benchyear::items(w, {.count = Items, .units = 5, .rate = 10, .ratePlusCode = true, .type = "Finish goods"});

        year::RawRows rows(w);
        // Line s of an order gets product 1 + (entry * 8 + s) % 500. For order 1 that is 10 to 17
        // over its 8 lines; for order 5001, where 40008 % 500 is 8, it is 10 to 39 over its 30
        // lines, each product once. A line is 100 pieces at 10, so 1000, with the balance starting
        // at the full quantity.
        auto order = [&](int entry, int customer, int count, const std::string &date) {
            const std::string number = "N-" + std::to_string(entry);
            std::vector<year::Row> lines;
            for (int s = 1; s <= count; ++s)
                lines.push_back({{"PONO", number}, {"PONO1", number}, {"custcode", customer},
                                 {"productcode", 1 + (entry * 8 + s) % Items}, {"quantity", 100}, {"BalQty", 100},
                                 {"rem", "N"}, {"unitcode", 1}, {"Rate", 10}, {"amount", 1000}});
            year::document(rows, year::Order,
                           {{"entryno", entry}, {"potype", "EI"}, {"CustCode", customer}, {"PONo", number},
                            {"PoDate", date}, {"amendmentno", entry}, {"clientcode", 3}, {"usercode", 1},
                            {"TotalAmt", 0}, {"Filltype", "FB"}},
                           lines);
        };
        // Spreads the orders evenly over the year: the day index rises from 0 to 365 by integer
        // division, which puts 13 or 14 orders on a day.
        for (int o = 1; o <= Orders; ++o)
            order(o, 1 + o % Customers, LinesPerOrder, isoDay(o * 365 / Orders));
        // The saved order goes in at day 10, ahead of the day 200 used for the invoices that quote
        // it, so those invoices fall inside its date window.
        order(SavedEntry, SavedCustomer, SavedLines, isoDay(10));

        for (int v = 1; v <= Invoices; ++v) {
            // Most quote an order of the year; every 500th the saved order's lines.
            const bool saved = v % 500 == 0;
            // 7919 has no common factor with 5000, so 5,000 successive values of v reach each
            // order once; v = 1 quotes order 2920. The values of v taken for the saved order are
            // the ones that would reach orders 1, 501, 1001 and so on to 4501, so those ten have
            // no invoice and the other 4,990 have five each.
            const int entry = saved ? SavedEntry : 1 + (v * 7919) % Orders;
            // This is the same customer formula as in the order loop: order 2920 belongs to
            // customer 1 + 2920 % 200 = 121. The balance queries match on number and customer
            // together, so a different code here would hide the invoice from them.
            const int customer = saved ? SavedCustomer : 1 + entry % Customers;
            const std::string number = "N-" + std::to_string(entry);
            std::vector<year::Row> lines;
            for (int s = 1; s <= LinesPerInvoice; ++s) {
                const int sno = saved ? 1 + (v / 500 * 4 + s) % SavedLines : s;
                lines.push_back({{"pono", number}, {"productcode", 1 + (entry * 8 + sno) % Items}, {"sno", sno},
                                 {"Quantity", 10}});
            }
            // An ordinary invoice is dated five days after its order, capped at day index 364 to
            // stay within the year: order 2920 is at day 213 and its invoices at day 218.
            year::document(rows, year::Invoice,
                           {{"ENTRYNO", v}, {"chlnno", v},
                            {"chlndt", isoDay(saved ? 200 : std::min(364, entry * 365 / Orders + 5))},
                            {"entrytype", "Invoice"}, {"invtype", "EI"}, {"partycode", customer}, {"PONo", number}},
                           lines, {.written = false});
        }
    }
}

// The static is constructed on the first call and shared by the benchmarks of this program, so the
// year is filled once however many of them run. The year code is assigned on each call, after the
// file object exists.
benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    run::YearCode = QStringLiteral("12/13");
    return c;
}

// The screen with the saved order shown and opened for an edit, as a clerk leaves it before SAVE.
frmPO &editedOrder()
{
    company();
    // The first function brings the stored order onto the form, the second makes the clerk's
    // change on it.
    return benchraw::editing<frmPO>(
        [](frmPO &f) {
            f.txtentryno->setText(QString::number(SavedEntry));   // as the find list sets it
            f.showrecord(QStringLiteral("select * from POHeader where entryno=? and potype='EI'"), {SavedEntry});
        },
        [](frmPO &f) {
            // The text has to equal the name of ledger 900 from fill(), because the raw save looks
            // the tax ledger up by this same name.
            f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
        });
}

void BM_SaveSalesOrder(benchmark::State &state)
{
    frmPO &f = editedOrder();
    // Each pass saves the same order again, so the work does not grow with the number of passes.
    benchraw::timeSave(state, [&] { return f.saverecord(); });
}
BENCHMARK(BM_SaveSalesOrder)->Unit(benchmark::kMillisecond);

// The statements of that save on the raw API: the names looked up, then one transaction of the
// checks, the head, the lines and each line's balance.
void BM_SaveSalesOrderRaw(benchmark::State &state)
{
    // The form is needed here only as the source of the order's lines; the timed loop below does
    // not touch it. The statements are built once, ahead of the loop, so their construction is not
    // timed.
    frmPO &f = editedOrder();
    sqlite3 *db = company().raw;
    Statement partyByName(db, "select partycode from PartyMaster where partyname=?");
    Statement ledgerByName(db, "select PARTYCODE from PartyMaster where PARTYNAME=?");
    Statement itemByPart(db, "select ProductCode from ProductMaster where partno=? and description=?");
    Statement unitByName(db, "select UnitCode from UnitMaster where UnitName=?");
    Statement ledgerRate(db, "select TAXRate from PartyMaster where partycode=?");
    // The order's own entry is excluded with entryno<>?, since otherwise saving an existing order
    // again would count itself as its duplicate.
    Statement duplicate(db, "select count(*) from POHeader where PONo=? and CustCode=? and PoDate>=? and PoDate<=? "
                            "and entryno<>?");
    Statement windowHead(db, "SELECT PONo, CustCode, PoDate FROM POHeader WHERE entryno=? AND potype IN ('EI','LI')");
    // Finds the date on which a later order with the same number and customer takes over. Orders
    // on the same day are ranked by entry number. With no later order, min() gives a null, which
    // stands for a window without an end.
    Statement nextOrder(db, "SELECT min(PoDate) FROM POHeader WHERE PONo=? AND CustCode=? AND potype IN ('EI','LI') "
                            "AND (PoDate>? OR (PoDate=? AND entryno>?))");
    // Lists the order lines that invoices within the window quote. Parameters 3 and 4 are both the
    // start date and 5 and 6 both the end date; each pair tests for null first, so a null bound
    // leaves that side of the window open.
    Statement quoted(db, "SELECT DISTINCT d.sno, d.productcode FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND "
                         "h.chlnno=d.chlnno WHERE d.pono=? AND h.partycode=? AND h.invtype IN ('EI','LI') AND "
                         "(CAST(? AS TEXT) IS NULL OR h.chlndt>=?) AND (CAST(? AS TEXT) IS NULL OR h.chlndt<?) AND EXISTS (SELECT 1 FROM PODetail l "
                         "WHERE l.entryno=? AND l.SRNO=d.sno AND l.productcode=d.productcode) ORDER BY d.sno");
    Statement headNow(db, "select PONo, CustCode from POHeader where entryno=?");
    // The 26 parameters follow the column order of this text, with the entry number last; the
    // bindings in the loop count on that.
    Statement head(db, "update POHeader set potype=?,CustCode=?,PONo=?,PoDate=?,amendmentno=?,drawingPer=?,"
                       "amedmentdate=?,prjno=?,prjdescr=?,buyerNm=?,kindattn=?,remark=?,TotalAmt=?,payment=?,exedcess=?,"
                       "oano=?,vat=?,Freight=?,octroi=?,deliveryschdt=?,other=?,txtpandf=?,Filltype=?,clientcode=?,"
                       "usercode=? where entryno=?");
    Statement dropLines(db, "delete from PODetail where entryno=?");
    // Only 11 values are bound: the nine measures are written as 0, gradename as empty text and
    // rem as 'N'. Parameter 7 is therefore the quantity, not OD.
    Statement line(db, "insert into PODetail (entryno,PONO,PONO1,SRNO,custcode,productcode,OD,ID,THK,PCD,NH,HD,OTHER,"
                       "ItemWeight,sanvastval,gradename,quantity,BalQty,unitcode,Rate,amount,rem) "
                       "values (?,?,?,?,?,?,0,0,0,0,0,0,0,0,0,'',?,?,?,?,?,'N')");
    Statement lineNow(db, "SELECT productcode, quantity FROM PODetail WHERE entryno=? AND PONO=? AND SRNO=? ORDER BY rowid");
    Statement dispatched(db, "SELECT ifnull(sum(d.Quantity),0) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND "
                             "h.chlnno=d.chlnno WHERE d.pono=? AND h.partycode=? AND h.invtype IN ('EI','LI') AND "
                             "(CAST(? AS TEXT) IS NULL OR h.chlndt>=?) AND (CAST(? AS TEXT) IS NULL OR h.chlndt<?) AND d.productcode=? AND d.sno=?");
    Statement balance(db, "UPDATE PODetail SET rem=?, BalQty=? WHERE entryno=? AND SRNO=? AND productcode=?");

    struct Line {
        std::string part, description, unit;
    };
    std::vector<Line> lines;
    // Starts at row 1 to pass over the heading row and skips rows without an item code, so lines
    // holds just the filled rows in grid order.
    for (int r = 1; r < f.fa->Rows(); ++r)
        if (!f.fa->TextMatrix(r, frmPO::ColItemCode).isEmpty())
            lines.push_back({f.fa->TextMatrix(r, frmPO::ColItemCode).toStdString(),
                             f.fa->TextMatrix(r, frmPO::ColDescription).toStdString(),
                             f.fa->TextMatrix(r, frmPO::ColUnit).toStdString()});
    const std::string number = "N-" + std::to_string(SavedEntry);
    const std::string orderDate = isoDay(10);

    for (auto _ : state) {
        partyByName.text(1, "Customer " + std::to_string(SavedCustomer)).run();
        ledgerByName.text(1, "VAT 12.5%").run();
        // The codes are looked up anew in each pass because the lookups are part of the save being
        // measured: two for each line, 60 for the order. A name that is not found gives code 0.
        std::vector<long long> items, units;
        for (const Line &l : lines) {
            itemByPart.text(1, l.part).text(2, l.description);
            items.push_back(itemByPart.row() ? (long long)itemByPart.columnNumber(0) : 0);
            itemByPart.done();
            unitByName.text(1, l.unit);
            units.push_back(unitByName.row() ? (long long)unitByName.columnNumber(0) : 0);
            unitByName.done();
        }
        ledgerRate.integer(1, 900).run();

        // BEGIN IMMEDIATE takes SQLite's write lock at once, so no other connection can write
        // between the checks below and the COMMIT. The name lookups run before it and do not
        // lengthen the time the lock is held.
        benchraw::exec(db, "BEGIN IMMEDIATE");
        duplicate.text(1, number).integer(2, SavedCustomer).text(3, "2012-04-01").text(4, "2013-03-31")
            .integer(5, SavedEntry).run();
        // Reads the order's head and the start of the next order. It runs 31 times in a pass, once
        // before the lines are replaced and once for each line, and its results are not used: the
        // dates bound below are already known.
        auto window = [&] {
            windowHead.integer(1, SavedEntry).run();
            nextOrder.text(1, number).integer(2, SavedCustomer).text(3, orderDate).text(4, orderDate)
                .integer(5, SavedEntry).run();
        };
        window();
        // Has to run before the old lines are deleted, as its EXISTS test reads them from
        // PODetail. The end date is bound as null because no other order carries N-5001.
        quoted.text(1, number).integer(2, SavedCustomer).text(3, orderDate).text(4, orderDate).null(5).null(6)
            .integer(7, SavedEntry).run();
        headNow.integer(1, SavedEntry).run();
        head.text(1, "EI").integer(2, SavedCustomer).text(3, number).text(4, orderDate).real(5, SavedEntry).real(6, 0)
            .text(7, orderDate);
        for (int c = 8; c <= 12; ++c)
            head.text(c, "");
        // The figures are worked out by hand: 30 lines of 1000 are 30000, and 12.5% of that is
        // 3750. Parameter 16 is oano, which takes the tax ledger's code 900.
        head.real(13, 30000).text(14, "").text(15, "").integer(16, 900).text(17, "3750");
        for (int c = 18; c <= 22; ++c)
            head.text(c, "");
        head.text(23, "FB").integer(24, 3).integer(25, 1).integer(26, SavedEntry).run();
        // The lines are replaced as a whole, not updated. Without this delete each pass would add
        // another 30 lines to the order.
        dropLines.integer(1, SavedEntry).run();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int srno = int(i) + 1;
            // The line goes in with its balance equal to the full quantity of 100; the balance
            // statement at the end of this step corrects it.
            line.integer(1, SavedEntry).text(2, number).text(3, number).real(4, srno).integer(5, SavedCustomer)
                .integer(6, items[i]).real(7, 100).real(8, 100).integer(9, units[i]).real(10, 10).real(11, 1000).run();
            window();
            lineNow.integer(1, SavedEntry).text(2, number).real(3, srno).run();
            dispatched.text(1, number).integer(2, SavedCustomer).text(3, orderDate).text(4, orderDate).null(5).null(6)
                .integer(7, items[i]).real(8, srno);
            // The sum is wrapped in ifnull, so a line that no invoice quotes gives 0 and keeps its
            // full balance. done() ends the read before the statement is bound again for the next
            // line.
            const double sent = dispatched.row() ? dispatched.columnNumber(0) : 0;
            dispatched.done();
            balance.text(1, 100 - sent > 0 ? "N" : "Y").real(2, 100 - sent).integer(3, SavedEntry).real(4, srno)
                .integer(5, items[i]).run();
        }
        benchraw::exec(db, "COMMIT");
    }
}
BENCHMARK(BM_SaveSalesOrderRaw)->Unit(benchmark::kMillisecond);

void BM_SalesOrderFindList(benchmark::State &state)
{
    company();
    frmPO &f = forms::Default<frmPO>();
    // The date pickers must span the whole year before the fill, since the check after the loop
    // expects all its orders.
    f.DTPicker4->setValue(rt::Variant(run::YearStartDate));
    f.DTPicker1->setValue(rt::Variant(run::YearEndDate));
    for (auto _ : state)
        f.fillgrid1();
    // The expected count is one heading row, the 5,000 orders of the loop and the saved order,
    // 5002 rows in all. The counter below takes off the heading and reports 5001.
    if (f.MSFlexGrid2->Rows() != Orders + 2)
        state.SkipWithError("not every order of the year listed");
    state.counters["listed"] = f.MSFlexGrid2->Rows() - 1;
}
BENCHMARK(BM_SalesOrderFindList)->Unit(benchmark::kMillisecond);

void BM_SalesOrderFindListRaw(benchmark::State &state)
{
    // The left joins keep an order in the list when its customer or user has no master row.
    // Several orders share a day, so the entry number settles their order within it.
    Statement list(company().raw,
                   "select h.PONo, h.PoDate, p.partyname, h.entryno, h.poactive, h.amendmentno, u.UName from POHeader h "
                   "left join PartyMaster p on p.partycode=h.CustCode left join UserMaster u on u.UID=h.usercode "
                   "where h.potype=? and h.clientcode=? and h.PoDate>=? and h.PoDate<=? "
                   "order by h.PoDate desc, h.entryno desc");
    for (auto _ : state) {
        // Type EI and client 3 are the values fill() gives its orders, and the dates include both
        // ends of the year. DoNotOptimize keeps the compiler from dropping the result of reading
        // the 7 columns.
        list.text(1, "EI").integer(2, 3).text(3, "2012-04-01").text(4, "2013-03-31");
        benchmark::DoNotOptimize(benchraw::listRows(list, 7));
    }
}
BENCHMARK(BM_SalesOrderFindListRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

// A company year of 5,000 supplier orders with 40,000 lines and 100,000 goods inward lines
// accepted against them. The save of a 50-line order with its open quantities, beside the same
// write on the raw SQLite API with the balances set by one query (target: within twice the raw
// time), and the find list of the year filled on the screen, beside its one query (target: under
// 200 ms).

#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "purchase/frmpoissue.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using benchraw::isoDay;
using benchraw::Statement;

constexpr int Orders = 5000;
constexpr int LinesPerOrder = 8;
constexpr int Notes = 25000;
constexpr int LinesPerNote = 4;
constexpr int Suppliers = 200;
constexpr int Items = 500;
constexpr int SavedEntry = Orders + 1;   // the 50-line order the save writes again
constexpr int SavedLines = 50;
constexpr int SavedSupplier = 7;

std::string orderNumber(int entry) { return std::to_string(entry); }
std::string orderDate(int entry) { return isoDay(entry == SavedEntry ? 10 : entry * 365 / Orders); }
int supplier(int entry) { return entry == SavedEntry ? SavedSupplier : 1 + entry % Suppliers; }
int item(int entry, int srno) { return 1 + (entry * 8 + srno) % Items; }

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, CHKTALLY, chkduplicateposave) VALUES ('N', 'Y', 'N')");
    benchyear::clerk(w);
    benchyear::taxLedger(w, 900, "Purchase VAT 12.5%", "PurchaseDuties & Taxes", 12.5);
    {
        benchyear::parties(w, {.count = Suppliers, .name = "Supplier ", .type = "Supplier", .city = "Pune"});
        benchyear::numberedUnits(w, 5);
        benchyear::items(w, {.count = Items, .part = "R-", .description = "Material ", .units = 5, .rate = 10,
                             .ratePlusCode = true, .type = "Raw Material"});

        year::RawRows rows(w);
        auto order = [&](int entry, int count) {
            std::vector<year::Row> lines;
            for (int s = 1; s <= count; ++s)
                lines.push_back({{"PONO", orderNumber(entry)}, {"PONO1", orderNumber(entry)}, {"custcode", supplier(entry)},
                                 {"productcode", item(entry, s)}, {"quantity", 100}, {"BalQty", 100}, {"rem", "N"},
                                 {"unitcode", 1}, {"Rate", 10}, {"amount", 1000}});
            year::document(rows, year::Order,
                           {{"entryno", entry}, {"potype", "IPO"}, {"CustCode", supplier(entry)},
                            {"PONo", orderNumber(entry)}, {"PONUMBER", entry}, {"PoDate", orderDate(entry)},
                            {"clientcode", 3}, {"usercode", 1}, {"TotalAmt", 0}},
                           lines);
        };
        for (int o = 1; o <= Orders; ++o)
            order(o, LinesPerOrder);
        order(SavedEntry, SavedLines);

        for (int n = 1; n <= Notes; ++n) {
            // Most receive against an order of the year; every 250th against the saved order.
            const int entry = n % 250 == 0 ? SavedEntry : 1 + (n * 7919) % Orders;
            std::vector<year::Row> lines;
            for (int s = 1; s <= LinesPerNote; ++s) {
                const int srno = entry == SavedEntry ? 1 + (n / 250 * 4 + s) % SavedLines : s;
                lines.push_back({{"materialcode", item(entry, srno)}, {"pono", orderNumber(entry)},
                                 {"podate", orderDate(entry)}, {"POSRNO", srno}, {"inwqty", 7}, {"okqty", 7}});
            }
            year::document(rows, year::GoodsInward,
                           {{"entryno", n}, {"Ginno", n}, {"Gindate", isoDay(200)}, {"supCode", supplier(entry)},
                            {"entrytype", "AgPO"}, {"clientcode", 3}},
                           lines);
        }
    }
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    run::YearCode = QStringLiteral("12/13");
    return c;
}

// The screen with the saved order shown and opened for an edit, as a clerk leaves it before SAVE.
frmPOIssue &editedOrder()
{
    company();
    return benchraw::editing<frmPOIssue>(
        [](frmPOIssue &f) {
            f.showrecord(QStringLiteral("select * from POHeader where entryno=?"), {SavedEntry});
        });
}

void BM_SaveSupplierOrder(benchmark::State &state)
{
    frmPOIssue &f = editedOrder();
    benchraw::timeSave(state, [&] { return f.saverecord(); });
    state.counters["open"] = run::CompanyConnection()
                                 .scalar(QStringLiteral("select count(*) from PODetail where entryno=? and rem='N'"),
                                         {SavedEntry})
                                 .toDouble();
}
BENCHMARK(BM_SaveSupplierOrder)->Unit(benchmark::kMillisecond);

// The same write on the raw API: the names looked up, then one transaction of the checks, the
// head, the lines, and every line's open quantity set by one query over the goods inward lines.
void BM_SaveSupplierOrderRaw(benchmark::State &state)
{
    frmPOIssue &f = editedOrder();
    sqlite3 *db = company().raw;
    Statement partyByName(db, "select partycode from PartyMaster where partyname=?");
    Statement itemByPart(db, "select Productcode from ProductMaster where PartNo=? and Description=?");
    Statement unitByName(db, "select UnitCode from UnitMaster where UnitName=?");
    Statement supplierUsed(db, "select count(*) from POHeader where potype='IPO' and PONO=? and entryno<>? and custcode=?");
    Statement yearUsed(db, "select count(*) from POHeader where potype='IPO' and PONO=? and entryno<>? and podate>=? "
                           "and podate<=?");
    Statement head(db, "update POHeader set CustCode=?, PONo=?, PONUMBER=?, PoDate=?, TotalAmt=?, vat=?, usercode=? "
                       "where entryno=?");
    Statement dropLines(db, "delete from PODetail where entryno=?");
    Statement line(db, "insert into PODetail (entryno,PONO,PONO1,SRNO,clientcode,custcode,productcode,gradename,quantity,"
                       "unitcode,Rate,disc,amount,Rem,BalQty) values (?,?,?,?,3,?,?,'',100,?,10,0,1000,'N',100)");
    Statement balances(db, "UPDATE PODetail SET BalQty = quantity - ifnull((SELECT sum(g.okqty) FROM GINdetl g JOIN "
                           "GINHead n ON n.entryno=g.entryno AND n.Ginno=g.ginno WHERE n.entrytype='AgPO' AND "
                           "n.supCode=? AND g.materialcode=PODetail.productcode AND g.pono=? AND "
                           "g.POSRNO=PODetail.SRNO AND g.podate=?), 0) WHERE entryno=? AND rem='N'");
    Statement marks(db, "UPDATE PODetail SET rem=CASE WHEN BalQty>0 THEN 'N' ELSE 'Y' END WHERE entryno=?");

    std::vector<std::pair<std::string, std::string>> lines;
    for (int r = 1; r < f.fa->Rows(); ++r)
        if (!f.fa->TextMatrix(r, frmPOIssue::ColPartNo).isEmpty())
            lines.emplace_back(f.fa->TextMatrix(r, frmPOIssue::ColPartNo).toStdString(),
                               f.fa->TextMatrix(r, frmPOIssue::ColDescription).toStdString());
    const std::string number = orderNumber(SavedEntry), date = orderDate(SavedEntry);

    for (auto _ : state) {
        partyByName.text(1, "Supplier " + std::to_string(SavedSupplier)).run();
        std::vector<long long> items, units;
        for (const auto &[part, description] : lines) {
            itemByPart.text(1, part).text(2, description);
            items.push_back(itemByPart.row() ? (long long)itemByPart.columnNumber(0) : 0);
            itemByPart.done();
            unitByName.text(1, "UNIT1");
            units.push_back(unitByName.row() ? (long long)unitByName.columnNumber(0) : 0);
            unitByName.done();
        }
        benchraw::exec(db, "BEGIN IMMEDIATE");
        supplierUsed.text(1, number).integer(2, SavedEntry).integer(3, SavedSupplier).run();
        yearUsed.text(1, number).integer(2, SavedEntry).text(3, "2012-04-01").text(4, "2013-03-31").run();
        head.integer(1, SavedSupplier).text(2, number).integer(3, SavedEntry).text(4, date).real(5, 50000).text(6, "0")
            .integer(7, 1).integer(8, SavedEntry).run();
        dropLines.integer(1, SavedEntry).run();
        for (std::size_t i = 0; i < lines.size(); ++i)
            line.integer(1, SavedEntry).text(2, number).text(3, number).integer(4, long(i) + 1).integer(5, SavedSupplier)
                .integer(6, items[i]).integer(7, units[i]).run();
        balances.integer(1, SavedSupplier).text(2, number).text(3, date).integer(4, SavedEntry).run();
        marks.integer(1, SavedEntry).run();
        benchraw::exec(db, "COMMIT");
    }
}
BENCHMARK(BM_SaveSupplierOrderRaw)->Unit(benchmark::kMillisecond);

void BM_SupplierOrderFindList(benchmark::State &state)
{
    company();
    frmPOIssue &f = forms::Default<frmPOIssue>();
    f.DTPicker2->setValue(rt::Variant(run::YearStartDate));
    f.DTPicker3->setValue(rt::Variant(run::YearEndDate));
    for (auto _ : state)
        f.fillGrid();
    if (f.MSFlexGrid2->Rows() != Orders + 2)
        state.SkipWithError("not every order of the year listed");
    state.counters["listed"] = f.MSFlexGrid2->Rows() - 1;
}
BENCHMARK(BM_SupplierOrderFindList)->Unit(benchmark::kMillisecond);

void BM_SupplierOrderFindListRaw(benchmark::State &state)
{
    Statement list(company().raw,
                   "select h.PONo, h.PoDate, p.partyname, h.poactive, h.entryno, u.UName from POHeader h "
                   "left join PartyMaster p on p.partycode=h.CustCode left join UserMaster u on u.UID=h.usercode "
                   "where h.potype='IPO' and exists (select 1 from PODetail d where d.entryno=h.entryno and "
                   "d.PONO=h.PONo) and h.PoDate>=? and h.PoDate<=? order by h.PONUMBER desc, h.entryno desc");
    for (auto _ : state) {
        list.text(1, "2012-04-01").text(2, "2013-03-31");
        benchmark::DoNotOptimize(benchraw::listRows(list, 6));
    }
}
BENCHMARK(BM_SupplierOrderFindListRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

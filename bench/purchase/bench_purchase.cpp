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

#include <array>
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

// The order's lines as the raw twin and the program leave them.
std::vector<std::string> savedLines(sqlite3 *db)
{
    Statement s(db, "select SRNO, productcode, unitcode, quantity, Rate, amount, BalQty, rem from PODetail "
                    "where entryno=? order by SRNO");
    s.integer(1, SavedEntry);
    std::vector<std::string> rows;
    while (s.row()) {
        std::string row;
        for (int c = 0; c < 8; ++c)
            row += std::string(s.columnText(c) ? s.columnText(c) : "") + '|';
        rows.push_back(row);
    }
    return rows;
}

// The same write on the raw API in the fewest statements: the supplier by name, then one
// transaction of the two number checks, the head, the old lines dropped, and the new lines in one
// insert that finds each item and unit by name from a list of the lines and takes each line's
// open quantity and status from the order's received quantities grouped by item and serial.
void BM_SaveSupplierOrderRaw(benchmark::State &state)
{
    frmPOIssue &f = editedOrder();
    sqlite3 *db = company().raw;
    std::vector<std::array<std::string, 3>> lines;
    for (int r = 1; r < f.fa->Rows(); ++r)
        if (!f.fa->TextMatrix(r, frmPOIssue::ColPartNo).isEmpty())
            lines.push_back({f.fa->TextMatrix(r, frmPOIssue::ColPartNo).toStdString(),
                             f.fa->TextMatrix(r, frmPOIssue::ColDescription).toStdString(),
                             f.fa->TextMatrix(r, frmPOIssue::ColUnit).toStdString()});
    const std::string number = orderNumber(SavedEntry), date = orderDate(SavedEntry);

    Statement partyByName(db, "select partycode from PartyMaster where partyname=?");
    Statement used(db, "select (select count(*) from POHeader where potype='IPO' and PONO=?1 and entryno<>?2 and "
                       "custcode=?3), (select count(*) from POHeader where potype='IPO' and PONO=?1 and entryno<>?2 and "
                       "podate>=?4 and podate<=?5)");
    Statement head(db, "update POHeader set CustCode=?, PONo=?, PONUMBER=?, PoDate=?, TotalAmt=?, vat=?, usercode=? "
                       "where entryno=?");
    Statement dropLines(db, "delete from PODetail where entryno=?");
    const int first = 5; // the lines' names follow the four values of the order
    std::string values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = first + int(i) * 3;
        values += std::string(i ? "," : "") + "(" + std::to_string(i + 1) + ",?" + std::to_string(n) + ",?" +
                  std::to_string(n + 1) + ",?" + std::to_string(n + 2) + ")";
    }
    Statement insert(db, ("insert into PODetail (entryno,PONO,PONO1,SRNO,clientcode,custcode,productcode,gradename,"
                          "quantity,unitcode,Rate,disc,amount,Rem,BalQty) select ?1, ?2, ?2, v.column1, 3, ?3, "
                          "p.Productcode, '', 100, u.UnitCode, 10, 0, 1000, case when 100 - ifnull(r.q, 0) > 0 then 'N' "
                          "else 'Y' end, 100 - ifnull(r.q, 0) from (values " + values + ") v "
                          "join ProductMaster p on p.PartNo=v.column2 and p.Description=v.column3 "
                          "left join UnitMaster u on u.UnitName=v.column4 "
                          "left join (select g.materialcode as m, g.POSRNO as s, sum(g.okqty) as q from GINdetl g "
                          "join GINHead n on n.entryno=g.entryno and n.Ginno=g.ginno where g.pono=?2 and g.podate=?4 "
                          "and n.entrytype='AgPO' and n.supCode=?3 group by g.materialcode, g.POSRNO) r "
                          "on r.m=p.Productcode and r.s=v.column1 order by v.column1").c_str());
    const auto save = [&] {
        partyByName.text(1, "Supplier " + std::to_string(SavedSupplier)).run();
        benchraw::exec(db, "BEGIN IMMEDIATE");
        used.text(1, number).integer(2, SavedEntry).integer(3, SavedSupplier).text(4, "2012-04-01").text(5, "2013-03-31").run();
        head.integer(1, SavedSupplier).text(2, number).integer(3, SavedEntry).text(4, date).real(5, 50000).text(6, "0")
            .integer(7, 1).integer(8, SavedEntry).run();
        dropLines.integer(1, SavedEntry).run();
        insert.integer(1, SavedEntry).text(2, number).integer(3, SavedSupplier).text(4, date);
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (int k = 0; k < 3; ++k)
                insert.text(first + int(i) * 3 + k, lines[i][std::size_t(k)]);
        insert.run();
        benchraw::exec(db, "COMMIT");
    };
    // The twin's lines are the program's.
    forms::testing::DialogScript script;
    f.saverecord();
    const std::vector<std::string> program = savedLines(db);
    benchraw::editing<frmPOIssue>([](frmPOIssue &o) {
        o.showrecord(QStringLiteral("select * from POHeader where entryno=?"), {SavedEntry});
    });
    save();
    if (savedLines(db) != program || int(program.size()) != SavedLines) {
        state.SkipWithError("the twin's lines are not the program's");
        return;
    }
    for (auto _ : state)
        save();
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
    // On a server the order's number is matched in coalesce: taken as a second chance beside the
    // entry number, it had each order's lines found through both indexes and their bitmaps joined.
    const std::string sameNumber = benchraw::onServer() ? "coalesce(d.PONO=h.PONo, 1=0)" : "d.PONO=h.PONo";
    Statement list(company().raw,
                   ("select h.PONo, h.PoDate, p.partyname, h.poactive, h.entryno, u.UName from POHeader h "
                    "left join PartyMaster p on p.partycode=h.CustCode left join UserMaster u on u.UID=h.usercode "
                    "where h.potype='IPO' and exists (select 1 from PODetail d where d.entryno=h.entryno and " +
                    sameNumber + ") and h.PoDate>=? and h.PoDate<=? order by h.PONUMBER desc, h.entryno desc").c_str());
    for (auto _ : state) {
        list.text(1, "2012-04-01").text(2, "2013-03-31");
        benchmark::DoNotOptimize(benchraw::listRows(list, 6));
    }
}
BENCHMARK(BM_SupplierOrderFindListRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

// A company year of 57F4 work: 5,000 outward challans of four lines, 5,000 inward notes bringing
// back 20,000 lines against them, and 500 sub-contract orders of 2,000 lines. The save of a
// 50-line challan taken from order lines, with the pending of each line and the order balances
// (target: under 20 ms), beside the same statements on the raw SQLite API in one transaction;
// and the outward register of the year through the report control's data read, beside one plain
// query giving the same rows (target: within 2x).

#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "state/runstate.h"
#include "platform/reports/engine.h"
#include "platform/reports/reporttemplate.h"
#include "subcontract/frm57a4.h"
#include "subcontract/rptchallanreg.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int Challans = 5000;
constexpr int LinesEach = 4;
constexpr int Orders = 500;
constexpr int Parties = 100;
constexpr int Items = 500;
constexpr int SavedEntry = Challans + 1;
constexpr int SavedNumber = Challans + 1;
constexpr int SavedLines = 50;
constexpr int SavedParty = 7;

using benchraw::Statement;

std::string isoDay(int dayOfYear) { return benchraw::isoDay(2010, dayOfYear); }
std::string orderNo(int order) { return "W-" + std::to_string(order); }

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, invno, CHKTALLY) VALUES ('N', 'N', 'N')");
    benchyear::clerk(w);
    benchraw::exec(w, "INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning')");
    benchyear::units(w, {"NOS"});
    benchraw::exec(w, "INSERT INTO AccountHead (acno, ACName) VALUES (1, 'Purchase')");
    benchyear::parties(w, {.count = Parties, .name = "Works ", .type = "Sub Contractor", .city = "Pune",
                           .creditDays = 30});
    benchyear::items(w, {.count = Items, .rate = 10, .ratePlusCode = true});

    // The orders: order o of party 1 + o % Parties, its lines serials 1 to 4; the saved challan's
    // party has order 0 of 50 lines.
    year::RawRows rows(w);
    auto order = [&](int o, int p, int count) {
        std::vector<year::Row> lines;
        for (int s = 1; s <= count; ++s)
            lines.push_back({{"PONO", orderNo(o)}, {"PONO1", orderNo(o)}, {"custcode", p},
                             {"productcode", 1 + (o * LinesEach + s) % Items}, {"quantity", 100}, {"BalQty", 100},
                             {"rem", "N"}, {"unitcode", 1}, {"rate", 5}});
        year::document(rows, year::Order,
                       {{"entryno", o + 1}, {"potype", "IPO"}, {"CustCode", p}, {"PONo", orderNo(o)}, {"PoDate", isoDay(0)}},
                       lines);
    };
    order(0, SavedParty, SavedLines);
    for (int o = 1; o < Orders; ++o)
        order(o, 1 + o % Parties, LinesEach);

    // A challan of its order's lines and the note that brings the first `back` of them back.
    const auto challan = [&](int entry, int number, int p, const std::string &date, int o, int count,
                             const std::vector<int> &items, const std::string &noteDate, int back) {
        std::vector<year::Row> lines, returned;
        for (int s = 1; s <= count; ++s) {
            const int it = items[std::size_t(s - 1)];
            lines.push_back({{"POSRNO", s}, {"productcode", it}, {"Quantity", 20}, {"BalQty", 20}, {"outwardpending", 20},
                             {"rem", "N"}, {"pono", orderNo(o)}, {"podate", isoDay(0)}, {"UnitCode", 1},
                             {"processcode", 1}});
            if (s <= back)
                returned.push_back({{"materialcode", it}, {"okqty", 5}, {"outchlnno", number}, {"outentryno", entry},
                                    {"POSRNO", s}, {"OUTdate", date}});
        }
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", number}, {"billno", std::to_string(number)}, {"chlndt", date},
                        {"entrytype", "Outward"}, {"invtype", "CO"}, {"partycode", p}, {"clientcode", 3}, {"usercode", 1}},
                       lines);
        year::document(rows, year::GoodsInward,
                       {{"entryno", entry}, {"Ginno", entry}, {"Gindate", noteDate}, {"supCode", p}, {"entrytype", "Inward"},
                        {"clientcode", 3}},
                       returned);
    };
    for (int c = 1; c <= Challans; ++c) {
        const int o = 1 + c % (Orders - 1), p = 1 + o % Parties;
        std::vector<int> items;
        for (int s = 1; s <= LinesEach; ++s)
            items.push_back(1 + (o * LinesEach + s) % Items);
        challan(c, c, p, isoDay(c * 300 / Challans), o, LinesEach, items, isoDay(c * 300 / Challans + 20), LinesEach);
    }
    // The saved challan, each line from the order line of its serial; part has come back.
    std::vector<int> items;
    for (int s = 1; s <= SavedLines; ++s)
        items.push_back(1 + s % Items);
    challan(SavedEntry, SavedNumber, SavedParty, isoDay(10), 0, SavedLines, items, isoDay(30), 20);
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2011.db"), 2010, fill);
    return c;
}

// The screen with the saved challan shown and opened for an edit, as a clerk leaves it before SAVE.
frm57A4 &editedChallan()
{
    company();
    return benchraw::editing<frm57A4>(
        [](frm57A4 &f) {
            f.showrecord(SavedEntry);
        });
}

void BM_SaveOutwardChallan(benchmark::State &state)
{
    frm57A4 &f = editedChallan();
    benchraw::timeSave(state, [&] { return f.saverecord(); });
    if (f.fa->Rows() != SavedLines + 1)
        state.SkipWithError("the challan's lines were not shown");
}
BENCHMARK(BM_SaveOutwardChallan)->Unit(benchmark::kMillisecond);

// The statements of that save on the raw API: one transaction of the head, the order lines the
// stored lines named, the lines, each line's pending from the inward notes, the order of each line
// found by its keys and the balance of each order line from the challans.
void BM_SaveOutwardChallanRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement partyByName(db, "select partycode from PartyMaster where partyname=?");
    Statement itemByPart(db, "select productcode from ProductMaster where PartNo=? and Description=?");
    Statement head(db, "update InvHead set partycode=?, chlnno=?, billno=?, chlnDt=?, vehno=?, SubPo=?, projectname=?, "
                       "chptcode=?, Filltype='FG', Total=?, entrytype='Outward', invtype='CO', clientcode=3, remark=?, "
                       "challanno=?, txtnoofbox=?, txttransport=?, dtpcrday=?, note=?, acno=?, ledgercode=?, usercode=1 "
                       "where ENTRYNO=?");
    Statement named(db, "select productcode, pono, POSRNO, podate from InvDtl where ENTRYNO=? and chlnno=? and "
                        "trim(ifnull(pono,''))<>''");
    Statement dropLines(db, "delete from InvDtl where ENTRYNO=?");
    Statement line(db, "insert into InvDtl (ENTRYNO, chlnno, srno, POSRNO, Size2, Quantity, UnitCode, processcode, Rate, "
                       "Amount, pono, podate, rem, BalQty, outwardpending, productcode) "
                       "values (?,?,?,?,'',20,1,1,0,0,?,?,'N',20,20,?)");
    Statement returned(db, "select ifnull(sum(g.okqty),0) from GINdetl g join GINHead n on n.entryno=g.entryno and "
                           "n.Ginno=g.ginno where n.entrytype='Inward' and n.supCode=? and g.materialcode=? and "
                           "g.outchlnno=? and g.outentryno=? and g.POSRNO=? and g.OUTdate=?");
    Statement pending(db, "update InvDtl set outwardpending=?, rem=? where ENTRYNO=? and chlnno=? and srno=?");
    Statement sent(db, "select ifnull(sum(d.quantity),0) from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and "
                       "h.chlnno=d.chlnno where h.entrytype='Outward' and h.PARTYCODE=? and d.Productcode=? and d.pono=? "
                       "and d.POSRNO=? and d.podate=?");
    Statement orderOf(db, "select h.entryno from PODetail l join POHeader h on h.entryno=l.entryno and h.PONo=l.PONO "
                          "and h.potype='IPO' where l.productcode=? and l.PONO=? and l.SRNO=? and l.custcode=? and "
                          "h.PoDate=?");
    Statement balance(db, "update PODetail set BalQty=100-?, rem=? where entryno=? and SRNO=?");
    Statement markItem(db, "update ProductMaster set STOCKREM='Y' where Productcode=?");
    Statement opening(db, "select count(*) from opparty where Productcode=? and PARTYCODE=? and ENTRYdt=?");
    Statement markOpening(db, "update opparty set STOCKREM='Y' where Productcode=? and PARTYCODE=? and ENTRYdt=?");

    const std::string date = isoDay(10), podate = isoDay(0);
    for (auto _ : state) {
        benchraw::exec(db, "BEGIN IMMEDIATE");
        partyByName.text(1, "Works " + std::to_string(SavedParty)).run();
        head.integer(1, SavedParty).integer(2, SavedNumber).text(3, std::to_string(SavedNumber)).text(4, date)
            .text(5, "").text(6, "0").text(7, "Returnable Challan").integer(8, 0).real(9, 1000).text(10, "")
            .text(11, "").real(12, 0).text(13, "").text(14, date).text(15, "").integer(16, 1).integer(17, 0)
            .integer(18, SavedEntry).run();
        named.integer(1, SavedEntry).real(2, SavedNumber);
        while (named.row())
            ;
        named.done();
        dropLines.integer(1, SavedEntry).run();
        for (int s = 1; s <= SavedLines; ++s) {
            const int it = 1 + s % Items;
            itemByPart.text(1, "P-" + std::to_string(it)).text(2, "Item " + std::to_string(it)).run();
            line.integer(1, SavedEntry).real(2, SavedNumber).integer(3, s).real(4, s).text(5, orderNo(0))
                .text(6, podate).integer(7, it).run();
            markItem.integer(1, it).run();
            opening.integer(1, it).integer(2, SavedParty).text(3, "2010-04-01").run();
            markOpening.integer(1, it).integer(2, SavedParty).text(3, "2010-04-01").run();
        }
        for (int s = 1; s <= SavedLines; ++s) {
            const int it = 1 + s % Items;
            returned.integer(1, SavedParty).integer(2, it).real(3, SavedNumber).integer(4, SavedEntry).real(5, s)
                .text(6, date);
            const double back = returned.number();
            pending.real(1, 20 - back).text(2, 20 - back > 0 ? "N" : "Y").integer(3, SavedEntry).real(4, SavedNumber)
                .integer(5, s).run();
            sent.integer(1, SavedParty).integer(2, it).text(3, orderNo(0)).real(4, s).text(5, podate);
            const double out = sent.number();
            orderOf.integer(1, it).text(2, orderNo(0)).real(3, s).integer(4, SavedParty).text(5, podate);
            const double order = orderOf.number();
            balance.real(1, out).text(2, 100 - out > 0 ? "N" : "Y").real(3, order).integer(4, s).run();
        }
        benchraw::exec(db, "COMMIT");
    }
}
BENCHMARK(BM_SaveOutwardChallanRaw)->Unit(benchmark::kMillisecond);

void BM_OutwardRegister(benchmark::State &state)
{
    company();
    const reports::ReportTemplate t =
        reports::loadTemplate(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/Repo57register.rpt"));
    rptChallanReg &f = forms::Default<rptChallanReg>();
    f.Load();
    f.dtpfrom->setValue(rt::Variant(run::YearStartDate));
    f.dtpto->setValue(rt::Variant(run::YearEndDate));
    reports::RunSettings settings;
    settings.selectionFormula = f.selectionFormula();
    double total = 0;
    long long rows = 0;
    for (auto _ : state) {
        const reports::ReportRows data = reports::readReportData(run::CompanyConnection(), t, settings);
        const reports::RowSet &main = data.begin()->second;
        const int col = main.column(QStringLiteral("Quantity"));
        total = 0;
        for (const auto &r : main.rows)
            total += r[col].toDoubleOr(0);
        rows = static_cast<long long>(main.rows.size());
    }
    state.counters["rows"] = double(rows);
    state.counters["quantity"] = total;
}
BENCHMARK(BM_OutwardRegister)->Unit(benchmark::kMillisecond);

void BM_OutwardRegisterRaw(benchmark::State &state)
{
    Statement s(company().raw,
                "select h.ENTRYNO, h.chlnno, h.chlndt, h.vehno, h.dtpcrday, p.partyname, c.Name, d.srno, i.PartNo, "
                "i.Description, d.Quantity, u.UnitName from InvHead h join InvDtl d on d.ENTRYNO = h.ENTRYNO and "
                "d.chlnno = h.chlnno left join PartyMaster p on p.partycode = h.partycode left join ProductMaster i "
                "on i.ProductCode = d.productcode left join UnitMaster u on u.UnitCode = d.UnitCode left join "
                "ClientMaster c on c.ClientCode = h.clientcode where h.entrytype = 'Outward' and h.invtype = 'CO' "
                "and h.chlndt >= '2010-04-01' and h.chlndt <= '2011-03-31' and h.clientcode = 3 "
                "order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno");
    double total = 0;
    long long rows = 0;
    for (auto _ : state) {
        total = 0;
        rows = 0;
        while (s.row()) {
            for (int i = 0; i < 12; ++i)
                benchmark::DoNotOptimize(s.columnText(i));
            total += s.columnNumber(10);
            ++rows;
        }
        s.done();
    }
    state.counters["rows"] = double(rows);
    state.counters["quantity"] = total;
}
BENCHMARK(BM_OutwardRegisterRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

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

// What a save wrote of the saved challan: each line's item, order line, quantity, pending and
// mark, and the balance and mark of each line of its order, the figures as numbers.
std::string savedRows(sqlite3 *db)
{
    Statement lines(db, "select srno, productcode, POSRNO, Quantity, outwardpending, BalQty, rem from InvDtl where "
                        "ENTRYNO=? order by srno");
    Statement order(db, "select entryno, SRNO, BalQty, rem from PODetail where PONO=? order by entryno, SRNO");
    lines.integer(1, SavedEntry);
    order.text(1, orderNo(0));
    std::string out;
    for (Statement *s : {&lines, &order}) {
        const int numbers = s == &lines ? 6 : 3;
        while (s->row()) {
            for (int c = 0; c < numbers; ++c)
                out += std::to_string(s->columnNumber(c)) + ' ';
            const char *mark = s->columnText(numbers);
            out += std::string(mark ? mark : "") + ';';
        }
    }
    return out;
}

// That save's writes as plain statements on the raw API, each prepared once, in one
// transaction: the head, the order lines the stored lines named, the lines in one statement
// that finds their items by name, the items' and openings' marks in one each, every line's
// pending from the inward notes in one UPDATE and the balance of each of the order's lines from
// the challans in another; on the server all in one round trip (pipelined). The rows written are
// compared with the program's save.
void BM_SaveOutwardChallanRaw(benchmark::State &state)
{
    frm57A4 &f = editedChallan();
    sqlite3 *db = company().raw;
    if (!f.saverecord()) {
        state.SkipWithError("the program's save failed");
        return;
    }
    const std::string programs = savedRows(db);
    Statement begin(db, "BEGIN IMMEDIATE");
    Statement commit(db, "COMMIT");
    Statement partyByName(db, "select partycode from PartyMaster where partyname=?");
    Statement head(db, "update InvHead set partycode=?, chlnno=?, billno=?, chlnDt=?, vehno=?, SubPo=?, projectname=?, "
                       "chptcode=?, Filltype='FG', Total=?, entrytype='Outward', invtype='CO', clientcode=3, remark=?, "
                       "challanno=?, txtnoofbox=?, txttransport=?, dtpcrday=?, note=?, acno=?, ledgercode=?, usercode=1 "
                       "where ENTRYNO=?");
    Statement named(db, "select productcode, pono, POSRNO, podate from InvDtl where ENTRYNO=? and chlnno=? and "
                        "trim(ifnull(pono,''))<>''");
    Statement dropLines(db, "delete from InvDtl where ENTRYNO=?");
    // ?1 the entry, ?2 the number, ?3 the order, ?4 its date; then each line's serial, part
    // number and name.
    std::string lineText = "insert into InvDtl (ENTRYNO, chlnno, srno, POSRNO, Size2, Quantity, UnitCode, processcode, "
                           "Rate, Amount, pono, podate, rem, BalQty, outwardpending, productcode) select ?1, ?2, "
                           "cast(v.column1 as integer), cast(v.column1 as integer), '', 20, 1, 1, 0, 0, ?3, ?4, 'N', 20, "
                           "20, p.productcode from (values ";
    for (int l = 0; l < SavedLines; ++l)
        lineText += std::string(l ? "," : "") + "(?" + std::to_string(5 + 3 * l) + ",?" + std::to_string(6 + 3 * l) + ",?" +
                    std::to_string(7 + 3 * l) + ")";
    lineText += ") v join ProductMaster p on p.PartNo=v.column2 and p.Description=v.column3";
    Statement line(db, lineText.c_str());
    Statement markItems(db, "update ProductMaster set STOCKREM='Y' where Productcode in (select productcode from InvDtl "
                            "where ENTRYNO=?)");
    Statement openings(db, "select count(*) from opparty where PARTYCODE=?1 and ENTRYdt=?2 and Productcode in (select "
                           "productcode from InvDtl where ENTRYNO=?3)");
    Statement markOpenings(db, "update opparty set STOCKREM='Y' where PARTYCODE=?1 and ENTRYdt=?2 and Productcode in "
                               "(select productcode from InvDtl where ENTRYNO=?3)");
    // Each figure summed once, by a grouped join (as a correlated value it would be taken for the
    // figure and again for its mark).
    Statement pending(db, "update InvDtl set outwardpending=InvDtl.Quantity-r.back, rem=case when InvDtl.Quantity-r.back>0 "
                          "then 'N' else 'Y' end from (select l.srno as s, ifnull(sum(g.okqty), 0) as back from InvDtl l "
                          "left join (GINdetl g join GINHead n on n.entryno=g.entryno and n.Ginno=g.ginno and "
                          "n.entrytype='Inward' and n.supCode=?1) on g.materialcode=l.productcode and "
                          "g.outchlnno=l.chlnno and g.outentryno=l.ENTRYNO and g.POSRNO=l.POSRNO and g.OUTdate=?2 where "
                          "l.ENTRYNO=?3 group by l.srno) r where InvDtl.ENTRYNO=?3 and InvDtl.srno=r.s");
    // The order by its number (the lines' own), so that its lines are found by it.
    Statement balance(db, "update PODetail set BalQty=PODetail.quantity-t.sent, rem=case when PODetail.quantity-t.sent>0 "
                          "then 'N' else 'Y' end from (select o.entryno as e, o.SRNO as s, sum(d.quantity) as sent from "
                          "InvDtl l join POHeader h on h.PONo=l.pono and h.potype='IPO' and h.PoDate=l.podate join "
                          "PODetail o on o.entryno=h.entryno and o.PONO=l.pono and o.SRNO=l.POSRNO and "
                          "o.productcode=l.productcode and o.custcode=?1 join InvDtl d on d.pono=l.pono and "
                          "d.Productcode=l.productcode and d.POSRNO=l.POSRNO and d.podate=l.podate join InvHead dh on "
                          "dh.ENTRYNO=d.ENTRYNO and dh.chlnno=d.chlnno and dh.entrytype='Outward' and dh.PARTYCODE=?1 "
                          "where l.ENTRYNO=?2 and o.PONO=?3 and h.PONo=?3 group by l.srno, o.entryno, o.SRNO) t where "
                          "PODetail.entryno=t.e and PODetail.SRNO=t.s");

    const std::string date = isoDay(10), podate = isoDay(0);
    line.integer(1, SavedEntry).real(2, SavedNumber).text(3, orderNo(0)).text(4, podate);
    for (int s = 1; s <= SavedLines; ++s) {
        const int it = 1 + s % Items;
        line.integer(5 + 3 * (s - 1), s).text(6 + 3 * (s - 1), "P-" + std::to_string(it))
            .text(7 + 3 * (s - 1), "Item " + std::to_string(it));
    }
    for (auto _ : state) {
        benchraw::Pipeline trip(db);
        begin.send(trip);
        partyByName.text(1, "Works " + std::to_string(SavedParty)).send(trip);
        head.integer(1, SavedParty).integer(2, SavedNumber).text(3, std::to_string(SavedNumber)).text(4, date)
            .text(5, "").text(6, "0").text(7, "Returnable Challan").integer(8, 0).real(9, 1000).text(10, "")
            .text(11, "").real(12, 0).text(13, "").text(14, date).text(15, "").integer(16, 1).integer(17, 0)
            .integer(18, SavedEntry).send(trip);
        named.integer(1, SavedEntry).real(2, SavedNumber).send(trip);
        dropLines.integer(1, SavedEntry).send(trip);
        line.send(trip);
        markItems.integer(1, SavedEntry).send(trip);
        openings.integer(1, SavedParty).text(2, "2010-04-01").integer(3, SavedEntry).send(trip);
        markOpenings.integer(1, SavedParty).text(2, "2010-04-01").integer(3, SavedEntry).send(trip);
        pending.integer(1, SavedParty).text(2, date).integer(3, SavedEntry).send(trip);
        balance.integer(1, SavedParty).integer(2, SavedEntry).text(3, orderNo(0)).send(trip);
        commit.send(trip);
        trip.sync();
    }
    if (savedRows(db) != programs)
        state.SkipWithError("the twin's rows are not the program's save's");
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

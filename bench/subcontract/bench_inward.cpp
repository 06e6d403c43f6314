// A company year of 57F4 work: 5,000 outward challans of four lines and 5,000 inward notes
// bringing back 20,000 lines against them, besides a challan of 50 lines and the note of 50 lines
// returning goods against it. The save of that note with the pending of its challan and its
// purchase balances (target: under 20 ms), and Annexure IV over the year (within 2x of one plain
// query giving the same rows), each beside its twin on the raw SQLite API.

#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "state/runstate.h"
#include "subcontract/annexure4.h"
#include "subcontract/frminwmain.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int Challans = 5000;
constexpr int LinesEach = 4;
constexpr int Parties = 100;
constexpr int Items = 500;
// One past the last number the loop in fill uses, for the challan and the note alike, so the saved
// pair collides with none of the 5,000 ordinary ones.
constexpr int SavedChallan = Challans + 1;
constexpr int SavedNote = Challans + 1;
constexpr int SavedLines = 50;
// Also an ordinary party of the year: the loop gives it challans 6, 106, 206 and so on, 50 in all.
// The lookups for the saved note therefore have to pick its lines out from among others of the
// same party.
constexpr int SavedParty = 7;

using benchraw::Statement;

std::string isoDay(int dayOfYear) { return benchraw::isoDay(2010, dayOfYear); }

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, invno, nochlninv, C) VALUES ('N', 'N', 'Y', 'Y')");
    benchyear::clerk(w);
    benchyear::units(w, {"NOS"});
    // BM_SaveInwardNoteRaw looks the party up by this prefix and its number, as "Works 7", so the
    // prefix here and the text bound there have to stay the same.
    benchyear::parties(w, {.count = Parties, .name = "Works ", .type = "Sub Contractor"});
    benchyear::items(w, {.count = Items, .rate = 10, .ratePlusCode = true});

    // A challan and the note that brings 5 of each of its lines back.
    year::RawRows rows(w);
    // Writes a challan and its note as a pair, with the same items in the same order. Each line
    // sends 20 and gets 5 back, yet outwardpending is written as 20; the first save of the note is
    // what brings the saved challan's lines down to 15.
    const auto challan = [&](int entry, int p, const std::string &date, const std::vector<int> &items, int note,
                             const std::string &noteDate, const std::string &theirChallan) {
        std::vector<year::Row> lines, returned;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const int s = int(k) + 1;
            lines.push_back({{"POSRNO", s}, {"productcode", items[k]}, {"Quantity", 20}, {"BalQty", 20},
                             {"outwardpending", 20}, {"rem", "N"}, {"UnitCode", 1}});
            // The note's line points back to its challan line by challan number, entry number,
            // POSRNO and date together. The pending queries compare all four besides the party and
            // item, so one that differed from the challan would make the return go uncounted.
            returned.push_back({{"materialcode", items[k]}, {"inwqty", 5}, {"okqty", 5}, {"outchlnno", entry},
                                {"outentryno", entry}, {"POSRNO", s}, {"OUTdate", date}, {"REM", "N"},
                                {"PURCHASEBAL", 5}, {"STOCKEFFECT", "Y"}});
        }
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", entry}, {"billno", std::to_string(entry)}, {"chlndt", date},
                        {"entrytype", "Outward"}, {"invtype", "CO"}, {"partycode", p}, {"clientcode", 3}, {"usercode", 1},
                        {"processcode", 1}},
                       lines);
        // The note's lines are numbered from 0, which the raw save follows by binding srno as s -
        // 1. POSRNO on the same lines starts at 1, because it is the position on the challan.
        year::document(rows, year::GoodsInward,
                       {{"entryno", note}, {"Ginno", note}, {"Gindate", noteDate}, {"supCode", p}, {"entrytype", "Inward"},
                        {"clientcode", 3}, {"chlnno", theirChallan}},
                       returned, {.first = 0});
    };
    // Challan c goes out on day c * 300 / 5000 and its note follows 20 days later, so the last
    // pair falls on days 300 and 320, inside the year the annexure is asked for. Challan 1 goes to
    // party 2 with items 6 to 9; the items repeat after 125 challans, giving each of the 500 items
    // 40 lines.
    for (int c = 1; c <= Challans; ++c) {
        std::vector<int> items;
        for (int s = 1; s <= LinesEach; ++s)
            items.push_back(1 + (c * LinesEach + s) % Items);
        challan(c, 1 + c % Parties, isoDay(c * 300 / Challans), items, c, isoDay(c * 300 / Challans + 20),
                "S-" + std::to_string(c));
    }
    // The challan of 50 lines and the note that brings 5 of each back.
    std::vector<int> items;
    // Gives items 2 to 51, all different since there are fewer lines than items. The raw save
    // works out the same codes with the same formula and must follow any change made here.
    for (int s = 1; s <= SavedLines; ++s)
        items.push_back(1 + s % Items);
    challan(SavedChallan, SavedParty, isoDay(10), items, SavedNote, isoDay(30), "S-SAVED");
}

benchraw::CompanyFile &company()
{
    // Built on the first call and kept for the whole run. The saves change the year but put back
    // the same note each time, so the row counts the annexure benchmarks check are not affected by
    // the order of running.
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2011.db"), 2010, fill);
    return c;
}

// The screen with the saved note shown and opened for an edit, as a clerk leaves it before SAVE.
frmInwMain &editedNote()
{
    // The company file has to be in place before the form is opened and asked for the note.
    company();
    return benchraw::editing<frmInwMain>(
        [](frmInwMain &f) {
            f.showrecord(SavedNote);
        });
}

void BM_SaveInwardNote(benchmark::State &state)
{
    frmInwMain &f = editedNote();
    benchraw::timeSave(state, [&] { return f.saverecord(); });
    // One row of the grid is its heading. If the note had not been shown, the save would have had
    // few or no lines to write and its time would look far too good, so the run is marked as
    // failed.
    if (f.fa->Rows() != SavedLines + 1)
        state.SkipWithError("the note's lines were not shown");
}
BENCHMARK(BM_SaveInwardNote)->Unit(benchmark::kMillisecond);

// The statements of that save on the raw API: one transaction of the pending test of each line,
// the challans the note named, the head with its account and ledger, the lines with their unit,
// the challan's pending from every note, the lines' purchase balances as far as inspected, the
// party's opening rows and the conversion note sought.
void BM_SaveInwardNoteRaw(benchmark::State &state)
{
    // The statements below are prepared once, ahead of the loop, so the timing covers binding and
    // running them but not parsing. The quantities 20 and 5 in their texts and bindings are those
    // fill wrote.
    sqlite3 *db = company().raw;
    Statement partyByName(db, "select partycode from PartyMaster where partyname=?");
    Statement itemByPart(db, "select productcode from ProductMaster where PartNo=? and Description=?");
    Statement sent(db, "select sum(Quantity) from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno "
                       "where h.invtype='CO' and d.productcode=? and h.partycode=? and d.chlnno=? and d.ENTRYNO=? and "
                       "d.POSRNO=? and h.chlndt=? and d.BalQty<>0");
    Statement returned(db, "select ifnull(sum(g.okqty),0) from GINdetl g join GINHead n on n.entryno=g.entryno and "
                           "n.Ginno=g.ginno where n.entrytype='Inward' and n.supCode=? and g.materialcode=? and "
                           "g.outchlnno=? and g.outentryno=? and g.POSRNO=? and g.OUTdate=?");
    // The same sum as returned, but without the note being saved. Before the save its old lines
    // are still in the table and would otherwise be counted against the very goods it is bringing
    // back.
    Statement othersReturned(db, "select ifnull(sum(g.okqty),0) from GINdetl g join GINHead n on n.entryno=g.entryno and "
                                 "n.Ginno=g.ginno where n.entrytype='Inward' and n.supCode=? and g.materialcode=? and "
                                 "g.outchlnno=? and g.outentryno=? and g.POSRNO=? and g.OUTdate=? and n.entryno<>?");
    // The head is updated in place, so the note keeps its entry number, while its lines are
    // deleted and inserted anew.
    Statement head(db, "update GINHead set Ginno=?, Ginno1=?, Gindate=?, chlnno=?, chlndt=?, Vehno='', supCode=?, "
                       "remark='Pending 57F4 Challan', billno=0, billdate=?, pono='0', podt=?, Billable=0, "
                       "txtGateEntryno=0, entrytype='Inward', txtremark='', acno=0, ledgercode=0, clientcode=3, "
                       "usercode=1 where entryno=?");
    Statement dropLines(db, "delete from GINdetl where entryno=?");
    Statement line(db, "insert into GINdetl (entryno, ginno, srno, outchlnno, materialcode, description1, unitcode, PoQty, "
                       "inwqty, rejectedqty, okqty, BalQty, pono, podate, POSRNO, Size1, Rate, amount, outentryno, OUTdate, "
                       "STOCKEFFECT, REM, PURCHASEBAL, clientcode) values (?,?,?,?,?,?,ifnull((select UnitCode from "
                       "UnitMaster where unitname='NOS'),0),20,5,0,5,20,'',?,?,'',0,0,?,?,'Y','N',5,3)");
    Statement challansOfNote(db, "select distinct outentryno, outchlnno from GINdetl where entryno=? and "
                                 "ifnull(outentryno,0)<>0");
    Statement account(db, "select acno from AccountHead where ACName=?");
    Statement accepted(db, "select sum(ifnull(TXTACCQTY,0)) from GINHead where inspentryno=? and PRODUCTCODE=? and "
                           "entrytype='INRM'");
    // Each use cast: a server types a parameter by its first use.
    Statement newOpening(db, "insert into opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM) select cast(?1 as "
                             "integer), cast(?2 as integer), ?3, 0, 'Y' where not exists (select 1 from opparty where "
                             "PRODUCTCODE=cast(?1 as integer) and PARTYCODE=cast(?2 as integer) and entrydt=?3)");
    Statement conversion(db, "select entryno from GINHead where mainentryno=? and entrytype='Inward'");
    Statement pending(db, "update InvDtl set outwardpending=?, rem=? where ENTRYNO=? and chlnno=? and srno=?");
    Statement billed(db, "select ifnull(sum(d.Quantity),0) from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and "
                         "h.chlnno=d.chlnno where h.invtype='SupPurchase' and h.partycode=? and d.InvoiceNo=? and "
                         "d.exEntrynoi=? and d.POSRNO=? and d.productcode=?");
    Statement unbilled(db, "update GINdetl set PURCHASEBAL=5-? where entryno=? and srno=?");
    Statement markItem(db, "update ProductMaster set STOCKREM='Y' where Productcode=?");
    Statement markOpening(db, "update opparty set STOCKREM='Y' where Productcode=? and PARTYCODE=? and ENTRYdt=?");

    // These must be the days fill gave the saved challan and note. The challan's date is compared
    // for equality in the sent and returned queries, so another day would find nothing and leave
    // the pending at 20.
    const std::string date = isoDay(10), noteDate = isoDay(30);
    for (auto _ : state) {
        benchraw::exec(db, "BEGIN IMMEDIATE");
        partyByName.text(1, "Works " + std::to_string(SavedParty)).run();
        for (int s = 1; s <= SavedLines; ++s) {
            const int it = 1 + s % Items;
            itemByPart.text(1, "P-" + std::to_string(it)).text(2, "Item " + std::to_string(it)).run();
            // The challan number and position are bound as reals and the entry as an integer;
            // SQLite compares numbers by value, so 5001.0 still finds a stored 5001.
            sent.integer(1, it).integer(2, SavedParty).real(3, SavedChallan).integer(4, SavedChallan).real(5, s)
                .text(6, date).run();
            othersReturned.integer(1, SavedParty).integer(2, it).real(3, SavedChallan).integer(4, SavedChallan).real(5, s)
                .text(6, date).integer(7, SavedNote).run();
        }
        // Asked before the lines are deleted, while the table still tells which challans the note
        // named until now. The second call, after the inserts, gives those it names afterwards; an
        // edit may have moved lines from one challan to another, and both would need their pending
        // worked out.
        challansOfNote.integer(1, SavedNote).run();
        account.text(1, "").run();
        partyByName.text(1, "").run();
        head.integer(1, SavedNote).integer(2, SavedNote).text(3, noteDate).text(4, "S-SAVED").text(5, noteDate)
            .integer(6, SavedParty).text(7, noteDate).text(8, noteDate).integer(9, SavedNote).run();
        dropLines.integer(1, SavedNote).run();
        for (int s = 1; s <= SavedLines; ++s) {
            const int it = 1 + s % Items;
            line.integer(1, SavedNote).integer(2, SavedNote).integer(3, s - 1).integer(4, SavedChallan).integer(5, it)
                .text(6, "Item " + std::to_string(it)).text(7, noteDate).real(8, s).integer(9, SavedChallan)
                .text(10, date).run();
            markItem.integer(1, it).run();
            markOpening.integer(1, it).integer(2, SavedParty).text(3, "2010-04-01").run();
            // Adds an opening row of quantity 0 where the party has none for the item on that day.
            // The first pass may insert rows; later ones find them and insert nothing.
            newOpening.integer(1, it).integer(2, SavedParty).text(3, "2010-04-01").run();
        }
        challansOfNote.integer(1, SavedNote).run();
        for (int s = 1; s <= SavedLines; ++s) {
            const int it = 1 + s % Items;
            returned.integer(1, SavedParty).integer(2, it).real(3, SavedChallan).integer(4, SavedChallan).real(5, s)
                .text(6, date);
            // Summed over all the party's notes, this one included, so the new lines have to be in
            // the table by now. With 5 back the line keeps 20 - 5 = 15 pending and rem stays N; it
            // would turn to Y once all 20 had returned.
            const double back = returned.number();
            pending.real(1, 20 - back).text(2, 20 - back > 0 ? "N" : "Y").integer(3, SavedChallan).real(4, SavedChallan)
                .integer(5, s).run();
            accepted.integer(1, SavedNote).integer(2, it).run();
            billed.integer(1, SavedParty).integer(2, SavedNote).integer(3, SavedNote).real(4, s).integer(5, it);
            // The balance is the 5 accepted less what purchase bills have taken. Fill writes no
            // SupPurchase bills, so billed comes to 0 and the balance stays 5, but the query is
            // still run for each line.
            unbilled.real(1, billed.number()).integer(2, SavedNote).integer(3, s - 1).run();
        }
        conversion.integer(1, SavedNote).run();
        benchraw::exec(db, "COMMIT");
    }
}
BENCHMARK(BM_SaveInwardNoteRaw)->Unit(benchmark::kMillisecond);

void BM_AnnexureIV(benchmark::State &state)
{
    company();
    int rows = 0;
    for (auto _ : state)
        rows = subcontract::FillAnnexureIV(run::CompanyConnection(), 3, rt::Date::fromYmd(2010, 4, 1),
                                           rt::Date::fromYmd(2011, 3, 31));
    // All challans fall inside the dates and carry client 3, so the expected count is 5000 * 4 +
    // 50 = 20,050 lines. A wrong client or period would give fewer rows and a misleadingly short
    // time.
    if (rows != Challans * LinesEach + SavedLines)
        state.SkipWithError("not every challan line was written");
}
BENCHMARK(BM_AnnexureIV)->Unit(benchmark::kMillisecond);

// The same rows by one plain query: the challan lines of the year with the accepted quantity and
// first receipt of each, written into a work table as the build writes them.
void BM_AnnexureIVRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    // The challan's number as its text and the date, each written twice, as the report reads them.
    benchraw::exec(db, "create temp table if not exists rawAnnexure (n integer primary key, chlnno, chlndt, party, item, "
                     "number, process, day, qty, received, first)");
    // The unary plus keeps SQLite from using an index on those head columns, so each subquery is
    // led by the challan's own note lines. Receipts are matched by item and not by POSRNO: with
    // distinct items on a challan each line finds its 5, but an item listed twice would show the
    // sum of both on each line. Column n is left out of the insert, so SQLite numbers the rows in
    // the order of the select.
    Statement annexure(db, "insert into temp.rawAnnexure (chlnno, chlndt, party, item, number, process, day, qty, received, first) "
                           "select case when h.chlnno = cast(h.chlnno as integer) then cast(cast(h.chlnno as integer) as text) "
                           "else cast(h.chlnno as text) end, h.chlndt, h.partycode, d.productcode, "
                           "case when h.chlnno = cast(h.chlnno as integer) then cast(cast(h.chlnno as integer) as text) "
                           "else cast(h.chlnno as text) end, h.processcode, h.chlndt, d.Quantity, "
                           "ifnull((select sum(g.okqty) from GINdetl g join GINHead n on n.entryno=g.entryno and "
                           "n.Ginno=g.ginno where g.outentryno=h.ENTRYNO and g.outchlnno=h.chlnno and "
                           "g.materialcode=d.productcode and +n.entrytype='Inward' and +n.clientcode=?1 and "
                           "+n.Gindate>=?2 and +n.Gindate<=?3),0), (select min(n.Gindate) from GINdetl g join GINHead n "
                           "on n.entryno=g.entryno and n.Ginno=g.ginno where g.outentryno=h.ENTRYNO and "
                           "g.outchlnno=h.chlnno and g.materialcode=d.productcode and +n.entrytype='Inward' and "
                           "+n.clientcode=?1 and +n.Gindate>=?2 and +n.Gindate<=?3) from InvHead h join InvDtl d on "
                           "d.ENTRYNO=h.ENTRYNO where h.entrytype='Outward' and h.invtype='CO' and h.clientcode=?1 and "
                           "h.chlndt>=?2 and h.chlndt<=?3 order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid");
    int rows = 0;
    for (auto _ : state) {
        benchraw::exec(db, "begin");
        // Without emptying the table, each pass would add another 20,050 rows to it. It is done
        // within the transaction, so its cost is counted along with the insert.
        benchraw::emptyWorkTable(db, "rawAnnexure");
        annexure.integer(1, 3).text(2, "2010-04-01").text(3, "2011-03-31").run();
        // Taken straight after the insert, before another statement can replace the connection's
        // count of changed rows.
        rows = int(annexure.changes());
        benchraw::exec(db, "commit");
    }
    if (rows != Challans * LinesEach + SavedLines)
        state.SkipWithError("not every challan line was read");
}
BENCHMARK(BM_AnnexureIVRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

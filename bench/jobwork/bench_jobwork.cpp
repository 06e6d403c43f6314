// A company year of job work: 5,000 material receipts and 5,000 delivery challans returning
// against them, 40,000 lines in all, and 2,500 labour-charge invoices billing the receipts. The
// save of a 50-line receipt with the pending return of each line and its stock marks (target:
// under 20 ms), beside the same statements on the raw SQLite API in one transaction; the save of a
// 50-line delivery challan with its pending test and recomputes (target: under 20 ms), beside its
// statements on the raw API in one transaction; Annexure D
// over the year's 20,000 receipt lines beside one plain query giving the same rows (within 2x).

#include "jobwork/annexured.h"
#include "jobwork/frmdeliverychallan.h"
#include "jobwork/frmmaterialreceipt.h"
#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/data/connection.h"
#include "platform/data/internal.h"
#include "schema/schema.h"
#include "platform/forms/testing.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The constants lay out one run of entry numbers: receipts take 1 to 5000, challans 5001 to 10000,
// the 50-line receipt 10001, a part return against it 10002 and the 50-line challan 10003. ENTRYNO
// ties the lines to their head in each query below, so a changed count must keep these ranges
// apart. Receipts and Challans also have to stay matched, because challan c quotes receipt c.
constexpr int Receipts = 5000;
constexpr int Challans = 5000;
constexpr int LinesEach = 4;
constexpr int Customers = 200;
constexpr int Items = 500;
constexpr int SavedEntry = Receipts + Challans + 1;   // the 50-line receipt the save writes again
// Document numbers run separately for each kind of document: there is a receipt 5001 and a challan
// 5001, told apart by invtype. That is why the queries filter on invtype as well as on the number.
constexpr int SavedNumber = Receipts + 1;
constexpr int SavedLines = 50;
constexpr int SavedCustomer = 7;
constexpr int SavedChallan = SavedEntry + 2;   // the 50-line challan the challan's save writes again
constexpr int Invoices = 2500;
// The loop that writes the invoices adds v, counted from 1, so they take entries 10005 to 12504,
// clear of the saved documents.
constexpr int FirstInvoice = SavedEntry + 3;

using benchraw::Statement;

std::string isoDay(int dayOfYear) { return benchraw::isoDay(2010, dayOfYear); }

// Masters go in before the documents that refer to their codes. The raw benchmarks repeat many of
// the literals written here, such as names, dates, quantities and the client code 3, so a value
// changed in one place has to be changed in the other, or the raw statements stop finding their
// rows.
void fill(sqlite3 *w)
{
    // J and invno are the two settings that the raw challan save reads at the start of each pass.
    benchraw::exec(w, "INSERT INTO Utility (E, invno, C, J, multiitems) VALUES ('N', 'N', 'Y', 'Y', 'Y')");
    benchyear::units(w, {"NOS"});
    benchyear::clerk(w);
    // The codes are given outright because the 50-line challan stores processcode 1, while its raw
    // save looks the process up by the name Turning.
    benchraw::exec(w, "INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning'), (2, 'Plating')");
    {
        // The raw saves find the party as "Customer 7" and the items as "P-1" with "Item 1" and so
        // on, so the name prefixes here are part of what they depend on.
        benchyear::parties(w, {.count = Customers, .name = "Customer ", .type = "Customer", .city = "Pune"});
        benchyear::items(w, {.count = Items, .rate = 10, .ratePlusCode = true});

        // The documents below all go through this one writer, which is destroyed at the end of the
        // inner block, before fill returns.
        year::RawRows rows(w);
        // One date serves as both chlndt and challandt. The client code 3 is the one that both
        // Annexure D benchmarks select, so a head written with another code would drop out of
        // their row counts.
        const auto head = [&](int entry, int number, const std::string &date, const char *entrytype, const char *invtype,
                              int customer, const std::string &challan, const std::vector<year::Row> &lines) {
            year::document(rows, year::Invoice,
                           {{"ENTRYNO", entry}, {"chlnno", number}, {"chlndt", date}, {"entrytype", entrytype},
                            {"invtype", invtype}, {"partycode", customer}, {"challanno", challan}, {"challandt", date},
                            {"clientcode", 3}, {"usercode", 1}},
                           lines);
        };
        // On a receipt the head's challanno and the lines' billnoi both hold the customer's own
        // challan number, and chlnno holds the receipt's number. Each line starts fully open, 100
        // received and 100 pending, whatever the challans return later; the pending return is
        // brought up to date when a save recomputes it.
        auto receipt = [&](int entry, int number, int customer, const std::string &date, const std::string &challan,
                           int count, auto itemOf) {
            std::vector<year::Row> lines;
            for (int s = 1; s <= count; ++s)
                lines.push_back({{"invtypei", "MR"}, {"chlndti", date}, {"billnoi", challan}, {"productcode", itemOf(s)},
                                 {"Quantity", 100}, {"outwardpending", 100}, {"BalQty", 100}, {"rem", "N"},
                                 {"mattype", "Finish"}, {"trantype", "I"}, {"clientcode", 3}});
            head(entry, number, date, "Material Receipt", "MR", customer, challan, lines);
        };
        // The columns change roles on a challan line: billnoi holds the receipt's number as text,
        // challanno the customer's challan number, and chlndti the receipt's date, not the
        // challan's own. Together with the party and the item they form the key by which returns
        // are summed against a receipt line, so one differing part leaves the return uncounted.
        auto challan = [&](int entry, int number, int customer, const std::string &date, int receiptNo,
                           const std::string &receiptDate, const std::string &customerChallan, int count, auto itemOf) {
            std::vector<year::Row> lines;
            for (int s = 1; s <= count; ++s)
                lines.push_back({{"chlndti", receiptDate}, {"billnoi", std::to_string(receiptNo)},
                                 {"challanno", customerChallan}, {"productcode", itemOf(s)}, {"Quantity", 30},
                                 {"mattype", "RAW"}, {"trantype", "R"}, {"clientcode", 3}});
            head(entry, number, date, "DC", "SUBCDC", customer, "", lines);
        };
        // Customers stay within 1 to 200 and items within 1 to 500. Receipt 1 goes to customer 2
        // with items 6, 7, 8 and 9, and the four items of a receipt always differ. The integer
        // division spreads the dates over days 0 to 300: receipt 100 falls on day 6.
        for (int r = 1; r <= Receipts; ++r)
            receipt(r, r, 1 + r % Customers, isoDay(r * 300 / Receipts), "C-" + std::to_string(r), LinesEach,
                    [r](int s) { return 1 + (r * LinesEach + s) % Items; });
        // Challan c repeats the customer, item and date formulas of receipt c, so all its lines
        // match a receipt line and return 30 of the 100. Its own date falls 20 days after the
        // receipt's.
        for (int c = 1; c <= Challans; ++c)
            challan(Receipts + c, c, 1 + c % Customers, isoDay(c * 300 / Challans + 20), c,
                    isoDay(c * 300 / Receipts), "C-" + std::to_string(c), LinesEach,
                    [c](int s) { return 1 + (c * LinesEach + s) % Items; });
        // The raw saves work this date out again as isoDay(10). It is part of the key that links
        // returns to the receipt, so the two must agree.
        const std::string savedDate = isoDay(10);
        // Line s carries item s, so this receipt holds items 1 to 50 once each. The raw saves rely
        // on that when they look items up by line number and treat an item as one receipt line.
        receipt(SavedEntry, SavedNumber, SavedCustomer, savedDate, "C-S", SavedLines, [](int s) { return s; });
        // Part of it has gone back already.
        challan(SavedEntry + 1, Challans + 1, SavedCustomer, isoDay(40), SavedNumber, savedDate, "C-S", 20,
                [](int s) { return s; });
        // These lines are first written with 30 each and no unit or process; the update that
        // follows sets all three.
        challan(SavedChallan, Challans + 2, SavedCustomer, isoDay(45), SavedNumber, savedDate, "C-S", SavedLines,
                [](int s) { return s; });
        // One piece a line keeps the returns below the 100 received. Items 1 to 20 then have 30 +
        // 1 = 31 returned and 69 left, and items 21 to 50 have 1 returned and 99 left. The raw
        // challan save writes back the same quantity, unit and process.
        const std::string oneEach =
            "UPDATE InvDtl SET processcode=1, UnitCode=1, Quantity=1 WHERE ENTRYNO=" + std::to_string(SavedChallan);
        benchraw::exec(w, oneEach.c_str());
        // Labour-charge invoices, each billing two items of one receipt (by its number in challanno).
        for (int v = 1; v <= Invoices; ++v) {
            // The last invoice bills receipt 5000, so Invoices can't exceed half of Receipts.
            // Invoice 1 bills receipt 2 of customer 3, for items 10 and 11 out of its 10 to 13.
            // Receipts with odd numbers stay unbilled, which gives Annexure D rows with and
            // without a match.
            const int r = v * 2;   // every other receipt
            std::vector<year::Row> lines;
            for (int s = 1; s <= 2; ++s)
                lines.push_back({{"productcode", 1 + (r * LinesEach + s) % Items}, {"Quantity", 25}, {"clientcode", 3}});
            year::document(rows, year::Invoice,
                           {{"ENTRYNO", FirstInvoice + v}, {"chlnno", v}, {"chlndt", isoDay(r * 300 / Receipts + 5)},
                            {"entrytype", "Invoice"}, {"invtype", "LI"}, {"partycode", 1 + r % Customers},
                            {"challanno", std::to_string(r)}, {"clientcode", 3}, {"usercode", 1}},
                           lines);
        }
    }
}

// The company is built on the first call and then shared by all the benchmarks in the process, so
// whichever runs first pays for the fill outside its timed loop. The saves write to this same
// file; they have to leave the same number of lines behind, or the Annexure D counts would no
// longer hold.
benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2011.db"), 2010, fill);
    return c;
}

// The screen with the saved receipt shown and opened for an edit, as a clerk leaves it before SAVE.
frmMaterialReceipt &editedReceipt()
{
    // Called for its effect alone: the file has to be filled before the screen can show entry
    // 10001.
    company();
    return benchraw::editing<frmMaterialReceipt>(
        [](frmMaterialReceipt &f) {
            f.txtentryno->setText(QString::number(SavedEntry));   // as the find list sets it
            f.showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {SavedEntry});
        });
}

// The form is prepared before timing starts, and the timed function is the screen's own
// saverecord, with its result handed back to timeSave. The check afterwards expects 52 grid rows
// for the 50 lines; any other count marks the run as an error, so that a save of an empty or
// partly shown receipt can't pass as a fast one.
void BM_SaveMaterialReceipt(benchmark::State &state)
{
    frmMaterialReceipt &f = editedReceipt();
    benchraw::timeSave(state, [&] { return f.saverecord(); });
    if (f.fa->Rows() != SavedLines + 2)
        state.SkipWithError("the receipt's lines were not shown");
}
BENCHMARK(BM_SaveMaterialReceipt)->Unit(benchmark::kMillisecond);

// The statements of that save on the raw API: one transaction of the head, the lines, each line's
// pending return from the challans of the year, and the stock marks.
void BM_SaveMaterialReceiptRaw(benchmark::State &state)
{
    // This is the raw handle on the same company file. The statements are made once, before the
    // loop, so the timing covers binding and running them but not setting them up.
    sqlite3 *db = company().raw;
    Statement partyByName(db, "select partycode from PartyMaster where partyname=?");
    Statement processByName(db, "select processcode from ProcessMaster where processname=?");
    Statement itemByPart(db, "select productcode from ProductMaster where PartNo=? and Description=?");
    // Lists the keys of the lines as they are stored now, which the next statement uses to count
    // the challan lines that quote them.
    Statement quotedKeys(db, "select d.productcode, h.partycode, d.chlnno, d.billnoi, d.chlndti from InvDtl d join InvHead h "
                             "on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno where d.ENTRYNO=? and h.invtype='MR' "
                             "order by d.srno, d.rowid");
    Statement quoted(db, "select count(*) from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno "
                         "where h.invtype='SUBCDC' and h.partycode=? and d.productcode=? and d.billnoi=? and "
                         "d.challanno=? and d.chlndti=?");
    Statement head(db, "update InvHead set chlnno=?, PONo=?, podate=?, challanno=?, challandt=?, chlndt=?, billable=?, "
                       "partycode=?, vehno=?, entrytype=?, invtype=?, dono=?, processcode=?, clientcode=?, usercode=?, "
                       "remark=? where ENTRYNO=?");
    Statement dropLines(db, "delete from InvDtl where ENTRYNO=?");
    Statement line(db, "insert into InvDtl (ENTRYNO, chlnno, invtypei, chlndti, billnoi, billdatei, srno, productcode, "
                       "Description1, Quantity, outwardpending, BalQty, rem, okqty, Rate, Amount, challanno, processcode, "
                       "size1, mattype, trantype, clientcode) values (?,?,'MR',?,?,?,?,?,?,?,?,?,'N',0,0,0,'',0,'',"
                       "'Finish','I',3)");
    // In SQLite a cross join fixes the order of the tables, so the lines are searched first and
    // each head is then fetched by its entry. Without a match the sum still gives one row, holding
    // NULL.
    Statement returned(db, "select sum(d.Quantity) from InvDtl d cross join InvHead h on h.ENTRYNO=d.ENTRYNO and "
                           "h.chlnno=d.chlnno where h.invtype='SUBCDC' and h.partycode=? and d.productcode=? and "
                           "d.billnoi=? and d.challanno=? and d.chlndti=? and h.chlndt>=? and h.chlndt<=?");
    // The two dates stand in the select list, ahead of the where clause, so they are parameters 1
    // and 2 and the key starts at 3. The third column tells whether the receipt's date falls in
    // the year; the loop below reads just the rowid.
    Statement lines(db, "select d.rowid, d.Quantity, h.chlndt>=? and h.chlndt<=? from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and "
                        "h.chlnno=d.chlnno where h.invtype='MR' and h.partycode=? and d.productcode=? and d.chlnno=? "
                        "and d.billnoi=? and d.chlndti=? order by d.ENTRYNO, d.srno, d.rowid");
    Statement pending(db, "update InvDtl set outwardpending=?, rem=? where rowid=?");
    Statement markItem(db, "update ProductMaster set STOCKREM='Y' where Productcode=?");
    Statement opening(db, "select count(*) from opparty where Productcode=? and PARTYCODE=? and ENTRYdt=?");
    Statement markOpening(db, "update opparty set STOCKREM='Y' where Productcode=? and PARTYCODE=? and ENTRYdt=?");

    const std::string date = isoDay(10), number = std::to_string(SavedNumber);
    for (auto _ : state) {
        partyByName.text(1, "Customer " + std::to_string(SavedCustomer)).run();
        processByName.text(1, "").run();
        // The codes are resolved before the transaction opens. A part that isn't found gives item
        // 0, which keeps the vector in step with the line numbers.
        std::vector<long long> items;
        for (int s = 1; s <= SavedLines; ++s) {
            itemByPart.text(1, "P-" + std::to_string(s)).text(2, "Item " + std::to_string(s));
            items.push_back(itemByPart.row() ? (long long)itemByPart.columnNumber(0) : 0);
            itemByPart.done();
            processByName.text(1, "").run();
        }
        // IMMEDIATE takes SQLite's write lock at once instead of at the first update, so the reads
        // that follow see the state that the writes will change.
        benchraw::exec(db, "BEGIN IMMEDIATE");
        // The old keys have to be read before the lines are deleted, as they exist nowhere else.
        // The cursor is also finished before the delete touches the rows it walks over.
        quotedKeys.integer(1, SavedEntry);
        while (quotedKeys.row())
            quoted.integer(1, SavedCustomer).integer(2, (long long)quotedKeys.columnNumber(0)).text(3, number)
                .text(4, "C-S").text(5, date).run();
        quotedKeys.done();
        head.integer(1, SavedNumber).text(2, "").text(3, date).text(4, "C-S").text(5, date).text(6, date).integer(7, 0)
            .integer(8, SavedCustomer).text(9, "").text(10, "Material Receipt").text(11, "MR").text(12, "0")
            .integer(13, 0).integer(14, 3).integer(15, 1).text(16, "").integer(17, SavedEntry).run();
        // The lines are replaced rather than updated. The same 50 go back under the same entry, so
        // each pass of the loop finds and does the same work.
        dropLines.integer(1, SavedEntry).run();
        for (int s = 1; s <= SavedLines; ++s) {
            const long long item = items[std::size_t(s - 1)];
            line.integer(1, SavedEntry).real(2, SavedNumber).text(3, date).text(4, "C-S").text(5, date).integer(6, s)
                .integer(7, item).text(8, "Item " + std::to_string(s)).real(9, 100).real(10, 100).real(11, 100).run();
            returned.integer(1, SavedCustomer).integer(2, item).text(3, number).text(4, "C-S").text(5, date)
                .text(6, "2010-04-01").text(7, "2011-03-31");
            // For item 1 the sum is 30 + 1 = 31, so its receipt line gets 100 - 31 = 69 pending
            // and stays "N"; a line with nothing left would get "Y".
            const double back = returned.row() ? returned.columnNumber(0) : 0;
            returned.done();
            lines.text(1, "2010-04-01").text(2, "2011-03-31").integer(3, SavedCustomer).integer(4, item)
                .real(5, SavedNumber).text(6, "C-S").text(7, date);
            // The receipt holds each item once, so one line matches the key and takes the whole
            // return. Nothing has to be shared out between lines here.
            while (lines.row())
                pending.real(1, 100 - back).text(2, 100 - back > 0 ? "N" : "Y")
                    .integer(3, (long long)lines.columnNumber(0)).run();
            lines.done();
            markItem.integer(1, item).run();
            opening.integer(1, item).integer(2, SavedCustomer).text(3, "2010-04-01").run();
            markOpening.integer(1, item).integer(2, SavedCustomer).text(3, "2010-04-01").run();
        }
        // The commit lies inside the loop, so each pass pays for a whole transaction, including
        // its write to the file, as a save does.
        benchraw::exec(db, "COMMIT");
    }
}
BENCHMARK(BM_SaveMaterialReceiptRaw)->Unit(benchmark::kMillisecond);

// The screen with the 50-line challan shown and opened for an edit.
FRMDELIVERYCHALLAN &editedChallan()
{
    // As for the receipt, the file has to be filled before the screen can show this entry.
    company();
    return benchraw::editing<FRMDELIVERYCHALLAN>(
        [](FRMDELIVERYCHALLAN &f) {
            f.txtentryno->setText(QString::number(SavedChallan));
            f.showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {SavedChallan});
        });
}

// Works like the receipt's benchmark: the screen's saverecord is timed on a challan already
// opened, and 52 grid rows afterwards show that its 50 lines were really there to be saved.
void BM_SaveDeliveryChallan(benchmark::State &state)
{
    FRMDELIVERYCHALLAN &f = editedChallan();
    benchraw::timeSave(state, [&] { return f.saverecord(); });
    if (f.fa->Rows() != SavedLines + 2)
        state.SkipWithError("the challan's lines were not shown");
}
BENCHMARK(BM_SaveDeliveryChallan)->Unit(benchmark::kMillisecond);

// The statements of that save on the raw API, in one transaction: the two settings, the codes of
// the party and of each line's item, unit and process; each line's open quantity against its
// receipt line with what the challan returns already; the head; the lines written again with
// their items marked and their receipt head's dates; then each receipt line's pending return
// recomputed from the year's challans.
void BM_SaveDeliveryChallanRaw(benchmark::State &state)
{
    // The returned form isn't used here. The call makes sure that the company exists and that the
    // challan has been opened on the screen before the raw statements run.
    editedChallan();
    sqlite3 *db = company().raw;
    Statement pendingSetting(db, "select J from Utility");
    Statement numbersSetting(db, "select invno from Utility");
    Statement partyByName(db, "select partycode from PartyMaster where partyname=?");
    Statement itemByPart(db, "select productcode from ProductMaster where PartNo=? and Description=?");
    Statement unitByName(db, "select UnitCode from UnitMaster where UnitName=?");
    Statement processByName(db, "select processcode from ProcessMaster where processname=?");
    // The count is taken beside the sum because it tells a key with no receipt line, count 0, from
    // a line with nothing left to return.
    Statement open(db, "select count(*), sum(d.outwardpending) from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and "
                       "h.chlnno=d.chlnno where h.invtype='MR' and h.partycode=? and d.productcode=? and d.chlnno=? and "
                       "d.billnoi=? and d.chlndti=?");
    // A recomputed pending quantity already has this challan's own lines taken off, so they count
    // as open again when it is edited. With 69 pending and 1 on this challan, item 1 can return up
    // to 70.
    Statement own(db, "select sum(d.Quantity) from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno "
                      "where d.ENTRYNO=? and h.invtype='SUBCDC' and h.partycode=? and d.productcode=? and d.billnoi=? and "
                      "d.challanno=? and d.chlndti=? and h.chlndt>=? and h.chlndt<=?");
    Statement head(db, "update InvHead set chlnno=?, chlndt=?, billable=?, partycode=?, vehno=?, entrytype=?, invtype=?, "
                       "clientcode=?, usercode=?, PONo=?, challanno=?, REMARK=?, podate=? where ENTRYNO=?");
    Statement storedKeys(db, "select d.productcode, h.partycode, d.billnoi, d.challanno, d.chlndti from InvDtl d join "
                             "InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno where d.ENTRYNO=? and "
                             "h.invtype='SUBCDC' order by d.srno, d.rowid");
    Statement dropLines(db, "delete from InvDtl where ENTRYNO=?");
    Statement markItem(db, "update ProductMaster set STOCKREM='Y' where Productcode=?");
    // If several receipt heads share the party, challan number and receipt number, the lowest
    // rowid decides, which keeps the choice the same on each run.
    Statement receiptHead(db, "select challandt, chlndt from InvHead where invtype='MR' and partycode=? and challanno=? "
                              "and chlnno=? order by rowid limit 1");
    Statement line(db, "insert into InvDtl (ENTRYNO, chlnno, sno, srno, invtypei, productcode, description1, Quantity, "
                       "size1, UnitCode, BalQty, processcode, Rate, Amount, challanno, billnoi, challandt, billdatei, "
                       "chlndti, mattype, trantype, clientcode) values (?,?,?,?,'SUBCDC',?,?,?,'',?,0,?,0,0,?,?,?,?,?,"
                       "'RAW','R',3)");
    Statement receiptLines(db, "select d.rowid, d.Quantity, h.chlndt>=? and h.chlndt<=? from InvDtl d join InvHead h on "
                               "h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno where h.invtype='MR' and h.partycode=? and "
                               "d.productcode=? and d.chlnno=? and d.billnoi=? and d.chlndti=? "
                               "order by d.ENTRYNO, d.srno, d.rowid");
    Statement returned(db, "select sum(d.Quantity) from InvDtl d cross join InvHead h on h.ENTRYNO=d.ENTRYNO and "
                           "h.chlnno=d.chlnno where h.invtype='SUBCDC' and h.partycode=? and d.productcode=? and "
                           "d.billnoi=? and d.challanno=? and d.chlndti=? and h.chlndt>=? and h.chlndt<=?");
    Statement pending(db, "update InvDtl set outwardpending=?, rem=? where rowid=?");

    const std::string date = isoDay(10), receipt = std::to_string(SavedNumber), first = "2010-04-01",
                      last = "2011-03-31";
    // This is the number that fill gave the 50-line challan. Head and lines are joined on chlnno
    // as well as ENTRYNO, so both must be written with the same number or the lines would vanish
    // from the sums.
    constexpr int Number = Challans + 2;
    for (auto _ : state) {
        pendingSetting.run();
        numbersSetting.run();
        benchraw::exec(db, "BEGIN IMMEDIATE");
        partyByName.text(1, "Customer " + std::to_string(SavedCustomer)).run();
        std::vector<long long> items;
        for (int s = 1; s <= SavedLines; ++s) {
            itemByPart.text(1, "P-" + std::to_string(s)).text(2, "Item " + std::to_string(s));
            items.push_back(itemByPart.row() ? (long long)itemByPart.columnNumber(0) : 0);
            itemByPart.done();
            unitByName.text(1, "NOS").run();
            processByName.text(1, "Turning").run();
        }
        // This stands for the pending test. It runs while the old lines are still stored, since
        // the second query reads what this challan returns already.
        for (long long item : items) {
            open.integer(1, SavedCustomer).integer(2, item).real(3, SavedNumber).text(4, "C-S").text(5, date).run();
            own.integer(1, SavedChallan).integer(2, SavedCustomer).integer(3, item).text(4, receipt).text(5, "C-S")
                .text(6, date).text(7, first).text(8, last).run();
        }
        head.integer(1, Number).text(2, isoDay(45)).integer(3, 1).integer(4, SavedCustomer).text(5, "").text(6, "DC")
            .text(7, "SUBCDC").integer(8, 3).integer(9, 1).text(10, "").text(11, "").text(12, "").text(13, isoDay(45))
            .integer(14, SavedChallan).run();
        // Read before the delete that follows, because afterwards the keys of the old lines are
        // gone.
        storedKeys.integer(1, SavedChallan).run();
        dropLines.integer(1, SavedChallan).run();
        for (int s = 1; s <= SavedLines; ++s) {
            const long long item = items[std::size_t(s - 1)];
            markItem.integer(1, item).run();
            receiptHead.integer(1, SavedCustomer).text(2, "C-S").real(3, SavedNumber);
            // These dates stay when no receipt head is found. A head that is found but has no date
            // gives an empty text instead, and the null test is needed because a std::string can't
            // be built from a null pointer.
            std::string challanDate = "1899-12-30", receiptDate = "1899-12-30";
            if (receiptHead.row()) {
                challanDate = receiptHead.columnText(0) ? receiptHead.columnText(0) : "";
                receiptDate = receiptHead.columnText(1) ? receiptHead.columnText(1) : "";
            }
            // The texts have been copied into strings by now; SQLite's own text pointers don't
            // outlive the reset of a statement.
            receiptHead.done();
            line.integer(1, SavedChallan).integer(2, Number).integer(3, s).integer(4, s).integer(5, item)
                .text(6, "Item " + std::to_string(s)).real(7, 1).integer(8, 1).integer(9, 1).text(10, "C-S")
                .text(11, receipt).text(12, challanDate).text(13, receiptDate).text(14, date).run();
        }
        // Each line quotes a receipt line of its own item: one key a line.
        for (long long item : items) {
            receiptLines.text(1, first).text(2, last).integer(3, SavedCustomer).integer(4, item).real(5, SavedNumber)
                .text(6, "C-S").text(7, date);
            // The receipt lines are collected first for two reasons: the updates change the table
            // that the query reads, and the sharing below has to know which line is the last.
            std::vector<std::pair<long long, double>> quoted;
            while (receiptLines.row())
                quoted.emplace_back((long long)receiptLines.columnNumber(0), receiptLines.columnNumber(1));
            receiptLines.done();
            returned.integer(1, SavedCustomer).integer(2, item).text(3, receipt).text(4, "C-S").text(5, date)
                .text(6, first).text(7, last);
            double back = returned.row() ? returned.columnNumber(0) : 0;
            returned.done();
            for (std::size_t i = 0; i < quoted.size(); ++i) {
                // The return fills the receipt lines in order, each up to its quantity, and the
                // last takes whatever remains. With lines of 100 and 40 and 120 returned, the
                // first uses 100 and closes with "Y", the second uses 20 and keeps 20 open. With
                // 150 returned the last would show -10, so an excess stays visible. The max stops
                // a negative quantity from adding to the return. With one line an item, as here,
                // that line takes it all: 100 - 31 = 69.
                const double used = i + 1 == quoted.size() ? back : std::min(back, std::max(quoted[i].second, 0.0));
                back -= used;
                const double left = quoted[i].second - used;
                pending.real(1, left).text(2, left > 0 ? "N" : "Y").integer(3, quoted[i].first).run();
            }
        }
        benchraw::exec(db, "COMMIT");
    }
}
BENCHMARK(BM_SaveDeliveryChallanRaw)->Unit(benchmark::kMillisecond);

// Runs the program's own report for client 3 over the whole year, on the program's connection. The
// count from the last pass must be 5000 * 4 + 50 = 20050, the 50 being the lines of the receipt
// that the saves rewrite, so a period or client that missed some receipts shows as an error and
// not as a good time.
void BM_AnnexureD(benchmark::State &state)
{
    company();
    int rows = 0;
    for (auto _ : state)
        rows = jobwork::FillAnnexureD(run::CompanyConnection(), 3, rt::Date::fromYmd(2010, 4, 1),
                                      rt::Date::fromYmd(2011, 3, 31));
    if (rows != Receipts * LinesEach + SavedLines)
        state.SkipWithError("not every receipt line was written");
}
BENCHMARK(BM_AnnexureD)->Unit(benchmark::kMillisecond);

// The same rows from one plain query, written to the work table as the screen writes them (its
// emptying and the rows in one transaction): each receipt line with its receipt's total of the
// item, the item's billed total on the customer's invoices quoting the receipt, and their first
// date, the numbers as their shortest texts.
void BM_AnnexureDRaw(benchmark::State &state)
{
    sqlite3 *raw = company().raw;
    // A temp table belongs to the connection that made it, so the raw handle needs its own. The
    // flag is static because the library may call this function several times while it settles the
    // number of iterations, and a second CREATE of the same table would fail.
    static bool made = false;
    if (!made) {
        // The program's own work table, made on the raw handle as the schema makes it.
        for (const QString &statement :
             data::detail::splitStatements(schema::scriptText(QStringLiteral(":/schema/temp/sales_registers.sql"))))
            if (statement.contains(QLatin1String("TABLE tmpcommen ")))
                benchraw::exec(raw, statement.mid(statement.indexOf(QLatin1String("CREATE"))).toUtf8().constData());
        made = true;
    }
    // Builds the SQL that turns a number into text without a needless fraction: 100.0 becomes
    // '100' and 2.5 stays '2.5'. A NULL fails the comparison and comes out as NULL, which is why
    // the billed total is wrapped in coalesce first. The expression is pasted in four times, so it
    // should be a plain column or a cheap function.
    const auto shortest = [](const std::string &c) {
        return "case when " + c + " = cast(" + c + " as integer) then cast(cast(" + c + " as integer) as text) else cast(" +
               c + " as text) end";
    };
    // The left joins keep receipts that were never billed. The billed total is matched on party,
    // receipt number and item, but the first date on party and number alone. So the four lines of
    // receipt 2 all show its invoice's date, while items 10 and 11 show '25' billed and items 12
    // and 13 show '0'. The receipt number is cast to text because the invoices quote it as text in
    // challanno.
    const std::string sql =
        "insert into temp.tmpcommen (a101, a2, EntryDate, a131, a4, a151, a6, EntryDate1, clientcode) "
        "select h.partycode, " + shortest("h.chlnno") + ", h.chlndt, d.productcode, " + shortest("r.q") + ", h.processcode, " +
        shortest("coalesce(b.q, 0)") + ", f.dt, 3 from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
        "join (select ENTRYNO as e, productcode as i, sum(Quantity) as q from InvDtl group by ENTRYNO, "
        "productcode) r on r.e=h.ENTRYNO and r.i=d.productcode "
        "left join (select v.partycode as p, v.challanno as c, l.productcode as i, sum(l.Quantity) as q "
        "from InvHead v join InvDtl l on l.ENTRYNO=v.ENTRYNO where v.invtype='LI' and v.clientcode=3 "
        "group by v.partycode, v.challanno, l.productcode) b "
        "on b.p=h.partycode and b.c=cast(h.chlnno as text) and b.i=d.productcode "
        "left join (select partycode as p, challanno as c, min(chlndt) as dt from InvHead "
        "where invtype='LI' and clientcode=3 group by partycode, challanno) f "
        "on f.p=h.partycode and f.c=cast(h.chlnno as text) "
        "where h.invtype='MR' and h.clientcode=3 and h.chlndt>='2010-04-01' and h.chlndt<='2011-03-31' "
        "order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno";
    // On a server the receipts' totals are summed from the period's receipt lines, taken once: the
    // whole table's lines grouped by document and item, joined back line by line, were planned as
    // a search of the heads for each of the 45,000 lines.
    const std::string serverSql =
        "insert into temp.tmpcommen (a101, a2, EntryDate, a131, a4, a151, a6, EntryDate1, clientcode) "
        "with l as materialized (select h.ENTRYNO as e, h.partycode as p, h.chlnno as n, cast(h.chlnno as text) as nt, "
        "h.chlndt as dt, h.processcode as pr, d.productcode as i, d.Quantity as q, d.srno as s "
        "from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
        "where h.invtype='MR' and h.clientcode=3 and h.chlndt>='2010-04-01' and h.chlndt<='2011-03-31'), "
        "r as (select e, i, sum(q) as q from l group by e, i) "
        "select l.p, " + shortest("l.n") + ", l.dt, l.i, " + shortest("r.q") + ", l.pr, " + shortest("coalesce(b.q, 0)") +
        ", f.dt, 3 from l join r on r.e=l.e and r.i=l.i "
        "left join (select v.partycode as p, v.challanno as c, il.productcode as i, sum(il.Quantity) as q "
        "from InvHead v join InvDtl il on il.ENTRYNO=v.ENTRYNO where v.invtype='LI' and v.clientcode=3 "
        "group by v.partycode, v.challanno, il.productcode) b on b.p=l.p and b.c=l.nt and b.i=l.i "
        "left join (select partycode as p, challanno as c, min(chlndt) as dt from InvHead "
        "where invtype='LI' and clientcode=3 group by partycode, challanno) f on f.p=l.p and f.c=l.nt "
        "order by l.dt, l.n, l.e, l.s";
    // One of the two queries is picked before timing, and the statement is made after the work
    // table exists, since its insert names that table.
    Statement annexure(raw, (benchraw::onServer() ? serverSql : sql).c_str());
    int rows = 0;
    for (auto _ : state) {
        benchraw::exec(raw, "BEGIN IMMEDIATE");
        // Emptied on each pass, inside the same transaction as the insert; otherwise the table
        // would grow by 20050 rows a pass.
        benchraw::exec(raw, "delete from temp.tmpcommen");
        annexure.run();
        // Taken straight after the insert, because the delete of the next pass would replace the
        // count.
        rows = int(annexure.changes());
        benchraw::exec(raw, "COMMIT");
    }
    // The same 20050 as for the program's report, so the two times are compared over equal numbers
    // of rows.
    if (rows != Receipts * LinesEach + SavedLines)
        state.SkipWithError("not every receipt line was written");
}
BENCHMARK(BM_AnnexureDRaw)->Unit(benchmark::kMillisecond);

} // namespace

// The BENCHMARK lines have registered their functions before main starts, so all that is left is
// to hand over the arguments and return the result.
int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

// A company year of 20,000 goods inward notes with 100,000 lines and 20,000 supplier bills
// quoting them. The bill-passing screen's open (its window made, and its load), the open goods
// inward line lookup of a supplier,
// the find list of the year's bills and the show of a 50-line bill (targets: under 200 ms each),
// and the save of that bill with its unbilled quantities and postings (target: within twice the
// same write on the raw SQLite API, the unbilled quantities by one query), each beside its raw twin.

#include "bench/screenbench.h"
#include "bench/year.h"
#include "common/frmfind.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/forms/testing.h"
#include "purchase/frmpurchase.h"
#include "purchase/supplierbalance.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

namespace {

using benchraw::isoDay;
using benchraw::Statement;

constexpr int Notes = 20000;
constexpr int LinesPerNote = 5;
constexpr int Bills = 20000;
constexpr int LinesPerBill = 2;
constexpr int Suppliers = 200;
constexpr int Items = 500;
constexpr int SavedSupplier = 7;
constexpr int SavedBill = Bills + 1;   // the 50-line bill the save writes again
constexpr int SavedLines = 50;

// The notes of the saved supplier the saved bill quotes, five lines each.
std::vector<int> savedNotes()
{
    std::vector<int> notes;
    for (int n = 1; n <= Notes && int(notes.size()) * LinesPerNote < SavedLines; ++n)
        if (1 + n % Suppliers == SavedSupplier)
            notes.push_back(n);
    return notes;
}

int supplier(int note) { return 1 + note % Suppliers; }
int item(int note, int srno) { return 1 + (note * 5 + srno) % Items; }

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, M, C, invno) VALUES ('N', 'N', 'N', 'Y')");
    benchyear::clerk(w);
    benchyear::taxLedger(w, 900, "Purchase VAT 12.5%", "PurchaseDuties & Taxes", 12.5);
    benchyear::parties(w, {.count = Suppliers, .name = "Supplier ", .type = "Supplier"});
    benchyear::items(w, {.count = Items, .part = "R-", .description = "Material ", .rate = 10});
    year::RawRows rows(w);
    for (int n = 1; n <= Notes; ++n) {
        const std::string day = isoDay(n * 360 / Notes);
        std::vector<year::Row> lines;
        for (int s = 1; s <= LinesPerNote; ++s)
            lines.push_back({{"materialcode", item(n, s)}, {"POSRNO", s}, {"inwqty", 10}, {"okqty", 10}, {"Rate", 10},
                             {"REM", "N"}, {"PURCHASEBAL", s <= LinesPerBill ? 9.0 : 10.0}, {"unitcode", 1}});
        year::document(rows, year::GoodsInward,
                       {{"entryno", n}, {"Ginno", n}, {"Ginno1", n}, {"Gindate", day}, {"chlnno", "DC-" + std::to_string(n)},
                        {"chlndt", day}, {"supCode", supplier(n)}, {"pono", ""}, {"entrytype", "AgPO"},
                        {"clientcode", 3}, {"usercode", 1}},
                       lines);
    }
    // Each bill bills one of the first two lines of its note.
    const auto bill = [&](int entry, const std::string &day, int party, const std::string &number,
                          const std::vector<std::pair<int, int>> &noteLines) {
        std::vector<year::Row> lines;
        for (const auto &[n, s] : noteLines)
            lines.push_back({{"productcode", item(n, s)}, {"InvoiceNo", n}, {"exEntrynoi", n}, {"POSRNO", s},
                             {"Quantity", 1}, {"Rate", 10}, {"Amount", 10}});
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", entry}, {"chlndt", day}, {"invtype", "SupPurchase"},
                        {"entrytype", "Purchase"}, {"partycode", party}, {"clientcode", 3}, {"billno", number},
                        {"netamt", 1125}, {"PENDINGNEXTYEAR", "REG"}},
                       lines);
    };
    for (int b = 1; b <= Bills; ++b) {
        std::vector<std::pair<int, int>> lines;
        for (int s = 1; s <= LinesPerBill; ++s)
            lines.emplace_back(b, s);
        bill(b, isoDay(b * 360 / Bills), supplier(b), "B-" + std::to_string(b), lines);
    }
    // The saved bill: one of each line of the saved supplier's notes, posted to the VAT ledger.
    std::vector<std::pair<int, int>> saved;
    for (const int n : savedNotes())
        for (int s = 1; s <= LinesPerNote; ++s)
            saved.emplace_back(n, s);
    bill(SavedBill, isoDay(300), SavedSupplier, "B-SAVED", saved);
    benchraw::exec(w, "UPDATE InvHead SET total=500, subtotal=500, netamt=500, txtGrandTotal=500, grnno='1', "
                    "PurchaseType='Cenvat' WHERE ENTRYNO=20001");
    benchraw::exec(w, "INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) VALUES "
                    "(20001, 20001, '2013-01-26', 'SupPurchase', 1, 7, 0, 500), "
                    "(20001, 20001, '2013-01-26', 'SupPurchase', 2, 900, 500, 0)");
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    run::MonthStartDate = run::YearStartDate;
    run::MonthEndDate = run::YearEndDate;
    run::WorkLookupPartyCode = SavedSupplier;
    return c;
}

// The window made, loaded and unloaded: mostly the making of its controls, which has no SQL twin
// (target: under 200 ms).
void BM_PurchaseScreenWindow(benchmark::State &state)
{
    company();
    benchraw::timeOpening<frmPurchase>(state);
}
BENCHMARK(BM_PurchaseScreenWindow)->Unit(benchmark::kMillisecond);

// The load of the made window, as the desktop runs it at each opening.
void BM_PurchaseScreenOpen(benchmark::State &state)
{
    company();
    frmPurchase &f = benchraw::fresh<frmPurchase>();
    forms::testing::DialogScript script;
    for (auto _ : state)
        f.Form_Load();
    benchraw::failOnMessage(state, script);
}
BENCHMARK(BM_PurchaseScreenOpen)->Unit(benchmark::kMillisecond);

// What the load reads, every cell as text: the settings row every screen reads as it opens, the
// four settings it asks one by one, the purchase types, the duty roundings and the purchase
// roundings.
void BM_PurchaseScreenOpenRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement screen(db, "select * from utility");
    Statement stop(db, "select stopscreen from Utility");
    Statement allParties(db, "select chkallparty from Utility");
    Statement numbers(db, "select invno from Utility");
    Statement voucherType(db, "select PurchaseEntryNot from Utility");
    Statement types(db, "select PurcTypeName from purctype order by PurcTypeNo");
    Statement duties(db, "select cenvat, edcess, hedcess from Utility limit 1");
    Statement rounding(db, "select DiscountRnd, PackingRnd, AssAmtRnd, EdCessRnd, HEdCessRnd, subTotal, NetAmount from "
                           "PurchSetting limit 1");
    for (auto _ : state) {
        for (Statement *s : {&screen, &stop, &allParties, &numbers, &types, &duties, &rounding, &voucherType})
            benchmark::DoNotOptimize(s->texts());
    }
}
BENCHMARK(BM_PurchaseScreenOpenRaw)->Unit(benchmark::kMillisecond);

// The lookup window opening on the supplier's open lines: the rows counted, the first page read.
void BM_GoodsInwardLineLookup(benchmark::State &state)
{
    company();
    const QString sql = benchraw::fresh<frmPurchase>().ginLinesQuery();
    int rows = 0;
    for (auto _ : state) {
        LookupRows lookup(sql, {}, 12);
        rows = lookup.rowCount();
        benchmark::DoNotOptimize(lookup.row(0));
    }
    if (rows == 0)
        state.SkipWithError("no open line listed");
    state.counters["lines"] = rows;
}
BENCHMARK(BM_GoodsInwardLineLookup)->Unit(benchmark::kMillisecond);

// The open lines counted, then the first page of them in the statement's own order as the
// window lists them, every cell read as text: the page stops at its 200th line where a sort or a
// count beside it would read every line.
void BM_GoodsInwardLineLookupRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    const std::string lines = "from GINHead h join GINdetl d on d.entryno=h.entryno join ProductMaster p on "
                              "p.ProductCode=d.materialcode where h.supCode=7 and h.clientcode=3 and d.PURCHASEBAL>0";
    Statement count(db, ("select count(*) " + lines).c_str());
    Statement page(db, ("select h.Ginno1, h.chlnno, h.chlndt, h.pono, h.podt, h.entryno, p.Description, p.PartNo, "
                        "d.Rate, d.okqty, h.entrytype, d.PURCHASEBAL " + lines + " limit 200").c_str());
    int rows = 0;
    for (auto _ : state) {
        rows = int(count.number());
        benchmark::DoNotOptimize(page.texts());
    }
    state.counters["lines"] = rows;
}
BENCHMARK(BM_GoodsInwardLineLookupRaw)->Unit(benchmark::kMillisecond);

// The recompute's statement in plain SQL: every line of the notes, billable as open or as far as
// its inspections accepted it, sharing what was billed with the lines of its item and order line,
// the lines whose figure changes written.
const char *kUnbilledRaw =
    "WITH base AS (SELECT g.rowid AS rid, g.entryno AS e, g.materialcode AS m, g.POSRNO AS p, g.srno AS s, g.REM AS rem, "
    "g.okqty AS okqty, (SELECT sum(ifnull(i.TXTACCQTY, 0)) FROM GINHead i WHERE i.inspentryno=g.entryno AND "
    "i.PRODUCTCODE=g.materialcode AND i.entrytype='INRM' AND coalesce(i.inspsrno, (SELECT min(x.srno) FROM GINdetl x "
    "WHERE x.entryno=i.inspentryno AND x.materialcode=i.PRODUCTCODE))=g.srno) AS accepted, ifnull((SELECT "
    "sum(d.Quantity) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno WHERE "
    "h.invtype='SupPurchase' AND h.partycode=n.supCode AND d.InvoiceNo=g.ginno AND d.exEntrynoi=g.entryno AND "
    "d.POSRNO=g.POSRNO AND d.productcode=g.materialcode), 0) AS billed FROM GINdetl g JOIN GINHead n ON "
    "n.entryno=g.entryno AND n.Ginno=g.ginno WHERE g.entryno IN (SELECT value FROM json_each(?1))), "
    "q AS (SELECT rid, e, m, p, s, billed, CASE WHEN accepted IS NULL THEN okqty ELSE min(okqty, accepted) END AS q "
    "FROM base WHERE rem='N' OR accepted IS NOT NULL), "
    "l AS (SELECT rid, q, billed, ifnull(sum(q) OVER (PARTITION BY e, m, p ORDER BY s, rid ROWS BETWEEN UNBOUNDED "
    "PRECEDING AND 1 PRECEDING), 0) AS before, row_number() OVER (PARTITION BY e, m, p ORDER BY s DESC, rid DESC) "
    "AS fromlast FROM q), "
    "t AS (SELECT g.rowid AS rid, CASE WHEN l.rid IS NULL THEN 0 ELSE l.q - CASE WHEN l.fromlast=1 THEN "
    "max(l.billed-l.before, 0) ELSE max(0, min(l.q, l.billed-l.before)) END END AS v FROM GINdetl g LEFT JOIN l ON "
    "l.rid=g.rowid WHERE g.entryno IN (SELECT value FROM json_each(?1))) "
    "UPDATE GINdetl SET PURCHASEBAL = t.v FROM t WHERE GINdetl.rowid=t.rid AND (GINdetl.PURCHASEBAL <> t.v OR "
    "(GINdetl.PURCHASEBAL IS NULL) <> (t.v IS NULL))";

std::string notesList()
{
    std::string list = "[";
    for (const int n : savedNotes())
        list += (list.size() > 1 ? "," : "") + std::to_string(n);
    return list + "]";
}

frmPurchase &editedBill()
{
    company();
    return benchraw::editing<frmPurchase>(
        [](frmPurchase &f) {
            f.showrecord(SavedBill);
        });
}

void BM_SavePurchaseBill(benchmark::State &state)
{
    frmPurchase &f = editedBill();
    benchraw::timeSave(state, [&] { return f.saverecord(); });
}
BENCHMARK(BM_SavePurchaseBill)->Unit(benchmark::kMillisecond);

// The same write on the raw API: the party and the tax ledger by name, the head and its balance,
// the notes the stored lines quote, the lines in one statement that finds their items by name,
// the notes' unbilled quantities by one query, the supplier's opening rows and the items' marks,
// the postings with their ledgers' marks, each statement prepared once; on the server all of it
// in one round trip (pipelined). The lines written are compared with the program's save.
void BM_SavePurchaseBillRaw(benchmark::State &state)
{
    frmPurchase &f = editedBill();
    sqlite3 *db = company().raw;
    const std::vector<int> notes = savedNotes();
    // What the program's save writes of the bill's lines, to compare with the twin's.
    Statement written(db, "select srno, productcode, Quantity, Rate, Amount, InvoiceNo, exEntrynoi, POSRNO from InvDtl "
                          "where ENTRYNO=? order by srno");
    const auto lines = [&] {
        std::string out;
        written.integer(1, SavedBill);
        while (written.row())
            for (int c = 0; c < 8; ++c)
                out += std::to_string(written.columnNumber(c)) + (c == 7 ? ";" : " ");
        return out;
    };
    if (!f.saverecord()) {
        state.SkipWithError("the program's save failed");
        return;
    }
    const std::string programs = lines();
    Statement begin(db, "BEGIN IMMEDIATE");
    Statement commit(db, "COMMIT");
    Statement party(db, "select partycode from PartyMaster where partyname=?");
    Statement head(db, "update InvHead set chlnno=?, partycode=?, total=500, subtotal=500, netamt=500, "
                       "BalanceAmount=500 where ENTRYNO=?");
    Statement dropLines(db, "delete from InvDtl where ENTRYNO=?");
    // Each line's serial, item's name and part number, note and note's line; the item found by
    // its name in the same statement.
    std::string lineText = "insert into InvDtl (chlnno, ENTRYNO, srno, productcode, Quantity, Rate, Amount, InvoiceNo, "
                           "exEntrynoi, POSRNO, clientcode) select ?1, ?" + std::to_string(2 + SavedLines * 5) + ", cast(v.column1 as integer), p.productcode, 1, "
                           "10, 10, cast(v.column4 as integer), cast(v.column4 as integer), cast(v.column5 as integer), 3 "
                           "from (values ";
    for (int l = 0; l < SavedLines; ++l) {
        lineText += l ? "," : "";
        for (int c = 0; c < 5; ++c)
            lineText += (c ? ",?" : "(?") + std::to_string(2 + l * 5 + c);
        lineText += ")";
    }
    lineText += ") v join ProductMaster p on p.description=v.column2 and p.partno=v.column3";
    Statement line(db, lineText.c_str());
    Statement unbilled(db, kUnbilledRaw);
    const std::string notesText = notesList();
    Statement dropPostings(db, "delete from account where EntryNo=? and chlnno=? and type='SupPurchase'");
    Statement posting(db, "insert into account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
                          "values (?1, ?1, '2013-01-26', 'SupPurchase', 1, ?2, 0, 500), (?1, ?1, '2013-01-26', "
                          "'SupPurchase', 2, ?3, 500, 0)");
    Statement purchaseType(db, "select PurcTypeNo from purctype where PurcTypeName=?");
    Statement chapter(db, "select chptcode from ChptMast where Tarrifno=?");
    Statement account(db, "select acno from AccountHead where ACName=?");
    Statement taxLedger(db, "select partycode, taxRate from PartyMaster where partyname=?");
    Statement unit(db, "select unitcode from UnitMaster where unitname=?");
    Statement balance(db, "update InvHead set BalanceAmount=netamt-ifnull((select sum(totalamt) from PayRecDtl where "
                          "InvNo=?1 and InvEntryNo=?2),0) where chlnno=?1 and ENTRYNO=?2 and invtype='SupPurchase'");
    Statement quoted(db, "select distinct exEntrynoi from InvDtl where ENTRYNO=? and exEntrynoi<>0");
    Statement markOpenings(db, "update opparty set STOCKREM='Y' where PARTYCODE=?1 and entrydt=?2 and PRODUCTCODE in "
                               "(select value from json_each(?3))");
    Statement newOpenings(db, "insert into opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM) select distinct "
                              "j.value, cast(?1 as integer), ?2, 0, 'Y' from json_each(?3) j where not exists (select 1 "
                              "from opparty o where o.PRODUCTCODE=j.value and o.PARTYCODE=cast(?1 as integer) and o.entrydt=?2)");
    Statement markItems(db, "update ProductMaster set STOCKREM='Y' where productcode in (select value from json_each(?))");
    Statement markLedgers(db, "update PartyMaster set STOCKREM='Y' where partycode in (?, ?)");
    std::string items = "[";
    int at = 0;
    for (const int n : notes)
        for (int s = 1; s <= LinesPerNote; ++s) {
            items += (items.size() > 1 ? "," : "") + std::to_string(item(n, s));
            const int base = 2 + at * 5;
            line.integer(base, ++at).text(base + 1, "Material " + std::to_string(item(n, s)))
                .text(base + 2, "R-" + std::to_string(item(n, s))).integer(base + 3, n).integer(base + 4, s);
        }
    items += "]";
    for (auto _ : state) {
        benchraw::Pipeline trip(db);
        party.text(1, "Supplier " + std::to_string(SavedSupplier)).send(trip);
        begin.send(trip);
        quoted.integer(1, SavedBill).send(trip);
        purchaseType.text(1, "").send(trip);
        chapter.text(1, "").send(trip);
        account.text(1, "").send(trip);
        taxLedger.text(1, "Purchase VAT 12.5%").send(trip);
        head.integer(1, SavedBill).integer(2, SavedSupplier).integer(3, SavedBill).send(trip);
        balance.integer(1, SavedBill).integer(2, SavedBill).send(trip);
        dropLines.integer(1, SavedBill).send(trip);
        unit.text(1, "").send(trip);
        line.integer(1, SavedBill).integer(2 + SavedLines * 5, SavedBill).send(trip);
        unbilled.text(1, notesText).send(trip);
        markOpenings.integer(1, SavedSupplier).text(2, "2012-04-01").text(3, items).send(trip);
        newOpenings.integer(1, SavedSupplier).text(2, "2012-04-01").text(3, items).send(trip);
        markItems.text(1, items).send(trip);
        dropPostings.integer(1, SavedBill).integer(2, SavedBill).send(trip);
        posting.integer(1, SavedBill).integer(2, SavedSupplier).integer(3, 900).send(trip);
        markLedgers.integer(1, SavedSupplier).integer(2, 900).send(trip);
        commit.send(trip);
        trip.sync();
    }
    if (lines() != programs)
        state.SkipWithError("the twin's lines are not the program's save's");
    // The program's own rows, found again: none made anew by each save.
    Statement openings(db, "select count(*) from opparty where PARTYCODE=?");
    std::set<int> distinct;
    for (const int n : notes)
        for (int s = 1; s <= LinesPerNote; ++s)
            distinct.insert(item(n, s));
    if (openings.integer(1, SavedSupplier).number() != double(distinct.size()))
        state.SkipWithError("not one opening row for each item of the bill");
}
BENCHMARK(BM_SavePurchaseBillRaw)->Unit(benchmark::kMillisecond);

// The saved bill's unbilled quantities: the shared routine over the notes it quotes, beside the
// one query on the raw API (target: within twice the raw time). Each in a transaction of its own,
// as a save runs it: one commit each, not one for each statement.
void BM_PurchaseBillUnbilled(benchmark::State &state)
{
    company();
    std::vector<std::int32_t> notes;
    for (const int n : savedNotes())
        notes.push_back(n);
    data::Connection &cn = run::CompanyConnection();
    for (auto _ : state) {
        data::Transaction tx(cn);
        purchase::RecomputeUnbilled(cn, notes);
        tx.commit();
    }
    if (cn.scalar(QStringLiteral("select PURCHASEBAL from GINdetl where entryno=? and POSRNO=1"), {notes.front()})
            .toDoubleOr(-1) != 8)
        state.SkipWithError("the unbilled quantity is not the accepted less the billed");
}
BENCHMARK(BM_PurchaseBillUnbilled)->Unit(benchmark::kMillisecond);

void BM_PurchaseBillUnbilledRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement unbilled(db, kUnbilledRaw);
    const std::string notes = notesList();
    for (auto _ : state) {
        benchraw::exec(db, "BEGIN IMMEDIATE");
        unbilled.text(1, notes).run();
        benchraw::exec(db, "COMMIT");
    }
}
BENCHMARK(BM_PurchaseBillUnbilledRaw)->Unit(benchmark::kMillisecond);

void BM_PurchaseFindList(benchmark::State &state)
{
    company();
    frmPurchase &f = benchraw::fresh<frmPurchase>();
    f.DTPicker3->setValue(rt::Variant(run::YearStartDate));
    f.DTPicker4->setValue(rt::Variant(run::YearEndDate));
    for (auto _ : state)
        f.fillGrid();
    if (f.MSFlexGrid2->Rows() < Bills)
        state.SkipWithError("not every bill of the year listed");
    state.counters["listed"] = f.MSFlexGrid2->Rows() - 1;
}
BENCHMARK(BM_PurchaseFindList)->Unit(benchmark::kMillisecond);

void BM_PurchaseFindListRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    // The dates written dd/mm/yyyy and the order with its tie-break, as the list shows them.
    Statement list(db, "select h.Chlnno, h.ChlnDt, p.partyname, h.billno, h.billdate, h.netamt, h.vehno, h.EntryNo, "
                       "h.TXTENTRYNO, u.UName from InvHead h left join PartyMaster p on p.partycode=h.partycode left "
                       "join UserMaster u on u.UID=h.usercode where h.chlndt<='2013-03-31' and h.invtype='SupPurchase' "
                       "and h.entrytype='Purchase' and h.clientcode=3 and h.chlndt>='2012-04-01' "
                       "order by h.chlnno desc, h.ENTRYNO");
    for (auto _ : state)
        benchmark::DoNotOptimize(list.texts({1, 4}));
}
BENCHMARK(BM_PurchaseFindListRaw)->Unit(benchmark::kMillisecond);

void BM_ShowPurchaseBill(benchmark::State &state)
{
    company();
    frmPurchase &f = benchraw::fresh<frmPurchase>();
    for (auto _ : state)
        f.showrecord(SavedBill);
    state.counters["lines"] = f.fa->Rows() - 1;
}
BENCHMARK(BM_ShowPurchaseBill)->Unit(benchmark::kMillisecond);

// What the show reads: the head with the names of its codes, the lines with their item, unit and
// tax names, the postings with their ledgers' names; every cell as text.
void BM_ShowPurchaseBillRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement head(db, "select h.*, t.PurcTypeName, p.partyname, c.TarrifNo, d.partyname, a.ACName, x.partyname from "
                       "InvHead h left join purctype t on t.PurcTypeNo=h.purctypeno left join PartyMaster p on "
                       "p.partycode=h.partycode left join ChptMast c on c.ChptCode=h.chptcode left join PartyMaster d on "
                       "d.partycode=h.dealercode left join AccountHead a on a.acno=h.acno left join PartyMaster x on "
                       "x.partycode=h.taxcode where h.ENTRYNO=?");
    Statement lines(db, "select p.Description, p.partno, d.Quantity, u.unitname, d.Rate, d.Amount, t.partyname, d.taxamt, "
                        "d.FOD, d.FID, d.size1, d.InvoiceNo, d.chlndti, d.exEntrynoi, d.POSRNO from InvDtl d left join "
                        "ProductMaster p on p.productcode=d.productcode left join UnitMaster u on u.unitcode=d.UnitCode "
                        "left join PartyMaster t on t.partycode=d.TAXCODE where d.ENTRYNO=? and d.chlnno=? order by d.srno");
    Statement postings(db, "select a.SRNO, a.ledgercode, p.partyname, a.DR, a.CR, a.chlndate, a.REMARK, a.usercode from "
                           "account a left join PartyMaster p on p.partycode=a.ledgercode where a.EntryNo=? and "
                           "a.chlnno=? and a.type='SupPurchase' order by a.SRNO");
    for (auto _ : state) {
        benchmark::DoNotOptimize(head.integer(1, SavedBill).texts());
        benchmark::DoNotOptimize(lines.integer(1, SavedBill).integer(2, SavedBill).texts());
        benchmark::DoNotOptimize(postings.integer(1, SavedBill).integer(2, SavedBill).texts());
    }
}
BENCHMARK(BM_ShowPurchaseBillRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

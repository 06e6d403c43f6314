// The invoice's save, find list and display over a company year of 100,000 invoice lines, 5,000
// parties, 2,000 items and 20,000 customer order lines, each beside the same statements on the raw
// SQLite API. Targets: a save of a 50-line invoice quoting 5 order lines (under 20 ms) within twice the raw
// time; a month's find list and a display under 200 ms.

#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "sales/frminvoice.h"
#include "state/runstate.h"

#include "bench/screenbench.h"
#include "bench/year.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using benchraw::Statement;

// Fixes the year at 2012, the same year company() gives the file, so the fill passes only a day.
std::string isoDay(int dayOfYear) { return benchraw::isoDay(2012, dayOfYear); }

constexpr int Parties = 5000;
constexpr int Items = 2000;
// 25,000 invoices of 4 lines make the 100,000 invoice lines, and 4,000 orders of 5 lines make the
// 20,000 order lines. Changing one factor changes the table sizes that the targets are stated for.
constexpr int Invoices = 25000;
constexpr int LinesPerInvoice = 4;
constexpr int Orders = 4000;
constexpr int LinesPerOrder = 5;
// Fixes the order quoted as well: order 9 belongs to party 1 + 9 % 5000 = 10, so quotedOrder()
// gives PO-9. Customer - 1 has to stay within 1 to Orders, or the invoice would quote an order
// that fill() never wrote.
constexpr int Customer = 10;
// One past the last party code, 5001, so that the sales account's row cannot collide with a
// customer's.
constexpr int SalesLedger = Parties + 1;
constexpr int NewLines = 50;
constexpr int Quoted = 5;

// Builds the year the benchmarks read. The orders and invoices refer to units, parties and items
// by code, and the formulas below depend on those codes running upwards from 1. Rows are computed
// from the loop counters alone, so each run starts from the same data.
void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, K, invno, B) VALUES ('N', 'N', 'Y', 'N')");
    benchyear::units(w, {"NOS", "KG"});
    benchyear::parties(w, {.count = Parties, .type = "Customer"});
    Statement(w, "INSERT INTO PartyMaster (partycode, partyname, partytype) VALUES (?, 'Sales Account', 'Sales')")
        .integer(1, SalesLedger)
        .run();
    benchyear::items(w, {.count = Items, .rate = 100});
    year::RawRows rows(w);
    for (int o = 1; o <= Orders; ++o) {
        // With fewer orders than parties, orders 1 to 4000 go to parties 2 to 4001, one order
        // each. A customer therefore has at most one order from the fill.
        const int customer = 1 + o % Parties;
        const std::string number = "PO-" + std::to_string(o);
        std::vector<year::Row> lines;
        for (int s = 1; s <= LinesPerOrder; ++s)
            lines.push_back({{"PONO", number}, {"custcode", customer}, {"productcode", s}, {"quantity", 1000},
                             {"BalQty", 1000}, {"rem", "N"}});
        year::document(rows, year::Order,
                       {{"entryno", o}, {"potype", "EI"}, {"CustCode", customer}, {"PONo", number}, {"PoDate", "2012-04-02"}},
                       lines);
    }
    for (int v = 1; v <= Invoices; ++v) {
        // Spreads the invoices over the orders in turn, so an order is quoted by 6 or 7 of them.
        // PO-9 is quoted by invoices 8, 4008 and so on up to 24008, which makes 7. The party code
        // below uses the same 1 + o % Parties as the order, so an invoice goes to the customer
        // whose order it quotes.
        const int o = 1 + v % Orders;
        // One invoice in five is LI and the rest are EI, so queries on a single type have rows to
        // pass over.
        const std::string type = v % 5 ? "EI" : "LI", number = "PO-" + std::to_string(o);
        std::vector<year::Row> lines;
        for (int s = 1; s <= LinesPerInvoice; ++s)
            lines.push_back({{"productcode", s}, {"Quantity", 2}, {"pono", number}, {"sno", s}});
        // Entry number and invoice number are both v, which lets a reader address an invoice with
        // one value. The day is v * 365 / 25000 in whole numbers, rising from 0 to 365 with about
        // 68 invoices to a day.
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", v}, {"chlnno", v}, {"chlndt", isoDay(v * 365 / Invoices)}, {"entrytype", "Invoice"},
                        {"invtype", type}, {"partycode", 1 + o % Parties}, {"PONo", number}, {"netamt", 400},
                        {"clientcode", 3}, {"usercode", 1}},
                       lines);
        // Two rows per invoice, 400 debited to the customer and 400 credited to the sales account,
        // so each invoice's postings balance. They carry the invoice's own numbers and type, by
        // which they are found again.
        year::postings(rows, {{"EntryNo", v}, {"chlnno", v}, {"type", type}},
                       {{{"ledgercode", 1 + o % Parties}, {"DR", 400.0}, {"CR", 0.0}},
                        {{"ledgercode", SalesLedger}, {"DR", 0.0}, {"CR", 400.0}}});
    }
}

benchraw::CompanyFile &company()
{
    // Built on the first call only, so the costly fill runs once per process and the benchmarks
    // share one file. Rows saved by one benchmark stay there for those that run after it. The
    // month below is set again on each call.
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    run::MonthStartDate = rt::Date::fromYmd(2013, 3, 1);
    run::MonthEndDate = rt::Date::fromYmd(2013, 3, 31);
    return c;
}

// The screen as it opens, on each run of each benchmark: a show leaves its stored figures held
// (a save's typed lines would not recompute) and a save leaves the screen adding.
frmInvoice &screen()
{
    // Comes before the form is made, so that the filled file and the run's month are in place when
    // the screen opens.
    company();
    return benchraw::fresh<frmInvoice>();
}

// The order the invoice quotes: the customer's (order o belongs to party 1 + o % Parties).
std::string quotedOrder() { return "PO-" + std::to_string(Customer - 1); }

// A 20-line invoice on the screen, 5 of its lines on the customer's order, balanced.
void enterInvoice(frmInvoice &f)
{
    f.Command1_Click(0);
    f.cmbcustname->setText(QStringLiteral("Party %1").arg(Customer));
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2013, 3, 30)));
    f.cmbPo->setText(QString::fromStdString(quotedOrder()));
    // Row 0 is left to the headings, so 50 lines need 51 rows. The grid is sized before its cells
    // are written.
    f.fa->setRows(NewLines + 1);
    for (int r = 1; r <= NewLines; ++r) {
        // Part number and description are those of item r as the raw save also spells them, P-1
        // with Item 1 and so on, so both saves look up the same items.
        f.fa->setTextMatrix(r, frmInvoice::ColPartNo, QStringLiteral("P-%1").arg(r));
        f.fa->setTextMatrix(r, frmInvoice::ColDescription, QStringLiteral("Item %1").arg(r));
        f.fa->setTextMatrix(r, frmInvoice::ColQty, QStringLiteral("1"));
        f.fa->setTextMatrix(r, frmInvoice::ColUnit, QStringLiteral("NOS"));
        f.fa->setTextMatrix(r, frmInvoice::ColRate, QStringLiteral("100"));
        f.fa->setTextMatrix(r, frmInvoice::ColAmount, QStringLiteral("100"));
        // Row r quotes line r of the order, and fill() gave that order line product r. Both the
        // line number and the item have to agree for an order balance to move, as the raw update's
        // last conditions show.
        if (r <= Quoted) {
            f.fa->setTextMatrix(r, frmInvoice::ColPoNo, QString::fromStdString(quotedOrder()));
            f.fa->setTextMatrix(r, frmInvoice::ColPoSrNo, QString::number(r));
        }
    }
    f.calTotal();
    f.txtnetamount->setText(QStringLiteral("2000.00"));
    // One heading row and two postings: the customer with 2000 in column 2 and the sales account
    // with 2000 in column 3. The two columns must stay equal for the entry to balance.
    f.faac->setRows(3);
    f.faac->setTextMatrix(1, 0, QStringLiteral("BY"));
    f.faac->setTextMatrix(1, 1, QStringLiteral("Party %1").arg(Customer));
    f.faac->setTextMatrix(1, 2, QStringLiteral("2000"));
    f.faac->setTextMatrix(2, 0, QStringLiteral("TO"));
    f.faac->setTextMatrix(2, 1, QStringLiteral("Sales Account"));
    f.faac->setTextMatrix(2, 3, QStringLiteral("2000"));
}

void BM_InvoiceSave(benchmark::State &state)
{
    frmInvoice &f = screen();
    // Set up before anything is typed, so messages raised during entry are also there for
    // failOnMessage to see.
    forms::testing::DialogScript script;
    enterInvoice(f);
    int saved = 0;
    for (auto _ : state) {
        // The typed invoice is saved again on each pass. Setting both flags first makes every pass
        // add a new invoice, whatever state the save before it left.
        f.AddMode = true;
        f.EditMode = false;
        saved += f.saverecord() ? 1 : 0;
    }
    benchraw::failOnMessage(state, script);
    state.counters["saved"] = saved;
    // One more save, made after the timed loop so that counting does not weigh on the timings. The
    // counts thus describe a single save, and this one is not included in the saved counter.
    const benchraw::StatementCount n = benchraw::countStatements(run::CompanyConnection(), [&] {
        f.AddMode = true;
        f.EditMode = false;
        f.saverecord();
    });
    state.counters["statements"] = n.all;
    state.counters["locked"] = n.inTransaction;
    state.counters["round_trips"] = double(n.roundTrips);
}
BENCHMARK(BM_InvoiceSave)->Unit(benchmark::kMillisecond);

// The save written by hand as few statements as the result allows, in one transaction: the
// numbers, the customer with the year's cumulative value (over every company, as the program counts
// it: through the covering index alone), the head, every line's item in one
// statement (a list of the names joined to the items' index), the unit and the receipts the lines quote, the lines in one insert, the
// customer's opening rows and the items marked used, the quoted order lines' balances recomputed
// by one update, the postings in one insert, the ledgers marked used and the outstanding balance.
void BM_InvoiceSaveRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement entry(db, "select max(ENTRYNO) from InvHead");
    // The number from the top of the numbers' index down: max() would read the whole year's entries.
    Statement number(db, "select chlnno from InvHead where +chlndt>='2012-04-01' and +chlndt<='2013-03-31' and "
                         "entrytype='Invoice' and PENDINGNEXTYEAR='REG' and chlnno is not null order by chlnno desc "
                         "limit 1");
    // Three scalar subqueries always give exactly one row, with null where nothing matches, so a
    // single step in the loop is enough.
    Statement party(db, "select (select partycode from PartyMaster where partyname=?1 limit 1), (select partycode from "
                        "PartyMaster where partyname='Sales Account' limit 1), (select sum(assamt) from InvHead where "
                        "invtype='EI' and chlndt>='2012-04-01' and chlndt<='2013-03-31' and chlnno<?2)");
    Statement head(db, "insert into InvHead (ENTRYNO, chlnno, chlndt, partycode, PONo, invtype, entrytype, clientcode, "
                       "netamt, BalanceAmount) values (?, ?, '2013-03-30', ?, ?, 'EI', 'Invoice', 3, 2000, 2000)");
    // Builds the placeholder lists once, outside the timing: 2 per line for the item lookup, 100
    // in all, and 7 per line for the insert, 350 in all. SQLite limits the parameters of one
    // statement, which bounds how far NewLines can grow.
    std::string pairs, rowsText;
    for (int r = 1; r <= NewLines; ++r) {
        pairs += std::string(r > 1 ? "," : "") + "(?,?)";
        rowsText += std::string(r > 1 ? "," : "") + "(?,?,?,?,1,?,100,100,?,?)";
    }
    // In SQLite a cross join keeps the left table as the outer loop, so the 50 typed names drive
    // the search and ProductMaster is probed for each. column1 and column2 are the names SQLite
    // gives the columns of a values list.
    Statement items(db, ("select p.partno, p.Description, p.productcode, p.chptcode from (values " + pairs +
                         ") k cross join ProductMaster p on p.partno=k.column1 and p.Description=k.column2").c_str());
    Statement unit(db, "select UnitCode from UnitMaster where UnitName='NOS' limit 1");
    Statement receipt(db, "select challandt, CHLNDT from InvHead where invtype='MR' and partycode=? and challanno='' "
                          "and CHLNNO=0 limit 1");
    Statement lines(db, ("insert into InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, UnitCode, Rate, Amount, "
                         "pono, sno) values " + rowsText).c_str());
    // Adds a row only for items the customer has no opening for at the year's start. Once a pass
    // has added them, later passes insert nothing and time just the search. The list travels as
    // one JSON parameter, so the statement text does not depend on the number of lines.
    Statement openings(db, "insert into opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM) select j.value, ?1, "
                           "'2012-04-01', 0, 'Y' from json_each(?2) j where not exists (select 1 from opparty o where "
                           "o.PRODUCTCODE=j.value and o.PARTYCODE=?1 and o.entrydt='2012-04-01')");
    Statement used(db, "update ProductMaster set STOCKREM='Y' where productcode in (select value from json_each(?))");
    Statement balances(db, "update PODetail set BalQty=PODetail.quantity-s.q, rem=case when PODetail.quantity-s.q>0 "
                           "then 'N' else 'Y' end from (select l.sno as sno, l.productcode as p, sum(l.Quantity) as q "
                           "from InvDtl l join InvHead v on v.ENTRYNO=l.ENTRYNO and v.chlnno=l.chlnno where l.pono=?1 "
                           "and v.partycode=?2 and v.invtype in ('EI','LI') group by l.sno, l.productcode) s where "
                           "PODetail.entryno=(select entryno from POHeader where PONo=?1 and CustCode=?2 and potype in "
                           "('EI','LI') order by PoDate desc, entryno desc limit 1) and PODetail.SRNO=s.sno and "
                           "PODetail.productcode=s.p");
    Statement unpost(db, "delete from account where EntryNo=? and chlnno=? and type='EI'");
    Statement posting(db, "insert into account (EntryNo, chlnno, type, SRNO, ledgercode, DR, CR) values "
                          "(?1, ?2, 'EI', 1, ?3, 2000, 0), (?1, ?2, 'EI', 2, ?4, 0, 2000)");
    Statement ledgersUsed(db, "update PartyMaster set STOCKREM='Y' where partycode in (?, ?)");
    // Without payment rows the sum is null, and netamt minus null would store null. The coalesce
    // makes it 0, which leaves the balance at the full 2000.
    Statement outstanding(db, "update InvHead set BalanceAmount = netamt - coalesce((select sum(totalamt) from PayRecDtl "
                              "where invno=? and InvEntryNo=?), 0) where ENTRYNO=?");
    const std::string order = quotedOrder(), customerName = "Party " + std::to_string(Customer);
    for (auto _ : state) {
        // Takes the write lock at once, so no other connection can use the next numbers between
        // reading them here and the commit.
        benchraw::exec(db, "BEGIN IMMEDIATE");
        const long long e = (long long)entry.number() + 1, n = (long long)number.number() + 1;
        party.text(1, customerName).integer(2, n);
        party.row();
        // Both codes are read before done(), because column values belong to the statement's
        // current row.
        const long long customer = (long long)party.columnNumber(0), sales = (long long)party.columnNumber(1);
        party.done();
        head.integer(1, e).integer(2, n).integer(3, customer).text(4, order).run();
        for (int r = 1; r <= NewLines; ++r)
            items.text(2 * r - 1, "P-" + std::to_string(r)).text(2 * r, "Item " + std::to_string(r));
        // Indexed by line number, because the lookup has no order by and may return the items in
        // any order. Part number P-17 fills slot 17, slot 0 is unused, and an item not found keeps
        // code 0.
        std::vector<long long> codes(NewLines + 1, 0);
        while (items.row()) {
            const std::string partNo = items.columnText(0);
            codes[size_t(std::stoi(partNo.substr(2)))] = (long long)items.columnNumber(2);
        }
        const long long u = (long long)unit.number();
        receipt.integer(1, customer).run();
        std::string list = "[";
        for (int r = 1; r <= NewLines; ++r) {
            const int at = 7 * (r - 1);
            lines.integer(at + 1, e).integer(at + 2, n).integer(at + 3, r).integer(at + 4, codes[size_t(r)]).integer(at + 5, u)
                .text(at + 6, r <= Quoted ? order : "").integer(at + 7, r <= Quoted ? r : 0);
            list += (r > 1 ? "," : "") + std::to_string(codes[size_t(r)]);
        }
        list += "]";
        lines.run();
        openings.integer(1, customer).text(2, list).run();
        used.text(1, list).run();
        // Has to follow the head and line inserts, since the sum is read from those tables and
        // would otherwise miss this invoice.
        balances.text(1, order).integer(2, customer).run();
        unpost.integer(1, e).integer(2, n).run();
        posting.integer(1, e).integer(2, n).integer(3, customer).integer(4, sales).run();
        ledgersUsed.integer(1, customer).integer(2, sales).run();
        outstanding.integer(1, n).integer(2, e).integer(3, e).run();
        benchraw::exec(db, "COMMIT");
    }
}
BENCHMARK(BM_InvoiceSaveRaw)->Unit(benchmark::kMillisecond);

void BM_InvoiceFindList(benchmark::State &state)
{
    frmInvoice &f = screen();
    forms::testing::DialogScript script;
    // The screen's choice that matches invtype 'EI' in the raw list. The two dates are the March
    // 2013 bounds set by company(), which the raw statement spells out.
    f.cmbInvType->setText(QStringLiteral("Excise Invoice"));
    f.DTPicker2->setValue(rt::Variant(run::MonthStartDate));
    f.DTPicker3->setValue(rt::Variant(run::MonthEndDate));
    for (auto _ : state)
        f.fillGrid();
    state.counters["rows"] = f.MSFlexGrid2->Rows() - 1;
}
BENCHMARK(BM_InvoiceFindList)->Unit(benchmark::kMillisecond);

void BM_InvoiceFindListRaw(benchmark::State &state)
{
    // The left joins keep an invoice whose party or user has no row. Invoices written by the raw
    // save are dated 30 March with the same type and clientcode, so they appear here too when that
    // benchmark ran earlier in the process.
    Statement list(company().raw,
                   "select h.entryno, h.chlnno, h.chlndt, p.partyname, h.PONO, h.vehno, h.netamt, u.UName from InvHead h "
                   "left join PartyMaster p on p.partycode=h.partycode left join UserMaster u on u.UID=h.usercode "
                   "where h.chlndt<='2013-03-31' and h.invtype='EI' and h.entrytype='Invoice' and h.chlndt>='2013-03-01' "
                   "and h.chlndt<='2013-03-31' and h.clientcode=3 order by h.chlnno desc, h.entryno desc");
    int rows = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rows = list.texts());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_InvoiceFindListRaw)->Unit(benchmark::kMillisecond);

void BM_InvoiceShow(benchmark::State &state)
{
    frmInvoice &f = screen();
    forms::testing::DialogScript script;
    for (auto _ : state)
        f.showrecord(Invoices / 2);
    state.counters["lines"] = f.fa->Rows() - 1;
}
BENCHMARK(BM_InvoiceShow)->Unit(benchmark::kMillisecond);

// What the show reads: the head with the names of its codes and its consignee, the lines with
// their item, unit and tax names, the postings with their ledgers' names; every cell as text.
void BM_InvoiceShowRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    // Left joins throughout, because the fill leaves several of these codes unset and an inner
    // join would then lose the head itself.
    Statement head(db, "select h.*, p.partyname, t.PARTYNAME, l.partyname, a.ACName, c.TarrifNo, k.consignname, "
                       "k.consignAddr from InvHead h left join PartyMaster p on p.partycode=h.partycode left join "
                       "PartyMaster t on t.PARTYCODE=h.TAXCODE left join PartyMaster l on l.partycode=h.ledgercode "
                       "left join AccountHead a on a.acno=h.acno left join ChptMast c on c.ChptCode=h.chptcode "
                       "left join ConsignorMst k on k.Entno=h.consinee where h.ENTRYNO=?");
    Statement lines(db, "select p.PartNo, p.Description, d.pack, d.quantity, u.Unitname, d.rate, d.amount, d.kg, d.rod, "
                        "d.fod, d.FID, d.pono, d.podate, t.PARTYNAME, d.taxamt, d.stock, d.sno, d.billnoi, d.challanno, "
                        "d.chlndti, d.kgquantity, d.BalQty from InvDtl d left join ProductMaster p on "
                        "p.ProductCode=d.productcode left join UnitMaster u on u.UnitCode=d.Unitcode left join "
                        "PartyMaster t on t.PARTYCODE=d.TAXCODE where d.ENTRYNO=? and d.CHLNNO=? order by d.srno");
    Statement postings(db, "select a.SRNO, a.ledgercode, p.partyname, a.DR, a.CR, a.chlndate, a.REMARK, a.usercode "
                           "from account a left join PartyMaster p on p.partycode=a.ledgercode where a.EntryNo=? and "
                           "a.chlnno=? and a.type='EI' order by a.SRNO");
    for (auto _ : state) {
        benchmark::DoNotOptimize(head.integer(1, Invoices / 2).texts());
        // The fill numbers entry and invoice alike, so 12500 serves for both parameters.
        benchmark::DoNotOptimize(lines.integer(1, Invoices / 2).integer(2, Invoices / 2).texts());
        benchmark::DoNotOptimize(postings.integer(1, Invoices / 2).integer(2, Invoices / 2).texts());
    }
}
BENCHMARK(BM_InvoiceShowRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

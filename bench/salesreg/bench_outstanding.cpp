// The outstanding register with due dates and the VAT computation over a year of 20,000 bills
// (16,000 invoices, 4,000 supplier bills), 30,000 settlement lines on 15,000 vouchers, 5,000
// parties and the bills' postings, each beside one plain query on raw SQLite giving the same
// figures (target: within twice the raw time).

#include "platform/runtime/functions.h"
#include "salesreg/outstanding.h"
#include "salesreg/taxsummary.h"
#include "state/runstate.h"

#include "bench/rawsqlite.h"
#include "tests/year/documents.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <string>

namespace {

using benchraw::Statement;

constexpr int Parties = 5000;
constexpr int Bills = 20000;
constexpr int Vouchers = 15000;
// Parties 1 and 2 are the two tax ledgers; the bills below are spread over parties from 3 upwards.
constexpr int OutputVat = 1, InputVat = 2;

// Writes the parties, then the bills with their postings, then the vouchers. The vouchers must
// come last because each reads the party of its bill back from InvHead.
void fill(sqlite3 *w)
{
    Statement party(w, "INSERT INTO PartyMaster (partycode, partyname, partytype, groupcode, city, creditdays, "
                       "CONTACTPERSON, phno, VATCST, TAXNAME) VALUES (?, ?, ?, 14, 'Pune', 30, 'Ravi', '98220', ?, ?)");
    for (int p = 1; p <= Parties; ++p) {
        // After the two ledgers, every party whose code divides by 5 is a supplier and the others
        // are customers, which the choice of party for purchase bills relies on.
        const char *type = p == OutputVat ? "SalesDuties & Taxes" : p == InputVat ? "PurchaseDuties & Taxes"
                           : p % 5 ? "Customer" : "Supplier";
        party.integer(1, p).text(2, "Party " + std::to_string(p)).text(3, type);
        // Only the two ledgers carry VATCST 'VAT', by which the raw summary selects its rows.
        // SQLite keeps bound values across a reset, so the other parties bind nulls explicitly, or
        // the marks of party 2 could carry over to them.
        if (p <= 2)
            party.text(4, "VAT").text(5, p == 1 ? "VAT 12.5%" : "Input VAT 12.5%");
        else
            party.null(4).null(5);
        party.rows();
    }
    year::RawRows rows(w);
    for (int b = 1; b <= Bills; ++b) {
        // Every fifth bill is a purchase, which gives 4,000 supplier bills and 16,000 invoices.
        const bool purchase = b % 5 == 0;
        // A purchase takes 5 * (1 + b % 999), always a multiple of 5 and so a supplier: bill 5
        // goes to party 30. An invoice takes 3 + b % 4997, which gives 3 to 4999 and stays clear
        // of both ledgers.
        const int party = purchase ? 5 * (1 + b % (Parties / 5 - 1)) : 3 + b % (Parties - 3);
        const std::string day = benchraw::isoDay(b * 365 / Bills);
        // Bill 1 has a value of 1001, VAT of 125.125 and a net of 1126.125. Many bills end in half
        // a paisa like this, so the twins below have to round as the program does for their totals
        // to agree.
        const double value = 1000 + b % 500, vat = value * 0.125, net = value + vat;
        const char *type = purchase ? "SupPurchase" : "EI";
        // The value is stored in subtotal for an invoice and in RejAmt for a purchase, and the
        // other column is 0. The two lines hold half each, so the sum of a bill's lines equals its
        // value.
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", b}, {"chlnno", b}, {"chlndt", day}, {"entrytype", purchase ? "Purchase" : "Invoice"},
                        {"invtype", type}, {"clientcode", 3}, {"partycode", party}, {"netamt", net},
                        {"billno", "B-" + std::to_string(b)}, {"txtnoofbox", 30},
                        {"TAXCODE", purchase ? InputVat : OutputVat}, {"vatamt", vat}, {"subtotal", purchase ? 0 : value},
                        {"RejAmt", purchase ? value : 0}},
                       {{{"Amount", value / 2}}, {{"Amount", value / 2}}}, {.written = false});
        // An invoice debits the party with the net and credits output VAT; a purchase credits the
        // party and debits input VAT. One of DR and CR is always 0, which lets the raw summary add
        // the two columns to get the tax.
        year::postings(rows, {{"ENTRYNO", b}, {"CHLNNO", b}, {"type", type}, {"chlndate", day}},
                       {{{"ledgercode", party}, {"DR", purchase ? 0 : net}, {"CR", purchase ? net : 0}},
                        {{"ledgercode", purchase ? InputVat : OutputVat}, {"DR", purchase ? vat : 0},
                         {"CR", purchase ? 0 : vat}}},
                       {.written = false});
    }
    Statement voucher(w, "INSERT INTO PayRecHeader (EntryNo, custcode, entrydate, chqno, chqdate, totalamt) "
                         "VALUES (?, ?, ?, ?, ?, 0)");
    Statement settle(w, "INSERT INTO PayRecDtl (EntryNo, invno, InvEntryNo, totalamt) VALUES (?, ?, ?, ?)");
    for (int v = 1; v <= Vouchers; ++v) {
        // Voucher v settles bill v with 400 and 100.5, so bills 1 to 15000 are part paid by 500.50
        // and the last 5,000 have no settlement. Bill 4, with a net of 1129.50, is left with
        // 629.00.
        const int b = v;   // two lines on bill v, by a voucher of its party
        const std::string day = benchraw::isoDay(v * 365 / Vouchers);
        sqlite3_stmt *q = nullptr;
        sqlite3_prepare_v2(w, "SELECT partycode FROM InvHead WHERE ENTRYNO = ?", -1, &q, nullptr);
        sqlite3_bind_int(q, 1, b);
        // The voucher must carry the party of its bill, because the raw register joins settlements
        // on bill and party together. Code 0, for a bill not found, would match no party.
        const int party = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : 0;
        sqlite3_finalize(q);
        voucher.integer(1, v).integer(2, party).text(3, day).text(4, "C" + std::to_string(v)).text(5, day).rows();
        settle.integer(1, v).integer(2, b).integer(3, b).real(4, 400).rows();
        settle.integer(1, v).integer(2, b).integer(3, b).real(4, 100.5).rows();
    }
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    return c;
}

const rt::Date From = rt::Date::fromYmd(2012, 4, 1);
const rt::Date To = rt::Date::fromYmd(2013, 3, 31);

void BM_OutstandingDueDate(benchmark::State &state)
{
    company();
    outstanding::DueChoice c;
    c.view = outstanding::DueView::AllDetail;
    c.from = From;
    c.to = To;
    // The ages are counted to this fixed day, not to the current date. The raw twin has the same
    // day written into its SQL, so the two have to be changed together.
    c.today = rt::Date::fromYmd(2013, 4, 30);
    c.company = 3;
    int rows = 0;
    for (auto _ : state)
        rows = outstanding::fillDueDateRows(run::CompanyConnection(), c);
    state.counters["rows"] = rows;
    // Read after the loop, so it sums the rows the last fill left in tmpcommen. The raw benchmark
    // reports rows and balance under the same names for comparison.
    state.counters["balance"] =
        run::CompanyConnection().scalar(QStringLiteral("select sum(a111) from tmpcommen")).toDoubleOr(0);
}
BENCHMARK(BM_OutstandingDueDate)->Unit(benchmark::kMillisecond);

void BM_OutstandingDueDateRaw(benchmark::State &state)
{
    // Every column of a row as the register writes it: reference, amounts to the paisa, the age
    // and its band, credit days, contact and the first cheque; each bill's row worked out once and
    // written to a work table of the connection, as the register writes the rows its report reads.
    Statement(company().raw,
              "create temp table if not exists due_rows (ref text, chlndt text, entry integer, number integer, "
              "name text, contact text, days text, amount double precision, settled double precision, "
              "balance double precision, age integer, cheque text, aged text, upto30 double precision, "
              "upto60 double precision, upto90 double precision, beyond double precision)")
        .run();
    // SQLite resolves table names when a statement is prepared, so the work table has to exist
    // before this statement and the insert are built.
    Statement empty(company().raw, "delete from due_rows");
    // The insert goes by position: the 12 columns of b fill ref to cheque, and the five cases fill
    // aged to beyond. Net and settled are rounded before they are subtracted, so a balance is the
    // difference of the two figures shown. The left joins keep unpaid bills, with 0 settled and no
    // cheque. The lowest rowid among a bill's settlement lines picks the first cheque. A bill of
    // 31 March 2013 is 30 days old on 30 April and falls in upto30; one of 30 March is 31 days old
    // and falls in upto60.
    Statement s(company().raw,
                "insert into due_rows with b as materialized (select h.chlnno || ' / ' || h.billno || ' (' || h.invtype || ')' as ref, "
                "h.chlndt, h.ENTRYNO, h.chlnno, p.partyname, p.CONTACTPERSON || ' - ' || p.phno, h.txtnoofbox || '  DAYS', "
                "cast(printf('%.2f', h.netamt) as real), cast(printf('%.2f', ifnull(s.settled, 0)) as real), "
                "cast(printf('%.2f', cast(printf('%.2f', h.netamt) as real) - "
                "cast(printf('%.2f', ifnull(s.settled, 0)) as real)) as real) as balance, "
                "cast(julianday('2013-04-30') - julianday(h.chlndt) as integer) as age, "
                "fr.chqno || '  ' || strftime('%d/%m/%Y', fr.chqdate) "
                "from InvHead h join PartyMaster p on p.partycode = h.partycode "
                "left join (select d.InvEntryNo as bill, r.custcode as party, sum(d.totalamt) as settled, "
                "min(d.rowid) as first from PayRecDtl d join PayRecHeader r on r.EntryNo = d.EntryNo "
                "group by d.InvEntryNo, r.custcode) s on s.bill = h.ENTRYNO and s.party = h.partycode "
                "left join PayRecDtl fd on fd.rowid = s.first left join PayRecHeader fr on fr.EntryNo = fd.EntryNo "
                "where p.partytype <> 'Other' and h.chlndt >= '2012-04-01' and h.chlndt < '2013-04-01' "
                "and h.clientcode = 3) "
                "select b.*, case when b.age between 0 and 6000 then b.age || '  DAYS' end, "
                "case when b.age between 0 and 30 then b.balance end, case when b.age between 31 and 60 then b.balance end, "
                "case when b.age between 61 and 90 then b.balance end, case when b.age between 91 and 6000 then b.balance end "
                "from b order by b.chlnno, b.ENTRYNO");
    for (auto _ : state) {
        // Without emptying the table first, each pass would add the whole year again and the
        // counters below would grow with the number of passes.
        empty.run();
        s.run();
    }
    Statement written(company().raw, "select count(*), sum(balance) from due_rows");
    written.row();
    state.counters["rows"] = written.columnNumber(0);
    state.counters["balance"] = written.columnNumber(1);
    written.done();
}
BENCHMARK(BM_OutstandingDueDateRaw)->Unit(benchmark::kMillisecond);

void BM_VatSummary(benchmark::State &state)
{
    company();
    taxsummary::Totals t;
    for (auto _ : state)
        t = taxsummary::fillSummary(run::CompanyConnection(), From, To, 3);
    state.counters["output"] = t.outputTax;
    state.counters["input"] = t.inputTax;
}
BENCHMARK(BM_VatSummary)->Unit(benchmark::kMillisecond);

// The summary in one statement: each VAT ledger's tax of either side from its postings off the
// ledger index, beside one grouped pass over the year's VAT bills of both sides (their lines, each
// bill's summed by its own index, and their subtotals); the sides' totals as the summary takes
// them (a ledger without tax left out, each figure to the paisa).
void BM_VatSummaryRaw(benchmark::State &state)
{
    // Builds two subqueries, for EI and then SupPurchase, which become result columns 1 and 2.
    // Both use the numbered parameters ?1 and ?2, so one pair of dates serves the whole statement.
    const std::string tax = [] {
        std::string t;
        for (const char *type : {"EI", "SupPurchase"})
            t += std::string(", (SELECT coalesce(sum(a.CR), 0) + coalesce(sum(a.DR), 0) FROM account a "
                             "WHERE a.ledgercode = p.partycode AND a.type = '") + type +
                 "' AND a.chlndate >= ?1 AND a.chlndate < ?2 AND EXISTS (SELECT 1 FROM InvHead x "
                 "WHERE x.ENTRYNO = a.ENTRYNO AND x.clientcode = 3))";
        return t;
    }();
    // The result columns are the tax name, output tax, input tax, line sums for output and input,
    // then bill subtotals for output and input. A CASE without ELSE gives null for bills of the
    // other side, and sum() passes over nulls. The left join keeps a VAT ledger that has no bills.
    Statement s(company().raw,
                ("SELECT p.taxname" + tax + ", b.lo, b.li, b.so, b.si FROM PartyMaster p LEFT JOIN ("
                 "SELECT h.TAXCODE AS code, "
                 "sum(CASE WHEN h.entrytype = 'Invoice' THEN (SELECT sum(d.Amount) FROM InvDtl d "
                 "WHERE d.ENTRYNO = h.ENTRYNO AND d.chlnno = h.chlnno) END) AS lo, "
                 "sum(CASE WHEN h.entrytype = 'Invoice' THEN h.subtotal END) AS so, "
                 "sum(CASE WHEN h.entrytype = 'Purchase' THEN (SELECT sum(d.Amount) FROM InvDtl d "
                 "WHERE d.ENTRYNO = h.ENTRYNO) END) AS li, "
                 "sum(CASE WHEN h.entrytype = 'Purchase' THEN h.RejAmt END) AS si "
                 "FROM InvHead h WHERE h.vatamt <> 0 AND h.chlndt >= ?1 AND h.chlndt < ?2 AND h.clientcode = 3 "
                 "AND (h.entrytype = 'Purchase' OR (h.entrytype = 'Invoice' AND h.invtype = 'EI')) "
                 "GROUP BY h.TAXCODE) b ON b.code = p.partycode WHERE p.VATCST = 'VAT' ORDER BY p.rowid")
                    .c_str());
    // Rounds to two decimals. nearbyint follows the current rounding mode, by default to the even
    // neighbour at a half: 125.125 becomes 12512.5 and then 125.12, while 125.375 becomes 125.38.
    const auto paise = [](double v) { return std::nearbyint(v * 100) / 100; };
    taxsummary::Totals t;
    const auto read = [&] {
        // The totals start from zero in each read, or repeated passes would pile up.
        t = {};
        s.text(1, "2012-04-01").text(2, "2013-04-01");
        while (s.row()) {
            benchmark::DoNotOptimize(s.columnText(0));
            // The bill subtotals do not enter the totals, but reading them keeps the cost of
            // fetching those columns in the time.
            benchmark::DoNotOptimize(s.columnNumber(5) + s.columnNumber(6));
            const double output = paise(s.columnNumber(1)), input = paise(s.columnNumber(2));
            // A side counts its taxable value only where the ledger has tax on that side. Ledger 1
            // has postings of type EI only, so its input tax is 0 and only its output figures are
            // added.
            if (output != 0) {
                t.outputTax += output;
                t.outputTaxable += paise(s.columnNumber(3));
            }
            if (input != 0) {
                t.inputTax += input;
                t.inputTaxable += paise(s.columnNumber(4));
            }
        }
        s.done();
    };
    // One untimed read comes first, so that the totals can be checked against the program before
    // any time is measured.
    read();
    const taxsummary::Totals program = taxsummary::fillSummary(run::CompanyConnection(), From, To, 3);
    // The comparison is exact, so the twin's sums are rounded once more: adding rounded doubles
    // can drift by a tiny fraction. On a mismatch the function returns before the loop and no time
    // is reported for different figures.
    if (paise(t.outputTax) != program.outputTax || paise(t.inputTax) != program.inputTax ||
        paise(t.outputTaxable) != program.outputTaxable || paise(t.inputTaxable) != program.inputTaxable) {
        state.SkipWithError("the twin's totals are not the program's");
        return;
    }
    for (auto _ : state)
        read();
    state.counters["output"] = t.outputTax;
    state.counters["input"] = t.inputTax;
}
BENCHMARK(BM_VatSummaryRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes after the last benchmark, because they work on run::CompanyConnection() until then.
    run::resetRunState();
    return 0;
}

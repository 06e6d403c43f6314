// A year of 50,000 sales invoices of company 3, the first 1,000 with 10 ledger lines each beside
// the party's. The export frame's number lists of "Sales" filled on the screen, beside their one
// query (target: under 200 ms); the messages of the 1,000 vouchers built without a post, beside
// plain SQL reading the same rows and the same message written with plain string appends
// (target: within twice the raw time).

#include "bench/screenbench.h"
#include "export/exportvoucher.h"
#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "sales/rptinvoice.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Times two pieces of the program against hand-written twins over one shared company file. The
// first call of company() builds that file through fill, so each benchmark makes that call before
// it touches a form, a session or the raw handle. The program side goes through the export form
// and the export session; the raw side runs prepared statements on company().raw and appends to a
// std::string. The pairs are only comparable while both sides do the same work, so a change to the
// filter or to the message's elements belongs in the raw twin too.
constexpr int Documents = 50000;
constexpr int Vouchers = 1000;
constexpr int LinesPerVoucher = 10;
constexpr int Parties = 200;
constexpr int Ledgers = 40;

using benchraw::isoDay;
using benchraw::Statement;

// Runs once, when the company file is built. Masters go in first, then the invoices that refer to
// them: parties take codes 1 to 200 and ledgers 1001 to 1040, so the two ranges in PartyMaster
// never meet.
void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E) VALUES ('N')");
    benchraw::exec(w, "INSERT INTO ClientMaster (ClientCode, Name) VALUES (3, 'Demo & Co')");
    Statement party(w, "INSERT INTO PartyMaster (partycode, partyname, partytype, groupcode, VATCST, TAXNAME) "
                       "VALUES (?, ?, ?, ?, ?, ?)");
    for (int p = 1; p <= Parties; ++p)
        party.integer(1, p).text(2, "Customer & " + std::to_string(p)).text(3, "Customer").integer(4, 14).null(5).null(6).run();
    // Each fourth ledger gets "VAT" and the others an empty string, so both branches of the raw
    // twin's tax test are taken. The statement is reused from the party loop, and all six
    // parameters are bound again for each row.
    for (int l = 1; l <= Ledgers; ++l)
        party.integer(1, 1000 + l).text(2, "Ledger " + std::to_string(l)).null(3).integer(4, 6)
            .text(5, l % 4 == 0 ? "VAT" : "").text(6, "Output VAT " + std::to_string(l)).run();
    year::RawRows rows(w);
    // ENTRYNO and chlnno are both d, which lets the voucher benchmarks find a document by one
    // number. Multiplying before dividing spreads the dates: documents 1 to 136 fall on day 0 and
    // 137 starts day 1, about 137 a day. The largest product, 18,250,000, fits an int.
    for (int d = 1; d <= Documents; ++d) {
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", d}, {"chlnno", d}, {"chlndt", isoDay(d * 365 / Documents)}, {"entrytype", "Invoice"},
                        {"invtype", "EI"}, {"partycode", 1 + d % Parties}, {"clientcode", 3}, {"netamt", 10400.0},
                        {"vatper", 4}, {"subtotal", 10000.0}, {"remark", "Urgent"}},
                       {});
        // Only documents 1 to 1,000 get ledger postings, the same range both voucher benchmarks
        // walk. The rest exist as invoice heads for the number lists.
        if (d > Vouchers)
            continue;
        // The party's line comes first and carries the whole debit; it uses the same party code as
        // the invoice head. Ten credits of 1,040 then balance its 10,400, which is the subtotal of
        // 10,000 plus 4 percent. Changing LinesPerVoucher alone would unbalance the voucher.
        std::vector<year::Row> lines{{{"ledgercode", 1 + d % Parties}, {"DR", 10400.0}, {"CR", 0.0}}};
        // The ten ledgers of a voucher are distinct, since s takes ten consecutive values and the
        // remainder repeats only after 40. Document 1 uses codes 1004 to 1013, of which 1004, 1008
        // and 1012 are VAT ledgers.
        for (int s = 2; s <= LinesPerVoucher + 1; ++s)
            lines.push_back({{"ledgercode", 1000 + 1 + (d + s) % Ledgers}, {"DR", 0.0}, {"CR", 1040.0}});
        year::postings(rows, {{"EntryNo", d}, {"chlnno", d}, {"type", "EI"}}, lines);
    }
}

benchraw::CompanyFile &company()
{
    // A function-local static, so the file is filled on the first call and later benchmarks in the
    // same run reuse it. Some callers ignore the returned reference: they need only the data to be
    // in place. The fill is made outside the timed loops.
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    return c;
}

// A package that holds every master and is never posted to.
class HoldsEverything : public tally::Package {
public:
    // Replies from memory, as do the two lookups below, so no network round trip can enter the
    // timed loop.
    net::Reply post(const QByteArray &) override { return {200, "<RESPONSE/>"}; }
    bool ledgerExists(const QString &) override { return true; }
    bool groupExists(const QString &) override { return true; }
};

void BM_ExportNumberList(benchmark::State &state)
{
    company();
    forms::testing::DialogScript script;
    rptInvoice &f = forms::Default<rptInvoice>();
    // The dates are set before the loop, which leaves the option click and the filling it causes
    // as the timed work.
    f.dtfrom->setValue(rt::Variant(run::YearStartDate));
    f.dtto->setValue(rt::Variant(run::YearEndDate));
    for (auto _ : state) {
        f.Option_Click(f.Option1);
        benchmark::DoNotOptimize(f.Combo4->ListCount());
    }
    // Checked after timing. Because the loop clicks the same option again and again, this also
    // proves that a refill replaces the list: two fills that appended would leave 100,000 entries
    // instead of 50,000.
    if (f.Combo3->ListCount() != Documents)
        state.SkipWithError("the lists do not hold every document");
}
BENCHMARK(BM_ExportNumberList)->Unit(benchmark::kMillisecond);

void BM_ExportNumberListRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement list(db, "SELECT chlnno FROM InvHead WHERE entrytype='Invoice' AND invtype='EI' AND chlndt>=? AND chlndt<=? "
                       "AND clientcode=3 AND exporttally='Y' ORDER BY chlnno");
    for (auto _ : state) {
        // The query runs twice because the form fills two lists. The bounds are inclusive, so days
        // 0 to 364 make 365 days.
        for (int pass = 0; pass < 2; ++pass) {   // both lists
            list.text(1, isoDay(0)).text(2, isoDay(364));
            std::vector<std::string> numbers;
            // Each number is copied into a string, since SQLite's column text lasts only until the
            // next step. Ending the read with done() lets the next pass bind its dates again.
            while (list.row())
                numbers.emplace_back(list.columnText(0));
            list.done();
            benchmark::DoNotOptimize(numbers);
        }
    }
}
BENCHMARK(BM_ExportNumberListRaw)->Unit(benchmark::kMillisecond);

void BM_VoucherMessages(benchmark::State &state)
{
    company();
    // One session serves the whole run, so making it is not timed. It is given the stand-alone
    // package above before the first voucher is written.
    tally::ExportSession session;
    session.TallyConnection = std::make_unique<HoldsEverything>();
    qsizetype bytes = 0;
    for (auto _ : state) {
        for (int v = 1; v <= Vouchers; ++v) {
            // A new buffer for each voucher makes every message a complete envelope of its own, as
            // in the raw twin. The same v is passed twice because entry and invoice numbers are
            // equal in this data.
            tally::XmlLines out;
            tally::envelopeHead(out, QStringLiteral("Vouchers"), QStringLiteral("Demo & Co"), true);
            session.WriteVoucherMessage(out, v, v);
            tally::envelopeFoot(out);
            bytes += out.bytes().size();
        }
    }
    benchmark::DoNotOptimize(bytes);
    // Average size of one message: total bytes over iterations, then over 1,000 vouchers. For
    // instance 36,000,000 bytes in 3 iterations give 12,000. Comparing this counter with the raw
    // twin's shows whether both write messages of similar length. The maximum with 1 keeps the
    // divisor from being zero.
    state.counters["bytes"] = double(bytes) / double(std::max<std::int64_t>(1, state.iterations())) / Vouchers;
}
BENCHMARK(BM_VoucherMessages)->Unit(benchmark::kMillisecond);

// The same rows read as text and the same message written with plain string appends: the
// envelope, the voucher's head elements, each line's entry and the reference date, escaped.
void xmlText(std::string &out, const char *text)
{
    // A null pointer is read as empty text, so SQL nulls can be passed straight in. "Demo & Co"
    // grows from 9 to 13 characters as its ampersand becomes a five-character entity; apostrophes
    // and the bytes of non-ASCII text pass unchanged.
    for (const char *p = text ? text : ""; *p; ++p) {
        switch (*p) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += *p;
        }
    }
}

// Only the text is escaped, so the tag must already be a valid name. Null or empty text still
// gives an opening and a closing tag.
void element(std::string &out, const char *tag, const char *text)
{
    out += '<';
    out += tag;
    out += '>';
    xmlText(out, text);
    out += "</";
    out += tag;
    out += ">\r\n";
}

void opening(std::string &out, const char *tag)
{
    out += '<';
    out += tag;
    out += ">\r\n";
}

void closing(std::string &out, const char *tag)
{
    out += "</";
    out += tag;
    out += ">\r\n";
}

void BM_VoucherMessagesRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement head(db, "SELECT h.invtype, h.entrytype, h.chlnno, h.chlndt, h.BillDate, h.billno, h.remark, h.netamt, "
                       "h.vatper, h.subtotal, h.acno, p.partyname FROM InvHead h JOIN PartyMaster p ON p.partycode=h.partycode "
                       "WHERE h.chlnno=? AND h.ENTRYNO=? AND h.exporttally='Y'");
    // Leaves out SRNO 1 because the party's entry is written from the head row; reading it here
    // too would put the party in the message twice.
    Statement lines(db, "SELECT p.partyname, a.DR, a.CR, p.VATCST, p.TAXNAME FROM account a JOIN PartyMaster p ON "
                        "p.partycode=a.ledgercode WHERE a.EntryNo=? AND a.chlnno=? AND a.SRNO<>1 AND "
                        "a.type IN ('EI','LI','Purchaserejection') ORDER BY a.SRNO");
    // Written in this order. ISOPTIONAL and USEFORGAINLOSS each stand twice, so 21 elements go out
    // per voucher, and dropping the repeats would shorten the message being timed.
    static const char *const headNo[] = {"ISOPTIONAL", "USEFORGAINLOSS", "DIFFACTUALQTY", "AUDITED", "FORJOBCOSTING",
                                         "ISOPTIONAL", "USEFORINTEREST", "USEFORGAINLOSS", "USEFORGODOWNTRANSFER",
                                         "USEFORCOMPOUND", "EXCISEOPENING", "USEFORFINALPRODUCTION", "ISCANCELLED",
                                         "ISPOSTDATED", "USETRACKINGNUMBER", "ISINVOICE", "MFGJOURNAL", "HASDISCOUNTS",
                                         "ASPAYSLIP", "ISCOSTCENTRE", "ISDELETED"};
    static const char *const lineLists[] = {"BANKALLOCATIONS.LIST", "BILLALLOCATIONS.LIST", "INTERESTCOLLECTION.LIST",
                                            "AUDITENTRIES.LIST", "TAXBILLALLOCATIONS.LIST"};
    static const char *const lineNo[] = {"ISOPTIONAL", "ISPANVALID", "ZERORATED", "EXEMPTED", "ISSPECIALRATE", "ISDEDUCTNOW",
                                         "ISPANNOTAVAILABLE"};
    static const char *const tailLists[] = {"TDSEXPENSEALLOCATIONS.LIST", "VATSTATUTORYDETAILS.LIST",
                                            "COSTTRACKALLOCATIONS.LIST"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (int v = 1; v <= Vouchers; ++v) {
            std::string out;
            for (const char *tag : {"ENVELOPE", "HEADER"})
                opening(out, tag);
            element(out, "TALLYREQUEST", "Import Data");
            closing(out, "HEADER");
            for (const char *tag : {"BODY", "IMPORTDATA", "REQUESTDESC"})
                opening(out, tag);
            element(out, "REPORTNAME", "Vouchers");
            opening(out, "STATICVARIABLES");
            element(out, "SVCURRENTCOMPANY", "Demo & Co");
            closing(out, "STATICVARIABLES");
            closing(out, "REQUESTDESC");
            opening(out, "REQUESTDATA");
            head.integer(1, v).integer(2, v);
            if (head.row()) {
                // Copied into strings because they are used after head.done(), when the column
                // pointers no longer hold.
                const std::string number = head.columnText(2), date = head.columnText(3), party = head.columnText(11);
                const std::string net = head.columnText(7), rate = head.columnText(8), total = head.columnText(9);
                out += "<TALLYMESSAGE xmlns:UDF=\"TallyUDF\">\r\n<VOUCHER VCHTYPE=\"Sales\" ACTION=\"Create\">\r\n";
                element(out, "DATE", date.c_str());
                // A null pointer cannot be appended to a std::string, hence the fallbacks for bill
                // number and remark. With an empty bill number the text reads "EI /  /  / Urgent".
                const std::string narration = std::string(head.columnText(0)) + " / " + (head.columnText(5) ? head.columnText(5) : "") +
                                              " /  / " + (head.columnText(6) ? head.columnText(6) : "");
                element(out, "NARRATION", narration.c_str());
                element(out, "VOUCHERTYPENAME", "Sales");
                element(out, "VOUCHERNUMBER", number.c_str());
                element(out, "REFERENCE", number.c_str());
                element(out, "PARTYLEDGERNAME", party.c_str());
                out += "<CSTFORMISSUETYPE/>\r\n <CSTFORMRECVTYPE/>\r\n";
                element(out, "FBTPAYMENTTYPE", "Default");
                element(out, "PERSISTEDVIEW", "Invoice Voucher View");
                for (const char *tag : headNo)
                    element(out, tag, "No");
                element(out, "EFFECTIVEDATE", date.c_str());
                element(out, "ALTERID", (" " + number + " ").c_str());
                element(out, "HASCASHFLOW", "YES");
                element(out, "ASORIGINAL", "Yes");
                opening(out, "LEDGERENTRIES.LIST");
                element(out, "LEDGERNAME", party.c_str());
                out += "<GSTCLASS/>\r\n";
                element(out, "ISDEEMEDPOSITIVE", "Yes");
                element(out, "LEDGERFROMITEM", "No");
                element(out, "REMOVEZEROENTRIES", "No");
                element(out, "ISPARTYLEDGER", "Yes");
                // The party's debit goes out negative by putting a minus sign before the stored
                // text, which relies on the net amount being positive, as fill makes it.
                element(out, "AMOUNT", ("-" + net + " ").c_str());
                opening(out, "BILLALLOCATIONS.LIST");
                element(out, "NAME", (" " + number).c_str());
                element(out, "BILLTYPE", "New Ref");
                element(out, "AMOUNT", ("-" + net + " ").c_str());
                closing(out, "BILLALLOCATIONS.LIST");
                closing(out, "LEDGERENTRIES.LIST");
                head.done();
                lines.integer(1, v).integer(2, v);
                while (lines.row()) {
                    const char *cr = lines.columnText(2);
                    opening(out, "LEDGERENTRIES.LIST");
                    out += "<BASICRATEOFINVOICETAX.LIST TYPE=\"Number\">\r\n";
                    element(out, "BASICRATEOFINVOICETAX", rate.c_str());
                    closing(out, "BASICRATEOFINVOICETAX.LIST");
                    // Tests for null and for empty text, as customers hold the one and non-VAT
                    // ledgers the other. In voucher 1 three of the ten lines pass.
                    if (lines.columnText(3) && *lines.columnText(3))
                        element(out, "TAXCLASSIFICATIONNAME", lines.columnText(4));
                    out += "<ROUNDTYPE/>\r\n";
                    element(out, "LEDGERNAME", lines.columnText(0));
                    out += "<GSTCLASS/>\r\n";
                    element(out, "ISDEEMEDPOSITIVE", "No");
                    element(out, "LEDGERFROMITEM", "No");
                    element(out, "REMOVEZEROENTRIES", "No");
                    element(out, "ISPARTYLEDGER", "No");
                    out += "<ISLASTDEEMEDPOSITIVE>No</ISLASTDEEMEDPOSITIVE>       \r\n";
                    element(out, "AMOUNT", cr);
                    element(out, "PREVAMOUNT", cr);
                    element(out, "PREVINVTOTALAMT", total.c_str());
                    for (const char *tag : lineLists)
                        element(out, tag, "       ");
                    opening(out, "TAXOBJECTALLOCATIONS.LIST");
                    if (lines.columnText(3) && *lines.columnText(3))
                        element(out, "CATEGORY", lines.columnText(4));
                    element(out, "TAXTYPE", lines.columnText(3));
                    element(out, "REFTYPE", "New Ref");
                    for (const char *tag : lineNo)
                        element(out, tag, "No");
                    element(out, "AUDITENTRIES.LIST", "        ");
                    element(out, "SUBCATEGORYALLOCATION.LIST", "        ");
                    closing(out, "TAXOBJECTALLOCATIONS.LIST");
                    for (const char *tag : tailLists)
                        element(out, tag, "       ");
                    closing(out, "LEDGERENTRIES.LIST");
                }
                out += "<UDF:REFERENCEDATE.LIST DESC=\"ReferenceDate\" ISLIST=\"YES\" TYPE=\"Date\">\r\n"
                       "<UDF:REFERENCEDATE DESC=\"ReferenceDate\"></UDF:REFERENCEDATE>\r\n</UDF:REFERENCEDATE.LIST>\r\n";
                closing(out, "VOUCHER");
                closing(out, "TALLYMESSAGE");
            } else {
                // Both branches end the head read, so the next voucher can bind again. Without a
                // head row the envelope is still closed, and the gap shows only as a smaller bytes
                // counter.
                head.done();
            }
            // Closes in the reverse order of opening; HEADER and REQUESTDESC were closed above.
            for (const char *tag : {"REQUESTDATA", "IMPORTDATA", "BODY", "ENVELOPE"})
                closing(out, tag);
            bytes += out.size();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["bytes"] = double(bytes) / double(std::max<std::int64_t>(1, state.iterations())) / Vouchers;
}
BENCHMARK(BM_VoucherMessagesRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }

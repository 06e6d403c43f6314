// What the money writers refuse whoever calls them: an amount that is not finite or too large
// for the books, a negative voucher amount, a line that posts to no ledger of the file, and a
// ledger look-up that fails. Each refusal names its error and leaves nothing written.

#include "accounts/journalvoucher.h"
#include "accounts/receiptvoucher.h"
#include "common/bookamounts.h"
#include "tests/support/programfolder.h"

#include <functional>
#include <limits>

using namespace testsupport;
using accounts::LedgerLine;
using accounts::PostingDocument;
using accounts::VoucherMode;

namespace {

// Runs a table of spoiled writes against one small seeded set of books and checks that each is
// refused with its error number and text and leaves the counted rows as they were. receipt() makes
// a sound voucher that a case spoils, and small factories turn vouchers, journals and bare ledger
// postings into callables the test runs in turn. The cases share one database, so written() is
// read once before the loop and compared after each write, and the sound figures are saved last. A
// second test breaks the ledger look-up itself and checks that its error comes out and the
// transaction is undone.
const double Inf = std::numeric_limits<double>::infinity();
// NaN compares false with every number, so a check of the form amount > limit alone would let it
// pass; it needs cases of its own beside infinity.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const rt::Date May5 = rt::Date::fromYmd(2008, 5, 5);

// Holds the ledgers and the one open bill the writes refer to, and the snapshot that shows whether
// a write left anything behind.
class WriterRefusalTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The codes 1, 3, 5 and 7 come back in the rows the sound saves are checked against. No
        // ledger is named Rent, Apx or Apex Ltd, which the unknown-ledger cases rely on.
        db.execute("INSERT INTO PartyMaster (partycode, partyname, groupcode, STOCKREM) VALUES (1, 'Cash', 13, 'N'), "
                   "(3, 'State Bank', 12, 'N'), (5, 'Apex', 14, 'N'), (7, 'Sales Account', 1, 'N')");
        // Bill 7 under entry 70 belongs to party 5, Apex, and is wholly open, so a receipt that
        // settled part of it would move BalanceAmount away from 10000.
        db.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, netamt, "
                   "BalanceAmount) VALUES (70, 7, '2008-04-10', 'Invoice', 'SI', 3, 5, 10000, 10000)");
    }
    const accounts::Series year{3, rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31)};

    // A receipt of `amount` from Apex against bill 7, its ledger lines balanced.
    static accounts::Voucher receipt(double amount)
    {
        // The function is static, so the callables built in the test can make a voucher without
        // holding the fixture.
        accounts::Voucher v;
        v.mode = VoucherMode::Receipt;
        v.voucherNo = 1;
        v.entryDate = May5;
        v.chqdate = May5;
        v.account = "State Bank";
        accounts::VoucherBillLine l;
        l.srno = 1;
        l.ledger = "Apex";
        l.crdr = "Cr";
        l.type = "Ags.Ref";
        l.invType = "SI";
        // These two must match the chlnno and ENTRYNO of the bill seeded in SetUp.
        l.invno = 7;
        l.invEntryNo = 70;
        l.amount = amount;
        v.lines = {l};
        // One amount feeds the net, the subtotal, the bill line and both ledger lines. Passing
        // -500 therefore makes them all negative, and the error expected is the net's; a case that
        // wants the line's error changes lines[0] alone.
        v.net = v.subtotal = amount;
        v.ledgerLines = {{"State Bank", amount, 0}, {"Apex", 0, amount}};
        return v;
    }
    // The rows every writer may touch, and the bill's balance: as the fixture left them.
    std::vector<QStringList> written()
    {
        // The result is one row of five figures, 0, 0, 0, 0 and 10000 at the start. The ledgers
        // are seeded with STOCKREM 'N', so a writer that set the flag and was not rolled back
        // would show in the fourth.
        return rows("SELECT (SELECT count(*) FROM PayRecHeader), (SELECT count(*) FROM PayRecDtl), "
                    "(SELECT count(*) FROM account), (SELECT count(*) FROM PartyMaster WHERE STOCKREM = 'Y'), "
                    "(SELECT BalanceAmount FROM InvHead WHERE ENTRYNO = 70)");
    }
};

TEST_F(WriterRefusalTest, EachWriterRefusesWhatTheBooksCannotHold)
{
    using Write = std::function<void(data::Connection &)>;
    // The spoiling step and the amount are captured by value, because the callable runs later, in
    // the loop, when the arguments are gone.
    const auto voucher = [](std::function<void(accounts::Voucher &)> spoil, double amount = 500) -> Write {
        return [spoil, amount](data::Connection &cn) {
            accounts::Voucher v = receipt(amount);
            spoil(v);
            accounts::saveVoucher(cn, v, std::nullopt, {3, rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31)}, 1);
        };
    };
    const auto journal = [](std::vector<LedgerLine> lines) -> Write {
        return [lines](data::Connection &cn) {
            accounts::saveJournalVoucher(cn, {0, May5, QStringLiteral("rent"), lines}, std::nullopt, 4);
        };
    };
    // The invoice and bill saves post their grid through the one writer inside their own write.
    const auto posted = [](PostingDocument document, std::vector<LedgerLine> lines) -> Write {
        return [document, lines](data::Connection &cn) {
            data::Transaction tx(cn);
            // This row is stored ahead of the posting so that there is something to undo: when the
            // posting throws, commit is not reached, and a header left behind would turn the first
            // count of written() from 0 to 1.
            cn.execute("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype) VALUES (99, 99, 'R')");
            accounts::postLedgerLines(cn, document, lines);
            tx.commit();
        };
    };
    // The error texts name the document by type and number, not by entry: this one is entry 8,
    // number 12, and is expected as "EI 12".
    const PostingDocument invoice = PostingDocument::salesInvoice("EI", 8, 12, May5, "");
    const PostingDocument bill = PostingDocument::purchaseBill(9, 31, May5, "");
    // The number alone does not tell which check fired, since several cases share AmountNotHeld or
    // UnknownLedger; the piece of text pins down the line, the side or the name.
    const struct Case {
        const char *what;
        Write write;
        long error;
        const char *named;   // what the error's text names
    } cases[] = {
        {"voucher: an infinite net", voucher([](auto &v) { v.net = Inf; }), books::AmountNotHeld, "Net Amount"},
        {"voucher: a net that is not a number", voucher([](auto &v) { v.net = NaN; }), books::AmountNotHeld,
         "Net Amount Cannot Be Saved: not a number"},
        {"voucher: 1e308 on the bill line", voucher([](auto &v) { v.lines[0].amount = 1e308; }), books::AmountNotHeld,
         "Line 1 Amount"},
        {"voucher: ten thousand crore", voucher([](auto &) {}, 1e11), books::AmountNotHeld, "9999999999.99"},
        {"voucher: an infinite TDS", voucher([](auto &v) { v.tdsAmt = -Inf; }), books::AmountNotHeld, "TDS Amount"},
        {"voucher: a negative bill line", voucher([](auto &v) { v.lines[0].amount = -500; }), accounts::NegativeAmount,
         "Line 1 Amount Cannot Be Negative: -500"},
        {"voucher: a negative net", voucher([](auto &) {}, -500), accounts::NegativeAmount,
         "Net Amount Cannot Be Negative: -500"},
        {"voucher: an account no ledger bears", voucher([](auto &v) { v.account = "Nobody Bank"; }),
         accounts::UnknownLedger, "No Ledger In Ledger Master As Nobody Bank"},
        {"voucher: a bill line's party no ledger bears", voucher([](auto &v) { v.lines[0].ledger = "Apex Ltd"; }),
         accounts::UnknownLedger, "Apex Ltd"},
        {"voucher: a ledger line without a ledger",
         voucher([](auto &v) { v.ledgerLines = {{"State Bank", 500, 0}, {"", 0, 500}}; }), accounts::UnknownLedger,
         "Line 2 Of Receipt 1 Has An Amount And No Ledger"},
        {"voucher: a ledger line to code 0 named", voucher([](auto &v) { v.ledgerLines[1].ledgerName = "Apx"; }),
         accounts::UnknownLedger, "No Ledger In Ledger Master As Apx"},
        {"journal: an infinite debit", journal({{"Cash", Inf, 0}, {"Sales Account", 0, Inf}}), books::AmountNotHeld,
         "Line 1 Of JV 1 (Debit)"},
        {"journal: NaN credit", journal({{"Cash", 10, 0}, {"Sales Account", 0, NaN}}), books::AmountNotHeld,
         "Line 2 Of JV 1 (Credit)"},
        {"journal: 1e308 both sides", journal({{"Cash", 1e308, 0}, {"Sales Account", 0, 1e308}}),
         books::AmountNotHeld, "Line 1 Of JV 1"},
        {"journal: an unknown ledger", journal({{"Cash", 10, 0}, {"Rent", 0, 10}}), accounts::UnknownLedger,
         "No Ledger In Ledger Master As Rent"},
        {"invoice: an infinite net", posted(invoice, {{"Apex", Inf, 0}, {"Sales Account", 0, Inf}}),
         books::AmountNotHeld, "Line 1 Of EI 12"},
        {"invoice: a debit with no ledger", posted(invoice, {{"Apex", 100, 0}, {"", 50, 0}, {"Sales Account", 0, 150}}),
         accounts::UnknownLedger, "Line 2 Of EI 12 Has An Amount And No Ledger"},
        {"purchase bill: beyond the largest amount",
         posted(bill, {{"Apex", 0, 2e10}, {"Sales Account", 2e10, 0}}), books::AmountNotHeld, "Line 1 Of SupPurchase 31"},
        {"purchase bill: a supplier no ledger bears", posted(bill, {{"Apex & Co", 0, 10}, {"Sales Account", 10, 0}}),
         accounts::UnknownLedger, "No Ledger In Ledger Master As Apex & Co"},
    };
    const auto before = written();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString text;
        // Zero stands for nothing thrown, so a write that goes through fails on the error number
        // below. Both variables are made afresh for each case, so no earlier error can pass for
        // this one.
        long number = 0;
        try {
            c.write(db);
        } catch (const rt::Error &e) {
            number = e.number();
            text = e.description();
        }
        EXPECT_EQ(number, c.error);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.named))) << text.toStdString();
        EXPECT_EQ(written(), before);
        // A transaction left open would carry over into the next case on the same connection.
        EXPECT_FALSE(db.inTransaction());
    }
    // The same writers take the sound figures.
    voucher([](auto &) {})(db);
    // The largest amount itself is accepted: 9999999999.99 is stored, while 2e10 and 1e11 are
    // refused above.
    journal({{"Cash", 9999999999.99, 0}, {"Sales Account", 0, 9999999999.99}})(db);
    // Names have become ledger codes here: State Bank 3 and Apex 5 for the receipt, Cash 1 and
    // Sales Account 7 for the journal.
    EXPECT_EQ(rows("SELECT type, ledgercode, DR, CR FROM account ORDER BY EntryNo, SRNO"),
              (std::vector<QStringList>{{"Receipt", "3", "500", "0"},
                                        {"Receipt", "5", "0", "500"},
                                        {"JV", "1", "9999999999.99", "0"},
                                        {"JV", "7", "0", "9999999999.99"}}));
}

// SQLite looks up an unqualified name among temporary objects first, so the view hides the real
// table. For a code such as 5, partycode / partycode is 1, the sum is the smallest 64-bit integer,
// and abs() of that raises an integer overflow when partyname is read.
TEST_F(WriterRefusalTest, AFailedLedgerLookUpReachesTheCallerAndTheSaveRollsBack)
{
    // The ledgers seen through a view whose every row raises on reading (an integer overflow).
    db.execute("CREATE TEMP VIEW PartyMaster AS SELECT rowid, partycode, "
               "CAST(abs(-9223372036854775807 - partycode / partycode) AS TEXT) AS partyname FROM main.PartyMaster");
    long number = 0;
    QString text;
    try {
        data::Transaction tx(db);
        // Written before the look-up fails, so the zero header count at the end proves a rollback
        // and not merely a posting that never began.
        db.execute("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype) VALUES (99, 99, 'R')");
        accounts::postLedgerLines(db, PostingDocument::journal(5, 5, May5, "", 1), {{"Cash", 10, 0}, {"Apex", 0, 10}});
        tx.commit();
    } catch (const rt::Error &e) {
        number = e.number();
        text = e.description();
    }
    // The look-up's own error, not a line posted to no ledger and not a missing ledger.
    EXPECT_NE(number, 0);
    EXPECT_NE(number, accounts::UnknownLedger);
    EXPECT_TRUE(text.contains("overflow", Qt::CaseInsensitive)) << text.toStdString();
    // The view must go before written() runs: it has no STOCKREM column, which that query reads
    // from PartyMaster.
    db.execute("DROP VIEW temp.PartyMaster");
    EXPECT_EQ(written(), (std::vector<QStringList>{{"0", "0", "0", "0", "10000"}}));
    // With the real table in view again the same look-up succeeds, so the failure came from the
    // view alone.
    EXPECT_EQ(errorNumber([&] { accounts::ledgerCodeOfName(db, "Cash"); }), 0);
}

} // namespace

// The one writer of ledger lines, the reading back of a document's lines, the entry and journal
// numbers, and the register of document families for the ledger rebuild.

#include "accounts/ledgerposting.h"
#include "tests/support/programfolder.h"

#include "platform/runtime/functions.h"

#include <QRandomGenerator>

using namespace testsupport;
using accounts::DocumentKey;
using accounts::LedgerLine;
using accounts::PostingDocument;

namespace {

const rt::Date May5 = rt::Date::fromYmd(2008, 5, 5);

// The tests write through post() and read the account table back by SQL. Rows from addRow() bypass
// the writer, so they can hold spellings, ledgers and serials that it would not produce.
class PostingTest : public DatabaseTest {
protected:
    void addLedger(int code, const QString &name, int group = 9)
    {
        db.execute("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (?, ?, ?)", {code, name, group});
    }
    // A row as some other writer left it.
    void addRow(const char *type, int entry, int chlnno, int srno, int ledger, double dr, double cr)
    {
        // REMARK, usercode and amount are left out and stay null.
        db.execute("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
                   "VALUES (?, ?, '2008-05-01', ?, ?, ?, ?, ?)",
                   {entry, chlnno, QString::fromLatin1(type), srno, ledger, dr, cr});
    }
    int post(const PostingDocument &doc, const std::vector<LedgerLine> &lines)
    {
        // The commit is reached only when postLedgerLines returns. If it throws, tx goes out of
        // scope uncommitted, and the tests of refused postings count on the rows then being as
        // they were.
        data::Transaction tx(db);
        const int n = accounts::postLedgerLines(db, doc, lines);
        tx.commit();
        return n;
    }
    std::vector<QStringList> linesOf(const char *type, int entry, int chlnno)
    {
        return rows("SELECT SRNO, ledgercode, DR, CR FROM account WHERE type = ? AND EntryNo = ? AND chlnno = ? "
                    "ORDER BY SRNO",
                    {QString::fromLatin1(type), entry, chlnno});
    }
    // The narration has blanks around it on purpose: the stored REMARK is expected to be "rent"
    // without them.
    PostingDocument jv(int entry, int number) { return PostingDocument::journal(entry, number, May5, "  rent  ", 4); }
};

TEST_F(PostingTest, LinesAreNumberedAndFindTheirLedgers)
{
    addLedger(11, "Ledger A");
    addLedger(12, "Ledger B");
    addLedger(13, "Ledger C");
    // A debit, a lone credit without a ledger (not written), a ledger without amounts, and the
    // credit that balances them. A debit without a ledger would post to no ledger: refused.
    EXPECT_EQ(errorNumber([&] {
                  // These lines balance, 100 + 50 against 150, so the refusal can only be for the
                  // line without a ledger.
                  post(jv(1, 1), {{"Ledger A", 100, 0}, {"", 50, 0}, {"Ledger C", std::nullopt, 150}});
              }),
              accounts::UnknownLedger);
    // The lone credit of 30 is neither written nor counted, so the totals are 100 against 100.
    // Serials count written lines only: Ledger B, third in the list, gets 2 and Ledger C gets 3,
    // without a gap.
    const int written = post(jv(1, 1), {{"Ledger A", 100, 0},
                                        {"", std::nullopt, 30},
                                        {"Ledger B", std::nullopt, 0},
                                        {"Ledger C", std::nullopt, 100}});
    EXPECT_EQ(written, 3);
    EXPECT_EQ(linesOf("JV", 1, 1), (std::vector<QStringList>{{"1", "11", "100", "0"},
                                                             {"2", "12", "0", "0"},
                                                             {"3", "13", "0", "100"}}));
    // DISTINCT folds the three lines into one row, which shows that all of them carry the same
    // date, remark and user, and that amount is left null.
    EXPECT_EQ(rows("SELECT DISTINCT chlndate, REMARK, usercode, typeof(amount) FROM account"),
              (std::vector<QStringList>{{"05/05/2008", "rent", "4", "null"}}));
}

TEST_F(PostingTest, LedgerNamesAreMatchedWhole)
{
    addLedger(20, "Sharma & Sons");
    // The lower code is inserted second, so the expected 20 tells "first row put in" from "lowest
    // code".
    addLedger(7, "Sharma & Sons");    // a later row of the same name
    addLedger(30, "O'Neil Traders");
    addLedger(40, "Patil");
    struct Case {
        const char *name;
        const char *typed;
        int code;
    };
    // The order matters: all cases post to voucher 2/2, and the two names that find nothing come
    // last, after Patil has been stored.
    const Case cases[] = {
        {"an apostrophe", "O'Neil Traders", 30},
        {"two ledgers of one name: the first row", "Sharma & Sons", 20},
        {"blanks around the name", "  Patil ", 40},
        {"a part of a name", "Pat", 0},
        {"no such ledger", "Nobody", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup is given the name already trimmed and answers 0 when no ledger bears it. The
        // posting that follows gets the name as typed, blanks included, so the writer has to trim
        // it itself.
        EXPECT_EQ(accounts::ledgerCodeOfName(db, rt::Trim(c.typed)), c.code);
        // A name no ledger bears posts nothing: the document's rows stay as they were.
        EXPECT_EQ(errorNumber([&] { post(jv(2, 2), {{c.typed, 10, 10}}); }), c.code ? 0 : accounts::UnknownLedger);
        // Each name that is found replaces the line of the case before. For "Pat" and "Nobody" the
        // line of ledger 40, left by the Patil case, must still stand, since a refused posting may
        // not remove what was there.
        if (c.code)
            EXPECT_EQ(linesOf("JV", 2, 2), (std::vector<QStringList>{{"1", QString::number(c.code), "10", "10"}}));
        else
            EXPECT_EQ(linesOf("JV", 2, 2), (std::vector<QStringList>{{"1", "40", "10", "10"}}));
    }
}

TEST_F(PostingTest, ASaveReplacesOnlyItsOwnDocument)
{
    addLedger(1, "Cash");
    addRow("Payment", 5, 7, 1, 1, 0, 900);
    addRow("Payment", 5, 7, 2, 1, 900, 0);
    addRow("Receipt", 5, 7, 1, 1, 300, 300);   // same numbers, another kind
    addRow("Payment", 5, 8, 1, 1, 40, 40);     // same kind, another number
    addRow("Payment", 6, 7, 1, 1, 60, 60);     // same kind, another entry
    // The type is written "payment" over rows stored as "Payment". The old lines are found in
    // spite of the case, and the new line keeps the spelling it was given.
    post(PostingDocument::voucher("payment", 5, 7, May5), {{"Cash", 250, 250}});
    // The order of rowid is the order of insertion here. The saved line stands last because the
    // two old lines were deleted and a fresh one inserted; the three neighbours, which each differ
    // in one part of the key, keep their places.
    EXPECT_EQ(rows("SELECT type, EntryNo, chlnno, SRNO, DR FROM account ORDER BY rowid"),
              (std::vector<QStringList>{{"Receipt", "5", "7", "1", "300"},
                                        {"Payment", "5", "8", "1", "40"},
                                        {"Payment", "6", "7", "1", "60"},
                                        {"payment", "5", "7", "1", "250"}}));
    // The result is the number of lines removed. Deleting a document that has no lines left gives
    // 0 and is not an error.
    EXPECT_EQ(accounts::deleteLedgerLines(db, {"PAYMENT", 5, 7}), 1);
    EXPECT_EQ(accounts::deleteLedgerLines(db, {"Payment", 5, 7}), 0);
}

TEST_F(PostingTest, UnbalancedLinesAreRefusedAndTheSaveLeavesNothing)
{
    addLedger(1, "Cash");
    addLedger(2, "Rent");
    addRow("JV", 3, 3, 1, 1, 75, 75);   // the voucher as it was before this save
    {
        // The transaction is opened here and not through post(), so that two postings share it and
        // neither is committed.
        data::Transaction tx(db);
        // This voucher balances and is accepted. It must still be gone at the end, because the
        // refusal of the next one brings down the whole transaction.
        accounts::postLedgerLines(db, jv(4, 4), {{"Cash", 10, 0}, {"Rent", 0, 10}});
        EXPECT_EQ(errorNumber([&] {
                      accounts::postLedgerLines(db, jv(3, 3), {{"Cash", 100, 0}, {"Rent", 0, 99.99}});
                  }),
                  accounts::UnbalancedLines);
        // the caller's rollback as its error passes
    }
    EXPECT_EQ(rows("SELECT EntryNo, SRNO, DR FROM account"), (std::vector<QStringList>{{"3", "1", "75"}}));
    // The marks on Cash and Rent set by the accepted posting are undone along with its lines.
    EXPECT_EQ(rows("SELECT count(*) FROM PartyMaster WHERE STOCKREM = 'Y'"), (std::vector<QStringList>{{"0"}}));
}

TEST_F(PostingTest, AmountsAreStoredInPaiseAndBalanceInPaise)
{
    addLedger(1, "Cash");
    addLedger(2, "Rent");
    struct Case {
        const char *name;
        double debit, credit;
        bool loneCredit;   // a credit line without a ledger, which is not written
        bool stored;
        const char *dr, *cr;
    };
    // Amounts are rounded before they are compared. 100.004 and 100.001 both become 100.00, and
    // 25.996 becomes 26.00. 0.125 is held exactly in binary, so it is a true tie and goes to the
    // even 0.12 and not to 0.13, which is why it balances with a credit of 0.12. A whole paisa of
    // difference, 100 against 100.01, is refused.
    const Case cases[] = {
        {"a tenth of a paisa either way", 100.004, 100.001, false, true, "100", "100"},
        {"rounded up to the paisa", 25.996, 26, false, true, "26", "26"},
        {"half a paisa to the even paisa", 0.125, 0.12, false, true, "0.12", "0.12"},
        {"one paisa apart", 100, 100.01, false, false, "", ""},
        {"a credit that is not written does not count", 100, 100, true, true, "100", "100"},
    };
    // Each case gets its own voucher number, so the sums by EntryNo see that case alone.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        std::vector<LedgerLine> lines{{"Cash", c.debit, 0}, {"Rent", std::nullopt, c.credit}};
        if (c.loneCredit)
            lines.push_back({"", std::nullopt, 5});
        const long error = errorNumber([&] { post(jv(n, n), lines); });
        EXPECT_EQ(error, c.stored ? 0 : accounts::UnbalancedLines);
        // In SQL a sum over no rows is null, so "<null>" in both columns shows that a refused
        // voucher left no line, where 0 would mean lines without amounts.
        const auto stored = rows("SELECT sum(DR), sum(CR) FROM account WHERE EntryNo = ?", {n});
        if (c.stored)
            EXPECT_EQ(stored, (std::vector<QStringList>{{c.dr, c.cr}}));
        else
            EXPECT_EQ(stored, (std::vector<QStringList>{{"<null>", "<null>"}}));
    }
    EXPECT_EQ(rows("SELECT count(*) FROM account WHERE amount IS NOT NULL"), (std::vector<QStringList>{{"0"}}));
}

TEST_F(PostingTest, EveryNamedLedgerIsMarkedUsed)
{
    addLedger(1, "Cash");
    addLedger(2, "Rent");
    addLedger(3, "Unused");
    // The last line has no ledger and a debit of 0. Unlike a real debit without a ledger it raises
    // no UnknownLedger, and it marks nothing.
    post(jv(1, 1), {{"Cash", 10, 0}, {"Rent", 0, 10}, {"", 0, 0}});
    // Ledger 3 is on no line, so its mark stays unset; ifnull makes that an empty text.
    EXPECT_EQ(rows("SELECT partycode, ifnull(STOCKREM, '') FROM PartyMaster ORDER BY partycode"),
              (std::vector<QStringList>{{"1", "Y"}, {"2", "Y"}, {"3", ""}}));
}

TEST_F(PostingTest, EachWriterFillsRemarkAndUserItsOwnWay)
{
    addLedger(1, "Cash");
    struct Case {
        const char *name;
        PostingDocument doc;
        const char *type, *remark, *user;
    };
    // The factories differ in what they do with the text. A journal voucher trims it and is the
    // only one to store a user; a receipt has no remark at all; a sales invoice keeps the blanks
    // as typed; a purchase bill trims them and brings its own type, SupPurchase.
    const Case cases[] = {
        {"journal voucher", PostingDocument::journal(1, 1, May5, " paid rent ", 4), "JV", "paid rent", "4"},
        {"receipt", PostingDocument::voucher("Receipt", 2, 2, May5), "Receipt", "<null>", "<null>"},
        {"sales invoice", PostingDocument::salesInvoice("EI", 3, 3, May5, " as typed "), "EI", " as typed ", "<null>"},
        {"purchase bill", PostingDocument::purchaseBill(4, 4, May5, " bill 7 "), "SupPurchase", "bill 7", "<null>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One line with 1 on both sides balances by itself, so a single ledger is enough.
        post(c.doc, {{"Cash", 1, 1}});
        EXPECT_EQ(rows("SELECT type, REMARK, usercode FROM account WHERE EntryNo = ?", {c.doc.key.entryNo}),
                  (std::vector<QStringList>{{c.type, c.remark, c.user}}));
    }
}

TEST_F(PostingTest, StoredLinesComeBackInSerialOrderWithTheirNames)
{
    addLedger(1, "Cash");
    // Serial 2 goes in before serial 1, so the order of the result has to come from SRNO and not
    // from the order of insertion.
    addRow("Receipt", 9, 2, 2, 1, 0, 500);
    // Code 77 has no row in PartyMaster. The line must still come back, with an empty name;
    // dropping it would leave the document read back with one side missing.
    addRow("Receipt", 9, 2, 1, 77, 500, 0);    // a ledger that no longer exists
    // It shares type and entry with the two lines above but not the number, so it must not be read
    // with them.
    addRow("Receipt", 9, 3, 1, 1, 1, 1);
    const auto lines = accounts::readLedgerLines(db, {"receipt", 9, 2});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].srno, 1);
    EXPECT_EQ(lines[0].ledgerName, "");
    EXPECT_EQ(lines[0].debit, 500);
    EXPECT_EQ(lines[1].ledgerName, "Cash");
    EXPECT_EQ(lines[1].credit, 500);
    EXPECT_EQ(lines[1].date, rt::Date::fromYmd(2008, 5, 1));
}

TEST_F(PostingTest, EntryNumbersCountEveryKindAndJournalNumbersOnlyJournals)
{
    // On an empty table both numbers start at 1.
    EXPECT_EQ(accounts::nextEntryNumber(db), 1);
    EXPECT_EQ(accounts::nextJournalNumber(db), 1);
    addRow("EI", 40000, 900, 1, 0, 0, 0);      // past the 16-bit range
    addRow("jv", 12, 6, 1, 0, 0, 0);           // as the ledger rebuild may spell it
    addRow("JV", 13, 5, 1, 0, 0, 0);
    addRow("Receipt", 14, 70, 1, 0, 0, 0);
    // The highest entry of any type is 40000, so the next is 40001. A 16-bit counter could not
    // hold it.
    EXPECT_EQ(accounts::nextEntryNumber(db), 40001);
    // The journal numbers in use are 6, spelled "jv", and 5, spelled "JV". Both spellings count,
    // so the next is 7; the invoice's 900 and the receipt's 70 do not.
    EXPECT_EQ(accounts::nextJournalNumber(db), 7);
    // This is the largest value of a signed 32-bit integer, so there is no next entry number. The
    // call has to fail with Overflow instead of wrapping round to a negative number.
    addRow("JV", 2147483647, 8, 1, 0, 0, 0);
    EXPECT_EQ(errorNumber([&] { accounts::nextEntryNumber(db); }), rt::err::Overflow);
}

TEST_F(PostingTest, ARegisteredFamilyIsWrittenAgainFromItsDocuments)
{
    addLedger(1, "Customer");
    addLedger(2, "Sales");
    // Registering only hands over a function that yields the family's documents with their lines;
    // the rows are written when repostFamily is called. The register is reached without a
    // connection, so the test takes the family out again at its end.
    accounts::registerPostingSource("sales", [](data::Connection &) {
        return std::vector<accounts::StoredPosting>{
            {PostingDocument::salesInvoice("EI", 1, 101, May5, "first"), {{"Customer", 118, 0}, {"Sales", 0, 118}}},
            {PostingDocument::salesInvoice("LI", 2, 102, May5, ""), {{"Customer", 50, 0}, {"Sales", 0, 50}}}};
    });
    // It has the key of the first invoice but the wrong ledger and amounts. If the repost only
    // added lines, there would be two lines with serial 1.
    addRow("EI", 1, 101, 1, 2, 1, 1);   // a stale line of the first invoice
    EXPECT_TRUE(accounts::postingFamilies().contains("sales"));
    // The result counts documents, not lines: two invoices make four rows.
    EXPECT_EQ(accounts::repostFamily(db, "sales"), 2);
    EXPECT_EQ(rows("SELECT type, chlnno, SRNO, ledgercode, DR, CR FROM account ORDER BY EntryNo, SRNO"),
              (std::vector<QStringList>{{"EI", "101", "1", "1", "118", "0"},
                                        {"EI", "101", "2", "2", "0", "118"},
                                        {"LI", "102", "1", "1", "50", "0"},
                                        {"LI", "102", "2", "2", "0", "50"}}));
    accounts::unregisterPostingSource("sales");
    EXPECT_FALSE(accounts::postingFamilies().contains("sales"));
    // A family that is not registered is an error, not a repost of 0 documents.
    EXPECT_EQ(errorNumber([&] { accounts::repostFamily(db, "sales"); }), rt::err::ItemNotFound);
}

// Journal vouchers as a desk types them, with amounts to a tenth of a paisa: the screen lets a
// voucher through when its totals agree as shown ("0.00"); the writer then stores it or refuses
// it. Every voucher stored balances to the paisa, and a refused one leaves nothing.
TEST_F(PostingTest, EveryStoredVoucherBalancesToThePaisa)
{
    const QStringList ledgers{"Cash", "Bank", "Rent", "Wages", "Sales", "Freight"};
    for (int i = 0; i < ledgers.size(); ++i)
        addLedger(i + 1, ledgers[i]);
    // A fixed seed gives the same vouchers in every run, so the counts checked at the end do not
    // vary by chance.
    QRandomGenerator random(20080401);
    int stored = 0, refused = 0, passed = 0;
    for (int v = 1; v <= 400; ++v) {
        std::vector<LedgerLine> lines;
        double debits = 0, credits = 0;
        // Gives 2 to 6 lines. As the lines alternate between debit and credit, both sides have at
        // least one.
        const int n = 2 + int(random.bounded(5));
        for (int l = 0; l < n; ++l) {
            // Gives 0.001 to 999.999, that is, amounts with a third decimal that has to be rounded
            // away in the posting.
            const double amount = double(random.bounded(1, 1000000)) / 1000.0;
            const QString name = ledgers[int(random.bounded(ledgers.size()))];
            if (l % 2 == 0) {
                lines.push_back({name, amount, 0});
                debits += amount;
            } else {
                lines.push_back({name, std::nullopt, amount});
                credits += amount;
            }
        }
        // the last line takes up the difference, typed to a tenth of a paisa
        const double gap = std::round((debits - credits) * 1000.0) / 1000.0;
        // More debit calls for a closing credit, and more credit for a closing debit. When the gap
        // is 0 no line is added.
        if (gap > 0)
            lines.push_back({ledgers[0], std::nullopt, gap});
        else if (gap < 0)
            lines.push_back({ledgers[1], -gap, 0});
        double dr = 0, cr = 0;
        for (const LedgerLine &l : lines) {
            dr += l.debit.value_or(0);
            cr += l.credit;
        }
        // The screen compares totals of unrounded lines, while the writer rounds each line first.
        // Two debits of 10.004 against a credit of 20.008 both show as 20.01 and pass here, but in
        // paise they are 20.00 against 20.01 and the writer refuses them.
        if (rt::Format(dr, "00.00") != rt::Format(cr, "00.00"))
            continue;   // the screen's own check stops it
        ++passed;
        // v serves as entry and as journal number, so no voucher replaces another.
        if (errorNumber([&] { post(jv(v, v), lines); }) == 0)
            ++stored;
        else
            ++refused;
    }
    EXPECT_GT(stored, 200);
    EXPECT_GT(refused, 0);   // totals that agree as shown, lines that do not in paise
    EXPECT_EQ(stored + refused, passed);
    // As many entries as were stored: a refused voucher left no row behind.
    EXPECT_EQ(rows("SELECT count(DISTINCT EntryNo) FROM account"), (std::vector<QStringList>{{QString::number(stored)}}));
    // Each amount is turned into whole paise before the sum, so the comparison is not disturbed by
    // binary fractions adding up. No document may come out with two different sides.
    EXPECT_EQ(rows("SELECT count(*) FROM (SELECT EntryNo FROM account GROUP BY EntryNo, chlnno, type "
                   "HAVING sum(round(DR * 100)) <> sum(round(CR * 100)))"),
              (std::vector<QStringList>{{"0"}}));
}

} // namespace

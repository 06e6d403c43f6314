// The journal voucher's storage: numbers of a new voucher taken in the save, an edit replacing
// the voucher it was loaded with, a failed write leaving nothing, the delete.

#include "accounts/journalvoucher.h"
#include "schema/schema.h"
#include "tests/support/programfolder.h"

using namespace testsupport;
using accounts::DocumentKey;
using accounts::JournalVoucher;

namespace {

// The date a voucher carries when saved through the store. The lines inserted by SQL use
// 2008-05-01 instead.
const rt::Date May5 = rt::Date::fromYmd(2008, 5, 5);

class JournalStoreTest : public DatabaseTest {
protected:
    // The base SetUp has to run first, since db is used straight after it. The codes 11 and 12
    // given here are the ledgercode values that the expected rows of journal() show for Rent and
    // Cash.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        db.execute("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (11, 'Rent', 9), (12, 'Cash', 13)");
    }
    // A balanced voucher of two lines: Rent is debited and Cash credited with the same amount. The
    // Cash line has no debit at all (nullopt), and journal() is expected to show that as a stored
    // 0.
    static JournalVoucher rent(int jvNo, double amount, const QString &narration = QStringLiteral("rent"))
    {
        return {jvNo, May5, narration, {{"Rent", amount, 0}, {"Cash", std::nullopt, amount}}};
    }
    // Another desk's voucher, as its save left it.
    void addJournal(int entry, int jvNo, double amount)
    {
        // REMARK is not among the columns, so a line put in here reads back as "<null>", while a
        // line written by saveJournalVoucher carries its narration. The expected rows below tell
        // old lines from rewritten ones by that.
        db.execute("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) VALUES "
                   "(?, ?, '2008-05-01', 'JV', 1, 11, ?, 0), (?, ?, '2008-05-01', 'JV', 2, 12, 0, ?)",
                   {entry, jvNo, amount, entry, jvNo, amount});
    }
    std::vector<QStringList> journal()
    {
        return rows("SELECT EntryNo, chlnno, SRNO, ledgercode, DR, CR, REMARK FROM account WHERE type = 'JV' "
                    "ORDER BY EntryNo, SRNO");
    }
};

TEST_F(JournalStoreTest, ANewVoucherTakesItsNumbersInTheSave)
{
    // An empty file: the first voucher is entry 1, JV 1.
    DocumentKey k = accounts::saveJournalVoucher(db, rent(1, 100), std::nullopt, 4);
    EXPECT_EQ(k.entryNo, 1);
    EXPECT_EQ(k.chlnno, 1);

    // A sales invoice took entry 2 meanwhile; JV 1 is taken: the next of each.
    db.execute("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
               "VALUES (2, 40, '2008-05-01', 'EI', 1, 12, 10, 10)");
    // Entry numbers run over documents of every type, so the invoice's entry 2 makes the next one
    // 3. JV numbers look at journal lines alone: the invoice's 40 does not count, and the taken 1
    // gives way to 2.
    k = accounts::saveJournalVoucher(db, rent(1, 50), std::nullopt, 4);
    EXPECT_EQ((std::pair{k.entryNo, k.chlnno}), (std::pair{3, 2}));

    // A number typed that no journal line carries is kept, even one another kind of document has.
    const struct {
        // The cases run in order on one database, each save adding to what the next one sees. 9 is
        // free and kept; 40 is carried only by the EI line and kept; the second 9 is taken and
        // becomes 40 + 1 = 41; 0 and -5 are not kept either and become 42 and 43.
        int typed, expected;
    } cases[] = {{9, 9}, {40, 40}, {9, 41}, {0, 42}, {-5, 43}};
    // The saves above ended at entry 3. Each case takes exactly one entry more, whatever becomes
    // of its JV number.
    int entry = 3;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        k = accounts::saveJournalVoucher(db, rent(c.typed, 5), std::nullopt, 4);
        EXPECT_EQ(k.entryNo, ++entry);
        EXPECT_EQ(k.chlnno, c.expected);
    }
}

TEST_F(JournalStoreTest, TwoDesksBegunTogetherKeepTheirOwnLines)
{
    // Both desks proposed entry 1, JV 1; the other desk saved first.
    data::Connection other;
    // Opened on the same company and user databases as db, so what this desk saves is there for
    // the next save through db.
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    const DocumentKey first = accounts::saveJournalVoucher(other, rent(1, 100, "first desk"), std::nullopt, 2);
    // This voucher also says JV 1. Its save has to look again at what is stored and move on to
    // entry 2, JV 2; keeping the proposed numbers would mix its lines with the first desk's
    // voucher.
    const DocumentKey second = accounts::saveJournalVoucher(db, rent(1, 70, "second desk"), std::nullopt, 4);
    EXPECT_EQ((std::pair{first.entryNo, first.chlnno}), (std::pair{1, 1}));
    EXPECT_EQ((std::pair{second.entryNo, second.chlnno}), (std::pair{2, 2}));
    EXPECT_EQ(journal(), (std::vector<QStringList>{{"1", "1", "1", "11", "100", "0", "first desk"},
                                                   {"1", "1", "2", "12", "0", "100", "first desk"},
                                                   {"2", "2", "1", "11", "70", "0", "second desk"},
                                                   {"2", "2", "2", "12", "0", "70", "second desk"}}));
}

TEST_F(JournalStoreTest, AnEditReplacesTheVoucherItWasLoadedWith)
{
    addJournal(5, 3, 100);
    addJournal(6, 4, 20);
    // Whatever the voucher now says of its numbers, its own lines are replaced and nothing else.
    JournalVoucher edited = rent(4, 250, "corrected");
    // Four lines take the place of two, so the save cannot merely update the stored rows: serials
    // 3 and 4 are new.
    edited.lines.push_back({"Rent", 1, 0});
    edited.lines.push_back({"Cash", std::nullopt, 1});
    // The key passed here picks what is replaced. The voucher itself says 4, which is the number
    // of the neighbouring voucher of entry 6; following it would overwrite that one. The result
    // keeps entry 5, JV 3.
    const DocumentKey k = accounts::saveJournalVoucher(db, edited, DocumentKey{"JV", 5, 3}, 4);
    EXPECT_EQ((std::pair{k.entryNo, k.chlnno}), (std::pair{5, 3}));
    EXPECT_EQ(journal(), (std::vector<QStringList>{{"5", "3", "1", "11", "250", "0", "corrected"},
                                                   {"5", "3", "2", "12", "0", "250", "corrected"},
                                                   {"5", "3", "3", "11", "1", "0", "corrected"},
                                                   {"5", "3", "4", "12", "0", "1", "corrected"},
                                                   {"6", "4", "1", "11", "20", "0", "<null>"},
                                                   {"6", "4", "2", "12", "0", "20", "<null>"}}));
}

TEST_F(JournalStoreTest, AFailedWriteLeavesTheBooksAsTheyWere)
{
    addJournal(5, 3, 100);
    db.executeScript("CREATE TRIGGER third_line BEFORE INSERT ON account WHEN NEW.SRNO = 3 "
                     "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END;");
    // The third line names a ledger but has no amounts, so the totals still agree at 60 and 60.
    // The failure therefore comes from the trigger and not from the balance check.
    JournalVoucher three = rent(0, 60);
    three.lines.push_back({"Rent", 0, 0});
    // A new voucher: none of its lines stays.
    EXPECT_NE(errorNumber([&] { accounts::saveJournalVoucher(db, three, std::nullopt, 4); }), 0);
    // An edit: the voucher keeps its old lines.
    EXPECT_NE(errorNumber([&] { accounts::saveJournalVoucher(db, three, DocumentKey{"JV", 5, 3}, 4); }), 0);
    EXPECT_EQ(journal(), (std::vector<QStringList>{{"5", "3", "1", "11", "100", "0", "<null>"},
                                                   {"5", "3", "2", "12", "0", "100", "<null>"}}));
}

TEST_F(JournalStoreTest, DeleteRemovesTheVoucherAndMarksItsLedgers)
{
    addJournal(5, 3, 100);
    addJournal(6, 4, 20);
    // Every ledger starts at 'N', so a 'Y' afterwards can come only from the delete.
    db.execute("UPDATE PartyMaster SET STOCKREM = 'N'");
    // The key says "jv" while the rows hold "JV", and they are still found; 2 is the count of
    // lines removed. The names decide which ledgers are marked: " Rent " is matched without its
    // blanks, the empty and the unknown name are passed over, and Cash stays 'N' because it is not
    // named, though the voucher used it.
    EXPECT_EQ(accounts::deleteJournalVoucher(db, DocumentKey{"jv", 5, 3}, {" Rent ", "", "Nobody"}), 2);
    EXPECT_EQ(rows("SELECT DISTINCT EntryNo FROM account"), (std::vector<QStringList>{{"6"}}));
    EXPECT_EQ(rows("SELECT partyname, STOCKREM FROM PartyMaster ORDER BY partycode"),
              (std::vector<QStringList>{{"Rent", "Y"}, {"Cash", "N"}}));
}

TEST_F(JournalStoreTest, AnEntryNumberFindsItsJournalVoucher)
{
    addJournal(5, 3, 100);
    db.execute("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
               "VALUES (7, 2, '2008-05-01', 'Receipt', 1, 12, 10, 0)");
    // Only the entry number is given; the journal number and the type come back in the key.
    const auto found = accounts::journalOfEntry(db, 5);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->chlnno, 3);
    EXPECT_EQ(found->type, "JV");
    EXPECT_FALSE(accounts::journalOfEntry(db, 7).has_value());   // a receipt's entry
    EXPECT_FALSE(accounts::journalOfEntry(db, 99).has_value());
}

TEST(JournalTotals, TheLinesAreComparedAsTheyWillBeStored)
{
    using L = accounts::LedgerLine;
    // Each line is rounded to paise before the adding. 100.004 and 100.001 both become 100.00 and
    // agree. Three lines of 33.333 become 33.33 each, 99.99 in all, while the single 99.999
    // becomes 100.00, so they differ although the raw sums look equal. In the third case the
    // credit drops out and leaves 10 against 0.
    const struct {
        const char *name;
        std::vector<L> lines;
        bool balanced;
    } cases[] = {
        {"paise beyond the second decimal", {{"A", 100.004, 0}, {"B", std::nullopt, 100.001}}, true},
        {"three thirds against the whole", {{"A", 33.333, 0}, {"A", 33.333, 0}, {"A", 33.333, 0}, {"B", std::nullopt, 99.999}},
         false},
        {"a lone credit without a ledger is no line", {{"A", 10, 0}, {"", std::nullopt, 10}}, false},
        {"a debit without a ledger is a line", {{"", 10, 0}, {"B", std::nullopt, 10}}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(accounts::postedTotals(c.lines).balanced(), c.balanced) << c.name;
}

} // namespace

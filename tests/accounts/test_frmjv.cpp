// The journal voucher screen: numbers proposed and taken, the checks, save, view, edit and
// delete, the drill-down, two desks at once, a failed write.

#include "accounts/frmjv.h"
#include "tests/accounts/accountsfixture.h"

#include "platform/runtime/functions.h"

#include <QRandomGenerator>

namespace {

using accounts::AccountGrid;
using forms::vbInformation;

// Drives the journal voucher screen through its own controls, then reads the account table back to
// see what was written. Command1 is an array of buttons: 0 is ADD and turns into SAVE during
// entry, 1 is EDIT, 2 deletes, 3 is VIEW and 5 is CANCEL. enabled() gives the indexes that can be
// pressed, so "0 3 4 5" means browsing, "0 5" typing a voucher and "1 2 5" a voucher shown by
// VIEW. The ledger codes in the expected rows are 1 Cash, 2 Rent, 3 State Bank, 4 Sales and 5
// O'Neil Traders.
class JournalScreenTest : public AccountsScreenTest {
protected:
    frmJV &jv() { return screen<frmJV>(); }
    // Particulars through the ledger lookup, as a desk picks it: a letter typed, the name searched.
    void pickLedger(frmJV &f, int row, const QString &name)
    {
        // The choice has to be arranged before the key is typed, because the keystroke itself
        // brings up the lookup that consumes it.
        pickInLookup(name);
        f.faac->setRow(row);
        f.faac->setCol(AccountGrid::ParticularsCol);
        f.faac->SetFocus();
        QTest::keyClicks(f.faac->inner(), name.left(1));
        QCoreApplication::processEvents();
    }
    // Types through the keyboard and ends with Return, so the figure passes through the grid's own
    // key handling. setLines skips that path by writing the cells directly.
    void typeCell(frmJV &f, int row, int col, const QString &text)
    {
        f.faac->setRow(row);
        f.faac->setCol(col);
        f.faac->SetFocus();
        QTest::keyClicks(f.faac->inner(), text);
        QTest::keyClick(f.faac->inner(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Lines straight into the cells: {ledger, debit, credit}.
    static void setLines(frmJV &f, std::initializer_list<std::array<const char *, 3>> lines)
    {
        f.faac->clearLines();
        // Row 0 is the heading and one blank line follows the last ledger, hence the 2: three
        // lines need five rows, with the data in rows 1 to 3.
        f.faac->setRows(int(lines.size()) + 2);
        int r = 1;
        for (const auto &l : lines) {
            for (int c = 0; c < 3; ++c)
                f.faac->setTextMatrix(r, c + 1, QString::fromLatin1(l[size_t(c)]));
            ++r;
        }
        // The totals are worked out by an explicit call, since no key was pressed in the cells
        // that were just filled.
        f.calTotalfacc();
    }
    // SAVE answered Yes to "Save Current Entry...".
    void save(frmJV &f)
    {
        // The qualification is needed: this save hides the base class's overload, so an
        // unqualified call would not find the one that takes a button.
        ScreenTest::save(f.Command1[0], {forms::vbYes});
    }
    // JV 2 (entry 5) and JV 3 (entry 6), both Rent against Cash; JV 2 chosen through VIEW.
    frmJV &twoVouchersShowingTheFirst()
    {
        // The arguments run entry number, voucher number, line number, ledger code, debit, credit.
        // The rows must exist before VIEW is pressed, as its list is read from them.
        addLedgerLine(5, 2, 1, 2, 150, 0);
        addLedgerLine(5, 2, 2, 1, 0, 150);
        addLedgerLine(6, 3, 1, 2, 70, 0);
        addLedgerLine(6, 3, 2, 1, 0, 70);
        frmJV &f = jv();
        pickInLookupBy("JV No", "2");
        f.Command1[3]->raiseClick();
        return f;
    }
    // Covers the journal lines of the whole file, not just the voucher under test, so a test that
    // compares it also proves that neighbouring vouchers were left alone. The ordering makes the
    // comparison exact.
    std::vector<QStringList> journal()
    {
        return rows(QStringLiteral("SELECT EntryNo, chlnno, SRNO, ledgercode, DR, CR FROM account WHERE type = 'JV' "
                                   "ORDER BY EntryNo, SRNO"));
    }
};

// Numbers are proposed when ADD is pressed, from what the file holds at that moment, so the same
// screen can propose 1 and later 41.
TEST_F(JournalScreenTest, AnEmptyFileProposesJournalOneAndEntryOne)
{
    frmJV &f = jv();
    EXPECT_FALSE(f.Frameitem->Enabled());
    EXPECT_EQ(enabled(f.Command1), "0 3 4 5");
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntryno->Text(), "1");
    EXPECT_EQ(f.txtchlnno->Text(), "1");
    EXPECT_EQ(f.DTPicker1->date(), rt::Today());
    EXPECT_TRUE(f.Frameitem->Enabled());
    EXPECT_TRUE(f.txtEntryno->hasControlFocus());
    EXPECT_EQ(enabled(f.Command1), "0 5");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL");

    // The entry number counts every line of the file, the JV number the journal lines of any date.
    f.Command1[5]->raiseClick();
    // The two lines pull the numbers apart. The highest entry is 40, from a line of another type,
    // so 41 is next. The highest journal number is 3, so 4 is next; the 7 belongs to the EI line
    // and must not lead to 8.
    addLedgerLine(40, 7, 1, 1, 10, 10, "2007-04-01", "EI");
    addLedgerLine(12, 3, 1, 1, 10, 10, "2009-03-01", "JV");
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntryno->Text(), "41");
    EXPECT_EQ(f.txtchlnno->Text(), "4");
}

TEST_F(JournalScreenTest, AVoucherIsSavedAsItsLinesInOneGo)
{
    frmJV &f = jv();
    f.Command1[0]->raiseClick();
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 14)));
    type(f.txtnarr, "  rent for June  ");
    pickLedger(f, 1, "Rent");
    typeCell(f, 1, AccountGrid::DebitCol, "100.004");
    // The apostrophe is deliberate test data: the name has to pass through the lookup and the save
    // without breaking a quoted SQL string.
    pickLedger(f, 2, "O'Neil Traders");
    typeCell(f, 2, AccountGrid::DebitCol, "20");
    pickLedger(f, 3, "Cash");
    typeCell(f, 3, AccountGrid::CreditCol, "120.001");
    pickLedger(f, 4, "Sales");   // a ledger without amounts
    EXPECT_EQ(f.txtdr->Text(), "120.00");
    EXPECT_EQ(f.txtnetamount->Text(), "120.00");

    // Answering No must write nothing and leave the screen in entry, so that the same voucher can
    // be saved by the next press.
    dialogs->answer(forms::vbNo);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Save Current Entry..."});
    EXPECT_EQ(value("SELECT count(*) FROM account"), "0");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");

    // Drops the question already answered No, otherwise the prompt list compared below would hold
    // it twice.
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully"}));
    EXPECT_EQ(messages().back().icon(), vbInformation);
    // The fourth line, Sales, is stored with zeros although no amount was typed. The amount column
    // must stay null rather than 0, because a clean-up that deletes rows with amount = 0 would
    // otherwise remove the voucher's lines.
    EXPECT_EQ(rows("SELECT EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR, REMARK, usercode, typeof(amount) "
                   "FROM account ORDER BY SRNO"),
              (std::vector<QStringList>{{"1", "1", "14/06/2008", "JV", "1", "2", "100", "0", "rent for June", "1", "null"},
                                        {"1", "1", "14/06/2008", "JV", "2", "5", "20", "0", "rent for June", "1", "null"},
                                        {"1", "1", "14/06/2008", "JV", "3", "1", "0", "120", "rent for June", "1", "null"},
                                        {"1", "1", "14/06/2008", "JV", "4", "4", "0", "0", "rent for June", "1", "null"}}));
    // Saving marks the ledgers the voucher names, including Sales with no amounts. State Bank is
    // not in the voucher and stays unmarked.
    EXPECT_EQ(rows("SELECT partyname FROM PartyMaster WHERE STOCKREM = 'Y' ORDER BY partycode"),
              (std::vector<QStringList>{{"Cash"}, {"Rent"}, {"Sales"}, {"O'Neil Traders"}}));
    // Back to browsing, the numbers taken still shown.
    EXPECT_EQ(enabled(f.Command1), "0 3 4 5");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_FALSE(f.Frameitem->Enabled());
    EXPECT_EQ(f.txtnarr->Text(), "");
    EXPECT_EQ(f.faac->Rows(), 2);
    EXPECT_EQ(f.txtEntryno->Text(), "1");
    EXPECT_EQ(f.txtchlnno->Text(), "1");
}

TEST_F(JournalScreenTest, ChecksBeforeASave)
{
    // Some cases hang on fine points. Three debits of 33.333 become 33.33 each, 99.99 in all,
    // while 99.999 becomes 100.00. A credit of 100 on a line without a ledger is refused as a
    // mismatch, but a debit there is refused for its missing ledger. 1e309 is beyond the range of
    // a double. The two amounts of 1e10 agree with each other, but equal the limit they must stay
    // below.
    const struct {
        const char *name;
        std::vector<std::array<const char *, 3>> lines;
        const char *message;
        int focusRow;   // the line the grid is put on; 0 when it stays
    } cases[] = {
        {"debit and credit differ", {{"Rent", "100", ""}, {"Cash", "", "90"}}, "Credit - debit dose not match", 0},
        {"the totals agree only before each line is rounded",
         {{"Rent", "33.333", ""}, {"Rent", "33.333", ""}, {"Rent", "33.333", ""}, {"Cash", "", "99.999"}},
         "Credit - debit dose not match", 0},
        {"the first line has no ledger", {{"", "100", ""}, {"Cash", "", "100"}}, "You have select one of the item in the list ", 1},
        {"an empty voucher", {}, "You have select one of the item in the list ", 1},
        // Departures kept: every line with an amount posts to a ledger, not only the first.
        {"a later line without a ledger", {{"Rent", "100", ""}, {"", "", "100"}}, "Credit - debit dose not match", 0},
        {"a later debit without a ledger", {{"Rent", "", "100"}, {"", "100", ""}}, "You have select one of the item in the list ", 2},
        {"a later credit without a ledger", {{"Rent", "100", "100"}, {"", "", "0"}}, "You have select one of the item in the list ", 2},
        {"a ledger renamed since it was picked", {{"Rent", "100", ""}, {"Old Cash", "", "100"}}, "You have select one of the item in the list ", 2},
        // A figure too large to read is not its leading digit: the voucher of 1e309 and 1 saved 1.
        {"a figure too large to read", {{"Rent", "1e309", ""}, {"Cash", "", "1"}},
         "Amount Too Large: Amounts Must Stay Below 10000000000", 0},
        {"an exponent past the largest amount", {{"Rent", "1e10", ""}, {"Cash", "", "1e10"}},
         "Amount Too Large: Amounts Must Stay Below 10000000000", 0},
    };
    frmJV &f = jv();
    f.Command1[0]->raiseClick();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        f.faac->clearLines();
        f.faac->setRows(int(c.lines.size()) + 2);
        for (size_t r = 0; r < c.lines.size(); ++r)
            for (int col = 0; col < 3; ++col)
                f.faac->setTextMatrix(int(r) + 1, col + 1, QString::fromLatin1(c.lines[r][size_t(col)]));
        // Parks the grid on its last, blank row, so that a focusRow of 2 can be met only if the
        // screen moves there. For the empty voucher the last row is already row 1.
        f.faac->setRow(f.faac->Rows() - 1);
        f.Command1[0]->raiseClick();
        // One message means that the refusal came before the "Save Current Entry..." question. The
        // assertion also guards the index into messages() below.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(messages()[0].icon(), vbInformation);
        EXPECT_TRUE(f.faac->hasControlFocus());
        // A focusRow of 0 skips this comparison; for those cases only the focus on the grid is
        // checked.
        if (c.focusRow) {
            EXPECT_EQ(f.faac->Row(), c.focusRow);
        }
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
        EXPECT_EQ(value("SELECT count(*) FROM account"), "0");
    }
}

TEST_F(JournalScreenTest, ViewListsEachLineAndLoadsTheWholeVoucher)
{
    // Voucher JV 2 (entry 5) of three lines, by the clerk; voucher JV 3 (entry 6) of two.
    addLedgerLine(5, 2, 1, 2, 150, 0, "2008-05-10", "JV", "  office rent  ");
    addLedgerLine(5, 2, 2, 1, 0, 100, "2008-05-10", "JV", "  office rent  ");
    addLedgerLine(5, 2, 3, 3, 0, 50, "2008-05-10", "JV", "  office rent  ");
    addLedgerLine(6, 3, 1, 2, 70, 0);
    addLedgerLine(6, 3, 2, 1, 0, 70);
    // A receipt is stored in the same table but must not be offered: the lookup lists the three
    // lines of JV 2 and the two of JV 3, five in all.
    addLedgerLine(7, 9, 1, 1, 10, 0, "2008-05-10", "Receipt");
    frmJV &f = jv();
    int offered = 0;
    pickInLookupBy("JV No", QString(), &offered);
    f.Command1[3]->raiseClick();
    EXPECT_EQ(offered, 5);
    EXPECT_EQ(f.faac->Rows(), 2);
    // Without a choice nothing is shown, and the toolbar stays as the view set it.
    EXPECT_EQ(enabled(f.Command1), "1 2 5");

    pickInLookupBy("JV No", "2");
    // VIEW is not among the enabled buttons after a view, even one with nothing chosen, so CANCEL
    // has to bring the screen back to browsing first.
    f.Command1[5]->raiseClick();   // CANCEL
    f.Command1[3]->raiseClick();
    EXPECT_EQ(f.txtEntryno->Text(), "5");
    EXPECT_EQ(f.txtchlnno->Text(), "2");
    EXPECT_EQ(f.DTPicker1->date(), rt::Date::fromYmd(2008, 5, 10));
    EXPECT_EQ(f.txtnarr->Text(), "office rent");
    EXPECT_EQ(f.lblusername->Caption(), "CLERK");
    // Starts below the heading row. A viewed voucher has no spare blank line after it, so exactly
    // three lines are expected.
    QStringList shown;
    for (int r = 1; r < f.faac->Rows(); ++r)
        shown << f.faac->TextMatrix(r, 1) + "|" + f.faac->TextMatrix(r, 2) + "|" + f.faac->TextMatrix(r, 3);
    EXPECT_EQ(shown, (QStringList{"Rent|150|0", "Cash|0|100", "State Bank|0|50"}));
    EXPECT_EQ(f.txtdr->Text(), "150.00");
    EXPECT_EQ(f.txtnetamount->Text(), "150.00");
    EXPECT_FALSE(f.Frameitem->Enabled());
    EXPECT_EQ(enabled(f.Command1), "1 2 5");
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL");
}

TEST_F(JournalScreenTest, AnEditReplacesTheVoucherItShows)
{
    frmJV &f = twoVouchersShowingTheFirst();
    f.Command1[1]->raiseClick();
    EXPECT_TRUE(f.Frameitem->Enabled());
    EXPECT_EQ(enabled(f.Command1), "0 5");
    EXPECT_TRUE(f.txtchlnno->Locked());
    EXPECT_EQ(f.txtEntryno->Text(), "5");
    // Three lines replace two, with 175 against 100 + 75. A changed line count shows that the old
    // lines are removed and the new ones written, not updated in place.
    setLines(f, {{"Rent", "175", ""}, {"Cash", "", "100"}, {"State Bank", "", "75"}});
    // Whatever a box is made to say, the voucher shown is the one replaced.
    f.txtchlnno->setText("3");
    save(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully"}));
    // The voucher keeps entry 5 and number 2, and JV 3 is untouched although the number box said 3
    // at the moment of saving.
    EXPECT_EQ(journal(), (std::vector<QStringList>{{"5", "2", "1", "2", "175", "0"},
                                                   {"5", "2", "2", "1", "0", "100"},
                                                   {"5", "2", "3", "3", "0", "75"},
                                                   {"6", "3", "1", "2", "70", "0"},
                                                   {"6", "3", "2", "1", "0", "70"}}));
    EXPECT_EQ(value("SELECT DISTINCT usercode FROM account WHERE EntryNo = 5"), "1");
}

// The question comes before the check of the role: the No leaves one prompt, and role 1 answering
// Yes gets the question and then the refusal. The voucher stays shown after both, which is why the
// last attempt can delete it without another VIEW.
TEST_F(JournalScreenTest, DeleteAsksAndRefusesRoleOne)
{
    frmJV &f = twoVouchersShowingTheFirst();

    dialogs->answer(forms::vbNo);
    f.Command1[2]->raiseClick();
    run::CurrentRoleId = 1;
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(messages().back().icon(), vbInformation);
    EXPECT_EQ(value("SELECT count(*) FROM account"), "4");
    EXPECT_EQ(f.txtchlnno->Text(), "2");

    dialogs->clear();
    run::CurrentRoleId = 2;
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", " Delete recoord"}));
    EXPECT_EQ(messages().back().icon(), vbInformation);
    EXPECT_EQ(journal(), (std::vector<QStringList>{{"6", "3", "1", "2", "70", "0"}, {"6", "3", "2", "1", "0", "70"}}));
    // Cash and Rent must still be marked after the delete, since JV 3 posts to both.
    EXPECT_EQ(rows("SELECT partyname FROM PartyMaster WHERE STOCKREM = 'Y' ORDER BY partycode"),
              (std::vector<QStringList>{{"Cash"}, {"Rent"}}));
    EXPECT_EQ(enabled(f.Command1), "0 3 4 5");
    EXPECT_EQ(f.faac->Rows(), 2);
}

// A drill-down leaves the screen in a different state from VIEW: the entry frame is enabled, ADD
// and button 4 can be pressed as well, and the user name stays blank. The document type decides
// whether anything loads, so "SI" with number 5 shows nothing although entry 5 exists.
TEST_F(JournalScreenTest, TheDrillDownShowsTheVoucherOfAnEntryNumber)
{
    addLedgerLine(5, 2, 1, 2, 150, 0, "2008-05-10", "JV", "rent");
    addLedgerLine(5, 2, 2, 1, 0, 150, "2008-05-10", "JV", "rent");
    addLedgerLine(8, 4, 1, 1, 10, 0, "2008-05-10", "Receipt");
    const struct {
        const char *name, *type, *number;
        bool loaded;
        const char *toolbar, *jvNo;
        int lines;
    } cases[] = {
        {"a journal entry", "JV", "5", true, "0 1 2 4 5", "2", 2},
        {"an entry without journal lines", "JV", "8", true, "0 1 2 4 5", "", 1},
        {"another type", "SI", "5", false, "0 3 4 5", "", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OpenSourceDocument(QString::fromLatin1(c.type), QString::fromLatin1(c.number));
        // Fetches the form that the drill-down opened. The pointer can be null when there is none,
        // so it is asserted before use.
        frmJV *f = forms::DefaultIfCreated<frmJV>();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isLoaded());
        EXPECT_EQ(f->Frameitem->Enabled(), c.loaded);
        EXPECT_EQ(enabled(f->Command1), QString::fromLatin1(c.toolbar));
        EXPECT_EQ(f->txtchlnno->Text(), QString::fromLatin1(c.jvNo));
        // The heading row is taken off, so a count of 1 stands for the single blank line of an
        // empty grid.
        EXPECT_EQ(f->faac->Rows() - 1, c.lines);
        EXPECT_EQ(f->lblusername->Caption(), "");
    }
    // The voucher drilled to is the one EDIT replaces.
    OpenSourceDocument(QStringLiteral("JV"), QStringLiteral("5"));
    frmJV &f = *forms::DefaultIfCreated<frmJV>();
    EXPECT_EQ(f.txtEntryno->Text(), "5");
    EXPECT_EQ(f.txtnarr->Text(), "rent");
    EXPECT_EQ(f.txtdr->Text(), "150.00");
    f.Command1[1]->raiseClick();
    setLines(f, {{"Rent", "90", ""}, {"Cash", "", "90"}});
    save(f);
    EXPECT_EQ(journal(), (std::vector<QStringList>{{"5", "2", "1", "2", "90", "0"}, {"5", "2", "2", "1", "0", "90"}}));
}

TEST_F(JournalScreenTest, AnEditAfterADrillDownToAnEntryWithoutLinesKeepsTheNumbersInTheBoxes)
{
    // Entry 8 holds a receipt's lines only; JV 2 (entry 5) stands elsewhere.
    addLedgerLine(8, 4, 1, 1, 10, 0, "2008-05-10", "Receipt");
    addLedgerLine(8, 4, 2, 2, 0, 10, "2008-05-10", "Receipt");
    addLedgerLine(5, 2, 1, 2, 150, 0);
    addLedgerLine(5, 2, 2, 1, 0, 150);
    const struct {
        const char *name, *typedJv;
        std::vector<QStringList> written;
    } cases[] = {
        {"a JV number typed", "7", {{"8", "7", "1", "2", "90", "0"}, {"8", "7", "2", "1", "0", "90"}}},
        // The box left empty, or naming another voucher's number: the next JV number.
        {"no JV number", "", {{"8", "3", "1", "2", "90", "0"}, {"8", "3", "2", "1", "0", "90"}}},
        {"another voucher's JV number", "2", {{"8", "3", "1", "2", "90", "0"}, {"8", "3", "2", "1", "0", "90"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case saved. Otherwise the drill-down would find a journal
        // voucher under entry 8, and the 7 saved by the first case would make the next number 8.
        // With those lines gone the highest journal number is 2, so 3 is next; the receipt's 4
        // does not count.
        db().execute("DELETE FROM account WHERE EntryNo = 8 AND type = 'JV'");
        OpenSourceDocument(QStringLiteral("JV"), QStringLiteral("8"));
        frmJV &f = *forms::DefaultIfCreated<frmJV>();
        EXPECT_EQ(f.txtEntryno->Text(), "8");
        f.Command1[1]->raiseClick();
        EXPECT_FALSE(f.txtchlnno->Locked()) << "no voucher is shown: its number is the desk's";
        f.txtchlnno->setText(QString::fromLatin1(c.typedJv));
        setLines(f, {{"Rent", "90", ""}, {"Cash", "", "90"}});
        save(f);
        EXPECT_EQ(rows("SELECT EntryNo, chlnno, SRNO, ledgercode, DR, CR FROM account WHERE type = 'JV' AND EntryNo = 8 "
                       "ORDER BY SRNO"),
                  c.written);
        // The save must stay under entry 8, the number drilled to, and not move to a newly
        // proposed one.
        EXPECT_EQ(value("SELECT count(*) FROM account WHERE type = 'JV' AND EntryNo <> 8 AND EntryNo <> 5"), "0")
            << "no voucher under fresh numbers";
        // The receipt shares entry number 8, so replacing the journal lines has to go by type as
        // well as by entry.
        EXPECT_EQ(value("SELECT count(*) FROM account WHERE type = 'Receipt'"), "2");
    }
}

// Proposed numbers are not reserved. They are checked again when the voucher is saved, so the
// later desk moves from 1 and 1 to 2 and 2, and its boxes show the numbers really taken.
TEST_F(JournalScreenTest, TwoDesksBegunTogetherGetTheirOwnNumbers)
{
    frmJV &f = jv();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntryno->Text(), "1");
    setLines(f, {{"Rent", "80", ""}, {"Cash", "", "80"}});
    // Meanwhile the other desk, also proposed JV 1 and entry 1, saved first.
    addLedgerLine(1, 1, 1, 2, 500, 0, "2008-05-01", "JV", "other desk", 2);
    addLedgerLine(1, 1, 2, 1, 0, 500, "2008-05-01", "JV", "other desk", 2);
    save(f);
    EXPECT_EQ(journal(), (std::vector<QStringList>{{"1", "1", "1", "2", "500", "0"},
                                                   {"1", "1", "2", "1", "0", "500"},
                                                   {"2", "2", "1", "2", "80", "0"},
                                                   {"2", "2", "2", "1", "0", "80"}}));
    EXPECT_EQ(f.txtEntryno->Text(), "2");
    EXPECT_EQ(f.txtchlnno->Text(), "2");

    // A JV number typed that no voucher has is kept; one that is taken gives way to the next.
    for (const char *typed : {"9", "2"}) {
        f.Command1[0]->raiseClick();
        f.txtchlnno->setText(QString::fromLatin1(typed));
        setLines(f, {{"Rent", "5", ""}, {"Cash", "", "5"}});
        save(f);
    }
    // The typed 9 is free and is kept with entry 3. The typed 2 is taken, so entry 4 gets one more
    // than the highest journal number, 9 + 1 = 10.
    EXPECT_EQ(rows("SELECT DISTINCT EntryNo, chlnno FROM account WHERE EntryNo > 2 ORDER BY EntryNo"),
              (std::vector<QStringList>{{"3", "9"}, {"4", "10"}}));
}

// 40000 is above 32767, the largest signed 16-bit value, so proposing, saving and drilling down
// must each carry a wider number. The journal number still starts at 1, as the existing line is
// not a journal line.
TEST_F(JournalScreenTest, EntryNumbersGoPastTheSixteenBitRange)
{
    // Kept: the entry number is 32 bits wide, as it counts every ledger line of the year's file.
    addLedgerLine(40000, 7, 1, 1, 10, 10, "2008-05-01", "EI");
    frmJV &f = jv();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntryno->Text(), "40001");
    setLines(f, {{"Rent", "5", ""}, {"Cash", "", "5"}});
    save(f);
    EXPECT_EQ(rows("SELECT DISTINCT EntryNo, chlnno FROM account WHERE type = 'JV'"),
              (std::vector<QStringList>{{"40001", "1"}}));
    OpenSourceDocument(QStringLiteral("JV"), QStringLiteral("40001"));
    EXPECT_EQ(forms::DefaultIfCreated<frmJV>()->txtchlnno->Text(), "1");
}

TEST_F(JournalScreenTest, AFailureOnTheThirdLineLeavesNoneAndKeepsTheEntry)
{
    // In SQLite, RAISE(ABORT) undoes just the statement that failed. The first two lines have been
    // inserted by then, so an empty table afterwards proves that the save rolled back its whole
    // transaction.
    db().executeScript(QStringLiteral("CREATE TRIGGER third_line BEFORE INSERT ON account WHEN NEW.SRNO = 3 "
                                      "BEGIN SELECT RAISE(ABORT, 'The disk is full.'); END;"));
    frmJV &f = jv();
    f.Command1[0]->raiseClick();
    type(f.txtnarr, "three lines");
    setLines(f, {{"Rent", "100", ""}, {"Cash", "", "60"}, {"State Bank", "", "40"}});
    save(f);
    // The two messages are the question answered Yes and the database's own error text.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1].prompt, "The disk is full.");
    EXPECT_FALSE(prompts().contains("Record Updated Successfully"));
    EXPECT_EQ(value("SELECT count(*) FROM account"), "0");
    // The entry stays as typed, ready to be saved again.
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_TRUE(f.Frameitem->Enabled());
    EXPECT_EQ(f.txtnarr->Text(), "three lines");
    EXPECT_EQ(f.faac->TextMatrix(3, AccountGrid::ParticularsCol), "State Bank");
    EXPECT_FALSE(f.ProgressBar1->Visible());

    // With the trigger gone, the same entry is saved without retyping anything, which shows that
    // the failed attempt left the screen usable.
    db().executeScript(QStringLiteral("DROP TRIGGER third_line;"));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully"}));
    EXPECT_EQ(value("SELECT count(*) FROM account"), "3");
}

TEST_F(JournalScreenTest, EveryStoredVoucherBalancesToThePaisa)
{
    // Vouchers as desks type them: amounts of up to three decimals, a few made not to balance.
    QRandomGenerator random(20081);
    // The generator above has a fixed seed, so the same vouchers are built on each run and a
    // failure can be repeated.
    frmJV &f = jv();
    const char *ledgers[] = {"Rent", "Cash", "State Bank", "Sales", "O'Neil Traders"};
    int saved = 0;
    for (int v = 0; v < 60; ++v) {
        f.Command1[0]->raiseClick();
        // Gives 2 to 5 lines: one to four debits, then a single credit on the last line.
        const int lines = 2 + int(random.bounded(4));
        f.faac->setRows(lines + 2);
        double debit = 0;
        for (int l = 0; l < lines - 1; ++l) {
            // The upper bound is exclusive, so amounts run from 0.001 to 1999.999. The third
            // decimal makes rounding matter: debits of 0.004 and 0.004 round to nothing, while
            // their sum, 0.008, rounds to 0.01.
            const double amount = double(random.bounded(1, 2000000)) / 1000.0;
            debit += amount;
            f.faac->setTextMatrix(l + 1, 1, QString::fromLatin1(ledgers[random.bounded(5)]));
            f.faac->setTextMatrix(l + 1, 2, QString::number(amount, 'f', 3));
        }
        // Nine of the sixty vouchers, numbers 3, 10 and so on up to 59, get a credit one paisa too
        // high. Others may also be refused, because their lines no longer add up once each is
        // rounded.
        const double credit = v % 7 == 3 ? debit + 0.01 : debit;
        f.faac->setTextMatrix(lines, 1, QString::fromLatin1(ledgers[random.bounded(5)]));
        f.faac->setTextMatrix(lines, 3, QString::number(credit, 'f', 3));
        f.calTotalfacc();
        dialogs->clear();
        save(f);
        // A refused voucher stays in entry, so it has to be cancelled; otherwise the next press of
        // button 0 would be SAVE instead of ADD.
        if (prompts().contains("Record Updated Successfully"))
            ++saved;
        else
            f.Command1[5]->raiseClick();
    }
    // Keeps the balance check from passing merely because nearly every voucher was refused.
    EXPECT_GT(saved, 30);
    EXPECT_EQ(value("SELECT count(DISTINCT EntryNo) FROM account"), QString::number(saved));
    // Rounding to whole paise before summing keeps binary fractions from making a balanced voucher
    // look unequal. The query returns the vouchers that do not balance, so no rows is the expected
    // result.
    EXPECT_EQ(rows("SELECT EntryNo, sum(round(DR * 100)), sum(round(CR * 100)) FROM account GROUP BY EntryNo "
                   "HAVING sum(round(DR * 100)) <> sum(round(CR * 100))"),
              std::vector<QStringList>{});
}

TEST_F(JournalScreenTest, CtrlSInTheGridSavesAndPrintAndNextDoNothing)
{
    frmJV &f = jv();
    f.Command1[4]->raiseClick();
    f.Command5->raiseClick();
    f.Command6->raiseClick();
    EXPECT_TRUE(messages().empty());
    f.Command1[0]->raiseClick();
    setLines(f, {{"Rent", "12", ""}, {"Cash", "", "12"}});
    // The answer is queued before the key event, because sendEvent runs the whole save, question
    // included, before it returns.
    dialogs->answer(forms::vbYes);
    f.faac->setRow(2);
    f.faac->SetFocus();
    // The event carries the control character that Ctrl+S produces, 0x13, as a real key press
    // would.
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    QCoreApplication::sendEvent(f.faac->inner(), &ctrlS);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully"}));
    EXPECT_EQ(value("SELECT count(*) FROM account"), "2");
    // In browse Ctrl+S presses "ADD"; while a voucher is only shown, nothing.
    pickInLookupBy("JV No", "1");
    // After VIEW button 0 is disabled although its caption reads ADD, and the shortcut must
    // respect that instead of starting a new voucher.
    f.Command1[3]->raiseClick();
    dialogs->clear();
    QKeyEvent again(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    QCoreApplication::sendEvent(f.faac->inner(), &again);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

} // namespace

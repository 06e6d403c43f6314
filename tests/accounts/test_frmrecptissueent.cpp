// The receipt and payment voucher screen: a bill settled, shown again with its stored figures,
// edited and deleted, the balances of the bill after each; the checks before saving in order;
// a failed write keeping the entry; the openers.

#include "accounts/frmrecptissueent.h"
#include "tests/accounts/accountsfixture.h"

#include "common/screens.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

namespace {

using Col = frmRecptIssueEnt::BillCol;
using accounts::VoucherMode;

// Shared ground for the voucher tests: party Apex with one partly settled bill and one paid bill,
// and helpers that drive the screen as a user would, by button clicks, grid cells and lookup
// picks. Results are then read back from the database as text, so expected figures appear as
// strings such as "6000" or "0.5".
class VoucherScreenTest : public AccountsScreenTest {
protected:
    // The dates and rows here are laid over what the base fixture prepares, so the base call stays
    // first.
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        // The accounting year and the working date decide which vouchers count as this year's. The
        // numbering test depends on them: a voucher dated 2009-03-31 is inside the year, one dated
        // 2008-03-31 is before it.
        run::YearEndDate = rt::Date::fromYmd(2009, 3, 31);
        run::SelectionDate = rt::Date::fromYmd(2008, 5, 10);
        // This value lives in a namespace and outlasts a single test, so a number left by an
        // earlier drill-down is cleared before a screen opens.
        run::DrillDownNumber = 0;
        // Apex (party 6): bill 7 of 10000 settled 4000 on an earlier voucher (entry 900), and a paid one.
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, STOCKREM) VALUES "
                                    "(6, 'Apex', 14, 'N')"));
        // The stored balance of entry 70 must agree with the earlier settlement inserted next:
        // 10000 less 4000 leaves 6000. Entry 72 has a balance of 0 and is there to be left out of
        // the bill list.
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, "
                                    "partycode, netamt, BalanceAmount) VALUES "
                                    "(70, 7, '2008-04-10', 'Invoice', 'SI', 3, 6, 10000, 6000), "
                                    "(72, 9, '2008-04-12', 'Invoice', 'EI', 3, 6, 500, 0)"));
        // This is a detail line without a row in PayRecHeader. Header counts in the tests
        // therefore start at 0, while an unfiltered count of PayRecDtl starts at 1.
        db().execute(QStringLiteral("INSERT INTO PayRecDtl (EntryNo, srno, Type, invno, InvEntryNo, totalamt, "
                                    "LEDGERCODE, clientcode) VALUES (900, 1, 'Ags.Ref', 7, 70, 4000, 6, 3)"));
    }
    // Called again after the screen has closed, this opens it afresh, so a test that goes on after
    // a close must take a new reference.
    frmRecptIssueEnt &vs() { return screen<frmRecptIssueEnt>(); }
    // What is still open on bill 7, as text. Each test starts with 6000 here.
    QString balance() { return value(QStringLiteral("SELECT BalanceAmount FROM InvHead WHERE ENTRYNO = 70")); }

    // ADD, Cash as the account, Apex on line 1 and bill 7 picked through its list.
    frmRecptIssueEnt &newReceiptOfBillSeven()
    {
        // The order follows the screen: ADD starts the entry, then the account and the party are
        // filled in, and last the bill is picked for that party.
        frmRecptIssueEnt &f = vs();
        f.Command1[0]->raiseClick();
        f.cmbTax1->setText(QStringLiteral("Cash"));
        f.fa->setTextMatrix(1, Col::LedgerCol, QStringLiteral("Apex"));
        int offered = -1;
        // The pick is arranged before the click because the list opens inside CellButtonClick. The
        // count is written through the pointer at that moment, so the variable has to outlive the
        // click; a value still at -1 would mean that no list opened, as distinct from an empty
        // one.
        pickInLookupBy(QStringLiteral("Invoice No"), QStringLiteral("7"), &offered);
        f.fa->CellButtonClick(1, Col::ChlnCol);
        EXPECT_EQ(offered, 1);   // the paid bill is not offered
        return f;
    }
    // SAVE: Yes to "Save Current Entry...", No to the preview.
    void save(frmRecptIssueEnt &f)
    {
        // The answers are used in the order the questions come. The class name is required, since
        // this one-argument overload hides the base function of the same name.
        ScreenTest::save(f.Command1[0], {forms::vbYes, forms::vbNo});
    }
    void view(frmRecptIssueEnt &f, const char *voucherNo)
    {
        // The choice has to be waiting before button 1 is clicked, because the click itself opens
        // the voucher list.
        pickInLookupBy(QStringLiteral("Voucher No"), QString::fromLatin1(voucherNo));
        f.Command1[1]->raiseClick();
    }
    // Reads the whole account table without filtering by entry, so the result describes one
    // voucher only while no other is stored.
    std::vector<QStringList> ledger()
    {
        return rows(QStringLiteral("SELECT type, SRNO, ledgercode, DR, CR FROM account ORDER BY SRNO"));
    }
};

// Follows bill 7 through a voucher's life. Its balance goes from 6000 to 0 when 6000 is received,
// to 1000 when the voucher is cut to 5000, and back to 6000 when the voucher is deleted.
TEST_F(VoucherScreenTest, ASettlementSavedShownEditedAndDeletedKeepsTheBillsBalance)
{
    frmRecptIssueEnt &f = newReceiptOfBillSeven();
    EXPECT_EQ(f.txtEntNo->Text(), "1");
    EXPECT_EQ(f.fa->TextMatrix(0, Col::AmountCol), "Receive Amt");
    EXPECT_EQ(f.fa->TextMatrix(1, Col::AmountCol), "6000");   // the open amount prefilled
    // The bill's stored type SI is shown as "Labour"; an EI bill shows as "Excise" in the bill
    // line test.
    EXPECT_EQ(f.fa->TextMatrix(1, Col::InvTypeCol), "Labour");
    EXPECT_EQ(f.txtnetamt->Text(), "6000.00");
    EXPECT_EQ(f.txtdr->Text(), "6000.00");
    f.txtnarr->setText(QStringLiteral("first"));
    save(f);
    EXPECT_EQ(balance(), "0");
    // In the expected row custcode 6 is Apex and ledgercode 1 is Cash, the ledger chosen in the
    // account box.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNo, receiptno, entrytype, custcode, ledgercode, totalamt, Narration "
                                  "FROM PayRecHeader")),
              (std::vector<QStringList>{{"1", "1", "R", "6", "1", "6000", "first"}}));
    // A receipt debits the cash account first and credits the party second, with equal totals on
    // both sides.
    EXPECT_EQ(ledger(), (std::vector<QStringList>{{"Receipt", "1", "1", "6000", "0"}, {"Receipt", "2", "6", "0", "6000"}}));
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    // A successful save ends the entry: the button reads ADD again and the entry frame is locked
    // until the next ADD or view.
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_TRUE(prompts().contains(QStringLiteral("take a Preview Preview Current Entry?")));

    // Shown again: the stored figures, the bill line as it was picked.
    view(f, "1");
    EXPECT_EQ(f.cmbTax1->Text(), "Cash");
    EXPECT_EQ(f.txtnetamt->Text(), "6000.00");
    EXPECT_EQ(f.txtnarr->Text(), "first");
    // The bill's stored balance is 0 by now, yet the line shows the 6000 that was open before this
    // voucher. Were it 0, the line's own amount would count as more than the pending amount when
    // edited.
    EXPECT_EQ(f.fa->TextMatrix(1, Col::PendingCol), "6000");
    EXPECT_EQ(f.fa->TextMatrix(1, Col::AmountCol), "6000");
    EXPECT_EQ(f.faac->TextMatrix(2, accounts::AccountGrid::ParticularsCol), "Apex");
    EXPECT_EQ(f.lblusername->Caption(), "ADMIN");
    // The string lists the indexes of the enabled buttons. With a voucher shown, saving, deleting,
    // printing and leaving are possible, while the view button, index 1, is off.
    EXPECT_EQ(enabled(f.Command1), "0 3 4 5");
    // PRINT asks about the preview; No prints nothing.
    dialogs->answer(forms::vbNo);
    // The count before the click lets the next checks prove that PRINT adds exactly one message,
    // since the prompts of the earlier save are still in the list.
    const size_t asked = messages().size();
    f.Command1[4]->raiseClick();
    ASSERT_EQ(messages().size(), asked + 1);
    EXPECT_EQ(messages().back().prompt, "take a Preview Preview Current Entry?");

    // Edited to 5000: the same entry (1: the earlier voucher's head is not in this file), the bill back at 1000.
    f.fa->setTextMatrix(1, Col::AmountCol, QStringLiteral("5000"));
    // Writing a cell from code does not stand for a finished edit, so AfterEdit is called by hand.
    // It brings the totals and the account lines in step with the new amount.
    f.fa->AfterEdit(1, Col::AmountCol);
    EXPECT_EQ(f.txtnetamt->Text(), "5000.00");
    save(f);
    // The old 6000 must be taken back before the new 5000 counts: 10000 less the earlier 4000 less
    // 5000 leaves 1000. Counting both amounts would drive the balance below zero.
    EXPECT_EQ(balance(), "1000");
    // Joining the entry numbers shows both that the number was kept and that no second header was
    // added; an extra one would read "1,2".
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(EntryNo) FROM PayRecHeader")), "1");
    EXPECT_EQ(ledger(), (std::vector<QStringList>{{"Receipt", "1", "1", "5000", "0"}, {"Receipt", "2", "6", "0", "5000"}}));

    // Deleted: the bill gets its 6000 back, the ledgers are marked used.
    view(f, "1");
    // DELETE asks for confirmation, so the Yes is queued before the click.
    dialogs->answer(forms::vbYes);
    f.Command1[3]->raiseClick();
    EXPECT_EQ(balance(), "6000");
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecHeader")), "0");
    // The filter on entry 1 is needed because the detail line of entry 900 belongs to another
    // voucher and stays.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecDtl WHERE EntryNo = 1")), "0");
    EXPECT_TRUE(ledger().empty());
    // SetUp stored 'N' for Apex, so the 'Y' can only come from the work of the screen.
    EXPECT_EQ(value(QStringLiteral("SELECT STOCKREM FROM PartyMaster WHERE partycode = 6")), "Y");
    EXPECT_TRUE(prompts().contains(QStringLiteral("Record Deleted Successfully")));
}

// The cases build on one another within a single entry: each adds to what the earlier ones typed
// and so reaches the next check. Reordering the table would change which message appears.
TEST_F(VoucherScreenTest, TheChecksRunInOrderAndSaveNothing)
{
    frmRecptIssueEnt &f = vs();
    f.Command1[0]->raiseClick();
    struct Case {
        const char *name;
        // Runs just before SAVE is clicked and changes the open entry. The lambdas hold the screen
        // by reference, so the table must not outlive it.
        std::function<void()> arrange;
        // The exact messages in order, spaces and spelling included; a missing or extra message
        // fails the case.
        std::vector<QString> said;
    };
    const std::vector<Case> cases = {
        {"no account", [] {}, {"Please Enter bank Name"}},
        {"no party on line 1", [&] { f.cmbTax1->setText(QStringLiteral("Cash")); },
         {"You have select one of the item in the list "}},
        // A marked line without an amount: the net amount check goes on to the amount check.
        {"no amount",
         [&] {
             f.fa->setTextMatrix(1, Col::LedgerCol, QStringLiteral("Apex"));
             f.fa->setTextMatrix(1, Col::CrDrCol, QStringLiteral("Cr"));
             f.fa->setTextMatrix(1, Col::TypeCol, QStringLiteral("On A/c"));
         },
         {"Pls,Add Record In List...  ", "Please Enter Amount More Than Zero"}},
        // A hand-typed account line out of step with the net amount.
        {"unbalanced",
         [&] {
             // The order matters. AfterEdit first builds account lines that agree on 250, and the
             // debit is then overwritten with 200. Calling AfterEdit after that would rebuild the
             // line and remove the difference.
             f.fa->setTextMatrix(1, Col::AmountCol, QStringLiteral("250"));
             f.fa->AfterEdit(1, Col::AmountCol);
             f.faac->setTextMatrix(1, accounts::AccountGrid::DebitCol, QStringLiteral("200"));
         },
         {"Credit - debit dose not match"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Messages pile up over the whole test, so each case compares just those added after this
        // point.
        const size_t before = messages().size();
        f.Command1[0]->raiseClick();
        std::vector<QString> said;
        for (size_t i = before; i < messages().size(); ++i)
            said.push_back(messages()[i].prompt);
        EXPECT_EQ(said, c.said);
        // The button still reading SAVE shows that a refused entry stays open, which the next case
        // needs.
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    }
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecHeader")), "0");
    // Once they agree it saves: an On A/c line stores no bill columns.
    f.fa->AfterEdit(1, Col::AmountCol);
    // The AfterEdit above has replaced the hand-typed 200 with the calculated 250, so debit and
    // credit agree and nothing is left to refuse.
    save(f);
    // An On A/c line refers to no bill: the bill number and date are stored as null and the bill's
    // entry number as 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, Type, invno, invdate, InvEntryNo, totalamt FROM PayRecDtl WHERE EntryNo = 1")),
              (std::vector<QStringList>{{"1", "On A/c", "<null>", "<null>", "0", "250"}}));
    // Money received on account lowers no bill, even though the party has one open.
    EXPECT_EQ(balance(), "6000");
}

// The save has to be all or nothing. A failure while the ledger lines are written must leave no
// header, no detail line and no changed bill balance, and the screen must still hold the entry so
// that it can be saved again.
TEST_F(VoucherScreenTest, AFailedWriteKeepsTheEntryAndPrintsNothing)
{
    // The trigger makes each insert into account fail. In SQLite, ABORT undoes the failing
    // statement but leaves the transaction open, so rows written earlier in the same save go away
    // only if the save rolls them back.
    db().executeScript(QStringLiteral("CREATE TRIGGER no_lines BEFORE INSERT ON account BEGIN "
                                      "SELECT RAISE(ABORT, 'disk full'); END;"));
    frmRecptIssueEnt &f = newReceiptOfBillSeven();
    save(f);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecHeader")), "0");
    // The one remaining line is that of entry 900 from SetUp.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecDtl")), "1");
    EXPECT_EQ(balance(), "6000");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.fa->TextMatrix(1, Col::AmountCol), "6000");
    EXPECT_EQ(f.cmbTax1->Text(), "Cash");
    // The preview is offered after a stored voucher only; asking here would suggest that the save
    // had worked.
    EXPECT_FALSE(prompts().contains(QStringLiteral("take a Preview Preview Current Entry?")));
    // Mended, the same entry saves.
    db().executeScript(QStringLiteral("DROP TRIGGER no_lines;"));
    // Nothing is typed again in between, so this also proves that the failed attempt left the grid
    // and the account box complete.
    save(f);
    EXPECT_EQ(balance(), "0");
}

// Opening a document from elsewhere in the program must select payment mode and show the stored
// voucher, whether the type code comes in lower case or capitalised.
TEST_F(VoucherScreenTest, TheDrillDownOpensPaymentsByEitherSpelling)
{
    db().execute(QStringLiteral("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype, clientcode, entrydate, "
                                "ledgercode, custcode, totalamt) VALUES (40, 3, 'I', 3, '2008-05-02', 3, 6, 75)"));
    // The party is debited and the bank, ledger 3, credited with 75, the reverse of a receipt. The
    // lines are stored under "Payment", so the code "payment" has to find them despite its
    // spelling.
    addLedgerLine(40, 3, 1, 6, 75, 0, "2008-05-02", "Payment");
    addLedgerLine(40, 3, 2, 3, 0, 75, "2008-05-02", "Payment");
    for (const char *code : {"payment", "Payment"}) {
        SCOPED_TRACE(code);
        OpenSourceDocument(QString::fromLatin1(code), QStringLiteral("40"));
        // Fetches the screen the drill-down should have opened without creating one, so a
        // drill-down that opened nothing shows up as null here.
        frmRecptIssueEnt *f = forms::DefaultIfCreated<frmRecptIssueEnt>();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->optissue->Value());
        EXPECT_EQ(f->fa->TextMatrix(0, Col::AmountCol), "Paid Amt");
        EXPECT_EQ(f->txtEntNo->Text(), "3");
        // Opening must be silent: no question and no "not found" message.
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(f->cmbTax1->Text(), "State Bank");
        EXPECT_EQ(f->txtdr->Text(), "75.00");
        EXPECT_TRUE(f->Command1[3]->Enabled());
        // A voucher reached by drill-down can be deleted but not printed, unlike one shown through
        // the view button, where button 4 is enabled.
        EXPECT_FALSE(f->Command1[4]->Enabled());
    }
    EXPECT_EQ(ShortcutScreen(forms::vbKeyF5), "frmRecptIssueEnt");
    EXPECT_TRUE(isScreenRegistered(QStringLiteral("frmRecptIssueEnt")));
}

// A journal-mode voucher ("J") opens from the drill-down in its mode with its stored figures, and
// DELETE removes it with its "J" ledger lines, leaving another document's lines of the same numbers.
TEST_F(VoucherScreenTest, AJournalModeVoucherShowsAndDeletesLikeTheOthers)
{
    db().execute(QStringLiteral("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype, clientcode, entrydate, "
                                "ledgercode, custcode, totalamt) VALUES (41, 2, 'J', 3, '2008-05-03', 3, 6, 90)"));
    addLedgerLine(41, 2, 1, 6, 90, 0, "2008-05-03", "J");
    addLedgerLine(41, 2, 2, 3, 0, 90, "2008-05-03", "J");
    // Same entry and voucher number as the journal lines but of type "Receipt". A delete that
    // matched on numbers alone would take this line too.
    addLedgerLine(41, 2, 1, 4, 10, 0, "2008-05-03", "Receipt");
    OpenSourceDocument(QStringLiteral("J"), QStringLiteral("41"));
    frmRecptIssueEnt *f = forms::DefaultIfCreated<frmRecptIssueEnt>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->optjv->Value());
    EXPECT_EQ(f->txtEntNo->Text(), "2");
    EXPECT_EQ(f->txtdr->Text(), "90.00");
    EXPECT_TRUE(messages().empty());
    ASSERT_TRUE(f->Command1[3]->Enabled());
    dialogs->answer(forms::vbYes);
    f->Command1[3]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecHeader")), "0");
    EXPECT_EQ(rows(QStringLiteral("SELECT type, ledgercode FROM account ORDER BY SRNO")),
              (std::vector<QStringList>{{"Receipt", "4"}}));
}

TEST_F(VoucherScreenTest, CancelThenExitCloses)
{
    frmRecptIssueEnt &f = vs();
    // On a newly opened screen the first click on button 5 cancels and leaves the window open; the
    // caption then turns to EXIT and the next click closes it.
    f.Command1[5]->raiseClick();
    EXPECT_EQ(f.Command1[5]->Caption(), "EXIT");
    // The picture is compared as an image because QImage equality looks at the pixels, so a
    // different picture object with the same content still matches.
    const QImage exitPicture = f.Command1[5]->Picture().toImage();
    ASSERT_FALSE(exitPicture.isNull());
    // ADD after a cancel keeps "EXIT" on button 5, with its own picture.
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.Command1[5]->Caption(), "EXIT");
    EXPECT_EQ(f.Command1[5]->Picture().toImage(), exitPicture);
    f.Command1[5]->raiseClick();
    EXPECT_FALSE(f.isLoaded());
}

// The amount box keeps what is typed, key by key, its point and its paise; the net amount follows.
TEST_F(VoucherScreenTest, TheAmountTypedStaysAsTypedAndTheNetAmountFollows)
{
    frmRecptIssueEnt &f = vs();
    f.Command1[0]->raiseClick();
    // The typed text and the net differ in form: the net has two decimals, so "12.5" gives "12.50"
    // and "450." gives "450.00". If the box rewrote itself from the number after each key, the
    // point in "41698." would vanish and the next two keys would give "4169888".
    const struct {
        const char *typed, *net;
    } cases[] = {{"41698.88", "41698.88"}, {"12.5", "12.50"}, {"450.", "450.00"}, {"0.05", "0.05"}};
    for (const auto &c : cases) {
        f.txtsubtotal->SetFocus();
        // Selecting all and deleting empties the box by keyboard, so each case starts from nothing
        // and goes through the same key handling as a user's typing.
        QTest::keyClick(f.txtsubtotal->inner(), Qt::Key_A, Qt::ControlModifier);
        press(f.txtsubtotal, Qt::Key_Backspace);
        EXPECT_EQ(f.txtsubtotal->Text(), "");
        type(f.txtsubtotal, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.txtsubtotal->Text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(f.txtnetamt->Text(), QString::fromLatin1(c.net)) << c.typed;
    }
    // A figure the box did not hold is still written into it.
    f.txtsubtotal->setText(QStringLiteral("41698.88"));
    EXPECT_EQ(f.txtnetamt->Text(), "41698.88");
}

// Closing the window in the middle of an entry asks first; No keeps what was typed.
TEST_F(VoucherScreenTest, ClosingInTheMiddleOfAnEntryAsksFirst)
{
    frmRecptIssueEnt &f = vs();
    f.Command1[0]->raiseClick();
    f.txtsubtotal->SetFocus();
    type(f.txtsubtotal, QStringLiteral("41698.88"));
    // The answer is queued first because the question is asked inside close(), which returns only
    // after it has been answered.
    dialogs->answer(forms::vbNo);
    // A false return means the close was refused; the checks below confirm that the screen is
    // still loaded with its amount.
    EXPECT_FALSE(f.close());
    EXPECT_EQ(prompts(), QStringList{"Exit Current Entry..."});
    EXPECT_EQ(dialogs->messages()[0].buttonSet(), forms::vbYesNo);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.txtsubtotal->Text(), "41698.88");
    dialogs->answer(forms::vbYes);
    // After Yes the entry is dropped, not saved, as the header count of 0 shows.
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecHeader")), "0");

    // Opened afresh, nothing typed: it closes without a word.
    frmRecptIssueEnt &g = vs();
    // The question from the first window is still recorded, so it is cleared before the silent
    // close is checked.
    dialogs->clear();
    EXPECT_TRUE(g.close());
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join('|').toStdString();
}

// The account is chosen from a list and never typed. A letter or Return in the box opens the
// picker, and the character itself must not end up in the text.
TEST_F(VoucherScreenTest, AKeyInTheAccountBoxOpensThePickerAndTypesNothing)
{
    frmRecptIssueEnt &f = vs();
    f.Command1[0]->raiseClick();
    QString sql;
    // The picker's query is written to the string when the list opens, which is how the test can
    // see what the list was restricted to.
    pickInLookup(QStringLiteral("State"), nullptr, &sql);
    f.cmbTax1->SetFocus();
    QTest::keyClick(f.cmbTax1->inner(), Qt::Key_S);
    // Pending events are handled here so that a picker opened after the key event has run and
    // returned its choice before the box is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.cmbTax1->Text(), "State Bank");
    EXPECT_TRUE(sql.contains(QStringLiteral("'Cash-in-Hand'")));
    // Closed without a choice: the box keeps its name, still nothing typed.
    pickInLookupBy(QStringLiteral("Ledger Name"), QString());
    // An empty choice stands for closing the list. The name must survive that, not be cleared by
    // the empty result.
    QTest::keyClick(f.cmbTax1->inner(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.cmbTax1->Text(), "State Bank");
}

TEST_F(VoucherScreenTest, TheDeleteKeyTakesTheLineAndItsPostings)
{
    frmRecptIssueEnt &f = newReceiptOfBillSeven();
    // The handler works on the grid's current row, so the line to delete is made current first.
    f.fa->setRow(1);
    dialogs->answer(forms::vbYes);
    // 46 is the code of the Delete key. It is held in a variable because KeyDown takes the key by
    // reference.
    int key = 46;
    f.fa->KeyDown(key, 0);
    EXPECT_TRUE(prompts().contains(QStringLiteral("Delete Selected Item")));
    EXPECT_EQ(f.fa->TextMatrix(1, Col::AmountCol), "");
    EXPECT_EQ(f.txtnetamt->Text(), "0.00");
    // With no postings left the debit total reads "00.00", while the net amount reads "0.00"; the
    // two boxes write an empty result differently.
    EXPECT_EQ(f.txtdr->Text(), "00.00");
}

// The next number is one above the highest of the same mode, company and year. For receipts,
// number 30 belongs to company 4 and number 40 to the year before, which leaves 4, so 5 comes
// next. For payments 8 leads to 9, and the journal voucher numbered 9 has no influence.
TEST_F(VoucherScreenTest, EachModeNumbersItsOwnSeriesOfTheCompanyAndYear)
{
    db().execute(QStringLiteral("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype, clientcode, entrydate) VALUES "
                                "(1, 8, 'I', 3, '2008-06-01'), (2, 9, 'J', 3, '2008-06-01'), "
                                "(3, 30, 'R', 4, '2008-06-01'), (4, 40, 'R', 3, '2008-03-31'), "
                                "(5, 4, 'R', 3, '2009-03-31')"));
    frmRecptIssueEnt &f = vs();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntNo->Text(), "5");
    // The receipt entry is cancelled before the mode changes; the number for the new mode is then
    // drawn by the next ADD.
    f.Command1[5]->raiseClick();
    f.optissue->setValue(true);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntNo->Text(), "9");
    EXPECT_EQ(f.fa->TextMatrix(0, Col::AmountCol), "Paid Amt");
}

// Walks one bill line through its behaviour: what a pick fills in, how tax is worked out, when the
// amount is questioned, which cells may be edited for each kind of line, and when the bill columns
// are visible.
TEST_F(VoucherScreenTest, TheBillLineFollowsItsKind)
{
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, "
                                "partycode, netamt, BalanceAmount) VALUES "
                                "(71, 8, '2008-04-11', 'Invoice', 'EI', 3, 6, 2000, 2000)"));
    frmRecptIssueEnt &f = vs();
    f.Command1[0]->raiseClick();
    f.cmbTax1->setText(QStringLiteral("Cash"));
    f.fa->setTextMatrix(1, Col::LedgerCol, QStringLiteral("Apex"));
    pickInLookupBy(QStringLiteral("Invoice No"), QStringLiteral("8"));
    f.fa->CellButtonClick(1, Col::ChlnCol);
    EXPECT_EQ(f.fa->TextMatrix(1, Col::InvTypeCol), "Excise");
    EXPECT_EQ(f.fa->TextMatrix(1, Col::AmountCol), "2000");
    EXPECT_EQ(f.fa->TextMatrix(1, Col::CrDrCol), "Cr");
    EXPECT_EQ(f.fa->TextMatrix(2, Col::LedgerCol), "Apex");   // the party carried to the next line

    // 10 % of a pending 1234.50 is 123.
    f.fa->setTextMatrix(1, Col::PendingCol, QStringLiteral("1234.50"));
    f.fa->setTextMatrix(1, Col::TdsPerCol, QStringLiteral("10"));
    // Ten per cent of 1234.50 is 123.45, which is kept as whole rupees: 123. The header box shows
    // the same figure because this is the one line with tax.
    f.fa->AfterEdit(1, Col::TdsPerCol);
    EXPECT_EQ(f.fa->TextMatrix(1, Col::TdsAmtCol), "123");
    EXPECT_EQ(f.txttdsamt->Text(), "123");

    // An amount above the bill's pending amount is warned of; one within it is not.
    f.fa->setTextMatrix(1, Col::TypeCol, QStringLiteral("Ags.Ref"));
    // The pending amount is now 1234.50. An amount equal to it passes without a word, and 1300 is
    // warned of, so the comparison is strictly greater.
    for (const auto &[amount, warned] : {std::pair{"1234.50", false}, std::pair{"1300", true}}) {
        SCOPED_TRACE(amount);
        dialogs->clear();
        f.fa->setTextMatrix(1, Col::AmountCol, QString::fromLatin1(amount));
        f.fa->AfterEdit(1, Col::AmountCol);
        EXPECT_EQ(prompts(), warned ? QStringList{QStringLiteral("Amount Does Not Match  ")} : QStringList{});
    }

    // One attempt to edit a cell: the kind of line, the column, and whether the grid should
    // refuse.
    struct Edit {
        const char *kind;
        int col;
        bool refused;
    };
    // The bill's type and number can be edited on an Ags.Ref line, but its pending amount is a
    // result and stays closed. On A/c and Deposit lines refuse the bill columns tried here, while
    // the amount of a Deposit can be entered.
    for (const Edit &e : {Edit{"Ags.Ref", Col::InvTypeCol, false}, Edit{"On A/c", Col::InvTypeCol, true},
                          Edit{"Ags.Ref", Col::PendingCol, true}, Edit{"Ags.Ref", Col::ChlnCol, false},
                          Edit{"Deposit", Col::DateCol, true}, Edit{"Deposit", Col::AmountCol, false}}) {
        SCOPED_TRACE(std::string(e.kind) + " " + std::to_string(e.col));
        f.fa->setTextMatrix(1, Col::TypeCol, QString::fromLatin1(e.kind));
        bool cancel = false;
        // A refusal comes back through the reference argument, so the flag is reset to false for
        // each attempt.
        f.fa->BeforeEdit(1, e.col, cancel);
        EXPECT_EQ(cancel, e.refused);
    }
    // The bill columns show for an Ags.Ref line only; a line of no kind leaves them.
    f.fa->setTextMatrix(1, Col::TypeCol, QStringLiteral("On A/c"));
    // The arguments are the old row and column, then the new ones. Moving from row 2 to row 1
    // makes the On A/c line current and hides the bill columns.
    f.fa->AfterRowColChange(2, 0, 1, 0);
    EXPECT_TRUE(f.fa->ColHidden(Col::ChlnCol));
    // Row 3 has no kind yet, so the columns keep the state they had on row 1, which is hidden.
    f.fa->AfterRowColChange(1, 0, 3, 0);
    EXPECT_TRUE(f.fa->ColHidden(Col::PendingCol));
    f.fa->setTextMatrix(1, Col::TypeCol, QStringLiteral("Ags.Ref"));
    f.fa->AfterRowColChange(3, 0, 1, 0);
    EXPECT_FALSE(f.fa->ColHidden(Col::DateCol));
}

// In a new entry a pick fills in the bill's open amount. In a stored voucher the amount already
// belongs to the user, so picking the same bill again must keep the 100 and not put 6000 back.
TEST_F(VoucherScreenTest, APickWhileEditingLeavesTheAmount)
{
    frmRecptIssueEnt &f = newReceiptOfBillSeven();
    save(f);
    view(f, "1");
    f.fa->setTextMatrix(1, Col::AmountCol, QStringLiteral("100"));
    pickInLookupBy(QStringLiteral("Invoice No"), QStringLiteral("7"));
    f.fa->CellButtonClick(1, Col::ChlnCol);
    EXPECT_EQ(f.fa->TextMatrix(1, Col::AmountCol), "100");
}

// Return moves from field to field in a fixed order that ends on the SAVE button, and Ctrl+S has
// the same effect as clicking it.
TEST_F(VoucherScreenTest, EnterWalksTheChainAndCtrlSSaves)
{
    frmRecptIssueEnt &f = vs();
    f.Command1[0]->raiseClick();
    struct Step {
        forms::Control *from, *to;
    };
    for (const Step &s : {Step{f.txtEntNo, f.dtpEntDt}, Step{f.txtchqno, f.dtpchqdt}, Step{f.txttdsamt, f.txtnarr},
                          Step{f.txtdr, f.Command1[0]}}) {
        s.from->SetFocus();
        // Focus changes are delivered as events; without this the key could be sent before the
        // field has really received the focus.
        QCoreApplication::processEvents();
        QTest::keyClick(s.from->inner(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.to->hasFocus()) << s.from->objectName().toStdString();
    }
    f.txtnarr->SetFocus();
    QTest::keyClick(f.txtnarr->inner(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Nothing has been filled in, so the first check of a save speaks up. Its message proves that
    // Ctrl+S reached the save without anything having to be stored.
    EXPECT_TRUE(prompts().contains(QStringLiteral("Please Enter bank Name")));
}

// The arrows walk the chain's back and on fields; the chain's boxes are white on black while focused
// and black on &HC0DCE3 after.
TEST_F(VoucherScreenTest, TheArrowsWalkTheChainAndTheFocusColoursFollow)
{
    frmRecptIssueEnt &f = vs();
    f.Command1[0]->raiseClick();
    // Each step sets its own starting field, so the rows do not depend on one another. Both pairs
    // of arrows are used: Up and Left go back, for example from txtnarr to txttdsamt with Left,
    // while Right goes on to txtnetamt.
    const struct {
        forms::Control *from;
        Qt::Key key;
        forms::Control *to;
    } steps[] = {
        {f.cmbTax1, Qt::Key_Down, f.txtEntNo},     {f.txtEntNo, Qt::Key_Up, f.cmbTax1},
        {f.txtchqno, Qt::Key_Left, f.dtpEntDt},    {f.txtsubtotal, Qt::Key_Right, f.dtpchqdt},
        {f.txttdsper, Qt::Key_Up, f.txtsubtotal},  {f.txttdsper, Qt::Key_Down, f.txttdsamt},
        {f.txtnarr, Qt::Key_Left, f.txttdsamt},    {f.txtnarr, Qt::Key_Right, f.txtnetamt},
        {f.txtdr, Qt::Key_Up, f.txtnetamt},        {f.txtdr, Qt::Key_Down, f.Command1[0]},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.from->objectName().toStdString() + " " + std::to_string(s.key));
        s.from->SetFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(s.from->inner(), s.key);
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.to->hasFocus());
    }
    // A braced list in a loop needs elements of one type, so the boxes are cast to their common
    // base class.
    for (forms::Control *box : {static_cast<forms::Control *>(f.cmbTax1), static_cast<forms::Control *>(f.txtEntNo)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->SetFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(box->BackColor(), 0x000000u);
        EXPECT_EQ(box->ForeColor(), 0xFFFFFFu);
        // The resting colours are set when a box loses the focus, so the focus is moved elsewhere
        // before they are checked.
        f.txtnarr->SetFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(box->BackColor(), 0xC0DCE3u);
        EXPECT_EQ(box->ForeColor(), 0x000000u);
    }
}

// ADD changes button 0 to SAVE but does not bring the cancel caption back on button 5. With
// nothing typed, one click there closes the screen without a question.
TEST_F(VoucherScreenTest, AfterCancelAddStillOffersExit)
{
    frmRecptIssueEnt &f = vs();
    f.Command1[5]->raiseClick();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.Command1[5]->Caption(), "EXIT");
    f.Command1[5]->raiseClick();
    EXPECT_FALSE(f.isLoaded());
}

// Bills that carry paise: the subtotal and the net stay whole rupees, every bill is settled by its
// full amount, and the paise between them go to "Discount on Account" as a line of their own on
// the side that balances the voucher. Shown again, the voucher saves again as it stands.
class PaiseVoucherTest : public VoucherScreenTest {
protected:
    void SetUp() override
    {
        // Apex and bill 7 come from the parent fixture, and the cases below use both.
        VoucherScreenTest::SetUp();
        // Without the "Discount on Account" ledger a voucher with paise is refused, as the test of
        // refusals shows, so this row is what allows the cases here to be saved.
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, suptypecode, STOCKREM) "
                                    "VALUES (40, 'Discount on Account', 2, 21, 'N'), (41, 'Bharat Steel', 15, 0, 'N')"));
        // The sales bills belong to Apex and serve the receipts; the purchases belong to Bharat
        // Steel and serve the payments. Two amounts end in exactly half a rupee, where the
        // direction of rounding matters.
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, "
                                    "partycode, netamt, BalanceAmount) VALUES "
                                    "(80, 21, '2008-04-20', 'Invoice', 'SI', 3, 6, 1000.50, 1000.50), "
                                    "(81, 22, '2008-04-21', 'Invoice', 'SI', 3, 6, 500, 500), "
                                    "(82, 23, '2008-04-22', 'Invoice', 'SI', 3, 6, 6000.50, 6000.50), "
                                    "(83, 24, '2008-04-23', 'Invoice', 'SI', 3, 6, 41698.88, 41698.88), "
                                    "(90, 31, '2008-04-20', 'Purchase', 'SupPurchase', 3, 41, 1000.50, 1000.50), "
                                    "(91, 32, '2008-04-21', 'Purchase', 'SupPurchase', 3, 41, 500, 500)"));
    }
    // ADD in the mode, Cash as the account, the party on line 1 and each bill picked on its line
    // through the list (the party carries to the next line); a typed amount replaces line 1's.
    frmRecptIssueEnt &newVoucher(VoucherMode mode, const char *party, const std::vector<const char *> &bills,
                                 const char *typed = nullptr)
    {
        frmRecptIssueEnt &f = vs();
        // Acts only when an earlier case stopped in the middle of its entry. The click cancels
        // that entry, so that the later click on button 0 means ADD and not SAVE.
        if (f.Command1[0]->Caption() == QLatin1String("SAVE"))
            f.Command1[5]->raiseClick();
        (mode == VoucherMode::Payment ? f.optissue : f.optreceipt)->setValue(true);
        // The mode is already set at this point, because ADD draws the voucher number from the
        // series of the current mode.
        f.Command1[0]->raiseClick();
        f.cmbTax1->setText(QStringLiteral("Cash"));
        f.fa->setTextMatrix(1, Col::LedgerCol, QString::fromLatin1(party));
        int row = 1;
        for (const char *bill : bills) {
            // The bill list has a different search column in each mode, and a pick by the wrong
            // name would not find the bill.
            pickInLookupBy(mode == VoucherMode::Payment ? QStringLiteral("Purchase No") : QStringLiteral("Invoice No"),
                           QString::fromLatin1(bill));
            // The row moves on after each pick. The second bill needs no party typed, since the
            // first pick has already carried it to the next line.
            f.fa->CellButtonClick(row++, Col::ChlnCol);
        }
        if (typed) {
            f.fa->setTextMatrix(1, Col::AmountCol, QString::fromLatin1(typed));
            f.fa->AfterEdit(1, Col::AmountCol);
        }
        return f;
    }
    std::vector<QStringList> lastVoucherLines()
    {
        // The highest entry number is the latest voucher added. The filter is needed because the
        // cases of one test leave their vouchers in the table.
        return rows(QStringLiteral("SELECT type, SRNO, ledgercode, DR, CR FROM account WHERE EntryNo = (SELECT "
                                   "max(EntryNo) FROM PayRecHeader) ORDER BY SRNO"));
    }
};

// The party is credited with the exact amount and the account gets whole rupees, a half going to
// the even rupee. Bills of 1000.50 and 500 make 1500.50, the net is 1500, and 0.50 is debited to
// the discount ledger. A typed 2500.75 becomes 2501, so 0.25 goes to the credit side instead. A
// payment mirrors the sides.
TEST_F(PaiseVoucherTest, BillsWithPaiseSaveWithTheRoundingOnDiscountOnAccount)
{
    const struct {
        const char *name;
        VoucherMode mode;
        const char *party;
        std::vector<const char *> bills;
        const char *typed;
        const char *subtotal, *net, *debitTotal;
        std::vector<QStringList> lines;
        const char *balances;   // of the bills named, by entry number
    } cases[] = {
        {"bills of 1000.50 and 500", VoucherMode::Receipt, "Apex", {"21", "22"}, nullptr, "1500", "1500.00", "1500.50",
         {{"Receipt", "1", "1", "1500", "0"}, {"Receipt", "2", "6", "0", "1500.5"}, {"Receipt", "3", "40", "0.5", "0"}},
         "80:0,81:0"},
        {"a bill open for 6000.50 settled in full", VoucherMode::Receipt, "Apex", {"23"}, nullptr, "6000", "6000.00",
         "6000.50",
         {{"Receipt", "1", "1", "6000", "0"}, {"Receipt", "2", "6", "0", "6000.5"}, {"Receipt", "3", "40", "0.5", "0"}},
         "82:0"},
        {"a typed 2500.75", VoucherMode::Receipt, "Apex", {"7"}, "2500.75", "2501", "2501.00", "2501.00",
         {{"Receipt", "1", "1", "2501", "0"}, {"Receipt", "2", "6", "0", "2500.75"}, {"Receipt", "3", "40", "0", "0.25"}},
         "70:3499.25"},
        {"a payment of bills of 1000.50 and 500", VoucherMode::Payment, "Bharat Steel", {"31", "32"}, nullptr, "1500",
         "1500.00", "1500.50",
         {{"Payment", "1", "1", "0", "1500"}, {"Payment", "2", "41", "1500.5", "0"}, {"Payment", "3", "40", "0", "0.5"}},
         "90:0,91:0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        frmRecptIssueEnt &f = newVoucher(c.mode, c.party, c.bills, c.typed);
        EXPECT_EQ(f.txtsubtotal->Text(), c.subtotal);
        EXPECT_EQ(f.txtnetamt->Text(), c.net);
        // The debit total includes the discount line when that line is a debit: 1500 plus 0.50 is
        // 1500.50. In the 2500.75 case the discount is a credit and the total is just the 2501
        // received.
        EXPECT_EQ(f.txtdr->Text(), c.debitTotal);
        EXPECT_EQ(f.faac->TextMatrix(3, accounts::AccountGrid::ParticularsCol), "Discount on Account");
        save(f);
        EXPECT_FALSE(prompts().contains(QStringLiteral("Credit - debit dose not match")));
        EXPECT_EQ(lastVoucherLines(), c.lines);
        EXPECT_EQ(value(QStringLiteral("SELECT totalamt FROM PayRecHeader WHERE EntryNo = (SELECT max(EntryNo) FROM "
                                       "PayRecHeader)")),
                  QString::fromLatin1(c.net).chopped(3));
        QStringList balances;
        // The bills are found through the detail lines of the latest voucher and sorted by entry,
        // which gives a fixed text such as "80:0,81:0". In the typed case bill 7 keeps 6000 less
        // 2500.75, which is 3499.25.
        for (const QStringList &r : rows(QStringLiteral("SELECT ENTRYNO, BalanceAmount FROM InvHead WHERE ENTRYNO IN "
                                                        "(SELECT InvEntryNo FROM PayRecDtl WHERE EntryNo = (SELECT "
                                                        "max(EntryNo) FROM PayRecHeader)) ORDER BY ENTRYNO")))
            balances << r.join(QLatin1Char(':'));
        EXPECT_EQ(balances.join(QLatin1Char(',')), c.balances);

        // Shown again with its stored lines, and saved again unchanged.
        const QString voucherNo = value(QStringLiteral("SELECT receiptno FROM PayRecHeader WHERE EntryNo = (SELECT "
                                                       "max(EntryNo) FROM PayRecHeader)"));
        // Receipts and payments are numbered separately, so the number is read from the stored
        // header and not counted up by the test.
        view(f, voucherNo.toLatin1().constData());
        EXPECT_EQ(f.txtnetamt->Text(), c.net);
        EXPECT_EQ(f.faac->TextMatrix(3, accounts::AccountGrid::ParticularsCol), "Discount on Account");
        EXPECT_EQ(f.txtdr->Text(), c.debitTotal);
        dialogs->clear();
        save(f);
        // Exactly the two usual questions may appear. A stored rounding line that was added a
        // second time or left out would unbalance the voucher and bring up a further message.
        EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "take a Preview Preview Current Entry?"}));
        // Saving an unchanged voucher again must leave the same ledger lines, with no second
        // discount line.
        EXPECT_EQ(lastVoucherLines(), c.lines);
    }
}

TEST_F(PaiseVoucherTest, StoredBalancesAreInPaise)
{
    // 41699 received against an invoice of 41698.88: the bill stands at -0.12 exactly.
    frmRecptIssueEnt &f = newVoucher(VoucherMode::Receipt, "Apex", {"24"}, "41699");
    save(f);
    // Subtracting 41699 from 41698.88 in binary floating point can leave a tiny error far behind
    // the decimal point. Twelve decimals make such a remainder visible, where two would hide it.
    EXPECT_EQ(value(QStringLiteral("SELECT printf('%.12f', BalanceAmount) FROM InvHead WHERE ENTRYNO = 83")),
              "-0.120000000000");
    EXPECT_EQ(value(QStringLiteral("SELECT printf('%.12f', totalamt) FROM PayRecDtl WHERE InvEntryNo = 83")),
              "41699.000000000000");
    EXPECT_EQ(money::halfEven(accounts::CalcBalanceAmount(db(), 83), 2), -0.12);
    // Compared without rounding, unlike the line before: the function itself has to return a value
    // already settled to two decimals.
    EXPECT_EQ(accounts::CalcBalanceAmount(db(), 83), -0.12);
}

// A rate typed in the header after the bills are picked: the TDS or discount it sets is posted
// beside the net, the account ledger taking the net less it, and the voucher saves as shown.
TEST_F(PaiseVoucherTest, AHeaderRateTypedAfterTheBillsIsPosted)
{
    // Each deduction needs its own ledger: 42 takes the TDS in both modes, 43 the discount on
    // receipts and 44 the discount on payments.
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, suptypecode, STOCKREM) VALUES "
                                "(42, 'TDS on Account', 2, 19, 'N'), (43, 'Discount on Sales', 9, 4, 'N'), "
                                "(44, 'Discount on Purchase', 2, 9, 'N')"));
    // The party's line keeps the full 500 and the deduction comes off the account's line. At 2 per
    // cent the deduction is 10, so cash gets 490 and the ledger of the deduction 10. A payment
    // discount of 3 per cent gives 485 and 15 on the opposite sides.
    const struct {
        const char *name;
        VoucherMode mode;
        const char *party, *bill;
        bool tds;   // TDS(%), else Disc(%)
        const char *rate, *amount;
        std::vector<QStringList> lines;
    } cases[] = {
        {"receipt, TDS 2 %", VoucherMode::Receipt, "Apex", "22", true, "2", "10",
         {{"Receipt", "1", "1", "490", "0"}, {"Receipt", "2", "6", "0", "500"}, {"Receipt", "3", "42", "10", "0"}}},
        {"receipt, discount 2 %", VoucherMode::Receipt, "Apex", "22", false, "2", "10",
         {{"Receipt", "1", "1", "490", "0"}, {"Receipt", "2", "6", "0", "500"}, {"Receipt", "3", "43", "10", "0"}}},
        {"payment, discount 3 %", VoucherMode::Payment, "Bharat Steel", "32", false, "3", "15",
         {{"Payment", "1", "1", "0", "485"}, {"Payment", "2", "41", "500", "0"}, {"Payment", "3", "44", "0", "15"}}},
        {"payment, TDS 1 %", VoucherMode::Payment, "Bharat Steel", "32", true, "1", "5",
         {{"Payment", "1", "1", "0", "495"}, {"Payment", "2", "41", "500", "0"}, {"Payment", "3", "42", "0", "5"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        // Each case on its bill as it was: the earlier case's voucher gone.
        db().executeScript(QStringLiteral("DELETE FROM PayRecDtl WHERE EntryNo <> 900; DELETE FROM PayRecHeader; "
                                          "DELETE FROM account; UPDATE InvHead SET BalanceAmount = netamt WHERE "
                                          "ENTRYNO IN (81, 91);"));
        frmRecptIssueEnt &f = newVoucher(c.mode, c.party, {c.bill});
        EXPECT_EQ(f.txtdr->Text(), "500.00");
        // The rate goes in by keystrokes after the bill is on its line, so the account lines
        // already built for 500 have to be worked out again.
        type(c.tds ? f.txttdsper : f.txtdiscper, QString::fromLatin1(c.rate));
        EXPECT_EQ((c.tds ? f.txttdsamt : f.txtdiscamt)->Text(), c.amount);
        // The net amount stays at 500; the deduction shows in the postings and not here.
        EXPECT_EQ(f.txtnetamt->Text(), "500.00");
        save(f);
        EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "take a Preview Preview Current Entry?"}));
        EXPECT_EQ(lastVoucherLines(), c.lines);
        // The deduction is also kept in the header, in a column of its own for each kind, so the
        // column name is put into the query according to the case.
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM PayRecHeader WHERE EntryNo = (SELECT max(EntryNo) FROM "
                                       "PayRecHeader)")
                            .arg(c.tds ? QStringLiteral("tdsamt") : QStringLiteral("discamt"))),
                  c.amount);
    }
}

// One cause, one message: a voucher whose net the books cannot hold says so, and a voucher whose
// paise have no "Discount on Account" ledger to go to asks for the ledger, in either mode, as a
// line without a ledger does.
TEST_F(VoucherScreenTest, EachRefusalNamesItsCause)
{
    // "Discount on Account" is deliberately absent here. The two cases with paise are refused for
    // that reason alone.
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, STOCKREM) VALUES "
                                "(41, 'Bharat Steel', 15, 'N')"));
    // The first amount is below the limit as typed, but 9999999999.99 rounds to a net of
    // 10000000000 and so reaches it. It carries paise as well, yet the missing ledger must not be
    // reported as a second cause.
    const struct {
        const char *name;
        VoucherMode mode;
        const char *party, *amount, *said;
    } cases[] = {
        {"a receipt past the books' limit", VoucherMode::Receipt, "Apex", "9999999999.99",
         "Amount Too Large: Amounts Must Stay Below 10000000000"},
        {"a receipt of paise", VoucherMode::Receipt, "Apex", "1000.50", "You have select one of the item in the list "},
        {"a payment of paise", VoucherMode::Payment, "Bharat Steel", "1000.50", "You have select one of the item in the list "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (vs().Command1[0]->Caption() == QLatin1String("SAVE"))
            vs().Command1[5]->raiseClick();   // the screen closes once it reads "EXIT"; it opens again
        // The reference is taken again after the click above, because that click may have closed
        // the screen.
        frmRecptIssueEnt &f = vs();
        (c.mode == VoucherMode::Payment ? f.optissue : f.optreceipt)->setValue(true);
        f.Command1[0]->raiseClick();
        f.cmbTax1->setText(QStringLiteral("Cash"));
        f.fa->setTextMatrix(1, Col::LedgerCol, QString::fromLatin1(c.party));
        // No bill is picked here, so the side that a pick would have set is written by hand: debit
        // for a payment, credit for a receipt.
        f.fa->setTextMatrix(1, Col::CrDrCol, c.mode == VoucherMode::Payment ? QStringLiteral("Dr") : QStringLiteral("Cr"));
        f.fa->setTextMatrix(1, Col::TypeCol, QStringLiteral("On A/c"));
        f.fa->setTextMatrix(1, Col::AmountCol, QString::fromLatin1(c.amount));
        f.fa->AfterEdit(1, Col::AmountCol);
        // Messages raised while the line was filled in are dropped, so the check below sees those
        // of the save alone.
        dialogs->clear();
        // A voucher that wrongly passed the checks would be carried through to storage by these
        // two answers, and the header count below would then reveal it.
        dialogs->answer(forms::vbYes);
        dialogs->answer(forms::vbNo);
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.said)});
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecHeader")), "0");
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    }
}

} // namespace

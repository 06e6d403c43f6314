// The PLA deposit entry: proposals, running balances, the checks, the save with its interest and
// words, the challan check in the save, the find list, delete and PRINT.

#include "accounts/frmbankmast.h"
#include "common/screenregistry.h"
#include "excise/frmplacredit.h"
#include "tests/excise/excisefixture.h"

#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

using forms::vbInformation;

class PlaScreenTest : public ExciseScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the insert needs its database. Branch and bank of
        // this row make up the "Camp=SBI" that the entry accepts as Drawn On.
        ExciseScreenTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO BankMst (uniqno, bank, Branch) VALUES (1, 'SBI', 'Camp')"));
    }
    frmPLACredit &form() { return screen<frmPLACredit>(); }
    // A deposit typed after ADD, ready to save.
    frmPLACredit &typed(rt::Date date, const char *duty)
    {
        frmPLACredit &f = form();
        f.Command1[0]->raiseClick();
        f.DTPicker1->setValue(rt::Variant(date));
        f.txtCenvatDr->setText(QString::fromLatin1(duty));
        f.txtDrawn->setText(QStringLiteral("Camp=SBI"));
        f.cmbType->setText(QStringLiteral("Cheque"));
        f.txtParticulars->setText(QStringLiteral(" May deposit "));
        return f;
    }
    // A small May ledger. The opening of 1000 becomes 1500 on the 10th, 1300 after the debit on
    // the 15th and 1600 after the deposit on the 20th. The second argument of movement is the
    // trantype, 1 for a deposit and 0 for a debit, so deposit 1 and debit 1 share a number on
    // purpose.
    void may()
    {
        opening("2010-05-01", 1000);
        movement(1, 1, "2010-05-10", 500, 7, "first");
        movement(2, 1, "2010-05-20", 300, 8, "second");
        movement(1, 0, "2010-05-15", 200);
    }
    void pickRow(frmPLACredit &f, int row)
    {
        // Row 0 is the heading, so row 1 is the first record. The grid needs its current row set
        // before Enter picks it.
        f.MSFlexGrid1->setRow(row);
        int enter = 13;
        f.MSFlexGrid1->raiseKeyPress(enter);
    }
};

TEST_F(PlaScreenTest, AnEmptyTableProposesOneForEachNumber)
{
    // The figures after the date are the openings of duty, cess and higher cess.
    opening("2010-05-01", 1000, 10, 5);
    frmPLACredit &f = form();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntryNo->Text(), "1");
    EXPECT_EQ(f.TXTPLANO->Text(), "1");
    EXPECT_EQ(f.txtGar->Text(), "1");
    // The cess balance is the opening 10 plus the typed 2. Nothing is typed for higher cess, so
    // its balance stays at the opening 5.
    f.txtEdCessDr->setText(QStringLiteral("2"));
    EXPECT_EQ(f.txtBal2->Text(), "12");
    EXPECT_EQ(f.txtbal3->Text(), "5");
}

TEST_F(PlaScreenTest, RunningBalancesFollowTheDateAndAnEditCountsTheDepositOnce)
{
    may();
    // By 18 May the balance is 1000 + 500 - 200, and the typed 100 makes it 1400. The 300 of 20
    // May lies ahead and does not count yet.
    frmPLACredit &f = typed(rt::Date::fromYmd(2010, 5, 18), "100");
    EXPECT_EQ(f.txtBal1->Text(), "1400");
    // Moving the date to the 25th brings in the 300 of the 20th: 1700. The amount is not typed
    // again, so the date change alone must refresh the balance.
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 25)));
    EXPECT_EQ(f.txtBal1->Text(), "1700");
    // Leaves the entry unsaved, which also turns Command1[0] back from SAVE to ADD for what
    // follows.
    f.Command1[5]->raiseClick();

    // The stored deposit of 500 (balance 1500) edited to 600 has 1600: 100 more, not 600.
    f.Command1[3]->raiseClick();
    pickRow(f, 1);
    f.Command1[1]->raiseClick();
    f.txtCenvatDr->setText(QStringLiteral("600"));
    f.txtDrawn->setText(QStringLiteral("Camp=SBI"));
    f.cmbType->setText(QStringLiteral("Cash"));
    EXPECT_EQ(f.txtBal1->Text(), "1600");
    dialogs->answer(forms::vbYes);
    f.Command1[0]->raiseClick();
    // The edit keeps entry number 1 and challan 7 and stores the balance of 1600 with the deposit.
    // The later deposit's own balance1 stays null, so saving one deposit does not rewrite the
    // stored balances of others.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, cenvatcr, balance1, GAR7ChNo FROM PLACr WHERE trantype = 1 ORDER BY entryno")),
              (std::vector<QStringList>{{"1", "600", "1600", "7"}, {"2", "300", "<null>", "8"}}));
}

TEST_F(PlaScreenTest, TheChecksInOrder)
{
    struct Case {
        const char *name;
        // Each case starts from a deposit that could be saved and breaks one thing, so the message
        // that appears belongs to that check alone.
        std::function<void(frmPLACredit &)> spoil;
        const char *message;
    } cases[] = {
        {"tomorrow", [](frmPLACredit &f) { f.DTPicker1->setValue(rt::Variant(rt::Date(rt::Today().serial() + 1))); },
         "Please Enter Date Less Than Current Date"},
        {"no amount", [](frmPLACredit &f) { f.txtCenvatDr->setText(QString()); }, "Pls Fill any One of Taxes Field"},
        {"no challan", [](frmPLACredit &f) { f.txtGar->setText(QString()); }, "GAR-7 Challan No. Should Not be Empty"},
        {"bank not listed", [](frmPLACredit &f) { f.txtDrawn->setText(QStringLiteral("Camp=HDFC")); }, "Drawn On Should Not be Empty"},
        {"mode not listed", [](frmPLACredit &f) { f.cmbType->setText(QStringLiteral("Card")); }, "Payment By Should Not be Empty"},
    };
    // No answer is scripted in this loop: the checks run before the "Save Record" question, so a
    // refused entry shows one message and asks nothing.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmPLACredit &f = typed(rt::Date::fromYmd(2010, 5, 18), "100");
        c.spoil(f);
        // Drops whatever was shown while the entry was typed, so the count below covers the save
        // click only.
        dialogs->clear();
        f.Command1[0]->raiseClick();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(messages()[0].icon(), vbInformation);
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
        // The button still says SAVE after a refusal. Without leaving the entry here, the first
        // click in the next typed() would try to save instead of adding.
        f.Command1[5]->raiseClick();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PLACr")), "0");
}

TEST_F(PlaScreenTest, ASaveStoresTheDepositWithInterestAndWords)
{
    frmPLACredit &f = typed(rt::Date::fromYmd(2010, 5, 18), "10000");
    // The payment date is separate from the entry date of the 18th and goes into Date1; the stored
    // day1 of 15 belongs to the interest and not to the two days between these dates.
    f.Dtdate2->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 20)));
    f.txtNo->setText(QStringLiteral("445566"));
    // The answer has to be queued before the click, because the question is asked while the click
    // is still being handled.
    dialogs->answer(forms::vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Record", "Record Saved Successfully"}));
    const auto stored = rows(QStringLiteral("SELECT entryno, PLANO, entrydate, particulars, cenvatcr, trantype, CVD, GAR7ChNo, "
                                            "clientcode, DrawnOn, Date1, OrderType, ONo, day1, AmountChar FROM PLACr"));
    ASSERT_EQ(stored.size(), 1u);
    // The first fourteen columns are compared as a block. The untyped CVD is stored as 0, and the
    // three numbers are the proposals of an empty table.
    EXPECT_EQ(stored[0].mid(0, 14), (QStringList{"1", "1", "18/05/2010", "May deposit", "10000", "1", "0", "1", "3",
                                                 "Camp=SBI", "20/05/2010", "Cheque", "445566", "15"}));
    // The words spell the total with the interest, 10000 of duty and 53 more, and not the duty
    // alone. Only the start is compared, so what follows the whole rupees is left open here.
    EXPECT_TRUE(stored[0][14].startsWith(QStringLiteral("Ten Thousand Fifty Three"))) << stored[0][14].toStdString();
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

// A deposit the books cannot hold is refused and nothing written, its boxes as typed: its amount
// in words would be empty.
TEST_F(PlaScreenTest, ADepositTheBooksCannotHoldIsRefused)
{
    // The first duty is too large by itself. In the second case 6000000000 and 4000000000 would
    // each fit, but their sum of 10000000000 is one paisa over 9999999999.99, which shows that the
    // total is what gets tested.
    const struct {
        const char *duty, *cess, *said;
    } cases[] = {
        {"99999999999", "", "Total Cannot Be Saved: 99999999999 Is No Amount (The Largest Is 9999999999.99)"},
        {"6000000000", "4000000000", "Total Cannot Be Saved: 10000000000 Is No Amount (The Largest Is 9999999999.99)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.duty);
        frmPLACredit &f = form();
        // The case before was refused and left its entry open on this form, so it has to be left
        // before typed() can raise ADD again.
        if (f.Command1[0]->Caption() == QLatin1String("SAVE"))
            f.Command1[5]->raiseClick();
        typed(rt::Date::fromYmd(2010, 5, 18), c.duty);
        f.txtEdCessDr->setText(QString::fromLatin1(c.cess));
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        f.Command1[0]->raiseClick();
        // This refusal comes after the question has been answered with yes, unlike the field
        // checks, which come before it. Both prompts are therefore expected, in this order.
        EXPECT_EQ(prompts(), (QStringList{"Save Record", QString::fromLatin1(c.said)}));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PLACr")), "0");
        EXPECT_EQ(f.txtCenvatDr->Text(), c.duty);
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    }
}

TEST_F(PlaScreenTest, AChallanTakenByAnotherDeskMeanwhileStopsTheSaveAndKeepsTheEntry)
{
    frmPLACredit &f = typed(rt::Date::fromYmd(2010, 5, 18), "100");
    // The number is proposed when ADD is raised and is not reserved, so another desk can still
    // take it before this one saves.
    EXPECT_EQ(f.txtGar->Text(), "1");
    // Another desk saves deposit 1 with challan 1 first.
    movement(1, 1, "2010-05-17", 50, 1);
    dialogs->answer(forms::vbYes);
    f.Command1[0]->raiseClick();
    // The challan is looked up again during the save, after the question. Only the challan box is
    // emptied; the amount stays, so the user needs to give just a new number.
    EXPECT_EQ(prompts(), (QStringList{"Save Record", "The GAR-7 Challan No is Already Exists"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PLACr")), "1");
    EXPECT_EQ(f.txtGar->Text(), "");
    EXPECT_EQ(f.txtCenvatDr->Text(), "100");
    // A free number saves under the next entry number, not the one proposed.
    f.txtGar->setText(QStringLiteral("100"));
    // The first yes was used up by the refused save, and the second save asks again.
    dialogs->answer(forms::vbYes);
    f.Command1[0]->raiseClick();
    // Entry number 1 was taken meanwhile too, so the save takes a fresh one, 2, while the typed
    // challan 100 is stored as given.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, GAR7ChNo FROM PLACr ORDER BY entryno")),
              (std::vector<QStringList>{{"1", "1"}, {"2", "100"}}));
}

TEST_F(PlaScreenTest, TheFindListShowsDepositsOnly)
{
    may();
    frmPLACredit &f = form();
    // may() stores three PLACr rows, two deposits and a debit. A debit let into the list would
    // show up as a second "1" under the empty search.
    f.Command1[3]->raiseClick();
    struct Case {
        const char *search;
        // "2" finds an entry number and "fir" the particulars "first". A search without a match
        // leaves one blank row, not an empty grid. "%" must be taken literally: as a wildcard it
        // would list both deposits.
        QStringList firstColumn;
    } cases[] = {{"", {"1", "2"}}, {"2", {"2"}}, {"fir", {"1"}}, {"zz", {""}}, {"%", {""}}};
    for (const Case &c : cases) {
        f.txtSearch->setText(QString::fromLatin1(c.search));
        QStringList shown;
        for (int r = 1; r < f.MSFlexGrid1->Rows(); ++r)
            shown << f.MSFlexGrid1->TextMatrix(r, 0);
        EXPECT_EQ(shown, c.firstColumn) << c.search;
    }
}

TEST_F(PlaScreenTest, DeleteAsksThenRefusesRoleOneAndLeavesTheDebitOfTheSameNumber)
{
    may();
    frmPLACredit &f = form();
    f.Command1[3]->raiseClick();
    pickRow(f, 1);
    // The role is looked at after the question, so a role 1 user answers yes and is refused only
    // then, with the three rows untouched.
    run::CurrentRoleId = 1;
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PLACr")), "3");

    run::CurrentRoleId = 2;
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    // The record picked before is still the current one after the refusal, so it is not picked
    // again.
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Record Deleted Successfully"}));
    // Deposit 1 is gone while debit 1 remains. A delete by entry number without the trantype would
    // have taken both.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, trantype FROM PLACr ORDER BY trantype, entryno")),
              (std::vector<QStringList>{{"1", "0"}, {"2", "1"}}));
}

// The combined debits carried May's balance into June and June's into July; August's opening was
// typed. A deposit saved, edited or deleted back in May reaches June and July, and stops at the
// typed opening, so each month's closing stays the next month's opening.
TEST_F(PlaScreenTest, ABackDatedDepositReachesTheOpeningsTheDebitsCarriedAfterIt)
{
    may();
    // Entry 0 stands for an opening typed by hand and is stored as a null EntryNo; any other
    // number marks a row that a combined debit carried forward. The chain of updates tells the two
    // apart by this column.
    const auto carried = [this](const char *sdate, int entry, double pla) {
        db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, EntryNo, pla, plaedcess, plahedcess) VALUES (?, ?, ?, 0, 0)"),
                     {QString::fromLatin1(sdate), entry == 0 ? rt::Variant::null() : rt::Variant(entry), pla});
    };
    // 1600 is May's closing from may(): 1000 + 500 + 300 - 200.
    carried("2010-06-01", 1, 1600);
    carried("2010-07-01", 9, 1600);
    carried("2010-08-01", 0, 5000);
    carried("2010-09-01", 10, 700);
    const auto openings = [this] {
        return rows(QStringLiteral("SELECT pla FROM OpeningMaster WHERE sdate >= '2010-06-01' ORDER BY sdate"));
    };

    frmPLACredit &f = typed(rt::Date::fromYmd(2010, 5, 25), "100.25");
    dialogs->answer(forms::vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Record", "Record Saved Successfully"}));
    // The deposit of 100.25 lifts June and July from 1600 to 1700.25. August's typed 5000 ends the
    // chain, so September's 700 stays although that row was carried too.
    EXPECT_EQ(openings(), (std::vector<QStringList>{{"1700.25"}, {"1700.25"}, {"5000"}, {"700"}}));

    // The deposit of 500 on 10 May edited to 600.
    dialogs->clear();
    f.Command1[3]->raiseClick();
    pickRow(f, 1);
    f.Command1[1]->raiseClick();
    dialogs->clear();
    f.txtCenvatDr->setText(QStringLiteral("600"));
    f.txtDrawn->setText(QStringLiteral("Camp=SBI"));
    f.cmbType->setText(QStringLiteral("Cash"));
    dialogs->answer(forms::vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Record", "Record Saved Successfully"}));
    // Only the change of the edited deposit moves on, 600 - 500 = 100, which gives 1800.25. Adding
    // the whole 600 again would give 2300.25.
    EXPECT_EQ(openings(), (std::vector<QStringList>{{"1800.25"}, {"1800.25"}, {"5000"}, {"700"}}));

    // And deleted.
    dialogs->clear();
    f.Command1[3]->raiseClick();
    pickRow(f, 1);
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Record Deleted Successfully"}));
    // Deleting takes out the edited amount of 600, not the first 500: 1800.25 - 600 = 1200.25.
    EXPECT_EQ(openings(), (std::vector<QStringList>{{"1200.25"}, {"1200.25"}, {"5000"}, {"700"}}));
}

TEST_F(PlaScreenTest, PrintCloses)
{
    frmPLACredit &f = form();
    // PRINT shuts this screen; on the service tax credit entry the same button leaves the screen
    // open.
    f.Command1[4]->raiseClick();
    EXPECT_FALSE(f.isVisible());
}

// "Bank Master" opens the bank master where the entry is: beside a window of its own (as the
// excise launcher opens the entry) as one too, in front of it; in the main window's area beside
// a window there.
TEST_F(PlaScreenTest, BankMasterOpensBesideTheEntryInFrontOfIt)
{
    // The bank master is registered by name before Command2 is raised, so that the entry can find
    // it, and is taken out again at the end of the test.
    registerScreen<FrmBankMast>(QStringLiteral("FrmBankMast"));
    for (const bool inMainWindow : {false, true}) {
        SCOPED_TRACE(inMainWindow ? "in the main window" : "a window of its own");
        frmPLACredit &f = form();
        // Set before the click, since the bank master takes its kind of window from the entry as
        // it is at that moment.
        f.setMdiChild(inMainWindow);
        f.Command2->raiseClick();
        FrmBankMast *bank = forms::DefaultIfCreated<FrmBankMast>();
        ASSERT_NE(bank, nullptr);
        EXPECT_TRUE(bank->isVisible());
        EXPECT_EQ(bank->MdiChild(), inMainWindow);
        // Both screens are closed and a new dialog script is made, so the second pass creates its
        // own bank master and does not find the one from the first.
        closeScreens();
        dialogs = std::make_unique<forms::testing::DialogScript>();
    }
    unregisterScreen(QStringLiteral("FrmBankMast"));
}

} // namespace

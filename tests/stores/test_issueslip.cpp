// The issue slip: the stock check of a line against what the documents leave on hand, the checks
// before a save, numbering by company and year, the stored head and lines, an edit, the find list,
// the delete and the drill-down.

#include "tests/stores/storesfixture.h"

#include "common/screens.h"
#include "stores/frmissueslip.h"
#include "stores/storesscreens.h"
#include "platform/runtime/functions.h"

namespace {

using S = FrmIssueSlip;

// Drives the slip screen through its own buttons and grid, and checks the outcome in the database,
// the captions and the recorded messages. Rows put in beforehand stand for documents saved earlier
// or at another desk.
class IssueSlipTest : public StoresTest {
protected:
    // The helpers below call this again while a test holds its own reference, so they count on
    // getting the same open screen back.
    S &slip() { return screen<S>(); }

    // The documents that move the shaft: on hand 20 + 5 - 3 - 2 - 4 = 16 with D and K "Y".
    void stockFixture()
    {
        setting("D", "Y");   // the goods inward notes count, not the purchase bills
        setting("K", "Y");   // labour-charge issues do not count
        // The opening of 20 starts the shaft's sum. The flange, item 101, is given -1 so that one
        // item lies below nothing without any document.
        db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (100, '2010-04-01', 20), "
                     "(101, '2010-04-01', -1)");
        db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, entrytype) VALUES (1, 1, '2010-05-01', 'AgPO')");
        // The 5 accepted on this note are the plus in the sum. The purchase of 7 below would take
        // its place if D were not "Y".
        db().execute("INSERT INTO GINdetl (entryno, ginno, materialcode, okqty) VALUES (1, 1, 100, 5)");
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode) VALUES "
                     "(1, 1, '2010-05-02', 'Purchase', 'SupPurchase', 3), (2, 1, '2010-05-03', 'Invoice', 'EI', 3), "
                     "(3, 2, '2010-05-04', 'Invoice', 'LI', 3), (4, 1, '2010-05-05', 'IssueSlip', 'IS', 3)");
        // Of these, the invoice's 3 and the slip's 2 are taken off. The purchase's 7 and the
        // labour issue's 4 are left out by the two settings, so a setting that is ignored shifts
        // the result away from 16.
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (1, 1, 100, 7), "
                     "(2, 1, 100, 3), (3, 2, 100, 4), (4, 1, 100, 2)");
        // A transfer takes its quantity from the item on the head, which gives the last 4 of the
        // sum.
        db().execute("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, productqty, type) VALUES "
                     "(1, '2010-05-06', 100, 4, 'Transfer')");
    }

    // The part is picked before the quantity, so that the row already names its item when the
    // quantity is entered and checked against the stock.
    void addLine(int row, const QString &partNo, const QString &qty)
    {
        pickCell(*slip().fa, row, S::ColPartNo, partNo);
        setCell(*slip().fa, row, S::ColQty, qty);
    }
    // Reads the row across the full grid width, hidden or not, so one comparison covers the filled
    // cells as well as those that must stay empty.
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (int c = 0; c < S::GridColumns; ++c)
            cells << slip().fa->TextMatrix(row, c);
        return cells;
    }
    void save()
    {
        // The base class must be named: a plain save(...) would find this method, which takes no
        // arguments, and not the one that is given the button and the answers.
        ScreenTest::save(slip().Command1[0], {forms::vbYes});
    }
    // A slip as the screen stores it.
    void storedSlip(int entry, int number, const char *date, int company = 3, int user = 1)
    {
        // TIMEALL is left unset here; the test that needs a time of saving sets it afterwards.
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, Patricular, entrytype, invtype, clientcode, "
                     "usercode) VALUES (?, ?, ?, ?, 'IssueSlip', 'IS', ?, ?)",
                     {entry, number, date, QStringLiteral("SLIP %1").arg(number), company, user});
        // One line of 3 shafts, with a unit, a process, a tariff heading and an employee, so that
        // showing the slip has a value to bring back in each of these columns.
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, unitcode, processcode, "
                     "chptcode, size1) VALUES (?, ?, 1, 100, 3, 1, 2, 7, 'Ravi')",
                     {entry, number});
    }
};

TEST_F(IssueSlipTest, ALineIsCheckedAgainstTheStockTheDocumentsLeaveOnHand)
{
    stockFixture();
    // The stock check depends on this setting, which the next test leaves off at first to show the
    // difference.
    setting("requno", 1);
    S &f = slip();
    f.Command1[0]->raiseClick();

    // Picking the part works out its stock into a temporary table as well as filling description,
    // unit, item code and tariff code. That gives the figure 16 before any quantity is typed.
    pickCell(*f.fa, 1, S::ColPartNo, "SH-1");
    EXPECT_EQ(value("select stock from temp.tmpItemStock where ProductCode=100"), "16") << "the lookup's STOCK";
    EXPECT_EQ(rowCells(1), (QStringList{"SH-1", "Shaft 40 mm", "NOS", "", "", "100", "7", ""}));
    // The limit itself: 16 asked of 16 on hand is accepted, so the check refuses only what is
    // greater.
    setCell(*f.fa, 1, S::ColQty, "16");
    EXPECT_TRUE(messages().empty()) << "the whole stock may go";

    // One more than the stock. The single message names part, description and stock, and the row
    // is cleared, so a refused line cannot be saved later by mistake.
    setCell(*f.fa, 1, S::ColQty, "17");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, " Stock Problem ");
    EXPECT_EQ(messages()[0].prompt,
              "Stock Not Available For Item [SH-1 / Shaft 40 mm  stock Available =       16  ]   &   ....!!!!");
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
    EXPECT_EQ(rowCells(1), QStringList(S::GridColumns, QString())) << "the row is emptied";

    // Below nothing: any edit of the row, the quantity still empty.
    dialogs->clear();
    pickCell(*f.fa, 2, S::ColPartNo, "FL-2");
    // An empty quantity counts as nothing, and nothing is still more than -1. So the message comes
    // on a change of the process, before a quantity is entered.
    setCell(*f.fa, 2, S::ColProcess, "Turning");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].prompt.contains("stock Available =       -1  ]"));

    // An item no master row names counts nothing on hand.
    dialogs->clear();
    // The description is typed and not picked, so no item code stands behind it. Its stock is 0,
    // and a quantity of 1 is already too much.
    setCell(*f.fa, 3, S::ColDescription, "No such item");
    setCell(*f.fa, 3, S::ColQty, "1");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].prompt.contains("stock Available =       0  ]"));
}

TEST_F(IssueSlipTest, NoStockCheckWhenEditingOrWithTheSettingOff)
{
    stockFixture();
    // Stored before the screen opens, as the second half of the test needs a slip to find, show
    // and edit.
    storedSlip(9, 1, "2010-06-01");
    S &f = slip();
    f.Command1[0]->raiseClick();
    // 500 is far above the 16 on hand, so silence here can only mean that the check was not made.
    addLine(1, "SH-1", "500");
    EXPECT_TRUE(messages().empty()) << "requno off";

    // Switched on before the edit, so that the missing message below is due to edit mode and not
    // to the setting.
    setting("requno", 1);
    f.Command1[5]->raiseClick();   // CANCEL
    f.Command1[3]->raiseClick();   // VIEW
    // Row 0 holds the headings; row 1 is the first slip found. Choosing it loads the slip, after
    // which EDIT can be pressed.
    f.MSFlexGrid2->Select(1, 0);
    f.findListChoose();
    f.Command1[1]->raiseClick();   // EDIT
    setCell(*f.fa, 1, S::ColQty, "500");
    EXPECT_TRUE(messages().empty()) << "no check in edit mode";
}

TEST_F(IssueSlipTest, TheChecksRunInTheirOrder)
{
    S &f = slip();
    // One way to spoil an entry, the message expected for it and the control that must get the
    // focus.
    struct Check {
        const char *name;
        std::function<void()> prepare;
        const char *message;
        forms::Control *focus;
    };
    // The order shows in the overlaps: in the first two cases the grid is empty too, yet the name
    // and the date are reported first. The third case leaves the new entry untouched, so only the
    // missing item remains.
    const std::vector<Check> checks = {
        {"no particulars, the grid empty", [&] { f.txtCustName->setText(""); }, "Please Enter the name", f.txtCustName},
        {"dated tomorrow",
         [&] { f.DtpDate->setValue(rt::Variant(rt::Date(rt::Today().serial() + 1))); },
         "Please Enter Start Date Less Than Current Date", f.DtpDate},
        {"no item on row 1", [] {}, "You have select one of the item in the list ", f.fa},
        {"a second line without quantity",
         [&] {
             // Row 1 is complete here, so the check has to go on to row 2, which names an item but
             // has no quantity.
             addLine(1, "SH-1", "2");
             pickCell(*f.fa, 2, S::ColPartNo, "BU-3");
             reactivate(f);
         },
         "Please Enter Quantity More Than Zero", f.fa},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.name);
        // A refused save leaves the screen in its entry, so the entry of the case before must be
        // cancelled first. Otherwise the next click would save and not add.
        if (f.Command1[5]->Caption() == "CANCEL")
            f.Command1[5]->raiseClick();
        // The same button starts an entry and saves it, going by its caption: this click is ADD,
        // the one after the preparation is SAVE.
        f.Command1[0]->raiseClick();
        c.prepare();
        // Cleared after the preparation, so that the exact comparison below sees the messages of
        // the save alone.
        dialogs->clear();
        f.Command1[0]->raiseClick();
        ASSERT_EQ(prompts(), QStringList{c.message});
        EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
        EXPECT_TRUE(c.focus->hasControlFocus());
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
    }
    EXPECT_EQ(f.fa->Row(), 2) << "the line without quantity is the current row";
    // A slip dated before the financial year passes.
    f.DtpDate->setValue(rt::Variant(rt::Date::fromYmd(2009, 1, 5)));
    // Gives row 2 the quantity it lacked, which leaves the early date as the one unusual thing in
    // the entry.
    setCell(*f.fa, 2, S::ColQty, "1");
    save();
    EXPECT_EQ(value("select chlndt from InvHead where invtype='IS'"), "05/01/2009");
}

TEST_F(IssueSlipTest, ASlipIsNumberedByCompanyAndYearAndStoredAsTyped)
{
    // The three stored heads are decoys with high numbers: 40 falls on the last day of the year
    // before, 41 belongs to company 4 and 90 is an invoice. None of them may push the new slip's
    // number up.
    storedSlip(1, 40, "2010-03-31");            // last year
    storedSlip(2, 41, "2010-05-01", 4);         // another company
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode) VALUES "
                 "(3, 90, '2010-05-01', 'Invoice', 'EI', 3)");
    S &f = slip();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtChlnno->Text(), "1");
    // Entry numbers, unlike slip numbers, run across the whole of InvHead whatever the company,
    // year or type: the highest is 3, so this entry is 4.
    EXPECT_EQ(f.txtEntryno->Text(), "4");
    EXPECT_EQ(f.txtCustName->Text(), "ISSUE SLIP");
    EXPECT_TRUE(f.fa->hasControlFocus());

    // The blanks at both ends must be gone in the stored particulars.
    f.txtCustName->setText("  For line 2  ");
    f.DtpDate->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 10)));
    addLine(1, "FL-2", "2.5");
    setCell(*f.fa, 1, S::ColProcess, "Plating");
    setCell(*f.fa, 1, S::ColEmployee, "Anil");
    // Row 2 left empty, row 3 filled: two lines numbered 1 and 2.
    setCell(*f.fa, 2, S::ColUnit, "");
    addLine(3, "SH-1", "4");
    // Replaces the unit that came with the item, to show that the unit in the cell is stored and
    // not the one of the item master.
    setCell(*f.fa, 3, S::ColUnit, "KGS");
    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully"}));
    // The time of saving changes with each run, so only its fixed date part is compared; the last
    // "1" means that it matched.
    EXPECT_EQ(rows("select ENTRYNO, chlnno, chlndt, Patricular, entrytype, invtype, clientcode, usercode, "
                   "TIMEALL like '1899-12-30 %' from InvHead where ENTRYNO=4"),
              (std::vector<QStringList>{{"4", "1", "10/06/2010", "For line 2", "IssueSlip", "IS", "3", "1", "1"}}));
    EXPECT_EQ(rows("select chlnno, ENTRYNO, Description1, productcode, Quantity, unitcode, processcode, chptcode, "
                   "size1, clientcode, srno from InvDtl where ENTRYNO=4 order by srno"),
              (std::vector<QStringList>{{"1", "4", "Flange 2 in", "101", "2.5", "2", "2", "8", "Anil", "3", "1"},
                                        {"1", "4", "Shaft 40 mm", "100", "4", "2", "0", "7", "", "3", "2"}}));
    // The save marks both items it moved, the flange and the shaft.
    EXPECT_EQ(value("select count(*) from ProductMaster where STOCKREM='Y'"), "2");
    EXPECT_EQ(value("select count(*) from account"), "0") << "no ledger lines";
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_FALSE(f.frmHeader->isEnabled());

    // The next slip of the year is 2; with automatic numbers a number another desk took is taken again.
    for (const auto &[automatic, expected] : {std::pair{"N", "2"}, std::pair{"Y", "3"}}) {
        SCOPED_TRACE(automatic);
        setting("invno", automatic);
        // Takes away the other desk's slip of the pass before, so that 2 is the next free number
        // again when ADD is pressed.
        db().execute("delete from InvHead where ENTRYNO=99");
        f.Command1[0]->raiseClick();
        EXPECT_EQ(f.txtChlnno->Text(), "2");
        // Comes after ADD has shown 2 and before the save. With "N" the number shown is stored as
        // it stands; with "Y" it is worked out again at the save and becomes 3.
        storedSlip(99, 2, "2010-06-11");   // another desk saves slip 2 meanwhile
        addLine(1, "SH-1", "1");
        save();
        // Leaves out entry 99 and the first slip, entry 4, so the number read is that of the slip
        // just saved, whichever entry number it got.
        EXPECT_EQ(value("select max(chlnno) from InvHead where ENTRYNO<>99 and invtype='IS' and ENTRYNO>4"), expected);
        db().execute("delete from InvHead where ENTRYNO>4 and ENTRYNO<>99");
    }
}

TEST_F(IssueSlipTest, ASlipPastEntry32767IsTaken)
{
    // 32767 is the largest signed 16-bit number. An invoice at entry 40000 pushes the slip's entry
    // beyond it, as both share the numbering.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype) VALUES "
                 "(40000, 1, '2010-05-01', 'Invoice', 'EI')");
    S &f = slip();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntryno->Text(), "40001");
    addLine(1, "SH-1", "1");
    save();
    EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=40001"), "1");
}

TEST_F(IssueSlipTest, AnEditKeepsItsNumbersAndTimeAndTakesTheEditor)
{
    storedSlip(7, 3, "2010-06-01");
    // A fixed time, which the edit must carry over; a time taken anew at the save would differ
    // from it.
    db().execute("UPDATE InvHead SET TIMEALL='1899-12-30 09:15:00' WHERE ENTRYNO=7");
    // The second line is numbered 5 and has no tariff heading, so the save has a gap to close and
    // an empty heading to deal with.
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity) VALUES (7, 3, 5, 101, 1)");
    S &f = slip();
    f.Command1[3]->raiseClick();
    f.MSFlexGrid2->Select(1, 0);
    f.findListChoose();
    EXPECT_EQ(rowCells(1), (QStringList{"SH-1", "Shaft 40 mm", "NOS", "Plating", "3", "100", "7", "Ravi"}));
    EXPECT_FALSE(f.frmHeader->isEnabled()) << "shown read-only";
    EXPECT_TRUE(f.Command1[1]->isEnabled());

    // Changed between showing and editing the slip: the stored head names user 1, so a 2 after the
    // save can only come from the editor's login.
    run::LoginUserId = 2;
    f.Command1[1]->raiseClick();
    setCell(*f.fa, 2, S::ColQty, "2");
    pickCell(*f.fa, 3, S::ColPartNo, "BU-3");
    setCell(*f.fa, 3, S::ColQty, "6");
    save();
    EXPECT_EQ(rows("select ENTRYNO, chlnno, usercode, TIMEALL from InvHead where invtype='IS'"),
              (std::vector<QStringList>{{"7", "3", "2", "9:15:00"}}));
    EXPECT_EQ(rows("select srno, productcode, chptcode from InvDtl where ENTRYNO=7 order by srno"),
              (std::vector<QStringList>{{"1", "100", "7"}, {"2", "101", "0"}, {"3", "102", "0"}}))
        << "the tariff heading kept, lines renumbered";
}

TEST_F(IssueSlipTest, TheListShowsThisCompanysSlipsNewestFirst)
{
    storedSlip(1, 1, "2010-05-01");
    // Entered by user 2, so that the list has a user name other than the first one to show.
    storedSlip(2, 2, "2010-05-02", 3, 2);
    storedSlip(3, 3, "2010-05-03", 4);
    storedSlip(4, 4, "2011-05-03");   // next year
    S &f = slip();
    f.Command1[3]->raiseClick();
    EXPECT_TRUE(f.Frame3->isVisible());
    // Slip 3 belongs to company 4 and slip 4 to the next year, which leaves two of the four.
    EXPECT_EQ(f.Label13->Caption(), "Records Found : 2");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 0), "2");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 1), "02/05/2010");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 2), "SLIP 2");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 4), "CHECKER");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(2, 0), "1");

    // A range from 5 to 3 is taken as typed: no number is at least 5 and at most 3, so nothing is
    // found.
    f.cmbfrmMNo->setText("5");
    f.cmbToMNo->setText("3");
    f.Command1[6]->raiseClick();
    EXPECT_EQ(f.Label13->Caption(), "Records Found : 0");
    f.cmbfrmMNo->setText("");
    f.cmbToMNo->setText("");
    // The party filter is passed over for slips, while the bill number below does filter and so
    // finds none.
    f.cmbsuppliername->setText("Anyone");
    f.Command1[6]->raiseClick();
    EXPECT_EQ(f.Label13->Caption(), "Records Found : 2") << "slips carry no party";
    f.txtbill->setText("B");
    f.Command1[6]->raiseClick();
    EXPECT_EQ(f.Label13->Caption(), "Records Found : 0") << "slips carry no bill number";
    f.Command1[7]->raiseClick();
    EXPECT_FALSE(f.Frame3->isVisible());
}

TEST_F(IssueSlipTest, RoleOneCannotDeleteOthersDeleteHeadAndLines)
{
    storedSlip(5, 2, "2010-05-01");
    S &f = slip();
    // Both roles work on the same slip, and the refused one comes first: had role 1 deleted it,
    // the second pass would find nothing to choose.
    for (int role : {1, 2}) {
        SCOPED_TRACE(role);
        run::CurrentRoleId = role;
        dialogs->clear();
        f.Command1[3]->raiseClick();
        f.MSFlexGrid2->Select(1, 0);
        f.findListChoose();
        dialogs->answer(forms::vbYes);
        f.Command1[2]->raiseClick();
        if (role == 1) {
            // The question comes before the look at the rights, so role 1 answers Yes and is
            // refused only then.
            EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
            EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=5"), "1");
            // Leaves the shown slip, so that the second pass starts from the same state as the
            // first.
            f.Command1[5]->raiseClick();
        } else {
            EXPECT_EQ(prompts(), QStringList{"Are You Sure?"});
            EXPECT_EQ(value("select count(*) from InvHead where ENTRYNO=5"), "0");
            EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=5"), "0");
            // Deleting a slip gives stock back, so the item is marked just as it is on a save.
            EXPECT_EQ(value("select STOCKREM from ProductMaster where ProductCode=100"), "Y");
        }
    }
}

TEST_F(IssueSlipTest, TheDrillDownOpensTheSlipForEditing)
{
    // The drill-down gets only a type and an entry number, so the screens must be registered
    // before it can find the one for "IS".
    registerStoresScreens();
    storedSlip(6, 4, "2010-05-01");
    // Entry 6 holds slip 4: the text passed is the entry number, and the screen shows the slip
    // number that belongs to it.
    OpenSourceDocument(QStringLiteral("IS"), QStringLiteral("6"));
    // The drill-down opens the form's default instance, so the test takes that one and not the
    // fixture's slip().
    S &f = forms::Default<S>();
    EXPECT_EQ(f.txtChlnno->Text(), "4");
    EXPECT_TRUE(f.EditMode);
    EXPECT_TRUE(f.frmHeader->isEnabled());
    EXPECT_TRUE(f.Command1[2]->isEnabled());
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    setCell(*f.fa, 1, S::ColQty, "9");
    dialogs->answer(forms::vbYes);
    f.Command1[0]->raiseClick();
    // One row with the new quantity: the edit replaced the line under its old numbers and did not
    // add a second slip.
    EXPECT_EQ(rows("select ENTRYNO, chlnno, Quantity from InvDtl"), (std::vector<QStringList>{{"6", "4", "9"}}));
    // This number is global and outlives the test; left set, it could reach a screen opened by a
    // later one.
    run::DrillDownNumber = 0;
}

} // namespace

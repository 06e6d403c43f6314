// The branch master: codes over the table, the name cleaned and the rest as typed, showing and
// changing a branch, the delete refused while an employee names it, a failed save that keeps
// the entry, and the keys along the fields.

#include "payroll/frmbranch.h"
#include "tests/masters/otherdesk.h"
#include "tests/payroll/payrollfixture.h"

namespace {

// Drives the branch screen through its own buttons and reads the outcome back from
// payrollbranchmaster, so screen and table are checked together. Command1[0] opens an entry on the
// first press and saves it on the second, and Command1[1] opens the lookup. Picks and answers are
// queued before the press that opens the dialog. prompts() keeps growing until dialogs->clear(),
// which is why a case clears it before comparing the whole list a second time.
class BranchTest : public PayrollTest {
protected:
    frmbranch &branch() { return screen<frmbranch>(); }
    // Needs the screen at rest: with an entry already open, the first press would save that entry
    // instead of starting a new one. The save message stays in prompts().
    void add(frmbranch &f, const QString &name)
    {
        f.Command1[0]->raiseClick();
        f.txtName->setText(name);
        f.Command1[0]->raiseClick();
    }
    void view(frmbranch &f, const QString &name)
    {
        pickInLookup(name);
        f.Command1[1]->raiseClick();
    }
};

TEST_F(BranchTest, CodesAreTheLargestPlusOneAndTheNameIsCleaned)
{
    frmbranch &f = branch();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_FALSE(f.Command1[3]->Visible());
    // Lists the indexes of the enabled buttons. Index 3 appears although the button is hidden, so
    // the list says nothing about visibility.
    EXPECT_EQ(enabled(f.Command1), QStringLiteral("0 1 3 4 5"));

    f.Command1[0]->raiseClick();
    EXPECT_TRUE(f.txtName->hasControlFocus());
    EXPECT_EQ(enabled(f.Command1), QStringLiteral("0 5"));
    // The outer blanks go, and the apostrophe and the < each become a blank, giving "A B C". The
    // address below keeps its line break and its double blank, which shows that the cleaning stops
    // at the name.
    f.txtName->setText(QStringLiteral("  A'B<C  "));
    f.txtAdd->setText(QStringLiteral("Plot 4,\r\nMIDC  Bhosari"));
    f.txtcity->setText(QStringLiteral("Pune"));
    f.txtphno->setText(QStringLiteral("020-2712"));
    f.txtEmail->setText(QStringLiteral("pune@tavrin.in"));
    f.chkpf->setValue(forms::vbChecked);
    f.txtpfno->setText(QStringLiteral("MH/PUN/0012345"));
    f.txtesino->setText(QStringLiteral("31-00-123"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT clientcode, branchcode, txtName, txtAdd, txtcity, txtphno, txtEmail, chkpf, "
                                  "chkesi, bpfno, besino FROM payrollbranchmaster")),
              (std::vector<QStringList>{{"3", "1", "A B C", "Plot 4,\r\nMIDC  Bhosari", "Pune", "020-2712",
                                         "pune@tavrin.in", "Y", "N", "MH/PUN/0012345", "31-00-123"}}));
    EXPECT_EQ(f.CurrentBranchCode, 1);
    // Back at rest: the text boxes empty, the city and the ticks as they were.
    EXPECT_EQ(f.txtName->Text(), QString());
    EXPECT_EQ(f.txtcity->Text(), QStringLiteral("Pune"));
    EXPECT_EQ(f.chkpf->Value(), forms::vbChecked);
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(enabled(f.Command1), QStringLiteral("0 1 3 4 5"));

    // Written past the screen, with a gap after code 1 and no clientcode. The next add takes 7 + 1
    // = 8, so gaps are not filled and a row without a given company still counts.
    db().execute(QStringLiteral("INSERT INTO payrollbranchmaster (branchcode, txtName) VALUES (7, 'Nasik')"));
    add(f, QStringLiteral("Mumbai"));
    EXPECT_EQ(value(QStringLiteral("SELECT branchcode FROM payrollbranchmaster WHERE txtName='Mumbai'")),
              QStringLiteral("8"));
    // A code beyond 16 bits.
    db().execute(QStringLiteral("UPDATE payrollbranchmaster SET branchcode=40000 WHERE branchcode=8"));
    // 40000 is above 32767, the signed 16-bit limit, so the step to 40001 needs a wider integer
    // throughout.
    add(f, QStringLiteral("Satara"));
    EXPECT_EQ(value(QStringLiteral("SELECT branchcode FROM payrollbranchmaster WHERE txtName='Satara'")),
              QStringLiteral("40001"));

    // A name is needed, as typed: blanks pass and are stored empty.
    dialogs->clear();
    f.Command1[0]->raiseClick();
    f.txtName->setText(QString());
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Enter BRANCH Name")});
    EXPECT_TRUE(f.txtName->hasControlFocus());
    // A refused save leaves the entry open, so the next press of the same button tries to save
    // again.
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
}

TEST_F(BranchTest, ViewShowsABranchAndSaveChangesIt)
{
    // The row belongs to company 7 while the screen saves under 3, so finding it also shows that
    // the lookup reaches branches of other companies.
    db().execute(QStringLiteral("INSERT INTO payrollbranchmaster (clientcode, branchcode, txtName, txtAdd, txtcity, chkpf, "
                                "chkesi, bpfno, besino) VALUES (7, 4, 'Nasik', 'Satpur', 'Nasik', 'Y', 'N', 'PF4', NULL)"));
    frmbranch &f = branch();
    f.txtesino->setText(QStringLiteral("kept"));   // a Null column leaves its field
    view(f, QStringLiteral("Nasik"));
    EXPECT_EQ(f.CurrentBranchCode, 4);
    EXPECT_TRUE(f.EditMode);
    EXPECT_EQ(f.txtAdd->Text(), QStringLiteral("Satpur"));
    EXPECT_EQ(f.txtcity->Text(), QStringLiteral("Nasik"));
    EXPECT_EQ(f.chkpf->Value(), forms::vbChecked);
    EXPECT_EQ(f.txtpfno->Text(), QStringLiteral("PF4"));
    EXPECT_EQ(f.txtesino->Text(), QStringLiteral("kept"));
    EXPECT_EQ(enabled(f.Command1), QStringLiteral("0 1 2 5"));
    f.txtName->setText(QStringLiteral("Nashik"));
    // Code 4 keeps its single row, which makes this an update and not an insert, and clientcode
    // changes from 7 to 3.
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // The company of the last save.
    EXPECT_EQ(rows(QStringLiteral("SELECT clientcode, branchcode, txtName FROM payrollbranchmaster")),
              (std::vector<QStringList>{{"3", "4", "Nashik"}}));
}

// Changed rule: a failed save keeps what was typed, for another try.
TEST_F(BranchTest, AFailedSaveKeepsTheEntry)
{
    frmbranch &f = branch();
    f.Command1[0]->raiseClick();
    f.txtName->setText(QStringLiteral("Pune"));
    f.txtAdd->setText(QStringLiteral("Bhosari"));
    {
        // Holds a write on the same company database until the closing brace, so the save inside
        // the block fails. The block must end before the second try, which needs the database
        // free.
        OtherDeskWrite otherDesk(folder->companyDatabase());
        f.Command1[0]->raiseClick();
    }
    // The assertion protects prompts()[0] from an empty list. The failure text is left open; it
    // just must not be the success message.
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0], QStringLiteral("Record Saved Successfully"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM payrollbranchmaster")), QStringLiteral("0"));
    EXPECT_EQ(f.txtName->Text(), QStringLiteral("Pune"));
    EXPECT_EQ(f.txtAdd->Text(), QStringLiteral("Bhosari"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    // Still adding, so the retry inserts a new row and does not look for one to change.
    EXPECT_TRUE(f.AddMode);

    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(value(QStringLiteral("SELECT txtName FROM payrollbranchmaster")), QStringLiteral("Pune"));
}

// Changed rule: a branch an employee names stays.
TEST_F(BranchTest, ABranchAnEmployeeNamesIsNotDeleted)
{
    db().execute(QStringLiteral("INSERT INTO payrollbranchmaster (branchcode, txtName) VALUES (1, 'Pune'), (2, 'Nasik')"));
    addEmployee(5, 7, 0, 0, 1);
    frmbranch &f = branch();
    view(f, QStringLiteral("Pune"));
    // The question comes before the check for employees, so a Yes must be waiting even though the
    // delete is refused.
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                      QStringLiteral("You Have Related Record To This In Another Record. Delete Those First.")}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM payrollbranchmaster")), QStringLiteral("2"));

    // Closes the branch still on show, so the second view starts from rest.
    f.Command1[5]->raiseClick();
    view(f, QStringLiteral("Nasik"));
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Deleted Successfully"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(txtName) FROM payrollbranchmaster")), QStringLiteral("Pune"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
    EXPECT_FALSE(f.Frame1->Enabled());
}

TEST_F(BranchTest, TheFourthEnterOfTheAddressAfterAKeyInTheNameMovesOn)
{
    frmbranch &f = branch();
    f.Command1[0]->raiseClick();
    type(f.txtName, QStringLiteral("Pune"));
    press(f.txtName, Qt::Key_Return);
    ASSERT_TRUE(f.txtAdd->hasControlFocus());
    // Enters one to three each add a line and stay in the address; the fourth, after the loop,
    // leaves it.
    for (int i = 0; i < 3; ++i) {
        type(f.txtAdd, QStringLiteral("line"));
        press(f.txtAdd, Qt::Key_Return);
        EXPECT_TRUE(f.txtAdd->hasControlFocus()) << i;
    }
    EXPECT_EQ(f.txtAdd->Text().count(QLatin1Char('\n')), 3);
    press(f.txtAdd, Qt::Key_Return);
    EXPECT_TRUE(f.txtcity->hasControlFocus());

    // Without a key in the name the count goes on: the next Enters only add lines.
    f.txtAdd->SetFocus();
    // This is the fifth Enter since the last key in the name. The field is left on exactly the
    // fourth, not on the fourth and later ones.
    press(f.txtAdd, Qt::Key_Return);
    EXPECT_TRUE(f.txtAdd->hasControlFocus());
    // Two Enters, Up to the name without typing, back, two more: the second of them moves on.
    type(f.txtName, QStringLiteral("x"));
    // Typing x restarts the count. Two Enters make 2, Up and Down visit the name without typing
    // and leave it at 2, the next Enter makes 3 and stays, and the one after makes 4 and moves to
    // the city.
    f.txtAdd->SetFocus();
    press(f.txtAdd, Qt::Key_Return);
    press(f.txtAdd, Qt::Key_Return);
    press(f.txtAdd, Qt::Key_Up);
    ASSERT_TRUE(f.txtName->hasControlFocus());
    press(f.txtName, Qt::Key_Down);
    ASSERT_TRUE(f.txtAdd->hasControlFocus());
    press(f.txtAdd, Qt::Key_Return);
    EXPECT_TRUE(f.txtAdd->hasControlFocus());
    press(f.txtAdd, Qt::Key_Return);
    EXPECT_TRUE(f.txtcity->hasControlFocus());
}

TEST_F(BranchTest, EnterDownAndRightGoForwardUpAndLeftBack)
{
    frmbranch &f = branch();
    f.Command1[0]->raiseClick();
    // Where from and to are the same control, the key must not move the focus: Up and Left have
    // nowhere to go from the name, the first field.
    const struct {
        forms::Control *from;
        Qt::Key key;
        forms::Control *to;
    } cases[] = {
        {f.txtName, Qt::Key_Right, f.txtAdd},  {f.txtName, Qt::Key_Up, f.txtName},
        {f.txtName, Qt::Key_Left, f.txtName},  {f.txtAdd, Qt::Key_Left, f.txtName},
        {f.txtAdd, Qt::Key_Down, f.txtcity},   {f.txtcity, Qt::Key_Return, f.txtphno},
        {f.txtcity, Qt::Key_Up, f.txtAdd},     {f.txtphno, Qt::Key_Down, f.txtEmail},
        {f.txtphno, Qt::Key_Left, f.txtcity},  {f.txtEmail, Qt::Key_Return, f.txtpfno},
        {f.txtEmail, Qt::Key_Right, f.txtpfno}, {f.txtEmail, Qt::Key_Up, f.txtphno},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.from->Name() + QLatin1Char(' ') + QString::number(int(c.key), 16)).toStdString());
        c.from->SetFocus();
        press(c.from, c.key);
        EXPECT_TRUE(c.to->hasControlFocus());
    }
    // The focused field white on black, black on the screen colour once left.
    f.txtphno->SetFocus();
    EXPECT_EQ(f.txtphno->BackColor(), 0u);
    EXPECT_EQ(f.txtphno->ForeColor(), 0xFFFFFFu);
    // The colours are put back on leaving the field, so the focus has to reach another control
    // before the old one is checked.
    f.txtEmail->SetFocus();
    EXPECT_EQ(f.txtphno->BackColor(), 0xC0DCE3u);
}

} // namespace

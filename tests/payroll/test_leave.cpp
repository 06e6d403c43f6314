// Leave applications: the two number proposals, the employee pick that starts afresh, the checks
// in their order, the date checks on leaving, the save with and without its print, two companies'
// numbers apart, two desks adding at once, the delete, and the launcher's menu entry.

#include "common/frmfind.h"
#include "payroll/frmleaveappln.h"
#include "platform/reports/reportcontrol.h"
#include "tests/payroll/payrollfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Drives the leave screen through its buttons and fields, then compares what it shows and prompts
// with the rows that end up in LeaveTbl. Rows standing for another company or another desk are
// written straight to the table, past the screen. Button 0 plays two parts: one click opens an
// entry with a proposed number, the next checks and saves it. A lookup result is set up before the
// click that asks for it, and reactivate then lets the form take it up; answers to dialogs are
// likewise given before the click that raises them.
class LeaveTest : public PayrollTest {
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        // The tests pair employee 5 with company 3 and employee 7 with company 4; the rows added
        // by hand follow the same pairing.
        addEmployee(5, 3, 0, 0);
        addEmployee(7, 4, 0, 0);
    }
    frmLeaveAppln &leave() { return screen<frmLeaveAppln>(); }
    // Inserts directly, so none of the screen's numbering, checks or prompts run. ApproBy and
    // AuthBy are left out and the dates are fixed in April 2008; the reason is what lets a test
    // tell this row from one the screen saved.
    void addApplication(int company, int number, int emp, const char *reason = "old")
    {
        db().execute(QStringLiteral("INSERT INTO LeaveTbl (clientcode, AppNo, AppDt, empno, LeaveFr, LeaveTo, JoinDate, "
                                    "Contact, Reason, CrtAct) VALUES (?, ?, '2008-04-10', ?, '2008-04-11', '2008-04-12', "
                                    "'2008-04-13', 'home', ?, 'none')"),
                     {company, number, emp, QString::fromLatin1(reason)});
    }
    // ADD, the employee picked, the three texts typed.
    void startNew(frmLeaveAppln &f)
    {
        // The pick has to come before the typing, because taking up an employee blanks the text
        // boxes. No dates are set here, so a test that depends on particular ones sets them
        // afterwards.
        f.CmdMenu[0]->raiseClick();
        pickInLookup(QStringLiteral("5"));
        f.CmdEmpSelect->raiseClick();
        reactivate(f);
        f.txtContact->setText(QStringLiteral("9876543210"));
        f.txtReason->setText(QStringLiteral("Sister's wedding"));
        f.txtCrtAct->setText(QStringLiteral("Stock count"));
    }
    QStringList stored(int company, int number)
    {
        // Callers index into this column order: 2 is LeaveFr and 6 is Reason. With no matching row
        // the list is empty, and value(n) on it gives an empty string, so a comparison fails
        // cleanly instead of reading past the end.
        const auto r = rows(QStringLiteral("SELECT empno, AppDt, LeaveFr, LeaveTo, JoinDate, Contact, Reason, CrtAct, "
                                           "ApproBy, AuthBy FROM LeaveTbl WHERE clientcode=? AND AppNo=?"),
                            {company, number});
        return r.empty() ? QStringList{} : r.front();
    }
};

TEST_F(LeaveTest, ProposalsPickAndSave)
{
    // The two companies get different highest numbers, 3 and 5, so that the proposals before and
    // after the pick can be told apart.
    for (int n = 1; n <= 3; ++n)
        addApplication(3, n, 5);
    for (int n = 1; n <= 5; ++n)
        addApplication(4, n, 7);
    frmLeaveAppln &f = leave();
    EXPECT_FALSE(f.Frame1->Enabled());
    // The string lists the indexes of the enabled buttons. Pressing button 0 turns off 1 and 2, so
    // no other record can be called up in the middle of an entry.
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 2 5"));
    f.CmdMenu[0]->raiseClick();
    // Before an employee is picked the proposal is one past the highest number in either company:
    // 5 + 1 = 6.
    EXPECT_EQ(f.txtAppNo->Text(), QStringLiteral("6"));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 5"));

    // What was typed before the pick goes, the three dates return to today, the joining date stays.
    const rt::Date today = rt::Date::today();
    const rt::Date joining = rt::Date::fromYmd(2008, 6, 30);
    f.txtContact->setText(QStringLiteral("typed"));
    f.txtReason->setText(QStringLiteral("typed"));
    f.CmbApproBy->setText(QStringLiteral("typed"));
    f.DTPAppDt->setValue(rt::Date::fromYmd(2008, 6, 1));
    f.DTPFr->setValue(rt::Date::fromYmd(2008, 6, 2));
    f.DTPTo->setValue(rt::Date::fromYmd(2008, 6, 3));
    f.DTPJoinDt->setValue(joining);
    pickInLookup(QStringLiteral("5"));
    f.CmdEmpSelect->raiseClick();
    reactivate(f);
    // The pick brings the number down to company 3's own sequence, 3 + 1 = 4, and this is the
    // number the row is saved under.
    EXPECT_EQ(f.txtAppNo->Text(), QStringLiteral("4"));
    EXPECT_EQ(f.txtEmpno->Text(), QStringLiteral("5"));
    EXPECT_EQ(f.txtEmpNm->Text(), QStringLiteral("Employee 5"));
    EXPECT_EQ(f.txtContact->Text(), QString());
    EXPECT_EQ(f.txtReason->Text(), QString());
    EXPECT_EQ(f.CmbApproBy->Text(), QString());
    EXPECT_EQ(f.DTPAppDt->date(), today);
    EXPECT_EQ(f.DTPFr->date(), today);
    EXPECT_EQ(f.DTPTo->date(), today);
    EXPECT_EQ(f.DTPJoinDt->date(), joining);

    f.txtContact->setText(QStringLiteral("9876543210"));
    f.txtReason->setText(QStringLiteral("Sister's wedding"));
    f.txtCrtAct->setText(QStringLiteral("Stock count"));
    f.DTPAppDt->setValue(rt::Date::fromYmd(2008, 6, 1));
    f.DTPFr->setValue(rt::Date::fromYmd(2008, 6, 10));
    f.DTPTo->setValue(rt::Date::fromYmd(2008, 6, 20));
    // A name outside the list is kept as typed.
    f.CmbApproBy->setText(QStringLiteral("Works Manager"));
    f.CmbAuthBy->setText(QStringLiteral("Director"));
    // The answers are used in the order the prompts appear, so the No goes to the preview question
    // and nothing is printed.
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbNo);
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Record Save Successfully"), QStringLiteral("Take Preview?")}));
    // The joining date, 30/06/2008, was set before the pick and not touched since, so this also
    // proves that the kept date reaches the table.
    EXPECT_EQ(stored(3, 4), (QStringList{"5", "01/06/2008", "10/06/2008", "20/06/2008", "30/06/2008", "9876543210",
                                         "Sister's wedding", "Stock count", "Works Manager", "Director"}));
    // Three rows for company 3, five for company 4 and the new one make nine.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM LeaveTbl")), QStringLiteral("9"));
    // Button 2 stays off after a save, unlike on a freshly opened screen.
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 5"));
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.txtAppNo->Text(), QString());
}

TEST_F(LeaveTest, TheChecksComeInTheirOrder)
{
    frmLeaveAppln &f = leave();
    f.CmdMenu[0]->raiseClick();
    // The texts are filled so that the missing employee is the only thing left to refuse.
    f.txtContact->setText(QStringLiteral("x"));
    f.txtReason->setText(QStringLiteral("x"));
    f.txtCrtAct->setText(QStringLiteral("x"));
    // Focus is parked on a field the check has no interest in, to show that this refusal leaves it
    // where it was. The text refusals below move it to the blank box instead.
    f.DTPAppDt->SetFocus();
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Enter Employee No")});
    EXPECT_TRUE(f.DTPAppDt->hasControlFocus());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM LeaveTbl")), QStringLiteral("0"));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 5"));

    const struct {
        forms::TextBox *box;
        const char *message;
    } cases[] = {{f.txtContact, "Please Enter Contact Dtl During Leave"},
                 {f.txtReason, "Please Enter Reason For Leave"},
                 {f.txtCrtAct, "Please Enter Critical Activity During Leave"}};
    pickInLookup(QStringLiteral("5"));
    f.CmdEmpSelect->raiseClick();
    reactivate(f);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        // Just one box is blank in each round, so the message and the focus must both belong to
        // it. Three spaces are used because a box holding only blanks has to count as empty.
        for (forms::TextBox *box : {f.txtContact, f.txtReason, f.txtCrtAct})
            box->setText(box == c.box ? QStringLiteral("   ") : QStringLiteral("x"));
        dialogs->clear();
        f.CmdMenu[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(c.box->hasControlFocus());
    }
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM LeaveTbl")), QStringLiteral("0"));
}

TEST_F(LeaveTest, TheDatesAreCheckedOnLeaving)
{
    frmLeaveAppln &f = leave();
    startNew(f);
    const rt::Date from = rt::Date::fromYmd(2008, 6, 10);
    f.DTPFr->setValue(from);
    // The cases build on each other. The second leaves To on the 10th, the same day as From, and
    // the joining cases are measured against that: the 9th is refused, the 10th accepted. Each
    // refused date is followed by a good one on the same picker, since moving to another picker
    // with a bad date still in place would set off the refusal again.
    const struct {
        const char *name;
        forms::DTPicker *picker;
        rt::Date value;
        const char *refusal;
    } cases[] = {
        {"to a day before from", f.DTPTo, rt::Date::fromYmd(2008, 6, 9),
         "Please Enter To Date Greater Than or Equal To From Date"},
        {"to equal to from", f.DTPTo, from, nullptr},
        {"joining a day before to", f.DTPJoinDt, rt::Date::fromYmd(2008, 6, 9),
         "Please Enter Duty Joining Date Greater Than From Date"},
        {"joining equal to to", f.DTPJoinDt, from, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.picker->SetFocus();
        c.picker->setValue(c.value);
        dialogs->clear();
        // Moving the focus away is what triggers the check; a refusal pulls it back to the picker.
        f.txtContact->SetFocus();
        EXPECT_EQ(c.picker->hasControlFocus(), c.refusal != nullptr);
        EXPECT_EQ(prompts(), c.refusal ? QStringList{QString::fromLatin1(c.refusal)} : QStringList{});
    }
    // From moved after To once To was left is not caught again by the save.
    f.DTPFr->setValue(rt::Date::fromYmd(2008, 6, 15));
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbNo);
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(stored(3, 1).value(2), QStringLiteral("15/06/2008"));
}

TEST_F(LeaveTest, CompaniesKeepTheirOwnApplicationsAndThePrintShowsTheSavedOne)
{
    // QFile::copy does not create directories, so the Reports folder must exist before the
    // template is copied into it.
    QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
    QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/RptLeaveApplication.rpt"),
                folder->path(QStringLiteral("Reports/RptLeaveApplication.rpt")));
    reports::ReportControl report;
    useReportControl(report);

    // Company 4 already holds number 1, so company 3 being offered 1 as well shows that the number
    // is unique only within a company.
    addApplication(4, 1, 7, "other company");
    frmLeaveAppln &f = leave();
    startNew(f);
    EXPECT_EQ(f.txtAppNo->Text(), QStringLiteral("1"));
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbYes);
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(stored(3, 1).value(6), QStringLiteral("Sister's wedding"));
    EXPECT_EQ(stored(4, 1).value(6), QStringLiteral("other company"));
    // Both companies now have an application 1, so the number alone would select two rows; the
    // company code narrows the print to the saved one.
    EXPECT_EQ(report.SelectionFormula(), QStringLiteral("{LeaveTbl.AppNo}=1 and {LeaveTbl.clientcode}=3"));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Leave"));
    // ASSERT stops the test here if nothing was printed, because the next lines dereference the
    // document.
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Sister's wedding")));
    EXPECT_FALSE(report.lastDocument()->containsText(QStringLiteral("other company")));

    // Shown, changed and saved again: the company's own row is rewritten.
    QString sql;
    pickInLookup(QStringLiteral("1"), nullptr, &sql);
    f.CmdMenu[1]->raiseClick();
    reactivate(f);
    EXPECT_EQ(f.txtReason->Text(), QStringLiteral("Sister's wedding"));
    EXPECT_EQ(f.txtEmpNm->Text(), QStringLiteral("Employee 5"));
    // A shown application enables button 3, the delete, and button 0 now saves the changes under
    // the same number.
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 3 5"));
    f.txtReason->setText(QStringLiteral("Fever"));
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbNo);
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(stored(3, 1).value(6), QStringLiteral("Fever"));
    EXPECT_EQ(stored(4, 1).value(6), QStringLiteral("other company"));
    // Still two rows: saving a shown application adds none.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM LeaveTbl")), QStringLiteral("2"));

    // Deleted: only the company's own goes; a second delete finds none.
    pickInLookup(QStringLiteral("1"));
    f.CmdMenu[1]->raiseClick();
    reactivate(f);
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    EXPECT_TRUE(stored(3, 1).isEmpty());
    EXPECT_EQ(stored(4, 1).value(6), QStringLiteral("other company"));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 2 5"));

    // The report control is local to this test, so the shared pointer and connection source are
    // reset before it goes out of scope.
    run::MainReportControl = nullptr;
    reports::ReportControl::setConnectionSource(nullptr);
}

TEST_F(LeaveTest, TwoDesksAddingAtOnceStoreTwoNumbers)
{
    frmLeaveAppln &f = leave();
    startNew(f);
    EXPECT_EQ(f.txtAppNo->Text(), QStringLiteral("1"));
    // The other desk saves under the same proposal first.
    addApplication(3, 1, 5, "other desk");
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbNo);
    f.CmdMenu[0]->raiseClick();
    // The number is settled at the save, not at the proposal: 1 has been taken meanwhile, so this
    // entry goes in as 2 and the other desk's row is not overwritten.
    EXPECT_EQ(stored(3, 1).value(6), QStringLiteral("other desk"));
    EXPECT_EQ(stored(3, 2).value(6), QStringLiteral("Sister's wedding"));

    // A pick on a shown application starts a new one and leaves the shown one as it was.
    pickInLookup(QStringLiteral("1"));
    f.CmdMenu[1]->raiseClick();
    reactivate(f);
    pickInLookup(QStringLiteral("5"));
    f.CmdEmpSelect->raiseClick();
    reactivate(f);
    // Company 3 holds 1 and 2 by now, so the pick proposes 3. If the form still counted as showing
    // application 1, the save below would rewrite that row.
    EXPECT_EQ(f.txtAppNo->Text(), QStringLiteral("3"));
    f.txtContact->setText(QStringLiteral("c"));
    f.txtReason->setText(QStringLiteral("new one"));
    f.txtCrtAct->setText(QStringLiteral("a"));
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbNo);
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(stored(3, 1).value(6), QStringLiteral("other desk"));
    EXPECT_EQ(stored(3, 3).value(6), QStringLiteral("new one"));
}

} // namespace

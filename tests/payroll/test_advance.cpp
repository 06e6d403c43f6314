// Salary advances: numbers within the company taken at the save, the checks in their order, an
// advance shown, changed, renumbered and deleted, the employee pick, and the launcher's menu.

#include "common/frmfind.h"
#include "payroll/frmadvance.h"
#include "tests/payroll/payrollfixture.h"

#include <QTest>

namespace {

// Runs the advance screen from ADD or VIEW to the save and compares the rows of
// PAYROLLAdvanceEntry with what was typed. Button 0 of CmdMenu starts and saves an entry, 1 opens
// the lookup of saved advances and 3 deletes. Employees are picked in a lookup that opens from the
// name box or from CmdEmpSelect, and its answer is queued or a handler set before the key or click
// that opens it. Rows seeded by addAdvance carry the remark "old" and those entered by startNew
// "festival", which tells them apart afterwards.
class AdvanceTest : public PayrollTest {
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        // Only employee 5 fits the signed-in company 3. Employee 6 has left and employee 7 belongs
        // to company 4, so neither may be offered by the pick.
        addEmployee(5, 3, 0, 0);
        addEmployee(6, 3, 0, 0, 0, "Y");
        addEmployee(7, 4, 0, 0);
    }
    frmAdvance &adv() { return screen<frmAdvance>(); }
    // ADD with the employee picked, an amount and a remark.
    void startNew(frmAdvance &f, const QString &amount = QStringLiteral("1500"))
    {
        f.CmdMenu[0]->raiseClick();
        // Queued first, because the key typed into the name box on the next line already opens the
        // lookup.
        pickInLookup(QStringLiteral("5"));
        type(f.txtEmpNm, QStringLiteral("E"));
        reactivate(f);
        type(f.txtAdvAmt, amount);
        f.txtRmrk->setText(QStringLiteral("festival"));
    }
    // Goes past the screen and its checks, so it can also seed another company or an employee
    // number that does not exist.
    void addAdvance(int company, int number, int emp = 5, double amount = 100)
    {
        db().execute(QStringLiteral("INSERT INTO PAYROLLAdvanceEntry (clientcode, VoucherNo, VoucherDt, MMYYYY, EmpNo, "
                                    "AdvAmt, Rmrk) VALUES (?, ?, '2008-04-10', '2008-04-01', ?, ?, 'old')"),
                     {company, number, emp, amount});
    }
};

TEST_F(AdvanceTest, AnAdvanceIsNumberedWithinTheCompanyAndSaved)
{
    // Numbers 1 to 5 of company 4 must not count. The new advance of company 3 gets 1 and not 6.
    for (int n = 1; n <= 5; ++n)
        addAdvance(4, n, 7);
    frmAdvance &f = adv();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 2 5"));
    startNew(f, QStringLiteral("1500.50"));
    EXPECT_EQ(f.txtVchrNo->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.txtEmpno->Text(), QStringLiteral("5"));
    EXPECT_EQ(f.txtEmpNm->Text(), QStringLiteral("Employee 5"));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 5"));
    // Only the month of this date is kept: 20 May is stored as 01/05/2008. The voucher date below
    // keeps its day, 18.
    f.DTPMY->setValue(rt::Date::fromYmd(2008, 5, 20));
    f.DtpVchrDt->setValue(rt::Date::fromYmd(2008, 5, 18));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Save Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT clientcode, VoucherNo, VoucherDt, MMYYYY, EmpNo, AdvAmt, Rmrk FROM "
                                  "PAYROLLAdvanceEntry WHERE clientcode=3")),
              (std::vector<QStringList>{{"3", "1", "18/05/2008", "01/05/2008", "5", "1500.5", "festival"}}));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 5"));
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.txtVchrNo->Text(), QString());
}

TEST_F(AdvanceTest, TheChecksComeInTheirOrder)
{
    frmAdvance &f = adv();
    f.CmdMenu[0]->raiseClick();
    // The steps build on each other. Each one mends just what the previous message asked for, so
    // the next message shows which check follows: remark, amount, name, employee number, amount as
    // a number, voucher number. An amount of "0" counts as filled in.
    const struct {
        const char *name;
        std::function<void()> set;
        const char *message;
    } steps[] = {
        {"remark and amount empty", [] {}, "Please Enter Remark"},
        {"amount empty", [&] { f.txtRmrk->setText(QStringLiteral("x")); }, "Please Enter Amount"},
        {"no employee", [&] { f.txtAdvAmt->setText(QStringLiteral("0")); }, "Please Enter Employee Name"},
        {"a name without a number", [&] { f.txtEmpNm->setText(QStringLiteral("Someone")); }, "Please Enter Empoyee Name"},
        // "/" passes the key filter.
        {"an amount that is no number",
         [&] {
             // The employee number has to be there first, or the save would stop at the employee
             // check before it looks at "1/2".
             f.txtEmpno->setText(QStringLiteral("5"));
             f.txtAdvAmt->setText(QStringLiteral("1/2"));
         },
         "Please Enter The Amount As A Number."},
        {"no voucher number", [&] { f.txtAdvAmt->setText(QStringLiteral("0")); f.txtVchrNo->setText(QString()); },
         "Please Enter VOUCHER No."},
    };
    // The form is not reset between steps, so their order in the table matters.
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        dialogs->clear();
        s.set();
        f.CmdMenu[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(s.message)});
    }
    EXPECT_TRUE(f.txtVchrNo->hasControlFocus());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLAdvanceEntry")), QStringLiteral("0"));
    // An amount of 0 is an advance.
    dialogs->clear();
    // The one field still missing. Everything else was filled in by the steps above.
    f.txtVchrNo->setText(QStringLiteral("1"));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Save Successfully")});
}

TEST_F(AdvanceTest, ANumberTakenMeanwhileMovesOnAndATypedOneOfAnotherAdvanceIsRefused)
{
    frmAdvance &f = adv();
    startNew(f);
    EXPECT_EQ(f.txtVchrNo->Text(), QStringLiteral("1"));
    addAdvance(3, 1);   // another desk saved number 1 meanwhile
    // The 1 on the screen was proposed and not typed, so the save quietly moves on to 2 and
    // reports success.
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Save Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT VoucherNo, Rmrk FROM PAYROLLAdvanceEntry ORDER BY VoucherNo")),
              (std::vector<QStringList>{{"1", "old"}, {"2", "festival"}}));

    dialogs->clear();
    startNew(f);
    EXPECT_EQ(f.txtVchrNo->Text(), QStringLiteral("3"));
    // A number typed by the user is treated differently: it is refused and not replaced, and the
    // entry stays open.
    f.txtVchrNo->setText(QStringLiteral("1"));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("This VOUCHER No. Belongs To Another Advance.")});
    EXPECT_TRUE(f.txtVchrNo->hasControlFocus());
    EXPECT_EQ(f.CmdMenu[0]->Caption(), QStringLiteral("SAVE"));
    // The remark is still "old", so the refused save did not write over the other advance.
    EXPECT_EQ(value(QStringLiteral("SELECT Rmrk FROM PAYROLLAdvanceEntry WHERE VoucherNo=1")), QStringLiteral("old"));
}

TEST_F(AdvanceTest, AShownAdvanceIsChangedRenumberedAndDeleted)
{
    addAdvance(3, 1, 5, 700);
    addAdvance(3, 2, 5, 800);
    addAdvance(3, 9, 77, 900);   // its employee is gone: not listed
    frmAdvance &f = adv();
    std::vector<QStringList> listed;
    // Stands in for the user while the lookup is open: it notes the rows offered, then searches
    // and presses Return. It runs inside the click on VIEW below, so the list it fills is ready
    // right after that click.
    dialogs->onModal([&listed](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        // The lookup's rows are counted from 1, hence the loop up to and including ItemCount().
        for (int i = 1; i <= find.lstHELP->ItemCount(); ++i)
            listed.push_back({find.lstHELP->itemText(i), find.lstHELP->subItem(i, 1)});
        find.TxtFind->setText(QStringLiteral("Employee 5"));
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Return);
    });
    f.CmdMenu[1]->raiseClick();
    // Advances 1 and 2 are offered. Number 9 is in the table, but no employee 77 exists to list it
    // under.
    EXPECT_EQ(listed.size(), 2u);
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 3 5"));
    EXPECT_EQ(f.txtVchrNo->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.txtAdvAmt->Text(), QStringLiteral("700"));
    EXPECT_EQ(f.txtEmpNm->Text(), QStringLiteral("Employee 5"));
    EXPECT_EQ(f.DTPMY->date(), rt::Date::fromYmd(2008, 4, 1));

    // Its own number: rewritten.
    f.txtAdvAmt->setText(QStringLiteral("750"));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT AdvAmt FROM PAYROLLAdvanceEntry WHERE VoucherNo=1")), QStringLiteral("750"));

    // Another advance's number: refused. A free one: a new advance, the shown one kept.
    pickInLookup(QStringLiteral("Employee 5"));
    f.CmdMenu[1]->raiseClick();
    dialogs->clear();
    f.txtVchrNo->setText(QStringLiteral("2"));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("This VOUCHER No. Belongs To Another Advance.")});
    // The amount shown is that of advance 1, so the new row 4 also has 750 while row 1 stays in
    // place.
    f.txtVchrNo->setText(QStringLiteral("4"));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(rows(QStringLiteral("SELECT VoucherNo, AdvAmt FROM PAYROLLAdvanceEntry WHERE clientcode=3 ORDER BY VoucherNo")),
              (std::vector<QStringList>{{"1", "750"}, {"2", "800"}, {"4", "750"}, {"9", "900"}}));

    // Delete says it only when a row went.
    pickInLookup(QStringLiteral("Employee 5"));
    f.CmdMenu[1]->raiseClick();
    dialogs->clear();
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLAdvanceEntry WHERE VoucherNo=1")), QStringLiteral("0"));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 2 5"));
    // Advance 1 is gone, so this opens another one. The delete goes by the number in the box, and
    // as 55 is not saved, no row is removed and the message says so.
    pickInLookup(QStringLiteral("Employee 5"));
    f.CmdMenu[1]->raiseClick();
    f.txtVchrNo->setText(QStringLiteral("55"));
    dialogs->clear();
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("No Advance Of This VOUCHER No. Is Saved")}));

    // A cancelled VIEW empties the screen and locks it.
    pickInLookup(QString());
    f.CmdMenu[1]->raiseClick();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.txtVchrNo->Text(), QString());
}

TEST_F(AdvanceTest, ThePickOffersTheCompanysEmployeesStillThere)
{
    frmAdvance &f = adv();
    f.CmdMenu[0]->raiseClick();
    std::vector<QString> offered;
    QString search;
    // Reads the search text before anything else is done to the lookup, then leaves it with
    // Escape, so no employee is chosen.
    dialogs->onModal([&](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        search = find.TxtFind->Text();
        for (int i = 1; i <= find.lstHELP->ItemCount(); ++i)
            offered.push_back(find.lstHELP->subItem(i, 1));
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
    });
    // A text to lose: if the typed key or the cancelled pick changed the name box, it would no
    // longer read "Kept".
    f.txtEmpNm->setText(QStringLiteral("Kept"));
    type(f.txtEmpNm, QStringLiteral("5"));
    // The key that opened the lookup becomes its search text and does not end up in the name box.
    EXPECT_EQ(search, QStringLiteral("5"));
    EXPECT_EQ(offered, std::vector<QString>{QStringLiteral("Employee 5")});
    EXPECT_EQ(f.txtEmpNm->Text(), QStringLiteral("Kept"));
    // "..." picks too.
    pickInLookup(QStringLiteral("5"));
    f.CmdEmpSelect->raiseClick();
    EXPECT_EQ(f.txtEmpno->Text(), QStringLiteral("5"));
}

} // namespace

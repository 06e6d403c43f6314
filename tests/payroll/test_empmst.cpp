// The employee master: numbers over the whole table, the checks before a save word for word, the
// row written from the fields and shown again, names turned into numbers, leaving, delete guards;
// the lookup fields, the lists, the date checks and the key chain; the pay boxes and their total.

#include "common/frmfind.h"
#include "common/screenregistry.h"
#include "payroll/payrollscreens.h"
#include "payroll/frmempmst.h"
#include "payroll/payslip.h"
#include "platform/data/connection.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "tests/payroll/payrollfixture.h"
#include "tests/support/serverdb.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

namespace {

// Works the employee screen against a small set of masters and reads PAYROLLEmpMast back. SetUp
// supplies the names that the fields turn into numbers, startNew fills a new entry, save presses
// the first button, and view brings a stored row back through the lookup. Company 3 is the one in
// use; rows of company 4 show which lookups and numbers reach beyond it. The case with two desks
// adds a second connection to the same database and runs both sides in turn on one thread.
class EmpMstTest : public PayrollTest {
protected:
    void SetUp() override
    {
        // Comes first because the inserts below already use db().
        PayrollTest::SetUp();
        // Without a tax row, ADD brings up "Fill Taxes In Tax Master...", which would upset the
        // cases that compare prompts.
        db().execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, esi, clientcode) "
                                    "VALUES (1, '2008-04-01', 12, 1.75, 3)"));
        // Forge belongs to company 4, as do Welder and Nasik below, so the lookup case can tell
        // whether rows of another company are offered.
        db().execute(QStringLiteral("INSERT INTO PAYROLLDept (DeptNo, DeptName, clientcode) VALUES "
                                    "(1, 'Stores', 3), (2, 'Maintenance Section', 3), (3, 'Forge', 4)"));
        db().execute(QStringLiteral("INSERT INTO PAYROLLDesg (DesgNo, DesgName, clientcode) VALUES "
                                    "(1, 'Fitter', 3), (2, 'Welder', 4)"));
        db().execute(QStringLiteral("INSERT INTO payrollbranchmaster (clientcode, branchcode, txtName, txtcity) "
                                    "VALUES (3, 1, 'Pune', 'Pune'), (4, 2, 'Nasik', 'Nasik')"));
        // The bank is a party: its name in the bank field is stored as BANKCODE 50.
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, city) VALUES (50, 'State Bank', 'Pune')"));
    }

    frmEmpMst &emp() { return screen<frmEmpMst>(); }

    // ADD and every compulsory field filled.
    void startNew(frmEmpMst &f, const QString &token = QStringLiteral("21"), const QString &name = QStringLiteral("Ravi"))
    {
        // Needs the screen at browsing, where this button means ADD. The fields are filled with
        // setText because a typed key in a lookup field would open its lookup.
        f.CmdMenu[0]->raiseClick();
        f.txtTicketNo->setText(token);
        f.txtEmpNm->setText(name);
        f.cmbStaff->setText(QStringLiteral("Monthly"));
        f.txtbranch->setText(QStringLiteral("Pune"));
        f.CmbDesigNo->setText(QStringLiteral("Fitter"));
        f.CmbDeptNo->setText(QStringLiteral("Stores"));
    }
    // The same button as ADD; it saves just while an entry is open.
    void save(frmEmpMst &f) { f.CmdMenu[0]->raiseClick(); }
    void view(frmEmpMst &f, const QString &name)
    {
        pickInLookup(name);
        f.CmdMenu[1]->raiseClick();
        // The screen is activated again after the lookup has closed and before a case reads its
        // fields.
        reactivate(f);
    }
    // The next lookup's rows, first column only; closed without a choice.
    void lookupRows(QStringList *seen)
    {
        // Installed before the key that opens the lookup, since it runs while that form is modal.
        // The list behind seen must still exist by then.
        dialogs->onModal([seen](forms::Form &form) {
            // The cast is unchecked, so the next modal form has to be the lookup and not a message
            // or another screen.
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
            // The activation may already have closed the form, in which case its controls are left
            // alone.
            if (!find.isLoaded())
                return;
            // The list counts from 1, so the last item is at ItemCount() itself.
            for (int i = 1; i <= find.lstHELP->ItemCount(); ++i)
                *seen << find.lstHELP->itemText(i);
            // Closes the lookup without a choice; the modal form would otherwise stay open and the
            // key press that opened it would not return.
            QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
        });
    }
    // Gives the row the fixed joining date 1 June 2005, which the check of the leaving date counts
    // from, and leaves department, designation and branch unset.
    void addRow(int empNo, int company, int token, const char *name, const char *father = "", const char *address = "")
    {
        db().execute(QStringLiteral("INSERT INTO PAYROLLEmpMast (empno, clientcode, ticketno, empname, FathName, address, "
                                    "JDate, Lft) VALUES (?, ?, ?, ?, ?, ?, '2005-06-01', 'N')"),
                     {empNo, company, token, QString::fromLatin1(name), QString::fromLatin1(father),
                      QString::fromLatin1(address)});
    }
};

TEST_F(EmpMstTest, NumbersAreTakenOverTheWholeTableAtTheSave)
{
    struct Case {
        const char *name;
        // In the second case company 3 ends at 5, so the screen proposes 6, while the whole table
        // ends at 9 in company 4, so the save stores 10. The proposal is just what is shown until
        // then.
        std::vector<std::pair<int, int>> rows;   // (empno, company)
        const char *proposed;
        const char *stored;
    } cases[] = {
        {"an empty table", {}, "1", "1"},
        {"another company holds the largest", {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 4}}, "6", "10"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM PAYROLLEmpMast"));
        // Tokens start at 101, clear of the 21 that startNew uses, so the check for a used token
        // cannot stop the save.
        for (const auto &[no, company] : c.rows)
            addRow(no, company, 100 + no, "Old");
        dialogs->clear();
        frmEmpMst &f = emp();
        startNew(f);
        EXPECT_EQ(f.txtEmpNo->Text(), QString::fromLatin1(c.proposed));
        save(f);
        EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Save Current Entry..."), QStringLiteral("Record Save Successfully")}));
        EXPECT_EQ(value(QStringLiteral("SELECT empno FROM PAYROLLEmpMast WHERE empname='Ravi'")), QString::fromLatin1(c.stored));
        EXPECT_EQ(f.CmdMenu[0]->Caption(), QStringLiteral("ADD"));
        EXPECT_FALSE(f.Frameitem->Enabled());
        EXPECT_FALSE(f.Framecal->Enabled());
        EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 5"));
    }
}

TEST_F(EmpMstTest, TheEightChecksComeInOrderWordForWord)
{
    addRow(1, 3, 7, "Ravi", "Shankar", "Bhosari");
    frmEmpMst &f = emp();
    f.CmdMenu[0]->raiseClick();
    // The steps build on one another: each one mends what the previous save was refused for, so
    // that the next check is reached. They cannot be reordered or run singly.
    struct Step {
        std::function<void()> before;
        const char *message;
        forms::Control *focus;
    } steps[] = {
        {[] {}, "Please Enter Ticket No.", f.txtTicketNo},
        {[&] { f.txtTicketNo->setText(QStringLiteral("007")); }, "Please Enter Employee Name.", f.txtEmpNm},
        {[&] { f.txtEmpNm->setText(QStringLiteral("Ravi")); }, "Please Select Payment Type From List.", f.cmbStaff},
        {[&] { f.cmbStaff->setText(QStringLiteral("Monthly")); }, "Please Select txtbranch From List.", f.txtbranch},
        {[&] { f.txtbranch->setText(QStringLiteral("Pune")); }, "Please Select CmbDesigNo Type From List.", f.CmbDesigNo},
        {[&] { f.CmbDesigNo->setText(QStringLiteral("Fitter")); }, "Please Select CmbDeptNo Type From List.", f.CmbDeptNo},
        // 007 is token 7, which the company has.
        {[&] { f.CmbDeptNo->setText(QStringLiteral("Stores")); }, "This Ticket No already present,Please Re-Enter Ticket No",
         f.txtTicketNo},
        {[&] {
             // Token 8 is free, but name, father and address now all match the stored row, so the
             // duplicate check answers next.
             f.txtTicketNo->setText(QStringLiteral("8"));
             f.txtFatherNm->setText(QStringLiteral("Shankar"));
             f.txtAdd->setText(QStringLiteral("Bhosari"));
         },
         "Check Duplication of Emp Name , Father Name ", f.txtEmpNm},
        {[&] {
             // The new address ends the duplicate, and 8a reaches the last check. A token that is
             // not a number is thus reported after the duplicate check and not with the first one.
             f.txtTicketNo->setText(QStringLiteral("8a"));
             f.txtAdd->setText(QStringLiteral("Chakan"));
         },
         "Please Enter The Token No As A Number.", f.txtTicketNo},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.message);
        dialogs->clear();
        s.before();
        save(f);
        // A single prompt shows that the checks stop at the first failure and that the question
        // before saving is not asked until all have passed.
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(s.message)});
        EXPECT_TRUE(s.focus->hasControlFocus());
        EXPECT_EQ(f.CmdMenu[0]->Caption(), QStringLiteral("SAVE"));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLEmpMast")), QStringLiteral("1"));

    // Another address is another employee; blanks in the name pass.
    dialogs->clear();
    f.txtTicketNo->setText(QStringLiteral("8"));
    save(f);
    // last() is used because a save that goes ahead first asks "Save Current Entry...".
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Save Successfully"));
    startNew(f, QStringLiteral("9"), QStringLiteral("  "));
    save(f);
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Save Successfully"));
    // One row from addRow, one for the other address and one for the name of blanks; the eight
    // refusals added none.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLEmpMast")), QStringLiteral("3"));
}

TEST_F(EmpMstTest, ATokenOfAnotherCompanyIsFree)
{
    // The same token 7 that is refused within a company, held here by company 4. The entry types
    // it as 007 and it is stored as the number 7.
    addRow(1, 4, 7, "Other");
    frmEmpMst &f = emp();
    startNew(f, QStringLiteral("007"));
    save(f);
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Save Successfully"));
    EXPECT_EQ(value(QStringLiteral("SELECT ticketno FROM PAYROLLEmpMast WHERE clientcode=3")), QStringLiteral("7"));
}

TEST_F(EmpMstTest, TheRowIsWrittenFromTheFieldsAndShownAgain)
{
    frmEmpMst &f = emp();
    startNew(f);
    f.CmbEmpType->setText(QStringLiteral("Miss."));
    f.txtFatherNm->setText(QStringLiteral("Shankar"));
    f.txtAdd->setText(QStringLiteral("Plot 4\r\nBhosari"));
    f.DtpJoinDt->setValue(rt::Date::fromYmd(2006, 7, 1));
    f.DtpDOB->setValue(rt::Date::fromYmd(1980, 2, 29));
    f.txtPhNo->setText(QStringLiteral("020-2712"));
    f.cmbOTType->setText(QStringLiteral("One & Half"));
    f.cmbotcalon->setText(QStringLiteral("Gross"));
    // The rate is read up to the first character that is no part of a number, so 25.5 is stored.
    f.txtOTRt->setText(QStringLiteral("25.5x"));
    f.txtPfNo->setText(QStringLiteral("00123"));
    f.txtEsiNo->setText(QStringLiteral("MH/123"));
    f.CHKPF->setValue(forms::vbChecked);
    f.chkPt->setValue(forms::vbChecked);
    f.txtBasic->setText(QStringLiteral("5000"));
    f.txtHra->setText(QStringLiteral("1000.5"));
    f.txtBonus->setText(QStringLiteral("250"));
    // Left out of the total, as are the advance and the deduction below: 5000 + 1000.5 + 250 =
    // 6250.5.
    f.txtMisc->setText(QStringLiteral("99"));
    f.txtadvance->setText(QStringLiteral("500"));
    f.txtothded2->setText(QStringLiteral("120"));
    f.txtBankName->setText(QStringLiteral("State Bank"));
    f.txtAccNo->setText(QStringLiteral("0012-55"));
    f.txtNarretion->setText(QStringLiteral("night shift"));
    save(f);
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Save Successfully"));
    // Names come out as numbers: department, designation and branch 1, bank 50. The provident fund
    // number is text and keeps its leading zeros, the unticked box is stored as N, and LeftDt is
    // Null for someone who has not left.
    EXPECT_EQ(rows(QStringLiteral("SELECT clientcode, type, empno, ticketno, empname, FathName, address, JDate, BDate, Sex, "
                                  "PfNo, EsiNo, DeptNo, DesignNo, branchcode, Staff, PhNo, cmbOTType, cmbotcalon, OTRt, "
                                  "Pf, Esi, pt, Basic, Hra, Bonus, misc, Total, txtadvance, txtothded2, BANKCODE, "
                                  "BankAcNo, txtNarretion, Lft, LeftDt FROM PAYROLLEmpMast")),
              (std::vector<QStringList>{{"3", "Miss.", "1", "21", "Ravi", "Shankar", "Plot 4\r\nBhosari", "01/07/2006",
                                         "29/02/1980", "", "00123", "MH/123", "1", "1", "1", "Monthly", "020-2712",
                                         "One & Half", "Gross", "25.5", "Y", "N", "Y", "5000", "1000.5", "250", "99",
                                         "6250.5", "500", "120", "50", "0012-55", "night shift", "N", "<null>"}}));

    // Shown again: names back from the numbers, the total the sum.
    db().execute(QStringLiteral("UPDATE PAYROLLEmpMast SET Total=1"));
    view(f, QStringLiteral("Ravi"));
    EXPECT_EQ(f.CmdMenu[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 3 5"));
    // The choice of left or not is offered for a stored employee, while the date frame stays
    // hidden until Yes is chosen.
    EXPECT_TRUE(f.frmLeftYN->Visible());
    EXPECT_FALSE(f.frmLeft->Visible());
    EXPECT_EQ(f.CmbDeptNo->Text(), QStringLiteral("Stores"));
    EXPECT_EQ(f.CmbDesigNo->Text(), QStringLiteral("Fitter"));
    EXPECT_EQ(f.txtbranch->Text(), QStringLiteral("Pune"));
    EXPECT_EQ(f.txtBankName->Text(), QStringLiteral("State Bank"));
    EXPECT_EQ(f.txtPfNo->Text(), QStringLiteral("00123"));
    EXPECT_EQ(f.txtOTRt->Text(), QStringLiteral("25.5"));
    EXPECT_EQ(f.DtpJoinDt->date(), rt::Date::fromYmd(2006, 7, 1));
    EXPECT_EQ(f.CHKPF->Value(), forms::vbChecked);
    EXPECT_EQ(f.CHKESI->Value(), forms::vbUnchecked);
    // The table was set to 1 just before, so 6250.5 can come just from adding up the earnings
    // shown. The next save writes it back.
    EXPECT_EQ(f.txtTotal->Text(), QStringLiteral("6250.5"));

    // Left while editing: "Y" and the date; then "No" again: "N" and no date.
    f.optLeftY->setValue(true);
    EXPECT_TRUE(f.frmLeft->Visible());
    f.DtpLeftDt->setValue(rt::Date::fromYmd(2008, 5, 31));
    save(f);
    EXPECT_EQ(rows(QStringLiteral("SELECT empno, Lft, LeftDt, Total FROM PAYROLLEmpMast")),
              (std::vector<QStringList>{{"1", "Y", "31/05/2008", "6250.5"}}));
    view(f, QStringLiteral("Ravi"));
    EXPECT_TRUE(f.optLeftY->Value());
    EXPECT_EQ(f.DtpLeftDt->date(), rt::Date::fromYmd(2008, 5, 31));
    // The date is still in the hidden control, so the save must go by the option and not by the
    // control to store Null.
    f.optLeftNo->setValue(true);
    EXPECT_FALSE(f.frmLeft->Visible());
    save(f);
    EXPECT_EQ(rows(QStringLiteral("SELECT empno, Lft, LeftDt FROM PAYROLLEmpMast")),
              (std::vector<QStringList>{{"1", "N", "<null>"}}));
}

TEST_F(EmpMstTest, ADepartmentWithoutARowIsStoredAsZeroAndRefusedNextTime)
{
    frmEmpMst &f = emp();
    startNew(f);
    // The check before a save asks for some text, not for a known department, so this name passes
    // and finds no number.
    f.CmbDeptNo->setText(QStringLiteral("Canteen"));
    save(f);
    EXPECT_EQ(value(QStringLiteral("SELECT DeptNo FROM PAYROLLEmpMast")), QStringLiteral("0"));
    view(f, QStringLiteral("Ravi"));
    // No department has number 0, so the field comes back empty, and the next save is stopped as
    // if nothing had been entered.
    EXPECT_EQ(f.CmbDeptNo->Text(), QString());
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Select CmbDeptNo Type From List.")});

    // A name of the masters' full twenty characters is kept whole.
    f.CmbDeptNo->setText(QStringLiteral("Maintenance Section"));
    save(f);
    EXPECT_EQ(value(QStringLiteral("SELECT DeptNo FROM PAYROLLEmpMast")), QStringLiteral("2"));
}

TEST_F(EmpMstTest, DeleteIsRefusedToRoleOneAndWhileAnAdvanceNamesTheEmployee)
{
    addRow(5, 3, 7, "Ravi");
    addRow(6, 3, 8, "Sunil");
    db().execute(QStringLiteral("INSERT INTO PAYROLLAdvanceEntry (clientcode, VoucherNo, EmpNo, AdvAmt) VALUES (3, 1, 6, 500)"));
    frmEmpMst &f = emp();

    view(f, QStringLiteral("Ravi"));
    dialogs->clear();
    // Nothing refers to employee 5, as the delete at the end of this case shows, so the refusal
    // here comes from the role. No answer is queued in this case; the default lets the question
    // through.
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("You Don't Have Rights To Delete Record")}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLEmpMast")), QStringLiteral("2"));

    // Stays in force for the rest of the case, so the refusals that follow come from the related
    // records.
    run::CurrentRoleId = 2;
    view(f, QStringLiteral("Sunil"));
    dialogs->clear();
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                      QStringLiteral("You Have Related Record To This In Another Record. Delete Those First.")}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLEmpMast WHERE empno=6")), QStringLiteral("1"));

    // Nor one with a pay slip.
    addRow(7, 3, 9, "Kiran");
    // A pay slip is enough to keep the employee, without an advance.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTranS (clientcode, EmpNo, MMYYYY) VALUES (3, 7, '2008-04-01')"));
    view(f, QStringLiteral("Kiran"));
    dialogs->clear();
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts().last(), QStringLiteral("You Have Related Record To This In Another Record. Delete Those First."));
    db().execute(QStringLiteral("DELETE FROM PAYROLLEmpMast WHERE empno=7"));

    // Nor the operator of a daily production entry line: the next employee would take the number
    // and become the operator.
    addRow(7, 3, 9, "Kiran");
    db().execute(QStringLiteral("INSERT INTO CRMDTL (entryno, srno, EMPCODE) VALUES (1, 1, 7)"));
    view(f, QStringLiteral("Kiran"));
    dialogs->clear();
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts().last(), QStringLiteral("You Have Related Record To This In Another Record. Delete Those First."));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLEmpMast WHERE empno=7")), QStringLiteral("1"));
    db().execute(QStringLiteral("DELETE FROM PAYROLLEmpMast WHERE empno=7"));

    view(f, QStringLiteral("Ravi"));
    dialogs->clear();
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(empno) FROM PAYROLLEmpMast")), QStringLiteral("6"));
    // A delete leaves more buttons enabled than a save, which ends at "0 1 5".
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 2 4 5"));
    EXPECT_FALSE(f.Frameitem->Enabled());
}

// Desks on a server: an employee's delete and a pay slip naming him on another desk, whichever
// holds first, never leave a slip naming an employee who is gone; a slip naming a number with no
// employee row saves as on a file.
TEST_F(EmpMstTest, ADeleteAndAPaySlipNamingTheEmployeeOnAnotherDeskTakeTurns)
{
    // The case keeps one transaction open while a second desk tries to write, which needs an
    // engine that lets two connections write.
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    for (int n : {5, 6, 7})
        addRow(n, 3, n, n == 5 ? "Ravi" : n == 6 ? "Sunil" : "Kiran");
    // The delete is refused to the role the fixture starts with, and that refusal would hide the
    // locking under test.
    run::CurrentRoleId = 2;
    data::Connection other;
    other.open(db().fileName());
    // Both desks run on one thread, so the holder cannot finish while the other waits. The short
    // timeout turns the wait into an error quickly.
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    const auto slip = [](int employee) {
        payroll::PaySlip s;
        s.employee = employee;
        s.month = rt::Date::fromYmd(2008, 4, 1);
        s.payDate = rt::Date::fromYmd(2008, 5, 1);
        s.set(QStringLiteral("NetPay"), QStringLiteral("900"));
        return s;
    };
    // Gives the number of the error raised by the step, or 0 when it went through. Exceptions of
    // other types are not caught and fail the case.
    const auto raised = [](const std::function<void()> &step) -> long {
        try {
            step();
            return 0;
        } catch (const rt::Error &e) {
            return e.number();
        }
    };
    const auto slipsOf = [&](int employee) {
        return value(QStringLiteral("SELECT count(*) FROM PAYROLLTranS WHERE EmpNo=?"), {employee});
    };
    frmEmpMst &f = emp();

    // The slip holds first: the delete on the screen waits for it, and once it is saved refuses.
    {
        // Left uncommitted while the screen tries its delete, so the slip is written but its
        // employee is still held by the other desk.
        data::Transaction save(other);
        payroll::writeSlips(other, 3, {slip(5)}, 8.33, 3.67);
        view(f, QStringLiteral("Ravi"));
        dialogs->clear();
        f.CmdMenu[3]->raiseClick();
        EXPECT_EQ(prompts().last(), QStringLiteral("Could not update; the file is currently locked by another "
                                                   "workstation. Try again when its save has finished."));
        save.commit();
    }
    dialogs->clear();
    // The employee is still on show after the lock message, so the same press is repeated. With
    // the slip now committed, the related record is found and the lock is no longer the reason.
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts().last(), QStringLiteral("You Have Related Record To This In Another Record. Delete Those First."));
    // The inner query fixes the order before the numbers are joined, so the text can be compared
    // as it stands.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(empno) FROM (SELECT empno FROM PAYROLLEmpMast ORDER BY empno)")),
              QStringLiteral("5,6,7"));

    // The delete holds first: the slip waits for it; once it is gone the slip of the number
    // saves as one typed for a number with no employee does.
    {
        data::Transaction remove(other);
        references::HoldForDelete(references::Kind::Employee, 6, other);
        // Checked after the hold is taken: from then on another desk cannot add a slip for this
        // employee, so the answer stays true until the delete commits.
        ASSERT_FALSE(references::IsReferenced(references::Kind::Employee, 6, other));
        other.execute(QStringLiteral("DELETE FROM PAYROLLEmpMast WHERE EmpNo=6"));
        EXPECT_EQ(raised([&] {
                      // Opened inside the step, so the exception from writeSlips destroys it
                      // before commit and undoes what was written.
                      data::Transaction save(db());
                      payroll::writeSlips(db(), 3, {slip(6)}, 8.33, 3.67);
                      save.commit();
                  }),
                  rt::err::Busy);
        remove.commit();
    }
    EXPECT_EQ(slipsOf(6), QStringLiteral("0"));

    // The delete commits between the slip's look-up of its employee and its hold (its check could
    // not see the slip): the hold finds him gone and the slip is undone whole.
    EXPECT_EQ(raised([&] {
                  data::Transaction save(db());
                  // Just the numbers that have an employee row come back: 7 is on file and 999 is
                  // not, so 999 is not held later.
                  const std::vector<std::int32_t> onFile = payroll::employeesOnFile(db(), {7, 999});
                  EXPECT_EQ(onFile, std::vector<std::int32_t>{7});
                  // The steps of saving slips are written out here one by one, so that the other
                  // desk's delete can be placed between the look-up and the hold.
                  db().execute(QStringLiteral("INSERT INTO PAYROLLTranS (clientcode, EmpNo, MMYYYY) VALUES "
                                              "(3, 7, '2008-04-01'), (3, 999, '2008-04-01')"));
                  {
                      // Commits without meeting a lock, because this desk has looked employee 7 up
                      // but not yet held him.
                      data::Transaction remove(other);
                      references::HoldForDelete(references::Kind::Employee, 7, other);
                      other.execute(QStringLiteral("DELETE FROM PAYROLLEmpMast WHERE EmpNo=7"));
                      remove.commit();
                  }
                  // Raises NoCurrentRecord because the row it is to hold is gone, so the commit
                  // after it is not reached.
                  payroll::holdEmployees(db(), onFile, QStringLiteral("PAYROLLTranS"), QStringLiteral("EmpNo"), 3);
                  save.commit();
              }),
              rt::err::NoCurrentRecord);
    EXPECT_EQ(slipsOf(7), QStringLiteral("0"));
    // The slip for 999 goes too, although that number was never the trouble: both were inserted in
    // the one transaction that is undone.
    EXPECT_EQ(slipsOf(999), QStringLiteral("0"));

    // A slip naming numbers with no employee row, as a month's list may: saved.
    {
        data::Transaction save(db());
        // Employee 6 was deleted above and 999 never had a row. Neither is on file when the save
        // starts, so there is nobody to hold and both slips are kept.
        payroll::writeSlips(db(), 3, {slip(6), slip(999)}, 8.33, 3.67);
        save.commit();
    }
    EXPECT_EQ(slipsOf(999), QStringLiteral("1"));
}

TEST_F(EmpMstTest, TitleListsAndYears)
{
    frmEmpMst &f = emp();
    f.CmdMenu[0]->raiseClick();
    // Mr. gives M, and the other titles tried give F, the empty one included. Mrs. has to stay
    // last, because the check after the list of years expects it still in the field.
    const std::pair<const char *, const char *> titles[] = {{"Mr.", "M"}, {"Miss.", "F"}, {"", "F"}, {"Mrs.", "F"}};
    for (const auto &[title, sex] : titles) {
        SCOPED_TRACE(title);
        // The sex is filled in when the title is left, so the focus has to enter the title and
        // then go to another field.
        f.CmbEmpType->SetFocus();
        f.CmbEmpType->setText(QString::fromLatin1(title));
        f.txtEmpNm->SetFocus();
        EXPECT_EQ(f.cmbSex->Text(), QString::fromLatin1(sex));
    }
    const int year = rt::Date::today().year();
    // Both ends are included: in 2024 the list would hold 2024 - 1950 + 1 = 75 years, the newest
    // first.
    ASSERT_EQ(f.cmbYrOfPass->ListCount(), year - 1950 + 1);
    EXPECT_EQ(f.cmbYrOfPass->List(0), QString::number(year));
    EXPECT_EQ(f.cmbYrOfPass->List(f.cmbYrOfPass->ListCount() - 1), QStringLiteral("1950"));
    // A title is picked, never typed.
    type(f.CmbEmpType, QStringLiteral("x"));
    EXPECT_EQ(f.CmbEmpType->Text(), QStringLiteral("Mrs."));
}

TEST_F(EmpMstTest, LookupFieldsTakeEveryTypedKey)
{
    frmEmpMst &f = emp();
    f.CmdMenu[0]->raiseClick();
    f.CmbDeptNo->setText(QStringLiteral("Old"));
    f.CmbDeptNo->SetFocus();
    QString search;
    // Queued before the key is typed. It makes no choice but keeps the text the lookup was opened
    // with, which shows that the typed letter became the search and did not go into the field.
    pickInLookup(QString(), &search);
    type(f.CmbDeptNo, QStringLiteral("s"));
    reactivate(f);
    EXPECT_EQ(search, QStringLiteral("s"));
    EXPECT_EQ(f.CmbDeptNo->Text(), QStringLiteral("Old"));
    // The focus moves on even though nothing was picked and the old text was kept.
    EXPECT_TRUE(f.txtbranch->hasControlFocus());

    // Picked: the name in the field, the focus on.
    f.CmbDeptNo->SetFocus();
    pickInLookup(QStringLiteral("Main"));
    press(f.CmbDeptNo, Qt::Key_Return);
    reactivate(f);
    EXPECT_EQ(f.CmbDeptNo->Text(), QStringLiteral("Maintenance Section"));
    EXPECT_TRUE(f.txtbranch->hasControlFocus());

    // Delete types no character: it edits the field.
    f.CmbDeptNo->SetFocus();
    // With the cursor at the start, Delete removes the first letter. No pick is queued, since no
    // lookup should open.
    f.CmbDeptNo->setSelStart(0);
    press(f.CmbDeptNo, Qt::Key_Delete);
    EXPECT_EQ(f.CmbDeptNo->Text(), QStringLiteral("aintenance Section"));

    // Departments and designations of the company only; branches of every company.
    const struct {
        forms::TextBox *field;
        QStringList offered;
    } lists[] = {
        {f.CmbDeptNo, {"Stores", "Maintenance Section"}},
        {f.CmbDesigNo, {"Fitter"}},
        {f.txtbranch, {"Pune", "Nasik"}},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.field->Name().toStdString());
        QStringList seen;
        // Has to come before the key below, which opens the lookup at once.
        lookupRows(&seen);
        l.field->SetFocus();
        type(l.field, QStringLiteral("\r"));
        reactivate(f);
        // Both lists are sorted because the case is about which rows are offered, not about their
        // order.
        seen.sort();
        QStringList offered = l.offered;
        offered.sort();
        EXPECT_EQ(seen, offered);
    }
}

TEST_F(EmpMstTest, DatesOfBirthAndLeavingAreChecked)
{
    frmEmpMst &f = emp();
    f.CmdMenu[0]->raiseClick();
    const rt::Date today = rt::Date::today();
    const rt::Date joined = rt::Date::fromYmd(2006, 7, 1);
    f.DtpJoinDt->setValue(joined);
    // With the joining date at 1 July 2006, a birth on that same day is the last one accepted and
    // 2 July the first refused.
    const struct {
        const char *name;
        rt::Date born;
        bool passes;
    } cases[] = {
        {"equal to the joining date", joined, true},
        {"a day after joining", rt::Date::fromYmd(2006, 7, 2), false},
        {"years before", rt::Date::fromYmd(1980, 1, 1), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        // The check runs when the field is left, so the focus goes in first, the date is set, and
        // the move to the phone number sets it off. On a refusal the focus comes back.
        f.DtpDOB->SetFocus();
        f.DtpDOB->setValue(c.born);
        f.txtPhNo->SetFocus();
        EXPECT_EQ(f.txtPhNo->hasControlFocus(), c.passes);
        EXPECT_EQ(prompts(), c.passes ? QStringList{} : QStringList{QStringLiteral("DOB Must Be Less Than Joining Date Or Current Date")});
    }
    // Tomorrow is refused even when the joining date is later still.
    f.DtpJoinDt->setValue(rt::Date::fromYmd(today.year() + 1, 1, 1));
    dialogs->clear();
    f.DtpDOB->SetFocus();
    // The day may run past the end of the month: DateSerial carries it over, so 31 January plus
    // one becomes 1 February.
    f.DtpDOB->setValue(rt::DateSerial(today.year(), today.month(), today.day() + 1));
    f.txtPhNo->SetFocus();
    EXPECT_TRUE(f.DtpDOB->hasControlFocus());
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("DOB Must Be Less Than Joining Date Or Current Date")});
    // An accepted date has to go back in, or the check would keep the focus in this field for the
    // rest of the case.
    f.DtpDOB->setValue(joined);
    f.txtPhNo->SetFocus();

    // Leaving: on the joining date refused, a day later passes.
    addRow(4, 3, 4, "Sunil");
    // Cancels the new entry so that the first button and the lookup start from browsing.
    f.CmdMenu[5]->raiseClick();
    view(f, QStringLiteral("Sunil"));
    // Shows the frame with the leaving date, which must be visible before that field can take the
    // focus.
    f.optLeftY->setValue(true);
    f.DtpLeftDt->SetFocus();
    f.DtpLeftDt->setValue(rt::Date::fromYmd(2005, 6, 1));
    dialogs->clear();
    f.txtAccNo->SetFocus();
    EXPECT_TRUE(f.DtpLeftDt->hasControlFocus());
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Left Date Must Be Greater Than Joining Date")});
    f.DtpLeftDt->setValue(rt::Date::fromYmd(2005, 6, 2));
    dialogs->clear();
    f.txtAccNo->SetFocus();
    EXPECT_TRUE(f.txtAccNo->hasControlFocus());
    EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(EmpMstTest, TheKeyChainMovesAsEachFieldSays)
{
    frmEmpMst &f = emp();
    f.CmdMenu[0]->raiseClick();
    // One field can lead to different places by key: from the address, Down goes to the joining
    // date and Return to the payment type. Keys therefore cannot be treated as one forward and one
    // backward direction here.
    const struct {
        forms::Control *from;
        Qt::Key key;
        forms::Control *to;
    } moves[] = {
        {f.txtAdd, Qt::Key_Down, f.DtpJoinDt},      {f.txtAdd, Qt::Key_Return, f.cmbStaff},
        {f.CmbDeptNo, Qt::Key_Right, f.DtpDOB},     {f.CmbDeptNo, Qt::Key_Left, f.CmbDesigNo},
        {f.txtOTRt, Qt::Key_Up, f.txtPhNo},         {f.DtpJoinDt, Qt::Key_Return, f.CmbDesigNo},
        {f.txtFatherNm, Qt::Key_Right, f.txtBasic}, {f.txtLta, Qt::Key_Down, f.txtMed},
        {f.txtLta, Qt::Key_Return, f.txtATT},       {f.txtothall4, Qt::Key_Return, f.txtadvance},
        {f.txtBasic, Qt::Key_Up, f.txtTotal},       {f.txtTotal, Qt::Key_Left, f.txtEsiNo},
        {f.txtAccNo, Qt::Key_Up, f.txtBankName},    {f.txtAccNo, Qt::Key_Left, f.txtBankName},
        {f.txtothded3, Qt::Key_Down, f.txtBankName}, {f.txtNarretion, Qt::Key_Return, f.CmdMenu[0]},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE((m.from->Name() + QLatin1String(" to ") + m.to->Name()).toStdString());
        // Sets the start of each move directly, so a wrong move in one row does not upset the
        // next.
        m.from->SetFocus();
        press(m.from, m.key);
        EXPECT_TRUE(m.to->hasControlFocus());
    }
    EXPECT_TRUE(prompts().isEmpty());
    // A field that cannot take the focus passes it on along the chain.
    f.txtEsiNo->setEnabled(false);
    f.txtPfNo->SetFocus();
    // The disabled field is next in line, so the focus passes through it and lands on the father's
    // name.
    press(f.txtPfNo, Qt::Key_Down);
    EXPECT_TRUE(f.txtFatherNm->hasControlFocus());
    f.txtEsiNo->setEnabled(true);
    // Focused fields are white on black.
    f.txtEmpNm->SetFocus();
    EXPECT_EQ(f.txtEmpNm->BackColor(), 0x000000u);
}

TEST_F(EmpMstTest, TheTotalIsTheSumOfTheEarnings)
{
    frmEmpMst &f = emp();
    f.CmdMenu[0]->raiseClick();
    // Text is read as a number from the left: a comma ends it, so "1,500" counts 1, blanks are
    // skipped, so "1 500" counts 1500, and text with no leading number counts 0.
    const std::pair<const char *, const char *> values[] = {
        {"1000", "1000"}, {"500.5", "500.5"}, {"", "0"}, {"abc", "0"}, {"1,500", "1"}, {"1 500", "1500"}, {"12ab", "12"}};
    for (const auto &[typed, counted] : values) {
        SCOPED_TRACE(typed);
        f.txtBasic->setText(QString::fromLatin1(typed));
        // The focus does not move between the two steps, so the total follows the change of text
        // itself and not the leaving of the field.
        EXPECT_EQ(f.txtTotal->Text(), QString::fromLatin1(counted));
    }
    // Each earning moves the total; txtMisc and the deductions never do.
    f.txtBasic->setText(QStringLiteral("1000"));
    for (forms::TextBox *earning : f.earnings())
        if (earning != f.txtBasic)
            earning->setText(QStringLiteral("0.25"));
    // The 3.75 above 1000 is fifteen times 0.25, so the screen has fifteen earnings besides the
    // basic pay. Adding one to earnings() changes this figure.
    EXPECT_EQ(f.txtTotal->Text(), QStringLiteral("1003.75"));
    for (forms::TextBox *other : {f.txtMisc, f.txtadvance, f.txtdress, f.txtroom, f.txtothded1, f.txtothded2, f.txtothded3})
        other->setText(QStringLiteral("70"));
    EXPECT_EQ(f.txtTotal->Text(), QStringLiteral("1003.75"));
    // A typed total gives way at once.
    f.txtTotal->SetFocus();
    type(f.txtTotal, QStringLiteral("9"));
    EXPECT_EQ(f.txtTotal->Text(), QStringLiteral("1003.75"));

    // Leaving LTA, At.All and ED All rounds them half to even; HRA keeps what was typed.
    const struct {
        // A half goes to the even digit: 0.125 becomes 0.12 and 0.135 becomes 0.14. 2.675 becoming
        // 2.68 shows that the decimal digits decide, as the nearest binary double lies slightly
        // below 2.675. An empty box is left as 0.
        forms::TextBox *box;
        const char *typed, *left;
    } rounded[] = {
        {f.txtLta, "0.125", "0.12"}, {f.txtLta, "0.135", "0.14"}, {f.txtATT, "", "0"},
        {f.txtEdAll, "2.675", "2.68"}, {f.txtHra, "0.125", "0.125"},
    };
    for (const auto &r : rounded) {
        SCOPED_TRACE(r.typed);
        // The rounding is done on leaving, so the box needs the focus before its text is set and
        // must lose it afterwards.
        r.box->SetFocus();
        r.box->setText(QString::fromLatin1(r.typed));
        f.txtothall1->SetFocus();
        EXPECT_EQ(r.box->Text(), QString::fromLatin1(r.left));
    }
    EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(EmpMstTest, RatesAreLoadedOnceWhenAnEmployeeIsAddedNeverWhileClearingOrTyping)
{
    // Removes the row SetUp put in, so that each attempt to load the rates would show itself as a
    // prompt.
    db().execute(QStringLiteral("DELETE FROM PAYROLLTaxMst"));
    clearScreenRegistry();
    registerPayrollScreens();
    frmEmpMst &f = emp();
    f.CmdMenu[0]->raiseClick();
    // The one message comes with ADD. After the clear below, setting the pay and the total and
    // then cancelling must not bring it up again.
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Fill Taxes In Tax Master...")});
    dialogs->clear();
    f.txtBasic->setText(QStringLiteral("100"));
    f.txtTotal->setText(QStringLiteral("5"));
    f.CmdMenu[5]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty());
    // Empty and not 0, so clearing the boxes on a cancel does not leave a newly worked out total
    // behind.
    EXPECT_EQ(f.txtTotal->Text(), QString());
    closeScreens();
    clearScreenRegistry();
}

TEST_F(EmpMstTest, PreviewListsTheCompanysEmployees)
{
    addRow(1, 3, 7, "Ravi Kulkarni");
    addRow(2, 4, 8, "Other Company");
    // Has no WHERE, so both employees get the same masters and pay. The other company's row could
    // then be missing from the report just because of its company.
    db().execute(QStringLiteral("UPDATE PAYROLLEmpMast SET DeptNo=1, DesignNo=1, branchcode=1, Basic=5000, Total=6250.5"));
    // The report is read from the Reports folder under the test's own base path, so the template
    // has to be copied there before the preview.
    QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
    QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/EmployeeMst.rpt"),
                folder->path(QStringLiteral("Reports/EmployeeMst.rpt")));
    reports::ReportControl report;
    useReportControl(report);
    // Stands for a formula left by an earlier report on the shared control; the preview has to
    // empty it, as the check of Formulas(3) shows.
    report.setFormulas(3, QStringLiteral("x='left over'"));
    frmEmpMst &f = emp();
    f.CmdMenu[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(report.Formulas(0), QStringLiteral("clientcode=3"));
    EXPECT_EQ(report.Formulas(3), QString());
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Cash Salary Statement Report"));
    // The checks after it go through the document, so the case stops here if the preview made
    // none.
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Ravi Kulkarni")));
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Stores")));
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("6250.50")));
    EXPECT_FALSE(report.lastDocument()->containsText(QStringLiteral("Other Company")));
    // The control is local to this case while the pointer is global, so it is reset before the
    // control goes out of scope.
    run::MainReportControl = nullptr;
    reports::ReportControl::setConnectionSource(nullptr);
}

} // namespace

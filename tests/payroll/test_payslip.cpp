// The monthly pay slip: the row written whole and replaced by its key, a month's run all or
// nothing and the same when run again; the entry screen's pick, pay worked out as days are
// typed, checks, saving, showing a stored slip as stored, deleting one month and the print.

#include "common/frmfind.h"
#include "payroll/frmpayslipentry.h"
#include "payroll/payslip.h"
#include "platform/reports/reportcontrol.h"
#include "tests/payroll/payrollfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using namespace payroll;

// Puts the slip writer, the month run and the entry screen to work on one set of rows that SetUp
// stores for company 3, then reads PAYROLLTranS back. Tests of the writer and the month run open
// their own transaction around the call; screen tests press buttons, type into boxes and read
// boxes and prompts. Button 0 adds and then saves, 1 shows, 3 deletes, 5 drops the entry. The
// expected pay follows from the rows and rates below, so changing one of those moves sums in
// several tests.
class PaySlipTest : public PayrollTest {
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, esi, Fpf, Epf, clientcode) "
                                    "VALUES (1, '2008-04-01', 12, 1.75, 8.33, 3.67, 3)"));
        // Ravi: monthly, Basic+DA 1001 and HRA 401, overtime "Double", PF and PT; the card rounds
        // everything but HRA to whole rupees.
        db().execute(QStringLiteral(
            "INSERT INTO PAYROLLEmpMast (empno, clientcode, empname, Staff, Basic, Hra, Total, Bonus, OTRt, Pf, Esi, pt, "
            "cmbOTType, txtadvance, txtothded2, DesignNo, Lft) VALUES "
            "(12, 3, 'Ravi', 'Monthly', 1001, 401, 1402, NULL, 0, 'Y', 'N', 'Y', 'Double', 500, 20, 1, 'N'), "
            "(13, 3, 'Sunil', 'Daily', 350, 0, 350, 0, 50, 'N', 'N', 'N', 'Single', 0, 0, 1, 'N'), "
            "(14, 3, 'Gone', 'Monthly', 900, 0, 900, 0, 0, 'N', 'N', 'N', 'Single', 0, 0, 1, 'Y')"));
        // desigNo 1 ties this card to the employees through their DesignNo. The 'Y' makes 15 of 30
        // days of Basic 1001, which is 500.5, show as 500; the 'N' leaves the matching half of HRA
        // 401 at 200.5.
        db().execute(QStringLiteral("INSERT INTO PAYROLLTAXRATE (entryno, clientcode, desigNo, Fromdt, ctxtBasic, CtxtHra) "
                                    "VALUES (1, 3, 1, '2008-04-01', 'Y', 'N')"));
        // The slab is looked up by the month's total pay: Ravi's 1202 and 1903 fall inside it and
        // cost 150, while a pay of 701 falls below 1000 and costs nothing.
        db().execute(QStringLiteral("INSERT INTO PAYROLLptTax (PtCode, FrWages, ToWages, TaxAmt, clientcode) "
                                    "VALUES (1, 1000, 5000, 150, 3)"));
        // Together 5000 advanced to Ravi by April. His instalment is 500 a month, so a later slip
        // shows 5000 less the instalments of the slips before it.
        db().execute(QStringLiteral("INSERT INTO PAYROLLAdvanceEntry (clientcode, VoucherNo, MMYYYY, EmpNo, AdvAmt) "
                                    "VALUES (3, 1, '2008-03-01', 12, 3000), (3, 2, '2008-04-01', 12, 2000)"));
        // These are globals, so they are set afresh for each test, to the same figures as the
        // PAYROLLTaxMst row above. writeSlips and runMonth are handed their rates as arguments
        // instead.
        run::PfRate = 12;
        run::EsiRate = 1.75;
        run::FpfRate = 8.33;
        run::EpfRate = 3.67;
    }

    frmPaySlipEntry &slipScreen() { return screen<frmPaySlipEntry>(); }

    // ADD for April 2008 with the employee picked.
    void startSlip(frmPaySlipEntry &f, const QString &name = QStringLiteral("Ravi"),
                   const rt::Date &month = rt::Date::fromYmd(2008, 4, 1))
    {
        // The order matters: button 0 opens the entry, and the lookup's answer must be laid ready
        // before a key in the name box opens the pick. The screen is activated again at the end,
        // as it would be when the lookup closes, and the employee's figures are in the boxes after
        // that.
        f.CmdMenu[0]->raiseClick();
        f.DtpMY->setValue(month);
        pickInLookup(name);
        f.txtEmpNm->SetFocus();
        type(f.txtEmpNm, QStringLiteral("R"));
        reactivate(f);
    }
    void view(frmPaySlipEntry &f, const QString &name)
    {
        // The answer is laid ready before the button asks for it. With slips of several months
        // stored under one name, the tests count on getting the earliest, April's.
        pickInLookup(name);
        f.CmdMenu[1]->raiseClick();
        reactivate(f);
    }
    QString slipValue(const char *column, int employee = 12, const char *month = "2008-04-01")
    {
        // A column name cannot be bound as a parameter, so it is put into the text, while employee
        // and month are bound. The month has to be given as its first day, since that is how slips
        // are stored. Company is not asked for, as the slips of these tests are all of company 3.
        return value(QStringLiteral("SELECT %1 FROM PAYROLLTranS WHERE EmpNo=? AND MMYYYY=?").arg(QString::fromLatin1(column)),
                     {employee, QString::fromLatin1(month)});
    }
};

// The key of a slip is its employee and month: writing the same slip again must leave one row with
// the new figures, not two rows.
TEST_F(PaySlipTest, TheWriterStoresTheBoxesAndReplacesBySlip)
{
    PaySlip s;
    s.employee = 12;
    // A day in mid-month on purpose: the writer brings it back to the first, so the row below
    // reads 01/04/2008. The pay date keeps its day.
    s.month = rt::Date::fromYmd(2008, 4, 17);
    s.payDate = rt::Date::fromYmd(2008, 5, 2);
    s.set(QStringLiteral("Basic"), QStringLiteral("999"));
    s.set(QStringLiteral("txtDA1"), QStringLiteral("120.5"));
    s.set(QStringLiteral("NetPay"), QStringLiteral("10498"));
    {
        data::Transaction t(db());
        writeSlips(db(), 3, {s}, 8.33, 3.67);
        t.commit();
    }
    // The two percentages passed in are worked on Basic: 999 x 8.33 % is 83.2167 and 999 x 3.67 %
    // is 36.6633, stored to four places. Boxes that were not set are stored as 0, except TXTDAERN,
    // which stays an empty text.
    EXPECT_EQ(rows(QStringLiteral("SELECT MMYYYY, EmpNo, Paydate, clientcode, Basic, Epf, Fpf, txtDA1, NetPay, Pd, Lwf, "
                                  "txtATT, TXTDAERN, txtmonthlyall FROM PAYROLLTranS")),
              (std::vector<QStringList>{{"01/04/2008", "12", "02/05/2008", "3", "999", "83.2167", "36.6633", "120.5",
                                         "10498", "0", "0", "0", "", "0"}}));
    // A number 0 and a text "0" look alike once read as strings, so the database itself is asked
    // for the type.
    EXPECT_EQ(value(QStringLiteral("SELECT typeof(txtATT) FROM PAYROLLTranS")), QStringLiteral("text"));
    s.set(QStringLiteral("NetPay"), QStringLiteral("9000"));
    {
        data::Transaction t(db());
        writeSlips(db(), 3, {s}, 8.33, 3.67);
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT EmpNo, NetPay FROM PAYROLLTranS")), (std::vector<QStringList>{{"12", "9000"}}));
}

// Figures the books cannot hold, and a basic below zero, are refused with nothing of the list
// written; the slip beside them in the list is not stored either.
TEST_F(PaySlipTest, TheWriterRefusesFiguresTheBooksCannotHold)
{
    // The limit holds on both sides of zero, as the TotEarn case shows. The message gives the
    // figure as a number, so 1e15 comes back written out in full. Basic -500 is well within the
    // limit and is caught by a rule of its own.
    const struct {
        const char *column, *text, *said;
    } cases[] = {
        {"Basic", "10000000000", "Employee 12, Basic Cannot Be Saved: 10000000000 Is No Amount (The Largest Is 9999999999.99)"},
        {"NetPay", "1e15", "Employee 12, NetPay Cannot Be Saved: 1000000000000000 Is No Amount (The Largest Is 9999999999.99)"},
        {"TotEarn", "-1e12", "Employee 12, TotEarn Cannot Be Saved: -1000000000000 Is No Amount (The Largest Is 9999999999.99)"},
        {"Basic", "-500", "Employee 12, Basic Cannot Be Saved: -500 Is Below Zero"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        PaySlip good, bad;
        // The good slip stands first in the list, so it is the one that would already be written
        // if the refusal came late. The throw also skips the commit, which leaves the transaction
        // to end without keeping anything.
        good.employee = 13;
        bad.employee = 12;
        for (PaySlip *s : {&good, &bad}) {
            s->month = rt::Date::fromYmd(2008, 4, 1);
            s->payDate = rt::Date::fromYmd(2008, 5, 2);
            s->set(QStringLiteral("Basic"), QStringLiteral("999"));
        }
        bad.set(QString::fromLatin1(c.column), QString::fromLatin1(c.text));
        try {
            data::Transaction t(db());
            writeSlips(db(), 3, {good, bad}, 8.33, 3.67);
            t.commit();
            ADD_FAILURE() << "written";
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.description(), QString::fromLatin1(c.said));
        }
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTranS")), QStringLiteral("0"));
    }
}

// Slips go to the file many to a statement: every slip of a list longer than one statement is
// stored, and a slip listed twice ends as its later copy, as when written one by one.
TEST_F(PaySlipTest, AListOfManyStatementsStoresEverySlipAndTheLaterOfTwo)
{
    std::vector<PaySlip> slips;
    const auto slip = [](int employee, const char *net) {
        PaySlip s;
        s.employee = employee;
        s.month = rt::Date::fromYmd(2008, 4, 9);
        s.payDate = rt::Date::fromYmd(2008, 5, 1);
        s.set(QStringLiteral("NetPay"), QString::fromLatin1(net));
        return s;
    };
    // Employees 12 and 200 start with 5 and 6, figures found nowhere else, so an earlier copy that
    // wins shows up at once in the rows read below.
    for (int n = 1; n <= 250; ++n)
        slips.push_back(slip(n, n == 12 ? "5" : n == 200 ? "6" : "10"));
    // 12 again within the first hundred, 200 again at the end.
    slips.insert(slips.begin() + 40, slip(12, "7"));
    // The first copy of 200 now stands at place 201 and this one at 252, well apart, while both
    // copies of 12 are within the first 41. So repeats are tried both close together and far
    // apart.
    slips.push_back(slip(200, "9"));
    {
        data::Transaction t(db());
        writeSlips(db(), 3, slips, 8.33, 3.67);
        t.commit();
    }
    // 252 slips go in and 250 rows come out. The sum is 248 x 10 plus the later copies 7 and 9,
    // which is 2496; with the earlier copies it would be 2491.
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*), count(DISTINCT EmpNo), min(EmpNo), max(EmpNo), sum(NetPay) "
                                  "FROM PAYROLLTranS WHERE clientcode=3 AND MMYYYY='2008-04-01'")),
              (std::vector<QStringList>{{"250", "250", "1", "250", "2496"}}));
    // Besides the two repeated employees, the rows asked for lie at both ends and around the
    // hundreds, where a slip lost between two statements would be missed.
    EXPECT_EQ(rows(QStringLiteral("SELECT EmpNo, NetPay FROM PAYROLLTranS WHERE EmpNo IN (1, 12, 100, 101, 200, 201, 250) "
                                  "ORDER BY EmpNo")),
              (std::vector<QStringList>{{"1", "10"}, {"12", "7"}, {"100", "10"}, {"101", "10"}, {"200", "9"},
                                        {"201", "10"}, {"250", "10"}}));
}

TEST_F(PaySlipTest, AMonthRunIsWholeOrNothingAndTheSameWhenRunAgain)
{
    std::vector<Attendance> month;
    for (int n = 100; n < 1700; ++n) {
        db().execute(QStringLiteral("INSERT INTO PAYROLLEmpMast (empno, clientcode, empname, Staff, Basic, Lft) "
                                    "VALUES (?, 3, 'Worker', 'Monthly', 3000, 'N')"),
                     {n});
        // 26 days and 4 days of another kind add up to 30 paid days, a full April, so the 3000 is
        // earned whole.
        month.push_back({n, {26, 0, 0, 0, 0, 0, 4}, 0});
    }
    // Ravi has 30 days and 2 overtime hours; the day kinds left out are zero. His pay is 1001 +
    // 401 + 501 = 1903, PF 12 % of it 228.36. Deductions are 228.36 + 150 + 500 + 20 = 898.36,
    // kept as 898, which leaves 1005. With the 1600 workers above the run counts 1601.
    month.push_back({12, {30}, 2});
    const MonthRates rates{12, 1.75, 8.33, 3.67};
    const rt::Date april = rt::Date::fromYmd(2008, 4, 1), paid = rt::Date::fromYmd(2008, 5, 1);

    // The 1,500th slip fails: nothing of the month stays.
    db().execute(QStringLiteral("CREATE TEMP TRIGGER failing BEFORE INSERT ON PAYROLLTranS WHEN NEW.EmpNo = 1599 "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // ABORT undoes only the failing statement and leaves earlier ones standing inside the
    // transaction. It is the transaction going out of scope without its commit that takes the
    // first slips back, so the caller of runMonth has to hold one.
    EXPECT_THROW(
        {
            data::Transaction t(db());
            runMonth(db(), 3, april, paid, month, rates);
            t.commit();
        },
        rt::Error);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTranS")), QStringLiteral("0"));
    db().execute(QStringLiteral("DROP TRIGGER temp.failing"));

    // The second run meets the slips of the first and must give the same count, rows and pay.
    // CurrentAdv staying at 5000 shows that April's own stored instalment is not taken off when
    // April is worked again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        data::Transaction t(db());
        EXPECT_EQ(runMonth(db(), 3, april, paid, month, rates), 1601);
        t.commit();
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTranS")), QStringLiteral("1601"));
        // 3000 for 30 of 30 days.
        EXPECT_EQ(slipValue("wages", 100), QStringLiteral("3000"));
        // Ravi: 1001 and 200.5 of HRA's 401 for 30 days, 2 hours double; 5000 advanced, nothing deducted before.
        EXPECT_EQ(rows(QStringLiteral("SELECT wages, HraAmt, OtAmt, TotalPay, PfAmt, Pt, Advance, CurrentAdv, "
                                      "txtothded21, TotDed, NetPay FROM PAYROLLTranS WHERE EmpNo=12")),
                  (std::vector<QStringList>{{"1001", "401", "501", "1903", "228.36", "150", "500", "5000", "20", "898",
                                             "1005"}}));
    }
    // May: April's instalment counts, May's own does not.
    {
        data::Transaction t(db());
        runMonth(db(), 3, rt::Date::fromYmd(2008, 5, 1), paid, {{12, {31}, 0}}, rates);
        // Run twice because only the second run finds a May slip already stored. If May's own 500
        // counted, the balance would drop to 4000; it must stay at 5000 - 500 = 4500.
        runMonth(db(), 3, rt::Date::fromYmd(2008, 5, 1), paid, {{12, {31}, 0}}, rates);
        t.commit();
    }
    EXPECT_EQ(slipValue("CurrentAdv", 12, "2008-05-01"), QStringLiteral("4500"));
}

TEST_F(PaySlipTest, ThePickLoadsTheRateCardAndEachDayWorksThePayOut)
{
    frmPaySlipEntry &f = slipScreen();
    // Before ADD the boxes are shut and the menu offers no delete. Once an entry is open only
    // buttons 0 and 5 are left, to save it or drop it.
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 2 4 5"));
    startSlip(f);
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 5"));
    EXPECT_EQ(f.txtEmpNm->Text(), QStringLiteral("Ravi"));
    EXPECT_EQ(f.txtEmpno->Text(), QStringLiteral("12"));
    EXPECT_EQ(f.txtWDays->Text(), QStringLiteral("30"));
    EXPECT_EQ(f.txtBasic->Text(), QStringLiteral("1001"));
    EXPECT_EQ(f.txtTotal->Text(), QStringLiteral("1402"));
    EXPECT_EQ(f.txtmonthlyall->Text(), QString());
    EXPECT_EQ(f.txtothded21->Text(), QStringLiteral("20"));
    EXPECT_EQ(f.txtotrate->Text(), QStringLiteral("0"));

    // There is no button for working the pay out: a change in a day or overtime box does it, so
    // the boxes below are read straight after typing.
    type(f.txtPd, QStringLiteral("15"));
    type(f.TXToTDAY, QStringLiteral("2"));
    EXPECT_EQ(f.txtPwd->Text(), QStringLiteral("15"));
    // 1001 x 15 / 30 is 500.5 and shows as 500, while HRA keeps its 200.5.
    EXPECT_EQ(f.txtBasicErn->Text(), QStringLiteral("500"));
    EXPECT_EQ(f.txtHraErn->Text(), QStringLiteral("200.5"));
    EXPECT_EQ(f.txtTotalErn->Text(), QStringLiteral("700.5"));
    // The same 501 as for a full month: halving the days halves Basic and HRA but leaves the
    // overtime for 2 hours alone.
    EXPECT_EQ(f.TXTOTAMT->Text(), QStringLiteral("501"));
    // 500 + 200.5 + 501 is 1201.5 and shows as 1202. The half goes up here though it went down on
    // Basic, so the two roundings must not be merged into one. PF is then taken on the rounded
    // total: 12 % of 1202 is 144.24.
    EXPECT_EQ(f.TxtTotalPay->Text(), QStringLiteral("1202"));
    EXPECT_EQ(f.txtPf->Text(), QStringLiteral("144.24"));
    EXPECT_EQ(f.txtEsi->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.txtPt->Text(), QStringLiteral("150"));
    EXPECT_EQ(f.txtCurrentAdv->Text(), QStringLiteral("5000"));
    EXPECT_EQ(f.txtAdv->Text(), QStringLiteral("500"));
    EXPECT_EQ(f.txtTotDedu->Text(), QStringLiteral("814"));   // 144.24 + 150 + 500 + 20
    // Worked from the rounded figures: 1202 - 814 = 388. The 24 paise of PF are dropped in the
    // deductions and do not come back in the net.
    EXPECT_EQ(f.txtNet->Text(), QStringLiteral("388"));

    // A typed OT amount gives way; a typed deduction counts at once.
    f.TXTOTAMT->setText(QStringLiteral("999"));
    EXPECT_EQ(f.TXTOTAMT->Text(), QStringLiteral("501"));
    f.txtCant->SetFocus();
    // Unlike the overtime amount, this box is an input: the sum becomes 824.24, shown as 824, and
    // the net falls by the same 10.
    type(f.txtCant, QStringLiteral("10"));
    EXPECT_EQ(f.txtTotDedu->Text(), QStringLiteral("824"));
    EXPECT_EQ(f.txtNet->Text(), QStringLiteral("378"));

    // Days add up to Paid.
    f.txtPd->setText(QStringLiteral("26"));
    f.txtPh->setText(QStringLiteral("1"));
    f.txtOd->setText(QStringLiteral("0.5"));
    f.txtWo->setText(QStringLiteral("4"));
    // 26 + 1 + 0.5 + 4 = 31.5. The sum may pass the 30 days of April without a prompt; the 2
    // overtime hours are not part of it.
    EXPECT_EQ(f.txtPwd->Text(), QStringLiteral("31.5"));
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
}

// Covers the boxes that the working-out leaves unwritten, and how an unwritten box is stored when
// the slip is saved.
TEST_F(PaySlipTest, BoxesTheComputationLeavesAloneStayAsTheyAreAndTheOvertimeFollowsTheEmployeesRate)
{
    frmPaySlipEntry &f = slipScreen();
    // Sunil: daily, 350 a day, fixed overtime 50 an hour, no professional tax.
    startSlip(f, QStringLiteral("Sunil"));
    EXPECT_EQ(f.txtotrate->Text(), QStringLiteral("50"));
    type(f.txtPd, QStringLiteral("26"));
    // For a daily employee the rate is multiplied by the days and not shared out over the month:
    // dividing by 30 would give about 303.
    EXPECT_EQ(f.txtBasicErn->Text(), QStringLiteral("9100"));   // 26 x 350, the day count only above 0
    EXPECT_EQ(f.txtPt->Text(), QString()) << "no professional tax: the box stays empty";
    // A rate typed into OT RATE only shows: 10 hours at the employee's 50 are 500.
    f.txtotrate->setText(QStringLiteral("80"));
    type(f.TXToTDAY, QStringLiteral("10"));
    EXPECT_EQ(f.TXTOTAMT->Text(), QStringLiteral("500"));
    EXPECT_EQ(f.TxtTotalPay->Text(), QStringLiteral("9600"));
    EXPECT_EQ(f.txtNet->Text(), QStringLiteral("9600"));

    // A day count of 0: no earned box is written, the totals still come from what they hold.
    f.CmdMenu[5]->raiseClick();
    startSlip(f, QStringLiteral("Sunil"));
    // Set before the present days are typed, so no earned box has been filled yet; otherwise the
    // empty boxes below would prove nothing.
    f.txtWDays->setText(QStringLiteral("0"));
    type(f.txtPd, QStringLiteral("26"));
    for (forms::TextBox *earned : {f.txtBasicErn, f.TXTDAERN, f.txtHraErn, f.TXTLTAERN, f.txtwashern, f.txtothallern1,
                                   f.txtothallern2, f.txtothallern3, f.txtothallern4})
        EXPECT_EQ(earned->Text(), QString()) << earned->objectName().toStdString();
    EXPECT_EQ(f.txtTotalErn->Text(), QStringLiteral("0"));
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Save Current Entry..."), QStringLiteral("Record Save Successfully")}));
    // The untouched earned boxes are stored as empty text, whereas wages and Pt turn into 0,
    // although their boxes were empty too.
    EXPECT_EQ(rows(QStringLiteral("SELECT TXTDAERN, TXTLTAERN, txtwashern, txtothallern1, txtothallern2, txtothallern3, "
                                  "txtothallern4, wages, Pt FROM PAYROLLTranS WHERE EmpNo=13")),
              (std::vector<QStringList>{{"", "", "", "", "", "", "", "0", "0"}}));
}

TEST_F(PaySlipTest, KeysPresentDaysAndLeavingTheDeductions)
{
    frmPaySlipEntry &f = slipScreen();
    startSlip(f);
    // Every key opens the pick; none reaches the name.
    pickInLookup(QString());
    type(f.txtEmpNm, QStringLiteral("x"));
    // The lookup was closed without a choice, and coming back from it must leave the employee
    // picked before.
    reactivate(f);
    EXPECT_EQ(f.txtEmpNm->Text(), QStringLiteral("Ravi"));
    // Only digits and one point in the days.
    f.txtPh->SetFocus();
    // The letter and the second point are dropped one by one as they are typed and the rest goes
    // on, so the 5 after the second point still lands in the box.
    type(f.txtPh, QStringLiteral("1a.5.5"));
    EXPECT_EQ(f.txtPh->Text(), QStringLiteral("1.55"));

    // The bound is 31 whatever the month: this entry is for April, yet 31 passes. 31.5 shows that
    // a part of a day above it is refused as well.
    const struct {
        const char *typed;
        bool passes;
    } days[] = {{"31", true}, {"31.5", false}, {"32", false}, {"0", true}};
    for (const auto &d : days) {
        SCOPED_TRACE(d.typed);
        dialogs->clear();
        f.txtPd->SetFocus();
        f.txtPd->setText(QString::fromLatin1(d.typed));
        // The check runs when the box is left. On a refusal the box is emptied and keeps the
        // focus, so txtLwf does not get it.
        f.txtLwf->SetFocus();
        EXPECT_EQ(f.txtLwf->hasControlFocus(), d.passes);
        EXPECT_EQ(f.txtPd->Text(), d.passes ? QString::fromLatin1(d.typed) : QString());
        EXPECT_EQ(prompts(), d.passes ? QStringList{} : QStringList{QStringLiteral("Please renter the present days in this month...")});
        f.txtPd->setText(QStringLiteral("1"));
    }

    // Leaving a deduction box puts its text in order: empty becomes 0, the figure is rounded to
    // two places and a trailing zero goes.
    const std::pair<const char *, const char *> left[] = {{"", "0"}, {"12.3456", "12.35"}, {"7.10", "7.1"}};
    for (const auto &[typed, shown] : left) {
        SCOPED_TRACE(typed);
        f.txtLwf->SetFocus();
        f.txtLwf->setText(QString::fromLatin1(typed));
        f.txtTds->SetFocus();
        EXPECT_EQ(f.txtLwf->Text(), QString::fromLatin1(shown));
    }
}

TEST_F(PaySlipTest, TheChecksAndOneSlipPerEmployeeAndMonth)
{
    frmPaySlipEntry &f = slipScreen();
    f.CmdMenu[0]->raiseClick();
    // The first press opened the entry, this one tries to save it. Days are checked before the
    // name, and both before the question whether to save, so a single prompt appears.
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Enter PR DAYS No.")});
    EXPECT_TRUE(f.txtPd->hasControlFocus());
    dialogs->clear();
    // Only an empty day box is refused. A 0 is an entry for somebody without a day present, so the
    // check moves on to the name.
    f.txtPd->setText(QStringLiteral("0"));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Enter EMP.NAME .")});
    EXPECT_TRUE(f.txtEmpNm->hasControlFocus());

    f.CmdMenu[5]->raiseClick();
    dialogs->clear();
    startSlip(f);
    f.txtPd->setText(QStringLiteral("0"));   // PD 0 passes
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Save Current Entry..."), QStringLiteral("Record Save Successfully")}));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 5"));
    EXPECT_FALSE(f.Frame1->Enabled());

    // Any day of April finds the slip; May does not.
    dialogs->clear();
    startSlip(f, QStringLiteral("Ravi"), rt::Date::fromYmd(2008, 4, 30));
    // The slip was stored under 1 April and the screen now stands on the 30th; they match because
    // only month and year count.
    EXPECT_TRUE(f.PaySlipExists());
    f.txtPd->setText(QStringLiteral("20"));
    f.CmdMenu[0]->raiseClick();
    // For a new slip the clash is found before the save question, so this prompt stands alone. The
    // focus goes to the month, which is the box to change.
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Pay Slip Entry Already Present For This Emp On Selected Month & Year ")});
    EXPECT_TRUE(f.DtpMY->hasControlFocus());
    f.DtpMY->setValue(rt::Date::fromYmd(2008, 5, 1));
    EXPECT_FALSE(f.PaySlipExists());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTranS")), QStringLiteral("1"));
}

TEST_F(PaySlipTest, AShownSlipShowsItsStoredFiguresAndSavesInPlace)
{
    frmPaySlipEntry &f = slipScreen();
    startSlip(f);
    type(f.txtPd, QStringLiteral("15"));
    type(f.TXToTDAY, QStringLiteral("2"));
    f.CmdMenu[0]->raiseClick();
    // Makes sure the slip is stored with the old rates before they are changed; without it the
    // comparisons further down mean nothing.
    ASSERT_EQ(slipValue("NetPay"), QStringLiteral("388"));

    // The employee's rates change afterwards; the stored slip keeps its own.
    db().execute(QStringLiteral("UPDATE PAYROLLEmpMast SET Basic=2000, Hra=800, txtadvance=0 WHERE empno=12"));
    view(f, QStringLiteral("Ravi"));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 3 5"));
    EXPECT_EQ(f.txtEmpNm->Text(), QStringLiteral("Ravi"));
    EXPECT_EQ(f.txtBasic->Text(), QStringLiteral("1001"));
    EXPECT_EQ(f.txtBasicErn->Text(), QStringLiteral("500"));
    EXPECT_EQ(f.txtAdv->Text(), QStringLiteral("500"));
    EXPECT_EQ(f.txtCurrentAdv->Text(), QStringLiteral("5000"));
    EXPECT_EQ(f.txtNet->Text(), QStringLiteral("388"));
    EXPECT_EQ(f.DtpMY->date(), rt::Date::fromYmd(2008, 4, 1));
    dialogs->clear();
    // Saving without a change must not pull in the new rates: the row still has Basic 1001 and an
    // instalment of 500, and there is still one row.
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Save Successfully"));
    EXPECT_EQ(rows(QStringLiteral("SELECT EmpNo, Basic, wages, Advance, NetPay FROM PAYROLLTranS")),
              (std::vector<QStringList>{{"12", "1001", "500", "500", "388"}}));

    // A shown slip moved onto another stored slip is refused; onto a free month it is a new slip.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTranS (clientcode, EmpNo, MMYYYY, NetPay) VALUES (3, 12, '2008-05-01', 77)"));
    view(f, QStringLiteral("Ravi"));
    f.DtpMY->setValue(rt::Date::fromYmd(2008, 5, 1));
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    // For a slip that was shown, the save question comes first and the clash is found after it,
    // the other way round from a new slip.
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Save Current Entry..."),
                                      QStringLiteral("Pay Slip Entry Already Present For This Emp On Selected Month & Year ")}));
    EXPECT_EQ(slipValue("NetPay", 12, "2008-05-01"), QStringLiteral("77"));
    // The refused save left the entry open, so moving it to June and pressing again is enough.
    // April's row stays, because a changed month makes a new slip and does not move the old one.
    f.DtpMY->setValue(rt::Date::fromYmd(2008, 6, 1));
    f.CmdMenu[0]->raiseClick();
    // The inner query sorts first so that the months are joined in order.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(strftime('%m', MMYYYY)) FROM (SELECT MMYYYY FROM PAYROLLTranS "
                                   "ORDER BY MMYYYY)")),
              QStringLiteral("04,05,06"));

    // An input changed after showing works the pay out again from what the screen shows.
    view(f, QStringLiteral("Ravi"));
    f.txtPd->setText(QStringLiteral("30"));
    // Basic comes from the screen, 1001 x 30 / 30, and not from the employee's new 2000, whereas
    // the instalment is read from the employee again.
    EXPECT_EQ(f.txtBasicErn->Text(), QStringLiteral("1001"));
    EXPECT_EQ(f.txtAdv->Text(), QStringLiteral("0"));   // the employee's instalment is 0 now
}

TEST_F(PaySlipTest, DeleteRemovesThatMonthsSlipOnly)
{
    for (const char *month : {"2008-04-01", "2008-05-01"})
        db().execute(QStringLiteral("INSERT INTO PAYROLLTranS (clientcode, EmpNo, MMYYYY, Pd, NetPay) VALUES (3, 12, ?, 1, 5)"),
                     {QString::fromLatin1(month)});
    frmPaySlipEntry &f = slipScreen();
    view(f, QStringLiteral("Ravi"));
    EXPECT_EQ(f.DtpMY->date(), rt::Date::fromYmd(2008, 4, 1));
    // Kept before the date box is changed, to ask afterwards for the month that should be gone.
    const rt::Date shown = f.DtpMY->date();
    f.DtpMY->setValue(rt::Date::fromYmd(2009, 1, 1));   // the slip shown is deleted, not the month typed
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTranS")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTranS WHERE MMYYYY=?"), {rt::Variant(shown)}), QStringLiteral("0"));
    // Shown again and deleted twice: the second time nothing went.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTranS (clientcode, EmpNo, MMYYYY, Pd) VALUES (3, 12, '2008-04-01', 1)"));
    view(f, QStringLiteral("Ravi"));
    // The row goes behind the screen's back, as if deleted at another desk. The screen still
    // offers the delete and finds out from the database that no row went.
    db().execute(QStringLiteral("DELETE FROM PAYROLLTranS WHERE MMYYYY='2008-04-01'"));
    dialogs->clear();
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                      QStringLiteral("No Pay Slip Of This Employee And Month Is Saved")}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTranS")), QStringLiteral("1"));
    // Even when nothing was deleted the screen lets go of the slip and returns to the menu it
    // opened with.
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 2 4 5"));
}

TEST_F(PaySlipTest, PreviewPrintsAStoredSlipOnly)
{
    // The layout is looked for in the Reports folder of the test's own data folder, so it is
    // copied there first.
    QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
    QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/RPTPaySlip.rpt"),
                folder->path(QStringLiteral("Reports/RPTPaySlip.rpt")));
    reports::ReportControl report;
    useReportControl(report);

    frmPaySlipEntry &f = slipScreen();
    startSlip(f);
    type(f.txtPd, QStringLiteral("15"));
    // The days are typed but not saved, so there is no row to print from; the button must stop
    // before a document is made.
    f.cmdPrint->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Save The Pay Slip First: Only A Saved Slip Is Printed")});
    EXPECT_FALSE(report.lastDocument());
    f.CmdMenu[0]->raiseClick();

    view(f, QStringLiteral("Ravi"));
    dialogs->clear();
    f.cmdPrint->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    // The formula picks the one row by employee, company and first day of the month. It is
    // compared as text, so its spacing counts too.
    EXPECT_EQ(report.SelectionFormula(),
              QStringLiteral("{PAYROLLTranS.EmpNo}=12 and {PAYROLLTranS.clientcode}=3  and   {PAYROLLTranS.mmyyyy}=Date(2008,04,01) "));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Pay Slip Report"));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Ravi")));
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("PAY SLIP FOR THE MONTH OF 04/2008")));
    // 701 earned less 84.12 PF, the 500 instalment and 20 LIC.
    EXPECT_EQ(slipValue("NetPay"), QStringLiteral("97"));
    // The net in words comes from the stored 97: 84.12 + 500 + 20 is 604.12, kept as 604, and 701
    // - 604 = 97.
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Rupees Ninty Seven  Only")));

    // Changed since shown: not printed.
    type(f.txtLwf, QStringLiteral("5"));
    dialogs->clear();
    f.cmdPrint->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Save The Pay Slip First: Only A Saved Slip Is Printed")});
    // The control is a local of this test, so the global pointer to it is cleared before it goes;
    // a later test would otherwise reach a destroyed object.
    run::MainReportControl = nullptr;
    reports::ReportControl::setConnectionSource(nullptr);
}

} // namespace

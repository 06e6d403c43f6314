// The month's payroll prints: the pay slip report for all or one employee, the pay sheet with its
// totals, the bank statement of the company's slips, and the employee salary report with each
// employee's advance position, each printing the picker's month whatever its day.

#include "common/frmfind.h"
#include "common/numberdateobject.h"
#include "platform/com/registry.h"
#include "payroll/frmempsalrpt.h"
#include "payroll/payrollprints.h"
#include "platform/reports/reportcontrol.h"
#include "schema/schema.h"
#include "tests/payroll/payrollfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Prints run against real templates copied into the test's own folder, so a test may delete one.
// The report controls reach the database through a connection source, and the pay slip report
// prints through the shared run::MainReportControl, which is pointed at this fixture's mainReport.
// Both are globals that refer to the fixture, so TearDown has to clear them.
class PrintsTest : public PayrollTest {
protected:
    void SetUp() override
    {
        // The base comes first because the folder and the database used below are set up by it.
        PayrollTest::SetUp();
        // The staged Pellucan makes the date literals of the formulas.
        const QString stage = qEnvironmentVariable("TAVRIN_STAGE_DIR", QStringLiteral(TAVRIN_STAGE_DIR));
        // The registry file and the program folder must both point at the stage before a report
        // first needs its date literals.
        com::setRegistryPath((stage + QStringLiteral("/classes.reg")).toStdString());
        com::setProgramFolder(stage.toStdString());
        QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
        for (const char *file : {"RPTPaySlip.rpt", "RptPaySheet.rpt", "BankSalaryRpt.rpt", "EmpSalaryRpt.rpt"})
            QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + QString::fromLatin1(file),
                        folder->path(QStringLiteral("Reports/") + QString::fromLatin1(file)));
        reports::ReportControl::setConnectionSource([this] { return &db(); });
        run::MainReportControl = &mainReport;
        // The two banks are the ones the employees' BANKCODE values 40 and 41 refer to; the bank
        // statement prints their names.
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname) VALUES (40, 'State Bank'), "
                                    "(41, 'Canara Bank')"));
        // Two employees of one name in company 3, a daily one, and one of company 4.
        db().execute(QStringLiteral(
            "INSERT INTO PAYROLLEmpMast (empno, clientcode, empname, Staff, BANKCODE, BankAcNo, Lft) VALUES "
            "(12, 3, 'Ravi', 'Monthly', 40, 'SB-1201', 'N'), (15, 3, 'Ravi', 'Monthly', 41, 'CB-1501', 'N'), "
            "(13, 3, 'Sunil', 'Daily', 40, 'SB-1301', 'N'), (20, 4, 'Other', 'Monthly', 40, 'SB-2001', 'N')"));
    }
    // The globals are cleared while the fixture still exists: the connection source holds this,
    // and MainReportControl holds the address of a member. The date helper's instance is dropped
    // as well, so that the next test does not go on with one made under this registry path.
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        reports::ReportControl::setConnectionSource(nullptr);
        PayrollTest::TearDown();
        numberdate_testing::forgetInstance();
        com::setRegistryPath({});
        com::setProgramFolder({});
    }
    // Inserts a slip whose sums follow from its parts, so the printed totals can be checked by
    // adding up the arguments. The paid days fill both Pd and Paid. Basic, OTDAYS, Epf and Fpf are
    // the same on every slip, which makes their totals multiples: three slips give 3 x 330.3 =
    // 990.90 for Epf. The month is passed as its first day, the form the reports select on.
    void addSlip(int company, int emp, const char *month, double paid, double wages, double hra, double ot,
                 double pf, double esi, double pt, double advance, double other)
    {
        const double earned = wages + hra, total = earned + ot, deducted = pf + esi + pt + advance + other;
        db().execute(QStringLiteral("INSERT INTO PAYROLLTranS (clientcode, EmpNo, MMYYYY, Basic, Pd, Paid, OTDAYS, wages, "
                                    "HraAmt, TotEarn, OtAmt, TotalPay, PfAmt, Esi, Pt, Advance, MisCded, TotDed, NetPay, "
                                    "Epf, Fpf, CurrentAdv) VALUES (?, ?, ?, 9000, ?, ?, 4, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                    "?, ?, 330.3, 749.7, '0')"),
                     {company, emp, QString::fromLatin1(month), paid, paid, wages, hra, earned, ot, total, pf, esi, pt,
                      advance, other, deducted, total - deducted});
    }
    void addAdvance(int company, int number, int emp, const char *month, double amount)
    {
        db().execute(QStringLiteral("INSERT INTO PAYROLLAdvanceEntry (clientcode, VoucherNo, MMYYYY, EmpNo, AdvAmt) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {company, number, QString::fromLatin1(month), emp, amount});
    }
    // April 2008: Ravi 12 and 15 and Sunil in company 3, Other in company 4; Ravi 12 in March too.
    void aprilSlips()
    {
        addSlip(3, 12, "2008-04-01", 30, 9000, 1000, 500, 1080, 0, 200, 500, 20);
        // Earned 9300 less 1158 leaves a net pay of 8142.
        addSlip(3, 15, "2008-04-01", 28, 8400, 900, 0, 1008, 0, 150, 0, 0);
        // Earned 9100 plus 350 overtime, less 175, leaves a net pay of 9275.
        addSlip(3, 13, "2008-04-01", 26, 9100, 0, 350, 0, 165, 0, 0, 10);
        // Net 6160 in another company; it must not reach any print of company 3.
        addSlip(4, 20, "2008-04-01", 30, 7000, 0, 0, 840, 0, 0, 0, 0);
        // Net 8720 in another month; a print that ignored the month would take it in.
        addSlip(3, 12, "2008-03-01", 31, 9000, 1000, 0, 1080, 0, 200, 0, 0);
    }
    // Returns an empty list when nothing was printed, so a missing document shows up as a failed
    // text check and not as a null access.
    QStringList texts(const reports::ReportControl &report) const
    {
        return report.lastDocument() ? report.lastDocument()->allTexts() : QStringList{};
    }
    reports::ReportControl mainReport;
};

TEST_F(PrintsTest, ThePaySlipReportPrintsTheMonthsSlipsOfAllOrOneEmployee)
{
    aprilSlips();
    frmPaySlipRpt &f = screen<frmPaySlipRpt>();
    EXPECT_EQ(f.DtpMY->date(), rt::Date::fromYmd(rt::Date::today().year(), rt::Date::today().month(), 1));
    // Slips are stored under the first of their month, so the 17th has to become Date(2008,04,01)
    // in the formula or no slip would match.
    f.DtpMY->setValue(rt::Date::fromYmd(2008, 4, 17));
    f.CmdMenu[0]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mainReport.SelectionFormula(),
              QStringLiteral(" {PAYROLLTranS.clientcode}=3  and   {PAYROLLTranS.mmyyyy}=Date(2008,04,01) "));
    EXPECT_EQ(mainReport.WindowTitle(), QStringLiteral("Pay Slip Report"));
    // Fatal on failure, because the lines below dereference the document.
    ASSERT_TRUE(mainReport.lastDocument());
    // One page per slip: Ravi twice and Sunil; not company 4's nor March's.
    EXPECT_EQ(mainReport.lastDocument()->pages.size(), 3u);
    EXPECT_TRUE(mainReport.lastDocument()->containsText(QStringLiteral("Sunil")));
    EXPECT_FALSE(mainReport.lastDocument()->containsText(QStringLiteral("Other")));

    // A chosen employee: by number, so the other Ravi stays out. The key typed never lands.
    pickInLookup(QStringLiteral("Ravi"));
    // The lookup's answer is arranged before the key is typed, and the form is reactivated
    // afterwards; only then are the name and the number read. The name fits employees 12 and 15,
    // so ChosenEmpNo is what tells them apart.
    f.cmbEmpName->SetFocus();
    type(f.cmbEmpName, QStringLiteral("R"));
    reactivate(f);
    EXPECT_EQ(f.cmbEmpName->Text(), QStringLiteral("Ravi"));
    EXPECT_EQ(f.ChosenEmpNo, 12);
    f.DtpMY->setValue(rt::Date::fromYmd(2008, 4, 30));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(mainReport.SelectionFormula(),
              QStringLiteral("{PAYROLLTranS.EmpNo}=12 and {PAYROLLTranS.clientcode}=3  and   "
                             "{PAYROLLTranS.mmyyyy}=Date(2008,04,01) "));
    ASSERT_TRUE(mainReport.lastDocument());
    EXPECT_EQ(mainReport.lastDocument()->pages.size(), 1u);
    // Ravi 12's net pay: 10500 less 1800.
    EXPECT_TRUE(mainReport.lastDocument()->containsText(QStringLiteral("8700.00")));

    // A missing template is said and the launcher stays.
    QFile::remove(folder->path(QStringLiteral("Reports/RPTPaySlip.rpt")));
    // Drops what earlier steps recorded, so that the count below covers this click alone.
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(f.isVisible());
}

// The sheet prints through the form's own CrystalReport1, and the shared control must stay without
// a document.
TEST_F(PrintsTest, ThePaySheetTotalsAddUpToTheSlips)
{
    aprilSlips();
    frmPaySheetReg &f = screen<frmPaySheetReg>();
    f.DtpMY->setValue(rt::Date::fromYmd(2008, 4, 2));
    f.CmdMenu[0]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.CrystalReport1.SelectionFormula(),
              QStringLiteral("{PAYROLLTranS.clientcode}=3  and   {PAYROLLTranS.mmyyyy}=Date(2008,04,01) "));
    EXPECT_EQ(f.CrystalReport1.WindowTitle(), QStringLiteral("Pay Sheet Report"));
    EXPECT_FALSE(mainReport.lastDocument());
    // Each total is a plain sum over the slips of employees 12, 15 and 13: wages 9000 + 8400 +
    // 9100 = 26500, deductions 1800 + 1158 + 175 = 3133. The 530.00 joins the instalment of 500
    // with the other deductions of 20 and 10.
    const QStringList t = texts(f.CrystalReport1);
    // Totals of the three April slips of company 3.
    for (const char *total : {"Total (3)", "84.00", "26500.00", "1900.00", "28400.00", "850.00", "29250.00", "2088.00", "165.00",
                              "350.00", "530.00", "3133.00", "26117.00", "990.90", "2249.10"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(total))) << total;
    // Ravi 12's other deductions: the instalment and the 20 besides PF, ESI and PT.
    EXPECT_TRUE(t.contains(QStringLiteral("520.00")));
    EXPECT_FALSE(t.contains(QStringLiteral("Other")));
}

// This print has no selection formula; the company and the month travel in the two report
// formulas. The net total therefore checks the filter: the March slip would add 8720 and company
// 4's slip 6160.
TEST_F(PrintsTest, TheBankStatementListsTheCompanysSlipsOfTheMonth)
{
    aprilSlips();
    frmBankSalaryRpt &f = screen<frmBankSalaryRpt>();
    f.DtpMY->setValue(rt::Date::fromYmd(2008, 4, 9));
    f.CmdMenu[0]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.CrystalReport1.Formulas(0), QStringLiteral("clientcode='3'"));
    EXPECT_EQ(f.CrystalReport1.Formulas(1), QStringLiteral("MonthYr=datevalue('04/2008')"));
    EXPECT_EQ(f.CrystalReport1.SelectionFormula(), QString());
    EXPECT_EQ(f.CrystalReport1.WindowTitle(), QStringLiteral("Bank Salary Statement Report"));
    const QStringList t = texts(f.CrystalReport1);
    for (const char *seen : {"SB-1201", "CB-1501", "SB-1301", "Canara Bank", "State Bank", "8700.00", "Total (3)",
                             "04/2008"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(seen))) << seen;
    EXPECT_FALSE(t.contains(QStringLiteral("SB-2001")));
    // 8700 + 8142 + 9275.
    EXPECT_TRUE(t.contains(QStringLiteral("26117.00")));
}

// PrvAdv is what was advanced before the month less what was deducted before it. For employee 12
// that is 1000 + 2000 + 500 less 100 + 200 + 50, so 3150; with March's 300 the total is 3450. The
// month's own instalment of 70 stands apart in DeduAdv and does not lower the total.
TEST_F(PrintsTest, TheSalaryReportGivesEachEmployeesAdvancePosition)
{
    // Ravi 12: advances in March 2007, May 2007, February and March 2008; instalments in March
    // 2007, June 2007, February and March 2008. Ravi 15: an instalment in February 2008 but no
    // earlier advance; an advance in March 2007 and March 2008.
    addAdvance(3, 1, 12, "2007-03-01", 1000);
    addAdvance(3, 2, 12, "2007-05-01", 2000);
    addAdvance(3, 3, 12, "2008-02-01", 500);
    addAdvance(3, 4, 12, "2008-03-01", 300);
    addAdvance(3, 5, 15, "2008-03-01", 400);
    // Given after the month reported, so it appears in none of the figures.
    addAdvance(3, 6, 15, "2008-04-01", 900);
    addAdvance(4, 1, 12, "2008-01-01", 7777); // another company's
    addSlip(3, 12, "2007-03-01", 30, 9000, 0, 0, 0, 0, 0, 100, 0);
    addSlip(3, 12, "2007-06-01", 30, 9000, 0, 0, 0, 0, 0, 200, 0);
    addSlip(3, 12, "2008-02-01", 30, 9000, 0, 0, 0, 0, 0, 50, 0);
    addSlip(3, 12, "2008-03-01", 31, 9000, 1000, 0, 0, 0, 0, 70, 0);
    // Nothing was advanced to employee 15 before March, so this earlier instalment leaves PrvAdv
    // at 0 and not at -30.
    addSlip(3, 15, "2008-02-01", 30, 8400, 0, 0, 0, 0, 0, 30, 0);
    addSlip(3, 15, "2008-03-01", 29, 8400, 0, 0, 0, 0, 0, 40, 0);
    addSlip(3, 13, "2008-03-01", 26, 9100, 0, 0, 0, 0, 0, 0, 0);
    addSlip(4, 20, "2008-03-01", 30, 7000, 0, 0, 0, 0, 0, 0, 0);

    const struct {
        const char *name;
        const char *type;
        int employee;
        rt::Date month;
        std::vector<QStringList> rows; // EmpNo, PaidDays, PrvAdv, CurrAdv, TotalAdv, DeduAdv
    } cases[] = {
        {"every monthly employee of March 2008", "Monthly", 0, rt::Date::fromYmd(2008, 3, 20),
         {{"12", "31", "3150", "300", "3450", "70"}, {"15", "29", "0", "400", "400", "40"}}},
        {"one employee", "Monthly", 15, rt::Date::fromYmd(2008, 3, 1), {{"15", "29", "0", "400", "400", "40"}}},
        {"the daily type", "Daily", 0, rt::Date::fromYmd(2008, 3, 1), {{"13", "26", "0", "0", "0", "0"}}},
        {"a month without slips", "Monthly", 0, rt::Date::fromYmd(2008, 5, 1), {}},
        {"a type no employee holds", "Worker", 0, rt::Date::fromYmd(2008, 3, 1), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Employee 0 stands for all of the type. Every case fills the same table on the same
        // connection, so the two cases that expect no rows also show that a fill removes those of
        // the one before.
        payroll::fillEmpSalTable(db(), 3, c.month, QString::fromLatin1(c.type), c.employee);
        EXPECT_EQ(rows(QStringLiteral("SELECT EmpNo, PaidDays, PrvAdv, CurrAdv, TotalAdv, DeduAdv FROM tmpEmpSal "
                                      "ORDER BY seq")),
                  c.rows);
    }
}

TEST_F(PrintsTest, TheSalaryReportScreenPrintsAllOrOneOfTheType)
{
    addSlip(3, 12, "2008-03-01", 31, 9000, 1000, 0, 0, 0, 0, 0, 0);
    addSlip(3, 15, "2008-03-01", 29, 8400, 0, 0, 0, 0, 0, 0, 0);
    addSlip(3, 13, "2008-03-01", 26, 9100, 0, 0, 0, 0, 0, 0, 0);
    frmEmpSalRpt &f = screen<frmEmpSalRpt>();
    EXPECT_EQ(f.CmbEmpType->ListCount(), 2);
    EXPECT_EQ(f.cmbEmpName->Text(), QStringLiteral("--All--"));
    f.CmbEmpType->setText(QStringLiteral("Monthly"));
    f.DtpMY->setValue(rt::Date::fromYmd(2008, 3, 11));
    // Reads back the employees of the last print in their printed order. An aggregate without
    // grouping returns one row even for an empty table, so at(0) is valid there too.
    const auto printed = [&] {
        return rows(QStringLiteral("SELECT group_concat(EmpNo) FROM (SELECT EmpNo FROM tmpEmpSal ORDER BY seq)")).at(0).at(0);
    };
    f.CmdMenu[0]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(printed(), QStringLiteral("12,15"));
    EXPECT_EQ(f.CrystalReport1.Formulas(1), QStringLiteral("MonthYr=datevalue('03/2008')"));
    EXPECT_EQ(f.CrystalReport1.WindowTitle(), QStringLiteral("Empoyee Salary Report"));
    EXPECT_TRUE(texts(f.CrystalReport1).contains(QStringLiteral("Total (2)")));
    EXPECT_TRUE(texts(f.CrystalReport1).contains(QStringLiteral("03/2008")));

    // The pick is by number, as both monthly employees are called Ravi; the screen shows only the
    // name, and the table shows that 15 was meant.
    pickInLookup(QStringLiteral("15"));
    f.cmdEmpDtl->raiseClick();
    reactivate(f);
    EXPECT_EQ(f.cmbEmpName->Text(), QStringLiteral("Ravi"));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(printed(), QStringLiteral("15"));

    // Focus on the type shows every employee again.
    f.CmbEmpType->SetFocus();
    EXPECT_EQ(f.cmbEmpName->Text(), QStringLiteral("--All--"));
    // Printing again proves that the chosen number was dropped along with the name.
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(printed(), QStringLiteral("12,15"));

    // No type: the lookup is refused.
    f.CmbEmpType->setListIndex(-1);
    dialogs->clear();
    f.cmdEmpDtl->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Select Employee Type From List")});
}

// Both connections are open on the same company database, and the second fill runs before either
// result is read. If they shared tmpEmpSal, the fill for the monthly type would replace the row of
// employee 13 and both would read 12.
TEST_F(PrintsTest, TwoDesksPreviewingAtOnceEachKeepTheirRows)
{
    addSlip(3, 12, "2008-03-01", 31, 9000, 1000, 0, 0, 0, 0, 0, 0);
    addSlip(3, 13, "2008-03-01", 26, 9100, 0, 0, 0, 0, 0, 0, 0);
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    payroll::fillEmpSalTable(other, 3, rt::Date::fromYmd(2008, 3, 1), QStringLiteral("Daily"), 0);
    payroll::fillEmpSalTable(db(), 3, rt::Date::fromYmd(2008, 3, 1), QStringLiteral("Monthly"), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(EmpNo) FROM tmpEmpSal")), QStringLiteral("12"));
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT group_concat(EmpNo) FROM tmpEmpSal")).toString(), QStringLiteral("13"));
}

} // namespace

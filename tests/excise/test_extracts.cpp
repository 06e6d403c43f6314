// The PLA register by date, the PLA register, the PLA and Cenvat monthly extracts, the capital
// goods register and the service tax register over the April and May 2008 month: rows, totals
// and closing figures, the cross-checks with the RG23 and PLA registers, the roll into May, the
// screens and their prints.

#include "excise/extractreports.h"
#include "excise/extracts.h"
#include "excise/registers.h"
#include "tests/support/excisemonth.h"

#include "common/screenregistry.h"
#include "excise/excisescreens.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "tests/excise/excisemonthfixture.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>

namespace {

namespace month = testsupport::excisemonth;

rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

const rt::Date April1 = day(2008, 4, 1), April30 = day(2008, 4, 30), May1 = day(2008, 5, 1), May31 = day(2008, 5, 31);

// Fixture for the register and extract tests. Tests either call a builder directly or click
// through a screen, then read back the work table the build filled (tmpplareg, tmpplaregister or
// tmpcom) or the last printed document. Several builders share a work table, so a result has to be
// read before the next build runs.
class ExtractTest : public ExciseMonthTest {
protected:
    void SetUp() override
    {
        // The override hides the base version, so without this call the base fixture's own set-up
        // would not run.
        ExciseMonthTest::SetUp();
        month::write(db());
        // The screens look for their templates under the test folder's Reports. The capital goods
        // screen needs two of these, one for each part it prints.
        copyTemplates({"RepoPLAReg.rpt", "rptPLA.rpt", "RPTPLAReg.rpt", "RPTCAPPART1.rpt", "CrptCapitalGoodsReg.rpt",
                       "CrptCapitalGoodsP2.rpt", "rptservicetaxreg.rpt"});
        // Screens print through this control, which lets a test read back the selection formula,
        // heading formula, window title and file name a screen set.
        useReportControl(report);
    }
    // A template because the screens are separate classes that merely use the same names for their
    // date pickers. rptPLAReg calls its pickers dtpfrom and dtpto, so its test sets the dates
    // itself. The dates go in before the click, since the click handler checks and uses them.
    template <class F> void previewOf(F &f, rt::Date from, rt::Date to, forms::CommandButton *button)
    {
        f.dtfrom->setValue(rt::Variant(from));
        f.dtto->setValue(rt::Variant(to));
        button->raiseClick();
    }
    // Tests count the open previews, so one left over from an earlier step would spoil the next
    // count.
    void closePreviews()
    {
        for (reports::PreviewWindow *w : reports::PreviewWindow::openWindows())
            delete w;
    }
    // Searches the last document alone, and gives false when nothing has been printed. Where one
    // click prints two documents, the text of the first is out of reach here.
    bool printed(const char *text) const
    {
        return report.lastDocument() && report.lastDocument()->containsText(QString::fromLatin1(text));
    }
    // Sorted by seq, the order in which the lines were written, so the tests check the builder's
    // own ordering and not one imposed by the query.
    std::vector<QStringList> plaRegRows()
    {
        return rows(QStringLiteral("SELECT srno, plasrno, entrydate, particulars, opbalance, creditamt, debitamt, balamt FROM tmpplareg "
                                   "ORDER BY seq"));
    }
    // A null column reads as "<null>", which lets the expected rows tell an empty debit or credit
    // from a zero one.
    std::vector<QStringList> tr6Rows()
    {
        return rows(QStringLiteral("SELECT srno, particulars, entrydate, PLACredit, EdcessCredit, HedcessCredit, pladebit, EdcessDebit, "
                                   "HedcessDebit, clientcode FROM tmpplaregister ORDER BY seq"));
    }
    // Meant for the extracts, which write a single row. With any other number of rows it returns a
    // text such as "rows: 2", so the comparison fails and shows the count, and front() is never
    // called on an empty result.
    QStringList extractRow(const char *columns)
    {
        const std::vector<QStringList> r = rows(QStringLiteral("SELECT %1 FROM tmpplaregister").arg(QLatin1String(columns)));
        return r.size() == 1 ? r.front() : QStringList{QStringLiteral("rows: %1").arg(r.size())};
    }
    std::vector<QStringList> tmpcomRows(const char *columns)
    {
        return rows(QStringLiteral("SELECT %1 FROM tmpcom ORDER BY seq").arg(QLatin1String(columns)));
    }
    // Text that is not a number converts to 0, so a sum over no rows compares as 0 here.
    double number(const QString &sql) { return value(sql).toDouble(); }
};

// ---- PLA register by date -----------------------------------------------------------------------

TEST_F(ExtractTest, ThePlaRegisterByDateCarriesTheBalanceBeforeAndAfterEachEntry)
{
    EXPECT_EQ(excise::buildPlaRegisterByDate(April1, April30), 3);
    // Each line opens at the balance of the line before: 5000 + 1000 = 6000, 6000 + 500 = 6500,
    // 6500 - 300 = 6200. The fifth column is that opening and the last one the balance after the
    // entry.
    EXPECT_EQ(plaRegRows(), (std::vector<QStringList>{
                                {"1", "1", "12/04/2008", "GAR-7 challan 501", "5000", "1000", "0", "6000"},
                                {"2", "2", "28/04/2008", "GAR-7 challan 502", "6000", "500", "0", "6500"},
                                {"3", "11", "30/04/2008", "DUTY DEBIT FOR THE MONTH OF APRIL 2008", "6500", "0", "300", "6200"}}));
    // The register with running balance closes at the last line's balance.
    EXPECT_DOUBLE_EQ(excise::buildPlaRegister(April1, April30), 6200);
    // May opens where April closed, with and without the carried opening of 1 May.
    for (bool mayRow : {true, false}) {
        // The pass with the carried row has to come first, because the second pass deletes it for
        // the rest of the test. After that the 6200 can come only from April's opening of 5000
        // with April's three entries added up.
        SCOPED_TRACE(mayRow);
        if (!mayRow)
            db().execute(QStringLiteral("DELETE FROM OpeningMaster WHERE sdate = '2008-05-01'"));
        EXPECT_EQ(excise::buildPlaRegisterByDate(May1, May31), 1);
        EXPECT_EQ(plaRegRows(), (std::vector<QStringList>{{"1", "3", "10/05/2008", "GAR-7 challan 503", "6200", "800", "0", "7000"}}));
    }
}

TEST_F(ExtractTest, ThePlaRegisterByDateListsEveryKindAndFollowsTheDates)
{
    // A debit dated before a deposit of a higher number comes first; a kind other than 0 or 1 is
    // a deposit and an empty kind a debit, though the opening counts 1 and 0 only.
    db().execute(QStringLiteral("INSERT INTO PLACr (entryno, entrydate, particulars, cenvatcr, trantype) VALUES "
                                "(20, '2008-04-05', 'Early debit', 40, 0), (21, '2008-04-20', 'Other kind', 7, 5), "
                                "(22, '2008-04-21', 'No kind', 3, NULL), (23, '2008-03-31', 'Before', 99, 5)"));
    excise::buildPlaRegisterByDate(April1, April30);
    // Traced by date: 5000 - 40 = 4960, + 1000 = 5960, + 7 = 5967, - 3 = 5964, + 500 = 6464, - 300
    // = 6164. The 99 of 31 March shows nowhere: it is neither a line nor part of the 5000.
    EXPECT_EQ(rows(QStringLiteral("SELECT plasrno, opbalance, creditamt, debitamt, balamt FROM tmpplareg ORDER BY seq")),
              (std::vector<QStringList>{{"20", "5000", "0", "40", "4960"},
                                        {"1", "4960", "1000", "0", "5960"},
                                        {"21", "5960", "7", "0", "5967"},
                                        {"22", "5967", "0", "3", "5964"},
                                        {"2", "5964", "500", "0", "6464"},
                                        {"11", "6464", "0", "300", "6164"}}));
    // Entries on either bound are lines; one before the from date is in the opening.
    excise::buildPlaRegisterByDate(day(2008, 4, 12), day(2008, 4, 28));
    // Entry 1 is dated on the from date and entry 2 on the to date, and both are listed. Entry 20
    // of 5 April and entry 11 of 30 April fall outside.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(plasrno) FROM tmpplareg")), "1,21,22,2");
    // 5000 less the 40 of entry 20, which is dated before the from date.
    EXPECT_EQ(value(QStringLiteral("SELECT opbalance FROM tmpplareg WHERE srno = 1")), "4960");
    // A period without entries leaves the table empty.
    EXPECT_EQ(excise::buildPlaRegisterByDate(day(2008, 7, 1), day(2008, 7, 31)), 0);
    // The build before this one left four lines, so the zero also shows that a build empties the
    // table even when it has nothing to write.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpplareg")), "0");
}

TEST_F(ExtractTest, ThePlaRegisterByDatePrintsOncePerPreviewFromItsTimer)
{
    rptPLAReg &f = screen<rptPLAReg>();
    EXPECT_EQ(f.windowTitle(), "PLA Register");
    EXPECT_EQ(f.Label3->Caption(), "PLA REGISTER");
    EXPECT_EQ(f.dtpfrom->date().serial(), rt::Today().serial());
    // The click on OK builds the table and starts this timer, and the tick does the printing. The
    // test calls fire() instead of waiting 750 milliseconds, so the state between the two steps
    // can be checked.
    EXPECT_EQ(f.Timer1->Interval(), 750);
    EXPECT_FALSE(f.Timer1->isRunning());
    // From after To: its own message, the focus on From, nothing written.
    f.dtpfrom->setValue(rt::Variant(April30));
    f.dtpto->setValue(rt::Variant(April1));
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter To Date Less Than From Date"});
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    EXPECT_EQ(f.ActiveControl(), f.dtpfrom);
    // The date check ends the click before the timer is started, so no print can follow a refused
    // period.
    EXPECT_FALSE(f.Timer1->isRunning());

    // The preview fills the table; the tick prints it, once.
    f.dtpfrom->setValue(rt::Variant(April1));
    f.dtpto->setValue(rt::Variant(April30));
    f.cmdOk->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpplareg")), "3");
    EXPECT_TRUE(f.Timer1->isRunning());
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    f.Timer1->fire();
    EXPECT_FALSE(f.Timer1->isRunning());
    EXPECT_TRUE(report.DiscardSavedData());
    // This condition holds for all rows, so the print shows whatever tmpplareg contains at the
    // tick. The period is enforced by the build, and the heading formula merely states it.
    EXPECT_EQ(report.SelectionFormula(), "1=1");
    EXPECT_EQ(report.Formulas(0), "x='From 01/04/2008 To 30/04/2008'");
    EXPECT_EQ(report.WindowTitle(), "PLA Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RepoPLAReg.rpt")));
    EXPECT_EQ(reports::PreviewWindow::openWindows().size(), 1);
    EXPECT_TRUE(printed("DUTY DEBIT FOR THE MONTH OF APRIL 2008"));
    EXPECT_TRUE(printed("6200.00"));
    closePreviews();

    // Two previews before the tick: the second period's rows, one print pending.
    f.cmdOk->raiseClick();
    f.dtpfrom->setValue(rt::Variant(May1));
    f.dtpto->setValue(rt::Variant(May31));
    // Both clicks share one table and one timer. The second build replaces April's lines before
    // anything is printed, and restarting a running timer adds no second tick.
    f.cmdOk->raiseClick();
    EXPECT_TRUE(f.Timer1->isRunning());
    f.Timer1->fire();
    EXPECT_FALSE(f.Timer1->isRunning());
    EXPECT_EQ(reports::PreviewWindow::openWindows().size(), 1);
    EXPECT_EQ(report.Formulas(0), "x='From 01/05/2008 To 31/05/2008'");
    EXPECT_TRUE(printed("GAR-7 challan 503"));
    closePreviews();

    // "&Cancel" changes nothing; closing the screen drops a pending print.
    f.cmdOk->raiseClick();
    f.cmdCancel->raiseClick();
    EXPECT_TRUE(f.Timer1->isRunning());
    EXPECT_EQ(f.dtpfrom->date().serial(), May1.serial());
    f.cmdExit->raiseClick();
    EXPECT_FALSE(f.isVisible());
    // Lets events still in the queue run first, so that a print left pending by the closed screen
    // would have shown itself before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    // Opening the screen again after the exit must give an idle timer; otherwise the dropped print
    // would come back with it.
    rptPLAReg &again = screen<rptPLAReg>();
    EXPECT_FALSE(again.Timer1->isRunning());

    // A print that fails says so once: the timer is off, so it is not tried again.
    ASSERT_TRUE(QFile::remove(folder->path(QStringLiteral("Reports/RepoPLAReg.rpt"))));
    again.dtpfrom->setValue(rt::Variant(April1));
    again.dtpto->setValue(rt::Variant(April30));
    // Earlier steps also raised messages. Clearing them makes the count below belong to this one
    // failure.
    dialogs->clear();
    again.cmdOk->raiseClick();
    again.Timer1->fire();
    EXPECT_EQ(messages().size(), 1u);
    // Were the timer still running after the failure, the same message would come up again every
    // 750 milliseconds.
    EXPECT_FALSE(again.Timer1->isRunning());
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());

    // A failed fill says so and prints nothing.
    db().execute(QStringLiteral("ALTER TABLE PLACr RENAME COLUMN cenvatcr TO cenvatcr_gone"));
    dialogs->clear();
    again.dtpfrom->setValue(rt::Variant(April1));
    again.dtpto->setValue(rt::Variant(April30));
    // With cenvatcr renamed the build's SQL on PLACr fails. That happens in the click and not in
    // the tick, so the timer is never started and no report is printed from a table that was not
    // properly filled.
    again.cmdOk->raiseClick();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(again.Timer1->isRunning());
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
}

// ---- PLA register -------------------------------------------------------------------------------

TEST_F(ExtractTest, ThePlaRegisterWritesTheOpeningThenDepositsThenDebits)
{
    // The last argument is the client code, which the build stores on each row as the final column
    // below. The screens that select by client code depend on it being there.
    excise::buildPlaDepositsAndDebits(April1, April30, 3);
    // The opening is row 0, without a date, and its balance sits in the credit columns. Deposits
    // leave the debit columns null and debits leave the credit columns null, so a row's kind can
    // be told from the columns it fills.
    EXPECT_EQ(tr6Rows(), (std::vector<QStringList>{
                             {"0", "OPENING BALANCE", "<null>", "5000", "100", "50", "<null>", "<null>", "<null>", "3"},
                             {"1", "GAR-7 challan 501", "12/04/2008", "1000", "20", "10", "<null>", "<null>", "<null>", "3"},
                             {"2", "GAR-7 challan 502", "28/04/2008", "500", "10", "5", "<null>", "<null>", "<null>", "3"},
                             {"3", "DUTY DEBIT FOR THE MONTH OF APRIL 2008", "30/04/2008", "<null>", "<null>", "<null>", "300",
                              "10", "5", "3"}}));
    // The same deposits and debits as the register with running balance, and the same closing.
    const double closing = excise::buildPlaRegister(April1, April30);
    // Both builders write to tmpplaregister, so these sums are taken before the next build
    // replaces the rows. The filter on srno leaves out the opening row, whose 5000 would otherwise
    // count as a deposit.
    const double credits = number(QStringLiteral("SELECT SUM(PLACredit) FROM tmpplaregister WHERE srno > 0"));
    const double debits = number(QStringLiteral("SELECT SUM(pladebit) FROM tmpplaregister WHERE srno > 0"));
    excise::buildPlaDepositsAndDebits(April1, April30, 3);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SUM(PLACredit) FROM tmpplaregister WHERE srno > 0")), credits);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SUM(pladebit) FROM tmpplaregister")), debits);
    // The opening row is included this time, so the sum is a full balance: 5000 + 1500 - 300 =
    // 6200.
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SUM(PLACredit) - SUM(COALESCE(pladebit, 0)) FROM tmpplaregister")), closing);

    // A debit dated before a deposit still follows it; a cess-only deposit is listed, as the next
    // opening counts it; a second run empties the first's rows.
    db().execute(QStringLiteral("INSERT INTO PLACr (entryno, PLANO, entrydate, particulars, cenvatcr, edcesscr, hedcess, trantype) "
                                "VALUES (30, 30, '2008-05-02', 'Early debit', 50, 1, 1, 0), "
                                "(31, 31, '2008-05-03', 'Cess only', 0, 9, 9, 1)"));
    excise::buildPlaDepositsAndDebits(May1, May31, 3);
    // Deposits come first in date order, so 31 of 3 May stands before 3 of 10 May, and debit 30 of
    // 2 May comes last. The number shown is PLANO and not the entry number: April's debit is 3 in
    // this register but 11 in the register by date.
    EXPECT_EQ(tr6Rows(),
              (std::vector<QStringList>{
                  {"0", "OPENING BALANCE", "<null>", "6200", "120", "60", "<null>", "<null>", "<null>", "3"},
                  {"31", "Cess only", "03/05/2008", "0", "9", "9", "<null>", "<null>", "<null>", "3"},
                  {"3", "GAR-7 challan 503", "10/05/2008", "800", "16", "8", "<null>", "<null>", "<null>", "3"},
                  {"30", "Early debit", "02/05/2008", "<null>", "<null>", "<null>", "50", "1", "1", "3"}}));
    // A period of two months opens with April's opening, not with the April of another year too;
    // without a row, the opening is 0.
    db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, pla, plaedcess, plahedcess) VALUES ('2007-04-01', 999, 9, 9)"));
    excise::buildPlaDepositsAndDebits(April1, May31, 3);
    // The latest opening row on or before the from date is the one used. Adding up the rows of
    // both years would give 5999.
    EXPECT_EQ(tr6Rows().front()[3], "5000");
    // The opening, four deposits (501, 502, 503 and the cess-only one) and two debits. May's own
    // carried opening, inside the period, does not add a row.
    EXPECT_EQ(tr6Rows().size(), 7u);
    db().execute(QStringLiteral("DELETE FROM OpeningMaster"));
    excise::buildPlaDepositsAndDebits(April1, April1, 3);
    // No document is dated 1 April, yet the opening row is still written, with zeros and not
    // nulls. A period without entries therefore prints a balance.
    EXPECT_EQ(tr6Rows(), (std::vector<QStringList>{{"0", "OPENING BALANCE", "<null>", "0", "0", "0", "<null>", "<null>", "<null>", "3"}}));
}

TEST_F(ExtractTest, ThePlaRegisterScreenPrintsWithARunningBalance)
{
    // The print works out a running balance for each head. The cess figures looked for at the end
    // are 100 + 20 + 10 = 130 and 50 + 10 + 5 = 65, the balances once both deposits are in.
    frmTr6Rep &f = screen<frmTr6Rep>();
    EXPECT_EQ(f.windowTitle(), "PLA REG.");
    EXPECT_EQ(f.cmdprint->Caption(), "&Show");
    EXPECT_EQ(f.dtfrom->date().serial(), rt::Today().serial());
    previewOf(f, May1, April30, f.cmdprint);
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    EXPECT_EQ(f.ActiveControl(), f.dtto);
    // The refused period stopped the click before the build, so the table has not been touched.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpplaregister")), "0");
    previewOf(f, April1, April30, f.cmdprint);
    EXPECT_TRUE(report.DiscardSavedData());
    // No row filter: the print takes all rows the build left, the opening row included.
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_EQ(report.Formulas(0), "X='FROM DATE - 01/04/2008 TO DATE -30/04/2008'");
    EXPECT_EQ(report.WindowTitle(), "PLA Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptPLA.rpt")));
    // In date order the balances run 6000, 6500 and 6200, the closing of the register.
    for (const char *text : {"OPENING BALANCE", "6000.00", "6500.00", "6200.00", "130.00", "65.00"})
        EXPECT_TRUE(printed(text)) << text;
    f.cmdClose->raiseClick();
    EXPECT_FALSE(f.isVisible());
}

// ---- PLA monthly extract ------------------------------------------------------------------------

TEST_F(ExtractTest, ThePlaExtractTotalsTheMonth)
{
    const char *const columns = "srno, entrydate, entrydate1, opplacenvat, opplacess, opplahcess, PLACredit, EdcessCredit, "
                                "HedcessCredit, pladebit, EdcessDebit, HedcessDebit, CMPNAME, Address, clientcode";
    excise::buildPlaMonthlyExtract(April1, April30, 3);
    // One row stands for the whole period, with its bounds in entrydate and entrydate1. The
    // credits are the sums of both deposits, 1000 + 500, 20 + 10 and 10 + 5, and the opening is
    // kept apart from them.
    EXPECT_EQ(extractRow(columns), (QStringList{"1", "01/04/2008", "30/04/2008", "5000", "100", "50", "1500", "30", "15", "300", "10",
                                                "5", "Tavrin Forgings", "Pune", "3"}));
    // The deposits and debits of the PLA register.
    excise::buildPlaDepositsAndDebits(April1, April30, 3);
    const double deposits = number(QStringLiteral("SELECT SUM(PLACredit) FROM tmpplaregister WHERE srno > 0"));
    // No filter on srno is needed for the debits, because the opening row leaves pladebit null and
    // SUM skips nulls.
    const double debits = number(QStringLiteral("SELECT SUM(pladebit) FROM tmpplaregister"));
    excise::buildPlaMonthlyExtract(April1, April30, 3);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT PLACredit FROM tmpplaregister")), deposits);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT pladebit FROM tmpplaregister")), debits);
    // May opens at April's closing, 5000 + 1500 - 300 and the cesses alike; a deposit of cess
    // alone counts, and so does a PLA debit entry without a combined debit: the PLA's movements
    // are its PLACr rows.
    db().execute(QStringLiteral("INSERT INTO PLACr (entryno, PLANO, entrydate, cenvatcr, edcesscr, hedcess, trantype) VALUES "
                                "(30, 30, '2008-05-02', 0, 4, 2, 1), (31, 31, '2008-05-03', 70, 0, 0, 0)"));
    excise::buildPlaMonthlyExtract(May1, May31, 3);
    // Cess opens at 100 + 30 - 10 = 120 and higher cess at 50 + 15 - 5 = 60. May's credits are
    // 800, 16 + 4 and 8 + 2, so the cess-only deposit adds to the cesses and not to the duty. The
    // 70 is entry 31, which has no combined debit behind it.
    EXPECT_EQ(extractRow("opplacenvat, opplacess, opplahcess, PLACredit, EdcessCredit, HedcessCredit, pladebit, EdcessDebit, "
                         "HedcessDebit"),
              (QStringList{"6200", "120", "60", "800", "20", "10", "70", "0", "0"}));
    // Without an opening row before the month, its documents before the from date open it.
    db().execute(QStringLiteral("DELETE FROM OpeningMaster"));
    excise::buildPlaMonthlyExtract(day(2008, 4, 13), April30, 3);
    // Challan 501 of 12 April lies one day before the from date, so it becomes the opening of
    // 1000, 20 and 10. Challan 502 of 28 April lies inside and is the credit of 500.
    EXPECT_EQ(extractRow("opplacenvat, opplacess, opplahcess, PLACredit"), (QStringList{"1000", "20", "10", "500"}));
}

TEST_F(ExtractTest, ThePlaExtractScreenSelectsTheCompanysRow)
{
    frmPLAmonthlyExtact &f = screen<frmPLAmonthlyExtact>();
    EXPECT_EQ(f.windowTitle(), "PLA Montly extact");
    previewOf(f, April30, April1, f.cmdprint);
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(f.ActiveControl(), f.dtto);
    // The control keeps its formulas from one print to the next. This planted text shows that the
    // screen clears formula 0; a heading left by another report would otherwise be printed here.
    report.setFormulas(0, QStringLiteral("x='left over'"));
    previewOf(f, April1, April30, f.cmdprint);
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_EQ(report.SelectionFormula(), "{tmpplaregister.clientcode}=3");
    EXPECT_EQ(report.Formulas(0), QString());
    EXPECT_EQ(report.WindowTitle(), "PLA Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RPTPLAReg.rpt")));
    // The last two amounts are totals: 6500.00 is the opening 5000 plus deposits of 1500, and
    // 6200.00 is that less the debit of 300.
    for (const char *text : {"Tavrin Forgings", "From 01/04/2008 To 30/04/2008", "1500.00", "6500.00", "6200.00"})
        EXPECT_TRUE(printed(text)) << text;
    // "&Cancel" has no action.
    f.cmdCancel->raiseClick();
    EXPECT_TRUE(f.isVisible());
}

// ---- Cenvat monthly extract ---------------------------------------------------------------------

TEST_F(ExtractTest, TheCenvatExtractAgreesWithTheAbstractAndHalvesEachCapitalBill)
{
    // One row carries two accounts. Heads without a trailing 1 are capital goods and those with it
    // are inputs. The CVD of the inputs has no columns of its own name: its opening is in
    // BalanceAmount1, its credit in EdcessBalanceAmount1 and its debit in HedcseeBalanceAmount1.
    const char *const columns = "srno, entrydate, entrydate1, clientcode, opplacenvat, opplacess, opplahcess, opplacenvat1, opplacess1, "
                                "opplahcess1, BalanceAmount1, PLACredit, EdcessCredit, HedcessCredit, PLACredit1, EdcessCredit1, "
                                "HedcessCredit1, EdcessBalanceAmount1, pladebit, EdcessDebit, HedcessDebit, pladebit1, EdcessDebit1, "
                                "HedcessDebit1, HedcseeBalanceAmount1, CMPNAME, Address";
    excise::buildCenvatMonthlyExtract(April1, April30, 3);
    // Capital goods: half of each bill in whole rupees, 500 + 502, 10 + 10, 6 + 4; inputs whole,
    // with their CVD of 240.
    EXPECT_EQ(extractRow(columns),
              (QStringList{"1", "01/04/2008", "30/04/2008", "3", "3000", "60", "30", "10000", "200", "100", "500", "1002", "20",
                           "10", "2760", "55", "28", "240", "300", "6", "3", "1000", "20.8", "10.4", "240", "Tavrin Forgings",
                           "Pune"}));
    // The inputs side is the abstract of RG23 Part II for inputs.
    const QStringList extract = extractRow("opplacenvat1, opplacess1, opplahcess1, BalanceAmount1, PLACredit1, EdcessCredit1, "
                                           "HedcessCredit1, EdcessBalanceAmount1, pladebit1, EdcessDebit1, HedcessDebit1, "
                                           "HedcseeBalanceAmount1");
    // The abstract fills the same columns of the same table, which is why the extract's values
    // were read into a variable first. Reading them after this call would compare the abstract
    // with itself.
    excise::buildAbstract(excise::Rg23::Inputs, April1, April30, 3);
    EXPECT_EQ(extractRow("opplacenvat1, opplacess1, opplahcess1, BalanceAmount1, PLACredit1, EdcessCredit1, HedcessCredit1, "
                         "EdcessBalanceAmount1, pladebit1, EdcessDebit1, HedcessDebit1, HedcseeBalanceAmount1"),
              extract);
    // May opens at RG23's April closings.
    excise::buildCenvatMonthlyExtract(May1, May31, 3);
    // Capital goods: 3000 + 1002 - 300 = 3702, 60 + 20 - 6 = 74 and 30 + 10 - 3 = 37. Inputs:
    // 10000 + 2760 - 1000 = 11760, 200 + 55 - 20.8 = 234.2 and 100 + 28 - 10.4 = 117.6. CVD stays
    // at 500, as 240 came in and 240 went out.
    EXPECT_EQ(extractRow("opplacenvat, opplacess, opplahcess, opplacenvat1, opplacess1, opplahcess1, BalanceAmount1"),
              (QStringList{"3702", "74", "37", "11760", "234.2", "117.6", "500"}));

    // A capital bill of 1,000.00 gives 500.00, also of a party not in the master; an inputs bill
    // the same gives 1,000.00; a combined debit's row (flag 2) is a debit.
    const struct {
        int entry;
        const char *type;
        int party, flag;
    } bills[] = {{50, "Capital Goods", 12, 1}, {51, "Cenvat", 10, 1}, {52, "Capital Goods", 99, 1}, {53, "Cenvat", 10, 2}};
    for (const auto &b : bills)
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, partycode, exciseflag, PurchaseType, ExciseType, "
                                    "cenvat, edamt, hedamt, cvd) VALUES (?, ?, '2008-06-10', ?, ?, ?, 'CenCr', 1000, 20, 10, 0)"),
                     {b.entry, b.entry, b.party, b.flag, QString::fromLatin1(b.type)});
    excise::buildCenvatMonthlyExtract(day(2008, 6, 1), day(2008, 6, 30), 3);
    // Bills 50 and 52 give 500 each, so capital goods show 1000, with cesses of 10 + 10 and 5 + 5.
    // Bill 51 gives the inputs 1000 whole. Bill 53 is also of type Cenvat, so its 1000 lands in
    // the inputs debit and the capital goods debit stays 0.
    EXPECT_EQ(extractRow("PLACredit, EdcessCredit, HedcessCredit, PLACredit1, EdcessCredit1, HedcessCredit1, pladebit, pladebit1"),
              (QStringList{"1000", "20", "10", "1000", "20", "10", "0", "1000"}));
    // No company row: the name and address are empty.
    db().execute(QStringLiteral("DELETE FROM ClientMaster"));
    excise::buildCenvatMonthlyExtract(April1, April30, 3);
    // The extract's row is still written when the company is not found; a build that wrote none
    // would make extractRow return its row count instead.
    EXPECT_EQ(extractRow("CMPNAME, Address"), (QStringList{"<null>", "<null>"}));
}

TEST_F(ExtractTest, TheCenvatExtractScreenPrints)
{
    frmCenvatMonthlyExtact &f = screen<frmCenvatMonthlyExtact>();
    EXPECT_EQ(f.windowTitle(), "Cenvat Monthly Extract");
    previewOf(f, April30, April1, f.cmdprint);
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(f.ActiveControl(), f.dtto);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpplaregister")), "0");
    previewOf(f, April1, April30, f.cmdprint);
    EXPECT_TRUE(report.DiscardSavedData());
    // The print picks its row by client code, so the code the screen passes to the build and the
    // one in this formula have to agree, or the report comes out empty.
    EXPECT_EQ(report.SelectionFormula(), "{tmpplaregister.clientcode}=3");
    EXPECT_EQ(report.Formulas(0), "X='FROM DATE - 01/04/2008 TO DATE -30/04/2008'");
    EXPECT_EQ(report.WindowTitle(), "CENVAT Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RPTCAPPART1.rpt")));
    // Closings: inputs 10000 + 2760 - 1000, capital goods 3000 + 1002 - 300.
    for (const char *text : {"Tavrin Forgings", "11760.00", "3702.00", "1002.00", "500.00"})
        EXPECT_TRUE(printed(text)) << text;
    // Here Cancel closes the screen, whereas on the PLA extract screen the button of the same name
    // leaves it open.
    f.cmdCancel->raiseClick();
    EXPECT_FALSE(f.isVisible());
}

// ---- Capital goods register ---------------------------------------------------------------------

TEST_F(ExtractTest, TheCapitalGoodsRegisterTakesHalfEachLineAtTheBillsRates)
{
    // Bill 4: one line of 10,001.00 at 14, 2 and 1 per cent. Bill 5: three lines at 1 per cent,
    // whose halves 12.5 and 13.5 go to the even rupee.
    db().execute(QStringLiteral("UPDATE InvDtl SET Amount = 10001, Description1 = 'CNC Lathe' WHERE ENTRYNO = 4"));
    db().execute(QStringLiteral("UPDATE InvHead SET cenper = 14, eduper = 2, hedper = 1 WHERE ENTRYNO = 4"));
    db().execute(QStringLiteral("UPDATE InvDtl SET Amount = 2500, Description1 = 'Tool holder' WHERE ENTRYNO = 5"));
    db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount, Description1) VALUES "
                                "(5, 5, 106, 2, 2700, 'Chuck'), (5, 5, 106, 0.5, NULL, NULL)"));
    db().execute(QStringLiteral("UPDATE InvHead SET cenper = 1, eduper = 1, hedper = 1 WHERE ENTRYNO = 5"));
    db().execute(QStringLiteral("UPDATE PartyMaster SET eccno = 'AAACK1234E' WHERE partycode = 12"));
    // The count is of bill lines and not of bills: one for bill 4 and three for bill 5.
    EXPECT_EQ(excise::buildCapitalGoodsRegister(April1, April30, 3), 4);
    // The amount is halved first and keeps its paise, 10001 / 2 = 5000.5. The bill's rates are
    // then applied to that half and rounded to whole rupees: 700.07 gives 700, 100.01 gives 100
    // and 50.005 gives 50. The line without an amount counts as 0 but is still listed with its
    // quantity of 0.5.
    EXPECT_EQ(tmpcomRows("srno, entrydate, entrydate1, a4, a1, a2, a3, a5, a6, a7, a8, a9, Date1, CMPNAME, Address, clientcode"),
              (std::vector<QStringList>{
                  {"1", "01/04/2008", "30/04/2008", "5000.5", "700", "100", "50", "CNC Lathe", "1", "Kiran Machines", "AAACK1234E",
                   "Manufacturer", "05/04/2008", "Tavrin Forgings", "Pune", "3"},
                  {"2", "01/04/2008", "30/04/2008", "1250", "12", "12", "12", "Tool holder", "1", "Kiran Machines", "AAACK1234E",
                   "Manufacturer", "20/04/2008", "Tavrin Forgings", "Pune", "3"},
                  {"3", "01/04/2008", "30/04/2008", "1350", "14", "14", "14", "Chuck", "2", "Kiran Machines", "AAACK1234E",
                   "Manufacturer", "20/04/2008", "Tavrin Forgings", "Pune", "3"},
                  {"4", "01/04/2008", "30/04/2008", "0", "0", "0", "0", "<null>", "0.5", "Kiran Machines", "AAACK1234E",
                   "Manufacturer", "20/04/2008", "Tavrin Forgings", "Pune", "3"}}));
    // A supplier not in the master: the line stays, without supplier or date. Any flag counts.
    db().execute(QStringLiteral("UPDATE InvHead SET partycode = 99, exciseflag = 0 WHERE ENTRYNO = 4"));
    // The period ends on 10 April, which leaves out bill 5 of 20 April and its three lines.
    excise::buildCapitalGoodsRegister(April1, day(2008, 4, 10), 3);
    // The amount survives because it comes from the bill's own line; the columns that go null are
    // the supplier's name, number and kind, and the date along with them.
    EXPECT_EQ(tmpcomRows("srno, a4, a7, a8, a9, Date1"),
              (std::vector<QStringList>{{"1", "5000.5", "<null>", "<null>", "<null>", "<null>"}}));
    // A period without capital goods bills: no rows.
    EXPECT_EQ(excise::buildCapitalGoodsRegister(May1, May31, 3), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcom")), "0");
}

TEST_F(ExtractTest, TheCapitalGoodsRegisterScreenPrintsBothParts)
{
    db().execute(QStringLiteral("UPDATE InvDtl SET Amount = 10001, Description1 = 'CNC Lathe' WHERE ENTRYNO = 4"));
    db().execute(QStringLiteral("UPDATE InvHead SET cenper = 14, eduper = 2, hedper = 1 WHERE ENTRYNO = 4"));
    frmCapitalGoodRegister &f = screen<frmCapitalGoodRegister>();
    EXPECT_EQ(f.windowTitle(), "Capital Goood Register");
    EXPECT_EQ(f.cmdShow->Caption(), "&Preview");
    previewOf(f, April30, April1, f.cmdShow);
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(f.ActiveControl(), f.dtto);
    previewOf(f, April1, April30, f.cmdShow);
    // One click prints both parts from a single build, and each print opens its own window. The
    // two share one report control, so the second print overwrites the settings of the first.
    EXPECT_EQ(reports::PreviewWindow::openWindows().size(), 2);
    // What stays set is the second print's.
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_EQ(report.Formulas(0), "X='FROM DATE - 01/04/2008 TO DATE -30/04/2008'");
    EXPECT_EQ(report.WindowTitle(), "CENVAT Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\CrptCapitalGoodsP2.rpt")));
    EXPECT_TRUE(printed("CAPITAL GOODS REGISTER (RG 23 C PART II)"));
    // Half of 10001 at 14 per cent, in whole rupees: the same 700 the build stores for this line.
    EXPECT_TRUE(printed("700.00"));
    f.cmdClose->raiseClick();
    EXPECT_FALSE(f.isVisible());
}

// ---- Service tax register -----------------------------------------------------------------------

TEST_F(ExtractTest, TheServiceTaxRegisterOpensListsAndClosesTheAccount)
{
    // The columns come in groups of three heads: a5 to a7 the credit of the line, a8 to a10 the
    // opening, a11 to a13 opening plus credits, a14 to a16 the debits and a17 to a19 the closing.
    const char *const columns = "srno, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, Date1, "
                                "A21, CMPNAME, Address, entrydate, entrydate1, clientcode";
    db().execute(QStringLiteral("UPDATE ServiceTaxCr SET txteccno = 'ST/PUN/77', txtdocno = 'Rapid Transport', txtcategory = 'Goods Transport'"));
    // The opening gets a row without a number, yet it uses up number 1, so the first credit is 2.
    // Totals, debits and closing are written on the last credit line: 800 + 300 = 1100, and 1100 -
    // 200 = 900.
    const excise::ServiceTaxTotals t = excise::buildServiceTaxRegister(April1, April30, 3);
    // Opening 800, 16, 8; the bill's 300, 6, 3; the combined debit's 200, 4, 2.
    EXPECT_EQ(tmpcomRows(columns),
              (std::vector<QStringList>{
                  {"<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "800", "16", "8", "<null>",
                   "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>",
                   "Tavrin Forgings", "Pune", "01/04/2008", "30/04/2008", "3"},
                  {"2", "ST/PUN/77", "Rapid Transport", "Goods Transport", "2427", "300", "6", "3", "<null>", "<null>", "<null>",
                   "1100", "22", "11", "200", "4", "2", "900", "18", "9", "TR/31", "14/04/2008", "1", "<null>", "<null>", "<null>",
                   "<null>", "3"}}));
    // The credit total returned includes the opening; it is the 1100 of column a11 and not the
    // month's 300.
    EXPECT_EQ(t.credit[0], 1100);
    EXPECT_DOUBLE_EQ(t.closing[0], 900);
    // The debits are the combined debit's service-tax heads; the closing is the account's balance.
    EXPECT_DOUBLE_EQ(t.debit[0], number(QStringLiteral("SELECT ServiceDebit FROM CADEBIT")));
    // The register and the account function reach the closing separately, so a change to which
    // documents count has to be made in both.
    EXPECT_EQ(excise::serviceTaxBalance(db(), April30), (excise::Heads{900, 18, 9}));

    // May has no credit: one row with the opening carried from April, the totals and closing.
    excise::buildServiceTaxRegister(May1, May31, 3);
    // With no credit line to carry them, the totals and the closing go on the opening row itself.
    // The debit is 0 here and not null.
    EXPECT_EQ(tmpcomRows("srno, a8, a9, a10, a11, a12, a13, a14, a17, a18, a19"),
              (std::vector<QStringList>{{"<null>", "900", "18", "9", "900", "18", "9", "0", "900", "18", "9"}}));
}

TEST_F(ExtractTest, TheServiceTaxRegisterNumbersRoundsAndGoesNegative)
{
    // No opening row at all: the credits number from 1 and the opening is empty.
    db().execute(QStringLiteral("DELETE FROM OpeningMaster"));
    excise::buildServiceTaxRegister(April1, April30, 3);
    // A missing opening counts as 0 in the sums, 300 - 200 = 100, while its own columns stay null.
    // The row is still written, but it no longer uses up a number.
    EXPECT_EQ(tmpcomRows("srno, a8, a11, a14, a17"),
              (std::vector<QStringList>{{"<null>", "<null>", "<null>", "<null>", "<null>"}, {"1", "<null>", "300", "200", "100"}}));
    // With a zero opening, 100.50 and 0.50 give 101: the totals are to the paisa, as the next
    // period's opening counts the same credits.
    db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, sertax, seredcess, serhedcess) VALUES ('2008-06-01', 0, 0, 0)"));
    db().execute(QStringLiteral("INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txtamount, txtdebser, txtdebcess, txtdebhighcess) "
                                "VALUES (3, 3, '2008-06-12', 1000, 0.5, 1.5, 2.5), (2, 2, '2008-06-20', 1000, 100.5, 0, 0)"));
    excise::buildServiceTaxRegister(day(2008, 6, 1), day(2008, 6, 30), 3);
    // Credits are listed by entry number and not by date: entry 2 of 20 June stands before entry 3
    // of 12 June. The totals wait for the last line, 100.5 + 0.5 = 101. The opening is now a
    // stored 0 and shows as 0, not null.
    EXPECT_EQ(tmpcomRows("srno, A21, a5, a8, a11, a12, a13"),
              (std::vector<QStringList>{{"<null>", "<null>", "<null>", "0", "<null>", "<null>", "<null>"},
                                        {"2", "2", "100.5", "<null>", "<null>", "<null>", "<null>"},
                                        {"3", "3", "0.5", "<null>", "101", "1.5", "2.5"}}));
    // Debits above opening and credits: negative closings.
    db().execute(QStringLiteral("INSERT INTO CADEBIT (EntryNo, chlndt, ServiceDebit, ServiceDebitCess, ServiceDebitHighCess) "
                                "VALUES (90, '2008-06-30', 150, 2.5, 0)"));
    const excise::ServiceTaxTotals t = excise::buildServiceTaxRegister(day(2008, 6, 1), day(2008, 6, 30), 3);
    // 101 - 150 = -49, 1.5 - 2.5 = -1 and 2.5 - 0 = 2.5. Nothing stops at zero, and each head
    // closes for itself: the surplus of one does not cover the shortage of another. The debit is
    // dated on the to date and counts.
    EXPECT_EQ(tmpcomRows("a14, a15, a17, a18, a19").back(), (QStringList{"150", "2.5", "-49", "-1", "2.5"}));
    EXPECT_DOUBLE_EQ(t.closing[0], -49);
    // July opens where June closed.
    excise::buildServiceTaxRegister(day(2008, 7, 1), day(2008, 7, 31), 3);
    // The first row is the opening row. The negative balances are carried on as they are, from
    // June's zero opening and June's documents.
    EXPECT_EQ(tmpcomRows("a8, a9, a10").front(), (QStringList{"-49", "-1", "2.5"}));
    // The capital goods register afterwards empties these rows.
    excise::buildCapitalGoodsRegister(May1, May31, 3);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcom")), "0");
}

TEST_F(ExtractTest, TheServiceTaxRegisterScreenPrintsTheOpening)
{
    frmservicetaxreg &f = screen<frmservicetaxreg>();
    EXPECT_EQ(f.windowTitle(), "Service Tax Register");
    EXPECT_EQ(f.cmdShow->Caption(), "&Show");
    previewOf(f, April30, April1, f.cmdShow);
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(f.ActiveControl(), f.dtto);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcom")), "0");
    previewOf(f, April1, April30, f.cmdShow);
    EXPECT_TRUE(report.DiscardSavedData());
    // The opening row and the credit rows both store the client code. A row written without it
    // would be missing from the print though present in tmpcom.
    EXPECT_EQ(report.SelectionFormula(), "{tmpcom.clientcode}= 3");
    EXPECT_EQ(report.Formulas(0), "X='FROM DATE - 01/04/2008 TO DATE -30/04/2008'");
    EXPECT_EQ(report.WindowTitle(), "CENVAT Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptservicetaxreg.rpt")));
    for (const char *text : {"Tavrin Forgings", "Opening balance", "800.00", "TR/31", "1100.00", "200.00", "900.00"})
        EXPECT_TRUE(printed(text)) << text;
    closePreviews();
    // A month without credits still prints its opening and closing.
    previewOf(f, May1, May31, f.cmdShow);
    EXPECT_TRUE(printed("Opening balance"));
    EXPECT_TRUE(printed("900.00"));
    f.cmdClose->raiseClick();
    EXPECT_FALSE(f.isVisible());
}

// ---- Every build -------------------------------------------------------------------------------

TEST_F(ExtractTest, TwoDesksBuildTheirOwnRows)
{
    // A second connection to the same databases stands for another desk. The work tables belong to
    // a connection, so two users can build the same report at once without mixing their rows.
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    other.execute(QStringLiteral("INSERT INTO tmpplareg (srno) VALUES (99)"));
    other.execute(QStringLiteral("INSERT INTO tmpcom (srno) VALUES (99)"));
    other.execute(QStringLiteral("INSERT INTO tmpplaregister (srno) VALUES (99)"));
    excise::buildPlaRegisterByDate(April1, April30);
    excise::buildServiceTaxRegister(April1, April30, 3);
    excise::buildPlaMonthlyExtract(April1, April30, 3);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpplareg WHERE srno = 99")), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcom WHERE srno = 99")), "0");
    // The zero counts above would also come out if the builds had emptied a shared table. That the
    // other connection still finds its own 99 in all three tables rules this out.
    for (const char *table : {"tmpplareg", "tmpcom", "tmpplaregister"})
        EXPECT_EQ(other.scalar(QStringLiteral("SELECT group_concat(srno) FROM %1").arg(QLatin1String(table))).toString(), "99") << table;
}

TEST_F(ExtractTest, TheExciseLauncherOpensEachScreen)
{
    for (const char *name : {"rptPLAReg", "frmTr6Rep", "frmPLAmonthlyExtact", "frmCenvatMonthlyExtact", "frmCapitalGoodRegister",
                             "frmservicetaxreg"}) {
        forms::Form *f = openScreen(QString::fromLatin1(name));
        // ASSERT and not EXPECT: it ends the test on a null form, before the next line uses the
        // pointer.
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->objectName(), QString::fromLatin1(name));
    }
}

// Screenshots of each screen and its print, for looking at under Xvfb:
//   TAVRIN_SHOTS=/tmp/shots xvfb-run -a -s "-screen 0 1280x1024x24" ./tests/test_excise_extracts
TEST_F(ExtractTest, Shots)
{
    const QString dir = qEnvironmentVariable("TAVRIN_SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP() << "TAVRIN_SHOTS names no folder";
    QDir().mkpath(dir);
    auto shoot = [&](QWidget &w, const char *name) { EXPECT_TRUE(w.grab().save(dir + QStringLiteral("/") + QString::fromLatin1(name))); };
    // Saves the latest preview if there is one and then closes them all, so the following shot
    // cannot pick up an old window. If no preview opened, no picture is written and no check fails
    // here.
    auto shootPreview = [&](const char *name) {
        if (reports::PreviewWindow *w = report.lastPreview()) {
            w->resize(1200, 900);
            w->show();
            // Runs the pending resize and paint events, so the picture is taken at the new size.
            QCoreApplication::processEvents();
            shoot(*w, name);
        }
        closePreviews();
    };
    rptPLAReg &byDate = screen<rptPLAReg>();
    shoot(byDate, "rptPLAReg.png");
    byDate.dtpfrom->setValue(rt::Variant(April1));
    byDate.dtpto->setValue(rt::Variant(April30));
    byDate.cmdOk->raiseClick();
    // This screen prints from its timer, so the tick is fired by hand; the other screens print
    // within the click.
    byDate.Timer1->fire();
    shootPreview("RepoPLAReg.png");
    frmTr6Rep &tr6 = screen<frmTr6Rep>();
    shoot(tr6, "frmTr6Rep.png");
    previewOf(tr6, April1, April30, tr6.cmdprint);
    shootPreview("rptPLA.png");
    frmPLAmonthlyExtact &pla = screen<frmPLAmonthlyExtact>();
    shoot(pla, "frmPLAmonthlyExtact.png");
    previewOf(pla, April1, April30, pla.cmdprint);
    shootPreview("RPTPLAReg.png");
    frmCenvatMonthlyExtact &cenvat = screen<frmCenvatMonthlyExtact>();
    shoot(cenvat, "frmCenvatMonthlyExtact.png");
    previewOf(cenvat, April1, April30, cenvat.cmdprint);
    shootPreview("RPTCAPPART1.png");
    // Both bills get an amount and, in the next statement, rates, so that the pictured register
    // has figures on its lines.
    db().execute(QStringLiteral("UPDATE InvDtl SET Amount = 10001, Description1 = 'CNC Lathe' WHERE ENTRYNO IN (4, 5)"));
    db().execute(QStringLiteral("UPDATE InvHead SET cenper = 14, eduper = 2, hedper = 1 WHERE ENTRYNO IN (4, 5)"));
    frmCapitalGoodRegister &capital = screen<frmCapitalGoodRegister>();
    shoot(capital, "frmCapitalGoodRegister.png");
    previewOf(capital, April1, April30, capital.cmdShow);
    shootPreview("CrptCapitalGoodsP2.png");
    frmservicetaxreg &service = screen<frmservicetaxreg>();
    shoot(service, "frmservicetaxreg.png");
    previewOf(service, April1, April30, service.cmdShow);
    shootPreview("rptservicetaxreg.png");
}

} // namespace

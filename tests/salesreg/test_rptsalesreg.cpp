// The sales register screen driven as a clerk drives it: its previews on a year of bills, the
// month analysis with its drill-down into the ledger view, the lookups and the Refresh.

#include "common/reportworktables.h"
#include "platform/forms/constants.h"
#include "schema/schema.h"
#include "tests/salesreg/salesregfixture.h"

#include <QApplication>

namespace {

using forms::vbNo;
using forms::vbYes;
using testsupport::enterOnMonth;
using testsupport::expectEscapeAsksAndNoKeepsTheScreen;
using testsupport::monthGrid;

class SalesRegisterScreenTest : public SalesRegisterTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first. The counter handed to countPreviews is this fixture's own
        // field, so a test can set it back to 0 midway and count one run alone.
        SalesRegisterTest::SetUp();
        countPreviews(previews);
    }
    // The lines are joined by newlines, so a search text without one can only match inside a
    // single printed line.
    QString printed() const { return printedLines().join(QLatin1Char('\n')); }
    int previews = 0;
};

TEST_F(SalesRegisterScreenTest, DatewiseTotalsTheCompanysBillsAndTheLedgerViewPrintsThatLedgersBills)
{
    // The preset is set before the screen opens, because the screen takes its register type from
    // it on opening.
    run::RegisterType = QStringLiteral("All");
    auto &f = open();
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.ReportTitle(), QStringLiteral("Sales Register(Date Wise)"));
    EXPECT_EQ(report.WindowState(), 2);
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x='01/04/2008 To 31/03/2009 All'"));
    // 1234.56 + 600.50 + 100.00 + 2.50; the receipt and company 4's bill stay out.
    const QString all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("1,937.56"))) << (all).toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("9,999.00"))) << (all).toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("777.00"))) << (all).toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("01/04/2008 To 31/03/2009 All"))) << (all).toStdString();

    f.optledger->setValue(true);
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Ledger Name"));
    // The answer for the lookup is laid ready first, since the key press below is what opens it.
    // KeyPress takes the key by reference, and 0 afterwards means the typed letter was swallowed.
    pickInLookup(QStringLiteral("Sales"));
    int key = 'S';
    f.txtdata->KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f.txtdata->Text(), QStringLiteral("Sales"));
    EXPECT_EQ(f.SelectedCode, 4);
    EXPECT_EQ(run::WorkPartyCode, 4);
    f.cmdOk->raiseClick();
    // Only the part after the last backslash is compared, so the report folder does not matter.
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("rptSalesRegisterCustledger.rpt"));
    const QString ledger = printed();
    // 1234.56 + 600.50 = 1,835.06, so the 100.00 and 2.50 bills are left out of this ledger.
    EXPECT_TRUE(ledger.contains(QStringLiteral("1,835.06"))) << (ledger).toStdString();   // bills 1 and 2
    EXPECT_FALSE(ledger.contains(QStringLiteral("9,999.00"))) << (ledger).toStdString();
    EXPECT_TRUE(ledger.contains(QStringLiteral("Sales"))) << (ledger).toStdString();
}

TEST_F(SalesRegisterScreenTest, CustomerwiseOpensTwoPreviewsAndARejectionAddsItsPrint)
{
    auto &f = open();
    f.OptCust->setValue(true);
    pickInLookup(QStringLiteral("O'Neil"));
    int key = 'O';
    f.txtdata->KeyPress(key);
    ASSERT_EQ(f.SelectedCode, 5);
    f.cmdOk->raiseClick();
    EXPECT_EQ(previews, 2);
    EXPECT_EQ(report.ReportTitle(), QStringLiteral("Sales Register (Customer Wise)"));
    // The apostrophe in the name is doubled inside the quoted formula text, and the blank after
    // the closing quote belongs to the expected string.
    EXPECT_EQ(report.Formulas(1), QStringLiteral("partyname='O''Neil Traders' "));

    // Without this reset the count would go on from the customer wise run and reach 4.
    previews = 0;
    f.OptDt->setValue(true);
    f.cmbInvType->setListIndex(3);
    f.cmdOk->raiseClick();
    EXPECT_EQ(previews, 2);
    // The filter uses the type's code, Salesrejection, while the heading below prints its text,
    // Sales Rejection. The customer picked earlier, code 5, has no part in it once the view is
    // date wise.
    EXPECT_EQ(report.SelectionFormula(),
              QStringLiteral("{InvHead.chlndt}>=Date(2008,04,01) and {InvHead.chlndt}<=Date(2009,03,31) and "
                             "{InvHead.invtype}='Salesrejection' and {InvHead.clientcode}=3"));
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x='01/04/2008 To 31/03/2009 Sales Rejection'"));
    EXPECT_TRUE(printed().contains(QStringLiteral("100.00"))) << (printed()).toStdString();
}

TEST_F(SalesRegisterScreenTest, APresetMatchingNoEntryKeepsTheLastTypeCodeAndShowsItsText)
{
    run::RegisterType = QStringLiteral("Purchase");
    auto &f = open();
    EXPECT_EQ(f.cmbInvType->Text(), QStringLiteral("Purchase"));
    EXPECT_EQ(f.cmbInvType->ListIndex(), -1);
    f.optallsummary->setValue(true);
    f.cmdOk->raiseClick();
    // Code and text part here: with no list entry selected the type code stays All, yet the
    // heading prints Purchase as preset.
    EXPECT_EQ(f.typeCode(), QStringLiteral("All"));
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x='01/04/2008 To 31/03/2009 Purchase'"));
    // The first screen has to go before the next preset, which is only taken up when a screen
    // opens.
    closeScreens();

    run::RegisterType = QStringLiteral("Labour Charges");
    auto &g = screen<rptSalesReg>();
    EXPECT_EQ(g.typeCode(), QStringLiteral("LI"));
    EXPECT_EQ(monthGrid(g).at(0), QStringLiteral("APRIL 2008||600|600"));   // 600.50 rounds to 600
}

TEST_F(SalesRegisterScreenTest, AllTaxPrintsTheSplitInTheOrderWritten)
{
    auto &f = open();
    f.opttax->setValue(true);
    EXPECT_FALSE(f.cmbInvType->isVisible());
    // A type chosen while the list is hidden must not count: the selection formula below stays
    // empty.
    f.cmbInvType->setListIndex(2);
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("rptallledgerwise.rpt"));
    const QStringList lines = printedLines();
    const QString all = lines.join(QLatin1Char('\n'));
    // The bars around Sales keep a longer name that merely contains the word from matching.
    const int value = all.indexOf(QStringLiteral("ASS.VALUE")), ledger = all.indexOf(QStringLiteral("|Sales|")),
              gross = all.indexOf(QStringLiteral("U GROSS AMT"));
    // indexOf gives -1 for a missing text, so value >= 0 together with the two rising comparisons
    // also proves that all three were found.
    EXPECT_TRUE(value >= 0 && value < ledger && ledger < gross) << (all).toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("2  20/04/2008  Shah & Co"))) << (all).toStdString();
}

TEST_F(SalesRegisterScreenTest, MonthAnalysisRoundsHalfToEvenRunsTheTotalAndCharts)
{
    auto &f = open();
    const QStringList grid = monthGrid(f);
    // Stops the test on a short grid, before at() would reach past its end.
    ASSERT_EQ(grid.size(), 12);
    EXPECT_EQ(grid.at(0), QStringLiteral("APRIL 2008||1835|1835"));
    EXPECT_EQ(grid.at(1), QStringLiteral("MAY 2008||100|1935"));
    // The running total is rounded from the exact sum, not added up from rounded months: 1935 + 2
    // would give 1937, but 1937.56 gives 1938.
    EXPECT_EQ(grid.at(2), QStringLiteral("JUNE 2008||2|1938"));   // 2.50 rounds to 2; 1937.56 to 1938
    EXPECT_EQ(grid.at(3), QStringLiteral("JULLY 2008||0|1938"));
    EXPECT_EQ(grid.at(11), QStringLiteral("MARCH 2009||0|1938"));
    EXPECT_EQ(f.fa->TextMatrix(1, 0), QStringLiteral("01/04/2008"));
    EXPECT_EQ(f.TXTDRTOTAL->Text(), QStringLiteral("00.00"));
    // This total adds the rounded cells instead, 1835 + 100 + 2 = 1937, and so differs by 1 from
    // the last running figure.
    EXPECT_EQ(f.txtCRTOTAL->Text(), QStringLiteral("1937.00"));
    EXPECT_EQ(f.MSChart1->ChartData(1, 1).toString(), QStringLiteral("APR"));
    // The chart takes the rounded month divided by 100000: 1835 gives 0.01835, and June's 2 gives
    // 0.00002 where 2.50 would have given 0.000025.
    EXPECT_DOUBLE_EQ(f.MSChart1->ChartData(1, 2).toDouble(), 0.01835);
    EXPECT_DOUBLE_EQ(f.MSChart1->ChartData(3, 2).toDouble(), 0.00002);
    EXPECT_EQ(run::RegisterDocumentType, QStringLiteral("All"));

    // The texts put into the debit and credit cells, then the two totals expected from them.
    struct Case {
        const char *debit, *credit, *dr, *cr;
    };
    // A total is padded to two digits before the point, so 5 shows as 05.00. An empty cell counts
    // as zero, and 12345 gets no thousands comma.
    for (const Case &c : {Case{"0", "5", "00.00", "05.00"}, Case{"", "12345", "00.00", "12345.00"}}) {
        // Two rows are the header and one month, so each total comes from the cells set here
        // alone.
        f.fa->setRows(2);
        f.fa->setTextMatrix(1, 2, QString::fromLatin1(c.debit));
        f.fa->setTextMatrix(1, 3, QString::fromLatin1(c.credit));
        f.calTotal();
        EXPECT_EQ(f.TXTDRTOTAL->Text(), QString::fromLatin1(c.dr));
        EXPECT_EQ(f.txtCRTOTAL->Text(), QString::fromLatin1(c.cr));
    }

    // A ledger: its account debits and credits, and the closing on its side, every month.
    run::WorkPartyCode = 4;
    f.txtdata->setText(QStringLiteral("Sales"));
    f.fillGridmonth();
    const QStringList ledger = monthGrid(f);
    ASSERT_EQ(ledger.size(), 12);
    EXPECT_EQ(ledger.at(0), QStringLiteral("APRIL 2008|0|1600|1650 Cr"));   // 1600.50 rounds to 1600
    // A month without entries still shows the closing carried forward. It is 50 above April's
    // credit, so it holds more than the year's movement.
    EXPECT_EQ(ledger.at(1), QStringLiteral("MAY 2008|0|0|1650 Cr"));
    // In the ledger view the chart divides by 1000, not 100000: 1600 gives 1.6, again from the
    // rounded figure.
    EXPECT_DOUBLE_EQ(f.MSChart1->ChartData(1, 2).toDouble(), 1.6);
}

TEST_F(SalesRegisterScreenTest, EnterOnAMonthOpensANewLedgerViewForThatMonth)
{
    auto &f = open();
    // Row 1 is April, as row 0 holds the headings.
    auto *first = enterOnMonth(f, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->optparydtl->Value());
    EXPECT_EQ(first->dtfrom->date(), rt::Date::fromYmd(2008, 4, 1));
    EXPECT_EQ(first->dtto->date(), rt::Date::fromYmd(2008, 4, 30));
    EXPECT_EQ(first->txtdata->Text(), QString());
    EXPECT_EQ(run::SelectedDate, rt::Date::fromYmd(2008, 4, 1));
    EXPECT_EQ(first->fa->Rows(), 3);   // the header and April's two bills

    // The header row, and a month of zeros, open nothing.
    f.drillDown(0);
    // Row 4 is July, whose total is 0. Getting the first view back shows that neither this nor the
    // header row opened another.
    EXPECT_EQ(enterOnMonth(f, 4), first);

    // A ledger's month: its name goes on, and a second window opens for the same month.
    run::WorkPartyCode = 4;
    f.txtdata->setText(QStringLiteral("Sales"));
    f.fillGridmonth();
    f.drillDown(1);
    // The cast gives null for no window or one of another class, which the assertion catches
    // before it is used.
    auto *second = qobject_cast<frminventryitem *>(f.lastLedgerView());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->txtdata->Text(), QStringLiteral("Sales"));
    EXPECT_EQ(second->txtissuvalue->Text().remove(QLatin1Char(',')).toDouble(), 1600.5);

    // Esc asks; No keeps the screen.
    expectEscapeAsksAndNoKeepsTheScreen(f, *dialogs);
}

TEST_F(SalesRegisterScreenTest, ATypedKeyNeverStaysAndACancelledLookupChangesNothing)
{
    auto &f = open();
    f.Option1->setValue(true);
    // The unit goes in first because the product row refers to it by unitcode 1.
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Nos')"));
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate) "
                                "VALUES (1, 'B-1', 'Bush', 1, 10)"));
    // A party code unlike the item's code 1 is planted, so that overwriting it would show below.
    run::WorkPartyCode = 5;
    pickInLookup(QStringLiteral("Bush"));
    int key = 'B';
    f.txtdata->KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f.txtdata->Text(), QStringLiteral("Bush"));
    EXPECT_EQ(f.SelectedCode, 1);
    EXPECT_EQ(run::WorkPartyCode, 5);   // an item is no party

    // With nothing picked, the typed x is still swallowed, and the earlier item and its code stay.
    pickInLookup(QString());
    key = 'x';
    f.txtdata->KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f.txtdata->Text(), QStringLiteral("Bush"));
    EXPECT_EQ(f.SelectedCode, 1);

    // Another view starts from no code.
    f.OptCust->setValue(true);
    EXPECT_EQ(f.SelectedCode, 0);
    EXPECT_EQ(f.txtdata->Text(), QString());

    // Area wise: a city from the lookup, typed keys discarded.
    f.optarea->setValue(true);
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("City"));
    pickInLookup(QStringLiteral("Wai"));
    key = 'W';
    f.txtdata->KeyPress(key);
    EXPECT_EQ(f.txtdata->Text(), QStringLiteral("Wai's End"));
    f.cmdOk->raiseClick();
    // Only the start is compared: the city condition leads, with its apostrophe doubled, and the
    // rest of the filter is left open.
    EXPECT_TRUE(report.SelectionFormula().startsWith(QStringLiteral("{partymaster.City}='Wai''s End' and ")));
    EXPECT_TRUE(printed().contains(QStringLiteral("Shah & Co"))) << (printed()).toStdString();
    EXPECT_FALSE(printed().contains(QStringLiteral("O'Neil"))) << (printed()).toStdString();
}

TEST_F(SalesRegisterScreenTest, RefreshEmptiesThisDesksWorkTablesOnYesOnly)
{
    // A second connection to the same company and user databases plays another desk, with one row
    // of its own in tmpcommen.
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    other.execute(QStringLiteral("INSERT INTO tmpcommen (a1) VALUES ('other desk')"));
    const char *const tables[] = {"tmpcommen", "tmpcommenITEMDTL", "tmpcommenVENDER", "tmpcommenLEDGER",
                                  "tmpcommenSUMMERY", "tmpcommenGROUP", "tmpcommenOUTIN"};
    for (const char *t : tables)
        db().execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QString::fromLatin1(t)));
    // Adds up the rows of all seven tables as this desk's connection sees them.
    auto count = [this, &tables] {
        int n = 0;
        for (const char *t : tables)
            n += value(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(t))).toInt();
        return n;
    };
    dialogs->answer(vbNo);
    EmptyReportWorkTables();
    EXPECT_EQ(prompts().last(), QStringLiteral("refresh data?"));
    // One row in each of the seven tables. An 8 would mean that the other desk's row is visible
    // here.
    EXPECT_EQ(count(), 7);
    dialogs->answer(vbYes);
    EmptyReportWorkTables();
    EXPECT_EQ(count(), 0);
    // The other desk's row outlives the Yes, so the emptying reaches only the work tables of the
    // connection it runs on.
    EXPECT_EQ(other.scalar(QStringLiteral("select count(*) from tmpcommen")).toString(), QStringLiteral("1"));
}

} // namespace

// The ledger detail view and the group ledger (cash and bank book) of the stock statement screen:
// openings brought forward, totals and closings on the side of their sign, counter-ledgers and
// cheque texts, the bill list, the print and the drill-down from a line.

#include "accounts/frminventryitem.h"
#include "accounts/frmjv.h"
#include "accounts/frmrecptissueent.h"
#include "accounts/ledgerview.h"
#include "tests/accounts/ledgerviewfixture.h"

#include "platform/data/recordset.h"

namespace {

using forms::vbNo;
using forms::vbYes;

// Each test puts rows into the books, lets the stock statement screen build its grid and then
// compares the grid, the value boxes or the report as plain text.
class LedgerViewTest : public LedgerScreenTest {
protected:
    frminventryitem &stock() { return screen<frminventryitem>(); }
    // "&Preview" on the ledger over the period, "Take Preview?" answered as given.
    frminventryitem &view(const QString &ledger, rt::Date from, rt::Date to, int answer = vbNo)
    {
        frminventryitem &f = stock();
        f.optparydtl->setValue(true);
        f.txtdata->setText(ledger);
        f.dtfrom->setValue(rt::Variant(from));
        f.dtto->setValue(rt::Variant(to));
        // The answer has to be waiting before the click, because the prompt comes up while
        // raiseClick is still running.
        dialogs->answer(answer);
        f.cmdShow->raiseClick();
        return f;
    }
    // Row 0 holds the headings, so reading starts at row 1. Columns run from first to 4; the group
    // ledger passes 1, since its column 0 is hidden.
    static QStringList gridRows(const frminventryitem &f, int first = 0)
    {
        QStringList out;
        for (int r = 1; r < f.fa->Rows(); ++r) {
            QStringList cells;
            for (int c = first; c < 5; ++c)
                cells << f.fa->TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // The six value boxes as "text" or "-" for a hidden one: drop crop | rec iss | drclos crclos.
    static QString boxes(const frminventryitem &f)
    {
        // Visibility is asked relative to the parent, so a box counts as shown even when the form
        // itself is not on the screen. A plain isVisible() would then report every box as hidden.
        auto b = [](const forms::TextBox *t) { return t->isVisibleTo(t->parentWidget()) ? t->Text() : QStringLiteral("-"); };
        return b(f.txtdroping) + " " + b(f.txtcroping) + " | " + b(f.txtrecvalue) + " " + b(f.txtissuvalue) + " | " +
               b(f.txtdrclosing) + " " + b(f.txtbalvalue);
    }
};

const rt::Date April1 = rt::Date::fromYmd(2008, 4, 1);
const rt::Date April30 = rt::Date::fromYmd(2008, 4, 30);

TEST_F(LedgerViewTest, OpeningTotalsAndClosingStandOnTheSideOfTheirSign)
{
    // An opening above 0 is a debit and one below 0 a credit. The closing is opening + debit -
    // credit: -1500 + 500 - 2000 = -3000 stands in the credit box as 3000, and 1000 + 200 - 1500 =
    // -300 as 300. In the fourth case the lines of 10 April lie before the period, so 1000 + 200 -
    // 50 = 1150 becomes the opening and the period's own totals are 0.
    const struct {
        const char *name;
        double opening;            // on 01/04/2008; 0: no row
        double debit, credit;      // lines of 10/04/2008
        rt::Date from;
        const char *boxes;
    } cases[] = {
        {"credit opening, credit closing", -1500, 500, 2000, April1, "- 1500 | 500 2000 | - 3000"},
        {"debit opening, credit closing", 1000, 200, 1500, April1, "1000 - | 200 1500 | - 300"},
        {"no opening, debit closing", 0, 800, 0, April1, "- 0 | 800 0 | 800 -"},
        // Brought forward: the opening and the lines before the period.
        {"period from the day after the opening", 1000, 200, 50, rt::Date::fromYmd(2008, 4, 11), "1150 - | 0 0 | 1150 -"},
        {"a zero balance closes on the credit side", 300, 0, 300, April1, "300 - | 0 300 | - 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so the rows of the case before have to go first, or its
        // amounts would be brought into this one.
        db().execute(QStringLiteral("DELETE FROM opledger"));
        db().execute(QStringLiteral("DELETE FROM account"));
        // An opening of 0 means no row at all, which tests a ledger that was never given one: its
        // opening shows as 0 in the credit box.
        if (c.opening != 0)
            opening(5, "2008-04-01", c.opening);
        if (c.debit != 0)
            addLedgerLine(1, 1, 1, 5, c.debit, 0, "2008-04-10");
        if (c.credit != 0)
            addLedgerLine(2, 2, 1, 5, 0, c.credit, "2008-04-10");
        frminventryitem &f = view(QStringLiteral("O'Neil Traders"), c.from, April30);
        EXPECT_EQ(boxes(f), QString::fromLatin1(c.boxes));
        // The click also hands the dates on to the run-wide period, which the bill list and the
        // screen's own loading use.
        EXPECT_EQ(run::PeriodFromDate, c.from);
        EXPECT_EQ(run::PeriodToDate, April30);
    }
    // Every build leaves its work table empty.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcommenLEDGER")), "0");
    // Five cases, and the question is asked once in each.
    EXPECT_EQ(prompts().count(QStringLiteral("Take Preview?")), 5);
}

TEST_F(LedgerViewTest, LinesCarryTheirCounterLedgerChequeAndOrder)
{
    // JV 7: O'Neil (line 1) against Cash; a receipt sharing its numbers, written first, names Rent
    // on its line 2.
    addLedgerLine(7, 7, 2, 2, 0, 40, "2008-04-05", "Receipt");
    addLedgerLine(7, 7, 1, 5, 100, 0, "2008-04-05", "JV");
    addLedgerLine(7, 7, 2, 1, 0, 100, "2008-04-05", "JV");
    // Receipt 12 into the bank, cheque 004512: O'Neil is its line 2.
    db().execute(QStringLiteral("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype, chqno, clientcode) "
                                "VALUES (12, 12, 'R', '004512', 3), (7, 7, 'R', '777777', 3)"));
    addLedgerLine(12, 12, 1, 3, 500, 0, "2008-04-06", "Receipt");
    addLedgerLine(12, 12, 2, 5, 0, 500, "2008-04-06", "Receipt");
    // One date: a credit of document 9 and a debit of document 3; a line with both sides.
    addLedgerLine(20, 9, 2, 5, 0, 60, "2008-04-08", "JV");
    addLedgerLine(20, 9, 1, 2, 60, 0, "2008-04-08", "JV");
    addLedgerLine(21, 3, 2, 5, 25, 0, "2008-04-08", "JV");
    addLedgerLine(21, 3, 1, 1, 0, 25, "2008-04-08", "JV");
    // A line with both sides is shown as two rows, one for each amount. It is also the only line
    // of its document, so neither row names a counter-ledger.
    addLedgerLine(22, 4, 1, 5, 10, 4, "2008-04-09", "JV");
    // A one-line document: no counter-ledger.
    addLedgerLine(23, 5, 1, 5, 1, 0, "2008-04-10", "JV");

    frminventryitem &f = view(QStringLiteral("O'Neil Traders"), April1, April30);
    // Rows go by date, and within a date credits stand before debits: on 8 April the 60 of JV/9
    // precedes the 25 of JV/3, and on 9 April the 4 precedes the 10. JV/7 shows no cheque although
    // a receipt header with the same numbers has one.
    EXPECT_EQ(gridRows(f), (QStringList{
                               "05/04/2008|JV/7|Cash|100|",
                               "06/04/2008|Receipt/12  cheque no- 004512|State Bank||500",
                               "08/04/2008|JV/9|Rent||60",
                               "08/04/2008|JV/3|Cash|25|",
                               "09/04/2008|JV/4|||4",
                               "09/04/2008|JV/4||10|",
                               "10/04/2008|JV/5||1|",
                           }));
    EXPECT_EQ(f.fa->TextMatrix(1, 7), "JV");
    EXPECT_EQ(f.fa->TextMatrix(2, 8), "12");
    EXPECT_EQ(f.fa->TextMatrix(0, 1), "Type & billno");
    EXPECT_TRUE(f.fa->ColHidden(6) && f.fa->ColHidden(9) && !f.fa->ColHidden(5));
    // Debits are 100 + 25 + 10 + 1 = 136 and credits 500 + 60 + 4 = 564. With no opening the
    // balance is 428 on the credit side.
    EXPECT_EQ(boxes(f), "- 0 | 136 564 | - 428");

    // The work table's own texts: the cheque text ends with its blank, a journal line has none.
    db().execute(QStringLiteral("DELETE FROM tmpcommenLEDGER"));
    // The result is the number of rows written, 7, the line with two sides counting twice. The
    // serials lie above the 100 passed in. They do not follow the date: the receipt of 6 April has
    // 102 and the JV of 5 April has 106.
    EXPECT_EQ(accounts::writeLedgerRows(db(), 5, April1, April30, 100), 7);
    EXPECT_EQ(rows(QStringLiteral("SELECT a1, srno FROM tmpcommenLEDGER WHERE EntryNo IN (12, 7) ORDER BY srno")),
              (std::vector<QStringList>{{"Receipt/12  cheque no- 004512 ", "102"}, {"JV/7", "106"}}));
}

TEST_F(LedgerViewTest, WithoutALedgerTheBillsOfThePeriodAreListed)
{
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, "
                                "netamt) VALUES "
                                "(1, 57, '2008-05-03', 'Invoice', 'EI', 3, 5, 1000), "
                                "(2, 58, '2008-05-04', 'Invoice', 'LI', 3, 2, 200), "
                                "(3, 59, '2008-05-04', 'Invoice', 'EI', 4, 5, 999), "      // another company
                                "(4, 60, '2008-06-01', 'Invoice', 'EI', 3, 5, 888), "      // after the period
                                "(5, 11, '2008-05-05', 'Purchase', 'SupPurchase', 3, 5, 300), "
                                "(6, 12, '2008-05-05', 'Purchase', 'SupPurchase', 4, 5, 777)")); // another company
    // Only company 3 and the days of May count, which leaves bills 57, 58 and 11. "All" covers
    // both kinds of sales invoice but not the purchase, 1000 + 200 = 1200. A purchase stands in
    // the other amount column and the other total. An empty kind lists nothing and still shows
    // both totals as 0.
    const struct {
        const char *kind, *registerType;
        QStringList rows;
        const char *totals;
    } cases[] = {
        {"All", "All", {"03/05/2008|EI/57|O'Neil Traders|1000|", "04/05/2008|LI/58|Rent|200|"}, "1200 0"},
        {"EI", "Excise", {"03/05/2008|EI/57|O'Neil Traders|1000|"}, "1000 0"},
        {"Purchase", "Purchase", {"05/05/2008|SupPurchase/11|O'Neil Traders||300"}, "0 300"},
        {"", "All", {}, "0 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        run::RegisterDocumentType = QString::fromLatin1(c.kind);
        run::RegisterType = QString::fromLatin1(c.registerType);
        frminventryitem &f = stock();
        // ledgerdtl() is called directly here, without the button that hands over the dates of the
        // screen, so the period is set by hand.
        run::PeriodFromDate = rt::Date::fromYmd(2008, 5, 1);
        run::PeriodToDate = rt::Date::fromYmd(2008, 5, 31);
        f.optparydtl->setValue(true);
        // The empty ledger name is what turns the ledger view into the list of bills.
        f.txtdata->setText(QString());
        dialogs->answer(vbNo);
        f.ledgerdtl();
        EXPECT_EQ(gridRows(f), c.rows);
        EXPECT_EQ(f.txtrecvalue->Text() + " " + f.txtissuvalue->Text(), QString::fromLatin1(c.totals));
    }
}

TEST_F(LedgerViewTest, ThePrintSetsTheFormulasAndRunsTheLedgerTemplate)
{
    opening(5, "2008-04-01", 1000);
    addLedgerLine(1, 1, 1, 5, 200, 0, "2008-04-10");
    addLedgerLine(1, 1, 2, 1, 0, 200, "2008-04-10");
    view(QStringLiteral("O'Neil Traders"), April1, April30, vbYes);
    // The formulas are compared by position, blanks included. The boxes of the debit side are
    // filled, 1000 + 200 = 1200 as closing, while crop and crclos have nothing after the "=" but a
    // blank.
    const QStringList expected{"x='From 01/04/2008 To 30/04/2008               '",
                               "y=' Party Name-   O'Neil Traders        '         ",
                               "issuetoal=0 ", "rectotal=200 ", "drop=1000 ", "crop= ", "drclos=1200 ", "crclos= "};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(report.Formulas(i), expected[i]) << i;
    EXPECT_EQ(report.SelectionFormula(), "");
    EXPECT_EQ(report.WindowTitle(), "Ledger Stock Register");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\rptinventryitemwiseledger.rpt"));
    const QString printed = printedLines().join('\n');
    EXPECT_TRUE(printed.contains("Opening Bal|1000")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("10/04/2008|JV/1|Cash|200.00")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Closing Bal.|1200")) << printed.toStdString();

    // A credit opening empties the debit boxes: their formulas keep the name, "=" and a blank.
    db().execute(QStringLiteral("UPDATE opledger SET opvalue = -1000"));
    // With the opening turned to -1000 the closing is -1000 + 200 = -800, so opening and closing
    // both change over to the credit formulas.
    view(QStringLiteral("O'Neil Traders"), April1, April30, vbYes);
    EXPECT_EQ(report.Formulas(4), "drop= ");
    EXPECT_EQ(report.Formulas(5), "crop=1000 ");
    EXPECT_EQ(report.Formulas(6), "drclos= ");
    EXPECT_EQ(report.Formulas(7), "crclos=800 ");
}

TEST_F(LedgerViewTest, TheCashAndBankBookShowsEachLedgerOnTheSideOfItsBalance)
{
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES "
                                "(30, 'Axis Bank', 12), (31, 'Canara Bank', 12)"));
    // State Bank closes at 4000 + 1000 = 5000. The 999 of 1 June, further down, would make it 5999
    // if it were counted.
    opening(3, "2008-04-01", 4000);              // State Bank: 5000 by the month's end
    addLedgerLine(1, 1, 1, 3, 1000, 0, "2008-05-20");
    addLedgerLine(2, 2, 1, 30, 0, 1200, "2008-05-21");   // Axis Bank: overdrawn 1200
    addLedgerLine(3, 3, 1, 3, 999, 0, "2008-06-01");      // after the To date
    frminventryitem &f = stock();
    f.optledgergroup->setValue(true);
    f.txtdata->setText(QStringLiteral("Bank Accounts"));
    dialogs->answer(vbNo);
    f.ledgerdtlgroup();
    // The ledgers of the group come in order of name, each with its balance on one side only.
    // Canara Bank has neither opening nor lines and is still listed, with its 0 on the credit
    // side.
    EXPECT_EQ(gridRows(f, 1), (QStringList{"|Axis Bank||1200", "|Canara Bank||0", "|State Bank|5000|"}));
    EXPECT_TRUE(f.fa->ColHidden(0));
    // The totals add up each side separately, 5000 and 1200, and the closing is their difference,
    // 3800 on the debit side.
    EXPECT_EQ(boxes(f), "0 0 | 5000 1200 | 3800 -");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcommenLEDGER")), "0");
    // The report object starts without formulas, so an empty first one shows that answering No did
    // not even prepare the print.
    EXPECT_TRUE(report.Formulas(0).isEmpty());    // answered No: nothing printed
    EXPECT_FALSE(report.lastDocument());

    // A group without lines: every ledger at 0, the closing 0 on the credit side; then the print.
    db().execute(QStringLiteral("DELETE FROM account"));
    db().execute(QStringLiteral("DELETE FROM opledger"));
    // The same screen is used again with its group still chosen; only the answer and the rows in
    // the books differ.
    dialogs->answer(vbYes);
    f.ledgerdtlgroup();
    EXPECT_EQ(boxes(f), "0 0 | 0 0 | - 0");
    EXPECT_EQ(report.Formulas(5), "CLCENVAT1=0 ");
    EXPECT_EQ(report.Formulas(2), "CLCENVAT=0 ");
    EXPECT_EQ(report.WindowTitle(), "Stock Register");
    EXPECT_TRUE(printedLines().join('\n').contains("Canara Bank")) << printedLines().join('\n').toStdString();
}

TEST_F(LedgerViewTest, EnterOnALineOpensItsVoucherJournalOrBill)
{
    // Entry number 40 and receipt number 3 differ on purpose, so the check below can tell which of
    // them the opened screen shows.
    db().execute(QStringLiteral("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype, clientcode, entrydate, "
                                "ledgercode, custcode, totalamt) VALUES (40, 3, 'R', 3, '2008-04-02', 3, 5, 75)"));
    addLedgerLine(40, 3, 1, 3, 75, 0, "2008-04-02", "Receipt");
    addLedgerLine(40, 3, 2, 5, 0, 75, "2008-04-02", "Receipt");
    addLedgerLine(41, 8, 1, 5, 20, 0, "2008-04-03", "JV");
    addLedgerLine(41, 8, 2, 1, 0, 20, "2008-04-03", "JV");
    addLedgerLine(42, 57, 1, 5, 30, 0, "2008-04-04", "EI");
    frminventryitem &f = view(QStringLiteral("O'Neil Traders"), April1, April30);
    // Three lines and the row of headings.
    ASSERT_EQ(f.fa->Rows(), 4);

    f.fa->setRow(1);
    f.fa->SetFocus();
    // The key goes to the inner widget that takes the keyboard, so the way from a real key press
    // to the drill-down is tested once. The two lines after it call the handler directly.
    QTest::keyClick(f.fa->inner(), Qt::Key_Return);
    frmRecptIssueEnt *receipt = forms::DefaultIfCreated<frmRecptIssueEnt>();
    // DefaultIfCreated does not create the form itself, so a pointer here means that the
    // drill-down opened it.
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->txtEntNo->Text(), "3");

    f.fa->setRow(2);
    f.StockGridDrillDown(2, 1, forms::vbKeyReturn);
    EXPECT_NE(forms::DefaultIfCreated<frmJV>(), nullptr);
    EXPECT_EQ(run::DrillDownType, "JV");
    // The number handed on is the entry, 41, and not the journal number 8 shown in the grid.
    EXPECT_EQ(run::DrillDownNumber, 41);

    f.fa->setRow(3);
    f.StockGridDrillDown(3, 1, forms::vbKeyReturn);
    EXPECT_EQ(run::DrillDownType, "EI");
    // Again the entry number, 42, and not the bill number 57; the type EI goes with it.
    EXPECT_EQ(run::DrillDownNumber, 42);
}

TEST_F(LedgerViewTest, TheScreenLoadsOverAHandedOnPeriodAndRefusesAReversedOne)
{
    // These values have to be set before stock() creates the screen, because loading it is what
    // reads them.
    run::WorkItemCode = 5;   // the load flag: a code handed on
    run::PeriodFromDate = April1;
    run::PeriodToDate = April30;
    frminventryitem &f = stock();
    EXPECT_EQ(f.dtfrom->date(), April1);
    EXPECT_EQ(f.dtto->date(), April30);
    EXPECT_TRUE(run::ItemDetailMode);
    EXPECT_EQ(f.Label3->Caption(), "LEDGER Name");
    EXPECT_EQ(f.fa->Cols(), 20);

    // The From date is one day after the To date, the smallest reversal there is.
    f.dtfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 2)));
    f.dtto->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 1)));
    f.cmdShow->raiseClick();
    // The list holds this one message and nothing else, so the preview question was never reached.
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    // The refused dates are not handed on: the run-wide period still starts on 1 April.
    EXPECT_EQ(run::PeriodFromDate, April1);
    closeScreens();
}

} // namespace

// The rate and tax master screen: the statutory grid as loaded and edited, the number a new card
// is proposed, the required boxes in their order, a card shown through VIEW, and the card delete.

#include "payroll/frmtaxmst.h"
#include "tests/payroll/payrollfixture.h"

#include <QTest>

namespace {

// Works the rate screen through its buttons, grid and keyboard and reads the outcome from the
// controls, or from the tables where a save or delete is concerned. SetUp stores designations but
// no rates, so the grid starts with its headings alone unless a test inserts rates before rates()
// opens the screen. gridRow returns one grid row as a list, so a row is compared as a whole.
// Command1 is addressed by index: 0 is ADD or SAVE, 1 VIEW, 2 DELETE and 5 cancel.
class RateScreenTest : public PayrollTest {
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO PAYROLLDesg (DesgNo, DesgName, clientcode) VALUES "
                                    "(1, 'Fitter', 3), (2, 'Welder', 3), (3, 'Driver', 4)"));
    }
    frmtaxMst &rates() { return screen<frmtaxMst>(); }
    QStringList gridRow(const frmtaxMst &f, int row)
    {
        QStringList out;
        for (int c = 0; c < f.Fa->Cols(); ++c)
            out << f.Fa->TextMatrix(row, c);
        return out;
    }
};

TEST_F(RateScreenTest, TheGridShowsTheCompanysRatesOldestFirst)
{
    // The later date is inserted first, so the order in the grid must come from sorting by date.
    // The null convper has to appear as an empty cell, not as 0, and the row of company 4 must not
    // appear at all.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, esi, Fpf, Epf, basicper, hraper, convper, "
                                "medper, clientcode) VALUES "
                                "(2, '2007-10-01', 12, 4.75, 8.33, 3.67, 50, 25, NULL, 5, 3), "
                                "(2, '2007-04-01', 10, 1.75, 8.33, 3.67, 40, 20, 5, 5, 3), "
                                "(9, '2009-01-01', 99, 99, 99, 99, 99, 99, 99, 99, 4)"));
    frmtaxMst &f = rates();
    EXPECT_EQ(f.lblHeading->Caption(), QStringLiteral("CHANGE RATE /TAX MASTER"));
    EXPECT_EQ(gridRow(f, 0), (QStringList{"From Date", "PF(%)", "ESI(%)", "FPF(%)", "EPF(%)", "Basic(%)", "HRA(%)",
                                          "Conv(%)", "Medical(%)"}));
    // Asserted, because the checks below read rows 1 and 2.
    ASSERT_EQ(f.Fa->Rows(), 3);
    EXPECT_EQ(gridRow(f, 1), (QStringList{"01/04/2007", "10", "1.75", "8.33", "3.67", "40", "20", "5", "5"}));
    EXPECT_EQ(gridRow(f, 2), (QStringList{"01/10/2007", "12", "4.75", "8.33", "3.67", "50", "25", "", "5"}));
    // The loaded rates are locked while browsing; the next test finds the grid editable once ADD
    // and a new row have been clicked.
    EXPECT_EQ(f.Fa->Editable(), grid::flexEDNone);
    EXPECT_FALSE(f.Frame3->Enabled());
    // The indexes of the enabled buttons. DELETE, number 2, is off while browsing; during an entry
    // the set becomes 0 2 5, which takes VIEW away.
    EXPECT_EQ(enabled(f.Command1), QStringLiteral("0 1 3 4 5"));
    // The company's designations to choose from.
    ASSERT_EQ(f.CmbDesigNo->ListCount(), 2);
    EXPECT_EQ(f.CmbDesigNo->List(0), QStringLiteral("Fitter"));
    EXPECT_EQ(f.cmbOTType->Text(), QStringLiteral("Single"));
    EXPECT_EQ(f.cmbotcalon->Text(), QStringLiteral("Basic+DA"));
}

// Shows where a new grid row gets its contents: it is blank when no data row stands above it,
// otherwise a copy of that row with the entry date in column 0.
TEST_F(RateScreenTest, NewAddsARowAndTheSecondCopiesTheRowAboveFromTheEntryDate)
{
    frmtaxMst &f = rates();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(enabled(f.Command1), QStringLiteral("0 2 5"));
    f.Dtpdt->setValue(rt::Date::fromYmd(2008, 4, 1));
    f.cmdadd->raiseClick();
    EXPECT_EQ(f.Fa->Editable(), grid::flexEDKbdMouse);
    ASSERT_EQ(f.Fa->Rows(), 2);
    // Blank in column 0 too, although the entry date was set before the click.
    EXPECT_EQ(gridRow(f, 1), QStringList(9, QString()));
    // A different digit in each column, so a copy shifted by one column would show.
    for (int c = 1; c < 9; ++c)
        f.Fa->setTextMatrix(1, c, QString::number(c));
    // Not the entry date, so the next check can tell whether the new row took its date from Dtpdt
    // or from the row above.
    f.Fa->setTextMatrix(1, 0, QStringLiteral("01/04/2007"));
    f.cmdadd->raiseClick();
    ASSERT_EQ(f.Fa->Rows(), 3);
    EXPECT_EQ(gridRow(f, 2), (QStringList{"01/04/2008", "1", "2", "3", "4", "5", "6", "7", "8"}));

    // The Delete key asks; No keeps the row, Yes removes it.
    f.Fa->Select(2, 3);
    f.Fa->SetFocus();
    // The answer is queued before the key press, because the question is asked while the key is
    // handled.
    dialogs->answer(forms::vbNo);
    QTest::keyClick(f.Fa->inner(), Qt::Key_Delete);
    ASSERT_EQ(prompts(), QStringList{QStringLiteral("Delete Selected Item")});
    EXPECT_EQ(messages()[0].icon(), forms::vbQuestion);
    EXPECT_EQ(f.Fa->Rows(), 3);
    dialogs->answer(forms::vbYes);
    QTest::keyClick(f.Fa->inner(), Qt::Key_Delete);
    EXPECT_EQ(f.Fa->Rows(), 2);
    // The April row is still there, so the selected second row went and not the first.
    EXPECT_EQ(f.Fa->TextMatrix(1, 0), QStringLiteral("01/04/2007"));
}

TEST_F(RateScreenTest, ACellTakesDigitsSlashAndAPointOnlyWhenItsStoredTextHasNone)
{
    frmtaxMst &f = rates();
    f.Command1[0]->raiseClick();
    f.cmdadd->raiseClick();
    // Set directly and not typed, so this text does not pass the key filter the test is about.
    f.Fa->setTextMatrix(1, 1, QStringLiteral("12.5"));
    // The filter judges each key by the text stored in the cell, which typing does not change
    // until the edit ends. In column 1 the stored 12.5 has a point, so 7.5x loses its point and,
    // as x is neither digit nor slash, becomes 75. Column 2 is stored empty during the whole edit,
    // so both points of 1.2.5 pass.
    const struct {
        int col;
        const char *typed, *stored;
    } cases[] = {
        {1, "7.5x", "75"},      // the stored 12.5 has a point: none can be typed
        {2, "1.2.5", "1.2.5"},  // an empty cell takes points while it is typed
        {0, "01/04/2008", "01/04/2008"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        f.Fa->Select(1, c.col);
        f.Fa->SetFocus();
        // The keys go to whichever widget has the focus. It is looked up again for Return, since
        // typing may have opened an editor inside the grid.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        // Return ends the edit; the cell's stored text is compared after that.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(f.Fa->TextMatrix(1, c.col), QString::fromLatin1(c.stored));
    }
}

TEST_F(RateScreenTest, AddProposesTheNextCardNumber)
{
    frmtaxMst &f = rates();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.TXTENTRYNO->Text(), QStringLiteral("1"));
    EXPECT_FALSE(f.TXTENTRYNO->Visible());
    // Ends the entry. Without it the next click on Command1[0] would be a SAVE and propose
    // nothing.
    f.Command1[5]->raiseClick();
    // Numbers come from the cards, of every company.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTAXRATE (entryno, desigNo, clientcode) VALUES (7, 3, 4)"));
    db().execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (entryno, clientcode) VALUES (20, 3)"));
    f.Command1[0]->raiseClick();
    // The highest card is 7, so 7 + 1 = 8. Counting the cards of company 3 alone would give 1, and
    // counting the statutory rows would give 21.
    EXPECT_EQ(f.TXTENTRYNO->Text(), QStringLiteral("8"));
}

TEST_F(RateScreenTest, SaveNamesTheFirstBlankRequiredBox)
{
    frmtaxMst &f = rates();
    f.Command1[0]->raiseClick();
    f.CmbDesigNo->setText(QStringLiteral("Fitter"));
    // Fills the other ten amount boxes, so txtOTRt is the one left to complain about.
    for (forms::TextBox *box : {f.txtTotal, f.txtATT, f.txtEdAll, f.txtOthAll, f.txtBonus, f.txtMed, f.txtLta,
                                f.txtBasic, f.txtHra, f.txtConv})
        box->setText(QStringLiteral("100"));
    // Text made of blanks alone counts as not filled in.
    f.txtOTRt->setText(QStringLiteral("  "));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Enter txtOTRt")});
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    EXPECT_TRUE(f.txtOTRt->hasControlFocus());

    // Drops the first message, so the comparison below sees the second attempt alone.
    dialogs->clear();
    f.txtOTRt->setText(QStringLiteral("25"));
    f.txtTotal->setText(QString());
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Enter txtTotal")});
    EXPECT_TRUE(f.txtTotal->hasControlFocus());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTAXRATE")), QStringLiteral("0"));
}

TEST_F(RateScreenTest, ViewShowsTheCardNullAmountsAsZeroAndOnlyAnUpperCaseYTicked)
{
    // Basic is null and Total is not given at all, and both must show as 0. The two texts carry a
    // blank at the end and at the start, which has to be trimmed before they are shown.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTAXRATE (entryno, Fromdt, desigNo, clientcode, Basic, Hra, OTRt, "
                                "cmbOTType, cmbotcalon, ctxtBasic, CtxtHra) VALUES "
                                "(4, '2008-04-01', 2, 3, NULL, 1500.5, 12.345, 'Double ', ' Gross', 'y', 'Y')"));
    frmtaxMst &f = rates();
    QString sql;
    pickInLookup(QStringLiteral("Welder"), nullptr, &sql);
    f.Command1[1]->raiseClick();
    EXPECT_EQ(f.CmbDesigNo->Text(), QStringLiteral("Welder"));
    EXPECT_EQ(f.TXTENTRYNO->Text(), QStringLiteral("4"));
    EXPECT_EQ(f.Dtpdt->date(), rt::Date::fromYmd(2008, 4, 1));
    EXPECT_EQ(f.CurrentDesignation, 2);
    EXPECT_EQ(f.txtBasic->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.txtTotal->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.txtHra->Text(), QStringLiteral("1500.5"));
    EXPECT_EQ(f.txtOTRt->Text(), QStringLiteral("12.345"));
    EXPECT_EQ(f.cmbOTType->Text(), QStringLiteral("Double"));
    EXPECT_EQ(f.cmbotcalon->Text(), QStringLiteral("Gross"));
    EXPECT_EQ(f.ctxtBasic->Value(), forms::vbUnchecked);
    EXPECT_EQ(f.CtxtHra->Value(), forms::vbChecked);
    // VIEW opens the shown card for editing at once, with the same buttons as after ADD.
    EXPECT_TRUE(f.Frame3->Enabled());
    EXPECT_EQ(enabled(f.Command1), QStringLiteral("0 2 5"));

    // Cancel keeps what is shown; a cancelled VIEW then changes nothing but the mode.
    f.Command1[5]->raiseClick();
    EXPECT_EQ(f.txtHra->Text(), QStringLiteral("1500.5"));
    EXPECT_FALSE(f.Frame3->Enabled());
    pickInLookup(QString());
    f.Command1[1]->raiseClick();
    EXPECT_EQ(f.txtHra->Text(), QStringLiteral("1500.5"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
}

// Changed rule: "Record Deleted Successfully" only when a card went.
TEST_F(RateScreenTest, DeleteSaysDeletedOnlyWhenACardWent)
{
    db().execute(QStringLiteral("INSERT INTO PAYROLLTAXRATE (entryno, Fromdt, desigNo, clientcode) VALUES "
                                "(4, '2008-04-01', 2, 3), (5, '2008-04-01', 3, 4)"));
    frmtaxMst &f = rates();
    // The highest stored card is 5, so this entry is proposed number 6, which no card has.
    f.Command1[0]->raiseClick();   // a new number, no card
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    // The question comes before the search for the card, so even an unsaved entry is asked about
    // first.
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure DELETE ?"),
                                      QStringLiteral("No Rate Card Of This Entry Is Saved")}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTAXRATE")), QStringLiteral("2"));
    // VIEW is disabled during an entry, so the entry is cancelled before the card is opened.
    f.Command1[5]->raiseClick();

    pickInLookup(QStringLiteral("Welder"));
    f.Command1[1]->raiseClick();
    dialogs->clear();
    dialogs->answer(forms::vbNo);
    f.Command1[2]->raiseClick();
    // After No both cards are still there, and the entry stays open for the second DELETE click.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTAXRATE")), QStringLiteral("2"));
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Deleted Successfully"));
    // Card 4 went and the card of company 4 stayed.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(entryno) FROM PAYROLLTAXRATE")), QStringLiteral("5"));
    // A delete that succeeds returns the screen to browsing with its boxes emptied.
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(f.txtHra->Text(), QString());
}

} // namespace

// The professional-tax slab master: codes within the company, the checks in their order, the
// amount boxes' keys and rounding, and two companies' slabs of one code kept apart.

#include "payroll/frmpttaxmst.h"
#include "tests/payroll/payrollfixture.h"

namespace {

// Tries the slab screen as company 3, with slabs of company 4 beside it to show that codes, lists,
// saves and deletes stay within the company. Rows are put in directly, the screen is driven
// through its boxes and buttons, and stored() gives the table back for comparing.
class SlabTest : public PayrollTest {
protected:
    frmPtTaxMst &slab() { return screen<frmPtTaxMst>(); }
    void insert(int code, double from, double to, double tax, int company)
    {
        // The company goes into both CCode and clientcode, as in the rows the screen itself saves.
        db().execute(QStringLiteral("INSERT INTO PAYROLLptTax (PtCode, FrWages, ToWages, TaxAmt, CCode, clientcode) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {code, from, to, tax, company, company});
    }
    void fill(frmPtTaxMst &f, const char *from, const char *to, const char *tax)
    {
        // Text set this way does not pass the key filter, and a box is put in order only when the
        // focus leaves it. Tests of the keys use type() instead.
        f.txtFrWg->setText(QString::fromLatin1(from));
        f.txtToWg->setText(QString::fromLatin1(to));
        f.txtPTSlab->setText(QString::fromLatin1(tax));
    }
    // One string for each row, sorted by company and then code, so a test can compare the whole
    // table or pick a row by its place.
    QStringList stored()
    {
        QStringList out;
        for (const QStringList &r : rows(QStringLiteral("SELECT clientcode, PtCode, FrWages, ToWages, TaxAmt, CCode "
                                                        "FROM PAYROLLptTax ORDER BY clientcode, PtCode")))
            out << r.join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(SlabTest, TheNextCodeCountsWithinTheCompany)
{
    for (int code : {1, 2, 7})
        insert(code, 0, 1000, 0, 3);
    insert(9, 0, 1000, 0, 4);
    frmPtTaxMst &f = slab();
    EXPECT_EQ(f.txtFrWg->Text(), QStringLiteral(" "));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 2 4 5"));
    f.CmdMenu[0]->raiseClick();
    // The highest code of company 3 plus one: 7 + 1 = 8. The gap after 2 is not filled, and
    // company 4's 9 does not lift it to 10.
    EXPECT_EQ(f.txtCd->Text(), QStringLiteral("8"));
    EXPECT_TRUE(f.txtCd->Locked());
    EXPECT_TRUE(f.txtFrWg->hasControlFocus());
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 5"));
    fill(f, "1000", "1000", "0");   // equal bounds pass
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Save Successfully")});
    // Place 3 is the fourth row: codes 1, 2 and 7 of company 3 come before it and company 4's row
    // after it.
    EXPECT_EQ(stored().at(3), QStringLiteral("3|8|1000|1000|0|3"));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 1 5"));
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.txtCd->Text(), QString());
}

TEST_F(SlabTest, TheChecksComeInTheirOrder)
{
    // Each case breaks one check, and the first also leaves the tax empty to show which message
    // wins. taxAfter is the tax box after the refusal: a tax above From wages, 200 against 100, is
    // wiped, while the 0 of the third case stays.
    const struct {
        const char *name, *from, *to, *tax, *message;
        const char *focus, *taxAfter;
    } cases[] = {
        {"From above To, before any other check", "5000", "3000", "", "To Wages Must Be Greater Than From Wages",
         "txtToWg", ""},
        {"a tax above From wages", "100", "500", "200", "PT Slab Must Be Less Than From Wages", "txtPTSlab", ""},
        {"From empty", "", "500", "0", "Please Enter From Wages", "txtFrWg", "0"},
        {"PT Slab empty", "0", "2500", "", "Please Enter Pt Slab", "txtPTSlab", ""},
    };
    frmPtTaxMst &f = slab();
    f.CmdMenu[0]->raiseClick();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        fill(f, c.from, c.to, c.tax);
        // Raises the button's event without moving the focus there first. Compare the real click
        // in the next test, which makes the box being left fill in its 0.
        f.CmdMenu[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(f.ActiveControl() ? f.ActiveControl()->Name() : QString(), QString::fromLatin1(c.focus));
        EXPECT_EQ(f.txtPTSlab->Text(), QString::fromLatin1(c.taxAfter));
        EXPECT_EQ(f.CmdMenu[0]->Caption(), QStringLiteral("SAVE"));
    }
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(SlabTest, SaveRightAfterAddAsksForToWages)
{
    frmPtTaxMst &f = slab();
    f.CmdMenu[0]->raiseClick();
    click(f.CmdMenu[0]);
    // From wages, left for the button, reads 0; the comparisons pass on zeros.
    EXPECT_EQ(f.txtFrWg->Text(), QStringLiteral("0"));
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Enter To Wages")});
    EXPECT_TRUE(f.txtToWg->hasControlFocus());
}

TEST_F(SlabTest, TheAmountsTakeDigitsAndOnePointAndRoundWhenLeft)
{
    // In "12/5" the slash is not skipped like a letter, which would give 125; the figure is read
    // up to the slash, so 12 remains.
    const struct {
        const char *typed, *shown, *stored;
    } cases[] = {
        {"1500.456", "1500.46", "1500.46"},
        {"1500.50", "1500.5", "1500.5"},
        {"12/5", "12", "12"},
        {"1a5.5.0", "15.5", "15.5"},   // the letter and the second point never reach the box
        {"0.125", "0.12", "0.12"},     // an exact half goes to the even neighbour
    };
    frmPtTaxMst &f = slab();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        f.CmdMenu[0]->raiseClick();
        type(f.txtFrWg, QString::fromLatin1(c.typed));
        f.txtToWg->SetFocus();
        EXPECT_EQ(f.txtFrWg->Text(), QString::fromLatin1(c.shown));
        // Eight characters, as many as the box takes, and above the From wages of all the cases,
        // so the check on the bounds passes.
        type(f.txtToWg, QStringLiteral("99999.99"));
        f.txtPTSlab->SetFocus();
        type(f.txtPTSlab, QStringLiteral("0"));
        click(f.CmdMenu[0]);
        EXPECT_EQ(prompts().last(), QStringLiteral("Record Save Successfully"));
        // Codes grow with each save, so sorting them downwards puts the slab just saved first.
        EXPECT_EQ(value(QStringLiteral("SELECT FrWages FROM PAYROLLptTax ORDER BY PtCode DESC")), QString::fromLatin1(c.stored));
    }
    // A ninth character does not fit.
    f.CmdMenu[0]->raiseClick();
    type(f.txtToWg, QStringLiteral("123456789"));
    EXPECT_EQ(f.txtToWg->Text(), QStringLiteral("12345678"));
    // An empty box left reads 0.
    f.txtFrWg->SetFocus();
    f.txtToWg->SetFocus();
    EXPECT_EQ(f.txtFrWg->Text(), QStringLiteral("0"));
}

TEST_F(SlabTest, TwoCompaniesKeepTheirSlabOfOneCode)
{
    insert(1, 0, 2500, 0, 3);
    insert(1, 2500, 5000, 150, 4);
    frmPtTaxMst &f = slab();

    QString sql;
    // Also hands back the query behind the lookup. Run by itself it must give one row, although
    // code 1 is stored for both companies.
    pickInLookup(QStringLiteral("1"), nullptr, &sql);
    f.CmdMenu[1]->raiseClick();
    EXPECT_EQ(rows(sql).size(), 1u);
    EXPECT_EQ(f.txtToWg->Text(), QStringLiteral("2500"));
    EXPECT_EQ(enabled(f.CmdMenu), QStringLiteral("0 3 5"));
    fill(f, "0", "3000", "0");
    f.CmdMenu[0]->raiseClick();
    // The save has to name the company besides the code: company 3's upper bound becomes 3000 and
    // company 4's row stays as it was.
    EXPECT_EQ(stored(), (QStringList{"3|1|0|3000|0|3", "4|1|2500|5000|150|4"}));

    pickInLookup(QStringLiteral("1"));
    f.CmdMenu[1]->raiseClick();
    dialogs->clear();
    // The answer to "Are You Sure?" has to be waiting before the delete button is pressed.
    dialogs->answer(forms::vbYes);
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("4|1|2500|5000|150|4")});
    EXPECT_EQ(f.CmdMenu[0]->Caption(), QStringLiteral("ADD"));
}

// Changed rule: the code is taken at the save, so another desk's slab of the proposed code stays.
TEST_F(SlabTest, ASlabAnotherDeskSavedMeanwhileStays)
{
    insert(1, 0, 2500, 0, 3);
    frmPtTaxMst &f = slab();
    f.CmdMenu[0]->raiseClick();
    ASSERT_EQ(f.txtCd->Text(), QStringLiteral("2"));
    // Stands for the other desk: code 2 is taken after the screen has proposed it. The save then
    // takes 3, and the other slab keeps its 2500 to 5000.
    insert(2, 2500, 5000, 150, 3);
    fill(f, "5000", "10000", "200");
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(stored(), (QStringList{"3|1|0|2500|0|3", "3|2|2500|5000|150|3", "3|3|5000|10000|200|3"}));
}

} // namespace

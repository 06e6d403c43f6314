// The inspection report print: the party's IR numbers offered, and what each choice prints.

#include "platform/forms/constants.h"
#include "quality/frminspectionrpt.h"
#include "tests/quality/qualityfixture.h"

namespace {

// Two small helpers over the shared quality fixture. The tests place reports in the table, drive
// the print form, then read what it asked for and what came out through the fixture's report
// object.
class InspectionPrintTest : public QualityTest {
protected:
    frminspectionrpt &form() { return screen<frminspectionrpt>(); }
    // Reads the combo as it stands, so call it after the party has been picked. It fetches the
    // form anew and so relies on screen<>() handing back the same form that the test holds.
    QStringList offered()
    {
        QStringList items;
        for (int i = 0; i < form().Cmbir->ListCount(); ++i)
            items << form().Cmbir->List(i);
        return items;
    }
};

TEST_F(InspectionPrintTest, APartysNumbersAreOfferedAndAChosenNumberPrintsThatReportOnly)
{
    stored(1, 1, Acme, "2008-04-05", "Tank A");
    stored(2, 2, Acme, "2008-05-05", "Tank B");
    stored(3, 3, Bharat, "2008-05-06", "Tank C");
    frminspectionrpt &f = form();
    // The lookup's answer is queued first, because the click on the next line opens it.
    pickInLookup(QStringLiteral("Bharat"));
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.txtdata->Text(), "Bharat Forge");
    // Bharat's 3 is gone again once Acme is picked below, so each pick replaces the list and
    // doesn't add to it.
    EXPECT_EQ(offered(), QStringList{"3"});
    pickInLookup(QStringLiteral("Acme"));
    f.cmdcustname->raiseClick();
    EXPECT_EQ(offered(), (QStringList{"1", "2"}));

    // The list counts from 0, so index 1 is IR number 2. The number then stands alone in the
    // selection, although Acme is still picked.
    f.Cmbir->setListIndex(1);
    f.cmdShow->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "{InspectionReport.IRNO}=2");
    EXPECT_EQ(report.WindowTitle(), "Inspection Report");
    EXPECT_EQ(report.Formulas(0), "");
    ASSERT_TRUE(report.lastDocument());
    const reports::Document &doc = *report.lastDocument();
    EXPECT_EQ(doc.pages.size(), 1u);
    EXPECT_TRUE(doc.containsText("Tank B"));
    EXPECT_TRUE(doc.containsText("Acme Engineering Pune"));
    EXPECT_FALSE(doc.containsText("Tank A"));
}

TEST_F(InspectionPrintTest, APartyAlonePrintsItsReportsOfThePeriodAndNothingChosenPrintsEvery)
{
    stored(1, 1, Acme, "2008-04-05", "Tank A");
    stored(2, 2, Acme, "2008-06-05", "Tank B");
    stored(3, 3, Bharat, "2008-05-06", "Tank C");
    // The grade columns hold codes and the print shows names; 5 is the code that the entry screen
    // writes for SS 316.
    db().execute("UPDATE InspectionReport SET Shell = 5, BasePlate = 1 WHERE EntryNo = 3");
    frminspectionrpt &f = form();
    // With neither party nor number chosen the selection stays empty, and the three reports take a
    // page each.
    f.cmdShow->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_EQ(report.lastDocument()->pages.size(), 3u);
    EXPECT_TRUE(report.lastDocument()->containsText("SS 316"));
    EXPECT_TRUE(report.lastDocument()->containsText("SS 304"));

    pickInLookup(QStringLiteral("Acme"));
    f.cmdcustname->raiseClick();
    // The period counts once a party is picked. Tank B of 5 June lies outside April, so one of
    // Acme's two reports is left.
    f.dtfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 1)));
    f.dtto->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 30)));
    f.cmdShow->raiseClick();
    EXPECT_EQ(report.SelectionFormula(),
              "{InspectionReport.CustCode}=10 and {InspectionReport.IRDate}>=Date(2008,04,01) and "
              "{InspectionReport.IRDate}<=Date(2008,04,30)");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_EQ(report.lastDocument()->pages.size(), 1u);
    EXPECT_TRUE(report.lastDocument()->containsText("Tank A"));
}

TEST_F(InspectionPrintTest, APartyWithoutReportsOffersNoNumber)
{
    // Acme's report keeps the table from being empty, so the empty list below comes from the party
    // and not from a lack of reports.
    stored(1, 1, Acme, "2008-04-05");
    frminspectionrpt &f = form();
    pickInLookup(QStringLiteral("Bharat"));
    f.cmdcustname->raiseClick();
    EXPECT_EQ(offered(), QStringList{});
}

} // namespace

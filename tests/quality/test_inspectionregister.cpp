// The inspection registers: the kind, the view and the period in the selection, the template,
// the title and the lines printed.

#include "quality/rptinspectionreport.h"
#include "tests/quality/qualityfixture.h"

namespace {

// The rows are laid in once here, and the tests change only the form's choices between prints.
class RegisterTest : public QualityTest {
protected:
    void SetUp() override
    {
        QualityTest::SetUp();
        copyTemplates({"Repoinspectionrm.rpt", "Repoinspectionfg.rpt"});
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, clientcode) VALUES "
                     "(42, 'Steel House', 'Supplier', 3)");
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Nos')");
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode) VALUES "
                     "(42, 'SH-1', 'Shaft', 1), (43, 'FL-2', 'Flange', 1)");
        // Each row tests one condition: 1 and 2 are the company's inward inspections of different
        // parties and items, 3 belongs to company 4, and 4 is finished goods. Steel House and the
        // Shaft both have number 42, so the party and item selections differ only in the field
        // they name.
        db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, supCode, entrytype, clientcode, PRODUCTCODE, TXTGINQTY, "
                     "TXTACCQTY, TXTREJ, MATERIALOK, billno) VALUES "
                     "(1, 5, '2008-06-02', 42, 'INRM', 3, 42, 100, 80, 20, 'Partial Qty  Ok!', 1), "
                     "(2, 6, '2008-07-02', 10, 'INRM', 3, 43, 10, 10, 0, 'Material Ok', 2), "
                     "(3, 7, '2008-07-03', 42, 'INRM', 4, 42, 5, 5, 0, 'Material Ok', 1), "
                     "(4, 7, '2008-08-01', 0, 'INFG', 3, 43, 50, 49, 1, 'Material Not Ok', NULL)");
    }
    rptInspectionreport &reg() { return screen<rptInspectionreport>(); }
};

TEST_F(RegisterTest, TheKindAndTheViewMakeTheSelection)
{
    rptInspectionreport &f = reg();
    // No date is set here, so the period expected below, 1 April 2008 to 31 March 2009, is the one
    // the form opens with. It opens on the date-wise view and inward goods too.
    f.cmdOk->raiseClick();
    // The part shared by the selections in this test. It ends at the entry type, so each
    // expectation adds the quoted kind and then, where one is chosen, the party or item.
    const QString year = "{GINHead.GINdate}>=Date(2008,04,01) and {GINHead.GINdate}<=Date(2009,03,31) and "
                         "{GINHead.clientcode}=3 and {GINHead.EntryType}=";
    EXPECT_EQ(report.SelectionFormula(), year + "'INRM'");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\Repoinspectionrm.rpt"));
    EXPECT_EQ(report.WindowTitle(), "Repoinspectionfg Register(Date Wise)");
    ASSERT_TRUE(report.lastDocument());
    for (const char *text : {"Steel House", "Acme Engineering", "Shaft", "Flange", "Partial Qty  Ok!", "01/04/2008 To 31/03/2009"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;
    // Only entry 4 bears this text, so finding it would mean that the entry type had not been
    // applied.
    EXPECT_FALSE(report.lastDocument()->containsText("Material Not Ok")) << "finished goods are not inward";

    // The tick changes two things together, the entry type in the selection and the template. They
    // must agree, since each kind has its own layout.
    f.Check1->setValue(forms::vbChecked);
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), year + "'INFG'");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\Repoinspectionfg.rpt"));
    ASSERT_TRUE(report.lastDocument());
    // Entry 4 has supplier 0 and no billno, and is printed all the same: a finished goods line
    // must not depend on finding a party.
    EXPECT_TRUE(report.lastDocument()->containsText("Material Not Ok"));
    // Back to inward goods, which the party and item selections below expect.
    f.Check1->setValue(forms::vbUnchecked);

    // Party wise: a supplier needed, then its inspections only.
    f.optcustwise->setValue(true);
    f.cmdOk->raiseClick();
    // The view alone is not enough: without a picked name the print is refused with a message, and
    // the form stays ready for the pick.
    EXPECT_EQ(prompts(), (QStringList{"Please Select Customer Name From List"}));
    pickInLookup(QStringLiteral("Steel"));
    f.cmdcustname->raiseClick();
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), year + "'INRM' and {GINHead.supcode}=42");
    EXPECT_EQ(report.WindowTitle(), "Repoinspectionfg Register(Customer Wise)");

    // Item wise: the name emptied by the switch; the item's inspections by the head's item.
    f.optitemwise->setValue(true);
    // Steel House's name must not survive the switch, or it would stand where an item is now
    // expected.
    EXPECT_EQ(f.txtdata->Text(), "");
    // Drops the party message, so that the next list holds the item message alone.
    dialogs->clear();
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Please Select Item From List"}));
    // The same button now looks up items, so the queued answer is an item's name.
    pickInLookup(QStringLiteral("Shaft"));
    f.cmdcustname->raiseClick();
    f.cmdOk->raiseClick();
    // Entries 1 and 3 both have item 42, but 3 is company 4's and falls to the client condition.
    // That leaves entry 1, and no Flange.
    EXPECT_EQ(report.SelectionFormula(), year + "'INRM' and {GINHead.PRODUCTCODE}=42");
    EXPECT_EQ(report.WindowTitle(), "Repoinspectionfg Register(Item Wise)");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("Shaft"));
    EXPECT_FALSE(report.lastDocument()->containsText("Flange"));
}

} // namespace

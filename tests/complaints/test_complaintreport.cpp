// The complaint report: the three views, their names checked, the period in every view, and
// the rows each prints.

#include "complaints/rptcomplaintreport.h"
#include "tests/complaints/complaintsfixture.h"

#include "platform/forms/constants.h"

namespace {

class ComplaintReportTest : public ComplaintsTest {
protected:
    rptComplaintReport &form() { return screen<rptComplaintReport>(); }
    void preview()
    {
        // Clearing first keeps prompts() to what this one preview says, which the loop over the
        // views needs.
        dialogs->clear();
        form().cmdOk->raiseClick();
    }
    // Three complaints lie inside the year that opens on 1 April 2008 and one a day before it,
    // spread over two customers and two items, so that each view has something to leave out.
    void fixtures()
    {
        complaint(1, "2008-05-01", Acme, "0045", "P-7");
        complaint(2, "2008-06-01", Bharat, "B-1", "P-7");
        complaint(3, "2008-07-01", Acme, "PO-9", "Q'1");
        complaint(4, "2008-03-31", Acme, "0045", "P-7");   // last year's
    }
};

TEST_F(ComplaintReportTest, OnOpeningTheDateViewOfTheYear)
{
    fixtures();
    rptComplaintReport &f = form();
    EXPECT_TRUE(f.optdatewise->Value());
    EXPECT_FALSE(f.framData->Visible());
    EXPECT_EQ(f.Label1->Caption(), "PARTY NAME");
    preview();
    EXPECT_EQ(prompts(), QStringList{});
    EXPECT_EQ(report.SelectionFormula(),
              "{ComplaintEntry.docdate}>=Date(2008,04,01) and {ComplaintEntry.docdate}<=Date(2009,03,31) ");
    EXPECT_EQ(report.Formulas(0), "x='01/04/2008 To 31/03/2009'");
    EXPECT_EQ(report.WindowTitle(), "Enquiry Register(Date Wise)");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\rptComplaintReport.rpt"));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("01/04/2008 To 31/03/2009"));
    // Four complaints are stored; number 4, dated 31 March 2008, falls a day before the period and
    // is not counted.
    EXPECT_TRUE(report.lastDocument()->containsText("Complaints: 3"));
}

TEST_F(ComplaintReportTest, AViewChangeEmptiesTheNameSoAPreviewAsksForIt)
{
    rptComplaintReport &f = form();
    // view points to the form's member that holds the option button, so one loop body can press
    // either button through f.*c.view.
    struct Case {
        forms::OptionButton *rptComplaintReport::*view;
        const char *label, *said;
    } cases[] = {{&rptComplaintReport::optcustwise, "Supplier Name", "Please Select Customer Name From List"},
                 {&rptComplaintReport::optitemwise, "Item Name", "Please Select Item From List"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The name and the from date are spoiled before each view change, so that the empty box
        // and 1 April 2008 after it can only come from the change itself.
        f.txtdata->setText(QStringLiteral("typed"));
        f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 9, 1)));
        (f.*c.view)->setValue(true);
        EXPECT_EQ(f.txtdata->Text(), "");
        EXPECT_EQ(f.dtpfrom->date(), rt::Date::fromYmd(2008, 4, 1));
        EXPECT_TRUE(f.framData->Visible());
        EXPECT_EQ(f.Label1->Caption(), c.label);
        preview();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.said)});
        EXPECT_FALSE(report.lastDocument());
    }
    f.optdatewise->setValue(true);
    EXPECT_FALSE(f.framData->Visible());
}

TEST_F(ComplaintReportTest, ThePartyViewPrintsThatPartysComplaintsOfThePeriodOnly)
{
    fixtures();
    rptComplaintReport &f = form();
    f.optcustwise->setValue(true);
    QString sql;
    pickInLookup(QStringLiteral("Acme"), nullptr, &sql);
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.txtdata->Text(), "Acme Engineering");
    // The box holds the name, but the selection below goes by code: KeptCode must be the 10 that
    // ends the formula.
    EXPECT_EQ(f.KeptCode, Acme);
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 1)));
    // The period ends on 30 June 2008, so of Acme's complaints 1 (1 May) stays, 3 (1 July) is too
    // late and 4 (31 March) too early; 2 is in the period but belongs to Bharat Forge.
    f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 30)));
    preview();
    EXPECT_EQ(report.SelectionFormula(), "{ComplaintEntry.docdate}>=Date(2008,04,01) and "
                                         "{ComplaintEntry.docdate}<=Date(2008,06,30)  and {partymaster.partycode}=10");
    EXPECT_EQ(report.WindowTitle(), "Enquiry Register(Customer Wise)");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("Complaints: 1"));
    EXPECT_TRUE(report.lastDocument()->containsText("Complaint 1"));
    EXPECT_FALSE(report.lastDocument()->containsText("Complaint 3"));
    EXPECT_FALSE(report.lastDocument()->containsText("Complaint 4"));
}

TEST_F(ComplaintReportTest, TheItemViewSelectsByThePickedItemsPartNumber)
{
    fixtures();
    rptComplaintReport &f = form();
    f.optitemwise->setValue(true);
    pickInLookup(QStringLiteral("Gasket"));
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.txtdata->Text(), "Gasket");
    preview();
    // Gasket is the item's name, while the complaint holds its part number Q'1. The quote is
    // doubled inside the formula's text, or it would end the text early.
    EXPECT_EQ(report.SelectionFormula(), "{ComplaintEntry.docdate}>=Date(2008,04,01) and "
                                         "{ComplaintEntry.docdate}<=Date(2009,03,31)  and {ComplaintEntry.description}='Q''1'");
    EXPECT_EQ(report.WindowTitle(), " Enquiry  Register(Item Wise)");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\RptEnquiryEntry.rpt"));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("Complaints: 1"));
    EXPECT_TRUE(report.lastDocument()->containsText("Complaint 3"));

    // A from date after the to date selects nothing.
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2009, 1, 1)));
    f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 1)));
    preview();
    // An upside-down period is not refused: the report still prints, with a count of 0.
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("Complaints: 0"));
}

} // namespace

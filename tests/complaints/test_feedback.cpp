// The feedback entry: numbering, the checks, the customer and invoice picks, packing and order
// received kept, the empty next visit, edit, delete and the print.

#include "complaints/frmfeddbkentry.h"
#include "tests/complaints/complaintsfixture.h"

#include "platform/forms/constants.h"

namespace {

class FeedbackTest : public ComplaintsTest {
protected:
    FrmFeddBkEntry &form() { return screen<FrmFeddBkEntry>(); }
    void save()
    {
        pressAnswering(form().CmdMenu[0], {});
    }
    // ADD, then the customer and the invoice picked.
    FrmFeddBkEntry &picked(const QString &customer = QStringLiteral("Acme"), const QString &invoice = QStringLiteral("12"))
    {
        FrmFeddBkEntry &f = form();
        f.CmdMenu[0]->raiseClick();
        // The lookup opens inside the button's click, so what to pick is set up before each press.
        pickInLookup(customer);
        f.cmdCust->raiseClick();
        pickInLookup(invoice);
        f.CmdEnqSel->raiseClick();
        reactivate(f);
        return f;
    }
    // Writes the row straight into the table, as another desk would, past the form's numbering and
    // checks. A null nextVisit stores a null date; the quantity 25 matches what picking invoice 12
    // brings.
    void stored(int number, const char *nextVisit)
    {
        db().execute(QStringLiteral("INSERT INTO FeedBackEntry (EntNo, EntDt, custId, EnqNo, EnqLNo, AccHead, AMT, NxVstDt, "
                                    "rmk, rmkDtl, Packing, OrdRcvd) VALUES (?, '2008-07-01', 10, '12', '12', '1', 25, ?, '2', '3', '1', 1)"),
                     {number, nextVisit ? rt::Variant(QString::fromLatin1(nextVisit)) : rt::Variant::null()});
    }
    void editFromList(const QString &number)
    {
        pickInLookup(number);
        form().CmdMenu[1]->raiseClick();
        reactivate(form());
    }
};

TEST_F(FeedbackTest, AddProposes1AndTheCustomerIsCheckedFirst)
{
    FrmFeddBkEntry &f = form();
    EXPECT_FALSE(f.CmdMenu[3]->Enabled());
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(f.txtEntrNo->Text(), "1");
    EXPECT_FALSE(f.CmdMenu[1]->Enabled());
    save();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Customer Form List"});
    EXPECT_TRUE(f.cmdCust->hasControlFocus());
    // A code in the box is enough for the customer check, so the next save gets as far as the
    // enquiry number. Both refusals come before anything is written.
    f.txtCustCd->setText(QStringLiteral("10"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Please Select Enquiry No from List"});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FeedBackEntry")), "0");
    // CANCEL writes nothing and browses again.
    f.CmdMenu[5]->raiseClick();
    EXPECT_EQ(f.CmdMenu[0]->Caption(), "ADD");
    EXPECT_EQ(f.CmdMenu[5]->Caption(), "EXIT");
    for (int i : {0, 1, 2, 5})
        EXPECT_TRUE(f.CmdMenu[i]->Enabled()) << i;
    // Deleting needs an entry chosen from the list, so this button stays off when browsing starts
    // again.
    EXPECT_FALSE(f.CmdMenu[3]->Enabled());
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FeedBackEntry")), "0");
}

TEST_F(FeedbackTest, TheInvoicePickFillsBothBoxesAndTheFirstLinesQuantity)
{
    FrmFeddBkEntry &f = picked();
    EXPECT_EQ(f.txtCustCd->Text(), "10");
    EXPECT_EQ(f.txtName->Text(), "Acme Engineering");
    EXPECT_EQ(f.txtEnquiryNo->Text(), "12");
    EXPECT_EQ(f.txtEnqLno->Text(), "12");
    // The invoice's own first line, not the supplier bill's of the same number.
    EXPECT_EQ(f.txtAmt->Text(), "25");
    pickInLookup(QStringLiteral("13"));
    f.CmdEnqSel->raiseClick();
    EXPECT_EQ(f.txtEnquiryNo->Text(), "13");
    // The second pick must put its own 0 over the 25 left by invoice 12; a stale quantity would be
    // saved with the wrong invoice.
    EXPECT_EQ(f.txtAmt->Text(), "0");
}

TEST_F(FeedbackTest, PackingOrderReceivedAndAnEmptyNextVisitComeBackAndSurviveASave)
{
    FrmFeddBkEntry &f = picked();
    f.DTPEnqDt->setValue(rt::Variant(rt::Date::fromYmd(2008, 7, 2)));
    f.cmbAccHead->setText(QStringLiteral("1"));
    f.cmbRmk->setText(QStringLiteral("2"));
    f.txtRmkDtl->setText(QStringLiteral("3"));
    f.CMBPACKING->setText(QStringLiteral("2"));
    f.chkOrdRcvd->setValue(forms::vbChecked);
    f.txtActionTk->setText(QStringLiteral("Visit again"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Save Successfully"});
    // DTPNxVisit was not touched, so the ninth column is null rather than some date of the
    // picker's. Packing and order received are the last two columns.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM FeedBackEntry")),
              (std::vector<QStringList>{{"1", "02/07/2008", "10", "12", "12", "1", "25", "Visit again", "<null>", "2", "3",
                                         "2", "True"}}));
    EXPECT_EQ(f.txtEntrNo->Text(), "");
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_TRUE(f.CmdMenu[1]->Enabled());
    EXPECT_FALSE(f.CmdMenu[2]->Enabled());

    editFromList(QStringLiteral("1"));
    EXPECT_EQ(f.txtName->Text(), "Acme Engineering");
    EXPECT_EQ(f.CMBPACKING->Text(), "2");
    EXPECT_EQ(f.chkOrdRcvd->Value(), forms::vbChecked);
    // The null has to reach the picker as null: if loading put a date there, the save below would
    // write it and the entry would gain a visit nobody entered.
    EXPECT_TRUE(f.DTPNxVisit->Value().isNull());
    EXPECT_TRUE(f.CmdMenu[3]->Enabled());
    f.cmbAccHead->setText(QStringLiteral("3"));
    save();
    // Only AccHead goes from 1 to 3; the fields that the edit did not touch are written back as
    // they were loaded.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntNo, AccHead, NxVstDt, Packing, OrdRcvd FROM FeedBackEntry")),
              (std::vector<QStringList>{{"1", "3", "<null>", "2", "True"}}));
}

TEST_F(FeedbackTest, ANewEntryNeverRewritesOneAnotherDeskSaved)
{
    FrmFeddBkEntry &f = picked();
    EXPECT_EQ(f.txtEntrNo->Text(), "1");
    // Another desk takes number 1 after the form proposed it. The proposal does not bind the save,
    // which stores 2, and the visit on 1 August 2008 shows that the other desk's row was not
    // overwritten.
    stored(1, "2008-08-01");
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Save Successfully"});
    EXPECT_EQ(rows(QStringLiteral("SELECT EntNo, AMT, NxVstDt FROM FeedBackEntry ORDER BY EntNo")),
              (std::vector<QStringList>{{"1", "25", "01/08/2008"}, {"2", "25", "<null>"}}));
}

TEST_F(FeedbackTest, DeleteActsOnTheEntryChosenAndPrintSelectsTheNumberShown)
{
    stored(1, "2008-08-01");
    // Numbers 1 and 4 leave a gap, so a delete or print that went by place in the list instead of
    // by entry number would miss entry 4.
    stored(4, nullptr);
    FrmFeddBkEntry &f = form();
    editFromList(QStringLiteral("4"));
    EXPECT_EQ(f.txtEntrNo->Text(), "4");
    f.PrintButton->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "{FeedBackEntry.EntNo}=4");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("Acme Engineering Pune"));
    // The selection lets one entry through, hence a single page.
    EXPECT_EQ(report.lastDocument()->pages.size(), 1u);

    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Record Deleted Successfully"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT EntNo FROM FeedBackEntry")), (std::vector<QStringList>{{"1"}}));
    EXPECT_FALSE(f.CmdMenu[3]->Enabled());
    EXPECT_FALSE(f.Frame1->Enabled());
}

} // namespace

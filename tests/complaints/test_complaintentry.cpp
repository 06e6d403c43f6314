// The complaint entry: numbering at the save, the lists of earlier values, the customer, order
// and item steps (orders or excise bills), the checks, show and edit, the search, delete and
// the two prints.

#include "complaints/frmcomplententry.h"
#include "tests/complaints/complaintsfixture.h"

#include "platform/forms/constants.h"

namespace {

// The helpers press the form's own buttons and read its own controls, and the tests then compare
// the table's rows. Each helper asks for the form again through form(), so they count on
// screen<>() giving back the same open form all through a test.
class ComplaintEntryTest : public ComplaintsTest {
protected:
    frmcomplententry &form() { return screen<frmcomplententry>(); }
    // ADD, then the customer, order and item chosen and the complaint typed.
    frmcomplententry &typed(const char *customer = "Acme Engineering", const char *order = "0045", const char *item = "P-7")
    {
        frmcomplententry &f = form();
        // After a new complaint is saved the form goes on adding and this button reads SAVE, so a
        // second typed() in the same test must leave it alone: a click then would save instead of
        // opening an entry.
        if (f.Command1[0]->Caption() == QLatin1String("ADD"))
            f.Command1[0]->raiseClick();
        // Customer, then order, then item: each choice fills the list that the next one is checked
        // against, so another sequence would leave the later texts outside their lists.
        f.cmbcustname->setText(QString::fromLatin1(customer));
        f.cmbpono->setText(QString::fromLatin1(order));
        f.cmbitemcode->setText(QString::fromLatin1(item));
        f.txtcompdetails->setText(QStringLiteral("Cracks on the flange face"));
        return f;
    }
    void save()
    {
        // No answers are handed over. The checks test compares prompts() with a single text after
        // each save in a loop, so it relies on a press starting with no earlier prompts.
        pressAnswering(form().Command1[0], {});
    }
    void search(const char *by, const QString &text)
    {
        frmcomplententry &f = form();
        f.cmbsearch->setText(QString::fromLatin1(by));
        f.txtsearch->setText(text);
        f.Command1[6]->raiseClick();
    }
    QStringList listed(int column = 0)
    {
        QStringList shown;
        for (int r = 1; r < form().MSFlexGrid1->Rows(); ++r)
            shown << form().MSFlexGrid1->TextMatrix(r, column);
        return shown;
    }
    void showListed(int row)
    {
        // The handler takes no row: it works on the grid's selected one, so the selection comes
        // first. Rows count the header, which makes showListed(1) the first complaint found.
        form().MSFlexGrid1->Select(row, 0);
        form().MSFlexGrid1_DblClick();
    }
};

TEST_F(ComplaintEntryTest, OnAnEmptyTableAddProposes1WithEmptyListsAndViewShowsNothing)
{
    frmcomplententry &f = form();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_FALSE(f.Command1[1]->Enabled());
    EXPECT_FALSE(f.Command1[2]->Enabled());
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtdocno->Text(), "1");
    // With no complaint saved these lists stay wholly empty. Complaints saved with a blank crop
    // give a list with one blank entry, as the next test shows.
    for (const forms::ComboBox *c : {f.cmbgatno, f.cmbmtype, f.cmbcrop, f.cmbaria, f.cmbfarmername})
        EXPECT_EQ(items(c), QStringList{}) << c->objectName().toStdString();
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL");
    f.Command1[5]->raiseClick();
    f.Command1[3]->raiseClick();
    EXPECT_EQ(f.txtdocno->Text(), "");
    EXPECT_EQ(f.ShownComplaintNo, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ComplaintEntry")), "0");
}

TEST_F(ComplaintEntryTest, AddCancelAddLeavesEachEarlierValueOnce)
{
    complaint(1, "2008-05-01", Acme, "0045", "P-7", "G-1", "Ramesh", " Shirur ");
    // Complaints 1 and 2 carry the same value apart from blanks, "G-1" and " G-1 ", so the list
    // must trim before it drops repeats: three rows give two entries.
    complaint(2, "2008-05-02", Acme, "0045", "P-7", " G-1 ", "Suresh", "Baramati");
    complaint(3, "2008-05-03", Acme, "0045", "P-7", "G-2", "Ramesh", "elsewhere");
    frmcomplententry &f = form();
    f.Command1[0]->raiseClick();
    // Cancelling and adding again fills the lists a second time; a fill that did not empty them
    // first would offer each value twice.
    f.Command1[5]->raiseClick();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(items(f.cmbgatno), (QStringList{"G-1", "G-2"}));
    EXPECT_EQ(items(f.cmbfarmername), (QStringList{"Ramesh", "Suresh"}));
    EXPECT_EQ(items(f.cmbcrop), QStringList{""});
    // A farmer picked brings the address of the first complaint naming him.
    f.cmbfarmername->setListIndex(0);
    EXPECT_EQ(f.txtfarmeradd->Text(), "Shirur");
}

TEST_F(ComplaintEntryTest, TheChecksStopTheSaveInTheirOrder)
{
    frmcomplententry &f = form();
    f.Command1[0]->raiseClick();
    // Only a beginning of the name: no order list, and the save stops at the customer.
    f.cmbcustname->setText(QStringLiteral("Acme"));
    EXPECT_EQ(f.cmbpono->ListCount(), 0);
    struct Step {
        const char *customer, *order, *item, *details;
        const char *said;
    } steps[] = {
        {"Acme", "", "", "", "Please Select Customer Name From List"},
        {"Acme Engineering", "45", "", "", "Please Select PO No From List"},
        {"Acme Engineering", "0045", "P-9", "", "Please Select Item Code From List"},
        {"Acme Engineering", "0045", "P-8", "", "Please Enter Compliant Details"},
    };
    // Each step gets one check further than the one before. Order 45 fails against the list's 0045
    // because the texts are compared, not their numbers; P-9 is not an item of 0045; P-8 is, so
    // only the missing details stop the last step.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.said);
        f.cmbcustname->setText(QString::fromLatin1(s.customer));
        f.cmbpono->setText(QString::fromLatin1(s.order));
        f.cmbitemcode->setText(QString::fromLatin1(s.item));
        f.txtcompdetails->setText(QString::fromLatin1(s.details));
        save();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(s.said)});
        EXPECT_EQ(messages().front().icon(), forms::vbInformation);
    }
    // Blanks are details enough.
    f.txtcompdetails->setText(QStringLiteral("   "));
    // The customer, order and item of the last step are still in their boxes, so changing the
    // details alone lets this save through. The blanks are stored as typed.
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    EXPECT_EQ(value(QStringLiteral("SELECT complaintdetails FROM ComplaintEntry")), "   ");
}

TEST_F(ComplaintEntryTest, OrdersOrTheCustomersExciseBillsAndTheirItems)
{
    frmcomplententry &f = form();
    f.Command1[0]->raiseClick();
    f.cmbcustname->setText(QStringLiteral("Acme Engineering"));
    EXPECT_EQ(items(f.cmbpono), (QStringList{"0045", "PO-9"}));
    EXPECT_EQ(f.Label4->Caption(), "Po No");
    f.cmbpono->setText(QStringLiteral("0045"));
    EXPECT_EQ(items(f.cmbitemcode), (QStringList{"P-7", "P-8"}));

    // Ticked: the customer's excise invoices, offered at the next customer step.
    f.optbiil->setValue(forms::vbChecked);
    // The tick is read when the customer changes, so the box is emptied first to make the same
    // name count as a change.
    f.cmbcustname->setText(QString());
    f.cmbcustname->setText(QStringLiteral("Acme Engineering"));
    EXPECT_EQ(items(f.cmbpono), QStringList{"12"});
    EXPECT_EQ(f.Label4->Caption(), "Bill No");
    f.cmbpono->setText(QStringLiteral("12"));
    EXPECT_EQ(items(f.cmbitemcode), (QStringList{"P-7", "Q'1"}));
    f.cmbitemcode->setText(QStringLiteral("Q'1"));
    f.txtcompdetails->setText(QStringLiteral("Leaks"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    // A bill number goes into the same pono column as an order number would, and the item's code
    // into description. The quote in Q'1 must come through the list and the save unchanged.
    EXPECT_EQ(rows(QStringLiteral("SELECT custcode, pono, description FROM ComplaintEntry")),
              (std::vector<QStringList>{{"10", "12", "Q'1"}}));

    // Cleared again: the orders under "Po No".
    f.optbiil->setValue(forms::vbUnchecked);
    f.cmbcustname->setText(QStringLiteral("Bharat Forge"));
    EXPECT_EQ(items(f.cmbpono), QStringList{"B-1"});
    EXPECT_EQ(f.Label4->Caption(), "Po No");
}

TEST_F(ComplaintEntryTest, ATypedBeginningIsCompletedFromTheList)
{
    frmcomplententry &f = form();
    f.Command1[0]->raiseClick();
    // Typing goes through the completion that setText() skips: bha, though in small letters,
    // becomes Bharat Forge and the order list follows, while setText() with only Acme in the
    // checks test leaves that list empty.
    type(f.cmbcustname, QStringLiteral("bha"));
    EXPECT_EQ(f.cmbcustname->Text(), "Bharat Forge");
    EXPECT_EQ(items(f.cmbpono), QStringList{"B-1"});
    type(f.cmbpono, QStringLiteral("B"));
    EXPECT_EQ(f.cmbpono->Text(), "B-1");
    EXPECT_EQ(items(f.cmbitemcode), QStringList{"P-7"});
}

TEST_F(ComplaintEntryTest, EachSaveTakesTheNextNumberAndTheEntryGoesOn)
{
    frmcomplententry &f = typed();
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 3)));
    f.mdate->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 1)));
    f.cmbfarmername->setText(QStringLiteral("Ramesh "));
    f.txtfarmeradd->setText(QStringLiteral("Shirur"));
    f.cmbdcno->setText(QStringLiteral("DC-4"));
    f.cmbgatno->setText(QStringLiteral("G-1"));
    f.cmbcrop->setText(QStringLiteral("Sugarcane"));
    f.cmbaria->setText(QStringLiteral("2 acre"));
    f.cmbmtype->setText(QStringLiteral("Pipe"));
    f.txtroot->setText(QStringLiteral("Heat treatment"));
    f.txtcorrective->setText(QStringLiteral("Replaced"));
    f.txtremarks->setText(QStringLiteral(" ok "));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    // SELECT * ties this to the table's column order. The blanks in "Ramesh " and " ok " are
    // stored as typed: values are trimmed when the lists of earlier ones are built, not at the
    // save.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM ComplaintEntry")),
              (std::vector<QStringList>{{"1", "03/06/2008", "10", "0045", "P-7", "Cracks on the flange face", "Heat treatment",
                                         "Replaced", " ok ", "Ramesh ", "Shirur", "DC-4", "G-1", "Sugarcane", "2 acre",
                                         "Pipe", "01/06/2008"}}));
    // Still adding, the number box empty; the DC number and date stay.
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.txtdocno->Text(), "");
    EXPECT_EQ(f.cmbcustname->Text(), "");
    EXPECT_EQ(f.cmbdcno->Text(), "DC-4");
    EXPECT_EQ(f.mdate->date(), rt::Date::fromYmd(2008, 6, 1));
    EXPECT_TRUE(f.cmbcustname->hasControlFocus());

    // Another desk saves number 2 meanwhile: this one takes 3.
    complaint(2, "2008-06-03", Bharat, "B-1", "P-7");
    // No ADD is pressed here, as the entry is still open from the first save. The number is
    // settled at the save: the row with 2 is already there, so this complaint becomes 3 and row 2
    // keeps its own content.
    typed("Bharat Forge", "B-1", "P-7");
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    EXPECT_EQ(rows(QStringLiteral("SELECT complaintno, custcode FROM ComplaintEntry ORDER BY complaintno")),
              (std::vector<QStringList>{{"1", "10"}, {"2", "11"}, {"3", "11"}}));
}

TEST_F(ComplaintEntryTest, AShownComplaintKeepsItsOrderNumberAndSavesBackIntoItsRow)
{
    complaint(1, "2008-05-01", Acme, "0045", "P-8");
    complaint(2, "2008-05-02", Bharat, "B-1", "P-7");
    frmcomplententry &f = form();
    search("", QString());
    EXPECT_EQ(listed(), (QStringList{"1", "2"}));
    showListed(1);
    EXPECT_EQ(f.txtdocno->Text(), "1");
    EXPECT_EQ(f.cmbcustname->Text(), "Acme Engineering");
    EXPECT_EQ(f.cmbpono->Text(), "0045");
    EXPECT_EQ(f.cmbitemcode->Text(), "P-8");
    EXPECT_EQ(items(f.cmbitemcode), (QStringList{"P-7", "P-8"}));
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_TRUE(f.Command1[2]->Enabled());

    f.Command1[1]->raiseClick();
    EXPECT_TRUE(f.Frame1->Enabled());
    EXPECT_FALSE(f.Frame2->Enabled());
    f.cmbitemcode->setText(QStringLiteral("P-7"));
    f.txtroot->setText(QStringLiteral("Machining"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    // The edit must touch the shown row alone: complaint 1 moves from P-8 to P-7 and gains a root
    // cause, while complaint 2 keeps its null root cause.
    EXPECT_EQ(rows(QStringLiteral("SELECT complaintno, pono, description, rootcause FROM ComplaintEntry ORDER BY complaintno")),
              (std::vector<QStringList>{{"1", "0045", "P-7", "Machining"}, {"2", "B-1", "P-7", "<null>"}}));
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_FALSE(f.Command1[1]->Enabled());
    EXPECT_FALSE(f.Frame1->Enabled());
}

TEST_F(ComplaintEntryTest, TheSearchByNumberWholeCustomerNameOrOrder)
{
    complaint(1, "2008-05-01", Acme, "0045", "P-8");
    complaint(2, "2008-05-02", Bharat, "B-1", "P-7");
    complaint(3, "2008-05-03", Acme, "PO-9", "Q'1");
    struct Case {
        const char *by;
        QString text;
        QStringList listed;
    } cases[] = {
        {"Complaint No", QStringLiteral("2"), {"2"}},
        {"Customer Name", QStringLiteral("Acme Engineering"), {"1", "3"}},
        {"Customer Name", QStringLiteral("Acme"), {}},
        {"Customer Name", QStringLiteral("x' OR '1'='1"), {}},
        {"PO No", QStringLiteral("0045"), {"1"}},
        {"PO No", QStringLiteral("45"), {}},
        {"", QString(), {"1", "2", "3"}},
    };
    // Names and orders must match whole, so Acme finds nothing and 45 does not find 0045. The text
    // with quotes is looked up as a name like the others: it lists nothing, where pasted into the
    // SQL it could list all three.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        search(c.by, c.text);
        EXPECT_EQ(listed(), c.listed);
    }
    search("", QString());
    EXPECT_EQ(listed(1), (QStringList{"01/05/2008", "02/05/2008", "03/05/2008"}));
    EXPECT_EQ(listed(2), (QStringList{"Acme Engineering", "Bharat Forge", "Acme Engineering"}));
    EXPECT_EQ(listed(3), (QStringList{"0045", "B-1", "PO-9"}));
    // The header row shows nothing.
    showListed(0);
    EXPECT_EQ(form().ShownComplaintNo, 0);
}

TEST_F(ComplaintEntryTest, DeleteAndPrintActOnTheShownComplaintOnly)
{
    complaint(1, "2008-05-01", Acme, "0045", "P-8");
    complaint(5, "2008-05-02", Bharat, "B-1", "P-7");
    frmcomplententry &f = form();
    f.Command1[4]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Show A Complaint From The List First"});
    EXPECT_FALSE(report.lastDocument());

    search("Complaint No", QStringLiteral("5"));
    // Complaint 5 is alone in the list and so sits in row 1, while a complaint numbered 1 also
    // exists. A print or delete that went by the row instead of the shown number would hit the
    // wrong one.
    showListed(1);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "{ComplaintEntry.complaintno}=5");
    EXPECT_EQ(report.Formulas(0), "x='complaintno5'");
    EXPECT_EQ(report.WindowTitle(), "Complaint");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("Bharat Forge"));
    EXPECT_FALSE(report.lastDocument()->containsText("Acme Engineering"));

    // The other PRINT asks first.
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command2->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    // The first print set a formula and a title on the same report object; this one must leave
    // them empty, or its page would carry those of the complaint print.
    EXPECT_EQ(report.Formulas(0), "");
    EXPECT_EQ(report.WindowTitle(), "");

    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Record Deleted Successfully"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT complaintno FROM ComplaintEntry")), (std::vector<QStringList>{{"1"}}));
    EXPECT_FALSE(f.Command1[2]->Enabled());
    EXPECT_EQ(f.txtdocno->Text(), "");
}

} // namespace

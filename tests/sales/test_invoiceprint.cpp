// The invoice print screen: its lists and boxes on opening, the checks of a range, the two
// previews of a range (the company's invoices only, one print per copy ticked), the cheque and
// the envelope from typed texts, and the export frame's period.

#include "sales/rptinvoice.h"
#include "tests/sales/salesprintfixture.h"

#include "platform/forms/constants.h"

namespace {

// Drives the invoice print screen through its controls and checks what it asked the user and what
// it sent to print. SetUp() stores invoices that differ in company, year, type and lines, so that
// each filter of a range has a row to keep out. The tests type into the boxes, queue dialog
// answers before the click that needs them, then read prompts() and prints. Both lists grow with
// each click, so a test clears them where it needs one click's result alone.
class InvoicePrintTest : public SalesPrintTest {
protected:
    void SetUp() override
    {
        SalesPrintTest::SetUp();
        parties();
        // Invoice 10 twice (an excise and a labour-charge one), 11, 12 without lines; another
        // company's 11, last year's 9 and a supplier bill numbered 14.
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode) VALUES "
                     "(1, 10, '2008-04-05', 'Invoice', 'EI', 10, 3), (2, 10, '2008-04-06', 'Invoice', 'LI', 11, 3), "
                     "(3, 11, '2008-05-01', 'Invoice', 'EI', 12, 3), (4, 12, '2008-05-02', 'Invoice', 'EI', 12, 3), "
                     "(5, 11, '2008-05-03', 'Invoice', 'EI', 13, 4), (6, 9, '2008-03-31', 'Invoice', 'EI', 10, 3), "
                     "(7, 14, '2008-05-05', 'Purchase', 'SupPurchase', 14, 3)");
        // Only invoice 12 has no lines. The other company's 11, last year's 9 and the supplier
        // bill 14 do have them, so when those stay out of a print it is the company, date or entry
        // type that excludes them, not a lack of lines.
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity) VALUES "
                     "(1, 10, 1, 100, 5), (2, 10, 1, 101, 6), (3, 11, 1, 100, 7), (5, 11, 1, 100, 8), "
                     "(6, 9, 1, 100, 9), (7, 14, 1, 102, 10)");
    }
    rptInvoice &form() { return screen<rptInvoice>(); }
    // Types the numbers instead of choosing them from the lists, so a test can also try numbers
    // the lists do not offer, such as 14. It goes through form() while the tests hold their own
    // reference, so both must reach the same screen.
    void range(const char *from, const char *to)
    {
        form().Combo1->setText(QString::fromLatin1(from));
        form().Combo2->setText(QString::fromLatin1(to));
    }
    static QStringList items(const forms::ComboBox *c)
    {
        QStringList list;
        for (int i = 0; i < c->ListCount(); ++i)
            list << c->List(i);
        return list;
    }
};

// The previews must produce this text character for character, including the double space after
// the third "and" and the zeroes in 04 and 01. It bounds the range by number, entry type, year and
// company.
const QString Range10To11 =
    "{invhead.chlnno}>=10 and {invhead.chlnno}<=11 and {invhead.entrytype}='Invoice' and  "
    "{invhead.chlndt}>=Date(2008,04,01) and {invhead.chlndt}<=Date(2009,03,31) and {invhead.clientcode}=3";

TEST_F(InvoicePrintTest, OnOpeningTheListsHoldTheCompanysNumbersOfTheYearAndEveryCopyIsTicked)
{
    rptInvoice &f = form();
    EXPECT_EQ(f.Caption(), "Invoice ") << "its own title, not the module's";
    // Number 10 stands twice because two invoices bear it, one of each type. Number 12 is offered
    // although it has no lines; that shows only when it is previewed.
    EXPECT_EQ(items(f.Combo1), (QStringList{"10", "10", "11", "12"}));
    EXPECT_EQ(items(f.Combo2), (QStringList{"10", "10", "11", "12"}));
    EXPECT_EQ(f.Combo1->Text(), "");
    EXPECT_EQ(f.Combo2->Text(), "");
    for (forms::CheckBox *box : {f.buyer, f.transport, f.assessee, f.extra})
        EXPECT_EQ(box->Value(), forms::vbChecked) << box->Caption().toStdString();
    EXPECT_FALSE(f.Frame2->Visible());
    EXPECT_EQ(f.Text4->Text(), "A/c Payee\"s");
    EXPECT_EQ(f.dtfrom->date(), rt::Date::fromYmd(2008, 4, 1));
    EXPECT_EQ(f.dtto->date(), rt::Date::fromYmd(2008, 4, 30));

    range("10", "11");
    f.cmdCancel->raiseClick();
    EXPECT_EQ(f.Combo1->Text(), "");
    // Still four entries: had the lists been filled again without being emptied first, there would
    // be eight.
    EXPECT_EQ(items(f.Combo1).size(), 4);
}

TEST_F(InvoicePrintTest, ARangeMissingReversedOrWithoutInvoiceLinesPrintsNothing)
{
    rptInvoice &f = form();
    struct Case {
        const char *from, *to, *said;
        // The control that must have the focus after the message; null where the case does not
        // check it.
        forms::Control *focus;
    };
    const Case cases[] = {
        {"", "11", "Please Select Invoice No.", f.Combo1},
        {"10", "", "Please Select Invoice No.", f.Combo2},
        {"12", "11", "Please Select From Invoice No. Less Than To Invoice No.", f.Combo1},
        {"12", "12", "No Records To Show", nullptr},   // a head without lines
        {"14", "14", "No Records To Show", nullptr},   // a supplier bill's number
        {"1", "9", "No Records To Show", nullptr},     // last year's invoice
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        for (forms::CommandButton *preview : {f.cmdOk, f.Command1}) {
            // Without this, prompts() would still hold the message of the button or case before.
            dialogs->clear();
            range(c.from, c.to);
            preview->raiseClick();
            EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.said)});
            if (c.focus)
                EXPECT_EQ(f.ActiveControl(), c.focus);
        }
    }
    // Six cases through two buttons: none of the twelve clicks may have printed.
    EXPECT_TRUE(prints.empty());
}

TEST_F(InvoicePrintTest, TheDotMatrixPreviewPrintsTheCompanysInvoicesOfTheRangeOnce)
{
    rptInvoice &f = form();
    range("10", "11");
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{});
    ASSERT_EQ(prints.size(), 1u);
    const Print &p = prints.front();
    EXPECT_EQ(p.selection, Range10To11);
    EXPECT_EQ(p.title, "Invoice");
    EXPECT_TRUE(p.file.endsWith("\\Reports\\rptInvoicelaser1.rpt"));
    EXPECT_EQ(p.formulas.at(0), "");
    // Both types of invoice 10 and invoice 11, not the other company's 11.
    EXPECT_TRUE(p.has("Acme Engineering"));
    EXPECT_TRUE(p.has("Bharat Forge"));
    EXPECT_TRUE(p.has("Chetan Tools"));
    EXPECT_FALSE(p.has("Zenith Castings"));

    // Equal numbers print that number.
    prints.clear();
    // The check of the order refuses only a "from" above its "to", so equal numbers pass and
    // select one invoice.
    range("11", "11");
    f.cmdOk->raiseClick();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_TRUE(prints.front().has("Chetan Tools"));
    EXPECT_FALSE(prints.front().has("Acme Engineering"));
}

TEST_F(InvoicePrintTest, TheLaserPreviewPrintsOneCopyForEachBoxTickedInTheTablesOrder)
{
    rptInvoice &f = form();
    range("10", "11");
    f.Command1->raiseClick();
    ASSERT_EQ(prints.size(), 4u);
    // The label is the second formula of a print, its inner and trailing spaces included. Both
    // arrays follow the order of the prints, so index i must mean the same copy in each.
    const char *const labels[] = {"name=' Orignal for buyer ' ", "name=' Duplicate for transport ' ",
                                  "name=' Triplicate for Assessee ' ", "name=' Extra Copy ' "};
    const char *const shown[] = {"Orignal for buyer", "Duplicate for transport", "Triplicate for Assessee", "Extra Copy"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prints[i].formulas.at(1), QString::fromLatin1(labels[i]));
        EXPECT_EQ(prints[i].selection, Range10To11);
        EXPECT_TRUE(prints[i].has(QStringLiteral(" %1 ").arg(QString::fromLatin1(shown[i]))));
        EXPECT_TRUE(prints[i].has("Bharat Forge"));
        EXPECT_FALSE(prints[i].has("Zenith Castings"));
    }

    prints.clear();
    // Only the fourth box stays ticked, and its print must still be labelled as the extra copy:
    // the label goes with the box, not with the print's position.
    for (forms::CheckBox *box : {f.buyer, f.transport, f.assessee})
        box->setValue(forms::vbUnchecked);
    f.Command1->raiseClick();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints.front().formulas.at(1), "name=' Extra Copy ' ");

    prints.clear();
    // With no box ticked the click does nothing and says nothing.
    f.extra->setValue(forms::vbUnchecked);
    f.Command1->raiseClick();
    EXPECT_TRUE(prints.empty());
    EXPECT_EQ(prompts(), QStringList{});
}

TEST_F(InvoicePrintTest, TheChequePrintsTheTypedTextsWordForWord)
{
    rptInvoice &f = form();
    f.Text1->setText("O'Neil & Sons");
    f.Text2->setText("Five Thousand Only");
    f.txtRID->setText("5000.00");
    f.Text3->setText("15/05/2008");
    // The answer is queued before the click, as the question comes up while the click is being
    // handled.
    dialogs->answer(forms::vbNo);
    f.Command2->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    EXPECT_TRUE(prints.empty());

    dialogs->answer(forms::vbYes);
    f.Command2->raiseClick();
    ASSERT_EQ(prints.size(), 1u);
    const Print &p = prints.front();
    // The typed texts go between single quotes unchanged, the apostrophe of O'Neil included. The
    // last formula comes from Text4, which this test leaves at its opening text.
    EXPECT_EQ(p.formulas, (QStringList{"", "pay= 'O'Neil & Sons' ", "inward= 'Five Thousand Only' ",
                                       "innumber= '5000.00'  ", "date1='15/05/2008' ", "acpay='A/c Payee\"s' "}));
    EXPECT_EQ(p.selection, "");
    EXPECT_EQ(p.title, "chaque");
    EXPECT_TRUE(p.file.endsWith("\\Reports\\rptchaqueprint.rpt"));
    EXPECT_TRUE(p.has("O'Neil & Sons"));
    EXPECT_TRUE(p.has("Five Thousand Only"));
    EXPECT_TRUE(p.has("Rs. 5000.00"));
    EXPECT_TRUE(p.has("A/c Payee\"s"));
    EXPECT_FALSE(f.Frame2->Visible());
}

TEST_F(InvoicePrintTest, TheEnvelopeFrameGoesAwayAfterOkWhateverTheAnswer)
{
    rptInvoice &f = form();
    f.Command3->raiseClick();
    EXPECT_TRUE(f.Frame2->Visible());
    f.Text6->setText("O'Neil Traders");
    f.Text5->setText("12 MIDC, Pune");
    dialogs->answer(forms::vbNo);
    f.Command4->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    EXPECT_FALSE(f.Frame2->Visible());
    EXPECT_TRUE(prints.empty());

    // The frame went away with the first answer, so it is opened again. The texts are not typed a
    // second time: the print below shows that they outlast the hiding.
    f.Command3->raiseClick();
    dialogs->answer(forms::vbYes);
    f.Command4->raiseClick();
    EXPECT_FALSE(f.Frame2->Visible());
    ASSERT_EQ(prints.size(), 1u);
    // Skips the first formula and compares the two after it.
    EXPECT_EQ(prints.front().formulas.mid(1, 2), (QStringList{"name= 'O'Neil Traders' ", "address= '12 MIDC, Pune' "}));
    EXPECT_TRUE(prints.front().file.endsWith("\\Reports\\rtpenvelope.rpt"));
    EXPECT_TRUE(prints.front().has("O'Neil Traders"));
    EXPECT_TRUE(prints.front().has("12 MIDC, Pune"));
}

TEST_F(InvoicePrintTest, AChangeOfTheExportPeriodClearsItsOptionsAndLists)
{
    rptInvoice &f = form();
    // Each date box is tried on its own: the options, lists and frame are set up anew in every
    // pass, so the second box cannot pass on what the first one cleared.
    for (auto *d : {f.dtfrom, f.dtto}) {
        f.Option3->setValue(true);
        f.Combo3->AddItem("10");
        f.Combo4->AddItem("11");
        f.Frame5->setVisible(true);
        // Setting the date from code is enough to run the screen's change handling, with no click
        // needed.
        d->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 1)));
        for (auto *o : {f.Option1, f.Option2, f.Option3, f.Option4})
            EXPECT_FALSE(o->Value());
        EXPECT_EQ(f.Combo3->ListCount(), 0);
        EXPECT_EQ(f.Combo4->ListCount(), 0);
        EXPECT_FALSE(f.Frame5->Visible());
    }
    EXPECT_EQ(f.Txtport->Text(), "9000");
}

} // namespace

// The order versus dispatch report and the customer order register: the selection each choice
// of the screens builds, the checks before a print, and what the prints hold.

#include "sales/frmpovsdispatchreport.h"
#include "sales/rptporeg.h"
#include "tests/sales/salesprintfixture.h"

#include "platform/forms/constants.h"

namespace {

// Both report screens are tested on these same rows. They differ in kind, customer and date, so
// that each condition of a selection has an order it must leave out.
class OrderReportTest : public SalesPrintTest {
protected:
    void SetUp() override
    {
        // The base set-up and parties() run before the orders, whose rows refer to customers and
        // items by number.
        SalesPrintTest::SetUp();
        parties();
        // Acme's excise order A-1 and labour order L-5 of April 2012 and A-2 of the year before,
        // Bharat's B'7, a supplier order S-9.
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES "
                     "(1, 'EI', 10, 'A-1', '2012-04-10'), (2, 'LI', 10, 'L-5', '2012-04-12'), "
                     "(3, 'EI', 11, 'B''7', '2012-04-20'), (4, 'EI', 10, 'A-2', '2012-03-31'), "
                     "(5, 'IPO', 14, 'S-9', '2012-04-15')");
        // Each amount is quantity times rate, such as 10 x 20 = 200. BalQty is written by hand:
        // the 6 on A-1's first line is 10 less the 4 invoiced below, so a change to that invoice
        // needs a change here too.
        db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, unitcode, quantity, BalQty, "
                     "rem, Rate, amount) VALUES "
                     "(1, 'A-1', 'A-1', 1, 10, 100, 1, 10, 6, 'N', 20, 200), (1, 'A-1', 'A-1', 2, 10, 101, 1, 4, 4, 'N', 5, 20), "
                     "(2, 'L-5', 'L-5', 1, 10, 102, 1, 3, 3, 'N', 7, 21), (3, 'B''7', 'B''7', 1, 11, 100, 1, 5, 5, 'N', 9, 45), "
                     "(4, 'A-2', 'A-2', 1, 10, 100, 1, 2, 2, 'N', 1, 2), (5, 'S-9', 'S-9', 1, 14, 101, 1, 20, 20, 'N', 3, 60)");
        // 4 of A-1's first line dispatched.
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode) VALUES "
                     "(50, 1, '2012-05-10', 'Invoice', 'EI', 10, 3)");
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) VALUES (50, 1, 'A-1', 100, 1, 4)");
    }
};

// ---- Order versus dispatch ---------------------------------------------------------------------

class PoVsDispatchTest : public OrderReportTest {
protected:
    // The helpers call this again while a test already holds the form as f, so each call within a
    // test has to give the same form.
    frmPoVsDispatchReport &form() { return screen<frmPoVsDispatchReport>(); }
    // The form opens on April 2008 to March 2009, which holds none of the orders. This period
    // starts the day after A-2's date, 2012-03-31, so A-2 tests its lower edge.
    void year2012()
    {
        form().dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2012, 4, 1)));
        form().dtpto->setValue(rt::Variant(rt::Date::fromYmd(2013, 3, 31)));
    }
    // The pick is set up before the click, since the button's lookup needs its answer when it
    // opens. The item is chosen in the same way.
    void chooseCustomer()
    {
        pickInLookup(QStringLiteral("Acme"));
        form().CommandButton1->raiseClick();
    }
    void chooseItem()
    {
        pickInLookup(QStringLiteral("P-7"));
        form().CommandButton2->raiseClick();
    }
};

// Seven combinations of boxes with three order types give 21 prints. Each selection is the
// conditions of the filled boxes in the order customer, item, order number, then the period, then
// the type.
TEST_F(PoVsDispatchTest, EachBoxGivenAddsItsConditionBeforeThePeriodAndTheType)
{
    frmPoVsDispatchReport &f = form();
    EXPECT_EQ(f.dtpfrom->date(), rt::Date::fromYmd(2008, 4, 1));
    EXPECT_EQ(f.dtpto->date(), rt::Date::fromYmd(2009, 3, 31));
    EXPECT_EQ(f.cmbpotype->Text(), "All");
    // The period is set before the customer is chosen, and the order numbers offered are those of
    // that customer within it: A-2 is a day too early and B'7 belongs to Bharat.
    year2012();
    chooseCustomer();
    EXPECT_EQ(f.txtCustName->Text(), "Acme Engineering");
    QStringList numbers;
    for (int i = 0; i < f.cmbPoNo->ListCount(); ++i)
        numbers << f.cmbPoNo->List(i);
    EXPECT_EQ(numbers, (QStringList{"A-1", "L-5"}));   // of any type, within the period
    chooseItem();
    EXPECT_EQ(f.txtitem->Text(), "P-7");

    // leading is the text expected in front of the period. Its parts each end in " and ", while a
    // type condition begins with " and ", so the three strings join without further separators.
    struct Case {
        const char *name;
        bool customer, item, order;
        const char *leading;
    } cases[] = {
        {"no choice", false, false, false, ""},
        {"customer", true, false, false, "{POheader.custcode}=10 and "},
        {"customer and item", true, true, false, "{POheader.custcode}=10 and {PODetail.productcode}=100 and "},
        {"customer, item and order", true, true, true,
         "{POheader.custcode}=10 and {PODetail.productcode}=100 and {PODetail.pono}='A-1' and "},
        {"customer and order", true, false, true, "{POheader.custcode}=10 and {PODetail.pono}='A-1' and "},
        {"item alone", false, true, false, "{PODetail.productcode}=100 and "},
        {"order alone", false, false, true, "{PODetail.pono}='A-1' and "},
    };
    const std::pair<const char *, const char *> types[] = {
        {"All", ""}, {"Excise", " and {POheader.potype}='EI'"}, {"Labour Charges", " and {POheader.potype}='LI'"}};
    const QString period = "{poheader.podate}>=Date(2012,04,01) and {poheader.podate}<=Date(2013,03,31)";
    for (const Case &c : cases)
        for (const auto &[type, condition] : types) {
            SCOPED_TRACE(std::string(c.name) + " / " + type);
            // Emptying a box's text is enough to drop its condition. Writing the name back brings
            // code 10 or 100 into the selection again without a new lookup.
            f.txtCustName->setText(c.customer ? "Acme Engineering" : "");
            f.txtitem->setText(c.item ? "P-7" : "");
            f.cmbPoNo->setText(c.order ? "A-1" : "");
            f.cmbpotype->setText(QString::fromLatin1(type));
            // Cleared before each click, so that a size of 1 shows that this click printed exactly
            // once.
            prints.clear();
            f.cmdOk->raiseClick();
            EXPECT_EQ(prompts(), QStringList{});
            ASSERT_EQ(prints.size(), 1u);
            EXPECT_EQ(prints.front().selection, QString::fromLatin1(c.leading) + period + QString::fromLatin1(condition));
        }
}

TEST_F(PoVsDispatchTest, ThePrintShowsEachOrderLineOrderedDispatchedAndOpen)
{
    frmPoVsDispatchReport &f = form();
    year2012();
    chooseCustomer();
    f.cmdOk->raiseClick();
    ASSERT_EQ(prints.size(), 1u);
    const Print &p = prints.front();
    EXPECT_EQ(p.title, "Po Vs Dispatch Report");
    EXPECT_TRUE(p.file.endsWith("\\Reports\\CustPoVsDispatchReport.rpt"));
    // The report title repeats the chosen period as day/month/year, while the selection writes the
    // same dates as Date(year,month,day).
    EXPECT_EQ(report.ReportTitle(), "PO Vs Dispatch Report From 01/04/2012 to 31/03/2013");
    EXPECT_TRUE(p.has("PO Vs Dispatch Report From 01/04/2012 to 31/03/2013"));
    EXPECT_TRUE(p.mentions("PO No. A-1"));
    EXPECT_TRUE(p.mentions("PO No. L-5"));
    EXPECT_FALSE(p.mentions("PO No. A-2"));   // before the period
    EXPECT_FALSE(p.mentions("PO No. B'7"));   // another customer's
    // A-1's first line: 10 ordered, 4 dispatched, 6 open; its second line untouched.
    EXPECT_TRUE(p.has("10.000"));
    EXPECT_TRUE(p.has("4.000"));
    EXPECT_TRUE(p.has("6.000"));
}

// Past 4,000 lines chosen the figures come from the grouped view of every line, below from each
// line's own sum: both give each line what its invoices dispatched.
TEST_F(PoVsDispatchTest, ManyLinesChosenShowTheFiguresOfAFew)
{
    // Bharat's order M-1 of 4,100 lines of 5 each; an invoice sends 2 on every tenth line, one of
    // the year before 1 more on line 20 (before the order, which is its number's first).
    db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES (6, 'EI', 11, 'M-1', '2012-06-01')");
    db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, unitcode, quantity, BalQty, "
                 "rem, Rate, amount) WITH RECURSIVE n(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM n WHERE s < 4100) "
                 "SELECT 6, 'M-1', 'M-1', s, 11, 101, 1, 5, 5, 'N', 1, 5 FROM n");
    // Invoice 52 is dated before both the period and the order. It still counts, because the
    // period limits the orders by their dates, not the invoices, and M-1 is the first order of its
    // number.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode) VALUES "
                 "(51, 2, '2012-06-10', 'Invoice', 'EI', 11, 3), (52, 3, '2012-03-10', 'Invoice', 'EI', 11, 3)");
    // The recursion starts at 10 and adds 10 while s is below 4100, so the last serial is 4100 and
    // 410 lines are written.
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) "
                 "WITH RECURSIVE n(s) AS (SELECT 10 UNION ALL SELECT s + 10 FROM n WHERE s < 4100) "
                 "SELECT 51, 2, 'M-1', 101, s, 2 FROM n");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) VALUES (52, 3, 'M-1', 101, 20, 1)");
    // The 4104 lines are M-1's 4100, two of A-1, one of L-5 and one of B'7; A-2 is too early and
    // S-9 is not a customer's order. A-1 totals 10 + 4 = 14 ordered, 4 dispatched and 10 open in
    // both cases, whichever way the figures are obtained.
    struct Case {
        const char *name;
        bool customer;
        std::vector<const char *> shown, absent;
    } cases[] = {
        {"every customer: 4,104 lines", false,
         {"Total of PO M-1", "20500.000", "821.000", "19679.000", "Total of PO A-1", "14.000", "10.000",
          "Lines: 4104"},
         {}},
        {"Acme alone: 3 lines", true, {"Total of PO A-1", "14.000", "4.000", "10.000", "Lines: 3"},
         {"Total of PO M-1"}},
    };
    frmPoVsDispatchReport &f = form();
    year2012();
    // The case of every customer has to run first, since choosing Acme stays in force on the form
    // and nothing here undoes it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.customer)
            chooseCustomer();
        prints.clear();
        f.cmdOk->raiseClick();
        ASSERT_EQ(prints.size(), 1u);
        for (const char *text : c.shown)
            EXPECT_TRUE(prints.front().has(QString::fromLatin1(text))) << text;
        for (const char *text : c.absent)
            EXPECT_FALSE(prints.front().mentions(QString::fromLatin1(text))) << text;
    }
}

TEST_F(PoVsDispatchTest, DatesAreCheckedAndAnOrderNumberWithAQuoteIsSelectedAsWritten)
{
    frmPoVsDispatchReport &f = form();
    // From is one day after To. The form must explain this, return the focus to the From date and
    // print nothing.
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2012, 4, 21)));
    f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2012, 4, 20)));
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter To Date Greater Than or Equal To From Date"});
    EXPECT_EQ(messages().front().icon(), forms::vbInformation);
    EXPECT_EQ(f.ActiveControl(), f.dtpfrom);
    EXPECT_TRUE(prints.empty());

    // The earlier message is removed first, or the check for no prompts below would still find it.
    dialogs->clear();
    // From and To are now the same day, which is allowed, and B'7 is dated on that day, so both
    // ends of the period count. The quote in the typed number is doubled inside the selection's
    // string; left single, it would end the string after B.
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2012, 4, 20)));
    f.cmbPoNo->setText("B'7");
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{});
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints.front().selection,
              "{PODetail.pono}='B''7' and {poheader.podate}>=Date(2012,04,20) and {poheader.podate}<=Date(2012,04,20)");
    EXPECT_TRUE(prints.front().mentions("PO No. B'7"));
    EXPECT_TRUE(prints.front().has("5.000"));
}

// ---- Customer order register ------------------------------------------------------------------

class PORegTest : public OrderReportTest {
protected:
    rptPOReg &form() { return screen<rptPOReg>(); }
    // The form opens on April 2008, so a test has to move the period to reach the orders. A-2 of
    // 31 March falls just outside.
    void april2012()
    {
        form().dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2012, 4, 1)));
        form().dtpto->setValue(rt::Variant(rt::Date::fromYmd(2012, 4, 30)));
    }
    // Compares the whole row text and returns the first match, or -1 when there is none. Tests can
    // then pick a row by name without relying on the order of the list.
    static int indexOf(const forms::ComboBox *c, const QString &text)
    {
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i) == text)
                return i;
        return -1;
    }
};

// The selections are compared as exact text, including letter case. The register writes POHeader
// and poheader in different places, so the expected strings keep each spelling as it is.
const QString April2012 = "{POHeader.PODate}>=Date(2012,04,01) and {POHeader.PODate}<=Date(2012,04,30)";

// The screen opens in the date-wise view with both lists disabled, so a print needs nothing but a
// period. The type condition is added although the user chose none, which keeps out the LI and IPO
// orders of the same month.
TEST_F(PORegTest, TheDateWiseViewPrintsTheExciseOrdersOfThePeriod)
{
    rptPOReg &f = form();
    EXPECT_TRUE(f.Option2->Value());
    EXPECT_FALSE(f.Combo1->Enabled());
    EXPECT_FALSE(f.Combo2->Enabled());
    EXPECT_EQ(f.dtpfrom->date(), rt::Date::fromYmd(2008, 4, 1));
    EXPECT_EQ(f.dtpto->date(), rt::Date::fromYmd(2008, 4, 30));
    april2012();
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{});
    ASSERT_EQ(prints.size(), 1u);
    const Print &p = prints.front();
    EXPECT_EQ(p.selection, April2012 + " and {poheader.potype}='EI'");
    // The period reaches the print as a formula holding quoted text, separate from the selection
    // that filters the rows.
    EXPECT_EQ(p.formulas.at(0), "x='01/04/2012 To 30/04/2012'");
    EXPECT_EQ(p.title, "PO Register(Date Wise)");
    EXPECT_TRUE(p.file.endsWith("\\Reports\\RepoPORegdatewise.rpt"));
    EXPECT_TRUE(p.has("Period: 01/04/2012 To 30/04/2012"));
    EXPECT_TRUE(p.mentions("PO No. A-1"));
    EXPECT_TRUE(p.mentions("PO No. B'7"));
    EXPECT_FALSE(p.mentions("PO No. L-5"));   // labour-charge orders never
    EXPECT_FALSE(p.mentions("PO No. S-9"));
    EXPECT_FALSE(p.mentions("PO No. A-2"));
    EXPECT_TRUE(p.has("265.00"));              // 200 + 20 + 45
}

TEST_F(PORegTest, TheCustomerAndItemViewsAskForANameFromTheirList)
{
    rptPOReg &f = form();
    april2012();
    // Each view is tried with a name that is not in its list and with an empty box; both get the
    // same message. The view pointers belong to the open form and are valid only while it exists.
    struct Case {
        forms::OptionButton *view;
        const char *label, *typed, *said;
    } cases[] = {{f.Option1, "Customer Name", "Nobody", "Please Select Customer Name From List"},
                 {f.Option1, "Customer Name", "", "Please Select Customer Name From List"},
                 {f.Option3, "Item Name", "ZZ-1", "Please Select Item From List"},
                 {f.Option3, "Item Name", "", "Please Select Item From List"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.label) + " '" + c.typed + "'");
        dialogs->clear();
        // Going back to the date-wise view first makes the next line a real change of view, even
        // when two cases in a row use the same one.
        f.Option2->setValue(true);
        c.view->setValue(true);
        EXPECT_EQ(f.Label1->Caption(), QString::fromLatin1(c.label));
        EXPECT_TRUE(f.Combo1->Enabled());
        f.Combo1->setText(QString::fromLatin1(c.typed));
        f.cmdOk->raiseClick();
        // The refusal also puts the focus on the list that needs an answer. No print may come from
        // any of the four cases, which is checked once after the loop.
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.said)});
        EXPECT_EQ(f.ActiveControl(), f.Combo1);
    }
    EXPECT_TRUE(prints.empty());
}

TEST_F(PORegTest, TheCustomerViewSelectsTheCustomerAndTheItemViewTheItemOfThePartNumber)
{
    rptPOReg &f = form();
    april2012();
    f.Option1->setValue(true);
    EXPECT_FALSE(f.Combo2->Enabled());
    // Combo1 lists customers in this view and part numbers in the item view, so rows are looked up
    // again after the view changes.
    f.Combo1->setListIndex(indexOf(f.Combo1, "Acme Engineering"));
    EXPECT_EQ(f.Combo2->Text(), "");   // nothing follows a customer
    f.cmdOk->raiseClick();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints.back().selection, April2012 + " and {poheader.custcode}=10 and {poheader.potype}='EI'");
    EXPECT_EQ(prints.back().title, "PO Register(Customer Wise)");
    EXPECT_TRUE(prints.back().mentions("PO No. A-1"));
    EXPECT_FALSE(prints.back().mentions("PO No. B'7"));
    EXPECT_FALSE(prints.back().mentions("PO No. L-5"));

    f.Option3->setValue(true);
    EXPECT_TRUE(f.Combo2->Enabled());
    // In the item view the two lists follow each other. Choosing the name Flange 150 sets part
    // number P-8, and choosing P-7 then sets the name to Flange 100. Starting from another item
    // makes the second step a real change.
    f.Combo2->setListIndex(indexOf(f.Combo2, "Flange 150"));
    EXPECT_EQ(f.Combo1->Text(), "P-8");
    f.Combo1->setListIndex(indexOf(f.Combo1, "P-7"));
    EXPECT_EQ(f.Combo2->Text(), "Flange 100");   // the first item of that part number
    f.cmdOk->raiseClick();
    // The prints are not cleared between the two views, so the count reaches 2 and back() is the
    // item view's print.
    ASSERT_EQ(prints.size(), 2u);
    // The part number is turned into the code of the item shown, 100, and the condition is on the
    // order line. Orders of different customers therefore appear together, A-1 and B'7.
    EXPECT_EQ(prints.back().selection, April2012 + " and {podetail.productcode}=100 and {POHeader.potype}='EI'");
    EXPECT_EQ(prints.back().title, "PO Register(Item Wise)");
    EXPECT_TRUE(prints.back().mentions("PO No. A-1"));
    EXPECT_TRUE(prints.back().mentions("PO No. B'7"));
    EXPECT_TRUE(prints.back().has("Flange 100"));
    EXPECT_FALSE(prints.back().has("Flange 150"));

    // Cancel is pressed from the item view with both lists filled, and has to restore the opening
    // state: date-wise view, first label, empty and disabled list, and the 2008 date.
    f.cmdCancel->raiseClick();
    EXPECT_TRUE(f.Option2->Value());
    EXPECT_EQ(f.Label1->Caption(), "Customer Name");
    EXPECT_EQ(f.Combo1->Text(), "");
    EXPECT_FALSE(f.Combo1->Enabled());
    EXPECT_EQ(f.dtpfrom->date(), rt::Date::fromYmd(2008, 4, 1));
}

} // namespace

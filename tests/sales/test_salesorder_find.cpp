// Finding a saved sales order, showing it again, editing and deleting it: the find list's
// filters, the order shown with its own figures and columns, the edits an invoice forbids, and
// the delete's rights and refusal.

#include "tests/sales/salesorderfixture.h"

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Adds stored orders to the sales order fixture, together with helpers that read the find list and
// put an order number on an invoice. The rows are written by SQL, so these tests do not depend on
// the screen's own save.
class SalesOrderFindTest : public SalesOrderTest {
protected:
    void SetUp() override
    {
        // The base has to prepare its part first, as the inserts below need the database it
        // provides.
        SalesOrderTest::SetUp();
        // Four orders of company 3 and one of company 4, as other saves left them.
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, amendmentno, usercode, clientcode, "
                     "poactive, Filltype, TotalAmt, oano, vat, payment, kindattn, amedmentdate) VALUES "
                     "(1, 'EI', 10, 'A-1', '2012-04-10', 1, 1, 3, NULL, 'FB', 1000, 50, '125', '45 DAYS', 'Rao', '2012-04-02'), "
                     "(2, 'EI', 11, 'B-1', '2012-06-10', 2, 3, 3, 'Y', 'FG', 5.5, 0, '0', '', '', NULL), "
                     "(3, 'LI', 10, 'L-1', '2012-07-10', 3, 1, 3, NULL, 'FB', 0, 0, '0', '', '', NULL), "
                     "(4, 'EI', 10, 'A-2', '2011-12-10', 9, 1, 3, NULL, 'FB', 0, 0, '0', '', '', NULL), "
                     "(5, 'EI', 10, 'A-3', '2012-08-10', 4, 1, 4, NULL, 'FB', 0, 0, '0', '', '', NULL)");
        // The lines of B-1 go in with serial 2 before serial 1, so showing them in serial order
        // cannot happen by luck. Its serial 1 is closed with a balance of 1, which marks it as
        // closed by hand.
        db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem, "
                     "unitcode, Rate, amount, OD, ID, gradename) VALUES "
                     "(1, 'A-1', 'A-1', 1, 10, 100, 5, 5, 'N', 1, 200, 1000, 0, 0, 'Size 4'), "
                     "(2, 'B-1', 'B-1', 2, 11, 101, 1, 1, 'N', 1, 5.5, 5.5, 150, 100, ''), "
                     "(2, 'B-1', 'B-1', 1, 11, 100, 1, 1, 'Y', 2, 0, 0, 160, 110, '')");
    }
    // Starts at row 1 to skip the heading and returns the cells in the order shown, so a
    // comparison also tests the sorting. A list with no orders gives an empty result.
    QStringList listColumn(int col)
    {
        QStringList out;
        frmPO &f = po();
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            out << f.MSFlexGrid2->TextMatrix(r, col);
        return out;
    }
    // Puts one piece of an item on a new invoice that quotes the given number in its head and its
    // line. Party and kind can be chosen freely, so a test can build an invoice that shares
    // nothing but the number with an order. The date is later than that of B-1.
    void quoteOnInvoice(const char *number, int party, int item, int sno, const char *kind = "EI")
    {
        // The next free number, 1 on an empty table, serves as both entry and invoice number, so
        // the helper can be called repeatedly.
        const int entry = db().scalar("select ifnull(max(ENTRYNO),0)+1 from InvHead").toLong();
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, PONo) "
                     "VALUES (?, ?, '2012-09-01', 'Invoice', ?, ?, ?)",
                     {entry, entry, kind, party, number});
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) VALUES (?, ?, ?, ?, ?, 1)",
                     {entry, entry, number, item, sno});
    }
};

TEST_F(SalesOrderFindTest, TheFindListKeepsToTheCompanyTheYearTheKindAndTheFilters)
{
    frmPO &f = po();
    f.Command1[3]->raiseClick();
    EXPECT_EQ(listColumn(0), (QStringList{"B-1", "A-1"})) << "the year's excise orders of company 3, latest first";
    EXPECT_EQ(listColumn(1), (QStringList{"10/06/2012", "10/04/2012"}));
    EXPECT_EQ(listColumn(2), (QStringList{"Bharat Forge", "Acme Engineering"}));
    EXPECT_EQ(listColumn(3), (QStringList{"2", "1"}));
    EXPECT_EQ(listColumn(4), (QStringList{"Y", ""}));
    EXPECT_EQ(listColumn(5), (QStringList{"2", "1"}));
    // The user's name is looked up from the code stored with each order: 3 on B-1 and 1 on A-1.
    EXPECT_EQ(listColumn(6), (QStringList{"MANAGER", "CLERK"}));
    EXPECT_EQ(f.MSFlexGrid2->ColWidth(3), 0) << "the entry number is hidden";

    // The filters add up from case to case, so their order matters. The earlier date lets A-2 of
    // 2011 in, the customer then drops B-1, and the number leaves A-2 alone. A-3 belongs to
    // company 4 and appears in none of them.
    const struct {
        const char *name;
        std::function<void()> filter;
        QStringList numbers;
    } filters[] = {
        {"the dates", [&] { f.DTPicker4->setValue(rt::Variant(rt::Date::fromYmd(2011, 4, 1))); }, {"B-1", "A-1", "A-2"}},
        {"the customer", [&] { f.cmbcname->setText("Acme Engineering"); }, {"A-1", "A-2"}},
        {"the number", [&] { f.Combo3->setText("A-2"); }, {"A-2"}},
        {"the kind", [&] {
             // The number left by the case before has to go first: no labour order is called A-2.
             // The customer stays, and L-1 is his.
             f.Combo3->setText("");
             f.cmbpotype->setText("Labour Charges");
         }, {"L-1"}},
    };
    for (const auto &c : filters) {
        SCOPED_TRACE(c.name);
        c.filter();
        // Button 6 fills the list again with the filters as they now stand.
        f.Command1[6]->raiseClick();
        EXPECT_EQ(listColumn(0), c.numbers);
    }
}

TEST_F(SalesOrderFindTest, TheCustomersNumbersOfTheKindFillTheNumberFilter)
{
    frmPO &f = po();
    f.Command1[3]->raiseClick();
    f.cmbcname->setText("Acme Engineering");
    QStringList numbers;
    for (int i = 0; i < f.Combo3->ListCount(); ++i)
        numbers << f.Combo3->List(i);
    // A-2 is of last year, so the numbers offered are not held to the year, while A-3 of the other
    // company is left out.
    EXPECT_EQ(numbers, (QStringList{"A-1", "A-2"}));
    f.cmbpotype->setText("Labour Charges");
    // The name is changed away and back so that the numbers are read again under the new kind.
    f.cmbcname->setText("Acme");
    f.cmbcname->setText("Acme Engineering");
    EXPECT_EQ(f.Combo3->ListCount(), 1);
    EXPECT_EQ(f.Combo3->List(0), "L-1");
}

TEST_F(SalesOrderFindTest, AnOrderIsShownWithItsStoredFiguresAndItsColumns)
{
    frmPO &f = po();
    findFirst();   // B-1, a flange order
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_EQ(f.txtentryno->Text(), "2");
    EXPECT_EQ(f.cmbCustName->Text(), "Bharat Forge");
    EXPECT_EQ(f.txtsrno->Text(), "2");
    EXPECT_EQ(f.txttotalAmt->Text(), "05.50");
    EXPECT_TRUE(f.optflanse->Value());
    EXPECT_FALSE(f.fa->ColHidden(frmPO::ColOD));
    ASSERT_EQ(f.fa->Rows(), 3);
    // Serial 1 was stored after serial 2 and must still come first, with the figures of its own
    // row: outside diameter 160 and the unit of code 2, KG.
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColSrNo), "1") << "by serial";
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColItemCode), "FL-100");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColOD), "160");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColUnit), "KG");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColClose), "Y");
    // The stored rate is shown as it is, without the four decimals the item lookup writes.
    EXPECT_EQ(f.fa->TextMatrix(2, frmPO::ColRate), "5.5");

    // VIEW is disabled while an order is shown, so the screen has to go through idle before the
    // list can be opened again.
    f.Command1[5]->raiseClick();
    f.Command1[3]->raiseClick();
    f.MSFlexGrid2->Select(2, 0);   // A-1, a fabrication order with its terms
    f.findListChoose();
    EXPECT_TRUE(f.optfabric->Value());
    // The columns were visible for the flange order before, so showing a fabrication order has to
    // hide them again.
    EXPECT_TRUE(f.fa->ColHidden(frmPO::ColOD));
    EXPECT_EQ(f.cmbTax->Text(), "VAT 12.5%");
    EXPECT_EQ(f.txtvat->Text(), "125");
    EXPECT_TRUE(f.Option1->Value());
    EXPECT_EQ(f.txtpayment->Text(), "45 DAYS");
    EXPECT_EQ(f.OADAte->date(), rt::Date::fromYmd(2012, 4, 2));
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColSize), "Size 4");
}

TEST_F(SalesOrderFindTest, EnterOrADoubleClickOnNoRowChoosesNothing)
{
    frmPO &f = po();
    f.Command1[3]->raiseClick();
    // One row is the heading alone, so there is no order to choose. The list must stay open and no
    // entry number may appear.
    f.MSFlexGrid2->setRows(1);   // an empty list
    f.findListChoose();
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_EQ(f.txtentryno->Text(), "");
}

TEST_F(SalesOrderFindTest, AnEditRewritesTheOrderUnderItsEntryAndCompany)
{
    frmPO &f = po();
    run::CompanyCode = 3;
    findFirst();
    f.Command1[1]->raiseClick();
    f.txtKindAttn->setText("Mrs. Iyer");
    setCell(2, frmPO::ColQty, "4");
    save();
    // Entry, serial and company stay as stored, while the user changes from 3 to 1, the one who
    // saved last.
    EXPECT_EQ(rows("select entryno, PONo, amendmentno, kindattn, TotalAmt, clientcode, usercode from POHeader where entryno=2"),
              (std::vector<QStringList>{{"2", "B-1", "2", "Mrs. Iyer", "22", "3", "1"}}));
    EXPECT_EQ(rows("select SRNO, quantity, BalQty, rem from PODetail where entryno=2 order by SRNO"),
              (std::vector<QStringList>{{"1", "1", "1", "Y"}, {"2", "4", "4", "N"}}));
    // Still five orders: the edit replaced the head and did not add a second one.
    EXPECT_EQ(value("select count(*) from POHeader"), "5");
}

TEST_F(SalesOrderFindTest, AnEditMayKeepItsOwnNumberButNotTakeAnother)
{
    frmPO &f = po();
    findFirst();   // B-1 of Bharat Forge
    f.Command1[1]->raiseClick();
    // An edit that leaves the number alone must pass the duplicate check, which therefore has to
    // leave out the order being edited.
    f.txtKindAttn->setText("x");
    save();
    EXPECT_EQ(value("select kindattn from POHeader where entryno=2"), "x");

    // Same customer and year as B-1 but of the other kind. It blocks the number all the same, yet
    // does not show in the excise list, so findFirst still finds B-1.
    db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, clientcode) "
                 "VALUES (6, 'LI', 11, 'B-2', '2012-05-01', 3)");
    findFirst();
    f.Command1[1]->raiseClick();
    f.txtPO->setText("B-2");
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Duplicate PO No"});
    EXPECT_EQ(value("select PONo from POHeader where entryno=2"), "B-1");
}

TEST_F(SalesOrderFindTest, AnEditKeepsWhatAnInvoiceQuotes)
{
    // Quotes serial 2 of B-1 with its own customer and item; serial 1 stays free of invoices.
    quoteOnInvoice("B-1", Bharat, Flange150, 2);
    frmPO &f = po();
    struct Edit {
        const char *name;
        std::function<void()> change;
        const char *message;
    };
    // The first two cases break the link between an invoice line and its order line, the last two
    // the link between the invoice and the order as a whole. Hence two messages.
    const std::vector<Edit> edits = {
        {"the quoted line dropped",
         [&] {
             f.fa->Select(2, frmPO::ColQty);
             dialogs->answer(vbYes);
             int key = forms::vbKeyDelete;
             f.fa->KeyDown(key, 0);
         },
         "SR.NO 2 Is Quoted On An Invoice: Keep Its Line, SR.NO And Item"},
        {"the quoted line given another serial", [&] { setCell(2, frmPO::ColSrNo, "7"); },
         "SR.NO 2 Is Quoted On An Invoice: Keep Its Line, SR.NO And Item"},
        {"the number changed", [&] { f.txtPO->setText("B-9"); },
         "Invoices Quote This PO: Its PO No. And Customer Cannot Change"},
        {"the customer changed",
         [&] {
             pickInLookup("Acme");
             f.cmdcustname->raiseClick();
         },
         "Invoices Quote This PO: Its PO No. And Customer Cannot Change"},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.name);
        // Each case reads the order from the database again, so a change refused in one does not
        // reach the next.
        findFirst();
        f.Command1[1]->raiseClick();
        e.change();
        // Removes the question about deleting the line, so that the refusal is the one prompt left
        // to compare.
        dialogs->clear();
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{e.message});
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
        f.Command1[5]->raiseClick();
    }
    EXPECT_EQ(rows("select SRNO from PODetail where entryno=2 order by SRNO"),
              (std::vector<QStringList>{{"1"}, {"2"}}));

    // The unquoted line may go, and the quoted one is recomputed against the invoice.
    findFirst();
    f.Command1[1]->raiseClick();
    // Grid row 1 holds serial 1, which no invoice quotes.
    f.fa->Select(1, frmPO::ColQty);
    dialogs->answer(vbYes);
    int key = forms::vbKeyDelete;
    f.fa->KeyDown(key, 0);
    save();
    // The remaining line keeps serial 2, though it is now the first in the grid; renumbering would
    // part it from the invoice. Its balance is 1 - 1 = 0, so it reads "Y".
    EXPECT_EQ(rows("select SRNO, BalQty, rem from PODetail where entryno=2"), (std::vector<QStringList>{{"2", "0", "Y"}}));
}

TEST_F(SalesOrderFindTest, DeletingAsksFirstAndNeedsNoInvoiceQuotingTheNumber)
{
    frmPO &f = po();
    // The order tests no role: a clerk of role 1 is asked, and No keeps the order.
    run::CurrentRoleId = 1;
    findFirst();
    dialogs->answer(vbNo);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Are You Sure?"});
    EXPECT_EQ(value("select count(*) from POHeader where entryno=2"), "1");

    // Customer, item, serial and kind all differ from the order, so the number alone must be
    // enough to refuse the delete.
    quoteOnInvoice("B-1", Acme, Flange100, 9, "CN");   // another party, another kind: refused all the same
    dialogs->clear();
    dialogs->answer(vbYes);
    f.Command1[2]->raiseClick();
    // The question comes before the check on invoices, so the user says Yes first and is refused
    // afterwards.
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "This PO no Already use In Other PO,Delete Thate PO First"}));
    EXPECT_EQ(value("select count(*) from PODetail where entryno=2"), "2");

    // Only the heads of the invoices go. The line quoting B-1 stays behind, and the delete further
    // down succeeds nonetheless.
    db().execute("DELETE FROM InvHead");
    dialogs->clear();
    dialogs->answer(vbNo);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value("select count(*) from POHeader where entryno=2"), "1") << "No keeps it";

    // Two answers wait in turn: Yes for the question and OK for the report that follows the
    // delete.
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts().last(), "Record Deleted Succefully");
    EXPECT_EQ(value("select count(*) from POHeader where entryno=2"), "0");
    EXPECT_EQ(value("select count(*) from PODetail where entryno=2"), "0");
    EXPECT_EQ(value("select count(*) from PODetail"), "1") << "the other order's line stays";
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

// A line the invoices served shows open on EDIT: saved again, it is recomputed and stays served
// with nothing left, where it was stored as closed by hand with its whole quantity as its balance.
// A line closed by hand still shows and saves "Y".
TEST_F(SalesOrderFindTest, ALineTheInvoicesServedIsSavedAgainAsServedNotClosedByHand)
{
    quoteOnInvoice("B-1", Bharat, Flange150, 2);
    db().execute("UPDATE PODetail SET BalQty=0, rem='Y' WHERE entryno=2 AND SRNO=2");
    frmPO &f = po();
    findFirst();
    ASSERT_EQ(f.txtentryno->Text(), "2");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColClose), "Y") << "closed by hand";
    EXPECT_EQ(f.fa->TextMatrix(2, frmPO::ColClose), "N") << "served";
    f.Command1[1]->raiseClick();
    save();
    EXPECT_EQ(prompts().value(1), "Record Updated Successfully");
    EXPECT_EQ(rows("select SRNO, BalQty, rem from PODetail where entryno=2 order by SRNO"),
              (std::vector<QStringList>{{"1", "1", "Y"}, {"2", "0", "Y"}}));
}

} // namespace

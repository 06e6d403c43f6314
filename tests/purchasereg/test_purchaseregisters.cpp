// What the purchase registers hand the report control for each view, the ledger-wise split of the
// company's supplier bills and the year's purchases by month.

#include "schema/schema.h"
#include "tests/purchasereg/purchaseregfixture.h"

namespace {

using namespace purchasereg;

// Checks the purchase registers at two levels. The selection tests need no database: they fill a
// choice structure, pass it to a function that builds the print, and compare selection, formula,
// template and title as exact text, so a changed space or letter case fails. The remaining tests
// run on the company file of PurchaseRegisterTest, where fillPurchaseLedgerSplit writes rows to
// tmpcommen and purchaseMonths returns a year of totals. Their figures follow from the bills
// inserted there, so a change to those bills changes the expected sums.
const rt::Date April1 = rt::Date::fromYmd(2008, 4, 1), April30 = rt::Date::fromYmd(2008, 4, 30);

TEST(PurchaseRegisterSelections, OrderRegisterViews)
{
    OrderChoice c;
    c.from = April1;
    c.to = April30;
    c.company = 1;
    Print p = orderRegisterPrint(c);
    EXPECT_EQ(p.selection, QStringLiteral("{poheader.podate}>=Date(2008,04,01) and {poheader.podate}<=Date(2008,04,30) "
                                          "and {poheader.potype}='IPO'and {poheader.clientcode}=1"));
    EXPECT_EQ(p.formulas.at(0).second, QStringLiteral("x='PO Issue Register From : 01/04/2008 To 30/04/2008'"));
    EXPECT_EQ(p.templateName, QStringLiteral("RepoPORegdatewise.rpt"));
    EXPECT_EQ(p.windowTitle, QStringLiteral("Purchase Order Register"));
    // The same choice is used again with only the supplier added. The first selection must return
    // unchanged with one more condition at its end, while template and title switch to the
    // supplier's version.
    c.supplierWise = true;
    c.supplier = 40000;   // beyond 16 bits
    p = orderRegisterPrint(c);
    EXPECT_EQ(p.selection, QStringLiteral("{poheader.podate}>=Date(2008,04,01) and {poheader.podate}<=Date(2008,04,30) "
                                          "and {poheader.potype}='IPO'and {poheader.clientcode}=1 and "
                                          "{POHeader.custcode}=40000"));
    EXPECT_EQ(p.templateName, QStringLiteral("RepoPORegPartywise.rpt"));
    EXPECT_EQ(p.windowTitle, QStringLiteral("PO Register(Customer Wise)"));
}

TEST(PurchaseRegisterSelections, GoodsInwardTypePendingAndViewOfBothTwins)
{
    // The part shared by all cases, with its leading space. Each case states only what follows it,
    // and the spaces at the ends of those tails belong to the expected text.
    const QString period = QStringLiteral(" {GinHead.Gindate}>=Date(2008,04,01) and {GinHead.Gindate}<=Date(2008,04,30) "
                                          "and {GinHead.clientcode}=3");
    struct Case {
        bool twin;
        const char *type;
        bool pending;
        InwardView view;
        const char *tail;
    };
    // The type chooses the entry type: Supplier gives AgPO, SubContractor gives Inward, and All
    // adds no condition. The registers differ in where the pending condition stands. The plain one
    // puts it before the conditions for item and party, the twin puts it after them.
    const Case cases[] = {
        {false, "All", false, InwardView::Datewise, " "},
        {false, "All", true, InwardView::Datewise, "  and {gindetl.PURCHASEBAL}>0"},
        {false, "Supplier", false, InwardView::Party, " and {GinHead.EntryType}='AgPO' And  {ginhead.supcode}=7"},
        {false, "Supplier", true, InwardView::Datewise, " and {GinHead.EntryType}='AgPO' and {gindetl.PURCHASEBAL}>0"},
        {false, "SubContractor", false, InwardView::Item, " and {GinHead.EntryType}='Inward' and {gindetl.materialcode}=101  "},
        {false, "SubContractor", true, InwardView::PartyItem,
         " and {GinHead.EntryType}='Inward' and {gindetl.PURCHASEBAL}>0 and {gindetl.materialcode}=101 and {ginhead.supcode}=7"},
        {true, "All", true, InwardView::Datewise, "  And   {GinDetl.PURCHASEBAL}>0"},
        {true, "All", false, InwardView::Datewise, " "},
        {true, "Supplier", true, InwardView::Party, " and {GinHead.EntryType}='AgPO' And  {ginhead.supcode}=7 and {GinDetl.PURCHASEBAL}>0"},
        {true, "SubContractor", true, InwardView::Item,
         " and {GinHead.EntryType}='Inward' and {gindetl.materialcode}=101 and {GinDetl.PURCHASEBAL}>0 "},
        {true, "Supplier", false, InwardView::Item, " and {GinHead.EntryType}='AgPO' and {gindetl.materialcode}=101  "},
    };
    for (const Case &k : cases) {
        InwardChoice c;
        c.pendingRegister = k.twin;
        c.type = QString::fromLatin1(k.type);
        c.pending = k.pending;
        c.view = k.view;
        // Party and item are set in every case, though only some views use them. A date-wise
        // selection containing 7 or 101 would therefore fail.
        c.party = 7;
        c.item = 101;
        c.from = April1;
        c.to = April30;
        c.company = 3;
        const Print p = inwardRegisterPrint(c);
        EXPECT_EQ(p.selection, period + QString::fromLatin1(k.tail)) << k.type << ' ' << k.twin;
        EXPECT_EQ(p.formulas.at(0).second, QStringLiteral("x='01/04/2008 To 30/04/2008'"));
        // The template depends on the register alone; type, view and pending leave it as it is.
        EXPECT_EQ(p.templateName, k.twin ? QStringLiteral("rptginVspurchaseReport.rpt") : QStringLiteral("RepoGinRegDateWise.rpt"));
        EXPECT_EQ(p.windowTitle, QStringLiteral("Challan Register(Date Wise)"));
    }
}

TEST(PurchaseRegisterSelections, PurchaseRegisterViews)
{
    // The type All adds no condition on purchasetype, whereas a named type adds one at the end, as
    // in the text for capital goods below.
    const QString all = QStringLiteral("{invHead.chlndt}>=Date(2008,04,01) and {invHead.chlndt}<=Date(2008,04,30) and "
                                       "{invHead.clientcode}=3 ");
    const QString capital = QStringLiteral("{invHead.chlndt}>=Date(2008,04,01) and {invHead.chlndt}<=Date(2008,04,30) and "
                                           "{invHead.clientcode}=3 and {invHead.purchasetype}='Capital Goods' ");
    const QString x = QStringLiteral("x='01/04/2008 To 30/04/2008'");
    struct Case {
        PurchaseView view;
        const char *type;
        bool detail, boxEmpty;
        QString selection, formula;
        const char *templ, *title;
    };
    // The view decides which field receives the picked number: 70000 goes to partycode,
    // LEDGERCODE, productcode or taxcode. An empty box changes the print itself. Item wise then
    // turns to the summary template and asks for entrytype 'Purchase', and tax wise has no
    // selection at all. The detail flag picks between templates in the date-wise and account
    // views.
    const Case cases[] = {
        {PurchaseView::Datewise, "Cenvat", false, true,
         QStringLiteral("{invHead.chlndt}>=Date(2008,04,01) and {invHead.chlndt}<=Date(2008,04,30) and "
                        "{invHead.clientcode}=3 and {invHead.purchasetype}='Cenvat' "),
         QStringLiteral("x='01/04/2008 To 30/04/2008          Cenvat' "), "rptpurchaseRegisterDateWaisesummry.rpt",
         "Raw Matrial Purchase Register(Date Wise)"},
        {PurchaseView::Datewise, "All", true, true, all, QStringLiteral("x='01/04/2008 To 30/04/2008          All' "),
         "rptpurchaseRegisterDateWaiseDetail.rpt", "Raw Matrial Purchase Register(Date Wise)"},
        {PurchaseView::Supplierwise, "Capital Goods", true, false, capital + QStringLiteral(" and {InvHead.partycode}=70000"),
         x, "RepoRawMaterialPoRegSupplierWise.rpt", "Raw Matrial Purchase Register(Supplier Wise)"},
        {PurchaseView::PurchaseAccount, "All", false, false, all + QStringLiteral(" and {account.LEDGERCODE}=70000"), x,
         "rptpurchaseRegisterDateWaisesummryledger.rpt", "Raw Matrial Purchase Register(Supplier Wise)"},
        {PurchaseView::PurchaseAccount, "All", true, false, all + QStringLiteral(" and {account.LEDGERCODE}=70000"), x,
         "RepoRawMaterialPoRegSupplierWiseledger.rpt", "Raw Matrial Purchase Register(Supplier Wise)"},
        {PurchaseView::Itemwise, "All", false, false, all + QStringLiteral(" and {Invdtl.productcode}=70000"), x,
         "rptpurchaseRegisterDateWaiseDetail.rpt", "Raw Matrial Purchase Register(Item Wise)"},
        {PurchaseView::Itemwise, "All", false, true, all + QStringLiteral(" and {INVHEAD.entrytype}='Purchase'"), x,
         "rptpurchaseRegisteritemsummery.rpt", "Raw Matrial Purchase Register(Item Wise)"},
        {PurchaseView::SuppItem, "All", false, true,
         all + QStringLiteral(" and {Invdtl.productcode}=12and {invhead.partycode}=0"), x,
         "rptpurchaseRegisterDateWaiseDetail.rpt", "Raw Matrial Purchase Register(Item Wise)"},
        {PurchaseView::TaxWise, "Capital Goods", false, false,
         QStringLiteral("{invHead.taxcode}=70000 and {InvHead.chlndt}>=Date(2008,04,01) and {InvHead.chlndt}<=Date(2008,04,30) "
                        "and {invHead.clientcode}=3 and {invHead.purchasetype}='Capital Goods'"),
         x, "rptpurchaseRegisterDateWaiseDetail.rpt", "Purchase Register (Tax Wise)"},
        {PurchaseView::TaxWise, "All", false, true, QString(), x, "rptallledgerwise.rpt", "Sales Register (Product Wise)"},
        {PurchaseView::AllPartySummary, "All", true, true, all, x, "rptpurchaseRegisterDateWaiseDetailsumm.rpt",
         "Raw Matrial Purchase Register(Date Wise)"},
    };
    for (const Case &k : cases) {
        PurchaseChoice c;
        c.view = k.view;
        c.type = QString::fromLatin1(k.type);
        c.detail = k.detail;
        c.boxEmpty = k.boxEmpty;
        // Set even where the box is empty, so a case fails if the number gets into its selection
        // regardless. It also lies beyond 16 bits.
        c.picked = 70000;
        c.item = 12;
        c.from = April1;
        c.to = April30;
        c.company = 3;
        const PurchasePrints out = purchaseRegisterPrints(c);
        // Supplier wise gives two prints and each other view in the table one. The assertion stops
        // the test before prints[0] is read from an empty list. Only the first print is compared
        // in this loop; the second follows further down.
        ASSERT_EQ(out.prints.size(), k.view == PurchaseView::Supplierwise ? 2u : 1u) << k.templ;
        EXPECT_FALSE(out.askSupplier);
        const Print &p = out.prints[0];
        EXPECT_EQ(p.selection, k.selection) << k.templ;
        EXPECT_EQ(p.formulas.at(0).second, k.formula) << k.templ;
        EXPECT_EQ(p.templateName, QString::fromLatin1(k.templ));
        EXPECT_EQ(p.windowTitle, QString::fromLatin1(k.title));
        // The split into tmpcommen is asked for in one combination alone: tax wise with an empty
        // box, the same case whose selection is empty.
        EXPECT_EQ(p.ledgerSplit, k.view == PurchaseView::TaxWise && k.boxEmpty);
    }

    // Supplier wise: two prints in order; with an empty box, none and the question.
    PurchaseChoice c;
    // Neither type nor detail is set here. The expected texts show what the defaults mean: all
    // purchase types, and the summary template for the first print.
    c.view = PurchaseView::Supplierwise;
    c.boxEmpty = false;
    c.picked = 10;
    c.from = April1;
    c.to = April30;
    c.company = 3;
    const PurchasePrints two = purchaseRegisterPrints(c);
    ASSERT_EQ(two.prints.size(), 2u);
    EXPECT_EQ(two.prints[0].selection, all + QStringLiteral(" and {InvHead.partycode}=10"));
    EXPECT_EQ(two.prints[0].templateName, QStringLiteral("rptpurchaseRegisterDateWaisesummry.rpt"));
    // The second print repeats the period and the supplier of the first, and adds the entry type
    // for the item summary.
    EXPECT_EQ(two.prints[1].selection, all + QStringLiteral(" and {INVHEAD.entrytype}='Purchase' and {InvHead.partycode}=10"));
    EXPECT_EQ(two.prints[1].templateName, QStringLiteral("rptpurchaseRegisteritemsummery.rpt"));
    EXPECT_EQ(two.prints[1].windowTitle, QStringLiteral("Raw Matrial Purchase Register(Item Wise)"));
    for (PurchaseView v : {PurchaseView::Supplierwise, PurchaseView::PurchaseAccount}) {
        c.view = v;
        // picked still holds 10 from above, so this shows that boxEmpty decides and not the
        // number. Both views then return no print and set askSupplier instead.
        c.boxEmpty = true;
        const PurchasePrints none = purchaseRegisterPrints(c);
        EXPECT_TRUE(none.askSupplier);
        EXPECT_TRUE(none.prints.empty());
    }
}

// Adds nothing to the fixture; it gives the tests that need the company file a suite name of their
// own.
class PurchaseLedgerSplitTest : public PurchaseRegisterTest {};

TEST_F(PurchaseLedgerSplitTest, EachBillGivesItsValueItsDebitsAndItsNetInOrder)
{
    // A row left from before. It must be gone after the fill, or the ordered comparison below
    // would find eleven rows.
    db().execute(QStringLiteral("INSERT INTO tmpcommen (a1) VALUES ('an earlier run')"));
    // Ten rows: five for bill 12, two for bill 13 and three for bill 14. Bill 15 falls in May, and
    // the other bill numbered 12 belongs to company 4.
    EXPECT_EQ(fillPurchaseLedgerSplit(db(), 3, April1, April30), 10);
    // The order by rowid returns the rows as they were inserted, and that order is part of what is
    // checked.
    const auto got = rows(QStringLiteral("select EntryNo, Type, a301, a1 from tmpcommen order by rowid"));
    const QString l12 = QStringLiteral("12  01/04/2008  Steel Suppliers");
    const QString l13 = QStringLiteral("13  15/04/2008  Steel Suppliers");
    const QString l14 = QStringLiteral("14  30/04/2008  O'Neil Traders");
    // Each bill opens with its assessed value and closes with its net amount, with the debit lines
    // of the ledger between them. Bill 12 has three debits, and its credit line to the supplier is
    // left out. Bill 13 has no postings and keeps just the two outer rows. Bill 14 has a debit of
    // 0, which gives no row. Its party name contains an apostrophe that has to arrive intact.
    const std::vector<QStringList> expected = {
        {"12", "ASS.VALUE", "1000", l12},     {"12", "Raw Purchase", "1000", l12}, {"12", "Excise Input", "144.2", l12},
        {"12", "VAT Input 4%", "45.77", l12}, {"12", "U GROSS AMT", "1189.97", l12},
        {"13", "ASS.VALUE", "500.5", l13},    {"13", "U GROSS AMT", "520.52", l13},
        {"14", "ASS.VALUE", "200", l14},      {"14", "Raw Purchase", "200", l14},  {"14", "U GROSS AMT", "200", l14},
    };
    EXPECT_EQ(got, expected);
    // The rows agree with the bills to the paisa.
    EXPECT_EQ(value(QStringLiteral("select round(sum(a301), 2) from tmpcommen where Type = 'ASS.VALUE'")), QStringLiteral("1700.5"));
    // The net amounts of the three April bills: 1189.97 + 520.52 + 200 = 1910.49. Rounding removes
    // the small remainders of adding binary fractions.
    EXPECT_EQ(value(QStringLiteral("select round(sum(a301), 2) from tmpcommen where Type = 'U GROSS AMT'")), QStringLiteral("1910.49"));

    // Another desk's rows are its own: its tmpcommen is another table.
    data::Connection other;
    // A second connection to the same two database files, as another workstation would have.
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    // May holds bill 15 alone, with one debit line: value, debit and net make three rows. The
    // first connection must still count its ten afterwards.
    EXPECT_EQ(fillPurchaseLedgerSplit(other, 3, rt::Date::fromYmd(2008, 5, 1), rt::Date::fromYmd(2008, 5, 31)), 3);
    EXPECT_EQ(value(QStringLiteral("select count(*) from tmpcommen")), QStringLiteral("10"));
    EXPECT_EQ(other.scalar(QStringLiteral("select group_concat(Type, '|') from tmpcommen")).toString(),
              QStringLiteral("ASS.VALUE|Raw Purchase|U GROSS AMT"));

    // A period without bills leaves the table empty.
    EXPECT_EQ(fillPurchaseLedgerSplit(db(), 3, rt::Date::fromYmd(2008, 6, 1), rt::Date::fromYmd(2008, 6, 30)), 0);
    // The ten April rows were still there before this call, so the old rows are cleared even when
    // no bill takes their place.
    EXPECT_EQ(value(QStringLiteral("select count(*) from tmpcommen")), QStringLiteral("0"));
}

TEST_F(PurchaseLedgerSplitTest, PurchaseMonthsCountTheCompanysEntriesOfTheFamily)
{
    const auto months = purchaseMonths(db(), 3, QStringLiteral("Purchase"), rt::Date::fromYmd(2008, 4, 1));
    // Twelve entries come back although only two months have purchases. The assertion also guards
    // the fixed indexes used below.
    ASSERT_EQ(months.size(), 12u);
    // Bill 13 has no ledger lines, yet its 520.52 is part of this sum. The month is thus counted
    // from the bills and not from the account postings, whose April debits for company 3's
    // purchases come to 1389.97.
    EXPECT_DOUBLE_EQ(months[0].debit, 1910.49);   // not company 4's bill, not the sales bill
    EXPECT_DOUBLE_EQ(months[1].debit, 2.5);
    // The closing figure runs on through the year: 1910.49 + 2.5 = 1912.99, still standing in
    // March 2009, the twelfth month from April 2008.
    EXPECT_DOUBLE_EQ(months[11].closing, 1912.99);
    EXPECT_EQ(months[11].month, rt::Date::fromYmd(2009, 3, 1));
    // An empty family matches no entries; it does not mean all of them.
    EXPECT_DOUBLE_EQ(purchaseMonths(db(), 3, QString(), rt::Date::fromYmd(2008, 4, 1))[0].debit, 0);
}

} // namespace

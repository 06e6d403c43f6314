// What each view of the sales register prints (selection, formulas, template, title) for its
// choices, the ledger-wise split it writes to tmpcommen, and the month figures.

#include "accounts/ledgerbalance.h"
#include "platform/runtime/functions.h"
#include "salesreg/salesregister.h"
#include "tests/salesreg/salesregfixture.h"

namespace {

using salesreg::View;

// Both dates stand inside the range, and the expected texts are compared character by character,
// so padding, case and spacing are part of what is checked.
const QString Period = QStringLiteral("{InvHead.chlndt}>=Date(2008,04,01) and {InvHead.chlndt}<=Date(2009,03,31)");
const QString Company = QStringLiteral("{InvHead.clientcode}=3");

// Every case shares the year 01/04/2008 to 31/03/2009 and company 3, because Period, Company and
// the heading text in the expected strings are written for just those values. Changing a date or
// the company here means changing those strings too. The trailing arguments default to no detail,
// an empty box and code 0, which is how a case says that no party, ledger, item or city was
// picked.
salesreg::Choice choice(View view, const char *list, const char *code, bool detail = false, const QString &box = {},
                        int selected = 0, int workParty = 0)
{
    salesreg::Choice c;
    c.view = view;
    c.listText = QString::fromUtf8(list);
    c.typeCode = QString::fromLatin1(code);
    c.detail = detail;
    c.box = box;
    c.selectedCode = selected;
    c.workPartyCode = workParty;
    c.from = rt::Date::fromYmd(2008, 4, 1);
    c.to = rt::Date::fromYmd(2009, 3, 31);
    c.company = 3;
    return c;
}

// Flattens the prints to one line each, in the order they were returned, so that one comparison
// covers their number, order and content. The parts are selection, formulas, template and title
// with " # " between them. An empty part still leaves its marks: a print with no formulas shows as
// " #  # ".
QString describe(const std::vector<registers::Print> &prints)
{
    QStringList out;
    for (const auto &p : prints) {
        QStringList f;
        // The formula's index is kept in the text, so a party name written to 0 instead of 1 fails
        // the comparison.
        for (const auto &[i, t] : p.formulas)
            f << QString::number(i) + QLatin1Char(':') + t;
        // The two flags add text only when they are set, so a case that leaves out "max" or
        // "split" checks that the flag is off.
        out << p.selection + QStringLiteral(" # ") + f.join(QLatin1Char(',')) + QStringLiteral(" # ") + p.templateName +
                   QStringLiteral(" # ") + p.title + (p.maximised ? QStringLiteral(" # max") : QString()) +
                   (p.ledgerSplit ? QStringLiteral(" # split") : QString());
    }
    return out.join(QStringLiteral("\n"));
}

TEST(SalesRegisterPrints, EachViewGivesItsSelectionFormulasTemplateAndTitle)
{
    // The literal is left open on purpose: each case adds its list text and the closing quote.
    // With "All'" added it reads 0:x='01/04/2008 To 31/03/2009 All'.
    const QString x = QStringLiteral("0:x='01/04/2008 To 31/03/2009 ");
    struct Case {
        const char *name;
        salesreg::Choice in;
        QString expected;
    };
    // The conditions differ from view to view in order, in "And" against "and", and in whether the
    // company comes twice, and the cases pin all of that. The heading follows the list text while
    // the selection follows the type code: the customer and product case prints "Labour Charges"
    // yet selects 'EI'. An apostrophe is doubled inside a quoted value, so Wai's End becomes
    // 'Wai''s End'; a single one would end the text early.
    const Case cases[] = {
        {"datewise, all: the family of bills only", choice(View::Datewise, "All", "All"),
         Period + " and " + Company + " and {INVHEAD.entrytype}='Invoice' # " + x +
             "All' # rptSalesRegisterDateWaise1.rpt # Sales Register(Date Wise) # max"},
        {"datewise, excise, detail", choice(View::Datewise, "Excise", "EI", true),
         Period + " and " + Company + " And {InvHead.invtype}='EI' # " + x +
             "Excise' # rptSalesRegisterDateWaiseDetail.rpt # Sales Register(Date Wise) # max"},
        {"customerwise, labour: two prints", choice(View::Customerwise, "Labour Charges", "LI", false, "O'Neil Traders", 5),
         Period + " and {InvHead.invtype}='LI' and " + Company + " and {InvHead.partycode}=5 # " + x +
             "Labour Charges' # rptpurchaseRegisteritemsummery.rpt # Sales Register (Product Wise)\n" + Period + " and " +
             Company + " And {InvHead.invtype}='LI' and {InvHead.partycode}=5 and " + Company + " # " + x +
             "Labour Charges',1:partyname='O''Neil Traders'  # rptSalesRegisterCustWaise.rpt # Sales Register (Customer Wise)"},
        {"customerwise, credit note: the item summary keeps to the type",
         choice(View::Customerwise, "Credit Note", "CN", true, "Shah & Co", 7),
         Period + " and " + Company + " and {InvHead.invtype}='CN' and {InvHead.partycode}=7 # " + x +
             "Credit Note' # rptpurchaseRegisteritemsummery.rpt # Sales Register (Product Wise)\n" + Period + " and " +
             Company + " And {InvHead.invtype}='CN' and {InvHead.partycode}=7 and " + Company + " # " + x +
             "Credit Note',1:partyname='Shah & Co'  # rptSalesRegisterCustWaisedetails.rpt # Sales Register (Customer Wise)"},
        {"sales account with a ledger", choice(View::SalesAccount, "All", "All", false, "Sales", 4),
         Period + " and " + Company + " and {INVHEAD.entrytype}='Invoice' and {account.ledgercode}=4 and " + Company + " # " +
             x + "All',1:partyname='Sales'  # rptSalesRegisterCustledger.rpt # Sales Register (Ledger Wise)"},
        {"sales account, every ledger", choice(View::SalesAccount, "Excise", "EI"),
         Period + " and " + Company + " And {InvHead.invtype}='EI' and " + Company + " # " + x +
             "Excise' # rptallledgersaleswise.rpt # Sales Register (Ledger Wise)"},
        {"all tax: the split, no selection", choice(View::AllTax, "Excise", "EI"),
         " # " + x + "Excise' # rptallledgerwise.rpt # Sales Register (Product Wise) # split"},
        {"all summary, debit note", choice(View::AllSummary, "Debit Note", "DN"),
         Period + " and {InvHead.invtype}='DN' and " + Company + " # " + x +
             "Debit Note' # rptSalesRegisterDateWaiseDetailsumm.rpt # Sales Register (Product Wise)"},
        {"productwise, all, an item: no family condition", choice(View::Productwise, "All", "All", false, "Bush", 1),
         "{InvDtl.productcode}=1 and " + Period + " and " + Company + " # " + x +
             "All' # rptSalesRegisterDateWaiseDetail.rpt # Sales Register (Product Wise)"},
        {"productwise, all, no item: the family", choice(View::Productwise, "All", "All"),
         Period + " and " + Company + " and {INVHEAD.entrytype}='Invoice' # " + x +
             "All' # rptpurchaseRegisteritemsummery.rpt # Sales Register (Product Wise)"},
        {"productwise, supplementary, an item", choice(View::Productwise, "Supplementory Invoice", "SI", false, "Bush", 1),
         "{InvDtl.productcode}=1 and " + Period + " and " + Company + " and {InvHead.invtype}='SI' # " + x +
             "Supplementory Invoice' # rptSalesRegisterDateWaiseDetail.rpt # Sales Register (Product Wise)"},
        {"cust-product: always excise", choice(View::CustProduct, "Labour Charges", "LI", false, {}, 1, 7),
         "{InvDtl.productcode}=1 and {InvHead.partycode}=7 and " + Period + " and {InvHead.invtype}='EI' and " + Company +
             " # " + x + "Labour Charges' # rptSalesRegisterDateWaiseDetail.rpt # Sales Register (Custmer Product Wise)"},
        {"area wise, a city with an apostrophe", choice(View::AreaWise, "All", "All", false, "Wai's End"),
         "{partymaster.City}='Wai''s End' and " + Period + " and {InvHead.invtype}='EI' and " + Company + " # " + x +
             "All' # rptSalesRegisterDateWaiseDetail.rpt # Sales Register (Product Wise)"},
        {"area wise, no city: every city", choice(View::AreaWise, "All", "All"),
         Period + " and {InvHead.invtype}='EI' and " + Company + " # " + x +
             "All' # rptSalesRegisterDateWaiseDetail.rpt # Sales Register (Product Wise)"},
        {"sales rejection: the rejection print follows, on the company", choice(View::Datewise, "Sales Rejection", "Salesrejection"),
         Period + " and " + Company + " And {InvHead.invtype}='Salesrejection' # " + x +
             "Sales Rejection' # rptSalesRegisterDateWaise1.rpt # Sales Register(Date Wise) # max\n" + Period +
             " and {InvHead.invtype}='Salesrejection' and " + Company +
             " #  # rptSalesRegisterDateWaiseDetail.rpt # Sales Register(Date Wise) # max"},
        {"a preset matching no entry: its own text, the kept code", choice(View::AllSummary, "Purchase", "LI"),
         Period + " and {InvHead.invtype}='LI' and " + Company + " # " + x +
             "Purchase' # rptSalesRegisterDateWaiseDetailsumm.rpt # Sales Register (Product Wise)"},
    };
    // EXPECT lets the later cases run after a failure, and the name tells which case it was.
    for (const Case &c : cases)
        EXPECT_EQ(describe(salesreg::salesRegisterPrints(c.in)), c.expected) << c.name;
}

// Each invoice gives a value row, then one row for each ledger credited, then the gross. For
// invoice 1 that is 1000, Sales 1000, Excise Duty 234.56 and 1234.56. Invoices 3 and 7 have no
// ledger rows, and still get the first and the last.
TEST_F(SalesRegisterTest, LedgerSplitWritesValueCreditedLedgersAndGrossPerInvoiceOfTheCompany)
{
    // This row is in none of the expected rows, so the split must empty the table before it
    // writes.
    db().execute(QStringLiteral("INSERT INTO tmpcommen (a1) VALUES ('left over')"));
    salesreg::fillLedgerSplitRows(db(), QStringLiteral("EI"), 3, rt::Date::fromYmd(2008, 4, 1),
                                  rt::Date::fromYmd(2008, 6, 30));
    // The text in a1 is the number, the day as dd/mm/yyyy and the party, two spaces apart, and it
    // is repeated on every row of the invoice.
    const QString first = QStringLiteral("1  05/04/2008  O'Neil Traders"), third = QStringLiteral("3  10/06/2008  Shah & Co");
    // The receipt of the EI kind is in too: a single type goes by invtype, whatever the family.
    const std::vector<QStringList> expected = {
        {"1", "ASS.VALUE", "1000", first},     {"1", "Sales", "1000", first},
        {"1", "Excise Duty", "234.56", first}, {"1", "U GROSS AMT", "1234.56", first},
        {"3", "ASS.VALUE", "2", third},        {"3", "U GROSS AMT", "2.5", third},
        {"7", "ASS.VALUE", "0", "7  03/05/2008  O'Neil Traders"},
        {"7", "U GROSS AMT", "777", "7  03/05/2008  O'Neil Traders"}};
    // The cast makes the number read as a plain "1", and seq puts the rows in the order they were
    // written.
    EXPECT_EQ(rows(QStringLiteral("select cast(EntryNo as integer), Type, a301, a1 from tmpcommen order by seq")), expected);

    // The second run uses the same connection and table. With "All" and April only, invoice 2
    // comes in, and invoices 3 of June and 7 of May must be gone.
    salesreg::fillLedgerSplitRows(db(), QStringLiteral("All"), 3, rt::Date::fromYmd(2008, 4, 1),
                                  rt::Date::fromYmd(2008, 4, 30));
    // The inner select fixes the order in which group_concat meets the rows.
    EXPECT_EQ(value(QStringLiteral("select group_concat(cast(EntryNo as integer) || ' ' || Type, ', ') from (select * from tmpcommen order by seq)")),
              QStringLiteral("1 ASS.VALUE, 1 Sales, 1 Excise Duty, 1 U GROSS AMT, 2 ASS.VALUE, 2 Sales, 2 U GROSS AMT"));
}

// The closing figure adds up the months so far: for "All", 1835.06 + 100 + 2.5 = 1937.56. "EI" has
// 0 in May although the split above lists an EI receipt of 777 on 03/05/2008, so the month figures
// keep to the family even for a single type, which the split does not.
TEST_F(SalesRegisterTest, SalesMonthsSumTheFamilyOfTheCompanyByMonthWithTheRunningTotal)
{
    struct Case {
        const char *code;
        double april, may, june, closingMarch;
    };
    const Case cases[] = {{"All", 1835.06, 100, 2.5, 1937.56}, {"EI", 1234.56, 0, 2.5, 1237.06}, {"LI", 600.5, 0, 0, 600.5}};
    for (const Case &c : cases) {
        const auto months = salesreg::salesMonths(db(), 3, QString::fromLatin1(c.code), rt::Date::fromYmd(2008, 4, 1));
        // ASSERT stops here on a wrong size, since the lines below index up to 11.
        ASSERT_EQ(months.size(), 12u);
        EXPECT_NEAR(months[0].credit, c.april, 1e-9) << c.code;
        EXPECT_NEAR(months[1].credit, c.may, 1e-9) << c.code;
        EXPECT_NEAR(months[2].credit, c.june, 1e-9) << c.code;
        EXPECT_NEAR(months[11].closing, c.closingMarch, 1e-9) << c.code;
        // A month is held as its first day; the twelfth from April 2008 is March 2009.
        EXPECT_EQ(months[11].month, rt::Date::fromYmd(2009, 3, 1));
    }
}

// Two ways of reaching the same balance are compared: the running total by month and the balance
// asked for at a date. Debits count as plus and credits as minus.
TEST_F(SalesRegisterTest, LedgerMonthsAgreeWithTheLedgerBalanceAtEveryMonthEnd)
{
    // A line before the year and one in the next month, besides April's.
    db().execute(QStringLiteral("INSERT INTO account (ENTRYNO, CHLNNO, type, ledgercode, chlndate, DR, CR) VALUES "
                                "(30, 9, 'JV', 4, '2008-03-15', 20, 0), (31, 9, 'JV', 4, '2008-05-31', 10.5, 0)"));
    const auto months = accounts::ledgerMonths(db(), 4, rt::Date::fromYmd(2008, 4, 1));
    ASSERT_EQ(months.size(), 12u);
    EXPECT_NEAR(months[0].debit, 0, 1e-9);
    EXPECT_NEAR(months[0].credit, 1600.5, 1e-9);
    EXPECT_NEAR(months[1].debit, 10.5, 1e-9);
    // The 20 is the March line added above, which falls before the year and so enters through the
    // opening balance only: months[0].debit stays 0. April closes at 20 - 50 - 1600.5 = -1630.5.
    EXPECT_NEAR(months[0].closing, 20 - 50 - 1600.5, 1e-9);
    for (int n = 0; n < 12; ++n) {
        // The last day of month n is the first day of the month after it, less one day, which
        // needs no table of month lengths. For n = 1 that is 01/06/2008 less a day, 31/05/2008,
        // the very date of the 10.5 line, so a month must include its last day.
        const rt::Date end = rt::DateAdd(QStringLiteral("d"), -1, rt::DateAdd(QStringLiteral("m"), n + 1, rt::Date::fromYmd(2008, 4, 1)));
        EXPECT_NEAR(months[n].closing, accounts::ledgerBalanceAt(db(), 4, end), 0.005) << n;
    }
    // The sign chooses the side and is dropped from the number. The halves here give 1620 and 2,
    // not the next number up, and zero counts as Cr.
    EXPECT_EQ(registers::sideText(-1620.5), QStringLiteral("1620 Cr"));
    EXPECT_EQ(registers::sideText(2.5), QStringLiteral("2 Dr"));
    EXPECT_EQ(registers::sideText(0), QStringLiteral("0 Cr"));
}

} // namespace

// The outstanding registers, the VAT computation, the party closing balance and the quotation
// register: the figures each builder writes, and the screens driven as a clerk drives them.

#include "common/screenregistry.h"
#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "platform/forms/constants.h"
#include "salesreg/outstanding.h"
#include "salesreg/rptoutstandingduedate.h"
#include "salesreg/rptoutstandingreg.h"
#include "salesreg/rptpartyclosingbal.h"
#include "salesreg/rptquotationdetail.h"
#include "salesreg/rpttaxsummary.h"
#include "salesreg/salesregister.h"
#include "salesreg/taxsummary.h"
#include "tests/accounts/ledgerviewfixture.h"

#include <QDate>

#include <functional>

namespace {

using forms::vbNo;
using forms::vbYes;

// Checks the figures that the outstanding, tax and closing balance builders write to their work
// tables, and the reports that the screens print. Tests enter bills, vouchers and settlements
// through the small insert helpers, then either call a builder and read its rows back in seq order
// through work(), or click through a screen and read its prompts, selection formula, template and
// printed lines. The tests lean on two parties: 5 is made a customer here and 7 is added as a
// supplier. A builder replaces the rows of the run before it, so one test can fill several times.
class OutstandingTest : public LedgerScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the update below changes party 5, which it has
        // already stored.
        LedgerScreenTest::SetUp();
        registerScreen<rptoutstandingduedate>(QStringLiteral("rptoutstandingduedate"));
        registerScreen<rptOutStandingReg>(QStringLiteral("rptOutStandingReg"));
        registerScreen<rptTaxSummary>(QStringLiteral("rptTaxSummary"));
        registerScreen<RptPartyclosingBal>(QStringLiteral("RptPartyclosingBal"));
        registerScreen<rptQuotationDetail>(QStringLiteral("rptQuotationDetail"));
        // Ties the counter to the preview, so a test can tell a refused print (count unchanged)
        // from one that went through.
        countPreviews(previews);
        db().execute(QStringLiteral(
            "UPDATE PartyMaster SET partytype = 'Customer', CONTACTPERSON = 'Ravi', phno = '98220', creditdays = 30 "
            "WHERE partycode = 5"));
        // The two parties have different credit days, 30 and 45, so a row shows whose terms it
        // took. Party 8 is neither customer nor supplier and gives the due-date test a bill that
        // belongs in no view.
        db().execute(QStringLiteral(
            "INSERT INTO PartyMaster (partycode, partyname, groupcode, city, partytype, creditdays, VATNO, STOCKREM) "
            "VALUES (7, 'Shah & Co', 15, 'Wai', 'Supplier', 45, 'V-77', 'N'), "
            "(8, 'Freight', 9, 'Pune', 'Other', 0, NULL, 'N')"));
    }
    // Writes the head alone, without item lines or ledger postings, so the outstanding figures
    // come from netamt and the settlements. Entry and number are separate: a sale and a purchase
    // may both be number 1, and the entry tells them apart. Each bill gets 30 in txtnoofbox, so
    // the 45 expected for a supplier can't come from the bill.
    void bill(int entry, int number, const QString &date, const char *family, const char *kind, int party,
              double net, int company = 3, const char *billno = "")
    {
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, "
                                    "partycode, netamt, billno, txtnoofbox) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 30)"),
                     {entry, number, date, QString::fromLatin1(family), QString::fromLatin1(kind), company, party, net,
                      QString::fromLatin1(billno)});
    }
    // The header total is stored as 0 on purpose of the figures below: what a voucher pays is
    // found in the lines added by settle(). The voucher's date also serves as the cheque date,
    // which is why the cheque text shows it.
    void voucher(int entry, int party, const char *date, const char *cheque = "")
    {
        db().execute(QStringLiteral("INSERT INTO PayRecHeader (EntryNo, custcode, entrydate, chqno, chqdate, totalamt) "
                                    "VALUES (?, ?, ?, ?, ?, 0)"),
                     {entry, party, QString::fromLatin1(date), QString::fromLatin1(cheque), QString::fromLatin1(date)});
    }
    // Names the bill by number and by entry. The party is not given here; it comes from the
    // voucher's head, so a line may point at a bill of another party.
    void settle(int voucherEntry, int billNumber, int billEntry, double amount)
    {
        db().execute(QStringLiteral("INSERT INTO PayRecDtl (EntryNo, invno, InvEntryNo, totalamt) VALUES (?, ?, ?, ?)"),
                     {voucherEntry, billNumber, billEntry, amount});
    }
    // The column list goes into the SQL as written, so a caller can wrap a column in ifnull() and
    // tell a null from a zero. Rows come in the order of seq, which makes the order of the
    // expected lists part of the check.
    std::vector<QStringList> work(const char *columns)
    {
        return rows(QStringLiteral("SELECT %1 FROM tmpcommen ORDER BY seq").arg(QString::fromLatin1(columns)));
    }
    // Joins the lines with a line break, so a search text without one has to be found within a
    // single printed line.
    QString printed() const { return printedLines().join(QLatin1Char('\n')); }
    static QString iso(const QDate &d) { return d.toString(Qt::ISODate); }
    int previews = 0;
};

// ---------------------------------------------------------------- outstanding with due dates

TEST_F(OutstandingTest, EachAgeFillsItsBandAndTheBillReadsNumberTextAndKind)
{
    // A fixed date in place of the clock keeps the ages exact: age 31 means a bill of 30 November
    // 2008.
    const QDate today(2008, 12, 31);
    // The ages sit on both sides of each limit: 0 to 30, 31 to 60, 61 to 90 and 91 to 6000. Age
    // 6001 and a bill dated a day after today (-1) fall in no band.
    struct Case {
        int age;
        const char *band;   // the one column that takes the balance, or null
    } const cases[] = {{0, "a121"},   {30, "a121"},  {31, "a141"},  {60, "a141"}, {61, "a151"},
                       {90, "a151"},  {91, "a161"},  {6000, "a161"}, {6001, nullptr}, {-1, nullptr}};
    int entry = 100;
    for (const Case &c : cases)
        bill(++entry, entry, iso(today.addDays(-c.age)), "Invoice", "EI", 5, 1000, 3, "A-7");
    outstanding::DueChoice choice;
    // The period is wide enough to take in the oldest bill, 6001 days back, and the one dated
    // tomorrow. A missing band is then due to the age and not to the dates.
    choice.from = rt::Date::fromYmd(1980, 1, 1);
    choice.to = rt::Date::fromYmd(2010, 1, 1);
    choice.today = rt::Date::fromYmd(2008, 12, 31);
    choice.company = 3;
    ASSERT_EQ(outstanding::fillDueDateRows(db(), choice), 10);
    // A null reads as a dash, so an empty band can be told from a band that holds 0.
    const auto got = work("a5, ifnull(a121,'-'), ifnull(a141,'-'), ifnull(a151,'-'), ifnull(a161,'-'), "
                          "ifnull(a7,'-'), ifnull(a8,'-'), a111");
    ASSERT_EQ(got.size(), 10u);
    const QStringList bands{"a121", "a141", "a151", "a161"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.age);
        // The row is found by its entry, 101 plus the place of the case in the table, so this test
        // does not depend on the order in which the builder writes. For age 31, the third case,
        // that is 103.
        const auto row = std::find_if(got.begin(), got.end(), [&](const QStringList &r) {
            return r[0] == QString::number(101 + int(&c - cases));
        });
        ASSERT_NE(row, got.end());
        // Columns 1 to 4 of the row are the four bands in the order of the list above. The balance
        // must stand in the band of the case and the other three must be null; with no band in the
        // case, the four are null.
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ((*row)[1 + b], c.band && bands[b] == QLatin1String(c.band) ? QStringLiteral("1000")
                                                                                 : QStringLiteral("-"));
        // The age and the credit days are texts with two blanks before DAYS, for example 31  DAYS
        // beside 30  DAYS. Both stay null when the bill falls in no band.
        EXPECT_EQ((*row)[6], c.band ? QString::number(c.age) + QStringLiteral("  DAYS") : QStringLiteral("-"));
        EXPECT_EQ((*row)[5], c.band ? QStringLiteral("30  DAYS") : QStringLiteral("-"));
        EXPECT_EQ((*row)[7], QStringLiteral("1000"));   // a balance outside every band still shows
    }
    // Entry 103 has the same value as its number, so the text reads number, the bill's own text,
    // then the kind in brackets. The second check joins the party's contact and phone.
    EXPECT_EQ(value(QStringLiteral("SELECT a1 FROM tmpcommen WHERE a5 = '103'")), QStringLiteral("103 / A-7 (EI)"));
    EXPECT_EQ(value(QStringLiteral("SELECT a9 FROM tmpcommen WHERE a5 = '103'")), QStringLiteral("Ravi - 98220"));
}

TEST_F(OutstandingTest, SettlementsOfTheBillsOwnPartyLowerItAndOnlyOutstandingDropsTheSettledOnes)
{
    bill(10, 1, QStringLiteral("2008-05-02"), "Invoice", "EI", 5, 1000);
    bill(11, 2, QStringLiteral("2008-05-03"), "Invoice", "EI", 5, 500);     // settled exactly
    bill(12, 3, QStringLiteral("2008-05-04"), "Invoice", "EI", 5, 300);     // over-settled
    bill(13, 1, QStringLiteral("2008-05-05"), "Purchase", "SupPurchase", 7, 1500);
    bill(14, 4, QStringLiteral("2008-05-06"), "Invoice", "EI", 8, 99);      // an "Other" ledger's
    bill(15, 5, QStringLiteral("2008-05-07"), "Invoice", "EI", 5, 77, 4);  // another company's
    voucher(1, 5, "2009-02-10", "CHQ1");   // after the period: still counts
    // Half a paisa short of 400 on purpose: the row must show 400 settled and 600 left, so the
    // sums are rounded to two decimals.
    settle(1, 1, 10, 399.995);
    settle(1, 2, 11, 500);
    settle(1, 3, 12, 350);
    // Entry 10 belongs to party 5 and this voucher to party 7. Were the 100 counted, the balance
    // of entry 10 would read 500 instead of 600.
    voucher(2, 7, "2008-05-20", "CHQ2");   // another party naming bill 1: settles nothing on it
    settle(2, 1, 10, 100);

    outstanding::DueChoice choice;
    choice.from = rt::Date::fromYmd(2008, 5, 1);
    choice.to = rt::Date::fromYmd(2008, 5, 31);
    choice.today = rt::Date::fromYmd(2008, 6, 1);
    choice.company = 3;
    // The customer view leaves three bills out: 13 is a supplier's, 14 belongs to the ledger of
    // type Other, and 15 is company 4's.
    choice.view = outstanding::DueView::CustomerWise;
    outstanding::fillDueDateRows(db(), choice);
    EXPECT_EQ(work("a5, a101, a131, a111, ifnull(a11, '-'), a10"),
              (std::vector<QStringList>{{"10", "1000", "400", "600", "CHQ1  10/02/2009", "30"},
                                        {"11", "500", "500", "0", "CHQ1  10/02/2009", "30"},
                                        {"12", "300", "350", "-50", "CHQ1  10/02/2009", "30"}}));

    // Settled means a balance of exactly zero. Entry 11 (500 - 500) goes, while entry 12 stays
    // with 300 - 350 = -50. The bills are 30 and 28 days old on 1 June, so both balances stand in
    // the first band, which holds what is left and not the bill's amount.
    choice.onlyOutstanding = true;
    outstanding::fillDueDateRows(db(), choice);
    EXPECT_EQ(work("a5, a111, a121"), (std::vector<QStringList>{{"10", "600", "600"}, {"12", "-50", "-50"}}));

    choice.onlyOutstanding = false;
    // The cheque column is null because no voucher names entry 13; voucher 2 is of the same party
    // but points at entry 10. The 45 is that party's credit days.
    choice.view = outstanding::DueView::SupplierWise;
    outstanding::fillDueDateRows(db(), choice);
    EXPECT_EQ(work("a5, a111, ifnull(a11, '-'), a10"), (std::vector<QStringList>{{"13", "1500", "-", "45"}}));

    // Customers and suppliers come together here, and entries 10 and 13, both number 1, stand side
    // by side. The credit days column is null in this view, and party 8's bill is still left out.
    choice.view = outstanding::DueView::AllDetail;
    outstanding::fillDueDateRows(db(), choice);
    EXPECT_EQ(work("a5, ifnull(a10, '-')"),
              (std::vector<QStringList>{{"10", "-"}, {"13", "-"}, {"11", "-"}, {"12", "-"}}));   // number order
}

TEST_F(OutstandingTest, DueDateScreenAsksForThePartyAndPrintsTheViewsTemplate)
{
    // Dated from the clock, because the screen takes no date for today: the 0  DAYS expected below
    // holds if the first bill is as old as the day of the run.
    bill(10, 1, QDate::currentDate().toString(Qt::ISODate), "Invoice", "EI", 5, 1234.5);
    bill(13, 1, QDate::currentDate().addDays(-40).toString(Qt::ISODate), "Purchase", "SupPurchase", 7, 1500);
    const QDate from = QDate::currentDate().addDays(-60), to = QDate::currentDate();
    // The screen's period comes from this shared run state, so it is set before the form is first
    // asked for. Sixty days back takes in the purchase that is 40 days old.
    run::MonthStartDate = rt::Date::fromYmd(from.year(), from.month(), from.day());
    run::MonthEndDate = rt::Date::fromYmd(to.year(), to.month(), to.day());
    auto &f = screen<rptoutstandingduedate>();
    EXPECT_TRUE(f.optall->Value());
    EXPECT_FALSE(f.FRAMPARTY->isVisible());

    f.OptCust->setValue(true);
    EXPECT_TRUE(f.FRAMPARTY->isVisible());
    // With the customer view chosen and no party picked, the click must stop at the message and
    // show no preview.
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts().value(0), QStringLiteral("Please Select Party Name From List"));
    EXPECT_EQ(previews, 0);

    // The choice is laid ready before the key press, because the press opens the lookup and
    // returns after the pick. The key comes back as 0, so the typed letter does not land in the
    // box on top of the picked name.
    pickInLookup(QStringLiteral("O'Neil"));
    int key = 'O';
    f.txtCustName->KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f.txtCustName->Text(), QStringLiteral("O'Neil Traders"));
    EXPECT_EQ(f.txtCustCode->Text(), QStringLiteral("5"));
    f.cmdOk->raiseClick();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("rptoutstanding.rpt"));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Outstanding Register"));
    EXPECT_TRUE(printed().contains(QStringLiteral("1,234.50"))) << printed().toStdString();
    EXPECT_TRUE(printed().contains(QStringLiteral("0  DAYS"))) << printed().toStdString();

    // No supplier is picked after the switch: with the summary box ticked the view prints straight
    // away, from its own template, and the customer's 1,234.50 must be gone.
    f.optsup->setValue(true);
    f.CHKSUMMARY->setValue(forms::vbChecked);
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("rptoutstandingSUMM.rpt"));
    EXPECT_TRUE(printed().contains(QStringLiteral("1,500.00"))) << printed().toStdString();
    EXPECT_FALSE(printed().contains(QStringLiteral("1,234.50"))) << printed().toStdString();

    f.cmdCancel->raiseClick();
    EXPECT_TRUE(f.optall->Value());
    // The last fill left one row, the supplier's. Answering No must keep it, and answering Yes
    // must empty the work table.
    dialogs->answer(vbNo);
    f.Command2->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tmpcommen")), QStringLiteral("1"));
    dialogs->answer(vbYes);
    f.Command2->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tmpcommen")), QStringLiteral("0"));
}

// ---------------------------------------------------------------- outstanding by party

TEST_F(OutstandingTest, ThreeSettlementsOfABillGiveThreeRowsWithOneBalance)
{
    bill(10, 1, QStringLiteral("2008-05-02"), "Invoice", "EI", 5, 1000);
    bill(11, 2, QStringLiteral("2008-05-03"), "Invoice", "EI", 5, 400);    // no settlement: no row
    bill(12, 3, QStringLiteral("2008-03-03"), "Invoice", "EI", 5, 400);    // before the period
    voucher(1, 5, "2008-05-10");
    settle(1, 1, 10, 200);
    settle(1, 1, 10, 300);
    voucher(2, 5, "2008-06-10");
    // Dated in June, after the bill but inside the period; the settlement counts towards the
    // balance like the two from May.
    settle(2, 1, 10, 500);
    // The settlement falls in the period but its bill is of March, so it gives no row: the bill's
    // date decides.
    settle(2, 3, 12, 400);
    voucher(3, 7, "2008-06-11");   // another party's voucher: a row, no part of the balance
    settle(3, 1, 10, 50);
    // The result is the number of rows written, one for each settlement of bill 10. The balance is
    // worked out for the bill and repeated on each row: 1000 - (200 + 300 + 500) = 0. Taking in
    // party 7's 50 would make it -50.
    EXPECT_EQ(outstanding::fillSettlementRows(db(), rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31), 3), 4);
    EXPECT_EQ(work("a151, a2, a3, a6, a101, a121, a131, a111"),
              (std::vector<QStringList>{{"1", "5", "Invoice", "O'Neil Traders", "1000", "200", "200", "0"},
                                        {"1", "5", "Invoice", "O'Neil Traders", "1000", "300", "300", "0"},
                                        {"1", "5", "Invoice", "O'Neil Traders", "1000", "500", "500", "0"},
                                        {"1", "5", "Invoice", "O'Neil Traders", "1000", "50", "50", "0"}}));
}

TEST_F(OutstandingTest, OutstandingRegisterScreenChecksThePartyFirstAndAppliesEachViewsSelection)
{
    bill(10, 1, QStringLiteral("2008-05-02"), "Invoice", "EI", 5, 1000);
    bill(13, 1, QStringLiteral("2008-05-05"), "Purchase", "SupPurchase", 7, 1500);
    voucher(1, 5, "2008-05-10");
    settle(1, 1, 10, 1000);
    voucher(2, 7, "2008-05-11");
    settle(2, 1, 13, 600);
    // A marker row: if it is still there after the refused click, the party was checked before the
    // builder cleared and refilled the table.
    db().execute(QStringLiteral("INSERT INTO tmpcommen (a1) VALUES ('earlier')"));
    auto &f = screen<rptOutStandingReg>();
    EXPECT_FALSE(f.cmdcustname->isEnabled());
    f.OptCust->setValue(true);
    EXPECT_TRUE(f.cmdcustname->isEnabled());
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts().value(0), QStringLiteral("Select party Name Form List"));
    EXPECT_EQ(work("a1"), (std::vector<QStringList>{{"earlier"}}));   // nothing written

    f.optsup->setValue(true);
    // The pick is laid ready before the button opens the lookup. The option was switched to
    // suppliers first, and the code that comes back is 7.
    pickInLookup(QStringLiteral("Shah"));
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.txtCustCode->Text(), QStringLiteral("7"));
    f.cmdOk->raiseClick();
    // The builder takes no party, so it is this formula that narrows the print to one party and
    // one family. The bill left is 1500 - 600 = 900; the customer's 1,000.00 must not show.
    EXPECT_EQ(report.SelectionFormula(), QStringLiteral("{tmpcommen.a2}='7' and {tmpcommen.a3}='Purchase'"));
    EXPECT_EQ(report.ReportTitle(), QStringLiteral("Outstading Report (SupplierWise) From Date 01/04/2008 To 31/03/2009"));
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("rptoutstandingparty.rpt"));
    EXPECT_TRUE(printed().contains(QStringLiteral("900.00"))) << printed().toStdString();
    EXPECT_FALSE(printed().contains(QStringLiteral("1,000.00"))) << printed().toStdString();

    // The summary covers the parties together, so the party button is switched off again. Its
    // formula drops zero balances, and bill 10, at 1000 - 1000, goes with them.
    f.OptSummary->setValue(true);
    EXPECT_FALSE(f.cmdcustname->isEnabled());
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), QStringLiteral("{tmpcommen.a111}<>0"));
    EXPECT_FALSE(printed().contains(QStringLiteral("O'Neil"))) << printed().toStdString();   // settled in full

    // The formula and title of the earlier views must be cleared here. A formula left over from
    // the summary would keep the settled bill of party 5 off this print.
    f.optall->setValue(true);
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_EQ(report.ReportTitle(), QString());
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("rptoutstandingALL.rpt"));
    EXPECT_TRUE(printed().contains(QStringLiteral("O'Neil"))) << printed().toStdString();
    EXPECT_TRUE(printed().contains(QStringLiteral("Shah & Co"))) << printed().toStdString();
}

// ---------------------------------------------------------------- VAT computation

class TaxSummaryTest : public OutstandingTest {
protected:
    // Adds three tax ledgers and a set of bills whose figures tell apart what counts for May 2008
    // and company 3. What should count is 40 on sales, and 8 and 60 on purchases; the other bills
    // and postings each break one condition and would change those sums if they slipped in.
    void SetUp() override
    {
        OutstandingTest::SetUp();
        db().execute(QStringLiteral(
            "INSERT INTO PartyMaster (partycode, partyname, groupcode, partytype, VATCST, TAXNAME, TAXRATE, STOCKREM) "
            "VALUES (20, 'Output VAT 4%', 7, 'SalesDuties & Taxes', 'VAT', 'VAT 4%', 4, 'N'), "
            "(21, 'Input VAT 12.5%', 7, 'PurchaseDuties & Taxes', 'VAT', 'Input VAT 12.5%', 12.5, 'N'), "
            "(22, 'CST 2%', 7, 'SalesDuties & Taxes', 'CST', 'CST 2%', 2, 'N')"));
        // An excise invoice charged to VAT 4% (40 in two postings), and a line of it charged itself.
        head(10, 1, "2008-05-01", "Invoice", "EI", 5, 20, 40, 1000, 0);
        // The 24 is 4% of 600. The head charges ledger 20 as well, so the detail takes this line
        // twice: 1000 under the head and 600 for the line gives 1600.
        line(10, 1, 600, 20, 24);
        line(10, 1, 400, 0, 0);
        // Two postings of one bill on the first and last day of the period: 25 + 15 must come out
        // as 40 on a single row, and both end days must count.
        post(10, 1, "EI", 20, "2008-05-01", 0, 25);
        post(10, 1, "EI", 20, "2008-05-31", 0, 15);
        // A labour bill on the same ledger: neither its posting nor its value counts.
        head(11, 2, "2008-05-10", "Invoice", "LI", 5, 20, 10, 250, 0);
        line(11, 2, 250, 0, 0);
        post(11, 2, "LI", 20, "2008-05-10", 0, 10);
        // Supplier bills: one on the sales VAT ledger, one on the input ledger.
        head(12, 1, "2008-05-12", "Purchase", "SupPurchase", 7, 20, 8, 0, 200);
        // Ledger 20 is a sales ledger, yet this purchase posts a debit to it. It must appear in
        // the purchase part under the same name, beside the credit side in the sales part.
        line(12, 1, 200, 0, 0);
        post(12, 1, "SupPurchase", 20, "2008-05-12", 8, 0);
        head(13, 2, "2008-05-20", "Purchase", "SupPurchase", 7, 21, 60, 0, 1500);
        line(13, 2, 1500, 0, 0);
        post(13, 2, "SupPurchase", 21, "2008-05-20", 60, 0);
        // Outside: another company's invoice, a bill after the period, a CST posting.
        head(14, 1, "2008-05-02", "Invoice", "EI", 5, 20, 999, 9990, 0, 4);
        line(14, 1, 9990, 0, 0);
        // A posting carries no company, so this 999 can be kept out through the bill's head alone,
        // which names company 4.
        post(14, 1, "EI", 20, "2008-05-02", 0, 999);
        // One day past the end of May, so its 4 would turn the sales tax into 44 if the end date
        // were taken too far.
        head(15, 3, "2008-06-01", "Invoice", "EI", 5, 20, 4, 100, 0);
        post(15, 3, "EI", 20, "2008-06-01", 0, 4);
        // Posted on the same bill as the VAT, but to the CST ledger. The kind of ledger has to
        // keep the 7 out, since the bill, date and company all fit.
        post(10, 1, "EI", 22, "2008-05-01", 0, 7);
    }
    // The callers give a sale its value in subtotal and a purchase its value in rejAmt, with 0 in
    // the other. The bill's text is made from the entry, so B-13 on a print points to entry 13.
    // netamt is not written.
    void head(int entry, int number, const char *date, const char *family, const char *kind, int party, int tax,
              double vat, double subtotal, double rejAmt, int company = 3)
    {
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, "
                                    "partycode, TAXCODE, vatamt, subtotal, RejAmt, BILLNO) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {entry, number, QString::fromLatin1(date), QString::fromLatin1(family), QString::fromLatin1(kind),
                      company, party, tax, vat, subtotal, rejAmt, QStringLiteral("B-%1").arg(entry)});
    }
    // A tax of 0 means that the line is not charged to a ledger of its own and falls under the
    // head's.
    void line(int entry, int number, double amount, int tax, double taxAmount)
    {
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, Amount, TAXCODE, taxamt) VALUES (?, ?, ?, ?, ?)"),
                     {entry, number, amount, tax, taxAmount});
    }
    // The type is the bill's kind, such as EI, and not its family. Tax on sales goes in as a
    // credit and tax on purchases as a debit.
    void post(int entry, int number, const char *type, int ledger, const char *date, double dr, double cr)
    {
        db().execute(QStringLiteral("INSERT INTO account (ENTRYNO, CHLNNO, type, ledgercode, chlndate, DR, CR) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {entry, number, QString::fromLatin1(type), ledger, QString::fromLatin1(date), dr, cr});
    }
};

TEST_F(TaxSummaryTest, SummaryRowsInPrintOrderWithTheNegativePayable)
{
    const taxsummary::Totals t =
        taxsummary::fillSummary(db(), rt::Date::fromYmd(2008, 5, 1), rt::Date::fromYmd(2008, 5, 31), 3);
    // The ledger names are set in by 25 blanks as part of the stored text, so the blanks belong to
    // the comparison.
    const QString pad(25, QLatin1Char(' '));
    // Each part has its heading rows, a row for each ledger with postings, and a total row with an
    // empty name. The payable is output less input, 40 - 68 = -28, and the minus sign stays in the
    // text.
    EXPECT_EQ(work("ifnull(a3, '-'), ifnull(a101, '-'), ifnull(a111, '-'), ifnull(a131, '-')"),
              (std::vector<QStringList>{{"Sales", "-", "-", "-"},
                                        {"           A) OutPut Tax", "-", "-", "-"},
                                        {pad + "VAT 4%", "40", "1000", "1000"},
                                        {"", "40", "1000", "-"},
                                        {"Purchase", "-", "-", "-"},
                                        {"          B) InPut Tax", "-", "-", "-"},
                                        {pad + "VAT 4%", "8", "200", "200"},
                                        {pad + "Input VAT 12.5%", "60", "1500", "1500"},
                                        {"", "68", "1700", "-"},
                                        {" VAT Payable  =" + QString(23, QLatin1Char(' ')) + "-28", "-", "-", "-"}}));
    EXPECT_DOUBLE_EQ(t.payable(), -28);
}

// Each ledger takes the sums of its own bills only: a VAT ledger whose bills carry no VAT shows
// its tax beside a nil value, and a bill charged to a CST ledger counts on no VAT ledger.
TEST_F(TaxSummaryTest, EachLedgerSumsOnlyItsOwnVatBills)
{
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, partytype, VATCST, TAXNAME, "
                                "TAXRATE, STOCKREM) VALUES (23, 'Output VAT 5%', 7, 'SalesDuties & Taxes', 'VAT', 'VAT 5%', "
                                "5, 'N')"));
    // The head carries 0 VAT while 5 is posted to the ledger. The row must show the 5 beside a
    // value of 0, and the 500 must not move to VAT 4%.
    head(16, 4, "2008-05-15", "Invoice", "EI", 5, 23, 0, 500, 0);
    line(16, 4, 500, 0, 0);
    post(16, 4, "EI", 23, "2008-05-15", 0, 5);
    // Charged and posted to the CST ledger, so neither the 14 nor the 700 may reach a VAT row.
    head(17, 5, "2008-05-16", "Invoice", "EI", 5, 22, 14, 700, 0);
    line(17, 5, 700, 0, 0);
    post(17, 5, "EI", 22, "2008-05-16", 0, 14);
    const taxsummary::Totals t =
        taxsummary::fillSummary(db(), rt::Date::fromYmd(2008, 5, 1), rt::Date::fromYmd(2008, 5, 31), 3);
    const QString pad(25, QLatin1Char(' '));
    // Compared with the plain summary there is one more row and the sales tax is 40 + 5 = 45, so
    // the payable becomes 45 - 68 = -23. The value total stays at 1000.
    EXPECT_EQ(work("ifnull(a3, '-'), ifnull(a101, '-'), ifnull(a111, '-'), ifnull(a131, '-')"),
              (std::vector<QStringList>{{"Sales", "-", "-", "-"},
                                        {"           A) OutPut Tax", "-", "-", "-"},
                                        {pad + "VAT 4%", "40", "1000", "1000"},
                                        {pad + "VAT 5%", "5", "0", "0"},
                                        {"", "45", "1000", "-"},
                                        {"Purchase", "-", "-", "-"},
                                        {"          B) InPut Tax", "-", "-", "-"},
                                        {pad + "VAT 4%", "8", "200", "200"},
                                        {pad + "Input VAT 12.5%", "60", "1500", "1500"},
                                        {"", "68", "1700", "-"},
                                        {" VAT Payable  =" + QString(23, QLatin1Char(' ')) + "-23", "-", "-", "-"}}));
    EXPECT_DOUBLE_EQ(t.outputTaxable, 1000);
}

TEST_F(TaxSummaryTest, PayableTextKeepsTheDecimalsItHas)
{
    const QString pad = QStringLiteral(" VAT Payable  =") + QString(23, QLatin1Char(' '));
    EXPECT_EQ(taxsummary::payableLine(0), pad + "0");
    // An amount that rounds to nothing must read 0 without a minus sign.
    EXPECT_EQ(taxsummary::payableLine(-0.001), pad + "0");
    EXPECT_EQ(taxsummary::payableLine(1234.5), pad + "1234.5");
    // In binary this sum is slightly more than 0.3; the text must not show the stray digits.
    EXPECT_EQ(taxsummary::payableLine(0.1 + 0.2), pad + "0.3");
    EXPECT_EQ(taxsummary::payableLine(-12.34), pad + "-12.34");
}

TEST_F(TaxSummaryTest, APeriodWithoutPostingsKeepsTheHeadingsAndZeroTotals)
{
    // The rows for ledgers go when nothing is posted in the period, but the headings and both
    // totals stay, so the print keeps its shape with zeros.
    taxsummary::fillSummary(db(), rt::Date::fromYmd(2008, 7, 1), rt::Date::fromYmd(2008, 7, 31), 3);
    EXPECT_EQ(work("ifnull(a3, '-'), ifnull(a101, '-')"),
              (std::vector<QStringList>{{"Sales", "-"}, {"           A) OutPut Tax", "-"}, {"", "0"},
                                        {"Purchase", "-"}, {"          B) InPut Tax", "-"}, {"", "0"},
                                        {" VAT Payable  =" + QString(23, QLatin1Char(' ')) + "0", "-"}}));
}

TEST_F(TaxSummaryTest, DetailWritesOneRowADocumentWithItsPostingsSummed)
{
    // The true asks for the sales side of ledger 20. The two postings become one row dated by the
    // later of them, 31 May, and the labour bill on the same ledger gives no row.
    taxsummary::fillDetail(db(), 20, true, rt::Date::fromYmd(2008, 5, 1), rt::Date::fromYmd(2008, 5, 31), 3);
    // 1000 of lines under the head's VAT, and its 600 line charged to the ledger itself.
    EXPECT_EQ(work("a1, EntryDate, EntryNo, a2, a3, a4, a5, PARTYCODE, a111, a101"),
              (std::vector<QStringList>{{"1", "31/05/2008", "10", "Sales", "B-10", "O'Neil Traders", "", "20",
                                         "40", "1600"}}));
    // The same ledger from the purchase side finds the supplier's bill. The supplier has a VATNO,
    // which fills the column that was blank for the customer.
    taxsummary::fillDetail(db(), 20, false, rt::Date::fromYmd(2008, 5, 1), rt::Date::fromYmd(2008, 5, 31), 3);
    EXPECT_EQ(work("a1, a2, a4, a5, a111, a101"),
              (std::vector<QStringList>{{"1", "Purchase", "Shah & Co", "V-77", "8", "200"}}));
}

// Each fill reads the company and writes only this desk's work tables: another desk's save in
// progress, even one that holds every other save off, neither holds it up nor is held up by it.
TEST_F(TaxSummaryTest, EachFillBuildsWhileAnotherDeskSaves)
{
    // Gives the settlement builder something to find. head() wrote no netamt for entry 10, so the
    // balance expected further down is 0 - 300 = -300.
    voucher(1, 5, "2008-05-20");
    settle(1, 1, 10, 300);
    const rt::Date from = rt::Date::fromYmd(2008, 5, 1), to = rt::Date::fromYmd(2008, 5, 31);
    outstanding::DueChoice due;
    due.from = from;
    due.to = to;
    due.today = rt::Date::fromYmd(2008, 6, 1);
    due.company = 3;
    due.view = outstanding::DueView::SupplierWise;
    // The fill is kept as a function so that it runs inside the loop, after the other connection
    // has begun its save, and not while the table of cases is built.
    struct Case {
        const char *name;
        std::function<void()> fill;
        const char *read;
        std::vector<QStringList> rows;
    };
    // Each case reads a few columns that prove the rows were really built: the two totals 40 and
    // 68, for instance, or for party 21 a debit of 60 on an opening of 0, closing at 60.
    const std::vector<Case> cases = {
        {"VAT computation", [&] { taxsummary::fillSummary(db(), from, to, 3); },
         "SELECT a101 FROM tmpcommen WHERE a3 = '' ORDER BY seq", {{"40"}, {"68"}}},
        {"VAT ledger's documents", [&] { taxsummary::fillDetail(db(), 20, true, from, to, 3); },
         "SELECT a1, a4, a111, a101 FROM tmpcommen ORDER BY seq", {{"1", "O'Neil Traders", "40", "1600"}}},
        {"outstanding with due dates", [&] { outstanding::fillDueDateRows(db(), due); },
         "SELECT a5, a10 FROM tmpcommen ORDER BY seq", {{"12", "45"}, {"13", "45"}}},
        {"settlements", [&] { outstanding::fillSettlementRows(db(), from, to, 3); },
         "SELECT a151, a2, a6, a121, a111 FROM tmpcommen ORDER BY seq", {{"1", "5", "O'Neil Traders", "300", "-300"}}},
        {"party closing", [&] { outstanding::fillPartyClosing(db(), false, 21, rt::Date::fromYmd(2008, 6, 1)); },
         "SELECT PARTYCODE, OpeningBal, invamt, RevAmt, ClosingBal FROM TmpPartyCloseing", {{"21", "0", "60", "0", "60"}}},
        {"sales register's ledger split", [&] { salesreg::fillLedgerSplitRows(db(), QStringLiteral("EI"), 3, from, to); },
         "SELECT EntryNo, Type, ifnull(a301, '-') FROM tmpcommen ORDER BY seq",
         {{"1", "ASS.VALUE", "-"}, {"1", "Output VAT 4%", "25"}, {"1", "Output VAT 4%", "15"}, {"1", "CST 2%", "7"},
          {"1", "U GROSS AMT", "-"}}},
    };
    // A second connection on the same database file stands for the other desk. Its insert stays
    // uncommitted until after the loop, so its save is in progress during each fill.
    data::Connection other;
    other.open(db().fileName());
    const data::WholeSchema whole(other);
    data::Transaction held(other);
    other.execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'KGS')"));
    // A short wait, so that a fill which needs the other desk's lock fails soon instead of holding
    // the test up.
    db().setBusyTimeout(30);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(c.fill());
        // A fill must leave no transaction open on this desk, or the next fill and the other
        // desk's commit would not be tested on their own.
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(rows(QString::fromLatin1(c.read)), c.rows);
    }
    // The second half of the check: the other desk can still finish its save after the fills have
    // run.
    held.commit();
}

TEST_F(TaxSummaryTest, ScreenBuildsTheSummaryOrTheLedgersDetailAndAsksBeforePreview)
{
    auto &f = screen<rptTaxSummary>();
    // The boxes open on May 2008, the month in which the bills of SetUp count.
    EXPECT_EQ(f.dtpfrom->date(), rt::Date::fromYmd(2008, 5, 1));
    EXPECT_EQ(f.dtpto->date(), rt::Date::fromYmd(2008, 5, 31));
    dialogs->answer(vbNo);
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts().value(0), QStringLiteral("Take Preview?"));
    EXPECT_EQ(previews, 0);
    // The ten rows of the summary are there although the preview was refused, so the table is
    // filled before the question is asked.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tmpcommen")), QStringLiteral("10"));

    dialogs->answer(vbYes);
    f.cmdOk->raiseClick();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("rpttaxreportnew.rpt"));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Purchase Order"));
    EXPECT_TRUE(printed().contains(QStringLiteral("From 01/05/2008 To 31/05/2008"))) << printed().toStdString();
    EXPECT_TRUE(printed().contains(QStringLiteral("1,700.00"))) << printed().toStdString();

    // Picking a ledger switches the next print from the summary to that ledger's documents. The
    // key is again set to 0 so the letter does not join the picked name, and the ledger's type is
    // kept beside its code because a ledger's documents are read from one side, sales or purchase.
    pickInLookup(QStringLiteral("Input"));
    int key = 'I';
    f.txtdata->KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f.txtdata->Text(), QStringLiteral("Input VAT 12.5%"));
    EXPECT_EQ(f.SelectedTaxCode, 21);
    EXPECT_EQ(f.SelectedTaxType, QStringLiteral("PurchaseDuties & Taxes"));
    dialogs->answer(vbYes);
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("rpttaxreportdtlnew.rpt"));
    // The formulas are cleared again after the print; the heading shows the ledger.
    EXPECT_EQ(report.Formulas(1), QString());
    EXPECT_TRUE(printed().contains(QStringLiteral("Input VAT 12.5%"))) << printed().toStdString();
    EXPECT_TRUE(printed().contains(QStringLiteral("B-13"))) << printed().toStdString();

    // Yes empties the work table, and the message that follows is the last prompt recorded.
    dialogs->answer(vbYes);
    f.Command1->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM tmpcommen")), QStringLiteral("0"));
    EXPECT_EQ(prompts().last(), QStringLiteral("refresh ok"));
}

// ---------------------------------------------------------------- party closing balance

TEST_F(OutstandingTest, PartyClosingKeepsTheOpeningsSignAndCountsLinesBeforeTheDate)
{
    // A negative opening must be taken with its sign: -500 + 1040 - 400 = 140. Read as +500 it
    // would close at 1140.
    db().execute(QStringLiteral("UPDATE PartyMaster SET OpeningBal = -500 WHERE partycode = 5"));
    db().execute(QStringLiteral(
        "INSERT INTO account (ENTRYNO, CHLNNO, type, ledgercode, chlndate, DR, CR) VALUES "
        "(10, 1, 'EI', 5, '2008-04-10', 1040, 0), (50, 1, 'R', 5, '2008-04-30', 0, 400), "
        "(11, 2, 'EI', 5, '2008-05-01', 100, 0), "          // on the date: does not count
        "(12, 1, 'SupPurchase', 7, '2008-04-12', 0, 1500), (51, 2, 'P', 7, '2008-04-25', 1500, 0)"));
    auto &f = screen<RptPartyclosingBal>();
    EXPECT_TRUE(f.OptAll->Value());
    EXPECT_FALSE(f.cmdcustname->isEnabled());
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 1)));
    // Left there to show that this print clears it; the formula names a table of another report
    // and would otherwise carry over.
    report.setSelectionFormula(QStringLiteral("{InvHead.chlnno}=1"));   // an earlier print's
    f.cmdOk->raiseClick();
    // One row for each party in the master, including parties without a ledger line.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM TmpPartyCloseing")),
              value(QStringLiteral("SELECT count(*) FROM PartyMaster")));
    EXPECT_EQ(rows(QStringLiteral("SELECT OpeningBal, invamt, RevAmt, ClosingBal FROM TmpPartyCloseing "
                                  "WHERE PARTYCODE IN (5, 7) ORDER BY PARTYCODE")),
              (std::vector<QStringList>{{"-500", "1040", "400", "140"}, {"0", "1500", "1500", "0"}}));
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("RptPartyClosingBal.rpt"));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Party Closing Ledger."));
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_TRUE(printed().contains(QStringLiteral("O'Neil Traders"))) << printed().toStdString();

    f.OptParty->setValue(true);
    EXPECT_TRUE(f.cmdcustname->isEnabled());
    // The table is emptied even though no party is given, so the rows of the earlier print for all
    // parties can't be taken for this one's.
    f.cmdOk->raiseClick();   // no party picked: no row
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM TmpPartyCloseing")), QStringLiteral("0"));
    pickInLookup(QStringLiteral("O'Neil"));
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.SelectedPartyCode, 5);
    f.cmdOk->raiseClick();
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTYCODE, ClosingBal FROM TmpPartyCloseing")),
              (std::vector<QStringList>{{"5", "140"}}));
}

// ---------------------------------------------------------------- quotation register

TEST_F(OutstandingTest, QuotationViewsComposeTheirSelectionFormulasAndTitles)
{
    db().execute(QStringLiteral("INSERT INTO EnqHead (EnqNo, CustId, cmbcustomerRef, cmbconsultant) "
                                "VALUES (1, 5, 'Heavy', 'D''Souza')"));
    db().execute(QStringLiteral("INSERT INTO EnqDtl (EnqNo, srno, Descption) VALUES (1, 1, 'Panel')"));
    // The dates are the first and last day of the period and the day after it. The amounts 20, 5
    // and 7 differ, so the print shows which quotations were let in. Quotation 1 alone has an
    // enquiry, which the later views select on.
    db().execute(QStringLiteral("INSERT INTO QuotHdr (QuotNo, QoutDt, custid, EnqNo) VALUES "
                                "(1, '2008-04-01', 5, 1), (2, '2009-03-31', 5, NULL), (3, '2009-04-01', 5, NULL)"));
    db().execute(QStringLiteral("INSERT INTO QuotDtl (QuotNo, srno, productcode, quantity, rate, amount) "
                                "VALUES (1, 1, 1, 2, 10, 20), (2, 1, 1, 1, 5, 5), (3, 1, 1, 1, 7, 7)"));
    auto &f = screen<rptQuotationDetail>();
    EXPECT_TRUE(f.optdatewise->Value());
    EXPECT_FALSE(f.framData->isVisible());
    // The trailing blank belongs to the text: the views below add their own condition directly
    // behind it.
    const QString period =
        QStringLiteral("{QuotHdr.QoutDt}>=Date(2008,04,01) and {QuotHdr.QoutDt}<=Date(2009,03,31) ");
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), period);
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x= ' Date wise- from 01/04/2008 To 31/03/2009'"));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Quotation Register(Date Wise)"));
    EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QStringLiteral("RptQuotDtl.rpt"));
    EXPECT_TRUE(printed().contains(QStringLiteral("20.00")) && printed().contains(QStringLiteral("5.00")))
        << printed().toStdString();   // both end dates inside
    EXPECT_FALSE(printed().contains(QStringLiteral("7.00"))) << printed().toStdString();

    // One row for each view: what the screen shows, what is picked, and what the print must then
    // carry. A null selection marks a view that is tested up to its message and no further. The
    // conditions are compared letter by letter, with or without a blank after "and", and an
    // apostrophe in the picked text is doubled in the selection and in the heading.
    struct View {
        forms::OptionButton *option;
        const char *label, *pick, *message, *selection, *formula0, *formula1, *title, *templateName;
    } const views[] = {
        {f.optcustwise, "Customer Name", "O'Neil", "Please Select Customer Name From List", " and {quothdr.custid}=5",
         "x= ' Customer wise- from 01/04/2008 To 31/03/2009'", "", "Quotation Register(Customer Wise)",
         "RptQuotDtl.rpt"},
        {f.optitemwise, "Item Name", "", "Please Select Item From List", nullptr, nullptr, nullptr, nullptr, nullptr},
        {f.Optreginwise, "Region Name", "Nasik", "Please Select Item From List", " and{PartyMaster.City}='Nasik'",
         "x= ' Region wise - from 01/04/2008 To 31/03/2009'", "y= ' Region - Nasik '", " Enquiry  Register(Item Wise)",
         "RptQuotDtl.rpt"},
        {f.opttypelod, "Type Load ", "Heavy", "Please Select Item From List", " and{EnqHead.cmbcustomerRef}='Heavy'",
         "x= ' Type of Load  - from 01/04/2008 To 31/03/2009'", "y= ' Type of Load  - Heavy '",
         " Quotation  Register(Item Wise)", "rptquotation.rpt"},
        {f.optconsultantwise, "Consultant Name", "D'Souza", "Please Select Item From List",
         " and{EnqHead.cmbconsultant}='D''Souza'", "x= ' Consultant   wise- from 01/04/2008 To 31/03/2009'",
         "y= ' Consultant Name - D''Souza '", " Quotation  Register(Item Wise)", "rptquotation.rpt"},
        {f.optptypewise, "Product Type", "Panel", "Please Select Item From List", " and {EnqDtl.Descption}='Panel'",
         "x= 'Product   wise- from 01/04/2008 To 31/03/2009'", "y= ' Product  - Panel '",
         " Quotation  Register(Item Wise)", "rptquotation.rpt"},
    };
    for (const View &v : views) {
        SCOPED_TRACE(v.label);
        v.option->setValue(true);
        EXPECT_TRUE(f.framData->isVisible());
        EXPECT_EQ(f.Label1->Caption(), QString::fromLatin1(v.label));
        // The dialogs are cleared on each turn, so the first prompt read below is this view's own.
        dialogs->clear();
        const int before = previews;
        // Nothing has been picked since the option changed, so the message must come again. A pick
        // kept from the view before would let this click print.
        f.cmdOk->raiseClick();
        EXPECT_EQ(prompts().value(0), QString::fromLatin1(v.message));
        EXPECT_EQ(previews, before);
        if (!v.selection)
            continue;
        // The pick is laid ready first, then the button opens the lookup and the second click
        // prints. The count is compared with its value before the view, so it must rise by exactly
        // one.
        pickInLookup(QString::fromLatin1(v.pick));
        f.cmdcustname->raiseClick();
        f.cmdOk->raiseClick();
        EXPECT_EQ(previews, before + 1);
        EXPECT_EQ(report.SelectionFormula(), period + QString::fromLatin1(v.selection));
        EXPECT_EQ(report.Formulas(0), QString::fromLatin1(v.formula0));
        // The customer view expects an empty second heading, which also shows that a view does not
        // inherit one.
        EXPECT_EQ(report.Formulas(1), QString::fromLatin1(v.formula1));
        EXPECT_EQ(report.WindowTitle(), QString::fromLatin1(v.title));
        EXPECT_EQ(report.ReportFileName().section(QLatin1Char('\\'), -1), QString::fromLatin1(v.templateName));
        EXPECT_TRUE(printed().contains(QStringLiteral("O'Neil Traders"))) << printed().toStdString();
    }
}

} // namespace

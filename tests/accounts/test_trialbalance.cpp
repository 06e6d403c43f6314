// The trial balance and the print tables of the final statements: the books agree to the paisa
// for a year and for a period, ledgers outside the groups show under "Ungrouped", the rows, fonts
// and roundings of the screen, its keys and print, and the rows each statement writes.

#include "accounts/finalaccounts.h"
#include "accounts/finalprint.h"
#include "accounts/frmfinalaccounts.h"
#include "accounts/frminventryitem.h"
#include "accounts/frmtrialbal.h"
#include "accounts/ledgerposting.h"
#include "accounts/ledgerrebuild.h"
#include "accounts/receiptvoucher.h"
#include "accounts/trialbalance.h"
#include "tests/accounts/ledgerviewfixture.h"

#include "platform/reports/pagemodel.h"
#include "platform/runtime/functions.h"

#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

namespace {

using forms::vbNo;
using forms::vbYes;

const rt::Date YearFrom = rt::Date::fromYmd(2008, 4, 1);
const rt::Date YearTo = rt::Date::fromYmd(2009, 3, 31);

class TrialBalanceTest : public LedgerScreenTest {
protected:
    void SetUp() override
    {
        LedgerScreenTest::SetUp();
        run::YearStartDate = YearFrom;
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES "
                                    "(20, 'Capital', 4), (21, 'Discount on Sales', 9), (22, 'TDS', 16), "
                                    "(23, 'VAT Payable', 16), (24, 'Apex Suppliers', 15)"));
    }
    void post(const accounts::PostingDocument &doc, std::vector<accounts::LedgerLine> lines)
    {
        data::Transaction t(db());
        accounts::postLedgerLines(db(), doc, lines);
        t.commit();
    }
    // A year of books: balanced openings, journal vouchers, a receipt with TDS and discount, and
    // an invoice of a family that registers its posting.
    void fixtureYear()
    {
        opening(1, "2008-04-01", 10000.50);    // Cash
        opening(20, "2008-04-01", -12000.25);  // Capital
        opening(5, "2008-04-01", 1999.75);     // O'Neil Traders
        post(accounts::PostingDocument::journal(1, 1, rt::Date::fromYmd(2008, 5, 3), "rent", 1),
             {{"Rent", 1500.10, 0}, {"Cash", std::nullopt, 1500.10}});
        post(accounts::PostingDocument::journal(2, 2, rt::Date::fromYmd(2008, 11, 3), "bank", 1),
             {{"State Bank", 333.33, 0}, {"Cash", std::nullopt, 333.33}});
        const auto lines = accounts::voucherPostings(
            {accounts::VoucherMode::Receipt, "State Bank", 1035.60, 25.50, 10.10, {{"O'Neil Traders", 1035.60}}},
            {"Discount on Sales", "Discount on Purchase", "TDS"});
        std::vector<accounts::LedgerLine> posted;
        for (const auto &l : lines)
            posted.push_back({l.ledger, l.debit, l.credit});
        post(accounts::PostingDocument::voucher("Receipt", 3, 1, rt::Date::fromYmd(2008, 8, 9)), posted);
        registerBills();
        {
            data::Transaction t(db());
            accounts::repostFamily(db(), "testbills");
            t.commit();
        }
    }
    static void registerBills()
    {
        accounts::registerPostingSource("testbills", [](data::Connection &) {
            return std::vector<accounts::StoredPosting>{
                {accounts::PostingDocument::salesInvoice("EI", 4, 1, rt::Date::fromYmd(2008, 9, 1), ""),
                 {{"O'Neil Traders", 1180.40, 0}, {"Sales", std::nullopt, 1000.35}, {"VAT Payable", std::nullopt, 180.05}}}};
        });
    }
    void TearDown() override
    {
        accounts::unregisterPostingSource("testbills");
        LedgerScreenTest::TearDown();
    }
    frmtrialbal &trial() { return screen<frmtrialbal>(); }
    static QStringList gridRows(const frmtrialbal &f)
    {
        QStringList out;
        for (int r = 1; r < f.fa->Rows(); ++r)
            out << f.fa->TextMatrix(r, 0) + "|" + f.fa->TextMatrix(r, 1) + "|" + f.fa->TextMatrix(r, 2) + "|" +
                       f.fa->TextMatrix(r, 3);
        return out;
    }
};

TEST_F(TrialBalanceTest, TheBooksAgreeToThePaisaForTheYearAndForAPeriod)
{
    fixtureYear();
    for (const rt::Date at : {YearTo, rt::Date::fromYmd(2008, 8, 31), rt::Date::fromYmd(2008, 4, 1)}) {
        const accounts::TrialBalance tb = accounts::buildTrialBalance(db(), at);
        EXPECT_GT(tb.debit, 0);
        EXPECT_EQ(tb.debit, tb.credit) << rt::Format(rt::Variant(at), "dd/mm/yyyy").toStdString();
    }
    const accounts::TrialBalance year = accounts::buildTrialBalance(db(), YearTo);
    // Cash 8167.07, O'Neil 2144.55, Rent 1500.10, State Bank 1333.33, discount 25.50, TDS 10.10.
    EXPECT_EQ(year.debit, 1318065);
    // The same after the ledger rebuild.
    accounts::rebuildLedgerLines(db());
    const accounts::TrialBalance rebuilt = accounts::buildTrialBalance(db(), YearTo);
    EXPECT_EQ(rebuilt.debit, 1318065);
    EXPECT_EQ(rebuilt.credit, 1318065);

    // A line on ledger 0 and a ledger of a group without a nature: shown last, the totals agree.
    db().execute("INSERT INTO GroupMaster (GroupCode, GroupName, naturegroup) VALUES (40, 'Suspense', '')");
    db().execute("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (41, 'Lost', 40)");
    addLedgerLine(9, 9, 1, 0, 12.34, 0, "2008-06-01");
    addLedgerLine(9, 9, 2, 41, 0, 12.34, "2008-06-01");
    frmtrialbal &f = trial();
    const QStringList rows = gridRows(f);
    const int ungrouped = int(rows.indexOf("Ungrouped| **   Ungrouped||"));
    ASSERT_GE(ungrouped, 0) << rows.join('\n').toStdString();
    EXPECT_EQ(rows.mid(ungrouped + 1), (QStringList{"41|Lost|0|12", "0|0|12|0", "|---------------Total=|12|12"}));
    EXPECT_EQ(f.txtpurchase->Text(), f.txtsales->Text());
    EXPECT_EQ(accounts::buildTrialBalance(db(), YearTo).debit, year.debit + 1234);
}

TEST_F(TrialBalanceTest, RowsStandUnderTheirGroupsRoundedHalfToEven)
{
    opening(1, "2008-04-01", 2.5);      // Cash: shows 2
    opening(3, "2008-04-01", 3.5);      // State Bank: shows 4
    opening(20, "2008-04-01", -6);      // Capital
    opening(4, "2008-04-01", 0);        // Sales: no row
    frmtrialbal &f = trial();
    const QStringList rows = gridRows(f);
    EXPECT_EQ(rows.mid(0, 5), (QStringList{"Current Assets| **   Current Assets||", "1|---------------Total=|0|0",
                                           "Fixed Assets| **   Fixed Assets||", "3|---------------Total=|0|0",
                                           "Bank Accounts| **   Bank Accounts||"}));
    EXPECT_TRUE(rows.contains("3|State Bank|4|0"));
    EXPECT_TRUE(rows.contains("13|---------------Total=|2|0"));
    EXPECT_TRUE(rows.contains("1|Cash|2|0"));
    EXPECT_TRUE(rows.contains("20|Capital|0|6"));
    EXPECT_FALSE(rows.join('\n').contains("|Sales|"));
    EXPECT_FALSE(rows.join('\n').contains("Ungrouped"));
    // Assets, Expenses, Income, then the liabilities.
    EXPECT_LT(rows.indexOf("Cash-in-Hand| **   Cash-in-Hand||"), rows.indexOf("Purchase Accounts| **   Purchase Accounts||"));
    EXPECT_LT(rows.indexOf("Indirect Incomes| **   Indirect Incomes||"), rows.indexOf("Capital Account| **   Capital Account||"));
    EXPECT_EQ(f.txtpurchase->Text(), "6");
    EXPECT_EQ(f.txtsales->Text(), "6");
    EXPECT_EQ(f.fa->TextMatrix(0, 1), "Particular");
    EXPECT_TRUE(f.fa->ColHidden(0));
    EXPECT_EQ(f.fa->Cols(), 20);
    EXPECT_EQ(f.fa->CellFontSize(1, 1), 13);
    EXPECT_EQ(f.fa->CellFontSize(1, 2), 13);
    EXPECT_TRUE(f.fa->CellFontBold(1, 1));
    EXPECT_TRUE(f.fa->CellFontBold(2, 2));   // the group's last row
    EXPECT_EQ(f.fa->CellFontSize(2, 2), 13);
    EXPECT_EQ(f.dtpfrom->date(), YearFrom);
    EXPECT_EQ(f.dtpto->date(), run::YearEndDate);
}

TEST_F(TrialBalanceTest, EnterOpensTheLedgerOverTheScreensPeriodAndEscAsks)
{
    opening(5, "2008-04-01", 700);
    addLedgerLine(1, 1, 1, 5, 50, 0, "2008-06-01");
    addLedgerLine(1, 1, 2, 1, 0, 50, "2008-06-01");
    frmtrialbal &f = trial();
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 1)));
    const int row = int(gridRows(f).indexOf("5|O'Neil Traders|750|0")) + 1;
    ASSERT_GT(row, 0);
    f.fa->setRow(row);
    f.fa->SetFocus();
    dialogs->answer(vbNo);   // "Take Preview?" of the ledger
    QTest::keyClick(f.fa->inner(), Qt::Key_Return);
    frminventryitem *stock = forms::DefaultIfCreated<frminventryitem>();
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->txtdata->Text(), "O'Neil Traders");
    EXPECT_EQ(stock->dtfrom->date(), rt::Date::fromYmd(2008, 6, 1));
    EXPECT_EQ(stock->dtto->date(), YearTo);
    EXPECT_EQ(stock->txtdroping->Text(), "700");
    EXPECT_EQ(stock->txtdrclosing->Text(), "750");
    EXPECT_EQ(run::WorkItemCode, 5);

    reactivate(f);
    f.fa->SetFocus();
    dialogs->answer(vbNo);
    QTest::keyClick(f.fa->inner(), Qt::Key_Escape);
    EXPECT_EQ(prompts().last(), "Exit Current Entry...");
    EXPECT_TRUE(f.isLoaded());
    QPointer<frmtrialbal> open(&f);
    dialogs->answer(vbYes);
    QTest::keyClick(f.fa->inner(), Qt::Key_Escape);
    EXPECT_TRUE(!open || !open->isLoaded());
}

TEST_F(TrialBalanceTest, RefreshPrintRebuildsAndPrintsOnYesOnly)
{
    opening(1, "2008-04-01", 500);
    opening(20, "2008-04-01", -500);
    frmtrialbal &f = trial();
    db().execute("INSERT INTO tmpcommen (a2) VALUES ('left over')");
    opening(3, "2008-04-01", 100);
    opening(24, "2008-04-01", -100);
    dialogs->answer(vbNo);
    f.Command1->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Are You Sure Preview  ?"});
    EXPECT_EQ(value("SELECT COUNT(*) FROM tmpcommen"), "0");
    EXPECT_EQ(f.txtpurchase->Text(), "600");
    EXPECT_FALSE(report.lastDocument());

    dialogs->answer(vbYes);
    f.Command1->raiseClick();
    const auto written = rows("SELECT coalesce(a2, '-'), coalesce(a3, '-'), coalesce(a4, '-') FROM tmpcommen ORDER BY seq");
    ASSERT_GE(written.size(), 8u);
    EXPECT_EQ(written.front(), (QStringList{"Liabilities", "-", "-"}));
    EXPECT_TRUE(std::find(written.begin(), written.end(), QStringList{"Cash", "500", "0"}) != written.end());
    EXPECT_TRUE(std::find(written.begin(), written.end(), QStringList{"Capital", "0", "500"}) != written.end());
    const std::vector<QStringList> tail(written.end() - 8, written.end());
    EXPECT_EQ(tail, (std::vector<QStringList>{{"-", "Liabilities Total  = 600", "-"}, {"-", "-", "-"}, {"-", "-", "-"},
                                              {"-", "-", "-"}, {"-", "-", "-"}, {"Assets", "-", "-"},
                                              {"-", "Assets Total  = 600", "-"}, {"-", "-", "-"}}));
    EXPECT_EQ(report.Formulas(0), "x=' From -01/04/2008 To- 31/03/2009'");
    EXPECT_EQ(report.Formulas(1), "");
    EXPECT_EQ(report.WindowTitle(), "Purchase Order");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\rptbalancesheet.rpt"));
    ASSERT_TRUE(report.lastDocument());
    const QString printed = report.lastDocument()->allTexts().join('|');
    EXPECT_TRUE(printed.contains("Capital|0|500")) << printed.toStdString();
}

// The print tables of the profit and loss account and the balance sheet, from grids laid out as
// their screens fill them.
class PrintTableTest : public LedgerScreenTest {
protected:
    void SetUp() override
    {
        LedgerScreenTest::SetUp();
        host = std::make_unique<QWidget>();
        left = new grid::FlexGrid(host.get());
        right = new grid::FlexGrid(host.get());
        for (grid::FlexGrid *g : {left, right}) {
            g->setCols(12);
            g->setRows(1);
        }
    }
    static void addRow(grid::FlexGrid *g, std::initializer_list<const char *> cells)
    {
        QStringList texts;
        for (const char *c : cells)
            texts << QString::fromLatin1(c);
        g->AddItem(texts.join('\t'));
    }
    std::vector<QStringList> written()
    {
        return rows("SELECT coalesce(a6,'-'), coalesce(a7,'-'), coalesce(a8,'-'), coalesce(a9,'-'), coalesce(a10,'-'), "
                    "coalesce(a11,'-') FROM tmpcommen ORDER BY seq");
    }
    static QStringList only(const char *a6) { return {a6, "-", "-", "-", "-", "-"}; }
    static QStringList blank() { return {"-", "-", "-", "-", "-", "-"}; }

    std::unique_ptr<QWidget> host;
    grid::FlexGrid *left = nullptr, *right = nullptr;
};

TEST_F(PrintTableTest, EachStatementWritesItsRowsInOrder)
{
    //          0     1        2       3  4  5  6            7      8  9  10        11
    addRow(left, {"7", "Purchase", "900", "", "", "", "Purchase", "900", "", "", "", ""});
    addRow(left, {"", "", "", "", "", "", "hidden", "5", "", "", "", ""});         // columns 1 and 2 empty
    addRow(left, {"31", "Rent", "", "", "", "", "", "0", "0", "0", "Rent", "40"});  // column 1 only
    addRow(right, {"6", "", "1200", "", "", "", "Sales", "x", "", "", "", ""});    // column 2 only; no number
    const QString separator = " " + QString(87, '-');
    const struct {
        accounts::Statement statement;
        const char *y, *file;
        std::vector<QStringList> rows;
    } cases[] = {
        {accounts::Statement::ProfitAndLoss, "y='Profit & Loss A/c'", "rptprofitandlossac.rpt",
         {only("Expenses"), {"Purchase", "900", "", "", "", ""}, {"", "", "0", "0", "Rent", "40"},
          only("     Expenses Total  = 940"), blank(), {separator, "-", "-", "-", "-", "-"}, blank(), blank(),
          only("Income"), {"Sales", "", "", "", "", ""}, only("     Income Total  = "), blank(),
          {QString(43, ' ') + "Profit Total  = 260", "-", "-", "-", "-", "-"}}},
        {accounts::Statement::BalanceSheet, "y='Balance Sheet '", "rptprofitandlossac.rpt",
         {only("Liabilities"), {"Purchase", "900", "", "", "", ""}, {"", "", "0", "0", "Rent", "40"}, blank(),
          only("Liabilities Total  = 940"), blank(), {separator, "-", "-", "-", "-", "-"}, blank(), only("Assets"),
          {"Sales", "", "", "", "", ""}, blank(), only(" Assets Total  = ")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        accounts::StatementPrint p{c.statement, left, right, "940", "", "260", rt::Date::fromYmd(2013, 4, 1),
                                   rt::Date::fromYmd(2014, 3, 31)};
        for (int twice = 0; twice < 2; ++twice)
            accounts::fillGriddtlsave(db(), p);
        EXPECT_EQ(written(), c.rows);
        EXPECT_EQ(report.Formulas(0), "x=' From -01/04/2013 To- 31/03/2014'");
        EXPECT_EQ(report.Formulas(1), c.y);
        EXPECT_EQ(report.ReportFileName(), run::BasePath + "\\Reports\\" + c.file);
        ASSERT_TRUE(report.lastDocument());
        // The PDF reads like the statement.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("statement.pdf");
        reports::writePdf(*report.lastDocument(), pdf);
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
        const QStringList texts = report.lastDocument()->allTexts();
        EXPECT_TRUE(texts.contains("Purchase") && texts.contains("900") && texts.contains("Rent")) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.join('|').contains(c.statement == accounts::Statement::ProfitAndLoss ? "Profit & Loss A/c"
                                                                                              : "Balance Sheet"));
        EXPECT_LT(texts.indexOf("Purchase"), texts.indexOf("Sales"));
    }
}


// The profit and loss account and the balance sheet on the same books.
class FinalAccountsTest : public TrialBalanceTest {
protected:
    void SetUp() override
    {
        TrialBalanceTest::SetUp();
        db().execute("INSERT INTO PartyMaster (partycode, partyname, groupcode, suptypecode) VALUES "
                     "(60, 'Profit and Loss A/c', 2, 22)");
        db().execute("INSERT INTO clientmaster (clientcode, Name) VALUES (3, 'Deccan Press Tools')");
    }
    static QStringList gridRows(const grid::FlexGrid *g)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, 0) + "|" + g->TextMatrix(r, 1) + "|" + g->TextMatrix(r, 2);
        return out;
    }
    accounts::FinalOptions period(const rt::Date &to = YearTo) const
    {
        accounts::FinalOptions o;
        o.from = YearFrom;
        o.to = to;
        return o;
    }
    frmprofitloosac &pl() { return screen<frmprofitloosac>(); }
    frmbalancesheet &bs() { return screen<frmbalancesheet>(); }
    QStringList resultLines()
    {
        QStringList out;
        for (const QStringList &r : rows("SELECT chlndate, ledgercode, amount, coalesce(cstr(EntryNo), '-') FROM account "
                                         "WHERE type='SupPurchase' ORDER BY rowid"))
            out << r.join('|');
        return out;
    }
};

TEST_F(FinalAccountsTest, TheSheetBalancesWithTheProfitCarried)
{
    fixtureYear();
    // Income 1000.35 (Sales) less expenses 1500.10 (Rent) and 25.50 (discount): a loss of 525.25;
    // by the end of August the sale is not yet made.
    const struct {
        rt::Date to;
        long long profit;
    } cases[] = {{YearTo, -52525}, {rt::Date::fromYmd(2008, 8, 31), -152560}};
    for (const auto &c : cases) {
        SCOPED_TRACE(rt::Format(rt::Variant(c.to), "dd/mm/yyyy").toStdString());
        const accounts::FinalAccounts p = accounts::buildProfitAndLoss(db(), period(c.to));
        EXPECT_EQ(p.profit, c.profit);
        const accounts::FinalAccounts b = accounts::buildBalanceSheet(db(), period(c.to));
        EXPECT_EQ(b.profit, c.profit);
        EXPECT_EQ(b.first.total, b.second.total);
        // The loss stands last on the assets side.
        ASSERT_FALSE(b.second.rows.empty());
        EXPECT_EQ(b.second.rows.back().name, "Profit and Loss A/c");
        EXPECT_EQ(b.second.rows.back().paise, -c.profit);
    }
    // Ledgers no walk reaches keep the sheet balanced under "Ungrouped".
    db().execute("INSERT INTO GroupMaster (GroupCode, GroupName, naturegroup, rem) VALUES (40, 'Suspense', '', 'Y')");
    db().execute("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (41, 'Lost', 40)");
    addLedgerLine(9, 9, 1, 0, 12.34, 0, "2008-06-01");
    addLedgerLine(9, 9, 2, 41, 0, 12.34, "2008-06-01");
    frmbalancesheet &f = bs();
    EXPECT_TRUE(gridRows(f.fa).contains("Ungrouped|    Ungrouped|12")) << gridRows(f.fa).join('\n').toStdString();
    EXPECT_TRUE(gridRows(f.fa).contains("41|Lost|12"));
    EXPECT_TRUE(gridRows(f.fa1).contains("Ungrouped|   Ungrouped|12"));
    EXPECT_TRUE(gridRows(f.fa1).contains("Profit and Loss A/c|   Profit and Loss A/c|525"));
    EXPECT_EQ(f.txtpurchase->Text(), f.txtsales->Text());
    EXPECT_EQ(f.Label1->Caption(), QString("Balance Sheet\r\nDeccan Press Tools") +
                                       "\r\n" + f.Caption());
}

TEST_F(FinalAccountsTest, TheSheetBalancesOnceStockHasMoved)
{
    // Steel at 10: 20 on hand at the year's start (200, also the opening stock ledger's balance and
    // the monthly value), 100 in on a purchase bill, 50 out on an excise invoice: 70 left, 700.
    db().execute("INSERT INTO GroupMaster (GroupCode, GroupName, undername, naturegroup, rem) VALUES "
                 "(50, 'Stock-in-hand', 'Current Assets', 'Assets', 'N')");
    db().execute("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (51, 'Opening Stock', 50), "
                 "(52, 'Purchase', 7)");
    db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, rate, wom) VALUES (1, 'A', 'Steel', 10, 1)");
    db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, opvalue, QTY) VALUES (1, '2008-04-01', 200, 20)");
    accounts::saveMonthlyStock(db(), YearFrom, {200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    opening(51, "2008-04-01", 200);
    opening(20, "2008-04-01", -200);
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, netamt) VALUES "
                 "(5, 1, '2008-05-01', 'Purchase', 'SupPurchase', 24, 1000)");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (5, 1, 1, 100)");
    post(accounts::PostingDocument::purchaseBill(5, 1, rt::Date::fromYmd(2008, 5, 1), ""),
         {{"Purchase", 1000, 0}, {"Apex Suppliers", std::nullopt, 1000}});
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, netamt) VALUES "
                 "(9, 9, '2008-06-01', 'Invoice', 'EI', 5, 800)");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (9, 9, 1, 50)");
    post(accounts::PostingDocument::salesInvoice("EI", 9, 9, rt::Date::fromYmd(2008, 6, 1), ""),
         {{"O'Neil Traders", 800, 0}, {"Sales", std::nullopt, 800}});
    // An earlier result brought to the result ledger by a journal voucher.
    post(accounts::PostingDocument::journal(10, 1, rt::Date::fromYmd(2008, 6, 2), "brought", 1),
         {{"Cash", 50.25, 0}, {"Profit and Loss A/c", std::nullopt, 50.25}});

    // Profit: sales 800 and closing stock 700 less opening stock 200 and purchases 1000.
    const accounts::FinalAccounts p = accounts::buildProfitAndLoss(db(), period());
    EXPECT_EQ(p.closingStock, 70000);
    EXPECT_EQ(p.profit, 30000);
    // Liabilities: capital 200, Apex 1000, the result 300 + 50.25. Assets: stock 700, O'Neil 800, cash 50.25.
    const accounts::FinalAccounts b = accounts::buildBalanceSheet(db(), period());
    EXPECT_EQ(b.first.total, 155025);
    EXPECT_EQ(b.second.total, 155025);
    ASSERT_FALSE(b.second.rows.empty());
    EXPECT_EQ(b.second.rows.front().kind, accounts::FinalRow::Stock);
    EXPECT_EQ(b.second.rows.front().name, "Closing Stock Value Total ");
    EXPECT_EQ(b.second.rows.front().paise, 70000);
    int results = 0;
    for (const accounts::FinalSide *side : {&b.first, &b.second})
        for (const accounts::FinalRow &r : side->rows) {
            EXPECT_NE(r.name, "Opening Stock") << "the closing stock stands in its place";
            EXPECT_NE(r.name, "Stock-in-hand");
            if (r.name == "Profit and Loss A/c") {
                ++results;
                EXPECT_EQ(r.paise, 35025);
            }
        }
    EXPECT_EQ(results, 1) << "the result shows once";
    frmbalancesheet &f = bs();
    EXPECT_EQ(gridRows(f.fa1).value(0), "|Closing Stock Value Total |700");
    EXPECT_EQ(f.txtpurchase->Text(), f.txtsales->Text());
}

// Items whose openings stand in no ledger (a new company's item master: 500 at 335.55 and 200
// at 1250.40): the sheet shows their value as the books' opening difference and balances; a
// stock ledger under "Stock-in-hand" that carries it leaves no difference.
TEST_F(FinalAccountsTest, ItemOpeningsInNoLedgerStandAsTheOpeningDifference)
{
    const struct {
        const char *name;
        double ledger;            // the opening-stock ledger's balance, 0: none
        long long difference;     // paise, on the liabilities side
    } cases[] = {{"no stock ledger", 0, 41785500}, {"a stock ledger carrying part", 100000, 31785500},
                 {"a stock ledger carrying it all", 417855, 0}};
    db().execute("INSERT INTO GroupMaster (GroupCode, GroupName, undername, naturegroup, rem) VALUES "
                 "(50, 'Stock-in-hand', 'Current Assets', 'Assets', 'N')");
    db().execute("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (51, 'Opening Stock', 50)");
    db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, rate, wom) VALUES "
                 "(1, 'A', 'Die set', 335.55, 1), (2, 'B', 'Punch', 1250.40, 1)");
    db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, opvalue, QTY) VALUES "
                 "(1, '2008-04-01', 167775, 500), (2, '2008-04-01', 250080, 200)");
    opening(1, "2008-04-01", 34982);   // Cash, against capital
    opening(20, "2008-04-01", -34982);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("DELETE FROM opledger WHERE PARTYCODE IN (51, 20)");
        opening(20, "2008-04-01", -34982 - c.ledger);
        if (c.ledger != 0)
            opening(51, "2008-04-01", c.ledger);
        const accounts::FinalAccounts b = accounts::buildBalanceSheet(db(), period());
        EXPECT_EQ(b.openingStock, 41785500);
        EXPECT_EQ(b.closingStock, 41785500);
        EXPECT_EQ(b.first.total, b.second.total);
        long long shown = 0;
        for (const accounts::FinalRow &r : b.first.rows)
            if (r.name == "Difference in Opening Balances")
                shown += r.paise;
        EXPECT_EQ(shown, c.difference);
    }
}

// A new company's file (its own chart): items opening with 500 at 335.55 and 200 at 1250.40
// (417,855) and 34,982 in cash. However the firm opened its books, the sheet balances; the stock
// shows once when its ledger stands under the file's "Stock-in-hand" (under "Current Assets") or
// when capital already holds it, and the item openings stand as the opening difference otherwise.
TEST_F(FinalAccountsTest, ANewCompanysOpeningStockGivesABalancedSheet)
{
    const struct {
        const char *name;
        int stockGroup;         // the stock ledger's group, 0: no stock ledger
        double capital;         // credit
        long long difference;   // paise, on the liabilities side
        long long assets;       // paise
    } cases[] = {
        {"stock ledger under the file's Stock-in-hand", 19, 452837, 0, 45283700},
        {"no stock ledger, capital holding the stock", 0, 452837, 0, 45283700},
        {"no stock ledger, capital of the cash alone", 0, 34982, 41785500, 45283700},
        {"stock ledger filed under Current Assets", 1, 452837, 41785500, 87069200},
    };
    ASSERT_EQ(value("SELECT GroupName || '/' || undername FROM GroupMaster WHERE GroupCode=19"),
              "Stock-in-hand/Current Assets");
    db().execute("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (51, 'Opening Stock', 19)");
    db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, rate, wom) VALUES "
                 "(1, 'A', 'Die set', 335.55, 1), (2, 'B', 'Punch', 1250.40, 1)");
    db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, opvalue, QTY) VALUES "
                 "(1, '2008-04-01', 167775, 500), (2, '2008-04-01', 250080, 200)");
    opening(1, "2008-04-01", 34982);   // Cash
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("DELETE FROM opledger WHERE PARTYCODE IN (51, 20)");
        opening(20, "2008-04-01", -c.capital);
        if (c.stockGroup != 0) {
            db().execute("UPDATE PartyMaster SET groupcode=? WHERE partycode=51", {c.stockGroup});
            opening(51, "2008-04-01", 417855);
        }
        const accounts::FinalAccounts b = accounts::buildBalanceSheet(db(), period());
        EXPECT_EQ(b.closingStock, 41785500);
        EXPECT_EQ(b.first.total, b.second.total);
        EXPECT_EQ(b.second.total, c.assets);
        long long shown = 0;
        for (const accounts::FinalRow &r : b.first.rows)
            if (r.name == "Difference in Opening Balances")
                shown += r.paise;
        EXPECT_EQ(shown, c.difference);
        for (const accounts::FinalRow &r : b.second.rows)
            EXPECT_NE(r.name == "Difference in Opening Balances", true) << "the assets side carries none";
    }
}

// What the profit and loss account values as stock, and says so: the items ticked "If Tick then
// Stock Effect  item for Summery" (a second item left unticked is named as left out), and goods
// received counted from the documents the setting "INVENTRY EFFECT PURCHASE OR GIN " names (7
// Die sets in on a goods inward note count only when it names the notes).
TEST_F(FinalAccountsTest, TheStockValuedIsTheTickedItemsAndTheScreenSaysWhich)
{
    const struct {
        int punchTicked;
        const char *d;
        long long opening, closing;   // paise
        const char *said;
    } cases[] = {
        {0, "N", 16777500, 16777500,
         "Stock: 1 item ticked \"If Tick then Stock Effect  item for Summery\", at the item's rate, goods received "
         "counted from the purchase bills; not ticked, left out: Punch"},
        {1, "N", 41785500, 41785500,
         "Stock: 2 items ticked \"If Tick then Stock Effect  item for Summery\", at the item's rate, goods received "
         "counted from the purchase bills"},
        {1, "Y", 41785500, 42020385,
         "Stock: 2 items ticked \"If Tick then Stock Effect  item for Summery\", at the item's rate, goods received "
         "counted from the goods inward notes"},
        {0, "Y", 16777500, 17012385,
         "Stock: 1 item ticked \"If Tick then Stock Effect  item for Summery\", at the item's rate, goods received "
         "counted from the goods inward notes; not ticked, left out: Punch"},
    };
    db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, rate, wom) VALUES "
                 "(1, 'A', 'Die set', 335.55, 1), (2, 'B', 'Punch', 1250.40, 0)");
    db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, opvalue, QTY) VALUES "
                 "(1, '2008-04-01', 167775, 500), (2, '2008-04-01', 250080, 200)");
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, supCode, entrytype) VALUES (1, 1, '2008-06-01', 24, 'AgPO')");
    db().execute("INSERT INTO GINdetl (entryno, ginno, srno, materialcode, okqty) VALUES (1, 1, 1, 1, 7)");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said);
        db().execute("UPDATE ProductMaster SET wom=? WHERE ProductCode=2", {c.punchTicked});
        setting("D", QString::fromLatin1(c.d));
        accounts::FinalOptions o = period();
        o.monthlyStock = false;
        const accounts::FinalAccounts p = accounts::buildProfitAndLoss(db(), o);
        EXPECT_EQ(p.openingStock, c.opening);
        EXPECT_EQ(p.closingStock, c.closing);
        EXPECT_EQ(p.stockBasis, QString::fromUtf8(c.said));
        frmprofitloosac &f = pl();
        f.Check1->setValue(forms::vbUnchecked);
        f.fillGriddtl();
        EXPECT_EQ(f.lblstock->Caption(), QString::fromUtf8(c.said));
    }
    // From the monthly values, their dates.
    accounts::saveMonthlyStock(db(), YearFrom, {750, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(accounts::buildProfitAndLoss(db(), period(rt::Date::fromYmd(2008, 4, 30))).stockBasis,
              "Stock: the values typed under \"Opening - Closing\" for 01/04/2008 and 01/05/2008");
}

TEST_F(FinalAccountsTest, RowsAmountsAndDetailOfTheBuilder)
{
    db().execute("INSERT INTO GroupMaster (GroupCode, GroupName, undername, naturegroup, rem) VALUES "
                 "(30, 'Office', 'Indirect Expenses', 'Expenses', 'N'), (33, 'Stationery', 'Office', 'Expenses', 'N')");
    db().execute("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES "
                 "(31, 'Phone', 30), (32, 'Refund', 30), (34, 'Paper', 33)");
    opening(2, "2008-04-01", 500);     // Rent
    opening(21, "2008-04-01", -500);   // Discount on Sales, under the same main group
    opening(31, "2008-04-01", 500);
    opening(32, "2008-04-01", -500);
    opening(34, "2008-04-01", 200.5);  // a sub-group of a sub-group: shown and counted
    opening(4, "2008-04-01", -100);    // Sales
    opening(20, "2008-04-01", -100.5); // Capital
    frmprofitloosac &f = pl();
    const QString indent(19, ' ');
    EXPECT_EQ(gridRows(f.fa), (QStringList{"|Opening Stock Value Total |0", "Direct Expenses|" + indent + "Direct Expenses|0",
                                           "Indirect Expenses|" + indent + "Indirect Expenses|200", "Office| Office|200",
                                           "Stationery|  Stationery|200", "Purchase Accounts|" + indent + "Purchase Accounts|0"}));
    EXPECT_EQ(f.txtpurchase->Text(), "200");
    EXPECT_EQ(f.txtsales->Text(), "100");
    EXPECT_EQ(f.txtfinal->Text(), "-100");   // a loss
    EXPECT_EQ(f.fa->CellFontSize(2, 1), 16);
    EXPECT_EQ(f.fa->CellFontSize(4, 2), 13);
    EXPECT_TRUE(f.fa->CellFontBold(4, 1));
    EXPECT_EQ(f.fa->TextMatrix(3, 7), "200");
    EXPECT_TRUE(f.fa->ColHidden(0));
    // The amounts stand whole inside the grid beside the big group headings.
    for (grid::FlexGrid *g : {f.fa, f.fa1})
        EXPECT_LE(g->ColWidth(1) + g->ColWidth(2), g->Width() - 400) << g->Name().toStdString();
    f.chkdtl->setValue(forms::vbUnchecked);
    f.fillGriddtl();
    EXPECT_EQ(gridRows(f.fa).mid(2, 7), (QStringList{"Indirect Expenses|" + indent + "Indirect Expenses|200",
                                                     "21|Discount on Sales|-500", "2|Rent|500", "Office| Office|200",
                                                     "31|Phone|500", "32|Refund|-500", "Stationery|  Stationery|200"}));
    EXPECT_EQ(f.fa->TextMatrix(4, 10), "Discount on Sales");
    EXPECT_EQ(f.fa->TextMatrix(4, 11), "-500");
    EXPECT_EQ(f.txtpurchase->Text(), "200");

    // The balance sheet lists the ledgers of main groups while the box is ticked.
    frmbalancesheet &b = bs();
    EXPECT_TRUE(gridRows(b.fa).contains("Capital Account|    Capital Account|100"));
    EXPECT_TRUE(gridRows(b.fa).contains("20|Capital|100"));
    EXPECT_TRUE(gridRows(b.fa1).contains("Current Assets|   Current Assets|0"));
    EXPECT_EQ(gridRows(b.fa1).last(), "Profit and Loss A/c|   Profit and Loss A/c|100");   // the loss
    EXPECT_EQ(b.txtpurchase->Text(), b.txtsales->Text());
}

// Opening and closing stock come from one source: the monthly values when both ends of the
// period have one, the items otherwise, whichever the box says.
TEST_F(FinalAccountsTest, StockComesFromTheMonthlyValuesOrTheItems)
{
    db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, rate, wom) VALUES "
                 "(1, 'A', 'Steel', 10, 1), (2, 'B', 'Scrap', 99, 0)");
    db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, opvalue, QTY) VALUES "
                 "(1, '2008-04-01', 300, 5), (2, '2008-04-01', 4000, 7), (1, '2008-05-01', 20000, 5)");
    accounts::FinalOptions o = period();
    // Ticked with no monthly value yet: the items, as cleared.
    for (bool monthly : {true, false}) {
        o.monthlyStock = monthly;
        const accounts::FinalAccounts f = accounts::buildProfitAndLoss(db(), o);
        EXPECT_EQ(f.openingStock, 30000) << monthly;
        EXPECT_EQ(f.closingStock, 5000) << monthly;   // 5 of Steel on hand at 10
        EXPECT_EQ(f.profit, 5000 - 30000) << monthly;
        EXPECT_EQ(f.second.rows.front().name, "Closing Stock Value Total ");
    }
    accounts::saveMonthlyStock(db(), YearFrom, {750, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // April: the values of 1 April and 1 May.
    o = period(rt::Date::fromYmd(2008, 4, 30));
    accounts::FinalAccounts f = accounts::buildProfitAndLoss(db(), o);
    EXPECT_EQ(f.openingStock, 75000);
    EXPECT_EQ(f.closingStock, 100);
    // The whole year: no value for 1 April of the next year, so both from the items.
    o = period();
    f = accounts::buildProfitAndLoss(db(), o);
    EXPECT_EQ(f.openingStock, 30000);
    EXPECT_EQ(f.closingStock, 5000);
    // A period from a day without openings: no monthly value, so the items, each opening with its
    // stock the day before (5 of Steel at 10), which the closing counts alike: the stock moves
    // the profit by nothing.
    o.from = rt::Date::fromYmd(2008, 4, 2);
    o.to = rt::Date::fromYmd(2008, 4, 30);
    f = accounts::buildProfitAndLoss(db(), o);
    EXPECT_EQ(f.openingStock, 5000);
    EXPECT_EQ(f.closingStock, 5000);
    EXPECT_EQ(f.profit, 0);
    // Cleared: the items whose wom is 1, dated on it.
    o = period(rt::Date::fromYmd(2008, 4, 30));
    o.monthlyStock = false;
    EXPECT_EQ(accounts::buildProfitAndLoss(db(), o).openingStock, 30000);
}

// The screen opens with the box ticked and an empty monthly table: the same profit as unticked.
TEST_F(FinalAccountsTest, TheProfitIsTheSameTickedOrUnticked)
{
    db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, rate, wom) VALUES "
                 "(1, 'A', 'Steel', 121, 1)");
    db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, opvalue, QTY) VALUES (1, '2008-04-01', 57500, 500)");
    opening(4, "2008-04-01", -20000);   // Sales
    opening(2, "2008-04-01", 20000);    // Rent
    // Opening 57500, closing 500 at 121 = 60500, income and expenses level: a profit of 3000.
    frmprofitloosac &f = pl();
    ASSERT_EQ(f.Check1->Value(), forms::vbChecked);
    EXPECT_EQ(f.txtfinal->Text(), "3000");
    f.Check1->setValue(forms::vbUnchecked);
    f.fillGriddtl();
    EXPECT_EQ(f.txtfinal->Text(), "3000");
    f.Check1->setValue(forms::vbChecked);
    f.fillGriddtl();
    EXPECT_EQ(f.txtfinal->Text(), "3000");
}

TEST_F(FinalAccountsTest, RefreshPrintPostsTheResultLine)
{
    opening(4, "2008-04-01", -1000.40);   // Sales
    opening(2, "2008-04-01", 250);        // Rent
    addLedgerLine(7, 7, 1, 60, 0, 40, "2008-06-01");   // a journal line on the ledger stays
    db().execute("INSERT INTO account (chlndate, ledgercode, amount, type) VALUES ('2008-04-01', 60, 99, 'SupPurchase')");
    frmprofitloosac &f = pl();
    EXPECT_EQ(f.Label1->Caption(), QString("Profit & Loss A/c\r\nDeccan Press Tools") +
                                       "\r\n" + f.Caption());
    EXPECT_EQ(f.dtpfrom->date(), YearFrom);
    EXPECT_EQ(f.dtpto->date(), YearTo);
    EXPECT_EQ(f.txtfinal->Text(), "750");
    EXPECT_TRUE(resultLines().size() == 1);   // loading does not post
    dialogs->answer(vbNo);
    f.Command1->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Are You Sure Preview  ?"});
    EXPECT_FALSE(report.lastDocument());
    EXPECT_EQ(resultLines(), QStringList{"01/04/2008|60|750|-"});
    EXPECT_EQ(value("SELECT COUNT(*) FROM account WHERE ledgercode=60 AND EntryNo=7"), "1");
    dialogs->answer(vbYes);
    f.Command1->raiseClick();
    EXPECT_TRUE(report.lastDocument());
    EXPECT_EQ(resultLines(), QStringList{"01/04/2008|60|750|-"});
    // A loss posts a negative amount; income equal to expenses leaves no result line.
    opening(2, "2008-04-01", 1500);
    dialogs->answer(vbNo);
    f.Command1->raiseClick();
    EXPECT_EQ(resultLines(), QStringList{"01/04/2008|60|-750|-"});
    opening(2, "2008-04-01", -750.40);
    dialogs->answer(vbNo);
    f.Command1->raiseClick();
    EXPECT_EQ(f.txtfinal->Text(), "0");
    EXPECT_EQ(resultLines(), QStringList{});
    EXPECT_EQ(value("SELECT COUNT(*) FROM account WHERE ledgercode=60"), "1");
}

TEST_F(FinalAccountsTest, TheMonthlyFrameSavesTwelveValues)
{
    opening(4, "2008-04-01", -100);
    frmprofitloosac &f = pl();
    EXPECT_FALSE(f.fraopcl->Visible());
    EXPECT_EQ(f.txtsales->Text(), "100");
    f.Check1->setValue(forms::vbUnchecked);   // the click empties the totals
    EXPECT_EQ(f.txtsales->Text(), "");
    EXPECT_EQ(f.txtfinal->Text(), "");
    EXPECT_FALSE(f.fraopcl->Visible());
    f.Check1->setValue(forms::vbChecked);
    EXPECT_TRUE(f.fraopcl->Visible());
    f.Command2->raiseClick();
    EXPECT_EQ(prompts().last(), "save Current Entry...");
    EXPECT_FALSE(f.fraopcl->Visible());
    EXPECT_EQ(value("SELECT COUNT(*) || '/' || COUNT(opvalue) || '/' || cstr(SUM(opvalue)) FROM OPDSAPRODUCTmonthly"), "12/12/0");
    f.months[1]->setText("1,500");
    f.Command2->raiseClick();
    EXPECT_EQ(rows("SELECT srno, ENTRYdt, opvalue FROM OPDSAPRODUCTmonthly WHERE opvalue<>0"),
              (std::vector<QStringList>{{"1", "01/05/2008", "1500"}}));
    EXPECT_EQ(value("SELECT ENTRYdt FROM OPDSAPRODUCTmonthly WHERE srno=11"), "01/03/2009");
    f.months[1]->setText("");
    f.Check1->setValue(forms::vbUnchecked);
    f.Check1->setValue(forms::vbChecked);
    EXPECT_EQ(f.months[1]->Text(), "1500");
    // Read as every amount box reads: an exponent scales, a figure too large is refused and
    // the twelve values stay as they were.
    const struct {
        const char *typed;
        const char *said;
        const char *mayAndJune;   // the sum stored after
    } cases[] = {
        {"1e309", "Opening Of Jun Cannot Be Saved: 1e309 Is No Amount (The Largest Is 9999999999.99)", "1500"},
        {"2.5e3", "save Current Entry...", "4000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        f.fraopcl->setVisible(true);
        f.months[1]->setText("1500");
        f.months[2]->setText(QString::fromLatin1(c.typed));
        f.Command2->raiseClick();
        EXPECT_EQ(prompts().last(), QString::fromLatin1(c.said));
        EXPECT_EQ(value("SELECT cstr(SUM(opvalue)) FROM OPDSAPRODUCTmonthly WHERE srno IN (1, 2)"),
                  QString::fromLatin1(c.mayAndJune));
    }
}

TEST_F(FinalAccountsTest, EnterOpensTheLedgerAndEscAsks)
{
    opening(20, "2008-04-01", -300);
    frmbalancesheet &f = bs();
    const int row = int(gridRows(f.fa).indexOf("20|Capital|300")) + 1;
    ASSERT_GT(row, 0);
    f.fa->setRow(row);
    f.fa->SetFocus();
    dialogs->answer(vbNo);   // "Take Preview?" of the ledger
    QTest::keyClick(f.fa->inner(), Qt::Key_Return);
    frminventryitem *stock = forms::DefaultIfCreated<frminventryitem>();
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->txtdata->Text(), "Capital");
    EXPECT_EQ(run::WorkItemCode, 20);
    reactivate(f);
    f.fa->SetFocus();
    dialogs->answer(vbNo);
    QTest::keyClick(f.fa->inner(), Qt::Key_Escape);
    EXPECT_EQ(prompts().last(), "Exit Current Entry...");
    EXPECT_TRUE(f.isLoaded());

    // The opening-stock row opens the stock statement's summary over the period as it stands.
    frmprofitloosac &p = pl();
    p.fa->setRow(1);
    p.fa->SetFocus();
    dialogs->answer(vbNo);   // "Take Preview?" of the summary
    QTest::keyClick(p.fa->inner(), Qt::Key_Return);
    EXPECT_EQ(prompts().mid(prompts().size() - 2), (QStringList{"Take Preview?", "Check backside windows"}));
    EXPECT_TRUE(stock->optsummary->Value());
}

} // namespace

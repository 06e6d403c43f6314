// Receipt and payment vouchers without the screen: the ledger lines and header amounts worked out
// from what is typed, the numbers, and the save, edit and delete with the bills' balances.

#include "accounts/receiptvoucher.h"
#include "platform/data/faults.h"
#include "platform/data/locks.h"
#include "platform/reports/reporttemplate.h"
#include "platform/runtime/error.h"
#include "schema/schema.h"
#include "tests/support/programfolder.h"
#include "tests/support/serverdb.h"

using namespace testsupport;
using accounts::BuiltLine;
using accounts::VoucherMode;

namespace {

// The fourth name of StandardLedgers is left out here, so these cases use nets that need no line
// for paise. ThePaiseOfTheBillsGoToDiscountOnAccount gives all four names.
const accounts::StandardLedgers Standard{"Discount on Sales", "Discount on Purchase", "TDS on Account"};

// Flattens a posting to marker, ledger, debit and credit so that whole lists can be compared and a
// failure prints readably. QString::number keeps six significant digits by default: 2500.75 comes
// out whole, but 10000.75 would read "10000.8", so larger amounts with paise need another format.
QStringList lineText(const BuiltLine &l)
{
    return {l.marker, l.ledger, QString::number(l.debit), QString::number(l.credit)};
}

// Runs voucherPostings for the account "State Bank" and the three names in Standard, and keeps the
// lines in the order they come back. That order is therefore part of what the cases check: the
// account first, then the bills' ledgers, then discount and TDS.
std::vector<QStringList> built(VoucherMode mode, double net, double disc, double tds,
                               std::vector<accounts::BillAmount> bills)
{
    std::vector<QStringList> out;
    for (const BuiltLine &l : accounts::voucherPostings({mode, "State Bank", net, disc, tds, std::move(bills)}, Standard))
        out.push_back(lineText(l));
    return out;
}

// The account takes the net less discount and TDS, so a receipt of 1000 with 20 and 30 debits the
// bank 950, and 950 + 20 + 30 meets the 1000 credited to the parties. A payment swaps the two
// sides. A discount of -10 raises the bank to 1010 and stands as a positive 10 on the opposite
// side, while a bank amount below zero (40 - 30 - 20 = -10) stays on its own side with its sign.
// Zero discount or TDS gives no line, and a journal gives no lines at all.
TEST(VoucherPostings, LinesOfEachCase)
{
    // "A" comes twice with "B" between, so the expected 750 shows that bills are added up per
    // ledger (600 + 150) and that the ledger keeps the place of its first bill.
    const std::vector<accounts::BillAmount> bills{{"A", 600}, {"B", 250}, {"A", 150}};
    const struct {
        const char *what;
        VoucherMode mode;
        double net, disc, tds;
        std::vector<accounts::BillAmount> bills;
        std::vector<QStringList> lines;
    } cases[] = {
        {"receipt", VoucherMode::Receipt, 1000, 20, 30, bills,
         {{"TO", "State Bank", "950", "0"}, {"BY", "A", "0", "750"}, {"BY", "B", "0", "250"},
          {"TO", "Discount on Sales", "20", "0"}, {"TO", "TDS on Account", "30", "0"}}},
        {"payment", VoucherMode::Payment, 1000, 20, 30, bills,
         {{"TO", "State Bank", "0", "950"}, {"BY", "A", "750", "0"}, {"BY", "B", "250", "0"},
          {"TO", "Discount on Purchase", "0", "20"}, {"TO", "TDS on Account", "0", "30"}}},
        {"discount -10", VoucherMode::Receipt, 1000, -10, 0, {{"A", 1000}},
         {{"TO", "State Bank", "1010", "0"}, {"BY", "A", "0", "1000"}, {"TO", "Discount on Sales", "0", "10"}}},
        {"payment discount -10", VoucherMode::Payment, 1000, -10, 0, {{"A", 1000}},
         {{"TO", "State Bank", "0", "1010"}, {"BY", "A", "1000", "0"}, {"TO", "Discount on Purchase", "10", "0"}}},
        {"discount and TDS 0", VoucherMode::Receipt, 500, 0, 0, {{"A", 500}},
         {{"TO", "State Bank", "500", "0"}, {"BY", "A", "0", "500"}}},
        {"first line without a name", VoucherMode::Receipt, 500, 0, 0, {{"", 100}, {"A", 400}},
         {{"TO", "State Bank", "500", "0"}}},
        {"names differing in blanks", VoucherMode::Receipt, 300, 0, 0, {{"A ", 100}, {"  A", 200}, {"", 5}},
         {{"TO", "State Bank", "300", "0"}, {"BY", "A", "0", "300"}}},
        {"discount and TDS above the net", VoucherMode::Receipt, 40, 30, 20, {{"A", 40}},
         {{"TO", "State Bank", "-10", "0"}, {"BY", "A", "0", "40"}, {"TO", "Discount on Sales", "30", "0"},
          {"TO", "TDS on Account", "20", "0"}}},
        {"journal mode", VoucherMode::Journal, 1000, 20, 30, bills, {}},
    };
    // Two cases fix how names are read. A bill without a name ends the party lines, so the 400 of
    // "A" after it gets none. Names are compared without the blanks around them, so "A " with 100
    // and "  A" with 200 become one line "A" of 300.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(built(c.mode, c.net, c.disc, c.tds, c.bills), c.lines);
    }
}

// The bank line alone is 950. Only with the discount of 20 and the TDS of 30 on the same side does
// the debit total come back to the net of 1000, which is the figure netMatchesDebitTotal compares
// in the next test.
TEST(VoucherPostings, TheReceiptsDebitTotalIsTheNet)
{
    double debit = 0;
    for (const BuiltLine &l :
         accounts::voucherPostings({VoucherMode::Receipt, "Cash", 1000, 20, 30, {{"A", 600}, {"B", 250}, {"A", 150}}},
                                   Standard))
        debit += l.debit;
    EXPECT_EQ(QString::number(debit, 'f', 2), "1000.00");
}

// The net is whole rupees, the bills keep their paise: the paise between go to "Discount on
// Account" on the side that balances, and the check before saving leaves that line out of the
// debit total where it stands beside the account ledger.
TEST(VoucherPostings, ThePaiseOfTheBillsGoToDiscountOnAccount)
{
    // The fourth name is the ledger that takes the paise between the bills and the rounded net.
    const accounts::StandardLedgers ledgers{"Discount on Sales", "Discount on Purchase", "TDS on Account",
                                            "Discount on Account"};
    // Bills of 1500.50 under a net of 1500 leave the receipt's credit 0.50 too high, so the extra
    // line is a debit and the debit total becomes 1500.50. Bills of 1501.50 under a net of 1502
    // leave it 0.50 too low, so the line is a credit and the debit total stays 1502.00. With
    // discount and TDS the bank gets 2501 - 50 = 2451, and the missing 0.25 is still measured from
    // the net to the bills. For a payment the sides are the other way round.
    const struct {
        const char *what;
        VoucherMode mode;
        double net, disc, tds;
        std::vector<accounts::BillAmount> bills;
        std::vector<QStringList> lines;
        const char *debitTotal;
    } cases[] = {
        {"receipt of 1000.50 and 500", VoucherMode::Receipt, 1500, 0, 0, {{"A", 1000.50}, {"A", 500}},
         {{"TO", "State Bank", "1500", "0"}, {"BY", "A", "0", "1500.5"}, {"TO", "Discount on Account", "0.5", "0"}},
         "1500.50"},
        {"receipt of 1001.50 and 500", VoucherMode::Receipt, 1502, 0, 0, {{"A", 1001.50}, {"A", 500}},
         {{"TO", "State Bank", "1502", "0"}, {"BY", "A", "0", "1501.5"}, {"TO", "Discount on Account", "0", "0.5"}},
         "1502.00"},
        {"receipt with discount and TDS", VoucherMode::Receipt, 2501, 20, 30, {{"A", 2500.75}},
         {{"TO", "State Bank", "2451", "0"}, {"BY", "A", "0", "2500.75"}, {"TO", "Discount on Sales", "20", "0"},
          {"TO", "TDS on Account", "30", "0"}, {"TO", "Discount on Account", "0", "0.25"}},
         "2501.00"},
        {"payment of 1000.50 and 500", VoucherMode::Payment, 1500, 0, 0, {{"B", 1000.50}, {"B", 500}},
         {{"TO", "State Bank", "0", "1500"}, {"BY", "B", "1500.5", "0"}, {"TO", "Discount on Account", "0", "0.5"}},
         "1500.50"},
        {"payment of 6000.75", VoucherMode::Payment, 6001, 0, 0, {{"B", 6000.75}},
         {{"TO", "State Bank", "0", "6001"}, {"BY", "B", "6000.75", "0"}, {"TO", "Discount on Account", "0.25", "0"}},
         "6001.00"},
        // A net that is not the bills' total in rupees takes no line; the voucher stays out of balance.
        {"net apart from the bills", VoucherMode::Receipt, 1600, 0, 0, {{"A", 1500.50}},
         {{"TO", "State Bank", "1600", "0"}, {"BY", "A", "0", "1500.5"}}, "1600.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = accounts::voucherPostings({c.mode, "State Bank", c.net, c.disc, c.tds, c.bills}, ledgers);
        std::vector<QStringList> text;
        std::vector<accounts::LedgerLine> posted;
        double debit = 0;
        for (const BuiltLine &l : lines) {
            text.push_back(lineText(l));
            // LedgerLine carries the ledger and the two amounts without the TO or BY marker; it is
            // the form a voucher is saved in, see receipt() below.
            posted.push_back({l.ledger, l.debit, l.credit});
            debit += l.debit;
        }
        EXPECT_EQ(text, c.lines);
        EXPECT_EQ(QString::number(debit, 'f', 2), c.debitTotal);
        // The expected balance hangs on the case's name, so renaming that case means changing this
        // text too. It is the one list where debit and credit differ: 1600 against 1500.50.
        const bool rounded = QString::fromLatin1(c.what) != QLatin1String("net apart from the bills");
        EXPECT_EQ(accounts::postedTotals(posted).balanced(), rounded);
        // This check looks at the net and the debit side, not at the balance. The case that is out
        // of balance passes it, because its debit total of 1600 equals its net, so postedTotals
        // has to be asked separately.
        EXPECT_EQ(accounts::netMatchesDebitTotal(c.mode, c.net, debit, posted, ledgers), true);
    }
}

// Halves go to the even rupee: 1500.50 becomes 1500 and 1501.50 becomes 1502, and the lines' own
// TDS of 12.50 becomes 12. A TDS rate works on the rounded subtotal, 2 % of 1502 being 30.04 and
// so 30. Without line sums the typed 77 is kept. With addTotalHeader the typed 5 outlives both the
// rate, which would give 30, and the lines' TDS of 9. Fields a case does not name keep the
// defaults of HeaderInputs.
TEST(VoucherHeaderAmounts, SubtotalRatesAndRounding)
{
    using accounts::HeaderInputs;
    using accounts::LineSums;
    const struct {
        const char *what;
        HeaderInputs in;
        double subtotal, tds, net;
    } cases[] = {
        {"1000.50 and 500", {.lines = LineSums{1500.50}}, 1500, 0, 1500},
        {"1001.50 and 500", {.lines = LineSums{1501.50}}, 1502, 0, 1502},
        {"TDS 2 % of 1502", {.lines = LineSums{1502}, .tdsRate = 2}, 1502, 30, 1502},
        {"TDS rate 0: the lines' TDS rounded", {.lines = LineSums{1502, 12.5}}, 1502, 12, 1502},
        {"a typed TDS stays until the lines change", {.lines = std::nullopt, .subtotal = 1502, .tdsAmount = 77}, 1502, 77, 1502},
        {"Add Total header keeps the amounts", {.lines = LineSums{1502, 9}, .tdsRate = 2, .tdsAmount = 5,
                                                .addTotalHeader = true}, 1502, 5, 1502},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const accounts::HeaderAmounts a = accounts::headerAmounts(c.in);
        EXPECT_EQ(a.subtotal, c.subtotal);
        EXPECT_EQ(a.tdsAmount, c.tds);
        EXPECT_EQ(a.net, c.net);   // never reduced by TDS, deduction or discount
    }
}

// 10 % of 1234.50 is 123.45, which comes back as whole rupees, 123.
TEST(VoucherHeaderAmounts, LineRatesRoundHalfToEven)
{
    EXPECT_EQ(accounts::lineRateAmount(1234.50, 10), 123);
    EXPECT_EQ(accounts::lineRateAmount(0, 10), 0);
}

// Gives each store test a small company: four ledgers, two open bills of Apex and one earlier
// settlement. The tests save receipts against these bills and read the tables back, so the opening
// balances of 6000 for bill 70 and 2000 for bill 71 are the starting point of their sums.
class VoucherStoreTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // 13 Cash-in-Hand, 12 Bank Accounts, 14 Sundry Debtors.
        db.execute("INSERT INTO PartyMaster (partycode, partyname, groupcode, STOCKREM) VALUES (1, 'Cash', 13, 'N'), "
                   "(3, 'State Bank', 12, 'N'), (5, 'Apex', 14, 'N'), (6, 'Bharat', 14, 'N')");
        // A bill of 10000 settled 4000 on an earlier voucher, and a second open bill.
        db.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, netamt, "
                   "BalanceAmount) VALUES (70, 7, '2008-04-10', 'Invoice', 'SI', 3, 5, 10000, 6000), "
                   "(71, 8, '2008-04-11', 'Invoice', 'EI', 3, 5, 2000, 2000)");
        // The earlier settlement is a detail line without a header. It keeps 4000 of bill 70
        // settled through every save and delete, which is why the tests count one PayRecDtl row
        // where nothing was saved. As no header has number 900, entry numbers still start from 1.
        db.execute("INSERT INTO PayRecDtl (EntryNo, srno, Type, invno, InvEntryNo, totalamt, LEDGERCODE, clientcode) "
                   "VALUES (900, 1, 'Ags.Ref', 7, 70, 4000, 5, 3)");
    }
    // Company 3 and its accounting year. The bills above carry clientcode 3, and voucher numbers
    // are counted within this company and these dates.
    const accounts::Series year{3, rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31)};

    // A line settling a bill of Apex. `invno` is the number on the bill, while `entry` is the
    // InvHead key by which its balance is found; 0 there stands for a bill typed but not picked.
    // The date is 10 April for every line, whatever the bill's own date.
    static accounts::VoucherBillLine bill(int srno, double invno, double entry, double amount)
    {
        accounts::VoucherBillLine l;
        l.srno = srno;
        l.ledger = "Apex";
        l.crdr = "Cr";
        l.type = "Ags.Ref";
        l.invType = "Labour";
        l.invno = invno;
        l.invdate = rt::Date::fromYmd(2008, 4, 10);
        l.invEntryNo = entry;
        l.amount = amount;
        return l;
    }
    // Builds a receipt that passes the balance check: the total of the lines is at once the net,
    // the subtotal, the bank's debit and Apex's credit. A test that wants another account or an
    // unbalanced voucher replaces `ledgerLines` afterwards. The number is 1 each time, so a second
    // new receipt finds it taken and gets another.
    static accounts::Voucher receipt(std::vector<accounts::VoucherBillLine> lines)
    {
        accounts::Voucher v;
        v.mode = VoucherMode::Receipt;
        v.voucherNo = 1;
        v.entryDate = rt::Date::fromYmd(2008, 5, 5);
        v.chqdate = v.entryDate;
        v.account = "State Bank";
        double total = 0;
        for (const auto &l : lines)
            total += l.amount;
        v.net = v.subtotal = total;
        // Moved last, since the total above is read from the same lines.
        v.lines = std::move(lines);
        v.ledgerLines = {{"State Bank", total, 0}, {"Apex", 0, total}};
        return v;
    }
    QString balance(int entry) { return scalar("SELECT BalanceAmount FROM InvHead WHERE ENTRYNO = ?", {entry}).toString(); }
};

// Each save has to undo what the voucher settled before. Bill 70 goes from 6000 to 0, and the edit
// down to 5000 leaves 1000 because it counts from 6000 again and not from 0. The third save moves
// the voucher to bill 71, so 70 returns to 6000 and 71 falls to 1500 until the delete brings back
// 2000.
TEST_F(VoucherStoreTest, BillBalancesFollowSaveEditDropAndDelete)
{
    auto key = accounts::saveVoucher(db, receipt({bill(1, 7, 70, 6000)}), std::nullopt, year, 1);
    EXPECT_EQ(balance(70), "0");
    key = accounts::saveVoucher(db, receipt({bill(1, 7, 70, 5000)}), key, year, 1);
    EXPECT_EQ(balance(70), "1000");
    // The bill dropped on edit gets its balance back.
    key = accounts::saveVoucher(db, receipt({bill(1, 8, 71, 500)}), key, year, 1);
    EXPECT_EQ(balance(70), "6000");
    EXPECT_EQ(balance(71), "1500");
    accounts::deleteVoucher(db, key, {"State Bank", "Apex"});
    EXPECT_EQ(balance(71), "2000");
    EXPECT_EQ(rows("SELECT count(*) FROM PayRecHeader"), (std::vector<QStringList>{{"0"}}));
    EXPECT_EQ(rows("SELECT count(*) FROM account"), (std::vector<QStringList>{{"0"}}));
    EXPECT_EQ(rows("SELECT partyname FROM PartyMaster WHERE STOCKREM = 'Y' ORDER BY partycode"),
              (std::vector<QStringList>{{"State Bank"}, {"Apex"}}));
}

// The balance returns to 6000 and not to the bill's full 10000, because the 4000 of entry 900
// still counts.
TEST_F(VoucherStoreTest, ADeletedVouchersBillStandsAtItsEarlierSettlement)
{
    const auto key = accounts::saveVoucher(db, receipt({bill(1, 7, 70, 6000)}), std::nullopt, year, 1);
    accounts::deleteVoucher(db, key, {});
    EXPECT_EQ(balance(70), "6000");
}

TEST_F(VoucherStoreTest, LinesKeepTheirGridRowsAndOnAccountStoresNoBill)
{
    accounts::VoucherBillLine onAccount;
    onAccount.srno = 3;
    onAccount.ledger = "Apex";
    onAccount.type = "On A/c";
    onAccount.invType = "Labour";
    onAccount.invno = 99;
    onAccount.amount = 250;
    accounts::VoucherBillLine empty;
    empty.srno = 2;
    // A line typed without a picked bill lowers no balance.
    accounts::VoucherBillLine typed = bill(4, 8, 0, 100);
    auto v = receipt({bill(1, 7, 70, 1000), empty, onAccount, typed});
    accounts::saveVoucher(db, v, std::nullopt, year, 1);
    EXPECT_EQ(rows("SELECT srno, Type, InvType, invno, invdate, invamt, balamt, InvEntryNo, totalamt FROM PayRecDtl "
                   "WHERE EntryNo = 1 ORDER BY srno"),
              (std::vector<QStringList>{{"1", "Ags.Ref", "Labour", "7", "10/04/2008", "0", "0", "70", "1000"},
                                        {"3", "On A/c", "<null>", "<null>", "<null>", "<null>", "<null>", "0", "250"},
                                        {"4", "Ags.Ref", "Labour", "8", "10/04/2008", "0", "0", "0", "100"}}));
    EXPECT_EQ(balance(71), "2000");
}

// Entry numbers run on across the modes, so the payment with entry 41 makes the receipt 42. The
// receipt number does not follow the payment's 9 and stays 1.
TEST_F(VoucherStoreTest, AnEditKeepsEntryAndTimeAndWritesTheEditingUser)
{
    db.execute("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype, clientcode, entrydate) "
               "VALUES (41, 9, 'I', 3, '2008-05-01')");
    const auto key = accounts::saveVoucher(db, receipt({bill(1, 7, 70, 100)}), std::nullopt, year, 1);
    EXPECT_EQ(key.entryNo, 42);
    // A fixed time is written in so that a later edit that stamped the current time would show.
    db.execute("UPDATE PayRecHeader SET TIMEALL = '2008-05-05 09:10:11' WHERE EntryNo = 42");
    const auto edited = accounts::saveVoucher(db, receipt({bill(1, 7, 70, 200)}), key, year, 2);
    EXPECT_EQ(edited.entryNo, 42);
    EXPECT_EQ(rows("SELECT EntryNo, receiptno, TIMEALL, usercode, totalamt, custcode, ledgercode, paytype FROM "
                   "PayRecHeader WHERE entrytype = 'R'"),
              (std::vector<QStringList>{{"42", "1", "05/05/2008 9:10:11", "2", "200", "5", "3", "BANK"}}));
    // The edit replaces the ledger lines: two rows of 200 remain, with none of the first save's
    // 100 beside them.
    EXPECT_EQ(rows("SELECT EntryNo, chlnno, type, SRNO, ledgercode, DR, CR FROM account ORDER BY SRNO"),
              (std::vector<QStringList>{{"42", "1", "Receipt", "1", "3", "200", "0"},
                                        {"42", "1", "Receipt", "2", "5", "0", "200"}}));
}

// The receipt count skips 40 of company 4, 50 dated a day before the year and 60 of a journal, so
// it starts at 1; the payment after 30 is 31. The entry number looks at all four rows and becomes
// 5. A voucher number of 0 asks for the next free one.
TEST_F(VoucherStoreTest, NumbersPerModeCompanyAndYear)
{
    // Payments, another company's receipts and last year's do not count.
    db.execute("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype, clientcode, entrydate) VALUES "
               "(1, 30, 'I', 3, '2008-05-01'), (2, 40, 'R', 4, '2008-05-01'), (3, 50, 'R', 3, '2008-03-31'), "
               "(4, 60, 'J', 3, '2008-06-01')");
    EXPECT_EQ(accounts::nextVoucherNumber(db, VoucherMode::Receipt, year), 1);
    EXPECT_EQ(accounts::nextVoucherNumber(db, VoucherMode::Payment, year), 31);
    auto v = receipt({bill(1, 7, 70, 100)});
    v.voucherNo = 0;
    const auto first = accounts::saveVoucher(db, v, std::nullopt, year, 1);
    EXPECT_EQ((std::pair{first.entryNo, first.voucherNo}), (std::pair{5, 1}));
    // The box's number is kept while free, else the next one.
    v.voucherNo = 7;
    EXPECT_EQ(accounts::saveVoucher(db, v, std::nullopt, year, 1).voucherNo, 7);
    EXPECT_EQ(accounts::saveVoucher(db, v, std::nullopt, year, 1).voucherNo, 8);
}

// The pay type follows the account: "Cash", in group 13, is stored as "CHASH", while "State Bank"
// gives "BANK" in the edit test above. The text is compared letter for letter.
TEST_F(VoucherStoreTest, CashVouchersArePaidInCash)
{
    auto v = receipt({bill(1, 7, 70, 100)});
    v.account = "Cash";
    v.ledgerLines = {{"Cash", 100, 0}, {"Apex", 0, 100}};
    accounts::saveVoucher(db, v, std::nullopt, year, 1);
    EXPECT_EQ(scalar("SELECT paytype FROM PayRecHeader").toString(), "CHASH");
}

// One paisa between the sides is enough to refuse the voucher. The single detail row counted
// afterwards is the earlier settlement from SetUp, and the bill still stands at 6000.
TEST_F(VoucherStoreTest, AnUnbalancedVoucherLeavesNothingWritten)
{
    auto v = receipt({bill(1, 7, 70, 6000)});
    v.ledgerLines = {{"State Bank", 6000, 0}, {"Apex", 0, 5999.99}};
    try {
        accounts::saveVoucher(db, v, std::nullopt, year, 1);
        FAIL() << "saved";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), accounts::UnbalancedLines);
    }
    EXPECT_EQ(rows("SELECT (SELECT count(*) FROM PayRecHeader), (SELECT count(*) FROM PayRecDtl), "
                   "(SELECT count(*) FROM account)"),
              (std::vector<QStringList>{{"0", "1", "0"}}));
    EXPECT_EQ(balance(70), "6000");
}

// The balance is the bill's netamt less the settlements in PayRecDtl: 10000 - 4000 for bill 70.
TEST_F(VoucherStoreTest, BalanceOfABill)
{
    EXPECT_EQ(accounts::CalcBalanceAmount(db, 71), 2000);   // unsettled: its netamt
    EXPECT_EQ(accounts::CalcBalanceAmount(db, 70), 6000);
    EXPECT_EQ(accounts::CalcBalanceAmount(db, 555), 0);     // no such bill
}

// Both receipts ask for number 1 over separate connections, and the second is moved on. Both
// settlements count in the one balance: 2000 - 100 - 200 = 1700.
TEST_F(VoucherStoreTest, TwoDesksSavingNewVouchersGetDifferentNumbers)
{
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    const auto a = accounts::saveVoucher(other, receipt({bill(1, 8, 71, 100)}), std::nullopt, year, 1);
    const auto b = accounts::saveVoucher(db, receipt({bill(1, 8, 71, 200)}), std::nullopt, year, 2);
    EXPECT_NE(a.entryNo, b.entryNo);
    EXPECT_NE(a.voucherNo, b.voucherNo);
    EXPECT_EQ(balance(71), "1700");
}

// On a server a voucher locks the bills it settles after writing its lines, so a delete of the
// bill on another desk in between could not see them: the voucher, once it holds the bill's
// lock, finds it gone and stores nothing.
TEST_F(VoucherStoreTest, ABillDeletedOnAnotherDeskWhileTheVoucherSettlesItLeavesNothingStored)
{
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    bool deleted = false;
    // The hook sees each statement before it runs. It waits for the first advisory lock taken
    // inside a transaction, the moment when the voucher's lines are written but not committed, and
    // there plays the other desk's delete of bill 71 to its end.
    data::setStatementFaultHook([&](const QString &sql, bool inTransaction) {
        if (deleted || !inTransaction || !sql.contains(QLatin1String("(SELECT pg_advisory_xact_lock(")))
            return;
        // Set before the delete's own statements, since these also take a lock in a transaction
        // and would otherwise set off the delete again from inside itself.
        deleted = true;   // the invoice's delete, as its screen makes it
        data::Transaction remove(other);
        data::lockFor(other, QStringLiteral("document:invhead:71"));
        // The count is 0 although the voucher has written its line, because another connection
        // does not see uncommitted rows. A failure here leaves only the lambda, before the bill is
        // deleted.
        ASSERT_EQ(other.scalar("select count(*) from PayRecDtl where InvEntryNo=71").toLong(), 0);
        other.execute("delete from InvHead where ENTRYNO=71");
        // The commit also frees the bill's lock, which PostgreSQL holds to the end of the
        // transaction; the voucher's save needs that lock to go on.
        remove.commit();
    });
    long raised = 0;
    QString said;
    try {
        accounts::saveVoucher(db, receipt({bill(1, 8, 71, 500)}), std::nullopt, year, 1);
    } catch (const rt::Error &e) {
        raised = e.number();
        said = e.description();
    }
    // The hook refers to `deleted` and `other`, which live in this test, so it is taken off before
    // the queries below and before they go out of scope.
    data::setStatementFaultHook({});
    EXPECT_TRUE(deleted);
    EXPECT_EQ(raised, 3021);
    EXPECT_EQ(said, "A Bill This Voucher Settles Was Deleted Meanwhile: Nothing Was Saved");
    EXPECT_EQ(db.scalar("select count(*) from PayRecDtl").toLong(), 1) << "only the earlier voucher's line";
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(db.scalar("select count(*) from PayRecHeader").toLong() + db.scalar("select count(*) from account").toLong(), 0);
}

// Reads the voucher's report from the resources in the source tree, so a missing or unreadable
// template fails here and not at the first print.
TEST(VoucherPrint, TheTemplateReads)
{
    EXPECT_NO_THROW(reports::loadTemplate(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") +
                                          QString::fromLatin1(accounts::VoucherReportFile)));
}

} // namespace

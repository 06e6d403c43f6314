// Vouchers by the hundred, seeded: receipts and payments settling random bills with random
// discounts and TDS (on the lines, and by header rates typed after the bills), and journal vouchers of random lines, all in paise, entered and saved on their
// screens into one company file that also holds bills and moved stock. Then every stored document
// balances to the paisa, every voucher the screen showed balanced was saved (and none it showed
// out of balance), every bill's balance is in paise, the trial balance agrees and the balance sheet
// balances with the closing stock.

#include "accounts/finalaccounts.h"
#include "accounts/frmjv.h"
#include "accounts/frmrecptissueent.h"
#include "accounts/ledgerposting.h"
#include "accounts/trialbalance.h"
#include "tests/accounts/accountsfixture.h"
#include "tests/support/propertyrun.h"

#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <QRandomGenerator>

namespace {

using Col = frmRecptIssueEnt::BillCol;
using accounts::AccountGrid;
using accounts::VoucherMode;

const rt::Date YearFrom = rt::Date::fromYmd(2008, 4, 1);
const rt::Date YearTo = rt::Date::fromYmd(2009, 3, 31);
constexpr int Customers = 6, Suppliers = 6, BillsEach = 12;
// Of each kind; a tenth of them in the everyday run.
const int Documents = testsupport::propertyDocuments(200);

QString rupees(long long paise) { return QString::number(double(paise) / 100.0, 'f', 2); }

class VoucherPropertyTest : public AccountsScreenTest {
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        run::YearStartDate = YearFrom;
        run::YearEndDate = YearTo;
        run::SelectionDate = rt::Date::fromYmd(2008, 10, 1);
        run::DrillDownNumber = 0;
        db().execute(QStringLiteral(
            "INSERT INTO PartyMaster (partycode, partyname, groupcode, suptypecode, STOCKREM) VALUES "
            "(20, 'Capital', 4, 0, 'N'), (21, 'Purchase', 7, 0, 'N'), (30, 'Discount on Sales', 2, 4, 'N'), "
            "(31, 'Discount on Purchase', 1, 9, 'N'), (32, 'TDS on Account', 2, 19, 'N'), "
            "(33, 'Discount on Account', 2, 21, 'N'), (34, 'Profit and Loss A/c', 1, 22, 'N')"));
        for (int c = 0; c < Customers; ++c)
            db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, STOCKREM) VALUES "
                                        "(?, ?, 14, 'N')"),
                         {100 + c, QStringLiteral("Customer %1").arg(c)});
        for (int s = 0; s < Suppliers; ++s)
            db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, STOCKREM) VALUES "
                                        "(?, ?, 15, 'N')"),
                         {200 + s, QStringLiteral("Supplier %1").arg(s)});
        // Two items valued at their rate; the bills move them.
        db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, rate, wom) VALUES "
                                    "(1, 'ST-1', 'Steel bar', 12.35, 1), (2, 'BR-2', 'Brass rod', 40.10, 1)"));
        // Capital brought in as cash.
        db().execute(QStringLiteral("INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES "
                                    "(1, '2008-04-01', 250000.55), (20, '2008-04-01', -250000.55)"));
    }
    void TearDown() override
    {
        closeScreens();
        AccountsScreenTest::TearDown();
    }

    long long paiseBetween(long long low, long long high)
    {
        return low + static_cast<long long>(rng.bounded(quint64(high - low + 1)));
    }

    // Invoices to each customer and bills of each supplier, with their ledger lines and their
    // stock: each bill's items come in (purchases) or go out (excise invoices). Numbers 1001 on.
    void bills()
    {
        data::Transaction t(db());
        int number = 1001, entry = 5001;
        for (int side = 0; side < 2; ++side)
            for (int p = 0; p < (side == 0 ? Customers : Suppliers); ++p)
                for (int b = 0; b < BillsEach; ++b, ++number, ++entry) {
                    const bool invoice = side == 0;
                    const long long net = paiseBetween(10000, 5000000);
                    const int party = (invoice ? 100 : 200) + p;
                    const rt::Date date = rt::DateAdd(QStringLiteral("d"), int(rng.bounded(150)), YearFrom);
                    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, "
                                                "clientcode, partycode, netamt, BalanceAmount) VALUES (?, ?, ?, ?, ?, 3, ?, ?, ?)"),
                                 {entry, number, date, invoice ? QStringLiteral("Invoice") : QStringLiteral("Purchase"),
                                  invoice ? QStringLiteral("EI") : QStringLiteral("SupPurchase"), party,
                                  double(net) / 100.0, double(net) / 100.0});
                    db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (?, ?, ?, ?)"),
                                 {entry, number, 1 + int(rng.bounded(2)), invoice ? 1 + int(rng.bounded(20)) : 20 + int(rng.bounded(40))});
                    const QString partyName = invoice ? QStringLiteral("Customer %1").arg(p) : QStringLiteral("Supplier %1").arg(p);
                    const double amount = double(net) / 100.0;
                    if (invoice)
                        accounts::postLedgerLines(db(), accounts::PostingDocument::salesInvoice("EI", entry, number, date, ""),
                                                  {{partyName, amount, 0}, {QStringLiteral("Sales"), std::nullopt, amount}});
                    else
                        accounts::postLedgerLines(db(), accounts::PostingDocument::purchaseBill(entry, number, date, ""),
                                                  {{QStringLiteral("Purchase"), amount, 0}, {partyName, std::nullopt, amount}});
                }
        t.commit();
    }

    // The screen in browse, in the mode: a voucher left in entry is abandoned by button 5 (which
    // closes the screen once it reads "EXIT"; it opens again).
    frmRecptIssueEnt &voucherScreen(VoucherMode mode)
    {
        if (frmRecptIssueEnt *open = forms::DefaultIfCreated<frmRecptIssueEnt>();
            open && open->isLoaded() && open->Command1[0]->Caption() == QLatin1String("SAVE"))
            open->Command1[5]->raiseClick();
        frmRecptIssueEnt &f = screen<frmRecptIssueEnt>();
        (mode == VoucherMode::Payment ? f.optissue : f.optreceipt)->setValue(true);
        return f;
    }

    // The account grid as the screen shows it, in paise.
    static std::pair<long long, long long> shownTotals(const AccountGrid &g)
    {
        long long dr = 0, cr = 0;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            dr += money::paise(rt::Val(g.TextMatrix(r, AccountGrid::DebitCol)));
            cr += money::paise(rt::Val(g.TextMatrix(r, AccountGrid::CreditCol)));
        }
        return {dr, cr};
    }

    // One receipt or payment: a party, one to three of its open bills picked through the list, some
    // settled in part by a typed amount, a line discount or TDS by rate, now and then a line on
    // account and now and then a subtotal typed apart from the bills. Returns whether the screen
    // showed the lines balanced.
    bool enterVoucher(VoucherMode mode, frmRecptIssueEnt &f)
    {
        const bool receipt = mode == VoucherMode::Receipt;
        f.Command1[0]->raiseClick();
        f.cmbTax1->setText(rng.bounded(2) ? QStringLiteral("Cash") : QStringLiteral("State Bank"));
        const int p = int(rng.bounded(receipt ? Customers : Suppliers));
        const QString party = receipt ? QStringLiteral("Customer %1").arg(p) : QStringLiteral("Supplier %1").arg(p);
        f.fa->setTextMatrix(1, Col::LedgerCol, party);
        auto open = rows(QStringLiteral("SELECT chlnno FROM InvHead WHERE partycode = ? AND entrytype = ? AND "
                                        "BalanceAmount > 0 ORDER BY chlnno"),
                         {(receipt ? 100 : 200) + p, receipt ? QStringLiteral("Invoice") : QStringLiteral("Purchase")});
        const int offeredBills = int(open.size());
        const int picks = std::min<int>(offeredBills, 1 + int(rng.bounded(3)));
        int row = 1;
        for (int i = 0; i < picks; ++i, ++row) {
            const size_t at = size_t(rng.bounded(quint32(open.size())));
            const QString bill = open[at].at(0);
            open.erase(open.begin() + std::ptrdiff_t(at));
            int offered = -1;
            pickInLookupBy(receipt ? QStringLiteral("Invoice No") : QStringLiteral("Purchase No"), bill, &offered);
            f.fa->CellButtonClick(row, Col::ChlnCol);
            EXPECT_EQ(offered, offeredBills) << "the party's open bills";
            EXPECT_EQ(f.fa->TextMatrix(row, Col::ChlnCol), bill);
            const double pending = rt::Val(f.fa->TextMatrix(row, Col::AmountCol));
            if (rng.bounded(3) == 0 && pending > 1) {
                // Part of the bill, in paise.
                const long long part = paiseBetween(100, money::paise(pending) - 1);
                f.fa->setTextMatrix(row, Col::AmountCol, rupees(part));
                f.fa->AfterEdit(row, Col::AmountCol);
            }
            const int kind = int(rng.bounded(5));
            if (kind == 1 || kind == 2) {
                const int col = kind == 1 ? Col::DiscPerCol : Col::TdsPerCol;
                f.fa->setTextMatrix(row, col, QString::number(rng.bounded(50) / 10.0));
                f.fa->AfterEdit(row, col);
            }
        }
        if (picks == 0 || rng.bounded(6) == 0) {
            f.fa->setTextMatrix(row, Col::LedgerCol, party);
            f.fa->setTextMatrix(row, Col::CrDrCol, QStringLiteral("Cr"));
            f.fa->setTextMatrix(row, Col::TypeCol, QStringLiteral("On A/c"));
            f.fa->setTextMatrix(row, Col::AmountCol, rupees(paiseBetween(100, 2000000)));
            f.fa->AfterEdit(row, Col::AmountCol);
        }
        // Now and then a TDS or discount rate typed in the header after the bills.
        if (rng.bounded(5) == 0)
            (rng.bounded(2) ? f.txttdsper : f.txtdiscper)->setText(QString::number(1 + rng.bounded(40) / 10.0));
        if (rng.bounded(12) == 0) {
            f.txtsubtotal->setText(QString::number(rt::Val(f.txtsubtotal->Text()) + 1 + rng.bounded(100)));
            f.SAVEfillaccountgridnew();
        }
        const auto [dr, cr] = shownTotals(*f.faac);
        return dr == cr;
    }

    // Saves the screen's voucher; whether a new one was stored.
    bool saveVoucher(frmRecptIssueEnt &f)
    {
        const QString before = value(QStringLiteral("SELECT count(*) FROM PayRecHeader"));
        ScreenTest::save(f.Command1[0], {forms::vbYes, forms::vbNo});
        lastPrompts = prompts();
        dialogs->clear();
        return value(QStringLiteral("SELECT count(*) FROM PayRecHeader")) != before;
    }

    // The books of the file: each document balanced in paise, the bills' balances in paise and
    // equal to their net less what was settled, the trial balance agreeing, and the balance
    // sheet balancing with the closing stock, which the bills moved.
    void expectBooksBalance()
    {
        EXPECT_EQ(rows(QStringLiteral("SELECT EntryNo, chlnno, type, sum(round(DR * 100)), sum(round(CR * 100)) FROM "
                                      "account WHERE amount IS NULL GROUP BY EntryNo, chlnno, type "
                                      "HAVING sum(round(DR * 100)) <> sum(round(CR * 100))")),
                  std::vector<QStringList>{});
        // Every amount stored in paise: the nearest double of a figure of two decimals.
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM account WHERE DR <> round(DR, 2) OR "
                                       "CR <> round(CR, 2)")),
                  "0");
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecDtl WHERE totalamt <> round(totalamt, 2)")), "0");
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PayRecHeader WHERE totalamt <> round(totalamt, 2)")), "0");
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM InvHead WHERE BalanceAmount <> round(BalanceAmount, 2)")),
                  "0");
        EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, BalanceAmount FROM InvHead WHERE BalanceAmount <> round(netamt - "
                                      "coalesce((SELECT sum(totalamt) FROM PayRecDtl d WHERE d.InvEntryNo = "
                                      "InvHead.ENTRYNO AND d.invno = InvHead.chlnno), 0), 2)")),
                  std::vector<QStringList>{});
        // Each voucher posts the TDS and the discount its head stores, no more and no less.
        EXPECT_EQ(rows(QStringLiteral(
                      "SELECT h.EntryNo, h.tdsamt, h.discamt FROM PayRecHeader h WHERE "
                      "round(abs(coalesce(h.tdsamt, 0)) * 100) <> coalesce((SELECT sum(round((coalesce(a.DR, 0) + "
                      "coalesce(a.CR, 0)) * 100)) FROM account a WHERE a.EntryNo = h.EntryNo AND a.chlnno = h.receiptno "
                      "AND a.type IN ('Receipt', 'Payment') AND a.ledgercode = 32), 0) OR "
                      "round(abs(coalesce(h.discamt, 0)) * 100) <> coalesce((SELECT sum(round((coalesce(a.DR, 0) + "
                      "coalesce(a.CR, 0)) * 100)) FROM account a WHERE a.EntryNo = h.EntryNo AND a.chlnno = h.receiptno "
                      "AND a.type IN ('Receipt', 'Payment') AND a.ledgercode IN (30, 31)), 0)")),
                  std::vector<QStringList>{});
        const accounts::TrialBalance tb = accounts::buildTrialBalance(db(), YearTo);
        EXPECT_GT(tb.debit, 0);
        EXPECT_EQ(tb.debit, tb.credit);
        accounts::FinalOptions o;
        o.from = YearFrom;
        o.to = YearTo;
        const accounts::FinalAccounts sheet = accounts::buildBalanceSheet(db(), o);
        EXPECT_GT(sheet.closingStock, 0);
        EXPECT_EQ(sheet.first.total, sheet.second.total);
    }

    // The save's reads failing: the voucher screens read no settings row, so the ledgers it
    // reads are out of reach (renamed away, as a read fails on either engine). Nothing stored,
    // the error said, and the same voucher saves once they are back.
    template <class Save>
    void expectRefusedWithTheLedgersOutOfReach(Save save)
    {
        db().execute(QStringLiteral("ALTER TABLE PartyMaster RENAME TO PartyMasterHeld"));
        const QString vouchers = value(QStringLiteral("SELECT count(*) FROM account"));
        const bool stored = save();
        db().execute(QStringLiteral("ALTER TABLE PartyMasterHeld RENAME TO PartyMaster"));
        EXPECT_FALSE(stored);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM account")), vouchers);
        EXPECT_FALSE(lastPrompts.filter(QStringLiteral("partymaster"), Qt::CaseInsensitive).isEmpty())
            << lastPrompts.join(QLatin1Char('|')).toStdString();
    }

    QRandomGenerator rng;
    QStringList lastPrompts;
};

TEST_F(VoucherPropertyTest, ReceiptsAndPaymentsSaveWhatTheyShowBalancedAndTheBooksBalance)
{
    rng.seed(6901);
    bills();
    // Receipts, then payments, into the same file.
    for (const VoucherMode mode : {VoucherMode::Receipt, VoucherMode::Payment}) {
        SCOPED_TRACE(mode == VoucherMode::Receipt ? "receipts" : "payments");
        int shownBalanced = 0, saved = 0, rounded = 0;
        for (int n = 0; n < Documents; ++n) {
            SCOPED_TRACE(n);
            frmRecptIssueEnt &f = voucherScreen(mode);
            const bool balanced = enterVoucher(mode, f);
            if (rng.bounded(8) == 0)
                expectRefusedWithTheLedgersOutOfReach([&] { return saveVoucher(f); });
            const bool stored = saveVoucher(f);
            EXPECT_EQ(stored, balanced) << "the screen showed the lines " << (balanced ? "balanced" : "out of balance")
                                        << "; said " << lastPrompts.join(QLatin1Char('|')).toStdString();
            shownBalanced += balanced;
            saved += stored;
            if (stored && value(QStringLiteral("SELECT count(*) FROM account WHERE ledgercode = 33 AND EntryNo = (SELECT "
                                               "max(EntryNo) FROM PayRecHeader)")) != "0")
                ++rounded;
        }
        EXPECT_EQ(saved, shownBalanced);
        EXPECT_GT(saved, Documents * 3 / 4);
        EXPECT_GT(rounded, 0) << "some vouchers left paise to Discount on Account";
        expectBooksBalance();
    }
}

TEST_F(VoucherPropertyTest, JournalVouchersSaveWhatTheyShowBalancedAndTheBooksBalance)
{
    rng.seed(6903);
    bills();
    const QStringList ledgers{"Cash", "Rent", "State Bank", "Capital", "Customer 1", "Supplier 2", "Purchase", "Sales"};
    frmJV &f = screen<frmJV>();
    int shownBalanced = 0, saved = 0;
    for (int n = 0; n < Documents; ++n) {
        SCOPED_TRACE(n);
        f.Command1[0]->raiseClick();
        f.txtnarr->setText(QStringLiteral("journal %1").arg(n));
        // Two to five lines: debits in paise, the last line crediting their total, now and then a paisa out.
        const int lines = 2 + int(rng.bounded(4));
        f.faac->clearLines();
        f.faac->setRows(lines + 2);
        long long debit = 0, credit = 0;
        for (int r = 1; r < lines; ++r) {
            const long long amount = paiseBetween(1, 9999999);
            const bool onDebit = r == 1 || rng.bounded(3) != 0;
            f.faac->setTextMatrix(r, AccountGrid::ParticularsCol, ledgers.at(int(rng.bounded(quint32(ledgers.size())))));
            f.faac->setTextMatrix(r, onDebit ? AccountGrid::DebitCol : AccountGrid::CreditCol, rupees(amount));
            (onDebit ? debit : credit) += amount;
        }
        const long long rest = debit - credit + (rng.bounded(10) == 0 ? 1 : 0);
        f.faac->setTextMatrix(lines, AccountGrid::ParticularsCol, ledgers.at(int(rng.bounded(quint32(ledgers.size())))));
        f.faac->setTextMatrix(lines, rest >= 0 ? AccountGrid::CreditCol : AccountGrid::DebitCol, rupees(std::llabs(rest)));
        f.calTotalfacc();
        const bool balanced = f.txtdr->Text() == f.txtnetamount->Text();
        const auto [dr, cr] = shownTotals(*f.faac);
        EXPECT_EQ(balanced, dr == cr);
        const QString before = value(QStringLiteral("SELECT count(DISTINCT EntryNo) FROM account WHERE type = 'JV'"));
        const auto save = [&] {
            dialogs->answer(forms::vbYes);
            f.Command1[0]->raiseClick();
            lastPrompts = prompts();
            dialogs->clear();
            return value(QStringLiteral("SELECT count(DISTINCT EntryNo) FROM account WHERE type = 'JV'")) != before;
        };
        if (balanced && rng.bounded(8) == 0)
            expectRefusedWithTheLedgersOutOfReach(save);
        const bool stored = save();
        EXPECT_EQ(stored, balanced);
        if (!stored)
            f.Command1[5]->raiseClick();
        shownBalanced += balanced;
        saved += stored;
    }
    EXPECT_EQ(saved, shownBalanced);
    // One in ten is a paisa out: three quarters of the whole run balance, over half of its tenth.
    EXPECT_GT(saved, testsupport::fullPropertyRun() ? Documents * 3 / 4 : Documents / 2);
    expectBooksBalance();
}

} // namespace

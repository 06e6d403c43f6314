// The invoice's money to the paisa: the ledger lines in paise before the sales line balances
// them, a line VAT of "None", amounts too large for the invoice, the two totals boxes, random
// invoices (some opened or saved while the settings are out of reach), and the ledger rebuild
// posting each invoice again from its figures.

#include "tests/sales/invoicefixture.h"

#include "accounts/ledgerrebuild.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "sales/invoicepostings.h"
#include "accounts/trialbalance.h"
#include "tests/support/propertyrun.h"
#include "tests/support/randomamounts.h"

#include <QDir>
#include <QFile>

namespace {

using accounts::AccountGrid;
using money::Dec;
using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

class InvoiceMoneyTest : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        sys::setSleepScale(0);
        db().execute("DELETE FROM GroupMaster WHERE GroupCode IN (1, 2)");
        db().execute("INSERT INTO GroupMaster (GroupCode, GroupName, naturegroup) VALUES (1, 'Sales Accounts', 'Income'), "
                     "(2, 'Duties & Taxes', 'Liabilities')");
        postingsAndPrints();
        reports::ReportControl::setPreviewHost([](QWidget *w) { w->deleteLater(); });
        run::MainReportControl = &report;
        settings({{"invno", "Y"}, {"ckhwithoutpoinvoice", "Y"}, {"Multiitems", "Y"}, {"B", "N"}});
    }
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        reports::ReportControl::setPreviewHost({});
        InvoiceTest::TearDown();
    }
    // A line picked, its VAT ledger named (per-line VAT), its quantity typed.
    void line(int row, const char *part, const char *quantity, const char *vat = nullptr)
    {
        frmInvoice &f = inv();
        pick(row, {QString::fromLatin1(part)});
        if (vat)
            f.fa->setTextMatrix(row, frmInvoice::ColVatName, QString::fromLatin1(vat));
        setCell(row, frmInvoice::ColQty, QString::fromLatin1(quantity));
    }
    // After the lines: the heading without duty, the tax ledger, then the charges' last field.
    void charges(std::initializer_list<std::pair<forms::TextBox *, const char *>> boxes)
    {
        frmInvoice &f = inv();
        f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 20)));
        f.txttariffhead->setText(QStringLiteral("9988"));
        f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
        for (const auto &[box, text] : boxes)
            box->setText(QString::fromLatin1(text));
        f.frameSwitch();
        int enter = forms::vbKeyReturn;
        f.txtpackig3->SetFocus();
        f.txtpackig3->KeyPress(enter);
    }
    // Ctrl+A on the empty line below the customer's: the sales ledger, its credit proposed.
    void salesLedger()
    {
        pickInLookup(QStringLiteral("Sales Account"));
        int ctrlA = 1;
        inv().faac->Select(2, AccountGrid::ParticularsCol);
        inv().faac->KeyPress(ctrlA);
    }
    QStringList grid()
    {
        frmInvoice &f = inv();
        QStringList lines;
        for (int r = 1; r < f.faac->Rows(); ++r)
            lines << QStringList{f.faac->TextMatrix(r, 1), f.faac->TextMatrix(r, 2), f.faac->TextMatrix(r, 3)}.join('|');
        return lines;
    }
    std::vector<QStringList> posted()
    {
        return rows("SELECT SRNO, ledgercode, printf('%.2f', DR), printf('%.2f', CR) FROM account ORDER BY EntryNo, SRNO");
    }
    reports::ReportControl report;
};

TEST_F(InvoiceMoneyTest, APackingAndAFreightOfHalfPaiseBalanceInPaiseAndSave)
{
    setting("packreq", QStringLiteral("Y"));
    frmInvoice &f = inv();
    const struct {
        const char *packing, *freight, *assessable, *net, *packed, *freighted;
    } cases[] = {
        // Assessable 1005.115 gives 1005.12; the net 1015.125 gives 1015.12; packing 5.12,
        // freight 10.00, and the sales ledger the 1000 of the lines.
        {"5.115", "10.005", "1005.12", "1015.12", "5.12", "10"},
        // The net 1015.135 gives 1015.14; freight 10.02: unrounded, the credits came to 1015.15.
        {"5.115", "10.015", "1005.12", "1015.14", "5.12", "10.02"},
    };
    int invoice = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.freight);
        ++invoice;
        start();
        line(1, "FL-100", "5");   // 5 x 200 = 1000
        charges({{f.txtpackamt, c.packing}, {f.txtfreight, c.freight}});
        EXPECT_EQ(f.txtassamt->Text(), c.assessable);
        EXPECT_EQ(f.txtnetamount->Text(), c.net);
        salesLedger();
        const QString net = Dec::fromText(QString::fromLatin1(c.net)).plain();
        EXPECT_EQ(grid(), (QStringList{"Acme Engineering|" + net + "|0", "Sales Account||1000",
                                       QStringLiteral("Freight on Sales|0|") + c.freighted,
                                       QStringLiteral("Packing on Sales|0|") + c.packed}));
        EXPECT_EQ(f.txtdr->Text(), c.net);
        EXPECT_EQ(f.txtdebittotal->Text(), c.net);
        dialogs->clear();
        save();
        EXPECT_EQ(prompts().filter("Successfully"), QStringList{QStringLiteral("Invoice No %1 Added Successfully").arg(invoice)});
        const QString money = Dec::fromText(QString::fromLatin1(c.freighted)).fixed(1);
        EXPECT_EQ(rows("SELECT SRNO, ledgercode, printf('%.2f', DR), printf('%.2f', CR) FROM account WHERE chlnno=? "
                       "ORDER BY SRNO",
                       {invoice}),
                  (std::vector<QStringList>{{"1", "10", Dec::fromText(QString::fromLatin1(c.net)).fixed(1), "0.00"},
                                            {"2", "70", "0.00", "1000.00"},
                                            {"3", "65", "0.00", money},
                                            {"4", "66", "0.00", "5.12"}}));
    }
}

TEST_F(InvoiceMoneyTest, WithADiscountAndAHalfPaisaOfLineVatTheTwoTotalsAgreeAndSave)
{
    settings({{"chkOrlavi", "N"}, {"discreq", "Y"}, {"discper", "Y"}});
    reopen();
    frmInvoice &f = inv();
    start();
    line(1, "FL-100", "0.505", "VAT 12.5%");   // 101, VAT 12.625 gives 12.62
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColVatAmt), "12.62");
    charges({{f.txtdiscper, "2"}});
    // 101 less 2.02 is 98.98, and the lines' VAT 12.62: 111.60.
    EXPECT_EQ(f.txtnetamount->Text(), "111.60");
    salesLedger();
    EXPECT_EQ(grid(), (QStringList{"Acme Engineering|111.6|0", "Sales Account||101", "Discount on Sales|2.02|0",
                                   "VAT 12.5%|0|12.62"}));
    EXPECT_EQ(f.txtdebittotal->Text(), "113.62");
    EXPECT_EQ(f.txtdr->Text(), "113.62");
    save();
    EXPECT_EQ(prompts().filter("Successfully").size(), 1);
    EXPECT_EQ(posted(), (std::vector<QStringList>{{"1", "10", "111.60", "0.00"}, {"2", "70", "0.00", "101.00"},
                                                  {"3", "64", "2.02", "0.00"}, {"4", "50", "0.00", "12.62"}}));
}

TEST_F(InvoiceMoneyTest, ALineVatOfNonePostsNoVatAndItsAmountIsInRupees)
{
    setting("chkOrlavi", QStringLiteral("N"));
    reopen();
    frmInvoice &f = inv();
    start();
    line(1, "FL-100", "1", "VAT 12.5%");   // 200, VAT 25
    line(2, "RG-20", "2.01", "None");      // 100.5 gives 100, no VAT
    EXPECT_EQ(f.fa->TextMatrix(2, frmInvoice::ColAmount), "100");
    EXPECT_EQ(f.fa->TextMatrix(2, frmInvoice::ColTotal), "100");
    charges({});
    EXPECT_EQ(f.txtnetamount->Text(), "325.00");
    salesLedger();
    EXPECT_EQ(grid(), (QStringList{"Acme Engineering|325|0", "Sales Account||300", "VAT 12.5%|0|25"}));
    save();
    EXPECT_EQ(prompts().filter("Successfully").size(), 1) << qPrintable(prompts().join(" / "));
    EXPECT_EQ(posted(), (std::vector<QStringList>{{"1", "10", "325.00", "0.00"}, {"2", "70", "0.00", "300.00"},
                                                  {"3", "50", "0.00", "25.00"}}));
}

TEST_F(InvoiceMoneyTest, AnAmountTooLargeForTheInvoiceIsRefusedAndWhatWasTypedStays)
{
    frmInvoice &f = inv();
    start();
    line(1, "FL-100", "5");
    charges({});
    salesLedger();
    ASSERT_EQ(f.txtnetamount->Text(), "1000.00");
    dialogs->clear();
    dialogs->answer(vbOK);
    f.txtfreight->setText(QStringLiteral("100000000000"));
    EXPECT_EQ(prompts(), QStringList{"Amount Too Large: Amounts Must Stay Below 10000000000"});
    EXPECT_EQ(f.txtfreight->Text(), "100000000000");
    EXPECT_EQ(f.txtnetamount->Text(), "1000.00") << "no wrapped figure";
    dialogs->clear();
    dialogs->answer(vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Amount Too Large: Amounts Must Stay Below 10000000000"});
    EXPECT_EQ(value("SELECT count(*) FROM InvHead") + value("SELECT count(*) FROM account"), "00");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");

    // Below the limit the chain holds the paise.
    dialogs->clear();
    f.txtfreight->setText(QStringLiteral("9999990000.25"));
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(f.txtnetamount->Text(), "9999991000.25");
}

TEST_F(InvoiceMoneyTest, TheLedgerRebuildPostsEachInvoiceAgainFromItsFigures)
{
    setting("packreq", QStringLiteral("Y"));
    frmInvoice &f = inv();
    start();
    line(1, "FL-100", "5");
    charges({{f.txtpackamt, "5.115"}, {f.txtfreight, "10.005"}});
    salesLedger();
    save();
    ASSERT_EQ(value("SELECT count(*) FROM InvHead"), "1");
    const std::vector<QStringList> saved = posted();
    ASSERT_EQ(saved.size(), 4u);
    sales::registerInvoicePostings();
    // A line lost and a line changed: written again from the invoice.
    db().execute("DELETE FROM account WHERE SRNO=3");
    db().execute("UPDATE account SET CR=7 WHERE SRNO=4");
    EXPECT_EQ(accounts::rebuildLedgerLines(db()).documents, 1);
    EXPECT_EQ(posted(), saved);
    // None left at all: the head's sales ledger takes the rest again.
    db().execute("DELETE FROM account");
    accounts::rebuildLedgerLines(db());
    EXPECT_EQ(posted(), saved);
    accounts::unregisterPostingSource(QString::fromLatin1(sales::InvoiceFamily));
}

// Three hundred invoices of random figures in paise (lines, discount, packing, freight, duty,
// VAT or each line's VAT, TCS), a tenth of them in the everyday run, each saved through SAVE once
// the sales ledger balances it; four runs of settings. Then every invoice that showed balanced is saved, each invoice's lines
// balance to the paisa with the customer debited its net, and the trial balance agrees.
TEST_F(InvoiceMoneyTest, RandomInvoicesThatShowBalancedSaveAndTheBooksBalance)
{
    constexpr std::uint32_t seed = 69001;
    testsupport::RandomAmounts random(seed);
    db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES "
                 "(51, 'CST 2%', 'SalesDuties & Taxes', 2)");
    settings({{"K", "Y"}, {"discreq", "Y"}, {"packreq", "Y"}, {"freightreq", "Y"}});
    int shownBalanced = 0, documents = 0;
    const int eachRun = testsupport::propertyDocuments(75);
    const struct {
        const char *perLineVat, *discountFromPercent, *vatRupees, *netRupees;
    } runs[] = {{"Y", "Y", "N", "N"}, {"N", "Y", "Y", "N"}, {"Y", "N", "N", "Y"}, {"N", "N", "Y", "Y"}};
    for (const auto &run : runs) {
        settings({{"chkOrlavi", run.perLineVat}, {"discper", run.discountFromPercent}, {"vat", run.vatRupees},
                  {"netamt", run.netRupees}});
        // The screen opened while the settings are out of reach: the error shown, nothing worked
        // out; ADD reads them again once they are back.
        reopen();
        hideSettings(true);
        frmInvoice &f = inv();
        EXPECT_FALSE(prompts().filter("Utility").isEmpty()) << qPrintable(prompts().join(" / "));
        hideSettings(false);
        for (int n = 0; n < eachRun; ++n, ++documents) {
            SCOPED_TRACE(QStringLiteral("seed %1, invoice %2").arg(seed).arg(documents).toStdString());
            start();
            const int lines = int(random.between(1, 3));
            for (int r = 1; r <= lines; ++r) {
                const char *vat = random.oneOf({"VAT 12.5%", "CST 2%", "None"});
                line(r, random.oneOf({"FL-100", "RG-20", "GK-20"}), qPrintable(random.decimal(1, 3000, 2)),
                     *run.perLineVat == 'N' ? vat : nullptr);
            }
            f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 20)));
            f.txttariffhead->setText(random.oneOf({QStringLiteral("7307"), QStringLiteral("9988")}));
            f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
            f.txtVatPer->setText(random.oneOf({QStringLiteral("12.5"), QStringLiteral("4"), QString()}));
            if (*run.discountFromPercent == 'Y')
                f.txtdiscper->setText(random.decimal(0, 1000, 2));
            else
                f.txtdisc->setText(random.decimal(0, 20000, 3));
            f.txtpackamt->setText(random.chance(60) ? random.decimal(0, 50000, 3) : QString());
            f.txtfreight->setText(random.chance(60) ? random.decimal(0, 100000, 3) : QString());
            f.txtTcsRate->setText(random.oneOf({QString(), QStringLiteral("1"), QStringLiteral("0.5")}));
            f.frameSwitch();
            int enter = forms::vbKeyReturn;
            f.txtpackig3->SetFocus();
            f.txtpackig3->KeyPress(enter);
            salesLedger();
            const bool balanced = f.txtdebittotal->Text() == f.txtdr->Text() &&
                                  f.faac->TextMatrix(1, AccountGrid::DebitCol) == Dec::fromText(f.txtnetamount->Text()).plain();
            shownBalanced += balanced ? 1 : 0;
            const QString before = value("SELECT count(*) FROM InvHead");
            if (random.chance(8)) {
                // The settings out of reach as the save reads them: nothing stored, the error
                // shown, and the same entry saves once they are back.
                hideSettings(true);
                dialogs->clear();
                save();
                hideSettings(false);
                EXPECT_EQ(value("SELECT count(*) FROM InvHead"), before);
                EXPECT_FALSE(prompts().filter("Utility").isEmpty()) << qPrintable(prompts().join(" / "));
            }
            dialogs->clear();
            save();
            const bool saved = value("SELECT count(*) FROM InvHead") != before;
            if (balanced)
                EXPECT_TRUE(saved) << qPrintable(prompts().join(" / ") + " | " + grid().join(" ; "));
            if (f.Command1[0]->Caption() == QLatin1String("SAVE"))
                f.Command1[5]->raiseClick();   // CANCEL: the next invoice starts afresh
        }
    }
    EXPECT_EQ(shownBalanced, documents) << "the sales ledger balances every invoice";
    EXPECT_EQ(value("SELECT count(*) FROM InvHead"), QString::number(shownBalanced));
    // Each invoice's lines balance in paise, and its customer is debited its net.
    EXPECT_EQ(value("SELECT count(*) FROM (SELECT EntryNo FROM account GROUP BY EntryNo, chlnno, type "
                    "HAVING sum(round(DR*100)) <> sum(round(CR*100)))"),
              "0");
    EXPECT_EQ(value("SELECT count(*) FROM InvHead h WHERE round(h.netamt*100) <> (SELECT sum(round(a.DR*100)) FROM "
                    "account a WHERE a.EntryNo=h.ENTRYNO AND a.SRNO=1 AND a.ledgercode=h.partycode)"),
              "0");
    EXPECT_EQ(value("SELECT count(*) FROM account WHERE abs(DR*100 - round(DR*100)) > 1e-6 OR "
                    "abs(CR*100 - round(CR*100)) > 1e-6"), "0")
        << "every stored amount in paise";
    const accounts::TrialBalance trial = accounts::buildTrialBalance(db(), rt::Date::fromYmd(2009, 3, 31));
    EXPECT_EQ(trial.debit, trial.credit);
    EXPECT_GT(trial.debit, 0);
    // The ledger rebuild gives every invoice the same lines again.
    const auto all = [&] { return rows("SELECT EntryNo, SRNO, ledgercode, DR, CR FROM account ORDER BY EntryNo, SRNO"); };
    const std::vector<QStringList> saved = all();
    sales::registerInvoicePostings();
    EXPECT_EQ(accounts::rebuildLedgerLines(db()).documents, shownBalanced);
    EXPECT_EQ(all(), saved);
    accounts::unregisterPostingSource(QString::fromLatin1(sales::InvoiceFamily));
}

} // namespace

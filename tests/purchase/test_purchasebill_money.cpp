// The bill's money to the paisa: a Capital Goods duty split in halves that add up, amounts too
// large for the bill refused, duty lines named by hand, random bills (some saved while the
// settings are out of reach), and the ledger rebuild posting each bill again from its figures.

#include "tests/purchase/purchasebillfixture.h"

#include "accounts/ledgerrebuild.h"
#include "accounts/trialbalance.h"
#include "purchase/billpostings.h"
#include "tests/support/propertyrun.h"
#include "tests/support/randomamounts.h"

#include <QRegularExpression>

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

class PurchaseBillMoneyTest : public PurchaseBillTest {
protected:
    void SetUp() override
    {
        PurchaseBillTest::SetUp();
        postingLedgers();
    }
    // Note 7's 10 RM-10 at 12.5 (125) of the kind given: duty 5 % = 6.25, cesses 0.12 and 0.06,
    // VAT 16, TDS 3, net 147; Enter in the remark, and the goods' ledger picked on the empty line.
    void enterBill(const QString &kind)
    {
        frmPurchase &f = bill();
        startBill();
        f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 25)));
        f.cmbEntrytype->setText(kind);
        selectNote();
        pickLine(1, "MS Round 10");
        goodsLedger("0", true);
        f.calTotalfacc();
        f.faac->setTextMatrix(2, 2, QString::number(f.faac->creditTotal() - f.faac->debitTotal(), 'f', 2));
        f.calTotalfacc();
    }
    void save()
    {
        ScreenTest::save(bill().Command1[0]);
    }
    QStringList ledgerRows()
    {
        frmPurchase &f = bill();
        QStringList rows;
        for (int r = 1; r < f.faac->Rows(); ++r)
            rows << QStringList{f.faac->TextMatrix(r, 1), f.faac->TextMatrix(r, 2), f.faac->TextMatrix(r, 3)}.join('|');
        return rows;
    }
};

TEST_F(PurchaseBillMoneyTest, ACapitalGoodsDutyOfOddPaiseSplitsIntoHalvesThatAddUpAndSaves)
{
    enterBill("Capital Goods");
    frmPurchase &f = bill();
    EXPECT_EQ(f.txtcenvat->Text(), "06.25");
    // 6.25 gives 3.13 and 3.12; 0.12 gives 0.06 twice; 0.06 gives 0.03 twice.
    EXPECT_EQ(ledgerRows(), (QStringList{"Steel Traders|0|144", "Purchase A/c|124.57|", "TDS Payable|0|3",
                                         "Purchase VAT 12.5%|16|0", "Excise Duty Receivable cap.Goods|3.13|0",
                                         "Ed.Cess Receivable cap.Goods|0.06|0", "H.Edu.Cess Receivable cap.Goods|0.03|0",
                                         "Excise Duty Receivable cap.Goods Bal.|3.12|0",
                                         "Ed.Cess Receivable cap.Goods Bal.|0.06|0",
                                         "H.Edu.Cess Receivable cap.Goods Bal.|0.03|0"}));
    EXPECT_EQ(f.txtdr->Text(), "147.00");
    save();
    ASSERT_EQ(value("select count(*) from InvHead where invtype='SupPurchase'"), "1") << qPrintable(prompts().join(" / "));
    EXPECT_EQ(rows("select ledgercode, printf('%.2f', DR), printf('%.2f', CR) from account where ledgercode between 116 "
                   "and 125 order by SRNO"),
              (std::vector<QStringList>{{"116", "3.13", "0.00"}, {"117", "0.06", "0.00"}, {"118", "0.03", "0.00"},
                                        {"123", "3.12", "0.00"}, {"124", "0.06", "0.00"}, {"125", "0.03", "0.00"}}));
    EXPECT_EQ(value("select printf('%.2f', sum(DR)) from account where ledgercode in (116, 123)"), "6.25")
        << "the whole credit of the duty";
    EXPECT_EQ(value("select printf('%.2f %.2f', sum(DR), sum(CR)) from account"), "147.00 147.00");
}

// A file whose duty ledgers carry no tax name: the bill's duty lines come without a ledger and
// the user names them in the grid. What the grid shows balanced saves, each duty once.
TEST_F(PurchaseBillMoneyTest, DutyLinesNamedByHandSaveOnce)
{
    db().execute("UPDATE PartyMaster SET TAXNAME = NULL WHERE partycode IN (70, 71, 72)");
    enterBill("Cenvat");
    frmPurchase &f = bill();
    const struct {
        const char *debit, *ledger, *code;
    } duties[] = {{"6.25", "Excise Duty Rec.", "70"}, {"0.12", "Edu.Cess Rec.", "71"}, {"0.06", "H.Edu.Cess Rec.", "72"}};
    for (const auto &d : duties) {
        SCOPED_TRACE(d.ledger);
        int row = 0;
        for (int r = 1; r < f.faac->Rows() && !row; ++r)
            if (rt::Trim(f.faac->TextMatrix(r, 1)).isEmpty() &&
                QString::number(rt::Val(f.faac->TextMatrix(r, 2)), 'f', 2) == QLatin1String(d.debit))
                row = r;
        ASSERT_NE(row, 0) << "the duty's line comes without a ledger";
        f.faac->setTextMatrix(row, 1, d.ledger);
    }
    f.calTotalfacc();
    EXPECT_EQ(f.txtdr->Text(), "147.00");
    save();
    EXPECT_FALSE(prompts().contains("Credit - debit dose not match")) << qPrintable(prompts().join(" / "));
    ASSERT_EQ(value("select count(*) from InvHead where invtype='SupPurchase'"), "1") << qPrintable(prompts().join(" / "));
    for (const auto &d : duties)
        EXPECT_EQ(value(QStringLiteral("select printf('%.2f', sum(DR)) from account where ledgercode = ") + d.code), d.debit)
            << d.ledger;
    EXPECT_EQ(value("select printf('%.2f %.2f', sum(DR), sum(CR)) from account"), "147.00 147.00");
}

// A master read that fails while the bill is worked out fails the figures, its error shown: the
// boxes keep what they showed, never a VAT worked out at a rate of 0. Read again, they follow.
TEST_F(PurchaseBillMoneyTest, AMasterReadThatFailsFailsTheFigures)
{
    enterBill("Cenvat");
    frmPurchase &f = bill();
    const QString vat = f.txtTaxAmt->Text(), total = f.txtGrandTotal->Text();
    EXPECT_EQ(total, "147.00");
    db().execute("ALTER TABLE PartyMaster RENAME COLUMN TAXRATE TO TAXRATEheld");
    dialogs->clear();
    f.txtfreight->setText("10");
    EXPECT_FALSE(prompts().filter("TAXRATE", Qt::CaseInsensitive).isEmpty()) << qPrintable(prompts().join(" / "));
    EXPECT_EQ(f.txtTaxAmt->Text(), vat);
    EXPECT_EQ(f.txtGrandTotal->Text(), total);
    db().execute("ALTER TABLE PartyMaster RENAME COLUMN TAXRATEheld TO TAXRATE");
    dialogs->clear();
    f.txtfreight->setText("20");
    EXPECT_TRUE(prompts().isEmpty()) << qPrintable(prompts().join(" / "));
    EXPECT_NE(f.txtGrandTotal->Text(), total);
}

// A figure too large to read typed into a cell is refused as a box refuses it: the rate, the
// amount and a ledger line's debit alike; nothing is stored and the cell keeps what was typed.
TEST_F(PurchaseBillMoneyTest, AFigureTooLargeInACellIsRefusedAsInABox)
{
    const struct {
        const char *name;
        bool ledger;
        int row, col;
    } cases[] = {{"the rate", false, 1, frmPurchase::ColRate},
                 {"the amount", false, 1, frmPurchase::ColAmount},
                 {"a ledger line's debit", true, 2, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frmPurchase &f = bill();
        if (f.Command1[0]->Caption() == QLatin1String("SAVE"))
            f.Command1[5]->raiseClick();
        db().execute("UPDATE GINdetl SET PURCHASEBAL = okqty");
        enterBill("Cenvat");
        (c.ledger ? static_cast<grid::FlexGrid *>(f.faac) : f.fa)->setTextMatrix(c.row, c.col, "1e309");
        dialogs->clear();
        save();
        EXPECT_FALSE(prompts().filter(QRegularExpression("Amount Too Large|Is No Amount")).isEmpty())
            << qPrintable(prompts().join(" / "));
        EXPECT_EQ(value("select count(*) from InvHead where invtype='SupPurchase'"), "0");
        EXPECT_EQ((c.ledger ? static_cast<grid::FlexGrid *>(f.faac) : f.fa)->TextMatrix(c.row, c.col), "1e309");
    }
}

TEST_F(PurchaseBillMoneyTest, AnAmountTooLargeForTheBillIsRefusedAndWhatWasTypedStays)
{
    enterBill("Cenvat");
    frmPurchase &f = bill();
    dialogs->clear();
    dialogs->answer(vbOK);
    f.txtfreight->setText("100000000000");
    EXPECT_EQ(prompts(), QStringList{"Amount Too Large: Amounts Must Stay Below 10000000000"});
    EXPECT_EQ(f.txtfreight->Text(), "100000000000");
    EXPECT_EQ(f.txtGrandTotal->Text(), "147.00") << "the figures worked out before stay";
    dialogs->clear();
    dialogs->answer(vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Amount Too Large: Amounts Must Stay Below 10000000000"});
    EXPECT_EQ(value("select count(*) from InvHead where invtype='SupPurchase'"), "0");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");

    // One just below the limit is held, to the paisa.
    dialogs->clear();
    f.txtfreight->setText("999999000");
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(f.txtsubtotal->Text(), "999999131.43");
    EXPECT_EQ(f.txtGrandTotal->Text(), "1124999022.00");
}

TEST_F(PurchaseBillMoneyTest, TheLedgerRebuildPostsEachBillAgainFromItsFigures)
{
    enterBill("Capital Goods");
    save();
    ASSERT_EQ(value("select count(*) from InvHead where invtype='SupPurchase'"), "1");
    const auto posted = [&] {
        return rows("select SRNO, ledgercode, printf('%.2f', DR), printf('%.2f', CR) from account order by SRNO");
    };
    const std::vector<QStringList> saved = posted();
    ASSERT_EQ(saved.size(), 10u);
    purchase::registerBillPostings();
    // Lines lost, and a line changed: the rebuild writes the bill's own again, the goods' ledger
    // the user chose included.
    db().execute("delete from account where SRNO in (2, 5)");
    db().execute("update account set DR = 99 where SRNO = 4");
    const accounts::RebuildResult result = accounts::rebuildLedgerLines(db());
    EXPECT_EQ(result.documents, 1);
    EXPECT_EQ(posted(), saved);
    EXPECT_EQ(value("select count(*) from account where amount is null"), "0");

    // Every line gone: the head's figures and its goods' ledger give them all again.
    db().execute("delete from account");
    accounts::rebuildLedgerLines(db());
    EXPECT_EQ(posted(), saved);
    accounts::unregisterPostingSource(QString::fromLatin1(purchase::BillFamily));
}

// Two hundred and forty bills of random figures in paise, a tenth of them in the everyday run
// (each from its own goods inward note of random quantities and rates, of a random kind, with a
// random discount rate, packing, freight, additional duty and extra), each saved through SAVE once the goods' ledger takes what
// the grid proposes. Then every bill that showed balanced is saved, each bill's lines balance to
// the paisa with the supplier credited its net, and the trial balance agrees.
TEST_F(PurchaseBillMoneyTest, RandomBillsThatShowBalancedSaveAndTheBooksBalance)
{
    constexpr std::uint32_t seed = 69002;
    testsupport::RandomAmounts random(seed);
    setting("invno", "Y");
    setting("C", "Y");
    reopen();
    frmPurchase &f = bill();
    int shownBalanced = 0;
    const int bills = testsupport::propertyDocuments(240);
    for (int n = 0; n < bills; ++n) {
        SCOPED_TRACE(QStringLiteral("seed %1, bill %2").arg(seed).arg(n).toStdString());
        const int number = 7000 + n;
        note(1000 + n, number, qPrintable(QStringLiteral("DC-%1").arg(number)),
             {{200, 1, random.decimal(1, 5000, 2).toDouble(), random.decimal(100, 99999, 2).toDouble()},
              {201, 2, random.decimal(1, 5000, 2).toDouble(), random.decimal(100, 99999, 2).toDouble()}});
        startBill();
        f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 25)));
        f.cmbEntrytype->setText(random.oneOf({QStringLiteral("Cenvat"), QStringLiteral("Capital Goods"),
                                              QStringLiteral("Service Tax")}));
        selectNote(QString::number(number));
        pickLine(1, "MS Round 10");
        if (random.chance(50))
            pickLine(2, "MS Round 20");
        f.txtdiscper->setText(random.chance(50) ? random.decimal(0, 500, 2) : QString());
        for (forms::TextBox *box : {f.txtother, f.txtfreight, f.txtCVD, f.txtextra})
            box->setText(random.chance(40) ? random.decimal(0, 50000, random.oneOf({2, 3})) : QString());
        goodsLedger("0", true);
        f.calTotalfacc();
        f.faac->setTextMatrix(2, 2, QString::number(f.faac->creditTotal() - f.faac->debitTotal(), 'f', 2));
        f.calTotalfacc();
        const bool balanced = accounts::totalText(f.faac->debitTotal()) == accounts::totalText(f.faac->creditTotal());
        shownBalanced += balanced ? 1 : 0;
        const QString before = value("select count(*) from InvHead where invtype='SupPurchase'");
        if (random.chance(8)) {
            // The settings out of reach as the save reads them: nothing stored, the error shown,
            // and the same bill saves once they are back.
            hideSettings(true);
            dialogs->clear();
            save();
            hideSettings(false);
            EXPECT_EQ(value("select count(*) from InvHead where invtype='SupPurchase'"), before);
            EXPECT_FALSE(prompts().filter("Utility").isEmpty()) << qPrintable(prompts().join(" / "));
            // Refused as the checks read the switches: no question asked on switches read as off.
            EXPECT_TRUE(prompts().filter("Save Current Entry").isEmpty()) << qPrintable(prompts().join(" / "));
        }
        dialogs->clear();
        save();
        const bool saved = value("select count(*) from InvHead where invtype='SupPurchase'") != before;
        if (balanced)
            EXPECT_TRUE(saved) << qPrintable(prompts().join(" / ") + " | " + ledgerRows().join(" ; "));
        if (f.Command1[0]->Caption() == QLatin1String("SAVE"))
            f.Command1[5]->raiseClick();   // CANCEL: the next bill starts afresh
    }
    EXPECT_EQ(shownBalanced, bills) << "the goods' ledger balances every bill";
    EXPECT_EQ(value("select count(*) from InvHead where invtype='SupPurchase'"), QString::number(shownBalanced));
    EXPECT_EQ(value("select count(*) from (select EntryNo from account group by EntryNo, chlnno, type "
                    "having sum(round(DR*100)) <> sum(round(CR*100)))"),
              "0");
    EXPECT_EQ(value("select count(*) from InvHead h where h.invtype='SupPurchase' and round(h.netamt*100) <> "
                    "(select sum(round(a.CR*100)) from account a where a.EntryNo=h.ENTRYNO and a.SRNO=1 and "
                    "a.ledgercode=h.partycode)"),
              "0");
    EXPECT_EQ(value("select count(*) from account where abs(DR*100 - round(DR*100)) > 1e-6 or "
                    "abs(CR*100 - round(CR*100)) > 1e-6"),
              "0")
        << "every stored amount in paise";
    const accounts::TrialBalance trial = accounts::buildTrialBalance(db(), rt::Date::fromYmd(2013, 3, 31));
    EXPECT_EQ(trial.debit, trial.credit);
    EXPECT_GT(trial.debit, 0);
    // The ledger rebuild gives every bill the same lines again.
    const auto all = [&] { return rows("select EntryNo, SRNO, ledgercode, DR, CR from account order by EntryNo, SRNO"); };
    const std::vector<QStringList> posted = all();
    purchase::registerBillPostings();
    EXPECT_EQ(accounts::rebuildLedgerLines(db()).documents, shownBalanced);
    EXPECT_EQ(all(), posted);
    accounts::unregisterPostingSource(QString::fromLatin1(purchase::BillFamily));
}

} // namespace

// Seeded random months of excise documents: supplier bills of every supplier kind with paise,
// capital goods, purchase rejections, excise invoices and production, with PLA deposits of any
// mix of duty and cess, service-tax credits and combined debits saved through their screens.
// Then every register, extract and return of the excise accounts and the daily stock account is
// built for two consecutive periods split at random days: each closing is the next period's
// opening to the paisa (or the quantity) for every account, and no run changes the stock on hand
// or the books. TAVRIN_CHAIN_SEED and TAVRIN_CHAIN_ROUNDS pick other seeds and more rounds.

#include "excise/combinedaccountdebit.h"
#include "excise/frmplacredit.h"
#include "excise/frmsertaxcredit.h"
#include "tests/excise/excisefixture.h"
#include "tests/support/excisechain.h"

#include "common/stockonhand.h"
#include "platform/runtime/functions.h"

#include <QRandomGenerator>
#include <array>
#include <cmath>

namespace {

namespace chain = testsupport::excisechain;

rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

using chain::Finished;
using chain::Heading;
using chain::Material;

class ChainTest : public ExciseScreenTest {
protected:
    void SetUp() override
    {
        ExciseScreenTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO BankMst (uniqno, bank, Branch) VALUES (1, 'SBI', 'Camp')"));
        chain::writeMasters(db());
    }

    double paise(long long low, long long high) { return chain::paise(rng, low, high); }
    rt::Date dayOf(rt::Date first, int last) { return chain::dayOf(rng, first, last); }

    // Deposits of any mix of duty and cesses, typed on the PLA deposit screen.
    void deposits(rt::Date first, int lastDay)
    {
        frmPLACredit &f = screen<frmPLACredit>();
        for (int n = 0; n < 3; ++n) {
            dialogs->clear();
            f.Command1[0]->raiseClick();
            f.DTPicker1->setValue(rt::Variant(dayOf(first, lastDay)));
            const int mix = int(rng.bounded(4));   // duty and cesses, duty only, cesses only, one cess
            f.txtCenvatDr->setText(mix <= 1 ? QString::number(paise(1000, 90000), 'f', 2) : QString());
            f.txtEdCessDr->setText(mix == 0 || mix >= 2 ? QString::number(paise(1, 2000), 'f', 2) : QString());
            f.txthedcess->setText(mix == 0 || mix == 2 ? QString::number(paise(1, 1000), 'f', 2) : QString());
            f.txtDrawn->setText(QStringLiteral("Camp=SBI"));
            f.cmbType->setText(QStringLiteral("Cheque"));
            f.txtParticulars->setText(QStringLiteral("Deposit"));
            dialogs->answer(forms::vbYes);
            f.Command1[0]->raiseClick();
            ASSERT_TRUE(prompts().contains(QStringLiteral("Record Saved Successfully"))) << prompts().join(QLatin1Char('|')).toStdString();
        }
    }

    // Service-tax credits typed on their screen.
    void serviceCredits(rt::Date first, int lastDay)
    {
        frmSerTaxCredit &f = screen<frmSerTaxCredit>();
        for (int n = 0; n < 2; ++n) {
            dialogs->clear();
            f.Command1[0]->raiseClick();
            f.DTPicker1->setValue(rt::Variant(dayOf(first, lastDay)));
            f.txtbillno->setText(QStringLiteral("B-%1").arg(n));
            f.txtdocno->setText(QStringLiteral("Acme Services"));
            f.txteccno->setText(QStringLiteral("ST-991"));
            f.txtaddress->setText(QStringLiteral("Pune"));
            f.txtcategory->setText(QStringLiteral("Transport"));
            f.txtamount->setText(QStringLiteral("10000"));
            f.txtdebser->setText(QString::number(paise(1, 100000), 'f', 2));
            f.txtdebcess->setText(QString::number(paise(0, 2000), 'f', 2));
            f.txtdebhighcess->setText(QString::number(paise(0, 1000), 'f', 2));
            dialogs->answer(forms::vbYes);
            f.Command1[0]->raiseClick();
            ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ServiceTaxCr WHERE txtbillno = ? AND EntryDate >= ?"),
                            {QStringLiteral("B-%1").arg(n), rt::Variant(first)}),
                      "1")
                << prompts().join(QLatin1Char('|')).toStdString();
        }
    }

    // The month's combined debit, last of its documents, on its screen: a part of each balance.
    void combinedDebit(rt::Date first, int lastDay)
    {
        CombinedAccountDebit &f = screen<CombinedAccountDebit>();
        const std::array<forms::TextBox *, 13> debits = {f.CenVatDebit, f.CessDebit,    f.CenvatHighCessDebit, f.adddebit,
                                                         f.pladebit,    f.placessdebit, f.plahcessdebit,       f.CapDebit,
                                                         f.CapDebitCess, f.CalDebitHighCess, f.ServiceDebit,
                                                         f.ServiceDebitCess, f.ServiceDebitHighCess};
        dialogs->clear();
        f.Command1[0]->raiseClick();
        f.DTPicker1->setValue(rt::Variant(dayOf(first, lastDay)));
        f.cmbPayment->setText(rng.bounded(3) == 0 ? QStringLiteral("utilized for other Payment") : QStringLiteral("Not Applicable"));
        for (forms::TextBox *box : debits)
            box->setText(rng.bounded(4) == 0 ? QStringLiteral("0") : QString::number(paise(0, 50000), 'f', 2));
        dialogs->answer(forms::vbYes);
        f.Command1[0]->raiseClick();
        ASSERT_TRUE(prompts().contains(QStringLiteral("Record Saved Successfully"))) << prompts().join(QLatin1Char('|')).toStdString();
    }

    // What the runs may not change: every business table's rows, the stock on hand of the items
    // and the ledgers' balances.
    std::vector<std::vector<QStringList>> books()
    {
        std::vector<std::vector<QStringList>> all;
        for (const char *table : {"InvHead", "InvDtl", "account", "PLACr", "CADEBIT", "OpeningMaster", "ServiceTaxCr", "wipHeader",
                                  "wipDetail", "OPDSAPRODUCT", "ProductMaster", "PartyMaster"})
            all.push_back(rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table))));
        std::vector<QStringList> stock;
        for (int item : {Finished, Material})
            for (int m : {4, 5, 6, 12})
                stock.push_back({QString::number(stock::onHand(db(), item, day(2010, m, 28)), 'f', 6)});
        all.push_back(stock);
        return all;
    }

    QRandomGenerator rng;
};

TEST_F(ChainTest, EveryClosingIsTheNextPeriodsOpeningAndNoRunChangesTheBooks)
{
    const quint32 seed = qEnvironmentVariableIsSet("TAVRIN_CHAIN_SEED") ? quint32(qEnvironmentVariableIntValue("TAVRIN_CHAIN_SEED")) : 9301;
    const int rounds = qEnvironmentVariableIsSet("TAVRIN_CHAIN_ROUNDS") ? qEnvironmentVariableIntValue("TAVRIN_CHAIN_ROUNDS") : 1;
    rng.seed(seed);
    chain::writeYearOpening(db(), rng, day(2010, 4, 1));
    // Three months of documents: the combined debit of each month comes after its documents.
    const rt::Date months[] = {day(2010, 6, 1), day(2010, 7, 1), day(2010, 8, 1)};
    const int lastDays[] = {30, 31, 31};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        chain::writeDocuments(db(), rng, months[m], lastDays[m]);
        deposits(months[m], lastDays[m]);
        serviceCredits(months[m], lastDays[m]);
        combinedDebit(months[m], lastDays[m]);
        if (HasFatalFailure())
            return;
    }
    // Every document the screens took is stored.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PLACr WHERE trantype = 1")), "9");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PLACr WHERE trantype = 0")), "3");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ServiceTaxCr")), "6");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM CADEBIT")), "3");
    const auto before = books();
    const rt::Date first = day(2010, 6, 1), last = day(2010, 8, 31);
    for (int round = 0; round < 3 * rounds; ++round) {
        // Two consecutive periods of the three months, split at random days.
        const double span = last.serial() - first.serial();
        double a = first.serial() + rng.bounded(quint32(span - 1)), b = first.serial() + rng.bounded(quint32(span - 1));
        if (a > b)
            std::swap(a, b);
        const rt::Date from(a), cut(b), to(rt::Date(b + 1 + rng.bounded(quint32(last.serial() - b))));
        SCOPED_TRACE(rt::Format(rt::Variant(from), QStringLiteral("dd/mm/yyyy")).toStdString() + " " +
                     rt::Format(rt::Variant(cut), QStringLiteral("dd/mm/yyyy")).toStdString() + " " +
                     rt::Format(rt::Variant(to), QStringLiteral("dd/mm/yyyy")).toStdString());
        const chain::Figures f = chain::splitAt(db(), from, cut, to, 3, Heading, Finished);
        // Every account of every register (Part I only over a period with a bill).
        ASSERT_GE(f.closing.size(), 30u);
        for (const auto &[name, closing] : f.closing) {
            EXPECT_EQ(closing, f.opening.at(name)) << name;
            if (qEnvironmentVariableIsSet("TAVRIN_CHAIN_SHOW"))
                qInfo("%s %lld", name.c_str(), closing);
        }
    }
    // The returns, month by month: the Cenvat, service-tax and PLA closings open the next month.
    const chain::Figures returns = chain::returnMonths(db(), months[0], 3, 3);
    ASSERT_EQ(returns.closing.size(), 36u);
    for (const auto &[name, closing] : returns.closing)
        EXPECT_EQ(closing, returns.opening.at(name)) << name;
    EXPECT_EQ(books(), before);
}

} // namespace

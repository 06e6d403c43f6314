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

const int Heading = 1, Finished = 103, Material = 201;
const int Suppliers[] = {10, 11, 12, 99};   // a manufacturer, a dealer, no kind, not in the master

class ChainTest : public ExciseScreenTest {
protected:
    void SetUp() override
    {
        ExciseScreenTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO BankMst (uniqno, bank, Branch) VALUES (1, 'SBI', 'Camp')"));
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname, supptype) VALUES "
                                    "(10, 3, 'Supplier', 'Mehta Steels', 'Manufacturer'), "
                                    "(11, 3, 'Supplier', 'Shah Traders', 'I or IInd Dealer'), "
                                    "(12, 3, 'Supplier', 'Kiran Works', ''), (20, 3, 'Customer', 'Rao Motors', '')"));
        db().execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName) VALUES (1, '7318', 'Flanges')"));
        db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, clientcode, PartNo, Description, ChptCode, UnitCode) "
                                    "VALUES (103, 3, 'FL-10', 'Flange', 1, 1), (201, 3, 'MS-1', 'Mild Steel', 2, 1)"));
        db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY) VALUES "
                                    "(103, '2010-04-01', 1, 400), (201, '2010-04-01', 2, 900)"));
    }

    double paise(long long low, long long high)
    {
        return double(low + static_cast<long long>(rng.bounded(quint64(high - low + 1)))) / 100.0;
    }
    int nextEntry() { return int(db().scalar(QStringLiteral("SELECT COALESCE(MAX(ENTRYNO), 0) + 1 FROM InvHead")).toDoubleOr(0)); }
    rt::Date dayOf(rt::Date first, int last) { return day(first.year(), first.month(), 1 + int(rng.bounded(quint32(last)))); }

    // A year's opening row in paise, every account.
    void yearOpening()
    {
        QStringList columns;
        data::Params params{QStringLiteral("2010-04-01")};
        for (const char *c : excise::OpeningColumns) {
            columns << QString::fromLatin1(c);
            params.push_back(paise(100000, 900000));
        }
        db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, %1) VALUES (?%2)")
                         .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(13)),
                     params);
    }

    // Bills, rejections, invoices and production of a month, as their screens store them.
    void documents(rt::Date first, int lastDay)
    {
        data::Transaction t(db());
        for (int n = 0; n < 6; ++n) {
            const int entry = nextEntry();
            const bool capital = rng.bounded(3) == 0;
            const int party = Suppliers[rng.bounded(4)];
            db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, "
                                        "dealercode, exciseflag, PurchaseType, ExciseType, ExEntryno, cenvat, edamt, hedamt, cvd, ct) "
                                        "VALUES (?, ?, ?, 'Purchase', 'SupPurchase', 3, ?, 0, 1, ?, ?, ?, ?, ?, ?, ?, 'General')"),
                         {entry, entry, rt::Variant(dayOf(first, lastDay)), party,
                          capital ? QStringLiteral("Capital Goods") : QStringLiteral("Cenvat"),
                          capital ? QString() : QStringLiteral("CenCr"), entry, paise(1000, 500000), paise(0, 10000),
                          paise(0, 5000), capital ? 0.0 : paise(0, 3000)});
            db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount) VALUES (?, ?, ?, ?, ?)"),
                         {entry, entry, Material, 1 + int(rng.bounded(40)), paise(10000, 900000)});
        }
        for (int n = 0; n < 4; ++n) {
            const int entry = nextEntry();
            const bool rejection = rng.bounded(4) == 0;
            const double qty = 1 + int(rng.bounded(30)), amount = paise(10000, 300000);
            db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, "
                                        "chptcode, cenper, eduper, hedper, cenvat, edamt, hedamt, assamt, ct) "
                                        "VALUES (?, ?, ?, ?, ?, 3, 20, 1, 10, 2, 1, ?, ?, ?, ?, 'General')"),
                         {entry, entry, rt::Variant(dayOf(first, lastDay)),
                          rejection ? QStringLiteral("Purchase Rejection") : QStringLiteral("Invoice"),
                          rejection ? QStringLiteral("Purchaserejection") : QStringLiteral("EI"), paise(100, 30000), paise(0, 600),
                          paise(0, 300), amount});
            db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, chptcode, Quantity, Amount) "
                                        "VALUES (?, ?, ?, 1, ?, ?)"),
                         {entry, entry, rejection ? Material : Finished, qty, amount});
        }
        for (int n = 0; n < 3; ++n) {
            const int entry = int(db().scalar(QStringLiteral("SELECT COALESCE(MAX(EntryNO), 0) + 1 FROM wipHeader")).toDoubleOr(0));
            db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, productqty, type, "
                                        "ChptCode, bno) VALUES (?, ?, 103, 3, ?, 'WIP', 1, ?)"),
                         {entry, rt::Variant(dayOf(first, lastDay)), 1 + int(rng.bounded(50)), entry});
        }
        t.commit();
    }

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
    yearOpening();
    // Three months of documents: the combined debit of each month comes after its documents.
    const rt::Date months[] = {day(2010, 6, 1), day(2010, 7, 1), day(2010, 8, 1)};
    const int lastDays[] = {30, 31, 31};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        documents(months[m], lastDays[m]);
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
        ASSERT_EQ(f.closing.size(), 33u);
        for (const auto &[name, closing] : f.closing) {
            EXPECT_EQ(closing, f.opening.at(name)) << name;
            if (qEnvironmentVariableIsSet("TAVRIN_CHAIN_SHOW"))
                qInfo("%s %lld", name.c_str(), closing);
        }
    }
    // The returns, month by month: the Cenvat and service-tax closings open the next month.
    const chain::Figures returns = chain::returnMonths(db(), months[0], 3, 3);
    ASSERT_EQ(returns.closing.size(), 24u);
    for (const auto &[name, closing] : returns.closing)
        EXPECT_EQ(closing, returns.opening.at(name)) << name;
    EXPECT_EQ(books(), before);
}

} // namespace

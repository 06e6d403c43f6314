// Combined account debits by the hundred, seeded, entered and saved on their screen through a
// year whose months each open with an excise invoice and a Cenvat bill that also move stock and
// post their ledger lines. Every debit the screen took is stored; each one's carried opening is the
// balance it showed less what was typed, to the paisa and in paise; the next debit of the month
// shows those figures as its balances; and the books of the file (trial balance, balance sheet with
// the closing stock) balance.

#include "accounts/finalaccounts.h"
#include "accounts/ledgerposting.h"
#include "accounts/trialbalance.h"
#include "excise/combinedaccountdebit.h"
#include "tests/excise/excisefixture.h"
#include "tests/support/propertyrun.h"

#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <set>

namespace {

// Two a month in the everyday run, so each month's second debit still shows the first one's
// carried figures.
const int DebitsEachMonth = std::max(2, testsupport::propertyDocuments(16));

class DebitPropertyTest : public ExciseScreenTest {
protected:
    void SetUp() override
    {
        ExciseScreenTest::SetUp();
        rng.seed(6904);
        db().execute(QStringLiteral("UPDATE Utility SET D = 'N'"));
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, supptype) VALUES "
                                    "(501, 'Sales', 6, ''), (502, 'Purchase', 7, ''), (503, 'Kiran Forgings', 14, ''), "
                                    "(504, 'Mehta Steels', 15, 'Manufacturer'), (505, 'Capital', 4, ''), (506, 'Cash', 13, '')"));
        db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, rate, wom) VALUES "
                                    "(900, 'FL-9', 'Flange', 85.45, 1)"));
        db().execute(QStringLiteral("INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES "
                                    "(506, '2010-04-01', 90000.35), (505, '2010-04-01', -90000.35)"));
        // The year opens with credit in every account, in paise.
        QStringList columns;
        data::Params params{QStringLiteral("2010-04-01")};
        for (const char *c : excise::OpeningColumns) {
            columns << QString::fromLatin1(c);
            params.push_back(paise(500000, 5000000));
        }
        db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, %1) VALUES (?%2)")
                         .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(13)),
                     params);
    }

    double paise(long long low, long long high)
    {
        return double(low + static_cast<long long>(rng.bounded(quint64(high - low + 1)))) / 100.0;
    }

    // On the month's first day: an excise invoice of duty and goods out, and a Cenvat bill of credit
    // and goods in, each with its ledger lines.
    void monthDocuments(const rt::Date &first, int n)
    {
        data::Transaction t(db());
        const int invoice = int(db().scalar(QStringLiteral("SELECT coalesce(max(ENTRYNO), 0) + 1 FROM InvHead")).toDoubleOr(0));
        const int bill = invoice + 1;
        const double invoiceNet = paise(100000, 900000), billNet = paise(100000, 900000);
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, "
                                    "netamt, BalanceAmount, cenvat, edamt, hedamt) VALUES (?, ?, ?, 'Invoice', 'EI', 3, 503, "
                                    "?, ?, ?, ?, ?)"),
                     {invoice, invoice, first, invoiceNet, invoiceNet, paise(1000, 900000), paise(100, 9000), paise(100, 4000)});
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (?, ?, 900, ?)"),
                     {invoice, invoice, 1 + int(rng.bounded(10))});
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, clientcode, partycode, exciseflag, "
                                    "PurchaseType, ExciseType, ExEntryno, netamt, BalanceAmount, cenvat, edamt, hedamt, cvd) "
                                    "VALUES (?, ?, ?, 'Purchase', 3, 504, 1, 'Cenvat', 'CenCr', ?, ?, ?, ?, ?, ?, ?)"),
                     {bill, bill, first, n + 1, billNet, billNet, paise(1000, 900000), paise(100, 9000), paise(100, 4000),
                      paise(0, 5000)});
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (?, ?, 900, ?)"),
                     {bill, bill, 20 + int(rng.bounded(20))});
        accounts::postLedgerLines(db(), accounts::PostingDocument::salesInvoice("EI", invoice, invoice, first, ""),
                                  {{QStringLiteral("Kiran Forgings"), invoiceNet, 0}, {QStringLiteral("Sales"), std::nullopt, invoiceNet}});
        accounts::postLedgerLines(db(), accounts::PostingDocument::purchaseBill(bill, bill, first, ""),
                                  {{QStringLiteral("Purchase"), billNet, 0}, {QStringLiteral("Mehta Steels"), std::nullopt, billNet}});
        t.commit();
    }

    QRandomGenerator rng;
};

TEST_F(DebitPropertyTest, EveryDebitIsStoredAndCarriesWhatItShowedLessWhatWasTypedToThePaisa)
{
    CombinedAccountDebit &f = screen<CombinedAccountDebit>();
    // The screen's balance and debit boxes in the order of the opening row's columns.
    const std::array<forms::TextBox *, 13> balances = {f.CenVatBal,  f.CessBal,      f.CenvatHighCessBal, f.addbal,
                                                       f.plabal,     f.placess,      f.plahcess,          f.CapBalance,
                                                       f.CapBalanceCess, f.CapHighCessBal, f.ServiceBalance,
                                                       f.ServiceBalanceCess, f.SeviceBalHighCess};
    const std::array<forms::TextBox *, 13> debits = {f.CenVatDebit, f.CessDebit,    f.CenvatHighCessDebit, f.adddebit,
                                                     f.pladebit,    f.placessdebit, f.plahcessdebit,       f.CapDebit,
                                                     f.CapDebitCess, f.CalDebitHighCess, f.ServiceDebit,
                                                     f.ServiceDebitCess, f.ServiceDebitHighCess};
    auto paiseOf = [](const QString &text) { return money::paise(rt::Val(text)); };
    int entries = 0, stored = 0;
    for (int m = 0; m < 12; ++m) {
        const rt::Date first = rt::DateAdd(QStringLiteral("m"), m, run::YearStartDate);
        SCOPED_TRACE(rt::Format(rt::Variant(first), QStringLiteral("mm/yyyy")).toStdString());
        monthDocuments(first, m);
        std::set<int> days;
        while (int(days.size()) < DebitsEachMonth)
            days.insert(2 + int(rng.bounded(27)));
        std::array<long long, 13> expected{};
        bool chained = false;
        for (int day : days) {
            SCOPED_TRACE(day);
            ++entries;
            dialogs->clear();
            f.Command1[0]->raiseClick();
            f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(first.year(), first.month(), day)));
            f.cmbPayment->setText(QStringLiteral("Not Applicable"));
            std::array<long long, 13> shown{}, typed{};
            for (size_t i = 0; i < 13; ++i) {
                shown[i] = paiseOf(balances[i]->Text());
                const long long debit = std::llround(paise(0, 300000) * 100);
                typed[i] = rng.bounded(4) == 0 ? 0 : debit;
                debits[i]->setText(QString::number(double(typed[i]) / 100.0, 'f', 2));
            }
            // Later in the month, with nothing moved between, the balances are the last debit's carried figures.
            if (chained)
                EXPECT_EQ(shown, expected);
            dialogs->answer(forms::vbYes);
            f.Command1[0]->raiseClick();
            const bool saved = prompts().contains(QStringLiteral("Record Saved Successfully"));
            EXPECT_TRUE(saved) << prompts().join(QLatin1Char('|')).toStdString();
            stored += saved;
            // The carried opening, written under the entry just saved.
            const QString entry = value(QStringLiteral("SELECT max(EntryNo) FROM OpeningMaster"));
            QStringList columns;
            for (const char *c : excise::OpeningColumns)
                columns << QStringLiteral("printf('%.6f', %1)").arg(QString::fromLatin1(c));
            const auto carried = rows(QStringLiteral("SELECT %1 FROM OpeningMaster WHERE EntryNo = ?")
                                          .arg(columns.join(QStringLiteral(", "))),
                                      {entry});
            ASSERT_EQ(carried.size(), 1u);
            for (size_t i = 0; i < 13; ++i) {
                expected[i] = shown[i] - typed[i];
                EXPECT_EQ(carried[0].at(int(i)), QString::number(double(expected[i]) / 100.0, 'f', 6))
                    << excise::OpeningColumns[i];
            }
            chained = true;
        }
    }
    EXPECT_EQ(stored, entries);
    EXPECT_EQ(entries, 12 * DebitsEachMonth);
    // Every debit row, PLA debit and opening in paise, with nothing left over in binary.
    for (const char *sql :
         {"SELECT count(*) FROM InvHead WHERE exciseflag = 2 AND (cenvat <> round(cenvat, 2) OR "
          "edamt <> round(edamt, 2) OR hedamt <> round(hedamt, 2))",
          "SELECT count(*) FROM PLACr WHERE trantype = 0 AND (cenvatcr <> round(cenvatcr, 2) OR "
          "edcesscr <> round(edcesscr, 2) OR hedcess <> round(hedcess, 2))"})
        EXPECT_EQ(value(QString::fromLatin1(sql)), "0") << sql;
    for (const char *c : excise::OpeningColumns)
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM OpeningMaster WHERE %1 <> round(%1, 2)").arg(QString::fromLatin1(c))),
                  "0")
            << c;

    const accounts::TrialBalance tb = accounts::buildTrialBalance(db(), run::YearEndDate);
    EXPECT_GT(tb.debit, 0);
    EXPECT_EQ(tb.debit, tb.credit);
    accounts::FinalOptions o;
    o.from = run::YearStartDate;
    o.to = run::YearEndDate;
    const accounts::FinalAccounts sheet = accounts::buildBalanceSheet(db(), o);
    EXPECT_GT(sheet.closingStock, 0);
    EXPECT_EQ(sheet.first.total, sheet.second.total);
}

} // namespace

// The combined debit's month figures, its narration and its stored rows.

#include "common/bookamounts.h"
#include "common/savelocks.h"
#include "excise/combineddebit.h"
#include "platform/data/locks.h"
#include "platform/runtime/error.h"
#include "schema/schema.h"
#include "tests/excise/combineddebitfixture.h"
#include "tests/support/serverdb.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

using excise::Accounts;
using excise::Heads;

rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

const excise::DebitBook Book{3, day(2010, 4, 1), day(2011, 3, 31)};

// A debit of every account on a date.
excise::CombinedDebit debitOn(rt::Date date)
{
    excise::CombinedDebit d;
    d.date = date;
    d.balances = {{2000, 40, 20}, 120, {901, 18, 9}, {300, 6, 3}, {1300, 26, 20.5}};
    d.cenvatDebit = {1500, 30, 15};
    d.cvdDebit = 100;
    d.capitalDebit = {800, 16, 8};
    d.serviceDebit = {250, 5, 2};
    d.plaDebit = {1000, 20, 10};
    d.cenvatNo = 4;
    d.capitalNo = 2;
    d.plaNo = 9;
    d.type = QStringLiteral("Cenvat");
    d.payment = QStringLiteral("Not Applicable");
    d.particulars = QStringLiteral(" DUTY DEBIT FOR THE MONTH OF SEPTBER 2010 ");
    d.remark = QStringLiteral(" paid ");
    return d;
}

class CombinedDebitMonthTest : public CombinedDebitTest {
protected:
    excise::DebitKey save(const excise::CombinedDebit &d, std::optional<excise::DebitKey> replaced = std::nullopt)
    {
        data::Transaction t(db());
        const excise::DebitKey key = excise::writeCombinedDebit(db(), d, replaced, Book);
        t.commit();
        return key;
    }
};

TEST_F(CombinedDebitMonthTest, SeptemberFromEverySource)
{
    september();
    const excise::MonthFigures f = excise::monthFigures(db(), day(2010, 9, 15));
    EXPECT_EQ(f.payable, (Heads{5500, 110, 55}));
    // Inputs to the paisa, every bill the registers list: 1000 + 800 + 200.4 + 700 of the supplier
    // without a kind + 500 of the one missing from the master.
    EXPECT_EQ(f.balances.cenvat, (Heads{3200.4, 64, 32}));
    // CVD: 50 + 40 + 30 + 25.
    EXPECT_DOUBLE_EQ(f.balances.cvd, 145);
    // Capital: half of each bill in whole rupees, 300 + 201 + 2500, 6 + 4 + 50, 3 + 2 + 25, on
    // the opening.
    EXPECT_EQ(f.balances.capital, (Heads{3401, 68, 34}));
    EXPECT_EQ(f.balances.service, (Heads{300, 6, 3}));
    // The PLA higher-cess opening of 10.5 stays 10.5.
    EXPECT_EQ(f.balances.pla, (Heads{1300, 26, 20.5}));
}

TEST_F(CombinedDebitMonthTest, ASecondDebitInTheMonthCountsTheFirst)
{
    september();
    save(debitOn(day(2010, 9, 20)));
    const excise::MonthFigures f = excise::monthFigures(db(), day(2010, 9, 28));
    // 5500 - (100 CVD + 1500 + 800 debited from the two rows + 1000 PLA + 250 service tax).
    EXPECT_EQ(f.payable, (Heads{1850, 39, 20}));
    // Each account takes off its own debits only.
    EXPECT_EQ(f.balances.cenvat, (Heads{1700.4, 34, 17}));
    EXPECT_EQ(f.balances.capital, (Heads{2601, 52, 26}));
    EXPECT_DOUBLE_EQ(f.balances.cvd, 45);
    EXPECT_EQ(f.balances.service, (Heads{50, 1, 1}));
    EXPECT_EQ(f.balances.pla, (Heads{300, 6, 10.5}));
}

TEST_F(CombinedDebitMonthTest, AMonthWithoutItsOwnRowStartsFromTheBalanceOnItsFirstDay)
{
    september();
    // October's bill and deposit count in November's opening; nothing is dated in November.
    const excise::MonthFigures f = excise::monthFigures(db(), day(2010, 11, 10));
    EXPECT_EQ(f.payable, (Heads{0, 0, 0}));
    EXPECT_EQ(f.balances.cenvat, (Heads{3200.4, 64, 32}));
    EXPECT_DOUBLE_EQ(f.balances.cvd, 145);
    EXPECT_EQ(f.balances.capital, (Heads{3401, 68, 34}));
    EXPECT_EQ(f.balances.service, (Heads{1200, 15, 12}));
    EXPECT_EQ(f.balances.pla, (Heads{6855, 26, 20.5}));
    // A debit's closing opens the next month.
    save(debitOn(day(2010, 10, 20)));
    EXPECT_EQ(excise::monthFigures(db(), day(2010, 11, 10)).balances.cenvat, (Heads{500, 10, 5}));
}

TEST_F(CombinedDebitMonthTest, AnEmptyMonthIsZeroEverywhere)
{
    const excise::MonthFigures f = excise::monthFigures(db(), day(2010, 9, 15));
    EXPECT_EQ(f.payable, (Heads{}));
    EXPECT_EQ(f.balances, (Accounts{}));
}

TEST_F(CombinedDebitMonthTest, CapitalGoodsTakeHalfTheDutyInWholeRupeesHalvesToEven)
{
    party(1, "Manufacturer");
    party(2, "I or IInd Dealer");
    struct Case {
        Heads bills;
        Heads credit;
    } cases[] = {{{1001, 21, 11}, {500, 10, 6}}, {{1003, 0, 0}, {501, 0, 0}}};
    int entry = 1;
    for (const Case &c : cases) {
        db().execute(QStringLiteral("DELETE FROM InvHead"));
        db().execute(QStringLiteral("DELETE FROM OpeningMaster"));
        openingRow("2010-09-01", {0, 0, 0, 0, 0, 0, 0, 100, 1, 1, 0, 0, 0});
        // Split between a manufacturer's and a dealer's bill: both count, each bill halved on
        // its own (the 1 earns nothing), as the registers list them.
        bill(entry++, "Capital Goods", 1, "2010-09-02", c.bills.basic - 1, c.bills.cess, c.bills.highCess);
        bill(entry++, "Capital Goods", 2, "2010-09-03", 1, 0, 0);
        EXPECT_EQ(excise::monthFigures(db(), day(2010, 9, 30)).balances.capital,
                  (Heads{100 + c.credit.basic, 1 + c.credit.cess, 1 + c.credit.highCess}))
            << c.bills.basic;
    }
}

TEST_F(CombinedDebitMonthTest, TheNarrationNamesTheMonth)
{
    struct Case {
        rt::Date date;
        const char *text;
    } cases[] = {{day(2010, 9, 1), "DUTY DEBIT FOR THE MONTH OF SEPTBER 2010"},
                 {day(2010, 7, 31), "DUTY DEBIT FOR THE MONTH OF JULLY 2010"},
                 {day(2011, 1, 5), "DUTY DEBIT FOR THE MONTH OF JANUARY 2011"},
                 {day(2010, 12, 5), "DUTY DEBIT FOR THE MONTH OF DECEMBER 2010"}};
    for (const Case &c : cases)
        EXPECT_EQ(excise::debitNarration(c.date), QString::fromLatin1(c.text));
}

TEST_F(CombinedDebitMonthTest, ANewEntryWritesItsSixKindsOfRows)
{
    september();
    excise::CombinedDebit d = debitOn(day(2010, 9, 20));
    d.capitalDebit = {};
    const excise::DebitKey key = save(d);
    // InvHead holds 18 rows numbered to 18: the pair takes 19 and 20, the document number 19.
    EXPECT_EQ(key.entryNo, 19);
    EXPECT_EQ(key.chlnno, 19);
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, chlnno, ExEntryno, chlndt, ExciseType, exciseflag, crdrtype, PurchaseType, "
                                  "cenvatEntryType, cenvat, edamt, hedamt, cvd, DebitParticular, remark, Payment, ServiceTax, "
                                  "clientcode FROM InvHead WHERE exciseflag = 2 ORDER BY ENTRYNO")),
              (std::vector<QStringList>{
                  {"19", "19", "4", "20/09/2010", "CenCr", "2", "2", "Cenvat", "Cenvat", "1500", "30", "15", "100",
                   " DUTY DEBIT FOR THE MONTH OF SEPTBER 2010 ", "paid", "Not Applicable", "0", "3"},
                  {"20", "19", "2", "20/09/2010", "CenCr", "2", "2", "Capital Goods", "Cenvat", "0", "0", "0", "<null>",
                   "DUTY DEBIT FOR THE MONTH OF SEPTBER 2010", " DUTY DEBIT FOR THE MONTH OF SEPTBER 2010 ", "Not Applicable", "0",
                   "3"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, chlnno FROM InvDtl")), (std::vector<QStringList>{{"19", "19"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNo, chlndt, CenVatBal, CenVatDebit, CapBalance, CapDebit, ServiceDebit, plahcess, "
                                  "pladebit, cvdcr, cvddr, cenvatno, calgoodsno FROM CADEBIT")),
              (std::vector<QStringList>{{"19", "20/09/2010", "2000", "1500", "901", "0", "250", "20.5", "1000", "120", "100", "4", "2"}}));
    // Balance less debit, head by head, opens 1 October.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNo, sdate, cenvat, cenedcess, cenhedcess, import, pla, plaedcess, plahedcess, "
                                  "capgoods, capedcess, caphedcess, sertax, seredcess, serhedcess, clientcode FROM OpeningMaster "
                                  "WHERE EntryNo IS NOT NULL")),
              (std::vector<QStringList>{
                  {"19", "01/10/2010", "500", "10", "5", "20", "300", "6", "10.5", "901", "18", "9", "50", "1", "1", "<null>"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, entrydate, cenvatcr, edcesscr, hedcess, trantype, PLANO, PaymentTerm, "
                                  "particulars, clientcode FROM PLACr WHERE trantype = 0")),
              (std::vector<QStringList>{{"19", "20/09/2010", "1000", "20", "10", "0", "9", "Not Applicable",
                                         "DUTY DEBIT FOR THE MONTH OF SEPTBER 2010", "<null>"}}));
    // The next proposal follows the capital-goods row.
    EXPECT_EQ(excise::proposeDebit(db(), Book).entryNo, 21);
}

TEST_F(CombinedDebitMonthTest, TheNextMonthOpensFromTheDebitAcrossTheYearEnd)
{
    struct Case {
        rt::Date date;
        const char *opens;
    } cases[] = {{day(2011, 3, 31), "01/04/2011"}, {day(2011, 3, 1), "01/04/2011"}, {day(2010, 12, 15), "01/01/2011"}};
    for (const Case &c : cases) {
        const excise::DebitKey key = save(debitOn(c.date));
        EXPECT_EQ(value(QStringLiteral("SELECT sdate FROM OpeningMaster WHERE EntryNo = ?"), {key.entryNo}), c.opens);
    }
    // The second March debit replaced the first's opening of 1 April.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OpeningMaster WHERE sdate = '2011-04-01'")), "1");
}

TEST_F(CombinedDebitMonthTest, ADebitReplacesATypedOpeningOfTheNextMonthOnly)
{
    openingRow("2010-10-01", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    openingRow("2010-10-15", {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
    save(debitOn(day(2010, 9, 20)));
    EXPECT_EQ(rows(QStringLiteral("SELECT sdate, cenvat, EntryNo FROM OpeningMaster ORDER BY sdate")),
              (std::vector<QStringList>{{"01/10/2010", "500", "1"}, {"15/10/2010", "8", "<null>"}}));
}

// The PLA carried into October is September's PLA as the save finds it, less the debit: an edit
// shows its stored balance, which a deposit saved since back in September has made stale.
TEST_F(CombinedDebitMonthTest, TheCarriedPlaIsTheMonthAsTheSaveFindsItLessTheDebit)
{
    openingRow("2010-09-01", {0, 0, 0, 0, 1300, 26, 20.5, 0, 0, 0, 0, 0, 0});
    const auto october = [this] {
        return rows(QStringLiteral("SELECT pla, plaedcess, plahedcess FROM OpeningMaster WHERE sdate = '2010-10-01'"));
    };
    const excise::DebitKey first = save(debitOn(day(2010, 9, 20)));
    EXPECT_EQ(october(), (std::vector<QStringList>{{"300", "6", "10.5"}}));
    movement(7, 1, "2010-09-25", 400.25);
    save(debitOn(day(2010, 9, 20)), first);   // the balances as first shown
    EXPECT_EQ(october(), (std::vector<QStringList>{{"700.25", "6", "10.5"}}));
}

TEST_F(CombinedDebitMonthTest, ABackDatedDebitReachesTheOpeningsLaterDebitsCarried)
{
    // October's debit carried November's opening; a debit saved after it back in September, then
    // edited and deleted, moves that opening with October's closing.
    openingRow("2010-09-01", {0, 0, 0, 0, 1300, 26, 20.5, 0, 0, 0, 0, 0, 0});
    const auto november = [this] {
        return rows(QStringLiteral("SELECT pla, plaedcess, plahedcess FROM OpeningMaster WHERE sdate = '2010-11-01'"));
    };
    save(debitOn(day(2010, 10, 20)));
    EXPECT_EQ(november(), (std::vector<QStringList>{{"300", "6", "10.5"}}));
    excise::CombinedDebit september = debitOn(day(2010, 9, 20));
    september.plaDebit = {100, 2, 1};
    const excise::DebitKey back = save(september);
    EXPECT_EQ(november(), (std::vector<QStringList>{{"200", "4", "9.5"}}));
    september.plaDebit = {50, 1.25, 0};
    const excise::DebitKey edited = save(september, back);
    EXPECT_EQ(november(), (std::vector<QStringList>{{"250", "4.75", "10.5"}}));
    data::Transaction t(db());
    excise::removeCombinedDebit(db(), edited, Book);
    t.commit();
    EXPECT_EQ(november(), (std::vector<QStringList>{{"300", "6", "10.5"}}));
}

TEST_F(CombinedDebitMonthTest, AnEditWritesANewPairAndLeavesOtherRowsOfItsNumbers)
{
    const excise::DebitKey first = save(debitOn(day(2010, 9, 20)));
    ASSERT_EQ(first.entryNo, 1);
    // Another company's debit pair of the same document number, a deposit of entry number 1 and
    // an earlier year's debit row of the same document number.
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, clientcode, exciseflag, PurchaseType) VALUES "
                                "(50, 1, '2010-09-20', 4, 2, 'Cenvat'), (51, 1, '2010-09-20', 4, 2, 'Capital Goods'), "
                                "(52, 1, '2009-09-20', 3, 2, 'Capital Goods')"));
    movement(1, 1, "2010-09-14", 1000);
    excise::CombinedDebit d = debitOn(day(2010, 9, 22));
    d.cenvatDebit = {1600, 30, 15};
    const excise::DebitKey edited = save(d, first);
    EXPECT_EQ(edited.entryNo, 53);
    EXPECT_EQ(edited.chlnno, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, chlnno, clientcode, cenvat FROM InvHead ORDER BY ENTRYNO")),
              (std::vector<QStringList>{{"50", "1", "4", "<null>"},
                                        {"51", "1", "4", "<null>"},
                                        {"52", "1", "3", "<null>"},
                                        {"53", "1", "3", "1600"},
                                        {"54", "1", "3", "800"}}));
    for (const char *table : {"InvDtl", "CADEBIT", "OpeningMaster"})
        EXPECT_EQ(value(QStringLiteral("SELECT group_concat(ENTRYNO) FROM %1").arg(QLatin1String(table))), "53") << table;
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, trantype FROM PLACr ORDER BY trantype")),
              (std::vector<QStringList>{{"53", "0"}, {"1", "1"}}));
    // An entry deleted meanwhile is not made again by its edit.
    data::Transaction t(db());
    EXPECT_THROW(excise::writeCombinedDebit(db(), d, first, Book), rt::Error);
}

TEST_F(CombinedDebitMonthTest, ProposalsOfAnEmptyYearAreOne)
{
    // A debit of last year and a Cenvat debit row of 0 do not count in this year's serials.
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, clientcode, exciseflag, PurchaseType, ExEntryno, "
                                "cenvat) VALUES (7, 40, '2010-03-31', 3, 2, 'Cenvat', 30, 10), "
                                "(8, 41, '2010-05-01', 4, 2, 'Cenvat', 31, 0)"));
    const excise::DebitProposal p = excise::proposeDebit(db(), Book);
    EXPECT_EQ(p.entryNo, 9);
    EXPECT_EQ(p.chlnno, 1);
    EXPECT_EQ(p.cenvatNo, 1);
    EXPECT_EQ(p.capitalNo, 1);
    EXPECT_EQ(p.plaNo, 1);
}

TEST_F(CombinedDebitMonthTest, AnAmountTheBooksCannotHoldIsRefusedAndNothingIsWritten)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *what;
        std::function<void(excise::CombinedDebit &)> spoil;
        const char *named;
    } cases[] = {
        {"an infinite Cenvat debit", [&](auto &d) { d.cenvatDebit.basic = inf; }, "Cenvat Debit Cannot Be Saved: infinite"},
        {"a cess that is not a number", [](auto &d) { d.plaDebit.cess = std::nan(""); }, "PLA Debit Cess Cannot Be Saved"},
        {"1e308 of service tax", [](auto &d) { d.serviceTax = 1e308; }, "Service Tax Cannot Be Saved"},
        {"a balance beyond the largest amount", [](auto &d) { d.balances.capital.highCess = -1e12; },
         "Capital Goods Balance H.Cess"},
    };
    const auto stored = [&] {
        return rows(QStringLiteral("SELECT (SELECT count(*) FROM InvHead), (SELECT count(*) FROM InvDtl), "
                                   "(SELECT count(*) FROM CADEBIT)"));
    };
    const auto before = stored();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        excise::CombinedDebit d = debitOn(day(2010, 9, 20));
        c.spoil(d);
        long number = 0;
        QString text;
        try {
            save(d);
        } catch (const rt::Error &e) {
            number = e.number();
            text = e.description();
        }
        EXPECT_EQ(number, books::AmountNotHeld);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.named))) << text.toStdString();
        EXPECT_EQ(stored(), before);
    }
    save(debitOn(day(2010, 9, 20)));
    EXPECT_NE(stored(), before);
}

} // namespace

// Two desks' debits, as the screen saves them beside other desks: the second waits for the first
// from its start (a movement in one month changes the openings of every month after), and saved
// once the first has committed it carries on from the October the first made. Its two entry
// numbers pass over one that another desk's save in progress holds.
TEST_F(CombinedDebitMonthTest, TwoDesksDebitsTakeTurnsAndPassOverAClaimedEntryNumber)
{
    openingRow("2010-09-01", {0, 0, 0, 0, 1300, 26, 20.5, 0, 0, 0, 0, 0, 0});
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    other.setBusyTimeout(150);
    const auto saveOn = [](data::Connection &cn, rt::Date date) {
        data::Transaction t(cn);
        const excise::DebitKey key = excise::writeCombinedDebit(cn, debitOn(date), std::nullopt, Book);
        t.commit();
        return key;
    };
    {
        data::Transaction held(db());
        EXPECT_EQ(excise::writeCombinedDebit(db(), debitOn(day(2010, 9, 20)), std::nullopt, Book).entryNo, 1);
        EXPECT_EQ(testsupport::errorNumber([&] { saveOn(other, day(2010, 10, 20)); }), rt::err::Busy);
        EXPECT_FALSE(other.inTransaction());
        held.commit();
    }
    // On a server another desk's save claims entry 3 (a file's saves come one at a time).
    std::optional<data::Transaction> claiming;
    if (testsupport::onServerEngine()) {
        claiming.emplace(db());
        EXPECT_EQ(TakeEntryNumber(db(), QStringLiteral("InvHead"), QStringLiteral("ENTRYNO")), 3);
    }
    const excise::DebitKey october = saveOn(other, day(2010, 10, 20));
    claiming.reset();
    EXPECT_EQ(october.entryNo, testsupport::onServerEngine() ? 4 : 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, PurchaseType FROM InvHead WHERE chlndt = '2010-10-20' ORDER BY ENTRYNO")),
              testsupport::onServerEngine()
                  ? (std::vector<QStringList>{{"4", "Cenvat"}, {"5", "Capital Goods"}})
                  : (std::vector<QStringList>{{"3", "Cenvat"}, {"4", "Capital Goods"}}));
    // September's 1300, 26, 20.5 less its debit of 1000, 20, 10 opened October; October's debit
    // of the same takes November below nothing.
    EXPECT_EQ(rows(QStringLiteral("SELECT sdate, pla, plaedcess, plahedcess FROM OpeningMaster WHERE EntryNo IS NOT NULL "
                                  "ORDER BY sdate")),
              (std::vector<QStringList>{{"01/10/2010", "300", "6", "10.5"}, {"01/11/2010", "-700", "-14", "0.5"}}));
}

// The balance rule of the excise accounts, the month's openings and the late-payment interest.

#include "excise/exciseaccounts.h"
#include "tests/excise/excisefixture.h"

namespace {

using excise::Heads;

rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

class ExciseBalanceTest : public ExciseScreenTest {
protected:
    // Opening 1000 on 01/05/2010; deposits 500 on 10/05 and 300 on 20/05; a debit 200 on 15/05.
    void may()
    {
        opening("2010-05-01", 1000);
        movement(1, 1, "2010-05-10", 500);
        movement(2, 1, "2010-05-20", 300);
        movement(1, 0, "2010-05-15", 200);
    }
};

TEST_F(ExciseBalanceTest, PlaBalanceIsTheLatestOpeningWithTheMovementsSinceIt)
{
    may();
    struct Case {
        rt::Date date;
        double duty;
    } cases[] = {{day(2010, 5, 18), 1300}, {day(2010, 5, 25), 1600}, {day(2010, 5, 1), 1000}, {day(2010, 4, 30), 0}};
    // Up to 18 May the balance is 1000 + 500 - 200 = 1300, and the 300 of 20 May makes it 1600 by
    // the 25th. On 1 May it is the opening alone, and the day before it, with no opening yet, it
    // is 0.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(excise::plaBalance(db(), c.date).basic, c.duty) << c.date.serial();
}

TEST_F(ExciseBalanceTest, AnEditedDepositIsLeftOutOfItsOwnBalance)
{
    may();
    // Deposit 1 and debit 1 share a number. The expected 1600 - 500 = 1100 holds if the exclusion
    // drops the deposit and keeps the debit; dropping both would give 1300.
    EXPECT_DOUBLE_EQ(excise::plaBalance(db(), day(2010, 5, 25), 1).basic, 1100);
}

TEST_F(ExciseBalanceTest, ACarriedForwardOpeningStartsItsMonthAndEarlierDatesKeepTheirs)
{
    may();
    opening("2010-06-01", 5000);
    movement(3, 1, "2010-06-03", 40);
    // The June opening replaces May's 1600 instead of adding to it: 5000 + 40.
    EXPECT_DOUBLE_EQ(excise::plaBalance(db(), day(2010, 6, 10)).basic, 5040);
    EXPECT_DOUBLE_EQ(excise::plaBalance(db(), day(2010, 5, 25)).basic, 1600);
}

TEST_F(ExciseBalanceTest, ServiceTaxCreditLessTheCombinedDebits)
{
    opening("2010-05-01", 0, 0, 0, 100);
    db().execute(QStringLiteral("INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txtdebser, txtdebcess, txtdebhighcess) "
                                "VALUES (1, 1, '2010-05-05', 50, 2, 1), (2, 2, '2010-04-20', 900, 9, 9)"));
    // 100 + 50 = 150. The credit of 900 is dated before the opening row, so it counts as already
    // contained in it.
    EXPECT_EQ(excise::serviceTaxBalance(db(), day(2010, 5, 31)), (Heads{150, 2, 1}));
    // A combined debit's service-tax debits.
    db().execute(QStringLiteral("INSERT INTO CADEBIT (EntryNo, chlndt, ServiceDebit, ServiceDebitCess, ServiceDebitHighCess) "
                                "VALUES (7, '2010-05-31', 30, 1, 1)"));
    // The debit falls on the balance date itself and still counts: 150 - 30, 2 - 1 and 1 - 1.
    EXPECT_EQ(excise::serviceTaxBalance(db(), day(2010, 5, 31)), (Heads{120, 1, 0}));
}

TEST_F(ExciseBalanceTest, LatePaymentInterestAndWords)
{
    const excise::LatePayment twentieth = excise::latePayment(day(2010, 5, 20), 10000);
    EXPECT_EQ(twentieth.days, 15);
    // Fifteen days run from the 5th to the 20th; 10000 at 13 per cent a year for 15 days of 365
    // gives 53.42.
    EXPECT_NEAR(twentieth.interest, 53.42, 0.005);
    // The words cover duty plus interest in whole rupees, so 10053.42 reads like 10053 paid on the
    // 1st without interest.
    EXPECT_EQ(twentieth.words, excise::latePayment(day(2010, 5, 1), 10053).words);
    EXPECT_TRUE(twentieth.words.startsWith(QStringLiteral("Ten Thousand Fifty Three"))) << twentieth.words.toStdString();
    // A cheque of the 1st to the 5th pays no interest; halves go to the even rupee.
    EXPECT_EQ(excise::latePayment(day(2010, 5, 5), 1002.50).days, 0);
    EXPECT_EQ(excise::latePayment(day(2010, 5, 5), 1002.50).words, excise::latePayment(day(2010, 5, 5), 1002).words);
    EXPECT_EQ(excise::latePayment(day(2010, 5, 5), 1003.50).words, excise::latePayment(day(2010, 5, 5), 1004).words);
}

} // namespace

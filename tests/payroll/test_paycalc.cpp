// The pay of a month in one pass: earnings by the month or by the day with the card's roundings,
// overtime, total pay, PF, ESI, professional tax, the advance instalment against the open advance
// and the net pay, against worked figures; and what the masters and advance tables give the pass.

#include "payroll/paycalc.h"
#include "tests/payroll/payrollfixture.h"

#include <cmath>

namespace {

using namespace payroll;

// The base context of these tests: an employee who was found, with every component flagged for
// whole rupees. A component passed in notRounded loses its flag and keeps two decimals. Other
// settings, such as daily, pf, esi and pt, stay at their defaults, so a test that needs them sets
// them itself.
PayContext monthly(std::initializer_list<Component> notRounded = {})
{
    PayContext c;
    c.found = true;
    c.wholeRupees.fill(true);
    for (Component k : notRounded)
        c.wholeRupees[k] = false;
    return c;
}

// All paid days go into the first entry of days; rates, overtime and allowances are left for the
// test to fill.
SlipInputs slip(double workingDays, double paid)
{
    SlipInputs s;
    s.workingDays = workingDays;
    s.days[0] = paid;
    return s;
}

// Two roundings meet in one slip. Basic and the overtime both come to 500.5, but an earned amount
// goes to the even rupee and the overtime away from zero.
TEST(PayCalc, EarningsOvertimeAndTotalPay)
{
    // Monthly, 30 days, 15 paid, every flag "Y" but HRA's.
    PayContext c = monthly({Hra});
    SlipInputs s = slip(30, 15);
    s.rates[Basic] = 1001;
    s.rates[Hra] = 401;
    s.otHours = 2;   // "Double"
    SlipFigures f = computePay(c, s);
    EXPECT_EQ(f.paidDays, 15);
    EXPECT_EQ(f.earned[Basic], 500);    // 500.5 to the even rupee
    EXPECT_EQ(f.earned[Hra], 200.5);
    EXPECT_EQ(f.totalEarned, 700.5);
    EXPECT_EQ(f.otAmount, 501);         // 2 x 2 / 8 x 1001 = 500.5, away from zero
    // 700.5 earned plus 501 overtime is 1201.5, rounded up. The overtime enters already rounded:
    // with 500.5 the sum would be 1201.
    EXPECT_EQ(f.totalPay, 1202);
    EXPECT_EQ(figureText(f.totalEarned), QStringLiteral("700.5"));

    // A monthly rate is multiplied by paid over working days: 1003 x 15 / 30 is 501.5 and goes up
    // to 502, the even rupee. A daily rate is multiplied by the paid days alone, so the 30 working
    // days of the last row play no part.
    const struct {
        const char *name;
        bool daily;
        bool whole;
        double workingDays, paid, rate, earned;
    } cases[] = {
        {"1003 for 15 of 30", false, true, 30, 15, 1003, 502},
        {"7000 for 15.5 of 31", false, true, 31, 15.5, 7000, 3500},
        {"7000 for 15.5 of 31, 2 decimals", false, false, 31, 15.5, 7000, 3500},
        {"10000 for 20 of 31, 2 decimals", false, false, 31, 20, 10000, 6451.61},
        {"10000 for 20 of 31, whole", false, true, 31, 20, 10000, 6452},
        {"daily 350 for 26 days", true, true, 30, 26, 350, 9100},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        PayContext ck = k.whole ? monthly() : monthly({Basic});
        ck.daily = k.daily;
        SlipInputs sk = slip(k.workingDays, k.paid);
        sk.rates[Basic] = k.rate;
        EXPECT_EQ(computePay(ck, sk).earned[Basic], k.earned);
    }
}

// With no divisor or no employee the pass takes shownEarned instead of the rates. Att keeps its
// 20.25 even where its flag asks for whole rupees, so the kept amounts are not rounded again; only
// the total pay goes from 500.25 to 500.
TEST(PayCalc, NoDayCountOrNoEmployeeKeepsTheEarnedAmountsShown)
{
    SlipInputs s = slip(0, 15);
    s.rates[Basic] = 1000;
    s.shownEarned[Basic] = 480;
    s.shownEarned[Att] = 20.25;
    for (const PayContext &c : {monthly(), PayContext{}}) {
        SCOPED_TRACE(c.found ? "day count 0" : "no employee");
        SlipInputs k = s;
        // With a valid day count the missing employee alone causes the fallback; worked from the
        // rate, Basic would be 500 and not 480.
        if (!c.found)
            k.workingDays = 30;
        const SlipFigures f = computePay(c, k);
        EXPECT_EQ(f.earned[Basic], 480);
        EXPECT_EQ(f.totalEarned, 500.25);
        EXPECT_EQ(f.totalPay, 500);
    }
}

// A fixed rate is multiplied by the hours and ignores the factor: 50 x 10 = 500. Without one the
// amount is factor x hours / 8 x the Basic rate, as in 1.5 x 4 / 8 x 400 = 300.
TEST(PayCalc, OvertimeByFixedRateOrByTheBasicRate)
{
    const struct {
        const char *name;
        double factor, fixed, hours, basic, amount;
    } cases[] = {
        {"fixed 50 for 10 hours", 1, 50, 10, 400, 500},
        {"fixed rate whatever the type", 2, 50, 10, 400, 500},
        {"Single", 1, 0, 4, 400, 200},
        {"One & Half", 1.5, 0, 4, 400, 300},
        {"Double", 2, 0, 4, 400, 400},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        PayContext c = monthly();
        c.otFactor = k.factor;
        // No day is paid, so the earned Basic is 0 and the overtime can only come from the rate.
        SlipInputs s = slip(30, 0);
        s.otRate = k.fixed;
        s.otHours = k.hours;
        s.rates[Basic] = k.basic;
        EXPECT_EQ(computePay(c, s).otAmount, k.amount);
    }
}

// Rounding to even would turn 12344.5 into 12344, so 12345 tells the two roundings apart. The
// allowance keeps its decimals in the total earned although every component is flagged for whole
// rupees.
TEST(PayCalc, TheTotalPayRoundsHalfAwayAndMonthlyAllEntersUnrounded)
{
    SlipInputs s = slip(30, 30);
    s.monthlyAll = 12344.5;
    EXPECT_EQ(computePay(monthly(), s).totalPay, 12345);
    s.monthlyAll = 250.75;
    s.rates[Basic] = 1000;
    const SlipFigures f = computePay(monthly(), s);
    EXPECT_EQ(f.totalEarned, 1250.75);
    EXPECT_EQ(f.totalPay, 1251);
}

// PF and ESI keep two decimals, and the rounding to rupees comes at their sum: 1481.40 + 216.04 +
// 150 = 1847.44 gives 1847, and 12345 - 1847 leaves 10498.
TEST(PayCalc, DeductionsAndNetPay)
{
    PayContext c = monthly();
    c.pf = c.esi = c.pt = true;
    c.pfRate = 12;
    c.esiRate = 1.75;
    // The last two slabs share their bounds, so the tax charged shows which of them wins.
    c.slabs = {{5000, 10000, 150}, {12000, 13000, 150}, {12000, 13000, 200}};
    SlipInputs s = slip(30, 30);
    s.monthlyAll = 12345;
    SlipFigures f = computePay(c, s);
    EXPECT_EQ(f.totalPay, 12345);
    EXPECT_EQ(f.pf, 1481.4);
    EXPECT_EQ(f.esi, 216.04);   // 216.0375
    EXPECT_EQ(f.pt, 150);       // of two slabs the first
    EXPECT_EQ(f.totalDeduction, 1847);
    EXPECT_EQ(f.net, 10498);
    // The rate is still 12, so the flag alone switches PF off.
    c.pf = false;
    EXPECT_EQ(computePay(c, s).pf, 0);

    // The slab's bounds are excluded.
    const std::pair<double, double> pays[] = {{5000, 0}, {5001, 150}, {9999, 150}, {10000, 0}, {11000, 0}};
    // 11000 falls in the gap between the slabs that end at 10000 and start at 12000, and a pay
    // without a slab is not taxed.
    for (const auto &[pay, tax] : pays) {
        SCOPED_TRACE(pay);
        SlipInputs k = slip(30, 30);
        k.monthlyAll = pay;
        EXPECT_EQ(computePay(c, k).pt, tax);
    }
}

// The amount taken is the smaller of the instalment and given less deducted, and never below zero:
// 1200 - 1000 leaves 200 of the 500. An overdrawn advance is still reported as -500 but takes
// nothing, since a negative deduction would raise the net pay.
TEST(PayCalc, TheInstalmentIsCappedAtTheOpenAdvance)
{
    const struct {
        const char *name;
        double given, deducted, instalment, balance, taken;
    } cases[] = {
        {"3000 and 2000 given, 1000 deducted", 5000, 1000, 500, 4000, 500},
        {"a balance of 200", 1200, 1000, 500, 200, 200},
        {"nothing open", 1000, 1000, 500, 0, 0},
        {"more deducted than given", 1000, 1500, 500, -500, 0},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        PayContext c = monthly();
        c.advancesGiven = k.given;
        c.advancesDeducted = k.deducted;
        c.installment = k.instalment;
        SlipInputs s = slip(30, 30);
        s.monthlyAll = 10000;
        s.lwf = 10;
        const SlipFigures f = computePay(c, s);
        EXPECT_EQ(f.advanceBalance, k.balance);
        EXPECT_EQ(f.installment, k.taken);
        EXPECT_EQ(f.totalDeduction, 10 + k.taken);
    }
}

// What the pass is given: the employee's flags, the card in force, the slabs and the advances.
class PayContextTest : public PayrollTest {
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        // Employee 5 has designation 1 and employee 6 designation 2, which decides the card each
        // one gets. Employee 7 belongs to company 4, while the tests ask for company 3.
        db().execute(QStringLiteral(
            "INSERT INTO PAYROLLEmpMast (empno, clientcode, empname, Staff, Pf, Esi, pt, cmbOTType, txtadvance, "
            "DesignNo) VALUES (5, 3, 'Ravi', 'Daily ', 'y', 'Y', 'Y', 'One & Half', 500, 1), "
            "(6, 3, 'Sunil', 'Daily', 'Y', 'N', 'N', 'Single', 0, 2), (7, 4, 'Other', 'Daily', 'Y', 'Y', 'Y', '', 0, 1)"));
    }
    void card(int entry, int company, int designation, const char *from, const char *basicFlag, const char *hraFlag)
    {
        db().execute(QStringLiteral("INSERT INTO PAYROLLTAXRATE (entryno, clientcode, desigNo, Fromdt, ctxtBasic, CtxtHra) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {entry, company, designation, QString::fromLatin1(from), QString::fromLatin1(basicFlag),
                      QString::fromLatin1(hraFlag)});
    }
    // The default day lies inside the month, so the lookups have to work by month and not by the
    // exact date. The PF and ESI rates are handed in by the caller.
    PayContext of(int employee, const rt::Date &month = rt::Date::fromYmd(2008, 5, 17))
    {
        return loadPayContext(db(), 3, employee, month, 12, 1.75);
    }
};

TEST_F(PayContextTest, TheEmployeesFlagsAreComparedExactly)
{
    const PayContext c = of(5);
    EXPECT_TRUE(c.found);
    EXPECT_FALSE(c.daily);   // "Daily " is not "Daily"
    EXPECT_FALSE(c.pf);      // "y" is not "Y"
    EXPECT_TRUE(c.esi);
    EXPECT_TRUE(c.pt);
    EXPECT_EQ(c.otFactor, 1.5);
    EXPECT_EQ(c.installment, 500);
    EXPECT_EQ(c.pfRate, 12);
    const PayContext d = of(6);
    EXPECT_TRUE(d.daily);
    EXPECT_EQ(d.otFactor, 1);
    EXPECT_FALSE(of(7).found);   // another company's
}

// A card counts if it starts no later than the last day of the month asked for, so one of 31 May
// serves 2 May. The fallback has no such limit: card 1 is the only card of company 3 begun by 30
// April, and its flags are the opposite of those expected for employee 6.
TEST_F(PayContextTest, TheRoundingFlagsComeFromTheCardInForce)
{
    // Nothing on file: whole rupees.
    EXPECT_TRUE(of(5).wholeRupees[Basic]);
    EXPECT_TRUE(of(5).wholeRupees[Hra]);
    card(1, 3, 1, "2008-04-01", "N", "Y");
    card(2, 3, 1, "2008-06-01", "Y", "N");   // from after May
    card(9, 4, 1, "2008-05-01", "Y", "Y");   // another company's, however high
    card(3, 3, 2, "2008-05-31", "Y", "N");
    const struct {
        const char *name;
        int employee;
        rt::Date month;
        bool basicWhole, hraWhole;
    } cases[] = {
        {"the designation's card of April in May", 5, rt::Date::fromYmd(2008, 5, 1), false, true},
        {"June's card in June", 5, rt::Date::fromYmd(2008, 6, 30), true, false},
        {"a card from the month's last day", 6, rt::Date::fromYmd(2008, 5, 2), true, false},
        {"no card of the designation yet: the company's latest", 6, rt::Date::fromYmd(2008, 4, 1), true, false},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        const PayContext c = of(k.employee, k.month);
        EXPECT_EQ(c.wholeRupees[Basic], k.basicWhole);
        EXPECT_EQ(c.wholeRupees[Hra], k.hraWhole);
    }
}

// The instalments counted are those of March and April, 500 each; June's slip stays out like
// May's. If the month's own slip counted, working a saved slip again would shrink the open advance
// by its own instalment.
TEST_F(PayContextTest, AdvancesUpToTheMonthLessTheInstalmentsOfOtherSlips)
{
    db().execute(QStringLiteral(
        "INSERT INTO PAYROLLAdvanceEntry (clientcode, VoucherNo, MMYYYY, EmpNo, AdvAmt) VALUES "
        "(3, 1, '2008-03-01', 5, 3000), (3, 2, '2008-05-01', 5, 2000), (3, 3, '2008-06-01', 5, 700), "
        "(4, 1, '2008-03-01', 5, 900), (3, 4, '2008-03-01', 6, 100)"));
    db().execute(QStringLiteral(
        "INSERT INTO PAYROLLTranS (clientcode, EmpNo, MMYYYY, Advance) VALUES (3, 5, '2008-03-01', 500), "
        "(3, 5, '2008-04-01', 500), (3, 5, '2008-05-01', 500), (3, 5, '2008-06-01', 500)"));
    const PayContext c = of(5);
    EXPECT_EQ(c.advancesGiven, 5000);      // June's advance is after the month
    EXPECT_EQ(c.advancesDeducted, 1000);   // May's own slip is not counted
    EXPECT_EQ(of(6).advancesGiven, 100);
    EXPECT_EQ(of(6).advancesDeducted, 0);
}

// The slabs keep the order of the rows, not of PtCode: code 2 comes before code 1. As the first
// match wins, this order decides between 150 and 200 for the same wages.
TEST_F(PayContextTest, TheCompanysSlabsInTheirOrder)
{
    db().execute(QStringLiteral("INSERT INTO PAYROLLptTax (PtCode, FrWages, ToWages, TaxAmt, clientcode) VALUES "
                                "(2, 5000, 10000, 150, 3), (1, 5000, 10000, 200, 3), (1, 0, 99999, 1, 4), "
                                "(3, NULL, 20000, 300, 3)"));
    const PayContext c = of(5);
    ASSERT_EQ(c.slabs.size(), 3u);
    EXPECT_EQ(c.slabs[0].tax, 150);
    EXPECT_FALSE(c.slabs[2].from.has_value());
    SlipInputs s;
    s.workingDays = 30;
    // 15000 is above the two bounded slabs and below the 20000 of the third, so reading its
    // missing lower bound as 0 would charge 300.
    s.monthlyAll = 15000;
    EXPECT_EQ(computePay(c, s).pt, 0);   // a slab without a bound never matches
}

} // namespace

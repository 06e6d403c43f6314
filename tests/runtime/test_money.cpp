// The amounts library against worked figures: each rounding with the figures the documents show,
// the halves either way, the binary traps (1.005, 2.675), figures at the ceiling; paise, the
// ceiling itself and the exact decimal's limit.

#include "platform/runtime/error.h"
#include "platform/runtime/money.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

using money::Dec;

namespace {

// Returns the number of the rt::Error that f throws, or 0 when f returns normally, so 0 means
// success in the comparisons below. Exceptions of other types are not caught here and fail the
// test that called it.
long errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const rt::Error &e) {
        return e.number();
    }
    return 0;
}

// Builds the exact decimal straight from its text, with no double in between, so a typed 1.005 is
// a true half. It throws for amounts of 10^10 and above, which is why such calls stand inside a
// try or errorOf.
Dec dec(const char *text) { return Dec::fromText(QString::fromLatin1(text)); }

TEST(Money, HalfEvenOnTheFigureAsWritten)
{
    struct Case { const char *name; double value; int decimals; double expected; };
    // A half goes to the even neighbour, judged on the decimal figure and not on the stored binary
    // one. 2.675 becomes 2.68 because 7 is odd, and 1.005 becomes 1.00 because 0 is even.
    // 1201.4999999999998 reads as 1201.5 at 15 significant digits and so goes to 1202, while
    // 703.4999999 is still short of the half at that length. The result may reach 10000000000.00:
    // halfEven itself does not refuse it.
    const Case cases[] = {
        {"12.5 to the even rupee", 12.5, 0, 12},
        {"13.5 to the even rupee", 13.5, 0, 14},
        {"100.5", 100.5, 0, 100},
        {"101.5", 101.5, 0, 102},
        {"0.5 rupee", 0.5, 0, 0},
        {"-0.5 rupee", -0.5, 0, 0},
        {"-2.5", -2.5, 0, -2},
        {"-1.5", -1.5, 0, -2},
        {"0.125 to paise", 0.125, 2, 0.12},
        {"0.135 to paise", 0.135, 2, 0.14},
        {"10.125", 10.125, 2, 10.12},
        {"10.375", 10.375, 2, 10.38},
        {"-10.125", -10.125, 2, -10.12},
        {"-10.375", -10.375, 2, -10.38},
        {"bill net 1000 less TDS 12.50", 1000.0 - 12.5, 0, 988},
        {"1004 at 12.5 %", 1004 * 12.5 * 0.01, 0, 126},
        {"1012 at 12.5 %", 1012 * 12.5 * 0.01, 0, 126},
        {"2.675 as written", 2.675, 2, 2.68},
        {"1.005 as written", 1.005, 2, 1.0},
        {"1.015 as written", 1.015, 2, 1.02},
        {"12.355 as written", 12.355, 2, 12.36},
        {"0.285 as written", 0.285, 2, 0.28},
        {"0.1 + 0.2", 0.1 + 0.2, 2, 0.3},
        {"a sum a hair under the half it shows", 1201.4999999999998, 0, 1202},
        {"just short of a half", 703.4999999, 0, 703},
        {"just past a half", -703.5000001, 0, -704},
        {"past the half", 2.5000001, 0, 3},
        {"no change", 1.23, 4, 1.23},
        {"a crore's paise", 123456789.125, 2, 123456789.12},
        {"a half paisa below the ceiling", 9999999999.985, 2, 9999999999.98},
        {"the odd half paisa below the ceiling", 9999999999.995, 2, 10000000000.00},
        {"negative at the ceiling", -9999999999.985, 2, -9999999999.98},
        {"half a rupee below the ceiling", 9999999998.5, 0, 9999999998},
        {"quantities to four places", 0.00005, 4, 0.0},
        {"quantities to four places, odd", 0.00015, 4, 0.0002},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison allows a few units in the last binary place, far less than a paisa even
        // near the ceiling.
        EXPECT_DOUBLE_EQ(money::halfEven(c.value, c.decimals), c.expected);
        // Minus zero equals zero in the comparison above, so the sign needs its own check;
        // otherwise -0.5 could round to a zero that still carries a minus.
        if (c.expected == 0)
            EXPECT_FALSE(std::signbit(money::halfEven(c.value, c.decimals)));
    }
    EXPECT_EQ(errorOf([] { money::halfEven(1.5, -1); }), rt::err::InvalidProcedureCall);
    // NaN passes through without an error. It is unequal even to itself, so only isnan can check
    // it.
    EXPECT_TRUE(std::isnan(money::halfEven(std::numeric_limits<double>::quiet_NaN(), 2)));
}

// Reading the figure to 15 significant digits before rounding it changes nothing: halfEven
// already rounds the figure as written. The tax of an order is rounded once, without that step.
TEST(Money, HalfEvenNeedsNoFifteenDigitTextFirst)
{
    // The fixed seed produces the same figures on each run, so a failure can be repeated.
    std::mt19937_64 random(99);
    std::uniform_int_distribution<long long> paise(0, 100000000);
    const double rates[] = {12.5, 4, 5, 13.5, 2.5, 0.5, 14.5, 1.005, 2.675, 10.3};
    for (int i = 0; i < 200000; ++i) {
        // Odd turns give amounts with paise, up to 1000000.00; even turns give whole amounts up to
        // 100000000. The rate follows the same counter, so 4, 13.5, 0.5, 1.005 and 10.3 meet the
        // amounts with paise and the other five rates meet the whole ones. Reordering the rates
        // changes these pairs.
        const double total = double(paise(random)) / (i % 2 ? 100.0 : 1.0);
        const double figure = total * rates[i % 10] * 0.01;
        const double written = QString::number(figure, 'g', 15).toDouble();
        // ASSERT stops at the first difference instead of flooding the output over 200000 turns,
        // and the equality is exact, with no tolerance.
        ASSERT_EQ(money::halfEven(figure, 0), money::halfEven(written, 0)) << total << " at " << rates[i % 10];
        ASSERT_EQ(money::halfEven(figure, 2), money::halfEven(written, 2)) << total << " at " << rates[i % 10];
    }
}

TEST(Money, HalfAwayRupeesOnTheFigureAsWritten)
{
    // The same reading of the figure as halfEven, but a half leaves zero: 2.5 gives 3 here and 2
    // there. 0.49999999999999994 reads as 0.5 at 15 digits and so gives 1. The last row shows the
    // price of that reading: a whole number of 18 digits keeps only its first 15.
    const struct { double figure, rupees; } cases[] = {
        {2.5, 3}, {3.5, 4}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {2.4999, 2}, {-0.4, 0},
        {12344.5, 12345},                 // a pay slip's total pay
        {1201.4999999999998, 1202},       // a sum that shows as the half
        {0.49999999999999994, 1},
        {1000.5000000000001, 1001},
        {1.005 * 1000 - 0.5, 1005},       // 1004.4999999999999 as a double, 1004.5 as written
        {9999999999.5, 10000000000.0},
        {-9999999999.5, -10000000000.0},
        {1.2345678901234568e17, 123456789012346000.0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(money::halfAwayRupees(c.figure), c.rupees) << c.figure;
        // -0.4 must come back as plain zero; the equality above would also accept minus zero.
        if (c.rupees == 0)
            EXPECT_FALSE(std::signbit(money::halfAwayRupees(c.figure))) << c.figure;
    }
}

TEST(Money, DecimalRoundings)
{
    // The roundings run while the table is being filled, so an error thrown by one of them ends
    // the test before any row is compared.
    struct Case { const char *name; Dec got; const char *expected; };
    // halfUpRupees works in two steps, first to paise with halves to even, then 50 paise up. So
    // 12.495 becomes 12.50 and then 13, while 12.485 becomes 12.48 and then 12. Up means toward
    // the larger number, hence -12.50 gives -12. halfAwayRupees takes no paise step: 0.49999999
    // stays below the half and gives 0. That is why the VAT row asks percentOf for 8 places, which
    // keeps 2.5 intact for the rupee step.
    const Case cases[] = {
        // Half to even, exact.
        {"0.125 to paise", dec("0.125").rounded(2), "0.12"},
        {"10.375 to paise", dec("10.375").rounded(2), "10.38"},
        {"12.5 to rupees", dec("12.5").rounded(0), "12"},
        {"13.5 to rupees", dec("13.5").rounded(0), "14"},
        {"-0.5 to rupees", dec("-0.5").rounded(0), "0"},
        {"2.675 typed", dec("2.675").rounded(2), "2.68"},
        {"1.005 typed", dec("1.005").rounded(2), "1"},
        {"1.005 stored", Dec::fromDouble(1.005).rounded(2), "1"},
        {"2.675 stored", Dec::fromDouble(2.675).rounded(2), "2.68"},
        {"1004 at 12.5 %", Dec::percentOf(dec("12.5"), dec("1004"), 0), "126"},
        {"1012 at 12.5 %", Dec::percentOf(dec("12.5"), dec("1012"), 0), "126"},
        {"0.5 % of 1.25", Dec::percentOf(dec("0.5"), dec("1.25"), 2), "0.01"},
        // VAT and TCS: 50 paise up to the rupee, any other amount to the nearest rupee.
        {"12.50 up", money::halfUpRupees(dec("12.50")), "13"},
        {"13.50 up", money::halfUpRupees(dec("13.50")), "14"},
        {"0.50 up", money::halfUpRupees(dec("0.50")), "1"},
        {"12.49 down", money::halfUpRupees(dec("12.49")), "12"},
        {"12.51 up", money::halfUpRupees(dec("12.51")), "13"},
        {"12.495 is 12.50 first", money::halfUpRupees(dec("12.495")), "13"},
        {"12.485 is 12.48 first", money::halfUpRupees(dec("12.485")), "12"},
        {"-12.50 toward the larger rupee", money::halfUpRupees(dec("-12.50")), "-12"},
        {"-12.51", money::halfUpRupees(dec("-12.51")), "-13"},
        {"below the ceiling", money::halfUpRupees(dec("9999999998.50")), "9999999999"},
        // The purchase bill's rupee steps: a half away from zero.
        {"VAT 12.5 % of 20", money::halfAwayRupees(Dec::percentOf(dec("12.5"), dec("20"), 8)), "3"},
        {"3.5 away", money::halfAwayRupees(dec("3.5")), "4"},
        {"-2.5 away", money::halfAwayRupees(dec("-2.5")), "-3"},
        {"-0.5 away", money::halfAwayRupees(dec("-0.5")), "-1"},
        {"0.49999999 down", money::halfAwayRupees(dec("0.49999999")), "0"},
        {"-2.49999999 toward zero", money::halfAwayRupees(dec("-2.49999999")), "-2"},
    };
    // plain() writes no trailing zeros, so an amount of 1.00 is expected as "1".
    for (const Case &c : cases)
        EXPECT_EQ(c.got.plain(), QString::fromLatin1(c.expected)) << c.name;
}

TEST(Money, PaiseAndTheCeiling)
{
    // A figure held to paise counts its paise; one that is not is rounded to paise first, which
    // is where the two differ (1.015 is 1.01499999999999990230 as a double).
    EXPECT_EQ(money::paise(12.34), 1234);
    EXPECT_EQ(money::paise(0.1 + 0.2), 30);
    EXPECT_EQ(money::paise(1.015), 101);
    EXPECT_EQ(money::roundedPaise(1.015), 102);
    // -12.5 paise is an exact half and the two functions part on it: paise goes away from zero,
    // roundedPaise to the even -12.
    EXPECT_EQ(money::paise(-0.125), -13);
    EXPECT_EQ(money::roundedPaise(-0.125), -12);
    EXPECT_EQ(money::roundedPaise(2.675), 268);
    EXPECT_EQ(money::paise(money::LargestAmount), 999999999999LL);
    // The exact decimal counts paise with halves to even: 12.5 gives 12 and -13.5 gives -14.
    EXPECT_EQ(dec("0.125").paise(), 12);
    EXPECT_EQ(dec("-0.135").paise(), -14);
    EXPECT_EQ(dec("9999999999.99").paise(), 999999999999LL);

    // The limit itself is held, on both sides of zero. 9999999999.995 is not, although it is below
    // 10^10, because it lies past the largest amount in whole paise.
    EXPECT_TRUE(money::held(money::LargestAmount));
    EXPECT_TRUE(money::held(-money::LargestAmount));
    EXPECT_TRUE(money::held(0));
    EXPECT_FALSE(money::held(9999999999.995));
    EXPECT_FALSE(money::held(1e10));
    EXPECT_FALSE(money::held(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(money::held(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(money::held(-std::numeric_limits<double>::infinity()));

    // The exact decimal holds everything below 10^10 rupees and refuses the rest with its text.
    EXPECT_EQ(dec("9999999999.99999999").plain(), QStringLiteral("9999999999.99999999"));
    // A try block in place of errorOf, because the description is checked as well as the number.
    try {
        dec("10000000000");
        // Reached only if nothing was thrown; without it a missing error would pass unnoticed.
        ADD_FAILURE() << "10^10 rupees held";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), money::AmountTooLarge);
        EXPECT_EQ(e.description(), QStringLiteral("Amount Too Large: Amounts Must Stay Below 10000000000"));
    }
    // Both operands are within the limit and only the sum reaches exactly 10^10, so this checks
    // the result of the addition and not the reading of the text.
    EXPECT_EQ(errorOf([] { dec("9999999999.99") + dec("0.01"); }), money::AmountTooLarge);
    EXPECT_EQ(errorOf([] { dec("-9999999999.99") - dec("0.01"); }), money::AmountTooLarge);
}

TEST(Money, GroupingCommasOfTheWholePartOnly)
{
    // Commas are dropped only when they separate digits of the whole part. One misplaced comma, as
    // in "1,,5" or "1.5,0", leaves the entire text as typed.
    const struct { const char *typed, *plain; } cases[] = {
        {"1,25,000.50", "125000.50"}, {"1,,5", "1,,5"}, {",5", ",5"}, {"5,", "5,"}, {"1.5,0", "1.5,0"},
        {"-1,000", "-1000"}, {"1e3,5", "1e3,5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(money::withoutGrouping(QString::fromLatin1(c.typed)), QString::fromLatin1(c.plain)) << c.typed;
    // fromText accepts grouped text directly, so callers need not strip the commas first.
    EXPECT_EQ(dec("1,25,000.50").plain(), QStringLiteral("125000.5"));
}

} // namespace

// The three screens that round the binary figure: each rule as its screen has always shown it.
TEST(Money, TheBinaryFigureRoundingsKeepTheirScreensFigures)
{
    // Each row carries its rounding as a function pointer, which lets three rules share one table.
    // They are not interchangeable: halfEvenOfBinary takes 1.015 as the double just below the half
    // and gives 1.01, where halfEven gives 1.02. halfEvenSteadied still sees the half in 2.675 and
    // gives 2.68.
    const struct {
        double (*round)(double);
        double in, out;
    } cases[] = {
        {money::halfEvenRupeesOfPaise, 1500.50, 1500}, {money::halfEvenRupeesOfPaise, 1501.50, 1502},
        {money::halfEvenRupeesOfPaise, 123.45, 123},   {money::halfEvenRupeesOfPaise, 2.5, 2},
        {money::halfEvenRupeesOfPaise, 3.5, 4},        {money::halfEvenRupeesOfPaise, 123.45000000000002, 123},
        {money::halfEvenSteadied, 10.125, 10.12},      {money::halfEvenSteadied, 10.135, 10.14},
        {money::halfEvenSteadied, 2.675, 2.68},        {money::halfEvenSteadied, 1.004, 1.0},
        {money::halfEvenOfBinary, 1.015, 1.01},        {money::halfEvenOfBinary, 0.125, 0.12},
        {money::halfEvenOfBinary, 12.345678, 12.35},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(c.round(c.in), c.out) << c.in;
}

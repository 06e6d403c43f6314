/*
 * Holds the runtime's number handling to worked values: reading numbers from text, converting
 * between kinds, writing numbers as text, comparing Variants and reporting errors. Calls expected
 * to fail run through errorOf, and its result is compared with an err constant; 0 in the tables
 * means that no error is expected. Val and the C conversions follow different rules for the same
 * text, so a row for one says nothing about the other: "1,500" is 1 to Val and 1500 to CInt.
 */
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "tests/runtime/errorof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace rt;

TEST(Val, ReadsTheLeadingNumber)
{
    struct Case { const char *name; const char *text; double expected; };
    // Val skips blanks, takes the longest number at the start and ignores the rest, so bad text
    // gives 0 and not an error. An exponent without digits is given back: "4e" is 4. Four hex
    // digits are read as a signed 16-bit value, which turns &HFFFF into -1.
    const Case cases[] = {
        {"plain", "42", 42},
        {"blanks inside the number", "1 500", 1500},
        {"grouping comma ends it", "1,500", 1},
        {"slash ends it", "12/5", 12},
        {"decimal point", "12.75", 12.75},
        {"second point ends it", "1.2.3", 1.2},
        {"leading blanks and tab", " \t 7", 7},
        {"negative", "-3.5", -3.5},
        {"blank after sign", "- 3", -3},
        {"leading point", ".5", 0.5},
        {"exponent", "1e3", 1000},
        {"exponent with sign", "25E-2", 0.25},
        {"dangling exponent", "4e", 4},
        {"hex", "&H1F", 31},
        {"hex Integer wraps", "&HFFFF", -1},
        {"octal", "&O17", 15},
        {"text after", "12abc", 12},
        {"no number", "abc", 0},
        {"empty", "", 0},
        {"sign alone", "-", 0},
        {"overflow never raises", "1e999", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(Conversions, IntegersRoundHalfToEvenAndOverflow)
{
    // expected serves both conversions whenever CInt succeeds. expected32 is read only where CInt
    // fails and CLng does not, so the other rows leave it at 0.
    struct Case { const char *name; Variant value; int expected; long error16; long error32; int expected32 = 0; };
    // Rounding comes before the range check: 32767.5 goes to the even 32768, which overflows CInt
    // and is an ordinary result for CLng.
    const Case cases[] = {
        {"2.5 to even", 2.5, 2, 0, 0},
        {"3.5 to even", 3.5, 4, 0, 0},
        {"-2.5 to even", -2.5, -2, 0, 0},
        {"0.5 to zero", 0.5, 0, 0, 0},
        {"2.51 up", 2.51, 3, 0, 0},
        {"largest Integer", 32767.0, 32767, 0, 0},
        {"32767.5 rounds out of range", 32767.5, 0, err::Overflow, 0, 32768},
        {"32768 overflows Integer", 32768.0, 0, err::Overflow, 0, 32768},
        {"-32768 fits", -32768.0, -32768, 0, 0},
        {"-32769 overflows", -32769.0, 0, err::Overflow, 0, -32769},
        {"2^31 overflows Long", 2147483648.0, 0, err::Overflow, err::Overflow},
        {"text with grouping", "1,500", 1500, 0, 0},
        {"text with half", " 4.5 ", 4, 0, 0},
        {"True is -1", true, -1, 0, 0},
        {"Empty is 0", Variant(), 0, 0, 0},
        {"bad text", "12abc", 0, err::TypeMismatch, err::TypeMismatch},
        {"Null", Variant::null(), 0, err::InvalidUseOfNull, err::InvalidUseOfNull},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int got16 = 0, got32 = 0;
        // errorOf hands back only the error number, so the converted value leaves the lambda
        // through the captured reference.
        EXPECT_EQ(errorOf([&] { got16 = CInt(c.value); }), c.error16);
        EXPECT_EQ(errorOf([&] { got32 = CLng(c.value); }), c.error32);
        // After an expected error the variable still holds its initial 0, which says nothing about
        // the conversion, so it is not compared.
        if (c.error16 == 0) {
            EXPECT_EQ(got16, c.expected);
        }
        if (c.error32 == 0) {
            EXPECT_EQ(got32, c.error16 == 0 ? c.expected : c.expected32);
        }
    }
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied to a wider type.
    EXPECT_EQ(CLng(-2147483648.0), -2147483647 - 1);
}

TEST(Conversions, DoubleFromVariants)
{
    EXPECT_DOUBLE_EQ(CDbl("1,500.25"), 1500.25);
    EXPECT_DOUBLE_EQ(CDbl(" -2e2 "), -200);
    EXPECT_DOUBLE_EQ(CDbl(Variant()), 0);
    // Day 0 is 30/12/1899, so the first of January 1900 is day 2.
    EXPECT_DOUBLE_EQ(CDbl(Date::fromYmd(1900, 1, 1)), 2);
    // Plain widening of 0.1f gives about 0.10000000149 and would fail here; the conversion has to
    // keep the decimal figure that the single shows.
    EXPECT_DOUBLE_EQ(CDbl(Variant::fromSingle(0.1f)), 0.1);
    // Empty text is a mismatch, while the Empty Variant above converts to 0.
    EXPECT_EQ(errorOf([] { CDbl(""); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([] { CDbl("1 500"); }), err::TypeMismatch);
    // A Date value converts to its day number, but text that looks like a date does not.
    EXPECT_EQ(errorOf([] { CDbl("05/04/2008"); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([] { CDbl(Variant::null()); }), err::InvalidUseOfNull);
}

TEST(Conversions, TextOfADouble)
{
    struct Case { const char *name; double value; const char *expected; };
    // At most 15 significant digits are written, which hides the binary tail of 0.1 + 0.2. Plain
    // notation ends where a whole number would need a 16th digit, so 999999999999999 is plain and
    // 1e15 becomes 1E+15. Minus zero loses its sign.
    const Case cases[] = {
        {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
        {"no trailing zeros", 12.5, "12.5"},
        {"whole", 100, "100"},
        {"largest plain", 999999999999999.0, "999999999999999"},
        {"1e15 goes to exponent", 1e15, "1E+15"},
        {"18 digits", 123456789012345678.0, "1.23456789012346E+17"},
        {"0.0001 plain", 0.0001, "0.0001"},
        {"0.00001 in exponent", 0.00001, "1E-05"},
        {"negative zero", -0.0, "0"},
        {"negative whole", -42, "-42"},
        {"largest plain negative", -999999999999999.0, "-999999999999999"},
        {"whole below 1e15 in exponent", -1e15, "-1E+15"},
        {"negative", -1.25, "-1.25"},
        {"a third", 1.0 / 3, "0.333333333333333"},
        {"two thirds rounds", 2.0 / 3, "0.666666666666667"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CStr(c.value), QString::fromLatin1(c.expected));
        // The same figure wrapped in a Variant must give the same text as the bare double.
        EXPECT_EQ(CStr(Variant(c.value)), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(CStr(true), "True");
    EXPECT_EQ(CStr(false), "False");
    EXPECT_EQ(CStr(Variant()), "");
    EXPECT_EQ(CStr(Variant::fromSingle(0.1f)), "0.1");
    // A single shows 7 digits: a whole number past them goes to the exponent.
    EXPECT_EQ(CStr(Variant::fromSingle(1234567.0f)), "1234567");
    EXPECT_EQ(CStr(Variant::fromSingle(12345678.0f)), "1.234568E+07");
    EXPECT_EQ(CStr(Currency::fromDouble(12.5)), "12.5");
    EXPECT_EQ(CStr(Variant::fromInteger(-7)), "-7");
    EXPECT_EQ(errorOf([] { CStr(Variant::null()); }), err::InvalidUseOfNull);
}

TEST(Numbers, FixIntAbsSgn)
{
    EXPECT_EQ(Fix(-2.7), -2);
    // Int goes down to the next whole number and Fix cuts the fraction off, so the two differ only
    // for negative numbers with a fraction.
    EXPECT_EQ(Int(-2.7), -3);
    EXPECT_EQ(Fix(2.7), 2);
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Abs(-3), 3);
    EXPECT_EQ(Sgn(-0.1), -1);
    EXPECT_EQ(Sgn(0), 0);
    EXPECT_EQ(Sgn(5), 1);
}

TEST(Numbers, IsNumericAndFriends)
{
    struct Case { const char *name; Variant value; bool numeric; };
    // The answer depends on the kind as well as the content: a date is not numeric even though
    // CDbl converts it, and Empty is numeric while empty text is not. A blank inside the number
    // disqualifies it, as it does for CDbl.
    const Case cases[] = {
        {"number text", "12.5", true},   {"grouped", "1,500", true},  {"blanks round", " 7 ", true},
        {"blank inside", "1 500", false}, {"trailing text", "12a", false}, {"empty text", "", false},
        {"Empty", Variant(), true},      {"Null", Variant::null(), false}, {"Boolean", true, true},
        {"date", Date(3.0), false},      {"hex", "&H10", true},      {"exponent", "1e5", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsNumeric(c.value), c.numeric);
    }
    EXPECT_TRUE(IsNull(Variant::null()));
    EXPECT_FALSE(IsNull(Variant()));
    EXPECT_TRUE(IsEmpty(Variant()));
}

TEST(Variant, KindsAndComparison)
{
    EXPECT_EQ(Variant().type(), VarType::Empty);
    EXPECT_EQ(Variant::null().type(), VarType::Null);
    EXPECT_EQ(Variant(5).type(), VarType::Long);
    // 2^40 does not fit a 32-bit Long, so the value is kept as a Double.
    EXPECT_EQ(Variant(std::int64_t(1) << 40).type(), VarType::Double);
    EXPECT_EQ(Variant::fromInteger(5).type(), VarType::Integer);
    EXPECT_EQ(Variant("a").type(), VarType::String);
    EXPECT_EQ(Variant(true).type(), VarType::Boolean);

    // compare gives -1, 0 or 1 by value across kinds, so a Long and a Double meet as numbers.
    EXPECT_EQ(Variant(2).compare(Variant(10.0)), -1);
    EXPECT_EQ(Variant("2").compare(Variant("10")), 1);     // texts compare as texts
    EXPECT_EQ(Variant(10).compare(Variant("9")), 1);       // number against numeric text: numerically
    EXPECT_EQ(Variant(10).compare(Variant("abc")), -1);    // a number is less than other text
    EXPECT_EQ(Variant("ABC").compare(Variant("abc")), -1);
    // The second argument makes the comparison ignore letter case; without it "ABC" sorts before
    // "abc".
    EXPECT_EQ(Variant("ABC").compare(Variant("abc"), true), 0);
    EXPECT_EQ(Variant().compare(Variant(0)), 0);
    // Next to a Date the text is read day first, as the first of April; read month first it would
    // be the fourth of January.
    EXPECT_EQ(Variant(Date::fromYmd(2008, 4, 5)).compare(Variant("01/04/2008")), 1); // as dates
    EXPECT_EQ(Variant("30/04/2008").compare(Variant(Date::fromYmd(2008, 4, 5))), 1);
    // Empty equals empty text here and 0 above: it takes the neutral value of whatever stands on
    // the other side.
    EXPECT_EQ(Variant().compare(Variant("")), 0);
    EXPECT_TRUE(Variant(1) == Variant(1));
    EXPECT_FALSE(Variant(1) == Variant(1.0)); // kinds differ
    // Two Nulls are equal under this operator, unlike in SQL.
    EXPECT_TRUE(Variant::null() == Variant::null());

    EXPECT_TRUE(Variant("true").toBool());
    EXPECT_FALSE(Variant("0").toBool());
    EXPECT_EQ(errorOf([] { Variant("yes").toBool(); }), err::TypeMismatch);
    EXPECT_EQ(Variant::null().toStringOr("-"), "-");
    EXPECT_EQ(Variant("x").toDoubleOr(7), 7);
    // Currency holds ten-thousandths as a whole number: 1.00005 is 10000.5 of them and goes to the
    // even 10000, 1.00015 is 10001.5 and goes to 10002.
    EXPECT_EQ(Currency::fromDouble(1.00005).scaled, 10000); // half to even at the fourth decimal
    EXPECT_EQ(Currency::fromDouble(1.00015).scaled, 10002);
}

TEST(Error, CarriesNumberDescriptionAndSource)
{
    try {
        // With the number alone, raise fills in the standard description and a default source; the
        // second block passes its own.
        raise(err::Overflow);
        // Reached only if raise returned, which would otherwise let the test pass with no check
        // made.
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_EQ(e.description(), "Overflow");
        EXPECT_EQ(e.source(), "Tavrin ERP");
        EXPECT_STREQ(e.what(), "Overflow");
    }
    try {
        raise(3021, "No row", "Recordset");
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), 3021);
        EXPECT_EQ(e.source(), "Recordset");
    }
    EXPECT_EQ(standardDescription(err::InvalidUseOfNull), "Invalid use of Null");
    EXPECT_EQ(standardDescription(err::TypeMismatch), "Type mismatch");
}

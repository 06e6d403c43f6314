/*
 * Pins the exact text Format writes for a value and a mask: numeric masks, named formats, text and
 * Null, and date masks. Most tests build a table of Case rows and hand its two ends to check,
 * which formats each row and compares the result, so a new rule is usually one more row. The test
 * of zeros masks has its own table and loop, because it holds FormatZeros and Format to the same
 * figure. The tests share no state and can run in any order.
 */
#include "platform/runtime/functions.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

struct Case {
    const char *name;
    // The initializer of a row picks the kind of Variant, and the kind is part of what is tested:
    // 1234567 makes a Long, 1234567.0 a Double.
    Variant value;
    const char *mask;
    const char *expected;
};

// Takes a half-open range, so end is never read and an empty range passes without a single
// comparison. A row that fails does not stop the rows after it.
void check(const Case *begin, const Case *end)
{
    for (const Case *c = begin; c != end; ++c) {
        // All rows fail at the same source line, so without this trace a failure could not be tied
        // to its row.
        SCOPED_TRACE(c->name);
        // The comparison is exact: the bare point in "1,234." and the blanks in "  12" count as
        // much as the digits.
        EXPECT_EQ(Format(c->value, QString::fromUtf8(c->mask)), QString::fromUtf8(c->expected));
    }
}

} // namespace

TEST(Format, NumericMasks)
{
    // A 0 in the mask forces a digit and a # does not, so 0.0 under "#,###.##" leaves only the
    // point. Halves go away from zero on the decimal figure: 2.675 is stored slightly below the
    // half and still gives 2.68. A trailing comma divides by 1000, so 1234567 becomes 1234.567 and
    // then 1,235. Rounding comes before the exponent is settled: 9.996 rounds to 10.00 and is
    // written 1.00E+01. The commas also choose the grouping: "##,##,###" gives 12,34,567, while
    // the single comma of "#,##.##" still groups by three.
    const Case cases[] = {
        {"half away at 0", 2.5, "0", "3"},
        {"negative half away", -2.5, "0", "-3"},
        {"0.125 half away", 0.125, "0.00", "0.13"},
        {"2.675 as written", 2.675, "0.00", "2.68"},
        {"00.00 pads", 5.5, "00.00", "05.50"},
        {"00.00 zero", 0.0, "00.00", "00.00"},
        {"00.00 wide", 1234.5, "00.00", "1234.50"},
        {"00.00 sign before padding", -5.0, "00.00", "-05.00"},
        {"0000.00", 12.3, "0000.00", "0012.30"},
        {"0.0000", 1.23456, "0.0000", "1.2346"},
        {"0.000", 2.0, "0.000", "2.000"},
        {"#0.000", 0.5, "#0.000", "0.500"},
        {"00.000", 1.5, "00.000", "01.500"},
        {"#,###.## grouping", 1234567.891, "#,###.##", "1,234,567.89"},
        {"#,###.## no trailing zeros", 1234.5, "#,###.##", "1,234.5"},
        {"#,###.## whole keeps its point", 1234.0, "#,###.##", "1,234."},
        {"#,###.## zero", 0.0, "#,###.##", "."},
        {"#,###.## below one", 0.5, "#,###.##", ".5"},
        {"#,###.## negative", -1234.5, "#,###.##", "-1,234.5"},
        {"####.##", 1234.567, "####.##", "1234.57"},
        {"####.## more digits than places", 123456.0, "####.##", "123456."},
        {"####.###", 12.3456, "####.###", "12.346"},
        {"####.####", 1.5, "####.####", "1.5"},
        {"#,###.####", 1234.56789, "#,###.####", "1,234.5679"},
        {"#,##.## groups by three", 1234567.5, "#,##.##", "1,234,567.5"},
        {"Indian grouping", 1234567.0, "##,##,###.00", "12,34,567.00"},
        {"Indian grouping crore", 123456789.0, "##,##,###.00", "12,34,56,789.00"},
        {"Indian grouping small", 123.0, "##,##,###.00", "123.00"},
        {"Indian grouping thousands", 12345.0, "##,##,###.00", "12,345.00"},
        {"Indian grouping zero", 0.0, "##,##,###.00", ".00"},
        {"Indian grouping ##", 1234567.891, "##,##,###.##", "12,34,567.89"},
        {"Indian grouping negative", -1234567.0, "##,##,###.00", "-12,34,567.00"},
        {"tiny negative shows no sign", -0.001, "0.00", "0.00"},
        {"sections negative", -5.0, "0.00;(0.00)", "(5.00)"},
        {"sections zero", 0.0, "0.00;(0.00);\\Z\\e\\r\\o", "Zero"},
        {"quoted literal", 5.0, "\"Rs. \"0.00", "Rs. 5.00"},
        {"percent", 0.125, "0.0%", "12.5%"},
        {"scaling comma", 1234567.0, "#,##0,", "1,235"},
        {"exponent", 12345.0, "0.00E+00", "1.23E+04"},
        {"exponent negative", 0.000123, "0.00E+00", "1.23E-04"},
        {"exponent carries", 9.996, "0.00E+00", "1.00E+01"},
        {"point only mask", 5.5, ".00", "5.50"},
        {"Integer kind", Variant::fromInteger(42), "0.00", "42.00"},
        {"Long kind", 1234567, "##,##,###", "12,34,567"},
        {"Currency kind", Currency::fromDouble(2.5), "0", "3"},
        {"Boolean as number", true, "0", "-1"},
        {"Empty as zero", Variant(), "0.00", "0.00"},
    };
    check(std::begin(cases), std::end(cases));
}

TEST(Format, AMaskOfZerosWrittenStraightGivesFormatsText)
{
    // FormatZeros, the statements' rounding of an amount, against the figures Format writes.
    const struct {
        double value;
        // Must equal the number of zeros after the point in mask, since the same expected text
        // serves both functions.
        int decimals;
        const char *mask, *expected;
    } cases[] = {
        {2.675, 2, "0.00", "2.68"},          {-2.345, 2, "0.00", "-2.35"},    {9.995, 2, "0.00", "10.00"},
        {-0.004, 2, "0.00", "0.00"},         {-0.5, 0, "0", "-1"},            {0.0, 3, "0.000", "0.000"},
        {727643.5245, 2, "0.00", "727643.52"}, {12.34565, 4, "0.0000", "12.3457"}, {1e20, 2, "0.00", "100000000000000000000.00"},
        {0.1 + 0.2, 1, "0.0", "0.3"},        {-0.05, 1, "0.0", "-0.1"},       {1234567.891, 2, "0.00", "1234567.89"},
    };
    // A value that rounds to zero loses its sign (-0.004 gives 0.00), while -0.5 at no decimals
    // goes away from zero and keeps it as -1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatZeros(c.value, c.decimals), c.expected);
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.expected));
    }
    // Whole-number arguments have nothing to round, but still get their places filled with zeros;
    // at 0 decimals no point is written.
    EXPECT_EQ(FormatZeros(42LL, 2), "42.00");
    EXPECT_EQ(FormatZeros(-7LL, 0), "-7");
    EXPECT_EQ(FormatZeros(0LL, 1), "0.0");
}

TEST(Format, NamedFormats)
{
    // Names match in any letter case. Yes/No and True/False ask only whether the number is zero,
    // so 3.0 is True just as -1 would be.
    const Case cases[] = {
        {"Fixed", 1234.5, "Fixed", "1234.50"},
        {"Fixed below one", 0.5, "Fixed", "0.50"},
        {"Standard", 1234.5, "Standard", "1,234.50"},
        {"Percent", 0.125, "Percent", "12.50%"},
        {"Yes/No", 0.0, "Yes/No", "No"},
        {"True/False", 3.0, "True/False", "True"},
        {"General Number", 1234.5, "General Number", "1234.5"},
        {"Short Date any case", Date::fromYmd(2008, 4, 5), "SHORT Date", "05/04/2008"},
        {"Short Time", Date::fromYmdHms(2008, 4, 5, 13, 7, 9), "Short Time", "13:07"},
        {"Medium Date", Date::fromYmd(2008, 4, 5), "Medium Date", "05-Apr-08"},
    };
    check(std::begin(cases), std::end(cases));
}

TEST(Format, TextAndNull)
{
    // The mask decides how text is read: "12.5" becomes a number under "0.00", and "05/04/2008" a
    // date under a date mask. Text that cannot be read that way comes back unchanged, as
    // 31/02/2008 does because February has no such day. Null gives empty text and no error, unlike
    // CStr.
    const Case cases[] = {
        {"numeric text is a number", "12.5", "0.00", "12.50"},
        {"grouped text is a number", "1,500", "0.00", "1500.00"},
        {"other text unchanged", "abc", "0.00", "abc"},
        {"empty text unchanged", "", "0.00", ""},
        {"Null gives empty", Variant::null(), "0.00", ""},
        {"Null without mask", Variant::null(), "", ""},
        {"no mask number", 1234.5, "", "1234.5"},
        {"no mask text", "abc", "", "abc"},
        {"date text with a date mask", "05/04/2008", "dd-mmm-yyyy", "05-Apr-2008"},
        {"impossible date text unchanged", "31/02/2008", "dd/mm/yyyy", "31/02/2008"},
        {"upper-case mask", "abc", ">", "ABC"},
        {"text placeholders", "12", "@@@@", "  12"},
    };
    check(std::begin(cases), std::end(cases));
}

TEST(Format, DateMasks)
{
    // Day, month, hour, minute and second all differ, so a field taken for another shows up, and
    // the single digits show whether padding was applied.
    const Date d = Date::fromYmdHms(2008, 4, 5, 13, 7, 9);
    // The letter m is the month unless it stands by hours or seconds: "mm/yyyy" gives 04, "hh:mm"
    // and "mm:ss" give 07. An am/pm marker switches to the 12-hour clock, so 13 becomes 1 and five
    // past midnight becomes 12:05. Plain numbers count days from 30/12/1899, which makes 39543 the
    // fifth of April 2008.
    const Case cases[] = {
        {"dd/mm/yyyy", d, "dd/mm/yyyy", "05/04/2008"},
        {"DD/MM/yyyy any case", d, "DD/MM/yyyy", "05/04/2008"},
        {"mm/yyyy", d, "mm/yyyy", "04/2008"},
        {"MM/yyyy", d, "MM/yyyy", "04/2008"},
        {"mmmm", d, "mmmm", "April"},
        {"mmm", d, "mmm", "Apr"},
        {"dd-mmm-yyyy", d, "dd-mmm-yyyy", "05-Apr-2008"},
        {"hh:mm is minutes", d, "hh:mm", "13:07"},
        {"hh:mm:ss", d, "hh:mm:ss", "13:07:09"},
        {"mm:ss is minutes", d, "mm:ss", "07:09"},
        {"yyyymmdd", d, "yyyymmdd", "20080405"},
        {"escaped literal", d, "\\Date(yyyy,mm,dd)", "Date(2008,04,05)"},
        {"dd/mm/yy", d, "dd/mm/yy", "05/04/08"},
        {"d", d, "d", "5"},
        {"yyyy", d, "yyyy", "2008"},
        {"dddd", d, "dddd", "Saturday"},
        {"ampm", d, "hh:mm ampm", "01:07 PM"},
        {"AM/PM", d, "h:mm AM/PM", "1:07 PM"},
        {"am/pm lower", Date::fromYmdHms(2008, 4, 5, 0, 5, 0), "h:mm am/pm", "12:05 am"},
        {"quarter", d, "q", "2"},
        {"zero date", ZeroDate, "dd/mm/yyyy", "30/12/1899"},
        {"serial number as date", 39543.0, "dd/mm/yyyy", "05/04/2008"},
        // The day pattern of every list, also at the ends of the range and with a clock time.
        {"late evening keeps its day", Date::fromYmdHms(2013, 3, 31, 23, 59, 59), "dd/mm/yyyy", "31/03/2013"},
        {"before 1899 with a time", Date::fromYmdHms(1850, 1, 2, 18, 0, 0), "dd/mm/yyyy", "02/01/1850"},
        {"a year of three digits", Date::fromYmd(100, 1, 1), "dd/mm/yyyy", "01/01/0100"},
        {"the last day", Date::fromYmd(9999, 12, 31), "DD/MM/YYYY", "31/12/9999"},
        {"a day's text", "5/4/2008", "dd/mm/yyyy", "05/04/2008"},
        {"date as number", Date::fromYmd(2008, 4, 5), "0", "39543"},
    };
    check(std::begin(cases), std::end(cases));
}

/*
 * Pins down the run-time library's date type and date functions with tables of inputs and expected
 * results. A Date is a serial number: whole days counted from 1899-12-30, with the time of day as
 * a fraction. The tests go from that number to reading and writing texts and then to date
 * arithmetic. Error numbers are read through errorOf, which gives 0 when a call raises nothing.
 * The short date format is shared by the whole program, so the test that changes it sets it back
 * before it ends.
 */
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "tests/runtime/errorof.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rt;

namespace {

// Strict about its parts: fromYmd raises an error for a day that does not exist and does not roll
// over as DateSerial does, so a mistyped expected date can't pass unnoticed.
Date ymd(int y, int m, int d) { return Date::fromYmd(y, m, d); }


} // namespace

TEST(Dates, SerialsFromTheZeroDate)
{
    EXPECT_EQ(ZeroDate.year(), 1899);
    EXPECT_EQ(ZeroDate.month(), 12);
    EXPECT_EQ(ZeroDate.day(), 30);
    EXPECT_EQ(ZeroDate.toIso(), "1899-12-30");
    // Two days after the zero date: 31 December 1899 is 1, and 1 January 1900 is 2.
    EXPECT_EQ(ymd(1900, 1, 1).serial(), 2);
    EXPECT_EQ(ymd(2008, 4, 5).serial(), 39543);
    EXPECT_EQ(ymd(2008, 4, 5).weekday(), 7);  // Saturday
    EXPECT_EQ(ymd(2008, 4, 6).weekday(), 1);  // Sunday
    EXPECT_EQ(ZeroDate.weekday(), 7);
    // Before the zero date the fraction is still the time of day.
    const Date before(-1.25);
    // -1.25 is one day back, to 29 December, and then a quarter of a day forward, to 06:00. Read
    // as a plain number line it would be 18:00 on the 28th.
    EXPECT_EQ(before.day(), 29);
    EXPECT_EQ(before.hour(), 6);
    EXPECT_EQ(before.datePart().serial(), -1);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    EXPECT_EQ(errorOf([] { Date::fromYmd(1900, 2, 29); }), err::InvalidProcedureCall);
    EXPECT_EQ(Date(1e300).year(), 9999); // held at the end of the range, no overflow
    // The constructor holds a huge number at the last date, but the same amount given to DateAdd
    // is an error.
    EXPECT_EQ(errorOf([] { DateAdd("d", 1e300, ZeroDate); }), err::InvalidProcedureCall);
}

TEST(Dates, ReadingDateTexts)
{
    struct Case { const char *name; const char *text; int y, m, d; };
    // Two-digit years turn at 30: 29 is read as 2029 and 30 as 1930. For texts with a time the
    // expected value is the bare day, because DateValue drops the time.
    const Case good[] = {
        {"dd/mm/yyyy is day first", "05/04/2008", 2008, 4, 5},
        {"single digits", "5/4/2008", 2008, 4, 5},
        {"mm/yyyy is the first", "04/2008", 2008, 4, 1},
        {"yyyy/mm/dd", "2008/04/01", 2008, 4, 1},
        {"ISO", "2008-04-01", 2008, 4, 1},
        {"ISO with time", "2008-04-01 10:30:00", 2008, 4, 1},
        {"dd-mm-yyyy", "05-04-2008", 2008, 4, 5},
        {"two-digit year 08", "01/04/08", 2008, 4, 1},
        {"two-digit year 29", "01/04/29", 2029, 4, 1},
        {"two-digit year 30", "01/04/30", 1930, 4, 1},
        {"month name short", "05-Apr-2008", 2008, 4, 5},
        {"month name long", "5 April 2008", 2008, 4, 5},
        {"with time", "05/04/2008 13:45:00", 2008, 4, 5},
        {"with 12-hour time", "05/04/2008 1:45 PM", 2008, 4, 5},
        {"leap day", "29/02/2008", 2008, 2, 29},
        {"leap day of 2000", "29/02/2000", 2000, 2, 29},
        {"blanks round", "  31/12/2008 ", 2008, 12, 31},
    };
    for (const Case &c : good) {
        SCOPED_TRACE(c.name);
        const QString t = QString::fromUtf8(c.text);
        EXPECT_TRUE(IsDate(t));
        EXPECT_EQ(DateValue(t), ymd(c.y, c.m, c.d));
    }
    // Besides impossible days the list has plain numbers in text form, an hour past 23 and a good
    // date with something after it. IsDate must say no to the same texts for which CDate raises
    // TypeMismatch, so a caller can test first and then convert.
    const char *const bad[] = {"31/02/2008", "29/02/1900", "29/02/2007", "13/13/2008", "32/01/2008",
                               "abc",        "",           "2008",       "12.5",       "25:00",
                               "05/04/2008 x"};
    for (const char *t : bad) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(IsDate(QString::fromUtf8(t)));
        EXPECT_EQ(errorOf([&] { CDate(QString::fromUtf8(t)); }), err::TypeMismatch);
    }
    EXPECT_FALSE(IsDate(39543.0)); // a number is not a date
    EXPECT_TRUE(IsDate(ymd(2008, 4, 5)));
}

TEST(Dates, TimesAndConversions)
{
    const Date t = CDate("05/04/2008 1:30 PM");
    EXPECT_EQ(t.hour(), 13);
    EXPECT_EQ(t.minute(), 30);
    EXPECT_EQ(t.datePart(), ymd(2008, 4, 5));
    // A time without a date lands on day zero, so its serial is just the fraction: 825 minutes of
    // 1440.
    EXPECT_EQ(CDate("13:45").serial(), (13 * 60 + 45) / 1440.0);
    EXPECT_EQ(TimeValue("05/04/2008 06:00:00").serial(), 0.25);
    // A number is taken as a serial, though IsDate says no to it, while the same digits as text
    // are refused in the next line.
    EXPECT_EQ(CDate(39543.0), ymd(2008, 4, 5));
    EXPECT_EQ(errorOf([] { CDate("39543"); }), err::TypeMismatch); // as IsDate
    EXPECT_EQ(errorOf([] { CDate(Variant::null()); }), err::InvalidUseOfNull);
    // A number beyond the date range is an Overflow here, and the Date constructor's clamping does
    // not hide it.
    EXPECT_EQ(errorOf([] { CDate(1e9); }), err::Overflow);
    // 25 hours run past midnight into the next day, and Hour reads the time of day that is left,
    // 1.
    EXPECT_EQ(Hour(TimeSerial(25, 0, 0)), 1);
    EXPECT_EQ(TimeSerial(12, 0, 0).serial(), 0.5);
}

TEST(Dates, TextOfADateUsesTheProgramFormats)
{
    // Relies on dd/MM/yyyy being set when the test starts. The time is added when there is one, so
    // midnight prints as a date alone.
    EXPECT_EQ(CStr(ymd(2008, 4, 5)), "05/04/2008");
    EXPECT_EQ(CStr(Date::fromYmdHms(2008, 4, 5, 13, 7, 9)), "05/04/2008 13:07:09");
    // On day zero there is no date to show: 0.75 is three quarters of a day and prints as
    // 18:00:00.
    EXPECT_EQ(CStr(Date(0.75)), "18:00:00");
    setShortDateFormat("yyyy-MM-dd");
    EXPECT_EQ(CStr(ymd(2008, 4, 5)), "2008-04-05");
    struct Case { const char *pattern; int y, m, d; const char *text; };
    // Quoted text in a pattern is copied as it is, so the d in 'day' is not replaced by a number.
    // The last row is serial 1, the day after the zero date, which must print as a date and not be
    // taken for a bare time.
    const Case cases[] = {
        {"d/M/yy", 2008, 4, 5, "5/4/08"},
        {"d.M.yyyy", 2012, 11, 30, "30.11.2012"},
        {"dd-MMM-yyyy", 2008, 4, 5, "05-Apr-2008"},
        {"dddd d MMMM yy", 2009, 3, 1, "Sunday 1 March 09"},
        {"'day' dd", 2009, 3, 1, "day 01"},
        {"dd/MM/yyyy", 1899, 12, 31, "31/12/1899"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        setShortDateFormat(c.pattern);
        EXPECT_EQ(CStr(ymd(c.y, c.m, c.d)), c.text);
    }
    // Puts the format back for the tests that run later in the same process. The checks in the
    // loop are EXPECT ones, so a mismatch there still gets to this line.
    setShortDateFormat("dd/MM/yyyy");
    EXPECT_EQ(shortDateFormat(), "dd/MM/yyyy");
    EXPECT_EQ(timeFormat(), "h:mm:ss");
}

TEST(Dates, IsoStorageText)
{
    EXPECT_EQ(Date::fromYmdHms(2008, 4, 5, 13, 7, 9).toIso(), "2008-04-05 13:07:09");
    // Unlike CStr, toIso writes the day even when it is the zero date, so the text alone gives the
    // value back.
    EXPECT_EQ(Date(0.5).toIso(), "1899-12-30 12:00:00");
    EXPECT_EQ(ymd(2008, 4, 5).toIso(), "2008-04-05");
    // The range's ends, four digits of year always, and a time before the zero date.
    EXPECT_EQ(ymd(100, 1, 1).toIso(), "0100-01-01");
    EXPECT_EQ(Date::fromYmdHms(9999, 12, 31, 23, 59, 59).toIso(), "9999-12-31 23:59:59");
    EXPECT_EQ(Date(-1.25).toIso(), "1899-12-29 06:00:00");
    struct Case { const char *text; bool ok; double serial; };
    // The seconds may be left out and a T may stand between date and time. 24:00:00 is refused and
    // not turned into the next midnight, and so is a day-first date that CDate would read.
    const Case cases[] = {
        {"2008-04-05", true, 39543},
        {"2008-04-05 12:00:00", true, 39543.5},
        {"2008-04-05T12:00", true, 39543.5},
        {"1899-12-30 06:00:00", true, 0.25},
        {"2008-02-30", false, 0},
        {"2008-04-05 24:00:00", false, 0},
        {"05/04/2008", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Date d;
        // fromIso reports a bad text through its result and raises nothing; d is looked at just
        // when the result says it was filled.
        EXPECT_EQ(Date::fromIso(c.text, &d), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(d.serial(), c.serial);
        }
    }
}

TEST(Dates, DateSerialRollsOver)
{
    struct Case { const char *name; int y, m, d; Date expected; };
    // Parts out of range count on from the first of the month: day 0 is the day before it, so
    // 2008, 3, 0 gives 29 February, and day -1 of January is two days before the 1st, 30 December.
    // Two-digit years turn at 30 here as they do in texts.
    const Case cases[] = {
        {"month 13", 2008, 13, 1, ymd(2009, 1, 1)},
        {"day 0 is the month before's last", 2008, 3, 0, ymd(2008, 2, 29)},
        {"day 0 in a common year", 2009, 3, 0, ymd(2009, 2, 28)},
        {"month 0", 2008, 0, 1, ymd(2007, 12, 1)},
        {"negative day", 2008, 1, -1, ymd(2007, 12, 30)},
        {"day 32", 2008, 1, 32, ymd(2008, 2, 1)},
        {"two-digit year", 8, 1, 1, ymd(2008, 1, 1)},
        {"two-digit year 30", 30, 1, 1, ymd(1930, 1, 1)},
        {"the zero date", 1899, 12, 30, ZeroDate},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.expected);
    }
}

TEST(Dates, DateAdd)
{
    struct Case { const char *name; const char *interval; double n; Date from; Date expected; };
    // Months keep the day where they can and otherwise stop at the month's last day, so 31 January
    // plus a month is 29 February 2008 and does not spill into March. A quarter is three months:
    // 30 November leads to February 2009 and stops at the 28th. Minutes are "n", since "m" is
    // taken by months.
    const Case cases[] = {
        {"month clamps to February's end", "m", 1, ymd(2008, 1, 31), ymd(2008, 2, 29)},
        {"month clamps in a common year", "m", 1, ymd(2009, 1, 31), ymd(2009, 2, 28)},
        {"month back", "m", -1, ymd(2008, 3, 31), ymd(2008, 2, 29)},
        {"month across the year", "m", 2, ymd(2008, 12, 15), ymd(2009, 2, 15)},
        {"year from a leap day", "yyyy", 1, ymd(2008, 2, 29), ymd(2009, 2, 28)},
        {"quarter", "q", 1, ymd(2008, 11, 30), ymd(2009, 2, 28)},
        {"day into a leap day", "d", 1, ymd(2008, 2, 28), ymd(2008, 2, 29)},
        {"day across the year", "d", 1, ymd(2008, 12, 31), ymd(2009, 1, 1)},
        {"week", "ww", 1, ymd(2008, 2, 25), ymd(2008, 3, 3)},
        {"hours across midnight", "h", 2, Date::fromYmdHms(2008, 4, 5, 23, 0, 0), Date::fromYmdHms(2008, 4, 6, 1, 0, 0)},
        {"minutes", "n", 90, ymd(2008, 4, 5), Date::fromYmdHms(2008, 4, 5, 1, 30, 0)},
        {"upper-case interval", "D", 3, ymd(2008, 4, 5), ymd(2008, 4, 8)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateAdd(c.interval, c.n, c.from), c.expected);
    }
    // Stopping at the end of February changes the day but must leave the time of day alone.
    EXPECT_EQ(DateAdd("m", 1, Date::fromYmdHms(2008, 1, 31, 10, 0, 0)).hour(), 10);
    EXPECT_EQ(errorOf([] { DateAdd("x", 1, ZeroDate); }), err::InvalidProcedureCall);
}

TEST(Dates, DateDiffCountsBoundaries)
{
    struct Case { const char *name; const char *interval; Date a, b; long long expected; };
    // What counts is the boundaries passed and not the time elapsed: 31 January to 1 February is
    // one month, and 10:59 to 11:00 is one hour. The two week intervals differ: "ww" counts the
    // Sundays reached, so 5 to 6 April gives 1, while "w" counts full spans of seven days, so 5 to
    // 11 April gives 0 and 5 to 12 April gives 1.
    const Case cases[] = {
        {"month boundary in a day", "m", ymd(2008, 1, 31), ymd(2008, 2, 1), 1},
        {"same month", "m", ymd(2008, 1, 1), ymd(2008, 1, 31), 0},
        {"year boundary in a day", "yyyy", ymd(2008, 12, 31), ymd(2009, 1, 1), 1},
        {"days over a leap day", "d", ymd(2008, 2, 28), ymd(2008, 3, 1), 2},
        {"days backwards", "d", ymd(2008, 3, 1), ymd(2008, 2, 28), -2},
        {"days ignore the time", "d", Date::fromYmdHms(2008, 1, 1, 23, 0, 0), Date::fromYmdHms(2008, 1, 2, 1, 0, 0), 1},
        {"Saturday to Sunday crosses a week", "ww", ymd(2008, 4, 5), ymd(2008, 4, 6), 1},
        {"whole weeks", "w", ymd(2008, 4, 5), ymd(2008, 4, 11), 0},
        {"a whole week", "w", ymd(2008, 4, 5), ymd(2008, 4, 12), 1},
        {"quarters", "q", ymd(2008, 3, 31), ymd(2008, 4, 1), 1},
        {"hours", "h", Date::fromYmdHms(2008, 1, 1, 10, 59, 0), Date::fromYmdHms(2008, 1, 1, 11, 0, 0), 1},
        {"seconds", "s", ZeroDate, Date(1.0), 86400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateDiff(c.interval, c.a, c.b), c.expected);
    }
}

TEST(Dates, DatePartAndNames)
{
    // The last day of a leap year with different hour, minute and second, so that a mix-up of two
    // parts gives a wrong number: "y" must reach 366, and "m" and "n" must give 12 and 7.
    const Date d = Date::fromYmdHms(2008, 12, 31, 13, 7, 9);
    EXPECT_EQ(DatePart("yyyy", d), 2008);
    EXPECT_EQ(DatePart("q", d), 4);
    EXPECT_EQ(DatePart("m", d), 12);
    EXPECT_EQ(DatePart("y", d), 366);
    EXPECT_EQ(DatePart("d", d), 31);
    EXPECT_EQ(DatePart("w", d), 4); // Wednesday
    // Week 1 is the one that holds 1 January, even though it starts on a Tuesday in 2008 and so
    // has just five days.
    EXPECT_EQ(DatePart("ww", ymd(2008, 1, 1)), 1);
    EXPECT_EQ(DatePart("ww", ymd(2008, 1, 6)), 2); // the first Sunday starts week 2
    EXPECT_EQ(DatePart("h", d), 13);
    EXPECT_EQ(DatePart("n", d), 7);
    EXPECT_EQ(DatePart("s", d), 9);
    EXPECT_EQ(Day(d), 31);
    EXPECT_EQ(Month(d), 12);
    EXPECT_EQ(Year(d), 2008);
    EXPECT_EQ(Weekday(d), 4);
    EXPECT_EQ(MonthName(4), "April");
    EXPECT_EQ(MonthName(9, true), "Sep");
    // A month name has no year to roll into, so 13 is an error here while DateSerial accepts it.
    EXPECT_EQ(errorOf([] { MonthName(13); }), err::InvalidProcedureCall);
    // Today is a day at midnight, so it can be compared with stored days without cutting off a
    // time first.
    EXPECT_FALSE(Today().hasTime());
    EXPECT_LE(Today(), Now());
}

// Amounts in words, the time words, whole parts and month captions and lengths: word for word,
// doubled blanks and the program's own spellings included.

#include "common/words.h"
#include "tests/common/test_common_shared_fixture.h"

namespace {

// One row of the table below. The name only labels a failure; the words are compared exactly,
// blanks included.
struct AmountCase {
    const char *name;
    double amount;
    const char *words;
};

// Every word piece brings its own trailing blank and the ending " Only" a leading one, so whole
// rupees show two blanks before "Only" while an amount with paise shows one. The amount is split
// from the top: 2147483647 gives 214 crore, 74 lakh, 83 thousand, 6 hundred and 47. A zero amount
// leaves just the ending.
const AmountCase kAmounts[] = {
    {"zero", 0, " Only"},
    {"rupees and tens of paise", 1234.50, "One Thousand Two Hundred Thirty Four And Fifty Paise Only"},
    {"whole rupees end in a doubled blank", 1500, "One Thousand Five Hundred  Only"},
    {"two-digit paise", 12.05, "Twelve And Five Paise Only"},
    {"crore and lakh", 120500000, "Twelve Crore Five Lakh  Only"},
    {"rounded paise vanish, rupees from the whole part", 99.999, "Ninty Nine  Only"},
    {"one crore", 10000000, "One Crore  Only"},
    {"one hundred crore", 1000000000, "One Hundred Crore  Only"},
    {"fifteen thousand", 15000, "Fifteen Thousand  Only"},
    {"ten thousand", 10000, "Ten Thousand  Only"},
    {"one lakh ten thousand", 110000, "One Lakh Ten Thousand  Only"},
    {"paise alone", 0.5, "And Fifty Paise Only"},
    {"the program's spelling of 18", 18, "Eightteen  Only"},
    {"ninety and forty paise", 90.4, "Ninty And Fourty Paise Only"},
    {"the top of the range", 2147483647,
     "Two Hundred Fourteen Crore Seventy Four Lakh Eighty Three Thousand Six Hundred Fourty Seven  Only"},
    {"beyond 32 bits the rupee step is skipped", 3e9, "Three Hundred Crore  Only"},
};

TEST(Words, AmountInWords)
{
    for (const AmountCase &c : kAmounts) {
        // The row's name is added to any failure, and EXPECT lets the remaining rows run after
        // one.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AmountInWords(c.amount), QString::fromUtf8(c.words));
    }
}

TEST(Words, BuildingBlocks)
{
    // These pieces return an empty string, not an error, for a number they have no word for, such
    // as a fraction. Each word ends in a blank so that pieces can be joined: 45 is "Fourty "
    // followed by "Five ". TensInWords does not split off hundreds (105 gives "Five "), whereas
    // HundredsInWords does and turns 110 into "One Hundred Ten ".
    struct Case {
        const char *name;
        // All five functions share this signature, so one loop can run them.
        QString (*procedure)(double);
        double n;
        const char *words;
    } cases[] = {
        {"ones above ten", OnesInWords, 11, ""},
        {"ones of zero", OnesInWords, 0, ""},
        {"ones of a fraction", OnesInWords, 2.5, ""},
        {"ones of ten", OnesInWords, 10, "Ten "},
        {"tens below twenty", TensInWords, 7, "Seven "},
        {"tens word alone", TensInWords, 40, "Fourty "},
        {"tens and ones", TensInWords, 45, "Fourty Five "},
        {"tens from 100 on: the last digit only", TensInWords, 105, "Five "},
        {"teen", TensInWords, 18, "Eightteen "},
        {"teen fraction", TensInWords, 10.5, ""},
        {"ninety", TensInWords, 99, "Ninty Nine "},
        {"hundreds", HundredsInWords, 110, "One Hundred Ten "},
        {"hundreds below 100", HundredsInWords, 42, "Fourty Two "},
        {"thousands above ten", ThousandsInWords, 45000, "Fourty Five Thousand "},
        {"lakhs", LakhsInWords, 2500000, "Twenty Five Lakh "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.procedure(c.n), QString::fromUtf8(c.words));
    }
}

TEST(Words, NumberWordsTo59)
{
    // Outside 1 to 59 the answer is empty. Unlike the pieces above, these words carry no trailing
    // blank, and their capitals vary from number to number ("seven", "Thirty one"), so the
    // comparison must stay case-sensitive.
    struct Case {
        std::int16_t n;
        const char *words;
    } cases[] = {
        {0, ""},           {60, ""},          {-1, ""},        {1, "One"},           {7, "seven"},
        {13, "Thiteen"},   {18, "Eigteen"},   {19, "Ninteen"}, {21, "Twenty One"},   {31, "Thirty one"},
        {40, "Fourty"},    {47, "Fourty Seven"}, {50, "Fifty"}, {59, "Fifty Nine"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(NumberWordsTo59(c.n), QString::fromUtf8(c.words));
    }
    // The time of removal: "Nine Hour  Minute" for 09:00.
    EXPECT_EQ(NumberWordsTo59(9) + " Hour " + NumberWordsTo59(0) + " Minute ", QStringLiteral("Nine Hour  Minute "));
}

TEST(Words, FloorAndAbsoluteValue)
{
    EXPECT_EQ(FloorValue(2.5), 2);
    EXPECT_EQ(FloorValue(3.5), 3);
    // Rounding goes towards minus infinity, so -2.5 becomes -3, not -2.
    EXPECT_EQ(FloorValue(-2.5), -3);
    EXPECT_EQ(FloorValue(7), 7);
    // A value beyond 32 bits gives 0 instead of an error.
    EXPECT_EQ(FloorValue(3e9), 0);
    // Very small values must come back exactly, not rounded to zero.
    EXPECT_EQ(AbsoluteValue(-0.00001), 0.00001);
    EXPECT_EQ(AbsoluteValue(2E-14), 2E-14);
}

TEST(Words, DaysInMonth)
{
    // The day within the month must not matter, so first, middle and last days are mixed. 2000
    // divides by 400 and is a leap year; 2100 divides only by 100 and is not.
    struct Case {
        const char *name;
        int year, month, day, days;
    } cases[] = {
        {"leap February", 2008, 2, 10, 29}, {"February", 2009, 2, 28, 28}, {"September", 2008, 9, 1, 30},
        {"January", 2009, 1, 31, 31},       {"December", 2008, 12, 5, 31}, {"April", 2008, 4, 30, 30},
        {"century leap year", 2000, 2, 1, 29}, {"century, not leap", 2100, 2, 1, 28},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DaysInMonth(rt::Date::fromYmd(c.year, c.month, c.day)), c.days);
    }
}

class MonthCaptionTest : public SharedTest {};

TEST_F(MonthCaptionTest, CaptionsAndTheWarningOutsideTheYear)
{
    // MonthYearCaption receives just the date and takes the year's bounds from the run state, so
    // these are set before the calls.
    run::YearStartDate = rt::Date::fromYmd(2008, 4, 1);
    run::YearEndDate = rt::Date::fromYmd(2009, 3, 31);
    const char *captions[] = {"JANUARY 2009", "FEBRUARY 2009", "MARCH 2009", "APRIL 2008",   "MAY 2008",     "JUNE 2008",
                              "JULLY 2008",   "AUGUST 2008",   "SEPTBER 2008", "OCTOBER 2008", "NOVEMBER 2008", "DECEMBER 2008"};
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        // January to March belong to the second calendar year; this keeps all twelve dates inside
        // April 2008 to March 2009.
        const int year = month < 4 ? 2009 : 2008;
        EXPECT_EQ(MonthYearCaption(rt::Date::fromYmd(year, month, 1)), QString::fromUtf8(captions[month - 1]));
    }
    // No warning so far, which is also what makes the count of one below meaningful.
    EXPECT_TRUE(messages().empty());

    run::YearStartDate = rt::Date::fromYmd(2009, 4, 1);
    run::YearEndDate = rt::Date::fromYmd(2010, 3, 31);
    // July 2008 lies before the new start of April 2009: the caption is still returned, and the
    // warning comes besides it.
    EXPECT_EQ(MonthYearCaption(rt::Date::fromYmd(2008, 7, 15)), QStringLiteral("JULLY 2008"));
    // ASSERT, because the next lines read the first message.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("Date is Not Financial Of Date"));
    EXPECT_EQ(messages()[0].buttons, forms::vbOKOnly); // no icon
}

} // namespace

// Every method through the vtable, one table of cases per method.
#include "pellucantest.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace com;
using pellucan::_clsPellucan;

namespace {

using DigitMethod = HRESULT (_clsPellucan::*)(double *, BSTR *);

// Calls one digit method through a member pointer. The amount is a by-value copy, so a method
// writing through the pointer could not alter the case table.
std::u16string digits(_clsPellucan *o, DigitMethod m, double amount)
{
    BStr out;
    EXPECT_EQ((o->*m)(&amount, out.out()), S_OK);
    return std::u16string(out.view());
}

// Empty words mean that the method succeeds and has nothing to say, which is how an amount out of
// range shows here; it is not an error.
struct DigitCase {
    const char *name;
    DigitMethod method;
    double amount;
    const char16_t *words;
};

// Each non-empty text starts with a blank, so pieces can be joined without a separator. Most
// methods also take amounts shorter than their name suggests: Hundreds of 5 is " Five" and
// TenLakhs of 500000 is " Five Lakh", but Thousands of 5 keeps its scale word. Zero is spoken by
// Ones alone; Tens and Hundreds give nothing for it. A lakh is 100000, so 234567 splits into 2
// lakh, 34 thousand and 567. The spellings Ninteen and Ninty are part of the expected output.
const DigitCase DigitCases[] = {
    {"ones zero", &_clsPellucan::Ones, 0, u" Zero"},
    {"ones nine", &_clsPellucan::Ones, 9, u" Nine"},
    {"ones ten is out of range", &_clsPellucan::Ones, 10, u""},
    {"ones fraction", &_clsPellucan::Ones, 2.5, u""},
    {"ones negative", &_clsPellucan::Ones, -1, u""},
    {"tens zero", &_clsPellucan::Tens, 0, u""},
    {"tens seven", &_clsPellucan::Tens, 7, u" Seven"},
    {"tens ten", &_clsPellucan::Tens, 10, u" Ten"},
    {"tens eleven", &_clsPellucan::Tens, 11, u" Eleven"},
    {"tens eighteen", &_clsPellucan::Tens, 18, u" Eighteen"},
    {"tens nineteen spelt Ninteen", &_clsPellucan::Tens, 19, u" Ninteen"},
    {"tens teen fraction", &_clsPellucan::Tens, 15.5, u""},
    {"tens twenty", &_clsPellucan::Tens, 20, u" Twenty"},
    {"tens forty", &_clsPellucan::Tens, 40, u" Forty"},
    {"tens forty seven", &_clsPellucan::Tens, 47, u" Forty Seven"},
    {"tens ninety spelt Ninty", &_clsPellucan::Tens, 90, u" Ninty"},
    {"tens ninety nine", &_clsPellucan::Tens, 99, u" Ninty Nine"},
    {"tens 29.6 rounds its ones to 30", &_clsPellucan::Tens, 29.6, u" Twenty"},
    {"hundreds zero", &_clsPellucan::Hundreds, 0, u""},
    {"hundreds five", &_clsPellucan::Hundreds, 5, u" Five"},
    {"hundreds hundred", &_clsPellucan::Hundreds, 100, u" One Hundred"},
    {"hundreds hundred five", &_clsPellucan::Hundreds, 105, u" One Hundred Five"},
    {"hundreds hundred ten", &_clsPellucan::Hundreds, 110, u" One Hundred Ten"},
    {"hundreds hundred nineteen", &_clsPellucan::Hundreds, 119, u" One Hundred Ninteen"},
    {"hundreds 999", &_clsPellucan::Hundreds, 999, u" Nine Hundred Ninty Nine"},
    {"thousands 1000", &_clsPellucan::Thousands, 1000, u" One Thousand"},
    {"thousands 1005", &_clsPellucan::Thousands, 1005, u" One Thousand Five"},
    {"thousands 9999", &_clsPellucan::Thousands, 9999, u" Nine Thousand Nine Hundred Ninty Nine"},
    {"thousands below range keeps its scale word", &_clsPellucan::Thousands, 5, u" Zero Thousand Five"},
    {"ten thousands 12345", &_clsPellucan::TenThousands, 12345, u" Twelve Thousand Three Hundred Forty Five"},
    {"ten thousands 10010", &_clsPellucan::TenThousands, 10010, u" Ten Thousand Ten"},
    {"ten thousands 20000", &_clsPellucan::TenThousands, 20000, u" Twenty Thousand"},
    {"ten thousands 99999", &_clsPellucan::TenThousands, 99999, u" Ninty Nine Thousand Nine Hundred Ninty Nine"},
    {"ten thousands under a thousand", &_clsPellucan::TenThousands, 999, u" Nine Hundred Ninty Nine"},
    {"lakhs 100000", &_clsPellucan::Lakhs, 100000, u" One Lakh"},
    {"lakhs 234567", &_clsPellucan::Lakhs, 234567, u" Two Lakh Thirty Four Thousand Five Hundred Sixty Seven"},
    {"ten lakhs 1000000", &_clsPellucan::TenLakhs, 1000000, u" Ten Lakh"},
    {"ten lakhs 500000", &_clsPellucan::TenLakhs, 500000, u" Five Lakh"},
    {"ten lakhs 9876543", &_clsPellucan::TenLakhs, 9876543,
     u" Ninty Eight Lakh Seventy Six Thousand Five Hundred Forty Three"},
};

} // namespace

TEST_F(PellucanTest, DigitCountMethods)
{
    for (const auto &c : DigitCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8(digits(obj, c.method, c.amount)), utf8(c.words));
    }
}

// Lengths 1 to 7 each select a digit method; 0 and 8 lie just outside and answer with the message
// as ordinary text and S_OK. That text has no leading blank, unlike the number words.
TEST_F(PellucanTest, IntToWordPicksTheMethodByLength)
{
    const struct {
        const char *name;
        double amount;
        std::int32_t length;
        const char16_t *words;
    } cases[] = {
        {"one digit", 5, 1, u" Five"},
        {"two digits", 47, 2, u" Forty Seven"},
        {"three digits", 123, 3, u" One Hundred Twenty Three"},
        {"four digits", 4321, 4, u" Four Thousand Three Hundred Twenty One"},
        {"five digits", 12345, 5, u" Twelve Thousand Three Hundred Forty Five"},
        {"six digits", 100000, 6, u" One Lakh"},
        {"seven digits", 1000000, 7, u" Ten Lakh"},
        {"eight digits", 12345678, 8, u"Out Of Range... Can't convert."},
        {"length zero", 5, 0, u"Out Of Range... Can't convert."},
        {"the length decides, not the value", 5, 2, u" Five"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The interface takes pointers to non-const values, so the const case is copied first.
        double amount = c.amount;
        std::int32_t length = c.length;
        BStr out;
        ASSERT_EQ(obj->IntToWord(&amount, &length, out.out()), S_OK);
        EXPECT_EQ(utf8(out.view()), utf8(c.words));
    }
}

namespace {

// The starting style of -1 and count of 0 tell a box that was never shown from one shown with
// style 0.
struct Box {
    int calls = 0;
    std::u16string text, title;
    int style = -1;
};

// Takes the place of the message box while hooked. The context is the Box given at registration,
// and the texts are copied because views need not outlive the call. Returning 1 answers as the OK
// button would.
int recordBox(void *context, std::u16string_view text, int style, std::u16string_view title)
{
    auto *box = static_cast<Box *>(context);
    ++box->calls;
    box->text = text;
    box->title = title;
    box->style = style;
    return 1;
}

// The amount is passed by reference and may be changed, so amountAfter records what the caller
// finds in it: a negative amount comes back as its absolute value.
struct WordsCase {
    const char *name;
    double amount;
    const char16_t *negative; // nullptr: left out
    const char16_t *words;
    double amountAfter;
    bool messageBox;
};

// 12345.67 is read as 12345 rupees and 67 paise. For 12.999 the fraction rounds to 100 paise,
// which becomes a rupee, giving thirteen, while the caller's amount stays 12.999. From one crore
// on, the rupees have eight digits and their words become the range message, with the paise still
// spoken. The bound above that comes from the amount in paise: 21474836.47 gives 2147483647, the
// largest signed 32-bit value, and one paisa more overflows, which shows the box and returns empty
// text.
const WordsCase WordsCases[] = {
    {"zero", 0, nullptr, u"Rs. Zero And Ps. Zero Only.", 0, false},
    {"hundred", 100, nullptr, u"Rs. One Hundred And Ps. Zero Only.", 100, false},
    {"worked example", 12345.67, nullptr,
     u"Rs. Twelve Thousand Three Hundred Forty Five And Ps. Sixty Seven Only.", 12345.67, false},
    {"half a rupee", 0.5, nullptr, u"Rs. Zero And Ps. Fifty Only.", 0.5, false},
    {"one paisa", 0.01, nullptr, u"Rs. Zero And Ps. One Only.", 0.01, false},
    {"ten lakh", 1000000, nullptr, u"Rs. Ten Lakh And Ps. Zero Only.", 1000000, false},
    {"nineteen", 19, nullptr, u"Rs. Ninteen And Ps. Zero Only.", 19, false},
    {"ninety", 90, nullptr, u"Rs. Ninty And Ps. Zero Only.", 90, false},
    {"hundred and five", 105, nullptr, u"Rs. One Hundred Five And Ps. Zero Only.", 105, false},
    {"seven digits with paise", 9876543.21, nullptr,
     u"Rs. Ninty Eight Lakh Seventy Six Thousand Five Hundred Forty Three And Ps. Twenty One Only.", 9876543.21, false},
    {"negative with a word", -100, u"Minus", u"Minus Rs. One Hundred And Ps. Zero Only.", 100, false},
    {"negative, text left out (one blank)", -100, nullptr, u"  Rs. One Hundred And Ps. Zero Only.", 100, false},
    {"negative, empty text", -5, u"", u"Rs. Five And Ps. Zero Only.", 5, false},
    {"positive ignores the text", 5, u"Minus", u"Rs. Five And Ps. Zero Only.", 5, false},
    {"one crore", 10000000, nullptr, u"Rs.Out Of Range... Can't convert. And Ps. Zero Only.", 10000000, false},
    {"eight digits with paise", 12345678.25, nullptr,
     u"Rs.Out Of Range... Can't convert. And Ps. Twenty Five Only.", 12345678.25, false},
    {"just below the overflow bound", 21474836.47, nullptr,
     u"Rs.Out Of Range... Can't convert. And Ps. Forty Seven Only.", 21474836.47, false},
    {"the overflow bound", 21474836.48, nullptr, u"", 21474836.48, true},
    {"three crore", 30000000, nullptr, u"", 30000000, true},
    {"paise rounding to a rupee carry into the rupees", 12.999, nullptr, u"Rs. Thirteen And Ps. Zero Only.", 12.999,
     false},
};

} // namespace

// Covers three ways of giving the negative text. With "Minus" the result starts "Minus Rs."; left
// out, the default blank is followed by the separating blank, so two blanks lead; with empty text
// there is no leading blank at all.
TEST_F(PellucanTest, FuncFigureToWords)
{
    Box box;
    com::SetMessageBoxCallback(recordBox, &box);
    for (const auto &c : WordsCases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the call count below belongs to this case alone.
        box = Box{};
        double amount = c.amount;
        BStr negative;
        if (c.negative)
            negative = BStr(c.negative);
        BStr out;
        // A null pointer means the argument was left out and brings in the default; a pointer to
        // an empty string means the caller chose empty text. The two give different results.
        ASSERT_EQ(obj->FuncFigureToWords(&amount, c.negative ? negative.ref() : nullptr, out.out()), S_OK);
        EXPECT_EQ(utf8(out.view()), utf8(c.words));
        // An exact comparison holds because the amount is either untouched or only loses its sign;
        // no rounding reaches the caller.
        EXPECT_EQ(amount, c.amountAfter);
        EXPECT_EQ(box.calls, c.messageBox ? 1 : 0);
        if (c.messageBox) {
            EXPECT_EQ(utf8(box.text), "Out Of Range... Can't convert.\n : Overflow");
            EXPECT_EQ(utf8(box.title), "FuncFigureToWords");
            EXPECT_EQ(box.style, 16); // critical icon, OK button
        }
        EXPECT_FALSE(com::GetErrorInfo(nullptr)) << "the overflow is handled inside";
    }
    // The hook holds a pointer to the local box, so it has to be removed before the function
    // returns. The next test also relies on no hook being set.
    com::SetMessageBoxCallback(nullptr, nullptr);
}

// 30000000 rupees are 3000000000 paise, beyond 32 bits, so the overflow path runs. With no
// callback, its title and message go to standard error, and the call still succeeds with empty
// text.
TEST_F(PellucanTest, FuncFigureToWordsWithoutHookWritesToStandardError)
{
    double amount = 30000000;
    BStr out;
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(obj->FuncFigureToWords(&amount, nullptr, out.out()), S_OK);
    // Reading the captured text also ends the capture, so it has to come after the call and can be
    // done once.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("FuncFigureToWords"), std::string::npos);
    EXPECT_NE(err.find("Out Of Range... Can't convert."), std::string::npos);
    EXPECT_EQ(out.view(), u"");
}

TEST_F(PellucanTest, FuncTimeInWordsGivesEmptyTextAndTheAbsoluteAmount)
{
    for (double a : {0.0, 5.0, 12345.67, -7.5}) {
        double amount = a;
        BStr negative(u"Minus");
        BStr out;
        ASSERT_EQ(obj->FuncTimeInWords(&amount, negative.ref(), out.out()), S_OK);
        // A null string and an allocated empty one look the same through view(), so the pointer is
        // checked on its own.
        EXPECT_NE(out.get(), nullptr);
        EXPECT_EQ(out.view(), u"");
        EXPECT_EQ(amount, std::fabs(a));
        EXPECT_EQ(negative.view(), u"Minus");
    }
}

// Not-a-number and infinity fail with an error the caller can read, unlike an overflow, which is
// handled inside. The source text for FuncTimeInWords is "FigureToWords", which is not the
// method's name.
TEST_F(PellucanTest, NonNumericAmountRaisesObjectErrorOne)
{
    const struct {
        const char *name;
        bool time;
        double amount;
        const char *source;
    } cases[] = {
        {"words, not a number", false, std::numeric_limits<double>::quiet_NaN(), "FuncFigureToWords"},
        {"words, infinite", false, -std::numeric_limits<double>::infinity(), "FuncFigureToWords"},
        {"time, not a number", true, std::numeric_limits<double>::quiet_NaN(), "FigureToWords"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        double amount = c.amount;
        BStr out;
        const HRESULT hr = c.time ? obj->FuncTimeInWords(&amount, nullptr, out.out())
                                  : obj->FuncFigureToWords(&amount, nullptr, out.out());
        // An HRESULT is signed and a failure is negative, so it is compared as unsigned to match
        // the hexadecimal constant.
        EXPECT_EQ(std::uint32_t(hr), 0x80040001u);
        // On failure the result string stays null, where the handled overflow returns empty text.
        EXPECT_EQ(out.get(), nullptr);
        ErrorInfo info;
        ASSERT_TRUE(GetErrorInfo(&info));
        EXPECT_EQ(std::uint32_t(info.number), 0x80040001u);
        EXPECT_EQ(utf8(info.source), c.source);
        EXPECT_EQ(utf8(info.description), "Error: NonNumeric data passed; Expected a Numeric Number only");
        EXPECT_TRUE(std::isnan(amount) || std::isinf(amount)) << "nothing written back";
    }
}

// An amount that merely has too many digits, such as 10 for Ones, gives empty text and S_OK. 1e12
// does not fit a 32-bit whole number at all, and that raises error 6 instead.
TEST_F(PellucanTest, DigitMethodsOutsideTheWholeRangeOverflow)
{
    double amount = 1e12;
    BStr out;
    EXPECT_EQ(obj->Tens(&amount, out.out()), com::controlError(6));
    ErrorInfo info;
    ASSERT_TRUE(GetErrorInfo(&info));
    EXPECT_EQ(utf8(info.description), "Overflow");
    EXPECT_EQ(utf8(info.source), "Pellucan.clsPellucan") << "the project and the class, as the platform names them";
}

// Works in two steps. The text is first rewritten with two decimals and at least two digits before
// the point, so 5 becomes "05.00" and 12.347 becomes "12.35". The result is then moved away from
// zero to the next multiple of 0.05: 12.31 gives 12.35 and -12.31 gives -12.35, while 12.30 is
// already a multiple and stays. Surrounding blanks and the grouping comma are accepted and do not
// survive the rewrite.
TEST_F(PellucanTest, FuncRoundOffRoundsUpToFivePaiseAndRewritesNum2)
{
    const struct {
        const char16_t *num2;
        float result;
        const char16_t *num2After;
    } cases[] = {
        {u"12.35", 12.35f, u"12.35"},   {u"12.30", 12.3f, u"12.30"},  {u"12.31", 12.35f, u"12.31"},
        {u"12.37", 12.4f, u"12.37"},    {u"12.96", 13.0f, u"12.96"},  {u"12.347", 12.35f, u"12.35"},
        {u"5", 5.0f, u"05.00"},         {u"-12.37", -12.4f, u"-12.37"}, {u"-12.96", -13.0f, u"-12.96"},
        {u"-12.31", -12.35f, u"-12.31"}, {u"-0.37", -0.4f, u"-00.37"}, {u"12.345", 12.35f, u"12.35"},
        {u"0.5", 0.5f, u"00.50"},       {u"99.99", 100.0f, u"99.99"}, {u" 7.02 ", 7.05f, u"07.02"},
        {u"1,234.56", 1234.6f, u"1234.56"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf8(c.num2));
        BStr num2(c.num2);
        float result = 0;
        ASSERT_EQ(obj->FuncRoundOff(num2.ref(), &result), S_OK);
        // Values such as 12.35 have no exact binary form, so the comparison allows a few units in
        // the last place.
        EXPECT_FLOAT_EQ(result, c.result);
        EXPECT_EQ(utf8(num2.view()), utf8(c.num2After));
    }
}

// The conversion fails before the text is rewritten, so the caller's string is unchanged. Empty
// text counts as no number too and is not read as zero.
TEST_F(PellucanTest, FuncRoundOffOfTextThatIsNoNumberIsATypeMismatch)
{
    for (const char16_t *text : {u"abc", u"", u"12.3.4"}) {
        SCOPED_TRACE(utf8(text));
        BStr num2(text);
        float result = 1;
        EXPECT_EQ(obj->FuncRoundOff(num2.ref(), &result), com::controlError(13));
        EXPECT_EQ(num2.view(), std::u16string_view(text));
        ErrorInfo info;
        ASSERT_TRUE(GetErrorInfo(&info));
        EXPECT_EQ(utf8(info.description), "Type mismatch");
        EXPECT_EQ(utf8(info.source), "Pellucan.clsPellucan");
    }
}

// Changed rule: a result beyond the range of a single raises Overflow instead of answering
// infinity; the text is still rewritten by the first step.
TEST_F(PellucanTest, FuncRoundOffBeyondTheRangeOfASingleOverflows)
{
    // 1e39 is a 1 and 39 zeros, written as "10" and these 38. A double near 1e39 is not exactly
    // that round number, so the expected text shows zeros after the significant digits and not the
    // exact binary expansion.
    const std::u16string zeros38(38, u'0');
    const struct {
        std::u16string num2;
        std::u16string num2After;
    } beyond[] = {
        {u"1e39", u"10" + zeros38 + u".00"},
        {u"-3.5e38", u"-35" + std::u16string(37, u'0') + u".00"},
        {u"1e300", u"1" + std::u16string(300, u'0') + u".00"},
    };
    for (const auto &c : beyond) {
        SCOPED_TRACE(utf8(c.num2));
        BStr num2(c.num2.c_str());
        // Starts at 1 so that the zero checked below must have been written by the call.
        float result = 1;
        EXPECT_EQ(obj->FuncRoundOff(num2.ref(), &result), com::controlError(6));
        EXPECT_EQ(result, 0.0f);
        EXPECT_EQ(utf8(num2.view()), utf8(c.num2After));
        ErrorInfo info;
        ASSERT_TRUE(GetErrorInfo(&info));
        EXPECT_EQ(utf8(info.description), "Overflow");
        EXPECT_EQ(utf8(info.source), "Pellucan.clsPellucan");
    }

    // The largest single is about 3.4e38, so 3e38 still fits, while -3.5e38 above is just beyond
    // it.
    BStr within(u"3e38");
    float result = 0;
    ASSERT_EQ(obj->FuncRoundOff(within.ref(), &result), S_OK);
    EXPECT_FLOAT_EQ(result, 3e38f);
    EXPECT_FALSE(std::isinf(result));
}

// September, November and December come without the leading blank that the other months have, and
// the table expects exactly that.
TEST_F(PellucanTest, Cmonth)
{
    // Indexed by month number; entries 0 and 13 sit just outside the year and expect empty text
    // with S_OK.
    const char16_t *names[] = {u"",          u" January", u" February", u" March",    u" April",
                               u" May",      u" June",    u" July",     u" August",   u"September",
                               u" October",  u"November", u"December", u""};
    for (std::int16_t m = 0; m <= 13; ++m) {
        SCOPED_TRACE(m);
        std::int16_t month = m;
        BStr out;
        ASSERT_EQ(obj->cmonth(&month, out.out()), S_OK);
        EXPECT_EQ(utf8(out.view()), utf8(names[m]));
    }
    // A negative month can't index the table, so it is checked separately.
    std::int16_t month = -1;
    BStr out;
    ASSERT_EQ(obj->cmonth(&month, out.out()), S_OK);
    EXPECT_EQ(out.view(), u"");
}

TEST_F(PellucanTest, EssentialCalcReturnsEmpty)
{
    // Starts as a number so that VT_EMPTY afterwards shows the method wrote the result.
    VARIANT v = makeI4(7);
    ASSERT_EQ(obj->EssentialCalc(&v), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
}

TEST_F(PellucanTest, FuncCheckForNumberPassesDigitsPointAndBackspace)
{
    // Character codes: 46 is the point, 8 is backspace, and the loop adds the digits 48 to 57.
    std::vector<std::int16_t> passed = {46, 8};
    for (std::int16_t k = 48; k <= 57; ++k)
        passed.push_back(k);
    // Goes below zero and past 255, so keys outside a single byte are covered too.
    for (std::int16_t k = -1; k <= 300; ++k) {
        SCOPED_TRACE(k);
        std::int16_t key = k;
        Variant out;
        ASSERT_EQ(obj->FuncCheckForNumber(&key, out.get()), S_OK);
        EXPECT_EQ(out->vt, VT_I2);
        const bool pass = std::find(passed.begin(), passed.end(), k) != passed.end();
        // A refused key answers 0, still typed as a 16-bit integer and not as an empty variant.
        EXPECT_EQ(out->iVal, pass ? k : 0);
    }
}

// The two methods treat blanks differently. FuncGetDateString trims the ends and keeps inner
// blanks. FuncSQLGetDateString keeps the text as given and picks the type by its length: 10
// characters or none give smalldatetime, and 16 give datetime. One leading blank makes a plain
// date 11 long, so it becomes datetime.
TEST_F(PellucanTest, DateLiterals)
{
    const struct {
        const char *name;
        bool sql;
        const char16_t *para;
        const char16_t *literal;
    } cases[] = {
        {"trimmed both sides", false, u" 05/04/2008 ", u"datevalue('05/04/2008')"},
        {"empty", false, u"", u"datevalue('')"},
        {"blanks only", false, u"   ", u"datevalue('')"},
        {"inner blanks kept", false, u"05/04/2008 10:30", u"datevalue('05/04/2008 10:30')"},
        {"sql ten characters", true, u"05/04/2008", u"convert(smalldatetime,'05/04/2008',103)"},
        {"sql with a time", true, u"05/04/2008 10:30", u"convert(datetime,'05/04/2008 10:30',103)"},
        {"sql counts blanks, untrimmed", true, u" 05/04/2008", u"convert(datetime,' 05/04/2008',103)"},
        {"sql empty", true, u"", u"convert(smalldatetime,'',103)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BStr para(c.para);
        // The pointer is kept so that the check below catches the string being replaced by an
        // equal copy, not only changed text.
        const BSTR before = para.get();
        BStr out;
        ASSERT_EQ(c.sql ? obj->FuncSQLGetDateString(para.ref(), out.out()) : obj->FuncGetDateString(para.ref(), out.out()),
                  S_OK);
        EXPECT_EQ(utf8(out.view()), utf8(c.literal));
        EXPECT_EQ(para.get(), before);
        EXPECT_EQ(para.view(), std::u16string_view(c.para)) << "the argument is left as it was";
        EXPECT_EQ(out.get()[SysStringLen(out.get())], 0) << "terminated";
    }
    BSTR none = nullptr; // a null string reads as empty
    BStr out;
    ASSERT_EQ(obj->FuncGetDateString(&none, out.out()), S_OK);
    EXPECT_EQ(out.view(), u"datevalue('')");
}

TEST_F(PellucanTest, Booleans)
{
    int one = 1;
    // Owns the string that a case below refers to, and has to outlive the table, as does the
    // integer above it.
    Variant textOne(makeBstr(u"1"));
    // Only a value equal to 1 counts as true. COM's own true is stored as -1, so it comes out
    // false, and 1.5 is not rounded or cut to 1. References are followed, including one variant
    // pointing at another.
    const struct {
        const char *name;
        VARIANT para;
        bool isOne;
    } cases[] = {
        {"number 1", makeI4(1), true},
        {"double 1", makeR8(1.0), true},
        {"16-bit 1", makeI2(1), true},
        {"by reference 1", makeRef(VT_I4, &one), true},
        {"variant reference to text 1", makeRef(VT_VARIANT, textOne.get()), true},
        {"zero", makeI4(0), false},
        {"minus one", makeI4(-1), false},
        {"true of COM", makeBool(true), false},
        {"empty", makeEmpty(), false},
        {"null", makeNull(), false},
        {"1.5", makeR8(1.5), false},
    };
    // Kept apart from the table above because each text needs an allocated string; the loop below
    // wraps it in a Variant that owns it.
    const struct {
        const char *name;
        const char16_t *text;
        bool isOne;
    } texts[] = {{"text 1", u"1", true}, {"text 1 with blanks", u" 1 ", true}, {"text 1.0", u"1.0", true},
                 {"text True", u"True", false}, {"text abc", u"abc", false}, {"empty text", u"", false}};
    // Both methods have to reach the same verdict, one spelling it "true" or "false" and the other
    // "1" or "0".
    auto check = [&](const char *name, VARIANT *para, bool isOne) {
        SCOPED_TRACE(name);
        BStr a, b;
        ASSERT_EQ(obj->FuncGetBoolean(para, a.out()), S_OK);
        ASSERT_EQ(obj->FuncSQLGetBoolean(para, b.out()), S_OK);
        EXPECT_EQ(utf8(a.view()), isOne ? "true" : "false");
        EXPECT_EQ(utf8(b.view()), isOne ? "1" : "0");
    };
    // Copies each case because the methods take a pointer to a non-const VARIANT.
    for (auto c : cases)
        check(c.name, &c.para, c.isOne);
    for (const auto &t : texts) {
        Variant para(makeBstr(t.text));
        check(t.name, para.get(), t.isOne);
    }
}

TEST_F(PellucanTest, FuncCheckEmailIsTrueWhenTheTextFails)
{
    const struct {
        const char *name;
        const char16_t *text;
        bool fails;
    } cases[] = {
        {"two letters, at, two letters, point, three letters", u"ab@cd.com", false},
        {"three letters alone", u"abc", true},
        {"at sign and no point", u"ab@cdcom", true},
        {"point before the at sign", u"ab.cd@ef.com", true},
        {"ends in its first point", u"abc@def.", true},
        {"three characters", u"a@.", true},
        {"point and no at sign", u"abc.def", true},
        {"four characters pass", u"a@.b", false},
        {"empty", u"", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BStr text(c.text);
        Variant out;
        ASSERT_EQ(obj->FuncCheckEmail(text.ref(), out.get()), S_OK);
        EXPECT_EQ(out->vt, VT_BOOL);
        // COM's true is -1, so the value is compared with the named constants and not with 1.
        EXPECT_EQ(out->boolVal, c.fails ? VARIANT_TRUE : VARIANT_FALSE);
    }
}

// IUnknown and IDispatch fill slots 0 to 6, so the interface's own methods begin at 7: slot 10 is
// its fourth and slot 21 its fifteenth. Inserting or reordering a method shifts these numbers and
// breaks callers already built against them.
TEST_F(PellucanTest, MethodsSitInTheirSlots)
{
    // A caller that knows only the slot numbers, as a foreign binary does: slot 21 is the date
    // literal, slot 10 the month name.
    void **vtable = *reinterpret_cast<void ***>(obj);
    using DateFn = HRESULT (*)(void *, BSTR *, BSTR *);
    using MonthFn = HRESULT (*)(void *, std::int16_t *, BSTR *);
    BStr para(u" 01/04/2007");
    BStr out;
    // The object is passed as an explicit first argument, the place where a member function
    // expects its this pointer.
    ASSERT_EQ(reinterpret_cast<DateFn>(vtable[21])(obj, para.ref(), out.out()), S_OK);
    EXPECT_EQ(out.view(), u"datevalue('01/04/2007')");
    std::int16_t month = 9;
    ASSERT_EQ(reinterpret_cast<MonthFn>(vtable[10])(obj, &month, out.out()), S_OK);
    EXPECT_EQ(out.view(), u"September");
}

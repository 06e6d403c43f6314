/*
 * Spells amounts in English words with Indian grouping (a lakh is 100000) and holds the rounding,
 * month, key and e-mail rules. FuncFigureToWords splits an amount into rupees and paise and sends
 * each to IntToWord, which picks a function by digit count; the larger ones name their leading
 * group and pass the remainder to a smaller one. FuncRoundOff works on the decimal text made by
 * formatTwoDecimals, not on the binary value. Nothing is kept between calls. Bad input mostly
 * leaves as a Fault, but some functions answer with an empty or fixed text instead.
 */
#include "pellucan/words.h"

#include "platform/com/errorinfo.h"
#include "platform/com/variant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace pellucan::words {

namespace {

constexpr std::u16string_view NonNumericText = u"Error: NonNumeric data passed; Expected a Numeric Number only";
constexpr std::u16string_view OutOfRange = u"Out Of Range... Can't convert.";
constexpr int vbCritical = 16;

// Each word brings its own leading space, so the pieces can be joined without separators: "
// Twenty" and " Five" give " Twenty Five".
constexpr std::u16string_view UnitWords[20] = {
    u" Zero", u" One", u" Two", u" Three", u" Four", u" Five", u" Six", u" Seven", u" Eight", u" Nine",
    u" Ten", u" Eleven", u" Twelve", u" Thirteen", u" Fourteen", u" Fifteen", u" Sixteen", u" Seventeen",
    u" Eighteen", u" Ninteen"};

struct TensWord {
    double from;
    std::u16string_view word;
};
// Must stay in falling order, because Tens takes the first entry that is not above the amount.
constexpr TensWord TensWords[] = {{90, u" Ninty"}, {80, u" Eighty"}, {70, u" Seventy"}, {60, u" Sixty"},
                                  {50, u" Fifty"}, {40, u" Forty"},  {30, u" Thirty"},  {20, u" Twenty"}};

// Run-time errors name the project and the class, as the platform does for a class's errors.
constexpr std::u16string_view ErrorSource = u"Pellucan.clsPellucan";

[[noreturn]] void raiseRunTime(long number, std::u16string_view description)
{
    throw Fault{com::controlError(number), std::u16string(ErrorSource), std::u16string(description)};
}

// The result of FuncRoundOff is a single: a value beyond its range overflows.
float single(double v)
{
    // Written as a negated comparison so that NaN, which fails any comparison, is refused as well.
    if (!(std::fabs(v) <= double(std::numeric_limits<float>::max())))
        raiseRunTime(6, u"Overflow");
    return float(v);
}

// The whole value: to the nearest whole number, halves to even, in the 32-bit range.
std::int32_t whole(double v)
{
    // Rounds by the current floating-point mode; the default one gives 2 for 2.5 and 4 for 3.5.
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        raiseRunTime(6, u"Overflow");
    return std::int32_t(r);
}

// Counts the digits of the printed number, so 0 has one digit and is spelled by Ones as " Zero".
// The buffer has room for the largest double, which prints 309 digits.
int digitCount(double wholePart)
{
    char buf[400];
    return std::snprintf(buf, sizeof buf, "%.0f", std::fabs(wholePart));
}

std::u16string ascii(const char *s) { return std::u16string(s, s + std::char_traits<char>::length(s)); }

} // namespace

// Compares exactly: a fraction or a value outside 0 to 9 gives an empty string.
std::u16string Ones(double amount)
{
    for (int k = 0; k <= 9; ++k)
        if (amount == k)
            return std::u16string(UnitWords[k]);
    return {};
}

std::u16string Tens(double amount)
{
    if (amount >= 20) {
        std::u16string s;
        for (const auto &t : TensWords)
            if (amount >= t.from) {
                s = t.word;
                break;
            }
        // For 45 the loop chose " Forty" and the rest is 5, giving " Forty Five"; for 40 the rest
        // is 0 and nothing follows.
        const std::int32_t rest = whole(amount) % 10;
        if (rest != 0)
            s += Ones(rest);
        return s;
    }
    if (amount >= 11) {
        for (int k = 11; k <= 19; ++k)
            if (amount == k)
                return std::u16string(UnitWords[k]);
        return {};
    }
    if (amount == 10)
        return std::u16string(UnitWords[10]);
    const std::int32_t rest = whole(amount) % 10;
    // Zero gives an empty string here, so that 300 ends after " Three Hundred" without a trailing
    // " Zero".
    return rest != 0 ? Ones(rest) : std::u16string();
}

std::u16string Hundreds(double amount)
{
    // 345 splits into r = 45 and h = 3, giving " Three Hundred Forty Five". Subtracting r first
    // keeps h whole.
    const std::int32_t r = whole(amount) % 100;
    const double h = (amount - r) / 100;
    if (h != 0)
        return Ones(h) + u" Hundred" + Tens(r);
    return Tens(r);
}

// Expects four digits. The leading group is named even when it is zero, so 500 would give " Zero
// Thousand Five Hundred"; TenThousands skips a zero group.
std::u16string Thousands(double amount)
{
    const std::int32_t r = whole(amount) % 1000;
    return Ones((amount - r) / 1000) + u" Thousand" + Hundreds(r);
}

std::u16string TenThousands(double amount)
{
    const std::int32_t r = whole(amount) % 1000;
    const double t = (amount - r) / 1000;
    // The group can be zero when the value is the remainder of a lakh: 100500 reaches this
    // function as 500 and needs no " Thousand".
    if (t != 0)
        return Tens(t) + u" Thousand" + Hundreds(r);
    return Hundreds(r);
}

std::u16string Lakhs(double amount)
{
    const std::int32_t r = whole(amount) % 100000;
    return Ones((amount - r) / 100000) + u" Lakh" + TenThousands(r);
}

// Spells the leading group with Tens, so 1234567 becomes " Twelve Lakh" followed by the words for
// 34567.
std::u16string TenLakhs(double amount)
{
    const std::int32_t r = whole(amount) % 100000;
    const double t = (amount - r) / 100000;
    if (t != 0)
        return Tens(t) + u" Lakh" + TenThousands(r);
    return TenThousands(r);
}

// The length is taken on trust and not compared with the amount. Outside 1 to 7, the message comes
// back as ordinary text and not as a Fault.
std::u16string IntToWord(double amount, std::int32_t length)
{
    switch (length) {
    case 1: return Ones(amount);
    case 2: return Tens(amount);
    case 3: return Hundreds(amount);
    case 4: return Thousands(amount);
    case 5: return TenThousands(amount);
    case 6: return Lakhs(amount);
    case 7: return TenLakhs(amount);
    default: return std::u16string(OutOfRange);
    }
}

std::u16string FuncFigureToWords(double *amount, std::u16string_view const *negativeText)
{
    if (!std::isfinite(*amount))
        throw Fault{com::objectError(1), u"FuncFigureToWords", std::u16string(NonNumericText)};
    const bool negative = *amount < 0;
    if (negative)
        *amount = std::fabs(*amount);
    const double a = *amount;

    const double cents = std::nearbyint(a * 100);
    // Guards the 32-bit conversion below. Amounts above 21474836.47 end here with a message box
    // and an empty result instead of a Fault.
    if (cents > 2147483647.0) {
        std::u16string text(OutOfRange);
        text += u"\n : Overflow";
        com::ShowMessageBox(text, vbCritical, u"FuncFigureToWords");
        return {};
    }
    const std::int32_t paise = std::int32_t(cents) % 100;
    double rupees = std::trunc(a);
    // Paise that round up to a whole rupee (12.999) count in the rupees instead of vanishing.
    if (std::floor(cents / 100) > rupees)
        rupees = std::floor(cents / 100);

    std::u16string s = u"Rs.";
    s += IntToWord(rupees, digitCount(rupees));
    if (paise != 0) {
        s += u" And Ps.";
        // The fixed length 2 also suits a single digit, since Tens passes 5 on to Ones.
        s += IntToWord(paise, 2);
        s += u" Only.";
    } else {
        s += u" And Ps. Zero Only.";
    }
    const std::u16string_view neg = negativeText ? *negativeText : std::u16string_view(u" ");
    // An empty text suppresses the prefix, while one that was left out still adds its space and
    // the separator.
    if (negative && !neg.empty())
        return std::u16string(neg) + u" " + s;
    return s;
}

std::u16string FuncTimeInWords(double *amount)
{
    if (!std::isfinite(*amount))
        throw Fault{com::objectError(1), u"FigureToWords", std::u16string(NonNumericText)};
    if (*amount < 0)
        *amount = std::fabs(*amount);
    return {};
}

// v must be finite, as the text of an infinity or NaN has no exponent to find. For 1.005 the
// digits are 100500000000000 with exponent 0, so keep is 3; "100" is followed by a 5 and becomes
// "101", giving 1.01. The binary value lies just below 1.005 and would round down.
std::u16string formatTwoDecimals(double v, int minWhole)
{
    // 15 significant digits, as the run time sees a double, then decimal rounding.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    const int keep = exponent + 1 + 2; // digits of |v| * 100
    std::string hundredths;
    if (keep <= 0) {
        // With keep at 0 the first digit is the thousandths: 0.005 gives one hundredth, 0.004
        // none. Smaller values have a negative keep and give zero.
        hundredths = (keep == 0 && digits[0] >= '5') ? "1" : "0";
    } else if (keep >= int(digits.size())) {
        hundredths = digits + std::string(std::size_t(keep) - digits.size(), '0');
    } else {
        hundredths = digits.substr(0, std::size_t(keep));
        if (digits[std::size_t(keep)] >= '5') {
            int i = int(hundredths.size()) - 1;
            // Carries through trailing nines. 9.999 starts as "999", turns into "000" and gets a 1
            // in front, giving 10.00.
            while (i >= 0 && hundredths[std::size_t(i)] == '9')
                hundredths[std::size_t(i--)] = '0';
            if (i < 0)
                hundredths.insert(hundredths.begin(), '1');
            else
                ++hundredths[std::size_t(i)];
        }
    }
    while (hundredths.size() > 1 && hundredths[0] == '0')
        hundredths.erase(0, 1);
    // Keeps the minus sign off a value that rounds to nothing, so -0.001 gives "0.00" and not
    // "-0.00".
    const bool zero = hundredths == "0";
    while (int(hundredths.size()) < minWhole + 2)
        hundredths.insert(hundredths.begin(), '0');
    std::string out = (v < 0 && !zero) ? "-" : "";
    out += hundredths.substr(0, hundredths.size() - 2);
    out += '.';
    out += hundredths.substr(hundredths.size() - 2);
    return ascii(out.c_str());
}

float FuncRoundOff(std::u16string *num2)
{
    double v = 0;
    if (!com::parseNumber(*num2, &v))
        raiseRunTime(13, u"Type mismatch"); // the pattern leaves a non-number as it was
    *num2 = formatTwoDecimals(v, 2);
    const std::u16string &f = *num2;
    const char16_t d1 = f[f.size() - 2];
    const char16_t d2 = f[f.size() - 1];
    double formatted = 0;
    com::parseNumber(f, &formatted);
    if (d2 == u'0' || d2 == u'5')
        return single(formatted);
    // Here the tenths digit cannot be raised, since the character after '9' is no digit. 12.97
    // therefore goes straight to 13.
    if (d1 == u'9' && d2 >= u'6')
        return single(std::nearbyint(formatted));
    std::u16string decimals;
    if (d2 <= u'4') {
        decimals = {d1, u'5'};
    } else {
        decimals = {char16_t(d1 + 1), u'0'};
    }
    const std::u16string rebuilt = f.substr(0, f.find(u'.')) + u"." + decimals;
    double r = 0;
    com::parseNumber(rebuilt, &r);
    double result = 0;
    com::parseNumber(formatTwoDecimals(r, 1), &result);
    return single(result);
}

std::u16string cmonth(std::int16_t month)
{
    static constexpr std::u16string_view Months[12] = {u" January", u" February", u" March",   u" April",
                                                       u" May",     u" June",     u" July",    u" August",
                                                       u"September", u" October", u"November", u"December"};
    if (month >= 1 && month <= 12)
        return std::u16string(Months[month - 1]);
    return {};
}

// An accepted code comes back unchanged and any other becomes 0: 53 stays 53, 65 gives 0.
std::int16_t FuncCheckForNumber(std::int16_t key)
{
    return (key == 46 || key == 8 || (key >= 48 && key <= 57)) ? key : std::int16_t(0);
}

bool FuncCheckEmail(std::u16string_view text)
{
    const auto dot = text.find(u'.');
    if (dot == std::u16string_view::npos)
        return true;
    const auto at = text.find(u'@');
    if (at == std::u16string_view::npos)
        return true;
    if (dot < at)
        return true;
    if (text.size() < 4)
        return true;
    if (dot == text.size() - 1)
        return true;
    return false;
}

} // namespace pellucan::words

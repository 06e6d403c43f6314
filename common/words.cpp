/*
 * Spells amounts and small numbers in English words on the scale of thousand, lakh and crore, and
 * adds a few date helpers. AmountInWords writes the crores itself and passes the remainder down
 * through lakhs, thousands, hundreds, tens and ones, each level wording its own count before
 * handing on the rest. The number words in that chain end in a space, so the pieces join without
 * separators. A run-time error in one step leaves the words gathered so far in place.
 */
#include "common/words.h"

#include "state/runstate.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <QDate>
#include <cmath>

namespace {

// Ten is included because unitWords and AmountInWords send a count of exactly 10 to OnesInWords.
const char *const kOnes[] = {"One ", "Two ", "Three ", "Four ", "Five ", "Six ", "Seven ", "Eight ", "Nine ", "Ten "};
const char *const kTeens[] = {"Ten ",      "Eleven ",  "Twelve ",    "Thirteen ",  "Fourteen ",
                              "Fifteen ",  "Sixteen ", "Seventeen ", "Eightteen ", "Nineteen "};
// Index 2..9: the tens word of 20..99.
const char *const kTens[] = {"", "", "Twenty ", "Thirty ", "Fourty ", "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninty "};

// Entry n-1 holds the words for n, without the trailing space of the tables above.
const char *const kTo59[] = {
    "One",          "Two",          "Three",        "Four",         "Five",        "Six",
    "seven",        "Eight",        "Nine",         "Ten",          "Eleven",      "Twelve",
    "Thiteen",      "Fourteen",     "Fifteen",      "Sixteen",      "Seventeen",   "Eigteen",
    "Ninteen",      "Twenty",       "Twenty One",   "Twenty Two",   "Twenty Three", "Twenty Four",
    "Twenty Five",  "Twenty Six",   "Twenty Seven", "Twenty Eight", "Twenty Nine", "Thirty",
    "Thirty one",   "Thirty Two",   "Thirty Three", "Thirty Four",  "Thirty Five", "Thirty Six",
    "Thirty Seven", "Thirty Eight", "Thirty Nine",  "Fourty",       "Fourty One",  "Fourty Two",
    "Fourty Three", "Fourty Four",  "Fourty Five",  "Fourty Six",   "Fourty Seven", "Fourty Eight",
    "Fourty Nine",  "Fifty",        "Fifty One",    "Fifty Two",    "Fifty Three", "Fifty Four",
    "Fifty Five",   "Fifty Six",    "Fifty Seven",  "Fifty Eight",  "Fifty Nine",
};
// Keeps the table in step with the bound in NumberWordsTo59; a lost comma would merge two literals
// and shift every later number.
static_assert(sizeof(kTo59) / sizeof(kTo59[0]) == 59);

const char *const kMonths[] = {"JANUARY ", "FEBRUARY ", "MARCH ",   "APRIL ",    "MAY ",      "JUNE ",
                               "JULLY ",   "AUGUST ",   "SEPTBER ", "OCTOBER ",  "NOVEMBER ", "DECEMBER "};

// One step of a word procedure: a run-time error skips the step alone.
template <typename F>
void step(F f)
{
    // Only rt::Error is swallowed; any other exception still reaches the caller.
    try {
        f();
    } catch (const rt::Error &e) {
        rt::logSwallowed("words: a step", e);
    }
}

// The run time's Mod: both sides rounded to 32-bit whole numbers (Overflow beyond), the sign of n.
double vbMod(double n, std::int32_t divisor)
{
    return double(rt::CLng(rt::Variant(n)) % divisor);
}

bool isWhole(double n) { return std::floor(n) == n; }

// The thousand and lakh steps share one scheme: the count of the unit in words, then the rest.
QString unitWords(double n, double unit, double limit, const char *unitWord, QString (*restWords)(double))
{
    // 250000 with the lakh unit gives a count of 2, "Two Lakh ", and leaves 50000 for restWords,
    // which adds "Fifty Thousand ".
    QString s;
    if (n >= unit && n < limit) {
        step([&] {
            const double count = FloorValue(n / unit);
            s = (count > 10 ? TensInWords(count) : OnesInWords(count)) + QLatin1String(unitWord);
        });
    }
    // Runs even when n is below the unit, so a small number simply falls through to the next level
    // down.
    step([&] { s += restWords(vbMod(n, std::int32_t(unit))); });
    return s;
}

} // namespace

QString OnesInWords(double n)
{
    // Zero yields no words, which lets a round figure such as 40 end after its tens word.
    if (n > 10 || n < 1 || !isWhole(n))
        return QString();
    return QLatin1String(kOnes[int(n) - 1]);
}

QString TensInWords(double n)
{
    // 10 to 19 have words of their own and must return before the split into tens and ones.
    if (n >= 10 && n < 20)
        return isWhole(n) ? QLatin1String(kTeens[int(n) - 10]) : QString();
    QString s;
    if (n >= 20 && n < 100)
        s = QLatin1String(kTens[int(n / 10)]);
    step([&] { s += OnesInWords(vbMod(n, 10)); });
    return s;
}

QString HundredsInWords(double n)
{
    QString s;
    if (n >= 100 && n < 1000)
        step([&] { s = OnesInWords(FloorValue(n / 100)) + QStringLiteral("Hundred "); });
    step([&] { s += TensInWords(vbMod(n, 100)); });
    return s;
}

QString ThousandsInWords(double n)
{
    return unitWords(n, 1000, 100000, "Thousand ", &HundredsInWords);
}

QString LakhsInWords(double n)
{
    return unitWords(n, 100000, 10000000, "Lakh ", &ThousandsInWords);
}

QString AmountInWords(double amount)
{
    QString s;
    step([&] {
        // Below one crore nothing is written here, not even the unit word.
        if (amount < 10000000)
            return;
        const double crores = FloorValue(amount / 10000000);
        if (crores <= 10)
            s += OnesInWords(crores) + QStringLiteral("Crore ");
        else if (crores < 100)
            s += TensInWords(crores) + QStringLiteral("Crore ");
        else if (crores <= 999)
            s += HundredsInWords(crores) + QStringLiteral("Crore ");
    });
    // Stays 0 if the rounding fails; its text then has no decimal point and the paise are left
    // out.
    double rounded = 0;
    step([&] { rounded = money::halfEven(amount, 2); });
    // The rupees come from the whole part, the paise from the rounded amount.
    step([&] { s += LakhsInWords(vbMod(FloorValue(amount), 10000000)); });
    step([&] {
        const QString written = rt::CStr(rounded);
        const qsizetype point = written.indexOf(QLatin1Char('.'));
        if (point < 0)
            return;
        const QString digits = written.mid(point + 1);
        double paise = rt::Val(digits);
        // The text drops a trailing zero: 12.5 gives "5", meaning 50 paise, while 12.05 gives "05"
        // and stays 5.
        if (digits.size() == 1)
            paise *= 10;
        if (paise > 0)
            s += QStringLiteral("And ") + TensInWords(paise) + QStringLiteral("Paise");
    });
    s += QStringLiteral(" Only");
    return s;
}

QString NumberWordsTo59(std::int16_t n)
{
    if (n < 1 || n > 59)
        return QString();
    return QLatin1String(kTo59[n - 1]);
}

double FloorValue(double x)
{
    double whole = 0;
    try {
        whole = rt::CLng(rt::Variant(x));
    } catch (const rt::Error &) {
        // Beyond a Long (overflow): 0.
        return 0;
    }
    // CLng rounds to the nearest whole number, so a result above x is taken down by one: 2.7
    // becomes 3, then 2; -2.5 becomes -2, then -3.
    return whole > x ? whole - 1 : whole;
}

double AbsoluteValue(double x) { return x >= 0 ? x : -x; }

QString MonthYearCaption(rt::Date date)
{
    // Only warns: the caption is still returned for a date outside the year. Both end dates count
    // as inside.
    if (date < run::YearStartDate || date > run::YearEndDate)
        forms::MsgBox(QStringLiteral("Date is Not Financial Of Date"), forms::vbOKOnly);
    return QLatin1String(kMonths[date.month() - 1]) + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::uint8_t DaysInMonth(rt::Date date)
{
    switch (date.month()) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        // Decided on the full year: a two-digit year would put 2100 in the leap year 2000.
        return QDate::isLeapYear(date.year()) ? 29 : 28;
    default:
        return 0;
    }
}

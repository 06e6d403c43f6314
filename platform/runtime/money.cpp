#include "platform/runtime/money.h"

#include "platform/runtime/detail.h"
#include "platform/runtime/error.h"

#include <charconv>
#include <cfenv>
#include <cmath>

namespace money {

bool held(double amount) { return std::isfinite(amount) && std::fabs(amount) <= LargestAmount; }

double halfEven(double v, int digits)
{
    if (digits < 0)
        rt::raise(rt::err::InvalidProcedureCall);
    if (!std::isfinite(v))
        return v;
    // Most amounts lie clear of a half: there the decimal rounding below gives the nearer whole
    // number of the scaled value, read without the digits' texts. The margin covers the fifteen
    // significant digits the decimal value keeps and the error of the scaling.
    static constexpr double scale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits <= 15) {
        const double x = std::fabs(v) * scale[digits];
        if (x < 1e15) {
            const double whole = std::floor(x);
            const double past = x - whole;   // exact below 2^52
            if (std::fabs(past - 0.5) > x * 1e-14) {
                const double k = past > 0.5 ? whole + 1 : whole;
                if (k == 0)
                    return 0.0;
                const double r = k / scale[digits];   // the double nearest the decimal result
                return v < 0 ? -r : r;
            }
        }
    }
    rt::detail::Decimal d = rt::detail::Decimal::fromDouble(v);
    d.roundTo(digits, true);
    const double r = d.toDouble();
    return r == 0.0 ? 0.0 : r;
}

double halfAwayRupees(double value)
{
    // The figure as written, so a sum such as 1201.4999999999998 counts as the 1201.5 it shows.
    // Writing it to 15 digits moves it by under 5e-15 of itself: a figure farther than that from
    // a half rupee rounds as it is, without the text.
    const double size = std::fabs(value);
    if (size < 1e15 && std::fabs(size - std::floor(size) - 0.5) > 1e-14 * size + 1e-300) {
        const double r = std::round(value);
        return r == 0 ? 0 : r;
    }
    const double written = QString::number(value, 'g', 15).toDouble();
    const double r = std::round(written);
    return r == 0 ? 0 : r;
}

long long paise(double rupees) { return std::llround(rupees * 100.0); }

long long roundedPaise(double rupees) { return paise(halfEven(rupees, 2)); }

double halfEvenRupeesOfPaise(double amount)
{
    // To paise first, so 123.45000000000002 is 123.45 and a half stays a half.
    const double paise = std::nearbyint(amount * 100.0);
    const double whole = std::floor(paise / 100.0);
    const double rest = paise - whole * 100.0;
    if (rest > 50.0)
        return whole + 1;
    if (rest < 50.0)
        return whole;
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1;
}

double halfEvenSteadied(double v)
{
    const double scaled = v * 100.0;
    double r = std::nearbyint(scaled);
    // nearbyint rounds half to even under the default rounding mode; steady the binary halves.
    if (std::fabs(scaled - std::trunc(scaled)) > 0.4999999 && std::fabs(scaled - std::trunc(scaled)) < 0.5000001) {
        const double lo = std::floor(scaled);
        r = std::fmod(lo, 2.0) == 0 ? lo : lo + 1;
    }
    return r / 100.0;
}

double halfEvenOfBinary(double v)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);   // halves to the even neighbour
    const double rounded = std::nearbyint(v * 100) / 100;
    std::fesetround(mode);
    return rounded;
}

QString withoutGrouping(const QString &text)
{
    const auto digit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    QString plain;
    plain.reserve(text.size());
    bool wholePart = true;
    for (int i = 0; i < int(text.size()); ++i) {
        const QChar c = text[i];
        if (wholePart && c == QLatin1Char(',') && i > 0 && i + 1 < int(text.size()) && digit(text[i - 1]) &&
            digit(text[i + 1]))
            continue;
        // Past the point, an exponent or a radix prefix a comma is no grouping.
        const QChar lower = c.toLower();
        if (c == QLatin1Char('.') || c == QLatin1Char('&') || lower == QLatin1Char('e') || lower == QLatin1Char('d'))
            wholePart = false;
        plain += c;
    }
    return plain;
}

namespace {

using Wide = __int128;

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// value / divisor, an exact half to the even neighbour.
Wide divideHalfEven(Wide value, Wide divisor)
{
    const bool negative = (value < 0) != (divisor < 0);
    const Wide a = value < 0 ? -value : value;
    const Wide b = divisor < 0 ? -divisor : divisor;
    Wide q = a / b;
    const Wide r = a % b;
    if (2 * r > b || (2 * r == b && (q % 2) != 0))
        ++q;
    return negative ? -q : q;
}

} // namespace

Dec Dec::fromWide(Wide units)
{
    if (units >= Wide(Limit) || units <= -Wide(Limit))
        rt::raise(AmountTooLarge, QString::fromLatin1(AmountTooLargeText));
    Dec d;
    d.m_units = std::int64_t(units);
    return d;
}

std::int64_t Dec::checked(std::int64_t units)
{
    return fromWide(units).m_units;
}

Dec Dec::fromText(const QString &text)
{
    const QString clean = withoutGrouping(text).trimmed();
    int i = 0;
    bool negative = false;
    if (i < clean.size() && (clean[i] == QLatin1Char('-') || clean[i] == QLatin1Char('+'))) {
        negative = clean[i] == QLatin1Char('-');
        ++i;
    }
    Wide whole = 0, fraction = 0;
    int fractionDigits = 0;
    bool any = false;
    while (i < clean.size() && clean[i].isDigit()) {
        // Past 10^20 the digits only say the amount is too large; the wide sum must not wrap.
        if (whole < Wide(100000000000000000LL) * 1000)
            whole = whole * 10 + clean[i].digitValue();
        any = true;
        ++i;
    }
    if (i < clean.size() && clean[i] == QLatin1Char('.')) {
        ++i;
        while (i < clean.size() && clean[i].isDigit()) {
            if (fractionDigits < 12) {
                fraction = fraction * 10 + clean[i].digitValue();
                ++fractionDigits;
            }
            any = true;
            ++i;
        }
    }
    if (!any)
        return {};
    Wide units = whole * Unit;
    if (fractionDigits > 0) {
        const Wide scale = pow10(fractionDigits);
        units += divideHalfEven(fraction * Unit, scale);
    }
    // An exponent ("1e3", "2.5E-2") scales the figure, as the run time's Val reads it: one that
    // takes it to the largest amount or past it is too large, not its leading digits.
    if (i + 1 < clean.size() && (clean[i] == QLatin1Char('e') || clean[i] == QLatin1Char('E'))) {
        int j = i + 1;
        bool down = false;
        if (clean[j] == QLatin1Char('-') || clean[j] == QLatin1Char('+')) {
            down = clean[j] == QLatin1Char('-');
            ++j;
        }
        if (j < clean.size() && clean[j].isDigit()) {
            int exponent = 0;
            for (; j < clean.size() && clean[j].isDigit(); ++j)
                if (exponent < 1000)
                    exponent = exponent * 10 + clean[j].digitValue();
            if (down) {
                for (; exponent > 0 && units != 0; exponent -= std::min(exponent, 18))
                    units = divideHalfEven(units, pow10(std::min(exponent, 18)));
            } else {
                for (; exponent > 0 && units != 0 && units < Wide(Limit); --exponent)
                    units *= 10;
            }
        }
    }
    return fromWide(negative ? -units : units);
}

Dec Dec::fromDouble(double v)
{
    // Through its decimal text at 8 places, as the boxes show a stored figure; written and read
    // here in place, as a shown document takes thousands of them.
    if (!std::isfinite(v))
        return {};
    char text[400];
    const std::to_chars_result out = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 8);
    if (out.ec != std::errc())
        return fromText(QString::number(v, 'f', 8));
    const char *p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    Wide whole = 0, fraction = 0;
    for (; p < out.ptr && *p != '.'; ++p)
        if (whole < Wide(100000000000000000LL) * 1000)   // past 10^20 the sum must not wrap
            whole = whole * 10 + (*p - '0');
    if (p < out.ptr)
        for (++p; p < out.ptr; ++p)
            fraction = fraction * 10 + (*p - '0');
    const Wide units = whole * Unit + fraction;   // eight places are units
    return fromWide(negative ? -units : units);
}

Dec Dec::rounded(int decimals) const
{
    const std::int64_t step = pow10(8 - decimals);
    return fromWide(divideHalfEven(m_units, step) * step);
}

Dec Dec::percentOf(Dec percent, Dec base, int decimals)
{
    const Wide product = Wide(percent.m_units) * Wide(base.m_units);   // units^2
    // product / Unit / 100 gives units; rounding to `decimals` places at once.
    const Wide divisor = Wide(Unit) * 100 * pow10(8 - decimals);
    return fromWide(divideHalfEven(product, divisor) * pow10(8 - decimals));
}

Dec Dec::times(Dec a, Dec b)
{
    return fromWide(divideHalfEven(Wide(a.m_units) * Wide(b.m_units), Unit));
}

QString Dec::fixed(int intDigits) const
{
    const Dec r = rounded(2);
    const std::int64_t cents = r.m_units / pow10(6);
    const std::int64_t abs = cents < 0 ? -cents : cents;
    QString whole = QString::number(abs / 100);
    while (whole.size() < intDigits)
        whole.prepend(QLatin1Char('0'));
    return (cents < 0 ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') +
           QStringLiteral("%1").arg(abs % 100, 2, 10, QLatin1Char('0'));
}

QString Dec::plain() const
{
    const std::int64_t abs = m_units < 0 ? -m_units : m_units;
    QString text = QString::number(abs / Unit);
    std::int64_t frac = abs % Unit;
    if (frac != 0) {
        QString digits = QStringLiteral("%1").arg(frac, 8, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return (m_units < 0 ? QStringLiteral("-") : QString()) + text;
}

Dec halfUpRupees(Dec twoDecimals)
{
    const Dec r = twoDecimals.rounded(2);
    const std::int64_t paise = r.units() % Dec::Unit;
    if (paise == Dec::Unit / 2)
        return Dec::fromUnits(r.units() - paise + Dec::Unit);
    if (paise == -Dec::Unit / 2)
        return Dec::fromUnits(r.units() - paise);
    return r.rounded(0);
}

Dec halfAwayRupees(Dec value)
{
    const std::int64_t u = value.units();
    const std::int64_t whole = u / Dec::Unit;
    const std::int64_t rest = u % Dec::Unit;
    if (rest >= Dec::Unit / 2)
        return Dec::fromInt(whole + 1);
    if (rest <= -Dec::Unit / 2)
        return Dec::fromInt(whole - 1);
    return Dec::fromInt(whole);
}

} // namespace money

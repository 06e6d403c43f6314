// Numbers: Val, the C* conversions and the decimal digits Format and money::halfEven share.

#include "platform/runtime/detail.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace detail {

Decimal Decimal::fromDouble(double v, int significant)
{
    Decimal d;
    if (!std::isfinite(v) || v == 0.0)
        return d;
    // Rounding to 15 significant digits first keeps 2.675 as 2.675 and 0.1+0.2 as 0.3, as the run
    // time's own number texts do.
    // to_chars writes the digits printf's "%.*e" writes, several times faster: a statement
    // formats a figure for each of thousands of rows.
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, significant - 1).ptr = '\0';
    const char *p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    const int exp = (*p == 'e') ? std::atoi(p + 1) : 0;
    d.point = exp + 1;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Decimal{};
    d.point -= int(first);
    digits.erase(0, first);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    d.digits = digits;
    return d;
}

Decimal Decimal::fromInteger(long long v)
{
    Decimal d;
    if (v == 0)
        return d;
    d.negative = v < 0;
    unsigned long long u = d.negative ? 0ULL - (unsigned long long)v : (unsigned long long)v;
    d.digits = std::to_string(u);
    d.point = int(d.digits.size());
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

Decimal Decimal::fromCurrency(Currency c)
{
    Decimal d = fromInteger(c.scaled);
    d.shift(-4);
    return d;
}

void Decimal::roundTo(int decimals, bool halfEven)
{
    if (digits.empty())
        return;
    const int keep = point + decimals; // digits kept
    if (keep >= int(digits.size()))
        return;
    if (keep < 0) {
        *this = Decimal{};
        return;
    }
    const char next = digits[keep];
    bool up;
    if (halfEven) {
        const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
        const bool prevOdd = keep > 0 && ((digits[keep - 1] - '0') % 2 == 1);
        up = next > '5' || (next == '5' && (restNonZero || prevOdd));
    } else {
        up = next >= '5';
    }
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[i];
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        *this = Decimal{};
}

std::string Decimal::integerDigits() const
{
    if (point <= 0 || digits.empty())
        return {};
    std::string s = digits.substr(0, std::min<size_t>(digits.size(), point));
    s.append(point - s.size(), '0');
    return s;
}

std::string Decimal::fractionDigits(int count) const
{
    std::string s;
    for (int i = 0; i < count; ++i) {
        const int idx = point + i; // index into digits of the i-th decimal
        s.push_back(idx >= 0 && idx < int(digits.size()) ? digits[idx] : '0');
    }
    return s;
}

double Decimal::toDouble() const
{
    if (digits.empty())
        return 0.0;
    const std::string s = std::string(negative ? "-0." : "0.") + digits + "e" + std::to_string(point);
    return std::strtod(s.c_str(), nullptr);
}

QString doubleText(double v, int significant)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // A whole number within the digits shown, as most codes and many amounts are: its digits
    // as %G would write them.
    static const double limits[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (significant >= 1 && significant <= 15 && std::fabs(v) < limits[significant] && v == std::trunc(v))
        return QString::number(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", significant, v);
    QString s = QString::fromLatin1(buf);
    // No negative zero in the run time's texts
    if (s.startsWith(QLatin1Char('-')) && s.mid(1).toDouble() == 0.0)
        s.remove(0, 1);
    return s;
}

QString currencyText(Currency c)
{
    const Decimal d = Decimal::fromCurrency(c);
    if (d.isZero())
        return QStringLiteral("0");
    std::string s = d.integerDigits();
    if (s.empty())
        s = "0";
    const int frac = std::max(0, int(d.digits.size()) - d.point);
    if (frac > 0)
        s += "." + d.fractionDigits(frac);
    return QString::fromLatin1((d.negative ? "-" + s : s).c_str());
}

bool parseNumberText(const QString &text, double *out)
{
    const QString t = text.trimmed();
    int i = 0;
    const int n = int(t.size());
    if (n == 0)
        return false;
    bool negative = false;
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) {
        negative = t[i] == QLatin1Char('-');
        ++i;
        while (i < n && t[i] == QLatin1Char(' '))
            ++i;
    }
    if (i + 1 < n && t[i] == QLatin1Char('&')) {
        const QChar kind = t[i + 1].toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : (kind == QLatin1Char('O') ? 8 : 0);
        if (base == 0 || i + 2 >= n)
            return false;
        bool ok = false;
        const qulonglong u = t.mid(i + 2).toULongLong(&ok, base);
        if (!ok || u > 0xFFFFFFFFULL)
            return false;
        // Up to four hex digits is an Integer, so &HFFFF is -1, as the run time reads it
        double v = (t.size() - i - 2 <= (base == 16 ? 4 : 6) && u <= 0xFFFF) ? double(std::int16_t(u))
                                                                              : double(std::int32_t(u));
        if (out)
            *out = negative ? -v : v;
        return true;
    }
    std::string s;
    bool digits = false, seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            s.push_back(char(c.unicode()));
            digits = true;
        } else if (c == QLatin1Char(',') && digits && !seenPoint) {
            continue; // grouping
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            s.push_back('.');
        } else {
            break;
        }
    }
    if (!digits)
        return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E') || t[i] == QLatin1Char('d') ||
                  t[i] == QLatin1Char('D'))) {
        s.push_back('e');
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            s.push_back(char(t[i++].unicode()));
        bool expDigits = false;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            s.push_back(char(t[i++].unicode()));
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    if (i != n)
        return false;
    const double v = std::strtod(s.c_str(), nullptr);
    if (!std::isfinite(v))
        return false;
    if (out)
        *out = negative ? -v : v;
    return true;
}

} // namespace detail

// ---- Val ----

namespace {

// Val's reading; `overflow` (when given) tells a leading number too large for a double.
double leadingNumber(const QString &text, bool *overflow)
{
    if (overflow)
        *overflow = false;
    const int n = int(text.size());
    auto blank = [&](int i) {
        const QChar c = text[i];
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
    };
    int i = 0;
    while (i < n && blank(i))
        ++i;
    if (i + 1 < n && text[i] == QLatin1Char('&')) {
        const QChar kind = text[i + 1].toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : (kind == QLatin1Char('O') ? 8 : 0);
        if (base == 0)
            return 0.0;
        qulonglong u = 0;
        int count = 0;
        for (i += 2; i < n; ++i) {
            if (blank(i))
                continue;
            const QChar c = text[i].toUpper();
            int d = -1;
            if (c.unicode() >= '0' && c.unicode() <= '9')
                d = c.unicode() - '0';
            else if (c.unicode() >= 'A' && c.unicode() <= 'F')
                d = c.unicode() - 'A' + 10;
            if (d < 0 || d >= base)
                break;
            u = u * base + qulonglong(d);
            if (u > 0xFFFFFFFFULL)
                return 0.0;
            ++count;
        }
        if (u <= 0xFFFF && count <= (base == 16 ? 4 : 6))
            return double(std::int16_t(u));
        return double(std::int32_t(u));
    }
    std::string s;
    bool digits = false, seenPoint = false, seenExp = false;
    for (; i < n; ++i) {
        if (blank(i))
            continue;
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            s.push_back(char(c.unicode()));
            if (!seenExp)
                digits = true;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) &&
                   (s.empty() || (seenExp && (s.back() == 'e')))) {
            s.push_back(char(c.unicode()));
        } else if (c == QLatin1Char('.') && !seenPoint && !seenExp) {
            seenPoint = true;
            s.push_back('.');
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('d') ||
                    c == QLatin1Char('D')) && !seenExp && digits) {
            seenExp = true;
            s.push_back('e');
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // strtod stops at a dangling "e" or "e-" by itself
    const double v = std::strtod(s.c_str(), nullptr);
    if (!std::isfinite(v) && overflow)
        *overflow = true;
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

double Val(const QString &text) { return leadingNumber(text, nullptr); }

bool ValOverflows(const QString &text)
{
    bool overflow = false;
    leadingNumber(text, &overflow);
    return overflow;
}

// ---- Conversions ----

std::int16_t CInt(const Variant &v) { return v.toInteger(); }
std::int32_t CLng(const Variant &v) { return v.toLong(); }
double CDbl(const Variant &v) { return v.toDouble(); }
QString CStr(const Variant &v) { return v.toString(); }
QString CStr(double v) { return detail::doubleText(v); }
QString CStr(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
bool CBool(const Variant &v) { return v.toBool(); }

double Fix(double v) { return std::trunc(v); }
double Int(double v) { return std::floor(v); }
double Abs(double v) { return std::fabs(v); }
int Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

bool IsNumeric(const Variant &v)
{
    switch (v.type()) {
    case VarType::Empty: return true;
    case VarType::Null:
    case VarType::Date: return false;
    case VarType::String: return detail::parseNumberText(v.toString(), nullptr);
    default: return true;
    }
}

bool IsNull(const Variant &v) { return v.isNull(); }
bool IsEmpty(const Variant &v) { return v.isEmpty(); }

bool IsDate(const Variant &v)
{
    if (v.isDate())
        return true;
    if (v.isString())
        return detail::parseDateText(v.toString(), nullptr);
    return false;
}

} // namespace rt

#include "platform/runtime/variant.h"

#include "platform/runtime/detail.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {

const QDate &zeroQDate()
{
    static const QDate z(1899, 12, 30);
    return z;
}

// The run time's date range: 1/1/100 .. 31/12/9999.
constexpr double MinSerial = -657434.0;
constexpr double MaxSerial = 2958465.999988426;

QDate qdateOf(double serial)
{
    long long days = 0;
    int secs = 0;
    detail::splitSerial(serial, &days, &secs);
    return zeroQDate().addDays(days);
}

int secondsOf(double serial)
{
    long long days = 0;
    int secs = 0;
    detail::splitSerial(serial, &days, &secs);
    return secs;
}

template <typename T>
T roundToInteger(double v, double lo, double hi)
{
    if (std::isnan(v))
        raise(err::Overflow);
    const double r = std::nearbyint(v); // default rounding mode: half to even
    if (r < lo || r > hi)
        raise(err::Overflow);
    return T(r);
}

} // namespace

// ---- Date ----

namespace detail {

void splitSerial(double serial, long long *days, int *seconds)
{
    // Serials outside the run time's range are held at its ends rather than overflowing.
    if (std::isnan(serial))
        serial = 0.0;
    serial = std::clamp(serial, MinSerial, MaxSerial);
    double whole = std::trunc(serial);
    double frac = std::fabs(serial - whole);
    long long s = std::llround(frac * 86400.0);
    long long d = (long long)whole;
    if (s >= 86400) { // rounding to the second reached the next midnight
        s -= 86400;
        d += (serial < 0 ? -1 : 1);
    }
    *days = d;
    *seconds = int(s);
}

double joinSerial(long long days, double seconds)
{
    const double t = seconds / 86400.0;
    return days >= 0 ? double(days) + t : double(days) - t;
}

double absoluteSeconds(Date d)
{
    const double whole = std::trunc(d.serial());
    const double frac = std::fabs(d.serial() - whole);
    return whole * 86400.0 + frac * 86400.0;
}

Date fromAbsoluteSeconds(double seconds)
{
    const double s = std::clamp(std::round(seconds), MinSerial * 86400.0, MaxSerial * 86400.0);
    const double days = std::floor(s / 86400.0);
    return Date(joinSerial((long long)days, s - days * 86400.0));
}

} // namespace detail

Date Date::fromYmd(int year, int month, int day)
{
    const QDate d(year, month, day);
    if (!d.isValid() || year < 100 || year > 9999)
        raise(err::InvalidProcedureCall);
    return Date(double(zeroQDate().daysTo(d)));
}

Date Date::fromYmdHms(int year, int month, int day, int h, int m, int s)
{
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        raise(err::InvalidProcedureCall);
    const Date d = fromYmd(year, month, day);
    return Date(detail::joinSerial((long long)d.serial(), h * 3600.0 + m * 60.0 + s));
}

Date Date::today()
{
    return Date(double(zeroQDate().daysTo(QDate::currentDate())));
}

Date Date::now()
{
    const QDateTime n = QDateTime::currentDateTime();
    const QTime t = n.time();
    return Date(detail::joinSerial(zeroQDate().daysTo(n.date()),
                                   t.hour() * 3600.0 + t.minute() * 60.0 + t.second()));
}

int Date::year() const { return qdateOf(m_serial).year(); }
int Date::month() const { return qdateOf(m_serial).month(); }
int Date::day() const { return qdateOf(m_serial).day(); }
int Date::hour() const { return secondsOf(m_serial) / 3600; }
int Date::minute() const { return secondsOf(m_serial) / 60 % 60; }
int Date::second() const { return secondsOf(m_serial) % 60; }
int Date::weekday() const { return qdateOf(m_serial).dayOfWeek() % 7 + 1; }

Date Date::datePart() const
{
    long long days = 0;
    int secs = 0;
    detail::splitSerial(m_serial, &days, &secs);
    return Date(double(days));
}

bool Date::hasTime() const { return secondsOf(m_serial) != 0; }

QString Date::toIso() const
{
    long long days = 0;
    int secs = 0;
    detail::splitSerial(m_serial, &days, &secs);
    // Written digit by digit: every date a statement binds or compares comes through here.
    const auto digits = [](char16_t *at, int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            at[i] = char16_t(u'0' + value % 10);
    };
    const QDate day = zeroQDate().addDays(days);
    int y = 0, m = 0, d = 0;
    day.getDate(&y, &m, &d);
    QString date;
    if (day.isValid() && y >= 1 && y <= 9999) {
        char16_t text[10] = {0, 0, 0, 0, u'-', 0, 0, u'-', 0, 0};
        digits(text, y, 4);
        digits(text + 5, m, 2);
        digits(text + 8, d, 2);
        date = QString(reinterpret_cast<const QChar *>(text), 10);
    } else {
        date = day.toString(QStringLiteral("yyyy-MM-dd"));
    }
    if (secs == 0)
        return date;
    char16_t time[9] = {u' ', 0, 0, u':', 0, 0, u':', 0, 0};
    digits(time + 1, secs / 3600, 2);
    digits(time + 4, secs / 60 % 60, 2);
    digits(time + 7, secs % 60, 2);
    return date + QString(reinterpret_cast<const QChar *>(time), 9);
}

bool Date::fromIso(const QString &text, Date *out)
{
    const QString t = text.trimmed();
    if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-'))
        return false;
    auto num = [&](int from, int len, int *v) {
        bool ok = false;
        for (int i = from; i < from + len; ++i)
            if (i >= t.size() || !t[i].isDigit())
                return false;
        *v = t.mid(from, len).toInt(&ok);
        return ok;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!num(0, 4, &y) || !num(5, 2, &mo) || !num(8, 2, &d))
        return false;
    const QDate qd(y, mo, d);
    if (!qd.isValid() || y < 100)
        return false;
    if (t.size() > 10) {
        if (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T'))
            return false;
        if (!num(11, 2, &h) || t.size() < 16 || t[13] != QLatin1Char(':') || !num(14, 2, &mi))
            return false;
        int end = 16;
        if (t.size() > 16) {
            if (t[16] != QLatin1Char(':') || !num(17, 2, &s))
                return false;
            end = 19;
            if (t.size() > 19 && t[19] == QLatin1Char('.')) { // fractions of a second are dropped
                end = 20;
                while (end < t.size() && t[end].isDigit())
                    ++end;
            }
        }
        if (end != t.size() || h > 23 || mi > 59 || s > 59)
            return false;
    }
    if (out)
        *out = Date(detail::joinSerial(zeroQDate().daysTo(qd), h * 3600.0 + mi * 60.0 + s));
    return true;
}

// ---- Currency ----

Currency Currency::fromDouble(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 922337203685477.0)
        raise(err::Overflow);
    detail::Decimal d = detail::Decimal::fromDouble(v);
    d.roundTo(4, true);
    d.shift(4);
    return Currency{(std::int64_t)std::llround(d.toDouble())};
}

// ---- Variant ----

Variant::Variant(std::int64_t v)
{
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        m_v = std::int32_t(v);
    else
        m_v = double(v);
}

Variant Variant::null()
{
    Variant v;
    v.m_v = nullptr;
    return v;
}

Variant Variant::fromInteger(std::int16_t v)
{
    Variant r;
    r.m_v = v;
    return r;
}

Variant Variant::fromByte(std::uint8_t v)
{
    Variant r;
    r.m_v = v;
    return r;
}

Variant Variant::fromSingle(float v)
{
    Variant r;
    r.m_v = v;
    return r;
}

namespace {
// The kind of a stored value, inlined into the conversions: a register's read converts every
// value it reads, and the call was a fifth of a conversion.
[[gnu::always_inline]] inline VarType kindOf(const Variant::Storage &v)
{
    switch (v.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Null;
    case 2: return VarType::Integer;
    case 3: return VarType::Long;
    case 4: return VarType::Single;
    case 5: return VarType::Double;
    case 6: return VarType::Currency;
    case 7: return VarType::Date;
    case 8: return VarType::String;
    case 9: return VarType::Boolean;
    default: return VarType::Byte;
    }
}
} // namespace

VarType Variant::type() const { return kindOf(m_v); }

bool Variant::isNumber() const
{
    switch (type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean:
    case VarType::Byte:
        return true;
    default:
        return false;
    }
}

QString Variant::toString() const
{
    switch (kindOf(m_v)) {
    case VarType::Empty: return {};
    case VarType::Null: raise(err::InvalidUseOfNull);
    case VarType::Integer: return QString::number(*std::get_if<std::int16_t>(&m_v));
    case VarType::Long: return QString::number(*std::get_if<std::int32_t>(&m_v));
    case VarType::Byte: return QString::number(*std::get_if<std::uint8_t>(&m_v));
    case VarType::Single: return detail::doubleText(*std::get_if<float>(&m_v), 7);
    case VarType::Double: return detail::doubleText(*std::get_if<double>(&m_v));
    case VarType::Currency: return detail::currencyText(*std::get_if<Currency>(&m_v));
    case VarType::Date: return detail::dateText(*std::get_if<Date>(&m_v));
    case VarType::String: return *std::get_if<QString>(&m_v);
    case VarType::Boolean: return *std::get_if<bool>(&m_v) ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

double Variant::toDouble() const
{
    switch (kindOf(m_v)) {
    case VarType::Empty: return 0.0;
    case VarType::Null: raise(err::InvalidUseOfNull);
    case VarType::Integer: return *std::get_if<std::int16_t>(&m_v);
    case VarType::Long: return *std::get_if<std::int32_t>(&m_v);
    case VarType::Byte: return *std::get_if<std::uint8_t>(&m_v);
    case VarType::Single: {
        // The Single's own shortest text, so 0.1f reads as 0.1 and not 0.100000001
        const float f = *std::get_if<float>(&m_v);
        return std::isfinite(f) ? detail::Decimal::fromDouble(f, 7).toDouble() : double(f);
    }
    case VarType::Double: return *std::get_if<double>(&m_v);
    case VarType::Currency: return std::get_if<Currency>(&m_v)->toDouble();
    case VarType::Date: return std::get_if<Date>(&m_v)->serial();
    case VarType::Boolean: return *std::get_if<bool>(&m_v) ? -1.0 : 0.0;
    case VarType::String: {
        double d = 0;
        if (!detail::parseNumberText(*std::get_if<QString>(&m_v), &d))
            raise(err::TypeMismatch);
        return d;
    }
    }
    return 0.0;
}

std::int32_t Variant::toLong() const
{
    switch (type()) {
    case VarType::Integer: return std::get<std::int16_t>(m_v);
    case VarType::Long: return std::get<std::int32_t>(m_v);
    case VarType::Byte: return std::get<std::uint8_t>(m_v);
    case VarType::Boolean: return std::get<bool>(m_v) ? -1 : 0;
    default:
        return roundToInteger<std::int32_t>(toDouble(), -2147483648.0, 2147483647.0);
    }
}

std::int16_t Variant::toInteger() const
{
    return roundToInteger<std::int16_t>(toDouble(), -32768.0, 32767.0);
}

bool Variant::toBool() const
{
    switch (kindOf(m_v)) {
    case VarType::Empty: return false;
    case VarType::Null: raise(err::InvalidUseOfNull);
    case VarType::Boolean: return *std::get_if<bool>(&m_v);
    case VarType::String: {
        const QString s = std::get_if<QString>(&m_v)->trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        double d = 0;
        if (!detail::parseNumberText(s, &d))
            raise(err::TypeMismatch);
        return d != 0.0;
    }
    default:
        return toDouble() != 0.0;
    }
}

Date Variant::toDate() const
{
    switch (kindOf(m_v)) {
    case VarType::Empty: return Date();
    case VarType::Null: raise(err::InvalidUseOfNull);
    case VarType::Date: return *std::get_if<Date>(&m_v);
    case VarType::String: {
        Date d;
        if (!detail::parseDateText(*std::get_if<QString>(&m_v), &d))
            raise(err::TypeMismatch); // as IsDate: a number written as text is not a date
        return d;
    }
    default: {
        const double n = toDouble();
        if (!(n >= MinSerial && n <= MaxSerial))
            raise(err::Overflow);
        return Date(n);
    }
    }
}

Currency Variant::toCurrency() const
{
    if (type() == VarType::Currency)
        return std::get<Currency>(m_v);
    return Currency::fromDouble(toDouble());
}

QString Variant::toStringOr(const QString &fallback) const
{
    if (isNull() || isEmpty())
        return fallback;
    return toString();
}

double Variant::toDoubleOr(double fallback) const
{
    if (isNull() || isEmpty())
        return fallback;
    if (isString()) {
        double d = 0;
        return detail::parseNumberText(std::get<QString>(m_v), &d) ? d : fallback;
    }
    return toDouble();
}

int Variant::compare(const Variant &other, bool caseBlind) const
{
    // Null sorts before everything else so that sorting stays total.
    if (isNull() || other.isNull())
        return int(!isNull()) - int(!other.isNull());
    const bool textA = isString() || isEmpty();
    const bool textB = other.isString() || other.isEmpty();
    if (isString() && other.isString())
        return StrComp(std::get<QString>(m_v), std::get<QString>(other.m_v), caseBlind);
    if (isEmpty() && other.isEmpty())
        return 0;
    // A date against text that reads as a date compares as dates.
    if (isDate() != other.isDate() && (isString() || other.isString())) {
        Date d;
        const Variant &text = isString() ? *this : other;
        if (detail::parseDateText(std::get<QString>(text.m_v), &d)) {
            const double a = isDate() ? std::get<Date>(m_v).serial() : d.serial();
            const double b = other.isDate() ? std::get<Date>(other.m_v).serial() : d.serial();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
    }
    if (textA && textB) // Empty against text compares as ""
        return StrComp(toString(), other.toString(), caseBlind);
    double a = 0, b = 0;
    if (isString()) {
        if (!detail::parseNumberText(std::get<QString>(m_v), &a))
            return 1; // a number is less than text that is not a number
    } else {
        a = isEmpty() ? 0.0 : toDouble();
    }
    if (other.isString()) {
        if (!detail::parseNumberText(std::get<QString>(other.m_v), &b))
            return -1;
    } else {
        b = other.isEmpty() ? 0.0 : other.toDouble();
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool Variant::operator==(const Variant &other) const
{
    return m_v == other.m_v;
}

} // namespace rt

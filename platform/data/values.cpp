// Values between the run time's Variant and SQLite: binding, reading by declared type, and the
// conversions Access makes when a value is written into a column.

#include "platform/data/internal.h"
#include "platform/runtime/functions.h"

#include <cmath>
#include <cctype>
#include <cstring>

namespace data::detail {

namespace {

bool startsWith(const char *text, const char *prefix)
{
    for (; *prefix; ++text, ++prefix)
        if (std::toupper(uchar(*text)) != *prefix)
            return false;
    return true;
}

int digits(const char *p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

[[noreturn]] void mismatch() { rt::raise(rt::err::DataTypeMismatch); }

// Whole number from a double, half to even (as Access stores 2.5 into a Long).
std::int64_t wholeNumber(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 9.2e18)
        rt::raise(rt::err::Overflow);
    return std::int64_t(std::nearbyint(v)); // default rounding mode is to nearest, ties to even
}

double numberOf(const rt::Variant &v)
{
    switch (v.type()) {
    case rt::VarType::String: {
        const QString t = v.toString().trimmed();
        if (t.isEmpty() || !rt::IsNumeric(rt::Variant(t)))
            mismatch();
        return rt::Variant(t).toDouble();
    }
    case rt::VarType::Date:
        return v.toDate().serial();
    default:
        try {
            return v.toDouble();
        } catch (const rt::Error &) {
            mismatch();
        }
    }
}

} // namespace

Kind kindOfDeclaredType(const char *t)
{
    if (!t)
        return Kind::Other;
    while (*t == ' ')
        ++t;
    if (startsWith(t, "DATETEXT"))
        return Kind::Date;
    if (startsWith(t, "YESNOINT"))
        return Kind::YesNo;
    if (startsWith(t, "MEMOTEXT") || startsWith(t, "TEXT") || startsWith(t, "VARCHAR") || startsWith(t, "CHAR"))
        return Kind::Text;
    if (startsWith(t, "INTEGER") || startsWith(t, "INT") || startsWith(t, "BIGINT") || startsWith(t, "SMALLINT"))
        return Kind::Integer;
    if (startsWith(t, "DOUBLE") || startsWith(t, "CURRENCYREAL") || startsWith(t, "REAL") || startsWith(t, "FLOAT")
        || startsWith(t, "NUMERIC"))
        return Kind::Double;
    return Kind::Other;
}

namespace {

// The serial of the day before the 1st of a month, 1899-12-30 being day 0 (the year at least 100).
double monthBase(unsigned y, unsigned m)
{
    // Computed here rather than through the calendar, in whole numbers without a sign.
    const unsigned yy = y - (m <= 2 ? 1u : 0u);
    const unsigned era = yy / 400, yoe = yy - era * 400;
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr long long zero = -25569; // 1899-12-30 from 1970-01-01
    return double(static_cast<long long>(era) * 146097 + doe - 719468 - zero) - 1;
}

// The month of the last date read on this thread, by its "YYYY-MM-": a column's dates come in
// runs of one month (a register in date order, a year's lines), and the month's first day is
// most of a date's reading.
struct LastMonth {
    std::uint64_t key = 0; // never the bytes of a month: they hold a '-'
    double base = 0;
    unsigned days = 0;
};
thread_local LastMonth t_lastMonth;

} // namespace

bool parseIsoDate(const char *p, int n, rt::Date *out)
{
    if ((n != 10 && n != 19) || p[4] != '-' || p[7] != '-')
        return false;
    const auto at = [p](int i) { return unsigned(static_cast<unsigned char>(p[i])) - unsigned('0'); };
    const unsigned d0 = at(8), d1 = at(9);
    if ((d0 > 9) | (d1 > 9))
        return false;
    std::uint64_t key;
    std::memcpy(&key, p, sizeof key);
    LastMonth &month = t_lastMonth;
    if (key != month.key) {
        const unsigned y0 = at(0), y1 = at(1), y2 = at(2), y3 = at(3), m0 = at(5), m1 = at(6);
        if ((y0 > 9) | (y1 > 9) | (y2 > 9) | (y3 > 9) | (m0 > 9) | (m1 > 9))
            return false;
        const unsigned y = y0 * 1000 + y1 * 100 + y2 * 10 + y3, m = m0 * 10 + m1;
        static constexpr unsigned monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (y < 100 || m < 1 || m > 12)
            return false;
        const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
        month = {key, monthBase(y, m), monthDays[m - 1] + (m == 2 && leap ? 1u : 0u)};
    }
    const unsigned d = d0 * 10 + d1;
    if (d < 1 || d > month.days)
        return false;
    const double day = month.base + double(d);
    if (n == 10) {
        *out = rt::Date(day);
        return true;
    }
    if (p[10] != ' ' || p[13] != ':' || p[16] != ':')
        return false;
    const int h = digits(p + 11, 2), mi = digits(p + 14, 2), s = digits(p + 17, 2);
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return false;
    const double fraction = (h * 3600 + mi * 60 + s) / 86400.0;
    // Before the zero date the time still counts forward within the day: -1.25 is 29/12/1899 06:00.
    *out = rt::Date(day < 0 ? day - fraction : day + fraction);
    return true;
}

namespace {

// "YYYY-MM-DD" of a whole day after the zero date (as Date::toIso writes it), without a text
// made and converted: most of the values a save binds are its dates. False for a serial with a
// time, before the zero date or past 9999, which toIso writes.
bool isoDay(double serial, char *out)
{
    if (!(serial >= 1 && serial <= 2958465) || serial != double(static_cast<long long>(serial)))
        return false;
    const unsigned z = unsigned(static_cast<long long>(serial) - 25569 + 719468); // days from 0000-03-01
    const unsigned era = z / 146097, doe = z - era * 146097;
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9;
    const unsigned y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    const auto put = [](char *at, unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            at[i] = char('0' + value % 10);
    };
    put(out, y, 4);
    out[4] = '-';
    put(out + 5, m, 2);
    out[7] = '-';
    put(out + 8, d, 2);
    return true;
}

} // namespace

void bindValue(Connection::Impl &c, sqlite3_stmt *stmt, int index, const rt::Variant &v)
{
    int rc = SQLITE_OK;
    const auto &s = v.storage();
    switch (s.index()) {
    case 0: // Empty
    case 1: // Null
        rc = sqlite3_bind_null(stmt, index);
        break;
    case 2:
        rc = sqlite3_bind_int(stmt, index, std::get<std::int16_t>(s));
        break;
    case 3:
        rc = sqlite3_bind_int(stmt, index, std::get<std::int32_t>(s));
        break;
    case 4:
        rc = sqlite3_bind_double(stmt, index, double(std::get<float>(s)));
        break;
    case 5:
        rc = sqlite3_bind_double(stmt, index, std::get<double>(s));
        break;
    case 6:
        rc = sqlite3_bind_double(stmt, index, std::get<rt::Currency>(s).toDouble());
        break;
    case 7: {
        char day[10];
        if (isoDay(std::get<rt::Date>(s).serial(), day)) {
            rc = sqlite3_bind_text(stmt, index, day, 10, SQLITE_TRANSIENT);
            break;
        }
        const QByteArray iso = std::get<rt::Date>(s).toIso().toLatin1();
        rc = sqlite3_bind_text(stmt, index, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
        break;
    }
    case 8: {
        // An ASCII text (most are) goes over as the UTF-8 it already is, which SQLite copies as
        // it stands; UTF-16 it would translate letter by letter.
        const QString &t = std::get<QString>(s);
        const qsizetype n = t.size();
        const char16_t *u = reinterpret_cast<const char16_t *>(t.constData());
        if (n <= 256) {
            char ascii[256];
            qsizetype i = 0;
            for (; i < n && u[i] < 0x80; ++i)
                ascii[i] = char(u[i]);
            if (i == n) {
                rc = sqlite3_bind_text(stmt, index, ascii, int(n), SQLITE_TRANSIENT);
                break;
            }
        }
        rc = sqlite3_bind_text16(stmt, index, u, int(n * 2), SQLITE_TRANSIENT);
        break;
    }
    case 9:
        rc = sqlite3_bind_int(stmt, index, std::get<bool>(s) ? 1 : 0);
        break;
    case 10:
        rc = sqlite3_bind_int(stmt, index, std::get<std::uint8_t>(s));
        break;
    default:
        break;
    }
    if (rc != SQLITE_OK)
        c.raise(rc);
}

void raiseFieldError(long number, const QString &field)
{
    if (field.isEmpty())
        rt::raise(number);
    if (number == rt::err::FieldTooSmall)
        throw rt::Error(number, QStringLiteral("The field '%1' is too small to accept the amount of data you "
                                               "attempted to add.").arg(field));
    if (number == rt::err::DataTypeMismatch)
        throw rt::Error(number, QStringLiteral("Data type mismatch in the field '%1'.").arg(field));
    rt::raise(number);
}

namespace {

rt::Variant convertValue(const rt::Variant &v, const ColumnInfo &column)
{
    if (v.isNull() || v.isEmpty())
        return rt::Variant::null();
    switch (column.kind) {
    case Kind::Integer:
        if (v.type() == rt::VarType::Boolean)
            return rt::Variant(std::int64_t(std::get<bool>(v.storage()) ? -1 : 0));
        return rt::Variant(wholeNumber(numberOf(v)));
    case Kind::Double:
        if (v.type() == rt::VarType::Boolean)
            return rt::Variant(std::get<bool>(v.storage()) ? -1.0 : 0.0);
        return rt::Variant(numberOf(v));
    case Kind::YesNo:
        if (v.type() == rt::VarType::String) {
            const QString t = v.toString().trimmed();
            if (t.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0
                || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("On"))
                return rt::Variant(true);
            if (t.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0
                || t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t == QLatin1String("Off"))
                return rt::Variant(false);
        }
        if (v.type() == rt::VarType::Boolean)
            return v;
        return rt::Variant(numberOf(v) != 0.0);
    case Kind::Date:
        if (v.type() == rt::VarType::Date)
            return v;
        if (v.type() == rt::VarType::String) {
            const QString t = v.toString().trimmed();
            rt::Date d;
            const QByteArray l = t.toLatin1();
            if (parseIsoDate(l.constData(), int(l.size()), &d))
                return rt::Variant(d);
            if (t.isEmpty() || !rt::IsDate(rt::Variant(t)))
                mismatch();
            return rt::Variant(rt::CDate(rt::Variant(t)));
        }
        if (v.type() == rt::VarType::Boolean)
            mismatch();
        return rt::Variant(rt::Date(numberOf(v)));
    case Kind::Text: {
        QString t = v.type() == rt::VarType::String ? std::get<QString>(v.storage()) : v.toString();
        if (column.size > 0 && t.size() > column.size)
            rt::raise(rt::err::FieldTooSmall);
        return rt::Variant(std::move(t));
    }
    case Kind::Other:
        break;
    }
    return v;
}

} // namespace

rt::Variant convertForColumn(const rt::Variant &v, const ColumnInfo &column, const QString &table)
{
    try {
        return convertValue(v, column);
    } catch (const rt::Error &e) {
        if (e.number() != rt::err::DataTypeMismatch && e.number() != rt::err::FieldTooSmall)
            throw;
        raiseFieldError(e.number(), table.isEmpty() ? column.name : table + QLatin1Char('.') + column.name);
    }
}

} // namespace data::detail

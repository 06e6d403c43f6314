// Dates: the program's short-date and time formats, reading date texts, and the date functions.

#include "platform/runtime/detail.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <cmath>
#include <mutex>

namespace rt {

namespace {

// Guards both patterns below. As a local static it is built on first use, so a format may be read
// or set even while other statics are being initialised.
std::mutex &formatMutex()
{
    static std::mutex m;
    return m;
}
// Hands out a reference to the shared text, so the caller must hold formatMutex for as long as it
// uses it.
QString &shortDatePattern()
{
    static QString p = QStringLiteral("dd/MM/yyyy");
    return p;
}
QString &timePattern()
{
    static QString p = QStringLiteral("h:mm:ss");
    return p;
}

// Day 0 of the serial numbers: a serial's whole part counts days from here, so 39550 is
// 12/04/2008.
const QDate &zeroQDate()
{
    static const QDate z(1899, 12, 30);
    return z;
}

const char *const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// 1..12 for an English month name or its first three letters; 0 otherwise.
int monthFromName(const QString &word)
{
    // A longer prefix matches as well, so "Janu" is 1. Fewer than three letters are refused
    // because "Ma" or "Ju" would fit two months.
    for (int m = 0; m < 12; ++m) {
        const QString full = QLatin1String(MonthNames[m]);
        if (word.compare(full, Qt::CaseInsensitive) == 0 ||
            (word.size() >= 3 && full.startsWith(word, Qt::CaseInsensitive)))
            return m + 1;
    }
    if (word.compare(QLatin1String("Sept"), Qt::CaseInsensitive) == 0)
        return 9;
    return 0;
}

// One or two digits fall in 1930 to 2029: "29" is 2029 and "30" is 1930. Longer text is taken as
// written, so "008" is year 8, which validYmd then refuses.
int expandYear(const QString &digits)
{
    const int y = digits.toInt();
    if (digits.size() <= 2)
        return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

// QDate accepts years outside 100 to 9999, so the range is tested apart from the calendar check
// that refuses 30/02.
bool validYmd(int y, int m, int d) { return y >= 100 && y <= 9999 && QDate(y, m, d).isValid(); }

// A run of digits or a run of letters. The two are never mixed in one token, so its first
// character tells which it is.
struct DateToken {
    QString text;
    bool number;
};

// The date part: d/m/y, m/y, y/m/d, and the forms with a month name; never swaps day and month.
bool parseDatePart(const QString &text, QDate *out)
{
    QList<DateToken> tokens;
    QString cur;
    // Does nothing to the list when no token is open, which lets separators stand side by side, as
    // in "12 - Mar, 2008".
    auto flush = [&] {
        if (!cur.isEmpty())
            tokens.append({cur, cur[0].isDigit()});
        cur.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char(' ') || c == QLatin1Char(',')) {
            flush();
        } else if (c.isDigit() && c.unicode() < 128) {
            // A change between letters and digits ends a token without a separator, so "12Mar2008"
            // reads as 12, Mar and 2008.
            if (!cur.isEmpty() && !cur[0].isDigit())
                flush();
            cur += c;
        } else if (c.isLetter() && c.unicode() < 128) {
            if (!cur.isEmpty() && cur[0].isDigit())
                flush();
            cur += c;
        } else {
            // Other characters, a full stop or a colon among them, refuse the whole text, so the
            // time must have been cut off before this is called.
            return false;
        }
    }
    flush();
    QStringList nums;
    int month = 0;
    int namePos = -1;
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].number) {
            nums << tokens[i].text;
        } else {
            // A second word refuses the text, and so does a word that is no month: "Sat 12 Mar"
            // fails on "Sat".
            if (month != 0)
                return false;
            month = monthFromName(tokens[i].text);
            if (month == 0)
                return false;
            namePos = i;
        }
    }
    // Keeps a run such as "20080412" from being taken for a day or a year, and keeps the toInt
    // calls below within range.
    for (const QString &n : nums)
        if (n.size() > 4)
            return false;
    // Asked only for a date without its year: the clock is read through the time zone's file.
    const auto thisYear = [] { return QDate::currentDate().year(); };
    int y = 0, m = 0, d = 0;
    if (month != 0) {
        Q_UNUSED(namePos);
        m = month;
        if (nums.size() == 2) {
            // The year comes first only when the number cannot be a day: "2008 Mar 12" and "45 Mar
            // 12" start with the year, while "12 Mar 08" is 12 March 2008.
            const bool firstIsYear = nums[0].size() >= 3 || nums[0].toInt() > 31;
            d = nums[firstIsYear ? 1 : 0].toInt();
            y = expandYear(nums[firstIsYear ? 0 : 1]);
        } else if (nums.size() == 1) {
            // One number beside the name is a year if it cannot be a day: "Mar 2008" gives 1 March
            // 2008, while "12 Mar" is that day in the current year.
            if (nums[0].size() >= 3 || nums[0].toInt() > 31) {
                y = expandYear(nums[0]);
                d = 1;
            } else {
                d = nums[0].toInt();
                y = thisYear();
            }
        } else {
            return false;
        }
    } else if (nums.size() == 3) {
        if (nums[0].size() >= 3) { // yyyy/mm/dd
            y = expandYear(nums[0]);
            m = nums[1].toInt();
            d = nums[2].toInt();
        } else {
            // With three short numbers the day leads, so "08/04/12" is 8 April 2012.
            d = nums[0].toInt();
            m = nums[1].toInt();
            y = expandYear(nums[2]);
        }
    } else if (nums.size() == 2) {
        if (nums[1].size() >= 3) { // mm/yyyy: the first of the month
            m = nums[0].toInt();
            y = expandYear(nums[1]);
            d = 1;
        } else if (nums[0].size() >= 3) { // yyyy/mm
            y = expandYear(nums[0]);
            m = nums[1].toInt();
            d = 1;
        } else {
            d = nums[0].toInt();
            m = nums[1].toInt();
            y = thisYear();
            // Day and month are tried first: "12/4" is 12 April of this year. "4/25" has no month
            // 25, so it is read again as April 2025. "31/4" cannot be a month and year either and
            // fails at the check below.
            if (!validYmd(y, m, d) && nums[0].toInt() >= 1 && nums[0].toInt() <= 12) { // mm/yy
                m = nums[0].toInt();
                y = expandYear(nums[1]);
                d = 1;
            }
        }
    } else {
        return false;
    }
    // The one calendar check for all the forms above; *out is written only once it has passed.
    if (!validYmd(y, m, d))
        return false;
    *out = QDate(y, m, d);
    return true;
}

} // namespace

// ---- The program's formats ----

QString shortDateFormat()
{
    // The copy is made while the lock is held, so a change from another thread cannot touch the
    // text the caller gets.
    std::lock_guard lock(formatMutex());
    return shortDatePattern();
}

QString timeFormat()
{
    std::lock_guard lock(formatMutex());
    return timePattern();
}

void setShortDateFormat(const QString &qtPattern)
{
    // The pattern is stored unchecked. dateText compares it with the one behind its kept text, so
    // the next call already uses the new format.
    std::lock_guard lock(formatMutex());
    shortDatePattern() = qtPattern;
}

void setTimeFormat(const QString &qtPattern)
{
    std::lock_guard lock(formatMutex());
    timePattern() = qtPattern;
}

namespace detail {

namespace {

// A pattern of day, month and year numbers (d, dd, M, MM, yy, yyyy and marks between), written
// without the locale's machinery that a list of dates spends most of its fill in; false for any
// other pattern (names of days or months, quoted text), which QDate writes.
bool numericDateText(const QString &pattern, const QDate &day, QString *out)
{
    int y = 0, m = 0, d = 0;
    day.getDate(&y, &m, &d);
    // These limits make the fixed buffer enough: a single d or M writes at most two characters, so
    // 24 pattern characters give at most 48. The year must have exactly four digits because
    // digits() writes a fixed count.
    if (y < 1000 || y > 9999 || pattern.size() > 24)
        return false;
    char16_t text[64];
    int n = 0;
    // Fills from the right, since the remainder by ten gives the last digit first; 8 with a count
    // of 2 becomes "08".
    const auto digits = [&](int v, int count) {
        for (int i = count - 1; i >= 0; --i, v /= 10)
            text[n + i] = char16_t(u'0' + v % 10);
        n += count;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const char16_t c = pattern.at(i).unicode();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).unicode() == c)
            ++run;
        if (c == u'd' || c == u'M') {
            const int v = c == u'd' ? d : m;
            if (run > 2)
                return false;
            // A lone d or M still needs two digits from 10 upwards: 5 gives "5" and 12 gives "12".
            digits(v, run == 2 || v >= 10 ? 2 : 1);
        } else if (c == u'y') {
            if (run == 4)
                digits(y, 4);
            else if (run == 2)
                digits(y % 100, 2);
            else
                return false;
        } else if (c == u'\'' || c > 0x7e || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
            return false;
        } else {
            // Marks are copied as they stand, including repeated ones.
            for (qsizetype k = 0; k < run; ++k)
                text[n++] = c;
        }
        i += run;
    }
    *out = QString(reinterpret_cast<const QChar *>(text), n);
    return true;
}

} // namespace

// Writes the date in the short-date pattern and adds the time only when it is not midnight: under
// the default patterns 39550 is "12/04/2008" and 39550.5 is "12/04/2008 12:00:00".
QString dateText(Date d)
{
    long long days = 0;
    int secs = 0;
    splitSerial(d.serial(), &days, &secs);
    const auto time = [secs] { return QTime(0, 0).addSecs(secs).toString(timeFormat()); };
    if (days == 0) // the zero date shows as its time alone, as the run time writes it
        return time();
    // A list shows runs of one day: the last day's text is kept (formatting is most of a list's fill).
    thread_local long long lastDays = 0;
    // Kept per thread, so no lock is needed. The pattern belongs to the key because
    // setShortDateFormat may change it between two calls.
    thread_local QString lastPattern, lastText;
    const QString pattern = shortDateFormat();
    // The null test covers a thread's first call, when there is no text to reuse yet.
    if (days != lastDays || pattern != lastPattern || lastText.isNull()) {
        const QDate day = zeroQDate().addDays(days);
        if (!numericDateText(pattern, day, &lastText))
            lastText = day.toString(pattern);
        lastDays = days;
        lastPattern = pattern;
    }
    return secs == 0 ? lastText : lastText + QLatin1Char(' ') + time();
}

// Tries the ISO form first, then cuts a time off the end and hands what is left to parseDatePart.
// A time alone gives day 0 with that time.
bool parseDateText(const QString &text, Date *out)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (Date::fromIso(t, out))
        return true;

    // A time at the end: h:mm[:ss] with an optional AM/PM.
    static const QRegularExpression timeRe(
        QStringLiteral("(?:^|[\\sT])(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm]?)?$"));
    static const QRegularExpression ampmAloneRe(QStringLiteral("(?:^|\\s)(\\d{1,2})\\s*([AaPp][Mm])$"));
    int hour = 0, minute = 0, second = 0;
    bool hasTime = false;
    QString ampm;
    QRegularExpressionMatch m = timeRe.match(t);
    if (m.hasMatch()) {
        hour = m.captured(1).toInt();
        minute = m.captured(2).toInt();
        second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        ampm = m.captured(4).toUpper();
        hasTime = true;
        // The match starts at the separator before the hour, so the cut leaves just the date:
        // "12/04/2008 2:30 PM" leaves "12/04/2008".
        t = t.left(m.capturedStart()).trimmed();
    } else if ((m = ampmAloneRe.match(t)).hasMatch()) {
        hour = m.captured(1).toInt();
        ampm = m.captured(2).toUpper();
        hasTime = true;
        t = t.left(m.capturedStart()).trimmed();
    }
    if (hasTime) {
        if (!ampm.isEmpty()) {
            if (hour < 1 || hour > 12)
                return false;
            // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12
            // and 2 PM is 14. An hour of 13 with AM or PM was refused above.
            hour = hour % 12 + (ampm.startsWith(QLatin1Char('P')) ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59)
            return false;
    }
    long long days = 0;
    if (!t.isEmpty()) {
        QDate qd;
        if (!parseDatePart(t, &qd))
            return false;
        days = zeroQDate().daysTo(qd);
    } else if (!hasTime) {
        return false;
    }
    // A caller that only asks whether the text is a date passes null.
    if (out)
        *out = Date(joinSerial(days, hour * 3600.0 + minute * 60.0 + second));
    return true;
}

} // namespace detail

// ---- Date functions ----

Date CDate(const Variant &v) { return v.toDate(); }

// Text holding only a time is accepted too and gives day 0; text that cannot be read raises a type
// mismatch.
Date DateValue(const QString &text)
{
    Date d;
    if (!detail::parseDateText(text, &d))
        raise(err::TypeMismatch);
    return d.datePart();
}

Date TimeValue(const QString &text)
{
    Date d;
    if (!detail::parseDateText(text, &d))
        raise(err::TypeMismatch);
    long long days = 0;
    int secs = 0;
    detail::splitSerial(d.serial(), &days, &secs);
    // The day is dropped and the seconds become a fraction of a day: 14:30 is 52200 / 86400, about
    // 0.604.
    return Date(secs / 86400.0);
}

Date DateSerial(int year, int month, int day)
{
    // Runs before the months roll, so year 99 with month 13 is January 2000.
    if (year >= 0 && year < 100)
        year += year < 30 ? 2000 : 1900;
    // Months and days beyond their range roll into the next or previous month and year.
    const long long months = (long long)year * 12 + (month - 1);
    // Rounds down for a negative count as well, which keeps m within 1 to 12. For 2008 and month
    // 0, months is 24095, giving y = 2007 and m = 12.
    const long long y = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int m = int(months - y * 12) + 1;
    if (y < 100 || y > 9999)
        raise(err::InvalidProcedureCall);
    const QDate first(int(y), m, 1);
    // Day 1 is an offset of none, so day 0 is the last day of the month before: 2008, 3, 0 gives
    // 29/02/2008.
    const QDate d = first.addDays((long long)day - 1);
    // Checked again because the day offset can leave the range that the year and month were in.
    if (!d.isValid() || d.year() < 100 || d.year() > 9999)
        raise(err::InvalidProcedureCall);
    return Date(double(zeroQDate().daysTo(d)));
}

Date TimeSerial(int hour, int minute, int second)
{
    // Parts beyond their range carry over, as 90 minutes become 1:30. The double factors keep
    // large hours and minutes from overflowing an int.
    return detail::fromAbsoluteSeconds(hour * 3600.0 + minute * 60.0 + second);
}

namespace {

QString intervalOf(const QString &interval) { return interval.trimmed().toLower(); }

// Moves the day by whole months and puts the time of day back unchanged.
Date addMonths(Date date, long long months)
{
    long long days = 0;
    int secs = 0;
    detail::splitSerial(date.serial(), &days, &secs);
    const QDate d = zeroQDate().addDays(days);
    // Months counted from year 0 let a step cross years: 15/12/2008 plus 1 is 24108, which gives
    // 2009 and month 1.
    const long long total = (long long)d.year() * 12 + (d.month() - 1) + months;
    const long long y = total / 12;
    const int m = int(total % 12) + 1;
    // Must come before the dates are built, since a negative total leaves a remainder that is no
    // month.
    if (total < 0 || y < 100 || y > 9999)
        raise(err::InvalidProcedureCall);
    // The day is kept when the month has it, else the month's last day (31/01 + 1 month = 29/02).
    const QDate first(int(y), m, 1);
    const QDate r(int(y), m, std::min(d.day(), first.daysInMonth()));
    return Date(detail::joinSerial(zeroQDate().daysTo(r), secs));
}

// The day comes from splitSerial and not from cutting the fraction off, because serials below zero
// follow a rule of their own.
long long dayNumber(Date d)
{
    long long days = 0;
    int secs = 0;
    detail::splitSerial(d.serial(), &days, &secs);
    return days;
}

// Rounds towards minus infinity, so times before day 0 fall in the right hour: -1 / 3600 gives -1
// where a plain cast would give 0.
long long floorDiv(double a, double b) { return (long long)std::floor(a / b); }

} // namespace

Date DateAdd(const QString &interval, double number, Date date)
{
    const QString i = intervalOf(interval);
    // Written as a negation so that NaN, which fails every comparison, is refused too. The bound
    // also keeps the cast and the multiplication by 12 within range.
    if (!(std::fabs(number) < 1e9)) // beyond any date the run time holds
        raise(err::InvalidProcedureCall);
    // A fraction is dropped towards zero: 1.9 adds 1 and -1.9 adds -1.
    const long long n = (long long)std::trunc(number);
    Date r;
    if (i == QLatin1String("yyyy"))
        r = addMonths(date, n * 12);
    else if (i == QLatin1String("q"))
        r = addMonths(date, n * 3);
    else if (i == QLatin1String("m"))
        r = addMonths(date, n);
    else if (i == QLatin1String("y") || i == QLatin1String("d") || i == QLatin1String("w"))
        r = detail::fromAbsoluteSeconds(detail::absoluteSeconds(date) + double(n) * 86400.0);
    else if (i == QLatin1String("ww"))
        r = detail::fromAbsoluteSeconds(detail::absoluteSeconds(date) + double(n) * 7 * 86400.0);
    else if (i == QLatin1String("h"))
        r = detail::fromAbsoluteSeconds(detail::absoluteSeconds(date) + double(n) * 3600.0);
    else if (i == QLatin1String("n"))
        r = detail::fromAbsoluteSeconds(detail::absoluteSeconds(date) + double(n) * 60.0);
    else if (i == QLatin1String("s"))
        r = detail::fromAbsoluteSeconds(detail::absoluteSeconds(date) + double(n));
    else
        raise(err::InvalidProcedureCall);
    // The upper bound is exclusive so that a time of day on serial 2958465 still passes.
    if (r.serial() < -657434.0 || r.serial() >= 2958466.0)
        raise(err::InvalidProcedureCall);
    return r;
}

long long DateDiff(const QString &interval, Date d1, Date d2)
{
    const QString i = intervalOf(interval);
    // Counts the boundaries crossed (31/12 to 01/01 is a year), as the run time does.
    if (i == QLatin1String("yyyy"))
        return d2.year() - d1.year();
    // Numbers the quarters without a break: 31/03/2008 is 8032 and 01/04/2008 is 8033, so one is
    // crossed.
    if (i == QLatin1String("q"))
        return (d2.year() * 4LL + (d2.month() - 1) / 3) - (d1.year() * 4LL + (d1.month() - 1) / 3);
    if (i == QLatin1String("m"))
        return (d2.year() * 12LL + d2.month()) - (d1.year() * 12LL + d1.month());
    if (i == QLatin1String("y") || i == QLatin1String("d"))
        return dayNumber(d2) - dayNumber(d1);
    // The division drops the remainder towards zero: 13 days are 1 week and -13 days are -1.
    if (i == QLatin1String("w")) // whole weeks
        return (dayNumber(d2) - dayNumber(d1)) / 7;
    if (i == QLatin1String("ww")) { // Sundays crossed
        // Steps each date back to its own Sunday. Saturday 12/04/2008 goes from 39550 to 39544 and
        // the Sunday after it stays at 39551, so one week is counted a single day later.
        const long long s1 = dayNumber(d1) - (d1.weekday() - 1);
        const long long s2 = dayNumber(d2) - (d2.weekday() - 1);
        return (s2 - s1) / 7;
    }
    const double a1 = detail::absoluteSeconds(d1), a2 = detail::absoluteSeconds(d2);
    // Rounding to whole seconds first keeps a serial's tiny fraction error from putting an exact
    // hour into the one before. From 10:59 to 11:00 counts as 1.
    if (i == QLatin1String("h"))
        return floorDiv(std::round(a2), 3600) - floorDiv(std::round(a1), 3600);
    if (i == QLatin1String("n"))
        return floorDiv(std::round(a2), 60) - floorDiv(std::round(a1), 60);
    if (i == QLatin1String("s"))
        return (long long)(std::round(a2) - std::round(a1));
    raise(err::InvalidProcedureCall);
}

int DatePart(const QString &interval, Date date)
{
    const QString i = intervalOf(interval);
    if (i == QLatin1String("yyyy"))
        return date.year();
    if (i == QLatin1String("q"))
        return (date.month() - 1) / 3 + 1;
    if (i == QLatin1String("m"))
        return date.month();
    if (i == QLatin1String("y"))
        return int(dayNumber(date) - dayNumber(Date::fromYmd(date.year(), 1, 1))) + 1;
    if (i == QLatin1String("d"))
        return date.day();
    if (i == QLatin1String("w"))
        return date.weekday();
    if (i == QLatin1String("ww")) { // week 1 holds 1 January; weeks start on Sunday
        const Date jan1 = Date::fromYmd(date.year(), 1, 1);
        const int doy = int(dayNumber(date) - dayNumber(jan1));
        // The weekday of 1 January shifts the count: in 2008 it is a Tuesday (3), so 5 January
        // gives (4 + 3 - 1) / 7 + 1 = 1 and Sunday 6 January gives 2.
        return (doy + jan1.weekday() - 1) / 7 + 1;
    }
    if (i == QLatin1String("h"))
        return date.hour();
    if (i == QLatin1String("n"))
        return date.minute();
    if (i == QLatin1String("s"))
        return date.second();
    raise(err::InvalidProcedureCall);
}

int Day(Date d) { return d.day(); }
int Month(Date d) { return d.month(); }
int Year(Date d) { return d.year(); }
int Weekday(Date d) { return d.weekday(); }
int Hour(Date d) { return d.hour(); }
int Minute(Date d) { return d.minute(); }
int Second(Date d) { return d.second(); }

QString MonthName(int month, bool abbreviate)
{
    // The check guards the array index below; month 0 and 13 raise.
    if (month < 1 || month > 12)
        raise(err::InvalidProcedureCall);
    const QString name = QLatin1String(MonthNames[month - 1]);
    return abbreviate ? name.left(3) : name;
}

Date Now() { return Date::now(); }
Date Today() { return Date::today(); }

} // namespace rt

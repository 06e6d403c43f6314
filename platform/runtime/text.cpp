// Text functions with the run time's rules: 1-based positions, lengths clamped, blanks only trimmed.

#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QStringList>
#include <algorithm>

namespace rt {

QString Trim(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == QLatin1Char(' '))
        ++from;
    while (to > from && s[to - 1] == QLatin1Char(' '))
        --to;
    return from == 0 && to == s.size() ? s : s.mid(from, to - from);   // most texts have no blank to trim
}

QString LTrim(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString Left(const QString &s, int length)
{
    if (length < 0)
        raise(err::InvalidProcedureCall);
    return s.left(length);
}

QString Right(const QString &s, int length)
{
    if (length < 0)
        raise(err::InvalidProcedureCall);
    return s.right(length);
}

QString Mid(const QString &s, int start, int length)
{
    if (start < 1)
        raise(err::InvalidProcedureCall);
    if (start > s.size())
        return {};
    if (length < 0) // the rest of the text
        return s.mid(start - 1);
    return s.mid(start - 1, length);
}

int InStr(const QString &s, const QString &find) { return InStr(1, s, find, false); }

int InStr(int start, const QString &s, const QString &find, bool textCompare)
{
    if (start < 1)
        raise(err::InvalidProcedureCall);
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    const qsizetype at = s.indexOf(find, start - 1, textCompare ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return at < 0 ? 0 : int(at) + 1;
}

int InStrRev(const QString &s, const QString &find)
{
    if (find.isEmpty())
        return int(s.size());
    const qsizetype at = s.lastIndexOf(find);
    return at < 0 ? 0 : int(at) + 1;
}

int Len(const QString &s) { return int(s.size()); }
QString UCase(const QString &s) { return s.toUpper(); }
QString LCase(const QString &s) { return s.toLower(); }

QString Replace(const QString &s, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return s;
    QString r = s;
    return r.replace(find, with);
}

QString Space(int n)
{
    if (n < 0)
        raise(err::InvalidProcedureCall);
    return QString(n, QLatin1Char(' '));
}

QString String(int n, QChar c)
{
    if (n < 0)
        raise(err::InvalidProcedureCall);
    return QString(n, c);
}

QString Chr(int code)
{
    if (code < 0 || code > 255)
        raise(err::InvalidProcedureCall);
    // The upper half as Windows-1252 has it, the code page stored texts were written in.
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (code >= 128 && code < 160)
        return QString(QChar(high[code - 128]));
    return QString(QChar(char16_t(code)));
}

int Asc(const QString &s)
{
    if (s.isEmpty())
        raise(err::InvalidProcedureCall);
    const char16_t c = s[0].unicode();
    if (c < 128 || (c >= 160 && c < 256))
        return c;
    for (int code = 128; code < 160; ++code)
        if (Chr(code)[0].unicode() == c)
            return code;
    return '?';
}

int StrComp(const QString &a, const QString &b, bool textCompare)
{
    const int r = textCompare ? QString::compare(a, b, Qt::CaseInsensitive) : QString::compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

QStringList Split(const QString &s, const QString &delimiter)
{
    if (s.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {s};
    return s.split(delimiter);
}

} // namespace rt

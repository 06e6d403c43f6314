// Format: numeric masks (digit placeholders, grouping as the mask draws it, sections, percent,
// exponent), date masks, text masks and the named formats. Numbers round half away from zero.

#include "platform/runtime/detail.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QHash>
#include <QDate>
#include <QList>
#include <QTime>
#include <cmath>

namespace rt {

namespace {

using detail::Decimal;

// ---- Mask scanning ----

// Splits on ';' outside quotes and escapes.
QStringList sectionsOf(const QString &mask)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        // The backslash stays with its character, because the section is scanned again later and
        // must still see the escape. An escaped quote does not open a quoted run.
        if (!quoted && c == QLatin1Char('\\') && i + 1 < mask.size()) {
            cur += c;
            cur += mask[++i];
            continue;
        }
        if (!quoted && c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    // The last section is added even when empty, so the list has at least one entry and
    // formatNumber may read the first without a test.
    out << cur;
    return out;
}

// The characters of the mask that are not quoted or escaped, for classifying it.
QString activeChars(const QString &mask)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('\\')) {
            // Skips the escaped character, so "\d0" is classified by its 0 alone.
            ++i;
        } else if (!quoted) {
            out += c;
        }
    }
    return out;
}

// Which of the three formatters a mask goes to.
enum class MaskKind { Number, Date, Text };

// The order of the tests decides mixed masks. A digit placeholder wins, so "0 days" is a number
// mask despite its letters; then date letters, then text placeholders. A mask with none of them
// counts as a number mask.
MaskKind kindOf(const QString &mask)
{
    const QString a = activeChars(mask);
    if (a.contains(QLatin1Char('0')) || a.contains(QLatin1Char('#')))
        return MaskKind::Number;
    const QString lower = a.toLower();
    for (const QChar c : lower)
        if (QStringLiteral("dmyhnswqc").contains(c))
            return MaskKind::Date;
    if (lower.contains(QLatin1String("ttttt")) || lower.contains(QLatin1String("am/pm")) ||
        lower.contains(QLatin1String("a/p")) || lower.contains(QLatin1String("ampm")))
        return MaskKind::Date;
    for (const QChar c : a)
        if (QStringLiteral("@&<>!").contains(c))
            return MaskKind::Text;
    return MaskKind::Number;
}

// ---- Numbers ----

struct NumTok {
    // One step of a compiled number mask. Neighbouring literals are joined in one token, while
    // each digit placeholder keeps its own, because digits are dealt out one by one.
    enum Kind { Zero, Hash, Point, Literal, Exponent } kind;
    QString text;       // literal text, or the exponent's "E+" / "e-" as written
    bool inExp = false; // a placeholder of the exponent
    bool inFrac = false;
};

// A section of a number mask, ready to apply. For "#,##0.00" it holds intPlaceholders 4, minInt 1,
// fracPlaceholders 2, minFrac 2 and grouping by threes.
struct NumMask {
    QList<NumTok> toks;
    int intPlaceholders = 0, fracPlaceholders = 0, minInt = 0, minFrac = 0, expDigits = 0;
    bool grouping = false, exponent = false;
    // primary is the size of the group nearest the point, secondary that of the groups to its
    // left.
    int primary = 3, secondary = 3, scale = 0; // scale: powers of ten (percent +2, a scaling comma -3)
};

NumMask compileNumber(const QString &section)
{
    NumMask m;
    bool seenPoint = false;
    // From the first 0 on, a # counts as a required digit too, so "0##" has minInt 3 and shows 7
    // as "007".
    bool seenZeroInt = false;
    // Positions of integer commas, counted in integer placeholders before them.
    QList<int> commaAt;
    auto literal = [&](const QString &t) {
        if (!m.toks.isEmpty() && m.toks.back().kind == NumTok::Literal)
            m.toks.back().text += t;
        else
            m.toks.append(NumTok{NumTok::Literal, t});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            // A quote that is not closed takes the rest of the section as literal text.
            literal(section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1));
            i = end < 0 ? section.size() : end;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < section.size())
                literal(QString(section[++i]));
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            NumTok t{c == QLatin1Char('0') ? NumTok::Zero : NumTok::Hash, {}};
            if (m.exponent) {
                t.inExp = true;
                if (c == QLatin1Char('0'))
                    ++m.expDigits;
            } else if (seenPoint) {
                t.inFrac = true;
                ++m.fracPlaceholders;
                // Takes the position of the last 0, not the number of zeros: "0.0#0" needs three
                // decimals, "0.0#" only one.
                if (c == QLatin1Char('0'))
                    m.minFrac = m.fracPlaceholders;
            } else {
                ++m.intPlaceholders;
                if (c == QLatin1Char('0'))
                    seenZeroInt = true;
                if (seenZeroInt)
                    ++m.minInt;
            }
            m.toks.append(t);
        } else if (c == QLatin1Char('.') && !seenPoint && !m.exponent) {
            seenPoint = true;
            m.toks.append(NumTok{NumTok::Point, {}});
        } else if (c == QLatin1Char(',') && !seenPoint && !m.exponent) {
            // Only noted here; whether a comma groups or scales depends on the placeholders after
            // it, which are not known yet.
            commaAt.append(m.intPlaceholders);
        } else if (c == QLatin1Char('%')) {
            // The sign both scales and prints: 0.125 under "0.0%" shows as 12.5%.
            m.scale += 2;
            literal(QStringLiteral("%"));
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && !m.exponent && i + 1 < section.size() &&
                   (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            // An E counts as an exponent only with a sign after it; otherwise it is plain text.
            // The 0 and # that follow belong to the exponent.
            m.exponent = true;
            m.toks.append(NumTok{NumTok::Exponent, section.mid(i, 2)});
            ++i;
        } else {
            literal(QString(c));
        }
    }
    // A comma with no digit placeholder after it scales by a thousand; the others draw the groups.
    QList<int> groups;
    for (const int at : commaAt) {
        // In "#,##0," the commas stand at 1 and 4 of 4 placeholders, so the first groups and the
        // second divides: 1234567 shows as 1,235. A comma before the first of several placeholders
        // has no effect.
        if (at >= m.intPlaceholders)
            m.scale -= 3;
        else if (at > 0 && (groups.isEmpty() || groups.back() != at))
            groups.append(at);
    }
    if (!groups.isEmpty()) {
        m.grouping = true;
        // "##,##,###" has commas at 2 and 4 of 7, giving a first group of 3 and then groups of 2:
        // 1234567 shows as 12,34,567. One comma alone keeps groups of three.
        if (groups.size() >= 2) { // the mask draws its own groups, as "##,##,###" does
            m.primary = m.intPlaceholders - groups.back();
            m.secondary = groups.back() - groups[groups.size() - 2];
            if (m.primary < 1 || m.secondary < 1)
                m.primary = m.secondary = 3;
        }
    }
    // With no integer placeholder the whole part still shows when it is not zero (".00" of 5.5).
    if (m.intPlaceholders == 0) {
        qsizetype at = 0;
        while (at < m.toks.size() && m.toks[at].kind == NumTok::Literal)
            ++at;
        // The added placeholder goes after the leading literals, so in "$.00" the whole part
        // stands between the sign and the point.
        m.toks.insert(at, NumTok{NumTok::Hash, {}});
        m.intPlaceholders = 1;
    }
    return m;
}

// Writes the value without its sign, which formatNumber adds. The value is scaled and rounded
// first, then its digits are shared among the placeholders, and last the tokens are written from
// left to right.
QString applyNumber(const NumMask &m, Decimal d)
{
    d.negative = false;
    d.shift(m.scale);
    int exp = 0;
    if (m.exponent && !d.isZero()) {
        // The point counts the digits before the decimal mark, so this leaves as many as the mask
        // has integer placeholders: 12345 under "0.00E+00" has point 5, exp 4, and shows 1.23E+04.
        // Zero skips this and keeps exponent 0.
        exp = d.point - m.intPlaceholders;
        Decimal r = d;
        r.shift(-exp);
        r.roundTo(m.fracPlaceholders, false);
        if (int(r.integerDigits().size()) > m.intPlaceholders) { // 9.995 -> 10.00 moves the exponent
            ++exp;
            // Starts again from the unrounded value, so that it is not rounded twice.
            r = d;
            r.shift(-exp);
            r.roundTo(m.fracPlaceholders, false);
        }
        d = r;
    } else {
        d.roundTo(m.fracPlaceholders, false);
    }
    std::string intDigits = d.integerDigits();
    // The zeros are put in as real digits, so the grouping below counts them as well.
    if (int(intDigits.size()) < m.minInt)
        intDigits.insert(0, m.minInt - intDigits.size(), '0');
    std::string frac = d.fractionDigits(m.fracPlaceholders);
    // Drops trailing zeros down to the last required place: 1.5 under "0.0##" has "500" and keeps
    // "5".
    while (int(frac.size()) > m.minFrac && frac.back() == '0')
        frac.pop_back();

    // Integer placeholders take digits from the right; the leftmost takes whatever is left over.
    QList<int> take(m.toks.size(), 0);
    int remaining = int(intDigits.size());
    int seen = 0;
    for (qsizetype i = m.toks.size() - 1; i >= 0; --i) {
        const NumTok &t = m.toks[i];
        if ((t.kind == NumTok::Zero || t.kind == NumTok::Hash) && !t.inFrac && !t.inExp) {
            ++seen;
            // Literals between placeholders keep their place counted from the right: 1234567 under
            // "000-0000" is 123-4567. With one digit more the leftmost placeholder takes two and
            // the result is 1234-5678.
            const int n = seen == m.intPlaceholders ? remaining : std::min(remaining, 1);
            take[i] = n;
            remaining -= n;
        }
    }
    // r is the number of digits still to come, so a comma goes where the digits to its right fill
    // whole groups.
    auto boundary = [&](int r) {
        return r == m.primary || (r > m.primary && (r - m.primary) % m.secondary == 0);
    };
    QString out;
    int used = 0, fracUsed = 0;
    bool expDone = false;
    const std::string expText = std::to_string(exp < 0 ? -exp : exp);
    for (qsizetype i = 0; i < m.toks.size(); ++i) {
        const NumTok &t = m.toks[i];
        switch (t.kind) {
        case NumTok::Literal: out += t.text; break;
        case NumTok::Point: out += QLatin1Char('.'); break;
        case NumTok::Exponent: {
            out += t.text[0];
            // "E-" in the mask shows a sign for negative exponents only, "E+" for positive ones
            // and zero too.
            if (exp < 0)
                out += QLatin1Char('-');
            else if (t.text[1] == QLatin1Char('+'))
                out += QLatin1Char('+');
            break;
        }
        case NumTok::Zero:
        case NumTok::Hash:
            if (t.inExp) {
                // The first exponent placeholder writes all the digits and the later ones nothing,
                // so a three-digit exponent is not cut by "E+00"; 4 is padded to "04".
                if (!expDone) { // the exponent's digits, padded to its zeros
                    expDone = true;
                    const int pad = std::max(0, m.expDigits - int(expText.size()));
                    out += QString(pad, QLatin1Char('0')) + QString::fromLatin1(expText.c_str());
                }
            } else if (t.inFrac) {
                // A placeholder whose zero was dropped writes nothing, but the point stays: 5
                // under "0.##" is "5.".
                if (fracUsed < int(frac.size()))
                    out += QLatin1Char(frac[fracUsed]);
                ++fracUsed;
            } else {
                for (int k = 0; k < take[i]; ++k) {
                    out += QLatin1Char(intDigits[used++]);
                    const int r = int(intDigits.size()) - used;
                    // Testing r > 0 keeps a comma from following the last digit.
                    if (m.grouping && r > 0 && boundary(r))
                        out += QLatin1Char(',');
                }
            }
            break;
        }
    }
    return out;
}

// What `make` gives for a mask, kept for the next figure of the same mask; a few hundred masks
// at most, so a program that builds masks of its own does not grow the table without end.
template <typename T, typename Make>
T cachedForMask(QHash<QString, T> &cache, const QString &mask, Make make)
{
    auto found = cache.constFind(mask);
    if (found != cache.constEnd())
        return *found;
    // The whole table is emptied before the new entry goes in. Results are returned by value, so
    // those handed out earlier are not affected.
    if (cache.size() > 256)
        cache.clear();
    return *cache.insert(mask, make(mask));
}

// A register formats thousands of figures with a handful of masks: each mask is split into its
// sections, and each section compiled, once.
QStringList sectionsOfCached(const QString &mask)
{
    // One table per thread, so formatting needs no lock.
    thread_local QHash<QString, QStringList> cache;
    return cachedForMask(cache, mask, sectionsOf);
}

NumMask compileNumberCached(const QString &section)
{
    thread_local QHash<QString, NumMask> cache;
    return cachedForMask(cache, section, compileNumber);
}

// Picks the section by the value's sign, before rounding, and lets applyNumber write it. A
// negative value without a section of its own uses the first one with a minus in front.
QString formatNumber(const Decimal &value, const QString &mask)
{
    const QStringList sections = sectionsOfCached(mask);
    QString section = sections[0];
    bool sign = false;
    if (value.negative && sections.size() >= 2 && !sections[1].isEmpty()) {
        // No minus is added here: -5 under "0.00;(0.00)" is "(5.00)". An empty second section
        // counts as absent.
        section = sections[1]; // the negative section writes its own sign
    } else if (value.isZero() && sections.size() >= 3 && !sections[2].isEmpty()) {
        section = sections[2];
    } else if (value.negative) {
        sign = true;
    }
    const NumMask m = compileNumberCached(section);
    const QString body = applyNumber(m, value);
    if (!sign)
        return body;
    // A value that rounds to zero shows no sign.
    Decimal rounded = value;
    // Repeats the scaling and rounding of applyNumber to see what is left: -0.004 under "0.00"
    // becomes 0 and shows "0.00", while under "0.00%" it is -0.40%.
    rounded.shift(m.scale);
    // An exponent mask moves the first digits up to the point, so a small value does not vanish
    // and is not rounded for this test.
    if (!m.exponent)
        rounded.roundTo(m.fracPlaceholders, false);
    return rounded.isZero() ? body : QLatin1Char('-') + body;
}

// ---- Dates ----

const char *const DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// A run of one date letter with its length, since the length chooses the form: d is 7, dd is 07,
// ddd is Mon.
struct DateTok {
    QChar kind; // d m y h n s w q c t, 'A' am/pm, 0 literal
    int count = 0;
    QString text; // literal, or the am/pm token as written
};

// Splits the mask into letter runs and literals, then settles in a second pass which m means
// minutes, because that depends on the neighbours on both sides.
QList<DateTok> tokeniseDate(const QString &mask)
{
    QList<DateTok> toks;
    auto literal = [&](const QString &t) {
        if (!toks.isEmpty() && toks.back().kind.isNull())
            toks.back().text += t;
        else
            toks.append(DateTok{QChar(), 0, t});
    };
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        const QChar lc = c.toLower();
        const QStringView rest = QStringView(mask).mid(i);
        if (c == QLatin1Char('"')) {
            const qsizetype end = mask.indexOf(QLatin1Char('"'), i + 1);
            literal(mask.mid(i + 1, (end < 0 ? mask.size() : end) - i - 1));
            i = end < 0 ? mask.size() : end;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < mask.size())
                literal(QString(mask[++i]));
        } else if (rest.startsWith(QLatin1String("am/pm"), Qt::CaseInsensitive)) {
            toks.append(DateTok{QLatin1Char('A'), 5, rest.left(5).toString()});
            i += 4;
        } else if (rest.startsWith(QLatin1String("ampm"), Qt::CaseInsensitive)) {
            toks.append(DateTok{QLatin1Char('A'), 4, QStringLiteral("AMPM")});
            i += 3;
        } else if (rest.startsWith(QLatin1String("a/p"), Qt::CaseInsensitive)) {
            toks.append(DateTok{QLatin1Char('A'), 3, rest.left(3).toString()});
            i += 2;
        } else if (QStringLiteral("dmyhnswqc").contains(lc) ||
                   (lc == QLatin1Char('t') && rest.startsWith(QLatin1String("ttttt"), Qt::CaseInsensitive))) {
            int n = 1;
            while (i + n < mask.size() && mask[i + n].toLower() == lc)
                ++n;
            toks.append(DateTok{lc, n, {}});
            i += n - 1;
        } else {
            literal(QString(c));
        }
    }
    // m after an hour, or before a second, is the minute.
    for (qsizetype i = 0; i < toks.size(); ++i) {
        // Three or more letters ask for a month's name, so such a run stays a month even after an
        // hour.
        if (toks[i].kind != QLatin1Char('m') || toks[i].count > 2)
            continue;
        qsizetype p = i - 1;
        // Literals are passed over, so the colon in "hh:mm" does not hide the hour. In "dd/mm
        // hh:mm" the first mm has a day before it and an hour after it and stays a month.
        while (p >= 0 && toks[p].kind.isNull())
            --p;
        qsizetype n = i + 1;
        while (n < toks.size() && toks[n].kind.isNull())
            ++n;
        if ((p >= 0 && toks[p].kind == QLatin1Char('h')) || (n < toks.size() && toks[n].kind == QLatin1Char('s')))
            toks[i].kind = QLatin1Char('n');
    }
    return toks;
}

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// "dd/mm/yyyy", the day as every list and box of the program shows it: written directly, not
// through the tokens (a find list formats a day per row).
bool isDayPattern(const QString &mask)
{
    return mask.size() == 10 && mask.compare(QLatin1String("dd/mm/yyyy"), Qt::CaseInsensitive) == 0;
}

QString formatDate(Date d, const QString &mask)
{
    if (isDayPattern(mask))
        return DayText(d);
    const QList<DateTok> toks = tokeniseDate(mask);
    bool twelveHour = false;
    // The mark mostly stands after the hour, so the mask is searched for it before an hour is
    // written.
    for (const DateTok &t : toks)
        if (t.kind == QLatin1Char('A'))
            twelveHour = true;
    long long days = 0;
    int secs = 0;
    detail::splitSerial(d.serial(), &days, &secs);
    // A date without its time for the calendar parts; the clock parts come from secs alone.
    const Date day{double(days)};
    const int hour = secs / 3600, minute = secs / 60 % 60, second = secs % 60;
    // With an am/pm mark hour 0 and hour 12 both show as 12, and 14 as 2.
    const int shownHour = twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
    QString out;
    for (const DateTok &t : toks) {
        const int n = t.count;
        switch (t.kind.unicode()) {
        case 0: out += t.text; break;
        case 'd':
            if (n == 1) out += QString::number(day.day());
            else if (n == 2) out += two(day.day());
            else if (n == 3) out += QLatin1String(DayNames[day.weekday() - 1]).left(3);
            else if (n == 4) out += QLatin1String(DayNames[day.weekday() - 1]);
            else if (n == 5) out += QDate(1899, 12, 30).addDays(days).toString(shortDateFormat());
            else out += two(day.day()) + QLatin1Char(' ') + MonthName(day.month()) + QLatin1Char(' ') +
                        QString::number(day.year());
            break;
        case 'm':
            if (n == 1) out += QString::number(day.month());
            else if (n == 2) out += two(day.month());
            else out += MonthName(day.month(), n == 3);
            break;
        case 'y':
            // A single y is the day of the year, not a short year: 1 February gives 32.
            if (n == 1) out += QString::number(DatePart(QStringLiteral("y"), day));
            else if (n == 2) out += two(day.year() % 100);
            else out += QStringLiteral("%1").arg(day.year(), 4, 10, QLatin1Char('0'));
            break;
        case 'h': out += n == 1 ? QString::number(shownHour) : two(shownHour); break;
        case 'n': out += n == 1 ? QString::number(minute) : two(minute); break;
        case 's': out += n == 1 ? QString::number(second) : two(second); break;
        case 'w': out += QString::number(n == 1 ? day.weekday() : DatePart(QStringLiteral("ww"), day)); break;
        case 'q': out += QString::number((day.month() - 1) / 3 + 1); break;
        // Takes the whole date and not the day alone, since this form shows the time as well.
        case 'c': out += detail::dateText(d); break;
        case 't': out += QTime(0, 0).addSecs(secs).toString(timeFormat()); break;
        case 'A': {
            const bool pm = hour >= 12;
            if (t.count == 4) {
                out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
            } else if (t.count == 5) { // AM/PM in the letter case written
                // The first two letters of the mark as written serve the morning and the last two
                // the afternoon, so "am/pm" at 14:30 gives "pm".
                const QString w = pm ? t.text.mid(3, 2) : t.text.left(2);
                out += w;
            } else {
                out += pm ? t.text.mid(2, 1) : t.text.left(1);
            }
            break;
        }
        default: break;
        }
    }
    return out;
}

// ---- Text ----

QString formatText(const QString &s, const QString &mask)
{
    QString text = s;
    int places = 0;
    bool leftToRight = false;
    for (const QChar c : activeChars(mask)) {
        // A case mark acts on the whole text wherever it stands in the mask. This runs before the
        // lengths are taken below, because a change of case can change the length.
        if (c == QLatin1Char('<')) text = text.toLower();
        else if (c == QLatin1Char('>')) text = text.toUpper();
        else if (c == QLatin1Char('!')) leftToRight = true;
        else if (c == QLatin1Char('@') || c == QLatin1Char('&')) ++places;
    }
    if (places == 0)
        return text;
    // Fill from the right unless '!'; characters beyond the placeholders go to the open end.
    QString out;
    const int extra = std::max<int>(0, int(text.size()) - places);
    // Without '!' the first placeholder also writes the surplus on the left: "12345" under "@@-@@"
    // is 123-45. With '!' the surplus goes after the mask.
    int next = leftToRight ? 0 : extra;
    int missing = std::max<int>(0, places - int(text.size()));
    bool first = true;
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('"')) { quoted = !quoted; continue; }
        if (quoted) { out += c; continue; }
        if (c == QLatin1Char('\\')) { if (i + 1 < mask.size()) out += mask[++i]; continue; }
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!'))
            continue;
        if (c != QLatin1Char('@') && c != QLatin1Char('&')) { out += c; continue; }
        if (first && !leftToRight)
            out += text.left(extra);
        first = false;
        // Short text leaves the leftmost placeholders empty, where @ writes a space and & nothing:
        // "ABC" is "  ABC" under "@@@@@" and "ABC" under "&&&&&".
        if (!leftToRight && missing > 0) {
            --missing;
            if (c == QLatin1Char('@')) out += QLatin1Char(' ');
            continue;
        }
        if (next < text.size())
            out += text[next++];
        else if (c == QLatin1Char('@'))
            out += QLatin1Char(' ');
    }
    // What the placeholders did not take follows the mask: "12345" under "!@@-@" is 12-345.
    if (leftToRight)
        out += text.mid(next);
    return out;
}

// ---- Values ----

Decimal decimalOf(const Variant &v)
{
    // Whole numbers and Currency go straight to decimal digits without passing through a double. A
    // Single is read to 7 digits, or 0.1 would show the noise of its binary form under a long
    // mask.
    switch (v.type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte:
    case VarType::Boolean: return Decimal::fromInteger(v.toLong());
    case VarType::Currency: return Decimal::fromCurrency(v.toCurrency());
    case VarType::Single: return Decimal::fromDouble(std::get<float>(v.storage()), 7);
    case VarType::Empty: return Decimal{};
    default: return Decimal::fromDouble(v.toDouble());
    }
}

// Named formats, in the run time's own spelling; empty when the mask is not one.
QString namedMask(const QString &mask, bool *isYesNo, QString *yes, QString *no)
{
    // Case and outer blanks do not matter for a name. A mask that is no name comes back empty, and
    // the caller then uses it as it stands.
    const QString n = mask.trimmed().toLower();
    *isYesNo = false;
    if (n == QLatin1String("fixed")) return QStringLiteral("0.00");
    if (n == QLatin1String("standard") || n == QLatin1String("currency")) return QStringLiteral("#,##0.00");
    if (n == QLatin1String("percent")) return QStringLiteral("0.00%");
    if (n == QLatin1String("scientific")) return QStringLiteral("0.00E+00");
    if (n == QLatin1String("short date")) return QStringLiteral("ddddd");
    if (n == QLatin1String("long date")) return QStringLiteral("dddddd");
    if (n == QLatin1String("medium date")) return QStringLiteral("dd-mmm-yy");
    if (n == QLatin1String("long time")) return QStringLiteral("ttttt");
    if (n == QLatin1String("medium time")) return QStringLiteral("hh:mm AMPM");
    if (n == QLatin1String("short time")) return QStringLiteral("hh:mm");
    if (n == QLatin1String("general date")) return QStringLiteral("c");
    const char *const pairs[][3] = {{"yes/no", "Yes", "No"}, {"true/false", "True", "False"}, {"on/off", "On", "Off"}};
    for (const auto &p : pairs) {
        if (n == QLatin1String(p[0])) {
            *isYesNo = true;
            *yes = QLatin1String(p[1]);
            *no = QLatin1String(p[2]);
            // Only a mark that the name was found; isYesNo tells Format to choose one of the two
            // words and not to use this mask.
            return QStringLiteral("-");
        }
    }
    return {};
}

} // namespace

QString DayText(Date d)
{
    long long days = 0;
    int secs = 0;
    detail::splitSerial(d.serial(), &days, &secs);
    int y = 0, m = 0, dd = 0;
    QDate(1899, 12, 30).addDays(days).getDate(&y, &m, &dd);
    // The digit arithmetic below holds for years of up to four digits; others take the slower
    // general way.
    if (y < 0 || y > 9999)
        return two(dd) + QLatin1Char('/') + two(m) + QLatin1Char('/') + QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'));
    // Each place is cut out by division: 2008 gives 2, 0, 0 and 8, and day 7 gives 0 and 7.
    const char16_t text[10] = {char16_t(u'0' + dd / 10), char16_t(u'0' + dd % 10), u'/', char16_t(u'0' + m / 10),
                               char16_t(u'0' + m % 10), u'/', char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10),
                               char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
    return QString(reinterpret_cast<const QChar *>(text), 10);
}

namespace {

// A mask with its name read and its kind found, kept for the next figure of the same mask.
struct PreparedMask {
    // For a named format this is the mask the name stands for, otherwise the mask as given.
    QString mask;
    bool yesNo = false;
    QString yes, no;
    MaskKind kind = MaskKind::Number;
};

PreparedMask preparedMask(const QString &givenMask)
{
    thread_local QHash<QString, PreparedMask> cache;
    // Keyed by the mask as the caller wrote it, so a hit also saves reading the name.
    return cachedForMask(cache, givenMask, [](const QString &given) {
        PreparedMask p;
        const QString named = namedMask(given, &p.yesNo, &p.yes, &p.no);
        p.mask = named.isEmpty() ? given : named;
        p.kind = kindOf(p.mask);
        return p;
    });
}

} // namespace

namespace {

// applyNumber and formatNumber for a mask of one zero, a point and `decimals` zeros.
std::string zerosText(Decimal value, int decimals)
{
    // The sign is noted and taken off before rounding, then put back only if something is left:
    // -0.004 with two decimals is "0.00".
    const bool negative = value.negative;
    value.negative = false;
    value.roundTo(decimals, false);
    std::string out;
    if (negative && !value.isZero()) // a value that rounds to zero shows no sign
        out += '-';
    const std::string whole = value.integerDigits();
    // Below one there are no integer digits, so the zero is written here: 0.5 with two decimals is
    // "0.50".
    out += whole.empty() ? std::string("0") : whole;
    if (decimals > 0) {
        out += '.';
        out += value.fractionDigits(decimals);
    }
    return out;
}

} // namespace

std::string FormatZeros(double v, int decimals) { return zerosText(Decimal::fromDouble(v), decimals); }
std::string FormatZeros(long long v, int decimals) { return zerosText(Decimal::fromInteger(v), decimals); }

// Null gives empty text. The day pattern, the general format and the yes/no pairs are dealt with
// first; what remains goes by the kind of the mask, and text is first tried as a number or a date.
QString Format(const Variant &v, const QString &givenMask)
{
    if (v.isNull())
        return {};
    if (v.isDate() && isDayPattern(givenMask))
        return DayText(v.toDate());
    QString mask = givenMask;
    if (mask.isEmpty() || mask.trimmed().compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0) {
        if (v.isString() || v.isEmpty())
            return v.toString();
        if (v.isDate() && mask.isEmpty())
            return v.toString();
        // Under "General Number" a date shows as its serial number, while with no mask it shows as
        // a date.
        return mask.isEmpty() ? v.toString() : CStr(v.toDouble());
    }
    const PreparedMask prepared = preparedMask(givenMask);
    if (prepared.yesNo) {
        // Text that is no number cannot be yes or no and is returned unchanged.
        if (v.isString() && !detail::parseNumberText(v.toString(), nullptr))
            return v.toString();
        return v.toDouble() != 0.0 ? prepared.yes : prepared.no;
    }
    mask = prepared.mask;
    const MaskKind kind = prepared.kind;
    if (v.isString()) {
        const QString s = v.toString();
        double n = 0;
        // The number is tried before the date, so the text "39550" under a date mask is taken as a
        // serial and shows 12 April 2008. A text mask skips this and keeps the characters, leading
        // zeros included.
        if (kind != MaskKind::Text && detail::parseNumberText(s, &n)) {
            if (kind == MaskKind::Date)
                return formatDate(Date(n), mask);
            return formatNumber(Decimal::fromDouble(n), mask);
        }
        Date d;
        if (kind == MaskKind::Date && detail::parseDateText(s, &d))
            return formatDate(d, mask);
        if (kind == MaskKind::Text)
            return formatText(s, mask);
        return s; // text that is not a number is shown as it is
    }
    switch (kind) {
    // An empty value is formatted as a default Date; other values are taken as serial numbers.
    case MaskKind::Date: return formatDate(v.isEmpty() ? Date() : Date(v.toDouble()), mask);
    case MaskKind::Text: return formatText(v.toString(), mask);
    case MaskKind::Number: break;
    }
    return formatNumber(decimalOf(v), mask);
}

} // namespace rt

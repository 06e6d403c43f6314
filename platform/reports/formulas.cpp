/*
 * Splits one name=value text at its first equals sign and types the value by its form: quoted
 * text, number or quoted date. The forms are tried in that order, and a text that fits none raises
 * with the whole formula in the message.
 */
#include "platform/reports/formulas.h"

#include "platform/reports/reporterror.h"
#include "platform/runtime/functions.h"

#include <QRegularExpression>

namespace reports {
namespace {

[[noreturn]] void fail(const QString &text, const QString &cause)
{
    rt::raise(err::FormulaError, QStringLiteral("Error in formula \"%1\": %2").arg(text, cause));
}

// The value between the first quote and the last quote of the same kind.
std::optional<QString> quoted(const QString &v)
{
    if (v.isEmpty() || (v[0] != u'\'' && v[0] != u'"'))
        return std::nullopt;
    // A lone quote finds itself at index 0 and counts as unclosed.
    const int last = int(v.lastIndexOf(v[0]));
    if (last == 0)
        return std::nullopt;
    return v.mid(1, last - 1);
}

} // namespace

std::optional<FormulaText> parseFormulaText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Only the first sign splits, so a value may hold others: x='a=b' gives a=b.
    const int eq = int(text.indexOf(u'='));
    if (eq < 0)
        fail(text, QStringLiteral("it must be written name='value'"));
    FormulaText f;
    f.name = text.left(eq).trimmed();
    static const QRegularExpression namePattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!namePattern.match(f.name).hasMatch())
        fail(text, QStringLiteral("\"%1\" is not a formula name").arg(f.name));

    const QString v = text.mid(eq + 1).trimmed();
    if (v.isEmpty()) {
        // Unlike a blank slot, "drop=" is a formula with a value: the empty text.
        f.value = QString();
        return f;
    }
    if (v[0] == u'\'' || v[0] == u'"') {
        const auto inner = quoted(v);
        if (!inner)
            fail(text, QStringLiteral("the text has no closing quote"));
        // x='O'Neil' passes, as its last quote ends the value; x='a' b is refused.
        if (int(v.lastIndexOf(v[0])) != v.size() - 1)
            fail(text, QStringLiteral("something follows the closing quote"));
        // A quote doubled inside the text stands for one, as in a selection's literals.
        f.value = QString(*inner).replace(QString(2, v[0]), QString(v[0]));
        return f;
    }
    static const QRegularExpression numberPattern(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (numberPattern.match(v).hasMatch()) {
        // The point decides the type: "12" becomes an integer, "12." and "12.5" doubles.
        if (v.contains(u'.'))
            f.value = v.toDouble();
        else
            f.value = std::int64_t(v.toLongLong());
        return f;
    }
    // The \2 asks for the same quote mark on both sides of the date.
    static const QRegularExpression datePattern(
        QStringLiteral("^(datevalue|cdate)\\s*\\(\\s*(['\"])(.*)\\2\\s*\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = datePattern.match(v);
    if (m.hasMatch()) {
        try {
            f.value = rt::DateValue(m.captured(3).trimmed());
        } catch (const rt::Error &) {
            fail(text, QStringLiteral("\"%1\" is not a date").arg(m.captured(3)));
        }
        return f;
    }
    fail(text, QStringLiteral("the value must be quoted, a number or datevalue('...')"));
}

} // namespace reports

/*
 * Turns a selection formula into an SQL condition with `?` marks and the list of values bound to
 * them. The text is first cut completely into tokens, then a recursive descent parser reads them
 * with one token of lookahead and builds the SQL as it goes, from `or` down through `and` and
 * `not` to a single comparison. Field references go through the caller's resolver and formula
 * fields through the caller's lookup, while literals are gathered in a parameter list that the
 * parsing methods share. A text that does not fit the grammar raises an error carrying the
 * character position.
 */
#include "platform/reports/selection.h"

#include "platform/reports/reporterror.h"

#include <QDate>
#include <vector>

namespace reports {
namespace {

enum class Tok { End, Field, Formula, Number, Text, Ident, Op, LParen, RParen, Comma, Minus };

// For punctuation the kind says everything and `text` stays empty, so messages have to spell those
// tokens out through describe().
struct Token {
    Tok kind = Tok::End;
    QString text;   // field "Table.Field", formula name, number text, text value, identifier, operator
    int pos = 0;    // 1-based place in the formula, for messages
};

// Must not return: operand() ends in a call to it without a return value, and the parser relies on
// it to stop before reading past the last token.
[[noreturn]] void fail(const QString &formula, int pos, const QString &cause)
{
    rt::raise(err::FormulaError,
              QStringLiteral("Error in formula: %1 (at character %2 of \"%3\")")
                  .arg(cause).arg(pos).arg(formula));
}

// Each pass of the loop skips one space or adds one token, and `i` must end just behind what was
// read. The list is closed by an End token, so it is never empty and the parser can look ahead
// without testing the length.
std::vector<Token> tokenize(const QString &f)
{
    std::vector<Token> out;
    const int n = int(f.size());
    int i = 0;
    while (i < n) {
        const QChar c = f[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i + 1;
        if (c == u'{') {
            const int close = int(f.indexOf(u'}', i + 1));
            if (close < 0)
                fail(f, t.pos, QStringLiteral("the field reference has no closing \"}\""));
            // The reference runs to the first closing brace, and spaces are trimmed inside it as
            // well as after the `@`, so `{ @ From }` names the formula `From`. An empty `{}`
            // passes here as a field and is refused later by operand(), which wants a dot.
            QString inner = f.mid(i + 1, close - i - 1).trimmed();
            if (inner.startsWith(u'@')) {
                t.kind = Tok::Formula;
                t.text = inner.mid(1).trimmed();
                if (t.text.isEmpty())
                    fail(f, t.pos, QStringLiteral("the formula field has no name"));
            } else {
                t.kind = Tok::Field;
                t.text = inner;
            }
            i = close + 1;
        } else if (c == u'\'' || c == u'"') {
            // Texts in either quote; the quote itself is written twice inside.
            QString value;
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                // Only the quote that opened the text can close it, so `"it's"` needs no doubling.
                // The look at the following character keeps `'it''s'` in one piece; without it the
                // text would end after `it`.
                if (f[j] == c) {
                    if (j + 1 < n && f[j + 1] == c) {
                        value += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                value += f[j++];
            }
            if (!closed)
                fail(f, t.pos, QStringLiteral("the text has no closing quote"));
            t.kind = Tok::Text;
            t.text = value;
            i = j + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && f[i + 1].isDigit())) {
            int j = i;
            bool dot = false;
            // A second dot ends the number: `1.2.3` gives the tokens `1.2` and `.3`, and the
            // parser then stops at `.3` because no `and` or `or` stands before it.
            while (j < n && (f[j].isDigit() || (f[j] == u'.' && !dot))) {
                if (f[j] == u'.')
                    dot = true;
                ++j;
            }
            t.kind = Tok::Number;
            t.text = f.mid(i, j - i);
            i = j;
        } else if (c.isLetter() || c == u'_') {
            int j = i;
            while (j < n && (f[j].isLetterOrNumber() || f[j] == u'_'))
                ++j;
            t.kind = Tok::Ident;
            // Lower case here makes the words `and`, `or`, `not`, `date`, `true` and `false` work
            // in any case, as isWord() and operand() compare with lower-case words.
            t.text = f.mid(i, j - i).toLower();
            i = j;
        } else if (c == u'<' || c == u'>' || c == u'=') {
            int j = i + 1;
            // Takes two characters for `<=`, `>=` and `<>` only. `=<` becomes two operators, and
            // the second is then reported as a missing value after `=`.
            if (c != u'=' && j < n && (f[j] == u'=' || (c == u'<' && f[j] == u'>')))
                ++j;
            t.kind = Tok::Op;
            t.text = f.mid(i, j - i);
            i = j;
        } else if (c == u'(') {
            t.kind = Tok::LParen;
            ++i;
        } else if (c == u')') {
            t.kind = Tok::RParen;
            ++i;
        } else if (c == u',') {
            t.kind = Tok::Comma;
            ++i;
        } else if (c == u'-') {
            t.kind = Tok::Minus;
            ++i;
        } else {
            fail(f, t.pos, QStringLiteral("the character \"%1\" is not part of the language").arg(c));
        }
        out.push_back(t);
    }
    Token end;
    // One past the last character, so a formula that breaks off, such as the seven characters
    // `{T.F} =`, is reported at character 8.
    end.pos = n + 1;
    out.push_back(end);
    return out;
}

// One side of a comparison, either a field or a value. `isDate` is set for values only, and
// `value` then holds the day as text rather than a date.
struct Operand {
    enum Kind { Field, Value } kind = Value;
    QString sql;          // the field's expression
    rt::Variant value;    // the literal, bound as a parameter
    bool isDate = false;
};

class Parser {
public:
    Parser(const QString &formula, const FieldResolver &fields, const FormulaLookup &formulas)
        : m_formula(formula), m_fields(fields), m_formulas(formulas), m_tokens(tokenize(formula)) {}

    // Meant for one call per parser, since it uses up the tokens and moves the parameters out. A
    // formula that is empty or all spaces gives a default Condition. Tokens left over after a full
    // expression are an error, so a trailing part cannot be dropped unnoticed.
    Condition run()
    {
        Condition c;
        if (peek().kind == Tok::End)
            return c;
        c.sql = orExpr();
        if (peek().kind != Tok::End)
            fail(m_formula, peek().pos,
                 QStringLiteral("\"and\" or \"or\" is expected before \"%1\"").arg(describe(peek())));
        c.params = std::move(m_params);
        return c;
    }

private:
    const Token &peek() const { return m_tokens[m_at]; }
    // Returns a copy and moves on without a bounds check. Taking the End token is allowed only
    // where the caller then fails, as operand() and dateLiteral() do, because a later peek() would
    // read beyond the list.
    Token take() { return m_tokens[m_at++]; }
    bool isWord(const char *word) const
    {
        return peek().kind == Tok::Ident && peek().text == QLatin1String(word);
    }

    static QString describe(const Token &t)
    {
        switch (t.kind) {
        case Tok::End: return QStringLiteral("the end");
        case Tok::Field: return QStringLiteral("{%1}").arg(t.text);
        case Tok::Formula: return QStringLiteral("{@%1}").arg(t.text);
        case Tok::Text: return QStringLiteral("'%1'").arg(t.text);
        case Tok::LParen: return QStringLiteral("(");
        case Tok::RParen: return QStringLiteral(")");
        case Tok::Comma: return QStringLiteral(",");
        case Tok::Minus: return QStringLiteral("-");
        default: return t.text;
        }
    }

    // The loosest level. No brackets are added around the parts, because SQL ranks NOT, AND and OR
    // in the same order as this grammar; `a or b and c` keeps its meaning when written out flat.
    QString orExpr()
    {
        QString s = andExpr();
        while (isWord("or")) {
            take();
            s = s + QStringLiteral(" OR ") + andExpr();
        }
        return s;
    }

    QString andExpr()
    {
        QString s = notExpr();
        while (isWord("and")) {
            take();
            s = s + QStringLiteral(" AND ") + notExpr();
        }
        return s;
    }

    // `not` applies to the nearest comparison or bracket, so `not {T.A} = 1 and {T.B} = 2` negates
    // the first comparison only. Brackets enclose conditions, not values: `(1) = {T.A}` fails at
    // the closing bracket, where an operator is expected. The formula's own brackets are carried
    // over into the SQL.
    QString notExpr()
    {
        if (isWord("not")) {
            take();
            return QStringLiteral("NOT ") + notExpr();
        }
        if (peek().kind == Tok::LParen) {
            take();
            QString inner = orExpr();
            if (peek().kind != Tok::RParen)
                fail(m_formula, peek().pos,
                     QStringLiteral("\")\" is expected before %1").arg(describe(peek())));
            take();
            return QStringLiteral("(") + inner + QStringLiteral(")");
        }
        return comparison();
    }

    QString comparison()
    {
        const Operand left = operand(QString());
        const Token op = peek();
        if (op.kind != Tok::Op)
            fail(m_formula, op.pos,
                 QStringLiteral("a comparison (=, <>, <, >, <=, >=) is expected before %1")
                     .arg(describe(op)));
        take();
        const Operand right = operand(op.text);
        // A field against a date becomes a range on the field, whichever side the date stands on.
        // With the date first the operator is turned round: `Date(2024,3,9) < {T.F}` is handled as
        // `{T.F} > Date(2024,3,9)`.
        if (left.kind == Operand::Field && right.kind != Operand::Field && right.isDate)
            return dayComparison(left.sql, op.text, right.value.toString());
        if (right.kind == Operand::Field && left.kind != Operand::Field && left.isDate)
            return dayComparison(right.sql, mirrored(op.text), left.value.toString());
        const bool dates = left.isDate || right.isDate;
        return side(left, dates) + QLatin1Char(' ') + op.text + QLatin1Char(' ') + side(right, dates);
    }

    // Swaps the direction for exchanged sides; `=` and `<>` read the same both ways and come back
    // unchanged.
    static QString mirrored(const QString &op)
    {
        if (op == QLatin1String("<"))
            return QStringLiteral(">");
        if (op == QLatin1String(">"))
            return QStringLiteral("<");
        if (op == QLatin1String("<="))
            return QStringLiteral(">=");
        if (op == QLatin1String(">="))
            return QStringLiteral("<=");
        return op;
    }

    // A field compared with a day matches the rows whose first ten characters compare so (a
    // field that holds a time still matches the day it falls on), written as a range of the
    // field itself so that an index of the field serves it. `next` is the least text above
    // every text that starts with the day: the day with its last character raised by one.
    QString dayComparison(const QString &field, const QString &op, const QString &day)
    {
        QString next = day;
        // For `2024-03-09` the last character 9 becomes a colon, giving `2024-03-0:`. That sorts
        // after `2024-03-09 23:59` and before `2024-03-10`, provided the database compares texts
        // by character code. The test for empty keeps the index valid.
        if (!next.isEmpty())
            next[next.size() - 1] = QChar(next[next.size() - 1].unicode() + 1);
        // Adds one value and returns the text with its one mark, so a call whose result is not
        // used would leave a parameter too many.
        auto bound = [&](const char *cmp, const QString &value) {
            m_params.push_back(value);
            return field + QLatin1Char(' ') + QLatin1String(cmp) + QLatin1String(" ?");
        };
        if (op == QLatin1String(">="))
            return bound(">=", day);
        if (op == QLatin1String("<"))
            return bound("<", day);
        // After the day means from `next` on: `>= day` would let the day itself in, and `> day`
        // would let in its rows that hold a time. `<=` uses the same limit from below.
        if (op == QLatin1String(">"))
            return bound(">=", next);
        if (op == QLatin1String("<="))
            return bound("<", next);
        if (op == QLatin1String("=")) {
            // Built in a statement of its own so that `day` is added before `next`, matching the
            // order of the marks in the text. The outer brackets keep the pair together under a
            // preceding NOT.
            const QString from = bound(">=", day);
            return QLatin1Char('(') + from + QStringLiteral(" AND ") + bound("<", next) + QLatin1Char(')');
        }
        // What remains is `<>`: everything below the day or from `next` on. Without the brackets a
        // neighbouring AND would bind to just one half of the OR.
        const QString before = bound("<", day);
        return QLatin1Char('(') + before + QStringLiteral(" OR ") + bound(">=", next) + QLatin1Char(')');
    }

    // A date compared with a field compares the day only, so a field that holds a time still
    // matches the date it falls on.
    QString side(const Operand &o, bool dates)
    {
        if (o.kind == Operand::Field)
            return dates ? QStringLiteral("substr(%1,1,10)").arg(o.sql) : o.sql;
        m_params.push_back(o.value);
        return QStringLiteral("?");
    }

    // Reads one value or field. `afterOp` is the operator just read, or empty for the left side,
    // and serves only to word the error message.
    Operand operand(const QString &afterOp)
    {
        const Token t = take();
        Operand o;
        switch (t.kind) {
        case Tok::Field: {
            // The last dot separates the field, so `{a.b.c}` is field `c` of table `a.b`. A dot
            // that is absent, first or last is refused.
            const int dot = int(t.text.lastIndexOf(u'.'));
            if (dot <= 0 || dot == t.text.size() - 1)
                fail(m_formula, t.pos,
                     QStringLiteral("the field {%1} must be written {Table.Field}").arg(t.text));
            o.kind = Operand::Field;
            // The resolver's answer becomes part of the SQL text itself, not a parameter. It must
            // hold together as an operand of a comparison, and a range for `=` or `<>` repeats it.
            o.sql = m_fields(t.text.left(dot).trimmed(), t.text.mid(dot + 1).trimmed());
            return o;
        }
        case Tok::Formula: {
            // Checked only when a formula field turns up, so a selection without one can be parsed
            // with an empty lookup.
            if (!m_formulas)
                fail(m_formula, t.pos, QStringLiteral("the formula {@%1} is not known").arg(t.text));
            o.value = m_formulas(t.text);
            // A date value is cut to its day and kept as text, which sends it down the same path
            // as a Date(...) literal. Other values are bound as the lookup gave them.
            if (o.value.isDate()) {
                o.isDate = true;
                o.value = o.value.toDate().datePart().toIso();
            }
            return o;
        }
        case Tok::Minus: {
            const Token num = take();
            if (num.kind != Tok::Number)
                fail(m_formula, num.pos, QStringLiteral("a number is expected after \"-\""));
            // The sign is joined on before the conversion, so -9223372036854775808 still fits a
            // 64-bit integer although its digits alone do not.
            o.value = number(QLatin1Char('-') + num.text);
            return o;
        }
        case Tok::Number:
            o.value = number(t.text);
            return o;
        case Tok::Text:
            // A quoted day stays a plain text: `{T.F} = '2024-03-09'` compares the whole field and
            // does not match one that also holds a time.
            o.value = t.text;
            return o;
        case Tok::Ident:
            if (t.text == QLatin1String("date"))
                return dateLiteral(t);
            if (t.text == QLatin1String("true") || t.text == QLatin1String("false")) {
                o.value = (t.text == QLatin1String("true")) ? 1 : 0;
                return o;
            }
            break;
        default:
            break;
        }
        if (!afterOp.isEmpty())
            fail(m_formula, t.pos,
                 QStringLiteral("a value is missing after \"%1\": a number, a text, a date or a "
                                "field is expected, not %2").arg(afterOp, describe(t)));
        fail(m_formula, t.pos,
             QStringLiteral("a field, a number, a text or a date is expected, not %1").arg(describe(t)));
    }

    // Whole numbers stay integers; one with a dot, or too large for 64 bits, becomes a double.
    static rt::Variant number(const QString &text)
    {
        if (!text.contains(u'.')) {
            bool ok = false;
            const qlonglong v = text.toLongLong(&ok);
            if (ok)
                return rt::Variant(std::int64_t(v));
        }
        return rt::Variant(text.toDouble());
    }

    // Called with the word `date` already taken. `Date()` is the current day on this machine's
    // clock, fixed when the formula is parsed; otherwise three whole numbers are required.
    Operand dateLiteral(const Token &word)
    {
        if (peek().kind != Tok::LParen)
            fail(m_formula, peek().pos, QStringLiteral("\"(\" is expected after Date"));
        take();
        Operand o;
        o.isDate = true;
        if (peek().kind == Tok::RParen) {
            take();
            o.value = QDate::currentDate().toString(Qt::ISODate);
            return o;
        }
        int parts[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const Token num = take();
            if (num.kind != Tok::Number || num.text.contains(u'.'))
                fail(m_formula, num.pos, QStringLiteral("Date needs a whole year, month and day"));
            parts[k] = num.text.toInt();
            const Token sep = take();
            const Tok want = (k < 2) ? Tok::Comma : Tok::RParen;
            if (sep.kind != want)
                fail(m_formula, sep.pos,
                     QStringLiteral("Date is written Date(yyyy,mm,dd)"));
        }
        // QDate checks the calendar, so Date(2023,2,29) is refused, and the message points at the
        // word Date rather than at one of the numbers. The year is taken literally: 24 means the
        // year 24.
        const QDate d(parts[0], parts[1], parts[2]);
        if (!d.isValid())
            fail(m_formula, word.pos,
                 QStringLiteral("Date(%1,%2,%3) is not a date").arg(parts[0]).arg(parts[1]).arg(parts[2]));
        o.value = d.toString(Qt::ISODate);
        return o;
    }

    // The three references are not copies, so the caller's objects must outlive the parser;
    // parseSelection() keeps to this by using a temporary within one expression.
    const QString &m_formula;
    const FieldResolver &m_fields;
    const FormulaLookup &m_formulas;
    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    data::Params m_params;
};

} // namespace

Condition parseSelection(const QString &formula, const FieldResolver &resolveField,
                         const FormulaLookup &lookupFormula)
{
    return Parser(formula, resolveField, lookupFormula).run();
}

} // namespace reports

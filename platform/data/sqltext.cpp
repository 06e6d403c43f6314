// Reading statement texts: one reader of tokens (words, numbers, parameters, texts and quoted
// names, symbols; blanks and comments stepped over) under every reader of the data layer, and
// those that split scripts and see whether a SELECT reads one table plainly.

#include "platform/data/internal.h"

#include <algorithm>

namespace data::detail {

namespace {

// One word as scan reports it: begin and end are offsets into the scanned text, end exclusive, so
// callers can cut the original spelling out again. upper is empty for a quoted name, a text or a
// body, which therefore never matches a keyword.
struct Word {
    QString upper;
    qsizetype begin;
    qsizetype end;
    int depth;
};

} // namespace

// Returns the offset just past the dollar-quoted body opening at i, or -1 when none opens there;
// an unclosed body runs to the end of the text. In `$fn$ x $fn$` the tag is `$fn$`, found again at
// 7, so the result is 11. i must be a valid index.
qsizetype dollarQuoteEnd(const QString &sql, qsizetype i)
{
    // A dollar sign after a letter, digit or underscore belongs to that word and opens nothing.
    if (sql.at(i) != QLatin1Char('$') || (i > 0 && (sql.at(i - 1).isLetterOrNumber() || sql.at(i - 1) == QLatin1Char('_'))))
        return -1;
    qsizetype j = i + 1;
    // Digits are not taken into the tag, so `$1` stops at the 1 and is not a body.
    while (j < sql.size() && (sql.at(j).isLetter() || sql.at(j) == QLatin1Char('_')))
        ++j;
    if (j >= sql.size() || sql.at(j) != QLatin1Char('$'))
        return -1;
    const QString tag = sql.mid(i, j - i + 1);
    // The search starts behind the opening tag, which would otherwise be able to take part in its
    // own closing.
    const qsizetype close = sql.indexOf(tag, j + 1);
    return close < 0 ? sql.size() : close + tag.size();
}

namespace {

// Inlined where the readers below step through a text token by token.
Q_ALWAYS_INLINE SqlToken readToken(const QString &sql, qsizetype i)
{
    // Every token but End is at least one character long, so a caller that goes on from the
    // token's end always moves forward and reaches End.
    const qsizetype n = sql.size();
    const auto wordEnd = [&](qsizetype j) {
        while (j < n && isWordChar(sql.at(j)))
            ++j;
        return j;
    };
    // Only blanks and comments go round this loop; every other branch returns a token.
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) // the most of any text, read first
            return {SqlToken::Word, i, wordEnd(i + 1)};
        // At the last character next is a null QChar, which matches none of the two-character
        // openings below.
        const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
        if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
        } else if (const qsizetype end = c == QLatin1Char('$') ? dollarQuoteEnd(sql, i) : -1; end > i) {
            return {SqlToken::Body, i, end};
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            // A doubled quote stays inside; a bracket closes at the first ].
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == close) {
                    // `'it''s'` is one token of seven characters: the pair in the middle is
                    // stepped over and the last quote closes.
                    if (close != QLatin1Char(']') && j + 1 < n && sql.at(j + 1) == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // With no closing quote j has reached n, and the limit keeps the token's end inside
            // the text.
            return {SqlToken::Quoted, i, qMin(j + 1, n)};
        } else if (c.isDigit() || (c == QLatin1Char('.') && next.isDigit())) {
            qsizetype j = i;
            while (j < n && (sql.at(j).isDigit() || sql.at(j) == QLatin1Char('.')))
                ++j;
            // The exponent is taken only when a digit follows: `2.5e-3` is one number, while `1e`
            // gives the number 1 and then the word e.
            if (j < n && (sql.at(j) == QLatin1Char('e') || sql.at(j) == QLatin1Char('E'))) {
                qsizetype k = j + 1;
                if (k < n && (sql.at(k) == QLatin1Char('+') || sql.at(k) == QLatin1Char('-')))
                    ++k;
                if (k < n && sql.at(k).isDigit()) {
                    j = k;
                    while (j < n && sql.at(j).isDigit())
                        ++j;
                }
            }
            return {SqlToken::Number, i, j};
        } else if (c == QLatin1Char('?')) {
            qsizetype j = i + 1;
            while (j < n && sql.at(j).isDigit())
                ++j;
            return {SqlToken::Parameter, i, j};
        } else if (isWordChar(c)) { // a '$' opening no body, or a number that is no digit
            return {SqlToken::Word, i, wordEnd(i + 1)};
        } else {
            // || << >> <= >= <> != == read as one.
            const char16_t a = c.unicode(), b = next.unicode();
            const bool pair = (a == u'|' && b == u'|') || (a == u'<' && (b == u'<' || b == u'=' || b == u'>'))
                              || (a == u'>' && (b == u'>' || b == u'=')) || ((a == u'!' || a == u'=') && b == u'=');
            return {SqlToken::Symbol, i, i + (pair ? 2 : 1)};
        }
    }
    return {SqlToken::End, n, n};
}

} // namespace

// Passes readToken on to readers outside this unit. Pass 0 or the end of the previous token as
// from; an offset inside a quoted text or comment would have its content read as code.
SqlToken sqlToken(const QString &sql, qsizetype from) { return readToken(sql, from); }

namespace {

// Calls onWord for each bare word and onChar for each other character outside quotes and
// comments, with the bracket depth.
template <typename OnWord, typename OnChar>
void scan(const QString &sql, OnWord onWord, OnChar onChar)
{
    // The depth is not held at zero, so a surplus closing bracket makes it negative.
    int depth = 0;
    for (SqlToken t = readToken(sql, 0); t.kind != SqlToken::End; t = readToken(sql, t.end)) {
        if (t.kind == SqlToken::Word || t.kind == SqlToken::Quoted || t.kind == SqlToken::Body) {
            // A quoted name or text, or a function's body, counts as a word without letters.
            const bool bare = t.kind == SqlToken::Word;
            onWord(Word{bare ? sql.mid(t.begin, t.end - t.begin).toUpper() : QString(), t.begin, t.end, depth});
            continue;
        }
        // A number or parameter reads as its runs of digits and letters (words) and the characters between.
        for (qsizetype i = t.begin; i < t.end;) {
            // `1.5` arrives as the word 1, the character '.' and the word 5, and `?1` as '?' and
            // the word 1. A symbol of two characters gives two onChar calls.
            qsizetype j = i;
            while (t.kind != SqlToken::Symbol && j < t.end && isWordChar(sql.at(j)))
                ++j;
            if (j > i) {
                onWord(Word{sql.mid(i, j - i).toUpper(), i, j, depth});
                i = j;
                continue;
            }
            const QChar c = sql.at(i);
            // The depth changes before onChar is called: an opening bracket is reported with the
            // depth inside it, a closing one with the depth outside. Callers testing for depth 1
            // at '(' rely on this.
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            onChar(c, i, depth);
            ++i;
        }
    }
}

} // namespace

// Gives the first word in upper case, or an empty string when the text has no word or starts with
// a quoted one. `(select 1)` gives SELECT.
QString firstKeyword(const QString &sql)
{
    // The usual text begins with its keyword after blanks or brackets: read it there. A quote, a
    // comment or a dollar sign before it takes the full scan.
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')
            || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('$'))
            break;
        if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql.at(j)))
                ++j;
            return sql.mid(i, j - i).toUpper();
        }
    }
    QString first;
    bool done = false;
    // The flag is needed because a quoted first word leaves first empty and must still count as
    // the first. scan has no early stop, so later words are merely ignored.
    scan(sql, [&](const Word &w) { if (!done) { first = w.upper; done = true; } }, [](QChar, qsizetype, int) {});
    return first;
}

// Adds the rowid as a last column, or returns an empty string when the statement is not accepted
// as a SELECT from one table. `SELECT a FROM t` becomes `SELECT a , rowid AS "__rowid__" FROM t`.
QString withRowid(const QString &sql)
{
    std::vector<Word> words;
    std::vector<qsizetype> commas;
    bool parenAfterFrom = false;
    // Only words outside brackets are kept, so the FROM or WHERE of a subquery in the column list
    // cannot be taken for the statement's own.
    scan(sql, [&](const Word &w) { if (w.depth == 0) words.push_back(w); },
         [&](QChar c, qsizetype at, int depth) {
             if (c == QLatin1Char(',') && depth == 0)
                 commas.push_back(at);
             if (c == QLatin1Char('(') && depth == 1 && !words.empty() && words.back().upper == QLatin1String("FROM")
                 && sql.mid(words.back().end, at - words.back().end).trimmed().isEmpty())
                 parenAfterFrom = true;
         });
    // Three words are the least that can do: in `SELECT * FROM t` the star is a character, not a
    // word.
    if (words.size() < 3 || words[0].upper != QLatin1String("SELECT") || parenAfterFrom)
        return {};
    // fromEnd at the size of the text also means that no clause after the table has been found
    // yet.
    qsizetype from = -1, fromBegin = -1, fromEnd = sql.size();
    for (size_t i = 1; i < words.size(); ++i) {
        const QString &u = words[i].upper;
        // Grouped, combined or joined rows have no single rowid of one table, and after DISTINCT
        // an added rowid would make equal rows differ.
        if (u == QLatin1String("GROUP") || u == QLatin1String("UNION") || u == QLatin1String("INTERSECT")
            || u == QLatin1String("EXCEPT") || u == QLatin1String("JOIN") || u == QLatin1String("WINDOW")
            || u == QLatin1String("VALUES") || (i == 1 && u == QLatin1String("DISTINCT")))
            return {};
        if (u == QLatin1String("FROM") && from < 0) {
            from = words[i].end;
            fromBegin = words[i].begin;
        }
        else if (from >= 0 && fromEnd == sql.size()
                 && (u == QLatin1String("WHERE") || u == QLatin1String("ORDER") || u == QLatin1String("LIMIT")
                     || u == QLatin1String("HAVING")))
            fromEnd = words[i].begin;
    }
    if (from < 0)
        return {};
    // A comma between FROM and the next clause lists a second table; those in the column list or
    // in ORDER BY do no harm.
    for (qsizetype at : commas)
        if (at > from && at < fromEnd)
            return {};
    // Last, so that ORDER BY 1 still names the first column of the statement.
    return sql.left(fromBegin) + QStringLiteral(", rowid AS \"__rowid__\" ") + sql.mid(fromBegin);
}

// `SELECT LEFT(a, 2)` becomes `SELECT "LEFT"(a, 2)`, while `LEFT JOIN` stays as it is because no
// bracket follows the word.
QString dialectText(const QString &sql)
{
    if (!sql.contains(QLatin1String("left"), Qt::CaseInsensitive)
        && !sql.contains(QLatin1String("right"), Qt::CaseInsensitive))
        return sql;
    // LEFT and RIGHT are join words to SQLite; called as functions they are quoted names.
    std::vector<qsizetype> calls;
    scan(sql, [&](const Word &w) {
        if (w.upper != QLatin1String("LEFT") && w.upper != QLatin1String("RIGHT"))
            return;
        qsizetype j = w.end;
        while (j < sql.size() && sql.at(j).isSpace())
            ++j;
        if (j < sql.size() && sql.at(j) == QLatin1Char('('))
            calls.push_back(w.begin);
    }, [](QChar, qsizetype, int) {});
    QString out = sql;
    // Going from the last call to the first, and setting the closing quote before the opening one,
    // keeps the offsets still to be used valid, as they were measured in the unchanged text.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        const qsizetype len = sql.at(*it).toUpper() == QLatin1Char('L') ? 4 : 5;
        out.insert(*it + len, QLatin1Char('"'));
        out.insert(*it, QLatin1Char('"'));
    }
    return out;
}

// True for CREATE [TEMP|TEMPORARY] TABLE with a bracket and no AS among the words collected before
// it.
bool isPlainCreateTable(const QString &sql)
{
    std::vector<QString> words;
    bool bracket = false;
    // Collecting stops at the first bracket, so an AS inside the column list, as in a generated
    // column, does not count. A quoted name is stored empty and cannot pass for AS either.
    scan(sql, [&](const Word &w) { if (!bracket && words.size() < 8) words.push_back(w.upper); },
         [&](QChar c, qsizetype, int) { if (c == QLatin1Char('(')) bracket = true; });
    if (words.size() < 3 || words[0] != QLatin1String("CREATE") || !bracket)
        return false;
    const size_t t = (words[1] == QLatin1String("TEMP") || words[1] == QLatin1String("TEMPORARY")) ? 2 : 1;
    if (t >= words.size() || words[t] != QLatin1String("TABLE"))
        return false;
    return std::find(words.begin(), words.end(), QStringLiteral("AS")) == words.end();
}

// Maps each word in lower case to its first spelling in the text: after `SELECT Id, ID` the key id
// gives Id. Keywords and numbers are included.
QHash<QString, QString> wordSpellings(const QString &sql)
{
    QHash<QString, QString> out;
    scan(sql, [&](const Word &w) {
        QString word = sql.mid(w.begin, w.end - w.begin);
        // A name in double quotes is entered without them; texts, bodies and names in other quotes
        // leave by the branch below.
        if (word.startsWith(QLatin1Char('"')) && word.endsWith(QLatin1Char('"')) && word.size() > 2)
            word = word.mid(1, word.size() - 2);
        else if (w.upper.isEmpty())
            return; // a text
        const QString key = word.toLower();
        if (!out.contains(key))
            out.insert(key, word);
    }, [](QChar, qsizetype, int) {});
    return out;
}

// Returns the statements trimmed and without their semicolons. The last one needs no semicolon,
// and a piece holding only blanks or comments is dropped.
QStringList splitStatements(const QString &script)
{
    QStringList out;
    qsizetype start = 0;
    std::vector<QString> leading; // the first words of the current statement
    QString lastWord;
    bool body = false;
    // The third word is tested too, for CREATE TEMP TRIGGER.
    auto isTrigger = [&] {
        return leading.size() >= 2 && leading[0] == QLatin1String("CREATE")
               && (leading[1] == QLatin1String("TRIGGER")
                   || (leading.size() >= 3 && leading[2] == QLatin1String("TRIGGER")));
    };
    scan(script,
         [&](const Word &w) {
             if (leading.size() < 3)
                 leading.push_back(w.upper);
             // Set by any BEGIN, but it is consulted only for a trigger, so a plain `BEGIN;` still
             // ends at its semicolon.
             if (w.upper == QLatin1String("BEGIN"))
                 body = true;
             lastWord = w.upper;
         },
         [&](QChar c, qsizetype at, int depth) {
             // In `CREATE TRIGGER ... BEGIN UPDATE a SET x=1; END;` the first semicolon follows
             // the word 1 and is kept inside; the second follows END and closes the statement.
             if (c != QLatin1Char(';') || depth != 0)
                 return;
             // A trigger's body of statements ends at its END; one calling a function has none.
             if (isTrigger() && body && lastWord != QLatin1String("END"))
                 return;
             if (!leading.empty())
                 out << script.mid(start, at - start).trimmed();
             start = at + 1;
             // All state belongs to one statement; a leftover BEGIN or first word would make the
             // next one be judged wrongly.
             leading.clear();
             lastWord.clear();
             body = false;
         });
    if (!leading.empty())
        out << script.mid(start).trimmed();
    return out;
}

// Finds the table an INSERT, REPLACE, UPDATE or DELETE names, spelled as written but without
// quotes; schema is cleared when none is given. Both pointers must be valid. False means another
// kind of statement or no table name found.
bool writtenTable(const QString &sql, QString *schema, QString *table)
{
    // The words before the first bracket: INSERT [OR x] INTO [s.]t, REPLACE INTO [s.]t, UPDATE [OR x] [s.]t,
    // DELETE FROM [s.]t.
    std::vector<Word> words;
    std::vector<qsizetype> dots;
    bool stop = false;
    scan(sql,
         [&](const Word &w) {
             if (!stop && words.size() < 8)
                 words.push_back(w);
         },
         [&](QChar c, qsizetype at, int) {
             // A dot may stand between schema and table; any other character ends the collecting
             // of words.
             if (c == QLatin1Char('.'))
                 dots.push_back(at);
             else
                 stop = true;
         });
    if (words.empty())
        return false;
    size_t i = 1;
    const QString &first = words[0].upper;
    if (first == QLatin1String("INSERT") || first == QLatin1String("UPDATE")) {
        // Steps over OR and the word after it: in `INSERT OR REPLACE INTO t` i goes from 1 to 3,
        // where INTO is expected.
        if (i + 1 < words.size() && words[i].upper == QLatin1String("OR"))
            i += 2;
    } else if (first == QLatin1String("DELETE")) {
        if (i >= words.size() || words[i].upper != QLatin1String("FROM"))
            return false;
        ++i;
    } else if (first != QLatin1String("REPLACE")) {
        return false;
    }
    if (first != QLatin1String("UPDATE") && first != QLatin1String("DELETE")) {
        if (i >= words.size() || words[i].upper != QLatin1String("INTO"))
            return false;
        ++i;
    }
    if (i >= words.size())
        return false;
    // Names are cut from the text itself, since upper has lost their case and is empty for quoted
    // ones. `"a""b"` gives a"b.
    auto bare = [&](const Word &w) {
        QString t = sql.mid(w.begin, w.end - w.begin);
        const QChar open = t.isEmpty() ? QChar() : t.at(0);
        if (t.size() >= 2 && (open == QLatin1Char('"') || open == QLatin1Char('[') || open == QLatin1Char('`')))
            t = t.mid(1, t.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
        return t;
    };
    // The dot must touch both names: in `UPDATE main.t` main ends at 11, the dot is at 11 and t
    // begins at 12.
    const bool qualified = i + 1 < words.size()
                           && std::find(dots.begin(), dots.end(), words[i].end) != dots.end()
                           && words[i + 1].begin == words[i].end + 1;
    if (qualified) {
        *schema = bare(words[i]);
        *table = bare(words[i + 1]);
    } else {
        schema->clear();
        *table = bare(words[i]);
    }
    return !table->isEmpty();
}

} // namespace data::detail

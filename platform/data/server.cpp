// The server engine: statements prepared once per connection and text, values to and from the
// run time's Variant, PostgreSQL's failures as the numbered errors a database file gives, and a
// write lock per schema that stands for the file lock of BEGIN IMMEDIATE.

#include "platform/data/server.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <poll.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace data::detail {

namespace {

constexpr long kGenericFailure = -2147467259;
constexpr int kStatementCacheSize = 256;
// A work table up to this size is emptied by a DELETE rather than a TRUNCATE (eight pages).
constexpr long long kSmallWorkTableBytes = 65536;
constexpr auto kPlanEachRunAfter = std::chrono::milliseconds(20);
// A write statement that has not answered after this long is waiting for another desk's lock.
constexpr int kWaitSignMs = 10;
// Writes sent ahead of their answers at most: their answers, small as they are, wait in the
// server's send buffer meanwhile.
constexpr size_t kMostSentAhead = 64;

// TAVRIN_SERVER_PIPELINE=0 runs every write as it comes: for measuring against, and for a hunt
// for a fault that may lie in the sending ahead.
bool sendsAhead()
{
    static const bool on = qgetenv("TAVRIN_SERVER_PIPELINE") != "0";
    return on;
}

// Type numbers of the built-in types (pg_type.oid; fixed across servers).
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
              kNumeric = 1700;

QString primaryText(const PGresult *r)
{
    const char *m = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return m ? QString::fromUtf8(m) : QString();
}

// The texts of the parameters; null for Null. Numbers keep every digit they have.
struct Texts {
    std::vector<QByteArray> bytes;
    std::vector<const char *> pointers;
    explicit Texts(const Params &params)
    {
        bytes.reserve(params.size());
        pointers.reserve(params.size());
        for (const rt::Variant &v : params) {
            const auto &s = v.storage();
            QByteArray b;
            bool null = false;
            switch (s.index()) {
            case 0:
            case 1: null = true; break;
            case 2: b = QByteArray::number(std::get<std::int16_t>(s)); break;
            case 3: b = QByteArray::number(std::get<std::int32_t>(s)); break;
            case 4: b = QByteArray::number(double(std::get<float>(s)), 'g', 9); break;
            case 5: b = QByteArray::number(std::get<double>(s), 'g', 17); break;
            case 6: b = QByteArray::number(std::get<rt::Currency>(s).toDouble(), 'g', 17); break;
            case 7: b = std::get<rt::Date>(s).toIso().toLatin1(); break;
            case 8: b = std::get<QString>(s).toUtf8(); break;
            case 9: b = std::get<bool>(s) ? "1" : "0"; break;
            case 10: b = QByteArray::number(std::get<std::uint8_t>(s)); break;
            default: null = true; break;
            }
            bytes.push_back(std::move(b));
            pointers.push_back(null ? nullptr : bytes.back().constData());
        }
    }
};

QByteArray sqlState(const PGresult *r)
{
    const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return state ? QByteArray(state) : QByteArray();
}

// The server's type for a value's kind: whole numbers bigint, other numbers double precision;
// texts, dates and Nulls left to the statement (0).
Oid typeOfValue(const rt::Variant &v)
{
    switch (v.storage().index()) {
    case 2: case 3: case 9: case 10: return 20;
    case 4: case 5: case 6: return 701;
    default: return 0;
    }
}

// Whether a value sent as `text` reads as the parameter's type on the server, as it would be
// compared or written on a file; a Null fits every type.
bool fitsType(Oid type, const rt::Variant &v, const char *text)
{
    if (!text)
        return true;
    switch (type) {
    case kInt8:
    case kInt4:
    case kInt2: {
        const QByteArray t = QByteArray(text).trimmed();
        qsizetype i = t.startsWith('-') || t.startsWith('+') ? 1 : 0;
        if (i >= t.size())
            return false;
        for (; i < t.size(); ++i)
            if (t.at(i) < '0' || t.at(i) > '9')
                return false;
        return true;
    }
    case kFloat4:
    case kFloat8:
    case kNumeric: {
        const std::size_t kind = v.storage().index();
        if (kind != 8 && kind != 7)
            return true; // a number
        bool ok = false;
        QByteArray(text).toDouble(&ok);
        return ok;
    }
    case kBool: return v.storage().index() == 9;
    default: return true; // texts and what the server reads from a text
    }
}

// The parameter a failed prepare could not type (inconsistent or undetermined), or 0.
int untypedParameter(const PGresult *r)
{
    const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    if (!state || (std::strcmp(state, "42P08") != 0 && std::strcmp(state, "42P18") != 0))
        return 0;
    static const QRegularExpression number(QStringLiteral("\\$([0-9]+)"));
    const QRegularExpressionMatch m = number.match(QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// How often a server text names each $n (index n, 0 unused), n up to `highest`; a number past
// it counts in its own place, a larger list.
std::vector<int> parameterUses(const QString &text, int highest)
{
    std::vector<int> uses(size_t(std::max(highest, 0)) + 1, 0);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text.at(i) != QLatin1Char('$'))
            continue;
        qsizetype j = i + 1;
        long long n = 0;
        while (j < size && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9') && n < 1000000)
            n = n * 10 + (text.at(j++).unicode() - '0');
        if (j == i + 1)
            continue;
        if (size_t(n) >= uses.size())
            uses.resize(size_t(n) + 1, 0);
        ++uses[size_t(n)];
        i = j - 1;
    }
    return uses;
}

bool isTransactionWord(const QString &k)
{
    return k == QLatin1String("BEGIN") || k == QLatin1String("COMMIT") || k == QLatin1String("END")
           || k == QLatin1String("ROLLBACK") || k == QLatin1String("SAVEPOINT") || k == QLatin1String("RELEASE");
}

bool isDataWrite(const QString &k)
{
    return k == QLatin1String("INSERT") || k == QLatin1String("UPDATE") || k == QLatin1String("DELETE")
           || k == QLatin1String("REPLACE");
}

bool isCacheable(const QString &k)
{
    return isDataWrite(k) || k == QLatin1String("SELECT") || k == QLatin1String("WITH") || k == QLatin1String("VALUES");
}

// The column of an INSERT ... (columns) VALUES or an UPDATE ... SET that the value at `position`
// (1-based, as a server counts) is written to; empty for a statement of another form.
QString columnAtPosition(const QString &text, int position)
{
    const qsizetype at = position - 1;
    if (at < 0 || at >= text.size())
        return {};
    // Texts blanked out, so their commas, brackets and '=' count for nothing.
    QString plain = text;
    for (SqlToken t = sqlToken(text, 0); t.kind != SqlToken::End; t = sqlToken(text, t.end))
        if (t.kind == SqlToken::Quoted && text.at(t.begin) == QLatin1Char('\''))
            for (qsizetype k = t.begin + 1; k < t.end - 1; ++k)
                plain[k] = QLatin1Char('x');
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\s+INTO\\s+[^(]+\\(([^)]*)\\)\\s*VALUES\\s*"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = insert.match(plain); m.hasMatch()) {
        const QStringList columns = m.captured(1).split(QLatin1Char(','));
        int depth = 0, index = 0;
        for (qsizetype i = m.capturedEnd(); i < at; ++i) {
            const QChar c = plain.at(i);
            if (c == QLatin1Char('(')) {
                if (depth == 0)
                    index = 0; // the next row of values
                ++depth;
            } else if (c == QLatin1Char(')')) {
                --depth;
            } else if (c == QLatin1Char(',') && depth == 1) {
                ++index;
            }
        }
        if (depth < 1 || index >= columns.size())
            return {};
        return columns[index].trimmed().remove(QLatin1Char('"'));
    }
    static const QRegularExpression update(QStringLiteral("^\\s*UPDATE\\s+\\S+\\s+SET\\s+"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = update.match(plain); m.hasMatch() && m.capturedEnd() <= at) {
        static const QRegularExpression assignment(QStringLiteral("(?:^|,)\\s*(\"[^\"]+\"|\\w+)\\s*=(?!=)"));
        QString name;
        QRegularExpressionMatchIterator it = assignment.globalMatch(plain.mid(m.capturedEnd(), at - m.capturedEnd()));
        while (it.hasNext())
            name = it.next().captured(1);
        return name.remove(QLatin1Char('"'));
    }
    return {};
}

} // namespace

bool isServerText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        return true;
    // Keyword text: words "key=value" apart by blanks, naming a database or a host.
    if (t.contains(QLatin1Char(';')) || !t.contains(QLatin1Char('=')))
        return false;
    return t.contains(QRegularExpression(QStringLiteral("(^|\\s)(dbname|host|service)\\s*=")));
}

ConnectionTextCheck checkConnectionText(const QByteArray &text)
{
    ConnectionTextCheck check;
    char *why = nullptr;
    PQconninfoOption *options = PQconninfoParse(text.constData(), &why);
    if (!options) {
        check.reason = why ? QString::fromUtf8(why).trimmed() : QString();
        PQfreemem(why);
        return check;
    }
    check.readable = true;
    for (PQconninfoOption *o = options; o->keyword; ++o)
        if (std::strcmp(o->keyword, "password") == 0 && o->val && *o->val)
            check.password = true;
    PQconninfoFree(options);
    return check;
}

// Words a server keeps for itself that a database file takes as column names.
bool namesAKeyword(const QString &word)
{
    static const QSet<QString> words = {QStringLiteral("desc"), QStringLiteral("asc"), QStringLiteral("user"),
                                        QStringLiteral("offset"), QStringLiteral("window"), QStringLiteral("both"),
                                        QStringLiteral("leading"), QStringLiteral("trailing"), QStringLiteral("only"),
                                        QStringLiteral("analyse"), QStringLiteral("analyze"), QStringLiteral("placing")};
    return words.contains(word.toLower());
}

// The dialect's functions whose names a server parses as its own: trim(...) as its TRIM syntax,
// char(...), int(...) and date('...') as casts.
bool namesALibraryCall(const QString &word)
{
    static const QLatin1String names[] = {QLatin1String("trim"), QLatin1String("date"), QLatin1String("char"),
                                          QLatin1String("int")};
    return std::any_of(std::begin(names), std::end(names),
                       [&](QLatin1String n) { return word.compare(n, Qt::CaseInsensitive) == 0; });
}

// Whether a word after this character or word stands where a file reads a name (a column, an
// alias): after a bracket, a comma, a dot or an operator, after AS, and after the words that
// begin an operand. After a name or a number DESC, ASC and OFFSET keep their meaning.
bool namePlace(QChar prevChar, const QString &lastWord)
{
    static const QSet<QString> words = {QStringLiteral("SELECT"), QStringLiteral("SET"),  QStringLiteral("WHERE"),
                                        QStringLiteral("AND"),    QStringLiteral("OR"),   QStringLiteral("NOT"),
                                        QStringLiteral("ON"),     QStringLiteral("AS"),   QStringLiteral("BY"),
                                        QStringLiteral("WHEN"),   QStringLiteral("THEN"), QStringLiteral("ELSE"),
                                        QStringLiteral("DISTINCT")};
    if (!lastWord.isEmpty())
        return words.contains(lastWord);
    return !prevChar.isNull() && QStringLiteral("(,.=<>+-*/%|").contains(prevChar);
}

QString searchPathOf(const QString &connectionText)
{
    static const QRegularExpression path(QStringLiteral("search_path(=|%3D)([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch m = path.match(connectionText);
    return m.hasMatch() ? m.captured(2).toLower() : QString();
}

// Whether the token is the one-character symbol c.
bool isSymbol(const QString &sql, const SqlToken &t, char c)
{
    return t.kind == SqlToken::Symbol && sql.at(t.begin) == QLatin1Char(c);
}

// Reads the tokens from `from`, inside a bracket, to the bracket's close; each token at the
// bracket's own level (inner brackets stepped over whole) goes to `visit`, which returns false to
// stop. Where the bracket closes; -1 when stopped or never closed.
template <typename Visit>
qsizetype bracketClose(const QString &sql, qsizetype from, Visit visit)
{
    int depth = 0;
    for (SqlToken t = sqlToken(sql, from); t.kind != SqlToken::End; t = sqlToken(sql, t.end)) {
        if (isSymbol(sql, t, '('))
            ++depth;
        else if (isSymbol(sql, t, ')')) {
            if (depth-- == 0)
                return t.begin;
        } else if (depth == 0 && !visit(t))
            return -1;
    }
    return -1;
}

// Whether the call whose bracket opens at `open` is printf('%.Nf', x) of one value, as the
// statements round an amount: the server's tavrin_fixed gives it in one expression.
bool fixedPrintf(const QString &sql, qsizetype open)
{
    static const QRegularExpression format(QStringLiteral("\\G\\(\\s*'%\\.[0-9]{1,2}f'\\s*,"));
    const QRegularExpressionMatch m = format.match(sql, open, QRegularExpression::NormalMatch,
                                                   QRegularExpression::AnchorAtOffsetMatchOption);
    return m.hasMatch() && bracketClose(sql, m.capturedEnd(), [&](const SqlToken &t) { return !isSymbol(sql, t, ','); }) >= 0;
}

// Whether the call whose bracket opens at `open` has one argument.
bool singleArgument(const QString &sql, qsizetype open)
{
    const qsizetype close = bracketClose(sql, open + 1, [&](const SqlToken &t) { return !isSymbol(sql, t, ','); });
    return close > open + 1;
}

// Whether the bracket opening at `open` closes at the text's last character (blanks aside).
bool closesLast(const QString &sql, qsizetype open)
{
    const qsizetype close = bracketClose(sql, open + 1, [](const SqlToken &) { return true; });
    return close >= 0 && QStringView(sql).mid(close + 1).trimmed().isEmpty();
}

// CAST(x AS type) whose bracket opens at `open`, as a file reads it (a text's leading number, 0
// for none, where a server's cast fails; a fraction cast to a whole number cut toward zero): the
// library's function for the type, or null for a type the file and the server read alike. `as`
// is where the AS before the type starts, `close` the cast's closing bracket.
const char *castFunction(const QString &sql, qsizetype open, qsizetype *as, qsizetype *close)
{
    qsizetype lastAs = -1;
    const qsizetype j = bracketClose(sql, open + 1, [&](const SqlToken &t) {
        if (t.kind == SqlToken::Word && t.end - t.begin == 2
            && QStringView(sql).mid(t.begin, 2).compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0)
            lastAs = t.begin;
        return true;
    });
    if (j < 0 || lastAs < 0)
        return nullptr;
    const QString type = sql.mid(lastAs + 2, j - lastAs - 2).simplified().toUpper();
    const char *function = nullptr;
    if (type == QLatin1String("REAL") || type == QLatin1String("DOUBLE") || type == QLatin1String("FLOAT")
        || type == QLatin1String("DOUBLE PRECISION"))
        function = "tavrin_real";
    else if (type == QLatin1String("INTEGER") || type == QLatin1String("INT"))
        function = "tavrin_integer";
    else if (type == QLatin1String("NUMERIC") || type == QLatin1String("DECIMAL"))
        function = "tavrin_numeric";
    else if (type == QLatin1String("TEXT"))
        function = "tavrin_text";
    if (!function)
        return nullptr;
    // A parameter used in another place too (?1 cast here and compared with a column there)
    // takes the function as well; the prepare gives it the cast's type (Server::runOne),
    // which types it in every place, as the server's cast would.
    // An amount's text from printf('%.Nf', x) is always a number: the server's own cast
    // reads it, with no test of the text on each row.
    if (qstrcmp(function, "tavrin_real") == 0) {
        static const QRegularExpression printfCall(QStringLiteral("^\\s*printf\\s*\\("),
                                                   QRegularExpression::CaseInsensitiveOption);
        const QString operand = sql.mid(open + 1, lastAs - open - 1);
        const qsizetype call = operand.indexOf(QLatin1Char('('));
        if (printfCall.match(operand).hasMatch() && fixedPrintf(operand, call) && closesLast(operand, call))
            return nullptr;
    }
    *as = lastAs;
    *close = j;
    return function;
}

// The word at `from` (blanks skipped), in upper case; `end` is where it stops.
QString wordAt(const QString &sql, qsizetype from, qsizetype *end)
{
    const SqlToken t = sqlToken(sql, from);
    const bool word = t.kind == SqlToken::Word || t.kind == SqlToken::Number;
    *end = word ? t.end : t.begin;
    return word ? sql.mid(t.begin, t.end - t.begin).toUpper() : QString();
}

// Where the word date starts when the call whose bracket opens at `open` holds nothing but
// date(x) of one argument (julianday(date(x))), -1 otherwise.
qsizetype dateOfOneArgument(const QString &sql, qsizetype open)
{
    qsizetype end = 0;
    if (wordAt(sql, open + 1, &end) != QLatin1String("DATE"))
        return -1;
    const qsizetype start = end - 4;
    const SqlToken bracket = sqlToken(sql, end);
    if (!isSymbol(sql, bracket, '(') || !singleArgument(sql, bracket.begin))
        return -1;
    const qsizetype close = bracketClose(sql, bracket.end, [](const SqlToken &) { return true; });
    return close >= 0 && isSymbol(sql, sqlToken(sql, close + 1), ')') ? start : -1;
}

// After CROSS at `at`: JOIN, a table (perhaps schema.table), perhaps AS and a name, then ON.
bool crossJoinWithOn(const QString &sql, qsizetype at)
{
    qsizetype e = at;
    if (wordAt(sql, at, &e) != QLatin1String("JOIN"))
        return false;
    if (wordAt(sql, e, &e).isEmpty())
        return false;
    if (e < sql.size() && sql.at(e) == QLatin1Char('.') && wordAt(sql, e + 1, &e).isEmpty())
        return false;
    qsizetype next = e;
    QString w = wordAt(sql, e, &next);
    if (w == QLatin1String("AS"))
        w = wordAt(sql, next, &next), w = wordAt(sql, next, &next);
    else if (w != QLatin1String("ON"))
        w = wordAt(sql, next, &next);
    return w == QLatin1String("ON");
}

// COLLATE BINARY (at `after`) outside a table's definition: a citext operand compares without
// letter case under any collation, so the operand is read as text.
bool collatesBinary(const QString &sql, qsizetype after)
{
    qsizetype e = 0;
    if (wordAt(sql, after, &e) != QLatin1String("BINARY"))
        return false;
    const QString first = firstKeyword(sql);
    return first != QLatin1String("CREATE") && first != QLatin1String("ALTER");
}

// COLLATE NOCASE where a server's case-blind collation cannot stand: a table's or an index's
// definition (the columns compare without case already), or a statement that makes none.
bool definesWithoutSelect(const QString &sql)
{
    const QString first = firstKeyword(sql);
    return (first == QLatin1String("CREATE") || first == QLatin1String("ALTER"))
           && !sql.contains(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

// A word that ends the pattern of a LIKE before it: a clause's, a condition's or a case's.
bool endsAPattern(const QString &upperWord)
{
    static const QSet<QString> words = {
        QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("WHEN"), QStringLiteral("THEN"),
        QStringLiteral("ELSE"), QStringLiteral("END"), QStringLiteral("FROM"), QStringLiteral("WHERE"),
        QStringLiteral("GROUP"), QStringLiteral("ORDER"), QStringLiteral("HAVING"), QStringLiteral("LIMIT"),
        QStringLiteral("UNION"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("ON"),
        QStringLiteral("AS"), QStringLiteral("SELECT"), QStringLiteral("SET"), QStringLiteral("IS"),
        QStringLiteral("IN"), QStringLiteral("BETWEEN")};
    return words.contains(upperWord);
}

// A '+' after an operator, a bracket, a comma or a clause word signs what follows.
bool isUnaryPlace(QChar prevChar, const QString &lastWord)
{
    static const QSet<QString> words = {
        QStringLiteral("SELECT"), QStringLiteral("WHERE"), QStringLiteral("AND"), QStringLiteral("OR"),
        QStringLiteral("NOT"), QStringLiteral("ON"), QStringLiteral("WHEN"), QStringLiteral("THEN"),
        QStringLiteral("ELSE"), QStringLiteral("BY"), QStringLiteral("BETWEEN"), QStringLiteral("HAVING"),
        QStringLiteral("IN"), QStringLiteral("SET"), QStringLiteral("VALUES"), QStringLiteral("RETURN")};
    if (!lastWord.isEmpty())
        return words.contains(lastWord);
    return prevChar.isNull() || QStringLiteral("(,=<>!+-*/|").contains(prevChar);
}

// CAST(format(x, '0.00') AS REAL), the statements' rounding of an amount to a mask of zeros, as
// tavrin_fixedround(x, 2): the same figure (the same rounding of the same decimal) without writing
// each value's text and reading it back, which was most of a long register's time on a server.
QString fixedFormatCasts(const QString &sql)
{
    static const QRegularExpression head(QStringLiteral("\\bcast\\s*\\(\\s*format\\s*\\("),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tail(QStringLiteral("\\G,\\s*'0(?:\\.(0{1,4}))?'\\s*\\)\\s*AS\\s+(?:REAL|DOUBLE|FLOAT)\\s*\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch m = head.match(out, from);
        if (!m.hasMatch())
            return out;
        // The format call's last argument at its own depth.
        qsizetype comma = -1;
        bracketClose(out, m.capturedEnd(), [&](const SqlToken &t) {
            if (isSymbol(out, t, ','))
                comma = t.begin;
            return true;
        });
        const QRegularExpressionMatch t = comma < 0 ? QRegularExpressionMatch()
                                                    : tail.match(out, comma, QRegularExpression::NormalMatch,
                                                                 QRegularExpression::AnchorAtOffsetMatchOption);
        if (!t.hasMatch()) {
            from = m.capturedEnd();
            continue;
        }
        const QString value = out.mid(m.capturedEnd(), comma - m.capturedEnd());
        const QString rounded = QStringLiteral("tavrin_fixedround(%1, %2)").arg(value).arg(t.captured(1).size());
        out.replace(m.capturedStart(), t.capturedEnd() - m.capturedStart(), rounded);
        from = m.capturedStart(); // a rounding inside the value is read next
    }
}

// A file binds || tighter than any arithmetic (a + b || '' is a + (b || '')); a server binds it
// after + - * / %. A chain of || beside one of those is bracketed as the file reads it, and read as
// the number its text spells, as the file's arithmetic reads a text (tavrin_operand). The text as
// it was when no chain stands beside arithmetic.
QString joinsBoundFirst(const QString &sql)
{
    enum Kind { Word, Value, Op, Open, Close, Comma, Dot };
    struct Token {
        Kind kind;
        qsizetype begin, end;
        QStringView text; // as written
    };
    std::vector<Token> t;
    t.reserve(size_t(sql.size() / 4));
    for (SqlToken k = sqlToken(sql, 0); k.kind != SqlToken::End; k = sqlToken(sql, k.end)) {
        Kind kind = Value;
        if (k.kind == SqlToken::Body)
            return QString(); // a function's body: the server's own dialect
        if (k.kind == SqlToken::Word)
            kind = Word;
        else if (k.kind == SqlToken::Symbol) {
            const QChar c = sql.at(k.begin);
            kind = c == QLatin1Char('(') ? Open : c == QLatin1Char(')') ? Close : c == QLatin1Char(',') ? Comma
                 : c == QLatin1Char('.') ? Dot : Op;
        }
        t.push_back({kind, k.begin, k.end, QStringView(sql).mid(k.begin, k.end - k.begin)});
    }
    static const QLatin1String keywordList[] = {
        QLatin1String("SELECT"), QLatin1String("WHERE"), QLatin1String("AND"), QLatin1String("OR"), QLatin1String("NOT"),
        QLatin1String("ON"), QLatin1String("WHEN"), QLatin1String("THEN"), QLatin1String("ELSE"), QLatin1String("BY"),
        QLatin1String("BETWEEN"), QLatin1String("HAVING"), QLatin1String("IN"), QLatin1String("SET"),
        QLatin1String("VALUES"), QLatin1String("RETURN"), QLatin1String("LIKE"), QLatin1String("GLOB"),
        QLatin1String("IS"), QLatin1String("AS"), QLatin1String("FROM"), QLatin1String("CASE"),
        QLatin1String("DISTINCT"), QLatin1String("ALL"), QLatin1String("UNION"), QLatin1String("JOIN"),
        QLatin1String("ESCAPE"), QLatin1String("EXISTS"), QLatin1String("LIMIT"), QLatin1String("OFFSET")};
    const auto keyword = [](QStringView w) {
        return std::any_of(std::begin(keywordList), std::end(keywordList),
                           [&](QLatin1String k) { return w.compare(k, Qt::CaseInsensitive) == 0; });
    };
    const auto is = [](const Token &token, const char *word) {
        return token.kind == Word && token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    const auto isName = [&](qsizetype k) {
        return k >= 0 && k < qsizetype(t.size())
               && ((t[size_t(k)].kind == Word && !keyword(t[size_t(k)].text))
                   || (t[size_t(k)].kind == Value && QStringLiteral("\"[`").contains(sql.at(t[size_t(k)].begin))));
    };
    // Whether token k is one of the operators `ops` (one character each, or "||").
    const auto isOp = [&](qsizetype k, const char *ops) {
        if (k < 0 || k >= qsizetype(t.size()) || t[size_t(k)].kind != Op)
            return false;
        const QStringView op = t[size_t(k)].text;
        if (qstrcmp(ops, "||") == 0)
            return op == QLatin1String("||");
        return op.size() == 1 && std::strchr(ops, op.at(0).toLatin1()) != nullptr && op.at(0) != QLatin1Char(' ');
    };
    const qsizetype count = qsizetype(t.size());
    // A sign in front of an operand, not between two.
    const auto unary = [&](qsizetype k) {
        if (k == 0)
            return true;
        const Token &p = t[size_t(k - 1)];
        return p.kind == Op || p.kind == Open || p.kind == Comma || (p.kind == Word && keyword(p.text));
    };
    // Where the operand ending at token `e` starts (its signs and COLLATE with it), or -1.
    const auto operandStart = [&](qsizetype e) -> qsizetype {
        qsizetype j = e;
        while (j >= 2 && t[size_t(j)].kind == Word && is(t[size_t(j - 1)], "COLLATE"))
            j -= 2;
        if (j < 0)
            return -1;
        if (t[size_t(j)].kind == Close) {
            for (int depth = 0; j >= 0; --j) {
                depth += t[size_t(j)].kind == Close ? 1 : t[size_t(j)].kind == Open ? -1 : 0;
                if (depth == 0)
                    break;
            }
            if (j < 0)
                return -1;
            if (isName(j - 1))
                --j;
        } else if (is(t[size_t(j)], "END")) {
            for (int depth = 0; j >= 0; --j) {
                depth += is(t[size_t(j)], "END") ? 1 : is(t[size_t(j)], "CASE") ? -1 : 0;
                if (depth == 0)
                    break;
            }
            if (j < 0)
                return -1;
        } else if (t[size_t(j)].kind != Word && t[size_t(j)].kind != Value) {
            return -1;
        }
        while (j >= 2 && t[size_t(j - 1)].kind == Dot && isName(j - 2))
            j -= 2;
        while (j >= 1 && isOp(j - 1, "- + ~") && unary(j - 1))
            --j;
        return j;
    };
    // Where the operand starting at token `s` ends, or -1.
    const auto operandEnd = [&](qsizetype s) -> qsizetype {
        qsizetype j = s;
        while (j < count && isOp(j, "- + ~"))
            ++j;
        if (j >= count)
            return -1;
        const auto closing = [&](qsizetype open) -> qsizetype {
            for (int depth = 0; open < count; ++open) {
                depth += t[size_t(open)].kind == Open ? 1 : t[size_t(open)].kind == Close ? -1 : 0;
                if (depth == 0)
                    return open;
            }
            return -1;
        };
        if (t[size_t(j)].kind == Open) {
            j = closing(j);
        } else if (is(t[size_t(j)], "CASE")) {
            for (int depth = 0; j < count; ++j) {
                depth += is(t[size_t(j)], "CASE") ? 1 : is(t[size_t(j)], "END") ? -1 : 0;
                if (depth == 0)
                    break;
            }
            if (j >= count)
                return -1;
        } else if (t[size_t(j)].kind == Word || t[size_t(j)].kind == Value) {
            while (j + 2 < count && t[size_t(j + 1)].kind == Dot && (isName(j + 2) || t[size_t(j + 2)].kind == Word))
                j += 2;
            if (j + 1 < count && t[size_t(j + 1)].kind == Open && isName(j))
                j = closing(j + 1);
        } else {
            return -1;
        }
        while (j >= 0 && j + 2 < count && is(t[size_t(j + 1)], "COLLATE"))
            j += 2;
        return j;
    };
    std::vector<std::pair<qsizetype, QString>> inserts; // at a place in the text
    std::vector<bool> chained(t.size(), false);          // a || read as part of a chain before it
    for (qsizetype k = 0; k < count; ++k) {
        if (!isOp(k, "||") || chained[size_t(k)])
            continue;
        const qsizetype first = operandStart(k - 1);
        qsizetype last = operandEnd(k + 1);
        while (last >= 0 && isOp(last + 1, "||")) {
            chained[size_t(last + 1)] = true;
            last = operandEnd(last + 2);
        }
        if (first >= 0 && last >= 0 && (isOp(first - 1, "+ - * / %") || isOp(last + 1, "+ - * / %"))) {
            inserts.emplace_back(t[size_t(first)].begin, QStringLiteral("tavrin_operand("));
            inserts.emplace_back(t[size_t(last)].end, QStringLiteral(")"));
        }
    }
    if (inserts.empty())
        return QString();
    std::stable_sort(inserts.begin(), inserts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString out;
    out.reserve(sql.size() + qsizetype(inserts.size()) * 8);
    qsizetype at = 0;
    for (const auto &[place, text] : inserts) {
        out += QStringView(sql).mid(at, place - at);
        out += text;
        at = place;
    }
    out += QStringView(sql).mid(at);
    return out;
}

QString serverStatementText(const QString &statement, int *params, const QHash<QString, QString> *aliases)
{
    // An index named in a schema (CREATE INDEX temp.x ON t) is made on that schema's table; a
    // server names the index alone and takes its schema from the table.
    static const QRegularExpression qualifiedIndex(
        QStringLiteral("^(\\s*CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?)(\\w+)\\s*\\.\\s*(\\w+)"
                       "(\\s+ON\\s+)(?!\\w+\\s*\\.)(?=\\w)"),
        QRegularExpression::CaseInsensitiveOption);
    QString qualified;
    if (const QRegularExpressionMatch m = qualifiedIndex.match(statement); m.hasMatch())
        qualified = m.captured(1) + m.captured(3) + m.captured(4) + m.captured(2) + QLatin1Char('.')
                    + statement.mid(m.capturedEnd());
    const QString &unrounded = qualified.isEmpty() ? statement : qualified;
    const QString rounded = unrounded.contains(QLatin1String("format"), Qt::CaseInsensitive) ? fixedFormatCasts(unrounded)
                                                                                             : unrounded;
    const QString bound = rounded.contains(QLatin1String("||")) ? joinsBoundFirst(rounded) : QString();
    const QString &sql = !bound.isEmpty() ? bound : rounded;
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    int highest = 0;
    QString lastWord;
    QChar prevChar; // the last character outside words, names and texts (blanks aside)
    qsizetype droppedWord = -1; // the date of julianday(date(x)), left out
    std::vector<bool> subqueries; // for each open bracket: a subquery read in FROM or JOIN
    int subqueryNames = 0;
    bool inValues = false; // in the rows of a VALUES list
    std::vector<std::pair<qsizetype, qsizetype>> casts; // for each open CAST read as a call: its AS and its bracket
    // The token before this one, and the word before that token: what COLLATE follows.
    SqlToken::Kind lastKind = SqlToken::End, kindBefore = SqlToken::End;
    QString wordBeforeLast, wordAtLast;
    bool inPattern = false; // after LIKE or GLOB, to the end of its operand
    const qsizetype size = sql.size();
    for (qsizetype i = 0; i < size;) {
        const SqlToken t = sqlToken(sql, i);
        out += QStringView(sql).mid(i, t.begin - i); // blanks and comments as written
        i = t.begin;
        if (t.kind == SqlToken::End)
            break;
        kindBefore = lastKind;
        lastKind = t.kind;
        wordBeforeLast = wordAtLast;
        wordAtLast = lastWord;
        if (!casts.empty() && i >= casts.back().first) {
            i = casts.back().second; // the type goes; the bracket closes the call
            casts.pop_back();
            continue;
        }
        const QChar c = sql.at(i);
        // A bracket right after a word is a server's array, read on as symbols.
        const bool array = c == QLatin1Char('[') && i > 0 && (isWordChar(sql.at(i - 1)) || sql.at(i - 1) == QLatin1Char(']'));
        if (t.kind == SqlToken::Body) {
            out += QStringView(sql).mid(i, t.end - i);
            i = t.end;
        } else if (t.kind == SqlToken::Quoted && c == QLatin1Char('"')) {
            // Names are the schema's in lower case, as unquoted names are; a check's name keeps its case.
            const QString quoted = sql.mid(i, t.end - i);
            out += quoted.startsWith(QLatin1String("\"ck_")) ? quoted : quoted.toLower();
            i = t.end;
            prevChar = c;
            lastWord.clear();
        } else if (t.kind == SqlToken::Quoted && c == QLatin1Char('\'')) {
            out += QStringView(sql).mid(i, t.end - i);
            i = t.end;
            prevChar = c;
            lastWord.clear();
        } else if (t.kind == SqlToken::Quoted && !array) {
            // [name] and `name` quote a name.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('`');
            const qsizetype j = t.end > i + 1 && sql.at(t.end - 1) == close ? t.end - 1 : t.end;
            out += QLatin1Char('"') + sql.mid(i + 1, j - i - 1).toLower().replace(QLatin1Char('"'), QLatin1String("\"\""))
                   + QLatin1Char('"');
            i = t.end;
            prevChar = QLatin1Char('"');
            lastWord.clear();
        } else if (t.kind == SqlToken::Parameter) {
            // ? takes the next number; ?NNN names its own, as on a file.
            const qsizetype j = t.end;
            if (j > i + 1) {
                const int number = sql.mid(i + 1, j - i - 1).toInt();
                out += QLatin1Char('$') + QString::number(number);
                n = std::max(n, number);
                highest = std::max(highest, number);
            } else {
                out += QLatin1Char('$') + QString::number(++n);
            }
            i = j;
            prevChar = c;
            lastWord.clear();
        } else if (t.kind == SqlToken::Word || t.kind == SqlToken::Number) {
            // A word is copied whole, so a '$' inside one is no parameter.
            const QString word = sql.mid(i, t.end - i);
            i = t.end;
            qsizetype k = i;
            while (k < size && sql.at(k).isSpace())
                ++k;
            const bool call = k < size && sql.at(k) == QLatin1Char('(');
            qsizetype castAs = 0, castClose = 0;
            const char *cast = call && word.compare(QLatin1String("cast"), Qt::CaseInsensitive) == 0
                                   ? castFunction(sql, k, &castAs, &castClose)
                                   : nullptr;
            if (cast) {
                out += QLatin1String(cast);
                casts.emplace_back(castAs, castClose);
            }
            // julianday(date(x)) is told from x in one expression the server folds in; through date()
            // it was a call of the library's for every row (its day, named twice, is no argument a
            // server writes in). The word date goes: tavrin_julianday_day((x)).
            else if (call && word.compare(QLatin1String("julianday"), Qt::CaseInsensitive) == 0
                     && (droppedWord = dateOfOneArgument(sql, k)) >= 0)
                out += QLatin1String("tavrin_julianday_day");
            else if (t.begin == droppedWord) {
                droppedWord = -1;
                continue;
            }
            // The file's functions of the names a server reads as its own syntax or as casts are
            // the library's under the same names, called by their schema's.
            else if (call && prevChar != QLatin1Char('.') && namesALibraryCall(word))
                out += QLatin1String("public.") + word.toLower();
            else if (call && word.compare(QLatin1String("printf"), Qt::CaseInsensitive) == 0 && fixedPrintf(sql, k))
                out += QLatin1String("tavrin_fixed");
            else if (namesAKeyword(word) && !call && namePlace(prevChar, lastWord))
                out += QLatin1Char('"') + word.toLower() + QLatin1Char('"'); // a file takes these as names there
            else if (aliases && i < size && sql.at(i) == QLatin1Char('.') && aliases->contains(word.toLower())) {
                static const QLatin1String master("sqlite_master");
                const qsizetype after = i + 1 + master.size();
                if (QStringView(sql).mid(i + 1, master.size()).compare(master, Qt::CaseInsensitive) == 0
                    && (after >= size || !isWordChar(sql.at(after)))) {
                    // A schema's catalogue: the view reads the schema searched first.
                    out += QStringLiteral("tavrin_master('%1')").arg(aliases->value(word.toLower()));
                    i = after;
                    lastWord = QStringLiteral("SQLITE_MASTER");
                    prevChar = QChar();
                    continue;
                }
                out += aliases->value(word.toLower());
            }
            else if (!call && (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                               || word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                     && lastWord.isEmpty() && !prevChar.isNull()
                     && (QStringLiteral("=<>").contains(prevChar) || (inValues && QStringLiteral("(,").contains(prevChar))))
                // A file's TRUE and FALSE are the numbers 1 and 0, which yes/no columns hold.
                out += word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? QLatin1Char('1') : QLatin1Char('0');
            else if (word.compare(QLatin1String("binary"), Qt::CaseInsensitive) == 0 && lastWord == QLatin1String("COLLATE"))
                out += QLatin1String("\"C\"");
            else if (word.compare(QLatin1String("collate"), Qt::CaseInsensitive) == 0 && collatesBinary(sql, i))
                out += QLatin1String("::text COLLATE");
            else if (word.compare(QLatin1String("collate"), Qt::CaseInsensitive) == 0
                     && wordAt(sql, i, &k) == QLatin1String("NOCASE")) {
                // Any text compares and sorts without letter case under the library's collation,
                // a function's or a join's as a column's. None where it takes no part: after a
                // number (ORDER BY 2 is the second column), in a pattern (LIKE is without case
                // already, and refuses such a collation), in a definition (citext columns).
                i = k;
                qsizetype after = 0;
                QString next = wordAt(sql, k, &after);
                if (next == QLatin1String("NOT"))
                    next = wordAt(sql, after, &after);
                const bool pattern = inPattern || next == QLatin1String("LIKE") || next == QLatin1String("GLOB");
                if (!pattern && kindBefore != SqlToken::Number && !definesWithoutSelect(sql))
                    out += word + QLatin1String(" public.nocase");
                lastWord = QStringLiteral("NOCASE");
                prevChar = QChar();
                continue;
            }
            else if (word.compare(QLatin1String("is"), Qt::CaseInsensitive) == 0) {
                // a IS b and a IS NOT b compare with Null as a value, as a file does.
                auto nextWord = [&](qsizetype from, qsizetype *end) { return wordAt(sql, from, end); };
                qsizetype e1 = 0, e2 = 0;
                const QString next = nextWord(i, &e1);
                const bool negated = next == QLatin1String("NOT");
                const QString operand = negated ? nextWord(e1, &e2) : next;
                static const QSet<QString> kept = {QStringLiteral("NULL"), QStringLiteral("TRUE"), QStringLiteral("FALSE"),
                                                   QStringLiteral("DISTINCT"), QStringLiteral("UNKNOWN")};
                static const QRegularExpression comment(QStringLiteral("^\\s*COMMENT\\b"), QRegularExpression::CaseInsensitiveOption);
                if (kept.contains(operand) || comment.match(sql).hasMatch()) {
                    out += word;
                } else if (negated) {
                    out += QLatin1String("IS DISTINCT FROM");
                    i = e1;
                } else {
                    out += QLatin1String("IS NOT DISTINCT FROM");
                }
            }
            else if (word.compare(QLatin1String("cross"), Qt::CaseInsensitive) == 0 && crossJoinWithOn(sql, i)) {
                // A file's CROSS JOIN ... ON fixes the order of the join; the server's is an inner join.
            }
            else if (word.compare(QLatin1String("real"), Qt::CaseInsensitive) == 0 && lastWord == QLatin1String("AS"))
                out += QLatin1String("double precision"); // a file's REAL is a double
            else
                out += word;
            lastWord = word.toUpper();
            if (lastWord == QLatin1String("LIKE") || lastWord == QLatin1String("GLOB"))
                inPattern = true;
            else if (endsAPattern(lastWord))
                inPattern = false;
            if (lastWord == QLatin1String("VALUES"))
                inValues = true;
            else if (lastWord == QLatin1String("SELECT") || lastWord == QLatin1String("ON")
                     || lastWord == QLatin1String("WHERE") || lastWord == QLatin1String("RETURNING"))
                inValues = false;
            prevChar = QChar();
            continue;
        } else if (c == QLatin1Char('+') && isUnaryPlace(prevChar, lastWord)) {
            // A file's unary plus keeps a column from its index; on a server it is no operator of texts.
            ++i;
        } else {
            out += c;
            if (c == QLatin1Char('(')) {
                // A subquery read in FROM or JOIN needs a name on a server; the file's may have none.
                qsizetype end = 0;
                const QString inner = wordAt(sql, i + 1, &end);
                subqueries.push_back((lastWord == QLatin1String("FROM") || lastWord == QLatin1String("JOIN"))
                                     && (inner == QLatin1String("SELECT") || inner == QLatin1String("WITH")
                                         || inner == QLatin1String("VALUES")));
            } else if (c == QLatin1Char(')') && !subqueries.empty()) {
                const bool sub = subqueries.back();
                subqueries.pop_back();
                if (sub) {
                    qsizetype end = 0;
                    const QString next = wordAt(sql, i + 1, &end);
                    static const QSet<QString> clauses = {
                        QStringLiteral("WHERE"), QStringLiteral("GROUP"), QStringLiteral("ORDER"), QStringLiteral("LIMIT"),
                        QStringLiteral("UNION"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("ON"),
                        QStringLiteral("JOIN"), QStringLiteral("LEFT"), QStringLiteral("INNER"), QStringLiteral("CROSS"),
                        QStringLiteral("HAVING"), QStringLiteral("WINDOW"), QStringLiteral("NATURAL"), QStringLiteral("USING"),
                        QStringLiteral("OFFSET"), QStringLiteral("FULL"), QStringLiteral("RIGHT")};
                    if (next.isEmpty() ? (end >= size || sql.at(end) != QLatin1Char('"')) : clauses.contains(next))
                        out += QStringLiteral(" AS tavrin_sub%1").arg(++subqueryNames);
                }
            }
            if (c == QLatin1Char(','))
                inPattern = false;
            prevChar = c;
            lastWord.clear();
            ++i;
        }
    }
    if (params)
        *params = std::max(n, highest);
    return out;
}

const ColumnInfo *ServerRelation::column(int attributeNumber) const
{
    for (size_t i = 0; i < attnum.size(); ++i)
        if (attnum[i] == attributeNumber)
            return columns[i].name.isEmpty() ? nullptr : &columns[i];
    return nullptr;
}

// ---- Server -------------------------------------------------------------------------------------

Server::Server(Connection::Impl &owner, const QString &connectionText) : m_owner(owner)
{
    const QByteArray text = connectionText.trimmed().toUtf8();
    // A password belongs in libpq's password file or PGPASSWORD, never in a settings text.
    const ConnectionTextCheck check = checkConnectionText(text);
    if (!check.readable)
        throw rt::Error(kGenericFailure, QStringLiteral("The connection text cannot be read: ") + check.reason);
    if (check.password)
        throw rt::Error(kGenericFailure, QStringLiteral("The connection text holds a password; keep it in the "
                                                        "password file (.pgpass) or PGPASSWORD instead."));
    m_conn = PQconnectdb(text.constData());
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) {
        QString why = m_conn ? QString::fromUtf8(PQerrorMessage(m_conn)).trimmed() : QStringLiteral("out of memory");
        if (m_conn)
            PQfinish(m_conn);
        m_conn = nullptr;
        throw rt::Error(kGenericFailure, QStringLiteral("Could not connect to the database server: ") + why);
    }
    PQsetNoticeProcessor(m_conn, [](void *, const char *) {}, nullptr); // the server's notices are no one's business here
    setUpSession();
    QString target = searchPathOf(connectionText);
    if (target.isEmpty())
        target = currentSchema();
    m_lockSchemas << target;
    m_aliases.insert(QStringLiteral("temp"), QStringLiteral("pg_temp"));
    m_aliases.insert(QStringLiteral("main"), target);
}

// A register's sort of a year's rows (80,000 of them, 12-17 MB) spilled to disk at the server's
// 4 MB of work_mem, and its work table (17 MB with its keys) was written out page by page at the
// server's 8 MB of temp_buffers, which is settable only before the session's first use of a
// temporary table. A server set higher keeps its own.
const char *const SessionMemoryStatement =
    "SELECT set_config(name, '64MB', false) FROM unnest(ARRAY['work_mem', 'temp_buffers']) AS name "
    "WHERE pg_size_bytes(current_setting(name)) < 64 * 1024 * 1024";

void Server::setUpSession()
{
    exec("SET client_encoding = 'UTF8'");
    exec("SET datestyle = 'ISO, YMD'");
    exec("SET extra_float_digits = 1"); // the shortest text that reads back as the same double
    // A statement whose rows call the library's functions is costed far above the server's JIT
    // threshold, and its compiling took seconds more than the statement itself on a year's rows.
    exec("SET jit = off");
    exec(SessionMemoryStatement);
    setBusyTimeout(m_busyTimeoutMs);
    // The schema's functions before the server's own of the same names (round, now, format).
    exec("SELECT set_config('search_path', CASE WHEN current_setting('search_path') ~ 'pg_catalog'"
         " THEN current_setting('search_path') ELSE current_setting('search_path') || ', public, pg_catalog' END, false)");
}

void Server::reconnect()
{
    for (SentWrite &w : m_sent)
        w.changes->server = nullptr;
    m_sent.clear();
    PQreset(m_conn);
    if (PQpipelineStatus(m_conn) != PQ_PIPELINE_OFF)
        PQexitPipelineMode(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw rt::Error(kGenericFailure, QStringLiteral("Could not connect to the database server: ")
                                             + QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
    PQsetNoticeProcessor(m_conn, [](void *, const char *) {}, nullptr);
    // The new session knows none of the old one's statements, tables or work tables.
    m_prepared.clear();
    forgetRelations();
    m_tempTables.clear();
    m_writeLocked = false;
    undoom();
    m_outerSavepoint.clear();
    m_open = false;
    m_lost = false;
    m_heldStatementSavepoint = false;
    m_savepointPending = false;
    m_statementSavepointTaken = false;
    setUpSession();
    // The connection's own TEMP tables and views, made again by its owner (the schema's scripts).
    if (m_owner.newSession && !m_owner.settingUpSession) {
        m_owner.settingUpSession = true;
        try {
            m_owner.newSession(*m_owner.self);
        } catch (...) {
            m_owner.settingUpSession = false;
            throw;
        }
        m_owner.settingUpSession = false;
    }
}

ResultPtr Server::catalog(const char *sql, int count, const char *const *values)
{
    flushWrites();
    ++m_roundTrips;
    ResultPtr r(PQexecParams(m_conn, sql, count, nullptr, values, nullptr, nullptr, 0));
    if ((r && PQresultStatus(r.get()) == PGRES_TUPLES_OK) || PQstatus(m_conn) != CONNECTION_BAD)
        return r;
    m_lost = true;
    if (m_open)
        raiseLost();
    reconnect();
    return ResultPtr(PQexecParams(m_conn, sql, count, nullptr, values, nullptr, nullptr, 0));
}

void Server::raiseLost()
{
    m_owner.endWait();
    throw rt::Error(kGenericFailure, QStringLiteral("The connection to the database server was lost in the middle of "
                                                    "a save: nothing of it was written. Save again once the server is "
                                                    "back."));
}

Server::~Server()
{
    for (SentWrite &w : m_sent)
        w.changes->server = nullptr;
    if (m_conn)
        PQfinish(m_conn);
}

QString Server::currentSchema()
{
    ResultPtr r = exec("SELECT current_schema()");
    return PQgetisnull(r.get(), 0, 0) ? QString() : QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
}

ResultPtr Server::exec(const char *sql)
{
    flushWrites();
    ++m_roundTrips;
    ResultPtr r(PQexec(m_conn, sql));
    const ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        raise(r.get(), QString::fromUtf8(sql));
    return r;
}

void Server::setBusyTimeout(int ms)
{
    m_busyTimeoutMs = std::max(ms, 1);
    exec(QStringLiteral("SET lock_timeout = %1").arg(m_busyTimeoutMs).toUtf8().constData());
}

bool Server::inTransaction() const
{
    if (m_lost)
        return m_open; // the save that was open stays so until its caller ends it
    const PGTransactionStatusType s = PQtransactionStatus(m_conn);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void Server::attach(const QString &schema, const QString &alias)
{
    flushWrites();
    requireSchema(schema);
    const QByteArray name = schema.toUtf8();
    if (!m_lockSchemas.contains(schema))
        m_lockSchemas << schema;
    m_aliases.insert(alias.toLower(), schema);
    // For the functions that take a schema's name as a value (pragma_table_info(t, 'usr')).
    const QByteArray setting = "tavrin.schema_" + alias.toLower().toUtf8();
    const char *pair[] = {setting.constData(), name.constData()};
    ResultPtr(PQexecParams(m_conn, "SELECT set_config($1, $2, false)", 2, nullptr, pair, nullptr, nullptr, 0));
    m_prepared.clear(); // texts naming the alias read anew
    ResultPtr(PQexec(m_conn, "DEALLOCATE ALL"));
}

bool Server::isReadOnly(const QString &schemaName)
{
    flushWrites();
    const QString alias = schemaName.toLower();
    const QByteArray schema = (alias == QLatin1String("main") ? targetSchema() : m_aliases.value(alias)).toUtf8();
    if (schema.isEmpty())
        return true; // no database of that name
    const char *values[] = {schema.constData()};
    // A standby or a read-only session refuses every write; a login without the right to write the
    // schema's tables refuses those.
    ResultPtr r(PQexecParams(m_conn,
                             "SELECT current_setting('transaction_read_only') = 'on' OR pg_is_in_recovery()"
                             " OR NOT EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = $1)"
                             " OR NOT has_schema_privilege($1, 'USAGE')"
                             " OR EXISTS (SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                             " WHERE n.nspname = $1 AND c.relkind = 'r'"
                             " AND NOT has_table_privilege(c.oid, 'INSERT, UPDATE, DELETE'))",
                             1, nullptr, values, nullptr, nullptr, 0));
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        raise(r.get(), QString());
    return PQgetvalue(r.get(), 0, 0)[0] == 't';
}

bool Server::checkIntegrity()
{
    requireSchema(targetSchema());
    return true;
}

// A database of the company's that is not on the server is named as a missing file is.
void Server::requireSchema(const QString &schema)
{
    flushWrites();
    const QByteArray name = schema.toUtf8();
    const char *values[] = {name.constData()};
    ResultPtr r(PQexecParams(m_conn, "SELECT 1 FROM pg_namespace WHERE nspname = $1", 1, nullptr, values, nullptr,
                             nullptr, 0));
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        raise(r.get(), QString());
    if (PQntuples(r.get()) == 0)
        throw rt::Error(kGenericFailure, QStringLiteral("Could not find file '%1'.").arg(schema));
}

void Server::analyzeWhereNeverAnalysed()
{
    flushWrites();
    const QByteArray schema = targetSchema().toUtf8();
    const char *values[] = {schema.constData()};
    // A table of a few rows plans well without; one the login does not own cannot be analysed.
    ResultPtr r(PQexecParams(m_conn,
                             "SELECT format('%I.%I', s.schemaname, s.relname) FROM pg_stat_user_tables s "
                             "JOIN pg_class c ON c.oid = s.relid WHERE s.schemaname = $1 AND s.last_analyze IS NULL "
                             "AND s.last_autoanalyze IS NULL AND (s.n_live_tup >= 1000 OR c.reltuples >= 1000 "
                             "OR pg_relation_size(c.oid) >= 131072) "
                             "AND pg_has_role(c.relowner, 'USAGE')",
                             1, nullptr, values, nullptr, nullptr, 0));
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) == 0)
        return;
    // Never waits behind another desk's change to a table's definition.
    ResultPtr(PQexec(m_conn, "SET lock_timeout = 100"));
    for (int i = 0; i < PQntuples(r.get()); ++i)
        ResultPtr(PQexec(m_conn, (QByteArray("ANALYZE ") + PQgetvalue(r.get(), i, 0)).constData()));
    setBusyTimeout(m_busyTimeoutMs);
}

// Waits for the answer to what was sent, telling the busy hook when a statement that may wait
// for another desk's lock has not answered at once. The last result is kept, and the first
// failure wins.
ResultPtr Server::waitResult(bool mayWait)
{
    WaitScope scope(m_owner);
    const int fd = PQsocket(m_conn);
    const auto started = std::chrono::steady_clock::now();
    while (PQisBusy(m_conn)) {
        int timeout = -1;
        if (mayWait && !m_owner.waiting) {
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - started).count();
            if (waited >= kWaitSignMs)
                m_owner.beginWait();
            else
                timeout = int(kWaitSignMs - waited);
        }
        pollfd p{fd, POLLIN, 0};
        const int rc = ::poll(&p, 1, timeout);
        if (rc < 0 && errno != EINTR)
            break;
        if (!PQconsumeInput(m_conn))
            break;
    }
    ResultPtr kept;
    while (PGresult *next = PQgetResult(m_conn)) {
        ResultPtr r(next);
        const ExecStatusType st = PQresultStatus(r.get());
        const bool failed = st == PGRES_FATAL_ERROR || st == PGRES_BAD_RESPONSE || st == PGRES_NONFATAL_ERROR;
        if (!kept || (failed && PQresultStatus(kept.get()) != PGRES_FATAL_ERROR))
            kept = std::move(r);
    }
    return kept;
}

void Server::raise(const PGresult *r, const QString &sql)
{
    m_owner.endWait();
    const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const QString code = state ? QString::fromLatin1(state) : QString();
    const QString text = r ? primaryText(r) : QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    if (code == QLatin1String("P0001") || code.startsWith(QLatin1String("TV"))) {
        // A dialect function's run-time error: "number|description".
        const qsizetype bar = text.indexOf(QLatin1Char('|'));
        bool ok = false;
        const long number = text.left(bar).toLong(&ok);
        if (ok && bar > 0)
            throw rt::Error(number, text.mid(bar + 1));
    }
    if (code == QLatin1String("23505"))
        rt::raise(rt::err::DuplicateKey);
    if (code == QLatin1String("23503"))
        throw rt::Error(rt::err::RelatedRecord, text);
    if (code == QLatin1String("23514")) {
        const char *c = PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME);
        const QString constraint = c ? QString::fromUtf8(c) : QString();
        if (!constraint.startsWith(QLatin1String("ck_")))
            rt::raise(rt::err::DataTypeMismatch);
        const long number = constraint.startsWith(QLatin1String("ck_size_")) ? long(rt::err::FieldTooSmall)
                                                                              : long(rt::err::DataTypeMismatch);
        const QString column = constraint.section(QLatin1Char('_'), 2);
        const char *t = PQresultErrorField(r, PG_DIAG_TABLE_NAME);
        const QString failedTable = t ? QString::fromUtf8(t) : QString();
        QString schema, table, field = column;
        if (writtenTable(sql, &schema, &table) && table.compare(failedTable, Qt::CaseInsensitive) == 0)
            field = table + QLatin1Char('.') + column;
        raiseFieldError(number, field);
    }
    if (code == QLatin1String("22001"))
        rt::raise(rt::err::FieldTooSmall);
    if (code == QLatin1String("22P02")) {
        // A word into a number column: named by the place of the value in the statement, as a
        // file's check names it.
        const char *p = r ? PQresultErrorField(r, PG_DIAG_STATEMENT_POSITION) : nullptr;
        QString schema, table;
        const QString column = p ? columnAtPosition(serverStatementText(sql, nullptr, &m_aliases), std::atoi(p)) : QString();
        if (!column.isEmpty() && writtenTable(sql, &schema, &table)) {
            QString declared = column;
            try {
                const QString s = schema.isEmpty() ? targetSchema() : m_aliases.value(schema.toLower(), schema);
                const auto info = m_owner.table(s, table.toLower());
                if (const int at = info->columnIndex(column); at >= 0)
                    declared = info->columns[size_t(at)].name;
            } catch (const rt::Error &) {
                // The table's columns cannot be read: the column as the statement names it.
            }
            raiseFieldError(rt::err::DataTypeMismatch, table + QLatin1Char('.') + declared);
        }
    }
    if (code == QLatin1String("42P01") || code == QLatin1String("42703")) {
        // A missing table or column, as a file names it: in the statement's spelling.
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
        const QRegularExpressionMatch m = quoted.match(text);
        if (m.hasMatch()) {
            const QString name = m.captured(1).section(QLatin1Char('.'), -1);
            const QString spelled = wordSpellings(sql).value(name.toLower(), name);
            throw rt::Error(kGenericFailure, (code == QLatin1String("42P01") ? QStringLiteral("no such table: ")
                                                                              : QStringLiteral("no such column: "))
                                                 + spelled);
        }
    }
    if (code == QLatin1String("53100"))
        rt::raise(rt::err::DiskFull);
    if (code == QLatin1String("25006"))
        rt::raise(rt::err::ReadOnly);
    if (code == QLatin1String("22P02") || code == QLatin1String("22007") || code == QLatin1String("22008")
        || code == QLatin1String("42804") || (code == QLatin1String("42883") && text.contains(QLatin1String("operator"))))
        rt::raise(rt::err::DataTypeMismatch);
    if (code == QLatin1String("22003"))
        rt::raise(rt::err::Overflow);
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01") || code == QLatin1String("40001"))
        rt::raise(rt::err::Busy);
    throw rt::Error(kGenericFailure, text.isEmpty() ? QStringLiteral("The database server failed.") : text);
}

void Server::lockForWrite()
{
    flushWrites();
    // One lock per schema stands for the file lock of a database file. Every save shares it
    // (pg_advisory_xact_lock_shared) and says itself what it must not do beside another desk's
    // (data::lockFor, data::holdNamedRows): saves write at once and wait only for one another's
    // numbers, documents, items and masters. What must exclude every save (a change of the
    // schema, the new year, a rewrite of every document) asks for it alone (data::WholeSchema):
    // it waits for the saves in progress, and every save waits for it. Readers never wait.
    const char *take = m_owner.wholeSchema > 0 ? "pg_advisory_xact_lock" : "pg_advisory_xact_lock_shared";
    QString sql = QStringLiteral("SELECT ");
    for (int i = 0; i < m_lockSchemas.size(); ++i) {
        if (i)
            sql += QLatin1Char(',');
        sql += QStringLiteral("%1(hashtext(%2))")
                   .arg(QLatin1String(take), Connection::quote(detail::schemaLockKey(m_lockSchemas[i])));
    }
    const QByteArray utf8 = sql.toUtf8();
    ++m_roundTrips;
    if (!PQsendQuery(m_conn, utf8.constData()))
        raise(nullptr, sql);
    ResultPtr r = waitResult(true);
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        raise(r.get(), sql);
}

void Server::begin()
{
    exec("BEGIN");
    try {
        lockForWrite();
    } catch (...) {
        ResultPtr(PQexec(m_conn, "ROLLBACK"));
        throw;
    }
    m_writeLocked = true;
    undoom();
    m_outerSavepoint.clear();
    m_heldStatementSavepoint = false;
    m_owner.endWait();
}

ResultPtr Server::transactionWord(const QString &sql, const QString &keyword)
{
    if (keyword == QLatin1String("BEGIN")) {
        begin();
        return nullptr;
    }
    QString text = sql.trimmed();
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    const QString name = text.section(QLatin1Char(' '), -1, -1, QString::SectionSkipEmpty).toLower();
    if (keyword == QLatin1String("SAVEPOINT") && !inTransaction()) {
        // Outside a transaction a file's savepoint opens a deferred one: reads take no lock, the
        // first write takes the write lock, and releasing the savepoint commits.
        exec("BEGIN");
        m_writeLocked = false;
        undoom();
        m_outerSavepoint = name;
    } else if (keyword == QLatin1String("RELEASE") && !m_outerSavepoint.isEmpty() && name == m_outerSavepoint) {
        text = QStringLiteral("COMMIT");
    }
    if (keyword == QLatin1String("END"))
        text = QStringLiteral("COMMIT");
    const bool commits = text.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0;
    if (!m_sent.empty()) {
        // The writes sent ahead are answered with the commit, in its round trip; a rollback
        // drops their answers; any other word reads them first (a failure raised there).
        if (keyword == QLatin1String("ROLLBACK")) {
            if (!text.contains(QLatin1String(" TO "), Qt::CaseInsensitive))
                discardSent();
            else
                try {
                    flushWrites(); // a failure dooms the save: its commit raises it
                } catch (const rt::Error &) {
                }
        } else if (commits && !m_doomed) {
            return commitSent();
        } else {
            flushWrites();
        }
    }
    if (m_doomed && commits) {
        // A statement of this save lost a lock to another desk's (a deadlock, a wait past the
        // timeout), or a write sent ahead failed: the rest of it must not be kept alone. Undone
        // whole, as the waiting desk's message says.
        m_heldStatementSavepoint = false;
        ++m_roundTrips;
        ResultPtr(PQexec(m_conn, "ROLLBACK"));
        forgetRelations();
        m_writeLocked = false;
        const std::optional<rt::Error> why = m_doomedBy;
        undoom();
        m_open = false;
        m_outerSavepoint.clear();
        if (why)
            throw *why;
        rt::raise(rt::err::Busy);
    }
    // A savepoint named by the program comes after the last statement's, which goes first: a
    // later release of that one would take the program's with it. Every other word ends it.
    if (m_heldStatementSavepoint && keyword == QLatin1String("SAVEPOINT") && inTransaction())
        text = QStringLiteral("RELEASE tavrin_statement; ") + text;
    m_heldStatementSavepoint = false;
    ResultPtr r = exec(text.toUtf8().constData());
    if (keyword == QLatin1String("ROLLBACK") && text.contains(QLatin1String(" TO "), Qt::CaseInsensitive))
        return r; // the transaction stays open, as on a file
    if (keyword == QLatin1String("ROLLBACK") || keyword == QLatin1String("COMMIT") || text == QLatin1String("COMMIT")) {
        // What the cache knows of the tables holds past a commit (a change of columns empties it
        // when made); a rollback may undo such a change. Read again after every save, the
        // catalogue cost a save a round trip and milliseconds for each table it read.
        if (keyword == QLatin1String("ROLLBACK"))
            forgetRelations();
        m_writeLocked = false;
        undoom();
        m_outerSavepoint.clear();
    }
    return r;
}

bool Server::writesTempOnly(const QString &sql)
{
    QString schema, table;
    if (!writtenTable(sql, &schema, &table))
        return false;
    if (schema.compare(QLatin1String("temp"), Qt::CaseInsensitive) == 0)
        return true;
    return schema.isEmpty() && m_tempTables.contains(table.toLower());
}

ResultPtr Server::emptyTempTable(const QString &sql, bool open)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*DELETE\\s+FROM\\s+(?:temp\\s*\\.\\s*)?(\\w+)\\s*;?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = whole.match(sql);
    if (!m.hasMatch())
        return nullptr;
    const QString name = m.captured(1).toLower();
    const bool named = sql.contains(QRegularExpression(QStringLiteral("FROM\\s+temp\\s*\\."), QRegularExpression::CaseInsensitiveOption));
    if ((!named && !m_tempTables.contains(name)) || m_triggered.contains(name) || m_kept.contains(name))
        return nullptr;
    // The rows counted and the table emptied in one round trip; pg_temp names this connection's
    // own table, never a table of the schema of the same name.
    const QByteArray table = "pg_temp." + Connection::quoteName(name).toUtf8();
    // A table of a few pages is emptied by a DELETE: a TRUNCATE makes new files for the table
    // and each index, milliseconds each time a build empties a table of a handful of rows. What
    // the deleted rows leave is walked until the table outgrows those pages and is truncated.
    {
        const QByteArray size = "(SELECT pg_relation_size('" + QByteArray(table).replace('\'', "''") + "'::regclass))";
        const QByteArray small = "SELECT " + size + "; DELETE FROM " + table + " WHERE " + size + " <= " +
                                 QByteArray::number(kSmallWorkTableBytes);
        if (!PQsendQuery(m_conn, small.constData()))
            raise(nullptr, sql);
        ResultPtr measured, deleted;
        bool failed = false;
        while (PGresult *next = PQgetResult(m_conn)) {
            ResultPtr r(next);
            const ExecStatusType st = PQresultStatus(r.get());
            if (st == PGRES_TUPLES_OK && !measured)
                measured = std::move(r);
            else if (st == PGRES_COMMAND_OK)
                deleted = std::move(r);
            else
                failed = true;
        }
        if (failed || !measured || !deleted || PQntuples(measured.get()) != 1) {
            m_kept.insert(name);
            if (open)
                ResultPtr(PQexec(m_conn, "ROLLBACK TO tavrin_statement"));
            return nullptr;
        }
        if (std::atoll(PQgetvalue(measured.get(), 0, 0)) <= kSmallWorkTableBytes)
            return deleted;
    }
    const QByteArray text = "SELECT count(*) FROM " + table + "; TRUNCATE " + table;
    if (!PQsendQuery(m_conn, text.constData()))
        raise(nullptr, sql);
    ResultPtr counted, emptied;
    bool failed = false;
    while (PGresult *next = PQgetResult(m_conn)) {
        ResultPtr r(next);
        const ExecStatusType st = PQresultStatus(r.get());
        if (st == PGRES_TUPLES_OK && !counted)
            counted = std::move(r);
        else if (st == PGRES_COMMAND_OK)
            emptied = std::move(r);
        else
            failed = true;
    }
    if (failed || !counted || !emptied || PQntuples(counted.get()) != 1) {
        // Not a plain table (a view, one a key refers to): the DELETE as written, from now on.
        m_kept.insert(name);
        if (open)
            ResultPtr(PQexec(m_conn, "ROLLBACK TO tavrin_statement"));
        return nullptr;
    }
    m_emptiedRows = std::atoll(PQgetvalue(counted.get(), 0, 0));
    m_emptied = emptied.get();
    return emptied;
}

long long Server::fillEmptied(const QString &quotedName, const QStringList &named, const std::function<long long()> &insert,
                              bool joinsAsWritten)
{
    if (m_doomed || !inTransaction())
        return insert();
    // The planner's limit for reordering joins, 1 for the fill (the FROM list's order kept) and
    // put back after it; set inside the fill's savepoint, so that a failed fill undoes it too.
    QByteArray joinLimit;
    const auto keepWrittenJoins = [&] {
        if (!joinsAsWritten)
            return;
        const ResultPtr current = catalog("SELECT current_setting('join_collapse_limit')", 0, nullptr);
        if (!current || PQresultStatus(current.get()) != PGRES_TUPLES_OK || PQntuples(current.get()) != 1)
            raise(current.get(), QStringLiteral("SELECT current_setting('join_collapse_limit')"));
        joinLimit = QByteArray::number(std::atoi(PQgetvalue(current.get(), 0, 0)));
        exec("SET LOCAL join_collapse_limit = 1");
    };
    const auto restoreJoins = [&] {
        if (!joinLimit.isEmpty())
            exec(QByteArray("SET LOCAL join_collapse_limit = " + joinLimit).constData());
    };
    // What is set aside and how it is made again: the table's indexes (a unique key's by its
    // constraint, where no foreign key leans on it) and the statement trigger that keeps every
    // inserted row for last_insert_rowid. A year's rows went into two indexes one at a time, and
    // into that list, in a third of a report's build; an index built once over them sorts them.
    // The rows' numbering (the key's default) stays; its row trigger, whose condition each row
    // tested, goes aside too when the INSERT names neither the rowid nor a numbered column and
    // the rowid is numbered by default: the numbered key itself, or a work table's copy of its
    // key (currval of the sequence a column before it takes its next number from). Each row then
    // takes the default's next number, which never passes the sequence nor is Null, and a copy
    // equal to it, so the trigger would run for none of them.
    // The table's checks go aside too, as a file leaves them out of an unchecked statement (the
    // fill's values come from checked columns or its casts): a year's rows tested each, the date's
    // check a microsecond a row. They come back NOT VALID, so the rows after the fill are checked
    // and these are not read again.
    // A company table filled again whole is a report's, written again at every print: it goes
    // unlogged (it is empty now, so nothing is rewritten) and stays so; a crash leaves it empty for
    // the next print. One a foreign key names either way keeps its log, as the server requires.
    static const char *const asideSql =
        "SELECT format('DROP INDEX %s', i.indexrelid::regclass), pg_get_indexdef(i.indexrelid) FROM pg_index i "
        "WHERE i.indrelid = $1::regclass AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conindid = i.indexrelid) "
        "UNION ALL SELECT format('ALTER TABLE %s DROP CONSTRAINT %I', c.conrelid::regclass, c.conname), "
        "format('ALTER TABLE %s ADD CONSTRAINT %I %s', c.conrelid::regclass, c.conname, pg_get_constraintdef(c.oid)) "
        "FROM pg_constraint c WHERE c.conrelid = $1::regclass AND c.contype IN ('u', 'p') "
        "AND NOT EXISTS (SELECT 1 FROM pg_constraint f WHERE f.contype = 'f' AND f.conindid = c.conindid) "
        "UNION ALL SELECT format('ALTER TABLE %s DISABLE TRIGGER %I', t.tgrelid::regclass, t.tgname), "
        "format('ALTER TABLE %s ENABLE TRIGGER %I', t.tgrelid::regclass, t.tgname) FROM pg_trigger t "
        "WHERE t.tgrelid = $1::regclass AND t.tgenabled <> 'D' AND t.tgfoid = to_regproc('public.tavrin_rowid_last') "
        "UNION ALL SELECT format('ALTER TABLE %s DISABLE TRIGGER %I', t.tgrelid::regclass, t.tgname), "
        "format('ALTER TABLE %s ENABLE TRIGGER %I', t.tgrelid::regclass, t.tgname) FROM pg_trigger t "
        "JOIN pg_class r ON r.oid = t.tgrelid JOIN pg_attribute a ON a.attrelid = t.tgrelid AND a.attname = 'rowid' "
        "JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
        "WHERE $2::text[] IS NOT NULL AND t.tgrelid = $1::regclass AND t.tgenabled <> 'D' AND t.tgname = 'rowid_' || r.relname "
        "AND (pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%' OR EXISTS (SELECT 1 FROM pg_attribute k "
        "JOIN pg_attrdef kd ON kd.adrelid = k.attrelid AND kd.adnum = k.attnum WHERE k.attrelid = t.tgrelid "
        "AND k.attnum < a.attnum AND pg_get_expr(d.adbin, d.adrelid) LIKE 'currval(%' "
        "AND pg_get_expr(kd.adbin, kd.adrelid) = 'nextval(' || substr(pg_get_expr(d.adbin, d.adrelid), 9))) "
        "AND NOT EXISTS (SELECT 1 FROM pg_attribute n LEFT JOIN pg_attrdef nd ON nd.adrelid = n.attrelid AND nd.adnum = n.attnum "
        "WHERE n.attrelid = t.tgrelid AND n.attname = ANY ($2::text[]) "
        "AND (n.attname = 'rowid' OR pg_get_expr(nd.adbin, nd.adrelid) LIKE 'nextval(%')) "
        "UNION ALL SELECT format('ALTER TABLE %s DROP CONSTRAINT %I', c.conrelid::regclass, c.conname), "
        "format('ALTER TABLE %s ADD CONSTRAINT %I %s NOT VALID', c.conrelid::regclass, c.conname, "
        "regexp_replace(pg_get_constraintdef(c.oid), ' NOT VALID$', '')) "
        "FROM pg_constraint c WHERE c.conrelid = $1::regclass AND c.contype = 'c' "
        "UNION ALL SELECT format('ALTER TABLE %s SET UNLOGGED', r.oid::regclass), '' FROM pg_class r "
        "WHERE r.oid = $1::regclass AND r.relpersistence = 'p' AND NOT EXISTS (SELECT 1 FROM pg_constraint f "
        "WHERE f.contype = 'f' AND (f.conrelid = r.oid OR f.confrelid = r.oid))";
    const QByteArray name = quotedName.toUtf8();
    // The named columns as an array's text (plain names, each quoted); Null for none named.
    QByteArray columns;
    for (const QString &c : named)
        columns += (columns.isEmpty() ? "{\"" : ",\"") + c.toUtf8().replace('\\', "\\\\").replace('"', "\\\"") + '"';
    if (!columns.isEmpty())
        columns += '}';
    const char *values[] = {name.constData(), columns.isEmpty() ? nullptr : columns.constData()};
    const ResultPtr aside = catalog(asideSql, 2, values);
    if (!aside || PQresultStatus(aside.get()) != PGRES_TUPLES_OK)
        raise(aside.get(), QString::fromLatin1(asideSql));
    if (PQntuples(aside.get()) == 0 && !joinsAsWritten)
        return insert();
    // The last statement's savepoint goes first: a savepoint released takes every later one with it.
    const auto releaseHeld = [this] {
        if (m_heldStatementSavepoint)
            exec("RELEASE tavrin_statement");
        m_heldStatementSavepoint = false;
    };
    releaseHeld();
    exec("SAVEPOINT tavrin_fill");
    try {
        keepWrittenJoins();
        // Each way in one round trip: a report's table has a statement or two for each check.
        QByteArray setAside, madeAgain;
        for (int i = 0, n = PQntuples(aside.get()); i < n; ++i) {
            setAside += QByteArray(PQgetvalue(aside.get(), i, 0)) + ";\n";
            madeAgain += QByteArray(PQgetvalue(aside.get(), n - 1 - i, 1)) + ";\n";
        }
        if (!setAside.isEmpty())
            exec(setAside.constData());
        const long long rows = insert();
        releaseHeld();
        restoreJoins();
        exec(QByteArray(madeAgain + "RELEASE tavrin_fill").constData());
        return rows;
    } catch (...) {
        // The table as it was before the fill, indexes, triggers and checks with it; a transaction that can
        // no longer run statements is undone whole by its end.
        m_heldStatementSavepoint = false;
        if (!m_doomed && !m_lost && PQstatus(m_conn) == CONNECTION_OK)
            ResultPtr(PQexec(m_conn, "ROLLBACK TO tavrin_fill; RELEASE tavrin_fill"));
        throw;
    }
}

QStringList Server::triggerStatements(const QString &sql)
{
    static const QRegularExpression create(
        QStringLiteral("^\\s*CREATE\\s+(TEMP\\s+|TEMPORARY\\s+)?TRIGGER\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(?:(\\w+)\\.)?(\\w+)\\s+"
                       "(BEFORE|AFTER|INSTEAD\\s+OF)\\s+(INSERT|DELETE|UPDATE(?:\\s+OF\\s+[\\w\\s,]+?)?)\\s+ON\\s+([\\w.]+)\\s+"
                       "(?:FOR\\s+EACH\\s+ROW\\s+)?(?:WHEN\\s+(.*?)\\s+)?BEGIN\\s+(.*)\\bEND\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression drop(
        QStringLiteral("^\\s*DROP\\s+TRIGGER\\s+(IF\\s+EXISTS\\s+)?(?:(\\w+)\\.)?(\\w+)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression raising(
        QStringLiteral("^SELECT\\s+RAISE\\s*\\(\\s*(ABORT|FAIL|ROLLBACK|IGNORE)\\s*(?:,\\s*('(?:[^']|'')*'))?\\s*\\)\\s*(?:WHERE\\s+(.*))?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QString fn = QStringLiteral("tavrin_trigger_");
    if (const QRegularExpressionMatch m = drop.match(sql); m.hasMatch()) {
        const QString name = m.captured(3).toLower();
        {
            const QByteArray find = QStringLiteral("SELECT c.oid::regclass::text FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
                                                   "WHERE t.tgname = %1 AND NOT t.tgisinternal ORDER BY "
                                                   "c.relnamespace <> pg_my_temp_schema(), c.relnamespace <> to_regnamespace(current_schema())::oid LIMIT 1")
                                        .arg(Connection::quote(name)).toUtf8();
            ResultPtr r(PQexec(m_conn, find.constData()));
            if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK)
                raise(r.get(), sql);
            if (PQntuples(r.get()) == 0) {
                if (!m.captured(1).isEmpty())
                    return {QStringLiteral("SELECT 1")};
                throw rt::Error(kGenericFailure, QStringLiteral("no such trigger: ") + m.captured(3));
            }
            const QString table = QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
            return {QStringLiteral("DROP TRIGGER %1 ON %2").arg(Connection::quoteName(name), table)};
        }
    }
    const QRegularExpressionMatch m = create.match(sql);
    if (!m.hasMatch())
        return {};
    const bool temp = !m.captured(1).isEmpty();
    const QString schema = m.captured(2);
    const QString name = m.captured(3).toLower();
    const QString timing = m.captured(4).simplified().toUpper();
    const QString event = m.captured(5).simplified();
    QString table = m.captured(6);
    m_triggered.insert(table.section(QLatin1Char('.'), -1).toLower());
    if (!schema.isEmpty() && !table.contains(QLatin1Char('.')))
        table = schema + QLatin1Char('.') + table; // a trigger of the user file is on its table
    const bool deleting = event.startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
    const QString row = deleting ? QStringLiteral("OLD") : QStringLiteral("NEW");
    const QString pass = timing == QLatin1String("AFTER") ? QStringLiteral("RETURN NULL;") : QStringLiteral("RETURN %1;").arg(row);
    QString body;
    if (!m.captured(7).isEmpty())
        body += QStringLiteral("IF NOT coalesce((%1)::boolean, false) THEN %2 END IF;\n")
                    .arg(serverStatementText(m.captured(7), nullptr, &m_aliases), pass);
    for (const QString &step : splitStatements(m.captured(8))) {
        const QString t = step.trimmed();
        if (const QRegularExpressionMatch r = raising.match(t); r.hasMatch()) {
            const QString what = r.captured(1).toUpper() == QLatin1String("IGNORE")
                                     ? QStringLiteral("RETURN NULL;")
                                     : QStringLiteral("RAISE EXCEPTION USING MESSAGE = %1;")
                                           .arg(r.captured(2).isEmpty() ? QStringLiteral("'raised'") : r.captured(2));
            body += r.captured(3).isEmpty()
                        ? what + QLatin1Char('\n')
                        : QStringLiteral("IF coalesce((%1)::boolean, false) THEN %2 END IF;\n")
                              .arg(serverStatementText(r.captured(3), nullptr, &m_aliases), what);
        } else if (!t.isEmpty()) {
            body += serverStatementText(t, nullptr, &m_aliases) + QLatin1String(";\n");
        }
    }
    // A file's TEMP trigger ends with the connection: its function lives in the connection's
    // temporary schema and takes the trigger with it when dropped.
    const QString function = (temp ? QStringLiteral("pg_temp.") : schema.isEmpty() ? QString() : schema + QLatin1Char('.'))
                             + fn + name;
    const QString timingWord = timing.startsWith(QLatin1String("INSTEAD")) ? QStringLiteral("INSTEAD OF") : timing;
    return {QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $tavrin$\nBEGIN\n%2%3\nEND $tavrin$")
                .arg(function, body, pass),
            QStringLiteral("CREATE TRIGGER %1 %2 %3 ON %4 FOR EACH ROW EXECUTE FUNCTION %5()")
                .arg(Connection::quoteName(name), timingWord, event, table, function)};
}

ResultPtr Server::run(const QString &sql, const Params &params)
{
    m_emptied = nullptr;
    const QString keyword = firstKeyword(sql);
    if (!m_sent.empty() && !isTransactionWord(keyword) && !joinsPipeline(sql, keyword, params))
        flushWrites();
    // The text in capitals only for the words that end a transaction in some of their forms.
    const bool ends = keyword == QLatin1String("COMMIT") || keyword == QLatin1String("END")
                      || (keyword == QLatin1String("ROLLBACK")
                          && !sql.simplified().toUpper().contains(QLatin1String(" TO ")))
                      || (keyword == QLatin1String("RELEASE") && !m_outerSavepoint.isEmpty()
                          && sql.simplified().toUpper().endsWith(m_outerSavepoint.toUpper()));
    if (m_lost || PQstatus(m_conn) == CONNECTION_BAD) {
        m_lost = true;
        if (m_open) {
            // The transaction went with the connection: its rollback is done, anything else fails.
            if (ends) {
                m_open = false;
                m_writeLocked = false;
                undoom();
                m_outerSavepoint.clear();
                if (keyword == QLatin1String("ROLLBACK"))
                    return nullptr;
            }
            raiseLost();
        }
        reconnect();
    }
    const bool wasOpen = m_open;
    try {
        ResultPtr r = runStatement(sql, params);
        if (keyword == QLatin1String("BEGIN") || (keyword == QLatin1String("SAVEPOINT") && !wasOpen))
            m_open = inTransaction();
        else if (ends)
            m_open = false;
        return r;
    } catch (...) {
        if (PQstatus(m_conn) != CONNECTION_BAD)
            throw;
        m_lost = true;
        if (wasOpen) {
            if (ends)
                m_open = false;
            raiseLost();
        }
        // Outside a transaction: once more on a new connection, unless a write may have reached
        // the server before it went.
        if (isDataWrite(keyword))
            raiseLost();
        reconnect();
        ResultPtr r = runStatement(sql, params);
        if (keyword == QLatin1String("BEGIN") || keyword == QLatin1String("SAVEPOINT"))
            m_open = inTransaction();
        return r;
    }
}

ResultPtr Server::runStatement(const QString &sql, const Params &params)
{
    const QString keyword = firstKeyword(sql);
    // A text with a keyword and no ';' anywhere is one statement; any other is split to see.
    if (keyword.isEmpty() || sql.contains(QLatin1Char(';'))) {
        const QStringList parts = splitStatements(sql);
        if (parts.size() > 1)
            throw rt::Error(kGenericFailure, QStringLiteral("Characters found after end of SQL statement."));
        if (parts.isEmpty())
            return nullptr;
    }
    if (keyword == QLatin1String("CREATE") || keyword == QLatin1String("DROP")) {
        if (const QStringList steps = triggerStatements(sql); !steps.isEmpty()) {
            ResultPtr r;
            for (const QString &step : steps)
                r = run(step, {});
            return r;
        }
    }
    if (isTransactionWord(keyword))
        return transactionWord(sql, keyword);

    // Inside a transaction a failed statement undoes itself alone, as on a database file; outside
    // one, a write takes the schema's write lock for its own length.
    const bool open = inTransaction();
    const bool write = isDataWrite(keyword) && !writesTempOnly(sql);
    if (open) {
        if (m_doomed)
            raiseDoomed(); // the save lost a lock, or a write sent ahead failed: nothing more of it runs
        if (write && !m_writeLocked) {
            lockForWrite(); // a deferred transaction's first write, as a file takes its write lock then
            m_writeLocked = true;
        }
        // The last statement's savepoint is released with this one's taken, sent with the
        // statement itself where runOne can (one round trip), else before it.
        m_savepointPending = true;
        m_statementSavepointTaken = false;
    } else if (write) {
        begin();
    }
    try {
        if (keyword == QLatin1String("DELETE") && params.empty())
            takeStatementSavepoint();
        ResultPtr r = keyword == QLatin1String("DELETE") && params.empty() ? emptyTempTable(sql, open) : nullptr;
        if (!r)
            r = runOne(sql, params, false);
        if (open)
            m_heldStatementSavepoint = true; // released with the next statement's, or by the end
        else if (write)
            exec("COMMIT");
        if (keyword == QLatin1String("CREATE") || keyword == QLatin1String("DROP") || keyword == QLatin1String("ALTER")) {
            forgetRelations();
            // Prepared reads of a table whose columns changed would refuse to run again.
            m_prepared.clear();
            ResultPtr(PQexec(m_conn, "DEALLOCATE ALL"));
            const QStringList words = sql.simplified().split(QLatin1Char(' '));
            if (keyword == QLatin1String("CREATE") && words.size() > 3
                && (words[1].compare(QLatin1String("TEMP"), Qt::CaseInsensitive) == 0
                    || words[1].compare(QLatin1String("TEMPORARY"), Qt::CaseInsensitive) == 0)) {
                int at = 3;
                if (words.size() > 6 && words[3].compare(QLatin1String("IF"), Qt::CaseInsensitive) == 0)
                    at = 6;
                QString name = words[at].section(QLatin1Char('('), 0, 0);
                name.remove(QLatin1Char('"'));
                m_tempTables.insert(name.toLower());
            }
            if (keyword == QLatin1String("DROP") && words.size() > 2
                && words[1].compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0) {
                // Dropped, the name may stand for a table of the schema again.
                QString name = words.last().section(QLatin1Char('.'), -1);
                name.remove(QLatin1Char('"')).remove(QLatin1Char(';'));
                m_tempTables.remove(name.toLower());
                m_kept.remove(name.toLower());
            }
        }
        return r;
    } catch (...) {
        // A statement that failed before its savepoint was taken left the last one held.
        const bool taken = m_statementSavepointTaken;
        m_savepointPending = false;
        m_statementSavepointTaken = false;
        if (PQtransactionStatus(m_conn) != PQTRANS_IDLE) {
            if (open) {
                if (taken)
                    ResultPtr(PQexec(m_conn, "ROLLBACK TO tavrin_statement; RELEASE tavrin_statement"));
            } else {
                ResultPtr(PQexec(m_conn, "ROLLBACK"));
            }
        }
        // A lock lost to another desk inside a save dooms the save: on a file the write lock
        // taken at its start keeps this from happening half-way.
        try {
            throw;
        } catch (const rt::Error &e) {
            if (open && e.number() == rt::err::Busy)
                m_doomed = true;
        } catch (...) {
        }
        throw;
    }
}

void Server::takeStatementSavepoint()
{
    if (!m_savepointPending)
        return;
    m_savepointPending = false;
    exec(m_heldStatementSavepoint ? "RELEASE tavrin_statement; SAVEPOINT tavrin_statement" : "SAVEPOINT tavrin_statement");
    m_heldStatementSavepoint = false;
    m_statementSavepointTaken = true;
}

bool Server::sendStatementSavepoint()
{
    if (!PQenterPipelineMode(m_conn))
        return false;
    if (m_heldStatementSavepoint
        && !PQsendQueryParams(m_conn, "RELEASE tavrin_statement", 0, nullptr, nullptr, nullptr, nullptr, 0))
        return false;
    return PQsendQueryParams(m_conn, "SAVEPOINT tavrin_statement", 0, nullptr, nullptr, nullptr, nullptr, 0);
}

ResultPtr Server::pipelinedResult(bool mayWait, bool withSavepoint)
{
    const SentFailure sent = takeSentAnswers(mayWait);
    ResultPtr refused;
    bool savepointTaken = true;
    for (int k = !withSavepoint ? 0 : m_heldStatementSavepoint ? 2 : 1; k > 0; --k) {
        ResultPtr step = waitResult(false);
        if (savepointTaken && (!step || PQresultStatus(step.get()) != PGRES_COMMAND_OK)) {
            savepointTaken = false;
            refused = std::move(step);
        }
    }
    ResultPtr r = waitResult(mayWait);
    ResultPtr sync = waitResult(false);
    const bool synced = sync && PQresultStatus(sync.get()) == PGRES_PIPELINE_SYNC;
    const bool left = PQexitPipelineMode(m_conn) == 1;
    m_savepointPending = false;
    if (withSavepoint)
        m_heldStatementSavepoint = false;
    if (sent.failed)
        failSave(sent); // what followed it in the pipeline did not run
    if (!savepointTaken || !synced || !left)
        raise(refused.get(), QStringLiteral("SAVEPOINT tavrin_statement"));
    m_statementSavepointTaken = withSavepoint;
    return r;
}

std::shared_ptr<PendingChanges> Server::sendWrite(const QString &sql, const Params &params)
{
    if (!sendsAhead() || m_lost || m_doomed || !m_open || !m_writeLocked || m_sent.size() >= kMostSentAhead
        || PQstatus(m_conn) != CONNECTION_OK || PQtransactionStatus(m_conn) == PQTRANS_INERROR)
        return nullptr;
    const QString keyword = firstKeyword(sql);
    if (!isDataWrite(keyword) || !joinsPipeline(sql, keyword, params))
        return nullptr;
    Prepared &entry = m_prepared.find(sql)->second;
    m_emptied = nullptr;
    const Texts texts(params);
    // Under a savepoint of its own, as each statement of a save: a failure whose count its caller
    // reads undoes it alone.
    const int savepointSteps = m_heldStatementSavepoint ? 2 : 1;
    const bool sent = sendStatementSavepoint() && (entry.planEachRun
                          ? PQsendQueryParams(m_conn, entry.text.constData(), int(params.size()), entry.types.data(),
                                              texts.pointers.data(), nullptr, nullptr, 0)
                          : PQsendQueryPrepared(m_conn, entry.name.constData(), int(params.size()),
                                                texts.pointers.data(), nullptr, nullptr, 0));
    if (!sent) {
        if (m_sent.empty())
            PQexitPipelineMode(m_conn);
        flushWrites();
        if (PQstatus(m_conn) == CONNECTION_BAD) {
            m_lost = true;
            raiseLost();
        }
        raise(nullptr, sql);
    }
    m_heldStatementSavepoint = true;
    auto changes = std::make_shared<PendingChanges>();
    changes->server = this;
    m_sent.push_back({sql, changes, savepointSteps});
    return changes;
}

bool Server::joinsPipeline(const QString &sql, const QString &keyword, const Params &params)
{
    if (!isCacheable(keyword) || sql.contains(QLatin1Char(';'))
        || (keyword == QLatin1String("DELETE") && params.empty()))
        return false; // split, or a work table's emptying (emptyTempTable)
    const auto it = m_prepared.find(sql);
    if (it == m_prepared.end())
        return false;
    const Prepared &entry = it->second;
    if (int(params.size()) != entry.params || entry.types.size() != params.size())
        return false;
    const Texts texts(params);
    for (size_t k = 0; k < params.size(); ++k)
        if (!fitsType(entry.types[k], params[k], texts.pointers[k]))
            return false; // a variant to prepare first
    return true;
}

Server::SentFailure Server::takeSentAnswers(bool mayWait)
{
    SentFailure failure;
    std::vector<SentWrite> sent;
    sent.swap(m_sent);
    for (size_t i = 0; i < sent.size(); ++i) {
        SentWrite &w = sent[i];
        ResultPtr refused;
        for (int k = w.savepointSteps; k > 0; --k) {
            ResultPtr step = waitResult(false);
            if (!refused && (!step || PQresultStatus(step.get()) != PGRES_COMMAND_OK))
                refused = std::move(step);
        }
        ResultPtr r = waitResult(mayWait);
        const ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        w.changes->server = nullptr;
        if (!refused && (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)) {
            w.changes->rows = changes(r.get());
        } else if (!failure.failed) {
            failure.failed = true;
            failure.result = refused ? std::move(refused) : std::move(r);
            failure.sql = w.sql;
            failure.changes = w.changes.get();
            failure.last = !refused && i + 1 == sent.size();
        }
    }
    return failure;
}

void Server::flushWrites(const PendingChanges *reading)
{
    if (m_sent.empty())
        return;
    ++m_roundTrips;
    const bool synced = PQpipelineSync(m_conn) == 1;
    SentFailure sent = takeSentAnswers(true);
    const ResultPtr sync = synced ? waitResult(false) : nullptr;
    const bool left = PQexitPipelineMode(m_conn) == 1;
    if (!sent.failed && (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC || !left)) {
        sent.failed = true;
        sent.sql = QStringLiteral("SYNC");
    }
    if (sent.failed)
        failSave(sent, reading);
}

void Server::failSave(const SentFailure &f, const PendingChanges *reading)
{
    m_owner.endWait();
    if (PQstatus(m_conn) == CONNECTION_BAD) {
        m_lost = true;
        raiseLost();
    }
    if (reading && f.changes == reading && f.last) {
        // Its caller reads this write's count: it fails alone, as it would have run alone.
        ++m_roundTrips;
        ResultPtr(PQexec(m_conn, "ROLLBACK TO tavrin_statement; RELEASE tavrin_statement"));
        m_heldStatementSavepoint = false;
        try {
            raise(f.result.get(), f.sql);
        } catch (const rt::Error &e) {
            if (e.number() == rt::err::Busy)
                m_doomed = true; // a lock lost to another desk dooms the save, as a statement's does
            throw;
        }
    }
    try {
        raise(f.result.get(), f.sql);
    } catch (const rt::Error &e) {
        m_doomed = true;
        m_doomedBy = e;
        throw;
    }
}

void Server::raiseDoomed()
{
    if (m_doomedBy)
        throw rt::Error(*m_doomedBy);
    rt::raise(rt::err::Busy);
}

ResultPtr Server::commitSent()
{
    ++m_roundTrips;
    m_heldStatementSavepoint = false;
    const bool sentCommit = PQsendQueryParams(m_conn, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1
                            && PQpipelineSync(m_conn) == 1;
    const SentFailure sent = takeSentAnswers(true);
    ResultPtr r = sentCommit ? waitResult(false) : nullptr;
    const ResultPtr sync = sentCommit ? waitResult(false) : nullptr;
    PQexitPipelineMode(m_conn);
    const bool committed = !sent.failed && r && PQresultStatus(r.get()) == PGRES_COMMAND_OK;
    m_writeLocked = false;
    undoom();
    m_outerSavepoint.clear();
    if (committed)
        return r;
    // Nothing of the save stays: what followed the failed write did not run, the commit with it.
    m_owner.endWait();
    if (PQstatus(m_conn) == CONNECTION_BAD) {
        m_lost = true;
        raiseLost();
    }
    if (PQtransactionStatus(m_conn) != PQTRANS_IDLE) {
        ++m_roundTrips;
        ResultPtr(PQexec(m_conn, "ROLLBACK"));
    }
    forgetRelations();
    m_open = false;
    if (sent.failed)
        raise(sent.result.get(), sent.sql);
    raise(r.get(), QStringLiteral("COMMIT"));
}

void Server::discardSent()
{
    ++m_roundTrips;
    PQpipelineSync(m_conn);
    takeSentAnswers(false);
    waitResult(false);
    PQexitPipelineMode(m_conn);
}

void Server::undoFailedStatement()
{
    if (PQtransactionStatus(m_conn) != PQTRANS_INERROR)
        return;
    // Inside a transaction the statement runs under its savepoint; a write outside one under the
    // transaction run() began for it.
    ResultPtr r(PQexec(m_conn, "ROLLBACK TO tavrin_statement"));
    if (r && PQresultStatus(r.get()) == PGRES_COMMAND_OK)
        return;
    ResultPtr(PQexec(m_conn, "ROLLBACK"));
    begin();
}

Server::Prepared &Server::prepare(const QString &sql, const Params &params)
{
    flushWrites();
    int wanted = 0;
    takeStatementSavepoint(); // a prepare that fails undoes itself under it
    const QString text = serverStatementText(sql, &wanted, &m_aliases);
    if (m_prepared.size() >= kStatementCacheSize) {
        // Screens paste values into texts: start over rather than grow.
        m_prepared.clear();
        ResultPtr(PQexec(m_conn, "DEALLOCATE ALL"));
    }
    Prepared p;
    p.name = "tv" + QByteArray::number(++m_preparedSeq);
    p.params = wanted;
    p.text = text.toUtf8();
    // A numbered parameter the statement leaves out (?2 without ?1) is a text. The text is
    // read once for its $n: a search for each would take a save's thousand-parameter
    // INSERT of many lines tens of milliseconds at its first preparing.
    const std::vector<int> uses = parameterUses(text, wanted);
    std::vector<Oid> types(size_t(wanted), 0);
    for (int k = 1; k <= wanted; ++k)
        if (uses[size_t(k)] == 0)
            types[size_t(k - 1)] = 25;
    // A parameter cast in one place and used in another has the cast's type in every place,
    // as the server's own cast would give it; the function then reads other kinds of value
    // (a variant prepared for them) as a file does.
    static const QRegularExpression castOf(QStringLiteral("tavrin_(integer|real|numeric)\\(\\s*\\$([0-9]+)\\s*\\)"));
    for (auto it = castOf.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int k = m.captured(2).toInt();
        if (k >= 1 && k <= wanted && !types[size_t(k - 1)]
            && text.count(QRegularExpression(QStringLiteral("\\$%1(?![0-9])").arg(k))) > 1)
            types[size_t(k - 1)] = m.captured(1) == QLatin1String("integer") ? kInt8
                                   : m.captured(1) == QLatin1String("real")  ? kFloat8
                                                                             : kNumeric;
    }
    // A parameter used in two places may be typed apart by the server (a value selected
    // into a column and compared with another); then its value says which. A failed
    // prepare would spoil an open transaction, so it runs under a savepoint of its own.
    const bool repeated = std::any_of(uses.begin(), uses.end(), [](int n) { return n > 1; });
    const bool guarded = repeated && PQtransactionStatus(m_conn) == PQTRANS_INTRANS;
    if (guarded)
        exec("SAVEPOINT tavrin_prepare");
    ResultPtr r(PQprepare(m_conn, p.name.constData(), text.toUtf8().constData(), wanted, types.data()));
    if (repeated && r && PQresultStatus(r.get()) != PGRES_COMMAND_OK && sqlState(r.get()) == "42P08"
        && int(params.size()) == wanted) {
        if (guarded)
            exec("ROLLBACK TO tavrin_prepare");
        for (int k = 0; k < wanted; ++k)
            if (!types[size_t(k)])
                types[size_t(k)] = typeOfValue(params[size_t(k)]);
        r.reset(PQprepare(m_conn, p.name.constData(), text.toUtf8().constData(), wanted, types.data()));
    }
    // A parameter still untyped (one only tested for Null, a text both selected and
    // compared): the one the server names takes its value's type, a text or Null text.
    for (int tries = 0; tries < wanted && int(params.size()) == wanted; ++tries) {
        const int k = untypedParameter(r.get());
        if (k < 1 || k > wanted || types[size_t(k - 1)] != 0)
            break;
        const Oid type = typeOfValue(params[size_t(k - 1)]);
        types[size_t(k - 1)] = type ? type : 25;
        if (guarded)
            exec("ROLLBACK TO tavrin_prepare");
        else
            undoFailedStatement();
        r.reset(PQprepare(m_conn, p.name.constData(), text.toUtf8().constData(), wanted, types.data()));
    }
    if (guarded && r && PQresultStatus(r.get()) == PGRES_COMMAND_OK)
        exec("RELEASE tavrin_prepare");
    if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK)
        raise(r.get(), sql);
    if (wanted > 0) {
        ResultPtr d(PQdescribePrepared(m_conn, p.name.constData()));
        if (d && PQresultStatus(d.get()) == PGRES_COMMAND_OK && PQnparams(d.get()) == wanted)
            for (int k = 0; k < wanted; ++k)
                p.types.push_back(PQparamtype(d.get(), k));
    }
    return m_prepared.emplace(sql, std::move(p)).first->second;
}

void Server::prepareOnly(const QString &sql)
{
    if (!isCacheable(firstKeyword(sql)) || m_prepared.count(sql))
        return;
    int wanted = 0;
    serverStatementText(sql, &wanted, &m_aliases);
    // Null values: a parameter the text leaves untyped is a text, as a Null bound there takes.
    prepare(sql, Params(size_t(wanted)));
}

ResultPtr Server::runOne(const QString &sql, const Params &params, bool)
{
    const QString keyword = firstKeyword(sql);
    const bool mayWait = isDataWrite(keyword) || keyword == QLatin1String("CREATE") || keyword == QLatin1String("DROP")
                         || keyword == QLatin1String("ALTER") || keyword == QLatin1String("LOCK");
    Texts texts(params);
    int wanted = 0;
    if (isCacheable(keyword)) {
        auto it = m_prepared.find(sql);
        Prepared *entry = it == m_prepared.end() ? &prepare(sql, params) : &it->second;
        if (int(params.size()) != entry->params)
            throw rt::Error(kGenericFailure, QStringLiteral("The statement takes %1 parameters; %2 were given.")
                                                 .arg(entry->params).arg(params.size()));
        if (m_savepointPending && entry->types.size() == params.size())
            for (size_t k = 0; k < params.size(); ++k)
                if (!fitsType(entry->types[k], params[k], texts.pointers[k])) {
                    takeStatementSavepoint(); // the values may need a variant prepared
                    break;
                }
        const QByteArray &name = statementFor(*entry, sql, params, texts.pointers);
        const bool planned = entry->planEachRun && name == entry->name && entry->types.size() == params.size();
        const auto started = std::chrono::steady_clock::now();
        // The statement's savepoint goes with it in one pipeline, after the writes sent ahead: one
        // round trip.
        const bool withSavepoint = m_savepointPending;
        const bool pipelined = withSavepoint || !m_sent.empty();
        if (withSavepoint && !sendStatementSavepoint())
            raise(nullptr, sql);
        ++m_roundTrips;
        if (planned ? !PQsendQueryParams(m_conn, entry->text.constData(), int(params.size()), entry->types.data(),
                                         texts.pointers.data(), nullptr, nullptr, 0)
                    : !PQsendQueryPrepared(m_conn, name.constData(), int(params.size()), texts.pointers.data(), nullptr,
                                           nullptr, 0))
            raise(nullptr, sql);
        if (pipelined && !PQpipelineSync(m_conn))
            raise(nullptr, sql);
        ResultPtr r = pipelined ? pipelinedResult(mayWait, withSavepoint) : waitResult(mayWait);
        const ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
            raise(r.get(), sql);
        // Planning is a small part of a statement this long; a wrong kept plan is not.
        if (!planned && std::chrono::steady_clock::now() - started > kPlanEachRunAfter)
            entry->planEachRun = true;
        m_owner.endWait();
        return r;
    } else {
        takeStatementSavepoint();
        const QByteArray text = serverStatementText(sql, &wanted, &m_aliases).toUtf8();
        if (int(params.size()) != wanted)
            throw rt::Error(kGenericFailure, QStringLiteral("The statement takes %1 parameters; %2 were given.")
                                                 .arg(wanted).arg(params.size()));
        ++m_roundTrips;
        if (!PQsendQueryParams(m_conn, text.constData(), int(params.size()), nullptr, texts.pointers.data(), nullptr,
                               nullptr, 0))
            raise(nullptr, sql);
    }
    ResultPtr r = waitResult(mayWait);
    const ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        raise(r.get(), sql);
    m_owner.endWait();
    return r;
}

Oid Server::citextType()
{
    flushWrites();
    if (!m_citext) {
        ResultPtr r(PQexec(m_conn, "SELECT coalesce(to_regtype('citext')::oid, 25)"));
        m_citext = r && PQresultStatus(r.get()) == PGRES_TUPLES_OK ? Oid(std::strtoul(PQgetvalue(r.get(), 0, 0), nullptr, 10)) : 25;
    }
    return m_citext;
}

// A file compares and writes whatever kind of value a parameter is given; a prepared statement
// keeps the types the server took at its first preparing. A value its type cannot read (a word or
// a fraction in a whole number's place, a word in a number's) runs the text prepared again with
// that parameter typed by its value: a fraction double precision, a word citext (compared with a
// number as text, as a file compares a text with one). The other parameters keep their types.
const QByteArray &Server::statementFor(Prepared &entry, const QString &sql, const Params &params,
                                       const std::vector<const char *> &texts)
{
    if (entry.types.size() != params.size())
        return entry.name;
    QByteArray signature;
    for (size_t k = 0; k < params.size(); ++k) {
        if (fitsType(entry.types[k], params[k], texts[k]))
            continue;
        if (signature.isEmpty())
            signature.fill('.', qsizetype(params.size()));
        const std::size_t kind = params[k].storage().index();
        signature[qsizetype(k)] = kind == 7 || kind == 8 ? 't' : 'f';
    }
    if (signature.isEmpty())
        return entry.name;
    for (const auto &[typed, name] : entry.variants)
        if (typed == signature)
            return name;
    std::vector<Oid> types = entry.types;
    for (size_t k = 0; k < types.size(); ++k)
        if (signature.at(qsizetype(k)) == 't')
            types[k] = citextType();
        else if (signature.at(qsizetype(k)) == 'f')
            types[k] = kFloat8;
    int wanted = 0;
    const QByteArray text = serverStatementText(sql, &wanted, &m_aliases).toUtf8();
    const QByteArray name = "tv" + QByteArray::number(++m_preparedSeq);
    flushWrites();
    const bool guarded = PQtransactionStatus(m_conn) == PQTRANS_INTRANS;
    if (guarded)
        exec("SAVEPOINT tavrin_prepare");
    ResultPtr r(PQprepare(m_conn, name.constData(), text.constData(), int(types.size()), types.data()));
    const bool ok = r && PQresultStatus(r.get()) == PGRES_COMMAND_OK;
    if (guarded)
        exec(ok ? "RELEASE tavrin_prepare" : "ROLLBACK TO tavrin_prepare; RELEASE tavrin_prepare");
    // Types the text cannot take either: the statement's own, which says the value is no match.
    if (!ok)
        return entry.name;
    entry.variants.emplace_back(signature, name);
    return entry.variants.back().second;
}

long long Server::changes(const PGresult *r) const
{
    if (!r)
        return 0;
    if (r == m_emptied)
        return m_emptiedRows;
    const char *n = PQcmdTuples(const_cast<PGresult *>(r));
    return n && *n ? std::atoll(n) : 0;
}

void Server::script(const QString &sql)
{
    for (const QString &statement : splitStatements(sql))
        run(statement, {});
}

long long Server::lastInsertRowId()
{
    flushWrites();
    ++m_roundTrips;
    // The rowid trigger keeps the last one the connection wrote.
    ResultPtr r(PQexec(m_conn, inTransaction() ? "SAVEPOINT tavrin_statement; SELECT last_insert_rowid()"
                                               : "SELECT last_insert_rowid()"));
    long long id = 0;
    if (r && PQresultStatus(r.get()) == PGRES_TUPLES_OK)
        id = std::atoll(PQgetvalue(r.get(), 0, 0));
    if (inTransaction())
        ResultPtr(PQexec(m_conn, PQtransactionStatus(m_conn) == PQTRANS_INERROR
                                     ? "ROLLBACK TO tavrin_statement; RELEASE tavrin_statement"
                                     : "RELEASE tavrin_statement"));
    return id;
}

const ServerRelation *Server::relation(Oid table)
{
    if (table == InvalidOid)
        return nullptr;
    auto it = m_relations.find(table);
    if (it != m_relations.end())
        return it->second.get();
    const QByteArray oid = QByteArray::number(table);
    const char *values[] = {oid.constData()};
    ResultPtr r(catalog("SELECT n.nspname, c.relname, c.relpersistence = 't', a.attnum, a.attname,"
                        " coalesce(col_description(c.oid, a.attnum), format_type(a.atttypid, a.atttypmod)),"
                        " a.atthasdef, pg_get_expr(d.adbin, d.adrelid), obj_description(c.oid, 'pg_class')"
                        " FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                        " JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped"
                        " LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum"
                        " WHERE c.oid = $1::oid ORDER BY a.attnum",
                        1, values));
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        return nullptr; // a failed look-up only leaves the columns without kinds
    auto rel = std::make_unique<ServerRelation>();
    const int n = PQntuples(r.get());
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            rel->schema = QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
            rel->name = QString::fromUtf8(PQgetvalue(r.get(), 0, 1));
            rel->temporary = PQgetvalue(r.get(), 0, 2)[0] == 't';
            const QString declared = QString::fromUtf8(PQgetvalue(r.get(), 0, 8));
            rel->spelled = declared.compare(rel->name, Qt::CaseInsensitive) == 0 ? declared : rel->name;
        }
        ColumnInfo c;
        c.name = QString::fromUtf8(PQgetvalue(r.get(), i, 4));
        // The loader's comment: the declared type, a tab, the name as declared.
        QByteArray declared = QByteArray(PQgetvalue(r.get(), i, 5)).trimmed();
        const qsizetype tab = declared.indexOf('\t');
        if (tab >= 0) {
            const QString spelled = QString::fromUtf8(declared.mid(tab + 1));
            if (spelled.compare(c.name, Qt::CaseInsensitive) == 0)
                c.name = spelled;
            declared.truncate(tab);
        }
        c.kind = kindOfDeclaredType(declared.constData());
        if (declared.startsWith("double") || declared.startsWith("bigint") || declared.startsWith("integer")) {
            c.kind = declared.startsWith("double") ? Kind::Double : Kind::Integer;
        }
        if (c.kind == Kind::Text) {
            const qsizetype open = declared.indexOf('(');
            if (open > 0)
                c.size = declared.mid(open + 1, declared.indexOf(')') - open - 1).trimmed().toInt();
        }
        if (declared.toUpper().contains("PRIMARY KEY") && c.kind == Kind::Integer)
            c.rowidAlias = true;
        if (PQgetvalue(r.get(), i, 6)[0] == 't' && !PQgetisnull(r.get(), i, 7)) {
            c.hasDefault = true;
            QString d = QString::fromUtf8(PQgetvalue(r.get(), i, 7)).trimmed();
            d.remove(QRegularExpression(QStringLiteral("::[a-z ]+$")));
            bool number = false;
            const double v = d.toDouble(&number);
            if (d.size() >= 2 && d.startsWith(QLatin1Char('\'')) && d.endsWith(QLatin1Char('\'')))
                c.defaultValue = d.mid(1, d.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
            else if (number)
                c.defaultValue = d.contains(QLatin1Char('.')) ? rt::Variant(v) : rt::Variant(std::int64_t(v));
            else
                c.defaultIsExpression = true;
            if (!c.defaultIsExpression) {
                try {
                    c.defaultValue = convertForColumn(c.defaultValue, c);
                } catch (const rt::Error &) {
                    // A default the column's type does not take stays as the server wrote it.
                }
            }
        }
        if (c.name.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0)
            rel->hasRowid = true;
        rel->attnum.push_back(std::atoi(PQgetvalue(r.get(), i, 3)));
        rel->columns.push_back(std::move(c));
    }
    if (n == 0) {
        ResultPtr name(catalog("SELECT n.nspname, c.relname FROM pg_class c JOIN pg_namespace n"
                               " ON n.oid = c.relnamespace WHERE c.oid = $1::oid",
                               1, values));
        if (!name || PQntuples(name.get()) == 0)
            return nullptr;
        rel->schema = QString::fromUtf8(PQgetvalue(name.get(), 0, 0));
        rel->name = QString::fromUtf8(PQgetvalue(name.get(), 0, 1));
        rel->spelled = rel->name;
    }
    return m_relations.emplace(table, std::move(rel)).first->second.get();
}

std::shared_ptr<TableInfo> Server::table(const QString &schema, const QString &name)
{
    const QString qualified = Connection::quoteName(schema) + QLatin1Char('.') + QLatin1Char('"')
                              + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    const QByteArray q = qualified.toUtf8();
    const char *values[] = {q.constData()};
    ResultPtr r(catalog("SELECT to_regclass($1)::oid", 1, values));
    Oid oid = InvalidOid;
    if (r && PQresultStatus(r.get()) == PGRES_TUPLES_OK && !PQgetisnull(r.get(), 0, 0))
        oid = Oid(std::strtoul(PQgetvalue(r.get(), 0, 0), nullptr, 10));
    const ServerRelation *rel = relation(oid);
    if (!rel)
        throw rt::Error(kGenericFailure, QStringLiteral("no such table: ") + name);
    auto info = std::make_shared<TableInfo>();
    info->schema = rel->schema;
    info->name = rel->spelled;
    info->qualifiedName = qualified;
    for (ColumnInfo c : rel->columns) {
        if (c.name.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0)
            c.rowidAlias = true; // filled in when the row goes in, and read back
        info->columns.push_back(std::move(c));
    }
    return info;
}

Kind Server::kindOf(const PGresult *r, int column)
{
    const Oid table = PQftable(r, column);
    if (table != InvalidOid)
        if (const ServerRelation *rel = relation(table))
            if (const ColumnInfo *c = rel->column(PQftablecol(r, column)))
                return c->kind;
    return Kind::Other;
}

CellForm cellFormOf(Oid type, Kind kind)
{
    switch (type) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return kind == Kind::YesNo ? CellForm::WholeYesNo : CellForm::Whole;
    case kFloat4:
    case kFloat8: return CellForm::Real;
    case kNumeric: return CellForm::Numeric;
    case kBool: return kind == Kind::YesNo ? CellForm::BoolYesNo : CellForm::Bool;
    default: return kind == Kind::Date ? CellForm::Date : CellForm::Text;
    }
}

std::int64_t wholeOf(const char *text, int bytes)
{
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(text, text + bytes, n);
    if (ec == std::errc() && end == text + bytes)
        return n;
    return std::atoll(text); // out of range: as the C library reads it
}

double realOf(const char *text, int bytes)
{
    double d = 0;
    const auto [end, ec] = std::from_chars(text, text + bytes, d);
    if (ec == std::errc() && end == text + bytes)
        return d;
    return std::strtod(text, nullptr); // out of range, or a form from_chars does not read
}

bool numericIsWhole(const char *text, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        const char c = text[i];
        if (c == '.' || c == 'e' || c == 'E' || c == 'N' || c == 'I')
            return false;
    }
    return true;
}

rt::Variant Server::value(const PGresult *r, int row, int column, Kind kind) const
{
    if (PQgetisnull(r, row, column))
        return rt::Variant::null();
    const char *text = PQgetvalue(r, row, column);
    const int bytes = PQgetlength(r, row, column);
    switch (cellFormOf(PQftype(r, column), kind)) {
    case CellForm::Whole: return rt::Variant(wholeOf(text, bytes));
    case CellForm::WholeYesNo: return rt::Variant(wholeOf(text, bytes) != 0);
    case CellForm::Real: return rt::Variant(realOf(text, bytes));
    case CellForm::Numeric:
        // A sum of whole numbers is a whole number, as on a database file.
        if (numericIsWhole(text, bytes))
            return rt::Variant(wholeOf(text, bytes));
        return rt::Variant(realOf(text, bytes));
    case CellForm::Bool: return rt::Variant(std::int64_t(text[0] == 't' ? 1 : 0));
    case CellForm::BoolYesNo: return rt::Variant(text[0] == 't');
    case CellForm::Date: {
        rt::Date d;
        if (parseIsoDate(text, bytes, &d))
            return rt::Variant(d);
        break;
    }
    case CellForm::Text: break;
    }
    return rt::Variant(QString::fromUtf8(text, bytes));
}

rt::Variant Server::scalar(const PGresult *r)
{
    if (!r || PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) == 0 || PQnfields(r) == 0)
        return rt::Variant::null();
    return value(r, 0, 0, kindOf(r, 0));
}

} // namespace data::detail

namespace data {

Changes::operator long long() const
{
    if (!m_pending)
        return m_rows;
    if (detail::Server *server = m_pending->server)
        server->flushWrites(m_pending.get());
    return m_pending->rows;
}

} // namespace data

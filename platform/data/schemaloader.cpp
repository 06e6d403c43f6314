#include "platform/data/schemaloader.h"
#include "platform/data/internal.h"

#include <QRegularExpression>
#include <functional>
#include <optional>

namespace data {

namespace {

// Index of the bracket closing the one at `open`, stepping over quotes; -1 when unbalanced.
qsizetype closingBracket(const QString &s, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            const qsizetype j = s.indexOf(c, i + 1);
            if (j < 0)
                return -1;
            i = j;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

// The text without its -- and /* */ comments (quotes kept whole).
QString withoutComments(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            qsizetype j = s.indexOf(c, i + 1);
            if (j < 0)
                j = s.size() - 1;
            out += s.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('-')) {
            while (i < s.size() && s.at(i) != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('*')) {
            const qsizetype j = s.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? s.size() : j + 1;
            out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}

QStringList splitTopLevel(const QString &body)
{
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            const qsizetype j = body.indexOf(c, i + 1);
            i = j < 0 ? body.size() : j;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            parts << body.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    parts << body.mid(start).trimmed();
    return parts;
}

// Takes the leading name (bare or quoted) off `text`; returns it without quotes.
QString takeName(QString &text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return {};
    const QChar c = text.at(0);
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
        const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
        const qsizetype j = text.indexOf(close, 1);
        const QString name = text.mid(1, j - 1);
        text = text.mid(j + 1).trimmed();
        return name;
    }
    qsizetype j = 0;
    while (j < text.size() && (text.at(j).isLetterOrNumber() || text.at(j) == QLatin1Char('_')))
        ++j;
    const QString name = text.left(j);
    text = text.mid(j).trimmed();
    return name;
}

// A column's definition taken apart: its name, the declared type (a word and an optional "(n)",
// upper case: "TEXT(10)"), the n, what follows the type, and the kind the type gives.
struct ColumnParts {
    QString name, type;
    int size = 0;
    detail::Kind kind = detail::Kind::Other;
    QString constraints;
};
// Nothing for a table's constraint (or a definition without a name): it stays as written.
std::optional<ColumnParts> columnParts(const QString &definition)
{
    QString rest = definition;
    ColumnParts parts;
    parts.name = takeName(rest);
    static const QStringList tableConstraints = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                                 QStringLiteral("UNIQUE"), QStringLiteral("CHECK"),
                                                 QStringLiteral("FOREIGN")};
    if (parts.name.isEmpty() || tableConstraints.contains(parts.name.toUpper()))
        return std::nullopt;
    static const QRegularExpression typePattern(QStringLiteral("^([A-Za-z]+)\\s*(\\(\\s*(\\d+)\\s*(,\\s*\\d+\\s*)?\\))?"));
    const QRegularExpressionMatch m = typePattern.match(rest);
    parts.constraints = rest;
    if (m.hasMatch()) {
        parts.type =
            m.captured(1).toUpper() + (m.captured(2).isEmpty() ? QString() : QStringLiteral("(%1)").arg(m.captured(3)));
        parts.size = m.captured(3).toInt();
        parts.constraints = rest.mid(m.capturedLength()).trimmed();
    }
    parts.kind = detail::kindOfDeclaredType(parts.type.toLatin1().constData());
    return parts;
}

// The server's form of a column: the declared type kept in the column's comment, a type that
// holds the values a file holds (whole numbers, doubles, ISO date texts, texts compared without
// letter case) and the same named checks.
struct ServerColumn {
    QString name;     // as declared
    QString declared; // "TEXT(10)", "INTEGER PRIMARY KEY" ...
    bool rowidAlias = false;
};

QString completeServerColumn(const QString &definition, std::vector<ServerColumn> *columns, bool namedChecks = true)
{
    const std::optional<ColumnParts> parts = columnParts(definition);
    if (!parts)
        return definition;
    const QString &name = parts->name, &type = parts->type;
    const int size = parts->size;
    const detail::Kind kind = parts->kind;
    QString constraints = parts->constraints;
    static const QRegularExpression collate(QStringLiteral("\\bCOLLATE\\s+\\w+"), QRegularExpression::CaseInsensitiveOption);
    constraints.remove(collate);
    const QString q = Connection::quoteName(name.toLower());
    const QString upperConstraints = constraints.toUpper();
    const bool rowidAlias = kind == detail::Kind::Integer && upperConstraints.contains(QLatin1String("PRIMARY KEY"));
    QString serverType;
    switch (kind) {
    case detail::Kind::Text: serverType = QStringLiteral("citext"); break;
    case detail::Kind::Integer: serverType = QStringLiteral("bigint"); break;
    case detail::Kind::Double: serverType = QStringLiteral("double precision"); break;
    case detail::Kind::YesNo: serverType = QStringLiteral("integer"); break;
    case detail::Kind::Date: serverType = QStringLiteral("text"); break;
    case detail::Kind::Other: serverType = type.isEmpty() ? QStringLiteral("text") : type; break;
    }
    columns->push_back({name, type + (rowidAlias ? QStringLiteral(" PRIMARY KEY") : QString()), rowidAlias});
    QString out = q + QLatin1Char(' ') + serverType;
    if (!constraints.isEmpty())
        out += QLatin1Char(' ') + constraints;
    auto check = [&](const char *what, const QString &expr) {
        if (!namedChecks)
            return;
        // Quoted, so the name keeps the column's letter case for the error that names it.
        out += QStringLiteral(" CONSTRAINT \"ck_%1_%2\" CHECK(%3)").arg(QLatin1String(what), name, expr);
    };
    switch (kind) {
    case detail::Kind::Text:
        if (size > 0)
            check("size", QStringLiteral("length(%1)<=%2").arg(q).arg(size));
        break;
    case detail::Kind::YesNo:
        check("yesno", QStringLiteral("%1 IN (0,1)").arg(q));
        break;
    case detail::Kind::Date:
        // A stored date: yyyy-mm-dd with an optional hh:mm:ss, the tens of month, day, hour,
        // minute and second within their digits. Read without a regular expression: a server
        // sets up a matcher for each row, a seventh of a report's 60,000-row insert.
        check("date", QStringLiteral("%1 IS NULL OR (translate(%1, '123456789', '000000000') IN ('0000-00-00', "
                                     "'0000-00-00 00:00:00') AND substr(%1, 6, 1) IN ('0', '1') AND substr(%1, 9, 1) IN "
                                     "('0', '1', '2', '3') AND (length(%1) = 10 OR (substr(%1, 12, 1) IN ('0', '1', '2') "
                                     "AND substr(%1, 15, 1) IN ('0', '1', '2', '3', '4', '5') AND substr(%1, 18, 1) IN "
                                     "('0', '1', '2', '3', '4', '5'))))")
                          .arg(q));
        break;
    default:
        break;
    }
    return out;
}

QString completeColumn(const QString &definition, bool namedChecks)
{
    const std::optional<ColumnParts> parts = columnParts(definition);
    if (!parts)
        return definition;
    const QString &name = parts->name, &type = parts->type, &constraints = parts->constraints;
    const int size = parts->size;
    const detail::Kind kind = parts->kind;
    const QString q = Connection::quoteName(name);
    QString out = q;
    if (!type.isEmpty())
        out += QLatin1Char(' ') + type;
    if (!constraints.isEmpty())
        out += QLatin1Char(' ') + constraints;
    const QString upperConstraints = constraints.toUpper();
    const bool rowidAlias = kind == detail::Kind::Integer && upperConstraints.contains(QLatin1String("PRIMARY KEY"));
    auto check = [&](const char *what, const QString &expr) {
        if (!namedChecks)
            return;
        out += QStringLiteral(" CONSTRAINT %1 CHECK(%2)")
                   .arg(Connection::quoteName(QLatin1String("ck_") + QLatin1String(what) + QLatin1Char('_') + name), expr);
    };
    switch (kind) {
    case detail::Kind::Text:
        if (!upperConstraints.contains(QLatin1String("COLLATE")))
            out += QLatin1String(" COLLATE NOCASE");
        if (size > 0)
            check("size", QStringLiteral("length(%1)<=%2").arg(q).arg(size));
        break;
    case detail::Kind::Integer:
    case detail::Kind::Double:
        if (!rowidAlias)
            // typeof(c) IN ('integer','real','null'), written so: a list of three builds a
            // temporary index on every insert, one of two does not.
            check("type", QStringLiteral("%1 IS NULL OR typeof(%1) IN ('integer','real')").arg(q));
        break;
    case detail::Kind::YesNo:
        check("yesno", QStringLiteral("%1 IN (0,1)").arg(q));
        break;
    case detail::Kind::Date:
        check("date", QStringLiteral("%1 IS NULL OR %1 GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' OR %1 GLOB "
                                     "'[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'")
                          .arg(q));
        break;
    case detail::Kind::Other:
        break;
    }
    return out;
}

QString completeStatement(const QString &statement)
{
    static const QRegularExpression createTable(
        QStringLiteral("^\\s*CREATE\\s+((TEMP|TEMPORARY)\\s+)?TABLE\\b"), QRegularExpression::CaseInsensitiveOption);
    // Comments before the statement (the owner line) are kept as they are.
    QString body = statement;
    QString lead;
    for (;;) {
        const QString t = body.trimmed();
        if (t.startsWith(QLatin1String("--"))) {
            const qsizetype nl = t.indexOf(QLatin1Char('\n'));
            lead += (nl < 0 ? t : t.left(nl)) + QLatin1Char('\n');
            body = nl < 0 ? QString() : t.mid(nl + 1);
        } else {
            body = t;
            break;
        }
    }
    if (!createTable.match(body).hasMatch())
        return statement;
    body = withoutComments(body).trimmed();
    const qsizetype open = body.indexOf(QLatin1Char('('));
    static const QRegularExpression asSelect(QStringLiteral("\\bAS\\b"), QRegularExpression::CaseInsensitiveOption);
    if (open < 0 || asSelect.match(body.left(open)).hasMatch())
        return statement; // CREATE TABLE ... AS SELECT takes its columns from the query
    const qsizetype close = closingBracket(body, open);
    if (close < 0)
        return statement; // SQLite will report it
    // A connection's TEMP work table holds rows its builds compute from the checked tables; the
    // checks, evaluated for each column of each row written, doubled a register's build.
    const bool temp = createTable.match(body).capturedLength(1) > 0;
    QStringList columns = splitTopLevel(body.mid(open + 1, close - open - 1));
    for (QString &c : columns)
        c = completeColumn(c, !temp);
    return lead + body.left(open + 1) + QLatin1String("\n    ") + columns.join(QLatin1String(",\n    "))
           + QLatin1Char(')') + body.mid(close + 1);
}

QString tableNameOf(const QString &head)
{
    // "CREATE [TEMP] TABLE [IF NOT EXISTS] name"
    static const QRegularExpression name(
        QStringLiteral("TABLE\\s+(IF\\s+NOT\\s+EXISTS\\s+)?((\"[^\"]+\"|\\w+)(\\.(\"[^\"]+\"|\\w+))?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = name.match(head.trimmed());
    return m.hasMatch() ? m.captured(2) : QString();
}

// The schema a statement's schema name stands for on the connection ("usr" for the user schema).
using SchemaOf = std::function<QString(const QString &)>;

QString completeServerStatement(const QString &statement, bool namedChecks = true, const SchemaOf &schemaOf = {})
{
    static const QRegularExpression createTable(
        QStringLiteral("^\\s*CREATE\\s+((TEMP|TEMPORARY)\\s+)?TABLE\\b"), QRegularExpression::CaseInsensitiveOption);
    QString body = withoutComments(statement).trimmed();
    static const QRegularExpression collateNocase(QStringLiteral("\\s+COLLATE\\s+NOCASE\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
    if (!createTable.match(body).hasMatch()) {
        QString out = QString(body).remove(collateNocase) + QLatin1String(";\n");
        // An index keeps the text a file would hold, which the index upkeep compares with.
        static const QRegularExpression createIndex(
            QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([\\w.]+)"),
            QRegularExpression::CaseInsensitiveOption);
        if (const QRegularExpressionMatch m = createIndex.match(body); m.hasMatch())
            out += QStringLiteral("COMMENT ON INDEX %1 IS %2;\n").arg(m.captured(1), Connection::quote(body));
        return out;
    }
    const qsizetype open = body.indexOf(QLatin1Char('('));
    static const QRegularExpression asSelect(QStringLiteral("\\bAS\\b"), QRegularExpression::CaseInsensitiveOption);
    if (open < 0 || asSelect.match(body.left(open)).hasMatch())
        return body + QLatin1String(";\n");
    const qsizetype close = closingBracket(body, open);
    if (close < 0)
        return body + QLatin1String(";\n");
    const QString table = tableNameOf(body.left(open));
    std::vector<ServerColumn> declared;
    QStringList columns = splitTopLevel(body.mid(open + 1, close - open - 1));
    // A TEMP work table goes without the named checks, as on a file.
    const bool workTable = createTable.match(body).capturedLength(1) > 0;
    for (QString &c : columns)
        c = completeServerColumn(c, &declared, namedChecks && !workTable);
    QString alias;
    bool hasRowid = false;
    for (const ServerColumn &c : declared) {
        if (c.rowidAlias)
            alias = c.name.toLower();
        if (c.name.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0)
            hasRowid = true;
    }
    // Rows are addressed and ordered by a rowid as on a file: max + 1 when a row comes in. A work
    // table's rowid that copies its whole-number key (the row function keeps them equal) goes
    // without an index of its own: the key's is unique, and a second one cost a register's
    // 80,000 rows a sixth of its time on the server.
    if (!hasRowid)
        columns << (workTable && !alias.isEmpty() && alias != QLatin1String("rowid") ? QStringLiteral("rowid bigint")
                                                                                     : QStringLiteral("rowid bigint UNIQUE"));
    QString out = body.left(open + 1) + QLatin1String("\n    ") + columns.join(QLatin1String(",\n    "))
                  + QLatin1Char(')') + body.mid(close + 1) + QLatin1String(";\n");
    if (!table.isEmpty()) {
        QString bare = table.section(QLatin1Char('.'), -1);
        bare.remove(QLatin1Char('"'));
        const QString trigger = Connection::quoteName(QStringLiteral("rowid_") + bare.toLower());
        // The table's numbering on a sequence of its own. A work table numbers as a file does:
        // the largest at the start of each INSERT (a statement trigger sets the sequence to it,
        // once) and one more for each row after it, the column's default, so a statement writing
        // thousands of rows runs no function for each. A table of the schema, which desks write
        // at once, only ever moves its sequence on: no save waits for another's rows, and two
        // saves never take one number (a rowid is not a document's number; a file reuses the
        // numbers of its last rows deleted, a server does not). Only a row given a key past the
        // sequence (or Null) runs the table's row function, which moves it on; an alias's rowid is
        // its key. The last row of each INSERT is the connection's last_insert_rowid. The
        // sequence is found by the table's schema, so the numbering reads the same wherever the
        // schema is named or renamed.
        const bool temp = createTable.match(body).capturedLength(1) > 0;
        const QString function = (temp ? QStringLiteral("pg_temp.") : QString()) + trigger;
        const QString key = alias.isEmpty() ? QStringLiteral("rowid") : Connection::quoteName(alias);
        const bool aliased = !alias.isEmpty() && alias != QLatin1String("rowid"); // a rowid column apart from the key
        const QString sequenceName = QStringLiteral("rowid_seq_") + bare.toLower();
        // Named in a text, the sequence's schema is the one the table's schema name stands for.
        QString schema = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, -2) : QString();
        schema.remove(QLatin1Char('"'));
        if (schema.compare(QLatin1String("temp"), Qt::CaseInsensitive) == 0 || (schema.isEmpty() && temp))
            schema = QStringLiteral("pg_temp");
        else if (!schema.isEmpty() && schemaOf)
            schema = schemaOf(schema).remove(QLatin1Char('"'));
        const QString sequence = (schema.isEmpty() ? QString() : Connection::quoteName(schema.toLower()) + QLatin1Char('.'))
                                 + Connection::quoteName(sequenceName);
        // The sequence as the defaults and the WHEN name it: by its number, whatever its schema is called.
        const QString numbered = QStringLiteral("%1::regclass").arg(Connection::quote(sequence));
        // A work table's sequence is the connection's alone: it hands out its numbers a thousand
        // at a time (each INSERT sets it to the largest again, which drops the rest).
        out += QStringLiteral("CREATE %1SEQUENCE IF NOT EXISTS %2 MINVALUE 0 START %5 OWNED BY %3.%4;\n")
                   .arg(temp ? QStringLiteral("TEMP ") : QString(),
                        temp ? Connection::quoteName(sequenceName) : sequence, table, key,
                        temp ? QStringLiteral("0 CACHE 1000") : QStringLiteral("1"));
        out += QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 SET DEFAULT nextval(%3);\n").arg(table, key, numbered);
        // Evaluated after the key's, in the columns' order; of a table of the schema, the row
        // function copies the key, which may have been given.
        if (aliased && temp)
            out += QStringLiteral("ALTER TABLE %1 ALTER COLUMN rowid SET DEFAULT currval(%2);\n").arg(table, numbered);
        // The largest number handed out: the session's own on a work table, every desk's on a
        // table of the schema (Null before the first).
        const QString last = temp ? QStringLiteral("currval(%1)") : QStringLiteral("coalesce(pg_sequence_last_value(%1), 0)");
        out += QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $tavrin$\n"
                              "DECLARE\n"
                              "    numbering regclass := format('%I.%I', TG_TABLE_SCHEMA, %3)::regclass;\n"
                              "BEGIN\n"
                              "    IF NEW.%2 IS NULL THEN NEW.%2 := nextval(numbering);\n"
                              "    ELSIF NEW.%2 > %5 THEN PERFORM %6; END IF;\n"
                              "%4"
                              "    RETURN NEW;\n"
                              "END $tavrin$;\n")
                   .arg(function, key, Connection::quote(sequenceName),
                        aliased ? QStringLiteral("    NEW.rowid := NEW.%1;\n").arg(key) : QString(),
                        last.arg(QStringLiteral("numbering")),
                        temp ? QStringLiteral("setval(numbering, NEW.%1)").arg(key)
                             : QStringLiteral("public.tavrin_rowid_past(numbering, NEW.%1)").arg(key));
        if (temp)
            out += QStringLiteral("CREATE OR REPLACE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH STATEMENT "
                                  "EXECUTE FUNCTION public.tavrin_rowid_begin(%3, %4);\n")
                       .arg(Connection::quoteName(QStringLiteral("rowid_start_") + bare.toLower()), table,
                            Connection::quote(alias.isEmpty() ? QStringLiteral("rowid") : alias), Connection::quote(sequenceName));
        out += QStringLiteral("CREATE OR REPLACE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW WHEN (NEW.%3 IS NULL OR "
                              "NEW.%3 > %4%5) EXECUTE FUNCTION %6();\n")
                   .arg(trigger, table, key, last.arg(numbered),
                        aliased ? QStringLiteral(" OR NEW.rowid IS DISTINCT FROM NEW.%1").arg(key) : QString(),
                        function);
        out += QStringLiteral("CREATE OR REPLACE TRIGGER %1 AFTER INSERT ON %2 REFERENCING NEW TABLE AS inserted "
                              "FOR EACH STATEMENT EXECUTE FUNCTION public.tavrin_rowid_last();\n")
                   .arg(Connection::quoteName(QStringLiteral("rowid_last_") + bare.toLower()), table);
        // The table's name as declared, which a file gives as the table of each column read.
        out += QStringLiteral("COMMENT ON TABLE %1 IS %2;\n").arg(table, Connection::quote(bare));
        for (const ServerColumn &c : declared)
            out += QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3;\n")
                       .arg(table, Connection::quoteName(c.name.toLower()),
                            Connection::quote(c.declared + QLatin1Char('\t') + c.name));
    }
    return out;
}

} // namespace

SchemaOf schemasOf(Connection &connection)
{
    return [&connection](const QString &name) { return connection.serverSchemaOf(name); };
}

QString completeServerScript(const QString &script, const SchemaOf &schemaOf)
{
    QString out;
    for (const QString &s : detail::splitStatements(script))
        out += completeServerStatement(s, true, schemaOf);
    return out;
}

QString completeServerScript(const QString &script)
{
    QString out;
    for (const QString &s : detail::splitStatements(script))
        out += completeServerStatement(s);
    return out;
}

QString completeScript(const QString &script)
{
    QString out;
    const QStringList statements = detail::splitStatements(script);
    for (const QString &s : statements)
        out += completeStatement(s) + QLatin1String(";\n");
    return out;
}

namespace {

// A script completed for the server and run with the library in place, marked as the loader's
// own while it runs (the outermost run clears the mark, whatever happens).
template <typename Complete>
void runServerScript(Connection &connection, Complete complete)
{
    installServerLibrary(connection);
    Connection::Impl &c = detail::ImplAccess::of(connection);
    const bool outer = !c.completingScript;
    c.completingScript = true;
    try {
        connection.executeScript(complete());
    } catch (...) {
        if (outer)
            c.completingScript = false;
        throw;
    }
    if (outer)
        c.completingScript = false;
}

} // namespace

void detail::createPlainServerTable(Connection &connection, const QString &sql)
{
    runServerScript(connection, [&] { return completeServerStatement(sql, false, schemasOf(connection)); });
}

void createFromScript(Connection &connection, const QString &script)
{
    if (connection.onServer()) {
        runServerScript(connection, [&] { return completeServerScript(script, schemasOf(connection)); });
        return;
    }
    connection.executeScript(completeScript(script));
}

} // namespace data

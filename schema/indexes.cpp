#include "schema/schema.h"

#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/data/schemaloader.h"
#include "platform/runtime/error.h"

#include <QRegularExpression>

#include <map>
#include <vector>

namespace schema {

namespace {

struct IndexText {
    QString name, table, sql;
};

// Blanks and letter case do not make two index definitions differ.
QString normalised(QString sql)
{
    sql = sql.simplified().toLower();
    if (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql.replace(QStringLiteral(" ("), QStringLiteral("(")).trimmed();
}

// The indexes the company scripts name, read once.
const std::vector<IndexText> &companyIndexes()
{
    static const std::vector<IndexText> indexes = [] {
        std::vector<IndexText> out;
        static const QRegularExpression comment(QStringLiteral("--[^\\n]*"));
        static const QRegularExpression create(
            QStringLiteral("CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(\\w+)\\s+ON\\s+(\\w+)\\s*\\([^;]*"),
            QRegularExpression::CaseInsensitiveOption);
        for (const QString &file : scriptFiles(QStringLiteral("both")) + scriptFiles(QStringLiteral("company"))) {
            const QString text = scriptText(file).remove(comment);
            for (auto it = create.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // As the loader writes it, so a file made by it compares equal.
                QString sql = data::completeScript(m.captured(0).trimmed()).trimmed();
                if (sql.endsWith(QLatin1Char(';')))
                    sql.chop(1);
                out.push_back({m.captured(1), m.captured(2), sql});
            }
        }
        return out;
    }();
    return indexes;
}

struct TableText {
    QString name, sql;
};

// The tables the company scripts name, each CREATE TABLE statement whole, read once.
const std::vector<TableText> &companyTables()
{
    static const std::vector<TableText> tables = [] {
        std::vector<TableText> out;
        static const QRegularExpression comment(QStringLiteral("--[^\\n]*"));
        static const QRegularExpression create(QStringLiteral("CREATE\\s+TABLE\\s+(\\w+)\\s*\\("),
                                               QRegularExpression::CaseInsensitiveOption);
        for (const QString &file : scriptFiles(QStringLiteral("both")) + scriptFiles(QStringLiteral("company"))) {
            const QString text = scriptText(file).remove(comment);
            for (auto it = create.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // To the bracket that closes the column list.
                int depth = 0;
                qsizetype end = m.capturedEnd(0) - 1;
                for (; end < text.size(); ++end) {
                    if (text[end] == QLatin1Char('('))
                        ++depth;
                    else if (text[end] == QLatin1Char(')') && --depth == 0)
                        break;
                }
                if (end < text.size())
                    out.push_back({m.captured(1), text.mid(m.capturedStart(0), end + 1 - m.capturedStart(0))});
            }
        }
        return out;
    }();
    return tables;
}

} // namespace

bool bringGroupsUpToDate(data::Connection &connection)
{
    // The stock ledgers' group, which files made before it was in the scripts lack. A group of
    // that name the firm made itself (wherever it stands) is the group; none is added beside it.
    static const QString stock = QStringLiteral("Stock-in-hand"), parent = QStringLiteral("Current Assets");
    const auto present = [&] {
        return connection.scalar(QStringLiteral("SELECT count(*) FROM GroupMaster WHERE upper(trim(GroupName))=upper(?)"),
                                 {stock})
                   .toDoubleOr(0) != 0;
    };
    try {
        // Read first: a file that has it opens without waiting for another desk's write.
        if (present())
            return false;
        const data::WholeSchema wholeSchema(connection); // a change of the schema excludes every save
        data::Transaction transaction(connection);
        if (present())
            return false;
        const rt::Variant under = connection.scalar(
            QStringLiteral("SELECT GroupCode FROM GroupMaster WHERE GroupName=? ORDER BY rowid LIMIT 1"), {parent});
        const rt::Variant last = connection.scalar(QStringLiteral("SELECT max(GroupCode) FROM GroupMaster"));
        connection.execute(QStringLiteral("INSERT INTO GroupMaster (GroupCode, GroupName, [desc], under, undername, naturegroup, "
                                          "rem, grand) VALUES (?, ?, ?, ?, ?, 'Assets', 'N', 0)"),
                           {int(last.toDoubleOr(0)) + 1, stock, stock, under.toDoubleOr(0), parent});
        transaction.commit();
        return true;
    } catch (const rt::Error &) {
        // A read-only file, or one without the chart: it opens as it is.
        return false;
    }
}

int bringIndexesUpToDate(data::Connection &connection)
{
    std::map<QString, QString> present;   // lower-case name -> normalised definition
    std::map<QString, bool> tables;
    {
        data::Recordset rs(connection, QStringLiteral("SELECT type, name, sql FROM main.sqlite_master WHERE type IN "
                                                      "('index', 'table')"));
        for (; !rs.EOF(); rs.MoveNext()) {
            const QString name = rs.value(1).toStringOr().toLower();
            if (rs.value(0).toStringOr() == QLatin1String("table"))
                tables[name] = true;
            else
                present[name] = rs.value(2).isNull() ? QString() : normalised(rs.value(2).toStringOr());
        }
    }
    // A table the scripts gained since the file was made; its indexes follow below.
    for (const TableText &table : companyTables()) {
        if (tables.count(table.name.toLower()))
            continue;
        try {
            const data::WholeSchema wholeSchema(connection);
            data::Transaction transaction(connection);
            data::createFromScript(connection, table.sql + QLatin1Char(';'));
            transaction.commit();
            tables[table.name.toLower()] = true;
        } catch (const rt::Error &e) {
            // A read-only file opens without it: what reads the table says so then.
            rt::logSwallowed("company table upkeep", e, table.name);
        }
    }
    std::vector<const IndexText *> missing;
    for (const IndexText &index : companyIndexes()) {
        if (!tables.count(index.table.toLower()))
            continue;
        const auto it = present.find(index.name.toLower());
        if (it == present.end() || it->second != normalised(index.sql))
            missing.push_back(&index);
    }
    int made = 0;
    for (const IndexText *index : missing) {
        // Each index on its own: one that cannot be made (a file that is read-only, or rows that
        // break a unique one) leaves the file's own as it was, and the file opens all the same.
        try {
            const data::WholeSchema wholeSchema(connection);
            data::Transaction transaction(connection);
            connection.execute(QStringLiteral("DROP INDEX IF EXISTS main.") + index->name);
            data::createFromScript(connection, index->sql); // as the loader makes one, on either engine
            transaction.commit();
            ++made;
        } catch (const rt::Error &e) {
            rt::logSwallowed("company index upkeep", e, index->name);
        }
    }
    return made;
}

} // namespace schema

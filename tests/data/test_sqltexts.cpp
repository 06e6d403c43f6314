// Every statement the test suite's run sent to a database file, prepared on the server: what a
// screen or report sends only in a test that runs on files still reads on the other engine.
// Run by ctest after the file tests (which record their statements into TAVRIN_SQL_RECORD).

#include "platform/data/statementcheck.h"
#include "platform/runtime/error.h"
#include "schema/schema.h"
#include "tests/support/serverdb.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QString keywordOf(const QString &sql)
{
    static const QRegularExpression first(QStringLiteral("^[\\s(]*([A-Za-z]+)"));
    return first.match(sql).captured(1).toUpper();
}

} // namespace

TEST(SqlTextsTest, EveryStatementTheSuiteSentToAFilePreparesOnTheServer)
{
    const QStringList texts = data::recordedStatements(qEnvironmentVariable("TAVRIN_SQL_RECORD"));
    if (texts.isEmpty())
        GTEST_SKIP() << "no statements recorded (TAVRIN_SQL_RECORD)";
    // The company connection as a desk has it: the company schema, the user schema as usr.
    ServerDatabase database(ServerDatabase::madeTemplate());
    // Opened as the program opens it, so its work tables are there before the tests' own tables.
    data::Connection db;
    schema::openCompanyConnection(db, data::serverLocation(database.connectionText(), QStringLiteral("ERPdata.db")),
                                  data::serverLocation(database.connectionText(), QStringLiteral("login.db")));
    // The tables, views and work tables the tests and screens made, first: those of a name no
    // table of the schema has (a test's own table of a schema's name would hide the schema's).
    static const QRegularExpression made(
        QStringLiteral("^\\s*CREATE\\s+(?:TEMP\\s+|TEMPORARY\\s+)?(?:TABLE|VIEW)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?"
                       "(?:\\w+\\.)?\"?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QHash<QString, QSet<QString>> definitions;
    QSet<QString> madeApart; // tables only the tests make: their statements are the tests' own
    for (const QString &sql : texts) {
        const QRegularExpressionMatch m = made.match(sql);
        if (!m.hasMatch())
            continue;
        definitions[m.captured(1).toLower()].insert(sql.simplified());
        try {
            if (db.scalar(QStringLiteral("SELECT to_regclass(?)::text"), {m.captured(1).toLower()}).isNull()) {
                madeApart.insert(m.captured(1).toLower());
                db.execute(sql);
            }
        } catch (const rt::Error &) {
            // the test's own table is then missing, and its statements count apart below
        }
    }
    static const QSet<QString> rowStatements = {QStringLiteral("SELECT"), QStringLiteral("WITH"),
                                                QStringLiteral("VALUES"), QStringLiteral("INSERT"),
                                                QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                                QStringLiteral("REPLACE")};
    // A name that tests made in more than one way (each its own work table Work) is no one table.
    // So is a table only the tests make: a statement on it is a test's own (one that must fail,
    // or one whose parameters say their kinds only when bound), not the program's.
    QStringList several;
    for (auto it = definitions.cbegin(); it != definitions.cend(); ++it)
        if (it->size() > 1 || madeApart.contains(it.key()))
            several << QRegularExpression::escape(it.key());
    const QRegularExpression ambiguous(QStringLiteral("\\b(%1)\\b").arg(several.join(QLatin1Char('|'))),
                                       QRegularExpression::CaseInsensitiveOption);
    // A statement of a file's own form, where the data layer gives the server a form of its own
    // (Connection::runningTotal): it names the file's running sum, which a server sums by a window.
    static const QRegularExpression filesOwn(QStringLiteral("\\brunning_sum\\s*\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    int prepared = 0, elsewhere = 0, filesForm = 0;
    QStringList failures;
    for (const QString &sql : texts) {
        if (!rowStatements.contains(keywordOf(sql)))
            continue;
        if (filesOwn.match(sql).hasMatch()) {
            ++filesForm;
            continue;
        }
        if (!several.isEmpty() && ambiguous.match(sql).hasMatch()) {
            ++elsewhere;
            continue;
        }
        try {
            data::prepareStatement(db, sql);
            ++prepared;
        } catch (const rt::Error &e) {
            // A table or column of a test's own fixture that this schema lacks: not the program's.
            const QString why = e.description();
            static const QRegularExpression missing(
                QStringLiteral("^(no such (table|column)|(column|relation) .* does not exist)"));
            if (missing.match(why).hasMatch())
                ++elsewhere;
            else
                failures << why + QStringLiteral("\n    ") + sql.simplified();
        }
    }
    std::printf("%d statements prepared on the server, %d of tables the schema lacks or tests made apart, %d of a file's own "
                "form, %lld failed\n",
                prepared, elsewhere, filesForm, static_cast<long long>(failures.size()));
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " statements fail on the server:\n"
                                    << failures.mid(0, 60).join(QLatin1Char('\n')).toStdString();
}

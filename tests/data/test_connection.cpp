#include "itemtable.h"

#include "platform/data/datasource.h"
#include "platform/data/recordset.h"

#include <QThread>
#include <atomic>
#include <thread>

using namespace testsupport;
using rt::Variant;

namespace {

class ConnectionTest : public ItemTableTest {};

TEST_F(ConnectionTest, ParameterWithQuoteSemicolonAndCommentRoundTripsAndChangesNothingElse)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, note) VALUES (1, 'first'), (2, 'second')"));
    const QString nasty = QStringLiteral("O'Neil'; DELETE FROM Item; -- x");
    db.execute(QStringLiteral("INSERT INTO Item (code, note) VALUES (?, ?)"), {3, nasty});
    db.execute(QStringLiteral("UPDATE Item SET note = ? WHERE code = ?"), {nasty + QStringLiteral("!"), 2});

    EXPECT_EQ(rows(QStringLiteral("SELECT code, note FROM Item ORDER BY code")),
              (std::vector<QStringList>{{"1", "first"}, {"2", nasty + "!"}, {"3", nasty}}));
}

TEST_F(ConnectionTest, TransactionWhoseThirdStatementFailsLeavesNoneOfTheFirstTwo)
{
    const long number = errorNumber([&] {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        db.execute(QStringLiteral("INSERT INTO Item (code, qty) VALUES (3, 'abc')"));
        t.commit();
    });
    EXPECT_EQ(number, rt::err::DataTypeMismatch);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(), 0);
}

TEST_F(ConnectionTest, NestedTransactionIsASavepointRolledBackAlone)
{
    {
        data::Transaction outer(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
        {
            data::Transaction inner(db);
            db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        } // not committed
        {
            data::Transaction inner(db);
            db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")), (std::vector<QStringList>{{"1"}, {"3"}}));
}

TEST_F(ConnectionTest, SecondDeskWaitsForTheOpenWriteAndThenSucceeds)
{
    std::atomic<bool> committed{false};
    std::atomic<bool> writtenBeforeCommit{false};
    std::atomic<long> failure{0};
    data::Transaction t(db);
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));

    std::thread other([&] {
        data::Connection second;
        failure = errorNumber([&] {
            second.open(folder->companyDatabase());
            second.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        });
        writtenBeforeCommit = !committed;
    });
    QThread::msleep(300);
    committed = true;
    t.commit();
    other.join();

    EXPECT_EQ(failure, 0);
    EXPECT_FALSE(writtenBeforeCommit);
    EXPECT_EQ(count(), 2);
}

TEST_F(ConnectionTest, SecondDeskGivesUpWithBusyAfterItsTimeout)
{
    data::Transaction t(db);
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    data::Connection second;
    second.open(folder->companyDatabase());
    second.setBusyTimeout(50);
    EXPECT_EQ(errorNumber([&] { second.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)")); }),
              rt::err::Busy);
}

TEST_F(ConnectionTest, ClosedConnectionRaises3709)
{
    data::Connection closed;
    EXPECT_EQ(errorNumber([&] { closed.execute(QStringLiteral("SELECT 1")); }), rt::err::ObjectClosed);
    EXPECT_EQ(errorNumber([&] { data::Recordset rs(closed, QStringLiteral("SELECT 1")); }), rt::err::ObjectClosed);
    db.close();
    EXPECT_EQ(errorNumber([&] { db.scalar(QStringLiteral("SELECT 1")); }), rt::err::ObjectClosed);
    EXPECT_EQ(errorNumber([&] { data::Transaction t(db); }), rt::err::ObjectClosed);
    try {
        db.execute(QStringLiteral("SELECT 1"));
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Operation is not allowed when the object is closed."));
    }
}

TEST_F(ConnectionTest, TextIntoNumberColumnRefusedBySqlAndNothingWritten)
{
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Item (code, qty) VALUES (1, ?)"), {"abc"}); }),
              rt::err::DataTypeMismatch);
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Item (code) VALUES ('1x')")); }),
              rt::err::DataTypeMismatch);
    EXPECT_EQ(count(), 0);
    db.execute(QStringLiteral("INSERT INTO Item (code, qty) VALUES (?, ?)"), {"7", "12.5"});
    EXPECT_EQ(rows(QStringLiteral("SELECT typeof(code), code, typeof(qty), qty FROM Item")),
              (std::vector<QStringList>{{"integer", "7", "real", "12.5"}}));
}

TEST_F(ConnectionTest, RefusalsBySqlCarryTheirNumbers)
{
    data::createFromScript(db, QStringLiteral("CREATE TABLE Unit (UnitCode INTEGER PRIMARY KEY, UnitName TEXT(5));"
                                              "CREATE UNIQUE INDEX UnitByName ON Unit (UnitName);"));
    db.execute(QStringLiteral("INSERT INTO Unit VALUES (1, 'KG')"));
    struct Case {
        const char *name;
        const char *sql;
        long number;
    } cases[] = {
        {"too long a text", "INSERT INTO Unit VALUES (2, 'KILOGRAM')", rt::err::FieldTooSmall},
        {"key taken", "INSERT INTO Unit VALUES (1, 'NOS')", rt::err::RelatedRecord},
        {"unique name without case", "INSERT INTO Unit VALUES (3, 'kg')", rt::err::RelatedRecord},
        {"yes/no other than 0 or 1", "INSERT INTO Item (active) VALUES (2)", rt::err::DataTypeMismatch},
        {"typed date text", "INSERT INTO Item (made) VALUES ('05/04/2008')", rt::err::DataTypeMismatch},
        {"no such table", "INSERT INTO Nowhere VALUES (1)", -2147467259},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorNumber([&] { db.execute(QString::fromUtf8(c.sql)); }), c.number) << c.name;
    EXPECT_EQ(count(QStringLiteral("Unit")), 1);
}

TEST_F(ConnectionTest, TypedDateReadsBackAsTheDayAndComparesAgainstDatevalue)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, made) VALUES (1, datevalue(?))"), {"05/04/2008"});
    db.execute(QStringLiteral("INSERT INTO Item (code, made) VALUES (2, ?)"), {rt::Date::fromYmd(2008, 3, 31)});
    const Variant made = db.scalar(QStringLiteral("SELECT made FROM Item WHERE code=1"));
    ASSERT_TRUE(made.isDate());
    EXPECT_EQ(made.toDate(), rt::Date::fromYmd(2008, 4, 5));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT made FROM Item WHERE code=2")).toDate(), rt::Date::fromYmd(2008, 3, 31));
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE made >= datevalue('01/04/2008')")),
              (std::vector<QStringList>{{"1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE made < datevalue('01/04/2008')")),
              (std::vector<QStringList>{{"2"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT made FROM Item WHERE code=1 AND made = datevalue('05/04/2008')")).size(), 1u);
}

TEST_F(ConnectionTest, ParametersBindAsTheirKinds)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, made, active, note, qty) VALUES (?, ?, ?, ?, ?)"),
               {1, rt::Date::fromYmdHms(2008, 4, 5, 10, 30, 0), true, Variant::null(), rt::Currency::fromDouble(2.5)});
    EXPECT_EQ(rows(QStringLiteral("SELECT typeof(made), made, typeof(active), active, typeof(note), qty FROM Item")),
              (std::vector<QStringList>{{"text", "05/04/2008 10:30:00", "integer", "True", "null", "2.5"}}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT made FROM Item")).type(), rt::VarType::Date);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CAST(made AS TEXT) || '' FROM Item")).toString(),
              QStringLiteral("2008-04-05 10:30:00"));
}

TEST_F(ConnectionTest, TextComparesWithoutLetterCase)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (1, 'ABC'), (2, 'abd')"));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT 'ABC' = 'abc' COLLATE NOCASE")).toBool());
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE name = 'abc'")), (std::vector<QStringList>{{"1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE name = ?"), {"aBc"}), (std::vector<QStringList>{{"1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT name FROM Item ORDER BY name DESC")),
              (std::vector<QStringList>{{"abd"}, {"ABC"}}));
}

TEST_F(ConnectionTest, PrefixSearchEscapesWildcards)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (1, '50%OFF'), (2, '50xOFF'), (3, 'a_b'), (4, 'axb')"));
    const QString sql = QStringLiteral("SELECT code FROM Item WHERE name LIKE ? ESCAPE '\\' ORDER BY code");
    EXPECT_EQ(rows(sql, {data::Connection::likePrefix("50%")}), (std::vector<QStringList>{{"1"}}));
    EXPECT_EQ(rows(sql, {data::Connection::likePrefix("A_")}), (std::vector<QStringList>{{"3"}}));
    EXPECT_EQ(rows(sql, {data::Connection::likePrefix("")}).size(), 4u);
}

TEST(ConnectionText, QuotingHelpers)
{
    struct Case {
        const char *in;
        const char *quoted;
        const char *name;
        const char *like;
    } cases[] = {
        {"O'Neil", "'O''Neil'", "\"O'Neil\"", "O'Neil%"},
        {"Add", "'Add'", "\"Add\"", "Add%"},
        {"Delete", "'Delete'", "\"Delete\"", "Delete%"},
        {"View", "'View'", "\"View\"", "View%"},
        {"Name", "'Name'", "\"Name\"", "Name%"},
        {"desc", "'desc'", "\"desc\"", "desc%"},
        {"partycode", "'partycode'", "partycode", "partycode%"},
        {"50%_\\", "'50%_\\'", "\"50%_\\\"", "50\\%\\_\\\\%"},
        {"", "''", "\"\"", "%"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(data::Connection::quote(c.in), QString::fromUtf8(c.quoted)) << c.in;
        EXPECT_EQ(data::Connection::quoteName(c.in), QString::fromUtf8(c.name)) << c.in;
        EXPECT_EQ(data::Connection::likePrefix(c.in), QString::fromUtf8(c.like)) << c.in;
    }
    EXPECT_EQ(data::Connection::quoteName("usr.UserMaster"), QStringLiteral("usr.UserMaster"));
}

TEST_F(ConnectionTest, KeywordColumnQuotedByTheLoaderAndTheHelper)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, %1) VALUES (1, 1)").arg(data::Connection::quoteName("Add")));
    EXPECT_EQ(rows(QStringLiteral("SELECT \"add\" FROM Item")), (std::vector<QStringList>{{"True"}}));
}

TEST_F(ConnectionTest, SeveralStatementsWithoutParameters)
{
    EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1); INSERT INTO Item (code) VALUES (2);"
                                        " UPDATE Item SET qty = 1")),
              4);
    EXPECT_EQ(count(), 2);
}

TEST_F(ConnectionTest, DataSourceByNameResolvesToTheYearsFile)
{
    data::addDataSource(QStringLiteral("ERP"), folder->companyDatabase());
    data::Connection byName;
    byName.open(QStringLiteral("DSN=erp;UID=;PWD="));
    EXPECT_EQ(byName.fileName(), folder->companyDatabase());
    EXPECT_EQ(byName.scalar(QStringLiteral("SELECT count(*) FROM Item")).toLong(), 0);
    byName.close();

    data::Connection byFile;
    byFile.open(QStringLiteral("Provider=SQLite;Data Source=%1;Persist Security Info=False").arg(folder->companyDatabase()));
    EXPECT_TRUE(byFile.isOpen());

    data::removeDataSource(QStringLiteral("Erp"));
    EXPECT_FALSE(data::hasDataSource(QStringLiteral("ERP")));
    EXPECT_NE(errorNumber([&] { byName.open(QStringLiteral("DSN=ERP")); }), 0);
    EXPECT_FALSE(byName.isOpen());
    EXPECT_NE(errorNumber([&] { byName.open(folder->path("missing.db")); }), 0);
    data::clearDataSources();
}

TEST_F(ConnectionTest, UserDatabaseAttachedSoOneTransactionWritesBoth)
{
    data::createFromScript(db, QStringLiteral("CREATE TABLE usr.Login (UName TEXT(20));"));
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO usr.Login VALUES ('admin')"));
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    } // rolled back
    EXPECT_EQ(count(QStringLiteral("usr.Login")), 0);
    EXPECT_EQ(count(), 0);
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO usr.Login VALUES ('admin')"));
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
        t.commit();
    }
    data::Connection user;
    user.open(folder->userDatabase());
    EXPECT_EQ(user.scalar(QStringLiteral("SELECT UName FROM Login WHERE UName='ADMIN'")).toString(), "admin");
}

} // namespace

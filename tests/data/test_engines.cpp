// The data layer's promises that hold on a database file and on a database server alike: the
// same statements, values, errors, transactions and lock waits. Run once per engine (ctest runs
// the "server:" copy of each case on the test server).

#include "platform/data/recordset.h"
#include "platform/data/bulkcopy.h"
#include "platform/data/locks.h"
#include "platform/data/schemaloader.h"
#include "tests/data/itemtable.h"
#include "tests/support/programfolder.h"
#include "tests/support/busyhook.h"
#include "tests/support/serverdb.h"

#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

using namespace testsupport;
using rt::Variant;

namespace {

// The tables every case starts from (and a file copied onto a server is made with).
const char *const TestSchema =
    "CREATE TABLE Item (code INTEGER, name TEXT(10), qty DOUBLE, amount CURRENCYREAL,"
    " made DATETEXT, active YESNOINT DEFAULT 1, note MEMOTEXT, kind TEXT(5) DEFAULT 'RAW');"
    "CREATE TABLE Unit (UnitCode INTEGER PRIMARY KEY, UnitName TEXT(5));"
    "CREATE UNIQUE INDEX UnitByName ON Unit (UnitName);";

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (onServerEngine()) {
            server = std::make_unique<ServerDatabase>();
            text = server->connectionText();
        } else {
            text = dir.path() + QStringLiteral("/engine.db");
        }
        db.open(text, true);
        data::createFromScript(db, QString::fromLatin1(TestSchema));
        if (server) {
            // A file beside the server, given the same rows: each case's rows are compared.
            twin.open(dir.path() + QStringLiteral("/twin.db"), true);
            data::createFromScript(twin, QString::fromLatin1(TestSchema));
        }
    }
    void TearDown() override
    {
        db.close();
        twin.close();
    }
    // Rows the cases read, written to the database and, on a server, to its file twin.
    void fill(const QString &sql)
    {
        db.execute(sql);
        if (twin.isOpen())
            twin.execute(sql);
    }
    void openSecond(data::Connection &c) { c.open(text); }
    std::vector<QStringList> rows(const QString &sql, const data::Params &params = {})
    {
        return testsupport::rows(db, sql, params);
    }
    // A named statement with its values, and the rows it must read.
    struct RowCase {
        const char *name;
        const char *sql;
        data::Params params;
        std::vector<QStringList> expected;
    };
    template <std::size_t N>
    void expectRows(const RowCase (&cases)[N])
    {
        for (const RowCase &c : cases) {
            SCOPED_TRACE(c.name);
            try {
                const std::vector<QStringList> read = rows(QString::fromUtf8(c.sql), c.params);
                EXPECT_EQ(read, c.expected);
                if (twin.isOpen()) {
                    EXPECT_EQ(read, testsupport::rows(twin, QString::fromUtf8(c.sql), c.params))
                        << "the server reads differently from a file";
                }
            } catch (const rt::Error &e) {
                ADD_FAILURE() << e.description().toStdString();
            }
        }
    }
    long long count(const QString &table = QStringLiteral("Item"))
    {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLong();
    }
    // The server ends the session of that process, as a restarted server or a cut cable would.
    void endSession(long long pid)
    {
        data::Connection admin;
        admin.open(serverAdminText());
        admin.execute(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        for (int i = 0; i < 500 && admin.scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1")
                                                   .arg(pid)).toLong() != 0; ++i)
            QThread::msleep(10);
    }
    long long sessionPid() { return db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLong(); }

    QTemporaryDir dir;
    std::unique_ptr<ServerDatabase> server;
    QString text;
    data::Connection db;
    data::Connection twin; // on a server: a file with the same rows
};

TEST_F(EngineTest, ParametersAreValuesAndAQuestionMarkInATextIsNone)
{
    const QString nasty = QStringLiteral("O'Neil'; DELETE FROM Item; -- x ?");
    db.execute(QStringLiteral("INSERT INTO Item (code, note) VALUES (1, 'first?'), (?, ?)"), {2, nasty});
    db.execute(QStringLiteral("UPDATE Item SET name = ? WHERE code = ? AND note <> '?'"), {"two", 2});
    EXPECT_EQ(rows(QStringLiteral("SELECT code, name, note FROM Item ORDER BY code")),
              (std::vector<QStringList>{{"1", "<null>", "first?"}, {"2", "two", nasty}}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT note FROM Item WHERE note = '?' OR code = ? /* ? */"), {1}).toString(),
              QStringLiteral("first?"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Item WHERE code IN (?, ?)"), {1, "2"}).toLong(), 2);
}

TEST_F(EngineTest, ValuesReadBackAsTheirKinds)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, name, qty, amount, made, active, note) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {7, "Bolt", 2.5, rt::Currency::fromDouble(1234.56), rt::Date::fromYmd(2008, 4, 5), false,
                Variant::null()});
    data::Recordset rs(db, QStringLiteral("SELECT code, name, qty, amount, made, active, note, kind FROM Item"));
    ASSERT_FALSE(rs.EOF());
    EXPECT_EQ(rs.value("code").toLong(), 7);
    EXPECT_TRUE(rs.value("code").isNumber());
    EXPECT_EQ(rs.value("name").toString(), QStringLiteral("Bolt"));
    EXPECT_EQ(rs.value("qty").toDouble(), 2.5);
    EXPECT_EQ(rs.value("amount").toDouble(), 1234.56);
    ASSERT_EQ(rs.value("made").type(), rt::VarType::Date);
    EXPECT_EQ(rs.value("made").toDate(), rt::Date::fromYmd(2008, 4, 5));
    EXPECT_EQ(rs.value("active").type(), rt::VarType::Boolean);
    EXPECT_FALSE(rs.value("active").toBool());
    EXPECT_TRUE(rs.value("note").isNull());
    EXPECT_EQ(rs.value("kind").toString(), QStringLiteral("RAW"));
    EXPECT_EQ(rs.fieldName(1), QStringLiteral("name"));
    // Dates compare as their stored text does.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Item WHERE made >= ? AND made < ?"),
                        {rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2008, 5, 1)}).toLong(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum(code) FROM Item")).toLong(), 7);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT qty * 2 FROM Item")).toDouble(), 5.0);
}

// Each cell as a file gives it, whatever form the server writes it in: whole numbers beyond a
// Long as a Double, fractions to the last bit, an empty text apart from a Null, flags as flags.
TEST_F(EngineTest, EveryCellReadsAsOnAFile)
{
    const double third = 1.0 / 3.0;
    db.execute(QStringLiteral("INSERT INTO Item (code, name, qty, amount, active, note) VALUES (?, ?, ?, ?, ?, ?)"),
               {1, "", third, 0.1, true, "00123"});
    db.execute(QStringLiteral("INSERT INTO Item (code, name, qty, amount, active) VALUES (?, ?, ?, ?, ?)"),
               {-2, Variant::null(), 1e-300, -1234567.89, false});
    data::Recordset rs(db, QStringLiteral("SELECT code, name, qty, amount, active, note, code * 3000000000 AS big,"
                                          " 2.5 * 3 AS frac, code + 1 AS next FROM Item ORDER BY code DESC"));
    ASSERT_FALSE(rs.EOF());
    const struct {
        const char *field;
        rt::VarType type;
        Variant value;
    } first[] = {
        {"code", rt::VarType::Long, 1},           {"name", rt::VarType::String, QStringLiteral("")},
        {"qty", rt::VarType::Double, third},      {"amount", rt::VarType::Double, 0.1},
        {"active", rt::VarType::Boolean, true},   {"note", rt::VarType::String, QStringLiteral("00123")},
        {"big", rt::VarType::Double, 3000000000.0}, {"frac", rt::VarType::Double, 7.5},
        {"next", rt::VarType::Long, 2},
    };
    for (const auto &c : first) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(rs.value(c.field).type(), c.type);
        EXPECT_TRUE(rs.value(c.field) == c.value) << rs.value(c.field).toString().toStdString();
    }
    rs.MoveNext();
    ASSERT_FALSE(rs.EOF());
    EXPECT_EQ(rs.value("code").toLong(), -2);
    EXPECT_TRUE(rs.value("name").isNull());
    EXPECT_EQ(rs.value("qty").toDouble(), 1e-300);
    EXPECT_EQ(rs.value("amount").toDouble(), -1234567.89);
    EXPECT_EQ(rs.value("active").type(), rt::VarType::Boolean);
    EXPECT_FALSE(rs.value("active").toBool());
    EXPECT_TRUE(rs.value("note").isNull());
    EXPECT_EQ(rs.value("big").toDouble(), -6000000000.0);
    // The same cells one at a time.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT qty FROM Item WHERE code = 1")).toDouble(), third);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT code * 3000000000 FROM Item WHERE code = 1")).type(), rt::VarType::Double);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM Item WHERE code = 1")).type(), rt::VarType::String);
}

TEST_F(EngineTest, RefusalsCarryTheirNumbersAndTexts)
{
    db.execute(QStringLiteral("INSERT INTO Unit VALUES (1, 'KG')"));
    expectRefusals(db, {
        {"too long a text", "INSERT INTO Unit VALUES (2, 'KILOGRAM')", -2147217833,
         "The field 'Unit.UnitName' is too small to accept the amount of data you attempted to add."},
        {"too long a text by an update", "UPDATE Unit SET UnitName = 'KILOGRAM' WHERE UnitCode = 1", -2147217833,
         "The field 'Unit.UnitName' is too small to accept the amount of data you attempted to add."},
        {"key taken", "INSERT INTO Unit VALUES (1, 'NOS')", 3022, nullptr},
        {"unique name without case", "INSERT INTO Unit VALUES (3, 'kg')", 3022, nullptr},
        {"yes/no other than 0 or 1", "INSERT INTO Item (active) VALUES (2)", -2147217913,
         "Data type mismatch in the field 'Item.active'."},
        {"typed date text", "INSERT INTO Item (made) VALUES ('05/04/2008')", -2147217913,
         "Data type mismatch in the field 'Item.made'."},
        {"word into a number", "INSERT INTO Item (qty) VALUES ('abc')", -2147217913, nullptr},
        {"no such table", "INSERT INTO Nowhere VALUES (1)", -2147467259, nullptr},
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit")), (std::vector<QStringList>{{"1", "KG"}}));
    EXPECT_EQ(count(), 0);
}

TEST_F(EngineTest, ExecuteRunsOneStatementAndRefusesASecond)
{
    try {
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1); DELETE FROM Item"));
        ADD_FAILURE() << "both statements taken";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Characters found after end of SQL statement."));
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1);  -- the first\n")), 1);
    EXPECT_EQ(db.execute(QStringLiteral("UPDATE Item SET qty = 1")), 1);
}

TEST_F(EngineTest, FailedStatementInsideATransactionUndoesItselfAlone)
{
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
        EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Item (code, active) VALUES (2, 5)")); }),
                  rt::err::DataTypeMismatch);
        EXPECT_TRUE(db.inTransaction());
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
        t.commit();
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")), (std::vector<QStringList>{{"1"}, {"3"}}));
}

// The same statements run again inside a save (as a document's lines are written), one of them
// failing on a later run: it undoes itself alone with its own error, the save goes on, and the
// program's own savepoint between them still takes back only what came after it. A caller that
// goes on past a write's failure reads its count: on a server the count waits for the write's own
// answer (a write whose count is not read fails the save, below).
TEST_F(EngineTest, AStatementRunAgainInsideASaveFailsAloneWithItsOwnError)
{
    const QString insert = QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (?, ?)");
    const QString letter = QStringLiteral("SELECT mid(UnitName, ?, 1) FROM Unit WHERE UnitCode = ?");
    {
        data::Transaction t(db);
        db.execute(insert, {1, "Kg"});
        db.execute(insert, {2, "Nos"});
        EXPECT_EQ(db.scalar(letter, {1, 2}).toString(), QStringLiteral("N"));
        EXPECT_EQ(errorNumber([&] { static_cast<long long>(db.execute(insert, {3, "kg"})); }), rt::err::DuplicateKey);
        EXPECT_EQ(errorNumber([&] { db.scalar(letter, {0, 2}); }), rt::err::InvalidProcedureCall);
        EXPECT_TRUE(db.inTransaction());
        EXPECT_EQ(db.scalar(letter, {2, 1}).toString(), QStringLiteral("g"));
        db.execute(insert, {4, "Mtr"});
        db.execute(QStringLiteral("SAVEPOINT lines"));
        db.execute(insert, {5, "Set"});
        EXPECT_EQ(errorNumber([&] { static_cast<long long>(db.execute(insert, {6, "SET"})); }), rt::err::DuplicateKey);
        db.execute(insert, {7, "Box"});
        db.execute(QStringLiteral("ROLLBACK TO lines"));
        db.execute(QStringLiteral("RELEASE lines"));
        db.execute(insert, {8, "Pcs"});
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit ORDER BY UnitCode")),
              (std::vector<QStringList>{{"1", "Kg"}, {"2", "Nos"}, {"4", "Mtr"}, {"8", "Pcs"}}));
    {
        data::Transaction t(db);
        db.execute(insert, {9, "Dz"});
        EXPECT_EQ(errorNumber([&] { static_cast<long long>(db.execute(insert, {9, "Gm"})); }), rt::err::DuplicateKey);
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(QStringLiteral("Unit")), 4);
}

// Each statement of a save is undone alone when it fails, wherever the program's own savepoints
// fall between them: one rolled back to takes only what came after it. (The refused write's count
// is read: its failure is wanted there.)
TEST_F(EngineTest, AFailedStatementAndTheProgramsSavepointsUndoOnlyTheirOwn)
{
    const auto refused = [&] {
        EXPECT_EQ(errorNumber([&] {
                      static_cast<long long>(db.execute(QStringLiteral("INSERT INTO Item (code, active) VALUES (99, 5)")));
                  }),
                  rt::err::DataTypeMismatch);
    };
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
        db.execute(QStringLiteral("SAVEPOINT step"));
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        db.execute(QStringLiteral("ROLLBACK TO step"));
        db.execute(QStringLiteral("RELEASE step"));
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
        refused();
        db.execute(QStringLiteral("SAVEPOINT step"));
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (4)"));
        refused();
        db.execute(QStringLiteral("RELEASE step"));
        db.execute(QStringLiteral("SAVEPOINT step"));
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (5)"));
        db.execute(QStringLiteral("ROLLBACK TO step"));
        db.execute(QStringLiteral("RELEASE step"));
        refused();
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (6)"));
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")),
              (std::vector<QStringList>{{"1"}, {"3"}, {"4"}, {"6"}}));
}

// A save's writes whose counts are not read go to a server together, answered in one round trip
// with the next statement whose result is read. A write among them that fails raises the error it
// would have raised alone, at the latest at the commit, and nothing of the save stays; on a file
// it raises at the write itself. The statements run once before the save, as a desk's earlier
// save prepared them.
TEST_F(EngineTest, AFailureAmongASavesWritesRaisesItsOwnErrorAndNothingOfTheSaveStays)
{
    const QString units = QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (?, ?)");
    const QString items = QStringLiteral("INSERT INTO Item (code, active) VALUES (?, ?)");
    const QString counted = QStringLiteral("SELECT count(*) FROM Unit WHERE UnitCode > ?");
    struct Case {
        const char *name;
        const QString &sql;
        rt::Variant good, bad, last; // the second value of each row
        long number;
        const char *text;
        bool readBetween; // a read of the save after the failed write
    };
    const Case cases[] = {
        {"a key taken in the middle", units, "NOS", "kg", "MTR", rt::err::DuplicateKey, nullptr, false},
        {"a key taken, then a read", units, "NOS", "kg", "MTR", rt::err::DuplicateKey, nullptr, true},
        {"too long a text", units, "NOS", "KILOGRAM", "MTR", -2147217833,
         "The field 'Unit.UnitName' is too small to accept the amount of data you attempted to add.", false},
        {"a yes/no other than 0 or 1, then a read", items, 1, 5, 0, -2147217913,
         "Data type mismatch in the field 'Item.active'.", true},
    };
    db.execute(units, {1, "KG"});
    db.execute(items, {1, 1});
    db.scalar(counted, {0});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            data::Transaction t(db);
            db.execute(c.sql, {2, c.good});
            db.execute(c.sql, {3, c.bad});
            if (c.readBetween)
                db.scalar(counted, {0});
            db.execute(c.sql, {4, c.last});
            t.commit();
            ADD_FAILURE() << "the save committed";
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.number(), c.number);
            if (c.text)
                EXPECT_EQ(e.description(), QString::fromUtf8(c.text));
        }
        EXPECT_FALSE(db.inTransaction());
        EXPECT_EQ(count(QStringLiteral("Unit")), 1);
        EXPECT_EQ(count(), 1);
    }
    // The next save is written whole.
    {
        data::Transaction t(db);
        db.execute(units, {2, "NOS"});
        db.execute(items, {2, 1});
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit ORDER BY UnitCode")),
              (std::vector<QStringList>{{"1", "KG"}, {"2", "NOS"}}));
    EXPECT_EQ(count(), 2);
}

// A count or a key read while a save's writes are still out waits for their answers: each is what
// the statement did, and what came before a program's savepoint stays when it is rolled back to.
TEST_F(EngineTest, ASavesWritesGoOutTogetherAndTheirCountsAndKeysReadExact)
{
    const QString add = QStringLiteral("INSERT INTO Unit (UnitName) VALUES (?)");
    const QString lower = QStringLiteral("UPDATE Unit SET UnitName = lcase(UnitName) WHERE UnitCode >= ?");
    db.execute(add, {"A"});
    db.execute(lower, {100});
    {
        data::Transaction t(db);
        for (const char *name : {"B", "C", "D"})
            db.execute(add, {name});
        EXPECT_EQ(db.lastInsertRowId(), 4);
        const data::Changes lowered = db.execute(lower, {2});
        db.execute(add, {"E"});
        EXPECT_EQ(static_cast<long long>(lowered), 3);
        EXPECT_EQ(static_cast<long long>(db.execute(add, {"F"})), 1);
        db.execute(QStringLiteral("SAVEPOINT part"));
        db.execute(add, {"G"});
        db.execute(QStringLiteral("ROLLBACK TO part"));
        db.execute(QStringLiteral("RELEASE part"));
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit ORDER BY UnitCode")),
              (std::vector<QStringList>{{"1", "A"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "E"}, {"6", "F"}}));
    // Ten writes of a save: its BEGIN, its lock, and the writes answered with the commit.
    const long long before = db.serverRoundTrips();
    {
        data::Transaction t(db);
        for (int i = 0; i < 10; ++i)
            db.execute(add, {QStringLiteral("N%1").arg(i)});
        t.commit();
    }
    EXPECT_EQ(db.serverRoundTrips() - before, onServerEngine() ? 3 : 0);
    EXPECT_EQ(count(QStringLiteral("Unit")), 16);
}

// A write among a save's that waits for a row another desk's save holds gives up at the busy
// timeout (on a file the save waits for the file at its start), and nothing of it stays.
TEST_F(EngineTest, ALockWaitAmongASavesWritesGivesUpAndNothingOfTheSaveStays)
{
    const QString set = QStringLiteral("UPDATE Item SET qty = ? WHERE code = ?");
    for (int code = 1; code <= 3; ++code)
        db.execute(QStringLiteral("INSERT INTO Item (code, qty) VALUES (?, 0)"), {code});
    db.execute(set, {0, 1});
    data::Connection other;
    openSecond(other);
    db.setBusyTimeout(150);
    data::Transaction held(other);
    other.execute(set, {9, 2});
    EXPECT_EQ(errorNumber([&] {
                  data::Transaction t(db);
                  for (int code = 1; code <= 3; ++code)
                      db.execute(set, {1, code});
                  t.commit();
              }),
              rt::err::Busy);
    EXPECT_FALSE(db.inTransaction());
    held.commit();
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE qty <> 0")), (std::vector<QStringList>{{"2"}}));
}

// The connection lost while a save's writes are out: the save fails with the loss's text and
// nothing of it stays; the next save connects again.
TEST_F(EngineTest, ALostConnectionAmongASavesWritesFailsTheSaveWithNothingWritten)
{
    if (!onServerEngine())
        GTEST_SKIP() << "a database file has no connection to lose";
    const QString add = QStringLiteral("INSERT INTO Item (code) VALUES (?)");
    db.execute(add, {1});
    const long long pid = sessionPid();
    try {
        data::Transaction t(db);
        db.execute(add, {2});
        endSession(pid);
        db.execute(add, {3});
        db.execute(add, {4});
        t.commit();
        ADD_FAILURE() << "the save committed";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.description(), QStringLiteral("The connection to the database server was lost in the middle of "
                                                  "a save: nothing of it was written. Save again once the server is "
                                                  "back."));
    }
    EXPECT_FALSE(db.inTransaction());
    {
        data::Transaction t(db);
        db.execute(add, {5});
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")), (std::vector<QStringList>{{"1"}, {"5"}}));
}

// A parameter both selected (DISTINCT types it there) and compared with a number column, inside a save and on its own.
TEST_F(EngineTest, AParameterSelectedAndComparedIsOneValue)
{
    const QString once = QStringLiteral(
        "INSERT INTO Item (code, qty) SELECT DISTINCT ?1, ?2 WHERE NOT EXISTS (SELECT 1 FROM Item WHERE code = ?1 AND qty = ?2)");
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
        db.execute(once, {2, 2.5});
        db.execute(once, {2, 2.5});
        t.commit();
    }
    db.execute(once, {3, 1});
    db.execute(once, {3, 1});
    EXPECT_EQ(rows(QStringLiteral("SELECT code, qty FROM Item ORDER BY code")),
              (std::vector<QStringList>{{"1", "<null>"}, {"2", "2.5"}, {"3", "1"}}));
}

TEST_F(EngineTest, TransactionNotCommittedLeavesNothingAndSavepointsRollBackAlone)
{
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (9)"));
    }
    EXPECT_EQ(count(), 0);
    {
        data::Transaction outer(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
        {
            data::Transaction inner(db);
            db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        }
        {
            data::Transaction inner(db);
            db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")), (std::vector<QStringList>{{"1"}, {"3"}}));
}

TEST_F(EngineTest, TheLastInsertedRowidIsTheKeyGivenOrTaken)
{
    db.execute(QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('KG')"));
    EXPECT_EQ(db.lastInsertRowId(), 1);
    db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (7, 'NOS')"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLong(), 7);
    data::Transaction t(db);
    db.execute(QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('MTR')"));
    EXPECT_EQ(db.lastInsertRowId(), 8);
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (5)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLong(), 1);
    t.commit();
}

// Rows are numbered on from the largest, one more for each row an INSERT writes. After a DELETE of
// the last rows a file goes on from the rows that are left; a server from the largest it handed
// out (its numbering only moves on, so two desks' saves open at once never take one number).
TEST_F(EngineTest, RowsAreNumberedOnFromTheLargest)
{
    const bool server = onServerEngine();
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1), (2), (3)"));
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("DELETE FROM Item WHERE code >= 2"));
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (7), (8)"));
        db.execute(QStringLiteral("INSERT INTO Item (code) SELECT code + 10 FROM Item WHERE code > 1 ORDER BY code"));
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT rowid, code FROM Item ORDER BY rowid")),
              server ? (std::vector<QStringList>{{"1", "1"}, {"4", "7"}, {"5", "8"}, {"6", "17"}, {"7", "18"}})
                     : (std::vector<QStringList>{{"1", "1"}, {"2", "7"}, {"3", "8"}, {"4", "17"}, {"5", "18"}}));
    // A key given goes on from itself; a key left out after it, from the largest.
    db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (10, 'kg')"));
    db.execute(QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('m'), ('l')"));
    db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (NULL, 'a'), (30, 'b'), (NULL, 'c')"));
    db.execute(QStringLiteral("INSERT INTO Unit (UnitName) SELECT 'x' || UnitCode FROM Unit WHERE UnitCode < 12 ORDER BY UnitCode"));
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit ORDER BY UnitCode")),
              (std::vector<QStringList>{{"10", "kg"}, {"11", "m"}, {"12", "l"}, {"13", "a"}, {"30", "b"}, {"31", "c"},
                                        {"32", "x10"}, {"33", "x11"}}));
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("DELETE FROM Unit WHERE UnitCode > 12"));
        db.execute(QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('z')"));
        t.commit();
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT UnitCode FROM Unit WHERE UnitName = 'z'")).toLong(), server ? 34 : 13);
}

TEST_F(EngineTest, ASavepointOutsideATransactionOpensOneThatItsReleaseCommits)
{
    db.execute(QStringLiteral("SAVEPOINT build"));
    EXPECT_TRUE(db.inTransaction());
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    db.execute(QStringLiteral("SAVEPOINT inner_step"));
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
    db.execute(QStringLiteral("ROLLBACK TO inner_step"));
    db.execute(QStringLiteral("RELEASE inner_step"));
    EXPECT_TRUE(db.inTransaction());
    db.execute(QStringLiteral("RELEASE build"));
    EXPECT_FALSE(db.inTransaction());
    data::Connection other;
    openSecond(other);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Item")).toLong(), 1);
    // Rolled back to its start and released: nothing stays.
    db.execute(QStringLiteral("SAVEPOINT build"));
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
    db.execute(QStringLiteral("ROLLBACK TO build"));
    db.execute(QStringLiteral("RELEASE build"));
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(), 1);
}

TEST_F(EngineTest, TheLastInsertedRowidIsTheRowTheConnectionWroteLast)
{
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1), (2)"));
    EXPECT_EQ(db.lastInsertRowId(), 2);
    db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (40, 'kg')"));
    EXPECT_EQ(db.lastInsertRowId(), 40);
    db.execute(QStringLiteral("INSERT INTO Unit (UnitName) VALUES ('nos')"));
    EXPECT_EQ(db.lastInsertRowId(), 41);
    // A work table numbers its own rows.
    db.execute(QStringLiteral("CREATE TEMP TABLE Work (seq INTEGER PRIMARY KEY, a TEXT(5))"));
    db.execute(QStringLiteral("INSERT INTO temp.Work (a) VALUES ('x')"));
    EXPECT_EQ(db.lastInsertRowId(), 1);
    data::Transaction tx(db);
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
    EXPECT_EQ(db.lastInsertRowId(), 3);
    tx.commit();
    // Another desk's rows are not this connection's.
    data::Connection other;
    openSecond(other);
    other.execute(QStringLiteral("INSERT INTO Item (code) VALUES (4)"));
    EXPECT_EQ(db.lastInsertRowId(), 3);
    EXPECT_EQ(other.lastInsertRowId(), 4);
}

TEST_F(EngineTest, AFilesTriggerRefusesTheRowsItNamesUntilDropped)
{
    db.execute(QStringLiteral("CREATE TRIGGER third BEFORE INSERT ON Item WHEN NEW.code=3 AND NEW.kind='RAW' "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    try {
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
        ADD_FAILURE() << "the row was taken";
    } catch (const rt::Error &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("disk full"))) << e.description().toStdString();
    }
    db.execute(QStringLiteral("DROP TRIGGER third"));
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
    EXPECT_EQ(count(), 2);
    // A TEMP trigger on a table of the file, and one whose body writes.
    db.execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON Item WHEN old.code = 1 "
                              "BEGIN SELECT RAISE(ABORT, 'no room'); END"));
    EXPECT_NE(errorNumber([&] { db.execute(QStringLiteral("UPDATE Item SET qty = 1 WHERE code = 1")); }), 0);
    db.execute(QStringLiteral("UPDATE Item SET qty = 1 WHERE code = 3"));
    db.execute(QStringLiteral("CREATE TRIGGER copy AFTER INSERT ON Item BEGIN "
                              "INSERT INTO Unit (UnitName) VALUES (new.kind); END"));
    db.execute(QStringLiteral("INSERT INTO Item (code, kind) VALUES (4, 'FG')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitName FROM Unit")), (std::vector<QStringList>{{"FG"}}));
}

TEST_F(EngineTest, TextComparesWithoutLetterCaseAndPrefixSearchEscapesWildcards)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (1, 'ABC'), (2, 'abd'), (3, '50%OFF'), (4, '50xOFF')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE name = 'abc'")), (std::vector<QStringList>{{"1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE name = ?"), {"aBc"}), (std::vector<QStringList>{{"1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT name FROM Item WHERE code < 3 ORDER BY name DESC")),
              (std::vector<QStringList>{{"abd"}, {"ABC"}}));
    const QString like = QStringLiteral("SELECT code FROM Item WHERE name LIKE ? ESCAPE '\\' ORDER BY code");
    EXPECT_EQ(rows(like, {data::Connection::likePrefix("50%")}), (std::vector<QStringList>{{"3"}}));
    EXPECT_EQ(rows(like, {data::Connection::likePrefix("ab")}), (std::vector<QStringList>{{"1"}, {"2"}}));
}

TEST_F(EngineTest, RecordsetAddsUpdatesAndDeletesRowsOfOneTable)
{
    {
        data::Recordset rs(db, QStringLiteral("SELECT * FROM Unit"));
        ASSERT_TRUE(rs.isUpdatable());
        rs.AddNew();
        rs.setValue("UnitName", "NOS");
        rs.Update();
        EXPECT_EQ(rs.value("UnitCode").toLong(), 1); // the key a file gives: the next after the largest
        rs.AddNew();
        rs.setValue("UnitCode", 10);
        rs.setValue("UnitName", "KG");
        rs.Update();
        rs.AddNew();
        rs.setValue("UnitName", "MT");
        rs.Update();
        EXPECT_EQ(rs.value("UnitCode").toLong(), 11);
    }
    {
        data::Recordset rs(db, QStringLiteral("SELECT code, kind, active FROM Item"));
        rs.AddNew();
        rs.setValue("code", 5);
        EXPECT_EQ(rs.value("kind").toString(), QStringLiteral("RAW")); // the column's default, before the write
        rs.Update();
        EXPECT_TRUE(rs.value("active").toBool());
    }
    {
        data::Recordset rs(db, QStringLiteral("SELECT UnitCode, UnitName FROM Unit WHERE UnitCode = ?"), {10});
        ASSERT_FALSE(rs.EOF());
        rs.setValue("UnitName", "KGS");
        rs.Update();
    }
    {
        data::Recordset rs(db, QStringLiteral("SELECT * FROM Unit WHERE UnitName = 'nos'"));
        ASSERT_FALSE(rs.EOF());
        rs.Delete();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit ORDER BY UnitCode")),
              (std::vector<QStringList>{{"10", "KGS"}, {"11", "MT"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT code, kind, active FROM Item")), (std::vector<QStringList>{{"5", "RAW", "True"}}));
    // A too long value is refused when set, naming the column.
    data::Recordset rs(db, QStringLiteral("SELECT * FROM Unit"));
    rs.AddNew();
    EXPECT_EQ(errorNumber([&] { rs.setValue("UnitName", "KILOGRAM"); }), rt::err::FieldTooSmall);
}

TEST_F(EngineTest, SaveMeetingAnotherDesksSaveWaitsThenGivesUpWithNothingWritten)
{
    HookTold hook;
    data::Connection other;
    openSecond(other);
    auto held = testsupport::expectSaveRefusedWhileAnotherDeskSaves(db, other, hook, 60);
    // A write outside a transaction waits for the save too.
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)")); }), rt::err::Busy);
    held->commit();
    held.reset();
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (4)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")), (std::vector<QStringList>{{"1"}, {"4"}}));
}

TEST_F(EngineTest, DeskWaitingForAnotherSaveGoesOnWhenItEnds)
{
    std::atomic<bool> committed{false};
    std::atomic<bool> writtenBeforeCommit{false};
    std::atomic<long> failure{0};
    const data::WholeSchema whole(db); // on a server, held as a file's one writer holds the file
    auto held = std::make_unique<data::Transaction>(db);
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    std::thread desk([&] {
        data::Connection second;
        failure = errorNumber([&] {
            openSecond(second);
            data::Transaction t(second);
            second.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
            t.commit();
        });
        writtenBeforeCommit = !committed;
    });
    QThread::msleep(300);
    committed = true;
    held->commit();
    held.reset();
    desk.join();
    EXPECT_EQ(failure, 0);
    EXPECT_FALSE(writtenBeforeCommit);
    EXPECT_EQ(count(), 2);
}

// Three desks numbering their saves by the largest number + 1 inside a save that holds the
// whole schema (one writer, as a file has): no number given twice.
TEST_F(EngineTest, NumbersTakenInsideSavesOfSeveralDesksStayUnique)
{
    constexpr int kDesks = 3, kSaves = 15;
    std::atomic<long> failures{0};
    std::vector<std::thread> desks;
    for (int d = 0; d < kDesks; ++d)
        desks.emplace_back([&, d] {
            data::Connection c;
            openSecond(c);
            const data::WholeSchema whole(c);
            for (int i = 0; i < kSaves; ++i) {
                failures += errorNumber([&] {
                    data::Transaction t(c);
                    const long next = c.scalar(QStringLiteral("SELECT coalesce(max(code), 0) + 1 FROM Item")).toLong();
                    c.execute(QStringLiteral("INSERT INTO Item (code, qty) VALUES (?, ?)"), {next, d});
                    t.commit();
                }) != 0;
            }
        });
    for (auto &t : desks)
        t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(count(), kDesks * kSaves);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT code) FROM Item")).toLong(), kDesks * kSaves);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(code) FROM Item")).toLong(), kDesks * kSaves);
}

// Saves (the default, naming their own locks): on a server two of them on different documents
// write at once, one holding its transaction open while the other commits, both into one table;
// two on one document exclude each other, the later one failing whole as a lock wait. A save of
// the whole schema (data::WholeSchema) waits for every save in progress, and every save waits for
// it, also one that asks for the whole schema inside a save already open. On a file the one
// writer holds.
TEST_F(EngineTest, SavesWriteBesideEachOtherExcludeOnOneDocumentAndAWholeSchemaSaveExcludesThemAll)
{
    data::Connection other;
    openSecond(other);
    other.setBusyTimeout(150);
    auto held = std::make_unique<data::Transaction>(db);
    data::lockFor(db, QStringLiteral("document:item:1"));
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    const auto saveOn = [&](data::Connection &desk, const char *document, int code) {
        return errorNumber([&] {
            data::Transaction t(desk);
            data::lockFor(desk, QString::fromLatin1(document));
            desk.execute(QStringLiteral("INSERT INTO Item (code) VALUES (?)"), {code});
            t.commit();
        });
    };
    const auto saveOther = [&](const char *document, int code) { return saveOn(other, document, code); };
    if (!onServerEngine()) {
        EXPECT_EQ(saveOther("document:item:2", 2), rt::err::Busy);
        held->commit();
        EXPECT_EQ(saveOther("document:item:2", 2), 0);
        EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")), (std::vector<QStringList>{{"1"}, {"2"}}));
        return;
    }
    // Another document: written and committed while the first save is still open.
    EXPECT_EQ(saveOther("document:item:2", 2), 0);
    EXPECT_EQ(testsupport::rows(other, QStringLiteral("SELECT code FROM Item")), (std::vector<QStringList>{{"2"}}));
    // A save that writes without naming a lock goes on beside it too.
    EXPECT_EQ(errorNumber([&] {
                  data::Transaction t(other);
                  other.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
                  t.commit();
              }),
              0);
    // The same document: refused as a lock wait, and nothing of that save kept, even a statement
    // that ran before the lock was refused.
    EXPECT_EQ(errorNumber([&] {
                  data::Transaction t(other);
                  other.execute(QStringLiteral("INSERT INTO Item (code) VALUES (4)"));
                  try {
                      data::lockFor(other, QStringLiteral("document:item:1"));
                  } catch (const rt::Error &) {
                      // a caller that went on regardless
                  }
                  EXPECT_EQ(errorNumber([&] { other.execute(QStringLiteral("INSERT INTO Item (code) VALUES (5)")); }),
                            rt::err::Busy);
                  t.commit();
              }),
              rt::err::Busy);
    EXPECT_FALSE(other.inTransaction());
    // A save of the whole schema waits for every save in progress, begun so or asked for inside
    // a save already open.
    data::Connection whole;
    openSecond(whole);
    whole.setBusyTimeout(150);
    EXPECT_EQ(errorNumber([&] {
                  const data::WholeSchema all(whole);
                  data::Transaction t(whole);
                  whole.execute(QStringLiteral("INSERT INTO Item (code) VALUES (6)"));
                  t.commit();
              }),
              rt::err::Busy);
    EXPECT_EQ(errorNumber([&] {
                  data::Transaction t(whole);
                  whole.execute(QStringLiteral("INSERT INTO Item (code) VALUES (7)"));
                  const data::WholeSchema all(whole);
                  t.commit();
              }),
              rt::err::Busy);
    EXPECT_FALSE(whole.inTransaction());
    held->commit();
    // Held by one, the whole schema keeps every other save waiting, named or not.
    {
        const data::WholeSchema all(whole);
        data::Transaction t(whole);
        whole.execute(QStringLiteral("INSERT INTO Item (code) VALUES (8)"));
        EXPECT_EQ(saveOther("document:item:3", 9), rt::err::Busy);
        EXPECT_EQ(errorNumber([&] { other.execute(QStringLiteral("INSERT INTO Item (code) VALUES (10)")); }),
                  rt::err::Busy);
        t.commit();
    }
    EXPECT_EQ(saveOther("document:item:1", 11), 0);
    // Rows numbered by the table (rowid) apart, though saves were open at once.
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")),
              (std::vector<QStringList>{{"1"}, {"2"}, {"3"}, {"8"}, {"11"}}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT rowid) FROM Item")).toLong(), 5);
}

// Desks numbering saves that run beside each other, as the documents do (the numbering's lock,
// then the largest number + 1): no number given twice.
TEST_F(EngineTest, NumbersTakenInSavesBesideEachOtherStayUnique)
{
    constexpr int kDesks = 3, kSaves = 15;
    std::atomic<long> failures{0};
    std::vector<std::thread> desks;
    for (int d = 0; d < kDesks; ++d)
        desks.emplace_back([&, d] {
            data::Connection c;
            openSecond(c);
            for (int i = 0; i < kSaves; ++i) {
                failures += errorNumber([&] {
                    data::Transaction t(c);
                    data::lockFor(c, QStringLiteral("number:item"));
                    const long next = c.scalar(QStringLiteral("SELECT coalesce(max(code), 0) + 1 FROM Item")).toLong();
                    c.execute(QStringLiteral("INSERT INTO Item (code, qty) VALUES (?, ?)"), {next, d});
                    t.commit();
                }) != 0;
            }
        });
    for (auto &t : desks)
        t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT code) FROM Item")).toLong(), kDesks * kSaves);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(code) FROM Item")).toLong(), kDesks * kSaves);
}

TEST_F(EngineTest, WorkTablesArePrivateToEachDesk)
{
    data::Connection other;
    openSecond(other);
    const QString work = QStringLiteral("CREATE TEMP TABLE Work (code INTEGER, name TEXT(10));");
    data::createFromScript(db, work);
    data::createFromScript(other, work);
    db.execute(QStringLiteral("INSERT INTO Work VALUES (1, 'mine')"));
    other.execute(QStringLiteral("INSERT INTO Work VALUES (2, 'theirs')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT code, name FROM Work")), (std::vector<QStringList>{{"1", "mine"}}));
    EXPECT_EQ(testsupport::rows(other, QStringLiteral("SELECT code, name FROM Work")),
              (std::vector<QStringList>{{"2", "theirs"}}));
    // A desk's work table fills while another desk saves.
    data::Transaction held(other);
    other.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    db.setBusyTimeout(50);
    EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO Work VALUES (3, 'more')")), 1);
    // So does every kind of write to it inside a read transaction (a savepoint outside one).
    db.execute(QStringLiteral("SAVEPOINT build"));
    EXPECT_EQ(db.execute(QStringLiteral("UPDATE Work SET name = 'again' WHERE code = 3")), 1);
    EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM temp.Work WHERE code = 3")), 1);
    EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM Work")), 1);
    db.execute(QStringLiteral("RELEASE build"));
    EXPECT_FALSE(db.inTransaction());
}

// A work table emptied and filled again, build after build, keeps its size: a server never
// vacuums a connection's TEMP tables, so rows deleted would stay in its pages. Emptying it says
// how many rows went, undoes with its savepoint, and leaves a schema table of the same name alone.
TEST_F(EngineTest, AWorkTableEmptiedAndFilledAgainKeepsItsSize)
{
    data::createFromScript(db, QStringLiteral("CREATE TEMP TABLE Work (code INTEGER, name TEXT(40));"));
    const QString fill = QStringLiteral("INSERT INTO Work (code, name) SELECT v, 'a work line of some length' FROM "
                                        "(WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 3000) "
                                        "SELECT v FROM n) AS s");
    const QString size = QStringLiteral("SELECT pg_relation_size('pg_temp.work')");
    long long first = 0;
    for (int build = 0; build < 6; ++build) {
        data::Transaction t(db);
        EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM Work")), build == 0 ? 0 : 3000) << "build " << build;
        EXPECT_EQ(db.execute(fill), 3000);
        t.commit();
        if (!onServerEngine())
            continue;
        if (build == 0)
            first = db.scalar(size).toLong();
        else
            EXPECT_LE(db.scalar(size).toLong(), first) << "build " << build;
    }
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("SAVEPOINT before"));
        EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM temp.Work")), 3000);
        EXPECT_EQ(count(QStringLiteral("Work")), 0);
        db.execute(QStringLiteral("ROLLBACK TO before"));
        EXPECT_EQ(count(QStringLiteral("Work")), 3000);
        t.commit();
    }
    EXPECT_EQ(count(QStringLiteral("Work")), 3000);
    // Dropped, the name is the schema's table's again, and its rows are deleted as rows.
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1), (2)"));
    db.execute(QStringLiteral("DROP TABLE Work"));
    db.execute(QStringLiteral("CREATE TABLE Work (code INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO Work (code) VALUES (1), (2)"));
    EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM Work")), 2);
    EXPECT_EQ(count(QStringLiteral("Work")), 0);
    // A work table with a trigger on its deletes has it run for each row.
    data::createFromScript(db, QStringLiteral("CREATE TEMP TABLE Gone (code INTEGER);"));
    db.execute(QStringLiteral("INSERT INTO Gone (code) VALUES (7), (8)"));
    db.execute(QStringLiteral("CREATE TEMP TRIGGER GoneLogged AFTER DELETE ON Gone BEGIN "
                              "INSERT INTO Item (code) VALUES (OLD.code); END"));
    EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM Gone")), 2);
    EXPECT_EQ(count(), 4);
}

// A work table of a few rows, emptied and filled build after build as a month's return does:
// each emptying says how many rows went and undoes with its savepoint, the rows are numbered from
// one again, and on a server the table stays within a few pages however many builds fill it.
TEST_F(EngineTest, ASmallWorkTableEmptiedAndFilledAgainStaysSmall)
{
    data::createFromScript(db, QStringLiteral("CREATE TEMP TABLE Month (seq INTEGER PRIMARY KEY, name TEXT(40));"));
    const QString fill = QStringLiteral("INSERT INTO Month (name) VALUES ('opening'), ('credit'), ('debit')");
    for (int build = 0; build < 200; ++build) {
        data::Transaction t(db);
        EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM temp.Month")), build == 0 ? 0 : 3) << "build " << build;
        EXPECT_EQ(db.execute(fill), 3);
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT seq, name FROM Month ORDER BY seq")),
              (std::vector<QStringList>{{"1", "opening"}, {"2", "credit"}, {"3", "debit"}}));
    if (onServerEngine())
        EXPECT_LE(db.scalar(QStringLiteral("SELECT pg_relation_size('pg_temp.month')")).toLong(), 65536 + 8192);
    data::Transaction t(db);
    db.execute(QStringLiteral("SAVEPOINT before"));
    EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM Month")), 3);
    EXPECT_EQ(count(QStringLiteral("Month")), 0);
    db.execute(QStringLiteral("ROLLBACK TO before"));
    EXPECT_EQ(count(QStringLiteral("Month")), 3);
    t.commit();
}

// What statements written for a database file lean on reads the same on a server.
TEST_F(EngineTest, TheFilesWaysOfWritingAStatementReadAlike)
{
    fill(QStringLiteral("INSERT INTO Item (code, name) VALUES (1, 'Bolt'), (2, NULL), (3, 'Nut')"));
    const RowCase cases[] = {
        {"IS with a value", "SELECT code FROM Item WHERE name IS ? ORDER BY code", {Variant::null()}, {{"2"}}},
        {"IS NOT with a value", "SELECT code FROM Item WHERE name IS NOT ? ORDER BY code", {"Bolt"}, {{"2"}, {"3"}}},
        {"IS NOT NULL kept", "SELECT code FROM Item WHERE name IS NOT NULL ORDER BY code", {}, {{"1"}, {"3"}}},
        {"COLLATE NOCASE on a number", "SELECT code FROM Item WHERE code = ? COLLATE NOCASE", {1}, {{"1"}}},
        {"COLLATE BINARY compares with case", "SELECT code FROM Item WHERE name = 'bolt' COLLATE BINARY", {}, {}},
        {"COLLATE BINARY on a parameter", "SELECT code FROM Item WHERE name = ? COLLATE BINARY", {"Bolt"}, {{"1"}}},
        {"COLLATE BINARY apart", "SELECT code FROM Item WHERE name <> 'bolt' COLLATE BINARY ORDER BY code", {}, {{"1"}, {"3"}}},
        {"a column named desc after WHERE, AND and OR",
         "SELECT count(*) FROM (SELECT name AS desc FROM Item) WHERE desc = 'Nut' OR desc = 'Bolt' AND NOT desc IS NULL",
         {}, {{"2"}}},
        {"a subquery without a name", "SELECT count(*) FROM (SELECT code FROM Item WHERE code > 1)", {}, {{"2"}}},
        {"numbered parameters", "SELECT code FROM Item WHERE code = ?2 OR code = ?1 ORDER BY code", {3, 1}, {{"1"}, {"3"}}},
        {"a numbered parameter past ten, those between left out",
         "SELECT code FROM Item WHERE code = ?11 OR code = ?1 ORDER BY code", {1, "", "", "", "", "", "", "", "", "", 3},
         {{"1"}, {"3"}}},
        {"a name in brackets", "SELECT [code] FROM [Item] WHERE [name] = 'nut'", {}, {{"3"}}},
        {"a name in back quotes", "SELECT `code` FROM `Item` WHERE `name` = 'nut'", {}, {{"3"}}},
        {"a column named user", "SELECT count(*) FROM (SELECT name AS user FROM Item) WHERE user = 'Nut'", {}, {{"1"}}},
        {"columns named as the words a server keeps",
         "SELECT offset, window, both, only FROM (SELECT code AS offset, code + 1 AS window, name AS both, 2 AS only "
         "FROM Item) WHERE (offset = 3 OR window = 2) AND NOT both IS NULL ORDER BY offset",
         {}, {{"1", "2", "Bolt", "2"}, {"3", "4", "Nut", "2"}}},
        {"a number against a text column", "SELECT count(*) FROM Item WHERE name = 5", {}, {{"0"}}},
        {"the columns of a table", "SELECT name FROM pragma_table_info('Unit')", {}, {{"UnitCode"}, {"UnitName"}}},
        {"the columns of a table of a schema", "SELECT name FROM pragma_table_info(?, ?) WHERE name = ?",
         {"UNIT", "main", "UnitName"}, {{"UnitName"}}},
        {"a table of the catalogue by its name without case",
         "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {"ITEM"}, {{"1"}}},
        {"two texts compared without case", "SELECT code FROM Item WHERE 'NUT' = 'nut' COLLATE NOCASE AND code = 3", {},
         {{"3"}}},
        {"TRUE and FALSE compared as the numbers they are", "SELECT code FROM Item WHERE active = TRUE AND code <> FALSE "
         "ORDER BY code", {}, {{"1"}, {"2"}, {"3"}}},
        {"a cross join with a condition", "SELECT i.code FROM Item i CROSS JOIN Item j ON j.code = i.code + 2", {}, {{"1"}}},
        {"a unary plus on a text column", "SELECT code FROM Item WHERE +name = 'Nut' AND code = +3", {}, {{"3"}}},
        {"the file's catalogue", "SELECT lower(name) FROM main.sqlite_master WHERE type = 'index' AND tbl_name = 'Unit'",
         {}, {{"unitbyname"}}},
        {"a parameter both selected and compared", "SELECT ?1, name FROM Item WHERE code = ?1", {3}, {{"3", "Nut"}}},
        {"a parameter compared only with another", "SELECT count(*) FROM Item WHERE ?1 = ?2", {"a", "a"}, {{"3"}}},
        {"a Null parameter only tested for Null", "SELECT count(*) FROM Item WHERE (? IS NULL OR code >= ?)",
         {Variant::null(), 2}, {{"3"}}},
        {"the same, given a value", "SELECT count(*) FROM Item WHERE (? IS NULL OR code >= ?)", {1, 2}, {{"2"}}},
        {"a table looked up in another case",
         "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {"UNIT"}, {{"1"}}},
        {"the same in the catalogue of main",
         "SELECT count(*) FROM main.sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE", {"unit"},
         {{"1"}}},
    };
    expectRows(cases);
    // Such a parameter in a write, outside and inside a transaction: the write goes on alone.
    db.execute(QStringLiteral("INSERT INTO Item (code, name) SELECT ?1, 'Pin' WHERE NOT EXISTS "
                              "(SELECT 1 FROM Item WHERE code = ?1)"), {4});
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (5, 'Cap')"));
        db.execute(QStringLiteral("INSERT INTO Item (code, name) SELECT ?1, 'Rod' WHERE NOT EXISTS "
                                  "(SELECT 1 FROM Item WHERE code = ?1)"), {6});
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT code, name FROM Item WHERE code > 3 ORDER BY code")),
              (std::vector<QStringList>{{"4", "Pin"}, {"5", "Cap"}, {"6", "Rod"}}));
    // A table made by a plain statement takes rows on either engine.
    db.execute(QStringLiteral("CREATE TABLE Extra (a INTEGER, b TEXT(5))"));
    db.execute(QStringLiteral("INSERT INTO Extra VALUES (?, ?)"), {1, "x"});
    EXPECT_EQ(rows(QStringLiteral("SELECT a, b FROM Extra")), (std::vector<QStringList>{{"1", "x"}}));
    // ... without the loader's named checks, as a file makes it: a longer text goes in.
    db.execute(QStringLiteral("INSERT INTO Extra VALUES (2, 'longer')"));
    // A text written to a number column goes in as the number it spells; TRUE is 1.
    db.execute(QStringLiteral("UPDATE Item SET qty = mid('12.5x', 1, 4), active = FALSE WHERE code = 1"));
    db.execute(QStringLiteral("INSERT INTO Item (code, active) VALUES (7, TRUE)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT a, b FROM Extra ORDER BY a")),
              (std::vector<QStringList>{{"1", "x"}, {"2", "longer"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT code, qty, active FROM Item WHERE code IN (1, 7) ORDER BY code")),
              (std::vector<QStringList>{{"1", "12.5", "False"}, {"7", "<null>", "True"}}));
    // An index named in a schema is made on that schema's table.
    db.execute(QStringLiteral("CREATE TEMP TABLE Work (d TEXT)"));
    db.execute(QStringLiteral("CREATE INDEX temp.WorkByYear ON Work (year(d))"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE name = 'WorkByYear' COLLATE NOCASE")).toLong(), 1);
    // One parameter both selected into a column and compared with one, inside a save: the save
    // goes on and writes the row once.
    {
        data::Transaction save(db);
        const QString once = QStringLiteral(
            "INSERT INTO Extra (a, b) SELECT DISTINCT ?1, 'y' FROM Item WHERE NOT EXISTS (SELECT 1 FROM Extra e WHERE e.a = ?1)");
        EXPECT_EQ(db.execute(once, {5}), 1);
        EXPECT_EQ(db.execute(once, {5}), 0);
        db.execute(QStringLiteral("INSERT INTO Extra VALUES (?, ?)"), {6, "z"});
        save.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT a, b FROM Extra ORDER BY a")),
              (std::vector<QStringList>{{"1", "x"}, {"2", "longer"}, {"5", "y"}, {"6", "z"}}));
}

// The file's trim, date, char and int, which a server parses as its own syntax or as casts, give
// the file's values there, over stored values as over literals.
TEST_F(EngineTest, FunctionsNamedAsAServersOwnWordsReadAsOnAFile)
{
    fill(QStringLiteral("INSERT INTO Item (code, name, qty, made, note) VALUES"
                        " (1, ' Bolt ', 2.7, '2008-04-05', 'xxNutxx'), (2, 'Nut', -2.5, '2008-01-31 10:30:00', NULL)"));
    const RowCase cases[] = {
        {"a stored text and a stored day trimmed", "SELECT trim(name), trim(made) FROM Item ORDER BY code", {},
         {{"Bolt", "05/04/2008"}, {"Nut", "31/01/2008 10:30:00"}}},
        {"a trim of given characters", "SELECT trim(note, 'x') FROM Item WHERE code = 1", {}, {{"Nut"}}},
        {"a trimmed text compared", "SELECT code FROM Item WHERE trim(name) = ? AND TRIM (qty) = '2.7'", {"Bolt"},
         {{"1"}}},
        {"a stored day moved", "SELECT date(made, '+1 month'), date(made) FROM Item ORDER BY code", {},
         {{"2008-05-05", "2008-04-05"}, {"2008-03-02", "2008-01-31"}}},
        {"a day written in the statement is a text", "SELECT date('2008-04-05 10:00:00') || '|' || date('2008-04-05')",
         {}, {{"2008-04-05|2008-04-05"}}},
        {"a stored fraction's whole part", "SELECT int(qty), Int(qty * 2) FROM Item ORDER BY code", {},
         {{"2", "5"}, {"-3", "-5"}}},
        {"letters of stored codes", "SELECT char(code + 64, 66) FROM Item ORDER BY code", {}, {{"AB"}, {"BB"}}},
    };
    expectRows(cases);
}

// COLLATE NOCASE after any operand, not only after a column: a function's text or a join of
// texts compares and sorts without letter case on both engines.
TEST_F(EngineTest, CollateNocaseAfterAnExpressionComparesAndSortsWithoutCase)
{
    fill(QStringLiteral("INSERT INTO Item (code, name) VALUES (1, ' Abc '), (2, 'b'), (3, 'C'), (4, 'a')"));
    const RowCase cases[] = {
        {"a trimmed column against a parameter", "SELECT code FROM Item WHERE trim(name) = ? COLLATE NOCASE", {"ABC"},
         {{"1"}}},
        {"the collation on the left", "SELECT code FROM Item WHERE trim(name) COLLATE NOCASE = ?", {"ABC"}, {{"1"}}},
        {"a joined text", "SELECT code FROM Item WHERE ifnull(name, '') || 'x' = ? COLLATE NOCASE", {" ABC X"}, {{"1"}}},
        {"a part of a text", "SELECT code FROM Item WHERE substr(name, 1, 1) = ? COLLATE NOCASE ORDER BY code", {"A"},
         {{"4"}}},
        {"a column against a function's text", "SELECT code FROM Item WHERE name = lower(?) COLLATE NOCASE", {"C"},
         {{"3"}}},
        {"a trimmed column in a list", "SELECT code FROM Item WHERE trim(name) COLLATE NOCASE IN ('ABC', 'B') ORDER BY code",
         {}, {{"1"}, {"2"}}},
        {"unequal without case", "SELECT code FROM Item WHERE trim(name) <> 'abc' COLLATE NOCASE ORDER BY code", {},
         {{"2"}, {"3"}, {"4"}}},
        {"sorted", "SELECT trim(name) FROM Item ORDER BY trim(name) COLLATE NOCASE", {},
         {{"a"}, {"Abc"}, {"b"}, {"C"}}},
        {"sorted backwards", "SELECT trim(name) FROM Item ORDER BY trim(name) COLLATE NOCASE DESC", {},
         {{"C"}, {"b"}, {"Abc"}, {"a"}}},
        {"grouped", "SELECT count(*) FROM Item GROUP BY substr(trim(name), 1, 1) COLLATE NOCASE ORDER BY 1", {},
         {{"1"}, {"1"}, {"2"}}},
        // Where a collation takes no part the statement still reads.
        {"a column sorted by its place", "SELECT name FROM Item WHERE code > 1 ORDER BY 1 COLLATE NOCASE", {},
         {{"a"}, {"b"}, {"C"}}},
        {"a number against a parameter", "SELECT code FROM Item WHERE code = ? COLLATE NOCASE", {2}, {{"2"}}},
        {"a pattern", "SELECT code FROM Item WHERE name LIKE ? COLLATE NOCASE ORDER BY code", {"c%"}, {{"3"}}},
        {"a pattern after the collation", "SELECT code FROM Item WHERE name COLLATE NOCASE NOT LIKE '%b%' ORDER BY code",
         {}, {{"3"}, {"4"}}},
    };
    expectRows(cases);
    // A work table's text column, made by a statement, compares without case as a schema's does.
    db.execute(QStringLiteral("CREATE TEMP TABLE Picked (n TEXT COLLATE NOCASE)"));
    db.execute(QStringLiteral("INSERT INTO Picked SELECT trim(name) FROM Item"));
    EXPECT_EQ(rows(QStringLiteral("SELECT n FROM Picked WHERE n = 'abc'")), (std::vector<QStringList>{{"Abc"}}));
}

// Stored texts cast to numbers give their leading number (0 for none) where a server's own cast
// would refuse the row; numbers cast to texts and whole numbers read as a file writes them.
TEST_F(EngineTest, CastsOfStoredValuesReadAsOnAFile)
{
    fill(QStringLiteral("INSERT INTO Item (code, name, qty, amount) VALUES (1, '', 2.5, 10), (2, '12', 0.1, 0), "
                              "(3, '7abc', -3.75, 12.5), (4, NULL, NULL, NULL), (5, ' 40 ', 45, 7.25), (6, 'x', 1e3, 1)"));
    const RowCase cases[] = {
        {"the largest number among texts", "SELECT max(cast(name as real)), max(CAST(name AS INTEGER)) FROM Item", {},
         {{"40", "40"}}},
        {"texts without a number are 0", "SELECT code FROM Item WHERE cast(name as real) = 0 ORDER BY code", {},
         {{"1"}, {"6"}}},
        {"Null stays Null", "SELECT count(*), count(cast(name as integer)) FROM Item", {}, {{"6", "5"}}},
        {"empty texts put aside first", "SELECT max(cast(nullif(name, '') as real)) FROM Item WHERE code < 4", {},
         {{"12"}}},
        {"a fraction cut toward zero", "SELECT code, cast(qty as integer) FROM Item WHERE code IN (1, 3) ORDER BY code", {},
         {{"1", "2"}, {"3", "-3"}}},
        {"ordered by a cast", "SELECT code FROM Item WHERE name IS NOT NULL ORDER BY CAST(name AS REAL) DESC, code", {},
         {{"5"}, {"2"}, {"3"}, {"1"}, {"6"}}},
        {"a whole number written without its fraction",
         "SELECT case when qty = cast(qty as integer) then cast(cast(qty as integer) as text) else cast(qty as text) end "
         "FROM Item WHERE code IN (1, 2, 5, 6) ORDER BY code",
         {}, {{"2.5"}, {"0.1"}, {"45"}, {"1000"}}},
        {"a double's text", "SELECT CAST(qty AS TEXT), CAST(qty + 0.2 AS TEXT) FROM Item WHERE code IN (2, 5) ORDER BY code",
         {}, {{"0.1", "0.3"}, {"45.0", "45.2"}}},
        {"a text cast to a text keeps comparing without case", "SELECT code FROM Item WHERE CAST(name AS TEXT) = 'X'", {},
         {{"6"}}},
        {"a subquery with its own AS inside a cast",
         "SELECT CAST((SELECT name AS n FROM Item WHERE code = 3) AS INTEGER) + cast(? as integer)", {"2x"}, {{"9"}}},
        {"a cast of a parameter compared with a column", "SELECT code FROM Item WHERE code = CAST(? AS INTEGER)", {"5 pcs"},
         {{"5"}}},
        {"a parameter cast and compared with a column", "SELECT cast(?1 as integer), name FROM Item WHERE code = ?1", {3},
         {{"3", "7abc"}}},
        {"a numbered parameter cast once", "SELECT cast(?2 as real) + ?1", {1, "2.5 kg"}, {{"3.5"}}},
        {"a cast in a grouping", "SELECT cast(name as integer) AS n, count(*) FROM Item WHERE code <> 4 "
         "GROUP BY cast(name as integer) ORDER BY n", {}, {{"0", "2"}, {"7", "1"}, {"12", "1"}, {"40", "1"}}},
        {"an amount's text cast back", "SELECT sum(cast(printf('%.2f', amount) as real)) FROM Item", {}, {{"30.75"}}},
        {"day counts cut toward zero", "SELECT cast(julianday('2008-04-05 20:00:00') - julianday('2008-04-01') as integer)", {},
         {{"4"}}},
    };
    expectRows(cases);
}

// A parameter cast in one place and used in another is cast as a file casts it, whatever kind
// of value it is given; a stored date trimmed is its day; a stored double's remainder is a whole
// number's.
TEST_F(EngineTest, RepeatedParameterCastsTrimsAndRemaindersReadAsOnAFile)
{
    fill(QStringLiteral("INSERT INTO Item (code, name, qty, amount, made) VALUES (1, ' Bolt ', 2.5, 10.75, '2008-04-05'), "
                              "(2, 'Nut', 4, 0.5, '2008-04-05 10:30:00'), (3, '7abc', 12, 12.5, NULL)"));
    const RowCase cases[] = {
        {"a fraction cut toward zero and compared as itself", "SELECT cast(?1 as integer), count(*) FROM Item WHERE qty < ?1",
         {3.7}, {{"3", "1"}}},
        {"a text's leading number", "SELECT cast(?1 as integer), count(*) FROM Item WHERE name = ?1", {"7abc"}, {{"7", "1"}}},
        {"a whole number as before", "SELECT cast(?1 as integer), name FROM Item WHERE code = ?1", {2}, {{"2", "Nut"}}},
        {"an empty text is 0", "SELECT cast(?1 as real) + count(*) FROM Item WHERE name = ?1", {""}, {{"0"}}},
        {"written and compared", "SELECT count(*) FROM Item WHERE code = ?1 AND cast(?1 as integer) * 2 = 6", {3}, {{"1"}}},
        {"a large whole number", "SELECT cast(?1 as integer) FROM Item WHERE code < ?1 ORDER BY code LIMIT 1", {Variant(std::int64_t(3000000000))},
         {{"3000000000"}}},
        {"a stored date trimmed is its day", "SELECT code, trim(made), trim(name) FROM Item ORDER BY code", {},
         {{"1", "05/04/2008", "Bolt"}, {"2", "05/04/2008 10:30:00", "Nut"}, {"3", "<null>", "7abc"}}},
        {"a stored number trimmed is its text", "SELECT trim(qty) || '|' || trim(amount) || '|' || trim(code) FROM Item "
         "ORDER BY code", {}, {{"2.5|10.75|1"}, {"4|0.5|2"}, {"12|12.5|3"}}},
        {"a stored double's remainder", "SELECT code, amount % 3, qty % 2.5, qty % code FROM Item ORDER BY code", {},
         {{"1", "1", "0", "0"}, {"2", "0", "0", "0"}, {"3", "0", "0", "0"}}},
    };
    expectRows(cases);
}

// A division by zero is Null; LIKE compares without letter case whatever its texts; a double
// joined to a text is written as a file writes it.
TEST_F(EngineTest, DivisionsLikeAndJoinsReadAsOnAFile)
{
    fill(QStringLiteral("INSERT INTO Item (code, name, qty, amount, kind) VALUES (1, 'Bolt', 0, 10, 'RAW'), "
                              "(2, 'Nut', 4, 0.1, 'fin'), (3, 'Cap', 2.5, 0.2, 'RAW')"));
    const RowCase cases[] = {
        {"a rate over no quantity", "SELECT code, amount / qty FROM Item ORDER BY code", {},
         {{"1", "<null>"}, {"2", "0.025"}, {"3", "0.08"}}},
        {"whole numbers over zero", "SELECT 7 / 0, 7 % 0, code / (code - 1), code % (code - 1), 7 / 2, 7 % 3 FROM Item WHERE code = 1",
         {}, {{"<null>", "<null>", "<null>", "<null>", "3", "1"}}},
        {"a fraction over zero", "SELECT 7.5 / 0, ? / 0.0, sum(amount) / sum(qty - qty) FROM Item", {2},
         {{"<null>", "<null>", "<null>"}}},
        {"a share of a total that is zero", "SELECT code, 100.0 * qty / (SELECT sum(qty) FROM Item WHERE code = 1) FROM Item "
         "WHERE code = 2", {}, {{"2", "<null>"}}},
        {"LIKE over texts joined", "SELECT code FROM Item WHERE name || ' ' || kind LIKE ? ORDER BY code", {"% raw"},
         {{"1"}, {"3"}}},
        {"LIKE over a cast and a literal", "SELECT code FROM Item WHERE CAST(name AS TEXT) LIKE 'b%' AND 'ABC' LIKE 'a_c'", {},
         {{"1"}}},
        {"NOT LIKE over texts joined", "SELECT code FROM Item WHERE name || kind NOT LIKE ? ESCAPE '\\' ORDER BY code",
         {"%RAW"}, {{"2"}}},
        {"LIKE with its escape", "SELECT count(*) FROM Item WHERE 'a_b' || name LIKE ? ESCAPE '\\'", {"A\\_B%"}, {{"3"}}},
        {"a double joined to texts", "SELECT qty || ' ' || name, 'x' || amount, (amount + amount) || '' FROM Item ORDER BY code",
         {}, {{"0.0 Bolt", "x10.0", "20.0"}, {"4.0 Nut", "x0.1", "0.2"}, {"2.5 Cap", "x0.2", "0.4"}}},
        {"whole numbers joined to texts", "SELECT code || '/' || (code * 2) || '-' || sum(code) FROM Item WHERE code = 3 GROUP BY code",
         {}, {{"3/6-3"}}},
        {"Null joined stays Null", "SELECT count(*) FROM Item WHERE name || NULL IS NULL AND qty || NULL IS NULL", {}, {{"3"}}},
    };
    expectRows(cases);
}

// One statement text bound again and again with values of other kinds (a word where a number was
// bound first, a fraction in a whole number's place, Null) reads each time as a file reads it.
TEST_F(EngineTest, AStatementBoundAgainWithOtherKindsOfValueReadsAsOnAFile)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, name, qty) VALUES (1, 'Bolt', 2.5), (2, NULL, NULL), (3, 'Nut', 4)"));
    struct Bind {
        data::Params params;
        std::vector<QStringList> expected;
    };
    struct Case {
        const char *name;
        const char *sql;
        std::vector<Bind> binds; // in this order, on one prepared statement
    } cases[] = {
        {"a whole number column", "SELECT count(*) FROM Item WHERE code = ?",
         {{{3}, {{"1"}}}, {{"abc"}, {{"0"}}}, {{2.5}, {{"0"}}}, {{"3"}, {{"1"}}}, {{Variant::null()}, {{"0"}}},
          {{3.0}, {{"1"}}}, {{" 3 "}, {{"1"}}}}},
        {"a number column", "SELECT count(*) FROM Item WHERE qty >= ?",
         {{{2.5}, {{"2"}}}, {{"3"}, {{"1"}}}, {{3}, {{"1"}}}, {{"abc"}, {{"0"}}}, {{"2.5"}, {{"2"}}}}},
        {"a parameter only tested for Null, a number first", "SELECT count(*) FROM Item WHERE ? IS NULL",
         {{{5}, {{"0"}}}, {{"abc"}, {{"0"}}}, {{Variant::null()}, {{"3"}}}, {{2.5}, {{"0"}}}}},
        {"the same beside a number, Null first", "SELECT count(*) FROM Item WHERE (? IS NULL OR code >= ?)",
         {{{Variant::null(), 2}, {{"3"}}}, {{"x", 2}, {{"2"}}}, {{1, 2}, {{"2"}}}, {{"x", 2.5}, {{"1"}}},
          {{"x", "abc"}, {{"0"}}}}},
        {"a text column", "SELECT name FROM Item WHERE name = ?",
         {{{"nut"}, {{"Nut"}}}, {{5}, {}}, {{Variant::null()}, {}}, {{"BOLT"}, {{"Bolt"}}}}},
        {"a parameter selected and compared", "SELECT ?1, name FROM Item WHERE code = ?1",
         {{{3}, {{"3", "Nut"}}}, {{"3"}, {{"3", "Nut"}}}, {{"x"}, {}}, {{1}, {{"1", "Bolt"}}}}},
    };
    const auto runAll = [&](data::Connection &on) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            for (const Bind &b : c.binds) {
                SCOPED_TRACE(testing::PrintToString(b.expected));
                try {
                    EXPECT_EQ(testsupport::rows(on, QString::fromUtf8(c.sql), b.params), b.expected);
                } catch (const rt::Error &e) {
                    ADD_FAILURE() << e.description().toStdString();
                }
            }
        }
    };
    runAll(db);
    {
        // Inside a save the same (prepared anew on another connection): the save goes on and writes.
        data::Connection desk;
        openSecond(desk);
        data::Transaction t(desk);
        runAll(desk);
        desk.execute(QStringLiteral("UPDATE Item SET qty = ? WHERE code = ?"), {"7", 1});
        desk.execute(QStringLiteral("UPDATE Item SET qty = ? WHERE code = ?"), {7.5, "2"});
        desk.execute(QStringLiteral("UPDATE Item SET qty = ? WHERE code = ?"), {Variant::null(), 3.0});
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT code, qty FROM Item ORDER BY code")),
              (std::vector<QStringList>{{"1", "7"}, {"2", "7.5"}, {"3", "<null>"}}));
}

// A statement that once ran long is planned for each run's values on a server: its later runs,
// with other values, other kinds of value and inside a save, read as on a file.
TEST_F(EngineTest, AStatementThatRanLongReadsEachRunsValuesAfterwards)
{
    const QString sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(?1 AS INTEGER)) "
                                       "SELECT count(*), sum(i) FROM n WHERE i >= CAST(?2 AS INTEGER)");
    // Long enough on either engine to count as long.
    EXPECT_EQ(rows(sql, {200000, 199999}), (std::vector<QStringList>{{"2", "399999"}}));
    const struct {
        data::Params params;
        QStringList expected;
    } runs[] = {{{10, 3}, {"8", "52"}}, {{20, 1}, {"20", "210"}}, {{"5", 2.0}, {"4", "14"}}, {{3, 4}, {"0", "<null>"}}};
    for (int pass = 0; pass < 2; ++pass) {
        data::Transaction t(db);
        for (const auto &r : runs) {
            SCOPED_TRACE(testing::PrintToString(r.expected));
            EXPECT_EQ(rows(sql, r.params), std::vector<QStringList>{r.expected});
        }
        t.commit();
    }
}

// A table or column a statement names that is not there is named as the statement spells it.
TEST_F(EngineTest, AMissingTableOrColumnIsNamedAsTheStatementSpellsIt)
{
    struct Case {
        const char *sql;
        const char *description;
    } cases[] = {
        {"SELECT code FROM ManyParty", "no such table: ManyParty"},
        {"SELECT NoSuch FROM Item", "no such column: NoSuch"},
    };
    for (const Case &c : cases) {
        try {
            db.scalar(QString::fromUtf8(c.sql));
            ADD_FAILURE() << c.sql;
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.number(), -2147467259) << c.sql;
            EXPECT_EQ(e.description().toStdString(), c.description);
        }
    }
}

// A row written again under its unique key takes the new values (the same words on both
// engines): a key of several columns counts whole, the columns the INSERT leaves out keep the
// row's, and a key written again alone leaves the row there.
TEST_F(EngineTest, ARowWrittenAgainUnderItsKeyTakesTheNewValues)
{
    data::createFromScript(db, QStringLiteral(
        "CREATE TABLE Slip (month DATETEXT, emp INTEGER, pay CURRENCYREAL, note TEXT(10) DEFAULT 'none');"
        "CREATE UNIQUE INDEX SlipByEmp ON Slip (emp, month);"));
    const QStringList key{QStringLiteral("emp"), QStringLiteral("month")};
    const QString slip = QStringLiteral("INSERT INTO Slip (month, emp, pay, note) VALUES (?, ?, ?, ?)")
                         + data::replacingOnKey(key, {"month", "emp", "pay", "note"});
    db.execute(slip, {"2008-04-01", 12, 999.5, "first"});
    db.execute(slip, {"2008-05-01", 12, 800, "may"});
    {
        data::Transaction t(db);
        EXPECT_EQ(db.execute(slip, {"2008-04-01", 12, 1000, "again"}), 1);
        data::insertRows(db, QStringLiteral("INSERT INTO Slip (month, emp, pay) VALUES "), QLatin1String("(?, ?, ?)"),
                         {{"2008-05-01", 12, 850}, {"2008-06-01", 12, 700}},
                         data::replacingOnKey(key, {"month", "emp", "pay"}));
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT month, emp, pay, note FROM Slip ORDER BY month")),
              (std::vector<QStringList>{{"01/04/2008", "12", "1000", "again"}, {"01/05/2008", "12", "850", "may"},
                                        {"01/06/2008", "12", "700", "none"}}));

    const QString unit = QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (?, ?)")
                         + data::replacingOnKey({"UnitCode"}, {"UnitCode", "UnitName"});
    db.execute(unit, {1, "KG"});
    db.execute(unit, {1, "NOS"});
    EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO Unit (UnitCode) VALUES (1)")
                         + data::replacingOnKey({"UnitCode"}, {"UnitCode"})), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit ORDER BY UnitCode")),
              (std::vector<QStringList>{{"1", "NOS"}}));
}

TEST_F(EngineTest, ClosedConnectionRaises3709)
{
    db.close();
    EXPECT_EQ(errorNumber([&] { db.scalar(QStringLiteral("SELECT 1")); }), rt::err::ObjectClosed);
    EXPECT_EQ(errorNumber([&] { data::Recordset rs(db, QStringLiteral("SELECT 1")); }), rt::err::ObjectClosed);
    EXPECT_EQ(errorNumber([&] { data::Transaction t(db); }), rt::err::ObjectClosed);
}

// A desk whose connection the server dropped (restarted, or the line broke): outside a save the
// next statement connects again and runs; inside a save the save fails whole and says so, and the
// desk's next save connects again and writes.
TEST_F(EngineTest, ALostServerConnectionComesBackOutsideASaveAndFailsTheSaveInsideOne)
{
    if (!onServerEngine())
        GTEST_SKIP() << "a database file has no connection to lose";
    const auto drop = [&] { endSession(sessionPid()); };
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    drop();
    EXPECT_EQ(count(), 1) << "a read outside a save connects again";
    drop();
    {
        data::Transaction t(db);   // a save's BEGIN connects again too
        t.commit();
    }

    const QString lost = QStringLiteral("The connection to the database server was lost in the middle of a save: "
                                        "nothing of it was written. Save again once the server is back.");
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        drop();
        try {
            db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (3)"));
            ADD_FAILURE() << "a write after the loss ran";
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.description(), lost);
        }
        EXPECT_TRUE(db.inTransaction()) << "the save is still open until its caller ends it";
        EXPECT_THROW(t.commit(), rt::Error) << "nothing commits after the loss";
    }
    EXPECT_FALSE(db.inTransaction());
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (4)"));
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")), (std::vector<QStringList>{{"1"}, {"4"}}));
}

// The connection made again after a loss makes its work tables again, as its owner set, before
// the statement that found it gone runs: a desk's report or save after a server's restart finds
// them.
TEST_F(EngineTest, ASessionMadeAgainMakesItsWorkTablesAgain)
{
    if (!onServerEngine())
        GTEST_SKIP() << "a database file has no session to lose";
    const auto makeWork = [](data::Connection &c) {
        data::createFromScript(c, QStringLiteral("CREATE TEMP TABLE Work (code INTEGER);"));
    };
    makeWork(db);
    db.setNewSessionSetUp(makeWork);
    db.execute(QStringLiteral("INSERT INTO Work VALUES (1)"));
    endSession(sessionPid());
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Work")), (std::vector<QStringList>{{"0"}}));
    db.execute(QStringLiteral("INSERT INTO Work VALUES (2)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Work")), (std::vector<QStringList>{{"2"}}));
}

// A server database whose functions an earlier build made gains this build's at the next opening,
// from whichever desks open it at once; a later build's library is left as it is.
TEST_F(EngineTest, AnEarlierBuildsLibraryIsBroughtUpToDateAtTheNextOpening)
{
    if (!onServerEngine())
        GTEST_SKIP() << "a database file carries no library of functions";
    const QString version = db.scalar(QStringLiteral("SELECT tavrin_library_version()")).toString();
    ASSERT_FALSE(version.isEmpty());
    const auto datetimeOnAnotherDesk = [&] {
        data::Connection c;
        openSecond(c);
        return c.scalar(QStringLiteral("SELECT datetime('2026-12-27')")).toString();
    };
    struct Earlier {
        const char *name;
        const char *made; // what the earlier build left
    } earlier[] = {
        {"a library from before its version was kept", "DROP FUNCTION public.tavrin_library_version()"},
        {"an earlier generation", "COMMENT ON FUNCTION public.tavrin_library_version() IS '1 0123456789abcdef'"},
        {"the same generation with another text", "COMMENT ON FUNCTION public.tavrin_library_version() IS '%1'"},
    };
    for (const Earlier &e : earlier) {
        SCOPED_TRACE(e.name);
        db.execute(QStringLiteral("DROP FUNCTION public.datetime(text)"));
        const QString generation = version.section(QLatin1Char(' '), 0, 0);
        db.execute(QString::fromUtf8(e.made).arg(generation + QStringLiteral(" 0000000000000000")));
        constexpr int kDesks = 4;
        std::vector<QString> seen(kDesks);
        std::vector<QString> failed(kDesks);
        std::vector<std::thread> desks;
        for (int d = 0; d < kDesks; ++d)
            desks.emplace_back([&, d] {
                try {
                    seen[size_t(d)] = datetimeOnAnotherDesk();
                } catch (const rt::Error &error) {
                    failed[size_t(d)] = error.description();
                }
            });
        for (auto &t : desks)
            t.join();
        for (int d = 0; d < kDesks; ++d) {
            EXPECT_EQ(failed[size_t(d)], QString());
            EXPECT_EQ(seen[size_t(d)], QStringLiteral("2026-12-27 00:00:00"));
        }
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT tavrin_library_version()")).toString(), version);
    }
    // A later build's library stays: this build does not take its functions back.
    db.execute(QStringLiteral("DROP FUNCTION public.datetime(text)"));
    db.execute(QStringLiteral("COMMENT ON FUNCTION public.tavrin_library_version() IS '999 0000000000000000'"));
    EXPECT_THROW(datetimeOnAnotherDesk(), rt::Error);
}

} // namespace

namespace {

// A password never sits in the connection text (the settings file names it): the text is refused
// before anything is sent.
TEST(EngineText, ConnectionTextWithAPasswordIsRefused)
{
    for (const char *text : {"host=/nowhere dbname=tavrin password=secret",
                             "postgresql://clerk:secret@/tavrin?host=/nowhere"}) {
        data::Connection c;
        try {
            c.open(QString::fromUtf8(text));
            ADD_FAILURE() << text;
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.description(), QStringLiteral("The connection text holds a password; keep it in the "
                                                      "password file (.pgpass) or PGPASSWORD instead."))
                << text;
        }
        EXPECT_FALSE(c.isOpen());
    }
    EXPECT_EQ(data::serverLocation(QStringLiteral("host=/run/db dbname=tavrin"), QStringLiteral("/base/ERPdata2008.mdb")),
              QStringLiteral("host=/run/db dbname=tavrin options='-c search_path=erpdata2008'"));
    EXPECT_EQ(data::serverLocation(QStringLiteral("postgresql:///tavrin?host=/run/db"), QStringLiteral("login.mdb")),
              QStringLiteral("postgresql:///tavrin?host=/run/db&options=-csearch_path%3Dlogin"));
}

} // namespace

// A save's lines go in many to one INSERT: a thousand parameters, each named once, each in its place.
TEST_F(EngineTest, AThousandParametersOfOneInsertLandInTheirRows)
{
    QString sql = QStringLiteral("INSERT INTO Item (code, name, qty, amount) VALUES ");
    data::Params params;
    for (int r = 1; r <= 250; ++r) {
        sql += QLatin1String(r > 1 ? ",(?,?,?,?)" : "(?,?,?,?)");
        params.insert(params.end(), {r, QStringLiteral("N%1").arg(r), r * 0.5, 2.25});
    }
    db.execute(sql, params);
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*), sum(code), sum(qty), sum(amount) FROM Item")),
              (std::vector<QStringList>{{"250", "31375", "15687.5", "562.5"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT name, qty FROM Item WHERE code = 137")),
              (std::vector<QStringList>{{"N137", "68.5"}}));
}

// A work table emptied and filled again numbers from 1 again, as a file's does; a key given in
// the middle of a fill moves the numbering on for the rows after it, and the fill's last row is
// the connection's last inserted rowid.
TEST_F(EngineTest, AWorkTableEmptiedNumbersItsNextFillFromOne)
{
    db.execute(QStringLiteral("CREATE TEMP TABLE Fill (seq INTEGER PRIMARY KEY, a TEXT(5))"));
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1), (2), (3)"));
    db.execute(QStringLiteral("INSERT INTO temp.Fill (a) SELECT 'r' || code FROM Item ORDER BY code"));
    db.execute(QStringLiteral("DELETE FROM temp.Fill"));
    db.execute(QStringLiteral("INSERT INTO temp.Fill (a) SELECT 's' || code FROM Item ORDER BY code"));
    EXPECT_EQ(db.lastInsertRowId(), 3);
    db.execute(QStringLiteral("INSERT INTO temp.Fill (seq, a) VALUES (NULL, 'x'), (9, 'y'), (NULL, 'z'), (5, 'w')"));
    EXPECT_EQ(db.lastInsertRowId(), 5);
    EXPECT_EQ(rows(QStringLiteral("SELECT seq, rowid, a FROM temp.Fill ORDER BY seq")),
              (std::vector<QStringList>{{"1", "1", "s1"}, {"2", "2", "s2"}, {"3", "3", "s3"}, {"4", "4", "x"},
                                        {"5", "5", "w"}, {"9", "9", "y"}, {"10", "10", "z"}}));
}

// A table emptied and filled again by one statement (a report's rows) keeps its keys, indexes
// and numbering: a fill whose rows meet each other on a unique key is refused as a row at a
// time would be, the table left as it was before the fill, and rows after a fill are checked
// against it and numbered on.
TEST_F(EngineTest, ATableFilledAgainWholeKeepsItsIndexesAndNumbering)
{
    db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KGS')"));
    db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (1, 'MTR'), (2, 'LTR'), (3, 'MTR')"));
    const QString fill = QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) SELECT code + ?, name FROM Item WHERE code <= ?");
    {
        data::Transaction t(db);
        db.emptyTable(QStringLiteral("Unit"));
        EXPECT_EQ(db.fillEmptied(QStringLiteral("Unit"), fill, {10, 2}), 2);
        t.commit();
    }
    {
        data::Transaction t(db);
        EXPECT_EQ(errorNumber([&] { db.fillEmptied(QStringLiteral("Unit"), fill, {20, 3}); }), rt::err::DuplicateKey);
        db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (13, 'BOX')"));
        EXPECT_EQ(db.lastInsertRowId(), 13);
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit ORDER BY UnitCode")),
              (std::vector<QStringList>{{"11", "MTR"}, {"12", "LTR"}, {"13", "BOX"}}));
    // The key is the rowid of each row, the filled ones too.
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Unit WHERE rowid = UnitCode")), (std::vector<QStringList>{{"3"}}));
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (12, 'SET')")); }),
              rt::err::DuplicateKey);
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (14, 'LTR')")); }),
              rt::err::DuplicateKey);

    // A table without a key of its own: its rowids go on past the fill's, and the rows written
    // after it keep their last inserted rowid.
    {
        data::Transaction t(db);
        db.emptyTable(QStringLiteral("Item"));
        EXPECT_EQ(db.fillEmptied(QStringLiteral("Item"),
                                 QStringLiteral("INSERT INTO Item (code, name, made) SELECT UnitCode, UnitName, '2008-04-01' FROM Unit"),
                                 {}),
                  3);
        t.commit();
    }
    db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (20, 'NEW')"));
    const rt::Variant last(std::int64_t(db.lastInsertRowId()));
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE rowid = ?"), {last}), (std::vector<QStringList>{{"20"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Item WHERE rowid < ?"), {last}), (std::vector<QStringList>{{"3"}}));
    // Each filled row has a number of its own, one after another.
    EXPECT_EQ(rows(QStringLiteral("SELECT count(DISTINCT rowid), max(rowid) - min(rowid) FROM Item WHERE code < 20")),
              (std::vector<QStringList>{{"3", "2"}}));

    // A fill giving its rows' rowids, past the numbering: the rows after it are numbered past them.
    {
        data::Transaction t(db);
        db.emptyTable(QStringLiteral("Item"));
        EXPECT_EQ(db.fillEmptied(QStringLiteral("Item"),
                                 QStringLiteral("INSERT INTO Item (rowid, code) SELECT UnitCode + 1000, UnitCode FROM Unit"), {}),
                  3);
        t.commit();
    }
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (30)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE rowid > 1013")), (std::vector<QStringList>{{"30"}}));
}

// A work table whose key is its rowid, filled again whole: rows left to the numbering are
// numbered from 1 with their rowid their key, rows given their key keep it, and the rows written
// after each fill are numbered on past them.
TEST_F(EngineTest, AWorkTableFilledAgainWholeNumbersItsRowsByItsKey)
{
    db.execute(QStringLiteral("CREATE TEMP TABLE Fill (seq INTEGER PRIMARY KEY, a TEXT(5))"));
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1), (2), (3)"));
    db.execute(QStringLiteral("INSERT INTO temp.Fill (a) VALUES ('old'), ('old')"));
    const struct {
        const char *fill;
        std::vector<QStringList> rows;
    } cases[] = {
        {"INSERT INTO Fill (a) SELECT 'r' || code FROM Item ORDER BY code",
         {{"1", "1", "r1"}, {"2", "2", "r2"}, {"3", "3", "r3"}, {"4", "4", "x"}}},
        {"INSERT INTO Fill (seq, a) SELECT code * 10, 's' || code FROM Item ORDER BY code",
         {{"10", "10", "s1"}, {"20", "20", "s2"}, {"30", "30", "s3"}, {"31", "31", "x"}}},
    };
    for (const auto &c : cases) {
        data::Transaction t(db);
        db.emptyTable(QStringLiteral("Fill"));
        EXPECT_EQ(db.fillEmptied(QStringLiteral("Fill"), QString::fromLatin1(c.fill)), 3) << c.fill;
        db.execute(QStringLiteral("INSERT INTO temp.Fill (a) VALUES ('x')"));
        t.commit();
        EXPECT_EQ(rows(QStringLiteral("SELECT seq, rowid, a FROM temp.Fill ORDER BY seq")), c.rows) << c.fill;
    }
}

// A table's checks hold for every write after a fill, after a second fill and after one that
// failed: a server sets them aside for the fill's rows alone.
TEST_F(EngineTest, ATableFilledAgainWholeChecksTheRowsWrittenAfterIt)
{
    db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KGS')"));
    const QString fill = QStringLiteral("INSERT INTO Item (code, name, made, kind) SELECT UnitCode, UnitName, '2008-04-01', "
                                        "'FIN' FROM Unit");
    for (int run = 0; run < 2; ++run) {
        data::Transaction t(db);
        db.emptyTable(QStringLiteral("Item"));
        EXPECT_EQ(db.fillEmptied(QStringLiteral("Item"), fill), 2);
        t.commit();
    }
    {
        data::Transaction t(db);
        db.emptyTable(QStringLiteral("Unit"));
        EXPECT_EQ(errorNumber([&] {
                      db.fillEmptied(QStringLiteral("Unit"),
                                     QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) SELECT code, 'BOX' FROM Item"));
                  }),
                  rt::err::DuplicateKey);
        t.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT code, name, made, kind FROM Item ORDER BY code")),
              (std::vector<QStringList>{{"1", "NOS", "01/04/2008", "FIN"}, {"2", "KGS", "01/04/2008", "FIN"}}));
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Item (code, kind) VALUES (3, 'SEMIFIN')")); }),
              rt::err::FieldTooSmall);
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("UPDATE Item SET made = 'April' WHERE code = 1")); }),
              rt::err::DataTypeMismatch);
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (5, 'METRES')")); }),
              rt::err::FieldTooSmall);
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Item WHERE kind = 'FIN'")), (std::vector<QStringList>{{"2"}}));
}

// A table filled again whole is a report's, written again at every print: on a server it keeps
// no log of its rows (a crash leaves it empty for the next print to fill). Its rows are every
// desk's once committed, a failed fill leaves those of the one before, and a table a foreign key
// names keeps its log.
TEST_F(EngineTest, ATableFilledAgainWholeIsEveryDesksAfterItsCommit)
{
    db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KGS')"));
    const QString fill = QStringLiteral("INSERT INTO Item (code, name) SELECT UnitCode, UnitName FROM Unit");
    {
        data::Transaction t(db);
        db.emptyTable(QStringLiteral("Item"));
        EXPECT_EQ(db.fillEmptied(QStringLiteral("Item"), fill), 2);
        t.commit();
    }
    {
        data::Transaction t(db);
        db.emptyTable(QStringLiteral("Item"));
        EXPECT_NE(errorNumber([&] {
                      db.fillEmptied(QStringLiteral("Item"),
                                     QStringLiteral("INSERT INTO Item (code, name) SELECT UnitCode, NoSuchName FROM Unit"));
                  }),
                  0);
    }
    data::Connection other;
    openSecond(other);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT name FROM Item ORDER BY code)")).toStringOr(),
              QStringLiteral("NOS,KGS"));
    if (onServerEngine()) {
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT relpersistence FROM pg_class WHERE oid = 'item'::regclass")).toStringOr(),
                  QStringLiteral("u"));
        db.execute(QStringLiteral("CREATE TABLE Kept (code INTEGER PRIMARY KEY, name TEXT)"));
        db.execute(QStringLiteral("CREATE TABLE KeptLine (code INTEGER REFERENCES Kept (code))"));
        db.execute(QStringLiteral("INSERT INTO Kept (code, name) VALUES (1, 'A'), (2, 'B')"));
        {
            data::Transaction t(db);
            db.emptyTable(QStringLiteral("KeptLine"));
            EXPECT_EQ(db.fillEmptied(QStringLiteral("KeptLine"), QStringLiteral("INSERT INTO KeptLine (code) SELECT UnitCode "
                                                                                "FROM Unit")),
                      2);
            t.commit();
        }
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT relpersistence FROM pg_class WHERE oid = 'keptline'::regclass")).toStringOr(),
                  QStringLiteral("p"));
    }
    other.close();
}

// A fill whose joins are planned as written writes the same rows as any fill, on both engines;
// the setting that keeps the order on a server holds for that statement alone: the
// transaction's later statements (after a fill that failed too) plan as before.
TEST_F(EngineTest, AFillPlannedAsWrittenLeavesTheTransactionsPlanningAsItWas)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (1, 'MTR'), (2, 'LTR'), (3, 'MTR')"));
    const bool server = onServerEngine();
    const QString limit = QStringLiteral("SELECT current_setting('join_collapse_limit')");
    // Each row its item's name; on a server with the limit it was planned under.
    const QString fill = QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) SELECT i.code + ?, i.name") +
                         (server ? QStringLiteral(" || current_setting('join_collapse_limit')") : QString()) +
                         QStringLiteral(" FROM Item i CROSS JOIN Item j WHERE j.code = i.code AND i.code <= ?");
    data::Transaction t(db);
    const QString before = server ? db.scalar(limit).toString() : QString();
    db.emptyTable(QStringLiteral("Unit"));
    EXPECT_EQ(db.fillEmptied(QStringLiteral("Unit"), fill, {10, 2}, data::Connection::JoinOrder::AsWritten), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit ORDER BY UnitCode")),
              server ? (std::vector<QStringList>{{"11", "MTR1"}, {"12", "LTR1"}})
                     : (std::vector<QStringList>{{"11", "MTR"}, {"12", "LTR"}}));
    if (server)
        EXPECT_EQ(db.scalar(limit).toString(), before) << "put back after the fill";
    // Rows meeting each other on the unique name: refused, the table as it was.
    db.emptyTable(QStringLiteral("Unit"));
    EXPECT_EQ(errorNumber([&] { db.fillEmptied(QStringLiteral("Unit"), fill, {20, 3}, data::Connection::JoinOrder::AsWritten); }),
              rt::err::DuplicateKey);
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Unit")), (std::vector<QStringList>{{"0"}}));
    if (server)
        EXPECT_EQ(db.scalar(limit).toString(), before) << "put back after a failed fill";
    db.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (1, 'BOX')"));
    t.commit();
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit")), (std::vector<QStringList>{{"1", "BOX"}}));
}

// A running total from one text on both engines: the rows' own SELECT ends as the total gives
// it (a union of arms, each out of order), and each group's rows are summed in their order.
TEST_F(EngineTest, ARunningTotalSumsEachGroupsRowsInOrderFromOneText)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, name, qty, kind) VALUES (1, 'b', 2.5, 'RAW'), (2, 'a', 5, 'FIN'), "
                              "(1, 'a', 1.5, 'FIN'), (2, 'c', 0.5, 'RAW'), (1, 'c', 4, 'RAW'), (2, 'b', 3, 'FIN')"));
    const data::Connection::RunningTotal total =
        db.runningTotal(QStringLiteral("x"), QStringLiteral("g"), QStringLiteral("o"), QStringLiteral("1, 2"));
    const QString sql = QStringLiteral("WITH a (g, o, x) AS (SELECT code, name, qty FROM Item WHERE kind = 'RAW' UNION ALL "
                                       "SELECT code, name, qty FROM Item WHERE kind = 'FIN'") +
                        total.input + QStringLiteral(") SELECT g, o, CAST(") + total.sum +
                        QStringLiteral(" * 10 AS INTEGER) FROM a") + total.tail;
    EXPECT_EQ(rows(sql), (std::vector<QStringList>{{"1", "a", "15"}, {"1", "b", "40"}, {"1", "c", "80"},
                                                   {"2", "a", "50"}, {"2", "b", "80"}, {"2", "c", "85"}}));
}

// A company moved from its file onto a server: the copied rows are there and, on the server,
// known visible to every reader at once (every page of the table marked so), so that reads a
// covering index answers do not visit the table row by row until the server's own vacuum comes.
TEST_F(EngineTest, RowsCopiedFromAFileAreReadAtOnceAsEveryReaderSeesThem)
{
    const QString sourceFile = dir.path() + QStringLiteral("/source.db");
    data::Connection source;
    source.open(sourceFile, true);
    data::createFromScript(source, QString::fromLatin1(TestSchema));
    source.execute(QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 3000) "
                                  "INSERT INTO Item (code, name, qty, made) SELECT k, 'item ' || k, k / 4.0, '2008-04-01' FROM n"));
    source.execute(QStringLiteral("INSERT INTO Unit (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KGS')"));
    // Another desk's reader holding a snapshot older than the copy: the copied pages are still
    // visible to every reader at once.
    data::Connection other;
    if (onServerEngine()) {
        openSecond(other);
        other.execute(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
        other.execute(QStringLiteral("SAVEPOINT reader"));
        other.scalar(QStringLiteral("SELECT 1"));
    }
    data::copyTables(source, db, QStringLiteral("source.db"));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*), sum(code), sum(qty), min(made) FROM Item")),
              (std::vector<QStringList>{{"3000", "4501500", "1125375", "2008-04-01"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit ORDER BY UnitCode")),
              (std::vector<QStringList>{{"1", "NOS"}, {"2", "KGS"}}));
    if (!onServerEngine())
        return;
    const auto pages = rows(QStringLiteral("SELECT c.relpages, c.relallvisible FROM pg_class c JOIN pg_namespace s "
                                           "ON s.oid = c.relnamespace WHERE s.nspname = ? AND c.relname = 'item'"),
                            {db.serverSchema()});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0][0].toInt(), 2);
    EXPECT_EQ(pages[0][1], pages[0][0]);
    other.execute(QStringLiteral("RELEASE reader"));
}

// A work table's rowid is its key: a row is found and changed by either, a key given twice is
// refused, a replaced row keeps its key, and the numbering goes on from the rows left after the
// largest are deleted, not from numbers handed out before.
TEST_F(EngineTest, AWorkTablesRowidIsItsKeyAndItsNumberingGoesOnFromTheRowsLeft)
{
    db.execute(QStringLiteral("CREATE TEMP TABLE Lines (seq INTEGER PRIMARY KEY, a TEXT(5))"));
    db.execute(QStringLiteral("INSERT INTO temp.Lines (a) VALUES ('a'), ('b'), ('c'), ('d')"));
    db.execute(QStringLiteral("DELETE FROM temp.Lines WHERE seq >= 3"));
    db.execute(QStringLiteral("INSERT INTO temp.Lines (a) VALUES ('e')"));
    EXPECT_EQ(db.lastInsertRowId(), 3);
    EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO temp.Lines (seq, a) VALUES (2, 'dup')")), rt::Error);
    db.execute(QStringLiteral("INSERT INTO temp.Lines (seq, a) VALUES (2, 'B')") + data::replacingOnKey({"seq"}, {"seq", "a"}));
    db.execute(QStringLiteral("UPDATE temp.Lines SET a = 'E' WHERE rowid = 3"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT a FROM temp.Lines WHERE rowid = 2")).toString(), "B");
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("DELETE FROM temp.Lines WHERE rowid = 3"));
        db.execute(QStringLiteral("INSERT INTO temp.Lines (a) SELECT a || 'x' FROM temp.Lines ORDER BY seq"));
        t.commit();
    }
    EXPECT_EQ(db.lastInsertRowId(), 4);
    EXPECT_EQ(rows(QStringLiteral("SELECT seq, rowid, a FROM temp.Lines ORDER BY rowid")),
              (std::vector<QStringList>{{"1", "1", "a"}, {"2", "2", "B"}, {"3", "3", "ax"}, {"4", "4", "Bx"}}));
}

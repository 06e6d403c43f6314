/*
 * Puts the data layer's Connection through real statements on a table of mixed column types and
 * checks the rows left, the error numbers and the texts. A Transaction object that ends without
 * commit() takes its work back, so the tests lean on scope for rollback. Locking is tested with a
 * second connection to the same database, and the statement cache with hundreds of texts run
 * around a held statement. Most tests suit both a database file and a server; those for one kind
 * skip on the other. The last two read statement texts without a database.
 */
#include "itemtable.h"

#include "platform/data/datasource.h"
#include "platform/data/faults.h"
#include "platform/data/internal.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "tests/support/busyhook.h"
#include "tests/support/serverdb.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// GoogleTest finds a printer by looking in the type's own namespace. QString is in the global one,
// so this declaration has to stay outside the unnamed namespace and ahead of the first assertion
// on a QString.
void PrintTo(const QString &s, std::ostream *os); // readable texts, from the test support

using namespace testsupport;
using rt::Variant;

namespace {

class ConnectionTest : public ItemTableTest {
protected:
    // A save of Item 1 that `more` goes on with in the same transaction, meeting a full disk: it
    // fails as the full disk it is, and nothing of it stays.
    void expectDiskFullAndNothingStays(const std::function<void()> &more)
    {
        // Stays 0 if more() and the commit go through, so a save that should have failed is caught
        // by the check on the number below.
        long number = 0;
        QString text;
        try {
            // The transaction lives inside the try block: the throw destroys it, uncommitted,
            // before the catch body runs. So the checks below can already ask for an empty table
            // and no open transaction.
            data::Transaction t(db);
            db.execute(QStringLiteral("INSERT INTO Item (code, note) VALUES (1, 'first')"));
            more();
            t.commit();
        } catch (const rt::Error &e) {
            number = e.number();
            text = e.description();
        }
        EXPECT_EQ(number, rt::err::DiskFull);
        EXPECT_EQ(text, QStringLiteral("The disk is full, or the file has reached its size limit: nothing was saved. "
                                       "Free some space on the disk and save again."));
        EXPECT_EQ(count(), 0);
        EXPECT_FALSE(db.inTransaction());
    }
};

TEST_F(ConnectionTest, ParameterWithQuoteSemicolonAndCommentRoundTripsAndChangesNothingElse)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, note) VALUES (1, 'first'), (2, 'second')"));
    // Pasted into SQL, this text would close its quotes, delete the rows and comment out the rest.
    // Bound as a parameter it is only a value, so the three rows and the exact text must still be
    // there.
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
        // qty is a DOUBLE column and abc is no number, so this third insert is refused; the throw
        // leaves the lambda before commit(), and the transaction's end takes back rows 1 and 2.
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
            // Inside an open transaction a second one is a savepoint. Ending it without commit
            // drops row 2 only: row 1, written before it, and the outer transaction go on.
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

// The measuring hook is told each statement's text once its rows are read, and only past its limit.
TEST_F(ConnectionTest, SlowStatementHookIsToldOfTheStatementsPastItsLimit)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, note) VALUES (1, 'first'), (2, 'second')"));
    std::vector<QString> told;
    std::vector<double> times;
    // A limit of 0 lets each of the three statements through to the hook, however fast; the text
    // told is the one with its ? marks, not the bound values.
    data::setSlowStatementHook(0, [&](const QString &sql, double ms, double cpuMs) {
        told.push_back(sql);
        times.push_back(ms);
        times.push_back(cpuMs);
    });
    db.execute(QStringLiteral("UPDATE Item SET note = ? WHERE code = ?"), {QStringLiteral("x"), 1});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Item")).toDouble(), 2);
    {
        data::Recordset rs(db, QStringLiteral("SELECT code FROM Item ORDER BY code"));
        EXPECT_FALSE(rs.EOF());
    }
    EXPECT_EQ(told, (std::vector<QString>{QStringLiteral("UPDATE Item SET note = ? WHERE code = ?"),
                                          QStringLiteral("SELECT COUNT(*) FROM Item"),
                                          QStringLiteral("SELECT code FROM Item ORDER BY code")}));
    EXPECT_TRUE(std::all_of(times.begin(), times.end(), [](double ms) { return ms >= 0; }));

    told.clear();
    // 60000 ms is a minute, far more than this delete takes, so it goes unreported. An empty
    // function then takes the hook off, and the next delete, run with the limit back at 0, is not
    // reported either.
    data::setSlowStatementHook(60000, [&](const QString &sql, double, double) { told.push_back(sql); });
    db.execute(QStringLiteral("DELETE FROM Item WHERE code = 2"));
    data::setSlowStatementHook(0, {});
    db.execute(QStringLiteral("DELETE FROM Item WHERE code = 1"));
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(count(), 0);
}

// The fault hook hears each statement before it runs, and whether a transaction is open: what it
// raises fails that statement as the engine's own error would, and the save it was part of
// leaves nothing.
TEST_F(ConnectionTest, AStatementFaultHookFailsTheStatementsItRaisesFor)
{
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    std::vector<std::pair<QString, bool>> told;
    data::setStatementFaultHook([&](const QString &sql, bool inTransaction) {
        if (sql.contains(QLatin1String("Item")))   // the layer's own statements are told too
            told.emplace_back(sql, inTransaction);
        // Only a read inside a transaction is made to fail: the count outside it passes and the
        // insert in save() passes, so the failure comes with a row already written and there is
        // something to take back.
        if (inTransaction && sql.startsWith(QLatin1String("SELECT")))
            throw rt::Error(-2147467259, QStringLiteral("the read failed"));
    });
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Item")).toDouble(), 1);
    const auto save = [&] {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        data::Recordset rs(db, QStringLiteral("SELECT code FROM Item"));
        t.commit();
    };
    try {
        save();
        ADD_FAILURE() << "the read did not fail";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.description(), QStringLiteral("the read failed"));
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(told, (std::vector<std::pair<QString, bool>>{{QStringLiteral("SELECT count(*) FROM Item"), false},
                                                          {QStringLiteral("INSERT INTO Item (code) VALUES (2)"), true},
                                                          {QStringLiteral("SELECT code FROM Item"), true}}));
    // Without the hook the same save() goes through, its row 2 next to row 1, which shows that the
    // fault and not the save's own statements stopped it. The removal comes first because that
    // save reads inside a transaction.
    data::setStatementFaultHook({});
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")), (std::vector<QStringList>{{"1"}}));
    save();
    EXPECT_EQ(count(), 2);
}

TEST_F(ConnectionTest, SecondDeskWaitsForTheOpenWriteAndThenSucceeds)
{
    HookTold hook;
    std::atomic<bool> committed{false};
    std::atomic<bool> writtenBeforeCommit{false};
    std::atomic<long> failure{0};
    std::thread::id waiter;
    const data::WholeSchema whole(db); // on a server, the open write holds the schema as a file's writer does
    data::Transaction t(db);
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));

    // The second connection is made, used and destroyed on the thread of its own desk.
    // errorNumber() catches its error there, as an exception leaving a thread's function would end
    // the program.
    std::thread other([&] {
        data::Connection second;
        failure = errorNumber([&] {
            second.open(folder->companyDatabase());
            second.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        });
        // Read as soon as the insert returns: if the flag is not yet set, the insert got in while
        // the first desk's write was open.
        writtenBeforeCommit = !committed;
    });
    // Taken before join(), after which the thread object no longer has an id.
    waiter = other.get_id();
    QThread::msleep(300);
    // Set just before the commit, not after it. The waiting insert can finish the moment the
    // commit lets go of the lock, and a flag set later could still read false then and fail a
    // correct run.
    committed = true;
    t.commit();
    other.join();

    EXPECT_EQ(failure, 0);
    EXPECT_FALSE(writtenBeforeCommit);
    EXPECT_EQ(count(), 2);
    // The waiting desk's hook: told the wait began, then that it ended (with the lock taken).
    const std::vector<bool> told = hook.on(waiter);
    ASSERT_GE(told.size(), 2u);
    EXPECT_TRUE(told.front());
    EXPECT_FALSE(told.back());
    // A wait may be reported more than once, so starts and ends are counted: they must pair up.
    EXPECT_EQ(std::count(told.begin(), told.end(), true), std::count(told.begin(), told.end(), false));
}

TEST_F(ConnectionTest, SecondDeskGivesUpWithBusyAfterItsTimeout)
{
    const data::WholeSchema whole(db);
    data::Transaction t(db);
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    data::Connection second;
    second.open(folder->companyDatabase());
    // Both desks run on this one thread, so the first cannot commit while the second waits: only
    // the time-out ends the wait, and 50 ms keeps it short.
    second.setBusyTimeout(50);
    EXPECT_EQ(errorNumber([&] { second.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)")); }),
              rt::err::Busy);
}

// A save that meets another desk's write lock: the hook hears of the wait and of its end, and the
// time-out says that another desk holds the file.
TEST_F(ConnectionTest, SaveWaitingForAnotherDesksLockTellsTheHookAndSaysWhoHoldsTheFile)
{
    HookTold hook;
    data::Connection other;
    other.open(folder->companyDatabase());
    // The helper gives back the other desk's transaction still open. It stays open until it is
    // committed below, and reset() then destroys it before this desk saves again.
    auto held = testsupport::expectSaveRefusedWhileAnotherDeskSaves(db, other, hook, 30);

    // With the other desk done, the same save goes through without a wait.
    held->commit();
    held.reset();
    hook.clear();
    {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        t.commit();
    }
    EXPECT_TRUE(hook.on(std::this_thread::get_id()).empty());
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item ORDER BY code")), (std::vector<QStringList>{{"1"}, {"2"}}));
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

// A database that may not grow (as a full disk refuses it) fails the write as the full disk it
// is, and the transaction takes back what it wrote before.
TEST_F(ConnectionTest, NoRoomLeftIsDiskFullAndNothingStays)
{
    if (onServerEngine())
        GTEST_SKIP() << "a file's page limit; a server out of room: ServerOutOfRoomIsDiskFullAndNothingStays";
    const long long pages = db.scalar(QStringLiteral("PRAGMA page_count")).toLong();
    // The limit is set to the pages the file already has, so writes may fill them but not add
    // more. The fifty notes of 2,000 letters, about 100,000 bytes, need new pages, and SQLite
    // answers as it does on a full disk.
    db.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    expectDiskFullAndNothingStays([&] {
        for (int i = 0; i < 50; ++i)
            db.execute(QStringLiteral("INSERT INTO Item (code, note) VALUES (?, ?)"), {i, QString(2000, QLatin1Char('x'))});
    });
}

// A server out of room for the write (its disk full) fails it as the full disk it is, and the
// transaction takes back what it wrote before.
TEST_F(ConnectionTest, ServerOutOfRoomIsDiskFullAndNothingStays)
{
    if (!onServerEngine())
        GTEST_SKIP() << "a file's full disk: NoRoomLeftIsDiskFullAndNothingStays";
    // What a server answers when its disk takes no more.
    expectDiskFullAndNothingStays([&] {
        // Raises PostgreSQL's own disk_full condition from a DO block, so the layer meets the same
        // error code without a disk being filled.
        db.execute(QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'could not extend file' USING ERRCODE = 'disk_full'; END $$"));
    });
}

// The checks the start of a run makes on a file: its soundness and whether it can be written.
TEST_F(ConnectionTest, AFileIsCheckedForDamageAndForWriting)
{
    if (onServerEngine())
        GTEST_SKIP() << "a file's own bytes; a server's database: AServerDatabaseIsCheckedForReachAndForWriting";
    EXPECT_TRUE(db.checkIntegrity());
    EXPECT_FALSE(db.isReadOnly());
    EXPECT_TRUE(db.isReadOnly(QStringLiteral("nosuch")));
    data::Connection other;
    other.open(folder->userDatabase());
    EXPECT_TRUE(other.checkIntegrity());
    other.close();
    {
        QFile f(folder->userDatabase());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The 32 letters go over the start of the file, where SQLite keeps the 16 bytes that mark
        // a file as its own. The connection was closed first; otherwise it could go on from pages
        // it had already read.
        f.seek(0);
        f.write("not a database at all, only text");
    }
    // Opening and checking share one lambda because SQLite may not read the header until the first
    // statement, so the damage may come out at either call.
    EXPECT_EQ(errorNumber([&] {
                  other.open(folder->userDatabase());
                  other.checkIntegrity();
              }),
              rt::err::Damaged);
}

// The same checks on a server: a database that answers and can be written says so; a read-only
// session or a schema of another name says it cannot be written, and a write there is refused as
// read-only with nothing written; a server that does not answer and a year it does not hold fail
// to open or check.
TEST_F(ConnectionTest, AServerDatabaseIsCheckedForReachAndForWriting)
{
    if (!onServerEngine())
        GTEST_SKIP() << "a database file: AFileIsCheckedForDamageAndForWriting";
    EXPECT_TRUE(db.checkIntegrity());
    EXPECT_FALSE(db.isReadOnly());
    EXPECT_FALSE(db.isReadOnly(QStringLiteral("usr")));
    EXPECT_TRUE(db.isReadOnly(QStringLiteral("nosuch")));

    QString readOnly = folder->companyDatabase();
    // replace() changes nothing when the text is absent, which would leave a writable session and
    // mislead the checks below, so its presence is asserted first.
    ASSERT_TRUE(readOnly.contains(QLatin1String("-c search_path=")));
    readOnly.replace(QLatin1String("-c search_path="), QLatin1String("-c default_transaction_read_only=on -c search_path="));
    data::Connection other;
    other.open(readOnly);
    EXPECT_TRUE(other.checkIntegrity());
    EXPECT_TRUE(other.isReadOnly());
    EXPECT_EQ(errorNumber([&] { other.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)")); }), rt::err::ReadOnly);
    EXPECT_EQ(errorNumber([&] {
                  data::Transaction t(other);
                  other.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
                  t.commit();
              }),
              rt::err::ReadOnly);
    EXPECT_EQ(count(), 0);

    QString otherYear = folder->companyDatabase();
    // Only the schema's name in search_path is exchanged. PostgreSQL accepts a search_path that
    // names no existing schema, so open() succeeds and the missing year comes out in
    // checkIntegrity().
    otherYear.replace(QRegularExpression(QStringLiteral("search_path=\\w+")), QStringLiteral("search_path=nosuchyear"));
    other.open(otherYear);
    try {
        other.checkIntegrity();
        ADD_FAILURE() << "a year the server does not hold passed the check";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Could not find file 'nosuchyear'."));
    }

    try {
        other.open(QStringLiteral("host=%1 dbname=tavrin").arg(folder->path(QStringLiteral("no-server-here"))));
        ADD_FAILURE() << "opened a server that is not there";
    } catch (const rt::Error &e) {
        EXPECT_TRUE(e.description().startsWith(QLatin1String("Could not connect to the database server: ")))
            << e.description().toStdString();
    }
    EXPECT_FALSE(other.isOpen());
}

TEST_F(ConnectionTest, TextIntoNumberColumnRefusedBySqlAndNothingWritten)
{
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Item (code, qty) VALUES (1, ?)"), {"abc"}); }),
              rt::err::DataTypeMismatch);
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("INSERT INTO Item (code) VALUES ('1x')")); }),
              rt::err::DataTypeMismatch);
    EXPECT_EQ(count(), 0);
    db.execute(QStringLiteral("INSERT INTO Item (code, qty) VALUES (?, ?)"), {"7", "12.5"});
    // Text that reads wholly as a number is taken and turned into the column's type: "7" is stored
    // as an integer and "12.5" as a real.
    EXPECT_EQ(rows(QStringLiteral("SELECT typeof(code), code, typeof(qty), qty FROM Item")),
              (std::vector<QStringList>{{"integer", "7", "real", "12.5"}}));
}

// A duplicate key has its own number and text, apart from the related-record error; a value
// that does not fit names the table column it was meant for.
TEST_F(ConnectionTest, RefusalsBySqlCarryTheirNumbersAndTexts)
{
    data::createFromScript(db, QStringLiteral("CREATE TABLE Unit (UnitCode INTEGER PRIMARY KEY, UnitName TEXT(5));"
                                              "CREATE UNIQUE INDEX UnitByName ON Unit (UnitName);"));
    db.execute(QStringLiteral("INSERT INTO Unit VALUES (1, 'KG')"));
    const char *duplicate =
        "The changes you requested to the table were not successful because they would create duplicate values in "
        "the index, primary key, or relationship. Change the data in the field or fields that contain duplicate "
        "data, remove the index, or redefine the index to permit duplicate entries and try again.";
    // UnitName holds 5 letters and KILOGRAM has 8. The error names the table as the statement
    // wrote it, hence unit in small letters in the third case. NOS is free but key 1 is taken; kg
    // clashes with KG since names compare without case. For the missing table only the number is
    // checked.
    expectRefusals(db, {
        {"too long a text", "INSERT INTO Unit VALUES (2, 'KILOGRAM')", -2147217833,
         "The field 'Unit.UnitName' is too small to accept the amount of data you attempted to add."},
        {"too long a text by an update", "UPDATE Unit SET UnitName = 'KILOGRAM' WHERE UnitCode = 1", -2147217833,
         "The field 'Unit.UnitName' is too small to accept the amount of data you attempted to add."},
        {"too long a text, the table written in another case and quoted",
         "INSERT INTO main.\"unit\" (UnitName) VALUES ('KILOGRAM')", -2147217833,
         "The field 'unit.UnitName' is too small to accept the amount of data you attempted to add."},
        {"key taken", "INSERT INTO Unit VALUES (1, 'NOS')", 3022, duplicate},
        {"unique name without case", "INSERT INTO Unit VALUES (3, 'kg')", 3022, duplicate},
        {"word into a number", "INSERT INTO Item (qty) VALUES ('abc')", -2147217913,
         "Data type mismatch in the field 'Item.qty'."},
        {"yes/no other than 0 or 1", "INSERT INTO Item (active) VALUES (2)", -2147217913,
         "Data type mismatch in the field 'Item.active'."},
        {"typed date text", "INSERT INTO Item (made) VALUES ('05/04/2008')", -2147217913,
         "Data type mismatch in the field 'Item.made'."},
        {"no such table", "INSERT INTO Nowhere VALUES (1)", -2147467259, nullptr},
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM Unit")), (std::vector<QStringList>{{"1", "KG"}}));
    EXPECT_EQ(count(), 0);
}

// A check the layer cannot place in a table (the statement writes through a view) still names
// the column.
TEST_F(ConnectionTest, FieldTooSmallThroughAViewNamesTheColumn)
{
    // The insert names the view, and the trigger writes to Item. The text of 11 letters breaks the
    // limit of 10 on name there, and the message gives the bare column name, without a table.
    db.execute(QStringLiteral("CREATE VIEW ItemNames AS SELECT code, name FROM Item"));
    db.execute(QStringLiteral("CREATE TRIGGER ItemNamesIn INSTEAD OF INSERT ON ItemNames BEGIN "
                              "INSERT INTO Item (code, name) VALUES (new.code, new.name); END"));
    try {
        db.execute(QStringLiteral("INSERT INTO ItemNames VALUES (1, 'eleven char')"));
        ADD_FAILURE() << "the value was taken";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), rt::err::FieldTooSmall);
        EXPECT_EQ(e.description(),
                  QStringLiteral("The field 'name' is too small to accept the amount of data you attempted to add."));
    }
    EXPECT_EQ(count(), 0);
}

TEST_F(ConnectionTest, TypedDateReadsBackAsTheDayAndComparesAgainstDatevalue)
{
    // datevalue() reads the day first: 05/04/2008 is 5 April, not 4 May. A date bound as rt::Date
    // needs no such reading.
    db.execute(QStringLiteral("INSERT INTO Item (code, made) VALUES (1, datevalue(?))"), {"05/04/2008"});
    db.execute(QStringLiteral("INSERT INTO Item (code, made) VALUES (2, ?)"), {rt::Date::fromYmd(2008, 3, 31)});
    const Variant made = db.scalar(QStringLiteral("SELECT made FROM Item WHERE code=1"));
    ASSERT_TRUE(made.isDate());
    EXPECT_EQ(made.toDate(), rt::Date::fromYmd(2008, 4, 5));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT made FROM Item WHERE code=2")).toDate(), rt::Date::fromYmd(2008, 3, 31));
    // The two days lie on either side of 1 April 2008, so each comparison must find just one. Kept
    // as day-first texts, 31/03/2008 would sort after 01/04/2008 and land on the wrong side.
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
    // Casting and joining an empty text makes this a plain expression with no declared date column
    // behind it, so it comes back as the stored text: year first, which sorts in date order.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CAST(made AS TEXT) || '' FROM Item")).toString(),
              QStringLiteral("2008-04-05 10:30:00"));
}

// A text parameter is stored as typed: empty (not Null), short and long, ASCII or not.
TEST_F(ConnectionTest, TextParametersAreStoredAsTypedWhateverTheirLettersAndLength)
{
    // The first is a null QString, which must still be stored as an empty text and not as Null.
    // The others cover letters of one and of several bytes, short and at a length of 300.
    const QString texts[] = {QString(), QStringLiteral("Pune"), QString(300, QLatin1Char('x')),
                             QString::fromUtf8("\u20b9 500 \u2013 Pune"), QString(300, QChar(0x0928))};
    for (int i = 0; i < int(std::size(texts)); ++i)
        db.execute(QStringLiteral("INSERT INTO Item (code, note) VALUES (?, ?)"), {i, texts[i]});
    for (int i = 0; i < int(std::size(texts)); ++i) {
        const std::vector<QStringList> stored =
            rows(QStringLiteral("SELECT typeof(note), length(note), note FROM Item WHERE code = %1").arg(i));
        EXPECT_EQ(stored, (std::vector<QStringList>{{"text", QString::number(texts[i].size()), texts[i]}})) << i;
    }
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
    // likePrefix() puts a backslash before %, _ and the backslash itself, and that only works with
    // this ESCAPE clause. 50% becomes 50\%% and finds 50%OFF but not 50xOFF; an empty text becomes
    // % alone and finds all four rows.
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
    // A name with its schema is left as it is; in one pair of quotes it would mean a single table
    // called usr.UserMaster.
    EXPECT_EQ(data::Connection::quoteName("usr.UserMaster"), QStringLiteral("usr.UserMaster"));
}

TEST_F(ConnectionTest, KeywordColumnQuotedByTheLoaderAndTheHelper)
{
    // Add is a word of SQL itself. The fixture's script writes it without quotes in CREATE TABLE,
    // so the loader has to quote it there, and the insert here gets its quotes from quoteName().
    db.execute(QStringLiteral("INSERT INTO Item (code, %1) VALUES (1, 1)").arg(data::Connection::quoteName("Add")));
    EXPECT_EQ(rows(QStringLiteral("SELECT \"add\" FROM Item")), (std::vector<QStringList>{{"True"}}));
}

TEST_F(ConnectionTest, ExecuteRunsOneStatementAndRefusesASecond)
{
    struct Case {
        const char *name;
        const char *sql;
        data::Params params;
    } cases[] = {
        {"two inserts", "INSERT INTO Item (code) VALUES (1); INSERT INTO Item (code) VALUES (2)", {}},
        {"an insert and a delete", "INSERT INTO Item (code) VALUES (1); DELETE FROM Item", {}},
        {"with parameters", "INSERT INTO Item (code) VALUES (?); INSERT INTO Item (code) VALUES (2)", {1}},
        {"a second statement after a comment", "INSERT INTO Item (code) VALUES (1); /* x */ DROP TABLE Item", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            db.execute(QString::fromUtf8(c.sql), c.params);
            ADD_FAILURE() << "both statements taken";
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.description(), QStringLiteral("Characters found after end of SQL statement."));
        }
        // The first statement is valid by itself, so the empty table shows that the text is
        // refused as a whole, with no trace of its first part.
        EXPECT_EQ(count(), 0);
    }
    // A closing ';', blanks or a comment after the one statement are no second statement.
    EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1);  -- the first\n")), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Item; ")).toLong(), 1);
}

TEST_F(ConnectionTest, ScriptRunsEveryStatementInTurn)
{
    db.executeScript(QStringLiteral("INSERT INTO Item (code) VALUES (1); INSERT INTO Item (code) VALUES (2);"
                                    " UPDATE Item SET qty = left('12', 1); CREATE TABLE Extra (a INTEGER);"));
    EXPECT_EQ(rows(QStringLiteral("SELECT code, qty FROM Item ORDER BY code")),
              (std::vector<QStringList>{{"1", "1"}, {"2", "1"}}));
    EXPECT_EQ(count(QStringLiteral("Extra")), 0);
    // A failing statement stops the script there; what ran before stays (no transaction of its own).
    EXPECT_EQ(errorNumber([&] {
                  db.executeScript(QStringLiteral("DELETE FROM Item WHERE code = 1; INSERT INTO Item (qty) VALUES "
                                                  "('x'); DELETE FROM Item"));
              }),
              rt::err::DataTypeMismatch);
    // The delete of row 1 stays, the bad insert stops the script, and the last DELETE is not
    // reached, so row 2 is left.
    EXPECT_EQ(count(), 1);
}

// A borrowed statement stays valid while the cache fills up and is emptied around it.
TEST_F(ConnectionTest, StatementHeldAcrossThreeHundredOtherPreparesStillRuns)
{
    if (onServerEngine())
        GTEST_SKIP() << "a file's prepared statements; on both: ARecordsetKeepsItsRowsAsItsTextRunsAgain";
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1), (2), (3)"));
    data::Connection::Impl &c = data::detail::ImplAccess::of(db);
    // Borrows a prepared statement straight from the connection's inside and leaves it on its
    // first row, code 2, while other texts pass through.
    data::detail::Statement held(c, QStringLiteral("SELECT code FROM Item WHERE code >= ? ORDER BY code"));
    held.bind({2});
    ASSERT_TRUE(held.step());
    EXPECT_EQ(sqlite3_column_int(held.get(), 0), 2);
    // The number in the text makes each of the 300 a different statement, so the cache cannot
    // reuse one for the next. With i = 5 the answer is 5 + 3 rows = 8.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT %1 + count(*) FROM Item").arg(i)).toLong(), i + 3);
    ASSERT_TRUE(held.step());
    EXPECT_EQ(sqlite3_column_int(held.get(), 0), 3);
    EXPECT_FALSE(held.step());
}

// The same text run again while its statement is borrowed gets a statement of its own.
TEST_F(ConnectionTest, SameTextRunWhileItsStatementIsHeldLeavesTheHolderWhereItWas)
{
    if (onServerEngine())
        GTEST_SKIP() << "a file's prepared statements; on both: ARecordsetKeepsItsRowsAsItsTextRunsAgain";
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1), (2), (3)"));
    const QString sql = QStringLiteral("SELECT code FROM Item ORDER BY code");
    data::Connection::Impl &c = data::detail::ImplAccess::of(db);
    data::detail::Statement held(c, sql);
    ASSERT_TRUE(held.step());
    // Sharing the held statement here would rewind it, and the next step below would read 1 again
    // instead of 2.
    EXPECT_EQ(db.scalar(sql).toLong(), 1);
    EXPECT_EQ(rows(sql).size(), 3u);
    ASSERT_TRUE(held.step());
    EXPECT_EQ(sqlite3_column_int(held.get(), 0), 2);
}

// An open recordset stays where it was while its text runs again, and after three hundred other
// texts have filled the statement cache and it has started over.
TEST_F(ConnectionTest, ARecordsetKeepsItsRowsAsItsTextRunsAgain)
{
    db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1), (2), (3)"));
    const QString sql = QStringLiteral("SELECT code FROM Item WHERE code >= ? ORDER BY code");
    data::Recordset rs(db, sql, {1});
    EXPECT_EQ(rs.value("code").toLong(), 1);
    // The parameter differs from the recordset's 1: if the two shared a statement, this run could
    // move or rebind the one the recordset reads from.
    EXPECT_EQ(db.scalar(sql, {2}).toLong(), 2);
    EXPECT_EQ(rows(sql, {1}).size(), 3u);
    rs.MoveNext();
    EXPECT_EQ(rs.value("code").toLong(), 2);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(db.scalar(QStringLiteral("SELECT %1 + count(*) FROM Item").arg(i)).toLong(), i + 3);
    EXPECT_EQ(rows(sql, {3}), (std::vector<QStringList>{{"3"}}));
    rs.MoveNext();
    EXPECT_EQ(rs.value("code").toLong(), 3);
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF());
}

// A recordset on a table not yet described, opened as the statement cache fills: describing the
// table prepares a statement of its own, whose arrival empties the cache of the recordset's
// statement, which the open still writes the columns it found into.
TEST_F(ConnectionTest, ARecordsetOpenedAsItsTablesDescriptionEmptiesTheCacheReadsItsRows)
{
    constexpr int tables = 300;
    for (int i = 0; i < tables; ++i)
        db.execute(QStringLiteral("CREATE TABLE T%1 (code INTEGER)").arg(i));
    for (int i = 0; i < tables; ++i) {
        db.execute(QStringLiteral("INSERT INTO T%1 (code) VALUES (?)").arg(i), {i});
        // The extra text on every third table, a different one each time, shifts the count of
        // statements in the cache, so that over the 300 tables it can fill up at different points
        // of an open.
        if (i % 3 == 0)
            db.scalar(QStringLiteral("SELECT %1").arg(i));
        data::Recordset rs(db, QStringLiteral("SELECT code FROM T%1").arg(i));
        ASSERT_FALSE(rs.EOF()) << i;
        ASSERT_EQ(rs.value("code").toLong(), i);
    }
}

TEST_F(ConnectionTest, DataSourceByNameResolvesToTheYearsFile)
{
    data::addDataSource(QStringLiteral("ERP"), folder->companyDatabase());
    data::Connection byName;
    // The name was added as ERP and is asked for as erp, and it is removed as Erp: data source
    // names ignore letter case.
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
    // The names are kept outside the connection objects, so they are emptied here for the tests
    // that follow.
    data::clearDataSources();
}

TEST_F(ConnectionTest, UserDatabaseAttachedSoOneTransactionWritesBoth)
{
    data::createFromScript(db, QStringLiteral("CREATE TABLE usr.Login (UName TEXT(20));"));
    {
        // usr is a second database attached to this connection. One transaction covers both, so
        // ending it without commit has to take back the login as well as the item.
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

namespace {

// The first word of a statement, which says how it is run: after blanks and brackets, and past a
// comment or a quoted name as the full reading of the text finds it.
TEST(StatementTextTest, TheFirstKeywordIsTheStatementsFirstBareWord)
{
    // Blanks, an opening bracket and comments are passed over, and the word comes back in
    // capitals. A text that begins with a quoted name has no keyword, and neither has an empty
    // one: the answer is an empty text.
    const struct {
        const char *text, *keyword;
    } cases[] = {
        {"select * from Item", "SELECT"},
        {"  \n\tUpdate Item set qty=1", "UPDATE"},
        {"(select 1) union select 2", "SELECT"},
        {"-- a note\nDELETE FROM Item", "DELETE"},
        {"/* a note */ insert into Item values (1)", "INSERT"},
        {"\"Item\"", ""},
        {"", ""},
        {"   ", ""},
        {"rollback to tavrin_statement", "ROLLBACK"},
        {"with t as (select 1) select * from t", "WITH"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(data::detail::firstKeyword(QString::fromUtf8(c.text)), QString::fromLatin1(c.keyword)) << c.text;
}

// The tokens a statement reads as, each written as kind:text; the engine's readers see no more.
TEST(StatementTextTest, AStatementReadsAsWordsNumbersParametersTextsAndSymbols)
{
    // The less plain readings: 1e has no digits after its e, so it is the number 1 and the word e.
    // A doubled quote stays inside its text, an unclosed one runs to the end, and $$ up to the
    // next $$ is one token while $1 is a word. Comments and blanks give none.
    const struct {
        const char *text, *tokens;
    } cases[] = {
        {"SELECT a.b, 1.5e+3 FROM t", "w:SELECT w:a s:. w:b s:, n:1.5e+3 w:FROM w:t"},
        {"x-- note\n+?12/* c */||?", "w:x s:+ p:?12 s:|| p:?"},
        {"'it''s' \"a\"\"b\" [c d] `e`", "q:'it''s' q:\"a\"\"b\" q:[c d] q:`e`"},
        {"a<=b<>c!=d==e>=f<<g>>h<i", "w:a s:<= w:b s:<> w:c s:!= w:d s:== w:e s:>= w:f s:<< w:g s:>> w:h s:< w:i"},
        {".5*2E3-1e", "n:.5 s:* n:2E3 s:- n:1 w:e"},
        {"$1 || $$ a || 1 $$ $t$ x $t$", "w:$1 s:|| b:$$ a || 1 $$ b:$t$ x $t$"},
        {"'open", "q:'open"},
        {"   -- only a note", ""},
    };
    // Indexed by the token's kind, so the letters must stand in the order of SqlToken's kinds; a
    // kind added in between would shift the rest. The loop stops at End, so the letter e is not
    // written.
    const char kinds[] = {'e', 'w', 'n', 'p', 'q', 'b', 's'};
    for (const auto &c : cases) {
        const QString sql = QString::fromUtf8(c.text);
        QStringList read;
        // Each token is looked for from where the last one ended, so a wrong end would show as a
        // lost or repeated piece of the text.
        for (data::detail::SqlToken t = data::detail::sqlToken(sql, 0); t.kind != data::detail::SqlToken::End;
             t = data::detail::sqlToken(sql, t.end))
            read << QString(QLatin1Char(kinds[t.kind])) + QLatin1Char(':') + sql.mid(t.begin, t.end - t.begin);
        EXPECT_EQ(read.join(QLatin1Char(' ')), QString::fromUtf8(c.tokens)) << c.text;
    }
}

} // namespace

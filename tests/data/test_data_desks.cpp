// What a failed save tells its user through ShowErrorMessage, and that it writes nothing: two desks
// on one company file, and a value too long for its field.

#include "common/dataaccess.h"
#include "platform/data/connection.h"
#include "platform/data/everyfilelock.h"
#include "platform/forms/constants.h"
#include "tests/support/screentest.h"
#include "tests/support/serverdb.h"

namespace {

class FailedSaveTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        other.open(db().fileName());
    }
    void TearDown() override
    {
        other.close();
        ScreenTest::TearDown();
    }

    // A unit saved as the master saves it: the next code, read before the save, and the row.
    static void saveUnit(data::Connection &desk, long long code, const QString &name)
    {
        data::Transaction t(desk);
        desk.execute(QStringLiteral("update UnitMaster set usercode = 9"));
        desk.execute(QStringLiteral("insert into UnitMaster (clientcode,usercode,UnitName,UnitCode) values (?,?,?,?)"),
                     {3, 1, name, std::int64_t(code)});
        t.commit();
    }
    // The save as an event handler runs it: a failure goes to ShowErrorMessage.
    static bool saveShowingTheError(data::Connection &desk, long long code, const QString &name)
    {
        try {
            saveUnit(desk, code, name);
            return true;
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
            return false;
        }
    }
    long long nextCode(data::Connection &desk)
    {
        return desk.scalar(QStringLiteral("select ifnull(max(UnitCode), 0) + 1 from UnitMaster")).toLong();
    }

    data::Connection other; // the second desk
};

TEST_F(FailedSaveTest, SecondDeskTakingTheSameCodeIsToldOfTheDuplicateAndWritesNothing)
{
    const long long mine = nextCode(db());
    const long long theirs = nextCode(other);
    ASSERT_EQ(mine, theirs);
    saveUnit(db(), mine, QStringLiteral("KGS"));

    EXPECT_FALSE(saveShowingTheError(other, theirs, QStringLiteral("NOS")));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt,
              QStringLiteral("The changes you requested to the table were not successful because they would create "
                             "duplicate values in the index, primary key, or relationship. Change the data in the "
                             "field or fields that contain duplicate data, remove the index, or redefine the index to "
                             "permit duplicate entries and try again."));
    EXPECT_NE(messages()[0].prompt,
              QStringLiteral("You Have Related Record To This In Another Record. Delete Those First."));
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
    EXPECT_FALSE(other.inTransaction());
    EXPECT_EQ(rows(QStringLiteral("select UnitCode, UnitName, usercode from UnitMaster")),
              (std::vector<QStringList>{{QString::number(mine), "KGS", "1"}}));
}

TEST_F(FailedSaveTest, SaveMeetingAnotherDesksLockSaysAnotherWorkstationHoldsTheFile)
{
    std::vector<bool> told;
    data::setBusyWaitHook([&](bool waiting) { told.push_back(waiting); });
    {
        data::Transaction held(other);
        other.execute(QStringLiteral("insert into UnitMaster (UnitCode, UnitName) values (1, 'KGS')"));
        db().setBusyTimeout(30);
        EXPECT_FALSE(saveShowingTheError(db(), 2, QStringLiteral("NOS")));
        held.commit();
    }
    data::setBusyWaitHook({});
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("Could not update; the file is currently locked by another "
                                                   "workstation. Try again when its save has finished."));
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);

    // The other desk done, the same save goes through.
    EXPECT_TRUE(saveShowingTheError(db(), 2, QStringLiteral("NOS")));
    EXPECT_EQ(rows(QStringLiteral("select UnitCode, UnitName from UnitMaster order by UnitCode")),
              (std::vector<QStringList>{{"1", "KGS"}, {"2", "NOS"}}));
}

// A report's fill of its work tables goes on while another desk's save holds the company: it
// reads and writes only this connection's TEMP tables, and takes no lock either engine holds.
TEST_F(FailedSaveTest, AWorkTableFillGoesOnWhileAnotherDeskSaves)
{
    db().execute(QStringLiteral("CREATE TEMP TABLE tmpFill (code INTEGER)"));
    data::Transaction held(other);
    other.execute(QStringLiteral("insert into UnitMaster (UnitCode, UnitName) values (1, 'KGS')"));
    db().setBusyTimeout(30);
    {
        data::Transaction fill(db(), data::Transaction::WorkTablesOnly{});
        db().execute(QStringLiteral("insert into tmpFill (code) select count(*) from UnitMaster"));
        fill.commit();
    }
    held.commit();
    EXPECT_EQ(rows(QStringLiteral("select code from tmpFill")), (std::vector<QStringList>{{"0"}}));
}

// A save writes the company file alone: another desk writing the user database (a password
// changed, a user added) does not hold it up, while the save still holds the company file's lock
// from its start.
TEST_F(FailedSaveTest, SaveOfTheCompanyFileGoesThroughWhileAnotherDeskWritesTheUserDatabase)
{
    if (testsupport::onServerEngine())
        GTEST_SKIP() << "a database file's own locks";
    data::Connection users;
    users.open(folder->userDatabase());
    data::Transaction userEdit(users);
    users.execute(QStringLiteral("update UserMaster set UName = UName"));
    db().setBusyTimeout(30);
    {
        data::Transaction save(db());
        other.setBusyTimeout(30);
        EXPECT_THROW({ data::Transaction attempt(other); }, rt::Error) << "the company file is locked from the save's start";
        db().execute(QStringLiteral("insert into UnitMaster (UnitCode, UnitName) values (1, 'KGS')"));
        save.commit();
    }
    userEdit.commit();
    EXPECT_EQ(rows(QStringLiteral("select UnitCode, UnitName from UnitMaster")), (std::vector<QStringList>{{"1", "KGS"}}));

    // A transaction that writes both files still commits both.
    {
        data::Transaction both(db());
        db().execute(QStringLiteral("insert into UnitMaster (UnitCode, UnitName) values (2, 'NOS')"));
        db().execute(QStringLiteral("update usr.UserMaster set UName = UName"));
        both.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("select count(*) from UnitMaster")), (std::vector<QStringList>{{"2"}}));

    // A write to the user database as well locks both files as it begins: another desk's lock on
    // the user database is met there, before anything is written.
    {
        data::Transaction userEdit2(users);
        users.execute(QStringLiteral("update UserMaster set UName = UName"));
        const data::EveryFileLock everyFile(db());
        EXPECT_THROW({ data::Transaction both(db()); }, rt::Error);
        userEdit2.commit();
    }
    {
        const data::EveryFileLock everyFile(db());
        data::Transaction both(db());
        db().execute(QStringLiteral("insert into UnitMaster (UnitCode, UnitName) values (3, 'MTR')"));
        both.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("select count(*) from UnitMaster")), (std::vector<QStringList>{{"3"}}));
}

TEST_F(FailedSaveTest, NameTooLongForItsFieldSaysWhichField)
{
    EXPECT_FALSE(saveShowingTheError(db(), 1, QString(51, QLatin1Char('K'))));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("The field 'UnitMaster.UnitName' is too small to accept the amount "
                                                   "of data you attempted to add."));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from UnitMaster")), (std::vector<QStringList>{{"0"}}));
}

} // namespace

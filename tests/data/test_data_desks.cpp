// What a failed save tells its user through ShowErrorMessage, and that it writes nothing: two desks
// on one company file, and a value too long for its field.

#include "common/dataaccess.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/connection.h"
#include "platform/data/everyfilelock.h"
#include "platform/data/locks.h"
#include "platform/forms/constants.h"
#include "tests/support/screentest.h"
#include "tests/support/serverdb.h"

#include <functional>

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
        const data::WholeSchema whole(other); // on a server, a save beside others does not hold this one up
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

// Begun without a save's lock, a fill that writes any table but its TEMP ones would write beside
// another desk's save: its commit refuses, and nothing of it stays.
TEST_F(FailedSaveTest, AWorkTableFillThatWritesACompanyTableIsRefusedAndUndone)
{
    db().execute(QStringLiteral("CREATE TEMP TABLE tmpFill (code INTEGER)"));
    const struct {
        const char *name;
        const char *write;
    } cases[] = {
        {"insert", "insert into UnitMaster (UnitCode, UnitName) values (1, 'KGS')"},
        {"update of no row", "update UnitMaster set UnitName = 'NOS' where UnitCode = 1"},
        {"in a savepoint released", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            data::Transaction fill(db(), data::Transaction::WorkTablesOnly{});
            db().execute(QStringLiteral("insert into tmpFill (code) values (1)"));
            if (c.write) {
                db().execute(QString::fromLatin1(c.write));
            } else {
                data::Transaction save(db());
                db().execute(QStringLiteral("insert into UnitMaster (UnitCode, UnitName) values (2, 'NOS')"));
                save.commit();
            }
            EXPECT_THROW(fill.commit(), rt::Error);
        }
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(rows(QStringLiteral("select (select count(*) from UnitMaster), (select count(*) from tmpFill)")),
                  (std::vector<QStringList>{{"0", "0"}}));
    }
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

// A new row's entry number is the largest plus one. Beside other desks it passes over the numbers
// their saves in progress hold, counts the desk's own rows, and a number held but never written
// is free again once that save has ended.
TEST_F(FailedSaveTest, AnEntryNumberPassesOverThoseOtherDesksSavesHold)
{
    db().execute(QStringLiteral("insert into InvHead (ENTRYNO, chlnno) values (1, 1), (2, 2)"));
    const auto take = [](data::Connection &desk) {
        return TakeEntryNumber(desk, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO"));
    };
    if (!testsupport::onServerEngine()) {
        data::Transaction save(db());
        EXPECT_EQ(take(db()), 3);
        return;
    }
    {
        data::Transaction first(other);
        EXPECT_EQ(take(other), 3);
        other.execute(QStringLiteral("insert into InvHead (ENTRYNO, chlnno) values (3, 3)"));
        EXPECT_EQ(take(other), 4) << "its own row counted";
        {
            data::Transaction second(db());
            EXPECT_EQ(take(db()), 5) << "3 and 4 held by the other desk's save";
        }
        first.commit();
    }
    data::Transaction third(db());
    EXPECT_EQ(take(db()), 4) << "3 written, 4 free once that save ended";
}

// Several locks taken in one statement are each held to the save's end, as one taken alone.
TEST_F(FailedSaveTest, LocksTakenTogetherAreEachHeldToTheSavesEnd)
{
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    other.setBusyTimeout(50);
    const QStringList names{QStringLiteral("item:7"), QStringLiteral("item:8"), QStringLiteral("item:9")};
    const auto locks = [&](const QString &name) {
        data::Transaction t(other);
        try {
            data::lockFor(other, name);
            return true;
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.number(), rt::err::Busy);
            return false;
        }
    };
    {
        data::Transaction save(db());
        data::lockFor(db(), names);
        for (const QString &name : names)
            EXPECT_FALSE(locks(name)) << name.toStdString();
        EXPECT_TRUE(locks(QStringLiteral("item:10")));
    }
    for (const QString &name : names)
        EXPECT_TRUE(locks(name)) << name.toStdString();
}

TEST_F(FailedSaveTest, NameTooLongForItsFieldSaysWhichField)
{
    EXPECT_FALSE(saveShowingTheError(db(), 1, QString(51, QLatin1Char('K'))));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("The field 'UnitMaster.UnitName' is too small to accept the amount "
                                                   "of data you attempted to add."));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from UnitMaster")), (std::vector<QStringList>{{"0"}}));
}

// Desks on a server write at once: a document's save holds the masters its rows name, and a
// master's delete holds its row before asking who names it, so neither slips between the
// other's check and its commit, whichever comes first.
class MasterDeleteTest : public FailedSaveTest {
protected:
    void SetUp() override
    {
        FailedSaveTest::SetUp();
        if (!testsupport::onServerEngine())
            GTEST_SKIP() << "a database file has one writer";
        db().execute(QStringLiteral("insert into ProductMaster (ProductCode, PartNo, Description) values "
                                    "(7, 'P7', 'Bolt'), (8, 'P8', 'Nut')"));
    }
    // A save's line naming item 7 under entry `entry`, its masters not held yet.
    static void writeLine(data::Connection &desk, int entry)
    {
        desk.execute(QStringLiteral("insert into InvDtl (ENTRYNO, chlnno, productcode) values (?, 1, 7)"), {entry});
    }
    static void hold(data::Connection &desk, int entry)
    {
        references::HoldNamedMasters(desk, {{QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {entry}}});
    }
    // The item master's delete: false when a document names the item.
    static bool deleteItem(data::Connection &desk, int item)
    {
        references::HoldForDelete(references::Kind::Item, item, desk);
        if (references::IsReferenced(references::Kind::Item, item, desk))
            return false;
        desk.execute(QStringLiteral("delete from ProductMaster where ProductCode=?"), {item});
        return true;
    }
    // The error `step` raised, 0 for none.
    static long raised(const std::function<void()> &step)
    {
        try {
            step();
            return 0;
        } catch (const rt::Error &e) {
            return e.number();
        }
    }
    QStringList itemsLeft() { return column(QStringLiteral("select ProductCode from ProductMaster order by ProductCode")); }
    QStringList linesLeft() { return column(QStringLiteral("select ENTRYNO from InvDtl order by ENTRYNO")); }
    QStringList column(const QString &sql)
    {
        QStringList out;
        for (const QStringList &r : rows(sql))
            out << r[0];
        return out;
    }
};

TEST_F(MasterDeleteTest, ADeleteAndASaveNamingTheItemNeverLeaveALineNamingNoItem)
{
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);

    // The save holds the item first: the delete waits for it, then finds the line and refuses.
    {
        data::Transaction save(db());
        writeLine(db(), 1);
        hold(db(), 1);
        {
            data::Transaction remove(other);
            EXPECT_EQ(raised([&] { deleteItem(other, 7); }), rt::err::Busy) << "the delete waits for the save";
        }
        save.commit();
    }
    {
        data::Transaction remove(other);
        EXPECT_FALSE(deleteItem(other, 7));
    }
    EXPECT_EQ(itemsLeft(), (QStringList{"7", "8"}));
    db().execute(QStringLiteral("delete from InvDtl"));

    // The delete holds the item first: the save's hold waits for it; once it is deleted the save
    // finds it gone and keeps nothing.
    {
        data::Transaction remove(other);
        ASSERT_TRUE(deleteItem(other, 7));
        {
            data::Transaction save(db());
            writeLine(db(), 2);
            EXPECT_EQ(raised([&] { hold(db(), 2); }), rt::err::Busy) << "the save waits for the delete";
        }
        remove.commit();
    }
    {
        data::Transaction save(db());
        writeLine(db(), 3);
        EXPECT_EQ(raised([&] { hold(db(), 3); }), rt::err::NoCurrentRecord);
    }
    EXPECT_EQ(linesLeft(), QStringList{});
    db().execute(QStringLiteral("insert into ProductMaster (ProductCode, PartNo, Description) values (7, 'P7', 'Bolt')"));

    // The delete commits between the save's look-up and its hold (its guard could not see the
    // line): the hold finds the item gone and the save is undone whole.
    {
        data::Transaction save(db());
        writeLine(db(), 4);
        {
            data::Transaction remove(other);
            ASSERT_TRUE(deleteItem(other, 7));
            remove.commit();
        }
        EXPECT_EQ(raised([&] { hold(db(), 4); }), rt::err::NoCurrentRecord);
    }   // the save's error rolls it back
    EXPECT_EQ(linesLeft(), QStringList{});
    EXPECT_EQ(itemsLeft(), QStringList{"8"});
}

// A process (and a machine) named by a production entry on another desk: its delete waits for
// that save, then finds the entry naming it.
TEST_F(MasterDeleteTest, AProcessDeleteWaitsForTheProductionEntryNamingIt)
{
    other.setBusyTimeout(50);
    db().execute(QStringLiteral("insert into ProcessMaster (ProcessCode, ProcessName) values (5, 'Forging')"));
    {
        data::Transaction save(db());
        db().execute(QStringLiteral("insert into wipHeader (EntryNO, productcode, machine) values (1, 7, 5)"));
        references::HoldNamedMasters(db(), {{QStringLiteral("wipHeader"), QStringLiteral("EntryNO=?"), {1}}});
        {
            data::Transaction remove(other);
            EXPECT_EQ(raised([&] { references::HoldForDelete(references::Kind::Process, 5, other); }), rt::err::Busy)
                << "the delete waits for the save";
        }
        save.commit();
    }
    data::Transaction remove(other);
    references::HoldForDelete(references::Kind::Process, 5, other);
    EXPECT_TRUE(references::IsReferenced(references::Kind::Process, 5, other));
}

// The numbering lock taken in the hold's statement: held with the masters to the save's end,
// waited for as the lock alone is, and a master deleted before it still fails the save.
TEST_F(MasterDeleteTest, TheNumberingLockTakenWithTheHoldHoldsBoth)
{
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    const auto holdNumbering = [](data::Connection &desk, int entry) {
        references::HoldNamedMasters(desk, {{QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {entry}}},
                                     NumberingLock(QStringLiteral("InvHead"), QStringLiteral("Invoice")));
    };
    const auto lockNumbering = [](data::Connection &desk) {
        LockNumbering(desk, QStringLiteral("InvHead"), QStringLiteral("Invoice"));
    };
    {
        data::Transaction save(db());
        writeLine(db(), 1);
        holdNumbering(db(), 1);
        {
            data::Transaction second(other);
            EXPECT_EQ(raised([&] { lockNumbering(other); }), rt::err::Busy) << "the numbering lock is held";
        }
        {
            data::Transaction remove(other);
            EXPECT_EQ(raised([&] { deleteItem(other, 7); }), rt::err::Busy) << "the item is held";
        }
        save.commit();
    }
    {
        data::Transaction second(other);
        lockNumbering(other);
        data::Transaction save(db());
        writeLine(db(), 2);
        EXPECT_EQ(raised([&] { holdNumbering(db(), 2); }), rt::err::Busy) << "the statement waits for the lock";
    }
    {
        data::Transaction remove(other);
        ASSERT_TRUE(deleteItem(other, 8));
        remove.commit();
    }
    {
        data::Transaction save(db());
        db().execute(QStringLiteral("insert into InvDtl (ENTRYNO, chlnno, productcode) values (3, 1, 8)"));
        EXPECT_EQ(raised([&] { holdNumbering(db(), 3); }), rt::err::NoCurrentRecord);
    }
    EXPECT_EQ(linesLeft(), QStringList{"1"});
}

// What the holds keep apart is one code's delete from the saves naming it: two saves naming it,
// a rename of it, and the delete of another item go on at once.
TEST_F(MasterDeleteTest, SavesNamingAnItemWaitNeitherForEachOtherNorForItsRenameOrAnotherItemsDelete)
{
    other.setBusyTimeout(50);
    data::Transaction save(db());
    writeLine(db(), 1);
    hold(db(), 1);
    {
        data::Transaction second(other);
        writeLine(other, 2);
        EXPECT_EQ(raised([&] { hold(other, 2); }), 0);
        second.commit();
    }
    {
        data::Transaction rename(other);
        EXPECT_EQ(raised([&] { other.execute(QStringLiteral("update ProductMaster set Description='Hex bolt' where ProductCode=7")); }), 0);
        rename.commit();
    }
    {
        data::Transaction remove(other);
        EXPECT_TRUE(deleteItem(other, 8));
        remove.commit();
    }
    save.commit();
    EXPECT_EQ(linesLeft(), (QStringList{"1", "2"}));
    EXPECT_EQ(rows(QStringLiteral("select ProductCode, Description from ProductMaster")),
              (std::vector<QStringList>{{"7", "Hex bolt"}}));
}

} // namespace

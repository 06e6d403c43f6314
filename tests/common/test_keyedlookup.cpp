// Many look-ups answered by one statement: each key's first row as the single look-up gives it,
// several kinds together, past a statement's hundred keys; and several settings in one read.

#include "common/keyedlookup.h"
#include "common/strictreads.h"
#include "platform/data/connection.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

namespace {

class KeyedLookupTest : public DatabaseTest {};

TEST_F(KeyedLookupTest, EachKeyGetsTheFirstRowOfItsOwnLookUpWhateverTheKindsBesideIt)
{
    // Products 7 and 9 share both key columns and differ in chptcode (3 and 5), which shows whose
    // row was taken; product 8 differs from them in the description, so a match on PartNo alone
    // would mix them up.
    db.execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, chptcode) VALUES "
               "(7, 'A-1', 'Bolt', 3), (8, 'A-1', 'Nut', 4), (9, 'A-1', 'Bolt', 5)");
    db.execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (2, 'NOS'), (3, 'KG')");
    // The second argument is the number of question marks in the statement, and a key lists its
    // values in their order.
    KeyedLookup items(QStringLiteral("select productcode, chptcode from ProductMaster where PartNo=? and Description=? "
                                     "order by productcode"),
                      2);
    KeyedLookup units(QStringLiteral("select UnitCode from UnitMaster where UnitName=?"), 1);
    items.add({QStringLiteral("A-1"), QStringLiteral("Bolt")});
    items.add({QStringLiteral("A-1"), QStringLiteral("Nut")});
    items.add({QStringLiteral("A-1"), QStringLiteral("Bolt")});   // once
    items.add({QStringLiteral("A-1"), QStringLiteral("Washer")});
    units.add({QStringLiteral("KG")});
    units.add({QStringLiteral("TON")});
    // Keys are added before this call and answers read after it. Both objects are filled here,
    // each keeping its own answers.
    KeyedLookup::find(db, {&items, &units});

    EXPECT_EQ(items.code({QStringLiteral("A-1"), QStringLiteral("Bolt")}), 7);   // the first of two
    // The last argument is the column, counted from 0: chptcode 3 comes from product 7, not the 5
    // of product 9.
    EXPECT_EQ(items.code({QStringLiteral("A-1"), QStringLiteral("Bolt")}, 1), 3);
    EXPECT_EQ(items.code({QStringLiteral("A-1"), QStringLiteral("Nut")}, 1), 4);
    // A key without a row gives a null pointer from value() but 0 from code(), so only value()
    // tells a missing row from a stored 0.
    EXPECT_EQ(items.value({QStringLiteral("A-1"), QStringLiteral("Washer")}, 0), nullptr);
    EXPECT_EQ(items.code({QStringLiteral("A-1"), QStringLiteral("Washer")}), 0);
    EXPECT_EQ(items.value({QStringLiteral("B-2"), QStringLiteral("Bolt")}, 0), nullptr);   // never asked
    EXPECT_EQ(units.code({QStringLiteral("KG")}), 3);
    EXPECT_EQ(units.value({QStringLiteral("TON")}, 0), nullptr);
}

TEST_F(KeyedLookupTest, KeysPastOneStatementsHundredAreAllAnswered)
{
    // At a hundred keys a statement, 250 keys need at least three.
    for (int i = 1; i <= 250; ++i)
        db.execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (?, ?)", {1000 + i, QStringLiteral("U%1").arg(i)});
    KeyedLookup units(QStringLiteral("select UnitCode from UnitMaster where UnitName=?"), 1);
    // Keys go in backwards, so an answer matched by position instead of by name would come out
    // wrong.
    for (int i = 250; i >= 1; --i)
        units.add({QStringLiteral("U%1").arg(i)});
    units.find(db);
    for (int i = 1; i <= 250; ++i)
        ASSERT_EQ(units.code({QStringLiteral("U%1").arg(i)}), 1000 + i) << i;
}

TEST_F(KeyedLookupTest, SettingsReadTogetherReadAsEachAloneAndAColumnTheFileLacksIsOff)
{
    // This must precede the insert: even without a row there is one empty string for each name
    // asked.
    EXPECT_EQ(UtilitySettingsStrict(db, {"invno", "E"}), (std::vector<QString>{QString(), QString()}));   // no row
    db.execute("INSERT INTO Utility (invno, E, J) VALUES ('Y', 'N', NULL)");
    // Answers follow the order of the names asked. The NULL in J and the column that does not
    // exist both read as empty and still hold their places.
    const std::vector<QString> read = UtilitySettingsStrict(db, {"J", "invno", "NoSuchSwitch", "E"});
    EXPECT_EQ(read, (std::vector<QString>{QString(), QStringLiteral("Y"), QString(), QStringLiteral("N")}));
    // The combined read must agree with the single one.
    EXPECT_EQ(read[1], UtilitySettingStrict(db, QStringLiteral("invno")));
    EXPECT_EQ(read[2], UtilitySettingStrict(db, QStringLiteral("NoSuchSwitch")));
}

} // namespace

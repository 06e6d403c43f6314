// The walk down a bill of material: quantities multiplied level by level, each material's own
// bill its highest version that is no conversion, a material on the path above not opened
// again, the first level alone for the production entry.

#include "production/explosion.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>

namespace {

using production::TopBill;

class ExplosionTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Items 1..9: A..I.
        for (int i = 1; i <= 9; ++i)
            db.execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description) VALUES (?, ?, ?)"),
                       {i, QString(QChar('A' + i - 1)), QStringLiteral("Item %1").arg(i)});
    }
    void bill(int entryNo, int item, int version, const std::vector<std::tuple<int, double, double>> &lines,
              const char *kind = "FINISHED GOODS")
    {
        db.execute(QStringLiteral("INSERT INTO BOMHeader (EntryNO, partycode, type, txtstep) VALUES (?, ?, ?, ?)"),
                   {entryNo, item, QString::fromLatin1(kind), version});
        int srno = 0;
        for (const auto &[material, qty, scrap] : lines)
            db.execute(QStringLiteral("INSERT INTO BOMDetail (srno, entryno, MaterialProdCode, grade, weight, SCRAP, "
                                      "productcode) VALUES (?, ?, ?, 'Nos', ?, ?, ?)"),
                       {++srno, entryNo, material, qty, scrap, item});
    }
    // Each line as "level part quantity scrap bill", with "*" for a material on the path.
    static QStringList shown(const production::Explosion &e)
    {
        QStringList out;
        for (const production::BillLine &l : e.lines)
            out << QStringLiteral("%1 %2 %3 %4 %5%6")
                       .arg(l.level)
                       .arg(l.partNo)
                       .arg(l.quantity)
                       .arg(l.scrap)
                       .arg(l.bill)
                       .arg(l.onPath ? QStringLiteral("*") : QString());
        return out;
    }
};

TEST_F(ExplosionTest, QuantitiesAreMultipliedDownEveryLevel)
{
    // A (10 units) takes 2 B and 0.5 C; B takes 3 D (scrap 0.1 each); D takes 4 E.
    bill(1, 1, 1, {{2, 2, 0}, {3, 0.5, 0.05}});
    bill(2, 2, 1, {{4, 3, 0.1}});
    bill(3, 4, 1, {{5, 4, 0}});
    const production::Explosion e = production::explode(db, TopBill::entry(1), 10);
    ASSERT_TRUE(e.found);
    EXPECT_EQ(e.item, 1);
    EXPECT_EQ(e.partNo, QStringLiteral("A"));
    EXPECT_EQ(shown(e), (QStringList{"1 B 20 0 2", "2 D 60 2 3", "3 E 240 0 0", "1 C 5 0.5 0"}));
}

TEST_F(ExplosionTest, AMaterialsOwnBillIsItsHighestVersionThatIsNoConversion)
{
    bill(1, 1, 1, {{2, 1, 0}});
    bill(2, 2, 1, {{3, 1, 0}});
    bill(3, 2, 2, {{4, 2, 0}});
    bill(4, 2, 0, {{5, 7, 0}}, "conversion");
    bill(5, 2, 9, {{6, 1, 0}}, "CONVERSION");
    const production::Explosion e = production::explode(db, TopBill::entry(1), 1);
    EXPECT_EQ(shown(e), (QStringList{"1 B 1 0 3", "2 D 2 0 0"}));
}

TEST_F(ExplosionTest, AMaterialOnThePathAboveIsShownAndNotOpenedAgain)
{
    const struct {
        const char *name;
        std::vector<std::tuple<int, int, std::vector<std::tuple<int, double, double>>>> bills;
        QStringList lines;
    } cases[] = {
        {"a bill that holds its own item", {{1, 1, {{1, 2, 0}, {2, 1, 0}}}}, {"1 A 2 0 0*", "1 B 1 0 0"}},
        {"A to B to A", {{1, 1, {{2, 1, 0}}}, {2, 2, {{1, 3, 0}, {3, 1, 0}}}}, {"1 B 1 0 2", "2 A 3 0 0*", "2 C 1 0 0"}},
        {"a circle three deep", {{1, 1, {{2, 1, 0}}}, {2, 2, {{3, 1, 0}}}, {3, 3, {{1, 1, 0}}}},
         {"1 B 1 0 2", "2 C 1 0 3", "3 A 1 0 0*"}},
        // The same sub-assembly twice under one bill is opened under each of its lines.
        {"a shared sub-assembly", {{1, 1, {{2, 1, 0}, {3, 2, 0}}}, {2, 2, {{4, 1, 0}}}, {3, 3, {{2, 1, 0}}}},
         {"1 B 1 0 2", "2 D 1 0 0", "1 C 2 0 3", "2 B 2 0 2", "3 D 2 0 0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM BOMHeader"));
        db.execute(QStringLiteral("DELETE FROM BOMDetail"));
        int entryNo = 0;
        for (const auto &[item, version, lines] : c.bills)
            bill(++entryNo, item, version, lines);
        EXPECT_EQ(shown(production::explode(db, TopBill::entry(1), 1)), c.lines);
    }
}

TEST_F(ExplosionTest, TheProductionEntryTakesTheFirstLevelOfEveryBillOfTheVersion)
{
    // Two bills of A share version 2 (an edit could do it before versions were kept apart).
    bill(1, 1, 1, {{6, 1, 0}});
    bill(2, 1, 2, {{2, 2, 0}, {3, 1, 0}});
    bill(3, 1, 2, {{4, 5, 0}});
    bill(4, 2, 1, {{5, 9, 0}});
    const production::Explosion e = production::explode(db, TopBill::version(1, 2), 4, 1);
    ASSERT_TRUE(e.found);
    EXPECT_EQ(e.partNo, QStringLiteral("A"));
    EXPECT_EQ(shown(e), (QStringList{"1 B 8 0 0", "1 C 4 0 0", "1 D 20 0 0"}));
    EXPECT_EQ(e.lines[0].entryNo, 2);
    EXPECT_EQ(e.lines[2].entryNo, 3);
    EXPECT_EQ(e.lines[2].srno, 1);
    EXPECT_EQ(e.lines[0].unit, QStringLiteral("Nos"));
    EXPECT_DOUBLE_EQ(e.lines[0].perUnit, 2);

    EXPECT_FALSE(production::explode(db, TopBill::version(1, 3), 4, 1).found);
}

TEST_F(ExplosionTest, AMissingBillOrItemGivesWhatThereIs)
{
    EXPECT_FALSE(production::explode(db, TopBill::entry(42), 1).found);
    // A line whose material is no item: no part number, nothing below it.
    bill(1, 1, 1, {{99, 2, 0}});
    const production::Explosion e = production::explode(db, TopBill::entry(1), 1);
    ASSERT_EQ(e.lines.size(), 1u);
    EXPECT_EQ(e.lines[0].partNo, QString());
    EXPECT_EQ(e.lines[0].material, 99);
    // A bill without lines exists, and shows none.
    bill(2, 2, 1, {});
    const production::Explosion empty = production::explode(db, TopBill::entry(2), 1);
    EXPECT_TRUE(empty.found);
    EXPECT_TRUE(empty.lines.empty());
}

} // namespace

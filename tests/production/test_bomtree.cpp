// The outline of a bill: the product in blue with its materials below, the materials' own bills
// level under level, a circle that ends, folding by a double click, the wallpaper and the
// caption; the bill screen's Command2 builds it anew at every press.

#include "production/frmbom.h"
#include "platform/runtime/functions.h"
#include "production/frmbomtree.h"
#include "tests/production/productionfixture.h"

namespace {

constexpr std::uint32_t Blue = 0xFF0000u;
constexpr std::uint32_t Red = 0x0000FFu;

class BomTreeTest : public ProductionTest {
protected:
    frmbomtree &tree(int entryNo)
    {
        frmbomtree &t = screen<frmbomtree>();
        t.showBill(entryNo);
        return t;
    }
    // The outline from row 3: the part number, indented two blanks a level below the product.
    static QStringList outline(const frmbomtree &t)
    {
        QStringList out;
        for (int r = frmbomtree::FirstOutlineRow; r < t.flex->Rows(); ++r)
            out << QString(2 * t.RowLevel(r), QLatin1Char(' ')) + rt::Trim(t.flex->TextMatrix(r, frmbomtree::OutlineCol));
        return out;
    }
    static QStringList visible(const frmbomtree &t)
    {
        QStringList out;
        for (int r = frmbomtree::FirstOutlineRow; r < t.flex->Rows(); ++r)
            if (!t.flex->RowHidden(r))
                out << rt::Trim(t.flex->TextMatrix(r, frmbomtree::OutlineCol));
        return out;
    }
    void doubleClick(frmbomtree &t, int row)
    {
        t.flex->setRow(row);
        t.flex->raiseDblClick();
    }
};

TEST_F(BomTreeTest, TheProductInBlueItsMaterialsBelow)
{
    addBill(1, 1, 1, {{2, 0.5, 0}, {99, 1, 0}, {3, 2, 0}});
    frmbomtree &t = tree(1);
    EXPECT_EQ(outline(t), (QStringList{"FAN-1", "  P-1", "  ", "  B-1"}));   // an item no longer there: empty
    EXPECT_EQ(t.flex->CellForeColor(3, frmbomtree::OutlineCol), Blue);
    EXPECT_TRUE(t.flex->IsNode(3));
    EXPECT_FALSE(t.flex->IsNode(4));
    EXPECT_NE(t.flex->CellForeColor(4, frmbomtree::OutlineCol), Blue);
    EXPECT_EQ(t.flex->TextMatrix(4, 4), QStringLiteral("Pin"));
    EXPECT_EQ(t.flex->TextMatrix(4, 5), QStringLiteral("0.5"));
    EXPECT_EQ(t.Caption(), QString());
    // Nothing can be edited.
    t.flex->setRow(4);
    t.flex->setCol(frmbomtree::OutlineCol);
    EXPECT_FALSE(t.flex->EditCell());
}

TEST_F(BomTreeTest, ADoubleClickFoldsANodeAndUnfoldsIt)
{
    addBill(1, 1, 1, {{2, 1, 0}, {3, 1, 0}});
    frmbomtree &t = tree(1);
    doubleClick(t, 3);
    EXPECT_EQ(visible(t), QStringList{"FAN-1"});
    doubleClick(t, 3);
    EXPECT_EQ(visible(t), (QStringList{"FAN-1", "P-1", "B-1"}));
    // A material row does nothing.
    doubleClick(t, 4);
    EXPECT_EQ(visible(t), (QStringList{"FAN-1", "P-1", "B-1"}));
    // A bill without lines shows its node alone; a double click changes nothing seen.
    addBill(2, 4, 1, {});
    frmbomtree &empty = tree(2);
    EXPECT_EQ(outline(empty), QStringList{"M-1"});
    doubleClick(empty, 3);
    EXPECT_EQ(visible(empty), QStringList{"M-1"});
}

TEST_F(BomTreeTest, ThreeLevelsNestAndFoldEachOnItsOwn)
{
    // FAN-1 takes M-1 and W-1; M-1 takes S-1 and B-1; S-1 takes P-1. M-1's conversion is no bill.
    addBill(1, 1, 1, {{4, 1, 0}, {6, 4, 0}});
    addBill(2, 4, 1, {{5, 2, 0}, {3, 6, 0}});
    addBill(3, 5, 1, {{2, 3, 0}});
    addBill(4, 4, 2, {{7, 1, 0}}, "conversion");
    frmbomtree &t = tree(1);
    EXPECT_EQ(outline(t), (QStringList{"FAN-1", "  M-1", "    S-1", "      P-1", "    B-1", "  W-1"}));
    EXPECT_EQ(t.flex->CellForeColor(4, frmbomtree::OutlineCol), Red);
    EXPECT_EQ(t.flex->CellForeColor(5, frmbomtree::OutlineCol), Red);
    // The quantities per one fan: 1 motor, 2 rods, 6 pins, 6 bolts, 4 washers.
    EXPECT_EQ(column(*t.flex, 5).mid(frmbomtree::FirstOutlineRow - 1), (QStringList{"1", "1", "2", "6", "6", "4"}));

    doubleClick(t, 5);   // S-1 folded
    EXPECT_EQ(visible(t), (QStringList{"FAN-1", "M-1", "S-1", "B-1", "W-1"}));
    doubleClick(t, 4);   // M-1 folded
    EXPECT_EQ(visible(t), (QStringList{"FAN-1", "M-1", "W-1"}));
    doubleClick(t, 4);   // M-1 open again: S-1 stays folded
    EXPECT_EQ(visible(t), (QStringList{"FAN-1", "M-1", "S-1", "B-1", "W-1"}));
}

TEST_F(BomTreeTest, ABillThatContainsItselfEnds)
{
    // FAN-1 takes M-1, M-1 takes FAN-1 again: M-1's FAN-1 is shown and not opened.
    addBill(1, 1, 1, {{4, 1, 0}});
    addBill(2, 4, 1, {{1, 2, 0}, {6, 1, 0}});
    frmbomtree &t = tree(1);
    EXPECT_EQ(outline(t), (QStringList{"FAN-1", "  M-1", "    FAN-1", "    W-1"}));
    EXPECT_FALSE(t.flex->IsNode(5));
}

TEST_F(BomTreeTest, TheDraftWallpaperComesAndGoesWithItsTick)
{
    addBill(1, 1, 1, {{2, 1, 0}});
    frmbomtree &t = tree(1);
    EXPECT_TRUE(t.flex->WallPaper().isNull());
    t.chkWallpaper->setValue(forms::vbChecked);
    EXPECT_FALSE(t.flex->WallPaper().isNull());
    EXPECT_EQ(t.flex->WallPaper().toImage(), t.imgWallpaper->Picture().toImage());
    t.chkWallpaper->setValue(forms::vbUnchecked);
    EXPECT_TRUE(t.flex->WallPaper().isNull());
    EXPECT_EQ(outline(t), (QStringList{"FAN-1", "  P-1"}));
}

TEST_F(BomTreeTest, Command2ShowsTheBillInTheEntryNumberBoxEveryPress)
{
    addBill(1, 1, 1, {{2, 1, 0}});
    addBill(2, 4, 1, {{6, 1, 0}});
    FRMBOM &f = screen<FRMBOM>();
    f.Command2->raiseClick();
    frmbomtree *t = forms::DefaultIfCreated<frmbomtree>();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(outline(*t).isEmpty());   // no bill in the box
    EXPECT_EQ(t->Caption(), QString());
    f.txtEntNo->setText(QStringLiteral("1"));
    f.Command2->raiseClick();
    EXPECT_EQ(outline(*t), (QStringList{"FAN-1", "  P-1"}));
    f.txtEntNo->setText(QStringLiteral("2"));
    f.Command2->raiseClick();
    EXPECT_EQ(outline(*t), (QStringList{"M-1", "  W-1"}));
    EXPECT_TRUE(messages().empty());
}

} // namespace

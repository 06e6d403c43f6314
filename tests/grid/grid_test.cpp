/*
 * Drives grid controls with simulated keys, clicks and calls from code, then checks the cell
 * texts, the current cell and the events raised. Most tests share a fixture that shows a form with
 * an editing grid and a find list, and hooks handlers that append each event to a log. A test
 * selects a cell, gives the grid the focus, sends keys to whichever widget holds the focus then,
 * and compares the log or the cells. Where a test reads what the view shows, it calls flush after
 * the change. The outline and column sizing tests build bare grids without a form.
 */
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"
#include "platform/grid/gridview.h"
#include "platform/system/system.h"
#include "tests/forms/guiapp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

using namespace grid;

namespace {

// The tests depend on these columns: 0 has a cell button, 2 takes digits only through the
// fixture's handler, 3 has a number format and 4 a pick list. Row 0 holds the headings, which
// leaves rows 1 and 2 for data.
class frmLines : public forms::Form {
public:
    frmLines() : Form("frmLines") {}
    FlexGrid *fa = nullptr;
    FindGrid *MSFlexGrid2 = nullptr;

protected:
    void CreateControls() override
    {
        setDesignSize(9000, 6000);
        make(fa, "fa")->Move(120, 120, 8000, 2500);
        fa->setCols(6);
        fa->setRows(3);
        // With no fixed column, column 0 can be the current cell, which the cell button test and
        // the {HOME} key need.
        fa->setFixedCols(0);
        fa->setEditable(flexEDKbdMouse);
        for (int c = 0; c < 6; ++c) fa->setColWidth(c, 1200);
        const char *heads[] = {"Part No", "Description", "Qty", "Rate", "Unit", "Amount"};
        for (int c = 0; c < 6; ++c) fa->setTextMatrix(0, c, heads[c]);
        fa->setColComboList(0, "...");
        fa->setColComboList(4, "Kg|Nos|");
        fa->setColFormat(3, "#,###.##");
        make(MSFlexGrid2, "MSFlexGrid2")->Move(120, 2800, 8000, 2500);
        // Each "|" starts a new column, so this makes four. The "<" aligns its column left and is
        // not part of the heading, while the blanks stay in the text and widen the column.
        MSFlexGrid2->setFormatString("Entry |< Part No |< Description          |< Qty");
    }
};

// One shape for every kind of event, so that a whole log can be compared at once. Numbers an event
// does not use are 0, and KeyPressEdit keeps its key in c.
struct Event {
    QString name;
    int a, b, c, d;
    bool operator==(const Event &o) const { return name == o.name && a == o.a && b == o.b && c == o.c && d == o.d; }
};
// GoogleTest prints a failed comparison through this operator, which it finds because it stands in
// the same namespace as Event.
std::ostream &operator<<(std::ostream &os, const Event &e)
{
    return os << e.name.toStdString() << "(" << e.a << "," << e.b << "," << e.c << "," << e.d << ")";
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        f = &forms::Default<frmLines>();
        showActive(f);
        g = f->fa;
        g->flush();
        g->AfterEdit = [this](int r, int c) { log.push_back({"AfterEdit", r, c, 0, 0}); };
        // Logged before the answer is given, so a refused move is in the log too. Only the new
        // column is compared: with 3 refused, a move from row 1 to row 2 within column 3 would be
        // refused as well.
        g->BeforeRowColChange = [this](int r0, int c0, int r1, int c1, bool &cancel) {
            log.push_back({"Before", r0, c0, r1, c1});
            cancel = refuseMoveTo >= 0 && c1 == refuseMoveTo;
        };
        // The key is logged as it arrived, then set to 0 to drop it. In column 2 only digits and
        // backspace (8) pass, so typing "1x2" logs three keys and leaves "12"; other columns take
        // any key.
        g->KeyPressEdit = [this](int r, int c, int &k) {
            log.push_back({"KeyPressEdit", r, c, k, 0});
            if (c == 2 && !(k >= '0' && k <= '9') && k != 8) k = 0;
        };
    }
    // Handlers capture the fixture or a test's local counters, and neither outlives the test, so
    // the shared forms are reset before the next one starts.
    void TearDown() override { forms::FormRegistry::resetAll(); }
    // Asked again for each call, since the focus moves between the grid and its cell editor.
    QWidget *focused() { return QApplication::focusWidget(); }
    std::vector<Event> only(const QString &name)
    {
        std::vector<Event> out;
        for (const Event &e : log)
            if (e.name == name) out.push_back(e);
        return out;
    }

    frmLines *f = nullptr;
    FlexGrid *g = nullptr;
    std::vector<Event> log;
    // A column number to refuse, or -1 to let every move through.
    int refuseMoveTo = -1;
};

TEST_F(GridTest, TypingInACellRaisesKeyPressEditAndAfterEditWithItsCell)
{
    g->Select(1, 2);
    g->SetFocus();
    // focused() is evaluated once here, so all three characters are sent to the widget that had
    // the focus before the editor opened. The later ones must still end up in the editor.
    QTest::keyClicks(focused(), "1x2");
    ASSERT_TRUE(g->isEditing());
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 2), "12");
    // The first character opens the editor; every one goes through KeyPressEdit.
    const auto keys = only("KeyPressEdit");
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0], (Event{"KeyPressEdit", 1, 2, '1', 0}));
    EXPECT_EQ(keys[1], (Event{"KeyPressEdit", 1, 2, 'x', 0}));
    EXPECT_EQ(only("AfterEdit"), (std::vector<Event>{{"AfterEdit", 1, 2, 0, 0}}));
}

// Qt offers a key event that a widget ignores to its parent. A grid that handed such a key back to
// its editor each time would recurse without end.
TEST_F(GridTest, AKeyTheEditorIgnoresEndsWithoutLoopingBackAndForth)
{
    g->Select(1, 2);
    g->SetFocus();
    QTest::keyClicks(focused(), "7");
    ASSERT_TRUE(g->isEditing());
    // A lone Ctrl as the keyboard sends it: the editor ignores it and it comes back to the grid.
    QTest::keyPress(focused(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyRelease(focused(), Qt::Key_Control);
    EXPECT_TRUE(g->isEditing());
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, 2), "7");
}

TEST_F(GridTest, BeforeRowColChangeGetsOldAndNewCellsAndCanRefuse)
{
    g->Select(1, 1);
    // Selecting the start cell may log a move of its own; the comparison below is for the two keys
    // alone.
    log.clear();
    g->SetFocus();
    QTest::keyClick(focused(), Qt::Key_Right);
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(only("Before"), (std::vector<Event>{{"Before", 1, 1, 1, 2}, {"Before", 1, 2, 2, 2}}));
    refuseMoveTo = 3;
    QTest::keyClick(focused(), Qt::Key_Right);
    EXPECT_EQ(g->Col(), 2);
    g->setCol(3);                 // from code too
    EXPECT_EQ(g->Col(), 2);
    refuseMoveTo = -1;
    int after = 0;
    g->AfterRowColChange = [&](int, int, int r, int c) { ++after; EXPECT_EQ(r, 2); EXPECT_EQ(c, 3); };
    g->setCol(3);
    EXPECT_EQ(after, 1);
}

TEST_F(GridTest, ComboListCellTakesOnlyItsItemsAndKeepsAValueSetByCode)
{
    EXPECT_EQ(g->comboItems(4), (QStringList{"Kg", "Nos"}));   // the trailing "|" adds nothing
    // The list cannot show "Box" as its choice, so closing the editor without a pick must not
    // write "Kg" or a blank over it.
    g->setTextMatrix(1, 4, "Box");                               // outside the list, from code
    g->Select(1, 4);
    g->SetFocus();
    ASSERT_TRUE(g->EditCell());
    auto *combo = qobject_cast<QComboBox *>(g->editor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_FALSE(combo->isEditable());
    QTest::keyClick(focused(), Qt::Key_Return);                  // no pick: the value stays
    EXPECT_EQ(g->TextMatrix(1, 4), "Box");
    ASSERT_TRUE(g->EditCell());
    QTest::keyClicks(focused(), "zzz");                          // not an item: nothing taken
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, 4), "Box");
    g->SetFocus();
    QTest::keyClick(focused(), Qt::Key_N);                       // typing picks "Nos"
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, 4), "Nos");
}

TEST_F(GridTest, CellButtonAndEditingRulesPerColumn)
{
    int buttons = 0;
    g->CellButtonClick = [&](int r, int c) { ++buttons; EXPECT_EQ(r, 2); EXPECT_EQ(c, 0); };
    g->Select(2, 0);
    g->flush();
    ASSERT_TRUE(g->cellButton()->isVisible());
    QTest::mouseClick(g->cellButton(), Qt::LeftButton);
    EXPECT_EQ(buttons, 1);
    // Three ways to forbid editing, each tested alone: the handler refuses column 1, then the
    // column's own setting does with the handler removed, and last the whole grid is switched off
    // and tried in column 2, which neither of the others covers.
    g->BeforeEdit = [](int, int c, bool &cancel) { cancel = c == 1; };
    g->Select(1, 1);
    EXPECT_FALSE(g->EditCell());
    g->setColEditable(1, false);
    g->BeforeEdit = nullptr;
    EXPECT_FALSE(g->EditCell());
    g->setEditable(flexEDNone);
    g->Select(1, 2);
    EXPECT_FALSE(g->EditCell());
}

TEST_F(GridTest, RowsFormatsAndTabSeparatedItems)
{
    g->setRows(1);
    g->AddItem("P1\tBolt\t5\t1234.5\tNos\t6172.5");
    // Inserted at row 1, this pushes "P1" down to row 2. The columns it gives no text for stay
    // blank.
    g->AddItem("P0\tNut", 1);
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), "P0");
    EXPECT_EQ(g->TextMatrix(1, 2), "");
    EXPECT_EQ(g->TextMatrix(2, 3), "1234.5");                    // the stored text stays plain
    g->flush();
    // The view's model does not count the heading row, so grid row 2 is model row 1.
    const QModelIndex shown = g->view()->model()->index(1, 3);
    EXPECT_EQ(shown.data().toString(), "1,234.50");   // every decimal of "#,###.##"
    // Whole numbers keep their decimals, a zero shows blank, a text as typed.
    const struct {
        const char *stored, *shown;
    } cases[] = {{"450", "450.00"}, {"30", "30.00"}, {"0", ""}, {"0.00", ""}, {"0.5", "0.50"}, {"1234567.891", "1,234,567.89"},
                 {"-12", "-12.00"}, {"Nos", "Nos"}};
    for (const auto &c : cases) {
        g->setTextMatrix(2, 3, QString::fromLatin1(c.stored));
        g->flush();
        EXPECT_EQ(g->view()->model()->index(1, 3).data().toString(), QString::fromLatin1(c.shown)) << c.stored;
    }
    g->setTextMatrix(2, 3, "1234.5");
    g->RemoveItem(1);
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), "P1");
    g->setRangeFontBold(1, 0, 1, 1, true);
    g->setCellBackColor(1, 1, 0xFFFFC0);
    EXPECT_TRUE(g->CellFontBold(1, 1));
    EXPECT_FALSE(g->CellFontBold(1, 2));
    EXPECT_EQ(g->CellBackColor(1, 1), 0xFFFFC0u);
    g->setColHidden(5, true);
    g->flush();
    EXPECT_TRUE(g->view()->isColumnHidden(5));
    g->Select(1, 2);
    // Widths are in twips, 15 to a pixel, so the tolerance is one pixel. The left edge below lies
    // past two columns of 1200, less two pixels.
    EXPECT_NEAR(g->CellWidth(), 1200, 15);
    EXPECT_GT(g->CellLeft(), 2 * 1200 - 30);
}

TEST_F(GridTest, RowsOfCellsAreAddedAsGiven)
{
    g->setRows(1);
    g->AddRow({"P1", "Bolt\tM6", "5"});                          // a tab stays in its cell
    g->AddRow({"P2", "Nut", "3", "x", "y", "z", "beyond the columns"});
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 1), "Bolt\tM6");
    EXPECT_EQ(g->TextMatrix(1, 2), "5");
    EXPECT_EQ(g->TextMatrix(1, 3), "");
    EXPECT_EQ(g->TextMatrix(2, 0), "P2");
    ASSERT_EQ(g->Cols(), 6);
    EXPECT_EQ(g->TextMatrix(2, 5), "z");                          // the cells beyond the columns dropped
}

TEST_F(GridTest, SortIsGenericOnTheSelectedColumns)
{
    g->setRows(1);
    for (const char *q : {"10", "9", "abc", "100", "Abd"}) g->AddItem(QString("x\ty\t") + q);
    // The two leading items put the value to be sorted in column 2.
    g->Select(1, 2);
    g->Sort(flexSortGenericAscending);
    QStringList col;
    for (int r = 1; r < g->Rows(); ++r) col << g->TextMatrix(r, 2);
    // Numbers come before texts and compare by value, so 9 precedes 10. Texts ignore case: by
    // character code "Abd" would come before "abc".
    EXPECT_EQ(col, (QStringList{"9", "10", "100", "abc", "Abd"}));
    g->Sort(flexSortGenericDescending);
    EXPECT_EQ(g->TextMatrix(1, 2), "Abd");
}

TEST_F(GridTest, FindListFormatStringSortKeysAndEnter)
{
    FindGrid *find = f->MSFlexGrid2;
    EXPECT_EQ(find->Cols(), 4);
    EXPECT_EQ(find->TextMatrix(0, 1), " Part No ");
    EXPECT_EQ(find->ColAlignment(1), flexAlignLeftCenter);
    EXPECT_GT(find->ColWidth(2), find->ColWidth(1));             // blanks widen a column
    find->setRows(1);
    find->AddItem("1\tB-2\tWasher\t9");
    find->AddItem("2\tA-1\tBolt\t10");
    find->setFixedCols(0);
    int enters = 0;
    find->KeyPress = [&](int &k) { if (k == 13) ++enters; };
    find->Select(1, 3);
    find->SetFocus();
    // D sorts the current column downwards and A upwards. As numbers 10 is above 9; compared as
    // texts, "9" would have stayed on top.
    QTest::keyClick(focused(), Qt::Key_D);
    EXPECT_EQ(find->TextMatrix(1, 3), "10");
    QTest::keyClick(focused(), Qt::Key_A);
    EXPECT_EQ(find->TextMatrix(1, 3), "9");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    EXPECT_FALSE(find->isEditing());
}

TEST_F(GridTest, SentKeysMoveTheCurrentCell)
{
    g->Select(1, 4);
    g->SetFocus();
    // No widget is named, so the keys go to the focus set above. The cell is checked straight
    // after, so they must be handled before the call returns.
    sys::sendKeys("{RIGHT}");
    EXPECT_EQ(g->Col(), 5);
    sys::sendKeys("{DOWN}{HOME}");
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 0);
}

TEST_F(GridTest, DraggingTheScrollBarRaisesBeforeScrollAndScrollAndShowsTheTopRowsText)
{
    g->setRows(61);
    for (int r = 1; r < 61; ++r) g->setTextMatrix(r, 0, QStringLiteral("P-%1").arg(r));
    g->flush();
    QApplication::processEvents();   // the view lays out its scroll bars
    bool refuse = false;
    int scrolls = 0;
    g->BeforeScroll = [&](int oldTop, int oldLeft, int newTop, int newLeft, bool &cancel) {
        log.push_back({"BeforeScroll", oldTop, oldLeft, newTop, newLeft});
        cancel = refuse;
    };
    g->Scroll = [&] { ++scrolls; };
    g->ScrollTips = true;
    QScrollBar *bar = g->view()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 20);
    bar->setSliderDown(true);
    // The bar counts from 0 and the first data row is 1, so position 10 puts row 11 on top.
    bar->setSliderPosition(10);
    EXPECT_EQ(g->TopRow(), 11);
    EXPECT_EQ(only("BeforeScroll"), (std::vector<Event>{{"BeforeScroll", 1, 0, 11, 0}}));
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(g->scrollTipText(), "P-11");

    // Refused: the grid and its bar stay where they were, and no Scroll follows.
    refuse = true;
    // This would bring row 21 to the top. The refused attempt is logged as well, which is why the
    // later check looks at the last entry only.
    bar->setSliderPosition(20);
    EXPECT_EQ(g->TopRow(), 11);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(g->scrollTipText(), "P-11");
    bar->setSliderDown(false);

    // A scroll by code asks too; without the drag no tip is shown.
    refuse = false;
    g->setTopRow(31);
    EXPECT_EQ(g->TopRow(), 31);
    EXPECT_EQ(only("BeforeScroll").back(), (Event{"BeforeScroll", 11, 0, 31, 0}));
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(g->scrollTipText(), "P-11");
}

TEST_F(GridTest, EscInTheGridPressesTheCancelButtonButEnterStaysWithTheGrid)
{
    // Being locals, the buttons are destroyed before TearDown and take themselves off their
    // parent, so the form does not delete them a second time.
    forms::CommandButton ok(g->parentWidget()), exit(g->parentWidget());
    int oks = 0, exits = 0;
    ok.Click = [&] { ++oks; };
    exit.Click = [&] { ++exits; };
    ok.setDefault(true);
    exit.setCancel(true);
    ok.show();
    exit.show();
    int enters = 0;
    g->KeyPress = [&](int &k) { if (k == 13) ++enters; };
    g->Select(1, 1);
    g->SetFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(oks, 0);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
    // While a cell is edited, Esc belongs to the editor.
    ASSERT_TRUE(g->EditCell());
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(g->isEditing());
}

TEST(OutlineGridTest, NodeRowsCollapseAndExpand)
{
    ensureApp();
    OutlineGrid o(nullptr);
    o.setCols(4);
    o.setRows(6);
    o.setIsNode(1, true);
    o.setIsNode(4, true);
    // A node hides the rows below it up to the next node: 2 and 3 go, while 4 is a node itself and
    // 5 belongs to it.
    o.setIsCollapsed(1, true);
    EXPECT_TRUE(o.RowHidden(2));
    EXPECT_TRUE(o.RowHidden(3));
    EXPECT_FALSE(o.RowHidden(4));
    EXPECT_FALSE(o.RowHidden(5));
    o.setIsCollapsed(1, false);
    EXPECT_FALSE(o.RowHidden(2));
}

// A column sized to its texts takes the widest, however often a text repeats, and a bold cell
// by its bold width.
TEST(AutoSizeTest, TheWidestTextSizesTheColumnRepeatedOrBold)
{
    ensureApp();
    const auto sized = [](const std::vector<const char *> &texts, int boldRow = -1) {
        FlexGrid g(nullptr);
        g.setCols(2);
        g.setRows(int(texts.size()));
        for (int r = 0; r < int(texts.size()); ++r) {
            g.setTextMatrix(r, 1, texts[size_t(r)]);
            if (r == boldRow)
                g.setCellFontBold(r, 1, true);
        }
        g.AutoSize(1, 1);
        return g.ColWidth(1);
    };
    const double wide = sized({"WWWW"});
    EXPECT_GT(wide, sized({"ii"}));
    EXPECT_EQ(sized({"ii", "WWWW", "ii", "WWWW", "i"}), wide);
    // The bold cell repeats the plain text of row 0. Widths remembered by text alone would give it
    // the plain width, and the column would come out too narrow.
    EXPECT_EQ(sized({"WWWW", "WWWW", "i"}, 1), sized({"WWWW"}, 0));
    EXPECT_GT(sized({"WWWW", "WWWW", "i"}, 1), wide);
}

// Thousands of distinct texts (measured in parts at once) size each column to its own widest,
// wherever in the column it stands, as the widest text alone would; a text two columns share
// counts in both.
TEST(AutoSizeTest, ManyDistinctTextsSizeEachColumnToItsWidest)
{
    ensureApp();
    const auto widths = [](const std::vector<std::vector<QString>> &columns) {
        FlexGrid g(nullptr);
        g.setCols(int(columns.size()) + 1);
        // Without a heading row the texts start at row 0, so the first and last positions tried
        // below are the grid's real ends. Column 0 stays empty and is not sized.
        g.setFixedRows(0);
        size_t rows = 0;
        for (const auto &c : columns) rows = std::max(rows, c.size());
        g.setRows(int(rows));
        for (size_t c = 0; c < columns.size(); ++c)
            for (size_t r = 0; r < columns[c].size(); ++r) g.setTextMatrix(int(r), int(c) + 1, columns[c][r]);
        g.AutoSize(1, int(columns.size()));
        std::vector<double> out;
        for (size_t c = 0; c < columns.size(); ++c) out.push_back(g.ColWidth(int(c) + 1));
        return out;
    };
    const QString widest = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW");
    const QString shared = QStringLiteral("MMMMMMMMMMMMMMMM");
    const double alone = widths({{widest}}).front(), sharedAlone = widths({{shared}}).front();
    ASSERT_GT(alone, sharedAlone);
    for (const int at : {0, 1500, 2999, 5999}) {
        std::vector<QString> first, second;
        for (int i = 0; i < 6000; ++i) {
            first.push_back(QStringLiteral("Item number %1").arg(i));
            second.push_back(QStringLiteral("%1 x").arg(i * 7));
        }
        first[size_t(at)] = widest;
        second[size_t(at / 2)] = shared;
        // Rows at and 5999 - at never coincide, because 5999 is odd, so the widest text is not
        // overwritten. For 2999 the shared text lands in row 3000, right after it.
        first[size_t(5999 - at)] = shared;
        const std::vector<double> w = widths({first, second});
        EXPECT_EQ(w[0], alone) << "widest at row " << at;
        EXPECT_EQ(w[1], sharedAlone) << "shared at row " << at / 2;
    }
}

} // namespace

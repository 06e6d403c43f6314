// The list view over a row source: counts, texts and selection come from the source, the view asks
// only for the rows it shows, and sorting is the source's.

#include "platform/forms/controls2.h"
#include "tests/forms/guiapp.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace forms;

namespace {

// 100,000 rows "Item n" / "n" / a group, numbered in the order of the last sort.
class FakeRows : public ListRowSource {
public:
    // Large enough that reading the whole source could not stay under the limits of 1000 and 2000
    // rows the tests set.
    static constexpr int Rows = 100000;
    struct Sort { int column; bool descending; };

    int rowCount() const override { return Rows; }
    // The index counts from 0 and the numbers in the texts from 1: ascending, index 0 is "Item 1";
    // descending, it is "Item 100000".
    QStringList row(int index) override
    {
        // Noted before the range check, so requests outside the range are seen too. The set keeps
        // distinct rows, so painting a row twice does not raise the count.
        asked.insert(index);
        if (index < 0 || index >= Rows) return {};
        const int n = descending ? Rows - index : index + 1;
        return {QStringLiteral("Item %1").arg(n), QString::number(n), QStringLiteral("G%1").arg(n % 7)};
    }
    void sort(int column, bool down) override
    {
        // No rows are moved: the direction is remembered and row() works out the number from it.
        // The column is only recorded.
        sorts.push_back({column, down});
        descending = down;
    }

    std::set<int> asked;
    std::vector<Sort> sorts;
    bool descending = false;
};

// The window owns the list as its Qt child, so the raw pointer is valid as long as the window is.
// The source is made but not attached; tests that need it call setRowSource themselves.
class ListViewSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        window = std::make_unique<QWidget>();
        window->resize(600, 400);
        list = new ListView(window.get());
        list->setGeometry(0, 0, 600, 400);
        list->addColumn(QStringLiteral("Name"), 3000);
        // A width of 0 hides the column, yet its texts can still be read through subItem.
        list->addColumn(QStringLiteral("Code"), 0);
        list->addColumn(QStringLiteral("Group"), 1500);
        rows = std::make_shared<FakeRows>();
    }
    // grab() renders the window at once, so the rows are asked for without waiting for the event
    // loop.
    void paint()
    {
        window->show();
        (void)window->grab();
    }

    std::unique_ptr<QWidget> window;   // made once the application is
    ListView *list = nullptr;
    std::shared_ptr<FakeRows> rows;
};

TEST_F(ListViewSourceTest, ReadsOnlyTheRowsItShows)
{
    list->setRowSource(rows);
    paint();
    EXPECT_EQ(list->ItemCount(), FakeRows::Rows);
    EXPECT_EQ(list->view()->model()->rowCount(), FakeRows::Rows);
    EXPECT_FALSE(rows->asked.empty()) << "the visible rows are painted from the source";
    EXPECT_LT(rows->asked.size(), 1000u) << "no full read";
    // The set is ordered, so its last element is the highest row asked for; a small one shows the
    // reading stayed near the top.
    EXPECT_LT(*rows->asked.rbegin(), 1000);

    EXPECT_EQ(list->itemText(1), QStringLiteral("Item 1"));
    EXPECT_EQ(list->subItem(50000, 1), QStringLiteral("50000"));
    // Item 50000 is source index 49999, and 50000 leaves 6 when divided by 7, hence "G6".
    EXPECT_EQ(list->subItem(50000, 2), QStringLiteral("G6"));
    // A column or an item beyond the end gives an empty text.
    EXPECT_EQ(list->subItem(50000, 9), QString());
    EXPECT_EQ(list->itemText(FakeRows::Rows + 1), QString());
    // The Qt model counts rows from 0, so its row 2 is the third item.
    EXPECT_EQ(list->view()->model()->index(2, 0).data().toString(), QStringLiteral("Item 3"));
    EXPECT_TRUE(list->view()->isColumnHidden(1)) << "widths hold over the new rows";

    list->setSelectedItem(FakeRows::Rows);
    EXPECT_EQ(list->SelectedItem(), FakeRows::Rows);
    // An item past the end clears the selection to 0; it does not keep the last row chosen.
    list->setSelectedItem(FakeRows::Rows + 1);
    EXPECT_EQ(list->SelectedItem(), 0);
    EXPECT_LT(rows->asked.size(), 2000u);
}

TEST_F(ListViewSourceTest, SortingAsksTheSource)
{
    list->setRowSource(rows);
    list->setSortKey(2);
    EXPECT_TRUE(rows->sorts.empty()) << "sorting is off";
    list->setSorted(true);
    list->setSortOrder(1);
    ASSERT_FALSE(rows->sorts.empty());
    // Only the last request is checked, since turning sorting on and changing the order may each
    // ask the source.
    EXPECT_EQ(rows->sorts.back().column, 2);
    EXPECT_TRUE(rows->sorts.back().descending);
    EXPECT_EQ(list->itemText(1), QStringLiteral("Item 100000"));
    EXPECT_EQ(list->view()->header()->sortIndicatorSection(), 2);
    EXPECT_EQ(list->view()->header()->sortIndicatorOrder(), Qt::DescendingOrder);

    // A new source comes up in the list's order.
    auto next = std::make_shared<FakeRows>();
    list->setRowSource(next);
    // The source is sorted exactly once as it is attached, with the key and direction already set
    // on the list.
    ASSERT_EQ(next->sorts.size(), 1u);
    EXPECT_EQ(next->sorts[0].column, 2);
    EXPECT_TRUE(next->sorts[0].descending);
    paint();
    EXPECT_LT(next->asked.size(), 1000u) << "sorting reads nothing in full";
}

TEST_F(ListViewSourceTest, TheSourcesRowsAreReadOnlyAndClearingDropsThem)
{
    list->setRowSource(rows);
    // addItem returns the new item's number, counted from 1, so 0 means nothing was added.
    EXPECT_EQ(list->addItem(QStringLiteral("extra")), 0);
    list->setSubItem(1, 1, QStringLiteral("changed"));
    list->setItemKey(1, QStringLiteral("k"));
    EXPECT_EQ(list->ItemCount(), FakeRows::Rows);
    EXPECT_EQ(list->subItem(1, 1), QStringLiteral("1"));
    EXPECT_EQ(list->itemKey(1), QString());

    // Clearing also detaches the source, after which the list holds rows of its own again and the
    // next addItem returns 1.
    list->clearItems();
    EXPECT_EQ(list->rowSource(), nullptr);
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_EQ(list->addItem(QStringLiteral("held")), 1);
    EXPECT_EQ(list->itemText(1), QStringLiteral("held"));
    // Only the fixture's pointer is left, so no copy may remain in the list or its model.
    EXPECT_EQ(rows.use_count(), 1) << "the list let go of the source";
}

// The list's scroll bars are drawn from a pixmap kept for each look: every look gives the pixels the
// application's style paints, the second drawing of it (from the kept pixmap) as well.
TEST_F(ListViewSourceTest, AScrollBarKeptAsAPixmapPaintsAsTheStyleDoes)
{
    QScrollBar *bar = list->view()->verticalScrollBar();
    const QStyle *kept = bar->style();
    ASSERT_NE(kept, QApplication::style()) << "the list's bars have a style of their own";
    struct Case {
        Qt::Orientation orientation;
        int value;
        QStyle::State extra;
        QStyle::SubControl active;
        QSize size;
    };
    // The cases vary value, state, active part, length and orientation, so a pixmap kept for one
    // look and used for another would give wrong pixels.
    const Case cases[] = {
        {Qt::Vertical, 0, {}, QStyle::SC_None, {16, 360}},
        {Qt::Vertical, 500, QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider, {16, 360}},
        {Qt::Vertical, 500, QStyle::State_Sunken, QStyle::SC_ScrollBarSlider, {16, 360}},
        {Qt::Vertical, 1000, QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine, {16, 360}},
        {Qt::Vertical, 1000, {}, QStyle::SC_None, {16, 200}},
        {Qt::Horizontal, 250, {}, QStyle::SC_None, {480, 16}},
    };
    // Supplies the palette and size for the style option; it is never shown.
    QScrollBar other;
    auto draw = [&](const QStyle *style, const Case &c) {
        // As the bar's own paint asks: its whole rect, the painter clipped to it.
        other.resize(c.size);
        QStyleOptionSlider o;
        o.initFrom(&other);
        o.rect = other.rect();
        o.orientation = c.orientation;
        o.minimum = 0;
        o.maximum = 1000;
        o.pageStep = 100;
        o.singleStep = 1;
        o.sliderPosition = o.sliderValue = c.value;
        o.subControls = QStyle::SC_All;
        o.activeSubControls = c.active;
        o.state |= QStyle::State_Enabled | c.extra;
        // The orientation is given both as a field and as a state flag, and the two must agree
        // because a style may read either.
        if (c.orientation == Qt::Horizontal)
            o.state |= QStyle::State_Horizontal;
        else
            o.state &= ~QStyle::State_Horizontal;
        // The image is 8 pixels larger each way and the painter is moved by 4, so a pixmap drawn
        // at the wrong origin shows as a difference.
        QImage image(c.size + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xd4, 0xd0, 0xc8));
        QPainter p(&image);
        p.translate(4, 4);
        p.setClipRect(o.rect);
        style->drawComplexControl(QStyle::CC_ScrollBar, &o, &p, &other);
        // The painter has to finish before the image it draws on is handed back.
        p.end();
        return image;
    };
    for (const Case &c : cases) {
        const QImage wanted = draw(QApplication::style(), c);
        EXPECT_EQ(draw(kept, c), wanted) << "value " << c.value << " painted";
        EXPECT_EQ(draw(kept, c), wanted) << "value " << c.value << " from the kept pixmap";
    }
    // Value 0 and value 500 must not look alike, or the comparisons above would prove little.
    EXPECT_NE(draw(kept, cases[0]), draw(kept, cases[1])) << "the looks differ, each kept apart";
}

} // namespace

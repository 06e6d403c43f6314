// Where windows open: inside the main window's area, cascaded, a design larger than the area shown
// smaller so that it opens whole (scrolling only below the least scale); the window a screen
// showed in goes at Unload.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "tests/forms/guiapp.h"

#include <QAbstractScrollArea>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace forms;

namespace {

// A design of the given size in twips (15 twips a pixel) with a button at its bottom right.
template <int W, int H>
class frmSized : public Form {
public:
    frmSized() : Form(QStringLiteral("frmSized%1x%2").arg(W).arg(H)) { setMdiChild(true); }
    CommandButton *cmdLast = nullptr;

protected:
    void CreateControls() override
    {
        setDesignSize(W, H);
        make(cmdLast, "cmdLast")->Move(W - 1200, H - 600, 1080, 480);
    }
};
using frmSmall = frmSized<4500, 3000>;     // 300 x 200 pixels
using frmOther = frmSized<4800, 3000>;
using frmWide = frmSized<15000, 6000>;     // 1000 x 400
using frmHuge = frmSized<18000, 13500>;    // 1200 x 900
using frmGiant = frmSized<30000, 27000>;   // 2000 x 1800: more than the least scale can fit

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        main = std::make_unique<QMainWindow>();
        area = new QMdiArea;
        main->setCentralWidget(area);
        main->resize(824, 645);
        main->move(0, 0);
        main->show();
        setMainMdiArea(area);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        setMainMdiArea(nullptr);
        FormRegistry::resetAll();
        main.reset();
    }
    QRect room() const { return area->viewport()->rect(); }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The button's rectangle in the area once the content is scrolled to its end.
    static bool reachable(Form &f, Control *c)
    {
        QAbstractScrollArea *s = f.contentScroller();
        s->horizontalScrollBar()->setValue(s->horizontalScrollBar()->maximum());
        s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum());
        const QRect inViewport(c->mapTo(s->viewport(), QPoint(0, 0)), c->size());
        return s->viewport()->rect().contains(inViewport);
    }

    std::unique_ptr<QMainWindow> main;
    QMdiArea *area = nullptr;
};

TEST_F(PlacementTest, AWindowOpensInsideTheAreaAndScrollsWhereItsDesignDoesNotFit)
{
    struct Case {
        const char *name;
        Form &(*open)();
        QSize design;    // pixels
        bool shrunk, scrolls;
    };
    const Case cases[] = {
        {"small", [] () -> Form & { return Default<frmSmall>(); }, {300, 200}, false, false},
        {"wider than the area", [] () -> Form & { return Default<frmWide>(); }, {1000, 400}, true, false},
        {"larger both ways", [] () -> Form & { return Default<frmHuge>(); }, {1200, 900}, true, false},
        {"beyond the least scale", [] () -> Form & { return Default<frmGiant>(); }, {2000, 1800}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form &f = c.open();
        f.Show();
        settle();
        ASSERT_NE(f.subWindow(), nullptr);
        EXPECT_TRUE(room().contains(f.subWindow()->geometry()));
        EXPECT_EQ(f.subWindow()->pos(), QPoint(0, 0)) << "the first window opens at the top left";
        // Never smaller than the design at the scale shown: what does not fit then scrolls.
        const double scale = f.contentScale();
        EXPECT_EQ(scale < 1.0, c.shrunk) << scale;
        EXPECT_GE(scale, 0.6);
        EXPECT_GE(f.contentArea()->width(), int(c.design.width() * scale));
        EXPECT_GE(f.contentArea()->height(), int(c.design.height() * scale));
        const bool bars = f.contentScroller()->horizontalScrollBar()->isVisible() ||
                          f.contentScroller()->verticalScrollBar()->isVisible();
        EXPECT_EQ(bars, c.scrolls);
        auto *last = qobject_cast<CommandButton *>(f.control("cmdLast"));
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(reachable(f, last));
        // The screen's own figures stay in the design's twips.
        EXPECT_DOUBLE_EQ(last->Left(), c.design.width() * 15 - 1200);
        EXPECT_NEAR(f.ScaleWidth(), f.contentArea()->width() * 15 / scale, 15 / scale);
        f.Unload();
        settle();
    }
}

TEST_F(PlacementTest, WindowsOpenedOneAfterAnotherNeverLieExactlyOverEachOther)
{
    Form *forms[] = {&Default<frmSmall>(), &Default<frmOther>(), &Default<frmWide>(), &Default<frmHuge>()};
    std::vector<QPoint> corners;
    for (Form *f : forms) {
        f->Show();
        settle();
        const QRect g = f->subWindow()->geometry();
        EXPECT_TRUE(room().contains(g)) << f->Name().toStdString();
        for (const QPoint &p : corners) EXPECT_NE(g.topLeft(), p) << f->Name().toStdString();
        corners.push_back(g.topLeft());
    }
    // Each later window one step further down and to the right.
    for (size_t i = 1; i < corners.size(); ++i) {
        EXPECT_GT(corners[i].x(), corners[i - 1].x());
        EXPECT_EQ(corners[i].x(), corners[i].y());
    }
    // A window closed leaves its corner to the next one opened.
    forms[0]->Unload();
    settle();
    Default<frmSmall>().Show();
    settle();
    EXPECT_EQ(forms[0]->subWindow()->pos(), QPoint(0, 0));
}

TEST_F(PlacementTest, UnloadRemovesTheSubWindowAndAScreenShownAgainGetsOne)
{
    frmSmall &f = Default<frmSmall>();
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        Default<frmSmall>().Show();
        settle();
        ASSERT_EQ(area->subWindowList().size(), 1);
        EXPECT_EQ(area->subWindowList().front()->widget(), &f);
        EXPECT_TRUE(area->subWindowList().front()->isVisible());
        if (time == 2) {
            // Closed by its frame's close button.
            area->subWindowList().front()->close();
        } else {
            ASSERT_TRUE(f.Unload());
        }
        settle();
        EXPECT_FALSE(f.isLoaded());
        EXPECT_TRUE(area->subWindowList().isEmpty());
        EXPECT_EQ(f.subWindow(), nullptr);
    }
    // Hidden, not unloaded: the same window comes back.
    f.Show();
    settle();
    QMdiSubWindow *sub = f.subWindow();
    f.Hide();
    f.Show();
    settle();
    EXPECT_EQ(f.subWindow(), sub);
    EXPECT_EQ(area->subWindowList().size(), 1);
}

TEST_F(PlacementTest, AWindowOfItsOwnOpensInsideTheMainWindowAndAModalOneInItsMiddle)
{
    // Beside the area, as the main window's button strip lies.
    auto *strip = new QWidget;
    strip->setFixedWidth(120);
    main->addDockWidget(Qt::LeftDockWidgetArea, new QDockWidget);
    static_cast<QDockWidget *>(main->findChild<QDockWidget *>())->setWidget(strip);
    settle();
    frmWide &own = Default<frmWide>();
    own.setMdiChild(false);
    own.Show();
    settle();
    // The main window as far as it lies on the screen.
    const QRect mainRect = main->geometry() & main->screen()->availableGeometry();
    EXPECT_TRUE(mainRect.contains(own.frameGeometry())) << "own window inside the main window";
    // In its free area: the strip stays in sight.
    const QRect freeArea(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    EXPECT_GT(freeArea.left(), mainRect.left() + 100);
    EXPECT_TRUE(freeArea.contains(own.frameGeometry().topLeft())) << "own window in the free area";
    EXPECT_EQ(own.frameGeometry().topLeft(), freeArea.topLeft());
    own.Unload();

    frmSmall &modal = Default<frmSmall>();
    QRect shown;
    QTimer::singleShot(0, &modal, [&] {
        shown = modal.frameGeometry();
        modal.Unload();
    });
    modal.Show(vbModal);
    EXPECT_TRUE(mainRect.contains(shown));
    EXPECT_LE(qAbs(shown.center().x() - mainRect.center().x()), 1);
    EXPECT_LE(qAbs(shown.center().y() - mainRect.center().y()), 1);
}

// The login and the company list open before the main window: in the middle of the screen, not
// in its corner.
TEST_F(PlacementTest, AWindowOfItsOwnBeforeTheMainWindowIsUpOpensInTheScreensMiddle)
{
    main->hide();
    settle();
    frmSmall &own = Default<frmSmall>();
    own.setMdiChild(false);
    own.Show();
    settle();
    const QRect desk = own.screen()->availableGeometry();
    EXPECT_TRUE(desk.contains(own.frameGeometry()));
    // Within the frame the desktop adds, which is not known before the first show.
    EXPECT_LE(qAbs(own.frameGeometry().center().x() - desk.center().x()), 4);
    EXPECT_LE(qAbs(own.frameGeometry().center().y() - desk.center().y()), 4);
}

TEST_F(PlacementTest, AWindowIsOpaqueInItsBackColourNotTheAreasBackground)
{
    area->setBackground(QColor(0x13, 0x45, 0x8B));
    frmSmall &f = Default<frmSmall>();
    f.Show();
    settle();
    const QImage shot = f.grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QApplication::palette().color(QPalette::Button));
    f.setBackColor(0x00FFFF);   // yellow
    EXPECT_EQ(f.grab().toImage().pixelColor(5, 5), QColor(0xFF, 0xFF, 0x00));
}

} // namespace

// A desktop maximises the main window after it is shown: a window that opened in the area before
// then grows to its design once the area has the room, unless the user has sized it since.
TEST_F(PlacementTest, AWindowOpenedBeforeTheAreaGrewTakesTheRoomItGetsThen)
{
    main->resize(200, 150);
    settle();
    Form &f = Default<frmWide>();
    f.Show();
    settle();
    ASSERT_NE(f.subWindow(), nullptr);
    const QSize cramped = f.subWindow()->size();
    EXPECT_LT(cramped.width(), 1000);
    main->resize(1280, 900);
    settle();
    EXPECT_DOUBLE_EQ(f.contentScale(), 1.0);
    EXPECT_GE(f.contentArea()->width(), 1000);
    EXPECT_GE(f.contentArea()->height(), 400);
    EXPECT_TRUE(room().contains(f.subWindow()->geometry()));
    f.Unload();
    settle();

    // Shown while the area has no size at all yet: placed whole once it has.
    area->setMaximumSize(0, 0);
    main->resize(1000, 700);
    settle();
    ASSERT_TRUE(room().isEmpty());
    Form &h = Default<frmSmall>();
    h.Show();
    settle();
    area->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    main->resize(1200, 850);
    settle();
    ASSERT_NE(h.subWindow(), nullptr);
    EXPECT_DOUBLE_EQ(h.contentScale(), 1.0);
    EXPECT_GE(h.subWindow()->width(), 300);
    EXPECT_GE(h.subWindow()->height(), 200);
    EXPECT_TRUE(room().contains(h.subWindow()->geometry()));
    h.Unload();
    settle();

    // Sized by hand while the area was small: left as the user made it.
    main->resize(200, 150);
    settle();
    Form &g = Default<frmHuge>();
    g.Show();
    settle();
    g.subWindow()->resize(g.subWindow()->size() - QSize(10, 10));
    const QSize byHand = g.subWindow()->size();
    main->resize(1280, 900);
    settle();
    EXPECT_EQ(g.subWindow()->size(), byHand);
}

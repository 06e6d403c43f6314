/*
 * Exercises the platform's system helpers on a throwaway folder tree and on live Qt widgets: path
 * lookup, scaled sleeping, typed keys, an elliptic region and mouse dragging. The fixture builds
 * the tree and points the program folder at it before a test body runs, so the expected paths lie
 * inside that temporary directory. The program folder and the sleep scale are kept behind the sys
 * functions, not in the fixture.
 */
#include "platform/system/system.h"
#include "tests/forms/guiapp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("Tavrin/Program");
        QDir(root.path()).mkpath("Tavrin/pictures");
        // An empty file is enough, since the path tests look at its name and letter case, not at
        // its contents.
        QFile f(root.path() + "/Tavrin/pictures/save.bmp");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        sys::setProgramFolder(root.path() + "/Tavrin/Program");
    }
    QTemporaryDir root;
};

TEST_F(SystemTest, BasePathIsTheParentOfTheProgramFolder)
{
    EXPECT_EQ(sys::basePath(), QDir::cleanPath(root.path() + "/Tavrin"));
}

TEST_F(SystemTest, PathsWithBackslashesResolveWithoutLetterCase)
{
    const QString want = QDir::cleanPath(root.path() + "/Tavrin/pictures/save.bmp");
    struct Case { const char *name; QString path; };
    const Case cases[] = {
        {"upper folder", sys::basePath() + "\\PICTURES\\save.bmp"},
        {"mixed folder", sys::basePath() + "\\pictureS\\SAVE.BMP"},
        {"relative to the program", "..\\Pictures\\save.bmp"},
    };
    // The result carries the letter case found on disk, and a relative path starts from the
    // program folder: "..\\Pictures" leaves Tavrin/Program and ends in Tavrin/pictures.
    for (const Case &c : cases) EXPECT_EQ(sys::resolvePath(c.path), want) << c.name;
    EXPECT_EQ(sys::resolveUnderBase("\\PICTURES\\save.bmp"), want);
    EXPECT_TRUE(sys::fileExists(sys::basePath() + "\\PiCtUrEs\\Save.Bmp"));
    EXPECT_FALSE(sys::fileExists(sys::basePath() + "\\pictures\\missing.gif"));
}

TEST_F(SystemTest, SleepLengthPassesThroughTheScale)
{
    sys::setSleepScale(0);
    const long long before = sys::totalSleptMs();
    QElapsedTimer t;
    t.start();
    sys::sleepMs(1000);
    EXPECT_LT(t.elapsed(), 200);
    // The total counts the length asked for, 1000, even though scale 0 takes almost no real time.
    // A difference is used because earlier sleeps may already be in the total.
    EXPECT_EQ(sys::totalSleptMs() - before, 1000);
    // The scale outlives this test, so the normal one is put back.
    sys::setSleepScale(1);
}

TEST_F(SystemTest, SendKeysTypesIntoTheFocusedWidget)
{
    QLineEdit edit;
    showActive(&edit);
    edit.setFocus();
    sys::sendKeys("ab{HOME}x");
    EXPECT_EQ(edit.text(), "xab");
    sys::sendKeys("{END}{BS}");
    EXPECT_EQ(edit.text(), "xa");
}

TEST_F(SystemTest, EllipticRegionFitsItsBox)
{
    const QRegion r = sys::ellipticRegion(0, 0, 100, 50);
    EXPECT_TRUE(r.contains(QPoint(50, 25)));
    // The point (1,1) is inside the box but outside the ellipse: (49/50)² + (24/25)² is about
    // 1.88, above 1.
    EXPECT_FALSE(r.contains(QPoint(1, 1)));
    EXPECT_LE(r.boundingRect().right(), 99);
}

TEST_F(SystemTest, ADraggedWidgetFollowsTheMouseUntilTheButtonIsReleased)
{
    QWidget parent;
    parent.resize(400, 300);
    QLineEdit box(&parent);
    box.setGeometry(10, 10, 100, 30);
    showActive(&parent);
    const QPoint grab(5, 5);
    QTest::mousePress(&box, Qt::LeftButton, {}, grab);
    sys::dragWithMouse([&](QPoint global) { box.move(parent.mapFromGlobal(global) - grab); });
    EXPECT_TRUE(sys::dragging());

    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(50, 20)), box.mapToGlobal(QPointF(grab + QPoint(50, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &move);
    // The pointer is at (10,10) + (55,25) = (65,35) in the parent; less the grab point (5,5) that
    // gives (60,30).
    EXPECT_EQ(box.pos(), QPoint(60, 30));

    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(55, 25));
    QCoreApplication::processEvents();
    EXPECT_FALSE(sys::dragging());
    QMouseEvent after(QEvent::MouseMove, QPointF(5, 5), box.mapToGlobal(QPointF(90, 90)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &after);
    EXPECT_EQ(box.pos(), QPoint(60, 30)) << "the drag ended with the release";
}

} // namespace

// Screenshots of the main window with a launcher and a master open, for looking at under Xvfb:
//   TAVRIN_SHOTS=/tmp/shots xvfb-run -a -s "-screen 0 1280x1024x24" ./tests/screens_demo
// writes main-<width>x<height>-<screens>.png for each main-window size, with the geometry of each
// window on the output.

#include "tests/screens/desk.h"

#include "app/frmmain1.h"
#include "platform/forms/form.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class ScreensDemo : public desk::DeskTest {};

TEST_F(ScreensDemo, Shots)
{
    const QString dir = qEnvironmentVariable("TAVRIN_SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP() << "TAVRIN_SHOTS names no folder";
    QDir().mkpath(dir);
    const QString launchers = qEnvironmentVariable("TAVRIN_SHOT_LAUNCHERS", QStringLiteral("frmmodulemaster"));
    const QString masters = qEnvironmentVariable("TAVRIN_SHOT_SCREENS", QStringLiteral("frmpartyMaster"));
    for (QSize size : {QSize(1280, 1024), QSize(1024, 768)}) {
        frmmain1 &main = mainWindow(size);
        QStringList names;
        for (const QString &name : launchers.split(QLatin1Char(',')) + masters.split(QLatin1Char(','))) {
            open(name);
            names << name;
        }
        QTest::qWait(300);
        for (QMdiSubWindow *sub : main.mdiArea()->subWindowList())
            qInfo("%s %d,%d %dx%d visible %d", qPrintable(sub->widget() ? sub->widget()->objectName() : QString("-")),
                  sub->x(), sub->y(), sub->width(), sub->height(), sub->isVisible());
        qInfo("area %dx%d", main.mdiArea()->viewport()->width(), main.mdiArea()->viewport()->height());
        const QString file = QStringLiteral("%1/main-%2x%3-%4.png")
                                 .arg(dir)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(names.join(QLatin1Char('-')));
        EXPECT_TRUE(main.grab().save(file));
        for (const QString &name : names)
            if (forms::Form *f = forms::FormRegistry::byName(name))
                f->Unload();
        QCoreApplication::processEvents();
    }
}

} // namespace

// Every registered screen, opened in the main window as the program opens it.

#include "tests/screens/desk.h"

#include "app/frmmain1.h"
#include "common/screenregistry.h"
#include "platform/forms/form.h"

#include <QCoreApplication>
#include <QMdiArea>

namespace {

using desk::DeskTest;

class ScreensTest : public DeskTest {
protected:
    // Every registered screen but the main window, which is the desk itself.
    static QStringList screens()
    {
        QStringList names = registeredScreens();
        names.removeAll(QStringLiteral("frmmain1"));
        return names;
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ScreensTest, EveryScreenOpensInOneWindowAndLeavesNoneBehindWhenClosed)
{
    mainWindow();
    ASSERT_GT(screens().size(), 30);
    for (int round = 1; round <= 2; ++round) {
        for (const QString &name : screens()) {
            SCOPED_TRACE(name.toStdString() + " round " + std::to_string(round));
            for (int time = 1; time <= 2; ++time) {
                forms::Form *f = open(name);
                ASSERT_NE(f, nullptr) << "its load closed it";
                EXPECT_TRUE(f->isVisible());
                EXPECT_EQ(windowsOf(*f), 1);
                ASSERT_TRUE(f->Unload());
                settle();
                EXPECT_EQ(windowsOf(*f), 0);
                EXPECT_EQ(subWindows(), 0);
            }
        }
    }
}

} // namespace

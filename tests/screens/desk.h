#pragma once
// The whole program on one desk: every screen registered as the program registers them, an
// administrator signed in with every module, the settings rows a first start writes, and the main
// window at a chosen size holding the area the screens open in.

#include "tests/support/screentest.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class frmmain1;
class QMdiArea;
class QWidget;

namespace desk {

// Registers every screen of the build, the shell's included.
void registerEveryScreen();
// The screens the shell shows as windows of their own, before the main window (login, company list).
const QStringList &ownWindows();

class DeskTest : public testsupport::ScreenTest {
protected:
    DeskTest();
    void SetUp() override;
    void TearDown() override;

    // The main window shown normal at `size` (its frame), with its area laid out.
    frmmain1 &mainWindow(QSize size = QSize(1280, 1024));
    QMdiArea *area() const;

    // Opens a registered screen as the program does: in the main window, or on its own for the
    // shell's own windows. Null when its load unloaded it.
    forms::Form *open(const QString &className);
    // The sub-windows of the area that hold `form` (shown or not), and the form as a window of its own when shown.
    int windowsOf(const forms::Form &form) const;
    // Every sub-window of the area, hidden ones included.
    int subWindows() const;
    // The window's frame in the area's viewport (child windows) or on the screen (its own).
    static QRect frameOf(const forms::Form &form);
    // The rectangle a window must lie in: the area's viewport, or the main window's client rectangle on screen.
    QRect roomFor(const forms::Form &form) const;
};

} // namespace desk

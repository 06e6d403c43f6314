#pragma once
// One QApplication for the whole test program, made on first use.

#include <QApplication>
#include <QTest>
#include <QWidget>

inline void ensureApp()
{
    if (!qApp) {
        static int argc = 1;
        static char name[] = "tests";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

inline void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 1000);
}

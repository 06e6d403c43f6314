// The master and the sales launcher side by side in a main-window-like MDI area.
//   xvfb-run -a launchers_demo /tmp/launchers.png
#include "app/launchers/launchers.h"
#include "common/screenregistry.h"
#include "common/screens.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

// Opens both launchers in one window, saves a picture of it to the path given as the first
// argument, or to launchers.png without one, and quits by itself.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("launchers.png");

    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Demo Company            2024-2025                           :      Tavrin Software"));
    auto *mdi = new QMdiArea;
    mdi->setBackground(QColor(0x5A, 0x6E, 0x8C));
    main.setCentralWidget(mdi);
    main.resize(1600, 900);
    // The area is set before the launchers open, because ShowInMainWindow needs a place to put
    // them.
    forms::setMainMdiArea(mdi);
    main.show();

    registerLaunchers();
    forms::Form *master = openScreen(QStringLiteral("frmmodulemaster"));
    ShowInMainWindow(*master);
    forms::Form *sales = openScreen(QStringLiteral("FRMmoduleSALES"));
    ShowInMainWindow(*sales);
    master->subWindow()->move(10, 10);
    sales->subWindow()->move(master->subWindow()->width() + 30, 60);

    // The wait lets the event loop paint first. The forms are reset while the application and its
    // main window still exist.
    QTimer::singleShot(400, [&] {
        main.grab().save(file);
        forms::FormRegistry::resetAll();
        application.quit();
    });
    return application.exec();
}

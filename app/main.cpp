#include "app/startup.h"
#include "platform/forms/dialogs.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin ERP"));
    // Every end of a run is the program's own decision (EndRun), not the last window's closing.
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setProgramTitle(QStringLiteral("Tavrin ERP"));
    StartUp();
    if (app::RunEnded())
        return 0;
    return app.exec();
}

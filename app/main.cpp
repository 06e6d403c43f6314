#include "app/modules/modulescreens.h"
#include "app/startup.h"
#include "common/dataaccess.h"
#include "platform/com/errorinfo.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/lastresort.h"
#include "state/runstate.h"

#include <QApplication>

namespace {
// The number and date library's message box (an amount too large for words) is the program's own.
int libraryMessageBox(void *, std::u16string_view text, int style, std::u16string_view title)
{
    const QString caption = QString::fromUtf16(title.data(), qsizetype(title.size()));
    return forms::MsgBox(QString::fromUtf16(text.data(), qsizetype(text.size())), style,
                         caption.isEmpty() ? std::nullopt : std::optional<QString>(caption));
}
} // namespace

int main(int argc, char **argv)
{
    forms::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin ERP"));
    // Every end of a run is the program's own decision (EndRun), not the last window's closing.
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setProgramTitle(QStringLiteral("Tavrin ERP"));
    com::SetMessageBoxCallback(libraryMessageBox, nullptr);
    // A run-time error no handler caught is shown as every other one, and the run goes on.
    forms::setEscapedErrorHandler([](const rt::Error &e) { ShowErrorMessage(e); });
    // A save waiting for another desk's lock shows the busy cursor until it goes on or gives up.
    data::setBusyWaitHook([](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    data::keepRunningPastFileSizeLimit();
    registerModuleScreens();
    gateScreensByModule();
    StartUp();
    const int rc = run::RunEnded() ? 0 : app.exec();
    // Everything that holds data goes while the data layer and the application are still whole:
    // the windows with their recordsets, then the run's own recordsets and connections.
    forms::FormRegistry::resetAll();
    run::resetRunState();
    return rc;
}

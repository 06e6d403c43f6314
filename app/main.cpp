#include "app/startup.h"
#include "state/runstate.h"
#include "platform/com/errorinfo.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"

#ifdef HAVE_TAVRIN_LAUNCHERS
#include "app/launchers/launchers.h"
#endif
#ifdef HAVE_TAVRIN_USERS
#include "app/users/users.h"
#endif
#ifdef HAVE_TAVRIN_UTILITIES
#include "app/utilities/utilities.h"
#endif
#ifdef HAVE_TAVRIN_MASTERS
#include "masters/companytaxscreens.h"
#include "masters/itemscreens.h"
#include "masters/masterscreens.h"
#endif
#ifdef HAVE_TAVRIN_PRODUCTION
#include "production/productionscreens.h"
#endif

#include <QApplication>

namespace {
// The number and date library's message box (an amount too large for words) is the program's own.
int libraryMessageBox(void *, std::u16string_view text, int style, std::u16string_view title)
{
    const QString caption = QString::fromUtf16(title.data(), qsizetype(title.size()));
    return forms::MsgBox(QString::fromUtf16(text.data(), qsizetype(text.size())), style,
                         caption.isEmpty() ? std::nullopt : std::optional<QString>(caption));
}

// Every screen joins the registry by its class name, so launchers, shortcut keys and the
// drill-down open it by that name.
void registerModuleScreens()
{
#ifdef HAVE_TAVRIN_LAUNCHERS
    registerLaunchers();
#endif
#ifdef HAVE_TAVRIN_USERS
    registerUserScreens();
#endif
#ifdef HAVE_TAVRIN_UTILITIES
    registerUtilityScreens();
#endif
#ifdef HAVE_TAVRIN_MASTERS
    registerMasterScreens();
    registerCompanyTaxScreens();
    registerItemScreens();
#endif
#ifdef HAVE_TAVRIN_PRODUCTION
    registerProductionScreens();
#endif
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin ERP"));
    // Every end of a run is the program's own decision (EndRun), not the last window's closing.
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setProgramTitle(QStringLiteral("Tavrin ERP"));
    com::SetMessageBoxCallback(libraryMessageBox, nullptr);
    // A save waiting for another desk's lock shows the busy cursor until it goes on or gives up.
    data::setBusyWaitHook([](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    registerModuleScreens();
    StartUp();
    if (run::RunEnded())
        return 0;
    return app.exec();
}

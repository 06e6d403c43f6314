/*
 * Prepares the whole program for a screen test and lets the tests open screens, find their windows
 * and measure them. SetUp() writes the rows first and then the run state that has to agree with
 * them: user 1, role 3, company 3, the year ending 31/03/2009. That state is shared by the
 * process, so TearDown() resets it for the next test. A screen opens either inside the main
 * window's area or, if ownWindows() names it, as a window of its own, and the measuring methods
 * handle both.
 */
#include "tests/screens/desk.h"

#include "app/frmmain1.h"
#include "app/modules/modulescreens.h"
#include "app/launchers/launchers.h"
#include "app/startup.h"
#include "app/users/users.h"
#include "app/utilities/utilities.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "masters/companytaxscreens.h"
#include "masters/itemscreens.h"
#include "masters/masterscreens.h"
#include "platform/com/registry.h"
#include "platform/data/datasource.h"
#include "platform/forms/form.h"
#include "state/runstate.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace desk {

const QStringList &ownWindows()
{
    static const QStringList names{QStringLiteral("frmLogin"), QStringLiteral("FrmClientSelect")};
    return names;
}

void registerEveryScreen() { registerModuleScreens(); }

// Role 3 is the RoleID that SetUp() gives user 1; the two must stay equal.
DeskTest::DeskTest()
    : ScreenTest({.utilityRow = true,
                  .pictures = testsupport::Pictures::All,
                  .programFolder = true,
                  .signedIn = testsupport::SignedInUser{.role = 3}})
{
}

void DeskTest::SetUp()
{
    // Must come first: db() and folder, used below, belong to the base class.
    ScreenTest::SetUp();
    run::resetEndRun();
    run::setEndRunHandler([] {});
    // The staged number and date library makes the date literals.
    const QString stage = qEnvironmentVariable("TAVRIN_STAGE_DIR", QStringLiteral(TAVRIN_STAGE_DIR));
    com::setRegistryPath((stage + QStringLiteral("/classes.reg")).toStdString());
    com::setProgramFolder(stage.toStdString());
    SetSystemDateFormat();
    registerEveryScreen();

    // The company and the user are written to both databases under the same codes, main being the
    // company's and usr the user database, so a screen finds them in either.
    db().execute(QStringLiteral("INSERT INTO main.ClientMaster (ClientCode, Name) VALUES (3, 'ACME TOOLS')"));
    db().execute(QStringLiteral("INSERT INTO usr.ClientMaster (ClientCode, Name) VALUES (3, 'ACME TOOLS')"));
    db().execute(QStringLiteral("INSERT INTO usr.UserMaster (UID, UName, Password, RoleID, clientcode) "
                                "VALUES (1, 'ADMIN', 'X', 3, 3)"));
    db().execute(QStringLiteral("INSERT INTO main.UserMaster (UID, UName, Password, RoleID, clientcode) "
                                "VALUES (1, 'ADMIN', 'X', 3, 3)"));
    db().execute(QStringLiteral("INSERT INTO usr.ModuleAccess (userid, MASTER, PURCHASE, STORE, PRODUCTION, A57F4, "
                                "QUALITY, LI, SALES, ACCOUNT, PAYROLL, EXCISE, MARKETING, A, B, C, D) VALUES (1, "
                                "'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y')"));
    db().execute(QStringLiteral("INSERT INTO main.PurchSetting (clientcode) VALUES (3)"));
    db().execute(QStringLiteral("INSERT INTO main.ModuleUtility DEFAULT VALUES"));
    // The company's statutory rates, which the pay slip screen loads as it opens.
    db().execute(QStringLiteral("INSERT INTO main.PAYROLLTaxMst (entryno, Fromdt, pf, esi, clientcode) "
                                "VALUES (1, '2008-04-01', 12, 1.75, 3)"));
    // A second connection to the user database, apart from db().
    run::LoginConnection().open(folder->userDatabase());
    run::CurrentUserId = 1;
    run::CurrentUserName = QStringLiteral("ADMIN");
    run::CurrentCompanyName = QStringLiteral("ACME TOOLS");
    run::YearEndDate = rt::Date::fromYmd(2009, 3, 31);
    run::YearCaption = QStringLiteral(":-01/04/2008 To 31/03/2009)");
}

void DeskTest::TearDown()
{
    // Screens are closed while the registry, the run state and the connection still exist, since
    // their closing code may use them. The base class goes last.
    closeScreens();
    clearScreenRegistry();
    run::resetRunState();
    data::clearDataSources();
    run::setEndRunHandler({});
    run::resetEndRun();
    ScreenTest::TearDown();
}

frmmain1 &DeskTest::mainWindow(QSize size)
{
    frmmain1 &m = forms::Default<frmmain1>();
    m.setWindowState(forms::vbNormal);
    m.Show();
    m.resize(size);
    m.move(0, 0);
    // Lets Qt handle the pending resize, so the area has its final size when a test measures it.
    QCoreApplication::processEvents();
    return m;
}

QMdiArea *DeskTest::area() const { return forms::mainMdiArea(); }

forms::Form *DeskTest::open(const QString &className)
{
    // A QPointer turns null if the form is deleted while it loads or while events run.
    QPointer<forms::Form> f = openScreen(className);
    if (!f || !f->isLoaded())
        return nullptr;
    if (ownWindows().contains(className)) {
        f->setMdiChild(false);
        f->Show();
    } else {
        ShowInMainWindow(*f);
    }
    QCoreApplication::processEvents();
    // Checked again because the events just handled may have unloaded the form.
    return f && f->isLoaded() ? f.data() : nullptr;
}

// A form inside a sub-window is not a top-level widget, so the two loops do not count the same
// window twice. Sub-windows count even when hidden, windows of their own only when visible.
int DeskTest::windowsOf(const forms::Form &form) const
{
    int n = 0;
    if (QMdiArea *a = area())
        for (QMdiSubWindow *sub : a->subWindowList())
            if (sub->widget() == &form)
                ++n;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w == &form && w->isVisible())
            ++n;
    return n;
}

int DeskTest::subWindows() const { return area() ? int(area()->subWindowList().size()) : 0; }

QRect DeskTest::frameOf(const forms::Form &form)
{
    if (QMdiSubWindow *sub = form.subWindow())
        return sub->geometry();
    return form.frameGeometry();
}

// Answers in the same coordinates as frameOf(), so the two can be compared directly: the
// viewport's, starting at 0,0, for a child window, and the screen's for the rest. With no main
// window the limit is the primary screen without its task bars.
QRect DeskTest::roomFor(const forms::Form &form) const
{
    if (form.subWindow() && area())
        return area()->viewport()->rect();
    if (QWidget *main = area() ? area()->window() : nullptr)
        return main->geometry();
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace desk

/*
 * Registers the screens of whichever parts the build contains, then works out which modules may
 * open each screen. Every part has its own HAVE_TAVRIN_ macro around both its header and its
 * register calls, so a build without it never names its functions. The permissions are not listed
 * by hand but derived from the launcher tables, so a new button or menu entry there extends them.
 * main calls the two functions in that order, both before StartUp.
 */
#include "app/modules/modulescreens.h"

#include "app/frmmain1.h"
#include "app/startup.h"
#include "common/moduleaccess.h"

#include <map>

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
#ifdef HAVE_TAVRIN_ACCOUNTS
#include "accounts/accountscreens.h"
#endif
#ifdef HAVE_TAVRIN_EXCISE
#include "excise/excisescreens.h"
#endif
#ifdef HAVE_TAVRIN_SALES
#include "sales/salesscreens.h"
#endif
#ifdef HAVE_TAVRIN_SALESREG
#include "salesreg/salesregscreens.h"
#endif
#ifdef HAVE_TAVRIN_PURCHASE
#include "purchase/purchasescreens.h"
#endif
#ifdef HAVE_TAVRIN_PURCHASEREG
#include "purchasereg/purchaseregscreens.h"
#endif
#ifdef HAVE_TAVRIN_PAYROLL
#include "payroll/payrollscreens.h"
#endif
#ifdef HAVE_TAVRIN_PRODUCTION
#include "production/productionscreens.h"
#endif
#ifdef HAVE_TAVRIN_JOBWORK
#include "jobwork/jobworkscreens.h"
#endif
#ifdef HAVE_TAVRIN_SUBCONTRACT
#include "subcontract/subcontractscreens.h"
#endif
#ifdef HAVE_TAVRIN_QUALITY
#include "quality/qualityscreens.h"
#endif
#ifdef HAVE_TAVRIN_COMPLAINTS
#include "complaints/complaintsscreens.h"
#endif
#ifdef HAVE_TAVRIN_STORES
#include "stores/storesscreens.h"
#endif

void registerModuleScreens()
{
    app::registerShellScreens();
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
#ifdef HAVE_TAVRIN_ACCOUNTS
    registerAccountScreens();
#endif
#ifdef HAVE_TAVRIN_EXCISE
    registerExciseScreens();
#endif
#ifdef HAVE_TAVRIN_SALES
    registerSalesScreens();
#endif
#ifdef HAVE_TAVRIN_SALESREG
    registerSalesRegisterScreens();
#endif
#ifdef HAVE_TAVRIN_PURCHASE
    registerPurchaseScreens();
#endif
#ifdef HAVE_TAVRIN_PURCHASEREG
    registerPurchaseRegisterScreens();
#endif
#ifdef HAVE_TAVRIN_PAYROLL
    registerPayrollScreens();
#endif
#ifdef HAVE_TAVRIN_PRODUCTION
    registerProductionScreens();
#endif
#ifdef HAVE_TAVRIN_JOBWORK
    registerJobworkScreens();
#endif
#ifdef HAVE_TAVRIN_SUBCONTRACT
    registerSubcontractScreens();
#endif
#ifdef HAVE_TAVRIN_QUALITY
    registerQualityScreens();
#endif
#ifdef HAVE_TAVRIN_COMPLAINTS
    registerComplaintsScreens();
#endif
#ifdef HAVE_TAVRIN_STORES
    registerStoresScreens();
#endif
}

void gateScreensByModule()
{
    // The code below only adds assignments, so without this a screen that no launcher offers any
    // more would keep its old ones.
    clearScreenModules();
#ifdef HAVE_TAVRIN_LAUNCHERS
    std::map<QString, QStringList> columns;
    // A screen offered twice by one launcher gets the column once: frminventryitem is both a
    // button and a menu entry in the sales table, yet adds one sales column, plus one for each
    // other module offering it. The empty-name test comes first because columns[screen] creates an
    // entry for whatever name it is given.
    const auto add = [&columns](const QString &screen, const QString &column) {
        if (!screen.isEmpty() && !columns[screen].contains(column))
            columns[screen] << column;
    };
    for (const frmmain1::Module &m : frmmain1::modules()) {
        const QString column = QString::fromLatin1(m.column);
        const QString launcher = QString::fromLatin1(m.launcher);
        // Done before the tables are searched, so the launcher is gated even when no table carries
        // its name.
        add(launcher, column);
        for (const launchers::LauncherTable *t : launchers::allLauncherTables()) {
            if (t->className != launcher)
                continue;
            // Only actions of kind Open contribute a target; the rest are passed over.
            const auto offer = [&](const launchers::EntryAction &a) {
                if (a.kind == launchers::EntryAction::Open)
                    add(a.target, column);
            };
            for (const launchers::ButtonDef &b : t->buttons)
                offer(b.action);
            for (const launchers::MenuDef &menu : t->menus) {
                offer(menu.action);
                for (const launchers::MenuEntryDef &e : menu.entries)
                    offer(e.action);
            }
        }
    }
    // Choosing another year is the shell's, as at the start of every run: no module gives it.
    columns.erase(QStringLiteral("frmYearSelection"));
    // Erasing a name that no launcher offered does nothing, so neither line depends on the tables.
    columns.erase(QStringLiteral("FrmClientSelect"));
    for (const auto &[screen, cols] : columns)
        setScreenModules(screen, cols);
#endif
}

/*
 * Registers the fifteen production screens, each class under a text name, through registerScreen.
 * The calls do not depend on one another, so their order here carries no meaning, and a further
 * screen needs both its header above and a call below.
 */
#include "production/productionscreens.h"

#include "common/screenregistry.h"
#include "production/frmbom.h"
#include "production/frmbomreport.h"
#include "production/frmbomtree.h"
#include "production/frmconversion.h"
#include "production/frmcosting.h"
#include "production/frmcrmentry.h"
#include "production/frmmachinemaster.h"
#include "production/frmprocessmaster.h"
#include "production/frmrecfromproduction.h"
#include "production/frmwip.h"
#include "production/frmprocesssheetmaster.h"
#include "production/frmproductioncosting.h"
#include "production/frmproductionreport.h"
#include "production/frmschedule.h"
#include "production/rptchartreport.h"

void registerProductionScreens()
{
    // Each name repeats its class name letter for letter, including the mixed case of names such
    // as FRMcosting and frmMACHINEmaster. The compiler does not compare the two: after a class is
    // renamed the text still compiles with the old name, so code that asks for the screen by name
    // has to be checked as well.
    registerScreen<frmProcessMaster>(QStringLiteral("frmProcessMaster"));
    registerScreen<frmMACHINEmaster>(QStringLiteral("frmMACHINEmaster"));
    registerScreen<FRMBOM>(QStringLiteral("FRMBOM"));
    registerScreen<FRMconversion>(QStringLiteral("FRMconversion"));
    registerScreen<frmbomtree>(QStringLiteral("frmbomtree"));
    registerScreen<FRMPROCESSSHEETMASTER>(QStringLiteral("FRMPROCESSSHEETMASTER"));
    registerScreen<frmSchedule>(QStringLiteral("frmSchedule"));
    registerScreen<FRMCRMENTRY>(QStringLiteral("FRMCRMENTRY"));
    registerScreen<rptchartreport>(QStringLiteral("rptchartreport"));
    registerScreen<FRMWIP>(QStringLiteral("FRMWIP"));
    registerScreen<FRMRECFROMPRODUCTION>(QStringLiteral("FRMRECFROMPRODUCTION"));
    registerScreen<FRMcosting>(QStringLiteral("FRMcosting"));
    registerScreen<frmproductioncosting>(QStringLiteral("frmproductioncosting"));
    registerScreen<frmproductionreport>(QStringLiteral("frmproductionreport"));
    registerScreen<frmbomreport>(QStringLiteral("frmbomreport"));
}

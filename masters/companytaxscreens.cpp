/*
 * Ties four form classes to the text names they are opened by; each key repeats the class's own
 * spelling, including the small c of frmconsignorMst.
 */
#include "masters/companytaxscreens.h"

#include "common/screenregistry.h"
#include "masters/frmclientmaster.h"
#include "masters/frmconsignormst.h"
#include "masters/frmtarrifheadingmaster.h"
#include "masters/frmtaxmaster.h"

void registerCompanyTaxScreens()
{
    registerScreen<frmClientMaster>(QStringLiteral("frmClientMaster"));
    registerScreen<frmTarrifHeadingMaster>(QStringLiteral("frmTarrifHeadingMaster"));
    registerScreen<frmTaxMaster>(QStringLiteral("frmTaxMaster"));
    registerScreen<frmconsignorMst>(QStringLiteral("frmconsignorMst"));
}

/*
 * Ties each job-work screen class to the text name it is registered under; a further screen needs
 * its header included and a line of its own in registerJobworkScreens.
 */
#include "jobwork/jobworkscreens.h"

#include "common/screenregistry.h"
#include "jobwork/frmannexured.h"
#include "jobwork/frmdeliverychallan.h"
#include "jobwork/frmmaterialreceipt.h"
#include "jobwork/inoutregisterscreens.h"

void registerJobworkScreens()
{
    registerScreen<frmMaterialReceipt>(QStringLiteral("frmMaterialReceipt"));
    registerScreen<FRMDELIVERYCHALLAN>(QStringLiteral("FRMDELIVERYCHALLAN"));
    registerScreen<frmAnnexureD>(QStringLiteral("frmAnnexureD"));
    registerScreen<rptOutwardInward>(QStringLiteral("rptOutwardInward"));
    registerScreen<rptINOUTREGISTER>(QStringLiteral("rptINOUTREGISTER"));
}

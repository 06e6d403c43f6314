#include "jobwork/jobworkscreens.h"

#include "common/screenregistry.h"
#include "jobwork/frmannexured.h"
#include "jobwork/frmdeliverychallan.h"
#include "jobwork/frmmaterialreceipt.h"

void registerJobworkScreens()
{
    registerScreen<frmMaterialReceipt>(QStringLiteral("frmMaterialReceipt"));
    registerScreen<FRMDELIVERYCHALLAN>(QStringLiteral("FRMDELIVERYCHALLAN"));
    registerScreen<frmAnnexureD>(QStringLiteral("frmAnnexureD"));
}

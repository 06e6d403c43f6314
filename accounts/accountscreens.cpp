#include "accounts/accountscreens.h"

#include "accounts/frmaccountheade.h"
#include "accounts/frmbankmast.h"
#include "accounts/frmgroupmaster.h"
#include "accounts/frmjv.h"
#include "accounts/frmlistofaccount.h"
#include "common/screenregistry.h"

void registerAccountScreens()
{
    registerScreen<frmJV>(QStringLiteral("frmJV"));
    registerScreen<frmGROUPmaster>(QStringLiteral("frmGROUPmaster"));
    registerScreen<FrmAccountHeade>(QStringLiteral("FrmAccountHeade"));
    registerScreen<FrmBankMast>(QStringLiteral("FrmBankMast"));
    registerScreen<frmlistofaccount>(QStringLiteral("frmlistofaccount"));
}

/*
 * Registers the issue slip, the stock transfer and the two opening-stock forms; another stores
 * form needs its include and its registerScreen line here.
 */
#include "stores/storesscreens.h"

#include "common/screenregistry.h"
#include "stores/frmissueslip.h"
#include "stores/frmopening.h"
#include "stores/frmopeningparty.h"
#include "stores/frmtransferstock.h"

void registerStoresScreens()
{
    registerScreen<FrmIssueSlip>(QStringLiteral("FrmIssueSlip"));
    registerScreen<frmtransferstock>(QStringLiteral("frmtransferstock"));
    registerScreen<frmopening>(QStringLiteral("frmopening"));
    registerScreen<frmopeningparty>(QStringLiteral("frmopeningparty"));
}

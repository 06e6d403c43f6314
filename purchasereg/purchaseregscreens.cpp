/*
 * Registers the four purchase register screens, each under its class name as text; the two goods
 * inward names match those their constructors pass to the base class.
 */
#include "purchasereg/purchaseregscreens.h"

#include "common/screenregistry.h"
#include "purchasereg/inwardregister.h"
#include "purchasereg/rptporegsupplier.h"
#include "purchasereg/rptrawmartialpurchasereg.h"

void registerPurchaseRegisterScreens()
{
    registerScreen<rptPORegSupplier>(QStringLiteral("rptPORegSupplier"));
    registerScreen<rptgrnreg>(QStringLiteral("rptgrnreg"));
    registerScreen<rptGINpendinReg>(QStringLiteral("rptGINpendinReg"));
    registerScreen<rptRawMartialPurchasereg>(QStringLiteral("rptRawMartialPurchasereg"));
}

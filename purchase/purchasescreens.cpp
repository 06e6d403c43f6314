#include "purchase/purchasescreens.h"

#include "common/screenregistry.h"
#include "purchase/frmginentry.h"
#include "purchase/frmpoissue.h"

void registerPurchaseScreens()
{
    registerScreen<frmPOIssue>(QStringLiteral("frmPOIssue"));
    registerScreen<frmGINEntry>(QStringLiteral("frmGINEntry"));
}

/*
 * Binds four form classes to text keys spelled as the class names, then registers the bill
 * postings. A further purchase form needs its include and its own line here.
 */
#include "purchase/purchasescreens.h"

#include "common/screenregistry.h"
#include "purchase/billpostings.h"
#include "purchase/frmginentry.h"
#include "purchase/frmpoissue.h"
#include "purchase/frmpurchase.h"
#include "purchase/frmsubcontract.h"

void registerPurchaseScreens()
{
    registerScreen<frmPOIssue>(QStringLiteral("frmPOIssue"));
    registerScreen<frmGINEntry>(QStringLiteral("frmGINEntry"));
    registerScreen<FrmSubContractPo>(QStringLiteral("FrmSubContractPo"));
    registerScreen<frmPurchase>(QStringLiteral("frmPurchase"));
    purchase::registerBillPostings();
}

/*
 * Enters the accounts windows and register dialogs in the screen registry, each under a string
 * that names its class, and then registers the voucher postings. One call to
 * registerAccountScreens does both, and it has to run before any of these names is looked up.
 */
#include "accounts/accountscreens.h"

#include "accounts/frmaccountheade.h"
#include "accounts/frminventryitem.h"
#include "accounts/frmbankmast.h"
#include "accounts/frmfinalaccounts.h"
#include "accounts/frmgroupmaster.h"
#include "accounts/frmjv.h"
#include "accounts/frmlistofaccount.h"
#include "accounts/frmoppartygroupledger.h"
#include "accounts/frmrecptissueent.h"
#include "accounts/frmtrialbal.h"
#include "accounts/ledgerrebuild.h"
#include "accounts/rptbankstatment.h"
#include "accounts/rptcashbook.h"
#include "accounts/rptexpences.h"
#include "accounts/rptjvreg.h"
#include "accounts/rptpaymentreceiptreg.h"
#include "accounts/rpttds.h"
#include "common/screenregistry.h"

// Each string repeats its class name letter for letter, including the uneven capitals of
// Rptcashbook and rptPaymentReceiptReg. A new screen needs its header above and a line here.
void registerAccountScreens()
{
    registerScreen<frmJV>(QStringLiteral("frmJV"));
    registerScreen<frmGROUPmaster>(QStringLiteral("frmGROUPmaster"));
    registerScreen<FrmAccountHeade>(QStringLiteral("FrmAccountHeade"));
    registerScreen<FrmBankMast>(QStringLiteral("FrmBankMast"));
    registerScreen<frmlistofaccount>(QStringLiteral("frmlistofaccount"));
    registerScreen<frmRecptIssueEnt>(QStringLiteral("frmRecptIssueEnt"));
    registerScreen<frminventryitem>(QStringLiteral("frminventryitem"));
    registerScreen<rptPaymentReceiptReg>(QStringLiteral("rptPaymentReceiptReg"));
    registerScreen<RptBankStatment>(QStringLiteral("RptBankStatment"));
    registerScreen<Rptcashbook>(QStringLiteral("Rptcashbook"));
    registerScreen<Rptexpences>(QStringLiteral("Rptexpences"));
    registerScreen<Rptjvreg>(QStringLiteral("Rptjvreg"));
    registerScreen<rpttds>(QStringLiteral("rpttds"));
    registerScreen<frmtrialbal>(QStringLiteral("frmtrialbal"));
    registerScreen<frmprofitloosac>(QStringLiteral("frmprofitloosac"));
    registerScreen<frmbalancesheet>(QStringLiteral("frmbalancesheet"));
    registerScreen<frmoppartygroupledger>(QStringLiteral("frmoppartygroupledger"));
    // The postings are not a screen; they are set up here so that whoever registers the accounts
    // screens has them too.
    accounts::registerVoucherPostings();
}

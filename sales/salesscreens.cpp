/*
 * Adds six sales screens to the screen registry and then registers the invoice postings.
 */
#include "sales/salesscreens.h"

#include "common/screenregistry.h"
#include "sales/frmclosepo.h"
#include "sales/frminvoice.h"
#include "sales/frmpo.h"
#include "sales/frmpovsdispatchreport.h"
#include "sales/rptinvoice.h"
#include "sales/rptporeg.h"
#include "sales/invoicepostings.h"

void registerSalesScreens()
{
    // Each key repeats the class name of its template argument. A new sales screen needs its
    // include above and a line here.
    registerScreen<frmPO>(QStringLiteral("frmPO"));
    registerScreen<frmInvoice>(QStringLiteral("frmInvoice"));
    registerScreen<frmClosePO>(QStringLiteral("frmClosePO"));
    registerScreen<rptInvoice>(QStringLiteral("rptInvoice"));
    registerScreen<frmPoVsDispatchReport>(QStringLiteral("frmPoVsDispatchReport"));
    registerScreen<rptPOReg>(QStringLiteral("rptPOReg"));
    sales::registerInvoicePostings();
}

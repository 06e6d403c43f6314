#include "sales/salesscreens.h"

#include "common/screenregistry.h"
#include "sales/frmclosepo.h"
#include "sales/frminvoice.h"
#include "sales/frmpo.h"
#include "sales/invoicepostings.h"

void registerSalesScreens()
{
    registerScreen<frmPO>(QStringLiteral("frmPO"));
    registerScreen<frmInvoice>(QStringLiteral("frmInvoice"));
    registerScreen<frmClosePO>(QStringLiteral("frmClosePO"));
    sales::registerInvoicePostings();
}

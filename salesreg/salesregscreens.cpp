/*
 * Enters the sales register screens in the screen registry, each under a text key.
 */
#include "salesreg/salesregscreens.h"

#include "common/screenregistry.h"
#include "salesreg/rptoutstandingduedate.h"
#include "salesreg/rptoutstandingreg.h"
#include "salesreg/rptpartyclosingbal.h"
#include "salesreg/rptquotationdetail.h"
#include "salesreg/rptsalesreg.h"
#include "salesreg/rpttaxsummary.h"

void registerSalesRegisterScreens()
{
    // Each key repeats its class name with the same capitals, which differ from screen to screen,
    // so a renamed class needs its key looked at too.
    registerScreen<rptSalesReg>(QStringLiteral("rptSalesReg"));
    registerScreen<rptoutstandingduedate>(QStringLiteral("rptoutstandingduedate"));
    registerScreen<rptOutStandingReg>(QStringLiteral("rptOutStandingReg"));
    registerScreen<rptTaxSummary>(QStringLiteral("rptTaxSummary"));
    registerScreen<RptPartyclosingBal>(QStringLiteral("RptPartyclosingBal"));
    registerScreen<rptQuotationDetail>(QStringLiteral("rptQuotationDetail"));
}

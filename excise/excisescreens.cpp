/*
 * Enters the excise screens in the screen registry, each class under a string equal to its name.
 * One call to registerExciseScreens() makes all the entries.
 */
#include "excise/excisescreens.h"

#include "common/screenregistry.h"
#include "excise/cenvatreports.h"
#include "excise/combinedaccountdebit.h"
#include "excise/excisereports.h"
#include "excise/extractreports.h"
#include "excise/frmer1.h"
#include "excise/frmopeningbal.h"
#include "excise/frmrptdsa.h"
#include "excise/frmplacredit.h"
#include "excise/frmsertaxcredit.h"
#include "excise/rptare11.h"

// A new excise screen needs its header included above and a line here. Nothing ties the string to
// the class beside it, so a mistyped string still compiles and enters the screen under the wrong
// name.
void registerExciseScreens()
{
    registerScreen<CombinedAccountDebit>(QStringLiteral("CombinedAccountDebit"));
    registerScreen<frmCombinedAccoutCreditRegister>(QStringLiteral("frmCombinedAccoutCreditRegister"));
    registerScreen<rptPlaRegister>(QStringLiteral("rptPlaRegister"));
    registerScreen<frmOpeningBal>(QStringLiteral("frmOpeningBal"));
    registerScreen<frmPLACredit>(QStringLiteral("frmPLACredit"));
    registerScreen<frmSerTaxCredit>(QStringLiteral("frmSerTaxCredit"));
    registerScreen<FrmRptDSA>(QStringLiteral("FrmRptDSA"));
    registerScreen<rptCenvatRegister>(QStringLiteral("rptCenvatRegister"));
    registerScreen<rptCenvatCreditRegister>(QStringLiteral("rptCenvatCreditRegister"));
    registerScreen<rptPlaCreditReg>(QStringLiteral("rptPlaCreditReg"));
    // A different class from rptPlaRegister above, with its own builder and template; the two
    // names are easily confused.
    registerScreen<rptPLAReg>(QStringLiteral("rptPLAReg"));
    registerScreen<frmTr6Rep>(QStringLiteral("frmTr6Rep"));
    registerScreen<frmPLAmonthlyExtact>(QStringLiteral("frmPLAmonthlyExtact"));
    registerScreen<frmCenvatMonthlyExtact>(QStringLiteral("frmCenvatMonthlyExtact"));
    registerScreen<frmCapitalGoodRegister>(QStringLiteral("frmCapitalGoodRegister"));
    registerScreen<frmservicetaxreg>(QStringLiteral("frmservicetaxreg"));
    registerScreen<RPTER1>(QStringLiteral("RPTER1"));
    registerScreen<frmer6>(QStringLiteral("frmer6"));
    registerScreen<RptARE11>(QStringLiteral("RptARE11"));
}

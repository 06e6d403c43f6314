/*
 * Enters the payroll screens, from the masters and entry forms to the month's prints, in the
 * screen registry, each class paired with the name it is asked for by.
 */
#include "payroll/payrollscreens.h"

#include "common/screenregistry.h"
#include "payroll/frmadvance.h"
#include "payroll/codemasters.h"
#include "payroll/frmbranch.h"
#include "payroll/frmempmst.h"
#include "payroll/frmempsalrpt.h"
#include "payroll/frmleaveappln.h"
#include "payroll/frmpayslipentry.h"
#include "payroll/frmpttaxmst.h"
#include "payroll/frmtaxmst.h"
#include "payroll/payrollprints.h"

// The names are plain text that the compiler does not compare with the classes, so renaming a
// class leaves its registered name as it was. Callers that ask by name depend on these strings.
void registerPayrollScreens()
{
    registerScreen<frmDeptMst>(QStringLiteral("frmDeptMst"));
    registerScreen<frmDesgMst>(QStringLiteral("frmDesgMst"));
    registerScreen<frmPtTaxMst>(QStringLiteral("frmPtTaxMst"));
    registerScreen<frmbranch>(QStringLiteral("frmbranch"));
    registerScreen<frmEmpMst>(QStringLiteral("frmEmpMst"));
    registerScreen<frmAdvance>(QStringLiteral("frmAdvance"));
    registerScreen<frmPaySlipEntry>(QStringLiteral("frmPaySlipEntry"));
    registerScreen<frmtaxMst>(QStringLiteral("frmtaxMst"));
    registerScreen<frmLeaveAppln>(QStringLiteral("frmLeaveAppln"));
    registerScreen<frmPaySlipRpt>(QStringLiteral("frmPaySlipRpt"));
    registerScreen<frmPaySheetReg>(QStringLiteral("frmPaySheetReg"));
    registerScreen<frmBankSalaryRpt>(QStringLiteral("frmBankSalaryRpt"));
    registerScreen<frmEmpSalRpt>(QStringLiteral("frmEmpSalRpt"));
}

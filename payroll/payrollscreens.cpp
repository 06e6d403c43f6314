#include "payroll/payrollscreens.h"

#include "common/screenregistry.h"
#include "payroll/codemasters.h"
#include "payroll/frmbranch.h"
#include "payroll/frmpttaxmst.h"
#include "payroll/frmtaxmst.h"

void registerPayrollScreens()
{
    registerScreen<frmDeptMst>(QStringLiteral("frmDeptMst"));
    registerScreen<frmDesgMst>(QStringLiteral("frmDesgMst"));
    registerScreen<frmPtTaxMst>(QStringLiteral("frmPtTaxMst"));
    registerScreen<frmbranch>(QStringLiteral("frmbranch"));
    registerScreen<frmtaxMst>(QStringLiteral("frmtaxMst"));
}

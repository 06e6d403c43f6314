/*
 * Offers the company's employees whose Lft flag is not 'Y' in the find window; ifnull keeps those
 * with a null flag.
 */
#include "payroll/employeelookup.h"

#include "common/frmfind.h"
#include "state/runstate.h"

namespace payroll {

bool pickWorkingEmployee()
{
    FrmFindWindow().ShowHelp(
        QStringLiteral("SELECT EmpNo, EmpName, FathName, Address FROM PAYROLLEmpMast WHERE clientcode=%1 AND "
                       "ifnull(Lft,'')<>'Y'")
            .arg(run::CompanyCode),
        {{QStringLiteral("Emp Number"), 1200}, {QStringLiteral("Emp Name "), 2500},
         {QStringLiteral("Father Name "), 2500}, {QStringLiteral("Address"), 2500}});
    // The size test comes first because at(0) needs an element.
    return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty();
}

} // namespace payroll

#pragma once
// frmEmpSalRpt: one month's pay slip figures of the employees of one type (or of one of them)
// with each employee's advance position: the balance of earlier months, the advances of the
// month, their total and the instalment deducted in the month. Filled into the connection's
// tmpEmpSal, printed through EmpSalaryRpt.rpt.
//
// Toolbar CmdMenu: 0 "Preview", 1 "Close".

#include "payroll/payrollprints.h"
#include "platform/data/connection.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/variant.h"

#include <cstdint>

namespace payroll {

// Empties tmpEmpSal and writes one row per slip of the company and month (any day of it) whose
// employee is of the type `staff` (and is `employee`, unless 0), with the advance figures: advances
// and instalments before the month's first day, and those of the month. The rows written.
int fillEmpSalTable(data::Connection &connection, std::int32_t company, const rt::Date &month, const QString &staff,
                    std::int32_t employee);

} // namespace payroll

class frmEmpSalRpt : public PayrollMonthPrint {
    Q_OBJECT
public:
    frmEmpSalRpt();

    forms::ComboBox *CmbEmpType = nullptr;
    forms::ComboBox *cmbEmpName = nullptr;
    forms::CommandButton *cmdEmpDtl = nullptr;
    reports::ReportControl CrystalReport1;

    // The employee picked through "..."; 0 is every employee of the type.
    std::int32_t SelectedEmpNo = 0;

    void Form_Load() override;
    void cmdEmpDtl_Click();

protected:
    void createFields() override;
    void preview() override;
};

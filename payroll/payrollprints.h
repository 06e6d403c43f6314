#pragma once
// The month's payroll prints: the pay slips of one employee or of all (frmPaySlipRpt, on the main
// report control), the pay sheet (frmPaySheetReg) and the bank salary statement
// (frmBankSalaryRpt), each on a report control of its own. Each prints the month its picker shows,
// whatever the day.
//
// Toolbar CmdMenu: 0 "Preview", 1 "Close"; the pay sheet and bank launchers also 7 "EXIT" (nothing).
// The employee salary report (frmempsalrpt.h) is a launcher of the same kind.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/variant.h"

#include <cstdint>

namespace payroll {

// The first day of the picker's month as a report date: "Date(2008,04,01)".
QString reportMonth(const rt::Date &anyDay);
// The selection of the company's slips of the month, blanks as the reports expect them.
QString monthSlipSelection(std::int32_t company, const rt::Date &anyDay);

// The report formula of the month: "MonthYr=datevalue('04/2008')".
QString monthFormula(const rt::Date &anyDay);

} // namespace payroll

class PayrollMonthPrint : public forms::Form {
    Q_OBJECT
public:
    // The month picker stands at `monthTop`; fields of the launcher's own go above or below it.
    PayrollMonthPrint(const QString &className, const QString &heading, bool exitButton, double monthTop = 1500);

    forms::Label *lblhead = nullptr;
    forms::DTPicker *DtpMY = nullptr;
    forms::ControlArray<forms::CommandButton> CmdMenu;

    void Form_Load() override;
    void Form_Resize() override;
    void CmdMenu_Click(int Index);

protected:
    void CreateControls() override;
    // Below the heading and the month, for the launcher's own fields.
    virtual void createFields() {}
    virtual void preview() = 0;

private:
    QString m_heading;
    bool m_exitButton;
    double m_monthTop;
};

class frmPaySlipRpt : public PayrollMonthPrint {
    Q_OBJECT
public:
    frmPaySlipRpt();

    forms::TextBox *cmbEmpName = nullptr;
    forms::CommandButton *cmdEmpDtl = nullptr;
    // The employee picked in the lookup; 0 until one is.
    std::int32_t ChosenEmpNo = 0;

protected:
    void createFields() override;
    void preview() override;

private:
    void employeePick(int KeyAscii);
};

class frmPaySheetReg : public PayrollMonthPrint {
    Q_OBJECT
public:
    frmPaySheetReg();
    reports::ReportControl CrystalReport1;

protected:
    void preview() override;
};

class frmBankSalaryRpt : public PayrollMonthPrint {
    Q_OBJECT
public:
    frmBankSalaryRpt();
    reports::ReportControl CrystalReport1;

    void Form_Load() override;

protected:
    void preview() override;
};

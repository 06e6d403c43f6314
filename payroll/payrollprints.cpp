/*
 * Runs the month's payroll reports from small forms of one shape. PayrollMonthPrint builds the
 * toolbar, the heading and the month picker, and passes a Preview click to the derived form's
 * preview(). That sets the selection or formulas, the report file and the window title on a report
 * control and starts it last. The month reaches the report through the helpers in payroll, either
 * as a selection on the slips or as a formula.
 */
#include "payroll/payrollprints.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/numberdateobject.h"
#include "common/screens.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace payroll {

// The day is fixed at 01 because writeSlips stores a slip's MMYYYY as the first of its month; the
// equality in monthSlipSelection then finds the slip whatever day the picker holds.
QString reportMonth(const rt::Date &anyDay)
{
    return QStringLiteral("Date(%1,%2,01)").arg(anyDay.year()).arg(anyDay.month(), 2, 10, QLatin1Char('0'));
}

QString monthSlipSelection(std::int32_t company, const rt::Date &anyDay)
{
    return QStringLiteral("{PAYROLLTranS.clientcode}=%1  and   {PAYROLLTranS.mmyyyy}=%2 ")
        .arg(company)
        .arg(reportMonth(anyDay));
}

QString monthFormula(const rt::Date &anyDay)
{
    return QStringLiteral("MonthYr=") +
           FuncGetDateString(QStringLiteral("%1/%2").arg(anyDay.month(), 2, 10, QLatin1Char('0')).arg(anyDay.year()));
}

} // namespace payroll

namespace {

QString reportFile(const char *name) { return run::BasePath + QStringLiteral("\\Reports\\") + QString::fromLatin1(name); }

} // namespace

PayrollMonthPrint::PayrollMonthPrint(const QString &className, const QString &heading, bool exitButton,
                                     double monthTop)
    : forms::Form(className), m_heading(heading), m_exitButton(exitButton), m_monthTop(monthTop)
{
}

void PayrollMonthPrint::CreateControls()
{
    setCaption(m_heading);
    // The form ends 1700 below the top of the picker, 3200 at the default position, and
    // createFields has to fit its controls into that space.
    setDesignSize(7800, m_monthTop + 1700);
    auto *strip = make<forms::PictureBox>(QStringLiteral("Picture1"));
    strip->Move(0, 0, 7800, 720);
    // Buttons are 1150 wide with gaps of 60, hence the left edges 60, 1270 and 2480. The index is
    // captured by value, as the click comes after this function has returned.
    const auto button = [this, strip](int index, const char *text, double left) {
        forms::CommandButton *b = make(CmdMenu, index, QStringLiteral("CmdMenu"), strip);
        b->setCaption(QString::fromLatin1(text));
        b->Move(left, 60, 1150, 600);
        b->Click = [this, index] { CmdMenu_Click(index); };
    };
    button(0, "Preview", 60);
    button(1, "Close", 1270);
    if (m_exitButton)
        button(7, "EXIT", 2480);
    make(lblhead, QStringLiteral("lblhead"));
    lblhead->setCaption(m_heading);
    lblhead->setFontBold(true);
    lblhead->Move(240, 900, 6600, 330);
    auto *monthCaption = make<forms::Label>(QStringLiteral("Label1"));
    monthCaption->setCaption(QStringLiteral("Month And Date :"));
    monthCaption->Move(240, m_monthTop + 30, 1800, 285);
    make(DtpMY, QStringLiteral("DtpMY"));
    DtpMY->Move(2100, m_monthTop, 1400, 315);
    DtpMY->setFormat(forms::dtpCustom);
    DtpMY->setCustomFormat(QStringLiteral("MM/yyyy"));
    createFields();
}

void PayrollMonthPrint::Form_Load()
{
    const rt::Date today = rt::Date::today();
    DtpMY->setValue(rt::Date::fromYmd(today.year(), today.month(), 1));
}

void PayrollMonthPrint::Form_Resize() { ResizeFormControls(*this); }

void PayrollMonthPrint::CmdMenu_Click(int Index)
{
    // Errors from a derived form's preview() end here as a message, so the previews carry no
    // handler of their own.
    try {
        if (Index == 0)
            preview();
        else if (Index == 1)
            Unload();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Pay slips of the month ----------------------------------------------------------------------

frmPaySlipRpt::frmPaySlipRpt() : PayrollMonthPrint(QStringLiteral("frmPaySlipRpt"), QStringLiteral("PAY SLIP REPORT"), false) {}

// Laid out for the default month position: the picker ends at 1500 + 315 = 1815, and these fields
// start at 1980.
void frmPaySlipRpt::createFields()
{
    auto *nameCaption = make<forms::Label>(QStringLiteral("Label2"));
    nameCaption->setCaption(QStringLiteral("Employee Name :"));
    nameCaption->Move(240, 2010, 1800, 285);
    make(cmbEmpName, QStringLiteral("cmbEmpName"));
    cmbEmpName->Move(2100, 1980, 3900, 315);
    make(cmdEmpDtl, QStringLiteral("cmdEmpDtl"));
    cmdEmpDtl->setCaption(QStringLiteral("..."));
    cmdEmpDtl->Move(6060, 1980, 450, 315);
    // The name comes from the lookup only; typing opens it.
    cmbEmpName->KeyPress = [this](int &KeyAscii) {
        const int key = KeyAscii;
        KeyAscii = 0;
        employeePick(key);
    };
}

void frmPaySlipRpt::employeePick(int KeyAscii)
{
    try {
        RememberKeyChar(std::int16_t(KeyAscii));
        FrmFindWindow().ShowHelp(
            QStringLiteral("SELECT Empname, FathName, EmpNo, addRESS FROM PAYROLLEmpMast WHERE ifnull(Lft,'')<>'Y' "
                           "AND clientcode=%1")
                .arg(run::CompanyCode),
            {{QStringLiteral("Emp Name"), 5400}, {QStringLiteral("Father Name "), 5000}, {QStringLiteral("EMPCODE"), 0},
             {QStringLiteral("Address"), 4000}});
        // With nothing chosen, the former employee stays, name and number alike.
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        // EmpNo is the third column of the query and has width 0 in the lookup. It is converted
        // before the name is shown, so a failed conversion does not leave a new name beside the
        // old number.
        ChosenEmpNo = rt::CLng(rt::Variant(rt::Trim(run::HelpResult.value(2))));
        cmbEmpName->setText(run::HelpResult.value(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPaySlipRpt::preview()
{
    // The main report control is shared with other reports, so their formulas are cleared before
    // this one is set up.
    ClearReportFormulas();
    reports::ReportControl *report = &MainReport();
    const QString month = payroll::monthSlipSelection(run::CompanyCode, DtpMY->date());
    report->setDiscardSavedData(true);
    // The name box decides, not ChosenEmpNo: while it is empty, the month's slips of all the
    // company's employees are printed.
    if (cmbEmpName->Text().isEmpty())
        report->setSelectionFormula(QLatin1Char(' ') + month);
    else
        report->setSelectionFormula(QStringLiteral("{PAYROLLTranS.EmpNo}=%1 and ").arg(ChosenEmpNo) + month);
    report->setReportFileName(reportFile("RPTPaySlip.rpt"));
    report->setWindowTitle(QStringLiteral("Pay Slip Report"));
    report->setAction(1);
}

// ---- Pay sheet -----------------------------------------------------------------------------------

frmPaySheetReg::frmPaySheetReg()
    : PayrollMonthPrint(QStringLiteral("frmPaySheetReg"), QStringLiteral("PAY SHEET REPORT"), true)
{
}

void frmPaySheetReg::preview()
{
    CrystalReport1.setDiscardSavedData(true);
    CrystalReport1.setSelectionFormula(payroll::monthSlipSelection(run::CompanyCode, DtpMY->date()));
    CrystalReport1.setReportFileName(reportFile("RptPaySheet.rpt"));
    CrystalReport1.setWindowTitle(QStringLiteral("Pay Sheet Report"));
    // Starts the report with the settings made above, so it has to stay the last call.
    CrystalReport1.setAction(1);
}

// ---- Bank salary statement -----------------------------------------------------------------------

frmBankSalaryRpt::frmBankSalaryRpt()
    : PayrollMonthPrint(QStringLiteral("frmBankSalaryRpt"), QStringLiteral("BANK SALARY STATMENT REPORT BANK"), true)
{
}

// Loading does not pass through CmdMenu_Click, so it needs its own handler. The base version has
// to be called as well, since it sets the picker to the current month.
void frmBankSalaryRpt::Form_Load()
{
    try {
        PrepareForm(*this);
        PayrollMonthPrint::Form_Load();
        // Kept for the control; every run reads through the run's company connection.
        CrystalReport1.setConnect(run::CompanyConnection().fileName());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmBankSalaryRpt::preview()
{
    CrystalReport1.setDiscardSavedData(true);
    CrystalReport1.setReportFileName(reportFile("BankSalaryRpt.rpt"));
    // This report gets no selection formula: the company and the month reach it as formulas 0 and
    // 1, the company code as quoted text such as '3'.
    CrystalReport1.setFormulas(0, QStringLiteral("clientcode='%1'").arg(run::CompanyCode));
    CrystalReport1.setFormulas(1, payroll::monthFormula(DtpMY->date()));
    CrystalReport1.setWindowTitle(QStringLiteral("Bank Salary Statement Report"));
    CrystalReport1.setAction(1);
}

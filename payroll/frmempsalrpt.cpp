/*
 * Gathers one month's slip figures and advance balances into a temporary table and prints them for
 * one employee type or a single employee of it. The form offers the types found in the company's
 * employee master, and the lookup stores the picked employee in SelectedEmpNo. A preview first
 * turns the name box back into the filter number, then fills the table on the company connection,
 * and runs the report last, since the fill empties the table before writing it anew.
 */
#include "payroll/frmempsalrpt.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

// More than a caption: preview() compares the name box with this exact text to drop the employee
// filter, so whatever resets the box has to write this constant.
const QString kAll = QStringLiteral("--All--");

} // namespace

namespace payroll {

// One statement does the work: s collects the sums per slip, p derives the earlier balance, and
// the INSERT adds the month's advances. With 5000 advanced and 2000 deducted earlier, 1000
// advanced this month and an instalment of 500, PrvAdv is 3000, CurrAdv 1000, TotalAdv 4000 and
// DeduAdv 500; the instalment is not taken off the total.
int fillEmpSalTable(data::Connection &connection, std::int32_t company, const rt::Date &month, const QString &staff,
                    std::int32_t employee)
{
    // 17 March becomes 1 March. Slips and the month's advances are matched by equality with this
    // date, so they are found only when stored under the first of the month.
    const rt::Date first = rt::Date::fromYmd(month.year(), month.month(), 1);
    // The table outlives a single preview on this connection, so rows of the last one would
    // otherwise be printed again.
    connection.execute(QStringLiteral("DELETE FROM temp.tmpEmpSal"));
    // Earlier months are those before the month's first day; an earlier balance needs an earlier
    // advance, whatever was deducted.
    // Each figure once per slip: the slips with their sums are worked out first.
    const long long rows = connection.execute(
        QStringLiteral(
            "WITH s AS MATERIALIZED ("
            " SELECT t.EmpNo, t.Pd, t.OTDAYS, t.Basic, t.TotEarn, t.OtAmt, t.TotalPay, t.PfAmt, t.NetPay, t.CurrentAdv, "
            "  t.MMYYYY, "
            "  (SELECT sum(a.AdvAmt) FROM PAYROLLAdvanceEntry a WHERE a.clientcode = t.clientcode AND a.EmpNo = t.EmpNo "
            "   AND a.MMYYYY < ?1) AS given, "
            "  (SELECT sum(d.Advance) FROM PAYROLLTranS d WHERE d.clientcode = t.clientcode AND d.EmpNo = t.EmpNo "
            "   AND d.MMYYYY < ?1) AS deducted, "
            "  ifnull((SELECT sum(a.AdvAmt) FROM PAYROLLAdvanceEntry a WHERE a.clientcode = t.clientcode "
            "   AND a.EmpNo = t.EmpNo AND a.MMYYYY = ?1), 0) AS cur, "
            // The month's instalment is the slip's own: one slip per employee and month.
            "  ifnull(t.Advance, 0) AS ded "
            " FROM PAYROLLTranS t JOIN PAYROLLEmpMast e ON e.EmpNo = t.EmpNo "
            " WHERE t.clientcode = ?2 AND t.MMYYYY = ?1 AND e.Staff = ?3 AND (?4 = 0 OR t.EmpNo = ?4)), "
            "p AS MATERIALIZED (SELECT s.*, CASE WHEN given IS NULL THEN 0 ELSE given - ifnull(deducted, 0) END AS prv "
            " FROM s) "
            "INSERT INTO temp.tmpEmpSal (EmpNo, PaidDays, OTDays, Wages, PDAmt, OTAmt, TotalPay, PFDedu, NetPay, "
            "CurrentAdv, mmyyyy, PrvAdv, CurrAdv, TotalAdv, DeduAdv) "
            "SELECT EmpNo, Pd, OTDAYS, Basic, TotEarn, OtAmt, TotalPay, PfAmt, NetPay, CurrentAdv, MMYYYY, prv, cur, "
            "prv + cur, ded FROM p ORDER BY EmpNo"),
        {rt::Variant(first), company, staff, employee});
    return int(rows);
}

} // namespace payroll

frmEmpSalRpt::frmEmpSalRpt()
    : PayrollMonthPrint(QStringLiteral("frmEmpSalRpt"), QStringLiteral("EMPLOYEE SALARY REPORT"), false, 2460)
{
}

void frmEmpSalRpt::createFields()
{
    setCaption(QStringLiteral("Employee Salary Report"));
    // The label sits 30 lower than the field it belongs to: a field at 1500 gets its label at
    // 1530.
    const auto label = [this](const char *name, const char *text, double top) {
        auto *l = make<forms::Label>(QString::fromLatin1(name));
        l->setCaption(QString::fromLatin1(text));
        l->Move(240, top + 30, 1800, 285);
    };
    label("Label2", "Employee Type :", 1500);
    make(CmbEmpType, QStringLiteral("CmbEmpType"));
    CmbEmpType->Move(2100, 1500, 2400, 315);
    // A list-only style: the text is one of the loaded types or empty, which cmdEmpDtl_Click()
    // tests for.
    CmbEmpType->setStyle(forms::vbComboDropdownList);
    label("Label3", "Employee Name :", 1980);
    make(cmbEmpName, QStringLiteral("cmbEmpName"));
    cmbEmpName->Move(2100, 1980, 4200, 315);
    // Locked against typing, so that the shown name and SelectedEmpNo are set together by the
    // lookup.
    cmbEmpName->setLocked(true);
    make(cmdEmpDtl, QStringLiteral("cmdEmpDtl"));
    cmdEmpDtl->setCaption(QStringLiteral("..."));
    cmdEmpDtl->Move(6360, 1980, 450, 315);
    cmdEmpDtl->Click = [this] { cmdEmpDtl_Click(); };

    // An employee picked under one type may not belong to the next. Only the name is reset here;
    // preview() zeroes the number when it sees this text.
    CmbEmpType->GotFocus = [this] { cmbEmpName->setText(kAll); };
}

void frmEmpSalRpt::Form_Load()
{
    try {
        PrepareForm(*this);
        PayrollMonthPrint::Form_Load();
        // The types the company's employees hold.
        FillCombo(*CmbEmpType,
                  QStringLiteral("SELECT DISTINCT Staff FROM PAYROLLEmpMast WHERE clientcode=%1 AND ifnull(Staff,'')<>''")
                      .arg(run::CompanyCode),
                  QStringLiteral("Staff"));
        // With no types on file there is no index 0 to select.
        if (CmbEmpType->ListCount() > 0)
            CmbEmpType->setListIndex(0);
        cmbEmpName->Clear();
        cmbEmpName->AddItem(kAll);
        cmbEmpName->setText(kAll);
        CrystalReport1.setConnect(run::CompanyConnection().fileName());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmEmpSalRpt::cmdEmpDtl_Click()
{
    try {
        const QString type = rt::Trim(CmbEmpType->Text());
        if (type.isEmpty()) {
            forms::MsgBox(QStringLiteral("Select Employee Type From List"), forms::vbInformation);
            CmbEmpType->SetFocus();
            return;
        }
        // Offers employees not marked as left who have a slip in the company in some month, not
        // necessarily the one being printed.
        FrmFindWindow().ShowHelp(
            QStringLiteral("SELECT EmpNo, Empname, FathName, addRESS FROM PAYROLLEmpMast WHERE ifnull(Lft,'')<>'Y' "
                           "AND EmpNo IN (SELECT EmpNo FROM PAYROLLTranS WHERE clientcode=%1) AND staff=%2 "
                           "AND clientcode=%1")
                .arg(run::CompanyCode)
                .arg(data::Connection::quote(type)),
            {{QStringLiteral("Emp Number"), 1400}, {QStringLiteral("Emp Name "), 3000},
             {QStringLiteral("Father Name "), 3000}, {QStringLiteral("Address"), 4000}});
        // Leaving the lookup without a choice keeps the earlier employee.
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        SelectedEmpNo = rt::CLng(rt::Variant(rt::Trim(run::HelpResult.value(0))));
        cmbEmpName->setText(run::HelpResult.value(1));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmEmpSalRpt::preview()
{
    if (cmbEmpName->Text().isEmpty()) {
        forms::MsgBox(QStringLiteral("Select Emp Name From List"), forms::vbInformation, QString());
        cmbEmpName->SetFocus();
        return;
    }
    // SelectedEmpNo may still hold an earlier pick; 0 makes the query's ?4 = 0 branch accept the
    // whole type.
    if (cmbEmpName->Text() == kAll)
        SelectedEmpNo = 0;
    const rt::Date month = DtpMY->date();
    try {
        payroll::fillEmpSalTable(run::CompanyConnection(), run::CompanyCode, month, rt::Trim(CmbEmpType->Text()),
                                 SelectedEmpNo);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    try {
        // Makes the report read the rows just written instead of data stored in the report file.
        CrystalReport1.setDiscardSavedData(true);
        CrystalReport1.setReportFileName(run::BasePath + QStringLiteral("\\Reports\\EmpSalaryRpt.rpt"));
        CrystalReport1.setFormulas(1, payroll::monthFormula(month));
        CrystalReport1.setWindowTitle(QStringLiteral("Empoyee Salary Report"));
        // Starts the report, so the file, formula and title have to be set before it.
        CrystalReport1.setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

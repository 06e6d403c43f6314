/*
 * Enters, changes, prints and deletes leave applications, which LeaveTbl keeps by company and
 * application number. A new entry starts from the ADD button or from picking an employee, each
 * proposing a number; an existing one is loaded through the lookup. ShownApp holds the loaded
 * number, or 0 for a new entry, and decides whether saving updates or inserts, so code that
 * starts, loads or ends an entry has to keep it right. ProposedOverTable remembers which numbering
 * rule gave the proposal, and SavedApp carries the number finally written to the print.
 */
#include "payroll/frmleaveappln.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "common/screens.h"
#include "payroll/employeelookup.h"
#include "payroll/payslip.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

// Counts over all companies. If company 1 has reached 12 and company 2 has reached 30, the
// proposal follows 30 whichever company is open.
QString nextOverTable() { return QString::number(GetNextNumber(QStringLiteral("SELECT max(AppNo) FROM LeaveTbl"))); }

// Counts within the open company only: in the same example company 1 continues from 12. Two
// companies can therefore hold the same number, which is why the statements that read, change or
// delete an application also name clientcode.
QString nextInCompany()
{
    return QString::number(GetNextNumber(QStringLiteral("SELECT max(AppNo) FROM LeaveTbl WHERE clientcode=?"),
                                         {run::CompanyCode}));
}

} // namespace

frmLeaveAppln::frmLeaveAppln() : CmdMenuScreen(QStringLiteral("frmLeaveAppln")) {}

// Builds the entry fields inside Frame1, so enabling or disabling that one frame opens or closes
// the whole entry. The handlers for the pick and the date order are attached at the end, once the
// controls they use exist.
void frmLeaveAppln::CreateControls()
{
    setCaption(QStringLiteral("Leave Application"));
    setDesignSize(8400, 6200);
    makeCmdMenu(8400, {{0, "ADD"}, {1, "EDIT/LIST"}, {2, "LIST"}, {3, "DELETE"}, {5, "EXIT"}});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("LEAVE APPLICATION ENTRY"), 120, 760, 4000);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 8160, 4800, 1140);

    // The slot is a reference to the member pointer, so the helper both creates the picker and
    // stores it in the form.
    const auto date = [this](forms::DTPicker *&slot, const char *name, double left, double top) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(left, top, 1600, 315);
        slot->setFormat(forms::dtpCustom);
        slot->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    };
    const auto text = [this](forms::TextBox *&slot, const char *name, double left, double top, double width) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(left, top, width, 315);
        // The limit for the text fields in general; the employee number is narrowed to 8
        // afterwards, so that line has to follow the helper's call.
        slot->setMaxLength(25);
    };
    caption(QStringLiteral("Application No"), Frame1, 240, 320, 1900);
    text(txtAppNo, "txtAppNo", 2300, 300, 1400);
    // The number comes from a proposal or a loaded record, not from typing; savrecord() compares
    // it with ShownApp.
    txtAppNo->setLocked(true);
    caption(QStringLiteral("Application Dt"), Frame1, 4200, 320, 1500);
    date(DTPAppDt, "DTPAppDt", 5800, 300);

    caption(QStringLiteral("Employee No"), Frame1, 240, 770, 1900);
    text(txtEmpno, "txtEmpno", 2300, 750, 1100);
    txtEmpno->setMaxLength(8);
    // Filled by the pick alone. validate() relies on the disabled state to avoid setting focus
    // here.
    txtEmpno->setEnabled(false);
    make(CmdEmpSelect, QStringLiteral("CmdEmpSelect"), Frame1);
    CmdEmpSelect->setCaption(QStringLiteral("..."));
    CmdEmpSelect->Move(3450, 750, 450, 315);
    text(txtEmpNm, "txtEmpNm", 4000, 750, 3400);
    txtEmpNm->setEnabled(false);

    caption(QStringLiteral("Leave Period From"), Frame1, 240, 1220, 1900);
    date(DTPFr, "DTPFr", 2300, 1200);
    caption(QStringLiteral("To"), Frame1, 4200, 1220, 1500);
    date(DTPTo, "DTPTo", 5800, 1200);
    caption(QStringLiteral("Duty Joining Dt"), Frame1, 240, 1670, 1900);
    date(DTPJoinDt, "DTPJoinDt", 2300, 1650);

    caption(QStringLiteral("Contact Dtl During Leave"), Frame1, 240, 2120, 2000);
    text(txtContact, "txtContact", 2300, 2100, 5100);
    caption(QStringLiteral("Reason For Leave"), Frame1, 240, 2570, 2000);
    text(txtReason, "txtReason", 2300, 2550, 5100);
    caption(QStringLiteral("Critical Activity During Leave"), Frame1, 240, 3020, 2000);
    text(txtCrtAct, "txtCrtAct", 2300, 3000, 5100);
    caption(QStringLiteral("Approved By"), Frame1, 240, 3470, 2000);
    make(CmbApproBy, QStringLiteral("CmbApproBy"), Frame1);
    CmbApproBy->Move(2300, 3450, 3000, 315);
    // Unlike a list-only combo this style also takes typed text, so the name need not be one of
    // the users loaded in Form_Load().
    CmbApproBy->setStyle(forms::vbComboDropdown);
    caption(QStringLiteral("Authorised By"), Frame1, 240, 3920, 2000);
    make(CmbAuthBy, QStringLiteral("CmbAuthBy"), Frame1);
    CmbAuthBy->Move(2300, 3900, 3000, 315);
    CmbAuthBy->setStyle(forms::vbComboDropdown);

    CmdEmpSelect->Click = [this] { employeePick(); };
    // Runs on leaving the field, and Cancel keeps the focus there. For a leave from the 10th, the
    // 9th is refused and the 10th accepted, so a one-day leave is possible.
    DTPTo->Validate = [this](bool &Cancel) {
        if (DTPTo->date() < DTPFr->date()) {
            forms::MsgBox(QStringLiteral("Please Enter To Date Greater Than or Equal To From Date"), forms::vbInformation,
                          messageTitle);
            Cancel = true;
        }
    };
    // Measured against the end of the leave: with a leave to the 12th, joining on the 11th is
    // refused and on the 12th accepted.
    DTPJoinDt->Validate = [this](bool &Cancel) {
        if (DTPJoinDt->date() < DTPTo->date()) {
            forms::MsgBox(QStringLiteral("Please Enter Duty Joining Date Greater Than From Date"), forms::vbInformation,
                          messageTitle);
            Cancel = true;
        }
    };
}

void frmLeaveAppln::Form_Load()
{
    try {
        PrepareForm(*this);
        // The same day in all four pickers satisfies both date checks from the start.
        DTPAppDt->setValue(rt::Date::today());
        DTPFr->setValue(rt::Date::today());
        DTPTo->setValue(rt::Date::today());
        DTPJoinDt->setValue(rt::Date::today());
        FillCombo(*CmbApproBy, QStringLiteral("SELECT DISTINCT UName FROM UserMaster"), QStringLiteral("UName"));
        FillCombo(*CmbAuthBy, QStringLiteral("SELECT DISTINCT UName FROM UserMaster"), QStringLiteral("UName"));
        // Entry stays closed until the frame is enabled, as toolbarAdd() does; toolbarSave()
        // closes it again.
        Frame1->setEnabled(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmLeaveAppln::Form_Resize() { ResizeFormControls(*this); }

// Resets screen fields only. ShownApp and ProposedOverTable keep their values, so a caller
// starting a new application has to set them itself.
void frmLeaveAppln::cleartext()
{
    for (forms::TextBox *box : {txtAppNo, txtEmpno, txtEmpNm, txtContact, txtReason, txtCrtAct})
        box->setText(QString());
    CmbApproBy->setText(QString());
    CmbAuthBy->setText(QString());
    DTPAppDt->setValue(rt::Date::today());
    DTPFr->setValue(rt::Date::today());
    DTPTo->setValue(rt::Date::today());
}

void frmLeaveAppln::toolbarAdd()
{
    Frame1->setEnabled(true);
    ADDCLICK();
    // Without this, a number equal to the one last loaded would be saved as a change of that
    // application.
    ShownApp = 0;
    // Only a proposal: nothing is reserved in the table, and savrecord() checks the number again
    // when writing.
    txtAppNo->setText(nextOverTable());
    ProposedOverTable = true;
    DTPAppDt->SetFocus();
}

// Takes the chosen employee from run::HelpResult, number first and name second. Clearing comes
// before filling, because cleartext() also empties the number and employee boxes.
void frmLeaveAppln::employeePick()
{
    try {
        // Tested before anything is cleared, so giving up the pick leaves the entry as it was.
        if (!payroll::pickWorkingEmployee())
            return;
        // A pick always starts a new application.
        cleartext();
        // Even if a saved application was on screen, the next save inserts a new one and leaves
        // that row alone.
        ShownApp = 0;
        txtAppNo->setText(nextInCompany());
        // Has to change together with the number, which now follows the company's own count;
        // savrecord() picks the replacement rule by this flag.
        ProposedOverTable = false;
        txtEmpno->setText(run::HelpResult.value(0));
        txtEmpNm->setText(run::HelpResult.value(1));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Stops at the first empty box in the order listed, and text of blanks alone counts as empty. The
// dates and the two name combos are not checked here. An error gives false, so a check that could
// not finish does not pass.
bool frmLeaveAppln::validate()
{
    try {
        const std::pair<forms::TextBox *, const char *> compulsory[] = {
            {txtAppNo, "Application No"},
            {txtEmpno, "Employee No"},
            {txtEmpNm, "Employee Name"},
            {txtContact, "Contact Dtl During Leave"},
            {txtReason, "Reason For Leave"},
            {txtCrtAct, "Critical Activity During Leave"}};
        for (const auto &[box, name] : compulsory)
            if (rt::Trim(box->Text()).isEmpty()) {
                forms::MsgBox(QStringLiteral("Please Enter ") + QString::fromLatin1(name), forms::vbInformation,
                              messageTitle);
                // The employee boxes are filled by the pick and take no focus.
                if (box->Enabled())
                    box->SetFocus();
                return false;
            }
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// Does its work in a callback that receives the connection from writeRecord(). The order matters:
// lock the numbering, settle the number, write the row, and only then publish the number in
// SavedApp.
bool frmLeaveAppln::savrecord()
{
    return writeRecord([this](data::Connection &cn) {
        // The number's check and the write one desk at a time.
        LockNumbering(cn, QStringLiteral("LeaveTbl"));
        const std::vector<std::int32_t> onFile =
            payroll::employeesOnFile(cn, {std::int32_t(rt::CLng(rt::Variant(rt::Val(txtEmpno->Text()))))});
        std::int32_t number = rt::CLng(rt::Variant(rt::Trim(txtAppNo->Text())));
        // With application 7 loaded and 7 in the box, the row is updated. After a pick or ADD,
        // ShownApp is 0 and the row is inserted, whatever the number.
        const bool rewrite = ShownApp != 0 && number == ShownApp;
        // Skipped for a rewrite, whose own row would count as a clash. For a new entry, a proposed
        // 8 that another desk has used in this company gives way to a fresh number; an unused 8 is
        // kept.
        if (!rewrite
            && cn.scalar(QStringLiteral("SELECT count(*) FROM LeaveTbl WHERE clientcode=? AND AppNo=?"),
                         {run::CompanyCode, number})
                       .toLong() != 0) {
            // Another desk saved an application under the proposal meanwhile: the next number by
            // the same rule.
            number = ProposedOverTable ? rt::CLng(rt::Variant(nextOverTable())) : rt::CLng(rt::Variant(nextInCompany()));
        }
        // One list serves both statements: ten fields, then company and number, which are the
        // WHERE values of the UPDATE and the last two columns of the INSERT. Moving or adding a
        // value means changing both texts alike.
        const data::Params values{rt::Variant(DTPAppDt->date()),
                                  rt::CLng(rt::Variant(rt::Val(txtEmpno->Text()))),
                                  rt::Variant(DTPFr->date()),
                                  rt::Variant(DTPTo->date()),
                                  txtContact->Text(),
                                  txtReason->Text(),
                                  txtCrtAct->Text(),
                                  CmbApproBy->Text(),
                                  CmbAuthBy->Text(),
                                  rt::Variant(DTPJoinDt->date()),
                                  run::CompanyCode,
                                  number};
        if (rewrite)
            cn.execute(QStringLiteral("UPDATE LeaveTbl SET AppDt=?, empno=?, LeaveFr=?, LeaveTo=?, Contact=?, Reason=?, "
                                      "CrtAct=?, ApproBy=?, AuthBy=?, JoinDate=? WHERE clientcode=? AND AppNo=?"),
                       values);
        else
            cn.execute(QStringLiteral("INSERT INTO LeaveTbl (AppDt, empno, LeaveFr, LeaveTo, Contact, Reason, CrtAct, "
                                      "ApproBy, AuthBy, JoinDate, clientcode, AppNo) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                       values);
        // The number written can differ from the one in the box, so the print after saving takes
        // it from here.
        SavedApp = number;
        payroll::holdEmployees(cn, onFile, QStringLiteral("LeaveTbl"), QStringLiteral("empno"), run::CompanyCode);
        return rt::Variant(number);
    });
}

// Any outcome but Yes returns at once, leaving the frame open and ShownApp unchanged, so the entry
// can be corrected and saved again as the same new or loaded application.
void frmLeaveAppln::toolbarSave()
{
    if (saveEntry([this] { return savrecord(); }, {.saved = QStringLiteral("Record Save Successfully")})
        != entry::Saved::Yes)
        return;
    if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo, messageTitle) == forms::vbYes)
        printApplication(SavedApp);
    // The entry is closed after the preview question, whether or not a preview was taken.
    SaveClick();
    Frame1->setEnabled(false);
    ShownApp = 0;
}

// Handles its own errors, so a failed print does not keep toolbarSave() from closing an entry that
// is already stored.
void frmLeaveAppln::printApplication(std::int32_t appNo)
{
    try {
        reports::ReportControl *report = &MainReport();
        report->setDiscardSavedData(true);
        // Both conditions are needed, since the same number can exist in several companies.
        report->setSelectionFormula(
            QStringLiteral("{LeaveTbl.AppNo}=%1 and {LeaveTbl.clientcode}=%2").arg(appNo).arg(run::CompanyCode));
        report->setFormulas(0, QString());
        report->setWindowTitle(QStringLiteral("Leave"));
        report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\RptLeaveApplication.rpt"));
        // Runs the report with the settings made above, so it has to stay last.
        report->setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Button 1, "EDIT/LIST": an application of the company picked and shown for change.
void frmLeaveAppln::toolbarEdit()
{
    // The join shows the employee's name, and it also leaves out applications whose employee has
    // no master row. In the date format, arg() replaces only the numbered marker and leaves %d, %m
    // and %Y to strftime, so 2024-03-05 is listed as 05/03/2024.
    editFromLookup(
        QStringLiteral("SELECT l.AppNo, strftime('%d/%m/%Y', l.AppDt) AS AppDt, e.EmpName FROM LeaveTbl l, "
                       "PAYROLLEmpMast e WHERE l.empno=e.EmpNo AND l.clientcode=%1")
            .arg(run::CompanyCode),
        {{QStringLiteral("Application No"), 2000}, {QStringLiteral("Application Dt"), 2000},
         {QStringLiteral("Employee Name"), 3000}},
        [this](const QString &chosen) { showrecord(rt::CLng(rt::Variant(chosen))); });
}

// Fills the screen from the row of this company and number; the callback does the copying for the
// record that readRecord() hands it.
void frmLeaveAppln::showrecord(std::int32_t appNo)
{
    try {
        readRecord(QStringLiteral("SELECT * FROM LeaveTbl WHERE clientcode=? AND AppNo=?"), {run::CompanyCode, appNo},
                   [this](const entry::Record &r) {
                       // A null column becomes an empty text instead of being converted.
                       const auto textOf = [&r](const char *column) {
                           const rt::Variant v = r[QString::fromLatin1(column)];
                           return v.isNull() ? QString() : rt::CStr(v);
                       };
                       // A null date has nothing to show, so the picker keeps the value it had.
                       const auto dateOf = [&r](forms::DTPicker *picker, const char *column) {
                           const rt::Variant v = r[QString::fromLatin1(column)];
                           if (!v.isNull())
                               picker->setValue(v);
                       };
                       txtAppNo->setText(textOf("AppNo"));
                       dateOf(DTPAppDt, "AppDt");
                       txtEmpno->setText(textOf("empno"));
                       dateOf(DTPFr, "LeaveFr");
                       dateOf(DTPTo, "LeaveTo");
                       txtContact->setText(textOf("Contact"));
                       txtReason->setText(textOf("Reason"));
                       txtCrtAct->setText(textOf("CrtAct"));
                       CmbApproBy->setText(textOf("ApproBy"));
                       CmbAuthBy->setText(textOf("AuthBy"));
                       // The name is looked up from the employee number, not read from a column of
                       // the application. An empty number is looked up as 0.
                       txtEmpNm->setText(GetEmployeeName(rt::CLng(rt::Variant(rt::Val(textOf("empno"))))));
                       dateOf(DTPJoinDt, "JoinDate");
                   });
        // Set after the fields are filled: an error while reading skips it, and the application is
        // not marked as loaded.
        ShownApp = appNo;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Deletes by the number in the box together with the company. ShownApp is cleared only when
// deleteRecord() reports success; otherwise a loaded application stays marked as loaded and can
// still be saved as a change.
void frmLeaveAppln::toolbarDelete()
{
    if (deleteRecord(QStringLiteral("DELETE FROM LeaveTbl WHERE clientcode=? AND AppNo=?"),
                     {run::CompanyCode, rt::Val(rt::Trim(txtAppNo->Text()))},
                     QStringLiteral("No Leave Application Of This Number Is Saved")))
        ShownApp = 0;
}

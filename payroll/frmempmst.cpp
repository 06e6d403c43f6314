// The employee master's record: the row it writes and shows, the checks, the toolbar and its
// modes, finding, deleting and printing an employee.
#include "payroll/frmempmst.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

// Moves an employee between the screen's boxes and a row of PAYROLLEmpMast. Adding and viewing set
// AddMode and unlock the two frames. Saving runs validate, asks, and then calls savrecord, which
// repeats the duplicate checks under a lock before it writes. Deleting works on the number in the
// hidden txtEmpNo, put there by toolbarAdd, showrecord or a save. AddMode decides whether
// savrecord takes a new number or keeps the one shown, so both modes set it first. Texts become
// numbers through PayValue, and the sum goes back to text through PayText.
double PayValue(const QString &text) { return rt::Val(text); }

// Rounding comes before printing: 2.125 gives "2.12", 2.375 gives "2.38", and 1250.50 gives
// "1250.5".
QString PayText(double value) { return rt::CStr(money::halfEven(value, 2)); }

frmEmpMst::frmEmpMst() : CmdMenuScreen(QStringLiteral("frmEmpMst")) {}

// The order matters: setUpKeys copies the control pointers and CmdMenu[0] into its table by value,
// so the menu and both frames must exist by then. Run earlier, it would fill the table with nulls
// and the keys would lead nowhere.
void frmEmpMst::CreateControls()
{
    setCaption(QStringLiteral("Employee Master"));
    setDesignSize(11800, 9900);
    makeCmdMenu(11800, {{0, "ADD"}, {1, "VIEW"}, {2, "LIST"}, {3, "DELETE"}, {4, "PREVIEW"}, {5, "EXIT"}});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("EMPLOYEE MASTER"), 120, 760, 4000);
    designPersonal();
    designPay();
    setUpKeys();
}

// Used twice: TotalCal adds these boxes, and setUpKeys makes a change in one of them run TotalCal.
// A box added here is therefore both summed and watched, but it still needs its own column in
// savrecord and showrecord. txtMisc is stored with the pay but is not part of the sum.
std::vector<forms::TextBox *> frmEmpMst::earnings() const
{
    return {txtBasic, txtDA,      txtHra,    txtConv,  txtLta,     txtATT,     txtMed,     txtmisall,
            txtwashall, txtBonus, txtEdAll, txtOthAll, txtothall1, txtothall2, txtothall3, txtothall4};
}

// Fills the three lists that designPersonal creates empty, and hides both leaving frames because
// no employee is on the screen yet.
void frmEmpMst::Form_Load()
{
    try {
        PrepareForm(*this);
        EmpSex();
        SEX();
        yrOfPass();
        frmLeftYN->setVisible(false);
        frmLeft->setVisible(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmEmpMst::Form_Resize() { ResizeFormControls(*this); }

void frmEmpMst::Form_KeyPress(int &KeyAscii)
{
    // An Enter that reaches the form goes to the first button, which reads ADD or SAVE by mode.
    if (KeyAscii == forms::vbKeyReturn)
        CmdMenu[0]->SetFocus();
}

// "Mr." is compared letter by letter when the focus leaves this list, and toolbarAdd presets it. A
// changed spelling here must be changed in those two places as well, or the sex would come out as
// F.
void frmEmpMst::EmpSex()
{
    for (const char *title : {"Mr.", "Miss.", "Mrs."})
        CmbEmpType->AddItem(QString::fromLatin1(title));
}

// The same two letters that leaving the title list writes into this box.
void frmEmpMst::SEX()
{
    cmbSex->AddItem(QStringLiteral("M"));
    cmbSex->AddItem(QStringLiteral("F"));
}

void frmEmpMst::yrOfPass()
{
    // Newest year first, both ends included: in the year 2000 the list would hold 51 entries, 2000
    // down to 1950.
    for (int year = rt::Date::today().year(); year >= 1950; --year)
        cmbYrOfPass->AddItem(QString::number(year));
}

// The two frames go together: open while an employee is added or changed, closed after a save, a
// delete or a cancel.
void frmEmpMst::enabletext(bool flag)
{
    Frameitem->setEnabled(flag);
    Framecal->setEnabled(flag);
}

// ---- Toolbar ------------------------------------------------------------------------------------

void frmEmpMst::Command1_Click(int Index)
{
    // The cancel step closes the frames itself because CANCELCLICK does not; toolbarDelete pairs
    // the two calls in the same way.
    entry::click(*this, CmdMenu, Index,
                 {.add = [this] { toolbarAdd(); },
                  .save = [this] { toolbarSave(); },
                  .edit = [this] { toolbarEdit(); },
                  .view = [this] { toolbarDelete(); },
                  .print = [this] { toolbarPrint(); },
                  .exit = [this] { toolbarExit(); },
                  .cancel = [this] {
                      CANCELCLICK();
                      enabletext(false);
                  }});
}

// The leaving question is put away for a new employee. It is hidden, not reset: savrecord reads
// optLeftY whether or not the frame shows.
void frmEmpMst::ADDCLICK()
{
    CmdMenuScreen::ADDCLICK();
    frmLeftYN->setVisible(false);
}

// Leaving can be entered for an employee who is already on file, so the frame comes back here.
void frmEmpMst::EDITCLICK()
{
    CmdMenuScreen::EDITCLICK();
    frmLeftYN->setVisible(true);
}

// Back to browsing with an empty screen. AddMode is left as it was; the next add or view sets it
// again.
void frmEmpMst::CANCELCLICK()
{
    try {
        entry::showBrowse(CmdMenu, {3});
        frmLeftYN->setVisible(false);
        cleartext();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmEmpMst::toolbarAdd()
{
    AddMode = true;
    // The frames must be open before the title list can take the focus below.
    enabletext(true);
    ADDCLICK();
    // Starting in the title list also settles the hidden sex box, which is filled when the focus
    // leaves that list. The preset "Mr." gives M if the user just moves on.
    CmbEmpType->SetFocus();
    CmbEmpType->setText(QStringLiteral("Mr."));
    // This number is provisional: savrecord takes the number again under its lock and writes the
    // one really used back into the box.
    txtEmpNo->setText(NextNumberForCompany(QStringLiteral("PAYROLLEmpMast"), QStringLiteral("EmpNo"), QString(), QString()));
    LoadPayrollRates();
}

// Each step can stop the save: a failed check, any answer but Yes, or a write that did not
// succeed. In these cases the method returns before SaveClick and before the frames close, so the
// entry can be corrected and saved again.
void frmEmpMst::toolbarSave()
{
    if (!validate())
        return;
    if (forms::MsgBox(QStringLiteral("Save Current Entry..."), forms::vbYesNo) != forms::vbYes)
        return;
    if (saveEntry([this] { return savrecord(); }, {.saved = QStringLiteral("Record Save Successfully")})
        != entry::Saved::Yes)
        return;
    SaveClick();
    enabletext(false);
}

// Button 1, "VIEW": an employee of the company picked and shown for change.
void frmEmpMst::toolbarEdit()
{
    // Set before the pick, so that validate and savrecord treat the employee as an existing one:
    // no duplicate checks and no new number.
    AddMode = false;
    // The column order is relied on below: the name comes back at position 0 and the number at
    // position 1. The number's column has width 0, yet it must stay in the query because names can
    // repeat.
    FrmFindWindow().ShowHelp(
        QStringLiteral("SELECT Empname,EmpNo,ticketno,FathName,address FROM PAYROLLEmpMast WHERE clientcode=%1")
            .arg(run::CompanyCode),
        {{QStringLiteral("Employee Name "), 8000},
         {QStringLiteral("Employee No"), 0},
         {QStringLiteral("Token No"), 4000},
         {QStringLiteral("Father Name"), 4000},
         {QStringLiteral("ADDRESS"), 4000}});
    // No pick, or a picked row with an empty name, ends with a cleared and closed screen, so an
    // employee shown earlier does not stay.
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty()) {
        cleartext();
        enabletext(false);
        return;
    }
    const QString number = rt::Trim(run::HelpResult.value(1));
    // The screen is put into change mode first and filled afterwards, and the frames open once the
    // record is in them.
    EDITCLICK();
    showrecord(rt::CLng(rt::Variant(number)));
    enabletext(true);
    LoadPayrollRates();
}

void frmEmpMst::toolbarDelete()
{
    if (forms::MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo) != forms::vbYes)
        return;
    // Role 1 may not delete. The test comes before the transaction, so a refusal here takes no
    // lock.
    if (run::CurrentRoleId == 1) {
        forms::MsgBox(entry::noDeleteRightsText(), forms::vbInformation);
        return;
    }
    const rt::Variant number(rt::CLng(rt::Variant(rt::Trim(txtEmpNo->Text()))));
    // Kept outside the block so that the message about a refusal comes up after the transaction
    // has ended. A box waiting for its answer inside the block would keep other desks waiting too.
    bool refused = false;
    {
        data::Connection &cn = run::CompanyConnection();
        data::Transaction write(cn);
        // Beside other desks' saves: one desk at a time changes the employees, and the row is
        // held first, so the slips, advances and leave naming it end before the check below and
        // later ones find it gone.
        LockNumbering(cn, QStringLiteral("PAYROLLEmpMast"));
        references::HoldForDelete(references::Kind::Employee, number, cn);
        // A later employee takes a deleted highest number: nothing may still name it.
        refused = references::IsReferenced(references::Kind::Employee, number, cn);
        // Commit is reached on this path alone; a refused delete leaves the block without one.
        if (!refused) {
            cn.execute(QStringLiteral("DELETE  FROM PAYROLLEmpMast WHERE clientcode=? AND EmpNo=?"),
                       {run::CompanyCode, number});
            write.commit();
        }
    }
    if (refused) {
        forms::MsgBox(entry::relatedRecordText(), forms::vbInformation, messageTitle);
        return;
    }
    forms::MsgBox(QStringLiteral("Record Deleted Successfully"), forms::vbInformation, messageTitle);
    // The deleted employee's fields are emptied, so its number is no longer there for another save
    // or delete.
    CANCELCLICK();
    enabletext(false);
}

void frmEmpMst::toolbarPrint()
{
    entry::printReport(QStringLiteral("EmployeeMst.rpt"), QStringLiteral("Cash Salary Statement Report"), QString(),
                       QStringLiteral("clientcode=%1").arg(run::CompanyCode));
}

// ---- The record ---------------------------------------------------------------------------------

void frmEmpMst::cleartext()
{
    // Without the flag, emptying an earning would run TotalCal through its Change and write "0"
    // into the total while the boxes are still being cleared.
    ClearingFields = true;
    ClearTextBoxes(*this);
    DtpJoinDt->setValue(rt::Date::today());
    DtpDOB->setValue(rt::Date::today());
    for (forms::ComboBox *box : {cmbSex, cmbYrOfPass, cmbStaff})
        box->setText(QString());
    optLeftNo->setValue(true);
    // Called directly, so the date frame goes away whether or not setting the option raises its
    // Click.
    showLeft(false);
    ClearingFields = false;
}

// Stops at the first fault, shows its message and names the field to return to. An error on the
// way counts as a failed check, so nothing is saved after it.
bool frmEmpMst::validate()
{
    try {
        const auto refuse = [this](const char *message, forms::Control *focus) {
            return entry::refuseEntry(QString::fromLatin1(message), focus, messageTitle);
        };
        if (txtTicketNo->Text().isEmpty())
            return refuse("Please Enter Ticket No.", txtTicketNo);
        if (txtEmpNm->Text().isEmpty())
            return refuse("Please Enter Employee Name.", txtEmpNm);
        if (cmbStaff->Text().isEmpty())
            return refuse("Please Select Payment Type From List.", cmbStaff);
        if (txtbranch->Text().isEmpty())
            return refuse("Please Select txtbranch From List.", txtbranch);
        if (CmbDesigNo->Text().isEmpty())
            return refuse("Please Select CmbDesigNo Type From List.", CmbDesigNo);
        if (CmbDeptNo->Text().isEmpty())
            return refuse("Please Select CmbDeptNo Type From List.", CmbDeptNo);
        // The duplicate checks are for new employees: on a change, the employee's own row would
        // match. They spare the user a late refusal, while the binding check is the one inside
        // savrecord.
        if (AddMode && TicketNoExists())
            return refuse("This Ticket No already present,Please Re-Enter Ticket No", txtTicketNo);
        if (AddMode && EmployeeExists())
            return refuse("Check Duplication of Emp Name , Father Name ", txtEmpNm);
        // The token is stored as a number: a text the column would refuse is said before the write.
        if (!rt::IsNumeric(rt::Variant(rt::Trim(txtTicketNo->Text()))))
            return refuse("Please Enter The Token No As A Number.", txtTicketNo);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// Compares by number within the company, so "007" is taken when another employee has 7. The caller
// passes the connection, which lets savrecord ask inside its own transaction.
bool frmEmpMst::TicketNoTaken(data::Connection &cn) const
{
    return !cn.scalar(QStringLiteral("SELECT EmpNo FROM PAYROLLEmpMast WHERE ticketNo=? AND clientcode=? LIMIT 1"),
                      {PayValue(txtTicketNo->Text()), run::CompanyCode})
                .isNull();
}

// Name, father's name and address must all match for a duplicate. The same two names at another
// address are accepted as a different person.
bool frmEmpMst::EmployeeTaken(data::Connection &cn) const
{
    return !cn.scalar(QStringLiteral("SELECT EmpNo FROM PAYROLLEmpMast WHERE EmpName=? AND FathName=? AND "
                                     "address=? AND clientcode=? LIMIT 1"),
                      {txtEmpNm->Text(), txtFatherNm->Text(), txtAdd->Text(), run::CompanyCode})
                .isNull();
}

// The form of the check for validate: an error is shown and answered with false, so the entry goes
// on to savrecord, where the same question is asked again under the lock.
bool frmEmpMst::TicketNoExists()
{
    try {
        return TicketNoTaken(run::CompanyConnection());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// Handles errors as TicketNoExists does, and savrecord repeats this question as well.
bool frmEmpMst::EmployeeExists()
{
    try {
        return EmployeeTaken(run::CompanyConnection());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// The department, designation, branch and bank the saved employee names, held against their deletes.
std::vector<references::SavedRows> frmEmpMst::savedRows(const rt::Variant &headKey) const
{
    // EmpNo is enough without the company, because a new number is one above the largest of all
    // companies and so is not shared between them.
    return {{QStringLiteral("PAYROLLEmpMast"), QStringLiteral("EmpNo = ?"), {headKey}}};
}

namespace {

// The number of the first row whose name column equals the text, 0 when none.
std::int32_t codeByName(data::Connection &cn, const QString &sql, const data::Params &params)
{
    // The callers order by rowid and take one row, so of two equal names the one with the lower
    // rowid wins. An unknown name gives 0 and does not stop the save.
    const rt::Variant code = cn.scalar(sql, params);
    return code.isNull() ? 0 : rt::CLng(code);
}

} // namespace

bool frmEmpMst::savrecord()
{
    // Lives outside the lambda because the box is given the number after the write has succeeded.
    std::int32_t number = 0;
    const bool saved = writeRecord([&](data::Connection &cn) {
        // One desk at a time changes the employees: the checks below count another desk's new row.
        LockNumbering(cn, QStringLiteral("PAYROLLEmpMast"));
        if (AddMode && TicketNoTaken(cn))
            entry::refuse(QStringLiteral("This Ticket No already present,Please Re-Enter Ticket No"), txtTicketNo,
                          forms::vbInformation, messageTitle);
        if (AddMode && EmployeeTaken(cn))
            entry::refuse(QStringLiteral("Check Duplication of Emp Name , Father Name "), txtEmpNm, forms::vbInformation,
                          messageTitle);
        // Read after the lock is held: two desks adding at once would otherwise see the same
        // maximum and take the same number. With a maximum of 41, the first gets 42 and the
        // second, waiting, gets 43. A change keeps the number shown.
        number = AddMode ? GetNextNumber(QStringLiteral("select max(EmpNo) from PAYROLLEmpMast "))
                         : rt::CLng(rt::Variant(rt::Trim(txtEmpNo->Text())));
        // The screen holds names and the row holds numbers, so the four lookups are turned back
        // here. Department and designation are searched within the company.
        const std::int32_t dept = codeByName(
            cn, QStringLiteral("SELECT DeptNo FROM PAYROLLDept WHERE clientcode=? AND DeptName=? ORDER BY rowid LIMIT 1"),
            {run::CompanyCode, CmbDeptNo->Text()});
        const std::int32_t desg = codeByName(
            cn, QStringLiteral("SELECT DesgNo FROM PAYROLLDesg WHERE clientcode=? AND DesgName=? ORDER BY rowid LIMIT 1"),
            {run::CompanyCode, CmbDesigNo->Text()});
        // Branches are shared by the companies, so there is no company in this condition, and none
        // in the bank's below.
        const std::int32_t branch = codeByName(
            cn, QStringLiteral("SELECT branchcode FROM payrollbranchmaster WHERE txtName=? ORDER BY rowid LIMIT 1"),
            {txtbranch->Text()});
        const std::int32_t bank = codeByName(
            cn, QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname=? ORDER BY rowid LIMIT 1"),
            {txtBankName->Text()});
        // Takes text boxes and combo boxes and nothing else: what is not a TextBox is cast to a
        // ComboBox unchecked, so another kind of control must not be passed.
        const auto text = [](forms::Control *c) -> rt::Variant {
            if (auto *t = qobject_cast<forms::TextBox *>(c))
                return t->Text();
            return static_cast<forms::ComboBox *>(c)->Text();
        };
        // An empty amount box is stored as 0, not as null.
        const auto amount = [](forms::TextBox *t) { return rt::Variant(PayValue(t->Text())); };
        const auto flag = [](forms::CheckBox *c) {
            return rt::Variant(c->Value() == forms::vbChecked ? QStringLiteral("Y") : QStringLiteral("N"));
        };
        // The leaving date goes into the row with a Yes only. Setting a former leaver back to No
        // clears the stored date.
        const bool left = optLeftY->Value();
        // The same columns are written for a new and a changed employee, the hidden boxes
        // included. A column added here must also be loaded by showrecord, or a change would
        // overwrite it with whatever the box held before.
        const entry::Fields fields{
            {"clientcode", run::CompanyCode},
            {"type", text(CmbEmpType)},
            {"ticketno", amount(txtTicketNo)},
            {"empname", text(txtEmpNm)},
            {"FathName", text(txtFatherNm)},
            {"txtNarretion", text(txtNarretion)},
            {"JDate", DtpJoinDt->Value()},
            {"PfNo", text(txtPfNo)},
            {"EsiNo", text(txtEsiNo)},
            {"BDate", DtpDOB->Value()},
            {"Sex", text(cmbSex)},
            {"Qual", text(txtQulif)},
            {"YrOfPass", text(cmbYrOfPass)},
            {"Exp", amount(txtExp)},
            {"address", text(txtAdd)},
            {"DeptNo", dept},
            {"DesignNo", desg},
            {"branchcode", branch},
            {"Grade", text(txtGrade)},
            {"Total", amount(txtTotal)},
            {"Basic", amount(txtBasic)},
            {"Hra", amount(txtHra)},
            {"Conv", amount(txtConv)},
            {"Medical", amount(txtMed)},
            {"EdAll", amount(txtEdAll)},
            {"OthAll", amount(txtOthAll)},
            {"misc", amount(txtMisc)},
            {"Pf", flag(CHKPF)},
            {"Esi", flag(CHKESI)},
            {"pt", flag(chkPt)},
            {"PhNo", text(txtPhNo)},
            {"MbNo", text(txtMobNo)},
            {"BankAcNo", text(txtAccNo)},
            {"Lta", amount(txtLta)},
            {"Bonus", amount(txtBonus)},
            {"Lft", rt::Variant(left ? QStringLiteral("Y") : QStringLiteral("N"))},
            {"LeftDt", left ? DtpLeftDt->Value() : rt::Variant::null()},
            {"Staff", text(cmbStaff)},
            {"OTRt", amount(txtOTRt)},
            {"txtDA", amount(txtDA)},
            {"txtmisall", amount(txtmisall)},
            {"txtwashall", amount(txtwashall)},
            {"txtothall1", amount(txtothall1)},
            {"txtothall2", amount(txtothall2)},
            {"txtothall3", amount(txtothall3)},
            {"txtothall4", amount(txtothall4)},
            {"txtadvance", amount(txtadvance)},
            {"txtdress", amount(txtdress)},
            {"txtothded1", amount(txtothded1)},
            {"txtothded2", amount(txtothded2)},
            {"txtothded3", amount(txtothded3)},
            {"txtroom", amount(txtroom)},
            {"BANKCODE", bank},
            {"txtATT", amount(txtATT)},
            {"cmbotcalon", text(cmbotcalon)},
            {"cmbOTType", text(cmbOTType)},
        };
        // An employee deleted meanwhile on another desk is not made again.
        entry::writeRow(cn, QStringLiteral("PAYROLLEmpMast"), {QStringLiteral("empno"), number}, fields, AddMode);
        return rt::Variant(number);
    });
    // After a failed save the box keeps its earlier number.
    if (saved)
        txtEmpNo->setText(QString::number(number));
    return saved;
}

// Matches the number together with the current company, as showrecord's own lookup does.
QString frmEmpMst::DeptName(std::int32_t number)
{
    return GetTextValue(QStringLiteral("SELECT  DeptName FROM PAYROLLDept WHERE deptno=? and  clientcode=? "),
                        QStringLiteral("DeptName"), {number, run::CompanyCode});
}

// Works like DeptName, on the designations.
QString frmEmpMst::DesigName(std::int32_t number)
{
    return GetTextValue(QStringLiteral("SELECT  DesgName FROM PAYROLLDesg WHERE desgno=? and  clientcode=? "),
                        QStringLiteral("DesgName"), {number, run::CompanyCode});
}

void frmEmpMst::showrecord(std::int32_t empNo)
{
    // The row with its department, designation, branch and bank names, by one statement (a code
    // left empty looks up as 0).
    static const QString query = QStringLiteral(
        "SELECT e.*, "
        "(SELECT DeptName FROM PAYROLLDept WHERE deptno = COALESCE(e.DeptNo, 0) AND clientcode = e.clientcode) AS shownDept, "
        "(SELECT DesgName FROM PAYROLLDesg WHERE desgno = COALESCE(e.DesignNo, 0) AND clientcode = e.clientcode) AS shownDesg, "
        "(SELECT txtname FROM payrollbranchmaster WHERE branchcode = COALESCE(e.branchcode, 0)) AS shownBranch, "
        "(SELECT partyNAME FROM PartyMaster WHERE partycode = COALESCE(e.BANKCODE, 0)) AS shownBank "
        "FROM PAYROLLEmpMast e WHERE e.clientcode = ? AND e.EmpNo = ?");
    try {
        // The whole record comes from this one row. Setting an earning runs TotalCal along the
        // way, so the total passes through partial sums until the last line settles it.
        readRecord(query, {run::CompanyCode, empNo}, [this](const entry::Record &r) {
            const auto text = [&r](const char *column) {
                const rt::Variant v = r[QLatin1StringView(column)];
                return v.isNull() ? QString() : rt::CStr(v);
            };
            // Goes through a double so that padding zeros are dropped: a stored 1250.00 shows as
            // "1250". A null shows as an empty box, which counts as 0 in the total.
            const auto number = [&r](const char *column) {
                const rt::Variant v = r[QLatin1StringView(column)];
                return v.isNull() ? QString() : rt::CStr(v.toDouble());
            };
            // A null date leaves the picker as it stands, since there is no text to empty.
            const auto date = [&r](forms::DTPicker *picker, const char *column) {
                const rt::Variant v = r[QLatin1StringView(column)];
                if (!v.isNull())
                    picker->setValue(v);
            };
            CmbEmpType->setText(text("type"));
            // From here on this box is the key: a save in change mode and a delete both read the
            // employee's number from it.
            txtEmpNo->setText(number("empno"));
            txtTicketNo->setText(number("ticketno"));
            txtEmpNm->setText(text("empname"));
            txtFatherNm->setText(text("FathName"));
            txtNarretion->setText(text("txtNarretion"));
            date(DtpJoinDt, "JDate");
            txtPfNo->setText(text("PfNo"));
            txtEsiNo->setText(text("EsiNo"));
            date(DtpDOB, "BDate");
            cmbSex->setText(text("Sex"));
            txtQulif->setText(text("Qual"));
            cmbYrOfPass->setText(text("YrOfPass"));
            txtExp->setText(number("Exp"));
            txtAdd->setText(text("address"));
            // Like text, but trimmed, since the masters' names are compared with these boxes at
            // the next save.
            const auto name = [&r](const char *column) {
                const rt::Variant v = r[QLatin1StringView(column)];
                return v.isNull() ? QString() : rt::Trim(rt::CStr(v));
            };
            CmbDeptNo->setText(name("shownDept"));
            CmbDesigNo->setText(name("shownDesg"));
            txtbranch->setText(name("shownBranch"));
            txtGrade->setText(text("Grade"));
            txtBasic->setText(number("Basic"));
            txtHra->setText(number("Hra"));
            txtConv->setText(number("Conv"));
            txtMed->setText(number("Medical"));
            txtEdAll->setText(number("EdAll"));
            txtOthAll->setText(number("OthAll"));
            txtPhNo->setText(text("PhNo"));
            txtMobNo->setText(text("MbNo"));
            txtAccNo->setText(text("BankAcNo"));
            txtLta->setText(number("Lta"));
            txtBonus->setText(number("Bonus"));
            txtMisc->setText(number("misc"));
            // Anything but "Y", null included, shows as not left.
            const bool left = text("Lft") == QLatin1String("Y");
            (left ? optLeftY : optLeftNo)->setValue(true);
            showLeft(left);
            if (left)
                date(DtpLeftDt, "LeftDt");
            cmbStaff->setText(text("Staff"));
            txtOTRt->setText(number("OTRt"));
            CHKPF->setValue(text("Pf") == QLatin1String("Y") ? forms::vbChecked : forms::vbUnchecked);
            CHKESI->setValue(text("Esi") == QLatin1String("Y") ? forms::vbChecked : forms::vbUnchecked);
            chkPt->setValue(text("pt") == QLatin1String("Y") ? forms::vbChecked : forms::vbUnchecked);
            // Each of these controls has the same name as its column, so the control's name serves
            // as the key into the row. Renaming one of them would break its loading.
            for (forms::TextBox *box : {txtDA, txtmisall, txtwashall, txtothall1, txtothall2, txtothall3, txtothall4,
                                        txtadvance, txtdress, txtothded1, txtothded2, txtothded3, txtroom})
                box->setText(number(box->Name().toLatin1().constData()));
            txtBankName->setText(name("shownBank"));
            cmbOTType->setText(text("cmbOTType"));
            cmbotcalon->setText(text("cmbotcalon"));
            txtATT->setText(number("txtATT"));
            txtTotal->setText(number("Total"));
            // The total shown is always the sum of the earnings shown.
            TotalCal();
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmEmpMst::TotalCal()
{
    // Unrounded values are added and the sum is rounded once: 0.125 and 0.125 give 0.25, where
    // rounding each first would give 0.24. Empty boxes add 0, so 10000 and 2500.50 with the rest
    // blank show "12500.5".
    double sum = 0;
    for (forms::TextBox *box : earnings())
        sum += PayValue(box->Text());
    txtTotal->setText(PayText(sum));
}

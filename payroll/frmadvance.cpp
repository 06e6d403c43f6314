/*
 * Keeps a voucher form in step with PAYROLLAdvanceEntry, where a row is found by company and
 * voucher number. ADD sets ShownVoucher to zero and remembers the number it proposed; VIEW picks a
 * row and showrecord sets ShownVoucher to it. savrecord compares the number in the box with these
 * two fields to choose between updating, inserting, renumbering and refusing, so both must be
 * right before a save. The employee is picked from a lookup, which fills number and name together.
 */
#include "payroll/frmadvance.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "common/screens.h"
#include "payroll/employeelookup.h"
#include "payroll/payslip.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

// Drops the day: 17 March becomes 1 March, so advances of one month carry the same MMYYYY value.
rt::Date firstOfMonth(const rt::Date &d) { return rt::Date::fromYmd(d.year(), d.month(), 1); }

} // namespace

frmAdvance::frmAdvance() : CmdMenuScreen(QStringLiteral("frmAdvance")) {}

void frmAdvance::CreateControls()
{
    setCaption(QStringLiteral("Advance Entry"));
    setDesignSize(8400, 5400);
    makeCmdMenu(8400, {{0, "ADD"}, {1, "VIEW"}, {2, "LIST"}, {3, "DELETE"}, {5, "EXIT"}});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("ADVANCE ENTRY"), 120, 760, 4000);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 8160, 3900, 1140);

    caption(QStringLiteral("Voucher No"), Frame1, 240, 320, 1500);
    make(txtVchrNo, QStringLiteral("txtVchrNo"), Frame1);
    txtVchrNo->Move(1800, 300, 1400, 315);
    caption(QStringLiteral("Voucher Date"), Frame1, 3500, 320, 1400);
    make(DtpVchrDt, QStringLiteral("DtpVchrDt"), Frame1);
    DtpVchrDt->Move(5000, 300, 1600, 315);
    DtpVchrDt->setFormat(forms::dtpCustom);
    DtpVchrDt->setCustomFormat(QStringLiteral("dd/MM/yyyy"));

    caption(QStringLiteral("Month And Year"), Frame1, 240, 770, 1500);
    make(DTPMY, QStringLiteral("DTPMY"), Frame1);
    DTPMY->Move(1800, 750, 1400, 315);
    DTPMY->setFormat(forms::dtpCustom);
    // The picker still holds a full date behind MM/yyyy; savrecord reduces it with firstOfMonth.
    DTPMY->setCustomFormat(QStringLiteral("MM/yyyy"));

    caption(QStringLiteral("Employee Name"), Frame1, 240, 1220, 1500);
    make(txtEmpNm, QStringLiteral("txtEmpNm"), Frame1);
    txtEmpNm->Move(1800, 1200, 3800, 315);
    txtEmpNm->setMaxLength(25);
    make(txtEmpno, QStringLiteral("txtEmpno"), Frame1);
    txtEmpno->Move(5700, 1200, 1100, 315);
    txtEmpno->setMaxLength(8);
    // Filled by employeePick or showrecord, not typed; savrecord takes EmpNo from here and not
    // from the name.
    txtEmpno->setLocked(true);
    make(CmdEmpSelect, QStringLiteral("CmdEmpSelect"), Frame1);
    CmdEmpSelect->setCaption(QStringLiteral("..."));
    CmdEmpSelect->Move(6900, 1200, 450, 315);

    caption(QStringLiteral("Advance Amount"), Frame1, 240, 1670, 1500);
    make(txtAdvAmt, QStringLiteral("txtAdvAmt"), Frame1);
    txtAdvAmt->Move(1800, 1650, 1800, 315);
    txtAdvAmt->setMaxLength(25);
    caption(QStringLiteral("Remark"), Frame1, 240, 2120, 1500);
    make(txtRmrk, QStringLiteral("txtRmrk"), Frame1);
    txtRmrk->setMultiLine(true);
    txtRmrk->Move(1800, 2100, 5800, 1100);
    txtRmrk->setMaxLength(100);

    // Any key in the name box opens the lookup instead of typing, which keeps the name and the
    // locked number from drifting apart.
    txtEmpNm->KeyPress = [this](int &KeyAscii) {
        // Copied first, since the next line overwrites the caller's key through the reference;
        // zero keeps the character out of the box.
        const int key = KeyAscii;
        KeyAscii = 0;
        employeePick(key);
    };
    // A click has no key of its own, so Return is passed on.
    CmdEmpSelect->Click = [this] { employeePick(forms::vbKeyReturn); };
    txtAdvAmt->KeyPress = [this](int &KeyAscii) {
        KeyAscii = FilterNumericKey(std::int16_t(KeyAscii), true, txtAdvAmt->Text());
    };
}

void frmAdvance::Form_Load()
{
    try {
        PrepareForm(*this);
        DTPMY->setValue(rt::Date::today());
        DtpVchrDt->setValue(rt::Date::today());
        Frame1->setEnabled(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmAdvance::Form_Resize() { ResizeFormControls(*this); }

// Resets the controls only; ShownVoucher and ProposedVoucher stay as they are.
void frmAdvance::cleartext()
{
    DTPMY->setValue(rt::Date::today());
    DtpVchrDt->setValue(rt::Date::today());
    for (forms::TextBox *box : {txtVchrNo, txtEmpno, txtAdvAmt, txtRmrk, txtEmpNm})
        box->setText(QString());
}

void frmAdvance::toolbarAdd()
{
    Frame1->setEnabled(true);
    ADDCLICK();
    // Zero tells savrecord that no stored row is on screen, so the save inserts.
    ShownVoucher = 0;
    txtVchrNo->setText(NextNumberForCompany(QStringLiteral("PAYROLLAdvanceEntry"), QStringLiteral("VoucherNo"),
                                            QString(), QString()));
    // Kept to tell an untouched proposal from a number the user typed; only the former may move on
    // at the save.
    ProposedVoucher = rt::CLng(rt::Variant(txtVchrNo->Text()));
    DTPMY->SetFocus();
}

bool frmAdvance::validate()
{
    try {
        if (txtVchrNo->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter VOUCHER No."), txtVchrNo, messageTitle);
        // Checked in this order with the first blank ending the check: an entry with neither
        // remark nor amount hears about the remark.
        const std::pair<forms::TextBox *, const char *> compulsory[] = {
            {txtRmrk, "Remark"}, {txtAdvAmt, "Amount"}, {txtEmpNm, "Employee Name"}, {txtEmpno, "Empoyee Name"}};
        for (const auto &[box, name] : compulsory)
            if (rt::Trim(box->Text()).isEmpty()) {
                forms::MsgBox(QStringLiteral("Please Enter ") + QString::fromLatin1(name), forms::vbInformation,
                              messageTitle);
                return false;
            }
        // "/" passes the key filter; the amount column takes numbers only.
        if (!rt::IsNumeric(rt::Variant(rt::Trim(txtAdvAmt->Text()))))
            return entry::refuseEntry(QStringLiteral("Please Enter The Amount As A Number."), txtAdvAmt, messageTitle);
        // savrecord passes the same trimmed text to CLng, so anything that is not a number has to
        // stop here.
        if (!rt::IsNumeric(rt::Variant(rt::Trim(txtVchrNo->Text()))))
            return entry::refuseEntry(QStringLiteral("Please Enter The VOUCHER No. As A Number."), txtVchrNo,
                                      messageTitle);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// Settles the voucher number before writing. Shown 7 and box 7: row 7 is updated. New entry,
// proposal 12 untouched but taken: GetNextNumber supplies another. Number 9 typed while 9 exists
// and is not the shown row: refused. A free number: inserted.
bool frmAdvance::savrecord()
{
    return writeRecord([this](data::Connection &cn) {
        // The number's check and the write one desk at a time.
        LockNumbering(cn, QStringLiteral("PAYROLLAdvanceEntry"));
        // The list is read before the write and handed to holdEmployees after it; both calls use
        // this connection.
        const std::vector<std::int32_t> onFile =
            payroll::employeesOnFile(cn, {std::int32_t(rt::CLng(rt::Variant(rt::Val(txtEmpno->Text()))))});
        std::int32_t number = rt::CLng(rt::Variant(rt::Trim(txtVchrNo->Text())));
        // Counts within the company only, so two companies may use the same voucher number.
        const auto taken = [&cn](std::int32_t n) {
            return cn.scalar(QStringLiteral("SELECT count(*) FROM PAYROLLAdvanceEntry WHERE clientcode=? AND VoucherNo=?"),
                             {run::CompanyCode, n})
                       .toLong() != 0;
        };
        bool insert = true;
        // Tested before taken, because the shown advance's own row would count as taken.
        if (ShownVoucher != 0 && number == ShownVoucher) {
            insert = false;
        } else if (taken(number)) {
            // The proposal another desk took meanwhile moves on; a typed number of another advance stays its own.
            if (ShownVoucher == 0 && number == ProposedVoucher)
                number = GetNextNumber(QStringLiteral("select max(VoucherNo) from PAYROLLAdvanceEntry where clientcode=?"),
                                       {run::CompanyCode});
            else
                entry::refuse(QStringLiteral("This VOUCHER No. Belongs To Another Advance."), txtVchrNo,
                              forms::vbInformation);
        }
        // The order matters: the UPDATE below binds fields[0] to fields[4] by position, matching
        // MMYYYY, VoucherDt, EmpNo, AdvAmt and Rmrk. A column added here needs its place there
        // too.
        const entry::Fields fields{
            {"MMYYYY", rt::Variant(firstOfMonth(DTPMY->date()))},
            {"VoucherDt", rt::Variant(DtpVchrDt->date())},
            {"EmpNo", rt::Variant(rt::CLng(rt::Variant(rt::Val(txtEmpno->Text()))))},
            {"AdvAmt", rt::Variant(rt::Val(rt::Trim(txtAdvAmt->Text())))},
            {"Rmrk", rt::Variant(txtRmrk->Text())},
        };
        if (insert)
            entry::insertRow(cn, QStringLiteral("PAYROLLAdvanceEntry"), {},
                             [&] {
                                 // The INSERT needs the two key columns as well, so they are added
                                 // to a copy; the UPDATE has them in its WHERE clause.
                                 entry::Fields all = fields;
                                 all.emplace_back("clientcode", run::CompanyCode);
                                 all.emplace_back("VoucherNo", number);
                                 return all;
                             }());
        else
            cn.execute(QStringLiteral("UPDATE PAYROLLAdvanceEntry SET MMYYYY=?, VoucherDt=?, EmpNo=?, AdvAmt=?, Rmrk=? "
                                      "WHERE clientcode=? AND VoucherNo=?"),
                       {fields[0].value(), fields[1].value(), fields[2].value(), fields[3].value(), fields[4].value(),
                        run::CompanyCode, number});
        payroll::holdEmployees(cn, onFile, QStringLiteral("PAYROLLAdvanceEntry"), QStringLiteral("EmpNo"), run::CompanyCode);
        // May differ from the number in the box when the proposal moved on.
        return rt::Variant(number);
    });
}

// Button 1, "VIEW": an advance of the company picked and shown for change.
void frmAdvance::toolbarEdit()
{
    FrmFindWindow().ShowHelp(
        QStringLiteral("SELECT e.EmpName, a.VoucherNo, a.MMYYYY FROM PAYROLLAdvanceEntry a, PAYROLLEmpMast e "
                       "WHERE a.EmpNo=e.EmpNo AND a.clientcode=%1")
            .arg(run::CompanyCode),
        {{QStringLiteral("Employee Name"), 6000}, {QStringLiteral("Voucher No."), 2000}, {QStringLiteral("Month & Year"), 3000}});
    // Leaving the list without a choice clears the form and closes the frame.
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty()) {
        cleartext();
        Frame1->setEnabled(false);
        return;
    }
    // Index 1 is VoucherNo, the second column of the query above.
    const std::int32_t number = rt::CLng(rt::Variant(rt::Trim(run::HelpResult.value(1))));
    EDITCLICK();
    showrecord(number);
    Frame1->setEnabled(true);
}

// Fills the controls from one row. Null dates leave the pickers as they were, while a null
// employee number, amount or remark blanks its box.
void frmAdvance::showrecord(std::int32_t voucherNo)
{
    try {
        readRecord(QStringLiteral("SELECT * FROM PAYROLLAdvanceEntry WHERE clientcode=? AND VoucherNo=?"),
                   {run::CompanyCode, voucherNo}, [this](const entry::Record &r) {
                       if (!r[QStringLiteral("MMYYYY")].isNull())
                           DTPMY->setValue(r[QStringLiteral("MMYYYY")]);
                       txtVchrNo->setText(rt::CStr(r[QStringLiteral("VoucherNo")]));
                       if (!r[QStringLiteral("VoucherDt")].isNull())
                           DtpVchrDt->setValue(r[QStringLiteral("VoucherDt")]);
                       const rt::Variant emp = r[QStringLiteral("EmpNo")];
                       txtEmpno->setText(emp.isNull() ? QString() : rt::CStr(emp));
                       const rt::Variant amount = r[QStringLiteral("AdvAmt")];
                       txtAdvAmt->setText(amount.isNull() ? QString() : rt::CStr(amount.toDouble()));
                       const rt::Variant remark = r[QStringLiteral("Rmrk")];
                       txtRmrk->setText(remark.isNull() ? QString() : remark.toString());
                       txtEmpNm->setText(GetEmployeeName(emp.isNull() ? 0 : rt::CLng(emp)));
                   });
        // Set after the read, so an error thrown there skips it and ShownVoucher keeps its former
        // value.
        ShownVoucher = voucherNo;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Deletes by the number in the box, not by ShownVoucher; the last argument is the message for a
// number that matches no row.
void frmAdvance::toolbarDelete()
{
    deleteRecord(QStringLiteral("DELETE FROM PAYROLLAdvanceEntry WHERE clientcode=? AND VoucherNo=?"),
                 {run::CompanyCode, rt::Val(rt::Trim(txtVchrNo->Text()))},
                 QStringLiteral("No Advance Of This VOUCHER No. Is Saved"));
}

void frmAdvance::employeePick(int KeyAscii)
{
    try {
        RememberKeyChar(std::int16_t(KeyAscii));
        if (!payroll::pickWorkingEmployee())
            return;
        txtEmpno->setText(run::HelpResult.value(0));
        txtEmpNm->setText(run::HelpResult.value(1));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

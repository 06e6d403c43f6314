#pragma once
// frmEmpMst: the employee master. One row of PAYROLLEmpMast per employee of the company: the
// personal and job fields (upper frame Frameitem), the monthly pay rates, deductions, bank and
// leaving (lower frame Framecal). A new employee's number is the largest of the whole table plus
// one, taken inside the save. Department, designation, branch and bank are entered by name through
// their lookups and stored by number.
//
// Toolbar CmdMenu: 0 "ADD"/"SAVE", 1 "VIEW", 2 "LIST" (nothing), 3 "DELETE", 4 "PREVIEW",
// 5 "EXIT"/"CANCEL".

#include "common/cmdmenuscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <map>
#include <vector>

class frmEmpMst : public CmdMenuScreen {
    Q_OBJECT
public:
    frmEmpMst();

    forms::Label *lblHeading = nullptr;

    // Frameitem: personal and job fields.
    forms::Frame *Frameitem = nullptr;
    forms::ComboBox *CmbEmpType = nullptr;
    forms::TextBox *txtEmpNm = nullptr;
    forms::TextBox *txtTicketNo = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::ComboBox *cmbStaff = nullptr;
    forms::DTPicker *DtpJoinDt = nullptr;
    forms::TextBox *CmbDesigNo = nullptr;
    forms::TextBox *CmbDeptNo = nullptr;
    forms::TextBox *txtbranch = nullptr;
    forms::DTPicker *DtpDOB = nullptr;
    forms::TextBox *txtPhNo = nullptr;
    forms::ComboBox *cmbOTType = nullptr;
    forms::ComboBox *cmbotcalon = nullptr;
    forms::TextBox *txtOTRt = nullptr;
    forms::CheckBox *CHKPF = nullptr;
    forms::CheckBox *CHKESI = nullptr;
    forms::CheckBox *chkPt = nullptr;
    forms::TextBox *txtPfNo = nullptr;
    forms::TextBox *txtEsiNo = nullptr;
    forms::TextBox *txtFatherNm = nullptr;
    // Hidden: nothing shows them, they keep what showing put there.
    forms::TextBox *txtEmpNo = nullptr;
    forms::ComboBox *cmbSex = nullptr;
    forms::ComboBox *cmbYrOfPass = nullptr;
    forms::TextBox *txtQulif = nullptr;
    forms::TextBox *txtExp = nullptr;
    forms::TextBox *txtGrade = nullptr;
    forms::TextBox *txtMobNo = nullptr;

    // Framecal: pay, bank, narration and leaving.
    forms::Frame *Framecal = nullptr;
    forms::Frame *fraEarnings = nullptr;
    forms::Frame *fraDeductions = nullptr;
    forms::TextBox *txtBasic = nullptr;
    forms::TextBox *txtDA = nullptr;
    forms::TextBox *txtHra = nullptr;
    forms::TextBox *txtConv = nullptr;
    forms::TextBox *txtLta = nullptr;
    forms::TextBox *txtATT = nullptr;
    forms::TextBox *txtMed = nullptr;
    forms::TextBox *txtmisall = nullptr;
    forms::TextBox *txtwashall = nullptr;
    forms::TextBox *txtBonus = nullptr;
    forms::TextBox *txtEdAll = nullptr;
    forms::TextBox *txtOthAll = nullptr;
    forms::TextBox *txtothall1 = nullptr;
    forms::TextBox *txtothall2 = nullptr;
    forms::TextBox *txtothall3 = nullptr;
    forms::TextBox *txtothall4 = nullptr;
    forms::TextBox *txtTotal = nullptr;
    forms::TextBox *txtMisc = nullptr;
    forms::TextBox *txtadvance = nullptr;
    forms::TextBox *txtdress = nullptr;
    forms::TextBox *txtroom = nullptr;
    forms::TextBox *txtothded1 = nullptr;
    forms::TextBox *txtothded2 = nullptr;
    forms::TextBox *txtothded3 = nullptr;
    forms::TextBox *txtcompons = nullptr;
    forms::TextBox *txtBankName = nullptr;
    forms::TextBox *txtAccNo = nullptr;
    forms::TextBox *txtNarretion = nullptr;
    forms::Frame *frmLeftYN = nullptr;
    forms::OptionButton *optLeftY = nullptr;
    forms::OptionButton *optLeftNo = nullptr;
    forms::Frame *frmLeft = nullptr;
    forms::DTPicker *DtpLeftDt = nullptr;

    // True only while cleartext empties the screen: the total is not worked out then.
    bool ClearingFields = false;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int &KeyAscii) override;

    void enabletext(bool flag);
    bool validate() override;
    bool savrecord() override;
    void cleartext() override;
    void showrecord(std::int32_t empNo);
    void ADDCLICK() override;
    void EDITCLICK() override;
    void CANCELCLICK() override;
    void Command1_Click(int Index) override;
    void TotalCal();

    QString DeptName(std::int32_t number);
    QString DesigName(std::int32_t number);
    bool TicketNoExists();
    bool EmployeeExists();
    bool TicketNoTaken(data::Connection &cn) const;
    bool EmployeeTaken(data::Connection &cn) const;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;

    // The sixteen earnings, in the order they are added.
    std::vector<forms::TextBox *> earnings() const;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarPrint() override;

private:
    // Where each key of the chain leads from a field; a null target leaves the key alone.
    struct Moves {
        forms::Control *enter = nullptr, *up = nullptr, *left = nullptr, *down = nullptr, *right = nullptr;
    };
    void designPersonal();
    void designPay();
    void setUpKeys();
    void fieldKeyPress(forms::Control *field, int &KeyAscii);
    void fieldKeyDown(forms::Control *field, int &KeyCode);
    // The focus to `to`, or, when it cannot take it now, on along the Enter chain.
    void moveTo(forms::Control *to);
    void lookupField(forms::Control *field, int KeyAscii);
    // A box left: its value rounded to two decimals.
    void roundBox(forms::TextBox *box);
    void showLeft(bool left);
    void EmpSex();
    void SEX();
    void yrOfPass();

    std::map<forms::Control *, Moves> m_moves;
};

// The value the pay boxes read from a text: its leading number, blanks skipped, 0 for none.
double PayValue(const QString &text);
// A pay amount as the boxes write it: two decimals, half to even, plain text without trailing zeros.
QString PayText(double value);

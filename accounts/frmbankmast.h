#pragma once
// FrmBankMast: the banks (BankMst) the vouchers pay through and the registers pick. A new bank's
// number is taken when it is saved; a bank a voucher names is not deleted.
//
// Toolbar CmdMenu: 0 "ADD"/"SAVE", 1 "EDIT/LIST" (the bank lookup), 2 "LIST" (nothing),
// 3 "DELETE", 4 "PRINT" (nothing), 5 "EXIT"/"CANCEL".

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <cstdint>

class FrmBankMast : public forms::Form {
    Q_OBJECT
public:
    FrmBankMast();

    forms::Label *lblHeading = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txTBank = nullptr;
    forms::TextBox *txtBranch = nullptr;
    forms::TextBox *txtaddr = nullptr;
    forms::TextBox *txtAcNo = nullptr;
    forms::PictureBox *Picture1 = nullptr;
    forms::ControlArray<forms::CommandButton> CmdMenu;

    // The bank on the screen; 0 while a new one is typed (it gets its number at save).
    std::int16_t CurrentBankNo = 0;

    void Form_Load() override;
    void Form_Resize() override;
    bool validate();
    void cleartext();
    void ADDCLICK();
    void EDITCLICK();
    void SaveClick();
    void CANCELCLICK();
    void CmdMenu_Click(int Index);

protected:
    void CreateControls() override;

private:
    void add();
    void save();
    void pickBank();
    void remove();
};

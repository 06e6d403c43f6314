#pragma once
// frmbranch: the branches employees are assigned to, shared by every company of the file. A
// branch's code is the largest plus one, taken at the save; a branch that an employee names is
// not deleted. A failed save keeps the entry.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "VIEW", 2 "DELETE", 3 (hidden), 4 "PRINT", 5 "EXIT"/"CANCEL".
// Keys: Enter, Down and Right go forward along Name, Address, City, Phone No., Email, PF No.;
// Up and Left back (Up and Left in the name stay there). In the address, Enter types a new line,
// and the fourth one after a key in the name moves on.

#include "common/entryscreen.h"
#include "platform/forms/controls.h"

#include <cstdint>

class frmbranch : public EntryScreen {
    Q_OBJECT
public:
    frmbranch();

    forms::Label *Label12 = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtName = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::ComboBox *txtcity = nullptr;
    forms::TextBox *txtphno = nullptr;
    forms::TextBox *txtEmail = nullptr;
    forms::CheckBox *chkpf = nullptr;
    forms::TextBox *txtpfno = nullptr;
    forms::CheckBox *chkesi = nullptr;
    forms::TextBox *txtesino = nullptr;

    std::int32_t CurrentBranchCode = 0;
    // Enters typed into the address since the last key in the name.
    int AddressEnters = 0;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int &KeyAscii) override;
    bool validate() override;
    bool savrecord();
    void cleartext() override;
    void CANCELCLICK() override;
    void showrecord(const QString &query, const data::Params &params);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarPrint() override;

private:
    void field_KeyPress(forms::Control *field, int &KeyAscii);
    void field_KeyDown(forms::Control *field, int &KeyCode);
    std::vector<forms::Control *> chain() const;
};

#pragma once
// frmGROUPmaster: the account groups (GroupMaster), the chart of accounts every ledger hangs in.
// Groups are added and changed here, never deleted. A group stands under the group named in its
// undername; its code is taken when it is first saved.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT" (the group lookup), 2 "DELETE" (a refusal),
// 3 "VIEW", 4 "PRINT" (nothing), 5 "EXIT"/"CANCEL".

#include "common/entryscreen.h"
#include "platform/forms/controls.h"

#include <cstdint>

class frmGROUPmaster : public EntryScreen {
    Q_OBJECT
public:
    frmGROUPmaster();

    forms::Label *lblHeading = nullptr;
    forms::Label *lblusername = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtGradeName = nullptr;
    forms::Label *lbldesc = nullptr;
    forms::TextBox *txtdesc = nullptr;
    forms::TextBox *txtunder = nullptr;
    forms::CommandButton *Command3 = nullptr;
    forms::ComboBox *txtngroup = nullptr;
    forms::ComboBox *cmbrem = nullptr;
    forms::TextBox *txtopening = nullptr;

    // The group being edited: set by saving a new group and by the edit lookup; 0 names none.
    std::int16_t CurrentGroupCode = 0;

    void Form_Load() override;
    bool validate() override;
    bool savrecord();
    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    void Command3_Click();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;

private:
    void pickParent();
};

#pragma once
// frmUserMaster: the people who may sign in, each with a name, a password and a role number,
// kept in both copies of UserMaster (the user database and the year's company file), which every
// save and delete writes together.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "VIEW" (pick a user), 2 "DELETE", 3 "VIEW" (lock),
// 4 "PRINT" (nothing), 5 "EXIT"/"CANCEL". Adding, deleting, changing a role or another user's
// row are an administrator's acts.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <cstdint>

class frmUserMaster : public forms::Form {
    Q_OBJECT
public:
    frmUserMaster();

    forms::PictureBox *Picture1 = nullptr;
    forms::ControlArray<forms::CommandButton> Command1;
    forms::CommandButton *Command2 = nullptr;   // "USER CHANGE PASSWARD"
    forms::CommandButton *Command3 = nullptr;   // "&USER ACCESS"
    forms::Label *Label3 = nullptr;             // "NEW USER"

    forms::Frame *Frame1 = nullptr;
    forms::Label *Label1 = nullptr;
    forms::TextBox *Text2 = nullptr;            // user name
    forms::Label *Label2 = nullptr;
    forms::TextBox *txtpass = nullptr;
    forms::Label *Label4 = nullptr;
    forms::TextBox *txtConPass = nullptr;
    forms::Label *Label5 = nullptr;
    forms::ComboBox *Combo2 = nullptr;          // role name
    forms::Label *Label6 = nullptr;
    forms::ComboBox *txtrollid = nullptr;       // role number

    // The current user (0 until one is picked) and the two modes.
    std::int32_t CurrentUid = 0;
    bool AddMode = false;
    bool EditMode = false;

    void Form_Load() override;
    bool validate();
    bool savrecord();
    void showrecord();
    void cleartext();
    void ADDCLICK();
    void CANCELCLICK();
    void enbleText(bool flagOn);

    void Command1_Click(int Index);
    void Command2_Click();
    void Command3_Click();

protected:
    void CreateControls() override;

private:
    void toolbarAdd();
    void toolbarSave();
    void toolbarPick();
    void toolbarDelete();
    void toolbarLock();
    // Adding, a role given or changed, or another user's row: refused unless role 3 is in force.
    bool mayWrite();
    bool needsNewPassword() const;
};

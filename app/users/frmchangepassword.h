#pragma once
// frmChangePassword: a person who knows a user's present password gives that user a new one,
// in both copies of UserMaster at once. Another user's password is an administrator's act.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <cstdint>

class frmChangePassword : public forms::Form {
    Q_OBJECT
public:
    frmChangePassword();

    forms::Label *Label5 = nullptr;             // "CHANGE USER PASSWORD"
    forms::Frame *Frame1 = nullptr;
    forms::Label *Label1 = nullptr;
    forms::ComboBox *Combo1 = nullptr;          // "User Name"
    forms::Label *Label2 = nullptr;
    forms::TextBox *txtoldpass = nullptr;       // "Old Password"
    forms::Label *Label3 = nullptr;
    forms::TextBox *txtPass = nullptr;          // "New Password"
    forms::Label *Label4 = nullptr;
    forms::TextBox *txtConPass = nullptr;       // "Confirm Password"
    forms::CommandButton *Command1 = nullptr;   // "&Save"
    forms::CommandButton *Command2 = nullptr;   // "&Delete": no action
    forms::CommandButton *Command3 = nullptr;   // "&Refresh"
    forms::CommandButton *Command4 = nullptr;   // "&Exit"

    void Form_Load() override;
    bool validate();
    void cleartext();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void CreateControls() override;

private:
    // The company copy's row that the present password matched (rowid and UID), from validate.
    std::int64_t m_rowid = 0;
    int m_uid = 0;
};

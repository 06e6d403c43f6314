#pragma once
// The first start's small dialog: the company's name and the administrator's password, typed
// twice. Its OK makes the databases (app::CreateFirstStartFiles) and closes it.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

class frmFirstStart : public forms::Form {
    Q_OBJECT
public:
    frmFirstStart();

    forms::Label *lblInfo = nullptr;
    forms::Label *lblCompany = nullptr;
    forms::Label *lblUser = nullptr;
    forms::Label *lblPassword = nullptr;
    forms::Label *lblConfirm = nullptr;
    forms::TextBox *txtCompany = nullptr;
    forms::TextBox *txtUser = nullptr;
    forms::TextBox *txtPassword = nullptr;
    forms::TextBox *txtConfirm = nullptr;
    forms::CommandButton *cmdOK = nullptr;
    forms::CommandButton *cmdCancel = nullptr;

    bool Accepted = false;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void CreateControls() override;

private:
    bool m_nameOffered = false;   // the proposed name is still to be selected for typing over
};

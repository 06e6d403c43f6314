#pragma once
// The company list after the login: the companies of the user database's ClientMaster.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class FrmClientSelect : public forms::Form {
    Q_OBJECT
public:
    FrmClientSelect();

    forms::Label *lblHeading = nullptr;
    forms::ListView *LstVwClient = nullptr;
    forms::CommandButton *CmdOk = nullptr;
    forms::CommandButton *Command2 = nullptr;

    void Form_Activate() override;
    void CmdOk_Click();
    void LstVwClient_DblClick();
    void Command2_Click();

protected:
    void CreateControls() override;

private:
    bool takeSelection();
};

// True once the main window has been shown in this run (the shell's windows are then its children).
bool MainWindowShown();

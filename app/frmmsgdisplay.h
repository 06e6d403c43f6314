#pragma once
// The welcome window shown inside the main window at each choice of a year; it closes itself
// at its timer's second tick (31 seconds) or at Exit.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class frmMsgDisplay : public forms::Form {
    Q_OBJECT
public:
    frmMsgDisplay();

    forms::Label *Label1 = nullptr;
    forms::Label *Label2 = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;
    forms::Timer *Timer1 = nullptr;
    forms::CommandButton *Command1 = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Timer1_Timer();
    void Command1_Click();

protected:
    void CreateControls() override;
};

// "Version " and the program's major, minor and revision numbers joined by ".".
QString VersionLine();

#pragma once
// rptannexure: Annexure IV of 57F4 job work (subcontract/annexure4.h) for the period of its two
// date pickers, built into tmpcommen and printed on "annexure5.rpt". The excise launcher opens it
// as a window of its own. The option buttons and the party list select nothing.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class rptannexure : public forms::Form {
    Q_OBJECT
public:
    rptannexure();

    forms::Label *lblHeading = nullptr;   // "For 57F4"
    forms::Frame *Frame1 = nullptr, *Frame2 = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::OptionButton *OptDt = nullptr, *OptCust = nullptr, *Option1 = nullptr;
    forms::Label *Label1 = nullptr;
    forms::ComboBox *Combo1 = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;

    void Form_Load() override;
    void cleartext();
    // Builds the annexure; false (the error said) when the build failed.
    bool filltable();

protected:
    void CreateControls() override;

private:
    void preview();
};

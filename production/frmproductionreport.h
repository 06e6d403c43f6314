#pragma once
// frmproductionreport: the production report. "&Genrate" replaces the company's rows of the
// period in PRODUCTIONMONTLYFORGING (all processes, or the one named, machine-wise) with one
// valued row per material line of its production entries; "&Preview-print" prints the period.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class frmproductionreport : public forms::Form {
    Q_OBJECT
public:
    frmproductionreport();

    forms::Frame *Frame2 = nullptr;
    forms::OptionButton *OptDt = nullptr;        // "Datewise"
    forms::OptionButton *Optmachine = nullptr;   // "machine wise"
    forms::TextBox *txtdata = nullptr;           // "machine Name": a process, from the lookup only
    forms::DTPicker *dtpfrom = nullptr;          // "From Date"
    forms::DTPicker *dtpto = nullptr;            // "To Date"
    forms::CommandButton *Command1 = nullptr;    // "&Genrate"
    forms::CommandButton *cmdExit = nullptr;     // "&Preview-print"

    // The process code of the last machine-wise build.
    std::int32_t ProcessCode = 0;

    void CreateControls() override;
    void Form_Load() override;
    void Command1_Click();
    void filltablePRODUCTIONMONTLYFORGING();
    void filltablePRODUCTIONMONTLYFORGINGmachine();
    void printreport();
    void txtdata_KeyPress(int &KeyAscii);
};

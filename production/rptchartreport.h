#pragma once
// rptchartreport: the production chart. Preview builds CRMCHART from the company's daily entries
// of the period, ten to a row, and prints RPTCHART and then RPTCHARTDTL.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class rptchartreport : public forms::Form {
    Q_OBJECT
public:
    rptchartreport();

    forms::Label *Label1 = nullptr;             // " Chart Report"
    forms::DTPicker *dtpfrom = nullptr;         // "From Date"
    forms::DTPicker *dtpto = nullptr;           // "To Date"
    forms::CommandButton *cmdOk = nullptr;      // "&Preview"
    forms::CommandButton *Command2 = nullptr;   // "&Refresh": no action
    forms::CommandButton *cmdCancel = nullptr;  // "&Cancel": no action
    forms::CommandButton *cmdExit = nullptr;    // "&Exit"

    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void filltableall();
    void cmdOk_Click();
};

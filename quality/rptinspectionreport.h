#pragma once
// rptInspectionreport: the register of the inward raw-material or the finished goods
// inspections of a period, of the company: all of them, one supplier's, or one item's, through
// Repoinspectionrm.rpt or Repoinspectionfg.rpt. Formula x carries the period.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <cstdint>

class rptInspectionreport : public forms::Form {
    Q_OBJECT
public:
    rptInspectionreport();

    forms::Label *lblHeading = nullptr;
    forms::CheckBox *Check1 = nullptr;
    forms::OptionButton *optdatewise = nullptr, *optcustwise = nullptr, *optitemwise = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::Frame *framData = nullptr;
    forms::Label *Label1 = nullptr;
    forms::TextBox *txtdata = nullptr;
    forms::CommandButton *cmdcustname = nullptr, *cmdOk = nullptr, *cmdExit = nullptr;

    // The code of the party or item last picked; kept when the view changes.
    std::int32_t KeptCode = 0;

    void Form_Load() override;
    void cleartext();
    void cmdcustname_Click();
    void cmdOk_Click();

protected:
    void CreateControls() override;
};

#pragma once
// rptChallanReg: the outward register, the company's 57F4 outward challans of a period through
// Repo57register.rpt: all of them ("Datewise"), one sub-contractor's (optionally one item's), or
// those carrying one item. Formula x carries the period.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <cstdint>

class rptChallanReg : public RegisterScreen {
    Q_OBJECT
public:
    rptChallanReg();

    forms::Label *Label4 = nullptr;
    forms::OptionButton *OPTALLDT = nullptr, *OPTCUST = nullptr, *OPTITEM = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::Frame *Frame2 = nullptr;
    forms::Label *Label1 = nullptr, *Label5 = nullptr;
    forms::TextBox *txtpartyname = nullptr, *txtitemname = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdExit = nullptr;

    // The item last picked; 0 before any pick.
    std::int32_t ItemCode = 0;

    void Form_Load() override;
    void partyLookup();
    void itemLookup();
    // The selection the preview hands the report control.
    QString selectionFormula() const;
    void cmdOk_Click();

protected:
    void CreateControls() override;
};

#pragma once
// rptOutStandingReg, "Outstanding Register": the company's bills of a period against the voucher
// lines that settle them, each with the bill's remaining balance; every bill, a customer's or a
// supplier's bills, or the bills still open.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class rptOutStandingReg : public forms::Form {
    Q_OBJECT
public:
    rptOutStandingReg();

    forms::Label *Label1 = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::OptionButton *optall = nullptr, *OptCust = nullptr, *optsup = nullptr, *OptSummary = nullptr;
    forms::CommandButton *cmdcustname = nullptr, *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;
    forms::TextBox *txtCustName = nullptr, *txtCustCode = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;

    void Form_Load() override;
    void Form_Resize() override;
    void cleartext();
    void cmdOk_Click();

protected:
    void CreateControls() override;

private:
    void partyLookup();
};

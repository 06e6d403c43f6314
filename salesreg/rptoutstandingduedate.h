#pragma once
// rptoutstandingduedate, "outstanding duedate Register": the bills of a period with what vouchers
// settled, the balance, credit days and the age band of the balance, for one party, customers,
// suppliers or every document.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class rptoutstandingduedate : public forms::Form {
    Q_OBJECT
public:
    rptoutstandingduedate();

    forms::Label *Label1 = nullptr;
    forms::Frame *Frame1 = nullptr, *FRAMPARTY = nullptr;
    forms::TextBox *txtCustName = nullptr, *txtCustCode = nullptr;
    forms::CheckBox *chkoutstanding = nullptr, *CHKSUMMARY = nullptr;
    forms::OptionButton *opcust = nullptr, *optall = nullptr, *OptCust = nullptr, *optsup = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CommandButton *cmdcustname = nullptr, *Command2 = nullptr, *cmdOk = nullptr, *cmdCancel = nullptr,
                         *cmdExit = nullptr;

    void Form_Load() override;
    void Form_Resize() override;
    void cleartext();
    void cmdOk_Click();

protected:
    void CreateControls() override;

private:
    void partyLookup();
};

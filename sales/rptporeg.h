#pragma once
// rptPOReg, "PO Register": the customers' excise orders ("EI") of a period, for all customers,
// one customer or one item, through RepoPORegdatewise.rpt.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class rptPOReg : public RegisterScreen {
    Q_OBJECT
public:
    rptPOReg();

    forms::Label *Label3 = nullptr, *Label1 = nullptr, *Label5 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::OptionButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    forms::ComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;

    void Form_Load() override;
    // The screen as loaded: the date-wise view of the month, the lists filled afresh.
    void cleartext();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Combo1_Click();
    void Combo2_Click();
    void cmdOk_Click();

protected:
    void CreateControls() override;

private:
    void fillParties();
};

#pragma once
// frmPoVsDispatchReport, "Po Vs Dispatch Report": customers' orders of a period against what was
// dispatched on them, narrowed to a customer, an item of the customer's orders, an order number
// and an order type, through CustPoVsDispatchReport.rpt.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <cstdint>

class frmPoVsDispatchReport : public forms::Form {
    Q_OBJECT
public:
    frmPoVsDispatchReport();

    forms::Label *lblhead = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::TextBox *txtCustName = nullptr, *txtitem = nullptr;
    forms::CommandButton *CommandButton1 = nullptr, *CommandButton2 = nullptr;
    forms::ComboBox *cmbPoNo = nullptr, *cmbpotype = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdExit = nullptr;

    // The customer and the item last chosen here; none until chosen.
    std::int32_t CustomerCode = 0;
    std::int32_t ItemCode = 0;

    void Form_Load() override;
    void customerLookup();
    void itemLookup();
    void cmdOk_Click();
    // The selection of the boxes as they stand.
    QString selection() const;

protected:
    void CreateControls() override;
};

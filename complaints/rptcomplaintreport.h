#pragma once
// rptComplaintReport: previews the complaints of a period by date, for one customer, or for one
// item (by the item's PartNo, which a complaint stores), through rptComplaintReport.rpt and
// RptEnquiryEntry.rpt. Formula x carries the period.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <cstdint>

class rptComplaintReport : public forms::Form {
    Q_OBJECT
public:
    rptComplaintReport();

    forms::Label *lblHeading = nullptr;
    forms::OptionButton *optdatewise = nullptr, *optcustwise = nullptr, *optitemwise = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::Frame *framData = nullptr;
    forms::Label *Label1 = nullptr;
    forms::TextBox *txtdata = nullptr;
    forms::CommandButton *cmdcustname = nullptr, *cmdOk = nullptr, *cmdExit = nullptr;

    // The code of the party or item last picked; kept when the view changes.
    std::int32_t KeptCode = 0;

    void Form_Load() override;
    void Form_Resize() override;
    void cleartext();
    void cmdcustname_Click();
    void cmdOk_Click();

protected:
    void CreateControls() override;
};

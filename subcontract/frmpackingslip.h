#pragma once
// FrmPackingSlip: the company's outward packing entries of a period with their lines, for every
// sub-contractor or one picked from the list, through RptPackingSlipDtl.rpt; formula x carries the
// period.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

class FrmPackingSlip : public forms::Form {
    Q_OBJECT
public:
    FrmPackingSlip();

    forms::Label *Label3 = nullptr;
    forms::TextBox *txtPartyName = nullptr, *txtPartyCode = nullptr;
    forms::CommandButton *cmdcustname = nullptr, *cmdOk = nullptr, *cmdExit = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;

    void Form_Load() override;
    void cmdcustname_Click();
    QString selectionFormula() const;
    QString periodFormula() const;
    void cmdOk_Click();

protected:
    void CreateControls() override;
};

#pragma once
// rptPORegSupplier, "PO Register": the company's orders to suppliers ("IPO") of a period, all of
// them or those of one supplier picked from the party list.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <cstdint>

class rptPORegSupplier : public RegisterScreen {
    Q_OBJECT
public:
    rptPORegSupplier();

    forms::Label *Label3 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    forms::OptionButton *optdatewise = nullptr, *optcustwise = nullptr;
    forms::Frame *framData = nullptr;
    forms::TextBox *txtdata = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdExit = nullptr;

    // The party chosen last in the list; typed text never changes it.
    std::int32_t PickedPartyCode = 0;

    void Form_Load() override;
    void cmdOk_Click();
    void cmdcustname_Click();

public slots:
    void cleartext();

protected:
    void CreateControls() override;
};

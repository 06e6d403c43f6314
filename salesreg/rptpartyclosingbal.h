#pragma once
// RptPartyclosingBal, "Party Closing Balance": every party's balance brought into a date, or one
// picked party's: its opening, its debits and credits before the date, and the closing.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <cstdint>

class RptPartyclosingBal : public RegisterScreen {
    Q_OBJECT
public:
    RptPartyclosingBal();

    forms::Label *Label1 = nullptr;
    forms::OptionButton *OptAll = nullptr, *OptParty = nullptr;
    forms::CommandButton *cmdcustname = nullptr, *cmdOk = nullptr, *cmdExit = nullptr;
    forms::TextBox *txtPartyName = nullptr, *txtPartyCode = nullptr;
    forms::DTPicker *dtpfrom = nullptr;

    std::int32_t SelectedPartyCode = 0;

    void Form_Load() override;
    void clickOPt();
    void FillTmpPArtyClosing();
    void cmdOk_Click();

protected:
    void CreateControls() override;

private:
    void partyLookup();
};

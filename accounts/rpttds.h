#pragma once
// rpttds: the TDS report, the company's bills of a period with the tax deducted on them.

#include "accounts/accountregister.h"

class rpttds : public AccountRegister {
    Q_OBJECT
public:
    rpttds();

    forms::Label *Label3 = nullptr;
    forms::TextBox *txtdata = nullptr;
    forms::CommandButton *cmdCancel = nullptr;

protected:
    void addControls(double top) override;
    void preview() override;
};

#pragma once
// The Cenvat registers' screens: the Cenvat register of inputs (built in tmpcenreg), the Cenvat
// credit register (the bills themselves, summary or detail) and the PLA credit, PLA debit and
// Cenvat debit registers (the stored entries, the register chosen by the heading's text).

#include "excise/excisereports.h"

class rptCenvatRegister : public ExciseRegisterScreen {
    Q_OBJECT
public:
    rptCenvatRegister();
    forms::Label *Label3 = nullptr;

protected:
    void CreateControls() override;
    void preview() override;
};

class rptCenvatCreditRegister : public ExciseRegisterScreen {
    Q_OBJECT
public:
    rptCenvatCreditRegister();
    forms::Label *Label3 = nullptr;
    forms::CheckBox *chkDtl = nullptr;

protected:
    void CreateControls() override;
    void preview() override;
};

class rptPlaCreditReg : public ExciseRegisterScreen {
    Q_OBJECT
public:
    rptPlaCreditReg();
    forms::Label *lblName = nullptr;

protected:
    void CreateControls() override;
    void preview() override;
};

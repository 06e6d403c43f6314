#pragma once
// frminspectionrpt: prints inspection reports through RptInspectionReport.rpt: the chosen IR
// number's report, or with only a party chosen that party's reports dated in the period, or,
// with neither, every report.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <cstdint>

class frminspectionrpt : public RegisterScreen {
    Q_OBJECT
public:
    frminspectionrpt();

    forms::TextBox *txtdata = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::ComboBox *Cmbir = nullptr;
    forms::DTPicker *dtfrom = nullptr, *dtto = nullptr;
    forms::CommandButton *cmdShow = nullptr, *cmdClose = nullptr;

    // The party last chosen through the lookup; 0: none.
    std::int32_t PartyCode = 0;

    void Form_Load() override;
    void cmdcustname_Click();
    void cmdShow_Click();
    // The selection the print hands the report.
    QString selection() const;

protected:
    void CreateControls() override;
};

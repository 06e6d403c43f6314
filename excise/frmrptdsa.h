#pragma once
// FrmRptDSA: the daily stock account (RG1). The report panel builds TmpDSA for a tariff heading
// or a finished item over a period, full or as the "NIL DSA" listing, and prints it; the panel
// "Opening - Closing" keeps a heading's twelve monthly openings of the financial year in OPDSA.

#include "excise/rg1.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <array>
#include <cstdint>

class FrmRptDSA : public forms::Form {
    Q_OBJECT
public:
    FrmRptDSA();

    // The report panel.
    forms::Label *lblHeading = nullptr;
    forms::ComboBox *cmbtarrif = nullptr, *cmbproduct = nullptr;
    forms::CommandButton *CommandButton1 = nullptr, *cmdcustname = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CheckBox *CheckBox1 = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;

    // The panel "Opening - Closing".
    forms::Frame *fraopcl = nullptr;
    forms::ComboBox *cmbtarrifnoo = nullptr;
    forms::TextBox *txtapr = nullptr, *txtmay = nullptr, *txtjun = nullptr, *txtjuly = nullptr, *txtaug = nullptr,
                   *txtsep = nullptr, *txtoct = nullptr, *txtnov = nullptr, *txtdec = nullptr, *txtjan = nullptr,
                   *txtfeb = nullptr, *txtmarch = nullptr;
    forms::CommandButton *Command2 = nullptr;

    // The codes chosen last in the report panel, 0 until one is chosen.
    std::int32_t DsaHeadCode = 0;
    std::int32_t DsaItemCode = 0;
    // What the last full run left.
    double DsaRunningQty = 0;

    void Form_Load() override;
    void cmdOk_Click();
    void FillTmpDSA();

protected:
    void CreateControls() override;

private:
    std::array<forms::TextBox *, 12> monthBoxes() const;
    void headingLookup();
    void itemLookup();
    void emptyOther(forms::ComboBox *other);
    void openingLookup(int &KeyAscii);
    void loadOpenings();
    void Command2_Click();
    std::int32_t openingHeading() const;

    bool m_emptying = false;
    excise::DsaRequest m_request;
};

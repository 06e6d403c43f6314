#pragma once
// frmbomreport: the BOM consumption report. "&Preview" fills this desk's tmpcommen with the
// company's production-side entries of the period (one item's, or every item's) and the material
// lines each consumed, and prints Crptbomreport.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <cstdint>

class frmbomreport : public forms::Form {
    Q_OBJECT
public:
    frmbomreport();

    forms::Frame *Frame1 = nullptr;
    forms::Frame *framData = nullptr;
    forms::DTPicker *dtfrom = nullptr;            // "From Date"
    forms::DTPicker *dtto = nullptr;              // "To Date"
    forms::TextBox *txtdata = nullptr;            // "Product Name": empty for every item
    forms::CommandButton *cmdcustname = nullptr;  // the item lookup
    forms::CommandButton *cmdShow = nullptr;      // "&Preview"
    forms::CommandButton *cmdClose = nullptr;     // "C&lose"

    // The item chosen last in the lookup; 0 until one is.
    std::int32_t ItemCode = 0;

    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void cmdcustname_Click();
    void cmdShow_Click();
};

#pragma once
// rptTaxSummary, "Tax Summary": the VAT computation of a period (output tax of excise invoices,
// input tax of supplier bills, the VAT payable), or with a tax ledger picked, that ledger's
// postings document by document.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <cstdint>

class rptTaxSummary : public RegisterScreen {
    Q_OBJECT
public:
    rptTaxSummary();

    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtdata = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CommandButton *cmdOk = nullptr, *Command1 = nullptr, *cmdExit = nullptr;

    std::int32_t SelectedTaxCode = 0;
    QString SelectedTaxType;

    void Form_Load() override;
    void cmdOk_Click();
    void BuildTaxSummary();
    void BuildTaxDetail();

protected:
    void CreateControls() override;

private:
    void txtdata_KeyPress(int &keyAscii);
    void print(const QString &templateName, bool detail);
};

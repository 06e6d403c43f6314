#pragma once
// rptQuotationDetail, "Quotation Detail": customers' quotations and enquiries of a period, by
// date, customer, item, region, type of load, consultant or product type.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

class rptQuotationDetail : public RegisterScreen {
    Q_OBJECT
public:
    rptQuotationDetail();

    forms::Label *Label2 = nullptr, *Label1 = nullptr;
    forms::Frame *Frame1 = nullptr, *framData = nullptr;
    forms::OptionButton *optdatewise = nullptr, *optcustwise = nullptr, *optitemwise = nullptr,
                        *Optreginwise = nullptr, *opttypelod = nullptr, *optconsultantwise = nullptr,
                        *optptypewise = nullptr;
    forms::TextBox *txtdata = nullptr;
    forms::CommandButton *cmdcustname = nullptr, *cmdOk = nullptr, *cmdExit = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;

    // The second column of the last pick, trimmed; empty for one-column lookups.
    QString chosenCode() const { return m_code; }

    void Form_Load() override;
    void Form_Resize() override;
    void cleartext();
    void cmdOk_Click();

protected:
    void CreateControls() override;

private:
    int view() const;   // index into the views, -1 for none
    void chooseView(int index);
    void lookup();
    QString m_code;
};

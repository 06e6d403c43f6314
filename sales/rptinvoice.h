#pragma once
// rptInvoice, "Invoice Printout": stored invoices reprinted by a range of numbers (dot-matrix,
// or inkjet/laser with one print per copy ticked), an envelope and a cheque from typed texts.
// It also hosts the frame of the export to the accounting package.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <memory>

namespace tally {
class ExportSession;
}

class rptInvoice : public forms::Form {
    Q_OBJECT
public:
    rptInvoice();
    ~rptInvoice() override;

    forms::Label *lblhead = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::ComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    forms::CheckBox *buyer = nullptr, *transport = nullptr, *assessee = nullptr, *extra = nullptr;
    forms::CommandButton *cmdOk = nullptr, *Command1 = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;

    forms::Frame *Frame3 = nullptr;   // the cheque
    forms::TextBox *Text1 = nullptr, *Text2 = nullptr, *txtRID = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    forms::CommandButton *Command2 = nullptr, *Command3 = nullptr;

    forms::Frame *Frame2 = nullptr;   // the envelope
    forms::TextBox *Text6 = nullptr, *Text5 = nullptr;
    forms::CommandButton *Command4 = nullptr;

    // The export frame "Export to Tally" (rptinvoice_export.cpp runs it).
    forms::Frame *Frame4 = nullptr;
    forms::OptionButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    forms::CheckBox *chkreexport = nullptr;
    forms::TextBox *Txtport = nullptr;
    forms::Frame *Frame5 = nullptr;
    forms::ComboBox *Combo3 = nullptr, *Combo4 = nullptr;
    forms::TextBox *TXTCHLNNOO = nullptr;
    forms::CommandButton *Command5 = nullptr;
    forms::DTPicker *dtfrom = nullptr, *dtto = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;
    // The export's run-wide values; the last voucher's package connection stays open in it.
    std::unique_ptr<tally::ExportSession> exportSession;

    void Form_Load() override;
    void FillComboData();
    void cmdOk_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void exportPeriodChanged();
    void Option_Click(forms::OptionButton *option);
    void chkreexport_Click();
    void Command5_Click();

protected:
    void CreateControls() override;

private:
    // The checks both previews share; false when a message was given.
    bool rangeChecked();
    QString rangeSelection() const;
    void printRange(const QString &copyLabel);
    void createExportControls();
};

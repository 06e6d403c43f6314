#pragma once
// FrmFeddBkEntry: customers' feedback on an invoice, one FeedBackEntry row each: the ratings of
// quality, quantity, delivery and packing ("1" very good to "3" fair), the invoice's quantity,
// the action taken, the next visit (none: Null) and whether an order came. Entry numbers run on
// over the whole table and a new entry's is taken at the save.
//
// Toolbar CmdMenu: 0 "ADD"/"SAVE", 1 "EDIT/LIST", 2 "LIST" (nothing), 3 "DELETE", 5 "EXIT"/
// "CANCEL"; beside it the button Command1 "Print" (PrintButton here: Command1 names the base's
// toolbar array).

#include "common/cmdmenuscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <cstdint>

class FrmFeddBkEntry : public CmdMenuScreen {
    Q_OBJECT
public:
    FrmFeddBkEntry();

    forms::Label *lblHeading = nullptr;
    forms::TextBox *txtEntrNo = nullptr;
    forms::DTPicker *DTPEnqDt = nullptr;
    forms::TextBox *txtCustCd = nullptr, *txtName = nullptr;
    forms::CommandButton *cmdCust = nullptr;
    forms::TextBox *txtEnquiryNo = nullptr, *txtEnqLno = nullptr;
    forms::CommandButton *CmdEnqSel = nullptr;
    forms::ComboBox *cmbAccHead = nullptr;
    forms::TextBox *txtAmt = nullptr;
    forms::ComboBox *cmbRmk = nullptr, *txtRmkDtl = nullptr, *CMBPACKING = nullptr;
    forms::TextBox *txtActionTk = nullptr;
    forms::DTPicker *DTPNxVisit = nullptr;
    forms::CheckBox *chkOrdRcvd = nullptr;
    forms::CommandButton *PrintButton = nullptr;

    // The entry shown for change (0: none).
    std::int32_t ShownEntNo = 0;

    void Form_Load() override;
    void Form_Resize() override;
    bool validate() override;
    bool savrecord() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    bool showrecord(std::int32_t entNo);
    void cleartext() override;
    void SaveClick() override;
    void CANCELCLICK() override;
    void cmdCust_Click();
    void CmdEnqSel_Click();
    void Print_Click();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarEdit() override;
    void toolbarDelete() override;

private:
    entry::Fields fields() const;
};

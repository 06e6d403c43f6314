#pragma once
// frmPLACredit: deposits into the PLA on GAR-7 challans, with the running balance of each duty
// after the deposit and the amount paid with late-payment interest in words. The find list
// shows deposits only; the combined debit's PLA debits are its own.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (closes),
// 5 "EXIT"/"CANCEL". Command2 "Bank Master" opens the bank master in the main window.

#include "excise/findentryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

class frmPLACredit : public FindEntryScreen {
    Q_OBJECT
public:
    frmPLACredit();
    ~frmPLACredit() override;

    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtEntryNo = nullptr;
    forms::TextBox *txtGar = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;
    forms::TextBox *txtParticulars = nullptr;
    forms::ComboBox *txtDrawn = nullptr;
    forms::DTPicker *Dtdate2 = nullptr;
    forms::ComboBox *cmbType = nullptr;
    forms::TextBox *txtNo = nullptr;
    forms::TextBox *txtCenvatDr = nullptr;
    forms::TextBox *txtEdCessDr = nullptr;
    forms::TextBox *txthedcess = nullptr;
    forms::TextBox *TXTPLANO = nullptr;
    forms::TextBox *txtBal1 = nullptr, *txtBal2 = nullptr, *txtbal3 = nullptr;
    forms::TextBox *txtCVD = nullptr;
    forms::CommandButton *Command2 = nullptr;

    void Form_Load() override;
    bool validate() override;
    bool saverecord();
    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    void calbalance();
    void fillGrid() override;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override { Unload(); }

private:
    bool showrecord(std::int32_t entryNo);
    void pickFromList() override;
    // A deposit other than the one being edited carries the challan number.
    bool challanTaken(data::Connection &cn) const;
    void checkChallan();
    void checkYear();
    std::int32_t shownEntry() const;
    entry::SaveTexts m_saveTexts;
};

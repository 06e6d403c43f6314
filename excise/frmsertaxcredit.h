#pragma once
// frmSerTaxCredit: the service-tax credit taken on a provider's bill, one ServiceTaxCr row per
// entry. Entry numbers run on over the whole file; the serial chlnno starts again each year.
// The three "Balance" boxes show the credit still available today, each only when above zero.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (does nothing),
// 5 "EXIT"/"CANCEL".

#include "excise/findentryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>

class frmSerTaxCredit : public FindEntryScreen {
    Q_OBJECT
public:
    frmSerTaxCredit();
    ~frmSerTaxCredit() override;

    forms::Frame *Frame1 = nullptr;
    forms::Frame *Frame8 = nullptr;
    forms::Frame *Frame3 = nullptr;
    forms::Frame *FrameService = nullptr, *FrameCess = nullptr, *FrameHighCess = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;
    forms::TextBox *txtchlnno = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::TextBox *txtbillno = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    forms::TextBox *txtdocno = nullptr;
    forms::TextBox *txteccno = nullptr;
    forms::TextBox *txtaddress = nullptr;
    forms::ComboBox *txtcategory = nullptr;
    forms::TextBox *txtamount = nullptr;
    forms::TextBox *txtdebser = nullptr;
    forms::TextBox *txtdebcess = nullptr;
    forms::TextBox *txtdebhighcess = nullptr;
    forms::TextBox *txtservice = nullptr;
    forms::TextBox *txteducess = nullptr;
    forms::TextBox *txthighcess = nullptr;

    // The entry on the screen: picked from the list or just saved.
    std::int32_t ServiceEntryNo = 0;

    void Form_Load() override;
    bool validate() override;
    bool saverecord();
    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    void fillGrid() override;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override {}

private:
    void showBalances();
    void providerLookup(int &KeyAscii);
    void pickFromList() override;
    bool showrecord(std::int32_t entryNo);
    entry::Fields fields() const;
};

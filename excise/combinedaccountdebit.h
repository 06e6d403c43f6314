#pragma once
// CombinedAccountDebit: the month's duty paid out of the credit accounts. A change of the date
// by the user works out the duty payable and every account's balance for the month; the clerk
// types the debits and saves. The find frame lists the stored debits by Cenvat serial and date.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (does nothing),
// 5 "EXIT"/"CANCEL".

#include "common/entryscreen.h"
#include "excise/combineddebit.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>

class CombinedAccountDebit : public EntryScreen {
    Q_OBJECT
public:
    CombinedAccountDebit();
    ~CombinedAccountDebit() override;

    forms::Label *Label1 = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::ComboBox *cmbPayment = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;
    forms::TextBox *txtplano = nullptr;
    forms::TextBox *txtExEntryNo = nullptr;
    forms::TextBox *txtcapno = nullptr;
    forms::TextBox *txtParticulars = nullptr;
    forms::TextBox *txtEntryNo = nullptr;
    forms::ComboBox *cmbType = nullptr;
    forms::TextBox *TXTREMARK = nullptr;

    forms::Frame *Frame3 = nullptr;
    forms::TextBox *txtCenvatDr = nullptr, *txtEdCessDr = nullptr, *txthedcess = nullptr;
    forms::TextBox *CenVatBal = nullptr, *CenVatDebit = nullptr, *CessBal = nullptr, *CessDebit = nullptr,
                   *CenvatHighCessBal = nullptr, *CenvatHighCessDebit = nullptr;
    forms::TextBox *CapBalance = nullptr, *CapDebit = nullptr, *CapBalanceCess = nullptr, *CapDebitCess = nullptr,
                   *CapHighCessBal = nullptr, *CalDebitHighCess = nullptr;
    forms::TextBox *ServiceBalance = nullptr, *ServiceDebit = nullptr, *ServiceBalanceCess = nullptr,
                   *ServiceDebitCess = nullptr, *SeviceBalHighCess = nullptr, *ServiceDebitHighCess = nullptr;
    forms::TextBox *plabal = nullptr, *pladebit = nullptr, *placess = nullptr, *placessdebit = nullptr,
                   *plahcess = nullptr, *plahcessdebit = nullptr;
    forms::TextBox *addbal = nullptr, *adddebit = nullptr;
    forms::TextBox *txtCVD = nullptr, *txtServiceTax = nullptr;

    forms::Frame *Frame2 = nullptr;
    forms::ComboBox *cmbFrom = nullptr, *cmbTo = nullptr;
    forms::DTPicker *fromDate = nullptr, *ToDate = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr;
    grid::FindGrid *MSFlexGrid1 = nullptr;

    // The entry on the screen: the entry number of its Cenvat row and the pair's document number.
    std::int32_t DebitEntryNo = 0;
    std::int32_t DebitChlnNo = 0;

    void Form_Load() override;
    bool validate() override;
    bool saverecord();
    void cleartext() override;
    void CANCELCLICK() override;
    void PARTICULAR();
    void calbalance() {}
    void fillGrid(const QString &statement, const data::Params &params);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarCancel() override;

private:
    void monthComputation();
    void typeChanged();
    void search();
    void pickFromList();
    bool showrecord(std::int32_t entryNo);
    // The screen sets the date: no month computation.
    void setDate(const rt::Variant &value);
    excise::DebitBook book() const;
    bool m_settingDate = false;
};

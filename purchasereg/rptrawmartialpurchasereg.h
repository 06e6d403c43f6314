#pragma once
// rptRawMartialPurchasereg, the purchase register: the company's supplier bills of a period by
// date, supplier, purchase ledger, item, supplier and item, tax ledger (or the ledger-wise split of
// every bill) and as an all-party summary; beside the prints, the year month by month (grid fa,
// chart MSChart1, totals) with its drill-down into a new ledger view for the month.

#include "common/monthregister.h"
#include "platform/forms/chart.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "purchasereg/purchaseregisters.h"

class rptRawMartialPurchasereg : public MonthRegisterScreen {
    Q_OBJECT
public:
    rptRawMartialPurchasereg();

    forms::Frame *Frame2 = nullptr, *Frame1 = nullptr, *framData = nullptr, *Frame3 = nullptr;
    forms::ComboBox *CMBTYPE1 = nullptr;
    forms::Label *lbltype = nullptr, *lblfrom = nullptr, *lblto = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::OptionButton *optdatewise = nullptr, *optcustwise = nullptr, *optledger = nullptr, *optitemwise = nullptr;
    forms::OptionButton *Optsuppitem = nullptr, *opttax = nullptr, *optsumm = nullptr, *optarea = nullptr;
    forms::CheckBox *Check1 = nullptr;
    forms::Label *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    forms::TextBox *txtdata = nullptr, *txtsuppynm = nullptr, *txtitem = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;

    // The codes chosen last: the main list's, the item box's, the grid's ledger and the supplier
    // of "Supp-Item Rele".
    std::int32_t PickedCode = 0;
    std::int32_t PickedItemCode = 0;
    std::int32_t GridLedgerCode = 0;
    std::int32_t PickedSupplierCode = 0;

    void Form_Load() override;

    void cmdOk_Click();
    void cmdcustname_Click();

public slots:
    void cleartext();
    void fillGridmonth() override;

protected:
    void CreateControls() override;
    QString drillDownLedgerName() const override;

private:
    void chooseView(forms::OptionButton *option);
    void mainList(bool byKey);
    void txtdata_KeyPress(int &keyAscii);
    void txtsuppynm_KeyPress(int &keyAscii);
    void txtitem_KeyPress(int &keyAscii);
    purchasereg::PurchaseView view() const;
    void partyList(const QString &sql);
};

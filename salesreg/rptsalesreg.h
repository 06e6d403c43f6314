#pragma once
// rptSalesReg, "Sales Register": the year's sales printed by date, customer, sales ledger, as a
// ledger-wise split of each invoice, as a summary, by item, by customer and item, and by city;
// beside the prints, the month analysis (grid fa and chart MSChart1) with its drill-down into a
// new ledger view for the month.

#include "common/monthregister.h"
#include "platform/forms/chart.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "salesreg/salesregister.h"

class rptSalesReg : public MonthRegisterScreen {
    Q_OBJECT
public:
    rptSalesReg();

    forms::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;
    forms::OptionButton *OptDt = nullptr, *OptCust = nullptr, *optledger = nullptr, *opttax = nullptr;
    forms::OptionButton *optallsummary = nullptr, *Option1 = nullptr, *Option2 = nullptr, *optarea = nullptr;
    forms::CheckBox *Check1 = nullptr;
    forms::Label *lblfrom = nullptr, *lblto = nullptr, *Label3 = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::ComboBox *cmbInvType = nullptr;
    forms::Frame *Frame1 = nullptr, *Frame3 = nullptr;
    forms::Label *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    forms::TextBox *txtdata = nullptr, *txtpartynm = nullptr, *txtproduct = nullptr;

    // The code of the entry last chosen in the lookup of txtdata or txtproduct.
    std::int32_t SelectedCode = 0;
    QString typeCode() const { return m_typeCode; }

    void Form_Load() override;

    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void fillLedgerSplit();

public slots:
    void cleartext();
    void fillGridmonth() override;

protected:
    void CreateControls() override;
    QString drillDownLedgerName() const override;

private:
    void takeTypeCode();
    void chooseView(forms::OptionButton *option);
    void txtdata_KeyPress(int &keyAscii);
    void txtpartynm_KeyPress(int &keyAscii);
    void txtproduct_KeyPress(int &keyAscii);
    salesreg::View view() const;
    QString customerLookupSql() const;

    QString m_typeCode = QStringLiteral("All");
};

#pragma once
// frmRecptIssueEnt: the receipt and payment voucher (accounts/receiptvoucher.h). A cash or bank
// ledger, the bill grid fa settling a party's open bills line by line, the header amounts and
// the ledger lines built from them into faac. A voucher shown keeps its stored figures.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "VIEW", 3 "DELETE", 4 "PRINT", 5 "CANCEL"/"EXIT"; there is
// no button 2. cmdClose "EXIT" closes at once.

#include "accounts/accountgrid.h"
#include "accounts/receiptvoucher.h"
#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <optional>

class frmRecptIssueEnt : public EntryScreen {
    Q_OBJECT
public:
    // The bill grid's columns.
    enum BillCol {
        LedgerCol = 0, CrDrCol = 1, TypeCol = 2, InvTypeCol = 3, ChlnCol = 4, DateCol = 5, PendingCol = 6,
        BalCol = 7, TdsPerCol = 8, TdsAmtCol = 9, DrPerCol = 10, DrAmtCol = 11, AmountCol = 12,
        InvEntryCol = 13, DiscPerCol = 14, DiscAmtCol = 15, BillCols = 16
    };

    frmRecptIssueEnt();

    forms::Frame *frmType = nullptr;
    forms::OptionButton *optreceipt = nullptr;
    forms::OptionButton *optissue = nullptr;
    forms::OptionButton *optjv = nullptr;
    forms::CheckBox *chkjv = nullptr;
    forms::Label *lblusername = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *cmbTax1 = nullptr;
    forms::TextBox *txtEntNo = nullptr;
    forms::DTPicker *dtpEntDt = nullptr;
    forms::TextBox *txtchqno = nullptr;
    forms::DTPicker *dtpchqdt = nullptr;
    grid::FlexGrid *fa = nullptr;
    accounts::AccountGrid *faac = nullptr;
    forms::TextBox *txtsubtotal = nullptr;
    forms::TextBox *txttdsper = nullptr;
    forms::TextBox *txttdsamt = nullptr;
    forms::TextBox *txtdedper = nullptr;
    forms::TextBox *txtdedamt = nullptr;
    forms::TextBox *txtdiscper = nullptr;
    forms::TextBox *txtdiscamt = nullptr;
    forms::CheckBox *addcheck = nullptr;
    forms::TextBox *txtnarr = nullptr;
    forms::TextBox *txtnetamt = nullptr;
    forms::TextBox *txtdr = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;
    forms::CommandButton *cmdClose = nullptr;

    // The voucher shown (VIEW or the drill-down): what a save rewrites and DELETE removes.
    std::optional<accounts::VoucherKey> ShownVoucher;
    double VoucherBankCode = 0;

    accounts::VoucherMode mode() const;

    void Form_Load() override;
    void Form_Resize() override;
    bool validate() override;
    bool saverecord();
    void cleartext() override;
    void CANCELCLICK() override;
    void Command1_Click(int Index) override;

    // The header amounts from the bill lines (linesChanged) or the boxes, then the ledger lines.
    void CalcNetAmount();
    void CalcNetAmountall();
    void SAVEfillaccountgridnew();
    static QString InvTypeShortName(const QString &name);
    // Shows the stored voucher of the entry number; false when there is none.
    bool showrecord(std::int32_t entryNo);
    void printt();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarView() override;
    void toolbarDelete() override;
    void toolbarPrint() override;
    void toolbarCancel() override;
    void toolbarExit() override;

private:
    void makeBillGrid();
    void setMode(accounts::VoucherMode m);
    void recompute(bool linesChanged);
    void pickAccount(int &KeyAscii);
    void billCellButton(int row, int col);
    void billAfterEdit(int row, int col);
    void billBeforeEdit(int row, int col, bool &cancel);
    void billRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void billKeyDown(int &KeyCode);
    void keepEmptyLastBillLine(int row);
    double cell(int row, int col) const;
    accounts::Voucher voucherOnScreen() const;
    accounts::Series series() const;

    bool m_computing = false;
};

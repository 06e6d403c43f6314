#pragma once
// frmPurchase ("Purchase Entry", "Bill Passing"): a supplier's bill passed against the unbilled
// quantities of the supplier's goods inward notes (or against the item master), with its
// discount, packing, duty and cesses, VAT, TDS and net amount, and its ledger lines. Saved as an
// InvHead row of entrytype "Purchase" and invtype "SupPurchase" with its InvDtl and account rows.
//
// Two pages share the working area: Frameitem (the heading and the item grid fa) and Framecal
// (excise particulars, amounts, taxes and the ledger grid faac); Command2 switches them.
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT", 5 "EXIT"/"CANCEL";
// 6 "SEARCH" and 7 "Close" stand in the find frame Frame3; Command6 "PREV" and Command5 "NEXT".

#include "accounts/accountgrid.h"
#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "purchase/billchain.h"
#include "purchase/billpostings.h"

#include <QString>
#include <cstdint>
#include <vector>

class frmPurchase : public EntryScreen {
    Q_OBJECT
public:
    frmPurchase();

    enum GridColumn {
        ColSrNo = 0, ColDescription = 1, ColPartNo = 2, ColQty = 3, ColUnit = 4, ColRate = 5, ColAmount = 6,
        ColTaxName = 7, ColTaxAmt = 8, ColTotal = 9, ColDiscPer = 10, ColDiscAmt = 11, ColSize = 12, ColGinNo = 13,
        ColGinDate = 14, ColGinEntry = 15, ColPoSrNo = 16, GridColumns = 19,
    };

    // Top strip.
    forms::Label *lblTitle = nullptr;
    forms::ComboBox *cmbEntrytype = nullptr;
    forms::ComboBox *cmbPurchaseType = nullptr;
    forms::Frame *Framevouchertype = nullptr;
    forms::ComboBox *cmbvtype = nullptr;
    forms::CommandButton *Command2 = nullptr;
    forms::CommandButton *Command6 = nullptr;   // "PREV"
    forms::CommandButton *Command5 = nullptr;   // "NEXT"

    // The item page.
    forms::Frame *Frameitem = nullptr;
    forms::TextBox *txtCustName = nullptr;
    forms::ComboBox *cmbSup = nullptr;
    forms::TextBox *TXTCHLNNO = nullptr;
    forms::TextBox *txtEntryno = nullptr;
    forms::DTPicker *dtpEntDt = nullptr;
    forms::TextBox *txtginno = nullptr;
    forms::TextBox *txtbillno = nullptr;
    forms::DTPicker *dtpbilldate = nullptr;
    forms::TextBox *txtpono = nullptr;
    forms::DTPicker *dtpPODate = nullptr;
    forms::TextBox *txtbuyername = nullptr;
    forms::CommandButton *cmdClick = nullptr;    // "Select GIN "
    forms::CommandButton *cmdcustname = nullptr;
    forms::CommandButton *Command3 = nullptr;    // "Click"
    forms::TextBox *cmbTax1 = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtAdd = nullptr;

    // The calculation page.
    forms::Frame *Framecal = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtcustname1 = nullptr;
    forms::TextBox *txtExEntryNo = nullptr;
    forms::DTPicker *dtpexEntdt = nullptr;
    forms::TextBox *txtGateEntryno = nullptr;
    forms::TextBox *txtlrno = nullptr;
    forms::DTPicker *lrdate = nullptr;
    forms::TextBox *txttariffhead = nullptr;
    forms::TextBox *txtdelerbillno = nullptr;
    forms::TextBox *txtTotal = nullptr;
    forms::TextBox *txtdiscper = nullptr;
    forms::TextBox *txtdisc = nullptr;
    forms::TextBox *txtpackper = nullptr;
    forms::TextBox *txtother = nullptr;
    forms::TextBox *txtassamt = nullptr;
    forms::TextBox *txtCenPer = nullptr;
    forms::TextBox *txtcenvat = nullptr;
    forms::TextBox *txtEdcPer = nullptr;
    forms::TextBox *txtedcess = nullptr;
    forms::TextBox *txtHedPer = nullptr;
    forms::TextBox *txthedcess = nullptr;
    forms::TextBox *txtfreight = nullptr;
    forms::TextBox *txtCVD = nullptr;
    forms::ControlArray<forms::Label> Label10;   // 1: "Cenvat" or "Service Tax"
    accounts::AccountGrid *faac = nullptr;
    forms::TextBox *txtdr = nullptr;
    forms::CheckBox *CheckBox1 = nullptr;
    forms::TextBox *txtsubtotal = nullptr;
    forms::TextBox *cmbTax = nullptr;
    forms::TextBox *txtTaxAmt = nullptr;
    forms::TextBox *TXTVAT75 = nullptr;
    forms::TextBox *txtextra = nullptr;
    forms::TextBox *txtGrandTotal = nullptr;
    forms::TextBox *txtremark = nullptr;
    forms::Frame *Frame2 = nullptr;
    forms::TextBox *txtTcsRate = nullptr;
    forms::TextBox *txtTcsAmount = nullptr;

    // The find frame.
    forms::Frame *Frame3 = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    forms::DTPicker *DTPicker4 = nullptr;
    forms::ComboBox *cmbfrmMNo = nullptr;
    forms::ComboBox *cmbToMNo = nullptr;
    forms::ComboBox *cmbsuppliername = nullptr;
    forms::ComboBox *txtbill = nullptr;
    forms::TextBox *txtveh = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;
    forms::Label *Label13 = nullptr;

    // Form state.
    bool AddingNewBill = false;
    bool EditingBill = false;
    double CurrentEntryNo = 0;
    QString BillFilter;
    bool AllPartiesInLookups = false;
    bool SupplierExciseApplicable = false;
    std::int32_t DealerLedgerCode = 0;
    double BillQuantityTotal = 0;
    purchase::BillSettings rounding;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int &KeyAscii) override;

    void ADDCLICK() override;
    void CANCELCLICK() override;
    void enabletext(bool on);
    void cleartext() override;
    void frameToggle();                  // Command2
    void showPage(bool calculation);     // the caption set, then the toggle
    void entryTypeChange();              // cmbEntrytype

    // The amounts (the one computation, billchain.h).
    void PurchaseSetting();
    void recompute(purchase::BillInput changed);
    // False when an amount typed or worked out is too large to hold.
    bool amountsHold() const;
    void holdAmounts(bool held) { m_amountsHeld = held; }
    void calTotal();

    // Header lookups and the goods inward selection.
    void supplierLookup(bool byKey);
    void supplierButton();
    void selectGin();                    // "Select GIN "
    void ginLineLookup(int &KeyAscii);   // a key in txtginno
    QString ginLinesQuery() const;       // the supplier's open goods inward lines, any year
    // A goods inward note chosen (note, challan, its date, order): into the heading.
    void showGinChosen(const QStringList &chosen);
    void voucherTypeLookup();
    void taxLedgerLookup(int KeyAscii);
    void ledgerBoxLookup(bool allLedgers);
    void tariffLookup();
    void vehicleLookup();
    void dealerLookup();
    void findSupplierLookup();
    void findVehicleLookup();
    QString ledgerLookupSql(bool allLedgers) const;

    // The item grid.
    void FillGirdCombo();
    void itemPick(int row);
    void lineEdited(int row, int col);
    void tariffOfRow(int row);

    // The ledger lines, the save, the find list, the display, delete, step and print.
    void SAVEfillaccountgridnew();
    void calTotalfacc();
    void remarkEnter();
    // The bill as its ledger lines see it (boxes and lines as the save stores them), the grid's
    // lines, the user's own among them, and the lines the save posts.
    purchase::BillDocument ledgerDocument(data::Connection &connection) const;
    std::vector<accounts::PostingLine> shownLedgerLines() const;
    std::vector<accounts::PostingLine> ownLedgerLines(data::Connection &connection) const;
    std::vector<accounts::PostingLine> postedLedgerLines(data::Connection &connection) const;
    bool validate() override;
    // validate's checks in their order; a failed read raises.
    bool checks();
    bool saverecord();
    void fillGrid();
    void findListChoose();
    void showrecord(double entryNo);
    void printPurchase();
    void stepBill(int direction);        // NEXT +1, PREV -1
    QString selectionFormula() const;

    // The supplier of the name in txtCustName (0 for none).
    std::int32_t supplierCode() const;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void toolbarPrint() override;
    void toolbarCancel() override;
    void toolbarOther(int Index) override;

private:
    void buildTop();
    void buildItemPage();
    void buildCalcPage();
    void buildFind();
    void attachAmounts();
    void attachLookups();
    void attachGrid();
    void attachKeys();
    void attachLedgerGrid();
    QString setting(const char *column) const;
    void proposeNumbers();
    purchase::BillBoxes boxes() const;
    void putBoxes(const purchase::BillBoxes &b);
    purchase::BillMasters masters() const;

    void chainKeyPress(forms::Control *field, int &KeyAscii);
    void chainKeyDown(forms::Control *field, int &KeyCode);
    void gridKeyPressEdit(int row, int col, int &KeyAscii);
    void gridKeyPress(int &KeyAscii);
    void gridKeyDown(int &KeyCode);
    void cellMoved(grid::FlexGrid &grid, int oldRow, int oldCol, int newRow, int newCol);

    void ledgerKeyPressEdit(int row, int col, int &KeyAscii);
    void ledgerKeyPress(int &KeyAscii);
    void ledgerAfterEdit(int row, int col);
    void pickLedgerInto(int row, bool allLedgers);

    bool m_amountsHeld = false;
    bool m_computing = false;
    bool m_showing = false;
    bool m_numbersListed = false;
};

#pragma once
// frmInvoice: the sales-side bills of the InvHead family "Invoice" (excise and labour-charge
// invoices, supplementary and proforma invoices, credit and debit notes, the two rejections).
// A clerk chooses the type (its number proposed), names the customer, picks each line from the
// customer's orders, goods-inward notes, material receipts or the items, and every amount follows
// through the one amount computation (sales/invoicechain.h).
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT", 5 "EXIT"/"CANCEL";
// 6 "SEARCH" and 8 "CLOSE" stand in the find frame (there is no 7).

#include "accounts/accountgrid.h"
#include "common/entryscreen.h"
#include "common/frmfind.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "sales/invoicechain.h"
#include "sales/invoicepostings.h"

#include <QSet>
#include <QString>
#include <cstdint>

namespace data {
class Recordset;
}
#include <map>

class frmInvoice : public EntryScreen {
    Q_OBJECT
public:
    frmInvoice();

    // Columns of the line grid fa.
    enum GridColumn {
        ColPartNo = 0, ColDescription = 1, ColSize = 2, ColQty = 3, ColUnit = 4, ColRate = 5, ColAmount = 6,
        ColPkgBox = 7, ColSanVal = 8, ColPerBox = 9, ColDiscPer = 10, ColDiscAmt = 11, ColPoNo = 12,
        ColPoDate = 13, ColVatName = 14, ColVatAmt = 15, ColTotal = 16, ColStock = 17, ColPoSrNo = 18,
        ColPrevRate = 19, ColGinNo = 20, ColChallanNo = 21, ColGinDate = 22, ColWeight = 23, ColSpare = 24,
        GridColumns = 25,
    };

    // Top strip.
    forms::ComboBox *cmbInvType = nullptr;
    forms::Label *lblhead = nullptr;
    forms::Label *lblNoQuantity = nullptr;   // shown while the lines are saved without quantity
    forms::CommandButton *Command6 = nullptr;   // the frame switch
    forms::ComboBox *cmbvtype = nullptr;
    forms::CommandButton *Command4 = nullptr;   // "PREV"
    forms::CommandButton *Command5 = nullptr;   // "NEXT"

    // The item frame.
    forms::Frame *Frameitem = nullptr;
    forms::TextBox *cmbcustname = nullptr;
    forms::TextBox *txtchlnno = nullptr;
    forms::TextBox *txtentryno = nullptr;       // hidden
    forms::DTPicker *DTPicker1 = nullptr;
    forms::DTPicker *dtpissuetime = nullptr;
    forms::DTPicker *dtpremovetime = nullptr;
    forms::TextBox *TXTtimeinword = nullptr;    // hidden
    forms::TextBox *cmbPo = nullptr;
    forms::DTPicker *dtPoDates = nullptr;
    forms::TextBox *txtpackig2 = nullptr;
    forms::DTPicker *DTPicker4 = nullptr;
    forms::Frame *framConsgn = nullptr;
    forms::TextBox *txtconsineename = nullptr;
    forms::TextBox *txtconsingneeaddr = nullptr;
    forms::CommandButton *cmdcongn = nullptr;
    forms::CheckBox *chkbomornot = nullptr;
    forms::TextBox *txtvehno = nullptr;
    forms::TextBox *cmbTax1 = nullptr;          // hidden
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::Frame *FrmDetails = nullptr;
    grid::FlexGrid *fa1 = nullptr;
    forms::CommandButton *cmdDetailSave = nullptr;
    forms::CommandButton *cmdDetailClose = nullptr;

    // The calculation frame.
    forms::Frame *Framecal = nullptr;
    forms::TextBox *txtTotal = nullptr;
    forms::TextBox *txtdiscper = nullptr;
    forms::TextBox *txtdisc = nullptr;
    forms::TextBox *txtpackper = nullptr;
    forms::TextBox *txtpackamt = nullptr;
    forms::TextBox *txtassamt = nullptr;
    forms::TextBox *txtcenvatper = nullptr;
    forms::TextBox *txtcenvat = nullptr;
    forms::TextBox *txteduper = nullptr;
    forms::TextBox *txtedcess = nullptr;
    forms::TextBox *txtheduper = nullptr;
    forms::TextBox *txthedcess = nullptr;
    forms::TextBox *txtsubtotal = nullptr;
    forms::TextBox *cmbTax = nullptr;
    forms::TextBox *txtVatPer = nullptr;
    forms::TextBox *txtMVat = nullptr;
    forms::TextBox *txtTcsRate = nullptr;
    forms::TextBox *txtTcsAmount = nullptr;
    forms::TextBox *txtfreight = nullptr;
    forms::TextBox *txtmot = nullptr;
    forms::TextBox *txttariffhead = nullptr;
    forms::CommandButton *cmdtariffhead = nullptr;
    forms::TextBox *txtnoofbox = nullptr;
    forms::DTPicker *dtpcrday = nullptr;
    forms::TextBox *txttransport = nullptr;
    forms::TextBox *txtpackig = nullptr;
    forms::Frame *FrameKind = nullptr;          // "Invoice Type"
    forms::ComboBox *CMBCT = nullptr;
    forms::DTPicker *DTPTestdate = nullptr;
    forms::TextBox *Txttestno = nullptr;
    forms::TextBox *txtDelirvNote = nullptr;
    forms::TextBox *txtremark = nullptr;
    forms::TextBox *txtpackig1 = nullptr;
    forms::TextBox *txtpackig3 = nullptr;
    forms::TextBox *txtdr = nullptr;
    forms::TextBox *txtdebittotal = nullptr;
    forms::TextBox *txtnetamount = nullptr;
    accounts::AccountGrid *faac = nullptr;

    // The find frame.
    forms::Frame *Frame3 = nullptr;
    forms::ComboBox *Combo2 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    forms::ComboBox *cmbcust = nullptr;
    forms::ComboBox *cmbpono = nullptr;
    grid::FlexGrid *MSFlexGrid2 = nullptr;

    // Settings switches, read at load; all off without a settings row.
    sales::ChainSettings chain;
    bool invnoSwitch = false, sepli = false, sepwi = false, freightreq = false;
    bool stopscreen = false;
    std::int32_t ConsigneeNumber = 0;
    std::int32_t ItemCode = 0;   // the item of the line handled last
    // Set by the monthly fill: committed lines are no longer held to an order's open quantity.
    bool LineWithoutOrder = false;

    void Form_Load() override;
    // The find frame's two lists of the invoice numbers, read when it first shows.
    void fillFindNumbers();
    void Form_Resize() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;

    void enabletext(bool on);
    void cleartext() override;
    void FillGirdCombo();
    void ADDCLICK() override;
    void CANCELCLICK() override;

    // The type list: the type applied (its columns and its number); Enter starts a new invoice
    // when none is open.
    void cmbInvTypeClick();
    void cmbInvTypeEnter();
    void CMBCTClick();
    void chkbomornotClick();
    void frameSwitch();

    // The customer named on screen: its party code, 0 when the name names no party.
    std::int32_t customerCode() const;
    // The party code of a customer's name (the customer box's text its one parameter); a
    // statement may take it as a subquery.
    static const QString CustomerCodeStatement;

    // The line grid.
    void itemPick(int row, int col);
    void lineEdited(int row, int col);
    void calTotal();

    // Every amount box from the one computation. calTotal, after a change of the lines, first
    // empties the tax ledger and its rate, and a discount or packing the settings do not compute.
    void recompute();
    // The chain's inputs as the screen holds them; false when an amount is too large to hold.
    sales::ChainInputs chainInputs() const;
    bool amountsHold() const;
    // A stored invoice's figures go into the boxes as stored while this holds.
    void holdAmounts(bool held) { m_amountsHeld = held; }

    // The tariff heading's rates into the three rate boxes (0 without a ChptMast row).
    void takeTariffRates();

    // The ledger grid: built from the amounts (the customer first, the sales ledger left to the
    // user), its credit total into txtdr, and its lines posted inside the caller's transaction.
    void SAVEfillaccountgridnew();
    void calTotalfacc();
    // The invoice as its ledger lines see it (boxes and lines as the save stores them), the
    // grid's lines, and the lines the save posts: the document's, with the user's own lines.
    sales::InvoiceDocument ledgerDocument(data::Connection &connection) const;
    std::vector<accounts::PostingLine> shownLedgerLines() const;
    std::vector<accounts::PostingLine> postedLedgerLines(data::Connection &connection) const;
    std::vector<accounts::PostingLine> postedLedgerLines(data::Connection &connection,
                                                      const sales::InvoiceLedgers &ledgers) const;
    // The sales ledger the user chose: the first of the user's lines with a credit.
    QString chosenSalesLedger(data::Connection &connection, const sales::InvoiceLedgers &ledgers) const;
    void savegridledger(data::Connection &connection);
    // Enter at the end of the charges: the grid rebuilt with an empty line for the sales ledger.
    void chargesDone();
    // The grid's lines posted under the key given (the save takes its numbers inside its write).
    void savegridledger(data::Connection &connection, std::int32_t entryNo, std::int32_t invoiceNo,
                        const sales::InvoiceLedgers &ledgers);

    // The checks before a save, in their fixed order; the save of head, lines, order balances,
    // postings and the outstanding balance in one write.
    bool validate() override;
    bool saverecord();
    // The find list from the find frame's criteria; the invoice chosen in it shown.
    void fillGrid();
    void findListChoose();
    // The stored invoice of the entry number on the screen, its stored figures as they are.
    // False when there is none (the line grid emptied, nothing else changed).
    bool showrecord(std::int32_t entryNo);
    // "Take Preview?", then one copy or four by the setting B.
    void printInvoice();
    void prevClick();
    void nextClick();

    // The material-receipt detail frame: the pick of the customer's open receipt lines, its
    // checks and question, and the delivery challan it writes (head, lines and each returned
    // receipt line's pending quantity in one write). delivrysaverecord answers the challan's
    // number, 0 when nothing was written (said already; the rows stay).
    void detailPick(int row, int col);
    void detailSave();
    void detailClose();
    std::int32_t delivrysaverecord();
    // The invoice date changed: a labour-charge invoice with the monthly setting takes the
    // lines of the customer's delivery challans of that month.
    void invoiceDateChanged();
    void fillMonthlyLI();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarCancel() override;
    void toolbarExit() override;
    void toolbarOther(int Index) override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void toolbarPrint() override;

private:
    void markStockUse(data::Connection &cn);
    void buildTop();
    void buildItemFrame();
    void buildCalcFrame();
    void buildFind();
    void buildGrids();
    void attachHandlers();
    void attachDetailHandlers();
    QString setting(const char *column) const;
    // Reads the settings row and sets the switches; false (the error shown) when it could not be
    // read. settingsReady reads it again while it has not been read: the screen opens no entry
    // and works nothing out on switches it does not know.
    bool applySettings();
    bool settingsReady();
    bool settingOn(const char *column) const { return setting(column) == QLatin1String("Y"); }
    void proposeNumber(bool perType);
    void attachToolbarHandlers();
    void itemFrameForward();
    void calcFrameForward();
    // Another invoice of the year (of any company) holds the number: the two tests of the checks.
    bool numberTaken(data::Connection &connection, std::int32_t number, std::int32_t ownEntry) const;
    // `withQuantity`: the lines carry their quantities (rate-difference invoices carry none).
    void savegrid(data::Connection &connection, std::int32_t entryNo, std::int32_t invoiceNo, bool withQuantity);
    void browseStep(int step);
    void findListKeyPress(int &KeyAscii);
    void lockRateBoxes();

    // Picks.
    void fillPick(int row, int list);
    // A line's discount, amount, VAT and total from its quantity, rate, discount and VAT ledger.
    void computeLine(int row);
    bool duplicateItem(int row) const;
    void gridKeyDown(int &KeyCode, int Shift);
    void gridKeyPress(int &KeyAscii);
    void gridRowColChange(int oldRow, int oldCol, int newRow, int newCol, grid::FlexGrid *grid);
    void sizeBoxKeyDown(int &KeyCode);
    // The consignee and tariff lists; a key in their boxes moves on after, their buttons do not.
    void consigneePick(bool moveOn = true);
    void tariffPick(bool moveOn = true);
    void customerPick();
    void orderPick(int &KeyAscii);
    void taxLedgerPick(int key);
    void vehiclePick();
    void attachFieldChain();
    void fieldKeyPress(forms::Control *field, int &KeyAscii);
    void fieldKeyDown(forms::Control *field, int &KeyCode);
    // The focus to the field, or past it along the same way when it cannot take the focus.
    void moveTo(forms::Control *target, int way);
    std::int32_t itemCodeOf(int row) const;
    // A stored line's row appended to fa from a query of StoredLineColumns of InvDtl d with
    // StoredLineJoins (its row number).
    static const QString StoredLineColumns, StoredLineJoins;
    // A stored invoice's head with the names its codes stand for and its consignee's name and
    // address (ShownNames columns), read in one statement.
    static const QString ShownHeadStatement;
    static const char *const ShownNames[7];
    // The goods inward lookup's columns up to the type, as the order box's list and a line's show
    // them; each adds its own after.
    static std::vector<HelpColumn> goodsInwardColumns(std::initializer_list<HelpColumn> more);
    int putStoredLine(const data::Recordset &d);
    double quantityElsewhere(int row, std::int32_t item, const QString &orderNo, const QString &orderLine) const;

    struct Hop {
        forms::Control *enter = nullptr, *forward = nullptr, *back = nullptr;
    };
    std::map<forms::Control *, Hop> m_hops;   // the field chain: where Enter and the arrows lead
    bool m_amountsHeld = false;
    // What the invoice shown was stored under: an edit replaces it.
    struct StoredKey {
        std::int32_t entryNo = 0, invoiceNo = 0;
        QString type, tariff;
    };
    StoredKey m_stored;
    std::int32_t m_proposed = 0;   // the number ADD or the type proposed
    bool m_computing = false;
    bool m_tooLargeShown = false;   // the last computation met an amount too large, and said so
    bool m_showing = false;   // a stored invoice is being written into the boxes: no reaction runs
    // The boxes a show writes: cleartext leaves them to it, so each is written once.
    QSet<const QObject *> m_keptForShow;
    // The settings row as the load read it, for the load's own switches (null: no row).
    const entry::Record *m_loadSettings = nullptr;
    bool m_loading = false;
    bool m_settingsRead = false;
    bool m_findNumbersRead = false;
};

#pragma once
// frmInwMain: the inward note of goods a sub-contractor brings back against the firm's 57F4
// outward challans: one GINHead row ("Inward") with its GINdetl lines, each naming the challan
// line it answers. With "BOM ITEM CONVERSION" ticked the goods come back as other items: the
// frame FrmDetails holds the products made from the returned line's item, and the save writes
// them as a conversion note of their own (GINHead.mainentryno names the main note).
//
// A save writes head, lines, the challan lines' pending, the purchase balances, the stock marks
// and the conversion note in one transaction, its numbers taken inside it.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (the find frame, keeping its
// caption), 4 "PRINT" (nothing), 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" and 7 "CANCEL".

#include "common/challanscreen.h"
#include "common/keyedlookup.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "subcontract/inwardbalance.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class frmInwMain : public ChallanScreen {
    Q_OBJECT
public:
    frmInwMain();

    // Columns of the returned-lines grid fa.
    enum GridColumn {
        ColChlnNo = 0, ColPartNo = 1, ColDescription = 2, ColUnit = 3, ColOtrQty = 4, ColChallanQty = 5,
        ColRejQty = 6, ColOkQty = 7, ColUnprQty = 8, ColBalQty = 9, ColPoNo = 10, ColPoDate = 11, ColSize = 12,
        ColRate = 13, ColAmount = 14, ColOutEntryNo = 15, ColOutDate = 16, ColPosrNo = 17, ColClose = 18,
        GridColumns = 21,
    };
    // Columns of the conversion grid fa1.
    enum BomColumn { BomPartNo = 0, BomDescription = 1, BomQty = 2, BomInQty = 3, BomTotal = 4, BomColumns = 12 };

    forms::Label *Label1 = nullptr;   // "INWARD ENTRY"
    forms::Frame *Frame1 = nullptr;   // the entry area
    forms::Frame *Frame2 = nullptr;   // the header
    forms::TextBox *txtCustName = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::TextBox *txtginno = nullptr;
    forms::DTPicker *dtpgin = nullptr;
    forms::TextBox *txtchln = nullptr;
    forms::DTPicker *dtpchln = nullptr;
    forms::TextBox *txtvehno = nullptr;
    forms::TextBox *BILLNO = nullptr;
    forms::CommandButton *CommandButton1 = nullptr;
    forms::DTPicker *billdate = nullptr;
    forms::ComboBox *cmbrem = nullptr;
    forms::TextBox *txtGateEntryno = nullptr;
    forms::CheckBox *chkbomconnect = nullptr;
    // Hidden header fields.
    forms::TextBox *TXTINWARD = nullptr;
    forms::ComboBox *cmbvtype = nullptr;
    forms::CommandButton *cmdaccountname = nullptr;
    forms::ComboBox *cmbTax1 = nullptr;
    forms::CommandButton *Command4 = nullptr;
    forms::ComboBox *txtRcptPOno = nullptr;
    forms::ComboBox *cmbType = nullptr;

    forms::Frame *Frame3 = nullptr;   // the lines
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtremark = nullptr;
    forms::Label *lblAmount = nullptr;

    // The BOM item conversion.
    forms::Frame *FrmDetails = nullptr;
    grid::FlexGrid *fa1 = nullptr;
    forms::TextBox *txtbomtotal = nullptr;
    forms::CommandButton *Command2 = nullptr;   // "SAVE": holds the products
    forms::CommandButton *Command3 = nullptr;   // "Close"

    // The find frame.
    forms::Frame *Frame4 = nullptr;
    forms::ComboBox *Combo2 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::TextBox *txtsuppname = nullptr;
    forms::CommandButton *cmdSuppname = nullptr;
    forms::TextBox *txtveh = nullptr;
    forms::TextBox *txtchallanno = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;
    forms::Label *Label4 = nullptr;   // "Records Found :"

    double CurrentEntryNo = 0;
    int ConversionRow = 1;

    void Form_Load() override;

    void enabletext(bool on) override;
    void cleartext() override;
    void CANCELCLICK() override;
    bool validate() override;
    bool saverecord() override;
    void fillGrid() override;
    bool showrecord(double entryNo);
    void FillGirdCombo();
    void fillBomGrid();
    void calBomTotal();

    // The lookups and picks, as the user's keys and clicks reach them.
    void partyLookup(bool byKey);
    void vehicleLookup();
    void orderLookup();
    void ledgerLookup(bool byKey);
    void accountLookup();
    void findPartyLookup() override;
    void linePick(int row);
    void productPick(int row);
    void findListChoose() override;
    void conversionSave();   // the frame's "SAVE"

    // The products the frame's "SAVE" holds for the main save, and the returned line's challan.
    struct Product {
        QString partNo, description;
        double pieces = 0;
    };
    const std::vector<Product> &heldProducts() const { return m_held; }

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;

private:
    void buildHeader();
    void buildLines();
    void buildConversion();
    void buildFind();
    void attachKeys();

    QString setting(const char *column) const;
    // A row's item by its part number and description: during a save, from the save's one look-up.
    data::Params itemKey(int row) const;
    std::int32_t itemCode(int row) const;
    // The challan line a row names; nullopt for a row naming none.
    std::optional<subcontract::ChallanLineKey> keyOfRow(int row, std::int32_t party) const;
    // What the row may still take back of its challan line: the line's open quantity less the
    // other rows on it; nullopt when the row names no open challan line.
    std::optional<double> availableForRow(data::Connection &connection, std::int32_t party, int row) const;
    QString pendingText(double available) const;
    double nextGateNumber(data::Connection &connection) const;
    double nextGinNumber(data::Connection &connection) const;
    bool duplicateChallan(data::Connection &connection, std::int32_t party) const;

    void gridAfterEdit(int row, int col);
    void gridKeyDown(int &KeyCode, int Shift);
    void gridKeyPress(int &KeyAscii);
    void bomAfterEdit(int row);
    void bomKeyDown(int &KeyCode);
    void bomClick();
    void chainKeyPress(forms::Control *field, int &KeyAscii);
    void chainKeyDown(forms::Control *field, int &KeyCode);
    void writeConversion(data::Connection &connection, std::int32_t mainEntry);
    // What the note's head and its conversion note's share: the numbers, dates, party and bill.
    entry::Fields noteHead() const;

    std::vector<Product> m_held;
    QString m_heldChallan;            // col 0 of the returned line the products were held for
    double m_proposedGin = 0, m_proposedGate = 0;
    std::int32_t m_party = 0;         // the party the save found
    std::int32_t m_takenEntry = 0;
    double m_takenGin = 0, m_takenGate = 0;
    std::vector<subcontract::ChallanRef> m_earlierChallans;   // what an edit's old lines named
    std::optional<KeyedLookup> m_itemCodes;                    // the items of a save's lines
};

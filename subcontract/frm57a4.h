#pragma once
// frm57A4: the 57F4 outward challan, material of the firm sent to a sub-contractor for job work.
// One InvHead row ("Outward", "CO") with its InvDtl lines; each line keeps what is still out, and
// a line taken from the sub-contractor's "IPO" order line keeps that line's balance
// (subcontract/challanbalance.h).
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (the find frame, keeping its
// caption), 4 "PRINT", 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" and 7 "CANCEL", never
// shown. "PREV" and "NEXT" step through the company's challans of the year. A save writes head,
// lines, both balances and the stock marks in one transaction, its numbers taken inside it.

#include "common/challanscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "subcontract/challanbalance.h"

#include <QString>
#include <cstdint>
#include <vector>

class frm57A4 : public ChallanScreen {
    Q_OBJECT
public:
    frm57A4();

    // Columns of the line grid fa.
    enum GridColumn {
        ColSrNo = 0, ColPoSrNo = 1, ColPartNo = 2, ColDescription = 3, ColDrgNo = 4, ColStock = 5, ColThk = 6,
        ColRod = 7, ColId = 8, ColRThk = 9, ColQty = 10, ColUnit = 11, ColWeight = 12, ColProcess = 13, ColRate = 14,
        ColAmount = 15, ColRemark = 16, ColSize = 17, ColPoNo = 18, ColPoDate = 19, ColClose = 20, ColSpare = 21,
        GridColumns = 22,
    };

    forms::Label *Label10 = nullptr;
    forms::Frame *frmMain = nullptr;

    // The header.
    forms::Frame *frmHeader = nullptr;
    forms::TextBox *txtcustname = nullptr;
    forms::TextBox *txtchlnno = nullptr;
    forms::DTPicker *DTPCust = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;   // the issue time
    forms::TextBox *txtvehicleno = nullptr;
    forms::TextBox *TXTREMARK = nullptr;
    forms::TextBox *BILLNO = nullptr;
    forms::TextBox *txtpo = nullptr;
    forms::TextBox *txtprocessname = nullptr;
    forms::ComboBox *cmbTax1 = nullptr;     // the sales ledger
    forms::CommandButton *Command3 = nullptr;
    forms::TextBox *txtentryno = nullptr;   // hidden
    forms::ComboBox *Projectname = nullptr; // hidden: the challan type
    forms::ComboBox *cmbvtype = nullptr;    // hidden: the voucher type

    // The lines and the footer.
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::TextBox *txtnoofbox = nullptr;
    forms::DTPicker *dtpcrday = nullptr;
    forms::TextBox *txtDelirvNote = nullptr;
    forms::TextBox *txttotalqty = nullptr;
    forms::TextBox *txtpackig = nullptr;
    forms::TextBox *txtpackig1 = nullptr;
    forms::TextBox *txtpackig2 = nullptr;
    forms::TextBox *txttransport = nullptr;

    // Browsing.
    forms::CommandButton *Command4 = nullptr;   // "PREV"
    forms::CommandButton *Command5 = nullptr;   // "NEXT"

    // The find frame.
    forms::Frame *Frame1 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::ComboBox *Combo4 = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    forms::DTPicker *DTPicker4 = nullptr;
    forms::ComboBox *cmbsubname = nullptr;
    forms::ComboBox *txtveh = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;
    forms::Label *Label11 = nullptr;

    void Form_Load() override;

    void enabletext(bool on) override;
    void cleartext() override;
    void CANCELCLICK() override;
    bool validate() override;
    bool saverecord() override;
    void fillGrid() override;
    bool showrecord(std::int32_t entryNo);
    void FillGirdCombo();
    void TotalQty();
    void printChallan();

    // The lookups, the pick and the list, as the user's keys and clicks reach them.
    void partyLookup();
    void vehicleLookup(bool intoFind);
    void tariffLookup();
    void ledgerLookup();
    void findPartyLookup() override;
    void itemPick(int row);
    void findListChoose() override;
    void browseChallan(int step);   // -1 "PREV", +1 "NEXT"

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void toolbarPrint() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;

private:
    void buildHeader();
    void buildDetail();
    void buildFind();
    void attachKeys();

    QString setting(const char *column) const;
    // The next challan number of the company in the year ("REG" rows only).
    std::int32_t nextChallanNumber(data::Connection &connection) const;
    // Another challan of the company in the year than `exceptEntry` carries the number.
    bool challanNumberTaken(data::Connection &connection, std::int32_t number, std::int32_t exceptEntry = 0) const;
    // EDIT of a challan that inward notes quote: its number, sub-contractor and date are locked,
    // since the returns are matched on them.
    void lockQuotedChallan();
    // The grid rows a save stores (a part number or a description), the items of rows
    // [first, last) of them, and the (item, POSRNO) of each, as the save would store it.
    static constexpr std::size_t LinesPerStatement = 100;
    std::vector<int> storedRows() const;
    std::vector<std::int32_t> itemCodes(data::Connection &connection, const std::vector<int> &rows, std::size_t first,
                                        std::size_t last) const;
    std::vector<subcontract::QuotedLine> gridLineKeys(data::Connection &connection) const;
    void dueDate();

    void gridAfterEdit(int row, int col);
    void gridKeyDown(int &KeyCode, int Shift);
    void gridKeyPress(int &KeyAscii);
    // The line's STOCK: its item's stock on hand less the quantity; false when the test refused it.
    bool stockColumn(int row, bool test);
    void chainKeyPress(forms::Control *field, int &KeyAscii);
    void chainKeyDown(forms::Control *field, int &KeyCode);

    std::int32_t m_takenEntry = 0;
    std::int32_t m_takenNumber = 0;
    std::int32_t m_proposedNumber = 0;
    std::int32_t m_party = 0;                                   // the party the save found
    bool m_quoted = false;                                      // the challan in EDIT has returns
    std::vector<subcontract::OrderLineKey> m_earlierOrderLines; // what an edit's old lines named
};

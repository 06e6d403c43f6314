#pragma once
// frmtransferstock: a quantity of one item (the sender) turned into quantities of others (the
// recipients). One wipHeader row of type "Transfer" and one wipDetail row per recipient; entry and
// batch numbers are shared with the production entries of the same tables.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (rptwip1.rpt),
// 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" and 7 "CLOSE". A save writes head, lines and
// usage marks in one transaction, its numbers taken inside it.

#include "common/findframescreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <cstdint>

class frmtransferstock : public FindFrameScreen {
    Q_OBJECT
public:
    frmtransferstock();

    enum GridColumn {
        ColSrNo = 0, ColPartNo = 1, ColDescription = 2, ColUnit = 3, ColBomQty = 4, ColQty = 5, ColProdCode = 6,
        ColStock = 7, ColRate = 8, ColAmount = 9, ColScrap = 10, ColScrapQty = 11, GridColumns = 15,
    };

    forms::Label *Label1 = nullptr;
    forms::Frame *frmMain = nullptr;
    forms::TextBox *txtEntNo = nullptr;
    forms::DTPicker *dtpEntDt = nullptr;
    forms::TextBox *txtBNo = nullptr;
    forms::TextBox *txtstep = nullptr;
    forms::TextBox *machine = nullptr;
    forms::CommandButton *CommandButton1 = nullptr;
    forms::TextBox *operator_ = nullptr;   // "operator"
    forms::ComboBox *cmbcustname = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::TextBox *txtItemDesc = nullptr;
    forms::TextBox *txtstock = nullptr;
    forms::TextBox *txtclosing = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtqty = nullptr;

    forms::Frame *Frame1 = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    forms::ComboBox *cmbcname = nullptr;
    forms::CommandButton *cmdfilterCustname = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;

    // Kept by the screen: the sender, the process and the list's item filter, by code.
    std::int32_t SenderCode = 0;
    std::int32_t ProcessCode = 0;
    std::int32_t FilterCode = 0;

    void Form_Load() override;

    void calTotal();
    // A line the save writes: one naming an item or a description.
    bool recipientLine(int row) const;
    void cleartext() override;
    bool validate() override;
    void FillGirdCombo();
    bool saverecord() override;
    bool showrecord(std::int32_t entryNo);
    void fillGrid() override;
    void printTransfer();

    void senderLookup();
    void processLookup();
    void itemPick(int row);
    void filterLookup();
    void findListChoose();
    void gridAfterEdit(int row);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void toolbarPrint() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;

private:
    void buildHeader();
    void buildFind();
    void attachKeys();
    QString setting(const char *column) const;
    // The largest batch number plus one, as a number.
    static std::int32_t nextBatch(data::Connection &connection);
    static std::int32_t nextEntry(data::Connection &connection);
    // A recipient cell that must be a number and is not: the refusal's text, else empty.
    QString badNumber() const;

    std::int32_t m_shownEntry = 0;   // the transfer shown or being edited
    std::int32_t m_senderItem = 0;   // ITEMCODE of the lines, found inside the save
};

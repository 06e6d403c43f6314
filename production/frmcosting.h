#pragma once
// FRMcosting: the production costing sheet of one produced item. Its material lines come from
// the item's production entries of a period, or from the bills of material that use a picked
// material (with a stock test per line); further cost heads and three totals follow. A sheet is
// a wipHeader row of type "Cost" with wipDetail and wipCOST lines.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (no action),
// 5 "EXIT"/"CANCEL"; on the find frame 6 "SEARCH" and 7 "CLOSE".

#include "production/productfindscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "production/costing.h"

#include <cstdint>

class FRMcosting : public ProductFindScreen {
    Q_OBJECT
public:
    enum Column {
        SrNoCol = 0, ItemSizeCol, DescriptionCol, UnitCol, BomQtyCol, ConsumesCol, ProductcodeCol, StockCol, RateCol,
        AmountCol
    };
    enum CostColumn { CostDescriptionCol = 0, CostAmountCol = 1 };

    FRMcosting();

    forms::Label *lblHeading = nullptr;
    forms::Frame *frmHeader = nullptr;
    forms::TextBox *TXTQTY = nullptr;            // "Product Qty"
    forms::DTPicker *dtpEntDt = nullptr;         // "Entry Date"
    forms::DTPicker *DTPicker1 = nullptr;        // "FROM Date"
    forms::DTPicker *DTPicker4 = nullptr;        // "TO Date"
    forms::TextBox *machine = nullptr;           // "Machine": a process, from the lookup
    forms::TextBox *operator_ = nullptr;         // "Operator"
    forms::ComboBox *CmbbomType = nullptr;       // "Type"
    forms::Frame *frmDetail = nullptr;
    grid::FlexGrid *fa = nullptr;                // materials
    forms::TextBox *TXTTOTALQTY = nullptr;
    forms::TextBox *TXTAMT = nullptr;
    forms::Frame *FrmDetails = nullptr;
    grid::FlexGrid *fa1 = nullptr;               // cost heads
    forms::TextBox *TXTAMTFA = nullptr;
    forms::TextBox *TXTTOTAL = nullptr;

    std::int32_t ProductCode = 0;      // the sheet's product

    void CreateControls() override;
    void Form_Load() override;

    bool validate() override;
    void cleartext() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    bool saverecord() override;
    bool showrecord(std::int32_t entryNo) override;
    void fillGrid() override;
    void calTotal();
    void bomdtl();
    void bomdtl1(std::int32_t material);
    void FillGirdCombo();

protected:
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;

private:
    void lookupProduct();
    void lookupProcess(int &KeyAscii);
    void materialButton(int row);
    void costButton(int row);
    void appendAfter(grid::FlexGrid &g, int row);
    // A line at the end of the material grid, its stock and amount as they are to show.
    void putLine(const costing::SheetLine &l, const QString &stock, const QString &amount);
    void followTotal();
    bool m_totalling = false;
};

#pragma once
// FRMRECFROMPRODUCTION: the store's receipt of items from the shop floor. One wipHeader row per
// item received (type "WIP", rem "N", no lines), every row of a receipt sharing batch number,
// date and remark; batch and entry numbers come from the series of the production entries.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (no action),
// 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" and 7 "Close".

#include "common/findframescreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <cstdint>
#include <vector>

class FRMRECFROMPRODUCTION : public FindFrameScreen {
    Q_OBJECT
public:
    FRMRECFROMPRODUCTION();

    enum GridColumn {
        ColItem = 0, ColDescription = 1, ColUnit = 2, ColProcess = 3, ColQty = 4, ColProdCode = 5, ColTariff = 6,
        ColEmployee = 7, GridColumns = 8,
    };

    forms::Label *Label1 = nullptr;
    forms::Frame *frmDetail = nullptr;
    forms::TextBox *txtEntryno = nullptr;
    forms::TextBox *TXTCHLNNO = nullptr;
    forms::DTPicker *DtpDate = nullptr;
    forms::TextBox *txtREMARK = nullptr;
    grid::FlexGrid *fa = nullptr;

    forms::Frame *Frame3 = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;   // From Date
    forms::DTPicker *DTPicker2 = nullptr;   // To Date
    grid::FindGrid *MSFlexGrid2 = nullptr;
    forms::Label *Label13 = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;

    bool validate() override;
    void cleartext() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void FillGirdCombo();
    bool saverecord() override;
    bool showrecord(std::int32_t entryNo);
    void fillGrid() override;
    void itemPick(int row);
    void findListChoose();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarCancel() override;
    void toolbarOther(int Index) override;

private:
    std::int32_t m_entry = 0;        // the receipt row picked, or the row last written
    std::vector<std::int32_t> m_written;   // the rows the last save wrote
    bool m_added = false;            // the receipt on the screen was started with ADD
    rt::Variant m_time;              // TIMEALL of the picked row
};

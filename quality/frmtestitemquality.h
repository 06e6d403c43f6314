#pragma once
// frmTESTITEMQUALITY: the test plan of an item, one TESTHEAD entry naming the item and its
// TESTDTL lines, each a test, a test method and the grade a result must meet.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (no action),
// 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" and 7 "CLOSE".

#include "common/findframescreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>

class frmTESTITEMQUALITY : public FindFrameScreen {
    Q_OBJECT
public:
    frmTESTITEMQUALITY();

    enum GridColumn { ColTest = 0, ColMethod = 1, ColGrade = 2, ColUnit = 3, ColQty = 4, ColCode = 5, GridColumns = 6 };

    forms::Label *Label1 = nullptr;
    forms::Frame *frmMain = nullptr;
    forms::TextBox *txtEntNo = nullptr;
    forms::ComboBox *cmbcustname = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::TextBox *txtItemDesc = nullptr;
    forms::DTPicker *dtpEntDt = nullptr;
    forms::ComboBox *CmbbomType = nullptr;
    grid::FlexGrid *fa = nullptr;

    forms::Frame *Frame1 = nullptr;
    forms::ComboBox *cmbcname = nullptr;
    forms::CommandButton *cmdfilterCustname = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;

    // The item of the plan, and the item the find list is narrowed to.
    std::int32_t ItemCode = 0;
    std::int32_t FilterCode = 0;

    void Form_Load() override;
    bool validate() override;
    void cleartext() override;
    void CANCELCLICK() override;
    bool saverecord() override;
    bool showrecord(std::int32_t entryNo);
    void fillGrid() override;
    void findListChoose();
    void testPick(int row, int col);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;

private:
    std::int32_t m_shown = 0;   // the entry shown or being changed
};

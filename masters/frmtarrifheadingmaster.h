#pragma once
// frmTarrifHeadingMaster: the excise tariff headings of ChptMast with their duty and cess rates,
// shared by every company of the file, and a search list of them by tariff number or name.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT/LIST" (lookup, then edit), 2 "DELETE", 3 "VIEW"
// (the search list), 4 "PRINT", 5 "EXIT"/"CANCEL".

#include "common/entryscreen.h"
#include "platform/data/connection.h"
#include "platform/forms/controls.h"

#include <cstdint>

namespace grid {
class FlexGrid;
}

class frmTarrifHeadingMaster : public EntryScreen {
    Q_OBJECT
public:
    frmTarrifHeadingMaster();

    forms::Label *lblTitle = nullptr;

    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txttarrifno = nullptr;
    forms::TextBox *txtChptName = nullptr;
    forms::TextBox *txtNotNo = nullptr;
    forms::ComboBox *cmbUnit = nullptr;
    forms::TextBox *txtExcise = nullptr;
    forms::TextBox *txtEdCess = nullptr;
    forms::TextBox *txtHedCess = nullptr;
    forms::CheckBox *chkexcise = nullptr;

    forms::Frame *Frame2 = nullptr;   // the search list
    forms::TextBox *txtSearch = nullptr;
    grid::FlexGrid *MSFlexGrid2 = nullptr;

    std::int16_t CurrentCode = 0;

    void Form_Load() override;
    void CANCELCLICK() override;
    void cleartext() override;
    bool validate() override;
    bool savrecord();
    void showrecord(const QString &query, const data::Params &params = {});
    void fillGrid(const QString &query, const data::Params &params = {});
    void txtSearch_Change();
    void MSFlexGrid2_DblClick();
    void MSFlexGrid2_KeyPress(int &KeyAscii);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;   // "EDIT/LIST"
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override;
    void toolbarCancel() override;

private:
    void listPick();
    // The heading's columns and boxes, for the show and the save.
    entry::Fields fields() const;
};

#pragma once
// frmTarrifHeadingMaster: the excise tariff headings of ChptMast with their duty and cess rates,
// shared by every company of the file, and a search list of them by tariff number or name.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT/LIST" (lookup, then edit), 2 "DELETE", 3 "VIEW"
// (the search list), 4 "PRINT", 5 "EXIT"/"CANCEL".

#include "platform/data/connection.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <cstdint>

namespace grid {
class FlexGrid;
}

class frmTarrifHeadingMaster : public forms::Form {
    Q_OBJECT
public:
    frmTarrifHeadingMaster();

    forms::PictureBox *Picture1 = nullptr;
    forms::ControlArray<forms::CommandButton> Command1;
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

    bool AddMode = false;
    bool EditMode = false;
    std::int16_t CurrentCode = 0;

    void Form_Load() override;
    void Command1_Click(int Index);
    void ADDCLICK();
    void CANCELCLICK();
    void cleartext();
    bool validate();
    bool savrecord();
    void showrecord(const QString &query, const data::Params &params = {});
    void fillGrid(const QString &query, const data::Params &params = {});
    void txtSearch_Change();
    void MSFlexGrid2_DblClick();
    void MSFlexGrid2_KeyPress(int &KeyAscii);

protected:
    void CreateControls() override;

private:
    void toolbarAdd();
    void toolbarSave();
    void toolbarEditList();
    void toolbarDelete();
    void toolbarView();
    void toolbarPrint();
    void listPick();
    int m_labelCount = 0;
};

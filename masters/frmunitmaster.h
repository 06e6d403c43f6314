#pragma once
// frmUnitMaster: the units of measure, one name per code. Items, tariff headings and document
// lines keep the code; a unit that a document or order line names is not deleted.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT", 5 "EXIT"/"CANCEL".

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <cstdint>

class frmUnitMaster : public forms::Form {
    Q_OBJECT
public:
    frmUnitMaster();

    forms::PictureBox *Picture1 = nullptr;
    forms::ControlArray<forms::CommandButton> Command1;
    forms::Label *lblHeading = nullptr;
    forms::Label *lblusername = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::Label *Label1 = nullptr;
    forms::TextBox *txtUnitName = nullptr;

    // Screen state: kept across "CANCEL" and saves.
    bool AddMode = false;
    bool EditMode = false;
    std::int16_t CurrentUnitCode = 0;

    void Form_Load() override;
    bool validate();
    bool savrecord();
    void cleartext();
    void ADDCLICK();
    void CANCELCLICK();
    void Command1_Click(int Index);

protected:
    void CreateControls() override;

private:
    void toolbarAdd();
    void toolbarSave();
    void toolbarEdit();
    void toolbarDelete();
    void toolbarView();
    void toolbarPrint();
};

#pragma once
// frmUnitMaster: the units of measure, one name per code. Items, tariff headings and document
// lines keep the code; a unit that a document or order line names is not deleted.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT", 5 "EXIT"/"CANCEL".

#include "common/entryscreen.h"
#include "platform/forms/controls.h"

#include <cstdint>

class frmUnitMaster : public EntryScreen {
    Q_OBJECT
public:
    frmUnitMaster();

    forms::Label *lblHeading = nullptr;
    forms::Label *lblusername = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::Label *Label1 = nullptr;
    forms::TextBox *txtUnitName = nullptr;

    // Kept across "CANCEL" and saves.
    std::int16_t CurrentUnitCode = 0;

    void Form_Load() override;
    bool validate() override;
    bool savrecord();
    void cleartext() override;
    void CANCELCLICK() override;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override;
};

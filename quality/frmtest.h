#pragma once
// frmtest: the quality tests, one row of testmaster per test type or test method. The item
// test plans and the inspection lines name a test by its number, so a test they name is kept.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT/LIST", 2 "DELETE", 4 "PRINT" (rptTestMaster.rpt),
// 5 "EXIT"/"CANCEL".

#include "common/entryscreen.h"
#include "platform/forms/controls.h"

#include <cstdint>

class frmtest : public EntryScreen {
    Q_OBJECT
public:
    frmtest();

    forms::Label *Label1 = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtName = nullptr;
    forms::TextBox *txtdesc = nullptr;
    forms::TextBox *txtextra1 = nullptr;
    forms::TextBox *txtextra2 = nullptr;
    forms::TextBox *txtextra3 = nullptr;

    // The test proposed while adding, the chosen one while editing.
    std::int32_t EntryNo = 0;

    bool validate() override;
    bool savrecord();
    bool showrecord(std::int32_t entryNo);
    void cleartext() override;
    void CANCELCLICK() override;

    // Whether a plan line or an inspection line names the test.
    static bool testInUse(data::Connection &connection, std::int32_t entryNo);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarPrint() override;
};

#pragma once
// frmLeaveAppln: an employee's leave application, one row of LeaveTbl by company and number.
// "ADD" proposes the largest number of the table plus one, the employee pick the company's; the
// save takes the number again when another desk saved an application under it meanwhile, and
// rewrites only the application shown. "Take Preview?" after a save prints it.
//
// Toolbar CmdMenu: 0 "ADD"/"SAVE", 1 "EDIT/LIST", 2 "LIST" (nothing), 3 "DELETE", 5 "EXIT"/"CANCEL".

#include "common/cmdmenuscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <cstdint>

class frmLeaveAppln : public CmdMenuScreen {
    Q_OBJECT
public:
    frmLeaveAppln();

    forms::Label *lblHeading = nullptr;
    forms::TextBox *txtAppNo = nullptr;
    forms::DTPicker *DTPAppDt = nullptr;
    forms::TextBox *txtEmpno = nullptr;
    forms::CommandButton *CmdEmpSelect = nullptr;
    forms::TextBox *txtEmpNm = nullptr;
    forms::DTPicker *DTPFr = nullptr;
    forms::DTPicker *DTPTo = nullptr;
    forms::DTPicker *DTPJoinDt = nullptr;
    forms::TextBox *txtContact = nullptr;
    forms::TextBox *txtReason = nullptr;
    forms::TextBox *txtCrtAct = nullptr;
    forms::ComboBox *CmbApproBy = nullptr;
    forms::ComboBox *CmbAuthBy = nullptr;

    // The application shown for change (0: a new one), and whether the proposal on the screen
    // counts over the whole table ("ADD") or within the company (the employee pick).
    std::int32_t ShownApp = 0;
    bool ProposedOverTable = true;
    // The number the last save stored.
    std::int32_t SavedApp = 0;

    void Form_Load() override;
    void Form_Resize() override;
    bool validate() override;
    bool savrecord() override;
    void cleartext() override;
    void showrecord(std::int32_t appNo);
    void printApplication(std::int32_t appNo);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;

private:
    void employeePick();
};

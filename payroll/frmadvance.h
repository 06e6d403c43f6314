#pragma once
// frmAdvance: salary advances. One row of PAYROLLAdvanceEntry per advance, numbered within the
// company; a pay slip deducts them by instalments. A new advance takes its number in the save:
// the proposal left as it was becomes the next free number when another desk took it, and a
// number that belongs to another advance than the one shown is refused.
//
// Toolbar CmdMenu: 0 "ADD"/"SAVE", 1 "VIEW", 2 "LIST" (nothing), 3 "DELETE", 5 "EXIT"/"CANCEL".

#include "common/cmdmenuscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <cstdint>

class frmAdvance : public CmdMenuScreen {
    Q_OBJECT
public:
    frmAdvance();

    forms::Label *lblHeading = nullptr;
    forms::TextBox *txtVchrNo = nullptr;
    forms::DTPicker *DtpVchrDt = nullptr;
    forms::DTPicker *DTPMY = nullptr;
    forms::TextBox *txtEmpNm = nullptr;
    forms::TextBox *txtEmpno = nullptr;
    forms::CommandButton *CmdEmpSelect = nullptr;
    forms::TextBox *txtAdvAmt = nullptr;
    forms::TextBox *txtRmrk = nullptr;

    // The advance shown for change (0: a new one) and the number ADD proposed.
    std::int32_t ShownVoucher = 0;
    std::int32_t ProposedVoucher = 0;

    void Form_Load() override;
    void Form_Resize() override;
    bool validate() override;
    bool savrecord() override;
    void cleartext() override;
    void showrecord(std::int32_t voucherNo);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarEdit() override;
    void toolbarDelete() override;

private:
    void employeePick(int KeyAscii);
};

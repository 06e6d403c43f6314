#pragma once
// frmJV: the journal voucher. A date, a narration and balanced ledger lines, stored only as
// their account rows of type "JV" (accounts/journalvoucher.h). A ledger view opens it on an
// entry number through the drill-down.
//
// Toolbar Command1 below the lines: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (the list of
// journal lines), 4 "PRINT" (nothing), 5 "EXIT"/"CANCEL". "NEXT" and "PREV" do nothing.

#include "accounts/accountgrid.h"
#include "accounts/ledgerposting.h"
#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <optional>

class frmJV : public EntryScreen {
    Q_OBJECT
public:
    frmJV();

    forms::Frame *Frameitem = nullptr;
    forms::TextBox *txtEntryno = nullptr;
    forms::TextBox *txtchlnno = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;
    forms::TextBox *txtnarr = nullptr;
    accounts::AccountGrid *faac = nullptr;
    forms::TextBox *txtdr = nullptr;
    forms::TextBox *txtnetamount = nullptr;
    forms::Label *lblusername = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;
    forms::CommandButton *Command5 = nullptr;
    forms::CommandButton *Command6 = nullptr;

    // The voucher shown (by VIEW or the drill-down): what EDIT replaces and DELETE removes.
    std::optional<accounts::DocumentKey> ShownVoucher;

    void Form_Load() override;
    void Form_Resize() override;
    bool validate() override;
    bool saverecord();
    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    void calTotalfacc() { faac->calTotalfacc(); }

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarCancel() override;

private:
    // Shows the voucher's numbers, date, narration and lines as stored.
    void showVoucher(const accounts::DocumentKey &key);
    // The first line that is not empty and names no ledger of the file; -1 when none.
    int lineWithoutLedger() const;
};

#pragma once
// frmPtTaxMst: the professional-tax slabs of the company. A slab's code counts within the company
// and is taken at the save; the three amounts pass only digits, "/" and one point, and are
// rounded to paise when left.
//
// Toolbar CmdMenu: 0 "ADD"/"SAVE", 1 "EDIT/LIST", 2 "LIST", 3 "DELETE", 4 "PREVIEW",
// 5 "EXIT"/"CANCEL".

#include "common/cmdmenuscreen.h"

class frmPtTaxMst : public CmdMenuScreen {
    Q_OBJECT
public:
    frmPtTaxMst();
    ~frmPtTaxMst() override;

    forms::Label *lblHeading = nullptr;
    forms::Label *Label1 = nullptr;
    forms::Label *Label2 = nullptr;
    forms::Label *Label3 = nullptr;
    forms::Label *Label4 = nullptr;
    forms::TextBox *txtCd = nullptr;
    forms::TextBox *txtFrWg = nullptr;
    forms::TextBox *txtToWg = nullptr;
    forms::TextBox *txtPTSlab = nullptr;

    bool validate() override;
    bool savrecord() override;
    void cleartext() override;
    void showrecord(const QString &query, const data::Params &params);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarEdit() override;
    void toolbarDelete() override;

private:
    void amount_KeyPress(forms::TextBox *box, int &KeyAscii);
    void amount_LostFocus(forms::TextBox *box);
};

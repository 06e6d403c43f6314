#pragma once
// frmtaxMst: the company's statutory rates from dates (the grid Fa) and the rate cards of the
// designations (the boxes), one card at a time. Saving a card replaces the company's statutory
// rates by the grid's rows, writes the card and gives its amounts to every employee of the
// designation, in one write; the card's number is taken then. The screen computes nothing.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "VIEW", 2 "DELETE", 3 (hidden), 4 "PRINT", 5 "EXIT"/"CANCEL".

#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>
#include <vector>

class frmtaxMst : public EntryScreen {
    Q_OBJECT
public:
    frmtaxMst();

    forms::Label *lblHeading = nullptr;
    forms::Frame *Frame3 = nullptr;          // the entry frame
    forms::ComboBox *CmbDesigNo = nullptr;
    forms::DTPicker *Dtpdt = nullptr;
    forms::ComboBox *TXTENTRYNO = nullptr;   // hidden
    forms::Frame *Frame2 = nullptr;          // "Earnings"
    forms::Frame *Frame4 = nullptr;          // "Deductions"

    // Earnings, deductions and the overtime rate; each "Round" box bears its flag column's name.
    forms::TextBox *txtBasic = nullptr, *txtDA = nullptr, *txtHra = nullptr, *txtConv = nullptr,
                   *txtLta = nullptr, *txtATT = nullptr, *txtMed = nullptr, *txtmisall = nullptr,
                   *txtwashall = nullptr, *txtBonus = nullptr, *txtEdAll = nullptr, *txtOthAll = nullptr,
                   *txtothall1 = nullptr, *txtothall2 = nullptr, *txtothall3 = nullptr, *txtothall4 = nullptr,
                   *txtTotal = nullptr, *txtMisc = nullptr, *txtadvance = nullptr, *txtdress = nullptr,
                   *txtroom = nullptr, *txtothded1 = nullptr, *txtothded2 = nullptr, *txtothded3 = nullptr,
                   *txtOTRt = nullptr, *txtcompons = nullptr;
    forms::CheckBox *ctxtBasic = nullptr, *CtxtDA = nullptr, *CtxtHra = nullptr, *CtxtConv = nullptr,
                    *CtxtLta = nullptr, *CtxtATT = nullptr, *CtxtMed = nullptr, *Ctxtmisall = nullptr,
                    *Ctxtwashall = nullptr, *CtxtBonus = nullptr, *CtxtEdAll = nullptr, *CtxtOthAll = nullptr,
                    *Ctxtothall1 = nullptr, *Ctxtothall2 = nullptr, *Ctxtothall3 = nullptr, *Ctxtothall4 = nullptr,
                    *Ctxtadvance = nullptr, *Ctxtdress = nullptr, *Ctxtroom = nullptr, *Ctxtothded1 = nullptr,
                    *Ctxtothded2 = nullptr, *Ctxtothded3 = nullptr, *CtxtOTRt = nullptr;
    forms::ComboBox *cmbOTType = nullptr;
    forms::ComboBox *cmbotcalon = nullptr;

    forms::Frame *Frame1 = nullptr;          // the statutory grid and "New"
    grid::FlexGrid *Fa = nullptr;
    forms::CommandButton *cmdadd = nullptr;

    // The designation of the card shown or saved last; 0 before.
    std::int32_t CurrentDesignation = 0;

    void Form_Load() override;
    void Form_Resize() override;
    bool validate() override;
    bool savrecord();
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void clearfield();
    void cleartext() override { clearfield(); }
    void ADDCLICK() override;
    void CANCELCLICK() override;
    void showdata();
    void showrecord();

    void cmdadd_Click();
    void Fa_KeyDown(int &KeyCode);
    void Fa_KeyPressEdit(int Row, int Col, int &KeyAscii);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarPrint() override;

private:
    std::vector<forms::TextBox *> amountBoxes() const;   // in the card's column order
    std::vector<forms::CheckBox *> roundBoxes() const;   // in the flag columns' order
    bool gridIsValid();
};

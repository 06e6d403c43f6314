#pragma once
// frmProductmast: the item master. Items with their unit, tariff heading, group and party, rates,
// weights, labour-charge and heat-treatment costs, stock levels and the opening stock of the year,
// and a small calculator of a piece's weight from its dimensions.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "VIEW" (lookup, then edit), 2 "DELETE", 3 "VIEW" (does
// nothing), 4 "PRINT", 5 "EXIT"/"CANCEL". A save writes the item, its opening row and the
// party-wise opening row in one transaction.

#include "common/entryscreen.h"
#include "platform/data/connection.h"
#include "platform/forms/controls.h"

#include <array>
#include <cstdint>
#include <vector>

class frmProductmast : public EntryScreen {
    Q_OBJECT
public:
    frmProductmast();

    // The controls outside the entry frame.
    forms::CommandButton *Command2 = nullptr;   // "MULTY ITEM"
    forms::Label *lblHeading = nullptr;
    forms::Label *lblusername = nullptr;
    forms::TextBox *TXTREOERDER = nullptr;      // outside the frame: usable while it is disabled

    // The entry frame.
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *TXTPARTNO = nullptr;
    forms::TextBox *TXTDESC = nullptr;
    forms::TextBox *txtPartNos = nullptr;
    forms::ComboBox *cmbUnit = nullptr;
    forms::ComboBox *cmbTarrifNo = nullptr;
    forms::TextBox *txtrate = nullptr;
    forms::TextBox *txtOpeningStocks = nullptr;
    forms::TextBox *txtweight = nullptr;
    forms::TextBox *txtcut = nullptr;
    forms::TextBox *txtvalue = nullptr;
    forms::ComboBox *cmbgrade = nullptr;
    forms::ComboBox *cmbGroup = nullptr;
    forms::ComboBox *cmbcolour = nullptr;
    forms::TextBox *txtpartyname = nullptr;
    forms::TextBox *TXTMAXLVL = nullptr;
    forms::TextBox *TXTMINLVL = nullptr;
    forms::TextBox *txtDSAPageNo = nullptr;     // "LI COST "
    forms::TextBox *txthtcost = nullptr;        // "H.T.cost"
    forms::CheckBox *chkWOMaterial = nullptr;
    forms::ComboBox *CmbProductType = nullptr;  // hidden
    forms::TextBox *txtestimatedvalue = nullptr; // hidden

    // The weight calculator's inner frame, with the hidden chemical composition.
    forms::Frame *Frame2 = nullptr;
    forms::TextBox *txtl = nullptr;
    forms::TextBox *txtw = nullptr;
    forms::TextBox *txtt = nullptr;
    forms::TextBox *txtd = nullptr;
    forms::TextBox *txt1000000 = nullptr;
    forms::TextBox *txtlwt = nullptr;
    // Maximum (TXTMC..TXTMMO) and minimum (TXTNC..TXTNMO) percentage of C, Mn, Si, S, P, Cr, Ni, Mo.
    std::array<forms::TextBox *, 8> maxComposition{};
    std::array<forms::TextBox *, 8> minComposition{};

    // Screen state (AddMode and EditMode beside).
    std::int32_t CurrentItemCode = 0;

    // Record.
    void Form_Load() override;
    void FillDataCombo();
    bool validate() override;
    bool saverecord();
    void showrecord(const QString &query, const data::Params &params = {});

    // Modes and toolbar.
    void CANCELCLICK() override;
    void cleartext() override;
    void Command2_Click();
    void Form_KeyPress(int &KeyAscii) override;
    void Form_Resize() override;

    // The weight of one piece from the six calculator boxes.
    void CalculateWeight();
    // The opening value: rate times opening stock, whichever of the two changed last.
    void CalculateValue();

    // The 17 fields of the Enter chain, in order (tests walk it).
    std::vector<forms::Control *> chainFields() const;
    // The column names of the composition boxes, in box order.
    static QStringList maxCompositionColumns();
    static QStringList minCompositionColumns();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;   // "VIEW": the lookup, then edit
    void toolbarDelete() override;
    void toolbarPrint() override;

private:
    // The item's columns and boxes, for the show and the save, in the order they are shown.
    entry::Fields fields() const;

    // Keyboard, lookups and key filters.
    void attachFieldHandlers();
    void fieldKeyPress(forms::Control *field, int &KeyAscii);
    void fieldKeyDown(forms::Control *field, int &KeyCode);
    void lookupKeyPress(forms::Control *field, int &KeyAscii);
    void moveNext(forms::Control *field);
    void movePrevious(forms::Control *field);

    forms::TextBox *textBox(forms::TextBox *&slot, const QString &name, const QString &label, double left,
                            double top, double width, int maxLength, forms::Control *container);
};

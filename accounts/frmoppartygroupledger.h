#pragma once
// frmoppartygroupledger: every party and ledger in one grid (code, name, group, excise type,
// excise applicable, party type, credit days, VAT, CST and ECC numbers, signed opening), saved
// back in one transaction with the year's opening rows; "OP-CL" rebuilds the ledger lines.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>

class frmoppartygroupledger : public forms::Form {
    Q_OBJECT
public:
    frmoppartygroupledger();

    static constexpr std::uint32_t CellColour = 0x80000018u;       // the system's tooltip background
    static constexpr std::uint32_t CurrentCellColour = 0xFFFFC0u;  // light cyan
    enum Column { CodeCol, NameCol, GroupCol, ExciseTypeCol, ExciseCol, PartyTypeCol, CreditDaysCol, VatCol, CstCol,
                  EccCol, OpeningCol, Columns = 12 };

    forms::PictureBox *Picture1 = nullptr;
    forms::ControlArray<forms::CommandButton> CmdMenu;
    forms::CommandButton *Command1 = nullptr, *Command2 = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;

    void Form_Load() override;
    void Form_Resize() override;
    void fillGrid();
    void savegrid(grid::FlexGrid &msflx);
    void CmdMenu_Click(int Index);
    void Command1_Click();
    void Command2_Click();

protected:
    void CreateControls() override;

private:
    bool m_filled = false;   // the grid holds the parties as read
};

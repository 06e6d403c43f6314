#pragma once
// frmlistofaccount: the chart of accounts as one list (natures, parent names, groups, ledgers),
// filled on "Refresh/Print". Enter on a row hands it to the party master (run::LedgerPick) and
// opens that afresh; the two buttons open the group and the party master for a new entry. The
// screen writes no table.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

class frmlistofaccount : public forms::Form {
    Q_OBJECT
public:
    frmlistofaccount();

    static constexpr int Columns = 20;
    static constexpr std::uint32_t CellColour = 0x80000018u;     // the system's tooltip background
    static constexpr std::uint32_t CurrentCellColour = 0xFFFFC0u;

    forms::CommandButton *Command1 = nullptr;   // "Refresh/Print"
    forms::Frame *Frame1 = nullptr;
    forms::CommandButton *Command2 = nullptr;   // "New group"
    forms::CommandButton *Command3 = nullptr;   // "New Ledger"
    grid::FlexGrid *fa = nullptr;

    void fillGriddtl();
    void Command1_Click() { fillGriddtl(); }
    void Command2_Click();
    void Command3_Click();

protected:
    void CreateControls() override;

private:
    void fa_KeyPress(int &KeyAscii);
    void fa_AfterRowColChange(int OldRow, int OldCol, int NewRow, int NewCol);
    void pickRow();
    // 20 columns, the first 18 as wide as their texts (at most 5000 twips), the kind hidden.
    void sizeColumns();
};

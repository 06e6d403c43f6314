/*
 * Gives the month grids of different forms the same colours and keys without keeping any state:
 * the caller passes its grid, form or frame and, for Enter, a callback that receives the current
 * row. Row 0 is the heading, so the first month is row 1.
 */
#include "salesreg/monthgrid.h"

#include "platform/forms/constants.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>

namespace salesreg {

namespace {
constexpr std::uint32_t TipBack = 0x80000018u;   // the system colour of tooltip backgrounds
constexpr std::uint32_t CellBack = 0xFFFFC0u;
} // namespace

void monthGridCellColours(grid::FlexGrid &grid, int oldRow, int oldCol, int newRow, int newCol)
{
    // A move that starts in the heading row paints neither cell.
    if (oldRow == 0)
        return;
    // Positions past the end are skipped: with 5 rows, row 5 no longer exists.
    if (oldRow < grid.Rows() && oldCol < grid.Cols())
        grid.setCellBackColor(oldRow, oldCol, TipBack);
    if (newRow < grid.Rows() && newCol < grid.Cols())
        grid.setCellBackColor(newRow, newCol, CellBack);
}

void monthGridKeyPress(forms::Form &form, grid::FlexGrid &grid, int &keyAscii, const std::function<void(int)> &drill)
{
    if (keyAscii == forms::vbKeyReturn)
        drill(grid.Row());
    if (keyAscii == forms::vbKeyEscape &&
        forms::MsgBox(QStringLiteral("Exit Current Entry..."), forms::vbYesNo) == forms::vbYes) {
        keyAscii = 0;
        form.Unload();
        return;
    }
    keyAscii = 0;
}

void monthGridGotFocus(grid::FlexGrid &grid)
{
    grid.setCols(9);
    for (int c = 0; c <= 6; ++c)
        grid.AutoSize(c);
    // Old and new cell are the same, so the highlight is painted over the tooltip colour.
    if (grid.Rows() > 1)
        monthGridCellColours(grid, 1, 1, 1, 1);
}

void monthGridFormKey(grid::FlexGrid &grid, forms::Frame &frame, int keyCode)
{
    frame.setVisible(true);
    if ((keyCode == forms::vbKeyUp || keyCode == forms::vbKeyDown) && grid.Rows() > 1) {
        grid.setRow(1);
        grid.setCol(1);
    }
}

} // namespace salesreg

#pragma once
// What the sales and purchase registers' month grids share: the cell colours as the user moves,
// Enter to drill into a month, Esc to leave the screen, and the form's keys that bring the grid
// forward on its first month.

#include <functional>

namespace forms {
class Form;
class Frame;
} // namespace forms
namespace grid {
class FlexGrid;
} // namespace grid

namespace salesreg {

// The cell left in the tooltip colour, the cell entered in the highlight colour (heading row aside).
void monthGridCellColours(grid::FlexGrid &grid, int oldRow, int oldCol, int newRow, int newCol);
// Enter drills into the current month; Esc asks "Exit Current Entry..." and unloads the form on
// Yes; every key is taken.
void monthGridKeyPress(forms::Form &form, grid::FlexGrid &grid, int &keyAscii, const std::function<void(int)> &drill);
// The form got the focus: nine columns, the first seven sized to their texts, the first month lit.
void monthGridGotFocus(grid::FlexGrid &grid);
// A key on the form shows the month frame; Up or Down put the user on the first month.
void monthGridFormKey(grid::FlexGrid &grid, forms::Frame &frame, int keyCode);

} // namespace salesreg

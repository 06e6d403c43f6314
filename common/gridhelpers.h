#pragma once
// Checks and tidying of the entry screens' lists and grids, and the clearing of the main
// window's report formulas before a print. None of them traps errors.
//
// Grids: row 0 is the heading row, data rows are 1 to Rows() - 1, column 1 holds the line's item.
// A "quantity" is the number a cell's text begins with (Val). The checks leave the grid's
// current row where the walk stopped, so the caller can put the user on the offending line.

#include <QString>
#include <cstdint>
#include <functional>

namespace forms {
class Control;
class ComboBox;
class ListBox;
class ListView;
} // namespace forms
namespace grid {
class FlexGrid;
} // namespace grid
namespace reports {
class ReportControl;
} // namespace reports
namespace rt {
class Date;
} // namespace rt

// True when the trimmed text is one of the items exactly (letter case counts); False for a blank text.
bool ComboContainsText(const forms::ComboBox &combo);
bool ComboContainsText(const forms::ListBox &list);

// The first data row with an entry in the column becomes current.
bool GridHasEntryInColumn(grid::FlexGrid &grid, std::int16_t column);
// Every filled row (column 1 not empty) has a quantity above 0.
bool GridQuantitiesPositive(grid::FlexGrid &grid, std::int32_t quantityColumn);
// Every filled row has a quantity of 0 or more; run::WorkText describes the last row checked:
// column 1, " /  ", column 2, "=", the quantity.
bool GridQuantitiesNotNegative(grid::FlexGrid &grid, std::int32_t quantityColumn);
// Every row with a key has the required column filled.
bool GridColumnFilled(grid::FlexGrid &grid, std::int16_t keyColumn, std::int32_t requiredColumn);

// Empties every cell of the row; the row stays.
void ClearGridRow(grid::FlexGrid &grid, std::int16_t row);
// A grid left with no data row gets one empty line back, so there is always a line to type in.
void KeepOneGridLine(grid::FlexGrid &grid);
// Only the heading row, then four empty data rows.
void ResetFlexGrid(grid::FlexGrid &grid);
// Removes the selected row: the rows below move up (columns 1 on; column 0 stays as it was).
void DeleteFlexGridRow(grid::FlexGrid &grid);

// The box floating over a grid follows the mouse until the button is let go; (x, y) is where in
// the box, in twips, the button went down.
void DragFloatingBox(forms::Control &box, double x, double y);

// An entry screen's line grid laid out: the columns, one heading row of the captions over one
// empty line, no fixed column, the columns' widths, and editable by keys and mouse.
void SetLineGridHeadings(grid::FlexGrid &grid, int columns, const char *const *captions, const double *widths);

// An entry screen's line grid: Delete asks "Delete Selected Item" and takes the current line away
// (the last one leaves the heading row only).
void AttachDeleteLineKey(grid::FlexGrid &grid);
// The same, and the current cell in the highlight colour (&HFFFFC0), the cell left in the tooltip
// colour.
void AttachLineGridBehaviour(grid::FlexGrid &grid);
// A line grid's lookup cells (those with a "..." button): a character the cell refuses to take
// as typing opens the cell's lookup instead, searching from that character, as a lookup box
// takes a key. Enter, Backspace and the control keys go only to the grid's own handler, and a
// cell that takes typing keeps it. Attached after the grid's own KeyPressEdit, which it wraps.
void AttachLookupCellKeys(grid::FlexGrid &grid);
// An entry screen's find list: Enter or a double click chooses the row, A/a and D/d sort it, a
// click lets the columns be resized.
void AttachFindListKeys(grid::FlexGrid &list, std::function<void()> choose);

// Sorts the list view by the column (0 = first), reversing the direction at each call.
void SortListViewByColumn(forms::ListView &list, std::int16_t column);

// The main window's report control; "Object required" (424) when none is set.
reports::ReportControl &MainReport();
// Empties formulas 0 to 10 of the main window's report control, then waits one second.
// Raises "Object required" (424) when no main report control is set.
void ClearReportFormulas();

// A date as a selection formula writes it: Date(2008,04,01).
QString ReportFormulaDate(const rt::Date &date);

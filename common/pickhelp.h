#pragma once
// The lookup window in one step: the list shown with nothing chosen before it, and whether a
// row was chosen (run::HelpResult holds it).

#include "common/frmfind.h"

#include <QString>
#include <vector>

namespace grid {
class FlexGrid;
}

bool PickFromHelp(const QString &sql, const std::vector<HelpColumn> &columns);
// The same for a cell of a grid's line: the cell's edit is given up whatever was chosen.
bool PickFromHelpForLine(grid::FlexGrid &grid, const QString &sql, const std::vector<HelpColumn> &columns);

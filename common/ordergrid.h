#pragma once
// What the order screens (customers' orders, supplier orders) do alike with their line grid, its
// floating size box and the release of an order: the line total, the Delete key, the same item
// twice, the spare line at the bottom, the box written back, and the signed release.

#include "platform/data/connection.h"

#include <QString>
#include <functional>

namespace forms {
class TextBox;
}
namespace grid {
class FlexGrid;
}

namespace orders {

// The sum of the amount column over the lines, rounded to paise (half to even), as "00.00".
QString totalText(const grid::FlexGrid &grid, int amountColumn);

// The Delete key: asks "Delete Selected Item" (Yes and No, question icon) and on Yes removes the
// current line; the grid keeps one line to type into. True when a line went.
bool deleteCurrentLine(grid::FlexGrid &grid);

// Another line holds the same two cells (the item's part number and description) as this one.
bool duplicateItem(const grid::FlexGrid &grid, int row, int column);

// A grid column's drop-down list: `first` (when given), then the trimmed, non-null values of the
// statement's first column, joined by "|". Errors reach the caller.
QString comboList(const QString &statement, const QString &first = QString());

// One empty line after the row when it is the grid's last.
void addBlankLineAfter(grid::FlexGrid &grid, int row);

// The size box shows the line's text when shown at all (`shown`), else hides.
void showSizeBox(forms::TextBox &box, const grid::FlexGrid &grid, int row, int column, bool shown);
// Ctrl in the size box: its text into the current line's column, and the box hides.
void writeBackSizeBox(forms::TextBox &box, grid::FlexGrid &grid, int column);

// The keys of a document's line grid and its size box: no typing into the item's two columns
// (from `itemColumn`, -1: every cell typable) nor into `lockedColumn` (-1: none), Ctrl+S presses
// `save`, Enter moves on by the setting, Delete asks and removes a line and `total` follows; the
// size box (null: none) gives its text to `sizeColumn` on Ctrl and is dragged with the mouse; a
// committed edit goes to `afterEdit`.
struct LineKeys {
    int itemColumn = 0;
    int sizeColumn = 0;
    int lockedColumn = -1;
    std::function<void()> save, total;
    std::function<void(int row, int col)> afterEdit;
};
void attachLineKeys(grid::FlexGrid &grid, forms::TextBox *sizeBox, const LineKeys &keys);

// The release of an order by a signed-in releaser. `releaser` selects the one stored password
// hash of the user allowed to release (one "?" for the typed name, bound); the password typed is
// checked against it as at login. The order is the POHeader row of this number (as stored,
// trimmed) and entry.
enum class Release { WrongPassword, NotSaved, Released };
Release releaseOrder(data::Connection &connection, const QString &releaser, const QString &userName,
                     const QString &password, const QString &orderNo, double entryNo);

} // namespace orders

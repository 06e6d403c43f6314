/*
 * Checks, edits and wires up the grids and lists of entry screens, and prepares the main report
 * control. The checks of filled rows move the grid's current row as they walk, so a false result
 * leaves the offending row current. The Attach functions store handlers that hold a plain pointer
 * to the grid owning them. AttachLineGridBehaviour already includes AttachDeleteLineKey, while
 * AttachLookupCellKeys wraps the key handlers it finds and so has to run after they are set.
 */
#include "common/gridhelpers.h"
#include "common/linegrid.h"

#include "common/inpututils.h"
#include "common/screens.h"
#include "state/runstate.h"
#include "platform/forms/controls.h"
#include "platform/forms/constants.h"
#include "platform/forms/controls2.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/flexgrid.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/variant.h"
#include "platform/system/system.h"

#include <QPointer>

namespace {

// Serves both list classes, which share Text, ListCount and List. Items are trimmed as well as the
// text, so an item "Kg " matches "Kg". Blank text returns before the walk, so a blank item never
// counts as a match.
template <class List>
bool containsText(const List &list)
{
    const QString text = rt::Trim(list.Text());
    if (text.isEmpty())
        return false;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (rt::Trim(list.List(i)) == text)
            return true;
    }
    return false;
}

double quantityAt(const grid::FlexGrid &grid, int row, int column)
{
    return NumericValue(grid.TextMatrix(row, column));
}

} // namespace

bool ComboContainsText(const forms::ComboBox &combo) { return containsText(combo); }
bool ComboContainsText(const forms::ListBox &list) { return containsText(list); }

bool GridHasEntryInColumn(grid::FlexGrid &grid, std::int16_t column)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!grid.TextMatrix(row, column).isEmpty()) {
            grid.setRow(row);
            return true;
        }
    }
    return false;
}

bool GridQuantitiesPositive(grid::FlexGrid &grid, std::int32_t quantityColumn)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        // Unfilled rows are skipped before setRow, so the current row never lands on one of them.
        if (grid.TextMatrix(row, 1).isEmpty())
            continue;
        grid.setRow(row);
        // An empty quantity reads as 0 and stops the check here, whereas GridQuantitiesNotNegative
        // lets it pass.
        if (!(quantityAt(grid, row, quantityColumn) > 0))
            return false;
    }
    return true;
}

bool GridQuantitiesNotNegative(grid::FlexGrid &grid, std::int32_t quantityColumn)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        if (grid.TextMatrix(row, 1).isEmpty())
            continue;
        // Written before the test, so after a failure the text describes the offending row, for
        // example "Bolt /  M8=-2".
        run::WorkText = grid.TextMatrix(row, 1) + QStringLiteral(" /  ") + grid.TextMatrix(row, 2) +
                        QLatin1Char('=') + rt::CStr(quantityAt(grid, row, quantityColumn));
        grid.setRow(row);
        if (quantityAt(grid, row, quantityColumn) < 0)
            return false;
    }
    return true;
}

bool GridColumnFilled(grid::FlexGrid &grid, std::int16_t keyColumn, std::int32_t requiredColumn)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        if (grid.TextMatrix(row, keyColumn).isEmpty())
            continue;
        grid.setRow(row);
        if (grid.TextMatrix(row, requiredColumn).isEmpty())
            return false;
    }
    return true;
}

void ClearGridRow(grid::FlexGrid &grid, std::int16_t row)
{
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setTextMatrix(row, col, QString());
}

void KeepOneGridLine(grid::FlexGrid &grid)
{
    // With one heading row, a grid of 1 row grows to 2; a grid that already has 2 or more is left
    // alone.
    if (grid.Rows() <= grid.FixedRows())
        grid.setRows(grid.FixedRows() + 1);
}

void ResetFlexGrid(grid::FlexGrid &grid)
{
    // Cutting back to the heading row first discards the old lines; setting 5 alone would leave
    // the text of existing rows 1 to 4 in place.
    grid.setRows(1);
    grid.setRows(5);
}

void DeleteFlexGridRow(grid::FlexGrid &grid)
{
    // Read before setRow below, since moving the current row can move the selection too.
    const int row = grid.RowSel();
    // A heading row is never a line to delete: copying over it would wipe the headings.
    if (row < grid.FixedRows() || row >= grid.Rows())
        return;
    grid.setRow(row);
    // Runs upward so that each row is read before it is overwritten. Deleting row 2 of rows 0 to 4
    // copies 3 to 2 and 4 to 3, then the surplus last row is cut. For the last row nothing is
    // copied.
    for (int r = row; r < grid.Rows() - 1; ++r) {
        for (int col = 1; col < grid.Cols(); ++col)
            grid.setTextMatrix(r, col, grid.TextMatrix(r + 1, col));
    }
    grid.setRows(grid.Rows() - 1);
}

void SortListViewByColumn(forms::ListView &list, std::int16_t column)
{
    // A list not sorted yet shows in the order its heading's indicator says, ascending; every
    // further call reverses it.
    const int order = list.Sorted() ? (list.SortOrder() == 0 ? 1 : 0) : 0;
    // Order and key are set before sorting is switched on, so the list starts out with the right
    // ones. From an unsorted list, successive calls use order 0, 1, 0, whichever column is passed.
    list.setSortOrder(order);
    list.setSortKey(column);
    list.setSorted(true);
}

reports::ReportControl &MainReport()
{
    reports::ReportControl *report = run::MainReportControl;
    if (!report)
        rt::raise(rt::err::ObjectRequired);
    return *report;
}

void ClearReportFormulas()
{
    // Fetched first, so a missing control raises before any formula is touched or the wait begins.
    reports::ReportControl *report = &MainReport();
    for (int i = 0; i <= 10; ++i)
        report->setFormulas(i, QString());
    // The print routines rely on this pause before they set up the next report.
    sys::sleepMs(1000);
}

QString ReportFormulaDate(const rt::Date &date)
{
    return QStringLiteral("Date(%1,%2,%3)")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

void DragFloatingBox(forms::Control &box, double x, double y)
{
    const QPoint grab(forms::Control::twipsToPx(x), forms::Control::twipsToPx(y));
    // The callback runs during the drag, when the box may already be destroyed; the guarded
    // pointer then reads null and the move is skipped.
    QPointer<forms::Control> target(&box);
    sys::dragWithMouse([target, grab](QPoint global) {
        QWidget *parent = target ? target->parentWidget() : nullptr;
        if (!parent)
            return;
        // Subtracting the grab point keeps the same spot of the box under the mouse: pointer at
        // (300, 200) in the parent, grabbed at (10, 5), gives a top left of (290, 195).
        const QPoint topLeft = parent->mapFromGlobal(global) - grab;
        target->Move(forms::Control::pxToTwips(topLeft.x()), forms::Control::pxToTwips(topLeft.y()));
    });
}

void AttachDeleteLineKey(grid::FlexGrid &grid)
{
    grid::FlexGrid *g = &grid;
    grid.KeyDown = [g](int &k, int) {
        if (k != forms::vbKeyDelete)
            return;
        // The code is passed by reference, so zeroing it uses up the key, even when the answer to
        // the question is no.
        k = 0;
        if (forms::MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
            return;
        // The row is taken after the answer and checked again, so a heading row or an empty grid
        // loses nothing.
        const int row = g->Row();
        if (row >= g->FixedRows() && row < g->Rows()) {
            if (g->Rows() - 1 == g->FixedRows())
                g->setRows(g->FixedRows());
            else
                g->RemoveItem(row);
        }
    };
}

void AttachLineGridBehaviour(grid::FlexGrid &grid)
{
    constexpr std::uint32_t TooltipBack = 0x80000018u, Highlight = 0xFFFFC0u;
    grid::FlexGrid *g = &grid;
    grid.BeforeRowColChange = [g](int oldRow, int oldCol, int newRow, int newCol, bool &) {
        // A move that starts on the heading row returns before either cell is coloured.
        if (oldRow == 0)
            return;
        g->setCellBackColor(oldRow, oldCol, TooltipBack);
        g->setCellBackColor(newRow, newCol, Highlight);
    };
    AttachDeleteLineKey(grid);
}

void AttachLookupCellKeys(grid::FlexGrid &grid)
{
    grid::FlexGrid *g = &grid;
    // The key refused by the grid's own handler, in a cell with a lookup: the lookup opens.
    const auto refused = [g](int row, int col, int typed, int KeyAscii) {
        // A code still not 0 means the grid's own handler accepted the key. Codes below 32 are
        // control keys such as Enter (13) and Backspace (8), which never open a lookup.
        if (KeyAscii != 0 || typed < 32 || row < g->FixedRows() || g->ColComboList(col) != QLatin1String("...") ||
            !g->CellButtonClick)
            return;
        // The character is stored before the lookup opens, because CellButtonClick receives only
        // the row and column.
        RememberKeyChar(std::int16_t(typed));
        // The lookup fills the cell: nothing typed into it stays to be committed over the choice.
        g->cancelEdit();
        g->CellButtonClick(row, col);
    };
    // In the cell's editor, and on the grid before an editor opens (some grids refuse there).
    grid.KeyPressEdit = [refused, own = grid.KeyPressEdit](int row, int col, int &KeyAscii) {
        // Kept aside because the grid's handler may set KeyAscii to 0, and the lookup needs the
        // character typed.
        const int typed = KeyAscii;
        if (own)
            own(row, col, KeyAscii);
        refused(row, col, typed, KeyAscii);
    };
    // Without a KeyPress handler nothing can refuse a key at this stage, so there is nothing to
    // wrap; the wrapper below relies on this and calls its copy unchecked.
    if (!grid.KeyPress)
        return;
    grid.KeyPress = [g, refused, own = grid.KeyPress](int &KeyAscii) {
        const int typed = KeyAscii, row = g->Row(), col = g->Col();
        own(KeyAscii);
        refused(row, col, typed, KeyAscii);
    };
}

// Both arrays must hold at least as many entries as there are columns, since they are indexed
// without a length check.
void SetLineGridHeadings(grid::FlexGrid &grid, int columns, const char *const *captions, const double *widths)
{
    grid.setCols(columns);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRows(2);
    grid.setEditable(grid::flexEDKbdMouse);
    for (int c = 0; c < columns; ++c) {
        grid.setTextMatrix(0, c, QString::fromLatin1(captions[c]));
        grid.setColWidth(c, widths[c]);
    }
}

void DesignLineGrid(grid::FlexGrid &grid, const LineGridDesign &design)
{
    // Comes first because hiding and aligning address columns by index, and those columns must
    // exist by then.
    SetLineGridHeadings(grid, design.columns, design.captions, design.widths);
    if (design.resizable)
        grid.setAllowUserResizing(1);
    if (design.back)
        grid.setBackColor(*design.back);
    for (int c : design.hidden)
        grid.setColHidden(c, true);
    grid.setColAlignment(design.partNo, grid::flexAlignLeftCenter);
    grid.setColAlignment(design.description, grid::flexAlignLeftCenter);
}

// Takes over Click, DblClick and KeyPress, replacing earlier handlers. The choose function is
// copied into two of them, so whatever it refers to must live as long as the list can raise these
// events.
void AttachFindListKeys(grid::FlexGrid &list, std::function<void()> choose)
{
    grid::FlexGrid *l = &list;
    list.Click = [l] { l->setAllowUserResizing(1); };
    list.DblClick = [choose] { choose(); };
    list.KeyPress = [l, choose](int &k) {
        if (k == forms::vbKeyReturn)
            choose();
        else if (k == 'a' || k == 'A')
            l->Sort(grid::flexSortGenericAscending);
        else if (k == 'd' || k == 'D')
            l->Sort(grid::flexSortGenericDescending);
    };
}

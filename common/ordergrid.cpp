/*
 * Works on order lines directly in a grid the caller owns, and marks orders as released in the
 * database. attachLineKeys ties the grid helpers together by installing handlers that delete
 * lines, write the size box back and call the caller's save and total. Those handlers hold the
 * controls by reference or pointer but the LineKeys by copy, so the controls must outlive them
 * while the LineKeys may be a temporary. releaseOrder stands apart and touches no grid.
 */
#include "common/ordergrid.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/passwords.h"
#include "state/runstate.h"

namespace orders {

QString totalText(const grid::FlexGrid &grid, int amountColumn)
{
    double sum = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        sum += NumericValue(grid.TextMatrix(r, amountColumn));
    // Only the sum is rounded: 0.125 becomes 0.12 and reads "00.12".
    return rt::Format(money::halfEven(sum, 2), QStringLiteral("00.00"));
}

bool deleteCurrentLine(grid::FlexGrid &grid)
{
    if (forms::MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
        return false;
    const int row = grid.Row();
    // Yes on a heading row removes nothing, and the caller gets false.
    const bool removed = row >= grid.FixedRows() && row < grid.Rows();
    if (removed)
        grid.RemoveItem(row);
    KeepOneGridLine(grid);
    return removed;
}

bool duplicateItem(const grid::FlexGrid &grid, int row, int column)
{
    // Texts are compared as they stand, so two blank lines count as the same item.
    const QString first = grid.TextMatrix(row, column), second = grid.TextMatrix(row, column + 1);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (r != row && grid.TextMatrix(r, column) == first && grid.TextMatrix(r, column + 1) == second)
            return true;
    return false;
}

QString comboList(const QString &statement, const QString &first)
{
    // This reopens the shared recordset, so a caller must not be partway through reading it.
    OpenSharedRecordset(statement);
    QStringList items;
    if (!first.isEmpty())
        items << first;
    // Nulls are skipped but blank texts stay as empty entries.
    for (data::Recordset &rs = *run::SharedRecordset; !rs.EOF(); rs.MoveNext())
        if (!rs.value(0).isNull())
            items << rt::Trim(rs.value(0).toString());
    return items.join(QLatin1Char('|'));
}

void addBlankLineAfter(grid::FlexGrid &grid, int row)
{
    // With 5 rows, row 4 is the last and the grid grows to 6.
    if (row == grid.Rows() - 1)
        grid.setRows(grid.Rows() + 1);
}

void showSizeBox(forms::TextBox &box, const grid::FlexGrid &grid, int row, int column, bool shown)
{
    box.setVisible(shown);
    if (shown)
        box.setText(grid.TextMatrix(row, column));
}

void writeBackSizeBox(forms::TextBox &box, grid::FlexGrid &grid, int column)
{
    const int row = grid.Row();
    // With no valid line current, the text is dropped and the box still hides.
    if (row >= grid.FixedRows() && row < grid.Rows())
        grid.setTextMatrix(row, column, box.Text());
    box.setVisible(false);
}

void attachLineKeys(grid::FlexGrid &grid, forms::TextBox *sizeBox, const LineKeys &keys)
{
    constexpr int CtrlS = 19;
    grid.KeyPressEdit = [&grid, keys](int, int c, int &k) {
        if (k == CtrlS) {
            // What is being typed belongs to the document that is saved.
            k = 0;
            grid.commitEdit();
            keys.save();
        } else if (keys.itemColumn >= 0 && (c == keys.itemColumn || c == keys.itemColumn + 1)) {
            // The test for 0 or more is needed: with itemColumn -1, the comparison with itemColumn
            // + 1 would otherwise lock column 0.
            k = 0;
        }
    };
    AttachLookupCellKeys(grid);
    grid.AfterEdit = keys.afterEdit;
    grid.KeyDown = [&grid, keys](int &k, int) {
        if (k != forms::vbKeyDelete)
            return;
        k = 0;
        try {
            // The result is not used, so the total is worked out again even after No.
            deleteCurrentLine(grid);
            // The total follows the lines at once, not at the next edit.
            keys.total();
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    grid.KeyPress = [&grid, keys](int &k) {
        // Runs before the column test, which therefore sees the column the grid stands in after
        // any move.
        GridEnterNavigation(grid, std::int16_t(k));
        if (grid.Col() == keys.lockedColumn) {
            k = 0;
        } else if (k == CtrlS) {
            k = 0;
            keys.save();
        }
    };
    if (!sizeBox)
        return;
    sizeBox->KeyDown = [sizeBox, &grid, keys](int &k, int) {
        if (k == forms::vbKeyControl)
            writeBackSizeBox(*sizeBox, grid, keys.sizeColumn);
    };
    sizeBox->MouseDown = [sizeBox](int button, int, double x, double y) {
        if (button == forms::vbLeftButton)
            DragFloatingBox(*sizeBox, x, y);
    };
}

Release releaseOrder(data::Connection &cn, const QString &releaser, const QString &userName, const QString &password,
                     const QString &orderNo, double entryNo)
{
    data::Recordset user(cn, releaser, {userName});
    bool matches = false;
    // An unknown name yields no row and ends in the same WrongPassword as a wrong password.
    for (; !user.EOF() && !matches; user.MoveNext())
        matches = PasswordMatches(password, user.value(0).toStringOr());
    if (!matches)
        return Release::WrongPassword;
    // Reached only after a match. Zero rows changed means that no order has this number and entry,
    // which is reported as NotSaved, not raised.
    const long long released =
        cn.execute(QStringLiteral("update POHeader set poactive='Y' where pono=? and entryno=?"),
                   {rt::Trim(orderNo), entryNo});
    return released == 0 ? Release::NotSaved : Release::Released;
}

} // namespace orders

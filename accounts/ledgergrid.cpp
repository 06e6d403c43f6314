/*
 * Carries ledger lines between the posting code and the on-screen grid in both directions, and
 * gathers the tax ledger and amount of each item row. Row 0 is the heading, so reading starts at
 * row 1 and filling begins from a grid cut back to one row. Cells hold text; amounts become
 * money::Dec on the way in and plain text on the way out.
 */
#include "accounts/ledgergrid.h"

#include "platform/runtime/functions.h"


using money::Dec;

namespace accounts {

std::vector<PostingLine> gridLedgerLines(const AccountGrid &grid)
{
    std::vector<PostingLine> shown;
    for (int r = 1; r < grid.Rows(); ++r)
        shown.push_back({grid.TextMatrix(r, AccountGrid::MarkerCol), grid.TextMatrix(r, AccountGrid::ParticularsCol),
                         Dec::fromText(grid.TextMatrix(r, AccountGrid::DebitCol)),
                         Dec::fromText(grid.TextMatrix(r, AccountGrid::CreditCol))});
    return shown;
}

void showLedgerLines(AccountGrid &grid, const std::vector<PostingLine> &lines)
{
    grid.setRows(1);
    for (const PostingLine &l : lines) {
        // The row count before growing is the index of the new row: with only the heading, Rows()
        // is 1 and the first line lands in row 1.
        const int r = grid.Rows();
        grid.setRows(r + 1);
        grid.setTextMatrix(r, AccountGrid::MarkerCol, l.mark);
        grid.setTextMatrix(r, AccountGrid::ParticularsCol, l.ledger);
        grid.setTextMatrix(r, AccountGrid::DebitCol, l.debit.plain());
        grid.setTextMatrix(r, AccountGrid::CreditCol, l.credit.plain());
    }
}

void openOwnLine(AccountGrid &grid, forms::TextBox &total)
{
    grid.AddItem(QStringLiteral("TO"), 2);
    grid.SetFocus();
    grid.Select(2, AccountGrid::ParticularsCol);
    total.setText(QStringLiteral("0"));
}

std::vector<LineLedger> gridLineLedgers(data::Connection &cn, const grid::FlexGrid &items, int ledgerColumn,
                                        int amountColumn)
{
    std::vector<LineLedger> lines;
    for (int r = 1; r < items.Rows(); ++r) {
        const QString name = rt::Trim(items.TextMatrix(r, ledgerColumn));
        // A blank name is not looked up and counts as no ledger; every other row costs one query.
        lines.push_back({name, Dec::fromText(items.TextMatrix(r, amountColumn)),
                         !name.isEmpty() && accounts::ledgerCodeOfName(cn, name) != 0});
    }
    return lines;
}

} // namespace accounts

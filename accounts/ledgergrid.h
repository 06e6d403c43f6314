#pragma once
// The ledger grid faac of the invoice and the purchase bill, as the postings see it: its lines
// read back, filled from the generated lines, an empty line opened for the user's own ledger;
// and the item grid's line taxes.

#include "accounts/accountgrid.h"
#include "platform/data/connection.h"
#include "platform/forms/controls.h"
#include "accounts/documentpostings.h"

#include <vector>

namespace accounts {

// Every line below the heading, as shown.
std::vector<PostingLine> gridLedgerLines(const AccountGrid &grid);
// The grid emptied to its heading, then one row a line.
void showLedgerLines(AccountGrid &grid, const std::vector<PostingLine> &lines);
// An empty "TO" line below the first (the party's) for the user's own ledger, the focus on it,
// `total` back to 0.
void openOwnLine(AccountGrid &grid, forms::TextBox &total);
// The item grid's lines: each one's tax ledger (trimmed) and amount, from the two columns.
std::vector<LineLedger> gridLineLedgers(data::Connection &cn, const grid::FlexGrid &items, int ledgerColumn,
                                        int amountColumn);

} // namespace accounts

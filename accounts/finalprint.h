#pragma once
// The print tables of the three final statements (profit and loss account, balance sheet, trial
// balance): the statement copied line by line, exactly as the screen shows it, into the report
// work table tmpcommen, then printed. Nothing is computed here: names, amounts and totals are
// the texts of the grids' cells and of the total boxes.

#include "platform/runtime/variant.h"

#include <QString>

namespace data {
class Connection;
} // namespace data
namespace grid {
class FlexGrid;
} // namespace grid

namespace accounts {

enum class Statement { ProfitAndLoss, BalanceSheet, TrialBalance };

struct StatementPrint {
    Statement statement = Statement::ProfitAndLoss;
    const grid::FlexGrid *first = nullptr;    // expenses, liabilities, the trial balance's grid
    const grid::FlexGrid *second = nullptr;   // income, assets; none for the trial balance
    QString firstTotal;                       // txtpurchase
    QString secondTotal;                      // txtsales
    QString profit;                           // txtfinal (profit and loss account)
    rt::Date from, to;
};

// Empties tmpcommen and writes the statement's rows in print order.
void writeStatementRows(data::Connection &connection, const StatementPrint &print);
// The rows, then the template through the main window's report control.
void fillGriddtlsave(data::Connection &connection, const StatementPrint &print);

} // namespace accounts

#pragma once
// The profit and loss account and the balance sheet: every ledger's balance at the To date (the
// one shared query), walked in memory under the main groups of two natures, their sub-groups at
// any depth and their ledgers. Amounts are signed by the side's nature (a ledger standing on the
// other side lowers its side and shows with a minus), and each ledger counts once, so the two
// sides agree: liabilities plus the profit equal the assets, ledgers no walk reaches standing
// under "Ungrouped" on the balance sheet.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace accounts {

enum class FinalStatement { ProfitAndLoss, BalanceSheet };

struct FinalRow {
    enum Kind { Stock, Group, SubGroup, Ledger };
    Kind kind = Ledger;
    QString key;          // the ledger's code, the group's name, empty for a stock row
    QString name;
    long long paise = 0;  // signed by the side's nature
    int depth = 0;        // 0 main group, 1 its sub-group, 2 below; a ledger: its group's depth
};

struct FinalSide {
    std::vector<FinalRow> rows;
    long long total = 0;  // paise, stock and carried result included
};

struct FinalOptions {
    rt::Date from, to;
    bool lessDetail = true;    // chkdtl ticked: ledger rows under sub-groups (and on the P&L all) left out
    bool monthlyStock = true;  // Check1 ticked: the stock from the twelve monthly values, when in hand
};

struct FinalAccounts {
    FinalSide first, second;      // expenses and income, or liabilities and assets
    long long openingStock = 0;   // paise (profit and loss)
    long long closingStock = 0;
    long long profit = 0;         // income side less expense side, paise; a loss negative
    QString stockBasis;           // what the stock rows value, for the screen to say
};

extern const char *const OpeningStockCaption;   // "Opening Stock Value Total "
extern const char *const ClosingStockCaption;   // "Closing Stock Value Total "
extern const char *const ProfitRowName;         // "Profit and Loss A/c"
extern const char *const StockInHandGroup;      // "Stock-in-hand": the opening stock's ledgers

FinalAccounts buildProfitAndLoss(data::Connection &connection, const FinalOptions &options);
// The balance sheet carries the profit of the same dates (default stock source), with the
// balance of the "Profit and Loss A/c" ledger (suptypecode 22), as one row of that name: on the
// liabilities side, a loss on the assets side. The assets open with the closing stock the profit
// counted, in place of the ledgers under "Stock-in-hand", so the sheet balances with stock moved.
FinalAccounts buildBalanceSheet(data::Connection &connection, const FinalOptions &options);

// A row as the grids take it: tab-separated fields from column 0 (8 for stock and group rows,
// 12 for a ledger row), the group's name indented as the statement's grid puts it.
QString finalRowText(const FinalRow &row, FinalStatement statement, bool firstGrid);

// The stock value at the From date: the monthly value dated on it, or for the items whose wom is
// 1 their openings dated on it, an item without one at its stock on hand the day before at its
// rate.
double openingStockValue(data::Connection &connection, const rt::Date &from, bool monthly);
// The stock on hand of the items whose wom is 1 at the date, at the item's rate.
double closingStockValue(data::Connection &connection, const rt::Date &to);
// The stock of the profit and loss account at both ends of the period. Monthly: the values typed
// for the From date and for the day after the To date, when both are in hand; otherwise (and
// unticked) the items' openings at From and their stock on hand at To.
struct StockEnds {
    double opening = 0, closing = 0;
    bool monthly = false;   // both ends from the typed monthly values
};
StockEnds stockEnds(data::Connection &connection, const rt::Date &from, const rt::Date &to, bool monthly);

// What the stock rows value, in a line: the monthly values of which dates, or the items counted
// (those ticked "If Tick then Stock Effect  item for Summery"), the documents their receipts come
// from (the setting "INVENTRY EFFECT PURCHASE OR GIN "), and the items with stock left out.
QString stockBasisText(data::Connection &connection, const rt::Date &from, const rt::Date &to, const StockEnds &ends);

// The result line of "Profit and Loss A/c" (the suptypecode 22 ledger, 0 when none), in one
// transaction: the previous result line goes, the new one dated at From is added, then every line
// whose amount is 0 goes (document lines keep a null amount and stay).
void postProfit(data::Connection &connection, const rt::Date &from, double amount);

// The twelve monthly stock values, April first, in one transaction.
void saveMonthlyStock(data::Connection &connection, const rt::Date &yearStart, const std::array<double, 12> &values);
// srno -> value, for the rows whose srno is 0 to 11 (a later row of one srno wins).
std::array<QString, 12> loadMonthlyStock(data::Connection &connection);

} // namespace accounts

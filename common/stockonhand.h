#pragma once
// The stock of an item on hand at a date, as the documents wrote it: the item's latest opening
// (OPDSAPRODUCT) on or before the date, plus every receipt less every issue dated from that
// opening's day to the date, by the stock-moving kinds of the item movement ledger and the
// settings that include or leave out a kind (D, K, J, chkdbselection), as common/stockkinds.h
// lists them. Documents of every company of the file count. One query, shared by every check and statement that needs the figure.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace stock {

// The statement, for the settings as they stand: the item is :item and the date :asof.
QString onHandStatement(data::Connection &connection);

double onHand(data::Connection &connection, std::int32_t item, const rt::Date &asOf);
// The same for each of several items (a document's lines), the settings read once.
std::map<std::int32_t, double> onHandOf(data::Connection &connection, const std::vector<std::int32_t> &items,
                                        const rt::Date &asOf);

// Every item of ProductMaster over a period, by the same kinds and settings: ?1 the from date, ?2
// the to date. Columns: code, opening, received, issued. The opening is the item's
// OPDSAPRODUCT rows dated the from date; without one, the stock on hand the day before. One
// grouped statement for all items, so the summaries agree with each item's movement ledger.
QString periodStockStatement(data::Connection &connection);

// The item's valuation rate for the month of a date: the RATE of the first OPDSAPRODUCT row of
// that month holding one, else the item master's rate. An SQL expression over the item column;
// the month's first and last day are bound at ?<monthParam> and ?<monthParam + 1>.
QString monthRateSql(const QString &itemColumn, int monthParam);

// The stock of every item of ProductMaster at the date, by the same kinds and rule as onHand in
// one grouped statement: ?1 the date. Columns: code, stock.
QString allItemsStatement(data::Connection &connection);

// That statement's figures written into the connection's work table tmpItemStock (ProductCode,
// stock) for a lookup to join.
void fillItemStock(data::Connection &connection, const rt::Date &asOf);

} // namespace stock

#pragma once
// What the two ledger views of the stock statement put into their work table tmpcommenLEDGER:
// a ledger's lines of a period with their counter-ledgers and cheque texts, the bills of a
// period (the month rows of the registers), or the ledgers of one group with their balances.
// Each writer appends from one statement and returns the rows written; serial numbers go on
// from `serial` in the order written, which is the order of a date's rows on the screen.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>

namespace accounts {

// The ledger's credit lines (into a171), then its debit lines (into a161), each pass in
// document-number order. A line with both sides is listed in each pass.
extern const char *const LedgerCreditRowsSql;
extern const char *const LedgerDebitRowsSql;
int writeLedgerRows(data::Connection &connection, std::int32_t ledgerCode, const rt::Date &from, const rt::Date &to,
                    double serial);

// The company's bills of the period. kind: "All" every invoice, "Purchase" the purchase bills,
// any other text the invoices of that invtype. The net amount goes to the credit column when
// creditColumn, else to the debit column.
int writeBillRows(data::Connection &connection, int companyCode, const QString &kind, bool creditColumn,
                  const rt::Date &from, const rt::Date &to, double serial);

// Every ledger of the group, by name, with its balance at the date on the side of its sign
// (debit into a161, credit into a171; a ledger at zero shows 0 as credit).
int writeGroupRows(data::Connection &connection, const QString &groupName, const rt::Date &at, double serial);

// What the views read back, in the grid's order.
extern const char *const LedgerWorkRowsSql;

// An amount as the value boxes show it: rounded to two decimals, without its sign, thousands
// separators or trailing zeros (1250.50 gives 1250.5, 0 gives 0).
QString ledgerAmountText(double amount);

} // namespace accounts

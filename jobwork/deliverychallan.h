#pragma once
// The job-work delivery challan ("DC", "SUBCDC") as it is stored: the challan screen and the
// invoice's delivery frame write its lines, and give back what a deleted or rewritten challan held,
// through these functions, inside the caller's write transaction. Each line quotes the receipt
// lines it returns by their five-value key (jobwork/pendingreturn.h); after the lines are written
// every receipt line a line quotes, before or after, is recomputed.

#include "jobwork/pendingreturn.h"
#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace jobwork {

// One line of a delivery challan as written to InvDtl.
struct ChallanLine {
    std::int32_t item = 0;       // 0: no item of the master; the line is written, nothing recomputed
    QString description;         // description1
    double quantity = 0;
    QString size;                // size1
    std::int32_t unit = 0;
    double weight = 0;           // BalQty
    std::int32_t process = 0;
    double rate = 0, amount = 0;
    QString challanNo;           // the quoted receipt's customer challan number, trimmed
    double receiptNo = 0;        // the quoted receipt's number (billnoi holds its shortest text)
    rt::Date receiptDate;        // the quoted receipt line's date (chlndti)
};

// Before a challan's save reckons its returns: the locks of the keys its stored lines (`entry`,
// 0 for a new challan) and its lines to be written quote, all at once (jobwork::LockReturnsOf).
void LockReturnsOfChallan(data::Connection &connection, std::int32_t entry, std::int32_t customer,
                          const std::vector<ChallanLine> &lines);

// The next challan number: the largest of the challans dated within the financial year, plus one.
// Every company of the file shares the one series.
std::int32_t NextDeliveryChallanNumber(data::Connection &connection);

// The receipt key a line of the challan's customer quotes.
ReceiptLineKey QuotedKey(std::int32_t customer, const ChallanLine &line);

// What may still go back against a receipt key: the open quantity of its receipt lines as last
// recomputed, plus what the challan `ownEntry` (0: none) already returns against it. Null when no
// receipt line has the key (a line from the plain item list).
std::optional<double> OpenToReturn(data::Connection &connection, const ReceiptLineKey &key, std::int32_t ownEntry);
// The same for many keys in one statement, in their order.
std::vector<std::optional<double>> OpenToReturns(data::Connection &connection, const std::vector<ReceiptLineKey> &keys,
                                                 std::int32_t ownEntry);

// Deletes the challan's lines and writes `lines` under its entry and number, sno and srno from 1,
// each line's item marked used (STOCKREM); then recomputes every receipt key the old and the new
// lines quote. The receipt head's dates (challandt, billdatei) come from the first "MR" head of the
// customer with the line's challan and receipt numbers: today for an empty date, 30/12/1899 when
// none matches.
void WriteChallanLines(data::Connection &connection, std::int32_t entry, std::int32_t number, std::int32_t customer,
                       const std::vector<ChallanLine> &lines);

// Deletes the challan's lines and head and recomputes the receipt keys its lines quoted; its items
// are marked used. False when no challan has the entry number.
bool DeleteDeliveryChallan(data::Connection &connection, std::int32_t entry);

} // namespace jobwork

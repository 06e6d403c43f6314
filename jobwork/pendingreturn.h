#pragma once
// What is still to go back of a customer's material received for job work. A delivery challan
// line quotes the receipt lines it returns by five values (customer, item, receipt number, the
// customer's challan number, receipt date), never by entry or line number, so a receipt edit
// that rewrites its lines keeps the link. The receipt save, the delivery challan save and the
// invoice's delivery frame all keep InvDtl.outwardpending and rem by this one rule, inside the
// caller's transaction.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace jobwork {

// The five values a return names its receipt lines by.
struct ReceiptLineKey {
    std::int32_t item = 0;
    std::int32_t customer = 0;
    double receiptNo = 0;        // the receipt's chlnno
    QString challanNo;           // the customer's challan number, trimmed
    rt::Date receiptDate;        // the receipt's date (the line's chlndti)
    friend bool operator==(const ReceiptLineKey &, const ReceiptLineKey &) = default;
};

// Where desks save at once (a server): each key's lock ("returns:CUSTOMER:ITEM:..."), in order,
// held to the save's end, so two desks' challans returning the same received material never both
// count what the other has not committed. Every reckoning of what is still to go back inside a
// save takes them first (RecomputePendingReturns, OpenToReturns); a save that reckons keys in
// two steps takes all of them first. Outside a save and on a file, nothing.
void LockReturnsOf(data::Connection &connection, std::vector<ReceiptLineKey> keys);

// The receipt number as a challan line holds it (InvDtl.billnoi): its shortest text, "12" for 12.
QString ReceiptNoText(double receiptNo);

// Recomputes the receipt lines of the key from the delivery challans ("SUBCDC") dated within the
// financial year that return against it. Lines of one key form one balance: the returns are taken
// from them in line order, so each line keeps its own quantity less what the returns used of it
// and the last one takes any excess (negative); rem "Y" once a line's pending is 0 or below.
// Nothing changes when no receipt ("MR") dated within the year has a line of the key.
void RecomputePendingReturn(data::Connection &connection, const ReceiptLineKey &key);
// The same for many keys, each once, in a few statements whatever their number.
void RecomputePendingReturns(data::Connection &connection, const std::vector<ReceiptLineKey> &keys);

// Each distinct key of the lines of the receipt with this entry number, in line order.
std::vector<ReceiptLineKey> ReceiptKeys(data::Connection &connection, std::int32_t entryNo);

// A delivery challan line of any date quotes the key.
bool QuotedByChallans(data::Connection &connection, const ReceiptLineKey &key);
// The same for many keys in one statement, in their order.
std::vector<bool> QuotedByChallans(data::Connection &connection, const std::vector<ReceiptLineKey> &keys);

} // namespace jobwork

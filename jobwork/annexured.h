#pragma once
// Annexure D of labour-charge work: each line of the company's material receipts of a period
// beside the quantity of its item received on that receipt and the quantity billed for it on the
// company's labour-charge ("LI") invoices of the same customer that quote the receipt number (in
// the invoice head's challanno), with the date of the earliest such invoice. Written into the
// connection's work table tmpcommen, in receipt order.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <cstdint>

namespace jobwork {

// Empties tmpcommen and writes one row per receipt line dated from `from` to `to`, both days
// included, in one transaction: a101 customer, a2 receipt number, EntryDate receipt date, a131
// item, a4 received, a151 process, a6 billed (numbers as their shortest text), EntryDate1 the
// first invoice's date (Null for none), clientcode the company. The number of rows written;
// errors reach the caller with nothing changed.
int FillAnnexureD(data::Connection &connection, std::int32_t company, const rt::Date &from, const rt::Date &to);

} // namespace jobwork

#pragma once
// Annexure IV of 57F4 job work: each line of the company's 57F4 outward challans of a period
// beside the quantity accepted back against it on the company's inward notes of the same period,
// with the date of the first such receipt. Written into the connection's work table tmpcommen,
// in challan date and number order.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <cstdint>

namespace subcontract {

// Empties tmpcommen and writes one row per challan line dated from `from` to `to`, both days
// included, in one transaction: srno the row's number from 1, a2 and a4 the challan number as
// its shortest text, EntryDate and date1 the challan date, a101 the sub-contractor, a131 the
// item, a161 the process, a281 the quantity sent, a261 the quantity accepted on "Inward" lines
// naming the challan (its entry number and number) and the item, of the company, dated within
// the period; EntryDate1 the earliest such receipt's date (Null for none). The number of rows
// written; errors reach the caller with nothing changed.
int FillAnnexureIV(data::Connection &connection, std::int32_t company, const rt::Date &from, const rt::Date &to);

} // namespace subcontract

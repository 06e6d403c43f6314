#pragma once
// The daily stock account of finished goods (RG1), by tariff heading or by item, and its nil
// listing, written into the TEMP work table TmpDSA of the run's connection in print order.
//
// The full account: the opening at the from date, then each day's excise-invoice clearances by
// invoice number and that day's production (wipHeader rows of every type but costing sheets),
// each row with the running closing. The opening is the latest stored opening on or before the
// from date (OPDSA for a heading; for an item the account's own carry, DSAItemCarry, or the
// item's opening stock, OPDSAPRODUCT) plus what moved from its date to the day before, so every
// closing is the opening of the period that starts the next day. A run over one whole calendar
// month writes its closing as the following month's opening (OPDSA, DSAItemCarry); other periods
// carry nothing. The fill and the carry are one transaction: a failure leaves the last run's rows
// and every opening as they were. No run changes the stock on hand.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace excise {

enum class DsaKey { Heading, Item };

struct DsaRequest {
    bool nil = false;              // "NIL DSA": the listing of the period's clearance documents
    DsaKey by = DsaKey::Heading;
    std::int32_t code = 0;         // ChptCode or ProductCode
    rt::Date from, to;
    std::int32_t company = 0;      // written into clientcode
};

struct DsaResult {
    double closing = 0;                 // the running closing after the last row
    std::optional<rt::Date> carriedTo;  // the month whose opening took the closing
};

DsaResult fillTmpDSA(data::Connection &cn, const DsaRequest &request);

// The full account's rows after the opening row, in print order, with the TmpDSA columns from
// chlndt to clientcode. Binds: the key, the first day, the day after the last, the heading code
// production rows carry, the opening quantity, the company.
QString dsaAccountSql(DsaKey by);

// The financial year's place of a month: April 0 ... March 11.
int dsaMonthPlace(rt::Date date);

} // namespace excise

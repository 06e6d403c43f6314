#pragma once
// The two in-out registers of job work, written into the connection's work table tmpcommenOUTIN:
//
// - the 57F4 outward-inward register: each outward challan line ("Outward"/"CO") of the period
//   with the goods the sub-contractor returned against it ("Inward" notes), each return quoting
//   the line by item, sub-contractor, challan number, entry number, challan date and POSRNO;
// - the labour-charge in-out register: each line of the customers' material receipts ("MR") of
//   the period with what went back against it (delivery challans "SUBCDC" or labour-charge
//   invoices "LI", as the setting J says) and what production consumed of it.
//
// Each fill is one transaction: the table is emptied and the run's rows written in seq order,
// every row of one challan or receipt line under the same Srno; an error rolls it back and
// reaches the caller.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <cstdint>
#include <optional>

namespace jobwork {

// What one run covers. A party or item that is set narrows the run to it.
struct InOutSelection {
    std::int32_t company = 0;
    rt::Date from, to;                  // both days included
    std::optional<std::int32_t> party;  // the sub-contractor or customer
    std::optional<std::int32_t> item;
};

// The three figures a run hands its print.
struct InOutTotals {
    double outward = 0;   // sent on challans / received on receipts
    double inward = 0;    // accepted back / returned to the customer
    double opening = 0;   // the party-wise opening stock dated on the From day
    friend bool operator==(const InOutTotals &, const InOutTotals &) = default;
};

// The 57F4 register. a191 is the quantity sent less the accepted quantity returned so far (the
// rejected goods are not counted); returns listed in GIN date, GIN number and line order, also
// those after the To date. onlyPending keeps the lines whose rem is "N". The inward total is the
// accepted quantity of the Inward notes dated in the period.
InOutTotals FillOutwardInward(data::Connection &connection, const InOutSelection &selection, bool onlyPending);

// The labour-charge register. A dispatch line answers a receipt line by customer, item, receipt
// number, the customer's challan number and the receipt date; a production line by customer,
// material and the customer's challan number (mcno); both dated in the period and of the
// company. Dispatch rows come first, then production rows, the balance running over both;
// a131 is the age in days from the customer's challan date to `today` on rows with a balance.
// challans: delivery challans answer (J "Y"), otherwise labour-charge invoices.
InOutTotals FillInOut(data::Connection &connection, const InOutSelection &selection, bool challans,
                      const rt::Date &today);

} // namespace jobwork

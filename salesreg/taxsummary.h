#pragma once
// The tax summary: the VAT computation (output tax of excise invoices and input tax of supplier
// bills on every VAT ledger, with the taxable values, the totals and the VAT payable) and the
// detail of one tax ledger, document by document. Both rewrite tmpcommen in one transaction,
// in print order; only documents of the company count.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>

#include <cstdint>

namespace taxsummary {

struct Totals {
    double outputTax = 0, outputTaxable = 0, inputTax = 0, inputTaxable = 0;
    double payable() const;   // output less input, to the paisa
};

// The summary rows; returns the totals they show.
Totals fillSummary(data::Connection &connection, const rt::Date &from, const rt::Date &to, std::int32_t company);

// The payable line's text: plain decimals as the value has them, a minus when input exceeds output.
QString payableLine(double payable);

// One row a document posting to the ledger in the period ("EI" postings for a sales tax ledger,
// "SupPurchase" for any other), its postings summed; returns the rows.
int fillDetail(data::Connection &connection, std::int32_t ledger, bool salesLedger, const rt::Date &from,
               const rt::Date &to, std::int32_t company);

} // namespace taxsummary

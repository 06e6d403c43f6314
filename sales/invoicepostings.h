#pragma once
// The ledger rebuild's family of the sales invoices: each stored invoice gives the lines its save
// posted (its ledger grid is completed by the user, so the stored lines are what it posts).

#include "accounts/ledgerposting.h"

namespace sales {

extern const char *const InvoiceFamily;   // "invoices"
std::vector<accounts::StoredPosting> storedInvoicePostings(data::Connection &connection);
void registerInvoicePostings();

} // namespace sales

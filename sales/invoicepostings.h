#pragma once
// The ledger lines of a sales invoice: one
// function of the document (its head and lines as stored, the user's own lines, its sales
// ledger) that the screen shows, the save posts and the ledger rebuild posts again.
//
// Every line is in paise before any total or balancing line is taken from it, so lines that
// balance on the screen balance in the books.

#include "accounts/documentpostings.h"
#include "sales/invoicechain.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sales {

using accounts::LineLedger;
using accounts::PostingLine;

// The ledgers an invoice posts to besides its customer and its tax ledgers, by their masters.
struct InvoiceLedgers {
    QString duty, eduCess, heduCess;     // TAXNAME "Excise Duty Payble", "Edu.Cess Payble", "H.Edu.Cess Payble"
    QString discount, freight, packing, tcs;   // standard ledgers 4, 5, 12, 13
    static InvoiceLedgers read(data::Connection &connection);
};

// The invoice as its ledger lines need it: the head's amounts and the lines' own VAT.
struct InvoiceDocument {
    QString customer;
    money::Dec net, duty, eduCess, heduCess, discount, freight, packing, tcs, vat;
    QString taxLedger;                   // the head's sales-tax ledger
    bool perLineVat = false;             // the setting chkOrlavi "N"
    using LineVat = LineLedger;
    std::vector<LineVat> lines;          // in line order
    std::vector<PostingLine> own;        // the user's lines (the sales ledger's)
    QString salesLedger;                 // balances the lines when named (the ledger rebuild)
};

// The customer debited with the net; duty, cesses, freight, packing, TCS and VAT credited to
// their ledgers and the discount debited, each when not 0; each line VAT ledger credited with its
// lines' VAT, in name order, when the lines carry VAT and the first line names a VAT ledger; the
// own lines after the customer; a balancing sales line when named.
std::vector<PostingLine> invoiceLedgerLines(const InvoiceDocument &document, const InvoiceLedgers &ledgers);

extern const char *const InvoiceFamily;   // "invoices"
// Every stored invoice, its lines built again from its head and lines; the user's own lines
// are the stored ones on ledgers the invoice does not generate, and the head's sales ledger
// takes what they lack. An invoice whose lines cannot balance so keeps the lines it has.
std::vector<accounts::StoredPosting> storedInvoicePostings(data::Connection &connection);
void registerInvoicePostings();

} // namespace sales

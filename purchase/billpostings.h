#pragma once
// The ledger lines of a purchase bill: one function of the bill (its head and lines as stored,
// the user's own lines, its goods ledger) that the screen shows, the save posts and the ledger
// rebuild posts again. Every line is in paise before anything is added up.

#include "accounts/ledgerposting.h"
#include "accounts/documentpostings.h"

#include <QString>
#include <vector>

namespace purchase {

using accounts::PostingLine;

// The ledgers a bill posts to besides its supplier and its tax ledgers, by their masters.
struct BillLedgers {
    QString exciseRec, eduRec, heduRec;        // TAXNAME "Excise Duty Rec.", "Edu.Cess Rec.", "H.Edu.Cess Rec."
    QString discount, freight, cvd, packing, extra;   // standard ledgers 9, 10, 11, 14, 15
    QString capital[6];                        // standard ledgers 16, 17, 18, then 23, 24, 25
    static BillLedgers read(data::Connection &connection);
};

struct BillDocument {
    QString supplier;
    QString tdsLedger;                          // the supplier's TDSCODE ledger
    QString kind;                               // "Cenvat", "Capital Goods", "Service Tax", ...
    money::Dec grandTotal, tds;                        // the supplier is credited with their difference
    money::Dec cenvat, edcess, hedcess, discount, freight, cvd, packing, extra, vat;
    QString taxLedger;
    using LineTax = accounts::LineLedger;
    std::vector<LineTax> lines;                 // in line order
    std::vector<PostingLine> own;               // the user's lines (the goods' ledger)
    QString goodsLedger;                        // balances the lines when named (the ledger rebuild)
};

// A duty in paise cut in two halves that add up to it, the first the larger by the odd paisa
// (6.25 gives 3.13 and 3.12).
std::pair<money::Dec, money::Dec> halves(money::Dec amount);

// The supplier credited with the net less the TDS, the TDS ledger credited; for "Cenvat" the duty
// and cesses debited to their receivable ledgers; the discount credited, freight, additional duty,
// packing and extra debited; the VAT debited; each line tax ledger debited with its lines' tax
// (grouped without regard to letter case, in name order) when the first line names a tax ledger;
// for "Capital Goods" each duty's halves debited to the two sets of standard ledgers; the own lines
// after the supplier; a balancing goods line when named.
std::vector<PostingLine> billLedgerLines(const BillDocument &document, const BillLedgers &ledgers);

extern const char *const BillFamily;   // "purchase bills"
// Every stored bill, its lines built again from its head and lines, as storedInvoicePostings.
std::vector<accounts::StoredPosting> storedBillPostings(data::Connection &connection);
void registerBillPostings();

} // namespace purchase

#pragma once
// Who owes what: the outstanding register with due dates and age bands, the register of bills
// against the vouchers that settle them, and each party's balance carried into a date. Each
// builder empties and fills the work table of its connection in one transaction; amounts are
// rounded to the paisa before they are written or compared.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>

#include <cstdint>

namespace outstanding {

// The views of the register with due dates.
enum class DueView { LedgerWise, CustomerWise, SupplierWise, AllDetail };

struct DueChoice {
    DueView view = DueView::AllDetail;
    std::int32_t party = 0;        // the party of the ledger-wise view
    bool onlyOutstanding = false;  // drop bills settled exactly
    rt::Date from, to;             // the bills' dates, both days included
    rt::Date today;                // ages are counted up to this day
    std::int32_t company = 0;
};

// Rewrites tmpcommen with one row a bill of the view, in the view's order; returns the rows.
// A bill's settlements are the voucher lines naming its entry number on vouchers of its party,
// whatever their date; its balance goes into the band of its age (0-30, 31-60, 61-90, 91-6000).
int fillDueDateRows(data::Connection &connection, const DueChoice &choice);
// The template a view prints: the summary one only for customers or suppliers with "Summary".
QString dueDateTemplate(DueView view, bool summary);

// The views of the register of bills against their settlements.
enum class PartyView { All, CustomerWise, SupplierWise, SummaryWise };

// Rewrites tmpcommen with one row a voucher line settling one of the company's bills dated in the
// period, in the order the lines were written; every row of a bill carries the bill's balance
// (its amount less what vouchers of its own party settled). Returns the rows.
int fillSettlementRows(data::Connection &connection, const rt::Date &from, const rt::Date &to,
                       std::int32_t company);

struct SettlementPrint {
    QString selection;
    QString title;          // empty for "All"
    QString templateName;
};
SettlementPrint settlementPrint(PartyView view, std::int32_t party, const rt::Date &from, const rt::Date &to);

// Rewrites TmpPartyCloseing: for every party (or the one given), its signed opening from the
// party master, the debits (invamt) and credits (RevAmt) of its ledger lines dated before `date`,
// and ClosingBal = opening + invamt - RevAmt. Returns the rows.
int fillPartyClosing(data::Connection &connection, bool allParties, std::int32_t party, const rt::Date &date);

} // namespace outstanding

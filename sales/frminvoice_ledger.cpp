// The invoice's ledger lines: the grid built from the amounts, its credit total, and the posting.

#include "sales/frminvoice.h"

#include "accounts/ledgerposting.h"
#include "common/dataaccess.h"
#include "common/inpututils.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "sales/invoicechain.h"
#include "sales/invoicepostings.h"
#include "sales/invoicetypes.h"
#include "accounts/ledgergrid.h"
#include "state/runstate.h"

#include <map>

using accounts::AccountGrid;
using money::Dec;

// Collects what the ledger lines are built from as the screen shows it now, so the amounts must be
// up to date before a call. The user's own lines are not filled in here; postedLedgerLines adds
// them.
sales::InvoiceDocument frmInvoice::ledgerDocument(data::Connection &cn) const
{
    sales::InvoiceDocument d;
    const auto amount = [](const forms::TextBox *box) { return Dec::fromText(box->Text()); };
    d.customer = cmbcustname->Text();
    d.net = amount(txtnetamount);
    d.duty = amount(txtcenvat);
    d.eduCess = amount(txtedcess);
    d.heduCess = amount(txthedcess);
    d.discount = amount(txtdisc);
    d.freight = amount(txtfreight);
    d.packing = amount(txtpackamt);
    d.tcs = amount(txtTcsAmount);
    d.vat = amount(txtMVat);
    d.taxLedger = cmbTax->Text();
    d.perLineVat = chain.perLineVat;
    d.lines = accounts::gridLineLedgers(cn, *fa, ColVatName, ColVatAmt);
    return d;
}

std::vector<accounts::PostingLine> frmInvoice::shownLedgerLines() const { return accounts::gridLedgerLines(*faac); }

std::vector<accounts::PostingLine> frmInvoice::postedLedgerLines(data::Connection &cn) const
{
    return postedLedgerLines(cn, sales::InvoiceLedgers::read(cn));
}

// Builds the lines twice. The first build, without own lines, is compared with the grid to find
// those the user added; the second takes them in through d.own. Both use the same reading of the
// grid.
std::vector<accounts::PostingLine> frmInvoice::postedLedgerLines(data::Connection &cn, const sales::InvoiceLedgers &ledgers) const
{
    sales::InvoiceDocument d = ledgerDocument(cn);
    const std::vector<accounts::PostingLine> shown = shownLedgerLines();
    d.own = accounts::ownLines(shown, accounts::namedByHand(sales::invoiceLedgerLines(d, ledgers), shown));
    return accounts::namedByHand(sales::invoiceLedgerLines(d, ledgers), shown);
}

// The same comparison as the first step of postedLedgerLines, but only the first own ledger is
// wanted, so there is no second build.
QString frmInvoice::chosenSalesLedger(data::Connection &cn, const sales::InvoiceLedgers &ledgers) const
{
    const std::vector<accounts::PostingLine> shown = shownLedgerLines();
    return accounts::firstOwnLedger(
        accounts::ownLines(shown, accounts::namedByHand(sales::invoiceLedgerLines(ledgerDocument(cn), ledgers), shown)), true);
}

// An error is shown here and not passed on, so callers such as taxLedgerPick carry on to their
// next step.
void frmInvoice::SAVEfillaccountgridnew()
{
    try {
        data::Connection &cn = run::CompanyConnection();
        // The customer stays the first line: the ledgers and returns read it there.
        accounts::showLedgerLines(*faac, sales::invoiceLedgerLines(ledgerDocument(cn), sales::InvoiceLedgers::read(cn)));
        calTotalfacc();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::calTotalfacc() { faac->calTotalfacc(); }

void frmInvoice::chargesDone()
{
    // The grid is rebuilt first, so that the empty line is opened on the current lines.
    SAVEfillaccountgridnew();
    // An empty line for the sales ledger, below the customer's.
    accounts::openOwnLine(*faac, *txtdr);
}

// For a caller without numbers at hand: entry and invoice number come from their boxes, and the
// ledgers are read afresh.
void frmInvoice::savegridledger(data::Connection &connection)
{
    savegridledger(connection, std::int32_t(NumericValue(txtentryno->Text())),
                   std::int32_t(NumericValue(txtchlnno->Text())), sales::InvoiceLedgers::read(connection));
}

void frmInvoice::savegridledger(data::Connection &connection, std::int32_t entryNo, std::int32_t invoiceNo,
                                const sales::InvoiceLedgers &ledgers)
{
    // A date picker without a value posts under today's date.
    const rt::Variant date = DTPicker1->Value();
    const accounts::PostingDocument document = accounts::PostingDocument::salesInvoice(
        sales::InvTypenew(cmbInvType->Text()), entryNo, invoiceNo, date.isNull() ? rt::Today() : date.toDate(),
        txtremark->Text());
    // The lines are worked out again from the boxes and the grid at posting time. Errors are not
    // caught here, so a failed posting reaches the caller that holds the connection.
    accounts::postLedgerLines(connection, document, accounts::writerLines(postedLedgerLines(connection, ledgers)));
}

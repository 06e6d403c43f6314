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
#include "state/runstate.h"

#include <map>

using accounts::AccountGrid;
using sales::Dec;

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
    for (int r = 1; r < fa->Rows(); ++r) {
        const QString name = rt::Trim(fa->TextMatrix(r, ColVatName));
        d.lines.push_back({name, Dec::fromText(fa->TextMatrix(r, ColVatAmt)),
                           !name.isEmpty() && accounts::ledgerCodeOfName(cn, name) != 0});
    }
    return d;
}

std::vector<sales::PostingLine> frmInvoice::shownLedgerLines() const
{
    std::vector<sales::PostingLine> shown;
    for (int r = 1; r < faac->Rows(); ++r)
        shown.push_back({faac->TextMatrix(r, AccountGrid::MarkerCol), faac->TextMatrix(r, AccountGrid::ParticularsCol),
                         Dec::fromText(faac->TextMatrix(r, AccountGrid::DebitCol)),
                         Dec::fromText(faac->TextMatrix(r, AccountGrid::CreditCol))});
    return shown;
}

std::vector<sales::PostingLine> frmInvoice::postedLedgerLines(data::Connection &cn) const
{
    sales::InvoiceDocument d = ledgerDocument(cn);
    const sales::InvoiceLedgers ledgers = sales::InvoiceLedgers::read(cn);
    d.own = sales::ownLines(shownLedgerLines(), sales::invoiceLedgerLines(d, ledgers));
    return sales::invoiceLedgerLines(d, ledgers);
}

QString frmInvoice::chosenSalesLedger(data::Connection &cn) const
{
    return sales::firstOwnLedger(
        sales::ownLines(shownLedgerLines(), sales::invoiceLedgerLines(ledgerDocument(cn), sales::InvoiceLedgers::read(cn))),
        true);
}

void frmInvoice::SAVEfillaccountgridnew()
{
    try {
        data::Connection &cn = run::CompanyConnection();
        faac->setRows(1);
        // The customer stays the first line: the ledgers and returns read it there.
        for (const sales::PostingLine &l : sales::invoiceLedgerLines(ledgerDocument(cn), sales::InvoiceLedgers::read(cn))) {
            const int r = faac->Rows();
            faac->setRows(r + 1);
            faac->setTextMatrix(r, AccountGrid::MarkerCol, l.mark);
            faac->setTextMatrix(r, AccountGrid::ParticularsCol, l.ledger);
            faac->setTextMatrix(r, AccountGrid::DebitCol, l.debit.plain());
            faac->setTextMatrix(r, AccountGrid::CreditCol, l.credit.plain());
        }
        calTotalfacc();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::calTotalfacc() { faac->calTotalfacc(); }

void frmInvoice::chargesDone()
{
    SAVEfillaccountgridnew();
    // An empty line for the sales ledger, below the customer's.
    faac->AddItem(QStringLiteral("TO"), 2);
    faac->SetFocus();
    faac->Select(2, AccountGrid::ParticularsCol);
    txtdr->setText(QStringLiteral("0"));
}

void frmInvoice::savegridledger(data::Connection &connection)
{
    savegridledger(connection, std::int32_t(NumericValue(txtentryno->Text())),
                   std::int32_t(NumericValue(txtchlnno->Text())));
}

void frmInvoice::savegridledger(data::Connection &connection, std::int32_t entryNo, std::int32_t invoiceNo)
{
    const rt::Variant date = DTPicker1->Value();
    const accounts::PostingDocument document = accounts::PostingDocument::salesInvoice(
        sales::InvTypenew(cmbInvType->Text()), entryNo, invoiceNo, date.isNull() ? rt::Today() : date.toDate(),
        txtremark->Text());
    accounts::postLedgerLines(connection, document, sales::writerLines(postedLedgerLines(connection)));
}

// The invoice's ledger lines: the grid built from the amounts, its credit total, and the posting.

#include "sales/frminvoice.h"

#include "accounts/ledgerposting.h"
#include "common/dataaccess.h"
#include "common/inpututils.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "sales/invoicechain.h"
#include "sales/invoicetypes.h"
#include "state/runstate.h"

#include <map>

using accounts::AccountGrid;
using sales::Dec;

namespace {

QString ledgerOfTaxName(const char *taxName)
{
    return rt::Trim(GetTextValue(QStringLiteral("select partyname from PartyMaster where TAXNAME=? "
                                                "order by partycode desc limit 1"),
                                 QStringLiteral("partyname"), {QString::fromLatin1(taxName)}));
}

QString ledgerOfStandardType(int suptypecode)
{
    return rt::Trim(GetTextValue(QStringLiteral("select partyname from PartyMaster where suptypecode=? "
                                                "order by partycode desc limit 1"),
                                 QStringLiteral("partyname"), {suptypecode}));
}

} // namespace

void frmInvoice::SAVEfillaccountgridnew()
{
    try {
        faac->setRows(1);
        const auto add = [this](const char *mark, const QString &ledger, Dec debit, Dec credit) {
            const int r = faac->Rows();
            faac->setRows(r + 1);
            faac->setTextMatrix(r, AccountGrid::MarkerCol, QString::fromLatin1(mark));
            faac->setTextMatrix(r, AccountGrid::ParticularsCol, ledger);
            faac->setTextMatrix(r, AccountGrid::DebitCol, debit.plain());
            faac->setTextMatrix(r, AccountGrid::CreditCol, credit.plain());
        };
        // The customer stays the first line: the ledgers and returns read it there.
        add("BY", cmbcustname->Text(), Dec::fromText(txtnetamount->Text()), {});
        const auto credit = [&](forms::TextBox *box, const QString &ledger) {
            const Dec amount = Dec::fromText(box->Text());
            if (!amount.isZero())
                add("TO", ledger, {}, amount);
        };
        credit(txtcenvat, ledgerOfTaxName("Excise Duty Payble"));
        credit(txtedcess, ledgerOfTaxName("Edu.Cess Payble"));
        credit(txthedcess, ledgerOfTaxName("H.Edu.Cess Payble"));
        // The discount lowers what the sales ledger earns: it is debited, not credited.
        const Dec discount = Dec::fromText(txtdisc->Text());
        if (!discount.isZero())
            add("BY", ledgerOfStandardType(4), discount, {});
        credit(txtfreight, ledgerOfStandardType(5));
        credit(txtpackamt, ledgerOfStandardType(12));
        credit(txtTcsAmount, ledgerOfStandardType(13));
        credit(txtMVat, cmbTax->Text());
        // Each line's own VAT, summed per ledger, when the lines carry it.
        if (chain.perLineVat && fa->Rows() > 1 && !fa->TextMatrix(1, ColVatName).isEmpty()) {
            std::map<QString, Dec> byLedger;
            for (int r = 1; r < fa->Rows(); ++r) {
                const QString name = rt::Trim(fa->TextMatrix(r, ColVatName));
                if (!name.isEmpty())
                    byLedger[name] += Dec::fromText(fa->TextMatrix(r, ColVatAmt));
            }
            for (const auto &[name, amount] : byLedger)
                add("BY", name, {}, amount);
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
    accounts::postLedgerLines(connection, document, faac->ledgerLines());
}

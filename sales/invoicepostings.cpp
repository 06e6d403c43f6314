/*
 * Turns a sales invoice into its ledger lines, both for a document the caller has filled and for
 * the invoices already stored. The common builder is invoiceLedgerLines, which needs the document
 * and a set of ledger names but no database. storedInvoicePostings reads the names and the
 * per-line VAT setting once, fills one document per stored head and has rebuiltLines run the
 * builder on it. Registration hands that walk to the accounts code under the family name.
 */
#include "sales/invoicepostings.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <set>

using money::Dec;

namespace sales {

using accounts::amountOf;
using accounts::balanced;
using accounts::completedLines;
using accounts::ledgerOfTaxName;
using accounts::nameOfCode;
using accounts::rebuiltLines;
using accounts::storedLineLedgers;
using accounts::writerLines;

const char *const InvoiceFamily = "invoices";

// The names come back as one row of seven columns, and the position alone ties a column to its
// field. The three tax names fill the first three placeholders and the four standard codes the
// rest, so the SQL, its values and the name(i) calls below have to change together. A master that
// is not found gives an empty name, not an error.
InvoiceLedgers InvoiceLedgers::read(data::Connection &cn)
{
    // Each ledger as ledgerOfTaxName and the standard ledgers' look-up find it, in one statement;
    // the range repeated lets the standard ledgers' partial index serve a bound code.
    const QString byTax = QStringLiteral("(select partyname from PartyMaster where TAXNAME=? order by partycode desc limit 1)");
    const QString standard = QStringLiteral("(select partyname from PartyMaster where suptypecode=? and "
                                            "suptypecode between 1 and 25 order by partycode desc limit 1)");
    data::Recordset rs(cn,
                       QStringLiteral("select %1, %1, %1, %2, %2, %2, %2").arg(byTax, standard),
                       {QStringLiteral("Excise Duty Payble"), QStringLiteral("Edu.Cess Payble"),
                        QStringLiteral("H.Edu.Cess Payble"), 4, 5, 12, 13});
    const auto name = [&](int i) { return rs.EOF() ? QString() : rt::Trim(rs.value(i).toStringOr()); };
    InvoiceLedgers l;
    l.duty = name(0);
    l.eduCess = name(1);
    l.heduCess = name(2);
    l.discount = name(3);
    l.freight = name(4);
    l.packing = name(5);
    l.tcs = name(6);
    return l;
}

// The customer's debit goes in first and completedLines closes the list. For a net of 1180 with
// VAT 180 and nothing else, the lines here are BY 1180 and TO 180, which leaves 1000 for the
// user's own lines or the sales ledger to credit.
std::vector<PostingLine> invoiceLedgerLines(const InvoiceDocument &d, const InvoiceLedgers &ledgers)
{
    std::vector<PostingLine> lines;
    lines.push_back({QStringLiteral("BY"), d.customer, d.net, {}});
    // The zero test is made in paise: 0.004 rounds to 0.00 and gives no line, 0.006 rounds to 0.01
    // and gives one.
    const auto credit = [&](Dec amount, const QString &ledger) {
        if (!amount.rounded(2).isZero())
            lines.push_back({QStringLiteral("TO"), ledger, {}, amount});
    };
    credit(d.duty, ledgers.duty);
    credit(d.eduCess, ledgers.eduCess);
    credit(d.heduCess, ledgers.heduCess);
    // The discount lowers what the sales ledger earns: it is debited, not credited.
    if (!d.discount.rounded(2).isZero())
        lines.push_back({QStringLiteral("BY"), ledgers.discount, d.discount, {}});
    credit(d.freight, ledgers.freight);
    credit(d.packing, ledgers.packing);
    credit(d.tcs, ledgers.tcs);
    credit(d.vat, d.taxLedger);
    // Each line's own VAT, summed per ledger; "None" and names no ledger has carry none.
    if (d.perLineVat && !d.lines.empty() && d.lines.front().isLedger) {
        // Each amount is rounded before it is added: two lines of 1.004 give 2.00, where rounding
        // their sum would give 2.01. Trimming the key puts a name stored with stray spaces under
        // the same ledger.
        std::map<QString, Dec> byLedger;
        for (const InvoiceDocument::LineVat &l : d.lines)
            if (l.isLedger)
                byLedger[rt::Trim(l.ledger)] += l.amount.rounded(2);
        for (const auto &[name, amount] : byLedger)
            lines.push_back({QStringLiteral("BY"), name, {}, amount});
    }
    return completedLines(lines, d.own, d.salesLedger, QStringLiteral("TO"));
}

std::vector<accounts::StoredPosting> storedInvoicePostings(data::Connection &cn)
{
    std::vector<accounts::StoredPosting> out;
    const InvoiceLedgers ledgers = InvoiceLedgers::read(cn);
    // One setting serves the whole walk, whatever the date of an invoice. Without a Utility row
    // the text is not "N" and the lines' own VAT stays out.
    const bool perLineVat =
        cn.scalar(QStringLiteral("select chkOrlavi from Utility limit 1")).toStringOr() == QLatin1String("N");
    for (data::Recordset h(cn, QStringLiteral("select ENTRYNO, chlnno, invtype, chlndt, remark, partycode, netamt, "
                                              "cenvat, edamt, hedamt, disamt, freamt, packamt, tcsamt, vatamt, "
                                              "TAXCODE, ledgercode from InvHead where entrytype='Invoice' "
                                              "order by ENTRYNO"));
         !h.EOF(); h.MoveNext()) {
        const auto entryNo = std::int32_t(h.value(0).toDoubleOr(0));
        const auto invoiceNo = std::int32_t(h.value(1).toDoubleOr(0));
        // A head without a valid date gets the default Date instead of going through CDate.
        accounts::StoredPosting p{accounts::PostingDocument::salesInvoice(
                                      h.value(2).toStringOr(), entryNo, invoiceNo,
                                      h.value(3).isDate() ? rt::CDate(h.value(3)) : rt::Date(), h.value(4).toStringOr()),
                                  {}};
        InvoiceDocument d;
        d.customer = nameOfCode(cn, h.value(5));
        d.net = amountOf(h.value(6));
        d.duty = amountOf(h.value(7));
        d.eduCess = amountOf(h.value(8));
        d.heduCess = amountOf(h.value(9));
        d.discount = amountOf(h.value(10));
        d.freight = amountOf(h.value(11));
        d.packing = amountOf(h.value(12));
        d.tcs = amountOf(h.value(13));
        d.vat = amountOf(h.value(14));
        d.taxLedger = nameOfCode(cn, h.value(15));
        d.salesLedger = nameOfCode(cn, h.value(16));
        d.perLineVat = perLineVat;
        d.lines = storedLineLedgers(cn, entryNo, invoiceNo);
        // The document's own lines are left empty here, as rebuiltLines finds them among the
        // stored postings by the document's key. The sales ledger is passed as a pointer to member
        // and the builder as a function, so the rebuild can work on this document type.
        const auto lines =
            rebuiltLines(cn, p.document.key, d, &InvoiceDocument::salesLedger, ledgers, &invoiceLedgerLines);
        if (!lines)
            continue;   // nothing known balances it: its stored lines stay as they are
        p.lines = writerLines(*lines);
        out.push_back(std::move(p));
    }
    return out;
}

void registerInvoicePostings()
{
    // Nothing is read at registration; the walk uses the connection it is given when it is called.
    accounts::registerPostingSource(QString::fromLatin1(InvoiceFamily),
                                    [](data::Connection &cn) { return storedInvoicePostings(cn); });
}

} // namespace sales

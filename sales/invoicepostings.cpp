#include "sales/invoicepostings.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

namespace sales {

const char *const InvoiceFamily = "invoices";

std::vector<accounts::StoredPosting> storedInvoicePostings(data::Connection &cn)
{
    std::vector<accounts::StoredPosting> out;
    for (data::Recordset h(cn, QStringLiteral("select ENTRYNO, chlnno, invtype, chlndt, remark from InvHead "
                                              "where entrytype='Invoice' order by ENTRYNO"));
         !h.EOF(); h.MoveNext()) {
        const auto entryNo = std::int32_t(h.value(0).toDoubleOr(0));
        const auto invoiceNo = std::int32_t(h.value(1).toDoubleOr(0));
        const QString type = h.value(2).toStringOr();
        accounts::StoredPosting p{accounts::PostingDocument::salesInvoice(
                                      type, entryNo, invoiceNo, h.value(3).isDate() ? rt::CDate(h.value(3)) : rt::Date(),
                                      h.value(4).toStringOr()),
                                  {}};
        const std::vector<accounts::StoredLine> stored = accounts::readLedgerLines(cn, p.document.key);
        if (stored.empty())
            continue;   // an invoice without postings keeps having none
        for (const accounts::StoredLine &l : stored)
            p.lines.push_back({l.ledgerName, l.debit, l.credit});
        out.push_back(std::move(p));
    }
    return out;
}

void registerInvoicePostings()
{
    accounts::registerPostingSource(QString::fromLatin1(InvoiceFamily),
                                    [](data::Connection &cn) { return storedInvoicePostings(cn); });
}

} // namespace sales

/*
 * Derives the ledger lines of stored receipt and payment vouchers, and rewrites the account table
 * from the documents of every registered family. registerVoucherPostings must have run before
 * rebuildLedgerLines, or vouchers are not among the families it walks. The rebuild posts each
 * document through the normal writer, fills the amount column that the writer leaves null, and
 * last removes the rows whose amount is zero, all in one transaction.
 */
#include "accounts/ledgerrebuild.h"

#include "accounts/receiptvoucher.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <map>

namespace accounts {

const char *const VoucherFamily = "vouchers";

std::vector<StoredPosting> storedVoucherPostings(data::Connection &cn)
{
    // Bill details are read once and grouped by entry number, so the loop over the headers needs
    // no detail query per voucher.
    std::map<std::int32_t, std::vector<BillAmount>> bills;
    for (data::Recordset d(cn, QStringLiteral("select d.EntryNo, p.partyname, d.totalamt from PayRecDtl d "
                                              "left join PartyMaster p on p.partycode = d.LEDGERCODE "
                                              "order by d.EntryNo, d.srno, d.rowid"));
         !d.EOF(); d.MoveNext())
        bills[std::int32_t(d.value(0).toDoubleOr(0))].push_back(
            {d.value(1).toStringOr(QString()), d.value(2).toDoubleOr(0)});

    const StandardLedgers ledgers = StandardLedgers::read(cn);
    std::vector<StoredPosting> out;
    for (data::Recordset h(cn, QStringLiteral("select h.EntryNo, h.receiptno, h.entrydate, h.entrytype, a.partyname, "
                                              "h.totalamt, h.discamt, h.tdsamt from PayRecHeader h "
                                              "left join PartyMaster a on a.partycode = h.ledgercode "
                                              "where h.entrytype in ('R', 'I') order by h.EntryNo"));
         !h.EOF(); h.MoveNext()) {
        const auto entry = std::int32_t(h.value(0).toDoubleOr(0));
        PostingInputs in;
        // The query lets through only 'R' and 'I', so whatever is not R here is a payment.
        in.mode = h.value(3).toStringOr(QString()).compare(QLatin1String("R"), Qt::CaseInsensitive) == 0
                      ? VoucherMode::Receipt
                      : VoucherMode::Payment;
        in.account = h.value(4).toStringOr(QString());
        in.net = h.value(5).toDoubleOr(0);
        in.discount = h.value(6).toDoubleOr(0);
        in.tds = h.value(7).toDoubleOr(0);
        // A voucher without detail rows gets an empty list from the map and is still posted.
        in.bills = bills[entry];
        StoredPosting p{PostingDocument::voucher(postingTypeOf(in.mode), entry, std::int32_t(h.value(1).toDoubleOr(0)),
                                                 h.value(2).isDate() ? rt::CDate(h.value(2)) : rt::Date()),
                        {}};
        for (const BuiltLine &l : voucherPostings(in, ledgers))
            p.lines.push_back({l.ledger, l.debit, l.credit});
        out.push_back(std::move(p));
    }
    return out;
}

void registerVoucherPostings()
{
    registerPostingSource(QString::fromLatin1(VoucherFamily), [](data::Connection &cn) { return storedVoucherPostings(cn); });
}

RebuildResult rebuildLedgerLines(data::Connection &cn)
{
    RebuildResult result;
    const data::WholeSchema wholeSchema(cn); // every document's ledger lines rewritten: no save beside it
    data::Transaction tx(cn);
    for (const QString &family : postingFamilies()) {
        for (const StoredPosting &p : storedPostings(cn, family)) {
            const DocumentKey &key = p.document.key;
            const bool opening = data::Recordset(cn,
                                                 QStringLiteral("select 1 from InvHead where ENTRYNO = ? and chlnno = ? "
                                                                "and PENDINGNEXTYEAR = 'Pending'"),
                                                 {key.entryNo, key.chlnno})
                                     .EOF() == false;
            // A document with a Pending row in InvHead loses its ledger lines and is not written
            // again, nor counted in result.documents.
            if (opening) {
                deleteLedgerLines(cn, key);
                continue;
            }
            postLedgerLines(cn, p.document, p.lines);
            // Takes the debit if it is not zero, else the credit: DR 0 and CR 250 give 250, and a
            // blank row gives 0. It has to follow the posting, which has just inserted the rows
            // with a null amount.
            cn.execute(QStringLiteral("update account set amount = case when coalesce(DR, 0) <> 0 then DR "
                                      "else coalesce(CR, 0) end where EntryNo = ? and chlnno = ? and type = ?"),
                       {key.entryNo, key.chlnno, key.type});
            ++result.documents;
        }
    }
    // Runs once after all families and over the whole table, not only the rows rewritten above. A
    // null amount does not match amount=0 in SQL, so rows without an amount stay. removed counts
    // these rows alone, not those deleted for pending documents.
    result.removed = cn.execute(QStringLiteral("delete from account where amount=0 "));
    tx.commit();
    return result;
}

} // namespace accounts

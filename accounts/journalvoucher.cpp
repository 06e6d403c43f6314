#include "accounts/journalvoucher.h"

#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

namespace accounts {

const char *const JournalNumberTakenSql = "select 1 from account where type = 'JV' and chlnno = ? limit 1";
// "+type": the entry number's index, not the hundred thousand journal lines of the kind index.
const char *const JournalOfEntrySql =
    "select chlnno from account where EntryNo = ? and +type = 'JV' order by SRNO, rowid limit 1";

namespace {
const QString Journal = QStringLiteral("JV");
} // namespace

bool journalNumberFree(data::Connection &cn, std::int32_t jvNo)
{
    const rt::Variant v = cn.scalar(QString::fromLatin1(JournalNumberTakenSql), {jvNo});
    return v.isNull() || v.isEmpty();
}

bool journalEntryFree(data::Connection &cn, std::int32_t entryNo)
{
    const rt::Variant v =
        cn.scalar(QStringLiteral("select 1 from account where EntryNo = ? and +type = 'JV' limit 1"), {entryNo});
    return v.isNull() || v.isEmpty();
}

DocumentKey saveJournalVoucher(data::Connection &cn, const JournalVoucher &voucher,
                               const std::optional<DocumentKey> &replacing, int userId)
{
    data::Transaction tx(cn);
    DocumentKey key;
    if (replacing) {
        // Two desks' edits of one voucher would each write its lines again.
        data::lockFor(cn, QStringLiteral("document:jv:%1:%2").arg(replacing->entryNo).arg(replacing->chlnno));
        key = *replacing;
    } else {
        // Inside the write, under the numbering's lock from the free checks to the commit: no
        // other desk takes these numbers before the lines are stored.
        LockNumbering(cn, QStringLiteral("account"));
        key.type = Journal;
        key.entryNo = voucher.entryNo > 0 && journalEntryFree(cn, voucher.entryNo) ? voucher.entryNo : nextEntryNumber(cn);
        key.chlnno = voucher.jvNo > 0 && journalNumberFree(cn, voucher.jvNo) ? voucher.jvNo : nextJournalNumber(cn);
    }
    postLedgerLines(cn, PostingDocument::journal(key.entryNo, key.chlnno, voucher.date, voucher.narration, userId),
                    voucher.lines);
    // Its ledgers, held against another desk's delete.
    references::HoldNamedMasters(cn, {{QStringLiteral("account"), QStringLiteral("EntryNo = ? and type = ?"),
                                       {key.entryNo, Journal}}});
    tx.commit();
    return key;
}

long long deleteJournalVoucher(data::Connection &cn, const DocumentKey &key, const QStringList &ledgerNames)
{
    data::Transaction tx(cn);
    // Under its edit's lock.
    data::lockFor(cn, QStringLiteral("document:jv:%1:%2").arg(key.entryNo).arg(key.chlnno));
    const long long gone = deleteLedgerLines(cn, key);
    for (const QString &name : ledgerNames) {
        const std::int32_t code = ledgerCodeOfName(cn, rt::Trim(name));
        if (code != 0)
            cn.execute(QStringLiteral("update PartyMaster set STOCKREM = 'Y' where partycode = ? and "
                                      "coalesce(STOCKREM, '') <> 'Y'"),
                       {code});
    }
    tx.commit();
    return gone;
}

std::optional<DocumentKey> journalOfEntry(data::Connection &cn, std::int32_t entryNo)
{
    data::Recordset rs(cn, QString::fromLatin1(JournalOfEntrySql), {entryNo});
    if (rs.EOF())
        return std::nullopt;
    return DocumentKey{Journal, entryNo, std::int32_t(rs.value(0).toDoubleOr(0))};
}

} // namespace accounts

#pragma once
// The journal voucher as it is stored: no head row, only its ledger lines in account under type
// "JV", known by its entry number (counted over every line of the file) and its JV number
// (counted over the journal lines). Saving and deleting here are each one transaction, the
// numbers of a new voucher taken inside it, so two desks never share a voucher.

#include "accounts/ledgerposting.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace accounts {

struct JournalVoucher {
    std::int32_t jvNo = 0;      // a new voucher keeps it while it is above 0 and no journal line has it
    rt::Date date;
    QString narration;
    std::vector<LedgerLine> lines;
    std::int32_t entryNo = 0;   // a new voucher keeps it while it is above 0 and no journal line has it
};

// Whether no journal line carries the JV number, or the entry number.
bool journalNumberFree(data::Connection &connection, std::int32_t jvNo);
bool journalEntryFree(data::Connection &connection, std::int32_t entryNo);

// Writes the voucher through postLedgerLines in one transaction. A new voucher (no `replacing`)
// takes the next entry number and the next JV number unless its own are free. An edit replaces
// the lines of `replacing`, the voucher as it was loaded, and keeps its numbers. Returns the
// voucher's numbers as written.
DocumentKey saveJournalVoucher(data::Connection &connection, const JournalVoucher &voucher,
                               const std::optional<DocumentKey> &replacing, int userId);

// Deletes the voucher's lines and marks the named ledgers used, in one transaction; returns how
// many lines went.
long long deleteJournalVoucher(data::Connection &connection, const DocumentKey &key, const QStringList &ledgerNames);

// The voucher a ledger view's line names by its entry number: the first journal line of that
// entry (its JV number); none when the entry has no journal line.
std::optional<DocumentKey> journalOfEntry(data::Connection &connection, std::int32_t entryNo);

// The two reads of the screen's open and save besides the number counts: parameter the JV
// number, and the entry number.
extern const char *const JournalNumberTakenSql;
extern const char *const JournalOfEntrySql;

} // namespace accounts

#pragma once
// The ledger lines of every money document (invoices, purchase bills, receipts, payments,
// journal vouchers) in table account: the one writer they all post through, the reading back
// of a document's lines, the entry and journal numbers counted over the table, and the register
// of document families whose stored documents give their lines again (the ledger rebuild).
//
// A document's lines are its rows of one EntryNo, chlnno and type; the type is compared without
// letter case ("Payment" and "payment" are one document kind).

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace accounts {

// Raised by the writer when the lines it would store do not balance to the paisa. The screens
// check first with their own messages; this one only stops a fault from reaching the books.
constexpr long UnbalancedLines = -2147220503;
// Raised by the writer when a line would post to no ledger of the file: a name that no ledger
// bears, or an amount on a line without a name. Nothing of the document is written.
constexpr long UnknownLedger = -2147220501;

struct DocumentKey {
    QString type;               // "JV", "Receipt", "Payment", "SupPurchase", "EI", ...
    std::int32_t entryNo = 0;
    std::int32_t chlnno = 0;
};

// What each writer puts on all the lines of its document besides the amounts. The factories
// hold each writer's rule for REMARK and usercode (Null stays empty in the table).
struct PostingDocument {
    DocumentKey key;
    rt::Date date;
    rt::Variant remark;         // Null: no remark
    rt::Variant usercode;       // Null: no user

    // Journal voucher: the narration trimmed, the user who saves.
    static PostingDocument journal(std::int32_t entryNo, std::int32_t jvNo, const rt::Date &date,
                                   const QString &narration, int userId);
    // Receipt ("Receipt") or payment ("Payment") voucher: neither remark nor user.
    static PostingDocument voucher(const QString &type, std::int32_t entryNo, std::int32_t voucherNo,
                                   const rt::Date &date);
    // Sales document of the given kind: the remark as it is, no user.
    static PostingDocument salesInvoice(const QString &kind, std::int32_t entryNo, std::int32_t invoiceNo,
                                        const rt::Date &date, const QString &remark);
    // Purchase bill ("SupPurchase"): the remark trimmed, no user.
    static PostingDocument purchaseBill(std::int32_t entryNo, std::int32_t documentNo, const rt::Date &entryDate,
                                        const QString &remark);
};

// One line as the document gives it. debit is empty when the document left its debit blank
// (an empty grid cell), which matters for a line without a ledger: see postLedgerLines.
struct LedgerLine {
    QString ledgerName;         // the ledger's partyname; trimmed before it is looked up
    std::optional<double> debit;
    double credit = 0;

    LedgerLine() = default;
    LedgerLine(QString name, std::optional<double> dr, double cr)
        : ledgerName(std::move(name)), debit(dr), credit(cr) {}
};

// The partycode of the first ledger of exactly that name; 0 when there is none. Never raises for
// a missing name; a failed look-up raises its error.
std::int32_t ledgerCodeOfName(data::Connection &connection, const QString &name);

// Replaces the document's lines: deletes its rows, then writes one row per line, in order,
// except a line that has neither a ledger name nor a debit (a lone credit without a ledger).
// Each written row: SRNO 1, 2, ...; ledgercode by ledgerCodeOfName; DR and CR rounded to paise;
// amount null; REMARK and usercode from the document. Each ledger named is marked used
// (PartyMaster.STOCKREM = "Y"). Writing nothing, raises books::AmountNotHeld for an amount that
// is not finite or beyond money::LargestAmount, UnknownLedger for a line that names no ledger of
// the file (a name none bears, or a line with an amount and no name), and UnbalancedLines when
// the rows' debits and credits differ in paise. A blank line without amounts is written with
// code 0 and nothing in it, as the grid gives it. Runs inside the caller's transaction (a
// savepoint of it), so the caller's rollback takes everything back. Returns the rows written.
int postLedgerLines(data::Connection &connection, const PostingDocument &document,
                    const std::vector<LedgerLine> &lines);

// The debits and credits the writer would store for the lines, in whole paise: each amount
// rounded to paise, a lone credit without a ledger left out. The lines balance when they agree.
struct PaiseTotals {
    long long debit = 0;
    long long credit = 0;
    bool held = true;   // false when some amount cannot be counted in paise (not finite): never balanced
    bool balanced() const { return held && debit == credit; }
};
PaiseTotals postedTotals(const std::vector<LedgerLine> &lines);

// Deletes the document's rows; returns how many went.
long long deleteLedgerLines(data::Connection &connection, const DocumentKey &key);
// A document's lines moved to the number it was given last in its save (`number`); how many.
long long renumberLedgerLines(data::Connection &connection, const DocumentKey &key, std::int32_t number);

// A stored line, as the screens show it again.
struct StoredLine {
    std::int32_t srno = 0;
    std::int32_t ledgerCode = 0;
    QString ledgerName;         // the partyname of ledgerCode; empty when no ledger has that code
    double debit = 0;
    double credit = 0;
    rt::Date date;
    QString remark;
    rt::Variant usercode;
};
// The document's rows in SRNO order.
std::vector<StoredLine> readLedgerLines(data::Connection &connection, const DocumentKey &key);

// The largest EntryNo of every row of the table plus one (1 for an empty table), and the
// largest journal voucher number plus one. Overflow (6) past the 32-bit range.
std::int32_t nextEntryNumber(data::Connection &connection);
std::int32_t nextJournalNumber(data::Connection &connection);
extern const char *const NextEntryNumberSql;
extern const char *const NextJournalNumberSql;

// The ledger rebuild writes each family's lines again from the documents themselves. A family
// (sales invoices, purchase bills, vouchers) registers how its stored documents give their lines.
struct StoredPosting {
    PostingDocument document;
    std::vector<LedgerLine> lines;
};
using PostingSource = std::function<std::vector<StoredPosting>(data::Connection &)>;

void registerPostingSource(const QString &family, PostingSource source);
void unregisterPostingSource(const QString &family);
QStringList postingFamilies();   // in the order registered
// The lines of every stored document of the family; ItemNotFound (3265) for a family not registered.
std::vector<StoredPosting> storedPostings(data::Connection &connection, const QString &family);
// Writes every stored document of the family again through postLedgerLines, in one transaction
// (a savepoint of the caller's); returns the number of documents.
int repostFamily(data::Connection &connection, const QString &family);

} // namespace accounts

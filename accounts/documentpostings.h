#pragma once
// The ledger lines of a money document as the screens and the ledger rebuild build them before
// the posting writer takes them: lines in paise, the user's own lines told from the generated
// ones, the balance checked and refused in the system's words. The invoice and the purchase bill
// build theirs from these.
#include "accounts/ledgerposting.h"
#include "platform/runtime/money.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace accounts {

// One ledger line: its side mark ("BY" or "TO"), the ledger's name and its amounts in paise.
struct PostingLine {
    QString mark;
    QString ledger;
    money::Dec debit, credit;
    int position = -1;   // a user's line: where it stood among the lines (-1: after the first)
};

// A stored document's pieces read back: the trimmed name of a ledger code (empty for none or 0),
// and a stored amount as a decimal.
QString nameOfCode(data::Connection &cn, const rt::Variant &code);
money::Dec amountOf(const rt::Variant &v);
// The ledger a duty goes to, by the tax name its party row carries ("Excise Duty Payble", "Edu.Cess
// Rec.", ...): the latest such ledger, trimmed; empty for none.
QString ledgerOfTaxName(data::Connection &cn, const char *taxName);

// A line's own tax (an invoice line's VAT, a bill line's tax) and the ledger it goes to.
struct LineLedger {
    QString ledger;                      // empty, "None" or a name no ledger has: no tax
    money::Dec amount;
    bool isLedger = false;               // the name is a ledger's
};
// The stored lines' taxes of document `entryNo` number `number` (InvDtl), in line order.
std::vector<LineLedger> storedLineLedgers(data::Connection &cn, std::int32_t entryNo, double number);

// generated, with each own line at its position (or after the first line), then, when they do not balance and a balancing
// ledger is named, one line on it for the difference (marked `balanceMark`).
std::vector<PostingLine> completedLines(std::vector<PostingLine> generated, const std::vector<PostingLine> &own,
                                        const QString &balancingLedger, const QString &balanceMark);
bool balanced(const std::vector<PostingLine> &lines);
// The refusal of an entry whose sides differ: "Credit - debit dose not match", then both sides as
// the grid shows them and, when given, as they would be saved, then `more` on a line of its own.
// An amount in paise as the grids write it: "39717.62", "-5.00".
QString paiseText(long long paise);
QString unbalancedText(const PaiseTotals &shown, const std::optional<PaiseTotals> &saved = {},
                       const QString &more = {});
// The writer's lines; an amount of 0 on the other side is kept as written ("0").
std::vector<LedgerLine> writerLines(const std::vector<PostingLine> &lines);
// The lines of `shown` that are not among `generated` (matched by trimmed ledger and both
// amounts in paise, each generated line used once): what the user added. Empty lines, and a
// lone credit without a ledger, are no lines.
std::vector<PostingLine> ownLines(const std::vector<PostingLine> &shown, const std::vector<PostingLine> &generated);
// `generated` with each line whose ledger the file lacks (no name) named as the user named it in
// the grid: the first shown line of the same amounts whose name no generated line carries. Such
// a line is the generated one named by hand, not a line of the user's own.
std::vector<PostingLine> namedByHand(std::vector<PostingLine> generated, const std::vector<PostingLine> &shown);
// The first own line carrying `credit` (the sales ledger) or a debit (the goods' ledger).
QString firstOwnLedger(const std::vector<PostingLine> &own, bool credit);

// A stored document's lines built again by `build` (given the user's own lines and whether the
// balancing ledger takes part): the own lines are the stored ones under `key` on ledgers the
// document does not generate; they stand when they balance it, else the balancing ledger
// (`balancingLedger`) takes the difference alone. Nothing when nothing known balances it.
std::optional<std::vector<PostingLine>>
rebuiltLines(data::Connection &cn, const DocumentKey &key, const QString &balancingLedger,
             const std::function<std::vector<PostingLine>(const std::vector<PostingLine> &own, bool balancing)> &build);
// The same for a document whose lines `build` makes, its `own` lines set and its `balancing`
// ledger named or not.
template <class Document, class Ledgers>
std::optional<std::vector<PostingLine>> rebuiltLines(data::Connection &cn, const DocumentKey &key,
                                                     const Document &document, QString Document::*balancing,
                                                     const Ledgers &ledgers,
                                                     std::vector<PostingLine> (*build)(const Document &, const Ledgers &))
{
    return rebuiltLines(cn, key, document.*balancing, [&](const std::vector<PostingLine> &own, bool withBalancing) {
        Document probe = document;
        probe.own = own;
        if (!withBalancing)
            (probe.*balancing).clear();
        return build(probe, ledgers);
    });
}

} // namespace accounts

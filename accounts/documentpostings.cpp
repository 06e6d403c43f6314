/*
 * Works out the ledger lines of a money document with amounts of two decimals, and tells the
 * generated lines from those the user added. namedByHand names nameless generated lines so that
 * ownLines can match them; ownLines keeps what is left over with its place, and completedLines
 * puts it back and closes a difference on the balancing ledger. rebuiltLines does this for a
 * stored document, where it knows own lines by their ledger alone.
 */
#include "accounts/documentpostings.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <set>

using money::Dec;

namespace accounts {

// Own lines go in by ascending position, so each insertion finds the lines before it already in
// place. With generated A, B and own X at 1 and Y at 3 the result is A, X, B, Y.
std::vector<PostingLine> completedLines(std::vector<PostingLine> generated, const std::vector<PostingLine> &own,
                                        const QString &balancingLedger, const QString &balanceMark)
{
    std::vector<PostingLine> lines;
    for (PostingLine &l : generated) {
        l.debit = l.debit.rounded(2);
        l.credit = l.credit.rounded(2);
    }
    const size_t head = generated.empty() ? 0 : 1;
    lines = generated;
    std::vector<PostingLine> placed = own;
    // Negative positions sort to the front and go in first; the stable sort and after++ keep them
    // in the order given.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PostingLine &a, const PostingLine &b) { return a.position < b.position; });
    size_t after = head;
    for (PostingLine l : placed) {
        l.debit = l.debit.rounded(2);
        l.credit = l.credit.rounded(2);
        // A position past the end means the end: 9 among three lines inserts at 3.
        const size_t at = l.position < 0 ? after++ : std::min(size_t(l.position), lines.size());
        lines.insert(lines.begin() + std::ptrdiff_t(at), l);
    }
    if (!balancingLedger.isEmpty() && !balanced(lines)) {
        Dec debit, credit;
        for (const PostingLine &l : lines) {
            debit += l.debit;
            credit += l.credit;
        }
        // Debit 100 against credit 118 gives a debit of 18 here. The line goes in right after the
        // first one, ahead of the own lines.
        PostingLine rest{balanceMark, balancingLedger, {}, {}};
        if (credit < debit)
            rest.credit = debit - credit;
        else
            rest.debit = credit - debit;
        lines.insert(lines.begin() + std::ptrdiff_t(std::min(head, lines.size())), rest);
    }
    return lines;
}

bool balanced(const std::vector<PostingLine> &lines)
{
    // Each line is rounded before it is added, as writerLines rounds it, so the test speaks of the
    // amounts handed to the writer. An empty list balances.
    Dec debit, credit;
    for (const PostingLine &l : lines) {
        debit += l.debit.rounded(2);
        credit += l.credit.rounded(2);
    }
    return debit == credit;
}

QString unbalancedText(const PaiseTotals &shown, const std::optional<PaiseTotals> &saved,
                       const QString &more)
{
    const auto sides = [](const PaiseTotals &t) {
        if (!t.held)
            return QStringLiteral("an amount that is not a number");
        return QStringLiteral("debit %1, credit %2").arg(paiseText(t.debit), paiseText(t.credit));
    };
    QString text = QStringLiteral("Credit - debit dose not match\n\nIn the grid: ") + sides(shown);
    if (saved)
        text += QStringLiteral("\nAs it would be saved: ") + sides(*saved);
    if (!more.isEmpty())
        text += QLatin1Char('\n') + more;
    return text;
}

QString paiseText(long long paise)
{
    // The sign is taken off and written by itself, for -5 / 100 is 0 and would lose it: -5 gives
    // "-0.05".
    const long long whole = paise < 0 ? -paise : paise;
    return QStringLiteral("%1%2.%3")
        .arg(paise < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

std::vector<LedgerLine> writerLines(const std::vector<PostingLine> &lines)
{
    std::vector<LedgerLine> out;
    for (const PostingLine &l : lines)
        out.emplace_back(l.ledger, l.debit.rounded(2).toDouble(), l.credit.rounded(2).toDouble());
    return out;
}

std::vector<PostingLine> ownLines(const std::vector<PostingLine> &shown, const std::vector<PostingLine> &generated)
{
    // A multiset, since two generated lines may be alike: each takes one shown line out, and a
    // third shown line like them counts as the user's.
    std::multiset<std::tuple<QString, std::int64_t, std::int64_t>> left;
    const auto key = [](const PostingLine &l) {
        return std::make_tuple(rt::Trim(l.ledger), l.debit.rounded(2).units(), l.credit.rounded(2).units());
    };
    for (const PostingLine &l : generated)
        left.insert(key(l));
    std::vector<PostingLine> own;
    for (const PostingLine &l : shown) {
        const bool empty = rt::Trim(l.ledger).isEmpty() && l.debit.rounded(2).isZero();
        if (empty)
            continue;
        const auto found = left.find(key(l));
        if (found != left.end()) {
            left.erase(found);
            continue;
        }
        own.push_back(l);
        // Needs l to be a reference into shown: its distance from the start is the index at which
        // completedLines puts the line back. It replaces whatever position the line had.
        own.back().position = int(&l - shown.data());
    }
    return own;
}

std::vector<PostingLine> namedByHand(std::vector<PostingLine> generated, const std::vector<PostingLine> &shown)
{
    // Names are compared trimmed and without regard to case. A shown line whose ledger a generated
    // line already carries cannot lend its name to another.
    QSet<QString> named;
    for (const PostingLine &l : generated)
        named.insert(rt::Trim(l.ledger).toUpper());
    // Two nameless lines of the same amounts must take their names from two different shown lines.
    std::vector<bool> used(shown.size(), false);
    for (PostingLine &l : generated) {
        if (!rt::Trim(l.ledger).isEmpty() || (l.debit.rounded(2).isZero() && l.credit.rounded(2).isZero()))
            continue;
        for (size_t i = 0; i < shown.size(); ++i) {
            const PostingLine &s = shown[i];
            const QString name = rt::Trim(s.ledger);
            if (used[i] || name.isEmpty() || named.contains(name.toUpper()) ||
                s.debit.rounded(2) != l.debit.rounded(2) || s.credit.rounded(2) != l.credit.rounded(2))
                continue;
            used[i] = true;
            l.ledger = name;
            break;
        }
    }
    return generated;
}

QString firstOwnLedger(const std::vector<PostingLine> &own, bool credit)
{
    for (const PostingLine &l : own)
        if (!rt::Trim(l.ledger).isEmpty() && !(credit ? l.credit : l.debit).isZero())
            return rt::Trim(l.ledger);
    return {};
}

QString nameOfCode(data::Connection &cn, const rt::Variant &code)
{
    if (code.isNull() || code.toDoubleOr(0) == 0)
        return {};
    return rt::Trim(cn.scalar(QStringLiteral("select partyname from PartyMaster where partycode=? order by rowid limit 1"),
                              {code})
                        .toStringOr());
}

Dec amountOf(const rt::Variant &v) { return Dec::fromDouble(v.toDoubleOr(0)); }

QString ledgerOfTaxName(data::Connection &cn, const char *taxName)
{
    return rt::Trim(cn.scalar(QStringLiteral("select partyname from PartyMaster where TAXNAME=? "
                                             "order by partycode desc limit 1"),
                              {QString::fromLatin1(taxName)})
                        .toStringOr());
}

std::vector<LineLedger> storedLineLedgers(data::Connection &cn, std::int32_t entryNo, double number)
{
    std::vector<LineLedger> lines;
    for (data::Recordset l(cn, QStringLiteral("select TAXCODE, taxamt from InvDtl where ENTRYNO=? and chlnno=? "
                                              "order by srno, rowid"),
                           {entryNo, number});
         !l.EOF(); l.MoveNext()) {
        const QString name = nameOfCode(cn, l.value(0));
        lines.push_back({name, amountOf(l.value(1)), !name.isEmpty()});
    }
    return lines;
}

std::optional<std::vector<PostingLine>>
rebuiltLines(data::Connection &cn, const DocumentKey &key, const QString &balancingLedger,
             const std::function<std::vector<PostingLine>(const std::vector<PostingLine> &own, bool balancing)> &build)
{
    // build runs three times: for the generated ledger names, to test the own lines by themselves,
    // and for the result. Amounts play no part in the match, so a stored line on a generated
    // ledger is taken as generated even if its figures differ.
    std::set<QString> generatedLedgers;
    for (const PostingLine &l : build({}, false))
        generatedLedgers.insert(rt::Trim(l.ledger));
    std::vector<PostingLine> own;
    // srno - 1 turns the stored number into a place counted from 0: srno 3 goes back to position
    // 2.
    for (const StoredLine &s : readLedgerLines(cn, key))
        if (!generatedLedgers.count(rt::Trim(s.ledgerName)))
            own.push_back({s.debit != 0 ? QStringLiteral("BY") : QStringLiteral("TO"), s.ledgerName,
                           Dec::fromDouble(s.debit), Dec::fromDouble(s.credit), s.srno - 1});
    // When the own lines do not balance the document, those on the balancing ledger are dropped,
    // or the new difference would stand beside the old one.
    if (!balanced(build(own, false)))
        std::erase_if(own, [&](const PostingLine &l) { return rt::Trim(l.ledger) == balancingLedger; });
    std::vector<PostingLine> lines = build(own, true);
    if (!balanced(lines))
        return std::nullopt;
    return lines;
}

} // namespace accounts

/*
 * Writes, reads, renumbers and deletes the account rows of a document, and keeps the list of
 * sources that can give stored documents' lines again. A save takes a number from nextEntryNumber
 * or nextJournalNumber, builds a PostingDocument and hands its lines to postLedgerLines, which
 * checks them all before it touches the table. written() decides which lines count, and both the
 * totals and the writer ask it, so the balance is tested on the same lines that are stored.
 * repostFamily feeds a registered source's documents through that same writer.
 */
#include "accounts/ledgerposting.h"

#include "platform/data/locks.h"
#include "common/savelocks.h"

#include "common/bookamounts.h"
#include "common/keyedlookup.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace accounts {

const char *const NextEntryNumberSql = "select max(EntryNo) from account";
const char *const NextJournalNumberSql = "select max(chlnno) from account where type = 'JV'";

namespace {

std::int32_t nextNumber(data::Connection &cn, const char *sql)
{
    // The lock comes before the maximum is read: two saves reading first could both see 41 and
    // both take 42.
    LockNumbering(cn, QStringLiteral("account"));
    const rt::Variant v = cn.scalar(QString::fromLatin1(sql));
    // max() over no rows is null, so the first number is 1.
    if (v.isNull() || v.isEmpty())
        return 1;
    const double next = money::halfEven(rt::Val(v.toString()) + 1);
    // The range is tested on the double, since converting an out-of-range double to int32 is
    // undefined in C++. A stored 2147483647 raises here instead of wrapping round.
    if (next > 2147483647.0 || next < -2147483648.0)
        rt::raise(rt::err::Overflow);
    return std::int32_t(next);
}

// Whether the amount can be counted in paise at all (the writer refuses far less than this).
bool countable(double rupees) { return std::isfinite(rupees) && std::fabs(rupees) < 9e15; }

// A lone credit without a ledger is no line of the document.
bool written(const LedgerLine &line) { return !line.ledgerName.isEmpty() || line.debit.has_value(); }

std::vector<std::pair<QString, PostingSource>> &sources()
{
    // A static inside the function is built at its first use, so a registration made during
    // program start-up finds the list ready whichever source file is initialised first.
    static std::vector<std::pair<QString, PostingSource>> list;
    return list;
}

} // namespace

PostingDocument PostingDocument::journal(std::int32_t entryNo, std::int32_t jvNo, const rt::Date &date,
                                         const QString &narration, int userId)
{
    return {{QStringLiteral("JV"), entryNo, jvNo}, date, rt::Trim(narration), userId};
}

PostingDocument PostingDocument::voucher(const QString &type, std::int32_t entryNo, std::int32_t voucherNo,
                                         const rt::Date &date)
{
    return {{type, entryNo, voucherNo}, date, rt::Variant::null(), rt::Variant::null()};
}

PostingDocument PostingDocument::salesInvoice(const QString &kind, std::int32_t entryNo, std::int32_t invoiceNo,
                                              const rt::Date &date, const QString &remark)
{
    return {{kind, entryNo, invoiceNo}, date, remark, rt::Variant::null()};
}

PostingDocument PostingDocument::purchaseBill(std::int32_t entryNo, std::int32_t documentNo,
                                              const rt::Date &entryDate, const QString &remark)
{
    return {{QStringLiteral("SupPurchase"), entryNo, documentNo}, entryDate, rt::Trim(remark), rt::Variant::null()};
}

namespace {

// A ledger's code by its name: the first ledger of the name.
const char *const LedgerCodeOfNameSql = "select partycode from PartyMaster where partyname = ? order by rowid";

} // namespace

// The name is bound as given, so a caller trims it first. 0 covers both no such ledger and a
// ledger whose code is null.
std::int32_t ledgerCodeOfName(data::Connection &cn, const QString &name)
{
    // A look-up that fails raises: the save it serves rolls back instead of posting to no ledger.
    const rt::Variant v = cn.scalar(QString::fromLatin1(LedgerCodeOfNameSql) + QStringLiteral(" limit 1"), {name});
    return v.isNull() || v.isEmpty() ? 0 : std::int32_t(rt::Val(v.toString()));
}

// Everything that can refuse the document (amounts, balance, ledger names) runs before the
// transaction opens, so a refusal leaves its earlier rows as they were. Keep new checks above that
// point.
int postLedgerLines(data::Connection &cn, const PostingDocument &document, const std::vector<LedgerLine> &lines)
{
    struct Row {
        std::int32_t code;
        double debit, credit;
    };
    const QString documentName = QStringLiteral("%1 %2").arg(document.key.type).arg(document.key.chlnno);
    int lineNo = 0;
    for (const LedgerLine &line : lines) {
        ++lineNo;
        if (!written(line))
            continue;
        const QString what = QStringLiteral("Line %1 Of %2").arg(lineNo).arg(documentName);
        // Checked before the totals, so an amount that cannot be held is reported with its line
        // and side and not as an unbalanced document.
        books::requireAmount(line.debit.value_or(0), what + QStringLiteral(" (Debit)"));
        books::requireAmount(line.credit, what + QStringLiteral(" (Credit)"));
    }
    const PaiseTotals totals = postedTotals(lines);
    if (!totals.balanced())
        rt::raise(UnbalancedLines,
                  QStringLiteral("The ledger lines of %1 %2 do not balance: debit %3, credit %4")
                      .arg(document.key.type)
                      .arg(document.key.chlnno)
                      .arg(rt::Format(double(totals.debit) / 100.0, QStringLiteral("0.00")),
                           rt::Format(double(totals.credit) / 100.0, QStringLiteral("0.00"))));
    // Every ledger the lines name in one look-up, each name as ledgerCodeOfName reads it.
    KeyedLookup ledgers(QString::fromLatin1(LedgerCodeOfNameSql), 1);
    for (const LedgerLine &line : lines)
        if (written(line) && !rt::Trim(line.ledgerName).isEmpty())
            ledgers.add({rt::Trim(line.ledgerName)});
    // A document of nameless lines needs no look-up.
    if (!ledgers.empty())
        ledgers.find(cn);
    std::vector<Row> rows;
    lineNo = 0;
    for (const LedgerLine &line : lines) {
        ++lineNo;
        if (!written(line))
            continue;
        const QString name = rt::Trim(line.ledgerName);
        // Rounded before the test below, so a nameless line with a debit of 0.001 counts as having
        // no amount and is written as a blank row.
        const double debit = money::halfEven(line.debit.value_or(0), 2), credit = money::halfEven(line.credit, 2);
        const std::int32_t code = name.isEmpty() ? 0 : ledgers.code({name});
        // A name that finds no ledger is refused even with zero amounts; a nameless line is
        // refused only when it has an amount. So no name, debit 0 and credit 50 raises, while the
        // same line with its debit left empty never gets here because written() dropped it.
        if (code == 0 && (!name.isEmpty() || debit != 0 || credit != 0))
            rt::raise(UnknownLedger, name.isEmpty()
                                         ? QStringLiteral("Line %1 Of %2 Has An Amount And No Ledger").arg(lineNo).arg(documentName)
                                         : QStringLiteral("No Ledger In Ledger Master As %1 (Line %2 Of %3)")
                                               .arg(name).arg(lineNo).arg(documentName));
        rows.push_back({code, debit, credit});
    }

    data::Transaction tx(cn);
    // The old rows bear the same key as the new ones, so the delete must come before the insert or
    // it would take the new rows as well.
    deleteLedgerLines(cn, document.key);
    // The lines in one statement, and the ledgers they name marked used in one.
    data::insertRows(cn,
                     QStringLiteral("insert into account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR, "
                                    "REMARK, usercode, amount) values "),
                     QLatin1String("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, null)"), rows.size(), [&](std::size_t i, data::Params &p) {
                         p.insert(p.end(), {document.key.entryNo, document.key.chlnno, document.date, document.key.type,
                                            int(i + 1), rows[i].code, rows[i].debit, rows[i].credit, document.remark,
                                            document.usercode});
                     });
    QString used;
    data::Params codes;
    for (const Row &r : rows) {
        // Code 0 is a blank row and marks no ledger, and each code goes in once. The placeholders
        // grow together with the parameters: codes 5, 9, 5, 0 give "?, ?" with 5 and 9.
        if (r.code == 0 || std::find(codes.begin(), codes.end(), rt::Variant(r.code)) != codes.end())
            continue;
        used += used.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        codes.push_back(r.code);
    }
    // Only the ledgers not yet marked: a marked row is left unwritten, so saves beside each other
    // on a server do not queue on the rows of the ledgers every document posts to (cash, sales).
    if (!codes.empty())
        cn.execute(QStringLiteral("update PartyMaster set STOCKREM = 'Y' where partycode in (%1) and "
                                  "coalesce(STOCKREM, '') <> 'Y'").arg(used),
                   codes);
    tx.commit();
    return int(rows.size());
}

// Sums whole paise as integers, so the comparison is exact where adding doubles could drift:
// credits of 33.33, 33.33 and 33.34 make 3333 + 3333 + 3334 = 10000, equal to a debit of 100.00.
PaiseTotals postedTotals(const std::vector<LedgerLine> &lines)
{
    PaiseTotals t;
    for (const LedgerLine &line : lines) {
        if (!written(line))
            continue;
        // Such a line is left out of both sums, and held = false keeps balanced() false whatever
        // the other lines add up to. An amount within the limit of 9e15 rupees is below 9e17
        // paise, well inside a long long (about 9.2e18).
        if (!countable(line.debit.value_or(0)) || !countable(line.credit)) {
            t.held = false;
            continue;
        }
        t.debit += money::roundedPaise(line.debit.value_or(0));
        t.credit += money::roundedPaise(line.credit);
    }
    return t;
}

long long deleteLedgerLines(data::Connection &cn, const DocumentKey &key)
{
    // type is a NOCASE column: "Payment" finds the rows written as "payment".
    return cn.execute(QStringLiteral("delete from account where EntryNo = ? and chlnno = ? and type = ?"),
                      {key.entryNo, key.chlnno, key.type});
}

long long renumberLedgerLines(data::Connection &cn, const DocumentKey &key, std::int32_t number)
{
    // An unchanged number touches no row, so a return of 0 does not mean that the document has no
    // lines.
    if (number == key.chlnno)
        return 0;
    return cn.execute(QStringLiteral("update account set chlnno = ? where EntryNo = ? and chlnno = ? and type = ?"),
                      {number, key.entryNo, key.chlnno, key.type});
}

std::vector<StoredLine> readLedgerLines(data::Connection &cn, const DocumentKey &key)
{
    std::vector<StoredLine> out;
    // The name comes from a subquery and not a join: with two ledgers of one code a join would
    // return the line twice, while this takes the first by rowid. A line whose code no ledger has
    // still comes back, with an empty name.
    data::Recordset rs(cn,
                       QStringLiteral("select a.SRNO, a.ledgercode, "
                                      "(select p.partyname from PartyMaster p where p.partycode = a.ledgercode "
                                      "order by p.rowid limit 1), a.DR, a.CR, a.chlndate, a.REMARK, a.usercode "
                                      "from account a where a.EntryNo = ? and a.chlnno = ? and a.type = ? "
                                      "order by a.SRNO, a.rowid"),
                       {key.entryNo, key.chlnno, key.type});
    for (; !rs.EOF(); rs.MoveNext()) {
        StoredLine l;
        l.srno = std::int32_t(rs.value(0).toDoubleOr(0));
        l.ledgerCode = std::int32_t(rs.value(1).toDoubleOr(0));
        l.ledgerName = rt::Trim(rs.value(2).toStringOr());
        l.debit = rs.value(3).toDoubleOr(0);
        l.credit = rs.value(4).toDoubleOr(0);
        const rt::Variant date = rs.value(5);
        // A value that is no date leaves the line's date at its default.
        if (date.isDate())
            l.date = date.toDate();
        l.remark = rs.value(6).toStringOr();
        l.usercode = rs.value(7);
        out.push_back(std::move(l));
    }
    return out;
}

std::int32_t nextEntryNumber(data::Connection &cn) { return nextNumber(cn, NextEntryNumberSql); }
std::int32_t nextJournalNumber(data::Connection &cn) { return nextNumber(cn, NextJournalNumberSql); }

void registerPostingSource(const QString &family, PostingSource source)
{
    // Registering a family again replaces its source in place, so it keeps its position in the
    // order that postingFamilies() gives.
    for (auto &entry : sources())
        if (entry.first == family) {
            entry.second = std::move(source);
            return;
        }
    sources().emplace_back(family, std::move(source));
}

void unregisterPostingSource(const QString &family)
{
    auto &list = sources();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == family) {
            // The erase invalidates the iterator, so the loop must end here; a family is in the
            // list at most once, as registering replaces.
            list.erase(it);
            return;
        }
}

QStringList postingFamilies()
{
    QStringList names;
    for (const auto &entry : sources())
        names << entry.first;
    return names;
}

std::vector<StoredPosting> storedPostings(data::Connection &cn, const QString &family)
{
    for (const auto &entry : sources())
        if (entry.first == family)
            return entry.second(cn);
    rt::raise(rt::err::ItemNotFound, QStringLiteral("No ledger lines are registered for %1").arg(family));
}

int repostFamily(data::Connection &cn, const QString &family)
{
    const data::WholeSchema wholeSchema(cn); // every document of the family reposted: no save beside it
    data::Transaction tx(cn);
    // The source has read every document before the first one is rewritten. Each postLedgerLines
    // nests its own transaction in this one, and a document that raises leaves before the commit
    // below, so the family is reposted whole or not at all.
    const std::vector<StoredPosting> postings = storedPostings(cn, family);
    for (const StoredPosting &p : postings)
        postLedgerLines(cn, p.document, p.lines);
    tx.commit();
    return int(postings.size());
}

} // namespace accounts

/*
 * Works out, stores, deletes and prints receipt, payment and journal vouchers. The calculating
 * functions touch no tables: they derive the header amounts, build the ledger lines from the
 * bills, and check the net against the debit total. Saving writes the header, the bill lines and
 * the ledger lines it is handed, then recomputes the balance of every bill touched and settles the
 * voucher number last, all in one transaction. It neither builds the ledger lines nor runs the net
 * check itself, so a caller does both beforehand. Journal vouchers get no built lines and settle
 * no bills.
 */
#include "accounts/receiptvoucher.h"

#include "common/bookamounts.h"
#include "common/entryscreen.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "common/words.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <QSet>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <map>

namespace accounts {

// These letters are what PayRecHeader.entrytype holds, and the number series are searched by them,
// so they must stay in step with modeOfEntryType, which reads them back.
QString entryTypeOf(VoucherMode mode)
{
    switch (mode) {
    case VoucherMode::Receipt: return QStringLiteral("R");
    case VoucherMode::Payment: return QStringLiteral("I");
    case VoucherMode::Journal: return QStringLiteral("J");
    }
    return {};
}

// This is the type written on the ledger lines, not the letter of the header. The ledger view
// compares it with 'Payment' and 'Receipt' to decide which lines show a cheque number.
QString postingTypeOf(VoucherMode mode)
{
    switch (mode) {
    case VoucherMode::Receipt: return QStringLiteral("Receipt");
    case VoucherMode::Payment: return QStringLiteral("Payment");
    case VoucherMode::Journal: return QStringLiteral("J");
    }
    return {};
}

QString voucherTitle(VoucherMode mode)
{
    switch (mode) {
    case VoucherMode::Receipt: return QStringLiteral("RECEIPT VOUCHER");
    case VoucherMode::Payment: return QStringLiteral("PAYMENT VOUCHER");
    case VoucherMode::Journal: return QStringLiteral("JOURNAL VOUCHER");
    }
    return {};
}

VoucherMode modeOfEntryType(const QString &entryType)
{
    const QString t = entryType.trimmed().toUpper();
    if (t == QLatin1String("I"))
        return VoucherMode::Payment;
    if (t == QLatin1String("J"))
        return VoucherMode::Journal;
    return VoucherMode::Receipt;
}

// The result is in whole rupees: 1234 pending at 2 percent is 24.68, which becomes 25.
double lineRateAmount(double pending, double rate) { return money::halfEvenRupeesOfPaise(pending * rate * 0.01); }

// Later sources override earlier ones: the typed amounts come first, then the totals of the lines,
// then any rate that is not zero. Lines totalling 1000.40 with a TDS rate of 2 give a subtotal of
// 1000 and a TDS of 20.
HeaderAmounts headerAmounts(const HeaderInputs &in)
{
    HeaderAmounts out;
    out.subtotal = in.subtotal;
    out.tdsAmount = in.tdsAmount;
    out.deductionAmount = in.deductionAmount;
    out.discountAmount = in.discountAmount;
    if (in.lines) {
        out.subtotal = money::halfEvenRupeesOfPaise(in.lines->amount);
        // With addTotalHeader set, the lines supply the subtotal alone; TDS, deduction and
        // discount stay as they were typed, and the header rates are ignored as well.
        if (!in.addTotalHeader) {
            out.tdsAmount = money::halfEvenRupeesOfPaise(in.lines->tds);
            out.deductionAmount = money::halfEvenRupeesOfPaise(in.lines->deduction);
            out.discountAmount = money::halfEvenRupeesOfPaise(in.lines->discount);
        }
    }
    // The rates work on the subtotal already rounded to rupees, so this has to follow the block
    // above. A rate of zero means no rate, and keeps the amount found so far.
    if (!in.addTotalHeader) {
        if (in.tdsRate != 0)
            out.tdsAmount = money::halfEvenRupeesOfPaise(out.subtotal * in.tdsRate * 0.01);
        if (in.deductionRate != 0)
            out.deductionAmount = money::halfEvenRupeesOfPaise(out.subtotal * in.deductionRate * 0.01);
        if (in.discountRate != 0)
            out.discountAmount = money::halfEvenRupeesOfPaise(out.subtotal * in.discountRate * 0.01);
    }
    // Net is the full subtotal. Discount and TDS are not taken off here but in voucherPostings,
    // when the account's line is built.
    out.net = out.subtotal;
    return out;
}

StandardLedgers StandardLedgers::read(data::Connection &cn)
{
    // One read for the four; the first ledger of each code, as a lookup by code finds it.
    StandardLedgers s;
    data::Recordset rs(cn, QStringLiteral("select suptypecode, partyname from PartyMaster "
                                          "where suptypecode in (4, 9, 19, 21) order by rowid"));
    for (; !rs.EOF(); rs.MoveNext()) {
        const int code = int(rs.value(0).toDoubleOr(0));
        // The last branch takes whatever code is left, which is right only while the query admits
        // just these four. A code added to the query needs a slot of its own here.
        QString *slot = code == 4    ? &s.discountOnSales
                        : code == 9  ? &s.discountOnPurchase
                        : code == 19 ? &s.tdsOnAccount
                                     : &s.discountOnAccount;
        // Only an empty slot is filled, and the rows come in stored order, so the first named
        // ledger of a code wins. A code without a ledger leaves its name empty.
        if (slot->isEmpty())
            *slot = rs.value(1).toStringOr();
    }
    return s;
}

// Builds the lines in a fixed order: the account, the parties, discount, TDS, and last the
// rounding difference. A receipt of net 1000 with discount 20 and TDS 10 debits the account 970,
// discount 20 and TDS 10, and credits the party 1000. A payment puts each amount on the opposite
// side.
std::vector<BuiltLine> voucherPostings(const PostingInputs &in, const StandardLedgers &ledgers)
{
    std::vector<BuiltLine> out;
    if (in.mode == VoucherMode::Journal)
        return out;
    const bool receipt = in.mode == VoucherMode::Receipt;
    const double net = money::halfEven(in.net, 2), discount = money::halfEven(in.discount, 2), tds = money::halfEven(in.tds, 2);
    // The account moves only by the money that really passes, so discount and TDS come off the net
    // here and get lines of their own below. Leaving out either half would unbalance the voucher.
    const double accountAmount = money::halfEven(net - (discount + tds), 2);
    out.push_back({QStringLiteral("TO"), in.account, receipt ? accountAmount : 0, receipt ? 0 : accountAmount});

    bool parties = false;
    long long partyPaise = 0;
    if (!in.bills.empty() && !in.bills.front().ledger.trimmed().isEmpty()) {
        // Summed in memory by the trimmed name, in paise: no shared work table is touched.
        std::map<QString, std::pair<QString, long long>> byName;   // case-folded name -> name, paise
        for (const BillAmount &b : in.bills) {
            const QString name = b.ledger.trimmed();
            if (name.isEmpty())
                continue;
            // Bills whose names differ only in case or outer blanks share one line, spelt as the
            // first of them was. "ABC" with 100.10 and "abc " with 200.20 become one line of
            // 300.30. The map's order makes the party lines come out by name, not in bill order.
            auto [it, fresh] = byName.try_emplace(name.toLower(), name, 0LL);
            it->second.second += money::roundedPaise(b.amount);
        }
        for (const auto &[key, party] : byName) {
            const double sum = double(party.second) / 100.0;
            out.push_back({QStringLiteral("BY"), party.first, receipt ? 0 : sum, receipt ? sum : 0});
            partyPaise += party.second;
        }
        parties = !byName.empty();
    }
    if (discount != 0) {
        const double d = std::fabs(discount);
        // The sign of the discount picks the side, so the line itself holds a positive amount. On
        // a receipt of 1000 a discount of -5 makes the account's debit 1005, and the 5 is credited
        // here to balance it.
        const bool debit = receipt ? discount > 0 : discount < 0;
        out.push_back({QStringLiteral("TO"), receipt ? ledgers.discountOnSales : ledgers.discountOnPurchase,
                       debit ? d : 0, debit ? 0 : d});
    }
    if (tds != 0)
        out.push_back({QStringLiteral("TO"), ledgers.tdsOnAccount, receipt ? tds : 0, receipt ? 0 : tds});

    // Only the rupee rounding of the bills' total: a net typed apart from the bills stays
    // unbalanced, and the check before saving says so.
    const long long netPaise = money::roundedPaise(net);
    // Bills of 1000.40 with a net of 1000 pass this test, and the 0.40 is posted; a net of 990
    // does not, and no line is added.
    if (parties && netPaise != partyPaise && netPaise == money::roundedPaise(money::halfEvenRupeesOfPaise(double(partyPaise) / 100.0))) {
        // Receipt: the net is on the debit side, the bills on the credit; a payment the other way.
        const long long over = receipt ? netPaise - partyPaise : partyPaise - netPaise;   // debit less credit
        const double amount = double(over > 0 ? over : -over) / 100.0;
        out.push_back({QStringLiteral("TO"), ledgers.discountOnAccount, over < 0 ? amount : 0, over > 0 ? amount : 0});
    }
    return out;
}

bool netMatchesDebitTotal(VoucherMode mode, double net, double debitTotal, const std::vector<LedgerLine> &lines,
                          const StandardLedgers &ledgers)
{
    long long aside = 0;
    const QString rounding = ledgers.discountOnAccount.trimmed();
    // Without a rounding ledger nothing is set aside; otherwise its empty name would match every
    // line that has no ledger name.
    if (mode != VoucherMode::Journal && !rounding.isEmpty())
        for (const LedgerLine &l : lines)
            if (l.ledgerName.trimmed().compare(rounding, Qt::CaseInsensitive) == 0)
                aside += money::roundedPaise(mode == VoucherMode::Receipt ? l.debit.value_or(0) : l.credit);
    return money::roundedPaise(net) == money::roundedPaise(debitTotal) - aside;
}

// ---- Storage ----

namespace {

// saveVoucher splits this list at each comma and blank to build its update, and puts it whole into
// its insert. The separator must stay exactly that, and the order must be the order of the values
// in its head list. A new column also needs one more placeholder in the insert.
const char *const HeadColumns =
    "EntryNo, receiptno, entrydate, entrytype, custcode, bankcode, chqno, chqdate, totalamt, Narration, "
    "NetAmtword, clientcode, ledgercode, subtotal, TDSPer, tdsamt, DrPer, dramt, discper, discamt, addcheck, "
    "usercode, paytype";

// A line lacking its ledger or its type counts as blank: it is neither checked nor written, and it
// does not stop the save.
bool storedLine(const VoucherBillLine &l) { return !l.ledger.trimmed().isEmpty() && !l.type.trimmed().isEmpty(); }

// The bills the voucher's stored lines name.
QSet<qint64> billsOf(data::Connection &cn, std::int32_t entryNo)
{
    QSet<qint64> bills;
    data::Recordset rs(cn, QStringLiteral("select InvEntryNo from PayRecDtl where EntryNo = ? and InvEntryNo <> 0"),
                       {entryNo});
    for (; !rs.EOF(); rs.MoveNext())
        bills.insert(qint64(rs.value(0).toDoubleOr(0)));
    return bills;
}

// netamt less what the voucher lines settled on it; by entry number, whatever the bill's kind.
void writeBalances(data::Connection &cn, const QSet<qint64> &bills)
{
    // In order, so two vouchers on the same bills wait for each other instead of a deadlock.
    QList<qint64> ordered(bills.begin(), bills.end());
    std::sort(ordered.begin(), ordered.end());
    QStringList billLocks;
    for (qint64 e : ordered)
        billLocks << QStringLiteral("document:invhead:%1").arg(e);
    data::lockFor(cn, billLocks);
    // Each balance is worked out afresh from all the stored lines, not moved by a difference, so
    // this must run after the voucher's own lines are deleted or inserted. A bill of 5000 with
    // lines of 2000 and 1500 is left with 1500.
    for (qint64 e : bills)
        // To paise: 41698.88 less 41699 is -0.12, not its nearest double's difference. Locked
        // after the lines name it: a bill another desk deleted meanwhile (its delete could not
        // see these lines) is gone now.
        if (cn.execute(QStringLiteral("update InvHead set BalanceAmount = round(coalesce(netamt, 0) - coalesce((select "
                                  "sum(totalamt) from PayRecDtl d where d.invno = InvHead.chlnno and "
                                  "d.InvEntryNo = InvHead.ENTRYNO), 0), 2) where ENTRYNO = ?"),
                       {double(e)})
            == 0)
            rt::raise(rt::err::NoCurrentRecord,
                      QStringLiteral("A Bill This Voucher Settles Was Deleted Meanwhile: Nothing Was Saved"));
}

// A series is one mode of one company within one year. The voucher's own entry is left out of the
// search, or an edit that keeps its number would find that number taken.
bool voucherNumberFree(data::Connection &cn, VoucherMode mode, const Series &s, std::int32_t no, std::int32_t self)
{
    const rt::Variant v = cn.scalar(QStringLiteral("select 1 from PayRecHeader where entrytype = ? and clientcode = ? "
                                                   "and entrydate >= ? and entrydate <= ? and receiptno = ? and "
                                                   "EntryNo <> ? limit 1"),
                                    {entryTypeOf(mode), s.company, s.yearStart, s.yearEnd, no, self});
    return v.isNull() || v.isEmpty();
}

// Only a ledger of the group Cash-in-Hand, in any case, counts as cash; every other one, also one
// whose group is not found, is stored as BANK. The texts go into the paytype column as spelt here.
QString payType(data::Connection &cn, std::int32_t ledger)
{
    const rt::Variant g = cn.scalar(QStringLiteral("select g.GroupName from PartyMaster p join GroupMaster g on "
                                                   "g.groupcode = p.groupcode where p.partycode = ? limit 1"),
                                    {ledger});
    return g.toStringOr().trimmed().compare(QLatin1String("Cash-in-Hand"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("CHASH")
               : QStringLiteral("BANK");
}

std::int32_t next(data::Connection &cn, const QString &sql, const data::Params &params)
{
    // The lock comes before the read, or two desks could both see the same largest number and take
    // the same next one.
    LockNumbering(cn, QStringLiteral("PayRecHeader"));
    const rt::Variant v = cn.scalar(sql, params);
    // An empty series gives no largest number and starts at 1. The sum is made as a double, so
    // that a largest of 2147483647 is caught by the range check below instead of wrapping round.
    const double n = v.isNull() || v.isEmpty() ? 1 : money::halfEven(v.toDoubleOr(0) + 1);
    if (n > 2147483647.0 || n < -2147483648.0)
        rt::raise(rt::err::Overflow);
    return std::int32_t(n);
}

// What no caller may store, checked before anything is written.
void requireStorable(const Voucher &v)
{
    using books::requireAmount;
    const std::pair<const char *, double> head[] = {
        {"Net Amount", v.net},      {"Sub Total", v.subtotal},   {"TDS %", v.tdsPer},   {"TDS Amount", v.tdsAmt},
        {"Deduction %", v.drPer},   {"Deduction", v.drAmt},      {"Discount %", v.discPer},
        {"Discount", v.discAmt},    {"Bank Code", v.bankcode}};
    for (const auto &[name, amount] : head)
        requireAmount(amount, QString::fromLatin1(name));
    // Of the header amounts only the net is refused below zero here; a discount may be negative,
    // and voucherPostings then changes its side.
    if (v.net < 0)
        rt::raise(NegativeAmount, QStringLiteral("Net Amount Cannot Be Negative: %1").arg(rt::CStr(v.net)));
    for (const VoucherBillLine &l : v.lines) {
        if (!storedLine(l))
            continue;
        const QString line = QStringLiteral("Line %1 ").arg(l.srno);
        const std::pair<const char *, double> amounts[] = {
            {"Bill No.", l.invno},     {"Bill Amount", l.invamt},  {"Balance", l.balamt},  {"TDS %", l.tdsPer},
            {"TDS Amount", l.tdsAmt},  {"Deduction %", l.drPer},   {"Deduction", l.drAmt}, {"Amount", l.amount},
            {"Entry No.", l.invEntryNo}, {"Discount %", l.discPer}, {"Discount", l.discAmt}};
        for (const auto &[name, amount] : amounts)
            requireAmount(amount, line + QString::fromLatin1(name));
        if (l.amount < 0)
            rt::raise(NegativeAmount, line + QStringLiteral("Amount Cannot Be Negative: %1").arg(rt::CStr(l.amount)));
    }
}

// The code of a ledger the voucher names; a name that no ledger bears is refused.
std::int32_t knownLedger(data::Connection &cn, const QString &name, const QString &where)
{
    const std::int32_t code = ledgerCodeOfName(cn, rt::Trim(name));
    if (code == 0)
        rt::raise(UnknownLedger, QStringLiteral("No Ledger In Ledger Master As %1 (%2)").arg(rt::Trim(name), where));
    return code;
}

} // namespace

// Numbers run separately for each mode, company and year: after 41 comes 42, and the first voucher
// of a year gets 1. The numbering lock is taken on the way.
std::int32_t nextVoucherNumber(data::Connection &cn, VoucherMode mode, const Series &s)
{
    return next(cn,
                QStringLiteral("select max(receiptno) from PayRecHeader where entrytype = ? and clientcode = ? and "
                               "entrydate >= ? and entrydate <= ?"),
                {entryTypeOf(mode), s.company, s.yearStart, s.yearEnd});
}

// Entry numbers are taken for the whole table, whatever the mode or year, because the entry number
// alone ties a header to its bill lines.
std::int32_t nextVoucherEntry(data::Connection &cn)
{
    return TakeEntryNumber(cn, QStringLiteral("PayRecHeader"), QStringLiteral("EntryNo"));
}

// A result of 0 can mean a settled bill or an entry number that no bill has; the caller cannot
// tell the two apart from it.
double CalcBalanceAmount(data::Connection &cn, double invEntryNo)
{
    data::Recordset rs(cn,
                       QStringLiteral("select round(coalesce(netamt, 0) - coalesce((select sum(totalamt) from "
                                      "PayRecDtl where InvEntryNo = ?), 0), 2) as Balamt from InvHead where ENTRYNO = ?"),
                       {invEntryNo, invEntryNo});
    return rs.EOF() ? 0.0 : rs.value(0).toDoubleOr(0);
}

// With `replacing` set, the voucher keeps its entry number, its header is updated, and its bill
// and ledger lines are deleted and written anew. Without it, a new entry number is taken. The
// returned key carries the number finally given, which may differ from the one asked for, so a
// caller must go on with that key.
VoucherKey saveVoucher(data::Connection &cn, const Voucher &v, const std::optional<VoucherKey> &replacing,
                       const Series &series, int userId)
{
    requireStorable(v);
    data::Transaction tx(cn);
    // An edit under its voucher's lock. The number is checked free, or the next one taken, last,
    // under the numbering lock, held from there to the commit only: until then the rows carry the
    // number asked for, or 0 (which the series' largest never counts).
    if (replacing)
        data::lockFor(cn, QStringLiteral("document:payrecheader:%1").arg(replacing->entryNo));
    VoucherKey key;
    key.mode = v.mode;
    key.entryNo = replacing ? replacing->entryNo : nextVoucherEntry(cn);
    key.voucherNo = std::max(v.voucherNo, 0);
    // Remembers the number the rows are first written with, so the end of the save can tell
    // whether they must be renumbered.
    const std::int32_t written = key.voucherNo;

    const std::int32_t ledger = knownLedger(cn, v.account, QStringLiteral("Account"));
    std::vector<std::int32_t> lineLedgers;   // each line's ledger, in the order of v.lines
    // A blank line still gets an entry, of 0, so that the same index finds both a line and its
    // ledger when the lines are written.
    for (const VoucherBillLine &l : v.lines)
        lineLedgers.push_back(storedLine(l) ? knownLedger(cn, l.ledger, QStringLiteral("Line %1").arg(l.srno)) : 0);
    // The header's party is the ledger of the first line. Unlike the account and the stored lines,
    // a name not found here is not refused but kept as whatever code the lookup returns.
    const std::int32_t party = v.lines.empty() ? 0 : ledgerCodeOfName(cn, rt::Trim(v.lines.front().ledger));
    // Every amount is stored in paise; rates as typed.
    const double net = money::halfEven(v.net, 2);
    const data::Params head{key.entryNo, key.voucherNo, v.entryDate, entryTypeOf(v.mode), party, v.bankcode,
                            rt::Trim(v.chqno), v.chqdate, net, rt::Trim(v.narration), AmountInWords(net),
                            series.company, ledger, money::halfEven(v.subtotal, 2), v.tdsPer, money::halfEven(v.tdsAmt, 2), v.drPer,
                            money::halfEven(v.drAmt, 2), v.discPer, money::halfEven(v.discAmt, 2), v.addcheck ? 1 : 0, userId,
                            payType(cn, ledger)};
    QSet<qint64> bills;
    if (replacing) {
        // Read before the old lines go. A bill that this edit drops from the voucher is named only
        // there, and without it its balance would stay reduced.
        bills = billsOf(cn, key.entryNo);
        const long long changed = cn.execute(
            QStringLiteral("update PayRecHeader set %1 where EntryNo = ?")
                .arg(QString::fromLatin1(HeadColumns).split(QStringLiteral(", ")).join(QStringLiteral(" = ?, ")) +
                     QStringLiteral(" = ?")),
            [&] {
                // The update needs the head values in column order and then the entry number once
                // more, for its where clause.
                data::Params p = head;
                p.push_back(key.entryNo);
                return p;
            }());
        // No row changed means the voucher was deleted before this edit got its lock. Going on
        // would write lines without a header.
        if (changed == 0)
            rt::raise(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                           "Requested operation requires a current record."));
        cn.execute(QStringLiteral("delete from PayRecDtl where EntryNo = ?"), {key.entryNo});
        // The old key is used, not the new one: if the edit changed the mode, the old ledger lines
        // still stand under the old type.
        deleteLedgerLines(cn, replacing->ledgerKey());
    } else {
        data::Params p = head;
        // TIMEALL is set only when a voucher is first stored; an edit leaves it alone.
        p.push_back(rt::Date::now());
        cn.execute(QStringLiteral("insert into PayRecHeader (%1, TIMEALL) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(QString::fromLatin1(HeadColumns)),
                   p);
    }

    for (size_t i = 0; i < v.lines.size(); ++i) {
        const VoucherBillLine &l = v.lines[i];
        if (!storedLine(l))
            continue;
        // Only a line of exactly this type refers to a bill. On other lines the bill's type,
        // number, date, amount and balance are stored as null.
        const bool ref = l.type.trimmed() == QLatin1String("Ags.Ref");
        const rt::Variant none = rt::Variant::null();
        cn.execute(QStringLiteral("insert into PayRecDtl (EntryNo, srno, Type, InvType, invno, invdate, invamt, "
                                  "balamt, TDSPer, tdsamt, DrPer, dramt, totalamt, InvEntryNo, discper, discamt, "
                                  "LEDGERCODE, crdr, clientcode) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?)"),
                   {key.entryNo, l.srno, l.type.trimmed(), ref ? rt::Variant(l.invType) : none,
                    ref ? rt::Variant(l.invno) : none,
                    ref ? rt::Variant(l.invdate.value_or(rt::Date::today())) : none,
                    ref ? rt::Variant(money::halfEven(l.invamt, 2)) : none, ref ? rt::Variant(money::halfEven(l.balamt, 2)) : none,
                    l.tdsPer, money::halfEven(l.tdsAmt, 2), l.drPer, money::halfEven(l.drAmt, 2), money::halfEven(l.amount, 2), l.invEntryNo,
                    l.discPer, money::halfEven(l.discAmt, 2), lineLedgers[i], l.crdr, series.company});
        // Added to the bills of the old lines, so that one pass recomputes those dropped, those
        // kept and those newly named.
        if (ref && l.invEntryNo != 0)
            bills.insert(qint64(l.invEntryNo));
    }
    // A journal-mode voucher settles nothing.
    if (v.mode != VoucherMode::Journal)
        writeBalances(cn, bills);

    const PostingDocument posted = PostingDocument::voucher(postingTypeOf(v.mode), key.entryNo, key.voucherNo, v.entryDate);
    // The lines are posted as the caller gave them, under the number held so far; they may still
    // be renumbered below.
    postLedgerLines(cn, posted, v.ledgerLines);

    // Under the numbering lock (the next number's read takes it).
    if (key.voucherNo > 0)
        LockNumbering(cn, QStringLiteral("PayRecHeader"));
    // If 12 was asked for but another desk has stored 12 meanwhile, and the series stands at 15,
    // this voucher becomes 16. A number that is still free is kept, even if it leaves a gap.
    if (key.voucherNo <= 0 || !voucherNumberFree(cn, v.mode, series, key.voucherNo, key.entryNo))
        key.voucherNo = nextVoucherNumber(cn, v.mode, series);
    // Header and ledger lines must change together, as both carry the voucher number. The bill
    // lines hold only the entry number and need no change.
    if (key.voucherNo != written) {
        cn.execute(QStringLiteral("update PayRecHeader set receiptno = ? where EntryNo = ?"), {key.voucherNo, key.entryNo});
        renumberLedgerLines(cn, posted.key, key.voucherNo);
    }
    // The parties, ledgers and banks it names, held against another desk's delete.
    references::HoldNamedMasters(cn, {{QStringLiteral("PayRecHeader"), QStringLiteral("EntryNo = ?"), {key.entryNo}},
                                      {QStringLiteral("PayRecDtl"), QStringLiteral("EntryNo = ?"), {key.entryNo}},
                                      {QStringLiteral("account"), QStringLiteral("EntryNo = ? and type = ?"),
                                       {key.entryNo, posted.key.type}}});
    tx.commit();
    return key;
}

// Removes the header, the bill lines and the ledger lines in one transaction, and gives the
// settled amounts back to the bills.
void deleteVoucher(data::Connection &cn, const VoucherKey &key, const QStringList &ledgerNames)
{
    data::Transaction tx(cn);
    // Under the locks its edit takes, in the same order: its own, then its bills'.
    data::lockFor(cn, QStringLiteral("document:payrecheader:%1").arg(key.entryNo));
    // This has to come before the deletes: once the lines are gone, nothing tells which bills the
    // voucher had settled.
    const QSet<qint64> bills = billsOf(cn, key.entryNo);
    cn.execute(QStringLiteral("delete from PayRecHeader where EntryNo = ?"), {key.entryNo});
    cn.execute(QStringLiteral("delete from PayRecDtl where EntryNo = ?"), {key.entryNo});
    deleteLedgerLines(cn, key.ledgerKey());
    // The balances are recomputed after the lines have gone, so the sums no longer include this
    // voucher.
    if (key.mode != VoucherMode::Journal)
        writeBalances(cn, bills);
    for (const QString &name : ledgerNames) {
        const std::int32_t code = ledgerCodeOfName(cn, rt::Trim(name));
        // A name that no ledger bears is passed over, so it cannot hold up the delete. Ledgers
        // already marked are not written again.
        if (code != 0)
            cn.execute(QStringLiteral("update PartyMaster set STOCKREM = 'Y' where partycode = ? and "
                                      "coalesce(STOCKREM, '') <> 'Y'"),
                       {code});
    }
    tx.commit();
}

const char *const VoucherReportFile = "RptBankPaymentVoucher.rpt";

// The three modes share one report file. The record filter picks the voucher by its entry number,
// and the title handed over as type1 is what tells a receipt from a payment or a journal on paper.
void printVoucher(std::int32_t entryNo, VoucherMode mode)
{
    entry::printReport(QString::fromLatin1(VoucherReportFile), QStringLiteral("Bank Payment Voucher"),
                       QStringLiteral("{PayRecHeader.Entryno}=") + QString::number(entryNo),
                       QStringLiteral("type1='") + voucherTitle(mode) + QStringLiteral("' "));
}

// The placeholders are the party first, then the company. The columns differ by mode:
// BalanceAmount is the sixth for a receipt but the fifth otherwise, so a caller reading by
// position must know which query it ran. Any mode other than a receipt gets the purchase bills.
QString openBillsSql(VoucherMode mode)
{
    if (mode == VoucherMode::Receipt)
        return QStringLiteral("select ChlnNo, Chlndt, Netamt, entryno, entryno as grnno, BalanceAmount, invtype from InvHead "
                              "where partycode = ? and clientcode = ? and entrytype = 'Invoice' and BalanceAmount > 0");
    return QStringLiteral("select ChlnNo, Chlndt, Netamt, entryno, BalanceAmount, billno from InvHead "
                          "where partycode = ? and clientcode = ? and entrytype = 'Purchase' and BalanceAmount > 0");
}

} // namespace accounts

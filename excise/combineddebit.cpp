/*
 * Stores, replaces and removes one month's duty debit, and works out the figures it starts from.
 * monthFigures rolls the opening balances forward by the month's movements to give balances and
 * duty payable; proposeDebit supplies numbers for a new entry. writeCombinedDebit then spreads the
 * entry over InvHead, InvDtl, CADEBIT, OpeningMaster and PLACr, tied together by the Cenvat row's
 * entry number, with a document number shared by the two InvHead rows. Replacing an entry is a
 * removal followed by a fresh write. Changes to the PLA balance are carried on into later months'
 * openings, so both writing and removing take the PLA lock before reading or changing it.
 */
#include "excise/combineddebit.h"
#include "common/savelocks.h"

#include "common/bookamounts.h"
#include "common/entryscreen.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <cmath>

namespace excise {

namespace {

// Null and empty count as zero, which is what MAX and SUM give over no rows.
double number(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? 0.0 : rt::Val(rt::CStr(v)); }

// Drops the time of day before adding one, so the result is midnight and serves as an exclusive
// upper bound: with a year end of 31 March, a row stamped 31 March 18:00 still falls below 1 April
// 00:00.
rt::Date nextDay(rt::Date d) { return rt::Date(std::floor(d.serial()) + 1); }

// One more than the largest number the statement finds, or 1 when it finds none: a maximum of 41
// gives 42. The statement must select a single MAX, and its params must follow the order of its
// placeholders.
std::int32_t nextNumber(data::Connection &cn, const QString &statement, const data::Params &params = {})
{
    // Locked before the maximum is read; taken afterwards, two desks could both have read the same
    // maximum.
    LockNumberingOf(cn, statement);
    const rt::Variant largest = cn.scalar(statement, params);
    return largest.isNull() ? 1 : std::int32_t(std::llround(number(largest))) + 1;
}

// Two entry numbers of InvHead in a row, the Cenvat row's and the capital goods row's after it,
// claimed as every InvHead save claims its one (TakeEntryNumber): a number another desk's save
// in progress holds, or one saved meanwhile, is passed over.
std::int32_t takeEntryPair(data::Connection &cn)
{
    // Does not wait: false means the number is held elsewhere, and the loop below moves on to
    // another.
    const auto claim = [&](std::int32_t n) { return data::tryLockFor(cn, QStringLiteral("entry:invhead:%1").arg(n)); };
    const auto largest = [&] {
        return std::int32_t(std::llround(number(cn.scalar(QStringLiteral("SELECT max(ENTRYNO) FROM InvHead")))));
    };
    // n is already claimed here, and each pass of the loop starts with n claimed and n + 1 still
    // to win.
    std::int32_t n = TakeEntryNumber(cn, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO"));
    for (;;) {
        // With n = 50, winning 51 while the largest saved number is 49 returns 50 for the pair 50
        // and 51. If 51 has been saved by then, the search restarts at 52.
        if (claim(n + 1)) {
            // Read again only after both claims are held, since a save may have finished between
            // the first reading and the claim.
            const std::int32_t now = largest();
            if (now < n)
                return n;
            n = now + 1;
        } else {
            // n + 1 is held elsewhere, so a pair can start neither at n nor at n + 1; n + 2 is the
            // next possible start.
            n += 2;
        }
        // Restores the loop's condition that n itself is claimed before its neighbour is tried.
        while (!claim(n))
            ++n;
    }
}

// The rows of the book's company dated within its year.
const QString InBook = QStringLiteral(" AND clientcode = ? AND chlndt >= ? AND chlndt < ?");
// The order must match the placeholders of InBook: company, first day, day after the last. A
// statement with placeholders of its own before InBook puts their values in front.
data::Params bookParams(const DebitBook &book)
{
    return {book.company, rt::Variant(book.yearStart), rt::Variant(nextDay(book.yearEnd))};
}

// Same year limits as InBook but without the company, so numbers found through it are counted
// across companies.
const QString InYear = QStringLiteral(" AND chlndt >= ? AND chlndt < ?");
data::Params yearParams(const DebitBook &book) { return {rt::Variant(book.yearStart), rt::Variant(nextDay(book.yearEnd))}; }

// Every figure is written in paise: a balance less a debit is the two-decimal figure, not its
// nearest double's difference.
double inPaise(double v) { return money::halfEven(v, 2); }
Heads inPaise(const Heads &h) { return {inPaise(h.basic), inPaise(h.cess), inPaise(h.highCess)}; }
Accounts inPaise(const Accounts &a) { return {inPaise(a.cenvat), inPaise(a.cvd), inPaise(a.capital), inPaise(a.service), inPaise(a.pla)}; }
// Rounds after subtracting, because the difference of two rounded doubles need not be round: 0.3 -
// 0.1 comes out just under 0.2 and is brought back to 0.20.
Heads sub(const Heads &a, const Heads &b) { return inPaise(Heads{a.basic - b.basic, a.cess - b.cess, a.highCess - b.highCess}); }

// Writes one of the pair's two InvHead rows. Both carry the same document number, date and
// exciseflag 2, by which removeCombinedDebit finds them again; PurchaseType tells the accounts
// apart and is what proposeDebit filters on for the serials.
void insertDebitRow(data::Connection &cn, std::int32_t entryNo, std::int32_t chlnno, std::int32_t serial, const char *account,
                    const Heads &debit, const rt::Variant &cvd, const QString &particular, const QString &remark,
                    const CombinedDebit &d, const DebitBook &book)
{
    entry::Fields fields{{"chlnno", chlnno},
                         {"ExEntryno", serial},
                         {"chlndt", rt::Variant(d.date)},
                         {"ExciseType", rt::Variant(QStringLiteral("CenCr"))},
                         {"exciseflag", 2},
                         {"crdrtype", 2},
                         {"PurchaseType", rt::Variant(QString::fromLatin1(account))},
                         {"cenvatEntryType", rt::Variant(d.type)},
                         {"cenvat", debit.basic},
                         {"edamt", debit.cess},
                         {"hedamt", debit.highCess},
                         {"DebitParticular", rt::Variant(particular)},
                         {"remark", rt::Variant(remark)},
                         {"Payment", rt::Variant(d.payment)},
                         {"ServiceTax", d.serviceTax},
                         {"clientcode", book.company}};
    // A null cvd leaves the column out of the insert altogether instead of storing a zero.
    if (!cvd.isNull())
        fields.emplace_back("cvd", cvd);
    entry::insertRow(cn, QStringLiteral("InvHead"), {QStringLiteral("ENTRYNO"), entryNo}, fields);
}

} // namespace

// Balances are the opening plus the month's movements. Payable is the duty charged less what has
// already been debited, head by head, with the CVD debit counted against the basic duty alone.
// With 1000 charged and debits of 100 CVD, 500 Cenvat, 200 PLA and 50 service tax, 150 basic
// remains. Nothing stops the result at zero, so debits above the charge give a negative figure.
MonthFigures monthFigures(data::Connection &cn, rt::Date date)
{
    const rt::Date first = firstOfMonth(date);
    const Movements moved = movements(cn, {first, firstOfNextMonth(date)});
    // The month's own row when it has one, else the balance the earlier months leave.
    const Accounts opening = accountsBefore(cn, first);
    MonthFigures f;
    f.balances = carried(opening, moved);
    f.payable.basic = moved.charged.basic - (moved.debitedCvd + moved.debited.basic + moved.plaDebited.basic + moved.serviceDebited.basic);
    f.payable.cess = moved.charged.cess - (moved.plaDebited.cess + moved.serviceDebited.cess + moved.debited.cess);
    f.payable.highCess =
        moved.charged.highCess - (moved.plaDebited.highCess + moved.serviceDebited.highCess + moved.debited.highCess);
    return f;
}

// Totals the three duty heads over the month's InvHead rows of invtype 'EI'. A month without such
// rows sums to null, which number turns into zeros.
Heads exciseInvoiceDuty(data::Connection &cn, rt::Date date)
{
    data::Recordset rs(cn,
                       QStringLiteral("SELECT SUM(cenvat), SUM(edamt), SUM(hedamt) FROM InvHead "
                                      "WHERE chlndt >= ? AND chlndt < ? AND invtype = 'EI'"),
                       {rt::Variant(firstOfMonth(date)), rt::Variant(firstOfNextMonth(date))});
    if (rs.EOF())
        return {};
    return {number(rs.value(0)), number(rs.value(1)), number(rs.value(2))};
}

// Each name ends in the space that separates it from the year, so April 2024 gives "DUTY DEBIT FOR
// THE MONTH OF APRIL 2024". Months count from 1, the array from 0.
QString debitNarration(rt::Date date)
{
    static const char *const names[] = {"JANUARY ", "FEBRUARY ", "MARCH ",   "APRIL ",   "MAY ",      "JUNE ",
                                        "JULLY ",   "AUGUST ",   "SEPTBER ", "OCTOBER ", "NOVEMBER ", "DECEMBER "};
    return QStringLiteral("DUTY DEBIT FOR THE MONTH OF ") + QString::fromLatin1(names[date.month() - 1]) +
           QString::number(date.year());
}

// Returns how many InvHead rows went under the Cenvat entry number; zero tells the caller that the
// entry no longer existed. It begins no transaction itself, so the caller's must cover all the
// deletes and the carrying forward.
long long removeCombinedDebit(data::Connection &cn, const DebitKey &key, const DebitBook &book)
{
    lockPlaAccount(cn);
    // The PLA the debit took goes back to every month its carried openings reach.
    const auto debited = entry::readRecords(cn, QStringLiteral("SELECT entrydate, cenvatcr, edcesscr, hedcess FROM PLACr WHERE "
                                                               "trantype = 0 AND entryno = ?"),
                                            {key.entryNo});
    const long long cenvatRow = cn.execute(QStringLiteral("DELETE FROM InvHead WHERE ENTRYNO = ?"), {key.entryNo});
    data::Params pair{key.chlnno};
    for (const rt::Variant &p : bookParams(book))
        pair.push_back(p);
    // The capital goods row has its own entry number, which the key does not hold, so it is
    // reached through the shared document number. That number is counted per company and year,
    // hence the InBook limits.
    cn.execute(QStringLiteral("DELETE FROM InvHead WHERE chlnno = ? AND exciseflag = 2") + InBook, pair);
    cn.execute(QStringLiteral("DELETE FROM InvDtl WHERE ENTRYNO = ?"), {key.entryNo});
    cn.execute(QStringLiteral("DELETE FROM CADEBIT WHERE EntryNo = ?"), {key.entryNo});
    // The next month's opening that this debit wrote is stored under the same entry number.
    cn.execute(QStringLiteral("DELETE FROM OpeningMaster WHERE EntryNo = ?"), {key.entryNo});
    // Deposits share the numbers; only the debit goes.
    cn.execute(QStringLiteral("DELETE FROM PLACr WHERE entryno = ? AND trantype = 0"), {key.entryNo});
    // The amounts go in as positive movements, undoing the debit. They were read before the PLACr
    // rows were deleted and could not be recovered afterwards.
    for (const auto &r : debited)
        carryPlaMovement(cn, rt::CDate(r["entrydate"]), {number(r["cenvatcr"]), number(r["edcesscr"]), number(r["hedcess"])});
    return cenvatRow;
}

namespace {

// Every amount the entry stores, checked before anything is written.
void requireStorable(const CombinedDebit &d)
{
    auto heads = [](const Heads &h, const QString &name) {
        books::requireAmount(h.basic, name);
        books::requireAmount(h.cess, name + QStringLiteral(" Cess"));
        books::requireAmount(h.highCess, name + QStringLiteral(" H.Cess"));
    };
    const Accounts &b = d.balances;
    heads(b.cenvat, QStringLiteral("Cenvat Balance"));
    heads(b.capital, QStringLiteral("Capital Goods Balance"));
    heads(b.service, QStringLiteral("Service Tax Balance"));
    heads(b.pla, QStringLiteral("PLA Balance"));
    books::requireAmount(b.cvd, QStringLiteral("CVD Balance"));
    heads(d.cenvatDebit, QStringLiteral("Cenvat Debit"));
    heads(d.capitalDebit, QStringLiteral("Capital Goods Debit"));
    heads(d.serviceDebit, QStringLiteral("Service Tax Debit"));
    heads(d.plaDebit, QStringLiteral("PLA Debit"));
    books::requireAmount(d.cvdDebit, QStringLiteral("CVD Debit"));
    books::requireAmount(d.serviceTax, QStringLiteral("Service Tax"));
}

} // namespace

// Saves a new entry, or replaces the one named by replaced, and returns the key it is now stored
// under. A replaced entry keeps its document number but gets a new entry number, so the caller
// must go on with the returned key and drop the old one.
DebitKey writeCombinedDebit(data::Connection &cn, const CombinedDebit &typed, const std::optional<DebitKey> &replaced,
                            const DebitBook &book)
{
    requireStorable(typed);
    lockPlaAccount(cn);
    // Works on a rounded copy, so that the rows, the snapshot and the closing balances all come
    // from the same two-decimal figures.
    CombinedDebit d = typed;
    d.balances = inPaise(d.balances);
    d.cenvatDebit = inPaise(d.cenvatDebit);
    d.capitalDebit = inPaise(d.capitalDebit);
    d.serviceDebit = inPaise(d.serviceDebit);
    d.plaDebit = inPaise(d.plaDebit);
    d.cvdDebit = inPaise(d.cvdDebit);
    d.serviceTax = inPaise(d.serviceTax);
    DebitKey key;
    if (replaced) {
        // Removal comes first so that the old debit is out of the month when the PLA balance is
        // read below.
        if (removeCombinedDebit(cn, *replaced, book) == 0)
            rt::raise(rt::err::NoCurrentRecord);   // deleted meanwhile on another desk
        key.chlnno = replaced->chlnno;
    } else {
        key.chlnno = nextNumber(cn, QStringLiteral("SELECT MAX(chlnno) FROM InvHead WHERE 1 = 1") + InBook, bookParams(book));
    }
    // The PLA the month holds as it stands now, the replaced entry gone: the balance shown may be
    // older than a deposit saved since, back in the month.
    const Heads plaOfMonth = inPaise(monthFigures(cn, d.date).balances.pla);
    // Two consecutive numbers are drawn even for a replacement; the first goes to the Cenvat row
    // and the next to capital goods.
    key.entryNo = takeEntryPair(cn);
    const std::int32_t capitalEntryNo = key.entryNo + 1;
    const QString particulars = rt::Trim(d.particulars);

    // The CVD debit is stored on the Cenvat row alone, so this row passes null for it.
    insertDebitRow(cn, capitalEntryNo, key.chlnno, d.capitalNo, "Capital Goods", d.capitalDebit, rt::Variant::null(),
                   particulars, d.particulars, d, book);
    insertDebitRow(cn, key.entryNo, key.chlnno, d.cenvatNo, "Cenvat", d.cenvatDebit, rt::Variant(d.cvdDebit), d.particulars,
                   rt::Trim(d.remark), d, book);
    cn.execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno) VALUES (?, ?)"), {key.entryNo, key.chlnno});

    const Accounts &b = d.balances;
    // Keeps the balances as they were on the screen beside the debits made against them. The PLA
    // balance here may therefore differ from plaOfMonth, which the closing balance uses.
    entry::insertRow(cn, QStringLiteral("CADEBIT"), {QStringLiteral("EntryNo"), key.entryNo},
                     {{"chlndt", rt::Variant(d.date)},
                      {"CenVatBal", b.cenvat.basic},
                      {"CessBal", b.cenvat.cess},
                      {"CenvatHighCessBal", b.cenvat.highCess},
                      {"CenVatDebit", d.cenvatDebit.basic},
                      {"CessDebit", d.cenvatDebit.cess},
                      {"CenvatHighCessDebit", d.cenvatDebit.highCess},
                      {"CapBalance", b.capital.basic},
                      {"CapBalanceCess", b.capital.cess},
                      {"CapHighCessBal", b.capital.highCess},
                      {"CapDebit", d.capitalDebit.basic},
                      {"CapDebitCess", d.capitalDebit.cess},
                      {"CalDebitHighCess", d.capitalDebit.highCess},
                      {"ServiceBalance", b.service.basic},
                      {"ServiceBalanceCess", b.service.cess},
                      {"SeviceBalHighCess", b.service.highCess},
                      {"ServiceDebit", d.serviceDebit.basic},
                      {"ServiceDebitCess", d.serviceDebit.cess},
                      {"ServiceDebitHighCess", d.serviceDebit.highCess},
                      {"plabal", b.pla.basic},
                      {"placess", b.pla.cess},
                      {"plahcess", b.pla.highCess},
                      {"pladebit", d.plaDebit.basic},
                      {"placessdebit", d.plaDebit.cess},
                      {"plahcessdebit", d.plaDebit.highCess},
                      {"cvdcr", b.cvd},
                      {"cvddr", d.cvdDebit},
                      {"cenvatno", d.cenvatNo},
                      {"calgoodsno", d.capitalNo}});

    // The next month opens with this debit's closing balances, whatever opened it before.
    const rt::Date next = firstOfNextMonth(d.date);
    // The months after the next were carried from the next month's opening as it stood.
    const std::optional<MonthOpening> before = openingOfMonth(cn, next);
    // What the later months' PLA currently rests on: the next month's stored opening or, without
    // one, what this month holds before the debit. It has to be read before the delete below.
    const Heads nextWas = before ? accountsOf(before->amounts).pla : plaOfMonth;
    // The one-day range also catches an opening whose sdate carries a time of day.
    cn.execute(QStringLiteral("DELETE FROM OpeningMaster WHERE sdate >= ? AND sdate < ?"),
               {rt::Variant(next), rt::Variant(nextDay(next))});
    Accounts closing;
    // Cenvat, capital goods, service tax and CVD close from the balances passed in; PLA closes
    // from the figure just read under the lock.
    closing.cenvat = sub(b.cenvat, d.cenvatDebit);
    closing.capital = sub(b.capital, d.capitalDebit);
    closing.service = sub(b.service, d.serviceDebit);
    closing.pla = sub(plaOfMonth, d.plaDebit);
    closing.cvd = inPaise(b.cvd - d.cvdDebit);
    const std::array<double, 13> amounts = openingOf(closing);
    entry::Fields opening{{"sdate", rt::Variant(next)}};
    // The amounts from openingOf and the names in OpeningColumns are matched by position, so their
    // orders must agree.
    for (size_t i = 0; i < amounts.size(); ++i)
        opening.emplace_back(OpeningColumns[i], amounts[i]);
    entry::insertRow(cn, QStringLiteral("OpeningMaster"), {QStringLiteral("EntryNo"), key.entryNo}, opening);
    // Only the change is carried on. With 5000 in the month and a debit of 1200 the closing is
    // 3800; if the next month had opened at 5000, later months move by -1200, and if it had opened
    // at 4000, by -200.
    carryPlaMovement(cn, next, sub(closing.pla, nextWas));

    // Written after plaOfMonth was read, so the debit is not taken off twice. The row is stored
    // even when the PLA debit is zero; trantype 0 separates it from deposits under the same
    // number.
    entry::insertRow(cn, QStringLiteral("PLACr"), {QStringLiteral("entryno"), key.entryNo},
                     {{"entrydate", rt::Variant(d.date)},
                      {"cenvatcr", d.plaDebit.basic},
                      {"edcesscr", d.plaDebit.cess},
                      {"hedcess", d.plaDebit.highCess},
                      {"trantype", 0},
                      {"PLANO", d.plaNo},
                      {"PaymentTerm", rt::Variant(rt::Trim(d.payment))},
                      {"particulars", rt::Variant(particulars)}});
    return key;
}

// Figures to fill a new entry's screen with; no entry number is claimed. writeCombinedDebit draws
// the entry and document numbers again when saving, so those two may differ from the ones shown,
// while the PLA, Cenvat and capital goods numbers are stored as passed in.
DebitProposal proposeDebit(data::Connection &cn, const DebitBook &book)
{
    DebitProposal p;
    p.plaNo = nextNumber(cn, QStringLiteral("SELECT MAX(PLANO) FROM PLACr"));
    p.chlnno = nextNumber(cn, QStringLiteral("SELECT MAX(chlnno) FROM InvHead WHERE 1 = 1") + InBook, bookParams(book));
    p.entryNo = nextNumber(cn, QStringLiteral("SELECT MAX(ENTRYNO) FROM InvHead"));
    data::Params serial = yearParams(book);
    // Rows with a zero basic debit do not use up a serial: if serial 7 has an amount and serial 8
    // has none, 8 is proposed again. The capital goods serial follows the same rule in its own
    // sequence.
    p.cenvatNo = nextNumber(cn, QStringLiteral("SELECT MAX(ExEntryno) FROM InvHead WHERE cenvat <> 0 AND PurchaseType = 'Cenvat'") + InYear,
                            serial);
    p.capitalNo = nextNumber(
        cn, QStringLiteral("SELECT MAX(ExEntryno) FROM InvHead WHERE cenvat <> 0 AND PurchaseType = 'Capital Goods'") + InYear, serial);
    return p;
}

} // namespace excise

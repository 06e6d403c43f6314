/*
 * Works out what the Cenvat, capital goods, service tax and PLA accounts hold on a given date, as
 * a stored opening row plus the documents dated since that row's month began. One path picks the
 * row through ruleOf, turns the documents into sums with movements, and joins the two in carried;
 * accountsBefore runs it whole. The shorter path for a single account, plaBalance and
 * serviceTaxBalance, lets one statement net credits against debits over the same period. Periods
 * are half-open, the first day counted and the end day not. The code also writes to OpeningMaster,
 * replacing a month's row or passing a changed PLA movement on to later rows.
 */
#include "excise/exciseaccounts.h"

#include "common/words.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <algorithm>
#include <cmath>

namespace excise {

namespace {

// Null and Empty read as 0, which is what a SUM over no rows returns, so an empty period adds
// nothing to a balance.
double number(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? 0.0 : rt::Val(rt::CStr(v)); }

// Gives April 2008 as "2008-04", the first seven characters of the sdate text that the month
// comparisons cut out with substr.
QString monthText(rt::Date d) { return QString::asprintf("%04d-%02d", d.year(), d.month()); }

// The first day a balance without an opening row counts from: before any document's date.
rt::Date beginning() { return rt::Date::fromYmd(1000, 1, 1); }

// Dropping the time of day first makes the result a midnight: 14:30 on the 12th gives 00:00 on the
// 13th, so an exclusive bound takes in the whole of the 12th.
rt::Date dayAfter(rt::Date d) { return rt::Date(std::floor(d.serial()) + 1); }

// The three sums of a statement.
Heads sums(data::Connection &cn, const QString &statement, data::Params params)
{
    data::Recordset rs(cn, statement, params);
    if (rs.EOF())
        return {};
    return {number(rs.value(0)), number(rs.value(1)), number(rs.value(2))};
}

// The vector needs at least three values; at() throws on a shorter one instead of reading past its
// end.
Heads headsOf(const std::vector<double> &v) { return {v.at(0), v.at(1), v.at(2)}; }

// The row of the latest month on or before the month of `day`, carried up to `until`.
OpeningRule ruleOf(data::Connection &cn, rt::Date day, rt::Date until)
{
    QStringList columns;
    for (const char *c : OpeningColumns)
        columns << QString::fromLatin1(c);
    // The bound is the first of the month after the day, so a row dated later in the day's own
    // month still qualifies. Months sort newest first, but within a month the earliest date and
    // then the lowest rowid wins, the same row openingOfMonth picks.
    data::Recordset rs(cn, QStringLiteral("SELECT sdate, %1 FROM OpeningMaster WHERE sdate < ? "
                                          "ORDER BY substr(sdate, 1, 7) DESC, sdate, rowid LIMIT 1")
                               .arg(columns.join(QStringLiteral(", "))),
                       {rt::Variant(firstOfNextMonth(day))});
    OpeningRule r;
    r.documents.until = until;
    // Without a row the period keeps no start, so the documents count from the beginning up to the
    // end date.
    if (rs.EOF())
        return r;
    r.found = true;
    // The amounts stand for the start of the month whatever day the row carries: with a row dated
    // 10 April, documents of 1 to 9 April are still added.
    r.documents.from = firstOfMonth(rs.value(0).toDate());
    for (size_t i = 0; i < r.amounts.size(); ++i)
        r.amounts[i] = number(rs.value(int(i) + 1));
    return r;
}

Heads operator+(Heads a, const Heads &b) { return {a.basic + b.basic, a.cess + b.cess, a.highCess + b.highCess}; }
Heads operator-(Heads a, const Heads &b) { return {a.basic - b.basic, a.cess - b.cess, a.highCess - b.highCess}; }

} // namespace

// Looks at the date's own month only and returns nothing when it has no row, where ruleOf would
// fall back to an earlier month.
std::optional<MonthOpening> openingOfMonth(data::Connection &cn, rt::Date date)
{
    QStringList columns;
    for (const char *c : OpeningColumns)
        columns << QString::fromLatin1(c);
    data::Recordset rs(cn, QStringLiteral("SELECT sdate, %1 FROM OpeningMaster WHERE substr(sdate, 1, 7) = ? ORDER BY sdate, rowid LIMIT 1")
                .arg(columns.join(QStringLiteral(", "))),
            {monthText(date)});
    if (rs.EOF())
        return std::nullopt;
    MonthOpening m;
    m.sdate = rs.value(0).toDate();
    for (size_t i = 0; i < m.amounts.size(); ++i)
        m.amounts[i] = number(rs.value(int(i) + 1));
    return m;
}

// The name must match an entry of OpeningColumns exactly, case included; any other name yields 0
// without an error.
double OpeningRule::column(const char *name) const
{
    for (size_t i = 0; i < OpeningColumns.size(); ++i)
        if (qstrcmp(OpeningColumns[i], name) == 0)
            return amounts[i];
    return 0;
}

Heads OpeningRule::heads(const char *basic, const char *cess, const char *highCess) const
{
    return {column(basic), column(cess), column(highCess)};
}

// The statement's first two placeholders must be the period's start and end, in that order; the
// caller's own parameters follow from the third on. The result has one number per column even when
// no row comes back, so headsOf can rely on three.
std::vector<double> OpeningRule::sums(data::Connection &cn, const QString &statement, data::Params params) const
{
    data::Params bound{rt::Variant(documents.from.value_or(beginning())), rt::Variant(documents.until)};
    for (rt::Variant &p : params)
        bound.push_back(std::move(p));
    data::Recordset rs(cn, statement, bound);
    std::vector<double> v(size_t(std::max(rs.fieldCount(), 0)), 0.0);
    if (!rs.EOF())
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = number(rs.value(int(i)));
    return v;
}

// The balance as the day opens: the day's own documents stay out, since the end date is the day
// itself.
OpeningRule openingRule(data::Connection &cn, rt::Date day) { return ruleOf(cn, day, day.datePart()); }

// The balance as the day closes: the end moves to the next midnight while the opening row is still
// chosen by the day itself. For 30 April that keeps April's row and counts the documents of the
// 30th.
OpeningRule closingRule(data::Connection &cn, rt::Date day) { return ruleOf(cn, day, dayAfter(day)); }

QString plaMovedSql()
{
    return QStringLiteral("SELECT SUM(CASE trantype WHEN 1 THEN cenvatcr WHEN 0 THEN -cenvatcr END), "
                          "SUM(CASE trantype WHEN 1 THEN edcesscr WHEN 0 THEN -edcesscr END), "
                          "SUM(CASE trantype WHEN 1 THEN hedcess WHEN 0 THEN -hedcess END) FROM PLACr "
                          "WHERE entrydate >= ? AND entrydate < ? AND trantype IN (0, 1)");
}

// Deletes whatever rows the month has before inserting, so the month ends with a single row even
// if it had duplicates. The amounts must come in the order of OpeningColumns, as openingOf lays
// them out.
void replaceMonthOpening(data::Connection &cn, rt::Date sdate, const std::array<double, 13> &amounts,
                         std::int32_t companyCode)
{
    cn.execute(QStringLiteral("DELETE FROM OpeningMaster WHERE substr(sdate, 1, 7) = ?"), {monthText(sdate)});
    QStringList columns, marks;
    data::Params params;
    for (size_t i = 0; i < amounts.size(); ++i) {
        columns << QString::fromLatin1(OpeningColumns[i]);
        marks << QStringLiteral("?");
        params.push_back(amounts[i]);
    }
    // The date and the company code go last because their placeholders follow the thirteen amounts
    // in the INSERT.
    params.push_back(rt::Variant(sdate));
    params.push_back(companyCode);
    cn.execute(QStringLiteral("INSERT INTO OpeningMaster (%1, sdate, clientcode) VALUES (%2, ?, ?)")
                   .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               params);
}

void lockPlaAccount(data::Connection &cn) { data::lockFor(cn, QStringLiteral("pla")); }

// Adds a change in one month's PLA movement to the later opening rows that were derived from it. A
// row with a nonzero EntryNo takes the change; the first later row with EntryNo zero or null ends
// the run. With 100 moved in April, carried rows in May and June and a typed row in July, May and
// June rise by 100, while July and everything after it stay.
void carryPlaMovement(data::Connection &cn, rt::Date date, const Heads &moved)
{
    if (moved == Heads{})
        return;
    lockPlaAccount(cn);   // the saves took it before their reads; a carry never goes without it
    // The month's own row holds the balance before its movements, so the carry begins with the
    // following month.
    const rt::Variant after(firstOfNextMonth(date));
    const rt::Variant typed = cn.scalar(QStringLiteral("SELECT min(sdate) FROM OpeningMaster WHERE sdate >= ? AND "
                                                       "coalesce(EntryNo, 0) = 0"),
                                        {after});
    QString sql = QStringLiteral("SELECT rowid, pla, plaedcess, plahedcess FROM OpeningMaster WHERE sdate >= ? AND "
                                 "coalesce(EntryNo, 0) <> 0");
    data::Params params{after};
    if (!typed.isNull()) {
        sql += QStringLiteral(" AND sdate < ?");
        params.push_back(typed);
    }
    // The rows are collected first and updated once the recordset is closed, so no update runs
    // against a table still being read.
    std::vector<std::pair<rt::Variant, Heads>> carried;
    for (data::Recordset rs(cn, sql, params, data::CursorType::ForwardOnly); !rs.EOF(); rs.MoveNext())
        carried.push_back({rs.value(0), {money::halfEven(number(rs.value(1)) + moved.basic, 2),
                                         money::halfEven(number(rs.value(2)) + moved.cess, 2),
                                         money::halfEven(number(rs.value(3)) + moved.highCess, 2)}});
    for (const auto &[row, h] : carried)
        cn.execute(QStringLiteral("UPDATE OpeningMaster SET pla = ?, plaedcess = ?, plahedcess = ? WHERE rowid = ?"),
                   {h.basic, h.cess, h.highCess, row});
}

// Opening plus net movement, where plaMovedSql already counts debits as negative; the difference
// between an opening and a closing balance lies only in the rule passed in.
Heads plaAt(data::Connection &cn, const OpeningRule &rule)
{
    return rule.heads("pla", "plaedcess", "plahedcess") + headsOf(rule.sums(cn, plaMovedSql()));
}

// Both subqueries are aggregates of exactly one row, so joining them multiplies nothing. COALESCE
// matters here: credits of 500 less a Null debit would be Null and read as 0. The numbered
// placeholders let both tables use the two dates that are bound once.
Heads serviceTaxAt(data::Connection &cn, const OpeningRule &rule)
{
    const std::vector<double> v = rule.sums(
        cn, QStringLiteral("SELECT c.b - d.b, c.c - d.c, c.h - d.h FROM "
                           "(SELECT COALESCE(SUM(txtdebser), 0) AS b, COALESCE(SUM(txtdebcess), 0) AS c, "
                           "COALESCE(SUM(txtdebhighcess), 0) AS h FROM ServiceTaxCr WHERE EntryDate >= ?1 AND EntryDate < ?2) c, "
                           "(SELECT COALESCE(SUM(ServiceDebit), 0) AS b, COALESCE(SUM(ServiceDebitCess), 0) AS c, "
                           "COALESCE(SUM(ServiceDebitHighCess), 0) AS h FROM CADEBIT WHERE chlndt >= ?1 AND chlndt < ?2) d"));
    return rule.heads("sertax", "seredcess", "serhedcess") + headsOf(v);
}

// The closing balance of the date. A deposit named in leaveOutDeposit is kept out of the sum; the
// trantype test in that condition means a debit with the same entry number still counts.
Heads plaBalance(data::Connection &cn, rt::Date date, std::optional<std::int32_t> leaveOutDeposit)
{
    const OpeningRule rule = closingRule(cn, date);
    if (!leaveOutDeposit)
        return plaAt(cn, rule);
    return rule.heads("pla", "plaedcess", "plahedcess") +
           headsOf(rule.sums(cn, plaMovedSql() + QStringLiteral(" AND NOT (trantype = 1 AND entryno = ?)"), {*leaveOutDeposit}));
}

Heads serviceTaxBalance(data::Connection &cn, rt::Date date)
{
    return serviceTaxAt(cn, closingRule(cn, date));
}

namespace {


// Writes two placeholders when the period has a start and one when it has not. withinParams
// branches on the same test, so the two must change together.
QString within(const char *column, const Period &period)
{
    const QString c = QLatin1String(column);
    return period.from ? QStringLiteral("%1 >= ? AND %1 < ?").arg(c) : QStringLiteral("%1 < ?").arg(c);
}

data::Params withinParams(const Period &period)
{
    if (period.from)
        return {rt::Variant(*period.from), rt::Variant(period.until)};
    return {rt::Variant(period.until)};
}

// Three sums of one condition, as CASE columns of the InvHead read.
QString heads(const QString &condition)
{
    // The CASE has no ELSE, so rows outside the condition give Null and SUM passes over them. That
    // lets one read of InvHead serve several overlapping conditions.
    return QStringLiteral("SUM(CASE WHEN %1 THEN h.cenvat END), SUM(CASE WHEN %1 THEN h.edamt END), "
                          "SUM(CASE WHEN %1 THEN h.hedamt END)")
        .arg(condition);
}

Heads headsAt(const data::Recordset &rs, int first)
{
    return {number(rs.value(first)), number(rs.value(first + 1)), number(rs.value(first + 2))};
}

} // namespace

rt::Date firstOfMonth(rt::Date date) { return rt::Date::fromYmd(date.year(), date.month(), 1); }

// December is handled apart because its next month lies in another year: 15 December 2008 gives 1
// January 2009.
rt::Date firstOfNextMonth(rt::Date date)
{
    return date.month() == 12 ? rt::Date::fromYmd(date.year() + 1, 1, 1) : rt::Date::fromYmd(date.year(), date.month() + 1, 1);
}

// Sums a period's documents by account without netting them; carried does the adding and
// subtracting. One document may count in several sums, as an exciseflag 2 document does in debited
// and again under its purchase type.
Movements movements(data::Connection &cn, const Period &period)
{
    // The registers' documents: input bills (purchase type "Cenvat") and capital-goods bills of
    // any supplier, each capital bill earning half of each duty in whole rupees, an exact half
    // to the even rupee (the statements' round), as the capital goods' register lists it.
    const QString inputs = QStringLiteral("h.exciseflag = 1 AND h.purchasetype = 'Cenvat'");
    const QString capital = QStringLiteral("h.exciseflag = 1 AND h.purchasetype = 'Capital Goods'");
    // Each bill is halved and rounded before the sum. Two bills of 100.60 earn 50 each, 100
    // together, whereas halving their total would give 101.
    const QString halves = QStringLiteral("SUM(CASE WHEN %1 THEN round(COALESCE(h.cenvat, 0) / 2.0) END), "
                                          "SUM(CASE WHEN %1 THEN round(COALESCE(h.edamt, 0) / 2.0) END), "
                                          "SUM(CASE WHEN %1 THEN round(COALESCE(h.hedamt, 0) / 2.0) END)")
                               .arg(capital);
    Movements m;
    {
        data::Recordset rs(cn,
                           QStringLiteral("SELECT ") + heads(QStringLiteral("h.invtype IN ('EI', 'Purchaserejection', 'SI')")) +
                               QStringLiteral(", ") + heads(QStringLiteral("h.exciseflag = 2")) +
                               QStringLiteral(", SUM(CASE WHEN h.exciseflag = 2 THEN h.cvd END), ") +
                               heads(QStringLiteral("h.exciseflag = 2 AND h.purchasetype = 'Cenvat'")) + QStringLiteral(", ") +
                               heads(QStringLiteral("h.exciseflag = 2 AND h.purchasetype = 'Capital Goods'")) +
                               QStringLiteral(", ") + heads(inputs) + QStringLiteral(", SUM(CASE WHEN ") + inputs +
                               QStringLiteral(" THEN h.cvd END), ") + halves + QStringLiteral(" FROM InvHead h WHERE ") +
                               within("h.chlndt", period),
                           withinParams(period));
        if (!rs.EOF()) {
            // The positions follow the SELECT list: three columns for each set of heads and one
            // for each cvd sum, at 6 and 16. A column added in the middle shifts every index after
            // it.
            m.charged = headsAt(rs, 0);
            m.debited = headsAt(rs, 3);
            m.debitedCvd = number(rs.value(6));
            m.cenvatDebited = headsAt(rs, 7);
            m.capitalDebited = headsAt(rs, 10);
            m.inputCredit = headsAt(rs, 13);
            m.inputCvd = number(rs.value(16));
            m.capitalCredit = headsAt(rs, 17);
        }
    }
    m.serviceCredit = sums(cn,
                           QStringLiteral("SELECT SUM(txtdebser), SUM(txtdebcess), SUM(txtdebhighcess) FROM ServiceTaxCr WHERE ") +
                               within("EntryDate", period),
                           withinParams(period));
    // The PLA's movements are its PLACr rows: deposits (trantype 1) add, debits (trantype 0)
    // take off, other kinds count nowhere, as the opening rule counts them.
    m.plaDeposits = sums(cn,
                         QStringLiteral("SELECT SUM(cenvatcr), SUM(edcesscr), SUM(hedcess) FROM PLACr WHERE trantype = 1 AND ") +
                             within("entrydate", period),
                         withinParams(period));
    m.plaDebited = sums(cn,
                        QStringLiteral("SELECT SUM(cenvatcr), SUM(edcesscr), SUM(hedcess) FROM PLACr WHERE trantype = 0 AND ") +
                            within("entrydate", period),
                        withinParams(period));
    m.serviceDebited = sums(cn,
                            QStringLiteral("SELECT SUM(ServiceDebit), SUM(ServiceDebitCess), SUM(ServiceDebitHighCess) FROM CADEBIT "
                                           "WHERE ") +
                                within("chlndt", period),
                            withinParams(period));
    return m;
}

// Accounts holds the PLA last, while the opening columns place it before capital goods, hence the
// jump from 12 back to 4. openingOf is the exact inverse and must keep the same order.
Accounts accountsOf(const std::array<double, 13> &o)
{
    // cenvat, cenedcess, cenhedcess, import, pla, plaedcess, plahedcess, capgoods, capedcess,
    // caphedcess, sertax, seredcess, serhedcess
    return {{o[0], o[1], o[2]}, o[3], {o[7], o[8], o[9]}, {o[10], o[11], o[12]}, {o[4], o[5], o[6]}};
}

std::array<double, 13> openingOf(const Accounts &a)
{
    return {a.cenvat.basic,  a.cenvat.cess,  a.cenvat.highCess,  a.cvd,
            a.pla.basic,     a.pla.cess,     a.pla.highCess,     a.capital.basic,
            a.capital.cess,  a.capital.highCess, a.service.basic, a.service.cess,
            a.service.highCess};
}

// Takes only cenvatDebited and capitalDebited off the credit accounts; the charged and debited
// heads change no balance here.
Accounts carried(const Accounts &o, const Movements &m)
{
    Accounts a;
    // Each balance in paise: the documents hold paise, so their sum is one exactly.
    const auto paise = [](const Heads &h) { return Heads{money::halfEven(h.basic, 2), money::halfEven(h.cess, 2), money::halfEven(h.highCess, 2)}; };
    a.cenvat = paise(o.cenvat + m.inputCredit - m.cenvatDebited);
    a.cvd = money::halfEven(o.cvd + m.inputCvd - m.debitedCvd, 2);
    a.capital = paise(o.capital + m.capitalCredit - m.capitalDebited);
    a.service = paise(o.service + m.serviceCredit - m.serviceDebited);
    a.pla = paise(o.pla + m.plaDeposits - m.plaDebited);
    return a;
}

// On the first of a month that has its own row the period is empty and the opening amounts come
// back, rounded to paise. With the latest row in May, 15 June gives May's amounts plus the
// documents of 1 May to 14 June.
Accounts accountsBefore(data::Connection &cn, rt::Date day)
{
    const OpeningRule rule = openingRule(cn, day);
    return carried(accountsOf(rule.amounts), movements(cn, rule.documents));
}

// Interest runs at 13 per cent a year for the days past the fifth of the cheque's month; a cheque
// dated up to the fifth bears none. A total of 100000 with a cheque of the 12th is 7 days late:
// 13000 * 7 / 365, about 249.32. The interest itself stays unrounded, while the words give the sum
// in whole rupees, here 100249.
LatePayment latePayment(rt::Date chequeDate, double total)
{
    LatePayment late;
    late.days = std::max(0, chequeDate.day() - 5);
    late.interest = total * 13 / 100 * late.days / 365;
    late.words = AmountInWords(money::halfEven(total + late.interest, 0));
    return late;
}

} // namespace excise

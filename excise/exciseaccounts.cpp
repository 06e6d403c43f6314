#include "excise/exciseaccounts.h"

#include "common/words.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <cmath>

namespace excise {

namespace {

double number(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? 0.0 : rt::Val(rt::CStr(v)); }

QString monthText(rt::Date d) { return QString::asprintf("%04d-%02d", d.year(), d.month()); }

struct Base {
    std::optional<rt::Date> from;
    Heads opening;
};

// The opening rule's row and the three columns asked for.
Base baseOn(data::Connection &cn, rt::Date date, const char *basic, const char *cess, const char *highCess)
{
    const OpeningBase b = openingBase(cn, date);
    auto column = [&](const char *name) {
        for (size_t i = 0; i < OpeningColumns.size(); ++i)
            if (qstrcmp(OpeningColumns[i], name) == 0)
                return b.amounts[i];
        return 0.0;
    };
    return {b.from, {column(basic), column(cess), column(highCess)}};
}

// The three sums of a statement whose last parameters are the period's two dates.
Heads sums(data::Connection &cn, const QString &statement, data::Params params)
{
    data::Recordset rs(cn, statement, params);
    if (rs.EOF())
        return {};
    return {number(rs.value(0)), number(rs.value(1)), number(rs.value(2))};
}

QString period(const Base &base, const char *column)
{
    return base.from ? QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(QLatin1String(column))
                     : QStringLiteral(" AND %1 <= ?").arg(QLatin1String(column));
}

data::Params periodParams(const Base &base, rt::Date date)
{
    if (base.from)
        return {rt::Variant(*base.from), rt::Variant(date)};
    return {rt::Variant(date)};
}

Heads operator+(Heads a, const Heads &b) { return {a.basic + b.basic, a.cess + b.cess, a.highCess + b.highCess}; }
Heads operator-(Heads a, const Heads &b) { return {a.basic - b.basic, a.cess - b.cess, a.highCess - b.highCess}; }

} // namespace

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

OpeningBase openingBase(data::Connection &cn, rt::Date date)
{
    QStringList columns;
    for (const char *c : OpeningColumns)
        columns << QString::fromLatin1(c);
    data::Recordset rs(cn, QStringLiteral("SELECT sdate, %1 FROM OpeningMaster WHERE sdate < ? "
                                          "ORDER BY substr(sdate, 1, 7) DESC, sdate, rowid LIMIT 1")
                               .arg(columns.join(QStringLiteral(", "))),
                       {rt::Variant(firstOfNextMonth(date))});
    OpeningBase b;
    if (rs.EOF())
        return b;
    b.from = firstOfMonth(rs.value(0).toDate());
    for (size_t i = 0; i < b.amounts.size(); ++i)
        b.amounts[i] = number(rs.value(int(i) + 1));
    return b;
}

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
    params.push_back(rt::Variant(sdate));
    params.push_back(companyCode);
    cn.execute(QStringLiteral("INSERT INTO OpeningMaster (%1, sdate, clientcode) VALUES (%2, ?, ?)")
                   .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               params);
}

Heads plaBalance(data::Connection &cn, rt::Date date, std::optional<std::int32_t> leaveOutDeposit)
{
    const Base base = baseOn(cn, date, "pla", "plaedcess", "plahedcess");
    const QString columns = QStringLiteral("SELECT SUM(cenvatcr), SUM(edcesscr), SUM(hedcess) FROM PLACr WHERE ");
    data::Params deposits = periodParams(base, date);
    QString leaveOut;
    if (leaveOutDeposit) {
        leaveOut = QStringLiteral(" AND entryno <> ?");
        deposits.push_back(*leaveOutDeposit);
    }
    const Heads credit = sums(cn, columns + QStringLiteral("trantype <> 0") + period(base, "entrydate") + leaveOut, deposits);
    const Heads debit = sums(cn, columns + QStringLiteral("trantype = 0") + period(base, "entrydate"), periodParams(base, date));
    return base.opening + credit - debit;
}

Heads serviceTaxBalance(data::Connection &cn, rt::Date date)
{
    const Base base = baseOn(cn, date, "sertax", "seredcess", "serhedcess");
    const Heads credit = sums(cn,
                              QStringLiteral("SELECT SUM(txtdebser), SUM(txtdebcess), SUM(txtdebhighcess) FROM ServiceTaxCr "
                                             "WHERE 1 = 1") + period(base, "EntryDate"),
                              periodParams(base, date));
    const Heads debit = sums(cn,
                     QStringLiteral("SELECT SUM(ServiceDebit), SUM(ServiceDebitCess), SUM(ServiceDebitHighCess) FROM CADEBIT "
                                    "WHERE 1 = 1") + period(base, "chlndt"),
                     periodParams(base, date));
    return base.opening + credit - debit;
}

double wholeRupees(double amount) { return std::nearbyint(amount); }

namespace {

Heads rounded(const Heads &h) { return {wholeRupees(h.basic), wholeRupees(h.cess), wholeRupees(h.highCess)}; }
Heads halved(const Heads &h) { return {h.basic / 2, h.cess / 2, h.highCess / 2}; }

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

rt::Date firstOfNextMonth(rt::Date date)
{
    return date.month() == 12 ? rt::Date::fromYmd(date.year() + 1, 1, 1) : rt::Date::fromYmd(date.year(), date.month() + 1, 1);
}

Movements movements(data::Connection &cn, const Period &period)
{
    const QString supplier = QStringLiteral("p.supptype IN ('Manufacturer', 'I or IInd Dealer')");
    const QString inputs = QStringLiteral("h.exciseflag = 1 AND h.purchasetype = 'Cenvat'");
    const QString capital = QStringLiteral("h.exciseflag = 1 AND h.purchasetype = 'Capital Goods'");
    Movements m;
    {
        data::Recordset rs(cn,
                           QStringLiteral("SELECT ") + heads(QStringLiteral("h.invtype IN ('EI', 'Purchaserejection', 'SI')")) +
                               QStringLiteral(", ") + heads(QStringLiteral("h.exciseflag = 2")) +
                               QStringLiteral(", SUM(CASE WHEN h.exciseflag = 2 THEN h.cvd END), ") +
                               heads(QStringLiteral("h.exciseflag = 2 AND h.purchasetype = 'Cenvat'")) + QStringLiteral(", ") +
                               heads(QStringLiteral("h.exciseflag = 2 AND h.purchasetype = 'Capital Goods'")) +
                               QStringLiteral(", ") + heads(inputs + QStringLiteral(" AND ") + supplier) +
                               QStringLiteral(", SUM(CASE WHEN ") + inputs +
                               QStringLiteral(" AND p.partycode IS NOT NULL THEN h.cvd END), ") +
                               heads(capital + QStringLiteral(" AND ") + supplier) +
                               QStringLiteral(" FROM InvHead h LEFT JOIN PartyMaster p ON p.partycode = h.partycode WHERE ") +
                               within("h.chlndt", period),
                           withinParams(period));
        if (!rs.EOF()) {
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
    m.plaDeposits = sums(cn,
                         QStringLiteral("SELECT SUM(cenvatcr), SUM(edcesscr), SUM(hedcess) FROM PLACr WHERE trantype <> 0 AND ") +
                             within("entrydate", period),
                         withinParams(period));
    data::Recordset rs(cn,
                       QStringLiteral("SELECT SUM(pladebit), SUM(placessdebit), SUM(plahcessdebit), SUM(ServiceDebit), "
                                      "SUM(ServiceDebitCess), SUM(ServiceDebitHighCess) FROM CADEBIT WHERE ") +
                           within("chlndt", period),
                       withinParams(period));
    if (!rs.EOF()) {
        m.plaDebited = headsAt(rs, 0);
        m.serviceDebited = headsAt(rs, 3);
    }
    return m;
}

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

Accounts carried(const Accounts &o, const Movements &m)
{
    Accounts a;
    a.cenvat = rounded(o.cenvat + m.inputCredit) - m.cenvatDebited;
    a.cvd = o.cvd + m.inputCvd - m.debitedCvd;
    a.capital = o.capital + rounded(halved(m.capitalCredit)) - m.capitalDebited;
    a.service = o.service + m.serviceCredit - m.serviceDebited;
    a.pla = o.pla + m.plaDeposits - m.plaDebited;
    return a;
}

Accounts accountsBefore(data::Connection &cn, rt::Date day)
{
    const OpeningBase base = openingBase(cn, day);
    return carried(accountsOf(base.amounts), movements(cn, {base.from, day}));
}

LatePayment latePayment(rt::Date chequeDate, double total)
{
    LatePayment late;
    late.days = std::max(0, chequeDate.day() - 5);
    late.interest = total * 13 / 100 * late.days / 365;
    late.words = AmountInWords(wholeRupees(total + late.interest));
    return late;
}

} // namespace excise

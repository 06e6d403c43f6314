#include "excise/exciseaccounts.h"

#include "common/words.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <cmath>

namespace excise {

namespace {

double number(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? 0.0 : rt::Val(rt::CStr(v)); }

QString monthText(rt::Date d) { return QString::asprintf("%04d-%02d", d.year(), d.month()); }

// The latest opening row on or before the date: its date and the three columns asked for.
struct Base {
    std::optional<rt::Date> from;
    Heads opening;
};

Base baseOn(data::Connection &cn, rt::Date date, const char *basic, const char *cess, const char *highCess)
{
    data::Recordset rs(cn, QStringLiteral("SELECT sdate, %1, %2, %3 FROM OpeningMaster WHERE sdate <= ? "
                           "ORDER BY sdate DESC, rowid LIMIT 1")
                .arg(QLatin1String(basic), QLatin1String(cess), QLatin1String(highCess)),
            {rt::Variant(date)});
    Base base;
    if (rs.EOF())
        return base;
    base.from = rs.value(0).toDate();
    base.opening = {number(rs.value(1)), number(rs.value(2)), number(rs.value(3))};
    return base;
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

bool tableExists(data::Connection &cn, const QString &name)
{
    data::Recordset rs(cn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {name});
    return !rs.EOF();
}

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
    Heads debit;
    if (tableExists(cn, QStringLiteral("CADEBIT")))
        debit = sums(cn,
                     QStringLiteral("SELECT SUM(ServiceDebit), SUM(ServiceDebitCess), SUM(ServiceDebitHighCess) FROM CADEBIT "
                                    "WHERE 1 = 1") + period(base, "chlndt"),
                     periodParams(base, date));
    return base.opening + credit - debit;
}

double wholeRupees(double amount) { return std::nearbyint(amount); }

LatePayment latePayment(rt::Date chequeDate, double total)
{
    LatePayment late;
    late.days = std::max(0, chequeDate.day() - 5);
    late.interest = total * 13 / 100 * late.days / 365;
    late.words = AmountInWords(wholeRupees(total + late.interest));
    return late;
}

} // namespace excise

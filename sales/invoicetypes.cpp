#include "sales/invoicetypes.h"

#include "platform/data/recordset.h"

#include <array>
#include <utility>

namespace sales {

QString InvTypenew(const QString &typeName)
{
    static const std::array<std::pair<const char *, const char *>, 9> codes = {{
        {"Excise Invoice", "EI"},
        {"Supplementory Invoice", "SI"},
        {"Performa Invoice", "PI"},
        {"Credit Note", "CN"},
        {"Debit note", "DN"},
        {"Excise Invoice(Other)", "EIO"},
        {"Purchaserejection", "Purchaserejection"},
        {"Salesrejection", "Salesrejection"},
        {"Labour Charge", "LI"},
    }};
    for (const auto &[name, code] : codes)
        if (typeName == QLatin1String(name))
            return QString::fromLatin1(code);
    return {};
}

const QStringList &invoiceTypeNames()
{
    static const QStringList names = {
        QStringLiteral("Excise Invoice"), QStringLiteral("Labour Charge"),    QStringLiteral("Supplementory Invoice"),
        QStringLiteral("Performa Invoice"), QStringLiteral("Credit Note"),    QStringLiteral("Debit note"),
        QStringLiteral("Purchaserejection"), QStringLiteral("Salesrejection")};
    return names;
}

bool numberedPerType(const QString &typeName)
{
    return typeName == QLatin1String("Debit note") || typeName == QLatin1String("Credit Note") ||
           typeName == QLatin1String("Performa Invoice") || typeName == QLatin1String("Salesrejection");
}

namespace {

// The largest number of the regular invoices dated in the year (of the code when one is given).
// Largest first, so the number index stops at the year's latest instead of reading the year; the
// dates only checked (a unary + keeps the date index out: a year's dates are most of the file).
QString largestNumberSql(const rt::Date &yearStart, const rt::Date &yearEnd, const QString &typeCode,
                         data::Params &params)
{
    QString sql = QStringLiteral("select chlnno from InvHead where +chlndt>=? and +chlndt<=? "
                                 "and entrytype='Invoice' and PENDINGNEXTYEAR='REG' and chlnno is not null");
    params.push_back(rt::Variant(yearStart));
    params.push_back(rt::Variant(yearEnd));
    if (!typeCode.isEmpty()) {
        sql += QStringLiteral(" and invtype=?");
        params.push_back(rt::Variant(typeCode));
    }
    return sql + QStringLiteral(" order by chlnno desc limit 1");
}

// The year's excise invoices' assessable value below `number`, or below the SQL term `below`
// when it is Empty, over every company of the file, `ownEntry`'s own stored row never counted.
QString cumulativeSql(const rt::Variant &number, const QString &below, const rt::Date &yearStart,
                      const rt::Date &yearEnd, std::int32_t ownEntry, data::Params &params)
{
    params.push_back(rt::Variant(yearStart));
    params.push_back(rt::Variant(yearEnd));
    if (!number.isEmpty())
        params.push_back(number);
    params.push_back(ownEntry);
    return QStringLiteral("select sum(assamt) from InvHead where invtype='EI' and chlndt>=? and chlndt<=? "
                          "and chlnno<%1 and ENTRYNO<>?")
        .arg(number.isEmpty() ? below : QStringLiteral("?"));
}

std::int32_t following(const rt::Variant &largest)
{
    return largest.isNull() ? 1 : std::int32_t(largest.toDouble()) + 1;
}

} // namespace

std::int32_t nextInvoiceNumber(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd,
                               const QString &typeCode)
{
    data::Params params;
    const QString sql = largestNumberSql(yearStart, yearEnd, typeCode, params);
    return following(connection.scalar(sql, params));
}

double cumulativeBelow(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd,
                       std::int32_t number, std::int32_t ownEntry)
{
    data::Params params;
    const QString sql = cumulativeSql(number, {}, yearStart, yearEnd, ownEntry, params);
    return connection.scalar(sql, params).toDoubleOr(0);
}

NumberedInvoice nextInvoiceNumbered(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd,
                                    const QString &typeCode, std::int32_t ownEntry)
{
    // One statement: every row below the largest plus one is every row up to the largest, so the
    // sum needs no number of its own.
    data::Params params;
    const QString cumulative =
        cumulativeSql({}, QStringLiteral("coalesce(l.c, 0) + 1"), yearStart, yearEnd, ownEntry, params);
    const QString largest = largestNumberSql(yearStart, yearEnd, typeCode, params);
    data::Recordset rs(connection, QStringLiteral("select l.c, (%1) from (select (%2) as c) as l").arg(cumulative, largest),
                       params);
    return {following(rs.value(0)), rs.value(1).toDoubleOr(0)};
}

} // namespace sales

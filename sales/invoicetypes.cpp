#include "sales/invoicetypes.h"
#include "common/savelocks.h"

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

std::int32_t nextInvoiceNumber(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd,
                               const QString &typeCode)
{
    // Largest first, so the number index stops at the year's latest instead of reading the year; the
    // dates only checked (a unary + keeps the date index out: a year's dates are most of the file).
    QString sql = QStringLiteral("select chlnno from InvHead where +chlndt>=? and +chlndt<=? "
                                 "and entrytype='Invoice' and PENDINGNEXTYEAR='REG' and chlnno is not null");
    data::Params params{rt::Variant(yearStart), rt::Variant(yearEnd)};
    if (!typeCode.isEmpty()) {
        sql += QStringLiteral(" and invtype=?");
        params.push_back(rt::Variant(typeCode));
    }
    sql += QStringLiteral(" order by chlnno desc limit 1");
    LockNumbering(connection, QStringLiteral("InvHead"), QStringLiteral("Invoice"));
    const rt::Variant largest = connection.scalar(sql, params);
    if (largest.isNull())
        return 1;
    return std::int32_t(largest.toDouble()) + 1;
}

} // namespace sales

#include "common/stockonhand.h"

#include "common/stockkinds.h"

#include <QStringList>

namespace stock {

QString onHandStatement(data::Connection &connection)
{
    const KindSettings settings = kindSettings(connection);
    // :item, :asof; the opening, read once, bounds every kind from below. Each kind the settings
    // take in and count adds its quantity on its side.
    QStringList parts;
    parts << QStringLiteral("select q as q from o");
    for (const MovementKind &kind : movementKinds()) {
        if (!settings.on(kind.gate) || !settings.on(kind.counts))
            continue;
        parts << QStringLiteral("select %1coalesce(%2,0) from %3 where %4=:item and %5>=(select d from o) and "
                                "%5<=:asof and (%6)")
                     .arg(kind.side == Side::Issue ? QStringLiteral("-") : QString(), QLatin1String(kind.quantity),
                          QLatin1String(kind.from), QLatin1String(kind.item), QLatin1String(kind.date),
                          QLatin1String(kind.filter));
    }
    return QStringLiteral("with o(d, q) as materialized (select coalesce(max(ENTRYdt), '0000'), coalesce((select QTY "
                          "from OPDSAPRODUCT where Productcode=:item and ENTRYdt<=:asof order by ENTRYdt desc limit 1), 0) "
                          "from OPDSAPRODUCT where Productcode=:item and ENTRYdt<=:asof) "
                          "select coalesce(sum(q),0) from (") +
           parts.join(QStringLiteral(" union all ")) + QStringLiteral(")");
}

double onHand(data::Connection &connection, std::int32_t item, const rt::Date &asOf)
{
    QString sql = onHandStatement(connection);
    sql.replace(QStringLiteral(":item"), QStringLiteral("?1")).replace(QStringLiteral(":asof"), QStringLiteral("?2"));
    return connection.scalar(sql, {rt::Variant(item), rt::Variant(asOf)}).toDouble();
}

} // namespace stock

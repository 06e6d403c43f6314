#include "common/stockonhand.h"

#include "common/stockkinds.h"
#include "platform/data/recordset.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

namespace stock {

namespace {

// The kinds that read the same lines of the same heads by the same item and date, read in one
// pass: the heads found by the join's conditions all of them share, each kind's own further
// conditions (an issue slip's lines are found by the entry number alone, the others' by the
// challan number as well) and filter told apart in its quantity's case.
struct OnHandPass {
    QString heads, lines, item, date;   // lines empty: the kinds read heads alone
    QStringList keys;
    struct Kind {
        QStringList on;
        QString filter, quantity;
        Side side;
    };
    std::vector<Kind> kinds;
};

std::vector<OnHandPass> onHandPasses(const KindSettings &settings)
{
    static const QRegularExpression joined(QStringLiteral("^(\\w+) h join (\\w+) d on (.*)$"));
    std::vector<OnHandPass> passes;
    for (const MovementKind &kind : movementKinds()) {
        if (!settings.on(kind.gate) || !settings.on(kind.counts))
            continue;
        const QString from = QLatin1String(kind.from);
        const QRegularExpressionMatch m = joined.match(from);
        const QString heads = m.hasMatch() ? m.captured(1) : from, lines = m.hasMatch() ? m.captured(2) : QString();
        const QStringList on = m.hasMatch() ? m.captured(3).split(QStringLiteral(" and ")) : QStringList();
        auto pass = std::find_if(passes.begin(), passes.end(), [&](const OnHandPass &p) {
            return p.heads == heads && p.lines == lines && p.item == QLatin1String(kind.item) &&
                   p.date == QLatin1String(kind.date);
        });
        if (pass == passes.end())
            pass = passes.insert(passes.end(), OnHandPass{heads, lines, QLatin1String(kind.item), QLatin1String(kind.date),
                                                        on, {}});
        else
            pass->keys.erase(std::remove_if(pass->keys.begin(), pass->keys.end(),
                                            [&](const QString &k) { return !on.contains(k); }),
                             pass->keys.end());
        pass->kinds.push_back({on, QLatin1String(kind.filter), QLatin1String(kind.quantity), kind.side});
    }
    return passes;
}

// One pass over the item :item at :asof, from the opening's day. Where heads join lines, each of
// the item's lines (few among a year's) sums what its own heads make of it, the heads found by
// their key alone: a correlated value that no engine turns into a walk of a kind's heads or of
// the dates' (which either picks when it guesses that the opening's day, or a kind's filter, leave
// few of them).
QString onHandPassStatement(const OnHandPass &pass)
{
    QString moved;
    QStringList filters;
    for (const OnHandPass::Kind &kind : pass.kinds) {
        QStringList when{QStringLiteral("(%1)").arg(kind.filter)};
        for (const QString &condition : kind.on)
            if (!pass.keys.contains(condition))
                when << condition;
        moved += QStringLiteral("%1case when %2 then coalesce(%3,0) else 0 end")
                     .arg(kind.side == Side::Issue ? QStringLiteral("-") : moved.isEmpty() ? QString() : QStringLiteral("+"),
                          when.join(QStringLiteral(" and ")), kind.quantity);
        filters << when.front();
    }
    const QString dates = QStringLiteral("%1>=(select d from o) and %1<=:asof").arg(pass.date);
    if (pass.lines.isEmpty())
        return QStringLiteral("select sum(%1) from %2 where %3=:item and %4 and (%5)")
            .arg(moved, pass.heads, pass.item, dates, filters.join(QStringLiteral(" or ")));
    return QStringLiteral("select (select sum(%1) from %2 h where %3 and %4) from %5 d where %6=:item")
        .arg(moved, pass.heads, pass.keys.join(QStringLiteral(" and ")), dates, pass.lines, pass.item);
}

QString statementFor(const KindSettings &settings)
{
    // :item, :asof; the opening, read once, bounds every kind from below. Each kind the settings
    // take in and count adds its quantity on its side.
    QStringList parts;
    parts << QStringLiteral("select q as q from o");
    for (const OnHandPass &pass : onHandPasses(settings))
        parts << onHandPassStatement(pass);
    return QStringLiteral("with o(d, q) as materialized (select coalesce(max(ENTRYdt), '0000'), coalesce((select QTY "
                          "from OPDSAPRODUCT where Productcode=:item and ENTRYdt<=:asof order by ENTRYdt desc limit 1), 0) "
                          "from OPDSAPRODUCT where Productcode=:item and ENTRYdt<=:asof) "
                          "select coalesce(sum(q),0) from (") +
           parts.join(QStringLiteral(" union all ")) + QStringLiteral(")");
}

// The statement with its two parameters bound by number, built once for each set of settings:
// the settings are read at every call, the text is not built again.
QString boundStatement(data::Connection &connection)
{
    static std::map<QString, QString> built;
    const KindSettings settings = kindSettings(connection);
    const QString key = settings.d + QLatin1Char('|') + settings.k + QLatin1Char('|') + settings.j + QLatin1Char('|') +
                        settings.issueSlips;
    auto it = built.find(key);
    if (it == built.end()) {
        QString sql = statementFor(settings);
        sql.replace(QStringLiteral(":item"), QStringLiteral("?1")).replace(QStringLiteral(":asof"), QStringLiteral("?2"));
        it = built.emplace(key, sql).first;
    }
    return it->second;
}

} // namespace

QString periodStockStatement(data::Connection &connection)
{
    const KindSettings settings = kindSettings(connection);
    std::vector<KindPass> passes;
    for (const MovementKind &kind : movementKinds())
        if (settings.on(kind.gate) && settings.on(kind.counts))
            addToPasses(passes, kind.from, kind.item, kind.date, nullptr, kind.side, kind.filter, kind.quantity);
    const auto moves = [&](const QString &bounds) {
        QStringList parts;
        for (const KindPass &p : passes)
            parts << p.select(bounds);
        return parts.join(QStringLiteral(" union all "));
    };
    // o: each item's opening day and quantity; b: the movements from that day to the from date;
    // s: the period's.
    return QStringLiteral(
               "with f(item, q) as (select Productcode, sum(coalesce(QTY,0)) from OPDSAPRODUCT where ENTRYdt=?1 "
               "group by Productcode), "
               "l(item, d) as (select Productcode, max(ENTRYdt) from OPDSAPRODUCT where ENTRYdt<?1 group by Productcode), "
               "o(item, d, q) as materialized (select item, ?1, q from f union all select l.item, l.d, coalesce((select "
               "QTY from OPDSAPRODUCT x where x.Productcode=l.item and x.ENTRYdt=l.d order by x.rowid limit 1),0) from l "
               "where l.item not in (select item from f)), "
               "mb(item, dt, r, i) as (") +
           moves(QStringLiteral("%d<?1")) +
           QStringLiteral("), "
                          "b(item, q) as (select mb.item, sum(mb.r-mb.i) from mb left join o on o.item=mb.item where "
                          "mb.dt>=coalesce(o.d,'0000') group by mb.item), "
                          "mp(item, dt, r, i) as (") +
           moves(QStringLiteral("%d>=?1 and %d<=?2")) +
           QStringLiteral("), "
                          "s(item, r, i) as (select item, sum(r), sum(i) from mp group by item) "
                          "select p.ProductCode as code, coalesce(o.q,0)+coalesce(b.q,0) as opening, coalesce(s.r,0) as "
                          "received, coalesce(s.i,0) as issued "
                          "from ProductMaster p left join o on o.item=p.ProductCode left join b on b.item=p.ProductCode "
                          "left join s on s.item=p.ProductCode");
}

QString monthRateSql(const QString &itemColumn, int monthParam)
{
    return QStringLiteral("coalesce((select x.RATE from OPDSAPRODUCT x where x.Productcode=%1 and x.ENTRYdt>=?%2 and "
                          "x.ENTRYdt<=?%3 and x.RATE is not null order by x.ENTRYdt, x.rowid limit 1), (select y.rate from "
                          "ProductMaster y where y.productcode=%1 order by y.rowid limit 1), 0)")
        .arg(itemColumn)
        .arg(monthParam)
        .arg(monthParam + 1);
}

QString onHandStatement(data::Connection &connection) { return statementFor(kindSettings(connection)); }

double onHand(data::Connection &connection, std::int32_t item, const rt::Date &asOf)
{
    return connection.scalar(boundStatement(connection), {rt::Variant(item), rt::Variant(asOf)}).toDouble();
}

std::map<std::int32_t, double> onHandOf(data::Connection &connection, const std::vector<std::int32_t> &items,
                                        const rt::Date &asOf)
{
    // The settings read once for all the items.
    const QString sql = boundStatement(connection);
    std::map<std::int32_t, double> stock;
    for (std::int32_t item : items)
        if (!stock.count(item))
            stock[item] = connection.scalar(sql, {rt::Variant(item), rt::Variant(asOf)}).toDouble();
    return stock;
}

QString allItemsStatement(data::Connection &connection)
{
    const KindSettings settings = kindSettings(connection);
    std::vector<KindPass> passes;
    for (const MovementKind &kind : movementKinds())
        if (settings.on(kind.gate) && settings.on(kind.counts))
            addToPasses(passes, kind.from, kind.item, kind.date, nullptr, kind.side, kind.filter, kind.quantity);
    QStringList parts;
    for (const KindPass &p : passes)
        parts << p.select(QStringLiteral("%d<=?1"));
    // l and o: each item's latest opening on or before the date (the last written of that day),
    // m: every movement up to the date, b: those from the opening's day on.
    return QStringLiteral("with l(item, d) as (select Productcode, max(ENTRYdt) from OPDSAPRODUCT where ENTRYdt<=?1 "
                          "group by Productcode), "
                          "o(item, d, q) as materialized (select l.item, l.d, coalesce((select x.QTY from OPDSAPRODUCT x "
                          "where x.Productcode=l.item and x.ENTRYdt=l.d order by x.rowid desc limit 1),0) from l), "
                          "m(item, dt, r, i) as (") +
           parts.join(QStringLiteral(" union all ")) +
           QStringLiteral("), "
                          "b(item, q) as (select m.item, sum(m.r-m.i) from m left join o on o.item=m.item where "
                          "m.dt>=coalesce(o.d,'0000') group by m.item) "
                          "select p.ProductCode, coalesce(o.q,0)+coalesce(b.q,0) from ProductMaster p left join o on "
                          "o.item=p.ProductCode left join b on b.item=p.ProductCode");
}

void fillItemStock(data::Connection &connection, const rt::Date &asOf)
{
    // One grouped statement for every item, the work table written in one transaction.
    const bool own = !connection.inTransaction();
    if (own)
        connection.execute(QStringLiteral("begin"));
    try {
        connection.execute(QStringLiteral("delete from temp.tmpItemStock"));
        connection.execute(QStringLiteral("insert into temp.tmpItemStock (ProductCode, stock) ") +
                               allItemsStatement(connection),
                           {rt::Variant(asOf)});
        if (own)
            connection.execute(QStringLiteral("commit"));
    } catch (...) {
        if (own)
            connection.execute(QStringLiteral("rollback"));
        throw;
    }
}

} // namespace stock

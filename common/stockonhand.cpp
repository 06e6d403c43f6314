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

// One pass's movement of an item (`item`, an SQL value) from its opening's day (`from`) to :asof,
// as a value. Where heads join lines, each of the item's lines (few among a year's) sums what its
// own heads make of it, the heads found by their key alone: a correlated value that no engine
// turns into a walk of a kind's heads or of the dates' (which either picks when it guesses that
// the opening's day, or a kind's filter, leave few of them).
QString onHandPassValue(const OnHandPass &pass, const QString &item, const QString &from)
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
    const QString dates = QStringLiteral("%1>=%2 and %1<=:asof").arg(pass.date, from);
    if (pass.lines.isEmpty())
        return QStringLiteral("(select sum(%1) from %2 where %3=%4 and %5 and (%6))")
            .arg(moved, pass.heads, pass.item, item, dates, filters.join(QStringLiteral(" or ")));
    return QStringLiteral("(select sum((select sum(%1) from %2 h where %3 and %4)) from %5 d where %6=%7)")
        .arg(moved, pass.heads, pass.keys.join(QStringLiteral(" and ")), dates, pass.lines, pass.item, item);
}

// The opening and every pass of the settings for the rows of o: the item (`item`, o.item where o
// has that column), its opening's day o.d ('0000' without one) and quantity o.q.
QString stockOfOpenings(const KindSettings &settings, const QString &item)
{
    QString sum = QStringLiteral("o.q");
    for (const OnHandPass &pass : onHandPasses(settings))
        sum += QStringLiteral("+coalesce(%1,0)").arg(onHandPassValue(pass, item, QStringLiteral("o.d")));
    return sum;
}

// An item's latest opening on or before :asof: its day and quantity.
QString openingOf(const QString &item)
{
    return QStringLiteral("coalesce((select max(ENTRYdt) from OPDSAPRODUCT where Productcode=%1 and ENTRYdt<=:asof), "
                          "'0000'), coalesce((select QTY from OPDSAPRODUCT where Productcode=%1 and ENTRYdt<=:asof order "
                          "by ENTRYdt desc limit 1), 0)")
        .arg(item);
}

QString statementFor(const KindSettings &settings)
{
    // :item, :asof; the opening, read once, bounds every kind from below. Each kind the settings
    // take in and count adds its quantity on its side.
    return QStringLiteral("with o(d, q) as materialized (select ") + openingOf(QStringLiteral(":item")) +
           QStringLiteral(") select ") + stockOfOpenings(settings, QStringLiteral(":item")) + QStringLiteral(" from o");
}

// The same for every item of the JSON list ?1 at ?2; columns: item, stock.
QString manyStatementFor(const KindSettings &settings)
{
    QString sql = QStringLiteral("with w(item) as (select distinct value from json_each(?1)), o(item, d, q) as "
                                 "materialized (select w.item, ") +
                  openingOf(QStringLiteral("w.item")) + QStringLiteral(" from w) select o.item, ") +
                  stockOfOpenings(settings, QStringLiteral("o.item")) + QStringLiteral(" from o");
    return sql.replace(QStringLiteral(":asof"), QStringLiteral("?2"));
}

QString settingsKey(const KindSettings &settings)
{
    return settings.d + QLatin1Char('|') + settings.k + QLatin1Char('|') + settings.j + QLatin1Char('|') +
           settings.issueSlips;
}

// The statement with its two parameters bound by number, built once for each set of settings:
// the settings are read at every call, the text is not built again.
QString boundStatement(data::Connection &connection)
{
    static std::map<QString, QString> built;
    const KindSettings settings = kindSettings(connection);
    auto it = built.find(settingsKey(settings));
    if (it == built.end()) {
        QString sql = statementFor(settings);
        sql.replace(QStringLiteral(":item"), QStringLiteral("?1")).replace(QStringLiteral(":asof"), QStringLiteral("?2"));
        it = built.emplace(settingsKey(settings), sql).first;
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
    // The settings read once, every item in one statement.
    static std::map<QString, QString> built;
    std::map<std::int32_t, double> stock;
    if (items.empty())
        return stock;
    const KindSettings settings = kindSettings(connection);
    auto it = built.find(settingsKey(settings));
    if (it == built.end())
        it = built.emplace(settingsKey(settings), manyStatementFor(settings)).first;
    QStringList list;
    for (std::int32_t item : items)
        list << QString::number(item);
    data::Recordset rs(connection, it->second,
                       {QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']'), rt::Variant(asOf)},
                       data::CursorType::ForwardOnly);
    for (; !rs.EOF(); rs.MoveNext())
        stock[std::int32_t(rs.value(0).toDouble())] = rs.value(1).toDouble();
    for (std::int32_t item : items)
        stock.emplace(item, 0.0);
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
    data::Transaction transaction(connection, data::Transaction::WorkTablesOnly{});
    connection.execute(QStringLiteral("delete from temp.tmpItemStock"));
    connection.execute(QStringLiteral("insert into temp.tmpItemStock (ProductCode, stock) ") +
                           allItemsStatement(connection),
                       {rt::Variant(asOf)});
    transaction.commit();
}

} // namespace stock

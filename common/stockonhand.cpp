#include "common/stockonhand.h"

#include "platform/data/recordset.h"
#include "platform/runtime/error.h"

#include <QStringList>
#include <map>
#include <vector>

namespace stock {

namespace {

// The four settings that take kinds in or leave them out, in one read; empty without a row.
struct KindSettings {
    QString d, k, j, issueSlips;
};
KindSettings kindSettings(data::Connection &connection)
{
    KindSettings s;
    try {
        data::Recordset rs(connection, QStringLiteral("select D, K, J, chkdbselection from Utility limit 1"));
        if (!rs.EOF()) {
            const auto text = [&](int i) { return rs.value(i).isNull() ? QString() : rs.value(i).toString().trimmed(); };
            s = {text(0), text(1), text(2), text(3)};
        }
    } catch (const rt::Error &) {
    }
    return s;
}

QString statementFor(const KindSettings &settings);

} // namespace

QString onHandStatement(data::Connection &connection) { return statementFor(kindSettings(connection)); }

namespace {

QString statementFor(const KindSettings &settings)
{
    const bool purchaseBills = settings.d == QLatin1String("N");
    const bool labourIssues = settings.k == QLatin1String("N");
    const bool issueSlips = settings.issueSlips == QLatin1String("N");
    const bool deliveryChallans = settings.j == QLatin1String("Y");

    // :item, :asof; the opening, read once, bounds every kind from below.
    const QString from = QStringLiteral(" >= (select d from o) and %2 <= :asof");
    // The document heads and lines in one pass over the item's lines, each kind signed by a case.
    // A head is found by its entry number (unique); every kind but the issue slip also asks that
    // the line carry the head's number.
    QStringList invoiceKinds{QStringLiteral("when h.invtype='IS' collate nocase then %1").arg(issueSlips ? -1 : 0),
                             QStringLiteral("when coalesce(d.chlnno=h.chlnno, 0)=0 then 0")};
    const auto kind = [&](const QString &condition, int sign) {
        invoiceKinds << QStringLiteral("when %1 then %2").arg(condition).arg(sign);
    };
    kind(QStringLiteral("h.invtype='EI' collate nocase and h.entrytype='Invoice' collate nocase"), -1);
    if (labourIssues)
        kind(QStringLiteral("h.invtype='LI' collate nocase and h.entrytype='Invoice' collate nocase"), -1);
    if (purchaseBills)
        kind(QStringLiteral("h.entrytype='Purchase' collate nocase"), 1);
    kind(QStringLiteral("h.invtype='MR' collate nocase and h.entrytype='Material RECEIPT' collate nocase"), 1);
    kind(QStringLiteral("h.invtype collate nocase in ('Salesrejection','CN')"), 1);
    kind(QStringLiteral("h.invtype='CO' collate nocase"), -1);
    kind(QStringLiteral("h.invtype collate nocase in ('Purchaserejection','DN')"), -1);
    if (deliveryChallans)
        kind(QStringLiteral("h.invtype='SUBCDC' collate nocase and h.entrytype='DC' collate nocase"), -1);
    const auto bounded = [&](const char *column) {
        return QString(from).replace(QStringLiteral("%2"), QLatin1String(column));
    };

    QStringList parts;
    parts << QStringLiteral("select q as q from o");
    parts << QStringLiteral("select coalesce(d.Quantity,0)*(case %1 else 0 end) from InvDtl d join InvHead h "
                            "on h.ENTRYNO=d.ENTRYNO where d.productcode=:item and h.chlndt%2")
                 .arg(invoiceKinds.join(QLatin1Char(' ')), bounded("h.chlndt"));
    // Goods inward: notes against order (when they stand for the purchase bills) and 57F4 returns.
    parts << QStringLiteral("select coalesce(d.okqty,0) from GINdetl d join GINHead h on h.entryno=d.entryno "
                            "and h.Ginno=d.ginno where d.materialcode=:item and h.Gindate%1 and (%2 or "
                            "(h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y'))")
                 .arg(bounded("h.Gindate"), purchaseBills ? QStringLiteral("0")
                                                          : QStringLiteral("h.entrytype='AgPO' collate nocase"));
    // Production: the item made or sent, and the item used, scrapped or received as material.
    parts << QStringLiteral("select coalesce(productqty,0)*(case when type='WIP' collate nocase then 1 "
                            "when type='Transfer' collate nocase then -1 else 0 end) from wipHeader "
                            "where productcode=:item and EntryDate%1")
                 .arg(bounded("EntryDate"));
    parts << QStringLiteral("select coalesce(d.productqty,0)*(case when h.type='WIP' collate nocase then -1 "
                            "when h.type='Transfer' collate nocase then 1 else 0 end) - coalesce(d.SCRAPQTY,0) "
                            "from wipDetail d join wipHeader h on h.EntryNO=d.entryno "
                            "where d.MaterialProdCode=:item and h.EntryDate%1")
                 .arg(bounded("h.EntryDate"));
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

double onHand(data::Connection &connection, std::int32_t item, const rt::Date &asOf)
{
    return connection.scalar(boundStatement(connection), {rt::Variant(item), rt::Variant(asOf)}).toDouble();
}

void fillItemStock(data::Connection &connection, const rt::Date &asOf)
{
    const QString sql = boundStatement(connection);
    std::vector<std::int32_t> items;
    {
        data::Recordset rs(connection, QStringLiteral("select ProductCode from ProductMaster"));
        for (; !rs.EOF(); rs.MoveNext())
            items.push_back(std::int32_t(rs.value(0).toDoubleOr(0)));
    }
    // One statement prepared once and run per item; the work table written in one transaction.
    const bool own = !connection.inTransaction();
    if (own)
        connection.execute(QStringLiteral("begin"));
    try {
        connection.execute(QStringLiteral("delete from temp.tmpItemStock"));
        for (std::int32_t item : items)
            connection.execute(QStringLiteral("insert into temp.tmpItemStock (ProductCode, stock) values (?,?)"),
                               {item, connection.scalar(sql, {rt::Variant(item), rt::Variant(asOf)}).toDouble()});
        if (own)
            connection.execute(QStringLiteral("commit"));
    } catch (...) {
        if (own)
            connection.execute(QStringLiteral("rollback"));
        throw;
    }
}

} // namespace stock

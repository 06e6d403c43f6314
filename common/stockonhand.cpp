#include "common/stockonhand.h"

#include <QStringList>

namespace stock {

namespace {

QString settingText(data::Connection &connection, const char *column)
{
    try {
        const rt::Variant v = connection.scalar(
            QStringLiteral("select %1 from Utility limit 1").arg(data::Connection::quoteName(QString::fromLatin1(column))));
        return v.isNull() ? QString() : v.toString().trimmed();
    } catch (...) {
        return {};
    }
}

} // namespace

QString onHandStatement(data::Connection &connection)
{
    const bool purchaseBills = settingText(connection, "D") == QLatin1String("N");
    const bool labourIssues = settingText(connection, "K") == QLatin1String("N");
    const bool issueSlips = settingText(connection, "chkdbselection") == QLatin1String("N");
    const bool deliveryChallans = settingText(connection, "J") == QLatin1String("Y");

    // :item, :asof; the opening's date bounds every kind from below.
    const QString opening = QStringLiteral(
        "(select ENTRYdt from OPDSAPRODUCT where Productcode=:item and ENTRYdt<=:asof order by ENTRYdt desc limit 1)");
    const QString from = QStringLiteral(" >= coalesce(%1, '0000') and %2 <= :asof").arg(opening);
    const auto invoiceKind = [&](const QString &condition, int sign) {
        return QStringLiteral("select %1*coalesce(d.Quantity,0) from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
                              "and d.chlnno=h.chlnno where d.productcode=:item and %2 and h.chlndt%3")
            .arg(sign)
            .arg(condition, QString(from).replace(QStringLiteral("%2"), QStringLiteral("h.chlndt")));
    };
    QStringList parts;
    parts << QStringLiteral("select coalesce((select QTY from OPDSAPRODUCT where Productcode=:item and ENTRYdt<=:asof "
                            "order by ENTRYdt desc limit 1),0) as q");
    // Receipts.
    if (purchaseBills)
        parts << invoiceKind(QStringLiteral("h.entrytype='Purchase' collate nocase"), 1);
    else
        parts << QStringLiteral("select coalesce(d.okqty,0) from GINHead h join GINdetl d on d.entryno=h.entryno "
                                "and d.ginno=h.Ginno where d.materialcode=:item and h.entrytype='AgPO' collate nocase "
                                "and h.Gindate%1")
                     .arg(QString(from).replace(QStringLiteral("%2"), QStringLiteral("h.Gindate")));
    parts << QStringLiteral("select coalesce(productqty,0) from wipHeader where productcode=:item and type='WIP' "
                            "collate nocase and EntryDate%1")
                 .arg(QString(from).replace(QStringLiteral("%2"), QStringLiteral("EntryDate")));
    parts << invoiceKind(QStringLiteral("h.invtype='MR' collate nocase and h.entrytype='Material RECEIPT' collate nocase"), 1);
    parts << QStringLiteral("select coalesce(d.okqty,0) from GINHead h join GINdetl d on d.entryno=h.entryno "
                            "and d.ginno=h.Ginno where d.materialcode=:item and h.entrytype='Inward' collate nocase "
                            "and d.STOCKEFFECT='Y' and h.Gindate%1")
                 .arg(QString(from).replace(QStringLiteral("%2"), QStringLiteral("h.Gindate")));
    parts << invoiceKind(QStringLiteral("h.invtype collate nocase in ('Salesrejection','CN')"), 1);
    parts << QStringLiteral("select coalesce(d.productqty,0) from wipHeader h join wipDetail d on d.entryno=h.EntryNO "
                            "where d.MaterialProdCode=:item and h.type='Transfer' collate nocase and h.EntryDate%1")
                 .arg(QString(from).replace(QStringLiteral("%2"), QStringLiteral("h.EntryDate")));
    // Issues.
    parts << invoiceKind(QStringLiteral("h.invtype='EI' collate nocase and h.entrytype='Invoice' collate nocase"), -1);
    if (labourIssues)
        parts << invoiceKind(QStringLiteral("h.invtype='LI' collate nocase and h.entrytype='Invoice' collate nocase"), -1);
    parts << invoiceKind(QStringLiteral("h.invtype='CO' collate nocase"), -1);
    parts << QStringLiteral("select -coalesce(d.productqty,0) from wipHeader h join wipDetail d on d.entryno=h.EntryNO "
                            "where d.MaterialProdCode=:item and h.type='WIP' collate nocase and h.EntryDate%1")
                 .arg(QString(from).replace(QStringLiteral("%2"), QStringLiteral("h.EntryDate")));
    parts << QStringLiteral("select -coalesce(d.SCRAPQTY,0) from wipHeader h join wipDetail d on d.entryno=h.EntryNO "
                            "where d.MaterialProdCode=:item and h.EntryDate%1")
                 .arg(QString(from).replace(QStringLiteral("%2"), QStringLiteral("h.EntryDate")));
    if (issueSlips)
        parts << QStringLiteral("select -coalesce(d.Quantity,0) from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
                                "where d.productcode=:item and h.invtype='IS' collate nocase and h.chlndt%1")
                     .arg(QString(from).replace(QStringLiteral("%2"), QStringLiteral("h.chlndt")));
    parts << invoiceKind(QStringLiteral("h.invtype collate nocase in ('Purchaserejection','DN')"), -1);
    parts << QStringLiteral("select -coalesce(productqty,0) from wipHeader where productcode=:item and type='Transfer' "
                            "collate nocase and EntryDate%1")
                 .arg(QString(from).replace(QStringLiteral("%2"), QStringLiteral("EntryDate")));
    if (deliveryChallans)
        parts << invoiceKind(QStringLiteral("h.invtype='SUBCDC' collate nocase and h.entrytype='DC' collate nocase"), -1);
    return QStringLiteral("select coalesce(sum(q),0) from (") + parts.join(QStringLiteral(" union all ")) +
           QStringLiteral(")");
}

double onHand(data::Connection &connection, std::int32_t item, const rt::Date &asOf)
{
    QString sql = onHandStatement(connection);
    sql.replace(QStringLiteral(":item"), QStringLiteral("?1")).replace(QStringLiteral(":asof"), QStringLiteral("?2"));
    return connection.scalar(sql, {rt::Variant(item), rt::Variant(asOf)}).toDouble();
}

} // namespace stock

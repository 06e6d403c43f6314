#include "production/bills.h"
#include "common/savelocks.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

namespace production {

namespace {

int whole(const rt::Variant &v) { return v.isNull() ? 0 : v.toLong(); }

} // namespace

int nextBillNumber(data::Connection &connection)
{
    LockNumbering(connection, QStringLiteral("BOMHeader"));
    return whole(connection.scalar(QStringLiteral("SELECT MAX(EntryNO) FROM BOMHeader"))) + 1;
}

int nextVersion(data::Connection &connection, int item)
{
    LockNumbering(connection, QStringLiteral("BOMHeader"));
    return whole(connection.scalar(QStringLiteral("SELECT MAX(txtstep) FROM BOMHeader WHERE partycode = ?"), {item})) + 1;
}

bool hasBill(data::Connection &connection, int item)
{
    return !connection.scalar(QStringLiteral("SELECT 1 FROM BOMHeader WHERE partycode = ? LIMIT 1"), {item}).isNull();
}

QString childList(const std::vector<Child> &children)
{
    QString list;
    for (const Child &c : children)
        list += c.first + QLatin1Char(',') + c.second + QLatin1Char('/');
    return list;
}

QString storedChildList(data::Connection &connection, int entryNo)
{
    std::vector<Child> children;
    data::Recordset rs(connection,
                       QStringLiteral("SELECT p.PartNo, p.Description FROM BOMDetail d LEFT JOIN ProductMaster p "
                                      "ON p.ProductCode = d.MaterialProdCode WHERE d.entryno = ? ORDER BY d.srno"),
                       {entryNo});
    for (; !rs.EOF(); rs.MoveNext())
        children.emplace_back(rs.value(0).isNull() ? QString() : rt::Trim(rs.value(0).toString()),
                              rs.value(1).isNull() ? QString() : rt::Trim(rs.value(1).toString()));
    return childList(children);
}

int billWithChildren(data::Connection &connection, int item, const QString &children)
{
    data::Recordset bills(connection,
                          QStringLiteral("SELECT EntryNO FROM BOMHeader WHERE partycode = ? AND txtstep >= 1 "
                                         "ORDER BY txtstep, EntryNO"),
                          {item});
    for (; !bills.EOF(); bills.MoveNext()) {
        const int entryNo = whole(bills.value(0));
        if (storedChildList(connection, entryNo) == children)
            return entryNo;
    }
    return 0;
}

int billWithVersion(data::Connection &connection, int item, int version, int entryNo)
{
    return whole(connection.scalar(QStringLiteral("SELECT EntryNO FROM BOMHeader WHERE partycode = ? AND txtstep = ? "
                                                  "AND EntryNO <> ? ORDER BY EntryNO LIMIT 1"),
                                   {item, version, entryNo}));
}

bool versionProduced(data::Connection &connection, int item, int version)
{
    return !connection
                .scalar(QStringLiteral("SELECT 1 FROM wipHeader WHERE productcode = ? AND txtstep = ? AND "
                                       "upper(type) IN ('WIP', 'SINGLE', 'MANUFACTURE SLIP', 'MANUAL') LIMIT 1"),
                        {item, version})
                .isNull();
}

int itemByPartAndDescription(data::Connection &connection, const QString &partNo, const QString &description)
{
    return whole(connection.scalar(QStringLiteral("SELECT ProductCode FROM ProductMaster WHERE PartNo = ? AND "
                                                  "Description = ? ORDER BY rowid LIMIT 1"),
                                   {rt::Trim(partNo), rt::Trim(description)}));
}

int itemByPartNo(data::Connection &connection, const QString &partNo)
{
    return whole(connection.scalar(
        QStringLiteral("SELECT ProductCode FROM ProductMaster WHERE PartNo = ? ORDER BY rowid LIMIT 1"), {rt::Trim(partNo)}));
}

} // namespace production

#include "masters/inuse.h"

namespace masters {

namespace {

struct CodeColumn {
    const char *table;
    const char *column;
    PartyUse use;
};

// Tables of other subsystems are looked at only when this file has them.
const CodeColumn References[] = {
    {"POHeader", "custcode", PartyUse::Document},
    {"GinHead", "supcode", PartyUse::Document},
    {"InvHead", "partycode", PartyUse::Document},
    {"account", "ledgercode", PartyUse::Posting},
    {"PayRecHeader", "custcode", PartyUse::Posting},
    {"PayRecHeader", "ledgercode", PartyUse::Posting},
    {"PayRecDtl", "LEDGERCODE", PartyUse::Posting},
    {"InvHead", "TAXCODE", PartyUse::Posting},
    {"InvHead", "ledgercode", PartyUse::Posting},
    {"InvDtl", "TAXCODE", PartyUse::Posting},
    {"ConsignorMst", "partycode", PartyUse::Posting},
    {"PODetail", "custcode", PartyUse::Posting},
    {"wipHeader", "partycode", PartyUse::Posting},
    {"wipDetail", "partycode", PartyUse::Posting},
    {"ProductMaster", "partycode", PartyUse::Posting},
    {"opparty", "PARTYCODE", PartyUse::Posting},
    {"PartyMaster", "tdscode", PartyUse::Posting},
};

bool Named(data::Connection &connection, const QString &statement, const data::Params &params)
{
    return !connection.scalar(statement + QStringLiteral(" limit 1"), params).isNull();
}

bool ColumnExists(data::Connection &connection, const QString &table, const QString &column)
{
    return !connection
                .scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name=? COLLATE NOCASE"),
                        {table, column})
                .isNull();
}

} // namespace

bool TableExists(data::Connection &connection, const QString &table)
{
    return !connection
                .scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') "
                                       "AND name=? COLLATE NOCASE"),
                        {table})
                .isNull();
}

PartyReference PartyInUse(data::Connection &connection, int partyCode)
{
    for (const CodeColumn &ref : References) {
        const QString table = QString::fromLatin1(ref.table), column = QString::fromLatin1(ref.column);
        if (!TableExists(connection, table) || !ColumnExists(connection, table, column))
            continue;
        QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2=?")
                          .arg(data::Connection::quoteName(table), data::Connection::quoteName(column));
        if (table == QLatin1String("PartyMaster"))
            sql += QStringLiteral(" AND partycode<>?");   // a ledger that is its own TDS ledger
        const data::Params params = table == QLatin1String("PartyMaster") ? data::Params{partyCode, partyCode}
                                                                           : data::Params{partyCode};
        if (!connection.scalar(sql + QStringLiteral(" LIMIT 1"), params).isNull())
            return {ref.use, table};
    }
    return {};
}

bool ItemInUse(data::Connection &connection, const rt::Variant &itemCode)
{
    return Named(connection, QStringLiteral("select 1 from InvDtl where productcode=?"), {itemCode}) ||
           Named(connection, QStringLiteral("select 1 from GinDetl where materialcode=?"), {itemCode}) ||
           Named(connection, QStringLiteral("select 1 from PODetail where productcode=?"), {itemCode});
}

bool UnitInUse(data::Connection &connection, const rt::Variant &unitCode)
{
    return Named(connection, QStringLiteral("select 1 from InvDtl where Unitcode=?"), {unitCode}) ||
           Named(connection, QStringLiteral("select 1 from PODetail where Unitcode=?"), {unitCode});
}

bool TaxInUse(data::Connection &connection, const rt::Variant &taxCode, const rt::Variant &ledgerCode)
{
    return Named(connection, QStringLiteral("select 1 from InvHead where taxcode=? or taxcode=?"), {taxCode, ledgerCode});
}

bool TariffHeadingInUse(data::Connection &connection, const rt::Variant &chptCode)
{
    return Named(connection, QStringLiteral("select 1 from InvHead where chptcode=?"), {chptCode});
}

} // namespace masters

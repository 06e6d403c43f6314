/*
 * Holds the fixed list of standard ledgers, writes the missing ones into PartyMaster, and reads
 * and sets the default city they are given. Both writers open a transaction and take the
 * PartyMaster numbering lock before they look at any row, so desks taking the same lock cannot act
 * on the same gap twice. EnsureStandardLedgers can be run again at will: ledgers already present
 * are skipped, and with none missing it returns 0.
 */
#include "masters/standardledgers.h"
#include "common/savelocks.h"

#include "platform/data/locks.h"
#include "platform/runtime/functions.h"

namespace masters {

namespace {
// These are compared with GroupMaster's GroupName as they stand; a group that is not found puts
// its ledgers under groupcode 0.
const char *const Liabilities = "Current Liabilities";
const char *const Assets = "Current Assets";
} // namespace

// Built on the first call and shared from then on. The code alone marks a ledger as present, so
// changing one here would have that ledger made again under the new code.
const std::vector<StandardLedger> &StandardLedgers()
{
    static const std::vector<StandardLedger> ledgers = {
        {1, "Excise Duty Rec.", Liabilities},
        {2, "Edu.Cess Rec.", Liabilities},
        {3, "H.Edu.Cess Rec.", Liabilities},
        {4, "Discount on Sales", Liabilities},
        {5, "Freight on Sales", Liabilities},
        {6, "Excise Duty Payble", Assets},
        {7, "Edu.Cess Payble", Assets},
        {8, "H.Edu.Cess payble", Assets},
        {9, "Discount on Purchase", Assets},
        {10, "Freight on Purchase", Assets},
        {11, "Additional Duty on Purchase", Assets},
        {12, "packing on Sales", Liabilities},
        {13, "Tcs on Sales", Liabilities},
        {14, "Packing on Purchase", Assets},
        {15, "Extra on Purchase", Assets},
        {16, "Excise Duty Receivable cap.Goods", Assets},
        {17, "Ed.Cess Receivable cap.Goods", Assets},
        {18, "H.Edu.Cess Receivable cap.Goods", Assets},
        {19, "TDS on Account", Liabilities},
        {20, "Deduction on Account", Liabilities},
        {21, "Discount on Account", Liabilities},
        {22, "Profit and Loss A/c", Assets},
        {23, "Excise Duty Receivable cap.Goods Bal.", Assets},
        {24, "Ed.Cess Receivable cap.Goods Bal.", Assets},
        {25, "H.Edu.Cess Receivable cap.Goods Bal.", Assets},
    };
    return ledgers;
}

// Gives an empty string both when PartySetting has no row and when its city is Null.
QString DefaultCity(data::Connection &connection)
{
    const rt::Variant v = connection.scalar(QStringLiteral("SELECT DefaultCity FROM PartySetting"));
    return v.isNull() ? QString() : rt::Trim(v.toString());
}

void SetDefaultCity(data::Connection &connection, const QString &city)
{
    // Beside other desks' saves, under the parties' numbering lock: two would each find no row
    // and insert one.
    data::Transaction tx(connection);
    LockNumbering(connection, QStringLiteral("PartyMaster"));
    // The count of updated rows tells whether the row exists: 0 means there is none yet, so it is
    // inserted.
    if (connection.execute(QStringLiteral("UPDATE PartySetting SET DefaultCity=?"), {city}) == 0)
        connection.execute(QStringLiteral("INSERT INTO PartySetting (DefaultCity) VALUES (?)"), {city});
    tx.commit();
}

int EnsureStandardLedgers(data::Connection &connection, int companyCode)
{
    // Beside other desks' saves, under the parties' numbering lock from its start: whether a
    // standard ledger is there is read with another desk's committed.
    data::Transaction tx(connection);
    LockNumbering(connection, QStringLiteral("PartyMaster"));
    const QString city = DefaultCity(connection);
    int made = 0;
    for (const StandardLedger &ledger : StandardLedgers()) {
        // Looked up by code and not by name, so a ledger that was renamed still counts and is not
        // made twice.
        if (!connection.scalar(QStringLiteral("SELECT 1 FROM PartyMaster WHERE suptypecode=?"), {ledger.code}).isNull())
            continue;
        // The first group of that name; 0 when the file has none.
        const rt::Variant group = connection.scalar(
            QStringLiteral("SELECT GroupCode FROM GroupMaster WHERE GroupName=? ORDER BY rowid"),
            {QString::fromLatin1(ledger.group)});
        LockNumbering(connection, QStringLiteral("PartyMaster"));
        // Read anew for each missing ledger so that it sees the row just inserted: with a highest
        // partycode of 40, the first gets 41 and the next 42. An empty table gives Null, counted
        // as 0, so numbering starts at 1.
        const rt::Variant last = connection.scalar(QStringLiteral("SELECT MAX(partycode) FROM PartyMaster"));
        const int code = rt::CInt(rt::Variant((last.isNull() ? 0.0 : last.toDouble()) + 1));
        const QString name = QString::fromLatin1(ledger.name);
        connection.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname, "
                                          "shortname, city, groupcode, suptypecode) VALUES (?,?,?,?,?,?,?,?)"),
                           {code, companyCode, QStringLiteral("Other"), name, name, city,
                            group.isNull() ? 0 : int(group.toDouble()), ledger.code});
        ++made;
    }
    tx.commit();
    return made;
}

} // namespace masters

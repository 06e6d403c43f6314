// The 25 standard ledgers: made once each, by their fixed codes, with their groups and the
// default city; never changed once they exist.

#include "masters/standardledgers.h"
#include "tests/masters/partyfixture.h"

namespace {

using masters::EnsureStandardLedgers;

TEST_F(PartyTest, AnEmptyFileGetsAllTwentyFiveLedgersOnce)
{
    masters::SetDefaultCity(db(), QStringLiteral("Nashik"));
    EXPECT_EQ(EnsureStandardLedgers(db(), 3), 25);
    EXPECT_EQ(EnsureStandardLedgers(db(), 3), 0);

    const auto ledgers = rows(QStringLiteral(
        "SELECT p.suptypecode, p.partycode, p.partyname, p.shortname, g.GroupName, p.partytype, p.city, p.clientcode "
        "FROM PartyMaster p LEFT JOIN GroupMaster g ON g.GroupCode = p.groupcode ORDER BY p.suptypecode"));
    ASSERT_EQ(ledgers.size(), 25u);
    for (std::size_t i = 0; i < ledgers.size(); ++i) {
        const auto &expected = masters::StandardLedgers()[i];
        const QStringList &row = ledgers[i];
        EXPECT_EQ(row[0].toInt(), expected.code);
        EXPECT_EQ(row[1].toInt(), expected.code);   // consecutive codes in the table's order
        EXPECT_EQ(row[2], QString::fromLatin1(expected.name));
        EXPECT_EQ(row[3], QString::fromLatin1(expected.name));
        EXPECT_EQ(row[4], QString::fromLatin1(expected.group));
        EXPECT_EQ(row[5], QStringLiteral("Other"));
        EXPECT_EQ(row[6], QStringLiteral("Nashik"));
        EXPECT_EQ(row[7], QStringLiteral("3"));
    }
    // The sides as the books want them: "Rec." under liabilities, "Payble" under assets.
    EXPECT_EQ(ledgers[0][4], QStringLiteral("Current Liabilities"));
    EXPECT_EQ(ledgers[5][4], QStringLiteral("Current Assets"));
    EXPECT_EQ(ledgers[21][2], QStringLiteral("Profit and Loss A/c"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM opledger")), QStringLiteral("0"));
}

TEST_F(PartyTest, OnlyTheMissingLedgerIsMadeAndRenamedOnesStay)
{
    addParty(1, QStringLiteral("Acme Tools"));
    EnsureStandardLedgers(db(), 3);
    db().execute(QStringLiteral("DELETE FROM PartyMaster WHERE suptypecode=13"));
    db().execute(QStringLiteral("UPDATE PartyMaster SET partyname='Freight Outward', groupcode=3 WHERE suptypecode=5"));

    EXPECT_EQ(EnsureStandardLedgers(db(), 4), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT partycode, partyname, groupcode, clientcode FROM PartyMaster WHERE suptypecode=13")),
              (std::vector<QStringList>{{"27", "Tcs on Sales", "2", "4"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT partyname, groupcode FROM PartyMaster WHERE suptypecode=5")),
              (std::vector<QStringList>{{"Freight Outward", "3"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE suptypecode BETWEEN 1 AND 25")),
              QStringLiteral("25"));
}

TEST_F(PartyTest, AMissingGroupGivesGroupCodeZeroForGood)
{
    db().execute(QStringLiteral("DELETE FROM GroupMaster WHERE GroupName='Current Assets'"));
    EnsureStandardLedgers(db(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE groupcode=0")), QStringLiteral("15"));
    db().execute(QStringLiteral("INSERT INTO GroupMaster (GroupCode, GroupName) VALUES (40, 'Current Assets')"));
    EnsureStandardLedgers(db(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE groupcode=0")), QStringLiteral("15"));
}

TEST_F(PartyTest, APartyNamedLikeALedgerIsNotThatLedger)
{
    addParty(1, QStringLiteral("Freight on Sales"));
    EnsureStandardLedgers(db(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partyname='Freight on Sales'")),
              QStringLiteral("2"));
}

TEST_F(PartyTest, NoFileCanHoldOneCodeTwice)
{
    EnsureStandardLedgers(db(), 3);
    EXPECT_NE(testsupport::errorNumber([&] {
                  db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, suptypecode) VALUES (99, 'x', 7)"));
              }),
              0);
}

} // namespace

// The 25 standard ledgers: made once each, by their fixed codes, with their groups and the
// default city; never changed once they exist.

#include "masters/standardledgers.h"
#include "tests/masters/partyfixture.h"

#include <iterator>

namespace {

using masters::EnsureStandardLedgers;

// One expected row of PartyMaster. The code is compared with suptypecode and, in a file without
// other parties, with partycode too; the name is compared with both partyname and shortname, and
// the group with the name found through groupcode.
struct Ledger {
    int code;
    const char *name;
    const char *group;
};

// The ledgers the books need, in the order they are looked for and made, each with the group it
// lies under: the sales side and the account ledgers under "Current Liabilities", the purchase
// side and the profit and loss ledger under "Current Assets".
const Ledger Ledgers[] = {
    {1, "Excise Duty Rec.", "Current Liabilities"},
    {2, "Edu.Cess Rec.", "Current Liabilities"},
    {3, "H.Edu.Cess Rec.", "Current Liabilities"},
    {4, "Discount on Sales", "Current Liabilities"},
    {5, "Freight on Sales", "Current Liabilities"},
    {6, "Excise Duty Payble", "Current Assets"},
    {7, "Edu.Cess Payble", "Current Assets"},
    {8, "H.Edu.Cess payble", "Current Assets"},
    {9, "Discount on Purchase", "Current Assets"},
    {10, "Freight on Purchase", "Current Assets"},
    {11, "Additional Duty on Purchase", "Current Assets"},
    {12, "packing on Sales", "Current Liabilities"},
    {13, "Tcs on Sales", "Current Liabilities"},
    {14, "Packing on Purchase", "Current Assets"},
    {15, "Extra on Purchase", "Current Assets"},
    {16, "Excise Duty Receivable cap.Goods", "Current Assets"},
    {17, "Ed.Cess Receivable cap.Goods", "Current Assets"},
    {18, "H.Edu.Cess Receivable cap.Goods", "Current Assets"},
    {19, "TDS on Account", "Current Liabilities"},
    {20, "Deduction on Account", "Current Liabilities"},
    {21, "Discount on Account", "Current Liabilities"},
    {22, "Profit and Loss A/c", "Current Assets"},
    {23, "Excise Duty Receivable cap.Goods Bal.", "Current Assets"},
    {24, "Ed.Cess Receivable cap.Goods Bal.", "Current Assets"},
    {25, "H.Edu.Cess Receivable cap.Goods Bal.", "Current Assets"},
};

TEST_F(PartyTest, AnEmptyFileGetsAllTwentyFiveLedgersOnce)
{
    // The city has to be set first, since it is written into the ledgers as they are made.
    masters::SetDefaultCity(db(), QStringLiteral("Nashik"));
    // The result is the number of ledgers made by this call: 25 in an empty file, then 0 because
    // every code is found. The 3 comes back as clientcode.
    EXPECT_EQ(EnsureStandardLedgers(db(), 3), 25);
    EXPECT_EQ(EnsureStandardLedgers(db(), 3), 0);

    // The left join keeps a ledger whose group cannot be found, so that it fails on the group name
    // instead of dropping out of the list. The order by suptypecode lines row i up with
    // Ledgers[i].
    const auto ledgers = rows(QStringLiteral(
        "SELECT p.suptypecode, p.partycode, p.partyname, p.shortname, g.GroupName, p.partytype, p.city, p.clientcode, "
        "p.TAXNAME, p.usercode FROM PartyMaster p LEFT JOIN GroupMaster g ON g.GroupCode = p.groupcode "
        "ORDER BY p.suptypecode"));
    // An ASSERT, because the loop runs over the rows read and indexes Ledgers with the same i: a
    // 26th row would read past the array.
    ASSERT_EQ(ledgers.size(), std::size(Ledgers));
    for (std::size_t i = 0; i < ledgers.size(); ++i) {
        const Ledger &expected = Ledgers[i];
        const QStringList &row = ledgers[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(row[0].toInt(), expected.code);
        EXPECT_EQ(row[1].toInt(), expected.code);   // consecutive codes in the table's order
        EXPECT_EQ(row[2], QString::fromLatin1(expected.name));
        EXPECT_EQ(row[3], QString::fromLatin1(expected.name));
        EXPECT_EQ(row[4], QString::fromLatin1(expected.group));
        EXPECT_EQ(row[5], QStringLiteral("Other"));
        EXPECT_EQ(row[6], QStringLiteral("Nashik"));
        EXPECT_EQ(row[7], QStringLiteral("3"));
        // The helper writes a database null as "<null>", so an empty string here would fail.
        EXPECT_EQ(row[8], QStringLiteral("<null>")) << "made without a tax name";
        EXPECT_EQ(row[9], QStringLiteral("<null>"));
    }
    // Making the ledgers must leave no opening balance rows behind.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM opledger")), QStringLiteral("0"));
}

TEST_F(PartyTest, OnlyTheMissingLedgerIsMadeAndRenamedOnesStay)
{
    // The party takes partycode 1, so the ledgers get 2 to 26 and partycode no longer equals
    // suptypecode.
    addParty(1, QStringLiteral("Acme Tools"));
    EnsureStandardLedgers(db(), 3);
    db().execute(QStringLiteral("DELETE FROM PartyMaster WHERE suptypecode=13"));
    // Both the name and the group differ from the defaults now, so a call that restored either
    // would show.
    db().execute(QStringLiteral("UPDATE PartyMaster SET partyname='Freight Outward', groupcode=3 WHERE suptypecode=5"));

    // Another client number than the first call's, which tells the remade row from the old ones.
    EXPECT_EQ(EnsureStandardLedgers(db(), 4), 1);
    // The deleted ledger had partycode 14. The new one takes the largest code plus one, 26 + 1 =
    // 27, and does not fill the gap.
    EXPECT_EQ(rows(QStringLiteral("SELECT partycode, partyname, groupcode, clientcode FROM PartyMaster WHERE suptypecode=13")),
              (std::vector<QStringList>{{"27", "Tcs on Sales", "2", "4"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT partyname, groupcode FROM PartyMaster WHERE suptypecode=5")),
              (std::vector<QStringList>{{"Freight Outward", "3"}}));
    // The ordinary party is not counted, as its suptypecode lies outside 1 to 25.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE suptypecode BETWEEN 1 AND 25")),
              QStringLiteral("25"));
}

// The group is looked up when a ledger is made and not again afterwards. A group created later
// does not repair the zero.
TEST_F(PartyTest, AMissingGroupGivesGroupCodeZeroForGood)
{
    db().execute(QStringLiteral("DELETE FROM GroupMaster WHERE GroupName='Current Assets'"));
    EnsureStandardLedgers(db(), 3);
    // Fifteen of the table's entries lie under "Current Assets": codes 6 to 11, 14 to 18 and 22 to
    // 25, which is 6 + 5 + 4.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE groupcode=0")), QStringLiteral("15"));
    db().execute(QStringLiteral("INSERT INTO GroupMaster (GroupCode, GroupName) VALUES (40, 'Current Assets')"));
    // All 25 codes exist by now, so this call makes nothing and leaves the fifteen zeros alone.
    EnsureStandardLedgers(db(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE groupcode=0")), QStringLiteral("15"));
}

// Ledgers are recognised by suptypecode, not by name. The party does not stand in for ledger 5,
// which is made beside it, giving two rows with one name.
TEST_F(PartyTest, APartyNamedLikeALedgerIsNotThatLedger)
{
    addParty(1, QStringLiteral("Freight on Sales"));
    EnsureStandardLedgers(db(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partyname='Freight on Sales'")),
              QStringLiteral("2"));
}

// Kept apart from the unguarded look-up and insert: a unique index lets no file hold one code
// twice, so two desks saving at once cannot make a ledger twice.
TEST_F(PartyTest, NoFileCanHoldOneCodeTwice)
{
    EnsureStandardLedgers(db(), 3);
    // Partycode 99 is free, so the clash is the second 7 in suptypecode. Any error number will do;
    // 0 would mean that the insert went through.
    EXPECT_NE(testsupport::errorNumber([&] {
                  db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, suptypecode) VALUES (99, 'x', 7)"));
              }),
              0);
}

} // namespace

// Production entries on a company file: numbers, the explosion with rates and stock, the one
// write of head and lines and what the shared stock query then counts.

#include "common/stockonhand.h"
#include "platform/data/locks.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/wipentry.h"
#include "schema/schema.h"
#include "tests/production/productionfixture.h"
#include "tests/support/serverdb.h"

#include <limits>

using namespace production;

namespace {

class WipEntryTest : public ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        // FAN-1 made from 2.5 of S-1 and 1 of W-1; openings on 01/04/2008.
        addBill(1, 1, 1, {{5, 2.5, 0}, {6, 1, 0.1}});
        db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES "
                                    "(1, '2008-04-01', 0), (5, '2008-04-01', 100), (6, '2008-04-01', 50)"));
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname) VALUES "
                                    "(4, 3, 'Customer', 'Rao Traders')"));
    }
    double onHand(int item) { return stock::onHand(db(), item, rt::Date::fromYmd(2008, 12, 31)); }
    WipEntry batch(double qty, const QString &type = QStringLiteral("WIP"))
    {
        WipEntry e;
        e.date = rt::Date::fromYmd(2008, 6, 10);
        e.type = type;
        e.partNo = QStringLiteral("FAN-1");
        e.description = QStringLiteral("Table Fan");
        e.quantity = qty;
        e.batch = QStringLiteral("5");
        e.step = 1;
        e.partyName = QStringLiteral("Rao Traders");
        e.lines = explodeForEntry(db(), 0, 1, 1, qty, e.date, 0).lines;
        return e;
    }
    std::int32_t save(const WipEntry &e, bool editing = false, bool requno = false)
    {
        const WipSave s = saveWipEntry(db(), e, editing, requno);
        EXPECT_TRUE(s.saved) << s.refusal.toStdString();
        return s.entryNo;
    }
    QString one(const QString &sql) { return rt::CStr(db().scalar(sql)); }
};

TEST_F(WipEntryTest, NumbersRunOverEveryTypeAndCompanyAndTheSaveTakesThemAgain)
{
    EXPECT_EQ(nextWipNumbers(db()).entryNo, 1);
    EXPECT_EQ(nextWipNumbers(db()).batch, 1);
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, type, clientcode, bno) VALUES (7, 'Transfer', 9, 40), "
                                "(3, 'WIP', 3, 12)"));
    EXPECT_EQ(nextWipNumbers(db()).entryNo, 8);
    EXPECT_EQ(nextWipNumbers(db()).batch, 41);
    WipEntry e = batch(1);
    e.entryNo = 2; // proposed before another desk saved
    EXPECT_EQ(save(e), 8);
}

TEST_F(WipEntryTest, ExplosionRatesStockAndTotals)
{
    addBill(2, 4, 2, {{5, 1, 0}});                       // Motor: bills only for version 2
    EXPECT_TRUE(explodeForEntry(db(), 0, 4, 1, 5, rt::Date::fromYmd(2008, 6, 10), 0).lines.empty());
    EXPECT_EQ(explodeForEntry(db(), 0, 4, 1, 5, rt::Date::fromYmd(2008, 6, 10), 0).productRate, 0);

    const WipExplosion none = explodeForEntry(db(), 0, 1, 1, 0, rt::Date::fromYmd(2008, 6, 10), 0);
    ASSERT_EQ(none.lines.size(), 2u);
    EXPECT_EQ(none.lines[0].consumes, 0);
    EXPECT_EQ(none.lines[0].amount, 0);
    EXPECT_EQ(none.lines[0].stock, 100);                 // the stock itself
    EXPECT_EQ(none.childItems, QStringLiteral("S-1,Steel Rod/W-1,Washer/"));

    // 0.25 of a material at 13.3333 the unit: 3.3333 a product, 33.33 for ten.
    addBill(3, 2, 1, {{3, 0.25, 0}});
    db().execute(QStringLiteral("UPDATE ProductMaster SET rate=13.3333 WHERE ProductCode=3"));
    const WipExplosion pin = explodeForEntry(db(), 0, 2, 1, 10, rt::Date::fromYmd(2008, 6, 10), 0);
    ASSERT_EQ(pin.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(pin.lines[0].rate, 3.3333);
    EXPECT_EQ(rt::Format(rt::Variant(pin.lines[0].amount), QStringLiteral("0.00")), QStringLiteral("33.33"));
    EXPECT_DOUBLE_EQ(pin.lines[0].consumes, 2.5);

    // The month the year ends in gives the rate, whatever the batch date; else the item's own.
    run::YearEndDate = rt::Date::fromYmd(2008, 3, 31);
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, RATE) VALUES (5, '2008-03-15', 50), "
                                "(6, '2007-04-10', 7)"));
    const WipExplosion june = explodeForEntry(db(), 0, 1, 1, 1, rt::Date::fromYmd(2007, 6, 10), 0);
    ASSERT_EQ(june.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(june.lines[0].rate, 125);           // 2.5 x 50 (March 2008)
    EXPECT_DOUBLE_EQ(june.lines[1].rate, 1);             // Washer: only an April rate, so its own 1

    // Line rates 1.25 and 2.5: a product rate of 3.75.
    WipExplosion two;
    two.lines.resize(2);
    two.lines[0].rate = 1.25;
    two.lines[1].rate = 2.5;
    totalExplosion(two);
    EXPECT_EQ(rt::Format(rt::Variant(two.productRate), QStringLiteral("00.000")), QStringLiteral("03.750"));

    // An item conversion of the same item and version is never exploded.
    addBill(9, 1, 1, {{4, 1, 0}}, "conversion");
    EXPECT_EQ(explodeForEntry(db(), 0, 1, 1, 1, rt::Date::fromYmd(2008, 6, 10), 0).lines.size(), 2u);
    EXPECT_TRUE(explodeForEntry(db(), 9, 1, 1, 1, rt::Date::fromYmd(2008, 6, 10), 0).lines.empty());
}

TEST_F(WipEntryTest, StockFollowsSavesEditsAndDeletes)
{
    WipEntry e = batch(10);
    const std::int32_t n = save(e);
    EXPECT_EQ(onHand(1), 10);
    EXPECT_EQ(onHand(5), 75);                            // 100 - 10 x 2.5
    EXPECT_EQ(one(QStringLiteral("select rem || '/' || partycode || '/' || bno from wipHeader")),
              QStringLiteral("Y/4/5"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from wipDetail where partycode=4 and ITEMCODE=1")), QStringLiteral("2"));

    // Shown and changed: every column comes back; the edit rewrites in place.
    WipEntry shown;
    ASSERT_TRUE(readWipEntry(db(), n, shown));
    EXPECT_EQ(shown.partyName, QStringLiteral("Rao Traders"));
    ASSERT_EQ(shown.lines.size(), 2u);
    EXPECT_EQ(shown.lines[0].consumes, 25);
    const QString time = one(QStringLiteral("select TIMEALL from wipHeader"));
    // Counted back: the entry's own 25 do not make its stock short.
    EXPECT_EQ(explodeForEntry(db(), 0, 1, 1, 12, shown.date, n).lines[0].stock, 70);
    shown.quantity = 12;
    shown.lines = explodeForEntry(db(), 0, 1, 1, 12, shown.date, n).lines;
    save(shown, true);
    EXPECT_EQ(onHand(1), 12);
    EXPECT_EQ(onHand(5), 70);
    EXPECT_EQ(one(QStringLiteral("select count(*) || '/' || max(EntryNO) from wipHeader")), QStringLiteral("1/%1").arg(n));
    EXPECT_EQ(one(QStringLiteral("select TIMEALL from wipHeader")), time);

    // A failure after two lines: nothing of the change stays.
    shown.lines.push_back(shown.lines[1]);
    shown.quantity = 20;
    db().execute(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON wipDetail WHEN NEW.srno=3 "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_THROW(saveWipEntry(db(), shown, true, false), rt::Error);
    EXPECT_EQ(onHand(1), 12);
    EXPECT_EQ(onHand(5), 70);
    db().execute(QStringLiteral("DROP TRIGGER fail"));

    EXPECT_TRUE(deleteWipEntry(db(), n));
    EXPECT_EQ(onHand(1), 0);
    EXPECT_EQ(onHand(5), 100);
    EXPECT_EQ(one(QStringLiteral("select count(*) from wipDetail")), QStringLiteral("0"));
}

TEST_F(WipEntryTest, AnEntryOfAHundredAndTwentyLinesStoresEveryLineWithItsMaterial)
{
    // 120 lines, the two materials in turn: the save finds and writes a hundred to a statement.
    WipEntry e = batch(1);
    const std::vector<WipLine> two = e.lines;
    e.lines.clear();
    for (int i = 0; i < 60; ++i)
        e.lines.insert(e.lines.end(), two.begin(), two.end());
    const std::int32_t n = save(e);
    const auto of = [&](const char *what) {
        return one(QStringLiteral("select %1 from wipDetail where entryno=%2")
                       .arg(QLatin1String(what), QString::number(n)));
    };
    EXPECT_EQ(of("count(*)"), QStringLiteral("120"));
    EXPECT_EQ(of("count(distinct srno)"), QStringLiteral("120"));
    EXPECT_EQ(of("min(srno)"), QStringLiteral("1"));
    EXPECT_EQ(of("max(srno)"), QStringLiteral("120"));
    EXPECT_EQ(of("sum(productqty)"), QStringLiteral("210"));
    EXPECT_EQ(of("sum(case when MaterialProdCode = case when cast(srno as integer) % 2 = 1 then 5 else 6 end "
                 "then 1 else 0 end)"),
              QStringLiteral("120"))
        << "each line keeps its own material";
    EXPECT_EQ(onHand(5), -50);   // 100 - 60 x 2.5
}

TEST_F(WipEntryTest, InspectionMarkStaysUnlessTheBatchChanges)
{
    WipEntry e = batch(4);
    e.entryNo = save(e);
    db().execute(QStringLiteral("UPDATE wipHeader SET rem='N'"));
    e.remark = QStringLiteral("rechecked");
    save(e, true);
    EXPECT_EQ(one(QStringLiteral("select rem from wipHeader")), QStringLiteral("N"));
    e.quantity = 5;
    save(e, true);
    EXPECT_EQ(one(QStringLiteral("select rem from wipHeader")), QStringLiteral("Y"));
}

TEST_F(WipEntryTest, RefusalsWriteNothing)
{
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, type, clientcode, bno, productcode) "
                                "VALUES (7, 'Transfer', 3, 40, 6)"));
    struct Case {
        const char *name;
        std::function<void(WipEntry &)> change;
        bool editing;
        bool requno;
        QString refusal;
    };
    const std::vector<Case> cases = {
        {"a transfer's number", [](WipEntry &e) { e.entryNo = 7; }, true, false,
         QStringLiteral("Entry No. 7 Is Not A Production Entry")},
        {"a product no item names", [](WipEntry &e) { e.description = QStringLiteral("Fan"); }, false, false,
         QStringLiteral("Item Not Found : FAN-1 / Fan")},
        {"a material no item names", [](WipEntry &e) { e.lines[1].partNo = QStringLiteral("W-9"); }, false, false,
         QStringLiteral("Item Not Found : W-9 / Washer")},
        {"a batch with decimals", [](WipEntry &e) { e.batch = QStringLiteral("1.5"); }, false, false,
         QStringLiteral("Batch No Must Be A Whole Number")},
        {"short stock with requno", [](WipEntry &) {}, false, true,
         QStringLiteral("Please  Quantity More Than Zero S-1 /  Steel Rod=-2 ")},
        // Figures the books cannot hold, on the head and on a line.
        {"an infinite quantity", [](WipEntry &e) { e.quantity = std::numeric_limits<double>::infinity(); }, false, false,
         QStringLiteral("Quantity Cannot Be Saved: infinite Is No Amount (The Largest Is 9999999999.99)")},
        {"a rate not a number", [](WipEntry &e) { e.rate = std::numeric_limits<double>::quiet_NaN(); }, false, false,
         QStringLiteral("Rate Cannot Be Saved: not a number Is No Amount (The Largest Is 9999999999.99)")},
        {"a line amount of 1e15", [](WipEntry &e) { e.lines[0].amount = 1e15; }, false, false,
         QStringLiteral("Line 1, Amount Cannot Be Saved: 1000000000000000 Is No Amount (The Largest Is 9999999999.99)")},
        {"a negative quantity", [](WipEntry &e) { e.quantity = -5; }, false, false,
         QStringLiteral("Quantity Cannot Be Saved: -5 Is Below Zero")},
        {"a negative line rate", [](WipEntry &e) { e.lines[1].rate = -1.5; }, false, false,
         QStringLiteral("Line 2, Rate Cannot Be Saved: -1.5 Is Below Zero")},
    };
    for (const Case &c : cases) {
        WipEntry e = batch(40.8);   // 102 of the 100 Steel Rod
        c.change(e);
        const WipSave s = saveWipEntry(db(), e, c.editing, c.requno);
        EXPECT_FALSE(s.saved) << c.name;
        EXPECT_EQ(s.refusal, c.refusal) << c.name;
        EXPECT_EQ(one(QStringLiteral("select count(*) || '/' || sum(productcode) from wipHeader")), QStringLiteral("1/6"))
            << c.name;
        EXPECT_EQ(one(QStringLiteral("select count(*) from wipDetail")), QStringLiteral("0")) << c.name;
    }
    // The scrap leaves the stock with the consumption: 40 fans take 40 of the 50 Washers, and 12
    // of scrap typed on the line make 52.
    WipEntry scrapped = batch(40);
    scrapped.lines[1].scrapQty = 12;
    EXPECT_EQ(saveWipEntry(db(), scrapped, false, true).refusal,
              QStringLiteral("Please  Quantity More Than Zero W-1 /  Washer=-2 "));
    EXPECT_EQ(one(QStringLiteral("select count(*) from wipDetail")), QStringLiteral("0"));
    // The same short batch: saved as "SINGLE", and as "WIP" with requno off.
    save(batch(40.8, QStringLiteral("SINGLE")), false, true);
    save(batch(40.8), false, false);
    // Two desks, one after the other inside their writes: the second sees the first's lines.
    db().execute(QStringLiteral("DELETE FROM wipHeader WHERE type<>'Transfer'"));
    db().execute(QStringLiteral("DELETE FROM wipDetail"));
    const WipEntry half = batch(30);                     // 75 of 100: each alone would do
    EXPECT_TRUE(saveWipEntry(db(), half, false, true).saved);
    EXPECT_FALSE(saveWipEntry(db(), half, false, true).saved);
}

// Another desk's save on its own connection: the party's opening rows are written in its own
// write, so a refused save leaves none and a save neither waits on this desk nor commits apart.
TEST_F(WipEntryTest, ASaveOnAnotherConnectionWritesItsOpeningRowsInItsOwnWrite)
{
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    const WipSave refused = saveWipEntry(other, batch(60), false, true);   // 150 of S-1 wanted, 100 there
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM opparty")), QStringLiteral("0"));
    const WipSave s = saveWipEntry(other, batch(4), false, true);
    EXPECT_TRUE(s.saved) << s.refusal.toStdString();
    EXPECT_EQ(one(QStringLiteral("SELECT group_concat(Productcode) FROM (SELECT Productcode FROM opparty WHERE PARTYCODE=4 "
                                 "ORDER BY Productcode)")),
              QStringLiteral("1,5,6"));
    EXPECT_FALSE(other.inTransaction());
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(WipEntryTest, ABatchDatedBackMayNotTakeALaterDayBelowNothing)
{
    // 38 fans on 05/07 take 95 of the 100 Steel Rod: 5 are left from then on.
    WipEntry later = batch(38);
    later.date = rt::Date::fromYmd(2008, 7, 5);
    save(later, false, true);
    struct Case {
        const char *name;
        int month, day;
        double quantity;
        QString refusal;
    } cases[] = {{"2 on 01/06 take the last 5", 6, 1, 2, {}},
                 {"1 more on 01/06 leaves 05/07 at -2.5", 6, 1, 1, QStringLiteral("Please  Quantity More Than Zero S-1 /  Steel Rod=-2.5 ")},
                 {"after 05/07 the stock of that day", 7, 6, 1, QStringLiteral("Please  Quantity More Than Zero S-1 /  Steel Rod=-2.5 ")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WipEntry e = batch(c.quantity);
        e.date = rt::Date::fromYmd(2008, c.month, c.day);
        e.lines = explodeForEntry(db(), 0, 1, 1, c.quantity, e.date, 0).lines;
        const WipSave s = saveWipEntry(db(), e, false, true);
        EXPECT_EQ(s.saved, c.refusal.isEmpty());
        EXPECT_EQ(s.refusal, c.refusal);
    }
    EXPECT_DOUBLE_EQ(onHand(5), 0);
}

TEST_F(WipEntryTest, AMaterialOnTwoLinesNamesTheLineThatIsShort)
{
    // 20 fans take 50 of the Steel Rod on the first line; a second line of it takes 50.1 more.
    WipEntry e = batch(20);
    WipLine again = e.lines[0];
    again.consumes = 50.1;
    e.lines.push_back(again);
    const WipSave s = saveWipEntry(db(), e, false, true);
    EXPECT_FALSE(s.saved);
    // The shortage in the figure typed, not the binary difference of 100 - 50 - 50.1.
    EXPECT_EQ(s.refusal, QStringLiteral("Please  Quantity More Than Zero S-1 /  Steel Rod=-0.1 (Line 3) "));
    // Lines that take the stock to exactly nothing pass: 0.1 + 0.2 of 0.3 is none short.
    db().execute(QStringLiteral("UPDATE OPDSAPRODUCT SET QTY = 50.3 WHERE Productcode = 5"));
    e.lines[0].consumes = 50;
    e.lines[2].consumes = 0.1;
    WipLine third = e.lines[0];
    third.consumes = 0.2;
    e.lines.push_back(third);
    EXPECT_TRUE(saveWipEntry(db(), e, false, true).saved);
}

} // namespace

// Two desks' edits that check the stock of one material, as the production screen saves them
// beside other desks: the second's check waits for the first's save, and once that has committed
// it is refused on what the first took. A batch that checks no stock (and moves none) writes
// beside the first on a server; a file holds every save for the first.
TEST_F(WipEntryTest, TwoDesksCheckingOneMaterialsStockTakeTurns)
{
    const std::int32_t first = save(batch(10)), second = save(batch(10));   // 25 + 25 of S-1's 100
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    other.setBusyTimeout(150);
    WipEntry a = batch(30), b = batch(30);   // 75 each: either with the other's 25 makes 100
    a.entryNo = first;
    b.entryNo = second;
    {
        data::Transaction held(db());
        ASSERT_TRUE(saveWipEntry(db(), a, true, true).saved);
        EXPECT_EQ(testsupport::errorNumber([&] { saveWipEntry(other, b, true, true); }), rt::err::Busy);
        EXPECT_FALSE(other.inTransaction());
        const long single = testsupport::errorNumber([&] {
            EXPECT_TRUE(saveWipEntry(other, batch(1, QStringLiteral("SINGLE")), false, true).saved);
        });
        EXPECT_EQ(single, testsupport::onServerEngine() ? 0 : rt::err::Busy);
        held.commit();
    }
    const WipSave refused = saveWipEntry(other, b, true, true);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.refusal, QStringLiteral("Please  Quantity More Than Zero S-1 /  Steel Rod=-50 "));
    EXPECT_EQ(one(QStringLiteral("select productqty from wipHeader where EntryNO=%1").arg(second)), QStringLiteral("10"));
    EXPECT_EQ(onHand(5), 0);
}

// The stock of an item on hand: the latest opening on or before the date, then each stock-moving
// kind in and out, the settings that take a kind in or leave it out, and the dates that bound it.

#include "common/stockkinds.h"
#include "common/stockonhand.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

namespace {

constexpr int Item = 100, Other = 101;

class StockOnHandTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        db.execute("INSERT INTO Utility (E, D, K, J, chkdbselection) VALUES ('N', 'N', 'N', 'N', 'N')");
        db.execute("INSERT INTO ProductMaster (ProductCode, PartNo) VALUES (100, 'A'), (101, 'B')");
        db.execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (100, '2008-04-01', 40), "
                   "(100, '2008-07-01', 100), (101, '2008-04-01', 7)");
    }
    // The item's figure, which the statement for every item (the lookups' work table) and the one
    // for several items (a document's lines) must give too.
    double at(int y, int m, int d, int item = Item)
    {
        const rt::Date date = rt::Date::fromYmd(y, m, d);
        const double one = stock::onHand(db, item, date);
        stock::fillItemStock(db, date);
        const rt::Variant all = db.scalar("select stock from temp.tmpItemStock where ProductCode=?", {item});
        EXPECT_EQ(all.isNull() ? 0.0 : all.toDouble(), one) << "every item's statement at " << date.toIso().toStdString();
        const std::map<std::int32_t, double> several = stock::onHandOf(db, {item, Other, item, 555}, date);
        EXPECT_EQ(several.size(), item == Other ? 2u : 3u);
        EXPECT_EQ(several.at(item), one) << "several items' statement at " << date.toIso().toStdString();
        EXPECT_EQ(several.at(555), 0);
        return one;
    }
    int entry = 1;
    void invoice(const char *entrytype, const char *invtype, const char *date, double quantity, int item = Item)
    {
        db.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype) VALUES (?, ?, ?, ?, ?)",
                   {entry, entry, date, entrytype, invtype});
        db.execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (?, ?, ?, ?)",
                   {entry, entry, item, quantity});
        ++entry;
    }
};

TEST_F(StockOnHandTest, TheLatestOpeningOnOrBeforeTheDateStartsTheCount)
{
    EXPECT_EQ(at(2008, 3, 31), 0);
    EXPECT_EQ(at(2008, 4, 1), 40);
    EXPECT_EQ(at(2008, 6, 30), 40);
    EXPECT_EQ(at(2008, 7, 1), 100);
    invoice("Invoice", "EI", "2008-06-10", 5);   // before the July opening: counted only in June
    EXPECT_EQ(at(2008, 6, 30), 35);
    EXPECT_EQ(at(2008, 7, 2), 100);
    EXPECT_EQ(at(2008, 7, 2, Other), 7);
}

TEST_F(StockOnHandTest, EachKindMovesTheStockItsWay)
{
    struct Case {
        const char *entrytype, *invtype;
        double change;
    } cases[] = {
        {"Purchase", "SupPurchase", +10},  {"Material RECEIPT", "MR", +3}, {"Invoice", "Salesrejection", +2},
        {"Invoice", "CN", +1},             {"Invoice", "EI", -4},          {"Invoice", "LI", -6},
        {"Outward", "CO", -5},             {"IssueSlip", "IS", -2},        {"Invoice", "Purchaserejection", -3},
        {"Invoice", "DN", -1},             {"DC", "SUBCDC", 0},            {"Invoice", "PI", 0},
        {"Invoice", "SI", 0},
    };
    double expected = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.entrytype) + "/" + c.invtype);
        invoice(c.entrytype, c.invtype, "2008-08-01", std::abs(c.change) + (c.change == 0 ? 9 : 0));
        expected += c.change;
        EXPECT_DOUBLE_EQ(at(2008, 8, 1), expected);
    }
    // Production and goods inward.
    db.execute("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, productqty, type) VALUES "
               "(1, '2008-08-02', 100, 8, 'WIP'), (2, '2008-08-02', 100, 3, 'Transfer'), (3, '2008-08-02', 55, 1, 'WIP')");
    db.execute("INSERT INTO wipDetail (entryno, MaterialProdCode, productqty, SCRAPQTY) VALUES "
               "(3, 100, 2, 1), (2, 100, 4, 0)");
    expected += 8 - 3 - 2 - 1 + 4;
    EXPECT_DOUBLE_EQ(at(2008, 8, 2), expected);
    db.execute("INSERT INTO GINHead (entryno, Ginno, Gindate, entrytype) VALUES (1, 1, '2008-08-03', 'AgPO'), "
               "(2, 2, '2008-08-03', 'Inward')");
    db.execute("INSERT INTO GINdetl (entryno, ginno, materialcode, okqty, STOCKEFFECT) VALUES (1, 1, 100, 20, 'N'), "
               "(2, 2, 100, 6, 'Y'), (2, 2, 100, 50, 'N')");
    expected += 6;   // the purchase bills count, not the notes against order (D = "N")
    EXPECT_DOUBLE_EQ(at(2008, 8, 3), expected);
}

TEST_F(StockOnHandTest, SettingsTakeKindsInAndOut)
{
    invoice("Purchase", "SupPurchase", "2008-08-01", 10);
    invoice("Invoice", "LI", "2008-08-01", 6);
    invoice("IssueSlip", "IS", "2008-08-01", 2);
    invoice("DC", "SUBCDC", "2008-08-01", 9);
    db.execute("INSERT INTO GINHead (entryno, Ginno, Gindate, entrytype) VALUES (1, 1, '2008-08-01', 'AgPO')");
    db.execute("INSERT INTO GINdetl (entryno, ginno, materialcode, okqty) VALUES (1, 1, 100, 20)");
    EXPECT_DOUBLE_EQ(at(2008, 8, 1), 100 + 10 - 6 - 2);
    db.execute("UPDATE Utility SET D='Y', K='Y', J='Y', chkdbselection='Y'");
    EXPECT_DOUBLE_EQ(at(2008, 8, 1), 100 + 20 - 9);
}

// The switches as far as the file holds them: a column it lacks is off and the others are read;
// a read that fails otherwise (the settings out of reach) is no switch off but an error.
TEST_F(StockOnHandTest, TheSwitchesAreReadAsFarAsTheFileHoldsThem)
{
    db.execute("UPDATE Utility SET D='Y', K='N', J='Y', chkdbselection='Y', I='Y'");
    const auto read = [this] {
        const stock::KindSettings s = stock::kindSettings(db);
        return QStringList{s.d, s.k, s.j, s.issueSlips, s.i};
    };
    EXPECT_EQ(read(), (QStringList{"Y", "N", "Y", "Y", "Y"}));
    db.execute("ALTER TABLE Utility RENAME COLUMN I TO Iheld");
    EXPECT_EQ(read(), (QStringList{"Y", "N", "Y", "Y", ""}));
    db.execute("ALTER TABLE Utility RENAME TO UtilityHeld");
    EXPECT_THROW(read(), rt::Error);
}

// Kinds read from the same lines in one pass still find their lines each by their own rule: an
// issue slip's by its entry number alone, an invoice's by the challan number as well; a kind's
// code in other letters is the same kind.
TEST_F(StockOnHandTest, EachKindFindsItsLinesByItsOwnRule)
{
    db.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype) VALUES "
               "(1, 11, '2008-08-01', 'IssueSlip', 'IS'), (2, 12, '2008-08-01', 'Invoice', 'EI'), "
               "(3, 13, '2008-08-01', 'invoice', 'ei'), (4, 14, '2008-08-01', 'Material RECEIPT', 'MR')");
    db.execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES "
               "(1, 99, 100, 2), (1, 11, 100, 3), (2, 99, 100, 50), (2, 12, 100, 4), (3, 13, 100, 1), "
               "(4, 14, 100, 6), (4, 98, 100, 70)");
    EXPECT_DOUBLE_EQ(at(2008, 8, 1), 100 - 2 - 3 - 4 - 1 + 6);
    EXPECT_DOUBLE_EQ(at(2008, 7, 31), 100);
}

} // namespace

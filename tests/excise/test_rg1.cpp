// The daily stock account (RG1) over the April and May 2008 month: the account by heading and by
// item with its carry into the next month, the nil listings, the duties of a line, the periods
// that carry nothing, the screen's key, dates and prints, and the openings panel.

#include "excise/frmrptdsa.h"
#include "excise/rg1.h"
#include "tests/support/excisemonth.h"

#include "common/frmfind.h"
#include "common/stockonhand.h"
#include "common/screenregistry.h"
#include "excise/excisescreens.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "tests/excise/excisemonthfixture.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>

namespace {

namespace month = testsupport::excisemonth;
using excise::DsaKey;

rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

const rt::Date April1 = day(2008, 4, 1), April30 = day(2008, 4, 30), May1 = day(2008, 5, 1), May31 = day(2008, 5, 31);
const QString N = QStringLiteral("<null>");

class DsaTest : public ExciseMonthTest {
protected:
    void SetUp() override
    {
        ExciseMonthTest::SetUp();
        month::write(db());
        month::writeDailyStock(db());
        copyTemplates({"RptDSA.rpt", "RptDSANIL.rpt"});
        useReportControl(report);
    }

    excise::DsaResult fill(DsaKey by, int code, rt::Date from, rt::Date to, bool nil = false)
    {
        return excise::fillTmpDSA(db(), {.nil = nil, .by = by, .code = code, .from = from, .to = to, .company = 3});
    }
    // chlndt, chlnno, cenper, cenvat, Eduper, eduamt, hedper, hedamt, Productcode, chptno, Col6, Col12, Col14, Col17,
    // manuop, manuqty, manucl, clientcode
    std::vector<QStringList> dsaRows()
    {
        return rows(QStringLiteral("SELECT chlndt, chlnno, cenper, cenvat, Eduper, eduamt, hedper, hedamt, Productcode, chptno, "
                                   "Col6, Col12, Col14, Col17, manuop, manuqty, manucl, clientcode FROM TmpDSA ORDER BY seq"));
    }
    // The account's short form: date, manuop, manuqty, Col12, manucl.
    std::vector<QStringList> account()
    {
        return rows(QStringLiteral("SELECT chlndt, manuop, manuqty, Col12, manucl FROM TmpDSA ORDER BY seq"));
    }
    // srno:Productcode:QTY of the heading's rows dated `date` (ISO), in the order written.
    QString headingOpening(int heading, const char *date)
    {
        QStringList out;
        for (const QStringList &r : rows(QStringLiteral("SELECT srno, Productcode, QTY FROM OPDSA WHERE chptno = ? AND ENTRYdt = ? "
                                                        "ORDER BY rowid"),
                                         {heading, QString::fromLatin1(date)}))
            out << r.join(QLatin1Char(':'));
        return out.join(QLatin1Char(','));
    }
    void addInvoice(int entry, rt::Date date, int heading, int item, double cenper, double eduper, double hedper, double qty,
                    double amount)
    {
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, chptcode, cenper, "
                                    "eduper, hedper, CT) VALUES (?, ?, ?, 'Invoice', 'EI', 3, ?, ?, ?, ?, 'General')"),
                     {entry, entry, rt::Variant(date), heading, cenper, eduper, hedper});
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, chptcode, Quantity, Amount) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {entry, entry, item, heading, qty, amount});
    }

    FrmRptDSA &dsa() { return screen<FrmRptDSA>(); }
    void period(FrmRptDSA &f, rt::Date from, rt::Date to)
    {
        f.dtpfrom->setValue(rt::Variant(from));
        f.dtpto->setValue(rt::Variant(to));
    }
    static void pick(forms::ComboBox *c, const QString &text)
    {
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i) == text) {
                c->setListIndex(i);
                return;
            }
        FAIL() << text.toStdString();
    }
};

TEST_F(DsaTest, AprilByHeadingRunsDayByDayAndItsClosingOpensMay)
{
    const excise::DsaResult r = fill(DsaKey::Heading, 1, April1, April30);
    EXPECT_EQ(dsaRows(),
              (std::vector<QStringList>{
                  // The stored opening of April: no company on it.
                  {"01/04/2008", N, N, N, N, N, N, N, "1", "1", N, N, N, N, "300", N, "300", N},
                  {"07/04/2008", N, N, N, N, N, N, N, "103", "1", N, N, N, N, N, "1000", "1300", "3"},
                  // The 8th: the invoice goes out before the day's production comes in; the costing
                  // sheet of the same day makes nothing.
                  {"08/04/2008", "6", "14", "1400", "2", "28", "1", "14", "103", "1", "10000", "1000", N, N, N, N, "300", "3"},
                  {"08/04/2008", N, N, N, N, N, N, N, "103", "1", N, N, N, N, N, "500", "800", "3"},
                  // The CT3 invoice at rate 0: cleared without payment of duty.
                  {"18/04/2008", "8", "0", "0", "0", "0", "0", "0", "103", "1", N, "200", "2000", "200", N, N, "600", "3"}}));
    EXPECT_DOUBLE_EQ(r.closing, 600);
    ASSERT_TRUE(r.carriedTo);
    EXPECT_EQ(r.carriedTo->serial(), May1.serial());
    // 1 May's row of the openings panel takes the closing and keeps its place; no row is added.
    EXPECT_EQ(headingOpening(1, "2008-05-01"), "1:1:600");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OPDSA")), "24");
    EXPECT_EQ(headingOpening(2, "2008-05-01"), "1:2:0");

    fill(DsaKey::Heading, 1, May1, May31);
    EXPECT_EQ(account(), (std::vector<QStringList>{{"01/05/2008", "600", N, N, "600"},
                                                   {"09/05/2008", N, N, "1000", "-400"},
                                                   {"12/05/2008", N, "600", N, "200"}}));
    EXPECT_EQ(headingOpening(1, "2008-06-01"), "2:1:200");
}

TEST_F(DsaTest, AnItemOpensFromItsOpeningStockAndCarriesIntoTheNextMonth)
{
    const excise::DsaResult r = fill(DsaKey::Item, 103, April1, April30);
    EXPECT_EQ(dsaRows(),
              (std::vector<QStringList>{
                  {"01/04/2008", N, N, N, N, N, N, N, "103", "1", N, N, N, N, "200", N, "200", N},
                  {"07/04/2008", N, N, N, N, N, N, N, "103", "1", N, N, N, N, N, "1000", "1200", "3"},
                  {"08/04/2008", "6", "14", "1400", "2", "28", "1", "14", "103", "1", "10000", "1000", N, N, N, N, "200", "3"},
                  {"08/04/2008", N, N, N, N, N, N, N, "103", "1", N, N, N, N, N, "500", "700", "3"},
                  {"18/04/2008", "8", "0", "0", "0", "0", "0", "0", "103", "1", N, "200", "2000", "200", N, N, "500", "3"}}));
    // The item moves only by excise invoices and production: closing = opening + made - cleared.
    const double made = value(QStringLiteral("SELECT SUM(productqty) FROM wipHeader WHERE productcode = 103 AND type <> 'Cost' "
                                             "AND EntryDate BETWEEN '2008-04-01' AND '2008-04-30'"))
                            .toDouble();
    const double cleared = value(QStringLiteral("SELECT SUM(d.Quantity) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO = d.ENTRYNO "
                                                "WHERE d.productcode = 103 AND h.invtype = 'EI' AND h.chlndt <= '2008-04-30'"))
                               .toDouble();
    EXPECT_DOUBLE_EQ(r.closing, 200 + made - cleared);
    // The closing goes to the account's own carry; the item's opening stock stays as typed.
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYdt, chptno, QTY, opvalue FROM OPDSAPRODUCT WHERE Productcode = 103 ORDER BY ENTRYdt")),
              (std::vector<QStringList>{{"01/04/2008", "1", "200", "0"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYdt, chptno, QTY FROM DSAItemCarry WHERE Productcode = 103")),
              (std::vector<QStringList>{{"01/05/2008", "1", "500"}}));
    fill(DsaKey::Item, 103, May1, May31);
    EXPECT_EQ(account(), (std::vector<QStringList>{{"01/05/2008", "500", N, N, "500"},
                                                   {"09/05/2008", N, N, "1000", "-500"},
                                                   {"12/05/2008", N, "600", N, "100"}}));
    // A second run of May writes the same row again: one opening, the last run's.
    db().execute(QStringLiteral("DELETE FROM wipHeader WHERE EntryNO = 5"));
    fill(DsaKey::Item, 103, May1, May31);
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYdt, QTY FROM DSAItemCarry WHERE Productcode = 103 AND ENTRYdt >= '2008-06-01'")),
              (std::vector<QStringList>{{"01/06/2008", "-500"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OPDSAPRODUCT WHERE Productcode = 103")), "1");
}

TEST_F(DsaTest, AnItemsClosingIsItsStockOnHand)
{
    // A finished item moved by an excise invoice and production alone: the account's closing is
    // what the one stock-on-hand query counts.
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, clientcode, PartNo, ChptCode, UnitCode) "
                                "VALUES (107, 3, 'HB-12', 1, 1)"));
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY) VALUES (107, '2008-04-01', 1, 40)"));
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, productqty, type, ChptCode) VALUES "
                                "(20, '2008-04-05', 107, 100, 'WIP', 1), (21, '2008-04-12', 107, 15.5, 'WIP', 1)"));
    addInvoice(80, day(2008, 4, 10), 1, 107, 14, 2, 1, 30, 300);
    addInvoice(81, day(2008, 4, 25), 1, 107, 14, 2, 1, 12.25, 122.5);
    const excise::DsaResult r = fill(DsaKey::Item, 107, April1, April30);
    EXPECT_DOUBLE_EQ(r.closing, 113.25);
    EXPECT_DOUBLE_EQ(r.closing, stock::onHand(db(), 107, April30));
}

TEST_F(DsaTest, AnItemsRunLeavesItsStockOnHandAlone)
{
    // 100 in stock on 1 April, 50 received on a material receipt, 30 cleared on an excise invoice:
    // 120 on hand from then on, whatever the account by item was run for.
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, clientcode, PartNo, ChptCode, UnitCode) "
                                "VALUES (108, 3, 'FL-08', 1, 1), (109, 3, 'FL-09', 1, 1)"));
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY) VALUES (108, '2008-04-01', 1, 100)"));
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode) "
                                "VALUES (90, 90, '2008-04-10', 'Material RECEIPT', 'MR', 3)"));
    db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount) VALUES (90, 90, 108, 50, 500)"));
    addInvoice(91, day(2008, 4, 20), 1, 108, 14, 2, 1, 30, 300);
    // An item without an opening, cleared only.
    addInvoice(92, day(2008, 4, 21), 1, 109, 14, 2, 1, 30, 300);
    const auto onHand = [&](int item) { return stock::onHand(db(), item, day(2008, 6, 30)); };
    ASSERT_DOUBLE_EQ(onHand(108), 120);
    ASSERT_DOUBLE_EQ(onHand(109), -30);
    for (int run = 0; run < 2; ++run)
        for (int item : {108, 109}) {
            SCOPED_TRACE(item);
            const excise::DsaResult r = fill(DsaKey::Item, item, April1, April30);
            EXPECT_DOUBLE_EQ(r.closing, item == 108 ? 70 : -30);
            ASSERT_TRUE(r.carriedTo);
            fill(DsaKey::Item, item, May1, May31);
        }
    EXPECT_DOUBLE_EQ(onHand(108), 120);
    EXPECT_DOUBLE_EQ(onHand(109), -30);
    EXPECT_EQ(rows(QStringLiteral("SELECT Productcode, ENTRYdt, QTY FROM OPDSAPRODUCT WHERE Productcode IN (108, 109)")),
              (std::vector<QStringList>{{"108", "01/04/2008", "100"}}));
    // May opened at April's closing, from the account's own carry.
    EXPECT_EQ(account().front(), (QStringList{"01/05/2008", "-30", N, N, "-30"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Productcode, ENTRYdt, QTY FROM DSAItemCarry WHERE Productcode IN (108, 109) "
                                  "ORDER BY Productcode, ENTRYdt")),
              (std::vector<QStringList>{{"108", "01/05/2008", "70"},
                                        {"108", "01/06/2008", "70"},
                                        {"109", "01/05/2008", "-30"},
                                        {"109", "01/06/2008", "-30"}}));
}

TEST_F(DsaTest, EveryClosingOpensThePeriodFromTheNextDay)
{
    // Splits within a month, across a month without a carry, and from a carried month. An opening
    // typed for a month is the user's figure and rules that month, so the heading keeps April's.
    db().execute(QStringLiteral("DELETE FROM OPDSA WHERE chptno = 1 AND srno <> 0"));
    struct Split {
        rt::Date from, cut, to;
    } splits[] = {{April1, day(2008, 4, 8), April30},
                  {day(2008, 4, 10), day(2008, 5, 9), May31},
                  {day(2008, 4, 3), day(2008, 4, 19), day(2008, 5, 20)},
                  {May1, day(2008, 5, 11), day(2008, 6, 15)}};
    for (DsaKey by : {DsaKey::Heading, DsaKey::Item})
        for (const Split &s : splits) {
            SCOPED_TRACE(s.cut.day());
            const int code = by == DsaKey::Heading ? 1 : 103;
            const double closing = fill(by, code, s.from, s.cut).closing;
            const excise::DsaResult next = fill(by, code, rt::Date(s.cut.serial() + 1), s.to);
            const std::vector<QStringList> rows = account();
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.front()[1].toDouble(), closing);
            // The whole stretch in one run ends where the two do.
            EXPECT_DOUBLE_EQ(fill(by, code, s.from, s.to).closing, next.closing);
        }
}

TEST_F(DsaTest, TheAccountAgreesWithTheMonthsInvoices)
{
    for (int heading : {1, 2}) {
        SCOPED_TRACE(heading);
        fill(DsaKey::Heading, heading, April1, April30);
        const data::Params p = {heading};
        EXPECT_EQ(value(QStringLiteral("SELECT SUM(Col12) FROM TmpDSA")),
                  value(QStringLiteral("SELECT SUM(d.Quantity) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO = d.ENTRYNO WHERE "
                                       "h.invtype = 'EI' AND d.chptcode = ? AND h.chlndt BETWEEN '2008-04-01' AND '2008-04-30'"),
                        p));
        // Every line's duty is whole rupees here, so the register's duties are the invoices'.
        const std::vector<QStringList> invoiced =
            rows(QStringLiteral("SELECT SUM(cenvat), SUM(edamt), SUM(hedamt) FROM InvHead WHERE invtype = 'EI' AND chptcode = ? "
                                "AND chlndt BETWEEN '2008-04-01' AND '2008-04-30'"),
                 p);
        EXPECT_EQ(rows(QStringLiteral("SELECT SUM(cenvat), SUM(eduamt), SUM(hedamt) FROM TmpDSA")), invoiced);
    }
    EXPECT_EQ(account().back(), (QStringList{"20/04/2008", N, "120", N, "110"}));
}

TEST_F(DsaTest, TheDutiesOfALineAreWorkedOutAgainAndRoundedHalfToEven)
{
    struct Case {
        const char *name;
        double cenper, eduper, hedper, amount;
        QStringList duties;   // cenvat, eduamt, hedamt
    } cases[] = {{"1000 at 14, 2 and 1", 14, 2, 1, 1000, {"140", "3", "1"}},
                 {"12.5 goes down to 12", 12.5, 2, 1, 100, {"12", "0", "0"}},
                 {"13.5 goes up to 14", 13.5, 25, 0, 100, {"14", "4", "0"}},
                 {"cesses of a half and one and a half", 10, 10, 30, 50, {"5", "0", "2"}}};
    int entry = 50;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM InvHead WHERE ENTRYNO >= 50"));
        db().execute(QStringLiteral("DELETE FROM InvDtl WHERE ENTRYNO >= 50"));
        addInvoice(++entry, day(2008, 6, 3), 3, 105, c.cenper, c.eduper, c.hedper, 10, c.amount);
        fill(DsaKey::Heading, 3, day(2008, 6, 1), day(2008, 6, 30));
        EXPECT_EQ(rows(QStringLiteral("SELECT cenvat, eduamt, hedamt FROM TmpDSA WHERE chlnno IS NOT NULL")).front(), c.duties);
    }
}

TEST_F(DsaTest, TheNilListingByHeadingListsEachDocument)
{
    const excise::DsaResult r = fill(DsaKey::Heading, 1, April1, April30, true);
    EXPECT_EQ(dsaRows(),
              (std::vector<QStringList>{
                  {"08/04/2008", "6", "14", "1400", "2", "28", "1", "14", "103", "1", "10000", "1000", N, N, N, N, N, "3"},
                  // CT3: the lines' quantity and value without payment of duty.
                  {"18/04/2008", "8", "0", "0", "0", "0", "0", "0", "103", "1", N, N, "2000", "200", N, N, N, "3"},
                  // The head's 140, 2.80 and 1.40 in whole rupees.
                  {"22/04/2008", "9", "14", "140", "2", "3", "1", "1", "101", "1", "1000", "50", N, N, N, N, N, "3"},
                  // A supplementary invoice without lines: no item, no quantity.
                  {"25/04/2008", "10", "14", "100", "2", "2", "1", "1", "0", "1", "714", "0", N, N, N, N, N, "3"}}));
    EXPECT_FALSE(r.carriedTo);
    EXPECT_EQ(headingOpening(1, "2008-05-01"), "1:1:0");
    // A CT1 document is listed as cleared without duty too.
    db().execute(QStringLiteral("UPDATE InvHead SET CT = 'CT1' WHERE ENTRYNO = 6"));
    fill(DsaKey::Heading, 1, April1, April30, true);
    EXPECT_EQ(dsaRows().front(),
              (QStringList{"08/04/2008", "6", "14", "1400", "2", "28", "1", "14", "103", "1", N, N, "10000", "1000", N, N, N, "3"}));
}

TEST_F(DsaTest, TheNilListingByItemListsItsClearanceLines)
{
    // A goods-inward challan of the item in the period is no clearance.
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, cenper) "
                                "VALUES (60, 60, '2008-04-09', 'Material Receipt', 'MR', 0)"));
    db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount) VALUES (60, 60, 103, 7, 70)"));
    addInvoice(61, day(2008, 4, 28), 1, 103, 14, 2, 1, 3, 35);
    fill(DsaKey::Item, 103, April1, April30, true);
    EXPECT_EQ(dsaRows(),
              (std::vector<QStringList>{
                  {"08/04/2008", "6", "14", "1400", "2", "28", "1", "14", "103", "1", "10000", "1000", N, N, N, N, N, "3"},
                  {"18/04/2008", "8", "0", "0", "0", "0", "0", "0", "103", "1", N, "200", "2000", "200", N, N, N, "3"},
                  // The line's duties unrounded.
                  {"28/04/2008", "61", "14", "4.9", "2", "0.098", "1", "0.049", "103", "1", "35", "3", N, N, N, N, N, "3"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OPDSAPRODUCT WHERE Productcode = 103")), "1");
}

TEST_F(DsaTest, APeriodFromMidMonthOpensWithTheDaysBeforeItAndCarriesNothing)
{
    // The 15th: April's 300 with the 1st to the 14th counted (+1000 -1000 +500), on the 15th.
    excise::DsaResult r = fill(DsaKey::Heading, 1, day(2008, 4, 15), April30);
    EXPECT_EQ(account(), (std::vector<QStringList>{{"15/04/2008", "800", N, N, "800"}, {"18/04/2008", N, N, "200", "600"}}));
    EXPECT_FALSE(r.carriedTo);
    EXPECT_EQ(headingOpening(1, "2008-05-01"), "1:1:0");
    // Equal dates: that one day.
    fill(DsaKey::Heading, 1, day(2008, 4, 8), day(2008, 4, 8));
    EXPECT_EQ(account(), (std::vector<QStringList>{{"08/04/2008", "1300", N, N, "1300"},
                                                   {"08/04/2008", N, N, "1000", "300"},
                                                   {"08/04/2008", N, "500", N, "800"}}));
    // A day without movement adds no row; without any opening the account starts at 0.
    fill(DsaKey::Heading, 3, day(2008, 4, 2), day(2008, 4, 6));
    EXPECT_TRUE(account().empty());
    // Two months, and 31 January alone, carry nothing.
    for (auto [from, to] : {std::pair{April1, May31}, std::pair{day(2009, 1, 31), day(2009, 1, 31)}}) {
        r = fill(DsaKey::Heading, 1, from, to);
        EXPECT_FALSE(r.carriedTo);
    }
    EXPECT_EQ(headingOpening(1, "2008-05-01"), "1:1:0");
    EXPECT_EQ(headingOpening(1, "2009-02-01"), "10:1:0");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OPDSA")), "24");
}

TEST_F(DsaTest, AWholeMonthWithoutAnOpeningRowAddsTheNextMonthsRow)
{
    // Heading 3 has no openings: nothing to list, and May's row is added with its place.
    const excise::DsaResult r = fill(DsaKey::Heading, 3, April1, April30);
    EXPECT_TRUE(account().empty());
    EXPECT_DOUBLE_EQ(r.closing, 0);
    EXPECT_EQ(headingOpening(3, "2008-05-01"), "1:1:0");
    // March carries into next year's April beside this year's own first opening.
    addInvoice(70, day(2009, 3, 10), 1, 103, 14, 2, 1, 25, 250);
    fill(DsaKey::Heading, 1, day(2009, 3, 1), day(2009, 3, 31));
    EXPECT_EQ(account(), (std::vector<QStringList>{{"01/03/2009", "0", N, N, "0"}, {"10/03/2009", N, N, "25", "-25"}}));
    EXPECT_EQ(headingOpening(1, "2008-04-01"), "0:1:300");
    EXPECT_EQ(headingOpening(1, "2009-04-01"), "0:1:-25");
    // The same for an item, whose March opens from its year's opening stock and every movement
    // since (200, April's +1100 -1000 -200 and May's -1000 +600), as no month carried.
    fill(DsaKey::Item, 103, day(2009, 3, 1), day(2009, 3, 31));
    EXPECT_EQ(account(), (std::vector<QStringList>{{"01/03/2009", "100", N, N, "100"}, {"10/03/2009", N, N, "25", "75"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYdt, QTY FROM OPDSAPRODUCT WHERE Productcode = 103 ORDER BY ENTRYdt")),
              (std::vector<QStringList>{{"01/04/2008", "200"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYdt, QTY FROM DSAItemCarry WHERE Productcode = 103")),
              (std::vector<QStringList>{{"01/04/2009", "75"}}));
}

TEST_F(DsaTest, AFailedRunLeavesTheLastRowsAndEveryOpening)
{
    fill(DsaKey::Heading, 1, April1, April30);
    const auto before = dsaRows();
    db().execute(QStringLiteral("UPDATE OPDSA SET QTY = 9 WHERE chptno = 1 AND srno = 1"));
    db().execute(QStringLiteral("ALTER TABLE wipHeader RENAME COLUMN productqty TO productqty_gone"));
    EXPECT_THROW(fill(DsaKey::Heading, 1, April1, April30), rt::Error);
    EXPECT_EQ(dsaRows(), before);
    EXPECT_EQ(headingOpening(1, "2008-05-01"), "1:1:9");
}

TEST_F(DsaTest, TwoDesksBuildTheirOwnRows)
{
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    excise::fillTmpDSA(other, {.by = DsaKey::Heading, .code = 2, .from = April1, .to = April30, .company = 3});
    fill(DsaKey::Heading, 1, April1, April30);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM TmpDSA")), "5");
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT COUNT(*) FROM TmpDSA")).toDouble(), 3);
}

// ---- The screen -------------------------------------------------------------------------------

TEST_F(DsaTest, TheScreenPrintsTheNilListingAtLoadAndTheAccountWhenCleared)
{
    FrmRptDSA &f = dsa();
    EXPECT_EQ(f.windowTitle(), "DSA");
    EXPECT_EQ(f.dtpfrom->date().serial(), rt::Today().serial());
    EXPECT_EQ(f.dtpto->date().serial(), rt::Today().serial());
    EXPECT_EQ(f.CheckBox1->Value(), forms::vbChecked);
    QStringList headings, items;
    for (int i = 0; i < f.cmbtarrif->ListCount(); ++i)
        headings << f.cmbtarrif->List(i);
    for (int i = 0; i < f.cmbproduct->ListCount(); ++i)
        items << f.cmbproduct->List(i);
    EXPECT_EQ(headings, (QStringList{"7204.41", "7318.15", "8458.11", "8483.10"}));
    EXPECT_EQ(items, (QStringList{"BM-10", "CNC-1", "DS-01", "MP-10", "SCR", "SR-20"}));

    pick(f.cmbtarrif, QStringLiteral("7318.15"));
    EXPECT_EQ(f.DsaHeadCode, 1);
    period(f, April1, April30);
    f.cmdOk->raiseClick();
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_EQ(report.Formulas(0), "x='01/04/2008 To 30/04/2008'");
    EXPECT_EQ(report.WindowTitle(), "Daily Stock Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RptDSANIL.rpt")));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("01/04/2008 To 30/04/2008")));
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("714.00")));
    EXPECT_EQ(headingOpening(1, "2008-05-01"), "1:1:0");

    f.CheckBox1->setValue(forms::vbUnchecked);
    f.cmdOk->raiseClick();
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RptDSA.rpt")));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("600.000")));
    EXPECT_EQ(headingOpening(1, "2008-05-01"), "1:1:600");
    EXPECT_DOUBLE_EQ(f.DsaRunningQty, 600);
    f.cmdExit->raiseClick();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(DsaTest, TheBoxesChooseTheKey)
{
    FrmRptDSA &f = dsa();
    f.CheckBox1->setValue(forms::vbUnchecked);
    period(f, April1, April30);
    // A list choice of an item leaves the heading: both stay and the run is by item.
    pick(f.cmbtarrif, QStringLiteral("8483.10"));
    pick(f.cmbproduct, QStringLiteral("BM-10"));
    EXPECT_EQ(f.cmbtarrif->Text(), "8483.10");
    EXPECT_EQ(f.DsaItemCode, 103);
    f.cmdOk->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT manucl FROM TmpDSA ORDER BY seq DESC LIMIT 1")), "500");

    // A typed heading empties the item box and gives its own code, not the one chosen last.
    f.cmbtarrif->setText(QString());
    type(f.cmbtarrif, QStringLiteral("7318.15"));
    EXPECT_EQ(f.cmbproduct->Text(), QString());
    EXPECT_EQ(f.cmbtarrif->Text(), "7318.15");
    f.cmdOk->raiseClick();
    EXPECT_EQ(f.DsaHeadCode, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT manucl FROM TmpDSA ORDER BY seq DESC LIMIT 1")), "600");

    // The item lookup empties the heading box; a lookup closed without a choice changes nothing.
    pickInLookup(QStringLiteral("DS-01"));
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.cmbproduct->Text(), "DS-01");
    EXPECT_EQ(f.cmbtarrif->Text(), QString());
    EXPECT_EQ(f.DsaItemCode, 104);
    pickInLookup(QString());
    f.CommandButton1->raiseClick();
    EXPECT_EQ(f.cmbproduct->Text(), "DS-01");
    EXPECT_EQ(f.DsaHeadCode, 1);
    pickInLookup(QStringLiteral("8483"));
    f.CommandButton1->raiseClick();
    EXPECT_EQ(f.cmbtarrif->Text(), "8483.10");
    EXPECT_EQ(f.cmbproduct->Text(), QString());
    EXPECT_EQ(f.DsaHeadCode, 2);

    // A text naming nothing, and two empty boxes, are refused; nothing is written.
    const auto before = dsaRows();
    dialogs->clear();
    f.cmbtarrif->setText(QStringLiteral("9999"));
    f.cmdOk->raiseClick();
    f.cmbtarrif->setText(QString());
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Please Enter cmbtarrif", "Please Enter cmbtarrif"}));
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    EXPECT_EQ(dsaRows(), before);
}

TEST_F(DsaTest, TheDatesAreCheckedAndCancelResetsOnlyThem)
{
    FrmRptDSA &f = dsa();
    pick(f.cmbtarrif, QStringLiteral("7318.15"));
    period(f, May1, April30);
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter To Date Less Than From Date"});
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    EXPECT_EQ(f.ActiveControl(), f.dtpfrom);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM TmpDSA")), "0");
    EXPECT_FALSE(report.lastDocument());

    f.CheckBox1->setValue(forms::vbUnchecked);
    f.cmdCancel->raiseClick();
    EXPECT_EQ(f.dtpfrom->date().serial(), rt::Today().serial());
    EXPECT_EQ(f.dtpto->date().serial(), rt::Today().serial());
    EXPECT_EQ(f.cmbtarrif->Text(), "7318.15");
    EXPECT_EQ(f.DsaHeadCode, 1);
    EXPECT_EQ(f.CheckBox1->Value(), forms::vbUnchecked);

    // A failed run is said and prints nothing.
    db().execute(QStringLiteral("ALTER TABLE wipHeader RENAME COLUMN productqty TO productqty_gone"));
    dialogs->clear();
    period(f, April1, April30);
    f.cmdOk->raiseClick();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
    EXPECT_FALSE(report.lastDocument());
}

TEST_F(DsaTest, TheOpeningsPanelShowsAndSavesAHeadingsTwelveMonths)
{
    FrmRptDSA &f = dsa();
    const std::array<forms::TextBox *, 12> boxes = {f.txtapr, f.txtmay, f.txtjun, f.txtjuly, f.txtaug, f.txtsep,
                                                    f.txtoct, f.txtnov, f.txtdec, f.txtjan,  f.txtfeb, f.txtmarch};
    // Empty box: refused.
    f.Command2->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter cmbtarrif"});
    EXPECT_EQ(f.ActiveControl(), f.cmbtarrifnoo);

    // A key opens the lookup with it; the key never reaches the box.
    QString seen;
    pickInLookup(QStringLiteral("7318"), &seen);
    f.cmbtarrifnoo->SetFocus();
    type(f.cmbtarrifnoo, QStringLiteral("7"));
    EXPECT_EQ(seen, "7");
    EXPECT_EQ(f.cmbtarrifnoo->Text(), "7318.15");
    EXPECT_EQ(f.txtapr->Text(), "300");
    EXPECT_EQ(f.txtmay->Text(), "0");

    // Typed figures are lost when a key reloads the heading, the lookup closed without a choice.
    f.txtmay->setText(QStringLiteral("55"));
    pickInLookup(QString());
    type(f.cmbtarrifnoo, QStringLiteral("x"));
    EXPECT_EQ(f.cmbtarrifnoo->Text(), "7318.15");
    EXPECT_EQ(f.txtmay->Text(), "0");

    for (forms::TextBox *b : boxes)
        b->setText(QString());
    f.txtapr->setText(QStringLiteral("125.5"));
    f.txtmarch->setText(QStringLiteral("7 kg"));
    dialogs->clear();
    f.Command2->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"save Current Entry..."});
    EXPECT_EQ(messages()[0].icon(), 0);
    EXPECT_EQ(f.cmbtarrifnoo->Text(), "7318.15");
    for (forms::TextBox *b : boxes)
        EXPECT_EQ(b->Text(), QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, ENTRYdt, QTY, chptno, Productcode FROM OPDSA WHERE chptno = 1 ORDER BY srno")),
              (std::vector<QStringList>{{"0", "01/04/2008", "125.5", "1", "1"}, {"1", "01/05/2008", "0", "1", "1"},
                                        {"2", "01/06/2008", "0", "1", "1"},     {"3", "01/07/2008", "0", "1", "1"},
                                        {"4", "01/08/2008", "0", "1", "1"},     {"5", "01/09/2008", "0", "1", "1"},
                                        {"6", "01/10/2008", "0", "1", "1"},     {"7", "01/11/2008", "0", "1", "1"},
                                        {"8", "01/12/2008", "0", "1", "1"},     {"9", "01/01/2009", "0", "1", "1"},
                                        {"10", "01/02/2009", "0", "1", "1"},    {"11", "01/03/2009", "7", "1", "1"}}));
    // The other heading is untouched.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*), SUM(QTY) FROM OPDSA WHERE chptno = 2")), (std::vector<QStringList>{{"12", "40"}}));

    // A carried closing shows in its month's box; next year's April, carried from March, in none.
    fill(DsaKey::Heading, 1, April1, April30);
    db().execute(QStringLiteral("INSERT INTO OPDSA (srno, chptno, Productcode, ENTRYdt, QTY) VALUES (0, 1, 1, '2009-04-01', 77)"));
    pickInLookup(QStringLiteral("7318"));
    type(f.cmbtarrifnoo, QStringLiteral("7"));
    EXPECT_EQ(f.txtapr->Text(), "125.5");
    EXPECT_EQ(f.txtmay->Text(), "425.5");
    // Saving again replaces the year's twelve and keeps next year's row.
    f.Command2->raiseClick();
    EXPECT_EQ(headingOpening(1, "2009-04-01"), "0:1:77");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OPDSA WHERE chptno = 1")), "13");
}

} // namespace

// The monthly ER-1 and ER-6 returns: the month text and its days, the head, the month's Cenvat
// values, the clearances and duty by tariff heading and the duty totals over the April 2008
// month, with their cross-checks against the invoices, the combined debit and the daily stock
// account; the clearance cases on small files; the screen's checks and its print.

#include "tests/excise/returnfixture.h"

#include "excise/rg1.h"

namespace {

using namespace returnfixture;
using excise::ReturnKind;
namespace month = testsupport::excisemonth;

TEST_F(ReturnTest, TheMonthTextAndItsDays)
{
    const struct {
        int month;
        const char *text;
        int days;
    } cases[] = {{2, "022008", 29}, {2, "021900", 28}, {2, "022000", 29}, {2, "022007", 28}, {4, "042008", 30},
                 {12, "122008", 31}, {13, "132008", 0}, {2, "02abcd", 29}};   // no year: year 0
    for (const auto &c : cases)
        EXPECT_EQ(excise::daysOfMonth(c.month, QString::fromLatin1(c.text)), c.days) << c.text;
    EXPECT_EQ(excise::returnMonthText(day(2007, 9, 14)), "092007");
    EXPECT_EQ(excise::returnMonthText(day(2007, 10, 3)), "102007");
    const std::optional<excise::ReturnMonth> feb = excise::returnMonth(QStringLiteral("022008"), day(2008, 2, 15));
    ASSERT_TRUE(feb);
    EXPECT_EQ(feb->first, day(2008, 2, 1));
    EXPECT_EQ(feb->last, day(2008, 2, 29));
    for (const char *text : {"092007", "102007"})
        EXPECT_TRUE(excise::returnMonth(QString::fromLatin1(text), day(2007, 9, 1))) << text;
    for (const char *text : {"", "12345", "04ab08"})
        EXPECT_FALSE(excise::returnMonth(QString::fromLatin1(text), day(2007, 9, 1))) << text;
}

TEST_F(ReturnTest, AprilsHeadValuesClearancesDutyAndTotals)
{
    april();
    const std::int32_t entry = build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(entry, 1);
    // Deposits of 1000 + 20 + 10 (challan 501, 12/04) and 500 + 10 + 5 (502, 28/04).
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, clientcode, period, Month1, totalamt, placr_GAR_Challanno FROM tmperhead")),
              (std::vector<QStringList>{{"1", "3", "042008", "01/04/2008", "1545", "501"}}));
    // Openings of 1 April beside April's Cenvat bills (1400 + 560 + 800, 28 + 11 + 16, 14 + 6 + 8,
    // CVD 240) and service bill (300).
    EXPECT_EQ(rows(QStringLiteral("SELECT fromDate, Year1, cenvat, cenvatvalue, cenedcess, edcessvalue, cenhedcess, hedcessvalue, "
                                  "Import, CVDValue, sertax, ServicetaxValue FROM FinalCenvatvalueQ")),
              (std::vector<QStringList>{
                  {"01/04/2008", "2008", "10000", "12760", "200", "255", "100", "128", "500", "740", "800", "1100"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT MOnth1, Year1 FROM tmpmonth")), (std::vector<QStringList>{{"4", "2008"}}));
    // Heading 1 carries stock: opening of item 103 (200), production 1000 + 500 (the costing
    // sheet left out), one row per clearance type. Heading 2 likewise: 40, 120.
    EXPECT_EQ(clearances(), (std::vector<QStringList>{{"1", "1", "CT3", "200", "200", "200", "1500", "2000"},
                                                      {"1", "1", "General", "200", "1000", "1000", "1500", "10000"},
                                                      {"1", "2", "General", "40", "50", "50", "120", "5000"}}));
    // The CT3 invoice at rate 0 gives no duty row.
    EXPECT_EQ(duties(), (std::vector<QStringList>{{"1", "1", "1400", "28", "14", "14%", "2%", "1%", "01/04/2008"},
                                                  {"1", "2", "400", "8", "4", "8%", "2%", "1%", "01/04/2008"}}));
    EXPECT_EQ(totals(), (QStringList{"1", "042008", "1800", "36", "18", "1800", "36", "18"}));
    const excise::InvoiceRange range = excise::invoiceRange(db(), monthOf(2008, 4));
    EXPECT_EQ(range.smallest, "6");
    EXPECT_EQ(range.largest, "10");

    // A second build: one head row, entry number 1 again, one more month row.
    EXPECT_EQ(build(ReturnKind::ER1, 2008, 4), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmperhead")), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmperdetl3")), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM FinalCenvatvalueQ")), "1");
    EXPECT_EQ(rows(QStringLiteral("SELECT MOnth1, Year1 FROM tmpmonth")), (std::vector<QStringList>{{"4", "2008"}, {"4", "2008"}}));
    // June: no invoice, no deposit.
    build(ReturnKind::ER1, 2008, 6);
    EXPECT_EQ(rows(QStringLiteral("SELECT totalamt, placr_GAR_Challanno FROM tmperhead")), (std::vector<QStringList>{{"0", "0"}}));
    EXPECT_EQ(totals(), (QStringList{"1", "062008", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(excise::invoiceRange(db(), monthOf(2008, 6)).smallest, "");
    EXPECT_EQ(excise::invoiceRange(db(), monthOf(2008, 6)).largest, "");
}

TEST_F(ReturnTest, AprilAgreesWithTheInvoicesTheCombinedDebitAndTheDailyStockAccount)
{
    april();
    build(ReturnKind::ER1, 2008, 4);
    const QString april = QStringLiteral("chlndt BETWEEN '2008-04-01' AND '2008-04-30'");
    // Duty rows, head by head, against the month's excise invoices at non-zero rates.
    for (const char *column : {"cenvat", "edamt", "hedamt"}) {
        const QString pay = QLatin1String(column) == QLatin1String("cenvat")  ? QStringLiteral("cenvatpay")
                            : QLatin1String(column) == QLatin1String("edamt") ? QStringLiteral("edpay")
                                                                               : QStringLiteral("hedpay");
        EXPECT_EQ(value(QStringLiteral("SELECT SUM(%1) FROM tmperdetl2").arg(pay)),
                  value(QStringLiteral("SELECT SUM(%1) FROM InvHead WHERE invtype = 'EI' AND cenper <> 0 AND ").arg(QLatin1String(column)) +
                        april))
            << column;
    }
    // ... and against what the combined debit paid from every account, less the duty of the
    // supplementary invoice and the purchase rejection, which the return does not list.
    EXPECT_EQ(rows(QStringLiteral("SELECT cenvat, edcess, hedcess FROM tmperdetl3")),
              rows(QStringLiteral("SELECT c.CenVatDebit + c.CapDebit + c.ServiceDebit + c.pladebit + c.cvddr - s.d, "
                                  "c.CessDebit + c.CapDebitCess + c.ServiceDebitCess + c.placessdebit - s.e, "
                                  "c.CenvatHighCessDebit + c.CalDebitHighCess + c.ServiceDebitHighCess + c.plahcessdebit - s.h "
                                  "FROM CADEBIT c, (SELECT SUM(cenvat) AS d, SUM(edamt) AS e, SUM(hedamt) AS h FROM InvHead "
                                  "WHERE invtype IN ('SI', 'Purchaserejection') AND ") +
                   april + QStringLiteral(") s WHERE c.chlndt BETWEEN '2008-04-01' AND '2008-04-30'")));
    // The assessable values are the excise invoices'.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(assablevalue) FROM tmperdetl1")),
              value(QStringLiteral("SELECT SUM(assamt) FROM InvHead WHERE invtype = 'EI' AND ") + april));
    // Each heading's cleared quantity is the daily stock account's clearances of April.
    for (int heading : {1, 2}) {
        SCOPED_TRACE(heading);
        excise::fillTmpDSA(db(), {.by = excise::DsaKey::Heading, .code = heading, .from = day(2008, 4, 1), .to = day(2008, 4, 30),
                                  .company = 3});
        EXPECT_EQ(value(QStringLiteral("SELECT SUM(qtyc) FROM tmperdetl1 WHERE chptcode = ?"), {heading}),
                  value(QStringLiteral("SELECT SUM(Col12) FROM TmpDSA")));
    }
    // The item account of April carries its closing into 1 May: the heading opens May with it.
    const excise::DsaResult item = excise::fillTmpDSA(
        db(), {.by = excise::DsaKey::Item, .code = 103, .from = day(2008, 4, 1), .to = day(2008, 4, 30), .company = 3});
    ASSERT_TRUE(item.carriedTo);
    EXPECT_DOUBLE_EQ(item.closing, 500);
    build(ReturnKind::ER1, 2008, 5);
    EXPECT_EQ(rows(QStringLiteral("SELECT chptcode, invtype, opbal, qtyc, clbal FROM tmperdetl1")),
              (std::vector<QStringList>{{"1", "General", "500", "1000", "600"}}));
}

TEST_F(ReturnTest, TheHeadTakesTheMonthsDepositsAndTheFirstChallan)
{
    heading(1, "Shafts", 0);
    deposit(1, "2008-04-20", 500, 50, 25, 72);
    deposit(2, "2008-04-05", 1000, 100, 50, 71);
    deposit(3, "2008-04-30", 0, 0, 0, 0, 0);          // a debit changes nothing
    deposit(4, "2008-05-01", 900, 0, 0, 73);          // next month's
    deposit(5, "2008-03-31", 900, 0, 0, 70);          // last month's
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(rows(QStringLiteral("SELECT totalamt, placr_GAR_Challanno FROM tmperhead")), (std::vector<QStringList>{{"1725", "71"}}));
    // A deposit on the last day counts.
    deposit(6, "2008-04-30", 10, 0, 0, 74);
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(value(QStringLiteral("SELECT totalamt FROM tmperhead")), "1735");
    // Another company's build replaces the head.
    excise::buildReturn(db(), ReturnKind::ER1, monthOf(2008, 4), 4);
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, clientcode FROM tmperhead")), (std::vector<QStringList>{{"1", "4"}}));
}

TEST_F(ReturnTest, TheMonthsCenvatValuesFromTheOpeningRuleAndTheMonthsCredits)
{
    // A month with its own opening row: 1000 and a credit of 250 give 1250.
    db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, import, sertax) "
                                "VALUES ('2008-06-01', 1000, 20, 10, 0, 0)"));
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname, supptype) "
                                "VALUES (10, 3, 'Supplier', 'Bharat', 'Manufacturer')"));
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, exciseflag, "
                                "PurchaseType, ExciseType, cenvat) VALUES (1, 1, '2008-06-15', 'Purchase', 'SupPurchase', 10, 1, "
                                "'Cenvat', 'CenCr', 250)"));
    const excise::ReturnMonth june = *excise::returnMonth(QStringLiteral("062008"), day(2008, 6, 15));
    excise::buildReturn(db(), ReturnKind::ER1, june, 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT fromDate, Year1, cenvat, cenvatvalue, cenedcess, edcessvalue FROM FinalCenvatvalueQ")),
              (std::vector<QStringList>{{"15/06/2008", "2008", "1000", "1250", "20", "20"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT MOnth1, Year1 FROM tmpmonth")), (std::vector<QStringList>{{"6", "2008"}}));
    // July has no opening row: June's row carried through June's bill.
    excise::buildReturn(db(), ReturnKind::ER1, monthOf(2008, 7), 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT cenvat, cenvatvalue FROM FinalCenvatvalueQ")), (std::vector<QStringList>{{"1250", "1250"}}));
    // A file without any opening or document: zeros, no failure.
    db().execute(QStringLiteral("DELETE FROM OpeningMaster"));
    db().execute(QStringLiteral("DELETE FROM InvHead"));
    excise::buildReturn(db(), ReturnKind::ER1, monthOf(2008, 7), 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT cenvat, cenvatvalue, ServicetaxValue FROM FinalCenvatvalueQ")),
              (std::vector<QStringList>{{"0", "0", "0"}}));
}

TEST_F(ReturnTest, AReturnBuildsWhileAnotherDeskSavesAndAFailedBuildLeavesTheWorkTables)
{
    april();
    build(ReturnKind::ER1, 2008, 4);
    // Another desk is in the middle of a save: the build only reads the file and writes its own
    // work tables, so it neither waits for that desk nor fails with the file locked.
    data::Connection other;
    other.open(db().fileName());
    other.execute(QStringLiteral("BEGIN IMMEDIATE"));
    other.execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, cenvat) VALUES ('2008-05-01', 1)"));
    db().setBusyTimeout(0);
    EXPECT_EQ(build(ReturnKind::ER6, 2008, 4), 1);
    EXPECT_FALSE(db().inTransaction());
    other.execute(QStringLiteral("ROLLBACK"));
    // A build that fails at its seventh step leaves every work table as the last build left it.
    const std::vector<QStringList> months = rows(QStringLiteral("SELECT MOnth1, Year1 FROM tmpmonth"));
    const std::vector<QStringList> head = rows(QStringLiteral("SELECT * FROM tmperhead"));
    db().execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tmperdetl7 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_ANY_THROW(build(ReturnKind::ER1, 2008, 5));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(rows(QStringLiteral("SELECT MOnth1, Year1 FROM tmpmonth")), months);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM tmperhead")), head);
    db().execute(QStringLiteral("DROP TRIGGER temp.refuse"));
    // Inside the caller's transaction the build keeps it open.
    data::Transaction outer(db());
    build(ReturnKind::ER1, 2008, 5);
    EXPECT_TRUE(db().inTransaction());
    outer.rollback();
}

TEST_F(ReturnTest, ClearanceAndDutyCases)
{
    heading(1, "Shafts", 0);      // unflagged
    heading(2, "Bolts", 1);       // flagged, two items
    heading(3, "scrap", 0);
    heading(4, "Gears", 0);
    item(21, 2);
    item(22, 2);
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY) VALUES (21, '2008-04-01', 2, 30), "
                                "(22, '2008-04-01', 2, 20), (21, '2008-03-01', 2, 99)"));
    // Heading 1: two rates of one clearance type with the same cess rates, a rate-0 invoice and
    // a clearance type whose lines total 0. An earlier month's invoice carries other rates.
    doc({1, "EI", "2008-03-20", 1, "General", 10, 3, 3, 100, 10, 0.3, 0.3, {1}});
    doc({2, "EI", "2008-04-02", 1, "General", 12, 2, 1, 1000, 120, 2.4, 1.2, {10, 5}});
    doc({3, "EI", "2008-04-03", 1, "General", 8, 2, 1, 500, 40, 0.8, 0.4, {4}});
    doc({4, "EI", "2008-04-04", 1, "CT1", 0, 0, 0, 300, 0, 0, 0, {0}});
    doc({5, "EI", "2008-04-05", 1, "CT3", 0, 0, 0, 200, 0, 0, 0, {2}});
    // Heading 2: flagged, a clearance and production.
    doc({6, "EI", "2008-04-06", 2, "General", 14, 2, 1, 700, 98, 1.96, 0.98, {7}});
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, productqty, type, ChptCode) VALUES "
                                "(1, '2008-04-10', 21, 60, 'WIP', 2), (2, '2008-04-11', 21, 500, 'Cost', 2)"));
    // Scrap written in capitals, and a heading whose invoice has no line.
    db().execute(QStringLiteral("UPDATE ChptMast SET ChptName = 'SCRAP' WHERE ChptCode = 3"));
    doc({7, "EI", "2008-04-07", 3, "General", 14, 2, 1, 100, 14, 0.28, 0.14, {1}});
    doc({8, "EI", "2008-04-08", 4, "General", 14, 2, 1, 100, 14, 0.28, 0.14, {}});

    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(clearances(),
              (std::vector<QStringList>{// The CT1 row of 0 is not written; the others stay.
                                        {"1", "1", "CT3", "0", "<null>", "2", "2", "200"},
                                        {"1", "1", "General", "0", "<null>", "4", "4", "500"},
                                        {"1", "1", "General", "0", "<null>", "15", "15", "1000"},
                                        // The flagged heading opens with both items' openings.
                                        {"1", "2", "General", "50", "7", "7", "60", "700"},
                                        {"1", "3", "General", "0", "<null>", "1", "1", "100"}}));
    EXPECT_EQ(duties(), (std::vector<QStringList>{{"1", "1", "40", "0.8", "0.4", "8%", "2%", "1%", "01/04/2008"},
                                                  {"1", "1", "120", "2.4", "1.2", "12%", "2%", "1%", "01/04/2008"},
                                                  {"1", "2", "98", "1.96", "0.98", "14%", "2%", "1%", "01/04/2008"},
                                                  {"1", "3", "14", "0.28", "0.14", "14%", "2%", "1%", "01/04/2008"},
                                                  {"1", "4", "14", "0.28", "0.14", "14%", "2%", "1%", "01/04/2008"}}));
    // Scrap's duty left out of the totals: 40 + 120 + 98 + 14.
    EXPECT_EQ(totals(), (QStringList{"1", "042008", "272", "5.44", "2.72", "272", "5.44", "2.72"}));

    // A flagged heading without an opening on the first day is still built, opening 0.
    db().execute(QStringLiteral("DELETE FROM OPDSAPRODUCT WHERE ENTRYdt = '2008-04-01'"));
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(rows(QStringLiteral("SELECT opbal, qtyc, clbal FROM tmperdetl1 WHERE chptcode = 2")),
              (std::vector<QStringList>{{"0", "7", "60"}}));
}

TEST_F(ReturnTest, TheEr6CountsSupplierBillsLessRejectionsWithOneDutyRowPerHeading)
{
    heading(1, "Shafts", 1);
    heading(2, "Plates", 0);
    item(21, 1);
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY) VALUES (21, '2008-04-01', 1, 30)"));
    doc({1, "EI", "2008-04-02", 1, "General", 12, 2, 1, 1000, 120, 2.4, 1.2, {10}});
    doc({2, "EI", "2008-04-03", 1, "General", 8, 3, 2, 500, 40, 1.2, 0.8, {4}});
    doc({3, "SupPurchase", "2008-04-04", 1, "General", 0, 0, 0, 250, 0, 0, 0, {6}, "Purchase"});
    doc({4, "Purchaserejection", "2008-04-05", 1, "General", 0, 0, 0, 0, 0, 0, 0, {3}});
    // A clearance type whose rejections exceed its clearances.
    doc({5, "EI", "2008-04-06", 1, "CT3", 0, 0, 0, 100, 0, 0, 0, {2}});
    doc({6, "Purchaserejection", "2008-04-07", 1, "CT3", 0, 0, 0, 0, 0, 0, 0, {5}});
    // A heading with supplier bills only.
    doc({7, "SupPurchase", "2008-04-08", 2, "General", 0, 0, 0, 80, 0, 0, 0, {9}, "Purchase"});

    build(ReturnKind::ER6, 2008, 4);
    EXPECT_EQ(clearances(), (std::vector<QStringList>{{"1", "1", "CT3", "0", "<null>", "-3", "2", "100"},
                                                      {"1", "1", "General", "0", "<null>", "17", "20", "1750"},
                                                      {"1", "2", "General", "0", "<null>", "9", "9", "80"}}));
    // Both rates in one row, its rates those of the heading's first invoice of the month.
    EXPECT_EQ(duties(), (std::vector<QStringList>{{"1", "1", "160", "3.6", "2", "12%", "2%", "1%", "01/04/2008"}}));
    EXPECT_EQ(totals(), (QStringList{"1", "042008", "160", "3.6", "2", "160", "3.6", "2"}));
}

// The duty row's rates are those of its first excise invoice by number, then by entry, also when
// the invoices of one number fall in two clearance types added into one row.
TEST_F(ReturnTest, TheFirstInvoiceByNumberThenEntryGivesTheDutyRowsRates)
{
    heading(1, "Shafts", 0);
    heading(2, "Plates", 0);
    doc({10, "EI", "2008-04-02", 1, "CT9", 10, 4, 3, 100, 10, 1, 1, {1}});
    doc({11, "EI", "2008-04-03", 1, "General", 12, 2, 1, 1000, 120, 2, 1, {2}});
    doc({12, "EI", "2008-04-04", 1, "General", 8, 3, 2, 500, 40, 3, 1, {3}});
    doc({20, "EI", "2008-04-05", 2, "General", 14, 2, 1, 700, 98, 2, 1, {4}});
    doc({21, "EI", "2008-04-06", 2, "CT9", 14, 4, 3, 100, 14, 1, 1, {5}});
    doc({22, "EI", "2008-04-07", 2, "CT9", 14, 6, 5, 100, 14, 1, 1, {6}});
    db().execute(QStringLiteral("UPDATE InvHead SET chlnno = 5 WHERE ENTRYNO IN (10, 11)"));
    db().execute(QStringLiteral("UPDATE InvHead SET chlnno = 3 WHERE ENTRYNO = 12"));
    db().execute(QStringLiteral("UPDATE InvHead SET chlnno = 9 WHERE ENTRYNO IN (20, 21, 22)"));

    // ER-6: heading 1's first number is 3 (entry 12); heading 2's is 9, entry 20 first.
    build(ReturnKind::ER6, 2008, 4);
    EXPECT_EQ(duties(), (std::vector<QStringList>{{"1", "1", "170", "6", "3", "8%", "3%", "2%", "01/04/2008"},
                                                  {"1", "2", "126", "4", "3", "14%", "2%", "1%", "01/04/2008"}}));
    // Number 3 gone: number 5 is first in both of heading 1's types, entry 10 before 11.
    db().execute(QStringLiteral("UPDATE InvHead SET chlnno = 6 WHERE ENTRYNO = 12"));
    build(ReturnKind::ER6, 2008, 4);
    EXPECT_EQ(duties().at(0), (QStringList{"1", "1", "170", "6", "3", "10%", "4%", "3%", "01/04/2008"}));
    // ER-1: one row per rate; heading 2's rate 14 has number 9 in both types, entry 20 first.
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(duties(), (std::vector<QStringList>{{"1", "1", "40", "3", "1", "8%", "3%", "2%", "01/04/2008"},
                                                  {"1", "1", "10", "1", "1", "10%", "4%", "3%", "01/04/2008"},
                                                  {"1", "1", "120", "2", "1", "12%", "2%", "1%", "01/04/2008"},
                                                  {"1", "2", "126", "4", "3", "14%", "2%", "1%", "01/04/2008"}}));
}

TEST_F(ReturnTest, TheScreenChecksTheYearBuildsAndPrints)
{
    april();
    run::YearStartDate = day(2007, 4, 1);
    run::YearEndDate = day(2008, 3, 31);
    RPTER1 &f = er1Screen();
    EXPECT_EQ(f.windowTitle(), "ER 1");
    EXPECT_EQ(f.Label3->Caption(), "ER1 REGISTER");
    EXPECT_EQ(f.Command1[0]->Caption(), "&OK");
    EXPECT_EQ(f.Command1[1]->Caption(), "&EXIT");
    EXPECT_EQ(f.Command2->Caption(), " ER1 Preview");
    EXPECT_EQ(f.CheckBox1->Caption(), "COL 9-PLA - PURCHASE RETURN ");
    EXPECT_EQ(f.dtMonthYear->CustomFormat(), "MM/yyyy");
    EXPECT_EQ(f.dtDate->date(), rt::Today());
    EXPECT_EQ(f.dtMonthYear->date(), rt::Today());

    // April 2008 lies after the year: the message, the focus to the picker, nothing built.
    f.dtMonthYear->setValue(rt::Variant(day(2008, 4, 10)));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Year In Selected Financial Year"});
    EXPECT_EQ(f.ActiveControl(), f.dtMonthYear);
    EXPECT_EQ(f.txtmonth->Text(), "042008");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmperhead")), "0");
    // March 2007 before it: the message, the focus where it was.
    dialogs->clear();
    f.Command2->SetFocus();
    f.dtMonthYear->setValue(rt::Variant(day(2007, 3, 10)));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Year In Selected Financial Year"});
    EXPECT_EQ(f.ActiveControl(), f.Command2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmperhead")), "0");
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());

    // March 2008 ends on the year's last day: built and printed.
    dialogs->clear();
    f.dtMonthYear->setValue(rt::Variant(day(2008, 3, 10)));
    f.dtDate->setValue(rt::Variant(day(2008, 4, 15)));
    f.Command1[0]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join("|").toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT period FROM tmperhead")), "032008");
    EXPECT_EQ(report.SelectionFormula(), "{tmperhead.period}='032008'");
    EXPECT_EQ(report.Formulas(0), "dt='15/04/2008'");
    EXPECT_EQ(report.Formulas(1), "x='During the month invoices bearing S. No.  to S. No. '");
    for (int i = 2; i <= 10; ++i)
        EXPECT_EQ(report.Formulas(i), "") << i;
    EXPECT_EQ(report.WindowTitle(), "ER1");
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptER1.rpt")));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Tavrin Forgings")));
    delete report.lastPreview();

    // The preview takes April 2008 all the same, under the company's selection.
    f.CheckBox1->setValue(forms::vbChecked);
    f.dtMonthYear->setValue(rt::Variant(day(2008, 4, 10)));
    f.Command2->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join("|").toStdString();
    EXPECT_EQ(f.EntryNo, 1);
    EXPECT_EQ(report.SelectionFormula(), "{tmperhead.period}='042008'and {tmperhead.clientcode}= 3");
    EXPECT_EQ(report.Formulas(1), "x='During the month invoices bearing S. No. 6 to S. No. 10'");
    ASSERT_TRUE(report.lastDocument());
    for (const char *text : {"7318.15", "8483.10", "CT3", "10000.00", "1400.00", "14%", "1800.00", "12760.00",
                             "During the month invoices bearing S. No. 6 to S. No. 10", "15/04/2008", "April 2008"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;
    // Heading 1's closing: 200 + 1500 - 1000 on the General row.
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("700.000")));
    delete report.lastPreview();

    // A failed build shows its error and prints nothing.
    db().execute(QStringLiteral("DROP TABLE temp.tmperdetl2"));
    f.Command2->raiseClick();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());

    f.Command1[1]->raiseClick();
    EXPECT_FALSE(f.isVisible());
}

} // namespace

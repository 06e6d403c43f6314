// The RG23 registers (Part I, Part II for inputs and capital goods with the abstract) and the
// PLA register over the April and May 2008 month: rows, balances, the cross-checks with the
// month's documents, the roll into May, the screens and their prints.

#include "excise/excisereports.h"
#include "excise/cenvatregister.h"
#include "excise/cenvatreports.h"
#include "excise/registers.h"
#include "tests/support/excisemonth.h"

#include "common/screenregistry.h"
#include "excise/excisescreens.h"
#include "platform/reports/preview.h"
#include "platform/runtime/functions.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "tests/excise/excisemonthfixture.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>

namespace {

namespace month = testsupport::excisemonth;
using excise::Rg23;

// Shorthand for the dates below. The order is year, month, day, while the registers print the same
// date as day/month/year, so day(2008, 4, 1) is read back as 01/04/2008.
rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

// The bounds of the two periods that most tests use. Both ends belong to the period: the entries
// of the 1st and of the 30th are listed in April's registers.
const rt::Date April1 = day(2008, 4, 1), April30 = day(2008, 4, 30), May1 = day(2008, 5, 1), May31 = day(2008, 5, 31);

// Shared ground for the register tests. A test builds a register through an excise:: call or a
// screen, and the helpers then read the work table it filled back as text. The RG23 parts share
// tmpCenregOpening, and the abstract and the PLA register share tmpplaregister, so a result has to
// be read before the next build on the same table.
class RegisterTest : public ExciseMonthTest {
protected:
    // The order matters: the base fixture supplies the database that month::write fills, and the
    // templates and the report control must be in place before a test clicks a print button.
    void SetUp() override
    {
        ExciseMonthTest::SetUp();
        month::write(db());
        copyTemplates({"rptRG-23PART-1.rpt", "CommbinedAccountofInputs1.rpt", "RepoPLARegister.rpt"});
        // From here the screens print through the fixture's own report control, so after a click a
        // test can read the formulas, title, file name and last document from it.
        useReportControl(report);
    }

    std::vector<QStringList> part1Rows()
    {
        return rows(QStringLiteral("SELECT srno, exEntryno, entrydate, PARTYCODE, Productcode, BILLNO, billdate, TeriffNo, Description, "
                                   "QTY, unitcode, cenvatopening, cenvatcredit, CenVatDebit, EdcessCredit, EdcessDebit, HedcessCredit, "
                                   "HedcessDebit, BalanceAmount, Balanceedcess, Balancehedcess FROM tmpCenregOpening ORDER BY srno"));
    }
    // The same table with the CVD columns added, in the order opening, credits, debits, balances.
    // The position of a value in the expected lists depends on this order, so a change here shifts
    // every list compared with it.
    std::vector<QStringList> partIIRows()
    {
        return rows(QStringLiteral("SELECT srno, exEntryno, entrydate, PARTYCODE, Productcode, BILLNO, billdate, TeriffNo, Description, "
                                   "QTY, unitcode, cenvatopening, cvdopening, cenvatcredit, EdcessCredit, HedcessCredit, cvdCredit, "
                                   "CenVatDebit, EdcessDebit, HedcessDebit, cvdDebit, BalanceAmount, Balanceedcess, Balancehedcess, "
                                   "Balancecvd FROM tmpCenregOpening ORDER BY srno"));
    }
    // The balances of the register's last row (the opening row when it lists nothing).
    QStringList closing(const char *cvd = "Balancecvd")
    {
        return rows(QStringLiteral("SELECT BalanceAmount, Balanceedcess, Balancehedcess, %1 FROM tmpCenregOpening "
                                   "ORDER BY srno DESC LIMIT 1")
                        .arg(QLatin1String(cvd)))
            .front();
    }
    // RG23 numbers its opening row 1 and its entries from 2. The PLA and Cenvat registers start at
    // 0 instead, so this helper serves tmpCenregOpening alone.
    QStringList openingRow()
    {
        return rows(QStringLiteral("SELECT BalanceAmount, Balanceedcess, Balancehedcess FROM tmpCenregOpening WHERE srno = 1")).front();
    }
    // The abstract is one wide row whose column names do not tell their content. By position: 4 to
    // 7 hold the openings of the three duties and CVD, 8 to 11 the credits, 12 to 15 the debits,
    // and 16 the company. Tests that pick a single value, such as [8] for the basic credit, rely
    // on this order.
    QStringList abstractRow()
    {
        return rows(QStringLiteral("SELECT srno, entrydate, entrydate1, clientcode, opplacenvat1, opplacess1, opplahcess1, "
                                   "BalanceAmount1, PLACredit1, EdcessCredit1, HedcessCredit1, EdcessBalanceAmount1, pladebit1, "
                                   "EdcessDebit1, HedcessDebit1, HedcseeBalanceAmount1, CMPNAME FROM tmpplaregister"))
            .front();
    }
    frmCombinedAccoutCreditRegister &rg23() { return screen<frmCombinedAccoutCreditRegister>(); }
    // Drives the RG23 screen as a user would: option, dates, then OK. The option is set first
    // because it decides which register the click builds. The dates go in unchecked, so a test can
    // also pass a reversed period.
    void preview(frmCombinedAccoutCreditRegister &f, forms::OptionButton *option, rt::Date from, rt::Date to)
    {
        option->setValue(true);
        f.dtFrom->setValue(rt::Variant(from));
        f.dtTo->setValue(rt::Variant(to));
        f.cmdOk->raiseClick();
    }
};

TEST_F(RegisterTest, PartOneListsEachLineOfTheInputsAccountWithItsBalances)
{
    // The result matters for Part I: it reports whether the period had something to list. Without
    // it the comparison below could run on rows of an earlier build.
    ASSERT_TRUE(excise::buildRg23(Rg23::PartI, April1, April30));
    // Each balance is the one above plus the credit less the debit. For the basic duty: 10000 +
    // 1400 = 11400, + 0, + 560 = 11960, + 800 = 12760, - 1000 = 11760. The cess runs the same way,
    // ending at 255 - 20.8 = 234.2.
    EXPECT_EQ(part1Rows(),
              (std::vector<QStringList>{
                  {"1", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>",
                   "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "10000", "200", "100"},
                  // The two lines of one bill: its duty once, on the first.
                  {"2", "1", "01/04/2008", "10", "101", "BS/101", "30/03/2008", "7318.15", "Steel Rod 20mm", "500", "1", "10000",
                   "1400", "0", "28", "0", "14", "0", "11400", "228", "114"},
                  {"3", "1", "01/04/2008", "10", "102", "BS/101", "30/03/2008", "7318.15", "MS Plate 10mm", "200", "1", "11400", "0",
                   "0", "0", "0", "0", "0", "11400", "228", "114"},
                  {"4", "2", "10/04/2008", "11", "102", "BS/140", "08/04/2008", "7318.15", "MS Plate 10mm", "100", "1", "11400",
                   "560", "0", "11", "0", "6", "0", "11960", "239", "120"},
                  {"5", "3", "30/04/2008", "10", "101", "BS/188", "29/04/2008", "7318.15", "Steel Rod 20mm", "100", "1", "11960",
                   "800", "0", "16", "0", "8", "0", "12760", "255", "128"},
                  // The combined debit's Cenvat row, without an item; its capital-goods row is not here.
                  {"6", "4", "30/04/2008", "<null>", "<null>", "<null>", "<null>", "", "", "<null>", "<null>", "<null>", "0", "1000",
                   "0", "20.8", "0", "10.4", "11760", "234.2", "117.6"}}));
}

TEST_F(RegisterTest, PartTwoForInputsListsEachDocumentWithFourDuties)
{
    excise::buildRg23(Rg23::Inputs, April1, April30);
    // One row per document here, not per item line, so April's entry 1 is row 2 alone and the
    // numbering ends at 5 instead of 6. CVD runs as a fourth balance: 500 + 240 = 740 after entry
    // 3, then 740 - 240 = 500 after the debit. The opening row leaves its CVD balance null; the
    // figure shows in cvdopening of the bill rows.
    EXPECT_EQ(partIIRows(),
              (std::vector<QStringList>{
                  {"1", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>",
                   "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "10000", "200", "100",
                   "<null>"},
                  // Two lines: their quantities added, the first one's item and unit.
                  {"2", "1", "01/04/2008", "10", "101", "BS/101", "30/03/2008", "7318.15", "Steel Rod 20mm", "700", "1", "10000",
                   "500", "1400", "28", "14", "0", "0", "0", "0", "0", "11400", "228", "114", "500"},
                  // Through the dealer: the dealer's bill number and code, no bill date.
                  {"3", "2", "10/04/2008", "11", "102", "ST/55", "<null>", "7318.15", "MS Plate 10mm", "100", "1", "11400", "500",
                   "560", "11", "6", "0", "0", "0", "0", "0", "11960", "239", "120", "500"},
                  {"4", "3", "30/04/2008", "10", "101", "BS/188", "29/04/2008", "7318.15", "Steel Rod 20mm", "100", "1", "11960",
                   "500", "800", "16", "8", "240", "0", "0", "0", "0", "12760", "255", "128", "740"},
                  {"5", "4", "30/04/2008", "<null>", "0", "<null>", "<null>", "", "DUTY DEBIT FOR THE MONTH OF APRIL 2008", "0", "0",
                   "<null>", "<null>", "0", "0", "0", "0", "1000", "20.8", "10.4", "240", "11760", "234.2", "117.6", "500"}}));
}

TEST_F(RegisterTest, PartTwoForCapitalGoodsCreditsHalfOfEachBillInWholeRupees)
{
    excise::buildRg23(Rg23::CapitalGoods, April1, April30);
    // An exact half goes to the even rupee: 1001 / 2 = 500.5 becomes 500, while 1003 / 2 = 501.5
    // becomes 502. Rounding halves upwards would give 501 for the first bill and break every
    // balance after it. The debit is taken as it stands, so 4002 - 300 = 3702.
    EXPECT_EQ(partIIRows(),
              (std::vector<QStringList>{
                  {"1", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>",
                   "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "3000", "60", "30",
                   "<null>"},
                  // 1001 / 21 / 11 gives 500 / 10 / 6; 1003 / 20 / 9 gives 502 / 10 / 4.
                  {"2", "1", "05/04/2008", "12", "106", "KM/7", "04/04/2008", "8458.11", "CNC Lathe", "1", "1", "3000", "500", "500",
                   "10", "6", "0", "0", "0", "0", "0", "3500", "70", "36", "500"},
                  {"3", "2", "20/04/2008", "12", "106", "KM/9", "19/04/2008", "8458.11", "CNC Lathe", "1", "1", "3500", "500", "502",
                   "10", "4", "0", "0", "0", "0", "0", "4002", "80", "40", "500"},
                  // The combined debit's capital-goods row, whole.
                  {"4", "3", "30/04/2008", "<null>", "0", "<null>", "<null>", "", "DUTY DEBIT FOR THE MONTH OF APRIL 2008", "0", "0",
                   "<null>", "<null>", "0", "0", "0", "0", "300", "6", "3", "0", "3702", "74", "37", "500"}}));
}

TEST_F(RegisterTest, TheAbstractOfEachAccount)
{
    // The last argument comes back in clientcode as 3. The credits are the period's sums, 1400 +
    // 560 + 800 = 2760 and 28 + 11 + 16 = 55. Opening plus credit less debit gives 11760, the
    // closing balance of Part II for the same period.
    excise::buildAbstract(Rg23::Inputs, April1, April30, 3);
    EXPECT_EQ(abstractRow(), (QStringList{"1", "01/04/2008", "30/04/2008", "3", "10000", "200", "100", "500", "2760", "55", "28",
                                          "240", "1000", "20.8", "10.4", "240", "Tavrin Forgings"}));
    // Capital goods: half of each bill's duty in whole rupees (500 + 502, 10 + 10, 6 + 4); no CVD.
    excise::buildAbstract(Rg23::CapitalGoods, April1, April30, 3);
    // 3000 + 1002 - 300 = 3702, again where the register closes. Both CVD opening and CVD debit
    // are null in this account, but the CVD credit is 0.
    EXPECT_EQ(abstractRow(), (QStringList{"1", "01/04/2008", "30/04/2008", "3", "3000", "60", "30", "<null>", "1002", "20", "10",
                                          "0", "300", "6", "3", "<null>", "Tavrin Forgings"}));
    // Two months open with April's opening, not the sum of April's and May's rows.
    excise::buildAbstract(Rg23::Inputs, April1, May31, 3);
    // Positions 4 to 7 are the four openings. The period spans two opening rows in OpeningMaster,
    // and adding May's to April's would more than double the 10000.
    EXPECT_EQ(abstractRow().mid(4, 4), (QStringList{"10000", "200", "100", "500"}));
    // A bill whose supplier is not in the party master counts, as RG23 Part II lists it and the
    // next opening counts it.
    db().execute(QStringLiteral("UPDATE InvHead SET partycode = 99 WHERE ENTRYNO = 2"));
    // The abstract has to be built again, since it is a snapshot of the documents. An inner join
    // on the party master would drop the bill changed above, and the credit would fall below 2760.
    excise::buildAbstract(Rg23::Inputs, April1, April30, 3);
    EXPECT_EQ(abstractRow()[8], "2760");
}

TEST_F(RegisterTest, ThePlaRegisterRunsByDateThenEntry)
{
    // The return value is the closing balance: 5000 + 1000 + 500 - 300 = 6200. The opening sits in
    // row 0 with only its balance filled, and the entries follow from 1.
    EXPECT_DOUBLE_EQ(excise::buildPlaRegister(April1, April30), 6200);
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, exEntryno, entrydate, PARTICULAR, PLACredit, pladebit, BalanceAmount, clientcode "
                                  "FROM tmpplaregister ORDER BY srno")),
              (std::vector<QStringList>{{"0", "<null>", "<null>", "<null>", "<null>", "<null>", "5000", "<null>"},
                                        {"1", "1", "12/04/2008", "GAR-7 challan 501", "1000", "0", "6000", "<null>"},
                                        {"2", "2", "28/04/2008", "GAR-7 challan 502", "500", "0", "6500", "<null>"},
                                        {"3", "11", "30/04/2008", "DUTY DEBIT FOR THE MONTH OF APRIL 2008", "0", "300", "6200",
                                         "<null>"}}));
    // A debit numbered below a deposit of an earlier date comes after it; other kinds count nowhere.
    db().execute(QStringLiteral("INSERT INTO PLACr (entryno, entrydate, cenvatcr, trantype) VALUES (9, '2008-04-29', 77, 5)"));
    // The new entry falls inside the period with an amount of 77, so counting its kind as a
    // deposit would give 6277. The opening for May must pass over it too, or the two months would
    // no longer meet.
    EXPECT_DOUBLE_EQ(excise::buildPlaRegister(April1, April30), 6200);
    EXPECT_DOUBLE_EQ(excise::plaRegisterOpening(May1), 6200);
    // Entries on either bound count in the period; one before it in the opening.
    EXPECT_DOUBLE_EQ(excise::buildPlaRegister(day(2008, 4, 12), day(2008, 4, 28)), 6500);
    // The deposit of the 12th lies on the lower bound and is therefore listed, not added to the
    // opening, which stays 5000. Counting it in both places would give 7500 instead of 6500 at the
    // close.
    EXPECT_EQ(value(QStringLiteral("SELECT BalanceAmount FROM tmpplaregister WHERE srno = 0")), "5000");
    // One day later the same deposit is before the period: 5000 + 1000 = 6000 opening. The deposit
    // of the 28th and the debit of the 30th are past its end, so no entry is left.
    EXPECT_DOUBLE_EQ(excise::buildPlaRegister(day(2008, 4, 13), day(2008, 4, 27)), 6000);
    // Just the opening row remains. This also shows that a build replaces the rows of the builds
    // before it and does not add to them.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpplaregister")), "1");
}

// Ties three sources together for each duty head: the documents in InvHead, the register rows and
// the abstract. Credits must equal the bills, and the debits of all accounts together must equal
// the duty charged on the month's outgoing documents.
TEST_F(RegisterTest, TheRegistersAgreeWithTheMonthsDocuments)
{
    auto number = [this](const QString &sql) { return value(sql).toDouble(); };
    // Each line is one duty: its column in InvHead, then its credit and debit columns in the
    // register. The index i also picks the matching entry in abstractCredits, plaDebit and
    // serviceDebit, so all these lists must keep the same order.
    const char *const heads[][3] = {{"cenvat", "cenvatcredit", "CenVatDebit"},
                                    {"edamt", "EdcessCredit", "EdcessDebit"},
                                    {"hedamt", "HedcessCredit", "HedcessDebit"}};
    const char *const abstractCredits[] = {"PLACredit1", "EdcessCredit1", "HedcessCredit1"};
    // Filled in the loop and read after it, because both accounts write to the same table and only
    // the last one built can be queried.
    double inputDebits[3], capitalDebits[3];
    for (int i = 0; i < 3; ++i) {
        // Rebuilt on each pass: the pass before ended with the capital-goods account in
        // tmpCenregOpening, and its sums would otherwise be taken for those of the inputs.
        excise::buildRg23(Rg23::Inputs, April1, April30);
        excise::buildAbstract(Rg23::Inputs, April1, April30, 3);
        const double bills = number(QStringLiteral("SELECT SUM(%1) FROM InvHead WHERE exciseflag = 1 AND PurchaseType = 'Cenvat' "
                                                   "AND chlndt BETWEEN '2008-04-01' AND '2008-04-30'")
                                        .arg(QLatin1String(heads[i][0])));
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SUM(%1) FROM tmpCenregOpening").arg(QLatin1String(heads[i][1]))), bills);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT %1 FROM tmpplaregister").arg(QLatin1String(abstractCredits[i]))), bills);
        inputDebits[i] = number(QStringLiteral("SELECT SUM(%1) FROM tmpCenregOpening").arg(QLatin1String(heads[i][2])));
        // Replaces the inputs rows, so every sum over the inputs account has to be taken above
        // this line.
        excise::buildRg23(Rg23::CapitalGoods, April1, April30);
        capitalDebits[i] = number(QStringLiteral("SELECT SUM(%1) FROM tmpCenregOpening").arg(QLatin1String(heads[i][2])));
    }
    // The loop left the capital-goods rows in the table; the CVD debit belongs to the inputs
    // account and needs its rows back.
    excise::buildRg23(Rg23::Inputs, April1, April30);
    const double cvdDebit = number(QStringLiteral("SELECT SUM(cvdDebit) FROM tmpCenregOpening"));
    const double plaDebit[] = {number(QStringLiteral("SELECT pladebit FROM CADEBIT")), number(QStringLiteral("SELECT placessdebit FROM CADEBIT")),
                               number(QStringLiteral("SELECT plahcessdebit FROM CADEBIT"))};
    // Takes over tmpplaregister from the abstract. The register's debit column is pladebit,
    // without the 1 that ends the abstract's column name.
    excise::buildPlaRegister(April1, April30);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SUM(pladebit) FROM tmpplaregister")), plaDebit[0]);
    const double serviceDebit[] = {number(QStringLiteral("SELECT ServiceDebit FROM CADEBIT")),
                                   number(QStringLiteral("SELECT ServiceDebitCess FROM CADEBIT")),
                                   number(QStringLiteral("SELECT ServiceDebitHighCess FROM CADEBIT"))};
    for (int i = 0; i < 3; ++i) {
        const double duty = number(QStringLiteral("SELECT SUM(%1) FROM InvHead WHERE invtype IN ('EI', 'SI', 'Purchaserejection') "
                                                  "AND chlndt BETWEEN '2008-04-01' AND '2008-04-30'")
                                       .arg(QLatin1String(heads[i][0])));
        // The CVD debit pays basic duty, so it is added for the first head alone. The comparison
        // allows 0.001 because amounts such as 20.8 and 10.4 have no exact binary form and their
        // sum may differ in the last digits.
        EXPECT_NEAR(inputDebits[i] + (i == 0 ? cvdDebit : 0) + capitalDebits[i] + plaDebit[i] + serviceDebit[i], duty, 0.001) << i;
    }
    // y = opening + deposits - debits.
    const double y = excise::buildPlaRegister(April1, April30);
    // With the month's figures: 5000 + (1000 + 500) - 300 = 6200. The deposits are summed from
    // PLACr itself and not from the register, so the two sides are reached independently.
    EXPECT_DOUBLE_EQ(y, 5000 + number(QStringLiteral("SELECT SUM(cenvatcr) FROM PLACr WHERE trantype = 1 AND entrydate <= '2008-04-30'")) -
                            plaDebit[0]);
}

TEST_F(RegisterTest, AprilClosesWhereMayOpensWithAndWithoutTheFirstOfMay)
{
    // The pass with May's row must come first, since the other one deletes it for good. First May
    // opens with a stored row in OpeningMaster; then its opening has to be worked out from April's
    // row and the movements since. Both ways must give April's closing balance.
    for (bool mayRow : {true, false}) {
        SCOPED_TRACE(mayRow);
        if (!mayRow)
            db().execute(QStringLiteral("DELETE FROM OpeningMaster WHERE sdate = '2008-05-01'"));
        for (Rg23 which : {Rg23::PartI, Rg23::Inputs, Rg23::CapitalGoods}) {
            ASSERT_TRUE(excise::buildRg23(which, April1, April30));
            const QStringList april = closing(which == Rg23::PartI ? "0" : "Balancecvd");
            ASSERT_TRUE(excise::buildRg23(which, May1, May31));
            EXPECT_EQ(openingRow(), april.mid(0, 3)) << int(which);
            if (which != Rg23::PartI)
                EXPECT_DOUBLE_EQ(excise::rg23Opening(which, May1).cvd, april[3].toDouble());
        }
        const double aprilPla = excise::buildPlaRegister(April1, April30);
        excise::buildPlaRegister(May1, May31);
        // QString::number gives up to six significant digits and no trailing zeros, so 6200
        // becomes "6200" and can be compared with the text read from the table.
        EXPECT_EQ(value(QStringLiteral("SELECT BalanceAmount FROM tmpplaregister WHERE srno = 0")), QString::number(aprilPla));
    }
}

TEST_F(RegisterTest, APeriodInsideAMonthOpensWithTheDaysBeforeItCounted)
{
    // 10th to 20th: the bill of the 1st is in the opening; equal dates give a one-day register.
    excise::buildRg23(Rg23::Inputs, day(2008, 4, 10), day(2008, 4, 20));
    // 10000 + 1400 = 11400: the bill of the 1st is counted, while the one dated the 10th, the
    // first day of the period, is listed and not in the opening. Entry 2 below is that bill.
    EXPECT_EQ(openingRow(), (QStringList{"11400", "228", "114"}));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(exEntryno) FROM tmpCenregOpening WHERE srno > 1")), "2");
    excise::buildRg23(Rg23::Inputs, day(2008, 4, 30), day(2008, 4, 30));
    // The opening stops at the day before: 10000 + 1400 + 560 = 11960. The bill and the debit of
    // the 30th are both entries of this one-day register.
    EXPECT_EQ(openingRow(), (QStringList{"11960", "239", "120"}));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(exEntryno) FROM tmpCenregOpening WHERE srno > 1")), "3,4");
    // Bill 3 brings 240 of CVD on the 30th itself, so the opening of that day is still 500 and not
    // 740.
    EXPECT_DOUBLE_EQ(excise::rg23Opening(Rg23::Inputs, day(2008, 4, 30)).cvd, 500);
}

TEST_F(RegisterTest, TwoCapitalBillsOfThreeAreTwoAndTwoInTheRegisterAndTheAbstract)
{
    // The two bills differ only in their numbers; the bound value fills ENTRYNO, chlnno and
    // ExEntryno. Half of 3 is 1.5, which rounds to the even 2.
    for (int entry : {40, 41})
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, partycode, exciseflag, PurchaseType, ExEntryno, "
                                    "dealercode, cenvat, edamt, hedamt) VALUES (?, ?, '2008-06-10', 12, 1, 'Capital Goods', ?, 0, "
                                    "3, 0, 0)"),
                     {entry, entry, entry});
    excise::buildRg23(Rg23::CapitalGoods, day(2008, 6, 1), day(2008, 6, 30));
    EXPECT_EQ(rows(QStringLiteral("SELECT cenvatcredit FROM tmpCenregOpening WHERE srno > 1 ORDER BY srno")),
              (std::vector<QStringList>{{"2"}, {"2"}}));
    // The abstract halves each bill as the register does (it halved the period's 6 into 3), so it
    // closes where July's register opens.
    excise::buildAbstract(Rg23::CapitalGoods, day(2008, 6, 1), day(2008, 6, 30), 3);
    // 2 + 2 = 4. The order of halving and adding decides the result, as (3 + 3) / 2 would be 3 and
    // the abstract would end one rupee below the register.
    EXPECT_EQ(abstractRow()[8], "4");
    // Compared as a difference between two openings, so the test does not depend on what the
    // earlier months left in the account.
    EXPECT_EQ(excise::rg23Opening(Rg23::CapitalGoods, day(2008, 7, 1)).duty.basic,
              excise::rg23Opening(Rg23::CapitalGoods, day(2008, 6, 1)).duty.basic + 4);
}

TEST_F(RegisterTest, PartTwoListsADocumentWithAnyDutyAndPartOneNeedsACredit)
{
    // A bill of cess alone: listed in Part II and counted by the next period's opening alike.
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, partycode, ExciseType, exciseflag, PurchaseType, "
                                "ExEntryno, dealercode, cenvat, edamt, hedamt, cvd) VALUES (42, 42, '2008-06-10', 10, 'CenCr', 1, "
                                "'Cenvat', 9, 0, 0, 5, 0, 0)"));
    // Row 2 is the first entry after the opening row. The bill has a basic duty of 0 and a cess of
    // 5, so a filter on basic duty alone would leave it out here while the July opening below
    // still counted it.
    excise::buildRg23(Rg23::Inputs, day(2008, 6, 1), day(2008, 6, 30));
    EXPECT_EQ(value(QStringLiteral("SELECT EdcessCredit FROM tmpCenregOpening WHERE srno = 2")), "5");
    const QStringList june = closing();
    excise::buildRg23(Rg23::Inputs, day(2008, 7, 1), day(2008, 7, 31));
    // July has no document of this account, yet Part II still writes its opening row. That row
    // must equal June's closing in the three duties; the CVD at index 3 is cut off because the
    // opening row does not show it.
    EXPECT_EQ(openingRow(), june.mid(0, 3));
    // Part I with only the debit in the period says so and keeps the table.
    db().execute(QStringLiteral("DELETE FROM InvHead WHERE ENTRYNO = 3"));
    frmCombinedAccoutCreditRegister &f = rg23();
    const QString before = value(QStringLiteral("SELECT COUNT(*) FROM tmpCenregOpening"));
    preview(f, f.Option1, April30, April30);
    EXPECT_EQ(prompts(), QStringList{"No Records To Show"});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpCenregOpening")), before);
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
}

TEST_F(RegisterTest, TheRg23ScreenDispatchesChecksTheDatesAndPrints)
{
    frmCombinedAccoutCreditRegister &f = rg23();
    EXPECT_EQ(f.windowTitle(), "Form3");
    // The date box starts at today. Serials are compared, that is, whole days.
    EXPECT_EQ(f.dtFrom->date().serial(), rt::Today().serial());
    // No option, "gen.sr no" and "&Cancel": nothing.
    f.dtFrom->setValue(rt::Variant(April1));
    f.dtTo->setValue(rt::Variant(April30));
    f.cmdOk->raiseClick();
    f.Command1->raiseClick();
    f.cmdCancel->raiseClick();
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    // Zero rows, and not just no preview: a click without an option must not build a register
    // either.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpCenregOpening")), "0");
    EXPECT_TRUE(prompts().isEmpty());

    // From after To: the message, the focus on To, nothing written.
    preview(f, f.Option2, May1, April30);
    // The message text is matched to the letter, with its leading blank. The build comes after the
    // date check, which is why the table is still empty below.
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    EXPECT_EQ(f.ActiveControl(), f.dtTo);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpCenregOpening")), "0");

    // One line per option: the template it prints, a text found in that account's rows, and
    // whether the option also brings the abstract. Both Part II options share one template, so the
    // text (a dealer's bill or a capital item) tells which account was printed.
    struct Case {
        forms::OptionButton *option;
        const char *file, *shows;
        bool abstract;
    } cases[] = {{f.Option1, "rptRG-23PART-1.rpt", "MS Plate 10mm", false},
                 {f.Option2, "CommbinedAccountofInputs1.rpt", "ST/55", true},
                 {f.Option3, "CommbinedAccountofInputs1.rpt", "CNC Lathe", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        run::PeriodFromDate = run::PeriodToDate = rt::Date();
        preview(f, c.option, April1, April30);
        EXPECT_TRUE(report.DiscardSavedData());
        // No selection is needed, since the work table already holds just the rows of the chosen
        // account and period.
        EXPECT_EQ(report.SelectionFormula(), QString());
        EXPECT_EQ(report.Formulas(0), "X='FROM DATE - 01/04/2008 TO DATE -30/04/2008'");
        EXPECT_EQ(report.Formulas(1), QString());
        EXPECT_EQ(report.WindowTitle(), "Cenvat Credit Register");
        EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\") + QString::fromLatin1(c.file)));
        ASSERT_TRUE(report.lastDocument());
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(c.shows)));
        EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("FROM DATE - 01/04/2008 TO DATE -30/04/2008")));
        // The company name comes from the abstract's row, so it must appear for both Part II
        // options and be missing from Part I. The comparison with c.abstract checks both
        // directions.
        EXPECT_EQ(report.lastDocument()->containsText(QStringLiteral("Tavrin Forgings")), c.abstract);
        EXPECT_EQ(run::PeriodFromDate.serial(), c.abstract ? April1.serial() : 0);
        EXPECT_EQ(run::PeriodToDate.serial(), c.abstract ? April30.serial() : 0);
    }
    f.cmdExit->raiseClick();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(RegisterTest, ThePlaScreenPrintsTheRegisterWithItsClosing)
{
    rptPlaRegister &f = screen<rptPlaRegister>();
    EXPECT_EQ(f.windowTitle(), "PLA Register");
    f.dtFrom->setValue(rt::Variant(April30));
    f.dtTo->setValue(rt::Variant(April1));
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    // The dates are checked before the build, so the refused click leaves not even an opening row.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpplaregister")), "0");
    f.dtFrom->setValue(rt::Variant(April1));
    f.dtTo->setValue(rt::Variant(April30));
    f.cmdOk->raiseClick();
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_EQ(report.Formulas(0), "x='01/04/2008 To 30/04/2008'");
    // The figure returned by buildPlaRegister is handed to the report as a formula, so the printed
    // closing is the register's own and not a sum made by the template.
    EXPECT_EQ(report.Formulas(1), "y=6200");
    EXPECT_EQ(report.WindowTitle(), "PLA Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RepoPLARegister.rpt")));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("GAR-7 challan 502")));
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("6200.00")));
    // A failed read prints nothing: the error is said.
    delete report.lastPreview();
    // With the column renamed, the statements that read cenvatcr fail. The dialogs are cleared
    // next so that the one message counted below is the error's and not the earlier date warning.
    db().execute(QStringLiteral("ALTER TABLE PLACr RENAME COLUMN cenvatcr TO cenvatcr_gone"));
    dialogs->clear();
    // The dates on the screen are still those of the good run, so the renamed column is the only
    // thing that differs.
    f.cmdOk->raiseClick();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
}

TEST_F(RegisterTest, TwoDesksBuildTheirOwnRows)
{
    // A second connection to the same databases stands for another desk. Its marker row 99 must be
    // invisible here and must survive the builds made on this connection, which holds only if each
    // connection has its own work tables.
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    other.execute(QStringLiteral("INSERT INTO tmpCenregOpening (srno) VALUES (99)"));
    other.execute(QStringLiteral("INSERT INTO tmpplaregister (srno) VALUES (99)"));
    excise::buildRg23(Rg23::Inputs, April1, April30);
    excise::buildPlaRegister(April1, April30);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpCenregOpening WHERE srno = 99")), "0");
    // Exactly "99" proves two things: the marker was not deleted when this desk cleared its rows,
    // and none of this desk's rows reached the other one.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT group_concat(srno) FROM tmpCenregOpening")).toString(), "99");
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT group_concat(srno) FROM tmpplaregister")).toString(), "99");
}

TEST_F(RegisterTest, TheExciseLauncherOpensBothRegisters)
{
    // The launcher finds a screen by its class name as text. The object name is compared as well,
    // so opening some other form for that name would fail.
    for (const char *name : {"frmCombinedAccoutCreditRegister", "rptPlaRegister"}) {
        forms::Form *f = openScreen(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->objectName(), QString::fromLatin1(name));
    }
}

// ---- The Cenvat register, the Cenvat credit register, the PLA credit and debit registers -------

class CenvatRegisterTest : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        copyTemplates({"RptCenvatRegisterZorb.rpt", "RepoCenvatCreditRegister.rpt",
                       "RepoCenvatCreditRegisterDtl.rpt", "RepoPlaCreditRegister.rpt",
                       "RepoCenvatDebitRegister.rpt"});
    }
    // A template because the screens are separate classes that merely share the control names
    // dtFrom, dtTo and cmdOk. Any form with these three members works; one without them fails to
    // compile.
    template <class F> void previewOf(F &f, rt::Date from, rt::Date to)
    {
        f.dtFrom->setValue(rt::Variant(from));
        f.dtTo->setValue(rt::Variant(to));
        f.cmdOk->raiseClick();
    }
    // One row per document, with the opening as row 0. The three balances come last, so mid(10) on
    // a row takes exactly these.
    std::vector<QStringList> cenvatRows()
    {
        return rows(QStringLiteral("SELECT srno, exEntryno, entrydate, PARTYCODE, cenvatcredit, CenVatDebit, EdcessCredit, EdcessDebit, "
                                   "HedcessCredit, HedcessDebit, BalanceAmount, Balanceedcess, Balancehedcess FROM tmpcenreg "
                                   "ORDER BY srno"));
    }
};

TEST_F(CenvatRegisterTest, TheCenvatRegisterAgreesWithPartTwoAndRollsIntoMay)
{
    // Returns the closing balances per duty, or an empty optional when the period has no entry. It
    // must be checked before shut is read through the arrow below.
    const std::optional<excise::Heads> shut = excise::buildCenvatRegister(April1, April30);
    ASSERT_TRUE(shut);
    EXPECT_EQ(cenvatRows(),
              (std::vector<QStringList>{
                  {"0", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "10000", "200", "100"},
                  {"1", "1", "01/04/2008", "10", "1400", "0", "28", "0", "14", "0", "11400", "228", "114"},
                  {"2", "2", "10/04/2008", "11", "560", "0", "11", "0", "6", "0", "11960", "239", "120"},
                  {"3", "3", "30/04/2008", "10", "800", "0", "16", "0", "8", "0", "12760", "255", "128"},
                  // The combined debit's Cenvat row; its capital-goods row is another account's.
                  {"4", "4", "30/04/2008", "<null>", "0", "1000", "0", "20.8", "0", "10.4", "11760", "234.2", "117.6"}}));
    // The tolerance is for the cess figures, where 255 - 20.8 and 128 - 10.4 are not exact in
    // binary.
    EXPECT_NEAR(shut->basic, 11760, 1e-9);
    EXPECT_NEAR(shut->cess, 234.2, 1e-9);
    EXPECT_NEAR(shut->highCess, 117.6, 1e-9);
    // RG23 Part II for inputs closes the same.
    excise::buildRg23(Rg23::Inputs, April1, April30);
    // Two separate builds over the same documents must end alike. The fourth value, 500, is the
    // CVD, which only Part II carries.
    EXPECT_EQ(closing(), (QStringList{"11760", "234.2", "117.6", "500"}));
    // May opens where April closed.
    ASSERT_TRUE(excise::buildCenvatRegister(May1, May31));
    EXPECT_EQ(cenvatRows().front().mid(10), (QStringList{"11760", "234.2", "117.6"}));
    // A capital-goods debit before the period leaves the inputs opening alone.
    db().execute(QStringLiteral("UPDATE InvHead SET chlndt = '2008-05-02' WHERE ENTRYNO = 12"));
    // The period starts on the 3rd so that the moved debit falls into the opening. Taking its 300
    // from the inputs account would open with 11460 instead of 11760.
    ASSERT_TRUE(excise::buildCenvatRegister(day(2008, 5, 3), May31));
    EXPECT_EQ(cenvatRows().front().mid(10), (QStringList{"11760", "234.2", "117.6"}));
    // A period without a row of the account: nothing, the table as it was.
    const QString before = value(QStringLiteral("SELECT COUNT(*) FROM tmpcenreg"));
    // Part II writes an opening row even for an empty month; this register returns nothing and
    // does not touch the table, so the rows of the last good build stay.
    EXPECT_FALSE(excise::buildCenvatRegister(day(2008, 7, 1), day(2008, 7, 31)));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcenreg")), before);
}

TEST_F(CenvatRegisterTest, TheCenvatRegisterScreenPrintsTheClosingBalances)
{
    rptCenvatRegister &f = screen<rptCenvatRegister>();
    EXPECT_EQ(f.windowTitle(), "Cenvat Register");
    EXPECT_EQ(f.Label3->Caption(), "CENVAT REGISTER");
    previewOf(f, April30, April1);
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(f.ActiveControl(), f.dtTo);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcenreg")), "0");
    // Messages pile up over a test. Without this the list compared below would still begin with
    // the date warning.
    dialogs->clear();
    previewOf(f, day(2008, 7, 1), day(2008, 7, 31));
    EXPECT_EQ(prompts(), QStringList{"No Records To Show"});
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    previewOf(f, April1, April30);
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_EQ(report.Formulas(0), "x='01/04/2008 To 30/04/2008'");
    // The three closing balances go to the report as y, p and q, in the order basic, cess, higher
    // cess. The blank after each equals sign is part of the text compared; the PLA screen writes
    // its y without one.
    EXPECT_EQ(report.Formulas(1), "y= 11760");
    EXPECT_EQ(report.Formulas(2), "p= 234.2");
    EXPECT_EQ(report.Formulas(3), "q= 117.6");
    EXPECT_EQ(report.WindowTitle(), "Cenvat Credit Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RptCenvatRegisterZorb.rpt")));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Shree Traders")));
    // The report prints two decimals, so the formula's 234.2 appears as 234.20.
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("234.20")));
}

TEST_F(CenvatRegisterTest, TheCreditRegisterPrintsTheMonthsCenvatBills)
{
    rptCenvatCreditRegister &f = screen<rptCenvatCreditRegister>();
    EXPECT_EQ(f.windowTitle(), "Cenvat Credit Register");
    previewOf(f, May1, April30);
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(f.ActiveControl(), f.dtTo);
    previewOf(f, April1, April30);
    // This screen builds no work table: the report reads the bills themselves and the selection
    // formula does the filtering. Its dates are written as Date(year,month,day), and both bounds
    // are included.
    EXPECT_EQ(report.SelectionFormula(), "{invhead.ExciseType}='CenCr' and {invhead.ExciseFlag}=1 and  {invhead.chlndt}>=Date(2008,04,01) "
                                         "and {invhead.chlndt}<=Date(2008,04,30)");
    EXPECT_EQ(report.Formulas(0), "x='01/04/2008 To 30/04/2008'");
    EXPECT_EQ(report.WindowTitle(), "Cenvat Credit Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RepoCenvatCreditRegister.rpt")));
    ASSERT_TRUE(report.lastDocument());
    // The three bills of inputs, not the capital goods, not the debit: 1400 + 560 + 800.
    for (const char *text : {"BS/101", "BS/140", "BS/188", "2760.00"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(report.lastDocument()->containsText(QStringLiteral("KM/7")));
    // 1000.00 is the basic amount of the month's combined debit. Finding it would mean that debits
    // had been listed among the credits.
    EXPECT_FALSE(report.lastDocument()->containsText(QStringLiteral("1000.00")));
    // Each preview is deleted after its checks, so the later counts of open windows start from
    // none.
    delete report.lastPreview();

    // The check box moves the report from bill heads to item lines: another template, and a
    // selection on the invdtl columns, whose names end in i.
    f.chkDtl->setValue(forms::vbChecked);
    previewOf(f, April1, April30);
    EXPECT_EQ(report.SelectionFormula(), "{invdtl.ExciseTypei}='CenCr' and {invdtl.ExciseFlagi}=1 and  {invdtl.chlndti}>=Date(2008,04,01) "
                                         "and {invdtl.chlndti}<=Date(2008,04,30)");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RepoCenvatCreditRegisterDtl.rpt")));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("MS Plate 10mm")));
    delete report.lastPreview();

    // Bills whose lines are not marked: the detail has nothing, the summary prints.
    db().execute(QStringLiteral("UPDATE InvDtl SET exciseflagi = 0"));
    dialogs->clear();
    previewOf(f, April1, April30);
    EXPECT_EQ(prompts(), QStringList{"No Records To Show"});
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    f.chkDtl->setValue(forms::vbUnchecked);
    previewOf(f, April1, April30);
    EXPECT_EQ(reports::PreviewWindow::openWindows().size(), 1);
    delete report.lastPreview();
    // A day whose only credit is of another purchase type.
    db().execute(QStringLiteral("UPDATE InvHead SET PurchaseType = 'Other' WHERE ENTRYNO = 1"));
    dialogs->clear();
    previewOf(f, April1, April1);
    EXPECT_EQ(prompts(), QStringList{"No Records To Show"});
}

TEST_F(CenvatRegisterTest, ThePlaAndCenvatDebitRegistersByTheHeading)
{
    // One screen prints three registers, and the caption of its heading label decides which. A
    // caller therefore sets lblName before the print; the window title plays no part in the choice
    // here.
    rptPlaCreditReg &f = screen<rptPlaCreditReg>();
    EXPECT_EQ(f.windowTitle(), "PLA Credit Register");
    EXPECT_EQ(f.lblName->Caption(), "PLA CREDIT REGISTER");
    previewOf(f, April30, April1);
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(f.ActiveControl(), f.dtTo);
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    // For each heading: the selection, formula, title and template expected, then texts that must
    // and must not be printed. The texts to hide belong to the opposite kind of entry, which
    // proves that the selection was applied.
    struct Case {
        const char *heading, *selection, *x, *title, *file;
        std::vector<const char *> shows, hides;
    } cases[] = {
        {"PLA Credit Register", "{placr.trantype}=1 and  {placr.entrydate}>=Date(2008,04,01) and {placr.entrydate}<=Date(2008,04,30)",
         "x='PLA Credit Register From Date : 01/04/2008 To 30/04/2008'", "PLA Credit Register", "RepoPlaCreditRegister.rpt",
         {"GAR-7 challan 501", "GAR-7 challan 502", "1500.00"}, {"DUTY DEBIT"}},
        {"PLA Debit Register", "{placr.trantype}=0 and  {placr.entrydate}>=Date(2008,04,01) and {placr.entrydate}<=Date(2008,04,30)",
         "x='PLA Debit Register  From Date : 01/04/2008 To 30/04/2008'", "PLA Debit Register", "RepoPlaCreditRegister.rpt",
         {"DUTY DEBIT FOR THE MONTH OF APRIL 2008", "300.00"}, {"GAR-7"}},
        // The initial heading, or any other text, prints the Cenvat debits of both accounts: 1000 + 300.
        {"PLA CREDIT REGISTER",
         "{invhead.ExciseType}='CenCr' and {invhead.ExciseFlag}=2 and  {invhead.chlndt}>=Date(2008,04,01) and "
         "{invhead.chlndt}<=Date(2008,04,30)",
         "x='Cenvat Debit Register  From Date : 01/04/2008 To 30/04/2008'", "Cenvat Debit Register", "RepoCenvatDebitRegister.rpt",
         {"Capital Goods", "1300.00"}, {"BS/101"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        // Set again for each case, before the click that reads it. The same form object serves all
        // three, so no register may depend on what the previous print left behind.
        f.lblName->setCaption(QString::fromLatin1(c.heading));
        previewOf(f, April1, April30);
        EXPECT_TRUE(report.DiscardSavedData());
        EXPECT_EQ(report.SelectionFormula(), QString::fromLatin1(c.selection));
        EXPECT_EQ(report.Formulas(0), QString::fromLatin1(c.x));
        EXPECT_EQ(report.WindowTitle(), QString::fromLatin1(c.title));
        EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\") + QString::fromLatin1(c.file)));
        ASSERT_TRUE(report.lastDocument());
        for (const char *text : c.shows)
            EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;
        for (const char *text : c.hides)
            EXPECT_FALSE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;
        // Closes this case's preview, so the windows do not add up over the three prints.
        delete report.lastPreview();
    }
    // Printing reads the heading without changing it: the caption is still the text set by the
    // last case.
    EXPECT_EQ(f.lblName->Caption(), "PLA CREDIT REGISTER");
}

TEST_F(CenvatRegisterTest, TwoDesksBuildTheirOwnCenvatRegister)
{
    // The same check as for the RG23 and PLA tables, for tmpcenreg: the marker row of the second
    // connection is neither seen nor removed by a build on this one.
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    other.execute(QStringLiteral("INSERT INTO tmpcenreg (srno) VALUES (99)"));
    excise::buildCenvatRegister(April1, April30);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcenreg WHERE srno = 99")), "0");
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT group_concat(srno) FROM tmpcenreg")).toString(), "99");
}

} // namespace

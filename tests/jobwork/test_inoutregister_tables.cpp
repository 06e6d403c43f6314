// The two in-out registers' work table: the rows each view writes, their running balances and
// the three totals, over small company files.

#include "tests/jobwork/inoutregisterfixture.h"

#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "schema/schema.h"
#include "tests/support/serverdb.h"

#include <optional>

namespace {

using jobwork::InOutSelection;
using jobwork::InOutTotals;

// A selection over the whole of June 2010 for company 3. A party or item left out stays empty and
// does not narrow the fill, so `june()` alone asks for the full register.
InOutSelection june(std::optional<int> party = std::nullopt, std::optional<int> item = std::nullopt)
{
    return {.company = 3, .from = rt::Date::fromYmd(2010, 6, 1), .to = rt::Date::fromYmd(2010, 6, 30),
            .party = party, .item = item};
}

// The order of this list is the order of the cells in the expected rows below. Ordering by seq
// matters as well, since several rows share one Srno and the running balance makes sense only in
// the order the fill wrote them.
const char *const kOutwardColumns =
    "select Srno, a101, a111, partycode, EntryDate, productcode, a141, a191, clientcode, a2, a3, a4, a121, a161, "
    "a171, a181, a1, a131 from tmpcommenOUTIN order by seq";

TEST_F(InOutRegisterTest, OutwardInwardListsEachChallanLineWithItsReturnsAndBalances)
{
    subcontracting();
    const InOutTotals totals = jobwork::FillOutwardInward(db(), june(), false);
    // A challan line repeats its number and sent quantity on a row for each return, while a191
    // runs down by the accepted part a171: 100 - 55 = 45, then 45 - 40 = 5. Of the 60 that came in
    // first, 55 were accepted and 5 not (a181). A line without returns gets one row with its full
    // quantity as the balance and nulls in the return columns. The July return does appear here,
    // although the June totals leave it out.
    EXPECT_EQ(rows(kOutwardColumns),
              (std::vector<QStringList>{
                  {"1", "1", "5", "20", "05/06/2010", "100", "100", "45", "3", "PW-1  (09/06/2010)", "1  (10/06/2010)",
                   "77  (09/06/2010)", "5", "60", "55", "5", "first lot", "<null>"},
                  {"1", "1", "5", "20", "05/06/2010", "100", "100", "5", "3", "PW-2  (02/07/2010)", "2  (03/07/2010)",
                   "78  (02/07/2010)", "5", "40", "40", "0", "", "<null>"},
                  {"2", "1", "5", "20", "05/06/2010", "101", "30", "30", "3", "<null>", "<null>", "<null>", "<null>",
                   "<null>", "<null>", "<null>", "<null>", "<null>"},
                  {"3", "2", "6", "21", "20/06/2010", "102", "50", "50", "3", "<null>", "<null>", "<null>", "<null>",
                   "<null>", "<null>", "<null>", "<null>", "<null>"}}));
    // Sent 100 + 30 + 50; accepted in June 55 (Precision) + 10 (Kumar) + 3 (another year's
    // challan 5): the July return is not counted; opening 7 - 12 on the From day.
    EXPECT_EQ(totals, (InOutTotals{180, 68, -5}));
}

TEST_F(InOutRegisterTest, OutwardInwardViewsNarrowRowsAndTotals)
{
    subcontracting();
    // One way of narrowing the register, with the rows and totals it must leave. The name is
    // printed on a mismatch, because the cases share one loop.
    struct Case {
        const char *name;
        InOutSelection selection;
        bool onlyPending;
        std::vector<QStringList> lines;   // Srno, item, balance
        InOutTotals totals;
    };
    // The totals do not narrow in step with the rows. Only Pending drops the second challan's 50
    // from the rows and from the sent total (180 to 130) but leaves accepted and opening as they
    // were. Kumar with Shaft has nothing sent, yet 10 accepted still counts. Another company has
    // no rows and no quantities, but the opening stays -5, so the company does not narrow that
    // total. Serial numbers restart at 1 within whatever the selection leaves.
    const std::vector<Case> cases = {
        {"Only Pending", june(), true, {{"1", "100", "45"}, {"1", "100", "5"}, {"2", "101", "30"}}, {130, 68, -5}},
        {"Vender", june(Precision), false, {{"1", "100", "45"}, {"1", "100", "5"}, {"2", "101", "30"}}, {130, 58, 7}},
        {"Vender, the other", june(Kumar), false, {{"1", "102", "50"}}, {50, 10, -12}},
        {"Item", june(std::nullopt, Shaft), false, {{"1", "100", "45"}, {"1", "100", "5"}}, {100, 68, 7}},
        {"Vender-Item", june(Precision, Shaft), false, {{"1", "100", "45"}, {"1", "100", "5"}}, {100, 58, 7}},
        {"Vender-Item, nothing sent", june(Kumar, Shaft), false, {}, {0, 10, 0}},
        {"From after To", {.company = 3, .from = rt::Date::fromYmd(2010, 6, 30), .to = rt::Date::fromYmd(2010, 6, 1)},
         false, {}, {0, 0, 0}},
        {"another company", {.company = 4, .from = rt::Date::fromYmd(2010, 6, 1), .to = rt::Date::fromYmd(2010, 6, 30)},
         false, {}, {0, 0, -5}},
    };
    for (const Case &c : cases) {
        // The cases share one connection and so one work table: rows left over from the case
        // before would show up in the comparison that follows.
        const InOutTotals totals = jobwork::FillOutwardInward(db(), c.selection, c.onlyPending);
        EXPECT_EQ(rows("select Srno, productcode, a191 from tmpcommenOUTIN order by seq"), c.lines) << c.name;
        EXPECT_EQ(totals, c.totals) << c.name;
    }
}

TEST_F(InOutRegisterTest, OutwardInwardReturnsRunInGinOrderAndEmptyQuantitiesCountZero)
{
    challan(1, 5, "2010-06-05", Precision, {{Shaft, 100, 1}});
    // Entered out of order: GIN 3 of the 12th before GIN 2 of the 11th.
    inward(3, "2010-06-12", Precision, "PW-3", "2010-06-12", 0, "", {{5, 1, "2010-06-05", 1, Shaft, 30, 30, 0}});
    inward(2, "2010-06-11", Precision, "PW-2", "2010-06-11", 0, "", {{5, 1, "2010-06-05", 1, Shaft, 20, 20, 0}});
    // A null in SQL arithmetic makes the whole result null, so an empty quantity taken as it
    // stands would wipe out the running balance from this return on.
    db().execute("UPDATE GINdetl SET okqty=NULL, inwqty=NULL WHERE entryno=3");
    jobwork::FillOutwardInward(db(), june(), false);
    // The return of the 11th comes first although it was entered last: 100 - 20 = 80. The emptied
    // return then takes 0 and leaves 80.
    EXPECT_EQ(rows("select a3, a161, a171, a191 from tmpcommenOUTIN order by seq"),
              (std::vector<QStringList>{{"2  (11/06/2010)", "20", "20", "80"}, {"3  (12/06/2010)", "0", "0", "80"}}));
}

TEST_F(InOutRegisterTest, InOutAnswersEachReceiptLineWithDispatchesThenProduction)
{
    jobWork();
    // The flag makes delivery challans answer the receipts, where false takes invoices. The last
    // argument is the day up to which the age in a131 is counted.
    const InOutTotals totals = jobwork::FillInOut(db(), june(), true, rt::Date::fromYmd(2010, 6, 30));
    EXPECT_EQ(rows("select Srno, a101, a111, partycode, EntryDate, productcode, a3, a141, a121, a2, a4, a1, a161, a171, "
                   "a191, a131, clientcode from tmpcommenOUTIN order by seq"),
              (std::vector<QStringList>{
                  {"1", "1", "7", "10", "10/06/2010", "100", "CH-5  (08/06/2010)", "100", "7", "1  (20/06/2010)",
                   "B1  (20/06/2010)", "lot 1", "40", "40", "60", "22", "3"},
                  {"1", "1", "7", "10", "10/06/2010", "100", "CH-5  (08/06/2010)", "100", "7", "2  (25/06/2010)",
                   "B2  (25/06/2010)", "lot 2", "60", "60", "0", "<null>", "3"},
                  {"2", "1", "7", "10", "10/06/2010", "101", "CH-5  (08/06/2010)", "100", "<null>", "<null>", "<null>",
                   "<null>", "<null>", "<null>", "100", "22", "3"},
                  {"3", "2", "8", "10", "12/06/2010", "102", "CH-6  (11/06/2010)", "100", "8", "3  (22/06/2010)",
                   "B3  (22/06/2010)", "lot 3", "30", "30", "70", "19", "3"},
                  {"3", "2", "8", "10", "12/06/2010", "102", "CH-6  (11/06/2010)", "100", "501", "501  (24/06/2010)",
                   "<null>", "<null>", "<null>", "50", "20", "19", "3"},
                  {"4", "3", "9", "11", "14/06/2010", "100", "BF-1  (13/06/2010)", "50", "9", "5  (27/06/2010)",
                   "B5  (27/06/2010)", "lot 5", "70", "70", "-20", "17", "3"}}));
    // Received in June 100 + 100 + 100 + 50; delivery challans of the company in June
    // 40 + 60 + 30 + 70 + 3.
    EXPECT_EQ(totals, (InOutTotals{350, 203, 0}));
}

TEST_F(InOutRegisterTest, InOutViewsNarrowRowsAndAllThreeTotals)
{
    jobWork();
    // Two openings dated on the period's first day, for different items and parties, let the third
    // total show which narrowing applied: 7 for both, 2 for Acme or for Shaft.
    opening(Shaft, Acme, "2010-06-01", 2);
    opening(Bush, Bharat, "2010-06-01", 5);
    struct Case {
        const char *name;
        InOutSelection selection;
        bool challans;
        std::vector<QStringList> lines;   // Srno, item, taken, balance
        InOutTotals totals;
    };
    const std::vector<Case> cases = {
        {"invoices answer", june(), false,
         {{"1", "100", "5", "95"}, {"2", "101", "<null>", "100"}, {"3", "102", "50", "50"}, {"4", "100", "<null>", "50"}},
         {350, 5, 7}},
        {"Vender", june(Acme), true,
         {{"1", "100", "40", "60"}, {"1", "100", "60", "0"}, {"2", "101", "<null>", "100"}, {"3", "102", "30", "70"},
          {"3", "102", "50", "20"}},
         {300, 133, 2}},
        {"Item: the receipt date still counts", june(std::nullopt, Shaft), true,
         {{"1", "100", "40", "60"}, {"1", "100", "60", "0"}, {"2", "100", "70", "-20"}}, {150, 173, 2}},
        {"Vender-Item", june(Acme, Shaft), true, {{"1", "100", "40", "60"}, {"1", "100", "60", "0"}}, {100, 103, 2}},
        {"Vender-Item of invoices", june(Acme, Shaft), false, {{"1", "100", "5", "95"}}, {100, 5, 2}},
        {"a period without receipts", {.company = 3, .from = rt::Date::fromYmd(2010, 8, 1), .to = rt::Date::fromYmd(2010, 8, 31)},
         true, {}, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        const InOutTotals totals = jobwork::FillInOut(db(), c.selection, c.challans, rt::Date::fromYmd(2010, 6, 30));
        EXPECT_EQ(rows("select Srno, productcode, a171, a191 from tmpcommenOUTIN order by seq"), c.lines) << c.name;
        EXPECT_EQ(totals, c.totals) << c.name;
    }
}

// On a file without statistics each line finds what answers it through the indexes: the lines
// joined to their numbered answers afterwards read every answer for each line (minutes on a
// year's file).
TEST_F(InOutRegisterTest, EachLinesAnswersAreSoughtNotReadForEveryLine)
{
    if (testsupport::onServerEngine())
        GTEST_SKIP() << "the plan asked of is the file's";
    std::vector<QString> fills;
    // A threshold of 0 makes the hook report statements however fast they ran, which is how the
    // test gets hold of the SQL the fills really send.
    data::setSlowStatementHook(0, [&](const QString &sql, double, double) {
        if (sql.startsWith(QLatin1String("INSERT INTO tmpcommenOUTIN")))
            fills.push_back(sql);
    });
    jobwork::FillOutwardInward(db(), june(), false);
    jobwork::FillInOut(db(), june(), true, rt::Date::fromYmd(2010, 6, 30));
    // The hook is emptied before the plans are read. It holds a reference to a local vector, which
    // must not outlive this test.
    data::setSlowStatementHook(0, {});
    // Without this check a changed INSERT text would leave the vector empty and the loop below
    // would pass without looking at a single plan.
    ASSERT_EQ(fills.size(), 2u);
    // The number of placeholders in the two statements, in the order the fills ran. They are bound
    // as nulls, since the plan is asked for and the statement itself is not run.
    const std::size_t parameters[] = {9, 11};
    for (std::size_t f = 0; f < fills.size(); ++f) {
        data::Recordset plan(db(), QStringLiteral("EXPLAIN QUERY PLAN ") + fills[f], data::Params(parameters[f], rt::Variant::null()));
        for (; !plan.EOF(); plan.MoveNext()) {
            const QString step = plan.value(3).toString();
            // Column 3 of SQLite's plan is its description of the step. A SCAN that ends in
            // LEFT-JOIN reads the joined table from end to end for each row on the left; a SEARCH
            // goes through an index.
            EXPECT_FALSE(step.startsWith(QLatin1String("SCAN")) && step.endsWith(QLatin1String("LEFT-JOIN"))) << step.toStdString();
        }
    }
}

TEST_F(InOutRegisterTest, AFailedFillLeavesNothingAndTheNextIsWhole)
{
    subcontracting();
    // Srno 3 is the last of the four rows this data gives, so the failure comes when the other
    // lines have already been numbered.
    db().execute("CREATE TEMP TRIGGER fail_third BEFORE INSERT ON tmpcommenOUTIN WHEN NEW.Srno=3 "
                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(jobwork::FillOutwardInward(db(), june(), false), rt::Error);
    EXPECT_EQ(value("select count(*) from tmpcommenOUTIN"), "0");
    db().execute("DROP TRIGGER temp.fail_third");
    jobwork::FillOutwardInward(db(), june(), false);
    EXPECT_EQ(value("select count(*) from tmpcommenOUTIN"), "4");
}

TEST_F(InOutRegisterTest, TwoDesksFillTheirOwnTables)
{
    subcontracting();
    // A receipt of 50 with 70 sent back gives the second desk a balance of -20, a value the first
    // desk's register does not contain.
    received(30, 9, "2010-06-14", Bharat, "BF-1", "2010-06-13", {{Shaft, 50}});
    returned("DC", 31, 5, "2010-06-27", Bharat, Shaft, 70, "9", "BF-1", "2010-06-14");
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    jobwork::FillOutwardInward(db(), june(), false);
    jobwork::FillInOut(other, june(Bharat), true, rt::Date::fromYmd(2010, 6, 30));
    // Both connections ask for the same table name after both fills have run. A shared table would
    // give them the same rows, those of the later fill.
    EXPECT_EQ(value("select group_concat(a191) from tmpcommenOUTIN"), "45.0,5.0,30.0,50.0");
    EXPECT_EQ(other.scalar(QStringLiteral("select group_concat(a191) from tmpcommenOUTIN")).toString(), "-20.0");
}

// A fill empties and fills this desk's work table alone: another desk's save in progress, even
// one that holds every other save off, neither holds it up nor is held up by it.
TEST_F(InOutRegisterTest, AFillBuildsWhileAnotherDeskSaves)
{
    jobWork();
    data::Connection other;
    other.open(db().fileName());
    // The other desk takes its hold and leaves an insert uncommitted until the end of the test, so
    // the whole fill runs while that save is open.
    const data::WholeSchema whole(other);
    data::Transaction held(other);
    other.execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (901, 'BOX')"));
    // With so short a wait, a fill that needed the other desk's lock would soon fail instead of
    // hanging the test.
    db().setBusyTimeout(30);
    InOutTotals totals;
    EXPECT_NO_THROW(totals = jobwork::FillInOut(db(), june(), true, rt::Date::fromYmd(2010, 6, 30)));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(totals, (InOutTotals{350, 203, 0}));
    EXPECT_EQ(rows("select a191 from tmpcommenOUTIN order by seq"),
              (std::vector<QStringList>{{"60"}, {"0"}, {"100"}, {"70"}, {"20"}, {"-20"}}));
    // The commit comes last on purpose: it also shows that the fill did not block the other desk's
    // save.
    held.commit();
}

// On a server each fill keeps the join order its statement writes; a fill inside a caller's
// transaction leaves the server's planning of that transaction's later statements as it was.
TEST_F(InOutRegisterTest, AFillInsideAnotherTransactionLeavesTheServersJoinOrderAsItWas)
{
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a server's setting";
    jobWork();
    data::Transaction outer(db());
    // Read inside the outer transaction, because a setting changed for one transaction lasts until
    // that transaction ends. A fill that changed it and did not put it back would be seen by the
    // second reading.
    const QString before = value("SELECT current_setting('join_collapse_limit')");
    jobwork::FillOutwardInward(db(), june(), false);
    jobwork::FillInOut(db(), june(), true, rt::Date::fromYmd(2010, 6, 30));
    EXPECT_EQ(value("SELECT current_setting('join_collapse_limit')"), before);
    outer.rollback();
}

} // namespace

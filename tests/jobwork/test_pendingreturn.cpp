// What is still to be returned of a customer's material: receipt lines against the delivery
// challans that quote them by customer, item, receipt number, customer's challan and date.

#include "jobwork/pendingreturn.h"
#include "state/runstate.h"
#include "tests/support/programfolder.h"

#include <ostream>
#include <tuple>

using namespace testsupport;

// Declared before the assertions and outside the unnamed namespace, so that GoogleTest finds it
// for QStringList and the name means the function the test support defines.
void PrintTo(const QStringList &l, std::ostream *os); // readable rows, from the test support

namespace {

constexpr int Customer = 10, OtherCustomer = 11;
constexpr int Item = 100, OtherItem = 101;

// The financial year lives in run:: globals that outlast a test, so they are reset both before and
// after it. It runs from 1 April 2010 to 31 March 2011, and the cases use the days just outside.
class PendingReturnTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        run::resetRunState();
        run::YearStartDate = rt::Date::fromYmd(2010, 4, 1);
        run::YearEndDate = rt::Date::fromYmd(2011, 3, 31);
    }
    void TearDown() override
    {
        run::resetRunState();
        DatabaseTest::TearDown();
    }

    // Receipt 7 of the customer on 10/05/2010 against the customer's challan "C-1", one line per
    // quantity, written open with its whole quantity.
    void receipt(std::vector<double> quantities, const char *date = "2010-05-10", int entry = 1, int number = 7)
    {
        // The customer is written on the head only; the lines carry the rest of the key: item,
        // receipt number, the customer's challan in billnoi, and the date.
        db.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, challanno) "
                   "VALUES (?, ?, ?, 'Material Receipt', 'MR', ?, 'C-1')",
                   {entry, number, date, Customer});
        int srno = 0;
        for (double q : quantities)
            db.execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, outwardpending, rem, billnoi, "
                       "chlndti) VALUES (?, ?, ?, ?, ?, ?, 'N', 'C-1', ?)",
                       {entry, number, ++srno, Item, q, q, date});
    }
    // A delivery challan returning against receipt 7 ("7" as text), "C-1", 10/05/2010.
    void challan(int entry, double quantity, const char *date = "2010-06-01", int party = Customer, int item = Item,
                 const char *receiptNo = "7")
    {
        // date is the challan's own and decides whether it falls in the year; its own number,
        // entry + 100, stays clear of receipt 7.
        db.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) "
                   "VALUES (?, ?, ?, 'DC', 'SUBCDC', ?)",
                   {entry, entry + 100, date, party});
        // The columns swap roles here: billnoi holds the receipt number and challanno the
        // customer's challan, whereas a receipt line keeps the customer's challan in billnoi.
        // chlndti is the receipt's date, whatever the challan's own date.
        db.execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, billnoi, challanno, chlndti) "
                   "VALUES (?, ?, 1, ?, ?, ?, 'C-1', '2010-05-10')",
                   {entry, entry + 100, item, quantity, receiptNo});
    }
    // Reads entry 1, the default of receipt(), in srno order, because returns are used up line by
    // line in that order.
    std::vector<QStringList> pending()
    {
        return rows("SELECT outwardpending, rem FROM InvDtl WHERE ENTRYNO=1 ORDER BY srno");
    }
    // Matches what receipt() writes by default; tests change a field of a copy to get another key.
    static jobwork::ReceiptLineKey key()
    {
        return {Item, Customer, 7, QStringLiteral("C-1"), rt::Date::fromYmd(2010, 5, 10)};
    }
};

struct Case {
    const char *name;
    std::vector<double> received;
    std::vector<std::tuple<double, const char *, int, int>> returns; // quantity, date, party, item
    std::vector<QStringList> expected;
};

// Returns are summed and used up from the first line on: after 70 returned, the line of 60 goes to
// 0 and the line of 40 keeps 30. An excess lands on the last line, so 120 leaves 0 and -20. rem
// becomes Y once nothing is left, below zero included.
TEST_F(PendingReturnTest, EachLineKeepsItsQuantityLessWhatTheChallansOfTheYearReturned)
{
    // The case of fractions guards against binary rounding: as doubles, 0.1 + 0.2 is slightly more
    // than 0.3, yet the line must read exactly 0.
    const std::vector<Case> cases = {
        {"100 less 40 and 60", {100}, {{40, "2010-06-01", Customer, Item}, {60, "2010-07-01", Customer, Item}},
         {{"0", "Y"}}},
        {"60 of 100 returned", {100}, {{60, "2010-07-01", Customer, Item}}, {{"40", "N"}}},
        {"110 of 100 returned", {100}, {{110, "2010-07-01", Customer, Item}}, {{"-10", "Y"}}},
        {"lines of 60 and 40 after 50 returned", {60, 40}, {{50, "2010-07-01", Customer, Item}},
         {{"10", "N"}, {"40", "N"}}},
        {"lines of 60 and 40 after 70 returned", {60, 40}, {{70, "2010-07-01", Customer, Item}},
         {{"0", "Y"}, {"30", "N"}}},
        {"lines of 60 and 40 after 120 returned: the last takes the excess", {60, 40},
         {{120, "2010-07-01", Customer, Item}}, {{"0", "Y"}, {"-20", "Y"}}},
        {"a challan outside the year does not count", {100},
         {{30, "2011-04-01", Customer, Item}, {20, "2010-03-31", Customer, Item}, {10, "2010-06-01", Customer, Item}},
         {{"90", "N"}}},
        {"another customer's or item's returns do not count", {100},
         {{30, "2010-06-01", OtherCustomer, Item}, {20, "2010-06-01", Customer, OtherItem}}, {{"100", "N"}}},
        {"fractions that add up close the line", {0.3}, {{0.1, "2010-06-01", Customer, Item}, {0.2, "2010-06-02", Customer, Item}},
         {{"0", "Y"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes its receipt as entry 1 again, so the rows of the case before have to
        // go first.
        db.execute("DELETE FROM InvHead");
        db.execute("DELETE FROM InvDtl");
        receipt(c.received);
        int entry = 10;
        for (const auto &[quantity, date, party, item] : c.returns)
            challan(entry++, quantity, date, party, item);
        jobwork::RecomputePendingReturn(db, key());
        EXPECT_EQ(pending(), c.expected);
    }
}

TEST_F(PendingReturnTest, AReceiptOutsideTheYearOrAnotherKeyChangesNothing)
{
    receipt({100}, "2010-03-31");
    challan(10, 40);
    auto k = key();
    k.receiptDate = rt::Date::fromYmd(2010, 3, 31);
    jobwork::RecomputePendingReturn(db, k);
    EXPECT_EQ(pending(), (std::vector<QStringList>{{"100", "N"}})) << "a receipt of last year stays as it is";

    db.execute("DELETE FROM InvHead");
    db.execute("DELETE FROM InvDtl");
    receipt({100});
    challan(10, 40, "2010-06-01", Customer, Item, "7.0");   // the receipt number is its shortest text
    challan(11, 25, "2010-06-01", Customer, Item, "8");     // another receipt's
    // Each lambda is called on the spot and returns a copy of key() with one field changed, so the
    // loop gets finished keys.
    for (const auto &[name, changed] : {std::pair{"another challan number", [] {
                                                      auto k = key();
                                                      k.challanNo = QStringLiteral("C-2");
                                                      return k;
                                                  }()},
                                        std::pair{"another receipt date", [] {
                                                      auto k = key();
                                                      k.receiptDate = rt::Date::fromYmd(2010, 5, 11);
                                                      return k;
                                                  }()}}) {
        SCOPED_TRACE(name);
        jobwork::RecomputePendingReturn(db, changed);
        EXPECT_EQ(pending(), (std::vector<QStringList>{{"100", "N"}}));
    }
    jobwork::RecomputePendingReturn(db, key());
    EXPECT_EQ(pending(), (std::vector<QStringList>{{"100", "N"}})) << "\"7.0\" and \"8\" name no receipt 7";
    // This one quotes the receipt as "7" and is the only challan counted: 100 less 25 is 75, while
    // counting entry 11 as well would give 50.
    challan(12, 25);
    jobwork::RecomputePendingReturn(db, key());
    EXPECT_EQ(pending(), (std::vector<QStringList>{{"75", "N"}}));
}

TEST_F(PendingReturnTest, TheKeysOfAReceiptAndWhetherAChallanQuotesThem)
{
    receipt({60, 40});
    // A line of another item under the same head gives the receipt its second key.
    db.execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, billnoi, chlndti) "
               "VALUES (1, 7, 3, ?, 5, 'C-1', '2010-05-10')",
               {OtherItem});
    const std::vector<jobwork::ReceiptLineKey> keys = jobwork::ReceiptKeys(db, 1);
    ASSERT_EQ(keys.size(), 2u) << "two lines of one item are one key";
    EXPECT_EQ(keys[0], key());
    EXPECT_EQ(keys[1].item, OtherItem);
    EXPECT_FALSE(jobwork::QuotedByChallans(db, keys[0]));
    // Quoting is wider than counting: RecomputePendingReturn takes only the year's challans,
    // QuotedByChallans asks for neither year nor quantity.
    challan(10, 0, "2012-01-01");   // of another year, and of nothing: it still quotes the line
    EXPECT_TRUE(jobwork::QuotedByChallans(db, keys[0]));
    EXPECT_FALSE(jobwork::QuotedByChallans(db, keys[1]));
}

} // namespace

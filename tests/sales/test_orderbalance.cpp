// The balance of a customer order line against the invoices that quote it: one table of cases
// on one order, then the lines an invoice quotes, orders of earlier years and other kinds.

#include "sales/orderbalance.h"
#include "tests/support/programfolder.h"

#include <ostream>

using namespace testsupport;

void PrintTo(const QStringList &l, std::ostream *os); // readable rows, from the test support

namespace {

constexpr int Customer = 10;
constexpr int OtherCustomer = 11;
constexpr int Item = 100;

// The helpers write plain rows with SQL, and each test then calls the sales functions itself, so
// it decides when a balance is recomputed and which invoices exist by then.
class OrderBalanceTest : public DatabaseTest {
protected:
    // entry is the key of the order head and must be unused, whatever the kind. The default kind
    // "EI" makes a customer's order; a test passes "IPO" for an order of another kind.
    void order(int entry, const char *number, int customer, const char *date, const char *kind = "EI")
    {
        db.execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES (?, ?, ?, ?, ?)",
                   {entry, kind, customer, number, date});
    }
    // The order head must be inserted first, because the number and customer are read back from
    // it. The balance starts at the full quantity with rem "N", the state of a line nothing has
    // been dispatched against.
    void line(int entry, int srno, int item, double quantity, const char *rem = "N")
    {
        const QString number = db.scalar("SELECT PONo FROM POHeader WHERE entryno=?", {entry}).toString();
        const int customer = db.scalar("SELECT CustCode FROM POHeader WHERE entryno=?", {entry}).toLong();
        db.execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {entry, number, number, srno, customer, item, quantity, quantity, rem});
    }
    // An invoice head; its lines follow with invoiceLine.
    void invoice(int entry, const char *kind, int party, const char *date)
    {
        // chlnno is derived as entry + 500 here and again in invoiceLine, so the head and its
        // lines agree; change both together.
        db.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) "
                   "VALUES (?, ?, ?, 'Invoice', ?, ?)",
                   {entry, entry + 500, date, kind, party});
    }
    // number, item and sno are what the invoice line quotes. Nothing compares them with the order
    // here, so a test can quote an order, serial or item that does not exist.
    void invoiceLine(int entry, const char *number, int item, int sno, double quantity)
    {
        db.execute("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) VALUES (?, ?, ?, ?, ?, ?)",
                   {entry, entry + 500, number, item, sno, quantity});
    }
    // Gives BalQty and rem as text, in that order. A line that does not exist gives an empty list,
    // so a comparison fails with a readable message instead of reading the front of an empty
    // result.
    QStringList balanceOf(int entry, int srno)
    {
        const auto r = rows("SELECT BalQty, rem FROM PODetail WHERE entryno=? AND SRNO=?", {entry, srno});
        return r.empty() ? QStringList{} : r.front();
    }
};

// expected holds the balance and the rem mark, in the order balanceOf returns them.
struct Case {
    const char *name;
    double ordered;
    std::vector<std::tuple<const char *, int, const char *, int, int, double>> invoices; // kind, party, number, item, sno, qty
    QStringList expected;
};

// An invoice line counts when its kind is EI or LI and its party, order number, serial and item
// all match the order line. The balance may go below zero, and rem turns "Y" once it is zero or
// less: 10 - 12.5 leaves -2.5 and "Y".
TEST_F(OrderBalanceTest, TheLineKeepsItsQuantityLessWhatTheInvoicesQuotingItDispatched)
{
    // Each mismatch case changes one part of the match and expects the full 10 back. In the last
    // case 0.1 + 0.2 as doubles comes out slightly above 0.3, yet the balance must be exactly 0,
    // not a tiny negative remainder. Quantity 0 starts with rem "N" and must become "Y" without an
    // invoice.
    const std::vector<Case> cases = {
        {"nothing dispatched", 10, {}, {"10", "N"}},
        {"part served", 10, {{"EI", Customer, "7", Item, 1, 4}}, {"6", "N"}},
        {"two invoices serve it exactly", 10, {{"EI", Customer, "7", Item, 1, 4}, {"LI", Customer, "7", Item, 1, 6}}, {"0", "Y"}},
        {"over-served", 10, {{"EI", Customer, "7", Item, 1, 12.5}}, {"-2.5", "Y"}},
        {"quantity 0", 0, {}, {"0", "Y"}},
        {"a credit note", 10, {{"CN", Customer, "7", Item, 1, 4}}, {"10", "N"}},
        {"a rejection and a supplementary invoice", 10,
         {{"Salesrejection", Customer, "7", Item, 1, 4}, {"SI", Customer, "7", Item, 1, 3}}, {"10", "N"}},
        {"another customer", 10, {{"EI", OtherCustomer, "7", Item, 1, 4}}, {"10", "N"}},
        {"another order number", 10, {{"EI", Customer, "8", Item, 1, 4}}, {"10", "N"}},
        {"another serial of the order", 10, {{"EI", Customer, "7", Item, 2, 4}}, {"10", "N"}},
        {"another item", 10, {{"EI", Customer, "7", Item + 1, 1, 4}}, {"10", "N"}},
        {"served in fractions that add up exactly", 0.3,
         {{"EI", Customer, "7", Item, 1, 0.1}, {"EI", Customer, "7", Item, 1, 0.2}}, {"0", "Y"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases reuse order entry 1 and invoice entries from 2 up, so the four tables are
        // emptied first; otherwise the keys would collide and earlier invoices would count.
        db.execute("DELETE FROM POHeader");
        db.execute("DELETE FROM PODetail");
        db.execute("DELETE FROM InvHead");
        db.execute("DELETE FROM InvDtl");
        order(1, "7", Customer, "2012-04-10");
        line(1, 1, Item, c.ordered);
        // Serial 2 is a control. The case that quotes another serial dispatches 4 against it, and
        // it still reads 5 afterwards because the recompute is asked for serial 1 alone.
        line(1, 2, Item, 5);
        int entry = 1;
        for (const auto &[kind, party, number, item, sno, quantity] : c.invoices) {
            ++entry;
            invoice(entry, kind, party, "2012-05-01");
            invoiceLine(entry, number, item, sno, quantity);
        }
        data::Transaction tx(db);
        const sales::LineBalance written = sales::RecomputeEntryLine(db, 1, 1);
        tx.commit();
        EXPECT_EQ(balanceOf(1, 1), c.expected);
        // The returned balance must carry the same rem as the stored row, so a caller can use it
        // without reading the line again.
        EXPECT_EQ(written.rem, c.expected.at(1));
        EXPECT_EQ(balanceOf(1, 2), (QStringList{"5", "N"})) << "the other line is not touched";
    }
}

TEST_F(OrderBalanceTest, AnInvoiceOfTwoOrdersLowersEachOrdersOwnLine)
{
    order(1, "7", Customer, "2012-04-10");
    line(1, 1, Item, 10);
    order(2, "8", Customer, "2012-04-12");
    line(2, 1, Item, 10);
    invoice(3, "EI", Customer, "2012-05-01");
    invoiceLine(3, "7", Item, 1, 4);
    invoiceLine(3, "8", Item, 1, 10);

    // One reference comes back for each order line quoted, here serial 1 of order 7 and serial 1
    // of order 8. The recompute then takes 4 from the first and 10 from the second, although both
    // lines hold the same item.
    const std::vector<sales::OrderLineRef> quoted = sales::QuotedOrderLines(db, 3);
    ASSERT_EQ(quoted.size(), 2u);
    sales::RecomputeOrderLines(db, quoted);

    EXPECT_EQ(balanceOf(1, 1), (QStringList{"6", "N"}));
    EXPECT_EQ(balanceOf(2, 1), (QStringList{"0", "Y"}));
}

TEST_F(OrderBalanceTest, AnInvoiceDeletedIsTakenBackByRecomputingTheLinesItQuoted)
{
    order(1, "7", Customer, "2012-04-10");
    line(1, 1, Item, 10);
    invoice(2, "EI", Customer, "2012-05-01");
    invoiceLine(2, "7", Item, 1, 10);
    invoice(3, "EI", Customer, "2012-05-02");
    invoiceLine(3, "7", Item, 1, 4);
    // Only invoice 2's references are passed, but the recompute counts every invoice quoting the
    // line: 10 - 10 - 4 = -4.
    sales::RecomputeOrderLines(db, sales::QuotedOrderLines(db, 2));
    EXPECT_EQ(balanceOf(1, 1), (QStringList{"-4", "Y"}));

    // The references must be collected before the delete. They are read from the invoice's own
    // rows, and once those are gone nothing tells which order lines to recompute.
    const auto quoted = sales::QuotedOrderLines(db, 2);
    db.execute("DELETE FROM InvDtl WHERE ENTRYNO=2");
    db.execute("DELETE FROM InvHead WHERE ENTRYNO=2");
    sales::RecomputeOrderLines(db, quoted);
    // The other invoice still serves 4 of the 10: the line reopens with 6, not with all 10.
    EXPECT_EQ(balanceOf(1, 1), (QStringList{"6", "N"}));
}

// Kept apart from the rule of every year counting: an order number a customer used last year
// is a new order this year, and last year's invoices served last year's order.
TEST_F(OrderBalanceTest, AnEarlierYearsOrderOfTheSameNumberAndCustomerKeepsItsBalance)
{
    order(1, "7", Customer, "2011-06-01");
    line(1, 1, Item, 10);
    invoice(2, "EI", Customer, "2011-07-01");
    invoiceLine(2, "7", Item, 1, 10);
    sales::RecomputeOrderLines(db, sales::QuotedOrderLines(db, 2));
    ASSERT_EQ(balanceOf(1, 1), (QStringList{"0", "Y"}));

    order(3, "7", Customer, "2012-04-20");
    line(3, 1, Item, 8);
    invoice(4, "EI", Customer, "2012-05-01");
    invoiceLine(4, "7", Item, 1, 3);
    sales::RecomputeOrderLines(db, sales::QuotedOrderLines(db, 4));

    // Both orders carry number 7 for the same customer; the later dated one, entry 3, is the
    // latest.
    EXPECT_EQ(sales::LatestOrderEntry(db, "7", Customer), 3);
    EXPECT_EQ(balanceOf(3, 1), (QStringList{"5", "N"})) << "last year's invoice does not count here";
    EXPECT_EQ(balanceOf(1, 1), (QStringList{"0", "Y"})) << "last year's order is not rewritten";

    // Recomputing last year's order itself counts only the invoices before this year's order.
    sales::RecomputeEntryLine(db, 1, 1);
    EXPECT_EQ(balanceOf(1, 1), (QStringList{"0", "Y"}));
}

// A number used again: each invoice serves one order, the latest dated on or before it, and an
// invoice older than every order of the number serves the first. Kept so that an earlier year's
// invoices do not count against this year's order of the same number.
TEST_F(OrderBalanceTest, EachInvoiceOfAReusedNumberServesOneOrder)
{
    order(1, "7", Customer, "2011-06-01");
    line(1, 1, Item, 10);
    order(3, "7", Customer, "2012-04-20");
    line(3, 1, Item, 8);
    // served is the entry of the order that the invoice should count against. The second order is
    // dated 2012-04-20, so the last two rows test both sides of that boundary: the day before goes
    // to entry 1, the same day to entry 3.
    const struct {
        int entry;
        const char *date;
        double quantity;
        int served;
    } invoices[] = {
        {10, "2011-05-20", 2, 1},   // before the first order: the first
        {11, "2011-07-01", 5, 1},
        {12, "2012-04-19", 1, 1},   // the day before the second order: still the first
        {13, "2012-04-20", 3, 3},
    };
    for (const auto &i : invoices) {
        invoice(i.entry, "EI", Customer, i.date);
        invoiceLine(i.entry, "7", Item, 1, i.quantity);
        const auto quoted = sales::QuotedOrderLines(db, i.entry);
        ASSERT_EQ(quoted.size(), 1u);
        EXPECT_EQ(sales::ServedOrderEntry(db, quoted[0].orderNo, Customer, quoted[0].date), i.served) << i.date;
        sales::RecomputeOrderLines(db, quoted);
    }
    EXPECT_EQ(balanceOf(1, 1), (QStringList{"2", "N"}));   // 10 - 2 - 5 - 1
    EXPECT_EQ(balanceOf(3, 1), (QStringList{"5", "N"}));   // 8 - 3
    // The loop recomputed after each invoice was added. Recomputing both lines once more from the
    // complete set must give the same figures, so the result does not depend on when it is run.
    sales::RecomputeEntryLine(db, 1, 1);
    sales::RecomputeEntryLine(db, 3, 1);
    EXPECT_EQ(balanceOf(1, 1), (QStringList{"2", "N"}));
    EXPECT_EQ(balanceOf(3, 1), (QStringList{"5", "N"}));
}

// The invoice matches the order in number, customer, item and serial, so 6 would be left if the
// kind were ignored. Both ways of recomputing must leave 10, and the search for the latest order
// gives 0 when no customer's order has the number.
TEST_F(OrderBalanceTest, OnlyCustomersOrdersAreRecomputed)
{
    order(1, "7", Customer, "2012-04-10", "IPO");
    line(1, 1, Item, 10);
    invoice(2, "EI", Customer, "2012-05-01");
    invoiceLine(2, "7", Item, 1, 4);
    sales::RecomputeOrderLines(db, sales::QuotedOrderLines(db, 2));
    sales::RecomputeEntryLine(db, 1, 1);
    EXPECT_EQ(balanceOf(1, 1), (QStringList{"10", "N"}));
    EXPECT_EQ(sales::LatestOrderEntry(db, "7", Customer), 0);
}

// The first quote has the right serial with the wrong item, the second the right item with a
// serial the order lacks. Neither may lower the line or raise an error.
TEST_F(OrderBalanceTest, AnInvoiceLineQuotingALineTheOrderDoesNotHoldChangesNothing)
{
    order(1, "7", Customer, "2012-04-10");
    line(1, 1, Item, 10);
    invoice(2, "EI", Customer, "2012-05-01");
    invoiceLine(2, "7", Item + 1, 1, 4);   // serial 1 holds another item
    invoiceLine(2, "7", Item, 3, 4);       // no serial 3
    sales::RecomputeOrderLines(db, sales::QuotedOrderLines(db, 2));
    EXPECT_EQ(balanceOf(1, 1), (QStringList{"10", "N"}));
}

TEST_F(OrderBalanceTest, AnEntryNumberIsTakenOnceOverOrdersOfEveryKind)
{
    order(1, "7", Customer, "2012-04-10", "EI");
    // The second order differs in number, customer, date and kind, so the duplicate key can come
    // only from entryno.
    EXPECT_EQ(errorNumber([&] { order(1, "9", OtherCustomer, "2012-04-11", "IPO"); }), rt::err::DuplicateKey);
    // The names sort by byte value, capitals before small letters, hence Rate, TotalAmt, amount.
    // SQLite gives a declared type containing REAL floating point affinity.
    const auto types = rows("SELECT name, type FROM pragma_table_info('POHeader') WHERE name='TotalAmt' "
                            "UNION ALL SELECT name, type FROM pragma_table_info('PODetail') "
                            "WHERE name IN ('Rate', 'amount') ORDER BY 1");
    EXPECT_EQ(types, (std::vector<QStringList>{{"Rate", "CURRENCYREAL"}, {"TotalAmt", "CURRENCYREAL"},
                                               {"amount", "CURRENCYREAL"}}));
}

// The invoice kind is filtered out when the quoted lines are collected, so a recompute fed from a
// credit note has no lines to work on.
TEST_F(OrderBalanceTest, ACreditNoteQuotesNoOrderLine)
{
    invoice(2, "CN", Customer, "2012-05-01");
    invoiceLine(2, "7", Item, 1, 4);
    EXPECT_TRUE(sales::QuotedOrderLines(db, 2).empty());
}

} // namespace

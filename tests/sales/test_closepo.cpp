// The closing of customer orders: the figures the grid shows and the recompute stores, which
// never reopens a line, closing by hand an item's lines of one order, and a failing run that
// changes nothing.

#include "platform/data/locks.h"
#include "sales/frmclosepo.h"
#include "tests/support/screentest.h"
#include "tests/support/serverdb.h"

using namespace testsupport;

namespace {

class ClosePOTest : public ScreenTest {
protected:
    ClosePOTest() : ScreenTest(ScreenSetup{.utilityRow = true}) {}
    void SetUp() override
    {
        ScreenTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype) VALUES "
                                    "(10, 'Acme Works', 'Customer'), (11, 'Bharat Gears', 'Customer')"));
        db().execute(QStringLiteral("INSERT INTO ProductMaster (productcode, PartNo, Description) VALUES "
                                    "(100, 'SH-1', 'Shaft'), (101, 'GR-2', 'Gear')"));
        // Acme's order 7: 10.5 shafts on line 1, 10 gears on line 2, shafts again on line 3;
        // Bharat's order 8 of 4 gears; a work order that is never listed.
        db().execute(QStringLiteral("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES "
                                    "(1, 'EI', 10, '7', '2012-04-02'), (2, 'LI', 11, '8', '2012-04-03'), "
                                    "(3, 'IPO', 10, '9', '2012-04-04')"));
        db().execute(QStringLiteral(
            "INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem) VALUES "
            "(1, '7', '7', 1, 10, 100, 10.5, 10.5, 'N'), (1, '7', '7', 2, 10, 101, 10, 10, 'N'), "
            "(1, '7', '7', 3, 10, 100, 6, 6, 'N'), (2, '8', '8', 1, 11, 101, 4, 4, 'N'), "
            "(3, '9', '9', 1, 10, 100, 5, 5, 'N')"));
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) "
                                    "VALUES (50, 1, '2012-05-01', 'Invoice', 'EI', 10)"));
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) VALUES "
                                    "(50, 1, '7', 100, 1, 3.4), (50, 1, '7', 101, 2, 12)"));
    }
    static QStringList grid(frmClosePO &f)
    {
        QStringList out;
        for (int r = 1; r < f.fa->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < 9; ++c)
                cells << f.fa->TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    std::vector<QStringList> stored()
    {
        return rows(QStringLiteral("SELECT entryno, SRNO, BalQty, rem FROM PODetail ORDER BY entryno, SRNO"));
    }
    int rowOf(frmClosePO &f, const QString &orderNo, const QString &partNo, const QString &qty)
    {
        for (int r = 1; r < f.fa->Rows(); ++r)
            if (f.fa->TextMatrix(r, 1) == orderNo && f.fa->TextMatrix(r, 2) == partNo && f.fa->TextMatrix(r, 4) == qty)
                return r;
        return -1;
    }
};

TEST_F(ClosePOTest, TheGridShowsEachLinesOwnFiguresAndTheRecomputeStoresThem)
{
    auto &f = screen<frmClosePO>();
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Close PO Entry"));
    EXPECT_EQ(grid(f), (QStringList{
                           "Acme Works|7|SH-1|Shaft|10.5|3.4|N|7.1|EI",
                           "Acme Works|7|GR-2|Gear|10|12|N|-2|EI",
                           "Acme Works|7|SH-1|Shaft|6|0|N|6|EI",
                           "Bharat Gears|8|GR-2|Gear|4|0|N|4|LI",
                       }));
    f.Command1->Click();
    EXPECT_TRUE(messages().empty());
    // Ordered 10, dispatched 12: -2 is stored and the status stays as it was.
    EXPECT_EQ(stored(), (std::vector<QStringList>{{"1", "1", "7.1", "N"},
                                                   {"1", "2", "-2", "N"},
                                                   {"1", "3", "6", "N"},
                                                   {"2", "1", "4", "N"},
                                                   {"3", "1", "5", "N"}}));
    EXPECT_EQ(f.fa->TextMatrix(2, 7), QStringLiteral("-2"));   // filled again
}

// Acme's number R used four times: in 2011, twice on 20/04/2012 and once undated. Each invoice
// of R serves the latest order dated on or before it (the first one also what is older than every
// order, an undated invoice the first), and the undated order counts every invoice. A line whose
// number is not its order's is neither shown nor recomputed.
TEST_F(ClosePOTest, EveryLineOfAReusedNumberCountsTheInvoicesItServed)
{
    db().execute(QStringLiteral("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES "
                                "(11, 'EI', 10, 'R', '2011-06-01'), (12, 'EI', 10, 'R', '2012-04-20'), "
                                "(13, 'LI', 10, 'R', '2012-04-20'), (14, 'EI', 10, 'R', NULL)"));
    db().execute(QStringLiteral(
        "INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem) VALUES "
        "(11, 'R', 'R', 1, 10, 100, 10, 10, 'N'), (12, 'R', 'R', 1, 10, 100, 8, 8, 'N'), "
        "(13, 'R', 'R', 1, 10, 100, 6, 6, 'N'), (14, 'R', 'R', 1, 10, 100, 5, 5, 'N'), "
        "(11, 'Q', 'Q', 2, 10, 100, 9, 9, 'N')"));
    const struct {
        int entry;
        const char *date; // null: undated
        const char *kind;
        int party;
        double quantity;
    } invoices[] = {
        {60, "2011-05-20", "EI", 10, 2},   // older than every order: the first, and the undated
        {61, "2011-07-01", "EI", 10, 5},   // the first, and the undated
        {62, "2012-04-20", "LI", 10, 3},   // the later order of that day, and the undated
        {63, nullptr, "EI", 10, 1},        // undated: the first, and the undated
        {64, "2012-06-01", "EI", 10, 4},   // the later order of 20/04, and the undated
        {65, "2012-06-01", "EI", 11, 50},  // another customer's
        {66, "2012-06-01", "CN", 10, 50},  // a credit note
    };
    for (const auto &i : invoices) {
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) "
                                    "VALUES (?, ?, ?, 'Invoice', ?, ?)"),
                     {i.entry, i.entry, i.date ? rt::Variant(QString::fromLatin1(i.date)) : rt::Variant(),
                      QString::fromLatin1(i.kind), i.party});
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) "
                                    "VALUES (?, ?, 'R', 100, 1, ?)"),
                     {i.entry, i.entry, i.quantity});
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) "
                                    "VALUES (?, ?, 'Q', 100, 2, ?)"),
                     {i.entry, i.entry, i.quantity});
    }
    auto &f = screen<frmClosePO>();
    const QStringList shown = grid(f).filter(QStringLiteral("|R|"));
    EXPECT_EQ(shown, (QStringList{
                         "Acme Works|R|SH-1|Shaft|10|8|N|2|EI",
                         "Acme Works|R|SH-1|Shaft|8|0|N|8|EI",
                         "Acme Works|R|SH-1|Shaft|6|7|N|-1|LI",
                         "Acme Works|R|SH-1|Shaft|5|15|N|-10|EI",
                     }));
    EXPECT_TRUE(grid(f).filter(QStringLiteral("|Q|")).isEmpty());
    f.Command1->Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, SRNO, BalQty, rem FROM PODetail WHERE entryno > 10 "
                                  "ORDER BY entryno, SRNO")),
              (std::vector<QStringList>{{"11", "1", "2", "N"},
                                        {"11", "2", "9", "N"},
                                        {"12", "1", "8", "N"},
                                        {"13", "1", "-1", "N"},
                                        {"14", "1", "-10", "N"}}));
}

// A non-zero balance only stores BalQty: lines closed by hand here or saved closed on the order
// screen stay closed, and are not offered to invoices again; a balance of 0 closes the line.
TEST_F(ClosePOTest, TheRecomputeNeverReopensAClosedLine)
{
    db().execute(QStringLiteral("UPDATE PODetail SET rem='Y' WHERE entryno=2"));   // saved closed
    db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) VALUES "
                                "(50, 1, '7', 100, 1, 7.1)"));                  // line 1 served: 3.4 + 7.1
    auto &f = screen<frmClosePO>();
    f.fa->setTextMatrix(rowOf(f, "7", "SH-1", "6"), 6, QStringLiteral("Yes"));
    f.cmdAdd->Click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(stored(), (std::vector<QStringList>{{"1", "1", "10.5", "Y"},
                                                   {"1", "2", "10", "N"},
                                                   {"1", "3", "6", "Y"},
                                                   {"2", "1", "4", "Y"},
                                                   {"3", "1", "5", "N"}}));
    f.Command1->Click();
    EXPECT_EQ(stored(), (std::vector<QStringList>{{"1", "1", "0", "Y"},
                                                   {"1", "2", "-2", "N"},
                                                   {"1", "3", "6", "Y"},
                                                   {"2", "1", "4", "Y"},
                                                   {"3", "1", "5", "N"}}));
}

TEST_F(ClosePOTest, ClosingByHandClosesEveryLineOfThatItemInThatOrder)
{
    // Bharat's order 7 for shafts too: another customer's line of the same number and item.
    db().execute(QStringLiteral("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES "
                                "(4, 'EI', 11, '7', '2012-04-05')"));
    db().execute(QStringLiteral("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, "
                                "BalQty, rem) VALUES (4, '7', '7', 1, 11, 100, 9, 9, 'N')"));
    auto &f = screen<frmClosePO>();
    EXPECT_EQ(f.fa->ColComboList(6), QStringLiteral("Yes|NO"));

    // Nothing chosen, "yes" in lower case or "NO": nothing is touched, and it still says done.
    f.fa->setTextMatrix(rowOf(f, "7", "SH-1", "6"), 6, QStringLiteral("yes"));
    f.fa->setTextMatrix(rowOf(f, "8", "GR-2", "4"), 6, QStringLiteral("NO"));
    f.cmdAdd->Click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back().prompt, QStringLiteral("Record Updated Successfully"));
    EXPECT_EQ(messages().back().icon(), 64);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(rem, '') FROM PODetail")), QStringLiteral("NNNNNN"));

    // The second shaft line of Acme's order 7 chosen: both its shaft lines close, its gear line
    // and Bharat's shaft line of the same number stay open.
    f.fa->setTextMatrix(rowOf(f, "7", "SH-1", "6"), 6, QStringLiteral(" Yes "));
    f.cmdAdd->Click();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages().back().prompt, QStringLiteral("Record Updated Successfully"));
    EXPECT_EQ(stored(), (std::vector<QStringList>{{"1", "1", "10.5", "Y"},
                                                   {"1", "2", "10", "N"},
                                                   {"1", "3", "6", "Y"},
                                                   {"2", "1", "4", "N"},
                                                   {"3", "1", "5", "N"},
                                                   {"4", "1", "9", "N"}}));
    EXPECT_EQ(f.fa->TextMatrix(rowOf(f, "7", "SH-1", "10.5"), 6), QStringLiteral("Y"));
    EXPECT_EQ(f.fa->TextMatrix(rowOf(f, "7", "SH-1", "6"), 6), QStringLiteral("Y"));
}

TEST_F(ClosePOTest, WithNoCustomerOrdersAddStillSaysDone)
{
    db().execute(QStringLiteral("DELETE FROM POHeader WHERE potype<>'IPO'"));
    auto &f = screen<frmClosePO>();
    EXPECT_EQ(f.fa->Rows(), 1);
    f.cmdAdd->Click();
    EXPECT_EQ(prompts(), QStringList{"Record Updated Successfully"});
}

TEST_F(ClosePOTest, AFailureHalfWayChangesNoLine)
{
    auto &f = screen<frmClosePO>();
    // Order 8 refuses the closing by hand; the gears of order 7 the recompute, which writes only
    // the balances that differ (order 8's is right, so its line is not written).
    db().execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON PODetail "
                                "WHEN old.entryno=2 OR (old.entryno=1 AND old.SRNO=2) "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    f.Command1->Click();
    ASSERT_EQ(messages().size(), 1u);
    f.fa->setTextMatrix(rowOf(f, "7", "SH-1", "6"), 6, QStringLiteral("Yes"));
    f.fa->setTextMatrix(rowOf(f, "8", "GR-2", "4"), 6, QStringLiteral("Yes"));
    f.cmdAdd->Click();
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_NE(messages().back().prompt, QStringLiteral("Record Updated Successfully"));
    EXPECT_EQ(stored(), (std::vector<QStringList>{{"1", "1", "10.5", "N"},
                                                   {"1", "2", "10", "N"},
                                                   {"1", "3", "6", "N"},
                                                   {"2", "1", "4", "N"},
                                                   {"3", "1", "5", "N"}}));
}

// A sub-contract work order is listed and closed by hand like a customer's order; its balance is
// kept by the goods inward, so the recompute leaves it as it stands.
TEST_F(ClosePOTest, AWorkOrderIsListedAndClosedByHandButNotRecomputed)
{
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype) VALUES "
                                "(12, 'Chetan Platers', 'Sub Contractor')"));
    db().execute(QStringLiteral("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES "
                                "(4, 'SPO', 12, 'W-1', '2012-04-05')"));
    db().execute(QStringLiteral(
        "INSERT INTO PODetail (entryno, PONO, SRNO, custcode, productcode, quantity, BalQty) VALUES "
        "(4, 'W-1', 1, 12, 100, 8, 5), (4, 'W-1', 2, 12, 101, 3, 3)"));
    auto &f = screen<frmClosePO>();
    EXPECT_EQ(grid(f).filter(QStringLiteral("Chetan")), (QStringList{
                                                           "Chetan Platers|W-1|SH-1|Shaft|8|0|N|8|SPO",
                                                           "Chetan Platers|W-1|GR-2|Gear|3|0|N|3|SPO",
                                                       }));
    f.fa->setTextMatrix(rowOf(f, "W-1", "SH-1", "8"), 6, QStringLiteral("Yes"));
    f.cmdAdd->Click();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Updated Successfully")});
    const QString workOrder = QStringLiteral("SELECT SRNO, BalQty, rem FROM PODetail WHERE entryno=4 ORDER BY SRNO");
    EXPECT_EQ(rows(workOrder), (std::vector<QStringList>{{"1", "5", "Y"}, {"2", "3", "<null>"}}));
    EXPECT_EQ(f.fa->TextMatrix(rowOf(f, "W-1", "SH-1", "8"), 6), QStringLiteral("Y"));
    f.Command1->Click();
    EXPECT_EQ(rows(workOrder), (std::vector<QStringList>{{"1", "5", "Y"}, {"2", "3", "<null>"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT BalQty FROM PODetail WHERE entryno=1 AND SRNO=1")), QStringLiteral("7.1"))
        << "the customer orders are recomputed";
}

} // namespace

// Another desk's save of one order (an invoice quoting it, an edit of it) holds the order's
// locks to its commit: the recompute and the closing wait for it, and then count what it stored.
// A save of another order holds nothing they work out: on a server they go on beside it; a file
// holds every save for the one in progress.
TEST_F(ClosePOTest, TheRecomputeAndTheClosingWaitOnlyForASaveOfTheirOrders)
{
    const QString locked = QStringLiteral("Could not update; the file is currently locked by another workstation. "
                                          "Try again when its save has finished.");
    auto &f = screen<frmClosePO>();
    data::Connection other;
    other.open(db().fileName());
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    // What was said since the last look.
    qsizetype seen = 0;
    const auto said = [&] {
        const QStringList all = prompts();
        const QStringList fresh = all.mid(seen);
        seen = all.size();
        return fresh;
    };
    // An invoice in progress on the other desk: its head, its order's lock, one of the item.
    const auto invoiceInProgress = [&](int entry, int party, const QString &lock, const QString &order, int item, int line) {
        other.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) "
                                     "VALUES (?, ?, '2012-05-02', 'Invoice', 'EI', ?)"),
                      {entry, entry, party});
        data::lockFor(other, lock);
        other.execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) "
                                     "VALUES (?, ?, ?, ?, ?, 1)"),
                      {entry, entry, order, item, line});
    };
    // An invoice of Bharat's order 8 in progress: 1 gear of its 4.
    {
        data::Transaction held(other);
        invoiceInProgress(51, 11, QStringLiteral("salesorder:11:8"), QStringLiteral("8"), 101, 1);
        f.Command1->Click();
        held.commit();
    }
    if (testsupport::onServerEngine()) {
        EXPECT_EQ(said(), QStringList{});
        // Acme's order 7 worked out; Bharat's 8 left as the invoice's own save keeps it.
        EXPECT_EQ(stored(), (std::vector<QStringList>{{"1", "1", "7.1", "N"},
                                                       {"1", "2", "-2", "N"},
                                                       {"1", "3", "6", "N"},
                                                       {"2", "1", "4", "N"},
                                                       {"3", "1", "5", "N"}}));
    } else {
        EXPECT_EQ(said(), QStringList{locked});
        EXPECT_EQ(stored()[0], (QStringList{"1", "1", "10.5", "N"}));
    }

    // An invoice of Acme's order 7 in progress, whose line 3 has a balance to write: the recompute
    // waits for the invoice, then counts its shaft (it would store 6 from before the invoice).
    db().execute(QStringLiteral("UPDATE PODetail SET BalQty=99 WHERE entryno=1 AND SRNO=3"));
    {
        data::Transaction held(other);
        invoiceInProgress(52, 10, QStringLiteral("salesorder:10:7"), QStringLiteral("7"), 100, 3);
        other.execute(QStringLiteral("UPDATE PODetail SET BalQty=5 WHERE entryno=1 AND SRNO=3"));
        f.Command1->Click();
        EXPECT_EQ(said(), QStringList{locked});
        held.commit();
    }
    f.Command1->Click();
    EXPECT_EQ(said(), QStringList{});
    EXPECT_EQ(stored(), (std::vector<QStringList>{{"1", "1", "7.1", "N"},
                                                   {"1", "2", "-2", "N"},
                                                   {"1", "3", "5", "N"},
                                                   {"2", "1", "3", "N"},
                                                   {"3", "1", "5", "N"}}));

    // An edit of order 8 in progress: its closing by hand waits, and then closes it.
    const int row = rowOf(f, "8", "GR-2", "4");
    ASSERT_GT(row, 0);
    {
        data::Transaction held(other);
        data::lockFor(other, QStringLiteral("document:poheader:2"));
        other.execute(QStringLiteral("UPDATE POHeader SET PoDate='2012-04-04' WHERE entryno=2"));
        f.fa->setTextMatrix(row, 6, QStringLiteral("Yes"));
        f.cmdAdd->Click();
        EXPECT_EQ(said(), QStringList{locked});
        held.commit();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT rem FROM PODetail WHERE entryno=2")), QStringLiteral("N"));
    f.fa->setTextMatrix(rowOf(f, "8", "GR-2", "4"), 6, QStringLiteral("Yes"));
    f.cmdAdd->Click();
    EXPECT_EQ(said(), QStringList{QStringLiteral("Record Updated Successfully")});
    EXPECT_EQ(value(QStringLiteral("SELECT rem FROM PODetail WHERE entryno=2")), QStringLiteral("Y"));
    other.close();
}

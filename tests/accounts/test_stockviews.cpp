// The stock statement's summaries, vendor-wise views, purchase versus issue statement and grid
// drill-down: figures of small fixtures worked out here, and the cross-checks that tie the
// summaries to the item movement ledger, the vendor-wise movement and the daily stock account.

#include "accounts/frminventryitem.h"
#include "excise/rg1.h"
#include "platform/runtime/functions.h"
#include "tests/accounts/ledgerviewfixture.h"
#include "tests/support/excisemonth.h"

#include <QTest>

namespace {

namespace month = testsupport::excisemonth;
using forms::vbNo;
using forms::vbYes;

// The accounting year of these fixtures starts on April1, which SetUp also writes into
// YearStartDate. April and May serve as the months before the June period, so that openings have
// something to be carried from.
const rt::Date April1 = rt::Date::fromYmd(2008, 4, 1);
const rt::Date April30 = rt::Date::fromYmd(2008, 4, 30);
const rt::Date May1 = rt::Date::fromYmd(2008, 5, 1);
const rt::Date May31 = rt::Date::fromYmd(2008, 5, 31);
const rt::Date June1 = rt::Date::fromYmd(2008, 6, 1);
const rt::Date June30 = rt::Date::fromYmd(2008, 6, 30);

// The party code under which documents, inwards and party openings are written. SetUp gives it its
// PartyMaster row, because the views find the party by the name typed on the screen, not by this
// code.
constexpr int Vendor = 50;   // "Kiran Works"

// Holds the row writers, the screen drivers and the grid readers that the tests below share. A
// test writes its documents straight into the tables, runs a view on the shared stock window, and
// compares grid, total boxes and report with figures worked out by hand. The two fixtures further
// down derive from it and add their own items and documents.
class StockViewsTest : public LedgerScreenTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the statements after it write through db() and rely
        // on what it prepares.
        LedgerScreenTest::SetUp();
        ::run::YearStartDate = April1;
        month::writeMasters(db());
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname) VALUES "
                                    "(?, 3, 'Supplier', 'Kiran Works')"),
                     {Vendor});
        setSwitches("N", "N", "Y", "N", "Y", "Y");
    }
    // The arguments follow the order D, K, J, chkdbselection, I, F. The tests show three effects:
    // D "Y" lists goods inward in place of purchase bills, I "N" lists a vendor's delivery
    // challans without counting them, and F other than "Y" keeps the vendor summary from being
    // built.
    void setSwitches(const char *d, const char *k, const char *j, const char *slips, const char *i, const char *f)
    {
        // An UPDATE without a WHERE, so it needs a Utility row to exist already; on an empty table
        // it would change nothing and raise no error.
        db().execute(QStringLiteral("UPDATE Utility SET D=?, K=?, J=?, chkdbselection=?, I=?, F=?"),
                     {QString::fromLatin1(d), QString::fromLatin1(k), QString::fromLatin1(j), QString::fromLatin1(slips),
                      QString::fromLatin1(i), QString::fromLatin1(f)});
    }
    // The same window is handed back through a test, so its text boxes, tick box and grid carry
    // over from one run to the next. A test that unticks optsummaryall keeps it unticked until it
    // sets it again.
    frminventryitem &stock() { return screen<frminventryitem>(); }

    // The default group 0 means no group, and the default wom 1 makes the stock summary list the
    // item. An item with wom 0, such as 304, is left out there but still counts in the group
    // summary.
    void item(int code, const char *partNo, const char *description, double rate, int group = 0, int wom = 1)
    {
        db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, rate, groupcode, "
                                    "wom) VALUES (?, ?, ?, 1, ?, ?, ?)"),
                     {code, QString::fromLatin1(partNo), QString::fromLatin1(description), rate, group, wom});
    }
    // Left out, the rate is stored as an empty variant. A row with quantity 0 and a rate adds no
    // stock and just sets the month's rate: for 301 the pair of rows gives 10 pieces valued at 12,
    // so 120 although the item's own rate is 10.
    void openingRow(int code, const char *date, double qty, const rt::Variant &rate = {})
    {
        db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY, opvalue, RATE) VALUES (?, ?, ?, 0, ?)"),
                     {code, QString::fromLatin1(date), qty, rate});
    }
    // A positive quantity is stock lying with the vendor and shows in the issued column of the
    // movement listing; a negative one shows as received.
    void partyOpening(int code, const char *date, double qty)
    {
        db().execute(QStringLiteral("INSERT INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY) VALUES (?, ?, ?, ?)"),
                     {code, Vendor, QString::fromLatin1(date), qty});
    }
    // A one-line InvHead document.
    void document(int entry, const char *entrytype, const char *invtype, double number, const char *date, int party,
                  int code, double qty, double amount = 0, const char *challan = "", const char *billNo = "",
                  int excise = 1, const char *size1 = "")
    {
        // The bill number belongs to the header while the challan number goes to the detail line
        // below. An excise of 0 marks a bill that the vendor movement passes over.
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, TIMEALL, entrytype, invtype, partycode, "
                                    "billno, exciseflag) VALUES (?, ?, ?, '1899-12-30 10:00:00', ?, ?, ?, ?, ?)"),
                     {entry, number, QString::fromLatin1(date), QString::fromLatin1(entrytype),
                      QString::fromLatin1(invtype), party, QString::fromLatin1(billNo), excise});
        // An issue slip ("IS") gets 0 as the detail's chlnno while its header keeps the number, so
        // header and detail of a slip meet on ENTRYNO alone. The size1 column carries the
        // employee's name for slips.
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount, challanno, size1) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {entry, QString::fromLatin1(invtype) == QStringLiteral("IS") ? 0.0 : number, code, qty, amount,
                      QString::fromLatin1(challan), QString::fromLatin1(size1)});
    }
    // The received quantity of a listed line is ok plus rejected: 8 and 2 give the 10 of INWARD/6.
    // A line whose effect is "N" is not listed at all.
    void inward(int entry, const char *entrytype, const char *date, int code, double ok, double rejected, const char *effect,
                double amount = 0)
    {
        // The NOT EXISTS lets two calls with one entry number share a single header, the second
        // call adding just its detail line; the date and type of the first call stand. The blanks
        // around 88 are deliberate test data: the listing is expected to show the challan number
        // trimmed, as INWARD/6/88.
        db().execute(QStringLiteral("INSERT INTO GINHead (entryno, Ginno, Gindate, chlnno, chlndt, supCode, entrytype, "
                                    "TIMEALL) SELECT ?1, ?1, ?2, ' 88 ', ?2, ?3, ?4, '1899-12-30 10:00:00' WHERE NOT EXISTS "
                                    "(SELECT 1 FROM GINHead WHERE entryno=?1)"),
                     {entry, QString::fromLatin1(date), Vendor, QString::fromLatin1(entrytype)});
        // Each call writes a new detail line under the entry, even when the header was already
        // there.
        db().execute(QStringLiteral("INSERT INTO GINdetl (entryno, ginno, materialcode, okqty, rejectedqty, amount, "
                                    "STOCKEFFECT) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {entry, entry, code, ok, rejected, amount, QString::fromLatin1(effect)});
    }
    // The product made and its quantity sit in the header. A party here makes the row a receipt
    // from that vendor; consumption is written separately with material().
    void production(int entry, const char *type, const char *date, int product, double qty, int party = 0,
                    double amount = 0)
    {
        db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, TIMEALL, productcode, productqty, type, bno, "
                                    "TXTTOTAMT, partycode) VALUES (?, ?, '1899-12-30 10:00:00', ?, ?, ?, ?, ?, ?)"),
                     {entry, QString::fromLatin1(date), product, qty, QString::fromLatin1(type), entry, amount, party});
    }
    // A consumed item under the production entry of the same number. Its party is independent of
    // the header's: entry 18 has no party in its header, yet its material line counts as an issue
    // to the vendor.
    void material(int entry, int code, double qty, int party = 0, double amount = 0)
    {
        db().execute(QStringLiteral("INSERT INTO wipDetail (entryno, MaterialProdCode, productqty, amount, partycode) VALUES "
                                    "(?, ?, ?, ?, ?)"),
                     {entry, code, qty, amount, party});
    }

    // Runs one view as a user would: choose the option, fill in the two names and the period,
    // press Show. The option is passed as a pointer to member so that one helper serves all the
    // views. The second name defaults to empty, which also clears what an earlier run left in that
    // box.
    frminventryitem &preview(forms::OptionButton *frminventryitem::*option, const QString &name, rt::Date from, rt::Date to,
                         int answer = vbNo, const QString &second = QString())
    {
        frminventryitem &f = stock();
        (f.*option)->setValue(true);
        f.txtdata->setText(name);
        f.txtProductmaster->setText(second);
        f.dtfrom->setValue(rt::Variant(from));
        f.dtto->setValue(rt::Variant(to));
        // The answer to "Take Preview?" has to be in place before the click, since the question
        // comes up while the click is being handled.
        dialogs->answer(answer);
        f.cmdShow->raiseClick();
        return f;
    }
    // The item is chosen by PickedItemCode, not by text. The word "picked" merely has to fill the
    // box, and it comes back unchanged as the description in the report's heading. With
    // PickedItemCode at 0 the same option gives the vendor's summary instead.
    frminventryitem &vendorMovement(int code, rt::Date from, rt::Date to, int answer = vbNo)
    {
        ::run::PickedItemCode = code;
        return preview(&frminventryitem::optparty, QStringLiteral("Kiran Works"), from, to, answer, QStringLiteral("picked"));
    }
    // Joins the leading cells of each row with "|". Blank cells stay as empty fields, so the
    // position of a figure still tells its column, for instance whether a quantity is received or
    // issued.
    static QStringList gridRows(const frminventryitem &f, int columns)
    {
        QStringList out;
        // Row 0 holds the headings, so a listing with nothing in it has Rows() equal to 1 and
        // gives an empty list.
        for (int r = 1; r < f.fa->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << f.fa->TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Opening, received, issued and closing as the boxes show them. They are compared as text on
    // purpose, since the boxes differ in form: the opening is plain while received and issued are
    // padded to two decimals, as in "10 02.50 05.25 07.25".
    static QString quantities(const frminventryitem &f)
    {
        return f.txtoping->Text() + " " + f.txtrec->Text() + " " + f.txtiss->Text() + " " + f.txtcloqty->Text();
    }
    // Opening, received, issued and balance value. The opening value of the summaries is read from
    // txtdrclosing, whatever that name suggests; the purchase versus issue test reads txtdroping
    // instead.
    static QString values(const frminventryitem &f)
    {
        return f.txtdrclosing->Text() + " " + f.txtrecvalue->Text() + " " + f.txtissuvalue->Text() + " " +
               f.txtbalvalue->Text();
    }
    // The views gather their rows in these three tables. A count of 0 in each shows that a
    // finished run has left nothing for the next one to pick up.
    QStringList workTableCounts()
    {
        QStringList out;
        for (const char *t : {"tmpcommenSUMMERY", "tmpcommenVENDER", "tmpcommenITEMDTL"})
            out << value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
        return out;
    }
    // The stock statement windows other than the shared one, newest last.
    static std::vector<frminventryitem *> drillWindows()
    {
        std::vector<frminventryitem *> out;
        // DefaultIfCreated lets the shared window be excluded, and isLoaded drops windows that
        // were unloaded. A test can therefore unload a drill window and expect the next count to
        // start from one again. The pointers are borrowed from the registry, so do not delete
        // them.
        for (forms::Form *form : forms::FormRegistry::all())
            if (auto *s = qobject_cast<frminventryitem *>(form);
                s && s != forms::DefaultIfCreated<frminventryitem>() && s->isLoaded())
                out.push_back(s);
        return out;
    }
    // The period shown by a window's date pickers, to check that a drill-down hands its period on
    // to the new window.
    static QString pickers(const frminventryitem &f)
    {
        return rt::Format(rt::Variant(f.dtfrom->date()), QStringLiteral("dd/mm/yyyy")) + " " +
               rt::Format(rt::Variant(f.dtto->date()), QStringLiteral("dd/mm/yyyy"));
    }

    // Items for the summaries: three of group 40 (one the stock summary leaves out), one of 41.
    void summaryItems()
    {
        // Group 41 is called empty, yet it holds item 303; that item has no quantity, so it is the
        // group's figures that are empty.
        db().execute(QStringLiteral("INSERT INTO GroupMaster (GroupCode, groupname) VALUES (40, 'Non Ferrous'), (41, "
                                    "'Empty Group')"));
        item(301, "A-1", "ANGLE", 10, 40);
        item(302, "B-1", "BOLT", 2.5, 40);
        item(303, "C-1", "CLAMP", 0, 41);
        // The last argument is wom 0. This is the item that the stock summary leaves out and the
        // group summary takes in.
        item(304, "D-1", "DIE", 4, 40, 0);
        openingRow(301, "2008-06-01", 10);
        openingRow(301, "2008-06-01", 0, 12);   // the month's rate of 12 for 301 (10 otherwise)
        document(1, "Purchase", "SupPurchase", 1, "2008-06-05", 10, 301, 2.5);
        // With this invoice 301 closes at 10 + 2.5 - 1.25 = 11.25, worth 135 at the month's rate
        // of 12.
        document(2, "Invoice", "EI", 2, "2008-06-06", 20, 301, 1.25);
        document(3, "Invoice", "EI", 3, "2008-06-07", 20, 302, 4);      // 302: -4
        openingRow(303, "2008-05-01", 0);                                 // 303 moves nothing
        document(4, "Purchase", "SupPurchase", 4, "2008-06-08", 10, 304, 1);
    }
};

// Follows one summary from grid to totals, report and emptied work tables, then repeats it with
// zero closings kept and with a period in which nothing exists.
TEST_F(StockViewsTest, SummaryRowsPruningTotalsAndPrint)
{
    summaryItems();
    frminventryitem &f = preview(&frminventryitem::optsummary, QStringLiteral("any name"), June1, June30, vbYes);
    // Part no | Description | opening rec iss close | values at the month rate.
    EXPECT_EQ(gridRows(f, 10), (QStringList{"A-1|ANGLE|10|2.5|1.25|11.25|120|30|15|135",
                                            "B-1|BOLT|0|0|4|-4|0|0|10|-10"}));
    // The totals of the two rows: received 2.5, issued 1.25 + 4 = 5.25, closing 11.25 - 4 = 7.25.
    // Item 304's receipt of 1 would make them 3.50 and 8.25 if its flag were ignored.
    EXPECT_EQ(quantities(f), "10 02.50 05.25 07.25");
    // The closing value from the opening value and the flows: 30 + 120 - 25.
    EXPECT_EQ(values(f), "120.00 30.00 25.00 125");
    // The trailing blank is part of the heading and has to match.
    EXPECT_EQ(f.fa->TextMatrix(0, 4), "Iss Qty ");
    EXPECT_EQ(f.fa->TextMatrix(0, 9), "Close Value");
    EXPECT_EQ(report.Formulas(0), "x='From 01/06/2008 To 30/06/2008'");
    EXPECT_EQ(report.Formulas(1), "y=' Name-   any name' ");
    EXPECT_EQ(report.WindowTitle(), "Stock Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptinventrysummery.rpt")));
    const QStringList printed = printedLines();
    // Exactly one printed line per item: a row doubled by a join or left over from an earlier run
    // would make it two.
    EXPECT_EQ(printed.filter(QStringLiteral("ANGLE")).size(), 1) << printed.join("\n").toStdString();
    EXPECT_EQ(printed.filter(QStringLiteral("BOLT")).size(), 1);
    // Read after the report was printed, so the tables are emptied even when the preview was
    // accepted.
    EXPECT_EQ(workTableCounts(), (QStringList{"0", "0", "0"}));

    // Unticked, the items closing at 0 stay.
    f.optsummaryall->setValue(forms::vbUnchecked);
    // Item 303 appears now with zeros throughout. It has an opening row of quantity 0 and no
    // documents, so ticking the box is what removed it before.
    preview(&frminventryitem::optsummary, QString(), June1, June30);
    EXPECT_EQ(gridRows(f, 6), (QStringList{"A-1|ANGLE|10|2.5|1.25|11.25", "B-1|BOLT|0|0|4|-4", "C-1|CLAMP|0|0|0|0"}));

    // A period that moves nothing: every row goes, the totals read 0 and 00.00, the question is asked.
    f.optsummaryall->setValue(forms::vbChecked);
    // All three sources must go. A closing is carried forward, so 301's opening and documents
    // would otherwise still show up as an opening in July.
    for (const char *t : {"OPDSAPRODUCT", "InvHead", "InvDtl"})
        db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    preview(&frminventryitem::optsummary, QString(), rt::Date::fromYmd(2008, 7, 1), rt::Date::fromYmd(2008, 7, 31));
    EXPECT_EQ(f.fa->Rows(), 1);
    // Opening quantity and closing value read a plain 0 while the other six boxes read 00.00; the
    // two forms are kept apart here on purpose.
    EXPECT_EQ(quantities(f) + " | " + values(f), "0 00.00 00.00 00.00 | 00.00 00.00 00.00 0");
    EXPECT_EQ(prompts().last(), "Take Preview?");
}

// Covers the three ways to run the group view: no name lists the groups, a known name lists that
// group's items, and an unknown name lists nothing here.
TEST_F(StockViewsTest, GroupSummaryFoldsItemsByGroup)
{
    summaryItems();
    // Every item, flagged or not: group 40 holds 301, 302 and 304 (1 received at 4).
    frminventryitem &f = preview(&frminventryitem::optgroup, QString(), June1, June30, vbYes);
    // The code column and the name column carry the same heading, so the code in column 0 is not
    // announced as one.
    EXPECT_EQ(f.fa->TextMatrix(0, 0), "Group Name");
    EXPECT_EQ(f.fa->TextMatrix(0, 1), "Group Name");
    // Whole numbers, halves to even: 3.5 received gives 4, 8.25 closing 8; 41's item was dropped.
    EXPECT_EQ(gridRows(f, 10), (QStringList{"40|Non Ferrous|10|4|5|8|120|34|25|129", "41|Empty Group|0|0|0|0|0|0|0|0"}));
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptinventrysummerygroup.rpt")));
    // The group template gets the item rows and folds them itself.
    const QStringList printed = printedLines();
    EXPECT_EQ(printed.filter(QStringLiteral("Non Ferrous")).size(), 1) << printed.join("\n").toStdString();
    // The print keeps 8.25 where the grid shows 8, because the rounding belongs to the grid's
    // group rows and not to the gathered item rows.
    EXPECT_TRUE(printed.filter(QStringLiteral("Non Ferrous")).value(0).contains(QStringLiteral("8.25")))
        << printed.join("\n").toStdString();

    // One group named: its items, the group's code handed on.
    preview(&frminventryitem::optgroup, QStringLiteral("Non Ferrous"), June1, June30);
    // In this view WorkItemCode carries the code of the group, not that of an item.
    EXPECT_EQ(::run::WorkItemCode, 40);
    // D-1 is listed although its wom is 0: the flag is not applied to a named group either. Its
    // receipt of 1 raises the received total below from 2.50 to 3.50.
    EXPECT_EQ(gridRows(f, 6), (QStringList{"A-1|ANGLE|10|2.5|1.25|11.25", "B-1|BOLT|0|0|4|-4", "D-1|DIE|0|1|0|1"}));
    EXPECT_EQ(quantities(f), "10 03.50 05.25 08.25");

    // A name no group holds: code 0, the items of no group (none here).
    preview(&frminventryitem::optgroup, QStringLiteral("No Such Group"), June1, June30);
    // Code 0 is also the group that item() gives by default, so adding an ungrouped item to
    // summaryItems would put a row into this listing.
    EXPECT_EQ(::run::WorkItemCode, 0);
    EXPECT_TRUE(gridRows(f, 2).isEmpty()) << gridRows(f, 2).join("\n").toStdString();
}

TEST_F(StockViewsTest, TotalsInTheTwoDecimalForm)
{
    item(301, "A-1", "ANGLE", 1);
    const struct {
        double received, issued;
        const char *quantities;
    } cases[] = {{5, 0, "0 05.00 00.00 05.00"}, {0, 5, "0 00.00 05.00 -05.00"}, {1234.5, 0.125, "0 1234.50 00.12 1234.38"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quantities);
        // The cases share one database and reuse the entry numbers 1 and 2, so headers and details
        // of the previous case have to go first.
        db().execute(QStringLiteral("DELETE FROM InvHead"));
        db().execute(QStringLiteral("DELETE FROM InvDtl"));
        // A quantity of 0 writes no document at all, which makes the zero total come from an
        // absence of rows and not from a row of 0.
        if (c.received != 0)
            document(1, "Purchase", "SupPurchase", 1, "2008-06-05", 10, 301, c.received);
        if (c.issued != 0)
            document(2, "Invoice", "EI", 2, "2008-06-06", 20, 301, c.issued);
        frminventryitem &f = preview(&frminventryitem::optsummary, QString(), June1, June30);
        EXPECT_EQ(quantities(f), QString::fromLatin1(c.quantities));
    }
}

// Ties two separate calculations together: the four quantities of an item's summary row must equal
// the total boxes of its movement ledger. No expected figures are written down, so the test holds
// for whatever writeEveryKind stores.
TEST_F(StockViewsTest, SummaryRowsAreTheMovementLedgers)
{
    // The item of every kind, each switch setting: the summary's row is its movement ledger.
    month::writeEveryKind(db());
    // Flags all items, since one with wom 0 would not be in the summary and the size check below
    // would fail.
    db().execute(QStringLiteral("UPDATE ProductMaster SET wom=1"));
    // The ledger is asked for by part number and description, so item 101 needs a known part
    // number.
    db().execute(QStringLiteral("UPDATE ProductMaster SET PartNo='SR-20' WHERE ProductCode=101"));
    const char *const switches[][4] = {{"N", "N", "Y", "N"}, {"Y", "Y", "N", "Y"}};
    for (const auto &s : switches) {
        SCOPED_TRACE(s[0]);
        setSwitches(s[0], s[1], s[2], s[3], "Y", "Y");
        frminventryitem &f = stock();
        // An item closing at 0 would otherwise be dropped and leave no row to compare.
        f.optsummaryall->setValue(forms::vbUnchecked);
        preview(&frminventryitem::optsummary, QString(), June1, June30);
        // The rows are copied out before the ledgers run, because the ledgers refill the same
        // grid. Filtering in two steps fixes the order as brass first and steel second, which the
        // loop below relies on.
        QStringList summary = gridRows(f, 6).filter(QStringLiteral("BRASS ROD"));
        summary += gridRows(f, 6).filter(QStringLiteral("Steel Rod"));
        ASSERT_EQ(summary.size(), 2);
        int i = 0;
        for (const auto &[part, description] : {std::pair{"BR-10", "BRASS ROD"}, std::pair{"SR-20", "Steel Rod 20mm"}}) {
            // Set by hand instead of through preview(), because the ledger needs the description
            // box as well. The June period is still in the pickers from the summary run.
            f.optitemdtl->setValue(true);
            f.txtdata->setText(QString::fromLatin1(part));
            f.TXTPRODUCTDESC->setText(QString::fromLatin1(description));
            dialogs->answer(vbNo);
            f.cmdShow->raiseClick();
            const QStringList row = summary.at(i++).split(QLatin1Char('|'));
            // Compared as numbers: a grid cell may read 5 where the total box reads 05.00.
            EXPECT_DOUBLE_EQ(rt::Val(row.at(2)), rt::Val(f.txtoping->Text())) << part;
            EXPECT_DOUBLE_EQ(rt::Val(row.at(3)), rt::Val(f.txtrec->Text())) << part;
            EXPECT_DOUBLE_EQ(rt::Val(row.at(4)), rt::Val(f.txtiss->Text())) << part;
            EXPECT_DOUBLE_EQ(rt::Val(row.at(5)), rt::Val(f.txtcloqty->Text())) << part;
        }
    }
}

// Two agreements in one: April's closing of item 500 matches the daily stock account, and each
// item's May opening matches its April closing, whether or not the account has carried an opening
// row into May.
TEST_F(StockViewsTest, AprilsClosingsAreMaysOpeningsAndAgreeWithTheDailyStockAccount)
{
    month::writeApril(db());
    month::writeAprilDebit(db());
    month::writeMay(db());
    month::writeDailyStock(db());
    // A finished item moving by excise invoices and production alone, as their screens store them.
    item(500, "FG-1", "FINISHED GEAR", 10);
    db().execute(QStringLiteral("UPDATE ProductMaster SET ChptCode=1 WHERE ProductCode=500"));
    // The opening row has the same chapter, 1, that the item was just given, so that the daily
    // stock account finds it as the item's opening. The expected closing is 100 + 60 - 30 - 45 =
    // 85.
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY, opvalue) VALUES "
                                "(500, '2008-04-01', 1, 100, 0)"));
    production(60, "WIP", "2008-04-05", 500, 60);
    document(61, "Invoice", "EI", 61, "2008-04-10", 20, 500, 30, 300);
    document(62, "Invoice", "EI", 62, "2008-04-20", 21, 500, 45, 450);
    db().execute(QStringLiteral("UPDATE ProductMaster SET wom=1"));
    frminventryitem &f = stock();
    // With zero closings pruned, an item that closed April at 0 and moved in May would be missing
    // from the map and stop the loop below.
    f.optsummaryall->setValue(forms::vbUnchecked);
    preview(&frminventryitem::optsummary, QString(), April1, April30);
    // Keyed by part number and description together, because a part number alone need not tell two
    // items apart.
    std::map<QString, std::pair<QString, QString>> april;   // part and description -> opening, closing
    for (const QString &row : gridRows(f, 6)) {
        const QStringList c = row.split(QLatin1Char('|'));
        april[c.at(0) + "/" + c.at(1)] = {c.at(2), c.at(5)};
    }
    const excise::DsaResult dsa = excise::fillTmpDSA(db(), {false, excise::DsaKey::Item, 500, April1, April30, 3});
    EXPECT_DOUBLE_EQ(dsa.closing, 85);
    EXPECT_EQ(april[QStringLiteral("FG-1/FINISHED GEAR")], (std::pair<QString, QString>{"100", "85"}));

    // May without its own opening rows opens with April's closings; with the daily stock account's
    // carried row it opens the same.
    db().execute(QStringLiteral("DELETE FROM OPDSAPRODUCT WHERE ENTRYdt=?"), {May1});
    // Guards the first pass: with an opening row later than the first of April still there, May
    // could open from that row instead of from April's movements, and the pass would prove less
    // than it claims.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OPDSAPRODUCT WHERE ENTRYdt>?"), {April1}), "0");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The second pass runs the account again to write back the carried row deleted above, so
        // the same openings must now come from a stored row.
        if (pass == 1)
            excise::fillTmpDSA(db(), {false, excise::DsaKey::Item, 500, April1, April30, 3});
        preview(&frminventryitem::optsummary, QString(), May1, May31);
        for (const QString &row : gridRows(f, 6)) {
            const QStringList c = row.split(QLatin1Char('|'));
            const QString key = c.at(0) + "/" + c.at(1);
            // Stops with the item's name when May lists something April did not, before the lookup
            // below could quietly create an empty entry in the map.
            ASSERT_TRUE(april.count(key)) << key.toStdString();
            EXPECT_DOUBLE_EQ(rt::Val(c.at(2)), rt::Val(april[key].second)) << key.toStdString();
        }
    }
}

// The vendor fixture: item 300 moving between the company and Kiran Works in June by every kind.
class VendorMovementTest : public StockViewsTest {
protected:
    // Writes one document of each kind plus some that must not count. Those carry large or
    // distinct quantities, 99 or 50, so that a row counted by mistake shows at once in the totals.
    void SetUp() override
    {
        StockViewsTest::SetUp();
        item(300, "VR-1", "VENDOR ITEM", 5);
        // The bill number is cut at the slash in the listing: "45/AB" appears as PURCHASE/17/45.
        document(201, "Purchase", "SupPurchase", 17, "2008-06-02", Vendor, 300, 12, 240, "", "45/AB");
        document(202, "Purchase", "SupPurchase", 18, "2008-06-02", Vendor, 300, 99, 0, "", "", 0);   // not excise
        // This receipt of 4 shows up when D is "Y" and then takes the place of the bill of 12;
        // with D "N" it is not listed.
        inward(5, "AgPO", "2008-06-03", 300, 4, 0, "Y", 80);
        document(203, "Outward", "CO", 9, "2008-06-04", Vendor, 300, 20, 400);
        inward(6, "Inward", "2008-06-05", 300, 8, 2, "Y", 100);
        // A second line on entry 6 without stock effect. Since it shares the header with the line
        // above, it checks that the effect is judged per line and not per document.
        inward(6, "Inward", "2008-06-05", 300, 99, 0, "N", 990);
        // The challan number is written with blanks, which the reference purchasesrejection/9/45
        // must not show.
        document(204, "Invoice", "Purchaserejection", 9, "2008-06-06", Vendor, 300, 5, 100, " 45 ");
        // The amount of 60 is stored but not listed: the challan's row has a blank value, and the
        // issued value of 520 leaves it out.
        document(205, "DC", "SUBCDC", 12, "2008-06-07", Vendor, 300, 3, 60);
        production(17, "WIP", "2008-06-08", 300, 6, Vendor, 60);
        // The header names another product and no party, so the vendor's row can come from the
        // material line alone.
        production(18, "WIP", "2008-06-09", 999, 1, 10);
        material(18, 300, 2, Vendor, 20);
        document(206, "Invoice", "EI", 30, "2008-06-10", 20, 300, 50, 500);   // another party's
    }
};

// The full reference case for the vendor movement. The balance is seen from the vendor's side,
// issued less received, so a positive figure is stock still lying with the vendor.
TEST_F(VendorMovementTest, EveryKindsRowReferenceAndRunningBalance)
{
    // Dated on the first day of the period, so it is taken as the opening directly. It becomes a
    // row of its own and is counted in the issued total.
    partyOpening(300, "2008-06-01", 25);
    frminventryitem &f = vendorMovement(300, June1, June30, vbYes);
    // Date | reference | rec | iss | particulars | rec value | iss value | type | entry
    EXPECT_EQ(gridRows(f, 9), (QStringList{
                                  "01/06/2008|OPENING PARTY BAL||25|||||",
                                  "02/06/2008|PURCHASE/17/45|12||Kiran Works|240||SupPurchase|201",
                                  "04/06/2008|OUTWARD/9||20|Kiran Works||400|CO|203",
                                  "05/06/2008|INWARD/6/88|10||Kiran Works|100||Inward|6",
                                  "06/06/2008|purchasesrejection/9/45||5|Kiran Works||100||",
                                  "07/06/2008|DC/12||3|Kiran Works|||SUBCDC|205",
                                  "08/06/2008|WIP/17|6||Kiran Works|60||WIP|17",
                                  "09/06/2008|CONSUME/18||2|Kiran Works||20|WIP|18",
                              }));
    // Every listed receipt less every listed issue, in gathering order.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcommenVENDER")), "0");
    // Received 12 + 10 + 6 = 28, issued 25 + 20 + 5 + 3 + 2 = 55, closing 55 - 28 = 27. The
    // opening box stays 0 because the 25 is already among the issues; filling both would count it
    // twice.
    EXPECT_EQ(quantities(f), "0 28.00 55.00 27");
    // Received 240 + 100 + 60 = 400 and issued 400 + 100 + 20 = 520. The opening brings no value
    // with it.
    EXPECT_EQ(f.txtrecvalue->Text() + " " + f.txtissuvalue->Text() + " " + f.txtbalvalue->Text(), "400.00 520.00 120");
    // This view leaves the party's code in WorkItemCode, unlike the vendor summary, which uses
    // WorkPartyCode.
    EXPECT_EQ(::run::WorkItemCode, Vendor);
    // The hidden columns include the document type and entry number, which the drill-down needs
    // although the user does not see them.
    for (int c = 7; c <= 9; ++c)
        EXPECT_TRUE(f.fa->ColHidden(c)) << c;
    EXPECT_EQ(report.Formulas(0), "x='From 01/06/2008 To 30/06/2008              Item Code -  VR-1  '");
    EXPECT_EQ(report.Formulas(1), "y=' Party Name-   Kiran Works        Description - picked  '         ");
    // CLCENVAT1 is the opening, here given to the report apart from the issues that already
    // contain it; CLCENVAT further down is the closing.
    EXPECT_EQ(report.Formulas(2), "CLCENVAT1=25 ");
    EXPECT_EQ(report.Formulas(3), "issuetoal=55 ");
    EXPECT_EQ(report.Formulas(4), "rectotal=28 ");
    EXPECT_EQ(report.Formulas(5), "CLCENVAT=27 ");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptinventrypartyitemwise.rpt")));
    const QStringList printed = printedLines();
    // The print lists by date; the balance follows the gathering, production for the party last.
    EXPECT_EQ(printed.filter(QStringLiteral("CONSUME/18")).size(), 1) << printed.join("\n").toStdString();
    // The printed balance is received less issued, the opposite sign of the closing box.
    // Everything but the two production rows comes to 22 - 53 = -31; the consumption of 2 makes it
    // -33 and the production of 6 makes it -27, although that production has the earlier date.
    EXPECT_TRUE(printed.filter(QStringLiteral("CONSUME/18")).value(0).contains(QStringLiteral("|-33|")))
        << printed.join("\n").toStdString();
    EXPECT_TRUE(printed.filter(QStringLiteral("WIP/17")).value(0).contains(QStringLiteral("|-27|")))
        << printed.join("\n").toStdString();
}

// Each case changes the opening or one switch and names the first row, one reference that must be
// listed, one that must not, and the totals that follow.
TEST_F(VendorMovementTest, OpeningsAndSwitches)
{
    const struct {
        const char *name;
        double opening;
        const char *d, *i;
        const char *first, *present, *absent;
        const char *quantities;
    } cases[] = {
        {"an opening of 25 lies with the party", 25, "N", "Y", "01/06/2008|OPENING PARTY BAL||25", "PURCHASE/17/45",
         "SUPP.GIN", "0 28.00 55.00 27"},
        {"an opening of -25 came back", -25, "N", "Y", "01/06/2008|OPENING PARTY BAL|25|", "PURCHASE/17/45", "SUPP.GIN",
         "0 53.00 30.00 -23"},
        {"an opening of 0", 0, "N", "Y", "01/06/2008|OPENING PARTY BAL||0", "PURCHASE/17/45", "SUPP.GIN",
         "0 28.00 30.00 2"},
        {"goods inward instead of bills", 25, "Y", "Y", "01/06/2008|OPENING PARTY BAL||25", "SUPP.GIN/5/88", "PURCHASE",
         "0 20.00 55.00 35"},
        {"challans listed, not counted", 25, "N", "N", "01/06/2008|OPENING PARTY BAL||25", "DC/12", "SUPP.GIN",
         "0 28.00 52.00 24"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's documents stay for all cases, but openings would pile up, so the previous
        // one is removed first.
        db().execute(QStringLiteral("DELETE FROM opparty"));
        partyOpening(300, "2008-06-01", c.opening);
        setSwitches(c.d, "N", "Y", "N", c.i, "Y");
        frminventryitem &f = vendorMovement(300, June1, June30);
        const QStringList rows = gridRows(f, 4);
        EXPECT_EQ(rows.value(0), QString::fromLatin1(c.first));
        EXPECT_FALSE(rows.filter(QLatin1String(c.present)).isEmpty()) << rows.join("\n").toStdString();
        // The match is case sensitive. That matters for the goods inward case, where "PURCHASE"
        // must be absent while the lower-case purchasesrejection row is still listed.
        EXPECT_TRUE(rows.filter(QLatin1String(c.absent)).isEmpty()) << rows.join("\n").toStdString();
        // An opening of -25 moves to the received side: 28 + 25 = 53 against 30 issued gives -23.
        // Goods inward replaces 12 by 4, so 20 are received. An uncounted challan takes 3 off the
        // issues, leaving 52.
        EXPECT_EQ(quantities(f), QString::fromLatin1(c.quantities));
    }
}

TEST_F(StockViewsTest, VendorMovementOfTwelveReceivedAndTwentyIssued)
{
    item(300, "VR-1", "VENDOR ITEM", 5);
    document(201, "Purchase", "SupPurchase", 17, "2008-06-02", Vendor, 300, 12, 0);
    document(203, "Outward", "CO", 9, "2008-06-04", Vendor, 300, 20, 0);
    frminventryitem &f = vendorMovement(300, June1, June30, vbYes);
    // The closing is 20 - 12 = 8; it is positive because more went out to the vendor than came
    // back.
    EXPECT_EQ(quantities(f), "0 12.00 20.00 8");
    EXPECT_EQ(report.Formulas(5), "CLCENVAT=8 ");
    EXPECT_EQ(report.Formulas(2), "CLCENVAT1=0 ");
    // Without a row of the from date: the year's row and the movements since the year began.
    partyOpening(300, "2008-04-01", 7);
    // Falls after the year's start and before the period, so it belongs to the opening: 7 + 3 =
    // 10. That 10 joins the 20 issued in June, and 30 - 12 = 18.
    document(207, "Outward", "CO", 10, "2008-05-04", Vendor, 300, 3, 0);
    vendorMovement(300, June1, June30);
    EXPECT_EQ(gridRows(f, 4).value(0), "01/06/2008|OPENING PARTY BAL||10");
    EXPECT_EQ(quantities(f), "0 12.00 30.00 18");
}

// The vendor summary and the item's movement listing are built separately, so the test compares
// the closings they reach for the same item and period. Both start from 25 + 5 = 30.
TEST_F(VendorMovementTest, ThePartysSummaryRowIsItsMovementsClosing)
{
    partyOpening(300, "2008-04-01", 25);
    document(207, "Outward", "CO", 10, "2008-04-20", Vendor, 300, 5, 0);
    for (const char *challans : {"Y", "N"}) {
        SCOPED_TRACE(challans);
        setSwitches("N", "N", challans, "N", challans, "Y");
        frminventryitem &f = stock();
        ::run::PickedItemCode = 0;
        preview(&frminventryitem::optparty, QStringLiteral("Kiran Works"), June1, June30);
        // Kept before the movement listing refills the same grid.
        const QStringList summary = gridRows(f, 6);
        ASSERT_EQ(summary.size(), 1);
        vendorMovement(300, June1, June30);
        EXPECT_EQ(gridRows(f, 4).value(0), "01/06/2008|OPENING PARTY BAL||30");
        EXPECT_DOUBLE_EQ(rt::Val(summary.at(0).split(QLatin1Char('|')).at(5)), rt::Val(f.txtcloqty->Text()));
    }
}

// More items than one statement of the build writes: every row in the party's item order, each
// with its own name and figures across the statements' seams.
TEST_F(StockViewsTest, VendorSummaryOfManyItemsKeepsEachRowsFigures)
{
    // Each opening equals the item's place in the list, so a figure that slipped to a neighbouring
    // row would be noticed at once.
    for (int code = 1001; code <= 1230; ++code) {
        const QByteArray n = QByteArray::number(code);
        // The joined strings are temporaries that live until item() returns, which is long enough,
        // as item() turns them into QStrings before it ends.
        item(code, ("P-" + n).constData(), ("ITEM " + n).constData(), 1);
        partyOpening(code, "2008-04-01", code - 1000);
    }
    document(1, "Outward", "CO", 1, "2008-06-03", Vendor, 1101, 4);
    document(2, "Purchase", "SupPurchase", 2, "2008-06-04", Vendor, 1230, 6);
    frminventryitem &f = stock();
    ::run::PickedItemCode = 0;
    preview(&frminventryitem::optparty, QStringLiteral("Kiran Works"), June1, June30);
    const QStringList rows = gridRows(f, 6);
    // An assertion, because the positions read below would be out of range in a shorter list.
    ASSERT_EQ(rows.size(), 230);
    // Rows are counted from 0, so row 100 is item 1101. The picks lie on both sides of the
    // hundreds and at the two ends, and the two items with a document are among them: 101 + 4 =
    // 105 and 230 - 6 = 224.
    const std::pair<int, const char *> expected[] = {{0, "P-1001|ITEM 1001|1|0|0|1"},
                                                     {99, "P-1100|ITEM 1100|100|0|0|100"},
                                                     {100, "P-1101|ITEM 1101|101|0|4|105"},
                                                     {101, "P-1102|ITEM 1102|102|0|0|102"},
                                                     {200, "P-1201|ITEM 1201|201|0|0|201"},
                                                     {229, "P-1230|ITEM 1230|230|6|0|224"}};
    for (const auto &[row, text] : expected)
        EXPECT_EQ(rows.at(row), QLatin1String(text)) << row;
    // The openings add up to 230 * 231 / 2 = 26565, and the closing is 26565 + 4 - 6 = 26563.
    EXPECT_EQ(quantities(f), "26565 06.00 04.00 26563.00");
}

// One item for each situation: opening with flows, receipt without opening, an old document of
// quantity 0, a closing of exactly 0, and a movement between the year's start and the period.
TEST_F(StockViewsTest, VendorSummaryOpeningFlowsPruningAndPrint)
{
    item(311, "A-1", "OPENED", 1);
    item(312, "B-1", "RETURNED", 1);
    item(313, "C-1", "OLD INVOICE", 1);
    item(314, "D-1", "EVEN", 1);
    item(315, "E-1", "MAY MOVED", 1);
    partyOpening(311, "2008-04-01", 10);
    document(1, "Outward", "CO", 1, "2008-06-03", Vendor, 311, 4);
    document(2, "Purchase", "SupPurchase", 2, "2008-06-04", Vendor, 311, 6);
    document(3, "Purchase", "SupPurchase", 3, "2008-06-05", Vendor, 312, 6);
    document(4, "Invoice", "EI", 4, "2008-04-10", Vendor, 313, 2);       // before the period
    // With its quantity at 0 the old invoice gives 313 neither an opening nor a flow, merely a
    // trace of past dealings with the party.
    db().execute(QStringLiteral("UPDATE InvDtl SET Quantity=0 WHERE ENTRYNO=4"));
    partyOpening(314, "2008-04-01", 5);
    // Receiving the whole opening of 5 back makes the closing 0, so this item depends on the tick
    // box.
    document(5, "Purchase", "SupPurchase", 5, "2008-06-06", Vendor, 314, 5);
    partyOpening(315, "2008-04-01", 1);
    // The issue of 3 is added to the year's opening of 1, so the item opens June at 4 without any
    // movement in June.
    document(6, "Outward", "CO", 6, "2008-05-20", Vendor, 315, 3);        // between the year's start and the period
    frminventryitem &f = stock();
    ::run::PickedItemCode = 0;
    preview(&frminventryitem::optparty, QStringLiteral("Kiran Works"), June1, June30, vbYes);
    // Part no | Description | opening | received | issued | closing: opening + issued - received.
    EXPECT_EQ(gridRows(f, 6), (QStringList{"A-1|OPENED|10|6|4|8", "E-1|MAY MOVED|4|0|0|4", "B-1|RETURNED|0|6|0|-6"}));
    // Opening 10 + 4, received 6 + 6, issued 4, closing 8 + 4 - 6. The opening has a box of its
    // own here, unlike in the movement listing, where it is one of the issues.
    EXPECT_EQ(quantities(f), "14 12.00 04.00 06.00");
    EXPECT_EQ(::run::WorkPartyCode, Vendor);
    EXPECT_EQ(report.Formulas(0), "x='From 01/06/2008 To 30/06/2008'");
    EXPECT_EQ(report.Formulas(1), "y=' Name-   Kiran Works' ");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptinventryparty.rpt")));
    EXPECT_EQ(printedLines().filter(QStringLiteral("RETURNED")).size(), 1) << printedLines().join("\n").toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcommenVENDER")), "0");

    // Unticked, the item closing at 0 stays; the item of an old invoice never does.
    f.optsummaryall->setValue(forms::vbUnchecked);
    preview(&frminventryitem::optparty, QStringLiteral("Kiran Works"), June1, June30);
    EXPECT_EQ(gridRows(f, 6), (QStringList{"A-1|OPENED|10|6|4|8", "D-1|EVEN|5|5|0|0", "E-1|MAY MOVED|4|0|0|4",
                                           "B-1|RETURNED|0|6|0|-6"}));

    // With F other than "Y" nothing is built and nothing asked; the grid keeps the last listing.
    setSwitches("N", "N", "Y", "N", "Y", "N");
    // The count is taken just before the run, as earlier runs in this test have asked questions of
    // their own.
    const int asked = prompts().size();
    preview(&frminventryitem::optparty, QStringLiteral("Kiran Works"), June1, June30);
    EXPECT_EQ(prompts().size(), asked);
    // The heading and the four rows of the listing before, so the grid was neither cleared nor
    // refilled.
    EXPECT_EQ(f.fa->Rows(), 5);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcommenVENDER")), "0");

    // A party no master holds: code 0, nothing listed.
    setSwitches("N", "N", "Y", "N", "Y", "Y");
    preview(&frminventryitem::optparty, QStringLiteral("Nobody"), June1, June30);
    // Here the view does run, which is why the grid is cleared down to its heading, in contrast to
    // the case with F off.
    EXPECT_EQ(f.fa->Rows(), 1);
    EXPECT_EQ(quantities(f), "0 00.00 00.00 00.00");
}

// Adds two items and an employee for the statement that sets an item's production receipts against
// its consumption and issue slips. Its closing is received less issued, the reverse of the vendor
// views.
class PurchaseVersusIssueTest : public StockViewsTest {
protected:
    void SetUp() override
    {
        StockViewsTest::SetUp();
        item(400, "PI-1", "PIPE ITEM", 1);
        item(401, "VL-1", "VALVE", 1);
        // The slips refer to the employee by this name, not by number, so the text here and the
        // one passed to document() must agree.
        db().execute(QStringLiteral("INSERT INTO PAYROLLEmpMast (clientcode, empno, empname) VALUES (3, 7, 'Ramesh Patil')"));
    }
    // Which of the three cases runs depends on which of the two texts is blank. WorkItemCode is
    // set to 400 before each run, since other views write their own codes into it, yet with a
    // blank part number the listing covers all items regardless of it.
    frminventryitem &statement(const QString &partNo, const QString &employee, int answer = vbNo)
    {
        ::run::WorkItemCode = 400;
        frminventryitem &f = stock();
        f.optissutoproduction->setValue(true);
        f.txtdata->setText(partNo);
        f.txtProductmaster->setText(employee);
        f.dtfrom->setValue(rt::Variant(June1));
        f.dtto->setValue(rt::Variant(June30));
        dialogs->answer(answer);
        f.cmdShow->raiseClick();
        return f;
    }
};

TEST_F(PurchaseVersusIssueTest, TenReceivedAndTwoAndAHalfIssued)
{
    production(32, "SINGLE", "2008-06-03", 400, 10);
    // A slip has no party and no excise flag. The name in the last argument is what the employee
    // filter and the particulars column use.
    document(120, "IssueSlip", "IS", 7, "2008-06-04", 0, 400, 2.5, 0, "", "", 0, "Ramesh Patil");
    // No opening row of the from date: gathered all the same.
    frminventryitem &f = statement(QStringLiteral("PI-1"), QString(), vbYes);
    // 10 - 2.5 = 7.5. The closing is shown plain, while received and issued are padded.
    EXPECT_EQ(quantities(f), "0 10.00 02.50 7.5");
    EXPECT_EQ(f.txtdroping->Text() + " " + f.txtrecvalue->Text() + " " + f.txtissuvalue->Text() + " " +
                  f.txtbalvalue->Text(),
              "00.00 00.00 00.00 0");
    EXPECT_EQ(report.Formulas(2), "CLCENVAT1=0 ");
    EXPECT_EQ(report.Formulas(3), "issuetoal=2.5 ");
    EXPECT_EQ(report.Formulas(4), "rectotal=10 ");
    // This view fills the formulas 0 to 4 and hands no closing to the report, where the vendor
    // movement sets a sixth.
    EXPECT_EQ(report.Formulas(5), "");
    EXPECT_EQ(report.Formulas(1), "y=' Name-   PI-1' ");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptinventryitemwise.rpt")));
    // The same grid columns that the vendor movement hides are visible in this view.
    for (int c = 7; c <= 9; ++c)
        EXPECT_FALSE(f.fa->ColHidden(c)) << c;
    EXPECT_EQ(f.fa->TextMatrix(1, 7), "SINGLE");
    EXPECT_EQ(f.fa->TextMatrix(2, 7) + " " + f.fa->TextMatrix(2, 8), "IS 120");
}

// Runs the item, the item with an employee, and the employee alone over one set of documents. Slip
// 121 differs in item and slip 122 in employee, so each filter has something to leave out.
TEST_F(PurchaseVersusIssueTest, TheThreeCases)
{
    production(30, "MANUAL", "2008-06-03", 999, 1);
    material(30, 400, 1.5);
    document(120, "IssueSlip", "IS", 7, "2008-06-03", 0, 400, 2.5, 0, "", "", 0, "Ramesh Patil");
    document(121, "IssueSlip", "IS", 8, "2008-06-05", 0, 401, 4, 0, "", "", 0, "Ramesh Patil");
    document(122, "IssueSlip", "IS", 9, "2008-06-06", 0, 400, 1, 0, "", "", 0, "Other Man");
    production(32, "SINGLE", "2008-06-03", 400, 10);
    // "WIP" production of the item is listed on the issued side, while "SINGLE" production is a
    // receipt.
    production(33, "WIP", "2008-06-03", 400, 3);
    production(34, "Transfer", "2008-06-03", 400, 9);   // not production

    // The item: consumption, issue slips, single production, WIP production on one date.
    frminventryitem &f = statement(QStringLiteral("PI-1"), QString());
    EXPECT_EQ(gridRows(f, 9), (QStringList{"03/06/2008|CONSUM/30||1.5|WIP|||MANUAL|30",
                                           "03/06/2008|IssueSlip/7||2.5|Ramesh Patil|||IS|120",
                                           "03/06/2008|SINGLE/32|10||WIP|||SINGLE|32",
                                           "03/06/2008|WIP/33||3|WIP|||WIP|33",
                                           "06/06/2008|IssueSlip/9||1|Other Man|||IS|122"}));
    // Issued 1.5 + 2.5 + 3 + 1 = 8 against 10 received. The transfer of 9 appears on neither side.
    EXPECT_EQ(quantities(f), "0 10.00 08.00 2");

    // The item and the employee.
    statement(QStringLiteral("PI-1"), QStringLiteral("Ramesh Patil"));
    // Production and consumption rows carry no employee, so naming one leaves nothing but that
    // person's slips.
    EXPECT_EQ(gridRows(f, 9), QStringList{"03/06/2008|IssueSlip/7||2.5|Ramesh Patil|||IS|120"});

    // The employee alone: every item, with the item on a second line.
    statement(QString(), QStringLiteral("Ramesh Patil"));
    // The item is added to both the reference and the particulars after a line break, because the
    // rows now belong to different items.
    EXPECT_EQ(gridRows(f, 9), (QStringList{"03/06/2008|IssueSlip/7\r\nPI-1/PIPE ITEM||2.5|PI-1\r\nPI-1/PIPE ITEM|||IS|120",
                                           "05/06/2008|IssueSlip/8\r\nVL-1/VALVE||4|VL-1\r\nVL-1/VALVE|||IS|121"}));
    EXPECT_EQ(quantities(f), "0 00.00 06.50 -6.5");

    // The running issued quantity of the item rows, and the work table emptied after.
    statement(QStringLiteral("PI-1"), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmpcommenITEMDTL")), "0");
}

// The printed balance of this statement differs from its closing box: it falls with consumption
// and "WIP" production, and receipts do not raise it.
TEST_F(PurchaseVersusIssueTest, RunningIssuedQuantity)
{
    production(30, "WIP", "2008-06-03", 999, 1);
    material(30, 400, 1.5);
    production(32, "SINGLE", "2008-06-04", 400, 10);
    production(33, "WIP", "2008-06-05", 400, 3);
    // The print shows each row's balance: 0 less the consumption and "WIP" production so far.
    statement(QStringLiteral("PI-1"), QString(), vbYes);
    const QStringList printed = printedLines();
    for (const char *row : {"CONSUM/30", "SINGLE/32", "WIP/33"})
        ASSERT_EQ(printed.filter(QLatin1String(row)).size(), 1) << row << printed.join("\n").toStdString();
    // After the consumption the balance is -1.5. The receipt of 10 leaves it at -1.5, and the
    // "WIP" production of 3 takes it to -4.5.
    EXPECT_TRUE(printed.filter(QStringLiteral("CONSUM/30")).at(0).endsWith(QStringLiteral("|-1.5")))
        << printed.join("\n").toStdString();
    EXPECT_TRUE(printed.filter(QStringLiteral("SINGLE/32")).at(0).endsWith(QStringLiteral("|-1.5")));
    EXPECT_TRUE(printed.filter(QStringLiteral("WIP/33")).at(0).endsWith(QStringLiteral("|-4.5")));
}

// Two kinds of drill-down: from a movement row to the document itself, handed on through
// DrillDownType and DrillDownNumber, and from a summary row to a new stock window.
TEST_F(VendorMovementTest, DrillDownFromEveryView)
{
    // The movement listing: a row with its entry number opens the document, one without opens none.
    partyOpening(300, "2008-06-01", 25);
    frminventryitem &f = vendorMovement(300, June1, June30);
    ::run::DrillDownType.clear();
    // The current row is set as well as passed, so that grid and call agree on the row being
    // opened.
    f.fa->setRow(5);   // purchasesrejection/9/45: no type, no number
    f.StockGridDrillDown(5, 1, forms::vbKeyReturn);
    EXPECT_TRUE(::run::DrillDownType.isEmpty());
    EXPECT_TRUE(drillWindows().empty());   // an item named: the document only
    f.fa->setRow(3);   // OUTWARD/9
    f.StockGridDrillDown(3, 1, forms::vbKeyReturn);
    EXPECT_EQ(::run::DrillDownType, "CO");
    // The number handed on is the entry number 203 from the hidden column, not the document number
    // 9 that the reference shows.
    EXPECT_EQ(::run::DrillDownNumber, 203);
    EXPECT_TRUE(drillWindows().empty());

    // The party's summary: the item's movement with the party in a new window, over this period.
    ::run::PickedItemCode = 0;
    f.optsummaryall->setValue(forms::vbUnchecked);
    preview(&frminventryitem::optparty, QStringLiteral("Kiran Works"), June1, June30);
    ASSERT_EQ(f.fa->Rows(), 2);
    f.fa->setRow(1);
    // The new window builds its listing at once and asks the preview question itself, so the
    // answer has to be waiting before the key is pressed.
    dialogs->answer(vbNo);
    f.fa->SetFocus();
    // Sent to the inner widget to go through the real key handling, where the calls above go to
    // the handler directly.
    QTest::keyClick(f.fa->inner(), Qt::Key_Return);
    ASSERT_EQ(drillWindows().size(), 1u);
    frminventryitem *movement = drillWindows().back();
    EXPECT_TRUE(movement->optparty->Value());
    EXPECT_EQ(movement->txtProductmaster->Text(), "VENDOR ITEM");
    EXPECT_EQ(movement->txtdata->Text(), "Kiran Works");
    // The drill-down replaces the 0 set above by the row's item, which is what turns the vendor
    // view from a summary into a movement.
    EXPECT_EQ(::run::PickedItemCode, 300);
    EXPECT_EQ(pickers(*movement), "01/06/2008 30/06/2008");
    EXPECT_EQ(gridRows(*movement, 2).value(1), "02/06/2008|PURCHASE/17/45");
    // The same closing as the listing made by hand in the first test of this fixture, so the new
    // window works from the same item, party and period.
    EXPECT_EQ(movement->txtcloqty->Text(), "27");
    // Unloading takes the window out of drillWindows().
    movement->Unload();
}

// Goes down level by level, from stock summary to item and from group to items to item, and then
// checks the grid's own keys and cell marking.
TEST_F(StockViewsTest, DrillDownFromTheSummaries)
{
    summaryItems();
    // The stock summary: the row's item movement in a new window whose pickers show the period.
    frminventryitem &f = preview(&frminventryitem::optsummary, QString(), June1, June30);
    f.fa->setRow(1);   // A-1 ANGLE
    dialogs->answer(vbNo);
    f.StockGridDrillDown(1, 1, forms::vbKeyReturn);
    ASSERT_EQ(drillWindows().size(), 1u);
    frminventryitem *movement = drillWindows().back();
    EXPECT_TRUE(movement->optitemdtl->Value());
    EXPECT_EQ(movement->txtdata->Text(), "A-1");
    EXPECT_EQ(movement->TXTPRODUCTDESC->Text(), "ANGLE");
    // The description is also written into the window that was drilled from, not just into the new
    // one.
    EXPECT_EQ(f.TXTPRODUCTDESC->Text(), "ANGLE");
    EXPECT_EQ(pickers(*movement), "01/06/2008 30/06/2008");
    EXPECT_EQ(gridRows(*movement, 2).value(0), "01/06/2008|OPENING");
    // Equal to the closing of the row it was opened from.
    EXPECT_EQ(movement->txtcloqty->Text(), "11.25");
    movement->Unload();

    // The group summary: the row's group in a new window, which lists its items.
    preview(&frminventryitem::optgroup, QString(), June1, June30);
    f.fa->setRow(1);
    dialogs->answer(vbNo);
    f.StockGridDrillDown(1, 1, forms::vbKeyReturn);
    // One again, because the movement window was unloaded; without that the count would be two.
    ASSERT_EQ(drillWindows().size(), 1u);
    frminventryitem *group = drillWindows().back();
    EXPECT_TRUE(group->optgroup->Value());
    EXPECT_EQ(group->txtdata->Text(), "Non Ferrous");
    EXPECT_EQ(gridRows(*group, 2), (QStringList{"A-1|ANGLE", "B-1|BOLT", "D-1|DIE"}));
    // Its item rows open the item's movement in turn.
    group->fa->setRow(2);
    dialogs->answer(vbNo);
    group->StockGridDrillDown(2, 1, forms::vbKeyReturn);
    // The group window stays open behind the item's window, and back() is the one opened last.
    ASSERT_EQ(drillWindows().size(), 2u);
    EXPECT_EQ(drillWindows().back()->txtdata->Text(), "B-1");
    // The total box shows -04.00 for what the summary's grid shows as -4.
    EXPECT_EQ(drillWindows().back()->txtcloqty->Text(), "-04.00");
    // drillWindows() returns its own vector and the loop keeps it, so unloading a window does not
    // disturb the iteration.
    for (frminventryitem *w : drillWindows())
        w->Unload();

    // Sorting keys, the marked cell and Escape.
    preview(&frminventryitem::optsummary, QString(), June1, June30);
    // The sort keys work on the current column, here the description: "d" sorts downwards and "A"
    // upwards, one typed in lower case and the other in upper case.
    f.fa->setCol(1);
    f.fa->SetFocus();
    QTest::keyClick(f.fa->inner(), 'd');
    EXPECT_EQ(gridRows(f, 2), (QStringList{"B-1|BOLT", "A-1|ANGLE"}));
    QTest::keyClick(f.fa->inner(), 'A');
    EXPECT_EQ(gridRows(f, 2), (QStringList{"A-1|ANGLE", "B-1|BOLT"}));
    // The mark follows the current cell. Moving from row 1 to row 2 in column 2 must recolour the
    // cell that was left as well as the one entered, so both are checked.
    f.fa->setRow(1);
    f.fa->setCol(2);
    f.fa->setRow(2);
    EXPECT_EQ(f.fa->CellBackColor(1, 2), 0x80000018u);
    EXPECT_EQ(f.fa->CellBackColor(2, 2), 0xFFFFC0u);
    // Sorting and moving about must not count as opening a row.
    EXPECT_TRUE(drillWindows().empty());
    QTest::keyClick(f.fa->inner(), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

} // namespace

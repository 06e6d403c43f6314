// The production entry screen driven as a desk drives it: numbers, the explosion with its stock
// box, hand-typed lines, the round trip of an entry, stock under saves, edits and deletes, the
// party, order and challan lookups, the print and the drill-down.

#include "common/stockonhand.h"
#include "platform/runtime/functions.h"
#include "production/frmwip.h"
#include "tests/production/productionfixture.h"

namespace {

using W = FRMWIP;

// Stock and bill figures in these tests rest on the data set up here plus the base fixture's
// items. By code the items are 1 FAN-1, 2 P-1, 3 B-1, 4 M-1, 5 S-1, 6 W-1 and 7 X-1. Changing an
// opening or the FAN-1 bill shifts expected numbers in many tests at once.
class WipScreenTest : public ProductionTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the rows, the bill and the copied report below go through the
        // database and folder it provides.
        ProductionTest::SetUp();
        // June 2008 is the period of the find list. start() dates its batch 10 June so that show()
        // can find it again; an entry of July stays out of the list.
        run::MonthStartDate = rt::Date::fromYmd(2008, 6, 1);
        run::MonthEndDate = rt::Date::fromYmd(2008, 6, 30);
        // FAN-1 made from 2.5 of S-1 and 1 of W-1 (scrap 0.1); openings on 01/04/2008.
        addBill(1, 1, 1, {{5, 2.5, 0}, {6, 1, 0.1}});
        // The openings from which stock is counted down: 100 of S-1, 50 of W-1, 10 of M-1. Items
        // without a row here start at nothing, so a bill that uses Bolts goes negative at once.
        db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES "
                                    "(5, '2008-04-01', 100), (6, '2008-04-01', 50), (4, '2008-04-01', 10)"));
        // One customer and one supplier, both of company 3, so that a lookup limited to customers
        // gives one row and an unlimited one gives two.
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname) VALUES "
                                    "(4, 3, 'Customer', 'Rao Traders'), (5, 3, 'Supplier', 'Steel House')"));
        db().execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Assembly'), "
                                    "(2, 'Painting')"));
        // The print test needs the report layout under the test's own Reports folder, where the
        // screen looks for it.
        QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/rptwip1.rpt"),
                    folder->path(QStringLiteral("Reports/rptwip1.rpt")));
    }
    void TearDown() override
    {
        // Screens are closed before the base teardown, so that no open form outlives what the base
        // fixture set up for it.
        closeScreens();
        ProductionTest::TearDown();
    }
    // The Command1 buttons go by index in all tests: 0 is ADD and turns into SAVE while an entry
    // is open, 1 changes the shown entry, 2 deletes it, 3 opens the find list, 4 prints, 5 cancels
    // and 6 applies the list's filter.
    W &wip() { return screen<W>(); }
    // ADD, the type, the product picked through its box, the process and the date.
    void start(const QString &product = QStringLiteral("FAN-1"), const QString &type = QStringLiteral("WIP"))
    {
        W &f = wip();
        f.Command1[0]->raiseClick();
        // The type is set before the product is picked, because it decides whether the bill is
        // exploded: under MANUAL the grid keeps one blank line.
        f.CmbbomType->setText(type);
        f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 10)));
        // pickInLookup() only lays down the choice for the next lookup, so it has to come before
        // the keystroke or click that opens the box. The order is the same wherever it is used.
        pickInLookup(product);
        type_(f.cmbcustname, "x");
        pickInLookup(QStringLiteral("Assembly"));
        f.CommandButton1->raiseClick();
    }
    static void type_(forms::Control *c, const char *text) { type(c, QString::fromLatin1(text)); }
    static void setCell(grid::FlexGrid &fa, int row, int col, const QString &text)
    {
        // Goes through the cell editor as a user does, so the screen recalculates after the edit.
        // Tests that just need a value in a cell use setTextMatrix() instead.
        fa.Select(row, col);
        ASSERT_TRUE(fa.EditCell());
        fa.setEditText(text);
        ASSERT_TRUE(fa.commitEdit());
    }
    // SAVE answered Yes, its message seen, the print declined.
    void save()
    {
        // The qualified name is needed: this save() hides the base class's save(), which takes the
        // button to press.
        ScreenTest::save(wip().Command1[0]);
    }
    // A grid line as part number, consumption, stock, rate, amount and scrap quantity. The cells
    // are compared as text, so the format counts too: an exploded stock reads "75.00", a
    // hand-typed line's reads "100".
    QStringList line(int row) const
    {
        const W &f = forms::Default<W>();
        QStringList out;
        for (int c : {W::ColPartNo, W::ColConsumes, W::ColStock, W::ColRate, W::ColAmount, W::ColScrapQty})
            out << f.fa->TextMatrix(row, c);
        return out;
    }
    // Counts up to the end of 2008, past the June batches, so every movement saved by a test is in
    // the figure. The grid's stock column differs: it shows what would be left after the open
    // entry.
    double onHand(int item) { return stock::onHand(db(), item, rt::Date::fromYmd(2008, 12, 31)); }
    // Back to browsing when the entry mode or a shown entry is open.
    void idle()
    {
        // The caption tells the state. It still reads CANCEL after a save, so idle() is also
        // needed between two batches, not just to give up an unsaved one.
        if (wip().Command1[5]->Caption() == "CANCEL")
            wip().Command1[5]->raiseClick();
    }
    void show(int listRow = 1)
    {
        W &f = wip();
        // An open entry has to be left before the find list can be used, so show() throws away
        // unsaved changes. Row 1 is the first entry listed.
        idle();
        f.Command1[3]->raiseClick();
        f.MSFlexGrid2->Select(listRow, 0);
        f.findListChoose();
    }
};

TEST_F(WipScreenTest, AddProposesTheNextNumbersOfEveryTypeAndCompanyAndTheSaveTakesThemAgain)
{
    W &f = wip();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntNo->Text(), "1");
    EXPECT_EQ(f.txtBNo->Text(), "1");
    EXPECT_EQ(f.CmbbomType->Text(), "WIP");
    EXPECT_EQ(f.cmbshift->Text(), "I");
    EXPECT_EQ(f.CMBPRODUCTIONTYPE->Text(), "With Material");
    // Cancelling writes nothing, so the header table is still empty when the rows below go in.
    f.Command1[5]->raiseClick();
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, type, clientcode, bno) VALUES (7, 'Transfer', 9, 40), "
                                "(3, 'WIP', 3, 12)"));
    start();
    // The highest numbers plus one, 7 + 1 and 40 + 1, both from a transfer of another company.
    // Counting WIP entries of company 3 alone would give 4 and 13.
    EXPECT_EQ(f.txtEntNo->Text(), "8");
    EXPECT_EQ(f.txtBNo->Text(), "41");
    f.txtqty->setText(QStringLiteral("2"));
    // Another desk takes number 8 while this entry is open. The save must look again and store 9,
    // while the batch number stays 41 because the new row's is 0.
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, type, clientcode, bno) VALUES (8, 'Cost', 3, 0)"));
    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Record Updated Successfully", "Take Preview?"}));
    EXPECT_EQ(value("select bno from wipHeader where type='WIP' and productcode=1"), "41");
    EXPECT_EQ(value("select EntryNO from wipHeader where productcode=1"), "9");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL") << "the next batch may start at once";
}

TEST_F(WipScreenTest, TheExplosionGivesConsumptionStockRatesAndTotals)
{
    W &f = wip();
    addBill(2, 4, 2, {{5, 1, 0}});                   // Motor: bills only for version 2
    addBill(3, 2, 1, {{3, 0.25, 0}});                // Pin: 0.25 of Bolt
    db().execute(QStringLiteral("UPDATE ProductMaster SET rate=13.3333 WHERE ProductCode=3"));
    addBill(4, 7, 1, {{6, 1.25, 0}, {7, 2.5, 0}});   // Loose: line rates 1.25 and 2.5
    struct Case {
        const char *name;
        QString product;
        QString step;      // typed over the picked bill's; empty keeps it
        QString quantity;
        std::vector<QStringList> lines;
        QString productRate;
    };
    // The rate column is the material's cost for one product: 2.5 of S-1 at 60 is 150. Ten fans
    // consume 25, leave 100 - 25 = 75 and cost 10 x 150 = 1500. The product rate is the sum of the
    // lines, 150 + 1 = 151. For P-1, 0.25 x 13.3333 shows as 3.3333 on the line but as 03.330 for
    // the product.
    const std::vector<Case> cases = {
        {"no bill of the step", "M-1", "1", "5", {}, "00.000"},
        {"no quantity", "FAN-1", "", "", {{"S-1", "0", "100.00", "150", "0.00", "0.00"}, {"W-1", "0", "50.00", "1", "0.00", "0.00"}}, "151.000"},
        {"ten fans", "FAN-1", "", "10",
         {{"S-1", "25", "75.00", "150", "1500.00", "0.00"}, {"W-1", "10", "40.00", "1", "10.00", "1.00"}}, "151.000"},
        {"a line rate of four decimals", "P-1", "", "10", {{"B-1", "2.5", "-2.50", "3.3333", "33.33", "0.00"}}, "03.330"},
        {"two line rates", "X-1", "", "1", {{"W-1", "1.25", "48.75", "1.25", "1.25", "0.00"}, {"X-1", "2.5", "-2.50", "2.5", "2.50", "0.00"}}, "03.750"},
    };
    // No case is saved, so each one starts from the same opening stock and their order doesn't
    // matter.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        idle();
        start(c.product);
        // The step is typed after the pick, because picking the bill fills this box. The quantity
        // comes last, so the lines read below are those of the final step.
        if (!c.step.isEmpty())
            f.txtstep->setText(c.step);
        f.txtqty->setText(c.quantity);
        std::vector<QStringList> got;
        // Row 0 holds the headings; an empty result means that no material line was left in the
        // grid.
        for (int r = 1; r < f.fa->Rows(); ++r)
            got.push_back(line(r));
        EXPECT_EQ(got, c.lines);
        EXPECT_EQ(f.txtrate->Text(), c.productRate);
    }
    // The month the year ends in gives the rate, whatever the batch date.
    idle();
    run::YearEndDate = rt::Date::fromYmd(2008, 3, 31);
    // S-1 now takes its rate of 50 from the March row instead of 60, so its line costs 2.5 x 50 =
    // 125. W-1 has no rate in that month and keeps 1.
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, RATE) VALUES (5, '2008-03-15', 50)"));
    start();
    f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2007, 6, 10)));
    f.txtqty->setText(QStringLiteral("1"));
    EXPECT_EQ(f.fa->TextMatrix(1, W::ColRate), "125");
    EXPECT_EQ(f.fa->TextMatrix(2, W::ColRate), "1");
    // 12.5 at 10: a product value of 125.00.
    f.txtrate->setText(QStringLiteral("10"));
    // A new quantity explodes the bill again and fills the rate box from it, which is why 10 is
    // typed a second time before the amount is read.
    f.txtqty->setText(QStringLiteral("12.5"));
    f.txtrate->setText(QStringLiteral("10"));
    EXPECT_EQ(f.TXTAMT->Text(), "125.00");
}

TEST_F(WipScreenTest, AnItemConversionIsNeverOffered)
{
    W &f = wip();
    addBill(9, 6, 1, {{4, 1, 0}}, "conversion");
    f.Command1[0]->raiseClick();
    QString sql;
    // Here nothing is picked; the query behind the box is captured in sql and run by rows(), so
    // the test sees what would have been offered.
    pickInLookup(QString(), nullptr, &sql);
    type_(f.cmbcustname, "W");
    EXPECT_EQ(rows(sql).size(), 1u) << "FAN-1's bill only";
    EXPECT_EQ(f.cmbcustname->Text(), "");
}

TEST_F(WipScreenTest, AConversionBillOfTheVersionIsNeverExploded)
{
    W &f = wip();
    addBill(9, 1, 1, {{4, 1, 0}}, "conversion");   // FAN-1 version 1 also converted from a Motor
    start();
    // Going to 2 and back to 1 makes the box change, so the bill is looked up by product and
    // version. That lookup could also reach the conversion bill, which the pick alone would not
    // show.
    f.txtstep->setText(QStringLiteral("2"));
    f.txtstep->setText(QStringLiteral("1"));       // the bills of the version, not the one picked
    f.txtqty->setText(QStringLiteral("4"));
    // The heading and two materials. A Motor taken from the conversion bill would make it four
    // rows.
    ASSERT_EQ(f.fa->Rows(), 3);
    EXPECT_EQ(line(1), (QStringList{"S-1", "10", "90.00", "150", "600.00", "0.00"}));   // 2.5 at 60
    EXPECT_EQ(line(2).at(0), "W-1");
}

TEST_F(WipScreenTest, AShortMaterialWarnsANewEntryAndRefusesAWipSave)
{
    W &f = wip();
    addBill(5, 3, 1, {{4, 1, 0}});   // Bolt from one Motor; 10 Motors in stock
    // requno switches on both the warning box and the refusal of a short WIP save; the last part
    // of this test turns it off.
    setting("requno", 1);
    start(QStringLiteral("B-1"));
    // Drops what start() left in the dialog log, so that the counts below cover the quantity
    // alone.
    dialogs->clear();
    type_(f.txtqty, "12");           // explodes for 1, then for 12
    // One box for two keystrokes: 1 Bolt fits the 10 Motors, 12 need 2 more than there are.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, " Stock Problem -[-2] ");
    EXPECT_EQ(messages()[0].prompt, "Stock Not Available For Item [M-1]. .. [Motor]  .  Stock  -[-2] !!!!");
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
    EXPECT_EQ(f.fa->TextMatrix(1, W::ColStock), "-2.00");
    dialogs->clear();
    // The boundary: 10 of 10 leaves exactly 0, which is no shortage, and the save goes through.
    f.txtqty->setText(QStringLiteral("10"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.fa->TextMatrix(1, W::ColStock), "0.00");
    save();
    ASSERT_EQ(value("select count(*) from wipHeader"), "1");

    // Changed to 12: its own 10 counted back, no box, yet "WIP" is refused and "SINGLE" saved.
    show();
    f.Command1[1]->raiseClick();
    dialogs->clear();
    f.txtqty->setText(QStringLiteral("12"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.fa->TextMatrix(1, W::ColStock), "-2.00");
    answers({forms::vbYes});
    f.Command1[0]->raiseClick();
    // The refusal is the sole prompt, so the shortage is tested before the question whether to
    // save is asked.
    EXPECT_EQ(prompts(), (QStringList{"Please  Quantity More Than Zero M-1 /  Motor=-2 "}));
    EXPECT_EQ(value("select productqty from wipHeader"), "10");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
    // Same quantity and same shortage of 2, but another type: just the type decides that this save
    // is let through.
    f.CmbbomType->setText(QStringLiteral("SINGLE"));
    dialogs->clear();
    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Record Updated Successfully", "Take Preview?"}));
    EXPECT_EQ(rows("select productqty, type from wipHeader"), (std::vector<QStringList>{{"12", "SINGLE"}}));

    // requno off: no box and nothing refused.
    setting("requno", 0);
    idle();
    start(QStringLiteral("B-1"));
    dialogs->clear();
    f.txtqty->setText(QStringLiteral("30"));
    EXPECT_TRUE(messages().empty());
    save();
    EXPECT_EQ(value("select count(*) from wipHeader"), "2");
}

TEST_F(WipScreenTest, TheStockTestCountsTheScrapTheSaveIssues)
{
    W &f = wip();
    addBill(5, 3, 1, {{4, 1, 0.25}});   // Bolt from one Motor, a quarter Motor of scrap; 10 Motors in stock
    setting("requno", 1);
    start(QStringLiteral("B-1"));
    // 9 Bolts take 9 Motors and scrap 2.25: 11.25 of the 10 on hand.
    dialogs->clear();
    f.txtqty->setText(QStringLiteral("9"));
    // The stock column leaves the scrap out: 10 - 9 = 1.00. The box and the refusal take it in: 10
    // - 9 - 2.25 = -1.25. A check on the column alone would let this batch pass.
    EXPECT_EQ(line(1), (QStringList{"M-1", "9", "1.00", "500", "4500.00", "2.25"}));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, " Stock Problem -[-1.25] ");
    EXPECT_EQ(messages()[0].prompt, "Stock Not Available For Item [M-1]. .. [Motor]  .  Stock  -[-1.25] !!!!");
    answers({forms::vbYes});
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Please  Quantity More Than Zero M-1 /  Motor=-1.25 "}));
    EXPECT_EQ(value("select count(*) from wipHeader"), "0");
    EXPECT_DOUBLE_EQ(onHand(4), 10);

    // 8 Bolts issue 8 and 2 of scrap: exactly the 10, saved, nothing left.
    dialogs->clear();
    f.txtqty->setText(QStringLiteral("8"));
    EXPECT_TRUE(messages().empty());
    save();
    EXPECT_EQ(value("select count(*) from wipHeader"), "1");
    EXPECT_DOUBLE_EQ(onHand(4), 0);
}

TEST_F(WipScreenTest, AHandTypedLineTakesTheItemsFiguresAndItsAmount)
{
    W &f = wip();
    start(QStringLiteral("FAN-1"), QStringLiteral("MANUAL"));
    EXPECT_EQ(f.fa->Rows(), 2) << "nothing exploded";
    // The part number cell must be current before its button is clicked, as the lookup fills the
    // selected row.
    f.fa->Select(1, W::ColPartNo);
    pickInLookup(QStringLiteral("S-1"));
    f.fa->cellButton()->click();
    // The item's own figures, not a bill's: all 100 in stock and the plain rate of 60. Consumption
    // and amount stay blank until typed.
    EXPECT_EQ(line(1), (QStringList{"S-1", "", "100", "60", "", ""}));
    EXPECT_EQ(f.fa->TextMatrix(1, W::ColUnit), "Kg");
    EXPECT_EQ(f.fa->TextMatrix(1, W::ColProdCode), "5");
    // The amount follows from both cells, so it is read after the second edit: 4 x 12.5 = 50.
    setCell(*f.fa, 1, W::ColRate, QStringLiteral("12.5"));
    setCell(*f.fa, 1, W::ColConsumes, QStringLiteral("4"));
    EXPECT_EQ(f.fa->TextMatrix(1, W::ColAmount), "50");
    EXPECT_EQ(f.fa->Rows(), 3) << "an edit on the last row adds one";
    f.txtqty->setText(QStringLiteral("3"));
    EXPECT_EQ(f.fa->TextMatrix(1, W::ColAmount), "50") << "a manual entry is not exploded";
    save();
    // One row stored although the grid now has two lines: the blank line added by the edit is not
    // saved.
    EXPECT_EQ(rows("select MaterialProdCode, productqty, rate, amount from wipDetail"),
              (std::vector<QStringList>{{"5", "4", "12.5", "50"}}));
}

TEST_F(WipScreenTest, AnEntryComesBackWholeAndAnEditKeepsItsNumberTimeAndInspection)
{
    W &f = wip();
    start();
    f.txtqty->setText(QStringLiteral("4"));
    f.operator_->setText(QStringLiteral("Mohan"));
    f.cmbshift->setText(QStringLiteral("II"));
    f.reason->setText(QStringLiteral("rush"));
    pickInLookup(QStringLiteral("Rao Traders"));
    type_(f.txtpartyname, "R");
    f.txtpono->setText(QStringLiteral("PO-9"));
    f.txtchallanno->setText(QStringLiteral("CH-3"));
    // Sets the second line apart from the party of the entry. It is stored as party 0, while the
    // first line keeps 4, the entry's customer.
    f.fa->setTextMatrix(2, W::ColParty, QStringLiteral("None"));
    save();
    // Names go in as codes: the process as 1, the party as 4. The total is 4 x 151 = 604, the
    // materials are joined into one text, and rem starts as "Y", awaiting inspection.
    const std::vector<QStringList> head =
        rows("select EntryNO, EntryDate, productcode, clientcode, productqty, oprator, machine, type, ChptCode, bno, "
             "usercode, txtstep, rem, rate, TXTTOTAMT, txtsize1, shift, reason, pono, partycode, productionincharge, "
             "mcno from wipHeader");
    EXPECT_EQ(head, (std::vector<QStringList>{{"1", "10/06/2008", "1", "3", "4", "Mohan", "1", "WIP", "0", "1", "1",
                                               "1", "Y", "151", "604", "S-1,Steel Rod/W-1,Washer/", "II", "rush",
                                               "PO-9", "4", "With Material", "CH-3"}}));
    // weight is the bill's quantity for one fan and productqty that for the batch: 2.5 and 4 x 2.5
    // = 10. W-1 loses 4 x 0.1 = 0.4 as scrap, and ITEMCODE points back to the fan.
    EXPECT_EQ(rows("select srno, MaterialProdCode, grade, weight, productqty, stock, rate, amount, SCRAP, SCRAPQTY, "
                   "ITEMCODE, partycode from wipDetail order by srno"),
              (std::vector<QStringList>{{"1", "5", "Nos", "2.5", "10", "90", "150", "600", "0", "0", "1", "4"},
                                        {"2", "6", "Nos", "1", "4", "46", "1", "4", "0.1", "0.4", "1", "0"}}));
    // Keeps the time of the first save, which can't be known beforehand, to compare with after the
    // edit. A temporary table is seen only by the connection that made it.
    db().execute(QStringLiteral("CREATE TEMP TABLE made AS SELECT TIMEALL FROM wipHeader"));

    // The find list: the type shown, the period, the company and the product filter.
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, type, bno) VALUES "
                                "(20, '2008-06-11', 1, 3, 'SINGLE', 2), (21, '2008-06-12', 1, 9, 'WIP', 3), "
                                "(22, '2008-07-12', 1, 3, 'WIP', 4), (23, '2008-06-13', 2, 3, 'wip', 5)"));
    f.Command1[3]->raiseClick();
    // Entry 1 and entry 23, whose type is "wip" in small letters. Entry 20 falls out by its type,
    // 21 by its company and 22 by its July date; the product filter then drops 23.
    EXPECT_EQ(listed(*f.MSFlexGrid2).size(), 2u);
    pickInLookup(QStringLiteral("FAN-1"));
    f.cmdfilterCustname->raiseClick();
    f.Command1[6]->raiseClick();
    ASSERT_EQ(listed(*f.MSFlexGrid2).size(), 1u);
    EXPECT_EQ(listed(*f.MSFlexGrid2)[0], (QStringList{"1", "FAN-1", "Table Fan", "10/06/2008", "4", "1",
                                                      "S-1,Steel Rod/W-1,Washer/", "ADMIN"}));
    f.MSFlexGrid2->Select(1, 0);
    f.findListChoose();
    EXPECT_EQ(f.txtpartyname->Text(), "Rao Traders");
    EXPECT_EQ(f.machine->Text(), "Assembly");
    EXPECT_EQ(f.txtrate->Text(), "151");
    EXPECT_EQ(f.TXTAMT->Text(), "604");
    EXPECT_EQ(f.fa->TextMatrix(2, W::ColScrapQty), "0.40");
    // With an entry shown, it can be changed, deleted, printed or cancelled; ADD and the find list
    // wait until it is left.
    EXPECT_EQ(enabled(f), "1 2 4 5");

    // Inspected meanwhile; an edit of the remark keeps it so, of the quantity sends it back.
    db().execute(QStringLiteral("UPDATE wipHeader SET rem='N' WHERE EntryNO=1"));
    f.Command1[1]->raiseClick();
    f.reason->setText(QStringLiteral("checked"));
    save();
    // The third column is the comparison itself, 1 when the time stored at the first save is
    // unchanged.
    EXPECT_EQ(rows("select EntryNO, rem, TIMEALL=(select TIMEALL from made) from wipHeader where EntryNO=1"),
              (std::vector<QStringList>{{"1", "N", "1"}}));
    show();
    f.Command1[1]->raiseClick();
    f.txtqty->setText(QStringLiteral("5"));
    save();
    EXPECT_EQ(rows("select rem, productqty from wipHeader where EntryNO=1"), (std::vector<QStringList>{{"Y", "5"}}));
}

TEST_F(WipScreenTest, StockFollowsTheEntryThroughEditsFailuresAndDeletes)
{
    W &f = wip();
    start();
    f.txtqty->setText(QStringLiteral("10"));
    save();
    EXPECT_EQ(onHand(1), 10);
    EXPECT_EQ(onHand(5), 75);

    show();
    f.Command1[1]->raiseClick();
    f.txtqty->setText(QStringLiteral("12"));
    EXPECT_EQ(f.fa->TextMatrix(1, W::ColStock), "70.00") << "its own 25 counted back";
    save();
    EXPECT_EQ(onHand(1), 12);
    // 100 - 12 x 2.5 = 70. The edit replaces the old issue; adding the new one on top would leave
    // 45.
    EXPECT_EQ(onHand(5), 70);

    // A failure after two lines: nothing changes, the entry stays, no print is offered.
    show();
    f.Command1[1]->raiseClick();
    // Gives the two exploded lines a third, the one numbered 3 in the database, where the trigger
    // below strikes.
    f.fa->setRows(4);
    f.fa->setTextMatrix(3, W::ColPartNo, QStringLiteral("W-1"));
    f.fa->setTextMatrix(3, W::ColDescription, QStringLiteral("Washer"));
    f.fa->setTextMatrix(3, W::ColConsumes, QStringLiteral("5"));
    db().execute(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON wipDetail WHEN NEW.srno=3 "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // Taken before the save, since the figure to keep already includes the scrap of the earlier
    // batch.
    const double washers = onHand(6);
    dialogs->clear();
    answers({forms::vbYes, forms::vbOK});
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "disk full"}));
    // The two lines before the failing one must be undone as well, so head, lines and stock have
    // to be written as one transaction.
    EXPECT_EQ(onHand(6), washers);
    EXPECT_EQ(onHand(5), 70);
    EXPECT_EQ(value("select count(*) from wipDetail"), "2");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.fa->TextMatrix(3, W::ColPartNo), "W-1");
    // Without the trigger the next refusal can come from the entry number alone. The failed entry
    // is still open and is used again.
    db().execute(QStringLiteral("DROP TRIGGER fail"));

    // The number box changed to a transfer's number: refused, nothing written.
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, type, clientcode, productcode, productqty, EntryDate) "
                                "VALUES (30, 'Transfer', 3, 6, 1, '2008-06-01')"));
    f.txtEntNo->setText(QStringLiteral("30"));
    dialogs->clear();
    answers({forms::vbYes, forms::vbOK});
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Entry No. 30 Is Not A Production Entry"}));
    // Type and product joined into one value: either of them overwritten by the batch would show
    // here.
    EXPECT_EQ(value("select type || productcode from wipHeader where EntryNO=30"), "Transfer6");
    EXPECT_EQ(onHand(5), 70);

    // Deleted: role 1 refused; then head, lines and their stock gone.
    show();
    // The right to delete is tested after the question is answered Yes, so both prompts appear and
    // the stock still holds the 12 fans.
    run::CurrentRoleId = 1;
    dialogs->clear();
    answers({forms::vbYes});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(onHand(1), 12);
    // The role is a global of the program, so it is set back before the entry is shown and deleted
    // again.
    run::CurrentRoleId = 3;
    show();
    answers({forms::vbYes});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(onHand(1), 0);
    // Back to the opening: deleting the entry returns all the steel it had issued.
    EXPECT_EQ(onHand(5), 100);
    EXPECT_EQ(value("select count(*) from wipDetail"), "0");
    EXPECT_EQ(value("select count(*) from wipHeader"), "1") << "the transfer stays";
}

TEST_F(WipScreenTest, PartyOrderAndChallanLookupsQuoteWithoutChangingBalances)
{
    W &f = wip();
    db().execute(QStringLiteral("INSERT INTO POHeader (entryno, podate, potype, CustCode, drawingPer, oano) VALUES "
                                "(1, '2008-05-01', 'EI', 4, 0, 0), (2, '2008-05-02', 'LI', 4, 0, 0)"));
    db().execute(QStringLiteral("INSERT INTO PODetail (entryno, PONO1, productcode, custcode, RATE, quantity, BalQty, rem) "
                                "VALUES (1, 'CO-1', 1, 4, 900, 10, 10, 'N'), (1, 'CO-2', 1, 4, 900, 5, 0, 'Y'), "
                                "(2, 'CO-3', 1, 4, 900, 5, 5, 'N'), (1, 'CO-4', 1, 5, 900, 5, 5, 'N')"));
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, challanno) "
                                "VALUES (1, 1, '2008-05-05', 'MR', 'MR', 4, 'CC-7'), (2, 2, '2008-05-06', 'MR', 'MR', 4, 'CC-8')"));
    db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, rate, balqty) VALUES "
                                "(1, 1, 5, 20, 0, 20), (2, 2, 5, 20, 0, 0)"));
    setting("sepli", "Y");
    setting("sepwi", "N");
    start();
    QString sql;
    pickInLookup(QStringLiteral("Rao"), nullptr, &sql);
    type_(f.txtpartyname, "R");
    EXPECT_EQ(rows(sql).size(), 1u) << "customers only";
    // With this setting the supplier is offered too. Nothing is picked this time, so the box must
    // keep the customer chosen before.
    setting("chkallparty", "Y");
    pickInLookup(QString(), nullptr, &sql);
    type_(f.txtpartyname, "S");
    EXPECT_EQ(rows(sql).size(), 2u);
    EXPECT_EQ(f.txtpartyname->Text(), "Rao Traders");

    pickInLookup(QString(), nullptr, &sql);
    type_(f.txtpono, "C");
    // Of four order lines one is offered: CO-2 has no balance, CO-3 belongs to the LI order and
    // CO-4 to another party.
    ASSERT_EQ(rows(sql).size(), 1u);
    EXPECT_EQ(rows(sql)[0][0], "CO-1");
    pickInLookup(QStringLiteral("CO-1"));
    type_(f.txtpono, "C");
    EXPECT_EQ(f.txtpono->Text(), "CO-1");
    EXPECT_EQ(rows("select BalQty, rem from PODetail where PONO1='CO-1'"), (std::vector<QStringList>{{"10", "N"}}));

    // The challan: the batch takes the next invoice number of the year.
    pickInLookup(QStringLiteral("S-1"), nullptr, &sql);
    type_(f.txtchallanno, "S");
    // Two challans carry S-1, but CC-8 has nothing left of it, so only CC-7 is offered.
    EXPECT_EQ(rows(sql).size(), 1u);
    EXPECT_EQ(f.txtchallanno->Text(), "CC-7");
    EXPECT_EQ(f.txtBNo->Text(), "1") << "no invoice in the year";
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) VALUES "
                                "(3, 14, '2008-06-01', 'Invoice', 'EI', 4), (4, 5, '2008-06-01', 'Invoice', 'LI', 4), "
                                "(5, 90, '2007-06-01', 'Invoice', 'EI', 4)"));
    pickInLookup(QStringLiteral("S-1"));
    type_(f.txtchallanno, "S");
    // The highest invoice of the year plus one, 14 + 1. The LI invoice 5 doesn't start a series of
    // its own, which would give 6, and the 90 of June 2007 belongs to the year before.
    EXPECT_EQ(f.txtBNo->Text(), "15") << "sepli alone: the common series";
    EXPECT_EQ(value("select balqty from InvDtl where ENTRYNO=1"), "20");
}

TEST_F(WipScreenTest, PrintAsksForAPreviewAndPrintsTheEntry)
{
    W &f = wip();
    start();
    f.txtqty->setText(QStringLiteral("4"));
    // In the order they are asked: save, the message that it was saved, and the preview, which is
    // accepted here though the save() helper declines it.
    answers({forms::vbYes, forms::vbOK, forms::vbYes});
    f.Command1[0]->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "{wipHeader.entryno}=1");
    EXPECT_EQ(report.WindowTitle(), "Invoice");
    ASSERT_TRUE(report.lastDocument());
    for (const char *text : {"Table Fan", "Steel Rod", "Assembly", "151.00", "604.00"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;
    // Cleared so that a formula set by the second print would show. Answering No must leave it
    // untouched.
    report.setSelectionFormula(QString());
    show();
    answers({forms::vbNo});
    f.Command1[4]->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "");
}

TEST_F(WipScreenTest, TheArrowsWalkTheFieldsAndTheProcessLeadsBackToTheProduct)
{
    W &f = wip();
    f.Command1[0]->raiseClick();
    // Focus is set by hand at the start; from there on each key press begins where the one before
    // it ended.
    f.txtqty->SetFocus();
    press(f.txtqty, Qt::Key_Down);
    EXPECT_EQ(f.ActiveControl(), f.txtpartyname);
    press(f.txtpartyname, Qt::Key_Up);
    EXPECT_EQ(f.ActiveControl(), f.txtqty);
    press(f.txtqty, Qt::Key_Up);
    EXPECT_EQ(f.ActiveControl(), f.machine);
    press(f.machine, Qt::Key_Up);
    EXPECT_EQ(f.ActiveControl(), f.cmbcustname) << "not the description";
    f.reason->SetFocus();
    press(f.reason, Qt::Key_Return);
    EXPECT_EQ(f.ActiveControl(), f.Command1[0]);
}

TEST_F(WipScreenTest, ADrillDownOpensTheEntryReadyToChange)
{
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, productqty, type, bno, "
                                "machine) VALUES (15, '2008-06-01', 1, 3, 3, 'WIP', 2, 1)"));
    // The drill-down is handed over in globals that the screen reads as it opens, so they must be
    // set before the first wip() of the test.
    run::DrillDownType = QStringLiteral("WIP");
    run::DrillDownNumber = 15;
    W &f = wip();
    EXPECT_EQ(f.txtEntNo->Text(), "15");
    EXPECT_EQ(f.cmbcustname->Text(), "FAN-1");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_TRUE(f.Command1[2]->Enabled());
    closeScreens();
    // A new script, so that nothing recorded or answered for the first screen reaches the second.
    dialogs = std::make_unique<forms::testing::DialogScript>();
    // The number 15 still stands, but the type is no production entry, so the screen must open
    // empty and ready for ADD.
    run::DrillDownType = QStringLiteral("EI");
    W &g = wip();
    EXPECT_EQ(g.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(g.txtEntNo->Text(), "");
    // The globals outlive the screen. A number left here could make a later screen open an entry
    // instead of browsing.
    run::DrillDownNumber = 0;
}

} // namespace

// Production costing: the costing sheet driven as a desk drives it, the period cost summary, the
// production report's rows and the BOM consumption report's work table.

#include "production/costing.h"
#include "production/frmbomreport.h"
#include "production/frmcosting.h"
#include "production/frmproductioncosting.h"
#include "production/frmproductionreport.h"
#include "schema/schema.h"
#include "tests/production/productionfixture.h"
#include <QRegularExpression>

namespace {

using forms::vbCritical;
using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// One material line of an entry as addEntry writes it: qty is the line's whole quantity and weight
// the quantity for one piece made. {5, 10, 2.5} under an entry of 4 pieces is item 5 at 2.5 a
// piece, 10 in all. Nothing here checks that the two agree.
struct Line {
    int material;
    double qty;
    double weight = 0;
    double amount = 0;
};

class CostingTest : public ProductionTest {
public:
    void SetUp() override
    {
        ProductionTest::SetUp();
        copyTemplates({"rptwipday.rpt", "Crptbomreport.rpt"});
        // Company 3 gets a name because the consumption report puts it on the rows it writes, the
        // closing one included.
        db().execute(QStringLiteral("INSERT INTO ClientMaster (ClientCode, Name, Address) VALUES (3, 'Tavrin Forgings', 'Pune')"));
    }

    // A production-side entry as its own screen left it.
    void addEntry(int entryNo, const char *date, int product, double qty, const std::vector<Line> &lines,
                  const char *type = "WIP", int company = 3, const char *kind = "With Material", int machine = 0,
                  int step = 1)
    {
        // A null kind is stored as SQL NULL, which is how the costing sheet and the transfer of
        // the report test are made. bno simply repeats entryNo.
        db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, productqty, type, "
                                    "productionincharge, machine, shift, txtstep, bno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'I', ?, ?)"),
                     {entryNo, QString::fromLatin1(date), product, company, qty, QString::fromLatin1(type),
                      kind ? rt::Variant(QString::fromLatin1(kind)) : rt::Variant::null(), machine, step, entryNo});
        // Lines are numbered from 1 in the order given. ITEMCODE holds the product made and
        // MaterialProdCode the material used, so a query that mixes them up finds the wrong item.
        int srno = 0;
        for (const Line &l : lines)
            db().execute(QStringLiteral("INSERT INTO wipDetail (srno, entryno, MaterialProdCode, grade, weight, productqty, "
                                        "amount, ITEMCODE, clientcode) VALUES (?, ?, ?, 'Nos', ?, ?, ?, ?, ?)"),
                         {++srno, entryNo, l.material, l.weight, l.qty, l.amount, product, company});
    }
    // A bill, invoice or challan head with one line.
    void addDocument(int entryNo, const char *entrytype, const char *invtype, const char *date, int item, double rate,
                     double qty = 1, const char *purchasetype = nullptr, int exciseflag = 0, double assamt = 0,
                     double freight = 0, int company = 3)
    {
        // The purchase type goes on both head and line, and is null on both when none is given.
        // One number serves as entryno and CHLNNO, so head and line can be joined by either.
        const rt::Variant kind = purchasetype ? rt::Variant(QString::fromLatin1(purchasetype)) : rt::Variant::null();
        db().execute(QStringLiteral("INSERT INTO InvHead (entryno, CHLNNO, entrytype, invtype, chlndt, clientcode, assamt, "
                                    "freight, exciseflag, PurchaseType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {entryNo, entryNo, QString::fromLatin1(entrytype), QString::fromLatin1(invtype),
                      QString::fromLatin1(date), company, assamt, freight, exciseflag, kind});
        db().execute(QStringLiteral("INSERT INTO InvDtl (entryno, chlnno, productcode, quantity, rate, purchasetype) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {entryNo, entryNo, item, qty, rate, kind});
    }
    static rt::Date d(int y, int m, int day) { return rt::Date::fromYmd(y, m, day); }
};

// ---- The costing sheet ------------------------------------------------------------------------------

class CostingSheetTest : public CostingTest {
public:
    FRMcosting &sheet() { return screen<FRMcosting>(); }
    void period(FRMcosting &f)
    {
        f.DTPicker1->setValue(rt::Variant(d(2008, 6, 1)));
        f.DTPicker4->setValue(rt::Variant(d(2008, 6, 30)));
    }
    void pickProduct(FRMcosting &f, const QString &search)
    {
        pickInLookup(search);
        f.cmdcustname->raiseClick();
        reactivate(f);
    }
    void pressCellButton(FRMcosting &f, grid::FlexGrid &g, int row, int col, const QString &search)
    {
        // The pick is arranged before the click because the lookup opens while the click is
        // handled. The cell is selected and pending events are run before the button is looked
        // for.
        pickInLookup(search);
        g.Select(row, col);
        g.flush();
        QCoreApplication::processEvents();
        // A failed ASSERT in a helper leaves the helper only; the test goes on with the grid
        // unchanged.
        ASSERT_TRUE(g.cellButton()->isVisible());
        QTest::mouseClick(g.cellButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        reactivate(f);
    }
    void typeCell(FRMcosting &f, grid::FlexGrid &g, int row, int col, const QString &text)
    {
        (void)f;
        g.Select(row, col);
        g.SetFocus();
        QTest::keyClicks(g.inner(), text);
        // Return ends the edit, which commits the text and lets the sheet work out its totals; the
        // letters alone would leave the cell open.
        QTest::keyClick(g.inner(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void save(FRMcosting &f)
    {
        ScreenTest::save(f.Command1[0], {vbYes, vbOK});
    }
    void show(FRMcosting &f, int entryNo)
    {
        f.Command1[3]->raiseClick();
        // Button 3 opens the list and button 6 searches it, so both presses come before the rows
        // are read. Column 0 holds the entry number, and row 0 is the heading.
        f.Command1[6]->raiseClick();
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            if (f.MSFlexGrid2->TextMatrix(r, 0) == QString::number(entryNo)) {
                f.MSFlexGrid2->Select(r, 0);
                f.MSFlexGrid2->raiseDblClick();
                return;
            }
        // Recorded without stopping the test: the caller goes on with whatever the sheet already
        // showed.
        ADD_FAILURE() << "sheet " << entryNo << " not listed";
    }
};

TEST_F(CostingSheetTest, TheProductsProductionEntriesOfThePeriodFillTheLinesAtCenvatRates)
{
    // S-1 bought on a Cenvat bill at 60 (and later at 70), W-1 never on a Cenvat bill.
    addDocument(20, "Purchase", "SupPurchase", "2008-05-01", 5, 60, 10, "Cenvat", 1);
    addDocument(21, "Purchase", "SupPurchase", "2008-05-02", 5, 70, 10, "Cenvat", 1);
    // A Capital Goods bill does not count as a Cenvat one although its flag is 1 as well, so W-1's
    // rate stays 0.
    addDocument(22, "Purchase", "SupPurchase", "2008-05-02", 6, 3, 10, "Capital Goods", 1);
    addEntry(1, "2008-06-10", 1, 4, {{5, 10, 2.5}, {6, 4, 1}});
    addEntry(2, "2008-06-12", 1, 6, {{5, 15, 2.5}}, "WIP", 9);      // another company
    addEntry(3, "2008-07-01", 1, 8, {{5, 20, 2.5}});                // after the period
    addEntry(4, "2008-06-15", 1, 2, {{5, 5, 2.5}}, "Transfer");     // not production
    addEntry(5, "2008-06-15", 2, 3, {{6, 3, 1}}, "Cost");           // P-1: only an earlier sheet

    FRMcosting &f = sheet();
    f.Command1[0]->raiseClick();
    // The sheet is numbered one past the highest of the five entries above, which include other
    // types and another company, so sheets and production entries share one series.
    EXPECT_EQ(f.txtEntNo->Text(), QStringLiteral("6"));
    period(f);
    pickProduct(f, QStringLiteral("FAN"));
    EXPECT_EQ(f.cmbcustname->Text(), QStringLiteral("FAN-1"));
    EXPECT_EQ(f.txtItemDesc->Text(), QStringLiteral("Table Fan"));
    EXPECT_EQ(column(*f.fa, FRMcosting::ItemSizeCol), (QStringList{"S-1", "W-1"}));
    EXPECT_EQ(column(*f.fa, FRMcosting::ConsumesCol), (QStringList{"10", "4"}));
    EXPECT_EQ(column(*f.fa, FRMcosting::StockCol), (QStringList{"0", "0"}));
    // S-1 takes 60, from the earlier of its two Cenvat bills, not the latest. The amount is
    // consumption times rate, 10 x 60 = 600 and 4 x 0 = 0, while the quantity total adds both
    // lines, 10 + 4 = 14.
    EXPECT_EQ(column(*f.fa, FRMcosting::RateCol), (QStringList{"60", "0"}));
    EXPECT_EQ(column(*f.fa, FRMcosting::AmountCol), (QStringList{"600.00", "0.00"}));
    EXPECT_EQ(f.TXTAMT->Text(), QStringLiteral("600.00"));
    EXPECT_EQ(f.TXTTOTALQTY->Text(), QStringLiteral("14.00"));
    EXPECT_EQ(f.TXTQTY->Text(), QStringLiteral("4"));   // the quantity of the entries listed

    // A product whose entries of the period are all of other types.
    pickProduct(f, QStringLiteral("P-1"));
    // The new product replaces the old one even though nothing is listed for it: P-1's one entry
    // is of type Cost, so the lines and totals of FAN-1 have to be cleared, leaving the heading
    // row.
    EXPECT_EQ(f.cmbcustname->Text(), QStringLiteral("P-1"));
    EXPECT_EQ(f.fa->Rows(), 1);
    EXPECT_EQ(f.TXTAMT->Text(), QStringLiteral("00.00"));
    EXPECT_EQ(f.TXTQTY->Text(), QStringLiteral("0"));
}

TEST_F(CostingSheetTest, APickedMaterialTakesItsBillLinesWhenTheStockCoversThem)
{
    // S-1: 100 on hand; FAN-1 takes 2.5 a piece, M-1 1 a piece.
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (5, '2008-04-01', 100)"));
    addBill(1, 1, 1, {{6, 1, 0}, {5, 2.5, 0}});
    addBill(2, 4, 1, {{5, 1, 0}});
    // A bill with quantity 0 supplies the rate of 55 without adding to the 100 on hand.
    addDocument(20, "Purchase", "SupPurchase", "2008-05-01", 5, 55, 0, "Cenvat", 1);

    // 40 pieces need 40 x 2.5 = 100 for FAN-1 and 40 x 1 = 40 for M-1. Each line is compared with
    // the full stock of 100 and not with what the line before left, so both pass although together
    // they need 140.
    const costing::BillLines exact = costing::linesFromBills(db(), 5, 40, d(2008, 6, 10));
    EXPECT_EQ(exact.shortLines, 0);
    ASSERT_EQ(exact.lines.size(), 2u);
    EXPECT_EQ(exact.lines[0].consumes, 100);    // required equal to the stock
    EXPECT_EQ(exact.lines[0].stock, 100);
    EXPECT_EQ(exact.lines[0].rate, 55);
    EXPECT_EQ(exact.lines[1].consumes, 40);
    EXPECT_TRUE(costing::linesFromBills(db(), 3, 40, d(2008, 6, 10)).lines.empty());   // no bill uses B-1

    FRMcosting &f = sheet();
    f.Command1[0]->raiseClick();
    f.TXTQTY->setText(QStringLiteral("40.4"));   // 101 of S-1 for FAN-1
    dialogs->clear();
    pressCellButton(f, *f.fa, 1, FRMcosting::ItemSizeCol, QStringLiteral("S-1"));
    // M-1 needs 40.4 and fits, so only FAN-1's line is dropped, with one message, and the other is
    // still filled in.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("Stock Not Available For Item [S-1]....!!!!"));
    EXPECT_EQ(messages()[0].title, QStringLiteral(" Stock Problem "));
    EXPECT_EQ(messages()[0].icon(), vbCritical);
    EXPECT_EQ(column(*f.fa, FRMcosting::ItemSizeCol), (QStringList{"S-1", ""}));   // M-1's line, then an empty one
    EXPECT_EQ(column(*f.fa, FRMcosting::ConsumesCol), (QStringList{"40.4", ""}));
    EXPECT_EQ(column(*f.fa, FRMcosting::StockCol), (QStringList{"100", ""}));
}

TEST_F(CostingSheetTest, ASavedSheetIsShownAgainFoundByTypeAndDeletedByRightsOnly)
{
    db().execute(QStringLiteral("INSERT INTO CostheadTbl (CostNo, CostHead, Descp, amt) VALUES (1, 'Labour', 'Direct labour', 5)"));
    db().execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (4, 'Forging')"));
    db().execute(QStringLiteral("UPDATE ProductMaster SET chptcode = 7318 WHERE ProductCode = 1"));
    addEntry(1, "2008-06-10", 1, 4, {{5, 2.5, 2.5}});
    addDocument(20, "Purchase", "SupPurchase", "2008-05-01", 5, 2, 10, "Cenvat", 1);

    FRMcosting &f = sheet();
    f.Command1[0]->raiseClick();
    period(f);
    pickProduct(f, QStringLiteral("FAN"));
    EXPECT_EQ(f.TXTAMT->Text(), QStringLiteral("05.00"));
    // The pick is arranged first because the letter typed in the next line opens the lookup.
    pickInLookup(QStringLiteral("Forg"));
    type(f.machine, QStringLiteral("F"));
    reactivate(f);
    EXPECT_EQ(f.machine->Text(), QStringLiteral("Forging"));
    f.operator_->setText(QStringLiteral("Ravi"));
    f.dtpEntDt->setValue(rt::Variant(d(2008, 6, 20)));
    pressCellButton(f, *f.fa1, 1, FRMcosting::CostDescriptionCol, QStringLiteral("Labour"));
    EXPECT_EQ(f.fa1->TextMatrix(1, FRMcosting::CostAmountCol), QStringLiteral("5"));
    // Packing is no row of CostheadTbl. Setting the cell directly puts a head into the grid that
    // no lookup supplied, to see how the save stores it.
    f.fa1->setTextMatrix(2, FRMcosting::CostDescriptionCol, QStringLiteral("Packing"));
    typeCell(f, *f.fa1, 2, FRMcosting::CostAmountCol, QStringLiteral("2.5"));
    EXPECT_EQ(f.TXTAMTFA->Text(), QStringLiteral("07.50"));
    // Material 2.5 x 2 = 5 and heads 5 + 2.5 = 7.5 make the total 12.5.
    EXPECT_EQ(f.TXTTOTAL->Text(), QStringLiteral("12.5"));
    save(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Record Updated Successfully"}));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    // The process is stored by its code 4, not its name. productqty is the 4 pieces made, while
    // TotalQty is the material consumed, 2.5.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNO, productcode, clientcode, productqty, oprator, machine, type, ChptCode, "
                                  "TXTAMT, TotalQty FROM wipHeader WHERE EntryNO = 2")),
              (std::vector<QStringList>{{"2", "1", "3", "4", "Ravi", "4", "Cost", "7318", "5", "2.5"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, MaterialProdCode, grade, weight, productqty, rate, amount FROM wipDetail "
                                  "WHERE entryno = 2")),
              (std::vector<QStringList>{{"1", "5", "Nos", "2.5", "2.5", "2", "5"}}));
    // An unknown head is stored as 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, MaterialProdCode, amount FROM wipCOST WHERE entryno = 2 ORDER BY srno")),
              (std::vector<QStringList>{{"1", "1", "5"}, {"2", "0", "2.5"}}));

    f.Command1[5]->raiseClick();
    show(f, 2);
    EXPECT_EQ(f.cmbcustname->Text(), QStringLiteral("FAN-1"));
    EXPECT_EQ(f.machine->Text(), QStringLiteral("Forging"));
    EXPECT_EQ(f.TXTAMT->Text(), QStringLiteral("05.00"));
    // Head 0 matches no cost head, so the second line comes back without a description; its 2.5 is
    // still in the total of 7.50.
    EXPECT_EQ(column(*f.fa1, FRMcosting::CostDescriptionCol), (QStringList{"Labour", ""}));
    EXPECT_EQ(f.TXTAMTFA->Text(), QStringLiteral("07.50"));
    EXPECT_EQ(enabled(f), QStringLiteral("1 2 5"));

    // A production entry's number typed into an edit is refused; the entry stays as it was.
    f.Command1[1]->raiseClick();
    // Entry 1 is a WIP entry. Sheets and production entries share their numbers, so an edit that
    // took the typed number as it is would overwrite it; the save has to look at the type of the
    // row it would replace.
    f.txtEntNo->setText(QStringLiteral("1"));
    dialogs->clear();
    answers({vbYes, vbOK});
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts().last(), QStringLiteral("Entry No. 1 Is Not A Costing Sheet. It Cannot Be Saved Over."));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    // An operator was typed on the sheet, so a null here shows that the refused save did not reach
    // the row.
    EXPECT_EQ(rows(QStringLiteral("SELECT type, productqty, coalesce(oprator, '-') FROM wipHeader WHERE EntryNO = 1")),
              (std::vector<QStringList>{{"WIP", "4", "-"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM wipDetail WHERE entryno = 1")), QStringLiteral("1"));
    f.Command1[5]->raiseClick();

    // Role 1 deletes nothing; another role deletes head and lines.
    show(f, 2);
    // CurrentRoleId is global and is read when the button is pressed, so it is set just before
    // each delete. For role 1 the entry has to outlive a Yes.
    run::CurrentRoleId = 1;
    answers({vbYes, vbOK});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts().last(), QStringLiteral("You Don't Have Rights To Delete Record"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM wipHeader WHERE EntryNO = 2")), QStringLiteral("1"));
    run::CurrentRoleId = 3;
    answers({vbYes});
    f.Command1[2]->raiseClick();
    // Head, material lines and cost lines go together; a line left behind could turn up under a
    // later sheet given the same number.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM wipHeader WHERE EntryNO = 2")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM wipDetail WHERE entryno = 2")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM wipCOST WHERE entryno = 2")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM wipHeader WHERE EntryNO = 1")), QStringLiteral("1"));
}

TEST_F(CostingSheetTest, TheChecksBeforeASaveSayWhatIsMissing)
{
    FRMcosting &f = sheet();
    f.Command1[0]->raiseClick();
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Select Product Name From List"});
    // An entry without lines gives the sheet a product and nothing to consume, so the check after
    // the product's is reached.
    addEntry(1, "2008-06-10", 1, 4, {});
    period(f);
    pickProduct(f, QStringLiteral("FAN"));
    dialogs->clear();
    f.Command1[0]->raiseClick();
    // A "With BOM" sheet needs a material line: the check its type list could never reach is kept
    // for the type that has one.
    EXPECT_EQ(prompts(), QStringList{"Fill One of PartNumber In List"});
    // The one head is the WIP entry added above; neither refused save wrote a sheet.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM wipHeader")), QStringLiteral("1"));
    // "Without BOM" saves a sheet of cost heads alone.
    f.CmbbomType->setText(QStringLiteral("Without BOM"));
    save(f);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM wipHeader WHERE type = 'Cost'")), QStringLiteral("1"));
}

// ---- The period cost summary ---------------------------------------------------------------------------

TEST_F(CostingTest, TheSummarySetsTheCompanysSalesProductionPurchasesAndDirectExpenses)
{
    frmproductioncosting &f = screen<frmproductioncosting>();
    f.dtfrom->setValue(rt::Variant(d(2008, 6, 1)));
    f.dtto->setValue(rt::Variant(d(2008, 6, 30)));
    // The five figures are shown as soon as the dates are set, as 0 for an empty period rather
    // than blank, and the expense grid has its heading row only.
    for (forms::TextBox *t : {f.txtbasicsale, f.txtwip, f.txtbasicwip, f.txtrmcunsum, f.txtpurchase})
        EXPECT_EQ(t->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.fa->Rows(), 1);
    EXPECT_EQ(f.txtTotal->Text(), QStringLiteral("00.00"));

    // Only this invoice counts as sales, with its assamt of 1800. Entry 2 is company 9's and entry
    // 3 is of type LI, so 500 and 200 stay out.
    addDocument(1, "Invoice", "EI", "2008-06-05", 1, 900, 2, nullptr, 0, 1800);
    addDocument(2, "Invoice", "EI", "2008-06-05", 1, 900, 2, nullptr, 0, 500, 0, 9);   // another company
    addDocument(3, "Invoice", "LI", "2008-06-05", 1, 100, 2, nullptr, 0, 200);
    // The purchase figure is assamt plus freight, 600 + 25 = 625; the line's own 10 x 60 would
    // miss the freight.
    addDocument(4, "Purchase", "SupPurchase", "2008-06-07", 5, 60, 10, "Cenvat", 1, 600, 25);
    addBill(1, 1, 1, {{5, 2.5, 0}});                              // FAN-1 version 1: finished goods
    // The entry's txtstep picks the bill version: step 1 is finished goods and step 2
    // semi-finished. Entry 2 below is made at step 2, so its 300 goes to txtrmcunsum and not to
    // txtwip.
    addBill(2, 1, 2, {{5, 2.5, 0}}, "SEMI FINISH GOODS");         // version 2: semi-finished
    addEntry(1, "2008-06-10", 1, 4, {{5, 10, 2.5, 600}});
    addEntry(2, "2008-06-11", 1, 2, {{5, 5, 2.5, 300}}, "WIP", 3, "With Material", 0, 2);
    addEntry(3, "2008-06-11", 1, 2, {{5, 5, 2.5, 70}}, "WIP", 9);          // another company
    addEntry(4, "2008-06-11", 4, 2, {{5, 5, 2.5, 80}});                    // M-1: no bill, finished goods
    // Joined plainly, this second bill of FAN-1 version 1 would double entry 1's 600 in txtwip.
    addBill(3, 1, 1, {{5, 2.5, 0}});                              // a second bill of version 1: counted once
    addEntry(5, "2008-06-12", 1, 1, {{5, 2.5, 2.5, 40}});
    db().execute(QStringLiteral("UPDATE wipHeader SET txtstep = NULL WHERE EntryNO = 5"));   // no version: finished
    // A ledger counts as a direct expense when its group is 8 or lies under 8. Wages is in 8
    // itself and Electricity in 40, under 8; Rent, in 9, counts only for the payment marked DIRECT
    // EXPENSES.
    db().execute(QStringLiteral("INSERT INTO GroupMaster (GroupCode, GroupName, under) VALUES (40, 'Power', 8)"));
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname, groupcode) VALUES "
                                "(11, 3, 'Ledger', 'Wages', 8), (12, 3, 'Ledger', 'Electricity', 40), "
                                "(13, 3, 'Ledger', 'Rent', 9)"));
    db().execute(QStringLiteral("INSERT INTO PayRecHeader (EntryNo, entrydate, custcode, Narration, totalamt, clientcode, "
                                "PAYTYPE1) VALUES (1, '2008-06-03', 11, 'June wages', 1200, 3, NULL), "
                                "(2, '2008-06-04', 12, 'Power bill', 300.5, 3, NULL), "
                                "(3, '2008-06-04', 13, 'Rent', 900, 3, NULL), "
                                "(4, '2008-06-04', 13, 'Marked', 10, 3, 'DIRECT EXPENSES'), "
                                "(5, '2008-06-04', 11, 'Other company', 77, 9, NULL), "
                                "(6, '2008-07-04', 11, 'July wages', 1300, 3, NULL)"));
    // The date is changed so that the screen works out its figures again; they were last worked
    // out before the rows above were added.
    f.dtto->setValue(rt::Variant(d(2008, 6, 29)));
    EXPECT_EQ(f.txtbasicsale->Text(), QStringLiteral("1800"));
    EXPECT_EQ(f.txtwip->Text(), QStringLiteral("720"));   // 600 + 80 + 40
    EXPECT_EQ(f.txtbasicwip->Text(), QStringLiteral("2520"));
    EXPECT_EQ(f.txtrmcunsum->Text(), QStringLiteral("300"));
    EXPECT_EQ(f.txtpurchase->Text(), QStringLiteral("625"));
    EXPECT_EQ(column(*f.fa, 1), (QStringList{"Wages", "Electricity", "Rent"}));
    EXPECT_EQ(column(*f.fa, 2), (QStringList{"June wages", "Power bill", "Marked"}));
    EXPECT_EQ(column(*f.fa, 0), (QStringList{"1", "2", "3"}));
    // 1200 + 300.5 + 10; the unmarked Rent payment, company 9's and the July one are left out.
    EXPECT_EQ(f.txtTotal->Text(), QStringLiteral("1510.50"));
}

// ---- The production report ---------------------------------------------------------------------------------

class ProductionReportTest : public CostingTest {
public:
    void SetUp() override
    {
        CostingTest::SetUp();
        // FAN-1: net 2, gross 2.5, rate 900, LI COST 40, HT 3 a kg; S-1 rate 60, W-1 rate 1.
        db().execute(QStringLiteral("UPDATE ProductMaster SET weight = 2, txtcut = 2.5, DSAPageNo = 40, chptcode57 = 3 "
                                    "WHERE ProductCode = 1"));
        db().execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (70000, 'Forging'), "
                                    "(2, 'Turning')"));
    }
    std::vector<QStringList> built()
    {
        // rowid keeps the order in which the build wrote the rows. CUMMUNATIVE is a running total
        // in that order, so sorting by entry here would hide rows written in the wrong order.
        return rows(QStringLiteral("SELECT ENTRYNO, itemcode, ENTRYTYPE, MACHINE, NETWT, GRWT, PRODQTY, TONNAGE, RATEPERPC, "
                                   "RMCOST, HTCOST, NETCONVERSION, CUMMUNATIVE FROM PRODUCTIONMONTLYFORGING ORDER BY rowid"));
    }
};

TEST_F(ProductionReportTest, EachMaterialLineIsValuedAndTheEntryCountsOnce)
{
    // In the expected rows NETCONVERSION is RATEPERPC less RMCOST and HTCOST. RATEPERPC holds the
    // value of the whole entry and stands on its first line with HTCOST and TONNAGE; later lines
    // carry only their material cost. The first case runs 8500 - 1250 - 60 = 7190, then 7190 - 25
    // = 7165 and 7165 - 100 = 7065.
    const struct {
        const char *name;
        const char *kind;
        std::vector<std::pair<const char *, double>> invoices;   // invtype, rate (the later one last)
        std::vector<std::pair<int, double>> bills;               // material, rate
        // In the half paisa case 0.0125 x 10 = 0.125 becomes 0.13, and 0.13 - 60 = -59.87. An LI
        // invoice prices a labour entry only, so the sub-contractor case ignores its 500 and takes
        // the item rate, 900 x 10 = 9000.
        std::vector<QStringList> rows;
    } cases[] = {
        {"three material lines at the latest excise and bill rates",
         "With Material",
         {{"EI", 800}, {"EI", 850}},
         {{5, 50}},
         // sales 850 x 10 = 8500, HT 3 x 2 x 10 = 60, tonnage 0.02; RM 50 x 2.5 x 10 for S-1, item
         // rates for W-1 (1) and B-1 (4).
         {{"1", "5", "With Material", "70000", "2", "2.5", "10", "0.02", "8500", "1250", "60", "7190", "7190"},
          {"1", "6", "With Material", "70000", "2", "2.5", "10", "0", "0", "25", "0", "-25", "7165"},
          {"1", "3", "With Material", "70000", "2", "2.5", "10", "0", "0", "100", "0", "-100", "7065"}}},
        {"a sub-contractor's entry takes the material path, item rates when never sold or bought",
         "Sub Contractor",
         {{"LI", 500}},
         {},
         {{"1", "5", "Sub Contractor", "70000", "2", "2.5", "10", "0.02", "9000", "1500", "60", "7440", "7440"},
          {"1", "6", "Sub Contractor", "70000", "2", "2.5", "10", "0", "0", "25", "0", "-25", "7415"},
          {"1", "3", "Sub Contractor", "70000", "2", "2.5", "10", "0", "0", "100", "0", "-100", "7315"}}},
        {"labour charge at the latest LI rate, no material cost",
         "Labour Charge",
         {{"LI", 45}, {"EI", 850}},
         {{5, 50}},
         {{"1", "5", "Labour Charge", "70000", "2", "2.5", "10", "0.02", "450", "0", "60", "390", "390"},
          {"1", "6", "Labour Charge", "70000", "2", "2.5", "10", "0", "0", "0", "0", "0", "390"},
          {"1", "3", "Labour Charge", "70000", "2", "2.5", "10", "0", "0", "0", "0", "0", "390"}}},
        {"a half paisa rounds away from zero",
         "Labour Charge",
         {{"LI", 0.0125}},
         {},
         {{"1", "5", "Labour Charge", "70000", "2", "2.5", "10", "0.02", "0.13", "0", "60", "-59.87", "-59.87"},
          {"1", "6", "Labour Charge", "70000", "2", "2.5", "10", "0", "0", "0", "0", "0", "-59.87"},
          {"1", "3", "Labour Charge", "70000", "2", "2.5", "10", "0", "0", "0", "0", "0", "-59.87"}}},
        {"labour charge never invoiced takes LI COST ",
         "Labour Charge",
         {},
         {},
         {{"1", "5", "Labour Charge", "70000", "2", "2.5", "10", "0.02", "400", "0", "60", "340", "340"},
          {"1", "6", "Labour Charge", "70000", "2", "2.5", "10", "0", "0", "0", "0", "0", "340"},
          {"1", "3", "Labour Charge", "70000", "2", "2.5", "10", "0", "0", "0", "0", "0", "340"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The report table is emptied too, so a case starts with no rows left by the one before
        // and can reuse entry number 1.
        for (const char *t : {"wipHeader", "wipDetail", "InvHead", "InvDtl", "PRODUCTIONMONTLYFORGING"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        int n = 0;
        // The documents share one date, so the later-numbered one has to count as the latest: 850,
        // given after 800, is the rate used.
        for (const auto &[invtype, rate] : c.invoices)
            addDocument(++n, "Invoice", invtype, "2008-05-01", 1, rate);
        for (const auto &[material, rate] : c.bills)
            addDocument(++n, "Purchase", "SupPurchase", "2008-05-01", material, rate);
        // The line quantities 25, 10 and 10 do not enter the expected costs, which use the
        // product's gross weight of 2.5 times the 10 pieces. That is why W-1 costs 1 x 2.5 x 10 =
        // 25 and not 10.
        addEntry(1, "2008-06-10", 1, 10, {{5, 25}, {6, 10}, {3, 10}}, "WIP", 3, c.kind, 70000);
        costing::buildProductionReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt);
        EXPECT_EQ(built(), c.rows);
    }
}

TEST_F(ProductionReportTest, AnItemMissingFromTheMasterStillTakesItsRatesFromTheDocuments)
{
    // Product 99 and material 98 have no master row: no weights or item rates, but their own
    // excise invoice and supplier bill rates.
    addDocument(1, "Invoice", "EI", "2008-05-01", 99, 700);
    addDocument(2, "Purchase", "SupPurchase", "2008-05-01", 98, 30);
    // Without weights this entry has no material or HT cost, although S-1 has a rate: 60 x 0 x 10
    // = 0. The running total then goes on from 7000 to 7000 + 8190 = 15190.
    addEntry(1, "2008-06-10", 99, 10, {{5, 25}}, "WIP", 3, "With Material", 70000);
    addEntry(2, "2008-06-11", 1, 10, {{98, 25}}, "WIP", 3, "With Material", 70000);
    costing::buildProductionReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt);
    // 700 x 10 sold, nothing weighed; then FAN-1 at its rate 900 x 10, RM 30 x 2.5 x 10, HT 3 x 2 x 10.
    EXPECT_EQ(built(), (std::vector<QStringList>{
                           {"1", "5", "With Material", "70000", "0", "0", "10", "0", "7000", "0", "0", "7000", "7000"},
                           {"2", "98", "With Material", "70000", "2", "2.5", "10", "0.02", "9000", "750", "60", "8190", "15190"}}));
}

TEST_F(ProductionReportTest, AmountsRoundOnTheirDecimalDigitsAsAPrintedFigureDoes)
{
    // 62.55 a kg for S-1, 3.755 kg gross, 3098 made: 727643.5245, printed "0.00" as 727643.52.
    db().execute(QStringLiteral("UPDATE ProductMaster SET txtcut = 3.755 WHERE ProductCode = 1"));
    addDocument(1, "Purchase", "SupPurchase", "2008-05-01", 5, 62.55);
    addEntry(1, "2008-06-10", 1, 3098, {{5, 7745}}, "WIP", 3, "With Material", 70000);
    // The net figure agrees with the rounded cost: 2788200 - 727643.52 - 18588 = 2041968.48.
    costing::buildProductionReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt);
    // sales 900 x 3098, HT 3 x 2 x 3098, tonnage 2 x 3098 / 1000
    EXPECT_EQ(built(), (std::vector<QStringList>{{"1", "5", "With Material", "70000", "2", "3.755", "3098", "6.196",
                                                  "2788200", "727643.52", "18588", "2041968.48", "2041968.48"}}));
}

TEST_F(ProductionReportTest, TheBuildLeavesTheReportTablesChecksGuardingEveryOtherWrite)
{
    // A file writes the build's computed rows without the table's checks; the next write to the
    // table is checked again, on either engine.
    addEntry(1, "2008-06-10", 1, 10, {{5, 25}}, "WIP", 3, "With Material", 70000);
    EXPECT_EQ(costing::buildProductionReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt), 1);
    // The table's checks have to be back in force when the build ends. A word bound for a number
    // and a date not in year-month-day form are both refused afterwards, on the same connection
    // that ran the build.
    EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO PRODUCTIONMONTLYFORGING (ENTRYNO, PRODQTY, clientcode) "
                                             "VALUES (2, ?, 3)"),
                              {QStringLiteral("ten")}),
                 rt::Error);
    EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO PRODUCTIONMONTLYFORGING (ENTRYNO, EntryDate, clientcode) "
                                             "VALUES (2, ?, 3)"),
                              {QStringLiteral("10/06/2008")}),
                 rt::Error);
    // Neither refused insert left a row; only the built one is there.
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO FROM PRODUCTIONMONTLYFORGING")), (std::vector<QStringList>{{"1"}}));
}

TEST_F(ProductionReportTest, ABuildReplacesItsCompanysRowsOfThePeriodAndAMachineWiseBuildPrintsItsProcessAlone)
{
    addEntry(1, "2008-06-10", 1, 10, {{5, 25}}, "WIP", 3, "With Material", 70000);
    addEntry(2, "2008-06-11", 1, 1, {{5, 2.5}}, "SINGLE", 3, "With Material", 2);
    addEntry(3, "2008-06-12", 1, 1, {{5, 2.5}}, "Cost", 3, nullptr, 2);        // a costing sheet
    addEntry(4, "2008-06-12", 1, 1, {{5, 2.5}}, "Transfer", 3, nullptr, 2);    // a transfer
    addEntry(5, "2008-06-12", 1, 1, {{5, 2.5}}, "WIP", 9, "With Material", 2); // another company
    addEntry(6, "2008-06-12", 1, 1, {}, "WIP", 3);                             // a receipt: no lines
    db().execute(QStringLiteral("INSERT INTO PRODUCTIONMONTLYFORGING (ENTRYNO, EntryDate, MACHINE, clientcode) VALUES "
                                "(90, '2008-06-05', 2, 9), (91, '2008-05-31', 2, 3)"));
    // Entries 1 and 2 give one row each. The costing sheet, the transfer, company 9's entry and
    // the receipt without lines give none, and rows 90 and 91 stay because one is another
    // company's and the other lies before the period.
    EXPECT_EQ(costing::buildProductionReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt), 2);
    auto entries = [this] {
        return rows(QStringLiteral("SELECT ENTRYNO FROM PRODUCTIONMONTLYFORGING ORDER BY ENTRYNO"));
    };
    EXPECT_EQ(entries(), (std::vector<QStringList>{{"1"}, {"2"}, {"90"}, {"91"}}));

    // Machine-wise: the period holds Turning's rows alone, its running total from 0.
    frmproductionreport &f = screen<frmproductionreport>();
    f.dtpfrom->setValue(rt::Variant(d(2008, 6, 1)));
    f.dtpto->setValue(rt::Variant(d(2008, 6, 30)));
    // Changing the quantity makes the rebuild visible: the old row of entry 2 had 1 piece, so 2
    // and 1488 can only come from a new build. A running total carried on from entry 1 would show
    // more than 1488.
    db().execute(QStringLiteral("UPDATE wipHeader SET productqty = 2 WHERE EntryNO = 2"));
    f.Optmachine->setValue(true);
    pickInLookup(QStringLiteral("Turn"));
    type(f.txtdata, QStringLiteral("T"));
    reactivate(f);
    EXPECT_EQ(f.txtdata->Text(), QStringLiteral("Turning"));
    f.Command1->raiseClick();
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    // Entry 1's row is gone although it is not Turning's: a machine-wise build clears the
    // company's whole period and then writes the chosen process alone.
    EXPECT_EQ(entries(), (std::vector<QStringList>{{"2"}, {"90"}, {"91"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT PRODQTY, CUMMUNATIVE FROM PRODUCTIONMONTLYFORGING WHERE ENTRYNO = 2")),
              (std::vector<QStringList>{{"2", "1488"}}));   // 900 x 2 - 60 x 2.5 x 2 - 3 x 2 x 2
    f.cmdExit->raiseClick();
    ASSERT_EQ(reports::PreviewWindow::openWindows().size(), 1);
    const reports::Document &turning = reports::PreviewWindow::openWindows().last()->document();
    EXPECT_TRUE(turning.containsText(QStringLiteral("Turning")));
    EXPECT_FALSE(turning.containsText(QStringLiteral("Forging"))) << turning.allTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(turning.containsText(QStringLiteral("1488.00"))) << "its running total";

    // An empty period deletes its rows and prints an empty report.
    f.OptDt->setValue(true);
    f.dtpfrom->setValue(rt::Variant(d(2008, 5, 1)));
    f.dtpto->setValue(rt::Variant(d(2008, 5, 31)));
    f.Command1->raiseClick();
    // Row 91, company 3's of 31 May, is deleted with nothing to replace it. Row 2 lies in June and
    // row 90 is company 9's.
    EXPECT_EQ(entries(), (std::vector<QStringList>{{"2"}, {"90"}}));
    EXPECT_EQ(report.SelectionFormula(),
              QStringLiteral("{PRODUCTIONMONTLYFORGING.EntryDate}>=Date(2008,05,01) and "
                             "{PRODUCTIONMONTLYFORGING.EntryDate}<=Date(2008,05,31)  "));
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x='01/05/2008 To 31/05/2008        '  "));
    const QList<reports::PreviewWindow *> shown = reports::PreviewWindow::openWindows();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.last()->document().title, QStringLiteral("Production"));
    EXPECT_FALSE(shown.last()->document().containsText(QStringLiteral("FAN-1")));

    // June prints this company's rows.
    f.dtpfrom->setValue(rt::Variant(d(2008, 6, 1)));
    f.dtpto->setValue(rt::Variant(d(2008, 6, 30)));
    // Printed without a build, since the table still holds this company's June row of entry 2. Row
    // 90 has a June date too, so the print has to leave it out by company; the dates alone would
    // not do it.
    f.cmdExit->raiseClick();
    const reports::Document &june = reports::PreviewWindow::openWindows().last()->document();
    EXPECT_TRUE(june.containsText(QStringLiteral("FAN-1 / S-1"))) << june.allTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(june.containsText(QStringLiteral("Turning")));
    EXPECT_FALSE(june.containsText(QStringLiteral("90")));
}

TEST_F(ProductionReportTest, TheSalesValueStandsOnTheLowestLineAndABuildAgainReplacesThePeriod)
{
    // Entry 1's lines written out of their order: line 2 (W-1) first, then line 1 (S-1).
    addEntry(1, "2008-06-10", 1, 10, {}, "WIP", 3, "With Material", 70000);
    // The build has to order an entry's lines by srno, because sales, HT and tonnage go on the
    // lowest one and the running total follows that order.
    db().execute(QStringLiteral("INSERT INTO wipDetail (srno, entryno, MaterialProdCode, weight, productqty, clientcode) "
                                "VALUES (2, 1, 6, 10, 10, 3), (1, 1, 5, 25, 25, 3)"));
    addEntry(2, "2008-06-11", 1, 1, {{5, 2.5}}, "WIP", 3, "Labour Charge", 70000);
    const std::vector<QStringList> june{
        // sales 900 x 10, HT 3 x 2 x 10 and tonnage on S-1; RM 60 x 2.5 x 10, then W-1's 1 x 2.5 x 10
        {"1", "5", "With Material", "70000", "2", "2.5", "10", "0.02", "9000", "1500", "60", "7440", "7440"},
        {"1", "6", "With Material", "70000", "2", "2.5", "10", "0", "0", "25", "0", "-25", "7415"},
        // LI COST 40 x 1, HT 3 x 2 x 1
        {"2", "5", "Labour Charge", "70000", "2", "2.5", "1", "0.002", "40", "0", "6", "34", "7449"}};
    // Three is the number of rows written, one a material line: two for entry 1 and one for entry
    // 2. The second build has to return and leave the same three, with the running total again
    // ending at 7415 + 34 = 7449.
    EXPECT_EQ(costing::buildProductionReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt), 3);
    EXPECT_EQ(built(), june);
    // Built again with only its own rows there, then beside rows of no company or no date.
    EXPECT_EQ(costing::buildProductionReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt), 3);
    EXPECT_EQ(built(), june);
    db().execute(QStringLiteral("INSERT INTO PRODUCTIONMONTLYFORGING (ENTRYNO, EntryDate, MACHINE, clientcode) VALUES "
                                "(92, NULL, 2, 3), (93, '2008-06-05', 2, NULL)"));
    // The delete matches on company and date, and a null equals neither, so rows 92 and 93 outlive
    // the build while entries 1 and 2 are replaced and not doubled.
    EXPECT_EQ(costing::buildProductionReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt), 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO FROM PRODUCTIONMONTLYFORGING ORDER BY ENTRYNO")),
              (std::vector<QStringList>{{"1"}, {"1"}, {"2"}, {"92"}, {"93"}}));
}

TEST_F(ProductionReportTest, TheRowsAndTheirRunningTotalGoByDateNotByTheOrderEntered)
{
    // Entry 1 is dated after entry 2: LI COST 40 x 1 less HT 3 x 2 x 1, then 40 x 2 less 3 x 2 x 2.
    addEntry(1, "2008-06-12", 1, 1, {{5, 2.5}}, "WIP", 3, "Labour Charge", 70000);
    addEntry(2, "2008-06-10", 1, 2, {{5, 2.5}}, "WIP", 3, "Labour Charge", 70000);
    // The running total follows the dates: 80 - 12 = 68 for entry 2, then 68 + 34 = 102 for entry
    // 1.
    EXPECT_EQ(costing::buildProductionReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt), 2);
    EXPECT_EQ(built(), (std::vector<QStringList>{
                           {"2", "5", "Labour Charge", "70000", "2", "2.5", "2", "0.004", "80", "0", "12", "68", "68"},
                           {"1", "5", "Labour Charge", "70000", "2", "2.5", "1", "0.002", "40", "0", "6", "34", "102"}}));
}

// ---- The BOM consumption report ---------------------------------------------------------------------------

class BomReportTest : public CostingTest {
public:
    std::vector<QStringList> workTable(data::Connection *cn = nullptr)
    {
        // The number columns come as they are (a blank for none): a text in their place is no number.
        const QString sql = QStringLiteral(
            "SELECT srno, coalesce(Date1, ''), replace(coalesce(a4, ''), char(13, 10), '/'), "
            "a101, replace(coalesce(a5, ''), char(13, 10), '/'), a111, a121, "
            "coalesce(CMPNAME, ''), coalesce(a2, ''), coalesce(EntryDate, '') || '-' || coalesce(EntryDate1, '') "
            "FROM tmpcommen ORDER BY seq");
        std::vector<QStringList> out;
        if (!cn) {
            out = rows(sql);
            // rows() marks a null with a text; it is turned into a blank here so that this branch
            // matches the one below. The pattern is anchored, so only a cell that is wholly the
            // marker changes.
            for (QStringList &row : out)
                row.replaceInStrings(QRegularExpression(QStringLiteral("^<null>$")), QString());
            return out;
        }
        // The work table is read through the desk's own connection, since another connection sees
        // other rows. The 10 of the loop has to equal the number of columns selected above.
        data::Recordset rs(*cn, sql);
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList row;
            for (int c = 0; c < 10; ++c)
                row << (rs.value(c).isNull() ? QString() : rs.value(c).toString());
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(BomReportTest, EveryEntryOfTheCompanyButSheetsWithItsMaterialLines)
{
    addEntry(1, "2008-06-10", 1, 4, {{5, 10, 2.5}, {6, 4, 1}, {99, 2, 0.5}});
    addEntry(2, "2008-06-11", 2, 3, {{6, 3, 1}}, "Transfer");
    addEntry(3, "2008-06-12", 1, 1, {{5, 2.5, 2.5}}, "Cost");        // a costing sheet
    addEntry(4, "2008-06-12", 1, 6, {{5, 9, 1.5}}, "WIP", 9);        // another company
    addEntry(5, "2008-06-09", 1, 2, {}, "SINGLE");
    const QString june = QStringLiteral("2008-06-01-2008-06-30");
    const QString fan = QStringLiteral("FAN-1/Table Fan");
    costing::buildBomReport(db(), 3, d(2008, 6, 1), d(2008, 6, 30), std::nullopt);
    // srno on an entry row is 1 plus the material lines listed before it, so an entry without
    // lines does not advance it: entries 5 and 1 both show 1, and entry 2 shows 4 after the three
    // lines of entry 1. Unlike the production report, this one lists transfers and entries without
    // lines.
    EXPECT_EQ(workTable(),
              (std::vector<QStringList>{
                  {"1", "2008-06-09", fan, "2", "", "", "", "Tavrin Forgings", "", june},
                  {"1", "2008-06-10", fan, "4", "", "", "", "Tavrin Forgings", "", june},
                  {"", "", "", "", "S-1/Steel Rod", "10", "2.5", "Tavrin Forgings", "", june},
                  {"", "", "", "", "W-1/Washer", "4", "1", "Tavrin Forgings", "", june},
                  {"", "", "", "", "/", "2", "0.5", "Tavrin Forgings", "", june},   // a deleted item
                  {"4", "2008-06-11", "P-1/Pin", "3", "", "", "", "Tavrin Forgings", "", june},
                  {"", "", "", "", "W-1/Washer", "3", "1", "Tavrin Forgings", "", june},
                  {"", "", "", "", "", "", "", "Tavrin Forgings", "", june}}));

    costing::buildBomReport(db(), 3, d(2008, 6, 10), d(2008, 6, 10), 1);
    EXPECT_EQ(workTable().size(), 4u);   // the entry row and its three lines, no closing row
    EXPECT_EQ(workTable()[0][8], QStringLiteral("FAN-1"));

    // With nothing in the period the closing row is still written, carrying the company's name and
    // the dates.
    costing::buildBomReport(db(), 3, d(2008, 7, 1), d(2008, 7, 31), std::nullopt);
    EXPECT_EQ(workTable(), (std::vector<QStringList>{{"", "", "", "", "", "", "", "Tavrin Forgings", "",
                                                      QStringLiteral("2008-07-01-2008-07-31")}}));
}

TEST_F(BomReportTest, TheScreenChecksThePeriodAndEachDeskKeepsItsOwnRows)
{
    addEntry(1, "2008-06-10", 1, 4, {{5, 10, 2.5}, {6, 4, 1}, {3, 2, 0.5}});
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    // The other desk's build finds no entries and leaves one closing row. It runs before the
    // screen's builds, so the last check can show that they did not touch it.
    costing::buildBomReport(other, 3, d(2008, 7, 1), d(2008, 7, 1), std::nullopt);

    frmbomreport &f = screen<frmbomreport>();
    EXPECT_EQ(f.Caption(), QStringLiteral("BOM Report(Inventry Of Item)"));
    f.dtfrom->setValue(rt::Variant(d(2008, 6, 10)));
    f.dtto->setValue(rt::Variant(d(2008, 6, 10)));
    pickInLookup(QStringLiteral("Table"));
    f.cmdcustname->raiseClick();
    reactivate(f);
    EXPECT_EQ(f.txtdata->Text(), QStringLiteral("Table Fan"));
    f.cmdShow->raiseClick();
    EXPECT_EQ(workTable().size(), 4u);
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("CENVAT Register"));
    // With no selection formula the report prints the work table whole, so the table has to hold
    // this build's rows alone.
    EXPECT_EQ(report.SelectionFormula(), QString());
    const reports::Document &printed = reports::PreviewWindow::openWindows().last()->document();
    EXPECT_TRUE(printed.containsText(QStringLiteral("Tavrin Forgings"))) << printed.allTexts().join(QLatin1Char('|')).toStdString();

    // From after To: the message, and the work table as it was.
    f.dtfrom->setValue(rt::Variant(d(2008, 6, 11)));
    dialogs->clear();
    // The period is checked before the build clears the work table, which is why the four rows are
    // still there.
    f.cmdShow->raiseClick();
    EXPECT_EQ(prompts(), QStringList{" To Date Not Less Than From Date."});
    EXPECT_EQ(workTable().size(), 4u);

    // Emptied by hand: every item, the closing row last.
    f.dtfrom->setValue(rt::Variant(d(2008, 6, 10)));
    f.txtdata->setText(QString());
    f.cmdShow->raiseClick();
    // One entry row, three material lines and the closing row, which is left out when an item is
    // chosen.
    EXPECT_EQ(workTable().size(), 5u);
    EXPECT_EQ(workTable(&other).size(), 1u);   // the other desk's own build
}

} // namespace

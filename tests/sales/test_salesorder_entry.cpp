// The sales order screen from ADD to SAVE: the states of its toolbar and bands, the numbers ADD
// proposes and the save takes, the four checks and the refused lines, the arithmetic of a line and
// the total, and one write of head, lines and balances.

#include "tests/sales/salesorderfixture.h"

#include "platform/data/connection.h"

namespace {

using forms::vbInformation;
using forms::vbYes;

// Reads the captions of buttons 0 to 5 in index order, so an expected list must name the enabled
// buttons in that order. Captions are compared rather than indexes because one button changes its
// meaning with the state: button 0 reads ADD or SAVE, button 5 EXIT or CANCEL. Buttons 6 and 7 lie
// outside the loop and are checked on their own.
QStringList enabledButtons(frmPO &f)
{
    QStringList on;
    for (int i = 0; i <= 5; ++i)
        if (f.Command1[i]->isEnabled())
            on << f.Command1[i]->Caption();
    return on;
}

// One expected state of the screen. The single flag bands stands for both the header and the
// detail frame, which must be enabled or disabled together.
struct StateRow {
    const char *state;
    bool bands;
    QStringList toolbar;
    bool findFrame;
};

TEST_F(SalesOrderTest, TheToolbarAndTheBandsFollowTheStatesOfTheScreen)
{
    frmPO &f = po();
    // The order is of the kind, year and company the find list shows when VIEW opens it, so the
    // list gets exactly one row to choose.
    db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, clientcode) "
                 "VALUES (4, 'EI', 10, '77', '2012-05-01', 3)");
    // Compares the whole toolbar as a list, so a button wrongly left enabled fails as surely as
    // one wrongly disabled. The trace names the state in a failure, since the same four
    // expectations run for each state.
    auto check = [&](const StateRow &row) {
        SCOPED_TRACE(row.state);
        EXPECT_EQ(f.frmHeader->isEnabled(), row.bands);
        EXPECT_EQ(f.frmDetail->isEnabled(), row.bands);
        EXPECT_EQ(enabledButtons(f), row.toolbar);
        EXPECT_EQ(f.Frame1->isVisible(), row.findFrame);
    };
    check({"idle when loaded", false, {"ADD", "VIEW", "PRINT", "EXIT"}, false});
    f.Command1[0]->raiseClick();
    check({"entry after ADD", true, {"SAVE", "CANCEL"}, false});
    f.Command1[5]->raiseClick();
    check({"idle after CANCEL", false, {"ADD", "VIEW", "PRINT", "EXIT"}, false});
    f.Command1[3]->raiseClick();
    check({"finding after VIEW", false, {"PRINT", "CANCEL"}, true});
    EXPECT_TRUE(f.Command1[6]->isEnabled());
    EXPECT_TRUE(f.Command1[7]->isEnabled());
    // Two rows are the heading and the one stored order. This is an ASSERT because selecting row 1
    // and choosing it would mean nothing without that order.
    ASSERT_EQ(f.MSFlexGrid2->Rows(), 2);
    f.MSFlexGrid2->Select(1, 0);
    f.findListChoose();
    check({"shown after choosing in the list", false, {"EDIT", "DELETE", "PRINT", "CANCEL"}, false});
    // VIEW is disabled in this state and so missing from the list of enabled captions; its caption
    // has to be read directly.
    EXPECT_EQ(f.Command1[3]->Caption(), "VIEW");
    f.Command1[1]->raiseClick();
    check({"editing after EDIT", true, {"SAVE", "CANCEL"}, false});
    EXPECT_EQ(f.txtPO->Text(), "77") << "the shown order stays for the edit";
    // CANCEL of an edit leads to idle, not back to the shown order: EDIT and DELETE are gone from
    // the toolbar again.
    f.Command1[5]->raiseClick();
    check({"idle after CANCEL of the edit", false, {"ADD", "VIEW", "PRINT", "EXIT"}, false});
}

TEST_F(SalesOrderTest, AddProposesTheNextEntryNumberAndTheYearsNextSerial)
{
    // The two numbers are worked out over different rows. The entry number is the highest of the
    // whole table plus one, 12 + 1 = 13. The serial looks at the EI and LI orders of the year
    // together, 4 and 6, and gives 7; the 40 of the supplier order and the 70 of last year must
    // not count.
    db().execute("INSERT INTO POHeader (entryno, potype, PONo, PoDate, amendmentno) VALUES "
                 "(8, 'EI', '1', '2012-05-01', 4), "
                 "(9, 'IPO', '2', '2012-05-02', 40), "     // a supplier order: not a serial
                 "(10, 'LI', '3', '2011-05-02', 70), "     // last year's
                 "(12, 'LI', '4', '2013-03-31', 6)");      // the year's last day counts
    frmPO &f = po();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtentryno->Text(), "13");
    EXPECT_EQ(f.txtsrno->Text(), "7");
    EXPECT_TRUE(f.cmbCustName->hasControlFocus());
    EXPECT_EQ(f.txtpayment->Text(), "") << "the payment's design text goes with the clear";
    EXPECT_EQ(f.txtdrawcharg->Text(), "0");
}

TEST_F(SalesOrderTest, TheChecksSayWhatIsMissingWordForWord)
{
    // The stored order is a labour order while the screen enters excise ones, so the duplicate
    // check is shown to ignore the kind.
    db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES "
                 "(1, 'LI', 10, 'A-15', '2012-04-20')");
    frmPO &f = po();
    // An icon of 0 means the message is expected to carry no icon; the two checks that want one
    // name it.
    struct Check {
        const char *name;
        std::function<void()> prepare;
        const char *message;
        int icon;
    };
    // The checks stop at the first that fails. The first case lacks a number and a quantity too,
    // yet expects just the customer's message, and the second lacks a quantity as well. The last
    // two fill in what the earlier checks ask for, so that the later ones are reached.
    const std::vector<Check> checks = {
        {"no customer", [&] { f.Command1[0]->raiseClick(); }, "Please Select Customer Name From List", vbInformation},
        {"no order number", [&] { startOrder("Acme", ""); }, "Please Enter PO No.", 0},
        {"the customer's number of this year, of any kind", [&] { startOrder("Acme", "A-15"); addLine(1, "Flange 100", "5"); },
         "Duplicate PO No", vbInformation},
        {"no quantity on the first line", [&] { startOrder("Acme", "A-16"); pickItem(1, "Flange 100"); },
         "Please Enter Quantity", 0},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Clears what the preparation may have asked, so that the count of one below is about the
        // click on SAVE alone.
        dialogs->clear();
        f.Command1[0]->raiseClick();
        // An ASSERT, since the next lines read the first message and would index an empty list
        // without it.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, c.message);
        EXPECT_EQ(messages()[0].icon(), c.icon);
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
        // The one order is the row inserted at the start: the refused entry added no head.
        EXPECT_EQ(value("select count(*) from POHeader"), "1");
        // CANCEL brings button 0 back to ADD, which the next case needs to begin a new entry.
        f.Command1[5]->raiseClick();
    }
    // Another customer may use the number.
    startOrder("Bharat", "A-15");
    // The duplicate check goes by customer and number together: A-15 of Bharat stands beside the
    // A-15 of Acme, which makes two rows.
    addLine(1, "Flange 100", "5");
    save();
    EXPECT_EQ(value("select count(*) from POHeader where PONo='A-15'"), "2");
}

TEST_F(SalesOrderTest, ALineNoMasterNamesOrASerialGivenTwiceIsRefused)
{
    frmPO &f = po();
    struct Refusal {
        const char *name;
        std::function<void()> lines;
        const char *message;
    };
    // Each case first builds lines that are fine when entered and then spoils one thing, either in
    // the master or in the grid. The save therefore has to check the lines against the masters
    // again and cannot rely on the lookup having offered them.
    const std::vector<Refusal> refusals = {
        {"an item renamed in the master since it was picked",
         [&] {
             addLine(1, "Flange 100", "5");
             // The rename comes after the pick, so the line still holds the old description. The
             // message quotes the line's text, not the master's new one.
             db().execute("UPDATE ProductMaster SET Description='Flange 100 NB PN16' WHERE ProductCode=100");
         },
         "No Item In Item Master As FL-100 / Flange 100 NB"},
        {"a unit taken out of the master since the list was filled",
         [&] {
             addLine(1, "Flange 150", "5");
             // Writes the cell directly, because a unit the master lacks stands in for one that
             // was there when the list was filled.
             f.fa->setTextMatrix(1, frmPO::ColUnit, "BOX");
         },
         "No Unit In Unit Master As BOX"},
        {"a serial typed on two lines",
         [&] {
             addLine(1, "Flange 150", "5");
             setCell(1, frmPO::ColSrNo, "3");
             addLine(2, "Flange 100", "2");
             setCell(2, frmPO::ColSrNo, "3");
         },
         "SR.NO 3 Is Entered Twice"},
        // Read as the boxes read an amount: "1e309" is no rate, not a rate of 1.
        {"a rate too large to read",
         [&] {
             addLine(1, "Flange 150", "5");
             // 1e309 is beyond the largest double, about 1.8e308, so a plain conversion cannot
             // hold it. The refusal must quote the text as it stands in the cell.
             f.fa->setTextMatrix(1, frmPO::ColRate, "1e309");
         },
         "Rate Of Line 1 Cannot Be Saved: 1e309 Is No Amount (The Largest Is 9999999999.99)"},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        // Undoes the rename of the first case, which would otherwise last into the cases after it.
        // It has to run before the lines are picked, as they copy the description.
        db().execute("UPDATE ProductMaster SET Description='Flange 100 NB' WHERE ProductCode=100");
        startOrder("Acme", "B-1");
        r.lines();
        dialogs->clear();
        f.Command1[0]->raiseClick();
        // The whole list is compared: the refusal is the sole prompt, so the question "Save
        // Current Entry..." was not reached.
        ASSERT_EQ(prompts(), QStringList{r.message});
        EXPECT_EQ(value("select count(*) from PODetail"), "0");
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
        f.Command1[5]->raiseClick();
    }
}

TEST_F(SalesOrderTest, TheSaveWritesHeadLinesAndOpenBalancesAndTakesItsNumbersInside)
{
    // The invoice is there before the order it quotes. Its lines name P-9 and the serials 1 and 2,
    // and the save has to find them to work out the open balances.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) VALUES "
                 "(1, 1, '2012-07-01', 'Invoice', 'EI', 10)");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) VALUES "
                 "(1, 1, 'P-9', 100, 1, 4), (1, 1, 'P-9', 101, 2, 1)");
    frmPO &f = po();
    // The blanks around the number must be gone when it is stored: the head and lines below read
    // "P-9", the form in which the invoice quotes it.
    startOrder("Acme", "  P-9 ");
    EXPECT_EQ(f.txtentryno->Text(), "1");
    EXPECT_EQ(f.txtsrno->Text(), "1");
    // Meanwhile another desk saves an order: this save takes the numbers after it.
    {
        // A second connection to the same company database plays the other desk. The inner block
        // ends it before this screen saves.
        data::Connection otherDesk;
        otherDesk.open(folder->companyDatabase());
        // Takes entry 1 and serial 1, the very numbers ADD proposed on this screen. The save must
        // read the highest numbers again and store 2 and 2, or the two orders would share them.
        // Customer 11 keeps this row out of the query on customer 10 below.
        otherDesk.execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, amendmentno) "
                          "VALUES (1, 'EI', 11, 'X', '2012-06-01', 1)");
    }
    f.txtKindAttn->setText("Mr. Rao");
    addLine(1, "Flange 100", "10");                  // served 4 by the invoice
    addLine(2, "Flange 150", "3");
    setCell(2, frmPO::ColClose, "Y");                // marked closed: stored so, not recomputed
    // Only the ledger's name is set here and no tax lookup runs, so the stored tax has to come
    // from the save itself.
    f.cmbTax->setText("VAT 12.5%");
    save();
    // Fixes the order of the dialogs as well as their words: the question, the report of success,
    // then the offer of a preview.
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully", "Are You Sure take Preview ?"}));

    // The total is 10 x 200 + 3 x 350 = 3050. The tax is 12.5% of it, 381.25, stored as the whole
    // number 381.
    EXPECT_EQ(rows("select entryno, potype, CustCode, PONo, amendmentno, kindattn, TotalAmt, oano, vat, Filltype, "
                   "clientcode, usercode, poactive from POHeader where CustCode=10"),
              (std::vector<QStringList>{{"2", "EI", "10", "P-9", "2", "Mr. Rao", "3050", "50", "381", "FB", "3", "1", "<null>"}}));
    EXPECT_EQ(rows("select SRNO, PONO, PONO1, custcode, productcode, quantity, BalQty, rem, unitcode, Rate, amount "
                   "from PODetail where entryno=2 order by SRNO"),
              (std::vector<QStringList>{{"1", "P-9", "P-9", "10", "100", "10", "6", "N", "1", "200", "2000"},
                                        {"2", "P-9", "P-9", "10", "101", "3", "3", "Y", "1", "350", "1050"}}));
    // The screen is cleared for the next order (its total with it) and keeps the terms.
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(f.txtPO->Text(), "");
    EXPECT_EQ(f.txttotalAmt->Text(), "00.00");
    EXPECT_EQ(f.cmbTax->Text(), "VAT 12.5%");
}

TEST_F(SalesOrderTest, TheLabourChargeKindSetByTheLauncherSavesALabourOrder)
{
    frmPO &f = po();
    EXPECT_EQ(f.cmbpotype->Text(), "Excise");
    f.cmbpotype->setText("Labour Charges");   // as the labour-charge launcher presets it
    // Changing the box also changes the shared kind text, which other code can read without the
    // screen.
    EXPECT_EQ(run::OrderKindText, "Labour Charges");
    // The kind is set before ADD, so ADD must leave it alone; a reset to Excise would store EI
    // instead of LI.
    startOrder("Acme", "J-1");
    addLine(1, "Flange 100", "2");
    save();
    EXPECT_EQ(value("select potype from POHeader"), "LI");
    // The find list follows the same kind: the labour order appears without the kind being chosen
    // again.
    f.Command1[3]->raiseClick();
    ASSERT_EQ(f.MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 0), "J-1");
}

TEST_F(SalesOrderTest, ABlankSerialTakesTheOrdersNextOne)
{
    setting("Multiitems", "Y");
    startOrder("Acme", "S-1");
    addLine(1, "Flange 100", "1");
    setCell(1, frmPO::ColSrNo, "5");
    addLine(2, "Flange 150", "1");
    addLine(3, "Flange 100", "2");
    setCell(3, frmPO::ColSrNo, "2");
    save();
    EXPECT_EQ(rows("select SRNO, productcode from PODetail order by rowid"),
              (std::vector<QStringList>{{"5", "100"}, {"6", "101"}, {"2", "100"}}));
}

TEST_F(SalesOrderTest, ASaveThatFailsOnTheSecondLineWritesNothingAndKeepsTheEntry)
{
    db().execute("CREATE TRIGGER refuse_second BEFORE INSERT ON PODetail WHEN NEW.SRNO=2 "
                 "BEGIN SELECT RAISE(ABORT, 'The disk refused the line'); END");
    frmPO &f = po();
    startOrder("Acme", "F-1");
    addLine(1, "Flange 100", "10");
    addLine(2, "Flange 150", "3");
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    // The two messages are the question, answered Yes, and then the error. The trigger's own text
    // must reach the user.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1].prompt, "The disk refused the line");
    EXPECT_FALSE(prompts().contains("Are You Sure take Preview ?")) << "nothing is printed";
    EXPECT_EQ(value("select count(*) from POHeader"), "0");
    EXPECT_EQ(value("select count(*) from PODetail"), "0");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.txtPO->Text(), "F-1");
    EXPECT_EQ(f.fa->TextMatrix(2, frmPO::ColItemCode), "FL-150");

    // With the cause removed, the kept entry is saved without retyping anything. It gets entry 1,
    // since the failed attempt left no number taken.
    db().execute("DROP TRIGGER refuse_second");
    save();
    EXPECT_EQ(value("select count(*) from PODetail where entryno=1"), "2");
}

TEST_F(SalesOrderTest, ALinesRateAndAmountFollowItsEditsAndTheTotalItsLines)
{
    frmPO &f = po();
    startOrder("Acme", "R-1");
    EXPECT_EQ(f.txttotalAmt->Text(), "00.00") << "an empty grid";
    addLine(1, "Flange 100", "3");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColRate), "200.0000") << "the master rate, as the lookup writes it";
    // The rate typed here is overwritten by the discount that follows: 200 less 10% is 180, where
    // 10% off the typed 150 would be 135. The amount is then 3 x 180 = 540.
    setCell(1, frmPO::ColRate, "150");
    setCell(1, frmPO::ColDisc, "10");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColRate), "180") << "from the master rate, not the one typed";
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColAmount), "540");
    EXPECT_EQ(f.fa->Rows(), 3) << "an edit of the last line adds a blank one";
    setCell(1, frmPO::ColQty, "2");
    EXPECT_EQ(f.fa->Rows(), 3) << "an edit of another line adds none";
    EXPECT_EQ(f.txttotalAmt->Text(), "360.00");

    // A rate typed after the discount is taken as it is: 2 x 2.75 = 5.50, with the 10% not applied
    // again. The total is written with at least two digits before the point, hence "05.50".
    setCell(1, frmPO::ColRate, "2.75");
    EXPECT_EQ(f.txttotalAmt->Text(), "05.50");

    // The Delete key takes the line and the total at once.
    f.fa->Select(1, frmPO::ColQty);
    // The answer has to be waiting before the key is sent, as the question is asked and answered
    // inside the KeyDown call.
    dialogs->answer(vbYes);
    int key = forms::vbKeyDelete;
    f.fa->KeyDown(key, 0);
    EXPECT_EQ(prompts().last(), "Delete Selected Item");
    EXPECT_EQ(dialogs->messages().back().icon(), forms::vbQuestion);
    EXPECT_EQ(f.txttotalAmt->Text(), "00.00");
}

TEST_F(SalesOrderTest, TheTaxLookupTakesTheLedgersRateOnTheTotal)
{
    frmPO &f = po();
    startOrder("Acme", "T-1");
    // The total is set by hand, so the tax can be tested without any lines in the grid.
    f.txttotalAmt->setText("1000.00");
    f.cmdtermCondition->raiseClick();
    // The cases build on one another: the second leaves the lookup without a choice and expects
    // the ledger and tax of the first to stand. Their order matters.
    const struct {
        const char *name;
        QString typed;      // null: the lookup left without a choice
        const char *ledger;
        const char *tax;
    } cases[] = {
        {"12.5% on 1000.00", "VAT", "VAT 12.5%", "125"},
        {"no choice keeps the ledger named and its rate", QString(), "VAT 12.5%", "125"},
        {"2% on 1000.00", "CST", "CST 2%", "20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The choice is prepared before the key is typed, because the key opens the lookup. The
        // letter typed is the same in each case and does not decide the ledger.
        pickInLookup(c.typed);
        f.cmbTax->SetFocus();
        type(f.cmbTax, "V");
        EXPECT_EQ(f.cmbTax->Text(), c.ledger);
        EXPECT_EQ(f.txtvat->Text(), c.tax);
        // The move to the freight box is expected once the screen is activated again after the
        // lookup, also when nothing was chosen.
        reactivate(f);
        EXPECT_TRUE(f.txtfreight->hasControlFocus());
    }
    // A name no ledger bears has no rate, so the tax becomes 0 and the 20 of the last case does
    // not linger.
    f.cmbTax->setText("No Such Ledger");
    pickInLookup(QString());
    f.cmbTax->SetFocus();
    type(f.cmbTax, "x");
    EXPECT_EQ(f.txtvat->Text(), "0");
}

// The tax is worked out again at the save from the saved total: the lookup's figure goes stale
// when lines change after it.
TEST_F(SalesOrderTest, TheStoredTaxFollowsTheSavedTotal)
{
    frmPO &f = po();
    startOrder("Acme", "T-2");
    addLine(1, "Flange 100", "5");              // 1000.00
    pickInLookup("VAT");
    f.cmbTax->SetFocus();
    type(f.cmbTax, "V");
    ASSERT_EQ(f.txtvat->Text(), "125");
    // Only the quantity changes, so the 125 worked out for 1000.00 is now out of date. The save
    // must store 12.5% of 1200, which is 150.
    setCell(1, frmPO::ColQty, "6");             // 1200.00
    save();
    EXPECT_EQ(rows("select TotalAmt, vat from POHeader"), (std::vector<QStringList>{{"1200", "150"}}));
}

TEST_F(SalesOrderTest, AnItemOnTwoLinesIsRefusedWhenTheSettingSaysSo)
{
    frmPO &f = po();
    startOrder("Acme", "M-1");
    addLine(1, "Flange 100", "5");
    pickItem(2, "Flange 100");
    EXPECT_EQ(prompts().last(), "Already Entered This Item..");
    EXPECT_EQ(f.fa->TextMatrix(2, frmPO::ColItemCode), "");
    // A refused pick leaves the line untouched, even its closing mark. That differs from a lookup
    // left without a choice, which sets the mark to "N".
    EXPECT_EQ(f.fa->TextMatrix(2, frmPO::ColClose), "");

    // The setting is changed while the entry is open and must hold for the very next pick.
    setting("Multiitems", "Y");
    dialogs->clear();
    pickItem(2, "Flange 100");
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(f.fa->TextMatrix(2, frmPO::ColItemCode), "FL-100");
}

TEST_F(SalesOrderTest, TheItemLookupOffersFinishedGoodsUnlessEveryItemIsAsked)
{
    frmPO &f = po();
    startOrder("Acme", "L-1");
    QString sql;
    f.fa->Select(1, frmPO::ColItemCode);
    // The last argument collects the query of the lookup, so the filter on the kind of product can
    // be checked as well as its effect.
    pickInLookup("Gasket", nullptr, &sql);
    f.fa->cellButton()->click();
    EXPECT_TRUE(sql.contains("producttype1='Finish goods'"));
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColItemCode), "") << "a raw material is not offered";
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColClose), "N") << "set also when nothing was chosen";

    setting("chkallitem", "Y");
    pickItem(1, "Gasket");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColItemCode), "GK-20");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColUnit), "KG");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColRate), "15.0000");
}

TEST_F(SalesOrderTest, TheCustomerLookupSetsTheNameAndMovesOn)
{
    frmPO &f = po();
    f.Command1[0]->raiseClick();
    QString search;
    // An empty string here still makes a choice, unlike the null string used further down, which
    // leaves the lookup without one.
    pickInLookup("", &search);
    type(f.cmbCustName, "A");
    EXPECT_EQ(search, "A") << "the key typed starts the search";
    EXPECT_EQ(f.cmbCustName->Text(), "Acme Engineering");
    // The lookup hands over the party's code in this shared variable, beside the name it puts in
    // the box.
    EXPECT_EQ(run::WorkLookupPartyCode, Acme);
    reactivate(f);
    EXPECT_TRUE(f.txtPO->hasControlFocus());

    pickInLookup(QString());
    f.cmbCustName->SetFocus();
    // The letter typed must not end up in the name, and the focus moves on to the order number
    // even though nothing was chosen.
    type(f.cmbCustName, "B");
    EXPECT_EQ(f.cmbCustName->Text(), "Acme Engineering") << "no choice keeps the name";
    reactivate(f);
    EXPECT_TRUE(f.txtPO->hasControlFocus());
}

TEST_F(SalesOrderTest, EnterWalksTheHeadAndTheTerms)
{
    frmPO &f = po();
    f.Command1[0]->raiseClick();
    f.txtPO->SetFocus();
    // The boxes in the order Return must visit them. The loop presses Return in each but the last
    // and expects the focus in its neighbour, so a box added to the walk belongs here at its
    // place.
    const std::vector<forms::Control *> head = {f.txtPO, f.DTPCust, f.txtdrawcharg, f.OADAte, f.txtKindAttn,
                                                f.txtbuyername};
    for (std::size_t i = 0; i + 1 < head.size(); ++i) {
        press(head[i], Qt::Key_Return);
        EXPECT_TRUE(head[i + 1]->hasControlFocus()) << i;
    }
    // The last box of the head leads into the grid, to the item cell of the first line, where the
    // entry of lines begins.
    press(f.txtbuyername, Qt::Key_Return);
    EXPECT_TRUE(f.fa->hasControlFocus());
    EXPECT_EQ(f.fa->Row(), 1);
    EXPECT_EQ(f.fa->Col(), frmPO::ColItemCode);

    f.cmdtermCondition->SetFocus();
    press(f.cmdtermCondition, Qt::Key_Return);
    EXPECT_TRUE(f.FRMTERM->isVisible());
    EXPECT_TRUE(f.txtpayment->hasControlFocus());
    press(f.txtpayment, Qt::Key_Down);
    EXPECT_TRUE(f.txtpayment->hasControlFocus()) << "arrows leave the payment box alone";
    press(f.txtpayment, Qt::Key_Return);
    EXPECT_TRUE(f.txtexed->hasControlFocus());
    f.txtdelsch->SetFocus();
    press(f.txtdelsch, Qt::Key_Return);
    EXPECT_TRUE(f.txtRemark->hasControlFocus());
    f.txttotalAmt->SetFocus();
    press(f.txttotalAmt, Qt::Key_Return);
    EXPECT_TRUE(f.Command1[0]->hasControlFocus());
    // Here an arrow does move the focus, back to the tax box, in contrast to the payment box,
    // which keeps it.
    f.txtfreight->SetFocus();
    press(f.txtfreight, Qt::Key_Up);
    EXPECT_TRUE(f.cmbTax->hasControlFocus());
}

TEST_F(SalesOrderTest, FabricationHidesTheFlangeColumnsAndFlangesShowThem)
{
    frmPO &f = po();
    // The loops run over the column numbers, so the flange columns must stay next to each other
    // from ColOD to ColOther.
    for (int c = frmPO::ColOD; c <= frmPO::ColOther; ++c)
        EXPECT_TRUE(f.fa->ColHidden(c)) << c;
    f.Command1[0]->raiseClick();
    f.optflanse->setValue(true);
    for (int c = frmPO::ColOD; c <= frmPO::ColOther; ++c)
        EXPECT_FALSE(f.fa->ColHidden(c)) << c;
    // ColSanvast lies outside that range and stays hidden for flanges too.
    EXPECT_TRUE(f.fa->ColHidden(frmPO::ColSanvast));
    f.optfabric->setValue(true);
    EXPECT_TRUE(f.fa->ColHidden(frmPO::ColOD));
}

TEST_F(SalesOrderTest, TheSizeBoxCarriesALongSizeIntoItsLine)
{
    // Set before the screen is first asked for, since the size box is expected to be visible from
    // the start.
    setting("stopscreen", "Y");
    frmPO &f = po();
    EXPECT_TRUE(f.txtAdd->Visible());
    startOrder("Acme", "Z-1");
    addLine(1, "Flange 100", "1");
    const QString size(700, QLatin1Char('s'));
    f.txtAdd->setText(size);
    // The current row decides which line gets the size. The column does not matter: the quantity
    // cell is selected, yet the text lands in the size column.
    f.fa->Select(1, frmPO::ColQty);
    f.txtAdd->SetFocus();
    press(f.txtAdd, Qt::Key_Control);
    EXPECT_EQ(f.fa->TextMatrix(1, frmPO::ColSize), size);
    EXPECT_FALSE(f.txtAdd->Visible());
    save();
    // The size is stored in gradename, and its length of 700 shows that neither the grid nor the
    // save cut it.
    EXPECT_EQ(value("select length(gradename) from PODetail"), "700");
}

// Last year's P-30 (10 of Flange 100 on line 1, 5 of Flange 150 on line 2 closed by hand) is
// served 4 and 2 by an invoice of this year. The new P-30 of 15/06/2012 takes that invoice over:
// its save recomputes the old order's lines too, which read 10 "N" and 5 (still closed) at once,
// not when the closing screen's recompute runs. Moved after the invoice, it gives the invoice back.
TEST_F(SalesOrderTest, ANewOrderOfAReusedNumberTakesOverTheInvoicesFromTheOldOne)
{
    db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, amendmentno) VALUES "
                 "(5, 'EI', 10, 'P-30', '2011-06-10', 4)");
    db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem) VALUES "
                 "(5, 'P-30', 'P-30', 1, 10, 100, 10, 6, 'N'), (5, 'P-30', 'P-30', 2, 10, 101, 5, 3, 'Y')");
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, pono) VALUES "
                 "(1, 1, '2012-07-01', 'Invoice', 'EI', 10, 'P-30')");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, pono, productcode, sno, Quantity) VALUES "
                 "(1, 1, 'P-30', 100, 1, 4), (1, 1, 'P-30', 101, 2, 2)");
    // Reads both orders together, so each comparison shows what one gained and the other lost.
    const QString lines = QStringLiteral("select entryno, SRNO, BalQty, rem from PODetail order by entryno, SRNO");
    frmPO &f = po();
    startOrder("Acme", "P-30");
    addLine(1, "Flange 100", "10");
    addLine(2, "Flange 150", "5");
    save();
    ASSERT_EQ(prompts().value(1), "Record Updated Successfully");
    // The new order, entry 6, now carries the served quantities, 10 - 4 = 6 and 5 - 2 = 3. The old
    // one is back to its full 10 and 5, and its hand-closed line keeps the "Y".
    EXPECT_EQ(rows(lines), (std::vector<QStringList>{{"5", "1", "10", "N"}, {"5", "2", "5", "Y"},
                                                     {"6", "1", "6", "N"}, {"6", "2", "3", "N"}}));

    // Dated after the invoice, the new order leaves it to the old one again.
    findFirst();
    ASSERT_EQ(f.txtentryno->Text(), "6");
    f.Command1[1]->raiseClick();
    // The first of August is later than the invoice of the first of July, and an order cannot be
    // served by an invoice older than itself. The balances of the two orders change places.
    f.DTPCust->setValue(rt::Variant(rt::Date::fromYmd(2012, 8, 1)));
    dialogs->clear();
    save();
    ASSERT_EQ(prompts().value(1), "Record Updated Successfully");
    EXPECT_EQ(rows(lines), (std::vector<QStringList>{{"5", "1", "6", "N"}, {"5", "2", "3", "Y"},
                                                     {"6", "1", "10", "N"}, {"6", "2", "5", "N"}}));
}

} // namespace

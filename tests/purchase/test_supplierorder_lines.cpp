// The lines of a supplier order: the item pick, the amount of a line, the total and the tax it
// gives, the duplicate item, the Delete key, Ctrl+S and the floating size box.

#include "tests/purchase/supplierorderfixture.h"

namespace {

using forms::vbOK;
using forms::vbYes;

// Takes one line from the pick to its total. The lookup's SQL is captured, because the item filter
// shows there and not in the picked row.
TEST_F(SupplierOrderTest, APickedItemFillsItsLineAndAnEditWorksOutTheAmount)
{
    frmPOIssue &f = po();
    startOrder("Steel", "45");
    QString search, sql;
    pickInLookup("MS Round 10", &search, &sql);
    f.fa->Select(1, frmPOIssue::ColPartNo);
    f.fa->cellButton()->click();
    EXPECT_TRUE(sql.contains("producttype1='Raw Material'")) << "chkallitem N: raw material only";
    const QStringList cells = {f.fa->TextMatrix(1, 0), f.fa->TextMatrix(1, 1), f.fa->TextMatrix(1, 4),
                               f.fa->TextMatrix(1, 5), f.fa->TextMatrix(1, 8)};
    EXPECT_EQ(cells, (QStringList{"RM-10", "MS Round 10 mm", "KG", "12.5", "N"}));
    EXPECT_EQ(f.fa->Rows(), 3) << "a line to type into below";
    setCell(1, frmPOIssue::ColQty, "10");
    setCell(1, frmPOIssue::ColDisc, "10");
    // 10 at 12.5 is 125, and 10 percent off leaves 112.5. Any edit of the line runs this again,
    // which is why the typed 999 does not last.
    EXPECT_EQ(f.fa->TextMatrix(1, frmPOIssue::ColAmount), "112.5");
    setCell(1, frmPOIssue::ColAmount, "999");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPOIssue::ColAmount), "112.5") << "a typed amount is worked out again";
    EXPECT_EQ(f.txttotalAmt->Text(), "112.50");

    // Typing into the item's two columns is refused.
    f.fa->Select(1, frmPOIssue::ColDescription);
    int key = 'x';
    f.fa->KeyPressEdit(1, frmPOIssue::ColDescription, key);
    // The handler gets the key by reference and swallows it by setting it to 0, so these columns
    // can be filled by a pick but not by hand.
    EXPECT_EQ(key, 0);

    // The form is already open, so the setting must be read at the time of the pick, not once at
    // load.
    setting("chkallitem", "Y");
    pickInLookup("Bearing", nullptr, &sql);
    f.fa->Select(2, frmPOIssue::ColPartNo);
    f.fa->cellButton()->click();
    EXPECT_FALSE(sql.contains("producttype1"));
    EXPECT_EQ(f.fa->TextMatrix(2, 0), "BO-1");
}

TEST_F(SupplierOrderTest, TheTaxFollowsTheTotalAtTheLedgersRateHalfToEven)
{
    frmPOIssue &f = po();
    startOrder("Steel", "45");
    addLine(1, "MS Round 20", "25.3");   // 1012
    EXPECT_EQ(f.txttotalAmt->Text(), "1012.00");
    f.cmdtermCondition->raiseClick();
    pickInLookup("Purchase VAT");
    int key = 'P';
    f.cmbTax->KeyPress(key);
    EXPECT_EQ(key, 0) << "nothing is typed into the ledger box";
    EXPECT_EQ(f.cmbTax->Text(), "Purchase VAT 12.5%");
    // 12.5 percent of 1012 is 126.5, which goes down to the even 126. With the 125.5 further on,
    // which goes up to 126, the pair rules out both rounding up and cutting off.
    EXPECT_EQ(f.txtvat->Text(), "126");
    reactivate(f);
    EXPECT_TRUE(f.txtfreight->hasControlFocus());
    setCell(1, frmPOIssue::ColQty, "25.1");   // 1004: 125.5 goes to the even 126
    EXPECT_EQ(f.txtvat->Text(), "126");
    setCell(1, frmPOIssue::ColQty, "10");     // 400: 50
    EXPECT_EQ(f.txtvat->Text(), "50") << "the tax moves with a later line change";
    save();
    // The %g makes the stored total read 400 whether the engine keeps it as a whole or a real
    // number.
    EXPECT_EQ(value("select vat || ' ' || printf('%g', TotalAmt) from POHeader"), "50 400");
}

TEST_F(SupplierOrderTest, TheTotalRoundsHalfToEvenInTheFormat0000)
{
    frmPOIssue &f = po();
    // 10.125 and 10.375 are exact in binary, so they are real halves: the first goes down to
    // 10.12, the second up to 10.38. The last two cases show the padding to two whole digits, down
    // to a total of zero.
    const struct {
        const char *quantity, *rate;
        const char *total;
    } cases[] = {{"1", "10.125", "10.12"}, {"1", "10.375", "10.38"}, {"1", "0.5", "00.50"}, {"0", "5", "00.00"}};
    startOrder("Steel", "45");
    addLine(1, "MS Round 10", "1");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        setCell(1, frmPOIssue::ColRate, c.rate);
        setCell(1, frmPOIssue::ColQty, c.quantity);
        EXPECT_EQ(f.txttotalAmt->Text(), c.total);
    }
}

TEST_F(SupplierOrderTest, TheSameItemTwiceIsRefusedUnlessMultiItemsAllowsIt)
{
    frmPOIssue &f = po();
    startOrder("Steel", "45");
    addLine(1, "MS Round 10", "4");
    addLine(2, "MS Round 20", "1");
    dialogs->clear();
    dialogs->answer(vbOK);
    pickItem(3, "MS Round 10");
    EXPECT_EQ(prompts(), QStringList{"Already Entered This Item.."});
    EXPECT_EQ(f.fa->TextMatrix(3, 0), "") << "the line is emptied";
    EXPECT_EQ(f.fa->TextMatrix(1, 0), "RM-10");

    setting("multiitems", "Y");
    dialogs->clear();
    pickItem(3, "MS Round 10");
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(f.fa->TextMatrix(3, 0), "RM-10");
}

TEST_F(SupplierOrderTest, DeleteAsksAndRetotalsAndCtrlSSaves)
{
    frmPOIssue &f = po();
    startOrder("Steel", "45");
    addLine(1, "MS Round 10", "4");   // 50
    addLine(2, "MS Round 20", "1");   // 40
    EXPECT_EQ(f.txttotalAmt->Text(), "90.00");
    f.fa->Select(1, frmPOIssue::ColQty);
    dialogs->clear();
    dialogs->answer(forms::vbNo);
    int del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    EXPECT_EQ(f.fa->TextMatrix(1, 0), "RM-10") << "No keeps the line";
    dialogs->answer(vbYes);
    // The key was passed by reference and may have been changed by the handler, so it is set again
    // before the second press.
    del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    EXPECT_EQ(prompts(), (QStringList{"Delete Selected Item", "Delete Selected Item"}));
    // The line below moves up into the gap, and the total drops by the 50 of the deleted line.
    EXPECT_EQ(f.fa->TextMatrix(1, 0), "RM-20");
    EXPECT_EQ(f.txttotalAmt->Text(), "40.00");

    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    dialogs->answer(forms::vbNo);
    // 19 is the control character that Ctrl+S sends. The answers queued above are for the save
    // question, the notice and the preview.
    int ctrlS = 19;
    f.fa->KeyPress(ctrlS);
    EXPECT_EQ(prompts().value(1), "Record Updated Successfully");
    // The order had not been stored before, so the line that is left is numbered from 1.
    EXPECT_EQ(rows("select SRNO, productcode, amount from PODetail"), (std::vector<QStringList>{{"1", "201", "40"}}));
}

TEST_F(SupplierOrderTest, TheSizeBoxShowsTheLinesGradeAndCtrlWritesItBack)
{
    // Set before the form is opened; with it, adding a line brings up the size box. Pressing Ctrl
    // there hides the box and puts its text into the grade cell of the selected line.
    setting("stopscreen", "Y");
    frmPOIssue &f = po();
    startOrder("Steel", "45");
    addLine(1, "MS Round 10", "4");
    EXPECT_TRUE(f.txtAdd->Visible());
    f.txtAdd->setText("EN8 bright, 6 m lengths");
    f.fa->Select(1, frmPOIssue::ColQty);
    int ctrl = forms::vbKeyControl;
    f.txtAdd->KeyDown(ctrl, 0);
    EXPECT_FALSE(f.txtAdd->Visible());
    EXPECT_EQ(f.fa->TextMatrix(1, frmPOIssue::ColGrade), "EN8 bright, 6 m lengths");
}

} // namespace

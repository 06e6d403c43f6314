// The material receipt's find frame and the showing of a stored receipt: the criteria and their
// copies, the list's columns and order, the toolbar of the finding and shown states, and a shown
// receipt saved unchanged.

#include "tests/jobwork/materialreceiptfixture.h"

namespace {

using forms::vbYes;
using R = frmMaterialReceipt;

// Returns the captions of buttons 0 to 5 in index order, so a comparison fails on a changed
// caption as well as on a changed enabled state.
QStringList enabledButtons(R &f)
{
    QStringList on;
    for (int i = 0; i <= 5; ++i)
        if (f.Command1[i]->isEnabled())
            on << f.Command1[i]->Caption();
    return on;
}

// Reading starts at row 1, the first receipt; a search that finds nothing gives an empty list.
QStringList listColumn(R &f, int col)
{
    QStringList cells;
    for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
        cells << f.MSFlexGrid2->TextMatrix(r, col);
    return cells;
}

class MaterialReceiptFindTest : public MaterialReceiptTest {
protected:
    // Entry and receipt numbers differ, entry 2 being receipt 12, so mixing them up fails a test.
    // The company's receipts 10, 11 and 14 are of June, 12 of May.
    void SetUp() override
    {
        MaterialReceiptTest::SetUp();
        storedReceipt(1, 10, Acme, "2010-06-03", "A-1");
        storedReceipt(2, 12, Bharat, "2010-05-20", "B-1");   // before this month
        storedReceipt(3, 11, Bharat, "2010-06-15", "B-2");
        storedReceipt(4, 13, Acme, "2010-06-20", "A-2", 9);  // another company's
        storedReceipt(5, 14, Acme, "2010-06-25", "A-3");
    }
};

// The order is by receipt number, not by date: the range 10 to 12 lists 12, dated 20 May, before
// 11, dated 15 June. Receipt 13 belongs to company 9 and appears in no result.
TEST_F(MaterialReceiptFindTest, TheCriteriaSelectTheCompanysReceiptsNewestFirst)
{
    R &f = mr();
    // fromAfter and toAfter are what the number boxes hold after the search: a number given at one
    // end is copied to the empty other end, so 12 alone becomes 12 to 12.
    struct Row {
        const char *name;
        const char *from, *to, *bill, *customer;
        QStringList numbers;
        const char *fromAfter, *toAfter;
    };
    // A receipt number or a bill number sets the date range aside, which is how receipt 12 of May
    // is found; a customer alone does not. Text that matches nothing, such as "x" or "Nobody",
    // empties the list instead of being ignored.
    const std::vector<Row> cases = {
        {"nothing given: this month's", "", "", "", "", {"14", "11", "10"}, "", ""},
        {"one number: of any date", "12", "", "", "", {"12"}, "12", "12"},
        {"only the upper end", "", "11", "", "", {"11"}, "11", "11"},
        {"a range", "10", "12", "", "", {"12", "11", "10"}, "10", "12"},
        {"a customer within the dates", "", "", "", "Bharat Forge", {"11"}, "", ""},
        {"a bill number lifts the dates", "", "", "B-1", "Bharat Forge", {"12"}, "", ""},
        {"a customer no party names", "", "", "", "Nobody", {}, "", ""},
        {"a number that is no number", "x", "", "", "", {}, "x", "x"},
    };
    for (const Row &c : cases) {
        SCOPED_TRACE(c.name);
        // One form serves all cases, so every box is written each time, empty ones too; otherwise
        // the copied 12 would narrow a later case.
        f.Combo2->setText(c.from);
        f.Combo3->setText(c.to);
        f.txtbill->setText(c.bill);
        f.cmbsubname->setText(c.customer);
        f.Command1[3]->raiseClick();
        EXPECT_EQ(listColumn(f, 1), c.numbers);
        EXPECT_EQ(f.Combo2->Text(), c.fromAfter);
        EXPECT_EQ(f.Combo3->Text(), c.toAfter);
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("Records Found : ") + QString::number(c.numbers.size()));
    }
}

TEST_F(MaterialReceiptFindTest, TheListShowsEachReceiptsColumnsAndTheToolbarFollows)
{
    R &f = mr();
    EXPECT_EQ(f.DTPicker2->date(), rt::Date::fromYmd(2010, 6, 1));
    EXPECT_EQ(f.DTPicker3->date(), rt::Date::fromYmd(2010, 6, 30));
    EXPECT_EQ(f.Combo2->ListCount(), 5) << "every company's numbers up to the year's end";
    f.Command1[3]->raiseClick();
    EXPECT_TRUE(f.Frame3->isVisible());
    EXPECT_EQ(enabledButtons(f), (QStringList{"VIEW", "CANCEL"}));
    EXPECT_FALSE(f.Command1[6]->Visible());
    ASSERT_EQ(f.MSFlexGrid2->Rows(), 4);
    QStringList first;
    for (int c = 0; c < 8; ++c)
        first << f.MSFlexGrid2->TextMatrix(1, c);
    EXPECT_EQ(first, (QStringList{"5", "14", "25/06/2010", "A-3", "25/06/2010", "Acme Engineering", "4", "CLERK"}));

    // The frame's own CANCEL only hides it.
    f.Command1[7]->raiseClick();
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_EQ(enabledButtons(f), (QStringList{"VIEW", "CANCEL"}));

    // Enter on a row opens it; the entry stays read-only until EDIT.
    f.Command1[3]->raiseClick();
    // Row 2 is receipt 11, since the list runs 14, 11, 10.
    f.MSFlexGrid2->Select(2, 1);
    int enter = forms::vbKeyReturn;
    f.MSFlexGrid2->KeyPress(enter);
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_EQ(f.txtdcno->Text(), "11");
    EXPECT_EQ(f.cmbname->Text(), "Bharat Forge");
    EXPECT_FALSE(f.frmHeader->isEnabled());
    EXPECT_EQ(enabledButtons(f), (QStringList{"EDIT", "DELETE", "VIEW", "CANCEL"}));
    f.Command1[1]->raiseClick();
    EXPECT_TRUE(f.frmHeader->isEnabled());
    EXPECT_EQ(enabledButtons(f), (QStringList{"SAVE", "CANCEL"}));
    // Cancelling an edit leaves the receipt altogether: the toolbar offers ADD again, not the EDIT
    // and DELETE of a shown receipt.
    f.Command1[5]->raiseClick();
    EXPECT_EQ(enabledButtons(f), (QStringList{"ADD", "VIEW", "PRINT", "EXIT"}));
    EXPECT_FALSE(f.Frame3->isVisible());
}

// Compares the database rows before and after the save, so whatever the screen drops, rounds or
// recalculates shows up as a difference.
TEST_F(MaterialReceiptFindTest, AShownReceiptSavedUnchangedKeepsEveryValue)
{
    db().execute("DELETE FROM InvDtl WHERE ENTRYNO=5");
    // These are values a round trip through the screen can easily lose: 1899-12-30 is day zero of
    // OLE dates, so TIMEALL means a time of day alone.
    db().execute("UPDATE InvHead SET PONo='LI-77', podate='2010-05-02', processcode=2, remark='note', billable=NULL, "
                 "TIMEALL='1899-12-30 09:15:00' WHERE ENTRYNO=5");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Description1, Quantity, outwardpending, "
                 "BalQty, rem, okqty, Rate, Amount, challanno, processcode, size1, billnoi, chlndti, billdatei, invtypei, "
                 "mattype, trantype, clientcode) VALUES "
                 "(5, 14, 2, 101, 'Flange 2 in', 3, 3, 3, 'N', 1.5, 80, 240, 'DC 4 dt 1/6', 1, 'big', 'A-3', "
                 "'2010-06-25', '2010-06-25', 'MR', 'Finish', 'I', 3), "
                 "(5, 14, 1, 100, 'Shaft 40 mm', 7.125, 7.125, 7.125, 'N', 0, 2.5, 17.81, '', 2, '', 'A-3', "
                 "'2010-06-25', '2010-06-25', 'MR', 'Finish', 'I', 3)");
    storedChallan(9, 14, Acme, 2, "2010-06-25", "A-3", Flange);
    // ifnull makes an empty billable equal to 0, so an unticked box saved as 0 counts as
    // unchanged.
    const QString head = QStringLiteral(
        "select ENTRYNO, chlnno, PONo, podate, challanno, challandt, chlndt, ifnull(billable, 0), partycode, vehno, dono, "
        "processcode, remark, TIMEALL from InvHead where ENTRYNO=5");
    // outwardpending and rem are left out because the save works them out anew; the last check
    // covers them.
    const QString lines = QStringLiteral(
        "select srno, productcode, Description1, Quantity, BalQty, okqty, Rate, Amount, challanno, processcode, size1, "
        "billnoi, chlndti, billdatei from InvDtl where ENTRYNO=5 order by srno");
    const auto headBefore = rows(head);
    const auto linesBefore = rows(lines);

    R &f = mr();
    f.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));
    findRow(1);
    EXPECT_EQ(f.cmbprocess->Text(), "Plating");
    EXPECT_EQ(f.Check1->Value(), forms::vbUnchecked) << "an empty billable";
    ASSERT_EQ(f.fa->Rows(), 4) << "two lines and one empty row";
    QStringList numbers, quantities;
    for (int r = 1; r <= 2; ++r) {
        numbers << f.fa->TextMatrix(r, R::ColSrNo);
        quantities << f.fa->TextMatrix(r, R::ColQty);
    }
    EXPECT_EQ(numbers, (QStringList{"1", "2"}));
    EXPECT_EQ(quantities, (QStringList{"7.13", "3.00"}));
    EXPECT_EQ(f.fa->TextMatrix(2, R::ColProcess), "Turning");
    EXPECT_EQ(f.fa->TextMatrix(3, R::ColPartNo), "");

    f.Command1[1]->raiseClick();
    save();
    EXPECT_EQ(prompts().last(), "GIN No 14 Updated Successfully");
    auto headAfter = rows(head);
    EXPECT_EQ(headAfter, headBefore);
    // The shown quantity has two decimals: the line stores what the screen showed.
    auto expected = linesBefore;
    // Indexes 3 and 4 are Quantity and BalQty. Amount must stay 17.81, from 7.125 x 2.5; the shown
    // 7.13 would give 17.825, so the save may not recalculate it.
    expected[0][3] = expected[0][4] = "7.13";
    EXPECT_EQ(rows(lines), expected);
    EXPECT_EQ(rows("select srno, outwardpending, rem from InvDtl where ENTRYNO=5 order by srno"),
              (std::vector<QStringList>{{"1", "7.13", "N"}, {"2", "1", "N"}}));
}

TEST_F(MaterialReceiptFindTest, TheFindFramesCustomerComesFromItsLookup)
{
    R &f = mr();
    f.Command1[3]->raiseClick();
    QString sql;
    // The pick is arranged before the typing that opens the lookup, and sql receives the lookup's
    // query for the check below.
    pickInLookup("Steel", nullptr, &sql);
    f.cmbsubname->SetFocus();
    type(f.cmbsubname, "S");
    EXPECT_EQ(f.cmbsubname->Text(), "Steel Traders") << "every party is offered";
    EXPECT_FALSE(sql.contains("partytype"));
}

} // namespace

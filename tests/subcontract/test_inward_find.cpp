// Finding and showing an inward note, the drill-down opening, and the BOM item conversion with
// its conversion note written by the note's own save.

#include "tests/subcontract/inwardfixture.h"

namespace {

using forms::vbNo;
using forms::vbYes;

// Seeds three notes of the company, two in April and one in May, and one of another company that
// reuses GIN 15. With April as the working month, each criterion shows whether it keeps the date
// limits or drops them.
class InwardFindTest : public InwardTest {
protected:
    void SetUp() override
    {
        InwardTest::SetUp();
        // The find frame's default dates come from these, so they are set before a test first
        // opens the screen with in().
        run::MonthStartDate = rt::Date::fromYmd(2010, 4, 1);
        run::MonthEndDate = rt::Date::fromYmd(2010, 4, 30);
        db().execute("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (4, 'STORE', 2)");
        // The gate number is the GIN plus 100, which keeps the two columns distinguishable in the
        // list: GIN 15 has gate number 115. User 4 is the STORE added above.
        auto note = [this](int entry, int gin, const char *date, int party, const char *veh, const char *chln,
                           int billable, int company = 3) {
            db().execute("INSERT INTO GINHead (entryno, Ginno, Ginno1, Gindate, supCode, Vehno, chlnno, billno, Billable, "
                         "txtGateEntryno, entrytype, clientcode, usercode) VALUES (?, ?, ?, ?, ?, ?, ?, 7, ?, ?, 'Inward', ?, 4)",
                         {entry, gin, gin, date, party, veh, chln, billable, gin + 100, company});
        };
        note(1, 14, "2010-04-02", Precision, "MH12", "A-1", 0);
        note(2, 15, "2010-04-20", Kiran, "MH14", "A-2", 1);
        note(3, 16, "2010-05-10", Precision, "MH12", "A-3", 0);
        note(4, 15, "2010-04-21", Precision, "MH12", "A-4", 0, 9);   // another company's
        // Only note 2 gets a line, and that one has no stock effect. The others show how a note
        // without lines is listed and opened.
        db().execute("INSERT INTO GINdetl (entryno, ginno, srno, materialcode, okqty, outchlnno, STOCKEFFECT) VALUES "
                     "(2, 15, 0, 100, 4, 31, 'N')");
    }
};

TEST_F(InwardFindTest, TheCriteriaNarrowTheCompanysNotes)
{
    N &f = in();
    struct Case {
        const char *name;
        std::function<void()> criteria;
        QStringList numbers;
    };
    // GIN 16 is dated in May, so finding it shows that a number, a vehicle or a challan number
    // lifts the April limits. The sub-contractor's name does not: Precision's 16 stays out and
    // only 14 is listed.
    const std::vector<Case> cases = {
        {"no criteria: the month, highest first", [] {}, {"15", "14"}},
        {"From alone", [&] { f.Combo2->setText("16"); }, {"16"}},
        {"To alone", [&] { f.Combo3->setText("14"); }, {"14"}},
        {"From above To", [&] { f.Combo2->setText("16"); f.Combo3->setText("14"); }, {}},
        {"a vehicle: the dates go", [&] { f.txtveh->setText("MH12"); }, {"16", "14"}},
        {"a challan number: the dates go", [&] { f.txtchallanno->setText("A-3"); }, {"16"}},
        {"a sub-contractor within the dates", [&] { f.txtsuppname->setText("Precision Works"); }, {"14"}},
        {"a name no party has", [&] { f.txtsuppname->setText("Nobody"); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes keep their text between searches, so each case starts by clearing what the one
        // before typed.
        for (forms::ComboBox *b : {f.Combo2, f.Combo3})
            b->setText(QString());
        for (forms::TextBox *b : {f.txtveh, f.txtchallanno, f.txtsuppname})
            b->setText(QString());
        c.criteria();
        f.Command1[3]->raiseClick();
        EXPECT_EQ(column(*f.MSFlexGrid2, 1), c.numbers);
        EXPECT_EQ(f.Label4->Caption(), "Records Found :" + QString::number(c.numbers.size()));
    }
    f.txtsuppname->setText(QString());
    f.Combo2->setText("15");
    // The frame's own search button. A From without a To is copied into To, which makes it a
    // search for that one number.
    f.Command1[6]->raiseClick();
    EXPECT_EQ(f.Combo3->Text(), "15");
    ASSERT_EQ(f.MSFlexGrid2->Rows(), 2);
    QStringList row;
    for (int c = 0; c < 11; ++c)
        row << f.MSFlexGrid2->TextMatrix(1, c);
    // Column 0 holds the entry number, by which the row is opened. BOM comes from Billable 1, 31
    // is the challan number of the note's line, and STORE is the name of the user who entered it.
    EXPECT_EQ(row, (QStringList{"2", "15", "20/04/2010", "Kiran Platers", "MH14", "BOM", "7", "A-2", "31", "115", "STORE"}));
    f.Combo2->setText("14");
    f.Combo3->setText("14");
    f.Command1[6]->raiseClick();
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 5), "NOT BOM");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 8), "") << "a note without lines";
    EXPECT_EQ(f.Combo2->ListCount(), 3) << "the company's GIN numbers once each";
}

TEST_F(InwardFindTest, ChoosingANoteShowsItAsStored)
{
    N &f = in();
    f.Command1[3]->raiseClick();
    // A note whose lines all carry no stock effect ticks the box and shows the frame.
    f.MSFlexGrid2->Select(1, 1);
    // The list runs from the highest number down, so row 1 is GIN 15, entry 2, and row 2 is GIN
    // 14, entry 1.
    f.findListChoose();
    EXPECT_FALSE(f.Frame4->isVisible());
    EXPECT_EQ(f.CurrentEntryNo, 2);
    EXPECT_EQ(f.txtCustName->Text(), "Kiran Platers");
    EXPECT_EQ(f.txtginno->Text(), "15");
    EXPECT_EQ(f.txtGateEntryno->Text(), "115");
    EXPECT_EQ(f.BILLNO->Text(), "7");
    EXPECT_EQ(cells(1, {N::ColChlnNo, N::ColPartNo, N::ColOkQty, N::ColUnprQty}), (QStringList{"31", "SH-1", "4", "-"}));
    EXPECT_EQ(f.chkbomconnect->Value(), forms::vbChecked);
    EXPECT_TRUE(f.FrmDetails->isVisible());
    EXPECT_TRUE(f.Command1[1]->isEnabled());
    EXPECT_TRUE(f.Command1[2]->isEnabled());

    // A note without lines: one blank row, the total "0".
    f.Command1[3]->raiseClick();
    f.MSFlexGrid2->Select(2, 1);
    f.findListChoose();
    EXPECT_EQ(f.CurrentEntryNo, 1);
    EXPECT_EQ(f.fa->Rows(), 2);
    EXPECT_EQ(f.fa->TextMatrix(1, N::ColPartNo), "");
    EXPECT_EQ(f.lblAmount->Caption(), "0");
}

// The drill-down of "Inward" and of "Inward1": ChallanScreensTest.

class ConversionTest : public InwardTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since challan() and the items used here build on its setup.
        InwardTest::SetUp();
        // Flanges use 2.5 of a shaft each, bushes 1.25.
        db().execute("INSERT INTO BOMHeader (EntryNO, partycode, type) VALUES (1, 101, 'BOM'), (2, 102, 'BOM')");
        // The weight is the quantity of material 100 that one piece of the product uses; the
        // totals below are pieces times weight.
        db().execute("INSERT INTO BOMDetail (srno, entryno, MaterialProdCode, weight, productcode) VALUES "
                     "(1, 1, 100, 2.5, 101), (1, 2, 100, 1.25, 102)");
        challan(5, 3, "2010-04-05", {{Shaft, 40, 1}});
    }
    // The line is picked before the box is ticked, because ticking lists the products whose BOM
    // uses the picked material.
    void tickWithLine()
    {
        N &f = in();
        start();
        pick(1);
        f.chkbomconnect->setValue(forms::vbChecked);
    }
};

TEST_F(ConversionTest, ProductsTotalTheMaterialAndAreSavedWithTheNoteUnderOneNumber)
{
    N &f = in();
    tickWithLine();
    ASSERT_TRUE(f.FrmDetails->isVisible());
    // The heading and one row for each of the two products with a BOM on shafts.
    ASSERT_EQ(f.fa1->Rows(), 3);
    EXPECT_EQ((QStringList{f.fa1->TextMatrix(1, 0), f.fa1->TextMatrix(1, 2), f.fa1->TextMatrix(1, 3), f.fa1->TextMatrix(1, 4)}),
              (QStringList{"FL-2", "2.5", "", "0.00"}));
    EXPECT_EQ(f.fa1->TextMatrix(2, 0), "BU-3");
    cell(*f.fa1, 1, N::BomInQty, "10");
    EXPECT_EQ(f.fa1->TextMatrix(1, N::BomTotal), "25");
    EXPECT_EQ(f.txtbomtotal->Text(), "25.00");
    // 10 x 2.5 + 3 x 1.25 = 25 + 3.75 = 28.75. The total also becomes the note line's received and
    // accepted quantity, so the material taken from the challan agrees with the products made.
    cell(*f.fa1, 2, N::BomInQty, "3");
    EXPECT_EQ(f.txtbomtotal->Text(), "28.75");
    EXPECT_EQ(cells(1, {N::ColChallanQty, N::ColOkQty}), (QStringList{"28.75", "28.75"}));

    // The frame's SAVE asks, then only holds the products.
    dialogs->clear();
    dialogs->answer(vbYes);
    f.Command2->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Save Current Entry..."});
    EXPECT_FALSE(f.FrmDetails->isVisible());
    // The grid is emptied down to its heading; from here the entered products live only in
    // heldProducts() until the note is saved or cancelled.
    EXPECT_EQ(f.fa1->Rows(), 1);
    EXPECT_EQ(value("select count(*) from GINHead"), "0") << "nothing is written before the note's own save";
    ASSERT_EQ(f.heldProducts().size(), 2u);

    dialogs->clear();
    saveNote();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "GIN No 1 Updated Successfully"}));
    // Two heads under GIN 1: the note itself with Billable 1, and its conversion note, tied to it
    // by mainentryno 1. The link matters when the note is deleted or its box is cleared.
    EXPECT_EQ(rows("select entryno, Ginno, ifnull(Billable,'-'), ifnull(mainentryno,'-'), chlnno, supCode from GINHead order by entryno"),
              (std::vector<QStringList>{{"1", "1", "1", "-", "SC-1", "20"}, {"2", "1", "-", "1", "SC-1", "20"}}));
    // The material line has no stock effect and the product lines do, so the goods enter stock as
    // flanges and bushes and not as shafts too. Product lines are numbered from 1 and dated today.
    EXPECT_EQ(rows("select entryno, srno, materialcode, okqty, inwqty, PoQty, STOCKEFFECT, outchlnno, podate = date('now') "
                   "from GINdetl order by entryno, srno"),
              (std::vector<QStringList>{{"1", "0", "100", "28.75", "28.75", "40", "N", "3", "0"},
                                        {"2", "1", "101", "10", "10", "10", "Y", "3", "1"},
                                        {"2", "2", "102", "3", "3", "3", "Y", "3", "1"}}));
    // 40 - 28.75 = 11.25: the challan is reduced by the material used, not by the 13 pieces
    // received.
    EXPECT_EQ(pendingOf(5), QStringList{"11.25 N"});
    EXPECT_EQ(value("select group_concat(STOCKREM) from ProductMaster where productcode in (101, 102)"), "Y,Y");

    // Deleting the note takes its conversion note with it (listed above it, with the higher entry).
    findNote(2);
    EXPECT_EQ(f.txtginno->Text(), "1");
    dialogs->clear();
    dialogs->answer(vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value("select count(*) from GINHead"), "0");
    EXPECT_EQ(value("select count(*) from GINdetl"), "0");
    EXPECT_EQ(pendingOf(5), QStringList{"40 N"});
}

TEST_F(ConversionTest, TotalsRoundToTwoPlacesAndACancelledEntryWritesNothing)
{
    N &f = in();
    tickWithLine();
    // 0.1 x 1.25 = 0.125, which half up would make 0.13. The text has at least two digits before
    // the point, hence 00.12.
    cell(*f.fa1, 2, N::BomInQty, "0.1");
    EXPECT_EQ(f.txtbomtotal->Text(), "00.12") << "0.125 rounds half to even";
    cell(*f.fa1, 2, N::BomInQty, "5.6");
    EXPECT_EQ(f.txtbomtotal->Text(), "07.00");

    // SAVE answered No holds nothing and empties the grid.
    dialogs->clear();
    dialogs->answer(vbNo);
    f.Command2->raiseClick();
    EXPECT_TRUE(f.heldProducts().empty());
    EXPECT_EQ(f.fa1->Rows(), 1);

    // Held, then the whole entry cancelled: nothing is written.
    f.chkbomconnect->setValue(forms::vbUnchecked);
    f.chkbomconnect->setValue(forms::vbChecked);
    cell(*f.fa1, 1, N::BomInQty, "2");
    dialogs->answer(vbYes);
    f.Command2->raiseClick();
    ASSERT_EQ(f.heldProducts().size(), 1u);
    // CANCEL must also drop the held products, or the next note saved would write them as its own
    // conversion.
    f.Command1[5]->raiseClick();
    EXPECT_EQ(value("select count(*) from GINHead"), "0");
    EXPECT_TRUE(f.heldProducts().empty());

    // The frame's checks.
    start(QStringLiteral("Precision"), QString());
    pick(1);
    f.chkbomconnect->setValue(forms::vbChecked);
    dialogs->clear();
    f.Command2->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Challan No"});
    f.txtchln->setText("SC-5");
    // Down to the heading and up again leaves one blank row, which does not count as a product.
    f.fa1->setRows(1);
    f.fa1->setRows(2);
    dialogs->clear();
    f.Command2->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Detail Part"});
}

TEST_F(ConversionTest, ClearingTheBoxOnAnEditDropsTheConversionNote)
{
    N &f = in();
    tickWithLine();
    cell(*f.fa1, 1, N::BomInQty, "4");
    dialogs->answer(vbYes);
    f.Command2->raiseClick();
    saveNote();
    ASSERT_EQ(value("select count(*) from GINHead"), "2");
    // Row 2 is the note itself; its conversion note, with the higher entry number, stands above
    // it.
    findNote(2);
    f.Command1[1]->raiseClick();
    f.chkbomconnect->setValue(forms::vbUnchecked);
    saveNote();
    // Saving with the box cleared removes the conversion note and sets Billable back to 0. Its
    // product lines are gone, so the material line must count in stock again, hence the Y below.
    EXPECT_EQ(rows("select entryno, Billable from GINHead"), (std::vector<QStringList>{{"1", "0"}}));
    EXPECT_EQ(value("select STOCKEFFECT from GINdetl"), "Y");
}

} // namespace

// The item conversion: one conversion a product, add mode kept after a save, the list of the
// company's conversions, typed lines, and the item master opened for a missing item.

#include "masters/itemscreens.h"
#include "common/screenregistry.h"
#include "production/frmconversion.h"
#include "tests/production/productionfixture.h"

#include <QMdiArea>

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

class ConversionTest : public ProductionTest {
protected:
    FRMconversion &conversion() { return screen<FRMconversion>(); }
    void start(FRMconversion &f, const QString &product, const QStringList &parts)
    {
        pickProduct(f, product);
        int row = 0;
        // Grid row 0 is the heading, so the parts go into rows 1, 2 and on, each with quantity 2.
        // A caller that adds a line of its own has to go on from the row after the last part, as
        // the first test does with row 3.
        for (const QString &part : parts) {
            pickLine(f, ++row, part);
            typeCell(f, row, BillScreen::QtyCol, QStringLiteral("2"));
        }
    }
    void save(FRMconversion &f)
    {
        // The qualified name is needed: this save hides the base one, and a plain call would not
        // reach it. Two answers are enough, since this screen asks for no preview after the save
        // message.
        ScreenTest::save(f.Command1[0], {vbYes, vbOK});
    }
};

TEST_F(ConversionTest, AConversionIsABillOfItsOwnKindAndTheScreenStaysInAddMode)
{
    addBill(1, 4, 1, {{2, 1, 0}});   // a bill of material: the number series is shared
    FRMconversion &f = conversion();
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntNo->Text(), QStringLiteral("2"));
    start(f, QStringLiteral("S-1"), {QStringLiteral("P-1"), QStringLiteral("W-1")});
    EXPECT_EQ(f.txtItemDesc->Text(), QStringLiteral("Steel Rod"));
    f.txtItemDesc->setText(QStringLiteral("Rod cut to pins"));
    // A typed line keeps its typing; one without a part number is saved naming no item.
    typeCell(f, 3, BillScreen::DescriptionCol, QStringLiteral("Offcut"));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Save Current Record ....."), QStringLiteral("Record Updated Successfully")}));
    // The product's code stands in partycode: 5 is S-1. Version, user and summary stay null for a
    // conversion added here.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNO, partycode, drgDesc, clientcode, type, usercode, txtstep, txtsize1 "
                                  "FROM BOMHeader WHERE EntryNO = 2")),
              (std::vector<QStringList>{{"2", "5", "Rod cut to pins", "3", "conversion", "<null>", "<null>", "<null>"}}));
    // The third line has a description but no part, so its code and weight are stored as 0 and not
    // as null.
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, MaterialProdCode, grade, weight, SCRAP, productcode, clientcode "
                                  "FROM BOMDetail WHERE entryno = 2 ORDER BY srno")),
              (std::vector<QStringList>{{"1", "2", "", "2", "<null>", "5", "<null>"},
                                        {"2", "6", "", "2", "<null>", "5", "<null>"},
                                        {"3", "0", "", "0", "<null>", "5", "<null>"}}));
    // Still adding, the entry empty, ready for the next.
    EXPECT_TRUE(f.AddMode);
    EXPECT_TRUE(f.frmMain->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(f.cmbcustname->Text(), QString());
    EXPECT_EQ(f.fa->Rows(), 2);
    EXPECT_TRUE(f.cmbcustname->hasControlFocus());

    // A second conversion of the same product is refused while adding.
    start(f, QStringLiteral("S-1"), {QStringLiteral("B-1")});
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral(
                             "Duplicate product Size and description! Please Enter Different Item Size or description")});
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    // The two heads are the bill of entry 1 and the conversion of entry 2; the refused one added
    // none.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMHeader")), QStringLiteral("2"));
}

TEST_F(ConversionTest, AConversionOfTheProductSavedMeanwhileIsRefusedInsideTheSave)
{
    FRMconversion &f = conversion();
    f.Command1[0]->raiseClick();
    start(f, QStringLiteral("S-1"), {QStringLiteral("P-1")});
    // The check passes here because no conversion of S-1 exists yet. The one added next comes
    // after it, so only a second look inside saverecord can refuse. It belongs to company 9, which
    // shows that the rule of one conversion a product spans companies.
    ASSERT_TRUE(f.validate());
    addBill(7, 5, 0, {}, "conversion", 9);   // another desk, another company
    dialogs->clear();
    EXPECT_FALSE(f.saverecord());
    EXPECT_EQ(prompts(), QStringList{QStringLiteral(
                             "Duplicate product Size and description! Please Enter Different Item Size or description")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMHeader")), QStringLiteral("1"));
    EXPECT_TRUE(f.AddMode);
}

TEST_F(ConversionTest, EditingTheProductsConversionIsAllowedAndEndsInBrowsing)
{
    addBill(5, 5, 0, {{2, 1, 0}}, "conversion");
    db().execute(QStringLiteral("UPDATE BOMHeader SET drgDesc = 'Rod', usercode = 2, txtstep = NULL WHERE EntryNO = 5"));
    FRMconversion &f = conversion();
    f.Command1[3]->raiseClick();
    EXPECT_EQ(enabled(f), QStringLiteral("5"));
    f.Command1[6]->raiseClick();
    // Two rows are the heading and the one conversion found, so row 1 can be opened.
    ASSERT_EQ(f.MSFlexGrid2->Rows(), 2);
    f.MSFlexGrid2->Select(1, 0);
    f.MSFlexGrid2->raiseDblClick();
    EXPECT_EQ(f.cmbcustname->Text(), QStringLiteral("S-1"));
    EXPECT_EQ(f.txtItemDesc->Text(), QStringLiteral("Rod"));
    EXPECT_EQ(column(*f.fa, BillScreen::ProductcodeCol), QStringList{"5"});
    f.Command1[1]->raiseClick();
    pickLine(f, 1, QStringLiteral("W-1"));
    dialogs->clear();
    // Entry 5 is itself a conversion of S-1, so the duplicate test has to leave out the entry
    // being edited; otherwise no conversion could be saved again.
    save(f);
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Save Current Record ....."), QStringLiteral("Record Updated Successfully")}));
    // The columns a conversion does not write keep what they held.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNO, usercode, drgDesc FROM BOMHeader")),
              (std::vector<QStringList>{{"5", "2", "Rod"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT MaterialProdCode FROM BOMDetail")), (std::vector<QStringList>{{"6"}}));
    // Unlike an added conversion, which leaves the screen ready for another, an edited one closes
    // the entry and the first button reads ADD again.
    EXPECT_FALSE(f.EditMode);
    EXPECT_FALSE(f.frmMain->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
}

TEST_F(ConversionTest, TheListShowsOnlyTheCompanysConversionsOfTheDates)
{
    addBill(1, 5, 0, {}, "conversion");
    addBill(2, 4, 0, {}, "conversion");
    addBill(3, 1, 0, {}, "conversion", 9);
    addBill(4, 3, 0, {}, "conversion", 3, "2008-03-31");
    addBill(5, 1, 1, {});   // a bill of material
    FRMconversion &f = conversion();
    f.Command1[3]->raiseClick();
    EXPECT_EQ(f.MSFlexGrid2->Rows(), 1);   // filled by SEARCH
    f.Command1[6]->raiseClick();
    // Entry 3 falls out by company, 4 by its March date and 5 by its kind, leaving 1 and 2.
    EXPECT_EQ(listed(*f.MSFlexGrid2), (std::vector<QStringList>{{"1", "S-1", "Steel Rod"}, {"2", "M-1", "Motor"}}));
    pickInLookup(QStringLiteral("M-1"));
    f.cmdfilterCustname->raiseClick();
    f.Command1[6]->raiseClick();
    EXPECT_EQ(column(*f.MSFlexGrid2, 0), QStringList{"2"});
    // The earlier date brings the March bill in.
    f.DTPicker2->setValue(rt::Date::fromYmd(2008, 3, 1));
    // Emptying the box lifts the product filter; otherwise the wider dates would still list M-1's
    // entry alone.
    f.cmbcname->setText(QString());
    f.Command1[6]->raiseClick();
    EXPECT_EQ(column(*f.MSFlexGrid2, 0), (QStringList{"1", "2", "4"}));
}

TEST_F(ConversionTest, PrintDoesNothingAndNewItemOpensTheItemMaster)
{
    registerItemScreens();
    QMdiArea mdi;
    mdi.resize(1280, 900);
    forms::setMainMdiArea(&mdi);
    mdi.show();
    FRMconversion &f = conversion();
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(dialogs->shown().empty());
    f.Command1[0]->raiseClick();
    f.cmdnewitem->raiseClick();
    forms::Form *item = existingScreen(QStringLiteral("frmProductmast"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    // The order matters: mdi is a local, so the screens are closed and the global pointer to it is
    // cleared before it is destroyed at the end of the test. The registry is emptied so that later
    // tests do not find these screens registered.
    closeScreens();
    forms::setMainMdiArea(nullptr);
    clearScreenRegistry();
}

} // namespace

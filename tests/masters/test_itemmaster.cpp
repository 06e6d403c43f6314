// The item master driven as a user drives it: ADD, the Enter chain with its lookups, SAVE with
// its checks and its one transaction, VIEW and edit, DELETE with the reference test, PRINT.

#include "common/references.h"
#include "platform/data/locks.h"
#include "platform/forms/constants.h"
#include "platform/reports/pagemodel.h"
#include "tests/masters/itemfixture.h"
#include "tests/masters/otherdesk.h"
#include "tests/support/serverdb.h"

#include <memory>
#include <optional>

namespace {

using forms::vbInformation;

// Drives the form as a user would, through button clicks, keys and the text of its controls, on
// top of what the fixture offers. The helpers never call the form's own save, view or delete code,
// so the tests also cover the wiring of the buttons.
class ItemScreenTest : public ItemTest {
protected:
    frmProductmast &item() { return screen<frmProductmast>(); }
    // Button 0 starts an item only while the form is browsing; during an entry the same click
    // saves. Call this on a form that has just been opened, saved or cancelled, never twice for
    // one entry.
    frmProductmast &startAdd()
    {
        frmProductmast &f = item();
        f.Command1[0]->raiseClick();
        return f;
    }
    // The four fields a save needs, set as the lookups would set them.
    frmProductmast &minimalItem(const QString &size, const QString &desc)
    {
        frmProductmast &f = startAdd();
        f.TXTPARTNO->setText(size);
        f.TXTDESC->setText(desc);
        // Both texts are known to the fixture's masters and are stored as codes, unit 1 and tariff
        // heading 5. Everything else keeps what the form gives a new item.
        f.cmbUnit->setText(QStringLiteral("Nos"));
        f.cmbTarrifNo->setText(QStringLiteral("7318"));
        return f;
    }
    // The same button as in startAdd(), so it saves only when an entry is open.
    void save(frmProductmast &f) { f.Command1[0]->raiseClick(); }
    void openForEdit(frmProductmast &f, const QString &search)
    {
        // The answer is arranged before the click, since the click is what opens the list. The
        // form must not be in ADD mode, where button 1 is disabled.
        pickInLookup(search);
        f.Command1[1]->raiseClick();
    }
    // A lookup field: a key pressed in it, the lookup answered with `typed`.
    void lookupField(frmProductmast &f, forms::Control *field, Qt::Key key, const QString &typed,
                     QString *searched = nullptr)
    {
        // The order matters: first the answer, then the key that opens the list, and reactivate()
        // last, before a test looks at the field's text or at where the focus went.
        pickInLookup(typed, searched);
        field->SetFocus();
        press(field, key);
        reactivate(f);
    }
};

// Fills one item field by field, adds the fields outside the chain, saves from the reorder level
// and reads back the three tables the save writes. Where a focus check is an ASSERT, a break in
// the chain ends the test at that field instead of failing in every step after it.
TEST_F(ItemScreenTest, OneItemAlongTheChain)
{
    frmProductmast &f = startAdd();
    EXPECT_TRUE(f.AddMode);
    EXPECT_TRUE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));
    // While an item is being added only SAVE and CANCEL can be pressed. This differs from an item
    // opened by VIEW, where buttons 1 and 2 stay enabled.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(f.Command1[i]->Enabled()) << i;
    EXPECT_EQ(f.cmbTarrifNo->ListCount(), 2);   // every tariff number
    ASSERT_TRUE(f.TXTPARTNO->hasControlFocus());
    // The back colour follows the focus: 0 while the box has it, 0xC0DCE3 once Enter has moved on,
    // which is checked below on the same box.
    EXPECT_EQ(f.TXTPARTNO->BackColor(), 0x000000u);

    // The blanks at both ends are typed on purpose; the row read back at the end holds "M10 x 40".
    type(f.TXTPARTNO, QStringLiteral("  M10 x 40 "));
    press(f.TXTPARTNO, Qt::Key_Return);
    ASSERT_TRUE(f.TXTDESC->hasControlFocus());
    EXPECT_EQ(f.TXTPARTNO->BackColor(), 0xC0DCE3u);
    // Stored as "Hex bolt s  zinc ": the quote and both brackets become blanks, the three blanks
    // then standing before "zinc" shrink to two, and the one left by the closing bracket stays at
    // the end.
    type(f.TXTDESC, QStringLiteral("Hex bolt's  <zinc>"));
    press(f.TXTDESC, Qt::Key_Return);
    ASSERT_TRUE(f.txtPartNos->hasControlFocus());
    type(f.txtPartNos, QStringLiteral("DRG-12 rev B"));
    press(f.txtPartNos, Qt::Key_Return);
    ASSERT_TRUE(f.cmbUnit->hasControlFocus());

    // A letter in the unit opens the unit list searching for it; the choice moves on.
    QString searched;
    // The key that opens a list is also its search text: K ends on Kg, 8 below on heading 8483,
    // and B further down on the party Beta Steel.
    lookupField(f, f.cmbUnit, Qt::Key_K, QString(QLatin1String("")), &searched);
    // Compared in lower case, so the check holds whichever case the simulated key sends.
    EXPECT_EQ(searched.toLower(), QStringLiteral("k"));
    EXPECT_EQ(f.cmbUnit->Text(), QStringLiteral("Kg"));
    EXPECT_TRUE(f.cmbTarrifNo->hasControlFocus());
    lookupField(f, f.cmbTarrifNo, Qt::Key_8, QString(QLatin1String("")));
    EXPECT_EQ(f.cmbTarrifNo->Text(), QStringLiteral("8483"));
    ASSERT_TRUE(f.txtrate->hasControlFocus());

    // The rate takes digits and points only; Enter moves on.
    type(f.txtrate, QStringLiteral("2/.5"));
    EXPECT_EQ(f.txtrate->Text(), QStringLiteral("2.5"));
    press(f.txtrate, Qt::Key_Return);
    ASSERT_TRUE(f.txtOpeningStocks->hasControlFocus());
    type(f.txtOpeningStocks, QStringLiteral("10"));
    // Stock times rate, 10 * 2.5 = 25, worked out as the stock is typed. The 24 typed over it
    // below is what gets stored, because neither input changes after that.
    EXPECT_EQ(f.txtvalue->Text(), QStringLiteral("25"));
    press(f.txtOpeningStocks, Qt::Key_Return);
    type(f.txtweight, QStringLiteral("0.25"));
    press(f.txtweight, Qt::Key_Return);
    type(f.txtcut, QStringLiteral("0.3"));
    press(f.txtcut, Qt::Key_Return);
    ASSERT_TRUE(f.txtvalue->hasControlFocus());
    f.txtvalue->setText(QStringLiteral("24"));   // typed over
    press(f.txtvalue, Qt::Key_Return);
    ASSERT_TRUE(f.cmbgrade->hasControlFocus());
    f.cmbgrade->setText(QStringLiteral("EN8"));
    press(f.cmbgrade, Qt::Key_Return);
    ASSERT_TRUE(f.cmbGroup->hasControlFocus());
    // Part of the name is enough to choose: "Purchase" brings back the full "Purchase Accounts".
    lookupField(f, f.cmbGroup, Qt::Key_P, QStringLiteral("Purchase"));
    EXPECT_EQ(f.cmbGroup->Text(), QStringLiteral("Purchase Accounts"));
    ASSERT_TRUE(f.cmbcolour->hasControlFocus());
    f.cmbcolour->setText(QStringLiteral("Blue"));
    press(f.cmbcolour, Qt::Key_Return);
    ASSERT_TRUE(f.txtpartyname->hasControlFocus());
    lookupField(f, f.txtpartyname, Qt::Key_B, QString(QLatin1String("")));
    EXPECT_EQ(f.txtpartyname->Text(), QStringLiteral("Beta Steel"));
    ASSERT_TRUE(f.TXTMAXLVL->hasControlFocus());
    type(f.TXTMAXLVL, QStringLiteral("500"));
    press(f.TXTMAXLVL, Qt::Key_Return);
    type(f.TXTMINLVL, QStringLiteral("50"));
    press(f.TXTMINLVL, Qt::Key_Return);
    ASSERT_TRUE(f.TXTREOERDER->hasControlFocus());
    type(f.TXTREOERDER, QStringLiteral("100"));

    // Outside the chain: costs, the stock tick and the calculator.
    f.txtDSAPageNo->setText(QStringLiteral("1.75"));
    f.txthtcost->setText(QStringLiteral("3"));
    f.chkWOMaterial->setValue(forms::vbChecked);
    f.txtl->setText(QStringLiteral("40"));
    f.txtw->setText(QStringLiteral("10"));
    f.txtt->setText(QStringLiteral("10"));
    // 40 * 10 * 10 * 7.86 / 1000000 = 0.03144, shown to three places. The 7.86 and the 1000000 are
    // not typed here; they are what a new item starts with.
    EXPECT_EQ(f.txtlwt->Text(), QStringLiteral("0.031"));

    // Enter in the reorder level saves.
    f.TXTREOERDER->SetFocus();
    press(f.TXTREOERDER, Qt::Key_Return);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
    EXPECT_TRUE(f.Command1[0]->hasControlFocus());

    // Chosen texts are stored as codes: Kg as 2, 8483 as 6, Beta Steel as 8. The group is stored
    // twice, as code 7 in groupcode and as text in producttype1. Some columns do not share the
    // name of their box: txtPartNos is stored in disc1 and txthtcost in chptcode57.
    EXPECT_EQ(rows(QStringLiteral("SELECT ProductCode, clientcode, usercode, PartNo, Description, disc1, UnitCode, rate, "
                                  "chptcode, groupcode, producttype1, partycode, producttype, wom, wm, FinishGoods, "
                                  "weight, txtcut, openingstock, stockvalue, cmbgrade, cmbcolour, TXTMAXLVL, TXTMINLVL, "
                                  "TXTREOERDER, DSAPageNo, chptcode57, STOCKREM FROM ProductMaster")),
              (std::vector<QStringList>{{"1", "3", "1", "M10 x 40", "Hex bolt s  zinc ", "DRG-12 rev B", "2", "2.5", "6", "7",
                                         "Purchase Accounts", "8", "Raw Materials", "1", "1", "1", "0.25", "0.3", "10",
                                         "24", "EN8", "Blue", "500", "50", "100", "1.75", "3", "Y"}}));
    // The weight is stored as shown, rounded to 0.031, not as the exact 0.03144.
    EXPECT_EQ(rows(QStringLiteral("SELECT l, w, t, d, t1000000, lwt FROM ProductMaster")),
              (std::vector<QStringList>{{"40", "10", "10", "7.86", "1000000", "0.031"}}));
    // The opening row is dated the first day of the year and takes the stock of 10, the tariff
    // code 6 and the value as typed over, 24 and not the computed 25.
    EXPECT_EQ(rows(QStringLiteral("SELECT Productcode, ENTRYdt, chptno, QTY, opvalue FROM OPDSAPRODUCT")),
              (std::vector<QStringList>{{"1", "01/04/2008", "6", "10", "24"}}));
    // The party-wise opening row is the item's own party's.
    EXPECT_EQ(rows(QStringLiteral("SELECT Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM FROM opparty")),
              (std::vector<QStringList>{{"1", "8", "01/04/2008", "0", "Y"}}));

    // Back to browsing, cleared but for the fields that carry over to the next item.
    EXPECT_FALSE(f.AddMode);
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
    // Button 2 deletes the item on screen, and after a save there is none.
    EXPECT_FALSE(f.Command1[2]->Enabled());
    EXPECT_TRUE(f.Command1[3]->Enabled());
    EXPECT_EQ(f.TXTPARTNO->Text(), QString());
    EXPECT_EQ(f.cmbUnit->Text(), QString());
    EXPECT_EQ(f.txtlwt->Text(), QStringLiteral("0.000"));
    // The grade, the party and the tick stay for the next item. A test that adds a second item on
    // the same form starts with them and must set them again if it needs other values.
    EXPECT_EQ(f.cmbgrade->Text(), QStringLiteral("EN8"));
    EXPECT_EQ(f.txtpartyname->Text(), QStringLiteral("Beta Steel"));
    EXPECT_EQ(f.chkWOMaterial->Value(), forms::vbChecked);
}

// Shows what a save writes for everything the user leaves alone, then how the next item gets its
// code.
TEST_F(ItemScreenTest, AMinimalItemTakesTheDefaults)
{
    frmProductmast &f = minimalItem(QStringLiteral("P-1"), QStringLiteral("Pin"));
    save(f);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // Number boxes left empty are stored as 0, not as null, and so are the group and party codes.
    // The exceptions are the 7.86 and 1000000 of the calculator and the fixed marks such as
    // FinishGoods 1, STOCKREM Y and the product type.
    EXPECT_EQ(rows(QStringLiteral("SELECT rate, weight, txtcut, openingstock, stockvalue, TXTMAXLVL, TXTMINLVL, TXTREOERDER, "
                                  "DSAPageNo, chptcode57, l, w, t, d, t1000000, lwt, groupcode, partycode, wom, wm, "
                                  "FinishGoods, STOCKREM, producttype, UnitCode, chptcode FROM ProductMaster")),
              (std::vector<QStringList>{{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "7.86",
                                         "1000000", "0", "0", "0", "0", "1", "1", "Y", "Raw Materials", "1", "5"}}));
    // An opening row is written even when there is no stock, with 0 for both figures. The
    // party-wise table stays empty because no party was chosen.
    EXPECT_EQ(rows(QStringLiteral("SELECT QTY, opvalue FROM OPDSAPRODUCT WHERE Productcode=1")),
              (std::vector<QStringList>{{"0", "0"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM opparty")), QStringLiteral("0"));

    // The next item takes the next code; unknown unit and tariff heading texts store 0.
    frmProductmast &g = minimalItem(QStringLiteral("P-2"), QStringLiteral("Pin"));
    // The checks before a save stop an empty unit or heading, but a text that matches no master
    // passes them. The item is then stored without a unit or a heading and no message says so.
    g.cmbUnit->setText(QStringLiteral("Box"));
    g.cmbTarrifNo->setText(QStringLiteral("9999"));
    save(g);
    EXPECT_EQ(rows(QStringLiteral("SELECT ProductCode, UnitCode, chptcode FROM ProductMaster WHERE PartNo='P-2'")),
              (std::vector<QStringList>{{"2", "0", "0"}}));
}

// A description equal to the item size is stored with " !" after it. The two are compared as typed
// and with regard to case, so "ab-2" beside "AB-2" stays unmarked, and so does " AB-3 ", although
// it ends up as the same text as its size once trimmed.
TEST_F(ItemScreenTest, TextsAreStoredTrimmedCleanedAndMarked)
{
    // Trimming comes before cleaning. " A'B  <4> " loses its outer blanks, then the quote and
    // brackets become blanks and the run of three before the 4 shrinks to two; the blank left by
    // the last bracket is not trimmed again. Runs of 2, 3, 4 and 5 blanks end as 1, 2, 2 and 1, so
    // the exact run lengths in the last case matter.
    const struct {
        const char *name, *size, *desc, *storedSize, *storedDesc;
    } cases[] = {
        {"description as the size", "AB-1", "AB-1", "AB-1", "AB-1 !"},
        {"only the case differs", "AB-2", "ab-2", "AB-2", "ab-2"},
        {"blanks around the description", "AB-3", " AB-3 ", "AB-3", "AB-3"},
        {"quotes, brackets and blank runs", " A'B  <4> ", "x  y   z    w     v", "A B  4 ", "x y  z  w v"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Messages add up over the test, and each case expects exactly one.
        dialogs->clear();
        frmProductmast &f = minimalItem(QString::fromLatin1(c.size), QString::fromLatin1(c.desc));
        save(f);
        ASSERT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
        // Codes rise with each new item, so the highest code is the row this case has just saved.
        EXPECT_EQ(rows(QStringLiteral("SELECT PartNo, Description FROM ProductMaster ORDER BY ProductCode DESC LIMIT 1")),
                  (std::vector<QStringList>{{QString::fromLatin1(c.storedSize), QString::fromLatin1(c.storedDesc)}}));
    }
}

// Each case has one fault only, so the table fixes the message and the focus for each check but
// not the order in which the checks run.
TEST_F(ItemScreenTest, ChecksBeforeASave)
{
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description) VALUES (1, 'M10', 'Bolt'), "
                                "(2, 'A B', 'Nut')"));
    // The duplicate check compares what would be stored, without regard to case: " m10 " with "
    // BOLT" meets M10 and Bolt, and "A'B" meets "A B" because the quote turns into a blank.
    const struct {
        const char *name, *size, *desc, *unit, *tariff, *message;
        int focus;   // 0 item size, 1 description, 2 unit, 3 tariff, -1 unchanged
    } cases[] = {
        {"no item size", "", "Bolt", "Nos", "7318", "Please Enter Item Size", 0},
        {"a known pair", " m10 ", " BOLT", "Nos", "7318",
         "Duplicate Item Size and description! Please Enter Different Item Size or description", -1},
        {"a pair known once cleaned", "A'B", "Nut", "Nos", "7318",
         "Duplicate Item Size and description! Please Enter Different Item Size or description", -1},
        {"no tariff heading", "M12", "Bolt", "Nos", "", "Please Select Tarriff Heading No. From List", 3},
        {"no unit", "M12", "Bolt", "", "7318", "Please Select Unit From List", 2},
        {"no description", "M12", "", "Nos", "7318", "Please Select From Desc", 1},
    };
    // One entry serves all the cases, because a refused save leaves the form in ADD mode. Calling
    // startAdd() in the loop would press SAVE instead.
    frmProductmast &f = startAdd();
    // In the order of the focus numbers in the table above, which index this list.
    const std::vector<forms::Control *> targets = {f.TXTPARTNO, f.TXTDESC, f.cmbUnit, f.cmbTarrifNo};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        f.TXTPARTNO->setText(QString::fromLatin1(c.size));
        f.TXTDESC->setText(QString::fromLatin1(c.desc));
        f.cmbUnit->setText(QString::fromLatin1(c.unit));
        f.cmbTarrifNo->setText(QString::fromLatin1(c.tariff));
        // The rate is none of the four targets, so finding the focus on a target afterwards proves
        // that the refused save put it there.
        f.txtrate->SetFocus();
        save(f);
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(dialogs->messages()[0].icon(), vbInformation);
        EXPECT_TRUE(f.AddMode);
        EXPECT_EQ(f.TXTPARTNO->Text(), QString::fromLatin1(c.size));
        // The duplicate cases carry -1 and their focus is not checked.
        if (c.focus >= 0) {
            EXPECT_TRUE(targets[std::size_t(c.focus)]->hasControlFocus());
        }
        // Still the two items inserted at the start, so the refused save wrote nothing.
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProductMaster")), QStringLiteral("2"));
    }
    // The same size with another description is another item.
    f.TXTPARTNO->setText(QStringLiteral("M10"));
    f.TXTDESC->setText(QStringLiteral("Stud"));
    f.cmbUnit->setText(QStringLiteral("Nos"));
    f.cmbTarrifNo->setText(QStringLiteral("7318"));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(value(QStringLiteral("SELECT max(ProductCode) FROM ProductMaster")), QStringLiteral("3"));
}

// Opens a stored item, checks how each column reaches the screen, then saves it several times to
// see which rows an edit replaces and which it leaves.
TEST_F(ItemScreenTest, ViewShowsTheItemAndEditKeepsOneOpeningRow)
{
    // The row is made to differ from what the screen shows: blanks around the item size, a null
    // txtcut, a weight of 99 that its dimensions do not give, and user 2, who is not the one
    // saving below.
    db().execute(QStringLiteral(
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, chptcode, rate, weight, txtcut, openingstock, "
        "stockvalue, groupcode, partycode, producttype, producttype1, cmbgrade, wom, l, w, t, d, t1000000, lwt, chptcode57, "
        "DSAPageNo, usercode, TXTMC, TXTNMO, estimatedvalue, disc1) VALUES "
        "(4, ' S-20 ', 'Shaft', 2, 6, 120.5, 1.5, NULL, 10, 500, 7, 7, 'Raw Materials', 'Purchase Accounts', 'EN8', 1, "
        "1000, 500, 10, 7.86, 1000000, 99, 2.5, 4, 2, '0.45', '0.02', 800, 'DRG-9')"));
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY, opvalue) VALUES "
                                "(4, '2008-04-01', 10, 500), (4, '2008-05-01', 3, 30)"));
    frmProductmast &f = item();
    openForEdit(f, QStringLiteral("Shaft"));
    ASSERT_TRUE(f.EditMode);
    EXPECT_EQ(f.CurrentItemCode, 4);
    EXPECT_TRUE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    // With an item open, button 1 can go straight to another item and button 2 can delete this
    // one; in ADD mode both are disabled.
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_TRUE(f.Command1[2]->Enabled());
    EXPECT_FALSE(f.Command1[3]->Enabled());
    EXPECT_FALSE(f.Command1[4]->Enabled());
    // Codes appear as names: unit 2 as Kg, heading 6 as 8483, party 7 as Acme Tools. The null
    // txtcut shows as empty text and the item size comes up trimmed. TXTMC and TXTNMO belong to
    // one box each in the two composition arrays.
    const std::vector<std::pair<forms::Control *, const char *>> shown = {
        {f.TXTPARTNO, "S-20"},         {f.TXTDESC, "Shaft"},          {f.cmbUnit, "Kg"},
        {f.cmbTarrifNo, "8483"},       {f.txtrate, "120.5"},          {f.txtweight, "1.5"},
        {f.txtcut, ""},                {f.txtOpeningStocks, "10"},    {f.txtvalue, "500"},
        {f.cmbGroup, "Purchase Accounts"}, {f.txtpartyname, "Acme Tools"}, {f.cmbgrade, "EN8"},
        {f.txthtcost, "2.5"},          {f.txtDSAPageNo, "4"},         {f.txtPartNos, "DRG-9"},
        {f.txtd, "7.86"},              {f.txt1000000, "1000000"},     {f.TXTMAXLVL, ""},
        {f.maxComposition[0], "0.45"}, {f.minComposition[7], "0.02"}, {f.txtestimatedvalue, "800"},
        {f.CmbProductType, "Raw Materials"},
        // Computed from the stored dimensions, not the stored 99.
        {f.txtlwt, "39.300"},
    };
    for (const auto &[control, expected] : shown) {
        // Only text boxes and combo boxes are read. Another kind of control would leave this empty
        // and pass unnoticed against an expected empty text.
        QString t;
        if (auto *box = qobject_cast<forms::TextBox *>(control))
            t = box->Text();
        else if (auto *combo = qobject_cast<forms::ComboBox *>(control))
            t = combo->Text();
        EXPECT_EQ(t, QString::fromLatin1(expected)) << control->Name().toStdString();
    }
    EXPECT_EQ(f.chkWOMaterial->Value(), forms::vbChecked);
    EXPECT_EQ(f.lblusername->Caption(), QStringLiteral("CLERK"));

    // Saved twice: one opening row at the year's first day with the last figures; the others stay.
    f.txtOpeningStocks->setText(QStringLiteral("12"));
    // Set after the stock, because a change of the stock recomputes the value, here 12 * 120.5 =
    // 1446. In the other order the 600 would be lost.
    f.txtvalue->setText(QStringLiteral("600"));
    save(f);
    openForEdit(f, QStringLiteral("Shaft"));
    f.txtOpeningStocks->setText(QStringLiteral("14"));
    f.txtvalue->setText(QStringLiteral("700"));
    save(f);
    // The messages are not cleared between the two saves, so both are listed.
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Record Saved Successfully"), QStringLiteral("Record Saved Successfully")}));
    // The row of 1 April is brought up to date instead of being joined by another, and gains the
    // tariff code 6. The row of 1 May keeps its 3, its 30 and its null chptno.
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYdt, QTY, opvalue, chptno FROM OPDSAPRODUCT WHERE Productcode=4 ORDER BY ENTRYdt")),
              (std::vector<QStringList>{{"01/04/2008", "14", "700", "6"}, {"01/05/2008", "3", "30", "<null>"}}));
    // The edit also stores what the screen made of the old row: the item size without its blanks,
    // the user who saved, and the computed 39.3 in place of 99.
    EXPECT_EQ(rows(QStringLiteral("SELECT ProductCode, PartNo, openingstock, usercode, TXTMC, TXTNMO, lwt FROM ProductMaster")),
              (std::vector<QStringList>{{"4", "S-20", "14", "1", "0.45", "0.02", "39.3"}}));
    // There was no party-wise row before; the first save adds one for party 7 and the second does
    // not add another.
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM opparty WHERE Productcode=4 AND PARTYCODE=7")),
              (std::vector<QStringList>{{"1"}}));

    // A stored divisor of 0 shows the stored weight.
    db().execute(QStringLiteral("UPDATE ProductMaster SET t1000000=0, lwt=12.5"));
    openForEdit(f, QStringLiteral("Shaft"));
    EXPECT_EQ(f.txtlwt->Text(), QStringLiteral("12.5"));

    // Changing a shown item to another item's size and description is accepted.
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description) VALUES (5, 'S-30', 'Shaft')"));
    // Item 5 is inserted only after item 4 is open, so the search for "Shaft" above could find
    // just the one. The duplicate check that refuses a new item does not apply to an edit, and two
    // rows end up with the same size and description.
    f.TXTPARTNO->setText(QStringLiteral("S-30"));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProductMaster WHERE PartNo='S-30'")), QStringLiteral("2"));
}

// Covers the ways to leave without storing anything: a lookup closed without a choice, a button
// that does nothing, CANCEL and EXIT.
TEST_F(ItemScreenTest, ViewWithoutAChoiceChangesNothing)
{
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description) VALUES (1, 'M10', 'Bolt')"));
    frmProductmast &f = item();
    pickInLookup(QString());
    f.Command1[1]->raiseClick();
    EXPECT_FALSE(f.EditMode);
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(f.TXTPARTNO->Text(), QString());
    // Button 3 also reads "VIEW" and does nothing.
    EXPECT_EQ(f.Command1[3]->Caption(), QStringLiteral("VIEW"));
    f.Command1[3]->raiseClick();
    // The count covers the whole test so far: the lookup opened by button 1 is in it, and button 3
    // has added nothing.
    EXPECT_TRUE(dialogs->shown().size() == 1u);   // only the one lookup
    // CANCEL in entry mode discards the entry; EXIT closes.
    f.Command1[0]->raiseClick();
    f.TXTPARTNO->setText(QStringLiteral("X"));
    f.Command1[5]->raiseClick();
    EXPECT_EQ(f.TXTPARTNO->Text(), QString());
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
    // The same button as the CANCEL above. Its first click ended the entry and turned it into
    // EXIT; this second one closes the form.
    f.Command1[5]->raiseClick();
    EXPECT_FALSE(f.isLoaded());
}

// Each case puts item 4 into one table that can name an item, and the delete must find it there.
// The column differs from table to table: productcode, materialcode or ITEMCODE.
TEST_F(ItemScreenTest, DeleteIsRefusedForAnItemInUse)
{
    const struct {
        const char *name, *statement;
    } cases[] = {
        {"an invoice line", "INSERT INTO InvDtl (ENTRYNO, productcode) VALUES (1, 4)"},
        {"a goods-inward line", "INSERT INTO GINdetl (entryno, materialcode) VALUES (1, 4)"},
        {"an order line", "INSERT INTO PODetail (entryno, productcode) VALUES (1, 4)"},
        {"a goods-inward head only", "INSERT INTO GINHead (entryno, PRODUCTCODE) VALUES (1, 4)"},
        {"a work-in-progress line only", "INSERT INTO wipDetail (ITEMCODE) VALUES (4)"},
    };
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description) VALUES (4, 'S-20', 'Shaft')"));
    // The item's own opening row does not count as a use, and a refused delete must leave it in
    // place.
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (4, '2008-04-01', 1)"));
    frmProductmast &f = item();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QString::fromLatin1(c.statement));
        openForEdit(f, QStringLiteral("Shaft"));
        // What is typed does not change which item the delete concerns.
        f.TXTPARTNO->setText(QStringLiteral("other"));
        dialogs->clear();
        // The question comes before the reference test, so even an item in use needs the Yes, and
        // both messages appear.
        dialogs->answer(forms::vbYes);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                          QStringLiteral("This Item Already use In Other PO,Delete Thate PO First check "
                                                         "item inventry")}));
        EXPECT_TRUE(f.EditMode);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProductMaster")), QStringLiteral("1"));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM OPDSAPRODUCT")), QStringLiteral("1"));
        // Emptied after each case; a line left over from an earlier one would refuse the next
        // delete and hide a table that is not looked at.
        for (const char *table : {"InvDtl", "GINdetl", "PODetail", "GINHead", "wipDetail"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        // The refused delete leaves the item open, so CANCEL brings the form back to browsing for
        // the next case.
        f.Command1[5]->raiseClick();
    }
}

// Item 5 has rows in the same three tables throughout, to show that the delete takes only the rows
// of the item on screen.
TEST_F(ItemScreenTest, DeleteRemovesAFreeItemAndItsOpeningRows)
{
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description) VALUES (4, 'S-20', 'Shaft'), "
                                "(5, 'S-30', 'Shaft')"));
    db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt) VALUES (4, '2008-04-01'), (4, '2008-05-01'), "
                                "(5, '2008-04-01')"));
    // Party-wise opening rows go too: the next item may take the code and would inherit them.
    db().execute(QStringLiteral("INSERT INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY) VALUES (4, 7, '2008-04-01', 50), "
                                "(5, 7, '2008-04-01', 20)"));
    frmProductmast &f = item();
    openForEdit(f, QStringLiteral("Shaft"));
    // Both items are called Shaft. The rest of the test relies on the lookup having picked item 4,
    // so it stops here if not.
    ASSERT_EQ(f.CurrentItemCode, 4);
    // Answering No deletes nothing and keeps the item open, so the second press below needs no new
    // lookup.
    dialogs->answer(forms::vbNo);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProductMaster")), QStringLiteral("2"));
    EXPECT_TRUE(f.EditMode);

    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(ProductCode) FROM ProductMaster")), QStringLiteral("5"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Productcode) FROM OPDSAPRODUCT")), QStringLiteral("5"));
    EXPECT_EQ(rows(QStringLiteral("SELECT Productcode, OPQTY FROM opparty")), (std::vector<QStringList>{{"5", "20"}}));
    EXPECT_FALSE(f.EditMode);
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(f.TXTPARTNO->Text(), QString());
}

// On a server the delete holds the item's row before it asks who names it: another desk's save
// in progress that names the item holds the delete back (told as any lock wait), and once that
// save is stored the delete finds its line and refuses. The delete of an item that save does
// not name goes on beside it.
TEST_F(ItemScreenTest, ADeleteWaitsForAnotherDesksSaveNamingTheItemAndThenRefuses)
{
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description) VALUES (4, 'S-20', 'Shaft'), "
                                "(5, 'P-10', 'Pin')"));
    // A connection of its own to the same database plays the other desk, so its locks really stand
    // against those of the screen.
    data::Connection other;
    other.open(db().fileName());
    // Optional, so that the transaction can be ended in the middle of the test, between the delete
    // that waits and the delete that refuses.
    std::optional<data::Transaction> save;
    save.emplace(other);
    other.execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode) VALUES (1, 1, 4)"));
    references::HoldNamedMasters(other, {{QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {1}}});
    // Shortens the lock wait on the screen's connection, so that the held delete gives up soon
    // instead of keeping the test waiting.
    run::CompanyConnection().setBusyTimeout(50);

    frmProductmast &f = item();
    // Opens the item, answers Yes and deletes, and returns what was said. It leaves the form
    // browsing whatever the outcome, so it can be called again at once.
    const auto pressDelete = [&](const QString &search) {
        openForEdit(f, search);
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        f.Command1[2]->raiseClick();
        const QStringList said = prompts();
        // After a successful delete this button reads EXIT, and a click would close the form that
        // the next call still uses.
        if (f.Command1[5]->Caption() == QLatin1String("CANCEL"))
            f.Command1[5]->raiseClick();   // a refused delete leaves the item open
        return said;
    };
    // Item 5 is not named by the open save, so its delete succeeds while that save is still in
    // progress.
    EXPECT_EQ(pressDelete(QStringLiteral("Pin")),
              (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    // Item 4 is named by the line not yet stored. The delete reports the lock and not a use, and
    // the item remains.
    const QStringList held = pressDelete(QStringLiteral("Shaft"));
    ASSERT_EQ(held.size(), 2);
    EXPECT_EQ(held[1], QStringLiteral("Could not update; the file is currently locked by another workstation. Try "
                                      "again when its save has finished."));
    // From here the invoice line is stored and the row is free, so the next delete gets as far as
    // the reference test and is refused by it.
    save->commit();
    save.reset();
    EXPECT_EQ(pressDelete(QStringLiteral("Shaft")),
              (QStringList{QStringLiteral("Are You Sure?"),
                           QStringLiteral("This Item Already use In Other PO,Delete Thate PO First check item inventry")}));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(ProductCode) FROM ProductMaster")), QStringLiteral("4"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(productcode) FROM InvDtl")), QStringLiteral("4"));
}

// A check that cannot run (its look-up fails) counts as failed: its error is said once and the
// save does not go on.
TEST_F(ItemScreenTest, ACheckThatFailsStopsTheSave)
{
    // The view below gives one row per item, so at least one item must exist for the check to read
    // and fail on. Its code divided by itself is 1, which makes the argument of abs()
    // -9223372036854775808, a number with no positive counterpart in 64 bits.
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description) VALUES (1, 'M10', 'Bolt')"));
    // Filled in while the name still means the table, so that only the save meets the view.
    frmProductmast &f = minimalItem(QStringLiteral("P-1"), QStringLiteral("Pin"));
    // The items seen through a view whose every row raises on reading (an integer overflow) in
    // both texts the check compares, whichever an engine reads first; two unlike expressions, or
    // a server sees they cannot both match and reads no row.
    db().execute(QStringLiteral("CREATE TEMP VIEW ProductMaster AS SELECT ProductCode, "
                                "'Bolt ' || abs(-9223372036854775807 - ProductCode / ProductCode) AS Description, "
                                "CAST(abs(-9223372036854775807 - ProductCode / ProductCode) AS TEXT) AS PartNo "
                                "FROM main.ProductMaster"));
    dialogs->clear();
    save(f);
    ASSERT_EQ(prompts().size(), 1u) << "the check's error only: " << prompts().join(" | ").toStdString();
    // The file's own words for it, or the run time's on a server.
    EXPECT_TRUE(prompts()[0].contains(testsupport::onServerEngine() ? QStringLiteral("Overflow") : QStringLiteral("overflow")))
        << prompts()[0].toStdString();
    EXPECT_TRUE(f.AddMode);
    EXPECT_EQ(f.TXTPARTNO->Text(), QStringLiteral("P-1"));
    // Dropped before the count, so that the plain name means the table again.
    db().execute(QStringLiteral("DROP VIEW temp.ProductMaster"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProductMaster")), QStringLiteral("1"));
}

// Ctrl+S (or SAVE) with the focus still in a box whose number is too large to hold: the box's
// message, nothing saved, the text kept; put right, the same entry saves.
TEST_F(ItemScreenTest, ANumberTooLargeInTheBoxBeingTypedStopsTheSave)
{
    frmProductmast &f = minimalItem(QStringLiteral("P-1"), QStringLiteral("Pin"));
    f.txtrate->SetFocus();
    // A double ends near 1.8e308, so this is a properly written number that cannot be held. The
    // focus is set first because the case concerns a box that has not been left when SAVE is
    // pressed.
    f.txtrate->setText(QStringLiteral("1e309"));
    save(f);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("The Number Is Too Large To Hold. Please Enter A Smaller Number: 1e309")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProductMaster")), QStringLiteral("0"));
    EXPECT_EQ(f.txtrate->Text(), QStringLiteral("1e309"));
    EXPECT_TRUE(f.txtrate->hasControlFocus());
    // No new ADD is needed: the refused save kept the entry open, and only this box has to change.
    f.txtrate->setText(QStringLiteral("12.5"));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(value(QStringLiteral("SELECT rate FROM ProductMaster")), QStringLiteral("12.5"));
}

TEST_F(ItemScreenTest, AFailingSaveLeavesNothingBehind)
{
    // The opening row, written after the item, is refused by the file.
    db().execute(QStringLiteral("CREATE TRIGGER no_opening BEFORE INSERT ON OPDSAPRODUCT "
                                "BEGIN SELECT RAISE(ABORT, 'opening refused'); END"));
    // A party is chosen below, so this save owes rows to three tables. The trigger refuses the one
    // for OPDSAPRODUCT, and neither of the other two may be left behind.
    frmProductmast &f = minimalItem(QStringLiteral("P-1"), QStringLiteral("Pin"));
    f.txtpartyname->setText(QStringLiteral("Acme Tools"));
    save(f);
    // One message, and the entry stays as typed (a failed save keeps what was typed).
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_TRUE(prompts()[0].contains(QStringLiteral("opening refused")));
    // The item had already been inserted when the opening row was refused, so a count of 0 shows
    // that it was taken back with the rest.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProductMaster")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM opparty")), QStringLiteral("0"));
    EXPECT_TRUE(f.AddMode);
    EXPECT_EQ(f.TXTPARTNO->Text(), QStringLiteral("P-1"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));

    db().execute(QStringLiteral("DROP TRIGGER no_opening"));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // The item gets code 1, so the failed attempt has not used up a code.
    EXPECT_EQ(rows(QStringLiteral("SELECT ProductCode, PartNo, partycode FROM ProductMaster")),
              (std::vector<QStringList>{{"1", "P-1", "7"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM opparty")), QStringLiteral("1"));
}

// Two failures that the checks before a save do not catch, and that show only when the data is
// written. Both must end alike: one error, the entry untouched, and a second save that works.
TEST_F(ItemScreenTest, ASaveThatFailsOnAValueOrALockKeepsTheEntryForTheNextSave)
{
    const struct {
        const char *name;
        bool tooLong;   // else another desk holds the file
    } causes[] = {{"a grade longer than its column", true}, {"the file locked by another desk", false}};
    for (const auto &c : causes) {
        SCOPED_TRACE(c.name);
        frmProductmast &f = minimalItem(QStringLiteral("P-1"), QStringLiteral("Pin"));
        f.txtrate->setText(QStringLiteral("2.5"));
        // Set in both cases, since the grade carries over from one item to the next on the same
        // form.
        f.cmbgrade->setText(c.tooLong ? QString(120, QLatin1Char('E')) : QStringLiteral("EN8"));
        // The other desk's write lasts as long as this object, which starts after the entry is
        // typed, so the lock meets only the save. It stays null in the case of the long grade.
        std::unique_ptr<OtherDeskWrite> otherDesk;
        if (!c.tooLong)
            otherDesk = std::make_unique<OtherDeskWrite>(folder->companyDatabase());
        dialogs->clear();
        save(f);
        ASSERT_EQ(prompts().size(), 1u) << prompts().join(QLatin1Char('|')).toStdString();
        // An error of the data layer comes with the critical icon, while the refusals of the
        // screen's own checks use the information icon.
        EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
        EXPECT_NE(prompts()[0], QStringLiteral("Unable To Save Record"));
        EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
        EXPECT_EQ(f.TXTPARTNO->Text(), QStringLiteral("P-1"));
        EXPECT_EQ(f.txtrate->Text(), QStringLiteral("2.5"));
        // Ends the other desk's write before the file is read and saved to again; it does nothing
        // when there is none.
        otherDesk.reset();
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProductMaster")), QStringLiteral("0"));

        f.cmbgrade->setText(QStringLiteral("EN8"));
        dialogs->clear();
        save(f);
        EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
        EXPECT_EQ(rows(QStringLiteral("SELECT PartNo, rate, cmbgrade FROM ProductMaster")),
                  (std::vector<QStringList>{{"P-1", "2.5", "EN8"}}));
        // The next case counts the rows from 0 and enters the same item again, which the duplicate
        // check would refuse if this one stayed.
        db().execute(QStringLiteral("DELETE FROM ProductMaster"));
        db().execute(QStringLiteral("DELETE FROM OPDSAPRODUCT"));
    }
}

// Prints twice, without and with a settings row, and checks what the screen hands to the report as
// well as the text of the finished pages.
TEST_F(ItemScreenTest, PrintListsEveryItemWithTheSetting)
{
    installReports();
    // Item 2 has no unit and no tariff heading, code 0 in both. The report must still list it,
    // which the "Items: 2" below confirms.
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, chptcode, rate) "
                                "VALUES (1, 'M10', 'Bolt', 1, 5, 2.5), (2, 'S-20', 'Shaft', 0, 0, 0)"));
    frmProductmast &f = item();
    // No settings row: the quotes hold nothing.
    db().execute(QStringLiteral("DELETE FROM Utility"));
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x=''"));
    db().execute(QStringLiteral("INSERT INTO Utility (SingleProToMultiCust) VALUES ('Y')"));
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    // A condition that is true for every row: the list is not narrowed to an item on screen.
    EXPECT_EQ(report.SelectionFormula(), QStringLiteral("1=1"));
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x='Y'"));
    EXPECT_EQ(report.Formulas(1), QString());
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Product Master"));
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RepoProductMaster.rpt")));
    ASSERT_TRUE(report.lastDocument());
    // "7318" and "Nos" are not in the item rows, which hold codes 5 and 1, so finding them shows
    // that the report looks up the names.
    for (const char *t : {"Bolt", "Shaft", "7318", "Nos", "Items: 2"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(t))) << t;
}

// The button is disabled with requno 1 and enabled with 0.
TEST_F(ItemScreenTest, MultyItemFollowsTheStockSetting)
{
    db().execute(QStringLiteral("UPDATE Utility SET requno=1"));
    EXPECT_FALSE(item().Command2->Enabled());
    // Closes the form, so that the next item() opens a new one under the changed setting; the
    // check does not cover a form that is already open when the setting changes.
    forms::FormRegistry::resetAll();
    db().execute(QStringLiteral("UPDATE Utility SET requno=0"));
    EXPECT_TRUE(item().Command2->Enabled());
}

} // namespace

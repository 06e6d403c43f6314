// The bill of material screen over one table of bills: numbers and versions, the checks before a
// save (and again inside it), copy, edit, delete, the list and the print.

#include "common/gridhelpers.h"
#include "platform/data/locks.h"
#include "production/frmbom.h"
#include "production/wipentry.h"
#include "tests/production/productionfixture.h"
#include "tests/support/serverdb.h"

namespace {

using forms::vbInformation;
using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// The tests compare prompts whole and in order, so these texts must match the screen's down to the
// trailing dots.
const QString SaveQuestion = QStringLiteral("Save Current Record .....");
const QString Saved = QStringLiteral("Record Updated Successfully");
const QString Preview = QStringLiteral("Take Preview?");
// Asked when the item already has a bill. Yes lets the save go on to its next check, No ends it.
const QString DuplicateItem = QStringLiteral(
    "Duplicate product Size and description! Please Enter Different Item Size or description ...R U Save Record ?.....");
// A refusal rather than a question: no answer to it leads on to a save.
const QString DuplicateChildren =
    QStringLiteral("Duplicate Child Item! Please Enter Different Child Item! or description ........");

// The helpers are public because the lambdas in the case tables call them through a BomTest
// reference, and a test's own class could not reach protected members that way.
class BomTest : public ProductionTest {
public:
    FRMBOM &bom() { return screen<FRMBOM>(); }
    // ADD, the product, then one line per part number searched, each with its quantity ("" keeps
    // the item's weight).
    void startBill(FRMBOM &f, const QString &product, const std::vector<std::pair<QString, QString>> &lines)
    {
        // The same button is ADD while browsing and SAVE during an entry, so this must be called
        // from browsing. During an entry the click would start a save instead.
        f.Command1[0]->raiseClick();
        pickProduct(f, product);
        int row = 0;
        for (const auto &[part, qty] : lines) {
            // Row 0 is the heading, so lines count from 1. Picking an item leaves a blank line
            // below it, which is the row the next pass fills.
            pickLine(f, ++row, part);
            if (!qty.isEmpty())
                typeCell(f, row, BillScreen::QtyCol, qty);
        }
    }
    // SAVE, answering the questions as given, then No to the preview.
    void save(FRMBOM &f, std::initializer_list<int> before = {vbYes})
    {
        // Answers are queued before the click, because the boxes open while the click is being
        // handled. With {vbYes, vbYes} the queue serves the duplicate question, the save question,
        // the saved message (OK) and the preview (No), in that order.
        answers(before);
        ScreenTest::save(f.Command1[0], {vbOK, vbNo});
    }
    // Shows a stored bill through VIEW and the list.
    void show(FRMBOM &f, int entryNo)
    {
        // The list holds only bills of the signed-in company, the chosen kind and the year's
        // dates, so a bill outside these cannot be opened this way.
        f.Command1[3]->raiseClick();
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            if (f.MSFlexGrid2->TextMatrix(r, 0) == QString::number(entryNo)) {
                // The double click carries no position, so the row has to be made current first.
                f.MSFlexGrid2->Select(r, 0);
                f.MSFlexGrid2->raiseDblClick();
                return;
            }
        // This marks the test as failed but does not stop it; the caller goes on with no bill
        // shown.
        ADD_FAILURE() << "bill " << entryNo << " not listed";
    }
    std::vector<QStringList> heads()
    {
        // Expected rows therefore read as number, item, version, kind, company.
        return rows(QStringLiteral("SELECT EntryNO, partycode, txtstep, type, clientcode FROM BOMHeader ORDER BY EntryNO"));
    }
};

TEST_F(BomTest, ANewBillIsSavedWithItsLinesAndTheFirstVersion)
{
    FRMBOM &f = bom();
    // Three sets recur in these tests: "0 3 4 5" while browsing, "1 2 4 5" with a stored bill
    // shown, and "4 5" while the list is open.
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));
    EXPECT_FALSE(f.frmMain->Enabled());
    // The pin's quantity is left alone and stays at the 0.5 of its master record, while 3 is typed
    // over the bolt's weight of 2.
    startBill(f, QStringLiteral("FAN"), {{QStringLiteral("P-1"), QString()}, {QStringLiteral("B-1"), QStringLiteral("3")}});
    EXPECT_EQ(f.txtEntNo->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.CMBWIPTYPE->Text(), QStringLiteral("With Material"));
    EXPECT_EQ(f.cmbcustname->Text(), QStringLiteral("FAN-1"));
    EXPECT_EQ(f.txtItemDesc->Text(), QStringLiteral("Table Fan"));
    typeCell(f, 1, FRMBOM::ScrapCol, QStringLiteral("0.1"));
    // Each grid row adds its part number, a comma, its description and a slash. The closing ",/"
    // comes from the blank row below the last line.
    EXPECT_EQ(f.txtsize1->Text(), QStringLiteral("P-1,Pin/B-1,Bolt/,/"));
    // Dropping what was recorded so far leaves prompts() with just the messages of the save.
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{SaveQuestion, Saved, Preview}));
    // The head takes company 3 and user 1 from the run state, and the product box becomes item
    // code 1.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNO, partycode, drgDesc, clientcode, type, usercode, txtstep, txtsize1 "
                                  "FROM BOMHeader")),
              (std::vector<QStringList>{{"1", "1", "With Material", "3", "FINISHED GOODS", "1", "1", "P-1,Pin/B-1,Bolt/,/"}}));
    // The quantity is stored in weight and the unit's name in grade. Each line also repeats the
    // head's item and company.
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, entryno, MaterialProdCode, grade, weight, SCRAP, productcode, clientcode "
                                  "FROM BOMDetail ORDER BY srno")),
              (std::vector<QStringList>{{"1", "1", "2", "Nos", "0.5", "0.1", "1", "3"},
                                        {"2", "1", "3", "Nos", "3", "0", "1", "3"}}));
    // Back to browsing, cleared.
    EXPECT_FALSE(f.frmMain->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(f.txtEntNo->Text(), QString());
    // The heading and one blank line are what an empty grid keeps.
    EXPECT_EQ(f.fa->Rows(), 2);
}

// The next version is the highest stored one plus one, not the number of bills plus one: versions
// 1 and 4 give 5, where counting would give 3.
TEST_F(BomTest, EachNewBillOfAnItemTakesTheNextVersionOverEveryCompanyAndKind)
{
    const struct {
        const char *name;
        std::vector<std::tuple<int, int, const char *, int>> stored;   // entry, version, kind, company
        const char *version;
    } cases[] = {
        {"the first", {}, "1"},
        {"after one of another company", {{1, 1, "FINISHED GOODS", 5}}, "2"},
        {"after a semi-finished bill at 4", {{1, 1, "FINISHED GOODS", 3}, {2, 4, "SEMI FINISH GOODS", 3}}, "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so bills of the case before would raise the version and
        // the number.
        db().execute(QStringLiteral("DELETE FROM BOMHeader"));
        db().execute(QStringLiteral("DELETE FROM BOMDetail"));
        // The stored bills hold only the washer and the new one only the pin, so the duplicate
        // item question comes up but the refusal of equal children does not.
        for (const auto &[entryNo, version, kind, company] : c.stored)
            addBill(entryNo, 1, version, {{6, 1, 0}}, kind, company);
        FRMBOM &f = bom();
        startBill(f, QStringLiteral("FAN"), {{QStringLiteral("P-1"), QString()}});
        dialogs->clear();
        // Any earlier bill of the item brings one more question and so needs one more Yes. The
        // second case shows that a bill of another company is enough.
        save(f, c.stored.empty() ? std::initializer_list<int>{vbYes} : std::initializer_list<int>{vbYes, vbYes});
        EXPECT_EQ(prompts().first(), c.stored.empty() ? SaveQuestion : DuplicateItem);
        // Stored bills are numbered from 1 without gaps, so the new one gets their count plus one.
        EXPECT_EQ(value(QStringLiteral("SELECT txtstep FROM BOMHeader WHERE EntryNO = ?"), {int(c.stored.size()) + 1}),
                  QString::fromLatin1(c.version));
    }
}

TEST_F(BomTest, NoToTheDuplicateItemQuestionStopsTheSaveOnTheProduct)
{
    addBill(1, 1, 1, {{6, 1, 0}});
    FRMBOM &f = bom();
    startBill(f, QStringLiteral("FAN"), {{QStringLiteral("P-1"), QString()}});
    dialogs->clear();
    answers({vbNo});
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{DuplicateItem});
    EXPECT_EQ(messages()[0].buttonSet(), forms::vbYesNo);
    EXPECT_TRUE(f.cmbcustname->hasControlFocus());
    // The caption still reads SAVE: the entry stays open and the user can choose another product.
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMHeader")), QStringLiteral("1"));
}

TEST_F(BomTest, TheSameChildrenInTheSameOrderAreRefusedInAnotherOrderAccepted)
{
    // The stored quantities are 1 and 1, the typed ones 7 and 9, and the save is still refused:
    // quantities play no part in the comparison. Nor does the head's txtsize1, which here is just
    // "stored", so the lines themselves are compared.
    addBill(1, 1, 1, {{2, 1, 0}, {3, 1, 0}});
    FRMBOM &f = bom();
    startBill(f, QStringLiteral("FAN"), {{QStringLiteral("P-1"), QStringLiteral("7")}, {QStringLiteral("B-1"), QStringLiteral("9")}});
    dialogs->clear();
    answers({vbYes});
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{DuplicateItem, DuplicateChildren}));
    EXPECT_EQ(messages().back().icon(), 0);
    EXPECT_TRUE(f.fa->hasControlFocus());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMHeader")), QStringLiteral("1"));

    // CANCEL drops the refused entry. Without it the first click in startBill would be another
    // SAVE.
    f.Command1[5]->raiseClick();
    // The same two parts the other way round count as a different bill, so only the question about
    // the item remains.
    startBill(f, QStringLiteral("FAN"), {{QStringLiteral("B-1"), QString()}, {QStringLiteral("P-1"), QString()}});
    dialogs->clear();
    save(f, {vbYes, vbYes});
    EXPECT_EQ(prompts(), (QStringList{DuplicateItem, SaveQuestion, Saved, Preview}));
    EXPECT_EQ(heads(), (std::vector<QStringList>{{"1", "1", "1", "FINISHED GOODS", "3"}, {"2", "1", "2", "FINISHED GOODS", "3"}}));
}

TEST_F(BomTest, TheChecksBeforeASaveSayWhatIsMissing)
{
    const struct {
        const char *name;
        // Fills in an entry and leaves it open, with exactly one thing wrong.
        std::function<void(BomTest &, FRMBOM &)> enter;
        const char *message;
        int icon;
        std::function<bool(FRMBOM &)> focus;
    } cases[] = {
        {"no product",
         [](BomTest &t, FRMBOM &f) {
             // ADD is clicked directly because startBill would also choose a product.
             f.Command1[0]->raiseClick();
             t.pickLine(f, 1, QStringLiteral("P-1"));
         },
         "Please Select Product Name From List", vbInformation, [](FRMBOM &f) { return f.cmbcustname->hasControlFocus(); }},
        {"a quantity of zero on the second line",
         [](BomTest &t, FRMBOM &f) {
             t.startBill(f, QStringLiteral("FAN"), {{QStringLiteral("P-1"), QString()}, {QStringLiteral("B-1"), QStringLiteral("0")}});
         },
         "Please Enter Quantity More Than Zero", vbInformation,
         [](FRMBOM &f) { return f.fa->hasControlFocus() && f.fa->Row() == 2; }},
        {"an empty first line",
         [](BomTest &t, FRMBOM &f) {
             // Two lines are filled and the first is then emptied. The second still names an item,
             // so the check is on the first line and not on the grid as a whole.
             t.startBill(f, QStringLiteral("FAN"), {});
             t.pickLine(f, 1, QStringLiteral("P-1"));
             t.pickLine(f, 2, QStringLiteral("B-1"));
             ClearGridRow(*f.fa, 1);
         },
         "Fill One of PartNumber In List", 0, [](FRMBOM &f) { return f.fa->hasControlFocus(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FRMBOM &f = bom();
        c.enter(*this, f);
        dialogs->clear();
        f.Command1[0]->raiseClick();
        // A failed check ends the save with a single message, before the save question. ASSERT
        // stops the test here if there is none, as the next lines read messages()[0].
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(messages()[0].icon(), c.icon);
        EXPECT_TRUE(c.focus(f));
        EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
        // Ends the open entry, which every failed check leaves in place.
        f.Command1[5]->raiseClick();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMHeader")), QStringLiteral("0"));
}

TEST_F(BomTest, ALineWhoseItemIsGoneRefusesTheSaveNamingTheLine)
{
    // Kept from the mend: such a line was saved naming item 0.
    addBill(1, 1, 1, {{2, 1, 0}, {3, 2, 0}});
    FRMBOM &f = bom();
    show(f, 1);
    // The product keeps its code 3 and its part number; only the description changes. The grid,
    // filled before this, still says "Bolt", and that pair no longer finds an item, so part number
    // and description must match together.
    db().execute(QStringLiteral("UPDATE ProductMaster SET Description = 'Hex Bolt' WHERE ProductCode = 3"));
    f.Command1[1]->raiseClick();
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{FRMBOM::unknownItemText(2, QStringLiteral("B-1"), QStringLiteral("Bolt"))});
    // The line above takes its text from the screen's own function; this one pins the wording
    // itself.
    EXPECT_EQ(prompts().first(),
              QStringLiteral("Line 2: \"B-1\" / \"Bolt\" Is Not In Product Master. Please Select The Item From List"));
    EXPECT_EQ(f.fa->Row(), 2);
    // The head still has its old text, so the refusal came before anything was written.
    EXPECT_EQ(value(QStringLiteral("SELECT txtsize1 FROM BOMHeader")), QStringLiteral("stored"));
}

TEST_F(BomTest, ACopySavesANewBillWithTheNextVersionAndLeavesTheShownOne)
{
    addBill(1, 1, 1, {{2, 1, 0}, {3, 2, 0}});
    FRMBOM &f = bom();
    show(f, 1);
    EXPECT_EQ(f.txtstep->Text(), QStringLiteral("1"));
    EXPECT_EQ(column(*f.fa, BillScreen::ItemSizeCol), (QStringList{"P-1", "B-1"}));
    f.Command1[1]->raiseClick();
    // The tick turns the open edit into a new bill, so it has to be set before SAVE. The children
    // equal those of bill 1, yet the copy is accepted.
    f.chkcopypaste->setValue(forms::vbChecked);
    typeCell(f, 2, BillScreen::QtyCol, QStringLiteral("5"));
    dialogs->clear();
    save(f);
    // No duplicate question: the checks ran as for an edit.
    EXPECT_EQ(prompts(), (QStringList{SaveQuestion, Saved, Preview}));
    // The copy takes number 2 and version 2, each one above the highest stored.
    EXPECT_EQ(heads(), (std::vector<QStringList>{{"1", "1", "1", "FINISHED GOODS", "3"}, {"2", "1", "2", "FINISHED GOODS", "3"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, srno, MaterialProdCode, weight FROM BOMDetail ORDER BY entryno, srno")),
              (std::vector<QStringList>{{"1", "1", "2", "1"}, {"1", "2", "3", "2"}, {"2", "1", "2", "1"}, {"2", "2", "3", "5"}}));
}

TEST_F(BomTest, AnEditKeepsItsNumberAndMayNotTakeAnotherBillsVersion)
{
    addBill(1, 1, 1, {{2, 1, 0}});
    addBill(2, 1, 2, {{3, 1, 0}});
    FRMBOM &f = bom();
    show(f, 2);
    EXPECT_EQ(enabled(f), QStringLiteral("1 2 4 5"));
    f.Command1[1]->raiseClick();
    // Version 1 of this item belongs to bill 1, so bill 2 may not have it.
    f.txtstep->setText(QStringLiteral("1"));
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{FRMBOM::versionTakenText(1, 1)});
    EXPECT_EQ(messages()[0].icon(), vbInformation);
    EXPECT_TRUE(f.txtstep->hasControlFocus());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));

    f.txtstep->setText(QStringLiteral("3"));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{SaveQuestion, Saved, Preview}));
    EXPECT_EQ(heads(), (std::vector<QStringList>{{"1", "1", "1", "FINISHED GOODS", "3"}, {"2", "1", "3", "FINISHED GOODS", "3"}}));
    // One line per bill: the edit replaced the lines of bill 2 and did not add a second set.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, srno, MaterialProdCode FROM BOMDetail ORDER BY entryno")),
              (std::vector<QStringList>{{"1", "1", "2"}, {"2", "1", "3"}}));
}

TEST_F(BomTest, AKeyInTheProductBoxStartsTheLookupAndIsNotKept)
{
    FRMBOM &f = bom();
    f.Command1[0]->raiseClick();
    QString searched;
    // The second argument receives the text the lookup was opened with, here the key that was
    // typed.
    pickInLookup(QStringLiteral("M-1"), &searched);
    type(f.cmbcustname, QStringLiteral("m"));
    reactivate(f);
    EXPECT_EQ(searched, QStringLiteral("m"));
    // The box holds the chosen part number alone, not "mM-1".
    EXPECT_EQ(f.cmbcustname->Text(), QStringLiteral("M-1"));
    EXPECT_EQ(f.txtItemDesc->Text(), QStringLiteral("Motor"));
    EXPECT_EQ(f.ProductCode, 4);
    EXPECT_TRUE(f.txtItemDesc->hasControlFocus());
}

TEST_F(BomTest, ABillWithTheSameChildrenSavedMeanwhileIsRefusedInsideTheSave)
{
    FRMBOM &f = bom();
    startBill(f, QStringLiteral("FAN"), {{QStringLiteral("P-1"), QString()}});
    // The checks and the write are called separately, since a click on SAVE would leave no moment
    // between them for another desk's bill.
    ASSERT_TRUE(f.validate());
    addBill(1, 1, 1, {{2, 3, 0}});   // another desk, between the checks and the write
    dialogs->clear();
    EXPECT_FALSE(f.saverecord());
    // The item now has a bill as well, but inside the save only the equal children are reported;
    // the duplicate item question is not asked again.
    EXPECT_EQ(prompts(), QStringList{DuplicateChildren});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMHeader")), QStringLiteral("1"));
    // The typed line and the blank one below it survive the refusal, so no entry is lost.
    EXPECT_EQ(column(*f.fa, BillScreen::ItemSizeCol), (QStringList{"P-1", ""}));
}

TEST_F(BomTest, TheNumberProposedAtAddIsTakenAgainAtTheSave)
{
    FRMBOM &f = bom();
    startBill(f, QStringLiteral("M-1"), {{QStringLiteral("W-1"), QString()}});
    EXPECT_EQ(f.txtEntNo->Text(), QStringLiteral("1"));
    // This bill is for the rod and also holds the washer. Equal children matter only within one
    // item, so the motor's bill still saves with a single Yes.
    addBill(1, 5, 1, {{6, 1, 0}});   // another desk's bill took number 1 meanwhile
    save(f);
    // The new bill moved from the proposed 1 to 2. Its version is 1 because versions are counted
    // for each item.
    EXPECT_EQ(heads(), (std::vector<QStringList>{{"1", "5", "1", "FINISHED GOODS", "3"}, {"2", "4", "1", "FINISHED GOODS", "3"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMDetail WHERE entryno = 1")), QStringLiteral("1"));
}

TEST_F(BomTest, DeleteRefusesRoleOneAndABillThatProductionExploded)
{
    addBill(1, 1, 1, {{2, 1, 0}});
    addBill(2, 1, 2, {{3, 1, 0}});
    // The production entry names item 1 and version 2, which is bill 2. Its own number 1 equals
    // that of bill 1, yet bill 1 can be deleted, so the match is by item and version.
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, productcode, txtstep, type) VALUES (1, 1, 2, 'wip')"));
    const struct {
        const char *name;
        int role, entryNo;
        QStringList said;
        const char *left;
    } cases[] = {
        {"role 1, after the question", 1, 1, {"Are You Sure?", "You Don't Have Rights To Delete Record"}, "2"},
        {"a bill whose version a production entry names", 3, 2,
         {"Are You Sure?", "You Have Related Record To This In Another Record. Delete Those First."}, "2"},
        {"an unused bill", 3, 1, {"Are You Sure?"}, "1"},
    };
    FRMBOM &f = bom();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every pass, because the first case leaves role 1 behind.
        run::CurrentRoleId = c.role;
        show(f, c.entryNo);
        dialogs->clear();
        answers({vbYes});
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), c.said);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMHeader")), QString::fromLatin1(c.left));
        // More than one message means a refusal. The bill then stays on the screen and must be
        // cancelled before the next one can be shown, while a delete returns to browsing by
        // itself.
        if (c.said.size() > 1) {
            EXPECT_EQ(messages().back().icon(), vbInformation);
            EXPECT_EQ(f.txtEntNo->Text(), QString::number(c.entryNo));
            f.Command1[5]->raiseClick();
        }
    }
    // The lines went with their head; the screen is back to browsing.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno FROM BOMDetail")), (std::vector<QStringList>{{"2"}}));
    EXPECT_EQ(f.txtEntNo->Text(), QString());
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
}

TEST_F(BomTest, TheListShowsTheCompanysBillsOfTheKindAndDatesNewestFirst)
{
    addBill(1, 1, 1, {{2, 1, 0}});
    addBill(2, 4, 1, {{2, 1, 0}});
    addBill(3, 1, 2, {{3, 1, 0}});
    // Bills 4 to 7 each miss the list for one reason: another kind, another company, a date one
    // day after the year's end, and an item that is not in the product master.
    addBill(4, 1, 3, {}, "SEMI FINISH GOODS");
    addBill(5, 1, 4, {}, "FINISHED GOODS", 9);
    addBill(6, 1, 5, {}, "FINISHED GOODS", 3, "2009-04-01");
    addBill(7, 99, 1);   // an item no longer there
    // addBill stores user 2, so this bill alone shows ADMIN in the last column.
    db().execute(QStringLiteral("UPDATE BOMHeader SET usercode = 1 WHERE EntryNO = 3"));
    FRMBOM &f = bom();
    f.Command1[3]->raiseClick();
    EXPECT_TRUE(f.Frame1->Visible());
    EXPECT_EQ(enabled(f), QStringLiteral("4 5"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));
    // The three bills share one date, so what is seen here is the higher number coming first.
    EXPECT_EQ(listed(*f.MSFlexGrid2),
              (std::vector<QStringList>{{"3", "FAN-1", "Table Fan", "2", "stored", "ADMIN"},
                                        {"2", "M-1", "Motor", "1", "stored", "CLERK"},
                                        {"1", "FAN-1", "Table Fan", "1", "stored", "CLERK"}}));
    // Another kind; an item to narrow to.
    f.CmbbomType->setText(QStringLiteral("SEMI FINISH GOODS"));
    // Changing the kind does not touch the list by itself in this test; this button reads it again
    // with the filters as they stand.
    f.Command1[6]->raiseClick();
    EXPECT_EQ(column(*f.MSFlexGrid2, 0), QStringList{"4"});
    f.CmbbomType->setText(QStringLiteral("FINISHED GOODS"));
    // The choice is queued before the click, because the lookup opens inside it.
    pickInLookup(QStringLiteral("M-1"));
    f.cmdfilterCustname->raiseClick();
    EXPECT_EQ(f.cmbcname->Text(), QStringLiteral("M-1"));
    f.Command1[6]->raiseClick();
    EXPECT_EQ(column(*f.MSFlexGrid2, 0), QStringList{"2"});
    // CLOSE hides the frame; CANCEL ends the view.
    f.Command1[7]->raiseClick();
    EXPECT_FALSE(f.Frame1->Visible());
    f.Command1[5]->raiseClick();
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));
}

TEST_F(BomTest, OneYesToThePreviewShowsTheBillThenEveryBill)
{
    // Bill 18 has a different item and material, so text from it shows which bills a print covers.
    addBill(17, 1, 2, {{2, 0.5, 0.25}, {3, 2, 0}});
    addBill(18, 4, 1, {{5, 1.25, 0}});
    FRMBOM &f = bom();
    show(f, 17);
    answers({vbNo});
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    dialogs->clear();
    answers({vbYes});
    f.Command1[4]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{Preview});
    const QList<reports::PreviewWindow *> shown = reports::PreviewWindow::openWindows();
    // ASSERT, because the next line reads both windows by position: first the shown bill, then all
    // of them.
    ASSERT_EQ(shown.size(), 2);
    const reports::Document &one = shown[0]->document(), &all = shown[1]->document();
    EXPECT_EQ(one.title, QStringLiteral("rptbom"));
    EXPECT_EQ(all.title, QStringLiteral("rptbom"));
    // Quantity and scrap print with four decimals, so 0.5 appears as "0.5000" and 0.25 as
    // "0.2500".
    for (const char *t : {"FAN-1", "Table Fan", "17", "2", "With Material", "P-1", "Pin", "Nos", "0.5000", "0.2500", "B-1"})
        EXPECT_TRUE(one.containsText(QString::fromLatin1(t))) << t;
    // The rod is only in bill 18, so its absence shows that the first print was narrowed to bill
    // 17.
    EXPECT_FALSE(one.containsText(QStringLiteral("Steel Rod")));
    for (const char *t : {"FAN-1", "M-1", "Motor", "Entry No. 17", "Entry No. 18", "Version 2", "Steel Rod", "1.2500"})
        EXPECT_TRUE(all.containsText(QString::fromLatin1(t))) << t;
    // The control is shared by both prints. No selection is left on it after the second, which has
    // to cover every bill.
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptbomall.rpt")));
}

// A production entry saved on another desk holds the bill of its item and version to its commit:
// that bill's delete waits for it, and then is refused. A bill of another version goes beside it
// on a server; a file holds every save for the one in progress.
TEST_F(BomTest, ABillsDeleteWaitsForTheProductionEntryNamingItsVersion)
{
    const QString locked = QStringLiteral("Could not update; the file is currently locked by another workstation. "
                                          "Try again when its save has finished.");
    addBill(1, 1, 1, {{2, 1, 0}});
    addBill(2, 1, 2, {{3, 1, 0}});
    // A second connection to the same database plays the other desk.
    data::Connection other;
    other.open(db().fileName());
    // Both desks give up after a short wait, so a blocked delete ends in its message quickly
    // instead of holding up the test.
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    production::WipEntry e;
    e.date = rt::Date::fromYmd(2008, 6, 10);
    e.type = QStringLiteral("WIP");
    e.partNo = QStringLiteral("FAN-1");
    e.description = QStringLiteral("Table Fan");
    e.quantity = 2;
    e.batch = QStringLiteral("5");
    // The step is the bill's version, so this entry names bill 1 and not bill 2.
    e.step = 1;
    // The lines are worked out before the other desk's transaction begins, while nothing is held
    // yet.
    e.lines = production::explodeForEntry(db(), 0, 1, 1, 2, e.date, 0).lines;
    FRMBOM &f = bom();
    const auto remove = [&](int entryNo) {
        show(f, entryNo);
        dialogs->clear();
        answers({vbYes});
        f.Command1[2]->raiseClick();
        const QStringList said = prompts();
        // A second message means the delete was refused and the bill is still shown, so the view
        // is cancelled for the next call to start from browsing.
        if (said.size() > 1)
            f.Command1[5]->raiseClick();
        return said;
    };
    const QString related = QStringLiteral("You Have Related Record To This In Another Record. Delete Those First.");
    {
        // This outer transaction stays open after saveWipEntry returns, so what the entry holds is
        // not released until the commit below.
        data::Transaction held(other);
        ASSERT_TRUE(production::saveWipEntry(other, e, false, false).saved);
        if (testsupport::onServerEngine())
            EXPECT_EQ(remove(2), QStringList{"Are You Sure?"});
        else
            EXPECT_EQ(remove(2), (QStringList{"Are You Sure?", locked}));
        // Bill 1 is the one the entry names, so its delete is held up on either engine.
        EXPECT_EQ(remove(1), (QStringList{"Are You Sure?", locked}));
        held.commit();
    }
    // The wait is over, but the committed entry now names the bill, so the reason for the refusal
    // changes from the lock to the related record.
    EXPECT_EQ(remove(1), (QStringList{"Are You Sure?", related}));
    // Bill 2 is gone only where its delete could run beside the held entry.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(EntryNO, ' ') FROM BOMHeader")),
              testsupport::onServerEngine() ? QStringLiteral("1") : QStringLiteral("1 2"));
    other.close();
}

} // namespace

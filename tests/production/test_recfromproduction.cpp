// The receipt from production: one wipHeader row per item received under one batch, the checks,
// the find list that keeps to receipts, the edit in place and the delete.

#include "common/stockonhand.h"
#include "production/frmrecfromproduction.h"
#include "tests/production/productionfixture.h"

namespace {

using R = FRMRECFROMPRODUCTION;

// Drives the receipt screen the way a user would and reads the result back from the tables. The
// helpers build on each other: item() picks a part through the lookup and fills its row with
// setCell(), save() answers the two prompts of a good save, and pick() brings a saved row back
// through the find list. Command1[0] both opens an entry and saves it, so the order of clicks
// matters, and Command1[5] has to cancel an open entry before a new one can start. The tests share
// the screen, the database and the run:: globals set up here.
class ReceiptTest : public ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        // The month runs five days either side of today, so today and tomorrow both fall inside it
        // whenever the tests run.
        run::MonthStartDate = days(-5);
        run::MonthEndDate = days(5);
        db().execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Assembly'), "
                                    "(2, 'Painting')"));
    }
    void TearDown() override
    {
        closeScreens();
        ProductionTest::TearDown();
    }
    R &rec() { return screen<R>(); }
    static rt::Date days(int fromToday) { return rt::Date(rt::Date::today().serial() + fromToday); }
    // A typed cell, its edit ended; a list cell set as its pick leaves it.
    void setCell(int row, int col, const QString &text)
    {
        grid::FlexGrid &fa = *rec().fa;
        fa.Select(row, col);
        // The process cell takes its text directly, with no edit session. Other columns go through
        // EditCell and commitEdit, so the screen's own edit handling runs. A failed ASSERT leaves
        // only this helper; the calling test carries on.
        if (col == R::ColProcess) {
            fa.setTextMatrix(row, col, text);
            return;
        }
        ASSERT_TRUE(fa.EditCell());
        fa.setEditText(text);
        ASSERT_TRUE(fa.commitEdit());
    }
    void item(int row, const QString &partNo, const QString &qty, const QString &process = QString())
    {
        // The item cell has to be current before its button is clicked, and the part to pick is
        // named before that click.
        rec().fa->Select(row, R::ColItem);
        pickInLookup(partNo);
        rec().fa->cellButton()->click();
        setCell(row, R::ColQty, qty);
        // Without a process the cell is left alone, and the row is saved with machine 0.
        if (!process.isEmpty())
            setCell(row, R::ColProcess, process);
    }
    void save()
    {
        ScreenTest::save(rec().Command1[0], {forms::vbYes, forms::vbOK});
    }
    void pick(int listRow = 1)
    {
        R &f = rec();
        // Row 0 of the list is its heading, so 1 is the first record.
        f.Command1[3]->raiseClick();
        f.MSFlexGrid2->Select(listRow, 0);
        f.findListChoose();
    }
};

TEST_F(ReceiptTest, ThreeItemsMakeThreeEntriesOfOneBatch)
{
    R &f = rec();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.TXTCHLNNO->Text(), "1");
    EXPECT_EQ(f.txtREMARK->Text(), "Rec From Production");
    // A transfer of another company holds the highest numbers, entry 7 and batch 40. The next
    // receipt must still follow them, with entry 8 and batch 41.
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, type, clientcode, bno) VALUES (7, 'Transfer', 9, 40)"));
    // The open entry already shows batch 1, so it is cancelled and begun again to have its number
    // worked out afresh.
    f.Command1[5]->raiseClick();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.TXTCHLNNO->Text(), "41") << "one batch series with the production entries";
    item(1, QStringLiteral("FAN-1"), QStringLiteral("5"), QStringLiteral("Assembly"));
    item(2, QStringLiteral("P-1"), QStringLiteral("12.5"));
    item(3, QStringLiteral("B-1"), QStringLiteral("3"), QStringLiteral("Painting"));
    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully"}));
    // The machine column holds the process code: Assembly gives 1, no process 0, Painting 2. The
    // filter on EntryNO leaves out the transfer inserted above.
    EXPECT_EQ(rows("select EntryNO, bno, productcode, clientcode, productqty, machine, reason, type, rem, usercode, "
                   "TIMEALL is not null from wipHeader where EntryNO>7 order by EntryNO"),
              (std::vector<QStringList>{{"8", "41", "1", "3", "5", "1", "Rec From Production", "WIP", "N", "1", "1"},
                                        {"9", "41", "2", "3", "12.5", "0", "Rec From Production", "WIP", "N", "1", "1"},
                                        {"10", "41", "3", "3", "3", "2", "Rec From Production", "WIP", "N", "1", "1"}}));
    // A receipt writes no material lines, yet each item is marked in STOCKREM and its quantity
    // counts as stock.
    EXPECT_EQ(value("select count(*) from wipDetail"), "0");
    EXPECT_EQ(value("select count(*) from ProductMaster where STOCKREM='Y'"), "3");
    EXPECT_EQ(stock::onHand(db(), 2, rt::Date::today()), 12.5);
    f.Command1[3]->raiseClick();
    // The list counts header rows, not batches: one batch of three items shows as 3.
    EXPECT_EQ(f.Label13->Caption(), "Records Found : 3");
}

TEST_F(ReceiptTest, ChecksBeforeTheSaveWriteNothing)
{
    R &f = rec();
    struct Case {
        const char *name;
        std::function<void()> spoil;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no batch", [&] { f.TXTCHLNNO->setText(QString()); }, "Please Enter the no"},
        {"tomorrow", [&] { f.DtpDate->setValue(rt::Variant(days(1))); },
         "Please Enter Start Date Less Than Current Date"},
        {"no item", [&] { f.fa->setRows(2); f.fa->setTextMatrix(1, R::ColDescription, QString()); },
         "You have select one of the item in the list "},
        {"no quantity", [&] { setCell(1, R::ColQty, QStringLiteral("0")); }, "Please Enter Quantity More Than Zero"},
        {"a batch with decimals", [&] { f.TXTCHLNNO->setText(QStringLiteral("2.5")); }, "Batch No Must Be A Whole Number"},
        {"an item gone meanwhile", [&] { db().execute(QStringLiteral("UPDATE ProductMaster SET Description='Fan' WHERE ProductCode=1")); },
         "Item Not Found : FAN-1 / Table Fan"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A refused save leaves the entry open, and Command1[0] would then try to save again
        // instead of starting a new one.
        if (f.Command1[5]->Caption() == "CANCEL")
            f.Command1[5]->raiseClick();
        // Undoes the renaming done by the last case, so that the cases do not depend on their
        // order.
        db().execute(QStringLiteral("UPDATE ProductMaster SET Description='Table Fan' WHERE ProductCode=1"));
        f.Command1[0]->raiseClick();
        item(1, QStringLiteral("FAN-1"), QStringLiteral("5"));
        // The entry is complete up to here, FAN-1 with quantity 5, so a refusal comes from the one
        // thing spoiled.
        c.spoil();
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        f.Command1[0]->raiseClick();
        // Only the last prompt is compared, whether or not the save question came before it. With
        // no prompt at all the index is -1 and value() gives an empty string, which fails the
        // comparison without reading out of range.
        EXPECT_EQ(prompts().value(prompts().size() - 1), c.message);
        EXPECT_EQ(value("select count(*) from wipHeader"), "0");
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
    }
    // Today is accepted.
    f.Command1[5]->raiseClick();
    f.Command1[0]->raiseClick();
    item(1, QStringLiteral("FAN-1"), QStringLiteral("5"));
    save();
    EXPECT_EQ(value("select count(*) from wipHeader"), "1");
}

TEST_F(ReceiptTest, TheListKeepsToReceiptsAndAnEditRewritesThePickedRowInPlace)
{
    R &f = rec();
    const QString today = rt::Date::today().toIso();
    // A production entry inspected in full: rem "N" with lines. A transfer. Another company.
    db().execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, type, clientcode, bno, rem, productcode) VALUES "
                                "(1, ?, 'WIP', 3, 1, 'N', 1), (2, ?, 'Transfer', 3, 2, 'N', 1), (3, ?, 'WIP', 9, 3, 'N', 1)"),
                 {today, today, today});
    // Entry 1 has the type, company and rem of a receipt, but also a material line, which receipts
    // never get.
    db().execute(QStringLiteral("INSERT INTO wipDetail (srno, entryno, MaterialProdCode) VALUES (1, 1, 5)"));
    f.Command1[3]->raiseClick();
    EXPECT_EQ(f.Label13->Caption(), "Records Found : 0");
    f.Command1[5]->raiseClick();

    f.Command1[0]->raiseClick();
    item(1, QStringLiteral("FAN-1"), QStringLiteral("5"));
    save();
    // Entries 1 to 3 are taken, so the receipt is number 4. Its time stamp is kept aside to
    // compare after the edit.
    db().execute(QStringLiteral("CREATE TEMP TABLE made AS SELECT TIMEALL FROM wipHeader WHERE EntryNO=4"));
    pick();
    EXPECT_EQ(f.fa->TextMatrix(1, R::ColItem), "FAN-1");
    EXPECT_EQ(f.fa->TextMatrix(1, R::ColQty), "5");
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_TRUE(f.Command1[2]->Enabled());
    f.Command1[1]->raiseClick();
    setCell(1, R::ColQty, QStringLiteral("6"));
    item(2, QStringLiteral("P-1"), QStringLiteral("2"));
    save();
    // Entry 4 keeps its number and stamp while its quantity goes from 5 to 6. The added item
    // becomes entry 5 and carries the same stamp. The comparison yields 1 only when both stamps
    // are present and equal.
    EXPECT_EQ(rows("select EntryNO, productcode, productqty, TIMEALL=(select TIMEALL from made) from wipHeader "
                   "where EntryNO>3 order by EntryNO"),
              (std::vector<QStringList>{{"4", "1", "6", "1"}, {"5", "2", "2", "1"}}));
    EXPECT_EQ(value("select count(*) from wipDetail where entryno=1"), "1") << "the production entry keeps its lines";

    // Deleting: role 1 refused; then the picked row only.
    run::CurrentRoleId = 1;
    // The second list row is entry 4, as the rows left at the end show; entry 5 stands above it.
    pick(2);
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    run::CurrentRoleId = 3;
    // The refused delete leaves the entry on the screen, so the second attempt needs no new pick.
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    // Entry 5, saved in the same edit as entry 4, stays: a delete takes one row.
    EXPECT_EQ(value("select group_concat(EntryNO) from (select EntryNO from wipHeader order by EntryNO)"), "1,2,3,5");
}

} // namespace

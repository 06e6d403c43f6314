// What is still out on each challan line, from the accepted returns of the inward notes, and the
// balance of the order line a challan line was taken from, through save, edit and delete.

#include "tests/subcontract/challanfixture.h"

#include "subcontract/challanbalance.h"
#include "tests/support/meanwhile.h"
#include "tests/support/serverdb.h"

namespace {

using forms::vbNo;
using forms::vbYes;


// Runs the recompute on a single line of 10 shafts under different sets of notes. A return counts
// when its challan number, date, POSRNO, item and sub-contractor all agree with the line.
TEST_F(ChallanTest, EachOpenLineKeepsWhatTheAcceptedReturnsLeaveOut)
{
    // `returns` stores the notes of the case after the challan is in place; `pending` is the
    // expected outwardpending and rem joined by a blank.
    struct Case {
        const char *name;
        std::function<void()> returns;
        const char *pending;
    };
    // The balance is sent less accepted and is not held at zero: 7 + 5 accepted against 10 gives
    // -2, and a line at or below zero is closed with "Y". With 4 accepted and 3 rejected, 10 - 4 =
    // 6 stays out.
    const std::vector<Case> cases = {
        {"nothing back yet", [] {}, "10 N"},
        {"all accepted", [this] { inward(60, 1, 1, "2010-04-01", 10); }, "0 Y"},
        {"more accepted than sent", [this] { inward(60, 1, 1, "2010-04-01", 7); inward(61, 1, 1, "2010-04-01", 5); },
         "-2 Y"},
        {"part accepted, the rejected quantity does not count", [this] { inward(60, 1, 1, "2010-04-01", 4, 3); },
         "6 N"},
        {"returns of another challan date, line, item or sub-contractor",
         [this] {
             // Each of the four notes differs from the line in one part of the key: date, POSRNO,
             // item, sub-contractor. Each accepts 1, so a key part that was ignored would show up
             // as 9 instead of 10.
             inward(60, 1, 1, "2010-04-02", 1);
             inward(61, 1, 1, "2010-04-01", 1, 0, 2);
             inward(62, 1, 1, "2010-04-01", 1, 0, 1, Flange);
             inward(63, 1, 1, "2010-04-01", 1, 0, 1, Shaft, Kiran);
         },
         "10 N"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one company file and reuse the same entry numbers, so notes left from
        // the previous case would be counted again.
        db().execute("DELETE FROM InvHead");
        db().execute("DELETE FROM InvDtl");
        db().execute("DELETE FROM GINHead");
        db().execute("DELETE FROM GINdetl");
        storedChallan(1, 1, "2010-04-01");
        // storedChallan already writes 10 and "N", which the first and last cases expect.
        // Overwriting them with values no case expects makes a recompute that writes nothing fail.
        db().execute("UPDATE InvDtl SET outwardpending=99, rem='?'");
        c.returns();
        subcontract::RecomputeOutwardPending(db(), 1, 1);
        EXPECT_EQ(value("select printf('%g', outwardpending) || ' ' || rem from InvDtl"), c.pending);
    }
}

// Two lines with the same item and POSRNO cannot be told apart by a return, so the accepted
// quantity is used up in srno order.
TEST_F(ChallanTest, LinesOfOneKeyShareTheReturnsInLineOrderAndClosedLinesStayClosed)
{
    storedChallan(1, 1, "2010-04-01", Precision, 3, 6);
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, POSRNO, productcode, Quantity, BalQty, outwardpending, rem) "
                 "VALUES (1, 1, 2, 1, 100, 4, 4, 4, 'N'), (1, 1, 3, 2, 101, 5, 0, 0, 'Y')");
    inward(60, 1, 1, "2010-04-01", 8);
    inward(61, 1, 1, "2010-04-01", 5, 0, 2, Flange);
    subcontract::RecomputeOutwardPending(db(), 1, 1);
    EXPECT_EQ(rows("select srno, printf('%g', outwardpending), rem from InvDtl order by srno"),
              (std::vector<QStringList>{{"1", "0", "Y"}, {"2", "2", "N"}, {"3", "0", "Y"}}));
}

// A line picked without an order has no order serial to carry, so its own srno is stored as
// POSRNO, and later returns have to quote that number.
TEST_F(ChallanTest, AnItemMasterLineIsKeyedByTheSerialItIsStoredUnder)
{
    R &f = ch();
    startChallan();
    addLine(1, "Shaft", "3");
    addLine(2, "Flange", "9");
    save();
    EXPECT_EQ(rows("select srno, POSRNO, printf('%g', outwardpending), rem from InvDtl order by srno"),
              (std::vector<QStringList>{{"1", "1", "3", "N"}, {"2", "2", "9", "N"}}));
    // Goods back against the second line; the challan saved again is brought to what is still out.
    inward(60, 1, 1, "2010-04-01", 5, 0, 2, Flange);
    // The find frame opens on April, which holds the challan of the 1st, and its first row below
    // the heading is the one challan stored.
    findRow();
    f.Command1[1]->raiseClick();
    dialogs->clear();
    save();
    // Saving again must not reset the line to its full quantity: 9 flanges less the 5 accepted on
    // POSRNO 2 leaves 4, and the shafts keep their 3.
    EXPECT_EQ(rows("select srno, POSRNO, printf('%g', outwardpending), rem from InvDtl order by srno"),
              (std::vector<QStringList>{{"1", "1", "3", "N"}, {"2", "2", "4", "N"}}));
}

// Follows one order line of 20 shafts through save, edit, line removal and delete, checking after
// each step that its balance is 20 less what the stored challan takes.
TEST_F(ChallanTest, TheOrderLineFollowsSaveEditAndDeleteAndIsLeftAloneWithChkTallyY)
{
    // SetUp leaves this at Y, under which a save does not touch orders; N turns the order balance
    // on.
    setting("CHKTALLY", "N");
    storedOrder();
    R &f = ch();
    startChallan();
    addLine(1, "Shaft", "8");
    save();
    // 20 ordered less 8 sent.
    EXPECT_EQ(orderBalance(), "12 N") << "after the save";

    findRow();
    f.Command1[1]->raiseClick();
    // The new quantity is set against the whole order and not against the 12 left over: 20 - 20 =
    // 0 closes the line, where 12 - 20 would have given -8.
    setCell(1, R::ColQty, "20");
    dialogs->clear();
    save();
    EXPECT_EQ(orderBalance(), "0 Y") << "after the edit";

    // An edit that removes the line gives the order line its quantity back.
    findRow();
    f.Command1[1]->raiseClick();
    // A second line without an order link (serial 0) is added first, so that the challan still has
    // a line to save once the shafts are deleted.
    f.fa->setRows(3);
    for (const auto &[col, text] : {std::pair{R::ColPoSrNo, "0"}, std::pair{R::ColPartNo, "FL-2"},
                                    std::pair{R::ColDescription, "Flange 2 in"}, std::pair{R::ColQty, "1"},
                                    std::pair{R::ColProcess, "Turning"}})
        f.fa->setTextMatrix(2, col, QString::fromLatin1(text));
    // The Delete key acts on the selected row, so the shaft line is selected before the key is
    // sent.
    f.fa->Select(1, R::ColQty);
    dialogs->clear();
    // The confirmation box opens inside KeyDown, so its answer has to be queued beforehand.
    dialogs->answer(vbYes);
    int del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    save();
    EXPECT_EQ(orderBalance(), "20 N") << "after an edit dropping the line";

    findRow();
    f.Command1[1]->raiseClick();
    // Cuts the grid back to its heading and one line; addLine then turns that flange line into a
    // shaft line on the order, and 20 - 5 leaves 15.
    f.fa->setRows(2);
    addLine(1, "Shaft", "5");
    save();
    EXPECT_EQ(orderBalance(), "15 N");
    findRow();
    pressAnswering(f.Command1[2], {vbYes});
    // The question is the one box a successful delete shows; there is no message afterwards.
    EXPECT_EQ(prompts(), QStringList{"Are You Sure?"});
    EXPECT_EQ(value("select count(*) from InvHead"), "0");
    EXPECT_EQ(orderBalance(), "20 N") << "after the delete";

    setting("CHKTALLY", "Y");
    // 17 matches neither the full order (20) nor any result of taking off 2 (18 from 20, or 15
    // from 17), so it can remain only if the order line is not written.
    db().execute("UPDATE PODetail SET BalQty=17");
    startChallan();
    addLine(1, "Shaft", "2");
    // The line names the order line as an order-line pick would.
    f.fa->setTextMatrix(1, R::ColPoSrNo, "3");
    // Serial, number and date together name the order line; the date is typed day first, though
    // the order stores 2010-03-20.
    f.fa->setTextMatrix(1, R::ColPoNo, "W-9");
    f.fa->setTextMatrix(1, R::ColPoDate, "20/03/2010");
    save();
    // The link is still stored on the challan line; it is the order's balance that is left alone.
    EXPECT_EQ(value("select pono || ' ' || printf('%g', POSRNO) from InvDtl"), "W-9 3");
    EXPECT_EQ(orderBalance(), "17 N") << "CHKTALLY Y leaves the order line alone";
}

// Lines quoting two orders of one serial: each order's line follows its own challan line, an
// order number typed in another letter case naming the same order.
TEST_F(ChallanTest, EachQuotedOrderLineFollowsItsOwnChallanLine)
{
    setting("CHKTALLY", "N");
    // Both orders have the same party, date, item and serial 3, so nothing but the order number
    // separates them.
    storedOrder(50, "W-9", 20);
    storedOrder(51, "W-10", 30);
    R &f = ch();
    startChallan();
    const struct {
        int row;
        const char *quantity, *order;
    } lines[] = {{1, "8", "W-9"}, {2, "5", "w-10"}};
    for (const auto &l : lines) {
        // The pick may fill in either order, so the three order cells are overwritten afterwards
        // with the one this line is meant to quote.
        addLine(l.row, "Shaft", l.quantity);
        f.fa->setTextMatrix(l.row, R::ColPoSrNo, "3");
        f.fa->setTextMatrix(l.row, R::ColPoNo, QString::fromLatin1(l.order));
        f.fa->setTextMatrix(l.row, R::ColPoDate, "20/03/2010");
    }
    save();
    EXPECT_EQ(value("select count(*) from InvDtl"), "2");
    // 20 - 8 = 12 and 30 - 5 = 25. If the lines were added up by serial alone, both would lose 13.
    EXPECT_EQ(orderBalance(50), "12 N");
    EXPECT_EQ(orderBalance(51), "25 N");
}

// On a server another desk's order saved under the number and date a line quotes, while the
// challan is saved, could miss the challan's line as the challan missed it: the challan waits for
// an order's save in progress under its number (a new order, or an older one edited to the
// number), and once that is in, works it out too.
TEST_F(ChallanTest, AChallanWaitsForAnOrderOfItsNumberInProgressAndThenWorksItOut)
{
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    const QString locked = QStringLiteral("Could not update; the file is currently locked by another workstation. "
                                          "Try again when its save has finished.");
    setting("CHKTALLY", "N");
    storedOrder(50, "W-9", 20);
    // The second case renames this order to W-9, so it has to exist under its old number first.
    storedOrder(40, "W-7", 20);
    // `locks` are the named locks the other desk holds and `statements` the rows it has written
    // but not committed. The names carry the party and the order number in lower case; an edit
    // holds both the old and the new number, so challans quoting either one wait.
    const struct {
        const char *name;
        int entry;
        QStringList locks;
        std::vector<const char *> statements;
    } cases[] = {
        {"a new order W-9", 60, {"number:poheader", "supplierorder:20:w-9"},
         {"INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES (60, 'IPO', 20, 'W-9', '2010-03-20')",
          "INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem) VALUES "
          "(60, 'W-9', 'W-9', 3, 20, 100, 20, 20, 'N')"}},
        {"order W-7 edited to W-9", 40, {"document:poheader:40", "number:poheader", "supplierorder:20:w-7", "supplierorder:20:w-9"},
         {"UPDATE POHeader SET PONo='W-9' WHERE entryno=40", "UPDATE PODetail SET PONO='W-9', PONO1='W-9' WHERE entryno=40"}},
    };
    // A second connection to the same database plays the other desk, since locks and uncommitted
    // rows have to belong to another session.
    data::Connection other;
    other.open(db().fileName());
    // A short wait on both connections makes the blocked save give up quickly instead of stalling
    // the test.
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    R &f = ch();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The transaction has to be open while the challan is being saved, and it is committed
            // by hand at the end of this block.
            data::Transaction held(other);
            testsupport::saveInProgressOnAnotherDesk(other, c.locks, c.statements);
            startChallan();
            addLine(1, "Shaft", "8");
            f.fa->setTextMatrix(1, R::ColPoSrNo, "3");
            f.fa->setTextMatrix(1, R::ColPoNo, "W-9");
            f.fa->setTextMatrix(1, R::ColPoDate, "20/03/2010");
            dialogs->clear();
            // One answer for the save question and one for the refusal that follows it.
            dialogs->answer(forms::vbYes);
            dialogs->answer(forms::vbOK);
            f.Command1[0]->raiseClick();
            // Index 0 is the save question, so the refusal is the second message.
            EXPECT_EQ(prompts().value(1), locked) << prompts().join(QLatin1Char('|')).toStdString();
            // The refused save leaves no header behind, and the entry stays on screen to be saved
            // again below.
            EXPECT_EQ(value("select count(*) from InvHead"), "0");
            held.commit();
        }
        // Saved again as typed, once the order is in.
        save();
        // Both orders now carry number W-9 and serial 3, so the same 8 shafts are taken from each:
        // 20 - 8 = 12 twice.
        EXPECT_EQ(orderBalance(50), "12 N");
        EXPECT_EQ(orderBalance(c.entry), "12 N") << "the other desk's order counts the challan";
        // Clears the challan and restores the balances for the next case; the orders themselves
        // stay, so order 60 is still there in the second round.
        db().execute("DELETE FROM InvDtl");
        db().execute("DELETE FROM InvHead");
        db().execute("UPDATE PODetail SET BalQty=quantity");
    }
    other.close();
}

// Loads a challan with every field filled and saves it unchanged, to show that neither loading nor
// saving replaces stored values with defaults.
TEST_F(ChallanTest, AShownChallanSavedAgainKeepsWhatItStored)
{
    storedChallan(5, 3, "2010-04-10");
    // The values are picked to differ from what the screen would propose: a due date of 30 June,
    // where 30 credit days from 10 April would give 10 May, and a project name other than the
    // usual one.
    db().execute("UPDATE InvHead SET dtpcrday='2010-06-30', txtnoofbox=30, projectname='Delivery Challan', acno=8, "
                 "ledgercode=10, SubPo='45', Total=10, remark='R', txtpackig2='DC 4 of 2/4'");
    db().execute("UPDATE InvDtl SET FID=1.5, FTHK=2, ROD=3, RID=4, RTHK=5, Size2='D-1', size1='note', UnitCode=1, "
                 "processcode=2, Rate=3, Amount=30");
    R &f = ch();
    f.DTPicker3->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, 1)));
    findRow();
    EXPECT_EQ(f.txtcustname->Text(), "Precision Works");
    EXPECT_EQ(f.dtpcrday->date(), rt::Date::fromYmd(2010, 6, 30)) << "the stored due date, not 30 days on";
    EXPECT_EQ(f.Projectname->Text(), "Delivery Challan");
    // The screen shows names for stored codes: account 8 reads "Job Work" and ledger code 10 reads
    // "Acme Engineering". Saving has to turn them back into the same codes.
    EXPECT_EQ(f.cmbvtype->Text(), "Job Work");
    EXPECT_EQ(f.cmbTax1->Text(), "Acme Engineering");
    EXPECT_EQ(f.txtpo->Text(), "45");
    // Some columns are fed from fields with other names: FID 1.5 appears under ColStock and size1
    // under ColRemark. Unit 1 and process 2 are shown as NOS and Plating.
    EXPECT_EQ(gridRow(1, {R::ColPoSrNo, R::ColPartNo, R::ColDrgNo, R::ColStock, R::ColThk, R::ColRod, R::ColId,
                          R::ColRThk, R::ColQty, R::ColUnit, R::ColProcess, R::ColRate, R::ColAmount, R::ColRemark,
                          R::ColClose}),
              (QStringList{"1", "SH-1", "D-1", "1.5", "2", "3", "4", "5", "10", "NOS", "Plating", "3", "30", "note", "N"}));
    EXPECT_EQ(f.fa->Rows(), 2) << "a challan of one line gives no extra empty row";
    f.Command1[1]->raiseClick();
    // The project name cannot be changed in EDIT, yet it must still be written back, as the header
    // query below checks.
    EXPECT_FALSE(f.Projectname->isEnabled());
    save();
    EXPECT_EQ(prompts().at(1), "Challan No 3 Updated Successfully");
    EXPECT_EQ(rows("select ENTRYNO, chlnno, dtpcrday, projectname, acno, ledgercode, SubPo from InvHead"),
              (std::vector<QStringList>{{"5", "3", "30/06/2010", "Delivery Challan", "8", "10", "45"}}));
    EXPECT_EQ(rows("select FID, FTHK, ROD, RID, RTHK, Size2, size1, UnitCode, processcode from InvDtl"),
              (std::vector<QStringList>{{"1.5", "2", "3", "4", "5", "D-1", "note", "1", "2"}}));
}

// Goes through the outcomes of a delete on two challans: refused by role, refused because a note
// quotes the challan, declined, and carried out.
TEST_F(ChallanTest, DeletesAskFirstAndAreRefusedForRoleOneAndForAQuotedChallan)
{
    storedChallan(1, 1, "2010-04-05");
    storedChallan(2, 2, "2010-04-06");
    inward(60, 1, 1, "2010-04-05", 2);
    R &f = ch();
    run::CurrentRoleId = 1;
    // Row 1 is the later challan, 2, which no note quotes, so the role alone can be the reason for
    // the refusal.
    findRow(1);   // challan 2, the list is newest first
    ASSERT_EQ(f.txtchlnno->Text(), "2");
    pressAnswering(f.Command1[2], {vbYes});
    // The role is checked after the question has been answered, so both messages appear in this
    // order.
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(value("select count(*) from InvHead"), "2");

    run::CurrentRoleId = 2;
    // Leaves the shown challan before another is looked up.
    f.Command1[5]->raiseClick();
    findRow(2);
    ASSERT_EQ(f.txtchlnno->Text(), "1");
    pressAnswering(f.Command1[2], {vbYes});
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?",
                                      "You Have Related Record To This In Another Record. Delete Those First."}));
    // The refusal comes before anything is removed, so the quoted challan still has its line.
    EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=1"), "1");

    f.Command1[5]->raiseClick();
    findRow(1);
    pressAnswering(f.Command1[2], {vbNo});
    EXPECT_EQ(value("select count(*) from InvHead"), "2") << "No keeps it";
    // Answered directly here, so the list of messages is not started afresh: the two questions
    // counted below are the one answered No and the one answered Yes.
    dialogs->answer(vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Are You Sure?"})) << "no message after a delete";
    EXPECT_EQ(rows("select ENTRYNO from InvHead"), (std::vector<QStringList>{{"1"}}));
    EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=2"), "0");
    // The button is back at ADD, so the screen is in browse mode again after the delete.
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

// Checks the rule twice: at the controls, which are locked in EDIT, and in the save, which refuses
// even when the text is changed in code. A challan with no returns may be renumbered, as long as
// the number is free.
TEST_F(ChallanTest, AChallanTheReturnsQuoteKeepsItsNumberAndPartyAndAnEditedNumberIsCheckedForDuplicates)
{
    // Challan 1 sent 10 shafts; 6 came back accepted, so 4 are still out.
    storedChallan(1, 1, "2010-04-05");
    storedChallan(2, 2, "2010-04-06");
    inward(60, 1, 1, "2010-04-05", 6);
    // storedChallan leaves the process empty, so it is filled in here before the challans are
    // edited and saved.
    db().execute("UPDATE InvDtl SET processcode=1");
    subcontract::RecomputeOutwardPending(db(), 1, 1);
    ASSERT_EQ(value("select printf('%g', outwardpending) || ' ' || rem from InvDtl where ENTRYNO=1"), "4 N");
    R &f = ch();
    // The list is newest first, so challan 1 is in the second row.
    findRow(2);
    ASSERT_EQ(f.txtchlnno->Text(), "1");
    f.Command1[1]->raiseClick();
    EXPECT_TRUE(f.txtchlnno->Locked()) << "the returns quote the number";
    // Typed as a user would, so the lock applies; the forced cases below use setText, which gets
    // past it.
    type(f.txtchlnno, "7");
    EXPECT_EQ(f.txtchlnno->Text(), "1");
    type(f.txtcustname, "K");   // no sub-contractor lookup opens
    EXPECT_EQ(f.txtcustname->Text(), "Precision Works");

    // Forced past the locks, the save is refused and keeps what was typed.
    struct Forced {
        // One change made behind the locks, with the name shown if it fails.
        const char *name;
        std::function<void()> change;
    };
    const std::vector<Forced> forced = {
        {"another number", [&] { f.txtchlnno->setText(QStringLiteral("7")); }},
        {"another sub-contractor", [&] { f.txtcustname->setText(QStringLiteral("Kiran Platers")); }},
    };
    for (const Forced &c : forced) {
        SCOPED_TRACE(c.name);
        // Both fields go back to their stored values first, so each round changes just one of
        // them.
        f.txtchlnno->setText(QStringLiteral("1"));
        f.txtcustname->setText(QStringLiteral("Precision Works"));
        c.change();
        pressAnswering(f.Command1[0], {vbYes, forms::vbOK});
        EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...",
                                          "You Have Related Record To This In Another Record. Delete Those First."}));
        // The caption still reads SAVE, so the refusal has not thrown the entry away.
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
        EXPECT_EQ(rows("select ENTRYNO, chlnno, partycode from InvHead order by ENTRYNO"),
                  (std::vector<QStringList>{{"1", "1", "20"}, {"2", "2", "20"}}));
    }
    // Saved as it stands, the returns still count: 4 out, not 10.
    f.txtchlnno->setText(QStringLiteral("1"));
    f.txtcustname->setText(QStringLiteral("Precision Works"));
    // Drops the earlier messages, so index 1 below is the result of this save and index 0 its
    // question.
    dialogs->clear();
    save();
    EXPECT_EQ(prompts().value(1), "Challan No 1 Updated Successfully");
    // 10 sent less 6 accepted. A save that rewrote the line without counting the returns would
    // show 10.
    EXPECT_EQ(value("select printf('%g', outwardpending) || ' ' || rem from InvDtl where ENTRYNO=1"), "4 N");
    EXPECT_FALSE(f.txtchlnno->Locked()) << "browse mode lifts the lock";

    // Challan 2 has no returns: its number may change, but not onto challan 1's.
    findRow(1);
    ASSERT_EQ(f.txtchlnno->Text(), "2");
    f.Command1[1]->raiseClick();
    EXPECT_FALSE(f.txtchlnno->Locked());
    // Emptied first so that the typed digit is the whole number.
    f.txtchlnno->setText(QString());
    type(f.txtchlnno, "1");
    dialogs->clear();
    f.Command1[0]->raiseClick();
    // The duplicate is found before the save question is asked, so this is the sole message.
    EXPECT_EQ(prompts(), (QStringList{"You Allready Enter This Challan No."}));
    EXPECT_EQ(value("select count(*) from InvHead where chlnno=1"), "1");
    f.txtchlnno->setText(QString());
    type(f.txtchlnno, "3");
    dialogs->clear();
    save();
    EXPECT_EQ(prompts().value(1), "Challan No 3 Updated Successfully");
    EXPECT_EQ(rows("select ENTRYNO, chlnno from InvHead order by ENTRYNO"),
              (std::vector<QStringList>{{"1", "1"}, {"2", "3"}}));
}

// Challan 1 of 01/04 sent 10 shafts (POSRNO 1) and 5 bushes (POSRNO 2); a note accepted 6 shafts,
// so 4 are still out. The returns are matched on the challan's date and each quoted line's item
// and POSRNO as well as its number: an edit that would change any of them, or drop the quoted
// line, is refused with the number's refusal and keeps the entry; what the returns do not name
// (the bushes, the shafts' quantity) may change.
TEST_F(ChallanTest, AChallanTheReturnsQuoteKeepsItsDateAndEachQuotedLinesItemAndPosrno)
{
    storedChallan(1, 1, "2010-04-01");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, POSRNO, productcode, Quantity, BalQty, outwardpending, rem) "
                 "VALUES (1, 1, 2, 2, 102, 5, 5, 5, 'N')");
    db().execute("UPDATE InvDtl SET processcode=1");
    inward(60, 1, 1, "2010-04-01", 6);
    subcontract::RecomputeOutwardPending(db(), 1, 1);
    // The stored state each refusal must leave untouched: 10 - 6 = 4 shafts out, and the 5 bushes
    // whole.
    const std::vector<QStringList> before = {{"1", "1", "100", "10", "4", "N"}, {"2", "2", "102", "5", "5", "N"}};
    const QString lines = QStringLiteral("select srno, POSRNO, productcode, printf('%g', Quantity), "
                                         "printf('%g', outwardpending), rem from InvDtl where ENTRYNO=1 order by srno");
    ASSERT_EQ(rows(lines), before);
    R &f = ch();

    // `change` is applied to the challan in EDIT, before the save that has to be refused.
    struct Refused {
        const char *name;
        std::function<void()> change;
    };
    const std::vector<Refused> refused = {
        {"a new date", [&] {
             // The control is disabled, but a value set in code still reaches it, which puts the
             // save's own check to the test.
             EXPECT_FALSE(f.DTPCust->isEnabled()) << "the returns quote the date";
             f.DTPCust->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, 2)));
         }},
        {"the shaft line removed", [&] {
             // Deleting row 1 moves the bushes up into it, which the assertion below uses to prove
             // that the shaft line has gone from the entry.
             f.fa->Select(1, R::ColQty);
             dialogs->answer(vbYes);
             int key = forms::vbKeyDelete;
             f.fa->KeyDown(key, 0);
             ASSERT_EQ(f.fa->TextMatrix(1, R::ColPartNo), "BU-3");
         }},
        {"the shaft line's item", [&] {
             // The quantity and POSRNO stay as they were, so the changed item is what the save has
             // to notice.
             pickItem(1, "Flange");
             ASSERT_EQ(f.fa->TextMatrix(1, R::ColPartNo), "FL-2");
         }},
        {"the shaft line's POSRNO", [&] { setCell(1, R::ColPoSrNo, "3"); }},
    };
    for (const Refused &c : refused) {
        SCOPED_TRACE(c.name);
        // The challan is loaded anew for each case, so an earlier refused change cannot carry
        // over.
        findRow(1);
        ASSERT_EQ(f.txtchlnno->Text(), "1");
        f.Command1[1]->raiseClick();
        c.change();
        // Clears what the change itself asked, such as the question before a row is deleted.
        dialogs->clear();
        pressAnswering(f.Command1[0], {vbYes, forms::vbOK});
        EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...",
                                          "You Have Related Record To This In Another Record. Delete Those First."}));
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
        EXPECT_EQ(rows(lines), before);
        EXPECT_EQ(value("select chlndt from InvHead where ENTRYNO=1"), "01/04/2010");
        // The refused entry is still open in EDIT and has to be abandoned before the next lookup.
        f.Command1[5]->raiseClick();
    }
    f.Command1[0]->raiseClick();
    // The date was disabled for the quoted challan; a new entry must not inherit that state.
    EXPECT_TRUE(f.DTPCust->isEnabled()) << "ADD lifts the lock";
    f.Command1[5]->raiseClick();

    // The bushes removed and the shafts made 12: saved, and the 6 back still count.
    findRow(1);
    f.Command1[1]->raiseClick();
    // Quantity is not part of what the returns match on, so it may change: 12 - 6 leaves 6 out.
    setCell(1, R::ColQty, "12");
    // The bushes are in row 2, and no note names them, so this deletion is accepted.
    f.fa->Select(2, R::ColQty);
    dialogs->answer(vbYes);
    int key = forms::vbKeyDelete;
    f.fa->KeyDown(key, 0);
    dialogs->clear();
    save();
    EXPECT_EQ(prompts().value(1), "Challan No 1 Updated Successfully");
    EXPECT_EQ(rows(lines), (std::vector<QStringList>{{"1", "1", "100", "12", "6", "N"}}));

    // A challan no note quotes keeps its date open.
    storedChallan(2, 2, "2010-04-06");
    db().execute("UPDATE InvDtl SET processcode=1");
    // The newer challan 2 is now in the first row.
    findRow(1);
    ASSERT_EQ(f.txtchlnno->Text(), "2");
    f.Command1[1]->raiseClick();
    EXPECT_TRUE(f.DTPCust->isEnabled());
    // With no note quoting it, the new date is saved, where the same kind of change was refused
    // for challan 1.
    f.DTPCust->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, 7)));
    dialogs->clear();
    save();
    EXPECT_EQ(prompts().value(1), "Challan No 2 Updated Successfully");
    EXPECT_EQ(value("select chlndt from InvHead where ENTRYNO=2"), "07/04/2010");
}

// A line the returns settled is shown open ("N") on EDIT, not closed by hand: saved again, it
// stays the returns' to settle, so a note edited down afterwards opens it again. A line closed by
// hand (stored with BalQty 0) still shows and saves "Y".
TEST_F(ChallanTest, ALineTheReturnsSettledIsSavedAgainAsTheirsNotClosedByHand)
{
    storedChallan(1, 1, "2010-04-01");
    // The line closed by hand: BalQty 0 is what marks it, since a line closed by returns also has
    // outwardpending 0 and rem "Y".
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, POSRNO, productcode, Quantity, BalQty, outwardpending, rem) "
                 "VALUES (1, 1, 2, 2, 102, 5, 0, 0, 'Y')");
    db().execute("UPDATE InvDtl SET processcode=1");
    inward(60, 1, 1, "2010-04-01", 10);
    subcontract::RecomputeOutwardPending(db(), 1, 1);
    const QString lines = QStringLiteral("select srno, printf('%g', BalQty), printf('%g', outwardpending), rem from InvDtl "
                                         "where ENTRYNO=1 order by srno");
    // Both lines read 0 and "Y"; BalQty tells them apart, 10 for the settled line and 0 for the
    // one closed by hand.
    ASSERT_EQ(rows(lines), (std::vector<QStringList>{{"1", "10", "0", "Y"}, {"2", "0", "0", "Y"}}));
    R &f = ch();
    findRow(1);
    // The Close column follows BalQty and not the stored rem. Showing "Y" here would make the next
    // save store the line as closed by hand.
    EXPECT_EQ(gridRow(1, {R::ColPartNo, R::ColClose}), (QStringList{"SH-1", "N"}));
    EXPECT_EQ(gridRow(2, {R::ColPartNo, R::ColClose}), (QStringList{"BU-3", "Y"}));
    f.Command1[1]->raiseClick();
    save();
    ASSERT_EQ(prompts().value(1), "Challan No 1 Updated Successfully");
    EXPECT_EQ(rows(lines), (std::vector<QStringList>{{"1", "10", "0", "Y"}, {"2", "0", "0", "Y"}}));

    // The note edited down to 6, as its save recomputes the challan.
    db().execute("UPDATE GINdetl SET okqty=6");
    subcontract::RecomputeOutwardPending(db(), 1, 1);
    EXPECT_EQ(rows(lines), (std::vector<QStringList>{{"1", "10", "4", "N"}, {"2", "0", "0", "Y"}}));
}

} // namespace

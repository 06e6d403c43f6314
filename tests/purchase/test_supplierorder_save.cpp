// The supplier order's save: the checks in their order, the numbers taken inside the write, the
// head and lines as stored, and the open quantity of every line worked out from what goods inward
// (or, by setting, the 57F4 challans) accepted against it.

#include "tests/purchase/supplierorderfixture.h"

#include "common/words.h"
#include "platform/data/locks.h"
#include "tests/support/serverdb.h"

#include <functional>

namespace {

using forms::vbInformation;
using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// One case per check, each with an entry that passes the checks before it. A supplier's own number
// is refused whatever its year, while another supplier's number is refused only within the present
// year.
TEST_F(SupplierOrderTest, TheChecksRefuseInTheirOrderWordForWord)
{
    // Used numbers: 45 of Steel Traders a year ago, 46 of Metal Mart in this year, 47 of Metal
    // Mart a year ago.
    storedOrder(500, "45", Steel, "2011-06-01");
    storedOrder(501, "46", Metal, "2012-05-01");
    storedOrder(502, "47", Metal, "2011-05-01");
    // A null supplier means none is picked, and a null message means the order must be saved. The
    // flag says whether a line is entered, so that the check for an empty grid is reached with a
    // good number.
    const struct {
        const char *name;
        const char *supplier;   // nullptr: none picked
        const char *number;
        bool line;
        const char *message;    // nullptr: saved
        int icon;
    } cases[] = {
        {"no supplier, before the number is looked at", nullptr, "", false, "Please Select Customer Name From List",
         vbInformation},
        {"no number", "Steel", "", true, "Can not Record,becouse PO Number Is Blank", 0},
        {"the supplier's own number of another year", "Steel", "45", true, "You Allready Enter This PO No.", 0},
        {"another supplier's number in the year", "Steel", "46", true, "You Allready Enter This PO No.", 0},
        {"no line", "Steel", "50", false, "Fill One of PartNumber In List", 0},
        {"another supplier's number of another year", "Steel", "47", true, nullptr, vbInformation},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frmPOIssue &f = po();
        if (c.supplier) {
            startOrder(c.supplier, c.number);
        } else {
            // startOrder would pick a supplier, so this case presses ADD itself and leaves the box
            // empty.
            f.Command1[0]->raiseClick();
            f.txtPO->setText(c.number);
        }
        if (c.line)
            addLine(1, "MS Round 10", "4");
        dialogs->clear();
        if (c.message) {
            // A single OK is enough because the refusals come before the save question. A check
            // moved behind that question would change the prompts seen here.
            dialogs->answer(vbOK);
            f.Command1[0]->raiseClick();
            EXPECT_EQ(prompts(), QStringList{c.message});
            EXPECT_EQ(messages().front().icon(), c.icon);
            EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
            // The refused entry stays open, so it is cancelled to let the next case start from an
            // idle screen.
            f.Command1[5]->raiseClick();
        } else {
            save();
            EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully",
                                              "Preview Purchase Order..."}));
        }
    }
    // The three stored orders and the one that passed. A refused order must not leave a head
    // behind.
    EXPECT_EQ(value("select count(*) from POHeader"), "4");
}

// An order saved again under its own number finds its own row and has to skip it. With the setting
// at null the check does not run at all, so the same supplier can hold number 45 twice.
TEST_F(SupplierOrderTest, TheDuplicateCheckSparesTheEditedOrderAndIsOffUnlessTheSettingSaysN)
{
    storedOrder(678, "45");
    editOrder(678);
    dialogs->clear();
    save();
    EXPECT_EQ(prompts().value(1), "Record Updated Successfully") << "an order is no duplicate of itself";

    setting("chkduplicateposave", rt::Variant::null());
    startOrder("Steel", "45");
    addLine(1, "MS Round 20", "3");
    dialogs->clear();
    save();
    EXPECT_EQ(prompts().value(1), "Record Updated Successfully");
    EXPECT_EQ(value("select count(*) from POHeader where PONo='45' and CustCode=20"), "2");
}

// The numbers on the screen are a forecast. The ones that count are taken at the save, so two
// desks that were shown the same number still end up with different ones.
TEST_F(SupplierOrderTest, AutomaticNumberingTakesTheNumberAtSaveAndAnEditKeepsIt)
{
    setting("invno", "Y");
    // Order 31 lies in the year before and 32 has another type, so neither 90 nor 70 counts and
    // the next number is 14 + 1. Entry numbers run over all the heads, so the next is 32 + 1.
    db().execute("INSERT INTO POHeader (entryno, potype, PONo, PONUMBER, PoDate) VALUES "
                 "(30, 'IPO', '14', 14, '2012-05-01'), (31, 'IPO', '90', 90, '2011-05-01'), "
                 "(32, 'EI', '70', 70, '2012-05-01')");
    frmPOIssue &f = po();
    startOrder("Steel", QString());
    EXPECT_TRUE(f.txtPO->Locked());
    EXPECT_EQ(f.txtPO->Text(), "15") << "the year's supplier orders only";
    EXPECT_EQ(f.txtEntryno->Text(), "33");
    addLine(1, "MS Round 10", "4");
    // Another desk saves order 15 meanwhile.
    db().execute("INSERT INTO POHeader (entryno, potype, PONo, PONUMBER, PoDate, CustCode) VALUES "
                 "(33, 'IPO', '15', 15, '2012-06-01', 21)");
    db().execute("INSERT INTO PODetail (entryno, PONO, SRNO, productcode, quantity) VALUES (33, '15', 1, 200, 1)");
    save();
    // Entry 33 and number 15 were both taken by the other desk after the screen showed them, so
    // the save moves on to 34 and 16.
    EXPECT_EQ(rows("select entryno, PONo, PONUMBER, CustCode from POHeader where entryno=34"),
              (std::vector<QStringList>{{"34", "16", "16", "20"}}));
    // The lines must carry the numbers taken at the save, in PONO as well as PONO1, and not the 15
    // that the screen showed.
    EXPECT_EQ(rows("select entryno, PONO, PONO1, SRNO from PODetail where entryno=34"),
              (std::vector<QStringList>{{"34", "16", "16", "1"}}));

    editOrder(34);
    setCell(1, frmPOIssue::ColQty, "8");
    save();
    // The edit rewrites entry 34 under number 16. Taking new numbers here would have left a second
    // order or renumbered this one.
    EXPECT_EQ(rows("select entryno, PONo from POHeader where entryno>=33 order by entryno"),
              (std::vector<QStringList>{{"33", "15"}, {"34", "16"}}));
    EXPECT_EQ(value("select quantity from PODetail where entryno=34"), "8");
}

// Fills nearly every box with a value of its own, so that two fields stored in each other's column
// would show. Outer blanks test the trimming, and the quotes must reach the table unchanged.
TEST_F(SupplierOrderTest, TheSaveWritesHeadAndLinesAsTheScreenHoldsThem)
{
    // The screen shows the requisition's number 31, but the order stores its entry number 9. Its
    // client 3 goes to the head and to both lines.
    db().execute("INSERT INTO Requhead (entryno, Requno, Requdate, clientcode) VALUES (9, 31, '2012-06-01', 3)");
    db().execute("INSERT INTO GradeMst (GradeNo, GradeName) VALUES (1, 'EN8')");
    frmPOIssue &f = po();
    startOrder("Steel", " 45 ");
    f.txtammdno->setText("3");
    f.txtbuyername->setText("R. Joshi");
    f.txtyourRef->setText("  Qtn 'A' of 2 June ");
    f.txtKindAttn->setText(" Mr. Rao ");
    f.txtdrawcharg->setText("2.5");
    f.txtProjNo->setText("P-7");
    f.txtprojname->setText("Press line");
    pickInLookup("31");
    f.cmdRequ->raiseClick();
    EXPECT_EQ(f.txtrequno->Text(), "31");
    addLine(1, "MS Round 10", "10");
    setCell(1, frmPOIssue::ColDisc, "10");
    setCell(1, frmPOIssue::ColGrade, "EN8");
    // Row 2 left empty: row 3's line is line 2.
    f.fa->setRows(4);
    // Empty rows are passed over and do not use up a serial, so the lines are stored without a
    // gap.
    addLine(3, "MS Round 20", "2.5");
    f.txtpayment->setText("  45 DAYS  ");
    f.txtexed->setText("Extra 12.36%");
    f.cmdtermCondition->raiseClick();
    pickInLookup("Purchase VAT");
    int key = 'P';
    f.cmbTax->KeyPress(key);
    f.txtfreight->setText("To pay");
    f.txtoctroi->setText("Nil");
    f.txtother->setText("By road");
    f.txtpandf->setText("Packing extra");
    f.txtdelsch->setText("Within 2 weeks");
    f.txtremark->setText("Supplier's \"urgent\" 'rush'");
    save();
    // The total is 112.5 + 100 = 212.5, and 12.5 percent of it, 26.5625, is stored as the whole
    // 27. This helper gives the date as day, month and year, and a NULL as <null>, which here
    // shows that poactive is not written.
    EXPECT_EQ(rows("select entryno, potype, CustCode, PONo, PONUMBER, PoDate, oano, amendmentno, buyerNm, YourRef, "
                   "KindAttn, drawingPer, prjno, prjdescr, requentryno, clientcode, usercode, TotalAmt, payment, "
                   "exedcess, vat, Freight, octroi, other, txtpandf, deliveryschdt, remark, poclose, poactive "
                   "from POHeader"),
              (std::vector<QStringList>{{"1", "IPO", "20", "45", "45", "15/06/2012", "60", "3", "R. Joshi",
                                         "Qtn 'A' of 2 June", "Mr. Rao", "2.5", "P-7", "Press line", "9", "3", "1",
                                         "212.5", "45 DAYS", "Extra 12.36%", "27", "To pay", "Nil", "By road",
                                         "Packing extra", "Within 2 weeks", "Supplier's \"urgent\" 'rush'", "0",
                                         "<null>"}}));
    // The expected words come from the same function, so this checks that the stored total and its
    // words agree, not how the words are formed.
    EXPECT_EQ(value("select Amtword from POHeader"), AmountInWords(212.5)) << "the total in words";
    // On a new order the open quantity starts at the ordered quantity and the line is not closed.
    // A line without a discount stores 0, and one without a grade stores an empty text.
    EXPECT_EQ(rows("select entryno, PONO, PONO1, SRNO, clientcode, custcode, productcode, gradename, quantity, unitcode, "
                   "Rate, disc, amount, rem, BalQty from PODetail order by SRNO"),
              (std::vector<QStringList>{{"1", "45", "45", "1", "3", "20", "200", "EN8", "10", "2", "12.5", "10",
                                         "112.5", "N", "10"},
                                        {"1", "45", "45", "2", "3", "20", "201", "", "2.5", "2", "40", "0", "100",
                                         "N", "2.5"}}));
}

// The open quantity of line 1 (ordered 10) after each stored fact, saved through the screen.
TEST_F(SupplierOrderTest, OpenQuantitiesFollowWhatWasAcceptedAgainstTheLine)
{
    storedOrder();
    // Open is ordered less accepted: 10 - 4 = 6, then 10 - 12 = -2, which closes the line by
    // itself. Closing by hand sets the open quantity to 0, and taking that back has it worked out
    // anew from the receipts, giving -2 and closed again.
    const struct {
        const char *name;
        double accepted;      // on a note quoting line 1 (cumulative)
        const char *close;    // the Close cell
        const char *balance;
    } cases[] = {
        {"4 accepted", 4, "N", "6 N"},
        {"12 accepted in all", 12, "N", "-2 Y"},
        {"closed by hand", 12, "Y", "0 Y"},
        {"reopened", 12, "N", "-2 Y"},
    };
    setting("G", "Y");
    double received = 0;
    int note = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases give running totals, but a note stores its own quantity, so just the
        // difference is added: 4, then 8. Cases that stay at 12 add no note.
        if (c.accepted > received) {
            receipt(note++, Round10, "45", "2012-06-15", 1, c.accepted - received);
            received = c.accepted;
        }
        // A receipt alone does not change the stored balance in this test; it is the save of the
        // order that works it out again.
        editOrder(678);
        setCell(1, frmPOIssue::ColClose, c.close);
        save();
        // The helper returns the open quantity and the closed mark in one text, so "6 N" is 6 open
        // and not closed.
        EXPECT_EQ(balance(678, 1), c.balance);
        EXPECT_EQ(balance(678, 2), "5 N") << "the other line has no receipt";
        po().Command1[5]->raiseClick();
    }
    // Receipts of another supplier, another order date or another serial do not count.
    receipt(20, Round10, "45", "2012-06-15", 1, 1, Metal);
    receipt(21, Round10, "45", "2012-06-16", 1, 1);
    receipt(22, Round10, "45", "2012-06-15", 2, 1);
    editOrder(678);
    save();
    EXPECT_EQ(balance(678, 1), "-2 Y");
}

TEST_F(SupplierOrderTest, WithChkTallyNTheChallansCountInsteadOfGoodsInward)
{
    setting("CHKTALLY", "N");
    storedOrder();
    receipt(1, Round10, "45", "2012-06-15", 1, 9);
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, entrytype, partycode) VALUES (70, 7, 'Outward', 20)");
    // The challan line is tied to the order line by number, serial and date, and to the supplier
    // through the party on its head.
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, Productcode, pono, POSRNO, podate, quantity) VALUES "
                 "(70, 7, 200, '45', 1, '2012-06-15', 3)");
    editOrder(678);
    save();
    EXPECT_EQ(balance(678, 1), "7 N");
}

// Receipts quote a line by its serial, so closing the gap after a removal would attach them to
// another line. The removed line is the middle one to bring this out.
TEST_F(SupplierOrderTest, RemovingALineKeepsTheSerialsAndBalancesOfTheOthers)
{
    storedOrder();
    db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem, "
                 "unitcode, Rate, amount) VALUES (678, '45', '45', 3, 20, 202, 8, 8, 'N', 1, 85, 680)");
    receipt(1, Bearing, "45", "2012-06-15", 3, 5);
    frmPOIssue &f = po();
    editOrder(678);
    f.fa->Select(2, frmPOIssue::ColQty);
    dialogs->clear();
    dialogs->answer(vbYes);
    int del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    EXPECT_EQ(prompts(), QStringList{"Delete Selected Item"});
    EXPECT_EQ(messages().front().icon(), forms::vbQuestion);
    EXPECT_EQ(f.txttotalAmt->Text(), "805.00") << "the total follows at once";
    setCell(2, frmPOIssue::ColQty, "8");   // the edit of the last line gives a line below
    addLine(3, "MS Round 20", "1");
    save();
    // The third line keeps serial 3 and with it the receipt of 5, so 8 - 5 = 3 stays open. The new
    // line gets 4, one past the highest, and the freed 2 is not used again.
    EXPECT_EQ(rows("select SRNO, productcode, BalQty, rem from PODetail where entryno=678 order by SRNO"),
              (std::vector<QStringList>{{"1", "200", "10", "N"}, {"3", "202", "3", "N"}, {"4", "201", "1", "N"}}));
}

// Goods inward finds the order by number, date, supplier and serial. Changing one of these on a
// received order would cut the receipt loose, so such a save is refused as a whole.
TEST_F(SupplierOrderTest, AnEditMayNotDropOrRenumberWhatGoodsInwardQuotes)
{
    storedOrder();
    receipt(1, Round20, "45", "2012-06-15", 2, 2);
    frmPOIssue &f = po();
    // The changes are kept as functions because each must run after the order has been opened for
    // editing; they share the one form by reference.
    const struct {
        const char *name;
        std::function<void()> change;
        const char *message;
    } cases[] = {
        {"dropping the received line",
         [&] {
             f.fa->Select(2, 0);
             dialogs->answer(vbYes);
             int del = forms::vbKeyDelete;
             f.fa->KeyDown(del, 0);
         },
         "Line 2 Is Received On Goods Inward: Keep The Line And Its Item"},
        {"another number", [&] { f.txtPO->setText("46"); },
         "Goods Inward Quotes This PO: Its PO No., Date And Supplier Cannot Change"},
        {"another date", [&] { f.DTPCust->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 20))); },
         "Goods Inward Quotes This PO: Its PO No., Date And Supplier Cannot Change"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        editOrder(678);
        c.change();
        // Removing the line asks a question of its own. It is cleared here so that the prompts
        // hold the refusal alone.
        dialogs->clear();
        dialogs->answer(vbOK);
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{c.message});
        EXPECT_EQ(value("select count(*) from PODetail where entryno=678"), "2");
        // Joined inside the SQL, the date comes back in its stored form and not as the day, month
        // and year that the row helper gives.
        EXPECT_EQ(value("select PONo || ' ' || PoDate from POHeader where entryno=678"), "45 2012-06-15");
        // Cancelling throws away the refused change, so the next case opens the order as it is
        // stored.
        f.Command1[5]->raiseClick();
    }
}

TEST_F(SupplierOrderTest, ADeskSavingTheOrderAfterAReceiptLeavesTheLineRight)
{
    storedOrder();
    editOrder(678);
    // Another desk accepts 7 while this one has the order open.
    receipt(1, Round10, "45", "2012-06-15", 1, 7);
    setCell(2, frmPOIssue::ColQty, "6");
    save();
    EXPECT_EQ(balance(678, 1), "3 N");
    EXPECT_EQ(balance(678, 2), "6 N");
}

// On a server an order saved while another desk's goods inward note quoting its number is in
// progress would miss the note's line, as the note misses the order: the order's save waits for
// the note, a new order of the number or an edit to it, and once the note is in, counts it.
TEST_F(SupplierOrderTest, AnOrderWaitsForANoteOfItsNumberInProgressAndThenCountsIt)
{
    // With a single writer the open transaction below would hold up any other write, so the lock
    // on the number could not be seen at work.
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    const QString locked = QStringLiteral("Could not update; the file is currently locked by another workstation. "
                                          "Try again when its save has finished.");
    storedOrder(679, "46");
    frmPOIssue &f = po();
    // Both cases end at a number that has no stored order yet. For the edit it is the new number
    // 47 that has to be waited for, not the 46 it is leaving.
    const struct {
        const char *name, *number;
        int entry;
        std::function<void()> enter;
    } cases[] = {
        {"a new order", "45", 680, [&] {
             startOrder("Steel", "45");
             addLine(1, "MS Round 10", "10");
         }},
        {"order 46 edited to 47", "47", 679, [&] {
             editOrder(679);
             f.txtPO->setText("47");
         }},
    };
    // A second connection to the same database plays the other desk; a lock held on the screen's
    // own connection would not make its save wait.
    data::Connection other;
    other.open(db().fileName());
    // The timeouts are kept short because the wait is meant to run out: the refused save is part
    // of the test.
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    int note = 70;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The note's save in progress: the lock of the number it quotes, its 7 accepted.
            data::Transaction held(other);
            // The key is built from supplier and number and must be spelled exactly as the order's
            // save spells it. With a different text the two would not meet and the save would go
            // through.
            data::lockFor(other, QStringLiteral("supplierorder:%1:%2").arg(Steel).arg(c.number));
            // Head and line are written but not committed, so the order's save cannot see the 7
            // and would store 10 as open if it did not wait.
            other.execute("INSERT INTO GINHead (entryno, Ginno, Gindate, supCode, entrytype, clientcode) VALUES "
                          "(?, ?, '2012-07-01', ?, 'AgPO', 3)",
                          {note, note, Steel});
            other.execute("INSERT INTO GINdetl (entryno, ginno, srno, materialcode, pono, podate, POSRNO, inwqty, okqty) "
                          "VALUES (?, ?, 1, ?, ?, '2012-06-15', 1, 7, 7)",
                          {note, note, Round10, c.number});
            c.enter();
            dialogs->clear();
            dialogs->answer(vbYes);
            dialogs->answer(vbOK);
            f.Command1[0]->raiseClick();
            // Value 1 is the message after the save question. Reading it with value() gives an
            // empty text, and a plain failure, if there was no second prompt.
            EXPECT_EQ(prompts().value(1), locked);
            // The refused save must leave no head under the number: neither a new order nor the
            // edited one already moved to 47.
            EXPECT_EQ(value("select count(*) from POHeader where PONo=?", {c.number}), "0");
            // The commit makes the note visible and gives up its lock. The screen still holds the
            // entry, so it can be saved again without retyping.
            held.commit();
        }
        // Saved again as typed, once the note is in.
        save();
        EXPECT_EQ(balance(c.entry, 1), "3 N");
        // The first note stays in the table, so the second needs a number of its own.
        ++note;
    }
    other.close();
}

TEST_F(SupplierOrderTest, AFailedSaveKeepsTheEntryAndWritesNothing)
{
    storedOrder();
    frmPOIssue &f = po();
    startOrder("Metal", "60");
    addLine(1, "MS Round 10", "4");
    // The next entry number is already held by a row the unique key guards.
    db().execute("CREATE TRIGGER refuse_lines BEFORE INSERT ON PODetail BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The trigger set just before aborts every insert of a line, so the save fails after the user
    // has confirmed it. The two answers are for the question and the error message.
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts().size(), 2);
    // The count is still the one order stored at the start, so no head is left without its lines
    // when writing a line fails.
    EXPECT_EQ(value("select count(*) from POHeader"), "1");
    // The screen stays in its adding mode with the number and the line as typed, so the user can
    // try again.
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.txtPO->Text(), "60");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPOIssue::ColDescription), "MS Round 10 mm");
}

// Order 678 is held by a bill and 679 by a receipt, so each source is tested alone. The bill names
// party 21, not the supplier, and still blocks: what counts for it is the order number.
TEST_F(SupplierOrderTest, DeleteIsRefusedWhileABillOrAReceiptQuotesTheOrder)
{
    storedOrder();
    storedOrder(679, "52");
    receipt(1, Round10, "52", "2012-06-15", 1, 2);
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, entrytype, pono, partycode) VALUES (80, 8, 'Purchase', '45', 21)");
    frmPOIssue &f = po();
    for (int entry : {678, 679}) {
        SCOPED_TRACE(entry);
        show(entry);
        dialogs->clear();
        dialogs->answer(vbYes);
        dialogs->answer(vbOK);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "This PO no Already use In Other PO,Delete Thate PO First"}));
        // The refusal comes after the Yes, so it has to be shown that the two lines are still
        // there.
        EXPECT_EQ(value("select count(*) from PODetail where entryno=?", {entry}), "2");
        f.Command1[5]->raiseClick();
    }
    // With the bill gone nothing quotes 45 any more. The receipt for 52 is still stored and must
    // not stand in the way of this order.
    db().execute("DELETE FROM InvHead");
    show(678);
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Record Deleted Succfully"}));
    EXPECT_EQ(value("select count(*) from PODetail where entryno=678"), "0");
    EXPECT_EQ(value("select count(*) from POHeader where entryno=678"), "0");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

} // namespace

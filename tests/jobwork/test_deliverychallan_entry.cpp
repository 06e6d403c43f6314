// The delivery challan from ADD to SAVE: the receipt-line pick and a line's arithmetic, the stored
// head and lines, the pending and stock tests with their messages, the duplicate test, the checks
// in their order, and the receipt lines' balances through saves, edits and deletes.

#include "tests/jobwork/deliverychallanfixture.h"

#include "platform/runtime/functions.h"

namespace {

using forms::vbCritical;
using forms::vbInformation;
using forms::vbNo;
using forms::vbYes;

// Reads the chosen columns of one grid row in the order given, so a whole line is compared in one
// expectation.
QStringList cells(FRMDELIVERYCHALLAN &f, int row, std::initializer_list<int> cols)
{
    QStringList out;
    for (int c : cols)
        out << f.fa->TextMatrix(row, c);
    return out;
}

TEST_F(DeliveryChallanTest, AChallanGoesOutThroughTheScreenAndIsStoredAsTyped)
{
    receipt(1, 7, "2010-06-10", "CH-5", {{Shaft, 10}});
    D &f = dc();
    // The first button takes the next free number and the sixth gives the entry up; a cancelled
    // entry uses no number, as the save below still stores number 1.
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtdcno->Text(), "1");
    f.Command1[5]->raiseClick();
    start();
    EXPECT_EQ(f.cmbname->Text(), "Acme Engineering");
    f.txtpo->setText("LI-77");
    f.txtchallanno->setText("OUT-3");
    f.txtvehno->setText("MH12 AB 1");
    f.TxtREMARK->setText("two boxes");
    f.dtppo->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 2)));

    // The receipt line's pick: part, description, unit, rate, challan, receipt and date; weight "0".
    f.fa->setTextMatrix(1, D::ColQty, "3");
    pick(1, "SH-1");
    // The quantity 3 was written into the cell without an edit. The pick keeps it and leaves the
    // amount empty, because the arithmetic runs on an edit of the quantity.
    EXPECT_EQ(cells(f, 1, {1, 2, 3, 5, 6, 8, 9, 10, 11, 12}),
              (QStringList{"SH-1", "Shaft 40 mm", "3", "NOS", "0", "2.5", "", "CH-5", "7", "10/06/2010"}));
    EXPECT_EQ(f.fa->Rows(), 3);
    // An edit: amount and weight from the quantity.
    setCell(1, D::ColQty, "4");
    // 4 at the rate 2.5 gives the amount 10, and the weight 2.00 comes from the same 4, which is
    // 0.5 a piece.
    EXPECT_EQ(cells(f, 1, {3, 6, 9}), (QStringList{"4", "2.00", "10"}));
    setCell(1, D::ColProcess, "Turning");
    setCell(1, D::ColSize, "L 300");

    // A line from the item list.
    setting("J", "N");
    // With "J" at "N" the pick reads the item list, so the line has the rate 80 but no challan,
    // receipt or date to quote.
    pick(2, "FL-2");
    EXPECT_EQ(cells(f, 2, {1, 2, 5, 6, 8, 10, 11, 12}),
              (QStringList{"FL-2", "Flange 2 in", "NOS", "0", "80", "", "", ""}));
    setCell(2, D::ColQty, "2");
    setCell(2, D::ColProcess, "Plating");
    // Put back before the save, so that the challan is stored under the setting its first line was
    // picked with.
    setting("J", "Y");

    dialogs->clear();
    saveChallan();
    // The confirmation comes before the preview question, so the challan is already stored when
    // the user is asked.
    EXPECT_EQ(prompts(), (QStringList{"DC No 1 Added Successfully", "Take Preview?"}));
    EXPECT_EQ(messages().front().icon(), vbInformation);
    // After a new challan the screen is emptied, offers the next number and waits on ADD again.
    EXPECT_EQ(f.txtdcno->Text(), "2");
    EXPECT_EQ(f.cmbname->Text(), "");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");

    // The head has entry 2 because the receipt took entry 1, while the challan number runs on its
    // own and is 1.
    EXPECT_EQ(rows("select ENTRYNO, chlnno, chlndt, billable, partycode, vehno, entrytype, invtype, clientcode, "
                   "usercode, PONo, challanno, REMARK, podate, TIMEALL is not null, processcode, dono, challandt "
                   "from InvHead where invtype='SUBCDC'"),
              (std::vector<QStringList>{{"2", "1", "05/07/2010", "True", "10", "MH12 AB 1", "DC", "SUBCDC", "3", "1",
                                         "LI-77", "OUT-3", "two boxes", "02/05/2010", "1", "<null>", "<null>",
                                         "<null>"}}));
    // Needed for the second line: with no receipt to take a date from, its chlndti is stored as
    // the current day.
    const QString today = rt::Format(rt::Variant(rt::Today()), QStringLiteral("dd/mm/yyyy"));
    // BalQty holds the grid's weight here, 2 for Shaft and 0 for Flange. A line without a receipt
    // stores 0 as the receipt number and 30/12/1899, the zero date, in both date columns.
    EXPECT_EQ(rows("select ENTRYNO, chlnno, sno, srno, productcode, description1, Quantity, size1, UnitCode, BalQty, "
                   "processcode, Rate, Amount, challanno, billnoi, strftime('%d/%m/%Y', challandt), "
                   "strftime('%d/%m/%Y', billdatei), chlndti, mattype, trantype, "
                   "clientcode from InvDtl where ENTRYNO=2 order by srno"),
              (std::vector<QStringList>{
                  {"2", "1", "1", "1", "100", "Shaft 40 mm", "4", "L 300", "1", "2", "1", "2.5", "10", "CH-5", "7",
                   "01/06/2010", "10/06/2010", "10/06/2010", "RAW", "R", "3"},
                  {"2", "1", "2", "2", "101", "Flange 2 in", "2", "", "1", "0", "2", "80", "160", "", "0",
                   "30/12/1899", "30/12/1899", today, "RAW", "R", "3"}}));
    // Received 10 less 4 sent back leaves 6 open, so the line's flag stays "N". The Flange line
    // quotes no receipt and has no balance to move.
    EXPECT_EQ(pending(1), (std::vector<QStringList>{{"100", "6", "N"}}));
    EXPECT_EQ(value("select count(*) from ProductMaster where STOCKREM='Y'"), "2");
}

TEST_F(DeliveryChallanTest, TheLineTestsSayWhatIsAvailableWordForWord)
{
    receipt(1, 7, "2010-06-10", "CH-5", {{Shaft, 10}, {Flange, 5}});
    D &f = dc();
    start();
    // 8 of the 10 received: passes and leaves 2 for other rows that quote the same receipt line.
    line(1, "SH-1", "8");
    EXPECT_EQ(f.fa->TextMatrix(1, D::ColQty), "8");

    // Pending: the receipt line's open quantity, less what the other rows of the challan take of it.
    line(2, "FL-2", "3");
    // Exactly the remaining 2 is allowed; the rows together now take all 10.
    line(3, "SH-1", "2");
    dialogs->clear();
    // Rows 1 and 3 would take 8 + 3 = 11. The message gives what is left for this row, 10 - 8 = 2,
    // without counting the row's own quantity.
    setCell(3, D::ColQty, "3");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt,
              "Pending Stock Not Available For Item [SH-1 / Shaft 40 mm  Pending stock Available =       2  ]   &   ....!!!!");
    EXPECT_EQ(messages()[0].title, " Stock Problem ");
    EXPECT_EQ(messages()[0].icon(), vbCritical);
    // The refused row loses its item and receipt as well as its quantity, while the row that
    // passed earlier is left as it was.
    EXPECT_EQ(cells(f, 3, {1, 2, 3, 10, 11}), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(f.fa->TextMatrix(1, D::ColQty), "8");

    // Stock: the stock on hand of the item (received 10 on the receipt, none gone back yet).
    db().execute("UPDATE Utility SET requno=1");
    dialogs->clear();
    // With requno at 1 the stock on hand is tested too. 5 Flanges were received and none have
    // left, so asking for all 5 passes.
    setCell(2, D::ColQty, "5");
    EXPECT_TRUE(messages().empty());
    setting("J", "N");
    // Picked from the item list, Bush has no receipt line, so the pending test has nothing to hold
    // it to and the stock of 0 is what refuses it.
    pick(4, "BU-3");
    dialogs->clear();
    setCell(4, D::ColQty, "1");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt,
              "Stock Not Available For Item [BU-3 / Bush 25  stock Available =       0  ]   &   ....!!!!");
    EXPECT_EQ(messages()[0].title, " Stock Problem ");
    EXPECT_EQ(messages()[0].icon(), vbCritical);
    EXPECT_EQ(f.fa->TextMatrix(4, D::ColPartNo), "");

    // Duplicates with multiitems "N": the row is emptied; the row itself is no duplicate.
    setting("multiitems", "N");
    dialogs->clear();
    // Flange already stands in row 2, so picking it for row 4 is refused.
    pick(4, "FL-2");
    EXPECT_EQ(prompts(), QStringList{"Already Entered This Item.."});
    EXPECT_EQ(f.fa->TextMatrix(4, D::ColPartNo), "");
    dialogs->clear();
    // Picking the same item again for its own row must pass: the search for duplicates leaves out
    // the row being filled.
    pick(2, "FL-2");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.fa->TextMatrix(2, D::ColPartNo), "FL-2");
}

// The cases build on each other. Each change cures only the fault reported before it, so the next
// message shows which check follows; reordering the cases breaks the test.
TEST_F(DeliveryChallanTest, ChecksComeInOrder)
{
    receipt(1, 7, "2010-06-10", "CH-5", {{Shaft, 10}});
    // A challan numbered 1 within the year, which makes the typed number 1 a duplicate in the
    // second case.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) VALUES "
                 "(5, 1, '2010-05-01', 'DC', 'SUBCDC', 10)");
    setting("invno", "N");
    D &f = dc();
    f.Command1[0]->raiseClick();
    const struct {
        const char *name;
        std::function<void()> change;
        const char *message;
    } cases[] = {
        {"no party", [] {}, "Please Select partyname From List"},
        {"number of this year", [&] { f.cmbname->setText("Acme Engineering"); f.txtdcno->setText("1"); },
         "Duplicate DC No."},
        {"no line", [&] { f.txtdcno->setText("2"); }, "Please Enter Detail Part"},
        {"no process", [&] { pick(1, "SH-1"); setCell(1, D::ColQty, "0"); }, "Please Enter process"},
        {"no quantity", [&] { f.fa->setTextMatrix(1, D::ColProcess, "Turning"); }, "Please Enter Quantity More Than Zero"},
    };
    // The line picked for the fourth case has neither process nor quantity, yet the process is
    // reported first; only when it is filled in does the quantity message appear.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        dialogs->clear();
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        // A refused save leaves the screen in entry with the button still on SAVE, and what was
        // typed is there for the next case.
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    }
    // The one head is the challan inserted at the start; none of the refused saves wrote anything.
    EXPECT_EQ(value("select count(*) from InvHead where invtype='SUBCDC'"), "1");
}

// Two receipts with different open quantities, so that testing a row against the wrong receipt
// line would give a visibly different answer.
TEST_F(DeliveryChallanTest, PendingIsHeldPerRowAndAnEditKeepsWhatItHeld)
{
    receipt(1, 7, "2010-06-10", "A", {{Shaft, 10}});
    receipt(2, 8, "2010-06-11", "B", {{Flange, 5}});
    D &f = dc();
    // 6 and 5 on A fail together.
    start();
    line(1, "SH-1", "6");
    EXPECT_TRUE(messages().empty());
    // 6 of the 10 are taken by row 1, so 4 are left and 5 is refused.
    line(2, "SH-1", "5");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt,
              "Pending Stock Not Available For Item [SH-1 / Shaft 40 mm  Pending stock Available =       4  ]   &   ....!!!!");
    f.Command1[5]->raiseClick();

    // 8 on A passes; row 1 is held to its own line A, not to B picked last.
    start();
    line(1, "SH-1", "8");
    line(2, "FL-2", "5");
    dialogs->clear();
    // Entering 8 again tests row 1 after another receipt was picked. Its own line A has 10 open;
    // measured against the 5 of line B it would fail.
    setCell(1, D::ColQty, "8");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.fa->TextMatrix(1, D::ColQty), "8");
    saveChallan();
    // 10 - 8 leaves 2 and the line stays open; Flange goes back in full, so its balance of 0 turns
    // the flag to "Y".
    EXPECT_EQ(pending(1), (std::vector<QStringList>{{"100", "2", "N"}}));
    EXPECT_EQ(pending(2), (std::vector<QStringList>{{"101", "0", "Y"}}));

    // EDIT: the challan's own 8 of A counts back.
    openChallan(3);
    ASSERT_EQ(f.fa->TextMatrix(1, D::ColQty), "8");
    f.Command1[1]->raiseClick();
    dialogs->clear();
    // The stored balance is down to 2, but the challan's own 8 is added back, which makes 10
    // available. 8 therefore passes and 11 is refused with 10 in the message.
    setCell(1, D::ColQty, "8");
    EXPECT_TRUE(messages().empty());
    setCell(1, D::ColQty, "11");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].prompt.contains("Pending stock Available =       10  ]")) << messages()[0].prompt.toStdString();
}

TEST_F(DeliveryChallanTest, EveryQuotedReceiptLineHoldsReceivedLessReturned)
{
    receipt(1, 7, "2010-06-10", "A", {{Shaft, 10}, {Flange, 6}});
    D &f = dc();
    start();
    line(1, "SH-1", "4");
    line(2, "FL-2", "6");
    saveChallan();
    // The 4 Shafts leave 6 of 10 open. Flange is returned completely, so its line is closed.
    EXPECT_EQ(pending(1), (std::vector<QStringList>{{"100", "6", "N"}, {"101", "0", "Y"}}));

    // An edit that removes the Flange line gives it back.
    openChallan(2);
    f.Command1[1]->raiseClick();
    // The Delete key acts on the selected row and asks first, so the Yes must be waiting before
    // the key is pressed.
    f.fa->Select(2, D::ColQty);
    dialogs->answer(vbYes);
    press(f.fa, Qt::Key_Delete);
    setCell(1, D::ColQty, "5");
    dialogs->clear();
    saveChallan();
    // An edit has its own wording, and unlike a new challan it offers no next number afterwards.
    EXPECT_EQ(prompts().first(), "DC No 1 Updated Successfully");
    EXPECT_EQ(f.txtdcno->Text(), "");
    // Balances are worked out afresh from what remains: Shaft 10 - 5 = 5, while Flange, no longer
    // on the challan, is back at 6 with its flag turned from "Y" to "N".
    EXPECT_EQ(pending(1), (std::vector<QStringList>{{"100", "5", "N"}, {"101", "6", "N"}}));
    EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=2"), "1");

    // Delete: asked, refused to role 1, then lines, head and balance back together.
    openChallan(2);
    // The right is tested after the question: role 1 answers Yes and is then refused, and the
    // challan stays.
    run::CurrentRoleId = 1;
    pressAnswering(f.Command1[2], {vbYes});
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Tou Don't Have Rights To Delete Record"}));
    EXPECT_EQ(messages().back().icon(), vbInformation);
    run::CurrentRoleId = 2;
    // An allowed role that answers No must leave the head in place too.
    pressAnswering(f.Command1[2], {vbNo});
    EXPECT_EQ(value("select count(*) from InvHead where ENTRYNO=2"), "1");
    pressAnswering(f.Command1[2], {vbYes});
    EXPECT_EQ(prompts(), QStringList{"Are You Sure?"});
    EXPECT_EQ(value("select count(*) from InvHead where ENTRYNO=2"), "0");
    EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=2"), "0");
    // With the challan gone both lines are back at the full received quantities, 10 and 6.
    EXPECT_EQ(pending(1), (std::vector<QStringList>{{"100", "10", "N"}, {"101", "6", "N"}}));
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

// Both desks pass the test while typing, because neither has stored anything yet. The save has to
// test the pending quantity again against the stored data, or 20 would go back out of 10.
TEST_F(DeliveryChallanTest, TwoDesksCannotReturnTheSameMaterialTwice)
{
    setting("invno", "Y");
    receipt(1, 7, "2010-06-10", "A", {{Shaft, 10}});
    D &first = dc();
    start();
    line(1, "SH-1", "10");
    auto other = secondDesk<D>();
    D &second = *other;
    // While dcDesk points at the second screen, start, line and saveChallan work on it; set to
    // null they go back to the first.
    dcDesk = &second;
    start();
    line(1, "SH-1", "10");
    dcDesk = nullptr;
    // Both desks are offered number 1, since a number shown on the screen is not reserved.
    ASSERT_EQ(first.txtdcno->Text(), "1");
    ASSERT_EQ(second.txtdcno->Text(), "1");

    dialogs->clear();
    dcDesk = &second;
    saveChallan();
    dcDesk = nullptr;
    EXPECT_EQ(prompts().first(), "DC No 1 Added Successfully");

    dialogs->clear();
    // The first desk now saves second. All 10 went back on the other desk's challan, so the
    // pending quantity is 0.
    first.Command1[0]->raiseClick();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt,
              "Pending Stock Not Available For Item [SH-1 / Shaft 40 mm  Pending stock Available =       0  ]   &   ....!!!!");
    EXPECT_EQ(messages()[0].title, " Stock Problem ");
    // A refusal at the save keeps the typed line, unlike a refusal while editing a cell, which
    // empties the row.
    EXPECT_EQ(first.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(first.fa->TextMatrix(1, D::ColQty), "10");
    EXPECT_EQ(value("select count(*) from InvHead where invtype='SUBCDC'"), "1");
    EXPECT_EQ(pending(1), (std::vector<QStringList>{{"100", "0", "Y"}}));

    // Numbers stay unique: taken again inside the write.
    setting("J", "N");
    // With "J" at "N" the same challan is no longer stopped by the receipt line, so the save gets
    // through and shows what happens to its number, which is still 1 on the screen.
    dialogs->clear();
    saveChallan();
    // The other desk holds number 1, so this challan is stored as 2 in place of the number first
    // offered.
    EXPECT_EQ(prompts().first(), "DC No 2 Added Successfully");
    EXPECT_EQ(rows("select chlnno from InvHead where invtype='SUBCDC' order by ENTRYNO"),
              (std::vector<QStringList>{{"1"}, {"2"}}));
    second.Unload();
}

} // namespace

namespace {

TEST_F(DeliveryChallanTest, TheLookupsAndTheFloatingSizeBox)
{
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, vehno) VALUES "
                 "(9, 1, '2010-05-01', 'Invoice', 'EI', 'MH14 X 1')");
    D &f = dc();
    f.Command1[0]->raiseClick();
    // The party lookup lists customers only; a key never reaches the box.
    QString search, sql;
    // An empty choice closes the lookup without picking, while its search text and its SQL are
    // captured for the checks.
    pickInLookup(QString(), &search, &sql);
    f.cmbname->SetFocus();
    // The typed letter opens the lookup and becomes its search text; the party box itself stays
    // empty.
    type(f.cmbname, "B");
    reactivate(f);
    EXPECT_EQ(search, "B");
    EXPECT_TRUE(sql.contains("partytype='Customer'")) << sql.toStdString();
    EXPECT_EQ(f.cmbname->Text(), "");
    setting("chkallparty", "Y");
    f.Command1[5]->raiseClick();
    f.Unload();
    // The screen is opened anew after chkallparty is set to "Y". The SQL then has no party type
    // condition and a party outside the customers can be picked.
    D &g = dc();
    g.Command1[0]->raiseClick();
    pickInLookup("Steel", nullptr, &sql);
    g.cmbname->SetFocus();
    press(g.cmbname, Qt::Key_Return);
    reactivate(g);
    EXPECT_FALSE(sql.contains("partytype")) << sql.toStdString();
    EXPECT_EQ(g.cmbname->Text(), "Steel Traders");

    // A vehicle never used before: typed into the lookup's search box, the window closed.
    dialogs->onModal([](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        find.TxtFind->setText("MH 99 Z");
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
    });
    g.txtvehno->SetFocus();
    type(g.txtvehno, "M");
    // No row is chosen in the lookup, yet the typed vehicle reaches the box, so a new vehicle can
    // be entered through a list that does not have it.
    reactivate(g);
    EXPECT_EQ(g.txtvehno->Text(), "MH 99 Z");

    // With stopscreen "Y" the size box is offered empty after a pick; Ctrl puts its text in "Size".
    setting("stopscreen", "Y");
    setting("J", "N");
    g.Command1[5]->raiseClick();
    g.Command1[0]->raiseClick();
    EXPECT_TRUE(g.txtAdd->Visible());
    // Old text is put in so that the pick can be seen to empty the box.
    g.txtAdd->setText("old");
    pick(1, "SH-1");
    EXPECT_TRUE(g.txtAdd->Visible());
    EXPECT_EQ(g.txtAdd->Text(), "");
    // The text goes to the Size column of the selected row, although the selection stands on the
    // quantity.
    g.fa->Select(1, D::ColQty);
    g.txtAdd->setText("L 500");
    press(g.txtAdd, Qt::Key_Control);
    EXPECT_EQ(g.fa->TextMatrix(1, D::ColSize), "L 500");
    EXPECT_FALSE(g.txtAdd->Visible());
}

} // namespace

namespace {

TEST_F(DeliveryChallanTest, TheStockTestCountsAnEditedChallansOwnLinesBack)
{
    // Received 10; 5 sent out on a 57F4 challan; 4 returned on challan 1: 1 on hand.
    receipt(1, 7, "2010-06-10", "A", {{Shaft, 10}});
    // An outward challan of another kind; its 5 count against the stock but not against the
    // pending quantity of the receipt line.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype) VALUES "
                 "(2, 1, '2010-06-12', 'Outward', 'CO')");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity) VALUES (2, 1, 1, 100, 5)");
    D &f = dc();
    start();
    line(1, "SH-1", "4");
    saveChallan();
    // The stock test is switched on only after the first challan is stored.
    db().execute("UPDATE Utility SET requno=1");

    start();
    dialogs->clear();
    // The receipt line still has 10 - 4 = 6 pending, so 2 passes that test; it is the stock of 10
    // - 5 - 4 = 1 that refuses it.
    line(1, "SH-1", "2");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt,
              "Stock Not Available For Item [SH-1 / Shaft 40 mm  stock Available =       1  ]   &   ....!!!!");
    f.Command1[5]->raiseClick();

    openChallan(3);
    f.Command1[1]->raiseClick();
    dialogs->clear();
    // For the edited challan its own 4 count back: 1 + 4 = 5 on hand. 5 passes and 6 does not,
    // although the pending test would allow up to 10.
    setCell(1, D::ColQty, "5");
    EXPECT_TRUE(messages().empty());
    setCell(1, D::ColQty, "6");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].prompt.contains("stock Available =       5  ]")) << messages()[0].prompt.toStdString();
    // The lines must still be stored as they were: counting them back is part of the test's
    // arithmetic and may not remove them.
    EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=3"), "1") << "the check changed nothing";
}

} // namespace

// The inward note of returned 57F4 goods from ADD to SAVE: the numbers proposed, the lookups, the
// pick of an open challan line, the quantities, the stored head and lines, the checks in their
// order, the pending of the challan lines through saves, edits, deletes and two desks, and the
// purchase balances.

#include "platform/runtime/functions.h"
#include "tests/subcontract/inwardfixture.h"

namespace {

using forms::vbInformation;
using forms::vbNo;
using forms::vbYes;

// Follows one note from ADD to the stored rows. The expected figures all come from the seeds at
// the top, so changing a seeded number or date changes the proposed GIN, gate and entry numbers
// checked below.
TEST_F(InwardTest, ANoteThroughTheScreenReturnsGoodsAgainstItsChallanLine)
{
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}});
    // Gate numbers of the year: notes of any company, and InvHead documents, which run higher.
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, entrytype, clientcode, txtGateEntryno) VALUES "
                 "(1, 5, '2010-04-02', 'Inward', 9, 4), (2, 7, '2010-03-30', 'Inward', 3, 40), "
                 "(3, 2, '2010-04-03', 'AgPO', 3, 6)");
    // Gate numbers are one series over notes and documents: the highest that counts is 9, from
    // this row, so ADD proposes 10. The 4 of company 9 and last year's 40 must stay out, or the
    // proposal would be 5 or 41.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, TXTENTRYNO, vehno) VALUES "
                 "(8, 1, '2010-04-06', 'Invoice', 'EI', '9', 'MH12 Q 7')");
    N &f = in();
    EXPECT_EQ(f.cmbrem->Text(), "Pending 57F4 Challan");
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtginno->Text(), "1") << "other companies, other kinds and last year do not count";
    EXPECT_EQ(f.txtGateEntryno->Text(), "10") << "the documents' gate number 9 is above the notes' 6";
    // Entry numbers, unlike GIN numbers, run over every company, kind and year: entries 1 to 3 are
    // stored, so the new note is 4.
    EXPECT_EQ(f.CurrentEntryNo, 4);
    EXPECT_EQ(f.TXTINWARD->Text(), "Inward");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");

    // Fixed dates, the challan's one day before the note's, so that the stored head can be
    // compared exactly and a mix-up of the two columns shows.
    f.dtpgin->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 10)));
    f.dtpchln->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 9)));
    QString search, sql;
    // The lookup's answer is arranged before the keystroke that opens it. The search text and SQL
    // are filled in while it runs, so they can be read only after type().
    pickInLookup("Precision", &search, &sql);
    type(f.txtCustName, "P");
    EXPECT_EQ(search, "P");
    EXPECT_TRUE(sql.contains("partytype='Sub Contractor'")) << sql.toStdString();
    EXPECT_EQ(f.txtCustName->Text(), "Precision Works");
    EXPECT_EQ(run::WorkPartyCode, Precision);
    reactivate(f);
    EXPECT_TRUE(f.txtchln->hasControlFocus());
    f.txtchln->setText("SC-77");

    // A vehicle from the lookup's search text, the window closed without a choice.
    dialogs->onModal([](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        find.TxtFind->setText("MH14 Z 5");
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
    });
    type(f.txtvehno, "M");
    EXPECT_EQ(f.txtvehno->Text(), "MH14 Z 5");
    reactivate(f);
    EXPECT_TRUE(f.BILLNO->hasControlFocus());

    pick(1);
    // The pick fills the row from the challan line and its order: 10 sent, 10 still open, rate
    // 2.5, and entry 5 as the link back to the challan. The close mark starts at N.
    EXPECT_EQ(cells(1, {N::ColChlnNo, N::ColPartNo, N::ColDescription, N::ColUnit, N::ColOtrQty, N::ColBalQty, N::ColPoNo,
                        N::ColPoDate, N::ColRate, N::ColOutEntryNo, N::ColOutDate, N::ColPosrNo, N::ColClose}),
              (QStringList{"3", "SH-1", "Shaft 40 mm", "NOS", "10", "10", "W-9", "20/03/2010", "2.5", "5", "05/04/2010",
                           "1", "N"}));
    EXPECT_EQ(f.BILLNO->Text(), "W-9") << "an empty po/Inv No takes the line's order number";
    EXPECT_EQ(f.billdate->date(), rt::Date::fromYmd(2010, 3, 20));
    EXPECT_EQ(f.fa->Rows(), 3) << "a pick in the last row adds one";
    // BILLNO is filled by hand before the second pick, to show that only an empty box takes the
    // order number. The extra row is then removed so that a single line is saved.
    f.BILLNO->setText("45");
    pick(2);
    EXPECT_EQ(f.BILLNO->Text(), "45") << "a filled po/Inv No stays";
    f.fa->RemoveItem(2);

    quantities(1, "10", "2");
    // Accepted is received less rejected, 10 - 2 = 8, and the amount is on the accepted quantity:
    // 8 x 2.5 = 20, not 25.
    EXPECT_EQ(cells(1, {N::ColChallanQty, N::ColRejQty, N::ColOkQty, N::ColAmount}), (QStringList{"10", "2", "8", "20"}));
    f.txtremark->setText("part lot");
    dialogs->clear();
    saveNote();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "GIN No 1 Updated Successfully"}));
    EXPECT_EQ(messages()[1].icon(), vbInformation);
    // BILLNO lands in both billno and pono, and its date in both billdate and podt. TIMEALL holds
    // a time of day on the day 1899-12-30, hence the pattern, whose result reads 1. A plain note
    // has a null mainentryno; only a conversion note points to another entry.
    EXPECT_EQ(rows("select entryno, Ginno, Ginno1, Gindate, chlnno, chlndt, Vehno, supCode, remark, billno, pono, billdate, "
                   "podt, Billable, txtGateEntryno, entrytype, txtremark, acno, ledgercode, clientcode, usercode, "
                   "PENDINGNEXTYEAR, TIMEALL like '1899-12-30 %', ifnull(mainentryno,'<null>') from GINHead where entryno=4"),
              (std::vector<QStringList>{{"4", "1", "1", "10/05/2010", "SC-77", "09/05/2010", "MH14 Z 5", "20",
                                         "Pending 57F4 Challan", "45", "45", "20/03/2010", "20/03/2010", "0", "10",
                                         "Inward", "part lot", "7", "0", "3", "1", "REG", "1", "<null>"}}));
    // Lines are numbered from 0. PURCHASEBAL starts at the accepted 8, the quantity still to be
    // billed, while BalQty keeps the 10 that were open when the line was picked.
    EXPECT_EQ(rows("select srno, outchlnno, materialcode, description1, unitcode, PoQty, inwqty, rejectedqty, okqty, BalQty, "
                   "pono, podate, POSRNO, Rate, amount, outentryno, OUTdate, STOCKEFFECT, REM, PURCHASEBAL from GINdetl "
                   "where entryno=4"),
              (std::vector<QStringList>{{"0", "3", "100", "Shaft 40 mm", "1", "10", "10", "2", "8", "10", "W-9",
                                         "20/03/2010", "1", "2.5", "20", "5", "05/04/2010", "Y", "N", "8"}}));
    EXPECT_EQ(pendingOf(5), QStringList{"2 N"}) << "10 sent, 8 accepted: the rejected 2 stay out";
    // The save also leaves a party stock row for the item and sub-contractor, dated on the first
    // day of the year with an opening quantity of 0.
    EXPECT_EQ(rows("select Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM from opparty"),
              (std::vector<QStringList>{{"100", "20", "01/04/2010", "0", "Y"}}));
    // After a save the screen is back in browse mode: the button reads ADD, the entry frame is
    // disabled and the boxes are empty.
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_FALSE(f.Frame1->isEnabled());
    EXPECT_EQ(f.txtCustName->Text(), "");
}

// With nochlninv "N" a pick offers items rather than open challan lines, so the row carries
// challan number 0 and no balance, and the stored challan must come out of the save untouched.
TEST_F(InwardTest, WithoutChallanTrackingAnyItemIsPickedAndNoChallanMoves)
{
    setting("nochlninv", "N");
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}});
    N &f = in();
    start();
    pick(1, "SH-1");
    EXPECT_EQ(cells(1, {N::ColChlnNo, N::ColPartNo, N::ColDescription, N::ColUnit, N::ColRate, N::ColOtrQty,
                        N::ColOutEntryNo, N::ColPosrNo, N::ColClose}),
              (QStringList{"0", "SH-1", "Shaft 40 mm", "NOS", "2.5", "", "", "", "N"}));
    // 30 is well over the 10 that challan 3 sent; with tracking on this would be refused.
    quantities(1, "30");
    EXPECT_TRUE(prompts().isEmpty()) << "no pending test without tracking";
    saveNote();
    // With no challan behind the line, the blank POSRNO is stored as 0 and OUTdate becomes today's
    // date. The whole 30 is open for billing.
    EXPECT_EQ(rows("select outchlnno, POSRNO, OUTdate = date('now'), okqty, PURCHASEBAL from GINdetl"),
              (std::vector<QStringList>{{"0", "0", "1", "30", "30"}}));
    EXPECT_EQ(pendingOf(5), QStringList{"10 N"});
    (void)f;
}

// Each case breaks one check and leaves the earlier ones satisfied. The first four cases have no
// line either, yet get their own message, which shows that the line check comes after them.
TEST_F(InwardTest, TheChecksSayWhatIsMissingInTheirOrder)
{
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}});
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, chlnno, supCode, entrytype, clientcode) VALUES "
                 "(1, 1, '2010-04-20', 'SC-1', 20, 'Inward', 9)");   // another company's note counts
    N &f = in();
    // Taken from the clock, so that the date is in the future on whatever day the test runs.
    const rt::Date tomorrow = rt::DateAdd(QStringLiteral("d"), 1, rt::Today());
    // A null focus means that the case says nothing about where the cursor goes.
    struct Check {
        const char *name;
        std::function<void()> prepare;
        const char *message;
        forms::Control *focus;
    };
    const std::vector<Check> checks = {
        {"a GIN date after today", [&] { start("Precision", "SC-9"); f.dtpgin->setValue(rt::Variant(tomorrow)); },
         "Please Enter Date Less Than Or Equal To Current Date", f.dtpgin},
        {"a challan date after today", [&] { start("Precision", "SC-9"); f.dtpchln->setValue(rt::Variant(tomorrow)); },
         "Please Enter Challan Date Less Than Or Equal To Current Date", f.dtpchln},
        {"no challan number", [&] { start("Precision", ""); }, "Please Enter Challan No", f.txtchln},
        {"no sub-contractor", [&] { f.Command1[0]->raiseClick(); f.txtchln->setText("SC-9"); },
         "Please Select Name From List", f.cmdcustname},
        {"no line", [&] { start("Precision", "SC-9"); }, "Please Enter Detail Part", nullptr},
        {"an accepted quantity of 0", [&] { start("Precision", "SC-9"); pick(1); quantities(1, "4", "4"); },
         "Please Enter Quantity More Than Zero", nullptr},
        {"the sub-contractor's challan again in the year", [&] { start("Precision", "SC-1"); pick(1); quantities(1, "4"); },
         "Duplicate Challan No", f.txtchln},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.name);
        // A refused SAVE leaves the entry open, so the case before is cancelled first; otherwise
        // the press of Command1[0] meant as ADD would be another SAVE.
        if (f.Command1[5]->Caption() == "CANCEL")
            f.Command1[5]->raiseClick();
        c.prepare();
        // Cleared after the preparation, so that only the SAVE press is judged. Exactly one prompt
        // is expected: a failed check comes before the "Save Current Entry..." question, not after
        // it.
        dialogs->clear();
        f.Command1[0]->raiseClick();
        ASSERT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(messages()[0].icon(), vbInformation);
        reactivate(f);
        if (c.focus)
            EXPECT_TRUE(c.focus->hasControlFocus());
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    }
    // The one head is the seeded note of company 9; none of the refused saves wrote anything.
    EXPECT_EQ(value("select count(*) from GINHead"), "1");

    // Another sub-contractor's, or another year's, same challan number is accepted; so is any with C "Y".
    db().execute("UPDATE GINHead SET supCode=21");
    // The seeded note now belongs to sub-contractor 21, so SC-1 is free for Precision. The new
    // note is GIN 1 because the stored one is another company's and does not count for numbering,
    // though it did for the duplicate check.
    f.Command1[5]->raiseClick();
    start("Precision", "SC-1");
    pick(1);
    quantities(1, "4");
    dialogs->clear();
    saveNote();
    EXPECT_EQ(prompts().last(), "GIN No 1 Updated Successfully");
    // The same sub-contractor now repeats SC-1 within the year, which was refused above; with C
    // "Y" it passes and gets GIN 2.
    setting("C", "Y");
    start("Precision", "SC-1");
    pick(1);
    quantities(1, "1");
    dialogs->clear();
    saveNote();
    EXPECT_EQ(prompts().last(), "GIN No 2 Updated Successfully");
}

TEST_F(InwardTest, PendingOfAChallanLineFollowsFullOverAndPartReturns)
{
    // The two lines differ in item, quantity and POSRNO, so a return booked on the wrong line
    // would show in pendingOf, which lists both.
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}, {Flange, 6, 2}});
    N &f = in();
    start();
    // Two rows on one challan line: together they may not take more than it sent.
    pick(1, "SH-1");
    quantities(1, "6");
    pick(2, "SH-1");
    dialogs->clear();
    // Row 1 has taken 6 of the 10, so 4 are open and 5 are refused. The refusal names the 4 and
    // resets the row's quantities to 0 instead of cutting them down to fit.
    quantities(2, "5");
    ASSERT_EQ(prompts(), QStringList{"Pending  balance Qty not Available.. 4 "});
    EXPECT_EQ(messages()[0].icon(), vbInformation);
    EXPECT_EQ(cells(2, {N::ColChallanQty, N::ColRejQty, N::ColOkQty, N::ColAmount}), (QStringList{"0", "0", "0", "0"}));
    dialogs->clear();
    // 6 received less 2 rejected accepts 4, and 6 + 4 = 10 uses the challan line up exactly, which
    // is allowed.
    quantities(2, "6", "2");
    EXPECT_TRUE(prompts().isEmpty()) << "rejected goods do not count: 4 accepted";
    pick(3, "FL-2");
    quantities(3, "2");
    saveNote();
    // Shafts: 10 - 6 - 4 = 0, so the line is closed with Y. Flanges: 6 - 2 = 4, still open.
    EXPECT_EQ(pendingOf(5), (QStringList{"0 Y", "4 N"})) << "returned in full; part returned";

    // The challan line closed, a later note offers only the flange.
    start(QStringLiteral("Precision"), QStringLiteral("SC-2"));
    pick(1);
    EXPECT_EQ(f.fa->TextMatrix(1, N::ColPartNo), "FL-2");
    dialogs->clear();
    quantities(1, "5");
    EXPECT_EQ(prompts(), QStringList{"Pending  balance Qty not Available.. 4 "});
    // Cancelled, so the refused entry leaves no second note behind and the first stays the one
    // findNote() opens.
    f.Command1[5]->raiseClick();

    // EDIT lowers the first note's shafts: the challan line is open again by the difference.
    findNote();
    f.Command1[1]->raiseClick();
    // Row 1 goes from 6 to 5 while row 2 keeps its 4, so 9 of the 10 are back. The save has to
    // turn the close mark from Y to N as well as restore the 1.
    quantities(1, "5");
    EXPECT_EQ(f.fa->TextMatrix(1, N::ColOkQty), "5");
    saveNote();
    EXPECT_EQ(pendingOf(5), (QStringList{"1 N", "4 N"}));
    // Raising it again after EDIT is held to what is open, its own return counted back.
    findNote();
    f.Command1[1]->raiseClick();
    dialogs->clear();
    // Only 1 is open in the store, but the note's own 5 on this row count as available again: 1 +
    // 5 = 6, so 7 is refused. Without counting them back, an edit could not even keep its own
    // quantity.
    quantities(1, "7");
    EXPECT_EQ(prompts(), QStringList{"Pending  balance Qty not Available.. 6 "});
    f.Command1[5]->raiseClick();

    // A delete gives everything back.
    findNote();
    pressAnswering(f.Command1[2], {vbYes});
    EXPECT_EQ(prompts(), QStringList{"Are You Sure?"});
    EXPECT_EQ(value("select count(*) from GINdetl"), "0");
    // Both lines return to the quantities sent, 10 and 6, across all three rows of the note,
    // including the two that shared a challan line.
    EXPECT_EQ(pendingOf(5), (QStringList{"10 N", "6 N"}));
}

// Both challans send the same item, so only the challan number tells the lines apart. After the
// edit the grid no longer shows challan 3, so its return can be undone only from the lines stored
// before.
TEST_F(InwardTest, AnEditThatMovesALineToAnotherChallanGivesTheFirstOneBack)
{
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}});
    challan(6, 4, "2010-04-06", {{Shaft, 8, 1}});
    N &f = in();
    start();
    pick(1, QString(), "3");
    quantities(1, "10");
    saveNote();
    EXPECT_EQ(pendingOf(5), QStringList{"0 Y"});
    findNote();
    f.Command1[1]->raiseClick();
    f.fa->Select(1, 0);
    dialogs->clear();
    // The answer is queued before the key press, because deleting a grid row asks first.
    dialogs->answer(vbYes);
    int del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    pick(1, QString(), "4");
    EXPECT_EQ(f.fa->TextMatrix(1, N::ColChlnNo), "4");
    quantities(1, "3");
    saveNote();
    // Challan 3 has its 10 back and is open again; challan 4 has given 8 - 3 = 5. Booking only the
    // new line would leave challan 3 closed for goods that no note returns.
    EXPECT_EQ(pendingOf(5), QStringList{"10 N"});
    EXPECT_EQ(pendingOf(6), QStringList{"5 N"});
}

// Both desks pass the check while typing, since neither has saved and 10 are still open. The save
// must therefore test the pending quantity again against what is stored by then.
TEST_F(InwardTest, TwoDesksTakingBackTheLastTenAtOnceOneIsRefused)
{
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}});
    N &first = in();
    start();
    pick(1);
    quantities(1, "10");
    auto other = secondDesk<N>();
    N &second = *other;
    // The fixture's helpers work on the desk that inDesk points to, and on the first one again
    // when it is null. It is reset before the first desk's SAVE.
    inDesk = &second;
    start(QStringLiteral("Precision"), QStringLiteral("SC-2"));
    pick(1);
    quantities(1, "10");
    saveNote();
    inDesk = nullptr;
    EXPECT_EQ(prompts().last(), "GIN No 1 Updated Successfully");

    pressAnswering(first.Command1[0], {vbYes});
    // The refusal comes after the confirming question, so it is the save's own test and not the
    // one made when the quantity was typed.
    ASSERT_EQ(prompts(), (QStringList{"Save Current Entry...", "Pending  balance Qty not Available.. 0 "}));
    EXPECT_EQ(messages()[1].icon(), vbInformation);
    EXPECT_EQ(first.Command1[0]->Caption(), "SAVE") << "the entry stays as typed";
    EXPECT_EQ(first.fa->TextMatrix(1, N::ColOkQty), "10");
    EXPECT_EQ(value("select count(*) from GINHead"), "1");
    EXPECT_EQ(pendingOf(5), QStringList{"0 Y"});
    second.Unload();
}

// The numbers that ADD shows are only a proposal. The save looks again, so a number used by
// another desk in the meantime is not stored twice.
TEST_F(InwardTest, NumbersAreTakenInsideTheSave)
{
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}});
    N &f = in();
    start();
    pick(1);
    quantities(1, "2");
    // Meanwhile another desk saves note 1 with gate number 1.
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, entrytype, clientcode, txtGateEntryno) VALUES "
                 "(1, 1, '2010-05-01', 'Inward', 3, 1)");
    saveNote();
    EXPECT_EQ(prompts().last(), "GIN No 2 Updated Successfully");
    // ADD had proposed 1 for both the GIN and the gate number. With 1 taken by the inserted row,
    // entry, GIN and gate number all move on to 2.
    EXPECT_EQ(rows("select entryno, Ginno, txtGateEntryno from GINHead order by entryno"),
              (std::vector<QStringList>{{"1", "1", "1"}, {"2", "2", "2"}}));

    // A typed gate number and GIN number stay.
    start(QStringLiteral("Precision"), QStringLiteral("SC-2"));
    f.txtginno->setText("9");
    f.txtGateEntryno->setText("77");
    pick(1);
    quantities(1, "1");
    saveNote();
    EXPECT_EQ(value("select Ginno || '/' || txtGateEntryno from GINHead where entryno=3"), "9/77");

    // With invno "Y" the number is taken again whatever the box says.
    setting("invno", "Y");
    start(QStringLiteral("Precision"), QStringLiteral("SC-3"));
    f.txtginno->setText("4");
    pick(1);
    quantities(1, "1");
    dialogs->clear();
    saveNote();
    EXPECT_EQ(prompts().last(), "GIN No 10 Updated Successfully");
}

// In SQLite RAISE(ABORT) undoes only the failing statement. A head or pending change made earlier
// in the same save would remain, so the checks at the end hold only if the save is undone as a
// whole.
TEST_F(InwardTest, AFailedSaveKeepsTheEntryAndWritesNothing)
{
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}});
    db().execute("CREATE TRIGGER refuse BEFORE INSERT ON GINdetl BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    N &f = in();
    start();
    pick(1);
    quantities(1, "4");
    pressAnswering(f.Command1[0], {vbYes});
    // The first prompt is the question, the second the database's error text, passed on to the
    // user.
    ASSERT_EQ(prompts().size(), 2);
    EXPECT_TRUE(prompts().at(1).contains("disk full")) << prompts().at(1).toStdString();
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.fa->TextMatrix(1, N::ColOkQty), "4");
    EXPECT_EQ(value("select count(*) from GINHead"), "0");
    EXPECT_EQ(pendingOf(5), QStringList{"10 N"});
}

// A bill is matched to a note by POSRNO, not by single line, so its quantity is spread over the
// lines that share the number, in srno order.
TEST_F(InwardTest, PurchaseBalancesTakeTheBilledQuantityInLineOrderAndABilledNoteStays)
{
    setting("nochlninv", "N");
    N &f = in();
    start();
    pick(1, "SH-1");
    quantities(1, "5");
    // Without tracking the pick leaves POSRNO blank, so it is set by hand. Rows 1 and 2 share
    // number 1, which is what makes the order of the lines matter.
    f.fa->setTextMatrix(1, N::ColPosrNo, "1");
    pick(2, "SH-1");
    quantities(2, "3");
    f.fa->setTextMatrix(2, N::ColPosrNo, "1");
    pick(3, "SH-1");
    quantities(3, "4");
    // A line closed with Y has nothing left to bill: its balance is stored as 0 although 4 were
    // accepted.
    f.fa->setTextMatrix(3, N::ColClose, "Y");
    saveNote();
    EXPECT_EQ(rows("select srno, REM, PURCHASEBAL from GINdetl order by srno"),
              (std::vector<QStringList>{{"0", "N", "5"}, {"1", "N", "3"}, {"2", "Y", "0"}}));
    // A supplier bill passes 6 of the two lines of POSRNO 1.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, entrytype, invtype, partycode) VALUES "
                 "(30, 1, 'Purchase', 'SupPurchase', 20)");
    // The bill line points to the note through exEntrynoi 1 and to its lines through POSRNO 1.
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, InvoiceNo, exEntrynoi, POSRNO) VALUES "
                 "(30, 1, 100, 6, 1, 1, 1)");
    findNote();
    f.Command1[1]->raiseClick();
    saveNote();
    EXPECT_EQ(rows("select srno, PURCHASEBAL from GINdetl order by srno"),
              (std::vector<QStringList>{{"0", "0"}, {"1", "2"}, {"2", "0"}}));

    // The bill refers to the note, so even a confirmed delete is refused and the three lines stay.
    findNote();
    pressAnswering(f.Command1[2], {vbYes});
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?",
                                      "You Have Related Record To This In Another Record. Delete Those First."}));
    EXPECT_EQ(value("select count(*) from GINdetl"), "3");
}

TEST_F(InwardTest, RoleOneMayNotDelete)
{
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}});
    N &f = in();
    start();
    pick(1);
    quantities(1, "4");
    saveNote();
    // Set after the save, so that the role affects only the delete. The rights are tested after
    // the question is answered, hence two prompts, and the challan line keeps its 10 - 4 = 6.
    run::CurrentRoleId = 1;
    findNote();
    pressAnswering(f.Command1[2], {vbYes});
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(pendingOf(5), QStringList{"6 N"});
}

// A note shown by the find list, or left on the screen by a refused delete, is in browse mode:
// ADD starts an empty note, so the next one does not carry its lines.
TEST_F(InwardTest, AddAfterANoteWasShownStartsWithAnEmptyGrid)
{
    challan(5, 3, "2010-04-05", {{Shaft, 10, 1}});
    N &f = in();
    start();
    pick(1);
    quantities(1, "4");
    saveNote();
    run::CurrentRoleId = 1;
    findNote();
    ASSERT_EQ(f.fa->TextMatrix(1, N::ColPartNo), "SH-1");
    pressAnswering(f.Command1[2], {vbYes});
    run::CurrentRoleId = 2;
    start(QStringLiteral("Precision"), QStringLiteral("SC-2"));
    EXPECT_EQ(f.fa->TextMatrix(1, N::ColPartNo), "");
    pick(1);
    quantities(1, "1");
    dialogs->clear();
    saveNote();
    // Only the newly picked 1 may be in the latest note. Had the shown line stayed in the grid,
    // its 4 would be saved and taken from the challan a second time; instead 10 - 4 - 1 = 5 stay
    // open.
    EXPECT_EQ(value("select sum(okqty) from GINdetl where entryno=(select max(entryno) from GINHead)"), "1");
    EXPECT_EQ(pendingOf(5), QStringList{"5 N"});
}

} // namespace

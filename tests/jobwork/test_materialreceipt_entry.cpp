// The material receipt from ADD to SAVE: the lookups of the header, the two item picks and a
// line's arithmetic, the stored head and lines, the checks in their order, numbering across
// companies and desks, a failure part-way, and the deletes.

#include "tests/jobwork/materialreceiptfixture.h"

#include "common/screenregistry.h"
#include "common/screens.h"
#include "jobwork/jobworkscreens.h"
#include "platform/data/connection.h"

namespace {

using forms::vbInformation;
using forms::vbNo;
using forms::vbYes;
using R = frmMaterialReceipt;

// Reads the named cells of one grid row in the order asked for, so that a single comparison covers
// the row and a mismatch prints it whole.
QStringList gridRow(R &f, int row, std::initializer_list<int> cols)
{
    QStringList cells;
    for (int c : cols)
        cells << f.fa->TextMatrix(row, c);
    return cells;
}

TEST_F(MaterialReceiptTest, AReceiptGoesInThroughTheScreenAndIsStoredAsTyped)
{
    // With "N" the items come from the customer's order, with its quantity and rate. The test
    // switches to "Y" halfway to take the second item from the item master.
    setting("chkmrwithoutpo", "N");
    // The invoice lies in the same year with number 3. It must not move the receipt's own number,
    // but it does use up entry number 1, so the receipt is stored under entry number 2.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, vehno) VALUES "
                 "(1, 3, '2010-05-01', 'Invoice', 'EI', 'MH14 X 1')");
    R &f = mr();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtdcno->Text(), "1") << "a year without receipts; the invoice's number does not count";

    QString search;
    pickInLookup("", &search);
    type(f.cmbname, "A");
    EXPECT_EQ(search, "A");
    EXPECT_EQ(f.cmbname->Text(), "Acme Engineering");
    // The focus moves on when the form becomes active again after the lookup, so it is checked
    // after that step and not right after the pick.
    reactivate(f);
    EXPECT_TRUE(f.cmbpo->hasControlFocus());

    QString sql;
    pickInLookup("LI-77", nullptr, &sql);
    type(f.cmbpo, "L");
    // The order lookup is limited to orders of type LI of the customer chosen just before; 10 is
    // the party code stored for Acme further down. Picking the order also brings its date.
    EXPECT_TRUE(sql.contains("potype='LI' and custcode=10")) << sql.toStdString();
    EXPECT_EQ(f.cmbpo->Text(), "LI-77");
    EXPECT_EQ(f.DTPicker5->date(), rt::Date::fromYmd(2010, 5, 2));
    reactivate(f);
    EXPECT_TRUE(f.cmbpo->hasControlFocus()) << "the focus stays for the pick";

    // The blanks around the number are there to be trimmed: the head and the lines below are
    // stored with CH-5.
    f.txtchallanno->setText(" CH-5 ");
    // The two dates differ so that a mix-up would show: this one is the date of the customer's
    // challan (challandt), the next the date of the receipt itself (chlndt).
    f.DTPicker4->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 8)));
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 10)));
    f.cmbprocess->setText("Turning");
    f.txtdono->setText("15");
    f.TXTREMARK->setText("urgent");

    // A new vehicle: typed in the lookup's search box, the window closed without a choice.
    dialogs->onModal([](forms::Form &form) {
        // This runs inside the lookup's modal loop, so it has to be in place before the key that
        // opens the lookup. The window's activation is called by hand before the text is set, and
        // Escape then closes it with no row chosen.
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        find.TxtFind->setText("MH12 AB 1234");
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
    });
    f.txtvehno->SetFocus();
    type(f.txtvehno, "M");
    EXPECT_EQ(f.txtvehno->Text(), "MH12 AB 1234");
    reactivate(f);
    EXPECT_TRUE(f.fa->hasControlFocus());

    // A line of the order: its quantity and rate, the amount only after an edit of the row.
    pickItem(1, "FL-2");
    // The pick fills quantity and rate but leaves the amount empty. Editing another cell of the
    // row, here the size, works out 40 x 12 = 480 and gives the quantity its two decimals.
    EXPECT_EQ(gridRow(f, 1, {R::ColPartNo, R::ColDescription, R::ColQty, R::ColRate, R::ColAmount}),
              (QStringList{"FL-2", "Flange 2 in", "40", "12", ""}));
    // Three rows are the heading, the picked line and a new blank one for the next item.
    EXPECT_EQ(f.fa->Rows(), 3) << "the last row picked adds one";
    setCell(1, R::ColSize, "OD 50");
    EXPECT_EQ(gridRow(f, 1, {R::ColQty, R::ColAmount}), (QStringList{"40.00", "480"}));

    // A line of the item master: the quantity stays as it was until typed.
    setting("chkmrwithoutpo", "Y");
    pickItem(2, "SH-1");
    EXPECT_EQ(gridRow(f, 2, {R::ColPartNo, R::ColQty, R::ColRate}), (QStringList{"SH-1", "", "2.5"}));
    setCell(2, R::ColQty, "5");
    // 5 x 2.5 = 12.5; typing the quantity is itself an edit of the row, so no further step is
    // needed for the amount.
    EXPECT_EQ(gridRow(f, 2, {R::ColQty, R::ColAmount}), (QStringList{"5.00", "12.5"}));

    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Record", "GIN No 1 Added Successfully"}));
    EXPECT_EQ(messages().back().icon(), vbInformation);
    // The time is stored as a date and time on 30 December 1899, the zero day of such dates, so
    // only that prefix can be compared. Entry number 2 follows the invoice's 1, while the receipt
    // number is 1.
    EXPECT_EQ(rows("select ENTRYNO, chlnno, PONo, podate, challanno, challandt, chlndt, billable, partycode, vehno, "
                   "entrytype, invtype, dono, processcode, clientcode, usercode, remark, PENDINGNEXTYEAR, "
                   "TIMEALL like '1899-12-30 %' from InvHead where invtype='MR'"),
              (std::vector<QStringList>{{"2", "1", "LI-77", "02/05/2010", "CH-5", "08/06/2010", "10/06/2010", "False", "10",
                                         "MH12 AB 1234", "Material Receipt", "MR", "15", "1", "3", "1", "urgent",
                                         "REG", "1"}}));
    // A new line starts wholly pending: outwardpending and BalQty both equal the quantity, and
    // okqty is 0. The customer's challan number and date go to billnoi and billdatei, while the
    // line's own challanno stays empty. Entry number, receipt number and receipt date are repeated
    // from the head and have to agree with it.
    EXPECT_EQ(rows("select ENTRYNO, chlnno, invtypei, chlndti, billnoi, billdatei, srno, productcode, Description1, "
                   "Quantity, outwardpending, BalQty, rem, okqty, Rate, Amount, challanno, processcode, size1, mattype, "
                   "trantype, clientcode from InvDtl where ENTRYNO=2 order by srno"),
              (std::vector<QStringList>{
                  {"2", "1", "MR", "10/06/2010", "CH-5", "08/06/2010", "1", "101", "Flange 2 in", "40", "40", "40", "N",
                   "0", "12", "480", "", "0", "OD 50", "Finish", "I", "3"},
                  {"2", "1", "MR", "10/06/2010", "CH-5", "08/06/2010", "2", "100", "Shaft 40 mm", "5", "5", "5", "N",
                   "0", "2.5", "12.5", "", "0", "", "Finish", "I", "3"}}));
    // Saving also leaves a row for each item and customer, dated on the year's first day with a
    // quantity of 0, and marks both that row and the item with STOCKREM "Y".
    EXPECT_EQ(rows("select Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM from opparty order by Productcode"),
              (std::vector<QStringList>{{"100", "10", "01/04/2010", "0", "Y"}, {"101", "10", "01/04/2010", "0", "Y"}}));
    EXPECT_EQ(value("select count(*) from ProductMaster where STOCKREM='Y'"), "2");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(f.cmbname->Text(), "");
    EXPECT_FALSE(f.frmHeader->isEnabled());

    // The same receipt again: shown, EDIT, SAVE.
    f.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));
    findRow();
    f.Command1[1]->raiseClick();
    // Clears the earlier messages, so the comparison below sees those of the second save alone.
    dialogs->clear();
    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Record", "GIN No 1 Updated Successfully"}));
    // The edit replaces the head it was opened from; a second one would mean it had been saved as
    // new.
    EXPECT_EQ(value("select count(*) from InvHead where invtype='MR'"), "1");
}

TEST_F(MaterialReceiptTest, TheChecksSayWhatIsMissingInTheirOrder)
{
    // With "N" a customer may not use a challan number twice in a year. The end of this test sets
    // "Y" and saves the same number again.
    setting("C", "N");
    storedReceipt(5, 9, Acme, "2010-05-01", "CH-DUP");
    R &f = mr();
    // One refusal: how to reach it, the message it gives and where it leaves the user. A null
    // focus means that the focus is not checked in that case.
    struct Check {
        const char *name;
        std::function<void()> prepare;
        const char *message;
        forms::Control *focus;
        int row = 0;   // the grid's current row after the refusal, when given
    };
    // The cases follow the order of the checks, with each entry filled in just far enough to pass
    // the earlier ones. The repeated challan number, for example, has a customer but no line, and
    // the message must still be the one about the number. A missing quantity on the first line and
    // a zero on a later line have different messages.
    const std::vector<Check> checks = {
        {"no customer", [&] { f.Command1[0]->raiseClick(); }, "Please Select Name From List", f.cmbname},
        {"no challan number, blanks only", [&] { startReceipt("Acme", "   "); }, "Please Enter Excise Challan No",
         f.txtchallanno},
        {"the customer's challan of this year again", [&] { startReceipt("Acme", "CH-DUP"); }, "Duplicate Challan No.",
         f.txtchallanno},
        {"no line", [&] { startReceipt("Acme"); }, "Detail Part Should Not be Empty", nullptr},
        {"every line deleted", [&] { startReceipt("Acme"); f.fa->RemoveItem(1); }, "Detail Part Should Not be Empty",
         nullptr},
        {"no quantity on the first line", [&] { startReceipt("Acme"); pickItem(1, "SH-1"); }, "Detail Qty", nullptr},
        {"a later line at zero", [&] { startReceipt("Acme"); addLine(1, "SH-1", "2"); addLine(2, "BU-3", "0"); },
         "Please Enter Quantity More Than Zero", nullptr, 2},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Preparing an entry may show messages of its own; they are dropped here so that the
        // refusal has to be the single message.
        dialogs->clear();
        // The same button is ADD and then SAVE. After the preparation it stands at SAVE, so this
        // click tries to store the entry.
        f.Command1[0]->raiseClick();
        // The list holds the refusal and no "Save Record", which shows that these checks come
        // before the question. The assert also protects the reading of the first message below.
        ASSERT_EQ(prompts(), QStringList{c.message});
        EXPECT_EQ(messages()[0].icon(), vbInformation);
        if (c.focus) {
            reactivate(f);
            EXPECT_TRUE(c.focus->hasControlFocus());
        }
        if (c.row)
            EXPECT_EQ(f.fa->Row(), c.row);
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
        EXPECT_EQ(value("select count(*) from InvHead"), "1");
        // Abandons the refused entry, so that the button is ADD again for the next case.
        f.Command1[5]->raiseClick();
    }
    // Another customer may use the challan number; so may anyone once the setting allows it.
    startReceipt("Bharat", "CH-DUP");
    addLine(1, "SH-1", "1");
    save();
    setting("C", "Y");
    startReceipt("Acme", "CH-DUP");
    addLine(1, "SH-1", "1");
    save();
    // Three heads: the one stored at the start, Bharat's, and Acme's repeat after the setting
    // changed.
    EXPECT_EQ(value("select count(*) from InvHead where challanno='CH-DUP'"), "3");
}

TEST_F(MaterialReceiptTest, AnItemRenamedSinceItsPickRefusesTheSaveNamingTheLine)
{
    R &f = mr();
    startReceipt("Acme");
    addLine(1, "SH-1", "2");
    addLine(2, "BU-3", "3");
    // The grid still holds the description as it was picked. The save looks for the number and the
    // description together, so a change to either leaves the line without an item.
    db().execute("UPDATE ProductMaster SET Description='Bush 25 mm' WHERE ProductCode=102");
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    // This check comes after the question, unlike those for empty fields, so one answer of Yes is
    // queued before the click.
    EXPECT_EQ(prompts(), (QStringList{"Save Record", "Line 2: \"BU-3\" / \"Bush 25\" Is Not In Product Master. Please "
                                                     "Select The Item From List"}));
    EXPECT_EQ(value("select count(*) from InvHead"), "0");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.fa->Row(), 2);
}

TEST_F(MaterialReceiptTest, NumbersCountEveryCompanyWithinTheYearAndTheSaveTakesThemAgain)
{
    R &f = mr();
    struct Row {
        const char *name;
        std::function<void()> prepare;
        const char *proposed;
    };
    storedReceipt(3, 4, Bharat, "2010-04-01", "X", 9);   // another company's, on the year's first day
    storedReceipt(4, 60, Bharat, "2010-03-31", "Y");     // last year's
    f.Command1[0]->raiseClick();
    // The highest number of the year is 4, under another company, so 5 is proposed. The 60 dated
    // 31 March belongs to the year before and does not count.
    EXPECT_EQ(f.txtdcno->Text(), "5");
    EXPECT_FALSE(f.txtdcno->Locked());
    f.Command1[5]->raiseClick();

    // A typed number stays, repeats and all.
    startReceipt("Acme");
    // Number 4 is already used by company 9 within the same year and is still accepted, because it
    // was typed in place of the proposal.
    f.txtdcno->setText("4");
    addLine(1, "SH-1", "1");
    save();
    EXPECT_EQ(prompts().last(), "GIN No 4 Added Successfully");

    // The proposal another desk took meanwhile is taken again; so is any number with invno "Y".
    startReceipt("Acme", "CH-6");
    EXPECT_EQ(f.txtdcno->Text(), "5");
    {
        // The second connection stores number 5 and closes before the save, so the screen still
        // shows a proposal that has since been used.
        data::Connection otherDesk;
        otherDesk.open(folder->companyDatabase());
        otherDesk.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) "
                          "VALUES (7, 5, '2010-06-01', 'Material Receipt', 'MR', 11)");
    }
    addLine(1, "SH-1", "1");
    save();
    // The proposal was left untouched, so the save takes the next number afresh: 5 is gone and 6
    // is stored.
    EXPECT_EQ(prompts().last(), "GIN No 6 Added Successfully");
    // The entry numbers move on in the same way: 3 and 4 were stored beforehand, giving 5, and the
    // other desk's 7 gives 8.
    EXPECT_EQ(rows("select ENTRYNO, chlnno from InvHead where partycode=10 order by ENTRYNO"),
              (std::vector<QStringList>{{"5", "4"}, {"8", "6"}}));

    setting("invno", "Y");
    // The form is unloaded and opened anew so that its number box takes up the changed setting and
    // is locked.
    f.Unload();
    R &g = mr();
    EXPECT_TRUE(g.txtdcno->Locked());
    startReceipt("Acme", "CH-7");
    // Setting the text from code gets past the lock. The save must still ignore the 2 and take 7,
    // the number after 6.
    g.txtdcno->setText("2");
    addLine(1, "SH-1", "1");
    save();
    EXPECT_EQ(prompts().last(), "GIN No 7 Added Successfully");
}

TEST_F(MaterialReceiptTest, ASaveThatFailsPartWayLeavesNoTraceAndKeepsTheEntry)
{
    // The trigger lets the head and two lines through and fails on the third, so there is
    // something to undo. Its text is what the user must be shown.
    db().execute("CREATE TRIGGER refuse_third BEFORE INSERT ON InvDtl WHEN NEW.srno=3 "
                 "BEGIN SELECT RAISE(ABORT, 'The disk refused the line'); END");
    // One receipt stored beforehand gives the counts below a baseline of 1, so undoing too much
    // would be noticed as well as undoing too little.
    storedReceipt(1, 1, Acme, "2010-05-01", "CH-1");
    R &f = mr();
    startReceipt("Acme");
    addLine(1, "SH-1", "2");
    addLine(2, "BU-3", "3");
    addLine(3, "FL-2", "4");
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Record", "The disk refused the line"}));
    EXPECT_EQ(value("select count(*) from InvHead"), "1");
    EXPECT_EQ(value("select count(*) from InvDtl"), "1");
    // The marks on the items and on the item and customer rows belong to the same save, so they
    // have to be undone together with the head and lines.
    EXPECT_EQ(value("select count(*) from opparty"), "0");
    EXPECT_EQ(value("select count(*) from ProductMaster where STOCKREM='Y'"), "0");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    // The form must still count as a new entry with no entry number. An entry number kept from the
    // failed save would point at a head that was rolled back.
    EXPECT_TRUE(f.AddMode);
    EXPECT_EQ(f.cmbname->Text(), "Acme Engineering");
    EXPECT_EQ(f.fa->TextMatrix(3, R::ColPartNo), "FL-2");
    EXPECT_EQ(f.txtentryno->Text(), "");

    db().execute("DROP TRIGGER refuse_third");
    dialogs->clear();
    save();
    // The same screen is saved again without retyping. The failed attempt used up no number: the
    // stored receipt has 1 and this one gets 2.
    EXPECT_EQ(prompts().last(), "GIN No 2 Added Successfully");
    EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=2"), "3");
}

TEST_F(MaterialReceiptTest, TwoDesksSavingAtOnceGetTheirOwnNumbers)
{
    MeanwhileScript *meanwhile = &meanwhileScript();
    R &first = mr();
    startReceipt("Acme", "CH-A");
    addLine(1, "SH-1", "2");
    auto other = secondDesk<R>();
    R &second = *other;
    // The helpers that fill in a receipt act on the form set here; setting it back to null returns
    // them to the first desk's.
    desk = &second;
    startReceipt("Bharat", "CH-B");
    addLine(1, "BU-3", "3");
    desk = nullptr;
    // Both desks were offered the same number, which is the clash this test needs. Without it the
    // result below would prove nothing.
    ASSERT_EQ(first.txtdcno->Text(), "1");
    ASSERT_EQ(second.txtdcno->Text(), "1");

    // The second desk saves while the first reads its question.
    meanwhile->prompt = QStringLiteral("Save Record");
    meanwhile->meanwhile = [&] {
        dialogs->answer(vbYes);
        dialogs->answer(forms::vbOK);
        second.Command1[0]->raiseClick();
    };
    dialogs->answer(vbYes);
    dialogs->answer(forms::vbOK);
    first.Command1[0]->raiseClick();
    // Bharat's receipt, saved first, keeps 1 and Acme's moves to 2, for the entry number as well
    // as the receipt number. Joining the lines shows that they took the final numbers of their own
    // head.
    EXPECT_EQ(rows("select h.ENTRYNO, h.chlnno, h.partycode, d.chlnno, d.productcode from InvHead h "
                   "join InvDtl d on d.ENTRYNO=h.ENTRYNO order by h.ENTRYNO"),
              (std::vector<QStringList>{{"1", "1", "11", "1", "102"}, {"2", "2", "10", "2", "100"}}));
    EXPECT_TRUE(prompts().contains("GIN No 1 Added Successfully"));
    EXPECT_TRUE(prompts().contains("GIN No 2 Added Successfully"));
    second.Unload();
}

TEST_F(MaterialReceiptTest, DeletesAskFirstAndAreRefusedForRoleOneAndForAQuotedReceipt)
{
    storedReceipt(1, 1, Acme, "2010-06-05", "CH-1");
    storedReceipt(2, 2, Acme, "2010-06-06", "CH-2");
    // This challan returns against receipt 1 and leaves receipt 2 free, so one can be used for the
    // refusals and the other for the delete that goes through.
    storedChallan(3, 1, Acme, 4, "2010-06-05", "CH-1");
    R &f = mr();
    f.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));

    // Role 1: asked, then refused.
    run::CurrentRoleId = 1;
    findRow(2);   // receipt 1 (the list is newest first)
    ASSERT_EQ(f.txtdcno->Text(), "1");
    pressAnswering(f.Command1[2], {vbYes});
    // The role is looked at after the question, so a user without the right still sees both
    // messages.
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(messages().back().icon(), vbInformation);
    run::CurrentRoleId = 2;

    // A receipt a challan returns against stays.
    pressAnswering(f.Command1[2], {vbYes});
    // Role 2 passes the check on rights, and the refusal now comes from the challan that quotes
    // the receipt.
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?",
                                      "You Have Related Record To This In Another Record. Delete Those First."}));
    EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=1"), "1");

    // No keeps it too.
    f.Command1[5]->raiseClick();
    findRow(1);
    ASSERT_EQ(f.txtdcno->Text(), "2");
    pressAnswering(f.Command1[2], {vbNo});
    EXPECT_EQ(value("select count(*) from InvHead where ENTRYNO=2"), "1");

    // An unquoted receipt goes, lines and head, with its marks and no message.
    pressAnswering(f.Command1[2], {vbYes});
    EXPECT_EQ(prompts(), QStringList{"Are You Sure?"});
    EXPECT_EQ(value("select count(*) from InvHead where ENTRYNO=2"), "0");
    EXPECT_EQ(value("select count(*) from InvDtl where ENTRYNO=2"), "0");
    // The stored receipts of this fixture come without such rows, so this one was written by the
    // delete itself: item and customer are marked when a receipt goes, just as when it is saved.
    EXPECT_EQ(rows("select Productcode, PARTYCODE, STOCKREM from opparty"),
              (std::vector<QStringList>{{"100", "10", "Y"}}));
    EXPECT_EQ(value("select STOCKREM from ProductMaster where ProductCode=100"), "Y");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_TRUE(f.Command1[0]->isEnabled());
    EXPECT_EQ(f.txtdcno->Text(), "");
}

TEST_F(MaterialReceiptTest, AnEditMayNotCutAQuotedLineFromItsChallans)
{
    storedReceipt(1, 1, Acme, "2010-06-05", "CH-1");
    // A second line that no challan quotes. It gives the test one change to the same receipt that
    // has to be allowed.
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, outwardpending, rem, billnoi, "
                 "chlndti) VALUES (1, 1, 2, 102, 6, 6, 'N', 'CH-1', '2010-06-05')");
    storedChallan(3, 1, Acme, 4, "2010-06-05", "CH-1");
    R &f = mr();
    f.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));
    // Whole rows are kept, not chosen columns, so that a refused edit which touched a line in some
    // other column would still be found.
    const auto before = rows("select * from InvDtl order by rowid");
    struct Edit {
        const char *name;
        std::function<void()> change;
        bool allowed;
    };
    // A quoted line is tied to its challans by the item, the customer's challan number, the
    // receipt date and the customer, so a change to one of these is refused just like dropping the
    // line. The allowed edit stands last because it changes the stored lines, and the snapshot
    // above would no longer match after it.
    const std::vector<Edit> edits = {
        {"the quoted line dropped", [&] { f.fa->RemoveItem(1); }, false},
        {"its item changed", [&] { pickItem(1, "FL-2"); }, false},
        {"the customer's challan number changed", [&] { f.txtchallanno->setText("CH-9"); }, false},
        {"the receipt date changed", [&] { f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 6))); }, false},
        {"the customer changed", [&] { f.cmbname->setText("Bharat Forge"); }, false},
        {"the unquoted line dropped", [&] { f.fa->RemoveItem(2); }, true},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.name);
        // The receipt is found anew for each case, so that an edit starts from the stored lines
        // and not from what the previous case left on the screen.
        findRow();
        f.Command1[1]->raiseClick();
        e.change();
        dialogs->clear();
        save();
        if (e.allowed) {
            EXPECT_EQ(prompts().last(), "GIN No 1 Updated Successfully");
            EXPECT_EQ(rows("select srno, productcode, outwardpending, rem from InvDtl where ENTRYNO=1"),
                      (std::vector<QStringList>{{"1", "100", "6", "N"}}))
                << "the kept line's pending follows the challan";
            // A successful save has already closed the entry, so the cancel at the end of the loop
            // is needed just for the refused ones.
            continue;
        }
        EXPECT_EQ(prompts(), (QStringList{"Save Record",
                                          "You Have Related Record To This In Another Record. Delete Those First."}));
        EXPECT_EQ(rows("select * from InvDtl order by rowid"), before) << "nothing written";
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
        // Drops the refused change. The button would otherwise stay at SAVE and the next case
        // could not begin with a find.
        f.Command1[5]->raiseClick();
    }
}

// The drill-down of its type and of others: ChallanScreensTest.
TEST_F(MaterialReceiptTest, TheLedgerAndStockViewsOpenAReceiptByItsTypeCodeAndEntryNumber)
{
    storedReceipt(4, 12, Acme, "2010-06-05", "CH-1");
    registerJobworkScreens();
    mr();
    // The number passed is the entry number, 4, and not the receipt number, 12. The two differ
    // here so that a search by the wrong one would fail.
    OpenSourceDocument(QStringLiteral("MR"), QStringLiteral("4"));
    R &f = forms::Default<R>();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtdcno->Text(), "12");
    EXPECT_EQ(f.cmbname->Text(), "Acme Engineering");
    EXPECT_TRUE(f.EditMode);
    // The registry outlives this test, so the screen is taken out again to leave nothing behind
    // for later ones.
    unregisterScreen(QStringLiteral("frmMaterialReceipt"));
}

TEST_F(MaterialReceiptTest, TheGridsKeysRemoveAndRenumberLinesAndTheSizeBoxFillsTheSize)
{
    setting("stopscreen", "Y");
    R &f = mr();
    EXPECT_TRUE(f.txtAdd->Visible());
    startReceipt("Acme");
    addLine(1, "SH-1", "1");
    addLine(2, "BU-3", "2");
    addLine(3, "FL-2", "3");
    f.fa->Select(2, R::ColQty);
    dialogs->answer(vbYes);
    // The handlers take the key by reference and may change it, so it is held in a variable and
    // not passed as a constant.
    int key = forms::vbKeyDelete;
    f.fa->KeyDown(key, 0);
    EXPECT_EQ(prompts().last(), "Delete Selected Item");
    EXPECT_EQ(f.fa->TextMatrix(2, R::ColPartNo), "FL-2");
    // Deleting moves the third line up but leaves its old serial number in place. The next key
    // typed in the grid puts the numbers right, as the check after Ctrl+D shows.
    EXPECT_EQ(f.fa->TextMatrix(2, R::ColSrNo), "3") << "renumbered by the next key typed";
    // Ctrl+D arrives as character 4. It removes the current row with no answer queued for it,
    // unlike the Delete key above, which asks first.
    int ctrlD = 4;
    f.fa->Select(1, R::ColQty);
    f.fa->KeyPress(ctrlD);
    EXPECT_EQ(f.fa->TextMatrix(1, R::ColPartNo), "FL-2");
    EXPECT_EQ(f.fa->TextMatrix(1, R::ColSrNo), "1");

    f.txtAdd->setText("long size text");
    f.txtAdd->SetFocus();
    // Ctrl hands the text over to the size column of the grid's current row, which is row 1 after
    // the deletion, and hides the box.
    press(f.txtAdd, Qt::Key_Control);
    EXPECT_EQ(f.fa->TextMatrix(1, R::ColSize), "long size text");
    EXPECT_FALSE(f.txtAdd->Visible());

    // Part number and description take no typing.
    f.fa->Select(1, R::ColDescription);
    int letter = 'x';
    f.fa->KeyPressEdit(1, R::ColDescription, letter);
    // A key set to 0 is swallowed, so the letter does not reach the cell.
    EXPECT_EQ(letter, 0);

    // The current cell alone is light cyan.
    f.fa->Select(1, R::ColQty);
    // Two moves are needed: the first colours the quantity cell, and the second has to take that
    // colour off again. The colour is written with blue first, so 0xFFFFC0 is full blue and green
    // with a little less red.
    f.fa->Select(1, R::ColRate);
    EXPECT_EQ(f.fa->CellBackColor(1, R::ColRate), 0xFFFFC0u);
    EXPECT_NE(f.fa->CellBackColor(1, R::ColQty), 0xFFFFC0u);
}

} // namespace

namespace {

TEST_F(MaterialReceiptTest, EnterAndTheArrowsWalkTheHeaderAndTheLookupsKeepWhatTheyDoNotChoose)
{
    R &f = mr();
    f.Command1[0]->raiseClick();
    // Enter opens the customer lookup with an empty search; no choice keeps the name.
    f.cmbname->setText("Acme Engineering");
    QString search, sql;
    pickInLookup(QString(), &search, &sql);
    press(f.cmbname, Qt::Key_Return);
    EXPECT_EQ(search, "");
    EXPECT_TRUE(sql.contains("partytype='Customer'"));
    EXPECT_EQ(f.cmbname->Text(), "Acme Engineering");
    reactivate(f);
    EXPECT_TRUE(f.cmbpo->hasControlFocus());

    // The stops of the Enter key in the header, written as from and to. The customer box is not
    // among them because Enter there opens the lookup, tested above; the remark leads to the save
    // button.
    const std::vector<std::pair<forms::Control *, forms::Control *>> enter = {
        {f.cmbpo, f.DTPicker5},      {f.DTPicker5, f.txtchallanno}, {f.txtchallanno, f.DTPicker4},
        {f.DTPicker4, f.cmbprocess}, {f.cmbprocess, f.txtdono},     {f.TXTREMARK, f.Command1[0]}};
    for (const auto &[from, to] : enter) {
        // The focus is set by hand for each pair, so one broken step does not carry over into the
        // next.
        from->SetFocus();
        press(from, Qt::Key_Return);
        EXPECT_TRUE(to->hasControlFocus()) << from->Name().toStdString();
    }
    // The arrows follow the layout of the header. Up from the customer box has nowhere to go and
    // stays, while Down from the vehicle and Up from the remark both lead into the grid.
    const std::vector<std::tuple<forms::Control *, Qt::Key, forms::Control *>> arrows = {
        {f.cmbname, Qt::Key_Down, f.cmbpo},       {f.cmbname, Qt::Key_Up, f.cmbname},
        {f.cmbpo, Qt::Key_Left, f.cmbname},       {f.txtchallanno, Qt::Key_Up, f.DTPicker5},
        {f.cmbprocess, Qt::Key_Left, f.DTPicker1}, {f.txtdono, Qt::Key_Right, f.txtvehno},
        {f.txtvehno, Qt::Key_Up, f.txtdono},      {f.txtvehno, Qt::Key_Down, f.fa},
        {f.TXTREMARK, Qt::Key_Up, f.fa}};
    for (const auto &[from, key, to] : arrows) {
        from->SetFocus();
        press(from, key);
        EXPECT_TRUE(to->hasControlFocus()) << from->Name().toStdString() << " " << key;
    }

    // An order lookup of a customer without labour-charge orders keeps the number; no vehicle
    // yet keeps the key typed.
    setting("chkmrwithoutpo", "N");
    f.cmbname->setText("Bharat Forge");
    f.cmbpo->setText("OLD-1");
    dialogs->clear();
    pickInLookup(QString());
    f.cmbpo->SetFocus();
    type(f.cmbpo, "x");
    // An empty list gives this message, and the number that was there stays. The letter typed to
    // open the lookup must not replace it.
    EXPECT_EQ(prompts(), QStringList{"Record not created .. Check the record then select.."});
    EXPECT_EQ(f.cmbpo->Text(), "OLD-1");
    reactivate(f);
    pickInLookup(QString());
    f.txtvehno->SetFocus();
    type(f.txtvehno, "K");
    EXPECT_EQ(f.txtvehno->Text(), "K");

    // With every party asked for, the lookup lists suppliers too.
    setting("chkallparty", "Y");
    // The customer box takes up the setting on a newly loaded form, so the old one is unloaded
    // before the supplier is looked for.
    f.Unload();
    R &g = mr();
    g.Command1[0]->raiseClick();
    pickInLookup("Steel");
    g.cmbname->SetFocus();
    type(g.cmbname, "S");
    EXPECT_EQ(g.cmbname->Text(), "Steel Traders");
}

TEST_F(MaterialReceiptTest, CtrlSInTheRemarkOrTheGridSaves)
{
    R &f = mr();
    startReceipt("Acme");
    addLine(1, "SH-1", "2");
    dialogs->answer(vbNo);   // "Save Record" answered No: the entry stays
    f.TXTREMARK->SetFocus();
    // Ctrl+S arrives as character 19, and the handler takes it by reference.
    int ctrlS = 19;
    f.TXTREMARK->KeyPress(ctrlS);
    EXPECT_EQ(prompts(), QStringList{"Save Record"});
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.cmbname->Text(), "Acme Engineering");
    dialogs->answer(vbYes);
    dialogs->answer(forms::vbOK);
    // The remark's handler was given this variable by reference and may have changed it, so it is
    // set again before the grid gets it.
    ctrlS = 19;
    f.fa->KeyPress(ctrlS);
    EXPECT_EQ(prompts().last(), "GIN No 1 Added Successfully");
}

} // namespace

TEST_F(MaterialReceiptTest, TheItemPicksShowTheStockOnHandAtTheReceiptsDate)
{
    // 25 opened on 1 April; 10 issued on an excise invoice on 2 May, after the receipt's date.
    db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (100, '2010-04-01', 25)");
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype) VALUES "
                 "(1, 1, '2010-05-02', 'Invoice', 'EI')");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (1, 1, 100, 10)");
    R &f = mr();
    f.Command1[0]->raiseClick();
    setting("chkmrwithoutpo", "Y");
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 1)));
    pickItem(1, "SH-1");
    // On 1 May the invoice of the next day does not count yet, so the whole opening of 25 is on
    // hand.
    EXPECT_EQ(run::HelpResult.value(4).toDouble(), 25);
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 2)));
    pickItem(2, "SH-1");
    // An issue dated on the receipt's own day does count: 25 - 10 = 15. The date is read again at
    // each pick, since the same open form gives both answers.
    EXPECT_EQ(run::HelpResult.value(4).toDouble(), 15);
}

namespace {

// A refused delete leaves the receipt on the screen, as a find does; ADD after it starts an empty
// entry, so the next receipt does not carry the shown one's lines.
TEST_F(MaterialReceiptTest, AddAfterARefusedDeleteStartsWithAnEmptyGrid)
{
    storedReceipt(1, 1, Acme, "2010-06-05", "CH-1");
    // A second line makes the shown receipt longer than the new entry, so a row left behind in the
    // grid would be stored with the next receipt.
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, outwardpending, rem, billnoi, "
                 "chlndti) VALUES (1, 1, 2, 102, 6, 6, 'N', 'CH-1', '2010-06-05')");
    storedChallan(3, 1, Acme, 4, "2010-06-05", "CH-1");
    R &f = mr();
    f.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));
    findRow();
    // Makes sure that the old lines really are on the screen; an empty grid later on would prove
    // nothing otherwise.
    ASSERT_EQ(f.fa->TextMatrix(2, R::ColPartNo), "BU-3");
    pressAnswering(f.Command1[2], {vbYes});
    ASSERT_EQ(prompts().last(), "You Have Related Record To This In Another Record. Delete Those First.");

    startReceipt("Bharat");
    // Two rows are the heading and one blank line, which is how a new entry begins.
    EXPECT_EQ(f.fa->Rows(), 2);
    EXPECT_EQ(f.fa->TextMatrix(1, R::ColPartNo), "");
    addLine(1, "SH-1", "5");
    dialogs->clear();
    save();
    // Looking at the stored lines catches what the grid might hide: Bharat's receipt has the one
    // line typed for it and none of Acme's.
    EXPECT_EQ(rows("select d.productcode, d.Quantity from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO where "
                   "h.partycode=11"),
              (std::vector<QStringList>{{"100", "5"}}));
}

} // namespace

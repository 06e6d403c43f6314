// The goods inward note's save: the numbering, the checks in their order, the note as stored,
// and the open quantities of the order lines and the unbilled quantities of the note's lines
// through edits, deletes, bills and a second desk.

#include "tests/purchase/goodsinwardfixture.h"
#include "tests/support/meanwhile.h"
#include "tests/support/serverdb.h"

#include <functional>

namespace {

using forms::vbInformation;
using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

TEST_F(GoodsInwardTest, NotesAreNumberedOverTheFileWithinTheYear)
{
    frmGINEntry &f = gin();
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, entrytype, clientcode) VALUES (0, 90, '2011-06-01', 'AgPO', 3)");
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtginno->Text(), "1") << "an empty year";
    EXPECT_EQ(f.EntryNo, 1);
    f.Command1[5]->raiseClick();
    db().execute("DELETE FROM GINHead");
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, entrytype, clientcode, PENDINGNEXTYEAR) VALUES "
                 "(40, 7, '2012-05-01', 'AgPO', 1, 'REG'), (41, 30, '2012-05-02', 'AgPO', 3, 'NEXT'), "
                 "(42, 50, '2011-05-02', 'AgPO', 3, 'REG'), (43, 60, '2012-05-02', 'Inward', 3, 'REG')");
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtginno->Text(), "8") << "company 1's note 7 counts for company 3; the others do not";
    EXPECT_EQ(f.EntryNo, 44);
    f.Command1[5]->raiseClick();

    // Without automatic numbering the typed number is kept, twice if typed twice.
    for (const char *challan : {"C-1", "C-2"}) {
        startNote("Steel", challan);
        f.txtginno->setText("5");
        receive(1, "RM-10", "1");
        saveNote();
    }
    EXPECT_EQ(rows("select Ginno, Ginno1, entryno from GINHead where chlnno like 'C-%' order by entryno"),
              (std::vector<QStringList>{{"5", "5", "44"}, {"5", "5", "45"}}));

    // With it, the number is taken at save: proposed 9, another desk saved 9, this one is 10.
    reopenScreens();
    setting("invno", "Y");
    startNote("Steel", "C-3");
    EXPECT_TRUE(gin().txtginno->Locked());
    EXPECT_EQ(gin().txtginno->Text(), "8");
    receive(1, "RM-10", "1");
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, entrytype, clientcode) VALUES (46, 8, '2012-06-20', 'AgPO', 2)");
    saveNote();
    EXPECT_EQ(value("select Ginno || ' ' || entryno from GINHead where chlnno='C-3'"), "9 47");
}

TEST_F(GoodsInwardTest, TheChecksRefuseInTheirOrderWordForWord)
{
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, chlnno, supCode, entrytype, clientcode) VALUES "
                 "(30, 3, '2012-05-01', 'DC-9', 20, 'Inward', 3), (31, 4, '2011-05-01', 'DC-8', 20, 'AgPO', 3), "
                 "(32, 5, '2012-05-01', 'DC-7', 20, 'AgPO', 2)");
    frmGINEntry &f = gin();
    const struct {
        const char *name;
        std::function<void()> fill;
        const char *message;   // nullptr: saved
        int icon;
    } cases[] = {
        {"no supplier", [&] { f.Command1[0]->raiseClick(); }, "Please Select Customer Name From List", vbInformation},
        {"no challan", [&] { startNote("Steel", ""); }, "Please Select txtChallnNo Name From List", vbInformation},
        {"no order number", [&] { startNote("Steel", "DC-1"); }, "Can not Record,becouse PO Number Is Blank", 0},
        {"the supplier's challan of the year in the company, of any kind",
         [&] {
             startNote("Steel", "DC-9");
             receive(1, "RM-10", "1");
         },
         "Duplicate Challan No", vbInformation},
        {"no line",
         [&] {
             startNote("Steel", "DC-1");
             f.txtPO->setText("45");
         },
         "Fill One of PartNumber In List", 0},
        {"a line without a received quantity",
         [&] {
             startNote("Steel", "DC-1");
             receive(1, "RM-10", "2");
             receive(2, "RM-20", "0");
         },
         "Please Enter Quantity More Than Zero", vbInformation},
        {"more rejected than received",
         [&] {
             startNote("Steel", "DC-1");
             receive(1, "RM-10", "10", "12");
         },
         "Rej Qty Is More Than Chln Qty On This Line", vbInformation},
        {"last year's challan, or another company's",
         [&] {
             startNote("Steel", "DC-8");
             receive(1, "RM-10", "1");
         },
         nullptr, vbInformation},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        dialogs->clear();
        if (c.message) {
            dialogs->answer(vbOK);
            f.Command1[0]->raiseClick();
            EXPECT_EQ(prompts(), QStringList{c.message});
            EXPECT_EQ(messages().front().icon(), c.icon);
            EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
            f.Command1[5]->raiseClick();
        } else {
            saveNote();
            EXPECT_EQ(prompts().value(1), "Record Updated Successfully");
        }
    }
    EXPECT_EQ(value("select count(*) from GINHead where entrytype='AgPO'"), "3");

    // An edited note keeps its challan.
    const int entry = value("select max(entryno) from GINHead").toInt();
    editNote(entry);
    dialogs->clear();
    saveNote();
    EXPECT_EQ(prompts().value(1), "Record Updated Successfully");
}

// The switches a save reads: only a file without the settings row or a column of it reads as
// off; a settings table out of reach stops the save with its error and nothing stored, and the
// same note saves once it is back.
TEST_F(GoodsInwardTest, ASwitchThatCannotBeReadStopsTheSave)
{
    const struct {
        const char *name;
        const char *hide, *restore;
        bool stored;
    } cases[] = {
        {"the settings out of reach", "ALTER TABLE Utility RENAME TO UtilityHeld", "ALTER TABLE UtilityHeld RENAME TO Utility",
         false},
        {"a file without the duplicate switch", "ALTER TABLE Utility DROP COLUMN C", nullptr, true},
    };
    int challan = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startNote("Steel", QStringLiteral("SW-%1").arg(++challan));
        receive(1, "RM-10", "1");
        const QString before = value("select count(*) from GINHead");
        db().execute(QString::fromLatin1(c.hide));
        const qsizetype said = prompts().size();
        saveNote();
        if (c.restore)
            db().execute(QString::fromLatin1(c.restore));
        EXPECT_EQ(value("select count(*) from GINHead") != before, c.stored) << qPrintable(prompts().join(" / "));
        if (!c.stored) {
            EXPECT_FALSE(prompts().mid(said).filter("Utility", Qt::CaseInsensitive).isEmpty())
                << qPrintable(prompts().join(" / "));
            dialogs->clear();
            saveNote();
            EXPECT_NE(value("select count(*) from GINHead"), before) << "saved once the settings are back";
        }
        if (gin().Command1[0]->Caption() == QLatin1String("SAVE"))
            gin().Command1[5]->raiseClick();
        dialogs->clear();
    }
}

TEST_F(GoodsInwardTest, TheNoteIsStoredAsReceived)
{
    frmGINEntry &f = gin();
    startNote("Steel", " DC-77 ");
    f.dtpgindt->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 20)));
    f.dtpchallndt->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 19)));
    receive(1, "RM-10", "10", "2");
    setCell(1, frmGINEntry::ColRate, "12");
    f.TXTREMARK->setText("Two bars bent");
    EXPECT_EQ(f.fa->TextMatrix(1, frmGINEntry::ColOkQty), "8");
    EXPECT_EQ(f.fa->TextMatrix(1, frmGINEntry::ColAmount), "96");
    EXPECT_EQ(f.txtTotal->Text(), "96.00");
    saveNote();
    EXPECT_EQ(rows("select entryno, Ginno, Ginno1, Gindate, chlnno, chlndt, supCode, pono, podt, entrytype, clientcode, "
                   "totalAmt, usercode, PENDINGNEXTYEAR, txtremark, TIMEALL is not null from GINHead"),
              (std::vector<QStringList>{{"1", "1", "1", "20/06/2012", "DC-77", "19/06/2012", "20", "45", "15/06/2012",
                                         "AgPO", "3", "96", "1", "REG", "Two bars bent", "1"}}));
    EXPECT_EQ(rows("select srno, materialcode, description1, unitcode, inwqty, rejectedqty, okqty, pendingqi, "
                   "PURCHASEBAL, PoQty, Rate, BalQty, Size1, pono, podate, POSRNO, amount, REM from GINdetl"),
              (std::vector<QStringList>{{"1", "200", "MS Round 10 mm", "2", "10", "2", "8", "8", "8", "10", "12", "10",
                                         "EN8", "45", "15/06/2012", "1", "96", "N"}}));
    EXPECT_EQ(balance(678, 1), "2 N");
    EXPECT_EQ(value("select STOCKREM from ProductMaster where productcode=200"), "Y");
    EXPECT_EQ(value("select count(*) from opparty where Productcode=200 and PARTYCODE=20 and OPQTY=0"), "1");
}

// Order 45's line 1 made 100, received on two notes through the screen.
TEST_F(GoodsInwardTest, OrderLinesFollowEveryNoteThroughEditsAndDeletes)
{
    db().execute("UPDATE PODetail SET quantity=100, BalQty=100 WHERE entryno=678 AND SRNO=1");
    const int first = note("DC-1", {{"RM-10", "60"}});
    EXPECT_EQ(balance(678, 1), "40 N");
    const int second = note("DC-2", {{"RM-10", "40"}});
    EXPECT_EQ(balance(678, 1), "0 Y");

    editNote(second);
    setCell(1, frmGINEntry::ColChlnQty, "30");
    saveNote();
    EXPECT_EQ(balance(678, 1), "10 N") << "an edit down gives back";

    // The line removed from the second note, then the note itself deleted: 40 either way.
    editNote(second);
    setCell(1, frmGINEntry::ColChlnQty, "30");   // the edit of the last line gives a line below
    receive(2, "RM-20", "1");
    gin().fa->Select(1, 0);
    dialogs->answer(vbYes);
    int del = forms::vbKeyDelete;
    gin().fa->KeyDown(del, 0);
    saveNote();
    EXPECT_EQ(balance(678, 1), "40 N");
    EXPECT_EQ(balance(678, 2), "4 N");
    showNote(second);
    dialogs->clear();
    dialogs->answer(vbYes);
    gin().Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Are You Sure?"});
    EXPECT_EQ(value("select count(*) from GINdetl where entryno=?", {second}), "0");
    EXPECT_EQ(balance(678, 2), "5 N") << "the delete gives back";
    EXPECT_EQ(balance(678, 1), "40 N");
    EXPECT_EQ(value("select count(*) from GINHead where entryno=?", {first}), "1");
}

// An edit that renumbers the note and moves its receipt to another order gives the first order
// its quantity back: the orders of the lines as stored are found before the head is rewritten.
TEST_F(GoodsInwardTest, AnEditToAnotherNumberAndOrderGivesTheFirstOrderBack)
{
    storedOrder(600, "46");
    db().execute("UPDATE POHeader SET poactive='Y'");
    db().execute("DELETE FROM PODetail WHERE entryno=600 AND SRNO=2");
    db().execute("UPDATE PODetail SET productcode=202 WHERE entryno=600");
    const int entry = note("DC-1", {{"RM-10", "3"}});
    EXPECT_EQ(balance(678, 1), "7 N");
    editNote(entry);
    gin().txtginno->setText("9");
    setCell(1, frmGINEntry::ColChlnQty, "3"); // the edit of the last line gives a line below
    receive(2, "BO-1", "2");
    gin().fa->Select(1, 0);
    dialogs->answer(vbYes);
    int del = forms::vbKeyDelete;
    gin().fa->KeyDown(del, 0);
    saveNote();
    EXPECT_EQ(value("select Ginno from GINHead where entryno=?", {entry}), "9");
    EXPECT_EQ(balance(600, 1), "8 N");
    EXPECT_EQ(balance(678, 1), "10 N") << "the first order has its 3 back";
}

TEST_F(GoodsInwardTest, ALineWithoutAnOrderLineIsItsOwnAndTouchesNoOrder)
{
    setting("chkwithoutpo", "Y");
    frmGINEntry &f = gin();
    startNote("Steel", "DC-5");
    f.txtPO->setText("VERBAL");
    QString sql;
    pickLine(1, "RM-20", &sql);
    EXPECT_FALSE(sql.contains("PODetail"));
    const QStringList cells = {f.fa->TextMatrix(1, frmGINEntry::ColItemCode), f.fa->TextMatrix(1, frmGINEntry::ColBalQty),
                               f.fa->TextMatrix(1, frmGINEntry::ColPoDate), f.fa->TextMatrix(1, frmGINEntry::ColPoSrNo),
                               f.fa->TextMatrix(1, frmGINEntry::ColPoNo), f.fa->TextMatrix(1, frmGINEntry::ColRem)};
    EXPECT_EQ(cells, (QStringList{"RM-20", "0", "0", "0", "", "N"}));
    setCell(1, frmGINEntry::ColChlnQty, "5");
    receive(2, "RM-10", "3");
    setCell(2, frmGINEntry::ColRate, "999");
    EXPECT_TRUE(prompts().isEmpty()) << "no rate check without orders";
    saveNote();
    EXPECT_EQ(rows("select srno, POSRNO, pono, podate from GINdetl order by srno"),
              (std::vector<QStringList>{{"1", "1", "", rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy")},
                                        {"2", "2", "", rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy")}}));
    EXPECT_EQ(balance(678, 1), "10 N");
    EXPECT_EQ(balance(678, 2), "5 N");
}

TEST_F(GoodsInwardTest, UnbilledQuantitiesFollowTheMarkAndTheBills)
{
    setting("G", "Y");
    frmGINEntry &f = gin();
    startNote("Steel", "DC-1");
    receive(1, "RM-10", "6");
    receive(2, "RM-20", "4");
    setCell(2, frmGINEntry::ColRem, "Y");
    saveNote();
    EXPECT_EQ(rows("select POSRNO, PURCHASEBAL, REM from GINdetl order by srno"),
              (std::vector<QStringList>{{"1", "6", "N"}, {"2", "0", "Y"}}));

    // A bill of 2.5 of line 1: 3.5 left; an edit may not drop the billed line or change the supplier.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, invtype, entrytype, partycode) VALUES (90, 9, 'SupPurchase', 'Purchase', 20)");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, InvoiceNo, exEntrynoi, POSRNO, Quantity) VALUES "
                 "(90, 9, 200, 1, 1, 1, 2.5)");
    editNote(1);
    saveNote();
    EXPECT_EQ(value("select PURCHASEBAL from GINdetl where srno=1"), "3.5");
    editNote(1);
    f.fa->Select(1, 0);
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    int del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts().value(1), "A Supplier Bill Quotes A Line Of This GIN: Keep The Line And Its Item");
    f.Command1[5]->raiseClick();
    showNote(1);
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts().value(1), "You Have Related Record To This In Another Record. Delete Those First.");
    EXPECT_EQ(value("select count(*) from GINdetl"), "2");
}

TEST_F(GoodsInwardTest, TwoDesksReceivingAgainstOneLineLeaveItRight)
{
    frmGINEntry &f = gin();
    startNote("Steel", "DC-1");
    receive(1, "RM-10", "3");
    // Another desk's note of 4 against the same line, saved while this one is open.
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, supCode, entrytype, clientcode) VALUES "
                 "(70, 70, '2012-06-18', 20, 'AgPO', 3)");
    db().execute("INSERT INTO GINdetl (entryno, ginno, srno, materialcode, pono, podate, POSRNO, okqty) VALUES "
                 "(70, 70, 1, 200, '45', '2012-06-15', 1, 4)");
    saveNote();
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(balance(678, 1), "3 N");
    EXPECT_EQ(value("select entryno from GINHead where chlnno='DC-1'"), "71");
}

// On a server another desk's order saved under the number and date a line quotes, while the note
// is saved, could miss the note's line (its balance read before the note is in) as the note
// missed it: the note waits for an order's save in progress under its number (a new order, or an
// older one edited to the number), and once that is in, works it out too.
TEST_F(GoodsInwardTest, ANoteWaitsForAnOrderOfItsNumberInProgressAndThenWorksItOut)
{
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    const QString locked = QStringLiteral("Could not update; the file is currently locked by another workstation. "
                                          "Try again when its save has finished.");
    // Entry 600, order 46 of the same supplier and date, not released: no line of it is offered.
    storedOrder(600, "46");
    const struct {
        const char *name;
        int entry;
        QStringList locks;
        std::vector<const char *> statements;
    } cases[] = {
        {"a new order of number 45", 679, {"number:poheader", "supplierorder:20:45"},
         {"INSERT INTO POHeader (entryno, potype, CustCode, PONo, PONUMBER, PoDate, clientcode) VALUES "
          "(679, 'IPO', 20, '45', 45, '2012-06-15', 3)",
          "INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem) VALUES "
          "(679, '45', '45', 1, 20, 200, 10, 10, 'N')"}},
        {"order 46 edited to 45", 600,
         {"document:poheader:600", "number:poheader", "supplierorder:20:45", "supplierorder:20:46"},
         {"UPDATE POHeader SET PONo='45', PONUMBER=45 WHERE entryno=600",
          "UPDATE PODetail SET PONO='45', PONO1='45', BalQty=10 WHERE entryno=600"}},
    };
    data::Connection other;
    other.open(db().fileName());
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The order's save in progress, its locks as its screen takes them, its balance
            // worked out from the notes it sees.
            data::Transaction held(other);
            testsupport::saveInProgressOnAnotherDesk(other, c.locks, c.statements);
            startNote("Steel", QStringLiteral("DC-%1").arg(c.entry));
            receive(1, "RM-10", "3");
            dialogs->clear();
            dialogs->answer(vbYes);
            dialogs->answer(vbOK);
            gin().Command1[0]->raiseClick();
            EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", locked}));
            EXPECT_EQ(value("select count(*) from GINHead"), "0");
            held.commit();
        }
        // Saved again as typed, once the order is in.
        saveNote();
        EXPECT_EQ(balance(678, 1), "7 N");
        EXPECT_EQ(balance(c.entry, 1), "7 N") << "the other desk's order counts the note";
        db().execute("DELETE FROM GINdetl");
        db().execute("DELETE FROM GINHead");
        db().execute("UPDATE PODetail SET BalQty=quantity");
    }
    other.close();
}

TEST_F(GoodsInwardTest, DeleteIsRefusedToRoleOne)
{
    const int entry = note("DC-1", {{"RM-10", "2"}});
    run::CurrentRoleId = 1;
    showNote(entry);
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    gin().Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(value("select count(*) from GINdetl"), "1");
}

} // namespace

// The bill-passing screen once a bill is entered: its ledger lines, the ten checks, the one write
// of head, lines, unbilled quantities and postings, the find list and the display, the steps,
// the delete and the print.

#include "tests/purchase/purchasebillfixture.h"

#include "platform/data/faults.h"
#include "platform/data/locks.h"
#include "platform/reports/pagemodel.h"
#include "tests/support/serverdb.h"

#include <QDir>
#include <QFile>

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Gives each grid line below the heading row as "mark|ledger|debit|credit". An empty cell leaves
// its place empty, so "BY||45|0" is a debit of 45 whose line names no ledger.
QStringList ledgerRows(frmPurchase &f)
{
    QStringList rows;
    for (int r = 1; r < f.faac->Rows(); ++r)
        rows << QStringList{f.faac->TextMatrix(r, 0), f.faac->TextMatrix(r, 1), f.faac->TextMatrix(r, 2),
                            f.faac->TextMatrix(r, 3)}
                    .join('|');
    return rows;
}

} // namespace

// The tests enter a bill with enterBill, store it with save and bring it back with show or edit.
// They read the result from the tables as well as from the screen, since a saved bill leaves the
// screen empty.
class PurchaseBillPostTest : public PurchaseBillTest {
protected:
    void SetUp() override
    {
        PurchaseBillTest::SetUp();
        postingLedgers();
        // Party 21 is Metal Mart. With ledger 61 as its TDS code, a bill made out to it can name
        // "TDS Payable" on its TDS line.
        db().execute("UPDATE PartyMaster SET tdscode=61 WHERE partycode=21");
    }

    // A bill of note 7's 10 RM-10 through the screen: duty 5 % of 125 with its cesses, VAT 16,
    // TDS 3, net 147; its ledger lines built by Enter in the remark and the goods' ledger taking
    // the rest.
    void enterBill()
    {
        frmPurchase &f = bill();
        startBill();
        f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 25)));
        selectNote();
        pickLine(1, "MS Round 10");
        // The goods' ledger takes 124.57: the credits are 144 to the supplier and 3 of TDS, 147 in
        // all, and the other debits are 6.25 + 0.12 + 0.06 + 16 = 22.43.
        goodsLedger("124.57", true);
        f.calTotalfacc();
    }
    void save(bool preview = false)
    {
        // The answers are given in the order the screen asks: the save question, the message that
        // the bill is stored, then the offer of a preview. A save that is refused asks fewer
        // questions, so the tests of refusals queue their own answers.
        ScreenTest::save(bill().Command1[0], {forms::vbYes, forms::vbOK, preview ? vbYes : vbNo});
    }
    // The goods' line takes what the debits lack of the credits.
    void balance()
    {
        // The debit total already holds the goods' line itself, so its own figure is added back.
        // With 100 on that line the debits are 122.43, and 147 - 122.43 + 100 gives 124.57.
        // Without the addition the line would receive only the difference.
        frmPurchase &f = bill();
        const double own = f.faac->TextMatrix(2, 2).toDouble();
        f.faac->setTextMatrix(2, 2, QString::number(f.faac->creditTotal() - f.faac->debitTotal() + own, 'f', 2));
        f.calTotalfacc();
    }
    // The highest entry number in the whole table, whatever its company or kind. It is the bill
    // just saved only while no test row carries a higher number.
    int lastEntry() { return value("select max(ENTRYNO) from InvHead").toInt(); }
    // Loads a stored bill without going through the find list. The entry number is put in its box
    // and the edit and delete buttons are enabled by hand, which is the state the find list leaves
    // behind when it opens a bill.
    void show(int entry)
    {
        frmPurchase &f = bill();
        f.showrecord(entry);
        f.txtEntryno->setText(QString::number(entry));
        f.Command1[1]->setEnabled(true);
        f.Command1[2]->setEnabled(true);
    }
    void edit(int entry)
    {
        show(entry);
        bill().Command1[1]->raiseClick();
    }
    // What is still to be billed on one line of note 7, stored as entry 500. The %g format drops
    // trailing zeros, so a stored 10.0 compares equal to "10".
    QString unbilled(int posrno) { return value("select printf('%g', PURCHASEBAL) from GINdetl where entryno=500 and POSRNO=?", {posrno}); }
    // Has to run before a save that asks for the preview: it puts the template in place and gives
    // the screen the fixture's report control, from which the test then reads the selection and
    // the pages.
    void installReport()
    {
        copyTemplates({"rptpurchaseentry.rpt"});
        useReportControl(report);
    }
};

// The amounts are typed straight into the boxes and the lines built from them by a direct call. No
// line for the goods is proposed: in the first case the credits are 1138 + 10 and the debits 148,
// and the missing 1000 is what the user puts on a goods' ledger.
TEST_F(PurchaseBillPostTest, TheLedgerLinesFollowTheBillsAmounts)
{
    struct Box {
        const char *box, *text;
    };
    // The supplier's credit follows from the boxes: 1000 - 10 + 100 + 2 + 1 + 45 = 1138, 1180 - 50
    // = 1130, and 100 + 7 + 3 + 2 + 4 + 1 = 117. The last case comes to 201.01 and is credited as
    // 201. There 101 splits into 50.5 twice, while 0.01 goes whole to the first half, so the
    // second half has no cess line.
    const struct {
        const char *name, *kind;
        std::vector<Box> boxes;
        QStringList lines;
    } cases[] = {
        {"a Cenvat bill, the discount credited", "Cenvat",
         {{"txtTotal", "1000"}, {"txtdisc", "10"}, {"txtcenvat", "100"}, {"txtedcess", "2"}, {"txthedcess", "1"},
          {"txtTaxAmt", "45"}},
         {"TO|Metal Mart|0|1138", "BY|Excise Duty Rec.|100|0", "BY|Edu.Cess Rec.|2|0", "BY|H.Edu.Cess Rec.|1|0",
          "TO|Discount on Purchase|0|10", "BY||45|0"}},
        {"TDS 50 on 1180", "Cenvat", {{"txtTotal", "1180"}, {"txtTcsAmount", "50"}},
         {"TO|Metal Mart|0|1130", "TO|TDS Payable|0|50"}},
        {"the charges on their standard ledgers", "Service Tax",
         {{"txtTotal", "100"}, {"txtcenvat", "7"}, {"txtfreight", "3"}, {"txtCVD", "2"}, {"txtpackper", ""},
          {"txtother", "4"}, {"txtextra", "1"}},
         {"TO|Metal Mart|0|117", "BY|Freight on Purchase|3|0", "BY|Additional Duty on Purchase|2|0",
          "BY|Packing on Purchase|4|0", "BY|Extra on Purchase|1|0"}},
        // Halves in paise that add up to the duty: the odd paisa goes with the first half.
        {"Capital Goods halves in paise", "Capital Goods",
         {{"txtTotal", "100"}, {"txtcenvat", "101"}, {"txtedcess", "0.01"}},
         {"TO|Metal Mart|0|201", "BY|Excise Duty Receivable cap.Goods|50.5|0", "BY|Ed.Cess Receivable cap.Goods|0.01|0",
          "BY|Excise Duty Receivable cap.Goods Bal.|50.5|0"}},
    };
    frmPurchase &f = bill();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first button reads SAVE while a bill is open and ADD otherwise. The bill left by the
        // previous case is cancelled first, or the click below would try to save it instead of
        // starting a new one.
        if (f.Command1[0]->Caption() == "SAVE")
            f.Command1[5]->raiseClick();
        f.Command1[0]->raiseClick();
        f.cmbEntrytype->setText(c.kind);
        f.txtCustName->setText("Metal Mart");
        // The boxes are found by object name. A name that matches no text box gives a null pointer
        // and the test crashes here, so renaming a box on the screen means changing the table too.
        for (const Box &b : c.boxes)
            f.findChild<forms::TextBox *>(QString::fromLatin1(b.box))->setText(QString::fromLatin1(b.text));
        f.SAVEfillaccountgridnew();
        EXPECT_EQ(ledgerRows(f), c.lines);
    }

    // Line taxes grouped by ledger in name order; none when the first line has none.
    f.Command1[5]->raiseClick();
    f.Command1[0]->raiseClick();
    f.txtCustName->setText("Metal Mart");
    db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype) VALUES (90, 'A', 'PurchaseDuties & Taxes'), "
                 "(91, 'B', 'PurchaseDuties & Taxes')");
    // One heading row and three item lines.
    f.fa->setRows(4);
    // "A" and "a" name the same ledger, so their taxes are added: 10 + 7 = 17 on one line, with
    // B's 5 after it.
    const char *taxes[][2] = {{"A", "10"}, {"B", "5"}, {"a", "7"}};
    for (int r = 1; r <= 3; ++r) {
        f.fa->setTextMatrix(r, frmPurchase::ColTaxName, taxes[r - 1][0]);
        f.fa->setTextMatrix(r, frmPurchase::ColTaxAmt, taxes[r - 1][1]);
    }
    f.SAVEfillaccountgridnew();
    EXPECT_EQ(ledgerRows(f), (QStringList{"TO|Metal Mart|0|0", "BY|A|17|0", "BY|B|5|0"}));
    f.fa->setTextMatrix(1, frmPurchase::ColTaxName, "");
    f.SAVEfillaccountgridnew();
    EXPECT_EQ(ledgerRows(f), QStringList{"TO|Metal Mart|0|0"});

    // Totals: 5 shows 05.00; Enter in the remark opens a "TO" line below the supplier's.
    f.faac->setTextMatrix(1, 2, "5");
    f.calTotalfacc();
    EXPECT_EQ(f.txtdr->Text(), "05.00");
    f.faac->setTextMatrix(1, 2, "1180.5");
    f.calTotalfacc();
    EXPECT_EQ(f.txtdr->Text(), "1180.50");
    f.showPage(true);
    int enter = forms::vbKeyReturn;
    f.txtremark->KeyPress(enter);
    EXPECT_EQ(f.faac->TextMatrix(2, 0), "TO");
    EXPECT_EQ(f.faac->Row(), 2);
    // The 1180.5 typed by hand no longer counts: Enter in the remark has built the lines afresh.
    EXPECT_EQ(f.txtdr->Text(), "0");
}

TEST_F(PurchaseBillPostTest, TheTenChecksRefuseInOrderOnTheirPageAndField)
{
    // Each case spoils one thing in a bill that would otherwise save, so exactly one message may
    // appear. The control expected to hold the focus is given as a function because the screen is
    // opened anew for every case, and a pointer taken earlier would belong to the old one.
    const struct {
        const char *message;
        bool calculation;
        std::function<void(frmPurchase &)> spoil;
        std::function<forms::Control *(frmPurchase &)> focus;
    } cases[] = {
        {"Please Select Supplier Name From List", false, [](frmPurchase &f) { f.txtCustName->setText(""); },
         [](frmPurchase &f) { return f.cmdcustname; }},
        // The refusal names both sides as the grid shows them.
        {"Credit - debit dose not match\n\nIn the grid: debit 146.99, credit 147.00", true,
         [](frmPurchase &f) { f.faac->setTextMatrix(2, 2, "124.56"); },
         [](frmPurchase &f) { return f.faac; }},
        {"Duplicate Challan No", false,
         [this](frmPurchase &) {
             // The earlier document has another type, 'EI', and a blank after its number, yet it
             // counts as a duplicate of DC-7 from the same supplier. The count at the end of the
             // loop looks at 'SupPurchase' only, so this row does not disturb it.
             setting("C", "N");
             db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode, "
                          "billno) VALUES (90, 4, '2012-05-01', 'Invoice', 'EI', 20, 3, 'DC-7 ')");
         },
         [](frmPurchase &f) { return f.txtbillno; }},
        {"Please Enter Particular Ladger", true, [](frmPurchase &f) { f.faac->setTextMatrix(2, 1, ""); },
         [](frmPurchase &f) { return f.faac; }},
        {"Please Enter Particular Ladger", true, [](frmPurchase &f) { f.faac->setTextMatrix(2, 1, "No Such Ledger"); },
         [](frmPurchase &f) { return f.faac; }},
        // A line naming no ledger of the file, even without amounts, is the screen's to refuse.
        {"Please Enter Particular Ladger", true,
         [](frmPurchase &f) {
             const int r = f.faac->Rows();
             f.faac->setRows(r + 1);
             f.faac->setTextMatrix(r, 1, "No Such Ledger");
         },
         [](frmPurchase &f) { return f.faac; }},
        {"Please Enter tariffhead", true, [](frmPurchase &f) { f.txttariffhead->setText(""); },
         [](frmPurchase &f) { return f.txttariffhead; }},
        {"Please Enter Start Date Less Than Current Date", false,
         [](frmPurchase &f) { f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2030, 1, 1))); },
         [](frmPurchase &f) { return f.dtpEntDt; }},
        {"Please Enter VAT TAX", true,
         [](frmPurchase &f) {
             // The amounts are held while the tax name is emptied, so that the missing name is the
             // only thing wrong. A net worked out again could leave the ledger lines out of
             // balance and bring up another message.
             f.holdAmounts(true);
             f.cmbTax->setText("");
             f.holdAmounts(false);
         },
         [](frmPurchase &f) { return f.cmbTax; }},
        {"You have select one of the item in the list ", false,
         [](frmPurchase &f) { f.fa->setTextMatrix(1, frmPurchase::ColDescription, ""); },
         [](frmPurchase &f) { return f.fa; }},
        {"Please Enter Quantity More Than Zero", false,
         [](frmPurchase &f) { f.fa->setTextMatrix(1, frmPurchase::ColQty, "0"); }, [](frmPurchase &f) { return f.fa; }},
        {"Please Select voucher Name From List", false,
         [this](frmPurchase &f) {
             // The switch is turned on after the screen has opened, so the frame with the voucher
             // type is made visible by hand.
             setting("PurchaseEntryNot", "Y");
             f.Framevouchertype->setVisible(true);
         },
         [](frmPurchase &f) { return f.cmbvtype; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        // A refused bill stays open, so each case needs a fresh screen. The reference to the form
        // is taken after this, as the old form is gone.
        reopen();
        enterBill();
        frmPurchase &f = bill();
        c.spoil(f);
        dialogs->clear();
        dialogs->answer(vbOK);
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{c.message});
        EXPECT_EQ(f.Framecal->isVisible(), c.calculation);
        // On the wrong page the line above has already failed, so the focus is compared only when
        // the page is right.
        if (f.Framecal->isVisible() == c.calculation)
            EXPECT_TRUE(c.focus(f)->hasControlFocus());
        EXPECT_EQ(value("select count(*) from InvHead where invtype='SupPurchase'"), "0");
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the bill stays to be mended";
        // Undoes what the cases change outside the screen, the planted document and the two
        // switches. Left in place they would make later cases stop at the wrong check.
        db().execute("DELETE FROM InvHead");
        setting("C", "Y");
        setting("PurchaseEntryNot", "N");
    }
}

TEST_F(PurchaseBillPostTest, ASaveWritesHeadLinesUnbilledQuantityAndPostingsInOneGo)
{
    enterBill();
    frmPurchase &f = bill();
    dialogs->clear();
    save();
    // The messages show the bill number as a number. DC-7 does not begin with a digit and reads as
    // 0, although the head stores it in full.
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Challan No :    1       &     BILL No :    0     Updated Successfully",
                                      "Take Preview? Challan No :    1       &     BILL No :    0"}));
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(f.txtCustName->Text(), "");
    const int entry = lastEntry();
    EXPECT_EQ(entry, 1);
    // How the figures arise: 5 % of 125 is 6.25. The cesses of 2 % and 1 % on that are 0.125 and
    // 0.0625, kept as 0.12 and 0.06, and the subtotal is 131.43. VAT at 12.5 % is 16.43, taken as
    // 16. The 147.43 becomes 147, and less TDS of 3 the net and the balance are stored as 144.
    EXPECT_EQ(rows("select chlnno, PurcTypeNo, Filltype, partycode, grnno, BillNo, BillDate, pono, total, Assamt, cenper, "
                   "cenvat, eduper, edamt, hedper, hedamt, subtotal, chptcode, taxcode, vatper, vatamt, netamt, "
                   "BalanceAmount, PotPurcQty, ExciseType, exciseflag, PurchaseType, remark1, RejAmt, tcsrate, tcsamt, "
                   "clientcode, entrytype, invtype, ct from InvHead"),
              (std::vector<QStringList>{{"1", "1", "GIN", "20", "7", "DC-7", "19/06/2012", "45", "125", "125", "5", "6.25",
                                         "2", "0.12", "1", "0.06", "131.43", "7", "60", "12.5", "16", "144", "144", "10",
                                         "CenCr", "1", "Cenvat", "NA", "131.43", "2", "3", "3", "Purchase", "SupPurchase",
                                         "General"}}));
    // exEntrynoi and POSRNO tie the bill's line to the line of the note it passes. Through them
    // the billed quantity can be found again when the bill is changed or deleted.
    EXPECT_EQ(rows("select srno, Description1, productcode, Quantity, UnitCode, Rate, Amount, InvoiceNo, exEntrynoi, "
                   "chlndti, excisetypei, purchasetype, exciseflagi, POSRNO from InvDtl"),
              (std::vector<QStringList>{{"1", "MS Round 10 mm", "200", "10", "2", "12.5", "125", "7", "500", "20/06/2012",
                                         "CenCr", "Cenvat", "1", "1"}}));
    // The bill takes all 10 of the note's first line. The second line is not on the bill and keeps
    // its 5.
    EXPECT_EQ(unbilled(1), "0");
    EXPECT_EQ(unbilled(2), "5");
    // The supplier is credited 144, the net after TDS, and the TDS of 3 has a credit line of its
    // own. Together they make the 147 that the debits add up to.
    EXPECT_EQ(rows("select SRNO, ledgercode, DR, CR, REMARK, type from account order by SRNO"),
              (std::vector<QStringList>{{"1", "20", "0", "144", "NA", "SupPurchase"},
                                        {"2", "80", "124.57", "0", "NA", "SupPurchase"},
                                        {"3", "61", "0", "3", "NA", "SupPurchase"},
                                        {"4", "70", "6.25", "0", "NA", "SupPurchase"},
                                        {"5", "71", "0.12", "0", "NA", "SupPurchase"},
                                        {"6", "72", "0.06", "0", "NA", "SupPurchase"},
                                        {"7", "60", "16", "0", "NA", "SupPurchase"}}));
    // The save also records that this supplier supplies this product, as one row for the pair.
    EXPECT_EQ(value("select count(*) from opparty where PRODUCTCODE=200 and PARTYCODE=20"), "1");

    // An edit that drops the line gives its quantity back; settlements lower the balance.
    db().execute("INSERT INTO PayRecDtl (EntryNo, srno, invno, InvEntryNo, totalamt) VALUES (5, 1, 1, 1, 100)");
    edit(entry);
    // The stored net is 144, and the screen adds the TDS of 3 back to show 147.
    EXPECT_EQ(f.txtGrandTotal->Text(), "147.00") << "the net before TDS";
    EXPECT_DOUBLE_EQ(f.BillQuantityTotal, 10);
    // The new line is picked before the old one is removed. The Delete key asks for confirmation,
    // so the answer is queued before the key is sent.
    pickLine(2, "MS Round 20");
    f.fa->Select(1, frmPurchase::ColQty);
    dialogs->answer(vbYes);
    int del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    goodsLedger("1");
    f.calTotalfacc();
    // The goods' line holds the 1 entered above, which the debit total includes, hence the 1 added
    // back.
    f.faac->setTextMatrix(2, 2,
                          QString::number(f.faac->creditTotal() - f.faac->debitTotal() + 1, 'f', 2));
    f.calTotalfacc();
    save();
    EXPECT_EQ(unbilled(1), "10") << "the dropped line's quantity is back";
    EXPECT_EQ(unbilled(2), "0");
    EXPECT_EQ(value("select count(*) from InvHead"), "1");
    // The 100 already settled stays deducted: the save works the balance out from the new net less
    // the settlements and does not set it to the whole net.
    EXPECT_EQ(value("select printf('%g', netamt - BalanceAmount) from InvHead"), "100");
}

// On a server the bill locks the notes it passes after writing its lines, so another desk's
// delete of the note in between could not see them: the bill, once it holds the note's lock,
// finds it gone and stores nothing, keeping the entry.
TEST_F(PurchaseBillPostTest, ANoteDeletedOnAnotherDeskWhileTheBillPassesItLeavesNothingStored)
{
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    enterBill();
    frmPurchase &f = bill();
    // A second connection to the same database plays the other desk, with a transaction of its
    // own.
    data::Connection other;
    other.open(db().fileName());
    bool deleted = false;
    // Lets the other desk act at one exact moment: inside the bill's transaction, when the bill is
    // about to take its advisory lock but does not hold it yet. If the bill already held the lock,
    // the delete's own request below would wait for it and neither would move.
    data::setStatementFaultHook([&](const QString &sql, bool inTransaction) {
        if (deleted || !inTransaction || !sql.contains(QLatin1String("(SELECT pg_advisory_xact_lock(")))
            return;
        // Set before the delete runs. The hook is not tied to one connection, and the delete takes
        // a lock of the same kind, so without the flag the hook could call itself again.
        deleted = true;   // the note's delete, as its screen makes it
        data::Transaction remove(other);
        data::lockFor(other, QStringLiteral("document:ginhead:%1").arg(Note));
        // The bill's lines are written but not committed, so this connection cannot see them. It
        // counts none and goes ahead with the delete.
        ASSERT_EQ(other.scalar("select count(*) from InvDtl where exEntrynoi=?", {Note}).toLong(), 0);
        other.execute("delete from GINHead where entryno=?", {Note});
        other.execute("delete from GINdetl where entryno=?", {Note});
        // The commit releases the advisory lock, which lasts as long as its transaction. The bill
        // can then take it and look for the note.
        remove.commit();
    });
    dialogs->clear();
    save();
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    data::setStatementFaultHook({});
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(prompts().contains("A Goods Inward Note This Bill Quotes Was Deleted Meanwhile: Nothing Was Saved"))
        << prompts().join('|').toStdString();
    // The three counts are texts and are joined, not added: "000" means that each table is empty.
    EXPECT_EQ(value("select count(*) from InvHead") + value("select count(*) from InvDtl") +
                  value("select count(*) from account"),
              "000");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
}

TEST_F(PurchaseBillPostTest, NumbersDuplicatesAndTwoDesksWithinTheWrite)
{
    setting("invno", "Y");
    setting("C", "N");
    // Another company's bill and a bill carried from last year do not count.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode, "
                 "PENDINGNEXTYEAR, billno) VALUES (30, 5, '2012-05-01', 'Purchase', 'SupPurchase', 21, 4, 'REG', 'x'), "
                 "(31, 9, '2012-05-01', 'Purchase', 'SupPurchase', 21, 3, 'Pending', 'y')");
    reopen();
    enterBill();
    frmPurchase &f = bill();
    // A number typed by hand is not kept when the series gives the numbers: the bill is stored as
    // 3, not 77.
    f.TXTCHLNNO->setText("77");
    // A second desk bills 3 of the same note line meanwhile.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode, billno) VALUES "
                 "(40, 2, '2012-06-21', 'Purchase', 'SupPurchase', 20, 3, 'DC-8')");
    // Only the other desk's line is stored, and the note's unbilled quantity is left at 10. A save
    // that subtracted its own 4 from that figure would leave 6. The expected 3 needs the
    // quantities of all stored lines to be added up again.
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, InvoiceNo, exEntrynoi, POSRNO, Quantity) "
                 "VALUES (40, 2, 1, 200, 7, 500, 1, 3)");
    setCell(1, frmPurchase::ColQty, "4");   // the net changes: the lines are built again
    goodsLedger("0");
    f.calTotalfacc();
    f.faac->setTextMatrix(2, 2, QString::number(f.faac->creditTotal() - f.faac->debitTotal(), 'f', 2));
    save();
    // The two numbers follow different rules. ENTRYNO is one above the highest in the whole table,
    // 40 + 1. The bill number counts this company's bills of the year only: number 2 is the
    // highest of those, so 3 comes next, and the 5 and the 9 are passed over.
    EXPECT_EQ(value("select chlnno from InvHead where ENTRYNO=41"), "3") << "the year's next number, taken at save";
    EXPECT_EQ(unbilled(1), "3") << "10 less 4 less the other desk's 3";

    // A duplicate of the same supplier's bill number, with a blank after it, is refused inside the write too.
    reopen();
    enterBill();
    // Only 3 of the note's line are left to bill, so the 124.57 that enterBill puts on the goods'
    // line need not balance. It is worked out again so that the duplicate number is the only
    // ground for refusal.
    balance();
    bill().txtbillno->setText("DC-7 ");
    dialogs->clear();
    dialogs->answer(vbOK);
    bill().Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Duplicate Challan No"});
    // ... and in other letters.
    bill().txtbillno->setText("dc-7");
    dialogs->clear();
    dialogs->answer(vbOK);
    bill().Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Duplicate Challan No"});
}

// A save that meets another desk's write while it reads the settings says so and writes nothing:
// the numbering switch read then would have been taken as off, and the bill stored under the
// number on the screen instead of the series' next.
TEST_F(PurchaseBillPostTest, ASaveMeetingAnotherDesksWriteAtItsStartWritesNothing)
{
    if (testsupport::onServerEngine())
        GTEST_SKIP() << "on the server a read never waits for another desk's save";
    setting("invno", "Y");
    reopen();
    enterBill();
    balance();
    // With 0 on the screen, a stored number of 1 can only have come from the series.
    bill().TXTCHLNNO->setText("0");
    data::Connection other;
    other.open(db().fileName());
    // A short wait, so that the save gives up on the locked file quickly.
    db().setBusyTimeout(30);
    other.execute("BEGIN EXCLUSIVE");
    // The other desk's write ends the moment this desk has given up waiting for it.
    data::setBusyWaitHook([&](bool waiting) {
        if (!waiting && other.inTransaction())
            other.execute("COMMIT");
    });
    dialogs->clear();
    // saverecord is called directly, not through the button, so no question is asked and the
    // message about the lock is the only prompt expected.
    const bool saved = bill().saverecord();
    data::setBusyWaitHook({});
    EXPECT_FALSE(saved);
    EXPECT_EQ(prompts(), QStringList{"Could not update; the file is currently locked by another workstation. "
                                     "Try again when its save has finished."});
    EXPECT_EQ(value("select count(*) from InvHead where invtype='SupPurchase'"), "0");
    // Saved again: the series' first number.
    EXPECT_TRUE(bill().saverecord());
    EXPECT_EQ(value("select chlnno from InvHead where invtype='SupPurchase'"), "1");
}

TEST_F(PurchaseBillPostTest, AFailureAtTheLastLedgerRowLeavesTheBooksAsTheyWere)
{
    enterBill();
    // Row 7, the VAT, is the last of the bill's seven ledger lines, so the head, the item lines,
    // the unbilled quantity and six postings come before the failure. ABORT undoes only the
    // failing insert. The rest disappears only because the save rolls back its whole transaction.
    db().execute("CREATE TRIGGER fail_last BEFORE INSERT ON account WHEN NEW.SRNO=7 "
                 "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    const std::vector<QStringList> before = rows("select entryno, PURCHASEBAL from GINdetl order by entryno, srno");
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    bill().Command1[0]->raiseClick();
    // Stops the test here if there are fewer prompts, since the next line reads the second one.
    ASSERT_EQ(prompts().size(), 2);
    EXPECT_TRUE(prompts().at(1).contains("the disk is full")) << prompts().at(1).toStdString();
    EXPECT_EQ(value("select count(*) from InvHead"), "0");
    EXPECT_EQ(value("select count(*) from InvDtl"), "0");
    EXPECT_EQ(value("select count(*) from account"), "0");
    EXPECT_EQ(rows("select entryno, PURCHASEBAL from GINdetl order by entryno, srno"), before);
    EXPECT_EQ(bill().Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(bill().txtCustName->Text(), "Steel Traders") << "the bill stays on screen";
    db().execute("DROP TRIGGER fail_last");
    save();
    // Seven rows and not thirteen: nothing of the failed attempt was left behind.
    EXPECT_EQ(value("select count(*) from account"), "7");
}

TEST_F(PurchaseBillPostTest, TheFindListByItsCriteriaAndTheBillItOpens)
{
    // The rows differ in what the find list must tell apart. Entries 11, 14 and 15 share the
    // number 15, entry 15 belongs to another company, 12 and 14 lie outside June, and 16 is a bill
    // carried over with few of its columns filled.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode, billno, "
                 "netamt, PENDINGNEXTYEAR, TXTENTRYNO, usercode) VALUES "
                 "(11, 15, '2012-06-05', 'Purchase', 'SupPurchase', 20, 3, '12', 500, 'REG', '3', 1), "
                 "(12, 16, '2012-05-10', 'Purchase', 'SupPurchase', 21, 3, '120', 600, 'REG', NULL, 1), "
                 "(13, 17, '2012-06-07', 'Purchase', 'SupPurchase', 20, 3, '12A', 700, 'REG', NULL, 1), "
                 "(14, 15, '2012-04-20', 'Purchase', 'SupPurchase', 21, 3, 'X', 800, 'REG', NULL, 1), "
                 "(15, 15, '2012-06-06', 'Purchase', 'SupPurchase', 20, 4, '12', 900, 'REG', NULL, 1), "
                 "(16, 18, '2012-04-01', 'Purchase', 'SupPurchase', 21, 3, 'S-7', 250.5, 'Pending', NULL, 1)");
    frmPurchase &f = bill();
    // Gives each listed bill as its number and its entry number. The number alone would not do, as
    // several bills here share the number 15.
    const auto listed = [&] {
        QStringList numbers;
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            numbers << f.MSFlexGrid2->TextMatrix(r, 0) + "/" + f.MSFlexGrid2->TextMatrix(r, 7);
        return numbers;
    };
    // Without a criterion only June's bills are listed, the latest first. A bill number or an
    // entry number lifts the limit to the month, while a supplier does not: both of Metal Mart's
    // ordinary bills are from other months, so that list is empty. The bill number matches by its
    // beginning, so 12 also finds 120 and 12A.
    const struct {
        const char *name, *from, *to, *bill, *supplier;
        QStringList expected;
    } cases[] = {
        {"no criterion: the month", "", "", "", "", {"17/13", "15/11"}},
        {"To Entry No. alone", "", "15", "", "", {"15/11", "15/14"}},
        {"Bill No 12 at any date", "", "", "12", "", {"17/13", "16/12", "15/11"}},
        {"a supplier inside the month", "", "", "", "Metal Mart", {}},
        {"an unknown supplier", "", "", "", "Nobody", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        f.cmbfrmMNo->setText(c.from);
        f.cmbToMNo->setText(c.to);
        f.txtbill->setText(c.bill);
        f.cmbsuppliername->setText(c.supplier);
        f.Command1[3]->raiseClick();
        EXPECT_EQ(listed(), c.expected);
        EXPECT_EQ(f.Label13->Caption(), QStringLiteral("Records Found : ") + QString::number(c.expected.size()));
        // A search with only the upper number given copies it to the lower box, so the range is
        // that one number.
        if (QString::fromLatin1(c.name) == "To Entry No. alone")
            EXPECT_EQ(f.cmbfrmMNo->Text(), "15");
        f.Command1[5]->raiseClick();
    }
    f.cmbsuppliername->setText("");
    f.txtbill->setText("12");
    f.Command1[3]->raiseClick();
    // Row 3 is entry 11, the earliest of the three bills found for 12.
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(3, 2), "Steel Traders");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(3, 1), "05/06/2012");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(3, 8), "3");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(3, 9), "CLERK");
    // The keys sort by the selected column, here the bill's number: A ascending and D descending,
    // each accepted in the letter case used here.
    f.MSFlexGrid2->Select(1, 0);
    int a = 'A';
    f.MSFlexGrid2->KeyPress(a);
    EXPECT_EQ(listed(), (QStringList{"15/11", "16/12", "17/13"}));
    int d = 'd';
    f.MSFlexGrid2->KeyPress(d);
    EXPECT_EQ(listed(), (QStringList{"17/13", "16/12", "15/11"}));
    // After the descending sort the second row is number 16, entry 12. Enter opens the bill of
    // that row, wherever the sort has put it.
    f.MSFlexGrid2->Select(2, 1);
    int enter = forms::vbKeyReturn;
    f.MSFlexGrid2->KeyPress(enter);
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_EQ(f.txtEntryno->Text(), "12");
    EXPECT_EQ(f.TXTCHLNNO->Text(), "16");
    EXPECT_EQ(f.txtCustName->Text(), "Metal Mart");
    EXPECT_TRUE(f.Command1[1]->isEnabled());
    EXPECT_TRUE(f.Command1[2]->isEnabled());
    EXPECT_FALSE(f.Command1[3]->isEnabled());

    // The party master's opening bill: its few figures, "NA" and 0 for the rest.
    show(16);
    const QStringList opening = {f.cmbPurchaseType->Text(), f.txtremark->Text(), f.txtCVD->Text(),
                                 f.txtGateEntryno->Text(), f.txtbillno->Text(), f.txtGrandTotal->Text()};
    EXPECT_EQ(opening, (QStringList{"NA", "NA", "0", "0", "S-7", "250.50"}));
    // The heading row and one line.
    EXPECT_EQ(f.fa->Rows(), 2) << "one empty line to type into";
}

TEST_F(PurchaseBillPostTest, AShownBillKeepsItsOwnFiguresAndSavesThemUnchanged)
{
    enterBill();
    save();
    const QString head = "select total, disamt, Assamt, cenper, cenvat, edamt, hedamt, subtotal, vatamt, netamt, tcsamt, "
                         "RejAmt, chptcode, taxcode, ExEntryno, PurchaseType, ExciseType from InvHead";
    const std::vector<QStringList> stored = rows(head);
    const std::vector<QStringList> postings = rows("select SRNO, ledgercode, DR, CR from account order by SRNO");
    // The masters change after the bill is stored. If showing or saving the bill read the rates
    // again, the duty would become 10 % of 125, that is 12.5 instead of 6.25, and the VAT would
    // follow the new 5 %.
    db().execute("UPDATE ChptMast SET cenvat=10, edcess=3");
    db().execute("UPDATE PartyMaster SET TAXRATE=5 WHERE partycode=60");
    reopen();
    frmPurchase &f = bill();
    edit(1);
    EXPECT_EQ(f.txtCenPer->Text(), "5");
    EXPECT_EQ(f.txtcenvat->Text(), "6.25");
    EXPECT_EQ(f.txtTaxAmt->Text(), "16");
    EXPECT_EQ(f.txtGrandTotal->Text(), "147.00");
    EXPECT_EQ(f.txtdr->Text(), "147.00");
    save();
    // Saving a bill that was only opened for editing must leave its head and every posting as they
    // were.
    EXPECT_EQ(rows(head), stored);
    EXPECT_EQ(rows("select SRNO, ledgercode, DR, CR from account order by SRNO"), postings);

    // A "Service Tax" bill keeps its excise entry number when shown.
    db().execute("UPDATE InvHead SET PurchaseType='Service Tax', ExEntryno=42");
    show(1);
    EXPECT_EQ(f.txtExEntryNo->Text(), "42");
    EXPECT_EQ(f.Label10[1]->Caption(), "Service Tax");
    EXPECT_EQ(f.txtTotal->Text(), "125");

    // The drill-down opens the bill for editing.
    closeScreens();
    dialogs = std::make_unique<forms::testing::DialogScript>();
    // Both values are set before the screen is created, because it looks at them as it opens.
    run::DrillDownType = "SupPurchase";
    run::DrillDownNumber = 1;
    frmPurchase &g = bill();
    EXPECT_TRUE(g.EditingBill);
    EXPECT_EQ(g.txtCustName->Text(), "Steel Traders");
    EXPECT_EQ(g.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(g.Command1[5]->Caption(), "EXIT");
    EXPECT_FALSE(g.Command1[3]->isEnabled());
    EXPECT_TRUE(g.Frameitem->isEnabled());
}

TEST_F(PurchaseBillPostTest, PrevAndNextKeepToTheCompanysBillsOfTheYear)
{
    // Entry 23 belongs to company 4 and stands between two bills of company 3.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode, billno, "
                 "PENDINGNEXTYEAR) VALUES "
                 "(21, 1, '2012-06-01', 'Purchase', 'SupPurchase', 20, 3, 'A', 'REG'), "
                 "(22, 2, '2012-06-02', 'Purchase', 'SupPurchase', 21, 3, 'B', 'REG'), "
                 "(23, 3, '2012-06-03', 'Purchase', 'SupPurchase', 20, 4, 'C', 'REG'), "
                 "(24, 4, '2012-06-04', 'Purchase', 'SupPurchase', 20, 3, 'D', 'REG')");
    frmPurchase &f = bill();
    dialogs->clear();
    f.Command5->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << "an empty screen steps nowhere";
    show(21);
    f.Command5->raiseClick();
    EXPECT_EQ(f.txtEntryno->Text(), "22");
    EXPECT_EQ(f.txtCustName->Text(), "Metal Mart");
    dialogs->answer(vbOK);
    // After 22 comes 23, the other company's. The step ends there with the message and clears the
    // entry number; it does not go on to 24.
    f.Command5->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"end the record"}) << "another company's bill is not shown";
    EXPECT_EQ(f.txtEntryno->Text(), "0");
    show(22);
    f.Command6->raiseClick();
    EXPECT_EQ(f.txtEntryno->Text(), "21");
    // Entry 24 is the last one, so there is nothing to step to.
    show(24);
    dialogs->clear();
    dialogs->answer(vbOK);
    f.Command5->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"end the record"});
}

TEST_F(PurchaseBillPostTest, DeleteGivesTheQuantityBackUnlessRefused)
{
    enterBill();
    save();
    frmPurchase &f = bill();
    EXPECT_EQ(unbilled(1), "0");
    // The right to delete depends on the role and is checked after the question is answered: role
    // 1 is refused, role 2 goes on to the next check.
    run::CurrentRoleId = 1;
    show(1);
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    run::CurrentRoleId = 2;
    // A settlement that names the bill's entry number blocks the delete until it is removed. The
    // refused attempts leave the bill on the screen, so the button can be pressed again without
    // loading it.
    db().execute("INSERT INTO PayRecDtl (EntryNo, srno, invno, InvEntryNo, totalamt) VALUES (5, 1, 1, 1, 100)");
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?",
                                      "You Have Related Record To This In Another Record. Delete Those First."}));
    EXPECT_EQ(value("select count(*) from InvHead"), "1");
    db().execute("DELETE FROM PayRecDtl");
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", " Delete recoord"}));
    EXPECT_EQ(value("select count(*) from InvHead"), "0");
    EXPECT_EQ(value("select count(*) from InvDtl"), "0");
    EXPECT_EQ(value("select count(*) from account"), "0");
    EXPECT_EQ(unbilled(1), "10");
    EXPECT_EQ(value("select STOCKREM from PartyMaster where partycode=80"), "Y");
    EXPECT_EQ(f.txtCustName->Text(), "");
}

TEST_F(PurchaseBillPostTest, ThePrintAsksWithTheNumbersAndSelectsTheBill)
{
    // The template must be in place before the save, which opens the preview itself when the last
    // question is answered with yes.
    installReport();
    enterBill();
    bill().txtbillno->setText("345");
    dialogs->clear();
    save(true);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Challan No :    1       &     BILL No :    345     Updated Successfully",
                                      "Take Preview? Challan No :    1       &     BILL No :    345"}));
    // The report is selected by bill number and entry number together, as the bill number alone
    // may occur in other companies or years.
    EXPECT_EQ(report.SelectionFormula(), "{InvHead.Chlnno}=1  AND {InvHead.ENTRYNO}=1   ");
    EXPECT_EQ(report.WindowTitle(), "Purchase Entry");
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\rptpurchaseentry.rpt"));
    // Without a document the pointer is null, so the test stops here before it is used.
    ASSERT_TRUE(report.lastDocument());
    const reports::Document &doc = *report.lastDocument();
    for (const char *text : {"PURCHASE ENTRY", "Steel Traders", "345", "RM-10", "MS Round 10 mm", "10.000", "12.50",
                             "125.00", "6.25", "131.43", "16.00", "3.00", "144.00"})
        EXPECT_TRUE(doc.containsText(QString::fromLatin1(text))) << text;

    // PRINT in browse mode asks with the numbers on screen; No prints nothing.
    frmPurchase &f = bill();
    // The save has cleared the screen, so the numbers are typed in. A-9 reads as 0 in the
    // question, as DC-7 does after a save, while the 345 above is shown as it is.
    f.TXTCHLNNO->setText("12");
    f.txtbillno->setText("A-9");
    dialogs->clear();
    dialogs->answer(vbNo);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Take Preview? Challan No :    12       &     BILL No :    0"});
}

TEST_F(PurchaseBillPostTest, TheLedgerGridsKeysPickLedgersAndProposeTheRest)
{
    setting("O", "Y");
    enterBill();
    frmPurchase &f = bill();
    // A debit typed on a line without a ledger opens the lookup; closed, the line takes the rest.
    f.faac->setTextMatrix(2, 1, "");
    f.faac->setTextMatrix(2, 2, "");
    QString sql;
    // Arranged before the edit is committed, because committing it opens the lookup. The empty
    // choice closes the lookup without a ledger, and the query it ran is kept for the check below.
    pickInLookup(QString(), nullptr, &sql);
    f.faac->Select(2, 2);
    ASSERT_TRUE(f.faac->EditCell());
    f.faac->setEditText("100");
    ASSERT_TRUE(f.faac->commitEdit());
    // The screen takes up the result of the lookup when it becomes active again, so the grid is
    // read only after this.
    reactivate(f);
    EXPECT_TRUE(sql.contains("naturegroup")) << "the lookup by the setting O";
    EXPECT_EQ(f.faac->TextMatrix(2, 2), "24.57") << "147 credited less 22.43 and the 100 just typed";
    // Typing in Particulars picks a ledger, marked "BY".
    pickInLookup("Purchase");
    int p = 'P';
    f.faac->KeyPressEdit(2, 1, p);
    reactivate(f);
    // The handler sets the key to 0, so the letter that opened the lookup is not typed into the
    // cell as well.
    EXPECT_EQ(p, 0);
    EXPECT_EQ(f.faac->TextMatrix(2, 0), "BY");
    EXPECT_EQ(f.faac->TextMatrix(2, 1), "Purchase A/c");
    // Ctrl+A: every ledger; closed without a choice it empties the ledger.
    QString all;
    pickInLookup(QString(), nullptr, &all);
    pickInLookup(QString());
    f.faac->Select(2, 3);
    int ctrlA = 1;
    f.faac->KeyPress(ctrlA);
    reactivate(f);
    EXPECT_FALSE(all.contains("naturegroup"));
    EXPECT_EQ(f.faac->TextMatrix(2, 1), "");
    // Tab goes back to the item page at the vehicle; Ctrl+S saves from either grid.
    f.faac->setTextMatrix(2, 1, "Purchase A/c");
    f.faac->setTextMatrix(2, 2, "124.57");
    f.calTotalfacc();
    int tab = forms::vbKeyTab;
    f.faac->KeyPress(tab);
    EXPECT_TRUE(f.Frameitem->isVisible());
    EXPECT_TRUE(f.txtbuyername->hasControlFocus());
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    dialogs->answer(vbNo);
    int ctrlS = 19;
    f.fa->KeyPress(ctrlS);
    EXPECT_EQ(prompts().value(0), "Save Current Entry...");
    EXPECT_EQ(value("select count(*) from InvHead"), "1");
}

TEST_F(PurchaseBillPostTest, TwoLinesOnOneNoteLineCountBoth)
{
    // The switch lets the same line of the note be picked twice on one bill. The screen is opened
    // again to take it up.
    setting("Multiitems", "Y");
    reopen();
    enterBill();
    frmPurchase &f = bill();
    setCell(1, frmPurchase::ColQty, "4");
    pickLine(2, "MS Round 10");
    setCell(2, frmPurchase::ColQty, "3");
    goodsLedger("0");
    balance();
    save();
    EXPECT_EQ(value("select count(*) from InvDtl where POSRNO=1 and exEntrynoi=500"), "2");
    // 10 less 4 and 3. Counting only one of the two lines would leave 6 or 7.
    EXPECT_EQ(unbilled(1), "3");
}

TEST_F(PurchaseBillPostTest, StoredFiguresTakeTheirRoundingsAndAMissingLedgerStopsTheSave)
{
    enterBill();
    frmPurchase &f = bill();
    f.fa->setTextMatrix(1, frmPurchase::ColGinDate, "");
    // Net 1000.00 less TDS 12.50 stores 988; a debit of 12.346 is stored 12.35.
    f.holdAmounts(true);
    f.txtGrandTotal->setText("1000.00");
    f.txtTcsAmount->setText("12.50");
    // The lines below are the bill's own: its VAT, and no duty.
    f.txtTaxAmt->setText("12.346");
    for (forms::TextBox *duty : {f.txtcenvat, f.txtedcess, f.txthedcess})
        duty->setText("");
    f.holdAmounts(false);
    // Removes every line but the heading and writes the bill's lines directly, with tabs between
    // the cells. The debits 987.654 and 12.346 make 1000, as do the credits 987.5 and 12.5, and
    // the debits still make 1000 once stored as 987.65 and 12.35.
    f.faac->setRows(1);
    for (const char *line : {"TO\tSteel Traders\t0\t987.5", "TO\tTDS Payable\t0\t12.5", "BY\tPurchase A/c\t987.654\t0",
                             "BY\tPurchase VAT 12.5%\t12.346\t0", "\t\t\t"})
        f.faac->AddItem(QString::fromLatin1(line));
    f.calTotalfacc();
    save();
    EXPECT_EQ(value("select printf('%g %g', netamt, BalanceAmount) from InvHead"), "988 988");
    EXPECT_EQ(rows("select SRNO, DR from account where DR<>0 order by SRNO"),
              (std::vector<QStringList>{{"3", "987.65"}, {"4", "12.35"}}));
    EXPECT_EQ(value("select count(*) from account"), "4") << "the empty line is not written";
    EXPECT_EQ(value("select chlndti from InvDtl"), "19/06/2012") << "the bill date for a line without a note date";

    // A standard ledger the masters lack leaves its line without a name: the save stops there.
    db().execute("DELETE FROM PartyMaster WHERE suptypecode=9");
    // The same note and bill number are entered a second time, so the duplicate check must not be
    // what stops this save.
    setting("C", "Y");
    reopen();
    enterBill();
    bill().txtdisc->setText("5");
    bill().showPage(true);
    int enter = forms::vbKeyReturn;
    bill().txtremark->KeyPress(enter);
    bill().faac->setTextMatrix(2, 1, "Purchase A/c");
    bill().faac->setTextMatrix(2, 2, "0");
    // With debit and credit equal that check passes, and the line without a ledger is the only
    // thing left to refuse.
    balance();
    EXPECT_TRUE(ledgerRows(bill()).contains("TO||0|5"));
    dialogs->clear();
    dialogs->answer(vbOK);
    bill().Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Particular Ladger"});
    // The one head is the bill saved in the first half of this test.
    EXPECT_EQ(value("select count(*) from InvHead"), "1");
}

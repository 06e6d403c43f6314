// The stock transfer: numbers shared with the production entries, the sender quantity and the
// closing stock, the stored head and lines, the refusal of a cell that is not a number, the list,
// the print and the delete.

#include "tests/stores/storesfixture.h"

#include "platform/reports/reportcontrol.h"
#include "stores/frmtransferstock.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace {

using T = frmtransferstock;

// Works like the other screen fixtures and adds a report control, which the print button reaches
// through a global pointer. Helpers start a transfer, fill a line, save it and put in production
// entries.
class TransferTest : public StoresTest {
protected:
    void SetUp() override
    {
        StoresTest::SetUp();
        // The screen prints through this global, so it must be set before a test presses the print
        // button.
        run::MainReportControl = &report;
    }
    void TearDown() override
    {
        // The screens go first, while the report control they may print through is still set. Then
        // the pointer is cleared, as the object it points to ends with this fixture.
        closeScreens();
        run::MainReportControl = nullptr;
        StoresTest::TearDown();
    }
    T &tr() { return screen<T>(); }
    reports::ReportControl report;

    // Begins a new transfer and chooses the item that gives the stock. ADD must come first, and
    // the choice is set up before the button that opens the lookup is pressed.
    void start(const QString &sender = QStringLiteral("SH-1"))
    {
        T &f = tr();
        f.Command1[0]->raiseClick();
        pickInLookup(sender);
        f.cmdcustname->raiseClick();
    }
    void line(int row, const QString &partNo, const QString &qty, const QString &rate = QString())
    {
        pickCell(*tr().fa, row, T::ColPartNo, partNo);
        // The rate goes in before the quantity, so the quantity, entered last, finds everything
        // the amount needs. Without a rate the one that came with the item stays: 3.5 bushes at 7
        // make 24.5.
        if (!rate.isEmpty())
            setCell(*tr().fa, row, T::ColRate, rate);
        setCell(*tr().fa, row, T::ColQty, qty);
    }
    // SAVE answered Yes, its message seen, the print declined.
    void save()
    {
        ScreenTest::save(tr().Command1[0]);
    }
    // Puts in one head without lines. Transfers and production entries share this table and differ
    // in the type, so the same helper makes both. The quantity is fixed at 5.
    void production(int entry, const char *bno, const char *type = "WIP", int company = 3,
                    const char *date = "2010-06-01", int item = 101)
    {
        db().execute("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, productqty, type, bno, clientcode) "
                     "VALUES (?, ?, ?, 5, ?, ?, ?)",
                     {entry, date, item, type, bno, company});
    }
};

TEST_F(TransferTest, TheFirstTransferIsNumberedOneAndStoredAsTyped)
{
    T &f = tr();
    start();
    EXPECT_EQ(f.txtEntNo->Text(), "1");
    EXPECT_EQ(f.txtBNo->Text(), "1");
    EXPECT_EQ(f.txtItemDesc->Text(), "Shaft 40 mm");
    // Set up before the button is pressed, as in start(). The name is shown on the screen, but the
    // head stores the process code, 2.
    pickInLookup("Plating");
    f.CommandButton1->raiseClick();
    EXPECT_EQ(f.machine->Text(), "Plating");
    f.operator_->setText("Mohan");
    f.txtstep->setText("2");
    f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 10)));

    line(1, "FL-2", "2", "10");
    EXPECT_EQ(f.fa->TextMatrix(1, T::ColUnit), "KGS");
    EXPECT_EQ(f.fa->TextMatrix(1, T::ColAmount), "20");
    setCell(*f.fa, 2, T::ColRate, "");
    line(3, "BU-3", "3.5");
    // The sender's quantity is the sum of the lines, 2 + 3.5, shown with at least two digits
    // before the point and two after it.
    EXPECT_EQ(f.txtqty->Text(), "05.50");
    f.txtstock->setText("10");
    // Closing is the stock less what is sent: 10 - 5.5 = 4.5.
    EXPECT_EQ(f.txtclosing->Text(), "4.5");

    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Record Updated Successfully", "Take Preview?"}));
    // The quantity is stored as the number 5.5, without the padding seen on screen, and TotalQty
    // holds the stock of 10 typed above.
    EXPECT_EQ(rows("select EntryNO, EntryDate, productcode, clientcode, productqty, oprator, machine, type, ChptCode, "
                   "bno, usercode, txtstep, rem, TotalQty from wipHeader"),
              (std::vector<QStringList>{
                  {"1", "10/06/2010", "100", "3", "5.5", "Mohan", "2", "Transfer", "7", "1", "1", "2", "Y", "10"}}));
    EXPECT_EQ(rows("select srno, entryno, MaterialProdCode, grade, weight, productqty, stock, rate, amount, SCRAP, "
                   "SCRAPQTY, ITEMCODE, clientcode, partycode is null from wipDetail order by srno"),
              (std::vector<QStringList>{{"1", "1", "101", "KGS", "0", "2", "0", "10", "20", "0", "0", "100", "3", "1"},
                                        {"2", "1", "102", "NOS", "0", "3.5", "0", "7", "24.5", "0", "0", "100", "3", "1"}}));
    EXPECT_EQ(value("select STOCKREM from ProductMaster where ProductCode=100"), "Y");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL") << "the next transfer may start at once";
    EXPECT_EQ(f.cmbcustname->Text(), "");
}

// The sender gives what the recipients receive, to the third place of their quantities: a total
// of 5.307 and 17.765 is not cut to 23.07, which would make 0.002 of stock out of nothing.
TEST_F(TransferTest, TheSenderGivesWhatTheRecipientsReceiveToTheThirdPlace)
{
    T &f = tr();
    start();
    line(1, "FL-2", "5.307");
    line(2, "BU-3", "17.765");
    EXPECT_EQ(f.txtqty->Text(), "23.072");
    save();
    // Compares the head with the sum of its own lines in one row, so what leaves the sender and
    // what the recipients get cannot drift apart unnoticed.
    EXPECT_EQ(rows("select h.productqty, (select sum(d.productqty) from wipDetail d where d.entryno=h.EntryNO) from wipHeader h"),
              (std::vector<QStringList>{{"23.072", "23.072"}}));
    start();
    line(1, "FL-2", "2.5");
    line(2, "BU-3", "3.5");
    // A total without decimals is still padded to two places; a third place appears only when it
    // is needed, as in 23.072.
    EXPECT_EQ(f.txtqty->Text(), "06.00");
    // A quantity typed on a line naming no item is not sent: the save writes no such line.
    setCell(*f.fa, 3, T::ColQty, "4");
    EXPECT_EQ(f.txtqty->Text(), "06.00");
    save();
    // Two transfers are stored by now, so the query asks for the one with the highest entry
    // number.
    EXPECT_EQ(rows("select h.productqty, (select sum(d.productqty) from wipDetail d where d.entryno=h.EntryNO) from wipHeader h "
                   "where h.EntryNO=(select max(EntryNO) from wipHeader)"),
              (std::vector<QStringList>{{"6", "6"}}));
}

TEST_F(TransferTest, NumbersFollowTheProductionEntries)
{
    // Batch numbers are compared as numbers: as text "9" would come after "10", and the next batch
    // would be 10 again.
    production(57, "9");
    production(12, "10");
    T &f = tr();
    start();
    // The entry number follows the highest one of any type, here 57 on a production entry, and has
    // nothing to do with the batch number.
    EXPECT_EQ(f.txtEntNo->Text(), "58");
    EXPECT_EQ(f.txtBNo->Text(), "11") << "the largest batch by value";
    line(1, "FL-2", "1");
    // Takes entry 58, the number already shown on the open transfer, and raises the batch to 20.
    production(58, "20");   // another desk's production entry meanwhile
    // With automatic numbers both are worked out again at the save: entry 58 becomes 59 and batch
    // 11 becomes 21.
    setting("invno", "Y");
    save();
    EXPECT_EQ(rows("select EntryNO, bno from wipHeader where type='Transfer'"),
              (std::vector<QStringList>{{"59", "21"}}));
    // The lines must carry the number the head finally got; under 58 they would hang on the other
    // desk's entry.
    EXPECT_EQ(value("select entryno from wipDetail"), "59");
}

TEST_F(TransferTest, ACellThatIsNotANumberWritesNothing)
{
    T &f = tr();
    // One cell or box to spoil and the message that must name it. For grid cells the message gives
    // the line as well.
    struct Case {
        const char *name;
        std::function<void()> spoil;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"quantity", [&] { setCell(*f.fa, 1, T::ColQty, "abc"); }, "Recipient Qty Of Line 1 Must Be A Number"},
        {"rate", [&] { setCell(*f.fa, 1, T::ColRate, "1.2.3"); }, "Rate Of Line 1 Must Be A Number"},
        {"stock", [&] { f.txtstock->setText("ten"); }, "Stock Must Be A Number"},
        {"step", [&] { f.txtstep->setText("2b"); }, "Step Must Be A Number"},
        {"batch", [&] { f.txtBNo->setText("B-12"); }, "Batch No Must Be A Whole Number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The refused save before has left its entry open; without cancelling it, start() would
        // press SAVE and not ADD.
        if (f.Command1[5]->Caption() == "CANCEL")
            f.Command1[5]->raiseClick();
        // Each case begins with a complete transfer, so the one spoiled value is the only ground
        // for refusal.
        start();
        line(1, "FL-2", "2");
        c.spoil();
        dialogs->clear();
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{c.message});
        // The head is written for the whole transfer, so its absence shows that the check came
        // before any writing.
        EXPECT_EQ(value("select count(*) from wipHeader"), "0");
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    }
}

TEST_F(TransferTest, TheChecksBeforeASave)
{
    T &f = tr();
    f.Command1[0]->raiseClick();
    // The recipient line is complete but no sender was chosen, so the missing sender is what stops
    // the save.
    line(1, "FL-2", "2");
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Select Product Name From List"});
    f.Command1[5]->raiseClick();
    start();
    // Row 1 has a quantity but names no item. The complete row 2 does not make up for it: the
    // first line has to name a part.
    setCell(*f.fa, 1, T::ColQty, "1");
    line(2, "FL-2", "2");
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Fill One of PartNumber In List"});
    EXPECT_EQ(value("select count(*) from wipHeader"), "0");
}

TEST_F(TransferTest, TheListTheShownTransferItsEditPrintAndDelete)
{
    // Five entries, of which the list may show two: 3 is another company's, 4 lies in the next
    // year and 5 is a production entry.
    production(1, "1", "Transfer", 3, "2010-05-01", 100);
    production(2, "2", "Transfer", 3, "2010-06-01", 101);
    production(3, "3", "Transfer", 4, "2010-06-01", 101);   // another company
    production(4, "4", "Transfer", 3, "2011-06-01", 101);   // next year
    production(5, "5", "WIP", 3, "2010-06-01", 101);
    db().execute("INSERT INTO wipDetail (srno, entryno, MaterialProdCode, grade, productqty, rate, amount) VALUES "
                 "(1, 2, 102, 'NOS', 5, 2, 10)");
    T &f = tr();
    f.Command1[3]->raiseClick();
    // The heading row and two transfers, the newest on top.
    ASSERT_EQ(f.MSFlexGrid2->Rows(), 3);
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 0), "2");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 1), "FL-2");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 3), "01/06/2010");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(2, 0), "1");
    // Filters by the item that gives the stock: of the two transfers only entry 1 has the shaft on
    // its head.
    pickInLookup("SH-1");
    f.cmdfilterCustname->raiseClick();
    f.Command1[6]->raiseClick();
    ASSERT_EQ(f.MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 0), "1");

    // The print of a shown transfer selects it.
    f.cmbcname->setText("");
    f.Command1[6]->raiseClick();
    // The row decides which transfer is shown. Column 5 does as well here as column 0 does further
    // down.
    f.MSFlexGrid2->Select(1, 5);
    f.findListChoose();
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_EQ(f.cmbcustname->Text(), "FL-2");
    EXPECT_EQ(f.fa->TextMatrix(1, T::ColPartNo), "BU-3");
    EXPECT_EQ(f.fa->TextMatrix(1, T::ColQty), "5");
    // The report layout must be in place and the report control must know the test database before
    // the print is pressed, as the document is really built here.
    copyTemplates({"rptwip1.rpt"});
    reports::ReportControl::setConnectionSource([this] { return &db(); });
    dialogs->answer(forms::vbYes);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "{wipHeader.entryno}=2");
    EXPECT_EQ(report.WindowTitle(), "Invoice");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\rptwip1.rpt"));
    ASSERT_TRUE(report.lastDocument());
    // Flange and bush are the sender and the recipient of entry 2. The shaft belongs to entry 1,
    // so its absence shows that the selection was applied to the data.
    EXPECT_TRUE(report.lastDocument()->containsText("Flange 2 in"));
    EXPECT_TRUE(report.lastDocument()->containsText("Bush 25"));
    EXPECT_FALSE(report.lastDocument()->containsText("Shaft 40 mm"));
    // No preview: nothing printed.
    report.setSelectionFormula(QString());
    dialogs->answer(forms::vbNo);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "");

    // An edit keeps both numbers.
    f.Command1[1]->raiseClick();
    setCell(*f.fa, 1, T::ColQty, "6");
    save();
    EXPECT_EQ(rows("select EntryNO, bno, productqty from wipHeader where EntryNO=2"),
              (std::vector<QStringList>{{"2", "2", "6"}}));
    // Still the five heads put in at the start: the edit replaced entry 2 and added none.
    EXPECT_EQ(value("select count(*) from wipHeader"), "5");

    // The role without the right goes first, as it has to leave the transfer in place for the
    // second pass to delete.
    for (int role : {1, 2}) {
        SCOPED_TRACE(role);
        run::CurrentRoleId = role;
        f.Command1[3]->raiseClick();
        f.MSFlexGrid2->Select(1, 0);
        f.findListChoose();
        // Drops the messages of the pass or the save before, so that the exact comparison for role
        // 1 sees the delete's own two.
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        f.Command1[2]->raiseClick();
        if (role == 1) {
            EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
            EXPECT_EQ(value("select count(*) from wipHeader where EntryNO=2"), "1");
            f.Command1[5]->raiseClick();
        } else {
            EXPECT_EQ(value("select count(*) from wipHeader where EntryNO=2"), "0");
            // The lines go together with the head; entry 2 is the one that had a line put in for
            // this.
            EXPECT_EQ(value("select count(*) from wipDetail where entryno=2"), "0");
        }
    }
}

} // namespace

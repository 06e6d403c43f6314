// The labour-charge side of the invoice screen: the receipt lines the material-receipt frame
// offers and the checks of its SAVE; the delivery challan it writes with the pending quantity of
// each returned receipt line, all or nothing; and the monthly fill of a labour-charge invoice
// from the customer's delivery challans of the month.

#include "tests/sales/invoicefixture.h"
#include "tests/support/meanwhile.h"

#include "platform/data/connection.h"
#include "platform/runtime/functions.h"

namespace {

using forms::vbNo;
using forms::vbYes;

using testsupport::MeanwhileScript;

class InvoiceJobWorkTest : public InvoiceTest {
protected:
    // A material receipt with one line: its number, the customer's challan, the line's item,
    // quantity, pending quantity and mark.
    void receipt(int entry, int number, int party, const char *date, const char *challan, int item, double quantity,
                 double pending, const char *rem = "N")
    {
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, challanno, challandt, "
                     "clientcode) VALUES (?, ?, ?, 'Material Receipt', 'MR', ?, ?, '2008-04-28', 3)",
                     {entry, number, date, party, challan});
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, BalQty, billnoi, chlndti, "
                     "outwardpending, rem, invtypei) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 'MR')",
                     {entry, number, item, quantity, quantity, challan, date, pending, rem});
    }
    // A delivery challan returning against a receipt line.
    void challan(int entry, int number, int party, const char *date, int item, double quantity, int receiptNo,
                 const char *challanNo, const char *receiptDate, int company = 3, double balance = 0,
                 const char *orderNo = "")
    {
        if (db().scalar("SELECT count(*) FROM InvHead WHERE ENTRYNO=?", {entry}).toLong() == 0)
            db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode) "
                         "VALUES (?, ?, ?, 'DC', 'SUBCDC', ?, ?)",
                         {entry, number, date, party, company});
        const int line = db().scalar("SELECT count(*) FROM InvDtl WHERE ENTRYNO=?", {entry}).toLong() + 1;
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, sno, productcode, Quantity, BalQty, billnoi, challanno, "
                     "chlndti, Rate, Amount, UnitCode, pono) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 7, 70, 1, ?)",
                     {entry, number, line, line, item, quantity, balance, QString::number(receiptNo), challanNo,
                      receiptDate, orderNo});
    }
    // A labour-charge invoice in entry for Acme with one line, the frame open.
    void openFrame()
    {
        start(QStringLiteral("Labour Charge"));
        frmInvoice &f = inv();
        f.fa->setTextMatrix(1, frmInvoice::ColPartNo, "FL-100");
        f.fa->setTextMatrix(1, frmInvoice::ColDescription, "Flange 100 NB");
        f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 2)));
        f.chkbomornot->setValue(forms::vbChecked);
        ASSERT_TRUE(f.FrmDetails->Visible());
    }
    // The detail row's cell button, the lookup answered with `typed` (Esc when null).
    QString pickReceipt(int row, const QString &typed)
    {
        frmInvoice &f = inv();
        QString sql;
        pickInLookup(typed, nullptr, &sql);
        f.fa1->Select(row, 1);
        f.fa1->cellButton()->click();
        reactivate(f);
        return sql;
    }
    QStringList detailRow(int row)
    {
        QStringList cells;
        for (int c = 1; c <= 6; ++c)
            cells << inv().fa1->TextMatrix(row, c);
        return cells;
    }
    void saveDetail(int answer = vbYes)
    {
        pressAnswering(inv().cmdDetailSave, {answer, forms::vbOK});
    }
    QStringList pending(int entry)
    {
        const auto r = rows("SELECT outwardpending, rem FROM InvDtl WHERE ENTRYNO=?", {entry});
        return r.empty() ? QStringList{} : r.front();
    }
};

TEST_F(InvoiceJobWorkTest, TheReturnedReceiptLineKeepsWhatIsStillToGoBack)
{
    struct Case {
        const char *name;
        double now;
        // An earlier return of 4: its challan's date, party and item.
        const char *earlierDate;
        int earlierParty, earlierItem;
        QStringList expected;
    } cases[] = {
        {"4 before, 6 now", 6, "2008-05-10", Acme, Flange, {"0", "Y"}},
        {"4 before, 7 now", 7, "2008-05-10", Acme, Flange, {"-1", "Y"}},
        {"4 before, 5 now", 5, "2008-05-10", Acme, Flange, {"1", "N"}},
        {"last year's return", 6, "2008-03-31", Acme, Flange, {"4", "N"}},
        {"another customer's return", 6, "2008-05-10", Bharat, Flange, {"4", "N"}},
        {"another item's return", 6, "2008-05-10", Acme, Ring, {"4", "N"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("DELETE FROM InvHead");
        db().execute("DELETE FROM InvDtl");
        receipt(1, 5, Acme, "2008-05-01", "CH-1", Flange, 10, 6);
        challan(2, 1, c.earlierParty, c.earlierDate, c.earlierItem, 4, 5, "CH-1", "2008-05-01");
        openFrame();
        pickReceipt(1, QStringLiteral("FL-100"));
        inv().fa1->setTextMatrix(1, 4, QString::number(c.now));
        saveDetail();
        EXPECT_EQ(pending(1), c.expected);
        closeScreens();
        dialogs = std::make_unique<forms::testing::DialogScript>();
    }
}

TEST_F(InvoiceJobWorkTest, TheFrameOffersTheCustomersOpenReceiptLinesAtTheirPendingQuantity)
{
    receipt(1, 5, Acme, "2008-05-01", "CH-1", Flange, 10, 6);
    receipt(2, 6, Acme, "2008-05-02", "CH-2", Ring, 8, 0, "Y");     // sent back in full
    receipt(3, 7, Bharat, "2008-05-03", "CH-3", Flange, 9, 9);      // another customer's
    openFrame();
    frmInvoice &f = inv();
    EXPECT_EQ(f.fa1->Rows(), 2);
    const QString sql = pickReceipt(1, QStringLiteral("FL-100"));
    EXPECT_EQ(detailRow(1), (QStringList{"CH-1", "FL-100", "Flange 100 NB", "6", "5", "01/05/2008"}));
    EXPECT_EQ(f.fa1->Rows(), 3);
    EXPECT_EQ(run::WorkPartyCode, Acme);
    // The list holds the one open line of Acme.
    EXPECT_EQ(value("SELECT count(*) FROM (" + sql + ")"), "1");

    // Closing the list in the last row still adds a row.
    pickReceipt(2, QString());
    EXPECT_EQ(detailRow(2), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(f.fa1->Rows(), 4);

    // "Close" drops the rows without a question.
    dialogs->clear();
    f.cmdDetailClose->raiseClick();
    EXPECT_EQ(prompts(), QStringList{});
    EXPECT_FALSE(f.FrmDetails->Visible());
    EXPECT_EQ(f.fa1->Rows(), 2);
    EXPECT_EQ(detailRow(1), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(value("SELECT count(*) FROM InvHead WHERE invtype='SUBCDC'"), "0");
}

TEST_F(InvoiceJobWorkTest, SaveChecksTheLinesTheDetailAndItsQuantitiesThenAsks)
{
    receipt(1, 5, Acme, "2008-05-01", "CH-1", Flange, 10, 6);
    start(QStringLiteral("Labour Charge"));
    frmInvoice &f = inv();
    f.chkbomornot->setValue(forms::vbChecked);

    // No invoice line: the focus to the line grid.
    saveDetail();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Detail Part"});
    EXPECT_EQ(messages().front().icon(), forms::vbInformation);
    EXPECT_EQ(f.ActiveControl(), f.fa);

    // No detail row: the focus to the detail grid.
    f.fa->setTextMatrix(1, frmInvoice::ColPartNo, "FL-100");
    saveDetail();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Detail Part"});
    EXPECT_EQ(f.ActiveControl(), f.fa1);

    // A row with a challan number and quantity 0.
    pickReceipt(1, QStringLiteral("FL-100"));
    f.fa1->setTextMatrix(1, 4, "0");
    saveDetail();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Quantity More Than Zero"});
    EXPECT_EQ(f.ActiveControl(), f.fa1);

    // No keeps the rows and the frame.
    f.fa1->setTextMatrix(1, 4, "2");
    saveDetail(vbNo);
    EXPECT_EQ(prompts(), QStringList{"Save Current Entry..."});
    EXPECT_TRUE(f.FrmDetails->Visible());
    EXPECT_EQ(detailRow(1).at(0), "CH-1");
    EXPECT_EQ(value("SELECT count(*) FROM InvHead WHERE invtype='SUBCDC'"), "0");

    // Ctrl+S in the detail grid runs the invoice's SAVE, not the frame's.
    dialogs->clear();
    int ctrlS = 19;
    f.fa1->raiseKeyPress(ctrlS);
    EXPECT_EQ(prompts(), QStringList{"Please Enter VAT TAX"});

    // Ctrl+I in the ledger grid runs the frame's SAVE.
    dialogs->clear();
    dialogs->answer(vbNo);
    int ctrlI = 9;
    f.faac->raiseKeyPress(ctrlI);
    EXPECT_EQ(prompts(), QStringList{"Save Current Entry..."});
    EXPECT_EQ(f.cmdDetailSave->Caption(), "Item Detail");
}

TEST_F(InvoiceJobWorkTest, TheChallanIsNumberedInItsSeriesWithTheReceiptsDatesAndLinesAroundAnEmptyRow)
{
    receipt(1, 5, Acme, "2008-05-01", "CH-1", Flange, 10, 10);
    receipt(2, 6, Acme, "2008-05-02", "CH-2", Ring, 8, 8);
    challan(3, 7, Bharat, "2008-05-03", Gasket, 1, 99, "X", "2008-05-03");   // the series so far
    openFrame();
    frmInvoice &f = inv();
    f.txtchlnno->setText("41");
    f.txtvehno->setText("MH-12");
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 2)));
    pickReceipt(1, QStringLiteral("FL-100"));
    f.fa1->setTextMatrix(1, 4, "3");
    f.fa1->setRows(4);   // an empty row between
    pickReceipt(3, QStringLiteral("RG-20"));
    f.fa1->setTextMatrix(3, 4, "2");
    f.fa1->setTextMatrix(3, 6, "");   // the receipt date left out: today's is taken
    f.fa1->setRows(5);
    f.fa1->setTextMatrix(4, 1, "NONE");   // quotes no receipt and names no item
    f.fa1->setTextMatrix(4, 2, "XX");
    f.fa1->setTextMatrix(4, 4, "1");
    f.fa1->setTextMatrix(4, 6, "02/06/2008");
    saveDetail();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "DC No 8 Added Successfully"}));
    const QString today = rt::Format(rt::Variant(rt::Today()), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(rows("SELECT ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, vehno, clientcode, usercode "
                   "FROM InvHead WHERE ENTRYNO=4"),
              (std::vector<QStringList>{{"4", "8", "02/06/2008", "DC", "SUBCDC", "10", "MH-12", "3", "1"}}));
    EXPECT_EQ(rows("SELECT chlnno, srno, sno, productcode, Quantity, challanno, billnoi, challandt, billdatei, chlndti, "
                   "mattype, trantype, clientcode FROM InvDtl WHERE ENTRYNO=4 ORDER BY srno"),
              (std::vector<QStringList>{
                  {"8", "1", "1", "100", "3", "CH-1", "5", "28/04/2008", "01/05/2008", "01/05/2008", "RAW", "R", "3"},
                  {"8", "2", "2", "101", "2", "CH-2", "6", "28/04/2008", "02/05/2008", today, "RAW", "R", "3"},
                  {"8", "3", "3", "0", "1", "NONE", "0", "0:00:00", "0:00:00", "02/06/2008", "RAW", "R", "3"}}));
    // No receipt matched the third line: the zero date.
    EXPECT_EQ(value("SELECT challandt || ' ' || billdatei FROM InvDtl WHERE ENTRYNO=4 AND srno=3"), "1899-12-30 1899-12-30");
    // The first receipt line follows; the second was looked up at today's date and not found.
    EXPECT_EQ(pending(1), (QStringList{"7", "N"}));
    EXPECT_EQ(pending(2), (QStringList{"8", "N"}));
    EXPECT_EQ(value("SELECT group_concat(STOCKREM) FROM ProductMaster WHERE productcode IN (100, 101)"), "Y,Y");
    EXPECT_FALSE(f.FrmDetails->Visible());
    EXPECT_EQ(f.fa1->Rows(), 2);
    EXPECT_EQ(f.txtchlnno->Text(), "41");   // the invoice keeps its own number
}

TEST_F(InvoiceJobWorkTest, AFailureOnTheSecondLineLeavesNoChallanAndKeepsTheRows)
{
    receipt(1, 5, Acme, "2008-05-01", "CH-1", Flange, 10, 10);
    receipt(2, 6, Acme, "2008-05-02", "CH-2", Ring, 8, 8);
    db().execute("CREATE TEMP TRIGGER refuse_second BEFORE INSERT ON InvDtl WHEN NEW.srno=2 AND NEW.trantype='R' "
                 "BEGIN SELECT RAISE(ABORT, 'The disk refused the line'); END");
    openFrame();
    frmInvoice &f = inv();
    pickReceipt(1, QStringLiteral("FL-100"));
    pickReceipt(2, QStringLiteral("RG-20"));
    saveDetail();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "The disk refused the line"}));
    EXPECT_EQ(value("SELECT count(*) FROM InvHead WHERE invtype='SUBCDC'"), "0");
    EXPECT_EQ(value("SELECT count(*) FROM InvDtl WHERE trantype='R'"), "0");
    EXPECT_EQ(pending(1), (QStringList{"10", "N"}));
    EXPECT_EQ(value("SELECT count(*) FROM ProductMaster WHERE STOCKREM='Y'"), "0");
    EXPECT_TRUE(f.FrmDetails->Visible());
    EXPECT_EQ(detailRow(2).at(1), "RG-20");
}

TEST_F(InvoiceJobWorkTest, TwoDesksSavingChallansAtOnceGetDifferentNumbers)
{
    receipt(1, 5, Acme, "2008-05-01", "CH-1", Flange, 10, 10);
    MeanwhileScript *meanwhile = &meanwhileScript();
    openFrame();
    pickReceipt(1, QStringLiteral("FL-100"));
    // Another desk saves challan 1 while this one reads its question.
    meanwhile->prompt = QStringLiteral("Save Current Entry...");
    meanwhile->meanwhile = [this] {
        data::Connection otherDesk;
        otherDesk.open(folder->companyDatabase());
        otherDesk.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) "
                          "VALUES (9, 1, '2008-05-20', 'DC', 'SUBCDC', 11)");
    };
    dialogs->answer(vbYes);
    dialogs->answer(forms::vbOK);
    inv().cmdDetailSave->raiseClick();
    EXPECT_EQ(rows("SELECT ENTRYNO, chlnno, partycode FROM InvHead WHERE invtype='SUBCDC' ORDER BY ENTRYNO"),
              (std::vector<QStringList>{{"9", "1", "11"}, {"10", "2", "10"}}));
    EXPECT_TRUE(prompts().contains("DC No 2 Added Successfully"));
}

// ---- The monthly fill ---------------------------------------------------------------------------

class MonthlyFillTest : public InvoiceJobWorkTest {
protected:
    void SetUp() override
    {
        InvoiceJobWorkTest::SetUp();
        setting("ckhTirvelErp", "Y");
        challan(1, 11, Acme, "2008-04-30", Ring, 5, 5, "CH-1", "2008-04-01");                 // April's
        challan(2, 12, Acme, "2008-05-02", Flange, 4, 5, "C12", "2008-04-01", 3, 4);
        challan(2, 12, Acme, "2008-05-02", Ring, 3, 5, "A7", "2008-04-01", 3, 3, "PO-1");
        challan(2, 12, Acme, "2008-05-02", Gasket, 2, 5, "B3", "2008-04-01", 3, 2);
        challan(3, 13, Acme, "2008-05-31", Flange, 6, 5, "CH-9", "2008-04-01");               // no balance stored
        challan(4, 14, Acme, "2008-05-20", Flange, 9, 5, "CH-X", "2008-04-01", 4, 9);         // another company's
        challan(5, 15, Bharat, "2008-05-21", Flange, 8, 5, "CH-Y", "2008-04-01", 3, 8);       // another customer's
        // An order of which only one ring is open.
        order(20, "PO-1", Acme, "LI", 1, Ring, 1, 1);
    }
    QStringList column(int col)
    {
        QStringList out;
        for (int r = 1; r < inv().fa->Rows(); ++r)
            out << inv().fa->TextMatrix(r, col);
        return out;
    }
};

TEST_F(MonthlyFillTest, TheLabourInvoiceTakesTheCustomersChallansOfTheMonth)
{
    start(QStringLiteral("Labour Charge"));
    frmInvoice &f = inv();
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 15)));
    EXPECT_EQ(column(frmInvoice::ColPartNo), (QStringList{"RG-20", "GK-20", "FL-100", "FL-100"}));
    EXPECT_EQ(column(frmInvoice::ColChallanNo), (QStringList{"A7", "B3", "C12", "CH-9"}));
    EXPECT_EQ(column(frmInvoice::ColSize), (QStringList{"12\r\n02/05/2008", "12\r\n02/05/2008", "12\r\n02/05/2008",
                                                        "13\r\n31/05/2008"}));
    EXPECT_EQ(column(frmInvoice::ColQty), (QStringList{"3", "2", "4", "0"}));
    EXPECT_EQ(column(frmInvoice::ColWeight), (QStringList{"3", "2", "4", "6"}));
    EXPECT_EQ(column(frmInvoice::ColUnit), (QStringList{"NOS", "NOS", "NOS", "NOS"}));
    EXPECT_EQ(column(frmInvoice::ColAmount), (QStringList{"70", "70", "70", "70"}));
    EXPECT_EQ(column(frmInvoice::ColGinNo), (QStringList{"5", "5", "5", "5"}));
    EXPECT_EQ(column(frmInvoice::ColGinDate), (QStringList{"01/04/2008", "01/04/2008", "01/04/2008", "01/04/2008"}));
    EXPECT_EQ(column(frmInvoice::ColPoNo), (QStringList{"PO-1", "", "", ""}));
    EXPECT_EQ(column(frmInvoice::ColPoSrNo), (QStringList{"", "", "", ""}));
    EXPECT_EQ(column(frmInvoice::ColPrevRate), (QStringList{"2", "3", "1", "1"}));
    EXPECT_TRUE(f.LineWithoutOrder);

    // A filled line is not held to the order's open quantity of 1.
    dialogs->clear();
    setCell(1, frmInvoice::ColQty, "3");
    EXPECT_EQ(prompts(), QStringList{});
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "RG-20");

    // A month without challans leaves one empty line.
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 7, 1)));
    EXPECT_EQ(f.fa->Rows(), 2);
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "");
}

TEST_F(MonthlyFillTest, OtherTypesAndTheSettingOffLeaveTheGridAlone)
{
    start(QStringLiteral("Excise Invoice"));
    frmInvoice &f = inv();
    f.fa->setTextMatrix(1, frmInvoice::ColPartNo, "FL-100");
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 15)));
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "FL-100");
    EXPECT_FALSE(f.LineWithoutOrder);

    setting("ckhTirvelErp", "N");
    chooseType(QStringLiteral("Labour Charge"));
    f.fa->setTextMatrix(1, frmInvoice::ColPartNo, "FL-100");
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 16)));
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "FL-100");
    EXPECT_EQ(f.fa->Rows(), 2);
}

// The fill's lines go unchecked, but an order-list pick afterwards is held to its order line
// again: 15 against an open 10 is refused before the fill and after it.
TEST_F(MonthlyFillTest, AnOrderPickAfterTheFillIsCheckedAgainstTheOrder)
{
    setting("chkpoingrid", QStringLiteral("Y"));
    order(21, "PO-7", Acme, "EI", 1, Flange, 10, 10);
    frmInvoice &f = inv();
    const auto fifteenOnTheOrder = [&] {
        start(QStringLiteral("Excise Invoice"));
        f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 20)));
        pick(1, {QStringLiteral("FL-100")});
        EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPoSrNo), "1");
        dialogs->clear();
        dialogs->answer(forms::vbOK);
        setCell(1, frmInvoice::ColQty, QStringLiteral("15"));
        EXPECT_EQ(prompts(), QStringList{"PO PO PO  Po QTY Not Available For Item [FL-100 / Flange 100 NB  "
                                         "PO QTY  Available =       10  ]   &   ....!!!!"});
        EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "");
        f.Command1[5]->raiseClick();   // CANCEL
    };
    {
        SCOPED_TRACE("before the fill");
        fifteenOnTheOrder();
    }
    start(QStringLiteral("Labour Charge"));
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 15)));
    ASSERT_TRUE(f.LineWithoutOrder);
    f.Command1[5]->raiseClick();
    {
        SCOPED_TRACE("after the fill");
        fifteenOnTheOrder();
    }
    EXPECT_FALSE(f.LineWithoutOrder);
}

} // namespace

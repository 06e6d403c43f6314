// The invoice screen: what its settings switch at load, clearing, the types and their numbers,
// the kind and its certificate fields, the line picks over type and settings, the line checks
// with their messages, and the amounts following what is typed, in any order.

#include "tests/sales/invoicefixture.h"

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Each case writes one column of the settings row, reopens the form so that load reads it, and
// looks at one control. The values are not put back between cases, so a later case also runs with
// what the earlier ones left, for example coneedtl staying Y from its second case on.
TEST_F(InvoiceTest, SettingsShowAndHideWhatTheyGovernAtLoad)
{
    struct Case {
        const char *column, *value;
        // The lambda answers a different question from case to case, ColHidden or isHidden in some
        // and Enabled in others, so true in the expected column can mean gone or usable. Read the
        // two together when adding a case.
        std::function<bool(frmInvoice &)> seen;
        bool expected;
    } cases[] = {
        {"chkpackandcontain", "N", [](frmInvoice &f) { return f.fa->ColHidden(frmInvoice::ColSize); }, true},
        {"chkpackandcontain", "Y", [](frmInvoice &f) { return f.fa->ColHidden(frmInvoice::ColPerBox); }, false},
        {"chkliwithoutmr", "N", [](frmInvoice &f) { return f.fa->ColHidden(frmInvoice::ColDiscAmt); }, true},
        {"chkOrlavi", "Y", [](frmInvoice &f) { return f.fa->ColHidden(frmInvoice::ColVatName); }, true},
        {"chkOrlavi", "N", [](frmInvoice &f) { return f.fa->ColHidden(frmInvoice::ColTotal); }, false},
        {"discreq", "N", [](frmInvoice &f) { return f.txtdiscper->Enabled() && f.txtdisc->Enabled(); }, true},
        {"coneedtl", "N", [](frmInvoice &f) { return f.framConsgn->isHidden(); }, true},
        {"coneedtl", "Y", [](frmInvoice &f) { return f.framConsgn->isHidden(); }, false},
        {"H", "Y", [](frmInvoice &f) { return f.chkbomornot->isHidden(); }, true},
        {"H", "N", [](frmInvoice &f) { return f.chkbomornot->isHidden(); }, false},
        {"freightreq", "Y", [](frmInvoice &f) { return f.txtfreight->Enabled(); }, true},
        {"freightreq", "N", [](frmInvoice &f) { return f.txtfreight->Enabled(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + "=" + c.value);
        setting(c.column, QString::fromLatin1(c.value));
        reopen();
        EXPECT_EQ(c.seen(inv()), c.expected);
    }
    // The two discount switches work together. With discreq at N the table above expects both
    // boxes open, while discreq Y with discper N leaves the amount box open and closes only the
    // percent box.
    settings({{"discreq", "Y"}, {"discper", "N"}});
    reopen();
    EXPECT_TRUE(inv().txtdisc->Enabled());
    EXPECT_FALSE(inv().txtdiscper->Enabled());
}

TEST_F(InvoiceTest, WithoutASettingsRowEverySwitchIsOffAndTheScreenWorks)
{
    // The row goes before the first inv() of this test, so the form loads without any settings to
    // read. Load must take that as every switch off, and start() must still propose number 1.
    db().execute("DELETE FROM Utility");
    frmInvoice &f = inv();
    EXPECT_FALSE(f.chain.discreq || f.chain.vat || f.chain.assamt || f.invnoSwitch || f.sepli);
    EXPECT_FALSE(f.Frameitem->isEnabled());
    start();
    EXPECT_EQ(f.txtchlnno->Text(), "1");
}

TEST_F(InvoiceTest, TypeListAndClearingLeaveOneEmptyLine)
{
    frmInvoice &f = inv();
    QStringList types;
    for (int i = 0; i < f.cmbInvType->ListCount(); ++i)
        types << f.cmbInvType->List(i);
    // Order and spelling are compared exactly. The other tests hand these same strings to start()
    // and chooseType(), so a corrected spelling here would have to be carried through to them as
    // well.
    EXPECT_EQ(types, QStringList({"Excise Invoice", "Labour Charge", "Supplementory Invoice", "Performa Invoice",
                                  "Credit Note", "Debit note", "Purchaserejection", "Salesrejection"}));
    EXPECT_EQ(f.cmbInvType->Text(), "Excise Invoice");
    f.txtmot->setText(QStringLiteral("By Road"));
    f.fa->setRows(4);
    f.fa->setTextMatrix(1, frmInvoice::ColPartNo, QStringLiteral("X"));
    f.cleartext();
    // Two rows are the heading row 0 and one empty line, row 1. The grid is first grown to 4 rows
    // with text in row 1, so the checks show both that the extra rows go and that the remaining
    // line is emptied.
    EXPECT_EQ(f.fa->Rows(), 2);
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "");
    EXPECT_EQ(f.txtmot->Text(), "");
    EXPECT_EQ(f.CMBCT->Text(), "General");
    EXPECT_EQ(f.txtcenvatper->Text(), "0");
}

// The proposal is the highest counted number plus one. With one or both switches at N, excise,
// labour and supplementary invoices share a run, so 41 gives 42. With both at Y an excise invoice
// sees only its own 10 and gets 11. Debit notes and performas start at 1 even with both switches
// at N, so they stay out of the shared run. Each row that must not count has a higher number than
// those that do, so counting it would show as 100, 201 or 301.
TEST_F(InvoiceTest, NumbersCountPerTypeOnlyWhenBothSwitchesSayY)
{
    // Invoices of the year: an excise 10 and a labour charge 41; an opening bill 99, last year's
    // excise 200 and a purchase bill 300, none of which count.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, PENDINGNEXTYEAR, clientcode) VALUES "
                 "(1, 10, '2008-05-01', 'Invoice', 'EI', 'REG', 3), (2, 41, '2008-06-01', 'Invoice', 'LI', 'REG', 4), "
                 "(3, 99, '2008-06-02', 'Invoice', 'EI', 'Pending', 3), (4, 200, '2008-03-31', 'Invoice', 'EI', 'REG', 3), "
                 "(5, 300, '2008-06-03', 'Purchase', 'EI', 'REG', 3)");
    struct Case {
        const char *sepli, *sepwi, *type, *proposed;
    } cases[] = {
        {"Y", "N", "Excise Invoice", "42"}, {"N", "Y", "Excise Invoice", "42"}, {"Y", "Y", "Excise Invoice", "11"},
        {"Y", "Y", "Labour Charge", "42"},  {"N", "N", "Debit note", "1"},      {"N", "N", "Performa Invoice", "1"},
        {"N", "N", "Supplementory Invoice", "42"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sepli) + c.sepwi + " " + c.type);
        // Both switches are written in every case, so no case depends on the one before it, and
        // the reopen lets the form load them before start() asks for a number.
        settings({{"sepli", c.sepli}, {"sepwi", c.sepwi}});
        reopen();
        start(QString::fromLatin1(c.type));
        EXPECT_EQ(inv().txtchlnno->Text(), QString::fromLatin1(c.proposed));
    }
}

TEST_F(InvoiceTest, EnterInTheTypeListStartsAnInvoiceAndTheTypeShowsItsColumns)
{
    frmInvoice &f = inv();
    f.cmbInvType->setText(QStringLiteral("Labour Charge"));
    // KeyPress takes the key code by reference and may change it, so the code needs a variable of
    // its own. Enter must start the invoice and keep the type that was chosen, not fall back to
    // the first one in the list.
    int enter = forms::vbKeyReturn;
    f.cmbInvType->KeyPress(enter);
    EXPECT_TRUE(f.AddMode);
    EXPECT_TRUE(f.Frameitem->isEnabled());
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.cmbInvType->Text(), "Labour Charge");
    EXPECT_EQ(f.txtchlnno->Text(), "1");
    EXPECT_FALSE(f.fa->ColHidden(frmInvoice::ColChallanNo));
    EXPECT_TRUE(f.fa->ColHidden(frmInvoice::ColGinNo));
    chooseType(QStringLiteral("Excise Invoice"));
    EXPECT_TRUE(f.fa->ColHidden(frmInvoice::ColChallanNo));
    // A code set to 0 means the key is swallowed. The type can therefore be chosen from the list
    // but not altered by typing letters, and the text stays as it was.
    int letter = 'x';
    f.cmbInvType->KeyPress(letter);
    EXPECT_EQ(letter, 0);
    EXPECT_EQ(f.cmbInvType->Text(), "Excise Invoice");
}

TEST_F(InvoiceTest, CertificateKindsZeroTheDutiesAndOtherKindsHideTheFields)
{
    frmInvoice &f = inv();
    start();
    // The tariff heading brings in a duty rate of 10 first. Without that step the later zeros
    // would prove nothing, since the rate might never have been set.
    f.txttariffhead->setText(QStringLiteral("7307"));
    EXPECT_EQ(f.txtcenvatper->Text(), "10");
    f.CMBCT->setText(QStringLiteral("CT3"));
    f.CMBCTClick();
    EXPECT_FALSE(f.Txttestno->isHidden());
    EXPECT_EQ(f.txtcenvat->Text(), "0");
    EXPECT_EQ(f.txtcenvatper->Text(), "0");
    f.CMBCT->setText(QStringLiteral("R&D 5%"));
    // Setting the text is followed by a direct call of the click handler, which applies the kind.
    // This kind hides the test number and date that CT3 showed, yet it zeroes the duties as well,
    // so the subtotal equals the assessable amount and the rate box is locked.
    f.CMBCTClick();
    EXPECT_TRUE(f.Txttestno->isHidden());
    EXPECT_TRUE(f.DTPTestdate->isHidden());
    EXPECT_EQ(f.txtcenvat->Text(), "0");
    EXPECT_EQ(f.txtedcess->Text(), "0");
    EXPECT_EQ(f.txtsubtotal->Text(), f.txtassamt->Text());
    EXPECT_TRUE(f.txtcenvatper->Locked());
}

TEST_F(InvoiceTest, CreditDaysGiveTheDueDate)
{
    frmInvoice &f = inv();
    start();
    // 30 days from 15 March are 16 days to the end of the month and 14 more, which gives 14 April.
    // Emptying the box afterwards leaves that due date standing and does not move it back to the
    // invoice date.
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 3, 15)));
    f.txtnoofbox->setText(QStringLiteral("30"));
    EXPECT_EQ(f.dtpcrday->Value().toDate(), rt::Date::fromYmd(2008, 4, 14));
    f.txtnoofbox->setText(QString());
    EXPECT_EQ(f.dtpcrday->Value().toDate(), rt::Date::fromYmd(2008, 4, 14));
}

// ---- Picks ---------------------------------------------------------------------------------------

TEST_F(InvoiceTest, AnExciseInvoiceListsOnlyTheOpenExciseLinesOfTheCustomer)
{
    // Only the first line may be listed. Each of the others fails on its own ground: the second
    // has nothing open and is marked Y, the third belongs to a labour order, and the fourth to
    // another customer.
    order(1, "PO-7", Acme, "EI", 1, Flange, 20, 20, "N", "Grade A");
    order(1, "PO-7", Acme, "EI", 2, Ring, 5, 0, "Y");
    order(2, "LB-1", Acme, "LI", 1, Ring, 5, 5);
    order(3, "PO-9", Bharat, "EI", 1, Ring, 5, 5);
    setting("chkpoingrid", QStringLiteral("Y"));
    frmInvoice &f = inv();
    start();
    QStringList sql;
    pick(1, {QStringLiteral("FL-100")}, &sql);
    ASSERT_EQ(sql.size(), 1);
    // The query behind the list is run again here, because the filled row alone would only show
    // that FL-100 could be chosen, not that the unwanted lines were left out.
    const auto listed = rows(sql.front());
    ASSERT_EQ(listed.size(), 1u) << "only the open EI line of Acme";
    EXPECT_EQ(listed.front().value(0), "FL-100");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "FL-100");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColUnit), "NOS");
    // The rate is the order's 210, not the 200 that the same item brings when it is picked without
    // an order. The quantity is left at 0 for the user to type.
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColRate), "210");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColSize), "Grade A");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPoNo), "PO-7");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPoSrNo), "1");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColQty), "0");
    EXPECT_EQ(f.cmbPo->Text(), "PO-7");
    EXPECT_EQ(f.dtPoDates->Value().toDate(), rt::Date::fromYmd(2008, 5, 10));
    EXPECT_EQ(f.txttariffhead->Text(), "7307");
    EXPECT_EQ(f.fa->Rows(), 3) << "one spare row after a pick in the last row";
    EXPECT_EQ(f.cmbTax->Text(), "") << "the line totals drop the order's tax ledger";
}

TEST_F(InvoiceTest, PicksFollowTypeAndSettings)
{
    order(1, "PO-7", Acme, "EI", 1, Flange, 20, 20);
    order(2, "LB-1", Acme, "LI", 1, Ring, 5, 5);
    // Item 102 is GK-20 and item 101 is RG-20. The goods-inward line supplies the size 20 mm that
    // the plain debit note case expects, and the receipt supplies the DC-88 expected from a labour
    // charge without an order.
    db().execute("INSERT INTO GINHead (entryno, Ginno, GinNo1, supcode, clientcode, gindate, chlnno, chlndt, EntryType) "
                 "VALUES (1, 1, 1, 10, 3, '2008-06-01', 'CH-5', '2008-05-30', 'AgPO')");
    db().execute("INSERT INTO GINdetl (entryno, ginno, materialcode, unitcode, rate, okqty, size1) "
                 "VALUES (1, 1, 102, 2, 16, 40, '20 mm')");
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, challanno) "
                 "VALUES (7, 3, '2008-06-05', 'Material RECEIPT', 'MR', 10, 'DC-88')");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, rate, balqty, chlndti) "
                 "VALUES (7, 3, 101, 8, 30, 8, '2008-06-04')");
    struct Case {
        const char *name;
        const char *type;
        std::vector<std::pair<const char *, const char *>> settings;
        // There is one answer for each list the press opens, in the order they open. The debit
        // note with three lists keeps only the last choice, so RG-20 and GK-20 are passed over for
        // FL-100, and closing the third list leaves the row empty.
        std::vector<QString> answers;   // a null answer closes the list
        const char *partNo;             // what the row holds after the press
        int column;
        const char *value;              // and one more column of it
    } cases[] = {
        {"order list of the one order in cmbPo", "Excise Invoice", {{"chkpoingrid", "N"}}, {"FL-100"}, "FL-100",
         frmInvoice::ColPoNo, "PO-7"},
        {"without-order invoice: items only", "Excise Invoice", {{"ckhwithoutpoinvoice", "Y"}}, {"GK-20"}, "GK-20",
         frmInvoice::ColPoNo, ""},
        {"debit note: three lists, the last choice counts", "Debit note",
         {{"ckhwithoutpoinvoice", "Y"}, {"ginnotsame", "Y"}}, {"RG-20", "GK-20", "FL-100"}, "FL-100",
         frmInvoice::ColSize, ""},
        {"debit note: the third list closed fills nothing", "Debit note",
         {{"ckhwithoutpoinvoice", "Y"}, {"ginnotsame", "Y"}}, {"RG-20", "GK-20", QString()}, "", frmInvoice::ColSize, ""},
        {"debit note: the goods-inward line and its size", "Debit note", {}, {"GK-20"}, "GK-20", frmInvoice::ColSize,
         "20 mm"},
        {"labour charge by order", "Labour Charge", {{"chkwithoutpolabourcharge", "N"}}, {"RG-20"}, "RG-20",
         frmInvoice::ColPoSrNo, "1"},
        {"labour charge by receipt", "Labour Charge", {{"chkwithoutpolabourcharge", "Y"}}, {"RG-20"}, "RG-20",
         frmInvoice::ColChallanNo, "DC-88"},
        {"a type no list fits offers the items", "Supplementory Invoice", {}, {"RG-20"}, "RG-20", frmInvoice::ColRate,
         "50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The four switches that decide the list are put back to N before each case, which then
        // sets only its own. Without this a Y from an earlier case would choose the wrong list.
        db().execute("UPDATE Utility SET chkpoingrid='N', ckhwithoutpoinvoice='N', ginnotsame='N', "
                     "chkwithoutpolabourcharge='N'");
        for (const auto &[column, value] : c.settings)
            setting(column, QString::fromLatin1(value));
        reopen();
        frmInvoice &f = inv();
        start(QString::fromLatin1(c.type));
        // The order box is filled before the press because the lists by order depend on it. The
        // comparison goes through std::string so that it compares the text and not two pointers.
        f.cmbPo->setText(c.type == std::string("Labour Charge") ? QStringLiteral("LB-1") : QStringLiteral("PO-7"));
        QStringList sql;
        pick(1, c.answers, &sql);
        // The number of queries must match the number of answers. A list too many or too few fails
        // here even when the row ends up with the right values.
        EXPECT_EQ(sql.size(), qsizetype(c.answers.size()));
        EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), QString::fromLatin1(c.partNo));
        EXPECT_EQ(f.fa->TextMatrix(1, c.column), QString::fromLatin1(c.value));
        EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColQty), "0");
    }
}

TEST_F(InvoiceTest, AnItemTwiceIsRefusedWhenTheSettingSaysN)
{
    settings({{"ckhwithoutpoinvoice", "Y"}, {"Multiitems", "N"}});
    frmInvoice &f = inv();
    start();
    pick(1, {QStringLiteral("RG-20")});
    // The answer is queued before the pick because the refusal message comes up while the pick is
    // still running. The refused row stays empty and the first line is left alone.
    dialogs->answer(vbOK);
    pick(2, {QStringLiteral("RG-20")});
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().prompt, "Already Entered This Item..");
    EXPECT_EQ(f.fa->TextMatrix(2, frmInvoice::ColPartNo), "");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "RG-20");

    // There is no reopen here. The changed setting has to take effect on the form that is already
    // open, unlike the switches that are tested at load.
    setting("Multiitems", QStringLiteral("Y"));
    pick(2, {QStringLiteral("RG-20")});
    EXPECT_EQ(f.fa->TextMatrix(2, frmInvoice::ColPartNo), "RG-20");
}

TEST_F(InvoiceTest, DeleteAsksAndCtrlOShowsTheCalculation)
{
    setting("ckhwithoutpoinvoice", QStringLiteral("Y"));
    frmInvoice &f = inv();
    start();
    pick(1, {QStringLiteral("RG-20")});
    setCell(1, frmInvoice::ColQty, QStringLiteral("4"));
    EXPECT_EQ(f.txtTotal->Text(), "200.00");
    // Delete works on the selected row, so the row is selected first. Answering No keeps the line,
    // and answering Yes empties it and takes its 4 x 50 = 200 out of the total, which then reads
    // 00.00.
    f.fa->Select(1, frmInvoice::ColQty);
    dialogs->answer(vbNo);
    press(f.fa, Qt::Key_Delete);
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "RG-20");
    dialogs->answer(vbYes);
    press(f.fa, Qt::Key_Delete);
    EXPECT_EQ(messages().back().prompt, "Delete Selected Item");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "");
    EXPECT_EQ(f.txtTotal->Text(), "00.00");

    // Ctrl+O arrives as code 15, O being the 15th letter. The second press must leave the
    // calculation showing, so the key does not toggle. The code is declared inside the loop
    // because KeyPress may change it.
    for (int i = 0; i < 2; ++i) {
        int ctrlO = 15;
        f.fa->KeyPress(ctrlO);
        EXPECT_FALSE(f.Framecal->isHidden());
        EXPECT_TRUE(f.Frameitem->isHidden());
        EXPECT_EQ(f.Command6->Caption(), "Item Detail");
    }
}

// ---- Line checks -----------------------------------------------------------------------------

TEST_F(InvoiceTest, ALineRoundsItsAmountOnlyWithAVatLedger)
{
    setting("ckhwithoutpoinvoice", QStringLiteral("Y"));
    setting("chkOrlavi", QStringLiteral("N"));
    frmInvoice &f = inv();
    start();
    // With a named ledger the amount is rounded to whole rupees, a half going to the even one:
    // 100.5 becomes 100 and 101.5 becomes 102. The tax is added afterwards and not rounded, so 102
    // gives 114.75. An empty name keeps 100.5, and an empty or non-numeric quantity counts as 0.
    struct Case {
        const char *quantity, *vatName, *amount, *total;
    } cases[] = {
        {"1.005", "VAT 12.5%", "100", "112.5"}, {"1.015", "VAT 12.5%", "102", "114.75"},
        // "None" is no VAT, and its line is in rupees as every named line.
        {"1.005", "", "100.5", "100.5"},        {"1.005", "None", "100", "100"},
        {"", "VAT 12.5%", "0", "0"},            {"abc", "", "0", "0"},
    };
    pick(1, {QStringLiteral("RG-20")});
    setCell(1, frmInvoice::ColRate, QStringLiteral("100"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " " + c.vatName);
        // The ledger name is written first because typing the quantity is what works out the line.
        // In the other order the amount would still follow the previous case's ledger.
        f.fa->setTextMatrix(1, frmInvoice::ColVatName, QString::fromLatin1(c.vatName));
        setCell(1, frmInvoice::ColQty, QString::fromLatin1(c.quantity));
        EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColAmount), QString::fromLatin1(c.amount));
        EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColTotal), QString::fromLatin1(c.total));
    }
}

// The numbers let only one check fail at a time. 30 + 1 = 31 is over the 30 open on the order but
// within the stock of 38, and once the open quantity is raised to 100, 39 is over the stock alone.
TEST_F(InvoiceTest, StockAndOrderChecksHoldTheLinesTogether)
{
    settings({{"K", "N"}, {"requno", "1"}, {"Multiitems", "Y"}});
    order(1, "PO-7", Acme, "EI", 1, Flange, 40, 30);
    // Stock of the flange: 50 opening, 12 dispatched before.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) "
                 "VALUES (9, 5, '2008-05-02', 'Invoice', 'EI', 11)");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (9, 5, 100, 12)");
    setting("chkpoingrid", QStringLiteral("Y"));
    frmInvoice &f = inv();
    start();
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 20)));
    pick(1, {QStringLiteral("FL-100")});
    setCell(1, frmInvoice::ColQty, QStringLiteral("30"));
    EXPECT_TRUE(messages().empty()) << "the whole open quantity passes";
    // The column shows what is left after this line: 50 opening, less 12 dispatched, less the 30
    // typed, gives 8.
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColStock), "8.00");

    // A second line of the same order line: together over the 30 open.
    pick(2, {QStringLiteral("FL-100")});
    dialogs->answer(vbOK);
    setCell(2, frmInvoice::ColQty, QStringLiteral("1"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back().prompt,
              "PO PO PO  Po QTY Not Available For Item [FL-100 / Flange 100 NB  PO QTY  Available =       0  ]   &   ....!!!!");
    EXPECT_EQ(messages().back().title, " Stock Problem ");
    EXPECT_EQ(f.fa->TextMatrix(2, frmInvoice::ColPartNo), "");

    // Stock: 38 on hand, the first line at 30 leaves 8; one more than that fails.
    db().execute("UPDATE PODetail SET BalQty=100");
    // Row 1 already holds 30, and 38 still passes, so a line's own earlier quantity must not be
    // counted against it. The message count stays at 1 because messages() keeps the earlier one.
    setCell(1, frmInvoice::ColQty, QStringLiteral("38"));
    EXPECT_EQ(messages().size(), 1u) << "equal to the stock passes";
    dialogs->answer(vbOK);
    setCell(1, frmInvoice::ColQty, QStringLiteral("39"));
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages().back().prompt,
              "Stock Not Available For Item [FL-100 / Flange 100 NB  stock Available =       38  ]   &   ....!!!!");
    // A failed check empties the item, but the stock column stays and shows the 38 that were
    // available without this line.
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColStock), "38.00");
}

TEST_F(InvoiceTest, TwoLinesOfOneItemTogetherOverTheStockFail)
{
    settings({{"K", "N"}, {"requno", "1"}, {"ckhwithoutpoinvoice", "Y"}, {"Multiitems", "Y"}});
    frmInvoice &f = inv();
    start();
    pick(1, {QStringLiteral("FL-100")});
    setCell(1, frmInvoice::ColQty, QStringLiteral("30"));
    pick(2, {QStringLiteral("FL-100")});
    // 30 + 20 uses up exactly the 50 on hand and passes. The third line brings the total to 51 and
    // fails, with 0.00 shown as left over for it.
    setCell(2, frmInvoice::ColQty, QStringLiteral("20"));
    EXPECT_TRUE(messages().empty()) << "50 on hand";
    pick(3, {QStringLiteral("FL-100")});
    dialogs->answer(vbOK);
    setCell(3, frmInvoice::ColQty, QStringLiteral("1"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages().back().prompt.startsWith("Stock Not Available For Item [FL-100"));
    EXPECT_EQ(f.fa->TextMatrix(3, frmInvoice::ColPartNo), "");
    EXPECT_EQ(f.fa->TextMatrix(3, frmInvoice::ColStock), "0.00");
    // Not a stock item (wom 0): never checked.
    pick(3, {QStringLiteral("GK-20")});
    setCell(3, frmInvoice::ColQty, QStringLiteral("1000"));
    EXPECT_EQ(messages().size(), 1u);
}

// ---- Amounts -------------------------------------------------------------------------------------

TEST_F(InvoiceTest, TheWholeCaseComesOutTheSameInAnyOrderOfTyping)
{
    settings({{"discreq", "Y"}, {"discper", "Y"}, {"packreq", "Y"}, {"packper", "Y"}, {"freightreq", "Y"},
              {"ckhwithoutpoinvoice", "Y"}});
    frmInvoice &f = inv();
    const auto lines = [&] {
        pick(1, {QStringLiteral("FL-100")});
        setCell(1, frmInvoice::ColQty, QStringLiteral("30"));   // 30 x 200 = 6000
        pick(2, {QStringLiteral("RG-20")});
        setCell(2, frmInvoice::ColQty, QStringLiteral("80"));   // 80 x 50 = 4000
    };
    const auto charges = [&] {
        f.txtdiscper->setText(QStringLiteral("2"));
        f.txtpackper->setText(QStringLiteral("1"));
        f.txtVatPer->setText(QStringLiteral("12.5"));
        f.txtTcsRate->setText(QStringLiteral("1"));
        f.txtfreight->setText(QStringLiteral("500"));
    };
    const auto boxes = [&] {
        return QStringList{f.txtTotal->Text(),    f.txtdisc->Text(),     f.txtpackamt->Text(), f.txtassamt->Text(),
                           f.txtcenvat->Text(),   f.txtedcess->Text(),   f.txthedcess->Text(), f.txtsubtotal->Text(),
                           f.txtMVat->Text(),     f.txtTcsAmount->Text(), f.txtnetamount->Text()};
    };
    // The boxes are compared as text, so the format counts too: discount and packing carry no
    // decimals here, while some of the others have a leading zero, as in 0989.80 and 09.90.
    const QStringList expected{"10000.00", "200",     "98",     "9898.00", "0989.80", "19.80",
                               "09.90",    "10917.50", "1364.69", "109.18", "12891.37"};
    // Lines first, then the tariff heading and the charges.
    start();
    lines();
    f.txttariffhead->setText(QStringLiteral("7307"));
    charges();
    EXPECT_EQ(boxes(), expected);
    // This box follows the quantities and not the money: 30 + 80 = 110.
    EXPECT_EQ(f.txtpackig->Text(), "110.00");

    // Charges first; the lines then drop the VAT rate, which is given again last.
    f.Command1[5]->raiseClick();
    // No tariff heading is typed in this pass, yet the duties must come out the same. The
    // percentages are entered while there are no lines, so they have to be applied again as the
    // lines arrive.
    start();
    charges();
    lines();
    EXPECT_EQ(f.txtVatPer->Text(), "");
    f.txtVatPer->setText(QStringLiteral("12.5"));
    EXPECT_EQ(boxes(), expected);
}

TEST_F(InvoiceTest, DiscountTypedWithoutItsSwitchStandsUntilTheLinesChange)
{
    settings({{"discreq", "N"}, {"ckhwithoutpoinvoice", "Y"}});
    frmInvoice &f = inv();
    start();
    pick(1, {QStringLiteral("RG-20")});
    setCell(1, frmInvoice::ColQty, QStringLiteral("20"));
    // 20 x 50 less the typed 100 gives 900. Changing the quantity to 10 works the amounts out
    // afresh, and with discreq at N the typed discount is dropped, so the full 500 remains.
    f.txtdisc->setText(QStringLiteral("100"));
    EXPECT_EQ(f.txtassamt->Text(), "900.00");
    setCell(1, frmInvoice::ColQty, QStringLiteral("10"));
    EXPECT_EQ(f.txtdisc->Text(), "");
    EXPECT_EQ(f.txtassamt->Text(), "500.00");
}

} // namespace

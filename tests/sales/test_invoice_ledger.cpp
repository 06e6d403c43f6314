// The invoice header's picks, its keyboard chain, and its ledger lines: built from the amounts,
// completed with the sales ledger, balanced, and posted.

#include "tests/sales/invoicefixture.h"

#include "accounts/ledgerposting.h"
#include "platform/data/connection.h"

namespace {

using accounts::AccountGrid;

// Drives the invoice form through its own handlers and checks the cells, boxes and focus that
// result, then the rows written to the database. Amounts typed into the form become lines of the
// grid faac through SAVEfillaccountgridnew or the key handlers, and savegridledger turns those
// lines into account rows. The expected ledger names and codes come from the rows seeded in SetUp
// and in the base fixture. An answer for a lookup has to be queued with pickInLookup before the
// key or click that opens it, because the lookup is answered while that call is still running.
class InvoiceLedgerTest : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // Clears the fixture's own charge ledgers first, so that each suptypecode seeded below
        // belongs to one ledger and the codes 60 to 71 are free.
        db().execute("DELETE FROM PartyMaster WHERE suptypecode IS NOT NULL OR partycode BETWEEN 60 AND 71");
        db().execute("DELETE FROM GroupMaster WHERE GroupCode IN (1, 2)");
        db().execute("INSERT INTO GroupMaster (GroupCode, GroupName, naturegroup) VALUES (1, 'Sales Accounts', 'Income'), "
                     "(2, 'Duties & Taxes', 'Liabilities')");
        // Duties are found by TAXNAME, the other charges by suptypecode (4 discount, 5 freight, 12
        // packing, 13 TCS). Ledgers 60 and 61 share one TAXNAME on purpose: the tests expect the
        // duty on 61. Ledger 71 points to group 99, which has no GroupMaster row, to show how a
        // ledger without a group is offered.
        db().execute("INSERT INTO PartyMaster (partycode, partyname, TAXNAME, suptypecode, groupcode) VALUES "
                     "(60, 'Excise Old', 'Excise Duty Payble', NULL, 2), (61, 'Excise Duty', 'Excise Duty Payble', NULL, 2), "
                     "(62, 'Edu Cess', 'Edu.Cess Payble', NULL, 2), (63, 'SHE Cess', 'H.Edu.Cess Payble', NULL, 2), "
                     "(64, 'Discount on Sales', NULL, 4, 1), (65, 'Freight on Sales', NULL, 5, 1), "
                     "(66, 'Packing on Sales', NULL, 12, 1), (67, 'Tcs on Sales', NULL, 13, 2), "
                     "(70, 'Sales Account', NULL, NULL, 1), (71, 'Loose Ledger', NULL, NULL, 99)");
        // Ledger 50 is the fixture's VAT 12.5%. In group 2 it stays out of the pick that offers
        // Income ledgers only.
        db().execute("UPDATE PartyMaster SET groupcode=2 WHERE partycode=50");
        // HeaderPicks relies on these 30 days for the credit days box and the due date.
        db().execute("UPDATE PartyMaster SET creditdays=30 WHERE partycode=10");
    }
    // The whole case of the amounts: lines 10000, 2% discount, 1% packing, the 10% tariff heading,
    // VAT 12.5%, TCS 1%, freight 500.
    void wholeCase()
    {
        settings({{"discreq", "Y"}, {"discper", "Y"}, {"packreq", "Y"}, {"packper", "Y"}, {"freightreq", "Y"},
                  {"ckhwithoutpoinvoice", "Y"}, {"Multiitems", "Y"}});
        frmInvoice &f = inv();
        start();
        pick(1, {QStringLiteral("FL-100")});
        setCell(1, frmInvoice::ColQty, QStringLiteral("30"));
        pick(2, {QStringLiteral("RG-20")});
        setCell(2, frmInvoice::ColQty, QStringLiteral("80"));
        f.txttariffhead->setText(QStringLiteral("7307"));
        f.txtdiscper->setText(QStringLiteral("2"));
        f.txtpackper->setText(QStringLiteral("1"));
        f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
        f.txtVatPer->setText(QStringLiteral("12.5"));
        f.txtTcsRate->setText(QStringLiteral("1"));
        f.txtfreight->setText(QStringLiteral("500"));
    }
    // Reads the ledger grid as text, one entry per line with the BY/TO mark, ledger, debit and
    // credit. Row 0 is the heading, so entry 0 here is grid row 1.
    std::vector<QStringList> grid()
    {
        frmInvoice &f = inv();
        std::vector<QStringList> lines;
        for (int r = 1; r < f.faac->Rows(); ++r)
            lines.push_back({f.faac->TextMatrix(r, 0), f.faac->TextMatrix(r, 1), f.faac->TextMatrix(r, 2),
                             f.faac->TextMatrix(r, 3)});
        return lines;
    }
    // Presses Enter in a control that has the focus. The key sits in a variable because the
    // handlers take it by reference and may set it to 0 to swallow it.
    void enterIn(forms::Control *c)
    {
        int k = forms::vbKeyReturn;
        c->SetFocus();
        c->KeyPress(k);
    }
    // Names the control that has the focus, or gives an empty string if none has. Pending events
    // run first, so a focus move still in the queue counts.
    QString focused()
    {
        reactivate(inv());
        QCoreApplication::processEvents();
        forms::Control *c = inv().ActiveControl();
        return c ? c->Name() : QString();
    }
};

TEST_F(InvoiceLedgerTest, TheWholeCaseBalancesOnceTheSalesLedgerIsAdded)
{
    wholeCase();
    frmInvoice &f = inv();
    f.frameSwitch();
    // Enter in the last charges field builds the ledger lines and leaves an empty TO line at row 2
    // for the sales ledger.
    enterIn(f.txtpackig3);
    // 10000 less 200 discount plus 98 packing is 9898. Duty at 10% is 989.80, and the cesses on it
    // at 2% and 1% are 19.80 and 9.90, making 10917.50. VAT on that is 1364.69 and TCS 109.18;
    // with freight 500 the customer owes 12891.37.
    const std::vector<QStringList> built = {
        {"BY", "Acme Engineering", "12891.37", "0"}, {"TO", "", "", ""},
        {"TO", "Excise Duty", "0", "989.8"},         {"TO", "Edu Cess", "0", "19.8"},
        {"TO", "SHE Cess", "0", "9.9"},              {"BY", "Discount on Sales", "200", "0"},
        {"TO", "Freight on Sales", "0", "500"},      {"TO", "Packing on Sales", "0", "98"},
        {"TO", "Tcs on Sales", "0", "109.18"},       {"TO", "VAT 12.5%", "0", "1364.69"},
    };
    EXPECT_EQ(grid(), built);
    EXPECT_EQ(f.txtdr->Text(), "0");
    EXPECT_EQ(focused(), "faac");
    EXPECT_EQ(f.faac->Row(), 2);
    EXPECT_EQ(f.faac->Col(), AccountGrid::ParticularsCol);

    // Ctrl+A on the empty line: the sales ledger, and its credit balances the grid.
    pickInLookup(QStringLiteral("Sales Account"));
    // Ctrl+A arrives as character code 1.
    int ctrlA = 1;
    f.faac->KeyPress(ctrlA);
    // The proposed credit is what the other lines leave open: debits 12891.37 + 200 = 13091.37,
    // less credits of 3091.37, gives 10000, the sum of the invoice lines.
    ASSERT_EQ(grid().at(1), QStringList({"TO", "Sales Account", "", "10000"}));
    EXPECT_EQ(f.txtdr->Text(), "13091.37");
    EXPECT_DOUBLE_EQ(f.faac->debitTotal(), 13091.37);
    EXPECT_DOUBLE_EQ(f.faac->creditTotal(), 13091.37);

    // Posted in grid order, in paise, the customer first.
    f.txtentryno->setText(QStringLiteral("55"));
    f.txtchlnno->setText(QStringLiteral("12"));
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 20)));
    f.txtremark->setText(QStringLiteral("June dispatch"));
    // Two rows under the same entry and challan number: the EI row has to give way to the posting,
    // the LI row has to survive it.
    db().execute("INSERT INTO account (EntryNo, chlnno, type, SRNO, ledgercode, DR, CR) VALUES "
                 "(55, 12, 'EI', 1, 70, 0, 1), (55, 12, 'LI', 1, 70, 5, 5)");
    const auto post = [&] {
        data::Transaction t(db());
        f.savegridledger(db());
        t.commit();
    };
    // Posting twice shows that a posting replaces the earlier rows of its entry, challan and type.
    // If it only added rows, the query below would find more than ten.
    post();
    post();
    const std::vector<QStringList> posted = {
        {"1", "10", "1289137", "0"}, {"2", "70", "0", "1000000"}, {"3", "61", "0", "98980"},
        {"4", "62", "0", "1980"},    {"5", "63", "0", "990"},     {"6", "64", "20000", "0"},
        {"7", "65", "0", "50000"},   {"8", "66", "0", "9800"},    {"9", "67", "0", "10918"},
        {"10", "50", "0", "136469"},
    };
    // Rounding to whole paise keeps the floating-point storage of DR and CR out of the comparison.
    EXPECT_EQ(rows("SELECT SRNO, ledgercode, round(DR*100), round(CR*100) FROM account WHERE EntryNo=55 AND "
                   "chlnno=12 AND type='EI' ORDER BY SRNO"),
              posted);
    // Counts EI rows that have an amount filled in, or a remark or date other than the header's.
    EXPECT_EQ(value("SELECT count(*) FROM account WHERE type='EI' AND (amount IS NOT NULL OR REMARK<>'June dispatch' "
                    "OR chlndate<>'2008-06-20')"),
              "0");
    EXPECT_EQ(value("SELECT count(*) FROM account WHERE type='LI'"), "1") << "another type's rows stay";
    // Posting also sets STOCKREM to Y on the ten ledgers it used.
    EXPECT_EQ(value("SELECT count(*) FROM PartyMaster WHERE partycode IN (10,70,61,62,63,64,65,66,67,50) "
                    "AND STOCKREM='Y'"),
              "10");

    // A rebuild drops the sales ledger line again.
    f.SAVEfillaccountgridnew();
    // The rebuild works from the amounts alone, so neither the sales ledger nor an empty line for
    // it comes back: nine lines instead of ten. The total falls by the 10000 credit, from 13091.37
    // to 3091.37.
    EXPECT_EQ(grid().size(), built.size() - 1);
    EXPECT_EQ(f.txtdr->Text(), "3091.37");
}

TEST_F(InvoiceLedgerTest, WithoutChargesOnlyTheCustomerIsPosted)
{
    setting("ckhwithoutpoinvoice", QStringLiteral("Y"));
    frmInvoice &f = inv();
    start();
    pick(1, {QStringLiteral("GK-20")});
    setCell(1, frmInvoice::ColQty, QStringLiteral("82.3"));   // 1234.5
    f.SAVEfillaccountgridnew();
    EXPECT_EQ(grid(), std::vector<QStringList>({{"BY", "Acme Engineering", "1234.5", "0"}}));
    // With no credit line in the grid the box shows this fixed text.
    EXPECT_EQ(f.txtdr->Text(), "00.00");
    // Writing the cell directly does not refresh the total, so calTotalfacc is called next. It
    // shows two decimals, 1234.50, where the cell holds 1234.5, and so matches the net amount box
    // as text.
    f.faac->setTextMatrix(1, AccountGrid::CreditCol, QStringLiteral("1234.5"));
    f.calTotalfacc();
    EXPECT_EQ(f.txtdr->Text(), "1234.50");
    EXPECT_EQ(f.txtdr->Text(), f.txtnetamount->Text());
}

TEST_F(InvoiceLedgerTest, EachLinesVatGoesToItsLedgerOnlyWhenTheFirstLineNamesOne)
{
    // With chkOrlavi at N, VAT is taken line by line from the ledger named in ColVatName.
    settings({{"chkOrlavi", "N"}, {"ckhwithoutpoinvoice", "Y"}, {"Multiitems", "Y"}});
    db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES "
                 "(51, 'CST 2%', 'SalesDuties & Taxes', 2)");
    frmInvoice &f = inv();
    start();
    // The VAT ledger is written before the quantity, so that it is in place when the typed
    // quantity works out the line.
    const auto line = [&](int row, const char *part, const char *qty, const char *ledger) {
        pick(row, {QString::fromLatin1(part)});
        f.fa->setTextMatrix(row, frmInvoice::ColVatName, QString::fromLatin1(ledger));
        setCell(row, frmInvoice::ColQty, QString::fromLatin1(qty));
    };
    line(1, "FL-100", "10", "VAT 12.5%");   // 2000, VAT 250
    line(2, "RG-20", "20", "VAT 12.5%");    // 1000, VAT 125
    line(3, "GK-20", "100", "CST 2%");      // 1500, CST 30
    f.SAVEfillaccountgridnew();
    const auto lines = grid();
    // Three entries for the customer and two VAT ledgers: lines sharing a ledger are added up, 250
    // + 125 = 375. CST comes before VAT although it belongs to the last invoice line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.at(1), QStringList({"BY", "CST 2%", "0", "30"}));
    EXPECT_EQ(lines.at(2), QStringList({"BY", "VAT 12.5%", "0", "375"}));
    // Goods 2000 + 1000 + 1500 = 4500, plus VAT 250 + 125 + 30 = 405.
    EXPECT_EQ(lines.at(0).at(2), "4905") << "the lines' VAT is in the net amount";

    f.fa->setTextMatrix(1, frmInvoice::ColVatName, QString());
    f.SAVEfillaccountgridnew();
    EXPECT_EQ(grid().size(), 1u);
}

TEST_F(InvoiceLedgerTest, TheLedgerPickOffersIncomeLedgersOrAll)
{
    frmInvoice &f = inv();
    start();
    // Runs the grid's current lookup query and sorts the names, so the checks don't depend on its
    // order.
    const auto offered = [&] {
        QStringList names;
        for (const QStringList &r : rows(f.faac->ledgerLookupSql()))
            names << r.at(0);
        names.sort();
        return names;
    };
    // O at Y narrows the pick to ledgers of an Income group, here group 1, but only for some
    // invoice types: Salesrejection below gets the full list under the same setting.
    setting("O", QStringLiteral("Y"));
    EXPECT_EQ(offered(), QStringList({"Discount on Sales", "Freight on Sales", "Packing on Sales", "Sales Account"}));
    chooseType(QStringLiteral("Salesrejection"));
    // Every ledger, those of no group too (the fixture's customers and Loose Ledger): a ledger
    // saved without a group can still be picked.
    EXPECT_EQ(offered().size(), 14);
    EXPECT_TRUE(offered().contains("Loose Ledger"));
    chooseType(QStringLiteral("Excise Invoice"));
    setting("O", QStringLiteral("N"));
    EXPECT_EQ(offered().size(), 14);

    // A typed letter starts the search and stays out of the cell.
    f.faac->Select(1, AccountGrid::ParticularsCol);
    ASSERT_TRUE(f.faac->EditCell());
    QString search;
    // The empty choice cancels the lookup, so whatever reached the cell could only be the typed
    // letter.
    pickInLookup(QString(), &search);
    int s = 'S';
    f.faac->KeyPressEdit(1, AccountGrid::ParticularsCol, s);
    EXPECT_EQ(search, "S");
    EXPECT_EQ(f.faac->TextMatrix(1, AccountGrid::ParticularsCol), "");
}

TEST_F(InvoiceLedgerTest, HeaderPicks)
{
    frmInvoice &f = inv();
    setting("chkallparty", QStringLiteral("N"));
    start(QStringLiteral("Excise Invoice"), QString());
    QString search, sql;
    pickInLookup(QStringLiteral("Acme"), &search, &sql);
    int a = 'A';
    f.cmbcustname->KeyPress(a);
    EXPECT_EQ(search, "A");
    // The handler zeroes the key, so the letter goes to the search and not into the box as well.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(f.cmbcustname->Text(), "Acme Engineering");
    EXPECT_EQ(rows(sql).size(), 2u) << "customers only";
    EXPECT_EQ(f.txtnoofbox->Text(), "30");
    EXPECT_EQ(f.dtpcrday->Value().toDate().serial(), f.DTPicker1->Value().toDate().serial() + 30);
    EXPECT_EQ(focused(), "dtpissuetime");
    setting("chkallparty", QStringLiteral("Y"));
    pickInLookup(QString(), nullptr, &sql);
    // The key is still 0 from the first pick, and the lookup opens all the same.
    f.cmbcustname->KeyPress(a);
    EXPECT_GT(rows(sql).size(), 10u);
    EXPECT_EQ(f.cmbcustname->Text(), "Acme Engineering") << "a cancelled pick keeps the customer";

    // The order box lists the customer's open lines of the type and takes the order.
    order(1, "PO-7", Acme, "EI", 1, Flange, 20, 20);
    // The same customer's order of type LI must not be offered on an excise invoice, so the list
    // below has one row.
    order(2, "LB-1", Acme, "LI", 1, Ring, 5, 5);
    settings({{"ckhwithoutpoinvoice", "N"}, {"ginnotsame", "N"}});
    // Leftover content for the order pick to clear: afterwards the grid is back to its heading and
    // one blank line.
    f.fa->setTextMatrix(1, frmInvoice::ColPartNo, QStringLiteral("X"));
    f.fa->setRows(4);
    pickInLookup(QStringLiteral("PO-7"), nullptr, &sql);
    int p = 'P';
    f.cmbPo->KeyPress(p);
    EXPECT_EQ(rows(sql).size(), 1u);
    EXPECT_EQ(f.cmbPo->Text(), "PO-7");
    EXPECT_EQ(f.dtPoDates->Value().toDate(), rt::Date::fromYmd(2008, 5, 10));
    EXPECT_EQ(f.fa->Rows(), 2);
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "");
    // A debit note takes the goods-inward note's challan.
    db().execute("INSERT INTO GINHead (entryno, Ginno, GinNo1, supcode, clientcode, gindate, chlnno, chlndt, EntryType) "
                 "VALUES (1, 1, 1, 10, 3, '2008-06-01', 'CH-5', '2008-05-30', 'AgPO')");
    // The note is found by its material, but the box takes the challan number CH-5 and the challan
    // date 30 May, not the note's own date of 1 June.
    db().execute("INSERT INTO GINdetl (entryno, ginno, materialcode, okqty) VALUES (1, 1, 102, 40)");
    chooseType(QStringLiteral("Debit note"));
    pickInLookup(QStringLiteral("GK"));
    f.cmbPo->KeyPress(p);
    EXPECT_EQ(f.cmbPo->Text(), "CH-5");
    EXPECT_EQ(f.dtPoDates->Value().toDate(), rt::Date::fromYmd(2008, 5, 30));
    // A supplementary invoice takes typed text.
    chooseType(QStringLiteral("Supplementory Invoice"));
    f.cmbPo->setText(QString());
    f.cmbPo->SetFocus();
    type(f.cmbPo, QStringLiteral("REF-9"));
    EXPECT_EQ(f.cmbPo->Text(), "REF-9");

    // The tax ledger brings its rate, the amounts and the ledger lines before the TCS rate.
    f.frameSwitch();
    pickInLookup(QStringLiteral("VAT"));
    int v = 'V';
    f.cmbTax->KeyPress(v);
    EXPECT_EQ(f.cmbTax->Text(), "VAT 12.5%");
    EXPECT_EQ(f.txtVatPer->Text(), "12.5");
    EXPECT_EQ(focused(), "txtTcsRate");
    // The customer's line at the top shows that the tax pick itself has built the ledger lines.
    EXPECT_EQ(grid().front().at(1), "Acme Engineering");

    // A vehicle typed into the search and not chosen is taken.
    f.frameSwitch();
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, vehno) VALUES (90, 1, 'MH-14 A 1')");
    // The lookup is modal and blocks KeyPress, so its handling is registered beforehand. Escape
    // closes it with nothing chosen; the typed number differs from the one stored vehicle, so it
    // can only have come from the search text.
    dialogs->onModal([](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        find.TxtFind->setText(QStringLiteral("MH-12 Q 7"));
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
    });
    int m = 'M';
    f.txtvehno->KeyPress(m);
    EXPECT_EQ(f.txtvehno->Text(), "MH-12 Q 7");
    EXPECT_EQ(focused(), "fa");

    // The consignee: name, address and number.
    db().execute("INSERT INTO ConsignorMst (entno, partycode, clientcode, consignname, consignAddr) VALUES "
                 "(4, 10, 3, 'Acme Chakan Plant', 'Gat 12, Chakan'), (5, 11, 3, 'Bharat Works', 'Satara')");
    pickInLookup(QStringLiteral("4"), nullptr, &sql);
    int c = 'c';
    f.txtconsineename->KeyPress(c);
    // Consignee 5 belongs to party 11 and is left out, as the invoice's customer is party 10.
    EXPECT_EQ(rows(sql).size(), 1u);
    EXPECT_EQ(f.txtconsineename->Text(), "Acme Chakan Plant");
    EXPECT_EQ(f.txtconsingneeaddr->Text(), "Gat 12, Chakan");
    EXPECT_EQ(f.ConsigneeNumber, 4);
    EXPECT_EQ(focused(), "txtvehno");
    // The frame's button offers the same list and leaves the focus where it was.
    f.txtconsineename->setText(QString());
    pickInLookup(QStringLiteral("4"));
    f.cmdcongn->raiseClick();
    EXPECT_EQ(f.txtconsineename->Text(), "Acme Chakan Plant");
    EXPECT_EQ(focused(), "txtvehno");
}

TEST_F(InvoiceLedgerTest, TheFieldChainOfBothPages)
{
    setting("coneedtl", QStringLiteral("Y"));
    frmInvoice &f = inv();
    start();
    f.frameSwitch();
    // The Down arrow goes through KeyDown, unlike Enter in enterIn, and can lead elsewhere: from
    // txtmot Enter goes to txtnoofbox, Down to txttariffhead.
    const auto down = [&](forms::Control *c) {
        int k = forms::vbKeyDown;
        c->SetFocus();
        c->KeyDown(k, 0);
    };
    enterIn(f.txtmot);
    EXPECT_EQ(focused(), "txtnoofbox");
    down(f.txtmot);
    EXPECT_EQ(focused(), "txttariffhead");
    enterIn(f.txtnoofbox);
    EXPECT_EQ(focused(), "txtDelirvNote");
    enterIn(f.txtpackig);
    EXPECT_EQ(focused(), "txtpackig1");
    // Disabled by hand so that the check can tell that typing a TCS rate enables the freight box.
    f.txtfreight->setEnabled(false);
    int one = '1';
    f.txtTcsRate->KeyPress(one);
    EXPECT_TRUE(f.txtfreight->Enabled());

    f.frameSwitch();
    int enter = forms::vbKeyReturn;
    f.DTPicker4->SetFocus();
    f.DTPicker4->KeyDown(enter, 0);
    EXPECT_EQ(focused(), "txtconsineename");
    f.framConsgn->setVisible(false);   // as coneedtl "N" leaves it
    // Set again because the previous KeyDown took the variable by reference and may have cleared
    // it.
    enter = forms::vbKeyReturn;
    f.DTPicker4->KeyDown(enter, 0);
    EXPECT_EQ(focused(), "txtvehno");
    down(f.cmbcustname);
    EXPECT_EQ(focused(), "txtchlnno");

    int x = 'x';
    // The box accepts picks only: a typed letter is swallowed and the text stays as it was.
    f.CMBCT->KeyPress(x);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(f.CMBCT->Text(), "General");
}

} // namespace

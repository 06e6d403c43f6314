// The bill-passing screen while a bill is entered: the load and the number proposals, the amount
// chain under its roundings, the item lines, the heading's lookups and the keyboard chain.

#include "tests/purchase/purchasebillfixture.h"

#include "common/frmfind.h"

#include <QTest>
#include <map>

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

} // namespace

// Three list lengths are tried in turn, then ADD is pressed once against a year that already holds
// other documents. Each proposal is the highest matching number plus one, or 1 where nothing
// matches.
TEST_F(PurchaseBillTest, TheLoadPicksAPurchaseTypeAndAddProposesTheNumbers)
{
    EXPECT_EQ(bill().cmbPurchaseType->Text(), "Raw Material") << "five types: the fifth from the end is the first";
    // Seven types now, so the fifth from the end is the third in the list. With three or fewer
    // there is no fifth from the end, and the choice falls back to the first.
    db().execute("INSERT INTO purctype (PurcTypeNo, PurcTypeName) VALUES (6, 'Tools'), (7, 'Stores')");
    reopen();
    EXPECT_EQ(bill().cmbPurchaseType->Text(), "Consumables");
    db().execute("DELETE FROM purctype WHERE PurcTypeNo>3");
    reopen();
    EXPECT_EQ(bill().cmbPurchaseType->Text(), "Raw Material") << "a short list shows its first";

    // Other documents of the year: entry numbers, gate entries 9 and 10, goods receipt 9, and the
    // excise entries of two purchase types; note 7's gate entry 9. A document whose gate entry and
    // goods receipt were left empty: no number, on either engine.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, TXTENTRYNO, grnno, "
                 "cenvat, ExEntryno, PurchaseType) VALUES "
                 "(39, 6, '2012-05-04', 'Challan', 'DC', 3, '', '', 0, 0, NULL), "
                 "(40, 3, '2012-05-01', 'Invoice', 'EI', 3, '9', '9', 0, 0, NULL), "
                 "(41, 4, '2012-05-02', 'Invoice', 'EI', 3, '10', '8', 5, 4, 'Cenvat'), "
                 "(42, 1, '2011-05-02', 'Purchase', 'SupPurchase', 3, '77', '99', 5, 30, 'Cenvat'), "
                 "(43, 5, '2012-05-03', 'Purchase', 'SupPurchase', 4, '3', '1', 5, 8, 'Service Tax')");
    // Gate entries are held both in the bills and in the goods inward notes; this gives the note a
    // 9, below the 10 of entry 41.
    db().execute("UPDATE GINHead SET txtGateEntryno=9");
    reopen();
    frmPurchase &f = bill();
    // Button 0 is ADD here. The reference f is taken after the last reopen(), because the
    // proposals belong to the form opened on the rows above.
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.cmbPurchaseType->Text(), "Raw Material");
    // Entry 43 is the highest, so 44. Gate entries 9 and 10 give 11, which holds only if they
    // compare as numbers, since as text "9" sorts after "10". Goods receipts 9 and 8 give 10.
    // Cenvat's 4 gives 5. The 77, 99 and 30 of entry 42 belong to the year before and are passed
    // over, and the empty texts of entry 39 count as no number.
    const QStringList proposed = {f.txtEntryno->Text(), f.TXTCHLNNO->Text(), f.txtGateEntryno->Text(),
                                  f.txtginno->Text(), f.txtExEntryNo->Text()};
    EXPECT_EQ(proposed, (QStringList{"44", "1", "11", "10", "5"}))
        << "purchase 1: another company's bill and last year's do not count";
    EXPECT_TRUE(f.Frameitem->isVisible());
    EXPECT_FALSE(f.Framecal->isVisible());
    EXPECT_EQ(f.Command2->Caption(), "Other Calculation");
    EXPECT_TRUE(f.txtCustName->hasControlFocus());
    EXPECT_FALSE(f.Command1[3]->isEnabled());
    EXPECT_TRUE(f.Command1[4]->isEnabled()) << "PRINT stays enabled";

    // The bill has no item lines, so a sum over them is zero; the typed 50 is there to show that
    // changing the type overwrites it.
    f.txtTotal->setText("50");
    f.cmbEntrytype->setText("Service Tax");
    EXPECT_EQ(f.Label10[1]->Caption(), "Service Tax");
    // Entry 43 holds excise entry 8 under Service Tax, so 9 follows. It is the other company's
    // bill, so the excise numbers, unlike the bill number, run across companies.
    EXPECT_EQ(f.txtExEntryNo->Text(), "9");
    EXPECT_EQ(f.txtTotal->Text(), "00.00") << "the total is taken again from the lines";
    f.cmbEntrytype->setText("Capital Goods");
    EXPECT_EQ(f.Label10[1]->Caption(), "Cenvat");
    // No document has an excise entry under Capital Goods, so its numbering starts at 1.
    EXPECT_EQ(f.txtExEntryNo->Text(), "1");

    f.Command2->raiseClick();
    EXPECT_TRUE(f.Framecal->isVisible());
    EXPECT_EQ(f.Command2->Caption(), "Item Detail");
    // Button 5 cancels while a bill is being entered and is EXIT otherwise. Cancelling must clear
    // the proposed number, lock the item page and drop the adding flag together, or the next ADD
    // would start from a half-open bill.
    f.Command1[5]->raiseClick();
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(f.Command1[5]->Caption(), "EXIT");
    EXPECT_EQ(f.TXTCHLNNO->Text(), "");
    EXPECT_FALSE(f.Frameitem->isEnabled());
    EXPECT_FALSE(f.AddingNewBill);
}

// Each case opens a new form, sets the supplier, plays its steps in order and then compares the
// boxes it names. Setting a box runs the form's own recalculation, so the order of the steps is
// part of what is tested.
TEST_F(PurchaseBillTest, EveryAmountFollowsItsInputsUnderItsRounding)
{
    // One box, by its control name, and the text put into it or expected from it.
    struct Step {
        const char *box, *text;
    };
    // Halves do not all round alike. VAT of 2.5 becomes 3, away from zero, and so does a discount
    // of 10.5 with DiscountRnd, leaving 105 - 11 = 94. A net of 100.5 goes to 100, to even, unless
    // NetAmount is on. TDS is taken on the sum with tax: 2 % of 125 is 2.5, shown as 2, and 2 % of
    // 250 is 5; the grand total stays 125.00, without the TDS.
    const struct Case {
        const char *name;
        const char *supplier;
        const char *purchSetting;   // the one PurchSetting column switched on, or null
        // Order matters: in the packing case 5 % of 100 sets 5, the emptied and the unreadable
        // rate leave that 5 standing, and the new total of 200 gives 205, not the 210 a live rate
        // would give.
        std::vector<Step> steps;
        // With subTotal on, 100 + 10.5 = 110.5 rounds to 110 before the CVD of 1.25 is added,
        // hence 111.25. The dealer tick rounds 100 + 10 + 5.4 = 115.4 to 115, while TXTVAT75 stays
        // at the assessable 100. Cesses are rates on the duty, not on the value: 2 % of a duty of
        // 5 is 0.10, so the sub-total is 100 + 5 + 0.10 + 0.05 = 105.15.
        std::vector<Step> expected;
    } cases[] = {
        {"a zero total", "Metal Mart", nullptr, {{"txtTotal", "0"}},
         {{"txtdisc", "0"}, {"txtother", ""}, {"txtassamt", "0"}, {"txtsubtotal", "0"}, {"TXTVAT75", "0"},
          {"txtTaxAmt", "0"}, {"txtGrandTotal", "00.00"}}},
        {"a packing rate emptied or not a number keeps the amount", "Metal Mart", nullptr,
         {{"txtTotal", "100"}, {"txtpackper", "5"}, {"txtpackper", ""}, {"txtpackper", "x"}, {"txtTotal", "200"}},
         {{"txtother", "5"}, {"txtassamt", "205"}}},
        {"10 % of 105 to rupees", "Metal Mart", "DiscountRnd", {{"txtTotal", "105"}, {"txtdiscper", "10"}},
         {{"txtdisc", "11"}, {"txtassamt", "94"}}},
        {"10 % of 105 to paise", "Metal Mart", nullptr, {{"txtTotal", "105"}, {"txtdiscper", "10"}},
         {{"txtdisc", "10.5"}, {"txtassamt", "94.5"}}},
        {"VAT 12.5 % of 20 is 3", "Metal Mart", nullptr, {{"cmbTax", "Purchase VAT 12.5%"}, {"txtTotal", "20"}},
         {{"txtTaxAmt", "3"}, {"txtGrandTotal", "23.00"}}},
        {"net 100.5 away from zero", "Metal Mart", "NetAmount", {{"txtTotal", "100.5"}}, {{"txtGrandTotal", "101.00"}}},
        {"net 100.5 to even", "Metal Mart", nullptr, {{"txtTotal", "100.5"}}, {{"txtGrandTotal", "100.00"}}},
        {"net 101.5 to even", "Metal Mart", nullptr, {{"txtTotal", "101.5"}}, {{"txtGrandTotal", "102.00"}}},
        {"TDS 2 % of 100 plus 25", "Metal Mart", nullptr,
         {{"cmbTax", "Purchase VAT 25%"}, {"txtTcsRate", "2"}, {"txtTotal", "100"}},
         {{"txtTaxAmt", "25"}, {"txtTcsAmount", "2"}, {"txtGrandTotal", "125.00"}}},
        {"TDS moves with the sub-total", "Metal Mart", nullptr,
         {{"cmbTax", "Purchase VAT 25%"}, {"txtTcsRate", "2"}, {"txtTotal", "100"}, {"txtTotal", "200"}},
         {{"txtTaxAmt", "50"}, {"txtTcsAmount", "5"}}},
        {"sub-total rounded before CVD", "Metal Mart", "subTotal",
         {{"txtTotal", "100"}, {"txtcenvat", "10.5"}, {"txtCVD", "1.25"}}, {{"txtsubtotal", "111.25"}}},
        {"sub-total unrounded", "Metal Mart", nullptr, {{"txtTotal", "100"}, {"txtcenvat", "10.5"}, {"txtCVD", "1.25"}},
         {{"txtsubtotal", "111.75"}, {"TXTVAT75", "111.75"}}},
        {"a dealer's sub-total is the assessable value", "Dealer Co", nullptr,
         {{"txtTotal", "100"}, {"txtcenvat", "10"}, {"txtCVD", "5.4"}}, {{"txtsubtotal", "100"}}},
        {"the dealer tick gives the rounded sum", "Dealer Co", nullptr,
         {{"txtTotal", "100"}, {"txtcenvat", "10"}, {"txtCVD", "5.4"}, {"CheckBox1", "1"}},
         {{"txtsubtotal", "115"}, {"TXTVAT75", "100"}}},
        {"the tick taken off gives the assessable value", "Dealer Co", nullptr,
         {{"txtTotal", "100"}, {"txtcenvat", "10"}, {"CheckBox1", "1"}, {"CheckBox1", "0"}}, {{"txtsubtotal", "100"}}},
        {"a non-manufacturer keeps a typed duty", "Metal Mart", nullptr, {{"txtcenvat", "7"}, {"txtTotal", "200"}},
         {{"txtcenvat", "7"}, {"txtsubtotal", "207"}}},
        {"an unknown heading keeps the rates", "Steel Traders", nullptr,
         {{"txttariffhead", "9999"}, {"txtCenPer", "10"}, {"txtEdcPer", "2"}, {"txtTotal", "100"}},
         {{"txtCenPer", "10"}, {"txtcenvat", "10.00"}, {"txtedcess", "00.20"}}},
        {"an unknown heading under Service Tax: no cesses", "Steel Traders", nullptr,
         {{"cmbEntrytype", "Service Tax"}, {"txttariffhead", "9999"}, {"txtCenPer", "10"}, {"txtEdcPer", "2"},
          {"txtTotal", "100"}},
         {{"txtcenvat", "10.00"}, {"txtedcess", "0"}, {"txthedcess", "0"}}},
        {"the heading's duty of 5 shows 05.00", "Steel Traders", nullptr, {{"txttariffhead", "7208"}, {"txtTotal", "100"}},
         {{"txtCenPer", "5"}, {"txtcenvat", "05.00"}, {"txtEdcPer", "2"}, {"txtedcess", "00.10"}, {"txthedcess", "00.05"},
          {"txtsubtotal", "105.15"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so a switch turned on by one case cannot change the rounding of
        // the next.
        db().execute("DELETE FROM PurchSetting");
        if (c.purchSetting)
            db().execute(QStringLiteral("INSERT INTO PurchSetting (%1) VALUES (1)").arg(QLatin1String(c.purchSetting)));
        reopen();
        frmPurchase &f = bill();
        f.Command1[0]->raiseClick();
        // Rebuilt for each case, since the pointers belong to the form that reopen() has just
        // made. Looking up with at() makes a misspelt box name throw, where operator[] would add a
        // null pointer.
        std::map<QString, forms::TextBox *> boxes;
        for (forms::TextBox *b : f.findChildren<forms::TextBox *>())
            boxes[b->Name()] = b;
        // The supplier goes in before the steps because the later amounts depend on it: the same
        // sub-total steps give a different result for Dealer Co than for Metal Mart.
        f.txtCustName->setText(QString::fromLatin1(c.supplier));
        for (const Step &s : c.steps) {
            const QString box = QString::fromLatin1(s.box);
            // The tick box and the entry type are set through their own members; the other names,
            // cmbTax included, are found in the map of text boxes.
            if (box == "CheckBox1")
                f.CheckBox1->setValue(QString::fromLatin1(s.text) == "1" ? forms::vbChecked : forms::vbUnchecked);
            else if (box == "cmbEntrytype")
                f.cmbEntrytype->setText(QString::fromLatin1(s.text));
            else
                boxes.at(box)->setText(QString::fromLatin1(s.text));
        }
        for (const Step &e : c.expected)
            EXPECT_EQ(boxes.at(QString::fromLatin1(e.box))->Text(), QString::fromLatin1(e.text)) << e.box;
    }
}

// One line is carried through a chain of edits, then its keys, its deletion and the jump to the
// calculation page are tried on the same bill.
TEST_F(PurchaseBillTest, ALineWorksOutItsDiscountTaxAndTotal)
{
    setting("M", "Y");
    reopen();
    frmPurchase &f = bill();
    f.Command1[0]->raiseClick();
    // Bill number and GIN number must both be filled before an item is picked; with either empty
    // the pick is refused with a prompt.
    f.txtbillno->setText("B-1");
    f.txtginno->setText("7");
    pickLine(1, "MS Round 10");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPurchase::ColPartNo), "RM-10");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPurchase::ColUnit), "KG");
    EXPECT_EQ(f.txttariffhead->Text(), "7208");
    EXPECT_EQ(f.fa->Rows(), 3) << "a spare line below";
    const struct {
        const char *name;
        std::vector<std::pair<int, const char *>> cells;
        std::vector<std::pair<int, const char *>> expected;
    } cases[] = {
        {"3 at 10.5 less 10 %",
         {{frmPurchase::ColQty, "3"}, {frmPurchase::ColRate, "10.5"}, {frmPurchase::ColDiscPer, "10"}},
         {{frmPurchase::ColDiscAmt, "3.15"}, {frmPurchase::ColAmount, "28"}, {frmPurchase::ColTotal, "28"}}},
        {"with a 12.5 % ledger", {{frmPurchase::ColTaxName, "Purchase VAT 12.5%"}},
         {{frmPurchase::ColTaxAmt, "3.5"}, {frmPurchase::ColTotal, "31.5"}}},
        {"a typed amount stays and its tax follows", {{frmPurchase::ColAmount, "30"}},
         {{frmPurchase::ColAmount, "30"}, {frmPurchase::ColTaxAmt, "3.75"}, {frmPurchase::ColTotal, "33.75"}}},
        {"None is no ledger", {{frmPurchase::ColTaxName, "None"}, {frmPurchase::ColQty, "3"}},
         {{frmPurchase::ColTaxAmt, "0"}, {frmPurchase::ColTotal, "28"}}},
        {"2.5 rounds to 2",
         {{frmPurchase::ColTaxName, ""}, {frmPurchase::ColDiscPer, ""}, {frmPurchase::ColQty, "1"},
          {frmPurchase::ColRate, "2.5"}},
         {{frmPurchase::ColAmount, "2"}, {frmPurchase::ColTotal, "2"}}},
        {"3.5 rounds to 4", {{frmPurchase::ColRate, "3.5"}}, {{frmPurchase::ColAmount, "4"}}},
        {"1.2.3 reads 1.2", {{frmPurchase::ColRate, "10"}, {frmPurchase::ColQty, "1.2.3"}},
         {{frmPurchase::ColAmount, "12"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &[col, text] : c.cells)
            setCell(1, col, QString::fromLatin1(text));
        for (const auto &[col, text] : c.expected)
            EXPECT_EQ(f.fa->TextMatrix(1, col), QString::fromLatin1(text)) << col;
    }
    // What the last case leaves: 1.2 at 10. The quantity total uses the same reading of "1.2.3" as
    // the amount does.
    EXPECT_EQ(f.txtTotal->Text(), "12.00");
    EXPECT_DOUBLE_EQ(f.BillQuantityTotal, 1.2);

    // Qty and Rate take digits, points and Backspace; Part No takes nothing.
    const struct {
        int col, key;
        bool passes;
    } keys[] = {{frmPurchase::ColQty, 'a', false}, {frmPurchase::ColQty, '.', true}, {frmPurchase::ColRate, '7', true},
                {frmPurchase::ColRate, forms::vbKeyBack, true}, {frmPurchase::ColPartNo, '7', false},
                {frmPurchase::ColDiscPer, 'x', true}};
    for (const auto &k : keys) {
        // The handler takes the key by reference and swallows it by setting it to 0, so it needs a
        // variable of its own for each try.
        int key = k.key;
        f.fa->KeyPressEdit(1, k.col, key);
        EXPECT_EQ(key != 0, k.passes) << k.col << " " << k.key;
    }

    // Delete asks, then the line goes and the total follows.
    pickLine(2, "MS Round 20");
    // The second item stands at 40, so the total is 12 + 40 = 52.
    setCell(2, frmPurchase::ColQty, "1");
    EXPECT_EQ(f.txtTotal->Text(), "52.00");
    f.fa->Select(1, frmPurchase::ColQty);
    dialogs->answer(vbNo);
    int del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    EXPECT_EQ(f.txtTotal->Text(), "52.00");
    dialogs->answer(vbYes);
    // Set again because the first call had the variable by reference and may have changed it.
    del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    EXPECT_EQ(f.txtTotal->Text(), "40.00");
    EXPECT_EQ(f.fa->TextMatrix(1, frmPurchase::ColPartNo), "RM-20");

    // Ctrl+O: the calculation page at the tariff heading.
    int ctrlO = 15;
    // A control character is the letter's place in the alphabet, and O is the fifteenth.
    f.fa->KeyPress(ctrlO);
    EXPECT_TRUE(f.Framecal->isVisible());
    EXPECT_FALSE(f.Frameitem->isVisible());
    EXPECT_TRUE(f.txttariffhead->hasControlFocus());
}

TEST_F(PurchaseBillTest, AGoodsInwardPickBringsTheUnbilledQuantityOfItsNote)
{
    frmPurchase &f = bill();
    startBill();
    // With both numbers empty the first click asks for the bill number; once that is filled the
    // second click asks for the GIN. The two prompts therefore also fix the order of the checks.
    f.txtginno->setText("");
    dialogs->answer(vbOK);
    f.fa->Select(1, frmPurchase::ColDescription);
    f.fa->cellButton()->click();
    f.txtbillno->setText("x");
    dialogs->answer(vbOK);
    f.fa->cellButton()->click();
    EXPECT_EQ(prompts(), (QStringList{"Pls,Select BILL Number From List", "Pls,Select GIN Number From List"}));
    EXPECT_EQ(messages().at(0).buttons, forms::vbExclamation);
    EXPECT_EQ(f.fa->TextMatrix(1, frmPurchase::ColDescription), "");

    // Picking the note replaces the "x" typed above with the note's own bill number, and brings
    // the dates and the purchase order along.
    selectNote();
    EXPECT_EQ(f.txtginno->Text(), "7");
    EXPECT_EQ(f.txtbillno->Text(), "DC-7");
    EXPECT_EQ(f.dtpbilldate->date(), rt::Date::fromYmd(2012, 6, 19));
    EXPECT_EQ(f.txtpono->Text(), "45");
    EXPECT_EQ(f.dtpPODate->date(), rt::Date::fromYmd(2012, 6, 15));
    EXPECT_EQ(f.cmbTax->Text(), "Purchase VAT 12.5%") << "the order's tax ledger comes with the note";

    db().execute("UPDATE GINdetl SET PURCHASEBAL=4 WHERE materialcode=201");
    QString sql;
    f.fa->Select(1, frmPurchase::ColDescription);
    pickInLookup("MS Round 10", nullptr, &sql);
    f.fa->cellButton()->click();
    // The bill number and GIN are set, so the item lookup is limited to the chosen note.
    EXPECT_TRUE(sql.contains("h.ginno=7")) << sql.toStdString();
    pickLine(2, "MS Round 20");
    const QStringList line = {f.fa->TextMatrix(1, 3), f.fa->TextMatrix(1, 4), f.fa->TextMatrix(1, 5),
                              f.fa->TextMatrix(1, 6), f.fa->TextMatrix(1, 13), f.fa->TextMatrix(1, 14),
                              f.fa->TextMatrix(1, 15), f.fa->TextMatrix(1, 16), f.fa->TextMatrix(2, 3)};
    EXPECT_EQ(line, (QStringList{"10", "KG", "12.5", "125", "7", "20/06/2012", "500", "1", "4"}));
    EXPECT_EQ(f.txtTotal->Text(), "285.00");

    // Empties the record of messages, so that prompts() below holds just what the next action
    // raises.
    dialogs->clear();
    dialogs->answer(vbOK);
    pickLine(3, "MS Round 10");
    EXPECT_EQ(prompts(), QStringList{"Already Entered This Item.."});
    EXPECT_EQ(f.fa->TextMatrix(3, frmPurchase::ColDescription), "");

    dialogs->clear();
    dialogs->answer(vbOK);
    // The order's rate is 12.5. Any other rate raises the message, yet it is kept; going back to
    // 12.5 raises none.
    setCell(1, frmPurchase::ColRate, "13");
    EXPECT_EQ(prompts(), QStringList{"Can not rate match to purchase order "});
    EXPECT_EQ(f.fa->TextMatrix(1, frmPurchase::ColRate), "13") << "a warning only";
    dialogs->clear();
    setCell(1, frmPurchase::ColRate, "12.5");
    EXPECT_TRUE(prompts().isEmpty());

    // With L "Y" every note of the supplier is offered, and the GIN No. box follows the line.
    note(501, 8, "DC-8", {{202, 1, 3, 85}});
    // Takes effect without reopening the form, so the setting is read when the lookup is used. The
    // bill is on note 7 until the pick from note 8 moves the GIN box to 8.
    setting("L", "Y");
    pickLine(3, "Bearing");
    EXPECT_EQ(f.fa->TextMatrix(3, frmPurchase::ColQty), "3");
    EXPECT_EQ(f.fa->TextMatrix(3, frmPurchase::ColGinNo), "8");
    EXPECT_EQ(f.txtginno->Text(), "8");
}

TEST_F(PurchaseBillTest, TheHeadingsLookupsFillTheirBoxesAndMoveOn)
{
    // The doubled quote is SQL for a single apostrophe. A supplier with one in the name shows that
    // the queries built from the name survive it.
    db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, tdsrate) VALUES (23, 'O''Neil Steels', "
                 "'Supplier', 1.5)");
    frmPurchase &f = bill();
    f.Command1[0]->raiseClick();
    const struct {
        const char *typed;
        const char *name, *tds;
        bool excise;
    } suppliers[] = {{"Steel", "Steel Traders", "2", true}, {"Metal", "Metal Mart", "0", false},
                     {"O'Neil", "O'Neil Steels", "1.5", false}};
    // All three go through the same form, so each pick has to overwrite what the last one left:
    // the rate falls from 2 to 0 and the excise flag from true to false.
    for (const auto &s : suppliers) {
        SCOPED_TRACE(s.typed);
        QString search;
        // The answer is queued before the key press, because the lookup opens as a modal form
        // inside KeyPress and the call does not return until it is closed.
        pickInLookup(QString::fromLatin1(s.typed), &search);
        int key = 'x';
        f.txtCustName->KeyPress(key);
        reactivate(f);
        // The pressed key becomes the lookup's first search text and is then zeroed; otherwise it
        // would also be typed into the name box.
        EXPECT_EQ(key, 0);
        EXPECT_EQ(search, "x");
        EXPECT_EQ(f.txtCustName->Text(), s.name);
        EXPECT_EQ(f.txtTcsRate->Text(), s.tds);
        EXPECT_EQ(f.SupplierExciseApplicable, s.excise);
        EXPECT_TRUE(f.TXTCHLNNO->hasControlFocus());
    }
    // Closed without a choice: the name stays, its rate is read again, the focus moves on.
    f.txtCustName->setText("Nobody");
    // A stale 9 makes the reread visible: no supplier is called Nobody, so the rate comes back as
    // 0.
    f.txtTcsRate->setText("9");
    pickInLookup(QString());
    int enter = forms::vbKeyReturn;
    f.txtCustName->KeyPress(enter);
    reactivate(f);
    EXPECT_EQ(f.txtTcsRate->Text(), "0");
    EXPECT_TRUE(f.TXTCHLNNO->hasControlFocus());

    // The note chosen by its line leaves the tax ledger alone.
    f.txtCustName->setText("Steel Traders");
    // Emptied first, so that any ledger brought by the note would show. The pick in the goods
    // inward test does bring one for the same note.
    f.cmbTax->setText("");
    pickInLookup("7");
    int seven = '7';
    f.txtginno->KeyPress(seven);
    reactivate(f);
    EXPECT_EQ(f.txtbillno->Text(), "DC-7");
    EXPECT_EQ(f.cmbTax->Text(), "");
    EXPECT_EQ(run::WorkLookupPartyCode, Steel);
    EXPECT_TRUE(f.txtbillno->hasControlFocus());
    // "Select GIN " without a supplier.
    f.txtCustName->setText("");
    dialogs->answer(vbOK);
    f.cmdClick->raiseClick();
    EXPECT_EQ(prompts().last(), "Please select Supplier From List");

    // A voucher type without bills proposes 1; its bills count.
    db().execute("INSERT INTO AccountHead (acno, ACName) VALUES (4, 'Purchase A'), (5, 'Purchase B')");
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, acno) VALUES "
                 "(70, 6, '2012-05-01', 'Purchase', 'SupPurchase', 3, 5)");
    // Purchase B has bill 6, so 7 is next; Purchase A has none and starts at 1. The bill number is
    // thus counted per voucher type.
    for (const auto &[typed, number] : {std::pair{"Purchase A", "1"}, std::pair{"Purchase B", "7"}}) {
        pickInLookup(QString::fromLatin1(typed));
        int key = 'P';
        f.cmbvtype->KeyPress(key);
        reactivate(f);
        EXPECT_EQ(f.cmbvtype->Text(), typed);
        EXPECT_EQ(f.TXTCHLNNO->Text(), number);
        EXPECT_TRUE(f.txtCustName->hasControlFocus());
    }

    // A vehicle typed into the lookup's search box is kept; the grid takes the focus.
    dialogs->onModal([](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        find.Form_Activate();
        find.TxtFind->setText("MH-99");
        // Escape leaves the lookup without choosing a row, so what reaches the vehicle box is the
        // search text itself.
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
    });
    int v = 'M';
    f.txtbuyername->KeyPress(v);
    reactivate(f);
    EXPECT_EQ(f.txtbuyername->Text(), "MH-99");
    EXPECT_EQ(f.fa->Row(), 1);
    EXPECT_EQ(f.fa->Col(), frmPurchase::ColDescription);

    // The ledger box by O; Command3 every ledger.
    for (const auto &[o, limited] : {std::pair{"N", false}, std::pair{"Y", true}, std::pair{"", true}}) {
        // An empty setting limits the list to expense ledgers just as "Y" does; "N" opens it to
        // all. The lookup is closed without a choice each time, as only its query and the focus
        // that follows matter.
        setting("O", o);
        QString sql;
        pickInLookup(QString(), nullptr, &sql);
        int key = 'a';
        f.cmbTax1->KeyPress(key);
        reactivate(f);
        EXPECT_EQ(sql.contains("naturegroup='Expenses'"), limited) << o;
        EXPECT_TRUE(f.txtbuyername->hasControlFocus());
    }
    QString all;
    pickInLookup(QString(), nullptr, &all);
    // The setting is still empty from the last round, which limits cmbTax1, so an unlimited query
    // here shows that the button does not follow the setting.
    f.Command3->raiseClick();
    EXPECT_FALSE(all.contains("naturegroup"));

    // The dealer lookup sets the dealer's ledger code with its name.
    f.showPage(true);
    pickInLookup("Dealer");
    int d = 'D';
    f.txtcustname1->KeyPress(d);
    reactivate(f);
    EXPECT_EQ(f.txtcustname1->Text(), "Dealer Co");
    EXPECT_EQ(f.DealerLedgerCode, Dealer);
    EXPECT_TRUE(f.txtdelerbillno->hasControlFocus());
    pickInLookup("7208");
    int t = '7';
    f.txttariffhead->KeyPress(t);
    reactivate(f);
    EXPECT_EQ(f.txttariffhead->Text(), "7208");
    EXPECT_TRUE(f.txtExEntryNo->hasControlFocus());
}

TEST_F(PurchaseBillTest, EnterAndTheArrowsFollowTheChainAndTheFocusShowsItsColours)
{
    frmPurchase &f = bill();
    f.Command1[0]->raiseClick();
    // Enter is 0 here as a marker, not a key code: it tells the loop to send Return, and by a
    // different route from the arrows.
    constexpr int Enter = 0, Up = forms::vbKeyUp, Down = forms::vbKeyDown, Left = forms::vbKeyLeft,
                  Right = forms::vbKeyRight;
    // One key press and where the focus must land. Where from and to are the same control, the key
    // must leave the focus in place. The flag says which page both controls are on.
    const struct Hop {
        forms::Control *from;
        int key;
        forms::Control *to;
        bool calculation;
    } hops[] = {
        {f.TXTCHLNNO, Enter, f.dtpEntDt, false},       {f.TXTCHLNNO, Left, f.txtCustName, false},
        {f.txtCustName, Right, f.TXTCHLNNO, false},    {f.txtCustName, Up, f.txtCustName, false},
        {f.dtpEntDt, Enter, f.txtginno, false},        {f.txtginno, Down, f.txtbillno, false},
        {f.txtginno, Up, f.dtpEntDt, false},           {f.txtbillno, Enter, f.dtpbilldate, false},
        {f.txtbillno, Left, f.txtginno, false},        {f.dtpbilldate, Enter, f.txtpono, false},
        {f.txtpono, Enter, f.dtpPODate, false},        {f.txtpono, Up, f.dtpbilldate, false},
        {f.dtpPODate, Enter, f.txtbuyername, false},   {f.txtbuyername, Right, f.fa, false},
        {f.txtbuyername, Left, f.dtpPODate, false},    {f.cmbTax1, Down, f.txtbuyername, false},
        {f.cmbTax1, Up, f.dtpPODate, false},           {f.cmbEntrytype, Enter, f.txtginno, false},
        {f.txttariffhead, Right, f.txtExEntryNo, true}, {f.txtExEntryNo, Enter, f.dtpexEntdt, true},
        {f.txtExEntryNo, Left, f.txttariffhead, true}, {f.dtpexEntdt, Enter, f.txtGateEntryno, true},
        {f.txtGateEntryno, Enter, f.txtlrno, true},    {f.txtGateEntryno, Up, f.dtpexEntdt, true},
        {f.txtlrno, Enter, f.lrdate, true},            {f.txtlrno, Left, f.txtGateEntryno, true},
        {f.lrdate, Enter, f.txtcustname1, true},       {f.txtcustname1, Down, f.txtdelerbillno, true},
        {f.txtcustname1, Up, f.lrdate, true},          {f.txtdelerbillno, Enter, f.txtTotal, true},
        {f.txtdelerbillno, Left, f.txtcustname1, true}, {f.txtTotal, Enter, f.txtdiscper, true},
        {f.txtTotal, Up, f.txtdelerbillno, true},      {f.txtdiscper, Enter, f.txtdisc, true},
        {f.txtdisc, Enter, f.txtpackper, true},        {f.txtpackper, Enter, f.txtother, true},
        {f.txtother, Enter, f.txtassamt, true},        {f.txtassamt, Enter, f.txtCenPer, true},
        {f.txtCenPer, Enter, f.txtcenvat, true},       {f.txtcenvat, Enter, f.txtEdcPer, true},
        {f.txtEdcPer, Enter, f.txtedcess, true},       {f.txtedcess, Enter, f.txtHedPer, true},
        {f.txtHedPer, Enter, f.txthedcess, true},      {f.txthedcess, Enter, f.txtfreight, true},
        {f.txtfreight, Enter, f.txtCVD, true},         {f.txtCVD, Enter, f.txtsubtotal, true},
        {f.txtsubtotal, Enter, f.cmbTax, true},        {f.txtsubtotal, Left, f.txtCVD, true},
        {f.cmbTax, Right, f.txtTaxAmt, true},          {f.cmbTax, Left, f.txtsubtotal, true},
        {f.cmbTax, Down, f.cmbTax, true},              {f.cmbTax, Up, f.cmbTax, true},
        {f.txtTaxAmt, Enter, f.txtextra, true},        {f.txtTaxAmt, Up, f.cmbTax, true},
        {f.txtextra, Enter, f.txtremark, true},        {f.txtextra, Left, f.txtTaxAmt, true},
        {f.txtremark, Right, f.Command1[0], true},     {f.txtremark, Up, f.txtextra, true},
        {f.txtHedPer, Left, f.txtedcess, true},        {f.txtCVD, Up, f.txtfreight, true},
    };
    for (const Hop &h : hops) {
        SCOPED_TRACE(h.from->Name().toStdString() + " " + std::to_string(h.key));
        // The page comes first, since a control on a hidden page cannot hold the focus and the hop
        // would fail for the wrong reason.
        f.showPage(h.calculation);
        h.from->SetFocus();
        int k = h.key ? h.key : forms::vbKeyReturn;
        // Date pickers act on Enter in KeyDown, the other controls in KeyPress; the arrows go
        // through KeyDown for both.
        const bool picker = dynamic_cast<forms::DTPicker *>(h.from) != nullptr;
        if (h.key || picker)
            h.from->KeyDown(k, 0);
        else
            h.from->KeyPress(k);
        EXPECT_TRUE(h.to->hasControlFocus());
    }
    // Up in the tariff heading brings the item page back, the grid focused.
    f.showPage(true);
    f.txttariffhead->SetFocus();
    int up = Up;
    f.txttariffhead->KeyDown(up, 0);
    EXPECT_TRUE(f.Frameitem->isVisible());
    EXPECT_TRUE(f.fa->hasControlFocus());
    // The purchase type is chosen from its list only.
    int typed = 'R';
    // Zeroing the key keeps typed letters out of the box, so its text stays one of the listed
    // types.
    f.cmbPurchaseType->KeyPress(typed);
    EXPECT_EQ(typed, 0);
    // A key on the form itself goes to button 0.
    int any = 'q';
    f.Form_KeyPress(any);
    EXPECT_TRUE(f.Command1[0]->hasControlFocus());

    f.txtbillno->SetFocus();
    EXPECT_EQ(f.txtbillno->BackColor(), 0x000000u);
    EXPECT_EQ(f.txtbillno->ForeColor(), 0xFFFFFFu);
    // Moving the focus on is what restores the colours: white on black while a box is focused,
    // black on its normal background once left.
    f.txtpono->SetFocus();
    EXPECT_EQ(f.txtbillno->BackColor(), 0xC0DCE3u);
    EXPECT_EQ(f.txtbillno->ForeColor(), 0x000000u);
}

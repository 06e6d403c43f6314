// The work order's save: the numbers ADD proposes, the checks in their order word for word, the
// head and lines as stored, an edit, a failed save and two desks adding at once.

#include "tests/purchase/subcontractfixture.h"

namespace {

using forms::vbInformation;
using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// The proposed number is that of the work order with the highest entry number plus one, not the
// highest number in the year: entries 10 with '9' and 11 with '7' give 8. It restarts at 1 when
// that last order lies before the current year. The year closes on 31 March, as 2014-03-31 counts
// as last year and 2015-03-31 still as this one.
TEST_F(SubContractTest, AddProposesTheNumberAfterTheLastEnteredWorkOrderAndTheNextEntryOfAnyKind)
{
    const struct {
        const char *name;
        const char *rows;   // inserted after the customers' orders (entries 1 to 3)
        // Both expected values are compared as text. The number follows SPO orders alone, while
        // the entry is the highest entryno of any potype plus one: with entries 10, 15 and 16
        // stored, the case expects 17.
        const char *number;
        const char *entry;
    } cases[] = {
        {"the first work order", "", "1", "4"},
        {"the last entered is of last year", "(10, 'SPO', '9', '2014-06-01'), (11, 'SPO', '4', '2014-03-31')", "1",
         "12"},
        {"the last entered 7, an older 9 in the year", "(10, 'SPO', '9', '2014-06-01'), (11, 'SPO', '7', '2014-07-01')",
         "8", "12"},
        {"orders of every kind after it count for the entry",
         "(10, 'SPO', '7', '2014-07-01'), (15, 'IPO', '30', '2014-07-02'), (16, 'EI', 'C-90', '2014-07-03')", "8", "17"},
        {"a number typed with letters", "(10, 'SPO', '12A', '2015-03-31')", "13", "11"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from the customers' orders 1 to 3; rows left by the case before
        // would raise the entry number and could change the proposal.
        db().execute("DELETE FROM POHeader WHERE entryno>3");
        // The first case has no rows, and an INSERT ending in a bare VALUES would be a syntax
        // error.
        if (*c.rows)
            db().execute(QStringLiteral("INSERT INTO POHeader (entryno, potype, PONo, PoDate) VALUES ") +
                         QString::fromLatin1(c.rows));
        FrmSubContractPo &f = wo();
        f.Command1[0]->raiseClick();
        EXPECT_EQ(f.txtPO->Text(), c.number);
        EXPECT_EQ(f.txtentryno->Text(), c.entry);
        EXPECT_TRUE(f.txtPO->isEnabled());
        f.Command1[5]->raiseClick();
    }
}

// Each refusing case breaks one rule and fills in everything else, so the single message expected
// belongs to that rule. A refusal comes before the question "Save Current Entry...", which is why
// the question is missing from its prompts. The number must start with a digit and not be 0: 'A12'
// and '0' are refused like an empty box, '12A' passes.
TEST_F(SubContractTest, TheChecksRefuseInTheirOrderWordForWord)
{
    // The date is a year back on purpose: the duplicate check compares sub-contractor and number
    // and does not look at the year. Ravi's second 12 is refused, Shree's 12 and Ravi's '12A' are
    // saved.
    storedOrder(20, "12", Ravi, "2013-06-01", {{200, 1, 10}});   // Ravi's 12, of last year
    // The two texts differ only in "becouse" and "because". The comparison is exact, so the
    // spelling is what tells a missing number from a missing customer's order.
    const QString blank1 = QStringLiteral("Can not Record,becouse PO Number Is Blank");
    const QString blank2 = QStringLiteral("Can not Record,because PO Number Is Blank");
    const struct {
        const char *name;
        const char *subContractor;   // nullptr: none picked
        const char *number;
        const char *customer;
        const char *order;
        bool line;
        QString message;   // empty: saved
        int icon;
        // Control that must hold the focus after the message; nullptr leaves the focus unchecked.
        const char *focus;
    } cases[] = {
        {"no sub-contractor", nullptr, "5", "ACME FORGINGS=>PUNE", "C-55", true,
         "Please Select Customer Name From List", vbInformation, "cmbcustName"},
        {"a customer typed, not picked", "Ravi", "5", "ACME FORGINGS", "C-55", true,
         "Please Select Customer Name From List", vbInformation, "cmbcust"},
        {"number 0", "Ravi", "0", "ACME FORGINGS=>PUNE", "C-55", true, blank1, 0, nullptr},
        {"no leading digit", "Ravi", "A12", "ACME FORGINGS=>PUNE", "C-55", true, blank1, 0, nullptr},
        {"no number", "Ravi", "", "ACME FORGINGS=>PUNE", "C-55", true, blank1, 0, nullptr},
        {"no customer's order", "Ravi", "5", "ACME FORGINGS=>PUNE", "", true, blank2, 0, nullptr},
        {"the sub-contractor's own number of another year", "Ravi", "12", "ACME FORGINGS=>PUNE", "C-55", true,
         "You Allready Enter This PO No.", 0, nullptr},
        {"no line", "Ravi", "5", "ACME FORGINGS=>PUNE", "C-55", false, "Fill One of PartNumber In List", 0, "fa"},
        {"another sub-contractor's number", "Shree", "12", "ACME FORGINGS=>PUNE", "C-55", true, QString(), 0, nullptr},
        {"a number with a letter", "Ravi", "12A", "ACME FORGINGS=>PUNE", "C-55", true, QString(), 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FrmSubContractPo &f = wo();
        if (c.subContractor) {
            startOrder(QString::fromLatin1(c.subContractor), QString::fromLatin1(c.number),
                       QString::fromLatin1(c.customer), QString::fromLatin1(c.order));
            // Set once more so that the box holds the case's own text, the empty one included,
            // when SAVE is clicked.
            f.txtPO->setText(QString::fromLatin1(c.number));
        } else {
            // With no sub-contractor the entry is opened by hand, so that cmbcustName stays
            // unpicked while the other boxes are filled as in the other cases.
            f.Command1[0]->raiseClick();
            f.txtPO->setText(QString::fromLatin1(c.number));
            f.cmbcust->setText(QString::fromLatin1(c.customer));
            f.cmbPo->setText(QString::fromLatin1(c.order));
        }
        if (c.line)
            typeLine(1, "SH-40", "Shaft 40 mm", "4", "100");
        // Drops whatever was asked while the entry was filled in; prompts() then holds only what
        // SAVE brings up.
        dialogs->clear();
        if (!c.message.isEmpty()) {
            // The answer has to be queued before the click, because the message comes up and is
            // answered while the click is being handled.
            dialogs->answer(vbOK);
            f.Command1[0]->raiseClick();
            EXPECT_EQ(prompts(), QStringList{c.message});
            EXPECT_EQ(messages().front().icon(), c.icon);
            if (c.focus) {
                reactivate(f);
                EXPECT_TRUE(f.control(QString::fromLatin1(c.focus))->hasControlFocus());
            }
            EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
            EXPECT_FALSE(f.txtPO->isEnabled()) << "any SAVE locks the number";
            // Command1[5] drops the refused entry unsaved. The query after the loop relies on
            // this: it expects only the stored order and the two saved cases.
            f.Command1[5]->raiseClick();
        } else {
            save();
            EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully",
                                              "Preview Purchase Order..."}));
        }
    }
    // Code 30 is Ravi and 31 is Shree. The first row is the order stored at the start, the other
    // two are the cases with an empty message, in the order they ran.
    EXPECT_EQ(rows("select PONo, CustCode from POHeader where potype='SPO' order by entryno"),
              (std::vector<QStringList>{{"12", "30"}, {"12", "31"}, {"12A", "30"}}));
}

// Entry 20 is saved again under its own sub-contractor and number, which would match itself if the
// check ran on an edit.
TEST_F(SubContractTest, TheDuplicateCheckRunsOnlyWhileAdding)
{
    storedOrder(20, "12", Ravi, "2014-06-01", {{200, 1, 10}});
    FrmSubContractPo &f = wo();
    show(20);
    f.Command1[1]->raiseClick();
    dialogs->clear();
    save();
    // Prompt 0 is the question and prompt 1 the result. A refusal would be the only prompt, and
    // value(1) would then give an empty string, so the test fails without reading past the end of
    // the list.
    EXPECT_EQ(prompts().value(1), "Record Updated Successfully") << "a work order is no duplicate of itself";
}

// Blanks around a value show which fields are trimmed: number, customer's order, KindAttn,
// YourRef, payment, grade and size lose them, while the project number and its description keep
// theirs. The quotes in YourRef must reach the table unchanged.
TEST_F(SubContractTest, TheSaveWritesHeadAndLinesAsTheScreenHoldsThem)
{
    FrmSubContractPo &f = wo();
    // The city picks the customer's record: clientcode 12 is the one stored for MUMBAI.
    startOrder("Ravi", " 15 ", "ACME FORGINGS=>MUMBAI", " C-55 ");
    f.txtProjNo->setText(" P-7");
    f.txtprojname->setText("Press line ");
    f.txtbuyername->setText("R. Joshi");
    f.txtdrawcharg->setText("2.5 %");
    f.txtKindAttn->setText(" Mr. Rao ");
    f.txtyourRef->setText(" Qtn 'A' ");
    f.txtammdno->setText("3");
    f.txtpayment->setText(" 45 DAYS ");
    f.txtexed->setText("Extra");
    f.Option1->setValue(true);
    f.txtvat->setText("12.50");
    f.txtfreight->setText("Ours");
    f.txtoctroi->setText("Nil");
    f.txtdelsch->setText("Within a week");
    f.txtremark->setText("Handle with care");
    f.txtother->setText("By tempo");
    // The last argument is the weight. Where it is given, the amount is weight times rate, not
    // quantity times rate: 2.5 x 100 = 250, although the quantity is 4.
    typeLine(1, "SH-40", "Shaft 40 mm", "4", "100", "2.5");
    // A description without a part number is not written; the serials close up over it.
    f.fa->setRows(4);
    f.fa->setTextMatrix(2, FrmSubContractPo::ColDescription, "Loose text");
    typeLine(3, "FL-10", "Flange 10 mm", "6", "12.5", QString(), "BOX");
    f.fa->setTextMatrix(3, FrmSubContractPo::ColGrade, " EN8 ");
    f.fa->setTextMatrix(3, FrmSubContractPo::ColProcess, "Grinding");
    setCell(3, FrmSubContractPo::ColSize, " 10 x 40 ");
    setCell(3, FrmSubContractPo::ColRawSize, "12 x 42");
    typeLine(4, "ZZ-1", "Not an item", "1", "7");
    // 250 by weight, 6 x 12.5 = 75 and 1 x 7 = 7 make 332.
    EXPECT_EQ(f.txttotalAmt->Text(), "332.00");
    save();

    // The entry number is 4 because the fixture's customers' orders take 1 to 3. Rates are stored
    // as plain numbers: "2.5 %" becomes 2.5 and "12.50" becomes VAT-12.5.
    EXPECT_EQ(rows("select entryno, CustCode, PONo, PoDate, prjno, prjdescr, buyerNm, drawingPer, amendmentno, "
                   "YourRef, KindAttn, requentryno, clientcode, payment, exedcess, vat, Freight, octroi, deliveryschdt, "
                   "remark, other, poclose, TotalAmt, potype, usercode, PONUMBER from POHeader where potype='SPO'"),
              (std::vector<QStringList>{{"4", "30", "15", "10/06/2014", " P-7", "Press line ", "R. Joshi", "2.5", "3",
                                         "Qtn 'A'", "Mr. Rao", "C-55", "12", "45 DAYS", "Extra", "VAT-12.5", "Ours",
                                         "Nil", "Within a week", "Handle with care", "By tempo", "0", "332", "SPO",
                                         "<null>", "<null>"}}));
    EXPECT_TRUE(value("select Amtword from POHeader where entryno=4").startsWith("Three Hundred Thirty Two"));
    // Grid rows 1, 3 and 4 become serials 1, 2 and 3. BalQty starts equal to the quantity. The
    // unit BOX leaves unitcode null, shown here as 'none', and the part number ZZ-1, which is no
    // item, is stored with productcode 0 instead of stopping the save.
    EXPECT_EQ(rows("select entryno, PONO, SRNO, custcode, productcode, gradename, quantity, BalQty, "
                   "ifnull(unitcode,'none'), Kg, Rate, amount, ProcessName, SizeDescription, RawSize, rem "
                   "from PODetail where entryno=4 order by SRNO"),
              (std::vector<QStringList>{
                  {"4", "15", "1", "30", "200", "", "4", "4", "1", "2.5", "100", "250", "", "", "", "<null>"},
                  {"4", "15", "2", "30", "201", "EN8", "6", "6", "none", "0", "12.5", "75", "Grinding", "10 x 40",
                   "12 x 42", "<null>"},
                  {"4", "15", "3", "30", "0", "", "1", "1", "1", "0", "7", "7", "", "", "", "<null>"}}));
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_TRUE(f.txtPO->Text().isEmpty()) << "the screen is cleared";
}

// Option1 gives the prefix VAT- and Option2 CST-. The rate goes through a number on its way, so
// "5.0" is stored as 5 and an empty box as 0.
TEST_F(SubContractTest, TheTaxIsStoredWithItsPrefixAndAnEmptyRateAsZero)
{
    const struct {
        bool vat;
        const char *rate;
        const char *stored;
    } cases[] = {{true, "", "VAT-0"}, {false, "", "CST-0"}, {false, "2", "CST-2"}, {true, "5.0", "VAT-5"}};
    int number = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        FrmSubContractPo &f = wo();
        // Every case needs a fresh number, since a second order of Ravi's with the same one would
        // be refused as a duplicate.
        startOrder("Ravi", QString::number(number++));
        (c.vat ? f.Option1 : f.Option2)->setValue(true);
        f.txtvat->setText(QString::fromLatin1(c.rate));
        typeLine(1, "SH-40", "Shaft 40 mm", "1", "1");
        save();
        // The counter has already moved on, so number - 1 is the order just saved.
        EXPECT_EQ(value("select vat from POHeader where PONo=?", {number - 1}), c.stored);
    }
}

TEST_F(SubContractTest, AnEditKeepsItsEntryNumberAndReplacesItsLines)
{
    storedOrder(20, "12", Ravi, "2014-06-01", {{200, 10, 100}, {201, 5, 50}});
    // Same number, other sub-contractor: its head and line must come through unchanged, which
    // shows that the edit finds its rows by entry number and not by PONo alone.
    storedOrder(21, "12", Shree, "2014-06-01", {{200, 3, 30}});
    FrmSubContractPo &f = wo();
    show(20);
    f.Command1[1]->raiseClick();
    EXPECT_FALSE(f.txtPO->isEnabled()) << "the number of a stored order stays";
    setCell(1, FrmSubContractPo::ColQty, "8");
    f.fa->Select(2, 0);
    // Delete asks before it removes the selected row 2, so the yes must be waiting before the key
    // is sent.
    dialogs->answer(vbYes);
    int key = forms::vbKeyDelete;
    f.fa->KeyDown(key, 0);
    EXPECT_EQ(f.txttotalAmt->Text(), "80.00") << "the total follows the removed line at once";
    save();
    EXPECT_EQ(rows("select entryno, PONo, CustCode, TotalAmt from POHeader where potype='SPO' order by entryno"),
              (std::vector<QStringList>{{"20", "12", "30", "80"}, {"21", "12", "31", "0"}}));
    EXPECT_EQ(rows("select entryno, SRNO, productcode, quantity, BalQty, amount from PODetail where entryno>=20 "
                   "order by entryno, SRNO"),
              (std::vector<QStringList>{{"20", "1", "200", "8", "8", "80"}, {"21", "1", "200", "3", "3", "30"}}));
}

// Head and lines are saved as one unit: when the lines cannot be written, no head may remain
// without them.
TEST_F(SubContractTest, AFailedSaveWritesNothingAndKeepsTheEntry)
{
    FrmSubContractPo &f = wo();
    startOrder("Ravi", "60");
    typeLine(1, "SH-40", "Shaft 40 mm", "4", "100");
    // The trigger aborts every insert into PODetail, while POHeader itself would still accept the
    // head.
    db().execute("CREATE TRIGGER refuse_lines BEFORE INSERT ON PODetail BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts().size(), 2) << "the question and one message saying what failed";
    EXPECT_EQ(value("select count(*) from POHeader where potype='SPO'"), "0");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.txtPO->Text(), "60");
    EXPECT_EQ(f.fa->TextMatrix(1, FrmSubContractPo::ColDescription), "Shaft 40 mm");
    db().execute("DROP TRIGGER refuse_lines");
    dialogs->clear();
    save();
    EXPECT_EQ(prompts().value(1), "Record Updated Successfully") << "SAVE again writes it";
    // The failed attempt used up no entry number and left no line behind: the second SAVE still
    // gets entry 4, with its one line.
    EXPECT_EQ(value("select count(*) from PODetail where entryno=4"), "1");
}

// The entry number shown after ADD is only a proposal; the final one is settled at SAVE. Here 4 is
// proposed, the other desk stores its order as 4, and this one is saved as 5.
TEST_F(SubContractTest, TwoDesksAddingAtOnceGetTwoEntryNumbersAndKeepTheirOwnLines)
{
    FrmSubContractPo &f = wo();
    startOrder("Ravi", "5");
    EXPECT_EQ(f.txtentryno->Text(), "4");
    typeLine(1, "SH-40", "Shaft 40 mm", "4", "100");
    // The other desk saves its work order under the same proposal meanwhile.
    storedOrder(4, "9", Shree, "2014-06-01", {{201, 2, 20}});
    save();
    EXPECT_EQ(rows("select entryno, PONo, CustCode from POHeader where potype='SPO' order by entryno"),
              (std::vector<QStringList>{{"4", "9", "31"}, {"5", "5", "30"}}));
    // Each order has its own part. Had the lines kept the proposed number, 200 would stand under
    // entry 4 beside the other desk's 201.
    EXPECT_EQ(rows("select entryno, productcode from PODetail where entryno>=4 order by entryno"),
              (std::vector<QStringList>{{"4", "201"}, {"5", "200"}}));

    // The other desk takes this desk's number meanwhile: refused, nothing written, the entry kept.
    startOrder("Shree", "10");
    typeLine(1, "SH-40", "Shaft 40 mm", "4", "100");
    // Stored after this entry was begun, so the refusal shows that the duplicate check reads the
    // table at SAVE and not at ADD.
    storedOrder(6, "10", Shree, "2014-06-01", {{201, 2, 20}});
    dialogs->clear();
    // Two answers are queued so that a save that got past the check would also run to its end; the
    // refusal uses just one of them.
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"You Allready Enter This PO No."});
    // The one order left with number 10 is the other desk's.
    EXPECT_EQ(value("select count(*) from POHeader where PONo='10'"), "1");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
}

// The text before "=>" becomes the customer's name and the text after it the city, but only if the
// whole text is an entry of the list.
TEST_F(SubContractTest, AddCitySplitsTheCustomerAtTheFirstArrow)
{
    FrmSubContractPo &f = wo();
    f.Command1[0]->raiseClick();
    f.cmbcust->setText("ACME FORGINGS=>PUNE");
    f.AddCity();
    EXPECT_EQ(f.PickedCustomerName, "ACME FORGINGS");
    EXPECT_EQ(f.PickedCustomerCity, "PUNE");
    // The name is the same as before, so only the city could give away a wrongly accepted text.
    f.cmbcust->setText("ACME FORGINGS=>NOWHERE");
    f.AddCity();
    EXPECT_EQ(f.PickedCustomerCity, "PUNE") << "a text not in the list changes nothing";
}

} // namespace

// The work order screen as a whole: its five modes, the lookups, the line grid, the find list and
// the showing of a stored work order, the delete by role and the print.

#include "tests/purchase/subcontractfixture.h"

#include "platform/reports/pagemodel.h"

namespace {

using forms::vbInformation;
using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Collects the captions of the enabled toolbar buttons in index order. The captions change with
// the mode: index 0 reads ADD or SAVE and index 5 reads EXIT or CANCEL, so comparing captions
// checks both which buttons are live and what they offer.
QStringList enabledButtons(FrmSubContractPo &f)
{
    QStringList on;
    // The loop ends at 5 because Command1[6] and Command1[7] belong to the find frame: 6 runs the
    // search and 7 closes the frame.
    for (int i = 0; i <= 5; ++i)
        if (f.Command1[i]->isEnabled())
            on << f.Command1[i]->Caption();
    return on;
}

// Drives one form through the modes in a single run, so every step starts from the state the step
// before left. A step added in the middle has to bring the screen back to the mode the next check
// expects.
TEST_F(SubContractTest, TheToolbarFollowsTheFiveModes)
{
    storedOrder(20, "12", Ravi, "2014-06-01", {{200, 1, 10}});
    FrmSubContractPo &f = wo();
    // Idle, finding and shown all leave both flags false, so the flags alone cannot tell them
    // apart; the toolbar and the find frame are compared as well. The mode goes into the trace so
    // that a failure names its step.
    const auto check = [&](const char *mode, const QStringList &toolbar, bool find, bool adding, bool editing) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(enabledButtons(f), toolbar);
        EXPECT_EQ(f.Frame1->isVisible(), find);
        EXPECT_EQ(f.AddMode, adding);
        EXPECT_EQ(f.EditMode, editing);
    };
    check("idle", {"ADD", "VIEW", "EXIT"}, false, false, false);
    EXPECT_FALSE(f.Frame2->isVisible()) << "the requisition frame is never shown";
    f.Command1[0]->raiseClick();
    check("adding", {"SAVE", "CANCEL"}, false, true, false);
    EXPECT_TRUE(f.txtPO->isEnabled());
    f.Command1[5]->raiseClick();
    check("idle after cancel", {"ADD", "VIEW", "EXIT"}, false, false, false);
    EXPECT_FALSE(f.txtPO->isEnabled());
    f.Command1[3]->raiseClick();
    check("finding", {"CANCEL"}, true, false, false);
    // Closing the frame hides it but does not leave the find mode: the toolbar still offers CANCEL
    // alone. That is why CANCEL is pressed before an order is shown.
    f.Command1[7]->raiseClick();
    check("finding, frame closed", {"CANCEL"}, false, false, false);
    f.Command1[5]->raiseClick();
    show(20);
    check("shown", {"EDIT", "DELETE", "PRINT", "CANCEL"}, false, false, false);
    f.Command1[1]->raiseClick();
    check("editing", {"SAVE", "PRINT", "CANCEL"}, false, false, true);
    // The number can be typed on a new order but not on an edited one, so the focus starts on the
    // sub-contractor instead.
    EXPECT_FALSE(f.txtPO->isEnabled());
    EXPECT_TRUE(f.cmbcustName->hasControlFocus());
    // SAVE answered No keeps the entry as typed.
    f.txtProjNo->setText("P-9");
    // The reply is queued before the click because the question is raised, and answered, inside
    // the click.
    dialogs->answer(vbNo);
    f.Command1[0]->raiseClick();
    check("editing after No", {"SAVE", "PRINT", "CANCEL"}, false, false, true);
    EXPECT_EQ(f.txtProjNo->Text(), "P-9");
    f.Command1[5]->raiseClick();
    check("idle again", {"ADD", "VIEW", "EXIT"}, false, false, false);
}

// Reads the lists that are there once the screen is loaded, then presses ADD and reads the
// customers and the texts a new order starts with.
TEST_F(SubContractTest, TheListsOfTheScreen)
{
    FrmSubContractPo &f = wo();
    EXPECT_EQ(f.cmbcustName->ListCount(), 2);
    EXPECT_EQ(f.cmbcustName->List(0), "Ravi Engineering Works") << "the sub-contractors from the load on";
    EXPECT_EQ(f.fa->comboItems(FrmSubContractPo::ColGrade), (QStringList{"None", "EN8"}));
    QStringList processes = f.fa->comboItems(FrmSubContractPo::ColProcess);
    // Taking the first entry off proves that None leads the list. The rest is sorted before the
    // comparison, so the test does not depend on the order in which the processes and units are
    // read.
    EXPECT_EQ(processes.takeFirst(), "None");
    processes.sort();
    EXPECT_EQ(processes, (QStringList{"Grinding", "Hardening"}));
    QStringList units = f.fa->comboItems(FrmSubContractPo::ColUnit);
    units.sort();
    EXPECT_EQ(units, (QStringList{"KG", "NOS"})) << "no None among the units";
    f.Command1[0]->raiseClick();
    QStringList customers;
    for (int i = 0; i < f.cmbcust->ListCount(); ++i)
        customers << f.cmbcust->List(i);
    // An entry is the name and the city joined by "=>", which keeps the two ACME FORGINGS apart.
    // The order is compared as it stands here, without sorting.
    EXPECT_EQ(customers, (QStringList{"ACME FORGINGS=>PUNE", "Bharat Gears=>Nasik", "ACME FORGINGS=>MUMBAI"}));
    EXPECT_EQ(f.txtpayment->Text(), "30 DAYS");
    EXPECT_EQ(f.txtyourRef->Text(), "As Per Qtn");
}

// The lookup takes the customer from the text of the box, so that text must match a list entry in
// full. "ACME FORGINGS" without its city matches neither of the two entries of that name and is
// refused before a lookup opens.
TEST_F(SubContractTest, TheCustomerOrderLookupNeedsACustomerFromTheList)
{
    FrmSubContractPo &f = wo();
    startOrder("Ravi", "5", "ACME FORGINGS", "");
    // Drops whatever the start of the order prompted, so that prompts() holds the lookup's message
    // alone.
    dialogs->clear();
    dialogs->answer(vbOK);
    f.cmdPO->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Select Customer from List"});
    EXPECT_EQ(messages().front().icon(), vbInformation);
    // The focus is read after the form has been activated again, as happens when a message box
    // closes.
    reactivate(f);
    EXPECT_TRUE(f.cmbcust->hasControlFocus());

    f.cmbcust->setText("ACME FORGINGS=>PUNE");
    QString sql;
    // The pick is set up before the click that opens the lookup. The last argument receives the
    // lookup's SQL, which shows that the full text with PUNE was resolved to customer 10.
    pickInLookup("C-61", nullptr, &sql);
    f.cmdPO->raiseClick();
    EXPECT_TRUE(sql.contains("custcode=10")) << sql.toStdString();
    EXPECT_EQ(f.cmbPo->Text(), "C-61") << "every order of the customer, of any year";
    // The part of the customer text after "=>" is kept apart as the city.
    EXPECT_EQ(f.PickedCustomerCity, "PUNE");
}

// Follows the line grid from picks to amounts. Rows() counts the heading, so a grid with one line
// has two rows, and a pick on the last line makes room for the next one. The later picks rely on
// the lines that the earlier ones added.
TEST_F(SubContractTest, TheLinePickAndTheLineAmount)
{
    FrmSubContractPo &f = wo();
    startOrder("Ravi", "5");
    // From the customer's order: part number and description only.
    f.fa->setTextMatrix(1, FrmSubContractPo::ColRate, "9");
    f.fa->Select(1, 0);
    pickInLookup("SH-40");
    f.fa->cellButton()->click();
    EXPECT_EQ(f.fa->TextMatrix(1, FrmSubContractPo::ColItem), "SH-40");
    EXPECT_EQ(f.fa->TextMatrix(1, FrmSubContractPo::ColDescription), "Shaft 40 mm");
    // The 9 was put in before the pick and is still there, which shows that a pick from the
    // customer's order leaves the rate alone; the unit likewise stays blank.
    EXPECT_EQ(f.fa->TextMatrix(1, FrmSubContractPo::ColRate), "9");
    EXPECT_EQ(f.fa->TextMatrix(1, FrmSubContractPo::ColUnit), "");
    EXPECT_EQ(f.fa->Rows(), 3) << "a pick on the last line adds one below";
    // Both customers' orders numbered C-55 offer their lines.
    f.fa->Select(2, 0);
    pickInLookup("FL-10");
    f.fa->cellButton()->click();
    EXPECT_EQ(f.fa->TextMatrix(2, FrmSubContractPo::ColDescription), "Flange 10 mm");

    // From the item master: "0" as unit, rate and weight.
    f.cmbPo->setText("  ");
    f.fa->Select(3, 0);
    dialogs->clear();
    pickInLookup("Shaft");
    dialogs->answer(vbOK);
    f.fa->cellButton()->click();
    EXPECT_EQ(prompts(), QStringList{"Already Entered This Item.."});
    EXPECT_EQ(messages().front().icon(), 0);
    EXPECT_TRUE(f.fa->TextMatrix(3, FrmSubContractPo::ColItem).isEmpty()) << "the line is emptied";
    f.fa->setTextMatrix(1, FrmSubContractPo::ColItem, "SH-41");
    dialogs->clear();
    pickInLookup("Shaft");
    f.fa->cellButton()->click();
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ((QStringList{f.fa->TextMatrix(3, 0), f.fa->TextMatrix(3, 1), f.fa->TextMatrix(3, 4),
                           f.fa->TextMatrix(3, 5), f.fa->TextMatrix(3, 6)}),
              (QStringList{"SH-40", "Shaft 40 mm", "0", "2.5", "120"}));
    // Heading, three filled lines and the empty one that the pick added: five rows.
    EXPECT_EQ(f.fa->Rows(), 5);

    // A cancelled pick on an empty line, beside another empty line.
    f.fa->Select(4, 0);
    f.fa->setRows(6);
    dialogs->clear();
    pickInLookup(QString());
    dialogs->answer(vbOK);
    f.fa->cellButton()->click();
    EXPECT_EQ(prompts(), QStringList{"Already Entered This Item.."});

    // The amount after an edit: rate by quantity without a weight, by the weight with one.
    const struct {
        const char *kg, *rate, *qty, *amount;
    } cases[] = {{"0", "100", "4", "400"}, {"2.5", "100", "4", "250"}, {"", "12.5", "3", "37.5"}};
    // With weight 0, 100 x 4 gives 400. With weight 2.5 the amount is 2.5 x 100 = 250 and the
    // quantity of 4 plays no part. A blank weight counts as none, so 12.5 x 3 gives 37.5.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        f.fa->setTextMatrix(1, FrmSubContractPo::ColKg, QString::fromLatin1(c.kg));
        f.fa->setTextMatrix(1, FrmSubContractPo::ColRate, QString::fromLatin1(c.rate));
        // Weight and rate are written straight into the grid, while the quantity goes in as an
        // edit. The amount is worked out after an edit, so the quantity has to come last.
        setCell(1, FrmSubContractPo::ColQty, QString::fromLatin1(c.qty));
        EXPECT_EQ(f.fa->TextMatrix(1, FrmSubContractPo::ColAmount), c.amount);
    }
    EXPECT_EQ(f.txttotalAmt->Text(), "37.50");
}

// Shows two stored orders in turn and compares the boxes with the rows. The second one has the
// other kind of tax and another rounding case, and also shows that nothing of the first order
// stays behind.
TEST_F(SubContractTest, AStoredWorkOrderIsShownAsStored)
{
    // A line is given as product, quantity and amount, with an optional sub-contractor of its own.
    // The line of 9 is Shree's and must stay out of both the grid and the total. Amounts of 0.125
    // and 0.375 are exact in binary, so they are true halves when rounded to two places.
    storedOrder(20, "12", Ravi, "2014-06-01", {{200, 1, 0.125}, {201, 1, 9, Shree}}, "CST-4");
    storedOrder(21, "14", Ravi, "2014-06-02", {{200, 1, 0.375}}, " VAT-12.5");
    // Spaces around a text and a NULL are stored on purpose: the screen must trim the first and
    // show the second as 0. Payment is left out, so it keeps the fixture's 45 DAYS, which differs
    // from the 30 DAYS a new order starts with.
    db().execute("UPDATE POHeader SET prjno=' P-7 ', drawingPer=NULL, amendmentno=2, YourRef='Ref 1', "
                 "KindAttn=' Mr. Rao', Freight='Ours', octroi='Nil', deliveryschdt='Soon', remark='Careful', "
                 "other='Tempo', exedcess='Extra' WHERE entryno=20");
    // A requisition with entry number 0 is what an order without a requisition could wrongly be
    // joined to. Its number 31 must not turn up on the screen.
    db().execute("INSERT INTO Requhead (entryno, Requno, Requdate, clientcode) VALUES (0, 31, '2014-06-01', 3)");
    FrmSubContractPo &f = wo();
    show(20);
    EXPECT_EQ(f.cmbcustName->Text(), "Ravi Engineering Works");
    // Showing the order also sets this shared party code to the order's sub-contractor.
    EXPECT_EQ(run::WorkLookupPartyCode, Ravi);
    EXPECT_EQ(f.txtPO->Text(), "12");
    EXPECT_EQ(f.txtentryno->Text(), "20");
    EXPECT_EQ(f.DTPCust->date(), rt::Date::fromYmd(2014, 6, 1));
    EXPECT_EQ(f.cmbcust->Text(), "ACME FORGINGS=>PUNE");
    EXPECT_EQ(f.cmbPo->Text(), "C-55");
    // The stored tax is one text that is split on showing: CST selects Option2, VAT selects
    // Option1, and the part after the dash goes to the rate box. The second order's leading space
    // must not disturb the split.
    EXPECT_TRUE(f.Option2->Value());
    EXPECT_EQ(f.txtvat->Text(), "4");
    EXPECT_EQ((QStringList{f.txtProjNo->Text(), f.txtdrawcharg->Text(), f.txtammdno->Text(), f.txtKindAttn->Text(),
                           f.txtpayment->Text(), f.txtexed->Text(), f.txtfreight->Text(), f.txtoctroi->Text(),
                           f.txtdelsch->Text(), f.txtremark->Text(), f.txtother->Text(), f.txtyourRef->Text()}),
              (QStringList{"P-7", "0", "2", "Mr. Rao", "45 DAYS", "Extra", "Ours", "Nil", "Soon", "Careful", "Tempo",
                           "Ref 1"}));
    EXPECT_TRUE(f.txtrequno->Text().isEmpty()) << "a customer's order number names no requisition";
    EXPECT_EQ(f.fa->Rows(), 2) << "only the sub-contractor's own lines";
    EXPECT_EQ((QStringList{f.fa->TextMatrix(1, 0), f.fa->TextMatrix(1, 1), f.fa->TextMatrix(1, 2), f.fa->TextMatrix(1, 3),
                           f.fa->TextMatrix(1, 4), f.fa->TextMatrix(1, 5), f.fa->TextMatrix(1, 6), f.fa->TextMatrix(1, 7)}),
              (QStringList{"SH-40", "Shaft 40 mm", "EN8", "1", "NOS", "0", "10", "Hardening"}));
    // Halves go to the even digit, so 0.125 shows as 00.12 and the second order's 0.375 as 00.38.
    // The format pads the whole part to two digits.
    EXPECT_EQ(f.txttotalAmt->Text(), "00.12");
    f.Command1[5]->raiseClick();
    show(21);
    EXPECT_TRUE(f.Option1->Value());
    EXPECT_EQ(f.txtvat->Text(), "12.5");
    EXPECT_EQ(f.txttotalAmt->Text(), "00.38");
}

// The orders are laid out so that one condition at a time keeps an order off the list: order 22
// has no lines, 23 lies before the year, and 24 has another type.
TEST_F(SubContractTest, TheFindListHoldsTheYearsWorkOrdersWithLinesOfTheirOwn)
{
    storedOrder(20, "12", Ravi, "2014-06-01", {{200, 1, 10}});
    storedOrder(21, "12", Shree, "2014-06-03", {{200, 1, 10}});
    storedOrder(22, "13", Ravi, "2014-06-05", {});                 // no lines
    storedOrder(23, "14", Ravi, "2014-03-31", {{200, 1, 10}});     // last year
    db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES (24, 'IPO', 30, '12', "
                 "'2014-06-01')");
    // Another order's line carrying 13 does not list work order 13.
    db().execute("INSERT INTO PODetail (entryno, PONO, SRNO, productcode) VALUES (24, '13', 1, 200)");
    FrmSubContractPo &f = wo();
    // Joins number, date, sub-contractor and entry number of each found row. It starts at row 1
    // because row 0 is the heading, so an empty result gives an empty list.
    const auto listed = [&] {
        QStringList out;
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            out << f.MSFlexGrid2->TextMatrix(r, 0) + " " + f.MSFlexGrid2->TextMatrix(r, 1) + " " +
                       f.MSFlexGrid2->TextMatrix(r, 2) + " " + f.MSFlexGrid2->TextMatrix(r, 3);
        return out;
    };
    f.Command1[3]->raiseClick();
    EXPECT_TRUE(f.Combo3->hasControlFocus());
    f.Command1[6]->raiseClick();
    EXPECT_EQ(listed(), (QStringList{"12 01/06/2014 Ravi Engineering Works 20", "12 03/06/2014 Shree Heat Treaters 21"}));
    // This text is close to a list entry but equal to none, so the search runs without a
    // sub-contractor and both orders stay.
    f.cmbcname->setText("Ravi Engg");
    f.Command1[6]->raiseClick();
    EXPECT_EQ(listed().size(), 2) << "a sub-contractor not in the list is ignored";
    f.cmbcname->setText("Shree Heat Treaters");
    f.Command1[6]->raiseClick();
    EXPECT_EQ(listed(), QStringList{"12 03/06/2014 Shree Heat Treaters 21"});
    f.cmbcname->setText("Ravi Engineering Works");
    QStringList numbers;
    for (int i = 0; i < f.Combo3->ListCount(); ++i)
        numbers << f.Combo3->List(i);
    // The number list is wider than the search. It holds 13, which is Ravi's order 22 with its
    // number on a line of order 24, and 14, which belongs to last year.
    EXPECT_EQ(numbers, (QStringList{"12", "13", "14"})) << "the sub-contractor's numbers standing on some line";
    f.Combo3->setText("14");
    f.Command1[6]->raiseClick();
    EXPECT_TRUE(listed().isEmpty()) << "the year limits the search";
    // The heading row opens nothing.
    f.MSFlexGrid2->setRows(1);
    // The number is still 14, so the search finds nothing and the heading is the one row left to
    // select. The frame staying open shows that choosing it does nothing.
    f.Command1[6]->raiseClick();
    f.MSFlexGrid2->Select(0, 0);
    f.findListChoose();
    EXPECT_TRUE(f.Frame1->isVisible());
}

// Runs the delete for three roles against orders that invoices do or do not quote. The question
// comes first, then the right, then the related records, so a refused user has already answered
// Yes.
TEST_F(SubContractTest, DeleteByRoleAndNotWhileALabourInvoiceOfTheSubContractorQuotesIt)
{
    // Both invoices quote number 12. The LI one of party 31 blocks Shree's order 21; the EI one
    // stops nothing, which shows that number, type and party must all fit.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, entrytype, invtype, PONo, partycode) VALUES "
                 "(80, 8, 'Invoice', 'LI', '12', 31), (81, 9, 'Invoice', 'EI', '12', 30)");
    FrmSubContractPo &f = wo();
    const struct {
        const char *name;
        int role;
        int entry, subContractor;
        const char *number;
        QStringList said;
        bool deleted;
    } cases[] = {
        {"role 1", 1, 20, Ravi, "12", {"Are You Sure?", "You Don't Have Rights To Delete Record"}, false},
        {"a labour invoice of the sub-contractor", 3, 21, Shree, "12",
         {"Are You Sure?", "You Have Related Record To This Entry In Other Table. First Delete Those Record."}, false},
        {"role 2, another party's invoice", 2, 22, Ravi, "12", {"Are You Sure?"}, true},
        {"role 3", 3, 23, Shree, "15", {"Are You Sure?"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        storedOrder(c.entry, c.number, c.subContractor, "2014-06-01", {{200, 1, 10}});
        run::CurrentRoleId = c.role;
        show(c.entry);
        dialogs->clear();
        dialogs->answer(vbYes);
        // The OK is for the refusal message. A delete that succeeds shows the question alone and
        // leaves this answer unused.
        dialogs->answer(vbOK);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), c.said);
        // Head and lines must share one fate: both gone after a delete, both kept after a refusal.
        const QString left = c.deleted ? "0" : "1";
        EXPECT_EQ(value("select count(*) from POHeader where entryno=?", {c.entry}), left);
        EXPECT_EQ(value("select count(*) from PODetail where entryno=?", {c.entry}), left);
        // Index 0 reads ADD both when idle and when an order is shown, so index 5 tells the two
        // apart. After a refusal the order is still on the screen and has to be cancelled before
        // the next case.
        EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
        if (c.deleted)
            EXPECT_EQ(f.Command1[5]->Caption(), "EXIT") << "idle after the delete";
        else
            f.Command1[5]->raiseClick();
        // A refused order is still stored. Removing it here keeps its number from meeting the
        // orders of later cases.
        db().execute("DELETE FROM POHeader WHERE entryno=?", {c.entry});
        db().execute("DELETE FROM PODetail WHERE entryno=?", {c.entry});
    }
}

TEST_F(SubContractTest, ThePrintSelectsTheOneWorkOrderOfItsNumberInTheYear)
{
    installReports();
    db().execute("INSERT INTO ClientMaster (ClientCode, Name, Address, Place) VALUES (3, 'TAVRIN ENGINEERING', "
                 "'Plot 7', 'Pune')");
    // Two orders share number 12 in the same year, so number and dates do not single out one of
    // them. The entry number in the selection does.
    storedOrder(20, "12", Ravi, "2014-06-01", {{200, 4, 250}});
    storedOrder(21, "12", Shree, "2014-06-01", {{201, 6, 75}});
    // The print takes the total and its words from the stored head, so both are written here to be
    // looked for in the document.
    db().execute("UPDATE POHeader SET TotalAmt=250, Amtword='Two Hundred Fifty Only', prjno='P-7' WHERE entryno=20");
    db().execute("UPDATE PODetail SET Kg=2.5, SizeDescription='40 x 200' WHERE entryno=20");
    FrmSubContractPo &f = wo();
    show(20);
    dialogs->clear();
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty());
    // The dates bound the year from 1 April 2014 to 31 March 2015, and the type keeps out other
    // kinds of orders with the same number.
    EXPECT_EQ(report.SelectionFormula(),
              "{poheader.podate}>=Date(2014,04,01) and {poheader.podate}<=Date(2015,03,31) and {poheader.pono}='12' "
              "and {POHeader.potype} = 'SPO' and {POHeader.entryno}=20");
    // The year is appended as 14/15, and the blanks, including the last one, belong to the text
    // and are compared with it.
    EXPECT_EQ(report.Formulas(1), "PONoYearWise='PI/ 12 / 14/15 '");
    EXPECT_EQ(report.WindowTitle(), "Purchase Order");
    // Without this the report could show data saved in its own file instead of the present rows.
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\RepoSuppPO.rpt"));
    ASSERT_TRUE(report.lastDocument());
    const reports::Document &doc = *report.lastDocument();
    for (const char *text : {"TAVRIN ENGINEERING", "Ravi Engineering Works", "PI/ 12 / 14/15 ",
                             "ACME FORGINGS PUNE", "C-55", "P-7 ", "SH-40", "Shaft 40 mm", "EN8", "NOS", "2.500", "10.00", "Hardening",
                             "250.00", "40 x 200 ", "Two Hundred Fifty Only", "45 DAYS", "VAT-12.5"})
        EXPECT_TRUE(doc.containsText(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(doc.containsText("Flange 10 mm")) << "the other sub-contractor's order of number 12";

    // A quote in the number reaches the selection written twice.
    f.txtPO->setText("1'2");
    f.Command1[4]->raiseClick();
    // A single quote would end the text literal in the selection early; doubled, it stands for one
    // quote inside the number.
    EXPECT_TRUE(report.SelectionFormula().contains("{poheader.pono}='1''2'"));
    // Without a number nothing is printed.
    f.txtPO->setText("");
    dialogs->clear();
    dialogs->answer(vbOK);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Select PO Number"});
}

TEST_F(SubContractTest, ASaveOffersThePreview)
{
    installReports();
    FrmSubContractPo &f = wo();
    startOrder("Ravi", "7");
    typeLine(1, "SH-40", "Shaft 40 mm", "4", "100");
    dialogs->clear();
    // The three answers are used in the order of the prompts: Yes to the save, OK to the notice,
    // Yes to the preview. The last one runs the print from within the save, after which the screen
    // is idle.
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully", "Preview Purchase Order..."}));
    EXPECT_EQ(report.Formulas(1), "PONoYearWise='PI/ 7 / 14/15 '");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("Shaft 40 mm"));
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

} // namespace

// The supplier order screen as a whole: its five states, the settings that hide or lock fields,
// the key chain, the find list and the showing of a stored order, the release by an
// administrator and the print.

#include "tests/purchase/supplierorderfixture.h"

#include "platform/reports/pagemodel.h"

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Drives one supplier order form with clicks, keys and focus changes, then compares the controls,
// the stored rows and what the report object received with fixed expectations. The main buttons
// are one array whose captions change with the state: index 0 reads ADD or SAVE, and index 5 reads
// EXIT or CANCEL. The tests therefore click by index and compare by caption. Orders are put into
// the tables by storedOrder or plain SQL, and settings are normally in place before po() opens the
// screen. dialogs queues the answers to message boxes and records their texts, so it is cleared
// before a step whose prompts are compared.
QStringList enabledButtons(frmPOIssue &f)
{
    QStringList on;
    for (int i = 0; i <= 5; ++i)
        if (f.Command1[i]->isEnabled())
            on << f.Command1[i]->Caption();
    return on;
}

TEST_F(SupplierOrderTest, TheToolbarAndTheAreasFollowTheFiveStates)
{
    storedOrder();
    frmPOIssue &f = po();
    // One row of the state table. entry applies to both frames together. toolbar holds the
    // captions of the enabled buttons in index order, so it fails on a wrong caption as well as on
    // a wrong enabled flag. Buttons 3 and 5 are also read directly, because a caption has to be
    // right even while its button is disabled.
    const auto check = [&](const char *state, bool entry, const QStringList &toolbar, bool find, const char *five) {
        SCOPED_TRACE(state);
        EXPECT_EQ(f.frmHeader->isEnabled(), entry);
        EXPECT_EQ(f.frmDetail->isEnabled(), entry);
        EXPECT_EQ(enabledButtons(f), toolbar);
        EXPECT_EQ(f.Frame1->isVisible(), find);
        EXPECT_EQ(f.Command1[5]->Caption(), five);
        EXPECT_EQ(f.Command1[3]->Caption(), "VIEW");
    };
    check("browse", false, {"ADD", "VIEW", "EXIT"}, false, "EXIT");
    f.Command1[0]->raiseClick();
    check("new order", true, {"SAVE", "CANCEL"}, false, "CANCEL");
    // CANCEL drops the new order and returns to browse, where VIEW is enabled again. Without this
    // click the next one would land on a disabled button.
    f.Command1[5]->raiseClick();
    f.Command1[3]->raiseClick();
    check("finding", false, {"CANCEL"}, true, "CANCEL");
    // A disabled button 0 is missing from the toolbar list, so its caption is read here to show
    // that the SAVE of the abandoned order has turned back into ADD.
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    // Button 7 belongs to the find area, outside the range enabledButtons reads. It hides Frame1
    // but does not end the finding state: CANCEL remains the single enabled button.
    f.Command1[7]->raiseClick();
    check("finding, list closed", false, {"CANCEL"}, false, "CANCEL");
    f.Command1[3]->setEnabled(false);
    f.Command1[5]->raiseClick();
    show(678);
    check("order shown", false, {"EDIT", "DELETE", "PRINT", "CANCEL"}, false, "CANCEL");
    f.Command1[1]->raiseClick();
    check("edit", true, {"SAVE", "PRINT", "CANCEL"}, false, "CANCEL");
    // CANCEL during an edit goes straight to browse, not back to the order as it was shown before
    // the edit.
    f.Command1[5]->raiseClick();
    check("browse again", false, {"ADD", "VIEW", "EXIT"}, false, "EXIT");
}

TEST_F(SupplierOrderTest, SettingsHideTheReleaseRequisitionAndCloseAndLockTheNumber)
{
    {
        // The block ends the scope of this reference, so a second f can be bound to the screen
        // opened after reopenScreens().
        frmPOIssue &f = po();
        EXPECT_FALSE(f.Framelogine->Visible()) << "A is N";
        EXPECT_FALSE(f.Frame2->Visible()) << "requno is false";
        EXPECT_TRUE(f.fa->ColHidden(frmPOIssue::ColClose)) << "G is N";
        EXPECT_TRUE(f.fa->ColHidden(frmPOIssue::ColSerial));
        EXPECT_FALSE(f.txtPO->Locked());
        EXPECT_EQ(f.txtPassword->PasswordChar(), "*");
    }
    reopenScreens();
    // The settings are written between reopenScreens() and po(), so the next screen opens with
    // them. A shows Framelogine, requno shows Frame2, G brings back the ColClose column and invno
    // locks txtPO. Note that requno is given as 1 while the other three take "Y".
    setting("A", "Y");
    setting("requno", 1);
    setting("G", "Y");
    setting("invno", "Y");
    frmPOIssue &f = po();
    EXPECT_TRUE(f.Framelogine->Visible());
    EXPECT_TRUE(f.Frame2->Visible());
    EXPECT_FALSE(f.fa->ColHidden(frmPOIssue::ColClose));
    EXPECT_TRUE(f.txtPO->Locked());
}

TEST_F(SupplierOrderTest, TheKeyChainMovesThroughTheHeaderAndTheTerms)
{
    frmPOIssue &f = po();
    f.Command1[0]->raiseClick();
    EXPECT_TRUE(f.cmbcustname->hasControlFocus());
    QString search;
    // Prepares the answer to the lookup and captures the text it was opened with. It must come
    // before the key press that opens the lookup.
    pickInLookup("", &search);
    int key = 'S';
    f.cmbcustname->KeyPress(key);
    EXPECT_EQ(search, "S") << "the key starts the search";
    EXPECT_EQ(f.cmbcustname->Text(), "Steel Traders");
    EXPECT_EQ(f.SupplierCode, Steel);
    // The move on to txtammdno is checked after the form has been activated again, not directly
    // after the pick.
    reactivate(f);
    EXPECT_TRUE(f.txtammdno->hasControlFocus());
    // Each row names a start, a key and the control that must have the focus afterwards. Enter
    // leads forward, and Up or Left mostly lead back: Enter on txtammdno reaches txtbuyername,
    // Left on txtbuyername returns. The rows don't build on each other, so a row can be added
    // anywhere.
    const struct {
        forms::Control *from;
        int key;   // 0: Enter
        forms::Control *to;
    } hops[] = {
        {f.txtammdno, 0, f.txtbuyername},          {f.txtbuyername, 0, f.txtKindAttn},
        {f.txtKindAttn, forms::vbKeyUp, f.txtbuyername}, {f.txtbuyername, forms::vbKeyLeft, f.txtammdno},
        {f.txtammdno, forms::vbKeyLeft, f.cmbcustname}, {f.txtPO, 0, f.txtbuyername},
        {f.txtKindAttn, 0, f.fa},                  {f.txtpayment, 0, f.txtexed},
        {f.txtexed, forms::vbKeyDown, f.cmbTax},   {f.txtfreight, 0, f.txtremark},
        {f.txtremark, 0, f.txtoctroi},             {f.txtoctroi, 0, f.txtother},
        {f.txtother, 0, f.txtpandf},               {f.txtpandf, 0, f.txtdelsch},
        {f.txtdelsch, 0, f.Command2},              {f.txtdelsch, forms::vbKeyRight, f.Command1[0]},
        {f.txtfreight, forms::vbKeyUp, f.cmbTax},  {f.txtpayment, forms::vbKeyLeft, f.fa},
    };
    f.FRMTERM->setVisible(true);
    for (const auto &h : hops) {
        SCOPED_TRACE(h.from->Name().toStdString() + " to " + h.to->Name().toStdString());
        h.from->SetFocus();
        // Enter arrives as a character through KeyPress, while the arrow keys produce no character
        // and come through KeyDown. The value 0 in the table selects the first path.
        if (h.key == 0) {
            int k = forms::vbKeyReturn;
            h.from->KeyPress(k);
        } else {
            int k = h.key;
            h.from->KeyDown(k, 0);
        }
        EXPECT_TRUE(h.to->hasControlFocus());
    }
    f.txtbuyername->SetFocus();
    EXPECT_EQ(f.txtbuyername->BackColor(), 0x000000u) << "white on black while focused";
    // Moving the focus away is what restores the colour, so this call has to stand between the two
    // colour checks.
    f.txtKindAttn->SetFocus();
    EXPECT_EQ(f.txtbuyername->BackColor(), 0xC0DCE3u);
}

TEST_F(SupplierOrderTest, TheFindListShowsOrdersWithTheirOwnLinesHighestNumberFirst)
{
    // The numbers are chosen to expose a wrong sort. Compared as text, "9" would come before "45",
    // and by entry number 679 would come before 678. The expected list, 45 and then 9, fits only a
    // descending numeric order of the PO number.
    storedOrder(678, "45");
    storedOrder(679, "9", Metal);
    storedOrder(680, "50", Steel, "2011-06-01");   // last year
    // An order without lines, of the number of another order's lines: not listed.
    db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PONUMBER, PoDate) VALUES "
                 "(681, 'IPO', 21, '45', 45, '2012-07-01')");
    // Gives one order a release mark and a user, so that the fourth and sixth columns are seen
    // both filled and empty. The code 5 has to appear as the user's name, ADMIN.
    db().execute("UPDATE POHeader SET poactive='Y', usercode=5 WHERE entryno=679");
    frmPOIssue &f = po();
    f.Command1[3]->raiseClick();
    std::vector<QStringList> listed;
    // Row 0 holds the headings, so the orders start at row 1.
    for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << f.MSFlexGrid2->TextMatrix(r, c);
        listed.push_back(cells);
    }
    EXPECT_EQ(listed, (std::vector<QStringList>{{"45", "15/06/2012", "Steel Traders", "", "678", ""},
                                                {"9", "15/06/2012", "Metal Mart", "Y", "679", "ADMIN"}}));
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(0, 0).trimmed(), "PO NO");

    // A supplier alone with the dates empty: all its orders.
    f.cmbcname->setText("Steel Traders");
    EXPECT_EQ(f.Combo3->ListCount(), 2);
    // With null dates the period no longer limits the list, so order 680 of 2011 joins in. Three
    // rows are the heading and two orders; the Metal order is kept out by the supplier. 680 stands
    // first because its number 50 is above 45.
    f.DTPicker2->setValue(rt::Variant::null());
    f.DTPicker3->setValue(rt::Variant::null());
    f.Command1[6]->raiseClick();
    EXPECT_EQ(f.MSFlexGrid2->Rows(), 3);
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 4), "680");
}

TEST_F(SupplierOrderTest, AShownOrderShowsItsStoredFiguresAndTerms)
{
    storedOrder();
    // The order points to this requisition by entry number 4, but the requisition is dated in the
    // year before the order's. Its number 17 must therefore not appear, and txtrequno shows "0".
    db().execute("INSERT INTO Requhead (entryno, Requno, Requdate, clientcode) VALUES (4, 17, '2011-06-01', 3)");
    db().execute("UPDATE POHeader SET vat='VAT 5', poactive='Y', requentryno='4', txtpandf='Packing extra', "
                 "drawingPer=2.5, remark='Urgent', YourRef='Qtn 7', KindAttn='Mr. Rao', amendmentno=3 WHERE entryno=678");
    frmPOIssue &f = po();
    show(678);
    EXPECT_EQ(f.cmbcustname->Text(), "Steel Traders");
    EXPECT_EQ(f.cmbTax->Text(), "Purchase VAT 12.5%");
    EXPECT_EQ(f.txtPO->Text(), "45");
    EXPECT_EQ(f.txtEntryno->Text(), "678");
    EXPECT_TRUE(f.Option1->Value()) << "VAT from the stored text";
    // The 5 in the stored "VAT 5" is not carried into the amount box. The second half of the test
    // stores a bare "125", which selects Option2 and is shown as it is.
    EXPECT_EQ(f.txtvat->Text(), "0");
    EXPECT_EQ(f.CheckBox1->Value(), forms::vbChecked);
    EXPECT_EQ(f.txtrequno->Text(), "0") << "a requisition of another year";
    EXPECT_EQ(f.txtpandf->Text(), "Packing extra");
    EXPECT_EQ(f.txtdrawcharg->Text(), "2.5");
    EXPECT_EQ(f.txtammdno->Text(), "3");
    EXPECT_EQ(f.txttotalAmt->Text(), "325.00");
    // Column 6 is left out of the comparison. The amount in column 7 agrees with quantity and
    // rate: 10 × 12.5 = 125.
    const QStringList line = {f.fa->TextMatrix(1, 0), f.fa->TextMatrix(1, 1), f.fa->TextMatrix(1, 2),
                              f.fa->TextMatrix(1, 3), f.fa->TextMatrix(1, 4), f.fa->TextMatrix(1, 5),
                              f.fa->TextMatrix(1, 7), f.fa->TextMatrix(1, 8)};
    EXPECT_EQ(line, (QStringList{"RM-10", "MS Round 10 mm", "EN8", "10", "KG", "12.5", "125", "N"}));
    f.Command1[5]->raiseClick();

    db().execute("UPDATE POHeader SET vat='125', poactive=NULL WHERE entryno=678");
    // Orders without lines are not listed by the find list, so one blank line stands in while
    // show(678) runs. It is then deleted and showrecord is called directly, which refills the
    // screen from a header that has no lines at all.
    db().execute("DELETE FROM PODetail WHERE entryno=678");
    db().execute("INSERT INTO PODetail (entryno, PONO, SRNO, productcode, quantity) VALUES (678, '45', 1, 0, 0)");
    show(678);
    db().execute("DELETE FROM PODetail");
    f.showrecord("select * from POHeader where entryno=?", {678});
    EXPECT_TRUE(f.Option2->Value()) << "CST otherwise";
    EXPECT_EQ(f.txtvat->Text(), "125");
    EXPECT_EQ(f.CheckBox1->Value(), forms::vbUnchecked);
    EXPECT_EQ(f.fa->Rows(), 2) << "one empty line";
    // The text for an order without lines is exactly "00.00", unlike the two-decimal form of a
    // computed total such as "325.00".
    EXPECT_EQ(f.txttotalAmt->Text(), "00.00");
}

TEST_F(SupplierOrderTest, AddForgetsTheRequisitionOfTheOrderShownBefore)
{
    storedOrder();
    db().execute("UPDATE POHeader SET requentryno='4' WHERE entryno=678");
    frmPOIssue &f = po();
    show(678);
    // Shows that the form member really holds 4 before the new order begins. Without this check
    // the test could pass without anything having been there to forget.
    EXPECT_EQ(f.RequisitionEntry, 4);
    f.Command1[5]->raiseClick();
    startOrder("Metal", "60");
    addLine(1, "MS Round 10", "1");
    save();
    // Read from the table, not from the form: the same form object served both orders, and a 4
    // left in its member would have been stored with order 60.
    EXPECT_EQ(value("select requentryno from POHeader where PONo='60'"), "0");
}

// Adds to the base fixture an order ready for release and printing. A is set to "Y" before a test
// opens the screen, which makes release a condition for printing. The quotes in YourRef and remark
// are there to see that such text reaches the printed page unchanged, and the ClientMaster row
// supplies the heading of the print.
class SupplierOrderReleaseTest : public SupplierOrderTest {
protected:
    void SetUp() override
    {
        SupplierOrderTest::SetUp();
        setting("A", "Y");
        storedOrder();
        db().execute("UPDATE POHeader SET YourRef='Qtn ''7''', remark='Deliver \"early\"', "
                     "Amtword='Three Hundred Twenty Five Only' WHERE entryno=678");
        db().execute("INSERT INTO ClientMaster (ClientCode, Name, Address, Place) VALUES "
                     "(3, 'TAVRIN ENGINEERING', 'Plot 7, MIDC', 'Pune')");
    }
    void release(frmPOIssue &f, const char *user, const char *password)
    {
        f.cmbUserName->setText(user);
        f.txtPassword->setText(password);
        // Drops earlier messages, so that prompts() afterwards holds those of this attempt alone.
        dialogs->clear();
        f.Command5->raiseClick();
    }
};

TEST_F(SupplierOrderReleaseTest, OnlyAnAdministratorWithTheRightPasswordReleases)
{
    frmPOIssue &f = po();
    editOrder(678);
    // The order of the rows matters. The refused attempts come first and expect poactive to be
    // still null; the one that succeeds is last, since it changes the stored order for good. All
    // refusals give the same message, whichever part of the login was wrong.
    const struct {
        const char *name, *user, *password, *message, *poactive;
    } attempts[] = {
        {"a manager (role 2) with the password", "MANAGER", "release7", "CHECK THE PASSWARD", "<null>"},
        {"the administrator with a wrong password", "ADMIN", "release8", "CHECK THE PASSWARD", "<null>"},
        {"nobody", "NOBODY", "release7", "CHECK THE PASSWARD", "<null>"},
        {"the administrator", "ADMIN", "release7", "PO IN ACTIVE FOR NEXT PROCESS", "Y"},
    };
    for (const auto &a : attempts) {
        SCOPED_TRACE(a.name);
        release(f, a.user, a.password);
        EXPECT_EQ(prompts(), QStringList{a.message});
        EXPECT_EQ(messages().front().icon(), 0);
        EXPECT_EQ(value("select poactive from POHeader where entryno=678"), a.poactive);
        EXPECT_EQ(f.txtPassword->Text(), "") << "every attempt empties the box";
    }
    // The order was opened for editing before it was released. Saving it now must not write the
    // earlier, unreleased state over the "Y".
    save();
    EXPECT_EQ(value("select poactive from POHeader where entryno=678"), "Y") << "an edited order stays released";

    startOrder("Metal", "60");
    // The login is right, but order 60 has no stored row to mark yet. The count below stays at 1,
    // the order released before.
    release(f, "ADMIN", "release7");
    EXPECT_EQ(prompts(), QStringList{"This PO Is Not Saved Yet: Save The PO First, Then Release It"});
    EXPECT_EQ(value("select count(*) from POHeader where poactive='Y'"), "1");
}

TEST_F(SupplierOrderReleaseTest, AnOrderPrintsOnlyOnceReleasedWithItsNumberOfTheYear)
{
    installReports();
    frmPOIssue &f = po();
    // A new order, previewed after its save: not released yet.
    startOrder("Metal", "60");
    addLine(1, "MS Round 10", "1");
    dialogs->clear();
    // The four answers are used in the order of the prompts compared below: save, confirmation,
    // preview, refusal.
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully", "Preview Purchase Order...",
                                      "Select PO Number not Active"}));
    EXPECT_FALSE(report.lastDocument());

    db().execute("UPDATE POHeader SET poactive='Y' WHERE entryno=678");
    show(678);
    dialogs->clear();
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(report.SelectionFormula(), "{poheader.pono}='45' AND {poheader.ENTRYNO}=678 ");
    // The formula puts the year 12/13 before the order number 45. The selection above uses the
    // bare number together with the entry number.
    EXPECT_EQ(report.Formulas(1), "PONoYearWise='12/13/45'");
    EXPECT_EQ(report.WindowTitle(), "Purchase Order");
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\RepoIssuePO.rpt"));
    ASSERT_TRUE(report.lastDocument());
    const reports::Document &doc = *report.lastDocument();
    for (const char *text : {"TAVRIN ENGINEERING", "PURCHASE ORDER", "Steel Traders", "12/13/45", "RM-10",
                             "MS Round 10 mm", "EN8", "KG", "10.000", "12.50", "125.00", "RM-20", "200.00", "325.00",
                             "Three Hundred Twenty Five Only", "Purchase VAT 12.5%", "30 DAYS", "Qtn '7'",
                             "Deliver \"early\""})
        EXPECT_TRUE(doc.containsText(QString::fromLatin1(text))) << text;

    // Released orders only while A is "Y"; any order otherwise.
    db().execute("UPDATE POHeader SET poactive=NULL");
    // The update above has no condition, so it takes the release from every order. The shown
    // order, printable a moment ago, is now refused, which means that the print looks at the
    // stored mark.
    dialogs->clear();
    dialogs->answer(vbOK);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Select PO Number not Active"});
    // Changed while the screen is open. The next click prints an order that is still unreleased,
    // so the setting counts at the moment of printing.
    setting("A", "N");
    f.txtPO->setText("45 ");   // as typed: the selection trims it, the year's number does not
    dialogs->clear();
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(report.SelectionFormula(), "{poheader.pono}='45' AND {poheader.ENTRYNO}=678 ");
    EXPECT_EQ(report.Formulas(1), "PONoYearWise='12/13/45 '");
}

TEST_F(SupplierOrderReleaseTest, AQuoteInTheOrderNumberReachesTheSelectionWrittenTwice)
{
    installReports();
    db().execute("UPDATE POHeader SET PONo='Q''1', poactive='Y' WHERE entryno=678");
    // The number is stored with the lines as well as the header, so both tables are changed
    // together. In SQL the doubled quote stands for one, and the stored number is Q'1.
    db().execute("UPDATE PODetail SET PONO='Q''1' WHERE entryno=678");
    frmPOIssue &f = po();
    show(678);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "{poheader.pono}='Q''1' AND {poheader.ENTRYNO}=678 ");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("12/13/Q'1"));
    // Text from an order line shows that the doubled quote in the selection still matched the
    // stored number; the number in the heading alone would not prove that.
    EXPECT_TRUE(report.lastDocument()->containsText("MS Round 10 mm"));
}

} // namespace

// The goods inward screen as a whole: the picks of open order lines, the line arithmetic and the
// rate check, the grid's keys, the find list, the prints and the print work table, the states,
// the drill-down and the key chain.

#include "tests/purchase/goodsinwardfixture.h"

#include "common/screenregistry.h"
#include "common/screens.h"
#include "purchase/purchasescreens.h"

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Reads the toolbar state as the captions of its enabled buttons, in index order. Buttons 0 and 5
// change caption with the state (ADD or SAVE, EXIT or CANCEL), so one list checks both what is
// enabled and what it is called. The find frame's own buttons, 6 and 7, are left out.
QStringList enabledButtons(frmGINEntry &f)
{
    QStringList on;
    for (int i = 0; i <= 5; ++i)
        if (f.Command1[i]->isEnabled())
            on << f.Command1[i]->Caption();
    return on;
}

TEST_F(GoodsInwardTest, ThePickOffersOnlyOpenLinesOfReleasedOrders)
{
    // Order 46 (not released) and order 47 (released, its line served) of Steel; order 48 of Metal.
    storedOrder(679, "46");
    db().execute("UPDATE POHeader SET poactive=NULL WHERE entryno=679");
    storedOrder(680, "47");
    db().execute("UPDATE POHeader SET poactive='Y' WHERE entryno=680");
    // Only the balance is set to zero here, so that alone has to keep order 47 off the list; its
    // header is released like that of order 45.
    db().execute("UPDATE PODetail SET BalQty=0 WHERE entryno=680");
    storedOrder(681, "48", Metal);
    db().execute("UPDATE POHeader SET poactive='Y' WHERE entryno=681");
    frmGINEntry &f = gin();
    startNote("Steel", "DC-1");
    // Runs the statement of the last lookup again and lists its rows as order/line. It needs a
    // pickLine before it, as that is what leaves the statement in the lookup window.
    const auto offered = [&] {
        data::Recordset rs(db(), FrmFindWindow().LookupSql);
        QStringList orders;
        for (; !rs.EOF(); rs.MoveNext())
            orders << rs.value(2).toString() + QLatin1Char('/') + rs.value(10).toString();
        return orders;
    };
    pickLine(1, "RM-20");
    EXPECT_EQ(offered(), (QStringList{"45/1", "45/2"}));
    const QStringList picked = {f.fa->TextMatrix(1, 0), f.fa->TextMatrix(1, 1), f.fa->TextMatrix(1, 2),
                                f.fa->TextMatrix(1, 3), f.fa->TextMatrix(1, 7), f.fa->TextMatrix(1, 9),
                                f.fa->TextMatrix(1, 10), f.fa->TextMatrix(1, 11), f.fa->TextMatrix(1, 13)};
    EXPECT_EQ(picked, (QStringList{"RM-20", "MS Round 20 mm", "5", "40", "5", "45", "15/06/2012", "2", "N"}));
    EXPECT_EQ(f.txtPO->Text(), "45");
    EXPECT_EQ(f.dtppodt->date(), rt::Date::fromYmd(2012, 6, 15));

    setting("A", "N");
    db().execute("UPDATE POHeader SET PoDate='2012-06-16' WHERE entryno=679");
    pickLine(2, "RM-10");
    EXPECT_EQ(offered(), (QStringList{"45/1", "45/2", "46/1", "46/2"})) << "A N: unreleased orders too";
}

TEST_F(GoodsInwardTest, LinesOfTwoOrdersLeaveTheHeaderOnTheLast)
{
    storedOrder(679, "46", Steel, "2012-06-16");
    db().execute("UPDATE POHeader SET poactive='Y'");
    // Order 46 gets an item that order 45 lacks. With RM-10 on both, the second pick would be
    // refused as a repeated item.
    db().execute("UPDATE PODetail SET productcode=202 WHERE entryno=679 AND SRNO=1");
    frmGINEntry &f = gin();
    startNote("Steel", "DC-1");
    pickLine(1, "RM-10");
    EXPECT_EQ(f.txtPO->Text(), "45");
    pickLine(2, "BO-1");
    EXPECT_EQ(f.txtPO->Text(), "46");
    EXPECT_EQ(f.dtppodt->date(), rt::Date::fromYmd(2012, 6, 16));
    EXPECT_EQ(f.fa->TextMatrix(1, frmGINEntry::ColPoNo), "45");
    EXPECT_EQ(f.fa->TextMatrix(2, frmGINEntry::ColPoNo), "46");
}

TEST_F(GoodsInwardTest, TheSameItemTwiceIsRefusedUnlessMultiItemsAllowsIt)
{
    frmGINEntry &f = gin();
    startNote("Steel", "DC-1");
    pickLine(1, "RM-10");
    dialogs->clear();
    dialogs->answer(vbOK);
    pickLine(2, "RM-10");
    EXPECT_EQ(prompts(), QStringList{"Already Entered This Item.."});
    // The refused pick leaves its row empty, so the same row can be picked again below.
    EXPECT_EQ(f.fa->TextMatrix(2, 0), "");
    // The switch is changed under the open screen and has to count at the next pick, without the
    // screen being opened again.
    setting("multiitems", "Y");
    dialogs->clear();
    pickLine(2, "RM-10");
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(f.fa->TextMatrix(2, 0), "RM-10");
}

TEST_F(GoodsInwardTest, AnEditWorksOutOkQtyAndAmountAndChecksTheRate)
{
    frmGINEntry &f = gin();
    startNote("Steel", "DC-1");
    // The total is blank until something works it out; calTotal on a grid without quantities then
    // writes a formatted zero.
    EXPECT_EQ(f.txtTotal->Text(), "");
    f.calTotal();
    EXPECT_EQ(f.txtTotal->Text(), "00.00");
    // More rejected than received is only worked out here, not refused: 10 - 12 = -2 accepted, and
    // -2 x 12.5 = -25. The refusal comes at the save.
    receive(1, "RM-10", "10", "12");
    EXPECT_EQ(f.fa->TextMatrix(1, frmGINEntry::ColOkQty), "-2");
    EXPECT_EQ(f.fa->TextMatrix(1, frmGINEntry::ColAmount), "-25");
    setCell(1, frmGINEntry::ColRejQty, "9.56");
    // 10 - 9.56 = 0.44 accepted, and 0.44 x 12.5 = 5.50. The total's format pads to two digits
    // before the point.
    EXPECT_EQ(f.txtTotal->Text(), "05.50");
    const struct {
        const char *rate;
        bool warned;
    } rates[] = {{"12.5", false}, {"12.51", true}, {"12", false}};
    // The order's rate is 12.5. An equal or lower rate passes in silence and only a higher one
    // brings the message, which warns but does not put the old rate back.
    for (const auto &r : rates) {
        SCOPED_TRACE(r.rate);
        dialogs->clear();
        if (r.warned)
            dialogs->answer(vbOK);
        setCell(1, frmGINEntry::ColRate, r.rate);
        EXPECT_EQ(prompts(), r.warned ? QStringList{"Can not rate match to purchase order "} : QStringList{});
        EXPECT_EQ(f.fa->TextMatrix(1, frmGINEntry::ColRate), r.rate) << "the typed rate stays";
    }
}

TEST_F(GoodsInwardTest, TheGridsKeysCtrlSAndDelete)
{
    frmGINEntry &f = gin();
    startNote("Steel", "DC-1");
    receive(1, "RM-10", "4");
    receive(2, "RM-20", "1");
    for (int col : {frmGINEntry::ColItemCode, frmGINEntry::ColDescription}) {
        int key = 'x';
        // The handler gets the key by reference, and setting it to 0 swallows it. Item and
        // description come from the pick, so typing over them could part them from the order line.
        f.fa->KeyPressEdit(1, col, key);
        EXPECT_EQ(key, 0) << col;
    }
    f.fa->Select(1, frmGINEntry::ColPoQty);
    int key = '7';
    f.fa->KeyPress(key);
    EXPECT_EQ(key, 0) << "the ordered quantity is not typed";

    f.fa->Select(1, frmGINEntry::ColChlnQty);
    dialogs->clear();
    dialogs->answer(vbYes);
    int del = forms::vbKeyDelete;
    f.fa->KeyDown(del, 0);
    EXPECT_EQ(prompts(), QStringList{"Delete Selected Item"});
    EXPECT_EQ(messages().front().icon(), forms::vbQuestion);
    // The row is taken out, not blanked: RM-20 moves up from row 2 to row 1.
    EXPECT_EQ(f.fa->TextMatrix(1, 0), "RM-20");

    dialogs->clear();
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    dialogs->answer(vbNo);
    // 19 is the character code that Ctrl+S sends, S being the 19th letter. It runs the same save
    // as the button, with its three questions answered above.
    int ctrlS = 19;
    f.fa->Select(1, frmGINEntry::ColChlnQty);
    f.fa->KeyPress(ctrlS);
    EXPECT_EQ(prompts().value(1), "Record Updated Successfully");
    // The deleted RM-10 must not reach the file; only the line that moved up is stored.
    EXPECT_EQ(rows("select materialcode, okqty from GINdetl"), (std::vector<QStringList>{{"201", "1"}}));
}

TEST_F(GoodsInwardTest, TheFindListNarrowsByNumberSupplierAndDates)
{
    // Entry 1 lies in an earlier month, entry 4 belongs to company 2 and entry 5 is of another
    // kind, so a plain VIEW leaves entries 2 and 3.
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, chlnno, supCode, pono, entrytype, clientcode, usercode) VALUES "
                 "(1, 12, '2012-04-10', 'A', 20, '45', 'AgPO', 3, 5), (2, 13, '2012-06-10', 'B', 20, '45', 'AgPO', 3, 1), "
                 "(3, 14, '2012-06-11', 'C', 21, '', 'AgPO', 3, 1), (4, 15, '2012-06-12', 'D', 20, '', 'AgPO', 2, 1), "
                 "(5, 16, '2012-06-13', 'E', 20, '', 'Inward', 3, 1)");
    frmGINEntry &f = gin();
    const auto listed = [&] {
        QStringList entries;
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            entries << f.MSFlexGrid2->TextMatrix(r, 0);
        return entries;
    };
    f.Command1[3]->raiseClick();
    EXPECT_EQ(listed(), (QStringList{"3", "2"})) << "the month's notes of the company, highest number first";
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 3), "Metal Mart");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 2), "11/06/2012") << "the note's date as a day";
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 5), "") << "a note without its order's date";

    f.Combo2->setText("12");
    f.Command1[6]->raiseClick();
    EXPECT_EQ(listed(), QStringList{"1"}) << "a number alone lifts the dates";
    // An empty upper number takes the lower one, so a single number searches the range 12 to 12.
    EXPECT_EQ(f.Combo3->Text(), "12");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 7), "ADMIN");

    f.Combo2->setText("");
    // The search before filled this box itself; left at 12, it would still limit the search by
    // supplier.
    f.Combo3->setText("");
    f.txtsuppname->setText("Steel Traders");
    f.Command1[6]->raiseClick();
    // Entry 1 is from Steel Traders too, but its April date keeps it out.
    EXPECT_EQ(listed(), QStringList{"2"}) << "a supplier alone keeps the dates";
    f.txtsuppname->setText("Nobody");
    f.Command1[6]->raiseClick();
    // A name that matches no supplier must give an empty list, not one with the supplier filter
    // dropped.
    EXPECT_TRUE(listed().isEmpty());

    // A note without lines shows one empty line.
    f.txtsuppname->setText("");
    f.Command1[6]->raiseClick();
    // Row 0 holds the headings and the list runs 3, 2, so row 2 is entry 2.
    f.MSFlexGrid2->Select(2, 1);
    f.findListChoose();
    EXPECT_EQ(f.EntryNo, 2);
    EXPECT_EQ(f.txtginno->Text(), "13");
    EXPECT_EQ(f.cmbCustName->Text(), "Steel Traders");
    EXPECT_EQ(f.fa->Rows(), 2);
    EXPECT_EQ(f.txtTotal->Text(), "00.00");
    EXPECT_EQ(enabledButtons(f), (QStringList{"EDIT", "DELETE", "VIEW", "PRINT", "CANCEL"}));
}

TEST_F(GoodsInwardTest, ThePrintsSelectTheNoteShown)
{
    copyTemplates({"RptGin1.rpt"});
    useReportControl(report);
    run::ReportPassword = QStringLiteral("secret");
    db().execute("INSERT INTO ClientMaster (ClientCode, Name) VALUES (3, 'TAVRIN ENGINEERING')");

    frmGINEntry &f = gin();
    startNote("Steel", "DC-77");
    receive(1, "RM-10", "8", "1");
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully", "Take Preview?"}));
    // The entry number is part of the selection because typed note numbers may repeat within a
    // year. The text is compared to the letter, spaces included.
    EXPECT_EQ(report.SelectionFormula(), " {GinHead.Ginno}=1 and  {GinHead.EntryNo}=1 and {GinHead.Gindate}=Date(2012,06,20)");
    EXPECT_EQ(report.Password(), "secret");
    EXPECT_EQ(report.WindowTitle(), "GIN Register");
    EXPECT_EQ(report.Formulas(0), "");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\RptGin1.rpt"));
    ASSERT_TRUE(report.lastDocument());
    // 8 received less 1 rejected gives 7 accepted, and 7 x 12.50 = 87.50; the 10.000 is the
    // ordered quantity.
    for (const char *text : {"TAVRIN ENGINEERING", "GOODS INWARD NOTE", "Steel Traders", "DC-77", "RM-10", "MS Round 10 mm",
                             "10.000", "8.000", "1.000", "7.000", "12.50", "87.50"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;

    // The report control is shared by all the prints here and would still hold the password of the
    // first, so it is cleared to show what PRINT itself sets.
    report.setPassword(QString());
    showNote(1);
    dialogs->clear();
    dialogs->answer(vbYes);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    EXPECT_EQ(report.SelectionFormula(), " {GinHead.Ginno}=1 and  {GinHead.EntryNo}=1 and {GinHead.Gindate}=Date(2012,06,20)");
    EXPECT_EQ(report.Password(), "") << "only the print after a save sets it";
    dialogs->answer(vbYes);
    f.Command2->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), " {GinHead.Ginno}=1  and {GinHead.entryno}=1 and {GinHead.Gindate}=Date(2012,06,20)");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("DC-77"));
}

TEST_F(GoodsInwardTest, ThePrintTableHoldsTheNoteShownOnly)
{
    // Note 7 (entry 90) quotes order 45, whose RM-10 stands on two lines; another note 7 of
    // another kind and an empty challan of a note quoting no order of its items.
    db().execute("INSERT INTO PODetail (entryno, PONO, SRNO, productcode, quantity, RawSize, Sizedescription) VALUES "
                 "(678, '45', 3, 200, 4, '10 dia', 'bright')");
    db().execute("UPDATE PODetail SET RawSize='12 dia' WHERE entryno=678 AND SRNO=1");
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, chlnno, supCode, pono, entrytype, clientcode, totalAmt) VALUES "
                 "(90, 7, '2012-06-20', '', 20, '45', 'AgPO', 3, 50), (91, 7, '2012-06-21', 'X', 20, '45', 'Inward', 3, 0), "
                 "(92, 8, '2012-06-22', 'Y', 20, '99', 'AgPO', 3, 0)");
    db().execute("INSERT INTO GINdetl (entryno, ginno, srno, materialcode, okqty, poqty) VALUES "
                 "(90, 7, 1, 200, 4, 10), (91, 7, 1, 201, 1, 5), (92, 8, 1, 200, 1, 1)");
    frmGINEntry &f = gin();
    f.txtginno->setText("7");
    f.EntryNo = 90;
    // Works from the number and entry on the screen, which is why both are set by hand without
    // opening the note.
    f.FillTmpGIRN();
    // The note's one line meets two order lines of its item, 1 and 3, and gives a row for each,
    // with the accepted 4 and the header's total repeated. The empty challan is written as 0, and
    // entry 91 stays out despite its equal number.
    EXPECT_EQ(rows("select GINno, Productcode, okqty, SIZE1, SIZE2, chlnno, PARTYCODE, totalamt from TmpGIRN order by seq"),
              (std::vector<QStringList>{{"7", "200", "4", "12 dia", "<null>", "0", "20", "50"},
                                        {"7", "200", "4", "10 dia", "bright", "0", "20", "50"}}));
    f.txtginno->setText("8");
    f.EntryNo = 92;
    f.FillTmpGIRN();
    // The count of 0 also shows that each fill empties the table first, or the two rows of note 7
    // would still be there.
    EXPECT_EQ(value("select count(*) from TmpGIRN"), "0") << "an order that holds none of its items";
}

TEST_F(GoodsInwardTest, TheStatesOfTheScreen)
{
    frmGINEntry &f = gin();
    const auto check = [&](const char *state, bool entry, const QStringList &toolbar, bool find) {
        SCOPED_TRACE(state);
        EXPECT_EQ(f.frmMain->isEnabled(), entry);
        EXPECT_EQ(enabledButtons(f), toolbar);
        EXPECT_EQ(f.Frame1->isVisible(), find);
    };
    EXPECT_FALSE(f.fa->ColHidden(frmGINEntry::ColPoQty));
    EXPECT_TRUE(f.fa->ColHidden(frmGINEntry::ColRem)) << "G is N";
    check("browse", false, {"ADD", "VIEW", "PRINT", "EXIT"}, false);
    f.Command1[0]->raiseClick();
    check("adding", true, {"SAVE", "CANCEL"}, false);
    EXPECT_TRUE(f.cmdpoNo->isEnabled());
    f.Command1[5]->raiseClick();
    f.Command1[3]->raiseClick();
    check("find", false, {"VIEW", "PRINT", "CANCEL"}, true);
    // Closing the frame only hides it. The screen stays in its find state until CANCEL brings it
    // back to browsing.
    f.Command1[7]->raiseClick();
    check("find, frame closed", false, {"VIEW", "PRINT", "CANCEL"}, false);
    f.Command1[5]->raiseClick();
    check("browse again", false, {"ADD", "VIEW", "PRINT", "EXIT"}, false);

    reopenScreens();
    // These settings are made before gin() opens the screen again, so that its columns and the
    // lock on the note number are set up from them.
    setting("chkwithoutpo", "Y");
    setting("G", "Y");
    setting("invno", "Y");
    frmGINEntry &g = gin();
    EXPECT_TRUE(g.fa->ColHidden(frmGINEntry::ColPoQty));
    EXPECT_FALSE(g.fa->ColHidden(frmGINEntry::ColRem));
    EXPECT_TRUE(g.txtginno->Locked());
    g.Command1[0]->raiseClick();
    EXPECT_FALSE(g.cmdpoNo->isEnabled());
}

TEST_F(GoodsInwardTest, TheDrillDownOpensTheNoteForAnEditWithDelete)
{
    const int entry = note("DC-1", {{"RM-10", "2"}});
    reopenScreens();
    registerPurchaseScreens();
    // The kind and entry number in the run state tell the screen which note to open, so they must
    // be set before openScreen. They are shared by all screens, hence the clearing at the end.
    run::DrillDownType = QStringLiteral("AgPO");
    run::DrillDownNumber = entry;
    forms::Form *opened = openScreen(DrillDownScreen(QStringLiteral("AgPO")));
    ASSERT_TRUE(opened);
    frmGINEntry &f = gin();
    EXPECT_EQ(opened, &f);
    EXPECT_TRUE(f.EditMode);
    EXPECT_EQ(f.txtChallnNo->Text(), "DC-1");
    EXPECT_EQ(enabledButtons(f), (QStringList{"SAVE", "DELETE", "CANCEL"}));
    setCell(1, frmGINEntry::ColChlnQty, "3");
    saveNote();
    EXPECT_EQ(value("select okqty from GINdetl"), "3");
    // The first save took 2 of the ordered 10. The edit to 3 replaces that and is not added to it:
    // 10 - 3 = 7, not 5.
    EXPECT_EQ(balance(678, 1), "7 N");
    run::DrillDownType.clear();
    run::DrillDownNumber = 0;
}

TEST_F(GoodsInwardTest, TheKeyChainAndItsColours)
{
    frmGINEntry &f = gin();
    f.Command1[0]->raiseClick();
    QString search;
    // The lookup's answer is scripted before the key is sent, because the key press opens it at
    // once. The typed S goes to the lookup as its search text and is swallowed in the field.
    pickInLookup("", &search);
    int key = 'S';
    f.cmbCustName->KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(search, "S");
    EXPECT_EQ(f.cmbCustName->Text(), "Steel Traders");
    EXPECT_EQ(run::WorkLookupPartyCode, Steel);
    reactivate(f);
    EXPECT_TRUE(f.txtginno->hasControlFocus());
    // A key of 0 stands for Return, which is sent as a KeyPress; the arrow keys give no character
    // and go through KeyDown.
    const struct {
        forms::Control *from;
        int key;
        forms::Control *to;
    } hops[] = {{f.txtginno, 0, f.dtpgindt},        {f.dtpgindt, 0, f.txtPO},
                {f.txtPO, forms::vbKeyDown, f.dtppodt}, {f.txtPO, forms::vbKeyLeft, f.cmbCustName},
                {f.dtppodt, 0, f.txtChallnNo},      {f.txtChallnNo, 0, f.dtpchallndt},
                {f.txtChallnNo, forms::vbKeyUp, f.dtppodt}, {f.dtpchallndt, 0, f.fa},
                {f.TXTREMARK, 0, f.Command1[0]},    {f.cmbCustName, forms::vbKeyRight, f.txtPO}};
    for (const auto &h : hops) {
        SCOPED_TRACE(h.from->Name().toStdString());
        h.from->SetFocus();
        int k = h.key ? h.key : forms::vbKeyReturn;
        if (h.key)
            h.from->KeyDown(k, 0);
        else
            h.from->KeyPress(k);
        EXPECT_TRUE(h.to->hasControlFocus());
    }
    // The order-line lookup opens on any key in PO No.
    QString sql;
    pickInLookup("", nullptr, &sql);
    f.txtPO->SetFocus();
    key = '4';
    f.txtPO->KeyPress(key);
    EXPECT_TRUE(sql.contains("d.balqty>0"));
    EXPECT_EQ(f.txtPO->Text(), "45");
    reactivate(f);
    f.txtChallnNo->SetFocus();
    EXPECT_EQ(f.txtChallnNo->BackColor(), 0x000000u);
    // The field gets its resting colour back only when the focus leaves it, so another control has
    // to take the focus first.
    f.TXTREMARK->SetFocus();
    EXPECT_EQ(f.txtChallnNo->BackColor(), 0xC0DCE3u);
}

} // namespace

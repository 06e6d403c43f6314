// The 57F4 challan from ADD to SAVE: the header's lookups and the due date, the two item picks, the
// total and the stock column, the stored head and lines, the checks in their order, numbering
// across companies and desks, and the print.

#include "tests/subcontract/challanfixture.h"

namespace {

using forms::vbInformation;
using forms::vbNo;
using forms::vbYes;

// Walks one challan through the form's whole cycle: ADD numbers the entry, the lookups fill the
// header and the item rows, and SAVE writes InvHead, InvDtl and opparty and returns the form to
// ADD.
TEST_F(ChallanTest, AChallanGoesOutThroughTheScreenAndIsStoredAsTyped)
{
    storedChallan(1, 1, "2010-04-20", Kiran, 9);      // another company's challan of the year
    storedChallan(2, 4, "2010-03-31", Kiran, 3);      // last year's
    // Entry numbers run across all of InvHead while challan numbers do not. With entries 1, 2 and
    // 3 stored, ADD offers entry 4, yet the challan number is 1 despite the stored 1, 3 and 8.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, vehno) VALUES "
                 "(3, 8, '2010-05-01', 'Invoice', 'EI', 'MH14 X 1')");
    R &f = ch();
    EXPECT_EQ(f.TXTREMARK->Text(), "180");
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtchlnno->Text(), "1") << "other companies and other years do not count";
    EXPECT_EQ(f.txtentryno->Text(), "4");
    EXPECT_EQ(f.Projectname->Text(), "Returnable Challan");
    EXPECT_EQ(f.cmbvtype->Text(), "Purchase");

    // The date goes in before the sub-contractor is picked because the due date is worked out from
    // both: 01/04/2010 plus the 30 days that the pick brings gives 01/05/2010.
    f.DTPCust->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, 1)));
    QString search, sql;
    pickInLookup("Precision", &search, &sql);
    type(f.txtcustname, "P");
    EXPECT_EQ(search, "P");
    EXPECT_TRUE(sql.contains("partytype='Sub Contractor'")) << sql.toStdString();
    EXPECT_EQ(f.txtcustname->Text(), "Precision Works");
    EXPECT_EQ(run::WorkPartyCode, Precision);
    EXPECT_EQ(f.txtnoofbox->Text(), "30");
    EXPECT_EQ(f.dtpcrday->date(), rt::Date::fromYmd(2010, 5, 1)) << "30 days on 01/04/2010";
    f.DTPCust->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, 5)));
    EXPECT_EQ(f.dtpcrday->date(), rt::Date::fromYmd(2010, 5, 5)) << "the due date follows the challan date";
    reactivate(f);
    EXPECT_TRUE(f.txtvehicleno->hasControlFocus());

    // A new vehicle: typed in the lookup's search box, the window closed without a choice.
    dialogs->onModal([](forms::Form &form) {
        // The handler has to be set before the key is typed, since that key opens the lookup
        // modally. Escape leaves without a choice, and the text in the search box becomes the
        // vehicle number, so a vehicle not on the list can still be entered.
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        find.TxtFind->setText("MH12 AB 1234");
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
    });
    type(f.txtvehicleno, "M");
    EXPECT_EQ(f.txtvehicleno->Text(), "MH12 AB 1234");
    reactivate(f);
    EXPECT_TRUE(f.txtprocessname->hasControlFocus());
    pickInLookup("Shafts");
    type(f.txtprocessname, "8");
    EXPECT_EQ(f.txtprocessname->Text(), "8483");
    reactivate(f);
    EXPECT_TRUE(f.TXTREMARK->hasControlFocus());
    // The outer spaces are there to be lost: the stored remark is "90 days".
    f.TXTREMARK->setText(" 90 days ");
    f.BILLNO->setText("D-7");
    // SubPo keeps the number the text begins with, so "45 days net" is stored as 45.
    f.txtpo->setText("45 days net");

    pickItem(1, "Shaft");
    EXPECT_EQ(gridRow(1, {R::ColPoSrNo, R::ColPartNo, R::ColDescription, R::ColUnit, R::ColRate, R::ColRemark,
                          R::ColClose}),
              (QStringList{"0", "SH-1", "Shaft 40 mm", "NOS", "2.5", "bright", "N"}));
    EXPECT_EQ(f.fa->Rows(), 3) << "the last row picked adds one";
    // The amount follows from quantity and rate, here 4 x 2.5 = 10. The second line gives 1.5 x 80
    // = 120, and the quantities total 4 + 1.5 = 5.5.
    setCell(1, R::ColQty, "4");
    setCell(1, R::ColProcess, "Turning");
    EXPECT_EQ(f.fa->TextMatrix(1, R::ColAmount), "10");
    setCell(1, R::ColDrgNo, "DRG-11");
    addLine(2, "Flange", "1.5", "Plating");
    EXPECT_EQ(f.txttotalqty->Text(), "5.5");
    f.txtpackig->setText("urgent");
    f.txttransport->setText("VRL");
    f.txtDelirvNote->setText("for turning");

    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Challan No 1 Updated Successfully", "Take Preview?"}));
    EXPECT_EQ(messages()[1].icon(), vbInformation);
    // The stored names differ from the screen's: BILLNO goes to challanno, while billno repeats
    // the challan number, and the heading 8483 is kept as its code 5. TIMEALL and istime hold a
    // time of day on 1899-12-30, the zero date of VB.
    EXPECT_EQ(rows("select ENTRYNO, partycode, chlnno, billno, chlndt, vehno, SubPo, projectname, chptcode, Filltype, "
                   "Total, entrytype, invtype, clientcode, remark, challanno, txtnoofbox, txttransport, txtpackig, "
                   "dtpcrday, note, acno, usercode, PENDINGNEXTYEAR, TIMEALL like '1899-12-30 %', istime like '1899-12-30 %' "
                   "from InvHead where invtype='CO' and clientcode=3 and ENTRYNO=4"),
              (std::vector<QStringList>{{"4", "20", "1", "1", "05/04/2010", "MH12 AB 1234", "45", "Returnable Challan", "5",
                                         "FG", "5.5", "Outward", "CO", "3", "90 days", "D-7", "30", "VRL", "urgent",
                                         "05/05/2010", "for turning", "7", "1", "REG", "1", "1"}}));
    // A line without an order shows 0 as its order serial but is stored with its own line number
    // in POSRNO. ifnull tells a real NULL in pono and podate from an empty text. BalQty and
    // outwardpending start at the full quantity.
    EXPECT_EQ(rows("select srno, POSRNO, productcode, Size2, Quantity, UnitCode, processcode, Rate, Amount, size1, "
                   "ifnull(pono,'<null>'), ifnull(podate,'<null>'), rem, BalQty, outwardpending from InvDtl where ENTRYNO=4 "
                   "order by srno"),
              (std::vector<QStringList>{{"1", "1", "100", "DRG-11", "4", "1", "1", "2.5", "10", "bright", "<null>", "<null>",
                                         "N", "4", "4"},
                                        {"2", "2", "101", "", "1.5", "1", "2", "80", "120", "", "<null>", "<null>", "N",
                                         "1.5", "1.5"}}));
    // Saving also leaves an opening row for each item with this sub-contractor, at quantity 0 and
    // dated 01/04/2010, the first day of the year, not the challan's 05/04/2010.
    EXPECT_EQ(rows("select Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM from opparty order by Productcode"),
              (std::vector<QStringList>{{"100", "20", "01/04/2010", "0", "Y"}, {"101", "20", "01/04/2010", "0", "Y"}}));
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(f.txtcustname->Text(), "");
    EXPECT_FALSE(f.frmMain->isEnabled());
}

TEST_F(ChallanTest, AnOrderLinePickFillsTheOrderColumnsAndTheSaveKeepsItsBalance)
{
    setting("CHKTALLY", "N");
    storedOrder();
    // This order has the same kind of open line but belongs to another party. It must stay out of
    // the lookup, which filters on custcode 20, and its balance of 5 must survive the save.
    storedOrder(51, "W-10", 5, Kiran);   // another sub-contractor's
    R &f = ch();
    startChallan();
    QString sql;
    // The choice is arranged before the cell button is clicked, because the click opens the
    // lookup. The query text is filled in at that moment, so it can be read only afterwards.
    pickInLookup("Shaft", nullptr, &sql);
    f.fa->Select(1, R::ColPartNo);
    f.fa->cellButton()->click();
    EXPECT_TRUE(sql.contains("h.custcode=20 and h.potype='ipo' and d.balqty>0")) << sql.toStdString();
    // Unit, rate and remark come from the order line here, KGS, 4.5 and W-9, where a plain item
    // pick gives NOS, 2.5 and "bright".
    EXPECT_EQ(gridRow(1, {R::ColPoSrNo, R::ColPartNo, R::ColDrgNo, R::ColUnit, R::ColRate, R::ColRemark, R::ColPoNo,
                          R::ColPoDate, R::ColClose}),
              (QStringList{"3", "SH-1", "EN8", "KGS", "4.5", "W-9", "W-9", "20/03/2010", "N"}));
    setCell(1, R::ColQty, "8");
    setCell(1, R::ColProcess, "Turning");
    save();
    EXPECT_EQ(rows("select POSRNO, pono, podate, UnitCode from InvDtl"), (std::vector<QStringList>{{"3", "W-9", "20/03/2010", "2"}}));
    // The save takes the challan quantity off the order line: 20 - 8 leaves 12.
    EXPECT_EQ(orderBalance(), "12 N");
    EXPECT_EQ(orderBalance(51), "5 N");
}

TEST_F(ChallanTest, TheTotalReadsTheNumberEachQuantityCellBeginsWith)
{
    R &f = ch();
    startChallan();
    f.fa->setRows(6);
    // Empty text and "abc" begin with no number and count as zero, so the total is 2.5 + 0 + 0 +
    // 10 = 12.5. The last grid row stays blank.
    const char *cells[] = {"2.5", "", "abc", "10"};
    for (int r = 1; r <= 4; ++r)
        f.fa->setTextMatrix(r, R::ColQty, QString::fromLatin1(cells[r - 1]));
    f.TotalQty();
    EXPECT_EQ(f.txttotalqty->Text(), "12.5");
}

TEST_F(ChallanTest, TheStockColumnComesFromTheSharedQueryAndTheTestRefusesMore)
{
    // Six shafts in on a goods inward note before the challan.
    setting("D", "Y");
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, supCode, entrytype, clientcode) VALUES "
                 "(90, 1, '2010-03-25', 20, 'AgPO', 3)");
    db().execute("INSERT INTO GINdetl (entryno, ginno, srno, materialcode, okqty, inwqty) VALUES (90, 1, 1, 100, 6, 6)");
    R &f = ch();
    startChallan();
    addLine(1, "Shaft", "4");
    EXPECT_EQ(f.fa->TextMatrix(1, R::ColStock), "2.00") << "stock 6 less 4, with the test off";

    // From here a quantity above the stock is refused. The form is already open, so the setting
    // must take effect without loading it again.
    setting("requno", "1");
    dialogs->clear();
    setCell(1, R::ColQty, "6");
    EXPECT_TRUE(prompts().isEmpty()) << "all of the stock may go";
    // The limit is the stock before this unsaved line, 6 and not the 2.00 shown after the first
    // entry. Hence 6 passes and 7 is refused.
    setCell(1, R::ColQty, "7");
    ASSERT_EQ(prompts(), QStringList{"Stock Not Available For Item [SH-1 / Shaft 40 mm  stock Available =       6  ]   &   "
                                     "....!!!!"});
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
    EXPECT_EQ(messages()[0].title, " Stock Problem ");
    // A refusal empties the item and its quantity, puts the stock column back to 6.00 and takes
    // the line out of the total.
    EXPECT_EQ(gridRow(1, {R::ColPartNo, R::ColQty, R::ColStock}), (QStringList{"", "", "6.00"}));
    EXPECT_EQ(f.txttotalqty->Text(), "0");
}

TEST_F(ChallanTest, TheSameItemTwiceIsRefusedOnlyWithMultiItemsN)
{
    R &f = ch();
    startChallan();
    addLine(1, "Shaft", "1");
    pickItem(2, "Shaft");
    EXPECT_EQ(f.fa->TextMatrix(2, R::ColPartNo), "SH-1") << "multiitems Y";
    // The same open form now refuses what it accepted one row earlier, and the refused row keeps
    // no part number.
    setting("multiitems", "N");
    dialogs->clear();
    pickItem(3, "Shaft");
    EXPECT_EQ(prompts(), QStringList{"Already Entered This Item.."});
    EXPECT_EQ(messages()[0].icon(), 0);
    EXPECT_EQ(f.fa->TextMatrix(3, R::ColPartNo), "");
}

TEST_F(ChallanTest, TheChecksSayWhatIsMissingInTheirOrder)
{
    storedChallan(1, 1, "2010-04-20", Kiran, 3);
    storedChallan(2, 2, "2010-04-20", Kiran, 9);   // another company's number 2
    R &f = ch();
    // One refused save: prepare leaves the form in SAVE with a fault, and message and icon are
    // what must appear. A null focus or a row of 0 means that point is not checked; row 0 is the
    // grid's heading, so it cannot stand for a line.
    struct Check {
        const char *name;
        std::function<void()> prepare;
        const char *message;
        int icon;
        forms::Control *focus;
        int row = 0;
    };
    // Some cases hold two faults so that the order shows. The repeated number is reported although
    // that challan has no lines either, so the number is checked before the lines.
    const std::vector<Check> checks = {
        {"no sub-contractor", [&] { f.Command1[0]->raiseClick(); }, "Please Enter Sub Contractor Name From List",
         vbInformation, f.txtcustname},
        {"a number of this company's year again", [&] { startChallan(); f.txtchlnno->setText("1"); },
         "You Allready Enter This Challan No.", 0, f.txtchlnno},
        {"a line without its process", [&] { startChallan(); addLine(1, "Shaft", "2", ""); }, "Please Enter process",
         vbInformation, nullptr},
        {"no line", [&] { startChallan(); }, "Please Enter Detail Part", vbInformation, nullptr},
        {"a later line at zero", [&] { startChallan(); addLine(1, "Shaft", "2"); addLine(2, "Bush", "0"); },
         "Please Enter Quantity More Than Zero", vbInformation, nullptr, 2},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.name);
        c.prepare();
        dialogs->clear();
        f.Command1[0]->raiseClick();
        // An exact list of one message shows that the first failed check ends the save, before the
        // question "Save Current Entry..." is asked.
        ASSERT_EQ(prompts(), QStringList{c.message});
        EXPECT_EQ(messages()[0].icon(), c.icon);
        if (c.focus) {
            reactivate(f);
            EXPECT_TRUE(c.focus->hasControlFocus());
        }
        if (c.row)
            EXPECT_EQ(f.fa->Row(), c.row);
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
        EXPECT_EQ(value("select count(*) from InvHead"), "2");
        // Drops the refused entry so that the next case can start again from ADD. The count of 2
        // above it is just the two challans stored at the start.
        f.Command1[5]->raiseClick();
    }
    // The other company's number is free here; No to the question writes nothing and keeps the entry.
    startChallan();
    f.txtchlnno->setText("2");
    addLine(1, "Shaft", "1");
    // After No the same entry is still on the form, so the save below can write it without typing
    // anything again, and exactly one row results.
    pressAnswering(f.Command1[0], {vbNo});
    EXPECT_EQ(prompts(), QStringList{"Save Current Entry..."});
    EXPECT_EQ(f.fa->TextMatrix(1, R::ColPartNo), "SH-1");
    save();
    EXPECT_EQ(value("select count(*) from InvHead where chlnno=2 and clientcode=3"), "1");
}

TEST_F(ChallanTest, TwoDesksSavingAtOnceGetTheirOwnNumbersAndBothCountInTheOrder)
{
    setting("CHKTALLY", "N");
    storedOrder();
    MeanwhileScript *meanwhile = &meanwhileScript();
    R &first = ch();
    startChallan();
    addLine(1, "Shaft", "5");
    auto other = secondDesk<R>();
    R &second = *other;
    // The helpers act on the form that desk points to. Setting it back to null returns them to the
    // first desk, which the save below relies on.
    desk = &second;
    startChallan();
    addLine(1, "Shaft", "7");
    desk = nullptr;
    ASSERT_EQ(first.txtchlnno->Text(), "1");
    ASSERT_EQ(second.txtchlnno->Text(), "1");

    meanwhile->prompt = QStringLiteral("Save Current Entry...");
    // Runs while the first desk waits at its save question, so the second desk completes its whole
    // save in between. The three answers meet its question, its confirmation and its preview
    // offer, in that order.
    meanwhile->meanwhile = [&] {
        dialogs->answer(vbYes);
        dialogs->answer(forms::vbOK);
        dialogs->answer(vbNo);
        second.Command1[0]->raiseClick();
    };
    save();
    // Both desks were shown number 1. The second finishes first and keeps it with quantity 7; the
    // first finds it taken and moves to entry 2, challan 2. Both quantities come off the order: 20
    // - 7 - 5 = 8.
    EXPECT_EQ(rows("select h.ENTRYNO, h.chlnno, d.Quantity from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
                   "order by h.ENTRYNO"),
              (std::vector<QStringList>{{"1", "1", "7"}, {"2", "2", "5"}}));
    EXPECT_TRUE(prompts().contains("Challan No 1 Updated Successfully"));
    EXPECT_TRUE(prompts().contains("Challan No 2 Updated Successfully"));
    EXPECT_EQ(orderBalance(), "8 N");
    second.Unload();
}

TEST_F(ChallanTest, WithAutomaticNumberingTheSaveTakesTheNumberAgain)
{
    setting("invno", "Y");
    R &f = ch();
    EXPECT_TRUE(f.txtchlnno->Locked());
    startChallan();
    EXPECT_EQ(f.txtchlnno->Text(), "1");
    // Takes the number already shown on the form. The save must not refuse it as a repeat but
    // number again: challan 1 becomes 2, and the entry number follows 9 as 10.
    storedChallan(9, 1, "2010-04-02");   // another desk's, meanwhile
    addLine(1, "Shaft", "1");
    save();
    EXPECT_EQ(prompts().at(1), "Challan No 2 Updated Successfully");
    EXPECT_EQ(value("select chlnno from InvHead where ENTRYNO=10"), "2");
}

TEST_F(ChallanTest, ThePrintSelectsTheChallanSavedOrShown)
{
    installReport();
    db().execute("INSERT INTO ClientMaster (ClientCode, Name) VALUES (3, 'TAVRIN ENGINEERING')");
    R &f = ch();
    startChallan();
    addLine(1, "Shaft", "4");
    f.txttransport->setText("VRL");
    // Answers are used in the order the prompts appear, so the last Yes accepts the preview and
    // lets the save go on to the print.
    dialogs->answer(vbYes);
    dialogs->answer(forms::vbOK);
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Challan No 1 Updated Successfully", "Take Preview?"}));
    EXPECT_EQ(messages()[2].icon(), forms::vbQuestion);
    // The formula names both the challan number and the entry number, since challan numbers repeat
    // across companies and years.
    EXPECT_EQ(report.SelectionFormula(), "{InvHead.Chlnno}=1  AND {InvHead.ENTRYNO}=1   ");
    EXPECT_EQ(report.WindowTitle(), "57F4 Challan");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\Rpt57F4Challan.rpt"));
    ASSERT_TRUE(report.lastDocument());
    for (const char *text : {"TAVRIN ENGINEERING", "57F4 CHALLAN", "Precision Works", "SH-1", "Shaft 40 mm", "4.000",
                             "01/05/2010", "VRL", "Turning"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;

    // No to the question prints nothing.
    report.setSelectionFormula(QString());
    findRow();
    pressAnswering(f.Command1[4], {vbNo});
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    EXPECT_EQ(report.SelectionFormula(), "");
}

TEST_F(ChallanTest, EveryLineOfAChallanOfAHundredAndThirtyIsStoredWithItsItem)
{
    // 130 lines: the save writes and looks up a hundred lines to a statement.
    R &f = ch();
    startChallan();
    // Row 1 is entered through the screen to serve as the pattern. The loop copies its cells
    // straight into the grid, then changes the item and the quantity.
    addLine(1, "Shaft", "1");
    const QStringList parts{"SH-1", "FL-2", "BU-3"}, names{"Shaft 40 mm", "Flange 2 in", "Bush 25"};
    constexpr int Lines = 130;
    f.fa->setRows(Lines + 2);
    for (int r = 1; r <= Lines; ++r) {
        for (int c : {R::ColPoSrNo, R::ColPartNo, R::ColDescription, R::ColQty, R::ColUnit, R::ColProcess, R::ColRate,
                      R::ColClose})
            f.fa->setTextMatrix(r, c, f.fa->TextMatrix(1, c));
        // With no order serial, each line's POSRNO must fall back to its own line number, which
        // the sum of POSRNO below confirms.
        f.fa->setTextMatrix(r, R::ColPoSrNo, QString());
        // Three items take turns, so a line stored with a neighbour's item would show: row 100
        // gives 99 % 3 = 0, SH-1, and row 101 gives FL-2.
        f.fa->setTextMatrix(r, R::ColPartNo, parts[(r - 1) % 3]);
        f.fa->setTextMatrix(r, R::ColDescription, names[(r - 1) % 3]);
        f.fa->setTextMatrix(r, R::ColQty, QString::number(r));
    }
    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Challan No 1 Updated Successfully", "Take Preview?"}));
    // Quantities equal row numbers, so each sum is 130 x 131 / 2 = 8515. With 130 distinct serials
    // from 1 to 130, no line is lost or doubled.
    EXPECT_EQ(rows("select count(*), min(srno), max(srno), count(distinct srno), sum(Quantity), sum(POSRNO), "
                   "sum(outwardpending) from InvDtl where ENTRYNO=1"),
              (std::vector<QStringList>{{"130", "1", "130", "130", "8515", "8515", "8515"}}));
    EXPECT_EQ(rows("select srno, productcode, Quantity, UnitCode, processcode from InvDtl where ENTRYNO=1 and srno in "
                   "(1, 2, 3, 100, 101, 130) order by srno"),
              (std::vector<QStringList>{{"1", "100", "1", "1", "1"},
                                        {"2", "101", "2", "1", "1"},
                                        {"3", "102", "3", "1", "1"},
                                        {"100", "100", "100", "1", "1"},
                                        {"101", "101", "101", "1", "1"},
                                        {"130", "100", "130", "1", "1"}}));
    // 130 lines still leave one opening row per item and sub-contractor, three in all.
    EXPECT_EQ(rows("select Productcode, PARTYCODE, STOCKREM from opparty order by Productcode"),
              (std::vector<QStringList>{{"100", "20", "Y"}, {"101", "20", "Y"}, {"102", "20", "Y"}}));
}

} // namespace

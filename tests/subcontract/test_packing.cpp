// Outward packing entries: numbering by the year with older years' entries in the file, the lines
// as stored and shown, the checks, save, print and delete; and the packing slip's selection and
// what it prints.

#include "tests/subcontract/challanfixture.h"

#include "subcontract/frmoutwardpacking.h"
#include "subcontract/frmpackingslip.h"

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;
using P = FrmOutwardPacking;

// Helpers drive the screen that pk() gives, so a test can fill, save and find entries without
// naming it. The ones prefixed stored write straight to the database and skip the screen's checks
// and numbering.
class PackingTest : public ChallanTest {
protected:
    void SetUp() override
    {
        ChallanTest::SetUp();
        storedChallan(1, 10, "2010-04-05");
        // Challan 10 gets a second item, product 101, so its part and description lists have two
        // entries to offer and an entry can later be changed from one part to the other.
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, POSRNO, productcode, Quantity) VALUES (1, 10, 2, 2, 101, 3)");
        storedChallan(2, 11, "2010-04-06", Kiran);
        storedChallan(3, 12, "2010-04-07", Precision, 9, 5, Bush);   // another company's
        copyTemplates({"RptPAckingSlip.rpt", "RptPackingSlipDtl.rpt"});
        useReportControl(report);
        db().execute("INSERT INTO ClientMaster (ClientCode, Name) VALUES (3, 'TAVRIN ENGINEERING')");
    }
    // Set packDesk to send every helper below to a second screen; while it is null they work on
    // the one screen<P>() returns.
    P &pk() { return packDesk ? *packDesk : screen<P>(); }
    P *packDesk = nullptr;

    // The choice is arranged before the button is clicked, because the click is what makes use of
    // it. Swapping the two would leave the lookup without an answer.
    void pickParty(const QString &search)
    {
        pickInLookup(search);
        pk().cmdcustname->raiseClick();
        reactivate(pk());
    }
    // ADD, the sub-contractor, the challan and its part.
    void startPacking(const QString &party = QStringLiteral("Precision"), const QString &challan = QStringLiteral("10"),
                      const QString &partNo = QStringLiteral("SH-1"), const QString &description = QStringLiteral("Shaft 40 mm"))
    {
        P &f = pk();
        f.Command1[0]->raiseClick();
        // An empty party skips the lookup altogether, which is how the checks get an entry that
        // has everything but a sub-contractor.
        if (!party.isEmpty())
            pickParty(party);
        f.CmbChlnno->setText(challan);
        f.CmbPartno->setText(partNo);
        f.CmbDescription->setText(description);
        // The date is inside the 2010-2011 year and later than challan 10's; the first test looks
        // its saved entry up by this day.
        f.DtpDate->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, 8)));
    }
    // Goes through the grid's editor instead of setting the cell's text, so whatever the screen
    // does on an edit happens here too. A failed ASSERT leaves this helper only; the calling test
    // carries on.
    void cell(int row, int col, const QString &text)
    {
        P &f = pk();
        f.Fa->Select(row, col);
        ASSERT_TRUE(f.Fa->EditCell());
        f.Fa->setEditText(text);
        ASSERT_TRUE(f.Fa->commitEdit());
    }
    // The second size is made from the first, so "box" also gives "box x 2". An empty quantity is
    // still committed as an empty cell, while an empty unit leaves the unit cell untouched.
    void line(int row, const QString &size1, const QString &qty, const QString &unit = QStringLiteral("NOS"))
    {
        cell(row, P::ColSize1, size1);
        cell(row, P::ColSize2, size1 + " x 2");
        cell(row, P::ColQty, qty);
        if (!unit.isEmpty())
            cell(row, P::ColUnit, unit);
    }
    // The answers stand in the order of the prompts: Yes to the question, OK to the message, then
    // the preview's answer, No unless the test asks for one.
    void savePacking(int preview = vbNo)
    {
        ScreenTest::save(pk().Command1[0], {forms::vbYes, forms::vbOK, preview});
    }
    // PackId is the key that joins head and line, while the entry number may repeat in another
    // year; tests pass different values to tell the two apart. The single line always has quantity
    // 7, a value the first test looks for in print to notice a wrong entry.
    void storedPacking(int id, int entry, const char *date, int company = 3, int party = Precision, int challan = 10)
    {
        db().execute("INSERT INTO PackHead (PackId, Entryno, Chlnno, PackDate, PartyCode, PartCode, clientcode) "
                     "VALUES (?, ?, ?, ?, ?, 100, ?)",
                     {id, entry, challan, date, party, company});
        db().execute("INSERT INTO PackDtl (PackId, ENTRYNO, chlnno, srno, Size1, Size2, Quantity, UnitCode) VALUES "
                     "(?, ?, ?, 1, 'box', 'A', 7, 1)",
                     {id, entry, challan});
    }
    // Chooses by position in the find list, so a test must first see to it that the wanted entry
    // is in that row.
    void findEntry(int row = 1)
    {
        P &f = pk();
        f.Command1[3]->raiseClick();
        f.Command1[6]->raiseClick();
        f.MSFlexGrid2->Select(row, 1);
        f.findListChoose();
    }
};

TEST_F(PackingTest, AnEntryIsNumberedInItsYearAndStoredAsTyped)
{
    storedPacking(1, 5, "2009-05-01");   // last year's entry 5, in the same file
    P &f = pk();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntryno->Text(), "1") << "a year without entries, whatever other years hold";
    f.Command1[5]->raiseClick();
    // Company 9 now holds number 4 in the same year, so the next number offered must be 4 + 1 = 5,
    // although company 3 has no entry of its own there.
    db().execute("INSERT INTO PackHead (PackId, Entryno, PackDate, clientcode) VALUES (20, 4, '2010-06-01', 9)");

    startPacking();
    EXPECT_EQ(f.txtEntryno->Text(), "5") << "every company's entries of the year count";
    EXPECT_EQ(f.CmbChlnno->ListCount(), 1) << "the sub-contractor's challans of the company";
    EXPECT_EQ(f.CmbPartno->ListCount(), 2) << "both items of the challan";
    EXPECT_EQ(f.CmbDescription->ListCount(), 2);
    // The text after the number is dropped on saving: "12.5 kg" is stored as 12.5 and printed as
    // 12.500.
    line(1, "box", "12.5 kg");
    line(2, "crate", "", "");
    f.Fa->setTextMatrix(2, P::ColSrNo, QString());   // a row without its number is no line
    // DOZ is a unit the database does not know and the quantity is empty; both end up stored as 0.
    line(3, "bag", "", "DOZ");
    EXPECT_EQ(f.Fa->TextMatrix(3, P::ColSrNo), "3");
    // The heading, the three rows typed and one fresh row below them make five.
    EXPECT_EQ(f.Fa->Rows(), 5);
    // Forgets the prompts recorded so far, so that the list compared next holds those of this save
    // alone.
    dialogs->clear();
    savePacking(vbYes);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "Record Updated Successfully", "Take Preview?"}));
    // The number alone would also match last year's entry 5, so the date is needed to get the
    // right PackId.
    const QString id = value("select PackId from PackHead where Entryno=5 and PackDate='2010-04-08'");
    EXPECT_EQ(report.SelectionFormula(), "{PackHead.Entryno}=5 and {PackHead.PackId}=" + id);
    EXPECT_EQ(report.WindowTitle(), "Packing Slip");
    ASSERT_TRUE(report.lastDocument());
    for (const char *text : {"PACKING SLIP", "Precision Works Pune", "SH-1 Shaft 40 mm", "box", "12.500", "bag", "NOS"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(report.lastDocument()->containsText("7.000")) << "last year's entry 5 is not this one";
    // 20 is Precision's code, 100 the code of part SH-1 and 3 the company of the run.
    EXPECT_EQ(rows("select Entryno, Chlnno, PackDate, PartyCode, PartCode, clientcode from PackHead where PackId=?", {id}),
              (std::vector<QStringList>{{"5", "10", "08/04/2010", "20", "100", "3"}}));
    EXPECT_EQ(rows("select srno, Size1, Size2, Quantity, UnitCode from PackDtl where PackId=? order by srno", {id}),
              (std::vector<QStringList>{{"1", "box", "box x 2", "12.5", "1"}, {"2", "bag", "bag x 2", "0", "0"}}));
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(f.cmbCustName->Text(), "");

    // Shown again: its own part, its lines, the unknown unit empty; edited and saved; deleted.
    f.Dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, 1)));
    // With the period starting on 1 April 2010, the entry of 1 May 2009 with the same number stays
    // out of the list, and row 1 is the entry just saved.
    findEntry();
    EXPECT_EQ(f.txtEntryno->Text(), "5");
    EXPECT_EQ(f.cmbCustName->Text(), "Precision Works");
    EXPECT_EQ(f.CmbPartno->Text(), "SH-1");
    EXPECT_EQ(f.Fa->TextMatrix(2, P::ColSize1), "bag");
    EXPECT_EQ(f.Fa->TextMatrix(2, P::ColUnit), "");
    EXPECT_EQ(f.Fa->TextMatrix(1, P::ColQty), "12.5");
    f.Command1[1]->raiseClick();
    f.CmbPartno->setText("FL-2");
    f.CmbDescription->setText("Flange 2 in");
    dialogs->clear();
    savePacking();
    EXPECT_EQ(value("select PartCode from PackHead where PackId=?", {id}), "101");
    // Still two after the second save: the lines are replaced, not added to those already there.
    EXPECT_EQ(value("select count(*) from PackDtl where PackId=?", {id}), "2");
    // The entry has to be found again, since a save empties the screen and the delete works on the
    // entry shown.
    findEntry();
    dialogs->clear();
    // Role 3 may delete; role 1 is refused in a test further down.
    run::CurrentRoleId = 3;
    dialogs->answer(vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Are You Sure?"}) << "no message after a delete";
    // Last year's entry 5 shares the deleted number and must survive, head and line, so the delete
    // has to go by more than the entry number.
    EXPECT_EQ(rows("select PackId, Entryno, PackDate from PackHead order by PackId"),
              (std::vector<QStringList>{{"1", "5", "01/05/2009"}, {"20", "4", "01/06/2010"}}));
    EXPECT_EQ(rows("select PackId, srno, Size1, Quantity from PackDtl"), (std::vector<QStringList>{{"1", "1", "box", "7"}}));
}

// Each case fills in what the earlier checks ask for and leaves out one thing, so the single
// message expected also proves the order. With no challan, for example, the lines are missing too,
// yet only the challan is asked for.
TEST_F(PackingTest, TheChecksSayWhatIsMissingInTheirOrder)
{
    P &f = pk();
    struct Check {
        const char *name;
        std::function<void()> prepare;
        const char *message;
    };
    // Blanks count as no challan. Challan 11 exists but is Kiran's, and 12 is Precision's but of
    // company 9, so both are turned down with the same message as an empty box.
    const std::vector<Check> checks = {
        {"no sub-contractor", [&] { startPacking(QString()); }, "Please Enter Sub Contractor Name From List"},
        {"no challan", [&] { startPacking("Precision", "  "); }, "Please Select Challano no From List"},
        {"another sub-contractor's challan", [&] { startPacking("Precision", "11"); }, "Please Select Challano no From List"},
        {"another company's challan", [&] { startPacking("Precision", "12"); }, "Please Select Challano no From List"},
        {"no part number", [&] { startPacking("Precision", "10", ""); }, "Please select the part no"},
        {"no description", [&] { startPacking("Precision", "10", "SH-1", ""); }, "Please select Description"},
        {"no line", [&] { startPacking(); }, "Please Enter Detail Part"},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.name);
        c.prepare();
        dialogs->clear();
        f.Command1[0]->raiseClick();
        ASSERT_EQ(prompts(), QStringList{c.message});
        EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
        // CANCEL turns the button back to ADD. Without it the next case's first click would save
        // instead of starting an entry.
        f.Command1[5]->raiseClick();
    }
    // After CANCEL the challan box keeps its text, but without a new pick there is no sub-contractor.
    startPacking();
    f.Command1[5]->raiseClick();
    f.Command1[0]->raiseClick();
    // Part, description and a line are filled in again so that the sub-contractor is the one thing
    // missing.
    f.CmbPartno->setText("SH-1");
    f.CmbDescription->setText("Shaft 40 mm");
    line(1, "box", "1");
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Sub Contractor Name From List"});
    // No to the question writes nothing and returns to browsing.
    pickParty("Precision");
    f.CmbChlnno->setText("10");
    f.CmbPartno->setText("SH-1");
    f.CmbDescription->setText("Shaft 40 mm");
    pressAnswering(f.Command1[0], {vbNo});
    EXPECT_EQ(prompts(), QStringList{"Save Current Entry..."});
    EXPECT_EQ(value("select count(*) from PackHead"), "0");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

// The right is checked after the question: even a Yes ends in the refusal, and the stored line
// stays.
TEST_F(PackingTest, RoleOneIsRefusedTheDelete)
{
    storedPacking(4, 1, "2010-04-09");
    run::CurrentRoleId = 1;
    P &f = pk();
    findEntry();
    ASSERT_EQ(f.txtEntryno->Text(), "1");
    pressAnswering(f.Command1[2], {vbYes});
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete"}));
    EXPECT_EQ(value("select count(*) from PackDtl where PackId=4"), "1");
}

// The number shown on ADD is provisional. Both desks see 1, the second saves while the first is at
// its question, and the first must then be stored as 2.
TEST_F(PackingTest, TwoDesksAddingAtOnceGetDifferentNumbers)
{
    MeanwhileScript *meanwhile = &meanwhileScript();
    P &first = pk();
    startPacking();
    line(1, "box", "1");
    auto other = secondDesk<P>();
    P &second = *other;
    // From here startPacking and line fill the second desk. The pointer is cleared before
    // savePacking, which has to press the first desk's button.
    packDesk = &second;
    startPacking("Kiran", "11", "SH-1", "Shaft 40 mm");
    line(1, "bag", "2");
    packDesk = nullptr;
    ASSERT_EQ(first.txtEntryno->Text(), "1");
    ASSERT_EQ(second.txtEntryno->Text(), "1");
    meanwhile->prompt = QStringLiteral("Save Current Entry...");
    // Runs while the first desk's question is up. The three answers serve the second desk's whole
    // save, which is finished before the first desk goes on.
    meanwhile->meanwhile = [&] {
        dialogs->answer(vbYes);
        dialogs->answer(vbOK);
        dialogs->answer(vbNo);
        second.Command1[0]->raiseClick();
    };
    savePacking();
    // In PackId order Kiran's entry (21) comes first with number 1, then Precision's (20) with 2,
    // though Precision's was started earlier.
    EXPECT_EQ(rows("select Entryno, PartyCode from PackHead order by PackId"),
              (std::vector<QStringList>{{"1", "21"}, {"2", "20"}}));
    second.Unload();
}

TEST_F(PackingTest, ThePackingSlipPrintsTheCompanysEntriesOfThePeriod)
{
    storedPacking(1, 1, "2010-04-09");
    storedPacking(2, 2, "2010-05-09", 3, Kiran, 11);
    storedPacking(3, 3, "2011-04-02");        // next year's
    storedPacking(4, 4, "2010-04-10", 9);     // another company's
    // Gives each line a text naming its entry, so PackId 2 prints "size-2" and the printed
    // document shows which entries were selected.
    db().execute("UPDATE PackDtl SET Size1='size-' || PackId");
    FrmPackingSlip &f = screen<FrmPackingSlip>();
    EXPECT_EQ(f.txtPartyCode->Text(), " ");
    EXPECT_FALSE(f.txtPartyCode->isEnabled());
    // The cases share one screen and run in this order without a reset, so each starts from what
    // the one before left in the boxes.
    struct Case {
        const char *name;
        std::function<void()> choose;
        QString selection;
        QStringList printed;
    };
    // The period is the financial year of the run without any date being set: 9 May 2010 is
    // inside, 2 April 2011 is not.
    const QString period = " and {PackHead.PackDate}>=Date(2010,04,01) and {PackHead.PackDate}<=Date(2011,03,31)";
    QString sqlSeen;
    const std::vector<Case> cases = {
        {"every sub-contractor", [] {}, "{PackHead.clientcode}=3" + period, {"size-1", "size-2"}},
        {"a name typed without the list changes nothing", [&] { f.txtPartyName->setText("Kiran Platers"); },
         "{PackHead.clientcode}=3" + period, {"size-1", "size-2"}},
        {"one sub-contractor",
         [&] {
             pickInLookup("Kiran", nullptr, &sqlSeen);
             f.cmdcustname->raiseClick();
         },
         "{PackHead.clientcode}=3 and {PackHead.Partycode}=21" + period, {"size-2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        f.cmdOk->raiseClick();
        EXPECT_EQ(report.SelectionFormula(), c.selection);
        EXPECT_EQ(report.Formulas(0), "x='  From Date :  01/04/2010  To Date :  31/03/2011'");
        EXPECT_EQ(report.WindowTitle(), "OutStanding Ledger");
        ASSERT_TRUE(report.lastDocument());
        QStringList printed;
        // The entries of next year and of company 9 are looked for as well, so either one printed
        // by mistake breaks the comparison.
        for (const char *s : {"size-1", "size-2", "size-3", "size-4"})
            if (report.lastDocument()->containsText(QString::fromLatin1(s)))
                printed << QString::fromLatin1(s);
        EXPECT_EQ(printed, c.printed);
    }
    EXPECT_TRUE(sqlSeen.contains("partytype='Sub Contractor'")) << sqlSeen.toStdString();
    EXPECT_TRUE(report.lastDocument()->containsText("  From Date :  01/04/2010  To Date :  31/03/2011"));
    // Only the dates change here. The sub-contractor picked in the last case stays chosen, which
    // is why party 21 is still in the selection.
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 1)));
    f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2009, 3, 31)));
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.Formulas(0), "x='  From Date :  01/04/2008  To Date :  31/03/2009'");
    EXPECT_EQ(report.SelectionFormula(), "{PackHead.clientcode}=3 and {PackHead.Partycode}=21 and "
                                         "{PackHead.PackDate}>=Date(2008,04,01) and {PackHead.PackDate}<=Date(2009,03,31)");
}

} // namespace

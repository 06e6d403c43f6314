// The item test plan: numbers, the checks, the lines as stored, an item's plan over its
// entries, the edit, the find list and the delete.

#include "quality/frmtestitemquality.h"
#include "quality/testplan.h"
#include "tests/quality/qualityfixture.h"

namespace {

using P = frmTESTITEMQUALITY;

// Works on two items and four tests with fixed codes, so the stored numbers can be checked: SH-1
// is 1, FL-2 is 2, and A, B, C and METHOD are 1 to 4.
class TestPlanTest : public QualityTest {
protected:
    void SetUp() override
    {
        QualityTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode) VALUES "
                                    "(1, 'SH-1', 'Shaft', 1), (2, 'FL-2', 'Flange', 1)"));
        db().execute(QStringLiteral("INSERT INTO testmaster (EntryNo, testname) VALUES (1, 'A'), (2, 'B'), (3, 'C'), "
                                    "(4, 'METHOD')"));
    }
    P &plan() { return screen<P>(); }
    // Opens a new entry and picks its item, leaving the grid to line() and the saving to save().
    // The date is fixed so that a run does not depend on the day.
    void start(const QString &item = QStringLiteral("SH-1"))
    {
        P &f = plan();
        f.Command1[0]->raiseClick();
        f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 10)));
        pickInLookup(item);
        f.cmdcustname->raiseClick();
    }
    // Row 0 is the heading, so lines start at 1, and writing row 2 needs three rows. The grid is
    // only ever grown here, so lines already written stay. Names alone are written; the screen
    // finds their codes.
    void line(int row, const QString &test, const QString &method, const QString &spec)
    {
        P &f = plan();
        if (f.fa->Rows() <= row)
            f.fa->setRows(row + 1);
        f.fa->setTextMatrix(row, P::ColTest, test);
        f.fa->setTextMatrix(row, P::ColMethod, method);
        f.fa->setTextMatrix(row, P::ColGrade, spec);
    }
    void save()
    {
        // The class name is needed: this save() hides the inherited one, which takes the button
        // and the answers. Yes goes to the question and OK to the notice after it.
        ScreenTest::save(plan().Command1[0], {forms::vbYes, forms::vbOK});
    }
    // An open entry is cancelled first, so that the find list is reached from an idle screen. List
    // row 0 is the heading, so the default of 1 is the first entry found.
    void show(int listRow = 1)
    {
        P &f = plan();
        if (f.Command1[5]->Caption() == "CANCEL")
            f.Command1[5]->raiseClick();
        f.Command1[3]->raiseClick();
        f.Command1[6]->raiseClick();
        f.MSFlexGrid2->Select(listRow, 0);
        f.findListChoose();
    }
};

TEST_F(TestPlanTest, ChecksNumbersAndTheLinesStored)
{
    P &f = plan();
    // The entry belongs to client 9, yet the next number offered is 8: numbers run over all
    // clients.
    db().execute(QStringLiteral("INSERT INTO TESTHEAD (EntryNO, clientcode) VALUES (7, 9)"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtEntNo->Text(), "8");
    line(1, "A", "METHOD", "40 HRC");
    dialogs->answer(forms::vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Please Select Product Name From List"}));
    pickInLookup(QStringLiteral("SH-1"));
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.txtItemDesc->Text(), "Shaft");
    line(1, "A", "", "40 HRC");
    line(2, "B", "METHOD", "no cracks");
    dialogs->clear();
    dialogs->answer(forms::vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Fill One of PartNumber In List"}));
    EXPECT_EQ(value("select count(*) from TESTHEAD"), "1");

    // Lines 1 and 3 kept as 1 and 2; a line with a test alone dropped; a method of no test stored as 0.
    line(1, "A", "METHOD", "40 HRC");
    line(2, "B", "", "");
    line(3, "C", "UNKNOWN", "smooth");
    db().execute(QStringLiteral("INSERT INTO TESTHEAD (EntryNO, clientcode) VALUES (8, 9)"));   // another desk
    dialogs->clear();
    save();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Record Updated Successfully"}));
    EXPECT_EQ(rows("select EntryNO, partycode, drgDesc, clientcode, type from TESTHEAD where EntryNO=9"),
              (std::vector<QStringList>{{"9", "1", "Shaft", "3", "FINISHED GOODS"}}));
    // The dropped line B leaves no gap in srno. UNKNOWN is in no row of testmaster, so its method
    // code is 0, while the line itself is kept.
    EXPECT_EQ(rows("select srno, MaterialProdCode, productcode, grade, clientcode from TESTDTL where entryno=9 order by srno"),
              (std::vector<QStringList>{{"1", "1", "4", "40 HRC", "3"}, {"2", "3", "0", "smooth", "3"}}));
}

TEST_F(TestPlanTest, AnItemsPlanIsEveryEntryOfItAndAnEditReplacesItsLines)
{
    P &f = plan();
    start();
    line(1, "A", "METHOD", "a");
    line(2, "B", "METHOD", "b");
    save();
    start();
    line(1, "C", "METHOD", "c");
    save();
    start(QStringLiteral("FL-2"));
    line(1, "A", "METHOD", "other item");
    save();
    QStringList tests;
    // Product 1 has entries 1 and 2, and its plan runs through both in order. Entry 3 is for
    // product 2 and stays out.
    for (const quality::PlanLine &l : quality::itemPlan(db(), 1))
        tests << l.testName + "/" + l.methodName + "/" + l.grade;
    EXPECT_EQ(tests, (QStringList{"A/METHOD/a", "B/METHOD/b", "C/METHOD/c"}));

    // The list narrowed to an item; the first entry shown and changed under its own number.
    f.Command1[3]->raiseClick();
    pickInLookup(QStringLiteral("SH-1"));
    f.cmdfilterCustname->raiseClick();
    f.Command1[6]->raiseClick();
    // The heading and the two entries of SH-1.
    EXPECT_EQ(f.MSFlexGrid2->Rows(), 3);
    f.MSFlexGrid2->Select(1, 0);
    f.findListChoose();
    EXPECT_EQ(f.fa->TextMatrix(2, P::ColTest), "B");
    EXPECT_EQ(f.fa->TextMatrix(2, P::ColCode), "2");
    f.Command1[1]->raiseClick();
    f.fa->RemoveItem(1);
    save();
    EXPECT_EQ(rows("select entryno, srno, MaterialProdCode from TESTDTL order by entryno, srno"),
              (std::vector<QStringList>{{"1", "1", "2"}, {"2", "1", "3"}, {"3", "1", "1"}}));

    // Role 1 cannot delete; role 3 deletes head and lines.
    run::CurrentRoleId = 1;
    show();
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    // The refusal leaves the entry on the screen and the role is read at the click, so the same
    // button now deletes entry 1 without showing it again.
    run::CurrentRoleId = 3;
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value("select group_concat(EntryNO) from TESTHEAD"), "2,3");
    EXPECT_EQ(value("select count(*) from TESTDTL where entryno=1"), "0");
}

} // namespace

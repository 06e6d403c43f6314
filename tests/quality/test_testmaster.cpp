// The test master: numbers, capitals, the duplicate check on adding only, a test in use kept,
// the print.

#include "quality/frmtest.h"
#include "tests/quality/qualityfixture.h"

namespace {

// Drives the screen through its buttons and reads the outcome back from the database. Command1[0]
// both opens a new entry and saves it, so its caption, ADD or SAVE, tells the tests which state
// the screen is in.
class TestMasterTest : public QualityTest {
protected:
    // The template copied here is the one the print test runs.
    void SetUp() override
    {
        QualityTest::SetUp();
        copyTemplates({"rptTestMaster.rpt"});
    }
    frmtest &tm() { return screen<frmtest>(); }
    // The first click opens the entry and the second saves it. The OK is queued before the saving
    // click, because the message is answered while that click is still running.
    void add(const QString &name, const QString &desc = QString())
    {
        frmtest &f = tm();
        f.Command1[0]->raiseClick();
        type(f.txtName, name);
        f.txtdesc->setText(desc);
        dialogs->answer(forms::vbOK);
        f.Command1[0]->raiseClick();
    }
    // The pick is set up before the click, since the lookup takes it during the click. Afterwards
    // the screen holds the chosen test, ready to edit or delete.
    void choose(const QString &name)
    {
        pickInLookup(name);
        tm().Command1[1]->raiseClick();
    }
};

TEST_F(TestMasterTest, TestsAreNumberedAndKeptInCapitals)
{
    frmtest &f = tm();
    EXPECT_FALSE(f.Command1[2]->Enabled()) << "DELETE waits for a chosen test";
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.EntryNo, 1);
    type(f.txtName, "hardness");
    EXPECT_EQ(f.txtName->Text(), "HARDNESS");
    f.txtdesc->setText(QStringLiteral("  Rockwell C  "));
    f.txtextra1->setText(QStringLiteral("HRC"));
    dialogs->answer(forms::vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Record Saved Successfully"}));
    // The blanks around the description are gone and the first extra field lands in desc1. User 1
    // and client 3 are not typed here; the save adds them.
    EXPECT_EQ(rows("select EntryNo, testname, \"desc\", desc1, desc2, usercode, clientcode from testmaster"),
              (std::vector<QStringList>{{"1", "HARDNESS", "Rockwell C", "HRC", "", "1", "3"}}));
    EXPECT_EQ(f.txtName->Text(), "");

    // Another desk added test 2 meanwhile: the save takes 3.
    f.Command1[0]->raiseClick();
    // This row goes in after the entry was opened, when 2 was still the next number. A save that
    // kept the number taken on opening would clash with it.
    db().execute(QStringLiteral("INSERT INTO testmaster (EntryNo, testname) VALUES (2, 'VISUAL')"));
    type(f.txtName, "tensile");
    dialogs->answer(forms::vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(value("select EntryNo from testmaster where testname='TENSILE'"), "3");

    // A duplicate on adding is refused, the entry kept; on editing a rename is taken.
    dialogs->clear();
    f.Command1[0]->raiseClick();
    type(f.txtName, "visual");
    dialogs->answer(forms::vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Duplicate Name! Please Enter Another Name"}));
    // The caption and the text still in the box show that the entry stays open after the refusal.
    // Command1[5] then abandons it, leaving tests 1 to 3.
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.txtName->Text(), "VISUAL");
    f.Command1[5]->raiseClick();
    EXPECT_EQ(value("select count(*) from testmaster"), "3");
    choose(QStringLiteral("TENSILE"));
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_TRUE(f.Command1[2]->Enabled());
    f.txtName->setText(QStringLiteral("VISUAL"));
    dialogs->answer(forms::vbOK);
    f.Command1[0]->raiseClick();
    // Listed by number: test 3, once TENSILE, now has the same name as test 2.
    EXPECT_EQ(value("select group_concat(testname) from (select testname from testmaster order by EntryNo)"),
              "HARDNESS,VISUAL,VISUAL");

    // Nothing chosen: nothing changes.
    pickInLookup(QString());
    f.Command1[1]->raiseClick();
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

TEST_F(TestMasterTest, ATestAPlanOrAnInspectionNamesIsKept)
{
    frmtest &f = tm();
    add(QStringLiteral("HARDNESS"));
    add(QStringLiteral("METHOD A"));
    add(QStringLiteral("VISUAL"));
    // This plan line names HARDNESS (1) as its test and METHOD A (2) as its method. VISUAL (3) is
    // in no plan.
    db().execute(QStringLiteral("INSERT INTO TESTDTL (entryno, srno, MaterialProdCode, productcode) VALUES (1, 1, 1, 2)"));
    db().execute(QStringLiteral("INSERT INTO GINHead (ENTRYNO, entrytype) VALUES (5, 'INRM'), (6, 'AgPO')"));
    // The line holds 3 in both code columns, but its entry 6 is of type AgPO, so it must not keep
    // VISUAL. A line under the INRM entry 5 does, as the end of this test shows.
    db().execute(QStringLiteral("INSERT INTO GINdetl (ENTRYNO, srno, materialcode, unitcode) VALUES (6, 1, 3, 3)"));
    struct Case {
        const char *name;
        QString test;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"a plan's test", "HARDNESS", true},
        {"a plan's method", "METHOD A", true},
        {"a goods-inward line of the same code", "VISUAL", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.test);
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        dialogs->answer(forms::vbOK);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(value("select count(*) from testmaster where testname=?", {c.test}), c.kept ? "1" : "0");
        // Prompt 0 is the question and prompt 1 the outcome. With no second prompt, value(1) gives
        // an empty text, so the check fails without reading past the list.
        EXPECT_EQ(prompts().value(1), c.kept ? QStringLiteral("You Have Related Record To This In Another Record. "
                                                              "Delete Those First.")
                                             : QStringLiteral("Record Deleted Successfully"));
        // A refused delete can leave the test on the screen; cancelling it lets the next case
        // start from an idle screen.
        if (f.Command1[5]->Caption() == "CANCEL")
            f.Command1[5]->raiseClick();
    }
    // An inspection line naming the test keeps it too.
    add(QStringLiteral("VISUAL"));
    db().execute(QStringLiteral("INSERT INTO GINdetl (ENTRYNO, srno, materialcode, unitcode) VALUES (5, 1, 3, 0)"));   // the new VISUAL, number 3 again
    choose(QStringLiteral("VISUAL"));
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value("select count(*) from testmaster where testname='VISUAL'"), "1");
}

TEST_F(TestMasterTest, PrintListsEveryTest)
{
    add(QStringLiteral("HARDNESS"), QStringLiteral("Rockwell C"));
    add(QStringLiteral("VISUAL"));
    tm().Command1[4]->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "1=1");
    EXPECT_EQ(report.WindowTitle(), "TEST MSTER");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\rptTestMaster.rpt"));
    // An assertion, because the lines below use the document.
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("Rockwell C"));
    EXPECT_TRUE(report.lastDocument()->containsText("VISUAL"));
}

} // namespace

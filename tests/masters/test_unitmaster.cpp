// The unit master: add, the checks, view and edit, delete with the reference test, print.

#include "platform/forms/constants.h"
#include "platform/reports/pagemodel.h"
#include "tests/masters/itemfixture.h"

namespace {

using forms::vbInformation;

// Exercises the unit screen through its six buttons and checks the UnitMaster rows, the prompts
// and which buttons are open after each step. A unit is added or viewed with the helpers, and
// enabled() sums up the toolbar in one string that tells the states apart: "0 3 4 5" at rest, "0
// 5" in entry, "1 2 3 5" while viewing. Button 0 is ADD or SAVE, 1 EDIT, 2 DELETE, 3 VIEW, 4 print
// and 5 CANCEL or EXIT. Answers and lookup picks are queued before the click that uses them.
class UnitScreenTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        // Units already in the table would shift the codes and counts. From an empty table the
        // first unit saved is number 1. The base set-up has to run first, as it provides the
        // database.
        db().execute(QStringLiteral("DELETE FROM UnitMaster"));
    }
    frmUnitMaster &unit() { return screen<frmUnitMaster>(); }
    // Clicks the same button twice, first as ADD and then as SAVE, so it must be called with the
    // form at rest. Called during an entry, its first click would already save.
    void add(frmUnitMaster &f, const QString &name)
    {
        f.Command1[0]->raiseClick();
        f.txtUnitName->setText(name);
        f.Command1[0]->raiseClick();
    }
    void view(frmUnitMaster &f, const QString &search)
    {
        // The pick has to be waiting before VIEW is clicked, since the lookup runs inside that
        // click.
        pickInLookup(search);
        f.Command1[3]->raiseClick();
    }
    // Which of the six buttons are enabled, as "0 3 4 5".
    static QString enabled(const frmUnitMaster &f)
    {
        // Built in index order with single blanks, so a test can compare the whole toolbar with
        // one string.
        QStringList on;
        for (int i = 0; i < 6; ++i)
            if (f.Command1[i]->Enabled())
                on << QString::number(i);
        return on.join(QLatin1Char(' '));
    }
};

TEST_F(UnitScreenTest, AddSavesTheNameAsTyped)
{
    frmUnitMaster &f = unit();
    EXPECT_EQ(f.Caption(), QStringLiteral("Tavrin Engineering"));
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));

    f.Command1[0]->raiseClick();
    EXPECT_TRUE(f.AddMode);
    EXPECT_TRUE(f.Frame1->Enabled());
    EXPECT_TRUE(f.txtUnitName->hasControlFocus());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));
    EXPECT_EQ(enabled(f), QStringLiteral("0 5"));
    // The outer blanks are there to be kept. The unit's name is stored exactly as typed, unlike a
    // tax's name, which is trimmed.
    type(f.txtUnitName, QStringLiteral(" Kg "));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
    // Company 3 and user 1 are written along with the name, and the label below shows that user as
    // ADMIN.
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName, clientcode, usercode FROM UnitMaster")),
              (std::vector<QStringList>{{"1", " Kg ", "3", "1"}}));
    EXPECT_EQ(f.lblusername->Caption(), QStringLiteral("ADMIN"));
    EXPECT_EQ(f.txtUnitName->Text(), QString());
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));

    add(f, QStringLiteral("Nos"));
    EXPECT_EQ(value(QStringLiteral("SELECT UnitCode FROM UnitMaster WHERE UnitName='Nos'")), QStringLiteral("2"));
    // The code of the last saved unit stays in the form after the boxes are emptied. A later test
    // depends on this leftover value.
    EXPECT_EQ(f.CurrentUnitCode, 2);
}

TEST_F(UnitScreenTest, ChecksBeforeASave)
{
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Kg')"));
    // An icon of 0 means a message box without one. Names are compared without regard to letter
    // case, so "KG" collides with "Kg", and a name of blanks only counts as empty although blanks
    // are otherwise kept.
    const struct {
        const char *name, *typed, *message;
        int icon;
    } cases[] = {
        {"empty", "", "Please Enter Name", vbInformation},
        {"blanks only", "   ", "Please Enter Name", vbInformation},
        {"other letter case", "KG", "Duplicate Name! Please Enter Another Name", 0},
    };
    frmUnitMaster &f = unit();
    f.Command1[0]->raiseClick();
    // All cases run in one entry. A refusal has to leave the caption at SAVE, or the next click
    // would not be a save.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        f.txtUnitName->setText(QString::fromLatin1(c.typed));
        f.Command1[0]->raiseClick();
        // Asserted and not just expected, because the lines below read element 0.
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(dialogs->messages()[0].icon(), c.icon);
        EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
        EXPECT_TRUE(f.txtUnitName->hasControlFocus());
    }
    // With a blank around it the name is another one.
    dialogs->clear();
    f.txtUnitName->setText(QStringLiteral("Kg "));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM UnitMaster")), QStringLiteral("2"));
}

TEST_F(UnitScreenTest, ViewShowsTheUnitAndEditRenamesIt)
{
    // Both units belong to user 2, so the edit can be seen to put the signed-in user, 1, on the
    // row it changes and on no other.
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName, usercode) VALUES (1, 'Kg', 2), (2, 'Nos', 2)"));
    frmUnitMaster &f = unit();
    view(f, QStringLiteral("Nos"));
    EXPECT_EQ(f.txtUnitName->Text(), QStringLiteral("Nos"));
    EXPECT_EQ(f.CurrentUnitCode, 2);
    EXPECT_TRUE(f.Frame1->Enabled());
    // While viewing, the frame is open but the name box itself is locked. EDIT is what unlocks it.
    EXPECT_FALSE(f.txtUnitName->Enabled());
    EXPECT_EQ(enabled(f), QStringLiteral("1 2 3 5"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));

    f.Command1[1]->raiseClick();
    EXPECT_TRUE(f.EditMode);
    EXPECT_FALSE(f.AddMode);
    EXPECT_TRUE(f.txtUnitName->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(enabled(f), QStringLiteral("0 5"));
    // A rename to a name in use is not checked.
    f.txtUnitName->setText(QStringLiteral("Kg"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // The two units now share a name, but only code 2 was rewritten. Unit 1 keeps its user 2.
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName, usercode FROM UnitMaster ORDER BY UnitCode")),
              (std::vector<QStringList>{{"1", "Kg", "2"}, {"2", "Kg", "1"}}));
    EXPECT_EQ(f.lblusername->Caption(), QStringLiteral("ADMIN"));
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));

    // CANCEL ends the view state.
    view(f, QStringLiteral("Kg"));
    f.Command1[5]->raiseClick();
    EXPECT_EQ(f.txtUnitName->Text(), QString());
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
}

TEST_F(UnitScreenTest, AViewWithoutAChoiceTouchesNoUnit)
{
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Kg')"));
    frmUnitMaster &f = unit();
    add(f, QStringLiteral("Nos"));   // the screen's unit code now holds 2
    dialogs->clear();
    // Nothing is picked, yet EDIT and DELETE open as after a real view. The leftover code 2 must
    // not be taken for the unit shown.
    view(f, QString());
    EXPECT_EQ(enabled(f), QStringLiteral("1 2 3 5"));
    // The delete gets a Yes, so a refusal by the user cannot be what keeps unit 2.
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    f.Command1[1]->raiseClick();
    f.txtUnitName->setText(QStringLiteral("Box"));
    f.Command1[0]->raiseClick();
    // Neither the delete nor the save reached unit 2: it is still there and still called "Nos".
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM UnitMaster ORDER BY UnitCode")),
              (std::vector<QStringList>{{"1", "Kg"}, {"2", "Nos"}}));
    // The failure alone is said, and the entry stays (a failed save keeps what was typed).
    ASSERT_FALSE(prompts().isEmpty());
    // This is the ADO text for using a recordset that has no current row. It must come last, and
    // the prompt before it must not be a general failure message.
    EXPECT_EQ(prompts().back(), QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                               "Requested operation requires a current record."));
    EXPECT_NE(prompts().at(prompts().size() - 2), QStringLiteral("Unable To Save Record"));
    EXPECT_EQ(f.txtUnitName->Text(), QStringLiteral("Box"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
}

TEST_F(UnitScreenTest, DeleteIsRefusedForAUnitOnALine)
{
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Kg'), (2, 'Nos')"));
    // Each case puts unit 2 into one table only, so a refusal can be due to no other table.
    const struct {
        const char *name, *statement;
    } cases[] = {
        {"an invoice line", "INSERT INTO InvDtl (ENTRYNO, UnitCode) VALUES (1, 2)"},
        {"an order line", "INSERT INTO PODetail (entryno, unitcode) VALUES (1, 2)"},
        {"a goods-inward line only", "INSERT INTO GINdetl (entryno, unitcode) VALUES (1, 2)"},
        // The next unit takes a deleted highest code: the items and headings would change unit.
        {"an item only", "INSERT INTO ProductMaster (ProductCode, UnitCode) VALUES (1, 2)"},
        {"a tariff heading only", "INSERT INTO ChptMast (ChptCode, UnitCode) VALUES (1, 2)"},
    };
    frmUnitMaster &f = unit();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QString::fromLatin1(c.statement));
        view(f, QStringLiteral("Nos"));
        // Drops what the view may have left, so that the comparison below sees the delete's
        // prompts alone.
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                          QStringLiteral("This Item Already use In Other PO,Delete Thate PO First")}));
        EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM UnitMaster")), QStringLiteral("2"));
        // A refused delete leaves the unit on the screen, still in the view state.
        EXPECT_EQ(f.txtUnitName->Text(), QStringLiteral("Nos"));
        EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));
        // All five tables are emptied whichever one was used. A row left behind would cause the
        // next refusal and hide a table that is not tested for.
        db().execute(QStringLiteral("DELETE FROM InvDtl"));
        db().execute(QStringLiteral("DELETE FROM PODetail"));
        db().execute(QStringLiteral("DELETE FROM GINdetl"));
        db().execute(QStringLiteral("DELETE FROM ProductMaster"));
        db().execute(QStringLiteral("DELETE FROM ChptMast"));
        // Back to rest, so that the next case starts from the same state.
        f.Command1[5]->raiseClick();
    }

    // The unit an item carries stays, and the next unit gets a code of its own.
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, UnitCode) VALUES (1, 2)"));
    view(f, QStringLiteral("Nos"));
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    // Needed before add(): while viewing, button 0 is disabled and the helper could not start an
    // entry.
    f.Command1[5]->raiseClick();
    add(f, QStringLiteral("Mtr"));
    // The join follows the item's stored code. Had unit 2 been deleted, "Mtr" would have taken
    // code 2 and the item would now read "Mtr".
    EXPECT_EQ(rows(QStringLiteral("SELECT u.UnitCode, u.UnitName FROM ProductMaster p JOIN UnitMaster u ON u.UnitCode=p.UnitCode")),
              (std::vector<QStringList>{{"2", "Nos"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT UnitCode FROM UnitMaster WHERE UnitName='Mtr'")), QStringLiteral("3"));
}

TEST_F(UnitScreenTest, DeleteRemovesAUnitNothingCarries)
{
    // Code 1 is carried by an item and code 3 by nothing, so the delete of unit 3 has no reason to
    // be refused.
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Kg'), (2, 'Box'), (3, 'Nos')"));
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, UnitCode) VALUES (1, 1)"));
    frmUnitMaster &f = unit();
    view(f, QStringLiteral("Nos"));
    ASSERT_EQ(f.CurrentUnitCode, 3);
    // Answering No must also leave the unit on the screen, because the second delete below is
    // clicked without a new view.
    dialogs->answer(forms::vbNo);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM UnitMaster")), QStringLiteral("3"));

    // Meanwhile another unit was renamed to the same name: the one shown goes, not the first of the name.
    db().execute(QStringLiteral("UPDATE UnitMaster SET UnitName='Nos' WHERE UnitCode=2"));
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    // Unit 3 is gone and unit 2 keeps the shared name, so the row was found by its code.
    EXPECT_EQ(rows(QStringLiteral("SELECT UnitCode, UnitName FROM UnitMaster ORDER BY UnitCode")),
              (std::vector<QStringList>{{"1", "Kg"}, {"2", "Nos"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT UnitCode FROM ProductMaster")), QStringLiteral("1"));
    EXPECT_EQ(f.txtUnitName->Text(), QString());
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
}

TEST_F(UnitScreenTest, ACodeBeyondSixteenBitsIsNotSaved)
{
    // 32767 is the largest signed 16-bit number. The next code would be 32768, and the save has to
    // stop there with "Overflow".
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (32767, 'Kg')"));
    frmUnitMaster &f = unit();
    add(f, QStringLiteral("Nos"));
    // One message; the entry stays for another try (a failed save keeps what was typed).
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Overflow")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM UnitMaster")), QStringLiteral("1"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(f.txtUnitName->Text(), QStringLiteral("Nos"));
}

TEST_F(UnitScreenTest, PrintListsEveryUnit)
{
    installReports();
    // Inserted with the higher code first. The checks below look only for the texts on the page
    // and say nothing about their order.
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (2, 'Nos'), (1, 'Kg')"));
    frmUnitMaster &f = unit();
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    // Without this setting a report may show data saved inside its file instead of the rows just
    // inserted.
    EXPECT_TRUE(report.DiscardSavedData());
    EXPECT_EQ(report.SelectionFormula(), QStringLiteral("1=1"));
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x=''"));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Unit Master"));
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptUnitMaster.rpt")));
    // The loop below uses the document, so the test has to end here if nothing was printed.
    ASSERT_TRUE(report.lastDocument());
    for (const char *t : {"Kg", "Nos", "Units: 2"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(t))) << t;
}

} // namespace

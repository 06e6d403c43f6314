// The department and designation masters, one table of cases run on both twins: numbering over
// every company, the lookup of the company's rows, the name checks, two desks adding at once,
// editing, and the delete refused while an employee or a rate card names the row.

#include "payroll/codemasters.h"
#include "tests/payroll/payrollfixture.h"

namespace {

// Lets one set of cases run on two screens: an entry supplies the opener, the table and column
// names for the SQL, the refusal texts and the buttons enabled at open. CodeMasterTest reads the
// current entry through GetParam(), puts rows straight into the table with insert(), works the
// screen through its CmdMenu buttons and compares the table through stored(). The cases stay free
// of twin names except where the designation has a second kind of reference to guard.
struct Twin {
    const char *name;
    // A plain function pointer, so each entry can carry its own instantiation of openShown while
    // the cases see just the CodeMaster base.
    CodeMaster &(*open)();
    // These names are pasted into the SQL with arg(), because identifiers cannot be bound as
    // parameters. company is a second company column beside clientcode.
    const char *table, *number, *nameColumn, *company;
    const char *duplicate, *blank;
    const char *buttons;   // enabled at open
};

class CodeMasterTest : public PayrollTest, public ::testing::WithParamInterface<Twin> {
protected:
    CodeMaster &f() { return GetParam().open(); }
    QString table() const { return QString::fromLatin1(GetParam().table); }
    // Leaves the twin's own company column unset, so stored() shows <null> there. That tells
    // inserted rows from rows the screen has written: "1|Stores|<null>|3" against "3|Stores |3|3".
    void insert(int number, const QString &name, int company)
    {
        db().execute(QStringLiteral("INSERT INTO %1 (%2, %3, clientcode) VALUES (?, ?, ?)")
                         .arg(table(), QString::fromLatin1(GetParam().number), QString::fromLatin1(GetParam().nameColumn)),
                     {number, name, company});
    }
    // "number|name|company|clientcode" of every row, by number.
    QStringList stored()
    {
        QStringList out;
        // The order by number lets the cases use last() for the newest row and mid() to skip the
        // first ones.
        for (const QStringList &r : rows(QStringLiteral("SELECT %1, %2, %3, clientcode FROM %4 ORDER BY %1")
                                             .arg(QString::fromLatin1(GetParam().number),
                                                  QString::fromLatin1(GetParam().nameColumn),
                                                  QString::fromLatin1(GetParam().company), table())))
            out << r.join(QLatin1Char('|'));
        return out;
    }
    // EDIT/LIST with the row of the number picked.
    void edit(CodeMaster &s, int number)
    {
        pickInLookup(QString::number(number));
        s.CmdMenu[1]->raiseClick();
    }
};

// The twin's screen shown and active, as the fixture's screen<T>() does.
template <class T>
CodeMaster &openShown()
{
    // The default instance is shared, so a later call returns the same screen in whatever state it
    // was left; it is shown again just when hidden.
    T &f = forms::Default<T>();
    if (!f.isVisible())
        showActive(&f);
    return f;
}

// Besides names and texts the twins differ at open: button 4 is enabled on the designation screen
// and not on the department screen.
const Twin kTwins[] = {
    {"Department", &openShown<frmDeptMst>, "PAYROLLDept", "DeptNo", "DeptName", "Ccode",
     "This Department Already Present", "Please Enter Department Name", "0 1 2 5"},
    {"Designation", &openShown<frmDesgMst>, "PAYROLLDesg", "DesgNo", "DesgName", "CCode",
     "This Designation Already Present", "Please Enter Designation Name", "0 1 2 4 5"},
};

TEST_P(CodeMasterTest, AnEmptyTableProposesOneAndTheSaveStoresIt)
{
    CodeMaster &s = f();
    EXPECT_FALSE(s.Frame1->Enabled());
    EXPECT_EQ(enabled(s.CmdMenu), QString::fromLatin1(GetParam().buttons));
    EXPECT_EQ(s.CmdMenu[1]->Caption(), QStringLiteral("EDIT/LIST"));
    EXPECT_EQ(s.CmdMenu[0]->Name(), QStringLiteral("CmdMenu"));

    s.CmdMenu[0]->raiseClick();
    EXPECT_EQ(s.txtCd->Text(), QStringLiteral("1"));
    EXPECT_TRUE(s.Frame1->Enabled());
    EXPECT_TRUE(s.txtName->hasControlFocus());
    EXPECT_EQ(s.CmdMenu[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(s.CmdMenu[5]->Caption(), QStringLiteral("CANCEL"));
    EXPECT_EQ(enabled(s.CmdMenu), QStringLiteral("0 5"));
    s.txtName->setText(QStringLiteral("Stores"));
    s.CmdMenu[0]->raiseClick();

    ASSERT_EQ(prompts(), QStringList{QStringLiteral("Record Save Successfully")});
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    EXPECT_EQ(messages()[0].title, QString());
    // Both company columns carry 3, since the screen fills the twin's own column as well as
    // clientcode.
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1|Stores|3|3")});
    // After a save: browsing, the boxes empty, LIST and PREVIEW off until a cancel.
    EXPECT_EQ(s.txtCd->Text(), QString());
    EXPECT_FALSE(s.Frame1->Enabled());
    EXPECT_EQ(s.CmdMenu[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(s.CmdMenu[5]->Caption(), QStringLiteral("EXIT"));
    EXPECT_EQ(enabled(s.CmdMenu), QStringLiteral("0 1 5"));
    // Opening an entry and cancelling it is what brings the opening set of buttons back; the save
    // alone leaves "0 1 5".
    s.CmdMenu[0]->raiseClick();
    s.CmdMenu[5]->raiseClick();
    EXPECT_EQ(enabled(s.CmdMenu), QString::fromLatin1(GetParam().buttons));
    EXPECT_EQ(s.CmdMenu[5]->Caption(), QStringLiteral("EXIT"));
}

TEST_P(CodeMasterTest, NumbersRunOverEveryCompanyAndTheLookupListsTheCompanysRows)
{
    for (int n = 1; n <= 3; ++n)
        insert(n, QStringLiteral("A%1").arg(n), 7);
    // Company 8 has no rows yet the screen proposes 4, one above the three rows of company 7.
    run::CompanyCode = 8;
    CodeMaster &s = f();
    s.CmdMenu[0]->raiseClick();
    EXPECT_EQ(s.txtCd->Text(), QStringLiteral("4"));
    s.txtName->setText(QStringLiteral("B1"));
    s.CmdMenu[0]->raiseClick();
    EXPECT_EQ(stored().last(), QStringLiteral("4|B1|8|8"));

    QString sql;
    // The empty pick closes the lookup without a choice, and the last argument receives its query.
    // Running that query again below shows what was offered: B1 and none of company 7's rows.
    pickInLookup(QString(), nullptr, &sql);
    s.CmdMenu[1]->raiseClick();
    const std::vector<QStringList> listed = rows(sql);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], (QStringList{"4", "B1"}));
}

TEST_P(CodeMasterTest, TheNameChecksBeforeAnAdd)
{
    insert(1, QStringLiteral("Stores"), 3);
    insert(2, QStringLiteral("Stores"), 7);   // another company's
    // The order matters to the final comparison: the two saved names take 3 and 4, and the refused
    // ones use up no number.
    const struct {
        const char *name, *typed, *message;   // message null: saved
    } cases[] = {
        {"the same name", "Stores", GetParam().duplicate},
        {"another letter case is the same name", "STORES", GetParam().duplicate},
        {"blanks only", "   ", GetParam().blank},
        {"a trailing blank makes another name", "Stores ", nullptr},
        {"an apostrophe", "Men's Wear", nullptr},
    };
    CodeMaster &s = f();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        s.CmdMenu[0]->raiseClick();
        s.txtName->setText(QString::fromLatin1(c.typed));
        s.CmdMenu[0]->raiseClick();
        ASSERT_EQ(messages().size(), 1u);
        if (!c.message) {
            EXPECT_EQ(messages()[0].prompt, QStringLiteral("Record Save Successfully"));
            // A saved entry has already put the screen back to browsing. A refused one is still
            // open and needs the cancel below, or the next press would save instead of add.
            continue;
        }
        EXPECT_EQ(messages()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
        EXPECT_TRUE(s.txtName->hasControlFocus());
        EXPECT_EQ(s.CmdMenu[0]->Caption(), QStringLiteral("SAVE"));
        s.CmdMenu[5]->raiseClick();
    }
    EXPECT_EQ(stored(), (QStringList{"1|Stores|<null>|3", "2|Stores|<null>|7", "3|Stores |3|3", "4|Men's Wear|3|3"}));
}

TEST_P(CodeMasterTest, EditingRenamesWithoutTheDuplicateCheck)
{
    insert(1, QStringLiteral("Stores"), 3);
    insert(2, QStringLiteral("Accounts"), 3);
    CodeMaster &s = f();
    edit(s, 2);
    EXPECT_EQ(s.txtCd->Text(), QStringLiteral("2"));
    EXPECT_EQ(s.txtName->Text(), QStringLiteral("Accounts"));
    EXPECT_TRUE(s.Frame1->Enabled());
    EXPECT_EQ(enabled(s.CmdMenu), QStringLiteral("0 3 5"));
    s.txtName->setText(QStringLiteral("Stores"));
    s.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Save Successfully")});
    // Row 2 now has the same name as row 1 and keeps its number. Its company column went from Null
    // to 3, so an edit writes that column too.
    EXPECT_EQ(stored(), (QStringList{"1|Stores|<null>|3", "2|Stores|3|3"}));

    // A lookup closed without a choice empties the boxes and leaves the toolbar.
    s.CmdMenu[0]->raiseClick();
    s.CmdMenu[5]->raiseClick();
    pickInLookup(QString());
    s.CmdMenu[1]->raiseClick();
    EXPECT_EQ(s.txtName->Text(), QString());
    EXPECT_FALSE(s.Frame1->Enabled());
    EXPECT_EQ(s.CmdMenu[0]->Caption(), QStringLiteral("ADD"));
}

// Changed rule: the number is taken at the save, so a row another desk saved under the proposed
// number stays as it is.
TEST_P(CodeMasterTest, TwoDesksAddingAtOnceStoreTwoNumbers)
{
    for (int n = 1; n <= 3; ++n)
        insert(n, QStringLiteral("A%1").arg(n), 3);
    CodeMaster &s = f();
    s.CmdMenu[0]->raiseClick();
    ASSERT_EQ(s.txtCd->Text(), QStringLiteral("4"));
    // Takes number 4 after the screen has proposed it. The save then works out the largest number
    // again and stores 5, leaving the other desk's row untouched.
    insert(4, QStringLiteral("Other desk"), 7);
    s.txtName->setText(QStringLiteral("This desk"));
    s.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Save Successfully")});
    const QStringList all = stored();
    EXPECT_EQ(all.mid(3), (QStringList{"4|Other desk|<null>|7", "5|This desk|3|3"}));
}

// Changed rule: a row that an employee or a rate card names stays.
TEST_P(CodeMasterTest, ARowThatIsNamedIsNotDeleted)
{
    insert(1, QStringLiteral("Stores"), 3);
    insert(2, QStringLiteral("Accounts"), 3);
    const bool designation = QString::fromLatin1(GetParam().table) == QLatin1String("PAYROLLDesg");
    // The third argument names a department and the fourth a designation, so the employee refers
    // to row 1 of the twin under test and to nothing in the other master.
    if (designation)
        addEmployee(9, 3, 0, 1);
    else
        addEmployee(9, 3, 1, 0);
    CodeMaster &s = f();
    edit(s, 1);
    dialogs->answer(forms::vbYes);
    s.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                      QStringLiteral("You Have Related Record To This In Another Record. Delete Those First.")}));
    EXPECT_EQ(messages()[0].icon(), 0);
    EXPECT_EQ(stored().size(), 2);
    // The refusal leaves the row on show, so the next press of delete needs no new lookup.
    EXPECT_EQ(s.txtName->Text(), QStringLiteral("Stores"));

    // The employee is removed first, so the rate card is the one reference left that can cause the
    // refusal.
    if (designation) {
        // A rate card alone also keeps a designation.
        db().execute(QStringLiteral("DELETE FROM PAYROLLEmpMast"));
        db().execute(QStringLiteral("INSERT INTO PAYROLLTAXRATE (entryno, desigNo, clientcode) VALUES (1, 1, 3)"));
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        s.CmdMenu[3]->raiseClick();
        EXPECT_EQ(prompts().last(), QStringLiteral("You Have Related Record To This In Another Record. Delete Those First."));
        EXPECT_EQ(stored().size(), 2);
    }

    // No answers nothing; Yes on a free row deletes it.
    s.CmdMenu[5]->raiseClick();
    edit(s, 2);
    dialogs->clear();
    dialogs->answer(forms::vbNo);
    s.CmdMenu[3]->raiseClick();
    EXPECT_EQ(stored().size(), 2);
    // After a No the row is still open, which lets the following Yes act on the same row without
    // picking it again.
    EXPECT_EQ(s.CmdMenu[0]->Caption(), QStringLiteral("SAVE"));
    dialogs->answer(forms::vbYes);
    s.CmdMenu[3]->raiseClick();
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Deleted Successfully"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1|Stores|<null>|3")});
    EXPECT_EQ(s.CmdMenu[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_FALSE(s.Frame1->Enabled());
}

// The twin's name becomes the suffix of the test name, so it must be unique and hold just letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Twins, CodeMasterTest, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<Twin> &info) { return std::string(info.param.name); });

// Stands on PayrollTest and not on the parameterised fixture, so it runs once, for the designation
// alone. Focus sent from the name to the number box ends on CmdMenu[0].
TEST_F(PayrollTest, TheDesignationNameHandsTheFocusToSave)
{
    frmDesgMst &s = screen<frmDesgMst>();
    s.CmdMenu[0]->raiseClick();
    ASSERT_TRUE(s.txtName->hasControlFocus());
    s.txtCd->SetFocus();
    EXPECT_TRUE(s.CmdMenu[0]->hasControlFocus());
}

} // namespace

// The process and machine masters: codes from 1, the short name, the name checks on adding and
// on renaming, and the delete guard of each.

#include "production/frmmachinemaster.h"
#include "production/frmprocessmaster.h"
#include "tests/production/productionfixture.h"

#include <functional>

namespace {

using forms::vbInformation;

// What the two masters share is driven through their common base type, so the helpers take either
// form.
class NameMasterTest : public ProductionTest {
protected:
    void add(NameMaster &f, const QString &name, const QString &remark = QString())
    {
        // The first click opens a new record and the last one saves it, so the form must be
        // browsing when this is called. Called while a record is being added, the first click
        // would already try to save.
        f.Command1[0]->raiseClick();
        f.txtUnitName->setText(name);
        f.txtsize1->setText(remark);
        f.Command1[0]->raiseClick();
    }
    void view(NameMaster &f, const QString &search)
    {
        // The row to pick is set before the click that opens the list. Unlike the planning
        // screens, these forms show the record without being activated again.
        pickInLookup(search);
        f.Command1[3]->raiseClick();
    }
};

// One entry holds all that differs between the two masters, so that each shared test is written
// once. A further master of the same kind would need only another entry in the table.
struct Master {
    const char *name;
    // The form is opened through a function because the table below is built before any test runs,
    // when there is no fixture yet to open a screen with.
    std::function<NameMaster &(NameMasterTest &)> open;
    const char *table, *code, *nameColumn, *remark;
    int duplicateButtons;
};

// The class is both the fixture and the source of the parameter, which TEST_P needs in order to
// offer GetParam().
class BothMasters : public NameMasterTest, public ::testing::WithParamInterface<Master> {
public:
    // Public, since the functions in the table call these from outside the class.
    frmProcessMaster &process() { return screen<frmProcessMaster>(); }
    frmMACHINEmaster &machine() { return screen<frmMACHINEmaster>(); }
};

// The casts hold because these functions are called only from tests of BothMasters, which pass
// themselves. The last value is the button set of the duplicate-name message, the one message
// detail in which the masters differ.
const Master Masters[] = {
    {"process", [](NameMasterTest &t) -> NameMaster & { return static_cast<BothMasters &>(t).process(); },
     "ProcessMaster", "ProcessCode", "ProcessName", "size1", forms::vbOKOnly},
    {"machine", [](NameMasterTest &t) -> NameMaster & { return static_cast<BothMasters &>(t).machine(); },
     "MACHINEmaster", "MACHINECode", "MACHINENAME", "remark", forms::vbOKCancel},
};

QString q(const char *s) { return QString::fromLatin1(s); }

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Master.
// Failures then name the master instead of dumping the bytes of the struct.
void PrintTo(const Master &m, std::ostream *os) { *os << m.name; }

TEST_P(BothMasters, CodesRunFromOneAndTheNameIsStoredAsTyped)
{
    const Master &m = GetParam();
    NameMaster &f = m.open(*this);
    EXPECT_FALSE(f.Frame1->Enabled());
    // The helper lists the indexes of the buttons that can be clicked. While browsing, edit (1)
    // and delete (2) are off as no record is shown; while adding, only save (0) and cancel (5)
    // remain.
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));
    f.Command1[0]->raiseClick();
    EXPECT_TRUE(f.AddMode);
    EXPECT_TRUE(f.txtUnitName->hasControlFocus());
    EXPECT_EQ(enabled(f), QStringLiteral("0 5"));
    f.txtUnitName->setText(QStringLiteral(" Turning "));
    f.txtsize1->setText(QStringLiteral("CNC lathe"));
    f.Command1[0]->raiseClick();
    // These masters save without asking first, so the success message is the only prompt.
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(messages().back().icon(), vbInformation);
    add(f, QStringLiteral("Milling"));
    // The blanks around " Turning " must come back unchanged, because the name is not trimmed on
    // its way to the table. The remark left empty is stored as an empty text, not as null.
    EXPECT_EQ(rows(QStringLiteral("SELECT %1, %2, %3, clientcode, usercode FROM %4 ORDER BY 1")
                       .arg(q(m.code), q(m.nameColumn), q(m.remark), q(m.table))),
              (std::vector<QStringList>{{"1", " Turning ", "CNC lathe", "3", "1"}, {"2", "Milling", "", "3", "1"}}));
    // Back to browsing, the boxes empty.
    EXPECT_EQ(f.txtUnitName->Text(), QString());
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));
}

TEST_P(BothMasters, ANameOfBlanksOrOfAnotherRowIsRefusedOnAddAndOnRename)
{
    const Master &m = GetParam();
    // The rows are inserted without a remark, so theirs is null. That is how the last check of
    // this test can tell an untouched row from a saved one.
    db().execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (1, 'Turning'), (2, 'Milling')")
                     .arg(q(m.table), q(m.code), q(m.nameColumn)));
    NameMaster &f = m.open(*this);
    // "MILLING" has to clash with the stored "Milling", as names are compared without regard to
    // case. A name of blanks counts as empty even though blanks around a real name are kept.
    const struct {
        const char *name, *typed, *message;
        int buttons;
    } cases[] = {
        {"empty", "", "Please Enter Name", vbInformation},
        {"blanks only", "   ", "Please Enter Name", vbInformation},
        {"another row's, in other letters", "MILLING", "Duplicate Name! Please Enter Another Name", m.duplicateButtons},
    };
    // One click is enough for all cases: a refused save leaves the form adding, with the caption
    // SAVE and the focus in the name box, so the next case only types another name.
    f.Command1[0]->raiseClick();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        f.txtUnitName->setText(q(c.typed));
        f.Command1[0]->raiseClick();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, q(c.message));
        EXPECT_EQ(messages()[0].buttons, c.buttons);
        EXPECT_TRUE(f.txtUnitName->hasControlFocus());
        EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    }
    f.Command1[5]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM %1").arg(q(m.table))), QStringLiteral("2"));

    // Renaming Milling to Turning is refused too (kept: the mend of the rename); its own name passes.
    view(f, QStringLiteral("Milling"));
    // The code tells which row is being edited. It is what lets the check below refuse the name of
    // row 1 and yet accept the row's own name.
    ASSERT_EQ(f.CurrentCode, 2);
    f.Command1[1]->raiseClick();
    dialogs->clear();
    f.txtUnitName->setText(QStringLiteral("Turning"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Duplicate Name! Please Enter Another Name")});
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    dialogs->clear();
    // Saving under its own unchanged name must pass, or a remark could not be edited without
    // renaming the row.
    f.txtUnitName->setText(QStringLiteral("Milling"));
    f.txtsize1->setText(QStringLiteral("VMC"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4").arg(q(m.nameColumn), q(m.remark), q(m.table), q(m.code))),
              (std::vector<QStringList>{{"Turning", "<null>"}, {"Milling", "VMC"}}));
}

TEST_P(BothMasters, ANameTakenMeanwhileOnAnotherDeskIsRefusedInsideTheSave)
{
    const Master &m = GetParam();
    NameMaster &f = m.open(*this);
    f.Command1[0]->raiseClick();
    f.txtUnitName->setText(QStringLiteral("Grinding"));
    // Passed its checks; another desk adds the name before the write.
    ASSERT_TRUE(f.validate());
    db().execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (1, 'Grinding')").arg(q(m.table), q(m.code), q(m.nameColumn)));
    dialogs->clear();
    // The write looks for the name once more and reports failure by returning false. The message
    // is the same as that of the earlier check, and the typed name stays in the box for
    // correction.
    EXPECT_FALSE(f.savrecord());
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Duplicate Name! Please Enter Another Name")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM %1").arg(q(m.table))), QStringLiteral("1"));
    EXPECT_EQ(f.txtUnitName->Text(), QStringLiteral("Grinding"));
}

// The generated test names end in "process" and "machine". GoogleTest accepts only letters, digits
// and underscores there, and each name must be unique, which limits what the name field of the
// table may hold.
INSTANTIATE_TEST_SUITE_P(ProcessAndMachine, BothMasters, ::testing::ValuesIn(Masters),
                         [](const auto &info) { return std::string(info.param.name); });

// For what the process master alone has: the short name and its own delete guard.
class ProcessMasterTest : public NameMasterTest {
protected:
    frmProcessMaster &process() { return screen<frmProcessMaster>(); }
};

TEST_F(ProcessMasterTest, AnEmptyShortNameTakesTheNamesFirstEightCharacters)
{
    frmProcessMaster &f = process();
    // The blank counts as a character: "Heat Tre" is four letters, a blank and three more. "Cut"
    // is shorter than eight and is taken whole, and a short name that was typed is stored as it
    // stands.
    const struct {
        const char *name, *shortTyped, *stored;
    } cases[] = {
        {"Heat Treatment", "", "Heat Tre"},
        {"Cut", "", "Cut"},
        {"Induction Hardening", "IND-HARD", "IND-HARD"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        f.Command1[0]->raiseClick();
        f.txtUnitName->setText(q(c.name));
        f.txtshort->setText(q(c.shortTyped));
        f.Command1[0]->raiseClick();
        EXPECT_EQ(value(QStringLiteral("SELECT size2 FROM ProcessMaster WHERE ProcessName = ?"), {q(c.name)}), q(c.stored));
    }
    // The user who saved last, kept over the clearing.
    EXPECT_EQ(f.lblusername->Caption(), QStringLiteral("ADMIN"));
    EXPECT_EQ(f.txtshort->Text(), QString());

    view(f, QStringLiteral("Heat"));
    EXPECT_EQ(f.txtUnitName->Text(), QStringLiteral("Heat Treatment"));
    EXPECT_EQ(f.txtshort->Text(), QStringLiteral("Heat Tre"));
    EXPECT_EQ(f.CurrentCode, 1);
    // A record that is only shown cannot be typed into. Edit, delete, find and cancel are on
    // offer, while save and print are not.
    EXPECT_FALSE(f.txtUnitName->Enabled());
    EXPECT_EQ(enabled(f), QStringLiteral("1 2 3 5"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));
}

TEST_F(ProcessMasterTest, AProcessThatADocumentOrAProductionEntryNamesIsKept)
{
    db().execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning'), (2, 'Milling')"));
    // Each statement makes one table refer to process 2. The first belongs to client 9 and must
    // block all the same, so the guard is not limited to the user's own company. In wipHeader the
    // process code stands in the column "machine".
    const struct {
        const char *name, *statement;
    } cases[] = {
        {"a job-work document of another company", "INSERT INTO InvHead (ENTRYNO, processcode, clientcode) VALUES (1, 2, 9)"},
        {"a job-work line", "INSERT INTO InvDtl (ENTRYNO, processcode) VALUES (1, 2)"},
        {"a production entry", "INSERT INTO wipHeader (EntryNO, type, machine) VALUES (1, 'WIP', 2)"},
        {"a process sheet step", "INSERT INTO PROCESSSHEETDTL (entryno, srno, PROCESSCODE) VALUES (1, 1, 2)"},
        {"a daily entry line", "INSERT INTO CRMDTL (entryno, srno, PROCESSCODE) VALUES (1, 1, 2)"},
    };
    frmProcessMaster &f = process();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(q(c.statement));
        view(f, QStringLiteral("Milling"));
        dialogs->clear();
        answers({forms::vbYes});
        f.Command1[2]->raiseClick();
        // The guard speaks after the user has said Yes, and the refused record stays on the
        // screen.
        EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                          QStringLiteral("This Item Already use In Other PO,Delete Thate PO First")}));
        EXPECT_EQ(messages().back().icon(), vbInformation);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProcessMaster")), QStringLiteral("2"));
        EXPECT_EQ(f.txtUnitName->Text(), QStringLiteral("Milling"));
        // All the tables are emptied after each case, so that the next refusal can only be caused
        // by its own statement.
        for (const char *table : {"InvHead", "InvDtl", "wipHeader", "PROCESSSHEETDTL", "CRMDTL"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(q(table)));
        f.Command1[5]->raiseClick();
    }
    // Unused, it goes; No first keeps it.
    view(f, QStringLiteral("Milling"));
    answers({forms::vbNo});
    // After a No the record is still shown, which is why the next delete needs no new find.
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ProcessMaster")), QStringLiteral("2"));
    dialogs->clear();
    answers({forms::vbYes});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ProcessName FROM ProcessMaster")), (std::vector<QStringList>{{"Turning"}}));
    EXPECT_EQ(f.txtUnitName->Text(), QString());
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
}

TEST_F(ProcessMasterTest, ACodeBeyondSixteenBitsIsTaken)
{
    // 32767 is the largest signed 16-bit number. The next code is one above the highest in the
    // table, so 32768 would overflow if the code were held in such a type.
    db().execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (32767, 'Turning')"));
    add(process(), QStringLiteral("Milling"));
    EXPECT_EQ(value(QStringLiteral("SELECT ProcessCode FROM ProcessMaster WHERE ProcessName = 'Milling'")),
              QStringLiteral("32768"));
}

TEST_F(NameMasterTest, AMachineThatAStepNamesIsKeptWithTheRelatedRecordText)
{
    db().execute(QStringLiteral("INSERT INTO MACHINEmaster (MACHINECode, MACHINENAME) VALUES (4, 'Lathe 1')"));
    frmMACHINEmaster &f = screen<frmMACHINEmaster>();
    // Two tables can hold a machine, and each is tried alone: both are emptied before the next
    // round. After the last round nothing refers to the machine, so the same delete goes through.
    for (const char *statement : {"INSERT INTO PROCESSSHEETDTL (entryno, srno, MACHINECode) VALUES (1, 1, 4)",
                                  "INSERT INTO CRMDTL (entryno, srno, MACHINECode) VALUES (1, 1, 4)"}) {
        SCOPED_TRACE(statement);
        db().execute(q(statement));
        view(f, QStringLiteral("Lathe"));
        dialogs->clear();
        answers({forms::vbYes});
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                          QStringLiteral("You Have Related Record To This In Another Record. Delete Those First.")}));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM MACHINEmaster")), QStringLiteral("1"));
        db().execute(QStringLiteral("DELETE FROM PROCESSSHEETDTL"));
        db().execute(QStringLiteral("DELETE FROM CRMDTL"));
        f.Command1[5]->raiseClick();
    }
    view(f, QStringLiteral("Lathe"));
    answers({forms::vbYes});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM MACHINEmaster")), QStringLiteral("0"));
    // PRINT does nothing.
    dialogs->clear();
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(dialogs->shown().empty());
}

} // namespace

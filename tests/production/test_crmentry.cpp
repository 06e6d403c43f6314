// The daily production entry: the schedule picker and the steps it loads, "Bal Qty", what a save
// writes, the checks, and the open mark of the schedule line through saves, edits and deletes.

#include "production/frmcrmentry.h"
#include "production/planning.h"
#include "tests/production/planningfixture.h"

namespace {

using F = FRMCRMENTRY;

// Every test starts from the same three sheets and one schedule, written straight to the tables.
// The form is then driven through its buttons, boxes and grid cells, and the results are read back
// from both the screen and the database.
class CrmEntryTest : public PlanningTest {
protected:
    void SetUp() override
    {
        PlanningTest::SetUp();
        // Each pair is process code, then machine code, so this sheet gives the fan CUTTING on
        // LATHE and DRILLING on PRESS.
        addSheet(1, 1, 11, {{1, 1}, {2, 2}});
        addSheet(5, 1, 11, {{3, 1}});          // a later sheet of the same pair: not loaded
        addSheet(2, 2, 12, {{1, 1}, {3, 2}});  // shares CUTTING with the fan's sheet
        // The lines are item, party and quantity, and get serial numbers 1 to 3. Item 4 has no
        // sheet on purpose: the test of a save without steps needs a line that can be picked but
        // loads nothing.
        addSchedule(7, {{1, 11, 100}, {2, 12, 50}, {4, 11, 20}});
    }
    F &adding()
    {
        F &f = screen<F>();
        // The same button starts an entry and later saves it, so a second click on this form is a
        // save attempt, not another new entry.
        f.Command1[0]->raiseClick();
        return f;
    }
    // A new entry against the schedule line of the item, each loaded step given an employee.
    F &entryFor(const char *item)
    {
        F &f = adding();
        pickBox(f, f.partno1, QString::fromLatin1(item));
        // Row 0 holds the headings. Rows without a process are skipped because an item without a
        // sheet leaves one blank row. The employee must be filled in since loaded steps come
        // without one and the save refuses them.
        for (int r = 1; r < f.fa->Rows(); ++r)
            if (!f.fa->TextMatrix(r, F::ProcessCol).isEmpty())
                f.fa->setTextMatrix(r, F::EmployeeCol, QStringLiteral("Ravi"));
        return f;
    }
    // The mark is "N" while the line is open and "Y" once an entry has closed it. The schedule is
    // fixed at 7, so schedules a test adds itself are not seen here.
    QString open(int line) { return value(QStringLiteral("SELECT PENDINGREM FROM ScheduleDTL WHERE entryno = 7 AND srno = ?"), {line}); }
    static QStringList rowOf(const grid::FlexGrid &g, int r)
    {
        QStringList out;
        for (int c = 0; c < g.Cols(); ++c)
            out << g.TextMatrix(r, c);
        return out;
    }
};

TEST_F(CrmEntryTest, ThePickerListsOpenLinesAndLoadsTheFirstSheetsSteps)
{
    // Four lines are stored and this one is closed by hand, so the picker must offer 3. That count
    // also shows that the captured query is not narrowed by the text typed, as only one line is
    // for the fan.
    addSchedule(8, {{1, 11, 5}});
    db().execute(QStringLiteral("UPDATE ScheduleDTL SET PENDINGREM = 'Y' WHERE entryno = 8"));
    F &f = adding();
    QString sql;
    pickBox(f, f.partno1, QStringLiteral("FAN"), &sql);
    EXPECT_EQ(countOf(sql), QStringLiteral("3"));
    EXPECT_EQ((QStringList{f.partno1->Text(), f.txtItemDesc->Text(), f.txtpartyname->Text(), f.TXTSCHEDULEQTY->Text(),
                           f.txtscheduleno->Text()}),
              (QStringList{"FAN-1", "Table Fan", "Acme Ltd", "100", "7"}));
    // One heading row and the two steps of sheet 1. Had sheet 5 been loaded as well, there would
    // be a row more. The check is an ASSERT because the next lines read rows 1 and 2.
    ASSERT_EQ(f.fa->Rows(), 3);
    // A loaded step starts with zero quantities and the check "No", which already passes the check
    // for an empty cell. The blank employee does not.
    EXPECT_EQ(rowOf(*f.fa, 1), (QStringList{"1", "CUTTING", "LATHE", "0", "0", "0", "0", "No", "", "", ""}));
    EXPECT_EQ(rowOf(*f.fa, 2), (QStringList{"2", "DRILLING", "PRESS", "0", "0", "0", "0", "No", "", "", ""}));
}

// The motor has a schedule line but no sheet, so the header boxes fill while the grid keeps its
// heading and one blank row. The save then stops before it asks for confirmation.
TEST_F(CrmEntryTest, WithoutASheetTheSaveStopsAtTheFirstStep)
{
    F &f = adding();
    pickBox(f, f.partno1, QStringLiteral("M-1"));
    EXPECT_EQ(f.txtItemDesc->Text(), QStringLiteral("Motor"));
    EXPECT_EQ(f.fa->Rows(), 2);
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Fill One of PartNumber In List"});
    EXPECT_EQ(messages().at(0).icon(), 0);
}

TEST_F(CrmEntryTest, TheStepChecksInOrder)
{
    F &f = entryFor("FAN");
    struct Case {
        const char *name;
        int col;
        const char *message;
    };
    for (const Case &c : {Case{"machine", F::MachineCol, "Please Enter MACHINE NAME"},
                          Case{"employee", F::EmployeeCol, "Please Enter EMP NAME"},
                          Case{"check", F::CheckCol, "Please Enter Check"}}) {
        SCOPED_TRACE(c.name);
        // The cell is emptied for one case and put back afterwards, so each message can only come
        // from its own column. Row 1 stays complete throughout, which makes row 2 the one to be
        // reported.
        const QString kept = f.fa->TextMatrix(2, c.col);
        f.fa->setTextMatrix(2, c.col, QString());
        dialogs->clear();
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(messages().at(0).icon(), forms::vbInformation);
        EXPECT_EQ(f.fa->Row(), 2);
        f.fa->setTextMatrix(2, c.col, kept);
    }
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CRMHEAD")), QStringLiteral("0"));
}

TEST_F(CrmEntryTest, WhatASaveWritesAndTheLineItCloses)
{
    F &f = entryFor("FAN");
    EXPECT_EQ(f.txtEntNo->Text(), QStringLiteral("1"));
    // Only the leading number of a typed quantity counts: "12.5ab" is stored as 12.5, and "ab",
    // which has none, as 0. The batch number below follows suit, "42B" becoming 42.
    typeCell(f, 1, F::AccQtyCol, QStringLiteral("12.5ab"));
    typeCell(f, 1, F::RejCol, QStringLiteral("ab"));
    typeCell(f, 1, F::ReworkCol, QStringLiteral("1"));
    EXPECT_EQ(f.fa->TextMatrix(1, F::BalQtyCol), QStringLiteral("0"));
    f.fa->setTextMatrix(1, F::CheckCol, QStringLiteral("Yes"));
    // Row 2 gets its own date and row 1 none, so the stored rows show both outcomes: a given date
    // is kept, a blank one becomes today's.
    f.fa->setTextMatrix(2, F::EntryDateCol, QStringLiteral("09/06/2008"));
    pickCell(f, 2, F::EmployeeCol, QStringLiteral("Sita"));
    f.txtbatchno->setText(QStringLiteral("42B"));
    f.txtremark->setText(QStringLiteral(" first shift "));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Record Updated Successfully"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNO, PRODUCTCODE, partycode, scheduleqty, BATCHNO, scheduleno, txtremark, clientcode, "
                                  "usercode FROM CRMHEAD")),
              (std::vector<QStringList>{{"1", "1", "11", "100", "42", "7", "first shift", "3", "1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, PROCESSCODE, MACHINECode, BALQTY, ACCQTY, REJQTY, REWORK, CHECKPOINT, EMPCODE, "
                                  "ENTRYDT, scheduleno FROM CRMDTL ORDER BY srno")),
              (std::vector<QStringList>{
                  {"1", "1", "1", "0", "12.5", "0", "1", "Yes", "101", production::dateCell(rt::Variant(rt::Date::today())), "7"},
                  {"2", "2", "2", "0", "0", "0", "0", "No", "102", "09/06/2008", "7"}}));
    // Closing does not depend on the quantity: 12.5 accepted out of 100 is enough to mark the
    // line. The other two lines of the schedule stay open.
    EXPECT_EQ((QStringList{open(1), open(2), open(3)}), (QStringList{"Y", "N", "N"}));

    // The closed line is no longer offered.
    QString sql;
    F &g = adding();
    pickBox(g, g.partno1, QString(), &sql);
    EXPECT_EQ(countOf(sql), QStringLiteral("2"));
}

TEST_F(CrmEntryTest, BalQtyIsWhatTheSchedulesStoredEntriesAcceptedAtTheProcess)
{
    // The stored entry is for the fan, while the new one is for the bolt. Both belong to schedule
    // 7 and share CUTTING, so the 30 must count: the sum goes by schedule and process, not by
    // item.
    addDaily(1, 7, 1, 11, {{1, 30}, {3, 25}});
    addDaily(2, 9, 1, 11, {{1, 500}});   // another schedule's entry
    F &f = entryFor("P-1");
    ASSERT_EQ(column(*f.fa, F::ProcessCol), (QStringList{"CUTTING", "PAINTING"}));
    // Typing in the row is what refreshes its "Bal Qty". The result is 30, not 38, because the 8
    // is not stored yet.
    typeCell(f, 1, F::AccQtyCol, QStringLiteral("8"));
    // The painting row is never edited: it keeps the "0" it was loaded with.
    EXPECT_EQ(column(*f.fa, F::BalQtyCol), (QStringList{"30", "0"}));
    save(f);
    EXPECT_EQ(rows(QStringLiteral("SELECT BALQTY, ACCQTY FROM CRMDTL WHERE entryno = 3 ORDER BY srno")),
              (std::vector<QStringList>{{"30", "8"}, {"0", "0"}}));

    // Shown and edited, a row counts the entry's own stored figure, not the one being typed.
    f.showrecord(3);
    EXPECT_EQ(column(*f.fa, F::BalQtyCol), (QStringList{"30", "0"}));
    f.Command1[1]->raiseClick();
    typeCell(f, 1, F::AccQtyCol, QStringLiteral("50"));
    // The stored entries now hold 30 + 8 = 38 for CUTTING. The 50 just typed is left out until it
    // is saved.
    EXPECT_EQ(f.fa->TextMatrix(1, F::BalQtyCol), QStringLiteral("38"));
    EXPECT_DOUBLE_EQ(production::acceptedAtProcess(db(), 7, 1), 38);
}

TEST_F(CrmEntryTest, DeletesAndMovesReopenALineNoOtherEntryNames)
{
    addDaily(1, 7, 1, 11, {{1, 30}});
    addDaily(2, 7, 1, 11, {{1, 10}});
    F &f = screen<F>();
    f.showrecord(2);
    answers({forms::vbYes});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CRMDTL WHERE entryno = 2")), QStringLiteral("0"));
    EXPECT_EQ(open(1), QStringLiteral("Y"));   // entry 1 still names it

    // Entry 1 moved to the bolt's line: the fan's reopens.
    f.showrecord(1);
    f.Command1[1]->raiseClick();
    pickBox(f, f.partno1, QStringLiteral("P-1"));
    // Picking another item reloads the steps with blank employees, so they have to be filled in
    // again before the save can pass.
    for (int r = 1; r < f.fa->Rows() - 0; ++r)
        if (!f.fa->TextMatrix(r, F::ProcessCol).isEmpty())
            f.fa->setTextMatrix(r, F::EmployeeCol, QStringLiteral("Ravi"));
    save(f);
    EXPECT_EQ((QStringList{open(1), open(2)}), (QStringList{"N", "Y"}));
    // A single row still numbered 1 shows that the edit rewrote the entry in place, with the
    // bolt's item and party.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNO, PRODUCTCODE, partycode FROM CRMHEAD")), (std::vector<QStringList>{{"1", "2", "12"}}));

    f.showrecord(1);
    answers({forms::vbYes});
    f.Command1[2]->raiseClick();
    EXPECT_EQ((QStringList{open(1), open(2)}), (QStringList{"N", "N"}));
}

TEST_F(CrmEntryTest, AFailureAfterTheLineWasMarkedWritesNothingAndKeepsTheEntry)
{
    F &f = entryFor("FAN");
    typeCell(f, 1, F::AccQtyCol, QStringLiteral("9"));
    // The trigger makes the insert of the first step fail, when the save is already under way. The
    // line's mark and the header must then be undone together with it.
    db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CRMDTL BEGIN SELECT RAISE(ABORT, 'The disk refused the step'); END"));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "The disk refused the step"}));
    EXPECT_EQ(open(1), QStringLiteral("N"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CRMHEAD")), QStringLiteral("0"));
    // The typed figure and the SAVE caption survive the failure, so once the trigger is gone the
    // same entry can be saved without typing it again.
    EXPECT_EQ(f.fa->TextMatrix(1, F::AccQtyCol), QStringLiteral("9"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    db().execute(QStringLiteral("DROP TRIGGER refuse"));
    save(f);
    EXPECT_EQ(open(1), QStringLiteral("Y"));
}

TEST_F(CrmEntryTest, RoleOneIsAskedThenRefusedTheDelete)
{
    addDaily(1, 7, 1, 11, {{1, 30}});
    run::CurrentRoleId = 1;
    F &f = screen<F>();
    // The choice is set up before the find button is clicked, because the list opens during that
    // click. The record is on the screen only after the form is activated again.
    pickInLookup(QStringLiteral("FAN"));
    f.Command1[3]->raiseClick();
    reactivate(f);
    EXPECT_EQ(f.txtEntNo->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.fa->TextMatrix(1, F::EmployeeCol), QStringLiteral("Ravi"));
    EXPECT_EQ(f.fa->TextMatrix(1, F::EntryDateCol), QStringLiteral("10/06/2008"));
    dialogs->clear();
    // Two answers are needed: Yes to the question, then OK to the refusal. The role is therefore
    // looked at only after the user has confirmed.
    answers({forms::vbYes, forms::vbOK});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CRMHEAD")), QStringLiteral("1"));
}

} // namespace

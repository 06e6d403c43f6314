// Process sheets: numbering, the steps written, the checks, copies, names shown by code, delete
// rights and the find list.

#include "production/frmprocesssheetmaster.h"
#include "tests/production/planningfixture.h"

namespace {

using F = FRMPROCESSSHEETMASTER;

// The sheets are filled in as a user would do it, by picking and typing names, while the checks on
// the tables compare the codes these names turn into.
class ProcessSheetTest : public PlanningTest {
protected:
    F &adding()
    {
        F &f = screen<F>();
        f.Command1[0]->raiseClick();
        return f;
    }
    // The form must already be adding. The defaults give item 1 and party 11, the pair the stored
    // headers are compared with.
    void header(F &f, const char *item = "FAN", const char *party = "Acme")
    {
        pickBox(f, f.partno1, QString::fromLatin1(item));
        pickBox(f, f.txtpartyname, QString::fromLatin1(party));
    }
    // Reads the steps of all sheets, not of one, so a copy that changed or moved the steps of its
    // source would show up here.
    std::vector<QStringList> steps() { return rows(QStringLiteral("SELECT entryno, srno, PROCESSCODE, MACHINECode, CHECKPOINT FROM PROCESSSHEETDTL ORDER BY entryno, srno")); }
};

TEST_F(ProcessSheetTest, ANewSheetIsNumberedAtItsSaveAndItsStepsRenumbered)
{
    F &f = adding();
    // The number shown on adding is only a forecast. The final one is taken at the save, so it may
    // differ, as it does below.
    EXPECT_EQ(f.txtEntNo->Text(), QStringLiteral("1"));
    header(f);
    EXPECT_EQ(f.partno1->Text(), QStringLiteral("FAN-1"));
    EXPECT_EQ(f.txtItemDesc->Text(), QStringLiteral("Table Fan"));
    EXPECT_EQ(f.txtpartyname->Text(), QStringLiteral("Acme Ltd"));
    // A cell may be filled from its list or by typing. Either way the grid holds the name, and the
    // save looks up the code.
    pickCell(f, 1, F::ProcessCol, QStringLiteral("CUT"));
    pickCell(f, 1, F::MachineCol, QStringLiteral("LATHE"));
    typeCell(f, 1, F::CheckPointCol, QStringLiteral(" burr free "));
    typeCell(f, 2, F::CheckPointCol, QStringLiteral("only a check"));   // dropped: no process, no machine
    typeCell(f, 3, F::ProcessCol, QStringLiteral("DRILLING"));
    typeCell(f, 3, F::MachineCol, QStringLiteral("PRESS"));
    typeCell(f, 4, F::ProcessCol, QStringLiteral("WELDING"));           // no such process: code 0
    typeCell(f, 4, F::MachineCol, QStringLiteral("LATHE"));
    // Filling the last row adds a blank one below it, so there is always a row for the next step.
    // It has no number yet.
    EXPECT_EQ(column(*f.fa, 0), (QStringList{"1", "2", "3", "4", ""}));
    // A step removed: the others keep their numbers on the screen.
    f.fa->Select(3, F::ProcessCol);
    // The answer is queued before the key is pressed, as the removal asks for confirmation first.
    answers({forms::vbYes});
    press(f.fa, Qt::Key_Delete);
    EXPECT_EQ(column(*f.fa, 0), (QStringList{"1", "2", "4", ""}));
    // With row 3 gone, WELDING has moved up to row 3 and the blank row is now row 4, which is
    // where this step goes.
    typeCell(f, 4, F::ProcessCol, QStringLiteral("PAINTING"));
    typeCell(f, 4, F::MachineCol, QStringLiteral("PRESS"));

    // Another desk took number 1 meanwhile.
    addSheet(1, 2, 12, {{1, 1}});
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Record Updated Successfully"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNO, PRODUCTCODE, partycode, clientcode, usercode FROM PROCESSSHEETHEAD WHERE EntryNO = 2")),
              (std::vector<QStringList>{{"2", "1", "11", "3", "1"}}));
    // Four rows were filled when the save began. The one with just a check is dropped, and the
    // rest are numbered anew from 1: CUTTING 1, WELDING 2, PAINTING 3. WELDING passes because the
    // check looks for a name in the cell, not for a known process.
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, PROCESSCODE, MACHINECode, CHECKPOINT FROM PROCESSSHEETDTL WHERE entryno = 2 ORDER BY srno")),
              (std::vector<QStringList>{{"1", "1", "1", "burr free"}, {"2", "0", "1", ""}, {"3", "3", "2", ""}}));
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));
    EXPECT_EQ(f.txtEntNo->Text(), QString());
}

TEST_F(ProcessSheetTest, TheChecksInOrder)
{
    F &f = adding();
    struct Case {
        const char *name;
        std::function<void()> fill;
        const char *message;
        int icon;
    };
    // The order of the cases matters. Each one adds to what the earlier ones filled in, so it gets
    // past the check that stopped the case before it and runs into the next.
    const std::vector<Case> cases = {
        {"no product", [] {}, "Please Select Product Name From List", forms::vbInformation},
        {"no party", [&] { pickBox(f, f.partno1, QStringLiteral("FAN")); }, "Please Select PARTY Name From List", forms::vbInformation},
        {"no first step", [&] { pickBox(f, f.txtpartyname, QStringLiteral("Acme")); }, "Fill One of PartNumber In List", 0},
        {"a process without machine", [&] { typeCell(f, 1, F::ProcessCol, QStringLiteral("CUTTING")); }, "Please Enter MACHINE NAME",
         forms::vbInformation},
        {"a machine without process",
         [&] {
             // This completes row 1, so that row 2, with a machine alone, is the first to fail.
             typeCell(f, 1, F::MachineCol, QStringLiteral("LATHE"));
             typeCell(f, 2, F::MachineCol, QStringLiteral("PRESS"));
         },
         "Please Enter PROCESS  NAME", forms::vbInformation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        dialogs->clear();
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(messages().at(0).icon(), c.icon);
    }
    // The grid is left on the row that failed, where the user has to go on typing.
    EXPECT_EQ(f.fa->Row(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PROCESSSHEETHEAD")), QStringLiteral("0"));
}

TEST_F(ProcessSheetTest, ACopySavesASecondSheetAndNamesShowByCode)
{
    addSheet(4, 1, 11, {{1, 1}, {2, 2}});
    F &f = screen<F>();
    pickInLookup(QStringLiteral("FAN"));
    f.Command1[3]->raiseClick();
    reactivate(f);
    EXPECT_EQ(f.txtEntNo->Text(), QStringLiteral("4"));
    EXPECT_EQ(f.txtpartyname->Text(), QStringLiteral("Acme Ltd"));
    EXPECT_EQ(column(*f.fa, F::ProcessCol), (QStringList{"CUTTING", "DRILLING"}));
    EXPECT_EQ(column(*f.fa, F::CheckPointCol), (QStringList{"stored check", "stored check"}));
    EXPECT_EQ(enabled(f), QStringLiteral("1 2 3 4 5"));
    f.Command1[1]->raiseClick();
    // With the box ticked, saving an edit adds a sheet under the next number, 5, and leaves sheet
    // 4 as it was. Without it the save would rewrite sheet 4.
    f.chkcopypaste->setValue(forms::vbChecked);
    save(f);
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNO, PRODUCTCODE, partycode FROM PROCESSSHEETHEAD ORDER BY EntryNO")),
              (std::vector<QStringList>{{"4", "1", "11"}, {"5", "1", "11"}}));
    EXPECT_EQ(steps(), (std::vector<QStringList>{{"4", "1", "1", "1", "stored check"},
                                                 {"4", "2", "2", "2", "stored check"},
                                                 {"5", "1", "1", "1", "stored check"},
                                                 {"5", "2", "2", "2", "stored check"}}));

    // A renamed process shows on both sheets.
    db().execute(QStringLiteral("UPDATE ProcessMaster SET ProcessName = 'SAWING' WHERE ProcessCode = 1"));
    for (int sheet : {4, 5}) {
        f.showrecord(sheet);
        EXPECT_EQ(column(*f.fa, F::ProcessCol), (QStringList{"SAWING", "DRILLING"})) << sheet;
    }
}

TEST_F(ProcessSheetTest, DeleteRightsAndACancelledFind)
{
    addSheet(1, 1, 11, {{1, 1}});
    F &f = screen<F>();
    // The find cancelled: an empty screen in view state, and DELETE removes nothing.
    pickInLookup(QString());
    f.Command1[3]->raiseClick();
    reactivate(f);
    EXPECT_EQ(f.txtEntNo->Text(), QString());
    EXPECT_EQ(enabled(f), QStringLiteral("1 2 3 4 5"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));
    answers({forms::vbYes});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PROCESSSHEETHEAD")), QStringLiteral("1"));

    pickInLookup(QStringLiteral("FAN"));
    f.Command1[3]->raiseClick();
    reactivate(f);
    run::CurrentRoleId = 1;
    dialogs->clear();
    // Role 1 is asked first and refused after the Yes. The sheet stays on the screen, so role 3
    // can delete it below without another find.
    answers({forms::vbYes, forms::vbOK});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PROCESSSHEETDTL")), QStringLiteral("1"));

    run::CurrentRoleId = 3;
    dialogs->clear();
    answers({forms::vbYes});
    f.Command1[2]->raiseClick();
    // The question is the only prompt: unlike in the process master, no message confirms the
    // delete. Header and steps must go together, or steps would be left without a sheet.
    EXPECT_EQ(prompts(), QStringList{"Are You Sure?"});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PROCESSSHEETHEAD")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PROCESSSHEETDTL")), QStringLiteral("0"));
    EXPECT_EQ(enabled(f), QStringLiteral("0 3 4 5"));
}

TEST_F(ProcessSheetTest, TheGridPaintsTheCellEnteredAndCtrlSSaves)
{
    F &f = adding();
    header(f);
    typeCell(f, 1, F::ProcessCol, QStringLiteral("CUTTING"));
    // Moving on repaints both cells, the one that was left and the one that was entered, each in
    // its own colour.
    f.fa->Select(1, F::MachineCol);
    EXPECT_EQ(f.fa->CellBackColor(1, F::ProcessCol), 0x80000018u);
    EXPECT_EQ(f.fa->CellBackColor(1, F::MachineCol), 0xFFFFC0u);
    f.fa->SetFocus();
    QTest::keyClicks(f.fa->inner(), QStringLiteral("LATHE"));
    ASSERT_TRUE(f.fa->isEditing());
    dialogs->clear();
    answers({forms::vbYes, forms::vbOK});
    // The key goes to the open cell editor, not to the form. The text still being edited must
    // reach the grid before the save, or the step would be refused for want of a machine.
    QTest::keyClick(f.fa->editor(), Qt::Key_S, Qt::ControlModifier);
    // Lets events still waiting in the queue run before the prompts are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Record Updated Successfully"}));
    EXPECT_EQ(steps(), (std::vector<QStringList>{{"1", "1", "1", "1", ""}}));
}

TEST_F(ProcessSheetTest, ThePartyListOffersPartiesOfAGroupAndTheKeyIsNotKept)
{
    F &f = adding();
    QString sql;
    // The captured query is run again to count the parties on offer. The box then holds the full
    // name of the party picked, not the part of it that was searched for.
    pickBox(f, f.txtpartyname, QStringLiteral("Bharat"), &sql);
    EXPECT_EQ(countOf(sql), QStringLiteral("2"));
    EXPECT_EQ(f.txtpartyname->Text(), QStringLiteral("Bharat Works"));
}

} // namespace

// Production schedules: the checks, what is written, the item lookup, the open mark kept for
// worked lines, the date picker over a cell and the number taken at the save.

#include "platform/data/locks.h"
#include "production/frmschedule.h"
#include "production/planning.h"
#include "tests/production/planningfixture.h"
#include "tests/support/serverdb.h"

namespace {

using F = frmSchedule;

class ScheduleTest : public PlanningTest {
protected:
    void SetUp() override
    {
        PlanningTest::SetUp();
        addSheet(1, 1, 11, {{1, 1}, {2, 2}});
        addSheet(2, 2, 12, {{1, 1}});
        addSheet(3, 3, 13, {{1, 1}});   // a party outside every group: still scheduled
    }
    F &adding()
    {
        F &f = screen<F>();
        f.Command1[0]->raiseClick();
        return f;
    }
    void line(F &f, int row, const char *item, const char *qty, const char *start, const char *end)
    {
        pickCell(f, row, F::ItemCol, QString::fromLatin1(item));
        if (qty)
            typeCell(f, row, F::QtyCol, QString::fromLatin1(qty));
        f.fa->setTextMatrix(row, F::StartCol, QString::fromLatin1(start));
        f.fa->setTextMatrix(row, F::EndCol, QString::fromLatin1(end));
    }
    std::vector<QStringList> lines()
    {
        return rows(QStringLiteral("SELECT entryno, srno, PRODUCTCODE, partycode, QTY, STARTDT, ENDDT, PENDINGREM, clientcode "
                                   "FROM ScheduleDTL ORDER BY entryno, srno"));
    }
};

TEST_F(ScheduleTest, TheFiveChecksInOrderThenTheLinesWritten)
{
    F &f = adding();
    EXPECT_EQ(f.txtEntNo->Text(), QStringLiteral("1"));
    struct Case {
        const char *name;
        std::function<void()> fill;
        const char *message;
        int row;
    };
    const std::vector<Case> cases = {
        {"no first item", [] {}, "Fill One of PartNumber In List", -1},
        {"no quantity", [&] { line(f, 1, "FAN", nullptr, "", ""); }, "Please Enter Quantity More Than Zero", 1},
        {"a zero on the second line",
         [&] {
             typeCell(f, 1, F::QtyCol, QStringLiteral("10"));
             line(f, 2, "P-1", "0", "", "");
         },
         "Please Enter Quantity More Than Zero", 2},
        {"no party",
         [&] {
             typeCell(f, 2, F::QtyCol, QStringLiteral("5.5"));
             f.fa->setTextMatrix(2, F::PartyCol, QString());
         },
         "Please Enter PARTY NAME", 2},
        {"no start",
         [&] {
             typeCell(f, 2, F::PartyCol, QStringLiteral("Nobody"));   // no such party: code 0
             f.fa->setTextMatrix(1, F::StartCol, QStringLiteral("05/06/2008"));
         },
         "Please Enter START DATE", 2},
        {"no end",
         [&] {
             f.fa->setTextMatrix(2, F::StartCol, QStringLiteral("10/06/2008"));
             f.fa->setTextMatrix(1, F::EndCol, QStringLiteral("20/06/2008"));
         },
         "Please Enter END DATE", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        dialogs->clear();
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        if (c.row > 0)
            EXPECT_EQ(f.fa->Row(), c.row);
    }
    // An end before the start is taken; a row holding only a quantity is neither checked nor saved.
    f.fa->setTextMatrix(2, F::EndCol, QStringLiteral("01/06/2008"));
    typeCell(f, 3, F::QtyCol, QStringLiteral("7"));
    typeCell(f, 1, F::RemarkCol, QStringLiteral(" urgent "));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "Record Updated Successfully"}));
    EXPECT_EQ(lines(), (std::vector<QStringList>{{"1", "1", "1", "11", "10", "05/06/2008", "20/06/2008", "N", "3"},
                                                 {"1", "2", "2", "0", "5.5", "10/06/2008", "01/06/2008", "N", "3"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT txtremark FROM ScheduleDTL WHERE srno = 1")), QStringLiteral("urgent"));
    // Stored as dates, not as the typed text.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(STARTDT || '/' || ENDDT, ' ') FROM ScheduleDTL")),
              QStringLiteral("2008-06-05/2008-06-20 2008-06-10/2008-06-01"));
}

TEST_F(ScheduleTest, TheItemLookupOffersEachSheetsItemAndParty)
{
    F &f = adding();
    QString sql;
    pickCell(f, 1, F::ItemCol, QStringLiteral("B-1"), &sql);
    EXPECT_EQ(countOf(sql), QStringLiteral("3"));
    EXPECT_EQ((QStringList{f.fa->TextMatrix(1, 1), f.fa->TextMatrix(1, 2), f.fa->TextMatrix(1, 4)}),
              (QStringList{"B-1", "Bolt", "Loose Co"}));
    // Typing into the item columns changes nothing.
    typeCell(f, 1, F::ItemCol, QStringLiteral("ZZ"));
    typeCell(f, 1, F::DescriptionCol, QStringLiteral("ZZ"));
    EXPECT_EQ((QStringList{f.fa->TextMatrix(1, 1), f.fa->TextMatrix(1, 2)}), (QStringList{"B-1", "Bolt"}));
}

TEST_F(ScheduleTest, AWorkedLineStaysClosedAndItsScheduleIsKept)
{
    addSchedule(7, {{1, 11, 100}, {2, 12, 50}});
    addDaily(1, 7, 1, 11, {{1, 40}});
    F &f = screen<F>();
    f.showrecord(7);
    f.Command1[1]->raiseClick();
    EXPECT_EQ(column(*f.fa, F::StartCol), (QStringList{"05/06/2008", "05/06/2008"}));
    typeCell(f, 2, F::QtyCol, QStringLiteral("60"));
    save(f);
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, QTY, PENDINGREM FROM ScheduleDTL WHERE entryno = 7 ORDER BY srno")),
              (std::vector<QStringList>{{"1", "100", "Y"}, {"2", "60", "N"}}));

    f.showrecord(7);
    dialogs->clear();
    answers({forms::vbYes, forms::vbOK});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Have Related Record To This In Another Record. Delete Those First."}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ScheduleDTL WHERE entryno = 7")), QStringLiteral("2"));

    // Without daily entries it goes.
    db().execute(QStringLiteral("DELETE FROM CRMHEAD"));
    answers({forms::vbYes});
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ScheduleHEAD")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ScheduleDTL")), QStringLiteral("0"));
}

TEST_F(ScheduleTest, TheDatePickerLiesOverTheCell)
{
    F &f = adding();
    pickCell(f, 1, F::ItemCol, QStringLiteral("FAN"));
    f.fa->Select(1, F::StartCol);
    f.fa->SetFocus();
    ASSERT_FALSE(f.fa->EditCell());
    ASSERT_TRUE(f.dtPSTARTDT->Visible());
    EXPECT_FALSE(f.fa->isEditing());
    EXPECT_DOUBLE_EQ(f.dtPSTARTDT->Left(), f.fa->Left() + f.fa->CellLeft());
    EXPECT_DOUBLE_EQ(f.dtPSTARTDT->Top(), f.fa->Top() + f.fa->CellTop());
    EXPECT_DOUBLE_EQ(f.dtPSTARTDT->Width(), f.fa->CellWidth());
    EXPECT_EQ(f.fa->AllowUserResizing(), 0);
    EXPECT_EQ(f.fa->TextMatrix(1, F::StartCol), production::dateCell(rt::Variant(rt::Date::today())));
    f.dtPSTARTDT->setValue(rt::Variant(rt::Date::fromYmd(2008, 7, 3)));
    EXPECT_EQ(f.fa->TextMatrix(1, F::StartCol), QStringLiteral("03/07/2008"));
    // No scrolling while it shows.
    for (int i = 0; i < 40; ++i)
        f.fa->AddItem(QString());
    f.fa->setTopRow(20);
    EXPECT_EQ(f.fa->TopRow(), 1);
    press(f.dtPSTARTDT, Qt::Key_Return);
    EXPECT_FALSE(f.dtPSTARTDT->Visible());
    EXPECT_EQ(f.fa->TextMatrix(1, F::StartCol), QStringLiteral("03/07/2008"));

    // Escape empties the cell.
    f.fa->Select(1, F::EndCol);
    f.fa->EditCell();
    ASSERT_TRUE(f.dtPSTARTDT->Visible());
    press(f.dtPSTARTDT, Qt::Key_Escape);
    EXPECT_FALSE(f.dtPSTARTDT->Visible());
    EXPECT_EQ(f.fa->TextMatrix(1, F::EndCol), QString());
}

TEST_F(ScheduleTest, TheNumberIsTakenAtTheSaveAndAFailedSaveKeepsTheEntry)
{
    F &f = adding();
    line(f, 1, "FAN", "10", "05/06/2008", "06/06/2008");
    // Another desk saved its schedule under the number proposed here.
    addSchedule(1, {{2, 12, 5}});
    db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ScheduleDTL WHEN NEW.entryno = 2 "
                                "BEGIN SELECT RAISE(ABORT, 'The disk refused the line'); END"));
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record .....", "The disk refused the line"}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ScheduleHEAD")), QStringLiteral("1"));
    EXPECT_EQ(f.fa->TextMatrix(1, F::ItemCol), QStringLiteral("FAN-1"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));

    db().execute(QStringLiteral("DROP TRIGGER refuse"));
    save(f);
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, PRODUCTCODE FROM ScheduleDTL ORDER BY entryno")),
              (std::vector<QStringList>{{"1", "2"}, {"2", "1"}}));
}

TEST_F(ScheduleTest, TwoDesksAddingAtOnceGetTwoNumbers)
{
    F &first = adding();
    line(first, 1, "FAN", "10", "05/06/2008", "06/06/2008");
    auto other = secondDesk<F>();
    F &second = *other;
    second.Command1[0]->raiseClick();
    line(second, 1, "P-1", "4", "05/06/2008", "06/06/2008");
    ASSERT_EQ(first.txtEntNo->Text(), second.txtEntNo->Text());
    save(second);
    reactivate(first);
    save(first);
    EXPECT_EQ(rows(QStringLiteral("SELECT d.entryno, d.PRODUCTCODE FROM ScheduleDTL d JOIN ScheduleHEAD h ON h.EntryNO = d.entryno "
                                  "ORDER BY d.entryno")),
              (std::vector<QStringList>{{"1", "2"}, {"2", "1"}}));
    other.reset();
}

// A daily entry saved on another desk holds the lock of the schedule it names to its commit: that
// schedule's delete and save wait for it, and then see it (the delete is refused, the save keeps
// the worked line closed). A daily entry of another schedule keeps neither waiting on a server;
// a file holds every save for the one in progress.
TEST_F(ScheduleTest, ASchedulesDeleteAndSaveWaitForTheDailyEntryNamingIt)
{
    const QString locked = QStringLiteral("Could not update; the file is currently locked by another workstation. "
                                          "Try again when its save has finished.");
    addSchedule(7, {{1, 11, 100}});
    addSchedule(8, {{1, 11, 30}, {2, 12, 50}});
    data::Connection other;
    other.open(db().fileName());
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    // The daily entry's save up to its commit: its schedule's lock, then its head.
    const auto dailyInProgress = [&](int entryNo, int schedule, int item, int party) {
        data::lockFor(other, QStringLiteral("schedule:%1").arg(schedule));
        other.execute(QStringLiteral("INSERT INTO CRMHEAD (EntryNO, EntryDate, PRODUCTCODE, partycode, scheduleqty, BATCHNO, "
                                     "scheduleno, clientcode, usercode) VALUES (?, '2008-06-10', ?, ?, 100, 1, ?, 3, 1)"),
                      {entryNo, item, party, schedule});
    };
    F &f = screen<F>();
    const auto remove = [&](int schedule) {
        f.showrecord(schedule);
        dialogs->clear();
        answers({forms::vbYes, forms::vbOK});
        f.Command1[2]->raiseClick();
        return prompts();
    };
    const auto schedules = [&] { return value(QStringLiteral("SELECT group_concat(EntryNO, ' ') FROM ScheduleHEAD")); };

    // A daily entry of schedule 8 in progress (then given up): schedule 7 goes beside it on a server.
    {
        data::Transaction held(other);
        dailyInProgress(1, 8, 1, 11);
        const QStringList said = remove(7);
        if (testsupport::onServerEngine()) {
            EXPECT_EQ(said, QStringList{QStringLiteral("Are You Sure?")});
            EXPECT_EQ(schedules(), QStringLiteral("8"));
        } else {
            EXPECT_EQ(said, (QStringList{QStringLiteral("Are You Sure?"), locked}));
            EXPECT_EQ(schedules(), QStringLiteral("7 8"));
        }
    }

    // One of schedule 8 in progress: its delete waits, and once the entry is in, is refused.
    {
        data::Transaction held(other);
        dailyInProgress(1, 8, 1, 11);
        EXPECT_EQ(remove(8), (QStringList{QStringLiteral("Are You Sure?"), locked}));
        held.commit();
    }
    EXPECT_EQ(remove(8), (QStringList{QStringLiteral("Are You Sure?"),
                                      QStringLiteral("You Have Related Record To This In Another Record. Delete Those First.")}));
    EXPECT_TRUE(schedules().endsWith(QStringLiteral("8")));

    // Another of schedule 8, on its second line, in progress: an edit of the schedule waits, and
    // saved after it keeps both worked lines closed.
    f.showrecord(8);
    f.Command1[1]->raiseClick();
    typeCell(f, 1, F::QtyCol, QStringLiteral("35"));
    {
        data::Transaction held(other);
        dailyInProgress(2, 8, 2, 12);
        dialogs->clear();
        save(f);
        EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Save Current Record ....."), locked}));
        held.commit();
    }
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Save Current Record ....."), QStringLiteral("Record Updated Successfully")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, QTY, PENDINGREM FROM ScheduleDTL WHERE entryno = 8 ORDER BY srno")),
              (std::vector<QStringList>{{"1", "35", "Y"}, {"2", "50", "Y"}}));
    other.close();
}

} // namespace

#pragma once
// The production fixture with what planning names: parties 11 "Acme Ltd" and 12 "Bharat Works"
// (account group 501) and 13 "Loose Co" (a group no row names); processes 1 CUTTING ("CUT"),
// 2 DRILLING ("DRL"), 3 PAINTING ("PNT"); machines 1 LATHE, 2 PRESS; employees 101 Ravi and
// 102 Sita. Sheets, schedules and daily entries are stored as their screens leave them.

#include "production/planningscreen.h"
#include "tests/production/productionfixture.h"

#include <tuple>
#include <vector>

class PlanningTest : public ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO GroupMaster (GroupCode, GroupName) VALUES (501, 'Job Customers')"));
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, city, groupcode) VALUES "
                                    "(11, 'Acme Ltd', 'Customer', 'Pune', 501), (12, 'Bharat Works', 'Customer', 'Nashik', 501), "
                                    "(13, 'Loose Co', 'Customer', 'Thane', 99)"));
        db().execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName, size2) VALUES "
                                    "(1, 'CUTTING', 'CUT'), (2, 'DRILLING', 'DRL'), (3, 'PAINTING', 'PNT')"));
        db().execute(QStringLiteral("INSERT INTO MACHINEmaster (MACHINECode, MACHINENAME) VALUES (1, 'LATHE'), (2, 'PRESS')"));
        db().execute(QStringLiteral("INSERT INTO PAYROLLEmpMast (clientcode, empno, empname) VALUES (3, 101, 'Ravi'), (4, 102, 'Sita')"));
    }

public:
    // A process sheet and its steps (process, machine), numbered 1, 2, ...
    void addSheet(int entryNo, int item, int party, const std::vector<std::pair<int, int>> &steps)
    {
        db().execute(QStringLiteral("INSERT INTO PROCESSSHEETHEAD (EntryNO, EntryDate, PRODUCTCODE, partycode, clientcode, "
                                    "usercode) VALUES (?, '2008-06-01', ?, ?, 3, 1)"),
                     {entryNo, item, party});
        int srno = 0;
        for (const auto &[process, machine] : steps)
            db().execute(QStringLiteral("INSERT INTO PROCESSSHEETDTL (entryno, srno, PROCESSCODE, MACHINECode, clientcode, "
                                        "CHECKPOINT) VALUES (?, ?, ?, ?, 3, 'stored check')"),
                         {entryNo, ++srno, process, machine});
    }
    // A schedule and its lines (item, party, quantity), all open.
    void addSchedule(int entryNo, const std::vector<std::tuple<int, int, double>> &lines, int company = 3)
    {
        db().execute(QStringLiteral("INSERT INTO ScheduleHEAD (EntryNO, EntryDate, clientcode, usercode) VALUES (?, '2008-06-02', ?, 1)"),
                     {entryNo, company});
        int srno = 0;
        for (const auto &[item, party, qty] : lines)
            db().execute(QStringLiteral("INSERT INTO ScheduleDTL (srno, entryno, PRODUCTCODE, partycode, QTY, STARTDT, ENDDT, "
                                        "PENDINGREM, clientcode) VALUES (?, ?, ?, ?, ?, '2008-06-05', '2008-06-20', 'N', ?)"),
                         {++srno, entryNo, item, party, qty, company});
    }
    // A daily entry against a schedule line and its steps (process, accepted), numbered 1, 2, ...
    void addDaily(int entryNo, int schedule, int item, int party, const std::vector<std::pair<int, double>> &steps,
                  const char *date = "2008-06-10", int company = 3)
    {
        db().execute(QStringLiteral("INSERT INTO CRMHEAD (EntryNO, EntryDate, PRODUCTCODE, partycode, scheduleqty, BATCHNO, "
                                    "scheduleno, clientcode, usercode) VALUES (?, ?, ?, ?, 100, 1, ?, ?, 1)"),
                     {entryNo, QString::fromLatin1(date), item, party, schedule, company});
        int srno = 0;
        for (const auto &[process, accepted] : steps)
            db().execute(QStringLiteral("INSERT INTO CRMDTL (entryno, srno, PROCESSCODE, MACHINECode, BALQTY, ACCQTY, REJQTY, "
                                        "REWORK, CHECKPOINT, EMPCODE, ENTRYDT, scheduleno, clientcode, usercode) VALUES "
                                        "(?, ?, ?, 1, 0, ?, 0, 0, 'Yes', 101, ?, ?, ?, 1)"),
                         {entryNo, ++srno, process, accepted, QString::fromLatin1(date), schedule, company});
        db().execute(QStringLiteral("UPDATE ScheduleDTL SET PENDINGREM = 'Y' WHERE entryno = ? AND PRODUCTCODE = ? AND partycode = ?"),
                     {schedule, item, party});
    }

    // Types into a cell and ends the edit with Enter.
    void typeCell(PlanningScreen &f, int row, int col, const QString &text)
    {
        f.fa->Select(row, col);
        f.fa->SetFocus();
        QTest::keyClicks(f.fa->inner(), text);
        QTest::keyClick(f.fa->inner(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The cell's "..." button, the lookup answered with the first row found for `search`.
    void pickCell(PlanningScreen &f, int row, int col, const QString &search, QString *sql = nullptr)
    {
        pickInLookup(search, nullptr, sql);
        f.fa->Select(row, col);
        f.fa->flush();
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.fa->cellButton()->isVisible());
        QTest::mouseClick(f.fa->cellButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        reactivate(f);
    }
    // A key typed into a lookup box, the lookup answered with the first row found for `search`.
    void pickBox(forms::Form &f, forms::Control *box, const QString &search, QString *sql = nullptr)
    {
        pickInLookup(search, nullptr, sql);
        type(box, QStringLiteral("x"));
        reactivate(f);
    }
    // Rows of the query the lookup ran.
    QString countOf(const QString &sql) { return value(QStringLiteral("SELECT count(*) FROM (") + sql + QLatin1Char(')')); }
    void save(PlanningScreen &f)
    {
        ScreenTest::save(f.Command1[0], {forms::vbYes, forms::vbOK});
    }
};

#pragma once
// The stores screens on a fresh company file: a clerk of company 3 in the year 2010-11, three
// items, two units, two processes, two employees, and message boxes and lookups answered by a
// script.

#include "platform/forms/constants.h"
#include "platform/grid/flexgrid.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QTest>
#include <QToolButton>

class StoresTest : public testsupport::ScreenTest {
protected:
    StoresTest()
        : ScreenTest(testsupport::clerkDesk(2010))
    {
    }

    static constexpr int Shaft = 100, Flange = 101, Bush = 102;

    void SetUp() override
    {
        ScreenTest::SetUp();
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, chptcode, rate) VALUES "
                     "(100, 'SH-1', 'Shaft 40 mm', 1, 7, 2.5), (101, 'FL-2', 'Flange 2 in', 2, 8, 80), "
                     "(102, 'BU-3', 'Bush 25', 1, 0, 7)");
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KGS')");
        db().execute("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning'), (2, 'Plating')");
        db().execute("INSERT INTO PAYROLLEmpMast (clientcode, empno, empname) VALUES (3, 1, 'Ravi'), (4, 2, 'Anil')");
        db().execute("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2), (2, 'CHECKER', 2)");
    }

    // A cell typed and left, as the user's edit ends.
    static void setCell(grid::FlexGrid &fa, int row, int col, const QString &text)
    {
        fa.Select(row, col);
        ASSERT_TRUE(fa.EditCell());
        fa.setEditText(text);
        ASSERT_TRUE(fa.commitEdit());
    }
    // The cell button of a row's column, its lookup searched for `search` and the first row taken.
    void pickCell(grid::FlexGrid &fa, int row, int col, const QString &search, QString *sql = nullptr)
    {
        fa.Select(row, col);
        pickInLookup(search, nullptr, sql);
        fa.cellButton()->click();
    }
};

#pragma once
// A fresh company file with the run state of a signed-in user of company 3, message boxes and
// lookups answered by a script, and helpers for the payroll masters' toolbars and employees.

#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QStringList>
#include <gtest/gtest.h>

class PayrollTest : public testsupport::ScreenTest {
protected:
    PayrollTest()
        : ScreenTest({.utilityRow = true, .pictures = testsupport::Pictures::All,
                      .signedIn = testsupport::SignedInUser{}})
    {
    }

    // Which buttons of the toolbar are enabled, as "0 3 4 5".
    static QString enabled(const entry::Buttons &toolbar)
    {
        QStringList on;
        for (const auto &[index, button] : toolbar)
            if (button->Enabled())
                on << QString::number(index);
        return on.join(QLatin1Char(' '));
    }

    // An employee row with the codes that matter to the masters.
    void addEmployee(int empNo, int company, int department, int designation, int branch = 0,
                     const char *left = "N")
    {
        db().execute(QStringLiteral("INSERT INTO PAYROLLEmpMast (empno, clientcode, empname, DeptNo, DesignNo, "
                                    "branchcode, Lft) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {empNo, company, QStringLiteral("Employee %1").arg(empNo), department, designation, branch,
                      QString::fromLatin1(left)});
    }

    // The button clicked as the mouse does it: the focus leaves the field first.
    static void click(forms::CommandButton *button)
    {
        button->SetFocus();
        button->raiseClick();
    }
};

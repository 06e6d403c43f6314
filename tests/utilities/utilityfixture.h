#pragma once
// A fresh program folder with the company connection of the run open on it, run-wide state
// reset, every message box answered and recorded, and helpers to press and type as a user does.

#include "state/runstate.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

class UtilityTest : public testsupport::ScreenTest {
protected:
    // Screens that prepare themselves load the background picture.
    UtilityTest() : ScreenTest({.pictures = testsupport::Pictures::Background, .programFolder = true}) {}
    void SetUp() override
    {
        ScreenTest::SetUp();
        run::CurrentRoleId = 3;
        run::CompanyCode = 1;
        run::CurrentCompanyName = QStringLiteral("ACME TOOLS");
    }

    QString text(const QString &sql, const data::Params &params = {})
    {
        const auto r = rows(sql, params);
        return r.empty() ? QStringLiteral("<no row>") : r.front().join(QLatin1Char('|'));
    }
    static void click(forms::CommandButton *button) { QTest::mouseClick(button->button(), Qt::LeftButton); }
};

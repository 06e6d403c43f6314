#pragma once
// The desk of the excise registers' and returns' tests: a clerk (role 2) of company 3 in the
// year 2008-09 of the excise month, the excise screens registered, prints without their pause and
// the main window's report control; previews, screens and the registry gone again after each test.

#include "common/screenregistry.h"
#include "excise/excisescreens.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "state/runstate.h"
#include "tests/support/excisemonth.h"
#include "tests/support/screentest.h"

class ExciseMonthTest : public testsupport::ScreenTest {
protected:
    ExciseMonthTest()
        : ScreenTest({.utilityRow = true,
                      .pictures = testsupport::Pictures::All,
                      .signedIn = testsupport::SignedInUser{.role = 2, .yearStart = testsupport::excisemonth::YearStart,
                                                            .yearEnd = testsupport::excisemonth::YearEnd}})
    {
    }
    void SetUp() override
    {
        ScreenTest::SetUp();
        sys::setSleepScale(0);
        clearScreenRegistry();
        registerExciseScreens();
    }
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        for (reports::PreviewWindow *w : reports::PreviewWindow::openWindows())
            delete w;
        closeScreens();
        clearScreenRegistry();
        ScreenTest::TearDown();
        sys::setSleepScale(1);
    }

    reports::ReportControl report;
};

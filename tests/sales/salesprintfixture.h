/*
 * Captures what the print screens send to preview instead of showing it. A screen prints through
 * run::MainReportControl, which SetUp points at report; the preview host then copies the control's
 * state and the page texts into a Print and discards the window. Tests read the results from
 * prints. The hooks and the sleep scale outlive a single test, so TearDown puts them back.
 */
#pragma once
// The sales print screens on a fresh company file: a signed-in user of company 3 in the year
// 2008-09 (month April), the templates of an installation, and a main report control whose
// every preview is kept with the formulas it ran under.

#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>

class SalesPrintTest : public testsupport::ScreenTest {
protected:
    SalesPrintTest()
        : ScreenTest({.utilityRow = true,
                      .pictures = testsupport::Pictures::Background,
                      .programFolder = true,
                      .signedIn = testsupport::SignedInUser{.company = 3, .role = 1, .yearStart = rt::Date::fromYmd(2008, 4, 1)}})
    {
    }

    // One preview: what it showed and the formulas and selection it ran under.
    struct Print {
        QString title, selection, file;
        QStringList formulas;   // slots 0 to 5
        QStringList texts;
        // Matches a whole text, while mentions finds a part: "Flange 100" satisfies
        // mentions("Flange") but not has("Flange").
        bool has(const QString &text) const { return texts.contains(text); }
        bool mentions(const QString &part) const
        {
            for (const QString &t : texts)
                if (t.contains(part))
                    return true;
            return false;
        }
    };

    void SetUp() override
    {
        ScreenTest::SetUp();
        // Sleeps in the program take no time during the test.
        sys::setSleepScale(0);
        run::YearEndDate = rt::Date::fromYmd(2009, 3, 31);
        run::MonthStartDate = rt::Date::fromYmd(2008, 4, 1);
        run::MonthEndDate = rt::Date::fromYmd(2008, 4, 30);
        copyTemplates({"rptInvoicelaser1.rpt", "rtpenvelope.rpt", "rptchaqueprint.rpt", "CustPoVsDispatchReport.rpt",
                       "RepoPORegdatewise.rpt"});
        reports::ReportControl::setConnectionSource([this] { return &db(); });
        // The cast relies on the control handing over nothing but preview windows.
        reports::ReportControl::setPreviewHost([this](QWidget *w) {
            auto *preview = static_cast<reports::PreviewWindow *>(w);
            Print p{report.WindowTitle(), report.SelectionFormula(), report.ReportFileName(), {}, preview->document().allTexts()};
            // Copied at once, because the next run may set the control's formulas anew.
            for (int i = 0; i <= 5; ++i)
                p.formulas << report.Formulas(i);
            prints.push_back(p);
            // Deletion waits for the event loop, since the control may still be using the window
            // when this returns.
            w->deleteLater();
        });
        run::MainReportControl = &report;
    }
    void TearDown() override
    {
        // The screens close while the report control is still set.
        closeScreens();
        reports::ReportControl::setPreviewHost({});
        run::MainReportControl = nullptr;
        sys::setSleepScale(1);
        ScreenTest::TearDown();
    }
    // Not part of SetUp; a test that needs these rows calls it.
    void parties()
    {
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                     "(10, 'Acme Engineering', 'Customer', 'Pune'), (11, 'Bharat Forge', 'Customer', 'Satara'), "
                     "(12, 'Chetan Tools', 'Customer', 'Nasik'), (13, 'Zenith Castings', 'Customer', 'Rajkot'), "
                     "(14, 'Steel Traders', 'Supplier', 'Nasik')");
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS')");
        // Products 100 and 103 share part number P-7, so the number alone does not identify an
        // item.
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode) VALUES "
                     "(100, 'P-7', 'Flange 100', 1), (101, 'P-8', 'Flange 150', 1), (102, 'Q-1', 'Gasket', 1), "
                     "(103, 'P-7', 'Flange copy', 1)");
    }

    reports::ReportControl report;
    // In the order the previews appeared; empty at the start of each test, as GoogleTest builds a
    // new fixture object every time.
    std::vector<Print> prints;
};

#pragma once
// A fresh company file with the run state of a signed-in user (company 3, user 1 of role 3, the
// year 01/04/2008 to 31/03/2009), message boxes and lookups answered by a script, a report
// control as the main window's, and a few units and items:
//   1 FAN-1 "Table Fan", 2 P-1 "Pin" (weight 0.5), 3 B-1 "Bolt" (weight 2), 4 M-1 "Motor",
//   5 S-1 "Steel Rod" (Kg, weight 1.25), 6 W-1 "Washer", 7 X-1 "Loose" (a unit no row names).

#include "common/frmfind.h"
#include "common/screens.h"
#include "platform/forms/controls.h"
#include "platform/forms/testing.h"
#include "platform/grid/flexgrid.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "production/billscreen.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

class ProductionTest : public testsupport::ScreenTest {
protected:
    ProductionTest()
        : ScreenTest({.utilityRow = true, .pictures = testsupport::Pictures::All, .signedIn = testsupport::SignedInUser{.role = 3}})
    {
    }
    void SetUp() override
    {
        ScreenTest::SetUp();
        sys::setSleepScale(0);
        run::YearEndDate = rt::Date::fromYmd(2009, 3, 31);
        db().execute(QStringLiteral("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'ADMIN', 3), (2, 'CLERK', 1)"));
        db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Nos'), (2, 'Kg')"));
        db().execute(QStringLiteral(
            "INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, weight, rate) VALUES "
            "(1, 'FAN-1', 'Table Fan', 1, 0, 900), (2, 'P-1', 'Pin', 1, 0.5, 2), (3, 'B-1', 'Bolt', 1, 2, 4), "
            "(4, 'M-1', 'Motor', 1, 1, 500), (5, 'S-1', 'Steel Rod', 2, 1.25, 60), (6, 'W-1', 'Washer', 1, 4, 1), "
            "(7, 'X-1', 'Loose', 9, 1, 1)"));
        run::CurrentCompanyName = QStringLiteral("Tavrin Engineering");
        copyTemplates({"rptbom.rpt", "rptbomall.rpt"});
        useReportControl(report);
    }
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        for (reports::PreviewWindow *w : reports::PreviewWindow::openWindows())
            delete w;
        ScreenTest::TearDown();
        sys::setSleepScale(1);
    }

public:
    // A bill as another screen left it, and its lines (material, quantity, scrap) numbered 1, 2, ...
    void addBill(int entryNo, int item, int version, const std::vector<std::tuple<int, double, double>> &lines = {},
                 const char *kind = "FINISHED GOODS", int company = 3, const char *date = "2008-06-01")
    {
        db().execute(QStringLiteral("INSERT INTO BOMHeader (EntryNO, EntryDate, partycode, drgDesc, clientcode, type, "
                                    "usercode, txtstep, txtsize1) VALUES (?, ?, ?, 'With Material', ?, ?, 2, ?, 'stored')"),
                     {entryNo, QString::fromLatin1(date), item, company, QString::fromLatin1(kind), version});
        int srno = 0;
        for (const auto &[material, qty, scrap] : lines)
            db().execute(QStringLiteral("INSERT INTO BOMDetail (srno, entryno, MaterialProdCode, grade, weight, SCRAP, "
                                        "productcode, clientcode) VALUES (?, ?, ?, 'Nos', ?, ?, ?, ?)"),
                         {++srno, entryNo, material, qty, scrap, item, company});
    }

    // The item picker of a line's "Item Size" button, choosing the first row found for `search`
    // (a null search closes the lookup without a choice).
    void pickLine(BillScreen &f, int row, const QString &search)
    {
        pickInLookup(search);
        f.fa->Select(row, BillScreen::ItemSizeCol);
        f.fa->flush();
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.fa->cellButton()->isVisible());
        QTest::mouseClick(f.fa->cellButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        reactivate(f);
    }
    // Types into a cell and ends the edit with Enter.
    void typeCell(BillScreen &f, int row, int col, const QString &text)
    {
        f.fa->Select(row, col);
        f.fa->SetFocus();
        QTest::keyClicks(f.fa->inner(), text);
        QTest::keyClick(f.fa->inner(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The product chosen through the header's lookup button.
    void pickProduct(BillScreen &f, const QString &search)
    {
        pickInLookup(search);
        f.cmdcustname->raiseClick();
        reactivate(f);
    }
    // A column of the grid from its first data row.
    static QStringList column(const grid::FlexGrid &g, int col)
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, col);
        return out;
    }
    // The rows of the find list.
    static std::vector<QStringList> listed(const grid::FlexGrid &g)
    {
        std::vector<QStringList> out;
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < g.Cols(); ++c)
                row << g.TextMatrix(r, c);
            out.push_back(row);
        }
        return out;
    }
    // Which of the toolbar's six buttons are enabled, as "0 3 4 5".
    static QString enabled(const EntryScreen &f)
    {
        QStringList on;
        for (int i = 0; i < 6; ++i)
            if (f.Command1[i]->Enabled())
                on << QString::number(i);
        return on.join(QLatin1Char(' '));
    }
    void answers(std::initializer_list<int> given)
    {
        for (int a : given)
            dialogs->answer(a);
    }

    reports::ReportControl report;
};

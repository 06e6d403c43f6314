#pragma once
// A fresh company file with the run state of a signed-in user (company 3, user 1, year from
// 01/04/2008), message boxes and lookups answered by a script, a few units, tariff headings and
// parties, and the item and unit masters at hand.

#include "state/runstate.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "masters/frmproductmast.h"
#include "masters/frmunitmaster.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "platform/reports/reportcontrol.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/screentest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

class ItemTest : public testsupport::ScreenTest {
protected:
    ItemTest()
        : ScreenTest({.utilityRow = true, .pictures = testsupport::Pictures::All, .signedIn = testsupport::SignedInUser{}})
    {
    }
    void SetUp() override
    {
        ScreenTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'ADMIN', 3), (2, 'CLERK', 1)"));
        // The tariff headings belong to the tax masters; a build without them still has the table.
        db().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ChptMast (ChptCode INTEGER, TarrifNo TEXT, ChptName TEXT, "
                                    "UnitCode INTEGER)"));
        db().execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName) VALUES "
                                    "(5, '7318', 'Bolts and nuts'), (6, '8483', 'Shafts')"));
        db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Nos'), (2, 'Kg')"));
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                                    "(7, 'Acme Tools', 'Customer', 'Pune'), (8, 'Beta Steel', 'Supplier', 'Nasik')"));
        run::CurrentCompanyName = QStringLiteral("Tavrin Engineering");
    }
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        ScreenTest::TearDown();
    }

    // The report templates of an installation, and a report control as the main window's.
    void installReports()
    {
        copyTemplates({"RepoProductMaster.rpt", "rptUnitMaster.rpt"});
        useReportControl(report);
    }

    reports::ReportControl report;
};

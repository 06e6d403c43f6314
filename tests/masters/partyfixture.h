#pragma once
// A fresh company file with the run state of a signed-in user (company 3, user 1, year from
// 01/04/2008), message boxes answered by a script, and the party master at hand.

#include "state/runstate.h"
#include "common/frmfind.h"
#include "masters/frmpartymaster.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/screentest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

class PartyTest : public testsupport::ScreenTest {
protected:
    PartyTest()
        : ScreenTest({.utilityRow = true, .pictures = testsupport::Pictures::All, .signedIn = testsupport::SignedInUser{}})
    {
    }
    void SetUp() override
    {
        ScreenTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'ADMIN', 3)"));
    }

    // A party row as another screen would have left it; group 14 is "Sundry Debtors".
    void addParty(int code, const QString &name, int group = 14, const QString &city = QStringLiteral("Pune"))
    {
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, groupcode, city, custtype, "
                                    "OpeningBal) VALUES (?,?,'Customer',?,?,'Cr',-5000)"),
                     {code, name, group, city});
        db().execute(QStringLiteral("INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (?, '2008-04-01', -5000)"),
                     {code});
    }

    using ScreenTest::screen;
    frmpartyMaster &screen() { return screen<frmpartyMaster>(); }
};

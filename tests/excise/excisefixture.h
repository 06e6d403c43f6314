#pragma once
// The excise screens on a fresh company file: a signed-in user of role 2 (company 3), every
// excise screen registered by its class name, message boxes answered by a script, and rows of
// the excise tables written straight in.

#include "common/screenregistry.h"
#include "excise/excisescreens.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QCoreApplication>
#include <QTest>

class ExciseScreenTest : public testsupport::ScreenTest {
protected:
    ExciseScreenTest()
        : ScreenTest({.utilityRow = true,
                      .pictures = testsupport::Pictures::All,
                      .signedIn = testsupport::SignedInUser{.role = 2, .yearStart = rt::Date::fromYmd(2010, 4, 1)}})
    {
    }
    void SetUp() override
    {
        ScreenTest::SetUp();
        clearScreenRegistry();
        registerExciseScreens();
        run::YearEndDate = rt::Date::fromYmd(2011, 3, 31);
    }
    void TearDown() override
    {
        closeScreens();
        clearScreenRegistry();
        ScreenTest::TearDown();
    }
    // An opening row: its date (ISO) and the PLA's three heads; the rest 0.
    void opening(const char *sdate, double pla, double plaCess = 0, double plaHighCess = 0, double sertax = 0)
    {
        db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, pla, plaedcess, "
                                    "plahedcess, capgoods, capedcess, caphedcess, sertax, seredcess, serhedcess, import) "
                                    "VALUES (?, 0, 0, 0, ?, ?, ?, 0, 0, 0, ?, 0, 0, 0)"),
                     {QString::fromLatin1(sdate), pla, plaCess, plaHighCess, sertax});
    }
    // A PLA movement: trantype 1 a deposit, 0 a debit.
    void movement(int entryNo, int trantype, const char *date, double duty, int challan = 0, const char *particulars = "")
    {
        db().execute(QStringLiteral("INSERT INTO PLACr (entryno, PLANO, entrydate, particulars, cenvatcr, edcesscr, hedcess, "
                                    "trantype, GAR7ChNo, CVD) VALUES (?, ?, ?, ?, ?, 0, 0, ?, ?, 0)"),
                     {entryNo, entryNo, QString::fromLatin1(date), QString::fromLatin1(particulars), duty, trantype,
                      challan == 0 ? rt::Variant::null() : rt::Variant(challan)});
    }
};

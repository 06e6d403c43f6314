#pragma once
// The inspection report screens on a fresh company file: a signed-in user of role 2 in company
// 3 and the year 2008-09, customers of two companies, three grades, report rows written straight
// in, the report templates of an installation and a main report control.

#include "common/screenregistry.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "quality/qualityscreens.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>

class QualityTest : public testsupport::ScreenTest {
protected:
    QualityTest()
        : ScreenTest(testsupport::clerkDesk(2008))
    {
    }
    static constexpr int Acme = 10, Bharat = 11, Elsewhere = 12;

    void SetUp() override
    {
        ScreenTest::SetUp();
        clearScreenRegistry();
        registerQualityScreens();
        sys::setSleepScale(0);
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city, Address, clientcode) VALUES "
                     "(10, 'Acme Engineering', 'Customer', 'Pune', 'MIDC', 3), "
                     "(11, 'Bharat Forge', 'Customer', 'Satara', 'Road 4', 3), "
                     "(12, 'Other Company Buyer', 'Customer', 'Nasik', '', 4)");
        db().execute("INSERT INTO GradeMst (GradeNo, GradeName) VALUES (1, 'SS 304'), (2, 'MS IS 2062'), (5, 'SS 316')");
        copyTemplates({"RptInspectionReport.rpt"});
        useReportControl(report);
    }
    void TearDown() override
    {
        closeScreens();
        run::MainReportControl = nullptr;
        clearScreenRegistry();
        sys::setSleepScale(1);
        ScreenTest::TearDown();
    }
    // A report row: its entry number, IR number, customer, date (ISO) and equipment.
    void stored(int entryNo, int irNo, int customer, const char *date, const char *eqp = "EQ")
    {
        db().execute(QStringLiteral("INSERT INTO InspectionReport (EntryNo, IRNO, CustCode, IRDate, EQPNo, Shell) "
                                    "VALUES (?, ?, ?, ?, ?, 0)"),
                     {entryNo, irNo, customer, QString::fromLatin1(date), QString::fromLatin1(eqp)});
    }

    reports::ReportControl report;
};

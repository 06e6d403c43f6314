// The production chart: ten entries a row, the slot numbers written, what is charted and the
// two prints.

#include "production/planning.h"
#include "production/rptchartreport.h"
#include "schema/schema.h"
#include "tests/production/planningfixture.h"

#include <QFile>

namespace {

class ChartTest : public PlanningTest {
protected:
    void SetUp() override
    {
        PlanningTest::SetUp();
        copyTemplates({"RPTCHART.rpt", "RPTCHARTDTL.rpt"});
    }
    // The chart of June 2008.
    int build(data::Connection *cn = nullptr)
    {
        // Company 3 is fixed here, and both dates belong to the period. The count returned is of
        // entries charted, not of chart rows. Without a connection the fixture's own is used.
        return production::buildChart(cn ? *cn : db(), 3, rt::Date::fromYmd(2008, 6, 1), rt::Date::fromYmd(2008, 6, 30));
    }
    static QString lines(std::initializer_list<const char *> each)
    {
        QString out;
        // Each part gets its own CR LF, the last one too, so a list of one empty part is one blank
        // line and differs from an empty string. The checks below rely on that difference.
        for (const char *l : each)
            out += QString::fromLatin1(l) + QStringLiteral("\r\n");
        return out;
    }
};

TEST_F(ChartTest, ElevenEntriesMakeTwoRowsAndTheirSlotNumbers)
{
    // Numbers with gaps: slots follow positions.
    for (int i = 0; i < 11; ++i)
        addDaily(i * 3 + 2, 7, 1 + i % 6, 11, {{1, double(i)}});
    // The loop gives entry numbers 2, 5 and so on up to 32, and items 1 to 6 in turn. The eleventh
    // entry (i = 10) has item 1 + 10 % 6 = 5, S-1, and opens a second row whose ENTRYNO is 11, its
    // position; the slots it does not fill are null.
    EXPECT_EQ(build(), 11);
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, ITM1, ITM2, ITM10, ifnull(ITM2, 'none') FROM CRMCHART WHERE ENTRYNO = 11")),
              (std::vector<QStringList>{{"11", "S-1", "<null>", "<null>", "none"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, ITM1, ITM2, ITM6, ITM7, ITM10, Q10 FROM CRMCHART WHERE ENTRYNO = 1")),
              (std::vector<QStringList>{{"1", "FAN-1", "P-1", "W-1", "FAN-1", "M-1", lines({"9"})}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CRMCHART")), QStringLiteral("2"));
    // TYPE is the position within the chart row, so it starts again at 1 for the eleventh entry.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(TYPE, ',') FROM (SELECT TYPE FROM CRMHEAD ORDER BY EntryNO)")),
              QStringLiteral("1,2,3,4,5,6,7,8,9,10,1"));
    // Built again over slots changed since: each written back, the rest kept.
    db().execute(QStringLiteral("UPDATE CRMHEAD SET TYPE = CASE EntryNO WHEN 2 THEN 7 WHEN 5 THEN NULL ELSE TYPE END"));
    EXPECT_EQ(build(), 11);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(TYPE, ',') FROM (SELECT TYPE FROM CRMHEAD ORDER BY EntryNO)")),
              QStringLiteral("1,2,3,4,5,6,7,8,9,10,1"));
}

TEST_F(ChartTest, AnEntrysProcessesLastFirstAndAnEntryWithoutLines)
{
    db().execute(QStringLiteral("UPDATE ProcessMaster SET size2 = 'O''CUT' WHERE ProcessCode = 1"));
    db().execute(QStringLiteral("UPDATE ProductMaster SET PartNo = 'O''RING' WHERE ProductCode = 2"));
    addDaily(1, 7, 1, 11, {{1, 1.5}, {2, 2}, {3, 3}});
    addDaily(2, 7, 2, 11, {});
    addDaily(3, 7, 2, 11, {{9, 4}});   // a process no row names
    addDaily(4, 7, 3, 11, {{1, 0.00001}, {1, 1234.5}, {1, 100}, {1, 0}});
    db().execute(QStringLiteral("UPDATE CRMDTL SET ACCQTY = NULL WHERE entryno = 4 AND srno = 4"));
    build();
    // Entry 4's lines come out last first: the null quantity as a blank line, then 100, 1234.5 and
    // 0.00001, which prints as 1E-05.
    EXPECT_EQ(value(QStringLiteral("SELECT Q4 FROM CRMCHART")), lines({"", "100", "1234.5", "1E-05"}));
    // Entry 2 has no lines, so its slot holds empty strings, while entry 3's unnamed process still
    // takes a blank line in PC3 to stay level with its quantity in Q3.
    EXPECT_EQ(rows(QStringLiteral("SELECT PC1, Q1, ITM2, PC2, Q2, ITM3, PC3, Q3 FROM CRMCHART")),
              (std::vector<QStringList>{{lines({"PNT", "DRL", "O'CUT"}), lines({"3", "2", "1.5"}), "O'RING", "", "", "O'RING",
                                         lines({""}), lines({"4"})}}));
}

TEST_F(ChartTest, OnlyTheCompanysEntriesOfThePeriodAndItsScheduleLinesCounted)
{
    addDaily(1, 7, 1, 11, {{1, 1}});
    addDaily(2, 7, 2, 11, {{1, 1}}, "2008-07-01");        // next month
    addDaily(3, 7, 3, 11, {{1, 1}}, "2008-06-30");
    addDaily(4, 7, 4, 11, {{1, 1}}, "2008-06-15", 5);     // another company
    addSchedule(1, {{1, 11, 1}, {2, 11, 1}, {3, 11, 1}});
    addSchedule(2, {{1, 11, 1}});
    addSchedule(3, {{1, 11, 1}, {1, 11, 1}}, 5);
    // Entries 1 and 3 remain: 30 June is inside the period, 1 July is not, and entry 4 is company
    // 5's. Entries left out keep a null TYPE and use up no slot, so entry 3 gets slot 2.
    EXPECT_EQ(build(), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT ITM1, ITM2, ITM3 FROM CRMCHART")), (std::vector<QStringList>{{"FAN-1", "B-1", "<null>"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNO, TYPE FROM CRMHEAD ORDER BY EntryNO")),
              (std::vector<QStringList>{{"1", "1"}, {"2", "<null>"}, {"3", "2"}, {"4", "<null>"}}));
    // The lines of one schedule share one number, and company 5's lines stay null.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, srno, TYPE FROM ScheduleDTL ORDER BY entryno, srno")),
              (std::vector<QStringList>{{"1", "1", "3"}, {"1", "2", "3"}, {"1", "3", "3"}, {"2", "1", "4"}, {"3", "1", "<null>"},
                                        {"3", "2", "<null>"}}));
}

TEST_F(ChartTest, TwoDesksEachBuildTheirOwnChart)
{
    addDaily(1, 7, 1, 11, {{1, 1}});
    addDaily(2, 7, 2, 11, {{1, 1}}, "2008-07-02");
    build();
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    production::buildChart(other, 3, rt::Date::fromYmd(2008, 7, 1), rt::Date::fromYmd(2008, 7, 31));
    // Both connections are open on the same database files, yet each reads its own CRMCHART: the
    // July build on the second leaves the June row on the first.
    EXPECT_EQ(value(QStringLiteral("SELECT ITM1 FROM CRMCHART")), QStringLiteral("FAN-1"));
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT ITM1 FROM CRMCHART")).toString(), QStringLiteral("P-1"));
}

TEST_F(ChartTest, PreviewBuildsThenOneYesPrintsBothTemplates)
{
    addDaily(1, 7, 1, 11, {{1, 5}, {2, 4}});
    rptchartreport &f = screen<rptchartreport>();
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 1)));
    f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 30)));
    // No stops the preview only; the chart table is filled all the same, as the ITM1 check shows.
    answers({forms::vbNo});
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT ITM1 FROM CRMCHART")), QStringLiteral("FAN-1"));

    answers({forms::vbYes});
    f.cmdOk->raiseClick();
    const QList<reports::PreviewWindow *> shown = reports::PreviewWindow::openWindows();
    ASSERT_EQ(shown.size(), 2);
    const reports::Document &chart = shown[0]->document(), &detail = shown[1]->document();
    EXPECT_EQ(chart.title, QStringLiteral("CHART"));
    EXPECT_EQ(detail.title, QStringLiteral("CHART"));
    for (const QString &t : {QStringLiteral("FAN-1"), lines({"DRL", "CUT"}), lines({"4", "5"})}) {
        EXPECT_TRUE(chart.containsText(t)) << chart.allTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(detail.containsText(t)) << detail.allTexts().join(QLatin1Char('|')).toStdString();
    }
    // Item Code is in the detail print alone, which tells the two windows apart: the chart opens
    // first, the detail second. The report object is left on the second template.
    EXPECT_FALSE(chart.containsText(QStringLiteral("Item Code")));
    EXPECT_TRUE(detail.containsText(QStringLiteral("Item Code")));
    EXPECT_EQ(report.SelectionFormula(), QString());
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\RPTCHARTDTL.rpt")));
}

} // namespace

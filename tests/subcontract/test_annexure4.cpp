// Annexure IV: each 57F4 challan line of the period beside what came back accepted against it in
// the period, and its print.

#include "subcontract/annexure4.h"
#include "subcontract/rptannexure.h"
#include "tests/subcontract/inwardfixture.h"
#include "tests/year/documents.h"

namespace {

// Sets up challans and notes in which each row tests one rule of the annexure: period, company,
// item, and accepted against rejected quantity. Both tests read the same rows, one through the
// fill function and one through the printed form.
class AnnexureTest : public InwardTest {
protected:
    // The base SetUp comes first because it provides the company file and the item, party and
    // process rows these challans refer to.
    void SetUp() override
    {
        InwardTest::SetUp();
        challan(5, 3, "2010-04-05", {{Shaft, 100, 1}, {Flange, 20, 2}});
        challan(6, 2, "2010-04-02", {{Shaft, 8, 1}});
        challan(7, 3, "2010-04-05", {{Shaft, 50, 1}}, Precision, 9);   // another company's, the same number
        challan(8, 4, "2010-05-02", {{Shaft, 5, 1}});                   // after the period
        // Writes a one-line note. POSRNO and the challan date are left out, so these returns find
        // their challan line by entry, number and item.
        auto receipt = [this](int entry, const char *date, int company, int challanEntry, int challanNo, int item,
                              double ok, double rejected) {
            year::ConnectionRows rows(db());
            year::document(rows, year::GoodsInward,
                           {{"entryno", entry}, {"Ginno", entry}, {"Gindate", date}, {"supCode", 20},
                            {"entrytype", "Inward"}, {"clientcode", company}},
                           {{{"materialcode", item}, {"okqty", ok}, {"rejectedqty", rejected}, {"outchlnno", challanNo},
                             {"outentryno", challanEntry}}},
                           {.first = 0});
        };
        // The two April receipts of shafts add up to 40 + 20 = 60, with the 10 rejected left out.
        // The later date is stored first, so the expected 10/04 has to come from comparing dates
        // and not from row order.
        receipt(1, "2010-04-12", 3, 5, 3, Shaft, 40, 10);
        receipt(2, "2010-04-10", 3, 5, 3, Shaft, 20, 0);
        receipt(3, "2010-05-03", 3, 5, 3, Shaft, 15, 0);    // after the To date
        receipt(4, "2010-04-11", 9, 7, 3, Shaft, 30, 0);    // the other company's challan 3
        receipt(5, "2010-04-08", 3, 5, 3, Flange, 0, 2);    // only rejected
    }
};

TEST_F(AnnexureTest, EachChallanLineBesideWhatCameBackInThePeriod)
{
    // A row from an earlier run: the fill must clear the table, or the query below would return
    // four rows instead of three.
    db().execute("INSERT INTO tmpcommen (a2) VALUES ('left over')");
    const int written = subcontract::FillAnnexureIV(db(), 3, rt::Date::fromYmd(2010, 4, 1), rt::Date::fromYmd(2010, 4, 30));
    EXPECT_EQ(written, 3);
    // Lines come out by challan date, so challan 2 precedes challan 3 although its entry number is
    // higher. A line with no receipt has no date and reads "-"; the flange line, with 2 rejected
    // and none accepted, shows 0 but still carries the receipt's date.
    EXPECT_EQ(rows("select srno, a2, a4, EntryDate, date1, a101, a131, a161, a281, a261, ifnull(strftime('%d/%m/%Y', EntryDate1),'-') "
                   "from tmpcommen order by seq"),
              (std::vector<QStringList>{{"1", "2", "2", "02/04/2010", "02/04/2010", "20", "100", "2", "8", "0", "-"},
                                        {"2", "3", "3", "05/04/2010", "05/04/2010", "20", "100", "2", "100", "60",
                                         "10/04/2010"},
                                        {"3", "3", "3", "05/04/2010", "05/04/2010", "20", "101", "2", "20", "0",
                                         "08/04/2010"}}));
}

// Drives the form from dates to printed document, then repeats the click with a fill that is made
// to fail.
TEST_F(AnnexureTest, PreviewPrintsThePeriodOnItsTemplate)
{
    copyTemplates({"annexure5.rpt"});
    useReportControl(report);
    rptannexure &f = screen<rptannexure>();
    EXPECT_EQ(f.Caption(), "Annexure");
    EXPECT_GE(f.Combo1->ListCount(), 3);
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, 1)));
    f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, 30)));
    f.OptCust->setValue(true);
    f.cmdOk->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join("|").toStdString();
    EXPECT_EQ(report.WindowTitle(), "Inward Outward Register");
    EXPECT_EQ(report.Formulas(0), "x='From 01/04/2010 To 30/04/2010'");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\annexure5.rpt"));
    // No password in the report's connection: its folder's random name may hold any letters.
    for (const char *key : {"pwd=", "password="})
        EXPECT_FALSE(report.Connect().contains(QLatin1String(key), Qt::CaseInsensitive)) << report.Connect().toStdString();
    // Asserted and not just expected, because the loop below dereferences the document.
    ASSERT_TRUE(report.lastDocument());
    for (const char *text : {"ANNEXURE IV", "From 01/04/2010 To 30/04/2010", "Precision Works", "SH-1", "FL-2", "Plating",
                             "10/04/2010", "40.000"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;

    // A build that fails prints nothing.
    report.setWindowTitle(QString());
    // The trigger aborts the fill's first insert. The window title was emptied just before, so a
    // title that is still empty afterwards shows that the print was not reached.
    db().execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tmpcommen BEGIN SELECT RAISE(ABORT, 'no room'); END");
    f.cmdOk->raiseClick();
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_TRUE(prompts().at(0).contains("no room"));
    EXPECT_EQ(report.WindowTitle(), "");
    f.cmdCancel->raiseClick();
    // OptCust was chosen earlier, so finding OptDt on shows that the choice does not survive
    // Cancel.
    EXPECT_TRUE(f.OptDt->Value());
}

} // namespace

// Finding a 57F4 challan: the find list's criteria, picking from it, the drill-down opening, and
// stepping through the company's challans of the year with PREV and NEXT.

#include "tests/subcontract/challanfixture.h"

namespace {

using forms::vbYes;

class ChallanFindTest : public ChallanTest {
protected:
    void SetUp() override
    {
        ChallanTest::SetUp();
        storedChallan(1, 10, "2010-04-02");
        storedChallan(2, 11, "2010-04-20", Kiran);
        storedChallan(3, 12, "2010-05-10");
        storedChallan(4, 12, "2010-04-15", Kiran, 9);   // another company's
        storedChallan(5, 14, "2010-04-25");
        db().execute("UPDATE InvHead SET vehno='MH14 Z 9' WHERE ENTRYNO=3");
    }
};

TEST_F(ChallanFindTest, TheCriteriaNarrowTheCompanysChallans)
{
    R &f = ch();
    struct Case {
        const char *name;
        std::function<void()> criteria;
        QStringList numbers;
    };
    const std::vector<Case> cases = {
        {"the month", [] {}, {"14", "11", "10"}},
        {"only From typed: that number, whatever its date",
         [&] { f.Combo3->setText("12"); },
         {"12"}},
        {"a range", [&] { f.Combo3->setText("10"); f.Combo4->setText("12"); }, {"12", "11", "10"}},
        {"a vehicle, of any date", [&] { f.txtveh->setText("MH14 Z 9"); }, {"12"}},
        {"a sub-contractor within the dates", [&] { f.cmbsubname->setText("Precision Works"); }, {"14", "10"}},
        {"a name of no party", [&] { f.cmbsubname->setText("Nobody"); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (forms::ComboBox *box : {f.Combo3, f.Combo4, f.txtveh, f.cmbsubname})
            box->setText(QString());
        c.criteria();
        f.Command1[3]->raiseClick();
        EXPECT_EQ(column(*f.MSFlexGrid2, 1), c.numbers);
        EXPECT_EQ(f.Label11->Caption(), "Records Found : " + QString::number(c.numbers.size()));
        if (QString(c.name).startsWith("only From"))
            EXPECT_EQ(f.Combo4->Text(), "12");
    }
    f.Combo3->setText(QString());
    f.Combo4->setText(QString());
    f.txtveh->setText(QString());
    f.cmbsubname->setText(QString());
    f.Command1[3]->raiseClick();
    EXPECT_EQ(column(*f.MSFlexGrid2, 0), (QStringList{"5", "2", "1"})) << "column 0 carries the entry number";
    EXPECT_EQ(f.MSFlexGrid2->ColWidth(0), 0);
    EXPECT_EQ(column(*f.MSFlexGrid2, 3), (QStringList{"Precision Works", "Kiran Platers", "Precision Works"}));
    EXPECT_EQ(column(*f.MSFlexGrid2, 6), (QStringList{"CLERK", "CLERK", "CLERK"}));
    EXPECT_EQ(f.Combo3->ListCount(), 4) << "the number lists hold every company's numbers";

    // A row opens its challan (the toolbar around it: ChallanScreensTest).
    f.MSFlexGrid2->Select(2, 1);
    f.findListChoose();
    EXPECT_EQ(f.txtchlnno->Text(), "11");
    EXPECT_EQ(f.txtcustname->Text(), "Kiran Platers");
}

TEST_F(ChallanFindTest, PrevAndNextStepOneNumberAndSayEndTheRecordAtEndsAndGaps)
{
    R &f = ch();
    struct Step {
        const char *from;   // the number shown before the press ("" for an empty box)
        int step;
        const char *shown;  // the number shown after
        bool end;           // "end the record"
    };
    const std::vector<Step> steps = {
        {"", -1, "11", false},    // PREV on an empty box starts from the year's highest, 14... then 13 is a gap
        {"11", -1, "10", false},
        {"10", -1, "10", true},   // before the first
        {"10", 1, "11", false},
        {"11", 1, "12", false},   // the company's 12, not the other company's
        {"12", 1, "12", true},    // 13 is a gap
        {"14", 1, "14", true},    // after the last
        {"99", 1, "99", false},   // a number no challan carries: nothing at all
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(std::string(s.from) + (s.step < 0 ? " PREV" : " NEXT"));
        dialogs->clear();
        f.txtchlnno->setText(QString::fromLatin1(s.from));
        if (QString(s.from).isEmpty()) {
            // 14 is the highest: one below it is a gap.
            (s.step < 0 ? f.Command4 : f.Command5)->raiseClick();
            EXPECT_EQ(f.txtchlnno->Text(), "14");
            EXPECT_EQ(prompts(), QStringList{"end the record"});
            continue;
        }
        (s.step < 0 ? f.Command4 : f.Command5)->raiseClick();
        EXPECT_EQ(f.txtchlnno->Text(), QString::fromLatin1(s.shown));
        EXPECT_EQ(prompts(), s.end ? QStringList{"end the record"} : QStringList{});
        if (s.end)
            EXPECT_EQ(messages()[0].icon(), 0);
    }
    f.txtchlnno->setText("11");
    f.Command5->raiseClick();
    EXPECT_EQ(f.txtentryno->Text(), "3");
    EXPECT_EQ(f.txtvehicleno->Text(), "MH14 Z 9");
}

TEST_F(ChallanFindTest, ADrillDownOpensTheChallanReadyToSave)
{
    run::DrillDownType = QStringLiteral("CO");
    run::DrillDownNumber = 5;
    R &f = ch();
    EXPECT_EQ(f.txtchlnno->Text(), "14");
    EXPECT_TRUE(f.frmMain->isEnabled());
    f.fa->setTextMatrix(1, R::ColProcess, "Turning");
    save();
    EXPECT_EQ(prompts().at(1), "Challan No 14 Updated Successfully");
    EXPECT_EQ(value("select count(*) from InvHead where chlnno=14"), "1");
    run::DrillDownNumber = 0;
}

} // namespace

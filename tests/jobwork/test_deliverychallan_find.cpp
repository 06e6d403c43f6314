// The delivery challan's find list with its criteria, a challan shown from it and from a
// drill-down, and its print.

#include "tests/jobwork/deliverychallanfixture.h"

#include "platform/forms/form.h"

namespace {

using forms::vbNo;
using forms::vbYes;

// Stores challans directly with chosen dates, parties, vehicles and companies, and reads the find
// list back as the challan numbers in the order shown.
class DeliveryChallanFindTest : public DeliveryChallanTest {
protected:
    // Writes the head alone, without lines, which is enough for the list and for the drill-down
    // test.
    void storedDc(int entry, int number, const char *date, int party, const char *vehicle, int company = 3)
    {
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, vehno, clientcode, "
                     "usercode, PONo, podate, challanno, REMARK) VALUES (?, ?, ?, 'DC', 'SUBCDC', ?, ?, ?, 1, 'LI-77', "
                     "'2010-05-02', 'OUT-1', 'by hand')",
                     {entry, number, date, party, vehicle, company});
    }
    // Row 0 is the heading, so the numbers are read from row 1 down; an empty list gives an empty
    // result.
    QStringList listed()
    {
        D &f = dc();
        QStringList numbers;
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            numbers << f.MSFlexGrid2->TextMatrix(r, 1);
        return numbers;
    }
    // Sets all four criteria every time, empty ones included, so nothing stays behind from the
    // case before.
    QStringList find(const QString &from, const QString &to, const QString &vehicle, const QString &party)
    {
        D &f = dc();
        f.Combo2->setText(from);
        f.Combo3->setText(to);
        f.txtveh->setText(vehicle);
        f.cmbsubname->setText(party);
        f.Command1[3]->raiseClick();
        return listed();
    }
};

TEST_F(DeliveryChallanFindTest, TheListSelectsByNumberVehiclePartyAndDates)
{
    // Each challan differs in a way some case depends on: number 1 is before June, 5 is dated
    // earliest though its number is higher, 9 belongs to another company and 7 lies beyond the
    // year.
    storedDc(1, 1, "2010-05-20", Acme, "MH12 A");
    storedDc(2, 2, "2010-06-04", Acme, "MH12 B");
    storedDc(3, 3, "2010-06-20", Bharat, "MH12 A");
    storedDc(4, 5, "2010-04-10", Bharat, "MH14 C");
    storedDc(5, 9, "2010-06-25", Acme, "MH12 B", 4);   // another company
    storedDc(6, 7, "2011-04-02", Acme, "MH12 A");      // after the year's end
    D &f = dc();
    const struct {
        const char *name, *from, *to, *vehicle, *party;
        QStringList numbers;
    } cases[] = {
        {"the month's", "", "", "", "", {"3", "2"}},
        {"one number, whatever its date", "5", "", "", "", {"5"}},
        {"a range", "1", "5", "", "", {"5", "3", "2", "1"}},
        {"a vehicle, whatever its date", "", "", "MH12 A", "", {"3", "1"}},
        {"a party within the dates", "", "", "", "Acme Engineering", {"2"}},
        {"a party no one has", "", "", "", "Nobody", {}},
    };
    // The list runs down by number, not by date: the range gives 5 first although it is dated 10
    // April. Number and vehicle searches drop the June dates, so vehicle MH12 A finds 3 and also 1
    // of May, but not 7 of the next year. The party search keeps them and finds only 2.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(find(c.from, c.to, c.vehicle, c.party), c.numbers);
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("Records Found : %1").arg(c.numbers.size()));
    }
    find("", "", "", "");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 0), "3");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 3), "Bharat Forge");
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 5), "CLERK");
    // While the list is open the sixth button cancels it and no new challan can be started.
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL");
    EXPECT_FALSE(f.Command1[0]->isEnabled());
}

TEST_F(DeliveryChallanFindTest, AChallanIsShownFromTheListAndPrinted)
{
    receipt(1, 7, "2010-06-10", "CH-5", {{Shaft, 10}});
    D &f = dc();
    start();
    f.txtvehno->setText("MH12 AB 1");
    line(1, "SH-1", "4");
    setCell(1, D::ColSize, "L 300");
    saveChallan();

    f.Combo2->setText("1");
    f.Command1[3]->raiseClick();
    // Row 1 is the only challan found; choosing it loads the stored entry back into the screen.
    f.MSFlexGrid2->Select(1, 0);
    f.findListChoose();
    EXPECT_EQ(f.txtentryno->Text(), "2");
    EXPECT_EQ(f.txtdcno->Text(), "1");
    EXPECT_EQ(f.cmbname->Text(), "Acme Engineering");
    EXPECT_EQ(f.txtvehno->Text(), "MH12 AB 1");
    QStringList cells;
    for (int c = 0; c <= D::ColGinDate; ++c)
        cells << f.fa->TextMatrix(1, c);
    // Weight and amount come back as plain "2" and "10", and the receipt columns are filled again,
    // which an edit needs to test the line against its receipt.
    EXPECT_EQ(cells, (QStringList{"1", "SH-1", "Shaft 40 mm", "4", "L 300", "NOS", "2", "Turning", "2.5", "10", "CH-5",
                                  "7", "10/06/2010"}));
    // Heading, the stored line and one empty row to type into.
    EXPECT_EQ(f.fa->Rows(), 3);
    EXPECT_TRUE(f.Command1[1]->isEnabled());
    EXPECT_TRUE(f.Command1[2]->isEnabled());
    EXPECT_EQ(f.Command1[3]->Caption(), "VIEW");

    reports::ReportControl &r = reportFor(QStringLiteral("rptdc.rpt"));
    dialogs->clear();
    // Answering No must leave the report without a document; the same button with Yes then prints.
    dialogs->answer(vbNo);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    EXPECT_FALSE(r.lastDocument());
    dialogs->answer(vbYes);
    f.Command1[4]->raiseClick();
    // The entry number stands beside the challan number because the number alone need not be
    // unique across years and companies.
    EXPECT_EQ(r.SelectionFormula(), "{invhead.chlnno}=1 and {invhead.entryno}=2 ");
    EXPECT_EQ(r.WindowTitle(), "Invoice");
    EXPECT_TRUE(r.ReportFileName().endsWith("\\Reports\\rptdc.rpt"));
    const QString page = printed();
    for (const char *text : {"DELIVERY CHALLAN", "Acme Engineering", "SH-1", "Shaft 40 mm", "NOS", "Turning", "L 300",
                             "7 / CH-5", "MH12 AB 1"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n" << page.toStdString();
}

// Its toolbar and mode: ChallanScreensTest.
TEST_F(DeliveryChallanFindTest, ADrillDownShowsTheChallansHeadWithOneLineToTypeInto)
{
    storedDc(4, 5, "2010-06-10", Bharat, "MH14 C");
    // The two drill-down values must be set before the screen is opened, because it reads them
    // while opening and shows that entry.
    run::DrillDownType = QStringLiteral("SUBCDC");
    run::DrillDownNumber = 4;
    D &f = dc();
    EXPECT_EQ(f.txtdcno->Text(), "5");
    EXPECT_EQ(f.cmbname->Text(), "Bharat Forge");
    EXPECT_EQ(f.txtpo->Text(), "LI-77");
    EXPECT_EQ(f.TxtREMARK->Text(), "by hand");
    // The stored challan has no lines, so the grid has its heading and one empty row.
    EXPECT_EQ(f.fa->Rows(), 2);
}

} // namespace

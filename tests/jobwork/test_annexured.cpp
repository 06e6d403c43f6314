// Annexure D: the company's receipt lines of the period beside what was received on the receipt and
// billed on the customer's labour-charge invoices that quote it, and its print.

#include "tests/jobwork/deliverychallanfixture.h"

#include "platform/runtime/functions.h"

#include "jobwork/frmannexured.h"

namespace {

// Adds labour-charge invoices to the delivery challan fixture and opens the annexure screen on
// June 2010, the period all the dates below are placed in or around.
class AnnexureDTest : public DeliveryChallanTest {
protected:
    // Writes one invoice head and a single line straight into the tables. The link to the receipt
    // is the head's challanno, which holds the receipt number as text; company and customer stand
    // on the head alone, so a line is told apart by joining through ENTRYNO.
    void invoice(int entry, int number, const char *date, const char *receiptNo, double quantity, int item = Shaft,
                 int party = Acme, int company = 3)
    {
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, challanno, clientcode) "
                     "VALUES (?, ?, ?, 'Invoice', 'LI', ?, ?, ?)",
                     {entry, number, date, party, receiptNo, company});
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity) VALUES (?, ?, 1, ?, ?)",
                     {entry, number, item, quantity});
    }
    frmAnnexureD &annexure()
    {
        frmAnnexureD &f = screen<frmAnnexureD>();
        f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));
        f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 30)));
        return f;
    }
};

TEST_F(AnnexureDTest, ReceivedAndBilledOfTheCompanysReceiptsOfThePeriod)
{
    receipt(1, 7, "2010-06-10", "CH-5", {{Shaft, 100}, {Flange, 12.5}});
    receipt(2, 8, "2010-06-12", "CH-6", {{Bush, 30}});
    receipt(3, 7, "2010-06-11", "X-1", {{Shaft, 50}}, Acme, 4);    // another company's receipt 7
    receipt(4, 9, "2010-07-01", "CH-9", {{Shaft, 5}});             // after the period
    // Shaft is billed 40 + 25 = 65 on two invoices and Flange 3 on a third. The next two invoices
    // quote receipt 7 as well, but differ in company or customer and must add nothing.
    invoice(10, 1, "2010-06-20", "7", 40);
    invoice(11, 2, "2010-06-15", "7", 25);
    invoice(12, 3, "2010-06-14", "7", 3, Flange);
    invoice(13, 4, "2010-06-13", "7", 9, Shaft, Acme, 4);          // another company's invoice
    invoice(14, 5, "2010-06-12", "7", 11, Shaft, Bharat);          // another customer's
    reportFor(QStringLiteral("rptAnnexureD.rpt"));
    frmAnnexureD &f = annexure();
    f.cmdOk->raiseClick();
    EXPECT_TRUE(messages().empty()) << prompts().join(QLatin1Char('\n')).toStdString();
    // The billing date belongs to the receipt, not to the item: both lines of receipt 7 show
    // 14/06/2010, the earliest of its three own invoices, though that one bills Flange. An
    // unbilled line gets 0 and a null date.
    EXPECT_EQ(rows("select a101, a2, EntryDate, a131, a4, a151, a6, EntryDate1, clientcode from tmpcommen order by seq"),
              (std::vector<QStringList>{
                  {"10", "7", "10/06/2010", "100", "100", "<null>", "65", "14/06/2010", "3"},
                  {"10", "7", "10/06/2010", "101", "12.5", "<null>", "3", "14/06/2010", "3"},
                  {"10", "8", "12/06/2010", "102", "30", "<null>", "0", "<null>", "3"}}));
    EXPECT_EQ(report->SelectionFormula(), "");
    EXPECT_EQ(report->WindowTitle(), "Register");
    EXPECT_TRUE(report->ReportFileName().endsWith("\\Reports\\rptAnnexureD.rpt"));
    const QString page = printed();
    // 35.000 is the balance of the Shaft line, 100 received less 65 billed.
    for (const char *text : {"ANNEXURE D", "Acme Engineering", "SH-1", "Shaft 40 mm", "100", "65", "35.000", "14/06/2010"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n" << page.toStdString();
}

TEST_F(AnnexureDTest, ABuildThatFailsPrintsNothing)
{
    receipt(1, 7, "2010-06-10", "CH-5", {{Shaft, 100}});
    reportFor(QStringLiteral("rptAnnexureD.rpt"));
    frmAnnexureD &f = annexure();
    // Without its work table the build fails at once; one message must appear and no document may
    // be made.
    db().execute("DROP TABLE temp.tmpcommen");
    f.cmdOk->raiseClick();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(report->lastDocument());
}

TEST_F(AnnexureDTest, TheScreenOpensWithItsListAndCancelSelectsDatewise)
{
    frmAnnexureD &f = screen<frmAnnexureD>();
    EXPECT_EQ(f.Label1->Caption(), "Customer Name");
    EXPECT_EQ(f.Combo1->ListCount(), 3);
    EXPECT_EQ(f.dtpfrom->date().datePart(), rt::Today().datePart());
    // Leaves the datewise view first, so that the return to it on Cancel can be seen.
    f.OptCust->setValue(true);
    f.cmdCancel->raiseClick();
    EXPECT_TRUE(f.OptDt->Value());
}

} // namespace

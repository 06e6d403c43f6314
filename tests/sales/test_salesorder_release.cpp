// The release of a sales order by the designated user with that user's password, and the print
// of the order as a sales order.

#include "tests/sales/salesorderfixture.h"

#include "platform/reports/pagemodel.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Drives the sales order form through its own buttons and boxes, then checks the prompts, the
// stored poactive and the printed report. SetUp seeds one saved order, entry 12 with number 7,
// before a test touches the form. Release tests pass user and password through release(), mostly
// on the order opened by editShown(). Print tests click the print button or accept the print after
// a save, and read the formulas and the document that result.
class SalesOrderReleaseTest : public SalesOrderTest {
protected:
    void SetUp() override
    {
        SalesOrderTest::SetUp();
        setting("A", "Y");
        // poactive is left out, so the order starts with a null there, which the refused attempts
        // expect to find unchanged. The total is the sum of the two lines below: 10 x 200 + 3 x
        // 350 = 3050.
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, amendmentno, clientcode, oano, vat, "
                     "TotalAmt, payment, Freight, kindattn) VALUES "
                     "(12, 'EI', 10, '7', '2012-06-10', 3, 3, 50, '381', 3050, '30 DAYS', 'Paid by us', 'Mr. Rao')");
        db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem, "
                     "unitcode, Rate, amount, gradename) VALUES "
                     "(12, '7', '7', 1, 10, 100, 10, 10, 'N', 1, 200, 2000, '100 NB x 8 THK'), "
                     "(12, '7', '7', 2, 10, 101, 3, 3, 'N', 1, 350, 1050, '')");
        db().execute("INSERT INTO ClientMaster (ClientCode, Name, Address, Place) VALUES "
                     "(3, 'TAVRIN ENGINEERING', 'Plot 7, MIDC', 'Pune')");
    }
    // The order on screen, found and opened for an edit (the release frame works in the bands).
    frmPO &editShown()
    {
        frmPO &f = po();
        findFirst();
        f.Command1[1]->raiseClick();
        return f;
    }
    // Clears the recorded dialogs just before the click, so prompts() afterwards holds this
    // attempt's message and none from an earlier one.
    void release(frmPO &f, const char *user, const char *password)
    {
        f.cmbUserName->setText(user);
        f.txtPassword->setText(password);
        dialogs->clear();
        f.Command5->raiseClick();
    }
};

TEST_F(SalesOrderReleaseTest, OnlyTheDesignatedUserWithTheRightPasswordReleases)
{
    frmPO &f = editShown();
    EXPECT_TRUE(f.Framelogine->Visible());
    // The attempts share one form and one row, so their order matters: the three refusals come
    // first and must leave the null, and the success comes last because a Y set earlier would show
    // in the checks after it.
    const struct {
        const char *name;
        const char *user;
        const char *password;
        const char *message;
        const char *poactive;
    } attempts[] = {
        {"an administrator who is not user 3", "ADMIN", "release7", "CHECK THE PASSWARD", "<null>"},
        {"user 3 with a wrong password", "MANAGER", "release8", "CHECK THE PASSWARD", "<null>"},
        {"a user that does not exist", "NOBODY", "release7", "CHECK THE PASSWARD", "<null>"},
        {"user 3, whatever the role, with the password in any case", "MANAGER", "RELEASE7",
         "PO IN ACTIVE FOR NEXT PROCESS", "Y"},
    };
    for (const auto &a : attempts) {
        SCOPED_TRACE(a.name);
        release(f, a.user, a.password);
        EXPECT_EQ(prompts(), QStringList{a.message});
        EXPECT_EQ(messages().front().icon(), 0);
        EXPECT_EQ(value("select poactive from POHeader where entryno=12"), a.poactive);
        EXPECT_EQ(f.txtPassword->Text(), "") << "every attempt empties the box";
    }
    EXPECT_EQ(f.txtPassword->MaxLength(), PasswordMaxLength);
}

TEST_F(SalesOrderReleaseTest, AReleaseBeforeTheOrderIsSavedSaysSoAndChangesNoRow)
{
    frmPO &f = po();
    f.Command1[0]->raiseClick();
    f.txtPO->setText("7");   // the number of a saved order, but not that order's entry
    release(f, "MANAGER", "release7");
    EXPECT_EQ(prompts(), QStringList{"This PO Is Not Saved Yet: Save The PO First, Then Release It"});
    // Counted over the whole table, so a release that went by the typed number alone and marked
    // entry 12 would show as 1.
    EXPECT_EQ(value("select count(*) from POHeader where poactive='Y'"), "0");
}

// The number is stored trimmed; blanks typed around it still name the saved order.
TEST_F(SalesOrderReleaseTest, BlanksAroundTheTypedNumberStillReleaseTheSavedOrder)
{
    frmPO &f = editShown();
    ASSERT_EQ(f.txtentryno->Text(), "12");
    // The box is emptied and the number typed with a trailing blank; the assert below makes sure
    // the blank is still there when the release is clicked.
    f.txtPO->setText(QString());
    type(f.txtPO, QStringLiteral("7 "));
    ASSERT_EQ(f.txtPO->Text(), "7 ");
    release(f, "MANAGER", "release7");
    EXPECT_EQ(prompts(), QStringList{"PO IN ACTIVE FOR NEXT PROCESS"});
    EXPECT_EQ(value("select poactive from POHeader where entryno=12"), "Y");
}

TEST_F(SalesOrderReleaseTest, TheReleaseFrameIsHiddenWhenTheSettingSaysNoRelease)
{
    // Changed before this test first asks for the form; SetUp stored Y, with which the frame
    // shows.
    setting("A", "N");
    EXPECT_FALSE(po().Framelogine->Visible());
}

TEST_F(SalesOrderReleaseTest, ThePrintSelectsTheEntryAndNamesTheOrderWithTheYear)
{
    installReports();
    frmPO &f = po();
    findFirst();
    dialogs->clear();
    dialogs->answer(vbYes);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Are You Sure take Preview ?"});
    EXPECT_EQ(report.SelectionFormula(), "{poheader.entryno}=12 ");
    EXPECT_EQ(report.Formulas(1), "PONoYearWise='12/13/7'");
    EXPECT_EQ(report.WindowTitle(), "Sales Order");
    EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\RepoIssuePOcust.rpt"));
    ASSERT_TRUE(report.lastDocument());
    const reports::Document &doc = *report.lastDocument();
    // Quantities print with three decimals and money with two. The VAT is the stored 381, where
    // 12.5% worked out on 3050 would give 381.25.
    for (const char *text : {"TAVRIN ENGINEERING", "SALES ORDER", "Acme Engineering", "12/13/7", "FL-100",
                             "Flange 100 NB", "100 NB x 8 THK", "NOS", "10.000", "200.00", "2000.00", "FL-150", "3050.00",
                             "VAT 12.5%", "381.00", "30 DAYS", "Paid by us", "Mr. Rao"})
        EXPECT_TRUE(doc.containsText(QString::fromLatin1(text))) << text;

    // The PDF of the order.
    QTemporaryDir out;
    reports::writePdf(doc, out.filePath("order.pdf"));
    EXPECT_GT(QFileInfo(out.filePath("order.pdf")).size(), 1000);
}

TEST_F(SalesOrderReleaseTest, NoAtTheQuestionOrNoNumberPrintsNothing)
{
    installReports();
    frmPO &f = po();
    findFirst();
    dialogs->answer(vbNo);
    f.Command1[4]->raiseClick();
    EXPECT_FALSE(report.lastDocument());

    f.Command1[5]->raiseClick();
    dialogs->clear();
    // Two answers for two dialogs, used in order: Yes to the preview question, then OK to the
    // message about the number.
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    f.Command1[4]->raiseClick();   // idle: no order number on screen
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure take Preview ?", "Select PO Number"}));
    EXPECT_FALSE(report.lastDocument());
}

TEST_F(SalesOrderReleaseTest, TheSaveOffersThePrintOfTheOrderItTook)
{
    installReports();
    startOrder("Bharat", "Q'1");
    addLine(1, "Flange 150", "2");
    dialogs->answer(vbYes);
    dialogs->answer(vbOK);
    dialogs->answer(vbYes);
    po().Command1[0]->raiseClick();
    // The seeded order is entry 12, so the new one takes 13 and the formula must name it. The
    // apostrophe in the number goes into the heading formula undoubled and still has to reach the
    // page.
    EXPECT_EQ(report.SelectionFormula(), "{poheader.entryno}=13 ");
    EXPECT_EQ(report.Formulas(1), "PONoYearWise='12/13/Q'1'");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText("12/13/Q'1"));
    EXPECT_TRUE(report.lastDocument()->containsText("Bharat Forge"));
    EXPECT_FALSE(report.lastDocument()->containsText("Acme Engineering"));
}

} // namespace

// The company master: the row of the company chosen at login shown and saved to both databases
// in one write, a new company under a code free in both, the checks, the Enter chain and the print.

#include "masters/frmclientmaster.h"
#include "platform/forms/constants.h"
#include "tests/masters/companytaxfixture.h"

namespace {

using forms::vbInformation;

// Each test puts rows straight into ClientMaster in the main and usr schemas, opens the form,
// presses Command1 buttons by index and reads both tables back. The rows have to be there before
// the form opens, because it loads them then: with a row for company 3 in main it comes up with
// EditMode true, without one it starts a new company. Command1[0] saves, Command1[4] prints and
// Command1[5] closes. A save works on run::CompanyCode and, for a new company, changes it.
class CompanyMasterTest : public CompanyTaxTest {
protected:
    // The schema goes in through arg because SQL cannot bind a table's schema name; code and name
    // are bound. The blanks in vatno and cstno show whether a load and save keep them as stored.
    void addCompany(const QString &schema, int code, const QString &name)
    {
        db().execute(QStringLiteral("INSERT INTO %1.ClientMaster (ClientCode, Name, Address, cenvat, educess, heducess, "
                                    "Sertax, SerEdcess, SerHedcess, vatno, cstno) "
                                    "VALUES (?, ?, 'Plot 7, MIDC', 14, 2, 1, 12.36, 2, 1, ' 27VAT ', '27CST ')")
                         .arg(schema),
                     {code, name});
    }
    void addCompanyBoth(int code, const QString &name)
    {
        // Both databases start with the same row, so a later difference between them can only come
        // from the save under test.
        addCompany(QStringLiteral("main"), code, name);
        addCompany(QStringLiteral("usr"), code, name);
    }
};

TEST_F(CompanyMasterTest, EditSavesBothDatabasesAndKeepsTheHiddenRates)
{
    addCompanyBoth(3, QStringLiteral("ACME FORGINGS"));
    // Only these three extra columns get a value. esino, SALES and esiapl stay null, so one load
    // shows both cases: pfapl 'Y' checks its box, while a null esiapl leaves the other unchecked.
    db().execute(QStringLiteral("UPDATE main.ClientMaster SET pfno=1234, pfapl='Y', PURCHASE='Rao' WHERE ClientCode=3"));
    frmClientMaster &f = screen<frmClientMaster>();
    ASSERT_TRUE(f.EditMode);
    EXPECT_TRUE(f.txtName->hasControlFocus());
    EXPECT_EQ(f.txtName->Text(), QStringLiteral("ACME FORGINGS"));
    EXPECT_EQ(f.txtcen->Text(), QStringLiteral("14"));
    EXPECT_EQ(f.txtSerTax->Text(), QStringLiteral("12.36"));
    // Frame2 is not shown, yet the rate boxes are filled from the row. The save writes them back,
    // so 14 and 12.36 must come through the form unchanged.
    EXPECT_FALSE(f.Frame2->Visible());
    EXPECT_EQ(f.txtPfNo->Text(), QStringLiteral("1234"));
    EXPECT_EQ(f.txtEsiNo->Text(), QString());   // Null leaves the box as it was
    EXPECT_EQ(f.chkpf->Value(), forms::vbChecked);
    EXPECT_EQ(f.chkesi->Value(), forms::vbUnchecked);
    EXPECT_EQ(f.txtvat->Text(), QStringLiteral(" 27VAT "));

    // The outer blanks test two different rules: the name is stored trimmed, the place exactly as
    // typed.
    f.txtName->setText(QStringLiteral("  ACME FORGINGS PVT LTD "));
    f.txtPlace->setText(QStringLiteral(" Pune "));
    f.txtEsiNo->setText(QStringLiteral("77/B"));
    f.TxtPtNo->setText(QStringLiteral("PT9"));
    f.SALES->setText(QStringLiteral("Mehta"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
    EXPECT_FALSE(f.isLoaded());   // the window closes after every save
    EXPECT_EQ(run::CompanyCode, 3);

    // One column list is read from each schema and held against one expected row. With no WHERE
    // clause, a stray second row would fail the comparison too.
    const QString common = QStringLiteral("SELECT ClientCode, Name, Place, vatno, cstno, cenvat, educess, heducess, Sertax, "
                                          "SerEdcess, SerHedcess FROM %1.ClientMaster");
    const std::vector<QStringList> expected{
        {"3", "ACME FORGINGS PVT LTD", " Pune ", " 27VAT ", "27CST ", "14", "2", "1", "12.36", "2", "1"}};
    EXPECT_EQ(rows(common.arg(QStringLiteral("main"))), expected);
    EXPECT_EQ(rows(common.arg(QStringLiteral("usr"))), expected);
    // These columns are stored as numbers read from the start of the text: "77/B" gives 77 and
    // "PT9", which starts with a letter, gives 0. The unchecked box turns a null esiapl into N,
    // and PURCHASE keeps Rao although the test never touches it.
    EXPECT_EQ(rows(QStringLiteral("SELECT pfno, esino, ptno, pfapl, esiapl, PURCHASE, SALES FROM main.ClientMaster")),
              (std::vector<QStringList>{{"1234", "77", "0", "Y", "N", "Rao", "Mehta"}}));
}

TEST_F(CompanyMasterTest, ANewCompanyTakesACodeFreeInBothDatabases)
{
    // The company chosen at login (3) is in the user database only.
    addCompany(QStringLiteral("usr"), 3, QStringLiteral("ACME FORGINGS"));
    frmClientMaster &f = screen<frmClientMaster>();
    // The row in usr alone does not make this an edit; main decides, and it has no company 3.
    ASSERT_FALSE(f.EditMode);
    EXPECT_EQ(f.txtName->Text(), QString());
    f.txtName->setText(QStringLiteral("BETA CASTINGS"));
    f.txtAdd->setText(QStringLiteral("Satara Road"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // main is empty and usr holds 3, so the free code is 4. The save also moves the run state to
    // the new company, which changes what later code reading run::CompanyCode works on.
    EXPECT_EQ(run::CompanyCode, 4);
    // Boxes left empty are stored as 0 and an unchecked flag as N, not as null. The single row
    // also shows that company 3 is not copied into main.
    EXPECT_EQ(rows(QStringLiteral("SELECT ClientCode, Name, pfno, esino, ptno, pfapl, cenvat, Sertax FROM main.ClientMaster")),
              (std::vector<QStringList>{{"4", "BETA CASTINGS", "0", "0", "0", "N", "0", "0"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ClientCode, Name FROM usr.ClientMaster ORDER BY ClientCode")),
              (std::vector<QStringList>{{"3", "ACME FORGINGS"}, {"4", "BETA CASTINGS"}}));
}

TEST_F(CompanyMasterTest, TheChecksStopTheSaveWithTheirMessages)
{
    // Code 1 is not the signed-in company 3, so the form still opens for a new company, and this
    // row supplies the name that the third case collides with.
    addCompany(QStringLiteral("main"), 1, QStringLiteral("ACME FORGINGS"));
    // The third case types "acme forgings" against the stored "ACME FORGINGS", so the name
    // comparison has to ignore case. focusOnName false means that the address box gets the focus.
    const struct {
        const char *name;
        const char *typedName;
        const char *typedAddress;
        const char *message;
        bool focusOnName;
    } cases[] = {
        {"no name", "", "Satara Road", "Please Enter Client Name", true},
        {"no address", "BETA", "", "Please Enter Client Address", false},
        {"a name in use", "acme forgings", "Satara Road", "Duplicate Name! Please Enter Another Name", true},
    };
    frmClientMaster &f = screen<frmClientMaster>();
    ASSERT_FALSE(f.EditMode);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up in the script, so they are cleared for each case; the form itself is
        // reused because a refused save leaves it open.
        dialogs->clear();
        f.txtName->setText(QString::fromLatin1(c.typedName));
        f.txtAdd->setText(QString::fromLatin1(c.typedAddress));
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
        EXPECT_TRUE(f.isLoaded());
        EXPECT_TRUE((c.focusOnName ? f.txtName : f.txtAdd)->hasControlFocus());
    }
    // The one row in main is the seeded one; three refused saves added nothing to either database.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM main.ClientMaster")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM usr.ClientMaster")), QStringLiteral("0"));
}

TEST_F(CompanyMasterTest, EditDoesNotCompareTheName)
{
    addCompanyBoth(3, QStringLiteral("ACME FORGINGS"));
    addCompanyBoth(5, QStringLiteral("BETA CASTINGS"));
    frmClientMaster &f = screen<frmClientMaster>();
    // The name already belongs to company 5. The duplicate check applies to new companies only, so
    // usr ends with two rows of this name, 3 and 5.
    f.txtName->setText(QStringLiteral("BETA CASTINGS"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM usr.ClientMaster WHERE Name='BETA CASTINGS'")), QStringLiteral("2"));
}

TEST_F(CompanyMasterTest, AUserDatabaseThatRefusesLeavesTheCompanyFileAsItWas)
{
    addCompanyBoth(3, QStringLiteral("ACME FORGINGS"));
    // The trigger fires only when an existing row is updated, which is why company 3 must be in
    // usr as well.
    db().execute(QStringLiteral("CREATE TRIGGER usr.refuse BEFORE UPDATE ON ClientMaster "
                                "BEGIN SELECT RAISE(ABORT, 'user database refused'); END"));
    frmClientMaster &f = screen<frmClientMaster>();
    f.txtName->setText(QStringLiteral("RENAMED"));
    f.Command1[0]->raiseClick();
    // One message; the window stays open with what was typed (a failed save keeps it).
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_TRUE(prompts().at(0).contains(QStringLiteral("user database refused")));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.txtName->Text(), QStringLiteral("RENAMED"));
    // RAISE(ABORT) undoes just the failing statement. If main was written first, only a rollback
    // of the shared transaction brings the old name back.
    EXPECT_EQ(value(QStringLiteral("SELECT Name FROM main.ClientMaster")), QStringLiteral("ACME FORGINGS"));

    // With the trigger gone, the same open form saves the text it kept, so the failed attempt must
    // not have left a transaction open behind it.
    db().execute(QStringLiteral("DROP TRIGGER usr.refuse"));
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(value(QStringLiteral("SELECT Name FROM usr.ClientMaster")), QStringLiteral("RENAMED"));
}

TEST_F(CompanyMasterTest, ACompanyMissingFromTheUserDatabaseGetsItsRowThere)
{
    // The row in main makes this an edit, but an UPDATE in usr would match no row and raise no
    // error. The save has to insert there, taking the values from the loaded boxes, such as cenvat
    // 14.
    addCompany(QStringLiteral("main"), 3, QStringLiteral("ACME FORGINGS"));
    frmClientMaster &f = screen<frmClientMaster>();
    ASSERT_TRUE(f.EditMode);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT ClientCode, Name, cenvat FROM usr.ClientMaster")),
              (std::vector<QStringList>{{"3", "ACME FORGINGS", "14"}}));
}

TEST_F(CompanyMasterTest, EnterWalksTheChainAndTheToolbarSendsItToPrint)
{
    frmClientMaster &f = screen<frmClientMaster>();
    ASSERT_EQ(f.enterChain().size(), 28u);
    for (const auto &[from, to] : f.enterChain()) {
        SCOPED_TRACE(from->Name().toStdString());
        // Focus is set anew for each pair, so one broken link fails alone and does not upset the
        // pairs after it.
        from->SetFocus();
        press(from, Qt::Key_Return);
        EXPECT_TRUE(to->hasControlFocus()) << to->Name().toStdString();
    }
    EXPECT_EQ(f.txtAdd->Text(), QString());   // no line break left behind
    EXPECT_TRUE(f.Command1[0]->hasControlFocus());
    // Enter on the save button only passes the focus on to print. No message and a form still open
    // show that it did not save.
    press(f.Command1[0], Qt::Key_Return);
    EXPECT_TRUE(f.Command1[4]->hasControlFocus());
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(CompanyMasterTest, PrintSelectsTheCurrentCompanyAndExitSavesNothing)
{
    addCompanyBoth(3, QStringLiteral("ACME FORGINGS"));
    addCompanyBoth(5, QStringLiteral("BETA CASTINGS"));
    // This must come before the print click, since it sets run::MainReportControl and copies the
    // template into the company folder.
    reports::ReportControl &r = reportFor(QStringLiteral("rptClientMaster.rpt"));
    frmClientMaster &f = screen<frmClientMaster>();
    f.txtName->setText(QStringLiteral("NOT SAVED"));
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    // The comparison is exact, including the blank after the 3. The selection is what keeps
    // company 5 out of the printed pages below.
    EXPECT_EQ(r.SelectionFormula(), QStringLiteral("{clientmaster.clientcode}=3 "));
    EXPECT_EQ(r.Formulas(0), QStringLiteral("x=''"));
    EXPECT_EQ(r.WindowTitle(), QStringLiteral("COMPANY MASTER"));
    EXPECT_TRUE(r.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptClientMaster.rpt")));
    ASSERT_TRUE(r.lastDocument());
    // The report reads the database, not the boxes, so it prints the stored name while NOT SAVED
    // is still on the screen.
    EXPECT_TRUE(r.lastDocument()->containsText(QStringLiteral("ACME FORGINGS")));
    EXPECT_FALSE(r.lastDocument()->containsText(QStringLiteral("BETA CASTINGS")));
    EXPECT_TRUE(r.lastDocument()->containsText(QStringLiteral("Plot 7, MIDC")));
    EXPECT_TRUE(r.lastDocument()->containsText(QStringLiteral("27VAT")));   // kept as typed, printed trimmed
    EXPECT_TRUE(f.isLoaded());

    f.Command1[5]->raiseClick();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(value(QStringLiteral("SELECT Name FROM main.ClientMaster WHERE ClientCode=3")), QStringLiteral("ACME FORGINGS"));
}

} // namespace

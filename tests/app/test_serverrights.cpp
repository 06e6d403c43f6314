// Rights, passwords and foreign databases on a database server: the login hashes a password left
// in clear in the server's user database and the year's copy, the module access read from there
// gates the screens, and a schema of the year's name that another program made is refused.

#include "app/frmclientselect.h"
#include "app/frmlogin.h"
#include "app/frmmain1.h"
#include "app/frmyearselection.h"
#include "common/moduleaccess.h"
#include "common/screens.h"
#include "tests/app/serverfixture.h"

using namespace shelltest;

namespace {

class ServerRightsTest : public ServerProgramTest {
protected:
    void SetUp() override
    {
        ServerProgramTest::SetUp();
        if (IsSkipped())
            return;
        makeServerDatabases(2014);
        addServerYear(1, QStringLiteral("01/04/2013-31/03/2014"));
        data::Connection c;
        schema::openCompanyConnection(c, app::companyDatabaseFile(2014), app::userDatabasePath());
        // A clerk from before hashing: the password in clear in both copies; sales alone.
        for (const char *copy : {"usr", "main"})
            c.execute(QStringLiteral("INSERT INTO %1.UserMaster (UID, UName, Password, RoleID, clientcode) "
                                     "VALUES (2, 'CLERK', 'LEDGER', 1, 3)")
                          .arg(QLatin1String(copy)));
        c.execute(QStringLiteral("INSERT INTO usr.ModuleAccess (userid, MASTER, PURCHASE, SALES, ACCOUNT) "
                                 "VALUES (2, 'N', 'N', 'Y', 'N')"));
    }
    void TearDown() override
    {
        clearScreenModules();
        ServerProgramTest::TearDown();
    }
    QString stored(const QString &copy)
    {
        data::Connection c;
        schema::openCompanyConnection(c, app::companyDatabaseFile(2014), app::userDatabasePath());
        return c.scalar(QStringLiteral("SELECT Password FROM %1.UserMaster WHERE UID = 2").arg(copy)).toString();
    }
    void signIn()
    {
        StartUp();
        frmLogin *login = forms::DefaultIfCreated<frmLogin>();
        ASSERT_NE(login, nullptr);
        login->cmbUserName->setText(QStringLiteral("clerk"));
        login->txtPassword->setText(QStringLiteral("ledger"));
        login->cmdOK->raiseClick();
        ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
        FrmClientSelect *list = forms::DefaultIfCreated<FrmClientSelect>();
        ASSERT_NE(list, nullptr);
        reactivate(*list);
        list->LstVwClient->setSelectedItem(1);
        list->CmdOk->raiseClick();
    }
};

TEST_F(ServerRightsTest, APasswordLeftInClearOnTheServerIsHashedAtTheLoginAndInTheYear)
{
    signIn();
    EXPECT_EQ(run::LoginUserId, 2);
    const QString user = stored(QStringLiteral("usr"));
    EXPECT_TRUE(IsPasswordHash(user)) << user.toStdString();
    EXPECT_TRUE(PasswordMatches(QStringLiteral("Ledger"), user));
    EXPECT_EQ(stored(QStringLiteral("main")), QStringLiteral("LEDGER")) << "the year's copy when the year is chosen";

    forms::Default<frmYearSelection>().cmdOK->raiseClick();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    const QString year = stored(QStringLiteral("main"));
    EXPECT_TRUE(IsPasswordHash(year)) << year.toStdString();
    EXPECT_TRUE(PasswordMatches(QStringLiteral("LEDGER"), year));
}

TEST_F(ServerRightsTest, TheModuleAccessOnTheServerGatesTheScreens)
{
    signIn();
    forms::Default<frmYearSelection>().cmdOK->raiseClick();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    setScreenModules(QStringLiteral("frmInvoice"), {QStringLiteral("SALES"), QStringLiteral("ACCOUNT")});
    setScreenModules(QStringLiteral("frmPurchase"), {QStringLiteral("PURCHASE")});
    EXPECT_TRUE(ScreenAllowed(QStringLiteral("frmInvoice")));
    EXPECT_FALSE(ScreenAllowed(QStringLiteral("frmPurchase")));
    dialogs->clear();
    HandleShortcutKey(120);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, QStringLiteral("You Have No Rights to Access This Utility"));
    // The main window's buttons follow the same row.
    frmmain1 *main = forms::DefaultIfCreated<frmmain1>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Command(8)->Enabled());
    EXPECT_FALSE(main->Command(2)->Enabled());
}

TEST_F(ServerRightsTest, AYearSchemaMadeByAnotherProgramIsRefusedAndLeftAlone)
{
    {
        data::Connection c;
        c.open(server->connectionText());
        c.execute(QStringLiteral("CREATE SCHEMA erpdata2015"));
        c.execute(QStringLiteral("CREATE TABLE erpdata2015.notes (id integer, body text)"));
    }
    addServerYear(2, QStringLiteral("01/04/2014-31/03/2015"));
    signIn();
    frmYearSelection &years = forms::Default<frmYearSelection>();
    years.List1->setListIndex(1);
    years.cmdOK->raiseClick();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    const QString said = dialogs->messages()[0].prompt;
    EXPECT_TRUE(said.startsWith(
        QStringLiteral("The company database of this year is damaged, or is not a company database of this program:\nerpdata2015")))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("Nothing was written to it. The program ends now.")));
    EXPECT_EQ(endRuns, 1);
    EXPECT_FALSE(run::CompanyConnection().isOpen());
    data::Connection c;
    c.open(server->connectionText());
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = 'erpdata2015'")).toString(),
              QStringLiteral("1"))
        << "nothing made in it";
}

} // namespace

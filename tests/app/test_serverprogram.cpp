// The program on a database server: with DatabaseServer set in tavrin.ini the user database and
// each year's company database are schemas of the server's database, named as the files are, and
// the program folder holds no database file. A setting that cannot be used, a server that cannot
// be reached or refuses the login, and a missing database each say so once and end the run.

#include "app/firststart.h"
#include "app/frmclientselect.h"
#include "app/frmlogin.h"
#include "app/frmmain1.h"
#include "app/frmyearselection.h"
#include "app/startup.h"
#include "state/passwords.h"
#include "state/runstate.h"
#include "state/settings.h"
#include "platform/data/connection.h"
#include "platform/forms/form.h"
#include "schema/schema.h"
#include "tests/app/shellfixture.h"
#include "tests/app/serverfixture.h"
#include "tests/support/serverdb.h"

#include "app/backup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace shelltest;

namespace {

class ServerSettingTest : public ShellTest {};

// The setting as the administration guide writes it by hand, in quotes; unset, the databases are
// the files of the program folder, as before.
TEST_F(ServerSettingTest, TheSettingAsTheGuideWritesItNamesTheServerPlaces)
{
    EXPECT_EQ(app::databaseServer(), QString());
    EXPECT_EQ(app::userDatabasePath(), programFile(QStringLiteral("login.mdb")));
    EXPECT_EQ(app::companyDatabaseFile(2014), programFile(QStringLiteral("ERPdata2014.mdb")));
    {
        QFile ini(programFile(QStringLiteral("tavrin.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[settings]\nDatabaseServer=\"host=dbserver dbname=tavrin user=tavrin\"\n");
    }
    EXPECT_EQ(app::databaseServer(), QStringLiteral("host=dbserver dbname=tavrin user=tavrin"));
    EXPECT_EQ(app::serverSettingProblem(), QString());
    EXPECT_EQ(data::serverSchemaName(app::userDatabasePath()), QStringLiteral("login"));
    EXPECT_EQ(data::serverSchemaName(app::companyDatabaseFile(2014)), QStringLiteral("erpdata2014"));
    EXPECT_TRUE(app::userDatabasePath().startsWith(QStringLiteral("host=dbserver dbname=tavrin user=tavrin ")));
}

TEST_F(ServerProgramTest, TheLoginAndTheYearSelectionRunOnTheServersDatabases)
{
    makeServerDatabases(2014);
    addServerYear(1, QStringLiteral("01/04/2013-31/03/2014"));

    StartUp();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    ASSERT_TRUE(run::LoginConnection().onServer());
    EXPECT_EQ(run::LoginConnection().serverSchema(), QStringLiteral("login"));
    frmLogin *login = forms::DefaultIfCreated<frmLogin>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->cmbUserName->ListCount(), 1);
    login->cmbUserName->setText(QStringLiteral("admin"));
    login->txtPassword->setText(QStringLiteral("open sesame"));
    login->cmdOK->raiseClick();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(run::CurrentUserName, QStringLiteral("ADMIN"));

    FrmClientSelect *list = forms::DefaultIfCreated<FrmClientSelect>();
    ASSERT_NE(list, nullptr);
    reactivate(*list);
    ASSERT_EQ(list->LstVwClient->ItemCount(), 1);
    list->LstVwClient->setSelectedItem(1);
    list->CmdOk->raiseClick();
    EXPECT_EQ(run::CurrentCompanyName, QStringLiteral("ACME TOOLS"));

    frmYearSelection &years = forms::Default<frmYearSelection>();
    ASSERT_EQ(years.List1->ListCount(), 1);
    years.cmdOK->raiseClick();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(run::YearCode, QStringLiteral("13/14"));
    ASSERT_TRUE(run::CompanyConnection().onServer());
    EXPECT_EQ(run::CompanyConnection().serverSchema(), QStringLiteral("erpdata2014"));
    // The company connection sees the user tables through usr., as on files.
    EXPECT_EQ(run::CompanyConnection().scalar(QStringLiteral("SELECT UName FROM usr.UserMaster")).toString(),
              QStringLiteral("ADMIN"));
    frmmain1 *main = forms::DefaultIfCreated<frmmain1>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->Caption().startsWith(QStringLiteral("ACME TOOLS"))) << main->Caption().toStdString();
    EXPECT_EQ(endRuns, 0);
    EXPECT_EQ(QDir(program()).entryList({QStringLiteral("*.mdb")}, QDir::Files), QStringList())
        << "no database file in the program folder";
}

TEST_F(ServerProgramTest, AYearWithoutItsDatabaseOnTheServerIsNamedAndEndsTheRun)
{
    makeServerDatabases(2014);
    addServerYear(1, QStringLiteral("01/04/2012-31/03/2013"));
    run::CompanyCode = 3;
    run::CurrentCompanyName = QStringLiteral("ACME TOOLS");
    run::LoginConnection().open(app::userDatabasePath());
    frmYearSelection &years = forms::Default<frmYearSelection>();
    years.Show();
    years.cmdOK->raiseClick();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    const QString said = dialogs->messages()[0].prompt;
    EXPECT_TRUE(said.startsWith(QStringLiteral("The company database of this year is missing:\nerpdata2013 on the "
                                               "database server ")))
        << said.toStdString();
    EXPECT_EQ(endRuns, 1);
    EXPECT_FALSE(run::CompanyConnection().isOpen());
    EXPECT_FALSE(app::databaseExists(app::companyDatabaseFile(2013))) << "nothing made by the check";
}

// Each setting that cannot be used: one message naming the fault, the run ended, no database
// made anywhere and no login window.
TEST_F(ServerProgramTest, ASettingOrServerThatCannotBeUsedIsSaidOnceAndEndsTheRun)
{
    const QString good = server->connectionText();
    struct Case {
        const char *what;
        QString setting;
        const char *opening;   // the message's first line
    };
    const Case cases[] = {
        {"a password in the keywords", good + QStringLiteral(" password=secret"),
         "The setting DatabaseServer in tavrin.ini cannot be used:"},
        {"a password in the address", QStringLiteral("postgresql://admin:secret@localhost/tavrin"),
         "The setting DatabaseServer in tavrin.ini cannot be used:"},
        {"no server at that place", QStringLiteral("host=/nonexistent/tavrin-socket dbname=tavrin connect_timeout=2"),
         "The database server cannot be reached:"},
        {"a user the server does not know", good + QStringLiteral(" user=nobody_here"),
         "The database server refused the login:"},
        {"a database the server lacks", good + QStringLiteral(" dbname=no_such_database"),
         "The database server has no such database:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        endRuns = 0;
        app::settings::setValue(QStringLiteral("DatabaseServer"), c.setting);
        StartUp();
        ASSERT_EQ(dialogs->messages().size(), 1u);
        const QString said = dialogs->messages()[0].prompt;
        EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.opening))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QStringLiteral("The program ends now."))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("secret"))) << "the password is not shown";
        EXPECT_EQ(dialogs->messages()[0].icon(), forms::vbCritical);
        EXPECT_EQ(endRuns, 1);
        EXPECT_EQ(forms::DefaultIfCreated<frmLogin>(), nullptr);
        EXPECT_FALSE(run::LoginConnection().isOpen());
    }
    EXPECT_EQ(schemasMade(), QStringList()) << "nothing made on the server";
    EXPECT_EQ(QDir(program()).entryList({QStringLiteral("*.mdb")}, QDir::Files), QStringList());
}

TEST_F(ServerProgramTest, TheFirstStartMakesTheDatabasesOnTheServer)
{
    dialogs->onModal([](forms::Form &f) {
        auto &d = static_cast<frmFirstStart &>(f);
        // It says where it looked: the server, not the program folder.
        EXPECT_TRUE(d.lblInfo->Caption().startsWith(QStringLiteral("No user database was found on the database server. ")))
            << d.lblInfo->Caption().toStdString();
        d.txtCompany->setText(QStringLiteral("Sharma Forgings"));
        d.txtPassword->setText(QStringLiteral("Kestrel-42"));
        d.txtConfirm->setText(QStringLiteral("Kestrel-42"));
        d.cmdOK->raiseClick();
    });
    StartUp();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(endRuns, 0);
    const int endYear = app::financialYearStart(rt::Today()).year() + 1;
    EXPECT_EQ(schemasMade(), (QStringList{QStringLiteral("erpdata%1").arg(endYear), QStringLiteral("login")}));
    EXPECT_EQ(QDir(program()).entryList({QStringLiteral("*.mdb")}, QDir::Files), QStringList());
    data::Connection c;
    schema::openCompanyConnection(c, app::companyDatabaseFile(endYear), app::userDatabasePath());
    for (const char *db : {"usr.", "main."}) {
        SCOPED_TRACE(db);
        const QString p = QString::fromLatin1(db);
        EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT ClientCode, Name FROM %1ClientMaster").arg(p)),
                  (std::vector<QStringList>{{"1", "SHARMA FORGINGS"}}));
        EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT UName, RoleID FROM %1UserMaster").arg(p)),
                  (std::vector<QStringList>{{"ADMIN", "3"}}));
        EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT COUNT(*) FROM %1FinancialYear").arg(p)),
                  (std::vector<QStringList>{{"1"}}));
    }
    EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT COUNT(*) FROM main.Utility")), (std::vector<QStringList>{{"1"}}));

    frmLogin *login = forms::DefaultIfCreated<frmLogin>();
    ASSERT_NE(login, nullptr);
    login->cmbUserName->setText(QStringLiteral("admin"));
    login->txtPassword->setText(QStringLiteral("kestrel-42"));
    login->cmdOK->raiseClick();
    EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(run::CurrentUserId, 1);
}

TEST_F(ServerProgramTest, AFirstStartThatFailsLeavesNothingOnTheServer)
{
    // A name longer than the company column takes fails the first row, after both databases were made.
    EXPECT_NE(testsupport::errorNumber([] { app::CreateFirstStartFiles(QString(60, QLatin1Char('X')), QStringLiteral("pw")); }),
              0);
    EXPECT_EQ(schemasMade(), QStringList());
    EXPECT_TRUE(app::IsFirstStart()) << "the next start asks again";

    // A company database already there is not the first start's to remove.
    const int endYear = app::financialYearStart(rt::Today()).year() + 1;
    schema::createCompanyDatabase(app::companyDatabaseFile(endYear));
    EXPECT_NE(testsupport::errorNumber([] { app::CreateFirstStartFiles(QString(60, QLatin1Char('X')), QStringLiteral("pw")); }),
              0);
    EXPECT_EQ(schemasMade(), (QStringList{QStringLiteral("erpdata%1").arg(endYear)}));
}

// The firm's server as docs/administration.md sets it up: the login tavrin with a password
// (scram-sha-256) over TCP on 127.0.0.1, the database prepared by the superuser, and on the desk
// the password in the login's password file, never in tavrin.ini.
class GuideServerTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (!testsupport::onServerEngine())
            GTEST_SKIP() << "starts a server of its own: runs in the server copy of this program";
        ASSERT_TRUE(dir.isValid());
        state = dir.filePath(QStringLiteral("pg.state"));
        ASSERT_EQ(QProcess::execute(QStringLiteral(TAVRIN_SOURCE_DIR "/tests/server/pgserver"),
                                    {QStringLiteral("start-password"), state}),
                  0);
        QFile f(state);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        desk = lines.value(2);
        password = lines.value(3);
        port = QRegularExpression(QStringLiteral("port=(\\d+)")).match(desk).captured(1);
        ASSERT_FALSE(port.isEmpty()) << desk.toStdString();
        oldPassFile = qgetenv("PGPASSFILE");
        oldPassword = qgetenv("PGPASSWORD");
        qunsetenv("PGPASSWORD");
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        restore("PGPASSFILE", oldPassFile);
        restore("PGPASSWORD", oldPassword);
        if (!state.isEmpty())
            QProcess::execute(QStringLiteral(TAVRIN_SOURCE_DIR "/tests/server/pgserver"), {QStringLiteral("stop"), state});
    }
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // The guide's line in the desk's password file, readable by its owner alone.
    void passwordFile(const QString &pw)
    {
        const QString path = dir.filePath(QStringLiteral("pgpass"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("127.0.0.1:%1:tavrin:tavrin:%2\n").arg(port, pw).toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("PGPASSFILE", path.toUtf8());
    }
    void writeSetting()
    {
        QFile ini(programFile(QStringLiteral("tavrin.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[settings]\nDatabaseServer=\"%1\"\n").arg(desk).toUtf8());
    }

    QTemporaryDir dir;
    QString state, desk, password, port;
    QByteArray oldPassFile, oldPassword;
};

TEST_F(GuideServerTest, ADeskLogsInOverTcpWithItsPasswordFileAndTheFirstStartAndBackupRunThere)
{
    writeSetting();
    EXPECT_EQ(app::serverSettingProblem(), QString());

    // A password file with another password: the server refuses, said once, nothing made.
    passwordFile(QStringLiteral("not-the-password"));
    StartUp();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_TRUE(dialogs->messages()[0].prompt.startsWith(QStringLiteral("The database server refused the login:")))
        << dialogs->messages()[0].prompt.toStdString();
    EXPECT_FALSE(dialogs->messages()[0].prompt.contains(QStringLiteral("not-the-password")));
    EXPECT_EQ(endRuns, 1);

    // The right one: the first start makes the databases there and the login lets ADMIN in.
    passwordFile(password);
    dialogs->clear();
    endRuns = 0;
    answerFirstStart(QStringLiteral("Acme Tools"), QStringLiteral("Open Sesame"));
    StartUp();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(endRuns, 0);
    const int endYear = app::financialYearStart(rt::Today()).year() + 1;
    data::Connection c;
    c.open(desk);
    EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT current_user, inet_server_addr()::text")),
              (std::vector<QStringList>{{"tavrin", "127.0.0.1/32"}}));
    EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT Name FROM login.ClientMaster")),
              (std::vector<QStringList>{{"ACME TOOLS"}}));
    frmLogin *login = forms::DefaultIfCreated<frmLogin>();
    ASSERT_NE(login, nullptr);
    login->cmbUserName->setText(QStringLiteral("ADMIN"));
    login->txtPassword->setText(QStringLiteral("Open Sesame"));
    login->cmdOK->raiseClick();
    EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();

    // pg_dump takes the same password file.
    const QString folder = dir.filePath(QStringLiteral("backup"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(backup::dumpServerDatabases(app::databaseServer(), folder), 2);
    for (const QString &name : {QStringLiteral("login.sql"), QStringLiteral("erpdata%1.sql").arg(endYear),
                                QStringLiteral("server-library.sql")})
        EXPECT_GT(QFileInfo(folder + QLatin1Char('/') + name).size(), 0) << name.toStdString();

    // The password is in the password file only.
    QFile ini(programFile(QStringLiteral("tavrin.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains(password.toUtf8()));
}

} // namespace

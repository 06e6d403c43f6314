// A new year and a backup on a database server: "ADD NEW" copies the year before's schema into
// the new year's, whole or not at all; the backup copies the folder and writes a pg_dump of each
// of the program's databases into the same dated folder; the restore the administration guide
// gives brings them back, into the same server database or a new one.

#include "app/backup.h"
#include "app/newyear.h"
#include "app/startup.h"
#include "state/runstate.h"
#include "state/settings.h"
#include "platform/data/connection.h"
#include "platform/runtime/functions.h"
#include "schema/schema.h"
#include "tests/app/serverfixture.h"
#include "tests/support/serverdb.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace shelltest;

namespace {

const QString kPeriod = QStringLiteral("01/04/2013-31/03/2014");
using Rows = std::vector<QStringList>;

class ServerYearTest : public ServerProgramTest {
protected:
    void SetUp() override
    {
        ServerProgramTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_backups.isValid());
        app::settings::setValue(QStringLiteral("BackupRoot"), m_backups.path());
        makeServerDatabases(2013);
        addServerYear(1, QStringLiteral("01/04/2012-31/03/2013"));
        fillYear(app::companyDatabaseFile(2013), 2013);
        run::CurrentCompanyName = QStringLiteral("ACME TOOLS");
    }
    Rows rowsOf(const QString &location, const QString &sql)
    {
        data::Connection c;
        c.open(location);
        return testsupport::rows(c, sql);
    }
    QString backupFolder() const
    {
        return backup::targetFolder(m_backups.path(), QStringLiteral("ACME TOOLS"), rt::Today());
    }
    // psql as the administration guide runs it: the whole file or nothing.
    static QString psql(const QString &serverText, const QString &file)
    {
        QProcess p;
        p.start(QStringLiteral("psql"), {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"),
                                         QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                         QStringLiteral("--single-transaction"), QStringLiteral("-d"), serverText,
                                         QStringLiteral("-f"), file});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return QString::fromLocal8Bit(p.readAllStandardError()) + QStringLiteral(" (psql failed)");
        return {};
    }
    QTemporaryDir m_backups;
};

TEST_F(ServerYearTest, AddNewCopiesTheYearsSchemaClearsWhatMustNotPassAndEndsTheRun)
{
    const Rows sourceRowids = rowsOf(app::companyDatabaseFile(2013),
                                     QStringLiteral("SELECT rowid, ENTRYNO FROM InvHead WHERE entrytype <> 'DC' ORDER BY rowid"));
    dialogs->answerInput(kPeriod);
    CreateNewFinancialYear();
    const auto msgs = dialogs->messages();
    ASSERT_EQ(msgs.size(), 2u) << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(msgs[0].prompt, QStringLiteral("Backup Complteted"));
    EXPECT_TRUE(msgs[1].prompt.startsWith(QStringLiteral("The financial year 01/04/2013-31/03/2014 has been created in\n"
                                                         "erpdata2014 on the database server ")))
        << msgs[1].prompt.toStdString();
    EXPECT_EQ(endRuns, 1);
    EXPECT_EQ(schemasMade(), (QStringList{"erpdata2013", "erpdata2014", "login"})) << "no partial schema left";
    EXPECT_EQ(QDir(program()).entryList({QStringLiteral("*.mdb*")}, QDir::Files), QStringList());

    const QString target = app::companyDatabaseFile(2014);
    EXPECT_EQ(rowsOf(target, QStringLiteral("SELECT ENTRYNO, entrytype FROM InvHead ORDER BY ENTRYNO")),
              (Rows{{"2", "IssueSlip"}, {"3", "Invoice"}}))
        << "a DC with three lines goes whole; a slip without lines stays";
    EXPECT_EQ(rowsOf(target, QStringLiteral("SELECT rowid, ENTRYNO FROM InvHead ORDER BY rowid")), sourceRowids)
        << "the rows keep their rowids";
    EXPECT_EQ(rowsOf(target, QStringLiteral("SELECT COUNT(*) FROM InvDtl")), (Rows{{"1"}}));
    EXPECT_EQ(rowsOf(target, QStringLiteral("SELECT COUNT(*) FROM account")), (Rows{{"0"}}));
    EXPECT_EQ(rowsOf(target, QStringLiteral("SELECT partyname FROM PartyMaster ORDER BY partycode")),
              (Rows{{"Cash"}, {"Ravi Steels"}}));
    EXPECT_EQ(rowsOf(target, QStringLiteral("SELECT ENTRYdt FROM opledger")), (Rows{{"01/04/2013"}}));
    EXPECT_EQ(rowsOf(target, QStringLiteral("SELECT entryno, period FROM FinancialYear")), (Rows{{"2", kPeriod}}));
    EXPECT_EQ(rowsOf(app::userDatabasePath(), QStringLiteral("SELECT entryno, period FROM FinancialYear ORDER BY entryno")),
              (Rows{{"1", "01/04/2012-31/03/2013"}, {"2", kPeriod}}));
    EXPECT_EQ(rowsOf(app::companyDatabaseFile(2013), QStringLiteral("SELECT COUNT(*) FROM InvHead")), (Rows{{"3"}}))
        << "the year before is not changed";
    // A new row of the new year takes the next rowid, as on a file.
    EXPECT_EQ(rowsOf(target, QStringLiteral("SELECT rowid FROM PartyMaster WHERE partycode = 2")), (Rows{{"2"}}));
    {
        data::Connection c;
        c.open(target);
        c.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partyname) VALUES (3, 3, 'New')"));
    }
    EXPECT_EQ(rowsOf(target, QStringLiteral("SELECT rowid FROM PartyMaster WHERE partycode = 3")), (Rows{{"3"}}));
    EXPECT_TRUE(run::CompanyConnection().onServer());
    EXPECT_EQ(run::CompanyConnection().serverSchema(), QStringLiteral("erpdata2014"));

    // The backup made before the copy holds the dumps of what was there then.
    const QString folder = backupFolder();
    for (const char *file : {"login.sql", "erpdata2013.sql", "server-library.sql"})
        EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + QLatin1String(file)).size() > 0) << file;
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/erpdata2014.sql")));
}

TEST_F(ServerYearTest, AddNewNeverReplacesAYearThereAndAFailureLeavesNothing)
{
    schema::createCompanyDatabase(app::companyDatabaseFile(2014));
    dialogs->answerInput(kPeriod);
    CreateNewFinancialYear();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_TRUE(dialogs->messages()[0].prompt.startsWith(
        QStringLiteral("The company file of this year exists already:\nerpdata2014 on the database server ")))
        << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(endRuns, 0);
    app::removeDatabase(app::companyDatabaseFile(2014));

    // A row of the year before that the new year's table refuses (a name longer than the column
    // takes, written before the check was there): the copy fails, and nothing of the new year
    // stays, in the company databases or in the user database.
    {
        data::Connection c;
        c.open(app::companyDatabaseFile(2013));
        const QString check = c.scalar(QStringLiteral("SELECT conname FROM pg_constraint WHERE conrelid = "
                                                      "'erpdata2013.partymaster'::regclass AND conname LIKE 'ck_size_%' "
                                                      "AND pg_get_constraintdef(oid) LIKE '%partyname%'"))
                                  .toString();
        ASSERT_FALSE(check.isEmpty());
        c.execute(QStringLiteral("ALTER TABLE partymaster DROP CONSTRAINT ") + check);
        c.execute(QStringLiteral("UPDATE partymaster SET partyname = ? WHERE partycode = 2"), {QString(300, QLatin1Char('R'))});
    }
    dialogs->clear();
    dialogs->answerInput(kPeriod);
    CreateNewFinancialYear();
    ASSERT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(dialogs->messages()[0].prompt, QStringLiteral("Backup Complteted"));
    EXPECT_TRUE(dialogs->messages()[1].prompt.startsWith(
        QStringLiteral("The new year could not be created; nothing was changed:")))
        << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(endRuns, 0);
    EXPECT_EQ(schemasMade(), (QStringList{"erpdata2013", "login"}));
    EXPECT_EQ(rowsOf(app::userDatabasePath(), QStringLiteral("SELECT COUNT(*) FROM FinancialYear")), (Rows{{"1"}}));
}

// The restore of the administration guide: psql runs the library, then each dump, each as one
// transaction; into a new server database, and into the same one after the damaged schema was
// put aside. The restored databases hold what the backup saw, and the program works in them.
TEST_F(ServerYearTest, TheBackupsDumpsRestoreIntoANewServerDatabaseAndIntoTheSameOne)
{
    BACKUPDATABASE();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, QStringLiteral("Backup Complteted"));
    const QString folder = backupFolder();
    EXPECT_EQ(backup::lastTarget(), folder);
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name),
              (QStringList{"erpdata2013.sql", "login.sql", "server-library.sql"}));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Program/tavrin.ini"))) << "the folder is copied as on files";

    const QString counts = QStringLiteral("SELECT (SELECT COUNT(*) FROM InvHead) || '/' || (SELECT COUNT(*) FROM InvDtl) "
                                          "|| '/' || (SELECT COUNT(*) FROM account) || '/' || (SELECT SUM(DR) FROM account) "
                                          "|| '/' || (SELECT COUNT(*) FROM opledger)");
    const Rows before = rowsOf(app::companyDatabaseFile(2013), counts);
    ASSERT_EQ(before, (Rows{{"3/4/2/1180.5/2"}}));

    // Into a new server database.
    testsupport::ServerDatabase fresh;
    for (const char *file : {"server-library.sql", "login.sql", "erpdata2013.sql"})
        ASSERT_EQ(psql(fresh.connectionText(), folder + QLatin1Char('/') + QLatin1String(file)), QString()) << file;
    const QString restoredYear = data::serverLocation(fresh.connectionText(), QStringLiteral("ERPdata2013.mdb"));
    const QString restoredUsers = data::serverLocation(fresh.connectionText(), QStringLiteral("login.mdb"));
    EXPECT_EQ(rowsOf(restoredYear, counts), before);
    EXPECT_EQ(rowsOf(restoredUsers, QStringLiteral("SELECT UName FROM UserMaster")), (Rows{{"ADMIN"}}));
    {
        data::Connection c;
        schema::openCompanyConnection(c, restoredYear, restoredUsers);
        data::Transaction t(c);
        c.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partyname) VALUES (9, 3, 'After')"));
        t.commit();
        EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT rowid FROM PartyMaster WHERE partycode = 9")), (Rows{{"3"}}));
    }

    // Into the same database: the damaged schema put aside first, as the guide says.
    {
        data::Connection c;
        c.open(server->connectionText());
        c.execute(QStringLiteral("ALTER SCHEMA erpdata2013 RENAME TO erpdata2013_damaged"));
    }
    ASSERT_EQ(psql(server->connectionText(), folder + QStringLiteral("/erpdata2013.sql")), QString());
    EXPECT_EQ(rowsOf(app::companyDatabaseFile(2013), counts), before);
}

} // namespace

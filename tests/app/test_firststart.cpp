/*
 * Runs StartUp() on a program folder with no usable user database and checks what reaches the disk
 * and the screen. Where the first-start dialog is expected, its answers are set up before
 * StartUp(), because the dialog is filled in while that call is still running. Results are then
 * read back through connections opened on the files themselves, through the sign-in form, or from
 * the count of ended runs and the messages shown.
 */
#include "app/backup.h"
#include "app/firststart.h"
#include "state/settings.h"
#include "app/frmlogin.h"
#include "state/passwords.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "platform/data/connection.h"
#include "platform/runtime/functions.h"
#include "tests/app/shellfixture.h"
#include "tests/support/programfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace shelltest;

namespace {

class FirstStartTest : public ShellTest {};

TEST_F(FirstStartTest, AnEmptyFolderGetsItsDatabasesAndAnAdministratorWithThePasswordSet)
{
    dialogs->onModal([](forms::Form &f) {
        auto &d = static_cast<frmFirstStart &>(f);
        EXPECT_TRUE(d.lblInfo->Caption().startsWith(QStringLiteral("No user database was found in the program folder. ")))
            << d.lblInfo->Caption().toStdString();
        d.txtCompany->setText(QStringLiteral("Sharma Forgings"));
        d.txtPassword->setText(QStringLiteral("Kestrel-42"));
        // The confirmation differs from the password only in case and must still be accepted:
        // passwords are compared without regard to case, which the hash check and the sign-in
        // below rely on too.
        d.txtConfirm->setText(QStringLiteral("kestrel-42"));
        d.cmdOK->raiseClick();
    });
    StartUp();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(endRuns, 0);
    const rt::Date start = app::financialYearStart(rt::Today());
    // The company file carries the year in which the financial year ends: a start in 2024 gives
    // ERPdata2025.mdb.
    const QString companyFile = programFile(QStringLiteral("ERPdata%1.mdb").arg(start.year() + 1));
    ASSERT_TRUE(QFileInfo::exists(programFile(QStringLiteral("login.mdb"))));
    ASSERT_TRUE(QFileInfo::exists(companyFile));

    frmLogin *login = forms::DefaultIfCreated<frmLogin>();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->cmbUserName->List(0), QStringLiteral("ADMIN"));

    // Both files must hold the same company, administrator, rights and financial year, so one set
    // of checks runs over each.
    for (const QString &file : {programFile(QStringLiteral("login.mdb")), companyFile}) {
        data::Connection c;
        c.open(file);
        using Rows = std::vector<QStringList>;
        // The name was typed as "Sharma Forgings"; it is stored in capitals.
        EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT ClientCode, Name FROM ClientMaster")),
                  (Rows{{"1", "SHARMA FORGINGS"}}));
        const auto users = testsupport::rows(c, QStringLiteral("SELECT UID, UName, RoleID, Password FROM UserMaster"));
        // Stops here unless there is exactly one user, since users[0] is indexed below.
        ASSERT_EQ(users.size(), 1u);
        EXPECT_EQ(users[0].mid(0, 3), (QStringList{"1", "ADMIN", "3"}));
        EXPECT_TRUE(IsPasswordHash(users[0][3])) << "never stored plain";
        EXPECT_TRUE(PasswordMatches(QStringLiteral("KESTREL-42"), users[0][3]));
        // The count is 1 only when a single row for user 1 has all four rights at "Y".
        EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT COUNT(*) FROM ModuleAccess WHERE userid = 1 AND MASTER = 'Y' "
                                                      "AND A57F4 = 'Y' AND A = 'Y' AND D = 'Y'")),
                  (Rows{{"1"}}));
        EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT COUNT(*) FROM FinancialYear")), (Rows{{"1"}}));
    }

    {
        // Every screen that loads reads the settings rows: the new company file has one of each.
        data::Connection c;
        c.open(companyFile);
        for (const char *table : {"Utility", "PurchSetting", "ModuleUtility"})
            EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))),
                      (std::vector<QStringList>{{"1"}}))
                << table;
        // Invoice and purchase lines keep their quantity from the first day (the guide names the
        // switch and what "N" does).
        EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT chkchallannoitemwise FROM Utility")),
                  (std::vector<QStringList>{{"Y"}}));
    }

    // The newcomer signs in with the password just set.
    login->cmbUserName->setText(QStringLiteral("admin"));
    // Lower case here, "Kestrel-42" in the dialog: the sign-in must accept either.
    login->txtPassword->setText(QStringLiteral("kestrel-42"));
    login->cmdOK->raiseClick();
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(run::CurrentUserId, 1);
    EXPECT_EQ(run::CurrentRoleId, 3);
}

TEST_F(FirstStartTest, TheProposedCompanyNameIsSelectedSoTypingReplacesIt)
{
    dialogs->onModal([](forms::Form &f) {
        auto &d = static_cast<frmFirstStart &>(f);
        // Activates the form, after which the company box must have the focus with its whole
        // proposed text selected.
        reactivate(d);
        EXPECT_TRUE(d.txtCompany->hasControlFocus());
        EXPECT_EQ(d.txtCompany->SelText(), QStringLiteral("MY COMPANY"));
        // Real key presses are needed here: they replace the text only if it is selected, while
        // setText would overwrite it in any case and prove nothing.
        QTest::keyClicks(d.txtCompany->inner(), QStringLiteral("Sharma Forgings"));
        EXPECT_EQ(d.txtCompany->Text(), QStringLiteral("Sharma Forgings"));
        d.txtPassword->setText(QStringLiteral("Kestrel-42"));
        // The mismatch is deliberate: OK then shows a message and leaves the dialog open, so a
        // second activation can be tried.
        d.txtConfirm->setText(QStringLiteral("Kestrel-43"));
        d.cmdOK->raiseClick();
        reactivate(d);   // after the message: what was typed is not selected again
        EXPECT_EQ(d.txtCompany->Text(), QStringLiteral("Sharma Forgings"));
        EXPECT_EQ(d.txtCompany->SelText(), QString());
        d.txtConfirm->setText(QStringLiteral("Kestrel-42"));
        d.cmdOK->raiseClick();
    });
    StartUp();
    data::Connection c;
    c.open(programFile(QStringLiteral("login.mdb")));
    EXPECT_EQ(testsupport::rows(c, QStringLiteral("SELECT Name FROM ClientMaster")),
              (std::vector<QStringList>{{"SHARMA FORGINGS"}}));
}

TEST_F(FirstStartTest, DifferingPasswordsAreAskedAgainAndCancelLeavesNothingBehind)
{
    dialogs->onModal([this](forms::Form &f) {
        auto &d = static_cast<frmFirstStart &>(f);
        d.txtPassword->setText(QStringLiteral("one"));
        d.txtConfirm->setText(QStringLiteral("two"));
        d.cmdOK->raiseClick();
        // The messages add up over the dialog's life: one after the first refusal, two after the
        // next.
        EXPECT_EQ(dialogs->messages().size(), 1u);
        EXPECT_TRUE(d.isLoaded()) << "the dialog stays";
        d.txtPassword->setText(QString());
        d.cmdOK->raiseClick();
        EXPECT_EQ(dialogs->messages().size(), 2u) << "an empty password is refused";
        d.cmdCancel->raiseClick();
    });
    StartUp();
    EXPECT_EQ(endRuns, 1);
    EXPECT_FALSE(QFileInfo::exists(programFile(QStringLiteral("login.mdb"))));
    EXPECT_EQ(forms::DefaultIfCreated<frmLogin>(), nullptr);
}

// The databases (password hashes, the books) and their backups are for the desks' group: no
// other login of the machine may read them, whatever file mode mask the session started with.
TEST_F(FirstStartTest, TheDatabasesAndTheirBackupAreForOwnerAndGroupOnly)
{
    const mode_t usual = ::umask(0);   // the widest a session may start with
    // Puts the mask back on every way out, including an ASSERT that returns early; the mask
    // belongs to the whole process and would otherwise leak into later tests.
    struct Restore {
        mode_t mask;
        ~Restore() { ::umask(mask); }
    } restore{usual};
    answerFirstStart(QStringLiteral("Sharma Forgings"), QStringLiteral("Kestrel-42"));
    StartUp();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    QTemporaryDir backups;
    ASSERT_TRUE(backups.isValid());
    // Must be set before the backup runs, so that the copies land in a temporary folder that is
    // deleted with the test.
    app::settings::setValue(QStringLiteral("BackupRoot"), backups.path());
    run::CurrentCompanyName = QStringLiteral("SHARMA FORGINGS");
    BACKUPDATABASE();
    const auto mode = [](const QString &path) {
        // Gives the permission bits, or -1 when the path can't be read, which the ASSERT_GE below
        // catches before any bit is tested.
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    // The order matters: the user database, the settings file and the company file come first, and
    // the last loop takes exactly those three with mid(0, 3).
    QStringList made{programFile(QStringLiteral("login.mdb")), programFile(QStringLiteral("tavrin.ini"))};
    made << QDir(program()).entryList({QStringLiteral("ERPdata*.mdb")}, QDir::Files).replaceInStrings(QRegularExpression(QStringLiteral("^")), program() + QLatin1Char('/'));
    const QString target = backup::lastTarget();
    made << target;
    QDirIterator it(target, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        made << it.next();
    // Three files in the program folder, the backup folder and at least two entries inside it make
    // six; an empty backup would stop at four and fail.
    EXPECT_GE(made.size(), 6);
    for (const QString &path : made) {
        SCOPED_TRACE(path.toStdString());
        const int m = mode(path);
        ASSERT_GE(m, 0);
        // Worked in octal: 0640 passes both tests, 0644 fails this one with 4 left over, and 0600
        // fails the next.
        EXPECT_EQ(m & 07, 0) << "nothing for other logins: " << std::oct << m;
        EXPECT_EQ(m & 040, 040) << "the group reads: " << std::oct << m;
    }
    // Every desk of the group writes the databases.
    for (const QString &path : made.mid(0, 3))
        EXPECT_EQ(mode(path) & 0660, 0660) << path.toStdString();
}

TEST_F(FirstStartTest, AnUnreadableUserDatabaseIsReportedAndEndsTheRun)
{
    // The file exists but holds plain text, so being present is not enough: the start must show
    // one message and end once.
    QFile f(programFile(QStringLiteral("login.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database at all, just text that is long enough to fill a header");
    f.close();
    StartUp();
    EXPECT_EQ(endRuns, 1);
    EXPECT_EQ(dialogs->messages().size(), 1u);
}

} // namespace

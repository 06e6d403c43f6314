// The backup screen: a program folder whose company database is open and written by another
// desk during the backup is copied whole, and the copy of the database is a sound database.

#include "state/settings.h"
#include "app/utilities/frmbackupmanual.h"
#include "platform/runtime/functions.h"
#include "tests/utilities/utilityfixture.h"
#include "tests/support/serverdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace {

// Runs the backup screen against a temporary program folder and inspects the folder it produces.
// SetUp directs the backup to a second temporary folder through the BackupRoot setting and adds a
// report file, so that copying of subfolders can be checked. One test keeps a second connection
// committing batches while the backup runs, then opens the copied database and counts its rows.
// The other makes the backup fail and checks what the user is left with.
class BackupTest : public UtilityTest {
protected:
    void SetUp() override
    {
        UtilityTest::SetUp();
        app::settings::setValue(QStringLiteral("BackupRoot"), root.path());
        QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
        QFile report(folder->path(QStringLiteral("Reports/rptbill.rpt")));
        ASSERT_TRUE(report.open(QIODevice::WriteOnly));
        report.write("template");
    }
    // Company name and date follow the fixed text with no separator: a company "Alpha" on 5 April
    // 2013 gives "Backup ERP SoftwareAlpha05042013" under the root. The name is read at each call,
    // so a test that changes it changes the expected folder too.
    QString expectedTarget() const
    {
        return root.path() + QStringLiteral("/Backup ERP Software") + run::CurrentCompanyName +
               rt::Format(rt::Variant(rt::Today()), QStringLiteral("ddmmyyyy"));
    }
    QTemporaryDir root;
};

TEST_F(BackupTest, CopyOfADatabaseWrittenMeanwhileOpensSound)
{
    if (testsupport::onServerEngine())
        GTEST_SKIP() << "copies the company database file and checks the copy's pages; a server database "
                        "has no file to copy (its backup is a dump)";
    // 200 is a multiple of the writer's batch of 20, which the remainder check at the end relies
    // on. Change one number only with the other in mind.
    for (int i = 0; i < 200; ++i)
        db().execute(QStringLiteral("insert into account (EntryNo, SRNO, DR, REMARK) values (?, 1, ?, ?)"),
                     {i, i * 1.5, QString(200, QLatin1Char('x'))});

    // Another desk writes the company file all through the backup.
    std::atomic<bool> stop{false};
    // Raised after each commit, so it counts finished batches only. The main thread polls it while
    // the writer runs, hence the atomic.
    std::atomic<int> written{0};
    std::thread writer([&] {
        data::Connection other;
        other.open(folder->companyDatabase());
        while (!stop) {
            data::Transaction t(other);
            for (int i = 0; i < 20; ++i)
                other.execute(QStringLiteral("insert into account (EntryNo, REMARK) values (?, ?)"),
                              {1000 + written.load(), QString(500, QLatin1Char('y'))});
            t.commit();
            ++written;
        }
    });
    // Three committed batches guarantee that the writer is really at work before the backup
    // starts, and that at least 60 of its rows must be in the copy.
    while (written < 3)
        std::this_thread::yield();

    frmbackupmanual &f = forms::Default<frmbackupmanual>();
    f.Show();
    EXPECT_EQ(f.Caption(), QStringLiteral("Backup"));
    click(f.CMDBACKUP);
    stop = true;
    // The thread must be joined before the test returns, as destroying a running std::thread ends
    // the program. That is why no ASSERT, which returns early, stands between its start and this
    // line.
    writer.join();

    EXPECT_EQ(prompts(), QStringList{"Backup Complteted"});
    EXPECT_EQ(messages().front().icon(), forms::vbInformation);
    EXPECT_EQ(f.txtpath->Text(), expectedTarget());
    const QString copy = expectedTarget() + QStringLiteral("/ERPdata.db");
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(QFileInfo::exists(expectedTarget() + QStringLiteral("/Reports/rptbill.rpt")));
    EXPECT_TRUE(QFileInfo::exists(expectedTarget() + QStringLiteral("/login.db")));
    EXPECT_TRUE(QFileInfo(expectedTarget() + QStringLiteral("/Program")).isDir());

    data::Connection check;
    check.open(copy);
    EXPECT_EQ(rt::CStr(check.scalar(QStringLiteral("PRAGMA integrity_check"))), QStringLiteral("ok"));
    const long long copied = rt::CLng(check.scalar(QStringLiteral("select count(*) from account")));
    EXPECT_GE(copied, 200 + 3 * 20);
    // A copy taken in the middle of a batch would hold, say, 267 rows and leave a remainder of 7;
    // whole batches give 260, 280 and so on.
    EXPECT_EQ(copied % 20, 0) << "whole transactions only";
}

TEST_F(BackupTest, KeysAreDiscardedAndAFailureIsReported)
{
    frmbackupmanual &f = forms::Default<frmbackupmanual>();
    f.Show();
    QTest::keyClicks(f.txtpath->inner(), QStringLiteral("typed"));
    EXPECT_EQ(f.txtpath->Text(), QString());

    // The slash would split the target's folder name into two path levels. The backup must report
    // this once, naming the company, and must not leave the busy pointer behind.
    run::CurrentCompanyName = QStringLiteral("A/B Works");
    click(f.CMDBACKUP);
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon(), forms::vbCritical);
    EXPECT_TRUE(shown[0].prompt.contains(QStringLiteral("A/B Works")));
    EXPECT_EQ(dialogs->pointers().back(), forms::vbDefault);
    EXPECT_TRUE(f.isLoaded()) << "the screen stays for another try";
}

} // namespace

// The real program, run to its end: tavrinerp copied into a fresh program folder with the first
// start's files and a few masters, its windows driven by the clerk plugin, its own message boxes,
// its own exit ("END PROJECT..." Yes). A fault at the end of the run (the statics going after the
// data layer's pools, a window outliving the application) shows as a non-zero exit or a
// sanitizer's report on its error output.

#include "app/startup.h"
#include "platform/data/connection.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "state/settings.h"
#include "tests/support/serverdb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString Stage = QStringLiteral(TAVRIN_STAGE_DIR);

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString &file : source.entryList(QDir::Files))
        QFile::copy(source.filePath(file), to + QLatin1Char('/') + file);
}

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.path() + QStringLiteral("/Tavrin/Program");
        QDir().mkpath(program);
        for (const char *file : {"tavrinerp", "classes.reg", "libpellucan.so"})
            ASSERT_TRUE(QFile::copy(Stage + QLatin1Char('/') + QLatin1String(file),
                                    program + QLatin1Char('/') + QLatin1String(file)))
                << file;
        QFile(program + QStringLiteral("/tavrinerp")).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        copyFolder(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures"), dir.path() + QStringLiteral("/Tavrin/pictures"));
        copyFolder(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports"), dir.path() + QStringLiteral("/Tavrin/Reports"));

        sys::setProgramFolder(program);
        run::ProgramPath = program;
        if (testsupport::onServerEngine()) {
            server = std::make_unique<testsupport::ServerDatabase>();
            app::settings::setValue(QStringLiteral("DatabaseServer"), server->connectionText());
        }
        // The program's own first start, then the masters an order needs.
        app::CreateFirstStartFiles(QStringLiteral("Acme Tools"), QStringLiteral("Open Sesame"));
        data::Connection c;
        schema::openCompanyConnection(c, companyFile(), app::userDatabasePath());
        c.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, city, clientcode) "
                                 "VALUES (10, 'Acme Engineering', 'Customer', 'Pune', 1)"));
        c.execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS')"));
        c.execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, "
                                 "producttype1) VALUES (100, 'FL-100', 'Flange 100 NB', 1, 200, 'Finish goods')"));
    }
    void TearDown() override
    {
        server.reset();
        sys::setProgramFolder(QString());
        run::ProgramPath.clear();
    }

    static QString companyFile()
    {
        return app::companyDatabaseFile(app::financialYearStart(rt::Today()).year() + 1);
    }

    struct Run {
        int code = -1;
        QString errors;
        QString log;
    };
    // `shots`: on the display the environment names, the screen grabbed into that folder.
    Run runProgram(const QString &walk, const QString &shots = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (shots.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        else {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("TAVRIN_CLERK_SHOTS"), shots);
        }
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TAVRIN_CLERK_PLUGINS));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("tavrinclerk"));
        env.insert(QStringLiteral("TAVRIN_CLERK_WALK"), walk);
        const QString log = dir.path() + QStringLiteral("/clerk-") + walk + QStringLiteral(".log");
        env.insert(QStringLiteral("TAVRIN_CLERK_LOG"), log);
        // Qt's own allocations at exit are not this program's to answer for; every error is.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        env.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("print_stacktrace=1"));
        p.setProcessEnvironment(env);
        p.start(program + QStringLiteral("/tavrinerp"), {});
        Run r;
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
        }
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.errors = QString::fromUtf8(p.readAllStandardError());
        QFile f(log);
        if (f.open(QIODevice::ReadOnly))
            r.log = QString::fromUtf8(f.readAll());
        return r;
    }
    static bool sanitizerSaid(const QString &errors)
    {
        return errors.contains(QLatin1String("AddressSanitizer")) || errors.contains(QLatin1String("runtime error:")) ||
               errors.contains(QLatin1String("LeakSanitizer")) || errors.contains(QLatin1String("corrupted")) ||
               errors.contains(QLatin1String("double free"));
    }

    QTemporaryDir dir;
    QString program;
    std::unique_ptr<testsupport::ServerDatabase> server;
};

// Signed in, a sales order saved (its print declined), then the main window's Exit: the order
// is in the file and the program ends with 0 and nothing said on its error output.
TEST_F(ProgramRunTest, ASavedOrderThenExitEndsTheProgramCleanly)
{
    const Run r = runProgram(QStringLiteral("order"));
    EXPECT_EQ(r.code, 0) << r.errors.right(4000).toStdString();
    EXPECT_FALSE(sanitizerSaid(r.errors)) << r.errors.right(4000).toStdString();
    EXPECT_TRUE(r.log.contains(QLatin1String("done: SAVE"))) << r.log.toStdString();
    EXPECT_TRUE(r.log.trimmed().endsWith(QLatin1String("box: END PROJECT...\ndone: Exit"))) << r.log.toStdString();
    data::Connection c;
    schema::openCompanyConnection(c, companyFile(), app::userDatabasePath());
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT sum(quantity) FROM PODetail WHERE productcode = 100 AND custcode = 10 "
                                      "AND PONO = 'PO-77'")).toLong(),
              5)
        << r.log.toStdString();
}

// Signing in and out at once, and a master window left open at the end: both end with 0.
TEST_F(ProgramRunTest, SigningOutAtOnceOrWithAWindowOpenEndsTheProgramCleanly)
{
    for (const char *walk : {"signin", "master"}) {
        SCOPED_TRACE(walk);
        const Run r = runProgram(QString::fromLatin1(walk));
        EXPECT_EQ(r.code, 0) << r.errors.right(4000).toStdString();
        EXPECT_FALSE(sanitizerSaid(r.errors)) << r.errors.right(4000).toStdString();
        EXPECT_TRUE(r.log.trimmed().endsWith(QLatin1String("box: END PROJECT...\ndone: Exit"))) << r.log.toStdString();
    }
}

// The main windows as the program shows them under a window manager, grabbed into the folder
// TAVRIN_CLERK_SHOTS names (not a check: the pictures are for looking at):
//   Xvfb :20 -screen 0 1280x1024x24 & DISPLAY=:20 openbox &
//   DISPLAY=:20 TAVRIN_CLERK_SHOTS=/tmp/shots ./tests/test_app_programrun --gtest_filter=*Windows*
TEST_F(ProgramRunTest, TheMainWindowsUnderAWindowManager)
{
    const QString shots = qEnvironmentVariable("TAVRIN_CLERK_SHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "TAVRIN_CLERK_SHOTS names no folder";
    const Run r = runProgram(QStringLiteral("tour"), shots);
    EXPECT_EQ(r.code, 0) << r.errors.right(4000).toStdString() << r.log.toStdString();
}

} // namespace

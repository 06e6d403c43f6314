/*
 * Exercises the creation of a new financial year, from the period typed to the end of the run,
 * together with the folder backup made along the way. The fixture fills the 2013 file with
 * documents and openings that the clearing must either drop or keep. A test queues answers for the
 * input box, calls CreateNewFinancialYear, and then reads the recorded dialogs, endRuns and the
 * database files themselves. The answers must be queued first, since the boxes are answered while
 * the call runs. The Backup tests call the copy functions directly on temporary folders, without
 * the fixture.
 */
#include "app/backup.h"
#include "app/newyear.h"
#include "state/runstate.h"
#include "state/settings.h"
#include "app/startup.h"
#include "platform/data/connection.h"
#include "platform/runtime/functions.h"
#include "schema/schema.h"
#include "tests/app/shellfixture.h"
#include "tests/support/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <sys/resource.h>

using namespace shelltest;

namespace {

// Follows directly on the 01/04/2012-31/03/2013 that SetUp adds, so it is the next year in order.
const QString kPeriod = QStringLiteral("01/04/2013-31/03/2014");

class NewYearTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        makeDatabases(2013);
        addYear(1, QStringLiteral("01/04/2012-31/03/2013"));
        run::CurrentCompanyName = QStringLiteral("ACME TOOLS");
        ASSERT_TRUE(m_backups.isValid());
        // Backups go to a temporary folder of their own, because copyFolder refuses a target
        // inside the folder it copies.
        app::settings::setValue(QStringLiteral("BackupRoot"), m_backups.path());
        // Comes last because it opens the ERPdata2013.mdb that makeDatabases created.
        fillSource();
    }
    QString source() const { return programFile(QStringLiteral("ERPdata2013.mdb")); }
    QString target() const { return programFile(QStringLiteral("ERPdata2014.mdb")); }

    // The documents and openings of the year before, in tables other subsystems own (made here
    // with the columns the clearing touches when the schema does not hold them yet).
    void fillSource()
    {
        data::Connection c;
        c.open(source());
        const char *tables[] = {
            "CREATE TABLE IF NOT EXISTS InvHead (entryno INTEGER, chlnno INTEGER, entrytype TEXT COLLATE NOCASE)",
            "CREATE TABLE IF NOT EXISTS InvDtl (entryno INTEGER, chlnno INTEGER, srno INTEGER)",
            "CREATE TABLE IF NOT EXISTS wipHeader (entryno INTEGER)",
            "CREATE TABLE IF NOT EXISTS wipDetail (entryno INTEGER)",
            "CREATE TABLE IF NOT EXISTS PayRecHeader (entryno INTEGER)",
            "CREATE TABLE IF NOT EXISTS PayRecDtl (entryno INTEGER)",
            "CREATE TABLE IF NOT EXISTS account (entryno INTEGER)",
            "CREATE TABLE IF NOT EXISTS OPDSAPRODUCT (productcode INTEGER, ENTRYdt DATETEXT)",
            "CREATE TABLE IF NOT EXISTS opledger (partycode INTEGER, entrydt DATETEXT)",
            "CREATE TABLE IF NOT EXISTS opparty (productcode INTEGER, partycode INTEGER, entrydt DATETEXT)",
        };
        // IF NOT EXISTS leaves a table that the schema already made as it is, perhaps with more
        // columns than listed here. The inserts below therefore name the columns they fill.
        for (const char *sql : tables)
            c.execute(QString::fromLatin1(sql));
        // The documents lie on both sides of the clearing rules. DC 1 has lines and goes, and so
        // does IssueSlip 4 with its one line. IssueSlip 2 has no line and stays, as do Invoice 3
        // and Purchase 5 with their lines.
        const struct {
            int entry, challan;
            const char *type;
            int lines;
        } docs[] = {{1, 10, "DC", 3}, {2, 11, "IssueSlip", 0}, {3, 12, "Invoice", 1}, {4, 13, "IssueSlip", 1},
                    {5, 14, "Purchase", 2}};
        for (const auto &d : docs) {
            c.execute(QStringLiteral("INSERT INTO InvHead (entryno, chlnno, entrytype) VALUES (?, ?, ?)"),
                      {d.entry, d.challan, QString::fromLatin1(d.type)});
            // Line numbers start at 1. Document 2 has a line count of 0, so the loop is passed
            // over and it gets a header alone.
            for (int l = 1; l <= d.lines; ++l)
                c.execute(QStringLiteral("INSERT INTO InvDtl (entryno, chlnno, srno) VALUES (?, ?, ?)"),
                          {d.entry, d.challan, l});
        }
        for (const char *t : {"wipHeader", "wipDetail", "PayRecHeader", "PayRecDtl", "account"})
            c.execute(QStringLiteral("INSERT INTO %1 (entryno) VALUES (1)").arg(QString::fromLatin1(t)));
        const rt::Date newStart = rt::DateValue(QStringLiteral("01/04/2013"));
        const rt::Date oldStart = rt::DateValue(QStringLiteral("01/04/2012"));
        // The three opening tables get one row for the start of each year. The row of 01/04/2013
        // belongs to the new year and must survive the clearing; the one of 01/04/2012 must go.
        for (const rt::Date d : {newStart, oldStart}) {
            c.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (productcode, ENTRYdt) VALUES (1, ?)"), {rt::Variant(d)});
            c.execute(QStringLiteral("INSERT INTO opledger (partycode, entrydt) VALUES (1, ?)"), {rt::Variant(d)});
            c.execute(QStringLiteral("INSERT INTO opparty (productcode, partycode, entrydt) VALUES (1, 1, ?)"),
                      {rt::Variant(d)});
        }
    }
    // Opens the file anew for each query, so the check does not depend on the connection the
    // program itself holds.
    std::vector<QStringList> rowsOf(const QString &file, const QString &sql)
    {
        data::Connection c;
        c.open(file);
        return testsupport::rows(c, sql);
    }
    QTemporaryDir m_backups;
};

TEST_F(NewYearTest, CopiesTheYearClearsWhatMustNotPassAndEndsTheRun)
{
    dialogs->answerInput(kPeriod);
    CreateNewFinancialYear();

    const auto msgs = dialogs->messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].prompt, QStringLiteral("Backup Complteted"));
    EXPECT_EQ(msgs[0].icon(), forms::vbInformation);
    EXPECT_TRUE(msgs[1].prompt.contains(target())) << "the outcome names the new file";
    EXPECT_EQ(endRuns, 1);

    ASSERT_TRUE(QFileInfo::exists(target()));
    // A finished run leaves the final name alone; a file still ending in .partial would be a year
    // that was not completed.
    EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral(".partial")));
    using Rows = std::vector<QStringList>;
    EXPECT_EQ(rowsOf(target(), QStringLiteral("SELECT entryno, entrytype FROM InvHead ORDER BY entryno")),
              (Rows{{"2", "IssueSlip"}, {"3", "Invoice"}, {"5", "Purchase"}}))
        << "a DC with three lines goes whole; a slip without lines stays";
    // Lines must go with their headers: of the seven written (3 + 1 + 1 + 2), the four of
    // documents 1 and 4 are gone and three remain.
    EXPECT_EQ(rowsOf(target(), QStringLiteral("SELECT entryno, COUNT(*) FROM InvDtl GROUP BY entryno")),
              (Rows{{"3", "1"}, {"5", "2"}}));
    for (const char *t : {"wipHeader", "wipDetail", "PayRecHeader", "PayRecDtl", "account"})
        EXPECT_EQ(rowsOf(target(), QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)), (Rows{{"0"}})) << t;
    // These tables started with two dates each, so a single 01/04/2013 shows both that the old
    // opening was removed and that the new one was kept.
    for (const char *sql : {"SELECT ENTRYdt FROM OPDSAPRODUCT", "SELECT entrydt FROM opledger", "SELECT entrydt FROM opparty"})
        EXPECT_EQ(rowsOf(target(), QString::fromLatin1(sql)), (Rows{{"01/04/2013"}})) << sql;

    // The new file lists its own period alone, while login.mdb lists both years. The entry number
    // 2 follows the entry 1 that SetUp added.
    EXPECT_EQ(rowsOf(target(), QStringLiteral("SELECT entryno, period, mindt, maxdt FROM FinancialYear")),
              (Rows{{"2", kPeriod, "01/04/2013", "31/03/2014"}}));
    EXPECT_EQ(rowsOf(programFile(QStringLiteral("login.mdb")), QStringLiteral("SELECT entryno, period FROM FinancialYear ORDER BY entryno")),
              (Rows{{"1", "01/04/2012-31/03/2013"}, {"2", kPeriod}}));
    EXPECT_EQ(rowsOf(source(), QStringLiteral("SELECT COUNT(*) FROM InvHead")), (Rows{{"5"}})) << "the source is not changed";
    // The run state has moved on as well: the company connection is on the new file, and the start
    // date is that of the new period.
    EXPECT_EQ(run::CompanyConnection().fileName(), target());
    EXPECT_EQ(run::YearStartDate, rt::DateValue(QStringLiteral("01/04/2013")));

    // The backup holds the whole application folder, the databases as consistent copies.
    const QString backup = backup::targetFolder(m_backups.path(), QStringLiteral("ACME TOOLS"), rt::Today());
    // The company name and the date are joined to the fixed text without a separator, the date as
    // two digits for day and month and four for the year.
    EXPECT_TRUE(backup.endsWith(QStringLiteral("/Backup ERP SoftwareACME TOOLS") +
                                rt::Format(rt::Variant(rt::Today()), QStringLiteral("ddmmyyyy"))));
    EXPECT_EQ(rowsOf(backup + QStringLiteral("/Program/ERPdata2013.mdb"), QStringLiteral("SELECT COUNT(*) FROM InvHead")),
              (Rows{{"5"}}));
    EXPECT_TRUE(QFileInfo::exists(backup + QStringLiteral("/Program/login.mdb")));
}

TEST_F(NewYearTest, NeverReplacesAnExistingYearFile)
{
    // An existing file for the new year, created empty, stands in the way of the one the period
    // asks for.
    schema::createCompanyDatabase(target());
    const qint64 before = QFileInfo(target()).size();
    dialogs->answerInput(kPeriod);
    CreateNewFinancialYear();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_TRUE(dialogs->messages()[0].prompt.contains(QStringLiteral("not replaced")));
    EXPECT_EQ(endRuns, 0);
    EXPECT_EQ(QFileInfo(target()).size(), before);
    // One row means that the refused year was not entered in login.mdb. With the empty backup
    // folder below, this places the check for an existing file ahead of both the backup and the
    // new entry.
    EXPECT_EQ(rowsOf(programFile(QStringLiteral("login.mdb")), QStringLiteral("SELECT COUNT(*) FROM FinancialYear")),
              (std::vector<QStringList>{{"1"}}));
    EXPECT_TRUE(QDir(m_backups.path()).isEmpty()) << "no backup either";
}

TEST_F(NewYearTest, ABadPeriodIsAskedAgainAndCancelChangesNothing)
{
    // This text is not a pair of full dates, so the period is asked for again. The queued cancel
    // answers that second box and ends the asking.
    dialogs->answerInput(QStringLiteral("2013-2014"));
    dialogs->cancelInput();
    CreateNewFinancialYear();
    // shown() records input boxes and messages together in the order they appeared, here box,
    // message, box. messages() leaves the input boxes out.
    ASSERT_EQ(dialogs->shown().size(), 3u);
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Enter Financial Year"));
    EXPECT_EQ(dialogs->shown()[1].prompt, QStringLiteral("Please Enter Correct Financial Year"));
    EXPECT_EQ(dialogs->shown()[2].defaultText, dialogs->shown()[0].defaultText) << "the proposal again";
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_EQ(endRuns, 0);
}

// ADD NEW proposes the year after the latest one, whatever the month of today.
TEST_F(NewYearTest, AddNewProposesTheYearAfterTheLatestOne)
{
    // The proposal is one year past the latest in the table: 01/04/2012-31/03/2013 leads to
    // 01/04/2013-31/03/2014, and once that year is added, to 01/04/2014-31/03/2015.
    for (const auto &[added, proposed] : {std::pair{"", "01/04/2013-31/03/2014"},
                                          std::pair{"01/04/2013-31/03/2014", "01/04/2014-31/03/2015"}}) {
        SCOPED_TRACE(proposed);
        if (*added)
            addYear(2, QString::fromLatin1(added));
        // The years stay in the table from one pass to the next, but the recorded dialogs must be
        // dropped so that the count of one box holds for the second pass too.
        dialogs->clear();
        dialogs->cancelInput();
        CreateNewFinancialYear();
        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->shown()[0].defaultText, QString::fromLatin1(proposed));
    }
    EXPECT_EQ(endRuns, 0);
}

TEST_F(NewYearTest, AReversedPeriodIsAskedAgainNotAnsweredWithAMissingFile)
{
    // Both dates are valid by themselves, but the end, 31/03/2027, comes before the start,
    // 01/04/2028. Had the period been accepted, its end would have named ERPdata2027.mdb, the file
    // checked for below.
    dialogs->answerInput(QStringLiteral("01/04/2028-31/03/2027"));
    dialogs->cancelInput();
    CreateNewFinancialYear();
    ASSERT_EQ(dialogs->shown().size(), 3u);
    EXPECT_EQ(dialogs->shown()[1].prompt, QStringLiteral("Please Enter Correct Financial Year"));
    EXPECT_EQ(dialogs->shown()[1].icon(), forms::vbInformation);
    EXPECT_EQ(dialogs->shown()[2].kind, forms::testing::Shown::Input);
    EXPECT_EQ(dialogs->messages().size(), 1u) << "nothing about a file";
    EXPECT_FALSE(QFileInfo::exists(programFile(QStringLiteral("ERPdata2027.mdb"))));
    EXPECT_EQ(run::LoginConnection().scalar(QStringLiteral("SELECT count(*) FROM FinancialYear")).toString(),
              QStringLiteral("1"));
    EXPECT_EQ(endRuns, 0);
}

TEST_F(NewYearTest, TheFilesAreNamedFromThePeriodTyped)
{
    // The first date of the period names the file to copy from and the last date the file to
    // create: 01/04/2013 gives ERPdata2013.mdb and 31/03/2014 gives ERPdata2014.mdb.
    EXPECT_EQ(newyear::sourceFile(rt::DateValue(QStringLiteral("01/04/2013"))), source());
    EXPECT_EQ(newyear::targetFile(rt::DateValue(QStringLiteral("31/03/2014"))), target());
    // A period starting in 2016 needs ERPdata2016.mdb as its source, which the fixture does not
    // make. The message names that file and the run goes on.
    dialogs->answerInput(QStringLiteral("01/04/2016-31/03/2017"));
    CreateNewFinancialYear();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_TRUE(dialogs->messages()[0].prompt.contains(programFile(QStringLiteral("ERPdata2016.mdb"))))
        << "the year before that period has no file";
    EXPECT_EQ(endRuns, 0);
}

TEST(Backup, CopiesTheFolderAndRefusesACopyIntoItself)
{
    QTemporaryDir from, to;
    QDir(from.path()).mkpath(QStringLiteral("Program/sub"));
    {
        // Both files close at the end of the block, so the text is written out before the copy
        // reads it.
        QFile f(from.path() + QStringLiteral("/Program/sub/a.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
        // A journal must stay out of the copy. SQLite takes a journal lying beside a database as
        // belonging to it and may roll its contents back into the copy.
        QFile j(from.path() + QStringLiteral("/Program/x.mdb-journal"));
        ASSERT_TRUE(j.open(QIODevice::WriteOnly));
    }
    schema::createUserDatabase(from.path() + QStringLiteral("/Program/login.mdb"));
    const QString target = to.path() + QStringLiteral("/copy");
    // The result counts the files copied, here a.txt and login.mdb. Folders and the skipped
    // journal are not counted.
    EXPECT_EQ(backup::copyFolder(from.path(), target), 2);
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/Program/sub/a.txt")));
    EXPECT_TRUE(backup::isSqliteFile(target + QStringLiteral("/Program/login.mdb")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/Program/x.mdb-journal")));
    EXPECT_EQ(backup::copyFolder(from.path(), target), 2) << "a second backup the same day refreshes in place";
    // A target inside the source would make the copy take in its own output. A source folder that
    // does not exist is an error too, and not a backup of nothing.
    EXPECT_THROW(backup::copyFolder(from.path(), from.path() + QStringLiteral("/Program/bk")), rt::Error);
    EXPECT_THROW(backup::copyFolder(from.path() + QStringLiteral("/none"), target), rt::Error);
    EXPECT_EQ(backup::targetFolder(QStringLiteral("/srv"), QStringLiteral("A B"), rt::Date::fromYmd(2013, 4, 5)),
              QStringLiteral("/srv/Backup ERP SoftwareA B05042013"));
}

// A backup that finds no room (here the file size limit, as a full disk or a quota refuses the
// write) says so as a save does, for a database and for a plain file alike.
TEST(Backup, NoRoomForTheCopyIsAFullDisk)
{
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. This has to be
    // called before the limit is lowered, so that the write fails with an error that can be
    // reported.
    data::keepRunningPastFileSizeLimit();   // as the program does at start
    const struct Case {
        const char *what;
        // Returns void because ASSERT_TRUE, used in one of the functions, can only return from a
        // void function.
        std::function<void(const QString &folder)> fill;
    } cases[] = {
        {"a database", [](const QString &folder) {
             data::Connection c;
             c.open(folder + QStringLiteral("/big.mdb"), true);
             c.execute(QStringLiteral("CREATE TABLE t (x TEXT)"));
             // Forty rows of 2000 characters make 80,000 bytes of text, well over the limit of
             // 32768 set below, as are the 100,000 bytes of the plain file.
             for (int i = 0; i < 40; ++i)
                 c.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QString(2000, QLatin1Char('x'))});
         }},
        {"a plain file", [](const QString &folder) {
             QFile f(folder + QStringLiteral("/big.rpt"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(100000, 'r'));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir from, to;
        // The source is filled before the limit is lowered, or writing it would fail instead of
        // the copy.
        c.fill(from.path());
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit usual = limit;
        // Only the soft limit is changed. The hard limit stays as it was, which lets the process
        // raise the soft one back to its usual value afterwards.
        limit.rlim_cur = 32768;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        // Stays 0 if the copy throws nothing, so a copy that reports no error fails the comparison
        // with DiskFull.
        long number = 0;
        QString text;
        // The error is caught and kept so that the usual limit is back before its number and text
        // are checked. The limit holds for the whole process, and later tests would otherwise run
        // into it.
        try {
            backup::copyFolder(from.path(), to.path() + QStringLiteral("/copy"));
        } catch (const rt::Error &e) {
            number = e.number();
            text = e.description();
        }
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &usual), 0);
        EXPECT_EQ(number, rt::err::DiskFull);
        EXPECT_EQ(text, QStringLiteral("The disk is full, or the file has reached its size limit: nothing was saved. "
                                       "Free some space on the disk and save again."));
    }
}

} // namespace

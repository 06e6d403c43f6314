/*
 * Drives the choice of company and financial year through the real forms, from the text of a
 * period to the open company database and the main window. The fixture puts the run at the point
 * where a company is already known, and a test then adds its year rows and scripted answers before
 * it first touches the year form, because loading that form reads the rows and may ask a question
 * at once. Clicks and keys go to the forms' own controls. Results are read back from the globals
 * in run::, from the dialog script that records what was shown, and from endRuns, which counts the
 * requests to end the program.
 */
#include "app/frmclientselect.h"
#include "app/frmmain1.h"
#include "app/frmyearselection.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "state/passwords.h"
#include "common/entryscreen.h"
#include "common/screens.h"
#include "platform/data/connection.h"
#include "platform/reports/reportcontrol.h"
#include "schema/schema.h"
#include "platform/forms/form.h"
#include "platform/runtime/functions.h"
#include "tests/app/shellfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTreeView>
#include <functional>

using namespace shelltest;

namespace {

TEST(PeriodCheck, TakesTwentyOneCharactersWithADateAtEachEnd)
{
    // Two dates of ten characters and one separator make 21. "1/4/2013-31/03/2014" has only 19,
    // and a blank at either end makes 22. "April 2013-March 2014" does have 21, so only the date
    // check can refuse it, as with month 13. A reversed period passes here, because order is the
    // business of PeriodIsInOrder.
    struct Case {
        const char *name, *period;
        bool valid;
    } cases[] = {
        {"the usual form", "01/04/2013-31/03/2014", true},
        {"a blank for the dash", "01/04/2013 31/03/2014", true},
        {"end before start", "01/04/2014-31/03/2013", true},
        {"a blank after it", "01/04/2013-31/03/2014 ", false},
        {"a blank before it", " 01/04/2013-31/03/2014", false},
        {"too short", "1/4/2013-31/03/2014", false},
        {"no date at the end", "01/04/2013-31/13/2014", false},
        {"not a date", "April 2013-March 2014", false},
        {"empty", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PeriodIsValid(QString::fromLatin1(c.period)), c.valid) << c.name;
}

// Added rule: a period whose end lies before its start names no year's file and is refused.
TEST(PeriodCheck, AReversedPeriodIsOutOfOrder)
{
    // The comparison is by date and not by year number: 01/04/2014 to 31/03/2014 stays within one
    // year and still ends a day before it starts. Equal dates pass as a period of one day. Text
    // that is no period at all, such as "2013-14", counts as out of order, so a caller gets false
    // and not an error.
    struct Case {
        const char *period;
        bool inOrder;
    } cases[] = {
        {"01/04/2013-31/03/2014", true},
        {"01/04/2028-31/03/2027", false},
        {"01/04/2014-31/03/2014", false},
        {"31/03/2014-31/03/2014", true},
        {"01/04/2013 31/03/2014", true},
        {"2013-14", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PeriodIsInOrder(QString::fromLatin1(c.period)), c.inOrder) << c.period;
}

// Starts each test just after the company is chosen: a company file for 2014, user 1 with access
// rows, and the run's globals set by hand instead of through the sign-in and company forms. No
// year row is added here, so a test that adds none meets the first-year question.
class YearTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        makeDatabases(2014);
        addUser(1, QStringLiteral("ADMIN"), QStringLiteral("X"), 3);
        addAccess(1, QStringLiteral("MASTER,SALES"));
        run::CurrentUserId = 1;
        // This code comes back as "invhead.clientcode=3" in the invoice filter, and the company
        // name below comes back in the window captions.
        run::CompanyCode = 3;
        run::CurrentCompanyName = QStringLiteral("ACME TOOLS");
    }
    // The first call loads the form, which fills its list and, when there are no rows, asks for
    // the first year before it returns. Call addYear and answerInput or cancelInput before it.
    // After an Unload, the next use loads the form and reads the rows again.
    frmYearSelection &years() { return forms::Default<frmYearSelection>(); }
};

TEST_F(YearTest, ListsThePeriodsInEntryOrderWithTheLastSelected)
{
    // Entry 2 goes in before entry 1, so a list in order of insertion would fail the checks below.
    addYear(2, QStringLiteral("01/04/2013-31/03/2014"));
    addYear(1, QStringLiteral("01/04/2012-31/03/2013"));
    frmYearSelection &y = years();
    ASSERT_EQ(y.List1->ListCount(), 2);
    EXPECT_EQ(y.List1->List(0), QStringLiteral("01/04/2012-31/03/2013"));
    // List1 counts from 0, so index 1 is the last of the two rows.
    EXPECT_EQ(y.List1->ListIndex(), 1);
    EXPECT_EQ(y.lblHeading->Caption(), QStringLiteral("Year Selection"));
    EXPECT_TRUE(dialogs->shown().empty()) << "no question when the list has rows";
}

TEST_F(YearTest, OkFixesThePeriodOpensTheYearsFileAndShowsTheMainWindow)
{
    addYear(1, QStringLiteral("01/04/2013-31/03/2014"));
    years().Show();
    years().cmdOK->raiseClick();
    // This stops the test with the text of the unexpected message, which says more than the failed
    // checks that would follow.
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(run::YearStartDate, rt::DateValue(QStringLiteral("01/04/2013")));
    EXPECT_EQ(run::YearEndDate, rt::DateValue(QStringLiteral("31/03/2014")));
    // The code is the last two digits of the start year and of the end year: 2013 and 2014 give
    // 13/14.
    EXPECT_EQ(run::YearCode, QStringLiteral("13/14"));
    EXPECT_EQ(run::YearCaption, QStringLiteral(":-01/04/2013 To 31/03/2014)"));
    // The file is named after the year in which the period ends, so 31/03/2014 leads to
    // ERPdata2014.mdb, the file the fixture made.
    EXPECT_EQ(run::CompanyDatabasePath, programFile(QStringLiteral("ERPdata2014.mdb")));
    EXPECT_EQ(run::DsnName, QStringLiteral("ERP"));
    EXPECT_EQ(run::CompanyConnection().fileName(), programFile(QStringLiteral("ERPdata2014.mdb")));
    // The two filters are joined to SQL text as they stand, so blanks and words count. This one
    // opens with a plain condition and carries the company code; the order filter below opens with
    // "and", so it must follow another condition.
    EXPECT_EQ(run::InvoiceYearFilter,
              QStringLiteral(" invhead.chlndt>=datevalue('01/04/2013') and invhead.chlndt<=datevalue('31/03/2014') "
                             "and invhead.clientcode=3"));
    EXPECT_EQ(run::OrderYearFilter,
              QStringLiteral(" and poheader.podate>=datevalue('01/04/2013') and Poheader.podate<=datevalue('31/03/2014')"));
    // The month bounds follow today's date and not the chosen year, so they are worked out from
    // the clock here.
    const rt::Date today = rt::Today();
    EXPECT_EQ(run::MonthStartDate, rt::Date::fromYmd(today.year(), today.month(), 1));
    EXPECT_EQ(run::MonthEndDate.month(), today.month());
    // One day after the last of a month is day 1 whatever the month's length, so no table of
    // lengths is needed: 28/02/2014 gives 01/03/2014.
    EXPECT_EQ(rt::DateAdd(QStringLiteral("d"), 1, run::MonthEndDate).day(), 1) << "the month's last day";
    // DefaultIfCreated looks at the instance without making or loading one. Default would load the
    // form again and spoil the check.
    EXPECT_FALSE(forms::DefaultIfCreated<frmYearSelection>()->isLoaded());
    frmmain1 *main = forms::DefaultIfCreated<frmmain1>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->Caption(), QStringLiteral("ACME TOOLS") + QString(12, QLatin1Char(' ')) +
                                   QStringLiteral(":-01/04/2013 To 31/03/2014)") + QString(27, QLatin1Char(' ')) +
                                   QLatin1Char(':') + QString(6, QLatin1Char(' ')) + QStringLiteral("Tavrin Software"));
    // The welcome window is looked up by its registered name, so its class need not be included
    // here.
    forms::Form *welcome = forms::FormRegistry::byName(QStringLiteral("frmMsgDisplay"));
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isLoaded());
    EXPECT_EQ(welcome->Caption(), QStringLiteral("ACME TOOLS"));
    EXPECT_EQ(endRuns, 0);
}

TEST_F(YearTest, AMissingCompanyFileIsNamedAndEndsTheRun)
{
    // The period ends in 2013 while the fixture made only the 2014 file, so the file this year
    // needs does not exist.
    addYear(1, QStringLiteral("01/04/2012-31/03/2013"));
    years().cmdOK->raiseClick();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_TRUE(dialogs->messages()[0].prompt.contains(programFile(QStringLiteral("ERPdata2013.mdb"))));
    EXPECT_EQ(endRuns, 1);
    EXPECT_FALSE(run::CompanyConnection().isOpen());
    // The main window must not even have been created: the file is checked before anything of the
    // main program is built.
    EXPECT_EQ(forms::DefaultIfCreated<frmmain1>(), nullptr);
}

// An empty, damaged or unwritable company file is said in one message that names the file and
// what to do; the run ends and the file is left byte for byte as it was.
TEST_F(YearTest, ABadCompanyFileIsSaidOnceAndNothingWritesToIt)
{
    const QString file = programFile(QStringLiteral("ERPdata2014.mdb"));
    // Reads the whole file afresh at each call, so that content before and after a click can be
    // compared byte for byte.
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // ReadWrite without Truncate keeps the rest of the file, so only the given range is spoiled
    // and the size stays the same as long as the range lies inside it.
    const auto overwrite = [&](qint64 from, qint64 length, char with) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(from);
        f.write(QByteArray(int(length), with));
    };
    // Root writes whatever the mode bits say: the file is made immutable, which holds for root too.
    const auto makeReadOnly = [&] {
        // A result other than 0 covers both a refused chattr and one that is not installed. The
        // mode bits are then the fallback, and they are enough for an ordinary user.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), file}) != 0)
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // Whether the file is really read-only is tested by trying to open it for writing, not by
        // trusting either step above. Where neither took hold, the result is false and the loop
        // reports the case as one that could not be made.
        QFile probe(file);
        return !probe.open(QIODevice::ReadWrite);
    };
    // Undoes both ways of makeReadOnly. The immutable flag has to go first, since the mode of an
    // immutable file cannot be changed. A failing chattr is ignored, because the flag may never
    // have been set.
    const auto writable = [&] {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), file});
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    };
    const struct Case {
        const char *what;
        std::function<bool()> spoil;   // false: the case cannot be made here
        const char *said;
        const char *todo;
    } cases[] = {
        {"zero bytes", [&] { return QFile::resize(file, 0); }, "The company database of this year is empty (0 bytes)",
         "Restore the file from your last backup"},
        {"a damaged table page", [&] { overwrite(8192, QFileInfo(file).size() - 8192, 'Z'); return true; },
         "The company database of this year is damaged", "database repair utility"},
        {"a damaged schema page", [&] { overwrite(100, 3000, '\x7f'); return true; },
         "The company database of this year is damaged", "Restore the file from your last backup"},
        {"no database at all", [&] { overwrite(0, 64, 'x'); return true; },
         "The company database of this year is damaged", "database repair utility"},
        {"read-only", makeReadOnly, "The company database of this year cannot be written (it is read-only)",
         "write access to the file and its folder"},
        // Sound to SQLite, with one table of its own: every screen would say "no such table".
        {"another program's database",
         [&] {
             // The old file is removed first, so the new database holds nothing but the notes
             // table. The connection goes out of scope with the lambda, before the spoiled bytes
             // are recorded.
             QFile::remove(file);
             data::Connection other;
             other.open(file, true);
             other.execute(QStringLiteral("CREATE TABLE notes (id INTEGER, body TEXT)"));
             other.execute(QStringLiteral("INSERT INTO notes VALUES (1, 'shopping')"));
             return true;
         },
         "The company database of this year is damaged, or is not a company database of this program",
         "Restore the file from your last backup"},
    };
    addYear(1, QStringLiteral("01/04/2013-31/03/2014"));
    // Taken before any damage; each round and the final check restore the file from this copy.
    const QByteArray sound = bytes();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Each round starts from the sound file, so damage never adds up from one case to the
            // next. The inner block closes the file and flushes it before spoil touches it.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(sound);
        }
        if (!c.spoil()) {
            // Some of the protection may have been applied even though the probe failed, so it is
            // lifted before the next round truncates the file.
            writable();
            ADD_FAILURE() << "the file could not be made " << c.what << " here";
            continue;
        }
        const QByteArray spoiled = bytes();
        // A fresh script and a zero count make the first message and the single end of run belong
        // to this case alone.
        dialogs = std::make_unique<forms::testing::DialogScript>();
        endRuns = 0;
        years().cmdOK->raiseClick();
        ASSERT_EQ(dialogs->messages().size(), 1u);
        const QString said = dialogs->messages()[0].prompt;
        EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.said))) << said.toStdString();
        EXPECT_TRUE(said.contains(file)) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.todo))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QStringLiteral("Nothing was written to it. The program ends now.")));
        EXPECT_EQ(dialogs->messages()[0].icon(), forms::vbCritical);
        EXPECT_EQ(endRuns, 1);
        EXPECT_FALSE(run::CompanyConnection().isOpen());
        EXPECT_EQ(forms::DefaultIfCreated<frmmain1>(), nullptr);
        EXPECT_EQ(bytes(), spoiled) << "nothing written to the file";
        // SQLite creates a "-journal" file beside the database when it starts a write in its
        // rollback mode, so its absence shows that no write was left half done.
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
        // Without this the next round could not truncate and refill the read-only file.
        writable();
        // Unloading makes the next click start from a newly loaded form, not from the state the
        // refusal left.
        years().Unload();
    }
    // The sound file opens as before.
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(sound);
    }
    dialogs = std::make_unique<forms::testing::DialogScript>();
    // With the sound bytes back the check finds no problem, so the refusals above came from the
    // damage and not from something remembered between calls.
    EXPECT_EQ(app::companyFileProblem(file, programFile(QStringLiteral("login.mdb"))), QString());
}

// The user database of another program is said the same way, and neither file is written.
TEST_F(YearTest, AUserDatabaseOfAnotherProgramIsSaidAsADamagedOne)
{
    const QString user = programFile(QStringLiteral("login.mdb"));
    const QString company = programFile(QStringLiteral("ERPdata2014.mdb"));
    // Both fixture files pass first, so the refusals below can only come from the file that is
    // swapped in.
    EXPECT_EQ(app::companyFileProblem(company, user), QString());
    const QString other = programFile(QStringLiteral("other.db"));
    {
        data::Connection c;
        c.open(other, true);
        // The table has the expected name but just two columns, and the file is still refused: the
        // name UserMaster alone does not make a user database.
        c.execute(QStringLiteral("CREATE TABLE UserMaster (UID INTEGER, UName TEXT)"));
    }
    const QString said = app::companyFileProblem(company, other);
    EXPECT_TRUE(said.startsWith(QStringLiteral("The user database is damaged, or is not a user database of this program:\n") +
                                other))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("Nothing was written to it. The program ends now.")));
    // The user database is not taken for a year's company file.
    EXPECT_TRUE(app::companyFileProblem(user, user).startsWith(
        QStringLiteral("The company database of this year is damaged, or is not a company database")));
}

// The year's own copy of a user whose password was stored in clear is hashed when that user
// chooses the year; the user's sign-in is unchanged.
TEST_F(YearTest, TheYearsCopyOfAPasswordLeftInClearIsHashedWhenTheYearIsChosen)
{
    addYear(1, QStringLiteral("01/04/2013-31/03/2014"));
    // The hashing concerns the signed-in user, so the login id has to match UID 1 in the rows
    // below.
    run::LoginUserId = 1;
    {
        // Both passwords go in as clear text, one for the signed-in user and one for somebody
        // else. The block ends the connection before the year is chosen and the file is opened by
        // the program.
        data::Connection c;
        c.open(programFile(QStringLiteral("ERPdata2014.mdb")));
        c.execute(QStringLiteral("INSERT INTO UserMaster (UID, UName, Password, RoleID, clientcode) "
                                 "VALUES (1, 'ADMIN', 'X', 3, 3), (2, 'CLERK', 'LEDGER', 1, 3)"));
    }
    years().cmdOK->raiseClick();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    // In SQLite "main." names the file the connection was opened on, so the query cannot fall
    // through to a table of the same name in an attached database.
    const QString mine =
        db().scalar(QStringLiteral("SELECT Password FROM main.UserMaster WHERE UID = 1")).toString();
    EXPECT_TRUE(IsPasswordHash(mine));
    // The stored text was "X" and the match is made with "x": letter case does not count in a
    // password, before or after hashing.
    EXPECT_TRUE(PasswordMatches(QStringLiteral("x"), mine));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Password FROM main.UserMaster WHERE UID = 2")).toString(),
              QStringLiteral("LEDGER"))
        << "another user's copy waits for that user";
}

TEST_F(YearTest, TheFirstYearIsAskedUntilAPeriodPasses)
{
    // Answers are used in the order given. The first is refused, so the dialogs shown are a
    // question, a message and the question again: three in all.
    dialogs->answerInput(QStringLiteral("2013-14"));
    dialogs->answerInput(QStringLiteral("01/04/2013-31/03/2014"));
    frmYearSelection &y = years();
    ASSERT_EQ(dialogs->shown().size(), 3u);
    EXPECT_EQ(dialogs->shown()[0].kind, forms::testing::Shown::Input);
    EXPECT_EQ(dialogs->shown()[0].prompt, QStringLiteral("Enter Financial Year E.g. 01/04/2007-31/03/2008"));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Enter Financial Year"));
    EXPECT_EQ(dialogs->shown()[1].prompt, QStringLiteral("Please Enter Correct Financial Year"));
    EXPECT_EQ(dialogs->shown()[1].icon(), forms::vbInformation);
    ASSERT_EQ(y.List1->ListCount(), 1);
    EXPECT_EQ(y.List1->ListIndex(), 0);
    // Number and period are joined in one value, which shows that the first year gets entry number
    // 1 and keeps the period exactly as typed.
    EXPECT_EQ(run::LoginConnection().scalar(QStringLiteral("SELECT entryno || ' ' || period FROM FinancialYear")).toString(),
              QStringLiteral("1 01/04/2013-31/03/2014"));
    // The end date is stored on its own as well, as text in the same day-first form.
    EXPECT_EQ(run::LoginConnection().scalar(QStringLiteral("SELECT maxdt FROM FinancialYear")).toString(),
              QStringLiteral("31/03/2014"));
}

TEST_F(YearTest, AReversedPeriodIsRefusedAsThePeriodsFault)
{
    // Typed at the first start: asked again, as any bad period is.
    dialogs->answerInput(QStringLiteral("01/04/2028-31/03/2027"));
    dialogs->answerInput(QStringLiteral("01/04/2013-31/03/2014"));
    frmYearSelection &y = years();
    ASSERT_EQ(dialogs->shown().size(), 3u);
    EXPECT_EQ(dialogs->shown()[1].prompt, QStringLiteral("Please Enter Correct Financial Year"));
    EXPECT_EQ(y.List1->ListCount(), 1);
    // The refused period must leave no row behind; only the second answer is stored.
    EXPECT_EQ(run::LoginConnection().scalar(QStringLiteral("SELECT count(*) FROM FinancialYear")).toString(),
              QStringLiteral("1"));

    // Already in the list (kept from before): choosing it says the period is wrong, and the
    // run goes on with the year it had.
    addYear(2, QStringLiteral("01/04/2028-31/03/2027"));
    // The list is read when the form loads, so the form is unloaded for the row added above to
    // appear.
    y.Unload();
    years().Show();
    ASSERT_EQ(years().List1->ListCount(), 2);
    // Remembered before the click, to show below that a refused choice leaves the run's dates
    // alone.
    const rt::Date start = run::YearStartDate;
    years().List1->setListIndex(1);
    years().cmdOK->raiseClick();
    // The script is still the one from the start of the test, so message 0 is the refusal of the
    // typed period and message 1 belongs to this click.
    ASSERT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(dialogs->messages()[1].prompt, QStringLiteral("Please Select Correct Financial Year"));
    EXPECT_EQ(dialogs->messages()[1].icon(), forms::vbInformation);
    EXPECT_EQ(endRuns, 0);
    EXPECT_TRUE(years().isLoaded());
    EXPECT_EQ(run::YearStartDate, start);
    EXPECT_FALSE(run::CompanyConnection().isOpen());

    // The form stays usable after the refusal: the sound row can be chosen in the same window,
    // with no reload.
    years().List1->setListIndex(0);
    years().cmdOK->raiseClick();
    EXPECT_EQ(run::YearCode, QStringLiteral("13/14"));
}

TEST_F(YearTest, APrintAfterAnotherYearIsChosenReadsTheNewYearsFile)
{
    // Two years, each file with units of its own.
    const QString older = programFile(QStringLiteral("ERPdata2013.mdb"));
    // The fixture made only the 2014 file, so the older year's file is built here, with company 3
    // added to match run::CompanyCode.
    schema::createCompanyDatabase(older);
    {
        data::Connection c;
        c.open(older);
        c.execute(QStringLiteral("INSERT INTO ClientMaster (ClientCode, Name) VALUES (3, 'ACME TOOLS')"));
        c.execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Old Kg')"));
    }
    {
        data::Connection c;
        c.open(programFile(QStringLiteral("ERPdata2014.mdb")));
        // Unit code 1 exists in both files under different names, and the number of units differs,
        // so a printout tells which file it was read from.
        c.execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'New Nos'), (2, 'New Mtr')"));
    }
    QDir(base()).mkpath(QStringLiteral("Reports"));
    // The report is looked for in the Reports folder under the test's base folder, so the real
    // template is copied there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/rptUnitMaster.rpt"),
                            base() + QStringLiteral("/Reports/rptUnitMaster.rpt")));
    addYear(1, QStringLiteral("01/04/2012-31/03/2013"));
    addYear(2, QStringLiteral("01/04/2013-31/03/2014"));

    // The unit list as the unit master prints it, through the main window's report control.
    const auto print = [this] {
        // EXPECT and a plain return are used because ASSERT returns without a value, which does
        // not compile in a lambda that returns one. A missing control gives a null document, which
        // the caller's ASSERT_TRUE catches.
        reports::ReportControl *report = run::MainReportControl;
        EXPECT_NE(report, nullptr);
        if (!report)
            return std::shared_ptr<const reports::Document>();
        // Output goes to a file, so the test needs neither a printer nor a preview window.
        report->setDestination(reports::ReportControl::ToFile);
        report->setPrintFileName(base() + QStringLiteral("/units.pdf"));
        entry::printReport(QStringLiteral("rptUnitMaster.rpt"), QStringLiteral("Unit Master"));
        return report->lastDocument();
    };

    years().Show();
    years().List1->setListIndex(0);
    years().cmdOK->raiseClick();
    ASSERT_EQ(run::CompanyConnection().fileName(), older);
    // Kept to show that the second choice of a year does not replace the control, only the
    // connection it has to read from.
    reports::ReportControl *control = run::MainReportControl;
    auto first = print();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->containsText(QStringLiteral("Old Kg")));
    EXPECT_TRUE(first->containsText(QStringLiteral("Units: 1")));

    // The year selection opened again during the run (F2) replaces the company connection.
    ShowInMainWindow(years());
    years().List1->setListIndex(1);
    years().cmdOK->raiseClick();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    ASSERT_EQ(run::CompanyConnection().fileName(), programFile(QStringLiteral("ERPdata2014.mdb")));
    EXPECT_EQ(run::MainReportControl, control) << "the main window's control prints on";
    auto second = print();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->containsText(QStringLiteral("New Nos")));
    EXPECT_TRUE(second->containsText(QStringLiteral("New Mtr")));
    EXPECT_TRUE(second->containsText(QStringLiteral("Units: 2")));
    // The old unit must be gone, not merely joined by the new ones, which rules out data held over
    // from the first print.
    EXPECT_FALSE(second->containsText(QStringLiteral("Old Kg")));
}

TEST_F(YearTest, AnEmptyAnswerLeavesTheListEmptyAndOkThenAsksForANewYear)
{
    // Consumed while the form loads: with no rows the first-year question comes up, and cancelling
    // it ends the asking without a message.
    dialogs->cancelInput();
    frmYearSelection &y = years();
    EXPECT_EQ(y.List1->ListCount(), 0);
    // Scripted before the click, since OK on an empty list asks at once, with another example in
    // its prompt than at loading and with a default text.
    dialogs->cancelInput();
    y.cmdOK->raiseClick();
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[1].prompt, QStringLiteral("Enter Financial Year E.g. 01/04/2012-31/03/2013"));
    // The default starts in the calendar year of today, whatever the month: on 15/06/2014 it is
    // 01/04/2014-31/03/2015.
    EXPECT_EQ(dialogs->shown()[1].defaultText,
              QStringLiteral("01/04/%1-31/03/%2").arg(rt::Year(rt::Today())).arg(rt::Year(rt::Today()) + 1));
    EXPECT_EQ(endRuns, 0);
}

TEST_F(YearTest, ATypedCharacterClosesTheWindowAndAtTheFirstPassEndsTheRun)
{
    addYear(1, QStringLiteral("01/04/2013-31/03/2014"));
    years().Show();
    years().List1->SetFocus();
    // The key goes to the Qt widget inside the control, so it takes the same path as real typing.
    // No main window has been opened yet, so closing this one ends the run.
    QTest::keyClick(years().List1->inner(), Qt::Key_X);
    EXPECT_FALSE(forms::DefaultIfCreated<frmYearSelection>()->isLoaded());
    EXPECT_EQ(endRuns, 1);
}

TEST_F(YearTest, CancelEndsTheRun)
{
    addYear(1, QStringLiteral("01/04/2013-31/03/2014"));
    years().cmdCancel->raiseClick();
    EXPECT_EQ(endRuns, 1);
}

TEST_F(YearTest, TheCompanyListSetsTheCompanyOrAsksForOne)
{
    openLogin();
    run::LoginConnection().execute(QStringLiteral("INSERT INTO ClientMaster (ClientCode, Name) VALUES (7, 'BETA')"));
    FrmClientSelect &list = forms::Default<FrmClientSelect>();
    list.Show();
    // The handler is called directly after Show. The two companies must not become four, so it has
    // to clear the list before filling it.
    list.Form_Activate();
    ASSERT_EQ(list.LstVwClient->ItemCount(), 2) << "filled afresh at each activation";
    // Items here count from 1 and 0 means that none is selected, unlike List1 of the year form,
    // which counts from 0.
    list.LstVwClient->setSelectedItem(0);
    list.CmdOk->raiseClick();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, QStringLiteral("Select Client Into List!"));
    EXPECT_EQ(dialogs->messages()[0].icon(), forms::vbExclamation);
    list.LstVwClient->setSelectedItem(2);
    // The cancel must be ready before the click, because choosing a company loads the year form
    // and no year has been added.
    dialogs->cancelInput();   // the year selection's first-year question
    list.CmdOk->raiseClick();
    EXPECT_EQ(run::CompanyCode, 7);
    EXPECT_EQ(run::CurrentCompanyName, QStringLiteral("BETA"));
    EXPECT_EQ(run::SelectionDate, rt::Today());
    EXPECT_FALSE(list.isLoaded());
    EXPECT_TRUE(years().isVisible());
}

TEST_F(YearTest, EnterInTheCompanyListChoosesTheSelectedCompany)
{
    openLogin();
    run::LoginConnection().execute(QStringLiteral("INSERT INTO ClientMaster (ClientCode, Name) VALUES (7, 'BETA')"));
    addYear(1, QStringLiteral("01/04/2013-31/03/2014"));
    FrmClientSelect &list = forms::Default<FrmClientSelect>();
    list.Show();
    reactivate(list);
    list.LstVwClient->setSelectedItem(2);
    list.LstVwClient->SetFocus();
    QTest::keyClick(list.LstVwClient->view(), Qt::Key_Return);
    EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
    EXPECT_EQ(run::CompanyCode, 7);
    EXPECT_EQ(run::CurrentCompanyName, QStringLiteral("BETA"));
    EXPECT_FALSE(list.isLoaded());
    EXPECT_TRUE(years().isVisible());

    // Enter in the year list then chooses the year.
    reactivate(years());
    // No row is picked by hand: the form selects the last period when it loads, so Enter alone is
    // enough.
    years().List1->SetFocus();
    QTest::keyClick(years().List1->inner(), Qt::Key_Return);
    EXPECT_EQ(run::YearCode, QStringLiteral("13/14"));
    EXPECT_EQ(endRuns, 0);
}

} // namespace

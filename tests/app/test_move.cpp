// tavrin-move, run as the administrator runs it: a company's files onto the server and back into
// files, each side checked; a target that exists is refused; a move that fails leaves nothing.

#include "app/move/move.h"
#include "app/startup.h"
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

using Rows = std::vector<QStringList>;

// The outcome of one run of the tool. An exit code of -1 means that there was none to report,
// because the tool did not start, did not finish in time or crashed.
struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

ToolRun tavrinMove(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(TAVRIN_MOVE_TOOL), args);
    ToolRun r;
    // Waits five minutes at most. On a timeout or a failed start the defaults are returned with
    // both texts empty, and the QProcess destructor kills a process that is still running.
    if (!p.waitForFinished(300000))
        return r;
    // exitCode() has no meaning after a crash, so a crash becomes -1 and cannot pass for a
    // refusal, which the tests expect as 1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Builds one company as files and gives the means to compare it with its copy: filesAt names a
// file, onServer the database of the same name on the server, and rowsOf reads from either, so a
// single query can be run against both sides.
class MoveTest : public ServerProgramTest {
protected:
    void SetUp() override
    {
        ServerProgramTest::SetUp();
        // A skip in the base SetUp returns from that function only. Without this check the rest of
        // the set-up would still run for a test that is being skipped.
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_files.isValid());
        // The company as files: the user database and two years.
        const QString login = filesAt(QStringLiteral("login.mdb"));
        // The user database comes first because the company connections opened in the loop are
        // given its path as well.
        schema::createUserDatabase(login);
        for (int year : {2013, 2014}) {
            const QString company = filesAt(QStringLiteral("ERPdata%1.mdb").arg(year));
            schema::createCompanyDatabase(company);
            fillYear(company, year);
            data::Connection c;
            // This one connection reaches both files: main is the year's own database and usr is
            // login.mdb. The FinancialYear rows therefore collect in login.mdb, while the client
            // row goes into the year's file.
            schema::openCompanyConnection(c, company, login);
            c.execute(QStringLiteral("INSERT INTO main.ClientMaster (ClientCode, Name) VALUES (3, 'ACME TOOLS')"));
            // Year 2013 becomes entry 1 with the period 01/04/2012-31/03/2013, and 2014 becomes
            // entry 2 with 01/04/2013-31/03/2014. The test reads them back from the server in that
            // order.
            c.execute(QStringLiteral("INSERT INTO usr.FinancialYear (entryno, period, mindt, maxdt) VALUES (?, ?, ?, ?)"),
                      {year - 2012, QStringLiteral("01/04/%1-31/03/%2").arg(year - 1).arg(year),
                       rt::Variant(rt::Date::fromYmd(year - 1, 4, 1)), rt::Variant(rt::Date::fromYmd(year, 3, 31))});
            // A row deleted leaves a gap in the rowids, which the copy keeps.
            c.execute(QStringLiteral("DELETE FROM main.InvHead WHERE ENTRYNO = 2"));
        }
        // Here login.mdb is opened by itself, so its tables are named without the usr prefix used
        // above.
        data::Connection c;
        c.open(login);
        c.execute(QStringLiteral("INSERT INTO ClientMaster (ClientCode, Name) VALUES (3, 'ACME TOOLS')"));
        c.execute(QStringLiteral("INSERT INTO UserMaster (UID, UName, Password, RoleID, clientcode) VALUES (1, 'ADMIN', "
                                 "'x', 3, 3)"));
    }
    QString filesAt(const QString &name) const { return m_files.path() + QLatin1Char('/') + name; }
    // The location may be a file path or the text that onServer returns, as data::Connection opens
    // both.
    static Rows rowsOf(const QString &location, const QString &sql)
    {
        data::Connection c;
        c.open(location);
        return testsupport::rows(c, sql);
    }
    QString onServer(const QString &name) const { return data::serverLocation(server->connectionText(), name); }

    QTemporaryDir m_files;
};

// These queries are run on both sides and their rows compared position by position, so they need a
// fixed ORDER BY. The invoices include rowid, which makes the gap left by the deleted entry 2 part
// of the comparison.
const QString kInvoices = QStringLiteral("SELECT rowid, ENTRYNO, chlnno, entrytype FROM InvHead ORDER BY rowid");
const QString kLines = QStringLiteral("SELECT ENTRYNO, srno FROM InvDtl ORDER BY ENTRYNO, srno");
const QString kLedger = QStringLiteral("SELECT ledgercode, chlndate, DR, CR FROM account ORDER BY SRNO");
const QString kOpenings = QStringLiteral("SELECT PARTYCODE, ENTRYdt, opvalue FROM opledger ORDER BY ENTRYdt");

TEST_F(MoveTest, FilesGoOntoTheServerAndBackIntoFilesAlike)
{
    const ToolRun up = tavrinMove({QStringLiteral("to-server"), QStringLiteral("--folder"), m_files.path(),
                               QStringLiteral("--server"), server->connectionText()});
    ASSERT_EQ(up.exitCode, 0) << up.err.toStdString() << up.out.toStdString();
    // Ledger 1: 1180.50 debit; ledger 2: 1180.50 credit less two openings of 250.25.
    EXPECT_TRUE(up.out.contains(QStringLiteral("ERPdata2013.mdb: ")));
    // Two openings of 250.25 come to 500.50, and 1180.50 less 500.50 leaves the credit of 680.00.
    EXPECT_TRUE(up.out.contains(QStringLiteral("trial balance debit 1180.50, credit 680.00 over 2 ledgers alike.")))
        << up.out.toStdString();
    EXPECT_TRUE(up.out.contains(QStringLiteral("login.mdb: "))) << up.out.toStdString();
    // On the server a database is named after its file, in small letters and without the
    // extension: ERPdata2013.mdb becomes erpdata2013.
    EXPECT_EQ(schemasMade(), (QStringList{"erpdata2013", "erpdata2014", "login"}));
    for (const char *year : {"ERPdata2013.mdb", "ERPdata2014.mdb"}) {
        SCOPED_TRACE(year);
        const QString file = filesAt(QLatin1String(year)), there = onServer(QLatin1String(year));
        // Fixed rows are checked before the two sides are compared, because two empty tables would
        // also be equal.
        EXPECT_EQ(rowsOf(there, kInvoices), (Rows{{"1", "1", "10", "DC"}, {"3", "3", "12", "Invoice"}}));
        for (const QString &sql : {kInvoices, kLines, kLedger, kOpenings})
            EXPECT_EQ(rowsOf(there, sql), rowsOf(file, sql)) << sql.toStdString();
    }
    EXPECT_EQ(rowsOf(onServer(QStringLiteral("login.mdb")), QStringLiteral("SELECT period FROM FinancialYear ORDER BY entryno")),
              (Rows{{"01/04/2012-31/03/2013"}, {"01/04/2013-31/03/2014"}}));
    // A row written on the server afterwards takes the next rowid, past the copied ones.
    {
        // The block closes this connection before the tool reads the server again.
        data::Connection c;
        c.open(onServer(QStringLiteral("ERPdata2014.mdb")));
        c.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, entrytype) VALUES (4, 13, 'Invoice')"));
        // The copied rowids are 1 and 3. The next one is past the highest, so it is 4 and not the
        // free 2.
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT rowid FROM InvHead WHERE ENTRYNO = 4")).toLong(), 4);
    }

    // Back into files, in a folder of their own; the server text read from its tavrin.ini.
    QTemporaryDir back;
    {
        // Leaving the block closes the file and so flushes the text before the tool reads it. The
        // call below passes no --server, so it depends on this setting.
        QFile ini(back.path() + QStringLiteral("/tavrin.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[settings]\nDatabaseServer=%1\n").arg(server->connectionText()).toUtf8());
    }
    const ToolRun down = tavrinMove({QStringLiteral("to-files"), QStringLiteral("--folder"), back.path()});
    ASSERT_EQ(down.exitCode, 0) << down.err.toStdString() << down.out.toStdString();
    EXPECT_EQ(QDir(back.path()).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name),
              (QStringList{"ERPdata2013.mdb", "ERPdata2014.mdb", "login.mdb"}));
    const QString year = back.path() + QStringLiteral("/ERPdata2014.mdb");
    EXPECT_EQ(rowsOf(year, kInvoices), (Rows{{"1", "1", "10", "DC"}, {"3", "3", "12", "Invoice"}, {"4", "4", "13", "Invoice"}}));
    // The invoices are left out here because the server gained entry 4 after the first move. The
    // other three tables were not touched there and must still equal the original files.
    for (const QString &sql : {kLines, kLedger, kOpenings})
        EXPECT_EQ(rowsOf(year, sql), rowsOf(filesAt(QStringLiteral("ERPdata2014.mdb")), sql)) << sql.toStdString();
    EXPECT_EQ(rowsOf(back.path() + QStringLiteral("/login.mdb"), QStringLiteral("SELECT UName FROM UserMaster")),
              (Rows{{"ADMIN"}}));
    // The program opens the files as its own.
    data::Connection c;
    schema::openCompanyConnection(c, year, back.path() + QStringLiteral("/login.mdb"));
    EXPECT_TRUE(c.checkIntegrity());
}

TEST_F(MoveTest, AnExistingTargetIsRefusedAndAFailedMoveLeavesNothing)
{
    // These arguments are used twice below, first with a year already on the server and then with
    // an unknown table in a file.
    const QStringList toServer{QStringLiteral("to-server"), QStringLiteral("--folder"), m_files.path(),
                               QStringLiteral("--server"), server->connectionText()};
    // A password in the server text is refused before anything connects.
    ToolRun r = tavrinMove({QStringLiteral("to-server"), QStringLiteral("--folder"), m_files.path(), QStringLiteral("--server"),
                        server->connectionText() + QStringLiteral(" password=secret")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("holds a password"))) << r.err.toStdString();

    // One year already on the server: nothing is moved, that year is left as it was.
    schema::createCompanyDatabase(onServer(QStringLiteral("ERPdata2014.mdb")));
    r = tavrinMove(toServer);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("holds these databases already, and a move never replaces one: "
                                              "erpdata2014. Nothing was moved.")))
        << r.err.toStdString();
    EXPECT_EQ(schemasMade(), (QStringList{"erpdata2014"}));
    // The year on the server was created empty while the file of that year holds two invoices, so
    // a count of 0 shows that no row was copied into it.
    EXPECT_EQ(rowsOf(onServer(QStringLiteral("ERPdata2014.mdb")), QStringLiteral("SELECT COUNT(*) FROM InvHead")),
              (Rows{{"0"}}));
    // This database has to go before the next step, or the move would be refused because of it
    // again and never reach the unknown table.
    app::removeDatabase(onServer(QStringLiteral("ERPdata2014.mdb")));

    // A year holding a table the program does not know stops the move after the user database
    // and the first year were made: they go again.
    {
        data::Connection c;
        c.open(filesAt(QStringLiteral("ERPdata2014.mdb")));
        c.execute(QStringLiteral("CREATE TABLE Scratch (a INTEGER)"));
    }
    r = tavrinMove(toServer);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("ERPdata2014.mdb holds a table the program does not know, Scratch; "
                                              "nothing was moved.")))
        << r.err.toStdString();
    EXPECT_EQ(schemasMade(), QStringList());

    // Files already in the folder a move to files would write: refused, the files as they were.
    r = tavrinMove({QStringLiteral("to-files"), QStringLiteral("--folder"), m_files.path(), QStringLiteral("--server"),
                    server->connectionText()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("There is no user database to move"))) << r.err.toStdString();
    // The run above stopped at the missing user database. The server needs one before a move to
    // files gets as far as finding the existing files in the folder.
    makeServerDatabases(2014);
    r = tavrinMove({QStringLiteral("to-files"), QStringLiteral("--folder"), m_files.path(), QStringLiteral("--server"),
                    server->connectionText()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("a move never replaces one: ") + filesAt(QStringLiteral("login.mdb"))))
        << r.err.toStdString();
    // Entries 1 and 3 are still in the file, the same two it held before the refused move.
    EXPECT_EQ(rowsOf(filesAt(QStringLiteral("ERPdata2014.mdb")), QStringLiteral("SELECT COUNT(*) FROM InvHead")),
              (Rows{{"2"}}));
}

} // namespace

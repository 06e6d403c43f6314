#pragma once
// The shell on the test server: tavrin.ini names a fresh database of the test server as the
// program's DatabaseServer, and the program's databases are made there when a test asks.

#include "app/startup.h"
#include "state/passwords.h"
#include "state/runstate.h"
#include "state/settings.h"
#include "platform/data/connection.h"
#include "platform/runtime/functions.h"
#include "schema/schema.h"
#include "tests/app/shellfixture.h"
#include "tests/support/programfolder.h"
#include "tests/support/serverdb.h"
#include "tests/year/documents.h"

#include <memory>
#include <vector>

namespace shelltest {

class ServerProgramTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (!testsupport::onServerEngine())
            GTEST_SKIP() << "needs the test server: runs in the server copy of this program";
        server = std::make_unique<testsupport::ServerDatabase>();
        app::settings::setValue(QStringLiteral("DatabaseServer"), server->connectionText());
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        server.reset();
    }

    // login and erpdata<year> on the server, with company 3 "ACME TOOLS" and the user ADMIN
    // (password "Open Sesame", every module).
    void makeServerDatabases(int year)
    {
        schema::createUserDatabase(app::userDatabasePath());
        schema::createCompanyDatabase(app::companyDatabaseFile(year));
        data::Connection c;
        schema::openCompanyConnection(c, app::companyDatabaseFile(year), app::userDatabasePath());
        for (const char *db : {"usr.", "main."}) {
            const QString p = QString::fromLatin1(db);
            c.execute(QStringLiteral("INSERT INTO %1ClientMaster (ClientCode, Name) VALUES (3, 'ACME TOOLS')").arg(p));
        }
        c.execute(QStringLiteral("INSERT INTO usr.UserMaster (UID, UName, Password, RoleID, clientcode) VALUES (1, "
                                 "'ADMIN', ?, 3, 3)"),
                  {HashPassword(QStringLiteral("Open Sesame"))});
        c.execute(QStringLiteral("INSERT INTO usr.ModuleAccess (userid, MASTER, SALES) VALUES (1, 'Y', 'Y')"));
    }
    void addServerYear(int entry, const QString &period)
    {
        data::Connection c;
        c.open(app::userDatabasePath());
        c.execute(QStringLiteral("INSERT INTO FinancialYear (entryno, period, mindt, maxdt) VALUES (?, ?, ?, ?)"),
                  {entry, period, rt::Variant(rt::DateValue(period.left(10))),
                   rt::Variant(rt::DateValue(period.right(10)))});
    }
    // A year's documents and openings: a delivery challan of three lines, an issue slip without
    // lines, an invoice of one line, a balanced voucher's two ledger lines, and opening rows dated
    // at the year's first day (01/04/<year - 1>) and at the next year's (01/04/<year>).
    static void fillYear(const QString &location, int year)
    {
        data::Connection c;
        c.open(location);
        const struct {
            int entry, challan;
            const char *type;
            int lines;
        } docs[] = {{1, 10, "DC", 3}, {2, 11, "IssueSlip", 0}, {3, 12, "Invoice", 1}};
        year::ConnectionRows rows(c);
        for (const auto &d : docs)
            year::document(rows, year::Invoice,
                           {{"ENTRYNO", d.entry}, {"chlnno", d.challan}, {"entrytype", d.type}, {"clientcode", 3}},
                           std::vector<year::Row>(std::size_t(d.lines)));
        c.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partyname) VALUES (1, 3, 'Cash'), "
                                 "(2, 3, 'Ravi Steels')"));
        const rt::Variant day(rt::Date::fromYmd(year - 1, 6, 5));
        c.execute(QStringLiteral("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
                                 "VALUES (1, 1, ?, 'Receipt', 1, 1, 1180.50, 0), (1, 1, ?, 'Receipt', 2, 2, 0, 1180.50)"),
                  {day, day});
        for (int y : {year - 1, year})
            c.execute(QStringLiteral("INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (2, ?, 250.25)"),
                      {rt::Variant(rt::Date::fromYmd(y, 4, 1))});
    }
    // The schemas of the server database other than the server's own and the library's.
    QStringList schemasMade()
    {
        data::Connection c;
        c.open(server->connectionText());
        QStringList names;
        for (const QStringList &row : testsupport::rows(
                 c, QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname NOT LIKE 'pg\\_%' "
                                   "AND nspname NOT IN ('public', 'information_schema') ORDER BY nspname")))
            names << row[0];
        return names;
    }

    std::unique_ptr<testsupport::ServerDatabase> server;
};

} // namespace shelltest

#include "app/startup.h"

#include "app/firststart.h"
#include "app/frmclientselect.h"
#include "app/frmlogin.h"
#include "app/frmmain1.h"
#include "app/frmmsgdisplay.h"
#include "app/frmyearselection.h"
#include "state/passwords.h"
#include "state/runstate.h"
#include "state/settings.h"
#include "common/dataaccess.h"
#include "common/screenregistry.h"
#include "platform/data/connection.h"
#include "platform/data/everyfilelock.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace app {

namespace {
QString programFolder() { return run::ProgramPath.isEmpty() ? sys::programFolder() : run::ProgramPath; }
} // namespace

namespace {

// A few tables every company database of this program has (the settings rows' among them), and
// every user database: a sound database without them belongs to another program.
const char *const kCompanyTables[] = {"Utility", "PurchSetting", "ModuleUtility", "PartyMaster", "ProductMaster",
                                      "InvHead", "account"};
const char *const kUserTables[] = {"UserMaster", "ModuleAccess", "ClientMaster", "FinancialYear"};

// True when every table is there; reads nothing of their rows and writes nothing.
template <std::size_t N>
bool hasTables(data::Connection &c, const char *const (&tables)[N])
{
    for (const char *table : tables) {
        try {
            c.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table) + QStringLiteral(" WHERE 1 = 0"));
        } catch (const rt::Error &) {
            // No such table (or not readable): the file is not set up.
            return false;
        }
    }
    return true;
}

} // namespace

QString companyFileProblem(const QString &companyFile, const QString &userFile)
{
    const QString end = QStringLiteral("\n\nNothing was written to it. The program ends now.");
    const QString restore = QStringLiteral("Restore the file from your last backup, then start the program again.");
    const auto said = [&](const QString &what, const QString &file, const QString &todo) {
        return what + QStringLiteral(":\n") + file + QStringLiteral("\n\n") + todo + end;
    };
    const QString company = QStringLiteral("The company database of this year");
    const QString mend = QStringLiteral("Restore the file from your last backup, or have it mended with a database "
                                        "repair utility (the sqlite3 program's .recover), then start the program again.");
    // Another program's database is said as a damaged one is: neither can be worked in.
    const QString damagedCompany = company + QStringLiteral(" is damaged, or is not a company database of this program");
    const QString damagedUser = QStringLiteral("The user database is damaged, or is not a user database of this program");
    if (data::isServerLocation(companyFile)) {
        // The server keeps its databases sound itself; what can fail here is reaching it, or a
        // schema of that name made by something else.
        try {
            data::Connection c;
            c.open(companyFile);
            if (!hasTables(c, kCompanyTables))
                return said(damagedCompany, databaseDisplayName(companyFile), restore);
            c.open(userFile);
            if (!hasTables(c, kUserTables))
                return said(damagedUser, databaseDisplayName(userFile), restore);
        } catch (const rt::Error &e) {
            return serverFailureMessage(e.description());
        }
        return {};
    }
    const QString readOnly = QStringLiteral("Give this login write access to the file and its folder (or copy it "
                                            "off the read-only disk or share), then start the program again.");
    // SQLite takes a file of no bytes for a new, empty database: it must not get that far.
    if (QFileInfo(companyFile).size() == 0)
        return said(company + QStringLiteral(" is empty (0 bytes)"), companyFile, restore);
    const QString damaged = said(damagedCompany, companyFile, mend);
    try {
        data::Connection c;
        c.open(companyFile);
        if (!c.checkIntegrity() || !hasTables(c, kCompanyTables))
            return damaged;
        if (c.isReadOnly())
            return said(company + QStringLiteral(" cannot be written (it is read-only)"), companyFile, readOnly);
        c.close();
        if (QFileInfo(userFile).size() == 0)
            return said(QStringLiteral("The user database is empty (0 bytes)"), userFile, restore);
        c.open(userFile);
        if (!c.checkIntegrity() || !hasTables(c, kUserTables))
            return said(damagedUser, userFile, restore);
        if (c.isReadOnly())
            return said(QStringLiteral("The user database cannot be written (it is read-only)"), userFile, readOnly);
    } catch (const rt::Error &e) {
        if (e.number() == rt::err::Damaged)
            return damaged;
        if (e.number() == rt::err::ReadOnly)
            return said(company + QStringLiteral(" cannot be written (it is read-only)"), companyFile, readOnly);
        return said(company + QStringLiteral(" cannot be opened"), companyFile, e.description() + QLatin1Char(' ') + restore);
    }
    return {};
}

QString databaseServer() { return settings::DatabaseServer(); }

QString databaseLocation(const QString &fileName)
{
    const QString file = programFolder() + QLatin1Char('/') + fileName;
    const QString server = databaseServer();
    return server.isEmpty() ? file : data::serverLocation(server, file);
}

QString userDatabasePath() { return databaseLocation(QStringLiteral("login.mdb")); }

QString companyDatabaseFile(int year)
{
    return databaseLocation(QStringLiteral("ERPdata") + QString::number(year).rightJustified(4, QLatin1Char('0')) +
                            QStringLiteral(".mdb"));
}

namespace {
// The server's own text of a place (without the search path the place adds).
QString serverOf(const QString &location)
{
    const QString server = databaseServer();
    return server.isEmpty() ? location : server;
}
} // namespace

bool databaseExists(const QString &location)
{
    if (!data::isServerLocation(location))
        return QFileInfo::exists(location);
    data::Connection c;
    c.open(location);
    return c.scalar(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = ?"),
                    {data::serverSchemaName(location)})
               .toLong() > 0;
}

QString databaseDisplayName(const QString &location)
{
    if (!data::isServerLocation(location))
        return location;
    return QStringLiteral("%1 on the database server %2").arg(data::serverSchemaName(location), serverOf(location));
}

void removeDatabase(const QString &location)
{
    if (!data::isServerLocation(location)) {
        QFile::remove(location);
        return;
    }
    try {
        data::Connection c;
        c.open(location);
        c.execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE")
                      .arg(data::Connection::quoteName(data::serverSchemaName(location))));
    } catch (const rt::Error &e) {
        // the server went away: it holds nothing of this run's then, or an empty schema at most
        rt::logSwallowed("dropping the run's server schema", e);
    }
}

QString serverFailureMessage(const QString &description)
{
    const QString said = description.toLower();
    const QString server = databaseServer();
    QString what, todo;
    if (said.contains(QLatin1String("password authentication failed")) || said.contains(QLatin1String("no password supplied"))
        || said.contains(QLatin1String("authentication failed")) || said.contains(QLatin1String("pg_hba.conf"))
        || (said.contains(QLatin1String("role \"")) && said.contains(QLatin1String("does not exist")))
        || said.contains(QLatin1String("permission denied"))) {
        what = QStringLiteral("The database server refused the login");
        todo = QStringLiteral("Check the user in the setting and its password in the password file (.pgpass) of "
                              "this login or in PGPASSWORD, and that the server lets this machine sign in.");
    } else if (said.contains(QLatin1String("database \"")) && said.contains(QLatin1String("does not exist"))) {
        what = QStringLiteral("The database server has no such database");
        todo = QStringLiteral("Have the database made on the server (see the administration guide), or correct "
                              "its name in the setting.");
    } else {
        what = QStringLiteral("The database server cannot be reached");
        todo = QStringLiteral("Check that the server is running and that this machine can reach it, then start the "
                              "program again.");
    }
    return what + QStringLiteral(":\n") + server + QStringLiteral("\n(DatabaseServer in tavrin.ini)\n\n") +
           description + QStringLiteral("\n\n") + todo + QStringLiteral("\n\nNothing was written. The program ends now.");
}

QString serverSettingProblem()
{
    const QString server = databaseServer();
    if (server.isEmpty())
        return {};
    const QString problem = data::serverTextProblem(server);
    if (problem.isEmpty())
        return {};
    return QStringLiteral("The setting DatabaseServer in tavrin.ini cannot be used:\n") + problem +
           QStringLiteral("\n\nCorrect it, then start the program again. The program ends now.");
}

rt::Date financialYearStart(rt::Date day)
{
    return rt::Date::fromYmd(day.month() >= 4 ? day.year() : day.year() - 1, 4, 1);
}

void registerShellScreens()
{
    registerScreen<frmLogin>(QStringLiteral("frmLogin"));
    registerScreen<FrmClientSelect>(QStringLiteral("FrmClientSelect"));
    registerScreen<frmYearSelection>(QStringLiteral("frmYearSelection"));
    registerScreen<frmmain1>(QStringLiteral("frmmain1"));
    registerScreen<frmMsgDisplay>(QStringLiteral("frmMsgDisplay"));
}

bool IsFirstStart() { return !databaseExists(userDatabasePath()); }

void CreateFirstStartFiles(const QString &companyName, const QString &password)
{
    const rt::Date start = financialYearStart(rt::Today());
    const rt::Date end = rt::Date::fromYmd(start.year() + 1, 3, 31);
    const QString period = rt::Format(rt::Variant(start), QStringLiteral("dd/mm/yyyy")) + QLatin1Char('-') +
                           rt::Format(rt::Variant(end), QStringLiteral("dd/mm/yyyy"));
    const QString userFile = userDatabasePath();
    const QString companyFile = companyDatabaseFile(end.year());
    const QString stored = HashPassword(password);
    const QString name = rt::UCase(rt::Trim(companyName));

    // A user database found there already is no first start's to make or to remove.
    const bool madeUser = !databaseExists(userFile);
    bool madeCompany = false;
    try {
        schema::createUserDatabase(userFile);
        if (!databaseExists(companyFile)) {
            madeCompany = true;
            schema::createCompanyDatabase(companyFile);
        }
        data::Connection c;
        schema::openCompanyConnection(c, companyFile, userFile);
        const data::EveryFileLock everyFile(c); // the user database is written too
        const data::WholeSchema wholeSchema(c);  // the first company and user: made before any save
        data::Transaction t(c);
        // The user database always; the company file only when it was made here.
        QStringList targets{QStringLiteral("usr.")};
        if (madeCompany)
            targets << QStringLiteral("main.");
        for (const QString &db : targets) {
            c.execute(QStringLiteral("INSERT INTO %1ClientMaster (ClientCode, Name) VALUES (1, ?)").arg(db), {name});
            c.execute(QStringLiteral("INSERT INTO %1UserMaster (UID, UName, Password, RoleID, clientcode) "
                                     "VALUES (1, 'ADMIN', ?, 3, 1)")
                          .arg(db),
                      {stored});
            c.execute(QStringLiteral("INSERT INTO %1ModuleAccess (userid, MASTER, PURCHASE, STORE, PRODUCTION, A57F4, "
                                     "QUALITY, LI, SALES, ACCOUNT, PAYROLL, EXCISE, MARKETING, A, B, C, D) VALUES (1, "
                                     "'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y')")
                          .arg(db));
            c.execute(QStringLiteral("INSERT INTO %1FinancialYear (entryno, period, mindt, maxdt) VALUES (1, ?, ?, ?)")
                          .arg(db),
                      {period, rt::Variant(start), rt::Variant(end)});
        }
        // A new company file starts with its settings rows at their defaults, as every screen
        // that loads reads them.
        if (madeCompany) {
            // Invoice and purchase lines carry their quantity from the first day: with the switch
            // off ("N", for rate-difference invoices only) no order is served and no stock moves.
            c.execute(QStringLiteral("INSERT INTO main.Utility (chkchallannoitemwise) VALUES ('Y')"));
            c.execute(QStringLiteral("INSERT INTO main.PurchSetting (clientcode) VALUES (1)"));
            c.execute(QStringLiteral("INSERT INTO main.ModuleUtility DEFAULT VALUES"));
        }
        t.commit();
    } catch (...) {
        // Only what this start made goes: a company database found there already stays as it was.
        if (madeUser)
            removeDatabase(userFile);
        if (madeCompany)
            removeDatabase(companyFile);
        throw;
    }
}

bool FirstStart()
{
    frmFirstStart &dialog = forms::Default<frmFirstStart>();
    dialog.Show(forms::vbModal);
    const bool accepted = dialog.Accepted;
    dialog.Unload();
    return accepted && !IsFirstStart();
}

} // namespace app

bool SetSystemDateFormat()
{
    rt::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    rt::setTimeFormat(QStringLiteral("h:mm:ss"));
    return true;
}

void StartUp()
{
    // The databases hold password hashes and the firm's books, the backups copies of them: what
    // the run makes is for its owner and the desks' shared group (who write the same files), never
    // for every login of the machine.
    ::umask(S_IRWXO);
    run::ProgramPath = sys::programFolder();
    run::BasePath = sys::basePath();
    app::registerShellScreens();
    SetSystemDateFormat();
    // A server setting that cannot be used is said before anything connects with it.
    const QString settingProblem = app::serverSettingProblem();
    if (!settingProblem.isEmpty()) {
        forms::MsgBox(settingProblem, forms::vbCritical);
        run::EndRun();
        return;
    }
    const bool onServer = !app::databaseServer().isEmpty();
    bool first = false;
    try {
        first = app::IsFirstStart();
    } catch (const rt::Error &e) {
        forms::MsgBox(app::serverFailureMessage(e.description()), forms::vbCritical);
        run::EndRun();
        return;
    }
    if (first && !app::FirstStart()) {
        run::EndRun();
        return;
    }
    try {
        run::LoginConnection().open(app::userDatabasePath());
    } catch (const rt::Error &e) {
        if (onServer)
            forms::MsgBox(app::serverFailureMessage(e.description()), forms::vbCritical);
        else
            ShowErrorMessage(e);
        run::EndRun();
        return;
    }
    forms::Default<frmLogin>().Show();
}

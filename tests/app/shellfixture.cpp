/*
 * Lays the ground for a shell test and clears it away afterwards, with helpers that fill the
 * databases between the two. SetUp points the COM registry and program folder at the staged files
 * and registers the shell's screens. A test then calls makeDatabases before addUser, addAccess or
 * addYear, because these insert into tables it creates. Those three share run::LoginConnection,
 * while makeDatabases works through a connection of its own.
 */
#include "tests/app/shellfixture.h"

#include "state/runstate.h"
#include "app/firststart.h"
#include "app/startup.h"
#include "common/numberdateobject.h"
#include "common/screenregistry.h"
#include "platform/com/registry.h"
#include "platform/data/connection.h"
#include "platform/data/datasource.h"
#include "platform/forms/form.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"

#include <QDir>

namespace shelltest {

void ShellTest::SetUp()
{
    ScreenTest::SetUp();
    run::resetEndRun();
    // Each end of the run is counted in endRuns, which a test can read afterwards.
    run::setEndRunHandler([this] { ++endRuns; });
    // The staged Pellucan makes the date literals.
    const QString stage = qEnvironmentVariable("TAVRIN_STAGE_DIR", QStringLiteral(TAVRIN_STAGE_DIR));
    // The environment's TAVRIN_STAGE_DIR, when set, wins over the path compiled in under the same
    // name.
    com::setRegistryPath((stage + QStringLiteral("/classes.reg")).toStdString());
    com::setProgramFolder(stage.toStdString());
    SetSystemDateFormat();
    app::registerShellScreens();
}

void ShellTest::answerFirstStart(const QString &company, const QString &password)
{
    // The hook runs after this method has returned, so it holds copies of both strings. The cast
    // is unchecked: the modal form it meets must be frmFirstStart.
    dialogs->onModal([company, password](forms::Form &f) {
        auto &d = static_cast<frmFirstStart &>(f);
        d.txtCompany->setText(company);
        d.txtPassword->setText(password);
        d.txtConfirm->setText(password);
        d.cmdOK->raiseClick();
    });
}

void ShellTest::TearDown()
{
    closeScreens();
    clearScreenRegistry();
    run::resetRunState();
    data::clearDataSources();
    // The handler set in SetUp captures this fixture, so it must go before the fixture does.
    run::setEndRunHandler({});
    run::resetEndRun();
    ScreenTest::TearDown();
}

void ShellTest::makeDatabases(int companyFileYear)
{
    schema::createUserDatabase(programFile(QStringLiteral("login.mdb")));
    const QString company = programFile(QStringLiteral("ERPdata%1.mdb").arg(companyFileYear));
    schema::createCompanyDatabase(company);
    data::Connection c;
    schema::openCompanyConnection(c, company, programFile(QStringLiteral("login.mdb")));
    // The company row goes into both databases, as each has its own ClientMaster.
    c.execute(QStringLiteral("INSERT INTO usr.ClientMaster (ClientCode, Name) VALUES (3, 'ACME TOOLS')"));
    c.execute(QStringLiteral("INSERT INTO main.ClientMaster (ClientCode, Name) VALUES (3, 'ACME TOOLS')"));
}

void ShellTest::openLogin()
{
    // An open connection is kept, so the helpers can call this repeatedly and in any order.
    if (!run::LoginConnection().isOpen())
        run::LoginConnection().open(programFile(QStringLiteral("login.mdb")));
}

void ShellTest::addUser(int uid, const QString &name, const QString &password, int role)
{
    openLogin();
    run::LoginConnection().execute(
        QStringLiteral("INSERT INTO UserMaster (UID, UName, Password, RoleID, clientcode) VALUES (?, ?, ?, ?, 3)"),
        {uid, name, password, role});
}

void ShellTest::addAccess(int uid, const QString &switchesY)
{
    openLogin();
    const QStringList columns = {"MASTER", "PURCHASE", "STORE", "PRODUCTION", "A57F4", "QUALITY", "LI", "SALES",
                                 "ACCOUNT", "PAYROLL", "EXCISE", "MARKETING", "A", "B", "C", "D"};
    const QStringList on = switchesY.split(QLatin1Char(','), Qt::SkipEmptyParts);
    data::Params values{uid};
    QStringList marks;
    for (const QString &col : columns) {
        // Names match whole and in exact case: "A" leaves ACCOUNT at N, and an unknown name is
        // ignored.
        values.push_back(on.contains(col) ? QStringLiteral("Y") : QStringLiteral("N"));
        marks << QStringLiteral("?");
    }
    run::LoginConnection().execute(QStringLiteral("INSERT INTO ModuleAccess (userid, %1) VALUES (?, %2)")
                                       .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                   values);
}

void ShellTest::addYear(int entry, const QString &period)
{
    openLogin();
    // The period's first and last ten characters become the limits: "01/04/2013 To 31/03/2014"
    // gives 01/04/2013 and 31/03/2014.
    run::LoginConnection().execute(
        QStringLiteral("INSERT INTO FinancialYear (entryno, period, mindt, maxdt) VALUES (?, ?, ?, ?)"),
        {entry, period, rt::Variant(rt::DateValue(period.left(10))), rt::Variant(rt::DateValue(period.right(10)))});
}

} // namespace shelltest

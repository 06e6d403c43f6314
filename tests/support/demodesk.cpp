/*
 * Sets up everything a demo needs to show real screens without an installation: folders and files
 * are copied to a temporary directory, fresh databases are opened on the run's company connection,
 * and the run state is filled before the main window appears. Reports reach the desk's database
 * and window through callbacks given to the report control. The desk must outlive the screens that
 * use these, and exec() undoes the run state once the event loop ends.
 */
#include "tests/support/demodesk.h"

#include "platform/forms/form.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "state/runstate.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>

namespace testsupport {

namespace {

void copyFiles(const QDir &from, const QStringList &names, const QString &to)
{
    for (const QString &f : names)
        QFile::copy(from.filePath(f), QDir(to).filePath(f));
}

} // namespace

// The connection is the run's own, held by reference, so screens and demo work on the same
// database. A first command line argument replaces the prefix of the setup.
DemoDesk::DemoDesk(int argc, char **argv, const DemoSetup &setup)
    : prefix(argc > 1 ? QString::fromLocal8Bit(argv[1]) : setup.prefix), db(run::CompanyConnection())
{
    for (const char *sub : {"Program", "pictures", "Reports"})
        QDir(dir.path()).mkpath(QString::fromLatin1(sub));
    const QDir pictures(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures"));
    copyFiles(pictures, pictures.entryList(QDir::Files), dir.filePath(QStringLiteral("pictures")));
    const QDir templates(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports"));
    copyFiles(templates, setup.reports == QStringList{QStringLiteral("*")} ? templates.entryList(QDir::Files) : setup.reports,
              dir.filePath(QStringLiteral("Reports")));
    sys::setProgramFolder(dir.filePath(QStringLiteral("Program")));
    if (!setup.sleeps)
        sys::setSleepScale(0);
    run::BasePath = dir.path();
    const QString company = dir.filePath(QStringLiteral("ERPdata.db")), user = dir.filePath(QStringLiteral("login.db"));
    schema::createUserDatabase(user);
    schema::createCompanyDatabase(company);
    schema::openCompanyConnection(db, company, user);

    run::CompanyCode = 3;
    run::LoginUserId = 1;
    run::CurrentRoleId = 2;
    // A first year of 2010 gives 1 April 2010 to 31 March 2011 and the caption "2010-2011".
    run::YearStartDate = rt::Date::fromYmd(setup.firstYear, 4, 1);
    run::YearEndDate = rt::Date::fromYmd(setup.firstYear + 1, 3, 31);
    run::CurrentModuleName = setup.module;
    const QString years = QStringLiteral("%1-%2").arg(setup.firstYear).arg(setup.firstYear + 1);
    run::YearCaption = years;

    main.setWindowTitle(QStringLiteral("TAVRIN ENGINEERING            %1            :      Tavrin Software").arg(years));
    mdi = new QMdiArea;
    mdi->setBackground(QColor(0x5A, 0x6E, 0x8C));
    main.setCentralWidget(mdi);
    main.resize(1280, 1000);
    forms::setMainMdiArea(mdi);
    main.show();
    // Both callbacks hold this desk's address, so no report may be shown after it is destroyed.
    reports::ReportControl::setConnectionSource([this] { return &db; });
    if (setup.previewsInDesk)
        reports::ReportControl::setPreviewHost([this](QWidget *w) { mdi->addSubWindow(w)->show(); });
    run::MainReportControl = &report;
}

// The run must not keep a pointer to the report control, a member that goes with the desk.
DemoDesk::~DemoDesk() { run::MainReportControl = nullptr; }

QString DemoDesk::shotFile(const QString &name) const { return prefix + QLatin1Char('-') + name + QStringLiteral(".png"); }

void DemoDesk::shot(const QString &name) { main.grab().save(shotFile(name)); }

int DemoDesk::exec()
{
    const int code = QApplication::exec();
    run::MainReportControl = nullptr;
    run::resetRunState();
    return code;
}

} // namespace testsupport

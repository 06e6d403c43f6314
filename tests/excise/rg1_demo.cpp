// The daily stock account screen on the April 2008 excise month, and the account it prints.
//   xvfb-run -a -s "-screen 0 1280x1024x24" rg1_demo /tmp/dsa    (writes /tmp/dsa-*.png)
#include "excise/frmrptdsa.h"
#include "tests/support/excisemonth.h"

#include "platform/forms/testing.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "state/runstate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

// Sets up a throwaway company, fills the screen and leaves the rest to two timers, which run once
// exec() starts the event loop. The exit code doesn't tell whether a preview appeared; a missing
// -print.png does.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dsa");

    QTemporaryDir dir;
    // Program and Reports are siblings under the folder that becomes run::BasePath.
    QDir(dir.path()).mkpath(QStringLiteral("Program"));
    QDir(dir.path()).mkpath(QStringLiteral("Reports"));
    for (const char *name : {"RptDSA.rpt", "RptDSANIL.rpt"})
        QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + QString::fromLatin1(name),
                    dir.filePath(QStringLiteral("Reports/") + QString::fromLatin1(name)));
    sys::setProgramFolder(dir.filePath(QStringLiteral("Program")));
    sys::setSleepScale(0);
    run::BasePath = dir.path();
    const QString company = dir.filePath(QStringLiteral("ERPdata.db")), user = dir.filePath(QStringLiteral("login.db"));
    // Both database files are created before the connection is opened over the two of them.
    schema::createUserDatabase(user);
    schema::createCompanyDatabase(company);
    data::Connection &db = run::CompanyConnection();
    schema::openCompanyConnection(db, company, user);
    db.execute(QStringLiteral("INSERT INTO Utility (E) VALUES ('N')"));
    testsupport::excisemonth::write(db);
    testsupport::excisemonth::writeDailyStock(db);
    // Company 3 is also the company of the excise fixtures, and the year must be the one the
    // sample month was written for.
    run::CompanyCode = 3;
    run::LoginUserId = 1;
    run::YearStartDate = testsupport::excisemonth::YearStart;
    run::YearEndDate = testsupport::excisemonth::YearEnd;
    reports::ReportControl report;
    run::MainReportControl = &report;

    forms::testing::DialogScript script;
    FrmRptDSA &f = forms::Default<FrmRptDSA>();
    f.Show();
    f.cmbtarrif->setText(QStringLiteral("7318.15"));
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 1)));
    f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 30)));
    f.CheckBox1->setValue(0);
    f.cmbtarrifnoo->setText(QStringLiteral("7318.15"));

    // The first grab waits 300 ms so the screen can be painted, and the print is grabbed 500 ms
    // after the click. Capturing by reference holds because main stays in exec() until quit().
    QTimer::singleShot(300, [&] {
        f.window()->grab().save(prefix + QStringLiteral("-screen.png"));
        f.cmdOk->raiseClick();
        QTimer::singleShot(500, [&] {
            if (report.lastPreview()) {
                report.lastPreview()->resize(1260, 900);
                report.lastPreview()->grab().save(prefix + QStringLiteral("-print.png"));
            }
            // The screens go while the application, the connection and the report control still
            // exist.
            forms::FormRegistry::resetAll();
            application.quit();
        });
    });
    const int code = application.exec();
    // The pointer refers to a local of main, so it is cleared before that object is destroyed.
    run::MainReportControl = nullptr;
    run::resetRunState();
    return code;
}

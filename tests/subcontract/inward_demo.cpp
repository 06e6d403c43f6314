// The inward note of returned 57F4 goods in a main-window-like MDI area on a demo company file: a
// note typed against a challan, its conversion frame, the find list and the printed Annexure IV.
//   xvfb-run -a -s "-screen 0 1280x1024x24" inward_demo /tmp/inw   (writes /tmp/inw-*.png, -*.pdf)
#include "common/screens.h"
#include "platform/forms/testing.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "subcontract/frminwmain.h"
#include "subcontract/rptannexure.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("inw");

    QTemporaryDir dir;
    for (const char *sub : {"Program", "pictures", "Reports"})
        QDir(dir.path()).mkpath(QString::fromLatin1(sub));
    const QDir pictures(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures"));
    for (const QString &f : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(f), dir.filePath(QStringLiteral("pictures/") + f));
    QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/annexure5.rpt"),
                dir.filePath(QStringLiteral("Reports/annexure5.rpt")));
    sys::setProgramFolder(dir.filePath(QStringLiteral("Program")));
    sys::setSleepScale(0);
    run::BasePath = dir.path();
    const QString company = dir.filePath(QStringLiteral("ERPdata.db")), user = dir.filePath(QStringLiteral("login.db"));
    schema::createUserDatabase(user);
    schema::createCompanyDatabase(company);
    data::Connection &db = run::CompanyConnection();
    schema::openCompanyConnection(db, company, user);
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E, nochlninv, C, G, invno) VALUES ('N', 'Y', 'N', 'Y', 'N');"
        "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2);"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES (20, 'Precision Works', 'Sub Contractor', 'Pune');"
        "INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning');"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate) VALUES "
        "(100, 'SH-40', 'Shaft 40 mm EN8', 1, 2.5), (101, 'FL-50', 'Flange 50 NB', 1, 12), (102, 'BU-25', 'Bush 25', 1, 7);"
        "INSERT INTO BOMHeader (EntryNO, partycode, type) VALUES (1, 101, 'BOM'), (2, 102, 'BOM');"
        "INSERT INTO BOMDetail (srno, entryno, MaterialProdCode, weight, productcode) VALUES "
        "(1, 1, 100, 2.5, 101), (1, 2, 100, 1.25, 102);"
        "INSERT INTO InvHead (ENTRYNO, chlnno, billno, chlndt, entrytype, invtype, partycode, clientcode, processcode) "
        "VALUES (1, 7, '7', '2010-06-03', 'Outward', 'CO', 20, 3, 1);"
        "INSERT INTO InvDtl (ENTRYNO, chlnno, srno, POSRNO, productcode, Quantity, BalQty, outwardpending, rem, UnitCode, "
        "Rate, pono, podate) VALUES (1, 7, 1, 1, 100, 120, 120, 120, 'N', 1, 2.5, 'W-9', '2010-05-20');"
        "INSERT INTO GINHead (entryno, Ginno, Ginno1, Gindate, chlnno, supCode, entrytype, clientcode, usercode, "
        "txtGateEntryno, Billable) VALUES (1, 1, 1, '2010-06-10', 'PW/55', 20, 'Inward', 3, 1, 1, 0);"
        "INSERT INTO GINdetl (entryno, ginno, srno, outchlnno, materialcode, inwqty, okqty, outentryno, POSRNO, OUTdate, "
        "STOCKEFFECT, REM) VALUES (1, 1, 0, 7, 100, 40, 40, 1, 1, '2010-06-03', 'Y', 'N');"));
    run::CompanyCode = 3;
    run::LoginUserId = 1;
    run::CurrentRoleId = 2;
    run::YearStartDate = rt::Date::fromYmd(2010, 4, 1);
    run::YearEndDate = rt::Date::fromYmd(2011, 3, 31);
    run::MonthStartDate = rt::Date::fromYmd(2010, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2010, 6, 30);
    run::CurrentModuleName = QStringLiteral("57F4 MODULE");
    run::YearCaption = QStringLiteral("2010-2011");

    QMainWindow main;
    auto *mdi = new QMdiArea;
    mdi->setBackground(QColor(0x5A, 0x6E, 0x8C));
    main.setCentralWidget(mdi);
    main.resize(1280, 1000);
    forms::setMainMdiArea(mdi);
    main.show();
    reports::ReportControl report;
    reports::ReportControl::setConnectionSource([&db] { return &db; });
    run::MainReportControl = &report;

    forms::testing::DialogScript script;
    frmInwMain &f = forms::Default<frmInwMain>();
    ShowInMainWindow(f);
    f.subWindow()->move(0, 0);
    f.Command1[0]->raiseClick();
    f.txtCustName->setText(QStringLiteral("Precision Works"));
    f.txtchln->setText(QStringLiteral("PW/61"));
    f.txtvehno->setText(QStringLiteral("MH12 KL 808"));
    f.BILLNO->setText(QStringLiteral("9"));
    using N = frmInwMain;
    const std::pair<int, const char *> cells[] = {
        {N::ColChlnNo, "7"},      {N::ColPartNo, "SH-40"},   {N::ColDescription, "Shaft 40 mm EN8"},
        {N::ColUnit, "NOS"},      {N::ColOtrQty, "120"},     {N::ColChallanQty, "50"},
        {N::ColRejQty, "2"},      {N::ColOkQty, "48"},       {N::ColBalQty, "80"},
        {N::ColRate, "2.5"},      {N::ColAmount, "120"},     {N::ColOutEntryNo, "1"},
        {N::ColOutDate, "03/06/2010"}, {N::ColPosrNo, "1"},  {N::ColClose, "N"}};
    for (const auto &[c, text] : cells)
        f.fa->setTextMatrix(1, c, QString::fromLatin1(text));
    f.fa->setRows(3);

    QTimer::singleShot(300, [&] {
        main.grab().save(prefix + QStringLiteral("-entry.png"));
        f.ConversionRow = 1;
        f.chkbomconnect->setValue(forms::vbChecked);
        f.fa1->setTextMatrix(1, N::BomInQty, QStringLiteral("10"));
        f.fa1->setTextMatrix(1, N::BomTotal, QStringLiteral("25"));
        f.calBomTotal();
        QTimer::singleShot(300, [&] {
            main.grab().save(prefix + QStringLiteral("-conversion.png"));
            f.Command1[5]->raiseClick();
            f.Command1[3]->raiseClick();
            QTimer::singleShot(300, [&] {
                main.grab().save(prefix + QStringLiteral("-find.png"));
                rptannexure &annexure = forms::Default<rptannexure>();
                annexure.show();
                annexure.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));
                annexure.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 30)));
                QTimer::singleShot(300, [&] {
                    annexure.grab().save(prefix + QStringLiteral("-annexure.png"));
                    report.setDestination(reports::ReportControl::ToFile);
                    report.setPrintFileName(prefix + QStringLiteral("-annexure5.pdf"));
                    annexure.cmdOk->raiseClick();
                    for (const auto &m : script.messages())
                        qInfo("message: %s", qPrintable(m.prompt));
                    forms::FormRegistry::resetAll();
                    run::MainReportControl = nullptr;
                    application.quit();
                });
            });
        });
    });
    const int code = application.exec();
    run::resetRunState();
    return code;
}

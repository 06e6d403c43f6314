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
#include "tests/support/demodesk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

// Plays a scripted session on the inward note form: it seeds the tables, fills one entry in code,
// then moves through the conversion frame, the find list and the annexure, taking a picture at
// each stop. The later steps are nested single-shot timers, so none runs before desk.exec() starts
// the event loop. They capture main's locals by reference, which stays valid because exec() does
// not return until the innermost step calls quit().
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("inw"), .firstYear = 2010,
                                             .module = QStringLiteral("57F4 MODULE"),
                                             .reports = {QStringLiteral("annexure5.rpt")}, .sleeps = false});
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    reports::ReportControl &report = desk.report;
    // The rows hang together by their keys. Challan entry 1, number 7, sent 120 shafts on POSRNO
    // 1, and note 1 quotes that entry, number, date and POSRNO with 40 accepted; 120 - 40 gives
    // the 80 entered in the grid below as the balance. The two BOM headers say how much of item
    // 100 goes into a flange (2.5) and a bush (1.25).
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
    // June covers both the challan of the 3rd and the note of the 10th. The find frame takes its
    // default dates from these two globals, so they are set before the form is opened.
    run::MonthStartDate = rt::Date::fromYmd(2010, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2010, 6, 30);

    // Declared before the form is opened and alive until main returns, so the innermost timer step
    // can still read the messages it gathered.
    forms::testing::DialogScript script;
    frmInwMain &f = desk.open<frmInwMain>();
    f.Command1[0]->raiseClick();
    f.txtCustName->setText(QStringLiteral("Precision Works"));
    f.txtchln->setText(QStringLiteral("PW/61"));
    f.txtvehno->setText(QStringLiteral("MH12 KL 808"));
    f.BILLNO->setText(QStringLiteral("9"));
    using N = frmInwMain;
    // Calculated columns are listed too, since the cells are set directly and not typed through
    // the grid's editor: 50 received less 2 rejected is 48 accepted, and 48 at 2.5 is the amount
    // of 120. Entry 1, POSRNO 1 and the day-first date 03/06/2010 point back at the seeded challan
    // line.
    const std::pair<int, const char *> cells[] = {
        {N::ColChlnNo, "7"},      {N::ColPartNo, "SH-40"},   {N::ColDescription, "Shaft 40 mm EN8"},
        {N::ColUnit, "NOS"},      {N::ColOtrQty, "120"},     {N::ColChallanQty, "50"},
        {N::ColRejQty, "2"},      {N::ColOkQty, "48"},       {N::ColBalQty, "80"},
        {N::ColRate, "2.5"},      {N::ColAmount, "120"},     {N::ColOutEntryNo, "1"},
        {N::ColOutDate, "03/06/2010"}, {N::ColPosrNo, "1"},  {N::ColClose, "N"}};
    for (const auto &[c, text] : cells)
        f.fa->setTextMatrix(1, c, QString::fromLatin1(text));
    // Rows count from 0 with the heading, so three leaves an empty row 2 under the filled line.
    f.fa->setRows(3);

    // Each 300 ms pause lets the event loop lay out and paint the window; a grab made straight
    // after the change could show the previous state.
    QTimer::singleShot(300, [&] {
        main.grab().save(prefix + QStringLiteral("-entry.png"));
        f.ConversionRow = 1;
        f.chkbomconnect->setValue(forms::vbChecked);
        // 10 flanges at the seeded 2.5 each take 25 of the shaft material. Both cells are set in
        // code, so calBomTotal() is then called explicitly to bring the frame's total up to date.
        f.fa1->setTextMatrix(1, N::BomInQty, QStringLiteral("10"));
        f.fa1->setTextMatrix(1, N::BomTotal, QStringLiteral("25"));
        f.calBomTotal();
        QTimer::singleShot(300, [&] {
            main.grab().save(prefix + QStringLiteral("-conversion.png"));
            f.Command1[5]->raiseClick();
            // VIEW opens the find frame. The entry above was not saved, so what can be listed from
            // the tables is the seeded note 1.
            f.Command1[3]->raiseClick();
            QTimer::singleShot(300, [&] {
                main.grab().save(prefix + QStringLiteral("-find.png"));
                // This form is shown by itself and not opened through desk, which is why the
                // picture below is taken of the form and not of the main window.
                rptannexure &annexure = forms::Default<rptannexure>();
                annexure.show();
                annexure.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));
                annexure.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 30)));
                QTimer::singleShot(300, [&] {
                    annexure.grab().save(prefix + QStringLiteral("-annexure.png"));
                    // Destination and file name have to be in place before OK, because the click
                    // itself runs the print.
                    report.setDestination(reports::ReportControl::ToFile);
                    report.setPrintFileName(prefix + QStringLiteral("-annexure5.pdf"));
                    annexure.cmdOk->raiseClick();
                    for (const auto &m : script.messages())
                        qInfo("message: %s", qPrintable(m.prompt));
                    // The forms are destroyed while the application, the connection and the report
                    // control still exist, and the global pointer is cleared so that it cannot
                    // outlive the desk that owns the control.
                    forms::FormRegistry::resetAll();
                    run::MainReportControl = nullptr;
                    application.quit();
                });
            });
        });
    });
    return desk.exec();
}

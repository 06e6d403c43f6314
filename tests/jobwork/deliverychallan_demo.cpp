// The delivery challan screen in a main-window-like MDI area on a demo company file: a challan
// typed with its lines, the find list, the printed challan and the Annexure D window.
//   xvfb-run -a -s "-screen 0 1280x1024x24" deliverychallan_demo /tmp/dc   (writes /tmp/dc-*.png, -*.pdf)
#include "common/screens.h"
#include "jobwork/frmannexured.h"
#include "jobwork/frmdeliverychallan.h"
#include "platform/forms/testing.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "tests/support/demodesk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

// Seeds a demo company file with parties, items, one receipt and one invoice, types a two-line
// delivery challan against that receipt, then saves it and captures the results. The typing runs
// straight through, while everything from the first screenshot on happens in three nested
// single-shot timers, each started by the one before it. They share the desk, its report control
// and the dialog script by reference, so those locals must live until the event loop ends. The
// innermost timer resets the forms and quits the application, which lets main return.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("dc"), .firstYear = 2010,
                                             .module = QStringLiteral("STORE MODULE"),
                                             .reports = {QStringLiteral("rptdc.rpt"), QStringLiteral("rptAnnexureD.rpt")},
                                             .sleeps = false});
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    reports::ReportControl &report = desk.report;
    // The challan typed below leans on these rows. Receipt 1 leaves 120 shafts and 40 flanges
    // pending under AE/311, so returning 100 and 40 stays within it.
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E, A, stopscreen, J, multiitems, invno) VALUES ('N', 'Y', 'N', 'Y', 'Y', 'Y');"
        "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2);"
        "INSERT INTO ClientMaster (ClientCode, Name, Address, Place) VALUES (3, 'TAVRIN ENGINEERING', 'Plot 14, MIDC', 'Pune');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city, Address) VALUES "
        "(10, 'Acme Engineering Works', 'Customer', 'Pune', 'Bhosari'), (11, 'Bharat Forge', 'Customer', 'Satara', '');"
        "INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning'), (2, 'Zinc plating');"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KGS');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, weight) VALUES "
        "(100, 'SH-40', 'Shaft 40 mm EN8', 1, 2.5, 0.8), (101, 'FL-50', 'Flange 50 NB', 1, 12, 0);"
        "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, challanno, challandt, clientcode, "
        "usercode) VALUES (1, 1, '2010-06-03', 'Material Receipt', 'MR', 10, 'AE/311', '2010-06-02', 3, 1);"
        "INSERT INTO InvDtl (ENTRYNO, chlnno, srno, invtypei, productcode, Quantity, outwardpending, rem, billnoi, "
        "chlndti, Rate) VALUES (1, 1, 1, 'MR', 100, 120, 120, 'N', 'AE/311', '2010-06-03', 2.5), "
        "(1, 1, 2, 'MR', 101, 40, 40, 'N', 'AE/311', '2010-06-03', 12);"
        "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, challanno, clientcode) VALUES "
        "(2, 1, '2010-06-20', 'Invoice', 'LI', 10, '1', 3);"
        "INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity) VALUES (2, 1, 1, 100, 70)"));
    // The working month is June 2010, which holds the receipt of the 3rd, the invoice of the 20th
    // and the challan of the 25th.
    run::MonthStartDate = rt::Date::fromYmd(2010, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2010, 6, 30);

    forms::testing::DialogScript script;
    FRMDELIVERYCHALLAN &dc = desk.open<FRMDELIVERYCHALLAN>();
    // The same button starts the entry here and stores it when clicked again in the timer, so the
    // fields have to be filled between the two clicks.
    dc.Command1[0]->raiseClick();
    dc.cmbname->setText(QStringLiteral("Acme Engineering Works"));
    dc.txtpo->setText(QStringLiteral("LI-77"));
    dc.txtchallanno->setText(QStringLiteral("OUT/22"));
    dc.txtvehno->setText(QStringLiteral("MH14 AB 221"));
    dc.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 25)));
    dc.TxtREMARK->setText(QStringLiteral("Turned and plated; two crates."));
    // The values agree with the seeded rows: 100 shafts at 0.8 each weigh 80.00, the flange has
    // weight 0, and gin 1 is the receipt's chlnno.
    const struct {
        const char *part, *description, *qty, *size, *weight, *process, *rate, *challan, *gin;
    } lines[] = {{"SH-40", "Shaft 40 mm EN8", "100", "L 300", "80.00", "Turning", "2.5", "AE/311", "1"},
                 {"FL-50", "Flange 50 NB", "40", "", "0", "Zinc plating", "12", "AE/311", "1"}};
    int r = 1;
    for (const auto &l : lines) {
        using D = FRMDELIVERYCHALLAN;
        const std::pair<int, const char *> cells[] = {{D::ColPartNo, l.part},   {D::ColDescription, l.description},
                                                      {D::ColQty, l.qty},       {D::ColSize, l.size},
                                                      {D::ColUnit, "NOS"},      {D::ColWeight, l.weight},
                                                      {D::ColProcess, l.process}, {D::ColRate, l.rate},
                                                      {D::ColChallan, l.challan}, {D::ColGinNo, l.gin},
                                                      {D::ColGinDate, "03/06/2010"}};
        for (const auto &[c, text] : cells)
            dc.fa->setTextMatrix(r, c, QString::fromLatin1(text));
        // The amount is worked out from the typed texts: 100 * 2.5 gives 250 and 40 * 12 gives
        // 480.
        dc.fa->setTextMatrix(r, D::ColAmount,
                             rt::CStr(rt::Val(QString::fromLatin1(l.qty)) * rt::Val(QString::fromLatin1(l.rate))));
        // Adding a row on each pass means row r + 1 exists before the next line is written to it.
        dc.fa->setRows(dc.fa->Rows() + 1);
        ++r;
    }

    // The callback can run only once the event loop is turning, and the delay gives the windows
    // time to be laid out and painted before the grab.
    QTimer::singleShot(300, [&] {
        main.grab().save(prefix + QStringLiteral("-entry.png"));
        // Answers are queued before the click because the boxes come up while it is being handled,
        // in this order: OK to the save message, No to the preview.
        script.answer(forms::vbOK);
        script.answer(forms::vbNo);
        dc.Command1[0]->raiseClick();   // saved, no preview
        dc.Command1[3]->raiseClick();
        QTimer::singleShot(300, [&] {
            main.grab().save(prefix + QStringLiteral("-find.png"));
            // The printed challan and the annexure, as PDF files.
            report.setDestination(reports::ReportControl::ToFile);
            report.setPrintFileName(prefix + QStringLiteral("-rptdc.pdf"));
            // The print is pointed at the saved challan by number and entry. Entries 1 and 2
            // belong to the seeded rows, so seeding another InvHead row would shift the 3.
            dc.txtdcno->setText(QStringLiteral("1"));
            dc.txtentryno->setText(QStringLiteral("3"));
            script.answer(forms::vbYes);
            dc.printdc();
            // This window is shown on its own rather than opened through the desk, so its picture
            // is taken from the form and not from main.
            frmAnnexureD &annexure = forms::Default<frmAnnexureD>();
            annexure.show();
            annexure.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));
            annexure.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 30)));
            QTimer::singleShot(300, [&] {
                annexure.grab().save(prefix + QStringLiteral("-annexure.png"));
                // The file destination set earlier still holds, but the name must change before OK
                // is clicked, or the annexure would be written to the challan's PDF.
                report.setPrintFileName(prefix + QStringLiteral("-annexured.pdf"));
                annexure.cmdOk->raiseClick();
                for (const auto &m : script.messages())
                    qInfo("message: %s", qPrintable(m.prompt));
                // Forms are reset while the desk and its database still exist. Treat dc and
                // annexure as gone from here on.
                forms::FormRegistry::resetAll();
                run::MainReportControl = nullptr;
                application.quit();
            });
        });
    });
    return desk.exec();
}

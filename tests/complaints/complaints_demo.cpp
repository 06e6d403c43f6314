// The inspection report, complaint, feedback and complaint report screens in a main-window-like
// MDI area on a demo company file, each filled in and captured, with a printed page of each.
//   xvfb-run -a -s "-screen 0 1280x1024x24" complaints_demo /tmp/cc    (writes /tmp/cc-*.png)
#include "common/screens.h"
#include "complaints/frmcomplententry.h"
#include "complaints/frmfeddbkentry.h"
#include "complaints/rptcomplaintreport.h"
#include "platform/forms/constants.h"
#include "platform/forms/testing.h"
#include "platform/reports/pagemodel.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "quality/frminspectionreport.h"
#include "quality/frminspectionrpt.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "tests/support/demodesk.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Runs the event loop for the given time so that pending paints and timers are handled; a plain
// sleep would leave the windows undrawn.
void settle(int ms)
{
    QEventLoop loop;
    // The timer is started before exec(), which returns only when quit is called.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before the first widget, and being declared first it is also
    // destroyed last.
    QApplication application(argc, argv);
    // The first year has to fit the rows inserted below, dated May and June 2012, and the title
    // 2012-2013.
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("cc"), .firstYear = 2012,
                                             .module = QStringLiteral("QUALITY"), .reports = {QStringLiteral("*")},
                                             .sleeps = false});
    // These are references into the desk, which owns the objects and outlives the lambdas that use
    // them.
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    reports::ReportControl &report = desk.report;
    // The rows hang together by their codes: customer 10, order AE-4471, item 100 and invoice 41.
    // The values typed into the screens further down repeat them, so a change here has to be
    // followed there.
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E) VALUES ('N');"
        "INSERT INTO ClientMaster (ClientCode, Name, Address) VALUES (3, 'TAVRIN ENGINEERING PVT. LTD.', 'MIDC Bhosari, Pune');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city, clientcode) VALUES "
        "(10, 'Acme Engineering Works', 'Customer', 'Pune', 3), (11, 'Bharat Forge', 'Customer', 'Satara', 3);"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate) VALUES "
        "(100, 'FL-100', 'Weld neck flange 100 NB', 1, 200), (101, 'FL-150', 'Slip-on flange 150 NB', 1, 350);"
        "INSERT INTO POHeader (entryno, potype, CustCode, PONo) VALUES (1, 'EI', 10, 'AE-4471');"
        "INSERT INTO PODetail (entryno, PONO, SRNO, custcode, productcode) VALUES (1, 'AE-4471', 1, 10, 100);"
        "INSERT INTO GradeMst (GradeNo, GradeName) VALUES (1, 'SS 304'), (2, 'MS IS 2062');"
        "INSERT INTO InspectionReport (EntryNo, IRNO, CustCode, IRDate, EQPNo, EQPCODE, DrgNo, RevNo, Shell, STCNO, RID, OID, "
        "BasePlate, BOOD, CompPlate, Gussets, WaterLevel) VALUES "
        "(1, 1, 10, '2012-05-03', 'Pressure vessel', 'PV-12', 'DRG-771', 'R1', 1, 'TC-88', 600, 599.5, 2, 750, 2, 1, '2 mm');"
        "INSERT INTO ComplaintEntry (complaintno, docdate, custcode, pono, description, complaintdetails, rootcause, "
        "correctiveaction, cmbfarmername, cmbgatno) VALUES (1, '2012-06-02', 10, 'AE-4471', 'FL-100', "
        "'Face cracks on two flanges', 'Forging lap', 'Replaced the lot', 'Ramesh Patil', 'G-14');"
        "INSERT INTO InvHead (ENTRYNO, chlnno, entrytype, invtype, partycode) VALUES (1, 41, 'Invoice', 'EI', 10);"
        "INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity) VALUES (1, 41, 1, 100, 40);"));
    desk.main.setWindowTitle(QStringLiteral("TAVRIN ENGINEERING            2012-2013"));
    forms::testing::DialogScript script;
    // Waits for the screen to redraw, then captures the whole main window, not just the form. With
    // the prefix /tmp/cc the name "inspection-find" becomes /tmp/cc-inspection-find.png.
    auto shot = [&](const char *name) {
        settle(250);
        main.grab().save(prefix + QLatin1Char('-') + QString::fromLatin1(name) + QStringLiteral(".png"));
    };
    // Writes the document the report control produced last, so it belongs right after the click
    // that prints, before another report takes its place. If nothing has been printed, no file is
    // written.
    auto pdf = [&](const char *name) {
        if (report.lastDocument())
            reports::writePdf(*report.lastDocument(), prefix + QLatin1Char('-') + QString::fromLatin1(name) + QStringLiteral(".pdf"));
    };

    {
        // Each block opens one screen and unloads it at the end, so the next capture does not show
        // it as well.
        auto &f = desk.open<FrmInspectionReport>();
        f.Command1[3]->raiseClick();
        // Set before the search is clicked. The demo report is dated 3 May 2012, after the year's
        // start.
        f.DTPicker2->setValue(rt::Variant(run::YearStartDate));
        f.Command1[6]->raiseClick();
        shot("inspection-find");
        // The double-click handler is called directly and is given no row, so the row is selected
        // first.
        f.MSFlexGrid2->Select(1, 0);
        f.MSFlexGrid2_DblClick();
        f.Command1[1]->raiseClick();
        shot("inspection-entry");
        f.Unload();
    }
    {
        auto &f = desk.open<frminspectionrpt>();
        // One click serves both outputs: the picture of the screen and the page written from the
        // report control.
        f.cmdShow->raiseClick();
        shot("inspection-print");
        pdf("inspection");
        f.Unload();
    }
    {
        auto &f = desk.open<frmcomplententry>();
        // The same path as in the inspection report: list, select, double-click. The complaint
        // must be on the screen before Command1[4] prints it.
        f.Command1[6]->raiseClick();
        f.MSFlexGrid1->Select(1, 0);
        f.MSFlexGrid1_DblClick();
        shot("complaint-shown");
        f.Command1[4]->raiseClick();
        pdf("complaint");
        // The printed complaint is saved before this click moves the form on to another entry.
        f.Command1[0]->raiseClick();
        // Customer and order belong together in the demo rows: AE-4471 is an order of customer 10,
        // Acme Engineering Works.
        f.cmbcustname->setText(QStringLiteral("Acme Engineering Works"));
        f.cmbpono->setText(QStringLiteral("AE-4471"));
        shot("complaint-entry");
        f.Unload();
    }
    {
        auto &f = desk.open<FrmFeddBkEntry>();
        f.CmdMenu[0]->raiseClick();
        f.txtCustCd->setText(QStringLiteral("10"));
        f.txtName->setText(QStringLiteral("Acme Engineering Works"));
        // The control names do not tell what goes in: 41 matches the demo invoice's number and 40
        // the quantity on its line.
        f.txtEnquiryNo->setText(QStringLiteral("41"));
        f.txtEnqLno->setText(QStringLiteral("41"));
        f.txtAmt->setText(QStringLiteral("40"));
        f.cmbAccHead->setText(QStringLiteral("1"));
        f.txtActionTk->setText(QStringLiteral("Samples sent for approval"));
        // Captured as filled in; no button is clicked afterwards, so the entry is not submitted
        // from here.
        shot("feedback-entry");
        f.Unload();
    }
    {
        auto &f = desk.open<rptComplaintReport>();
        // The picture shows the choice by customer, while the printed register further down is
        // made with the choice by date.
        f.optcustwise->setValue(true);
        shot("complaint-report");
        f.optdatewise->setValue(true);
        f.cmdOk->raiseClick();
        pdf("complaint-register");
        f.Unload();
    }
    // The forms go first, while the report control and the run state they may use still exist. The
    // global pointer is then cleared because the control belongs to the desk, which is destroyed
    // when main returns.
    forms::FormRegistry::resetAll();
    run::MainReportControl = nullptr;
    run::resetRunState();
    return 0;
}

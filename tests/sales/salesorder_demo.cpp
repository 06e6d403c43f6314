// The sales order screen in a main-window-like MDI area on a demo company file: an order typed
// with its lines, the terms frame, the find list and the printed order.
//   xvfb-run -a -s "-screen 0 1280x1024x24" salesorder_demo /tmp/po    (writes /tmp/po-*.png)
#include "common/screens.h"
#include "platform/forms/testing.h"
#include "platform/reports/pagemodel.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "sales/frmpo.h"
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

// Types and totals the order straight away, then runs the terms, print and find steps as nested
// timers, each started by the one before. It leaves four pictures and, when a report was produced,
// a PDF of the printed order.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Previews open inside the desk's MDI area here, so that a grab of the main window includes
    // the printed order.
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("po"), .firstYear = 2012,
                                             .module = QStringLiteral("SALES"),
                                             .reports = {QStringLiteral("RepoIssuePOcust.rpt")},
                                             .previewsInDesk = true});
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    QMdiArea *mdi = desk.mdi;
    reports::ReportControl &report = desk.report;
    // Two orders are stored beforehand, one for each customer, so the file already holds entries
    // besides the one typed below. Their user codes 3 and 1 refer to the two users inserted at the
    // top of the script.
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E, A, stopscreen) VALUES ('N', 'Y', 'N');"
        "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2), (3, 'MANAGER', 2);"
        "INSERT INTO ClientMaster (ClientCode, Name, Address, Place, TelephoneNo) VALUES "
        "(3, 'TAVRIN ENGINEERING PVT. LTD.', 'Plot 7, MIDC Bhosari', 'Pune 411026', '020-27120000');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city, Address) VALUES "
        "(10, 'Acme Engineering Works', 'Customer', 'Pune', 'Gat 12, Chakan'), (11, 'Bharat Forge', 'Customer', 'Satara', '');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE, VATCST) VALUES "
        "(50, 'VAT 12.5%', 'SalesDuties & Taxes', 12.5, 'VAT');"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, producttype1) VALUES "
        "(100, 'FL-100', 'Weld neck flange 100 NB', 1, 200, 'Finish goods'), "
        "(101, 'FL-150', 'Slip-on flange 150 NB', 1, 350, 'Finish goods');"
        "INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, amendmentno, clientcode, usercode, poactive) VALUES "
        "(1, 'EI', 11, 'BF/118', '2012-05-03', 1, 3, 3, 'Y'), (2, 'EI', 10, 'AE-4471', '2012-05-20', 2, 3, 1, NULL)"));
    // The year code has to agree with the desk's first year, 2012.
    run::YearCode = QStringLiteral("12/13");

    forms::testing::DialogScript script;
    frmPO &po = desk.open<frmPO>();

    // An order typed: head, two lines, the tax.
    po.Command1[0]->raiseClick();
    po.cmbCustName->setText(QStringLiteral("Acme Engineering Works"));
    // The number differs from AE-4471, which this customer already has in the file.
    po.txtPO->setText(QStringLiteral("AE-4502"));
    po.DTPCust->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 15)));
    po.txtKindAttn->setText(QStringLiteral("Mr. S. Rao"));
    po.txtbuyername->setText(QStringLiteral("Purchase Dept."));
    const struct {
        const char *part, *description, *size, *qty, *rate;
    } lines[] = {{"FL-100", "Weld neck flange 100 NB", "ANSI B16.5 #150", "40", "200.0000"},
                 {"FL-150", "Slip-on flange 150 NB", "ANSI B16.5 #300", "25", "350.0000"}};
    int r = 1;
    for (const auto &l : lines) {
        po.fa->setTextMatrix(r, frmPO::ColItemCode, QString::fromLatin1(l.part));
        po.fa->setTextMatrix(r, frmPO::ColDescription, QString::fromLatin1(l.description));
        po.fa->setTextMatrix(r, frmPO::ColSize, QString::fromLatin1(l.size));
        po.fa->setTextMatrix(r, frmPO::ColQty, QString::fromLatin1(l.qty));
        po.fa->setTextMatrix(r, frmPO::ColUnit, QStringLiteral("NOS"));
        po.fa->setTextMatrix(r, frmPO::ColRate, QString::fromLatin1(l.rate));
        po.fa->setTextMatrix(r, frmPO::ColClose, QStringLiteral("N"));
        // The amount is worked out here because the cells are written from code: Val reads
        // "200.0000" as 200, so the lines come to 40 x 200 = 8000 and 25 x 350 = 8750.
        po.fa->setTextMatrix(r, frmPO::ColAmount, rt::CStr(rt::Val(QString::fromLatin1(l.qty)) * rt::Val(QString::fromLatin1(l.rate))));
        // Adds the row that the next line will be written to; after the last line one blank row is
        // left at the end.
        po.fa->setRows(po.fa->Rows() + 1);
        ++r;
    }
    // Needs the amounts of all lines in the grid, so it comes after the loop; they add up to
    // 16750.
    po.calTotal();
    po.cmbTax->setText(QStringLiteral("VAT 12.5%"));
    // 12.5% of 16750 is 2093.75, entered as whole rupees.
    po.txtvat->setText(QStringLiteral("2094"));
    po.txtRemark->setText(QStringLiteral("Third-party inspection at works."));

    // Runs only once desk.exec() has started the event loop. Every step waits a little before its
    // grab, so that the window opened by the step before has been laid out and painted.
    QTimer::singleShot(300, [&] {
        main.grab().save(prefix + QStringLiteral("-entry.png"));
        po.cmdtermCondition->raiseClick();
        QTimer::singleShot(200, [&] {
            main.grab().save(prefix + QStringLiteral("-terms.png"));
            // The terms frame is hidden by hand, so that it does not stay on the order in the
            // later pictures.
            po.FRMTERM->setVisible(false);
            // All three answers are queued before the click, in the order the boxes appear. The
            // last one accepts the preview, which is what the next picture shows.
            script.answer(forms::vbYes);   // Save Current Entry...
            script.answer(forms::vbOK);    // Record Updated Successfully
            script.answer(forms::vbYes);   // Are You Sure take Preview ?
            // The button that started the entry now saves it.
            po.Command1[0]->raiseClick();
            QTimer::singleShot(300, [&] {
                main.grab().save(prefix + QStringLiteral("-print.png"));
                // There is no document if no report ran; the PDF is then skipped and the demo goes
                // on.
                if (report.lastDocument())
                    reports::writePdf(*report.lastDocument(), prefix + QStringLiteral("-order.pdf"));
                // The preview would cover the find list, so every subwindow but the order's is
                // closed first. subWindowList returns a copy, so closing windows does not disturb
                // the loop.
                for (QMdiSubWindow *w : mdi->subWindowList())
                    if (w != po.subWindow())
                        w->close();
                po.Command1[3]->raiseClick();
                QTimer::singleShot(300, [&] {
                    main.grab().save(prefix + QStringLiteral("-find.png"));
                    // The forms go before the event loop ends; po must not be used from here on.
                    forms::FormRegistry::resetAll();
                    application.quit();
                });
            });
        });
    });
    // Everything queued above happens inside this call, and it returns after the last step's quit.
    return desk.exec();
}

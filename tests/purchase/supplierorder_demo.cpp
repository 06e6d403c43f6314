// The supplier order screen in a main-window-like MDI area on a demo company file: an order typed
// with its lines, the terms frame, the printed order and the find list.
//   xvfb-run -a -s "-screen 0 1280x1024x24" supplierorder_demo /tmp/ipo    (writes /tmp/ipo-*.png)
#include "common/screens.h"
#include "platform/forms/testing.h"
#include "platform/reports/pagemodel.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "purchase/frmginentry.h"
#include "purchase/frmpoissue.h"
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

// Walks one purchase from order to goods receipt on a seeded demo database, writing six
// screenshots and, if a report was produced, a PDF of the order. The order is typed before the
// event loop starts; the rest runs in nested timers, each step starting the next once the window
// has had time to paint. The order screen is saved, previewed, searched and unloaded before the
// goods inward screen opens. That second screen is filled in and photographed but its note is not
// saved.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("po"), .firstYear = 2012,
                                             .module = QStringLiteral("PURCHASE"),
                                             .reports = {QStringLiteral("RepoIssuePO.rpt")}, .previewsInDesk = true});
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    QMdiArea *mdi = desk.mdi;
    reports::ReportControl &report = desk.report;
    // Two orders, numbers 7 and 8, are already on file, one released (poactive 'Y') and one not,
    // so the find list has earlier entries to draw on besides the order typed below.
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E, A, G, stopscreen, requno) VALUES ('N', 'N', 'Y', 'Y', 1);"
        "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2), (3, 'MANAGER', 2);"
        "INSERT INTO ClientMaster (ClientCode, Name, Address, Place, TelephoneNo) VALUES "
        "(3, 'TAVRIN ENGINEERING PVT. LTD.', 'Plot 7, MIDC Bhosari', 'Pune 411026', '020-27120000');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city, Address) VALUES "
        "(20, 'Steel Traders', 'Supplier', 'Nasik', 'Satpur MIDC'), (21, 'Metal Mart', 'Supplier', 'Mumbai', '');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE, VATCST) VALUES "
        "(60, 'Purchase VAT 12.5%', 'PurchaseDuties & Taxes', 12.5, 'VAT');"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, producttype1) VALUES "
        "(200, 'RM-10', 'MS Round 10 mm', 2, 62.5, 'Raw Material'), "
        "(201, 'RM-20', 'MS Round 20 mm', 2, 64, 'Raw Material');"
        "INSERT INTO POHeader (entryno, potype, CustCode, PONo, PONUMBER, PoDate, clientcode, usercode, poactive) VALUES "
        "(1, 'IPO', 21, '7', 7, '2012-05-03', 3, 3, 'Y'), (2, 'IPO', 20, '8', 8, '2012-05-20', 3, 1, NULL);"
        "INSERT INTO PODetail (entryno, PONO, SRNO, productcode, quantity) VALUES (1, '7', 1, 200, 5), (2, '8', 1, 201, 9)"));
    // The year code goes with the desk's firstYear of 2012, and the order date of 15 June lies in
    // the working month set next.
    run::YearCode = QStringLiteral("12/13");
    run::MonthStartDate = rt::Date::fromYmd(2012, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2012, 6, 30);

    forms::testing::DialogScript script;
    frmPOIssue &po = desk.open<frmPOIssue>();

    // An order typed: head, two lines, the tax.
    po.Command1[0]->raiseClick();
    po.cmbcustname->setText(QStringLiteral("Steel Traders"));
    po.DTPCust->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 15)));
    po.txtKindAttn->setText(QStringLiteral("Mr. S. Rao"));
    po.txtbuyername->setText(QStringLiteral("R. Joshi"));
    po.txtammdno->setText(QStringLiteral("3"));
    const struct {
        const char *part, *description, *grade, *qty, *rate, *disc;
    } lines[] = {{"RM-10", "MS Round 10 mm", "EN8", "400", "62.5", "2"}, {"RM-20", "MS Round 20 mm", "EN19", "250", "64", ""}};
    int r = 1;
    for (const auto &l : lines) {
        po.fa->setTextMatrix(r, frmPOIssue::ColPartNo, QString::fromLatin1(l.part));
        po.fa->setTextMatrix(r, frmPOIssue::ColDescription, QString::fromLatin1(l.description));
        po.fa->setTextMatrix(r, frmPOIssue::ColGrade, QString::fromLatin1(l.grade));
        po.fa->setTextMatrix(r, frmPOIssue::ColQty, QString::fromLatin1(l.qty));
        po.fa->setTextMatrix(r, frmPOIssue::ColUnit, QStringLiteral("KG"));
        po.fa->setTextMatrix(r, frmPOIssue::ColRate, QString::fromLatin1(l.rate));
        po.fa->setTextMatrix(r, frmPOIssue::ColDisc, QString::fromLatin1(l.disc));
        po.fa->setTextMatrix(r, frmPOIssue::ColClose, QStringLiteral("N"));
        // The cells are written straight into the grid, so the amount is worked out here with the
        // screen's own lineAmount instead of a typed figure. The first line is 400 x 62.5 = 25000
        // before its discount of 2; the second has an empty discount and 250 x 64 = 16000.
        po.fa->setTextMatrix(r, frmPOIssue::ColAmount,
                             rt::CStr(frmPOIssue::lineAmount(rt::Val(QString::fromLatin1(l.qty)), rt::Val(QString::fromLatin1(l.rate)),
                                                             rt::Val(QString::fromLatin1(l.disc)))));
        // One row is added for each line, so the grid grows ahead of the next pass and ends with
        // rows to spare.
        po.fa->setRows(po.fa->Rows() + 1);
        ++r;
    }
    // The text must match the partyname of ledger 60 in the rows above, which carries the 12.5
    // rate.
    po.cmbTax->setText(QStringLiteral("Purchase VAT 12.5%"));
    // Called once both lines and the tax are in place, since the totals depend on all of them.
    po.calTotal();
    po.txtremark->setText(QStringLiteral("Mill test certificate with every lot."));
    po.txtAdd->setVisible(true);
    po.txtAdd->setText(QStringLiteral("EN8 bright, 6 m lengths"));

    QTimer::singleShot(300, [&] {
        main.grab().save(prefix + QStringLiteral("-entry.png"));
        po.cmdtermCondition->raiseClick();
        QTimer::singleShot(200, [&] {
            main.grab().save(prefix + QStringLiteral("-terms.png"));
            // The terms frame is hidden again so that it does not cover the order in the later
            // pictures.
            po.FRMTERM->setVisible(false);
            // The answers are queued ahead of the click because the save asks its questions while
            // the click is being handled, and they must stand in the order the boxes appear.
            script.answer(forms::vbYes);   // Save Current Entry...
            script.answer(forms::vbOK);    // Record Updated Successfully
            script.answer(forms::vbYes);   // Preview Purchase Order...
            po.Command1[0]->raiseClick();
            QTimer::singleShot(300, [&] {
                main.grab().save(prefix + QStringLiteral("-print.png"));
                // Without a finished report there is no document to write, and the PDF is skipped
                // while the demo carries on.
                if (report.lastDocument())
                    reports::writePdf(*report.lastDocument(), prefix + QStringLiteral("-order.pdf"));
                // Clears the preview away so that the find list is visible in the next picture.
                // subWindowList returns a list of its own, so closing windows inside the loop does
                // not disturb the iteration.
                for (QMdiSubWindow *w : mdi->subWindowList())
                    if (w != po.subWindow())
                        w->close();
                po.Command1[3]->raiseClick();
                QTimer::singleShot(300, [&] {
                    main.grab().save(prefix + QStringLiteral("-find.png"));
                    // Nothing after this line may use po.
                    po.Unload();
                    // A goods inward note against the order's lines.
                    frmGINEntry &gin = desk.open<frmGINEntry>();
                    gin.Command1[0]->raiseClick();
                    gin.cmbCustName->setText(QStringLiteral("Steel Traders"));
                    gin.txtChallnNo->setText(QStringLiteral("DC-1182"));
                    // The number that follows the stored orders 7 and 8; the tenth cell of both
                    // rows below repeats it, with the order date of 15/06/2012 after it.
                    gin.txtPO->setText(QStringLiteral("9"));
                    // The cells stand in the grid's column order, starting at column 0. In the
                    // first row 250 pieces came in and 5 were rejected, leaving 245 accepted, and
                    // the amount is on those: 245 x 62.5 = 15312.5. In the second nothing is
                    // rejected, so 250 x 64 = 16000.
                    const char *cells[][14] = {
                        {"RM-10", "MS Round 10 mm", "400", "62.5", "250", "5", "245", "400", "EN8", "9", "15/06/2012", "1", "15312.5", "N"},
                        {"RM-20", "MS Round 20 mm", "250", "64", "250", "0", "250", "250", "EN19", "9", "15/06/2012", "2", "16000", "N"}};
                    for (int row = 0; row < 2; ++row) {
                        // Grid row 0 holds the headings, hence row + 1. The bound of 14 has to
                        // agree with the width of the cells array.
                        for (int c = 0; c < 14; ++c)
                            gin.fa->setTextMatrix(row + 1, c, QString::fromLatin1(cells[row][c]));
                        gin.fa->setRows(gin.fa->Rows() + 1);
                    }
                    gin.calTotal();
                    gin.TXTREMARK->setText(QStringLiteral("Five bars bent in transit"));
                    // gin is a reference local to the enclosing lambda, which has returned by the
                    // time this runs. Capturing it refers to the form itself, so that is fine; an
                    // ordinary local of that lambda, such as cells, must not be used in here.
                    QTimer::singleShot(300, [&] {
                        main.grab().save(prefix + QStringLiteral("-gin.png"));
                        // Command1[0] was pressed only once on this screen, to start the note, so
                        // the entry is left unsaved when the find list opens.
                        gin.Command1[5]->raiseClick();
                        gin.Command1[3]->raiseClick();
                        QTimer::singleShot(200, [&] {
                            main.grab().save(prefix + QStringLiteral("-ginfind.png"));
                            // The forms are released while the desk and its database connection
                            // still exist, and before the loop is told to stop.
                            forms::FormRegistry::resetAll();
                            application.quit();
                        });
                    });
                });
            });
        });
    });
    // Runs the event loop, without which none of the timers fire; main's locals, captured by
    // reference, stay alive throughout.
    return desk.exec();
}

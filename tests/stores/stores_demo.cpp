// The stores screens in a main-window-like MDI area on a demo company file: an issue slip and a
// stock transfer typed with their lines, the month's item openings and the party-wise openings.
//   xvfb-run -a -s "-screen 0 1280x1024x24" stores_demo /tmp/st    (writes /tmp/st-*.png)
#include "common/screens.h"
#include "platform/forms/testing.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "stores/frmissueslip.h"
#include "stores/frmopening.h"
#include "stores/frmopeningparty.h"
#include "stores/frmtransferstock.h"
#include "tests/support/demodesk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// Fills a demo company file, opens four stores screens on it one at a time and saves a picture of
// the main window for each. The list of shots pairs a file name with a function that opens and
// fills one screen and returns it. shoot works through that list by timers, so the event loop runs
// between opening a screen and grabbing it. After the last shot it resets the forms and quits,
// which ends the loop that main waits in.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("st"), .firstYear = 2010,
                                             .module = QStringLiteral("STORE")});
    // These refer into desk, which must outlive the timer callbacks that use them; those run only
    // inside desk.exec.
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    // Codes tie the rows together: product 100 is SH-40, and its opening of 250 at rate 2.5 is the
    // 625 entered. BU-25 has 0 for chapter and party, a product without either.
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E) VALUES ('N');"
        "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2);"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
        "(10, 'Acme Engineering Works', 'Customer', 'Pune'), (11, 'Bharat Forge', 'Supplier', 'Satara');"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KGS');"
        "INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName) VALUES (7, '7318', 'Screws');"
        "INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning'), (2, 'Zinc plating');"
        "INSERT INTO PAYROLLEmpMast (clientcode, empno, empname) VALUES (3, 1, 'Ravi Patil');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, chptcode, partycode) VALUES "
        "(100, 'SH-40', 'Shaft 40 mm EN8', 1, 2.5, 7, 10), (101, 'FL-50', 'Flange 50 NB', 2, 12, 7, 11), "
        "(102, 'BU-25', 'Bush 25 mm', 1, 7, 0, 0);"
        "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY, opvalue) VALUES (100, '2010-04-01', 250, 625);"
        "INSERT INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY) VALUES (100, 10, '2010-04-01', 12), "
        "(101, 11, '2010-04-01', 30)"));
    forms::testing::DialogScript script;

    // Nothing opens here; each function runs when its turn comes.
    std::vector<std::pair<QString, std::function<forms::Form &()>>> shots = {
        {QStringLiteral("slip"),
         [&] () -> forms::Form & {
             FrmIssueSlip &f = desk.open<FrmIssueSlip>();
             // Raised before the cells are written, so whatever its handler does to the entry
             // cannot undo them.
             f.Command1[0]->raiseClick();
             // The first five texts go to columns 0 to 4, the sixth to the employee column by its
             // name.
             const char *lines[][6] = {{"SH-40", "Shaft 40 mm EN8", "NOS", "Turning", "12", "Ravi Patil"},
                                       {"FL-50", "Flange 50 NB", "KGS", "Zinc plating", "4.5", ""}};
             int r = 1;
             for (const auto &l : lines) {
                 for (int c : {0, 1, 2, 3, 4})
                     f.fa->setTextMatrix(r, c, QString::fromLatin1(l[c]));
                 f.fa->setTextMatrix(r, FrmIssueSlip::ColEmployee, QString::fromLatin1(l[5]));
                 // Makes room for the next line and leaves one spare row after the last.
                 f.fa->setRows(f.fa->Rows() + 1);
                 ++r;
             }
             return f;
         }},
        {QStringLiteral("transfer"),
         [&] () -> forms::Form & {
             frmtransferstock &f = desk.open<frmtransferstock>();
             f.Command1[0]->raiseClick();
             f.cmbcustname->setText(QStringLiteral("SH-40"));
             f.txtItemDesc->setText(QStringLiteral("Shaft 40 mm EN8"));
             f.machine->setText(QStringLiteral("Turning"));
             f.operator_->setText(QStringLiteral("Mohan"));
             f.txtstep->setText(QStringLiteral("1"));
             f.fa->setTextMatrix(1, frmtransferstock::ColPartNo, QStringLiteral("BU-25"));
             f.fa->setTextMatrix(1, frmtransferstock::ColDescription, QStringLiteral("Bush 25 mm"));
             f.fa->setTextMatrix(1, frmtransferstock::ColUnit, QStringLiteral("NOS"));
             // The amount is written in, not calculated here, so the three must agree: 20.125 at 7
             // is 140.875.
             f.fa->setTextMatrix(1, frmtransferstock::ColQty, QStringLiteral("20.125"));
             f.fa->setTextMatrix(1, frmtransferstock::ColRate, QStringLiteral("7"));
             f.fa->setTextMatrix(1, frmtransferstock::ColAmount, QStringLiteral("140.875"));
             f.fa->setRows(3);
             // Called once the line is complete, so that the total can take it in.
             f.calTotal();
             f.txtstock->setText(QStringLiteral("250"));
             return f;
         }},
        {QStringLiteral("opening"),
         [&] () -> forms::Form & {
             frmopening &f = desk.open<frmopening>();
             return f;
         }},
        {QStringLiteral("party"),
         [&] () -> forms::Form & {
             frmopeningparty &f = desk.open<frmopeningparty>();
             return f;
         }},
    };
    std::size_t next = 0;
    std::function<void()> shoot = [&] {
        // Resetting the forms comes before quitting, while the database and main window still
        // exist.
        if (next == shots.size()) {
            forms::FormRegistry::resetAll();
            application.quit();
            return;
        }
        forms::Form &f = shots[next].second();
        // The pause lets layout and painting finish. The name and the form's address are copied
        // because the local reference is gone when the timer fires.
        QTimer::singleShot(300, [&, name = shots[next].first, form = &f] {
            main.grab().save(prefix + QStringLiteral("-") + name + QStringLiteral(".png"));
            // Unloaded before the next screen opens, so no picture shows two.
            form->Unload();
            ++next;
            shoot();
        });
    };
    // The first shot waits for the event loop, which must be running for quit to have an effect.
    QTimer::singleShot(0, shoot);
    return desk.exec();
}

// The material receipt screen in a main-window-like MDI area on a demo company file: a receipt
// typed with its lines, and the find list.
//   xvfb-run -a -s "-screen 0 1280x1024x24" materialreceipt_demo /tmp/mr    (writes /tmp/mr-*.png)
#include "common/screens.h"
#include "jobwork/frmmaterialreceipt.h"
#include "platform/forms/testing.h"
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

// Seeds a demo company file with two receipts, types a third into the material receipt screen
// without saving it, and takes pictures of the entry and of the find list. The typing is done
// before the event loop starts; two nested timers then take the pictures, and the inner one resets
// the forms and quits. The timers use main's locals by reference, which works because main stays
// inside the desk's exec until then.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("mr"), .firstYear = 2010,
                                             .module = QStringLiteral("LABOUR CHARGES")});
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    // Both stored receipts fall in June 2010, the working month set below, and carry clientcode 3.
    // They are heads only, with no InvDtl lines behind them.
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E, A, stopscreen, chkmrwithoutpo) VALUES ('N', 'Y', 'N', 'Y');"
        "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2);"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
        "(10, 'Acme Engineering Works', 'Customer', 'Pune'), (11, 'Bharat Forge', 'Customer', 'Satara');"
        "INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning'), (2, 'Zinc plating');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate) VALUES "
        "(100, 'SH-40', 'Shaft 40 mm EN8', 1, 2.5), (101, 'FL-50', 'Flange 50 NB', 1, 12);"
        "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, challanno, challandt, clientcode, "
        "usercode, dono, vehno) VALUES "
        "(1, 1, '2010-06-03', 'Material Receipt', 'MR', 10, 'AE/311', '2010-06-02', 3, 1, '4', 'MH14 AB 221'), "
        "(2, 2, '2010-06-11', 'Material Receipt', 'MR', 11, 'BF-88', '2010-06-10', 3, 1, '0', 'MH12 C 9')"));
    run::MonthStartDate = rt::Date::fromYmd(2010, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2010, 6, 30);

    forms::testing::DialogScript script;
    frmMaterialReceipt &mr = desk.open<frmMaterialReceipt>();

    // Starts a new entry, so it comes before any field is filled.
    mr.Command1[0]->raiseClick();
    mr.cmbname->setText(QStringLiteral("Acme Engineering Works"));
    mr.cmbpo->setText(QStringLiteral("LI-77"));
    mr.txtchallanno->setText(QStringLiteral("AE/318"));
    mr.cmbprocess->setText(QStringLiteral("Turning"));
    mr.txtdono->setText(QStringLiteral("15"));
    mr.txtvehno->setText(QStringLiteral("MH14 AB 221"));
    mr.TXTREMARK->setText(QStringLiteral("Material received in two crates."));
    const struct {
        const char *part, *description, *qty, *rate, *size;
    } lines[] = {{"SH-40", "Shaft 40 mm EN8", "120.00", "2.5", "L 300"}, {"FL-50", "Flange 50 NB", "40.00", "12", ""}};
    // Lines go in from row 1, and the same counter supplies the serial number shown in the row.
    int r = 1;
    for (const auto &l : lines) {
        mr.fa->setTextMatrix(r, frmMaterialReceipt::ColSrNo, QString::number(r));
        mr.fa->setTextMatrix(r, frmMaterialReceipt::ColPartNo, QString::fromLatin1(l.part));
        mr.fa->setTextMatrix(r, frmMaterialReceipt::ColDescription, QString::fromLatin1(l.description));
        mr.fa->setTextMatrix(r, frmMaterialReceipt::ColQty, QString::fromLatin1(l.qty));
        mr.fa->setTextMatrix(r, frmMaterialReceipt::ColRate, QString::fromLatin1(l.rate));
        mr.fa->setTextMatrix(r, frmMaterialReceipt::ColSize, QString::fromLatin1(l.size));
        // Val turns the typed texts into numbers: "120.00" times "2.5" gives 300, and "40.00"
        // times "12" gives 480.
        mr.fa->setTextMatrix(r, frmMaterialReceipt::ColAmount,
                             rt::CStr(rt::Val(QString::fromLatin1(l.qty)) * rt::Val(QString::fromLatin1(l.rate))));
        // Makes room for the next line before r moves on, and leaves an empty row after the last
        // one.
        mr.fa->setRows(mr.fa->Rows() + 1);
        ++r;
    }

    // The wait lets the filled screen be painted first; a grab made directly after the typing
    // could miss it.
    QTimer::singleShot(300, [&] {
        main.grab().save(prefix + QStringLiteral("-entry.png"));
        // Command1[0] is not clicked a second time, so the typed receipt is never stored and the
        // list has just the two seeded ones to draw on.
        mr.Command1[5]->raiseClick();
        mr.Command1[3]->raiseClick();
        // The list gets its own turn of the event loop to appear before it is captured.
        QTimer::singleShot(300, [&] {
            main.grab().save(prefix + QStringLiteral("-find.png"));
            forms::FormRegistry::resetAll();
            application.quit();
        });
    });
    return desk.exec();
}

// A 57F4 challan that an inward note answers, shown and in EDIT (its number and date locked), and
// Close PO listing a work order beside the customer orders, in a main-window-like MDI area.
//   xvfb-run -a -s "-screen 0 1280x1024x24" links_demo /tmp/links   (writes /tmp/links-*.png)
#include "common/screens.h"
#include "platform/forms/testing.h"
#include "platform/runtime/functions.h"
#include "sales/frmclosepo.h"
#include "state/runstate.h"
#include "subcontract/frm57a4.h"
#include "tests/support/demodesk.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTimer>

// Opens two screens one after the other on seeded rows and takes a picture of each: the challan in
// EDIT first, then Close PO once the challan form has been unloaded. The waits are nested timers
// that run inside desk.exec(), so the locals they capture by reference are still alive.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("links"), .firstYear = 2010,
                                             .module = QStringLiteral("57F4 MODULE"), .sleeps = false});
    const QString &prefix = desk.prefix;
    // The balances are written by hand and have to agree with the note: 10 shafts sent less 6
    // accepted leaves outwardpending 4, while the 5 bushes have no return. The note line repeats
    // the challan's entry, number, date and POSRNO, the keys by which a challan counts as quoted.
    // Order W-1 has NULL in PONO1 and rem, unlike customer order P-30, so the list is shown with
    // both kinds of row.
    desk.db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E, nochlninv, C, G, invno) VALUES ('N', 'Y', 'N', 'Y', 'N');"
        "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2);"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES (20, 'Precision Works', 'Sub Contractor', "
        "'Pune'), (10, 'Acme Engineering', 'Customer', 'Satara');"
        "INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning');"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate) VALUES "
        "(100, 'SH-40', 'Shaft 40 mm EN8', 1, 2.5), (102, 'BU-25', 'Bush 25', 1, 7);"
        "INSERT INTO InvHead (ENTRYNO, chlnno, billno, chlndt, entrytype, invtype, partycode, clientcode, usercode, "
        "projectname) VALUES (1, 1, '1', '2010-04-01', 'Outward', 'CO', 20, 3, 1, 'Returnable Challan');"
        "INSERT INTO InvDtl (ENTRYNO, chlnno, srno, POSRNO, productcode, Quantity, BalQty, outwardpending, rem, UnitCode, "
        "processcode) VALUES (1, 1, 1, 1, 100, 10, 10, 4, 'N', 1, 1), (1, 1, 2, 2, 102, 5, 5, 5, 'N', 1, 1);"
        "INSERT INTO GINHead (entryno, Ginno, Gindate, supCode, entrytype, clientcode) VALUES "
        "(1, 1, '2010-05-01', 20, 'Inward', 3);"
        "INSERT INTO GINdetl (entryno, ginno, srno, outchlnno, materialcode, okqty, outentryno, POSRNO, OUTdate) "
        "VALUES (1, 1, 0, 1, 100, 6, 1, 1, '2010-04-01');"
        "INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES (1, 'EI', 10, 'P-30', '2010-04-02'), "
        "(2, 'SPO', 20, 'W-1', '2010-04-05');"
        "INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem) VALUES "
        "(1, 'P-30', 'P-30', 1, 10, 100, 10, 10, 'N'), (2, 'W-1', NULL, 1, 20, 102, 8, 8, NULL);"));
    run::MonthStartDate = rt::Date::fromYmd(2010, 4, 1);
    run::MonthEndDate = rt::Date::fromYmd(2010, 4, 30);

    forms::testing::DialogScript script;
    frm57A4 &f = desk.open<frm57A4>();
    f.txtentryno->setText(QStringLiteral("1"));
    // The challan has to be on screen before Command1[1] is clicked, since EDIT works on the
    // record shown and sets the locks from the notes that quote it.
    f.showrecord(1);
    f.Command1[1]->raiseClick();
    QTimer::singleShot(300, [&] {
        desk.shot(QStringLiteral("challan-edit"));
        // The edit is abandoned before the form is unloaded, so the seeded challan stays as it was
        // and Close PO opens on unchanged rows.
        f.Command1[5]->raiseClick();
        f.Unload();
        // Opening the form is enough to fill the picture; the cast to void just keeps the unused
        // reference from raising a warning.
        frmClosePO &c = desk.open<frmClosePO>();
        (void)c;
        QTimer::singleShot(300, [&] {
            desk.shot(QStringLiteral("closepo"));
            // Forms go first, while the application and the desk's connection still exist; quit()
            // then lets exec() return.
            forms::FormRegistry::resetAll();
            application.quit();
        });
    });
    return desk.exec();
}

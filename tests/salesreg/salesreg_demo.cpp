// The sales register in a main-window-like MDI area on a demo company file with a year of bills:
// its month analysis, then the Customerwise view.
//   xvfb-run -a -s "-screen 0 1280x1024x24" salesreg_demo /tmp/reg    (writes /tmp/reg-*.png)
#include "common/screens.h"
#include "platform/forms/testing.h"
#include "platform/system/system.h"
#include "salesreg/rptsalesreg.h"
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

// Fills a demo company file with a year of bills for one customer, opens the sales register on it
// and saves two pictures, one of the months and one of the customer view. The bills and the run
// state are set before the form opens; the pictures are taken by timers once the event loop runs,
// and the second timer ends the program.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("reg"), .firstYear = 2012,
                                             .module = QStringLiteral("SALES")});
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    db.executeScript(QStringLiteral("INSERT INTO Utility (E) VALUES ('N');"
                                    "INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                                    "(10, 'Acme Engineering Works', 'Customer', 'Pune');"));
    // Month m gets 3 + m % 4 bills, at most 6, so m * 10 + d stays unique. June (m = 2) gets five,
    // dated the 6th to the 26th, with amounts from 12500 x 3 = 37500 up to 87500.
    for (int m = 0; m < 12; ++m)
        for (int d = 1; d <= 3 + m % 4; ++d)
            db.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, "
                                      "partycode, netamt) VALUES (?, ?, date('2012-04-01', ?, ?), 'Invoice', 'EI', 3, 10, ?)"),
                       {m * 10 + d, m * 10 + d, QStringLiteral("+%1 months").arg(m), QStringLiteral("+%1 days").arg(d * 5),
                        12500.0 * (d + m % 5)});
    run::MonthStartDate = rt::Date::fromYmd(2012, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2012, 6, 30);
    run::YearCaption = QStringLiteral(":-01/04/2012 To 31/03/2013)");
    run::RegisterType = QStringLiteral("Excise");

    forms::testing::DialogScript script;
    rptSalesReg &f = desk.open<rptSalesReg>();

    // The timers fire inside exec(), which gives the form time to paint before each grab. The
    // forms are reset after the last use of f and while the application still exists.
    QTimer::singleShot(300, [&] {
        main.grab().save(prefix + QStringLiteral("-months.png"));
        f.OptCust->setValue(true);
        QTimer::singleShot(200, [&] {
            main.grab().save(prefix + QStringLiteral("-customer.png"));
            forms::FormRegistry::resetAll();
            application.quit();
        });
    });
    return desk.exec();
}

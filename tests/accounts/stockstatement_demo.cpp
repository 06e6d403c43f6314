// The stock statement's item movement ledger on a demo company file: an item received and issued
// to the gram, its boxes with their third decimal.
//   xvfb-run -a -s "-screen 0 1280x1024x24" stockstatement_demo /tmp/stock    (writes /tmp/stock-*.png)
#include "accounts/frminventryitem.h"
#include "platform/forms/constants.h"
#include "platform/forms/testing.h"
#include "state/runstate.h"
#include "tests/support/demodesk.h"

#include <QApplication>
#include <QTimer>

// Everything up to desk.exec() is preparation: the rows are stored, the screen is filled in and
// Show is pressed. The picture is taken later, from inside the event loop.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("stock"), .firstYear = 2012});
    data::Connection &db = desk.db;
    // Item 300 opens with 5000.5, receives 43.674 and issues 23.58, so its closing works out at
    // 5000.5 + 43.674 - 23.58 = 5020.594, a figure that needs all three decimals.
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E, D, K, J, chkdbselection) VALUES ('N', 'N', 'N', 'Y', 'N');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype) VALUES (10, 'Steel Traders', 'Supplier');"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'KG');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, rate) VALUES (300, 'RM-10', 'MS Round 10 mm', 1, 0);"
        "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (300, '2012-06-01', 5000.5);"
        "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) VALUES "
        "(1, 1, '2012-06-05', 'Purchase', 'SupPurchase', 10), (2, 2, '2012-06-12', 'Invoice', 'EI', 10);"
        "INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount) VALUES (1, 1, 300, 43.674, 0), (2, 2, 300, 23.58, 0);"));
    // The answer is set up before the screen opens, so that a question asked on the way does not
    // wait for a person.
    forms::testing::DialogScript script;
    script.answer(forms::vbNo);
    frminventryitem &f = desk.open<frminventryitem>();
    f.optitemdtl->setValue(true);
    f.txtdata->setText(QStringLiteral("RM-10"));
    f.TXTPRODUCTDESC->setText(QStringLiteral("MS Round 10 mm"));
    f.dtfrom->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 1)));
    f.dtto->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 30)));
    f.cmdShow->raiseClick();
    // The delay gives the window time to paint before the shot. The references captured stay valid
    // because main is still inside desk.exec() when this runs, and the forms are reset while the
    // application object still exists.
    QTimer::singleShot(300, [&] {
        desk.shot(QStringLiteral("movement"));
        forms::FormRegistry::resetAll();
        application.quit();
    });
    return desk.exec();
}

// The bill-passing screen in a main-window-like MDI area on a demo company file: a bill against a
// goods inward note, its item page, its calculation page with the ledger lines, the printed bill.
//   xvfb-run -a -s "-screen 0 1280x1024x24" purchasebill_demo /tmp/bill    (writes /tmp/bill-*.png)
#include "common/screens.h"
#include "platform/forms/testing.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "purchase/frmpurchase.h"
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

// Seeds a demo database, fills in one purchase bill through the screen's own boxes and grids,
// saves it and grabs the main window at three stages. The bill is filled before the event loop
// starts. The ledger page, the save and the grabs then run in nested timers, each started by the
// one before it, which gives the window time to paint between steps. The innermost timer quits the
// loop, and the forms and the shared run state are cleared before main returns.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("bill"), .firstYear = 2012,
                                             .module = QStringLiteral("PURCHASE"),
                                             .reports = {QStringLiteral("rptpurchaseentry.rpt")},
                                             .previewsInDesk = true});
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    // The rows hang together by code: note 500 is Ginno 7 of supplier 20 against order 45, its
    // PURCHASEBAL equals its okqty so nothing of it is billed yet, the items lead to heading 7 for
    // their duty rates, and supplier 20 names ledger 61 as its tdscode. Changing a code here means
    // changing it in the values typed below as well.
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E, M, stopscreen) VALUES ('N', 'N', 'N');"
        "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2);"
        "INSERT INTO ClientMaster (ClientCode, Name, Address, Place) VALUES "
        "(3, 'TAVRIN ENGINEERING PVT. LTD.', 'Plot 7, MIDC Bhosari', 'Pune 411026');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city, Address, exapp, supptype, tdsrate, tdscode) VALUES "
        "(20, 'Steel Traders', 'Supplier', 'Nasik', 'Satpur MIDC', 1, 'Manufacturer', 2, 61);"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES "
        "(60, 'Purchase VAT 12.5%', 'PurchaseDuties & Taxes', 12.5);"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, TAXNAME) VALUES (61, 'TDS Payable', 'Ledger', NULL), "
        "(70, 'Excise Duty Rec.', 'Ledger', 'Excise Duty Rec.'), (71, 'Edu.Cess Rec.', 'Ledger', 'Edu.Cess Rec.'), "
        "(72, 'H.Edu.Cess Rec.', 'Ledger', 'H.Edu.Cess Rec.');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, groupcode) VALUES (80, 'Purchase A/c', 'Ledger', 7);"
        "INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, cenvat, edcess, hedecess) VALUES (7, '7208', 'Flat', 10, 2, 1);"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG');"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, chptcode) VALUES "
        "(200, 'RM-10', 'MS Round 10 mm', 2, 62.5, 7), (201, 'RM-20', 'MS Round 20 mm', 2, 64, 7);"
        "INSERT INTO GINHead (entryno, Ginno, Ginno1, Gindate, chlnno, chlndt, supCode, pono, podt, entrytype, clientcode) "
        "VALUES (500, 7, 7, '2012-06-20', 'DC-7', '2012-06-19', 20, '45', '2012-06-15', 'AgPO', 3);"
        "INSERT INTO GINdetl (entryno, ginno, srno, materialcode, POSRNO, okqty, PURCHASEBAL, Rate, REM, unitcode) VALUES "
        "(500, 7, 1, 200, 1, 400, 400, 62.5, 'N', 2), (500, 7, 2, 201, 2, 250, 250, 64, 'N', 2)"));
    // The note's date, 20 June, and the bill's, 25 June, both fall inside this working month.
    run::MonthStartDate = rt::Date::fromYmd(2012, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2012, 6, 30);

    forms::testing::DialogScript script;
    frmPurchase &f = desk.open<frmPurchase>();
    f.Command1[0]->raiseClick();
    f.txtCustName->setText(QStringLiteral("Steel Traders"));
    // The supplier's name is set as plain text with no lookup run, so the party code a lookup
    // would supply is set by hand; 20 is Steel Traders in the rows above.
    run::WorkLookupPartyCode = 20;
    f.txtTcsRate->setText(QStringLiteral("2"));
    f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 25)));
    f.txtginno->setText(QStringLiteral("7"));
    f.txtbillno->setText(QStringLiteral("DC-7"));
    f.txtpono->setText(QStringLiteral("45"));
    f.txtbuyername->setText(QStringLiteral("MH-15-AB-1234"));
    f.cmbTax->setText(QStringLiteral("Purchase VAT 12.5%"));
    // Quantities and rates repeat the note's lines, 400 at 62.5 and 250 at 64, so the goods come
    // to 25000 + 16000 = 41000. The last two cells are the order line number and the note's entry
    // number.
    const char *lines[][6] = {{"MS Round 10 mm", "RM-10", "400", "62.5", "1", "500"},
                              {"MS Round 20 mm", "RM-20", "250", "64", "2", "500"}};
    for (int r = 1; r <= 2; ++r) {
        const auto &l = lines[r - 1];
        f.fa->setTextMatrix(r, frmPurchase::ColDescription, QString::fromLatin1(l[0]));
        f.fa->setTextMatrix(r, frmPurchase::ColPartNo, QString::fromLatin1(l[1]));
        f.fa->setTextMatrix(r, frmPurchase::ColQty, QString::fromLatin1(l[2]));
        f.fa->setTextMatrix(r, frmPurchase::ColUnit, QStringLiteral("KG"));
        f.fa->setTextMatrix(r, frmPurchase::ColRate, QString::fromLatin1(l[3]));
        f.fa->setTextMatrix(r, frmPurchase::ColGinNo, QStringLiteral("7"));
        f.fa->setTextMatrix(r, frmPurchase::ColGinEntry, QString::fromLatin1(l[5]));
        f.fa->setTextMatrix(r, frmPurchase::ColPoSrNo, QString::fromLatin1(l[4]));
        // The grid grows before the line is reported as edited, so an empty row already follows
        // the one just filled.
        f.fa->setRows(f.fa->Rows() + 1);
        f.lineEdited(r, frmPurchase::ColQty);
    }
    QTimer::singleShot(300, [&] {
        main.grab().save(prefix + QStringLiteral("-items.png"));
        f.showPage(true);
        // Enter in the remark builds the ledger lines, so it has to come before row 2 is filled by
        // hand.
        f.remarkEnter();
        f.faac->setTextMatrix(2, 1, QStringLiteral("Purchase A/c"));
        // The goods' ledger takes whatever is still needed to balance the page: with credits of
        // 46000 and debits of 5000 it would get 41000.00. Both totals are read before the cell is
        // written, so this amount is not counted in itself.
        f.faac->setTextMatrix(2, 2, QString::number(f.faac->creditTotal() - f.faac->debitTotal(), 'f', 2));
        f.calTotalfacc();
        QTimer::singleShot(200, [&] {
            main.grab().save(prefix + QStringLiteral("-calculation.png"));
            // Answers for the save question, the success message and the preview offer, queued in
            // that order before the click that brings them up.
            script.answer(forms::vbYes);
            script.answer(forms::vbOK);
            script.answer(forms::vbYes);
            f.Command1[0]->raiseClick();
            QTimer::singleShot(300, [&] {
                main.grab().save(prefix + QStringLiteral("-print.png"));
                application.quit();
            });
        });
    });
    // The timers above first fire inside this call. Their lambdas hold main's locals by reference,
    // which stay alive because main does not return until the loop ends.
    const int rc = application.exec();
    run::MainReportControl = nullptr;
    // Forms are released while desk, with its connection and main window, still exists.
    forms::FormRegistry::resetAll();
    run::resetRunState();
    return rc;
}

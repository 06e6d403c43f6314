// The invoice screen in a main-window-like MDI area on a demo company file: an excise invoice with
// two lines, then its calculation frame with the amounts worked out.
//   xvfb-run -a -s "-screen 0 1280x1024x24" invoice_demo /tmp/inv    (writes /tmp/inv-*.png)
#include <cstdio>
#include "common/screens.h"
#include "platform/forms/testing.h"
#include "platform/system/system.h"
#include "sales/frminvoice.h"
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

// Fills the company file and types the invoice at once, then leaves the rest to a chain of
// single-shot timers. Each step starts the next one, so the pictures are taken in order and the
// event loop can paint between them.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // The desk holds a main window, and Qt allows no widget before the application object exists.
    testsupport::DemoDesk desk(argc, argv, {.prefix = QStringLiteral("inv"), .firstYear = 2012,
                                             .module = QStringLiteral("SALES")});
    const QString &prefix = desk.prefix;
    data::Connection &db = desk.db;
    QMainWindow &main = desk.main;
    // The script clears group 1 and party codes 61 to 70 before inserting its own rows under those
    // keys, so rows already there cannot collide with them. Units, the tariff heading and the
    // ledgers are stored before the products and the invoice that refer to them.
    db.executeScript(QStringLiteral(
        "INSERT INTO Utility (E, coneedtl, discreq, discper, packreq, packper, freightreq, chkOrlavi, "
        "ckhwithoutpoinvoice) VALUES ('N', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
        "(10, 'Acme Engineering Works', 'Customer', 'Pune');"
        "INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES "
        "(50, 'VAT 12.5%', 'SalesDuties & Taxes', 12.5);"
        "DELETE FROM GroupMaster WHERE GroupCode=1; DELETE FROM PartyMaster WHERE partycode BETWEEN 61 AND 70;"
        "INSERT INTO GroupMaster (GroupCode, GroupName, naturegroup) VALUES (1, 'Sales Accounts', 'Income');"
        "INSERT INTO PartyMaster (partycode, partyname, TAXNAME, groupcode) VALUES (61, 'Excise Duty', 'Excise Duty Payble', 0), "
        "(62, 'Edu Cess', 'Edu.Cess Payble', 0), (63, 'SHE Cess', 'H.Edu.Cess Payble', 0), (70, 'Sales Account', NULL, 1);"
        "INSERT INTO PartyMaster (partycode, partyname, suptypecode, groupcode) VALUES (64, 'Discount on Sales', 4, 1), "
        "(65, 'Freight on Sales', 5, 1), (66, 'Packing on Sales', 12, 1), (67, 'Tcs on Sales', 13, 0);"
        "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG');"
        "INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, cenvat, edcess, hedecess) VALUES (1, '7307', 'Flanges', 10, 2, 1);"
        "INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, chptcode) VALUES "
        "(100, 'FL-100', 'Weld neck flange 100 NB', 1, 200, 1), (101, 'FL-150', 'Slip-on flange 150 NB', 1, 50, 1);"));
    // The find list shows the invoices of this month, so the invoice date set further down has to
    // fall between these two dates.
    run::MonthStartDate = rt::Date::fromYmd(2013, 3, 1);
    run::MonthEndDate = rt::Date::fromYmd(2013, 3, 31);
    run::YearCaption = QStringLiteral(":-01/04/2012 To 31/03/2013)");

    // The script lives in main's scope because the timer steps below use it by reference while the
    // event loop runs.
    forms::testing::DialogScript script;
    frmInvoice &f = desk.open<frmInvoice>();

    // The first press of this button starts a new entry; the same button saves it later on.
    f.Command1[0]->raiseClick();
    f.cmbcustname->setText(QStringLiteral("Acme Engineering Works"));
    f.txtvehno->setText(QStringLiteral("MH-14 AB 1234"));
    const struct {
        const char *part, *description, *qty, *rate;
    } lines[] = {{"FL-100", "Weld neck flange 100 NB", "30", "200"}, {"FL-150", "Slip-on flange 150 NB", "80", "50"}};
    int r = 1;
    for (const auto &l : lines) {
        f.fa->setTextMatrix(r, frmInvoice::ColPartNo, QString::fromLatin1(l.part));
        f.fa->setTextMatrix(r, frmInvoice::ColDescription, QString::fromLatin1(l.description));
        f.fa->setTextMatrix(r, frmInvoice::ColUnit, QStringLiteral("NOS"));
        f.fa->setTextMatrix(r, frmInvoice::ColRate, QString::fromLatin1(l.rate));
        f.fa->setTextMatrix(r, frmInvoice::ColQty, QString::fromLatin1(l.qty));
        // Called last, when the row's rate and quantity are both in place. The lines come to 30 x
        // 200 = 6000 and 80 x 50 = 4000, together 10000.
        f.lineEdited(r, frmInvoice::ColQty);
        ++r;
    }
    f.txtdiscper->setText(QStringLiteral("2"));
    f.txtpackper->setText(QStringLiteral("1"));
    f.txtVatPer->setText(QStringLiteral("12.5"));
    f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
    f.txtTcsRate->setText(QStringLiteral("1"));
    f.txtfreight->setText(QStringLiteral("500"));
    f.txttariffhead->setText(QStringLiteral("7307"));
    // The 20th lies inside the March 2013 set above, which is what lets the month's list find the
    // invoice after saving.
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2013, 3, 20)));

    // Nothing in here runs until desk.exec() below starts the event loop; the delay gives the
    // window time to appear and paint before it is grabbed. The captured references stay valid
    // because main's locals live until exec returns.
    QTimer::singleShot(300, [&] {
        main.grab().save(prefix + QStringLiteral("-items.png"));
        f.Command6->raiseClick();
        f.chargesDone();
        f.faac->setTextMatrix(2, 1, QStringLiteral("Sales Account"));
        // The sales ledger takes the goods value of the two lines, 6000 + 4000.
        f.faac->setTextMatrix(2, 3, QStringLiteral("10000"));
        // The cells were written from code, so the totals are worked out again by an explicit
        // call.
        f.calTotalfacc();
        QTimer::singleShot(200, [&] {
            main.grab().save(prefix + QStringLiteral("-amounts.png"));
            // Saved (the preview declined), then found in the month's list and shown.
            script.answer(forms::vbYes);
            // Answers are used up in the order they are queued, so all three must be in place
            // before the click that brings up the boxes: Yes to saving, OK to the message, No to
            // the preview.
            script.answer(forms::vbOK);
            script.answer(forms::vbNo);
            f.Command1[0]->raiseClick();
            f.Command1[3]->raiseClick();
            QTimer::singleShot(200, [&] {
                main.grab().save(prefix + QStringLiteral("-find.png"));
                // Selecting the first row and calling the handler directly stands in for the
                // user's choice in the list.
                f.MSFlexGrid2->Select(1, 1);
                f.findListChoose();
                QTimer::singleShot(200, [&] {
                    main.grab().save(prefix + QStringLiteral("-shown.png"));
                    // The prompts go to the error output, so a run whose pictures look wrong also
                    // tells what the screen said.
                    for (const auto &m : script.messages())
                        std::fprintf(stderr, "%s\n", m.prompt.toStdString().c_str());
                    // The forms are reset while the application still exists; f must not be used
                    // after this.
                    forms::FormRegistry::resetAll();
                    application.quit();
                });
            });
        });
    });
    return desk.exec();
}

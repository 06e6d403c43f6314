// The guide's first day, from an empty program folder: the first start, the sign-in, the ledgers
// the guide names made in the party master screen, the customer's order through the sales order
// screen, an excise invoice against it through the invoice screen, then a receipt into Cash and a
// payment out of it through the voucher screen. The ledgers are the ones the invoice and the
// vouchers look for: the invoice posts its duty to them and the books balance; its line carries
// its quantity (the first start's setting), so the order is served and the stock moves.

#include "app/firststart.h"
#include "app/frmclientselect.h"
#include "app/frmlogin.h"
#include "app/frmmain1.h"
#include "app/frmyearselection.h"
#include "app/modules/modulescreens.h"
#include "app/startup.h"
#include "common/stockonhand.h"
#include "accounts/frmrecptissueent.h"
#include "masters/frmpartymaster.h"
#include "platform/forms/form.h"
#include "platform/runtime/functions.h"
#include "accounts/accountgrid.h"
#include "sales/frminvoice.h"
#include "sales/frmpo.h"
#include "sales/invoicepostings.h"
#include "state/runstate.h"
#include "tests/app/firstdayfixture.h"

#include <QTest>
#include <QToolButton>

using namespace shelltest;

namespace {

class FirstDayTest : public FirstDayDesk {};

TEST_F(FirstDayTest, FromAnEmptyFolderToAnExciseInvoiceAReceiptAndAPaymentWithTheBooksBalanced)
{
    firstStartAndSignIn();
    registerModuleScreens();
    data::Connection &db = run::CompanyConnection();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT chkchallannoitemwise FROM Utility")).toString(), QStringLiteral("Y"));

    // The guide's ledgers, made in the party master; its first save makes the 25 standard ones.
    ledger(QStringLiteral("Cash"), QStringLiteral("Cash-in-Hand"), QStringLiteral("Other"));
    ledger(QStringLiteral("Sales"), QStringLiteral("Sales Accounts"), QStringLiteral("Other"));
    ledger(QStringLiteral("Excise Duty"), QStringLiteral("Duties & Taxes"), QStringLiteral("Other"),
           QStringLiteral("Excise Duty Payble"));
    ledger(QStringLiteral("Education Cess"), QStringLiteral("Duties & Taxes"), QStringLiteral("Other"),
           QStringLiteral("Edu.Cess Payble"));
    ledger(QStringLiteral("Higher Education Cess"), QStringLiteral("Duties & Taxes"), QStringLiteral("Other"),
           QStringLiteral("H.Edu.Cess Payble"));
    ledger(QStringLiteral("VAT 12.5%"), QStringLiteral("Duties & Taxes"), QStringLiteral("SalesDuties & Taxes"),
           QStringLiteral("Output VAT @ 12.5%"), QStringLiteral("12.5"));
    ledger(QStringLiteral("Acme Engineering"), QStringLiteral("Sundry Debtors"), QStringLiteral("Customer"));
    ledger(QStringLiteral("Steel Traders"), QStringLiteral("Sundry Creditors"), QStringLiteral("Supplier"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE suptypecode BETWEEN 1 AND 25")).toLong(), 25);

    // What the invoice looks its duty ledgers up by finds the guide's ledgers.
    const sales::InvoiceLedgers found = sales::InvoiceLedgers::read(db);
    EXPECT_EQ(found.duty, QStringLiteral("Excise Duty"));
    EXPECT_EQ(found.eduCess, QStringLiteral("Education Cess"));
    EXPECT_EQ(found.heduCess, QStringLiteral("Higher Education Cess"));
    // The vouchers' ACCOUNT lists the ledgers of the cash and bank groups: Cash is one.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM PartyMaster p JOIN GroupMaster g ON p.groupcode = g.GroupCode "
                                       "WHERE g.GroupName = 'Cash-in-Hand' AND p.partyname = 'Cash'"))
                  .toLong(),
              1);

    // Units, the tariff heading with its duty rates, the item and its opening stock (steps 1, 2,
    // 6 and 8 of the guide, written as their screens write them).
    db.execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS')"));
    db.execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, cenvat, edcess, hedecess) VALUES "
                              "(1, '7307', 'Flanges', 10, 2, 1)"));
    db.execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, chptcode, "
                              "producttype1) VALUES (100, 'FL-100', 'Flange 100 NB', 1, 200, 1, 'Finish goods')"));
    db.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (100, ?, 50)"),
               {rt::Variant(run::YearStartDate)});
    const int acme = int(db.scalar(QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname = 'Acme Engineering'")).toLong());

    // The customer's order, through the sales order screen.
    {
        frmPO &po = screen<frmPO>();
        po.Command1[0]->raiseClick();
        pickInLookup(QStringLiteral("Acme"));
        po.cmdcustname->raiseClick();
        po.txtPO->setText(QStringLiteral("PO-1"));
        po.fa->Select(1, frmPO::ColItemCode);
        pickInLookup(QStringLiteral("Flange"));
        po.fa->cellButton()->click();
        editCell(po.fa, 1, frmPO::ColQty, QStringLiteral("10"));
        dialogs->clear();
        po.Command1[0]->raiseClick();
        ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM PODetail WHERE productcode = 100")).toLong(), 1)
            << prompts().join(QLatin1Char('|')).toStdString();
        closeScreens();
        dialogs = std::make_unique<forms::testing::DialogScript>();
    }

    // The excise invoice against it: 4 of the 10, the duty from the tariff heading, VAT 12.5%, the
    // sales ledger picked into the line below the customer's.
    frmInvoice &f = screen<frmInvoice>();
    f.Command1[0]->raiseClick();
    f.cmbInvType->setText(QStringLiteral("Excise Invoice"));
    f.cmbInvTypeClick();
    f.cmbcustname->setText(QStringLiteral("Acme Engineering"));
    run::WorkPartyCode = acme;
    f.cmbPo->setText(QStringLiteral("PO-1"));   // the order's number: its open lines are offered
    pickInLookup(QString(""));
    f.fa->Select(1, frmInvoice::ColPartNo);
    f.fa->cellButton()->click();
    ASSERT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), QStringLiteral("FL-100")) << prompts().join(QLatin1Char('|')).toStdString();
    editCell(f.fa, 1, frmInvoice::ColQty, QStringLiteral("4"));
    f.txttariffhead->setText(QStringLiteral("7307"));
    f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
    f.SAVEfillaccountgridnew();
    const double rest = f.faac->debitTotal() - f.faac->creditTotal();
    const int r = f.faac->Rows();
    f.faac->setRows(r + 1);
    f.faac->setTextMatrix(r, accounts::AccountGrid::MarkerCol, QStringLiteral("TO"));
    f.faac->setTextMatrix(r, accounts::AccountGrid::ParticularsCol, QStringLiteral("Sales"));
    f.faac->setTextMatrix(r, accounts::AccountGrid::CreditCol, rt::CStr(rest));
    f.calTotalfacc();
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbOK);
    dialogs->answer(forms::vbNo);
    f.Command1[0]->raiseClick();
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM InvHead WHERE entrytype = 'Invoice'")).toLong(), 1)
        << prompts().join(QLatin1Char('|')).toStdString();

    // The books balance, the duty is on the guide's duty ledger, the line carries its quantity and
    // serves the order.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT round(sum(coalesce(DR, 0)) - sum(coalesce(CR, 0)), 2) FROM account"))
                  .toDouble(),
              0.0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM account a JOIN PartyMaster p ON p.partycode = a.ledgercode "
                                       "WHERE p.partyname = 'Excise Duty'")).toLong(),
              1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum(Quantity) FROM InvDtl")).toDouble(), 4.0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT BalQty FROM PODetail WHERE productcode = 100")).toDouble(), 6.0);
    // The stock moved: 50 opening, 4 invoiced.
    EXPECT_EQ(stock::onHand(db, 100, rt::Today()), 46.0);
    closeScreens();
    dialogs = std::make_unique<forms::testing::DialogScript>();

    // The customer's receipt into Cash: a key in ACCOUNT offers the cash and bank ledgers.
    frmRecptIssueEnt &v = screen<frmRecptIssueEnt>();
    v.Command1[0]->raiseClick();
    pickInLookup(QStringLiteral("Cash"));
    v.cmbTax1->SetFocus();
    QTest::keyClick(v.cmbTax1->inner(), Qt::Key_C);
    QCoreApplication::processEvents();
    ASSERT_EQ(v.cmbTax1->Text(), QStringLiteral("Cash")) << prompts().join(QLatin1Char('|')).toStdString();
    using Col = frmRecptIssueEnt::BillCol;
    v.fa->setTextMatrix(1, Col::LedgerCol, QStringLiteral("Acme Engineering"));
    v.fa->setTextMatrix(1, Col::CrDrCol, QStringLiteral("Cr"));
    v.fa->setTextMatrix(1, Col::TypeCol, QStringLiteral("On A/c"));
    v.fa->setTextMatrix(1, Col::AmountCol, QStringLiteral("500"));
    v.fa->AfterEdit(1, Col::AmountCol);
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbNo);
    v.Command1[0]->raiseClick();
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM PayRecHeader")).toLong(), 1)
        << prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT round(sum(coalesce(DR, 0)) - sum(coalesce(CR, 0)), 2) FROM account"))
                  .toDouble(),
              0.0)
        << "the books balance after the receipt";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM account a JOIN PartyMaster p ON p.partycode = a.ledgercode "
                                       "WHERE p.partyname = 'Cash' AND a.DR = 500")).toLong(),
              1);

    // A payment out of Cash to the supplier.
    closeScreens();
    dialogs = std::make_unique<forms::testing::DialogScript>();
    frmRecptIssueEnt &pay = screen<frmRecptIssueEnt>();
    pay.Command1[0]->raiseClick();
    pay.optissue->setValue(true);
    pay.optissue->raiseClick();
    pickInLookup(QStringLiteral("Cash"));
    pay.cmbTax1->SetFocus();
    QTest::keyClick(pay.cmbTax1->inner(), Qt::Key_C);
    QCoreApplication::processEvents();
    pay.fa->setTextMatrix(1, Col::LedgerCol, QStringLiteral("Steel Traders"));
    pay.fa->setTextMatrix(1, Col::CrDrCol, QStringLiteral("Dr"));
    pay.fa->setTextMatrix(1, Col::TypeCol, QStringLiteral("On A/c"));
    pay.fa->setTextMatrix(1, Col::AmountCol, QStringLiteral("300"));
    pay.fa->AfterEdit(1, Col::AmountCol);
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbNo);
    pay.Command1[0]->raiseClick();
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM PayRecHeader")).toLong(), 2)
        << prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(entrytype, ',') FROM (SELECT entrytype FROM PayRecHeader "
                                       "ORDER BY entryno)")).toString(),
              QStringLiteral("R,I"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT round(sum(coalesce(DR, 0)) - sum(coalesce(CR, 0)), 2) FROM account"))
                  .toDouble(),
              0.0)
        << "the books balance after the payment";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM account a JOIN PartyMaster p ON p.partycode = a.ledgercode "
                                       "WHERE p.partyname = 'Cash' AND a.CR = 300")).toLong(),
              1);
}

} // namespace

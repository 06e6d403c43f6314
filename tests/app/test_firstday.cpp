// The guide's first day, from an empty program folder: the first start, the sign-in, the groups,
// ledgers, units, tariff headings and items the guide names made through their master screens,
// the customer's order through the sales order screen, an excise invoice against it, a supplier's
// order, its goods inward note and the purchase bill passing it, then a receipt into Cash and a
// payment out of it through the voucher screen. The ledgers are the ones the invoice, the bill and
// the vouchers look for: each document posts, the trial balance agrees and the stock moves.

#include "app/firststart.h"
#include "app/frmclientselect.h"
#include "app/frmlogin.h"
#include "app/frmmain1.h"
#include "app/frmyearselection.h"
#include "app/modules/modulescreens.h"
#include "app/startup.h"
#include "common/stockonhand.h"
#include "accounts/frmgroupmaster.h"
#include "accounts/frmrecptissueent.h"
#include "accounts/trialbalance.h"
#include "masters/frmpartymaster.h"
#include "masters/frmproductmast.h"
#include "masters/frmtarrifheadingmaster.h"
#include "masters/frmunitmaster.h"
#include "purchase/frmginentry.h"
#include "purchase/frmpoissue.h"
#include "purchase/frmpurchase.h"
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

class FirstDayTest : public FirstDayDesk {
protected:
    // A box whose value comes from a lookup: its first letter typed, the row `search` finds picked.
    void pickByKey(forms::Form &f, forms::Control *box, const QString &search)
    {
        pickInLookup(search);
        box->SetFocus();
        type_(box, search.left(1));
        reactivate(f);
    }
    void saved(forms::Control *save, const QString &what)
    {
        dialogs->clear();
        save->raiseClick();
        ASSERT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")}) << what.toStdString();
    }
    // GROUP MASTER: ADD, the name, "Under" through its lookup, the nature, SAVE.
    void group(const QString &name, const QString &under, const QString &nature)
    {
        frmGROUPmaster &f = screen<frmGROUPmaster>();
        f.Command1[0]->raiseClick();
        f.txtGradeName->setText(name);
        pickByKey(f, f.txtunder, under);
        f.txtngroup->setText(nature);
        saved(f.Command1[0], name);
    }
    void unit(const QString &name)
    {
        frmUnitMaster &f = screen<frmUnitMaster>();
        f.Command1[0]->raiseClick();
        f.txtUnitName->setText(name);
        saved(f.Command1[0], name);
    }
    void tariff(const QString &number, const QString &name, const QString &unitName, const QString &duty)
    {
        frmTarrifHeadingMaster &f = screen<frmTarrifHeadingMaster>();
        f.Command1[0]->raiseClick();
        f.txttarrifno->setText(number);
        f.txtChptName->setText(name);
        f.cmbUnit->setText(unitName);
        f.txtExcise->setText(duty);
        f.txtEdCess->setText(QStringLiteral("2"));
        f.txtHedCess->setText(QStringLiteral("1"));
        saved(f.Command1[0], number);
    }
    // ITEM MASTER: the unit, tariff heading and group (the item's type) through their lookups.
    void item(const QString &partNo, const QString &description, const QString &unitName, const QString &heading,
              const QString &type, const QString &rate, const QString &opening)
    {
        frmProductmast &f = screen<frmProductmast>();
        f.Command1[0]->raiseClick();
        f.TXTPARTNO->setText(partNo);
        f.TXTDESC->setText(description);
        pickByKey(f, f.cmbUnit, unitName);
        pickByKey(f, f.cmbTarrifNo, heading);
        f.txtrate->setText(rate);
        f.txtOpeningStocks->setText(opening);
        pickByKey(f, f.cmbGroup, type);
        ASSERT_EQ(f.cmbGroup->Text(), type);
        saved(f.Command1[0], partNo);
    }
    double sql(const char *statement) { return run::CompanyConnection().scalar(QString::fromLatin1(statement)).toDouble(); }
    // Every ledger line of the file: debits less credits, in paise.
    long long booksDifference()
    {
        return std::llround(sql("SELECT round(sum(coalesce(DR, 0)) - sum(coalesce(CR, 0)), 2) FROM account") * 100);
    }
    void freshScript()
    {
        closeScreens();
        dialogs = std::make_unique<forms::testing::DialogScript>();
    }
};

TEST_F(FirstDayTest, FromAnEmptyFolderThroughTheMasterScreensToAnInvoiceABillAReceiptAndAPayment)
{
    firstStartAndSignIn();
    registerModuleScreens();
    data::Connection &db = run::CompanyConnection();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT chkchallannoitemwise FROM Utility")).toString(), QStringLiteral("Y"));

    // The item types the order screens list by, as groups (steps 5 and 6 of the guide).
    group(QStringLiteral("Finish goods"), QStringLiteral("Current Assets"), QStringLiteral("Assets"));
    group(QStringLiteral("Raw Material"), QStringLiteral("Current Assets"), QStringLiteral("Assets"));

    // The guide's ledgers, made in the party master; its first save makes the 25 standard ones.
    ledger(QStringLiteral("Cash"), QStringLiteral("Cash-in-Hand"), QStringLiteral("Other"));
    ledger(QStringLiteral("Sales"), QStringLiteral("Sales Accounts"), QStringLiteral("Other"));
    ledger(QStringLiteral("Purchase"), QStringLiteral("Purchase Accounts"), QStringLiteral("Other"));
    ledger(QStringLiteral("Excise Duty"), QStringLiteral("Duties & Taxes"), QStringLiteral("Other"),
           QStringLiteral("Excise Duty Payble"));
    ledger(QStringLiteral("Education Cess"), QStringLiteral("Duties & Taxes"), QStringLiteral("Other"),
           QStringLiteral("Edu.Cess Payble"));
    ledger(QStringLiteral("Higher Education Cess"), QStringLiteral("Duties & Taxes"), QStringLiteral("Other"),
           QStringLiteral("H.Edu.Cess Payble"));
    ledger(QStringLiteral("Cenvat Duty"), QStringLiteral("Current Assets"), QStringLiteral("Other"),
           QStringLiteral("Excise Duty Rec."));
    ledger(QStringLiteral("Cenvat Education Cess"), QStringLiteral("Current Assets"), QStringLiteral("Other"),
           QStringLiteral("Edu.Cess Rec."));
    ledger(QStringLiteral("Cenvat Higher Education Cess"), QStringLiteral("Current Assets"), QStringLiteral("Other"),
           QStringLiteral("H.Edu.Cess Rec."));
    ledger(QStringLiteral("VAT 12.5%"), QStringLiteral("Duties & Taxes"), QStringLiteral("SalesDuties & Taxes"),
           QStringLiteral("Output VAT @ 12.5%"), QStringLiteral("12.5"));
    ledger(QStringLiteral("Input VAT 12.5%"), QStringLiteral("Duties & Taxes"), QStringLiteral("PurchaseDuties & Taxes"),
           QStringLiteral("Input VAT @ 12.5%"), QStringLiteral("12.5"));
    ledger(QStringLiteral("Acme Engineering"), QStringLiteral("Sundry Debtors"), QStringLiteral("Customer"));
    ledger(QStringLiteral("Steel Traders"), QStringLiteral("Sundry Creditors"), QStringLiteral("Supplier"), {}, {},
           QStringLiteral("Manufacturer"));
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

    // Units, the tariff headings with their duty rates, the items with their opening stock
    // (steps 1, 2, 6 and 8 of the guide), each through its master screen.
    unit(QStringLiteral("NOS"));
    unit(QStringLiteral("KGS"));
    tariff(QStringLiteral("7307"), QStringLiteral("Flanges"), QStringLiteral("NOS"), QStringLiteral("10"));
    tariff(QStringLiteral("7214"), QStringLiteral("Bars and rods"), QStringLiteral("KGS"), QStringLiteral("10"));
    item(QStringLiteral("FL-100"), QStringLiteral("Flange 100 NB"), QStringLiteral("NOS"), QStringLiteral("7307"),
         QStringLiteral("Finish goods"), QStringLiteral("200"), QStringLiteral("50"));
    item(QStringLiteral("RM-20"), QStringLiteral("MS Round 20 mm"), QStringLiteral("KGS"), QStringLiteral("7214"),
         QStringLiteral("Raw Material"), QStringLiteral("40"), QStringLiteral("0"));
    const int flange = int(sql("SELECT ProductCode FROM ProductMaster WHERE PartNo = 'FL-100'"));
    const int round20 = int(sql("SELECT ProductCode FROM ProductMaster WHERE PartNo = 'RM-20'"));
    ASSERT_GT(flange, 0);
    ASSERT_GT(round20, 0);
    EXPECT_EQ(stock::onHand(db, flange, rt::Today()), 50.0) << "the opening stock typed in the item master";
    freshScript();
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
        ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM PODetail WHERE productcode = ?"), {flange}).toLong(), 1)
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
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT BalQty FROM PODetail WHERE productcode = ?"), {flange}).toDouble(), 6.0);
    // The stock moved: 50 opening, 4 invoiced.
    EXPECT_EQ(stock::onHand(db, flange, rt::Today()), 46.0);
    freshScript();

    // The supplier's order for the raw material, through the supplier order screen.
    {
        frmPOIssue &o = screen<frmPOIssue>();
        o.Command1[0]->raiseClick();
        pickInLookup(QStringLiteral("Steel"));
        o.cmdcustname->raiseClick();
        o.txtPO->setText(QStringLiteral("SO-1"));
        pickInCell(o.fa, 1, frmPOIssue::ColPartNo, QStringLiteral("MS Round"));
        editCell(o.fa, 1, frmPOIssue::ColQty, QStringLiteral("100"));
        pickByKey(o, o.cmbTax, QStringLiteral("Input VAT"));
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        dialogs->answer(forms::vbOK);
        dialogs->answer(forms::vbNo);
        o.Command1[0]->raiseClick();
        ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM PODetail WHERE productcode = ?"), {round20}).toLong(), 1)
            << prompts().join(QLatin1Char('|')).toStdString();
    }
    freshScript();

    // The goods inward note against it: the bill passes goods received (the first start's
    // settings track notes), so the note comes first.
    {
        frmGINEntry &g = screen<frmGINEntry>();
        g.Command1[0]->raiseClick();
        pickInLookup(QStringLiteral("Steel"));
        g.cmdcustname->raiseClick();
        g.txtChallnNo->setText(QStringLiteral("DC-1"));
        pickInCell(g.fa, 1, frmGINEntry::ColItemCode, QStringLiteral("RM-20"));
        editCell(g.fa, 1, frmGINEntry::ColChlnQty, QStringLiteral("100"));
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        dialogs->answer(forms::vbOK);
        dialogs->answer(forms::vbNo);
        g.Command1[0]->raiseClick();
        ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM GINHead")).toLong(), 1)
            << prompts().join(QLatin1Char('|')).toStdString();
    }
    // With the first start's settings the stock comes in with the bill, not with the note
    // ("INVENTRY EFFECT PURCHASE OR GIN " is "N").
    EXPECT_EQ(stock::onHand(db, round20, rt::Today()), 0.0);
    freshScript();

    // The purchase bill passing the note: the supplier, "Select GIN ", the note's line, the ledger
    // lines built by Enter in the remark and the goods' Purchase ledger taking what is left.
    {
        frmPurchase &b = screen<frmPurchase>();
        b.Command1[0]->raiseClick();
        pickInLookup(QStringLiteral("Steel"));
        int enter = forms::vbKeyReturn;
        b.txtCustName->KeyPress(enter);
        reactivate(b);
        pickInLookup(QString(""));
        b.cmdClick->raiseClick();
        reactivate(b);
        EXPECT_EQ(b.cmbTax->Text(), QStringLiteral("Input VAT 12.5%")) << "the order's tax ledger comes with the note";
        b.fa->Select(1, frmPurchase::ColDescription);
        pickInLookup(QStringLiteral("MS Round"));
        b.fa->cellButton()->click();
        reactivate(b);
        ASSERT_EQ(b.fa->TextMatrix(1, frmPurchase::ColQty), QStringLiteral("100")) << prompts().join(QLatin1Char('|')).toStdString();
        b.showPage(true);
        b.txtremark->SetFocus();
        enter = forms::vbKeyReturn;
        b.txtremark->KeyPress(enter);
        b.faac->setTextMatrix(2, accounts::AccountGrid::ParticularsCol, QStringLiteral("Purchase"));
        b.faac->setTextMatrix(2, accounts::AccountGrid::DebitCol, QStringLiteral("0"));
        b.calTotalfacc();
        b.faac->setTextMatrix(2, accounts::AccountGrid::DebitCol,
                              QString::number(b.faac->creditTotal() - b.faac->debitTotal(), 'f', 2));
        b.calTotalfacc();
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        dialogs->answer(forms::vbOK);
        dialogs->answer(forms::vbNo);
        b.Command1[0]->raiseClick();
        ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype = 'SupPurchase'")).toLong(), 1)
            << prompts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(booksDifference(), 0) << "the books balance after the bill";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM account a JOIN PartyMaster p ON p.partycode = a.ledgercode "
                                       "WHERE p.partyname = 'Cenvat Duty' AND a.DR > 0")).toLong(),
              1)
        << "the bill's duty on the guide's Cenvat ledger";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT PURCHASEBAL FROM GinDetl")).toDouble(), 0.0) << "the note is billed";
    EXPECT_EQ(stock::onHand(db, round20, rt::Today()), 100.0) << "the bill received the goods";
    freshScript();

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
    // The trial balance agrees to the paisa, every ledger under a group.
    const accounts::TrialBalance tb = accounts::buildTrialBalance(db, run::YearEndDate);
    EXPECT_EQ(tb.debit, tb.credit);
    EXPECT_GT(tb.debit, 0);
    for (const accounts::TrialRow &row : tb.rows)
        EXPECT_FALSE(row.kind == accounts::TrialRow::Heading && row.key == QLatin1String(accounts::UngroupedName))
            << "a ledger outside the groups";
    EXPECT_EQ(stock::onHand(db, flange, rt::Today()), 46.0);
    EXPECT_EQ(stock::onHand(db, round20, rt::Today()), 100.0);
}

} // namespace

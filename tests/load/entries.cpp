/*
 * Fills the entry screens with the figures of one document each, as a clerk would type them, and
 * leaves the saving to the caller. Each enter function first brings its screen into a new entry,
 * then sets the mode flags, the head fields and the first line of the grid, and the accounting
 * screens also get a ledger that balances. Since the fields are simply written over, an entry can
 * be run again with the same figures after it was cut short. Amounts go through paise, so that
 * lines, totals and ledger agree to the second decimal.
 */
#include "tests/load/entries.h"

#include "platform/grid/flexgrid.h"

#include "accounts/accountgrid.h"
#include "accounts/frmjv.h"
#include "accounts/frmrecptissueent.h"
#include "excise/frmplacredit.h"
#include "payroll/frmpayslipentry.h"
#include "production/frmwip.h"
#include "sales/frmpo.h"
#include "jobwork/frmdeliverychallan.h"
#include "jobwork/frmmaterialreceipt.h"
#include "stores/frmissueslip.h"
#include "stores/frmtransferstock.h"
#include "platform/runtime/functions.h"
#include "purchase/frmginentry.h"
#include "purchase/frmpurchase.h"
#include "sales/frminvoice.h"

#include <cmath>

namespace load {

// Rounds to two decimals, halves away from zero: 12.346 becomes 1234.6, then 1235, then 12.35.
double paise(double amount) { return std::round(amount * 100) / 100; }

namespace {

// Cuts the ISO text by position, so it relies on the form yyyy-mm-dd: "2012-06-15" gives
// "15/06/2012".
QString ddmmyyyy(const rt::Date &d) { return d.toIso().mid(8, 2) + '/' + d.toIso().mid(5, 2) + '/' + d.toIso().left(4); }

// A document's line grid as a new entry leaves it: two empty lines.
void emptyLines(grid::FlexGrid &g, int columns)
{
    // Row 0 holds the headings, so three rows make two lines. The cells are blanked one by one so
    // that no text of the document before stays in a column the new one does not write.
    g.setRows(3);
    for (int c = 0; c < columns; ++c) {
        g.setTextMatrix(1, c, QString());
        g.setTextMatrix(2, c, QString());
    }
}

} // namespace

// Has two endings: with a tax the screen's own procedure builds the ledger and
// balanceInvoiceLedger completes it; without one the two ledger lines are written here by hand.
void enterInvoice(frmInvoice &f, const InvoiceFigures &v)
{
    // A first button that already reads SAVE means that an entry is open, for instance when the
    // entry is being repeated. It is then left alone, since pressing it would ask for a save. The
    // other enter functions open with the same test.
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1_Click(0);
    f.cmbInvType->setText(QStringLiteral("Excise Invoice"));
    // The text is set from code, so the click procedure is called as well, to do what a choice
    // from the list would do.
    f.cmbInvTypeClick();
    f.cmbcustname->setText(v.customer);
    f.DTPicker1->setValue(rt::Variant(v.date));
    // Rounded once and then used for the line, the net amount and both ledger sides, so they
    // cannot differ: 3 at 10.333 is 30.999 and goes in everywhere as 31.
    const double amount = paise(v.quantity * v.rate);
    f.fa->setRows(2);
    f.fa->setTextMatrix(1, frmInvoice::ColPartNo, v.partNo);
    f.fa->setTextMatrix(1, frmInvoice::ColDescription, v.description);
    f.fa->setTextMatrix(1, frmInvoice::ColQty, rt::CStr(v.quantity));
    f.fa->setTextMatrix(1, frmInvoice::ColUnit, v.unit);
    f.fa->setTextMatrix(1, frmInvoice::ColRate, rt::CStr(v.rate));
    f.fa->setTextMatrix(1, frmInvoice::ColAmount, rt::CStr(amount));
    // The order goes into the head and into the line, and the line also names which line of the
    // order it fills.
    if (!v.order.isEmpty()) {
        f.cmbPo->setText(v.order);
        f.fa->setTextMatrix(1, frmInvoice::ColPoNo, v.order);
        f.fa->setTextMatrix(1, frmInvoice::ColPoSrNo, v.orderLine);
    }
    // This branch returns early, so it has to set the mode flags itself, as the end of the
    // function does for an invoice without tax.
    if (!v.tax.isEmpty()) {
        f.calTotal();   // drops the tax ledger of the lines before: it is chosen after them
        f.cmbTax->setText(v.tax);
        f.txttariffhead->setText(v.tariff);
        balanceInvoiceLedger(f, v.salesLedger);
        f.AddMode = true;
        f.EditMode = false;
        return;
    }
    f.calTotal();
    // Written after calTotal, so that this figure is the one that stays in the field.
    f.txtnetamount->setText(QString::number(amount, 'f', 2));
    // The headings and two lines: the customer debited in column 2 and the sales ledger credited
    // in column 3 with the same amount. The opposite column of each is blanked so that no older
    // figure counts on the wrong side.
    f.faac->setRows(3);
    f.faac->setTextMatrix(1, 0, QStringLiteral("BY"));
    f.faac->setTextMatrix(1, 1, v.customer);
    f.faac->setTextMatrix(1, 2, rt::CStr(amount));
    f.faac->setTextMatrix(1, 3, QString());
    f.faac->setTextMatrix(2, 0, QStringLiteral("TO"));
    f.faac->setTextMatrix(2, 1, v.salesLedger);
    f.faac->setTextMatrix(2, 2, QString());
    f.faac->setTextMatrix(2, 3, rt::CStr(amount));
    f.AddMode = true;
    f.EditMode = false;
}

// Lets the screen build its ledger lines and credits whatever is still open to the sales ledger.
// If the customer is debited 1124 and the taxes are credited 124, the added line takes 1000. It
// needs the tax and the lines entered first.
void balanceInvoiceLedger(frmInvoice &f, const QString &salesLedger)
{
    f.SAVEfillaccountgridnew();
    const double rest = paise(f.faac->debitTotal() - f.faac->creditTotal());
    // Rows count from 0, so the old row count is the index of the row about to be added; the grid
    // must grow before that row is written.
    const int r = f.faac->Rows();
    f.faac->setRows(r + 1);
    f.faac->setTextMatrix(r, accounts::AccountGrid::MarkerCol, QStringLiteral("TO"));
    f.faac->setTextMatrix(r, accounts::AccountGrid::ParticularsCol, salesLedger);
    f.faac->setTextMatrix(r, accounts::AccountGrid::CreditCol, rt::CStr(rest));
    // Run again because the added line has changed the credit side.
    f.calTotalfacc();
}

// Enters a single line received in full: the challan quantity and the accepted quantity are the
// same and the rejected one is 0, so accepted and rejected add up to the challan.
void enterInward(frmGINEntry &f, const InwardFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1_Click(0);
    f.cmbCustName->setText(v.supplier);
    f.txtChallnNo->setText(v.challan);
    f.txtPO->setText(v.order);
    f.dtpgindt->setValue(rt::Variant(v.date));
    f.dtpchallndt->setValue(rt::Variant(v.challanDate));
    f.dtppodt->setValue(rt::Variant(v.orderDate));
    f.fa->setRows(2);
    f.fa->setTextMatrix(1, frmGINEntry::ColItemCode, v.itemCode);
    f.fa->setTextMatrix(1, frmGINEntry::ColDescription, v.description);
    f.fa->setTextMatrix(1, frmGINEntry::ColPoQty, rt::CStr(v.orderQuantity));
    f.fa->setTextMatrix(1, frmGINEntry::ColRate, rt::CStr(v.rate));
    f.fa->setTextMatrix(1, frmGINEntry::ColChlnQty, rt::CStr(v.quantity));
    f.fa->setTextMatrix(1, frmGINEntry::ColRejQty, QStringLiteral("0"));
    f.fa->setTextMatrix(1, frmGINEntry::ColOkQty, rt::CStr(v.quantity));
    // The order's number and date are repeated from the head, the date here as text because the
    // grid holds strings.
    f.fa->setTextMatrix(1, frmGINEntry::ColPoNo, v.order);
    f.fa->setTextMatrix(1, frmGINEntry::ColPoDate, ddmmyyyy(v.orderDate));
    f.fa->setTextMatrix(1, frmGINEntry::ColPoSrNo, QStringLiteral("1"));
    f.fa->setTextMatrix(1, frmGINEntry::ColAmount, rt::CStr(paise(v.quantity * v.rate)));
    f.AddMode = true;
    f.EditMode = false;
}

void enterBill(frmPurchase &f, const BillFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1_Click(0);
    // This screen has mode flags of its own names; they play the part of AddMode and EditMode
    // elsewhere.
    f.AddingNewBill = true;
    f.EditingBill = false;
    f.txtCustName->setText(v.supplier);
    f.dtpEntDt->setValue(rt::Variant(v.date));
    f.dtpbilldate->setValue(rt::Variant(v.billDate));
    f.txtbillno->setText(v.billNo);
    const double amount = paise(v.quantity * v.rate);
    f.fa->setRows(2);
    f.fa->setTextMatrix(1, frmPurchase::ColSrNo, QStringLiteral("1"));
    f.fa->setTextMatrix(1, frmPurchase::ColDescription, v.description);
    f.fa->setTextMatrix(1, frmPurchase::ColPartNo, v.partNo);
    f.fa->setTextMatrix(1, frmPurchase::ColQty, rt::CStr(v.quantity));
    f.fa->setTextMatrix(1, frmPurchase::ColUnit, v.unit);
    f.fa->setTextMatrix(1, frmPurchase::ColRate, rt::CStr(v.rate));
    f.fa->setTextMatrix(1, frmPurchase::ColAmount, rt::CStr(amount));
    f.fa->setTextMatrix(1, frmPurchase::ColTotal, rt::CStr(amount));
    // The steps from here build on each other: the line total, then tariff and tax, then the
    // ledger grid opened by remarkEnter, and last the purchase line that balances it.
    f.calTotal();
    if (!v.tariff.isEmpty())
        f.txttariffhead->setText(v.tariff);
    if (!v.tax.isEmpty()) {
        f.cmbTax->setText(v.tax);
        // Setting the text alone is not a choice, so the click is raised for the screen to act on
        // the tax.
        f.cmbTax->raiseClick();
    }
    f.remarkEnter();
    // The line the screen opened takes what balances the grid (the bill's total, rounded as the
    // screen rounds it).
    f.faac->setTextMatrix(2, 1, v.purchaseLedger);
    // Both totals are read before this debit is written. With the supplier credited 1050 and a tax
    // debited 50, the purchase ledger takes 1000. Taking the difference, not quantity times rate,
    // also absorbs the screen's own rounding.
    f.faac->setTextMatrix(2, 2, rt::CStr(paise(f.faac->creditTotal() - f.faac->debitTotal())));
    f.faac->setTextMatrix(2, 3, QString());
    f.calTotalfacc();
}

// Enters a receipt or a payment, as v.payment says; the option button and the Dr or Cr of the line
// must both follow that flag.
void enterVoucher(frmRecptIssueEnt &f, const VoucherFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1_Click(0);
    f.AddMode = true;
    f.EditMode = false;
    // Emptied so that a voucher found here after the save is the one just saved; the desk reads
    // its entry number from it.
    f.ShownVoucher.reset();
    if (v.payment) {
        f.optissue->setValue(true);
        // The click is raised so that the screen switches to the chosen kind before the account
        // and the line are filled in.
        f.optissue->raiseClick();
    } else {
        f.optreceipt->setValue(true);
        f.optreceipt->raiseClick();
    }
    f.dtpEntDt->setValue(rt::Variant(v.date));
    f.cmbTax1->setText(v.account);
    f.fa->setTextMatrix(1, frmRecptIssueEnt::LedgerCol, v.party);
    // Money paid out debits the party, money received credits it.
    f.fa->setTextMatrix(1, frmRecptIssueEnt::CrDrCol, v.payment ? QStringLiteral("Dr") : QStringLiteral("Cr"));
    f.fa->setTextMatrix(1, frmRecptIssueEnt::TypeCol, QStringLiteral("On A/c"));
    f.fa->setTextMatrix(1, frmRecptIssueEnt::AmountCol, rt::CStr(v.amount));
    // The net amount comes from the line just entered, and the ledger grid is filled last, once
    // all figures are in place.
    f.CalcNetAmount();
    f.SAVEfillaccountgridnew();
}

void enterJournal(frmJV &f, const JournalFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1_Click(0);
    f.AddMode = true;
    f.EditMode = false;
    f.ShownVoucher.reset();
    // Both numbers are blanked so that those of the journal saved before are not carried into this
    // one.
    f.txtEntryno->setText(QString());
    f.txtchlnno->setText(QString());
    f.DTPicker1->setValue(rt::Variant(v.date));
    f.txtnarr->setText(QStringLiteral("Transfer"));
    f.faac->clearLines();
    // The headings, a debit line, a credit line and one line left empty. Both sides take the same
    // amount, so the journal balances.
    f.faac->setRows(4);
    f.faac->setTextMatrix(1, accounts::AccountGrid::ParticularsCol, v.debit);
    f.faac->setTextMatrix(1, accounts::AccountGrid::DebitCol, rt::CStr(v.amount));
    f.faac->setTextMatrix(2, accounts::AccountGrid::ParticularsCol, v.credit);
    f.faac->setTextMatrix(2, accounts::AccountGrid::CreditCol, rt::CStr(v.amount));
    f.calTotalfacc();
}

// Enters goods going back to the customer after a process, with one line that points to the
// receipt they came in on.
void enterChallan(FRMDELIVERYCHALLAN &f, const ChallanFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1_Click(0);
    f.AddMode = true;
    f.EditMode = false;
    f.txtentryno->setText(QString());
    f.txtdcno->setText(QString());
    f.cmbname->setText(v.customer);
    f.DTPicker1->setValue(rt::Variant(v.date));
    emptyLines(*f.fa, FRMDELIVERYCHALLAN::GridColumns);
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColSrNo, QStringLiteral("1"));
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColPartNo, v.partNo);
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColDescription, v.description);
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColQty, rt::CStr(v.quantity));
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColUnit, v.unit);
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColProcess, v.process);
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColRate, rt::CStr(v.rate));
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColAmount, rt::CStr(paise(v.quantity * v.rate)));
    // Number, date and the customer's challan must all belong to the same material receipt; the
    // challan repeats none of this in its head.
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColChallan, v.customerChallan);
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColGinNo, QString::number(v.receiptNo));
    f.fa->setTextMatrix(1, FRMDELIVERYCHALLAN::ColGinDate, ddmmyyyy(v.receiptDate));
}

void enterMaterial(frmMaterialReceipt &f, const MaterialFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1_Click(0);
    f.AddMode = true;
    f.EditMode = false;
    f.txtentryno->setText(QString());
    f.cmbname->setText(v.customer);
    f.txtchallanno->setText(v.challan);
    f.cmbprocess->setText(v.process);
    f.DTPicker1->setValue(rt::Variant(v.date));
    // The screen has two date fields, and both get the date of the receipt.
    f.DTPicker4->setValue(rt::Variant(v.date));
    emptyLines(*f.fa, frmMaterialReceipt::GridColumns);
    f.fa->setTextMatrix(1, frmMaterialReceipt::ColSrNo, QStringLiteral("1"));
    f.fa->setTextMatrix(1, frmMaterialReceipt::ColPartNo, v.partNo);
    f.fa->setTextMatrix(1, frmMaterialReceipt::ColDescription, v.description);
    f.fa->setTextMatrix(1, frmMaterialReceipt::ColQty, rt::CStr(v.quantity));
    f.fa->setTextMatrix(1, frmMaterialReceipt::ColRate, rt::CStr(v.rate));
    f.fa->setTextMatrix(1, frmMaterialReceipt::ColAmount, rt::CStr(paise(v.quantity * v.rate)));
    // The customer's challan and the process stand in the head and again in the line, and the two
    // must agree.
    f.fa->setTextMatrix(1, frmMaterialReceipt::ColChallan, v.challan);
    f.fa->setTextMatrix(1, frmMaterialReceipt::ColProcess, v.process);
}

// The slip carries quantities only; no rate or amount is entered.
void enterSlip(FrmIssueSlip &f, const SlipFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1_Click(0);
    f.AddMode = true;
    f.EditMode = false;
    f.txtCustName->setText(v.to);
    f.DtpDate->setValue(rt::Variant(v.date));
    emptyLines(*f.fa, FrmIssueSlip::GridColumns);
    f.fa->setTextMatrix(1, FrmIssueSlip::ColPartNo, v.partNo);
    f.fa->setTextMatrix(1, FrmIssueSlip::ColDescription, v.description);
    f.fa->setTextMatrix(1, FrmIssueSlip::ColUnit, v.unit);
    f.fa->setTextMatrix(1, FrmIssueSlip::ColQty, rt::CStr(v.quantity));
}

void enterTransfer(frmtransferstock &f, const TransferFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1_Click(0);
    f.AddMode = true;
    f.EditMode = false;
    // The item codes are handed over directly, the sender's in this field and the recipient's in
    // the product code column, so neither depends on the screen looking up a part number.
    f.SenderCode = v.sender;
    f.ProcessCode = 0;
    f.dtpEntDt->setValue(rt::Variant(v.date));
    f.cmbcustname->setText(v.senderPartNo);
    f.txtItemDesc->setText(v.senderDescription);
    f.txtqty->setText(rt::CStr(v.quantity));
    f.txtstock->setText(QStringLiteral("0"));
    f.txtstep->setText(QStringLiteral("0"));
    f.txtBNo->setText(QString());
    emptyLines(*f.fa, frmtransferstock::GridColumns);
    f.fa->setTextMatrix(1, frmtransferstock::ColSrNo, QStringLiteral("1"));
    f.fa->setTextMatrix(1, frmtransferstock::ColPartNo, v.recipientPartNo);
    f.fa->setTextMatrix(1, frmtransferstock::ColDescription, v.recipientDescription);
    f.fa->setTextMatrix(1, frmtransferstock::ColUnit, v.unit);
    // The same quantity as in the head: what leaves the sender arrives in full at the recipient.
    f.fa->setTextMatrix(1, frmtransferstock::ColQty, rt::CStr(v.quantity));
    f.fa->setTextMatrix(1, frmtransferstock::ColProdCode, QString::number(v.recipient));
    f.fa->setTextMatrix(1, frmtransferstock::ColStock, QStringLiteral("0"));
    f.fa->setTextMatrix(1, frmtransferstock::ColRate, rt::CStr(v.rate));
    f.fa->setTextMatrix(1, frmtransferstock::ColAmount, rt::CStr(paise(v.quantity * v.rate)));
}

void enterProduction(FRMWIP &f, const ProductionFigures &v)
{
    // Here and in the functions below the button's click is raised, where the earlier ones call
    // the click procedure themselves.
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1[0]->raiseClick();
    f.AddMode = true;
    f.EditMode = false;
    f.CmbbomType->setText(QStringLiteral("WIP"));
    f.dtpEntDt->setValue(rt::Variant(v.date));
    f.cmbcustname->setText(v.partNo);
    f.txtItemDesc->setText(v.description);
    f.machine->setText(v.process);
    f.txtqty->setText(rt::CStr(v.quantity));
    f.txtBNo->setText(QString::number(v.batch));
    f.txtstep->setText(QStringLiteral("1"));
    // Quantity times the material used per unit: 10 pieces at 2.5 each consume 25. With the
    // material at 40 the rate per piece is 100 and the amount 1000.
    const double consumes = v.quantity * v.perUnit;
    f.txtrate->setText(rt::CStr(v.perUnit * v.rate));
    f.TXTAMT->setText(rt::CStr(paise(consumes * v.rate)));
    emptyLines(*f.fa, FRMWIP::GridColumns);
    f.fa->setTextMatrix(1, FRMWIP::ColSrNo, QStringLiteral("1"));
    f.fa->setTextMatrix(1, FRMWIP::ColPartNo, v.materialPartNo);
    f.fa->setTextMatrix(1, FRMWIP::ColDescription, v.materialDescription);
    f.fa->setTextMatrix(1, FRMWIP::ColUnit, v.unit);
    f.fa->setTextMatrix(1, FRMWIP::ColBomQty, rt::CStr(v.perUnit));
    f.fa->setTextMatrix(1, FRMWIP::ColConsumes, rt::CStr(consumes));
    f.fa->setTextMatrix(1, FRMWIP::ColStock, QStringLiteral("0"));
    // This too is the material cost of one finished piece, not the price of one unit of material,
    // so the amount is this rate times the pieces made.
    f.fa->setTextMatrix(1, FRMWIP::ColRate, rt::CStr(v.perUnit * v.rate));
    f.fa->setTextMatrix(1, FRMWIP::ColAmount, rt::CStr(paise(consumes * v.rate)));
    f.fa->setTextMatrix(1, FRMWIP::ColScrap, QStringLiteral("0"));
    f.fa->setTextMatrix(1, FRMWIP::ColScrapQty, QStringLiteral("0"));
}

void enterOrder(frmPO &f, const OrderFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1[0]->raiseClick();
    f.AddMode = true;
    f.EditMode = false;
    f.cmbCustName->setText(v.customer);
    f.txtPO->setText(v.number);
    f.DTPCust->setValue(rt::Variant(v.date));
    // The column count is taken from the grid itself, so every column is blanked whatever their
    // number.
    emptyLines(*f.fa, f.fa->Cols());
    f.fa->setTextMatrix(1, frmPO::ColSrNo, QStringLiteral("1"));
    f.fa->setTextMatrix(1, frmPO::ColItemCode, v.partNo);
    f.fa->setTextMatrix(1, frmPO::ColDescription, v.description);
    f.fa->setTextMatrix(1, frmPO::ColUnit, v.unit);
    f.fa->setTextMatrix(1, frmPO::ColQty, rt::CStr(v.quantity));
    f.fa->setTextMatrix(1, frmPO::ColRate, rt::CStr(v.rate));
}

void enterDeposit(frmPLACredit &f, const DepositFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1[0]->raiseClick();
    f.AddMode = true;
    f.EditMode = false;
    f.DTPicker1->setValue(rt::Variant(v.date));
    f.Dtdate2->setValue(rt::Variant(v.date));
    f.txtGar->setText(QString::number(v.challan));
    // The whole deposit goes into this one field and both cess fields are 0, so the total equals
    // v.amount.
    f.txtCenvatDr->setText(rt::CStr(v.amount));
    f.txtEdCessDr->setText(QStringLiteral("0"));
    f.txthedcess->setText(QStringLiteral("0"));
    f.cmbType->setText(QStringLiteral("Cheque"));
    f.txtParticulars->setText(QStringLiteral("Deposit"));
}

void enterPaySlip(frmPaySlipEntry &f, const PaySlipFigures &v)
{
    if (f.Command1[0]->Caption() != QLatin1String("SAVE"))
        f.Command1[0]->raiseClick();
    f.AddMode = true;
    f.EditMode = false;
    // This screen has a third flag for a new slip, and it is set together with the usual two.
    f.IsNewSlip = true;
    f.DtpMY->setValue(rt::Variant(v.month));
    f.DtpPaydt->setValue(rt::Variant(v.paid));
    f.txtEmpno->setText(QString::number(v.employee));
    f.txtEmpNm->setText(QStringLiteral("Employee %1").arg(v.employee));
    f.txtPd->setText(rt::CStr(v.presentDays));
    f.txtBasic->setText(rt::CStr(v.basic));
    // The net pay is given by the caller and not worked out here from the days and the basic pay.
    f.txtNet->setText(rt::CStr(v.net));
}

} // namespace load

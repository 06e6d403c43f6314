#pragma once
// A document typed into its entry screen as a clerk leaves it before SAVE: the load test's desks
// and the walk through a firm's month both enter their documents through these, each with its
// own figures.

#include "platform/runtime/variant.h"

#include <QString>

class frmInvoice;
class frmGINEntry;
class frmPurchase;
class frmRecptIssueEnt;
class frmJV;
class FRMDELIVERYCHALLAN;
class frmMaterialReceipt;
class FrmIssueSlip;
class frmtransferstock;
class FRMWIP;
class frmPO;
class frmPLACredit;
class frmPaySlipEntry;

namespace load {

// Rounded to paise, as the screens take an amount typed.
double paise(double amount);

// A one-line excise invoice of an item without duty, its ledger grid the customer against the
// sales ledger. With a tax, the screen fills the ledger grid from its figures and the rest goes
// to the sales ledger, as a clerk completes it.
struct InvoiceFigures {
    QString customer;
    QString partNo, description, unit;
    double quantity = 0, rate = 0;
    rt::Date date;
    QString salesLedger;
    QString tax, tariff;
    QString order, orderLine;   // the customer's order and its line the invoice serves, if any
};
void enterInvoice(frmInvoice &f, const InvoiceFigures &v);
// The invoice's ledger grid filled by the screen from its figures, the rest on the sales ledger.
void balanceInvoiceLedger(frmInvoice &f, const QString &salesLedger);

// A goods inward note of one item against a supplier's order line.
struct InwardFigures {
    QString supplier, challan, order;
    rt::Date date, challanDate, orderDate;
    QString itemCode, description;
    double orderQuantity = 0, quantity = 0, rate = 0;
};
void enterInward(frmGINEntry &f, const InwardFigures &v);

// A supplier's bill of one item passed against the item master, its goods taken to the purchase
// ledger.
struct BillFigures {
    QString supplier, billNo;
    rt::Date date, billDate;
    QString partNo, description, unit;
    double quantity = 0, rate = 0;
    QString purchaseLedger;
    QString tariff;   // the bill's tariff heading, when the file asks for one
    QString tax;      // the VAT ledger, picked as its lookup picks it
};
void enterBill(frmPurchase &f, const BillFigures &v);

// A receipt (or, with `payment`, a payment) on account through a cash or bank ledger.
struct VoucherFigures {
    rt::Date date;
    QString account, party;
    double amount = 0;
    bool payment = false;
};
void enterVoucher(frmRecptIssueEnt &f, const VoucherFigures &v);

// A journal voucher of two lines, its numbers left to the save.
struct JournalFigures {
    rt::Date date;
    QString debit, credit;
    double amount = 0;
};
void enterJournal(frmJV &f, const JournalFigures &v);

// A delivery challan of one line sending back material of a customer's receipt line.
struct ChallanFigures {
    QString customer;
    rt::Date date;
    QString partNo, description, unit, process;
    double quantity = 0, rate = 0;
    QString customerChallan;   // the customer's challan the receipt holds
    int receiptNo = 0;
    rt::Date receiptDate;
};
void enterChallan(FRMDELIVERYCHALLAN &f, const ChallanFigures &v);

// A material receipt of one line of a customer's material sent for job work.
struct MaterialFigures {
    QString customer, challan, process;
    rt::Date date;
    QString partNo, description;
    double quantity = 0, rate = 0;
};
void enterMaterial(frmMaterialReceipt &f, const MaterialFigures &v);

// An issue slip of one line.
struct SlipFigures {
    QString to;
    rt::Date date;
    QString partNo, description, unit;
    double quantity = 0;
};
void enterSlip(FrmIssueSlip &f, const SlipFigures &v);

// A stock transfer from one item to another, one line, its batch left to the save.
struct TransferFigures {
    rt::Date date;
    int sender = 0;
    QString senderPartNo, senderDescription;
    int recipient = 0;
    QString recipientPartNo, recipientDescription, unit;
    double quantity = 0, rate = 0;
};
void enterTransfer(frmtransferstock &f, const TransferFigures &v);

// A production entry ("WIP", its stock checked at the save) of one product from one material.
struct ProductionFigures {
    rt::Date date;
    QString partNo, description, process;
    double quantity = 0;
    int batch = 0;
    QString materialPartNo, materialDescription, unit;
    double perUnit = 0, rate = 0;
};
void enterProduction(FRMWIP &f, const ProductionFigures &v);

// A customer's order of one line, its numbers left to the save.
struct OrderFigures {
    QString customer, number;
    rt::Date date;
    QString partNo, description, unit;
    double quantity = 0, rate = 0;
};
void enterOrder(frmPO &f, const OrderFigures &v);

// A PLA deposit of basic duty by a challan of its own number.
struct DepositFigures {
    rt::Date date;
    int challan = 0;
    double amount = 0;
};
void enterDeposit(frmPLACredit &f, const DepositFigures &v);

// A new pay slip of an employee and month, its figures as typed.
struct PaySlipFigures {
    int employee = 0;
    rt::Date month, paid;
    double presentDays = 0, basic = 0, net = 0;
};
void enterPaySlip(frmPaySlipEntry &f, const PaySlipFigures &v);

} // namespace load

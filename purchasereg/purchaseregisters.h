#pragma once
// What the purchase registers print: for each view its selection, period formula x, template and
// title; the ledger-wise split of the company's supplier bills into tmpcommen; the year's
// purchases month by month.

#include "common/registerprints.h"
#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace purchasereg {

using registers::Print;

// The supplier order register.
struct OrderChoice {
    bool supplierWise = false;
    QString heading = QStringLiteral("PO Issue Register");
    std::int32_t supplier = 0;   // the party picked last
    rt::Date from, to;
    std::int32_t company = 0;
};
Print orderRegisterPrint(const OrderChoice &choice);

// The goods-inward register and its twin, the lines still waiting for their bill.
enum class InwardView { Datewise, Party, Item, PartyItem };
struct InwardChoice {
    bool pendingRegister = false;   // the twin: the pending condition rides on the view part
    QString type = QStringLiteral("All");   // "All", "Supplier" or "SubContractor"
    bool pending = false;
    InwardView view = InwardView::Datewise;
    std::int32_t party = 0;
    std::int32_t item = 0;
    rt::Date from, to;
    std::int32_t company = 0;
};
Print inwardRegisterPrint(const InwardChoice &choice);

// The purchase register.
enum class PurchaseView { Datewise, Supplierwise, PurchaseAccount, Itemwise, SuppItem, TaxWise, AllPartySummary };
struct PurchaseChoice {
    PurchaseView view = PurchaseView::Datewise;
    QString type = QStringLiteral("All");   // "All", "Cenvat" or "Capital Goods"
    bool detail = false;
    bool boxEmpty = true;                    // txtdata holds nothing
    std::int32_t picked = 0;                 // the code chosen in the main list
    std::int32_t item = 0;                   // the item of "Supp-Item Rele"
    std::int32_t supplier = 0;               // the supplier of "Supp-Item Rele", 0 when none
    rt::Date from, to;
    std::int32_t company = 0;
};
struct PurchasePrints {
    std::vector<Print> prints;   // in order; a Print with ledgerSplit fills tmpcommen first
    bool askSupplier = false;    // "Please Select Customer Name From List", nothing printed
};
PurchasePrints purchaseRegisterPrints(const PurchaseChoice &choice);

// Rewrites this connection's tmpcommen with the company's supplier bills of the period: per bill
// (by bill number) its assessable value, each ledger it debits, its net amount. Returns the rows.
int fillPurchaseLedgerSplit(data::Connection &connection, std::int32_t company, const rt::Date &from,
                            const rt::Date &to);

// The twelve months from yearStart: the sum of netamt of the company's entries whose entrytype is
// `entryType`, unrounded (in debit), with the running total (in closing).
extern const char *const PurchaseMonthsSql;
std::vector<registers::MonthRow> purchaseMonths(data::Connection &connection, std::int32_t company,
                                               const QString &entryType, const rt::Date &yearStart);

} // namespace purchasereg

#pragma once
// The figures behind the sales register: what each view prints (selection, formulas, template,
// title), the ledger-wise split of each invoice written to tmpcommen, and the year's sales by
// month.

#include "common/registerprints.h"
#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace salesreg {

enum class View { Datewise, Customerwise, SalesAccount, AllTax, AllSummary, Productwise, CustProduct, AreaWise };

// The nine entries of the invoice-type list and their type codes, in list order.
extern const char *const InvoiceTypeEntries[9];
extern const char *const InvoiceTypeCodes[9];

struct Choice {
    View view = View::Datewise;
    QString listText;       // the text of the type list as shown (may match no entry)
    QString typeCode = QStringLiteral("All");
    bool detail = false;
    QString box;            // txtdata: the customer, ledger, item or city chosen
    std::int32_t selectedCode = 0;
    std::int32_t workPartyCode = 0;
    rt::Date from, to;
    std::int32_t company = 0;
};

// Every print of a Preview, in order, the rejection print included.
std::vector<registers::Print> salesRegisterPrints(const Choice &choice);

// Rewrites tmpcommen with the ledger-wise split of the period's invoices of the type code, in one
// transaction; returns the rows written.
int fillLedgerSplitRows(data::Connection &connection, const QString &typeCode, std::int32_t company,
                        const rt::Date &from, const rt::Date &to);

// The year's sales: for each of the twelve months from yearStart, the sum of netamt of the
// company's invoices of the type ("All": every kind) and the running total, unrounded.
extern const char *const SalesMonthsSql;
std::vector<registers::MonthRow> salesMonths(data::Connection &connection, std::int32_t company,
                                             const QString &typeCode, const rt::Date &yearStart);

} // namespace salesreg

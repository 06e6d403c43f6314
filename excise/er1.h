#pragma once
// The monthly excise returns ER-1 and ER-6: the builder's eight steps over the return work
// tables (TEMP tables of the connection, schema/temp/excise_returns.sql). Each step takes the
// return kind and writes that kind's variant. Figures are read strictly: a statement that fails
// raises and stops the build. Rows the statements read "in no order" are taken by date, then
// entry number.

#include "excise/exciseaccounts.h"
#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace excise {

enum class ReturnKind { ER1, ER6 };

// The month of a build: the picker's date, the month text ("042008") and its first and last day.
struct ReturnMonth {
    rt::Date picked;
    QString text;
    rt::Date first, last;
};

// The month text of a date: two-digit month, four-digit year.
QString returnMonthText(rt::Date picked);
// The days of `month` in the year the month text carries from its third character on (a text
// that is not a number gives year 0); 0 for a month outside 1 to 12.
int daysOfMonth(int month, const QString &monthText);
// The month a text names, or none when the text is empty, not a number or shorter than six.
std::optional<ReturnMonth> returnMonth(const QString &monthText, rt::Date picked);

// What several steps read of the month, read once for the build: the PLA's month (deposits,
// debits by payment term, the first deposit's challan and the first debit challan's sums) and the
// sums of the month's document heads by kind (the Cenvat credit account's, which the duty paid
// takes its rejections and other payments from).
struct PlaMonth {
    Heads deposits, notApplicable, otherInterest;
    rt::Variant challan, challanDate; // the first deposit's, Null without one
    bool hasDebit = false;
    Heads firstDebit; // the month's debits of the first challan (by challan, then date)
};
PlaMonth plaMonth(data::Connection &cn, const ReturnMonth &m);
struct CreditSums {
    enum { Manufacturer, Dealer, Capital, CenvatDebit, CapitalDebit, Rejections, OtherPayments };
    Heads sum[7];
    double cvd[4] = {}; // other suppliers' and manufacturers', dealers', manufacturers' capital goods, debited
};
CreditSums creditSums(data::Connection &cn, const ReturnMonth &m);

// Step 1: appends the month to tmpmonth, empties tmpCombinedAc and writes FinalCenvatvalueQ: the
// openings at the month's first day beside the month's credits of SumOfCenvat1.
void monthCenvatValues(data::Connection &cn, const ReturnMonth &m);
void monthCenvatValues(data::Connection &cn, const ReturnMonth &m, const Accounts &opening);
// Step 2: the head row; returns the build's entry number.
std::int32_t returnHead(data::Connection &cn, const ReturnMonth &m, std::int32_t company, const PlaMonth &pla);
// Steps 3 and 4: the clearances by heading and clearance type, and each heading's duty rows.
void clearancesAndDuty(data::Connection &cn, ReturnKind kind, const ReturnMonth &m, std::int32_t entry);
// Step 5: the duty totals, the scrap heading left out.
void dutyTotals(data::Connection &cn, const ReturnMonth &m, std::int32_t entry);
// Step 6: duty paid and the account balances of the month's combined debit.
void dutyPaid(data::Connection &cn, ReturnKind kind, const ReturnMonth &m, std::int32_t entry, const PlaMonth &pla,
              const CreditSums &credit);
// Step 7: the PLA's openings, deposits and debits by payment term.
void otherPayments(data::Connection &cn, std::int32_t entry, const Accounts &opening, const PlaMonth &pla);
// Step 8: the Cenvat credit account, with the invoice lists of the ER-1.
void cenvatCreditAccount(data::Connection &cn, ReturnKind kind, const ReturnMonth &m, std::int32_t entry,
                         const Accounts &opening, const CreditSums &credit);

// The eight steps in one write; returns the entry number. A failure leaves the tables as the
// last build left them.
std::int32_t buildReturn(data::Connection &cn, ReturnKind kind, const ReturnMonth &m, std::int32_t company);

// The smallest and largest number of the month's invoice-family documents, as texts; both empty
// without one.
struct InvoiceRange {
    QString smallest, largest;
};
InvoiceRange invoiceRange(data::Connection &cn, const ReturnMonth &m);

// The invoice lists of the Cenvat credit account: the month's purchase rejections, then its
// documents of clearance type "R&D 5%".
QString rejectionLists(data::Connection &cn, const ReturnMonth &m);

} // namespace excise

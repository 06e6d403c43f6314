#pragma once
// The figures behind the sales register: what each view prints (selection, formulas, template,
// title), the ledger-wise split of each invoice written to tmpcommen, and the month analysis
// (the year's sales by month, or a ledger's months from its account lines).

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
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

struct Print {
    QString selection;
    std::vector<std::pair<int, QString>> formulas;   // index, text
    QString templateName;
    QString title;
    bool maximised = false;
    bool ledgerSplit = false;   // tmpcommen is filled (and the formulas cleared again) first
    QString windowTitle;        // set only when not empty
};

// Runs a print on the main report control, in the order every register sets it: discard saved
// data, selection, formulas, report title, file under BasePath's Reports folder, window state,
// window title, action 1. Error 91 without a report control.
void runPrint(const Print &print);
// Runs the prints in order; before a ledger-wise split `fillSplit` fills tmpcommen and the
// formulas are cleared again.
void runPrints(const std::vector<Print> &prints, const std::function<void()> &fillSplit);

// The row chosen in the last lookup, or an empty list when it was left without a choice.
QStringList chosenLookupRow();

// Every print of a Preview, in order, the rejection print included.
std::vector<Print> salesRegisterPrints(const Choice &choice);

// A text as a quoted literal of the selection and formula language.
QString quoted(const QString &text);

// Rewrites tmpcommen with the ledger-wise split of the period's invoices of the type code, in one
// transaction; returns the rows written.
// Rewrites tmpcommen, in one transaction, with the ledger-wise split of the InvHead bills (alias h)
// that billFilter selects with the bound params: each bill's value row, its account lines of the
// kinds listed (an SQL list of quoted texts) with an amount on `side` ("CR" or "DR"), its gross row;
// rows ordered by `order` over d (date), c (number), e (entry), k (row kind), r (line). Returns the
// rows written.
int writeLedgerSplit(data::Connection &connection, const QString &billFilter, const data::Params &params,
                     const QString &accountKinds, const QString &side, const QString &order);

int fillLedgerSplitRows(data::Connection &connection, const QString &typeCode, std::int32_t company,
                        const rt::Date &from, const rt::Date &to);

// One month of the analysis.
struct MonthRow {
    rt::Date month;      // the month's first day
    double debit = 0;
    double credit = 0;
    double closing = 0;  // signed, debit positive (the running total of sales without a ledger)
};

// The year's sales: for each of the twelve months from yearStart, the sum of netamt of the
// company's invoices of the type ("All": every kind) and the running total, unrounded.
extern const char *const SalesMonthsSql;
std::vector<MonthRow> salesMonths(data::Connection &connection, std::int32_t company, const QString &typeCode,
                                  const rt::Date &yearStart);

// A ledger's twelve months: the debits and credits of its account lines dated in the month and
// its balance at the month's end (ledgerBalanceAt's rule), unrounded.
extern const char *const LedgerMonthsSql;
std::vector<MonthRow> ledgerMonths(data::Connection &connection, std::int32_t ledger, const rt::Date &yearStart);

// "1234 Dr", "56 Cr": a closing rounded to the rupee, on its side (zero reads as credit).
QString sideText(double closing);

} // namespace salesreg

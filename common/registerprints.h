#pragma once
// What the registers of sales and purchases print alike: a print's selection, formulas, template
// and title run on the main report control; the ledger-wise split of a set of bills into
// tmpcommen; one month of the month analysis and its closing as the grid writes it.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace registers {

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

// A text as a quoted literal of the selection and formula language.
QString quoted(const QString &text);

// Rewrites tmpcommen, in one transaction, with the ledger-wise split of the InvHead bills (alias h)
// that billFilter selects with the bound params: each bill's value row, its account lines of the
// kinds listed (an SQL list of quoted texts) with an amount on `side` ("CR" or "DR"), its gross row;
// rows ordered by `order` over d (date), c (number), e (entry), k (row kind), r (line). Returns the
// rows written.
int writeLedgerSplit(data::Connection &connection, const QString &billFilter, const data::Params &params,
                     const QString &accountKinds, const QString &side, const QString &order);

// One month of the analysis.
struct MonthRow {
    rt::Date month;      // the month's first day
    double debit = 0;
    double credit = 0;
    double closing = 0;  // signed, debit positive (the running total of sales without a ledger)
};

// "1234 Dr", "56 Cr": a closing rounded to the rupee, on its side (zero reads as credit).
QString sideText(double closing);

} // namespace registers

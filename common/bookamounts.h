#pragma once
// What an amount must be for the books to store it: a finite number within the largest amount a
// document carries. Every writer of money documents checks with these, whoever calls it.

#include "common/entryscreen.h"
#include "platform/runtime/money.h"

#include <QString>
#include <optional>

namespace books {

// Raised by a writer given an amount it cannot store (not a number, infinite, or beyond
// money::LargestAmount either way). Nothing of the document is written.
constexpr long AmountNotHeld = -2147220502;

// Raises AmountNotHeld naming `what` (the field or line) when the amount cannot be stored.
void requireAmount(double amount, const QString &what);
// Every number the fields write, each named by its column.
void requireAmounts(const entry::Fields &fields);

// An amount typed into a box or a grid cell, read by its leading number (NumericValue); a figure
// too large to read at all ("1e309") is no amount, as one beyond money::LargestAmount is not.
std::optional<double> heldAmountOf(const QString &text);
// heldAmountOf's figure, or AmountNotHeld naming `what` and the text as typed.
double requireAmountText(const QString &text, const QString &what);

} // namespace books

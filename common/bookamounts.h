#pragma once
// What an amount must be for the books to store it: a finite number within the largest amount a
// document carries. Every writer of money documents checks with these, whoever calls it.

#include "common/entryscreen.h"

#include <QString>
#include <optional>

namespace books {

// Ten whole digits and the paise: a document's amounts, and the sums of its lines, stay exact to
// the paisa in every computation the screens and registers make from them.
constexpr double LargestAmount = 9999999999.99;

// Raised by a writer given an amount it cannot store (not a number, infinite, or beyond
// LargestAmount either way). Nothing of the document is written.
constexpr long AmountNotHeld = -2147220502;

// What a screen says of an amount it cannot hold.
constexpr const char *AmountTooLargeText = "Amount Too Large: Amounts Must Stay Below 10000000000";

bool amountHeld(double amount);
// Raises AmountNotHeld naming `what` (the field or line) when the amount cannot be stored.
void requireAmount(double amount, const QString &what);
// Every number the fields write, each named by its column.
void requireAmounts(const entry::Fields &fields);

// An amount typed into a box or a grid cell, read by its leading number (NumericValue); a figure
// too large to read at all ("1e309") is no amount, as one beyond LargestAmount is not.
std::optional<double> heldAmountOf(const QString &text);
// heldAmountOf's figure, or AmountNotHeld naming `what` and the text as typed.
double requireAmountText(const QString &text, const QString &what);

} // namespace books

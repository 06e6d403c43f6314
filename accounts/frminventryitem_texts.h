#pragma once
// The number and date texts the stock statement's builders write into its boxes and formulas.

#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

namespace stocktext {

// dd/mm/yyyy.
inline QString dmy(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

// Rounded half to even to two decimals, "00.00": at least two digits before the point.
inline QString boxed(double v) { return rt::Format(rt::Variant(money::halfEven(v, 2)), QStringLiteral("00.00")); }

// A quantity in the same form, with its third decimal when it has one: the documents take
// quantities to three places (a kilogram to the gram), so "02.125" is not cut to "02.12".
inline QString boxedQuantity(double v)
{
    const double q = money::halfEven(v, 3);
    return rt::Format(rt::Variant(q), money::halfEven(q, 2) == q ? QStringLiteral("00.00") : QStringLiteral("00.000"));
}

} // namespace stocktext

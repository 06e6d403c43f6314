#pragma once
// The number and date texts the stock statement's builders write into its boxes and formulas.

#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

namespace stocktext {

// dd/mm/yyyy.
inline QString dmy(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

// Rounded half to even to two decimals, "00.00": at least two digits before the point.
inline QString boxed(double v) { return rt::Format(rt::Variant(money::halfEven(v, 2)), QStringLiteral("00.00")); }

} // namespace stocktext

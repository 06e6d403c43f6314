/*
 * Checks money amounts before they are stored, with money::held as the one test of what is
 * allowed. Numbers go through requireAmount, singly or from a field list; typed text goes through
 * heldAmountOf, which answers with an empty optional, and requireAmountText, which turns that
 * answer into a raised error. Both raising paths use one error number and one wording.
 */
#include "common/bookamounts.h"

#include "common/inpututils.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <cmath>

namespace books {

void requireAmount(double amount, const QString &what)
{
    if (money::held(amount))
        return;
    const QString shown = std::isnan(amount) ? QStringLiteral("not a number")
                          : std::isinf(amount) ? QStringLiteral("infinite")
                                               : QString::number(amount, 'g', 17);
    rt::raise(AmountNotHeld, QStringLiteral("%1 Cannot Be Saved: %2 Is No Amount (The Largest Is %3)")
                                 .arg(what, shown, QString::number(money::LargestAmount, 'f', 2)));
}

std::optional<double> heldAmountOf(const QString &text)
{
    // Overflow is tested on the text itself, before NumericValue turns it into a number.
    if (rt::ValOverflows(money::withoutGrouping(text)))
        return std::nullopt;
    const double v = NumericValue(text);
    if (!money::held(v))
        return std::nullopt;
    return v;
}

double requireAmountText(const QString &text, const QString &what)
{
    if (const std::optional<double> v = heldAmountOf(text))
        return *v;
    rt::raise(AmountNotHeld, QStringLiteral("%1 Cannot Be Saved: %2 Is No Amount (The Largest Is %3)")
                                 .arg(what, rt::Trim(text), QString::number(money::LargestAmount, 'f', 2)));
}

void requireAmounts(const entry::Fields &fields)
{
    for (const entry::Field &f : fields) {
        if (!f.written())
            continue;
        const rt::Variant v = f.value();
        // Values of any other type pass unchecked.
        if (v.type() == rt::VarType::Double)
            requireAmount(v.toDouble(), f.column());
    }
}

} // namespace books

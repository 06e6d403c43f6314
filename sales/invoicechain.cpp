#include "sales/invoicechain.h"

#include "common/bookamounts.h"

#include "common/inpututils.h"
#include "platform/runtime/error.h"

#include <charconv>
#include <cmath>

namespace sales {

namespace {

using Wide = __int128;

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// value / divisor, an exact half to the even neighbour.
Wide divideHalfEven(Wide value, Wide divisor)
{
    const bool negative = (value < 0) != (divisor < 0);
    const Wide a = value < 0 ? -value : value;
    const Wide b = divisor < 0 ? -divisor : divisor;
    Wide q = a / b;
    const Wide r = a % b;
    if (2 * r > b || (2 * r == b && (q % 2) != 0))
        ++q;
    return negative ? -q : q;
}

} // namespace

const char *const AmountTooLargeText = books::AmountTooLargeText;

Dec Dec::fromWide(Wide units)
{
    if (units >= Wide(Limit) || units <= -Wide(Limit))
        rt::raise(AmountTooLarge, QString::fromLatin1(AmountTooLargeText));
    Dec d;
    d.m_units = std::int64_t(units);
    return d;
}

std::int64_t Dec::checked(std::int64_t units)
{
    return fromWide(units).m_units;
}

Dec Dec::fromText(const QString &text)
{
    const QString clean = WithoutGrouping(text).trimmed();
    int i = 0;
    bool negative = false;
    if (i < clean.size() && (clean[i] == QLatin1Char('-') || clean[i] == QLatin1Char('+'))) {
        negative = clean[i] == QLatin1Char('-');
        ++i;
    }
    Wide whole = 0, fraction = 0;
    int fractionDigits = 0;
    bool any = false;
    while (i < clean.size() && clean[i].isDigit()) {
        // Past 10^20 the digits only say the amount is too large; the wide sum must not wrap.
        if (whole < Wide(100000000000000000LL) * 1000)
            whole = whole * 10 + clean[i].digitValue();
        any = true;
        ++i;
    }
    if (i < clean.size() && clean[i] == QLatin1Char('.')) {
        ++i;
        while (i < clean.size() && clean[i].isDigit()) {
            if (fractionDigits < 12) {
                fraction = fraction * 10 + clean[i].digitValue();
                ++fractionDigits;
            }
            any = true;
            ++i;
        }
    }
    if (!any)
        return {};
    Wide units = whole * Unit;
    if (fractionDigits > 0) {
        const Wide scale = pow10(fractionDigits);
        units += divideHalfEven(fraction * Unit, scale);
    }
    // An exponent ("1e3", "2.5E-2") scales the figure, as the run time's Val reads it: one that
    // takes it to the largest amount or past it is too large, not its leading digits.
    if (i + 1 < clean.size() && (clean[i] == QLatin1Char('e') || clean[i] == QLatin1Char('E'))) {
        int j = i + 1;
        bool down = false;
        if (clean[j] == QLatin1Char('-') || clean[j] == QLatin1Char('+')) {
            down = clean[j] == QLatin1Char('-');
            ++j;
        }
        if (j < clean.size() && clean[j].isDigit()) {
            int exponent = 0;
            for (; j < clean.size() && clean[j].isDigit(); ++j)
                if (exponent < 1000)
                    exponent = exponent * 10 + clean[j].digitValue();
            if (down) {
                for (; exponent > 0 && units != 0; exponent -= std::min(exponent, 18))
                    units = divideHalfEven(units, pow10(std::min(exponent, 18)));
            } else {
                for (; exponent > 0 && units != 0 && units < Wide(Limit); --exponent)
                    units *= 10;
            }
        }
    }
    return fromWide(negative ? -units : units);
}

Dec Dec::fromDouble(double v)
{
    // Through its decimal text at 8 places, as the boxes show a stored figure; written and read
    // here in place, as a shown document takes thousands of them.
    if (!std::isfinite(v))
        return {};
    char text[400];
    const std::to_chars_result out = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 8);
    if (out.ec != std::errc())
        return fromText(QString::number(v, 'f', 8));
    const char *p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    Wide whole = 0, fraction = 0;
    for (; p < out.ptr && *p != '.'; ++p)
        if (whole < Wide(100000000000000000LL) * 1000)   // past 10^20 the sum must not wrap
            whole = whole * 10 + (*p - '0');
    if (p < out.ptr)
        for (++p; p < out.ptr; ++p)
            fraction = fraction * 10 + (*p - '0');
    const Wide units = whole * Unit + fraction;   // eight places are units
    return fromWide(negative ? -units : units);
}

Dec Dec::rounded(int decimals) const
{
    const std::int64_t step = pow10(8 - decimals);
    return fromWide(divideHalfEven(m_units, step) * step);
}

Dec Dec::percentOf(Dec percent, Dec base, int decimals)
{
    const Wide product = Wide(percent.m_units) * Wide(base.m_units);   // units^2
    // product / Unit / 100 gives units; rounding to `decimals` places at once.
    const Wide divisor = Wide(Unit) * 100 * pow10(8 - decimals);
    return fromWide(divideHalfEven(product, divisor) * pow10(8 - decimals));
}

Dec Dec::times(Dec a, Dec b)
{
    return fromWide(divideHalfEven(Wide(a.m_units) * Wide(b.m_units), Unit));
}

QString Dec::fixed(int intDigits) const
{
    const Dec r = rounded(2);
    const std::int64_t cents = r.m_units / pow10(6);
    const std::int64_t abs = cents < 0 ? -cents : cents;
    QString whole = QString::number(abs / 100);
    while (whole.size() < intDigits)
        whole.prepend(QLatin1Char('0'));
    return (cents < 0 ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') +
           QStringLiteral("%1").arg(abs % 100, 2, 10, QLatin1Char('0'));
}

QString Dec::plain() const
{
    const std::int64_t abs = m_units < 0 ? -m_units : m_units;
    QString text = QString::number(abs / Unit);
    std::int64_t frac = abs % Unit;
    if (frac != 0) {
        QString digits = QStringLiteral("%1").arg(frac, 8, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return (m_units < 0 ? QStringLiteral("-") : QString()) + text;
}

Dec halfUpRupees(Dec twoDecimals)
{
    const Dec r = twoDecimals.rounded(2);
    const std::int64_t paise = r.units() % Dec::Unit;
    if (paise == Dec::Unit / 2)
        return Dec::fromUnits(r.units() - paise + Dec::Unit);
    if (paise == -Dec::Unit / 2)
        return Dec::fromUnits(r.units() - paise);
    return r.rounded(0);
}

ChainResult computeChain(const ChainInputs &in, const ChainSettings &s)
{
    ChainResult out;
    const auto places = [](bool wholeRupees) { return wholeRupees ? 0 : 2; };

    // Line totals. With per-line VAT the lines' VAT is kept apart and added after the sub total,
    // so neither the discount nor the duty is charged on it.
    Dec sum, quantity, lineVat;
    for (const ChainLine &line : in.lines) {
        quantity += Dec::fromText(line.quantity);
        if (s.perLineVat) {
            sum += Dec::fromText(line.amount);
            lineVat += Dec::fromText(line.lineVat).rounded(2);
        } else {
            sum += Dec::fromText(line.lineTotal);
        }
    }
    out.totalValue = sum.rounded(2);
    out.total = out.totalValue.fixed();
    out.totalQuantity = quantity.rounded(2).fixed();
    out.lineVatValue = lineVat;

    // Discount.
    if (s.discreq && s.discper) {
        out.discountComputed = true;
        out.discountValue = Dec::percentOf(Dec::fromText(in.discountPercent), out.totalValue, s.discrnd ? 0 : 2);
        out.discount = out.discountValue.plain();
    } else {
        out.discountValue = Dec::fromText(in.discount);
        out.discount = in.discount;
    }

    // Packing and forwarding.
    if (s.packreq && s.packper) {
        out.packingComputed = true;
        out.packingValue = Dec::percentOf(Dec::fromText(in.packingPercent), out.totalValue - out.discountValue,
                                          places(s.packamt));
        out.packing = out.packingValue.plain();
    } else {
        out.packingValue = Dec::fromText(in.packing);
        out.packing = in.packing;
    }

    // Assessable value; freight stays out of it.
    out.assessableValue = (out.totalValue - out.discountValue + out.packingValue).rounded(places(s.assamt));
    out.assessable = out.assessableValue.fixed();

    // Duty and cesses: from the tariff heading's rates while the kind is "General", else as typed.
    if (in.generalKind) {
        out.dutyComputed = true;
        out.dutyValue = Dec::percentOf(Dec::fromText(in.dutyRate), out.assessableValue, places(s.cenvat));
        out.eduValue = Dec::percentOf(Dec::fromText(in.eduRate), out.dutyValue, places(s.edcess));
        out.heduValue = Dec::percentOf(Dec::fromText(in.heduRate), out.dutyValue, places(s.hedcess));
    } else {
        out.dutyValue = Dec::fromText(in.duty);
        out.eduValue = Dec::fromText(in.eduCess);
        out.heduValue = Dec::fromText(in.heduCess);
    }
    out.duty = out.dutyValue.fixed(4);
    out.eduCess = out.eduValue.fixed();
    out.heduCess = out.heduValue.fixed();

    out.subTotalValue =
        (out.assessableValue + out.eduValue + out.heduValue + out.dutyValue).rounded(places(s.subtotal));
    out.subTotal = out.subTotalValue.fixed();

    // VAT or CST on the sub total.
    out.vatValue = Dec::percentOf(Dec::fromText(in.vatRate), out.subTotalValue, 2);
    if (s.vat)
        out.vatValue = halfUpRupees(out.vatValue);
    out.vat = out.vatValue.fixed();

    // TCS on the sub total, at every pass; a 50-paise amount goes up to the rupee.
    out.tcsValue = Dec::percentOf(Dec::fromText(in.tcsRate), out.subTotalValue, 2);
    const std::int64_t paise = out.tcsValue.units() % Dec::Unit;
    if (paise == Dec::Unit / 2 || paise == -Dec::Unit / 2)
        out.tcsValue = halfUpRupees(out.tcsValue);
    out.tcs = out.tcsValue.fixed();

    out.freightValue = Dec::fromText(in.freight);
    out.netValue = (out.vatValue + out.subTotalValue + out.freightValue + out.tcsValue + out.lineVatValue)
                       .rounded(places(s.netamt));
    out.net = out.netValue.fixed();
    return out;
}

} // namespace sales

#include "sales/invoicechain.h"


using money::Dec;

namespace sales {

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
        out.vatValue = money::halfUpRupees(out.vatValue);
    out.vat = out.vatValue.fixed();

    // TCS on the sub total, at every pass; a 50-paise amount goes up to the rupee.
    out.tcsValue = Dec::percentOf(Dec::fromText(in.tcsRate), out.subTotalValue, 2);
    const std::int64_t paise = out.tcsValue.units() % Dec::Unit;
    if (paise == Dec::Unit / 2 || paise == -Dec::Unit / 2)
        out.tcsValue = money::halfUpRupees(out.tcsValue);
    out.tcs = out.tcsValue.fixed();

    out.freightValue = Dec::fromText(in.freight);
    out.netValue = (out.vatValue + out.subTotalValue + out.freightValue + out.tcsValue + out.lineVatValue)
                       .rounded(places(s.netamt));
    out.net = out.netValue.fixed();
    return out;
}

} // namespace sales

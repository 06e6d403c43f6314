/*
 * Works out a bill's amount boxes after one input changes, and the amounts of a single item line.
 * computeBill copies the boxes and runs its steps in a fixed order, from discount down to net
 * amount. A step runs when one of its sources is among the moved inputs, and most steps add what
 * they wrote, so a step placed above its source would miss the change. computeLine stands apart
 * and shares just the decimal helpers.
 */
#include "purchase/billchain.h"

#include <QRegularExpression>
#include <initializer_list>
#include <set>

using money::Dec;

namespace purchase {

namespace {

Dec number(const QString &text) { return Dec::fromText(text); }

// A rate's percentage of a base, exact to the unit; the steps round it their own way.
Dec percent(Dec rate, Dec base) { return Dec::percentOf(rate, base, 8); }

// The packing rate is read strictly: only a text that is wholly a number counts.
bool strictNumber(const QString &text, Dec &value)
{
    // Accepts " 12 ", "+3.", ".5" and "-2.25"; refuses an empty text, "5%" and "1,200".
    static const QRegularExpression wholly(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!wholly.match(text).hasMatch())
        return false;
    value = number(text);
    return true;
}

} // namespace

BillBoxes computeBill(const BillBoxes &in, BillInput changed, const BillMasters &m, const BillSettings &s)
{
    BillBoxes b = in;
    std::set<BillInput> moved{changed};
    const auto any = [&](std::initializer_list<BillInput> inputs) {
        for (BillInput i : inputs)
            if (moved.count(i))
                return true;
        return false;
    };
    using I = BillInput;
    const bool manufacturer = m.exciseApplicable && m.supplierType == QLatin1String("Manufacturer");

    // A typed Disc skips this step and stands; a new Total or DiscPer overwrites it. With total
    // 1000 and 2.5 percent, disc becomes 25.
    if (any({I::Total, I::DiscPer})) {
        const Dec d = percent(number(b.discPer), number(b.total));
        b.disc = (s.discount ? money::halfAwayRupees(d) : d.rounded(2)).plain();
        moved.insert(I::Disc);
    }
    Dec packRate;
    // A blank or unreadable rate leaves packing as it stands, so a typed amount survives a new
    // total. With total 1000, disc 100 and rate 2, the base is 900 and packing 18, which makes the
    // assessable value 918.
    if (any({I::Total, I::Disc, I::PackPer}) && !b.packPer.isEmpty() && strictNumber(b.packPer, packRate)) {
        const Dec p = percent(packRate, number(b.total) - number(b.disc));
        b.packing = (s.packing ? money::halfAwayRupees(p) : p.rounded(2)).plain();
        moved.insert(I::Packing);
    }
    if (any({I::Total, I::Disc, I::Packing})) {
        const Dec a = number(b.total) - number(b.disc) + number(b.packing);
        b.assessable = (s.assessable ? money::halfAwayRupees(a) : a).plain();
        moved.insert(I::Assessable);
    }
    // Reads b.cenvat when called, so the duty has to be written before either cess.
    const auto cess = [&](const QString &rate, bool toRupees) {
        return percent(number(rate), number(b.cenvat)).rounded(toRupees ? 0 : 2).fixed();
    };
    if (any({I::Total, I::Assessable}) && manufacturer) {
        // The tariff heading's rates take the rate boxes; without a heading they stay as typed.
        if (m.tariff)
            b.cenPer = Dec::fromDouble(m.tariff->cenvat).plain();
        b.cenvat = percent(number(b.cenPer), number(b.assessable)).rounded(s.cenvat ? 0 : 2).fixed();
        if (!m.serviceTax) {
            if (m.tariff) {
                b.edcPer = Dec::fromDouble(m.tariff->edcess).plain();
                b.hedPer = Dec::fromDouble(m.tariff->hedcess).plain();
            }
            b.edcess = cess(b.edcPer, s.edcess);
            b.hedcess = cess(b.hedPer, s.hedcess);
        } else {
            // For service tax the cess rates come straight from the tariff heading and the rate
            // boxes are left alone; without a heading both cesses become zero.
            const auto service = [&](double rate, bool toRupees) {
                const Dec c = percent(Dec::fromDouble(rate), number(b.cenvat));
                return (toRupees ? money::halfAwayRupees(c) : c.rounded(2)).plain();
            };
            b.edcess = service(m.tariff ? m.tariff->edcess : 0, s.serviceEdCess);
            b.hedcess = service(m.tariff ? m.tariff->hedcess : 0, s.serviceHEdCess);
        }
        moved.insert(I::Cenvat);
    }
    // The rate boxes work from the boxes alone, whatever the supplier.
    if (changed == I::CenPer) {
        // The cesses are percentages of the duty, so a new duty rate works out both again, at the
        // rates in their own boxes.
        b.cenvat = percent(number(b.cenPer), number(b.assessable)).rounded(s.cenvat ? 0 : 2).fixed();
        b.edcess = cess(b.edcPer, s.edcess);
        b.hedcess = cess(b.hedPer, s.hedcess);
    } else if (changed == I::EdcPer) {
        b.edcess = cess(b.edcPer, s.edcess);
    } else if (changed == I::HedPer) {
        b.hedcess = cess(b.hedPer, s.hedcess);
    }
    if (any({I::Total, I::Disc, I::Packing, I::Assessable, I::CenPer, I::Cenvat, I::EdcPer, I::Edcess, I::HedPer,
             I::Hedcess, I::Cvd, I::Freight})) {
        if (m.supplierType == QLatin1String("I or IInd Dealer")) {
            b.subTotal = b.assessable;
        } else {
            // The switch rounds the assessable value with the duties before cvd and freight join,
            // so the sub-total can still carry paise: 110.60 becomes 111, and freight of 5.25
            // makes 116.25.
            const Dec duties = number(b.assessable) + number(b.cenvat) + number(b.edcess) + number(b.hedcess);
            b.subTotal = ((s.subTotal ? duties.rounded(0) : duties) + number(b.cvd) + number(b.freight)).plain();
        }
        b.vat75 = b.subTotal;
        moved.insert(I::SubTotal);
    } else if (changed == I::DealerTick) {
        // The tick sets the sub-total alone; the next sub-total step has its own rule again.
        const Dec all = number(b.assessable) + number(b.cenvat) + number(b.edcess) + number(b.hedcess) +
                        number(b.cvd) + number(b.freight);
        b.subTotal = m.dealerTick ? all.rounded(0).plain() : number(b.assessable).plain();
        moved.insert(I::SubTotal);
    }
    if (any({I::SubTotal, I::TaxLedger})) {
        b.taxAmt = money::halfAwayRupees(percent(Dec::fromDouble(m.taxRate), number(b.subTotal))).plain();
        moved.insert(I::TaxAmt);
    }
    if (any({I::SubTotal, I::TaxAmt, I::TcsRate, I::TaxLedger})) {
        const Dec base = number(b.vat75) + number(b.taxAmt);
        // Rounding goes through paise first, which shows near a half: 11.496 becomes 11.50 and
        // then 12, where one step would give 11.
        b.tcsAmount = percent(number(b.tcsRate), base).rounded(2).rounded(0).plain();
    }
    if (any({I::SubTotal, I::TaxAmt, I::Extra, I::Freight, I::TcsRate})) {
        const Dec net = number(b.subTotal) + number(b.taxAmt) + number(b.extra);
        // tcsAmount is no part of the net. The switch decides how an exact half goes: 100.50 gives
        // 101 with it and 100 without.
        b.grandTotal = (s.netAmount ? money::halfAwayRupees(net) : net.rounded(0)).fixed();
    }
    return b;
}

LineCells computeLine(const LineCells &in, LineInput changed, std::optional<double> ledgerRate)
{
    LineCells l = in;
    // Quantity 3 at 10.50 with 10 percent off has gross 31.50, discount 3.15 and amount 28, from
    // 28.35. A typed amount skips this block, so discAmt keeps its old text.
    if (changed == LineInput::Quantity) {
        const Dec gross = Dec::times(number(l.quantity), number(l.rate));
        const Dec discount = Dec::percentOf(number(l.discPer), gross, 2);
        l.discAmt = discount.plain();
        l.amount = (gross - discount).rounded(0).plain();
    }
    const Dec amount = number(l.amount);
    const Dec tax = ledgerRate ? percent(Dec::fromDouble(*ledgerRate), amount) : Dec();
    // A named tax without a ledger rate shows a zero tax; with neither name nor rate the cell is
    // left empty. The total equals the amount in both cases.
    l.taxAmt = ledgerRate || !l.taxName.trimmed().isEmpty() ? tax.plain() : QString();
    l.total = (amount + tax).plain();
    return l;
}

} // namespace purchase

#pragma once
// The invoice's amounts: gross total, discount, packing and forwarding, assessable value, duty with
// its two cesses, sub total, VAT or CST, TCS and net amount. One computation in one pass from its
// inputs, in decimal, with each amount's own rounding and the text format its box shows. The
// screen's change handlers all call it, so the boxes never depend on the order things were typed.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace sales {

// A decimal amount held exactly in units of 10^-8; sums and percentages are computed without
// binary fractions, so a half paisa is a half paisa.
class Dec {
public:
    static constexpr std::int64_t Unit = 100000000;   // 10^8
    // Every amount, typed or worked out, stays below 10^10 rupees: far above any invoice, and
    // far enough below the 64-bit range that a sum of them cannot wrap. One beyond it raises
    // AmountTooLarge with AmountTooLargeText.
    static constexpr std::int64_t Limit = 1000000000000000000;   // 10^10 rupees in units

    Dec() = default;
    static Dec fromUnits(std::int64_t units) { Dec d; d.m_units = checked(units); return d; }
    static Dec fromInt(std::int64_t whole) { return fromWide(__int128(whole) * Unit); }
    // The number a box's or cell's text begins with (leading blanks skipped, "." the point, grouping
    // commas of the whole part ignored); 0 when it does not begin with one.
    static Dec fromText(const QString &text);
    static Dec fromDouble(double v);

    std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / double(Unit); }

    Dec operator+(Dec o) const { return fromWide(__int128(m_units) + o.m_units); }
    Dec operator-(Dec o) const { return fromWide(__int128(m_units) - o.m_units); }
    Dec &operator+=(Dec o) { *this = *this + o; return *this; }
    bool operator==(Dec o) const { return m_units == o.m_units; }
    bool operator!=(Dec o) const { return m_units != o.m_units; }
    bool operator<(Dec o) const { return m_units < o.m_units; }
    bool isZero() const { return m_units == 0; }

    // Rounded to `decimals` places, an exact half to the even neighbour.
    Dec rounded(int decimals) const;
    // percent / 100 x base, rounded to `decimals` places (half to even), from the exact product.
    static Dec percentOf(Dec percent, Dec base, int decimals);
    // a x b, exact to the unit (half to even below it).
    static Dec times(Dec a, Dec b);

    // "00.00": at least `intDigits` whole digits and exactly two decimals, no grouping.
    QString fixed(int intDigits = 2) const;
    // The shortest decimal text (12.5, 100, 0).
    QString plain() const;

    // Units held exactly, or AmountTooLarge raised.
    static Dec fromWide(__int128 units);

private:
    static std::int64_t checked(std::int64_t units);
    std::int64_t m_units = 0;
};

// Raised for an amount at or beyond Dec::Limit; the screens show AmountTooLargeText and keep
// what was typed.
constexpr long AmountTooLarge = -2147220490;
extern const char *const AmountTooLargeText;

// Whole rupees, except that an amount whose paise are exactly 50 goes up to the next rupee
// (the VAT and TCS rule: 12.50 gives 13, 13.50 gives 14).
Dec halfUpRupees(Dec twoDecimals);

// The rounding switches and the discount and packing switches of the settings row, each on when
// its column holds "Y"; all off without a settings row.
struct ChainSettings {
    bool assamt = false, packamt = false, cenvat = false, edcess = false, hedcess = false;
    bool subtotal = false, vat = false, netamt = false;
    bool discreq = false, discper = false, discrnd = false;
    bool packreq = false, packper = false;
    // chkOrlavi "N": each line carries its own VAT (grid columns 14 to 16).
    bool perLineVat = false;
};

// One line of the grid as the chain reads it.
struct ChainLine {
    QString quantity;   // column 3
    QString amount;     // column 6
    QString lineVat;    // column 15
    QString lineTotal;  // column 16
};

// What the chain computes from: the lines and the boxes the user (or a pick) fills.
struct ChainInputs {
    std::vector<ChainLine> lines;
    QString discountPercent, discount;      // txtdiscper, txtdisc (the typed amount)
    QString packingPercent, packing;        // txtpackper, txtpackamt
    bool generalKind = true;                // CMBCT reads "General"
    QString dutyRate, eduRate, heduRate;    // txtcenvatper, txteduper, txtheduper
    QString duty, eduCess, heduCess;        // typed amounts, used when the kind is not "General"
    QString vatRate;                        // txtVatPer
    QString tcsRate;                        // txtTcsRate
    QString freight;                        // txtfreight
};

// The boxes' texts as the chain writes them.
struct ChainResult {
    QString total, totalQuantity;           // txtTotal, txtpackig: "00.00"
    QString discount, packing;              // plain number ("" when emptied)
    QString assessable;                     // "00.00"
    QString duty;                           // "0000.00"
    QString eduCess, heduCess, subTotal;    // "00.00"
    QString vat, tcs, net;                  // "00.00"
    // Which of the boxes the chain owns this time; the others hold what was typed and are not
    // rewritten (the discount and packing when not computed, the duties of a kind not "General").
    bool discountComputed = false, packingComputed = false, dutyComputed = false;
    Dec totalValue, discountValue, packingValue, assessableValue, dutyValue, eduValue, heduValue;
    Dec subTotalValue, vatValue, lineVatValue, tcsValue, freightValue, netValue;
};

ChainResult computeChain(const ChainInputs &in, const ChainSettings &settings);

} // namespace sales

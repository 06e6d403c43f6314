#pragma once
// Amounts: the largest amount the books hold, the roundings the system's rules name, paise, and
// the exact decimal the invoice and bill chains compute in. Every amount of the system is rounded,
// counted in paise and checked here; no screen rounds money its own way.
//
// The roundings, each used where a rule names it:
//   halfEven        to n decimals, an exact half to the even neighbour, on the figure as written
//                   (15 significant digits), so 2.675 is the half it shows: the run time's Round,
//                   the default for every amount, quantity and SQL round().
//   halfUpRupees    two decimals to whole rupees, exactly 50 paise up to the next rupee (VAT, TCS).
//   halfAwayRupees  to whole rupees, a half away from zero (the purchase bill's rupee steps, the
//                   pay slip's totals).
//   Dec::rounded    half even on the exact decimal; Dec::percentOf the same from the exact product.
//   halfEvenRupeesOfPaise, halfEvenSteadied, halfEvenOfBinary: three screens' half-even on the
//                   binary figure (below).

#include <QString>
#include <cstdint>

namespace money {

// Ten whole digits and the paise: a document's amounts, and the sums of its lines, stay exact to
// the paisa in every computation the screens and registers make from them.
constexpr double LargestAmount = 9999999999.99;

// A finite number within LargestAmount either way: what the books can store.
bool held(double amount);

// Raised for an exact decimal at or beyond Dec::Limit; the screens show AmountTooLargeText and
// keep what was typed.
constexpr long AmountTooLarge = -2147220490;
constexpr const char *AmountTooLargeText = "Amount Too Large: Amounts Must Stay Below 10000000000";

// ---- Doubles -----------------------------------------------------------------------------------

// Half to even at `decimals` places on the number as written: 2.675 gives 2.68, 1.005 gives 1.00,
// 0.1 + 0.2 to two places 0.30. Invalid procedure call (5) for negative places; never -0.
double halfEven(double v, int decimals = 0);
// Whole rupees, a half away from zero, on the number as written: 1201.4999999999998 (a sum that
// shows 1201.5) gives 1202, -2.5 gives -3. Never -0.
double halfAwayRupees(double v);

// Rules that round the binary figure rather than the figure as written (kept as their screens
// have always shown them; they differ from halfEven only within 1e-7 of a half):
// whole rupees from the figure's nearest paise, exactly 50 paise to the even rupee (the receipt
// and payment voucher's subtotal, TDS, deduction, discount and net);
double halfEvenRupeesOfPaise(double amount);
// two places, the scaled figure to the nearest, a scaled figure within 1e-7 of a half to the even
// (the production entry's product rate);
double halfEvenSteadied(double v);
// two places, the scaled binary figure to the nearest, a half to the even (the stock transfer's
// total quantity).
double halfEvenOfBinary(double v);

// The whole paise of a figure already held to paise (a stored amount, a sum of them).
long long paise(double rupees);
// The paise of a figure rounded to two places first, half to even (a typed or computed amount).
long long roundedPaise(double rupees);

// The text with the grouping commas of its whole part taken out: a comma between two digits of
// the whole part is grouping ("1,25,000.50" is 125000.50); any other comma stays and ends the
// number ("1,,5", ",5").
QString withoutGrouping(const QString &text);

// ---- The exact decimal -------------------------------------------------------------------------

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
    // Whole paise, rounded to two places half to even.
    std::int64_t paise() const { return rounded(2).m_units / (Unit / 100); }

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

// Whole rupees from two decimals, except that an amount whose paise are exactly 50 goes up to the
// next rupee (12.50 gives 13, 13.50 gives 14, -12.50 gives -12).
Dec halfUpRupees(Dec twoDecimals);
// Whole rupees, a half away from zero (2.5 gives 3, -2.5 gives -3).
Dec halfAwayRupees(Dec value);

} // namespace money

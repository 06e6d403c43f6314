#pragma once
// Helpers shared by the run time's own sources; not for use outside platform/runtime.

#include "platform/runtime/variant.h"

#include <string>

namespace rt::detail {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^point, digits without leading zeros
// ("" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    static Decimal fromDouble(double v, int significant = 15);
    static Decimal fromInteger(long long v);
    static Decimal fromCurrency(Currency c);
    bool isZero() const { return digits.empty(); }
    void roundTo(int decimals, bool halfEven); // keep this many digits after the point
    void shift(int powerOfTen) { if (!digits.empty()) point += powerOfTen; }
    std::string integerDigits() const;           // "" when below one
    std::string fractionDigits(int count) const; // exactly count digits
    double toDouble() const;
};

bool parseNumberText(const QString &text, double *out); // the whole text is a number (CDbl, IsNumeric)
bool parseDateText(const QString &text, Date *out);     // CDate, IsDate under the program's formats
QString doubleText(double v, int significant = 15);     // CStr of a Double (7 for a Single)
QString currencyText(Currency c);
QString dateText(Date d);                               // CStr of a Date

// Day number and seconds since midnight of a serial, and back (the run time's negative-serial rule).
void splitSerial(double serial, long long *days, int *seconds);
double joinSerial(long long days, double seconds);
double absoluteSeconds(Date d);                         // days*86400 + seconds, continuous
Date fromAbsoluteSeconds(double seconds);

} // namespace rt::detail

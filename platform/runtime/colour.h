#pragma once
// Colours written as &HBBGGRR constants, and twips.

#include <QColor>
#include <cstdint>

namespace rt {

QColor oleColor(std::uint32_t bbggrr);        // &HC0DCE3 -> RGB(E3,DC,C0); system colours (&H8000000F..) mapped
std::uint32_t toOleColor(const QColor &c);
std::uint32_t RGB(int red, int green, int blue);

constexpr int TwipsPerInch = 1440;
int twipsToPixels(double twips, double dpi = 96.0);  // rounds
double pixelsToTwips(int pixels, double dpi = 96.0);

} // namespace rt

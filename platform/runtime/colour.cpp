/*
 * Turns numeric colour values into QColor and back, and lengths in twips into pixels and back. A
 * value whose top byte is 80 hex is looked up as a system colour, in the application's palette
 * when one exists and in a fixed table otherwise. Other values are unpacked byte by byte with red
 * lowest. The way back packs the three channels through RGB, so a system colour comes back as
 * plain channels and not as its index.
 */
#include "platform/runtime/colour.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// The classic Windows system colours, used when no application palette exists (tests, tools).
QColor classicSystemColour(int index)
{
    // Entries are 0xRRGGBB, the order QColor::fromRgb reads, and so the reverse of the byte order
    // oleColor unpacks.
    static const std::uint32_t rgb[] = {
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
        0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
        0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1};
    if (index < 0 || index >= int(std::size(rgb)))
        return QColor(0, 0, 0);
    return QColor::fromRgb(rgb[index]);
}

QColor systemColour(int index)
{
    if (!qGuiApp)
        return classicSystemColour(index);
    const QPalette p = QGuiApplication::palette();
    switch (index) {
    case 4: return p.color(QPalette::Window);           // menu
    case 5: return p.color(QPalette::Base);             // window background
    case 7: return p.color(QPalette::WindowText);       // menu text
    case 8: return p.color(QPalette::Text);             // window text
    case 12: return p.color(QPalette::Dark);            // application workspace
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);          // button face
    case 16: return p.color(QPalette::Mid);             // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 20: return p.color(QPalette::Light);           // button highlight
    case 21: return p.color(QPalette::Shadow);
    case 22: return p.color(QPalette::Midlight);
    case 23: return p.color(QPalette::ToolTipText);     // info text
    case 24: return p.color(QPalette::ToolTipBase);     // info background
    // An index with no palette role here, such as 2, still gets its fixed colour; one past the
    // table gives black.
    default: return classicSystemColour(index);
    }
}

} // namespace

QColor oleColor(std::uint32_t bbggrr)
{
    if ((bbggrr & 0xFF000000u) == 0x80000000u)
        return systemColour(int(bbggrr & 0xFFu));
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

std::uint32_t toOleColor(const QColor &c)
{
    return RGB(c.red(), c.green(), c.blue());
}

std::uint32_t RGB(int red, int green, int blue)
{
    // Without the clamp a channel of 300 would spill into the next byte; it is packed as 255.
    auto clamp = [](int v) { return std::uint32_t(std::clamp(v, 0, 255)); };
    return clamp(red) | (clamp(green) << 8) | (clamp(blue) << 16);
}

int twipsToPixels(double twips, double dpi)
{
    // At 96 dpi a pixel is 15 twips, so 100 twips are 6.67 pixels and give 7.
    return int(std::lround(twips * dpi / TwipsPerInch));
}

double pixelsToTwips(int pixels, double dpi)
{
    return pixels * TwipsPerInch / dpi;
}

} // namespace rt

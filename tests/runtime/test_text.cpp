/*
 * Checks the runtime's string functions and colour and twip conversions against fixed expected
 * values. Positions count from 1, lengths beyond the end are clamped, and bad arguments raise an
 * error that errorOf turns into a comparable code. The tests share no state, so they can run in
 * any order.
 */
#include "platform/runtime/colour.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "tests/runtime/errorof.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rt;

TEST(Text, PositionsAndLengths)
{
    struct Case { const char *name; QString got; const char *expected; };
    const QString vat = "VAT-12.5";
    // Positions count from 1: in "VAT-12.5" the number starts at 5, and Len 8 less 4 leaves its
    // four characters.
    const Case cases[] = {
        {"Mid", Mid("Hello", 2, 3), "ell"},
        {"Mid to the end", Mid("Hello", 3), "llo"},
        {"Mid past the end", Mid("Hello", 10), ""},
        {"Mid longer than the rest", Mid("Hello", 4, 10), "lo"},
        {"Mid of the VAT name", Mid(vat, 5, Len(vat) - 4), "12.5"},
        {"Left clamps", Left("abc", 10), "abc"},
        {"Right", Right("abc", 2), "bc"},
        {"Right clamps", Right("abc", 5), "abc"},
        {"Trim blanks only", Trim("  a b\t "), "a b\t"},
        {"LTrim", LTrim("  a "), "a "},
        {"RTrim", RTrim("  a "), "  a"},
        {"UCase", UCase("aBc"), "ABC"},
        {"LCase", LCase("aBc"), "abc"},
        {"Replace", Replace("a-b-c", "-", "--"), "a--b--c"},
        {"Space", Space(3), "   "},
        {"String", String(3, 'x'), "xxx"},
        {"Chr", Chr(65), "A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, QString::fromUtf8(c.expected));
    }
    // A start of 0 is an error, while a start past the end above just gives an empty string.
    EXPECT_EQ(errorOf([] { Mid("abc", 0); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { Left("abc", -1); }), err::InvalidProcedureCall);
}

TEST(Text, SearchAndCompare)
{
    EXPECT_EQ(InStr("abc", "z"), 0);
    EXPECT_EQ(InStr("abc", "c"), 3);
    EXPECT_EQ(InStr("abc", ""), 1);
    // The start only skips characters; the result still counts from the beginning of the string,
    // hence 3 and not 2.
    EXPECT_EQ(InStr(2, "abab", "ab"), 3);
    EXPECT_EQ(InStr(9, "abab", "ab"), 0);
    EXPECT_EQ(InStr(1, "ABC", "b", true), 2);
    EXPECT_EQ(InStr(1, "ABC", "b", false), 0);
    EXPECT_EQ(InStrRev("a.b.c", "."), 4);
    EXPECT_EQ(StrComp("a", "B"), 1);       // binary: "a" is after "B"
    EXPECT_EQ(StrComp("a", "B", true), -1); // text: case does not count
    EXPECT_EQ(StrComp("ABC", "abc", true), 0);
    EXPECT_EQ(StrComp("b", "a"), 1);
    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(errorOf([] { Asc(""); }), err::InvalidProcedureCall);
    // Codes 128 to 159 follow Windows-1252, not Unicode, so Asc has to map back what Chr mapped.
    EXPECT_EQ(Asc(Chr(150)), 150);
    EXPECT_EQ(Chr(128), QString(QChar(0x20AC)));
    EXPECT_EQ(Split("a,b,,c", ","), QStringList({"a", "b", "", "c"}));
    // An empty text gives no pieces at all, whereas QString::split would give one empty piece.
    EXPECT_TRUE(Split("", ",").isEmpty());
}

TEST(Colour, ConstantsAndTwips)
{
    // Red sits in the lowest byte: 0xC0DCE3 is blue C0, green DC, red E3.
    EXPECT_EQ(oleColor(0xC0DCE3), QColor(0xE3, 0xDC, 0xC0));
    EXPECT_EQ(oleColor(0xFFFFC0), QColor(192, 255, 255));
    EXPECT_EQ(oleColor(0xFFFFFF), QColor(255, 255, 255));
    EXPECT_EQ(toOleColor(QColor(0xE3, 0xDC, 0xC0)), 0xC0DCE3u);
    // Components are held to 0 to 255: 300 becomes 255 and -1 becomes 0.
    EXPECT_EQ(RGB(300, -1, 0), 0xFFu);
    // Without an application the classic system colours stand in.
    EXPECT_EQ(oleColor(0x80000018), QColor(255, 255, 225)); // info background
    // The top bit marks a system colour index, here 15, so the low byte is not read as red.
    EXPECT_EQ(oleColor(0x8000000F), QColor(240, 240, 240)); // button face
    EXPECT_EQ(oleColor(0x80000005), QColor(255, 255, 255)); // window
    EXPECT_EQ(oleColor(0x80000008), QColor(0, 0, 0));       // window text
    EXPECT_EQ(twipsToPixels(1440), 96);
    EXPECT_EQ(twipsToPixels(15), 1);
    // 15 twips make a pixel at 96 dpi; 1000 / 15 is 66.67, which rounds up.
    EXPECT_EQ(twipsToPixels(1000), 67);
    EXPECT_EQ(twipsToPixels(1440, 120), 120);
    EXPECT_DOUBLE_EQ(pixelsToTwips(1), 15);
}

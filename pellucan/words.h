#pragma once
// The rules of the library's methods on plain values. A failure is thrown as Fault and turned
// into an HRESULT and the thread's error info at the interface.

#include "platform/com/com.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pellucan {

struct Fault {
    com::HRESULT number;
    std::u16string source;
    std::u16string description;
};

namespace words {

std::u16string Ones(double amount);
std::u16string Tens(double amount);
std::u16string Hundreds(double amount);
std::u16string Thousands(double amount);
std::u16string TenThousands(double amount);
std::u16string Lakhs(double amount);
std::u16string TenLakhs(double amount);
std::u16string IntToWord(double amount, std::int32_t length);

// *amount becomes its absolute value when negative; negativeText nullptr means left out (" ").
std::u16string FuncFigureToWords(double *amount, std::u16string_view const *negativeText);
std::u16string FuncTimeInWords(double *amount);
// *num2 receives the "00.00" text (unchanged when not a number); throws a type mismatch then,
// and Overflow when the result lies beyond the range of a single.
float FuncRoundOff(std::u16string *num2);

std::u16string cmonth(std::int16_t month);
std::int16_t FuncCheckForNumber(std::int16_t key);
bool FuncCheckEmail(std::u16string_view text);

// "00.00"-style text: at least minWhole whole digits, two decimals, half away from zero on the
// value as written with 15 significant digits.
std::u16string formatTwoDecimals(double v, int minWhole);

} // namespace words
} // namespace pellucan

#pragma once
// Amounts in words in the Indian numbering system (crore, lakh, thousand, hundred, paise) as the
// program prints them, and month captions and lengths for the registers. These are the program's
// own word lists, spellings and blanks included; the number and date library words differently.
//
// Every word of the lists carries one trailing blank, so words join by concatenation and the text
// of a whole number of rupees ends in a doubled blank before "Only". The word procedures and
// FloorValue never raise: a failing step is skipped and the text is built from what is left.

#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>

// "One Thousand Two Hundred Thirty Four And Fifty Paise Only"; amounts 0 to 2 147 483 647.99.
QString AmountInWords(double amount);

// The building blocks: 1..10; 10..99; 100..999; 1 000..99 999; 1 00 000..99 99 999.
QString OnesInWords(double n);
QString TensInWords(double n);
QString HundredsInWords(double n);
QString ThousandsInWords(double n);
QString LakhsInWords(double n);

// 1..59 without trailing blanks ("Thirty one"), the empty text otherwise (time of removal).
QString NumberWordsTo59(std::int16_t n);

// The largest whole number not above x; 0 outside the 32-bit range.
double FloorValue(double x);
double AbsoluteValue(double x);

// "JULLY 2008"; warns "Date is Not Financial Of Date" when the date lies outside the chosen year.
QString MonthYearCaption(rt::Date date);

// 28, 29, 30 or 31.
std::uint8_t DaysInMonth(rt::Date date);

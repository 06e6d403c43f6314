#pragma once
// The run time's functions with the exact rules the screens rely on. Names follow the
// classic desktop run time so the screens read as their descriptions do.

#include "platform/runtime/variant.h"

#include <QString>
#include <string>

namespace rt {

// The program's own short-date and time formats (never the machine's locale).
QString shortDateFormat();                 // "dd/MM/yyyy"
QString timeFormat();                      // "h:mm:ss"
void setShortDateFormat(const QString &qtPattern);
void setTimeFormat(const QString &qtPattern);

// Numbers
double Val(const QString &text);           // leading number, blanks skipped, "." decimal point; never raises
bool ValOverflows(const QString &text);    // the leading number is too large to hold (Val reads it as 0)
std::int16_t CInt(const Variant &v);       // half to even; Overflow (6) outside -32768..32767
std::int32_t CLng(const Variant &v);
double CDbl(const Variant &v);
QString CStr(const Variant &v);
QString CStr(double v);                    // up to 15 significant digits, no trailing zeros; 1E+15, 1E-05
QString CStr(bool v);                      // "True" / "False" (not the double overload)
bool CBool(const Variant &v);
double Fix(double v);
double Int(double v);                      // floor
double Abs(double v);
int Sgn(double v);
bool IsNumeric(const Variant &v);
bool IsNull(const Variant &v);
bool IsEmpty(const Variant &v);
bool IsDate(const Variant &v);

// Format with the numeric masks ("0.00", "#,###.##", "##,##,###.00", ...), the date masks
// ("dd/mm/yyyy", "mm/yyyy", "mmmm", "dd-mmm-yyyy", "hh:mm", "yyyymmdd", "\Date(yyyy,mm,dd)", ...)
// and the named formats ("Fixed", "Standard", "Short Date", ...). Rounds half away from zero.
// Null gives ""; text that is a number is formatted as one, other text comes back unchanged.
QString Format(const Variant &v, const QString &mask = {});
// Format(v, "0"), Format(v, "0.0") .. Format(v, "0.0000") of a number (decimals 0 to 4): the same
// text, without the mask read or a string of the run time made; the statements round thousands of
// amounts a run this way.
std::string FormatZeros(double v, int decimals);
std::string FormatZeros(long long v, int decimals);
// The day as "dd/mm/yyyy" (Format's "dd/mm/yyyy"), written directly for the lists that show one a row.
QString DayText(Date d);

// Dates
Date CDate(const Variant &v);              // Type mismatch (13) when it is not a date
Date DateValue(const QString &text);       // the date part: dd/mm/yyyy, mm/yyyy, yyyy/mm/dd, ISO
Date TimeValue(const QString &text);
Date DateSerial(int year, int month, int day); // months and days roll over as the run time's do
Date TimeSerial(int hour, int minute, int second);
Date DateAdd(const QString &interval, double number, Date date); // "yyyy","q","m","y","d","w","ww","h","n","s"
long long DateDiff(const QString &interval, Date d1, Date d2);
int DatePart(const QString &interval, Date date);
int Day(Date d);
int Month(Date d);
int Year(Date d);
int Weekday(Date d);                       // 1 = Sunday
int Hour(Date d);
int Minute(Date d);
int Second(Date d);
QString MonthName(int month, bool abbreviate = false);
Date Now();
Date Today();                               // the run time's Date function
constexpr Date ZeroDate{0.0};               // 30/12/1899

// Text
QString Trim(const QString &s);             // blanks only (space), as the run time does
QString LTrim(const QString &s);
QString RTrim(const QString &s);
QString Left(const QString &s, int length);
QString Right(const QString &s, int length);
QString Mid(const QString &s, int start, int length = -1); // 1-based start
int InStr(const QString &s, const QString &find);           // 1-based; 0 when absent
int InStr(int start, const QString &s, const QString &find, bool textCompare = false);
int InStrRev(const QString &s, const QString &find);
int Len(const QString &s);
QString UCase(const QString &s);
QString LCase(const QString &s);
QString Replace(const QString &s, const QString &find, const QString &with);
QString Space(int n);
QString String(int n, QChar c);
QString Chr(int code);
int Asc(const QString &s);                  // Invalid procedure call (5) on an empty text
int StrComp(const QString &a, const QString &b, bool textCompare = false); // -1, 0, 1
QStringList Split(const QString &s, const QString &delimiter);

} // namespace rt

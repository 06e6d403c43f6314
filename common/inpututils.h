#pragma once
// Small procedures the entry screens call from their key, focus and save handlers: the numeric
// key filter, text cleaning, Enter navigation in grids, opening combo lists on focus, clearing a
// screen's text boxes, the welcome window, days of a month, the next-number helpers, a combo
// filler, a statement runner, the employee-name lookup and the payroll rates.

#include <QString>
#include <cstdint>

namespace forms {
class Form;
class ComboBox;
} // namespace forms
namespace grid {
class FlexGrid;
}

// The numeric value of a typed text, as every screen reads an amount, quantity or rate: the number
// at its start ("." the decimal point), 0 when it does not start with one. A comma between two
// digits of the whole part is grouping, so "1,25,000.50" reads 125000.5 as it is shown; any other
// comma ends the number ("1,,5" reads 1, ",5" reads 0).
double NumericValue(const QString &text);

// The character code to keep (47..57 and 8 pass; 46 only when decimals are allowed and the text
// has no point yet), or 0 to drop the key.
std::int16_t FilterNumericKey(std::int16_t keyAscii, bool decimalsAllowed, const QString &text);
bool HasNoDecimalPoint(const QString &text);

// Quotes and angle brackets become blanks, runs of blanks shrink (in the fixed order of the
// replacements: four blanks end as two), a line break becomes one blank.
QString CleanText(const QString &text);

// With setting N = "Y": Enter in the grid's last column goes to the first column of the next row,
// in another column to the next column. The keys act after the handler returns. Never raises.
void GridEnterNavigation(grid::FlexGrid &grid, std::int16_t keyAscii);
// With setting N = "Y" the focused combo's list opens (F4) after the handler returns. Never raises.
void AutoDropDown(forms::ComboBox &combo);

// Empties every plain text box of the screen; other controls stay as they are.
void ClearTextBoxes(forms::Form &form);

// The welcome window frmMsgDisplay as a child of the main window.
void ShowMessageWindow();
forms::Form *MessageWindow();   // the reference held, nullptr before the first call

// 0 outside 1..12; February follows the Gregorian leap rule.
int DaysInMonthOfYear(std::int32_t month, std::int32_t year);

// Largest value of column in table among the current company's rows (and, with a filter column,
// those whose filter column equals the value) plus one, as text; "1" for no row or Null.
// The query text goes to run::WorkText, the recordset stays in run::NumberingRecordset.
QString NextNumberForCompany(const QString &table, const QString &column, const QString &filterColumn,
                             const QString &filterValue);
// The same over the whole table (a filter column, when given, narrows it the same way).
QString NextNumberForCode(const QString &table, const QString &column, const QString &filterColumn,
                          const QString &filterValue);

// Appends the first column of every row, as text, to the combo's list (not cleared first).
// A Null raises Invalid use of Null.
void FillComboFirstColumn(const QString &sql, forms::ComboBox &combo);

// Runs the statement on the company connection; a failure reaches the caller, whose own
// transaction object (if any) rolls back as the error passes.
void ExecuteOrRollback(const QString &sql);

// EmpName of the company's employee, or "" when there is none. A Null name raises.
QString GetEmployeeName(std::int32_t employeeNumber);

// The company's rates of the latest fromdt into run::PfRate and the others (Null reads as 0). With
// no row: "Fill Taxes In Tax Master..." and the rate screen frmtaxMst opens; rates stay.
void LoadPayrollRates();
forms::Form *PayrollRateWindow();  // the reference held by LoadPayrollRates

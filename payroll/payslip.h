#pragma once
// The monthly pay slip record, PAYROLLTranS: one row per company, employee and pay month. A slip
// is written whole as its boxes show it (numbers as their value, texts as shown) and replaces the
// slip of its key; the writer takes one slip (the entry screen) or a month's list (the month run),
// in one transaction, all or nothing.

#include "payroll/paycalc.h"
#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <set>
#include <vector>

namespace payroll {

// The columns of a slip row in the order they are written (MMYYYY, EmpNo, Paydate and
// clientcode, and Epf and Fpf, which the writer works out, among them).
const std::vector<QString> &slipColumns();

// Per component: its rate column on the slip, its earned column, and the employee's rate column.
extern const std::array<const char *, Components> kSlipRateColumns;
extern const std::array<const char *, Components> kSlipEarnedColumns;
extern const std::array<const char *, Components> kEmployeeRateColumns;

struct PaySlip {
    std::int32_t employee = 0;
    rt::Date month;    // any day of the pay month
    rt::Date payDate;
    // Every other column's text as its box shows it, by its place in slipColumns(); a column
    // left empty is an empty box.
    std::vector<QString> texts = std::vector<QString>(slipColumns().size());

    void set(const QString &column, const QString &text);
    QString text(const QString &column) const;
};

// Where desks save at once (a server): the lock of the company's slips of the month of `month`,
// which a save takes before it asks whether an employee's slip of that month is stored, held to
// its end. Outside a save, and on a file, nothing.
void lockSlipMonth(data::Connection &connection, std::int32_t company, const rt::Date &month);

// Where desks save at once, before a save writes rows naming employees: those of `numbers` that
// have a master row now. None (and no statement) on a file and outside a save.
std::vector<std::int32_t> employeesOnFile(data::Connection &connection, const std::set<std::int32_t> &numbers);
// After the save wrote them: the employees of `onFile` its rows of `table` (the company's, the
// employee in `column`) name held against their delete to the save's end (a delete waits for the
// save, then its check sees the rows). One deleted since the look-up fails the save, writing
// nothing (3021). A number that had no row at the look-up (a slip or advance keyed by a number
// alone) holds nothing and saves as before.
void holdEmployees(data::Connection &connection, const std::vector<std::int32_t> &onFile, const QString &table,
                   const QString &column, std::int32_t company);

// Writes the slips of the company, each replacing the slip of its employee and month, in one
// transaction (joining the caller's). Epf and Fpf are the rates' per cent of the Basic+DA rate,
// not rounded. Errors reach the caller; nothing of the list stays written then.
void writeSlips(data::Connection &connection, std::int32_t company, const std::vector<PaySlip> &slips,
                double epfRate, double fpfRate);

// The slip as the entry screen would show it for these inputs and figures.
PaySlip slipFromFigures(std::int32_t employee, const rt::Date &month, const rt::Date &payDate, const SlipInputs &inputs,
                        const SlipFigures &figures);

// One employee's attendance for a month run.
struct Attendance {
    std::int32_t employee = 0;
    std::array<double, 7> days{};   // PD, PH, OD, PL, SL, CL, WO
    double otHours = 0;
};

struct MonthRates {
    double pf = 0, esi = 0, fpf = 0, epf = 0;
};

// A month's slips of the company, each worked out from the employee's rate card, flags and
// advances and its attendance, written in one transaction. Employees the company lacks, or who
// left, are passed over. The number of slips written.
int runMonth(data::Connection &connection, std::int32_t company, const rt::Date &month, const rt::Date &payDate,
             const std::vector<Attendance> &attendance, const MonthRates &rates);

} // namespace payroll

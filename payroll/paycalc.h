#pragma once
// The pay of one employee for one month, worked out in one pass: the earned amount of each pay
// component from the rate card and the paid days, the total, the overtime, the total pay, PF, ESI,
// professional tax, the advance instalment against the open advance, the total deduction and the
// net pay. No widgets and no database: the screen and the month's run gather the inputs
// (payroll::loadPayContext reads what the masters and the advance tables hold) and show or store
// what comes out.
//
// Two roundings: Round (half to even) for the earned amounts (whole rupees or 2 decimals by the
// card's flag), the total, PF, ESI and PT; whole rupees half away from zero for the overtime, the
// total pay, the total deduction and the net pay.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace payroll {

// The pay components in the order they are earned.
enum Component { Basic, DA, Hra, Conv, Lta, Att, Med, EdAll, OthAll, Misc, Wash, Oth1, Oth2, Oth3, Oth4 };
inline constexpr int Components = 15;

// A professional-tax slab: a total pay strictly between the bounds owes the tax.
struct Slab {
    std::optional<double> from, to;
    double tax = 0;
};

// What the masters and the advance tables say about the employee for the month.
struct PayContext {
    bool found = false;             // the employee is the company's
    bool daily = false;             // Staff is exactly "Daily": rates are per day
    bool pf = false, esi = false, pt = false;
    double otFactor = 2;            // 1 "Single", 1.5 "One & Half", 2 otherwise
    double installment = 0;         // the employee's monthly advance instalment
    std::array<bool, Components> wholeRupees{}; // the card's "Round" flags; true unless "N"
    std::vector<Slab> slabs;        // the company's, in their order
    double advancesGiven = 0;       // paid up to the month
    double advancesDeducted = 0;    // the instalments of the employee's other slips up to the month
    double pfRate = 0, esiRate = 0; // per cent of the total pay
};

// What the slip says.
struct SlipInputs {
    double workingDays = 0;          // the month's day count
    std::array<double, 7> days{};    // PD, PH, OD, PL, SL, CL, WO
    double otHours = 0;
    std::array<double, Components> rates{};
    double monthlyAll = 0;           // enters the total as it stands
    double otRate = 0;               // the employee's fixed amount per hour; 0: by the Basic+DA rate
    // The earned amounts shown, kept when they cannot be worked out (no employee, no day count).
    std::array<double, Components> shownEarned{};
    double shownPt = 0;              // the PT shown, kept for an employee who owes none
    bool earn = true;                // false: the shown earned amounts stand
    // Typed and standing deductions.
    double lwf = 0, tds = 0, currentAdvance = 0, miscDeduction = 0, canteen = 0;
    double otherDed1 = 0, lic = 0, roomRent = 0, dress = 0, otherDed3 = 0;
};

struct SlipFigures {
    bool earnedWorked = false;       // false: the earned amounts are the shown ones, to be left as shown
    bool ptWorked = false;           // false: the PT is the shown one (the employee owes none)
    double paidDays = 0;
    std::array<double, Components> earned{};
    double totalEarned = 0, otAmount = 0, totalPay = 0;
    double pf = 0, esi = 0, pt = 0;
    double installment = 0, advanceBalance = 0;
    double totalDeduction = 0, net = 0;
};

SlipFigures computePay(const PayContext &context, const SlipInputs &slip);

// A figure as the boxes show it: plain decimals, no trailing zeros.
QString figureText(double value);
// A stored amount as a number: Null 0, a text by its leading number.
double amountOf(const rt::Variant &value);

// The first day of the month of a date.
rt::Date firstOfMonth(const rt::Date &date);

// The contexts of the company's employees for the month (any day of it), read on the connection
// in a few queries: each employee's row, the rounding flags of the card of the employee's
// designation in force in the month (else the company's latest card, else whole rupees), the
// company's slabs, the advances given up to the month and the instalments of the employee's slips
// of other months up to it; with the rates given. With `employee`, that employee's alone.
std::map<std::int32_t, PayContext> loadPayContexts(data::Connection &connection, std::int32_t company,
                                                   const rt::Date &month, double pfRate, double esiRate,
                                                   std::optional<std::int32_t> employee = std::nullopt);
// One employee's; `found` false when the company has no such employee.
PayContext loadPayContext(data::Connection &connection, std::int32_t company, std::int32_t employee,
                          const rt::Date &month, double pfRate, double esiRate);

} // namespace payroll

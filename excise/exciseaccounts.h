#pragma once
// The excise duty accounts of the file: the month's openings (OpeningMaster), and the one
// balance rule every excise screen and register reads them by. An account's balance at a date
// is the latest opening row dated on or before it, plus the account's credits and less its
// debits dated from that row's date to the date. No row before the date: an opening of 0 and
// every movement from the beginning.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace excise {

// The three heads of a duty account: basic duty, education cess, higher education cess.
struct Heads {
    double basic = 0;
    double cess = 0;
    double highCess = 0;
    bool operator==(const Heads &) const = default;
};

// The thirteen amount columns of an opening row, in the order the opening screen lists them.
inline constexpr std::array<const char *, 13> OpeningColumns = {
    "cenvat", "cenedcess", "cenhedcess", "import", "pla", "plaedcess", "plahedcess",
    "capgoods", "capedcess", "caphedcess", "sertax", "seredcess", "serhedcess"};

struct MonthOpening {
    rt::Date sdate;
    std::array<double, 13> amounts{};   // OpeningColumns order; Null reads 0
};

// The first row of the month of `date` (by date, then in the order written); none without one.
std::optional<MonthOpening> openingOfMonth(data::Connection &cn, rt::Date date);
// Replaces every row of the month of `sdate` by one row dated `sdate`, in the caller's write.
void replaceMonthOpening(data::Connection &cn, rt::Date sdate, const std::array<double, 13> &amounts,
                         std::int32_t companyCode);

// The PLA at `date`: deposits (trantype not 0) add, debits (trantype 0) take off. A deposit
// being edited is left out, so its amount field counts it once.
Heads plaBalance(data::Connection &cn, rt::Date date, std::optional<std::int32_t> leaveOutDeposit = std::nullopt);
// The service-tax credit at `date`: ServiceTaxCr credits add, the combined debits' service-tax
// debits (CADEBIT, once the combined debit is in the file) take off.
Heads serviceTaxBalance(data::Connection &cn, rt::Date date);

// Whole rupees, an exact half to the even neighbour.
double wholeRupees(double amount);

// Late payment into the PLA: 13 per cent a year for each day past the fifth of the month of the
// cheque or draft date.
struct LatePayment {
    int days = 0;          // day1
    double interest = 0;
    QString words;         // AmountChar: the total with interest in whole rupees, in words
};
LatePayment latePayment(rt::Date chequeDate, double total);

} // namespace excise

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

// The opening rule: a balance at a date starts from the row of the latest month on or before
// the date's month (of two rows of a month the earliest dated, then the first written) and adds
// the documents dated from that month's first day. No row: 0, and every document before.
struct OpeningBase {
    std::optional<rt::Date> from;          // the first day of the row's month
    std::array<double, 13> amounts{};      // OpeningColumns order; Null reads 0
};
OpeningBase openingBase(data::Connection &cn, rt::Date date);

// The first row of the month of `date` (by date, then in the order written); none without one.
std::optional<MonthOpening> openingOfMonth(data::Connection &cn, rt::Date date);
// Replaces every row of the month of `sdate` by one row dated `sdate`, in the caller's write.
void replaceMonthOpening(data::Connection &cn, rt::Date sdate, const std::array<double, 13> &amounts,
                         std::int32_t companyCode);

// The PLA at `date`: deposits (trantype not 0) add, debits (trantype 0) take off. A deposit
// being edited is left out, so its amount field counts it once.
Heads plaBalance(data::Connection &cn, rt::Date date, std::optional<std::int32_t> leaveOutDeposit = std::nullopt);
// The service-tax credit at `date`: ServiceTaxCr credits add, the combined debits' service-tax
// debits (CADEBIT) take off.
Heads serviceTaxBalance(data::Connection &cn, rt::Date date);

// Whole rupees, an exact half to the even neighbour.
double wholeRupees(double amount);

// ---- The duty accounts as the combined debit keeps them ----------------------------------------

// Rows dated from `from` (none: from the first) up to, not including, `until`.
struct Period {
    std::optional<rt::Date> from;
    rt::Date until;
};

// What the documents of a period moved, each source read once.
struct Movements {
    Heads charged;          // excise invoices, purchase rejections, supplementary invoices
    Heads debited;          // every combined-debit row (exciseflag 2)
    double debitedCvd = 0;
    Heads cenvatDebited;    // the combined debits' Cenvat rows
    Heads capitalDebited;   // their capital-goods rows
    Heads inputCredit;      // input bills of manufacturers and dealers
    double inputCvd = 0;    // input bills of any supplier in the party master
    Heads capitalCredit;    // capital-goods bills of manufacturers and dealers, whole duty
    Heads serviceCredit;    // ServiceTaxCr
    Heads serviceDebited;   // CADEBIT
    Heads plaDeposits;      // PLACr, trantype not 0
    Heads plaDebited;       // CADEBIT
};
Movements movements(data::Connection &cn, const Period &period);

// The balances of the five accounts.
struct Accounts {
    Heads cenvat;
    double cvd = 0;
    Heads capital;
    Heads service;
    Heads pla;
    bool operator==(const Accounts &) const = default;
};
Accounts accountsOf(const std::array<double, 13> &opening);   // OpeningColumns order
std::array<double, 13> openingOf(const Accounts &accounts);
// The balances after the movements: inputs rounded to whole rupees with their credit before the
// debits come off, capital goods credited half the duty in whole rupees.
Accounts carried(const Accounts &opening, const Movements &moved);
// The balances at the start of `day` by the opening rule, carried through the movements to the
// day before.
Accounts accountsBefore(data::Connection &cn, rt::Date day);

rt::Date firstOfMonth(rt::Date date);
rt::Date firstOfNextMonth(rt::Date date);

// Late payment into the PLA: 13 per cent a year for each day past the fifth of the month of the
// cheque or draft date.
struct LatePayment {
    int days = 0;          // day1
    double interest = 0;
    QString words;         // AmountChar: the total with interest in whole rupees, in words
};
LatePayment latePayment(rt::Date chequeDate, double total);

} // namespace excise

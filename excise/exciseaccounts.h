#pragma once
// The excise duty accounts of the file: the month's openings (OpeningMaster), and the one
// opening rule every excise register, return and entry screen reads them by (openingRule).

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

// Rows dated from `from` (none: from the first) up to, not including, `until`.
struct Period {
    std::optional<rt::Date> from;
    rt::Date until;
};

// The one opening rule. A balance at the start of a day is the opening row of the latest month
// on or before the day's month (of two rows of a month the earliest dated, then the first
// written; Null reads 0), plus the account's documents dated from that month's first day to the
// day before; with no such row, every document dated before the day. Every excise balance is
// taken through it, each register summing the documents it lists, so a document counts in a
// register's opening exactly when the register lists it in an earlier period.
struct OpeningRule {
    bool found = false;                  // an opening row was there
    std::array<double, 13> amounts{};    // OpeningColumns order; 0 without a row
    Period documents;                    // the documents the balance carries forward

    double column(const char *name) const;
    Heads heads(const char *basic, const char *cess, const char *highCess) const;
    // The sums of `statement` over the documents: its first two parameters are the first day
    // counted and the day after the last, then `params`. Every column reads 0 over no row.
    std::vector<double> sums(data::Connection &cn, const QString &statement, data::Params params = {}) const;
};
// The balance at the start of `day`.
OpeningRule openingRule(data::Connection &cn, rt::Date day);
// The balance at the end of `day`: the row of its month or before, the documents through it.
OpeningRule closingRule(data::Connection &cn, rt::Date day);

// What a PLA movement moves: a deposit (trantype 1) adds, a debit (trantype 0) takes off, any
// other kind counts nowhere. The three heads, bound like OpeningRule::sums.
QString plaMovedSql();
// The PLA's three heads and the service-tax credit carried by the rule: the row's columns plus
// the movements (the combined debits' service-tax debits, CADEBIT, take off).
Heads plaAt(data::Connection &cn, const OpeningRule &rule);
// A PLA movement of `moved` dated `date` (a deposit, or a debit with the sign turned; negative:
// one taken back) reaches the openings the combined debits carried into the months after its
// month, up to an opening typed by hand: a debit carries the balance it saw, and a movement saved
// later, back-dated, would else be lost to every month after.
void carryPlaMovement(data::Connection &cn, rt::Date date, const Heads &moved);
// Where desks save at once (a server): the lock of the company's PLA account, which every save
// that moves it (a deposit, a combined debit, their edits and deletes) takes before it reads a
// balance or an opening, held to its end. A movement in one month changes the openings of every
// later month, so two such saves never interleave. Outside a save, and on a file, nothing.
void lockPlaAccount(data::Connection &cn);
Heads serviceTaxAt(data::Connection &cn, const OpeningRule &rule);

// The first row of the month of `date` (by date, then in the order written); none without one.
std::optional<MonthOpening> openingOfMonth(data::Connection &cn, rt::Date date);
// Replaces every row of the month of `sdate` by one row dated `sdate`, in the caller's write.
void replaceMonthOpening(data::Connection &cn, rt::Date sdate, const std::array<double, 13> &amounts,
                         std::int32_t companyCode);

// The PLA at the end of `date` by the opening rule. A deposit being edited is left out, so its
// amount field counts it once.
Heads plaBalance(data::Connection &cn, rt::Date date, std::optional<std::int32_t> leaveOutDeposit = std::nullopt);
// The service-tax credit at the end of `date`: ServiceTaxCr credits add, the combined debits'
// service-tax debits (CADEBIT) take off.
Heads serviceTaxBalance(data::Connection &cn, rt::Date date);

// ---- The duty accounts as the combined debit keeps them ----------------------------------------

// What the documents of a period moved, each source read once: the documents the registers
// list, so a balance carried through them is every register's opening.
struct Movements {
    Heads charged;          // excise invoices, purchase rejections, supplementary invoices
    Heads debited;          // every combined-debit row (exciseflag 2)
    double debitedCvd = 0;
    Heads cenvatDebited;    // the combined debits' Cenvat rows
    Heads capitalDebited;   // their capital-goods rows
    Heads inputCredit;      // input bills of any supplier
    double inputCvd = 0;    // input bills of any supplier
    Heads capitalCredit;    // capital-goods bills of any supplier: half of each bill's duty, whole rupees
    Heads serviceCredit;    // ServiceTaxCr
    Heads serviceDebited;   // CADEBIT
    Heads plaDeposits;      // PLACr, trantype 1
    Heads plaDebited;       // PLACr, trantype 0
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
// The balances after the movements, to the paisa as the documents hold them.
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

#pragma once
// The masters and the calendar of a benchmark's year, written on the filling handle of a
// `CompanyFile`: parties, units, items and the clerk, each shaped by the options a benchmark
// needs, and the days its documents fall on, spread over the year.

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

namespace benchyear {

// The day of the `n`th of `count` documents spread evenly over the first `days` days of the
// financial year from 01/04 of `firstYear`, `after` days later, as "YYYY-MM-DD".
std::string spreadDay(int firstYear, int n, int count, int days = 365, int after = 0);

// Parties 1..count (from `first`), each named `name` and its code. A column whose option is left
// empty is not written, so it keeps the table's default.
struct Parties {
    int count = 0;
    int first = 1;
    std::string name = "Party ";
    std::string type{};               // partytype
    std::string city{};               // and the code modulo `cities` after it when that is set
    int cities = 0;
    std::optional<int> group{};       // groupcode
    // The first `ledgers` codes are the books' own ledgers: type "Other" in `ledgerGroup`.
    int ledgers = 0;
    int ledgerGroup = 0;
    std::optional<int> creditDays{};
};
void parties(sqlite3 *w, const Parties &p);

// One ledger of the duties and taxes (`type` "SalesDuties & Taxes" or "PurchaseDuties & Taxes").
void taxLedger(sqlite3 *w, int code, const std::string &name, const std::string &type, double rate);

// Units 1..n by these names.
void units(sqlite3 *w, const std::vector<std::string> &names);
// Units 1..count named UNIT1, UNIT2, ...
void numberedUnits(sqlite3 *w, int count);

// Items 1..count, each with part number `part` and description `description` followed by its code.
struct Items {
    int count = 0;
    std::string part = "P-";
    std::string description = "Item ";
    int units = 1;                    // unit 1, or 1 + code % units when more; 0: not written
    std::optional<double> rate{};     // the rate, plus the code when `ratePlusCode`
    bool ratePlusCode = false;
    std::string type{};               // producttype1
};
void items(sqlite3 *w, const Items &i);

// User 1, the clerk of role 2 every benchmark's documents are saved by.
void clerk(sqlite3 *w);

} // namespace benchyear

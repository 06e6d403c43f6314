/*
 * Fills a benchmark's master tables with rows coded in sequence, and turns a document's place in
 * the year's run into a day. For parties and items the INSERT is built from the options that are
 * set, then one prepared statement is bound again for each row. Values are bound by position, so
 * the tests that add columns and those that bind values must keep the same order.
 */
#include "bench/year.h"

#include "bench/rawsqlite.h"

namespace benchyear {

std::string spreadDay(int firstYear, int n, int count, int days, int after)
{
    // Integer division drops the part day: document 2500 of 5000 over 365 days gives 912500 / 5000
    // = 182, before `after` is added. The product must fit an int and `count` must not be zero.
    return benchraw::isoDay(firstYear, n * days / count + after);
}

void parties(sqlite3 *w, const Parties &p)
{
    std::string columns = "partycode, partyname", marks = "?, ?";
    auto column = [&](const char *name) {
        columns += std::string(", ") + name;
        marks += ", ?";
    };
    // Ledgers force both columns in, since their rows need a type and a group; the other parties
    // then get an empty type or group 0 where those options are unset.
    const bool typed = !p.type.empty() || p.ledgers > 0, grouped = p.group.has_value() || p.ledgers > 0;
    if (typed)
        column("partytype");
    if (grouped)
        column("groupcode");
    if (!p.city.empty())
        column("city");
    if (p.creditDays)
        column("creditdays");
    benchraw::Statement party(w, ("INSERT INTO PartyMaster (" + columns + ") VALUES (" + marks + ")").c_str());
    for (int code = p.first; code < p.first + p.count; ++code) {
        const bool ledger = code < p.first + p.ledgers;
        party.integer(1, code);
        party.text(2, p.name + std::to_string(code));
        int i = 3;
        if (typed)
            party.text(i++, ledger ? "Other" : p.type);
        if (grouped)
            party.integer(i++, ledger ? p.ledgerGroup : p.group.value_or(0));
        // With 3 cities, code 7 gets the city name followed by 7 % 3 = 1; the suffixes run from 0
        // to 2.
        if (!p.city.empty())
            party.text(i++, p.cities ? p.city + std::to_string(code % p.cities) : p.city);
        if (p.creditDays)
            party.integer(i++, *p.creditDays);
        party.run();
    }
}

void taxLedger(sqlite3 *w, int code, const std::string &name, const std::string &type, double rate)
{
    benchraw::Statement(w, "INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES (?, ?, ?, ?)")
        .integer(1, code)
        .text(2, name)
        .text(3, type)
        .real(4, rate)
        .run();
}

void units(sqlite3 *w, const std::vector<std::string> &names)
{
    benchraw::Statement unit(w, "INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (?, ?)");
    for (std::size_t u = 0; u < names.size(); ++u)
        unit.integer(1, long(u) + 1).text(2, names[u]).run();
}

void numberedUnits(sqlite3 *w, int count)
{
    std::vector<std::string> names;
    for (int u = 1; u <= count; ++u)
        names.push_back("UNIT" + std::to_string(u));
    units(w, names);
}

void items(sqlite3 *w, const Items &i)
{
    std::string columns = "ProductCode, PartNo, Description", marks = "?, ?, ?";
    auto column = [&](const char *name) {
        columns += std::string(", ") + name;
        marks += ", ?";
    };
    if (i.units > 0)
        column("unitcode");
    if (i.rate)
        column("rate");
    if (!i.type.empty())
        column("producttype1");
    benchraw::Statement item(w, ("INSERT INTO ProductMaster (" + columns + ") VALUES (" + marks + ")").c_str());
    for (int code = 1; code <= i.count; ++code) {
        item.integer(1, code);
        item.text(2, i.part + std::to_string(code));
        item.text(3, i.description + std::to_string(code));
        int c = 4;
        // With 3 units, codes 1, 2 and 3 take units 2, 3 and 1, so the result stays within 1 to
        // `units`.
        if (i.units > 0)
            item.integer(c++, i.units == 1 ? 1 : 1 + code % i.units);
        if (i.rate)
            item.real(c++, *i.rate + (i.ratePlusCode ? code : 0));
        if (!i.type.empty())
            item.text(c++, i.type);
        item.run();
    }
}

void clerk(sqlite3 *w) { benchraw::exec(w, "INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2)"); }

} // namespace benchyear

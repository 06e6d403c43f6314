#pragma once
// The RG23 registers of the Cenvat credit accounts (Part I, Part II for inputs and for capital
// goods) with the abstract of a period, and the PLA register with its running balance. Each
// build empties its TEMP work table on the run's company connection and writes it again: the
// opening row, then one row per document (Part I: per document line) with the balances after it.
// A build that fails raises; what it wrote is no figure to print.

#include "excise/exciseaccounts.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>

namespace excise {

enum class Rg23 { PartI, Inputs, CapitalGoods };

// A register's opening at `from` by the opening rule: its account's row plus the documents the
// register lists before `from` that the row does not hold.
struct RegisterOpening {
    Heads duty;
    double cvd = 0;
};
RegisterOpening rg23Opening(Rg23 which, rt::Date from);

// Part I lists nothing without a Cenvat credit in the period: false, the table untouched.
bool buildRg23(Rg23 which, rt::Date from, rt::Date to);
// The rows buildRg23 writes after the opening row; bound: the period's first day and the day
// after its last, then the opening's three heads and its CVD.
QString rg23RowsSql(Rg23 which);

// What RG23 Part II's documents of the account moved over a period (both dates included): the
// bills' credit (a capital bill half of each duty in whole rupees, no CVD) and the combined
// debits' rows, as its openings count them.
struct Rg23Movements {
    Heads credit, debit;
    double cvdCredit = 0, cvdDebit = 0;
};
Rg23Movements rg23Movements(Rg23 which, rt::Date from, rt::Date to);

// The abstract of the inputs or the capital-goods account for the period: one row of
// tmpplaregister.
void buildAbstract(Rg23 which, rt::Date from, rt::Date to, std::int32_t companyCode);

// The PLA register: its closing balance.
double buildPlaRegister(rt::Date from, rt::Date to);
double plaRegisterOpening(rt::Date from);
QString plaRowsSql();

} // namespace excise

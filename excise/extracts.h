#pragma once
// The PLA register by date (tmpplareg), the PLA register of deposits and debits and the PLA and
// Cenvat monthly extracts (tmpplaregister), and the capital goods and service tax registers
// (tmpcom). Each build empties its TEMP work table on the run's company connection and writes
// it again; a build that fails raises, and what it wrote is no figure to print. Openings follow
// the one opening rule of each account at the from date.

#include "excise/exciseaccounts.h"
#include "platform/runtime/variant.h"

#include <cstdint>

namespace excise {

// The PLA's three heads at the start of `from` by the opening rule: the row plus the deposits
// (trantype 1) less the debits (trantype 0) it does not hold.
Heads plaOpening(rt::Date from);
// The service-tax credit at the start of `from`, by the same rule; `found` when an opening row
// was there.
struct ServiceOpening {
    Heads heads;
    bool found = false;
};
ServiceOpening serviceTaxOpening(rt::Date from);

// Every PLA entry of the period in date order, each with the balance before and after it: the
// number of lines.
int buildPlaRegisterByDate(rt::Date from, rt::Date to);

// The opening row, then the period's deposits, then its debits, each in date and PLA number order.
void buildPlaDepositsAndDebits(rt::Date from, rt::Date to, std::int32_t companyCode);

// One row: the PLA's opening, the deposits and the debits (PLACr trantype 0) of the period.
void buildPlaMonthlyExtract(rt::Date from, rt::Date to, std::int32_t companyCode);

// One row: the openings of the capital goods, inputs and CVD accounts, the bills' credit (half
// of each capital-goods bill's duty in whole rupees) and the combined debits' rows of the
// period: the documents RG23 Part II counts, so each closing is the next period's opening.
void buildCenvatMonthlyExtract(rt::Date from, rt::Date to, std::int32_t companyCode);

// One row a line of the period's capital goods bills, with the credit the line earns: the
// number of rows.
int buildCapitalGoodsRegister(rt::Date from, rt::Date to, std::int32_t companyCode);

// The opening row, one row a service-tax credit of the period, and on the last row the totals
// in whole rupees, the combined debits' service-tax debits and the closing figures.
struct ServiceTaxTotals {
    double credit[3] = {};   // opening plus the credits listed, to the paisa
    double debit[3] = {};
    double closing[3] = {};
};
ServiceTaxTotals buildServiceTaxRegister(rt::Date from, rt::Date to, std::int32_t companyCode);

} // namespace excise

#pragma once
// The closings and openings of every register, extract and return of the excise accounts and
// the daily stock account, for checking that each closing is the next period's opening: the
// property test and its longer run in bench/ read them the same way.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <cstdint>
#include <map>
#include <string>

namespace testsupport::excisechain {

// By account name: amounts in paise, quantities in thousandths.
struct Figures {
    std::map<std::string, long long> closing, opening;
};

// Every register and extract built over [from, cut] and over [cut + 1, to] on the run's company
// connection: the first period's closings beside the second period's openings. The daily stock
// account is run for `heading` and for `item`.
Figures splitAt(data::Connection &cn, rt::Date from, rt::Date cut, rt::Date to, std::int32_t company, int heading, int item);

// The ER-1 and ER-6 of `months` months from `first`: each month's Cenvat and service-tax
// closings under "<return> <month> ..." beside the next month's openings under the same name.
Figures returnMonths(data::Connection &cn, rt::Date first, int months, std::int32_t company);

} // namespace testsupport::excisechain

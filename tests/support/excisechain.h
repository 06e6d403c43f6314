#pragma once
// The closings and openings of every register, extract and return of the excise accounts and
// the daily stock account, for checking that each closing is the next period's opening: the
// property test and its longer run in bench/ read them the same way.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QRandomGenerator>
#include <cstdint>
#include <map>
#include <string>

namespace testsupport::excisechain {

// The masters the documents name: suppliers of each kind (a manufacturer 10, a dealer 11, one of
// no kind 12; 99 is in no master), a customer 20, the heading 1 of the finished item 103 and the
// material 201, with their opening stock of the year starting 01/04/2010.
inline constexpr int Heading = 1, Finished = 103, Material = 201;
void writeMasters(data::Connection &cn);
// An opening row of every excise account in paise, dated `day`.
void writeYearOpening(data::Connection &cn, QRandomGenerator &rng, rt::Date day);
// A month's supplier bills of every kind of supplier (inputs and capital goods, with paise),
// purchase rejections, excise invoices and production, as their screens store them.
void writeDocuments(data::Connection &cn, QRandomGenerator &rng, rt::Date first, int lastDay);

// An amount from low to high paise; a day of the month of `first` up to its `lastDay`.
double paise(QRandomGenerator &rng, long long low, long long high);
rt::Date dayOf(QRandomGenerator &rng, rt::Date first, int lastDay);

// By account name: amounts in paise, quantities in thousandths.
struct Figures {
    std::map<std::string, long long> closing, opening;
};

// Every register and extract built over [from, cut] and over [cut + 1, to] on the run's company
// connection: the first period's closings beside the second period's openings. The daily stock
// account is run for `heading` and for `item`.
Figures splitAt(data::Connection &cn, rt::Date from, rt::Date cut, rt::Date to, std::int32_t company, int heading, int item);

// The ER-1 and ER-6 of `months` months from `first`: each month's Cenvat, service-tax and PLA
// closings under "<return> <month> ..." beside the next month's openings under the same name.
Figures returnMonths(data::Connection &cn, rt::Date first, int months, std::int32_t company);

} // namespace testsupport::excisechain

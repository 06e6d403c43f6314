#pragma once
// The rate card save, apart from its screen: the company's statutory rates replaced, the card of
// a designation written, and every employee of that designation and company given the card's
// amounts and overtime settings. The caller holds the write transaction, so all of it stands or
// none does.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace payroll {

// The card's amounts, in the order the card and the employees carry them.
inline constexpr std::array<const char *, 25> kAmountColumns{
    "Total",      "Basic",      "Hra",        "Conv",       "Medical",    "EdAll",      "OthAll",
    "misc",       "Lta",        "Bonus",      "OTRt",       "txtDA",      "txtmisall",  "txtwashall",
    "txtothall1", "txtothall2", "txtothall3", "txtothall4", "txtadvance", "txtdress",   "txtothded1",
    "txtothded2", "txtothded3", "txtroom",    "txtATT"};

// The rounding flags ("Y"/"N"), each named after its "Round" box; Total and misc have none.
inline constexpr std::array<const char *, 23> kFlagColumns{
    "ctxtBasic",   "CtxtDA",      "CtxtHra",     "CtxtConv",    "CtxtLta",     "CtxtATT",
    "CtxtMed",     "Ctxtmisall",  "Ctxtwashall", "CtxtBonus",   "CtxtEdAll",   "CtxtOthAll",
    "Ctxtothall1", "Ctxtothall2", "Ctxtothall3", "Ctxtothall4", "Ctxtadvance", "Ctxtothded1",
    "Ctxtdress",   "Ctxtothded2", "Ctxtroom",    "Ctxtothded3", "CtxtOTRt"};

// The statutory rate columns after Fromdt, as the grid's columns 1 to 8 hold them.
inline constexpr std::array<const char *, 8> kRateColumns{"pf", "esi", "Fpf", "Epf", "basicper", "hraper", "convper",
                                                          "medper"};

// One row of statutory rates, from its date.
struct StatutoryRates {
    rt::Date from;
    std::array<double, 8> rates{};
};

struct RateCard {
    std::int32_t entryNo = 0;   // 0, or a number no card of the company holds: a new card
    rt::Date from;
    std::int32_t designation = 0;
    std::array<double, 25> amounts{};
    QString otType, otCalcOn;
    std::array<bool, 23> rounded{};
};

// On the caller's transaction: the company's statutory rates become `rates` (each row carrying
// the card's number); the card of the company with the card's number is rewritten, or a new card
// takes the largest number of PAYROLLTAXRATE plus one; every employee of the company with the
// card's designation, those who have left too, gets the card's amounts and overtime texts.
// Returns the card's number. Errors reach the caller.
std::int32_t saveRateCard(data::Connection &connection, int company, const RateCard &card,
                          const std::vector<StatutoryRates> &rates);

} // namespace payroll

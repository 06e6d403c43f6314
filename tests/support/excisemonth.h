#pragma once
// April and May 2008 (year 2008-09) of a firm under excise, for the excise registers and returns:
// masters, the month's opening row of 1 April, April's supplier bills, invoices, deposits,
// service bills and production, April's combined account debit that pays the month's duty (made
// through the combined debit's own month figures and save, so it writes 1 May's openings), and
// a few May documents. Rows are written as their owners' saves store them. Amounts are chosen to
// the paisa; the figures a register must show are worked out in the tests that read them.

#include "excise/combineddebit.h"
#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

namespace testsupport::excisemonth {

inline constexpr int Company = 3;
inline const rt::Date YearStart = rt::Date::fromYmd(2008, 4, 1);
inline const rt::Date YearEnd = rt::Date::fromYmd(2009, 3, 31);

// Parties.
inline constexpr int Manufacturer = 10;   // "Bharat Steels", supplier of inputs
inline constexpr int Dealer = 11;         // "Shree Traders", a first-stage dealer
inline constexpr int MachineMaker = 12;   // "Kiran Machines", supplier of capital goods
inline constexpr int Customer = 20;       // "Auto Parts Ltd"
inline constexpr int OtherCustomer = 21;  // "Deccan Motors"

// Entry numbers of InvHead.
enum Entry : int {
    InputBill = 1,       // 01/04, two lines, from the manufacturer
    DealerBill = 2,      // 10/04, through the dealer
    CvdBill = 3,         // 30/04, with CVD
    CapitalBill = 4,     // 05/04, 1001 / 21 / 11
    SecondCapitalBill = 5, // 20/04, 1003 / 20 / 9
    Invoice14 = 6,       // 08/04, at 14 per cent
    Invoice8 = 7,        // 15/04, at 8 per cent
    Ct3Invoice = 8,      // 18/04, at rate 0
    Rejection = 9,       // 22/04, purchase rejection
    Supplementary = 10,  // 25/04
    AprilDebit = 11,     // 30/04, the combined debit's Cenvat row (its capital-goods row is 12)
    MayBill = 13,        // 06/05
    MayInvoice = 14,     // 09/05
};

// April's combined debit as the clerk types it: the month's duty paid head by head.
excise::CombinedDebit aprilDebit(data::Connection &db);

// Masters and April without the combined debit.
void writeMasters(data::Connection &db);
void writeApril(data::Connection &db);
// April's combined debit, through the combined debit's month figures and save.
excise::DebitKey writeAprilDebit(data::Connection &db);
void writeMay(data::Connection &db);
// The daily stock account's side of the month: each invoice's heading, rates, assessable value
// and clearance type, and each line's heading and amount, as the invoice save stores them (the
// duties above agree with them); the production of the finished goods (07/04 1000 and 08/04 500
// of item 103, 20/04 120 of item 104, 12/05 600 of item 103) and a costing sheet of 08/04; the
// financial year's openings of headings 1 (April 300) and 2 (April 40) as the openings panel
// saves them; the items' openings of 1 April (103: 200, 104: 40); and the items' part numbers.
void writeDailyStock(data::Connection &db);
// All of it, in that order.
void write(data::Connection &db);

// June 2008: one document of every stock-moving kind for the brass rod (item BrassRod, "BR-10",
// master rate 20), its opening of 50 (value 1000) on 01/06, a sub-contractor, an employee and an
// item group. Written on top of write() or alone after writeMasters().
inline constexpr int BrassRod = 107;
inline constexpr int SubContractor = 13;  // "Ravi Engineering"
void writeEveryKind(data::Connection &db);

} // namespace testsupport::excisemonth

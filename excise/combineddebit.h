#pragma once
// The monthly combined account debit: the duty payable and the balances of the duty accounts for
// a month, and the stored entry (two InvHead debit rows, an InvDtl line, the CADEBIT row, the next
// month's opening and the PLA debit). The screen holds the boxes; the rows are written here.

#include "excise/exciseaccounts.h"
#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace excise {

// The month of a date: its duty still payable (after the month's earlier debits) and the
// balances before this debit.
struct MonthFigures {
    Heads payable;
    Accounts balances;
};
// The opening is the month's first opening row; a month without one starts from the balance
// the opening rule gives on its first day.
MonthFigures monthFigures(data::Connection &cn, rt::Date date);
// The duty charged on the month's excise invoices ("EI") alone.
Heads exciseInvoiceDuty(data::Connection &cn, rt::Date date);

// "DUTY DEBIT FOR THE MONTH OF " with the month's name and the year.
QString debitNarration(rt::Date date);

// What the screen saves.
struct CombinedDebit {
    rt::Date date;
    Accounts balances;
    Heads cenvatDebit, capitalDebit, serviceDebit, plaDebit;
    double cvdDebit = 0;
    std::int32_t cenvatNo = 0, capitalNo = 0, plaNo = 0;
    QString type, payment, particulars, remark;
    double serviceTax = 0;
};

// A stored entry: the entry number of its Cenvat row and the document number of its pair.
struct DebitKey {
    std::int32_t entryNo = 0;
    std::int32_t chlnno = 0;
};

// The company and year the entry's document number is counted in.
struct DebitBook {
    std::int32_t company = 0;
    rt::Date yearStart, yearEnd;
};

// Inside the caller's write: refuses an amount that is not finite or beyond money::LargestAmount
// (books::AmountNotHeld) before anything is written; removes the entry `replaced` (an edit; gone meanwhile raises no
// current record), then writes the entry under a new entry number pair and, for a new entry, a
// new document number. Answers the key written.
DebitKey writeCombinedDebit(data::Connection &cn, const CombinedDebit &debit, const std::optional<DebitKey> &replaced,
                            const DebitBook &book);
// Removes the six kinds of rows of the entry; 0 when its Cenvat row was not there.
long long removeCombinedDebit(data::Connection &cn, const DebitKey &key, const DebitBook &book);

// The proposals "ADD" shows.
struct DebitProposal {
    std::int32_t entryNo = 0, chlnno = 0, cenvatNo = 0, capitalNo = 0, plaNo = 0;
};
DebitProposal proposeDebit(data::Connection &cn, const DebitBook &book);

} // namespace excise

#pragma once
// A new document's or code's number is its series' largest plus one, read inside the save.

#include "platform/data/locks.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>

// Before a save reads a series' largest number to take the next: where desks save at once (a
// server), the lock of the numbering of that table ("InvHead", "usr.UserMaster"), held to the
// save's end, so two desks never read the same largest. Outside a save, and on a file, nothing.
// `series` names one series of the table's numbers ("Invoice") where saves of the table's other
// documents must not wait for it; empty for the table's one lock.
void LockNumbering(data::Connection &cn, const QString &table, const QString &series = {});
// That lock's name, for a statement that takes it with other work (references::HoldNamedMasters).
data::Lock NumberingLock(const QString &table, const QString &series = {});
// The same for the table a `SELECT max(...) FROM table ...` reads.
void LockNumberingOf(data::Connection &cn, const QString &statement);

// The lock of a customer's order by its number, as an invoice line quotes it (the number trimmed
// and without letter case): the order's save and delete and the closing of its lines take it, and
// every invoice quoting the number takes it before it reads the order (a sub-contract work order
// too, which labour-charge invoices quote).
QString CustomerOrderLock(std::int32_t customer, const QString &number);

// A new row's entry number (the number the lines and postings of a document refer to it by, unique
// over its table): the largest plus one. Where desks save at once it is claimed, not locked to
// the save's end: a number another desk's save in progress holds is passed over, so saves of the
// table's documents do not wait for each other for it. A save that fails after its claim leaves
// its number free, and a gap when a later number was saved meanwhile; the document numbers that a
// gap must not break (the invoice's, a voucher's) are taken under LockNumbering instead.
std::int32_t TakeEntryNumber(data::Connection &cn, const QString &table, const QString &column);

// The documents a save works out again where a read finds them (the production entries of a
// batch): another desk may save one more of them between that read and the locks. Where desks save at once, each document `find` answers is locked as
// "<prefix>:<n>" (held to the save's end), in order, and `find` runs again under the locks until
// it answers none not yet held; the last answer is returned. A document found later below one
// already held is not waited for while holding that one (two saves would wait on each other):
// the locks of this call are given back and all taken again in order. A first answer of none
// locks nothing and is not asked again. On a file and outside a save, `find` runs once and
// nothing is locked.
std::set<std::int32_t> LockFoundDocuments(data::Connection &cn, const QString &prefix,
                                          const std::function<std::set<std::int32_t>()> &find);

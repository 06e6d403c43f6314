#pragma once
// Which columns of which tables name a party, an item, a unit, a tax, a ledger, a tariff heading, a
// consignee, an account group, a bank, a department, a designation, a branch, a process, a machine,
// an employee or a voucher type, and the one test every delete guard of a master asks: is this
// code still named somewhere?
//
// A new master takes the largest code plus one, so the code of a deleted highest master comes back
// with the next one: a row still naming it would name the newcomer. Hence every row that names a
// master either refuses its delete, goes with it, or (kept) holds its code back from the numbering.
//
// Every code column of the schema is declared here, as a reference or as not one; the reference
// test walks the whole schema and fails on a code column declared nowhere, so a new table's
// columns are declared with the table.

#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace references {

// What a column names. A ledger is a party: both are rows of PartyMaster under one partycode, so
// Party and Ledger tell what the column means, and a look-up for either searches both.
// Departments, designations and branches are the payroll masters' codes; a process is a
// ProcessMaster code, a machine a MACHINEmaster code, an employee a PAYROLLEmpMast empno, a tariff
// heading a ChptMast ChptCode, a consignee a ConsignorMst entno, a group a GroupMaster GroupCode,
// a bank a BankMst uniqno and a voucher type an AccountHead acno.
enum class Kind {
    Party, Item, Unit, Tax, Ledger, Department, Designation, Branch, Process, Machine, Employee,
    TariffHeading, Consignee, Group, Bank, VoucherType,
};

// What deleting the named master does about a row that names it.
enum class OnDelete {
    Refuse,     // the row keeps the master from being deleted
    Keep,       // the row keeps the code of a deleted master (a tax's ledger); NextCodeSql skips it
    DeleteWith, // the master's own row, deleted with it (a ledger's opening balance)
};

struct Reference {
    const char *table;
    const char *column;
    Kind kind;
    OnDelete onDelete;
    // A master naming a row of its own kind: its own key, so a row naming itself is no use.
    const char *ownKey = nullptr;
    // A Refuse reference's rows the program writes for itself and nobody typed: they keep
    // nothing from being deleted and go with the master (DeleteOwnRows).
    const char *placeholder = nullptr;
};

struct NotReference {
    const char *table; // nullptr: the column of that name in every table
    const char *column;
    const char *holds; // what the column holds instead
};

// Every company-database column that names one of the kinds, documents before postings.
std::span<const Reference> References();
// The code-like columns that name none of them.
std::span<const NotReference> NotReferences();

// Column names that hold a master's code wherever they appear, with the master they name (a name
// may name more than one). Every column of the company and user schemas by one of these names is
// a reference of that kind, or declared not to be one for its table.
struct CodeName {
    const char *column;
    Kind kind;
};
std::span<const CodeName> CodeColumnNames();

// The statement of a master's next code: the largest code of its own table, or of a row kept
// after a delete, whichever is larger (GetNextNumber adds the one). A master whose kind has kept
// references numbers through it (the tax master).
QString NextCodeSql(Kind kind);

// Deletes the rows that go with the master (DeleteWith, and the Refuse references' placeholders),
// on the caller's connection.
void DeleteOwnRows(Kind kind, const rt::Variant &code, data::Connection &connection);

struct Use {
    QString table;
    QString column;
};

// The first row that keeps a master of this kind and code from being deleted (the Refuse
// references), or none. One EXISTS query per column, on the caller's connection, so inside the
// caller's write transaction the test and the delete see the same rows.
std::optional<Use> FirstUse(Kind kind, const rt::Variant &code, data::Connection &connection);
bool IsReferenced(Kind kind, const rt::Variant &code, data::Connection &connection);

// Rows a save wrote: those of `table` that `where` (with `params`) picks. `copied`: columns
// whose codes the save copied from another master's row (an item's tariff heading) rather than
// looked up itself: held, but a code without a row is not counted against the save.
struct SavedRows {
    QString table;
    QString where;
    data::Params params;
    QStringList copied = {};
};

// At the end of a save that names masters, where desks save at once: every master row its rows
// name (the Refuse references of their tables) held against another desk's delete to the end of
// the save, in one statement (data::holdNamedRows). Raises 3021 "A Master This Entry Names Was
// Deleted Meanwhile: Nothing Was Saved" when one was deleted after the save looked it up. A
// column that may hold another kind's code (a tax column's older TaxCode, an inspection line's
// test) holds its rows without counting a code that finds none. `lock`, when named, is taken in
// the same statement first (data::holdNamedRows). Nothing on a file.
void HoldNamedMasters(data::Connection &connection, const std::vector<SavedRows> &rows, const data::Lock &lock = {});

// Before a master's delete asks who names it, where desks save at once: its row held for the
// delete, so the saves that hold it end first and those after find it gone.
void HoldForDelete(Kind kind, const rt::Variant &code, data::Connection &connection);

} // namespace references

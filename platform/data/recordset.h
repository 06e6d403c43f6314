#pragma once
// Recordset: the rows of one statement, read when it opens, with ADO's cursor moves and, on a
// statement over one table, AddNew/Update/Delete. A ForwardOnly one reads each row from the
// statement as MoveNext comes to it and keeps none: it goes from the first row to EOF once,
// writes nothing back, and has no RecordCount; the statement is held open until EOF or close,
// so its loop sends no writes to the tables it reads.

#include "platform/data/connection.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>

// ADO's EOF() would collide with the C library's EOF macro; the macro goes (stdio is included
// first so that its guard keeps the macro from coming back).
#undef EOF

namespace data {

enum class CursorType { ForwardOnly, Static, Dynamic, Keyset };

// Errors of the recordset beyond the run time's list.
constexpr long NotUpdatable = 3251;       // the statement is not over one table, or the field is computed
constexpr long OutOfRange = 3001;         // AbsolutePosition outside 1..RecordCount
constexpr long RowNotFound = -2147217864; // the row to update or delete is no longer there
constexpr long NotAllowed = 3219;         // a forward-only read asked to go back, jump or count its rows

class Recordset {
public:
    Recordset();
    Recordset(Connection &connection, const QString &sql, const Params &params = {},
              CursorType cursor = CursorType::Static);
    ~Recordset();
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;

    void open(Connection &connection, const QString &sql, const Params &params = {},
              CursorType cursor = CursorType::Static);
    void close();
    bool isOpen() const;

    bool BOF() const;
    bool EOF() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();     // raises NoCurrentRecord when EOF is already true
    void MovePrevious(); // raises NoCurrentRecord when BOF is already true
    long RecordCount() const;
    long AbsolutePosition() const; // 1-based; -1 at BOF/EOF
    void setAbsolutePosition(long position);

    int fieldCount() const;
    QString fieldName(int index) const;
    QStringList fieldNames() const;    // every fieldName in order; the same list for each read of a statement
    int fieldIndex(const QString &name) const; // without regard to case; "Table.col" for joins; -1

    // Field values of the current row; raise NoCurrentRecord at BOF/EOF and ItemNotFound for an
    // unknown name or index.
    rt::Variant value(const QString &name) const;
    rt::Variant value(int index) const;
    // Every field value of the current row, into out[0] .. out[fieldCount() - 1], as value(i)
    // gives each: a register reads its rows in one call a row.
    void values(rt::Variant *out) const;
    void setValue(const QString &name, const rt::Variant &v); // during AddNew or on the current row
    void setValue(int index, const rt::Variant &v);

    // Editing (one-table statements only). Values are converted as the column's declared type asks
    // (numbers in text, dd/mm/yyyy dates); a value that does not fit raises DataTypeMismatch or
    // FieldTooSmall, naming the table column ("Item.name"), and writes nothing.
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    bool isUpdatable() const;   // opened on a plain statement over one table
    bool editing() const;       // AddNew or a changed field is pending

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace data

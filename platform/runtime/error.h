#pragma once
// The run time's error object: number, source and description, raised as a C++ exception.
// Database errors use the same type with their ADO-style numbers.

#include <QString>
#include <stdexcept>

namespace rt {

// Numbers the screens test for.
namespace err {
constexpr long InvalidProcedureCall = 5;
constexpr long Overflow = 6;
constexpr long SubscriptOutOfRange = 9;
constexpr long DivisionByZero = 11;
constexpr long TypeMismatch = 13;
constexpr long InvalidUseOfNull = 94;
constexpr long ObjectRequired = 424;
constexpr long NoCurrentRecord = 3021;      // BOF or EOF is true, or the record was deleted
constexpr long ObjectClosed = 3709;         // operation not allowed on a closed connection
constexpr long ItemNotFound = 3265;         // no field of that name or index
constexpr long DuplicateKey = 3022;         // a unique index or primary key already holds the value
constexpr long RelatedRecord = -2147217900; // a related row refuses the statement
constexpr long DataTypeMismatch = -2147217913;
constexpr long FieldTooSmall = -2147217833; // the value is too large for the field
constexpr long Busy = 3218;                 // the file is locked by another desk beyond the timeout
constexpr long DiskFull = 3026;             // no room left: the disk is full or the file reached its size limit
constexpr long ReadOnly = 3027;             // the database cannot be written on this connection
constexpr long Damaged = 3049;              // the file is not a sound database (damaged, or no database at all)
} // namespace err

class Error : public std::runtime_error {
public:
    Error(long number, QString description, QString source = QStringLiteral("Tavrin ERP"));

    long number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    const QString &source() const noexcept { return m_source; }

private:
    long m_number;
    QString m_description;
    QString m_source;
};

// Raises the run time's own error with its standard description ("Overflow", "Type mismatch", ...).
[[noreturn]] void raise(long number);
[[noreturn]] void raise(long number, const QString &description, const QString &source = {});

// The run time's standard description for its own numbers; empty for others.
QString standardDescription(long number);

// For a step that goes on past an error it does not show (a list left empty, a value taken as
// none): the error still goes to the log, with the step and what it ran, so a broken query is
// never only an empty screen.
void logSwallowed(const char *where, const Error &e, const QString &what = {});

} // namespace rt

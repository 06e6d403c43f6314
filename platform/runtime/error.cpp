/*
 * Builds the run time's error object and throws it, and logs errors that a caller has chosen to
 * pass over. Raising by number alone takes the wording from the standard table, while the longer
 * form carries the caller's own description and source. Both leave by exception, so code after a
 * raise does not run. Logging throws nothing of its own and lets the caller go on.
 */
#include "platform/runtime/error.h"

#include <QDebug>

namespace rt {

// The base class is built first, so it takes its UTF-8 copy for what() before the description is
// moved into the member. The member keeps the QString for display.
Error::Error(long number, QString description, QString source)
    : std::runtime_error(description.toStdString()), m_number(number),
      m_description(std::move(description)), m_source(std::move(source))
{
}

QString standardDescription(long number)
{
    switch (number) {
    case err::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case err::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case err::DivisionByZero: return QStringLiteral("Division by zero");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::InvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case err::ObjectRequired: return QStringLiteral("Object required");
    case err::NoCurrentRecord:
        return QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                              "Requested operation requires a current record.");
    case err::ObjectClosed: return QStringLiteral("Operation is not allowed when the object is closed.");
    case err::ItemNotFound:
        return QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal.");
    case err::DataTypeMismatch: return QStringLiteral("Data type mismatch in criteria expression.");
    case err::FieldTooSmall:
        return QStringLiteral("The field is too small to accept the amount of data you attempted to add.");
    case err::DuplicateKey:
        return QStringLiteral("The changes you requested to the table were not successful because they would create "
                              "duplicate values in the index, primary key, or relationship. Change the data in the "
                              "field or fields that contain duplicate data, remove the index, or redefine the index "
                              "to permit duplicate entries and try again.");
    case err::Busy:
        return QStringLiteral("Could not update; the file is currently locked by another workstation. "
                              "Try again when its save has finished.");
    case err::DiskFull:
        return QStringLiteral("The disk is full, or the file has reached its size limit: nothing was saved. "
                              "Free some space on the disk and save again.");
    case err::ReadOnly:
        return QStringLiteral("Cannot update: the database is read-only. Nothing was saved.");
    case err::Damaged:
        return QStringLiteral("The database file is damaged or is not a database. "
                              "Restore it from the backup, or have it mended with a database repair tool.");
    // A number without a text here, such as err::RelatedRecord, gives an empty description; raise
    // such a number with a description of its own.
    default: return {};
    }
}

void raise(long number)
{
    // A number missing from the table is still thrown, with an empty description.
    throw Error(number, standardDescription(number));
}

void raise(long number, const QString &description, const QString &source)
{
    // An empty source is not passed on, so the constructor's default source applies instead of a
    // blank one.
    if (source.isEmpty())
        throw Error(number, description);
    throw Error(number, description, source);
}

void logSwallowed(const char *where, const Error &e, const QString &what)
{
    // The text is left off when there is none, so the line does not end in an empty "in:". With
    // noquote the strings are written without added quotes and escapes.
    if (what.isEmpty())
        qWarning().noquote() << where << "ignored error" << e.number() << e.description();
    else
        qWarning().noquote() << where << "ignored error" << e.number() << e.description() << "in:" << what;
}

} // namespace rt

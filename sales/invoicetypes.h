#pragma once
// The invoice types: their names on the invoice screen, the codes InvHead.invtype and
// account.type hold, and the invoice-number rule the type choice, ADD and the save share.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace sales {

// The code of a type name, compared exactly; "" for any other text.
QString InvTypenew(const QString &typeName);

// The names the type list offers, in its order ("Excise Invoice(Other)" is not offered).
const QStringList &invoiceTypeNames();

// The types whose number always counts within the type ("Performa Invoice", "Credit Note",
// "Debit note", "Salesrejection").
bool numberedPerType(const QString &typeName);

// The next invoice number: the largest chlnno plus one (1 for none) over the regular invoices
// (not the opening bills) dated in the year, of every company of the file; only those of the
// code when one is given. Inside a save, read under the series' numbering lock
// (`NumberingLock("InvHead", "Invoice")`), which the save takes first.
std::int32_t nextInvoiceNumber(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd,
                               const QString &typeCode = {});

// The excise invoices numbered below `number` in the year, over every company of the file as
// the invoice numbers are: their assessable value, `ownEntry`'s own stored row never counted
// (the invoice's cumulative value).
double cumulativeBelow(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd,
                       std::int32_t number, std::int32_t ownEntry);

// nextInvoiceNumber and the cumulativeBelow of that number, in one statement.
struct NumberedInvoice {
    std::int32_t number = 0;
    double cumulative = 0;
};
NumberedInvoice nextInvoiceNumbered(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd,
                                    const QString &typeCode, std::int32_t ownEntry);

} // namespace sales

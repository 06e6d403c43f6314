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
// code when one is given.
std::int32_t nextInvoiceNumber(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd,
                               const QString &typeCode = {});

} // namespace sales

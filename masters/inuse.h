#pragma once
// What the masters ask before a record goes: whether another table still names its code. One
// function per kind of code, each asking the one reference table (common/references), and each
// delete asks only here.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>

namespace masters {

// A party or ledger named by any document, posting, consignee, item or party-wise opening.
bool PartyInUse(data::Connection &connection, int partyCode);
// An item named by a document line or head, or a production head or line. Its opening rows go
// with it (references::DeleteOwnRows).
bool ItemInUse(data::Connection &connection, const rt::Variant &itemCode);
// A unit named by a bill, order, goods-inward or packing line, an item or a tariff heading.
bool UnitInUse(data::Connection &connection, const rt::Variant &unitCode);
// A tax named by a bill, by its TaxCode (older bills) or its ledger's partycode (Null: none).
bool TaxInUse(data::Connection &connection, const rt::Variant &taxCode, const rt::Variant &ledgerCode);
// A tariff heading named by a bill or challan head or line, a stock transfer, an item or an
// opening-stock row.
bool TariffHeadingInUse(data::Connection &connection, const rt::Variant &chptCode);
// A consignee named by an invoice.
bool ConsigneeInUse(data::Connection &connection, const rt::Variant &entryNo);

bool TableExists(data::Connection &connection, const QString &table);

} // namespace masters

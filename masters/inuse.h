#pragma once
// What the masters ask before a record goes: whether another table still names its code. One
// function per kind of code, and each delete asks only here.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>

namespace masters {

enum class PartyUse {
    None,
    Document,   // an order, a goods-inward note or a bill (opening bills included) names it
    Posting,    // a ledger line, a voucher, a consignee or another ledger's TDS names it
};

struct PartyReference {
    PartyUse use = PartyUse::None;
    QString table;   // the first table found naming the party
};

// A party or ledger: every table that holds party codes and exists in this file, the documents first.
PartyReference PartyInUse(data::Connection &connection, int partyCode);
// An item on a bill, goods-inward or order line.
bool ItemInUse(data::Connection &connection, const rt::Variant &itemCode);
// A unit on a bill or order line.
bool UnitInUse(data::Connection &connection, const rt::Variant &unitCode);
// A tax named by a bill, by its TaxCode (older bills) or its ledger's partycode.
bool TaxInUse(data::Connection &connection, const rt::Variant &taxCode, const rt::Variant &ledgerCode);
// A tariff heading named by a bill.
bool TariffHeadingInUse(data::Connection &connection, const rt::Variant &chptCode);

bool TableExists(data::Connection &connection, const QString &table);

} // namespace masters

#pragma once
// What the party master asks of the other tables before it deletes a party.

#include "platform/data/connection.h"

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

// Looks in every table that holds party codes and exists in this file; the documents first.
PartyReference FindPartyReference(data::Connection &connection, int partyCode);

bool TableExists(data::Connection &connection, const QString &table);

} // namespace masters

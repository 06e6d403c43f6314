#pragma once
// What an inward note of returned goods does to the 57F4 challans it answers: the challan lines
// its lines name, what each line may still take back, and the recompute of those challans by
// the challan's own rule (subcontract/challanbalance.h), inside the caller's transaction.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace subcontract {

// A challan line as an inward line names it: item, sub-contractor, challan number, the challan's
// entry number, the line's POSRNO and the challan date.
struct ChallanLineKey {
    std::int32_t item = 0;
    std::int32_t party = 0;
    double challanNo = 0;
    std::int32_t challanEntry = 0;
    double lineNo = 0;
    rt::Date challanDate;
    friend bool operator==(const ChallanLineKey &, const ChallanLineKey &) = default;
};

// A challan by its entry number and number.
struct ChallanRef {
    std::int32_t entry = 0;
    double number = 0;
    friend bool operator==(const ChallanRef &, const ChallanRef &) = default;
};

// The quantity sent on the open lines of the key less what the "Inward" notes other than
// `ownEntry` accepted against it; nullopt when no open line of a 57F4 challan answers the key.
std::optional<double> OpenToReturn(data::Connection &connection, const ChallanLineKey &key, double ownEntry);
// The same for many keys in one statement, in their order.
std::vector<std::optional<double>> OpenToReturns(data::Connection &connection, const std::vector<ChallanLineKey> &keys,
                                                 double ownEntry);

// The challans the lines of the note of this entry number name, each once.
std::vector<ChallanRef> ChallansOfNote(data::Connection &connection, double noteEntry);

// Each challan's open lines recomputed once.
void RecomputeChallans(data::Connection &connection, const std::vector<ChallanRef> &challans);
// Where desks save at once (a server): the locks of the challans (by entry number, the lock an
// edit of the challan takes), in order, held to the save's end, before a save reads what is
// still to come back of them; RecomputeChallans takes them too. Outside a save and on a file, nothing.
void LockChallans(data::Connection &connection, std::vector<std::int32_t> entries);

} // namespace subcontract

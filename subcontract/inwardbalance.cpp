/*
 * Works out how much of a challan line sent to a sub-contractor may still come back, and refreshes
 * the pending figures of the challans an inward note touches. The open quantity is what was sent
 * less what the other inward notes took back, looked up for many lines in one go. On the write
 * side, ChallansOfNote tells which challans a note refers to, and RecomputeChallans locks them
 * before it recomputes each one.
 */
#include "subcontract/inwardbalance.h"

#include "common/keyedlookup.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "subcontract/challanbalance.h"

#include <algorithm>

namespace subcontract {

namespace {

// A line closed on the challan (BalQty 0) takes nothing back, as its recompute leaves it.
const QString kSent = QStringLiteral(
    "SELECT sum(ifnull(d.Quantity,0)) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno WHERE "
    "h.invtype='CO' AND h.entrytype='Outward' AND d.productcode=? AND h.partycode=? AND d.chlnno=? AND d.ENTRYNO=? AND "
    "d.POSRNO=? AND h.chlndt=? AND ifnull(d.BalQty,0)<>0");
// The last condition leaves out the note being entered, so its own saved quantity is not counted
// against it. With 100 sent, 30 taken back by other notes and 20 by this one, 70 is open, not 50.
const QString kTakenBack = QStringLiteral(
    "SELECT ifnull(sum(g.okqty),0) FROM GINdetl g JOIN GINHead n ON n.entryno=g.entryno AND n.Ginno=g.ginno WHERE "
    "n.entrytype='Inward' AND n.supCode=? AND g.materialcode=? AND g.outchlnno=? AND g.outentryno=? AND g.POSRNO=? AND "
    "g.OUTdate=? AND n.entryno<>?");

// The values follow the question marks of kSent, item before party; takenBackKey has party first,
// as kTakenBack does. A changed query needs the same change here.
data::Params sentKey(const ChallanLineKey &key)
{
    return {key.item, key.party, key.challanNo, key.challanEntry, key.lineNo, key.challanDate.datePart()};
}

data::Params takenBackKey(const ChallanLineKey &key, double ownEntry)
{
    return {key.party, key.item, key.challanNo, key.challanEntry, key.lineNo, key.challanDate.datePart(), ownEntry};
}

} // namespace

std::optional<double> OpenToReturn(data::Connection &cn, const ChallanLineKey &key, double ownEntry)
{
    return OpenToReturns(cn, {key}, ownEntry).front();
}

// Returns one answer per key, in the order of the keys. An empty answer means no open line was
// found, which differs from 0, where all of it has come back. The difference is not cut off at 0,
// so it turns negative when more came back than was sent.
std::vector<std::optional<double>> OpenToReturns(data::Connection &cn, const std::vector<ChallanLineKey> &keys,
                                                 double ownEntry)
{
    KeyedLookup sent(kSent, 1), back(kTakenBack, 1);
    // All keys are gathered first so that a single find serves both lookups; the loop below must
    // build its keys the same way to get the values back.
    for (const ChallanLineKey &key : keys) {
        sent.add(sentKey(key));
        back.add(takenBackKey(key, ownEntry));
    }
    if (!keys.empty())
        KeyedLookup::find(cn, {&sent, &back});
    std::vector<std::optional<double>> open;
    for (const ChallanLineKey &key : keys) {
        const rt::Variant *out = sent.value(sentKey(key), 0);
        // A sum over no rows is null, so an unknown or closed line ends here.
        if (!out || out->isNull()) {
            open.emplace_back();
            continue;
        }
        const rt::Variant *in = back.value(takenBackKey(key, ownEntry), 0);
        open.emplace_back(out->toDoubleOr(0) - (in ? in->toDoubleOr(0) : 0));
    }
    return open;
}

// Reads the lines as they stand at the time of the call; those without an outward entry are left
// out.
std::vector<ChallanRef> ChallansOfNote(data::Connection &cn, double noteEntry)
{
    std::vector<ChallanRef> refs;
    data::Recordset rs(cn,
                       QStringLiteral("SELECT DISTINCT outentryno, outchlnno FROM GINdetl WHERE entryno=? AND "
                                      "ifnull(outentryno,0)<>0"),
                       {noteEntry});
    for (; !rs.EOF(); rs.MoveNext())
        refs.push_back({std::int32_t(rs.value(0).toDoubleOr(0)), rs.value(1).toDoubleOr(0)});
    return refs;
}

// Sorting gives every caller the same order of names, and the list is a copy, so the caller's
// stays as it was. Entries 7, 0, 3, 7 ask for the locks of 3 and 7.
void LockChallans(data::Connection &cn, std::vector<std::int32_t> entries)
{
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    QStringList names;
    for (const std::int32_t entry : entries)
        if (entry != 0)
            names << QStringLiteral("document:invhead:%1").arg(entry);
    data::lockFor(cn, names);
}

void RecomputeChallans(data::Connection &cn, const std::vector<ChallanRef> &challans)
{
    std::vector<std::int32_t> entries;
    for (const ChallanRef &c : challans)
        entries.push_back(c.entry);
    // All locks are asked for before the first recompute, not one by one in the order of the list.
    LockChallans(cn, entries);
    std::vector<ChallanRef> done;
    for (const ChallanRef &c : challans) {
        // Several lines may name the same challan; it is recomputed once, at its first place in
        // the list.
        if (std::find(done.begin(), done.end(), c) != done.end())
            continue;
        done.push_back(c);
        RecomputeOutwardPending(cn, c.entry, c.number);
    }
}

} // namespace subcontract

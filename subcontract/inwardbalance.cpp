#include "subcontract/inwardbalance.h"

#include "platform/data/recordset.h"
#include "subcontract/challanbalance.h"

#include <algorithm>

namespace subcontract {

std::optional<double> OpenToReturn(data::Connection &cn, const ChallanLineKey &key, double ownEntry)
{
    // A line closed on the challan (BalQty 0) takes nothing back, as its recompute leaves it.
    const rt::Variant sent = cn.scalar(
        QStringLiteral("SELECT sum(ifnull(d.Quantity,0)) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND "
                       "h.chlnno=d.chlnno WHERE h.invtype='CO' AND h.entrytype='Outward' AND d.productcode=?1 AND "
                       "h.partycode=?2 AND d.chlnno=?3 AND d.ENTRYNO=?4 AND d.POSRNO=?5 AND h.chlndt=?6 AND "
                       "ifnull(d.BalQty,0)<>0"),
        {key.item, key.party, key.challanNo, key.challanEntry, key.lineNo, key.challanDate.datePart()});
    if (sent.isNull())
        return std::nullopt;
    const double back =
        cn.scalar(QStringLiteral("SELECT ifnull(sum(g.okqty),0) FROM GINdetl g JOIN GINHead n ON n.entryno=g.entryno AND "
                                 "n.Ginno=g.ginno WHERE n.entrytype='Inward' AND n.supCode=?2 AND g.materialcode=?1 AND "
                                 "g.outchlnno=?3 AND g.outentryno=?4 AND g.POSRNO=?5 AND g.OUTdate=?6 AND n.entryno<>?7"),
                  {key.item, key.party, key.challanNo, key.challanEntry, key.lineNo, key.challanDate.datePart(), ownEntry})
            .toDoubleOr(0);
    return sent.toDoubleOr(0) - back;
}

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

void RecomputeChallans(data::Connection &cn, const std::vector<ChallanRef> &challans)
{
    std::vector<ChallanRef> done;
    for (const ChallanRef &c : challans) {
        if (std::find(done.begin(), done.end(), c) != done.end())
            continue;
        done.push_back(c);
        RecomputeOutwardPending(cn, c.entry, c.number);
    }
}

} // namespace subcontract

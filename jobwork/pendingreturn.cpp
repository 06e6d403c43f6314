#include "jobwork/pendingreturn.h"

#include "common/keyedlookup.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

#include <QStringList>

#include <algorithm>

namespace jobwork {

namespace {

// A line belongs to its head by entry number and document number. The lines are sought first, by
// item, receipt date and number: a file without statistics would otherwise walk the year's heads
// of the kind and search each one's lines.
const QString kLinesOfKind = QStringLiteral(
    "from InvDtl d cross join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno where h.invtype=? and h.partycode=? "
    "and d.productcode=? ");

// The receipt's own lines of the key.
const QString kReceiptKey = QStringLiteral("and d.chlnno=? and d.billnoi=? and d.chlndti=?");
// The challan lines returning against the key: the receipt number as text, the customer's challan.
const QString kReturnKey = QStringLiteral("and d.billnoi=? and d.challanno=? and d.chlndti=?");
const QString kWithinYear = QStringLiteral(" and h.chlndt>=? and h.chlndt<=?");

data::Params receiptParams(const ReceiptLineKey &k)
{
    return {QStringLiteral("MR"), k.customer, k.item, k.receiptNo, k.challanNo, k.receiptDate.datePart()};
}

data::Params returnParams(const ReceiptLineKey &k)
{
    return {QStringLiteral("SUBCDC"), k.customer, k.item, ReceiptNoText(k.receiptNo), k.challanNo,
            k.receiptDate.datePart()};
}

data::Params withYear(data::Params params)
{
    params.push_back(run::YearStartDate.datePart());
    params.push_back(run::YearEndDate.datePart());
    return params;
}

} // namespace

QString ReceiptNoText(double receiptNo) { return rt::CStr(receiptNo); }

void LockReturnsOf(data::Connection &cn, std::vector<ReceiptLineKey> keys)
{
    if (!data::savesBesideOthers(cn))
        return;
    // The names as the statements compare the keys: the challan number trimmed, without case.
    QStringList names;
    for (const ReceiptLineKey &k : keys)
        names << QStringLiteral("returns:%1:%2:%3:%4:%5")
                     .arg(k.customer)
                     .arg(k.item)
                     .arg(ReceiptNoText(k.receiptNo), rt::Trim(k.challanNo).toLower(), k.receiptDate.datePart().toIso());
    names.sort();
    names.removeDuplicates();
    data::lockFor(cn, names);
}

void RecomputePendingReturn(data::Connection &cn, const ReceiptLineKey &key)
{
    RecomputePendingReturns(cn, {key});
}

void RecomputePendingReturns(data::Connection &cn, const std::vector<ReceiptLineKey> &keys)
{
    // Each key once, in the order given.
    std::vector<ReceiptLineKey> wanted;
    for (const ReceiptLineKey &k : keys)
        if (std::find(wanted.begin(), wanted.end(), k) == wanted.end())
            wanted.push_back(k);
    LockReturnsOf(cn, wanted);
    struct Line {
        long long rowid;
        double quantity;
    };
    struct Lines {
        std::vector<Line> lines;
        bool withinYear = false;
    };
    std::vector<Lines> of(wanted.size());
    // The receipt lines of every key, a hundred keys a statement, each key's in its line order.
    constexpr std::size_t PerStatement = 100;
    for (std::size_t first = 0; first < wanted.size(); first += PerStatement) {
        const std::size_t last = std::min(wanted.size(), first + PerStatement);
        QString branches;
        data::Params params;
        for (std::size_t i = first; i < last; ++i) {
            if (i > first)
                branches += QLatin1String(" union all ");
            branches += QStringLiteral("select %1 as k, d.rowid as rid, d.Quantity as q, h.chlndt>=? and h.chlndt<=? as y, "
                                       "d.ENTRYNO as e, d.srno as s ")
                            .arg(i) +
                        kLinesOfKind + kReceiptKey;
            params.insert(params.end(), {run::YearStartDate.datePart(), run::YearEndDate.datePart()});
            const data::Params keyParams = receiptParams(wanted[i]);
            params.insert(params.end(), keyParams.begin(), keyParams.end());
        }
        // One sort of the few rows read, by key and then as each key's lines are ordered.
        data::Recordset rs(cn,
                           QStringLiteral("select k, rid, q, y from (") + branches + QStringLiteral(") t order by k, e, s, rid"),
                           params);
        for (; !rs.EOF(); rs.MoveNext()) {
            Lines &l = of[std::size_t(rs.value(0).toDoubleOr(0))];
            l.lines.push_back({static_cast<long long>(rs.value(1).toDoubleOr(0)), rs.value(2).toDoubleOr(0)});
            l.withinYear = l.withinYear || rs.value(3).toDoubleOr(0) != 0;
        }
    }
    // Only a receipt dated within the year is recomputed: what the year's challans returned of it.
    KeyedLookup returned(QStringLiteral("select sum(d.Quantity) ") + kLinesOfKind + kReturnKey + kWithinYear, 1);
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (of[i].withinYear)
            returned.add(withYear(returnParams(wanted[i])));
    if (returned.empty())
        return;
    returned.find(cn);

    // Every line of the keys rewritten in one statement; a line named twice takes its last figure.
    std::vector<std::pair<long long, double>> pending;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!of[i].withinYear)
            continue;
        const rt::Variant *sum = returned.value(withYear(returnParams(wanted[i])), 0);
        double left = sum ? sum->toDoubleOr(0) : 0;
        const std::vector<Line> &lines = of[i].lines;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const bool last = j + 1 == lines.size();
            // The last line takes what is left of the returns, an excess too.
            const double used = last ? left : std::min(left, std::max(lines[j].quantity, 0.0));
            left -= used;
            // Four decimals, so a line returned in fractions (0.1 + 0.2 of 0.3) closes.
            const double figure = money::halfEven(lines[j].quantity - used, 4);
            const auto at = std::find_if(pending.begin(), pending.end(),
                                         [&](const auto &p) { return p.first == lines[j].rowid; });
            if (at == pending.end())
                pending.emplace_back(lines[j].rowid, figure);
            else
                at->second = figure;
        }
    }
    constexpr std::size_t RowsPerStatement = 200;
    for (std::size_t first = 0; first < pending.size(); first += RowsPerStatement) {
        const std::size_t last = std::min(pending.size(), first + RowsPerStatement);
        QString values;
        data::Params params;
        for (std::size_t i = first; i < last; ++i) {
            values += i == first ? QStringLiteral("select cast(? as integer) as r, cast(? as real) as p")
                                 : QStringLiteral(" union all select cast(? as integer), cast(? as real)");
            params.insert(params.end(), {double(pending[i].first), pending[i].second});
        }
        cn.execute(QStringLiteral("update InvDtl set outwardpending=v.p, rem=case when v.p>0 then 'N' else 'Y' end "
                                  "from (") +
                       values + QStringLiteral(") v where InvDtl.rowid=v.r"),
                   params);
    }
}

std::vector<ReceiptLineKey> ReceiptKeys(data::Connection &cn, std::int32_t entryNo)
{
    std::vector<ReceiptLineKey> keys;
    data::Recordset rs(cn,
                       QStringLiteral("select d.productcode, h.partycode, d.chlnno, d.billnoi, d.chlndti from InvDtl d "
                                      "join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno "
                                      "where d.ENTRYNO=? and h.invtype='MR' order by d.srno, d.rowid"),
                       {entryNo});
    for (; !rs.EOF(); rs.MoveNext()) {
        ReceiptLineKey k;
        k.item = std::int32_t(rs.value(0).toDoubleOr(0));
        k.customer = std::int32_t(rs.value(1).toDoubleOr(0));
        k.receiptNo = rs.value(2).toDoubleOr(0);
        k.challanNo = rs.value(3).toStringOr();
        k.receiptDate = rs.value(4).isNull() ? rt::Date() : rs.value(4).toDate();
        if (std::find(keys.begin(), keys.end(), k) == keys.end())
            keys.push_back(k);
    }
    return keys;
}

bool QuotedByChallans(data::Connection &cn, const ReceiptLineKey &key)
{
    return QuotedByChallans(cn, std::vector<ReceiptLineKey>{key}).front();
}

std::vector<bool> QuotedByChallans(data::Connection &cn, const std::vector<ReceiptLineKey> &keys)
{
    KeyedLookup counts(QStringLiteral("select count(*) ") + kLinesOfKind + kReturnKey, 1);
    for (const ReceiptLineKey &key : keys)
        counts.add(returnParams(key));
    if (!counts.empty())
        counts.find(cn);
    std::vector<bool> quoted;
    for (const ReceiptLineKey &key : keys)
        quoted.push_back(counts.code(returnParams(key)) != 0);
    return quoted;
}

} // namespace jobwork

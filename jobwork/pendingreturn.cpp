#include "jobwork/pendingreturn.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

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

void RecomputePendingReturn(data::Connection &cn, const ReceiptLineKey &key)
{
    struct Line {
        long long rowid;
        double quantity;
    };
    std::vector<Line> lines;
    bool withinYear = false;
    // Every line of the key is rewritten; only a receipt dated within the year is recomputed.
    data::Params params{run::YearStartDate.datePart(), run::YearEndDate.datePart()};
    const data::Params keyParams = receiptParams(key);
    params.insert(params.end(), keyParams.begin(), keyParams.end());
    data::Recordset rs(cn,
                       QStringLiteral("select d.rowid, d.Quantity, h.chlndt>=? and h.chlndt<=? ") + kLinesOfKind +
                           kReceiptKey + QStringLiteral(" order by d.ENTRYNO, d.srno, d.rowid"),
                       params);
    for (; !rs.EOF(); rs.MoveNext()) {
        lines.push_back({static_cast<long long>(rs.value(0).toDoubleOr(0)), rs.value(1).toDoubleOr(0)});
        withinYear = withinYear || rs.value(2).toDoubleOr(0) != 0;
    }
    if (!withinYear)
        return;
    double returned =
        cn.scalar(QStringLiteral("select sum(d.Quantity) ") + kLinesOfKind + kReturnKey + kWithinYear,
                  withYear(returnParams(key)))
            .toDoubleOr(0);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        // The last line takes what is left of the returns, an excess too.
        const double used = last ? returned : std::min(returned, std::max(lines[i].quantity, 0.0));
        returned -= used;
        // Four decimals, so a line returned in fractions (0.1 + 0.2 of 0.3) closes.
        const double pending = money::halfEven(lines[i].quantity - used, 4);
        cn.execute(QStringLiteral("update InvDtl set outwardpending=?, rem=? where rowid=?"),
                   {pending, pending > 0 ? QStringLiteral("N") : QStringLiteral("Y"), double(lines[i].rowid)});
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
    return cn.scalar(QStringLiteral("select count(*) ") + kLinesOfKind + kReturnKey, returnParams(key)).toLong() != 0;
}

} // namespace jobwork

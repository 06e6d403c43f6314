/*
 * Stores and removes a job-work delivery challan in InvHead and InvDtl while keeping the open
 * quantities of the receipt lines it quotes in step. Receipt keys carry the work: they are
 * collected from the stored lines and the new ones, locked, and handed to the recompute after the
 * rows change. A save first takes its locks through LockReturnsOfChallan, checks quantities with
 * OpenToReturns, then calls WriteChallanLines, which itself takes no locks; DeleteDeliveryChallan
 * takes its own. The old lines' keys must be read before those lines are deleted, since nothing
 * else here records which receipts they quoted. Numbering and the own-return query also depend on
 * the financial year's dates in the run state.
 */
#include "jobwork/deliverychallan.h"
#include "common/savelocks.h"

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

// The challan's stored lines with their customer, as keys, each once.
std::vector<ReceiptLineKey> storedKeys(data::Connection &cn, std::int32_t entry)
{
    std::vector<ReceiptLineKey> keys;
    data::Recordset rs(cn,
                       QStringLiteral("select d.productcode, h.partycode, d.billnoi, d.challanno, d.chlndti from InvDtl d "
                                      "join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno "
                                      "where d.ENTRYNO=? and h.invtype='SUBCDC' order by d.srno, d.rowid"),
                       {entry});
    for (; !rs.EOF(); rs.MoveNext()) {
        ReceiptLineKey k;
        k.item = std::int32_t(rs.value(0).toDoubleOr(0));
        // A line without a master item quotes no receipt, so it yields no key to lock or
        // recompute.
        if (k.item == 0)
            continue;
        k.customer = std::int32_t(rs.value(1).toDoubleOr(0));
        // billnoi holds the receipt number as text on a challan line; the key wants it as a
        // number, so that it compares equal to the one QuotedKey builds.
        k.receiptNo = rt::Val(rs.value(2).toStringOr());
        k.challanNo = rs.value(3).toStringOr();
        k.receiptDate = rs.value(4).isNull() ? rt::Date() : rs.value(4).toDate().datePart();
        if (std::find(keys.begin(), keys.end(), k) == keys.end())
            keys.push_back(k);
    }
    return keys;
}

void recompute(data::Connection &cn, const std::vector<ReceiptLineKey> &keys) { RecomputePendingReturns(cn, keys); }

void addKey(std::vector<ReceiptLineKey> &keys, const ReceiptLineKey &k)
{
    if (std::find(keys.begin(), keys.end(), k) == keys.end())
        keys.push_back(k);
}

} // namespace

// The numbering lock comes before the maximum is read, or two saves could read the same maximum
// and take the same number. With 41 the largest in the year the result is 42; with no challan yet
// the maximum is Null, read as 0, and the result is 1.
std::int32_t NextDeliveryChallanNumber(data::Connection &cn)
{
    LockNumbering(cn, QStringLiteral("InvHead"), QStringLiteral("SUBCDC"));
    return std::int32_t(cn.scalar(QStringLiteral("select max(chlnno) from InvHead where entrytype='DC' and "
                                                 "invtype='SUBCDC' and chlndt>=? and chlndt<=?"),
                                  {run::YearStartDate.datePart(), run::YearEndDate.datePart()})
                            .toDoubleOr(0)) +
           1;
}

// A rewritten challan frees what its old lines returned and claims what its new ones return, so
// both sets are locked. They go in one call, with a key found in both sets named once.
void LockReturnsOfChallan(data::Connection &cn, std::int32_t entry, std::int32_t customer,
                          const std::vector<ChallanLine> &lines)
{
    std::vector<ReceiptLineKey> keys = entry != 0 ? storedKeys(cn, entry) : std::vector<ReceiptLineKey>{};
    for (const ChallanLine &l : lines)
        if (l.item != 0)
            addKey(keys, QuotedKey(customer, l));
    LockReturnsOf(cn, keys);
}

// The time of day is dropped because stored keys carry dates only; a leftover time would make the
// same receipt line look like a second key.
ReceiptLineKey QuotedKey(std::int32_t customer, const ChallanLine &line)
{
    return {line.item, customer, line.receiptNo, line.challanNo, line.receiptDate.datePart()};
}

namespace {

// The count tells a key with no receipt line from one whose open quantity is zero; the sum alone
// could not be relied on for that.
const QString kReceiptOpen = QStringLiteral(
    "select count(*), sum(d.outwardpending) from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno "
    "where h.invtype='MR' and h.partycode=? and d.productcode=? and d.chlnno=? and d.billnoi=? and d.chlndti=?");
const QString kOwnReturn = QStringLiteral(
    "select sum(d.Quantity) from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno where "
    "d.ENTRYNO=? and h.invtype='SUBCDC' and h.partycode=? and d.productcode=? and d.billnoi=? and d.challanno=? and "
    "d.chlndti=? and h.chlndt>=? and h.chlndt<=?");

// On a receipt line chlnno is the receipt number and billnoi the customer's challan number. On a
// delivery challan line billnoi holds the receipt number and challanno the customer's, hence the
// different order and the text form in ownReturnKey.
data::Params receiptOpenKey(const ReceiptLineKey &key)
{
    return {key.customer, key.item, key.receiptNo, key.challanNo, key.receiptDate.datePart()};
}

// The last two values limit the own return to a challan dated within the financial year; one dated
// outside it adds nothing back.
data::Params ownReturnKey(const ReceiptLineKey &key, std::int32_t ownEntry)
{
    return {ownEntry, key.customer, key.item, ReceiptNoText(key.receiptNo), key.challanNo, key.receiptDate.datePart(),
            run::YearStartDate.datePart(), run::YearEndDate.datePart()};
}

} // namespace

std::optional<double> OpenToReturn(data::Connection &cn, const ReceiptLineKey &key, std::int32_t ownEntry)
{
    return OpenToReturns(cn, {key}, ownEntry).front();
}

std::vector<std::optional<double>> OpenToReturns(data::Connection &cn, const std::vector<ReceiptLineKey> &keys,
                                                 std::int32_t ownEntry)
{
    // Locked before either figure is read, so that they are not taken while another save holding
    // these keys is still changing them.
    LockReturnsOf(cn, keys);
    KeyedLookup receipts(kReceiptOpen, 2), own(kOwnReturn, 1);
    for (const ReceiptLineKey &key : keys) {
        receipts.add(receiptOpenKey(key));
        if (ownEntry != 0)
            own.add(ownReturnKey(key, ownEntry));
    }
    if (!keys.empty())
        KeyedLookup::find(cn, {&receipts, &own});
    std::vector<std::optional<double>> open;
    for (const ReceiptLineKey &key : keys) {
        const data::Params k = receiptOpenKey(key);
        if (!receipts.value(k, 0) || receipts.value(k, 0)->toDoubleOr(0) == 0) {
            open.emplace_back();
            continue;
        }
        // The pending figure already has this challan's stored return taken off, so an edit adds
        // it back: 7.5 pending and 2.5 returned by this challan give 10 that may be returned.
        double figure = receipts.value(k, 1)->toDoubleOr(0);
        if (ownEntry != 0)
            if (const rt::Variant *v = own.value(ownReturnKey(key, ownEntry), 0))
                figure += v->toDoubleOr(0);
        // Rounding to four places removes the residue of binary addition, such as 0.1 + 0.2 giving
        // slightly more than 0.3, which would upset a comparison with the entered quantity.
        open.emplace_back(money::halfEven(figure, 4));
    }
    return open;
}

void WriteChallanLines(data::Connection &cn, std::int32_t entry, std::int32_t number, std::int32_t customer,
                       const std::vector<ChallanLine> &lines)
{
    // Read before the delete below: a receipt quoted only by a dropped line would otherwise keep
    // its old pending figure.
    std::vector<ReceiptLineKey> keys = storedKeys(cn, entry);
    cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {entry});
    // The quoted receipts' heads, for their two dates, all in one statement.
    KeyedLookup heads(QStringLiteral("select challandt, chlndt from InvHead where invtype='MR' and partycode=? and "
                                     "challanno=? and chlnno=? order by rowid"),
                      2);
    // Item codes are joined into a JSON array, so 12 and 15 become [12,15] and one statement marks
    // them all; a repeated code does no harm inside the "in" test.
    QStringList items;
    for (const ChallanLine &l : lines) {
        heads.add({customer, l.challanNo, l.receiptNo});
        if (l.item != 0)
            items << QString::number(l.item);
    }
    if (!lines.empty())
        heads.find(cn);
    // Items marked already are left unwritten: their rows' locks would hold other desks' saves of
    // them to this one's end.
    if (!items.isEmpty())
        cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where Productcode in (select value from json_each(?)) "
                                  "and coalesce(STOCKREM, '') <> 'Y'"),
                   {QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']')});
    std::vector<data::Params> rows;
    int sno = 0;
    for (const ChallanLine &l : lines) {
        ++sno;
        rt::Variant challanDate(rt::Date(0)), receiptHeadDate(rt::Date(0));
        const data::Params headKey{customer, l.challanNo, l.receiptNo};
        if (heads.value(headKey, 0)) {
            const auto dateOr = [&](int c) {
                const rt::Variant v = *heads.value(headKey, c);
                return v.isNull() ? rt::Variant(rt::Today()) : rt::Variant(v.toDate());
            };
            challanDate = dateOr(0);
            receiptHeadDate = dateOr(1);
        }
        // The order must follow the insert's column list, less the three columns it fills with
        // literals: invtypei, mattype and trantype. The counter goes in twice, for sno and srno.
        rows.push_back({entry, number, sno, sno, l.item, l.description, l.quantity, l.size, l.unit, l.weight, l.process,
                        l.rate, l.amount, l.challanNo, ReceiptNoText(l.receiptNo), challanDate, receiptHeadDate,
                        l.receiptDate.datePart(), run::CompanyCode});
        if (l.item != 0)
            addKey(keys, QuotedKey(customer, l));
    }
    data::insertRows(cn,
                     QStringLiteral("insert into InvDtl (ENTRYNO, chlnno, sno, srno, invtypei, productcode, description1, "
                                    "Quantity, size1, UnitCode, BalQty, processcode, Rate, Amount, challanno, billnoi, "
                                    "challandt, billdatei, chlndti, mattype, trantype, clientcode) values "),
                     QLatin1String("(?,?,?,?,'SUBCDC',?,?,?,?,?,?,?,?,?,?,?,?,?,?,'RAW','R',?)"), rows);
    // Runs last, once the new rows are in, so the pending figures reflect the new lines and no
    // longer the deleted ones.
    recompute(cn, keys);
}

bool DeleteDeliveryChallan(data::Connection &cn, std::int32_t entry)
{
    // The locks its edit takes, in the same order: its own, then its lines' keys at once.
    data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(entry));
    if (cn.scalar(QStringLiteral("select count(*) from InvHead where ENTRYNO=? and invtype='SUBCDC'"), {entry})
            .toLong() == 0)
        return false;
    // Keys are gathered while head and lines both exist, as the query joins them.
    const std::vector<ReceiptLineKey> keys = storedKeys(cn, entry);
    LockReturnsOf(cn, keys);
    // Must precede the delete of the lines, because its subquery finds the items through them.
    cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where Productcode in "
                              "(select productcode from InvDtl where ENTRYNO=?) and coalesce(STOCKREM, '') <> 'Y'"),
               {entry});
    cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {entry});
    cn.execute(QStringLiteral("delete from InvHead where ENTRYNO=?"), {entry});
    recompute(cn, keys);
    return true;
}

} // namespace jobwork

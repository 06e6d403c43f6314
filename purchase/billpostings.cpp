/*
 * Builds a purchase bill's ledger lines, and builds them again for bills already stored.
 * billLedgerLines decides which ledger takes which amount; it reads no database itself and works
 * from a BillDocument and the names that BillLedgers::read looks up. storedBillPostings reads
 * those names once, fills a document from each stored head row and hands billLedgerLines to the
 * rebuild; registerBillPostings offers the result as a posting source. "TO" lines carry a credit
 * and "BY" lines a debit.
 */
#include "purchase/billpostings.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <map>

using money::Dec;

namespace purchase {

using accounts::amountOf;
using accounts::nameOfCode;

const char *const BillFamily = "purchase bills";

BillLedgers BillLedgers::read(data::Connection &cn)
{
    // Each ledger as ledgerOfTaxName and the standard ledgers' look-up find it, in one statement.
    const QString byTax = QStringLiteral("(select partyname from PartyMaster where TAXNAME=? order by partycode desc limit 1)");
    const QString standard = QStringLiteral("(select partyname from PartyMaster where suptypecode=? and suptypecode "
                                            "between 1 and 25 limit 1)");
    // Columns, parameters and the name(i) indexes below keep one order: three tax names at 0 to 2,
    // then these codes from 3 on, so code 9 lands at 3 and code 25 at 13. A code put in the middle
    // shifts the indexes after it.
    const int codes[] = {9, 10, 11, 14, 15, 16, 17, 18, 23, 24, 25};
    QString columns = QStringLiteral("%1, %1, %1").arg(byTax);
    data::Params params{QStringLiteral("Excise Duty Rec."), QStringLiteral("Edu.Cess Rec."), QStringLiteral("H.Edu.Cess Rec.")};
    for (const int code : codes) {
        columns += QStringLiteral(", ") + standard;
        params.push_back(code);
    }
    data::Recordset rs(cn, QStringLiteral("select ") + columns, params);
    const auto name = [&](int i) { return rs.EOF() ? QString() : rt::Trim(rs.value(i).toStringOr()); };
    BillLedgers l;
    l.exciseRec = name(0);
    l.eduRec = name(1);
    l.heduRec = name(2);
    l.discount = name(3);
    l.freight = name(4);
    l.cvd = name(5);
    l.packing = name(6);
    l.extra = name(7);
    for (int i = 0; i < 6; ++i)
        l.capital[i] = name(8 + i);
    return l;
}

std::pair<Dec, Dec> halves(Dec amount)
{
    // 6.25 is 625 paise: second is 312 and the first half 313. Minus 6.25 splits into -3.13 and
    // -3.12, so the sum holds there too.
    const std::int64_t paise = amount.paise();
    const std::int64_t second = paise / 2;   // toward zero: the odd paisa stays with the first
    return {Dec::fromUnits((paise - second) * (Dec::Unit / 100)), Dec::fromUnits(second * (Dec::Unit / 100))};
}

std::vector<PostingLine> billLedgerLines(const BillDocument &d, const BillLedgers &ledgers)
{
    std::vector<PostingLine> lines;
    const QString to = QStringLiteral("TO"), by = QStringLiteral("BY");
    // Both figures are rounded before the subtraction, so the credits make up the rounded total:
    // 10000 with TDS of 100 credits 9900 here and 100 to the TDS ledger.
    lines.push_back({to, d.supplier, {}, d.grandTotal.rounded(2) - d.tds.rounded(2)});
    if (!d.tds.rounded(2).isZero())
        lines.push_back({to, d.tdsLedger, {}, d.tds});
    // An amount that rounds to zero paise, such as 0.004, gets no line.
    const auto debit = [&](Dec amount, const QString &ledger) {
        if (!amount.rounded(2).isZero())
            lines.push_back({by, ledger, amount, {}});
    };
    // Capital Goods has its duty split further down; for other kinds the duty gets no line of its
    // own here.
    if (d.kind == QLatin1String("Cenvat")) {
        debit(d.cenvat, ledgers.exciseRec);
        debit(d.edcess, ledgers.eduRec);
        debit(d.hedcess, ledgers.heduRec);
    }
    // The discount lowers what the goods cost: it is credited, as the sales discount is debited.
    if (!d.discount.rounded(2).isZero())
        lines.push_back({to, ledgers.discount, {}, d.discount});
    debit(d.freight, ledgers.freight);
    debit(d.cvd, ledgers.cvd);
    debit(d.packing, ledgers.packing);
    debit(d.extra, ledgers.extra);
    debit(d.vat, d.taxLedger);
    if (!d.lines.empty() && d.lines.front().isLedger) {
        // Grouped without regard to letter case, each under its first spelling, in name order.
        std::map<QString, std::pair<QString, Dec>> groups;
        for (const BillDocument::LineTax &l : d.lines) {
            if (!l.isLedger)
                continue;
            // "Vat A" and "VAT A " share one key, and the spelling met first is the one posted.
            auto &group = groups[rt::Trim(l.ledger).toUpper()];
            if (group.first.isEmpty())
                group.first = rt::Trim(l.ledger);
            // Rounding comes before adding: two taxes of 1.234 give 2.46, not 2.47.
            group.second += l.amount.rounded(2);
        }
        for (const auto &[key, group] : groups)
            lines.push_back({by, group.first, group.second, {}});
    }
    if (d.kind == QLatin1String("Capital Goods")) {
        // The three first halves are posted before the three second ones. A cenvat of 6.25 debits
        // 3.13 to capital[0] and 3.12 to capital[3].
        const std::pair<Dec, Dec> split[] = {halves(d.cenvat), halves(d.edcess), halves(d.hedcess)};
        for (int i = 0; i < 3; ++i)
            debit(split[i].first, ledgers.capital[i]);
        for (int i = 0; i < 3; ++i)
            debit(split[i].second, ledgers.capital[3 + i]);
    }
    return accounts::completedLines(lines, d.own, d.goodsLedger, by);
}


std::vector<accounts::StoredPosting> storedBillPostings(data::Connection &cn)
{
    std::vector<accounts::StoredPosting> out;
    const BillLedgers ledgers = BillLedgers::read(cn);
    // The left join keeps a bill whose party has no master row. Values are read by position below,
    // so a change to the column list has to be matched in the h.value indexes.
    for (data::Recordset h(cn, QStringLiteral("select h.ENTRYNO, h.chlnno, h.chlndt, h.remark1, h.partycode, h.netamt, "
                                              "h.tcsamt, h.PurchaseType, h.cenvat, h.edamt, h.hedamt, h.disamt, "
                                              "h.freight, h.cvd, h.packamt, h.amendno, h.vatamt, h.taxcode, "
                                              "h.ledgercode, p.TDSCODE from InvHead h left join PartyMaster p on "
                                              "p.partycode = h.partycode where h.entrytype='Purchase' and "
                                              "h.invtype='SupPurchase' order by h.ENTRYNO"));
         !h.EOF(); h.MoveNext()) {
        const auto entryNo = std::int32_t(h.value(0).toDoubleOr(0));
        const double number = h.value(1).toDoubleOr(0);
        accounts::StoredPosting p{accounts::PostingDocument::purchaseBill(
                                      entryNo, std::int32_t(number),
                                      h.value(2).isDate() ? rt::CDate(h.value(2)) : rt::Date(), h.value(3).toStringOr()),
                                  {}};
        BillDocument d;
        d.supplier = nameOfCode(cn, h.value(4));
        d.tds = amountOf(h.value(6));
        // billLedgerLines takes the TDS off again: a stored 9900 with TDS of 100 becomes 10000
        // here, and the supplier is credited with 9900.
        d.grandTotal = amountOf(h.value(5)) + d.tds;   // netamt is the net less the TDS
        d.kind = h.value(7).toStringOr();
        d.cenvat = amountOf(h.value(8));
        d.edcess = amountOf(h.value(9));
        d.hedcess = amountOf(h.value(10));
        d.discount = amountOf(h.value(11));
        d.freight = amountOf(h.value(12));
        d.cvd = amountOf(h.value(13));
        d.packing = amountOf(h.value(14));
        d.extra = amountOf(h.value(15));
        d.vat = amountOf(h.value(16));
        d.taxLedger = nameOfCode(cn, h.value(17));
        d.goodsLedger = nameOfCode(cn, h.value(18));
        d.tdsLedger = nameOfCode(cn, h.value(19));
        d.lines = accounts::storedLineLedgers(cn, entryNo, number);
        // d.own is left empty here. The goods ledger goes along as a member pointer, which lets
        // the rebuild address that field of the document.
        const auto lines =
            accounts::rebuiltLines(cn, p.document.key, d, &BillDocument::goodsLedger, ledgers, &billLedgerLines);
        if (!lines)
            continue;   // nothing known balances it: its stored lines stay as they are
        p.lines = accounts::writerLines(*lines);
        out.push_back(std::move(p));
    }
    return out;
}

void registerBillPostings()
{
    // The lambda captures nothing: ledgers and bills are read anew through the connection given at
    // each call.
    accounts::registerPostingSource(QString::fromLatin1(BillFamily),
                                    [](data::Connection &cn) { return storedBillPostings(cn); });
}

} // namespace purchase

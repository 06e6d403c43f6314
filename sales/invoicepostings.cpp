#include "sales/invoicepostings.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <set>

using money::Dec;

namespace sales {

const char *const InvoiceFamily = "invoices";

std::vector<PostingLine> completedLines(std::vector<PostingLine> generated, const std::vector<PostingLine> &own,
                                        const QString &balancingLedger, const QString &balanceMark)
{
    std::vector<PostingLine> lines;
    for (PostingLine &l : generated) {
        l.debit = l.debit.rounded(2);
        l.credit = l.credit.rounded(2);
    }
    const size_t head = generated.empty() ? 0 : 1;
    lines = generated;
    std::vector<PostingLine> placed = own;
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PostingLine &a, const PostingLine &b) { return a.position < b.position; });
    size_t after = head;
    for (PostingLine l : placed) {
        l.debit = l.debit.rounded(2);
        l.credit = l.credit.rounded(2);
        const size_t at = l.position < 0 ? after++ : std::min(size_t(l.position), lines.size());
        lines.insert(lines.begin() + std::ptrdiff_t(at), l);
    }
    if (!balancingLedger.isEmpty() && !balanced(lines)) {
        Dec debit, credit;
        for (const PostingLine &l : lines) {
            debit += l.debit;
            credit += l.credit;
        }
        PostingLine rest{balanceMark, balancingLedger, {}, {}};
        if (credit < debit)
            rest.credit = debit - credit;
        else
            rest.debit = credit - debit;
        lines.insert(lines.begin() + std::ptrdiff_t(std::min(head, lines.size())), rest);
    }
    return lines;
}

bool balanced(const std::vector<PostingLine> &lines)
{
    Dec debit, credit;
    for (const PostingLine &l : lines) {
        debit += l.debit.rounded(2);
        credit += l.credit.rounded(2);
    }
    return debit == credit;
}

QString unbalancedText(const accounts::PaiseTotals &shown, const std::optional<accounts::PaiseTotals> &saved,
                       const QString &more)
{
    const auto sides = [](const accounts::PaiseTotals &t) {
        if (!t.held)
            return QStringLiteral("an amount that is not a number");
        return QStringLiteral("debit %1, credit %2").arg(paiseText(t.debit), paiseText(t.credit));
    };
    QString text = QStringLiteral("Credit - debit dose not match\n\nIn the grid: ") + sides(shown);
    if (saved)
        text += QStringLiteral("\nAs it would be saved: ") + sides(*saved);
    if (!more.isEmpty())
        text += QLatin1Char('\n') + more;
    return text;
}

QString paiseText(long long paise)
{
    const long long whole = paise < 0 ? -paise : paise;
    return QStringLiteral("%1%2.%3")
        .arg(paise < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

std::vector<accounts::LedgerLine> writerLines(const std::vector<PostingLine> &lines)
{
    std::vector<accounts::LedgerLine> out;
    for (const PostingLine &l : lines)
        out.emplace_back(l.ledger, l.debit.rounded(2).toDouble(), l.credit.rounded(2).toDouble());
    return out;
}

std::vector<PostingLine> ownLines(const std::vector<PostingLine> &shown, const std::vector<PostingLine> &generated)
{
    std::multiset<std::tuple<QString, std::int64_t, std::int64_t>> left;
    const auto key = [](const PostingLine &l) {
        return std::make_tuple(rt::Trim(l.ledger), l.debit.rounded(2).units(), l.credit.rounded(2).units());
    };
    for (const PostingLine &l : generated)
        left.insert(key(l));
    std::vector<PostingLine> own;
    for (const PostingLine &l : shown) {
        const bool empty = rt::Trim(l.ledger).isEmpty() && l.debit.rounded(2).isZero();
        if (empty)
            continue;
        const auto found = left.find(key(l));
        if (found != left.end()) {
            left.erase(found);
            continue;
        }
        own.push_back(l);
        own.back().position = int(&l - shown.data());
    }
    return own;
}

std::vector<PostingLine> namedByHand(std::vector<PostingLine> generated, const std::vector<PostingLine> &shown)
{
    QSet<QString> named;
    for (const PostingLine &l : generated)
        named.insert(rt::Trim(l.ledger).toUpper());
    std::vector<bool> used(shown.size(), false);
    for (PostingLine &l : generated) {
        if (!rt::Trim(l.ledger).isEmpty() || (l.debit.rounded(2).isZero() && l.credit.rounded(2).isZero()))
            continue;
        for (size_t i = 0; i < shown.size(); ++i) {
            const PostingLine &s = shown[i];
            const QString name = rt::Trim(s.ledger);
            if (used[i] || name.isEmpty() || named.contains(name.toUpper()) ||
                s.debit.rounded(2) != l.debit.rounded(2) || s.credit.rounded(2) != l.credit.rounded(2))
                continue;
            used[i] = true;
            l.ledger = name;
            break;
        }
    }
    return generated;
}

QString firstOwnLedger(const std::vector<PostingLine> &own, bool credit)
{
    for (const PostingLine &l : own)
        if (!rt::Trim(l.ledger).isEmpty() && !(credit ? l.credit : l.debit).isZero())
            return rt::Trim(l.ledger);
    return {};
}

InvoiceLedgers InvoiceLedgers::read(data::Connection &cn)
{
    // Each ledger as ledgerOfTaxName and the standard ledgers' look-up find it, in one statement;
    // the range repeated lets the standard ledgers' partial index serve a bound code.
    const QString byTax = QStringLiteral("(select partyname from PartyMaster where TAXNAME=? order by partycode desc limit 1)");
    const QString standard = QStringLiteral("(select partyname from PartyMaster where suptypecode=? and "
                                            "suptypecode between 1 and 25 order by partycode desc limit 1)");
    data::Recordset rs(cn,
                       QStringLiteral("select %1, %1, %1, %2, %2, %2, %2").arg(byTax, standard),
                       {QStringLiteral("Excise Duty Payble"), QStringLiteral("Edu.Cess Payble"),
                        QStringLiteral("H.Edu.Cess Payble"), 4, 5, 12, 13});
    const auto name = [&](int i) { return rs.EOF() ? QString() : rt::Trim(rs.value(i).toStringOr()); };
    InvoiceLedgers l;
    l.duty = name(0);
    l.eduCess = name(1);
    l.heduCess = name(2);
    l.discount = name(3);
    l.freight = name(4);
    l.packing = name(5);
    l.tcs = name(6);
    return l;
}

std::vector<PostingLine> invoiceLedgerLines(const InvoiceDocument &d, const InvoiceLedgers &ledgers)
{
    std::vector<PostingLine> lines;
    lines.push_back({QStringLiteral("BY"), d.customer, d.net, {}});
    const auto credit = [&](Dec amount, const QString &ledger) {
        if (!amount.rounded(2).isZero())
            lines.push_back({QStringLiteral("TO"), ledger, {}, amount});
    };
    credit(d.duty, ledgers.duty);
    credit(d.eduCess, ledgers.eduCess);
    credit(d.heduCess, ledgers.heduCess);
    // The discount lowers what the sales ledger earns: it is debited, not credited.
    if (!d.discount.rounded(2).isZero())
        lines.push_back({QStringLiteral("BY"), ledgers.discount, d.discount, {}});
    credit(d.freight, ledgers.freight);
    credit(d.packing, ledgers.packing);
    credit(d.tcs, ledgers.tcs);
    credit(d.vat, d.taxLedger);
    // Each line's own VAT, summed per ledger; "None" and names no ledger has carry none.
    if (d.perLineVat && !d.lines.empty() && d.lines.front().isLedger) {
        std::map<QString, Dec> byLedger;
        for (const InvoiceDocument::LineVat &l : d.lines)
            if (l.isLedger)
                byLedger[rt::Trim(l.ledger)] += l.amount.rounded(2);
        for (const auto &[name, amount] : byLedger)
            lines.push_back({QStringLiteral("BY"), name, {}, amount});
    }
    return completedLines(lines, d.own, d.salesLedger, QStringLiteral("TO"));
}

QString nameOfCode(data::Connection &cn, const rt::Variant &code)
{
    if (code.isNull() || code.toDoubleOr(0) == 0)
        return {};
    return rt::Trim(cn.scalar(QStringLiteral("select partyname from PartyMaster where partycode=? order by rowid limit 1"),
                              {code})
                        .toStringOr());
}

Dec amountOf(const rt::Variant &v) { return Dec::fromDouble(v.toDoubleOr(0)); }

QString ledgerOfTaxName(data::Connection &cn, const char *taxName)
{
    return rt::Trim(cn.scalar(QStringLiteral("select partyname from PartyMaster where TAXNAME=? "
                                             "order by partycode desc limit 1"),
                              {QString::fromLatin1(taxName)})
                        .toStringOr());
}

std::vector<LineLedger> storedLineLedgers(data::Connection &cn, std::int32_t entryNo, double number)
{
    std::vector<LineLedger> lines;
    for (data::Recordset l(cn, QStringLiteral("select TAXCODE, taxamt from InvDtl where ENTRYNO=? and chlnno=? "
                                              "order by srno, rowid"),
                           {entryNo, number});
         !l.EOF(); l.MoveNext()) {
        const QString name = nameOfCode(cn, l.value(0));
        lines.push_back({name, amountOf(l.value(1)), !name.isEmpty()});
    }
    return lines;
}

std::optional<std::vector<PostingLine>>
rebuiltLines(data::Connection &cn, const accounts::DocumentKey &key, const QString &balancingLedger,
             const std::function<std::vector<PostingLine>(const std::vector<PostingLine> &own, bool balancing)> &build)
{
    std::set<QString> generatedLedgers;
    for (const PostingLine &l : build({}, false))
        generatedLedgers.insert(rt::Trim(l.ledger));
    std::vector<PostingLine> own;
    for (const accounts::StoredLine &s : accounts::readLedgerLines(cn, key))
        if (!generatedLedgers.count(rt::Trim(s.ledgerName)))
            own.push_back({s.debit != 0 ? QStringLiteral("BY") : QStringLiteral("TO"), s.ledgerName,
                           Dec::fromDouble(s.debit), Dec::fromDouble(s.credit), s.srno - 1});
    if (!balanced(build(own, false)))
        std::erase_if(own, [&](const PostingLine &l) { return rt::Trim(l.ledger) == balancingLedger; });
    std::vector<PostingLine> lines = build(own, true);
    if (!balanced(lines))
        return std::nullopt;
    return lines;
}

std::vector<accounts::StoredPosting> storedInvoicePostings(data::Connection &cn)
{
    std::vector<accounts::StoredPosting> out;
    const InvoiceLedgers ledgers = InvoiceLedgers::read(cn);
    const bool perLineVat =
        cn.scalar(QStringLiteral("select chkOrlavi from Utility limit 1")).toStringOr() == QLatin1String("N");
    for (data::Recordset h(cn, QStringLiteral("select ENTRYNO, chlnno, invtype, chlndt, remark, partycode, netamt, "
                                              "cenvat, edamt, hedamt, disamt, freamt, packamt, tcsamt, vatamt, "
                                              "TAXCODE, ledgercode from InvHead where entrytype='Invoice' "
                                              "order by ENTRYNO"));
         !h.EOF(); h.MoveNext()) {
        const auto entryNo = std::int32_t(h.value(0).toDoubleOr(0));
        const auto invoiceNo = std::int32_t(h.value(1).toDoubleOr(0));
        accounts::StoredPosting p{accounts::PostingDocument::salesInvoice(
                                      h.value(2).toStringOr(), entryNo, invoiceNo,
                                      h.value(3).isDate() ? rt::CDate(h.value(3)) : rt::Date(), h.value(4).toStringOr()),
                                  {}};
        InvoiceDocument d;
        d.customer = nameOfCode(cn, h.value(5));
        d.net = amountOf(h.value(6));
        d.duty = amountOf(h.value(7));
        d.eduCess = amountOf(h.value(8));
        d.heduCess = amountOf(h.value(9));
        d.discount = amountOf(h.value(10));
        d.freight = amountOf(h.value(11));
        d.packing = amountOf(h.value(12));
        d.tcs = amountOf(h.value(13));
        d.vat = amountOf(h.value(14));
        d.taxLedger = nameOfCode(cn, h.value(15));
        d.salesLedger = nameOfCode(cn, h.value(16));
        d.perLineVat = perLineVat;
        d.lines = storedLineLedgers(cn, entryNo, invoiceNo);
        const auto lines =
            rebuiltLines(cn, p.document.key, d, &InvoiceDocument::salesLedger, ledgers, &invoiceLedgerLines);
        if (!lines)
            continue;   // nothing known balances it: its stored lines stay as they are
        p.lines = writerLines(*lines);
        out.push_back(std::move(p));
    }
    return out;
}

void registerInvoicePostings()
{
    accounts::registerPostingSource(QString::fromLatin1(InvoiceFamily),
                                    [](data::Connection &cn) { return storedInvoicePostings(cn); });
}

} // namespace sales

/*
 * Describes stock movements as data: each row of two tables gives the SQL pieces, side, label
 * pattern and switches of one kind of receipt or issue, and the functions turn rows into
 * statements. A row of movementKinds goes to kindRowsStatement, for one item over all parties; a
 * row of partyKinds goes to partyKindRowsStatement, for one item of one party, or into the sums of
 * partyFlowsStatement. kindSettings reads the switches and KindSettings::on answers them; the two
 * row statements do not look at them, so leaving out a kind that is off is up to their caller.
 */
#include "common/stockkinds.h"

#include "common/strictreads.h"

#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QRegularExpression>

#include <algorithm>

namespace stock {

namespace {

// A line belongs to a head only when the entry number and the document number both agree.
// linesFirst takes these texts apart by their shape and by the aliases h and d; a text of another
// shape would be used as it stands.
const char *const InvoiceLines = "InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno";
const char *const InwardLines = "GINHead h join GINdetl d on d.entryno=h.entryno and d.ginno=h.Ginno";
const char *const ProductionLines = "wipHeader h join wipDetail d on d.entryno=h.EntryNO";

} // namespace

// The pieces go into the statement as SQL text, so they must stay constants and never come from
// input. One production entry moves stock both ways: with type WIP the head's product is received
// and the line's material issued, with type Transfer the head's item is issued and the line's
// received. A WIP line with productqty 10 and SCRAPQTY 1 is issued as 10 under CONSUM and as 1
// under SCRAP, 11 in all.
const std::vector<MovementKind> &movementKinds()
{
    using S = Side;
    using W = Switch;
    using P = Progress;
    // The number in a placeholder is a position in the column list, counted from 1 with the null
    // ones included: ISSUESLIP has no second column and its {u3} still means d.size1.
    static const std::vector<MovementKind> kinds = {
        {"PURCHASE", S::Receipt, InvoiceLines, "d.productcode", "h.chlndt", "h.entrytype='Purchase' collate nocase",
         "d.Quantity", "d.Amount", "h.partycode", "h.invtype", "h.ENTRYNO", "h.ENTRYNO, h.TIMEALL",
         {"h.chlnno", "h.billno", nullptr}, "PURCHASE/{n1}/{n2}", "{party}", W::PurchaseBills, W::Always, P::PerRow,
         false},
        {"SUPP.GIN", S::Receipt, InwardLines, "d.materialcode", "h.Gindate", "h.entrytype='AgPO' collate nocase",
         "d.okqty", "d.amount", "h.supCode", "h.entrytype", "h.entryno", "h.entryno, h.TIMEALL",
         {"h.Ginno", "h.chlnno", nullptr}, "SUPP.GIN/{t1}/{t2}", "{party}", W::GoodsInward, W::Always, P::PerRow, false},
        {"WIP", S::Receipt, "wipHeader h", "h.productcode", "h.EntryDate", "h.type='WIP' collate nocase",
         "h.productqty", "h.TXTTOTAMT", nullptr, "h.type", "h.EntryNO", "h.EntryDate, h.TIMEALL",
         {"h.type", "h.EntryNO", nullptr}, "{t1}: {n2}", "", W::Always, W::Always, P::PerRow, true},
        {"MR", S::Receipt, InvoiceLines, "d.productcode", "h.chlndt",
         "h.invtype='MR' collate nocase and h.entrytype='Material RECEIPT' collate nocase", "d.Quantity", "d.Amount",
         "h.partycode", "h.invtype", "h.ENTRYNO", "h.chlndt, h.TIMEALL", {"h.chlnno", "d.challanno", nullptr},
         "MR/{n1}/{t2}", "{party}", W::Always, W::Always, P::PerRow, false},
        {"57F4 INWARD", S::Receipt, InwardLines, "d.materialcode", "h.Gindate",
         "h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y' collate nocase", "d.okqty", "d.amount",
         "h.supCode", "h.entrytype", "h.entryno", "h.entryno, h.TIMEALL", {"h.Ginno", "h.chlnno", nullptr},
         "57F4 INWARD/{t1}/{t2}", "{party}", W::Always, W::Always, P::PerRow, false},
        {"DISPATCH", S::Issue, InvoiceLines, "d.productcode", "h.chlndt",
         "h.invtype='EI' collate nocase and h.entrytype='Invoice' collate nocase", "d.Quantity", "d.Amount",
         "h.partycode", "h.invtype", "h.ENTRYNO", "h.chlndt, h.TIMEALL", {"h.chlnno", nullptr, nullptr},
         "DISPATCH/{n1}", "{party}", W::Always, W::Always, P::PerRow, false},
        {"LI", S::Issue, InvoiceLines, "d.productcode", "h.chlndt",
         "h.invtype='LI' collate nocase and h.entrytype='Invoice' collate nocase", "d.Quantity", "d.Amount",
         "h.partycode", "h.invtype", "h.ENTRYNO", "h.chlndt, h.TIMEALL", {"h.chlnno", "h.dono", nullptr},
         "LI/{n1}/{t2}", "{party}", W::LabourInvoices, W::Always, P::PerRow, false},
        {"57F4 OUTWARD", S::Issue, InvoiceLines, "d.productcode", "h.chlndt", "h.invtype='CO' collate nocase",
         "d.Quantity", "d.Amount", "h.partycode", "h.invtype", "h.ENTRYNO", "h.ENTRYNO, h.TIMEALL",
         {"h.chlnno", nullptr, nullptr}, "57F4 OUTWARD/{n1}", "{party}", W::Always, W::Always, P::PerRowAndOnceAfter,
         false},
        {"CONSUM", S::Issue, ProductionLines, "d.MaterialProdCode", "h.EntryDate", "h.type='WIP' collate nocase",
         "d.productqty", "d.amount", nullptr, "h.type", "h.EntryNO", "h.EntryNO, h.TIMEALL",
         {"h.EntryNO", "h.bno", nullptr}, "CONSUM/{n1}", "WIP/{n1}/{n2}", W::Always, W::Always, P::None, false},
        // Scrap of every kind of production line, transfers included.
        {"SCRAP", S::Issue, ProductionLines, "d.MaterialProdCode", "h.EntryDate", "coalesce(d.SCRAPQTY,0)<>0",
         "d.SCRAPQTY", nullptr, nullptr, "h.type", "h.EntryNO", "h.EntryNO, h.TIMEALL", {"h.EntryNO", "h.bno", nullptr},
         "SCRAP/{n1}", "WIP/{n1}/{n2}", W::Always, W::Always, P::None, false},
        // A slip's lines are found by its entry number alone.
        {"ISSUESLIP", S::Issue, "InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO", "d.productcode", "h.chlndt",
         "h.invtype='IS' collate nocase", "d.Quantity", nullptr, nullptr, "h.invtype", "d.ENTRYNO",
         "h.ENTRYNO, h.TIMEALL, d.rowid", {"h.chlnno", nullptr, "d.size1"}, "ISSUESLIP/{n1}", "{u3}", W::Always,
         W::IssueSlips, P::PerHead, false},
        {"SALES REJECTION", S::Receipt, InvoiceLines, "d.productcode", "h.chlndt",
         "h.invtype collate nocase in ('Salesrejection','CN')", "d.Quantity", "d.Amount", "h.partycode", "h.invtype",
         "h.ENTRYNO", "h.chlndt, h.TIMEALL", {"h.invtype", "h.chlnno", "d.challanno"}, "{u1}/{n2}/{t3}", "{party}",
         W::Always, W::Always, P::None, false},
        {"PURCHASE REJECTION", S::Issue, InvoiceLines, "d.productcode", "h.chlndt",
         "h.invtype collate nocase in ('Purchaserejection','DN')", "d.Quantity", "d.Amount", "h.partycode",
         "h.invtype", "h.ENTRYNO", "h.chlndt, h.TIMEALL", {"h.invtype", "h.chlnno", "d.challanno"}, "{u1}/{n2}/{t3}",
         "{party}", W::Always, W::Always, P::None, false},
        {"TRANSFER SENDER", S::Issue, "wipHeader h", "h.productcode", "h.EntryDate", "h.type='Transfer' collate nocase",
         "h.productqty", nullptr, nullptr, "h.type", "h.EntryNO", "h.EntryDate, h.TIMEALL",
         {"h.EntryNO", nullptr, nullptr}, "TRANSFER SENDER/{n1}", "WIP/TRANSFER SENDER/{n1}", W::Always, W::Always,
         P::None, true},
        {"TRANSFER RECIPIENT", S::Receipt, ProductionLines, "d.MaterialProdCode", "h.EntryDate",
         "h.type='Transfer' collate nocase", "d.productqty", nullptr, nullptr, "h.type", "h.EntryNO",
         "h.EntryNO, h.TIMEALL", {"h.EntryNO", nullptr, nullptr}, "TRANSFER RECIPIENT/{n1}",
         "WIP/TRANSFER RECIPIENT/{n1}", W::Always, W::Always, P::None, false},
        {"DC", S::Issue, InvoiceLines, "d.productcode", "h.chlndt",
         "h.invtype='SUBCDC' collate nocase and h.entrytype='DC' collate nocase", "d.Quantity", "d.Amount",
         "h.partycode", "h.invtype", "h.ENTRYNO", "h.chlndt, h.TIMEALL", {"h.chlnno", nullptr, nullptr}, "DC/{n1}",
         "{party}", W::Always, W::DeliveryChallans, P::PerRow, false},
    };
    return kinds;
}

// The texts are compared exactly, letter case included. PurchaseBills and GoodsInward are
// opposites on one setting: with D as N the PURCHASE kind counts and SUPP.GIN does not, with
// anything else, blank included, the reverse, so the two are never both on.
bool KindSettings::on(Switch s) const
{
    switch (s) {
    case Switch::Always: return true;
    case Switch::PurchaseBills: return d == QLatin1String("N");
    case Switch::GoodsInward: return d != QLatin1String("N");
    case Switch::LabourInvoices: return k == QLatin1String("N");
    case Switch::IssueSlips: return issueSlips == QLatin1String("N");
    case Switch::DeliveryChallans: return j == QLatin1String("Y");
    case Switch::VendorChallans: return i == QLatin1String("Y");
    }
    return false;
}

KindSettings kindSettings(data::Connection &connection)
{
    KindSettings s;
    try {
        data::Recordset rs(connection, QStringLiteral("select D, K, J, chkdbselection, I, F from Utility limit 1"));
        if (!rs.EOF()) {
            // Filled by position: the statement's columns, this list and the one in the fallback
            // below must keep the same order, or a switch would answer by another's setting.
            // Trimming lets an N stored with blanks after it still equal N.
            const auto text = [&](int i) { return rs.value(i).isNull() ? QString() : rs.value(i).toString().trimmed(); };
            s = {text(0), text(1), text(2), text(3), text(4), text(5)};
        }
    } catch (const rt::Error &e) {
        // A file lacking one of the columns: each read alone, a missing one off. Any other
        // failure reaches the caller: stock worked out on switches read as off would be wrong.
        if (!isMissingColumn(e))
            throw;
        const auto text = [&](const char *column) { return UtilitySettingStrict(connection, QString::fromLatin1(column)); };
        s = {text("D"), text("K"), text("J"), text("chkdbselection"), text("I"), text("F")};
    }
    return s;
}

// Fills a label: {n1} is the first column as a number, {t1} as trimmed text, {u1} as it stands.
// Columns 12 and null turn PURCHASE/{n1}/{n2} into PURCHASE/12/0, but SUPP.GIN/{t1}/{t2} into
// SUPP.GIN/12/ with nothing after the slash. `columns` must hold at least `count` values, and a
// placeholder numbered above `count` stays in the text.
QString kindText(const char *pattern, const QString &party, const rt::Variant *columns, int count)
{
    const auto empty = [](const rt::Variant &v) { return v.isNull() || v.isEmpty(); };
    QString out = QString::fromLatin1(pattern);
    out.replace(QStringLiteral("{party}"), party);
    for (int i = 0; i < count; ++i) {
        const rt::Variant &v = columns[i];
        const QString n = QString::number(i + 1);
        out.replace(QStringLiteral("{n") + n + QLatin1Char('}'), rt::CStr(empty(v) ? 0.0 : rt::Val(rt::CStr(v))));
        out.replace(QStringLiteral("{t") + n + QLatin1Char('}'), empty(v) ? QString() : rt::Trim(rt::CStr(v)));
        out.replace(QStringLiteral("{u") + n + QLatin1Char('}'), empty(v) ? QString() : rt::CStr(v));
    }
    return out;
}

// Turns a head-first join round, so that the item's lines are read first and each then finds its
// head. SQLite keeps the written order of a cross join, and a plus before a column keeps an index
// on it from being used, so the head's date or type cannot draw the search to the heads. For
// DISPATCH the tables become InvDtl d cross join InvHead h and the date +h.chlndt.
ItemPass linesFirst(const MovementKind &kind)
{
    static const QRegularExpression joined(QStringLiteral("^(\\w+) h join (\\w+) d on (.*)$"));
    static const QRegularExpression headColumn(QStringLiteral("\\bh\\."));
    const QString from = QLatin1String(kind.from);
    const QRegularExpressionMatch m = joined.match(from);
    // A kind read from one table, such as wipHeader h, has nothing to turn and keeps its pieces.
    if (!m.hasMatch())
        return {from, QLatin1String(kind.date), QLatin1String(kind.filter)};
    // The join condition is copied without the plus, so an index on the head's joining columns can
    // still be used.
    return {m.captured(2) + QStringLiteral(" d cross join ") + m.captured(1) + QStringLiteral(" h on ") + m.captured(3),
            QString::fromLatin1(kind.date).replace(headColumn, QStringLiteral("+h.")),
            QString::fromLatin1(kind.filter).replace(headColumn, QStringLiteral("+h."))};
}

// Parameters: ?1 the item, ?2 and ?3 the first and last date, both included. A value, party or
// label column that the kind lacks is selected as null, so the nine result columns keep their
// positions for every kind.
QString kindRowsStatement(const MovementKind &kind)
{
    const auto column = [](const char *c) { return c ? QString::fromLatin1(c) : QStringLiteral("null"); };
    // A subquery, not a join: a party missing from PartyMaster gives null and the movement stays,
    // and a code found there twice does not double it.
    const QString party =
        kind.party ? QStringLiteral("(select trim(partyname) from PartyMaster where partycode=%1 order by rowid limit 1)")
                         .arg(QLatin1String(kind.party))
                   : QStringLiteral("null");
    const ItemPass pass = linesFirst(kind);
    return QStringLiteral("select %1, coalesce(%2,0), %3, %4, %5, %6, %7, %8, %9 from ")
               .arg(QLatin1String(kind.date), QLatin1String(kind.quantity),
                    kind.value ? QStringLiteral("coalesce(%1,0)").arg(QLatin1String(kind.value)) : QStringLiteral("null"),
                    party, QLatin1String(kind.type), QLatin1String(kind.entry), column(kind.columns[0]),
                    column(kind.columns[1]), column(kind.columns[2])) +
           pass.from +
           QStringLiteral(" where %1=?1 and %2>=?2 and %2<=?3 and (%3) order by %4")
               .arg(QLatin1String(kind.item), pass.date, pass.filter, QLatin1String(kind.order));
}

// Here a kind always names a party column. Some conditions differ from movementKinds: PURCHASE
// also asks for exciseflag=1, and INWARD takes okqty 10 and rejectedqty 2 as 12 where 57F4 INWARD
// takes 10. The second of the three switches decides the sums of partyFlowsStatement: LI is listed
// whatever K says, but summed only when K is N.
const std::vector<PartyKind> &partyKinds()
{
    using S = Side;
    using W = Switch;
    static const std::vector<PartyKind> kinds = {
        {"PURCHASE", S::Receipt, InvoiceLines, "d.productcode", "h.partycode", "h.chlndt",
         "h.entrytype='Purchase' collate nocase and h.exciseflag=1", "d.Quantity", "d.Amount", "h.invtype", "h.ENTRYNO",
         "h.chlndt, h.ENTRYNO", {"h.chlnno", "h.billno"}, "PURCHASE/{n1}/{n2}", W::PurchaseBills, W::PurchaseBills,
         W::Always},
        {"SUPP.GIN", S::Receipt, InwardLines, "d.materialcode", "h.supCode", "h.Gindate", "h.entrytype='AgPO' collate nocase",
         "d.okqty", "d.amount", "h.entrytype", "h.entryno", "h.entryno", {"h.Ginno", "h.chlnno"}, "SUPP.GIN/{t1}/{t2}",
         W::GoodsInward, W::GoodsInward, W::Always},
        {"OUTWARD", S::Issue, InvoiceLines, "d.productcode", "h.partycode", "h.chlndt", "h.invtype='CO' collate nocase",
         "d.Quantity", "d.Amount", "h.invtype", "h.ENTRYNO", "h.chlndt, h.ENTRYNO", {"h.chlnno", nullptr}, "OUTWARD/{n1}",
         W::Always, W::Always, W::Always},
        // Rejected goods came back as well.
        {"INWARD", S::Receipt, InwardLines, "d.materialcode", "h.supCode", "h.Gindate",
         "h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y' collate nocase",
         "coalesce(d.okqty,0)+coalesce(d.rejectedqty,0)", "d.amount", "h.entrytype", "h.entryno", "h.Gindate, h.entryno",
         {"h.Ginno", "h.chlnno"}, "INWARD/{t1}/{t2}", W::Always, W::Always, W::Always},
        {"DISPATCH", S::Issue, InvoiceLines, "d.productcode", "h.partycode", "h.chlndt",
         "h.invtype='EI' collate nocase and h.entrytype='Invoice' collate nocase", "d.Quantity", "d.Amount", "h.invtype",
         "h.ENTRYNO", "h.chlndt, h.ENTRYNO", {"h.chlnno", nullptr}, "DISPATCH/{n1}", W::Always, W::Always, W::Always},
        {"LI", S::Issue, InvoiceLines, "d.productcode", "h.partycode", "h.chlndt",
         "h.invtype='LI' collate nocase and h.entrytype='Invoice' collate nocase", "d.Quantity", "d.Amount", "h.invtype",
         "h.ENTRYNO", "h.chlndt, h.ENTRYNO", {"h.chlnno", "h.dono"}, "LI/{n1}/{t2}", W::Always, W::LabourInvoices,
         W::Always},
        {"salesrejection", S::Receipt, InvoiceLines, "d.productcode", "h.partycode", "h.chlndt",
         "h.invtype collate nocase in ('Salesrejection','CN')", "d.Quantity", "d.Amount", nullptr, nullptr,
         "h.chlndt, h.ENTRYNO", {"h.chlnno", "d.challanno"}, "salesrejection/{n1}/{t2}", W::Always, W::Always, W::Always},
        {"purchasesrejection", S::Issue, InvoiceLines, "d.productcode", "h.partycode", "h.chlndt",
         "h.invtype collate nocase in ('Purchaserejection','DN')", "d.Quantity", "d.Amount", nullptr, nullptr,
         "h.chlndt, h.ENTRYNO", {"h.chlnno", "d.challanno"}, "purchasesrejection/{n1}/{t2}", W::Always, W::Always,
         W::Always},
        {"MR", S::Receipt, InvoiceLines, "d.productcode", "h.partycode", "h.chlndt",
         "h.invtype='MR' collate nocase and h.entrytype='Material RECEIPT' collate nocase", "d.Quantity", "d.Amount",
         "h.invtype", "h.ENTRYNO", "h.chlndt, h.ENTRYNO", {"h.chlnno", "d.challanno"}, "MR/{n1}/{t2}", W::Always,
         W::Always, W::Always},
        // Always listed; the summary adds them by J, the movement's totals by I.
        {"DC", S::Issue, InvoiceLines, "d.productcode", "h.partycode", "h.chlndt",
         "h.invtype='SUBCDC' collate nocase and h.entrytype='DC' collate nocase", "d.Quantity", nullptr, "h.invtype",
         "h.ENTRYNO", "h.chlndt, h.ENTRYNO", {"h.chlnno", nullptr}, "DC/{n1}", W::Always, W::DeliveryChallans,
         W::VendorChallans},
        // The party's material used up: the line's item, quantity and party.
        {"CONSUME", S::Issue, ProductionLines, "d.MaterialProdCode", "d.partycode", "h.EntryDate",
         "h.type='WIP' collate nocase", "d.productqty", "d.amount", "h.type", "h.EntryNO", "h.EntryDate, h.EntryNO",
         {"h.EntryNO", nullptr}, "CONSUME/{n1}", W::Always, W::Always, W::Always},
        // Made for the party: the head's item, quantity and party.
        {"WIP", S::Receipt, "wipHeader h", "h.productcode", "h.partycode", "h.EntryDate", "h.type='WIP' collate nocase",
         "h.productqty", "h.TXTTOTAMT", "h.type", "h.EntryNO", "h.EntryDate, h.EntryNO", {"h.EntryNO", nullptr},
         "WIP/{n1}", W::Always, W::Always, W::Always},
    };
    return kinds;
}

// Parameters: ?1 the item, ?2 the party, ?3 and ?4 the first and last date, so the dates sit one
// place later than in kindRowsStatement. The result has eight columns, two of them for the label.
// The rejection kinds have no type or entry, and these are then null.
QString partyKindRowsStatement(const PartyKind &kind)
{
    const auto column = [](const char *c) { return c ? QString::fromLatin1(c) : QStringLiteral("null"); };
    return QStringLiteral("select %1, coalesce(%2,0), %3, (select trim(partyname) from PartyMaster where partycode=%4 "
                          "order by rowid limit 1), %5, %6, %7, %8 from ")
               .arg(QLatin1String(kind.date), QLatin1String(kind.quantity),
                    kind.value ? QStringLiteral("coalesce(%1,0)").arg(QLatin1String(kind.value)) : QStringLiteral("null"),
                    QLatin1String(kind.party), column(kind.type), column(kind.entry), column(kind.columns[0]),
                    column(kind.columns[1])) +
           QLatin1String(kind.from) +
           QStringLiteral(" where %1=?1 and %2=?2 and %3>=?3 and %3<=?4 and (%4) order by %5")
               .arg(QLatin1String(kind.item), QLatin1String(kind.party), QLatin1String(kind.date),
                    QLatin1String(kind.filter), QLatin1String(kind.order));
}

// Gathers kinds that read the same tables by the same item, date and party columns into one pass,
// so that their rows are read once: PURCHASE, OUTWARD and DISPATCH of partyKinds share one. Each
// kind adds its own case to its side, so a row meeting two filters would count for both. The
// pieces are compared as text, and another spelling of a column starts another pass.
void addToPasses(std::vector<KindPass> &passes, const char *from, const char *item, const char *date, const char *party,
                 Side side, const char *filter, const char *quantity)
{
    const QString f = QLatin1String(from), i = QLatin1String(item), d = QLatin1String(date),
                  p = party ? QString::fromLatin1(party) : QString();
    auto pass = std::find_if(passes.begin(), passes.end(), [&](const KindPass &k) {
        return k.from == f && k.item == i && k.date == d && k.party == p;
    });
    // insert may move the vector's storage, so the iterator it returns replaces the old one.
    if (pass == passes.end())
        pass = passes.insert(passes.end(), KindPass{f, i, d, p, {}, {}, {}});
    // The brackets keep the filter one condition, whatever operators it holds, when select joins
    // the filters by or.
    const QString condition = QStringLiteral("(%1)").arg(QLatin1String(filter));
    (side == Side::Receipt ? pass->receipts : pass->issues)
        << QStringLiteral("case when %1 then coalesce(%2,0) else 0 end").arg(condition, QLatin1String(quantity));
    pass->filters << condition;
}

// In `bounds`, %d stands for the pass's date column and %p for its party column: %d>=?2 becomes
// h.chlndt>=?2 for invoices and h.Gindate>=?2 for inward goods. A side without kinds is selected
// as 0, so that each pass gives the same four columns. At least one filter must be there, which
// addToPasses sees to.
QString KindPass::select(const QString &bounds) const
{
    return QStringLiteral("select %1, %2, %3, %4 from %5 where %6 and (%7)")
        .arg(item, date, receipts.isEmpty() ? QStringLiteral("0") : receipts.join(QLatin1Char('+')),
             issues.isEmpty() ? QStringLiteral("0") : issues.join(QLatin1Char('+')), from,
             QString(bounds).replace(QStringLiteral("%d"), date).replace(QStringLiteral("%p"), party),
             filters.join(QStringLiteral(" or ")));
}

// Parameters: ?1 the party, ?2 and ?3 the first and last date, shared by all the selects. The
// result is one row of item, receipts and issues for each item that moved in the period; other
// items have no row. Four passes come out whatever the settings (invoice lines, inward lines,
// production lines, production heads), as each holds a kind summed under Always, so the list of
// selects is never empty.
QString partyFlowsStatement(const KindSettings &settings)
{
    std::vector<KindPass> passes;
    for (const PartyKind &kind : partyKinds())
        if (settings.on(kind.summed))
            addToPasses(passes, kind.from, kind.item, kind.date, kind.party, kind.side, kind.filter, kind.quantity);
    QStringList parts;
    for (const KindPass &p : passes)
        parts << p.select(QStringLiteral("%p=?1 and %d>=?2 and %d<=?3"));
    // It must be union all: two lines of 5 for the same item and day are two movements and sum to
    // 10, while a plain union would drop one of them as a duplicate.
    return QStringLiteral("with m(item, dt, r, i) as (") + parts.join(QStringLiteral(" union all ")) +
           QStringLiteral(") select item, sum(r), sum(i) from m group by item");
}

} // namespace stock

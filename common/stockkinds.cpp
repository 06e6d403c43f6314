#include "common/stockkinds.h"

#include "platform/data/recordset.h"
#include "platform/runtime/error.h"

namespace stock {

namespace {

const char *const InvoiceLines = "InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno";
const char *const InwardLines = "GINHead h join GINdetl d on d.entryno=h.entryno and d.ginno=h.Ginno";
const char *const ProductionLines = "wipHeader h join wipDetail d on d.entryno=h.EntryNO";

} // namespace

const std::vector<MovementKind> &movementKinds()
{
    using S = Side;
    using W = Switch;
    using P = Progress;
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

bool KindSettings::on(Switch s) const
{
    switch (s) {
    case Switch::Always: return true;
    case Switch::PurchaseBills: return d == QLatin1String("N");
    case Switch::GoodsInward: return d != QLatin1String("N");
    case Switch::LabourInvoices: return k == QLatin1String("N");
    case Switch::IssueSlips: return issueSlips == QLatin1String("N");
    case Switch::DeliveryChallans: return j == QLatin1String("Y");
    }
    return false;
}

KindSettings kindSettings(data::Connection &connection)
{
    KindSettings s;
    try {
        data::Recordset rs(connection, QStringLiteral("select D, K, J, chkdbselection from Utility limit 1"));
        if (!rs.EOF()) {
            const auto text = [&](int i) { return rs.value(i).isNull() ? QString() : rs.value(i).toString().trimmed(); };
            s = {text(0), text(1), text(2), text(3)};
        }
    } catch (const rt::Error &) {
    }
    return s;
}

QString kindRowsStatement(const MovementKind &kind)
{
    const auto column = [](const char *c) { return c ? QString::fromLatin1(c) : QStringLiteral("null"); };
    const QString party =
        kind.party ? QStringLiteral("(select trim(partyname) from PartyMaster where partycode=%1 order by rowid limit 1)")
                         .arg(QLatin1String(kind.party))
                   : QStringLiteral("null");
    return QStringLiteral("select %1, coalesce(%2,0), %3, %4, %5, %6, %7, %8, %9 from ")
               .arg(QLatin1String(kind.date), QLatin1String(kind.quantity),
                    kind.value ? QStringLiteral("coalesce(%1,0)").arg(QLatin1String(kind.value)) : QStringLiteral("null"),
                    party, QLatin1String(kind.type), QLatin1String(kind.entry), column(kind.columns[0]),
                    column(kind.columns[1]), column(kind.columns[2])) +
           QLatin1String(kind.from) +
           QStringLiteral(" where %1=?1 and %2>=?2 and %2<=?3 and (%3) order by %4")
               .arg(QLatin1String(kind.item), QLatin1String(kind.date), QLatin1String(kind.filter),
                    QLatin1String(kind.order));
}

} // namespace stock

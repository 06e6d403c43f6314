#include "purchase/supplierbalance.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

namespace purchase {

namespace {

// Quantities are typed with decimals; a difference of sums carries the floating remainder.
double quantityPrecision(double v) { return rt::Round(v, 4); }

bool challansCount(data::Connection &cn)
{
    return cn.scalar(QStringLiteral("SELECT CHKTALLY FROM Utility")).toStringOr() == QLatin1String("N");
}

} // namespace

namespace {

double received(data::Connection &cn, const SupplierLineRef &line, bool challans)
{
    const data::Params params{line.supplier, line.item, line.orderNo, line.lineNo, line.orderDate};
    if (challans)
        return cn.scalar(QStringLiteral("SELECT ifnull(sum(d.quantity),0) FROM InvDtl d JOIN InvHead h "
                                        "ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno WHERE h.entrytype='Outward' "
                                        "AND h.PARTYCODE=? AND d.Productcode=? AND d.pono=? AND d.POSRNO=? "
                                        "AND d.podate=?"),
                         params)
            .toDoubleOr(0);
    return cn.scalar(QStringLiteral("SELECT ifnull(sum(d.okqty),0) FROM GINdetl d JOIN GINHead h "
                                    "ON h.entryno=d.entryno AND h.Ginno=d.ginno WHERE h.entrytype='AgPO' "
                                    "AND h.supCode=? AND d.materialcode=? AND d.pono=? AND d.POSRNO=? "
                                    "AND d.podate=?"),
                     params)
        .toDoubleOr(0);
}

} // namespace

double ReceivedAgainst(data::Connection &cn, const SupplierLineRef &line)
{
    return received(cn, line, challansCount(cn));
}

void RecomputeSupplierLine(data::Connection &cn, std::int32_t entryNo, double lineNo)
{
    RecomputeSupplierLines(cn, entryNo, {lineNo});
}

void RecomputeSupplierLines(data::Connection &cn, std::int32_t entryNo, const std::vector<double> &lineNos)
{
    data::Recordset head(cn, QStringLiteral("SELECT PONo, PoDate, CustCode FROM POHeader WHERE entryno=? AND potype='IPO'"),
                         {entryNo});
    if (head.EOF())
        return;
    const QString orderNo = head.value(0).toStringOr();
    const rt::Variant orderDate = head.value(1);
    const auto supplier = std::int32_t(head.value(2).toDoubleOr(0));
    const bool challans = challansCount(cn);
    for (const double lineNo : lineNos) {
        data::Recordset line(cn,
                             QStringLiteral("SELECT productcode, quantity FROM PODetail WHERE entryno=? AND PONO=? AND "
                                            "SRNO=? ORDER BY rowid"),
                             {entryNo, orderNo, lineNo});
        if (line.EOF())
            continue;
        const SupplierLineRef ref{orderNo, orderDate, lineNo, std::int32_t(line.value(0).toDoubleOr(0)), supplier};
        const double balance = quantityPrecision(line.value(1).toDoubleOr(0) - received(cn, ref, challans));
        cn.execute(QStringLiteral("UPDATE PODetail SET BalQty=?, rem=? WHERE entryno=? AND SRNO=?"),
                   {balance, balance > 0 ? QStringLiteral("N") : QStringLiteral("Y"), entryNo, lineNo});
    }
}

std::vector<QuotedLine> QuotedSupplierLines(data::Connection &cn, std::int32_t entryNo)
{
    std::vector<QuotedLine> lines;
    data::Recordset quoted(cn,
                           QStringLiteral("SELECT DISTINCT g.POSRNO, g.materialcode FROM POHeader h "
                                          "JOIN GINdetl g ON g.pono=h.PONo AND g.podate=h.PoDate "
                                          "JOIN GINHead n ON n.entryno=g.entryno AND n.Ginno=g.ginno "
                                          "AND n.entrytype='AgPO' AND n.supCode=h.CustCode "
                                          "WHERE h.entryno=? AND h.potype='IPO' AND EXISTS (SELECT 1 FROM PODetail l "
                                          "WHERE l.entryno=h.entryno AND l.SRNO=g.POSRNO) ORDER BY g.POSRNO"),
                           {entryNo});
    for (; !quoted.EOF(); quoted.MoveNext())
        lines.push_back({quoted.value(0).toDoubleOr(0), std::int32_t(quoted.value(1).toDoubleOr(0))});
    return lines;
}

} // namespace purchase

#include "sales/orderclosing.h"

#include "platform/data/recordset.h"
#include "sales/orderbalance.h"

namespace sales {

std::vector<ClosingLine> ClosingLines(data::Connection &connection)
{
    std::vector<ClosingLine> lines;
    data::Recordset rs(connection,
                       QStringLiteral("SELECT f.entryno, f.SRNO, p.partyname, f.PONo, i.PartNo, i.Description, "
                                      "f.rem, f.potype, f.ordered, f.dispatched, f.productcode FROM POLineFigures f "
                                      "JOIN PartyMaster p ON p.partycode=f.CustCode "
                                      "JOIN ProductMaster i ON i.productcode=f.productcode "
                                      "ORDER BY p.partyname, f.PONo, f.entryno, f.SRNO"));
    for (; !rs.EOF(); rs.MoveNext()) {
        ClosingLine l;
        l.entryNo = std::int32_t(rs.value(0).toDoubleOr(0));
        l.lineNo = rs.value(1).toDoubleOr(0);
        l.party = rs.value(2).toStringOr();
        l.orderNo = rs.value(3).toStringOr();
        l.partNo = rs.value(4).toStringOr();
        l.description = rs.value(5).toStringOr();
        l.rem = rs.value(6).toStringOr();
        l.type = rs.value(7).toStringOr();
        l.item = std::int32_t(rs.value(10).toDoubleOr(0));
        const LineFigures f = FiguresOf(rs.value(8).toDoubleOr(0), rs.value(9).toDoubleOr(0));
        l.ordered = f.ordered;
        l.dispatched = f.dispatched;
        l.balance = f.balance;
        lines.push_back(l);
    }
    return lines;
}

void CloseOrderLines(data::Connection &connection, const std::vector<ClosingLine> &lines)
{
    data::Transaction tx(connection);
    for (const ClosingLine &l : lines)
        connection.execute(QStringLiteral("UPDATE PODetail SET rem='Y' WHERE entryno=? AND productcode=?"),
                           {l.entryNo, l.item});
    tx.commit();
}

void RecomputeCustomerOrderLines(data::Connection &connection)
{
    data::Transaction tx(connection);
    for (const OrderLineFigures &line : CustomerLineFigures(connection)) {
        if (line.figures.balance == 0)
            connection.execute(QStringLiteral("UPDATE PODetail SET rem='Y', BalQty=0 WHERE entryno=? AND SRNO=? AND "
                                              "productcode=?"),
                               {line.entryNo, line.lineNo, line.item});
        else
            connection.execute(QStringLiteral("UPDATE PODetail SET BalQty=? WHERE entryno=? AND SRNO=? AND productcode=?"),
                               {line.figures.balance, line.entryNo, line.lineNo, line.item});
    }
    tx.commit();
}

} // namespace sales

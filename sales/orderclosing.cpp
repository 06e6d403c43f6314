#include "sales/orderclosing.h"

#include "platform/data/recordset.h"
#include "sales/orderbalance.h"

namespace sales {

std::vector<ClosingLine> ClosingLines(data::Connection &connection)
{
    std::vector<ClosingLine> lines;
    data::Recordset rs(connection,
                       QStringLiteral("SELECT d.entryno, d.SRNO, p.partyname, h.PONo, i.PartNo, i.Description, "
                                      "d.rem, h.potype FROM PODetail d "
                                      "JOIN POHeader h ON h.entryno=d.entryno AND h.PONo=d.PONO "
                                      "JOIN PartyMaster p ON p.partycode=h.CustCode "
                                      "JOIN ProductMaster i ON i.productcode=d.productcode "
                                      "WHERE h.potype IN ('EI','LI') ORDER BY p.partyname, h.PONo, d.entryno, d.SRNO"));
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
        lines.push_back(l);
    }
    for (ClosingLine &l : lines) {
        const LineFigures f = EntryLineFigures(connection, l.entryNo, l.lineNo);
        l.ordered = f.ordered;
        l.dispatched = f.dispatched;
        l.balance = f.balance;
    }
    return lines;
}

void CloseOrderLines(data::Connection &connection, const std::vector<ClosingLine> &lines)
{
    data::Transaction tx(connection);
    for (const ClosingLine &l : lines)
        connection.execute(QStringLiteral("UPDATE PODetail SET rem='Y' WHERE entryno=? AND SRNO=?"),
                           {l.entryNo, l.lineNo});
    tx.commit();
}

void RecomputeCustomerOrderLines(data::Connection &connection)
{
    data::Transaction tx(connection);
    std::vector<std::pair<std::int32_t, double>> keys;
    {
        data::Recordset rs(connection, QStringLiteral("SELECT d.entryno, d.SRNO FROM PODetail d "
                                                      "JOIN POHeader h ON h.entryno=d.entryno AND h.PONo=d.PONO "
                                                      "WHERE h.potype IN ('EI','LI') ORDER BY d.entryno, d.SRNO"));
        for (; !rs.EOF(); rs.MoveNext())
            keys.emplace_back(std::int32_t(rs.value(0).toDoubleOr(0)), rs.value(1).toDoubleOr(0));
    }
    for (const auto &[entryNo, lineNo] : keys)
        RecomputeEntryLine(connection, entryNo, lineNo);
    tx.commit();
}

} // namespace sales

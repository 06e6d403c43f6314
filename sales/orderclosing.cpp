#include "sales/orderclosing.h"

#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "sales/orderbalance.h"

#include <QStringList>
#include <set>

namespace sales {

namespace {

// Sub-contract work orders ("SPO") are listed and closed by hand like a customer's order, open
// ("N") until closed, as their save writes no status; their dispatched quantity is the "EI" and
// "LI" invoice lines quoting the line. Nothing invoices a work order, so the recompute leaves
// them alone: it would overwrite their stored balance with the whole quantity.
const QString kWorkOrderLines = QStringLiteral(
    "SELECT d.entryno, d.SRNO, h.PONo, ifnull(d.rem, 'N'), h.potype, d.quantity, "
    "(SELECT ifnull(sum(l.Quantity), 0) FROM InvDtl l JOIN InvHead v ON v.ENTRYNO=l.ENTRYNO AND v.chlnno=l.chlnno "
    "WHERE l.pono=h.PONo AND l.productcode=d.productcode AND l.sno=d.SRNO AND v.partycode=h.CustCode "
    "AND v.invtype IN ('EI','LI')), d.productcode, h.CustCode "
    "FROM PODetail d JOIN POHeader h ON h.entryno=d.entryno AND h.PONo=d.PONO WHERE h.potype='SPO'");

struct OrderKey {
    std::int32_t entryNo = 0;
    std::int32_t customer = 0;
    QString number;
};

// The locks an order's edit takes (its entry's, then its customer's number's) and the invoices
// quoting it (the number's): every entry's first, in order, then every number's, in order.
void lockOrders(data::Connection &connection, const std::vector<OrderKey> &orders)
{
    std::set<std::int32_t> entries;
    std::set<QString> numbers;
    for (const OrderKey &o : orders) {
        entries.insert(o.entryNo);
        numbers.insert(CustomerOrderLock(o.customer, o.number));
    }
    QStringList locks;
    for (std::int32_t entry : entries)
        locks << QStringLiteral("document:poheader:%1").arg(entry);
    for (const QString &number : numbers)
        locks << number;
    data::lockFor(connection, locks);
}

} // namespace

std::vector<ClosingLine> ClosingLines(data::Connection &connection)
{
    std::vector<ClosingLine> lines;
    data::Recordset rs(connection,
                       QStringLiteral("SELECT f.entryno, f.SRNO, p.partyname, f.PONo, i.PartNo, i.Description, "
                                      "f.rem, f.potype, f.ordered, f.dispatched, f.productcode, f.CustCode FROM ("
                                      "SELECT entryno, SRNO, PONo, rem, potype, ordered, dispatched, productcode, CustCode "
                                      "FROM POLineFiguresAll UNION ALL ") +
                           kWorkOrderLines +
                           QStringLiteral(") f JOIN PartyMaster p ON p.partycode=f.CustCode "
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
        l.customer = std::int32_t(rs.value(11).toDoubleOr(0));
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
    std::vector<OrderKey> orders;
    for (const ClosingLine &l : lines)
        orders.push_back({l.entryNo, l.customer, l.orderNo});
    lockOrders(connection, orders);
    for (const ClosingLine &l : lines)
        connection.execute(QStringLiteral("UPDATE PODetail SET rem='Y' WHERE entryno=? AND productcode=?"),
                           {l.entryNo, l.item});
    tx.commit();
}

void RecomputeCustomerOrderLines(data::Connection &connection)
{
    // One statement over the figures of every line at once, not a write per line: on a server
    // each write is a round trip of its own. The balance is rounded as FiguresOf rounds it (what
    // was dispatched to four decimals, then the difference), and named once: a file would work
    // out the view's sum again for each use. Only a balance that differs is written: the
    // invoices' saves keep most of them, and a server writes a new version of every row it sets,
    // changed or not. A line with nothing left is closed after.
    data::Transaction tx(connection);
    QString onlyThose;
    if (data::savesBesideOthers(connection)) {
        // The orders with a balance to write or a line to close, then their locks: a line an
        // invoice is writing meanwhile is read again under them, not from before its commit.
        std::vector<OrderKey> orders;
        QStringList entries;
        {
            data::Recordset rs(connection,
                               QStringLiteral("SELECT DISTINCT entryno, CustCode, PONo FROM (SELECT entryno, CustCode, PONo, BalQty, "
                                              "rem, round(ifnull(ordered, 0) - dispatched4, 4) AS balance FROM POLineFiguresAll) f "
                                              "WHERE BalQty IS NOT balance OR (balance = 0 AND rem IS NOT 'Y') ORDER BY entryno"));
            for (; !rs.EOF(); rs.MoveNext()) {
                orders.push_back({std::int32_t(rs.value(0).toDoubleOr(0)), std::int32_t(rs.value(1).toDoubleOr(0)),
                                  rs.value(2).toStringOr()});
                entries << QString::number(orders.back().entryNo);
            }
        }
        if (orders.empty())
            return;
        lockOrders(connection, orders);
        // Entry numbers read above, never typed text.
        onlyThose = QStringLiteral(" AND PODetail.entryno IN (%1)").arg(entries.join(QLatin1Char(',')));
    }
    connection.execute(QStringLiteral(
        "UPDATE PODetail SET BalQty=f.balance FROM (SELECT lineid, round(ifnull(ordered, 0) - dispatched4, 4) "
        "AS balance FROM POLineFiguresAll) f WHERE PODetail.rowid=f.lineid AND PODetail.BalQty IS NOT f.balance") + onlyThose);
    connection.execute(QStringLiteral(
        "UPDATE PODetail SET rem='Y' WHERE BalQty=0 AND rowid IN (SELECT lineid FROM POLineFigures)") + onlyThose);
    tx.commit();
}

} // namespace sales

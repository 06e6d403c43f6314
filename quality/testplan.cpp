/*
 * Queries over the test plans and the test master, sharing no state: each function works on the
 * connection it is given. holdTests therefore belongs on the connection of the save, inside its
 * transaction and after the rows naming the tests are written, since it finds the tests through
 * those rows.
 */
#include "quality/testplan.h"

#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

namespace quality {

std::vector<PlanLine> itemPlan(data::Connection &cn, std::int32_t item)
{
    std::vector<PlanLine> plan;
    // testmaster is joined twice, t for the test and m for the method. The left joins keep a line
    // whose number matches no master, with an empty name.
    data::Recordset rs(cn,
                       QStringLiteral("select d.MaterialProdCode, d.productcode, t.testname, m.testname, d.grade "
                                      "from TESTHEAD h join TESTDTL d on d.entryno=h.EntryNO "
                                      "left join testmaster t on t.EntryNo=d.MaterialProdCode "
                                      "left join testmaster m on m.EntryNo=d.productcode "
                                      "where h.partycode=? order by h.EntryNO, d.srno"),
                       {item});
    for (; !rs.EOF(); rs.MoveNext()) {
        PlanLine l;
        l.test = std::int32_t(rs.value(0).toDoubleOr(0));
        l.method = std::int32_t(rs.value(1).toDoubleOr(0));
        l.testName = rt::Trim(rs.value(2).toStringOr());
        l.methodName = rt::Trim(rs.value(3).toStringOr());
        l.grade = rs.value(4).toStringOr();
        plan.push_back(l);
    }
    return plan;
}

std::int32_t testNumber(data::Connection &cn, const QString &name)
{
    return std::int32_t(
        cn.scalar(QStringLiteral("select EntryNo from testmaster where testname=?"), {rt::Trim(name)}).toDoubleOr(0));
}

void holdTests(data::Connection &connection, const QString &table, const QStringList &columns,
               const QString &entryColumn, std::int32_t entryNo)
{
    // The names are the program's own, never typed text.
    std::vector<data::NamedRows> named;
    // One query per column. The identifiers are put in with arg because an SQL placeholder can
    // stand only for a value; the entry number stays bound.
    for (const QString &column : columns)
        named.push_back({QStringLiteral("testmaster"), QStringLiteral("EntryNo"),
                         QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, table, entryColumn), {entryNo}});
    if (data::holdNamedRows(connection, named) != 0)
        rt::raise(rt::err::NoCurrentRecord, QStringLiteral("A Master This Entry Names Was Deleted Meanwhile: Nothing Was Saved"));
}

} // namespace quality

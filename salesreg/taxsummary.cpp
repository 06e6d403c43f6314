#include "salesreg/taxsummary.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <vector>

namespace taxsummary {

namespace {

// Parameters of every query here: ?1 from, ?2 to, ?3 company.
const char *const InPeriod = " >= ?1 and %1 < date(?2, '+1 day')";

QString inPeriod(const char *column)
{
    return QString::fromLatin1(column) + QString::fromLatin1(InPeriod).arg(QString::fromLatin1(column));
}

// A side of the computation: the posting type and which bills carry its taxable value.
struct Side {
    const char *postingType;
    const char *bills;        // the bills' condition beside ledger, VAT, period and company
    const char *lineJoin;     // how their lines join them
    const char *subtotal;     // the head's amount on which VAT is charged
};

const Side Output{"EI", "h.entrytype = 'Invoice' and h.invtype = 'EI'",
                  "d.ENTRYNO = h.ENTRYNO and d.chlnno = h.chlnno", "subtotal"};
const Side Input{"SupPurchase", "h.entrytype = 'Purchase'", "d.ENTRYNO = h.ENTRYNO", "RejAmt"};

// Each VAT ledger in the party master's order with its tax, taxable value and subtotal. The
// bills' two sums are taken for every tax code and joined to the ledgers (a sum per ledger read
// the period's bills again for every ledger): each sum is a pass of its own, hashed on a server,
// where a look-up per bill of its lines runs far slower.
QString sideSql(const Side &s)
{
    const QString bills = QString::fromLatin1(s.bills) +
                          QStringLiteral(" and ifnull(h.vatamt, 0) <> 0 and h.chlndt") +
                          QString::fromLatin1(InPeriod).arg(QStringLiteral("h.chlndt")) +
                          QStringLiteral(" and h.clientcode = ?3");
    return QStringLiteral(
               "select ifnull(p.taxname, ''), "
               "(select round(ifnull(sum(ifnull(a.CR, 0)) + sum(ifnull(a.DR, 0)), 0), 2) from account a "
               "where a.ledgercode = p.partycode and a.type = '%1' and %2 "
               "and exists (select 1 from InvHead x where x.ENTRYNO = a.ENTRYNO and x.clientcode = ?3)), "
               "round(ifnull(l.amount, 0), 2), round(ifnull(t.amount, 0), 2) "
               "from PartyMaster p "
               "left join (select h.TAXCODE as code, sum(ifnull(d.Amount, 0)) as amount from InvHead h join InvDtl d on %3 "
               "where %4 group by h.TAXCODE) l on l.code = p.partycode "
               "left join (select h.TAXCODE as code, sum(ifnull(h.%5, 0)) as amount from InvHead h where %4 "
               "group by h.TAXCODE) t on t.code = p.partycode "
               "where p.VATCST = 'VAT' order by p.rowid")
        .arg(QString::fromLatin1(s.postingType), inPeriod("a.chlndate"), QString::fromLatin1(s.lineJoin), bills,
             QString::fromLatin1(s.subtotal));
}

void addRow(data::Connection &c, const QString &a3, const rt::Variant &a101 = {}, const rt::Variant &a111 = {},
            const rt::Variant &a131 = {})
{
    c.execute(QStringLiteral("insert into tmpcommen (a3, a101, a111, a131) values (?, ?, ?, ?)"), {a3, a101, a111, a131});
}

// The ledger rows of one side; returns the side's tax and taxable totals.
std::pair<double, double> addSide(data::Connection &c, const Side &side, const data::Params &params)
{
    double tax = 0, taxable = 0;
    const QString indent(25, QLatin1Char(' '));
    for (data::Recordset rs(c, sideSql(side), params); !rs.EOF(); rs.MoveNext()) {
        const double t = rs.value(1).toDoubleOr(0);
        if (t == 0)
            continue;
        const double v = rs.value(2).toDoubleOr(0);
        addRow(c, indent + rt::CStr(rs.value(0)).trimmed(), t, v, rs.value(3).toDoubleOr(0));
        tax += t;
        taxable += v;
    }
    return {money::halfEven(tax, 2), money::halfEven(taxable, 2)};
}

} // namespace

double Totals::payable() const { return money::halfEven(outputTax - inputTax, 2); }

QString payableLine(double payable)
{
    QString text = QString::number(money::halfEven(payable, 2), 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return QStringLiteral(" VAT Payable  =") + QString(23, QLatin1Char(' ')) + text;
}

Totals fillSummary(data::Connection &connection, const rt::Date &from, const rt::Date &to, std::int32_t company)
{
    const data::Params params{rt::Variant(from), rt::Variant(to), company};
    Totals t;
    data::Transaction tx(connection, data::Transaction::WorkTablesOnly{});
    connection.execute(QStringLiteral("delete from tmpcommen"));
    addRow(connection, QStringLiteral("Sales"));
    addRow(connection, QStringLiteral("           A) OutPut Tax"));
    std::tie(t.outputTax, t.outputTaxable) = addSide(connection, Output, params);
    addRow(connection, QString(), t.outputTax, t.outputTaxable);
    addRow(connection, QStringLiteral("Purchase"));
    addRow(connection, QStringLiteral("          B) InPut Tax"));
    std::tie(t.inputTax, t.inputTaxable) = addSide(connection, Input, params);
    addRow(connection, QString(), t.inputTax, t.inputTaxable);
    addRow(connection, payableLine(t.payable()));
    tx.commit();
    return t;
}

int fillDetail(data::Connection &connection, std::int32_t ledger, bool salesLedger, const rt::Date &from,
               const rt::Date &to, std::int32_t company)
{
    // The documents' postings to the ledger, summed, in date and number order of their last one;
    // the taxable value is the document's lines when the head is charged to the ledger, plus its
    // lines charged to the ledger themselves.
    const QString sql =
        QStringLiteral(
            "insert into tmpcommen (a1, EntryDate, EntryNo, a2, a3, a4, a5, PARTYCODE, a111, a101) "
            "select g.chlnno, g.d, g.e, ?5, ifnull(trim(h.BILLNO), ''), ifnull(trim(p.partyname), ''), "
            "ifnull(trim(p.VATNO), ''), ?4, round(g.amount, 2), "
            "round(ifnull((select sum(ifnull(d.Amount, 0)) from InvDtl d where d.ENTRYNO = h.ENTRYNO "
            "and h.TAXCODE = ?4 and ifnull(h.vatamt, 0) <> 0 and %1), 0) "
            "+ ifnull((select sum(ifnull(d.Amount, 0)) from InvDtl d where d.ENTRYNO = h.ENTRYNO "
            "and d.TAXCODE = ?4 and ifnull(d.taxamt, 0) <> 0 and %1), 0), 2) "
            "from (select a.ENTRYNO as e, max(a.chlnno) as chlnno, max(a.chlndate) as d, "
            "sum(ifnull(a.CR, 0) + ifnull(a.DR, 0)) as amount from account a "
            "where a.ledgercode = ?4 and a.type = ?6 and %2 group by a.ENTRYNO) g "
            "join InvHead h on h.ENTRYNO = g.e and h.clientcode = ?3 "
            "left join PartyMaster p on p.partycode = h.partycode "
            "order by g.d, g.chlnno")
            .arg(inPeriod("h.chlndt"), inPeriod("a.chlndate"));
    data::Transaction tx(connection, data::Transaction::WorkTablesOnly{});
    connection.execute(QStringLiteral("delete from tmpcommen"));
    const long long rows = connection.execute(
        sql, {rt::Variant(from), rt::Variant(to), company, ledger,
              salesLedger ? QStringLiteral("Sales") : QStringLiteral("Purchase"),
              salesLedger ? QStringLiteral("EI") : QStringLiteral("SupPurchase")});
    tx.commit();
    return int(rows);
}

} // namespace taxsummary

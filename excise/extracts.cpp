/*
 * Fills the TEMP tables behind the excise registers on the run's company connection, reading
 * PLACr, ServiceTaxCr, CADEBIT and the purchase bills. A build that has an opening reads it first,
 * then empties its table and inserts the period, mostly through one INSERT ... SELECT, so that the
 * engine does the numbering and summing. tmpplaregister serves three builds and tmpcom two, and
 * each build wipes what the one before it wrote, so a report has to print before the next build on
 * the same table. Periods run from the from date up to, but not including, the day after the to
 * date.
 */
#include "excise/extracts.h"

#include "excise/registers.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

#include <cmath>

namespace excise {

namespace {

// The exclusive upper bound of a period. The floor drops a time of day: 30/04/2008 15:00 gives
// 01/05/2008 00:00, so an entry made at any hour of the 30th still passes the `<` test.
rt::Date nextDay(rt::Date d) { return rt::Date(std::floor(d.serial()) + 1); }

// SUM over no rows gives NULL, so a period without debits reads as 0 here and never reaches the
// text conversion.
double number(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? 0.0 : rt::Val(rt::CStr(v)); }

// An amount as the text columns of tmpcom hold it.
QString decimalText(double v) { return rt::CStr(rt::Variant(v)); }

// The text of a number as the program writes it (fifteen significant digits, no negative zero),
// by the dialect's cstr of a double, which both engines have: an expression the server inlines.
QString decimalTextSql(const QString &number) { return QStringLiteral("cstr(CAST((%1) AS REAL))").arg(number); }
// A stored column's text: a number as above, anything else as the program writes it.
QString columnTextSql(const QString &column) { return QStringLiteral("cstr(%1)").arg(column); }

// The company's name and address: the first row of ClientMaster.
const QString CompanyName = QStringLiteral("(SELECT Name FROM ClientMaster ORDER BY rowid LIMIT 1)");
// A scalar subquery without a row gives NULL, so with ClientMaster empty the rows are still
// written, only without a heading. The order must stay the same as for the name, or the two could
// come from different clients.
const QString CompanyAddress = QStringLiteral("(SELECT Address FROM ClientMaster ORDER BY rowid LIMIT 1)");

} // namespace

Heads plaOpening(rt::Date from)
{
    data::Connection &cn = run::CompanyConnection();
    return plaAt(cn, openingRule(cn, from));
}

ServiceOpening serviceTaxOpening(rt::Date from)
{
    // The rule is kept in a variable because it is needed twice: for the figures, and for `found`,
    // which lets the caller tell an opening of zero from no opening row.
    data::Connection &cn = run::CompanyConnection();
    const OpeningRule rule = openingRule(cn, from);
    return {serviceTaxAt(cn, rule), rule.found};
}

int buildPlaRegisterByDate(rt::Date from, rt::Date to)
{
    data::Connection &cn = run::CompanyConnection();
    // Only the basic head matters here, because this register moves on cenvatcr alone and leaves
    // the cess columns out.
    const double start = plaOpening(from).basic;
    cn.execute(QStringLiteral("DELETE FROM temp.tmpplareg"));
    // Any kind other than 0 is a deposit here, an empty kind a debit. The number and both
    // balances come from one sort of the period's entries.
    const QString credit = QStringLiteral("(CASE WHEN COALESCE(trantype, 0) <> 0 THEN COALESCE(cenvatcr, 0) ELSE 0 END)");
    const QString debit = QStringLiteral("(CASE WHEN COALESCE(trantype, 0) = 0 THEN COALESCE(cenvatcr, 0) ELSE 0 END)");
    return int(cn.execute(
        QStringLiteral(
            "INSERT INTO temp.tmpplareg (srno, plasrno, entrydate, particulars, opbalance, creditamt, debitamt, balamt) "
            "SELECT ROW_NUMBER() OVER byDate, entryno, entrydate, particulars, "
            "? + COALESCE(SUM(%1 - %2) OVER (byDate ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0), %1, %2, "
            "? + SUM(%1 - %2) OVER (byDate ROWS UNBOUNDED PRECEDING) FROM PLACr WHERE entrydate >= ? AND entrydate < ? "
            "WINDOW byDate AS (ORDER BY entrydate, entryno, rowid) ORDER BY entrydate, entryno, rowid")
            .arg(credit, debit),
        {start, start, rt::Variant(from), rt::Variant(nextDay(to))}));
}

void buildPlaDepositsAndDebits(rt::Date from, rt::Date to, std::int32_t companyCode)
{
    data::Connection &cn = run::CompanyConnection();
    const Heads start = plaOpening(from);
    cn.execute(QStringLiteral("DELETE FROM temp.tmpplaregister"));
    // The opening goes into the credit columns with number 0 and no date, so a sum over the
    // credits already includes it.
    cn.execute(QStringLiteral("INSERT INTO temp.tmpplaregister (srno, particulars, PLACredit, EdcessCredit, HedcessCredit, clientcode) "
                              "VALUES (0, 'OPENING BALANCE', ?, ?, ?, ?)"),
               {start.basic, start.cess, start.highCess, companyCode});
    // Every deposit and debit that moves a head is listed, a cess-only one too: the register
    // sums what it lists, and the next period's opening counts the same entries. Deposits then
    // debits, in one statement.
    const auto of = [](int kind, const char *column) {
        // There is no ELSE, so a debit leaves the credit columns NULL and a deposit the debit
        // columns, while a missing amount on the entry's own side becomes 0.
        return QStringLiteral("CASE WHEN trantype = %1 THEN COALESCE(%2, 0) END").arg(kind).arg(QLatin1String(column));
    };
    // Descending trantype puts the deposits (1) before the debits (0). An entry with a NULL
    // trantype fails the IN test and is not listed, whereas the register by date counts it as a
    // debit.
    cn.execute(QStringLiteral("INSERT INTO temp.tmpplaregister (srno, particulars, entrydate, PLACredit, EdcessCredit, HedcessCredit, "
                              "pladebit, EdcessDebit, HedcessDebit, clientcode) "
                              "SELECT PLANO, particulars, entrydate, %1, %2, %3, %4, %5, %6, ? FROM PLACr "
                              "WHERE trantype IN (1, 0) AND entrydate >= ? AND entrydate < ? "
                              "AND (COALESCE(cenvatcr, 0) <> 0 OR COALESCE(edcesscr, 0) <> 0 OR COALESCE(hedcess, 0) <> 0) "
                              "ORDER BY trantype DESC, entrydate, PLANO, rowid")
                   .arg(of(1, "cenvatcr"), of(1, "edcesscr"), of(1, "hedcess"), of(0, "cenvatcr"), of(0, "edcesscr"), of(0, "hedcess")),
               {companyCode, rt::Variant(from), rt::Variant(nextDay(to))});
}

void buildPlaMonthlyExtract(rt::Date from, rt::Date to, std::int32_t companyCode)
{
    data::Connection &cn = run::CompanyConnection();
    const Heads start = plaOpening(from);
    cn.execute(QStringLiteral("DELETE FROM temp.tmpplaregister"));
    const rt::Variant first(from), after(nextDay(to));
    // Each of the subqueries d and k is an aggregate without GROUP BY and so returns exactly one
    // row even when nothing matches. Their cross join therefore always gives one row, with the
    // COALESCEs turning the NULL sums into 0. The period is bound twice, once for each subquery;
    // the row itself shows `to` as given, not the exclusive bound.
    cn.execute(QStringLiteral("INSERT INTO temp.tmpplaregister (srno, entrydate, entrydate1, opplacenvat, opplacess, opplahcess, "
                              "PLACredit, EdcessCredit, HedcessCredit, pladebit, EdcessDebit, HedcessDebit, CMPNAME, Address, "
                              "clientcode) "
                              "SELECT 1, ?, ?, ?, ?, ?, COALESCE(d.b, 0), COALESCE(d.c, 0), COALESCE(d.h, 0), COALESCE(k.b, 0), "
                              "COALESCE(k.c, 0), COALESCE(k.h, 0), %1, %2, ? "
                              "FROM (SELECT SUM(cenvatcr) AS b, SUM(edcesscr) AS c, SUM(hedcess) AS h FROM PLACr "
                              "WHERE trantype = 1 AND entrydate >= ? AND entrydate < ?) d, "
                              "(SELECT SUM(cenvatcr) AS b, SUM(edcesscr) AS c, SUM(hedcess) AS h FROM PLACr "
                              "WHERE trantype = 0 AND entrydate >= ? AND entrydate < ?) k")
                   .arg(CompanyName, CompanyAddress),
               {first, rt::Variant(to), start.basic, start.cess, start.highCess, companyCode, first, after, first, after});
}

void buildCenvatMonthlyExtract(rt::Date from, rt::Date to, std::int32_t companyCode)
{
    data::Connection &cn = run::CompanyConnection();
    // Both openings are taken at the same date, since one row carries the two accounts side by
    // side.
    const RegisterOpening inputs = rg23Opening(Rg23::Inputs, from);
    const RegisterOpening capital = rg23Opening(Rg23::CapitalGoods, from);
    cn.execute(QStringLiteral("DELETE FROM temp.tmpplaregister"));
    const rt::Variant first(from);
    // The documents RG23 Part II counts in its openings, so each side closes where the next
    // period opens.
    const Rg23Movements k = rg23Movements(Rg23::CapitalGoods, from, to), i = rg23Movements(Rg23::Inputs, from, to);
    // Columns without a suffix hold the capital goods account and their twins ending in 1 the
    // inputs account. The CVD figures sit in columns whose names don't say so: the opening in
    // BalanceAmount1, the credit in EdcessBalanceAmount1 and the debit in HedcseeBalanceAmount1.
    // Values are matched by position alone, so the column list and the parameter list must change
    // together.
    cn.execute(QStringLiteral("INSERT INTO temp.tmpplaregister (srno, entrydate, entrydate1, clientcode, opplacenvat, opplacess, "
                              "opplahcess, opplacenvat1, opplacess1, opplahcess1, BalanceAmount1, PLACredit, EdcessCredit, "
                              "HedcessCredit, PLACredit1, EdcessCredit1, HedcessCredit1, EdcessBalanceAmount1, pladebit, EdcessDebit, "
                              "HedcessDebit, pladebit1, EdcessDebit1, HedcessDebit1, HedcseeBalanceAmount1, CMPNAME, Address) "
                              "SELECT 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1, %2")
                   .arg(CompanyName, CompanyAddress),
               {first, rt::Variant(to), companyCode, capital.duty.basic, capital.duty.cess, capital.duty.highCess, inputs.duty.basic,
                inputs.duty.cess, inputs.duty.highCess, inputs.cvd, k.credit.basic, k.credit.cess, k.credit.highCess,
                i.credit.basic, i.credit.cess, i.credit.highCess, i.cvdCredit, k.debit.basic, k.debit.cess, k.debit.highCess,
                i.debit.basic, i.debit.cess, i.debit.highCess, i.cvdDebit});
}

int buildCapitalGoodsRegister(rt::Date from, rt::Date to, std::int32_t companyCode)
{
    data::Connection &cn = run::CompanyConnection();
    cn.execute(QStringLiteral("DELETE FROM temp.tmpcom"));
    // Half the line's amount is the base; the bill's rates give its duties in whole rupees, an
    // exact half to the even neighbour (round); the supplier and the bill's date only when the
    // supplier is in the party master.
    return int(cn.execute(
        QStringLiteral(
            "INSERT INTO temp.tmpcom (srno, entrydate, entrydate1, a4, a1, a2, a3, a5, a6, a7, a8, a9, Date1, CMPNAME, Address, "
            "clientcode) "
            "WITH lines AS (SELECT ROW_NUMBER() OVER (ORDER BY h.chlndt, h.ENTRYNO, d.rowid) AS n, "
            "COALESCE(d.Amount, 0) / 2.0 AS base, COALESCE(h.cenper, 0) AS cenper, COALESCE(h.eduper, 0) AS eduper, "
            "COALESCE(h.hedper, 0) AS hedper, d.Description1 AS description, COALESCE(d.Quantity, 0) AS quantity, "
            "p.partyname, p.eccno, p.supptype, CASE WHEN p.partycode IS NOT NULL THEN h.chlndt END AS billdate "
            "FROM InvHead h JOIN InvDtl d ON d.ENTRYNO = h.ENTRYNO LEFT JOIN PartyMaster p ON p.partycode = h.partycode "
            "WHERE h.PurchaseType = 'Capital Goods' AND h.chlndt >= ? AND h.chlndt < ?) "
            "SELECT n, ?, ?, %3, %4, %5, %6, description, %7, partyname, eccno, supptype, billdate, %1, %2, ? "
            "FROM lines ORDER BY n")
            .arg(CompanyName, CompanyAddress, decimalTextSql(QStringLiteral("base")),
                 decimalTextSql(QStringLiteral("round(cenper * base / 100)")), decimalTextSql(QStringLiteral("round(eduper * base / 100)")),
                 decimalTextSql(QStringLiteral("round(hedper * base / 100)")), columnTextSql(QStringLiteral("quantity"))),
        {rt::Variant(from), rt::Variant(nextDay(to)), rt::Variant(from), rt::Variant(to), companyCode}));
}

ServiceTaxTotals buildServiceTaxRegister(rt::Date from, rt::Date to, std::int32_t companyCode)
{
    data::Connection &cn = run::CompanyConnection();
    const ServiceOpening start = serviceTaxOpening(from);
    // The opening columns stay NULL only when there was no opening row and every head is zero. A
    // zero opening taken from a row is still written as a figure, and so is a nonzero one worked
    // out without a row.
    const bool noOpening = !start.found && start.heads == Heads{};
    cn.execute(QStringLiteral("DELETE FROM temp.tmpcom"));
    cn.execute(QStringLiteral("INSERT INTO temp.tmpcom (CMPNAME, Address, entrydate, entrydate1, a8, a9, a10, clientcode) "
                              "VALUES (%1, %2, ?, ?, ?, ?, ?, ?)")
                   .arg(CompanyName, CompanyAddress),
               {rt::Variant(from), rt::Variant(to), noOpening ? rt::Variant() : rt::Variant(decimalText(start.heads.basic)),
                noOpening ? rt::Variant() : rt::Variant(decimalText(start.heads.cess)),
                noOpening ? rt::Variant() : rt::Variant(decimalText(start.heads.highCess)), companyCode});
    // With no credits in the period the totals go on the opening row, so its id is the starting
    // value. It has to be read before the next insert changes it.
    long long last = cn.lastInsertRowId();
    // Rows are numbered after the opening row when there is one.
    const long long credits = cn.execute(
        QStringLiteral("INSERT INTO temp.tmpcom (srno, a1, a2, a3, a4, a5, a6, a7, a20, Date1, A21, clientcode) "
                       "SELECT ? + ROW_NUMBER() OVER (ORDER BY CHLNNO, rowid), txteccno, txtdocno, txtcategory, "
                       "%1, %2, %3, %4, txtbillno, EntryDate, cstr(CHLNNO), ? FROM ServiceTaxCr "
                       "WHERE EntryDate >= ? AND EntryDate < ? ORDER BY CHLNNO, rowid")
            .arg(columnTextSql(QStringLiteral("COALESCE(txtamount, 0)")), columnTextSql(QStringLiteral("COALESCE(txtdebser, 0)")),
                 columnTextSql(QStringLiteral("COALESCE(txtdebcess, 0)")), columnTextSql(QStringLiteral("COALESCE(txtdebhighcess, 0)"))),
        {noOpening ? 0 : 1, companyCode, rt::Variant(from), rt::Variant(nextDay(to))});

    // The opening plus every credit listed, to the paisa: the closing is the next period's
    // opening, which counts the same credits as stored.
    ServiceTaxTotals t;
    double listed[3] = {};
    if (credits > 0) {
        // The credits are summed from the rows just written, so the total is that of the figures
        // listed. Reading in seq order leaves `last` on the final credit, the row that will
        // receive the totals.
        data::Recordset rs(cn, QStringLiteral("SELECT seq, a5, a6, a7 FROM temp.tmpcom WHERE srno IS NOT NULL ORDER BY seq"),
                           {}, data::CursorType::ForwardOnly);
        for (; !rs.EOF(); rs.MoveNext()) {
            // Column 0 is seq, so the three sums start at column 1 with a5; the amount in a4 is
            // not part of them.
            for (int i = 0; i < 3; ++i)
                listed[i] += number(rs.value(i + 1));
            last = static_cast<long long>(rs.value(0).toDouble());
        }
    }
    const double opening[3] = {start.heads.basic, start.heads.cess, start.heads.highCess};
    data::Recordset debits(cn, QStringLiteral("SELECT SUM(ServiceDebit), SUM(ServiceDebitCess), SUM(ServiceDebitHighCess) FROM CADEBIT "
                                              "WHERE chlndt >= ? AND chlndt < ?"),
                           {rt::Variant(from), rt::Variant(nextDay(to))});
    data::Params totals;
    for (int i = 0; i < 3; ++i) {
        // An opening of 100.10 with credits of 20.25 and 5.10 gives 125.45; rounding removes the
        // binary tail that adding doubles can leave. The closing below starts from this rounded
        // figure, so it agrees with the credit shown.
        t.credit[i] = money::halfEven(opening[i] + listed[i], 2);
        t.debit[i] = debits.EOF() ? 0 : number(debits.value(i));
    }
    for (int i = 0; i < 3; ++i)
        t.closing[i] = money::halfEven(t.credit[i] - t.debit[i], 2);
    // The parameters are positional: credits go to a11 to a13, debits to a14 to a16, closings to
    // a17 to a19, and seq comes last for the WHERE. The three loops must keep this order.
    for (int i = 0; i < 3; ++i)
        totals.push_back(decimalText(t.credit[i]));
    for (int i = 0; i < 3; ++i)
        totals.push_back(decimalText(t.debit[i]));
    for (int i = 0; i < 3; ++i)
        totals.push_back(decimalText(t.closing[i]));
    totals.push_back(double(last));
    cn.execute(QStringLiteral("UPDATE temp.tmpcom SET a11 = ?, a12 = ?, a13 = ?, a14 = ?, a15 = ?, a16 = ?, a17 = ?, a18 = ?, a19 = ? "
                              "WHERE seq = ?"),
               totals);
    return t;
}

} // namespace excise

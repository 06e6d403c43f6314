/*
 * Computes the Cenvat register in SQL and leaves it in temp.tmpcenreg for a report to read. One
 * common table expression, documentsSql, decides which InvHead rows count, and both the opening
 * and the listing are built on it, so a change there moves both together. buildCenvatRegister
 * first checks that the period has documents, then works out the opening, empties the table,
 * writes the opening as row 0 and the documents after it. The closing balances it returns are
 * summed from the table just written.
 */
#include "excise/cenvatregister.h"

#include "common/dataaccess.h"
#include "excise/registers.h"
#include "state/runstate.h"

#include <cmath>

namespace excise {

namespace {

// Binds a half-open range: the first day, then the day after the last. A last day with serial
// 45000.6 gives 45001, so a document stamped 45000.9 still falls inside.
data::Params period(rt::Date from, rt::Date to)
{
    return {rt::Variant(from), rt::Variant(rt::Date(std::floor(to.serial()) + 1))};
}

} // namespace

namespace {

// The register's documents dated from the first `?` to before the second, in register order: the
// rows it lists are the rows its opening carries, so each counts in one period or the next.
QString documentsSql()
{
    // Flag 1 puts the amounts in the credit columns and flag 2 in the debit columns, with 0 on the
    // other side, so credit minus debit works on any row. The numbering runs after the WHERE, so n
    // is 1, 2, 3 without gaps over the rows kept. A row with only cvd is listed although it moves
    // no balance.
    return QStringLiteral(
        "WITH docs AS (SELECT ROW_NUMBER() OVER (ORDER BY ExEntryno, ENTRYNO) AS n, ExEntryno, chlndt, partycode, "
        "CASE WHEN exciseflag = 1 THEN COALESCE(cenvat, 0) ELSE 0 END AS cb, "
        "CASE WHEN exciseflag = 2 THEN COALESCE(cenvat, 0) ELSE 0 END AS db, "
        "CASE WHEN exciseflag = 1 THEN COALESCE(edamt, 0) ELSE 0 END AS cc, "
        "CASE WHEN exciseflag = 2 THEN COALESCE(edamt, 0) ELSE 0 END AS dc, "
        "CASE WHEN exciseflag = 1 THEN COALESCE(hedamt, 0) ELSE 0 END AS ch, "
        "CASE WHEN exciseflag = 2 THEN COALESCE(hedamt, 0) ELSE 0 END AS dh "
        "FROM InvHead WHERE ExciseType = 'CenCr' AND PurchaseType = 'Cenvat' AND exciseflag IN (1, 2) "
        "AND COALESCE(ExEntryno, 0) <> 0 AND chlndt >= ? AND chlndt < ? "
        "AND (COALESCE(cenvat, 0) <> 0 OR COALESCE(edamt, 0) <> 0 OR COALESCE(hedamt, 0) <> 0 OR COALESCE(cvd, 0) <> 0)) ");
}

} // namespace

Heads cenvatRegisterOpening(rt::Date from)
{
    data::Connection &cn = run::CompanyConnection();
    const OpeningRule rule = openingRule(cn, from);
    // The statement's two dates are not passed here; the opening rule supplies them. The three
    // sums must stay in the order basic, cess, higher cess, as they are read by position below.
    const std::vector<double> moved =
        rule.sums(cn, documentsSql() + QStringLiteral("SELECT SUM(cb - db), SUM(cc - dc), SUM(ch - dh) FROM docs"));
    const Heads row = rule.heads("cenvat", "cenedcess", "cenhedcess");
    return {row.basic + moved[0], row.cess + moved[1], row.highCess + moved[2]};
}

// The opening enters as row 0 and every document as credit minus debit, so the running sum up to a
// row is the balance after it. With an opening of 100, a credit of 30 and a debit of 20 the
// balances are 130 and 110. Row 0 is dropped only at the end, after the sums have used it.
QString cenvatRegisterRowsSql()
{
    // The opening goes first into the running sums, so each balance is added up in register order.
    return documentsSql() + QStringLiteral(
        ", ordered AS (SELECT 0 AS n, NULL AS ExEntryno, NULL AS chlndt, NULL AS partycode, 0 AS cb, 0 AS db, 0 AS cc, 0 AS dc, "
        "0 AS ch, 0 AS dh, ? AS xb, ? AS xc, ? AS xh UNION ALL "
        "SELECT n, ExEntryno, chlndt, partycode, cb, db, cc, dc, ch, dh, cb - db, cc - dc, ch - dh FROM docs) "
        "SELECT n, ExEntryno, chlndt, partycode, cb, db, cc, dc, ch, dh, bb, bc, bh FROM "
        "(SELECT *, SUM(xb) OVER upto AS bb, SUM(xc) OVER upto AS bc, SUM(xh) OVER upto AS bh FROM ordered "
        "WINDOW upto AS (ORDER BY n ROWS UNBOUNDED PRECEDING)) WHERE n > 0 ORDER BY n");
}

std::optional<Heads> buildCenvatRegister(rt::Date from, rt::Date to)
{
    data::Connection &cn = run::CompanyConnection();
    const data::Params inPeriod = period(from, to);
    // This count does not test the entry number or the amounts, so a period can pass it and still
    // list nothing but the opening.
    if (GetNumberStrict(QStringLiteral("SELECT COUNT(*) AS n FROM InvHead WHERE ExciseType = 'CenCr' AND PurchaseType = 'Cenvat' "
                                       "AND exciseflag IN (1, 2) AND chlndt >= ? AND chlndt < ?"),
                        QStringLiteral("n"), inPeriod) == 0)
        return std::nullopt;
    const Heads opening = cenvatRegisterOpening(from);
    cn.execute(QStringLiteral("DELETE FROM temp.tmpcenreg"));
    cn.execute(QStringLiteral("INSERT INTO temp.tmpcenreg (srno, BalanceAmount, Balanceedcess, Balancehedcess) VALUES (0, ?, ?, ?)"),
               {opening.basic, opening.cess, opening.highCess});
    // The order follows the placeholders in the text: two dates in documentsSql, then the three
    // openings.
    data::Params params = inPeriod;
    for (double v : {opening.basic, opening.cess, opening.highCess})
        params.push_back(v);
    // Columns are matched by position, so this list and the final SELECT of cenvatRegisterRowsSql
    // must change together.
    cn.execute(QStringLiteral("INSERT INTO temp.tmpcenreg (srno, exEntryno, entrydate, PARTYCODE, cenvatcredit, CenVatDebit, "
                              "EdcessCredit, EdcessDebit, HedcessCredit, HedcessDebit, BalanceAmount, Balanceedcess, "
                              "Balancehedcess) ") +
                   cenvatRegisterRowsSql(),
               params);
    auto sum = [](const char *column) {
        return GetNumberStrict(QStringLiteral("SELECT SUM(%1) AS s FROM temp.tmpcenreg").arg(QLatin1String(column)),
                               QStringLiteral("s"));
    };
    // Row 0 has no credit or debit, only balances, so the opening is added here once and not
    // counted again by the sums.
    return Heads{opening.basic + sum("cenvatcredit") - sum("CenVatDebit"), opening.cess + sum("EdcessCredit") - sum("EdcessDebit"),
                 opening.highCess + sum("HedcessCredit") - sum("HedcessDebit")};
}

bool hasCenvatCredits(rt::Date from, rt::Date to, bool lines)
{
    const QString sql = lines ? QStringLiteral("SELECT COUNT(*) AS n FROM InvDtl WHERE PurchaseType = 'Cenvat' AND ExciseTypei = 'CenCr' "
                                               "AND ExciseFlagi = 1 AND chlndti >= ? AND chlndti < ?")
                              : QStringLiteral("SELECT COUNT(*) AS n FROM InvHead WHERE PurchaseType = 'Cenvat' AND ExciseType = 'CenCr' "
                                               "AND exciseflag = 1 AND chlndt >= ? AND chlndt < ?");
    return GetNumberStrict(sql, QStringLiteral("n"), period(from, to)) > 0;
}

} // namespace excise

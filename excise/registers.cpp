/*
 * Builds the RG23 credit registers, their abstract and the PLA register as rows in temporary
 * tables. For RG23, rg23Opening adds earlier movements to the stored opening, and buildRg23 feeds
 * the result into the running sums of rg23RowsSql. The abstract takes the same opening but gets
 * its totals from rg23Movements. Periods run from the first day up to, but not including, the day
 * after the last. buildAbstract and buildPlaRegister both empty and refill temp.tmpplaregister, so
 * it holds the result of whichever ran last.
 */
#include "excise/registers.h"

#include "common/dataaccess.h"
#include "excise/extracts.h"
#include "platform/data/recordset.h"
#include "state/runstate.h"

#include <cmath>

namespace excise {

namespace {

// Drops the time of day before adding a day: serial 45000.75 becomes 45001. Compared with "<",
// this keeps documents that carry a time on the last day inside the period.
rt::Date nextDay(rt::Date d) { return rt::Date(std::floor(d.serial()) + 1); }

// SUM over no matching rows gives NULL, which counts as zero here.
double number(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

// Half of an amount in whole rupees, an exact half to the even neighbour: the statements' round
// is half to even on both engines, so one call per amount does it.
QString halfInRupees(const QString &amount) { return QStringLiteral("round(%1 / 2.0)").arg(amount); }

// Capital goods take half of each duty of a bill in whole rupees, a debit whole.
QString creditOf(Rg23 which, const char *amount)
{
    // The callers put this inside their SUM, so rounding happens per document. Two bills of 101.20
    // give 51 + 51 = 102, while half of their total would round to 101. Moving it outside the SUM
    // would make the totals differ from the printed rows.
    const QString a = QLatin1String(amount);
    return which == Rg23::CapitalGoods ? halfInRupees(a) : a;
}

// The heads the inputs' and the capital goods' accounts count.
QString headsOf(Rg23 which)
{
    // The text refers to the alias h, so a query using it must read InvHead under that name.
    return which == Rg23::CapitalGoods ? QStringLiteral("h.PurchaseType = 'Capital Goods'")
                                       : QStringLiteral("h.ExciseType = 'CenCr' AND h.PurchaseType = 'Cenvat'");
}

// One duty that is not zero is enough, be it cvd alone. Register and opening both apply this test,
// so they count the same heads. rg23Movements does without it, since a head with four zeros adds
// nothing to a total.
const QString AnyDuty = QStringLiteral(
    "(COALESCE(h.cenvat, 0) <> 0 OR COALESCE(h.edamt, 0) <> 0 OR COALESCE(h.hedamt, 0) <> 0 OR COALESCE(h.cvd, 0) <> 0)");

// The register's documents dated from the first `?` to before the second, each with its credit
// (cb, cc, ch, cv) and debit (db, dc, dh, dv) columns and its place in the register
// (exEntryno, entry, line). Part I has a row per line, the head's duty on its first line.
QString movedSql(Rg23 which)
{
    QString docs;
    // One row per line, with the duty of the bill repeated on each, so firstline marks the row
    // that may count it. A bill with cenvat 900 and three lines gives 900, 0, 0 instead of 2700.
    // The inner join drops bills without lines; the left joins keep a line whose product or tariff
    // is not found. Bills without duty are listed too, as AnyDuty is not applied here.
    if (which == Rg23::PartI) {
        docs = QStringLiteral(
            "SELECT h.ExEntryno AS exEntryno, h.ENTRYNO AS entry, d.rowid AS line, h.chlndt AS entrydate, h.partycode AS party, "
            "d.productcode AS product, h.billno AS billno, h.BillDate AS billdate, COALESCE(c.TarrifNo, '') AS tariff, "
            "COALESCE(p.Description, '') AS description, d.Quantity AS qty, d.UnitCode AS unit, h.exciseflag AS flag, "
            "CASE WHEN ROW_NUMBER() OVER (PARTITION BY h.ENTRYNO ORDER BY d.rowid) = 1 THEN 1 ELSE 0 END AS firstline, "
            "COALESCE(h.cenvat, 0) AS b, COALESCE(h.edamt, 0) AS c, COALESCE(h.hedamt, 0) AS hh, 0 AS v "
            "FROM InvHead h JOIN InvDtl d ON d.ENTRYNO = h.ENTRYNO "
            "LEFT JOIN ProductMaster p ON p.ProductCode = d.productcode LEFT JOIN ChptMast c ON c.ChptCode = p.ChptCode "
            "WHERE h.ExciseType = 'CenCr' AND h.PurchaseType = 'Cenvat' AND h.exciseflag IN (1, 2) "
            "AND h.chlndt >= ? AND h.chlndt < ?");
    } else {
        const QString firstLine = QStringLiteral("(SELECT d.%1 FROM InvDtl d WHERE d.ENTRYNO = h.ENTRYNO ORDER BY d.rowid LIMIT 1)");
        const QString kind = headsOf(which);
        // One row per head, so firstline is always 1. With a dealercode other than 0, the dealer
        // stands as the party and EXCISE as the bill number, and the bill date stays empty. A
        // debit (flag 2) is described by its DebitParticular, a credit by the product of its first
        // line.
        docs = QStringLiteral(
                   "SELECT h.ExEntryno AS exEntryno, h.ENTRYNO AS entry, 0 AS line, h.chlndt AS entrydate, "
                   "CASE WHEN h.dealercode = 0 THEN h.partycode ELSE h.dealercode END AS party, "
                   "COALESCE(%1, 0) AS product, "
                   "CASE WHEN h.dealercode = 0 THEN h.billno ELSE h.EXCISE END AS billno, "
                   "CASE WHEN h.dealercode = 0 THEN h.BillDate END AS billdate, "
                   "COALESCE((SELECT c.TarrifNo FROM ChptMast c WHERE c.ChptCode = h.chptcode), '') AS tariff, "
                   "CASE WHEN h.exciseflag = 2 THEN COALESCE(trim(h.DebitParticular), '') "
                   "ELSE COALESCE((SELECT p.Description FROM ProductMaster p WHERE p.ProductCode = %1), '') END AS description, "
                   "COALESCE((SELECT SUM(d.Quantity) FROM InvDtl d WHERE d.ENTRYNO = h.ENTRYNO), 0) AS qty, "
                   "COALESCE(%2, 0) AS unit, h.exciseflag AS flag, 1 AS firstline, "
                   "COALESCE(h.cenvat, 0) AS b, COALESCE(h.edamt, 0) AS c, COALESCE(h.hedamt, 0) AS hh, COALESCE(h.cvd, 0) AS v "
                   "FROM InvHead h WHERE %3 AND h.exciseflag IN (1, 2) AND %4 AND h.chlndt >= ? AND h.chlndt < ?")
                   .arg(firstLine.arg(QStringLiteral("productcode")), firstLine.arg(QStringLiteral("UnitCode")), kind, AnyDuty);
    }
    const auto credit = [which](const char *amount) { return creditOf(which, amount); };
    // Flag 1 fills the credit columns and flag 2 the debit columns, so a row moves one side and
    // holds 0 on the other. Credits pass through creditOf, debits stay as entered. The raw columns
    // are kept by SELECT * because rg23RowsSql prints them.
    return QStringLiteral("WITH docs AS (%1), moved AS (SELECT *, "
                          "CASE WHEN flag = 1 AND firstline = 1 THEN %2 ELSE 0 END AS cb, "
                          "CASE WHEN flag = 2 AND firstline = 1 THEN b ELSE 0 END AS db, "
                          "CASE WHEN flag = 1 AND firstline = 1 THEN %3 ELSE 0 END AS cc, "
                          "CASE WHEN flag = 2 AND firstline = 1 THEN c ELSE 0 END AS dc, "
                          "CASE WHEN flag = 1 AND firstline = 1 THEN %4 ELSE 0 END AS ch, "
                          "CASE WHEN flag = 2 AND firstline = 1 THEN hh ELSE 0 END AS dh, "
                          "CASE WHEN flag = 1 AND firstline = 1 THEN %5 ELSE 0 END AS cv, "
                          "CASE WHEN flag = 2 AND firstline = 1 THEN v ELSE 0 END AS dv FROM docs) ")
        .arg(docs, credit("b"), credit("c"), credit("hh"), credit("v"));
}

// The two dates in the order in which the statements here expect them; the second is the first day
// outside the period.
data::Params period(rt::Date from, rt::Date until) { return {rt::Variant(from), rt::Variant(until)}; }

// What the register's documents dated from the first `?` to before the second add to its
// opening. Part I counts only bills with a line; the other parts add up the heads alone, without
// the line, item and tariff columns the register prints, in date order.
QString openingMovedSql(Rg23 which)
{
    // Same four sums in the same order as the statement below: basic, cess, higher cess, cvd.
    // rg23Opening reads them by position.
    if (which == Rg23::PartI)
        return movedSql(which) + QStringLiteral("SELECT SUM(cb - db), SUM(cc - dc), SUM(ch - dh), SUM(cv - dv) FROM moved");
    const auto credit = [which](const char *amount) { return creditOf(which, amount); };
    const QString kind = headsOf(which);
    // The inner query lets through flags 1 and 2 alone, so ELSE means a debit. A credit of 500 and
    // a debit of 200 give 300 to add to the opening.
    return QStringLiteral("SELECT SUM(CASE WHEN flag = 1 THEN %1 ELSE -b END), SUM(CASE WHEN flag = 1 THEN %2 ELSE -c END), "
                          "SUM(CASE WHEN flag = 1 THEN %3 ELSE -hh END), SUM(CASE WHEN flag = 1 THEN %4 ELSE -v END) FROM "
                          "(SELECT h.exciseflag AS flag, COALESCE(h.cenvat, 0) AS b, COALESCE(h.edamt, 0) AS c, "
                          "COALESCE(h.hedamt, 0) AS hh, COALESCE(h.cvd, 0) AS v FROM InvHead h "
                          "WHERE %5 AND h.exciseflag IN (1, 2) AND %6 AND h.chlndt >= ? AND h.chlndt < ? "
                          "ORDER BY h.chlndt, h.rowid)")
        .arg(credit("b"), credit("c"), credit("hh"), credit("v"), kind, AnyDuty);
}

} // namespace

// Expects six parameters: the two dates of movedSql, then the opening basic, cess, higher cess and
// cvd. The 27 result columns are matched by position in the INSERT of buildRg23, so both lists
// must change together.
QString rg23RowsSql(Rg23 which)
{
    const bool cvd = which != Rg23::PartI;
    auto partTwo = [&](const QString &expression) { return cvd ? expression : QStringLiteral("NULL"); };
    // The opening goes first into the running sums, so each balance is added up in register order.
    return movedSql(which) +
           QStringLiteral(
               ", ordered AS ("
               "SELECT 0 AS n, NULL AS exEntryno, NULL AS entrydate, NULL AS party, NULL AS product, NULL AS billno, "
               "NULL AS billdate, NULL AS tariff, NULL AS description, NULL AS qty, NULL AS unit, 0 AS flag, "
               "0 AS cb, 0 AS db, 0 AS cc, 0 AS dc, 0 AS ch, 0 AS dh, 0 AS cv, 0 AS dv, ? AS xb, ? AS xc, ? AS xh, ? AS xv "
               "UNION ALL "
               "SELECT ROW_NUMBER() OVER (ORDER BY exEntryno, entry, line), exEntryno, entrydate, party, product, billno, "
               "billdate, tariff, description, qty, unit, flag, cb, db, cc, dc, ch, dh, cv, dv, cb - db, cc - dc, ch - dh, "
               "cv - dv FROM moved), "
               "run AS (SELECT *, SUM(xb) OVER upto AS bb, SUM(xc) OVER upto AS bc, SUM(xh) OVER upto AS bh, "
               "SUM(xv) OVER upto AS bv, SUM(xb) OVER before AS ob, SUM(xc) OVER before AS oc, SUM(xh) OVER before AS oh, "
               "SUM(xv) OVER before AS ov FROM ordered "
               "WINDOW upto AS (ORDER BY n ROWS UNBOUNDED PRECEDING), "
               "before AS (ORDER BY n ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING)) "
               "SELECT n + 1 AS srno, exEntryno, entrydate, party, product, billno, billdate, tariff, description, qty, unit, "
               "CASE WHEN flag = 1 THEN ob END, CASE WHEN flag = 1 THEN oc END, CASE WHEN flag = 1 THEN oh END, %1, "
               "cb, db, cc, dc, ch, dh, %2, %3, bb, bc, bh, %4 FROM run WHERE n > 0 ORDER BY n")
               .arg(partTwo(QStringLiteral("CASE WHEN flag = 1 THEN ov END")), partTwo(QStringLiteral("cv")),
                    partTwo(QStringLiteral("dv")), partTwo(QStringLiteral("bv")));
}

RegisterOpening rg23Opening(Rg23 which, rt::Date from)
{
    data::Connection &cn = run::CompanyConnection();
    const OpeningRule rule = openingRule(cn, from);
    // Four values, whichever form openingMovedSql takes; the indexes below rely on that.
    const std::vector<double> moved = rule.sums(cn, openingMovedSql(which));
    RegisterOpening o;
    o.duty = which == Rg23::CapitalGoods ? rule.heads("capgoods", "capedcess", "caphedcess")
                                         : rule.heads("cenvat", "cenedcess", "cenhedcess");
    o.duty.basic += moved[0];
    o.duty.cess += moved[1];
    o.duty.highCess += moved[2];
    o.cvd = rule.column("import") + moved[3];
    return o;
}

bool buildRg23(Rg23 which, rt::Date from, rt::Date to)
{
    data::Connection &cn = run::CompanyConnection();
    const rt::Date until = nextDay(to);
    if (which == Rg23::PartI &&
        GetNumberStrict(QStringLiteral("SELECT COUNT(*) AS n FROM InvHead WHERE ExciseType = 'CenCr' AND PurchaseType = 'Cenvat' "
                                       "AND exciseflag = 1 AND chlndt >= ? AND chlndt < ?"),
                        QStringLiteral("n"), period(from, until)) == 0)
        return false;
    const RegisterOpening o = rg23Opening(which, from);
    // The table holds one register at a time, so the previous one goes first.
    cn.execute(QStringLiteral("DELETE FROM temp.tmpCenregOpening"));
    // Row 1 is the opening balance; the documents follow from 2.
    cn.execute(QStringLiteral("INSERT INTO temp.tmpCenregOpening (srno, BalanceAmount, Balanceedcess, Balancehedcess) "
                              "VALUES (1, ?, ?, ?)"),
               {o.duty.basic, o.duty.cess, o.duty.highCess});
    // The order must follow the placeholders in rg23RowsSql: dates first, because movedSql stands
    // at the start of the text, then the four openings.
    data::Params params = period(from, until);
    for (double v : {o.duty.basic, o.duty.cess, o.duty.highCess, o.cvd})
        params.push_back(v);
    cn.execute(QStringLiteral("INSERT INTO temp.tmpCenregOpening (srno, exEntryno, entrydate, PARTYCODE, Productcode, BILLNO, "
                              "billdate, TeriffNo, Description, QTY, unitcode, cenvatopening, edcessopening, hedcessopening, "
                              "cvdopening, cenvatcredit, CenVatDebit, EdcessCredit, EdcessDebit, HedcessCredit, HedcessDebit, "
                              "cvdCredit, cvdDebit, BalanceAmount, Balanceedcess, Balancehedcess, Balancecvd) ") +
                   rg23RowsSql(which),
               params);
    return true;
}

Rg23Movements rg23Movements(Rg23 which, rt::Date from, rt::Date to)
{
    data::Connection &cn = run::CompanyConnection();
    const bool capital = which == Rg23::CapitalGoods;
    const auto credit = [which](const char *amount) { return creditOf(which, amount); };
    const QString kind = headsOf(which);
    // The CASEs have no ELSE: rows of the other side give NULL, which SUM skips. The result holds
    // the three credits at 0 to 2, cvd credit at 3, the three debits at 4 to 6 and cvd debit at 7.
    data::Recordset rs(cn,
                       QStringLiteral("SELECT SUM(CASE WHEN flag = 1 THEN %1 END), SUM(CASE WHEN flag = 1 THEN %2 END), "
                                      "SUM(CASE WHEN flag = 1 THEN %3 END), SUM(CASE WHEN flag = 1 THEN v END), "
                                      "SUM(CASE WHEN flag = 2 THEN b END), SUM(CASE WHEN flag = 2 THEN c END), "
                                      "SUM(CASE WHEN flag = 2 THEN hh END), SUM(CASE WHEN flag = 2 THEN v END) FROM "
                                      "(SELECT h.exciseflag AS flag, COALESCE(h.cenvat, 0) AS b, COALESCE(h.edamt, 0) AS c, "
                                      "COALESCE(h.hedamt, 0) AS hh, COALESCE(h.cvd, 0) AS v FROM InvHead h "
                                      "WHERE %4 AND h.exciseflag IN (1, 2) AND h.chlndt >= ? AND h.chlndt < ?) m")
                           .arg(credit("b"), credit("c"), credit("hh"), kind),
                       period(from, nextDay(to)));
    Rg23Movements m;
    // With no documents in the period the sums are NULL, and number() turns them into zeros.
    if (!rs.EOF()) {
        m.credit = {number(rs.value(0)), number(rs.value(1)), number(rs.value(2))};
        m.debit = {number(rs.value(4)), number(rs.value(5)), number(rs.value(6))};
        if (!capital) {
            m.cvdCredit = number(rs.value(3));
            m.cvdDebit = number(rs.value(7));
        }
    }
    return m;
}

void buildAbstract(Rg23 which, rt::Date from, rt::Date to, std::int32_t companyCode)
{
    data::Connection &cn = run::CompanyConnection();
    const bool capital = which == Rg23::CapitalGoods;
    const RegisterOpening o = rg23Opening(capital ? Rg23::CapitalGoods : Rg23::Inputs, from);

    // The documents its opening counts, so the abstract closes where the next period opens.
    const Rg23Movements moved = rg23Movements(which, from, to);
    const Heads &credit = moved.credit, &debit = moved.debit;
    const double cvdCredit = moved.cvdCredit, cvdDebit = moved.cvdDebit;
    // Stays empty when ClientMaster has no row; the abstract is still written.
    rt::Variant company;
    {
        // The block ends the life of the recordset before the same connection goes on to delete
        // and insert.
        data::Recordset rs(cn, QStringLiteral("SELECT NAME FROM ClientMaster ORDER BY rowid LIMIT 1"));
        if (!rs.EOF())
            company = rs.value(0);
    }
    cn.execute(QStringLiteral("DELETE FROM temp.tmpplaregister"));
    // Several column names do not tell what they hold: BalanceAmount1 takes the cvd opening,
    // EdcessBalanceAmount1 the cvd credit and HedcseeBalanceAmount1 the cvd debit. A report on
    // this table has to read them that way. For capital goods the cvd opening and debit are
    // written as NULL.
    cn.execute(QStringLiteral("INSERT INTO temp.tmpplaregister (srno, entrydate, entrydate1, clientcode, opplacenvat1, opplacess1, "
                              "opplahcess1, BalanceAmount1, PLACredit1, EdcessCredit1, HedcessCredit1, EdcessBalanceAmount1, "
                              "pladebit1, EdcessDebit1, HedcessDebit1, HedcseeBalanceAmount1, CMPNAME) "
                              "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {rt::Variant(from), rt::Variant(to), companyCode, o.duty.basic, o.duty.cess, o.duty.highCess,
                capital ? rt::Variant::null() : rt::Variant(o.cvd), credit.basic, credit.cess, credit.highCess, cvdCredit,
                debit.basic, debit.cess, debit.highCess, capital ? rt::Variant::null() : rt::Variant(cvdDebit), company});
}

double plaRegisterOpening(rt::Date from) { return plaOpening(from).basic; }

// Parameters are the opening, the first day and the day after the last. trantype 1 adds to the
// balance and 0 takes from it; other types are left out. With an opening of 5000, a credit of 2000
// and a debit of 3000 show balances of 7000 and 4000. Entryno and rowid settle the order within a
// day, so the balances come out the same on each run.
QString plaRowsSql()
{
    return QStringLiteral(
        "WITH entries AS (SELECT 0 AS n, NULL AS entry, NULL AS entrydate, NULL AS particulars, 0 AS credit, 0 AS debit, "
        "? AS moved UNION ALL "
        "SELECT ROW_NUMBER() OVER (ORDER BY entrydate, entryno, rowid), entryno, entrydate, particulars, "
        "CASE WHEN trantype = 1 THEN COALESCE(cenvatcr, 0) ELSE 0 END, CASE WHEN trantype = 0 THEN COALESCE(cenvatcr, 0) ELSE 0 END, "
        "CASE WHEN trantype = 1 THEN COALESCE(cenvatcr, 0) ELSE -COALESCE(cenvatcr, 0) END "
        "FROM PLACr WHERE trantype IN (0, 1) AND entrydate >= ? AND entrydate < ?) "
        "SELECT n, entry, entrydate, particulars, credit, debit, balance FROM "
        "(SELECT *, SUM(moved) OVER (ORDER BY n ROWS UNBOUNDED PRECEDING) AS balance FROM entries) WHERE n > 0 ORDER BY n");
}

// Fills the table and returns the closing balance of the period.
double buildPlaRegister(rt::Date from, rt::Date to)
{
    data::Connection &cn = run::CompanyConnection();
    const double opening = plaRegisterOpening(from);
    cn.execute(QStringLiteral("DELETE FROM temp.tmpplaregister"));
    // The opening is row 0 and the entries count from 1. It is stored here for the listing and
    // passed again below as the start of the running sum, whose own row 0 is not returned.
    cn.execute(QStringLiteral("INSERT INTO temp.tmpplaregister (srno, BalanceAmount) VALUES (0, ?)"), {opening});
    cn.execute(QStringLiteral("INSERT INTO temp.tmpplaregister (srno, exEntryno, entrydate, PARTICULAR, PLACredit, pladebit, "
                              "BalanceAmount) ") +
                   plaRowsSql(),
               {opening, rt::Variant(from), rt::Variant(nextDay(to))});
    // The opening row sets neither PLACredit nor pladebit, so these sums cover the entries alone.
    const double credit = GetNumberStrict(QStringLiteral("SELECT SUM(PLACredit) AS CenCredit FROM temp.tmpplaregister"),
                                          QStringLiteral("CenCredit"));
    const double debit = GetNumberStrict(QStringLiteral("SELECT SUM(pladebit) AS CenDebit FROM temp.tmpplaregister"),
                                         QStringLiteral("CenDebit"));
    // The opening is therefore added by hand: 2000 + 5000 - 3000 = 4000, the balance of the last
    // row in the example at plaRowsSql.
    return credit + opening - debit;
}

} // namespace excise

#include "excise/rg1.h"

#include "excise/exciseaccounts.h"
#include "platform/data/recordset.h"

#include <cmath>

namespace excise {

namespace {

rt::Date nextDay(rt::Date d) { return rt::Date(std::floor(d.serial()) + 1); }

double number(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

// Whole rupees, an exact half to the even neighbour, on the value as the expression gives it.
// Built of SQLite's own arithmetic (the integer part and the exact remainder), so a raw handle
// reads the same figures; the connection's round is the run time's, on the number as written.
QString halfEven(const QString &x)
{
    const QString whole = QStringLiteral("CAST((%1) AS INTEGER)").arg(x);
    const QString rest = QStringLiteral("((%1) - %2)").arg(x, whole);
    return QStringLiteral("(CASE WHEN %2 > 0.5 THEN %1 + 1 WHEN %2 < -0.5 THEN %1 - 1 WHEN abs(%2) = 0.5 THEN %1 + %1 % 2 "
                          "ELSE %1 END)")
        .arg(whole, rest);
}

// The movements of the key from ?2 up to, not including, ?3: clearances (kind 0) under excise
// invoices and production (kind 1), with their place in the day (no, line). ?4 is the heading a
// production row carries. Costing sheets carry a heading and a quantity but make nothing.
QString movesSql(DsaKey by)
{
    const bool item = by == DsaKey::Item;
    return QStringLiteral(
               "moves AS ("
               "SELECT h.chlndt AS d, 0 AS kind, h.chlnno AS no, dl.rowid AS line, h.chlnno AS chlnno, h.cenper AS cenper, "
               "h.eduper AS eduper, h.hedper AS hedper, dl.Quantity AS qty, dl.Amount AS amount, dl.productcode AS product, "
               "dl.chptcode AS heading "
               "FROM InvDtl dl JOIN InvHead h ON h.ENTRYNO = dl.ENTRYNO%1 "
               "WHERE dl.%2 = ?1 AND h.invtype = 'EI' AND h.chlndt >= ?2 AND h.chlndt < ?3 "
               "UNION ALL "
               "SELECT w.EntryDate, 1, w.EntryNO, w.rowid, NULL, NULL, NULL, NULL, w.productqty, NULL, w.productcode, ?4 "
               "FROM wipHeader w WHERE w.%3 = ?1 AND COALESCE(w.type, '') <> 'Cost' AND w.EntryDate >= ?2 AND w.EntryDate < ?3)")
        .arg(item ? QStringLiteral(" AND h.chlnno = dl.chlnno") : QString(),
             item ? QStringLiteral("productcode") : QStringLiteral("chptcode"),
             item ? QStringLiteral("productcode") : QStringLiteral("ChptCode"));
}

const QString Delta = QStringLiteral("CASE WHEN kind = 0 THEN -COALESCE(qty, 0) ELSE COALESCE(qty, 0) END");

const QString Insert = QStringLiteral(
    "INSERT INTO temp.TmpDSA (chlndt, chlnno, cenper, cenvat, Eduper, eduamt, hedper, hedamt, Productcode, chptno, Col6, "
    "Col12, Col14, Col17, manuop, manuqty, manucl, clientcode) ");

struct Opening {
    bool row = false;
    rt::Date date;
    double qty = 0;
};

struct Base {
    bool found = false;
    rt::Date date;
    double qty = 0;
};

// The latest row of `sql` (key, day) dated on or before the day: the first written of its date.
Base latestRow(data::Connection &cn, const QString &sql, const data::Params &params)
{
    Base b;
    data::Recordset rs(cn, sql, params);
    if (!rs.EOF()) {
        b.found = true;
        b.date = rs.value(0).toDate();
        b.qty = number(rs.value(1));
    }
    return b;
}

// The account's base at the from date. A heading's: its latest OPDSA row on or before the day.
// An item's: its latest carried closing (DSAItemCarry) or opening stock (OPDSAPRODUCT) on or
// before the day, the carried closing winning a tie, since it is the account's own figure.
Base baseOf(data::Connection &cn, const DsaRequest &r)
{
    const data::Params params = {r.code, rt::Variant(r.from)};
    if (r.by == DsaKey::Heading)
        return latestRow(cn,
                         QStringLiteral("SELECT ENTRYdt, QTY FROM OPDSA WHERE chptno = ? AND ENTRYdt <= ? "
                                        "ORDER BY ENTRYdt DESC, rowid LIMIT 1"),
                         params);
    const Base carried = latestRow(cn,
                                   QStringLiteral("SELECT ENTRYdt, QTY FROM DSAItemCarry WHERE Productcode = ? AND ENTRYdt <= ? "
                                                  "ORDER BY ENTRYdt DESC, rowid LIMIT 1"),
                                   params);
    const Base stock = latestRow(cn,
                                 QStringLiteral("SELECT ENTRYdt, QTY FROM OPDSAPRODUCT WHERE Productcode = ? AND ENTRYdt <= ? "
                                                "ORDER BY ENTRYdt DESC, rowid LIMIT 1"),
                                 params);
    if (!stock.found || (carried.found && carried.date.serial() >= stock.date.serial()))
        return carried;
    return stock;
}

// The opening at the from date: the base plus what moved from the base's date up to the day
// before; without a base, everything that moved before. So a period's closing is always the
// opening of a period starting the day after.
Opening openingOf(data::Connection &cn, const DsaRequest &r, const rt::Variant &heading)
{
    const Base base = baseOf(cn, r);
    Opening o;
    o.row = base.found;
    o.qty = base.qty;
    o.date = base.found ? base.date : r.from;
    if (!base.found || base.date.serial() < r.from.serial()) {
        const QString moves = QStringLiteral("WITH ") + movesSql(r.by) +
                              QStringLiteral(" SELECT COUNT(*), SUM(%1) FROM moves").arg(Delta);
        // The base's date bounds the movements from below; without a base, none does.
        data::Recordset before(cn, moves, {r.code, rt::Variant(base.found ? base.date : rt::Date::fromYmd(1900, 1, 1)),
                                           rt::Variant(r.from), heading});
        if (number(before.value(0)) > 0) {
            o.row = true;
            o.qty += number(before.value(1));
        }
        if (o.row)
            o.date = r.from;
    }
    return o;
}

// The closing becomes the opening of the month after the run's month, in that month's row; a row
// that holds it already is left alone, so a register run again writes nothing to the file. An
// item's closing goes to the account's own table: the item's opening stock (OPDSAPRODUCT) is the
// base of the stock on hand, which counts every document, and this account counts two kinds.
rt::Date carryForward(data::Connection &cn, const DsaRequest &r, double closing, const rt::Variant &heading)
{
    const rt::Date next = firstOfNextMonth(r.from);
    const data::Params month = {r.code, rt::Variant(next), rt::Variant(firstOfNextMonth(next))};
    if (r.by == DsaKey::Heading) {
        const rt::Variant row = cn.scalar(QStringLiteral("SELECT rowid FROM OPDSA WHERE chptno = ? AND ENTRYdt >= ? AND "
                                                         "ENTRYdt < ? ORDER BY ENTRYdt, rowid LIMIT 1"),
                                          month);
        if (row.isNull() || row.isEmpty())
            cn.execute(QStringLiteral("INSERT INTO OPDSA (srno, chptno, Productcode, ENTRYdt, QTY) VALUES (?, ?, 1, ?, ?)"),
                       {dsaMonthPlace(next), r.code, rt::Variant(next), closing});
        else
            cn.execute(QStringLiteral("UPDATE OPDSA SET srno = ?1, chptno = ?2, Productcode = 1, QTY = ?3 WHERE rowid = ?4 "
                                      "AND CASE WHEN srno = ?1 AND chptno = ?2 AND Productcode = 1 AND QTY = ?3 THEN 0 "
                                      "ELSE 1 END = 1"),
                       {dsaMonthPlace(next), r.code, closing, row});
    } else {
        const rt::Variant row = cn.scalar(QStringLiteral("SELECT rowid FROM DSAItemCarry WHERE Productcode = ? AND ENTRYdt >= ? "
                                                         "AND ENTRYdt < ? ORDER BY ENTRYdt, rowid LIMIT 1"),
                                          month);
        if (row.isNull() || row.isEmpty())
            cn.execute(QStringLiteral("INSERT INTO DSAItemCarry (Productcode, ENTRYdt, chptno, QTY) VALUES (?, ?, ?, ?)"),
                       {r.code, rt::Variant(next), heading, closing});
        else
            cn.execute(QStringLiteral("UPDATE DSAItemCarry SET ENTRYdt = ?1, chptno = ?2, QTY = ?3 WHERE rowid = ?4 AND "
                                      "CASE WHEN ENTRYdt = ?1 AND chptno = ?2 AND QTY = ?3 THEN 0 ELSE 1 END = 1"),
                       {rt::Variant(next), heading, closing, row});
    }
    return next;
}

bool wholeMonth(rt::Date from, rt::Date to)
{
    return from.day() == 1 && to.year() == from.year() && to.month() == from.month() &&
           nextDay(to).serial() == firstOfNextMonth(from).serial();
}

void nilListing(data::Connection &cn, const DsaRequest &r)
{
    const data::Params params = {r.code, rt::Variant(r.from), rt::Variant(nextDay(r.to)), r.company};
    if (r.by == DsaKey::Heading) {
        const QString general = QStringLiteral("COALESCE(h.CT, '') IN ('', 'General')");
        const QString lines = QStringLiteral("COALESCE((SELECT SUM(dl.%1) FROM InvDtl dl WHERE dl.ENTRYNO = h.ENTRYNO), 0)");
        cn.execute(Insert + QStringLiteral(
                                "SELECT h.chlndt, h.chlnno, h.cenper, %1, h.eduper, %2, h.hedper, %3, "
                                "COALESCE((SELECT dl.productcode FROM InvDtl dl WHERE dl.ENTRYNO = h.ENTRYNO ORDER BY dl.rowid "
                                "LIMIT 1), 0), h.chptcode, "
                                "CASE WHEN %4 THEN COALESCE(h.assamt, 0) END, CASE WHEN %4 THEN %5 END, "
                                "CASE WHEN NOT %4 THEN %6 END, CASE WHEN NOT %4 THEN %5 END, NULL, NULL, NULL, ?4 "
                                "FROM InvHead h WHERE h.chptcode = ?1 AND h.invtype IN ('EI', 'Purchaserejection', 'SI') "
                                "AND h.chlndt >= ?2 AND h.chlndt < ?3 ORDER BY h.chlndt, h.chlnno, h.ENTRYNO")
                                .arg(halfEven(QStringLiteral("COALESCE(h.cenvat, 0)")),
                                     halfEven(QStringLiteral("COALESCE(h.edamt, 0)")),
                                     halfEven(QStringLiteral("COALESCE(h.hedamt, 0)")), general,
                                     lines.arg(QStringLiteral("Quantity")), lines.arg(QStringLiteral("Amount"))),
                   params);
        return;
    }
    // Lines of the kinds the listing by heading lists, with their duties unrounded.
    cn.execute(Insert + QStringLiteral(
                            "SELECT chlndt, chlnno, cenper, cv, eduper, COALESCE(eduper, 0) * cv * 0.01, hedper, "
                            "COALESCE(hedper, 0) * cv * 0.01, product, heading, "
                            "CASE WHEN cenper IS NULL OR cenper <> 0 THEN amount END, qty, "
                            "CASE WHEN cenper = 0 THEN amount END, CASE WHEN cenper = 0 THEN qty END, NULL, NULL, NULL, ?4 FROM ("
                            "SELECT h.chlndt, h.chlnno, h.cenper, COALESCE(h.cenper, 0) * COALESCE(dl.Amount, 0) * 0.01 AS cv, "
                            "h.eduper, h.hedper, dl.productcode AS product, dl.chptcode AS heading, dl.Amount AS amount, "
                            "dl.Quantity AS qty, h.ENTRYNO AS entry, dl.rowid AS line "
                            "FROM InvDtl dl JOIN InvHead h ON h.ENTRYNO = dl.ENTRYNO WHERE dl.productcode = ?1 "
                            "AND h.invtype IN ('EI', 'Purchaserejection', 'SI') AND h.chlndt >= ?2 AND h.chlndt < ?3) "
                            "ORDER BY chlndt, chlnno, entry, line"),
               params);
}

} // namespace

int dsaMonthPlace(rt::Date date) { return (date.month() + 8) % 12; }

QString dsaAccountSql(DsaKey by)
{
    // Each day's clearances by invoice number, then its production; duties worked out again from
    // each line's amount, the cesses on the rounded duty.
    const QString order = QStringLiteral("substr(d, 1, 10), kind, no, line");
    return QStringLiteral("WITH ") + movesSql(by) +
           QStringLiteral(
               ", duty AS (SELECT *, CASE WHEN kind = 0 THEN %1 END AS cv FROM moves), "
               "cess AS (SELECT *, CASE WHEN kind = 0 THEN %2 END AS ed, CASE WHEN kind = 0 THEN %3 END AS hd, %4 AS delta "
               "FROM duty) "
               "SELECT d, chlnno, cenper, cv, eduper, ed, hedper, hd, product, heading, "
               "CASE WHEN kind = 0 AND (cenper IS NULL OR cenper <> 0) THEN amount END, CASE WHEN kind = 0 THEN qty END, "
               "CASE WHEN kind = 0 AND cenper = 0 THEN amount END, CASE WHEN kind = 0 AND cenper = 0 THEN qty END, NULL, "
               "CASE WHEN kind = 1 THEN qty END, ?5 + SUM(delta) OVER (ORDER BY %5 ROWS UNBOUNDED PRECEDING), ?6 "
               "FROM cess ORDER BY %5")
               .arg(halfEven(QStringLiteral("COALESCE(cenper, 0) * COALESCE(amount, 0) * 0.01")),
                    halfEven(QStringLiteral("COALESCE(eduper, 0) * cv * 0.01")),
                    halfEven(QStringLiteral("COALESCE(hedper, 0) * cv * 0.01")), Delta, order);
}

DsaResult fillTmpDSA(data::Connection &cn, const DsaRequest &r)
{
    data::Transaction t(cn);
    cn.execute(QStringLiteral("DELETE FROM temp.TmpDSA"));
    DsaResult result;
    if (r.nil) {
        nilListing(cn, r);
        t.commit();
        return result;
    }
    const rt::Variant heading =
        r.by == DsaKey::Heading ? rt::Variant(r.code)
                                : cn.scalar(QStringLiteral("SELECT ChptCode FROM ProductMaster WHERE ProductCode = ?"), {r.code});
    const Opening o = openingOf(cn, r, heading);
    if (o.row)
        cn.execute(QStringLiteral("INSERT INTO temp.TmpDSA (chlndt, Productcode, chptno, manuop, manucl) VALUES (?, ?, ?, ?, ?)"),
                   {rt::Variant(o.date), r.by == DsaKey::Heading ? rt::Variant(1) : rt::Variant(r.code), heading, o.qty, o.qty});
    cn.execute(Insert + dsaAccountSql(r.by),
               {r.code, rt::Variant(r.from), rt::Variant(nextDay(r.to)), heading, o.qty, r.company});
    const rt::Variant last = cn.scalar(QStringLiteral("SELECT manucl FROM temp.TmpDSA ORDER BY seq DESC LIMIT 1"));
    result.closing = last.isNull() || last.isEmpty() ? o.qty : last.toDouble();
    if (wholeMonth(r.from, r.to))
        result.carriedTo = carryForward(cn, r, result.closing, heading);
    t.commit();
    return result;
}

} // namespace excise

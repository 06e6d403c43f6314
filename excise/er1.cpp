/*
 * Turns a picked month of excise documents into the rows of the ER-1 or ER-6 return, held in the
 * connection's TEMP work tables. returnMonth checks the month's text and yields the first and last
 * day, and the month's queries filter on the half-open window made from them. buildReturn then
 * reads the opening balances, the PLA figures and the credit sums once and passes them to the
 * steps that store them. Steps from the head onwards are tied by the entry number returnHead
 * gives. The order matters in one place above all: dutyTotals adds up the duty rows that
 * clearancesAndDuty has just written. The opening step also reads temp.SumOfCenvat1, which has to
 * be filled before the build starts.
 */
#include "excise/er1.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace excise {

namespace {

// Takes a missing value as 0. SQL's SUM gives Null when no row matches, so the sums read here rely
// on this to come out as zero amounts.
double number(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? 0 : v.toDouble(); }

// Adds one to the day serial. Used as an excluded upper bound, it keeps documents of the last day
// that also carry a time of day.
rt::Date dayAfter(rt::Date d) { return rt::Date(d.serial() + 1); }

// The month's window: ?1 the first day, ?2 the day after the last.
data::Params window(const ReturnMonth &m) { return {rt::Variant(m.first), rt::Variant(dayAfter(m.last))}; }

// Unlike number(), a missing value stays empty text here, so a reader can tell "no number" from a
// number 0.
QString numberText(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? QString() : rt::CStr(v.toDouble()); }

// A missing rate is taken as 0 before the sign is added, so the text is never a bare "%".
QString rateText(const rt::Variant &v) { return rt::CStr(number(v)) + QStringLiteral("%"); }

// Figures of one clearance type under one heading. The type keeps the letter case of the first row
// met, while comparisons ignore case.
struct Clearance {
    QString ct;
    // The returned quantity is kept apart from qty and is filled only for the ER-6; in the ER-1 it
    // stays 0 because that return reads invoices alone.
    double qty = 0, assessable = 0, returned = 0;
};

// Rows of one work table gathered and written by one statement at the end.
class Rows {
public:
    // The width must equal the number of names in columns and the length of each row added,
    // because the rows are kept as one flat list and cut again by width alone.
    Rows(QString table, QString columns, int width) : m_table(std::move(table)), m_columns(std::move(columns)), m_width(width) {}
    // Nothing reaches the database here. A row one value short would shift the values of all rows
    // after it into the wrong columns.
    void add(const data::Params &row) { m_values.insert(m_values.end(), row.begin(), row.end()); }
    void write(data::Connection &cn)
    {
        const QString one = QLatin1Char('(') + QStringList(m_width, QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
        // The chunk is a whole multiple of the width, so a row is never split between two
        // statements. It also bounds the values bound at once: 800 for eight columns, 900 for
        // nine. With 250 rows the loop sends 100, 100 and 50.
        const std::size_t perStatement = std::size_t(m_width) * 100;
        for (std::size_t at = 0; at < m_values.size(); at += perStatement) {
            const std::size_t end = std::min(m_values.size(), at + perStatement);
            const data::Params part(m_values.begin() + std::ptrdiff_t(at), m_values.begin() + std::ptrdiff_t(end));
            // The last chunk may be shorter, so the number of value groups comes from the part's
            // real size and not from the full 100.
            const QString rows = QStringList(int(part.size()) / m_width, one).join(QStringLiteral(", "));
            cn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(m_table, m_columns, rows), part);
        }
        // Emptied so that a second write cannot insert the same rows again. Without rows the loop
        // does not run and no statement is sent, which matters because an INSERT with no value
        // group is not valid SQL.
        m_values.clear();
    }

private:
    QString m_table, m_columns;
    int m_width;
    data::Params m_values;
};

// Queues one clearance row, or drops it when the opening, clbal and qtyc are all zero or less. The
// quantity qtym and the assessable value take no part in that test, so a row with a value but no
// quantities is dropped too. A net clearance below zero is kept while another figure is positive:
// 5 cleared and 8 returned gives qtyc -3 with clbal 5.
void writeClearance(Rows &out, std::int32_t entry, std::int64_t heading, const QString &ct, double opbal,
                    const rt::Variant &qtym, double qtyc, double clbal, double assessable)
{
    // Only a row with an opening, a production or a clearance is kept.
    if (!(opbal > 0 || clbal > 0 || qtyc > 0))
        return;
    // The values follow the column list given to the clearances' Rows object, which is not the
    // order of the parameters here: both quantities come before the opening. The type is trimmed
    // only for storing; grouping compares it untrimmed.
    out.add({entry, rt::Variant(double(heading)), qtym, qtyc, opbal, clbal, assessable, ct.trimmed()});
}


const QString MonthsInvoices = QStringLiteral(
    "h.entrytype = 'Invoice' AND h.invtype = 'EI' AND h.chlndt >= ?1 AND h.chlndt < ?2");

} // namespace

QString returnMonthText(rt::Date picked)
{
    // Two digits of month and four of year, zero-filled: a day in March 2024 gives "032024".
    // returnMonth cuts the text at the second character, so the leading zero is needed.
    return QStringLiteral("%1%2").arg(picked.month(), 2, 10, QLatin1Char('0')).arg(picked.year(), 4, 10, QLatin1Char('0'));
}

// The month comes as a number, and only the year is taken from the text, from its third character
// on. A year that cannot be read counts as 0, which the leap rule treats as a leap year. A month
// outside 1 to 12 answers 0 days, which returnMonth uses as a refusal.
int daysOfMonth(int month, const QString &monthText)
{
    bool ok = false;
    const int year = monthText.mid(2).toInt(&ok);
    const int y = ok ? year : 0;
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        // A century year is a leap year only when 400 divides it: 2000 and 2024 give 29, 1900 and
        // 2023 give 28.
        return (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 29 : 28;
    default:
        return 0;
    }
}

// Answers nothing unless the text is a whole number of at least six characters with a real month
// and a year of 100 or later. "32024" is refused for its length and "132024" for its month. The
// picked date is carried along as given and is not compared with the text.
std::optional<ReturnMonth> returnMonth(const QString &monthText, rt::Date picked)
{
    bool ok = false;
    // Only the success flag is wanted. The month and year are read again from the two parts of the
    // text.
    monthText.toLongLong(&ok);
    if (monthText.isEmpty() || !ok || monthText.size() <= 5)
        return std::nullopt;
    const int month = monthText.left(2).toInt();
    const int year = monthText.mid(2).toInt();
    const int days = daysOfMonth(month, monthText);
    if (month < 1 || month > 12 || year < 100 || days == 0)
        return std::nullopt;
    // With "022024" the days are 29, so the month runs from 1 to 29 February 2024. Later queries
    // use the day after the last as their excluded end.
    return ReturnMonth{picked, monthText, rt::Date::fromYmd(year, month, 1), rt::Date::fromYmd(year, month, days)};
}

// ---- Step 1: the month's Cenvat values ---------------------------------------------------------

void monthCenvatValues(data::Connection &cn, const ReturnMonth &m)
{
    // The openings at the month's first day by the one opening rule.
    monthCenvatValues(cn, m, accountsBefore(cn, m.first));
}

// Takes openings already read, so that buildReturn can share one reading of them with the later
// steps. Stores a single row in which each opening stands beside the same opening plus the month's
// credit.
void monthCenvatValues(data::Connection &cn, const ReturnMonth &m, const Accounts &opening)
{
    cn.execute(QStringLiteral("INSERT INTO temp.tmpmonth (MOnth1, Year1) VALUES (?, ?)"), {m.picked.month(), m.picked.year()});
    cn.execute(QStringLiteral("DELETE FROM temp.tmpCombinedAc"));
    // Stays all zero when temp.SumOfCenvat1 has no row, so the closing values then equal the
    // openings. Only the first row is read.
    double credit[5] = {};
    {
        data::Recordset rs(cn, QStringLiteral("SELECT CreditCenvat, CreditEdcess, CredithEdcess, creditCVD, creditservicetax "
                                              "FROM temp.SumOfCenvat1"));
        if (!rs.EOF())
            for (int i = 0; i < 5; ++i)
                credit[i] = number(rs.value(i));
    }
    cn.execute(QStringLiteral("DELETE FROM temp.FinalCenvatvalueQ"));
    // Must keep the order of the credit columns selected above, basic, cess, higher cess, CVD and
    // service tax, because the two arrays are added position by position.
    const double open[5] = {opening.cenvat.basic, opening.cenvat.cess, opening.cenvat.highCess, opening.cvd, opening.service.basic};
    // An opening of 1000 with a credit of 250 is stored as 1000 and 1250. The old row has to go
    // first, as done above, or the table would hold the figures of two builds.
    cn.execute(QStringLiteral("INSERT INTO temp.FinalCenvatvalueQ (fromDate, cenvat, cenvatvalue, cenedcess, edcessvalue, "
                              "cenhedcess, hedcessvalue, Import, CVDValue, sertax, ServicetaxValue, Year1) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {rt::Variant(m.picked), open[0], open[0] + credit[0], open[1], open[1] + credit[1], open[2], open[2] + credit[2],
                open[3], open[3] + credit[3], open[4], open[4] + credit[4], m.picked.year()});
}

// ---- Step 2: the return head -------------------------------------------------------------------

std::int32_t returnHead(data::Connection &cn, const ReturnMonth &m, std::int32_t company, const PlaMonth &pla)
{
    // The head table is emptied first: its next entry number is always the first.
    cn.execute(QStringLiteral("DELETE FROM temp.tmperhead"));
    // The detail rows of the later steps carry this number, and some of those steps clear their
    // tables by it alone. A build therefore replaces the rows of the one before.
    const std::int32_t entry = 1;
    // Only the month's deposits into the PLA are totalled, all three heads together; debits are
    // not taken off.
    const double total = pla.deposits.basic + pla.deposits.cess + pla.deposits.highCess;
    // A month without a deposit has no challan, and the head then stores 0 rather than Null.
    const double challan = number(pla.challan);
    cn.execute(QStringLiteral("INSERT INTO temp.tmperhead (entryno, clientcode, period, Month1, totalamt, placr_GAR_Challanno) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {entry, company, m.text, rt::Variant(m.first), total, challan});
    return entry;
}

// ---- Steps 3 and 4: clearances and duty by tariff heading --------------------------------------

void clearancesAndDuty(data::Connection &cn, ReturnKind kind, const ReturnMonth &m, std::int32_t entry)
{
    // The two returns share this routine. The ER-1 splits the clearances by rate and reads excise
    // invoices only; the ER-6 adds other clearances and returns and splits by kind of document
    // instead.
    const bool er1 = kind == ReturnKind::ER1;
    // Both tables are emptied whole and not by entry number, since they hold the rows of one
    // return at a time.
    cn.execute(QStringLiteral("DELETE FROM temp.tmperdetl2"));
    cn.execute(QStringLiteral("DELETE FROM temp.tmperdetl1"));

    // One pass over the month's documents, grouped by heading, clearance type, (ER-1) rate and
    // (ER-6) kind: the excise invoices, the other clearances and the returns apart, so that each
    // document is classed once and every sum takes no condition. Each group gives the quantities
    // of its documents' lines, the assessable value, the duty, the number of the first invoice
    // (by number, then entry) and the lowest and highest of each rate the duty rows print. The
    // clearance type groups without letter case by its column's own collation (a COLLATE written
    // here doubled the statement's time on a file). Every document of the ER-1 is an invoice.
    enum { Returned = 0, Cleared = 1, Invoice = 2 };
    const QString invoice = QStringLiteral("h.entrytype = 'Invoice' AND h.invtype = 'EI'");
    // For the ER-6 the CASE tests the invoice condition first, so an "EI" document that is not an
    // invoice entry falls to kind 1: its quantity and value count as a clearance but its duty does
    // not. What is left for 0 is the purchase rejections, because the document filter below lets
    // nothing else in.
    const QString docKind = er1 ? QStringLiteral("2")
                                : QStringLiteral("CASE WHEN %1 THEN 2 WHEN h.invtype IN ('EI', 'SupPurchase') THEN 1 ELSE 0 END")
                                      .arg(invoice);
    // The ER-6 has no split by rate, so a constant 0 puts all its documents under one rate and the
    // grouping code below serves both returns.
    const QString rate = er1 ? QStringLiteral("h.cenper") : QStringLiteral("0");
    const QString documents = er1 ? invoice : QStringLiteral("h.invtype IN ('EI', 'SupPurchase', 'Purchaserejection')");
    // The line quantities come from a subquery for each head; a join to the lines would repeat the
    // head's amounts once for each line. The GROUP BY takes the rate column in the ER-1 and the
    // CASE in the ER-6, never a bare constant, which SQL would read as a column position. DESC
    // puts the ER-6's invoices before its other clearances and its returns.
    const QString sql =
        QStringLiteral("SELECT h.chptcode, h.CT, %1 AS rate, %2 AS kind, "
                       "SUM((SELECT SUM(d.Quantity) FROM InvDtl d WHERE d.ENTRYNO = h.ENTRYNO)) AS qty, SUM(h.assamt) AS assamt, "
                       "SUM(h.cenvat) AS cenvat, SUM(h.edamt) AS edamt, SUM(h.hedamt) AS hedamt, COUNT(*) AS documents, "
                       "MIN(COALESCE(h.chlnno, 0)) AS firstno, MIN(COALESCE(h.cenper, 0)), MAX(COALESCE(h.cenper, 0)), "
                       "MIN(COALESCE(h.eduper, 0)), MAX(COALESCE(h.eduper, 0)), MIN(COALESCE(h.hedper, 0)), MAX(COALESCE(h.hedper, 0)) "
                       "FROM InvHead h WHERE %3 AND h.chlndt >= ?1 AND h.chlndt < ?2 "
                       "GROUP BY h.chptcode, h.CT, %4 ORDER BY h.chptcode, h.CT, %4%5")
            .arg(rate, docKind, documents, er1 ? rate : docKind, er1 ? QString() : QStringLiteral(" DESC"));

    // The duty rows print only the rates' values (a missing rate as 0).
    struct Group {
        double rate = 0;
        Clearance c;
        bool hasLine = false;
        double cenvat = 0, edamt = 0, hedamt = 0;
        bool hasInvoice = false;            // an excise invoice is among the documents
        double firstNo = 0, firstEntry = 0; // the first of them by number, then entry
        bool ratesKnown = false;            // every invoice of the group has the same rates
        bool entryKnown = false;
        double rates[3] = {};               // the first invoice's rates (Cenvat, cess, higher cess)
    };
    // Keyed by the heading as a whole number, so that codes read from InvHead, wipHeader and
    // ChptMast meet on the same key. Within a heading the groups keep the query's order of type
    // and rate.
    std::map<std::int64_t, std::vector<Group>> groups;
    {
        data::Recordset rs(cn, sql, window(m));
        std::int64_t lastHeading = 0;
        for (; !rs.EOF(); rs.MoveNext()) {
            // A document without a heading cannot be placed under any row of the return and is
            // left out.
            if (rs.value(0).isNull())
                continue;
            const std::int64_t heading = std::int64_t(rs.value(0).toDouble());
            const QString ct = rs.value(1).isNull() ? QString() : rs.value(1).toString();
            const double r = number(rs.value(2));
            std::vector<Group> &list = groups[heading];
            // The kinds of one type and rate are one group.
            if (list.empty() || heading != lastHeading || list.back().c.ct.compare(ct, Qt::CaseInsensitive) != 0
                || list.back().rate != r) {
                // Looking at the last group alone is enough because the rows arrive sorted. In the
                // ER-1 a Null rate and a rate of 0 are two SQL rows but one group here, which is
                // why the quantities below are added and not set.
                Group g;
                g.rate = r;
                g.c.ct = ct;
                list.push_back(g);
            }
            lastHeading = heading;
            Group &g = list.back();
            const int kind = int(number(rs.value(3)));
            // Returns fill only their own quantity and do not mark the group as having a line. A
            // clearance type that has nothing but returns therefore gives no clearance row.
            if (kind == Returned) {
                g.c.returned = number(rs.value(4));
                continue;
            }
            // The clearances' figures: one kind's sums, or the invoices' and the others' added.
            g.c.qty += number(rs.value(4));
            // The summed quantity is Null only when none of the documents has a line with a
            // quantity. A sum of 0 from real lines still counts as having lines, so the Null has
            // to be tested before number() hides it.
            g.hasLine = g.hasLine || !rs.value(4).isNull();
            g.c.assessable += number(rs.value(5));
            if (kind != Invoice)
                continue;
            // Duty belongs to the excise invoices alone. Plain assignment fits because a group
            // meets the invoice kind once, except for the Null and 0 rates of the ER-1, and a rate
            // of 0 gets no duty row there.
            g.cenvat = number(rs.value(6));
            g.edamt = number(rs.value(7));
            g.hedamt = number(rs.value(8));
            g.hasInvoice = number(rs.value(9)) > 0;
            g.firstNo = number(rs.value(10));
            // The rates are known when lowest and highest agree for all three. Invoices at cess 2
            // and 2 settle it; 2 and 3 do not, and rates[1] then holds the lowest, 2, until the
            // first invoice is read below. In the ER-1 only the two cess rates can differ, as the
            // Cenvat rate is grouped.
            g.ratesKnown = true;
            for (int i = 0; i < 3; ++i) {
                g.rates[i] = number(rs.value(11 + 2 * i));
                g.ratesKnown = g.ratesKnown && g.rates[i] == number(rs.value(12 + 2 * i));
            }
        }
    }

    // Groups whose duty rows are added together (ER-1: of one rate; ER-6: the heading's).
    const auto oneDutyRow = [&](const Group &a, const Group &b) { return !er1 || a.rate == b.rate; };
    // Exact comparison of the stored numbers, without a tolerance. A tiny difference only leads to
    // one more lookup of the first invoice.
    const auto sameRates = [](const Group &a, const Group &b) {
        return std::equal(std::begin(a.rates), std::end(a.rates), std::begin(b.rates));
    };
    // The first invoice's entry is read only where the rates depend on it: a group whose invoices
    // differ in their rates, or two groups of one duty row with the same first number and
    // different rates.
    std::vector<std::pair<std::int64_t, Group *>> unknown;
    // The list keeps pointers into the groups, so no group may be added or moved until the lookup
    // below has filled them in.
    for (auto &[heading, list] : groups) {
        for (Group &g : list) {
            if (!g.hasInvoice)
                continue;
            bool needed = !g.ratesKnown;
            // Two groups that share a duty row and both start at invoice 101, one with cess 2 and
            // the other with 3, need the entry number to decide which rates print. The test works
            // the same from either side, so both groups of such a tie are looked up.
            for (const Group &other : list)
                needed = needed || (&other != &g && other.hasInvoice && oneDutyRow(g, other) && other.firstNo == g.firstNo
                                    && !(g.ratesKnown && other.ratesKnown && sameRates(g, other)));
            if (needed)
                unknown.emplace_back(heading, &g);
        }
    }
    // When all rates are settled, the usual case of uniform rates included, the second query over
    // the invoices is not run.
    if (!unknown.empty()) {
        std::vector<double> firstNumbers;
        for (const auto &u : unknown)
            firstNumbers.push_back(u.second->firstNo);
        std::sort(firstNumbers.begin(), firstNumbers.end());
        // unique removes only neighbours that are equal, so the sort has to come first. Each
        // number is then bound once, however many groups start with it.
        firstNumbers.erase(std::unique(firstNumbers.begin(), firstNumbers.end()), firstNumbers.end());
        data::Params params = window(m);
        QStringList marks;
        for (double n : firstNumbers) {
            // A whole number goes as one, as the column holds it.
            params.push_back(std::floor(n) == n && std::fabs(n) < 9e15 ? rt::Variant(std::int64_t(n)) : rt::Variant(n));
            // The window already holds ?1 and ?2, so the first invoice number becomes ?3. The mark
            // is taken after the push, when the size equals the new value's position.
            marks << QStringLiteral("?%1").arg(params.size());
        }
        // The query picks by invoice number only, so it can also bring invoices of groups that are
        // not asked about. The loop below sorts them out by heading, rate and type.
        data::Recordset rs(cn, QStringLiteral("SELECT h.chptcode, h.CT, %1, COALESCE(h.chlnno, 0), COALESCE(h.ENTRYNO, 0), h.cenper, "
                                              "h.eduper, h.hedper FROM InvHead h WHERE %2 AND h.chlndt >= ?1 AND h.chlndt < ?2 "
                                              "AND COALESCE(h.chlnno, 0) IN (%3)")
                                   .arg(rate, invoice, marks.join(QStringLiteral(", "))),
                           params);
        for (; !rs.EOF(); rs.MoveNext()) {
            if (rs.value(0).isNull())
                continue;
            const std::int64_t heading = std::int64_t(rs.value(0).toDouble());
            const QString ct = rs.value(1).isNull() ? QString() : rs.value(1).toString();
            const double r = number(rs.value(2)), no = number(rs.value(3)), entry = number(rs.value(4));
            // One row may match nothing, and the test repeats the grouping's own rules: the
            // whole-number heading, a missing rate as 0 and the type without letter case. A
            // difference between the two would leave a group with its lowest rates.
            for (auto &[ofHeading, g] : unknown) {
                if (ofHeading != heading || g->firstNo != no || g->rate != r || g->c.ct.compare(ct, Qt::CaseInsensitive) != 0)
                    continue;
                // The rows come in no set order, so the lowest entry is kept as they pass: with
                // entries 40 and 37 under number 101, the rates of 37 stand at the end.
                if (!g->entryKnown || entry < g->firstEntry) {
                    g->entryKnown = true;
                    g->firstEntry = entry;
                    for (int i = 0; i < 3; ++i)
                        g->rates[i] = number(rs.value(5 + i));
                }
            }
        }
    }

    // Flagged headings: the month's opening of their items and their production.
    std::map<std::int64_t, double> openings, production;
    // The ER-6 skips both queries and leaves the maps empty, as it treats no heading as flagged.
    if (er1) {
        {
            // An item's opening of the day: the daily stock account's carried closing, else its
            // opening stock, as that account opens.
            data::Recordset rs(cn, QStringLiteral("SELECT p.chptcode, SUM(o.q) FROM (SELECT Productcode AS item, QTY AS q "
                                                  "FROM DSAItemCarry WHERE ENTRYdt >= ?1 AND ENTRYdt < ?2 UNION ALL "
                                                  "SELECT s.Productcode, s.QTY FROM OPDSAPRODUCT s WHERE s.ENTRYdt >= ?1 "
                                                  "AND s.ENTRYdt < ?2 AND NOT EXISTS (SELECT 1 FROM DSAItemCarry c WHERE "
                                                  "c.Productcode = s.Productcode AND c.ENTRYdt >= ?1 AND c.ENTRYdt < ?2)) o "
                                                  "JOIN ProductMaster p ON p.ProductCode = o.item GROUP BY p.chptcode"),
                               {rt::Variant(m.first), rt::Variant(dayAfter(m.first))});
            for (; !rs.EOF(); rs.MoveNext())
                if (!rs.value(0).isNull())
                    openings[std::int64_t(rs.value(0).toDouble())] = number(rs.value(1));
        }
        // COALESCE keeps rows without a type: in SQL a comparison of Null with 'Cost' is not true,
        // and their production would drop out.
        data::Recordset rs(cn, QStringLiteral("SELECT ChptCode, SUM(productqty) FROM wipHeader WHERE COALESCE(type, '') <> 'Cost' "
                                              "AND EntryDate >= ?1 AND EntryDate < ?2 GROUP BY ChptCode"),
                           window(m));
        for (; !rs.EOF(); rs.MoveNext())
            if (!rs.value(0).isNull())
                production[std::int64_t(rs.value(0).toDouble())] = number(rs.value(1));
    }

    // The width 8 goes with the eight names here and with the eight values writeClearance adds.
    // All three have to change together.
    Rows clearances(QStringLiteral("temp.tmperdetl1"),
                    QStringLiteral("EntryNo, chptcode, qtym, qtyc, opbal, clbal, assablevalue, invtype"), 8);
    Rows duty(QStringLiteral("temp.tmperdetl2"),
              QStringLiteral("entryno, chptcode, cenvatpay, edpay, hedpay, cenvatrate, edrate, hedrate, frmDate"), 9);
    // The heading master leads the output: rows follow its order, and documents under a code it
    // does not hold give no row.
    data::Recordset headings(cn, QStringLiteral("SELECT ChptCode, EXCISE FROM ChptMast ORDER BY ChptCode"));
    for (; !headings.EOF(); headings.MoveNext()) {
        if (headings.value(0).isNull())
            continue;
        const std::int64_t heading = std::int64_t(headings.value(0).toDouble());
        const auto found = groups.find(heading);
        // A heading without a document in the month is passed over, even when it has an opening or
        // a production.
        if (found == groups.end())
            continue;
        const std::vector<Group> &list = found->second;
        // Only a value of exactly 1 in EXCISE flags a heading, and only for the ER-1. A missing
        // value reads as 0 and leaves it unflagged.
        const bool flagged = er1 && number(headings.value(1)) == 1;
        // A clearance type counts once one of its documents has a line; a rate likewise.
        const auto typeHasLine = [&](const QString &ct) {
            // Looks across all groups of the type, so one rate with lines lets in the type's other
            // rates as well.
            return std::any_of(list.begin(), list.end(),
                               [&](const Group &g) { return g.hasLine && g.c.ct.compare(ct, Qt::CaseInsensitive) == 0; });
        };
        if (flagged) {
            // One row per clearance type, its rates added.
            std::vector<Clearance> types;
            for (const Group &g : list) {
                // In a flagged heading a rate without lines still adds its assessable value when
                // another rate of the same type has lines.
                if (!typeHasLine(g.c.ct))
                    continue;
                auto same = std::find_if(types.begin(), types.end(),
                                         [&](const Clearance &t) { return t.ct.compare(g.c.ct, Qt::CaseInsensitive) == 0; });
                if (same == types.end())
                    types.push_back(g.c);
                else {
                    // The returned quantity is not added because it is 0 for every group of an
                    // ER-1, the only return that reaches this branch.
                    same->qty += g.c.qty;
                    same->assessable += g.c.assessable;
                }
            }
            // count is asked first because operator[] on a map would insert an empty entry for a
            // missing heading.
            const double opening = openings.count(heading) ? openings[heading] : 0;
            const double made = production.count(heading) ? production[heading] : 0;
            // The opening and the production belong to the heading, not to a clearance type, so
            // each type's row carries the same two figures. They must not be summed over the
            // types.
            for (const Clearance &c : types)
                writeClearance(clearances, entry, heading, c.ct, opening, c.qty, c.qty, made, c.assessable);
        } else {
            for (const Group &g : list) {
                // The ER-1 judges each rate by its own lines, while the ER-6, which has no rates,
                // judges the type.
                if (!(er1 ? g.hasLine : typeHasLine(g.c.ct)))
                    continue;
                // No opening and a Null qtym are stored for these headings. In the ER-6 the
                // returns come off qtyc only: 120 cleared and 20 returned gives qtyc 100 and clbal
                // 120. The ER-1 has no returns to take off.
                writeClearance(clearances, entry, heading, g.c.ct, 0, rt::Variant::null(), er1 ? g.c.qty : g.c.qty - g.c.returned,
                               g.c.qty, g.c.assessable);
            }
        }

        // The duty rows: ER-1 one per non-zero rate, ER-6 one for the heading.
        std::vector<Group> duties;
        for (const Group &g : list) {
            // The ER-1 leaves out groups at rate 0. The ER-6 cannot test this, because its rate is
            // the constant 0 throughout.
            if (!g.hasInvoice || (er1 && g.rate == 0))
                continue;
            // Clearance types disappear here. In the ER-1, types at the same rate fall into one
            // duty row; in the ER-6, everything under the heading does.
            auto same = std::find_if(duties.begin(), duties.end(), [&](const Group &d) { return oneDutyRow(d, g); });
            if (same == duties.end()) {
                duties.push_back(g);
                continue;
            }
            same->cenvat += g.cenvat;
            same->edamt += g.edamt;
            same->hedamt += g.hedamt;
            // The row prints the rates of the earliest invoice among the merged groups. Where two
            // groups tie on the number with different rates, their entries were both read above.
            // In other ties an entry may still be 0, but the rates are then equal and the choice
            // changes nothing.
            if (g.firstNo < same->firstNo || (g.firstNo == same->firstNo && g.firstEntry < same->firstEntry)) {
                same->firstNo = g.firstNo;
                same->firstEntry = g.firstEntry;
                std::copy(std::begin(g.rates), std::end(g.rates), std::begin(same->rates));
            }
        }
        // Puts the ER-1's rows in rising order of rate. The ER-6 has at most one row for a
        // heading, so sorting leaves it as it is.
        std::sort(duties.begin(), duties.end(), [](const Group &a, const Group &b) { return a.rate < b.rate; });
        for (const Group &d : duties) {
            // Only the Cenvat sum decides. When it is zero or negative the whole row is dropped,
            // its cess amounts included.
            if (!(d.cenvat > 0))
                continue;
            // The ER-1 prints the rate it grouped by. The ER-6 has only 0 there, so its Cenvat
            // rate comes from the first invoice, as the two cess rates do in both returns.
            duty.add({entry, rt::Variant(double(heading)), d.cenvat, d.edamt, d.hedamt,
                      rateText(rt::Variant(er1 ? d.rate : d.rates[0])), rateText(rt::Variant(d.rates[1])),
                      rateText(rt::Variant(d.rates[2])), rt::Variant(m.first)});
        }
    }
    // Nothing has been inserted until this point. The rows of all headings go out together, 100 to
    // a statement.
    clearances.write(cn);
    duty.write(cn);
}

// ---- Step 5: duty totals -----------------------------------------------------------------------

void dutyTotals(data::Connection &cn, const ReturnMonth &m, std::int32_t entry)
{
    // Takes the lowest code among headings named scrap in any letter case. When there is none the
    // value is 0, and the sum below then leaves out only a heading 0.
    const double scrap = number(cn.scalar(QStringLiteral("SELECT ChptCode FROM ChptMast WHERE ChptName = 'scrap' COLLATE NOCASE "
                                                         "ORDER BY ChptCode LIMIT 1")));
    double sums[3] = {};
    {
        // Reads the duty rows of the step before, so this has to run after clearancesAndDuty for
        // the same entry. Scrap's duty stays out of the totals but keeps its own row.
        data::Recordset rs(cn, QStringLiteral("SELECT SUM(cenvatpay), SUM(edpay), SUM(hedpay) FROM temp.tmperdetl2 "
                                              "WHERE entryno = ? AND chptcode <> ?"),
                           {entry, scrap});
        if (!rs.EOF())
            for (int i = 0; i < 3; ++i)
                sums[i] = number(rs.value(i));
    }
    cn.execute(QStringLiteral("DELETE FROM temp.tmperdetl3 WHERE entryno = ?"), {entry});
    // The same three sums go into both sets of columns.
    cn.execute(QStringLiteral("INSERT INTO temp.tmperdetl3 (entryno, period, cenvat, edcess, hedcess, sumcenvat, sumedcess, "
                              "sumhedcess) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {entry, m.text, sums[0], sums[1], sums[2], sums[0], sums[1], sums[2]});
}

// ---- Step 6: duty paid and account balances ----------------------------------------------------

void dutyPaid(data::Connection &cn, ReturnKind kind, const ReturnMonth &m, std::int32_t entry, const PlaMonth &pla,
              const CreditSums &credit)
{
    // Only the month's first combined debit counts here, by date and then by entry number. Its
    // balances are used, not a sum over several debits.
    data::Recordset debit(cn, QStringLiteral("SELECT CenVatBal, CessBal, CenvatHighCessBal, CapBalance, CapBalanceCess, "
                                             "CapHighCessBal, cvdcr, ServiceBalance, ServiceBalanceCess, SeviceBalHighCess "
                                             "FROM CADEBIT WHERE chlndt >= ?1 AND chlndt < ?2 ORDER BY chlndt, EntryNo LIMIT 1"),
                          window(m));
    cn.execute(QStringLiteral("DELETE FROM temp.tmperdetl6 WHERE entryno = ?"), {entry});
    // The positions follow the INSERT's columns: the entry, three Cenvat amounts, CVD, three
    // service amounts, three PLA debits, the challan number and its date. Without a debit the
    // first three amounts stay 0 and the rest stay Null.
    data::Params row{entry, 0.0, 0.0, 0.0, rt::Variant::null(), rt::Variant::null(), rt::Variant::null(), rt::Variant::null(),
                     rt::Variant::null(), rt::Variant::null(), rt::Variant::null(), rt::Variant::null(), rt::Variant::null()};
    if (!debit.EOF()) {
        // Remains zero for the ER-6, which takes nothing off the balances.
        double less[3] = {};
        if (kind == ReturnKind::ER1) {
            // The month's purchase rejections and the credit utilized for other payments.
            const Heads &rej = credit.sum[CreditSums::Rejections], &other = credit.sum[CreditSums::OtherPayments];
            less[0] = rej.basic + other.basic;
            less[1] = rej.cess + other.cess;
            less[2] = rej.highCess + other.highCess;
        }
        // Adds the Cenvat balance and the capital goods balance of the same head, then takes off
        // the rejections and other payments. With 500, 200 and 50 the row gets 650. Columns 0 to 2
        // and 3 to 5 of the query must therefore keep the same order of heads.
        for (int i = 0; i < 3; ++i)
            row[1 + i] = number(debit.value(i)) + number(debit.value(3 + i)) - less[i];
        // Copied as read, without number(), so that a Null in the debit stays Null in the return.
        for (int i = 0; i < 4; ++i)
            row[4 + i] = debit.value(6 + i);
    }
    // Without a PLA debit in the month the challan columns stay Null too, even when there was a
    // deposit. With one, the amounts come from the first debit challan but the number and date
    // from the first deposit.
    if (pla.hasDebit) {
        row[8] = pla.firstDebit.basic;
        row[9] = pla.firstDebit.cess;
        row[10] = pla.firstDebit.highCess;
        row[11] = number(pla.challan);
        // No deposit, or a deposit without its date: no challan date.
        if (!pla.challanDate.isNull() && !pla.challanDate.isEmpty())
            row[12] = rt::Variant(pla.challanDate.toDate());
    }
    cn.execute(QStringLiteral("INSERT INTO temp.tmperdetl6 (entryno, cenvatcr, edcesscr, hedcess, CVD, SERVTAX, SERED, SERHED, "
                              "placenvatdr, plaedcessdr, plahedcessdr, GAR_challan_no, challan_Date) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               row);
}

// ---- Step 7: other payments --------------------------------------------------------------------

PlaMonth plaMonth(data::Connection &cn, const ReturnMonth &m)
{
    // Payment terms compare exactly, letter case and blanks included. A debit that is not an
    // "Other Interest Payments" one counts with the "Not Applicable" debits, whatever its term, so
    // the row's PLA closes at the next month's opening. The first debit challan's sums and the
    // first deposit's challan come beside the month's sums, each Null without one.
    const QString month = QStringLiteral("entrydate >= ?1 AND entrydate < ?2");
    // Nine sums are built, three amounts for each of three conditions, named s0 to s8 in the order
    // they are read back: deposits, then debits without other interest, then other interest.
    // COALESCE puts a debit with no payment term in the second set.
    QStringList sums;
    for (const QString &when : {QStringLiteral("trantype = 1"),
                                QStringLiteral("trantype = 0 AND COALESCE(PaymentTerm, '') <> 'Other Interest Payments' "
                                               "COLLATE BINARY"),
                                QStringLiteral("trantype = 0 AND PaymentTerm = 'Other Interest Payments' COLLATE BINARY")})
        for (const char *amount : {"cenvatcr", "edcesscr", "hedcess"})
            sums << QStringLiteral("SUM(CASE WHEN %1 THEN %2 END) AS s%3").arg(when, QLatin1String(amount)).arg(sums.size());
    // The sums have no GROUP BY, so they give one row even for an empty month, and the LEFT JOINs
    // on 1 = 1 keep it when there is no debit or deposit. The first debit challan is a group by
    // number and date, so a challan entered in several rows is added up.
    data::Recordset rs(cn, QStringLiteral("SELECT s.*, d.found, d.c, d.e, d.h, f.challan, f.day FROM "
                                          "(SELECT %1 FROM PLACr WHERE %2) s "
                                          "LEFT JOIN (SELECT 1 AS found, SUM(cenvatcr) AS c, SUM(edcesscr) AS e, SUM(hedcess) AS h "
                                          "FROM PLACr WHERE trantype = 0 AND %2 GROUP BY GAR7ChNo, Date1 "
                                          "ORDER BY GAR7ChNo, Date1 LIMIT 1) d ON 1 = 1 "
                                          "LEFT JOIN (SELECT GAR7ChNo AS challan, Date1 AS day FROM PLACr WHERE trantype = 1 AND %2 "
                                          "ORDER BY entrydate, entryno LIMIT 1) f ON 1 = 1")
                               .arg(sums.join(QStringLiteral(", ")), month),
                       window(m));
    PlaMonth p;
    if (rs.EOF())
        return p;
    // Reads three neighbouring columns as basic, cess and higher cess. The starts 0, 3, 6 and 10
    // used below depend on the select list, where column 9 is the mark of a found debit.
    const auto heads = [&](int at) { return Heads{number(rs.value(at)), number(rs.value(at + 1)), number(rs.value(at + 2))}; };
    p.deposits = heads(0);
    p.notApplicable = heads(3);
    p.otherInterest = heads(6);
    // The mark is the constant 1 from the joined query, so Null can only mean that the month has
    // no debit. The amounts could not show this, as they may be Null or 0 in a real debit.
    p.hasDebit = !rs.value(9).isNull();
    p.firstDebit = heads(10);
    // Number and date stay variants, so the later steps can still tell a missing one from a value.
    p.challan = rs.value(13);
    p.challanDate = rs.value(14);
    return p;
}

// Stores the PLA opening, the deposits and the two classes of debit side by side, each by its
// three heads. No closing is worked out here.
void otherPayments(data::Connection &cn, std::int32_t entry, const Accounts &opening, const PlaMonth &pla)
{
    const Heads &o = opening.pla;
    // The values are bound by position and must keep the order of the INSERT's columns. The last
    // three end in 10, 2 and 1 and take the basic duty, the cess and the higher cess.
    const data::Params row{entry,
                           o.basic,
                           o.cess,
                           o.highCess,
                           pla.deposits.basic,
                           pla.deposits.cess,
                           pla.deposits.highCess,
                           pla.notApplicable.basic,
                           pla.notApplicable.cess,
                           pla.notApplicable.highCess,
                           pla.otherInterest.basic,
                           pla.otherInterest.cess,
                           pla.otherInterest.highCess};
    cn.execute(QStringLiteral("DELETE FROM temp.tmperdetl7 WHERE ENTRYNO = ?"), {entry});
    cn.execute(QStringLiteral("INSERT INTO temp.tmperdetl7 (ENTRYNO, opcenvat, opedcess, ophedcess, cenvatcr, edcesscr, hedcess, "
                              "cenvatdr, edcessdr, hedcessdr, OtherInterest10, OtherInterest2, OtherInterest1) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               row);
}

// ---- Step 8: the Cenvat credit account ---------------------------------------------------------

QString rejectionLists(data::Connection &cn, const ReturnMonth &m)
{
    const QString breakLine = QStringLiteral("\r\n");
    QString text = QStringLiteral("Purchase rejection Invoice no and date :");
    // Both lists run through this one query, with the condition joined in as SQL text. It must
    // stay a fixed literal, as it is in the two calls below.
    const auto list = [&](const QString &condition) {
        data::Recordset rs(cn, QStringLiteral("SELECT chlnno, chlndt FROM InvHead WHERE chlndt >= ?1 AND chlndt < ?2 AND ") +
                                   condition + QStringLiteral(" ORDER BY chlndt, ENTRYNO"),
                           window(m));
        for (; !rs.EOF(); rs.MoveNext()) {
            // Each entry is put between two line breaks, such as "101-05/03/2024", so two entries
            // have a blank line between them. A missing date leaves the number and the dash.
            const rt::Variant date = rs.value(1);
            text += breakLine + numberText(rs.value(0)) + QStringLiteral("-") +
                    (date.isNull() || date.isEmpty() ? QString() : rt::Format(date, QStringLiteral("dd/mm/yyyy"))) + breakLine;
        }
    };
    // The two lists are added to the same text, so the order of the calls is the order on the
    // return, each below its own caption.
    list(QStringLiteral("invtype = 'Purchaserejection'"));
    text += breakLine + QStringLiteral("utilized for other Payment =");
    list(QStringLiteral("CT = 'R&D 5%'"));
    return text;
}

CreditSums creditSums(data::Connection &cn, const ReturnMonth &m)
{
    // The month's sums over the document heads, one pass: the credits of supplier bills by the
    // party's supplier type, the combined debit's rows, the rejections and the other payments.
    // Every input bill counts, as the registers and the carried balances count it: a dealer's
    // as a dealer's, any other supplier's as a manufacturer's. A capital-goods bill of any
    // supplier earns half of each duty in whole rupees, bill by bill.
    const QString bill = QStringLiteral("h.exciseflag = 1 AND h.purchasetype = ");
    const QString manufacturer = QStringLiteral("p.supptype = 'Manufacturer'");
    const QString dealer = QStringLiteral("p.supptype = 'I or IInd Dealer'");
    // The order is that of the CreditSums indexes, and the results are stored by position, so a
    // condition moved here would put its sums under another name. In the first one COALESCE lets a
    // bill whose party or supplier type is missing count as a manufacturer's.
    const QStringList conditions = {
        QStringLiteral("COALESCE(p.supptype, '') <> 'I or IInd Dealer' AND ") + bill + QStringLiteral("'Cenvat'"),
        dealer + QStringLiteral(" AND ") + bill + QStringLiteral("'Cenvat'"),
        bill + QStringLiteral("'Capital Goods'"),
        QStringLiteral("h.exciseflag = 2 AND h.excisetype = 'CenCr'"),
        QStringLiteral("h.exciseflag = 2 AND h.purchasetype = 'Capital Goods'"),
        QStringLiteral("h.invtype = 'Purchaserejection'"),
        QStringLiteral("h.payment = 'utilized for other Payment'"),
    };
    enum { Manufacturer = CreditSums::Manufacturer, Dealer = CreditSums::Dealer, CenvatDebit = CreditSums::CenvatDebit };
    QStringList columns;
    // Gives 21 columns, three for each of seven conditions. For capital goods, halving happens
    // inside the SUM, so each bill is rounded by itself: two bills of 101 give 51 + 51 = 102,
    // where half of their total would be 101. Dividing by 2.0 avoids the whole-number division
    // SQLite would do on integers.
    for (int i = 0; i < int(conditions.size()); ++i)
        for (const char *amount : {"cenvat", "edamt", "hedamt"})
            columns << (i == CreditSums::Capital
                            ? QStringLiteral("SUM(CASE WHEN %1 THEN round(COALESCE(h.%2, 0) / 2.0) END)")
                            : QStringLiteral("SUM(CASE WHEN %1 THEN h.%2 END)"))
                           .arg(conditions[i], QLatin1String(amount));
    // Four CVD sums follow as columns 21 to 24. They are not halved, and the one for capital goods
    // takes only suppliers typed exactly as manufacturer, unlike the capital duty sums, which take
    // any supplier.
    columns << QStringLiteral("SUM(CASE WHEN %1 THEN h.cvd END)").arg(conditions[Manufacturer])
            << QStringLiteral("SUM(CASE WHEN %1 THEN h.cvd END)").arg(conditions[Dealer])
            << QStringLiteral("SUM(CASE WHEN %1 AND %2 THEN h.cvd END)").arg(manufacturer, bill + QStringLiteral("'Capital Goods'"))
            << QStringLiteral("SUM(CASE WHEN %1 THEN h.cvd END)").arg(conditions[CenvatDebit]);
    CreditSums c;
    {
        // The WHERE narrows the pass to heads that at least one condition can accept. A new
        // condition needs its documents admitted here as well, or its sum would stay 0. The LEFT
        // JOIN keeps documents whose party is not in the master.
        data::Recordset rs(cn, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                   QStringLiteral(" FROM InvHead h LEFT JOIN PartyMaster p ON p.partycode = h.partycode "
                                                  "WHERE h.chlndt >= ?1 AND h.chlndt < ?2 AND (h.exciseflag IN (1, 2) "
                                                  "OR h.invtype = 'Purchaserejection' OR h.payment = 'utilized for other Payment')"),
                           window(m));
        if (!rs.EOF()) {
            // Condition i starts at column 3 * i, so the last of the seven ends at column 20.
            for (int i = 0; i < 7; ++i)
                c.sum[i] = {number(rs.value(3 * i)), number(rs.value(3 * i + 1)), number(rs.value(3 * i + 2))};
            for (int i = 0; i < 4; ++i)
                c.cvd[i] = number(rs.value(21 + i));
        }
    }
    return c;
}

void cenvatCreditAccount(data::Connection &cn, ReturnKind kind, const ReturnMonth &m, std::int32_t entry,
                         const Accounts &o, const CreditSums &credit)
{
    // These positions index credit.sum directly and must stay in the order creditSums fills it.
    enum { Manufacturer, Dealer, Capital, CenvatDebit, CapitalDebit, Rejections, OtherPayments };
    const Heads(&sum)[7] = credit.sum;
    const double(&cvd)[4] = credit.cvd;
    // Half of each capital-goods bill's duty in whole rupees, in both returns.
    const Heads capital = sum[Capital];

    // Service tax is not part of the document head sums, so its credit and its debit are read here
    // from their own tables.
    Heads service, serviceDebit;
    {
        data::Recordset rs(cn, QStringLiteral("SELECT SUM(txtdebser), SUM(txtdebcess), SUM(txtdebhighcess) FROM ServiceTaxCr "
                                              "WHERE EntryDate >= ?1 AND EntryDate < ?2"),
                           window(m));
        if (!rs.EOF())
            service = {number(rs.value(0)), number(rs.value(1)), number(rs.value(2))};
    }
    {
        // All combined debits of the month are added, whereas dutyPaid reads only the first one.
        data::Recordset rs(cn, QStringLiteral("SELECT SUM(ServiceDebit), SUM(ServiceDebitCess), SUM(ServiceDebitHighCess) "
                                              "FROM CADEBIT WHERE chlndt >= ?1 AND chlndt < ?2"),
                           window(m));
        if (!rs.EOF())
            serviceDebit = {number(rs.value(0)), number(rs.value(1)), number(rs.value(2))};
    }

    const Heads &manf = sum[Manufacturer], &stage = sum[Dealer], &debit = sum[CenvatDebit], &rej = sum[Rejections],
                &other = sum[OtherPayments], &capDebit = sum[CapitalDebit];
    // One Cenvat credit account of inputs and capital goods: it opens at both balances, so its
    // closing is the next month's opening whatever credit the capital goods earned.
    const Heads opening{o.cenvat.basic + o.capital.basic, o.cenvat.cess + o.capital.cess,
                        o.cenvat.highCess + o.capital.highCess};
    // Opening plus the three kinds of credit: 1000 with 200 from manufacturers, 50 from capital
    // goods and 100 from dealers makes 1350. Debits come off only in the closing balances below.
    const Heads total{opening.basic + manf.basic + capital.basic + stage.basic,
                      opening.cess + manf.cess + capital.cess + stage.cess,
                      opening.highCess + manf.highCess + capital.highCess + stage.highCess};
    const Heads serviceTotal{o.service.basic + service.basic, o.service.cess + service.cess,
                             o.service.highCess + service.highCess};
    // Only the ER-1 carries the text of rejections and other payments. The ER-6 stores Null and
    // does not run its two queries.
    const rt::Variant lists = kind == ReturnKind::ER1 ? rt::Variant(rejectionLists(cn, m)) : rt::Variant::null();

    // Each column stands beside its value, so the statement below cannot pair them wrongly. The
    // credit used is the debit less rejections and other payments, which have columns of their
    // own, while the closing takes off the whole debit. With a total of 1350, a debit of 300,
    // rejections of 20 and other payments of 30, the credit used is 250 and the closing 1050.
    const std::vector<std::pair<const char *, rt::Variant>> values = {
        {"entryno", entry},
        {"period", m.text},
        {"opbalcenvat", opening.basic},
        {"opbaledcess", opening.cess},
        {"opbalhedcess", opening.highCess},
        {"OPCVD", o.cvd},
        {"opbalsertax", o.service.basic},
        {"opbalseredcess", o.service.cess},
        {"opbalserhedcess", o.service.highCess},
        {"cravailincenvat_manf", manf.basic},
        {"cravailinedcess_manf", manf.cess},
        {"cravailinhedcess_manf", manf.highCess},
        {"cravailinsertax_manf", service.basic},
        {"cravailinseredcess_manf", service.cess},
        {"cravailinserhedcess_manf", service.highCess},
        {"cravailincenvat_stage", stage.basic},
        {"cravailinedcess_stage", stage.cess},
        {"cravailinhedcess_stage", stage.highCess},
        {"cravailinsertaxt_stage", 0.0},
        {"cravailinseredcess_stage", 0.0},
        {"cravailinserhedcess_stage", 0.0},
        {"cravailcapcenvat", capital.basic},
        {"cravailcapedcess", capital.cess},
        {"cravailcaphedcess", capital.highCess},
        {"cravailcapsertax", 0.0},
        {"cravailcapseredcess", 0.0},
        {"cravailcapserhedcess", 0.0},
        {"cvd_imported_inputs", 0.0},
        {"cvdman", cvd[0]},
        {"cvddel", cvd[1]},
        {"cvdcap", cvd[2]},
        {"purchasereturn1", rej.basic},
        {"purchasereturn2", rej.cess},
        {"purchasereturn3", rej.highCess},
        {"oterpay10", other.basic},
        {"oterpay2", other.cess},
        {"oterpay1", other.highCess},
        {"CHLNNODATE", lists},
        {"cvd_imported_capital", cvd[3]},
        {"totcravailcenvat", total.basic},
        {"totcravailedcess", total.cess},
        {"totcravailhedcess", total.highCess},
        {"totcravailsertax", serviceTotal.basic},
        {"totcravailseredcess", serviceTotal.cess},
        {"totcravailserhedcess", serviceTotal.highCess},
        {"cruticenvat", debit.basic - (rej.basic + other.basic)},
        {"crutiedcess", debit.cess - (rej.cess + other.cess)},
        {"crutihedcess", debit.highCess - (rej.highCess + other.highCess)},
        {"crutisertax", serviceDebit.basic},
        {"crutiseredcess", serviceDebit.cess},
        {"crutiserhedcess", serviceDebit.highCess},
        {"clbalcenvat", total.basic - debit.basic},
        {"clbaledcess", total.cess - debit.cess},
        {"clbalhedcess", total.highCess - debit.highCess},
        {"clbalsertax", serviceTotal.basic - serviceDebit.basic},
        {"clbalseredcess", serviceTotal.cess - serviceDebit.cess},
        {"clbalserhedcess", serviceTotal.highCess - serviceDebit.highCess},
        {"CAPUTI", capDebit.basic},
        {"CAPEDUTI", capDebit.cess},
        {"CAPHEDUTI", capDebit.highCess},
    };
    QStringList names, marks;
    data::Params params;
    // Names, marks and values grow together, so a new column needs only a new pair in the list.
    for (const auto &[name, value] : values) {
        names << QLatin1String(name);
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    cn.execute(QStringLiteral("DELETE FROM temp.tmperdetl4 WHERE entryno = ?"), {entry});
    cn.execute(QStringLiteral("INSERT INTO temp.tmperdetl4 (%1) VALUES (%2)").arg(names.join(QStringLiteral(", ")),
                                                                                 marks.join(QStringLiteral(", "))),
               params);
}

// ---- The build ---------------------------------------------------------------------------------

std::int32_t buildReturn(data::Connection &cn, ReturnKind kind, const ReturnMonth &m, std::int32_t company)
{
    // One state of the company read, and only the connection's TEMP work tables written: nested in
    // the caller's transaction when there is one.
    data::Transaction t(cn, data::Transaction::WorkTablesOnly{});
    // What several steps read of the company's tables is read once: the build writes only its
    // work tables, so every step would read the same.
    const Accounts opening = accountsBefore(cn, m.first);
    // Shared by the head, the duty paid and the other payments, so all three show the same
    // deposits and challan.
    const PlaMonth pla = plaMonth(cn, m);
    // The ER-1's duty paid and the credit account both take rejections and other payments from
    // these sums, so the two cannot disagree.
    const CreditSums credit = creditSums(cn, m);
    // Passing the opening selects the overload that does not read the balances again.
    monthCenvatValues(cn, m, opening);
    // Comes before the detail steps because they need its entry number.
    const std::int32_t entry = returnHead(cn, m, company, pla);
    clearancesAndDuty(cn, kind, m, entry);
    dutyTotals(cn, m, entry);
    dutyPaid(cn, kind, m, entry, pla, credit);
    otherPayments(cn, entry, opening, pla);
    cenvatCreditAccount(cn, kind, m, entry, opening, credit);
    // Reached only when all steps have returned. A failure in one of them leaves before the
    // commit.
    t.commit();
    return entry;
}

// Covers invoice entries of every invtype, not just the "EI" ones the return itself reads.
InvoiceRange invoiceRange(data::Connection &cn, const ReturnMonth &m)
{
    data::Recordset rs(cn, QStringLiteral("SELECT MIN(chlnno), MAX(chlnno) FROM InvHead WHERE entrytype = 'Invoice' "
                                          "AND chlndt >= ?1 AND chlndt < ?2"),
                       window(m));
    // MIN and MAX give one row even when the month has no invoice. Both are then Null, and
    // numberText turns them into empty texts.
    if (rs.EOF())
        return {};
    return {numberText(rs.value(0)), numberText(rs.value(1))};
}

} // namespace excise

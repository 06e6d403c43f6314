/*
 * Turns a bill into material lines with rates and stock, and stores, reads back and deletes the
 * production entries made from such lines. explodeForEntry reads the bill, the rates and the stock
 * once, and scaleExplosion works out the quantities from them without the database. saveWipEntry
 * checks the figures first and does the rest in one transaction: head, old lines out, stock check,
 * new lines, commit. A refusal on the way returns before the commit. Changing and deleting an
 * entry take the same document lock before reading it. In the item, party and process lookups,
 * code 0 means none found.
 */
#include "production/wipentry.h"
#include "common/savelocks.h"

#include "common/bookamounts.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/stockkinds.h"
#include "common/stockonhand.h"
#include "production/materiallines.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace production {

namespace {

double num(const rt::Variant &v) { return v.toDoubleOr(0); }

// A query that finds no row gives 0, which callers take as "not found"; a real code therefore has
// to be other than 0.
std::int32_t code(data::Connection &cn, const QString &sql, const data::Params &params)
{
    return std::int32_t(cn.scalar(sql, params).toDoubleOr(0));
}

// Part number and description must both match. Only the arguments are trimmed, not the stored
// columns.
std::int32_t itemCode(data::Connection &cn, const QString &partNo, const QString &description)
{
    return code(cn, QStringLiteral("select ProductCode from ProductMaster where PartNo=? and Description=?"),
                {rt::Trim(partNo), rt::Trim(description)});
}

// The items of the lines by part number and description (0 for none), a hundred to a statement.
std::vector<std::int32_t> itemCodes(data::Connection &cn, const std::vector<const WipLine *> &lines)
{
    // Each line binds two parameters, so a statement carries at most 200. For 250 lines there are
    // three statements, of 100, 100 and 50 lines.
    constexpr size_t PerStatement = 100;
    std::vector<std::int32_t> codes;
    for (size_t first = 0; first < lines.size(); first += PerStatement) {
        const size_t last = std::min(lines.size(), first + PerStatement);
        QString sql = QStringLiteral("select ");
        data::Params params;
        for (size_t i = first; i < last; ++i) {
            if (i > first)
                sql += QLatin1Char(',');
            sql += QLatin1String("(select ProductCode from ProductMaster where PartNo=? and Description=?)");
            params.push_back(rt::Trim(lines[i]->partNo));
            params.push_back(rt::Trim(lines[i]->description));
        }
        data::Recordset rs(cn, sql, params);
        for (size_t i = first; i < last; ++i)
            codes.push_back(rs.EOF() ? 0 : std::int32_t(num(rs.value(int(i - first)))));
    }
    return codes;
}

std::int32_t partyCode(data::Connection &cn, const QString &name)
{
    if (rt::Trim(name).isEmpty())
        return 0;
    return code(cn, QStringLiteral("select partycode from PartyMaster where partyname=?"), {name});
}

QString plainNumber(double v) { return rt::CStr(v); }

// Two saves that check one item's stock before drawing on it must not check side by side, each
// missing what the other takes: the items' locks, in code order, before the stock is read.
void lockItems(data::Connection &cn, const std::vector<std::int32_t> &items)
{
    // The set both sorts and removes repeats: items 7, 3, 7 give the names item:3 and item:7. With
    // one common order, two saves sharing items cannot each hold a lock the other waits for.
    QStringList names;
    for (std::int32_t item : std::set<std::int32_t>(items.begin(), items.end()))
        names << QStringLiteral("item:%1").arg(item);
    data::lockFor(cn, names);
}

// A quantity as the checks compare and show it: six decimals, so 0.3 - 0.1 - 0.2 is 0 and a
// shortage reads -0.1, not the binary sum's -0.0999999999999996.
double quantityOf(double v)
{
    const double q = std::round(v * 1e6) / 1e6;
    // A tiny negative such as -0.0000004 rounds to minus zero, which compares equal to 0;
    // returning a plain 0.0 keeps a minus sign out of the text.
    return q == 0 ? 0.0 : q;
}

// The lowest stock of each material from `date` on: its stock on hand at the date and after each
// later issue of it, so a batch dated back cannot leave a later day below nothing. One statement
// per issuing kind finds the days, for every material at once.
std::map<std::int32_t, double> lowestStockFrom(data::Connection &cn, const std::vector<std::int32_t> &materials,
                                               const rt::Date &date)
{
    std::map<std::int32_t, double> lowest = stock::onHandOf(cn, materials, date);
    const std::set<std::int32_t> distinct(materials.begin(), materials.end());
    if (distinct.empty())
        return lowest;
    QStringList marks;
    // The search starts on the following day, because the stock on hand at the date already covers
    // the date itself. This parameter must stay first: the query names it ?1, and the material
    // marks take the numbers after it.
    data::Params params{rt::Variant(rt::Date(date.datePart().serial() + 1))};
    for (std::int32_t m : distinct) {
        marks << QStringLiteral("?");
        params.push_back(m);
    }
    std::map<std::int32_t, std::set<double>> days;
    for (const stock::MovementKind &kind : stock::movementKinds()) {
        // Only an issue can bring stock down, so the lowest point is either the starting date or a
        // day with an issue. Days with receipts alone need no look.
        if (kind.side != stock::Side::Issue)
            continue;
        const stock::ItemPass pass = stock::linesFirst(kind);
        data::Recordset rs(cn, QStringLiteral("select distinct %1, %2 from %3 where %2 >= ?1 and %1 in (%4) and (%5)")
                                   .arg(QLatin1String(kind.item), pass.date, pass.from, marks.join(QLatin1Char(',')), pass.filter),
                           params);
        // The time of day is cut off and the set merges equal days, so several issues on one day
        // cost one stock reading.
        for (; !rs.EOF(); rs.MoveNext())
            if (!rs.value(1).isNull())
                days[std::int32_t(num(rs.value(0)))].insert(rs.value(1).toDate().datePart().serial());
    }
    // With 10 on hand at the date, 6 after the first later issue and 9 after the next one, the
    // result is 6: taking more than that now would put the middle day below zero. This costs one
    // stock query for each material and day.
    for (const auto &[m, dates] : days)
        for (double day : dates)
            lowest[m] = std::min(lowest[m], stock::onHandOf(cn, {m}, rt::Date(day)).at(m));
    return lowest;
}

// Each material's rate of the month the financial year ends in, else its own rate: one
// statement for all of them.
std::map<std::int32_t, double> materialRates(data::Connection &cn, const std::vector<std::int32_t> &materials)
{
    std::map<std::int32_t, double> rates;
    if (materials.empty())
        return rates;
    const rt::Date end = run::YearEndDate;
    // The month is a half-open range, from its first day up to but not including the first of the
    // next month, so rows with a time on the last day count. A year ending 31 March gives 1 March
    // to 1 April; one ending in December runs to 1 January of the next year.
    const rt::Date first = rt::Date::fromYmd(end.year(), end.month(), 1);
    const rt::Date last = rt::Date::fromYmd(end.month() == 12 ? end.year() + 1 : end.year(),
                                            end.month() == 12 ? 1 : end.month() + 1, 1);
    // The codes go in as one JSON array such as [3,7], so the statement has three parameters
    // however many materials there are.
    QStringList list;
    for (std::int32_t m : materials)
        list << QString::number(m);
    data::Recordset rs(cn,
                       QStringLiteral("select w.value, (select RATE from OPDSAPRODUCT where Productcode=w.value and "
                                      "ENTRYdt>=?2 and ENTRYdt<?3 order by ENTRYdt limit 1), (select rate from "
                                      "ProductMaster where ProductCode=w.value limit 1) from (select distinct value from "
                                      "json_each(?1)) as w"),
                       {QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']'), first, last});
    for (; !rs.EOF(); rs.MoveNext()) {
        // No rate in the month and a stored rate of 0 are treated alike: both fall back to the
        // item's own rate. Each material asked for gets a map entry, even when both rates are 0,
        // and explodeForEntry relies on that when it calls at().
        double rate = rs.value(1).toDoubleOr(0);
        if (rate == 0)
            rate = rs.value(2).toDoubleOr(0);
        rates[std::int32_t(num(rs.value(0)))] = rate;
    }
    return rates;
}

// False both for a missing entry and for a wipHeader row of another type, so callers cannot touch
// rows that other screens keep in the same table.
bool isProductionRow(data::Connection &cn, std::int32_t entryNo)
{
    const rt::Variant type = cn.scalar(QStringLiteral("select type from wipHeader where EntryNO=?"), {entryNo});
    return !type.isNull() && isWipEntryType(type.toStringOr());
}

} // namespace

const QStringList &wipEntryTypes()
{
    static const QStringList types = {QStringLiteral("WIP"), QStringLiteral("MANUFACTURE SLIP"), QStringLiteral("MANUAL"),
                                      QStringLiteral("SINGLE")};
    return types;
}

bool isWipEntryType(const QString &type) { return wipEntryTypes().contains(rt::Trim(type), Qt::CaseInsensitive); }

bool isBillEntryType(const QString &type)
{
    const QString t = rt::Trim(type);
    return t.compare(QLatin1String("WIP"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("SINGLE"), Qt::CaseInsensitive) == 0;
}

// The numbering lock comes before both maximums are read. An empty table gives 1 and 1. The entry
// number is only a proposal, since saveWipEntry takes a new one for itself.
WipNumbers nextWipNumbers(data::Connection &cn)
{
    WipNumbers n;
    LockNumbering(cn, QStringLiteral("wipHeader"));
    n.entryNo = std::int32_t(cn.scalar(QStringLiteral("select max(EntryNO) from wipHeader")).toDoubleOr(0)) + 1;
    n.batch = std::int32_t(cn.scalar(QStringLiteral("select max(bno) from wipHeader")).toDoubleOr(0)) + 1;
    return n;
}

std::map<std::int32_t, double> stockForEntry(data::Connection &cn, const std::vector<std::int32_t> &items,
                                             const rt::Date &asOf, std::int32_t ownEntry)
{
    // A number that is not a stored production entry has nothing to count back, so the plain stock
    // is returned.
    if (ownEntry == 0 || !isProductionRow(cn, ownEntry))
        return stock::onHandOf(cn, items, asOf);
    // The shared query on the table without the entry's own rows: a savepoint undone at once.
    data::Transaction without(cn);
    cn.execute(QStringLiteral("delete from wipDetail where entryno=?"), {ownEntry});
    cn.execute(QStringLiteral("delete from wipHeader where EntryNO=?"), {ownEntry});
    // The stock must be read between the deletes and the rollback. If the entry had used 5 of a
    // material that now shows 12, this reading gives 17. The rollback then puts the entry's rows
    // back.
    const std::map<std::int32_t, double> onHand = stock::onHandOf(cn, items, asOf);
    without.rollback();
    return onHand;
}

// Adds up the line rates, which are per unit of product, not the amounts; the product rate
// therefore does not change with the quantity. Rates of 1.25 and 2.50 give 3.75. With no lines the
// result is 0 and an empty text.
void totalExplosion(WipExplosion &e)
{
    double sum = 0;
    QString text;
    for (const WipLine &l : e.lines) {
        sum += l.rate;
        text += l.partNo + QLatin1Char(',') + l.description + QLatin1Char('/');
    }
    e.productRate = money::halfEvenSteadied(sum);
    e.childItems = text;
}

// Keeps the first-level lines of the bill, prices them and hands them to scaleExplosion for the
// quantity. A bill number other than 0 decides alone; item and step count only when it is 0.
WipExplosion explodeForEntry(data::Connection &cn, int bill, std::int32_t item, double step, double quantity,
                             const rt::Date &asOf, std::int32_t ownEntry)
{
    WipExplosion out;
    const Explosion walked = explode(cn, bill != 0 ? TopBill::entry(bill) : TopBill::version(item, step), 1, 1);
    std::set<int> conversions;
    data::Recordset conv(cn, QStringLiteral("select EntryNO from BOMHeader where type='conversion' collate nocase"));
    for (; !conv.EOF(); conv.MoveNext())
        conversions.insert(int(num(conv.value(0))));
    // These pointers lead into walked.lines, which must stay unchanged until the lines are built.
    // A material that occurs twice in the bill stays as two lines.
    std::vector<const BillLine *> taken;
    std::vector<std::int32_t> materials;
    for (const BillLine &b : walked.lines)
        if (b.level == 1 && !conversions.count(b.entryNo)) {
            taken.push_back(&b);
            materials.push_back(b.material);
        }
    // Every material's rate and stock read at once: a round trip each on a server.
    const std::map<std::int32_t, double> rates = materialRates(cn, materials);
    const std::map<std::int32_t, double> stockOf = stockForEntry(cn, materials, asOf, ownEntry);
    for (const BillLine *b : taken) {
        WipLine l;
        l.srno = b->srno;
        l.partNo = rt::Trim(b->partNo);
        l.description = rt::Trim(b->description);
        l.unit = b->unit;
        l.bomQty = b->perUnit;
        l.material = b->material;
        // The line rate is held to four decimals: 0.125 per unit at 3.3335 is 0.4166875, kept as
        // 0.4167. The amount is later worked out from this rounded rate.
        l.rate = std::round(b->perUnit * rates.at(b->material) * 10000.0) / 10000.0;
        // At this point the figure is the full stock on hand; scaleExplosion takes the consumption
        // off, once.
        l.stock = stockOf.at(b->material);
        l.scrap = b->scrapPerUnit;
        out.lines.push_back(l);
    }
    return scaleExplosion(out, quantity);
}

// Works on a copy, so the caller can keep the explosion made for 0 and scale it again for each new
// quantity. With 20 on hand and 2 per unit, a quantity of 3 consumes 6 and leaves 14. Passing that
// result in again would take off another 6, so the input must be the one made for 0.
WipExplosion scaleExplosion(const WipExplosion &atZero, double quantity)
{
    WipExplosion out = atZero;
    for (WipLine &l : out.lines) {
        l.consumes = quantity * l.bomQty;
        l.stock -= l.consumes;
        l.amount = quantity * l.rate;
        l.scrapQty = quantity * l.scrap;
    }
    totalExplosion(out);
    return out;
}

namespace {

// The entry's quantities, rates and values as the books hold amounts: finite, within the largest
// amount, and none below zero (the stock left after the batch may be). Why not, or empty.
QString figuresRefused(const WipEntry &e)
{
    QString refusal;
    // Only the first refusal is kept; once one is set, the later checks return at once. An error
    // thrown by requireAmount is turned into refusal text here, so it does not reach the caller as
    // an exception.
    const auto check = [&](double v, const QString &what, bool signedFigure) {
        if (!refusal.isEmpty())
            return;
        try {
            books::requireAmount(v, what);
        } catch (const rt::Error &e) {
            refusal = e.description();
            return;
        }
        // Seventeen digits show the figure as it is held, so a very small negative is not
        // displayed as 0.
        if (!signedFigure && v < 0)
            refusal = QStringLiteral("%1 Cannot Be Saved: %2 Is Below Zero").arg(what, QString::number(v, 'g', 17));
    };
    check(e.quantity, QStringLiteral("Quantity"), false);
    check(e.step, QStringLiteral("Step"), false);
    check(e.rate, QStringLiteral("Rate"), false);
    check(e.value, QStringLiteral("Value"), false);
    for (const WipLine &l : e.lines) {
        // Lines with neither part number nor description are skipped here just as saveWipEntry
        // skips them, so leftover figures on an empty row do not block a save.
        if (l.partNo.isEmpty() && l.description.isEmpty())
            continue;
        const QString line = QStringLiteral("Line %1, ").arg(l.srno);
        check(l.bomQty, line + QStringLiteral("Quantity"), false);
        check(l.consumes, line + QStringLiteral("Consumption"), false);
        check(l.stock, line + QStringLiteral("Stock"), true);
        check(l.rate, line + QStringLiteral("Rate"), false);
        check(l.amount, line + QStringLiteral("Amount"), false);
        check(l.scrap, line + QStringLiteral("Scrap"), false);
        check(l.scrapQty, line + QStringLiteral("Scrap Quantity"), false);
    }
    return refusal;
}

} // namespace

// Nothing before the transaction writes, and each refusal inside it returns without a commit, even
// after the head has been written. The order of the steps matters: the stock check needs the old
// lines gone, and the party rows need the new lines inserted.
WipSave saveWipEntry(data::Connection &cn, const WipEntry &e, bool editing, bool requno)
{
    WipSave result;
    result.refusal = figuresRefused(e);
    if (!result.refusal.isEmpty())
        return result;
    const QString batchText = rt::Trim(e.batch);
    const double batch = NumericValue(batchText);
    // An empty text, a word or 12.5 is refused; 12 passes.
    if (batchText.isEmpty() || !rt::IsNumeric(rt::Variant(batchText)) || batch != std::floor(batch)) {
        result.refusal = QStringLiteral("Batch No Must Be A Whole Number");
        return result;
    }
    data::Transaction t(cn);
    std::int32_t entryNo = e.entryNo;
    QString rem = QStringLiteral("Y");
    const std::int32_t product = itemCode(cn, e.partNo, e.description);
    if (product == 0) {
        result.refusal = QStringLiteral("Item Not Found : ") + rt::Trim(e.partNo) + QStringLiteral(" / ") + rt::Trim(e.description);
        return result;
    }
    if (editing) {
        // The lock comes before the stored row is read, so the type check and the comparison below
        // see a row that no other change or delete under this lock is altering.
        data::lockFor(cn, QStringLiteral("document:wipheader:%1").arg(entryNo));
        data::Recordset old(cn, QStringLiteral("select type, rem, productcode, bno, productqty from wipHeader where EntryNO=?"),
                            {entryNo});
        if (old.EOF() || !isWipEntryType(old.value(0).toStringOr())) {
            result.refusal = QStringLiteral("Entry No. %1 Is Not A Production Entry").arg(entryNo);
            return result;
        }
        // The stored rem survives only if product, batch and quantity are all unchanged.
        // Correcting a remark keeps it, while changing the quantity from 10 to 12 sets it back to
        // "Y", as does a stored null.
        const bool same = std::int32_t(num(old.value(2))) == product && num(old.value(3)) == batch &&
                          num(old.value(4)) == e.quantity;
        if (same && !old.value(1).isNull())
            rem = old.value(1).toStringOr();
    } else {
        // The entry number alone: the batch number is the user's, and its largest is a scan.
        LockNumbering(cn, QStringLiteral("wipHeader"));
        // For a new entry the caller's number is ignored. The maximum is read under the numbering
        // lock, so two new entries cannot settle on the same number; the first one in an empty
        // table gets 1.
        entryNo = std::int32_t(cn.scalar(QStringLiteral("select max(EntryNO) from wipHeader")).toDoubleOr(0)) + 1;
    }
    // From here filled[i] and materials[i] describe the same line. Blank rows are in neither, so
    // an index into e.lines must not be used for them.
    std::vector<const WipLine *> filled;
    for (const WipLine &l : e.lines)
        if (!l.partNo.isEmpty() || !l.description.isEmpty())
            filled.push_back(&l);
    const std::vector<std::int32_t> materials = itemCodes(cn, filled);
    for (size_t i = 0; i < filled.size(); ++i) {
        if (materials[i] == 0) {
            result.refusal = QStringLiteral("Item Not Found : ") + rt::Trim(filled[i]->partNo) + QStringLiteral(" / ") +
                             rt::Trim(filled[i]->description);
            return result;
        }
    }
    const std::int32_t party = partyCode(cn, e.partyName);
    const double chapter =
        cn.scalar(QStringLiteral("select chptcode from ProductMaster where ProductCode=?"), {product}).toDoubleOr(0);
    // An unknown process is not refused; like an unknown party, it is stored as 0.
    const std::int32_t process =
        code(cn, QStringLiteral("select ProcessCode from ProcessMaster where ProcessName=?"), {e.process});
    // The order of these twenty-one values must match both the update's column list and the
    // insert's. The entry number is added last: the update uses it in its where clause, the insert
    // as EntryNO.
    const data::Params values{e.date.datePart(), product, run::CompanyCode, e.quantity, e.operatorName, process,
                              rt::Trim(e.type), chapter, std::int32_t(batch), run::LoginUserId, e.step, rem, e.rate,
                              e.value, rt::Trim(e.childItems), e.shift, e.remark, e.orderNo, party, e.productionKind,
                              rt::Trim(e.challan)};
    const QString columns = QStringLiteral("EntryDate=?, productcode=?, clientcode=?, productqty=?, oprator=?, machine=?, "
                                           "type=?, ChptCode=?, bno=?, usercode=?, txtstep=?, rem=?, rate=?, TXTTOTAMT=?, "
                                           "txtsize1=?, shift=?, reason=?, pono=?, partycode=?, productionincharge=?, mcno=?");
    data::Params params = values;
    params.push_back(entryNo);
    if (editing) {
        cn.execute(QStringLiteral("update wipHeader set ") + columns + QStringLiteral(" where EntryNO=?"), params);
    } else {
        cn.execute(QStringLiteral("insert into wipHeader (EntryDate, productcode, clientcode, productqty, oprator, machine, "
                                  "type, ChptCode, bno, usercode, txtstep, rem, rate, TXTTOTAMT, txtsize1, shift, reason, "
                                  "pono, partycode, productionincharge, mcno, EntryNO, TIMEALL) "
                                  "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   [&] {
                       // The insert alone carries one more value, the present time for TIMEALL. An
                       // update leaves the stored time as it was.
                       data::Params p = params;
                       p.push_back(rt::Date::now());
                       return p;
                   }());
    }
    EnsurePartyOpeningStock(cn, {product}, party);
    // The old lines go before the stock is checked. Otherwise a changed entry would be measured
    // against stock that its own former lines had already reduced.
    cn.execute(QStringLiteral("delete from wipDetail where entryno=?"), {entryNo});
    if (requno && rt::Trim(e.type).compare(QLatin1String("WIP"), Qt::CaseInsensitive) == 0) {
        // Taken inside the write: another desk's batch saved meanwhile is counted. The lowest
        // stock from the batch's date on must stay at 0 or above; of a material on several
        // lines, the line that takes it below is named, with what is left after it.
        lockItems(cn, materials);
        const std::map<std::int32_t, double> lowest = lowestStockFrom(cn, materials, e.date);
        // Counts the lines of each material, so that the refusal can give a line number where the
        // part number alone would be ambiguous.
        std::map<std::int32_t, int> linesOf;
        for (std::int32_t m : materials)
            ++linesOf[m];
        std::map<std::int32_t, double> taken;
        size_t i = 0;
        for (size_t row = 0; row < e.lines.size(); ++row) {
            const WipLine &l = e.lines[row];
            if (l.partNo.isEmpty() && l.description.isEmpty())
                continue;
            // The index moves on only for lines that are not blank, which keeps it in step with
            // materials while row counts every line.
            const std::int32_t m = materials[i++];
            taken[m] += l.consumes + l.scrapQty;   // the stock count issues both
            // The total runs over all lines of the material so far. With a lowest stock of 10 and
            // two lines taking 6 and 5, the first leaves 4 and passes; the second leaves -1 and is
            // refused.
            const double left = quantityOf(lowest.at(m) - taken[m]);
            if (!l.partNo.isEmpty() && left < 0) {
                result.refusal = QStringLiteral("Please  Quantity More Than Zero ") + l.partNo + QStringLiteral(" /  ") +
                                 l.description + QStringLiteral("=") + plainNumber(left) + QStringLiteral(" ");
                // The number shown is the row's place in the entry with blank rows counted, so it
                // can differ from the srno stored below.
                if (linesOf[m] > 1)
                    result.refusal += QStringLiteral("(Line %1) ").arg(row + 1);
                return result;
            }
        }
    }
    // Filled by the row callback during the insert and read afterwards, so the loop that uses it
    // has to follow insertRows.
    std::map<std::int32_t, std::vector<std::int32_t>> usedByParty;
    data::insertRows(cn,
                     QStringLiteral("insert into wipDetail (srno, entryno, MaterialProdCode, grade, weight, productqty, "
                                    "stock, rate, amount, SCRAP, SCRAPQTY, ITEMCODE, clientcode, partycode) values "),
                     QLatin1String("(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"), filled.size(),
                     [&](std::size_t i, data::Params &params) {
                         const WipLine &l = *filled[i];
                         const std::int32_t m = materials[i];
                         // A line without a party of its own takes the entry's party.
                         const std::int32_t lineParty = rt::Trim(l.partyName).isEmpty() ? party : partyCode(cn, l.partyName);
                         // Lines are numbered again from 1 without gaps, whatever srno they came
                         // with. In wipDetail, grade holds the unit, weight the quantity per unit
                         // of product, and productqty the consumption, whereas productqty in
                         // wipHeader is the quantity made.
                         params.insert(params.end(), {int(i + 1), entryNo, m, rt::Trim(l.unit), l.bomQty, l.consumes,
                                                      l.stock, l.rate, l.amount, l.scrap, l.scrapQty, product,
                                                      run::CompanyCode, lineParty});
                         usedByParty[lineParty].push_back(m);
                     });
    for (const auto &[lineParty, items] : usedByParty)
        EnsurePartyOpeningStock(cn, items, lineParty);
    // Where desks save at once, the bill of its item and version held against the bill's delete
    // (which holds its row before it asks whether an entry produced it); a bill gone meanwhile
    // leaves the entry as one saved after the delete would.
    data::holdNamedRows(cn, {{QStringLiteral("BOMHeader"), QStringLiteral("EntryNO"),
                              QStringLiteral("SELECT b.EntryNO FROM BOMHeader b JOIN wipHeader w ON b.partycode = w.productcode "
                                             "AND b.txtstep = w.txtstep WHERE w.EntryNO = ?"),
                              {entryNo}, false}});
    // Until this point the head, the lines and the party rows are all provisional; saved and the
    // entry number are set only once the commit has gone through.
    t.commit();
    result.saved = true;
    result.entryNo = entryNo;
    return result;
}

bool deleteWipEntry(data::Connection &cn, std::int32_t entryNo)
{
    data::Transaction t(cn);
    if (entryNo == 0)
        return false;
    // This is the same lock name that saveWipEntry takes when editing, so an entry cannot be
    // changed and deleted at once. The type is checked under the lock, and a row of another kind
    // is left alone.
    data::lockFor(cn, QStringLiteral("document:wipheader:%1").arg(entryNo));
    if (!isProductionRow(cn, entryNo))
        return false;
    // This must run before the deletes, because it finds the product and the materials through the
    // entry's own rows. Items already marked "Y" are not written again, and coalesce makes a null
    // mark count as not marked.
    cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where ProductCode in "
                              "(select productcode from wipHeader where EntryNO=? "
                              "union select MaterialProdCode from wipDetail where entryno=?) and coalesce(STOCKREM, '') <> 'Y'"),
               {entryNo, entryNo});
    cn.execute(QStringLiteral("delete from wipHeader where EntryNO=?"), {entryNo});
    cn.execute(QStringLiteral("delete from wipDetail where entryno=?"), {entryNo});
    t.commit();
    return true;
}

// Leaves e untouched when it returns false. The left joins keep an entry readable when its
// product, process or party is no longer in the master tables; those texts then come back empty.
bool readWipEntry(data::Connection &cn, std::int32_t entryNo, WipEntry &e)
{
    data::Recordset h(cn,
                      QStringLiteral("select h.EntryDate, h.type, p.PartNo, p.Description, h.productqty, h.oprator, "
                                     "m.ProcessName, h.bno, h.txtstep, h.rate, h.TXTTOTAMT, h.txtsize1, h.shift, h.reason, "
                                     "h.pono, y.partyname, h.productionincharge, h.mcno from wipHeader h "
                                     "left join ProductMaster p on p.ProductCode=h.productcode "
                                     "left join ProcessMaster m on m.ProcessCode=h.machine "
                                     "left join PartyMaster y on y.partycode=h.partycode where h.EntryNO=?"),
                      {entryNo});
    if (h.EOF() || !isWipEntryType(h.value(1).toStringOr()))
        return false;
    const auto s = [&](int c) { return rt::Trim(h.value(c).toStringOr()); };
    // Starting from an empty entry keeps lines from an earlier read out of the list, since the
    // lines below are appended.
    e = WipEntry{};
    e.entryNo = entryNo;
    e.date = h.value(0).toDate();
    e.type = s(1);
    e.partNo = s(2);
    e.description = s(3);
    e.quantity = num(h.value(4));
    e.operatorName = s(5);
    e.process = s(6);
    // A null batch becomes an empty text and not "0", so saving the entry again asks for a batch
    // number.
    e.batch = h.value(7).isNull() ? QString() : rt::CStr(h.value(7));
    e.step = num(h.value(8));
    e.rate = num(h.value(9));
    e.value = num(h.value(10));
    e.childItems = s(11);
    e.shift = s(12);
    e.remark = s(13);
    e.orderNo = s(14);
    e.partyName = s(15);
    e.productionKind = s(16);
    e.challan = s(17);
    data::Recordset d(cn,
                      QStringLiteral("select d.srno, p.PartNo, p.Description, d.grade, d.weight, d.productqty, "
                                     "d.MaterialProdCode, d.stock, d.rate, d.amount, d.SCRAP, d.SCRAPQTY, y.partyname "
                                     "from wipDetail d left join ProductMaster p on p.ProductCode=d.MaterialProdCode "
                                     "left join PartyMaster y on y.partycode=d.partycode where d.entryno=? order by d.srno"),
                      {entryNo});
    for (; !d.EOF(); d.MoveNext()) {
        WipLine l;
        // Columns 0 to 6 are left to readMaterialColumns and the rest are read here by position,
        // so the order of the select list must stay as it is.
        readMaterialColumns(d, l);
        l.stock = num(d.value(7));
        l.rate = num(d.value(8));
        l.amount = num(d.value(9));
        l.scrap = num(d.value(10));
        l.scrapQty = num(d.value(11));
        l.partyName = rt::Trim(d.value(12).toStringOr());
        e.lines.push_back(l);
    }
    return true;
}

} // namespace production

/*
 * Explodes a bill of material into a flat, depth-first list of lines with quantities multiplied
 * down. explode first reads the top bill's lines, then collects the own bills of the materials
 * below, one query for each level, into a map keyed by item. Walk then runs over that map in
 * memory without touching the database, so the map must be complete before the walk starts. Both
 * stages apply the same level limit, where 0 means no limit.
 */
#include "production/explosion.h"

#include "platform/data/recordset.h"

#include <QStringList>
#include <unordered_map>
#include <unordered_set>

namespace production {

namespace {

struct Line {
    int entryNo = 0;
    int srno = 0;
    int item = 0;
    int material = 0;
    QString partNo, description, unit;
    double perUnit = 0, scrapPerUnit = 0;
};

// A bill that has a header but no lines also stays at 0, because the line join returns no row for
// it.
struct Bill {
    int entryNo = 0;   // 0: the item has no bill of its own
    std::vector<Line> lines;
};

double number(const rt::Variant &v) { return v.isNull() ? 0 : v.toDouble(); }
int code(const rt::Variant &v) { return v.isNull() ? 0 : v.toLong(); }
QString text(const rt::Variant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// The columns every line query selects, after the bill's entry number and item.
const QString LineColumns = QStringLiteral(
    "d.srno, d.MaterialProdCode, d.grade, d.weight, d.SCRAP, p.PartNo, p.Description");
// The inner join drops headers without lines. The left join keeps a line whose material is not in
// ProductMaster, with its part number and description empty.
const QString LineJoins = QStringLiteral(
    "JOIN BOMDetail d ON d.entryno = h.EntryNO LEFT JOIN ProductMaster p ON p.ProductCode = d.MaterialProdCode");

// Reads by position: the query must select the bill's entry number, then the item, then
// LineColumns in its written order.
Line lineOf(const data::Recordset &rs)
{
    Line l;
    l.entryNo = code(rs.value(0));
    l.item = code(rs.value(1));
    l.srno = code(rs.value(2));
    l.material = code(rs.value(3));
    l.unit = text(rs.value(4));
    l.perUnit = number(rs.value(5));
    l.scrapPerUnit = number(rs.value(6));
    l.partNo = text(rs.value(7));
    l.description = text(rs.value(8));
    return l;
}

// The own bills of the items, their lines in line order, read in one statement: the highest
// version of each item that is not a conversion (the later bill when two share it).
void readOwnBills(data::Connection &connection, const std::vector<int> &items, std::unordered_map<int, Bill> &bills)
{
    QStringList list;
    for (int item : items) {
        list << QString::number(item);
        // Each asked item gets an entry even when no bill is found, so explode does not ask for it
        // again on a deeper level.
        bills[item] = Bill{};
    }
    // The items travel as one JSON array parameter, such as [12,40], so the statement stays the
    // same for any number of them. The test for a null type is needed because a comparison with
    // NULL is not true and would drop those bills. With version 1 in entry 40 and version 3 in
    // entries 52 and 60, entry 60 is chosen.
    data::Recordset rs(connection,
                       QStringLiteral("WITH wanted(item) AS (SELECT DISTINCT value FROM json_each(?)), "
                                      "chosen(item, bill) AS (SELECT w.item, (SELECT b.EntryNO FROM BOMHeader b "
                                      "WHERE b.partycode = w.item AND (b.type IS NULL OR b.type <> 'conversion') "
                                      "ORDER BY b.txtstep DESC, b.EntryNO DESC LIMIT 1) FROM wanted w) "
                                      "SELECT h.EntryNO, c.item, %1 FROM chosen c JOIN BOMHeader h ON h.EntryNO = c.bill "
                                      "%2 ORDER BY h.EntryNO, d.srno")
                           .arg(LineColumns, LineJoins),
                       {QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']')});
    for (; !rs.EOF(); rs.MoveNext()) {
        Line l = lineOf(rs);
        Bill &b = bills[l.item];
        b.entryNo = l.entryNo;
        b.lines.push_back(std::move(l));
    }
}

// Holds references only, so the bill map and the output list must outlive it, and the map must not
// change during the walk.
class Walk {
public:
    Walk(const std::unordered_map<int, Bill> &bills, int levels, std::vector<BillLine> &out)
        : m_bills(bills), m_levels(levels), m_out(out)
    {
    }

    void lines(const std::vector<Line> &bill, int level, double quantity, std::unordered_set<int> &path)
    {
        for (const Line &l : bill) {
            BillLine b;
            b.level = level;
            b.entryNo = l.entryNo;
            b.srno = l.srno;
            b.item = l.item;
            b.material = l.material;
            b.partNo = l.partNo;
            b.description = l.description;
            b.unit = l.unit;
            b.perUnit = l.perUnit;
            b.scrapPerUnit = l.scrapPerUnit;
            // Takes 20 of a material at 2 per unit when the item above needs 10; a line under that
            // material at 0.5 per unit then takes 10. Scrap is worked out from the item's quantity
            // and is not added to what goes down.
            b.quantity = quantity * l.perUnit;
            b.scrap = quantity * l.scrapPerUnit;
            b.onPath = path.count(l.material) != 0;
            const Bill *own = nullptr;
            if (!b.onPath && (m_levels == 0 || level < m_levels)) {
                const auto it = m_bills.find(l.material);
                if (it != m_bills.end() && it->second.entryNo != 0)
                    own = &it->second;
            }
            b.bill = own ? own->entryNo : 0;
            const double below = b.quantity;
            m_out.push_back(std::move(b));
            if (own) {
                // The path holds only the ancestors of the current line. Removing the material
                // afterwards lets the same material open again in a sibling branch.
                path.insert(l.material);
                lines(own->lines, level + 1, below, path);
                path.erase(l.material);
            }
        }
    }

private:
    const std::unordered_map<int, Bill> &m_bills;
    int m_levels;
    std::vector<BillLine> &m_out;
};

} // namespace

Explosion explode(data::Connection &connection, const TopBill &top, double quantity, int levels)
{
    Explosion result;
    std::vector<Line> first;
    if (top.entryNo != 0) {
        data::Recordset head(connection,
                             QStringLiteral("SELECT h.partycode, p.PartNo, p.Description FROM BOMHeader h LEFT JOIN "
                                            "ProductMaster p ON p.ProductCode = h.partycode WHERE h.EntryNO = ?"),
                             {top.entryNo});
        // An unknown entry number ends here with found still false and no lines.
        if (head.EOF())
            return result;
        result.found = true;
        result.item = code(head.value(0));
        result.partNo = text(head.value(1));
        result.description = text(head.value(2));
        data::Recordset rs(connection,
                           QStringLiteral("SELECT h.EntryNO, h.partycode, %1 FROM BOMHeader h %2 WHERE h.EntryNO = ? "
                                          "ORDER BY d.srno")
                               .arg(LineColumns, LineJoins),
                           {top.entryNo});
        for (; !rs.EOF(); rs.MoveNext())
            first.push_back(lineOf(rs));
    } else {
        result.item = top.item;
        data::Recordset rs(connection,
                           QStringLiteral("SELECT h.EntryNO, h.partycode, %1 FROM BOMHeader h %2 "
                                          "WHERE h.partycode = ? AND h.txtstep = ? ORDER BY h.EntryNO, d.srno")
                               .arg(LineColumns, LineJoins),
                           {top.item, top.step});
        for (; !rs.EOF(); rs.MoveNext())
            first.push_back(lineOf(rs));
        result.found = !first.empty();
        data::Recordset item(connection,
                             QStringLiteral("SELECT PartNo, Description FROM ProductMaster WHERE ProductCode = ?"),
                             {top.item});
        if (!item.EOF()) {
            result.partNo = text(item.value(0));
            result.description = text(item.value(1));
        }
    }

    // Every item that may be opened, level by level: one statement a level.
    std::unordered_map<int, Bill> bills;
    std::vector<const std::vector<Line> *> level{&first};
    // With levels 3 this reads bills at depths 1 and 2, and with levels 1 none. Without a limit it
    // still ends on circular bills, since an item already in the map is not wanted again.
    for (int depth = 1; levels == 0 || depth < levels; ++depth) {
        std::vector<int> wanted;
        std::unordered_set<int> seen;
        for (const std::vector<Line> *lines : level)
            for (const Line &l : *lines)
                if (l.material != 0 && !bills.count(l.material) && seen.insert(l.material).second)
                    wanted.push_back(l.material);
        if (wanted.empty())
            break;
        readOwnBills(connection, wanted, bills);
        level.clear();
        // Pointers into the map stay valid while later levels add items, because unordered_map
        // does not move its elements when it grows.
        for (int item : wanted)
            level.push_back(&bills[item].lines);
    }

    // The top item starts on the path, so a line that uses it again is listed but not opened.
    std::unordered_set<int> path{result.item};
    Walk(bills, levels, result.lines).lines(first, 1, quantity, path);
    return result;
}

} // namespace production

/*
 * Shows the items with their opening quantity and value for one month in an editable grid, and
 * writes the whole grid back. fillGrid reads the masters and the month's opening rows; cellLookup
 * puts names picked from the masters into cells, and saveGrid turns those names back into codes.
 * The month comes from the date picker through pickedMonth for both reading and saving. A save
 * checks the figures, takes the item locks, deletes the month's old rows, and then writes the
 * opening rows and the item masters in batches, in that order.
 */
#include "stores/frmopening.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

using forms::MsgBox;

namespace {

// Widths and captions run in step with the grid columns, and the first ten also follow the select
// list in fillGrid. A column that is moved must move in all of these and in the ColXxx numbers.
constexpr double GridWidths[frmopening::GridColumns] = {615, 1140, 2355, 525, 1110, 525,
                                                        870, 1920, 1050, 1080, 1080, 1080};
const char *const GridCaptions[frmopening::GridColumns] = {"sr no",  "item size",  "Description", "Unit",
                                                           "group",  "rate",       "OP.QTY",      "PARTY NAME",
                                                           "tarrif no", "OP.Value", "",           ""};

// Database nulls, such as the unit name of an item without a unit, become empty cells.
QString plain(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v); }

// A cell that must read as a number: empty (0) or a whole number text.
bool isNumber(const QString &text)
{
    const QString t = rt::Trim(text);
    return t.isEmpty() || rt::IsNumeric(rt::Variant(t));
}

} // namespace

frmopening::frmopening() : OpeningScreen(QStringLiteral("frmopening")) {}

void frmopening::CreateControls()
{
    // The window closes after a successful save; a refused or failed one leaves it open with the
    // typed figures still in the grid.
    makeStrip(QStringLiteral("Opening Stock"), [this] {
        if (saveGrid())
            Unload();
    });

    make(Label2, QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("Opening Date"));
    Label2->Move(120, 900, 1300, 285);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->Move(1450, 860, 1700, 330);
    make(Command3, QStringLiteral("Command3"));
    Command3->setCaption(QStringLiteral("Refresh"));
    Command3->Move(3300, 830, 1200, 400);
    Command3->Click = [this] { fillGrid(); };
    makeProgressBar(4700);

    makeGrid(GridColumns, GridCaptions, GridWidths);
    fa->setColAlignment(ColCode, grid::flexAlignLeftCenter);
    fa->setColAlignment(ColPartNo, grid::flexAlignLeftCenter);
    fa->CellButtonClick = [this](int r, int c) { cellLookup(r, c); };
    // Codes, names and the cells filled by a lookup take no typing; the figures digits and points.
    fa->KeyPressEdit = [](int, int c, int &k) {
        if (c <= ColDescription || c == ColUnit || c == ColGroup || c == ColParty || c == ColTariff) {
            k = 0;
            return;
        }
        if (!((k >= '0' && k <= '9') || k == '.' || k == forms::vbKeyBack))
            k = 0;
    };
    AttachLookupCellKeys(*fa);
    // Moves the highlight with the cursor: the cell being left gets its normal colour back, the
    // one entered turns light. Row 0 is the heading, so a move that starts there is passed over
    // and the heading keeps its colour.
    fa->BeforeRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol, bool &) {
        if (oldRow == 0)
            return;
        fa->setCellBackColor(oldRow, oldCol, TooltipBack);
        fa->setCellBackColor(newRow, newCol, 0xFFFFC0u);
    };
}

void frmopening::Form_Load()
{
    try {
        PrepareForm(*this);
        // The picker must hold a date before fillGrid runs, because the month to load is read from
        // it.
        dtpfrom->setValue(rt::Variant(run::YearStartDate));
        fillGrid();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Reduces the picked date to the first of its month: 17 April becomes 1 April. Opening rows are
// stored and found by exactly this date, so any day of a month leads to the same rows.
rt::Date frmopening::pickedMonth() const
{
    const rt::Date d = dtpfrom->date();
    return rt::Date::fromYmd(d.year(), d.month(), 1);
}

void frmopening::fillGrid()
{
    try {
        fa->setRows(fa->FixedRows());
        // These four columns hold names from the masters; the "..." gives their cells the button
        // that leads to cellLookup.
        for (int c : {ColUnit, ColGroup, ColParty, ColTariff})
            fa->setColComboList(c, QStringLiteral("..."));
        FilledMonth = pickedMonth();
        // The month is tested in the join and not in a where clause, so an item without an opening
        // row for that month still appears, with quantity and value 0. The tariff shown is the one
        // on the item master, not the one stored with the opening row.
        data::Recordset rs(
            run::CompanyConnection(),
            QStringLiteral("select p.ProductCode, p.PartNo, p.Description, u.UnitName, g.GroupName, coalesce(p.rate, 0), "
                           "coalesce(o.QTY, 0), m.partyname, c.TarrifNo, coalesce(o.opvalue, 0) "
                           "from ProductMaster p "
                           "left join UnitMaster u on u.UnitCode=p.UnitCode "
                           "left join GroupMaster g on g.GroupCode=p.groupcode "
                           "left join PartyMaster m on m.partycode=p.partycode "
                           "left join ChptMast c on c.ChptCode=p.chptcode "
                           "left join OPDSAPRODUCT o on o.Productcode=p.ProductCode and o.ENTRYdt=? "
                           "order by p.Description"),
            {FilledMonth});
        QList<QStringList> rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList cells;
            cells.reserve(12);
            // Ten values come from the query; two empty cells then bring the row to the twelve
            // columns of the grid.
            for (int c = 0; c < 10; ++c)
                cells << plain(rs.value(c));
            cells << QString() << QString();
            rows << std::move(cells);
        }
        showRows(std::move(rows));
    } catch (const rt::Error &e) {
        // An error partway through filling must not leave the grid with drawing switched off.
        fa->setRedraw(true);
        ShowErrorMessage(e);
    }
}

// Offers the master list belonging to the clicked column and puts the chosen name into the cell.
// Columns without a list return before anything is opened.
void frmopening::cellLookup(int row, int col)
{
    // The name must be the first column of the select, because the first value of the chosen row
    // goes into the cell. saveGrid later matches that same text against the master to find the
    // code.
    struct Lookup {
        const char *sql;
        std::vector<HelpColumn> columns;
    };
    std::optional<Lookup> lookup;
    switch (col) {
    case ColUnit:
        lookup = Lookup{"select UnitName from UnitMaster", {{QStringLiteral("unit name"), 3000}}};
        break;
    case ColGroup:
        lookup = Lookup{"select GroupName, naturegroup, undername from GroupMaster",
                        {{QStringLiteral("GroupName "), 3000},
                         {QStringLiteral("naturegroup"), 3000},
                         {QStringLiteral("undername"), 3000}}};
        break;
    case ColParty:
        lookup = Lookup{"select partyname, city from PartyMaster",
                        {{QStringLiteral("party name "), 4000}, {QStringLiteral("city"), 3000}}};
        break;
    case ColTariff:
        lookup = Lookup{"select TarrifNo, ChptName from ChptMast",
                        {{QStringLiteral("TarrifNo "), 4000}, {QStringLiteral("ChptName"), 3000}}};
        break;
    default:
        return;
    }
    try {
        if (pickForCell(*fa, QString::fromLatin1(lookup->sql), lookup->columns))
            fa->setTextMatrix(row, col, run::HelpResult.value(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmopening::saveGrid()
{
    // Every figure is checked before anything is written: a bad cell leaves the month as it was.
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        // A row with neither part number nor description is no item. The loops that collect the
        // locks and the rows to write use the same test; if they differed, a row could be inserted
        // without its old one having been deleted, or without its item being locked.
        if (fa->TextMatrix(r, ColPartNo).isEmpty() && fa->TextMatrix(r, ColDescription).isEmpty())
            continue;
        for (int c : {ColRate, ColQty, ColValue}) {
            if (!isNumber(fa->TextMatrix(r, c))) {
                MsgBox(QStringLiteral("%1 Of \"%2\" Is Not A Number").arg(rt::Trim(fa->TextMatrix(0, c)),
                                                                          fa->TextMatrix(r, ColDescription)),
                       forms::vbInformation);
                // Takes the user to the cell the message speaks of.
                fa->Select(r, c);
                return false;
            }
        }
    }
    return writeRows([&](data::Connection &cn) {
        // The month in the picker when SAVE is pressed: figures filled for one month can be
        // stored as another's.
        const rt::Variant month(pickedMonth());
        // The month's rows of the items written go first, in one statement.
        QStringList written;
        // The set drops duplicates and sorts the codes as numbers, so item 9 is locked before item
        // 10; sorted as text, 10 would come first. A common order keeps two saves with overlapping
        // items from each holding a lock the other waits for.
        std::set<std::int32_t> items;
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
            if (!fa->TextMatrix(r, ColPartNo).isEmpty() || !fa->TextMatrix(r, ColDescription).isEmpty()) {
                items.insert(std::int32_t(NumericValue(fa->TextMatrix(r, ColCode))));
                written << QString::number(std::int32_t(NumericValue(fa->TextMatrix(r, ColCode))));
            }
        // The items' locks, in code order, which a save checking their stock takes before it
        // reads it: the opening it counts is the one before this save or after it.
        QStringList itemLocks;
        for (std::int32_t item : items)
            itemLocks << QStringLiteral("item:%1").arg(item);
        data::lockFor(cn, itemLocks);
        // The codes travel as one JSON list, such as [12,15,40], so a single parameter serves any
        // number of items. Opening rows of other months, and of items not in the grid, stay. With
        // no rows to write the list is [] and nothing is deleted.
        cn.execute(QStringLiteral("delete from OPDSAPRODUCT where ENTRYdt=? and Productcode in "
                                  "(select value from json_each(?))"),
                   {month, QLatin1Char('[') + written.join(QLatin1Char(',')) + QLatin1Char(']')});
        // Then the rows in a few statements of many rows each, not two statements a row: on a
        // server each statement is a round trip. A name that matches no master row keeps the
        // item's own code; an empty cell names nothing.
        struct Row {
            rt::Variant item, tariff, unit, group, party;
            double rate, qty, value;
        };
        std::vector<Row> rows;
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
            if (fa->TextMatrix(r, ColPartNo).isEmpty() && fa->TextMatrix(r, ColDescription).isEmpty())
                continue;
            // An empty cell becomes null, which equals no master name in the statements below, so
            // the code already on the item is kept.
            const auto name = [&](int c) {
                const QString text = fa->TextMatrix(r, c);
                return text.isEmpty() ? rt::Variant() : rt::Variant(text);
            };
            rows.push_back({rt::Variant(std::int32_t(NumericValue(fa->TextMatrix(r, ColCode)))), name(ColTariff),
                            name(ColUnit), name(ColGroup), name(ColParty), NumericValue(fa->TextMatrix(r, ColRate)),
                            NumericValue(fa->TextMatrix(r, ColQty)), NumericValue(fa->TextMatrix(r, ColValue))});
        }
        // The first row of values gives each column its type on a server: a name the master
        // column's (compared without letter case, as a file's column compares), a figure a double.
        const QString firstOpening = QStringLiteral(
            "(CAST(? AS INTEGER), coalesce(?, (select TarrifNo from ChptMast where 1=0)), CAST(? AS REAL), CAST(? AS REAL))");
        const QString firstMaster = QStringLiteral(
            "(CAST(? AS INTEGER), coalesce(?, (select UnitName from UnitMaster where 1=0)), "
            "coalesce(?, (select GroupName from GroupMaster where 1=0)), "
            "coalesce(?, (select partyname from PartyMaster where 1=0)), "
            "coalesce(?, (select TarrifNo from ChptMast where 1=0)), CAST(? AS REAL), CAST(? AS REAL), CAST(? AS REAL))");
        // A server's first reading of a statement takes time growing faster than its length.
        constexpr std::size_t RowsPerStatement = 100;
        // With 250 rows the batches are 0 to 99, 100 to 199 and 200 to 249; std::min cuts the last
        // one short.
        for (std::size_t first = 0; first < rows.size(); first += RowsPerStatement) {
            const std::size_t last = std::min(rows.size(), first + RowsPerStatement);
            QStringList opening{firstOpening}, master{firstMaster};
            data::Params openingParams, masterParams;
            for (std::size_t i = first; i < last; ++i) {
                const Row &r = rows[i];
                // The batch's first row uses the typed text already placed in the lists, so plain
                // placeholders are added from the second row on. The parameters are added for both
                // cases and must follow the placeholder order: four values a row for the opening,
                // eight for the master.
                if (i > first) {
                    opening << QStringLiteral("(?, ?, ?, ?)");
                    master << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");
                }
                openingParams.insert(openingParams.end(), {r.item, r.tariff, r.qty, r.value});
                masterParams.insert(masterParams.end(),
                                    {r.item, r.unit, r.group, r.party, r.tariff, r.rate, r.qty, r.value});
            }
            // The opening rows first: an item's tariff falls back on its code as it stood.
            openingParams.push_back(month);
            // The tariff code is taken from the named tariff, else from the item's master, else 0.
            // The limit 1 keeps the subquery to one code where several tariff rows share a number.
            cn.execute(QStringLiteral("with v (item, tariff, qty, value) as materialized (values %1) "
                                      "insert into OPDSAPRODUCT (Productcode, chptno, QTY, ENTRYdt, opvalue) "
                                      "select item, coalesce((select ChptCode from ChptMast where TarrifNo=v.tariff limit 1), "
                                      "(select chptcode from ProductMaster where ProductCode=v.item), 0), qty, ?, value from v")
                           .arg(opening.join(QLatin1String(", "))),
                       openingParams);
            // Each code falls back on its own column, so an unmatched name changes nothing: an
            // item with unit code 4 and an unknown unit name stays at 4. Rate, opening stock and
            // stock value are overwritten with the grid's figures whichever month is being saved.
            // Rows whose code is not in ProductMaster update nothing.
            cn.execute(QStringLiteral("with v (item, unit, grp, party, tariff, rate, qty, value) as materialized (values %1) "
                                      "update ProductMaster set "
                                      "UnitCode=coalesce((select UnitCode from UnitMaster where UnitName=v.unit limit 1), UnitCode), "
                                      "groupcode=coalesce((select GroupCode from GroupMaster where GroupName=v.grp limit 1), groupcode), "
                                      "partycode=coalesce((select partycode from PartyMaster where partyname=v.party limit 1), partycode), "
                                      "chptcode=coalesce((select ChptCode from ChptMast where TarrifNo=v.tariff limit 1), chptcode), "
                                      "rate=v.rate, openingstock=v.qty, stockvalue=v.value, STOCKREM='Y' "
                                      "from v where ProductMaster.ProductCode=v.item")
                           .arg(master.join(QLatin1String(", "))),
                       masterParams);
        }
    }, QStringLiteral("OK saved"));
}

/*
 * Fills a grid with one line per party and item pair, takes changes to it by lookup or typing, and
 * writes the lines back to opparty. The grid's text is what passes from fill to save: fillGrid
 * turns codes into names and saveGrid looks the codes up again from those names. Quantities and
 * values are read and stored under run::YearStartDate. Lookups and edits keep an empty line at the
 * bottom for the next entry.
 */
#include "stores/frmopeningparty.h"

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

// Widths and captions are indexed by GridColumn, so a column added or moved there must be added or
// moved in both arrays, and in the row fillGrid builds.
constexpr double GridWidths[frmopeningparty::GridColumns] = {615, 2985, 3585, 750, 840, 1095, 870, 3630, 1215, 1080};
const char *const GridCaptions[frmopeningparty::GridColumns] = {"sr no",  "item size", "Description", "OP.QTY",
                                                                "REC QTY", "ISSUE QTY ", "OP QTY",    "PARTY NAME",
                                                                "DATE",    "OP VALUE"};


// A null becomes an empty cell: opvalue is null wherever the pair has no opening row for the
// year's first day.
QString plain(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v); }

} // namespace

frmopeningparty::frmopeningparty() : OpeningScreen(QStringLiteral("frmopeningparty")) {}

void frmopeningparty::CreateControls()
{
    makeStrip(QStringLiteral("Party-wise Opening Stock"), [this] { saveGrid(); });
    make(Command2, QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("OP-CL"));
    Command2->Move(120, 830, 1200, 400);
    Command2->Click = [this] { openingToClosing(); };
    makeProgressBar(1500);

    makeGrid(GridColumns, GridCaptions, GridWidths);
    // Hidden columns still carry text: fillGrid puts "0" in the three quantities and the year's
    // start in the date. saveGrid reads none of them.
    for (int c : {ColOpQty, ColRecQty, ColIssueQty, ColDate})
        fa->setColHidden(c, true);
    fa->setColAlignment(ColSrNo, grid::flexAlignLeftCenter);
    fa->setColAlignment(ColPartNo, grid::flexAlignLeftCenter);
    // "..." gives the cell a button instead of a list; pressing it raises CellButtonClick, which
    // leads to cellLookup.
    fa->setColComboList(ColPartNo, QStringLiteral("..."));
    fa->setColComboList(ColParty, QStringLiteral("..."));
    fa->CellButtonClick = [this](int r, int c) { cellLookup(r, c); };
    // Setting the key to 0 swallows it, so only quantity and value can be typed. Item and party
    // texts come from the lookups, which keeps them equal to the master rows saveGrid matches them
    // against.
    fa->KeyPressEdit = [](int, int c, int &k) {
        if (c != ColQty && c != ColValue)
            k = 0;
    };
    AttachLookupCellKeys(*fa);
    fa->AfterEdit = [this](int r, int) { gridAfterEdit(r); };
}

void frmopeningparty::Form_Load()
{
    try {
        PrepareForm(*this);
        fillGrid();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmopeningparty::fillGrid()
{
    try {
        ProgressBar1->setVisible(true);
        ProgressBar1->setValue(1);
        // The old lines go before the query runs, so a failed read leaves no stale figures under
        // the headings.
        fa->setRows(fa->FixedRows());
        Serial = 1;
        // Date without time, the same value saveGrid stores, so the join on ENTRYdt finds what was
        // saved. The left join keeps a pair that has no row of that date, with quantity 0 and no
        // value; a pair whose party or item has no master row drops out.
        const rt::Variant yearStart(run::YearStartDate.datePart());
        // Each party's items from its invoices and challans, its opening rows and its goods inward,
        // every pair once.
        data::Recordset rs(
            run::CompanyConnection(),
            QStringLiteral(
                "with pairs(party, item) as ("
                "select h.partycode, d.productcode from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno "
                "union select PARTYCODE, Productcode from opparty "
                "union select h.supcode, d.materialcode from GINdetl d join GINHead h on h.entryno=d.entryno "
                "and h.Ginno=d.ginno) "
                "select p.PartNo, p.Description, coalesce(o.OPQTY, 0), m.partyname, o.opvalue "
                "from pairs join PartyMaster m on m.partycode=pairs.party "
                "join ProductMaster p on p.ProductCode=pairs.item "
                "left join opparty o on o.Productcode=pairs.item and o.PARTYCODE=pairs.party and o.ENTRYdt=? "
                "order by m.partyname, m.partycode, p.PartNo, p.Description, p.ProductCode"),
            {yearStart});
        const QString date = rt::Format(yearStart, QStringLiteral("dd/mm/yyyy"));
        QList<QStringList> rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            // Cells follow GridColumn, not the select: the opening quantity, value 2 of the query,
            // lands in ColQty after the three hidden quantities.
            rows << QStringList{QString::number(Serial++), plain(rs.value(0)), plain(rs.value(1)), QStringLiteral("0"),
                                QStringLiteral("0"),       QStringLiteral("0"), plain(rs.value(2)), plain(rs.value(3)),
                                date,                      plain(rs.value(4))};
        }
        showRows(std::move(rows));
    } catch (const rt::Error &e) {
        // Painting is switched on again whatever state the failure left it in, or the grid could
        // stay frozen.
        fa->setRedraw(true);
        ShowErrorMessage(e);
    }
}

void frmopeningparty::cellLookup(int row, int col)
{
    try {
        if (col == ColPartNo) {
            if (pickForCell(*fa, QStringLiteral("select PartNo, Description from ProductMaster"),
                            {{QStringLiteral("Item code"), 4000}, {QStringLiteral("Description"), 6000}})) {
                // Part number and description are set together because saveGrid identifies the
                // item by both.
                fa->setTextMatrix(row, ColPartNo, rt::Trim(run::HelpResult.value(0)));
                fa->setTextMatrix(row, ColDescription, run::HelpResult.value(1));
            }
        } else if (col == ColParty) {
            // The party code is listed with width 0 and not kept; saveGrid finds it again by the
            // name.
            if (pickForCell(*fa, QStringLiteral("select partyname, partycode, city from PartyMaster"),
                            {{QStringLiteral("Party Name"), 6000},
                             {QStringLiteral("Party Code"), 0},
                             {QStringLiteral("City"), 3000}}))
                fa->setTextMatrix(row, ColParty, rt::Trim(run::HelpResult.value(0)));
        } else {
            // Other columns have no lookup, and leaving here keeps their line's date and serial
            // untouched.
            return;
        }
        fa->setTextMatrix(row, ColDate, rt::Format(rt::Variant(run::YearStartDate), QStringLiteral("dd/mm/yyyy")));
        fa->setTextMatrix(row, ColSrNo, QString::number(++Serial));
        // With 10 rows, a lookup on row 9 makes 11, so there is still an empty line below.
        if (row == fa->Rows() - 1)
            fa->setRows(fa->Rows() + 1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmopeningparty::gridAfterEdit(int row)
{
    if (row == fa->Rows() - 1)
        fa->setRows(fa->Rows() + 1);
}

bool frmopeningparty::saveGrid()
{
    // Code lookups, locks and writes all use cn, the connection writeRows hands in, so they belong
    // to one save.
    return writeRows([&](data::Connection &cn) {
        const rt::Variant yearStart(run::YearStartDate.datePart());
        struct Row {
            int row;
            rt::Variant item, party;
        };
        // Lines are collected first and written later, because the locks of all parties must be
        // held before the first write.
        std::vector<Row> rows;
        // The set sorts and removes duplicates: parties 7, 3, 7 give opening:3, opening:7. Taking
        // locks in one fixed order keeps two saves from each waiting for the other.
        std::set<std::int32_t> parties;
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
            // One of the two texts is enough for a line to be saved; the empty line at the bottom
            // has neither and is skipped.
            if (!fa->TextMatrix(r, ColPartNo).isEmpty() || !fa->TextMatrix(r, ColDescription).isEmpty()) {
                const rt::Variant item = cn.scalar(
                    QStringLiteral("select coalesce((select ProductCode from ProductMaster where PartNo=? and "
                                   "Description=? limit 1), 0)"),
                    {fa->TextMatrix(r, ColPartNo), fa->TextMatrix(r, ColDescription)});
                const rt::Variant party = cn.scalar(
                    QStringLiteral("select coalesce((select partycode from PartyMaster where partyname=? limit 1), 0)"),
                    {fa->TextMatrix(r, ColParty)});
                rows.push_back({r, item, party});
                parties.insert(std::int32_t(party.toDoubleOr(0)));
            }
        }
        // The parties' opening locks, in order, which a document's save takes before it adds a
        // party's missing opening rows.
        QStringList openings;
        for (std::int32_t party : parties)
            openings << QStringLiteral("opening:%1").arg(party);
        data::lockFor(cn, openings);
        for (const Row &w : rows) {
            const int r = w.row;
            // The pair's row of the year's first day, the last line of a pair winning.
            cn.execute(QStringLiteral("insert into opparty (sRno, Productcode, PARTYCODE, OPQTY, ENTRYdt, opvalue) "
                                      "values (?,?,?,?,?,?) on conflict (Productcode, PARTYCODE, ENTRYdt) do update "
                                      "set sRno=excluded.sRno, OPQTY=excluded.OPQTY, opvalue=excluded.opvalue"),
                       {std::int32_t(NumericValue(fa->TextMatrix(r, ColSrNo))), w.item, w.party,
                        NumericValue(fa->TextMatrix(r, ColQty)), yearStart, NumericValue(fa->TextMatrix(r, ColValue))});
        }
    }, QStringLiteral("OK saved"));
}

void frmopeningparty::openingToClosing()
{
    // Walks every party's opening rows; it carries no closing figure and changes no row.
    try {
        data::Recordset rs(run::CompanyConnection(),
                           QStringLiteral("select distinct m.partycode, o.Productcode from PartyMaster m "
                                          "join opparty o on o.PARTYCODE=m.partycode order by m.partycode"));
        for (; !rs.EOF(); rs.MoveNext()) {
            ProgressBar1->setValue(1);
            ProgressBar1->setValue(3);
        }
        MsgBox(QStringLiteral("OPENING = COLOSING SAVE saved "));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

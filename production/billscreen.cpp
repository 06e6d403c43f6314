/*
 * Lays out the bill entry form, checks what is typed into it, and moves bills between the screen
 * and the BOMHeader and BOMDetail tables. A derived screen calls makeBillControls first, since
 * Form_Load and the later steps use the controls it creates. Grid events land in private handlers
 * that do the common work and then call the virtual hooks for what differs per screen. An item
 * goes from the picker through run::HelpResult into the grid line, where it is compared with the
 * other lines. ProductCode and ShownEntryNo carry the current entry between the lookup and showing
 * steps.
 */
#include "production/billscreen.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

// A null becomes blank text, so a missing figure can be told from a stored zero.
QString number(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v.toDouble()); }

// Reads column i of the chosen row from run::HelpResult, which is shared state outside the screen;
// use it straight after pick() returns true.
QString picked(int i) { return run::HelpResult.value(i); }

} // namespace

BillScreen::BillScreen(const QString &className, int gridColumns)
    : ProductFindScreen(className), m_gridColumns(gridColumns)
{
}

// Parents are made before their children: frmMain, then frmHeader and frmDetail, then the controls
// placed inside them.
void BillScreen::makeBillControls(const QString &heading, const std::vector<double> &columnWidths)
{
    setDesignSize(15600, 10300);
    makeToolbar(15600, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), heading, 120, 800, 6000);

    makeEntry(frmMain, QStringLiteral("frmMain"), 15360, 8900, 1250);
    make(frmHeader, QStringLiteral("frmHeader"), frmMain)->Move(120, 120, 15120, 1300);
    caption(QStringLiteral("Entry No."), frmHeader, 2500, 260, 940);
    make(txtEntNo, QStringLiteral("txtEntNo"), frmHeader)->Move(3500, 240, 1300, 315);
    caption(QStringLiteral("Entry Date"), frmHeader, 5000, 260, 1040);
    make(dtpEntDt, QStringLiteral("dtpEntDt"), frmHeader)->Move(6100, 240, 1600, 315);
    makeProductRow(frmHeader, HeaderRow2);

    make(frmDetail, QStringLiteral("frmDetail"), frmMain)->Move(120, 1500, 15120, 7250);
    make(fa, QStringLiteral("fa"), frmDetail)->Move(120, 240, 14880, 5650);
    fa->setCols(m_gridColumns);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDKbdMouse);
    static const char *const captions[] = {"Sr.No.", "Item Size", "Description", "Unit", "Qty", "Productcode"};
    for (int c = 0; c < m_gridColumns; ++c) {
        // Only six captions exist, so the test on c keeps the read inside the array; further
        // columns get a blank heading that the screen can fill.
        fa->setTextMatrix(0, c, c < 6 ? QString::fromLatin1(captions[c]) : QString());
        // A width list shorter than the grid is allowed: the remaining columns keep the width they
        // already have.
        if (c < int(columnWidths.size()))
            fa->setColWidth(c, columnWidths[std::size_t(c)]);
    }
    // Sr.No. and Productcode are filled by code (appendAfter and showLines write the number), so
    // typing in them is blocked.
    fa->setColEditable(SrNoCol, false);
    fa->setColEditable(ProductcodeCol, false);
    // These lambdas call members through this, so a screen that overrides fa_KeyPress or
    // fa_KeyPressEdit gets its own version without connecting anything again.
    fa->KeyPress = [this](int &k) { fa_KeyPress(k); };
    fa->KeyPressEdit = [this](int r, int c, int &k) { fa_KeyPressEdit(r, c, k); };
    fa->KeyDown = [this](int &k, int) { deleteLineOnKey(*fa, k); };
    fa->AfterEdit = [this](int r, int c) { fa_AfterEdit(r, c); };
    fa->CellButtonClick = [this](int r, int c) { fa_CellButtonClick(r, c); };
    AttachLookupCellKeys(*fa);

    makeProductFind(8900, 7950);
}

void BillScreen::Form_Load()
{
    try {
        PrepareForm(*this);
        dtpEntDt->setValue(rt::Date::today());
        enabletext(false);
        // The find frame starts with the whole running year as its date range, which listBills
        // later reads from these two pickers.
        DTPicker2->setValue(run::YearStartDate);
        DTPicker3->setValue(run::YearEndDate);
        // The "..." entry puts a button in the cell instead of a list; clicking it arrives in
        // fa_CellButtonClick.
        fa->setColComboList(ItemSizeCol, QStringLiteral("..."));
        FillGirdCombo();
        Frame1->setVisible(false);
        CANCELCLICK();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void BillScreen::clearLines()
{
    fa->setRows(1);
    fa->setRows(2);
}

void BillScreen::cleartext()
{
    ClearTextBoxes(*this);
    dtpEntDt->setValue(rt::Date::today());
    clearLines();
}

void BillScreen::FillGirdCombo()
{
    fa->setColComboList(UnitCol, unitList());
}

// ---- Checks ---------------------------------------------------------------------------------------

bool BillScreen::productChosen()
{
    if (!cmbcustname->Text().isEmpty())
        return true;
    return entry::refuseEntry(QStringLiteral("Please Select Product Name From List"), cmbcustname);
}

bool BillScreen::quantitiesPositive()
{
    if (GridQuantitiesPositive(*fa, QtyCol))
        return true;
    return entry::refuseEntry(QStringLiteral("Please Enter Quantity More Than Zero"), fa);
}

bool BillScreen::firstLineFilled()
{
    // Row 0 is the heading, so the first line is row 1. The count is tested first because
    // showLines leaves only the heading for a bill without lines.
    if (fa->Rows() > 1 && !fa->TextMatrix(1, ItemSizeCol).isEmpty())
        return true;
    forms::MsgBox(QStringLiteral("Fill One of PartNumber In List"));
    fa->SetFocus();
    return false;
}

std::vector<int> BillScreen::writtenRows() const
{
    std::vector<int> rows;
    // Returns grid row numbers in ascending order, not texts. Blank lines are passed over,
    // including the one appendAfter keeps at the bottom: with rows 1 and 3 filled and 2 and 4
    // blank, the result is 1, 3.
    for (int r = 1; r < fa->Rows(); ++r)
        if (!fa->TextMatrix(r, ItemSizeCol).isEmpty() || !fa->TextMatrix(r, DescriptionCol).isEmpty())
            rows.push_back(r);
    return rows;
}

// ---- Lookups ----------------------------------------------------------------------------------------

bool BillScreen::lookupProduct(const QString &sql, const std::vector<HelpColumn> &columns)
{
    if (!pick(sql, columns))
        return false;
    // The statement passed in must return part number, description and product code in that order.
    // A cancelled pick has already returned, leaving the earlier product in place.
    cmbcustname->setText(rt::Trim(picked(0)));
    txtItemDesc->setText(rt::Trim(picked(1)));
    ProductCode = rt::CLng(rt::Variant(picked(2)));
    return true;
}

// ---- The line grid -----------------------------------------------------------------------------------

void BillScreen::appendAfter(int row)
{
    // Only the last line grows the grid. With Rows() at 3, an edit in row 2 numbers it "2" and
    // adds row 3; an edit in row 1 changes nothing here.
    if (row != fa->Rows() - 1)
        return;
    fa->setTextMatrix(row, SrNoCol, QString::number(row));
    fa->AddItem(QString());
}

bool BillScreen::heldByAnotherLine(int row) const
{
    const QString part = fa->TextMatrix(row, ItemSizeCol), description = fa->TextMatrix(row, DescriptionCol);
    // A line without part number and description holds no item, so blank lines do not count as
    // duplicates of each other.
    if (part.isEmpty() && description.isEmpty())
        return false;
    for (int r = 1; r < fa->Rows(); ++r)
        if (r != row && fa->TextMatrix(r, ItemSizeCol) == part && fa->TextMatrix(r, DescriptionCol) == description)
            return true;
    return false;
}

void BillScreen::pickItem(int row)
{
    if (pick(pickerSql(), pickerColumns()))
        pickedItem(row);
    // The check reads the grid cells, so it has to follow pickedItem, which writes the item into
    // the line. A duplicate is then taken out by clearing the line again.
    if (heldByAnotherLine(row)) {
        forms::MsgBox(QStringLiteral("Already Entered This Item.."));
        ClearGridRow(*fa, std::int16_t(row));
        return;
    }
    afterPick(row);
}

void BillScreen::fa_CellButtonClick(int Row, int Col)
{
    try {
        if (Col == ItemSizeCol)
            pickItem(Row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void BillScreen::fa_AfterEdit(int Row, int Col)
{
    (void)Col;
    try {
        appendAfter(Row);
        afterLineEdit();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void BillScreen::fa_KeyPress(int &KeyAscii) { GridEnterNavigation(*fa, std::int16_t(KeyAscii)); }

// ---- Toolbar -------------------------------------------------------------------------------------------

void BillScreen::toolbarView()
{
    Frame1->setEnabled(true);
    // VIEW works as a toggle: a second click hides the find frame again.
    Frame1->setVisible(!Frame1->Visible());
    MSFlexGrid2->setRows(1);
    cleartext();
    if (viewFillsList())
        fillGrid();
    for (int i : viewDisables())
        Command1[i]->setEnabled(false);
    entry::showCancel(Command1);
}

// A bill is its header row plus its detail lines, both found by the entry number; toolbarDelete
// removes from the same two tables.
std::vector<references::SavedRows> BillScreen::savedRows(const rt::Variant &headKey) const
{
    return {{QStringLiteral("BOMHeader"), QStringLiteral("EntryNO=?"), {headKey}},
            {QStringLiteral("BOMDetail"), QStringLiteral("entryno=?"), {headKey}}};
}

void BillScreen::toolbarDelete()
{
    // Beside other desks' saves: under the bills' numbering lock, as every bill's save.
    deleteNamed([this](data::Connection &cn) -> std::optional<QString> {
        LockNumbering(cn, QStringLiteral("BOMHeader"));
        const int entryNo = int(NumericValue(txtEntNo->Text()));
        // The production entries naming its version, saved on other desks, hold its row to their end.
        data::holdForDelete(cn, QStringLiteral("BOMHeader"), QStringLiteral("EntryNO"), entryNo);
        // Asked only after the lock and the hold, so the answer still stands when the rows are
        // deleted below. A returned text keeps the bill; nullopt lets the delete go through.
        if (std::optional<QString> kept = keepsEntry(cn, entryNo))
            return kept;
        cn.execute(QStringLiteral("DELETE FROM BOMHeader WHERE EntryNO = ?"), {entryNo});
        cn.execute(QStringLiteral("DELETE FROM BOMDetail WHERE entryno = ?"), {entryNo});
        return std::nullopt;
    });
}

// ---- Showing -------------------------------------------------------------------------------------------

void BillScreen::listBills(const QString &select, const QString &kind, const QString &order,
                           const std::vector<bool> &numbers)
{
    try {
        MSFlexGrid2->setRows(1);
        // The upper bound is the day after the end date, compared with "<", so an entry carrying a
        // time of day on the last date is still listed.
        QString sql = select + QStringLiteral(" WHERE h.EntryDate >= ? AND h.EntryDate < ? AND h.clientcode = ? "
                                              "AND h.type = ?");
        // The values follow the order of the question marks; the optional item code comes last, as
        // its condition is appended last.
        data::Params params{rt::Variant(DTPicker2->date().datePart()),
                            rt::Variant(rt::Date(DTPicker3->date().datePart().serial() + 1)), run::CompanyCode, kind};
        if (!cmbcname->Text().isEmpty()) {
            sql += QStringLiteral(" AND h.partycode = ?");
            params.push_back(FilterItemCode);
        }
        // Row by row: a failure keeps what was listed before it.
        data::Recordset rs(run::CompanyConnection(), sql + QStringLiteral(" ORDER BY ") + order, params);
        for (; !rs.EOF(); rs.MoveNext()) {
            const int r = MSFlexGrid2->Rows();
            MSFlexGrid2->setRows(r + 1);
            // The size of numbers sets how many columns are shown, so select must return at least
            // that many.
            for (int c = 0; c < int(numbers.size()); ++c)
                MSFlexGrid2->setTextMatrix(r, c, numbers[std::size_t(c)] ? number(rs.value(c)) : rs.value(c).toStringOr());
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void BillScreen::showHead(int entryNo, const entry::Record &head)
{
    ShownEntryNo = entryNo;
    const rt::Variant date = head[QStringLiteral("EntryDate")];
    // An entry without a date leaves the picker at the date it already shows.
    if (!date.isNull())
        dtpEntDt->setValue(date);
    const rt::Variant product = head[QStringLiteral("partycode")];
    // Set before the part number is fetched, because that query uses it; an entry without a
    // product gives 0.
    ProductCode = product.isNull() ? 0 : product.toLong();
    cmbcustname->setText(GetTextValue(QStringLiteral("select PartNo from ProductMaster where productcode = ?"),
                                      QStringLiteral("PartNo"), {ProductCode}));
}

void BillScreen::showLines(data::Connection &connection, const rt::Variant &entryNo, const QString &productcode,
                           const QStringList &further)
{
    QString columns;
    // Column names cannot be bound as parameters, so they are joined into the statement: two names
    // a and b give ", d.a, d.b".
    for (const QString &c : further)
        columns += QStringLiteral(", d.") + c;
    // The left join keeps a line whose material is not in ProductMaster; its part number and
    // description show blank.
    data::Recordset rs(connection,
                       QStringLiteral("select d.srno, p.PartNo, p.Description, d.grade, d.weight, d.%1%2 from BOMDetail d "
                                      "left join ProductMaster p on p.ProductCode = d.MaterialProdCode "
                                      "where d.entryno = ? order by d.srno")
                           .arg(productcode, columns),
                       {entryNo});
    fa->setRows(1);
    for (; !rs.EOF(); rs.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        fa->setTextMatrix(r, SrNoCol, number(rs.value(0)));
        fa->setTextMatrix(r, ItemSizeCol, rt::Trim(rs.value(1).toStringOr()));
        fa->setTextMatrix(r, DescriptionCol, rt::Trim(rs.value(2).toStringOr()));
        fa->setTextMatrix(r, UnitCol, rs.value(3).toStringOr());
        fa->setTextMatrix(r, QtyCol, number(rs.value(4)));
        fa->setTextMatrix(r, ProductcodeCol, number(rs.value(5)));
        // The query returns six fixed columns, so further column i is value 6 + i and lands in
        // grid column 6 + i. Those beyond the grid's width are dropped: with 8 grid columns and
        // three further ones, only the first two show.
        for (int i = 0; i < int(further.size()) && ProductcodeCol + 1 + i < fa->Cols(); ++i)
            fa->setTextMatrix(r, ProductcodeCol + 1 + i, number(rs.value(6 + i)));
    }
}

// The item grid of the bill: its drop-down lists, the pick of an open goods inward line (or of an
// item), the line arithmetic after a pick or an edit, the rate check, the keys, the cell colours
// and the floating size box.

#include "purchase/frmpurchase.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/ordergrid.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// Runs the item grid fa, from picking a goods inward line or a product to the bill's total. A pick
// or an edit settles the row's own figures in applyLine and the tariff heading in tariffOfRow, and
// then calTotal adds up the grid and starts the bill's computation. calTotal has to come last,
// since that computation reads the rates of the heading in txttariffhead. The lookups answer in
// the shared run::HelpResult as a list of texts, so the order of a query's columns decides which
// cell each value reaches.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

// cellMoved paints the cell being left in the first colour and the cell being entered in the
// second.
constexpr std::uint32_t LeftColour = 0x80000018u;
constexpr std::uint32_t CurrentColour = 0xFFFFC0u;

} // namespace

void frmPurchase::attachGrid()
{
    fa->CellButtonClick = [this](int r, int) { itemPick(r); };
    fa->AfterEdit = [this](int r, int c) { lineEdited(r, c); };
    fa->KeyPressEdit = [this](int r, int c, int &k) { gridKeyPressEdit(r, c, k); };
    fa->KeyPress = [this](int &k) { gridKeyPress(k); };
    fa->KeyDown = [this](int &k, int) { gridKeyDown(k); };
    // The last argument, which could refuse the move, is ignored; the handler just repaints.
    fa->BeforeRowColChange = [this](int r0, int c0, int r1, int c1, bool &) { cellMoved(*fa, r0, c0, r1, c1); };
    // The floating size box is not part of the grid, so its text goes into the size column when
    // Ctrl is pressed.
    txtAdd->KeyDown = [this](int &k, int) {
        if (k == forms::vbKeyControl)
            orders::writeBackSizeBox(*txtAdd, *fa, ColSize);
    };
    // Dragging with the left button moves the box off the cells it covers.
    txtAdd->MouseDown = [this](int button, int, double x, double y) {
        if (button == forms::vbLeftButton)
            DragFloatingBox(*txtAdd, x, y);
    };
}

// Reads the lists from the database at each call. lineEdited calls it after every edit, so a tax
// ledger or unit added meanwhile turns up without reopening the form.
void frmPurchase::FillGirdCombo()
{
    fa->setColComboList(ColTaxName, orders::comboList(QStringLiteral("select partyname from PartyMaster where "
                                                                     "partytype='PurchaseDuties & Taxes'"),
                                                      QStringLiteral("None")));
    fa->setColComboList(ColUnit, orders::comboList(QStringLiteral("select distinct UNITNAME from UnitMaster"),
                                                   QStringLiteral("None")));
    faac->setColComboList(accounts::AccountGrid::MarkerCol, QStringLiteral("TO|BY"));
}

void frmPurchase::cellMoved(grid::FlexGrid &grid, int oldRow, int oldCol, int newRow, int newCol)
{
    // Nothing is painted when the move starts from the heading row, not even the cell being
    // entered.
    if (oldRow == 0)
        return;
    // The old cell may be gone by now, for instance after its row was deleted, so its position is
    // checked against the present size.
    if (oldRow < grid.Rows() && oldCol < grid.Cols())
        grid.setCellBackColor(oldRow, oldCol, LeftColour);
    if (newRow >= 0 && newRow < grid.Rows() && newCol >= 0 && newCol < grid.Cols())
        grid.setCellBackColor(newRow, newCol, CurrentColour);
}

// Goes from product to chapter code to tariff number. The product is looked up by description and
// part number together, so both cells have to be filled before the call.
void frmPurchase::tariffOfRow(int row)
{
    const double chapter = GetNumberValue(QStringLiteral("select chptcode from ProductMaster where description=? and "
                                                         "partno=?"),
                                          QStringLiteral("chptcode"),
                                          {fa->TextMatrix(row, ColDescription), fa->TextMatrix(row, ColPartNo)});
    txttariffhead->setText(rt::Trim(GetTextValue(QStringLiteral("select TarrifNo from ChptMast where CHPTCODE=?"),
                                                 QStringLiteral("TarrifNo"), {chapter})));
}

namespace {

// The line's cells through the one line computation; the rate of the ledger named in its tax
// column, none when it names no ledger.
void applyLine(grid::FlexGrid &fa, int row, purchase::LineInput changed)
{
    using G = frmPurchase;
    // The cells are matched to the LineCells fields by position, and all are text, so the order
    // here has to follow the declaration.
    purchase::LineCells cells{fa.TextMatrix(row, G::ColQty),     fa.TextMatrix(row, G::ColRate),
                              fa.TextMatrix(row, G::ColAmount),  fa.TextMatrix(row, G::ColTaxName),
                              fa.TextMatrix(row, G::ColTaxAmt),  fa.TextMatrix(row, G::ColTotal),
                              fa.TextMatrix(row, G::ColDiscPer), fa.TextMatrix(row, G::ColDiscAmt)};
    // Unset and 0 are kept apart: unset means that no ledger is named or none was found, 0 that
    // the ledger exists but carries no rate.
    std::optional<double> rate;
    const QString name = rt::Trim(cells.taxName);
    if (!name.isEmpty()) {
        data::Recordset ledger(run::CompanyConnection(),
                               QStringLiteral("select taxrate from PartyMaster where partyname=? limit 1"), {name});
        if (!ledger.EOF())
            rate = ledger.value(0).toDoubleOr(0);
    }
    const purchase::LineCells out = purchase::computeLine(cells, changed, rate);
    // Just the four computed cells are written back. Quantity, rate, tax ledger and discount
    // percentage stay as the user entered them.
    fa.setTextMatrix(row, G::ColAmount, out.amount);
    fa.setTextMatrix(row, G::ColTaxAmt, out.taxAmt);
    fa.setTextMatrix(row, G::ColTotal, out.total);
    fa.setTextMatrix(row, G::ColDiscAmt, out.discAmt);
}

} // namespace

void frmPurchase::itemPick(int row)
{
    try {
        // Both the bill number and the GIN number are required before a lookup opens, and the
        // focus goes to the box that is still empty.
        if (txtbillno->Text().isEmpty()) {
            MsgBox(QStringLiteral("Pls,Select BILL Number From List"), forms::vbExclamation);
            txtbillno->SetFocus();
            return;
        }
        if (txtginno->Text().isEmpty()) {
            MsgBox(QStringLiteral("Pls,Select GIN Number From List"), forms::vbExclamation);
            txtginno->SetFocus();
            return;
        }
        run::HelpResult.clear();
        // Both lookups answer the description, the part number and the unit's code first.
        const auto showPicked = [&](const QStringList &h) {
            fa->setTextMatrix(row, ColDescription, h.value(0));
            fa->setTextMatrix(row, ColPartNo, h.value(1));
            // The lookup gives the unit as a code in text form; it is turned into a number to find
            // the name the cell shows.
            fa->setTextMatrix(row, ColUnit,
                              rt::Trim(GetTextValue(QStringLiteral("select unitname from UnitMaster where unitcode=?"),
                                                    QStringLiteral("unitname"), {rt::Val(h.value(2))})));
        };
        // One branch offers the supplier's goods inward lines that still have a balance to bill,
        // the other every product.
        if (setting("M") == QLatin1String("N")) {
            // The cells below are filled by position: 3 is the rate, 5 the size, 6 the GIN number,
            // 11 the entry number, 12 the balance and 13 POSRNO. A column added in the middle
            // would shift them all, and the heading list with them.
            QString sql = QStringLiteral(
                              "select p.description, p.partno, d.unitcode, d.rate, d.okqty, d.size1, h.GinNo1, "
                              "h.chlnno, h.chlndt, d.pono, h.EntryType, h.ENTRYNO, d.PURCHASEBAL, d.POSRNO from GINHead h "
                              "join GINdetl d on d.entryno=h.entryno and d.ginno=h.Ginno join ProductMaster p on "
                              "p.productcode=d.materialcode where h.supcode=%1 and h.clientcode=%2 and d.PURCHASEBAL>0")
                              .arg(run::WorkLookupPartyCode)
                              .arg(run::CompanyCode);
            // Narrows the list to the note in txtginno. The box's text is turned into a number
            // before it joins the statement.
            if (setting("L") != QLatin1String("Y"))
                sql += QStringLiteral(" and h.ginno=") + rt::CStr(NumericValue(txtginno->Text()));
            FrmFindWindow().ShowHelp(
                sql, {{QStringLiteral("Discription"), 4500}, {QStringLiteral("part No"), 2500}, {QStringLiteral("u"), 0},
                      {QStringLiteral("RATE"), 1000}, {QStringLiteral("QTY"), 1000}, {QStringLiteral("size"), 0},
                      {QStringLiteral("GIN No"), 1000}, {QStringLiteral("Challan No"), 1500},
                      {QStringLiteral("Challan Date"), 1800}, {QStringLiteral("PO No"), 1500}, {QStringLiteral("Type"), 1500},
                      {QStringLiteral("entno"), 0}, {QStringLiteral("Pending"), 1500}, {QStringLiteral("GINSRNO"), 0}});
            // The cell editor is closed before the row is filled, so that its old text cannot land
            // on top of the pick.
            if (fa->isEditing())
                fa->cancelEdit();
            if (chosen()) {
                // Copied, because run::HelpResult is shared and the next lookup overwrites it.
                const QStringList h = run::HelpResult;
                showPicked(h);
                // The quantity offered is the balance, not the accepted quantity: a line with
                // okqty 100 and PURCHASEBAL 60 puts 60 into the cell.
                fa->setTextMatrix(row, ColQty, h.value(12));
                fa->setTextMatrix(row, ColRate, h.value(3));
                fa->setTextMatrix(row, ColSize, h.value(5));
                fa->setTextMatrix(row, ColGinNo, h.value(6));
                const rt::Variant noteDate = run::CompanyConnection().scalar(
                    QStringLiteral("select Gindate from GINHead where ENTRYNO=? and GINNO=?"),
                    {rt::Val(h.value(11)), rt::Val(h.value(6))});
                // A note without a date leaves the cell empty instead of formatting a null.
                fa->setTextMatrix(row, ColGinDate,
                                  noteDate.isNull() ? QString() : rt::Format(noteDate, QStringLiteral("dd/mm/yyyy")));
                // The heading follows the picked line, whose note may differ from the one entered
                // before.
                txtginno->setText(h.value(6));
                fa->setTextMatrix(row, ColGinEntry, h.value(11));
                fa->setTextMatrix(row, ColPoSrNo, h.value(13));
                txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
                txtAdd->setText(h.value(5));
            }
        } else {
            FrmFindWindow().ShowHelp(QStringLiteral("select Description, PartNo, unitCODE, rate, ProductCode from "
                                                    "ProductMaster"),
                                     {{QStringLiteral("Description"), 5000}, {QStringLiteral("Part Number"), 4000},
                                      {QStringLiteral("UnitName"), 2000}, {QStringLiteral("Rate"), 1000}, {QString(), 0}});
            if (fa->isEditing())
                fa->cancelEdit();
            if (chosen()) {
                const QStringList h = run::HelpResult;
                showPicked(h);
                // A product brings its rate but no quantity, size or GIN reference, so those cells
                // keep what they held.
                fa->setTextMatrix(row, ColRate, h.value(3));
            }
        }
        // A row with neither description nor part number, as after a lookup closed without a
        // choice, is exempt, since blank rows could otherwise count as the same item.
        const bool empty = fa->TextMatrix(row, ColDescription).isEmpty() && fa->TextMatrix(row, ColPartNo).isEmpty();
        if (!empty && setting("Multiitems") == QLatin1String("N") && orders::duplicateItem(*fa, row, ColDescription)) {
            MsgBox(QStringLiteral("Already Entered This Item.."), forms::vbOKOnly);
            // A repeated item is taken out again, and the return keeps the cleared row out of the
            // steps below.
            ClearGridRow(*fa, std::int16_t(row));
            return;
        }
        // The heading is set before calTotal, whose computation takes the excise rates from it.
        tariffOfRow(row);
        applyLine(*fa, row, purchase::LineInput::Quantity);
        calTotal();
        // Filling the last row opens a new one and numbers the filled row. With the heading and
        // one item row, row 1 gets the number 1 and the grid grows to three rows.
        if (row == fa->Rows() - 1) {
            fa->setRows(fa->Rows() + 1);
            fa->setTextMatrix(row, ColSrNo, QString::number(row));
        }
        GridEnterNavigation(*fa, forms::vbKeyReturn);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::lineEdited(int row, int col)
{
    try {
        FillGirdCombo();
        // An amount typed by hand is passed on as the figure that changed; an edit in any other
        // column is handled as a change of quantity.
        if (col == ColAmount) {
            applyLine(*fa, row, purchase::LineInput::Amount);
        } else {
            applyLine(*fa, row, purchase::LineInput::Quantity);
            txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
            txtAdd->setText(fa->TextMatrix(row, ColSize));
            // The product may have changed, so the heading is looked up again. An edited amount
            // cannot change the product and skips this.
            tariffOfRow(row);
        }
        if (setting("M") == QLatin1String("N")) {
            const double item = GetNumberValue(QStringLiteral("select productcode from ProductMaster where partno=? and "
                                                              "Description=?"),
                                               QStringLiteral("productcode"),
                                               {fa->TextMatrix(row, ColPartNo), fa->TextMatrix(row, ColDescription)});
            // The rate to compare with comes from the newest entry of this item on the note, by
            // the highest entryno.
            const double received =
                run::CompanyConnection()
                    .scalar(QStringLiteral("select rate from GINdetl where GINNO=? and materialcode=? order by entryno "
                                           "desc limit 1"),
                            {NumericValue(txtginno->Text()), item})
                    .toDoubleOr(0);
            // This is a notice and blocks nothing. With a received rate of 95, typing 100 shows it
            // and 95 does not; the typed rate stays either way.
            if (NumericValue(fa->TextMatrix(row, ColRate)) > received)
                MsgBox(QStringLiteral("Can not rate match to purchase order "), forms::vbOKOnly);
        }
        calTotal();
        if (row == fa->Rows() - 1) {
            fa->setRows(fa->Rows() + 1);
            fa->setTextMatrix(row, ColSrNo, QString::number(row));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::gridKeyPressEdit(int row, int col, int &KeyAscii)
{
    (void)row;
    // The navigation gets a copy of the key, so the tests below still see the character that was
    // typed.
    GridEnterNavigation(*fa, std::int16_t(KeyAscii));
    if (col == ColQty || col == ColRate) {
        // Quantity and rate take digits, the point and Backspace. Any other character is cleared,
        // a minus sign included.
        const bool passes = KeyAscii == forms::vbKeyBack || KeyAscii == '.' || (KeyAscii >= '0' && KeyAscii <= '9');
        if (!passes)
            KeyAscii = 0;
    } else if (col == ColPartNo) {
        // The part number is filled by the item pick, so typing into it is dropped.
        KeyAscii = 0;
    }
}

void frmPurchase::gridKeyPress(int &KeyAscii)
{
    try {
        GridEnterNavigation(*fa, std::int16_t(KeyAscii));
        if (KeyAscii == 19) {
            KeyAscii = 0;
            Command1_Click(0);
        } else if (KeyAscii == 15) {
            // Character 15 leaves the grid for the tariff heading box; showPage comes first, so
            // that the page is switched before the box gets the focus.
            KeyAscii = 0;
            showPage(true);
            txttariffhead->SetFocus();
        } else if (fa->Col() == ColPartNo) {
            // The same rule as while editing: a character typed on the part number cell does not
            // get in.
            KeyAscii = 0;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::gridKeyDown(int &KeyCode)
{
    if (KeyCode != forms::vbKeyDelete)
        return;
    // Cleared so that the grid does not handle the same key again.
    KeyCode = 0;
    try {
        orders::deleteCurrentLine(*fa);
        // The deleted line's amount has to leave the bill as well, so the total and everything
        // computed from it are taken again.
        calTotal();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

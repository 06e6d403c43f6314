/*
 * Runs an entry screen in which two line grids feed one set of totals. Picking a product or a
 * material refills grid fa with lines worked out by the costing functions, picking a cost head
 * fills one row of fa1, and calTotal sums both grids into text boxes whose Change handlers then
 * produce the grand total. Saving copies the controls into a costing::Sheet and stores it inside
 * writeRecord; showrecord goes the other way. The lookups leave the chosen row in run::HelpResult,
 * so a handler has to read it before the next lookup replaces it.
 */
#include "production/frmcosting.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/costing.h"
#include "state/runstate.h"

namespace {


// Column i of the row chosen in the last lookup, counted from 0 in the order of its select list.
QString picked(int i) { return run::HelpResult.value(i); }
// Gives a date as SQL text with the day first, because the lookup statement is built as one string
// without parameters. 5 March 2024 becomes datevalue('05/03/2024').
QString literal(const rt::Date &d)
{
    return QStringLiteral("datevalue('%1')").arg(rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")));
}

} // namespace

FRMcosting::FRMcosting() : ProductFindScreen(QStringLiteral("FRMcosting")) {}

// A frame has to exist before the controls placed in it, so the order here follows the nesting:
// frmMain, then frmHeader and frmDetail, then FrmDetails. The handlers are attached at the end,
// when the grids and boxes they use have been made.
void FRMcosting::CreateControls()
{
    setDesignSize(15600, 10800);
    makeToolbar(15600, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("Production costing"), 120, 800, 6000);

    makeEntry(frmMain, QStringLiteral("frmMain"), 15360, 9400, 1250);
    make(frmHeader, QStringLiteral("frmHeader"), frmMain)->Move(120, 120, 15120, 1700);
    caption(QStringLiteral("Entry No."), frmHeader, 240, 260, 1000);
    make(txtEntNo, QStringLiteral("txtEntNo"), frmHeader)->Move(1450, 240, 1300, 315);
    caption(QStringLiteral("Entry Date"), frmHeader, 3000, 260, 1040);
    make(dtpEntDt, QStringLiteral("dtpEntDt"), frmHeader)->Move(4100, 240, 1600, 315);
    caption(QStringLiteral("FROM Date"), frmHeader, 6000, 260, 1040);
    make(DTPicker1, QStringLiteral("DTPicker1"), frmHeader)->Move(7100, 240, 1600, 315);
    caption(QStringLiteral("TO Date"), frmHeader, 9000, 260, 900);
    make(DTPicker4, QStringLiteral("DTPicker4"), frmHeader)->Move(9950, 240, 1600, 315);
    caption(QStringLiteral("Type"), frmHeader, 11900, 260, 600);
    make(CmbbomType, QStringLiteral("CmbbomType"), frmHeader)->Move(12550, 240, 2000, 315);
    // These texts carry meaning: validate compares the box with "With BOM" and Form_Load sets that
    // same text, so a change of wording has to be made in all three places.
    CmbbomType->AddItem(QStringLiteral("With BOM"));
    CmbbomType->AddItem(QStringLiteral("Without BOM"));

    makeProductRow(frmHeader, 680);
    caption(QStringLiteral("Product Qty"), frmHeader, 11900, 700, 1200);
    make(TXTQTY, QStringLiteral("TXTQTY"), frmHeader)->Move(13150, 680, 1400, 315);
    caption(QStringLiteral("Machine"), frmHeader, 240, 1160, 1150);
    make(machine, QStringLiteral("machine"), frmHeader)->Move(1450, 1140, 3430, 315);
    caption(QStringLiteral("Operator"), frmHeader, 5000, 1160, 1540);
    make(operator_, QStringLiteral("operator"), frmHeader)->Move(6600, 1140, 5000, 315);

    make(frmDetail, QStringLiteral("frmDetail"), frmMain)->Move(120, 1900, 15120, 7400);
    make(fa, QStringLiteral("fa"), frmDetail)->Move(120, 240, 14880, 3900);
    // Twelve captions and twelve widths must match the 12 passed below. The first ten follow the
    // order of enum Column; the last two columns have blank headings and no name in the enum.
    const char *captions[] = {"Sr.No.", "Item Size", "Description", "Unit", "Bom Qty", "Consumes Qty",
                              "Productcode", "Stock", "Rate ", "Amount", "", ""};
    const double widths[] = {645, 2400, 3600, 1200, 1200, 1400, 75, 135, 1300, 1500, 600, 600};
    SetLineGridHeadings(*fa, 12, captions, widths);
    for (int c = UnitCol; c <= ProductcodeCol; ++c)
        fa->setColFormat(c, QStringLiteral("####.###"));
    // The serial number is written by putLine, not typed.
    fa->setColEditable(SrNoCol, false);
    caption(QStringLiteral("TATAL QTY"), frmDetail, 6500, 4240, 1200);
    make(TXTTOTALQTY, QStringLiteral("TXTTOTALQTY"), frmDetail)->Move(7750, 4220, 1800, 315);
    caption(QStringLiteral("TATAL AMOUNT"), frmDetail, 10000, 4240, 1400);
    make(TXTAMT, QStringLiteral("TXTAMT"), frmDetail)->Move(11450, 4220, 1800, 315);

    make(FrmDetails, QStringLiteral("FrmDetails"), frmDetail)->Move(120, 4650, 9000, 2650);
    make(fa1, QStringLiteral("fa1"), FrmDetails)->Move(120, 240, 8760, 1900);
    fa1->setCols(5);
    fa1->setFixedRows(1);
    // Column 0 holds the cost description, which the user must be able to edit, so no column may
    // be fixed.
    fa1->setFixedCols(0);
    fa1->setEditable(grid::flexEDKbdMouse);
    fa1->setTextMatrix(0, CostDescriptionCol, QStringLiteral("DESCRIPTION"));
    fa1->setTextMatrix(0, CostAmountCol, QStringLiteral("AMOUNT"));
    fa1->setColWidth(CostDescriptionCol, 4500);
    fa1->setColWidth(CostAmountCol, 2000);
    caption(QStringLiteral("TATAL AMOUNT"), FrmDetails, 4000, 2240, 1400);
    make(TXTAMTFA, QStringLiteral("TXTAMTFA"), FrmDetails)->Move(5450, 2220, 1800, 315);
    caption(QStringLiteral("TATAL AMOUNT"), frmDetail, 10000, 6700, 1400);
    make(TXTTOTAL, QStringLiteral("TXTTOTAL"), frmDetail)->Move(11450, 6680, 1800, 315);

    makeProductFind(9400, 8400);
    MSFlexGrid2->setFormatString(QStringLiteral("Entry no |< Product No |< Item Description"));
    const double listWidths[] = {500, 1300, 3500};
    for (int c = 0; c < 3; ++c)
        MSFlexGrid2->setColWidth(c, listWidths[c]);

    // Wiring.
    cmbcustname->KeyPress = [](int &k) { k = 0; };
    // Setting the key to 0 drops the typed character, so typing cannot change the text of these
    // two boxes; it has to come from a lookup or from code.
    cmbcname->KeyPress = [](int &k) { k = 0; };
    machine->KeyPress = [this](int &k) { lookupProcess(k); };
    cmdcustname->Click = [this] { lookupProduct(); };
    // The row of the clicked button is passed on because materialButton needs it to decide whether
    // a blank line is wanted below.
    fa->CellButtonClick = [this](int r, int c) {
        if (c == ItemSizeCol)
            materialButton(r);
    };
    fa1->CellButtonClick = [this](int r, int c) {
        if (c == CostDescriptionCol)
            costButton(r);
    };
    // One handler body serves both grids. Each closure keeps its own copy of g, so an edit extends
    // the grid it happened in, while calTotal reads both grids.
    for (grid::FlexGrid *g : {fa, fa1})
        g->AfterEdit = [this, g](int r, int) {
            try {
                appendAfter(*g, r);
                calTotal();
            } catch (const rt::Error &e) {
                ShowErrorMessage(e);
            }
        };
    fa->KeyDown = [this](int &k, int) { deleteLineOnKey(*fa, k); };
    fa->KeyPress = [this](int &k) { GridEnterNavigation(*fa, std::int16_t(k)); };
    // TXTTOTAL is in the list too, so a figure typed over the grand total is replaced at once by
    // the sum of the other two boxes.
    for (forms::TextBox *t : {TXTAMT, TXTAMTFA, TXTTOTAL})
        t->Change = [this] { followTotal(); };
}

// Sets the starting values before the first entry. An error in any step is shown as a message and
// skips the steps after it.
void FRMcosting::Form_Load()
{
    try {
        PrepareForm(*this);
        dtpEntDt->setValue(rt::Date::today());
        DTPicker1->setValue(rt::Date::today());
        DTPicker4->setValue(rt::Date::today());
        CmbbomType->setText(QStringLiteral("With BOM"));
        enabletext(false);
        // These two pickers bound the list on the find frame (see fillGrid); DTPicker1 and
        // DTPicker4 above bound the production period used for costing.
        DTPicker2->setValue(run::YearStartDate);
        DTPicker3->setValue(run::YearEndDate);
        // The "..." entry gives the cell a button instead of a list, and a click on it raises
        // CellButtonClick, wired in CreateControls.
        fa->setColComboList(ItemSizeCol, QStringLiteral("..."));
        fa1->setColComboList(CostDescriptionCol, QStringLiteral("..."));
        FillGirdCombo();
        Frame1->setVisible(false);
        CANCELCLICK();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMcosting::cleartext()
{
    ClearTextBoxes(*this);
    cmbcustname->setText(QString());
    dtpEntDt->setValue(rt::Date::today());
    for (grid::FlexGrid *g : {fa, fa1}) {
        // One row leaves just the heading and so drops the old lines with their contents; two rows
        // then give one blank line to type in.
        g->setRows(1);
        g->setRows(2);
    }
}

void FRMcosting::FillGirdCombo()
{
    fa->setColComboList(UnitCol, unitList());
}

// Keeps the grand total equal to materials plus cost heads. With 150 in TXTAMT and 25.5 in
// TXTAMTFA it writes 175.5.
void FRMcosting::followTotal()
{
    // Writing TXTTOTAL below raises its own Change event, which leads back here. The flag ends
    // that second call; without it the method could call itself again and again.
    if (m_totalling)
        return;
    m_totalling = true;
    TXTTOTAL->setText(rt::CStr(NumericValue(TXTAMT->Text()) + NumericValue(TXTAMTFA->Text())));
    m_totalling = false;
}

// Sums both grids from row 1, as row 0 is the heading. The quantity total adds the consumed
// quantities, not the bill quantities: lines consuming 2 and 3 with amounts 20 and 45 give a
// quantity of 5 and an amount of 65.
void FRMcosting::calTotal()
{
    try {
        double amount = 0, quantity = 0, costs = 0;
        for (int r = 1; r < fa->Rows(); ++r) {
            amount += NumericValue(fa->TextMatrix(r, AmountCol));
            quantity += NumericValue(fa->TextMatrix(r, ConsumesCol));
        }
        for (int r = 1; r < fa1->Rows(); ++r)
            costs += NumericValue(fa1->TextMatrix(r, CostAmountCol));
        // The grand total is not written here: a change in TXTAMT or TXTAMTFA raises Change, and
        // followTotal adds the two.
        TXTAMT->setText(costing::totalText(amount));
        TXTAMTFA->setText(costing::totalText(costs));
        TXTTOTALQTY->setText(costing::totalText(quantity));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Keeps a blank line below the last one used. Rows() counts the heading, so in a grid of 4 rows an
// edit in row 3 adds row 4, while an edit in row 2 adds nothing.
void FRMcosting::appendAfter(grid::FlexGrid &g, int row)
{
    if (row == g.Rows() - 1)
        g.AddItem(QString());
}

// ---- Lookups and the two ways lines are filled ---------------------------------------------------

void FRMcosting::lookupProduct()
{
    try {
        // The join offers just those products that have a wipHeader row of this company in the
        // FROM/TO period, both dates included. If the user picks nothing, the method returns with
        // the sheet unchanged.
        if (!pick(
                QStringLiteral("select p.PartNo, p.Description, p.UnitCode, p.ProductCode from ProductMaster p "
                               "join wipHeader h on h.productcode = p.ProductCode where h.clientcode = %1 "
                               "and h.entrydate >= %2 and h.entrydate <= %3")
                    .arg(run::CompanyCode)
                    .arg(literal(DTPicker1->date()), literal(DTPicker4->date())),
                {{QStringLiteral("Part No"), 5000}, {QStringLiteral("Description"), 3000}, {QString(), 0}, {QString(), 0}}))
            return;
        cmbcustname->setText(rt::Trim(picked(0)));
        txtItemDesc->setText(rt::Trim(picked(1)));
        // The code comes from a column of width 0, which the user does not see. It must be set
        // before bomdtl and producedQuantity, since both work from ProductCode rather than from
        // the part number in the box.
        ProductCode = rt::CLng(rt::Variant(picked(3)));
        bomdtl();
        // The produced quantity covers the same period as the lines loaded above, so the two
        // figures belong together.
        TXTQTY->setText(rt::CStr(costing::producedQuantity(run::CompanyConnection(), run::CompanyCode, ProductCode,
                                                           DTPicker1->date(), DTPicker4->date())));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMcosting::lookupProcess(int &KeyAscii)
{
    try {
        // The typed character has to be remembered before the next line sets it to 0.
        RememberKeyChar(std::int16_t(KeyAscii));
        KeyAscii = 0;
        if (pick(QStringLiteral("select ProcessName from ProcessMaster"),
                 {{QStringLiteral("Process Name "), 5000}}))
            machine->setText(picked(0));
    } catch (const rt::Error &e) {
        // Needed here as well: an error in RememberKeyChar would come before the key is cleared
        // above, and the character would then land in the box.
        KeyAscii = 0;
        ShowErrorMessage(e);
    }
}

// Refills the material grid from the production entries of ProductCode in the FROM/TO period.
// Whatever lines stood there, typed ones included, are dropped first.
void FRMcosting::bomdtl()
{
    try {
        fa->setRows(1);
        // The amount is read without a test, so linesFromEntries has to supply one for each line
        // it returns. It is shown with two decimals, 12.5 as 12.50, and the stock column simply
        // shows 0.
        for (const costing::SheetLine &l : costing::linesFromEntries(run::CompanyConnection(), run::CompanyCode,
                                                                     ProductCode, DTPicker1->date(), DTPicker4->date()))
            putLine(l, QStringLiteral("0"), rt::Format(rt::Variant(*l.amount), QStringLiteral("0.00")));
        // Run once after the last line, so the totals are not worked out again for each one.
        calTotal();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMcosting::bomdtl1(std::int32_t material)
{
    // The lines of an earlier pick are dropped, not added to. An error from the reads below is not
    // caught here; it passes to the caller, and materialButton shows it.
    fa->setRows(1);
    // The product quantity and the entry date are inputs to these lines, so both should be filled
    // in before a material is picked. A later change to either does not refresh lines already
    // loaded.
    const costing::BillLines found =
        costing::linesFromBills(run::CompanyConnection(), material, NumericValue(TXTQTY->Text()), dtpEntDt->date());
    // One message appears for each short line, all naming the same part: two short lines mean two
    // messages. A shortage is a warning here, as the lines are still put in the grid below.
    for (int i = 0; i < found.shortLines; ++i)
        forms::MsgBox(QStringLiteral("Stock Not Available For Item [") + found.partNo + QStringLiteral("]....!!!!"),
                      forms::vbCritical, QStringLiteral(" Stock Problem "));
    // The stock is shown for each line, and the amount is left blank.
    for (const costing::SheetLine &l : found.lines)
        putLine(l, rt::CStr(l.stock), QString());
}

void FRMcosting::putLine(const costing::SheetLine &l, const QString &stock, const QString &amount)
{
    // The old row count is the index of the new row: with just the heading present Rows() is 1,
    // the grid grows to 2 and the line goes into row 1.
    const int r = fa->Rows();
    fa->setRows(r + 1);
    fa->setTextMatrix(r, SrNoCol, QString::number(l.srno));
    fa->setTextMatrix(r, ItemSizeCol, l.partNo);
    fa->setTextMatrix(r, DescriptionCol, l.description);
    fa->setTextMatrix(r, UnitCol, l.unit);
    fa->setTextMatrix(r, BomQtyCol, rt::CStr(l.bomQty));
    fa->setTextMatrix(r, ConsumesCol, rt::CStr(l.consumes));
    // saverecord reads the material's code back from this cell, so the line is stored under the
    // code and not under the part number shown.
    fa->setTextMatrix(r, ProductcodeCol, QString::number(l.material));
    fa->setTextMatrix(r, StockCol, stock);
    fa->setTextMatrix(r, RateCol, rt::CStr(l.rate));
    fa->setTextMatrix(r, AmountCol, amount);
}

void FRMcosting::materialButton(int row)
{
    try {
        if (pick(QStringLiteral("select p.PartNo, p.Description, u.UnitName, p.ProductCode from "
                                "ProductMaster p join UnitMaster u on u.UnitCode = p.UnitCode"),
                 {{QStringLiteral("Part Number "), 3000},
                  {QStringLiteral("Description"), 2000},
                  {QStringLiteral("UnitName"), 2000},
                  {QStringLiteral("Rate"), 1000}}))
            bomdtl1(rt::CLng(rt::Variant(picked(3))));
        // The grid may have been rebuilt by bomdtl1, so the test uses the new row count. After a
        // click in row 1, one line found gives 2 rows and a blank one is added; three lines found
        // give 4 rows and none is added.
        if (fa->Rows() == row + 1)
            fa->AddItem(QString());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMcosting::costButton(int row)
{
    try {
        if (pick(QStringLiteral("select CostHead, Descp, amt, CostNo from CostheadTbl"),
                 {{QStringLiteral("Part Number "), 3000},
                  {QStringLiteral("Description"), 2000},
                  {QStringLiteral("UnitName"), 2000},
                  {QStringLiteral("Rate"), 1000}})) {
            // Just the head's name and its amount are taken over. The amount is a starting value
            // that can be typed over, which runs calTotal again through AfterEdit.
            fa1->setTextMatrix(row, CostDescriptionCol, picked(0));
            fa1->setTextMatrix(row, CostAmountCol, picked(2));
        }
        calTotal();
        if (fa1->Rows() == row + 1)
            fa1->AddItem(QString());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Toolbar ----------------------------------------------------------------------------------------

void FRMcosting::toolbarAdd()
{
    beginEntry(true);
    cmdcustname->SetFocus();
    // This number is a proposal. Another desk may save first and take it, so the number that
    // counts is the one saveSheet returns.
    txtEntNo->setText(QString::number(costing::nextSheetNumber(run::CompanyConnection())));
}

void FRMcosting::toolbarSave()
{
    // When the save is refused or fails, the toolbar caption and the focus stay as they are and
    // the user can go on with the same entry.
    if (!saveAndClear())
        return;
    // Ready for the next sheet: "ADD" starts it.
    Command1[0]->setCaption(QStringLiteral("ADD"));
    cmbcustname->SetFocus();
}

void FRMcosting::toolbarEdit()
{
    FindFrameScreen::toolbarEdit();
    cmbcustname->SetFocus();
}

void FRMcosting::toolbarDelete()
{
    // The function handed over reports its result as an optional text: a text says why nothing was
    // deleted, and nullopt means that the sheet is gone.
    deleteNamed([this](data::Connection &cn) -> std::optional<QString> {
        if (!costing::deleteSheet(cn, std::int32_t(NumericValue(txtEntNo->Text()))))
            return QStringLiteral("Entry No. %1 Is Not A Costing Sheet.").arg(rt::Trim(txtEntNo->Text()));
        return std::nullopt;
    });
}

void FRMcosting::toolbarView()
{
    Frame1->setEnabled(true);
    Frame1->setVisible(true);
    // Empties the list down to its heading; fillGrid does the filling.
    MSFlexGrid2->setRows(1);
    cleartext();
    // Turns off ADD, VIEW and PRINT while the find frame is open. EDIT and DELETE are not touched
    // here.
    for (int i : {0, 3, 4})
        Command1[i]->setEnabled(false);
    entry::showCancel(Command1);
}

// ---- Checks, save and show ---------------------------------------------------------------------------

bool FRMcosting::validate()
{
    // cmbcustname and ProductCode are set together in lookupProduct and in showrecord, and typing
    // in the box is blocked, so a filled box stands for a known product code.
    if (cmbcustname->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Select Product Name From List"), cmbcustname);
    // The row count is tested first because row 1 does not exist when just the heading is left. A
    // sheet of type "Without BOM" may be saved with no material line.
    if (CmbbomType->Text() == QLatin1String("With BOM") && (fa->Rows() < 2 || fa->TextMatrix(1, ItemSizeCol).isEmpty())) {
        forms::MsgBox(QStringLiteral("Fill One of PartNumber In List"));
        fa->SetFocus();
        return false;
    }
    return true;
}

bool FRMcosting::saverecord()
{
    costing::Sheet sheet;
    sheet.entryNo = std::int32_t(NumericValue(txtEntNo->Text()));
    sheet.date = dtpEntDt->date();
    sheet.product = ProductCode;
    sheet.partNo = cmbcustname->Text();
    sheet.quantity = NumericValue(TXTQTY->Text());
    sheet.operatorName = operator_->Text();
    sheet.process = machine->Text();
    // The two material totals are stored as the text on screen. The total of the cost heads is not
    // put in the sheet; showrecord works it out again from the cost lines.
    sheet.materialTotal = TXTAMT->Text();
    sheet.quantityTotal = TXTTOTALQTY->Text();
    for (int r = 1; r < fa->Rows(); ++r) {
        // Leaves out the spare blank line at the end. A line with just a description is kept.
        if (fa->TextMatrix(r, ItemSizeCol).isEmpty() && fa->TextMatrix(r, DescriptionCol).isEmpty())
            continue;
        costing::SheetLine l;
        l.material = std::int32_t(NumericValue(rt::Trim(fa->TextMatrix(r, ProductcodeCol))));
        l.unit = rt::Trim(fa->TextMatrix(r, UnitCol));
        l.bomQty = NumericValue(fa->TextMatrix(r, BomQtyCol));
        l.consumes = NumericValue(rt::Trim(fa->TextMatrix(r, ConsumesCol)));
        l.stock = NumericValue(rt::Trim(fa->TextMatrix(r, StockCol)));
        l.rate = NumericValue(fa->TextMatrix(r, RateCol));
        l.amount = NumericValue(fa->TextMatrix(r, AmountCol));
        sheet.lines.push_back(l);
    }
    for (int r = 1; r < fa1->Rows(); ++r) {
        const QString head = fa1->TextMatrix(r, CostDescriptionCol), amount = fa1->TextMatrix(r, CostAmountCol);
        // A row is dropped when both cells are blank; an amount without a description is still
        // stored, with an empty head.
        if (head.isEmpty() && amount.isEmpty())
            continue;
        sheet.costs.push_back({head, NumericValue(rt::Trim(amount))});
    }
    const bool editing = EditMode;
    // Saved beside other desks' saves: an edit under its sheet's lock, a new sheet's number under
    // the production numbering's lock to the commit (costing::saveSheet).
    return writeRecord([&](data::Connection &cn) -> rt::Variant {
        const costing::SheetSave saved = costing::saveSheet(cn, run::CompanyCode, sheet, editing);
        if (!saved.refusal.isEmpty())
            entry::refuse(saved.refusal, txtEntNo, forms::vbInformation);
        // The number from saveSheet is returned rather than sheet.entryNo, because a new sheet may
        // have been given a different one from the number shown.
        return saved.entryNo;
    });
}

bool FRMcosting::showrecord(std::int32_t entryNo)
{
    costing::Sheet sheet;
    // The sheet is read in full before any control changes, so an unknown number leaves the screen
    // as it was.
    if (!costing::readSheet(run::CompanyConnection(), entryNo, sheet))
        return false;
    // Serial 0 stands for a sheet without a date; the picker then keeps the date it already shows.
    if (sheet.date.serial() != 0)
        dtpEntDt->setValue(sheet.date);
    // Must come before the description query below, which looks the product up by this code.
    ProductCode = sheet.product;
    cmbcustname->setText(sheet.partNo);
    txtItemDesc->setText(GetTextValue(QStringLiteral("select Description from ProductMaster where productcode = ?"),
                                      QStringLiteral("Description"), {ProductCode}));
    TXTQTY->setText(rt::CStr(sheet.quantity));
    operator_->setText(sheet.operatorName);
    machine->setText(sheet.process);
    // Setting this box already updates the grand total through followTotal, but with the old cost
    // total; the figure is right once TXTAMTFA is set at the end.
    TXTAMT->setText(sheet.materialTotal);
    TXTTOTALQTY->setText(sheet.quantityTotal);
    fa->setRows(1);
    for (const costing::SheetLine &l : sheet.lines)
        putLine(l, rt::CStr(l.stock), rt::CStr(l.amount.value_or(0)));
    fa1->setRows(1);
    double costs = 0;
    for (const costing::CostLine &c : sheet.costs) {
        const int r = fa1->Rows();
        fa1->setRows(r + 1);
        fa1->setTextMatrix(r, CostDescriptionCol, c.head);
        fa1->setTextMatrix(r, CostAmountCol, rt::CStr(c.amount));
        costs += c.amount;
    }
    // With a stored material total of 200 and cost lines of 30 and 20, this writes 50, and
    // followTotal brings the grand total to 250.
    TXTAMTFA->setText(costing::totalText(costs));
    return true;
}

void FRMcosting::fillGrid()
{
    try {
        MSFlexGrid2->setRows(1);
        // wipHeader holds other kinds of rows too, hence the test on type. It ignores case because
        // sheets are stored with the type "Cost".
        QString sql = QStringLiteral("select h.EntryNO, p.PartNo, p.Description from wipHeader h join ProductMaster p "
                                     "on p.ProductCode = h.productcode where h.clientcode = ? and h.EntryDate >= ? "
                                     "and h.EntryDate < ? and h.type = 'COST' collate nocase");
        // The end of the period is the day after DTPicker3, itself excluded, so entries with a
        // time on the last day still count: an end date of 31 March lists all before 1 April
        // 00:00.
        data::Params params{run::CompanyCode, rt::Variant(DTPicker2->date().datePart()),
                            rt::Variant(rt::Date(DTPicker3->date().datePart().serial() + 1))};
        // The extra condition and its value are added together and last, so that the values keep
        // the order of the question marks.
        if (!cmbcname->Text().isEmpty()) {
            sql += QStringLiteral(" and h.productcode = ?");
            params.push_back(FilterItemCode);
        }
        // The sort clause is joined on here because it has to follow the optional product
        // condition.
        data::Recordset rs(run::CompanyConnection(), sql + QStringLiteral(" order by h.rowid"), params);
        for (; !rs.EOF(); rs.MoveNext()) {
            const int r = MSFlexGrid2->Rows();
            MSFlexGrid2->setRows(r + 1);
            MSFlexGrid2->setTextMatrix(r, 0, rs.value(0).isNull() ? QString() : rt::CStr(rs.value(0).toDouble()));
            MSFlexGrid2->setTextMatrix(r, 1, rs.value(1).toStringOr());
            MSFlexGrid2->setTextMatrix(r, 2, rs.value(2).toStringOr());
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Names the rows that belong to one sheet; both tables are reached by the entry number in headKey.
std::vector<references::SavedRows> FRMcosting::savedRows(const rt::Variant &headKey) const
{
    // The tariff heading is the product's.
    return {{QStringLiteral("wipHeader"), QStringLiteral("EntryNO=?"), {headKey}, {QStringLiteral("ChptCode")}},
            {QStringLiteral("wipDetail"), QStringLiteral("entryno=?"), {headKey}}};
}

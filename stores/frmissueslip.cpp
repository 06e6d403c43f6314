/*
 * Runs the entry screen for issue slips: it builds the header, the line grid and the find frame,
 * proposes numbers for a new slip, and hands the slip over for saving. Picking an item fills
 * tmpItemStock for the slip's date, offers the items with that stock and copies the choice into
 * the row; an edit in the grid can then check the quantity against stock at the same date.
 * EntryNumber and the hidden txtEntryno carry the slip's key side by side, and AddMode limits the
 * stock check to new slips.
 */
#include "stores/frmissueslip.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/stockonhand.h"
#include "common/strictreads.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 13600;
constexpr double DesignHeight = 9600;
// Ctrl with a letter arrives as the letter's place in the alphabet, and S is the nineteenth.
constexpr int CtrlS = 19;

// Widths and captions match by position. A new column needs an entry in both arrays at the same
// place: a width left out would be 0 and a caption left out a null pointer.
constexpr double GridWidths[FrmIssueSlip::GridColumns] = {2910, 2880, 630, 810, 915, 195, 15, 2985};
const char *const GridCaptions[FrmIssueSlip::GridColumns] = {"Item Code", "Description", "Unit",      "Process",
                                                             "Quantity",  "Product Code", "Tariff No", "Emp. Name"};

// The issue slips of the company signed in.
const QString kSlipCondition =
    QStringLiteral("entrytype='IssueSlip' and invtype='IS' and clientcode=?");

} // namespace

FrmIssueSlip::FrmIssueSlip() : FindFrameScreen(QStringLiteral("FrmIssueSlip")) {}

// attachKeys comes last because it hangs its handlers on fa and MSFlexGrid2, which exist only
// after buildDetail and buildFind.
void FrmIssueSlip::CreateControls()
{
    designWindow(QStringLiteral("Issue Slip"), DesignWidth, DesignHeight, Label1, QStringLiteral("ISSUE SLIP"), 4000);
    buildHeader();
    buildDetail();
    buildFind();
    attachKeys();
}

void FrmIssueSlip::buildHeader()
{
    make(frmHeader, QStringLiteral("frmHeader"));
    frmHeader->Move(120, 1140, DesignWidth - 240, 900);
    caption(QStringLiteral("Chln No."), frmHeader, 120, 330, 900);
    make(txtChlnno, QStringLiteral("txtChlnno"), frmHeader);
    txtChlnno->Move(1050, 290, 1300, 330);
    // Locked because toolbarAdd fills in the proposed number; it is not typed here.
    txtChlnno->setLocked(true);
    txtChlnno->setMaxLength(20);
    txtChlnno->setBackColor(0x00C0FFFFu);
    caption(QStringLiteral("Date"), frmHeader, 2600, 330, 600);
    make(DtpDate, QStringLiteral("DtpDate"), frmHeader);
    DtpDate->Move(3200, 290, 1600, 330);
    caption(QStringLiteral("Particulars"), frmHeader, 5100, 330, 1100);
    make(txtCustName, QStringLiteral("txtCustName"), frmHeader);
    txtCustName->Move(6250, 290, 6000, 330);
    make(txtEntryno, QStringLiteral("txtEntryno"), frmHeader);
    txtEntryno->setVisible(false);
}

void FrmIssueSlip::buildDetail()
{
    make(frmDetail, QStringLiteral("frmDetail"));
    frmDetail->Move(120, 2100, DesignWidth - 240, 7300);
    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 240, DesignWidth - 480, 6900);
    SetLineGridHeadings(*fa, GridColumns, GridCaptions, GridWidths);
    fa->setBackColor(TooltipBack);
    // Product code and tariff stay out of sight, but itemPick still fills them, so each picked
    // line carries both.
    fa->setColHidden(ColProdCode, true);
    fa->setColHidden(ColTariff, true);
}

void FrmIssueSlip::buildFind()
{
    makeFindFrame(Frame3, QStringLiteral("Frame3"), DesignWidth - 240, 8300);
    // The slot is a reference to the member pointer, so make can fill it in, and the member's type
    // decides which control is made. The box starts 1550 right of its label: a left of 120 puts it
    // at 1670.
    auto criterion = [this](auto *&slot, const char *name, const char *label, double left, double top) {
        caption(QString::fromLatin1(label), Frame3, left, top + 40, 1500);
        make(slot, QString::fromLatin1(name), Frame3);
        slot->Move(left + 1550, top, 1600, 330);
    };
    criterion(cmbfrmMNo, "cmbfrmMNo", "From Entry No.", 120, 250);
    criterion(cmbToMNo, "cmbToMNo", "To Entry No.", 3400, 250);
    criterion(DTPicker3, "DTPicker3", "From Date", 6680, 250);
    criterion(DTPicker4, "DTPicker4", "To Date", 9960, 250);
    criterion(cmbsuppliername, "cmbsuppliername", "Name", 120, 730);
    // Keeps the place criterion gave it (120 + 1550 = 1670) but widens it for a name. It now ends
    // at 6470, just short of the Bill No label at 6680.
    cmbsuppliername->Move(1670, 730, 4800, 330);
    criterion(txtbill, "txtbill", "Bill No", 6680, 730);
    makeFindButtons("Close", 9960, 11300, 700, 1200);
    make(Label13, QStringLiteral("Label13"), Frame3);
    Label13->Move(120, 1220, 4000, 285);
    Label13->setCaption(QStringLiteral("Records Found : 0"));
    makeFindList(MSFlexGrid2, DesignWidth - 480, 6600, QString(), {}, 1560);
    MSFlexGrid2->setCols(7);
    MSFlexGrid2->setRows(1);
    const char *const heads[] = {"Issue No", "Date", "Particular", "Entry No", "User Name", "", ""};
    const double widths[] = {2000, 1500, 4500, 0, 0, 0, 0};
    for (int c = 0; c < 7; ++c) {
        MSFlexGrid2->setTextMatrix(0, c, QString::fromLatin1(heads[c]));
        // Width 0 hides the last four columns, while text put in them can still be read from the
        // row.
        MSFlexGrid2->setColWidth(c, widths[c]);
        MSFlexGrid2->setColAlignment(c, grid::flexAlignLeftCenter);
    }
}

void FrmIssueSlip::attachKeys()
{
    fa->CellButtonClick = [this](int r, int) { itemPick(r); };
    fa->AfterEdit = [this](int r, int) { gridAfterEdit(r); };
    fa->BeforeRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol, bool &) {
        // Row 0 holds the headings. A move that starts there paints nothing, so the heading cell
        // keeps its own colour.
        if (oldRow == 0)
            return;
        fa->setCellBackColor(oldRow, oldCol, TooltipBack);
        fa->setCellBackColor(newRow, newCol, 0xFFFFC0u);
    };
    fa->KeyDown = [this](int &k, int) { gridKeyDown(k); };
    fa->KeyPress = [this](int &k) { gridKeyPress(k); };
    MSFlexGrid2->Click = [this] { MSFlexGrid2->setAllowUserResizing(1); };
    MSFlexGrid2->DblClick = [this] { findListChoose(); };
}

QString FrmIssueSlip::setting(const char *column) const
{
    // Only a missing row or column reads as off: a switch that could not be read fails what reads it.
    return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column));
}

std::int32_t FrmIssueSlip::proposedNumber(data::Connection &cn) const
{
    return documents::NextDocumentNumber(cn, QStringLiteral("IssueSlip"), QStringLiteral("IS"), run::YearStartDate,
                                         run::YearEndDate, run::CompanyCode);
}

void FrmIssueSlip::Form_Load()
{
    try {
        PrepareForm(*this);
        AddMode = EditMode = false;
        // The "..." list gives the cell a button in place of a drop-down; its click reaches
        // itemPick through CellButtonClick.
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        DtpDate->setValue(rt::Variant(rt::Today()));
        DTPicker3->setValue(rt::Variant(run::YearStartDate));
        DTPicker4->setValue(rt::Variant(run::YearEndDate));
        entry::showBrowse(Command1, {1, 2});
        enabletext(false);
        FillGirdCombo();
        // Another screen may have asked for one slip. The type is tested with the number, so a
        // number left by another kind of document does not open here.
        if (run::DrillDownNumber != 0 && run::DrillDownType == QLatin1String("IS")) {
            cleartext();
            beginEntry(false);
            EntryNumber = std::int32_t(run::DrillDownNumber);
            txtEntryno->setText(QString::number(EntryNumber));
            showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {EntryNumber});
            Command1[2]->setEnabled(true);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmIssueSlip::Form_KeyPress(int &KeyAscii)
{
    // Enter moves to the first toolbar button only when that button exists and can take the focus.
    if (KeyAscii == forms::vbKeyReturn && Command1[0] && Command1[0]->isEnabled())
        Command1[0]->SetFocus();
}

void FrmIssueSlip::enabletext(bool on)
{
    frmHeader->setEnabled(on);
    frmDetail->setEnabled(on);
}

void FrmIssueSlip::cleartext()
{
    txtEntryno->setText(QString());
    txtChlnno->setText(QString());
    DtpDate->setValue(rt::Variant(rt::Today()));
    txtCustName->setText(QString());
    txtbill->setText(QString());
    // Cutting the grid to its fixed rows first throws away the old lines with their text. Going
    // straight to one line more than the fixed rows would leave the first old line filled.
    fa->setRows(fa->FixedRows());
    fa->setRows(fa->FixedRows() + 1);
}

void FrmIssueSlip::FillGirdCombo()
{
    // The three lists share one try: if UnitMaster cannot be read, the employee list is set but
    // the unit and process lists are not, and the screen still opens.
    try {
        fa->setColComboList(ColEmployee, columnList(QStringLiteral("select EmpName from PAYROLLEmpMast order by EmpName")));
        fa->setColComboList(ColUnit, columnList(QStringLiteral("select UnitName from UnitMaster")));
        fa->setColComboList(ColProcess, columnList(QStringLiteral("select ProcessName from ProcessMaster")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The lines --------------------------------------------------------------------------------

std::int32_t FrmIssueSlip::itemOfRow(int row) const
{
    // Looks the item up by the two visible texts and not by the hidden code, so a row that was
    // typed over gives the item it shows now. Both must match; gridAfterEdit takes 0 as no item.
    return std::int32_t(GetNumberValue(
        QStringLiteral("select ProductCode from ProductMaster where PartNo=? and Description=?"),
        QStringLiteral("ProductCode"), {rt::Trim(fa->TextMatrix(row, ColPartNo)), rt::Trim(fa->TextMatrix(row, ColDescription))}));
}

void FrmIssueSlip::itemPick(int row)
{
    try {
        // The stock column: what the documents leave on hand at the slip's date.
        const rt::Date asOf = DtpDate->date().datePart();
        data::Connection &cn = run::CompanyConnection();
        // Must run before the pick, whose query reads tmpItemStock. The left join keeps items that
        // have no row there, with an empty stock.
        stock::fillItemStock(cn, asOf);
        // HelpResult is read by position below, so the order of the selected columns matters: 0
        // part number, 1 description, 2 unit code, 3 product code, 4 tariff. Columns of width 0
        // are hidden in the window but still come back.
        if (pickForLine(*fa,
                        QStringLiteral("select p.PartNo, p.Description, p.Unitcode, p.ProductCode, p.chptcode, s.stock "
                                       "from ProductMaster p left join tmpItemStock s on s.ProductCode=p.ProductCode"),
                        {{QStringLiteral("Part No"), 3000},
                         {QStringLiteral("Description"), 5000},
                         {QStringLiteral("Unit"), 0},
                         {QStringLiteral("PROD"), 0},
                         {QStringLiteral("CHPT"), 0},
                         {QStringLiteral("STOCK"), 1000}})) {
            fa->setTextMatrix(row, ColPartNo, run::HelpResult.value(0));
            fa->setTextMatrix(row, ColDescription, run::HelpResult.value(1));
            // The query gives a unit code, while the grid's unit list offers names, so the code is
            // looked up first.
            fa->setTextMatrix(row, ColUnit,
                              GetTextValue(QStringLiteral("select UnitName from UnitMaster where unitcode=?"),
                                           QStringLiteral("UnitName"), {rt::Val(run::HelpResult.value(2))}));
            fa->setTextMatrix(row, ColProdCode, run::HelpResult.value(3));
            fa->setTextMatrix(row, ColTariff, run::HelpResult.value(4));
        }
        // Also runs when nothing was picked: the cursor moves on as after Enter.
        GridEnterNavigation(*fa, forms::vbKeyReturn);
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmIssueSlip::gridAfterEdit(int row)
{
    try {
        appendLineIfLast(*fa, row);
        const std::int32_t item = itemOfRow(row);
        if (!AddMode)
            return;
        const QString requno = setting("requno");
        // The switch is on for the text "True" or for a number other than zero: "1" and "-1" turn
        // the check on, "0" leaves it off.
        if (!(requno == QLatin1String("True") || NumericValue(requno) != 0))
            return;
        // A row that matches no item counts as having no stock, so a quantity above zero on it is
        // refused.
        const double onHand = item == 0 ? 0 : stock::onHand(run::CompanyConnection(), item, DtpDate->date().datePart());
        // The small margin absorbs rounding in doubles: 0.3 received less 0.1 issued leaves
        // 0.19999999999999998, and without it an issue of 0.2 would be refused.
        if (NumericValue(fa->TextMatrix(row, ColQty)) > onHand + 1e-9) {
            MsgBox(QStringLiteral("Stock Not Available For Item [") + fa->TextMatrix(row, ColPartNo) +
                       QStringLiteral(" / ") + fa->TextMatrix(row, ColDescription) + QStringLiteral("  ") +
                       QStringLiteral("stock Available =     ") + QStringLiteral("  ") + rt::CStr(onHand) +
                       QStringLiteral("  ]   &   ....!!!!"),
                   forms::vbCritical, QStringLiteral(" Stock Problem "));
            ClearGridRow(*fa, std::int16_t(fa->Row()));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmIssueSlip::gridKeyDown(int &KeyCode)
{
    if (KeyCode != forms::vbKeyDelete)
        return;
    // Cleared before the question, so the Delete key is used up whichever answer is given.
    KeyCode = 0;
    if (MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
        return;
    const int row = fa->Row();
    if (row >= fa->FixedRows() && row < fa->Rows()) {
        // With one fixed row and one line, Rows() is 2 and 2 - 1 equals 1, so the grid is cut back
        // to its headings. With more lines only the chosen row goes.
        if (fa->Rows() - 1 == fa->FixedRows())
            fa->setRows(fa->FixedRows());
        else
            fa->RemoveItem(row);
    }
}

void FrmIssueSlip::gridKeyPress(int &KeyAscii)
{
    if (KeyAscii == CtrlS) {
        // The key is used up here, and Ctrl+S then does the same as a click on the first toolbar
        // button.
        KeyAscii = 0;
        Command1_Click(0);
        return;
    }
    GridEnterNavigation(*fa, std::int16_t(KeyAscii));
}

// ---- Toolbar ----------------------------------------------------------------------------------

void FrmIssueSlip::toolbarAdd()
{
    beginEntry(true);
    data::Connection &cn = run::CompanyConnection();
    // Two numbers are drawn: the entry number is the key showrecord finds a slip by, and the slip
    // number below is asked for within the year and company. Nothing is caught here, so a failed
    // read goes to the caller.
    EntryNumber = documents::NextEntryNumber(cn);
    txtEntryno->setText(QString::number(EntryNumber));
    txtChlnno->setText(QString::number(proposedNumber(cn)));
    txtCustName->setText(QStringLiteral("ISSUE SLIP"));
    fa->Select(1, ColPartNo);
    fa->SetFocus();
}

void FrmIssueSlip::toolbarSave()
{
    if (saveEntry([this] { return saverecord(); }, entry::documentTexts()) != entry::Saved::Yes)
        return;   // a refusal or a failure keeps what was typed
    cleartext();
    CANCELCLICK();
    enabletext(false);
}

void FrmIssueSlip::toolbarView()
{
    try {
        for (forms::ComboBox *box : {cmbfrmMNo, cmbToMNo})
            FillCombo(*box, QStringLiteral("select distinct chlnno from InvHead where ") + kSlipCondition,
                      QStringLiteral("chlnno"), {run::CompanyCode});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Stands outside the try, so the find frame opens even when the number lists could not be
    // filled.
    openFindFrame(false, true);
}

/*
 * Builds and drives a slip that turns a quantity of one item into quantities of others. The entry
 * frame and the find frame are created first and their events attached last. Lookups put readable
 * text in the boxes and keep the matching codes in members, while the grid holds the recipients.
 * Each grid edit recomputes the sender's quantity as the recipients' sum, so the two sides of the
 * slip agree. Adding proposes the next numbers; a successful save prints the slip and prepares the
 * next one.
 */
#include "stores/frmtransferstock.h"

#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/strictreads.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "platform/reports/reportcontrol.h"
#include "state/runstate.h"

#include <cfenv>
#include <cmath>

using forms::MsgBox;

namespace {

// Frames and grids take their widths from this one: 13600 - 240 = 13360 for a frame, 13600 - 480 =
// 13120 for the grid inside it.
constexpr double DesignWidth = 13600;
constexpr double DesignHeight = 9800;

// Both arrays are indexed by GridColumn. There are 15 entries although the named columns end at
// ColScrapQty = 11; the last three have empty captions.
constexpr double GridWidths[frmtransferstock::GridColumns] = {645, 1995, 2430, 585, 825,  1575, 825, 915,
                                                              525, 765,  1080, 1080, 1080, 1080, 1080};
const char *const GridCaptions[frmtransferstock::GridColumns] = {
    "Sr.No.", "Item Size", "Description", "Unit", "Bom Qty", "Recipient Qty", "Productcode", "Stock",
    "Rate ",  "Amount",    "BOM SCRAP",   "SCRAP QTY", "", "", ""};

} // namespace

frmtransferstock::frmtransferstock() : FindFrameScreen(QStringLiteral("frmtransferstock")) {}

// attachKeys must come last: it sets handlers on controls that buildHeader and buildFind create,
// and those pointers are null until then.
void frmtransferstock::CreateControls()
{
    designWindow(QStringLiteral("Transfer stock SLIP"), DesignWidth, DesignHeight, Label1,
                 QStringLiteral("Transfer stock SLIP"), 5000);
    buildHeader();
    buildFind();
    attachKeys();
}

void frmtransferstock::buildHeader()
{
    makeEntry(frmMain, QStringLiteral("frmMain"), DesignWidth - 240, 8500);
    // The slot is a reference to the member pointer, of whatever control type, so one helper
    // creates text boxes, date pickers and combo boxes and stores each in its member.
    auto box = [this](auto *&slot, const char *name, const char *label, double left, double top, double width,
                      double labelWidth) {
        labelledBox(slot, frmMain, name, QString::fromLatin1(label), left, top, width, labelWidth);
    };
    box(txtEntNo, "txtEntNo", "Entry No.", 120, 200, 1200, 1000);
    box(dtpEntDt, "dtpEntDt", "Batch Date", 2500, 200, 1600, 1000);
    box(txtBNo, "txtBNo", "Batch  No.", 5300, 200, 1200, 1000);
    box(txtstep, "txtstep", "Step", 7700, 200, 800, 500);
    box(machine, "machine", "Machine Process", 9200, 200, 2300, 1500);
    lookupButton(CommandButton1, "CommandButton1", frmMain, 13100 - 240, 200);
    // The process is picked and not typed, so the name shown stays in step with ProcessCode, which
    // processLookup sets along with it.
    machine->setLocked(true);
    // The member has a trailing underscore because operator is a C++ keyword; the control itself
    // keeps the plain name.
    box(operator_, "operator", "Operator", 120, 650, 3000, 1000);
    caption(QStringLiteral("Stock Sender"), frmMain, 120, 1100, 3000);
    box(cmbcustname, "cmbcustname", "Product No", 120, 1450, 2600, 1000);
    lookupButton(cmdcustname, "cmdcustname", frmMain, 3800, 1450);
    box(txtItemDesc, "txtItemDesc", "Item Description", 4400, 1450, 4000, 1650);
    box(txtstock, "txtstock", "Stock", 120, 1900, 1400, 1000);
    box(txtclosing, "txtclosing", "Closing Stock", 2800, 1900, 1400, 1300);
    // Closing stock is computed by the Change handler of txtstock, so it takes no typing.
    txtclosing->setLocked(true);
    caption(QStringLiteral("Stock Recipient"), frmMain, 120, 2400, 3000);
    make(fa, QStringLiteral("fa"), frmMain);
    fa->Move(120, 2750, DesignWidth - 480, 5000);
    // Hidden columns still hold data: itemPick stores the picked item's code in ColProdCode.
    DesignLineGrid(*fa, {.columns = GridColumns,
                         .captions = GridCaptions,
                         .widths = GridWidths,
                         .hidden = {ColSrNo, ColBomQty, ColProdCode, ColStock, ColScrap, ColScrapQty},
                         .partNo = ColPartNo,
                         .description = ColDescription,
                         .back = TooltipBack});
    box(txtqty, "txtqty", "Sender Qty", 120, 7950, 1400, 1000);
    // Locked because calTotal derives it from the recipient lines.
    txtqty->setLocked(true);
}

void frmtransferstock::buildFind()
{
    makeFindFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 8500);
    findCriterion(DTPicker2, "DTPicker2", "From BOM Date", 120, 1400, 1550, 1600);
    findCriterion(DTPicker3, "DTPicker3", "TO BOM Date", 3400, 1300, 4750, 1600);
    findCriterion(cmbcname, "cmbcname", "Product No", 6600, 1100, 7750, 2400);
    lookupButton(cmdfilterCustname, "cmdfilterCustname", Frame1, 10200, 250);
    makeFindButtons("CLOSE", 10700, 11950);
    // In the heading text a bar separates columns and "<" aligns a column left; the widths below
    // follow the same order.
    makeFindList(MSFlexGrid2, DesignWidth - 480, 7500, QStringLiteral("Entry |< Part No |< Description|< Date|< Qty|< Batch No"),
                 {500, 3000, 4500, 1200, 800, 800});
}

void frmtransferstock::attachKeys()
{
    cmdcustname->Click = [this] { senderLookup(); };
    CommandButton1->Click = [this] { processLookup(); };
    cmdfilterCustname->Click = [this] { filterLookup(); };
    // Stock 50 with a sender quantity of 12.5 gives a closing stock of 37.5. An empty stock
    // empties the closing stock too, instead of showing a negative figure.
    txtstock->Change = [this] {
        txtclosing->setText(txtstock->Text().isEmpty()
                                ? QString()
                                : rt::CStr(NumericValue(txtstock->Text()) - NumericValue(txtqty->Text())));
    };
    // The edited column is ignored, since gridAfterEdit recomputes the whole line and the total
    // whichever cell changed.
    attachItemGrid(*fa, ColPartNo, ColDescription, [this](int r) { itemPick(r); }, [this](int r, int) { gridAfterEdit(r); });
    attachFindList([this] { findListChoose(); });
}

QString frmtransferstock::setting(const char *column) const
{
    // Only a missing row or column reads as off: a switch that could not be read fails what reads it.
    return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column));
}

std::int32_t frmtransferstock::nextEntry(data::Connection &cn)
{
    // The lock comes before the read; the other way round, two stations could read the same
    // maximum and take the same number. An empty table gives a null maximum, read as 0, so
    // numbering starts at 1.
    LockNumbering(cn, QStringLiteral("wipHeader"));
    return std::int32_t(cn.scalar(QStringLiteral("select max(EntryNO) from wipHeader")).toDoubleOr(0)) + 1;
}

std::int32_t frmtransferstock::nextBatch(data::Connection &cn)
{
    // bno is a whole number: the largest by value, not in text order.
    LockNumbering(cn, QStringLiteral("wipHeader"));
    // As text "9" sorts above "10" and would give 10 again; by value the maximum is 10 and the
    // next batch 11. It uses the same lock name as nextEntry, as both numbers live in wipHeader.
    return std::int32_t(cn.scalar(QStringLiteral("select max(cast(bno as integer)) from wipHeader")).toDoubleOr(0)) + 1;
}

void frmtransferstock::Form_Load()
{
    try {
        PrepareForm(*this);
        AddMode = EditMode = false;
        // "Y" means entry numbers are given automatically, so the box is locked; any other value
        // leaves it open for typing.
        const bool automatic = setting("invno") == QLatin1String("Y");
        txtEntNo->setLocked(automatic);
        if (!automatic)
            txtEntNo->setEnabled(true);
        startBrowsing(*dtpEntDt, *DTPicker2, *DTPicker3, *fa, ColPartNo, [this] { FillGirdCombo(); });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtransferstock::FillGirdCombo()
{
    try {
        // Errors are caught here, so a unit list that cannot be read is reported without stopping
        // Form_Load, which passes this method on to startBrowsing.
        fa->setColComboList(ColUnit, unitList());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtransferstock::cleartext()
{
    for (forms::TextBox *box : {txtEntNo, txtBNo, txtstep, machine, operator_, txtItemDesc, txtstock, txtclosing, txtqty})
        box->setText(QString());
    ProcessCode = 0;
    cmbcustname->setText(QString());
    dtpEntDt->setValue(rt::Variant(rt::Today()));
    // Two steps on purpose: shrinking to the fixed rows discards the old lines with their text,
    // and only then is one empty line added. Setting the final count directly would keep the first
    // old line.
    fa->setRows(fa->FixedRows());
    fa->setRows(fa->FixedRows() + 1);
}

// ---- Lookups and the grid ---------------------------------------------------------------------

void frmtransferstock::senderLookup()
{
    // A cancelled lookup returns here and leaves the previous sender's text and code as they were.
    if (!pick(QStringLiteral("select p.PartNo,p.Description,p.UnitCode,p.productcode from productmaster p "),
              {{QStringLiteral("Part No"), 3000},
               {QStringLiteral("Description"), 5000},
               {QStringLiteral("productcode"), 0},
               {QString(), 0}}))
        return;
    cmbcustname->setText(rt::Trim(run::HelpResult.value(0)));
    txtItemDesc->setText(rt::Trim(run::HelpResult.value(1)));
    // HelpResult follows the order of the select: the product code is value 3 here but value 2 in
    // filterLookup, so a changed select needs its index changed too.
    SenderCode = std::int32_t(NumericValue(run::HelpResult.value(3)));
}

void frmtransferstock::processLookup()
{
    if (!pick(QStringLiteral("SELECT ProcessName,ProcessCode from ProcessMaster "),
              {{QStringLiteral("Process Name "), 6200}, {QStringLiteral("Process code "), 1200}}))
        return;
    machine->setText(rt::Trim(run::HelpResult.value(0)));
    ProcessCode = std::int32_t(NumericValue(run::HelpResult.value(1)));
}

void frmtransferstock::filterLookup()
{
    if (!pick(QStringLiteral("select PartNo,Description,productcode,UnitCode from productmaster"),
              {{QStringLiteral("Part No"), 5000},
               {QStringLiteral("Description"), 3000},
               {QStringLiteral("Unit"), 1000},
               {QString(), 0}}))
        return;
    cmbcname->setText(rt::Trim(run::HelpResult.value(0)));
    FilterCode = std::int32_t(NumericValue(run::HelpResult.value(2)));
}

void frmtransferstock::itemPick(int row)
{
    try {
        // The join on unitcode means an item without a matching unit is not offered.
        if (pickForLine(*fa,
                        QStringLiteral("SELECT p.PartNo, p.Description,u.unitname,p.ProductCode,p.rate from productmaster p,"
                                       "unitmaster u where  p.unitcode=u.unitcode"),
                        {{QStringLiteral("Part Number "), 3000},
                         {QStringLiteral("Description"), 2000},
                         {QStringLiteral("UnitName"), 2000},
                         {QStringLiteral("Rate"), 0},
                         {QString(), 0}})) {
            // Pairs of grid column and position in the select. The two orders differ: the rate is
            // value 4 and goes to column 8, the product code is value 3 and goes to column 6.
            const std::pair<int, int> cells[] = {{ColPartNo, 0}, {ColDescription, 1}, {ColUnit, 2}, {ColProdCode, 3}, {ColRate, 4}};
            for (const auto &[column, value] : cells)
                fa->setTextMatrix(row, column, rt::Trim(run::HelpResult.value(value)));
        }
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmtransferstock::recipientLine(int row) const
{
    // Either text is enough. The empty line at the bottom has neither, so calTotal passes over it.
    return !fa->TextMatrix(row, ColPartNo).isEmpty() || !fa->TextMatrix(row, ColDescription).isEmpty();
}

void frmtransferstock::calTotal()
{
    try {
        double sum = 0;
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
            if (recipientLine(r))
                sum += NumericValue(fa->TextMatrix(r, ColQty));
        // The recipients' quantities are kept to three places, and the sender gives exactly what
        // they receive: two places are shown while they suffice.
        const double held = money::halfEven(sum, 3);
        // 12.5 equals its two-place rounding and shows as 12.50; 12.125 rounds to 12.12, which
        // differs, so it shows as 12.125. Small totals are padded, 5 showing as 05.00.
        txtqty->setText(rt::Format(rt::Variant(held),
                                   money::halfEven(held, 2) == held ? QStringLiteral("00.00") : QStringLiteral("00.000")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtransferstock::gridAfterEdit(int row)
{
    calTotal();
    // Quantity 4 at rate 2.5 gives 10; the product is stored as it comes, without rounding.
    fa->setTextMatrix(row, ColAmount,
                      rt::CStr(NumericValue(fa->TextMatrix(row, ColQty)) * NumericValue(fa->TextMatrix(row, ColRate))));
    appendLineIfLast(*fa, row);
}

// ---- Toolbar ----------------------------------------------------------------------------------

void frmtransferstock::toolbarAdd()
{
    beginEntry(true);
    cmdcustname->SetFocus();
    data::Connection &cn = run::CompanyConnection();
    // Both numbers are proposals for the screen. The save takes its numbers inside its own
    // transaction, so a slip or production entry stored meanwhile can make them differ.
    txtEntNo->setText(QString::number(nextEntry(cn)));
    txtBNo->setText(QString::number(nextBatch(cn)));
}

void frmtransferstock::toolbarSave()
{
    if (saveDocument(QStringLiteral("Save Current Record .....")) != entry::Saved::Yes)
        return;   // a refusal or a failure keeps what was typed
    // Reached only after a stored save, and before readyForNext moves the screen on from the slip
    // to be printed.
    printTransfer();
    readyForNext();
}

void frmtransferstock::toolbarView() { openFindFrame(true, true); }

void frmtransferstock::toolbarPrint() { printTransfer(); }

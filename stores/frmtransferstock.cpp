#include "stores/frmtransferstock.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/reports/reportcontrol.h"
#include "state/runstate.h"

#include <cfenv>
#include <cmath>

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 13600;
constexpr double DesignHeight = 9800;
constexpr std::uint32_t TooltipBack = 0x80000018u;

constexpr double GridWidths[frmtransferstock::GridColumns] = {645, 1995, 2430, 585, 825,  1575, 825, 915,
                                                              525, 765,  1080, 1080, 1080, 1080, 1080};
const char *const GridCaptions[frmtransferstock::GridColumns] = {
    "Sr.No.", "Item Size", "Description", "Unit", "Bom Qty", "Recipient Qty", "Productcode", "Stock",
    "Rate ",  "Amount",    "BOM SCRAP",   "SCRAP QTY", "", "", ""};

bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

} // namespace

frmtransferstock::frmtransferstock() : EntryScreen(QStringLiteral("frmtransferstock")) {}

void frmtransferstock::CreateControls()
{
    setCaption(QStringLiteral("Transfer stock SLIP"));
    setDesignSize(DesignWidth, DesignHeight);
    makeDocumentToolbar(DesignWidth);
    makeHeading(Label1, QStringLiteral("Label1"), QStringLiteral("Transfer stock SLIP"), 120, 780, 5000);
    buildHeader();
    buildFind();
    attachKeys();
}

void frmtransferstock::buildHeader()
{
    make(frmMain, QStringLiteral("frmMain"));
    frmMain->Move(120, 1140, DesignWidth - 240, 8500);
    auto box = [this](auto *&slot, const char *name, const char *label, double left, double top, double width,
                      double labelWidth = 1300) {
        caption(QString::fromLatin1(label), frmMain, left, top + 40, labelWidth);
        make(slot, QString::fromLatin1(name), frmMain);
        slot->Move(left + labelWidth + 50, top, width, 330);
    };
    box(txtEntNo, "txtEntNo", "Entry No.", 120, 200, 1200, 1000);
    box(dtpEntDt, "dtpEntDt", "Batch Date", 2500, 200, 1600, 1000);
    box(txtBNo, "txtBNo", "Batch  No.", 5300, 200, 1200, 1000);
    box(txtstep, "txtstep", "Step", 7700, 200, 800, 500);
    box(machine, "machine", "Machine Process", 9200, 200, 2300, 1500);
    make(CommandButton1, QStringLiteral("CommandButton1"), frmMain);
    CommandButton1->setCaption(QStringLiteral("..."));
    CommandButton1->Move(13100 - 240, 200, 350, 330);
    machine->setLocked(true);
    box(operator_, "operator", "Operator", 120, 650, 3000, 1000);
    caption(QStringLiteral("Stock Sender"), frmMain, 120, 1100, 3000);
    box(cmbcustname, "cmbcustname", "Product No", 120, 1450, 2600, 1000);
    make(cmdcustname, QStringLiteral("cmdcustname"), frmMain);
    cmdcustname->setCaption(QStringLiteral("..."));
    cmdcustname->Move(3800, 1450, 350, 330);
    box(txtItemDesc, "txtItemDesc", "Item Description", 4400, 1450, 4000, 1650);
    box(txtstock, "txtstock", "Stock", 120, 1900, 1400, 1000);
    box(txtclosing, "txtclosing", "Closing Stock", 2800, 1900, 1400, 1300);
    txtclosing->setLocked(true);
    caption(QStringLiteral("Stock Recipient"), frmMain, 120, 2400, 3000);
    make(fa, QStringLiteral("fa"), frmMain);
    fa->Move(120, 2750, DesignWidth - 480, 5000);
    fa->setCols(GridColumns);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setRows(2);
    fa->setEditable(grid::flexEDKbdMouse);
    fa->setAllowUserResizing(1);
    fa->setBackColor(TooltipBack);
    for (int c = 0; c < GridColumns; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(GridCaptions[c]));
        fa->setColWidth(c, GridWidths[c]);
    }
    for (int c : {ColSrNo, ColBomQty, ColProdCode, ColStock, ColScrap, ColScrapQty})
        fa->setColHidden(c, true);
    fa->setColAlignment(ColPartNo, grid::flexAlignLeftCenter);
    fa->setColAlignment(ColDescription, grid::flexAlignLeftCenter);
    box(txtqty, "txtqty", "Sender Qty", 120, 7950, 1400, 1000);
    txtqty->setLocked(true);
}

void frmtransferstock::buildFind()
{
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1140, DesignWidth - 240, 8500);
    Frame1->setBackColor(0x8000000Fu);   // it stands over the entry
    Frame1->setVisible(false);
    caption(QStringLiteral("From BOM Date"), Frame1, 120, 290, 1400);
    make(DTPicker2, QStringLiteral("DTPicker2"), Frame1);
    DTPicker2->Move(1550, 250, 1600, 330);
    caption(QStringLiteral("TO BOM Date"), Frame1, 3400, 290, 1300);
    make(DTPicker3, QStringLiteral("DTPicker3"), Frame1);
    DTPicker3->Move(4750, 250, 1600, 330);
    caption(QStringLiteral("Product No"), Frame1, 6600, 290, 1100);
    make(cmbcname, QStringLiteral("cmbcname"), Frame1);
    cmbcname->Move(7750, 250, 2400, 330);
    make(cmdfilterCustname, QStringLiteral("cmdfilterCustname"), Frame1);
    cmdfilterCustname->setCaption(QStringLiteral("..."));
    cmdfilterCustname->Move(10200, 250, 350, 330);
    for (const auto &[index, label] : {std::pair{6, "SEARCH"}, std::pair{7, "CLOSE"}}) {
        forms::CommandButton *button = make(Command1, index, QStringLiteral("Command1"), Frame1);
        button->setCaption(QString::fromLatin1(label));
        button->Move(index == 6 ? 10700 : 11950, 220, 1150, 400);
        button->Click = [this, i = index] { Command1_Click(i); };
    }
    make(MSFlexGrid2, QStringLiteral("MSFlexGrid2"), Frame1);
    MSFlexGrid2->Move(120, 800, DesignWidth - 480, 7500);
    MSFlexGrid2->setFixedCols(0);
    MSFlexGrid2->setFormatString(QStringLiteral("Entry |< Part No |< Description|< Date|< Qty|< Batch No"));
    const double widths[] = {500, 3000, 4500, 1200, 800, 800};
    for (int c = 0; c < 6; ++c)
        MSFlexGrid2->setColWidth(c, widths[c]);
}

void frmtransferstock::attachKeys()
{
    cmdcustname->Click = [this] { senderLookup(); };
    CommandButton1->Click = [this] { processLookup(); };
    cmdfilterCustname->Click = [this] { filterLookup(); };
    txtstock->Change = [this] {
        txtclosing->setText(txtstock->Text().isEmpty()
                                ? QString()
                                : rt::CStr(NumericValue(txtstock->Text()) - NumericValue(txtqty->Text())));
    };
    fa->CellButtonClick = [this](int r, int) { itemPick(r); };
    fa->KeyPressEdit = [this](int, int c, int &k) {
        if (c == ColPartNo || c == ColDescription)
            k = 0;
    };
    fa->AfterEdit = [this](int r, int) { gridAfterEdit(r); };
    AttachLineGridBehaviour(*fa);
    fa->KeyPress = [this](int &k) { GridEnterNavigation(*fa, std::int16_t(k)); };
    AttachFindListKeys(*MSFlexGrid2, [this] { findListChoose(); });
}

QString frmtransferstock::setting(const char *column) const
{
    const QString name = QString::fromLatin1(column);
    return GetTextValue(QStringLiteral("select %1 from Utility").arg(data::Connection::quoteName(name)), name);
}

std::int32_t frmtransferstock::nextEntry(data::Connection &cn)
{
    return std::int32_t(cn.scalar(QStringLiteral("select max(EntryNO) from wipHeader")).toDoubleOr(0)) + 1;
}

std::int32_t frmtransferstock::nextBatch(data::Connection &cn)
{
    // bno is a whole number: the largest by value, not in text order.
    return std::int32_t(cn.scalar(QStringLiteral("select max(cast(bno as integer)) from wipHeader")).toDoubleOr(0)) + 1;
}

void frmtransferstock::Form_Load()
{
    try {
        PrepareForm(*this);
        AddMode = EditMode = false;
        const bool automatic = setting("invno") == QLatin1String("Y");
        txtEntNo->setLocked(automatic);
        if (!automatic)
            txtEntNo->setEnabled(true);
        dtpEntDt->setValue(rt::Variant(rt::Today()));
        enabletext(false);
        DTPicker2->setValue(rt::Variant(run::YearStartDate));
        DTPicker3->setValue(rt::Variant(run::YearEndDate));
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        FillGirdCombo();
        entry::showBrowse(Command1, {1, 2});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtransferstock::Form_Resize() { ResizeFormControls(*this); }

void frmtransferstock::FillGirdCombo()
{
    try {
        QString list = QStringLiteral("None|");
        data::Recordset rs(run::CompanyConnection(), QStringLiteral("select distinct UnitName from UnitMaster"));
        for (; !rs.EOF(); rs.MoveNext())
            list += rs.value(0).toStringOr() + QLatin1Char('|');
        fa->setColComboList(ColUnit, list);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtransferstock::enabletext(bool on) { frmMain->setEnabled(on); }

void frmtransferstock::cleartext()
{
    for (forms::TextBox *box : {txtEntNo, txtBNo, txtstep, machine, operator_, txtItemDesc, txtstock, txtclosing, txtqty})
        box->setText(QString());
    ProcessCode = 0;
    cmbcustname->setText(QString());
    dtpEntDt->setValue(rt::Variant(rt::Today()));
    fa->setRows(fa->FixedRows());
    fa->setRows(fa->FixedRows() + 1);
}

void frmtransferstock::ADDCLICK() { entry::showEntry(Command1); }

void frmtransferstock::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        Frame1->setEnabled(false);
        cleartext();
        AddMode = EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Lookups and the grid ---------------------------------------------------------------------

void frmtransferstock::senderLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("select p.PartNo,p.Description,p.UnitCode,p.productcode from productmaster p "),
                             {{QStringLiteral("Part No"), 3000},
                              {QStringLiteral("Description"), 5000},
                              {QStringLiteral("productcode"), 0},
                              {QString(), 0}});
    if (!chosen())
        return;
    cmbcustname->setText(rt::Trim(run::HelpResult.value(0)));
    txtItemDesc->setText(rt::Trim(run::HelpResult.value(1)));
    SenderCode = std::int32_t(NumericValue(run::HelpResult.value(3)));
}

void frmtransferstock::processLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("SELECT ProcessName,ProcessCode from ProcessMaster "),
                             {{QStringLiteral("Process Name "), 6200}, {QStringLiteral("Process code "), 1200}});
    if (!chosen())
        return;
    machine->setText(rt::Trim(run::HelpResult.value(0)));
    ProcessCode = std::int32_t(NumericValue(run::HelpResult.value(1)));
}

void frmtransferstock::filterLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("select PartNo,Description,productcode,UnitCode from productmaster"),
                             {{QStringLiteral("Part No"), 5000},
                              {QStringLiteral("Description"), 3000},
                              {QStringLiteral("Unit"), 1000},
                              {QString(), 0}});
    if (!chosen())
        return;
    cmbcname->setText(rt::Trim(run::HelpResult.value(0)));
    FilterCode = std::int32_t(NumericValue(run::HelpResult.value(2)));
}

void frmtransferstock::itemPick(int row)
{
    try {
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(
            QStringLiteral("SELECT p.PartNo, p.Description,u.unitname,p.ProductCode,p.rate from productmaster p,unitmaster u "
                           "where  p.unitcode=u.unitcode"),
            {{QStringLiteral("Part Number "), 3000},
             {QStringLiteral("Description"), 2000},
             {QStringLiteral("UnitName"), 2000},
             {QStringLiteral("Rate"), 0},
             {QString(), 0}});
        if (fa->isEditing())
            fa->cancelEdit();
        if (chosen()) {
            fa->setTextMatrix(row, ColPartNo, rt::Trim(run::HelpResult.value(0)));
            fa->setTextMatrix(row, ColDescription, rt::Trim(run::HelpResult.value(1)));
            fa->setTextMatrix(row, ColUnit, rt::Trim(run::HelpResult.value(2)));
            fa->setTextMatrix(row, ColProdCode, rt::Trim(run::HelpResult.value(3)));
            fa->setTextMatrix(row, ColRate, rt::Trim(run::HelpResult.value(4)));
        }
        if (fa->Rows() == row + 1)
            fa->setRows(fa->Rows() + 1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtransferstock::calTotal()
{
    try {
        double sum = 0;
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
            sum += NumericValue(fa->TextMatrix(r, ColQty));
        const int mode = std::fegetround();
        std::fesetround(FE_TONEAREST);   // halves to the even neighbour
        const double rounded = std::nearbyint(sum * 100) / 100;
        std::fesetround(mode);
        txtqty->setText(rt::Format(rt::Variant(rounded), QStringLiteral("00.00")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtransferstock::gridAfterEdit(int row)
{
    calTotal();
    fa->setTextMatrix(row, ColAmount,
                      rt::CStr(NumericValue(fa->TextMatrix(row, ColQty)) * NumericValue(fa->TextMatrix(row, ColRate))));
    if (row == fa->Rows() - 1)
        fa->setRows(fa->Rows() + 1);
}

// ---- Toolbar ----------------------------------------------------------------------------------

void frmtransferstock::toolbarAdd()
{
    enabletext(true);
    EditMode = false;
    AddMode = true;
    cleartext();
    ADDCLICK();
    enabletext(true);
    cmdcustname->SetFocus();
    data::Connection &cn = run::CompanyConnection();
    txtEntNo->setText(QString::number(nextEntry(cn)));
    txtBNo->setText(QString::number(nextBatch(cn)));
}

void frmtransferstock::toolbarSave()
{
    const entry::Saved outcome = saveEntry([this] { return saverecord(); },
                                           {.question = QStringLiteral("Save Current Record ....."),
                                            .saved = QStringLiteral("Record Updated Successfully"),
                                            .failed = QStringLiteral("Unable To Update Record")});
    if (outcome != entry::Saved::Yes)
        return;   // a refusal or a failure keeps what was typed
    printTransfer();
    enabletext(false);
    cleartext();
    if (EditMode) {
        CANCELCLICK();
        enabletext(false);
    } else {
        // The next transfer may be started at once.
        Command1[0]->setCaption(QStringLiteral("ADD"));
        Command1[0]->setPicture(entry::picturePath("DWNLOAD.GIF"));
    }
}

void frmtransferstock::toolbarEdit()
{
    enabletext(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
}

void frmtransferstock::toolbarView()
{
    Frame1->setEnabled(true);
    Frame1->setVisible(true);
    MSFlexGrid2->setRows(MSFlexGrid2->FixedRows());
    cleartext();
    Command1[3]->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command1[4]->setEnabled(true);
    entry::showCancel(Command1);
    fillGrid();
}

void frmtransferstock::toolbarPrint() { printTransfer(); }

void frmtransferstock::toolbarCancel()
{
    cleartext();
    AddMode = EditMode = false;
    enabletext(false);
    Frame1->setVisible(false);
    CANCELCLICK();
}

void frmtransferstock::toolbarOther(int Index)
{
    if (Index == 6)
        fillGrid();
    else if (Index == 7)
        Frame1->setVisible(false);
}

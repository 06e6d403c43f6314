// The material receipt's lookups (customer, order, vehicle, the find frame's party), its item
// pick, the line grid's events, the floating size box and the header's keyboard chain.

#include "jobwork/frmmaterialreceipt.h"

#include "common/documents.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/stockonhand.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "state/runstate.h"

#include <QWidget>

using forms::MsgBox;

namespace {

constexpr int CtrlD = 4;
constexpr int CtrlS = 19;

bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

// The item lookups' "STOCK" column: every item's stock on hand at the receipt's date by the shared
// query, read from the work table it fills (clstock is written by nothing).
QString stockColumn(const rt::Date &asOf, const QString &itemColumn)
{
    stock::fillItemStock(run::CompanyConnection(), asOf);
    return QStringLiteral("(select s.stock from temp.tmpItemStock s where s.ProductCode=%1)").arg(itemColumn);
}

} // namespace

std::int32_t frmMaterialReceipt::partyCode(const QString &name) const
{
    return std::int32_t(GetNumberValue(QStringLiteral("select Partycode from PartyMaster where partyName=?"),
                                       QStringLiteral("Partycode"), {name}));
}

// ---- Lookups ----------------------------------------------------------------------------------

void frmMaterialReceipt::customerLookup()
{
    run::HelpResult.clear();
    QString sql = QStringLiteral("select partyName, Partycode, city from PartyMaster");
    if (!AllPartiesLookup)
        sql += QStringLiteral(" where partytype='Customer'");
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Party Name"), 5000},
                                   {QStringLiteral("Party Code"), 0},
                                   {QStringLiteral("City"), 3000}});
    if (chosen())
        cmbname->setText(rt::Trim(run::HelpResult.at(0)));
}

void frmMaterialReceipt::orderLookup()
{
    run::HelpResult.clear();
    const std::int32_t customer = partyCode(cmbname->Text());
    FrmFindWindow().ShowHelp(
        QStringLiteral("select pono, podate from POHeader where potype='LI' and custcode=%1").arg(customer),
        {{QStringLiteral("Po No"), 2200}, {QStringLiteral("PoDate"), 2000}});
    if (chosen()) {
        cmbpo->setText(run::HelpResult.at(0));
        DTPicker5->setValue(rt::Variant(rt::Variant(run::HelpResult.value(1)).toDate()));
    }
}

void frmMaterialReceipt::vehicleLookup()
{
    txtvehno->setText(documents::PickVehicle());
    fa->Select(1, ColPartNo);
    fa->SetFocus();
}

void frmMaterialReceipt::findPartyLookup()
{
    try {
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName, Partycode, city from PartyMaster"),
                                 {{QStringLiteral("Party Name"), 5000},
                                  {QStringLiteral("Party Code"), 0},
                                  {QStringLiteral("City"), 3000}});
        if (chosen())
            cmbsubname->setText(rt::Trim(run::HelpResult.at(0)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmMaterialReceipt::itemPick(int row)
{
    try {
        run::HelpResult.clear();
        if (setting("chkmrwithoutpo") == QLatin1String("N")) {
            FrmFindWindow().ShowHelp(
                QStringLiteral("select p.PartNo, p.Description, d.quantity, d.productcode, d.rate, %1 as STOCK "
                               "from PODetail d join ProductMaster p on p.productcode=d.productcode where d.pono=%2")
                    .arg(stockColumn(DTPicker1->date().datePart(), QStringLiteral("d.productcode")),
                         data::Connection::quote(rt::Trim(cmbpo->Text()))),
                {{QStringLiteral("Part Number"), 3500},
                 {QStringLiteral("Description"), 4500},
                 {QStringLiteral("PO QTY"), 1400},
                 {QStringLiteral("CODE"), 0},
                 {QStringLiteral("RATE"), 1500},
                 {QStringLiteral("STOCK"), 1500}});
            if (fa->isEditing())
                fa->cancelEdit();
            if (chosen()) {
                fa->setTextMatrix(row, ColPartNo, run::HelpResult.value(0));
                fa->setTextMatrix(row, ColDescription, run::HelpResult.value(1));
                fa->setTextMatrix(row, ColQty, run::HelpResult.value(2));
                fa->setTextMatrix(row, ColRate, run::HelpResult.value(4));
            }
        } else {
            FrmFindWindow().ShowHelp(
                QStringLiteral("select PartNo, Description, productcode, rate, %1 as Stock from ProductMaster")
                    .arg(stockColumn(DTPicker1->date().datePart(), QStringLiteral("ProductMaster.productcode"))),
                {{QStringLiteral("Part Number"), 3500},
                 {QStringLiteral("Description"), 5500},
                 {QStringLiteral("code"), 0},
                 {QStringLiteral("rate"), 1500},
                 {QStringLiteral("Stock"), 1500}});
            if (fa->isEditing())
                fa->cancelEdit();
            if (chosen()) {
                fa->setTextMatrix(row, ColPartNo, run::HelpResult.value(0));
                fa->setTextMatrix(row, ColDescription, run::HelpResult.value(1));
                fa->setTextMatrix(row, ColRate, run::HelpResult.value(3));
            }
        }
        showSizeBox(row);
        GridEnterNavigation(*fa, forms::vbKeyReturn);
        if (row == fa->Rows() - 1) {
            fa->setRows(fa->Rows() + 1);
            fa->setTextMatrix(row, ColSrNo, QString::number(row));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The line grid ----------------------------------------------------------------------------

void frmMaterialReceipt::gridAfterEdit(int row)
{
    try {
        fa->setTextMatrix(row, ColSrNo, QString::number(row));
        if (row == fa->Rows() - 1)
            fa->setRows(fa->Rows() + 1);
        const QString qty = fa->TextMatrix(row, ColQty);
        if (rt::IsNumeric(rt::Variant(qty)))
            fa->setTextMatrix(row, ColQty, rt::Format(NumericValue(qty), QStringLiteral("0.00")));
        fa->setTextMatrix(row, ColAmount,
                          rt::CStr(NumericValue(fa->TextMatrix(row, ColQty)) * NumericValue(fa->TextMatrix(row, ColRate))));
        FillGirdCombo();
        showSizeBox(row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmMaterialReceipt::gridKeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != forms::vbKeyDelete)
        return;
    KeyCode = 0;
    if (MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
        return;
    const int row = fa->Row();
    if (row >= fa->FixedRows() && row < fa->Rows())
        fa->RemoveItem(row);
}

void frmMaterialReceipt::gridKeyPress(int &KeyAscii)
{
    if (KeyAscii == CtrlD && fa->Row() >= fa->FixedRows() && fa->Row() < fa->Rows()) {
        fa->RemoveItem(fa->Row());
        renumberLines();
    }
    GridEnterNavigation(*fa, std::int16_t(KeyAscii));
    if (KeyAscii == CtrlS) {
        KeyAscii = 0;
        Command1_Click(0);
    }
}

void frmMaterialReceipt::renumberLines()
{
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
        if (!fa->TextMatrix(r, ColPartNo).isEmpty())
            fa->setTextMatrix(r, ColSrNo, QString::number(r));
}

void frmMaterialReceipt::showSizeBox(int row)
{
    const bool shown = setting("stopscreen") == QLatin1String("Y");
    txtAdd->setVisible(shown);
    if (shown)
        txtAdd->setText(fa->TextMatrix(row, ColSize));
}

void frmMaterialReceipt::sizeBoxKeyDown(int &KeyCode)
{
    if (KeyCode != forms::vbKeyControl)
        return;
    const int row = fa->Row();
    if (row >= fa->FixedRows() && row < fa->Rows())
        fa->setTextMatrix(row, ColSize, txtAdd->Text());
    txtAdd->setVisible(false);
}

void frmMaterialReceipt::sizeBoxMouseDown(double x, double y) { DragFloatingBox(*txtAdd, x, y); }

// ---- The keyboard chain -----------------------------------------------------------------------

void frmMaterialReceipt::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        if (field == cmbname) {
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            customerLookup();
            cmbpo->SetFocus();
            return;
        }
        if (field == cmbpo && setting("chkmrwithoutpo") == QLatin1String("N")) {
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            orderLookup();
            return;
        }
        if (field == txtvehno) {
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            vehicleLookup();
            return;
        }
        if (field == TXTREMARK && KeyAscii == CtrlS) {
            KeyAscii = 0;
            Command1_Click(0);
            return;
        }
        if (KeyAscii != forms::vbKeyReturn)
            return;
        KeyAscii = 0;
        const std::pair<forms::Control *, forms::Control *> enter[] = {
            {cmbpo, DTPicker5},        {DTPicker5, txtchallanno}, {txtchallanno, DTPicker4}, {DTPicker4, cmbprocess},
            {cmbprocess, txtdono},     {txtdono, txtvehno},       {TXTREMARK, Command1[0]}};
        for (const auto &[from, to] : enter)
            if (from == field)
                to->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmMaterialReceipt::chainKeyDown(forms::Control *field, int &KeyCode)
{
    const bool forward = KeyCode == forms::vbKeyDown || KeyCode == forms::vbKeyRight;
    const bool back = KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyLeft;
    if (!forward && !back)
        return;
    // The process list keeps its Up and Down keys.
    if (field == cmbprocess && (KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyDown))
        return;
    struct Move {
        forms::Control *field, *next, *previous;
    };
    const Move moves[] = {{cmbname, cmbpo, cmbname},         {cmbpo, DTPicker5, cmbname},
                          {txtchallanno, DTPicker4, DTPicker5}, {cmbprocess, txtdono, DTPicker1},
                          {txtdono, txtvehno, cmbprocess},    {txtvehno, fa, txtdono},
                          {TXTREMARK, Command1[0], fa}};
    for (const Move &m : moves) {
        if (m.field != field)
            continue;
        KeyCode = 0;
        forms::Control *to = forward ? m.next : m.previous;
        if (to == fa)
            fa->Select(1, ColPartNo);
        to->SetFocus();
    }
}

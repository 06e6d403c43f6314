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

} // namespace

// ---- Lookups ----------------------------------------------------------------------------------

void frmMaterialReceipt::customerLookup()
{
    if (const auto party = pickParty(partyList(QStringLiteral("Customer"), AllPartiesLookup)))
        cmbname->setText(party->at(0));
}

void frmMaterialReceipt::orderLookup()
{
    run::HelpResult.clear();
    const std::int32_t customer = partyCode(cmbname->Text());
    FrmFindWindow().ShowHelp(
        QStringLiteral("select pono, podate from POHeader where potype='LI' and custcode=%1").arg(customer),
        {{QStringLiteral("Po No"), 2200}, {QStringLiteral("PoDate"), 2000}});
    if (helpChosen()) {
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
        if (const auto party = pickParty(partyList()))
            cmbsubname->setText(party->at(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmMaterialReceipt::itemPick(int row)
{
    try {
        run::HelpResult.clear();
        if (setting("chkmrwithoutpo") == QLatin1String("N")) {
            if (pickForLine(
                    *fa,
                    QStringLiteral("select p.PartNo, p.Description, d.quantity, d.productcode, d.rate, %1 as STOCK "
                                   "from PODetail d join ProductMaster p on p.productcode=d.productcode where d.pono=%2")
                        .arg(itemStockColumn(DTPicker1->date().datePart(), QStringLiteral("d.productcode")),
                             data::Connection::quote(rt::Trim(cmbpo->Text()))),
                    {{QStringLiteral("Part Number"), 3500},
                     {QStringLiteral("Description"), 4500},
                     {QStringLiteral("PO QTY"), 1400},
                     {QStringLiteral("CODE"), 0},
                     {QStringLiteral("RATE"), 1500},
                     {QStringLiteral("STOCK"), 1500}})) {
                fa->setTextMatrix(row, ColPartNo, run::HelpResult.value(0));
                fa->setTextMatrix(row, ColDescription, run::HelpResult.value(1));
                fa->setTextMatrix(row, ColQty, run::HelpResult.value(2));
                fa->setTextMatrix(row, ColRate, run::HelpResult.value(4));
            }
        } else {
            if (pickForLine(
                    *fa,
                    QStringLiteral("select PartNo, Description, productcode, rate, %1 as Stock from ProductMaster")
                        .arg(itemStockColumn(DTPicker1->date().datePart(), QStringLiteral("ProductMaster.productcode"))),
                    {{QStringLiteral("Part Number"), 3500},
                     {QStringLiteral("Description"), 5500},
                     {QStringLiteral("code"), 0},
                     {QStringLiteral("rate"), 1500},
                     {QStringLiteral("Stock"), 1500}})) {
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
        appendLineIfLast(*fa, row);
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
    deleteLineOnKey(*fa, KeyCode, false);
}

void frmMaterialReceipt::gridKeyPress(int &KeyAscii)
{
    if (KeyAscii == CtrlD && fa->Row() >= fa->FixedRows() && fa->Row() < fa->Rows()) {
        fa->RemoveItem(fa->Row());
        renumberLines();
    }
    GridEnterNavigation(*fa, std::int16_t(KeyAscii));
    saveOnCtrlS(KeyAscii);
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

// ---- The keyboard chain -----------------------------------------------------------------------

void frmMaterialReceipt::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        if (field == cmbname) {
            keyOpensLookup(KeyAscii, [this] { customerLookup(); });
            cmbpo->SetFocus();
            return;
        }
        if (field == cmbpo && setting("chkmrwithoutpo") == QLatin1String("N"))
            return keyOpensLookup(KeyAscii, [this] { orderLookup(); });
        if (field == txtvehno)
            return keyOpensLookup(KeyAscii, [this] { vehicleLookup(); });
        if (field == TXTREMARK && saveOnCtrlS(KeyAscii))
            return;
        if (KeyAscii != forms::vbKeyReturn)
            return;
        KeyAscii = 0;
        enterAlong({{cmbpo, DTPicker5},
                    {DTPicker5, txtchallanno},
                    {txtchallanno, DTPicker4},
                    {DTPicker4, cmbprocess},
                    {cmbprocess, txtdono},
                    {txtdono, txtvehno},
                    {TXTREMARK, Command1[0]}},
                   field);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmMaterialReceipt::chainKeyDown(forms::Control *field, int &KeyCode)
{
    // The process list keeps its Up and Down keys.
    if (field == cmbprocess && (KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyDown))
        return;
    moveAlong({{cmbname, cmbpo, cmbname},
               {cmbpo, DTPicker5, cmbname},
               {txtchallanno, DTPicker4, DTPicker5},
               {cmbprocess, txtdono, DTPicker1},
               {txtdono, txtvehno, cmbprocess},
               {txtvehno, fa, txtdono},
               {TXTREMARK, Command1[0], fa}},
              field, KeyCode, ColPartNo);
}

// The inward note's returned-lines grid: the pick of the sub-contractor's open challan lines (or
// any item), the accepted quantity, the amount and the pending test of each edit, and the BOM item
// conversion frame with its products and their total.

#include "subcontract/frminwmain.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

QString dateText(const QString &cell)
{
    const rt::Variant v(rt::Trim(cell));
    if (rt::Trim(cell).isEmpty() || !rt::IsDate(v))
        return rt::Trim(cell);
    return rt::Format(rt::CDate(v), QStringLiteral("dd/mm/yyyy"));
}

} // namespace

data::Params frmInwMain::itemKey(int row) const
{
    return {rt::Trim(fa->TextMatrix(row, ColPartNo)), rt::Trim(fa->TextMatrix(row, ColDescription))};
}

std::int32_t frmInwMain::itemCode(int row) const
{
    if (m_itemCodes)
        return m_itemCodes->code(itemKey(row));
    return std::int32_t(GetNumberValue(QStringLiteral("select productcode from ProductMaster where PartNo=? and "
                                                      "Description=?"),
                                       QStringLiteral("productcode"),
                                       {rt::Trim(fa->TextMatrix(row, ColPartNo)),
                                        rt::Trim(fa->TextMatrix(row, ColDescription))}));
}

// ---- The pick ---------------------------------------------------------------------------------

void frmInwMain::linePick(int row)
{
    try {
        run::WorkPartyCode = partyCode(txtCustName->Text());
        run::HelpResult.clear();
        if (fa->isEditing())
            fa->cancelEdit();
        if (setting("nochlninv") == QLatin1String("Y")) {
            FrmFindWindow().ShowHelp(
                QStringLiteral("SELECT I.billno,m.PartNo,m.Description,p.quantity,p.BalQty,P.unitCODE,p.rate,"
                               "p.ProductCode,I.invtype,outwardpending,I.entryno,i.chlndt,P.pono,P.podate,P.POSRNO from "
                               "InvHead I,InvDtl p,productmaster m where   p.productcode=m.productcode and "
                               "I.invtype='CO' and I.entryno=p.entryno and i.entryno=p.entryno  and I.partycode=%1 and "
                               "I.clientcode=%2 AND P.rem='N' ")
                    .arg(run::WorkPartyCode)
                    .arg(run::CompanyCode),
                {{QStringLiteral("Challn No."), 1200},
                 {QStringLiteral("Part Number"), 2500},
                 {QStringLiteral("Description"), 3500},
                 {QStringLiteral("Outword Qty"), 1000},
                 {QStringLiteral("Bal Quantity"), 0},
                 {QStringLiteral("UnitName"), 0},
                 {QStringLiteral("Rate"), 1000},
                 {QStringLiteral("prdcode"), 0},
                 {QStringLiteral("Grade"), 0},
                 {QStringLiteral("Pending Qty"), 1800},
                 {QStringLiteral("outentryno"), 0},
                 {QStringLiteral("outDATE"), 0},
                 {QStringLiteral("PONO"), 1000},
                 {QStringLiteral("PODT"), 0},
                 {QStringLiteral("POSRNI"), 0}});
            if (helpChosen()) {
                const QStringList &h = run::HelpResult;
                fa->setTextMatrix(row, ColChlnNo, h.value(0));
                fa->setTextMatrix(row, ColPartNo, h.value(1));
                fa->setTextMatrix(row, ColDescription, h.value(2));
                fa->setTextMatrix(row, ColOtrQty, h.value(3));
                fa->setTextMatrix(row, ColUnit,
                                  GetTextValue(QStringLiteral("select Unitname from UnitMaster where UnitCode=?"),
                                               QStringLiteral("Unitname"), {rt::Val(h.value(5))}));
                fa->setTextMatrix(row, ColRate, h.value(6));
                fa->setTextMatrix(row, ColBalQty, h.value(9));
                fa->setTextMatrix(row, ColOutEntryNo, h.value(10));
                fa->setTextMatrix(row, ColOutDate, dateText(h.value(11)));
                fa->setTextMatrix(row, ColPoNo, h.value(12));
                fa->setTextMatrix(row, ColPoDate, dateText(h.value(13)));
                fa->setTextMatrix(row, ColPosrNo, h.value(14));
                if (BILLNO->Text().isEmpty())
                    BILLNO->setText(h.value(12));
                const rt::Variant poDate(h.value(13));
                if (!h.value(13).isEmpty() && rt::IsDate(poDate))
                    billdate->setValue(rt::Variant(rt::CDate(poDate).datePart()));
                fa->setTextMatrix(row, ColClose, QStringLiteral("N"));
            }
        } else {
            FrmFindWindow().ShowHelp(
                QStringLiteral("SELECT m.PartNo,m.Description,M.unitCODE,m.ProductCode,m.rate from productmaster m "),
                {{QStringLiteral("Part Number"), 5500},
                 {QStringLiteral("Description"), 6500},
                 {QStringLiteral("UnitName"), 0},
                 {QStringLiteral("prdcode"), 0},
                 {QString(), 0}});
            if (helpChosen()) {
                const QStringList &h = run::HelpResult;
                fa->setTextMatrix(row, ColChlnNo, QStringLiteral("0"));
                fa->setTextMatrix(row, ColDescription, h.value(1));
                fa->setTextMatrix(row, ColPartNo, h.value(0));
                fa->setTextMatrix(row, ColUnit,
                                  GetTextValue(QStringLiteral("select Unitname from UnitMaster where UnitCode=?"),
                                               QStringLiteral("Unitname"), {rt::Val(h.value(2))}));
                fa->setTextMatrix(row, ColRate, h.value(4));
                fa->setTextMatrix(row, ColClose, QStringLiteral("N"));
            }
        }
        GridEnterNavigation(*fa, forms::vbKeyReturn);
        appendLineIfLast(*fa, row);
        ConversionRow = row;
        fillBomGrid();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The pending test -------------------------------------------------------------------------

std::optional<subcontract::ChallanLineKey> frmInwMain::keyOfRow(int row, std::int32_t party) const
{
    const QString entry = rt::Trim(fa->TextMatrix(row, ColOutEntryNo));
    const QString date = rt::Trim(fa->TextMatrix(row, ColOutDate));
    if (fa->TextMatrix(row, ColPartNo).isEmpty() || rt::Val(entry) == 0 || date.isEmpty() || !rt::IsDate(rt::Variant(date)))
        return std::nullopt;
    subcontract::ChallanLineKey k;
    k.item = itemCode(row);
    k.party = party;
    k.challanNo = rt::Val(fa->TextMatrix(row, ColChlnNo));
    k.challanEntry = std::int32_t(rt::Val(entry));
    k.lineNo = rt::Val(fa->TextMatrix(row, ColPosrNo));
    k.challanDate = rt::CDate(rt::Variant(date)).datePart();
    return k;
}

std::optional<double> frmInwMain::availableForRow(data::Connection &cn, std::int32_t party, int row) const
{
    const std::optional<subcontract::ChallanLineKey> key = keyOfRow(row, party);
    if (!key || key->item == 0)
        return std::nullopt;
    std::optional<double> open = subcontract::OpenToReturn(cn, *key, EditMode || !AddMode ? CurrentEntryNo : 0);
    if (!open)
        return std::nullopt;
    // The other rows taking back against the same challan line share what is open.
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
        if (r != row && keyOfRow(r, party) == key)
            *open -= rt::Val(fa->TextMatrix(r, ColOkQty));
    return money::halfEven(*open, 4);
}

QString frmInwMain::pendingText(double available) const
{
    return QStringLiteral("Pending  balance Qty not Available.. ") + rt::CStr(available) + QStringLiteral(" ");
}

// ---- The grid ---------------------------------------------------------------------------------

void frmInwMain::gridAfterEdit(int row, int col)
{
    (void)col;
    try {
        if (!fa->TextMatrix(row, ColChallanQty).isEmpty()) {
            fa->setTextMatrix(row, ColOkQty,
                              rt::CStr(rt::Val(fa->TextMatrix(row, ColChallanQty)) - rt::Val(fa->TextMatrix(row, ColRejQty))));
            if (setting("nochlninv") == QLatin1String("Y")) {
                const std::optional<double> available =
                    availableForRow(run::CompanyConnection(), partyCode(txtCustName->Text()), row);
                if (available && rt::Val(fa->TextMatrix(row, ColOkQty)) > *available + 1e-9) {
                    MsgBox(pendingText(*available), forms::vbInformation + forms::vbOKOnly);
                    for (int c : {int(ColChallanQty), int(ColRejQty), int(ColOkQty)})
                        fa->setTextMatrix(row, c, QStringLiteral("0"));
                }
            }
        }
        fa->setTextMatrix(row, ColAmount,
                          rt::CStr(rt::Val(fa->TextMatrix(row, ColRate)) * rt::Val(fa->TextMatrix(row, ColOkQty))));
        ConversionRow = row;
        fillBomGrid();
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInwMain::gridKeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    deleteLineOnKey(*fa, KeyCode, true);
}

void frmInwMain::gridKeyPress(int &KeyAscii)
{
    if (!saveOnCtrlS(KeyAscii))
        GridEnterNavigation(*fa, std::int16_t(KeyAscii));
}

// ---- BOM item conversion ----------------------------------------------------------------------

void frmInwMain::bomClick()
{
    try {
        if (chkbomconnect->Value() == forms::vbChecked) {
            FrmDetails->setVisible(true);
            fillBomGrid();
        } else {
            fa1->setRows(2);
            fa1->setRows(1);
            fa1->setRows(2);
            FrmDetails->setVisible(false);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInwMain::fillBomGrid()
{
    if (chkbomconnect->Value() != forms::vbChecked)
        return;
    const int r = ConversionRow;
    const std::int32_t item = r >= fa->FixedRows() && r < fa->Rows() ? itemCode(r) : 0;
    FrmDetails->setVisible(true);
    fa1->setRows(1);
    data::Recordset bom(run::CompanyConnection(),
                        QStringLiteral("select p.PartNo, p.Description, d.weight from BOMDetail d join BOMHeader h on "
                                       "h.EntryNO=d.entryno left join ProductMaster p on p.productcode=d.productcode "
                                       "where d.MaterialProdCode=? order by d.entryno, d.srno"),
                        {item});
    for (; !bom.EOF(); bom.MoveNext()) {
        const int row = fa1->Rows();
        fa1->setRows(row + 1);
        fa1->setTextMatrix(row, BomPartNo, bom.value(0).toStringOr());
        fa1->setTextMatrix(row, BomDescription, bom.value(1).toStringOr());
        fa1->setTextMatrix(row, BomQty, rt::CStr(bom.value(2).toDoubleOr(0)));
        fa1->setTextMatrix(row, BomInQty, QString());
        fa1->setTextMatrix(row, BomTotal, QStringLiteral("0.00"));
    }
}

void frmInwMain::bomAfterEdit(int row)
{
    try {
        fa1->setTextMatrix(row, BomTotal,
                           rt::CStr(rt::Val(fa1->TextMatrix(row, BomInQty)) * rt::Val(fa1->TextMatrix(row, BomQty))));
        calBomTotal();
        appendLineIfLast(*fa1, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInwMain::calBomTotal()
{
    try {
        double total = 0;
        for (int r = fa1->FixedRows(); r < fa1->Rows(); ++r)
            total += rt::Val(fa1->TextMatrix(r, BomTotal));
        const QString text = rt::Format(rt::Variant(money::halfEven(total, 2)), QStringLiteral("00.00"));
        txtbomtotal->setText(text);
        if (ConversionRow >= fa->FixedRows() && ConversionRow < fa->Rows()) {
            fa->setTextMatrix(ConversionRow, ColChallanQty, text);
            fa->setTextMatrix(ConversionRow, ColOkQty, text);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInwMain::productPick(int row)
{
    try {
        run::HelpResult.clear();
        if (fa1->isEditing())
            fa1->cancelEdit();
        FrmFindWindow().ShowHelp(
            QStringLiteral("SELECT m.PartNo,m.Description,M.unitCODE,m.ProductCode,m.rate from productmaster m "),
            {{QStringLiteral("Part Number"), 3500},
             {QStringLiteral("Description"), 5500},
             {QStringLiteral("UnitName"), 800},
             {QStringLiteral("prdcode"), 0},
             {QString(), 0}});
        if (helpChosen()) {
            fa1->setTextMatrix(row, BomPartNo, run::HelpResult.value(0));
            fa1->setTextMatrix(row, BomDescription, run::HelpResult.value(1));
            fa1->setTextMatrix(row, BomQty, QStringLiteral("1"));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInwMain::bomKeyDown(int &KeyCode) { deleteLineOnKey(*fa1, KeyCode, true); }

void frmInwMain::conversionSave()
{
    try {
        if (txtginno->Text().isEmpty()) {
            MsgBox(QStringLiteral("Please Enter Invoice No"), forms::vbInformation);
            return;
        }
        if (txtchln->Text().isEmpty()) {
            entry::refuseEntry(QStringLiteral("Please Enter Challan No"), txtchln);
            return;
        }
        if (txtCustName->Text().isEmpty()) {
            entry::refuseEntry(QStringLiteral("Please Enter txtcustname"), txtCustName);
            return;
        }
        if (!GridHasEntryInColumn(*fa1, BomQty)) {
            MsgBox(QStringLiteral("Please Enter Detail Part"), forms::vbInformation);
            fa1->Select(1, BomPartNo);
            return;
        }
        if (MsgBox(QStringLiteral("Save Current Entry..."), forms::vbYesNo) == forms::vbYes &&
            (!fa1->TextMatrix(1, BomDescription).isEmpty() || !fa1->TextMatrix(1, BomQty).isEmpty())) {
            // Held for the note's own save, which writes both notes together: nothing is written yet.
            m_held.clear();
            for (int r = fa1->FixedRows(); r < fa1->Rows(); ++r) {
                const QString part = fa1->TextMatrix(r, BomPartNo), description = fa1->TextMatrix(r, BomDescription);
                const QString pieces = rt::Trim(fa1->TextMatrix(r, BomInQty));
                if ((part.isEmpty() && description.isEmpty()) || pieces.isEmpty() || rt::Val(pieces) == 0)
                    continue;
                m_held.push_back({part, description, rt::Val(pieces)});
            }
            m_heldChallan = ConversionRow >= fa->FixedRows() && ConversionRow < fa->Rows()
                                ? fa->TextMatrix(ConversionRow, ColChlnNo)
                                : QString();
            FrmDetails->setVisible(false);
        }
        fa1->setRows(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

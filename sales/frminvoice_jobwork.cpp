// The labour-charge side of the invoice: the material-receipt detail frame (its pick, checks and
// keys), the delivery challan it saves, and the monthly fill of the lines from the month's
// delivery challans.

#include "sales/frminvoice.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "common/stockonhand.h"
#include "jobwork/deliverychallan.h"
#include "jobwork/pendingreturn.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

constexpr int CtrlS = 19;
constexpr int CtrlI = 9;

// Columns of the detail grid fa1.
enum DetailColumn { DetChallanNo = 1, DetPartNo = 2, DetDescription = 3, DetQty = 4, DetReceiptNo = 5, DetReceiptDate = 6 };

bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

QString numberText(const rt::Variant &v) { return rt::CStr(v.isNumber() ? v.toDoubleOr(0) : NumericValue(v.toStringOr())); }

// A date cell's text as a date; the zero date for a text that is none.
rt::Date cellDate(const QString &cell)
{
    const rt::Variant v(rt::Trim(cell));
    return rt::IsDate(v) ? rt::CDate(v).datePart() : rt::Date();
}

} // namespace

void frmInvoice::attachDetailHandlers()
{
    fa1->CellButtonClick = [this](int r, int c) { detailPick(r, c); };
    fa1->AfterEdit = [this](int r, int) {
        if (r == fa1->Rows() - 1)
            fa1->setRows(fa1->Rows() + 1);
    };
    fa1->KeyDown = [this](int &k, int) {
        if (k != forms::vbKeyDelete)
            return;
        k = 0;
        if (MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
            return;
        const int row = fa1->Row();
        if (row >= 1 && row < fa1->Rows())
            fa1->RemoveItem(row);
        if (fa1->Rows() <= 1)
            fa1->setRows(2);
        calTotal();
    };
    fa1->KeyPress = [this](int &k) {
        GridEnterNavigation(*fa1, std::int16_t(k));
        if (k == CtrlS) {
            k = 0;
            Command1_Click(0);
        }
    };
    cmdDetailSave->Click = [this] { detailSave(); };
    cmdDetailClose->Click = [this] { detailClose(); };
    // Ctrl+I in the ledger grid saves the detail frame's challan; every other key as the grid has it.
    faac->KeyPress = [this, grid = faac->KeyPress](int &k) {
        if (k == CtrlI) {
            k = 0;
            cmdDetailSave->setCaption(QStringLiteral("Item Detail"));
            detailSave();
            return;
        }
        if (grid)
            grid(k);
    };
    DTPicker1->Change = [this] { invoiceDateChanged(); };
}

void frmInvoice::detailClose()
{
    FrmDetails->setVisible(false);
    fa1->setRows(1);
    fa1->setRows(2);
}

void frmInvoice::detailPick(int row, int col)
{
    (void)col;
    try {
        const std::int32_t customer = customerCode();
        if (customer == 0)
            rt::raise(rt::err::TypeMismatch, QStringLiteral("Type mismatch"));
        run::WorkPartyCode = customer;
        stock::fillItemStock(run::CompanyConnection(), DTPicker1->date().datePart());
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(
            QStringLiteral("select p.partno, p.Description, d.quantity, d.outwardpending, h.chlnno, h.challanno, "
                           "h.challandt, (select s.stock from temp.tmpItemStock s where s.ProductCode=p.productcode), "
                           "d.chlndti from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno "
                           "join ProductMaster p on p.productcode=d.productcode "
                           "where h.invtype='MR' and h.partycode=%1 and d.rem='N'")
                .arg(customer),
            {{QStringLiteral("Part No"), 2000},
             {QStringLiteral("Description"), 4000},
             {QStringLiteral("QTY"), 1000},
             {QStringLiteral("Pending Qty"), 1500},
             {QStringLiteral("Gin no"), 1000},
             {QStringLiteral("challan no"), 1500},
             {QStringLiteral("challan dt"), 1500},
             {QStringLiteral("STOCK"), 1000},
             {QString(), 0}});
        if (chosen() && row >= 1 && row < fa1->Rows()) {
            const auto at = [](int i) { return run::HelpResult.value(i); };
            fa1->setTextMatrix(row, DetChallanNo, at(5));
            fa1->setTextMatrix(row, DetPartNo, at(0));
            fa1->setTextMatrix(row, DetDescription, at(1));
            fa1->setTextMatrix(row, DetQty, at(3));
            fa1->setTextMatrix(row, DetReceiptNo, at(4));
            fa1->setTextMatrix(row, DetReceiptDate, at(8));
        }
        if (row == fa1->Rows() - 1)
            fa1->setRows(fa1->Rows() + 1);
    } catch (const rt::Error &e) {
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
        return;
    }
    forms::setMousePointer(forms::vbDefault);
}

void frmInvoice::detailSave()
{
    if (!GridHasEntryInColumn(*fa, ColPartNo)) {
        MsgBox(QStringLiteral("Please Enter Detail Part"), forms::vbInformation);
        fa1->setCol(0);
        fa->SetFocus();
        return;
    }
    if (!GridHasEntryInColumn(*fa1, DetPartNo)) {
        MsgBox(QStringLiteral("Please Enter Detail Part"), forms::vbInformation);
        fa1->setCol(0);
        fa1->SetFocus();
        return;
    }
    if (!GridQuantitiesPositive(*fa1, DetQty)) {
        MsgBox(QStringLiteral("Please Enter Quantity More Than Zero"), forms::vbInformation);
        fa1->SetFocus();
        return;
    }
    if (MsgBox(QStringLiteral("Save Current Entry..."), forms::vbYesNo) != forms::vbYes)
        return;
    const std::int32_t number = delivrysaverecord();
    if (number != 0)
        MsgBox(QStringLiteral("DC No %1 Added Successfully").arg(number), forms::vbInformation);
}

std::int32_t frmInvoice::delivrysaverecord()
{
    // An empty receipt-date cell takes today's date before anything is written.
    for (int r = 1; r < fa1->Rows(); ++r)
        if (!fa1->TextMatrix(r, DetChallanNo).isEmpty() && rt::Trim(fa1->TextMatrix(r, DetReceiptDate)).isEmpty())
            fa1->setTextMatrix(r, DetReceiptDate, rt::Format(rt::Variant(rt::Today()), QStringLiteral("dd/mm/yyyy")));
    std::int32_t number = 0;
    std::int32_t lastItem = ItemCode;
    try {
        data::Connection &cn = run::CompanyConnection();
        // Beside other desks' saves, as the delivery challan's own screen saves: its entry number
        // claimed, the receipt lines it quotes locked at once, then its number under its series'
        // lock; the masters it names held at its end.
        data::Transaction transaction(cn);
        // The customer on screen is the challan's party, for its head and its returns alike.
        const std::int32_t party = customerCode();
        std::vector<jobwork::ChallanLine> lines;
        for (int r = 1; r < fa1->Rows(); ++r) {
            if (fa1->TextMatrix(r, DetChallanNo).isEmpty())
                continue;
            jobwork::ChallanLine l;
            l.description = fa1->TextMatrix(r, DetDescription);
            l.item = std::int32_t(
                cn.scalar(QStringLiteral("select productcode from ProductMaster where partno=? and description=? "
                                         "order by rowid"),
                          {fa1->TextMatrix(r, DetPartNo), l.description})
                    .toDoubleOr(0));
            lastItem = l.item;
            l.quantity = NumericValue(fa1->TextMatrix(r, DetQty));
            l.challanNo = rt::Trim(fa1->TextMatrix(r, DetChallanNo));
            l.receiptNo = NumericValue(fa1->TextMatrix(r, DetReceiptNo));
            const QString receiptDateText = rt::Trim(fa1->TextMatrix(r, DetReceiptDate));
            if (!rt::IsDate(rt::Variant(receiptDateText)))
                rt::raise(rt::err::TypeMismatch, QStringLiteral("Gin Date \"%1\" Of Line %2 Is Not A Date")
                                                     .arg(receiptDateText)
                                                     .arg(int(lines.size()) + 1));
            l.receiptDate = cellDate(receiptDateText);
            lines.push_back(l);
        }
        const std::int32_t entryNo = TakeEntryNumber(cn, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO"));
        jobwork::LockReturnsOfChallan(cn, 0, party, lines);
        number = jobwork::NextDeliveryChallanNumber(cn);
        cn.execute(QStringLiteral("insert into InvHead (ENTRYNO, chlnno, chlndt, partycode, vehno, entrytype, invtype, "
                                  "clientcode, usercode, PONo, REMARK, podate) values (?, ?, ?, ?, ?, 'DC', 'SUBCDC', "
                                  "?, ?, ?, ?, ?)"),
                   {entryNo, number, rt::Variant(DTPicker1->date().datePart()), party, txtvehno->Text(),
                    run::CompanyCode, run::LoginUserId, cmbPo->Text(), txtremark->Text(),
                    rt::Variant(dtPoDates->date().datePart())});
        // The one challan writer: lines, items marked used, and the pending return of every
        // receipt line they quote.
        jobwork::WriteChallanLines(cn, entryNo, number, party, lines);
        references::HoldNamedMasters(cn, {{QStringLiteral("InvHead"), QStringLiteral("ENTRYNO=?"), {entryNo}},
                                          {QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {entryNo}}});
        transaction.commit();
    } catch (const rt::Error &e) {
        // Rolled back: nothing of the challan stays and the frame keeps its rows.
        ShowErrorMessage(e);
        return 0;
    }
    ItemCode = lastItem;
    detailClose();
    return number;
}

// ---- The monthly fill -------------------------------------------------------------------------

void frmInvoice::invoiceDateChanged()
{
    if (m_showing)
        return;
    QString monthly;
    try {
        monthly = setting("ckhTirvelErp");
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return;
    }
    if (monthly != QLatin1String("Y") || cmbInvType->Text() != QLatin1String("Labour Charge"))
        return;
    LineWithoutOrder = true;
    fillMonthlyLI();
    calTotal();
}

void frmInvoice::fillMonthlyLI()
{
    fa->setRows(1);
    // Painted once, when the month's lines are in.
    const bool redraw = fa->Redraw();
    fa->setRedraw(false);
    try {
        const rt::Date date = DTPicker1->date();
        const rt::Date first = rt::Date::fromYmd(rt::Year(date), rt::Month(date), 1);
        const rt::Date last = rt::Month(date) == 12
                                  ? rt::Date::fromYmd(rt::Year(date), 12, 31)
                                  : rt::Date(rt::Date::fromYmd(rt::Year(date), rt::Month(date) + 1, 1).serial() - 1);
        data::Connection &cn = run::CompanyConnection();
        // The company's challans of the customer and month, by date and number, each one's lines
        // by the customer's challan number. The customer's code is read in the same statement, as
        // customerCode() reads it (the first of the name, 0 for none): one round trip to a server.
        data::Recordset d(cn,
                          StoredLineColumns +
                              QStringLiteral(", h.chlnno, h.chlndt from InvHead h join InvDtl d on h.ENTRYNO=d.ENTRYNO "
                                             "and h.chlnno=d.chlnno") +
                              StoredLineJoins +
                              QStringLiteral("where h.invtype='SUBCDC' and h.partycode=coalesce((") +
                              CustomerCodeStatement +
                              QStringLiteral(" limit 1), 0) and h.clientcode=? and h.chlndt>=? and h.chlndt<=? "
                                             "order by h.chlndt, h.chlnno, h.ENTRYNO, d.challanno, d.srno"),
                          {cmbcustname->Text(), run::CompanyCode, rt::Variant(first), rt::Variant(last)});
        for (; !d.EOF(); d.MoveNext()) {
            // As a stored line shows, with the challan in "size", its balance as the quantity and
            // its own quantity as the weight; no order serial, so no order check.
            const int r = putStoredLine(d);
            const rt::Variant challanDate = d.value(23);
            fa->setTextMatrix(r, ColSize,
                              numberText(d.value(22)) + QStringLiteral("\r\n") +
                                  (challanDate.isDate() ? rt::Format(challanDate, QStringLiteral("dd/mm/yyyy")) : QString()));
            fa->setTextMatrix(r, ColQty, numberText(d.value(21)));
            fa->setTextMatrix(r, ColWeight, rt::Trim(d.value(3).toStringOr()));
            if (d.value(6).isNull())
                fa->setTextMatrix(r, ColTotal, QString());
            fa->setTextMatrix(r, ColPrevRate, fa->TextMatrix(r, ColPoSrNo));
            fa->setTextMatrix(r, ColPoSrNo, QString());
        }
    } catch (const rt::Error &e) {
        fa->setRedraw(redraw);
        ShowErrorMessage(e);
    }
    if (fa->Rows() <= 1)
        fa->setRows(2);
    fa->setRedraw(redraw);
}

// The 57F4 challan's line grid: the item pick from the item master or the sub-contractor's open
// order lines, the amount and total of each edit, the stock column and its test, the duplicate
// test, removing a line and the floating drawing-number box.

#include "subcontract/frm57a4.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/stockonhand.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

// Adds up the whole column each time instead of adjusting by a difference, so the same call is
// right after an edit, a cleared row or a removed line. Quantities of 10, 2.5 and 4 give 16.5.
void frm57A4::TotalQty()
{
    double total = 0;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
        total += NumericValue(fa->TextMatrix(r, ColQty));
    txttotalqty->setText(rt::CStr(total));
}

// Fills a grid line from one of two lists, chosen by a setting: the whole item master, or the open
// order lines of the sub-contractor in the header. Both selects return description, part number,
// unit code, rate and one more column in positions 0 to 4, so the same lines can copy either
// result.
void frm57A4::itemPick(int row)
{
    try {
        run::HelpResult.clear();
        const std::int32_t party = partyCode(txtcustname->Text());
        // The lookups' "STOCK": every item's stock on hand at the challan's date, by the shared query.
        const QString stockColumn = itemStockColumn(DTPCust->date().datePart(), QStringLiteral("p.productcode"));
        const bool itemMaster = setting("CHKTALLY") == QLatin1String("Y");
        if (itemMaster) {
            FrmFindWindow().ShowHelp(
                QStringLiteral("select p.Description, p.PartNo, p.unitcode, p.rate, p.disc1, %1 as STOCK "
                               "from ProductMaster p")
                    .arg(stockColumn),
                {{QStringLiteral("Description"), 6000},
                 {QStringLiteral("Part Number"), 5000},
                 {QStringLiteral("UnitName"), 0},
                 {QStringLiteral("RATE"), 0},
                 {QStringLiteral("DISC"), 1000},
                 {QStringLiteral("STOCK"), 2000}});
        } else {
            // The positions matter below: 4 is the order number, 5 its date, 8 the grade that goes
            // into the drawing column and 10 the order line's SRNO. The party is an integer, so it
            // can go into the text without quoting.
            FrmFindWindow().ShowHelp(
                QStringLiteral("select p.Description, p.PartNo, d.unitcode, d.rate, d.pono1, h.podate, d.quantity, "
                               "d.ProductCode, d.gradename, d.balqty, d.SRNO from PODetail d join POHeader h on "
                               "h.entryno=d.entryno join ProductMaster p on p.productcode=d.productcode "
                               "where h.custcode=%1 and h.potype='ipo' and d.balqty>0")
                    .arg(party),
                {{QStringLiteral("Description"), 5500},
                 {QStringLiteral("Part Number"), 2500},
                 {QStringLiteral("unitname"), 0},
                 {QStringLiteral("Rate"), 1000},
                 {QStringLiteral("PO No"), 1400},
                 {QStringLiteral("Po date"), 1800},
                 {QStringLiteral("Qty"), 800},
                 {QStringLiteral("Grade"), 0},
                 {QStringLiteral("bal qty"), 0},
                 {QStringLiteral("bal qty"), 1510},
                 {QStringLiteral("PO SRNO"), 1500}});
        }
        // Closes an open cell editor first, so that its text cannot land on top of the values
        // written below.
        if (fa->isEditing())
            fa->cancelEdit();
        if (helpChosen()) {
            const QStringList &r = run::HelpResult;
            fa->setTextMatrix(row, ColDescription, r.value(0));
            fa->setTextMatrix(row, ColPartNo, r.value(1));
            // The lists return a unit code, but the grid holds unit names, the same ones
            // FillGirdCombo offers in this column.
            fa->setTextMatrix(row, ColUnit,
                              GetTextValue(QStringLiteral("select unitname from UnitMaster where unitcode=?"),
                                           QStringLiteral("unitname"), {rt::Val(r.value(2))}));
            fa->setTextMatrix(row, ColRate, r.value(3));
            fa->setTextMatrix(row, ColRemark, r.value(4));
            // 0 marks a line without an order line behind it. A pick from the order list replaces
            // it with the real SRNO just below.
            fa->setTextMatrix(row, ColPoSrNo, QStringLiteral("0"));
            fa->setTextMatrix(row, ColClose, QStringLiteral("N"));
            if (!itemMaster) {
                fa->setTextMatrix(row, ColPoSrNo, r.value(10));
                fa->setTextMatrix(row, ColDrgNo, r.value(8));
                fa->setTextMatrix(row, ColPoNo, r.value(4));
                fa->setTextMatrix(row, ColPoDate, rt::Variant(r.value(5)).isNull() || r.value(5).isEmpty()
                                                      ? QString()
                                                      : rt::Format(rt::Variant(r.value(5)).toDate(), QStringLiteral("dd/mm/yyyy")));
            }
        }
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        // Tested only now because it compares the part number and description already written to
        // the row. On a repeat the method stops, so the cursor does not move on and no new line is
        // added.
        if (refuseRepeatedItem(*fa, row, ColPartNo, ColDescription))
            return;
        GridEnterNavigation(*fa, forms::vbKeyReturn);
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Works out what is left of the item after this line and writes it to STOCK. With 10 on hand, a
// quantity of 4 gives 6.00 and 10 gives 0.00, since only more than the stock is refused. A
// quantity of 12 is refused when test is set and otherwise shows -2.00. An item that is not found
// counts as 0 on hand.
bool frm57A4::stockColumn(int row, bool test)
{
    data::Connection &cn = run::CompanyConnection();
    const std::int32_t item =
        itemCodeIn(cn, rt::Trim(fa->TextMatrix(row, ColPartNo)), rt::Trim(fa->TextMatrix(row, ColDescription)));
    const double available = item == 0 ? 0 : stock::onHand(cn, item, DTPCust->date().datePart());
    const double quantity = NumericValue(fa->TextMatrix(row, ColQty));
    if (test && quantity > available) {
        MsgBox(QStringLiteral("Stock Not Available For Item [") + fa->TextMatrix(row, ColPartNo) + QStringLiteral(" / ") +
                   fa->TextMatrix(row, ColDescription) + QStringLiteral("  stock Available =       ") + rt::CStr(available) +
                   QStringLiteral("  ]   &   ....!!!!"),
               forms::vbCritical, QStringLiteral(" Stock Problem "));
        // Comes after the message, which still reads the part number and description from this
        // row. STOCK is then written again to show what is available, and the total is redone
        // without the refused quantity.
        ClearGridRow(*fa, std::int16_t(row));
        fa->setTextMatrix(row, ColStock, rt::Format(available, QStringLiteral("0.00")));
        TotalQty();
        return false;   // nothing more for this edit
    }
    fa->setTextMatrix(row, ColStock, rt::Format(available - quantity, QStringLiteral("0.00")));
    return true;
}

void frm57A4::gridAfterEdit(int row, int col)
{
    try {
        TotalQty();
        // Recomputed after an edit in any column, so the amount follows both quantity and rate: 12
        // at 2.5 gives 30.
        fa->setTextMatrix(row, ColAmount,
                          rt::CStr(NumericValue(fa->TextMatrix(row, ColQty)) * NumericValue(fa->TextMatrix(row, ColRate))));
        appendLineIfLast(*fa, row);
        if (col == ColDrgNo) {
            txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
            txtAdd->setText(EditMode ? fa->TextMatrix(row, ColDrgNo) : QString());
        }
        FillGirdCombo();
        // Stock is looked at only while not editing a stored challan. The switch in Utility
        // decides whether a shortage is refused or just shown; a null reads as 0 and means no
        // refusal.
        if (!EditMode) {
            const bool test = run::CompanyConnection().scalar(QStringLiteral("select requno from Utility")).toDoubleOr(0) != 0;
            if (!stockColumn(row, test))
                return;
        }
        TotalQty();
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frm57A4::gridKeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    // The total is redone only when a line was really removed; other keys leave it alone.
    if (deleteLineOnKey(*fa, KeyCode, true))
        TotalQty();
}

void frm57A4::gridKeyPress(int &KeyAscii)
{
    // Receives a converted copy of the key, so it cannot alter KeyAscii, and the Ctrl+S test after
    // it still sees the key as pressed.
    GridEnterNavigation(*fa, std::int16_t(KeyAscii));
    saveOnCtrlS(KeyAscii);
}

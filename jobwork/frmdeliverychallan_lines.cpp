// The delivery challan's lookups (party, vehicle, the find frame's party), its item pick from the
// customer's open receipt lines or the item master, the line grid's tests (pending return, stock,
// duplicates), the floating size box and the header's keyboard chain.

#include "jobwork/frmdeliverychallan.h"

#include "common/documents.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/stockonhand.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

const QString kStockProblem = QStringLiteral(" Stock Problem ");

} // namespace

// Part number and description together name an item, so both must match. The line tests take a
// result of 0 as no item.
std::int32_t FRMDELIVERYCHALLAN::itemCode(int row) const
{
    return std::int32_t(GetNumberValue(QStringLiteral("select productcode from ProductMaster where PartNo=? and "
                                                      "Description=?"),
                                       QStringLiteral("productcode"),
                                       {rt::Trim(fa->TextMatrix(row, ColPartNo)), rt::Trim(fa->TextMatrix(row, ColDescription))}));
}

std::int32_t FRMDELIVERYCHALLAN::ownEntry() const
{
    // The mode decides, not the text alone: in an add the result is 0 whatever txtentryno holds,
    // so no stored challan is taken for the new one.
    return EditMode ? std::int32_t(rt::Val(txtentryno->Text())) : 0;
}

// ---- Lookups ----------------------------------------------------------------------------------

void FRMDELIVERYCHALLAN::partyLookup()
{
    // A pick given up leaves cmbname as it was. The box holds just the name; the code is looked up
    // from it whenever a test or the save needs one.
    if (const auto party = pickParty(partyList(QStringLiteral("Customer"), AllPartiesLookup),
                                     QStringLiteral("Party partyname")))
        cmbname->setText(party->at(0));
}

void FRMDELIVERYCHALLAN::vehicleLookup()
{
    // The header ends at the vehicle, so the focus goes on to the part number of the first line.
    txtvehno->setText(documents::PickVehicle());
    fa->Select(1, ColPartNo);
    fa->SetFocus();
}

void FRMDELIVERYCHALLAN::findPartyLookup()
{
    // Caught here because this lookup is not reached through chainKeyPress, which reports the
    // errors of the party and vehicle lookups.
    try {
        if (const auto party = pickParty(partyList()))
            cmbsubname->setText(party->at(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMDELIVERYCHALLAN::itemPick(int row)
{
    try {
        // HelpResult is shared state that outlives a pick, so it is emptied first; otherwise the
        // cells below could be filled from an earlier choice.
        run::HelpResult.clear();
        // Stock in the pick list is reckoned at the challan's date, not today's, the same date
        // stockForRow uses.
        const rt::Date asOf = DTPicker1->date().datePart();
        const auto unitName = [](const QString &code) {
            return GetTextValue(QStringLiteral("select unitname from UnitMaster where unitcode=?"),
                                QStringLiteral("unitname"), {rt::Val(code)});
        };
        // Switch J decides where lines come from: on, from the party's receipt lines, so a row
        // carries the receipt it returns against; off, from the item master, which leaves the
        // challan and gin columns alone.
        if (setting("J") == QLatin1String("Y")) {
            const std::int32_t customer = partyCode(cmbname->Text());
            if (pickForLine(
                    *fa,
                    QStringLiteral("select p.PartNo, p.Description, p.unitcode, d.rate, p.chptcode, d.quantity, h.POno, "
                                   "h.PoDate, d.productcode, d.outwardpending, h.chlnno, h.challanno, h.challandt, "
                                   "%1 as STOCK, d.chlndti from InvHead h "
                                   "join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno "
                                   "join ProductMaster p on p.productcode=d.productcode "
                                   "where h.invtype='MR' and h.partycode=%2 and d.rem='N'")
                        .arg(itemStockColumn(asOf, QStringLiteral("d.productcode")))
                        .arg(customer),
                    {{QStringLiteral("Part No"), 2000},
                     {QStringLiteral("Description"), 4000},
                     {QStringLiteral("Unitcode"), 0},
                     {QStringLiteral("Rate"), 1000},
                     {QStringLiteral("chpt"), 0},
                     {QStringLiteral("QTY"), 1000},
                     {QStringLiteral("PO No"), 500},
                     {QStringLiteral("PO Date"), 500},
                     {QStringLiteral("PRODUCTCODE"), 0},
                     {QStringLiteral("Pending Qty"), 1500},
                     {QStringLiteral("Gin no"), 1000},
                     {QStringLiteral("challan no"), 1500},
                     {QStringLiteral("challan dt"), 1500},
                     {QStringLiteral("STOCK"), 1000},
                     {QString(), 0}})) {
                // The positions follow the select list, counted from 0, hidden columns included:
                // 10 is h.chlnno, 11 is h.challanno and 14 is d.chlndti. A column added to the
                // query in the middle shifts these numbers and the width list with them.
                const QStringList &h = run::HelpResult;
                fa->setTextMatrix(row, ColPartNo, h.value(0));
                fa->setTextMatrix(row, ColDescription, h.value(1));
                fa->setTextMatrix(row, ColUnit, unitName(h.value(2)));
                fa->setTextMatrix(row, ColRate, h.value(3));
                fa->setTextMatrix(row, ColChallan, h.value(11));
                fa->setTextMatrix(row, ColGinNo, h.value(10));
                // The date comes from the receipt line (14), not from the party's own challan date
                // shown in the list (12), because it has to match the receipt key.
                fa->setTextMatrix(row, ColGinDate, h.value(14));
            }
        } else {
            if (pickForLine(
                    *fa,
                    QStringLiteral("select PartNo, Description, unitcode, rate, %1 as STOCK from ProductMaster")
                        .arg(itemStockColumn(asOf, QStringLiteral("ProductMaster.productcode"))),
                    {{QStringLiteral("Part No"), 3500},
                     {QStringLiteral("Description"), 4500},
                     {QStringLiteral("UNIT"), 0},
                     {QStringLiteral("Rate"), 2000},
                     {QStringLiteral("STOCK"), 2000}})) {
                const QStringList &h = run::HelpResult;
                fa->setTextMatrix(row, ColPartNo, h.value(0));
                fa->setTextMatrix(row, ColDescription, h.value(1));
                fa->setTextMatrix(row, ColRate, h.value(3));
                fa->setTextMatrix(row, ColUnit, unitName(h.value(2)));
            }
        }
        // A repeated item ends the pick here, before the size box, the move to the next cell and
        // the new blank line.
        if (refuseRepeatedItem(*fa, row, ColPartNo, ColDescription))
            return;
        showSizeBox(row);
        // The weight starts at 0 and is worked out in gridAfterEdit once a quantity is known.
        fa->setTextMatrix(row, ColWeight, QStringLiteral("0"));
        GridEnterNavigation(*fa, forms::vbKeyReturn);
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The tests of a line ----------------------------------------------------------------------

std::optional<double> FRMDELIVERYCHALLAN::pendingForRow(data::Connection &cn, std::int32_t customer, int row) const
{
    // Gives the receipt line a row quotes, or null when gin number, gin date or part is empty.
    // Rows without a receipt therefore never compare equal to a real key in the loop below.
    const auto keyOf = [&](int r) -> std::optional<jobwork::ReceiptLineKey> {
        const QString gin = rt::Trim(fa->TextMatrix(r, ColGinNo)), date = rt::Trim(fa->TextMatrix(r, ColGinDate));
        if (gin.isEmpty() || date.isEmpty() || fa->TextMatrix(r, ColPartNo).isEmpty())
            return std::nullopt;
        jobwork::ChallanLine l;
        l.item = itemCode(r);
        l.receiptNo = NumericValue(gin);
        l.challanNo = rt::Trim(fa->TextMatrix(r, ColChallan));
        l.receiptDate = rt::Variant(date).toDate();
        return jobwork::QuotedKey(customer, l);
    };
    const std::optional<jobwork::ReceiptLineKey> key = keyOf(row);
    // Item 0 means the part and description match no product, so there is no receipt line to
    // measure against.
    if (!key || key->item == 0)
        return std::nullopt;
    // The entry being edited is passed along, 0 for a new challan. A null answer means there is no
    // figure to hold the row to, and gridAfterEdit then skips the pending test.
    std::optional<double> open = jobwork::OpenToReturn(cn, *key, ownEntry());
    if (!open)
        return std::nullopt;
    // The other rows returning against the same receipt line share what is open.
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
        if (r != row && keyOf(r) == key)
            *open -= NumericValue(fa->TextMatrix(r, ColQty));
    // The row's own quantity is not taken off, so the caller compares it with the result: with 100
    // open and other rows returning 30 and 20, this row may return 50. Rounding to 4 places
    // removes the tails that repeated subtraction of doubles leaves.
    return money::halfEven(*open, 4);
}

// Shared by gridAfterEdit and saverecord, so the same refusal reads alike at the cell and at the
// save.
QString FRMDELIVERYCHALLAN::pendingMessage(int row, double available) const
{
    return QStringLiteral("Pending Stock Not Available For Item [") + fa->TextMatrix(row, ColPartNo) +
           QStringLiteral(" / ") + fa->TextMatrix(row, ColDescription) + QStringLiteral("  ") +
           QStringLiteral("Pending stock Available =     ") + QStringLiteral("  ") + rt::CStr(available) +
           QStringLiteral("  ]   &   ....!!!!");
}

QString FRMDELIVERYCHALLAN::stockMessage(int row, double available) const
{
    return QStringLiteral("Stock Not Available For Item [") + fa->TextMatrix(row, ColPartNo) + QStringLiteral(" / ") +
           fa->TextMatrix(row, ColDescription) + QStringLiteral("  ") + QStringLiteral("stock Available =     ") +
           QStringLiteral("  ") + rt::CStr(available) + QStringLiteral("  ]   &   ....!!!!");
}

double FRMDELIVERYCHALLAN::stockForRow(std::int32_t item) const
{
    data::Connection &cn = run::CompanyConnection();
    const rt::Date asOf = DTPicker1->date().datePart();
    const std::int32_t own = ownEntry();
    // With no item the stock counts as 0, so where the stock test is on, any quantity above zero
    // is refused for an unknown item.
    if (item == 0)
        return 0;
    if (own == 0)
        return stock::onHand(cn, item, asOf);
    // The shared query without the challan's own lines: a savepoint undone at once.
    data::Transaction without(cn);
    // With the challan's own lines gone for a moment, their quantity counts as on hand again: if
    // 10 are left after this challan sent 40, an edit may use 50. The rollback must follow the
    // reading, or the stored lines would be lost.
    cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {own});
    const double onHand = stock::onHand(cn, item, asOf);
    without.rollback();
    return onHand;
}

// ---- The line grid ----------------------------------------------------------------------------

void FRMDELIVERYCHALLAN::gridAfterEdit(int row)
{
    try {
        const double quantity = NumericValue(fa->TextMatrix(row, ColQty));
        // The amount follows each edit of the row: a rate of 12.5 and a quantity of 4 give 50. It
        // is set before the tests, which clear the whole row if they refuse it.
        fa->setTextMatrix(row, ColAmount, rt::CStr(NumericValue(fa->TextMatrix(row, ColRate)) * quantity));
        const std::int32_t item = itemCode(row);
        if (setting("J") == QLatin1String("Y")) {
            const std::optional<double> pending = pendingForRow(run::CompanyConnection(), partyCode(cmbname->Text()), row);
            // The small margin absorbs rounding in doubles: with 50 pending, 50 passes and 50.5 is
            // refused. A null pending means the row quotes no receipt line and is not limited
            // here.
            if (pending && quantity > *pending + 1e-9) {
                MsgBox(pendingMessage(row, *pending), forms::vbCritical, kStockProblem);
                ClearGridRow(*fa, std::int16_t(row));
                return;
            }
        }
        const QString requno = setting("requno");
        // The switch counts as on when it reads True in any letter case or as a number other than
        // 0, so 1 and -1 turn the stock test on and 0 leaves it off.
        if (requno.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || NumericValue(requno) != 0) {
            const double onHand = stockForRow(item);
            if (quantity > onHand + 1e-9) {
                MsgBox(stockMessage(row, onHand), forms::vbCritical, kStockProblem);
                ClearGridRow(*fa, std::int16_t(row));
                return;
            }
        }
        const double weight =
            GetNumberValue(QStringLiteral("select weight from ProductMaster where productcode=?"), QStringLiteral("weight"), {item});
        // An item without a weight in the master keeps the weight already in the cell; otherwise
        // 10 pieces of 0.25 give 2.50.
        if (weight != 0)
            fa->setTextMatrix(row, ColWeight, rt::Format(quantity * weight, QStringLiteral("0.00")));
        showSizeBox(row);
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMDELIVERYCHALLAN::gridKeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    deleteLineOnKey(*fa, KeyCode, false);
}

void FRMDELIVERYCHALLAN::showSizeBox(int row)
{
    // An edit brings the row's stored size into the box. Otherwise the box is emptied, so the size
    // typed for one line does not show up again for the next.
    if (EditMode) {
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        txtAdd->setText(fa->TextMatrix(row, ColSize));
    } else {
        txtAdd->setText(QString());
    }
}

// ---- The keyboard chain -----------------------------------------------------------------------

void FRMDELIVERYCHALLAN::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        // The focus goes to txtpo after any key in the party box, whether or not a party was
        // picked.
        if (field == cmbname) {
            keyOpensLookup(KeyAscii, [this] { partyLookup(); });
            txtpo->SetFocus();
            return;
        }
        if (field == txtvehno)
            return keyOpensLookup(KeyAscii, [this] { vehicleLookup(); });
        if (KeyAscii != forms::vbKeyReturn)
            return;
        // Each pair is a field and the one Enter leads to. Zeroing the key keeps the Enter from
        // being handled again, which in the multi-line TxtREMARK would add a line break.
        if (enterAlong({{txtpo, dtppo}, {dtppo, txtchallanno}, {txtchallanno, txtvehno}, {TxtREMARK, Command1[0]}},
                       field))
            KeyAscii = 0;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMDELIVERYCHALLAN::chainKeyDown(forms::Control *field, int &KeyCode)
{
    // Each entry is a field, the next one and the previous one. cmbname and TxtREMARK name
    // themselves as previous, so going back from them stays put.
    moveAlong({{cmbname, txtpo, cmbname},
               {txtpo, dtppo, cmbname},
               {txtchallanno, txtvehno, dtppo},
               {txtvehno, fa, txtchallanno},
               {TxtREMARK, Command1[0], TxtREMARK}},
              field, KeyCode, ColPartNo);
}

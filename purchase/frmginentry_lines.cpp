// The lines of the goods inward note: the supplier and order lookups, the pick of open order
// lines (or of items, without orders) into the grid, the quantities and the rate check after an
// edit, the grid's keys, the floating grade box and the keyboard chain.

#include "purchase/frmginentry.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/keyhops.h"
#include "common/ordergrid.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// A lookup counts as made only when the first column of the picked row has text. The lookups here
// clear HelpResult before the window opens, so the values of an earlier pick cannot pass for a new
// choice.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

// The headings follow the select list of both supplier lookups: name, code, city. supplierLookup
// reads the name at 0 and the code at 1, so a change of order has to be made in the queries, here
// and in those indexes together.
const std::vector<HelpColumn> kPartyColumns = {
    {QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 2000}, {QStringLiteral("City"), 3000}};

} // namespace

// ---- Lookups ----------------------------------------------------------------------------------

void frmGINEntry::supplierLookup()
{
    run::HelpResult.clear();
    QString sql = QStringLiteral("select partyName, Partycode, city from PartyMaster");
    // AllParties lifts the limit to parties of the type Supplier.
    if (!AllParties)
        sql += QStringLiteral(" where partytype='Supplier'");
    FrmFindWindow().ShowHelp(sql, kPartyColumns);
    if (chosen()) {
        cmbCustName->setText(rt::Trim(run::HelpResult.at(0)));
        // This shared code decides whose orders orderLookup and openLinesQuery list. It changes
        // only on a real pick, so a closed window leaves the earlier supplier in force.
        run::WorkLookupPartyCode = rt::CLng(rt::Variant(rt::Val(run::HelpResult.value(1))));
    }
}

// Fills the supplier filter of the find list. WorkLookupPartyCode is left alone on purpose: the
// note on the screen keeps its supplier, and fillGrid works the code out from the name.
void frmGINEntry::findSupplierLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("select partyName, Partycode, city from PartyMaster"), kPartyColumns);
    if (chosen())
        txtsuppname->setText(rt::Trim(run::HelpResult.at(0)));
}

// Lists the order heads of the current supplier and takes over the number and date of the chosen
// one. It does not touch the grid.
void frmGINEntry::orderLookup()
{
    run::HelpResult.clear();
    // The supplier's code is the program's own number.
    FrmFindWindow().ShowHelp(QStringLiteral("select pono, podate, entryno from POHeader where potype='IPO' and custcode=") +
                                 QString::number(run::WorkLookupPartyCode),
                             {{QStringLiteral("PO Number"), 4000}, {QStringLiteral("PO Date"), 1500}, {QStringLiteral("entry no"), 0}});
    if (!chosen())
        return;
    txtPO->setText(run::HelpResult.at(0));
    const rt::Variant date(run::HelpResult.value(1));
    // A value that is not a date leaves the date field as it stood.
    if (rt::IsDate(date))
        dtppodt->setValue(rt::Variant(rt::CDate(date).datePart()));
}

// Builds the query behind both picks of open order lines. The %1 stays in the text for the caller,
// which puts in its own column list with arg(); the conditions added here hold no other % mark. An
// order line is open while its balqty is above 0.
QString frmGINEntry::openLinesQuery() const
{
    QString sql = QStringLiteral(
        "select %1 from PODetail d join POHeader h on h.entryno=d.entryno join ProductMaster p on "
        "p.productcode=d.productcode where h.custcode=") +
                  QString::number(run::WorkLookupPartyCode) + QStringLiteral(" and h.potype='IPO' and d.balqty>0");
    // Any value of this setting but "N", a blank one too, limits the pick to active orders.
    if (setting("A") != QLatin1String("N"))
        sql += QStringLiteral(" and h.poactive='Y'");
    return sql;
}

// Picks an order by way of its open lines, but takes only the number and date for the head. The
// order number has to stay the first column, because chosen() tests it and txtPO is filled from
// it.
void frmGINEntry::orderLineLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(
        openLinesQuery().arg(QStringLiteral("d.pono1, h.podate, p.PartNo, p.Description, d.quantity, d.rate, d.unitcode, "
                                            "d.productcode, d.gradename, d.balqty, d.SRNO")),
        {{QStringLiteral("PO No"), 1400}, {QStringLiteral("Po date"), 1800}, {QStringLiteral("Part Number"), 2500},
         {QStringLiteral("Description"), 5500}, {QStringLiteral("Qty"), 800}, {QStringLiteral("Rate"), 900},
         {QStringLiteral("unitname"), 0}, {QStringLiteral("Grade"), 0}, {QStringLiteral("bal qty"), 0},
         {QStringLiteral("bal qty"), 1510}, {QStringLiteral("PO SRNO"), 1500}});
    if (!chosen())
        return;
    txtPO->setText(run::HelpResult.at(0));
    const rt::Variant date(run::HelpResult.value(1));
    if (rt::IsDate(date))
        dtppodt->setValue(rt::Variant(rt::CDate(date).datePart()));
}

// Fills one grid row from a pick. With chkwithoutpo at "N" the pick is an open order line and also
// sets the head's order number and date; otherwise it is a plain item from ProductMaster.
void frmGINEntry::linePick(int row)
{
    try {
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        run::HelpResult.clear();
        if (setting("chkwithoutpo") == QLatin1String("N")) {
            FrmFindWindow().ShowHelp(
                openLinesQuery().arg(QStringLiteral("p.PartNo, p.Description, d.pono1, h.podate, d.quantity, d.rate, "
                                                    "d.unitcode, d.productcode, d.gradename, d.balqty, d.SRNO")),
                {{QStringLiteral("Part Number"), 2500}, {QStringLiteral("Description"), 5500}, {QStringLiteral("PO No"), 1400},
                 {QStringLiteral("Po date"), 1800}, {QStringLiteral("Qty"), 800}, {QStringLiteral("Rate"), 900},
                 {QStringLiteral("unitname"), 0}, {QStringLiteral("Grade"), 0}, {QStringLiteral("bal qty"), 0},
                 {QStringLiteral("bal qty"), 1510}, {QStringLiteral("PO SRNO"), 1500}});
            // An open cell editor is dropped before the cells are written, so that its half-typed
            // text does not compete with the picked values.
            if (fa->isEditing())
                fa->cancelEdit();
            if (chosen()) {
                const QStringList &h = run::HelpResult;
                const rt::Variant date(h.value(3));
                const QString dateText =
                    rt::IsDate(date) ? rt::Format(rt::Variant(rt::CDate(date)), QStringLiteral("dd/mm/yyyy")) : h.value(3);
                // The indexes follow the column list given above: 4 is the ordered quantity, 8 the
                // grade, 9 the balance, 10 the order's line number. Unit (6) and product code (7)
                // are not copied, as readNote finds them again from part number and description.
                const std::pair<int, QString> cells[] = {
                    {ColItemCode, h.value(0)}, {ColDescription, h.value(1)}, {ColPoQty, h.value(4)}, {ColRate, h.value(5)},
                    {ColBalQty, h.value(9)},  {ColSize, h.value(8)},        {ColPoNo, h.value(2)},  {ColPoDate, dateText},
                    {ColPoSrNo, h.value(10)}};
                for (const auto &[col, text] : cells)
                    fa->setTextMatrix(row, col, text);
                txtPO->setText(h.value(2));
                if (rt::IsDate(date))
                    dtppodt->setValue(rt::Variant(rt::CDate(date).datePart()));
                txtAdd->setText(h.value(8));
            }
        } else {
            FrmFindWindow().ShowHelp(QStringLiteral("select PartNo, Description, unitCODE, ProductCode from ProductMaster"),
                                     {{QStringLiteral("Part Number"), 5500},
                                      {QStringLiteral("Description"), 8500},
                                      {QStringLiteral("UnitCODE"), 0},
                                      {QStringLiteral("PRCD"), 0}});
            if (fa->isEditing())
                fa->cancelEdit();
            if (chosen()) {
                fa->setTextMatrix(row, ColItemCode, run::HelpResult.value(0));
                fa->setTextMatrix(row, ColDescription, run::HelpResult.value(1));
                // Without an order these cells get a plain 0. For the order line number that 0
                // tells readNote to number the line itself.
                for (int c : {ColBalQty, ColPoDate, ColPoSrNo})
                    fa->setTextMatrix(row, c, QStringLiteral("0"));
            }
        }
        fa->setTextMatrix(row, ColRem, QStringLiteral("N"));
        // Tested after the cells are filled, since the check compares the grid's own item codes. A
        // refused row is emptied again, and the return comes before a new blank line is added.
        if (setting("multiitems") == QLatin1String("N") && orders::duplicateItem(*fa, row, ColItemCode)) {
            MsgBox(QStringLiteral("Already Entered This Item.."), forms::vbOKOnly);
            ClearGridRow(*fa, std::int16_t(row));
            return;
        }
        GridEnterNavigation(*fa, forms::vbKeyReturn);
        orders::addBlankLineAfter(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The line grid ----------------------------------------------------------------------------

void frmGINEntry::gridAfterEdit(int row, int col)
{
    (void)col;
    // Runs for an edit in whichever column, so both derived cells are worked out afresh from the
    // quantities and the rate.
    try {
        orders::addBlankLineAfter(*fa, row);
        // Accepted is the challan quantity less the rejected one: 100 and 4 give 96, and at a rate
        // of 12.5 the amount is 1200.
        const double accepted = NumericValue(fa->TextMatrix(row, ColChlnQty)) - NumericValue(fa->TextMatrix(row, ColRejQty));
        fa->setTextMatrix(row, ColOkQty, rt::CStr(accepted));
        fa->setTextMatrix(row, ColAmount, rt::CStr(NumericValue(fa->TextMatrix(row, ColRate)) * accepted));
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        if (setting("chkwithoutpo") == QLatin1String("N")) {
            // PODetail knows the item by product code while the grid holds part number and
            // description, so the code is looked up first, by both texts.
            const double item = GetNumberValue(QStringLiteral("select productcode from ProductMaster where PartNo=? and "
                                                              "Description=?"),
                                               QStringLiteral("productcode"),
                                               {fa->TextMatrix(row, ColItemCode), fa->TextMatrix(row, ColDescription)});
            // If the order number occurs in several entries, the one with the highest entryno
            // gives the rate. Without a matching order line the rate is 0.
            const double orderRate =
                run::CompanyConnection()
                    .scalar(QStringLiteral("select rate from PODetail where pono=? and productcode=? order by entryno desc "
                                           "limit 1"),
                            {fa->TextMatrix(row, ColPoNo), item})
                    .toDoubleOr(0);
            // Only a rate above the order's is reported: at an order rate of 50, 52 brings the
            // message while 50 and 48 pass.
            if (NumericValue(fa->TextMatrix(row, ColRate)) > orderRate) {
                MsgBox(QStringLiteral("Can not rate match to purchase order "), forms::vbOKOnly);
                return;
            }
        }
        txtAdd->setText(fa->TextMatrix(row, ColSize));
        calTotal();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Keys -------------------------------------------------------------------------------------

void frmGINEntry::attachKeys()
{
    // These fields answer both to typed keys and to the arrow keys. The note number and the three
    // dates below get the typed keys only.
    attachChain({cmbCustName, txtPO, txtChallnNo, TXTREMARK, Combo2, Combo3, txtchallanno, txtveh, txtsuppname},
                [this](forms::Control *f, int &k) { chainKeyPress(f, k); },
                [this](forms::Control *f, int &k) { chainKeyDown(f, k); });
    // The lambda copies the loop's pointer. Held by reference, it would point to a variable that
    // is gone when the key is pressed.
    for (forms::Control *plain :
         std::initializer_list<forms::Control *>{txtginno, dtpgindt, dtppodt, dtpchallndt})
        plain->KeyPress = [this, plain](int &k) { chainKeyPress(plain, k); };
    cmdcustname->Click = [this] { supplierLookup(); };
    cmdpoNo->Click = [this] { orderLookup(); };
    Command2->Click = [this] {
        // printNote lets its errors through, so they are caught here and shown.
        try {
            printNote(PrintFrom::PrintButton);
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };

    fa->CellButtonClick = [this](int r, int) { linePick(r); };
    // The grid's keys end in this form's own methods: save is the first command button, and an
    // edit made through these keys runs the same gridAfterEdit sums.
    orders::attachLineKeys(*fa, txtAdd,
                           {.itemColumn = ColItemCode,
                            .sizeColumn = ColSize,
                            .lockedColumn = ColPoQty,
                            .save = [this] { Command1_Click(0); },
                            .total = [this] { calTotal(); },
                            .afterEdit = [this](int r, int c) { gridAfterEdit(r, c); }});

    AttachFindListKeys(*MSFlexGrid2, [this] { findListChoose(); });
}

// The order of the tests matters. The fields that open a lookup come first, because they react to
// whatever key is typed; what follows is for Enter alone.
void frmGINEntry::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        // Keeps the typed character with RememberKeyChar and sets KeyAscii to 0 before the lookup,
        // so the character does not land in the field. The focus moves on even when nothing was
        // chosen; a null next leaves it where it is.
        const auto pick = [&](const std::function<void()> &lookup, forms::Control *next) {
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            lookup();
            if (next)
                next->SetFocus();
        };
        if (field == cmbCustName)
            return pick([this] { supplierLookup(); }, txtginno);
        if (field == txtsuppname)
            return pick([this] { findSupplierLookup(); }, nullptr);
        // With any other setting the order number is typed by hand, and Enter moves on through the
        // hop list below.
        if (field == txtPO && setting("chkwithoutpo") == QLatin1String("N"))
            return pick([this] { orderLineLookup(); }, dtppodt);
        if (KeyAscii != forms::vbKeyReturn)
            return;
        // The challan date is the last head field before the lines, so Enter goes to the item cell
        // of grid row 1.
        if (field == dtpchallndt) {
            KeyAscii = 0;
            fa->SetFocus();
            fa->Select(1, ColItemCode);
            return;
        }
        // Each pair is a field and the one Enter leads to. The supplier field is missing because
        // it has already returned above.
        keyhops::enter({{txtginno, dtpgindt}, {dtpgindt, txtPO}, {txtPO, dtppodt}, {dtppodt, txtChallnNo},
                        {txtChallnNo, dtpchallndt}, {TXTREMARK, Command1[0]}},
                       field, KeyAscii);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Each entry names a field, the one after it and the one before it; nullptr means there is no move
// in that direction.
void frmGINEntry::chainKeyDown(forms::Control *field, int &KeyCode)
{
    keyhops::arrow({{cmbCustName, txtPO, nullptr},
                    {txtPO, dtppodt, cmbCustName},
                    {txtChallnNo, dtpchallndt, dtppodt},
                    {TXTREMARK, Command1[0], nullptr}},
                   field, KeyCode);
}

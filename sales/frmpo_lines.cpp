// The lines of the sales order screen: the item lookup, the per-line arithmetic after an edit,
// the total, the grid's keys and the floating size box; the customer and tax lookups and the
// keyboard chain of the head and the terms.

#include "sales/frmpo.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/ordergrid.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// A lookup counts as answered only when HelpResult holds a row whose first cell is filled. The
// callers clear HelpResult before they open the find window, so a choice left by an earlier lookup
// cannot be read as this one's.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

} // namespace

// ---- Lookups ----------------------------------------------------------------------------------

void frmPO::customerLookup()
{
    run::HelpResult.clear();
    QString sql = QStringLiteral("select partyName, Partycode, city from PartyMaster");
    // Without AllParties the list is narrowed to the party type in CustomerPartyType, which starts
    // as "Customer".
    if (!AllParties)
        sql += QStringLiteral(" where partytype='") + CustomerPartyType + QLatin1Char('\'');
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Party Name"), 5000},
                                   {QStringLiteral("Party Code"), 0},
                                   {QStringLiteral("City"), 3000}});
    if (chosen()) {
        // The box keeps the name alone. The code goes to the shared WorkLookupPartyCode, but a
        // save does not read it there: customerCode() looks the code up again from the name in the
        // box.
        cmbCustName->setText(rt::Trim(run::HelpResult.at(0)));
        run::WorkLookupPartyCode = rt::CLng(rt::Variant(rt::Trim(run::HelpResult.value(1))));
    }
}

// Goes from the ledger's name to its party code and from there to TAXRate, because the tax box
// holds a name and no code.
double frmPO::ledgerRate(const QString &ledgerName) const
{
    return GetNumberValue(QStringLiteral("select TAXRate from PartyMaster where partycode="
                                         "(select partycode from PartyMaster where partyname=?)"),
                          QStringLiteral("TAXRate"), {ledgerName});
}

void frmPO::taxLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(
        QStringLiteral("select partyname, TAXRATE, TAXNAME from PartyMaster where partytype='SalesDuties & Taxes'"),
        {{QStringLiteral("TAX NAME"), 5000}, {QStringLiteral("RATE"), 4000}, {QStringLiteral("TAX NAME"), 4000}});
    if (chosen())
        cmbTax->setText(rt::Trim(run::HelpResult.at(0)));
    // The amount follows the total at this moment; the save works it out again from its own total.
    const double rate = ledgerRate(cmbTax->Text());
    // Rounded to a whole amount with halves going to the even figure: a total of 1050 at 5 percent
    // is 52.5 and shows as 52.
    txtvat->setText(rt::CStr(money::halfEven(NumericValue(txttotalAmt->Text()) * rate * 0.01, 0)));
}

// Fills one grid row from the item master. The cells of HelpResult follow the select list, so the
// rate is cell 4 although only three columns are given headings.
void frmPO::itemLookup(int row)
{
    try {
        txtAdd->setText(QString());
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        run::HelpResult.clear();
        QString sql = QStringLiteral("select Description, PartNo, unitcode, ProductCode, rate from ProductMaster");
        if (setting("chkallitem") != QLatin1String("Y"))
            sql += QStringLiteral(" where producttype1='Finish goods'");
        FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Description"), 8000},
                                       {QStringLiteral("Part Number"), 5000},
                                       {QStringLiteral("UnitName"), 0}});
        // An open cell editor is given up before the cells are written, so that half-typed text
        // does not compete with the looked-up values. This happens even when nothing was chosen.
        if (fa->isEditing())
            fa->cancelEdit();
        if (chosen()) {
            fa->setTextMatrix(row, ColItemCode, run::HelpResult.value(1));
            fa->setTextMatrix(row, ColDescription, run::HelpResult.value(0));
            fa->setTextMatrix(row, ColUnit,
                              GetTextValue(QStringLiteral("select unitname from UnitMaster where unitcode=?"),
                                           QStringLiteral("unitname"), {run::HelpResult.value(2)}));
            // A master rate of 12.5 is shown as 12.5000. The amount is not written here;
            // gridAfterEdit works it out from quantity and rate.
            fa->setTextMatrix(row, ColRate, rt::Format(rt::Val(run::HelpResult.value(4)), QStringLiteral("0.0000")));
        }
        // "N" marks the line as open, which is what makes writeLines recompute its balance. It is
        // set even when the lookup was left without a choice.
        fa->setTextMatrix(row, ColClose, QStringLiteral("N"));
        // Only the setting "N" forbids a repeated item; another value lets it stand. The test
        // comes after the cells are filled because it compares the row as it stands in the grid,
        // and a repeat clears that row again.
        if (setting("Multiitems") == QLatin1String("N") && duplicateItem(row, ColItemCode)) {
            MsgBox(QStringLiteral("Already Entered This Item.."));
            ClearGridRow(*fa, std::int16_t(row));
            return;
        }
        GridEnterNavigation(*fa, forms::vbKeyReturn);
        addBlankLineAfter(row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The line grid ----------------------------------------------------------------------------

bool frmPO::duplicateItem(int row, int col) const { return orders::duplicateItem(*fa, row, col); }

void frmPO::addBlankLineAfter(int row) { orders::addBlankLineAfter(*fa, row); }

// The order of steps matters: a discount changes the rate, the rate enters the amount, and the
// total is taken last from the finished amounts.
void frmPO::gridAfterEdit(int row, int col)
{
    try {
        if (col == ColDisc) {
            // The discount is taken off the master's rate and not off the rate in the row, so
            // changing it twice does not compound. With a master rate of 200, a discount of 10
            // gives 180, and changing it to 20 gives 160. A rate typed by hand is replaced.
            const double master = GetNumberValue(
                QStringLiteral("select rate from ProductMaster where partno=? and description=?"), QStringLiteral("rate"),
                {fa->TextMatrix(row, ColItemCode), fa->TextMatrix(row, ColDescription)});
            fa->setTextMatrix(row, ColRate,
                              rt::CStr(master - master * NumericValue(fa->TextMatrix(row, ColDisc)) * 0.01));
        }
        fa->setTextMatrix(row, ColAmount, rt::CStr(NumericValue(fa->TextMatrix(row, ColQty)) *
                                                   NumericValue(fa->TextMatrix(row, ColRate))));
        if ((col == ColSrNo || col == ColItemCode) && setting("Multiitems") == QLatin1String("N") &&
            duplicateItem(row, col)) {
            MsgBox(QStringLiteral("Already Entered This Item.."));
            ClearGridRow(*fa, std::int16_t(row));
            return;
        }
        addBlankLineAfter(row);
        showSizeBox(row);
        calTotal();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// This total serves the screen. The one that is stored is summed afresh by readOrder from quantity
// and rate.
void frmPO::calTotal()
{
    try {
        txttotalAmt->setText(orders::totalText(*fa, ColAmount));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The keyboard chain -----------------------------------------------------------------------

void frmPO::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        // When headKey reports the key as dealt with, for example by opening a lookup, the focus
        // is not moved on from here.
        if (headKey(field, KeyAscii,
                    {cmbCustName, [this] { customerLookup(); }, txtPO, cmbTax, [this] { taxLookup(); }, txtbuyername,
                     ColItemCode}))
            return;
        // A field that is not in the head chain is taken to belong to the terms chain. If
        // chainNeighbour finds no neighbour, the focus stays where it is.
        const auto &chain = std::find(m_headChain.begin(), m_headChain.end(), field) != m_headChain.end()
                                ? m_headChain
                                : m_termsChain;
        if (forms::Control *next = chainNeighbour(chain, field, 1))
            next->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPO::chainKeyDown(forms::Control *field, int &KeyCode)
{
    const int step = arrowStep(KeyCode);
    if (step == 0)
        return;
    // The arrow key is used up before the next test, so it is also swallowed in the customer and
    // payment boxes, where the focus does not move.
    KeyCode = 0;
    if (field == cmbCustName || field == txtpayment)
        return;
    const auto &chain = std::find(m_headChain.begin(), m_headChain.end(), field) != m_headChain.end()
                            ? m_headChain
                            : m_termsChain;
    if (forms::Control *next = chainNeighbour(chain, field, step))
        next->SetFocus();
}

// The lines of the supplier order screen: the supplier, tax and requisition lookups, the item
// pick, the line amount after an edit, the grid's keys and the floating size box, and the
// keyboard chain of the header and the terms.

#include "purchase/frmpoissue.h"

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

constexpr int CtrlS = 19;

// Tells whether the last lookup ended in a pick. An empty result or an empty first column counts
// as none, so each lookup must clear HelpResult before it opens, or an earlier pick would be taken
// for a new one.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

// Gives a quoted date with the year first, for example '2024-04-01' for 1 April 2024. The quotes
// are part of the result because the text is joined straight into a query.
QString isoDate(const rt::Date &d) { return QLatin1Char('\'') + rt::Format(rt::Variant(d), QStringLiteral("yyyy-mm-dd")) + QLatin1Char('\''); }

} // namespace

// ---- Lookups ----------------------------------------------------------------------------------

void frmPOIssue::supplierLookup()
{
    run::HelpResult.clear();
    QString sql = QStringLiteral("select partyName, Partycode, city from PartyMaster");
    if (!AllParties)
        sql += QStringLiteral(" where partytype='Supplier'");
    // HelpResult follows the order of the select: 0 is the name, 1 the code, 2 the city. The
    // code's column has width 0, so it is out of sight but still comes back with the pick.
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Party Name"), 5000},
                                   {QStringLiteral("Party Code"), 0},
                                   {QStringLiteral("City"), 3000}});
    if (chosen()) {
        cmbcustname->setText(rt::Trim(run::HelpResult.at(0)));
        // The name is only for display; the code is what identifies the supplier. Val turns text
        // without a leading number into 0, so an unreadable code becomes 0. Closing the lookup
        // without a pick leaves both name and code as they were.
        SupplierCode = rt::CLng(rt::Variant(rt::Val(run::HelpResult.value(1))));
        run::WorkLookupPartyCode = SupplierCode;
    }
}

void frmPOIssue::taxLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(
        QStringLiteral("select partyname, TAXRATE, partyname from PartyMaster where partytype='PurchaseDuties & Taxes'"),
        {{QStringLiteral("TAX NAME"), 5000}, {QStringLiteral("RATE"), 4000}, {QStringLiteral("TAX NAME"), 4000}});
    if (chosen())
        cmbTax->setText(rt::Trim(run::HelpResult.at(0)));
    // Runs even when nothing was picked, so the amount is brought up to date with the current
    // total and whatever ledger name stands in the field. The rate is looked up again by that
    // name, not taken from the pick.
    txtvat->setText(rt::CStr(taxAmount(NumericValue(txttotalAmt->Text()), ledgerRate(cmbTax->Text()))));
}

void frmPOIssue::requisitionPick()
{
    run::HelpResult.clear();
    // The company and the year are the program's own values.
    FrmFindWindow().ShowHelp(QStringLiteral("select Requno, Requdate, entryno from Requhead where clientcode=") +
                                 QString::number(run::CompanyCode) + QStringLiteral(" and Requdate>=") +
                                 isoDate(run::YearStartDate) + QStringLiteral(" and Requdate<=") +
                                 isoDate(run::YearEndDate),
                             {{QStringLiteral("Requisation No"), 2500}, {QStringLiteral("Requ Date"), 1500}, {QString(), 0}});
    // Without a pick the earlier requisition stays, number and entry together.
    if (!chosen())
        return;
    txtrequno->setText(run::HelpResult.at(0));
    // The third column, listed with width 0, is the entry number; it is kept apart from the
    // requisition number shown on the screen.
    RequisitionEntry = rt::CLng(rt::Variant(rt::Val(run::HelpResult.value(2))));
}

void frmPOIssue::itemLookup(int row)
{
    try {
        txtAdd->setText(QString());
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        run::HelpResult.clear();
        // Only "N" narrows the list to raw materials. Both queries select the same five columns in
        // the same order, since the code below reads them by position; the last two have no
        // heading, and the rate is read from position 4.
        if (setting("chkallitem") == QLatin1String("N"))
            FrmFindWindow().ShowHelp(QStringLiteral("select Description, PartNo, unitcode, ProductCode, rate from "
                                                    "ProductMaster where producttype1='Raw Material'"),
                                     {{QStringLiteral("Description"), 3000},
                                      {QStringLiteral("Part Number"), 2000},
                                      {QStringLiteral("UnitName"), 1000}});
        else
            FrmFindWindow().ShowHelp(
                QStringLiteral("select Description, PartNo, unitcode, ProductCode, rate from ProductMaster"),
                {{QStringLiteral("Description"), 6000}, {QStringLiteral("Part Number"), 5000}, {QStringLiteral("UnitName"), 1000}});
        // An open cell editor is dropped before the row is written, so its half-typed text cannot
        // land over the picked item.
        if (fa->isEditing())
            fa->cancelEdit();
        // The description comes first in the select and the part number second, the reverse of
        // their order in the grid. The line's amount is not set here; gridAfterEdit works it out
        // once a cell is edited.
        if (chosen()) {
            fa->setTextMatrix(row, ColPartNo, run::HelpResult.value(1));
            fa->setTextMatrix(row, ColDescription, run::HelpResult.value(0));
            // The pick carries a unit code, while the grid shows and offers unit names, so the
            // code is translated here.
            fa->setTextMatrix(row, ColUnit,
                              GetTextValue(QStringLiteral("select unitname from UnitMaster where unitcode=?"),
                                           QStringLiteral("unitname"), {run::HelpResult.value(2)}));
            fa->setTextMatrix(row, ColRate, rt::CStr(rt::Val(run::HelpResult.value(4))));
            // A new line starts as not closed.
            fa->setTextMatrix(row, ColClose, QStringLiteral("N"));
        }
        // The check follows the writing because it compares the row as it now stands in the grid.
        // A repeated item has its whole row cleared, and the early return skips the blank line
        // that an accepted item gets after it.
        if (setting("multiitems") == QLatin1String("N") && orders::duplicateItem(*fa, row, ColPartNo)) {
            MsgBox(QStringLiteral("Already Entered This Item.."), forms::vbOKOnly);
            ClearGridRow(*fa, std::int16_t(row));
            return;
        }
        orders::addBlankLineAfter(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The line grid ----------------------------------------------------------------------------

void frmPOIssue::gridAfterEdit(int row, int col)
{
    (void)col;
    // The amount is worked out afresh whichever column was edited. By lineAmount's rule, quantity
    // 10 at rate 25 with 10 percent discount gives 250 less 25, that is 225.
    try {
        fa->setTextMatrix(row, ColAmount,
                          rt::CStr(lineAmount(NumericValue(fa->TextMatrix(row, ColQty)),
                                              NumericValue(fa->TextMatrix(row, ColRate)),
                                              NumericValue(fa->TextMatrix(row, ColDisc)))));
        showSizeBox(row);
        orders::addBlankLineAfter(*fa, row);
        // Comes after the amount is in the grid, so that the total takes in the new figure.
        calTotal();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The keyboard chain -----------------------------------------------------------------------

void frmPOIssue::attachKeys()
{
    const std::vector<forms::Control *> coloured = {cmbcustname, txtammdno, txtbuyername, txtKindAttn, txtpayment,
                                                    txtexed,     cmbTax,    txtfreight,   txtremark,   txtoctroi,
                                                    txtother,    txtpandf,  txtdelsch};
    // These fields answer both Enter and the arrow keys; the plain ones below get only the Enter
    // handling.
    attachChain(coloured, [this](forms::Control *f, int &k) { chainKeyPress(f, k); },
                [this](forms::Control *f, int &k) { chainKeyDown(f, k); });
    // The field is captured by value, as each handler outlives the loop variable it was made from.
    for (forms::Control *plain : std::initializer_list<forms::Control *>{txtPO, DTPCust, txtvat, Command2, txttotalAmt})
        plain->KeyPress = [this, plain](int &k) { chainKeyPress(plain, k); };
    cmdtermCondition->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn) {
            // Zeroing the key marks Enter as used up, so nothing further acts on it.
            k = 0;
            showTerms(true);
        }
    };
    cmdtermCondition->Click = [this] { showTerms(false); };
    // Closing the terms leads on to SAVE, but only while an entry is open; when browsing, button 0
    // reads otherwise and the focus is left alone.
    Command2->Click = [this] {
        FRMTERM->setVisible(false);
        if (Command1[0]->isEnabled() && Command1[0]->Caption() == QLatin1String("SAVE"))
            Command1[0]->SetFocus();
    };
    cmdcustname->Click = [this] { supplierLookup(); };
    cmdRequ->Click = [this] { requisitionPick(); };
    cmdNewCust->Click = [this] { openInMainWindow(QStringLiteral("frmpartyMaster")); };
    cmdnewitem->Click = [this] { openInMainWindow(QStringLiteral("frmProductmast")); };
    // Reloads the grid's unit and grade lists after opening the master. FillGirdCombo lets its
    // errors through, so they are caught here.
    cmdNewunit->Click = [this] {
        openInMainWindow(QStringLiteral("frmUnitMaster"));
        try {
            FillGirdCombo();
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    Command5->Click = [this] { Command5_Click(); };

    fa->CellButtonClick = [this](int r, int) { itemLookup(r); };
    attachLineKeys(ColPartNo, ColGrade);

    // Both events lead to the same handler, so typing a name and choosing one from the list have
    // the same effect.
    cmbcname->Change = [this] { supplierListChanged(); };
    cmbcname->Click = [this] { supplierListChanged(); };
    attachFindList([this] { findListChoose(); });
}

void frmPOIssue::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        // headKey gets the first say over the fields with a lookup or a special next step. When it
        // reports the key as handled, the table below must not move the focus a second time.
        if (headKey(field, KeyAscii,
                    {cmbcustname, [this] { supplierLookup(); }, txtammdno, cmbTax, [this] { taxLookup(); }, txtKindAttn,
                     ColPartNo}))
            return;
        // Each pair is a field and where Enter goes from it. The terms run from txtpayment through
        // txtdelsch to Command2, then the total, then button 0. The supplier, the tax and
        // txtKindAttn have no pair, being left to headKey.
        keyhops::enter({{txtPO, txtbuyername},       {DTPCust, txtbuyername},   {txtammdno, txtbuyername},
                        {txtbuyername, txtKindAttn}, {txtpayment, txtexed},     {txtexed, cmbTax},
                        {txtvat, txtfreight},        {txtfreight, txtremark},   {txtremark, txtoctroi},
                        {txtoctroi, txtother},       {txtother, txtpandf},      {txtpandf, txtdelsch},
                        {txtdelsch, Command2},       {Command2, txttotalAmt},   {txttotalAmt, Command1[0]}},
                       field, KeyAscii);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPOIssue::chainKeyDown(forms::Control *field, int &KeyCode)
{
    // Keys other than arrows pass through unchanged, so ordinary typing still works.
    if (arrowStep(KeyCode) == 0)
        return;
    // Each entry is a field, its next and its previous one: from txtammdno, forward is
    // txtbuyername and back is cmbcustname. The grid stands between header and terms, after
    // txtKindAttn and before txtpayment, and the null marks the start of the chain. From txtdelsch
    // the arrow goes straight to button 0, while Enter stops at Command2 first.
    keyhops::arrow({{cmbcustname, txtammdno, nullptr},   {txtammdno, txtbuyername, cmbcustname},
                    {txtbuyername, txtKindAttn, txtammdno}, {txtKindAttn, fa, txtbuyername},
                    {txtpayment, txtexed, fa},           {txtexed, cmbTax, txtpayment},
                    {cmbTax, txtfreight, txtexed},       {txtfreight, txtremark, cmbTax},
                    {txtremark, txtoctroi, txtfreight},  {txtoctroi, txtother, txtremark},
                    {txtother, txtpandf, txtoctroi},     {txtpandf, txtdelsch, txtother},
                    {txtdelsch, Command1[0], txtpandf}},
                   field, KeyCode);
    KeyCode = 0; // every arrow stays in the chain's hands, a field off it too
}

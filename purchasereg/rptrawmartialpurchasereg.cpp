/*
 * Prints the purchase register in the view chosen by the option buttons and shows the year month
 * by month beside it. chooseView arranges the input frames, the lookups put a name into a box and
 * its code into a field, and cmdOk_Click gathers these into a PurchaseChoice. GridLedgerCode
 * steers the grid: 0 shows the company's purchases, another value the months of that ledger, and
 * drillDownLedgerName follows it too. Form_Load and cleartext change several inputs inside
 * fillMonthsOnce, as fillGridmonth returns early while the months are held.
 */
#include "purchasereg/rptrawmartialpurchasereg.h"

#include "accounts/ledgerbalance.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/registerscreen.h"
#include "common/screens.h"
#include "common/words.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

#include <QVariant>

#include <cmath>

namespace {

QString whole(double v) { return QString::number(money::halfEven(v), 'f', 0); }

// Both lists must keep the name first and the code second, the positions from which mainList reads
// them after a choice.
const char *const AllPartiesSql = "select partyName,Partycode,city from PartyMaster ";
const char *const SuppliersSql = "select partyName,Partycode,city from PartyMaster where partytype='Supplier' ";

} // namespace

rptRawMartialPurchasereg::rptRawMartialPurchasereg() : MonthRegisterScreen(QStringLiteral("rptRawMartialPurchasereg"))
{
    setMdiChild(true);
}

void rptRawMartialPurchasereg::CreateControls()
{
    setCaption(QStringLiteral("Raw Matrial Purchase Reglister"));
    setDesignSize(15200, 10600);
    makeAt(frmmonth, "frmmonth", {120, 120, 15000, 10400});
    makeAt(Frame2, "Frame2", {120, 120, 14760, 2500}, frmmonth);
    makeAt(Frame1, "Frame1", {120, 120, 14520, 2260}, Frame2);

    auto option = [this](forms::OptionButton *&slot, const char *name, const char *caption, double left, double top) {
        forms::OptionButton *made = makeCaptioned(slot, name, caption, {left, top, 2300, 300}, Frame1);
        // The click passes its own button on, so chooseView knows which option came on. The
        // pointer is captured by value, as the handler outlives this lambda's call.
        made->Click = [this, made] { chooseView(made); };
    };
    option(optdatewise, "optdatewise", "Date wise", 120, 120);
    option(optcustwise, "optcustwise", "Supplier wise", 2520, 120);
    option(optledger, "optledger", "Purchase Account", 4920, 120);
    option(optitemwise, "optitemwise", "Item wise", 7320, 120);
    option(Optsuppitem, "Optsuppitem", "Supp-Item Rele", 120, 480);
    option(opttax, "opttax", "Tax Wise", 2520, 480);
    option(optsumm, "optsumm", "All party summary", 4920, 480);
    optsumm->Click = nullptr;   // both frames stay as the option before left them
    option(optarea, "optarea", "Area Wise", 7320, 480);
    optarea->setVisible(false);
    makeCaptioned(Check1, "Check1", "Detail", {9720, 120, 1200, 300}, Frame1);

    makeCaptioned(lbltype, "lbltype", "Purchase Type", {120, 930, 1400, 285}, Frame1);
    make(CMBTYPE1, QStringLiteral("CMBTYPE1"), Frame1);
    CMBTYPE1->setStyle(forms::vbComboDropdownList);
    CMBTYPE1->Move(1560, 900, 2200, 360);
    // "All" has to stay at index 0, the entry Form_Load selects. The text itself goes to the print
    // as the choice's type.
    for (const char *t : {"All", "Cenvat", "Capital Goods"})
        CMBTYPE1->AddItem(QString::fromLatin1(t));
    CMBTYPE1->Click = [this] { fillGridmonth(); };
    makeCaptioned(lblfrom, "lblfrom", "From Date", {3960, 930, 1000, 285}, Frame1);
    make(dtpfrom, QStringLiteral("dtpfrom"), Frame1);
    dtpfrom->setFormat(forms::dtpShortDate);
    dtpfrom->Move(5000, 900, 1600, 360);
    makeCaptioned(lblto, "lblto", "To Date", {6780, 930, 900, 285}, Frame1);
    make(dtpto, QStringLiteral("dtpto"), Frame1);
    dtpto->setFormat(forms::dtpShortDate);
    dtpto->Move(7700, 900, 1600, 360);

    makeAt(framData, "framData", {120, 1380, 7000, 800}, Frame1);
    makeCaptioned(Label1, "Label1", "Supplier Name", {120, 60, 5000, 285}, framData);
    makeAt(txtdata, "txtdata", {120, 360, 6000, 330}, framData);
    txtdata->KeyPress = [this](int &k) { txtdata_KeyPress(k); };
    makeCaptioned(cmdcustname, "cmdcustname", "...", {6240, 360, 600, 330}, framData);
    cmdcustname->Click = [this] { cmdcustname_Click(); };

    makeAt(Frame3, "Frame3", {7240, 1380, 7160, 800}, Frame1);
    makeCaptioned(Label2, "Label2", "Supplier Name", {120, 60, 3000, 285}, Frame3);
    makeAt(txtsuppynm, "txtsuppynm", {120, 360, 3900, 330}, Frame3);
    txtsuppynm->KeyPress = [this](int &k) { txtsuppynm_KeyPress(k); };
    makeCaptioned(Label4, "Label4", "Item Name", {4140, 60, 2800, 285}, Frame3);
    makeAt(txtitem, "txtitem", {4140, 360, 2900, 330}, Frame3);
    txtitem->KeyPress = [this](int &k) { txtitem_KeyPress(k); };
    forms::KeyChain({txtdata, txtsuppynm, txtitem}).attachFocusColours();

    auto button = [this](forms::CommandButton *&slot, const char *name, const char *caption, double left) {
        makeCaptioned(slot, name, caption, {left, 840, 1200, 480}, Frame1);
    };
    button(cmdOk, "cmdOk", "&Preview", 9720);
    cmdOk->Click = [this] { cmdOk_Click(); };
    button(cmdCancel, "cmdCancel", "&Clear", 11040);
    cmdCancel->Click = [this] { guarded([this] { cleartext(); }); };
    button(cmdExit, "cmdExit", "&Exit", 12360);
    cmdExit->setCancel(true);
    cmdExit->Click = [this] { Unload(); };

    MonthGridDesign design;
    design.gridTop = 2760;
    design.width = 14760;
    design.chartTop = 6780;
    design.totalsTop = 9800;
    design.closingFormat = QStringLiteral("##,##,###.##");
    makeMonthGrid(design);
}

void rptRawMartialPurchasereg::Form_Load()
{
    try {
        PrepareForm(*this);
        // Selecting the list entry and resetting the form can each ask for the months through a
        // Click handler. Held together here, these steps need not query the database one by one.
        fillMonthsOnce([this] {
            CMBTYPE1->setListIndex(0);
            framData->setVisible(false);
            cleartext();
            Frame3->setVisible(false);
            GridLedgerCode = 0;
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}


// Goes back to the date-wise view, the run's month and the company's own purchases. Form_Load uses
// it too, so the two calls of fillMonthsOnce nest there.
void rptRawMartialPurchasereg::cleartext()
{
    fillMonthsOnce([this] {
        // Setting an option that is already on may raise no Click, so chooseView is called
        // directly in that case; otherwise the change of value reaches it through the Click
        // handler.
        if (optdatewise->Value())
            chooseView(optdatewise);
        else
            optdatewise->setValue(true);
        dtpfrom->setValue(rt::Variant(run::MonthStartDate));
        dtpto->setValue(rt::Variant(run::MonthEndDate));
        txtdata->setText(QString());
        GridLedgerCode = 0;
    });
}

// Datewise is the fallback, so optdatewise has no pair in the list. A new option without a pair
// here would print date-wise.
purchasereg::PurchaseView rptRawMartialPurchasereg::view() const
{
    using purchasereg::PurchaseView;
    return chosenView<PurchaseView>({{optcustwise, PurchaseView::Supplierwise},
                                     {optledger, PurchaseView::PurchaseAccount},
                                     {optitemwise, PurchaseView::Itemwise}, {Optsuppitem, PurchaseView::SuppItem},
                                     {opttax, PurchaseView::TaxWise}, {optsumm, PurchaseView::AllPartySummary}},
                                    PurchaseView::Datewise);
}

// Shows the input frames that fit the option. The date-wise branch also returns the grid to the
// company's purchases and refills it; the other branches leave the grid as it is.
void rptRawMartialPurchasereg::chooseView(forms::OptionButton *option)
{
    // A button that is off must not lay out the frames, or it would undo the layout of the one
    // that is on.
    if (!option->Value())
        return;
    auto mainBox = [this](const char *caption) {
        framData->setVisible(true);
        framData->setEnabled(true);
        Label1->setCaption(QString::fromLatin1(caption));
        Frame3->setVisible(false);
    };
    if (option == optdatewise) {
        framData->setVisible(false);
        Frame3->setVisible(false);
        // Cleared before the refill, because fillGridmonth reads it to choose between purchases
        // and a ledger.
        GridLedgerCode = 0;
        fillGridmonth();
    } else if (option == optcustwise || option == optledger) {
        mainBox("Supplier Name");
        Frame3->setEnabled(false);
    } else if (option == optitemwise) {
        mainBox("Item Name");
        Frame3->setEnabled(false);
    } else if (option == Optsuppitem) {
        framData->setVisible(false);
        Frame3->setVisible(true);
        // The supplier, account and item branches disable this frame, so showing it alone would
        // leave its boxes dead.
        Frame3->setEnabled(true);
    } else if (option == opttax) {
        mainBox("Tax Name");
    }
}

// The chosen row is not returned from here; mainList reads it afterwards through chosenLookupRow.
void rptRawMartialPurchasereg::partyList(const QString &sql)
{
    FrmFindWindow().ShowHelp(sql, regscreen::partyColumns());
}

// Opens the lookup that fits the view and takes over the chosen name and code. byKey is true for a
// key in the box and false for the "..." button. In the purchase account view the key lists the
// ledgers of the 'Purchase Accounts' group, the button the parties; and a pick by button leaves
// the grid's ledger alone.
void rptRawMartialPurchasereg::mainList(bool byKey)
{
    using purchasereg::PurchaseView;
    const PurchaseView v = view();
    FrmFind &find = FrmFindWindow();
    // Emptied first, so that a row left by an earlier lookup is not taken for a choice when this
    // window closes without one.
    run::HelpResult.clear();
    if (v == PurchaseView::Supplierwise || (v == PurchaseView::PurchaseAccount && !byKey)) {
        // Just the value "N" narrows the list to suppliers; an empty or other value lists the
        // whole party table.
        const QString all = GetTextValue(QStringLiteral("select * from utility"), QStringLiteral("chkallparty"));
        partyList(QString::fromLatin1(all == QLatin1String("N") ? SuppliersSql : AllPartiesSql));
    } else if (v == PurchaseView::PurchaseAccount) {
        find.ShowHelp(QStringLiteral("select partyName,Partycode,city,groupname from PartyMaster,groupmaster where "
                                     "groupmaster.groupcode=PartyMaster.groupcode and ( groupmaster.GroupName="
                                     "'Purchase Accounts' )"),
                      {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 0},
                       {QStringLiteral("City"), 3000}, {QStringLiteral("Group"), 3000}});
    } else if (v == PurchaseView::Itemwise) {
        find.ShowHelp(QStringLiteral("SELECT p.Description,p.ProductCode,p.PartNo,u.unitname,p.rate from "
                                     "productmaster p,unitmaster u where   p.unitcode=u.unitcode"),
                      regscreen::itemColumns());
    } else if (v == PurchaseView::TaxWise) {
        find.ShowHelp(QStringLiteral("Select partyname,PARTYCODE,TAXRATE,partyname from  PARTYMASTER where "
                                     "partytype='PurchaseDuties & Taxes' "),
                      {{QStringLiteral("TAX NAME"), 5000}, {QStringLiteral("CODE"), 0},
                       {QStringLiteral("RATE"), 4000}, {QStringLiteral("TAX NAME"), 4000}});
    } else {
        // The date-wise, supplier-item and summary views have no main list, so box and codes stay
        // as they are.
        return;
    }
    const QStringList row = registers::chosenLookupRow();
    if (row.isEmpty())
        return;
    txtdata->setText(rt::Trim(row.at(0)));
    // The lists above all carry the code in their second column. A row too short for it yields
    // empty text, which Val turns into 0.
    PickedCode = std::int32_t(rt::Val(rt::Trim(row.value(1))));
    // An item is no ledger: the grid keeps what it showed.
    if (byKey && v != PurchaseView::Itemwise)
        GridLedgerCode = PickedCode;
}

void rptRawMartialPurchasereg::txtdata_KeyPress(int &keyAscii)
{
    lookupKey(keyAscii, [this] {
        mainList(true);
        // Runs even when nothing was picked; GridLedgerCode is then unchanged and the same months
        // come up again.
        fillGridmonth();
    });
}

void rptRawMartialPurchasereg::cmdcustname_Click()
{
    guarded([this] {
        // A pick by button serves the print alone: it sets the box and PickedCode, and the grid is
        // not refilled.
        mainList(false);
    });
}

void rptRawMartialPurchasereg::txtsuppynm_KeyPress(int &keyAscii)
{
    lookupKey(keyAscii, [this] {
        // The supplier box belongs to the supplier-item view; in another view the key opens no
        // list.
        if (!Optsuppitem->Value())
            return;
        // Here just "Y" opens the whole party table, so an empty setting gives suppliers, while in
        // mainList it gives all parties.
        const QString all = GetTextValue(QStringLiteral("select * from utility"), QStringLiteral("chkallparty"));
        run::HelpResult.clear();
        const QStringList row = regscreen::pick(
            QString::fromLatin1(all == QLatin1String("Y") ? AllPartiesSql : SuppliersSql), regscreen::partyColumns(),
            *txtsuppynm);
        if (row.isEmpty())
            return;
        PickedSupplierCode = regscreen::codeOf(row);
        GridLedgerCode = PickedSupplierCode;
    });
}

void rptRawMartialPurchasereg::txtitem_KeyPress(int &keyAscii)
{
    lookupKey(keyAscii, [this] {
        run::HelpResult.clear();
        const QStringList row = regscreen::pick(QStringLiteral("SELECT PartNo,Description,Productcode from productmaster "),
                                                {{QStringLiteral("Part No"), 3000},
                                                 {QStringLiteral("Descrioption"), 3000},
                                                 {QStringLiteral("prodcd"), 0}},
                                                *txtitem);
        // The product code is the third column of this list, hence index 2. A change to the order
        // of the selected columns has to change the index too.
        if (!row.isEmpty())
            PickedItemCode = regscreen::codeOf(row, 2);
    });
}

void rptRawMartialPurchasereg::cmdOk_Click()
{
    preview([this] {
        purchasereg::PurchaseChoice c;
        c.view = view();
        c.type = CMBTYPE1->Text();
        c.detail = Check1->Value() == forms::vbChecked;
        // Passed beside the code because PickedCode keeps the last choice after the box is
        // emptied.
        c.boxEmpty = txtdata->Text().isEmpty();
        c.picked = PickedCode;
        c.item = PickedItemCode;
        // The supplier's code counts while its box holds text; with the box empty, 0 is passed and
        // a code from an earlier pick is ignored.
        c.supplier = txtsuppynm->Text().isEmpty() ? 0 : PickedSupplierCode;
        c.from = dtpfrom->date();
        c.to = dtpto->date();
        c.company = run::CompanyCode;
        const purchasereg::PurchasePrints prints = purchasereg::purchaseRegisterPrints(c);
        // The message does not end the preview: the prints that came back with the request still
        // go to runPrints.
        if (prints.askSupplier) {
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(QStringLiteral("Please Select Customer Name From List"), forms::vbInformation);
        }
        // The callback holds c by reference, so it has to run before this body ends; kept for
        // later, it would read a destroyed object.
        registers::runPrints(prints.prints, [&c] {
            purchasereg::fillPurchaseLedgerSplit(run::CompanyConnection(), run::CompanyCode, c.from, c.to);
        });
    });
}

// Rebuilds the month lines from one of two sources, the ledger in GridLedgerCode or the company's
// purchases, and hands them to showMonths. Both sources deliver the same MonthRow, so the
// differences lie in the line's credit, closing and bar.
void rptRawMartialPurchasereg::fillGridmonth()
{
    if (monthsHeld())
        return;
    try {
        // Leaves just the heading row, so no old months stay in the grid if the query below fails.
        fa->setRows(1);
        const bool ledger = GridLedgerCode != 0;
        const std::vector<registers::MonthRow> months =
            ledger ? accounts::ledgerMonths(run::CompanyConnection(), GridLedgerCode, run::YearStartDate)
                   : purchasereg::purchaseMonths(run::CompanyConnection(), run::CompanyCode, run::RegisterType,
                                                 run::YearStartDate);
        std::vector<MonthLine> lines;
        for (const registers::MonthRow &m : months) {
            // Rounded before the bar is worked out, so it rests on whole amounts like the columns:
            // debit 2000.4 and credit 5000.6 of a ledger give (5001 - 2000) / 1000 = 3.001.
            const double debit = money::halfEven(m.debit), credit = money::halfEven(m.credit);
            MonthLine line;
            line.first = m.month;
            line.debit = whole(m.debit);
            // The credit column stays blank for purchases, where the bar uses the debit alone.
            line.credit = ledger ? whole(m.credit) : QString();
            // A ledger's closing balance is shown without its sign, so -1500.7 becomes "1501"; the
            // purchases' figure keeps its sign.
            line.closing = whole(ledger ? std::abs(m.closing) : m.closing);
            // Each source has its own scale: purchases of 250000 give a bar of 2.5, while a ledger
            // difference of 2500 gives the same height.
            line.bar = ledger ? (credit - debit) / 1000 : debit / 100000;
            lines.push_back(line);
        }
        run::RegisterDocumentType = run::RegisterType;
        showMonths(lines);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Code 0 gives an empty name without a query; another code is looked up as a party.
QString rptRawMartialPurchasereg::drillDownLedgerName() const
{
    // The view works on the ledger the grid shows, or lists the month's entries.
    return GridLedgerCode == 0 ? QString()
                               : GetTextValue(QStringLiteral("select partyname from PartyMaster where partycode=?"),
                                              QStringLiteral("partyname"), {GridLedgerCode});
}

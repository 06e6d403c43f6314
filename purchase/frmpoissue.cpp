/*
 * Builds the purchase order entry screen, fills its lists and defaults when it loads, and moves it
 * between browsing, entering and finding. CreateControls runs the frame builders first and hooks
 * up the keys last, since the handlers are set on controls those builders make. Form_Load then
 * reads the program's settings and leaves the fields closed until ADD or EDIT opens them. The
 * toolbar methods share AddMode, EditMode, RequisitionEntry and the Command1 buttons, whose
 * captions and enabled state tell other code whether an entry is open. Methods that reset the
 * fields must run before those that fill them.
 */
#include "purchase/frmpoissue.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/ordergrid.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/passwords.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 15300;
constexpr double DesignHeight = 10800;

// Both arrays are indexed by GridColumn, so a new column needs its entry at the same position in
// each; a missing last entry would still compile, as a zero width or a null caption. The nine
// columns before the serial add up to 14535, which fits the 14700 that buildDetail gives the grid.
constexpr double GridWidths[frmPOIssue::GridColumns] = {2340, 3375, 1365, 1320, 1155, 1335, 1155, 1410, 1080, 1080};
const char *const GridCaptions[frmPOIssue::GridColumns] = {"Item Size", "Description", "size", "Qty",   "Unit",
                                                           "Rate",      "Disc(%)",     "Amount", "Close", ""};

} // namespace

frmPOIssue::frmPOIssue() : SupplierOrderScreen(QStringLiteral("frmPOIssue")) {}

void frmPOIssue::CreateControls()
{
    // This comes first because the frames built next take frmMain as their parent.
    designOrderWindow(QStringLiteral("Issue Purchase Order"), DesignWidth, DesignHeight,
                      QStringLiteral("SUPPLIER PURCHASE ORDER ENTRY"), QStringLiteral("frmMain"));
    buildHeader();
    buildDetail();
    buildFind();
    // The handlers reach into the header, the terms and the find frame alike (cmdcustname,
    // Command2, cmbcname), so every builder must have run by now.
    attachKeys();
}

void frmPOIssue::buildHeader()
{
    make(frmHeader, QStringLiteral("frmHeader"), frmMain);
    frmHeader->Move(60, 60, DesignWidth - 360, 2900);

    // The first braces place the label (left, top, width) and the second the field (left, top,
    // width, height), both measured within the parent frame. Here the label ends at 120 + 900 =
    // 1020, just short of the field at 1100.
    captioned(cmbcustname, "cmbcustname", frmHeader, "Name", {120, 300, 900}, {1100, 260, 4300, 330});
    titled(cmdcustname, "cmdcustname", frmHeader, "Enter...", {5450, 250, 900, 350});
    captioned(txtPO, "txtPO", frmHeader, "PO No.", {6550, 300, 800}, {7400, 260, 1800, 330}, 50);
    captioned(DTPCust, "DTPCust", frmHeader, "PO Date", {9350, 300, 800}, {10200, 260, 1500, 330});
    make(txtEntryno, QStringLiteral("txtEntryno"), frmHeader);
    txtEntryno->Move(11850, 260, 900, 330);
    txtEntryno->setLocked(true);

    captioned(txtammdno, "txtammdno", frmHeader, "AMMD No/Quot. no", {120, 760, 1800}, {1950, 720, 1500, 330}, 20);
    captioned(txtbuyername, "txtbuyername", frmHeader, "Buyer Name", {3600, 760, 1200}, {4850, 720, 3000, 330}, 100);
    captioned(txtyourRef, "txtyourRef", frmHeader, "Req/ Ref. no.", {8000, 760, 1300}, {9350, 720, 3400, 330}, 100);

    captioned(txtKindAttn, "txtKindAttn", frmHeader, "Kind attn", {120, 1220, 1800}, {1950, 1180, 3000, 330}, 100);
    captioned(txtdrawcharg, "txtdrawcharg", frmHeader, "Less", {5100, 1220, 500}, {5650, 1180, 900, 330}, 20);
    caption(QStringLiteral("%"), frmHeader, 6600, 1220, 300);
    captioned(txtProjNo, "txtProjNo", frmHeader, "Project Description", {7050, 1220, 1900}, {9000, 1180, 1200, 330}, 100);
    make(txtprojname, QStringLiteral("txtprojname"), frmHeader);
    txtprojname->Move(10250, 1180, 2500, 330);
    txtprojname->setMaxLength(255);

    titled(Frame2, "Frame2", frmHeader, "Requisation No", {120, 1640, 3300, 700});
    titled(cmdRequ, "cmdRequ", Frame2, "...", {120, 260, 500, 330});
    make(txtrequno, QStringLiteral("txtrequno"), Frame2);
    txtrequno->Move(700, 260, 2400, 330);
    // Locked because the number has to match RequisitionEntry: requisitionPick sets both together,
    // and typing here would change only the visible half.
    txtrequno->setLocked(true);

    titled(cmdNewCust, "cmdNewCust", frmHeader, "Party Master", {3600, 1800, 1300, 400});
    titled(cmdNewunit, "cmdNewunit", frmHeader, "Unit Master", {5000, 1800, 1300, 400});
    titled(cmdnewitem, "cmdnewitem", frmHeader, "Item Master", {6400, 1800, 1300, 400});
    titled(cmdnewgrade, "cmdnewgrade", frmHeader, "Grade Master", {7800, 1800, 1300, 400});

    make(Framelogine, QStringLiteral("Framelogine"), frmHeader);
    Framelogine->Move(12900, 160, 1900, 2600);
    captioned(cmbUserName, "cmbUserName", Framelogine, "User Name", {100, 200, 1600}, {100, 480, 1700, 330});
    captioned(txtPassword, "txtPassword", Framelogine, "Passward", {100, 900, 1600}, {100, 1180, 1700, 330});
    txtPassword->setPasswordChar(QStringLiteral("*"));
    txtPassword->setMaxLength(PasswordMaxLength);
    titled(Command5, "Command5", Framelogine, "OK", {100, 1640, 800, 380});
    titled(CheckBox1, "CheckBox1", Framelogine, "Check", {1000, 1680, 850, 300});
    // The user cannot tick this box directly while it is disabled; cleartext unticks it for each
    // fresh screen.
    CheckBox1->setEnabled(false);
}

void frmPOIssue::buildDetail()
{
    make(frmDetail, QStringLiteral("frmDetail"), frmMain);
    frmDetail->Move(60, 3040, DesignWidth - 360, 6300);
    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 240, DesignWidth - 600, 5300);
    // The headings must be set before the formats and the hidden column below, which address
    // columns by their index.
    SetLineGridHeadings(*fa, GridColumns, GridCaptions, GridWidths);
    fa->setColFormat(ColRate, QStringLiteral("#,###.##"));
    fa->setColFormat(ColAmount, QStringLiteral("####.##"));
    // The stored serial of a line: kept, never typed.
    fa->setColHidden(ColSerial, true);
    fa->setColEditable(ColSerial, false);

    make(txtAdd, QStringLiteral("txtAdd"), frmDetail);
    txtAdd->setMultiLine(true);
    txtAdd->setMaxLength(255);
    txtAdd->Move(6000, 1800, 4500, 1200);
    // Hidden until Form_Load or an item pick reads the "stopscreen" setting, which shows it only
    // for "Y".
    txtAdd->setVisible(false);

    captioned(txttotalAmt, "txttotalAmt", frmDetail, "Total Amount", {10000, 5720, 1300}, {11350, 5680, 2600, 330});
    txttotalAmt->setLocked(true);
    txttotalAmt->setAlignment(forms::vbRightJustify);
    buildTerms();
}

void frmPOIssue::buildTerms()
{
    // The entries become rows in list order, and y comes back as the height at which the OK button
    // is placed. The tax entry is at index 2, and the tax controls below rely on that through 2 *
    // 460, so moving it in the list means changing those lines too.
    const double y = buildTermsFrame(2600, 200, 8800, 5300,
                                     {{&txtpayment, "txtpayment", "Payment", 255},
                                      {&txtexed, "txtexed", "Excise && Education Cess", 255},
                                      {&cmbTax, "cmbTax", "tax", 255},
                                      {&txtfreight, "txtfreight", "Freight", 255},
                                      {&txtremark, "txtremark", "Remark/ Note", 2000},
                                      {&txtoctroi, "txtoctroi", "Octroi", 255},
                                      {&txtother, "txtother", "Desp.mode/transport", 255},
                                      {&txtpandf, "txtpandf", "P and F", 255},
                                      {&txtdelsch, "txtdelsch", "Delivery Schedule", 255}});
    // Narrows the tax field to make room on its row, at 380 + 920 = 1300. It now ends at 2800 +
    // 3000 = 5800, leaving space for the tax amount from 5900 to 6900 and the two choices from
    // 7000 on.
    cmbTax->Move(2800, 380 + 2 * 460, 3000, 330);
    make(txtvat, QStringLiteral("txtvat"), FRMTERM);
    txtvat->Move(5900, 380 + 2 * 460, 1000, 330);
    // The amount is worked out from the total and the ledger's rate, so it is shown but not typed.
    txtvat->setLocked(true);
    titled(Option1, "Option1", FRMTERM, "VAT", {7000, 380 + 2 * 460, 750, 300});
    titled(Option2, "Option2", FRMTERM, "CST", {7750, 380 + 2 * 460, 750, 300});
    titled(Command2, "Command2", FRMTERM, "&OK", {7300, y, 1200, 400});
}

void frmPOIssue::buildFind()
{
    // Makes Frame1, the parent of the search fields that follow.
    makeFindFrame(1200, DesignWidth);
    captioned(cmbcname, "cmbcname", Frame1, "Supplier Name", {120, 300, 1400}, {1550, 260, 3700, 330});
    captioned(Combo3, "Combo3", Frame1, "PO No", {5400, 300, 700}, {6100, 260, 1800, 330});
    captioned(DTPicker2, "DTPicker2", Frame1, "FROM PO Date", {8050, 300, 1300}, {9400, 260, 1500, 330});
    captioned(DTPicker3, "DTPicker3", Frame1, "TO PO Date", {11050, 300, 1100}, {12200, 260, 1500, 330});
    // Either date may be left out of the search.
    DTPicker2->setCheckBox(true);
    DTPicker3->setCheckBox(true);
    makeFindButtons(Frame1, 7, "CLOSE", {9400, 740, 1200, 420}, 1300, 0);
    cmbcname->setBackColor(0xFFFFFFu);
    Combo3->setBackColor(0xFFFFFFu);
    makeFindList(DesignWidth);
}

void frmPOIssue::Form_Load()
{
    // The whole load shares one handler: a failed query shows its message and the steps after it
    // are skipped, so the later lists and defaults are not set.
    try {
        PrepareForm(*this);
        // Only "Y" opens supplierLookup to every kind of party; with another value, an empty one
        // included, it lists suppliers alone.
        AllParties = setting("chkallparty") == QLatin1String("Y");
        PartyType = QStringLiteral("Supplier");
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        // The find frame lists every party whatever AllParties says.
        FillCombo(*cmbcname, QStringLiteral("select partyname from PartyMaster order by partyname"),
                  QStringLiteral("partyname"));
        // The requisition frame appears only when the Utility table holds a nonzero requno; a null
        // counts as 0 and hides it. Its button is the way to requisitionPick, so hiding the frame
        // also withholds that lookup.
        Frame2->setVisible(run::CompanyConnection().scalar(QStringLiteral("select requno from Utility")).toDoubleOr(0) != 0);
        // The search starts out covering the whole working year.
        DTPicker2->setValue(rt::Variant(run::YearStartDate));
        DTPicker3->setValue(rt::Variant(run::YearEndDate));
        MSFlexGrid2->setFormatString(
            QStringLiteral("PO NO |< PO Date     |< Supplier Name                   |< Active po |<|< User Name"));
        // Seven columns, though the headings name six: the last stays empty and hidden.
        MSFlexGrid2->setCols(7);
        // The zero widths hide the User Name column as well as the seventh.
        const double widths[] = {1500, 1300, 4000, 1500, 1500, 0, 0};
        for (int c = 0; c < 7; ++c)
            MSFlexGrid2->setColWidth(c, widths[c]);
        DTPCust->setValue(rt::Variant(rt::Today()));
        enabletext(false);
        // With "Y" the order number cannot be typed, yet toolbarAdd still fills it in, as the lock
        // does not stop setText.
        txtPO->setLocked(setting("invno") == QLatin1String("Y"));
        // The "..." entry gives the part number cell a button in place of a list; pressing it
        // raises CellButtonClick, which opens itemLookup for that row.
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        FillGirdCombo();
        FillCombo(*cmbUserName, QStringLiteral("select UName from UserMaster order by rowid"), QStringLiteral("UName"));
        // This setting and "G" below work the opposite way to "chkallparty" and "invno": the
        // feature is on unless the value is exactly "N".
        Framelogine->setVisible(setting("A") != QLatin1String("N"));
        if (setting("G") == QLatin1String("N")) {
            fa->setColHidden(ColClose, true);
        } else {
            fa->setColHidden(ColClose, false);
            fa->setColComboList(ColClose, QStringLiteral("Y|N"));
        }
        // cleartext writes the same two defaults, so a change to either text belongs in both
        // places.
        txtpayment->setText(QStringLiteral("30 DAYS"));
        txtyourRef->setText(QStringLiteral("As Per Qtn"));
        // Buttons 1, 2 and 4 are EDIT, DELETE and PRINT; CANCELCLICK passes the same set, so that
        // load and cancel treat the same buttons alike.
        entry::showBrowse(Command1, {1, 2, 4});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPOIssue::cleartext()
{
    try {
        // Blanks every box first, including payment and reference, whose default texts are put
        // back further down.
        for (forms::TextBox *box : {txtPO, txtEntryno, txtammdno, txtbuyername, txtyourRef, txtKindAttn, txtdrawcharg,
                                    txtProjNo, txtprojname, txtrequno, txtpayment, txtexed, cmbTax, txtvat, txtfreight,
                                    txtoctroi, txtother, txtpandf, txtdelsch, txtremark, txttotalAmt, txtPassword,
                                    txtAdd})
            box->setText(QString());
        cmbcustname->setText(QString());
        txtpayment->setText(QStringLiteral("30 DAYS"));
        txtyourRef->setText(QStringLiteral("As Per Qtn"));
        DTPCust->setValue(rt::Variant(rt::Today()));
        CheckBox1->setValue(forms::vbUnchecked);
        // Shrinking to the heading rows drops all the lines, and growing by one then adds an empty
        // one. With one heading row that is 1, then 2; going straight to 2 would keep the first
        // line's old text.
        fa->setRows(fa->FixedRows());
        fa->setRows(fa->FixedRows() + 1);
        // The caption of button 0 doubles as the state of the screen: "SAVE" means an entry is
        // open.
        if (Command1[0]->isEnabled() && Command1[0]->Caption() == QLatin1String("SAVE"))
            Command1[0]->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPOIssue::ADDCLICK() { entry::showEntry(Command1); }

void frmPOIssue::CANCELCLICK() { cancelEntry({1, 2, 4}); }

// Has no handler of its own, so a failed query reaches the caller; Form_Load and the Unit Master
// button both catch it.
void frmPOIssue::FillGirdCombo()
{
    fa->setColComboList(ColUnit, orders::comboList(QStringLiteral("select UnitName from UnitMaster")));
    fa->setColComboList(ColGrade, orders::comboList(QStringLiteral("select distinct gradename from grademst"),
                                                    QStringLiteral("None")));
}

// ---- Toolbar ----------------------------------------------------------------------------------

void frmPOIssue::toolbarAdd()
{
    enabletext(true);
    AddMode = true;
    EditMode = false;
    fa->setEnabled(true);
    // Must come before the number proposals below, because it empties txtPO and txtEntryno.
    cleartext();
    // A new order quotes no requisition until one is picked.
    RequisitionEntry = 0;
    ADDCLICK();
    cmbcustname->SetFocus();
    // Proposals: the save takes both numbers again inside its write.
    txtPO->setText(QString::number(
        GetNextNumber(QStringLiteral("select max(PONUMBER) from POHeader where potype='IPO' and PoDate>=? and PoDate<=?"),
                      {run::YearStartDate, run::YearEndDate})));
    // Unlike the order number, which looks at "IPO" orders within the year, the entry number is
    // taken over all of POHeader, whatever the year or type.
    txtEntryno->setText(QString::number(GetNextNumber(QStringLiteral("select max(entryno) from POHeader"))));
}

void frmPOIssue::toolbarSave()
{
    // The first function does the saving and the second offers the printout. The fields close only
    // on Saved::Yes, so after any other outcome the entry stays open to be corrected.
    if (saveThenBrowse([this] { return saverecord(); }, entry::documentTexts(), [this] {
            if (MsgBox(QStringLiteral("Preview Purchase Order..."), forms::vbYesNo) == forms::vbYes)
                printPO();
        }) == entry::Saved::Yes)
        enabletext(false);
}

void frmPOIssue::toolbarEdit()
{
    // There is no cleartext here, as the order on the screen is the one to be changed. AddMode and
    // EditMode are set as a pair, so that exactly one holds.
    enabletext(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
    // Set after ADDCLICK so that PRINT ends up enabled whatever the switch to entry did to it: an
    // order being edited can still be printed.
    Command1[4]->setEnabled(true);
}

void frmPOIssue::toolbarView()
{
    showFindFrame(true);
    // Leaves just the heading row, so results of an earlier search are gone before fillGrid runs.
    MSFlexGrid2->setRows(1);
    cleartext();
    entry::showFinding(Command1);
    // The screen has just been cleared, so there is no order on it to print.
    Command1[4]->setEnabled(false);
    fillGrid();
}

void frmPOIssue::toolbarPrint() { printPO(); }

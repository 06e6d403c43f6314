/*
 * Builds the customer purchase order screen in code, fills its lists and defaults, and runs the
 * toolbar's add, save, edit, view and print. CreateControls makes the header, the line grid with
 * its terms panel and the find frame, then attachKeys ties their events to handlers. Form_Load
 * puts in the starting values and leaves the boxes closed until Add or Edit opens them. AddMode
 * and EditMode tell which of the two is under way. The Fabrication and Flanges options decide
 * which grid columns show, and the chosen order kind is kept in run::OrderKindText.
 */
#include "sales/frmpo.h"

#include "state/passwords.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// The frames take their widths from this less a margin, while the positions inside them are fixed.
// The header is 15300 - 360 = 14940 wide and its rightmost frame ends at 9650 + 5050 = 14700, so a
// much smaller width would cut that frame off.
constexpr double DesignWidth = 15300;
constexpr double DesignHeight = 10800;

// Widths of the line grid's columns, in twips; 11 and 18 are never shown.
constexpr double GridWidths[frmPO::GridColumns] = {700, 1700, 3000, 750, 750, 750, 750, 750, 750, 750,
                                                  800, 0,    1800, 1000, 1000, 1200, 1300, 1050, 200};
// Runs parallel to GridWidths by column index: a column added or moved must change in both. A list
// left too short still compiles, with a width of 0 or a null caption at its end.
const char *const GridCaptions[frmPO::GridColumns] = {
    "SR.NO", "ITEM CODE", "DESCRIPTION", "OD",  "ID",   "THK",    "PCD",    "N/H",      "H/D", "OTHER",
    "disc%", "San vasting Paint Value", "SIZE", "QTY", "UNIT", "RATE", "AMOUNT", "CLOSE PO", ""};

} // namespace

frmPO::frmPO() : OrderScreen(QStringLiteral("frmPO")) {}

// Frames are made before what stands on them, and attachKeys runs last: it copies control pointers
// into its lists and sets handlers through them, so each control it names must exist by then.
void frmPO::CreateControls()
{
    setCaption(QStringLiteral("PO Entry"));
    setDesignSize(DesignWidth, DesignHeight);

    makeDocumentToolbar(DesignWidth);
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("Customer Purchase Order Entry(Sales Order)"),
                120, 800, 7000);
    caption(QStringLiteral("Purchase Order Type"), nullptr, 9000, 820, 1900);
    make(cmbpotype, QStringLiteral("cmbpotype"));
    cmbpotype->Move(10950, 780, 2400, 330);
    cmbpotype->setStyle(forms::vbComboDropdownList);
    cmbpotype->AddItem(QStringLiteral("Excise"));
    // kindCode compares with this exact text: reworded only here, a labour order would get the
    // code EI.
    cmbpotype->AddItem(QStringLiteral("Labour Charges"));

    makeEntryFrame(frmMain, QStringLiteral("frmMain"), DesignWidth - 240, 9480, 1200)->setBorderStyle(0);
    // Both offsets count from the top of frmMain. The header ends at 60 + 2680 = 2740, just above
    // the detail's 2800, so a taller header needs the detail moved down too.
    buildHeader(60);
    buildDetail(2800);
    buildFind(1200);
    attachKeys();
}

void frmPO::buildHeader(double top)
{
    make(frmHeader, QStringLiteral("frmHeader"), frmMain);
    frmHeader->Move(60, top, DesignWidth - 360, 2680);

    // The first braces place the caption, the second the box. Captions start 40 lower than their
    // box, here 300 against 260, to stand level with the text in it.
    captioned(cmbCustName, "cmbCustName", frmHeader, "Customer Name", {120, 300, 1500}, {1650, 260, 4100, 330});
    titled(cmdcustname, "cmdcustname", frmHeader, "CLICK", {5800, 250, 800, 350});
    captioned(txtPO, "txtPO", frmHeader, "PO No.", {6800, 300, 800}, {7650, 260, 2300, 330}, 200);
    captioned(DTPCust, "DTPCust", frmHeader, "PO Date", {10100, 300, 800}, {10950, 260, 1500, 330});
    captioned(txtsrno, "txtsrno", frmHeader, "Sr. No", {12650, 300, 700}, {13400, 260, 1300, 330}, 20);

    captioned(txtdrawcharg, "txtdrawcharg", frmHeader, "Quot. No", {120, 760, 1500}, {1650, 720, 1500, 330}, 20);
    captioned(OADAte, "OADAte", frmHeader, "Quot. Date", {3350, 760, 1000}, {4350, 720, 1500, 330});
    captioned(txtKindAttn, "txtKindAttn", frmHeader, "Kind Attn", {6000, 760, 900}, {6950, 720, 3000, 330}, 100);
    captioned(txtbuyername, "txtbuyername", frmHeader, "Buyer Name", {10100, 760, 1250}, {11400, 720, 3300, 330}, 100);

    make(Frame2, QStringLiteral("Frame2"), frmHeader);
    Frame2->Move(120, 1180, 3100, 600);
    titled(optfabric, "optfabric", Frame2, "Fabrication", {120, 200, 1450, 300});
    titled(optflanse, "optflanse", Frame2, "Flanges", {1650, 200, 1300, 300});
    titled(cmdNewunit, "cmdNewunit", frmHeader, "New Unit", {3350, 1300, 1200, 400});
    titled(cmdnewgrade, "cmdnewgrade", frmHeader, "New Grade", {4650, 1300, 1200, 400});
    titled(CommandButton1, "CommandButton1", frmHeader, "New Item", {5950, 1300, 1200, 400});
    titled(cmdtermCondition, "cmdtermCondition", frmHeader, "Terms and Condition", {7250, 1300, 2200, 400});

    // Form_Load hides this frame, and the name, password and OK button on it, when the setting A
    // is N.
    make(Framelogine, QStringLiteral("Framelogine"), frmHeader);
    Framelogine->Move(9650, 1150, 5050, 1420);
    captioned(cmbUserName, "cmbUserName", Framelogine, "User Name", {120, 240, 1100}, {1300, 200, 2400, 330});
    captioned(txtPassword, "txtPassword", Framelogine, "Passward", {120, 700, 1100}, {1300, 660, 2400, 330});
    txtPassword->setPasswordChar(QStringLiteral("*"));
    txtPassword->setMaxLength(PasswordMaxLength);
    titled(Command5, "Command5", Framelogine, "OK", {3850, 640, 1000, 380});

    // These four boxes are never placed or captioned: they only carry values. toolbarAdd puts the
    // proposed entry number into txtentryno.
    make(txtentryno, QStringLiteral("txtentryno"), frmHeader);
    make(txtProjNo, QStringLiteral("txtProjNo"), frmHeader);
    make(txtprojname, QStringLiteral("txtprojname"), frmHeader);
    make(Text3, QStringLiteral("Text3"), frmHeader);
    for (forms::TextBox *hidden : {txtentryno, txtProjNo, txtprojname, Text3})
        hidden->setVisible(false);
}

void frmPO::buildDetail(double top)
{
    make(frmDetail, QStringLiteral("frmDetail"), frmMain);
    frmDetail->Move(60, top, DesignWidth - 360, 6580);
    buildGrid();

    // Lies over the grid, which runs from 240 to 5440 in this frame, so it starts hidden.
    // Form_Load shows it only when the setting stopscreen is Y.
    make(txtAdd, QStringLiteral("txtAdd"), frmDetail);
    txtAdd->setMultiLine(true);
    txtAdd->setMaxLength(800);
    txtAdd->Move(6000, 1800, 4500, 1500);
    txtAdd->setVisible(false);

    caption(QStringLiteral("Remarks"), frmDetail, 120, 5620, 900);
    make(txtRemark, QStringLiteral("txtRemark"), frmDetail);
    txtRemark->setMultiLine(true);
    txtRemark->setMaxLength(200);
    txtRemark->Move(1050, 5580, 7800, 800);
    captioned(txttotalAmt, "txttotalAmt", frmDetail, "Total Amount", {10000, 5620, 1300}, {11350, 5580, 2600, 330}, 20);
    txttotalAmt->setAlignment(forms::vbRightJustify);
    buildTerms();
}

void frmPO::buildGrid()
{
    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 240, DesignWidth - 600, 5200);
    SetLineGridHeadings(*fa, GridColumns, GridCaptions, GridWidths);
    fa->setColHidden(ColSanvast, true);
    fa->setColFormat(ColRate, QStringLiteral("#,###.####"));
    fa->setColFormat(ColAmount, QStringLiteral("####.##"));
    fa->setColEditable(ColSpare, false);
}

void frmPO::buildTerms()
{
    // A single & in a caption marks the access key, as in &OK below, so an ampersand to be printed
    // is written twice.
    titled(FRMTERM, "FRMTERM", frmDetail, "Terms && Condition", {2600, 300, 8800, 4900});
    FRMTERM->setBackColor(0x8000000Fu);   // it stands over the grid
    FRMTERM->setVisible(false);
    // One row of the panel. box is the address of the member pointer, so that the loop can make
    // the control and store it in the form. A null box marks the tax row, which needs two controls
    // of its own; only the caption of that row is read.
    struct Row {
        forms::TextBox **box;
        const char *name;
        const char *caption;
        int maxLength;
    };
    const Row rows[] = {{&txtpayment, "txtpayment", "Payment", 60},
                        {&txtexed, "txtexed", "Excise && Education Cess", 60},
                        {nullptr, "cmbTax", "tax", 60},
                        {&txtfreight, "txtfreight", "Freight", 60},
                        {&txtoctroi, "txtoctroi", "Octroi", 60},
                        {&txtother, "txtother", "Desp.mode", 100},
                        {&txtpandf, "txtpandf", "P and F", 60},
                        {&txtdelsch, "txtdelsch", "Delivery Schedule", 60}};
    double y = 480;
    for (const Row &r : rows) {
        caption(QString::fromLatin1(r.caption), FRMTERM, 200, y + 40, 2500);
        if (r.box) {
            make(*r.box, QString::fromLatin1(r.name), FRMTERM);
            (*r.box)->Move(2800, y, 5700, 330);
            (*r.box)->setMaxLength(r.maxLength);
        } else {
            // The combo and the box beside it share the width of one plain box: 6800 + 1700 ends
            // at 8500, as 2800 + 5700 does. txtvat is disabled, so the user cannot type in it.
            make(cmbTax, QStringLiteral("cmbTax"), FRMTERM);
            cmbTax->Move(2800, y, 3900, 330);
            make(txtvat, QStringLiteral("txtvat"), FRMTERM);
            txtvat->Move(6800, y, 1700, 330);
            txtvat->setEnabled(false);
        }
        y += 460;
    }
    for (forms::Control *box : std::initializer_list<forms::Control *>{txtpayment, txtexed, cmbTax, txtvat, txtfreight,
                                                                       txtoctroi, txtother, txtpandf, txtdelsch})
        box->setBackColor(0xFFFFFFu);
    // y now stands below the eight rows, at 480 + 8 * 460 = 4160, and OK ends at 4560 within the
    // panel's 4900. With a ninth row it would end at 5020, and the panel would have to grow.
    titled(Option1, "Option1", FRMTERM, "VAT", {2800, y + 40, 1000, 300});
    titled(Option2, "Option2", FRMTERM, "CST", {3900, y + 40, 1000, 300});
    titled(Command2, "Command2", FRMTERM, "&OK", {7300, y, 1200, 400});
}

void frmPO::buildFind(double top)
{
    makeFindFrame(top, DesignWidth);
    captioned(Combo3, "Combo3", Frame1, "PO No", {120, 300, 700}, {850, 260, 2200, 330});
    captioned(cmbcname, "cmbcname", Frame1, "Customer Name", {3250, 300, 1500}, {4800, 260, 3700, 330});
    // DTPicker4 is the start of the range and DTPicker1 its end, whatever their numbers suggest.
    // Form_Load and cleartext set both to the bounds of the year.
    captioned(DTPicker4, "DTPicker4", Frame1, "From Date", {8700, 300, 1000}, {9700, 260, 1500, 330});
    captioned(DTPicker1, "DTPicker1", Frame1, "To Date", {11350, 300, 800}, {12150, 260, 1500, 330});
    makeFindButtons(Frame1, 7, "CLOSE", {8700, 740, 1200, 420}, 1300, 0);
    Combo3->setBackColor(0xFFFFFFu);
    cmbcname->setBackColor(0xFFFFFFu);
    makeFindList(DesignWidth);
}

void frmPO::attachKeys()
{
    // The lists follow the order of entry: the header down to the grid, then the terms from their
    // button to the total. The disabled txtvat and the serial number, which toolbarAdd fills, are
    // in neither.
    m_headChain = {cmbCustName, txtPO, DTPCust, txtdrawcharg, OADAte, txtKindAttn, txtbuyername, fa};
    m_termsChain = {cmdtermCondition, txtpayment, txtexed, cmbTax, txtfreight, txtoctroi,
                    txtother,         txtpandf,   txtdelsch, txtRemark, txttotalAmt};
    // The fifteen boxes of the two runs take the focus colours; the date pickers, the button and
    // the grid keep their own keys below.
    attachChain({cmbCustName, txtPO, txtdrawcharg, txtKindAttn, txtbuyername, txtpayment, txtexed, cmbTax, txtfreight,
                 txtoctroi, txtother, txtpandf, txtdelsch, txtRemark, txttotalAmt},
                [this](forms::Control *f, int &k) { chainKeyPress(f, k); },
                [this](forms::Control *f, int &k) { chainKeyDown(f, k); });
    // picker is captured by value because the handler runs long after the loop variable is gone.
    for (forms::Control *picker : {static_cast<forms::Control *>(DTPCust), static_cast<forms::Control *>(OADAte)}) {
        picker->KeyPress = [this, picker](int &k) { chainKeyPress(picker, k); };
    }
    // Enter passes true to showTerms and another key passes false. The key is dropped in both
    // cases.
    cmdtermCondition->KeyPress = [this](int &k) {
        showTerms(k == forms::vbKeyReturn);
        k = 0;
    };
    cmdtermCondition->KeyDown = [this](int &k, int) { chainKeyDown(cmdtermCondition, k); };
    cmdtermCondition->Click = [this] { showTerms(true); };
    // Only hides the panel: the terms stay in their boxes, and nothing is checked or stored here.
    Command2->Click = [this] { FRMTERM->setVisible(false); };
    cmdcustname->Click = [this] { customerLookup(); };
    cmdcustname->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn) {
            k = 0;
            txtRemark->SetFocus();
        }
    };
    // Typed characters are dropped, so the kind is picked from the list.
    cmbpotype->KeyPress = [](int &k) { k = 0; };
    // Three events make the same plain copy of the text, so it does no harm when more than one of
    // them fires for a single choice.
    cmbpotype->Change = [this] { takeKindText(); };
    cmbpotype->Click = [this] { takeKindText(); };
    cmbpotype->LostFocus = [this] { takeKindText(); };
    optfabric->Click = [this] { hiddenCols(true); };
    optflanse->Click = [this] { hiddenCols(false); };
    cmdNewunit->Click = [this] {
        openInMainWindow(QStringLiteral("frmUnitMaster"));
        FillGirdCombo();
    };
    cmdnewgrade->Click = [this] { FillGirdCombo(); };
    CommandButton1->Click = [this] { openInMainWindow(QStringLiteral("frmProductmast")); };
    Command5->Click = [this] { Command5_Click(); };

    fa->CellButtonClick = [this](int r, int) { itemLookup(r); };
    attachLineKeys(ColItemCode, ColSize);

    cmbcname->Change = [this] { customerListChanged(); };
    cmbcname->Click = [this] { customerListChanged(); };
    MSFlexGrid2->Click = [this] { MSFlexGrid2->setAllowUserResizing(1); };
    MSFlexGrid2->DblClick = [this] { findListChoose(); };
    MSFlexGrid2->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            findListChoose();
    };
}

void frmPO::Form_Load()
{
    try {
        PrepareForm(*this);
        AllParties = setting("chkallparty") == QLatin1String("Y");
        FillCombo(*cmbcname, QStringLiteral("select partyname from PartyMaster"), QStringLiteral("partyname"));
        CustomerPartyType = QStringLiteral("Customer");
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        MSFlexGrid2->setFormatString(QStringLiteral(
            "PO NO           |< PO Date       |< Customer Name                   |<|<Po|<SR.NO|<User Name"));
        // These replace the widths that the heading text gives. The fourth column has no heading
        // and a width of 0, so it is not seen; the seventh is set after the loop.
        const double widths[] = {2500, 1300, 4000, 0, 500, 1000};
        for (int c = 0; c < 6; ++c)
            MSFlexGrid2->setColWidth(c, widths[c]);
        MSFlexGrid2->setColWidth(6, 1800);
        DTPCust->setValue(rt::Variant(rt::Today()));
        OADAte->setValue(rt::Variant(rt::Today()));
        DTPicker4->setValue(rt::Variant(run::YearStartDate));
        DTPicker1->setValue(rt::Variant(run::YearEndDate));
        enabletext(false);
        // The columns are set by a direct call beside the option, without counting on its Click,
        // so grid and option agree from the start. cleartext does the same.
        hiddenCols(true);
        optfabric->setValue(true);
        // In a FlexGrid, three dots as the list give the cell a button instead of a drop-down. Its
        // click arrives at CellButtonClick, which attachKeys sends to itemLookup with the row.
        fa->setColComboList(ColItemCode, QStringLiteral("..."));
        FillGirdCombo();
        FillCombo(*cmbUserName, QStringLiteral("select UName from UserMaster order by rowid"), QStringLiteral("UName"));
        if (setting("A") == QLatin1String("N"))
            Framelogine->setVisible(false);
        txtpayment->setText(QStringLiteral("30 DAYS"));
        cmbpotype->setText(QStringLiteral("Excise"));
        txttotalAmt->setText(QStringLiteral("00.00"));
        entry::showBrowse(Command1, {1, 2});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// toolbarAdd and toolbarView both call this. It leaves the entry and serial numbers alone;
// toolbarAdd writes them afterwards.
void frmPO::cleartext()
{
    try {
        for (forms::TextBox *box : {txtPO, txtProjNo, txtprojname, txtbuyername, txtpayment})
            box->setText(QString());
        cmbCustName->setText(QString());
        // The total of the order just saved or dropped is no total of the next one.
        txttotalAmt->setText(QStringLiteral("00.00"));
        txtdrawcharg->setText(QStringLiteral("0"));
        DTPCust->setValue(rt::Variant(rt::Today()));
        DTPicker4->setValue(rt::Variant(run::YearStartDate));
        DTPicker1->setValue(rt::Variant(run::YearEndDate));
        optfabric->setValue(true);
        hiddenCols(true);
        // Two steps on purpose: cutting back to the heading rows discards the lines with their
        // contents, and the second call adds one blank line. With one heading row and five lines
        // the count goes 6, 1, 2; going straight to 2 would keep the first line's text.
        fa->setRows(fa->FixedRows());
        fa->setRows(fa->FixedRows() + 1);
        // The test is on the exact caption, so rewording the button would stop this focus move
        // without an error.
        if (Command1[0]->isEnabled() && Command1[0]->Caption() == QLatin1String("SAVE"))
            Command1[0]->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPO::ADDCLICK() { entry::showEntry(Command1); }

// The same pair that Form_Load gives to showBrowse: keep the two alike.
void frmPO::CANCELCLICK() { cancelEntry({1, 2}); }

// Fabrication hides the columns from OD to OTHER and Flanges shows them. The loop needs them to
// stay adjacent: a column put between them would come and go with them. No cell is cleared here.
void frmPO::hiddenCols(bool hidden)
{
    for (int c = ColOD; c <= ColOther; ++c)
        fa->setColHidden(c, hidden);
}

void frmPO::FillGirdCombo()
{
    try {
        // The rows arrive through run::SharedRecordset, so they must be read to the end before
        // anything opens it again.
        OpenSharedRecordset(QStringLiteral("select UnitName from UnitMaster"));
        QStringList units;
        for (data::Recordset &rs = *run::SharedRecordset; !rs.EOF(); rs.MoveNext())
            if (!rs.value(0).isNull())
                units << rt::Trim(rs.value(0).toString());
        // The grid takes its list as one text with bars between the entries: units NOS and KG
        // become NOS|KG. Null names were skipped above, so they leave no blank entry.
        fa->setColComboList(ColUnit, units.join(QLatin1Char('|')));
        fa->setColComboList(ColClose, QStringLiteral("Y|N"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPO::takeKindText() { run::OrderKindText = cmbpotype->Text(); }

// Only the exact text Labour Charges gives LI. Excise gives EI, and so does an empty or
// differently spelled text.
QString frmPO::kindCode(const QString &kindText)
{
    return kindText == QLatin1String("Labour Charges") ? QStringLiteral("LI") : QStringLiteral("EI");
}

// ---- Toolbar ----------------------------------------------------------------------------------

void frmPO::toolbarAdd()
{
    enabletext(true);
    AddMode = true;
    EditMode = false;
    fa->setEnabled(true);
    txtPO->setEnabled(true);
    cleartext();
    ADDCLICK();
    // Proposals: the save takes both numbers again inside its write.
    txtentryno->setText(QString::number(GetNextNumber(QStringLiteral("select max(entryno) from POHeader"))));
    // Counted within the year and without the IPO orders, while the entry number above runs over
    // the whole table. SQL's <> is not true for a null, so an order with no potype is left out
    // too.
    txtsrno->setText(QString::number(GetNextNumber(
        QStringLiteral("select max(amendmentno) from POHeader where potype<>'IPO' and PoDate>=? and PoDate<=?"),
        {run::YearStartDate, run::YearEndDate})));
    // Last, because cleartext may have put the focus on the first toolbar button.
    cmbCustName->SetFocus();
}

void frmPO::toolbarSave()
{
    // With a result other than Yes the boxes stay open here, so that the entry can go on.
    if (saveThenBrowse([this] { return saverecord(); }, entry::documentTexts(), [this] { printPO(); }) ==
        entry::Saved::Yes)
        enabletext(false);
}

void frmPO::toolbarEdit()
{
    // Unlike toolbarAdd this clears nothing and takes no numbers: the order on the screen is the
    // one to be changed.
    enabletext(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
}

void frmPO::toolbarView()
{
    showFindFrame(true);
    // Drops the rows of the former search and keeps the heading. cleartext then empties the order
    // on the screen and sets the find dates back to the whole year, which has to come before
    // fillgrid1 fills the list.
    MSFlexGrid2->setRows(1);
    cleartext();
    fillgrid1();
    entry::showFinding(Command1);
    Combo3->SetFocus();
}

void frmPO::toolbarPrint() { printPO(); }

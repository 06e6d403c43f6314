/*
 * Builds the goods inward note's screen, applies its settings and drives its modes. The entry
 * frame and the find frame fill the same place; the toolbar handlers enable, fill or hide them and
 * set AddMode and EditMode, which tell a new note from a stored one. Form_Load leaves the entry
 * locked, or opens a stored note at once when the run state names one. Add, Edit and that
 * drill-down share ADDCLICK for the buttons, and Cancel returns to browsing. The controls must
 * exist before Form_Load, which uses them without testing.
 */
#include "purchase/frmginentry.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/strictreads.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// Frame widths follow from this: frmMain is 15060, the header and detail frames 14940 and the line
// grid 14700.
constexpr double DesignWidth = 15300;
constexpr double DesignHeight = 10800;

// Widths and captions are matched to the GridColumn enum by position. Entry 9 is ColPoNo in both,
// 750 wide under "PoNo"; a column put in the middle has to go into the enum and both arrays alike.
constexpr double GridWidths[frmGINEntry::GridColumns] = {2520, 4995, 885, 1035, 1245, 870, 1455,
                                                         1470, 1185, 750, 900, 1275, 1470, 1080};
const char *const GridCaptions[frmGINEntry::GridColumns] = {
    "Item Code", " Description", "PO Qty", "Rate", "Chln Qty", "Rej Qty", "Ok Qty",
    "Bal Qty",   "Size 1",       "PoNo",   "po date", "POSRNO", "Amount", "REM"};

} // namespace

frmGINEntry::frmGINEntry() : EntryScreen(QStringLiteral("frmGINEntry")) {}

// frmMain comes before buildHeader and buildDetail, which parent their frames to it. attachKeys
// runs last, when the fields exist.
void frmGINEntry::CreateControls()
{
    setCaption(QStringLiteral("GRIN Entry"));
    setDesignSize(DesignWidth, DesignHeight);
    makeDocumentToolbar(DesignWidth);
    titled(Command2, "Command2", Picture1, "Print", {7600, 60, 1300, 600});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("SUPP. GRIN ENTRY"), 120, 800, 7000);
    makeEntryFrame(frmMain, QStringLiteral("frmMain"), DesignWidth - 240, 9480, 1200)->setBorderStyle(0);
    buildHeader();
    buildDetail();
    buildFind();
    attachKeys();
}

void frmGINEntry::buildHeader()
{
    make(frmHeader, QStringLiteral("frmHeader"), frmMain);
    frmHeader->Move(60, 60, DesignWidth - 360, 1500);
    captioned(cmbCustName, "cmbCustName", frmHeader, "Supplier Name", {120, 300, 1400}, {1550, 260, 4300, 330});
    titled(cmdcustname, "cmdcustname", frmHeader, "Click", {5900, 250, 800, 350});
    captioned(txtginno, "txtginno", frmHeader, "GIN No.", {6900, 300, 900}, {7850, 260, 1400, 330}, 10);
    captioned(dtpgindt, "dtpgindt", frmHeader, "GIN Date", {9450, 300, 900}, {10400, 260, 1500, 330});

    captioned(txtPO, "txtPO", frmHeader, "PO No.", {120, 860, 1400}, {1550, 820, 2400, 330}, 50);
    titled(cmdpoNo, "cmdpoNo", frmHeader, "Click", {4000, 810, 800, 350});
    captioned(dtppodt, "dtppodt", frmHeader, "PO Date", {4950, 860, 900}, {5900, 820, 1500, 330});
    captioned(txtChallnNo, "txtChallnNo", frmHeader, "Challan No.", {7600, 860, 1200}, {8850, 820, 2000, 330}, 50);
    captioned(dtpchallndt, "dtpchallndt", frmHeader, "Challan Date", {11000, 860, 1300}, {12350, 820, 1500, 330});
}

void frmGINEntry::buildDetail()
{
    make(frmDetail, QStringLiteral("frmDetail"), frmMain);
    frmDetail->Move(60, 1640, DesignWidth - 360, 7700);
    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 240, DesignWidth - 600, 6500);
    SetLineGridHeadings(*fa, GridColumns, GridCaptions, GridWidths);
    // Hidden columns keep their index and can still hold a line's order reference: number, date
    // and serial.
    for (int c : {ColPoNo, ColPoDate, ColPoSrNo})
        fa->setColHidden(c, true);
    for (int c : {ColPoQty, ColOkQty, ColAmount, ColBalQty})
        fa->setColEditable(c, false);

    make(txtAdd, QStringLiteral("txtAdd"), frmDetail);
    txtAdd->setMultiLine(true);
    txtAdd->setMaxLength(255);
    txtAdd->Move(6000, 1800, 4500, 1200);
    // The box lies over the grid, which reaches from 240 to 6740 down the frame; Form_Load shows
    // it when stopscreen reads Y.
    txtAdd->setVisible(false);

    captioned(TXTREMARK, "TXTREMARK", frmDetail, "REMARK", {120, 6900, 900}, {1050, 6860, 7800, 330}, 255);
    captioned(txtTotal, "txtTotal", frmDetail, "Total", {10400, 6900, 800}, {11250, 6860, 2600, 330});
    txtTotal->setLocked(true);
    txtTotal->setAlignment(forms::vbRightJustify);
}

void frmGINEntry::buildFind()
{
    // Frame1 is not a child of frmMain, so enabletext(false) leaves the find frame usable. It
    // covers the same area as frmMain and has to be hidden before the entry can be reached.
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1200, DesignWidth - 240, 9480);
    Frame1->setBackColor(0x8000000Fu);   // it stands over the entry
    Frame1->setVisible(false);
    // Holds the address of the member pointer, since the pointer itself is null until make fills
    // it in the loop below.
    struct Box {
        forms::ComboBox **box;
        const char *name, *caption;
        double left, top;
    };
    const Box boxes[] = {{&Combo2, "Combo2", "From GIN NO", 120, 300},       {&Combo3, "Combo3", "To GIN NO", 3400, 300},
                         {&txtsuppname, "txtsuppname", "supp Name", 120, 760}, {&txtchallanno, "txtchallanno", "Challan No", 6700, 760},
                         {&txtveh, "txtveh", "Vehicle No", 10000, 760}};
    for (const Box &b : boxes) {
        caption(QString::fromLatin1(b.caption), Frame1, b.left, b.top, 1300);
        make(*b.box, QString::fromLatin1(b.name), Frame1);
        (*b.box)->Move(b.left + 1350, b.top - 40, b.box == &txtsuppname ? 3900 : 1800, 330);
        (*b.box)->setBackColor(0xFFFFFFu);
    }
    captioned(DTPicker1, "DTPicker1", Frame1, "From Date", {6700, 300, 1000}, {7750, 260, 1500, 330});
    captioned(DTPicker2, "DTPicker2", Frame1, "To Date", {10000, 300, 900}, {11000, 260, 1500, 330});
    makeFindButtons(Frame1, 7, "CLOSE", {13350, 240, 1150, 420}, 0, 480);
    makeFindGrid(MSFlexGrid2, Frame1, {120, 1300, DesignWidth - 480, 7950}, 0);
}

void frmGINEntry::Form_Load()
{
    // One handler covers the whole load: an error leaves the steps after it undone and shows the
    // message.
    try {
        PrepareForm(*this);
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        AllParties = setting("chkallparty") == QLatin1String("Y");
        if (setting("chkwithoutpo") == QLatin1String("Y"))
            fa->setColHidden(ColPoQty, true);
        MSFlexGrid2->setFormatString(QStringLiteral(
            "|<GIN NO |< GIN date  |< CUSTOMER NAME                |< PO NO |< PO DATE|<Challan No|<User Name"));
        // The format string opens with a bar, so column 0 is blank and gets width 0. The seven
        // widths cover columns 0 to 6; User Name, at 7, is given none here.
        const double widths[] = {0, 1500, 1300, 5000, 1500, 1000, 2000};
        for (int c = 0; c < 7; ++c)
            MSFlexGrid2->setColWidth(c, widths[c]);
        dtpgindt->setValue(rt::Variant(rt::Today()));
        dtpchallndt->setValue(rt::Variant(rt::Today()));
        enabletext(false);
        txtginno->setLocked(setting("invno") == QLatin1String("Y"));
        if (setting("G") == QLatin1String("N")) {
            fa->setColHidden(ColRem, true);
        } else {
            fa->setColHidden(ColRem, false);
            fa->setColComboList(ColRem, QStringLiteral("Y|N"));
        }
        fa->setColComboList(ColItemCode, QStringLiteral("..."));
        entry::showBrowse(Command1, {1, 2});
        if (run::DrillDownNumber != 0 && run::DrillDownType == QLatin1String("AgPO")) {
            // Clearing comes first, as it would wipe the note that showrecord fetches. The flags
            // mark an edit of a stored note, and EntryNo is set before the query that uses it.
            cleartext();
            enabletext(true);
            EditMode = true;
            AddMode = false;
            ADDCLICK();
            EntryNo = std::int32_t(run::DrillDownNumber);
            showrecord(QStringLiteral("select * from GINHead where ENTRYNO=?"), {EntryNo});
            Command1[2]->setEnabled(true);
        }
        for (forms::ComboBox *list : {Combo2, Combo3})
            FillCombo(*list, QStringLiteral("select GINno from GINHead where entrytype='AgPO' and clientcode=? order by GINno desc"),
                      QStringLiteral("GINno"), {run::CompanyCode});
        DTPicker1->setValue(rt::Variant(run::MonthStartDate));
        DTPicker2->setValue(rt::Variant(run::MonthEndDate));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmGINEntry::Form_Resize() { ResizeFormControls(*this); }

void frmGINEntry::Form_KeyDown(int &KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
    if (Command1[0] && Command1[0]->isEnabled())
        Command1[0]->SetFocus();
}

// Only a missing row or column reads as off: a switch that could not be read fails what reads it.
QString frmGINEntry::setting(const char *column) const { return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column)); }

void frmGINEntry::enabletext(bool on) { frmMain->setEnabled(on); }

void frmGINEntry::cleartext()
{
    try {
        for (forms::TextBox *box : {txtginno, txtPO, txtChallnNo, txtAdd, TXTREMARK, txtTotal})
            box->setText(QString());
        cmbCustName->setText(QString());
        dtpgindt->setValue(rt::Variant(rt::Today()));
        dtpchallndt->setValue(rt::Variant(rt::Today()));
        // Going down to the heading row drops the item lines; going back to two leaves one blank
        // line. Setting two at once would keep the first line's cells.
        fa->setRows(1);
        fa->setRows(2);
        if (Command1[0]->isEnabled() && Command1[0]->Caption() == QLatin1String("SAVE"))
            Command1[0]->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Switches the buttons alone; the callers set the mode flags and unlock the entry themselves.
void frmGINEntry::ADDCLICK() { entry::showEntry(Command1); }

void frmGINEntry::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        Frame1->setEnabled(false);
        cleartext();
        AddMode = EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Toolbar ----------------------------------------------------------------------------------

void frmGINEntry::toolbarAdd()
{
    enabletext(true);
    fa->setEnabled(true);
    EditMode = false;
    AddMode = true;
    // The clearing has to come before the numbers below, since it empties txtginno.
    cleartext();
    ADDCLICK();
    cmbCustName->SetFocus();
    // The order button needs the setting to read exactly N; for other values the button is off and
    // txtPO is enabled.
    const bool withOrders = setting("chkwithoutpo") == QLatin1String("N");
    cmdpoNo->setEnabled(withOrders);
    if (!withOrders)
        txtPO->setEnabled(true);
    // Proposals: the save takes both numbers again inside its write.
    EntryNo = GetNextNumber(QStringLiteral("select max(entryno) from GINHead"));
    // The note number runs within the year's dates for AgPO notes marked REG, whereas the entry
    // number above is taken over the whole of GINHead.
    txtginno->setText(QString::number(
        GetNextNumber(QStringLiteral("select max(ginno) from GINHead where entrytype='AgPO' and gindate>=? and "
                                     "gindate<=? and PENDINGNEXTYEAR='REG'"),
                      {run::YearStartDate, run::YearEndDate})));
}

void frmGINEntry::toolbarSave()
{
    // The entry is locked on Saved::Yes alone; after another outcome this handler leaves it
    // unlocked.
    if (saveThenBrowse([this] { return saverecord(); }, entry::documentTexts(),
                       [this] { printNote(PrintFrom::Save); }) == entry::Saved::Yes)
        enabletext(false);
}

void frmGINEntry::toolbarEdit()
{
    // No clearing here, unlike toolbarAdd: the note on screen and its EntryNo are what gets
    // edited.
    enabletext(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
}

void frmGINEntry::toolbarView()
{
    // CANCELCLICK disables this frame, so it has to be enabled as well as shown.
    Frame1->setEnabled(true);
    Frame1->setVisible(true);
    fillGrid();
    cleartext();
    Command1[0]->setEnabled(false);
    Command1[3]->setEnabled(true);
    Command1[4]->setEnabled(true);
    entry::showCancel(Command1);
}

void frmGINEntry::toolbarPrint() { printNote(PrintFrom::Toolbar); }

void frmGINEntry::toolbarCancel()
{
    cleartext();
    AddMode = EditMode = false;
    // CANCELCLICK neither locks the entry nor hides the find frame, so both are done here.
    enabletext(false);
    Frame1->setVisible(false);
    CANCELCLICK();
}

void frmGINEntry::toolbarOther(int Index)
{
    // SEARCH fills the list again; CLOSE hides the frame and leaves the buttons and mode flags as
    // they are. Other indexes do nothing.
    if (Index == 6)
        fillGrid();
    else if (Index == 7)
        Frame1->setVisible(false);
}

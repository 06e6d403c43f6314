// The bill-passing screen: its design, its load, the toolbar and its modes, the page toggle, the
// entry type, the clearing of the screen and the keyboard chain of its fields.

#include "purchase/frmpurchase.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/keyhops.h"
#include "common/screens.h"
#include "common/strictreads.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// The pages are sized from these figures. Both pages and the find frame fill the same area, so
// visibility and stacking decide which is seen. The strip with PREV and NEXT starts at 720 + 8900
// + 80 = 9700 and ends at 10420, inside the height of 10920.
constexpr double DesignWidth = 15360;
constexpr double DesignHeight = 10920;
constexpr double AreaTop = 720, AreaHeight = 8900;

// One width per grid column, in the same order as GridCaptions. Both tables hold 19 entries and
// are read by column index, so a new column needs its place in each of them.
constexpr double GridWidths[frmPurchase::GridColumns] = {720,  3780, 1725, 1005, 720,  1005, 1125, 1950, 1380, 1665,
                                                         990,  1245, 1080, 1080, 1080, 1590, 1080, 1080, 1080};
const char *const GridCaptions[frmPurchase::GridColumns] = {
    "Sr.No", "Description", "Part No", "Qty",     "Unit",   "Rate",       "Amount", "Tax Name", "Tax Amt", "Total",
    "Disc%", "Disc Amt",    "Size",    "gin no ", "gindate", "GINENTRYNO", "POSRNO", "",         ""};

} // namespace

frmPurchase::frmPurchase() : EntryScreen(QStringLiteral("frmPurchase")) {}

// Only a missing row or column reads as off: a switch that could not be read fails what reads it.
QString frmPurchase::setting(const char *column) const { return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column)); }

// ---- Design -------------------------------------------------------------------------------------

void frmPurchase::CreateControls()
{
    // Controls are built first and given their handlers afterwards. attachKeys comes last because
    // its lists name controls from both pages and the find frame, and those pointers must be set
    // by then.
    setCaption(QStringLiteral("Purchase Entry"));
    setDesignSize(DesignWidth, DesignHeight);
    makeDocumentToolbar(DesignWidth);
    Picture1->Move(0, AreaTop + AreaHeight + 80, DesignWidth, 720);
    titled(Command6, "Command6", Picture1, "PREV", {11600, 60, 1150, 600});
    titled(Command5, "Command5", Picture1, "NEXT", {12810, 60, 1150, 600});
    buildTop();
    buildItemPage();
    buildCalcPage();
    buildFind();
    attachAmounts();
    attachLookups();
    attachGrid();
    attachLedgerGrid();
    attachKeys();
}

void frmPurchase::buildTop()
{
    // Builds the strip above the pages, which stays in view whichever page is showing.
    makeHeading(lblTitle, QStringLiteral("lblTitle"), QStringLiteral("Bill Passing"), 120, 180, 2600);
    caption(QStringLiteral("Cenvat Type"), nullptr, 2900, 200, 1200);
    make(cmbEntrytype, QStringLiteral("cmbEntrytype"));
    cmbEntrytype->Move(4100, 160, 1900, 330);
    // These texts are data as well as labels: entryTypeChange compares with "Service Tax", and the
    // queries for the excise number select by them as PurchaseType.
    for (const char *t : {"Cenvat", "Capital Goods", "Service Tax"})
        cmbEntrytype->AddItem(QString::fromLatin1(t));
    // No handler hangs on the box yet, so setting its text here does not start entryTypeChange.
    cmbEntrytype->setText(QStringLiteral("Cenvat"));
    make(cmbPurchaseType, QStringLiteral("cmbPurchaseType"));
    cmbPurchaseType->Move(6200, 160, 2300, 330);
    // Stands until Form_Load has filled the list, and remains if the list turns out empty.
    cmbPurchaseType->setText(QStringLiteral("Raw Material"));
    make(Framevouchertype, QStringLiteral("Framevouchertype"));
    Framevouchertype->Move(8700, 40, 4000, 600);
    Framevouchertype->setBorderStyle(0);
    captioned(cmbvtype, "cmbvtype", Framevouchertype, "Voucher Type", {60, 160, 1300}, {1400, 120, 2500, 330});
    make(Command2, QStringLiteral("Command2"));
    // The caption doubles as the page state. It names the page the button leads to, so this one
    // belongs to the item page.
    Command2->setCaption(QStringLiteral("Other Calculation"));
    Command2->Move(12900, 100, 2300, 450);
}

void frmPurchase::buildItemPage()
{
    make(Frameitem, QStringLiteral("Frameitem"));
    Frameitem->Move(120, AreaTop, DesignWidth - 240, AreaHeight);
    // A row holds the address of the class's own pointer, so that the loop can store the new box
    // in the member itself.
    struct Box {
        forms::TextBox **box;
        const char *name, *caption;
        double left, top, width;
    };
    const Box boxes[] = {{&txtCustName, "txtCustName", "Supplier Name", 120, 420, 4300},
                         {&TXTCHLNNO, "TXTCHLNNO", "Purchase No", 5100, 420, 1200},
                         {&txtginno, "txtginno", "GIN No", 8050, 420, 1300},
                         {&txtbillno, "txtbillno", "Bill No/challan ", 9500, 420, 1900},
                         {&txtpono, "txtpono", "PO No", 120, 1140, 2000},
                         {&txtbuyername, "txtbuyername", "vehicle No.", 3950, 1140, 2100}};
    for (const Box &b : boxes) {
        // Captions stand 300 above their boxes: a box at 420 gets its caption at 120, level with
        // the captions of the dates placed one by one further down.
        caption(QString::fromLatin1(b.caption), Frameitem, b.left, b.top - 300, b.width);
        make(*b.box, QString::fromLatin1(b.name), Frameitem);
        (*b.box)->Move(b.left, b.top, b.width, 330);
    }
    // Takes exactly the place of txtCustName, so it is hidden; shown together, the two would cover
    // each other.
    make(cmbSup, QStringLiteral("cmbSup"), Frameitem);
    cmbSup->Move(120, 420, 4300, 330);
    cmbSup->setVisible(false);
    titled(cmdcustname, "cmdcustname", Frameitem, "...", {4480, 410, 500, 350});
    // The entry number lies behind the purchase number: the user never sees it.
    make(txtEntryno, QStringLiteral("txtEntryno"), Frameitem);
    txtEntryno->Move(5100, 420, 1200, 330);
    txtEntryno->setEnabled(false);
    txtEntryno->setVisible(false);
    captioned(dtpEntDt, "dtpEntDt", Frameitem, " Date", {6450, 120, 1500}, {6450, 420, 1500, 330});
    captioned(dtpbilldate, "dtpbilldate", Frameitem, "Bill Date", {11550, 120, 1500}, {11550, 420, 1500, 330});
    captioned(dtpPODate, "dtpPODate", Frameitem, "PO Date", {2250, 840, 1500}, {2250, 1140, 1500, 330});
    titled(cmdClick, "cmdClick", Frameitem, "Select GIN ", {6250, 1120, 1500, 380});
    titled(Command3, "Command3", Frameitem, "Click", {7900, 1120, 800, 380});
    make(cmbTax1, QStringLiteral("cmbTax1"), Frameitem);
    cmbTax1->Move(8800, 1140, 4200, 330);

    make(fa, QStringLiteral("fa"), Frameitem);
    // The size follows from the frame: across, 120 + 14880 ends at 15000 of 15120, and down, 1700
    // + 7050 ends at 8750 of 8900.
    fa->Move(120, 1700, DesignWidth - 480, AreaHeight - 1850);
    SetLineGridHeadings(*fa, GridColumns, GridCaptions, GridWidths);
    // Hidden from the user, yet the cells can still be filled and read by code like those in view.
    for (int c : {ColSrNo, ColSize, ColGinDate, ColGinEntry, ColPoSrNo})
        fa->setColHidden(c, true);
    fa->setColFormat(ColRate, QStringLiteral("####.##"));
    fa->setColFormat(ColAmount, QStringLiteral("####.##"));
    // Lies over the grid and starts hidden; Form_Load decides by the stopscreen setting whether it
    // is seen.
    make(txtAdd, QStringLiteral("txtAdd"), Frameitem);
    txtAdd->setMultiLine(true);
    txtAdd->Move(6000, 3200, 4200, 900);
    txtAdd->setVisible(false);
}

void frmPurchase::buildCalcPage()
{
    // Fills the same rectangle as Frameitem, so frameToggle has to show one and hide the other.
    make(Framecal, QStringLiteral("Framecal"));
    Framecal->Move(120, AreaTop, DesignWidth - 240, AreaHeight);
    Framecal->setBackColor(0x8000000Fu);   // in front of the item page after the load
    make(Frame1, QStringLiteral("Frame1"), Framecal);
    Frame1->Move(60, 60, DesignWidth - 360, 3300);
    struct Box {
        forms::TextBox **box;
        const char *name;
        double left, top, width;
    };
    // A percentage and its amount stand side by side: txtdiscper ends at 1700 + 700 = 2400 and
    // txtdisc starts at 2450.
    const Box boxes[] = {
        {&txtcustname1, "txtcustname1", 1700, 200, 4300},  {&txtdelerbillno, "txtdelerbillno", 7300, 200, 1800},
        {&txttariffhead, "txttariffhead", 10600, 200, 1600}, {&txtExEntryNo, "txtExEntryNo", 2300, 640, 1100},
        {&txtGateEntryno, "txtGateEntryno", 7300, 640, 1300}, {&txtlrno, "txtlrno", 10600, 640, 1500},
        {&txtTotal, "txtTotal", 1700, 1200, 1800},          {&txtdiscper, "txtdiscper", 1700, 1640, 700},
        {&txtdisc, "txtdisc", 2450, 1640, 1050},            {&txtpackper, "txtpackper", 1700, 2080, 700},
        {&txtother, "txtother", 2450, 2080, 1050},          {&txtassamt, "txtassamt", 1700, 2520, 1800},
        {&txtCenPer, "txtCenPer", 6000, 1200, 700},         {&txtcenvat, "txtcenvat", 6750, 1200, 1300},
        {&txtEdcPer, "txtEdcPer", 6000, 1640, 700},         {&txtedcess, "txtedcess", 6750, 1640, 1300},
        {&txtHedPer, "txtHedPer", 6000, 2080, 700},         {&txthedcess, "txthedcess", 6750, 2080, 1300},
        {&txtfreight, "txtfreight", 6750, 2520, 1300},      {&txtCVD, "txtCVD", 10600, 1200, 1500}};
    for (const Box &b : boxes) {
        make(*b.box, QString::fromLatin1(b.name), Frame1);
        (*b.box)->Move(b.left, b.top, b.width, 330);
    }
    // Captions are set 40 lower than the boxes they belong to, so a box at 1200 has its text at
    // 1240. Moving a box means moving its caption here too.
    const struct {
        const char *text;
        double left, top, width;
    } captions[] = {{" manufactur name", 120, 240, 1500}, {"Delear Bill", 6150, 240, 1100},
                    {"tariffhead", 9400, 240, 1150},      {"Ex.Entry/OCR and Date", 120, 680, 2150},
                    {"Gate Entry No.", 5850, 680, 1400},  {"LR No.and Date", 9150, 680, 1400},
                    {"Total", 120, 1240, 1500},           {"Discount", 120, 1680, 1500},
                    {"Packing", 120, 2120, 1500},         {"Ass. Amt", 120, 2560, 1500},
                    {"Ed Cess", 4500, 1680, 1450},        {"H Ed Cess", 4500, 2120, 1450},
                    {"Freight", 4500, 2560, 1450},        {"CVD", 9400, 1240, 1150}};
    for (const auto &c : captions)
        caption(QString::fromLatin1(c.text), Frame1, c.left, c.top, c.width);
    // Kept in a control array under index 1, apart from the captions above, because
    // entryTypeChange rewrites its text.
    forms::Label *duty = make(Label10, 1, QStringLiteral("Label10"), Frame1);
    duty->setCaption(QStringLiteral("Cenvat"));
    duty->Move(4500, 1240, 1400, 285);
    make(dtpexEntdt, QStringLiteral("dtpexEntdt"), Frame1);
    dtpexEntdt->Move(3450, 640, 1500, 330);
    make(lrdate, QStringLiteral("lrdate"), Frame1);
    lrdate->Move(12150, 640, 1500, 330);
    // Locked and not disabled: typing is kept out, but the box stays a stop on the Enter and arrow
    // chains.
    for (forms::TextBox *readOnly : {txtTotal})
        readOnly->setLocked(true);

    make(faac, QStringLiteral("faac"), Framecal);
    faac->Move(60, 3440, 9400, 3900);
    accounts::AccountGridOptions options;
    options.widths = {660, 4900, 1500, 1500, 600, 270};
    options.colourCurrentCell = true;
    options.ledgerFilterFromSetting = true;
    options.numberShownLines = true;
    faac->setOptions(options);
    faac->setColHidden(accounts::AccountGrid::MarkerCol, false);   // "TO" and "BY" stand in view
    for (int c = 0; c < 4; ++c)
        faac->setTextMatrix(0, c, QString::fromLatin1(c == 1 ? "Particulars" : c == 2 ? "Debit" : c == 3 ? "Credit" : ""));
    captioned(txtdr, "txtdr", Framecal, "Debit Total", {4700, 7420, 1400}, {6100, 7400, 1500, 330});
    txtdr->setLocked(true);
    // The grid is handed the box for its debit total, so the box has to be made before this line.
    faac->debitTotalBox = txtdr;
    captioned(txtremark, "txtremark", Framecal, "Remark", {120, 7900, 900}, {1050, 7860, 8400, 330});

    titled(CheckBox1, "CheckBox1", Framecal, "Add Duty SubTotal ( if Party Dealer)", {9700, 3440, 5000, 330});
    struct Amount {
        forms::TextBox **box;
        const char *name, *caption;
        double top;
    };
    // cmbTax is a text box in spite of its name, which is why it fits this table. It gets 3700
    // instead of 2000 in width, as it holds a ledger's name and not an amount.
    const Amount amounts[] = {{&txtsubtotal, "txtsubtotal", "Sub-Total", 3900},
                              {&cmbTax, "cmbTax", "Tax ", 4340},
                              {&txtTaxAmt, "txtTaxAmt", "Tax Amt", 4780},
                              {&TXTVAT75, "TXTVAT75", "75% AMT", 5220},
                              {&txtextra, "txtextra", "Extra", 5660},
                              {&txtGrandTotal, "txtGrandTotal", "Net Amount", 6100}};
    for (const Amount &a : amounts) {
        caption(QString::fromLatin1(a.caption), Framecal, 9700, a.top + 40, 1400);
        make(*a.box, QString::fromLatin1(a.name), Framecal);
        (*a.box)->Move(11150, a.top, a.box == &cmbTax ? 3700 : 2000, 330);
    }
    txtsubtotal->setLocked(true);
    txtGrandTotal->setLocked(true);
    titled(Frame2, "Frame2", Framecal, "TDS", {9700, 6600, 5100, 800});
    make(txtTcsRate, QStringLiteral("txtTcsRate"), Frame2);
    txtTcsRate->Move(150, 300, 1000, 330);
    make(txtTcsAmount, QStringLiteral("txtTcsAmount"), Frame2);
    txtTcsAmount->Move(1300, 300, 1800, 330);
}

void frmPurchase::buildFind()
{
    // Covers the area of both pages and stays hidden until toolbarView shows it.
    make(Frame3, QStringLiteral("Frame3"));
    Frame3->Move(120, AreaTop, DesignWidth - 240, AreaHeight);
    Frame3->setBackColor(0x8000000Fu);   // it stands over the pages
    Frame3->setVisible(false);
    captioned(DTPicker3, "DTPicker3", Frame3, "From Date", {120, 260, 1200}, {1350, 220, 1500, 330});
    captioned(DTPicker4, "DTPicker4", Frame3, "To Date", {3050, 260, 900}, {3950, 220, 1500, 330});
    struct Box {
        forms::ComboBox **box;
        const char *name, *caption;
        double left, top, width;
    };
    const Box boxes[] = {{&cmbfrmMNo, "cmbfrmMNo", "From Entry No.", 5650, 220, 1200},
                         {&cmbToMNo, "cmbToMNo", "To Entry No.", 8350, 220, 1200},
                         {&cmbsuppliername, "cmbsuppliername", "Supplier Name", 120, 700, 4300},
                         {&txtbill, "txtbill", "Bill No", 5650, 700, 1800}};
    // The room left for a caption depends on the column: 120 + 1230 = 1350 lines up with the From
    // Date picker above, while the others start 1450 after their caption, such as 5650 + 1450 =
    // 7100.
    for (const Box &b : boxes) {
        caption(QString::fromLatin1(b.caption), Frame3, b.left, b.top + 40, 1400);
        make(*b.box, QString::fromLatin1(b.name), Frame3);
        (*b.box)->Move(b.left + (b.left == 120 ? 1230 : 1450), b.top, b.width, 330);
    }
    captioned(txtveh, "txtveh", Frame3, "Vehicle No", {9000, 740, 1100}, {10150, 700, 1800, 330});
    makeFindButtons(Frame3, 7, "Close", {12500, 180, 1400, 420}, 0, 480);
    makeFindGrid(MSFlexGrid2, Frame3, {120, 1250, DesignWidth - 480, AreaHeight - 1800}, 0);
    // Sits just below the grid, which ends at 1250 + 7100 = 8350; the label starts at 8440.
    titled(Label13, "Label13", Frame3, "Records Found : 0", {120, AreaHeight - 460, 4000, 300});
}

// ---- Load ---------------------------------------------------------------------------------------

void frmPurchase::Form_Load()
{
    // Reads the settings and lists and starts in browsing, or on a given bill when the run state
    // carries a drill-down number. One catch covers the whole load, so an error while reading a
    // setting shows its message and leaves the steps after it undone.
    PrepareForm(*this);
    // Starts with a space because it is joined straight to "where" or "and" in the queries that
    // use it. The list of purchase numbers and the proposal of the next one share it, so both look
    // at the same kind of bill.
    BillFilter = QStringLiteral(" entrytype='Purchase' and invtype='SupPurchase' and clientcode=") +
                 QString::number(run::CompanyCode);
    try {
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        MSFlexGrid2->setFormatString(QStringLiteral(
            "Purchase No |< Date      |< Supplier Name               |< Bill No. |< Bill Date |< Amount|< Vehicle|< "
            "entry |< getentryno|< User Name   "));
        // One width for each of the ten headings above. The entry column gets 10, which all but
        // hides it while its value stays in the grid.
        const double widths[] = {700, 1000, 3000, 1000, 1000, 1000, 1000, 10, 800, 2000};
        for (int c = 0; c < 10; ++c)
            MSFlexGrid2->setColWidth(c, widths[c]);
        dtpEntDt->setValue(rt::Variant(rt::Today()));
        AllPartiesInLookups = setting("chkallparty") == QLatin1String("Y");
        FillCombo(*cmbPurchaseType, QStringLiteral("select PurcTypeName from purctype order by PurcTypeNo"),
                  QStringLiteral("PurcTypeName"));
        // The fifth name from the end; a shorter list shows its first.
        const int n = cmbPurchaseType->ListCount();
        // With 8 names index 3 is shown, with 4 names index 0. An empty list has no entry to read
        // and is left alone.
        if (n > 0)
            cmbPurchaseType->setText(cmbPurchaseType->List(n >= 5 ? n - 5 : 0));
        PurchaseSetting();
        fa->setColComboList(ColDescription, QStringLiteral("..."));
        // Automatic numbering locks the purchase number against typing; the box stays enabled so
        // that the focus can still reach it.
        TXTCHLNNO->setLocked(setting("invno") == QLatin1String("Y"));
        TXTCHLNNO->setEnabled(true);
        dtpPODate->setValue(rt::Variant(rt::Today()));
        enabletext(false);
        entry::showBrowse(Command1, {1, 2});
        // A drill-down opens its bill for editing at once, so the steps of the toolbar are done
        // here: clear, enable, set the two mode flags and turn the first button into SAVE.
        // Clearing has to come before showrecord, or it would wipe the bill just read.
        if (run::DrillDownNumber != 0 && run::DrillDownType == QLatin1String("SupPurchase")) {
            cleartext();
            enabletext(true);
            EditingBill = true;
            AddingNewBill = false;
            Command1[1]->setEnabled(true);
            Command1[2]->setEnabled(true);
            Command1[3]->setCaption(QStringLiteral("VIEW"));
            Command1[3]->setEnabled(false);
            Command1[0]->setCaption(QStringLiteral("SAVE"));
            Command1[0]->setPicture(entry::picturePath("save.bmp"));
            txtEntryno->setText(rt::CStr(run::DrillDownNumber));
            showrecord(run::DrillDownNumber);
        }
        DTPicker3->setValue(rt::Variant(run::MonthStartDate));
        DTPicker4->setValue(rt::Variant(run::MonthEndDate));
        // Makes toolbarView read the number lists at its first opening.
        m_numbersListed = false;
        Framevouchertype->setVisible(setting("PurchaseEntryNot") == QLatin1String("Y"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::Form_Resize() { ResizeFormControls(*this); }

void frmPurchase::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    // A key that reaches the form moves the focus to the first toolbar button; the key itself is
    // not used up.
    if (Command1[0] && Command1[0]->isEnabled())
        Command1[0]->SetFocus();
}

// ---- Modes --------------------------------------------------------------------------------------

void frmPurchase::ADDCLICK()
{
    // Switches the toolbar and nothing else. toolbarAdd and toolbarEdit set the mode flags
    // themselves before they call it.
    try {
        entry::showEntry(Command1);
        Command1[4]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        cleartext();
        AddingNewBill = EditingBill = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::enabletext(bool on)
{
    // The controls above the pages belong to neither frame, so the entry type and the page button
    // are not switched off here.
    Frameitem->setEnabled(on);
    Framecal->setEnabled(on);
}

void frmPurchase::cleartext()
{
    // Resets shared state along with the boxes, such as the party code for lookups and the
    // dealer's ledger code, so that nothing of the last bill slips into the next. The two mode
    // flags are left to the callers.
    try {
        cmbSup->setText(QString());
        cmbEntrytype->setListIndex(0);
        if (cmbPurchaseType->ListCount() > 0)
            cmbPurchaseType->setListIndex(0);
        run::WorkLookupPartyCode = 0;
        DealerLedgerCode = 0;
        // The amounts are held while the boxes are emptied, so that no recalculation works from a
        // half-cleared screen. The hold must be released again on every way out.
        holdAmounts(true);
        cmbTax->setText(QString());
        dtpEntDt->setValue(rt::Variant(rt::Today()));
        dtpexEntdt->setValue(rt::Variant(rt::Today()));
        CheckBox1->setValue(forms::vbUnchecked);
        ClearTextBoxes(*this);
        holdAmounts(false);
        cmbTax1->setText(QString());
        // Cutting the grid down to its heading row drops the item lines with their contents; the
        // second call adds one blank line to type in.
        fa->setRows(1);
        fa->setRows(2);
        faac->clearLines();
        Label13->setCaption(QStringLiteral("Records Found : 0"));
        SupplierExciseApplicable = false;
        BillQuantityTotal = 0;
    } catch (const rt::Error &e) {
        // Without this an error halfway would leave the amounts held for the bills that follow.
        holdAmounts(false);
        ShowErrorMessage(e);
    }
}

void frmPurchase::frameToggle()
{
    // The page state lives in the button's caption, which names the page a click leads to. A
    // caption other than "Item Detail" therefore opens the calculation page, and the new caption
    // leads back.
    if (Command2->Caption() != QLatin1String("Item Detail")) {
        Command2->setCaption(QStringLiteral("Item Detail"));
        Framecal->setVisible(true);
        Frameitem->setVisible(false);
    } else {
        Frameitem->setVisible(true);
        Framecal->setVisible(false);
        Command2->setCaption(QStringLiteral("Other Calculation"));
    }
}

void frmPurchase::showPage(bool calculation)
{
    // Writes the caption the button bears on the other page and lets frameToggle do the switch.
    // showPage(false) sets "Item Detail", and the toggle then shows the item page and "Other
    // Calculation". The result does not depend on the page showing before.
    Command2->setCaption(calculation ? QStringLiteral("Other Calculation") : QStringLiteral("Item Detail"));
    frameToggle();
}

void frmPurchase::entryTypeChange()
{
    try {
        const bool service = cmbEntrytype->Text() == QLatin1String("Service Tax");
        // Set ahead of the m_showing test, because the label has to fit the type of a stored bill
        // too.
        Label10[1]->setCaption(service ? QStringLiteral("Service Tax") : QStringLiteral("Cenvat"));
        // A bill being shown keeps its own total and excise entry number.
        if (m_showing)
            return;
        if (service)
            calTotal();
        // Excise numbers run separately for each entry type within the year, so a change of type
        // needs a new proposal. Bills whose cenvat is 0 do not count.
        txtExEntryNo->setText(QString::number(
            GetNextNumber(QStringLiteral("select Max(exentryno) from invhead where cenvat<>0 AND chlndt>=? and "
                                         "chlndt<=? AND PurchaseType=?"),
                          {run::YearStartDate, run::YearEndDate, cmbEntrytype->Text()})));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::proposeNumbers()
{
    // Fills in the next numbers for a new bill. They are proposals taken from the highest stored
    // ones; another desk adding a bill at the same time can be shown the same figures.
    CurrentEntryNo = GetNextNumber(QStringLiteral("select max(EntryNo) from InvHead"));
    txtEntryno->setText(rt::CStr(CurrentEntryNo));
    const data::Params year{run::YearStartDate, run::YearEndDate};
    txtExEntryNo->setText(QString::number(
        GetNextNumber(QStringLiteral("select max(exentryno) from InvHead where cenvat<>0 and chlndt>=? and chlndt<=? "
                                     "and PurchaseType=?"),
                      {run::YearStartDate, run::YearEndDate, cmbEntrytype->Text()})));
    // Narrower than the entry number, which looks at the whole table: this counts the bills that
    // BillFilter admits, dated in the running year and marked REG.
    TXTCHLNNO->setText(QString::number(
        GetNextNumber(QStringLiteral("select max(chlnno) from InvHead where chlndt>=? and chlndt<=? and "
                                     "PENDINGNEXTYEAR='REG' and") + BillFilter, year)));
    // grnno is text: the largest by its numeric value. An empty one (a bill saved with the box
    // cleared) is no number (a cast would read it as 0).
    txtginno->setText(QString::number(GetNextNumber(
        QStringLiteral("select max(cast(nullif(grnno, '') as real)) from InvHead where chlndt>=? and chlndt<=?"), year)));
    // Gate entry numbers are used by goods inward notes and by bills, so both tables are asked and
    // the higher proposal wins: 58 and 61 give 61.
    const std::int32_t notes = GetNextNumber(
        QStringLiteral("select max(txtGateEntryno) from GINHead where gindate>=? and gindate<=?"), year);
    // TXTENTRYNO is cast because it is text, and as text "9" would rank above "10".
    const std::int32_t bills = GetNextNumber(
        QStringLiteral("select max(cast(nullif(TXTENTRYNO, '') as real)) from InvHead where chlndt>=? and chlndt<=?"),
        year);
    txtGateEntryno->setText(QString::number(std::max(notes, bills)));
}

// ---- Toolbar ------------------------------------------------------------------------------------

void frmPurchase::toolbarAdd()
{
    // The order matters: cleartext empties the boxes that proposeNumbers fills, so the screen is
    // cleared first and the numbers come after it.
    enabletext(true);
    fa->setEnabled(true);
    EditingBill = false;
    AddingNewBill = true;
    cleartext();
    ADDCLICK();
    FillGirdCombo();
    // cleartext leaves lrdate and dtpbilldate alone; without this loop they would keep the dates
    // of the last bill.
    for (forms::DTPicker *p : {dtpexEntdt, lrdate, dtpbilldate})
        p->setValue(rt::Variant(rt::Today()));
    showPage(false);
    proposeNumbers();
    txtbillno->setEnabled(true);
    // Form_Load shows the voucher type frame under this same setting, so the box can be the first
    // stop only then.
    if (setting("PurchaseEntryNot") == QLatin1String("Y")) {
        cmbvtype->SetFocus();
        AutoDropDown(*cmbvtype);
    } else {
        txtCustName->SetFocus();
    }
}

void frmPurchase::toolbarEdit()
{
    // There is no cleartext here: the bill on the screen is the one to be edited.
    FillGirdCombo();
    enabletext(true);
    EditingBill = true;
    AddingNewBill = false;
    ADDCLICK();
    // The stored amounts stay until the user changes an input: only the quantity total is taken.
    BillQuantityTotal = 0;
    // Row 0 holds the headings and is left out.
    for (int r = 1; r < fa->Rows(); ++r)
        BillQuantityTotal += NumericValue(fa->TextMatrix(r, ColQty));
    // A line to add one more on.
    const int last = fa->Rows() - 1;
    // The spare line is added only when the last one is in use, so pressing edit again does not
    // pile up blank lines.
    if (last >= 1 && !(fa->TextMatrix(last, ColDescription).isEmpty() && fa->TextMatrix(last, ColPartNo).isEmpty()))
        fa->setRows(fa->Rows() + 1);
}

void frmPurchase::toolbarView()
{
    // The number lists are read when the find frame first opens, not with the screen.
    if (!m_numbersListed) {
        FillCombo(*cmbfrmMNo, QStringLiteral("select distinct Chlnno from InvHead where") + BillFilter,
                  QStringLiteral("Chlnno"));
        // The second box copies the first one's list, which saves asking the database twice.
        cmbToMNo->Clear();
        for (int i = 0; i < cmbfrmMNo->ListCount(); ++i)
            cmbToMNo->AddItem(cmbfrmMNo->List(i));
        m_numbersListed = true;
    }
    // Filled before the frame comes into view, so the user does not first see the results of an
    // earlier search.
    fillGrid();
    Frame3->setEnabled(true);
    Frame3->setVisible(true);
    entry::showFindingWithView(Command1);
    Command1[4]->setEnabled(true);
}

void frmPurchase::toolbarCancel()
{
    // Clears the bill, disables the pages and closes the find frame. CANCELCLICK then clears once
    // more and puts the toolbar back to browsing.
    cleartext();
    AddingNewBill = EditingBill = false;
    enabletext(false);
    Frame3->setVisible(false);
    CANCELCLICK();
}

void frmPurchase::toolbarOther(int Index)
{
    // Index 6 runs the search again with the filters as they stand; index 7 closes the find frame
    // without choosing a bill.
    if (Index == 6)
        fillGrid();
    else if (Index == 7)
        Frame3->setVisible(false);
}

// ---- Keys ---------------------------------------------------------------------------------------

void frmPurchase::attachKeys()
{
    // The list serves twice, for the focus colours and for the key handlers, so a box left out of
    // it gets neither.
    const std::vector<forms::Control *> coloured = {
        cmbvtype,   txtCustName, TXTCHLNNO,  txtginno,      txtbillno,     txtpono,        txtbuyername, cmbTax1,
        txttariffhead, txtExEntryNo, txtGateEntryno, txtlrno, txtcustname1, txtdelerbillno, txtTotal,  txtdiscper,
        txtdisc,    txtpackper,  txtother,   txtassamt,     txtCenPer,     txtcenvat,      txtEdcPer,    txtedcess,
        txtHedPer,  txthedcess,  txtfreight, txtCVD,        txtsubtotal,   cmbTax,         txtTaxAmt,    txtextra,
        txtremark,  TXTVAT75,    txtGrandTotal, txtbill,    cmbsuppliername, cmbToMNo,     cmbfrmMNo,    txtveh};
    forms::KeyChain(coloured).attachFocusColours();
    // The voucher type and the four find boxes get no KeyDown handler, so the arrow keys keep
    // their own use there.
    for (forms::Control *field : coloured) {
        // The field is captured by value, so each handler keeps its own control after the loop has
        // moved on.
        field->KeyPress = [this, field](int &k) { chainKeyPress(field, k); };
        if (field != cmbvtype && field != cmbsuppliername && field != cmbToMNo && field != cmbfrmMNo && field != txtbill)
            field->KeyDown = [this, field](int &k, int) { chainKeyDown(field, k); };
    }
    for (forms::DTPicker *picker : {dtpEntDt, dtpbilldate, dtpPODate, dtpexEntdt, lrdate})
        picker->KeyDown = [this, picker](int &k, int) { chainKeyDown(picker, k); };
    cmbEntrytype->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn) {
            k = 0;
            txtginno->SetFocus();
        }
    };
    // Typing is swallowed, so the purchase type can be picked from the list but not altered by
    // hand.
    cmbPurchaseType->KeyPress = [](int &k) { k = 0; };
    // Both events are wired, so a changed text and a click lead to the same update.
    cmbEntrytype->Change = [this] { entryTypeChange(); };
    cmbEntrytype->Click = [this] { entryTypeChange(); };
    Command2->Click = [this] { frameToggle(); };
    // NEXT and PREV share one method and differ only in the sign of the step.
    Command5->Click = [this] { stepBill(+1); };
    Command6->Click = [this] { stepBill(-1); };
    AttachFindListKeys(*MSFlexGrid2, [this] { findListChoose(); });
}

namespace {

// One row of the arrow-key table: where down or right leads, and where up or left leads. A null
// pointer means there is no stop that way.
struct Hop {
    forms::Control *field, *next, *back;
};

} // namespace

void frmPurchase::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    // Routes a typed key by its field. Lookup boxes open their list, the remark box has keys of
    // its own, and in the other boxes Enter moves on while the remaining keys pass through as
    // typing.
    try {
        if (field == txtCustName) {
            // The character is remembered before the key is set to 0. In the other order it would
            // be lost, and without the 0 the box would take it as text.
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            supplierLookup(true);
            return;
        }
        if (field == txtginno)
            return ginLineLookup(KeyAscii);
        if (field == cmbvtype || field == cmbTax || field == cmbTax1 || field == txttariffhead || field == txtbuyername ||
            field == txtcustname1 || field == cmbsuppliername || field == txtveh) {
            // Copied first, because KeyAscii is set to 0 below and the tax ledger lookup still
            // wants the key.
            const int key = KeyAscii;
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            // The cmbTax1 branch does two things: its comma runs the lookup first and then puts
            // the focus on txtbuyername.
            if (field == cmbvtype)
                voucherTypeLookup();
            else if (field == cmbTax)
                taxLedgerLookup(key);
            else if (field == cmbTax1)
                ledgerBoxLookup(false), txtbuyername->SetFocus();
            else if (field == txttariffhead)
                tariffLookup();
            else if (field == txtbuyername)
                vehicleLookup();
            else if (field == txtcustname1)
                dealerLookup();
            else if (field == cmbsuppliername)
                findSupplierLookup();
            else
                findVehicleLookup();
            return;
        }
        // Enter finishes the remark through remarkEnter, and code 19 acts like a press of the
        // first toolbar button. Other keys are left untouched and go into the text.
        if (field == txtremark) {
            if (KeyAscii == forms::vbKeyReturn) {
                KeyAscii = 0;
                remarkEnter();
            } else if (KeyAscii == 19) {
                KeyAscii = 0;
                Command1_Click(0);
            }
            return;
        }
        if (KeyAscii != forms::vbKeyReturn)
            return;
        // Pairs of a field and its next stop on Enter. Date pickers appear as targets but not as
        // sources, because chainKeyDown handles their Enter. cmbTax is a target only as well: its
        // lookup has taken the key further up.
        keyhops::enter({{TXTCHLNNO, dtpEntDt},       {txtbillno, dtpbilldate},    {txtpono, dtpPODate},
                        {txtExEntryNo, dtpexEntdt},  {txtGateEntryno, txtlrno},   {txtlrno, lrdate},
                        {txtdelerbillno, txtTotal},  {txtTotal, txtdiscper},      {txtdiscper, txtdisc},
                        {txtdisc, txtpackper},       {txtpackper, txtother},      {txtother, txtassamt},
                        {txtassamt, txtCenPer},      {txtCenPer, txtcenvat},      {txtcenvat, txtEdcPer},
                        {txtEdcPer, txtedcess},      {txtedcess, txtHedPer},      {txtHedPer, txthedcess},
                        {txthedcess, txtfreight},    {txtfreight, txtCVD},        {txtCVD, txtsubtotal},
                        {txtsubtotal, cmbTax},       {txtTaxAmt, txtextra},       {txtextra, txtremark}},
                       field, KeyAscii);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::chainKeyDown(forms::Control *field, int &KeyCode)
{
    try {
        const bool forward = KeyCode == forms::vbKeyDown || KeyCode == forms::vbKeyRight;
        const bool back = KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyLeft;
        // Date pickers: Enter moves on, the arrows are the picker's own.
        const std::pair<forms::Control *, forms::Control *> pickers[] = {{dtpEntDt, txtginno},
                                                                        {dtpbilldate, txtpono},
                                                                        {dtpPODate, txtbuyername},
                                                                        {dtpexEntdt, txtGateEntryno},
                                                                        {lrdate, txtcustname1}};
        // Pickers are dealt with before the arrow test, and the return is taken for whatever key
        // was pressed, so that none of the rules below reaches them.
        for (const auto &[picker, next] : pickers)
            if (picker == field) {
                if (KeyCode == forms::vbKeyReturn) {
                    KeyCode = 0;
                    next->SetFocus();
                }
                return;
            }
        if (!forward && !back)
            return;
        // Left and right leave the tax box; up and down are used up without moving.
        if (field == cmbTax) {
            if (KeyCode == forms::vbKeyRight)
                txtTaxAmt->SetFocus();
            else if (KeyCode == forms::vbKeyLeft)
                txtsubtotal->SetFocus();
            KeyCode = 0;
            return;
        }
        if (field == txttariffhead && back) {
            // The grid lies on the item page: that page comes back and the grid takes the focus.
            KeyCode = 0;
            // The page has to be showing before the focus is set, since a control on a hidden
            // frame cannot take it.
            showPage(false);
            fa->SetFocus();
            return;
        }
        // Down or right enters the item grid. Up or left falls through to the table, which is why
        // the row for txtbuyername there has no forward stop.
        if (field == txtbuyername && forward) {
            KeyCode = 0;
            fa->SetFocus();
            return;
        }
        // Rows follow the way the fields are filled in, first the item page and then the
        // calculation page. The remark's forward stop is the first toolbar button, so the chain
        // ends where the bill is saved.
        const Hop hops[] = {
            {txtCustName, TXTCHLNNO, nullptr},      {TXTCHLNNO, dtpEntDt, txtCustName},
            {txtginno, txtbillno, dtpEntDt},        {txtbillno, dtpbilldate, txtginno},
            {txtpono, dtpPODate, dtpbilldate},      {txtbuyername, nullptr, dtpPODate},
            {cmbTax1, txtbuyername, dtpPODate},     {txttariffhead, txtExEntryNo, nullptr},
            {txtExEntryNo, dtpexEntdt, txttariffhead}, {txtGateEntryno, txtlrno, dtpexEntdt},
            {txtlrno, lrdate, txtGateEntryno},      {txtcustname1, txtdelerbillno, lrdate},
            {txtdelerbillno, txtTotal, txtcustname1}, {txtTotal, txtdiscper, txtdelerbillno},
            {txtdiscper, txtdisc, txtTotal},        {txtdisc, txtpackper, txtdiscper},
            {txtpackper, txtother, txtdisc},        {txtother, txtassamt, txtpackper},
            {txtassamt, txtCenPer, txtother},       {txtCenPer, txtcenvat, txtassamt},
            {txtcenvat, txtEdcPer, txtCenPer},      {txtEdcPer, txtedcess, txtcenvat},
            {txtedcess, txtHedPer, txtEdcPer},      {txtHedPer, txthedcess, txtedcess},
            {txthedcess, txtfreight, txtHedPer},    {txtfreight, txtCVD, txthedcess},
            {txtCVD, txtsubtotal, txtfreight},      {txtsubtotal, cmbTax, txtCVD},
            {txtTaxAmt, txtextra, cmbTax},          {txtextra, txtremark, txtTaxAmt},
            {txtremark, Command1[0], txtextra}};
        // A field found in the table uses up the arrow even where it has no neighbour: Up in
        // txtCustName stays where it is.
        for (const Hop &h : hops)
            if (h.field == field) {
                KeyCode = 0;
                if (forms::Control *to = forward ? h.next : h.back)
                    to->SetFocus();
                return;
            }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

/*
 * Builds the invoice entry screen and takes it through loading, starting an entry, choosing type
 * and kind, and cancelling. CreateControls() lays three frames over one area: item lines, amounts
 * and the find panel. applySettings() turns one row of Utility into visible columns, enabled boxes
 * and the flags in chain, and settingsReady() holds back a new entry until that has worked.
 * AddMode and EditMode tell which kind of entry is open, and the type handler looks at AddMode
 * before it proposes a number. While m_showing is set the type and kind handlers return at once;
 * m_computing is raised while boxes are filled in bulk.
 */
#include "sales/frminvoice.h"

#include "common/dataaccess.h"
#include "common/strictreads.h"
#include "common/framework.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "sales/invoicetypes.h"
#include "state/runstate.h"

namespace {

constexpr double DesignWidth = 15300;
constexpr double DesignHeight = 10900;
// The three body frames share this rectangle, and visibility decides which one is seen. It runs
// from 620 to 620 + 9400 = 10020, and the toolbar starts at 10900 - 780 = 10120, so the body can
// grow by 100 units before it reaches the buttons.
constexpr double BodyTop = 620;
constexpr double BodyHeight = 9400;

// Entry c describes the same column as LineHeadings[c], so a column is added or moved in both
// arrays together with its Col constant. An entry too many fails to compile, but one too few does
// not: a missing width becomes 0 and a missing heading a null pointer.
constexpr double LineWidths[frmInvoice::GridColumns] = {2070, 3465, 510,  1230, 570,  990,  1530, 1425, 825,
                                                       1275, 915,  1110, 780,  840,  1170, 1035, 750,  720,
                                                       945,  1080, 975,  1245, 1080, 1080, 1080};
const char *const LineHeadings[frmInvoice::GridColumns] = {
    "Part No", "Description", "size", "Qty", "Unit", "Rate", "Amount", "pkg box", "SanVal", "perbox qty",
    "disc%", "Disc Amt", "po no", "po Date", "Vat Name", "vat amt", "Total", "Stock", "po.srno", "prev rate",
    "Gin no", "Challan no", "Gin Dt", "WEIGHT", ""};

} // namespace

frmInvoice::frmInvoice() : EntryScreen(QStringLiteral("frmInvoice")) {}

// ---- Design -----------------------------------------------------------------------------------

void frmInvoice::CreateControls()
{
    setCaption(QStringLiteral("Invoice Entry"));
    setDesignSize(DesignWidth, DesignHeight);
    makeDocumentToolbar(DesignWidth);
    Picture1->Move(0, DesignHeight - 780, DesignWidth, 720);
    titled(Command4, "Command4", Picture1, "PREV", {7600, 60, 1100, 600});
    titled(Command5, "Command5", Picture1, "NEXT", {8760, 60, 1100, 600});
    // The order matters. buildGrids() puts its controls into Frameitem and Framecal and hands faac
    // the pointers txtdr and txtdebittotal as they stand at that moment, so both frames must be
    // built before it. Handlers are attached last, once the controls have been made.
    buildTop();
    buildItemFrame();
    buildCalcFrame();
    buildFind();
    buildGrids();
    attachHandlers();
    attachToolbarHandlers();
}

void frmInvoice::buildTop()
{
    // These controls get no parent frame and end above BodyTop (Command6 reaches lowest, 100 + 420
    // = 520 against 620). They therefore stay in view whichever body frame is shown, which
    // Command6 needs because it switches between two of them.
    make(cmbInvType, QStringLiteral("cmbInvType"));
    cmbInvType->Move(120, 140, 3000, 330);
    cmbInvType->setStyle(forms::vbComboDropdownList);
    make(lblhead, QStringLiteral("lblhead"));
    lblhead->setCaption(QStringLiteral("Sales Invoice"));
    lblhead->setFontBold(true);
    lblhead->Move(5200, 160, 3000, 330);
    make(Command6, QStringLiteral("Command6"));
    Command6->setCaption(QStringLiteral("Other Calculation"));
    Command6->Move(9800, 100, 2000, 420);
    caption(QStringLiteral("Voucher Type"), nullptr, 12000, 160, 1200);
    make(cmbvtype, QStringLiteral("cmbvtype"));
    cmbvtype->Move(13200, 140, 1900, 330);
    cmbvtype->setText(QStringLiteral("Sales"));
}

void frmInvoice::buildItemFrame()
{
    make(Frameitem, QStringLiteral("Frameitem"));
    Frameitem->Move(60, BodyTop, DesignWidth - 120, BodyHeight);
    forms::Frame *f = Frameitem;
    // slot is a reference to the member pointer, so make() fills the member itself. The label
    // takes the first labelWidth units and the box follows: for the customer 120 + 1500 = 1620,
    // and with a width of 4200 it ends at 5820, clear of the next label at 6000. A null label
    // draws no caption, and a maxLength of 0 sets no limit.
    const auto box = [&](forms::TextBox *&slot, const char *name, const char *label, double left, double top,
                         double labelWidth, double width, int maxLength) {
        if (label)
            caption(QString::fromLatin1(label), f, left, top + 40, labelWidth - 60);
        make(slot, QString::fromLatin1(name), f);
        slot->Move(left + labelWidth, top, width, 330);
        if (maxLength > 0)
            slot->setMaxLength(maxLength);
    };
    const auto picker = [&](forms::DTPicker *&slot, const char *name, const char *label, double left, double top,
                            double labelWidth, double width) {
        caption(QString::fromLatin1(label), f, left, top + 40, labelWidth - 60);
        make(slot, QString::fromLatin1(name), f);
        slot->Move(left + labelWidth, top, width, 330);
    };
    box(cmbcustname, "cmbcustname", "Customer Name", 120, 240, 1500, 4200, 100);
    box(txtchlnno, "txtchlnno", "Invoice No", 6000, 240, 1100, 1300, 10);
    // Hidden, and on the same spot as txtchlnno (6000 + 1100 = 7100). It carries the entry number
    // by which showrecord() is called, which is kept apart from the invoice number the user sees.
    make(txtentryno, QStringLiteral("txtentryno"), f);
    txtentryno->Move(7100, 240, 1300, 330);
    txtentryno->setVisible(false);
    picker(DTPicker1, "DTPicker1", "Invoice Date", 8450, 240, 1250, 1500);
    picker(dtpissuetime, "dtpissuetime", "Prepartion Time", 11250, 240, 1500, 2250);
    dtpissuetime->setFormat(forms::dtpCustom);
    dtpissuetime->setCustomFormat(QStringLiteral("dd/MM/yyyy :h:mm"));
    make(TXTtimeinword, QStringLiteral("TXTtimeinword"), f);
    TXTtimeinword->setVisible(false);

    box(cmbPo, "cmbPo", "PO No.", 120, 680, 1500, 2000, 200);
    picker(dtPoDates, "dtPoDates", "Po Date", 3800, 680, 800, 1350);
    box(txtpackig2, "txtpackig2", "Challan no", 6000, 680, 1100, 1300, 100);
    picker(DTPicker4, "DTPicker4", "Challan Date", 8450, 680, 1250, 1500);
    picker(dtpremovetime, "dtpremovetime", "Remove Time", 11250, 680, 1500, 2250);
    dtpremovetime->setFormat(forms::dtpCustom);
    dtpremovetime->setCustomFormat(QStringLiteral("dd/MM/yyyy :h:mm"));

    // A borderless frame groups the consignee controls so that applySettings() can show or hide
    // them with one call. Positions inside count from the frame's own corner: the button ends at
    // 9450 + 450 = 9900, within the width of 10000.
    make(framConsgn, QStringLiteral("framConsgn"), f);
    framConsgn->setBorderStyle(0);
    framConsgn->Move(60, 1080, 10000, 420);
    captioned(txtconsineename, "txtconsineename", framConsgn, "Consignee Name", {60, 60, 1500}, {1560, 20, 3000, 330});
    captioned(txtconsingneeaddr, "txtconsingneeaddr", framConsgn, "Consignee Address", {4700, 60, 1700},
              {6400, 20, 3000, 330});
    titled(cmdcongn, "cmdcongn", framConsgn, "...", {9450, 20, 450, 330});
    titled(chkbomornot, "chkbomornot", f, "Ref.MR Challan  ", {10200, 1100, 1800, 300});
    box(txtvehno, "txtvehno", "Vehicle No.", 12100, 1100, 1100, 1800, 100);
    make(cmbTax1, QStringLiteral("cmbTax1"), f);
    cmbTax1->setVisible(false);
}

void frmInvoice::buildCalcFrame()
{
    make(Framecal, QStringLiteral("Framecal"));
    Framecal->Move(60, BodyTop, DesignWidth - 120, BodyHeight);
    forms::Frame *f = Framecal;
    const auto box = [&](forms::TextBox *&slot, const char *name, double left, double top, double width) {
        make(slot, QString::fromLatin1(name), f);
        slot->Move(left, top, width, 330);
        slot->setMaxLength(20);
    };
    // Left column: the amounts, top to bottom.
    double y = 200;
    // y is the top of the current row and moves on by this step, so a row can be inserted without
    // renumbering those below it. Twelve rows put Gross Amount at 200 + 11 * 400 = 4600. One more
    // would end at 5330, still above faac, which starts at 5600; a second would overlap it.
    const double row = 400;
    caption(QStringLiteral("Total"), f, 120, y + 40, 1400);
    box(txtTotal, "txtTotal", 2600, y, 1800);
    y += row;
    caption(QStringLiteral("Discount %"), f, 120, y + 40, 1400);
    box(txtdiscper, "txtdiscper", 1600, y, 900);
    box(txtdisc, "txtdisc", 2600, y, 1800);
    y += row;
    caption(QStringLiteral("Packing "), f, 120, y + 40, 1400);
    box(txtpackper, "txtpackper", 1600, y, 900);
    box(txtpackamt, "txtpackamt", 2600, y, 1800);
    y += row;
    caption(QStringLiteral("Ass. Amt."), f, 120, y + 40, 1400);
    box(txtassamt, "txtassamt", 2600, y, 1800);
    y += row;
    // The table holds the addresses of the member pointers because the boxes do not exist yet.
    // Plain copies of the pointers would be filled by box() in place of the members, which would
    // stay unset.
    const struct {
        forms::TextBox **rate, **amount;
        const char *rateName, *amountName, *label;
    } duties[] = {{&txtcenvatper, &txtcenvat, "txtcenvatper", "txtcenvat", "CENVAT"},
                  {&txteduper, &txtedcess, "txteduper", "txtedcess", "Ed.Cess"},
                  {&txtheduper, &txthedcess, "txtheduper", "txthedcess", "H.Ed.Cess"}};
    for (const auto &d : duties) {
        caption(QString::fromLatin1(d.label), f, 120, y + 40, 1000);
        box(*d.rate, d.rateName, 1600, y, 700);
        caption(QStringLiteral("%"), f, 2350, y + 40, 200);
        box(*d.amount, d.amountName, 2600, y, 1800);
        y += row;
    }
    caption(QStringLiteral("Sub Total"), f, 120, y + 40, 1400);
    box(txtsubtotal, "txtsubtotal", 2600, y, 1800);
    y += row;
    caption(QStringLiteral("vat"), f, 120, y + 40, 400);
    make(cmbTax, QStringLiteral("cmbTax"), f);
    cmbTax->Move(520, y, 1500, 330);
    box(txtVatPer, "txtVatPer", 2050, y, 500);
    box(txtMVat, "txtMVat", 2600, y, 1800);
    y += row;
    caption(QStringLiteral("TCS"), f, 120, y + 40, 1400);
    box(txtTcsRate, "txtTcsRate", 1600, y, 900);
    box(txtTcsAmount, "txtTcsAmount", 2600, y, 1800);
    y += row;
    caption(QStringLiteral("Freight"), f, 120, y + 40, 1400);
    box(txtfreight, "txtfreight", 2600, y, 1800);
    y += row;
    caption(QStringLiteral("Gross Amount"), f, 120, y + 40, 1400);
    box(txtnetamount, "txtnetamount", 2600, y, 1800);
    // This list copies the pointers, so it has to stay below the last box() of the column; a box
    // listed before it is made would be used through an unset pointer.
    for (forms::TextBox *b : {txtTotal, txtdisc, txtpackamt, txtassamt, txtcenvat, txtedcess, txthedcess, txtsubtotal,
                              txtMVat, txtTcsAmount, txtfreight, txtnetamount})
        b->setAlignment(forms::vbRightJustify);

    // Middle column: transport and other details.
    const auto detail = [&](forms::TextBox *&slot, const char *name, const char *label, double top, int maxLength) {
        caption(QString::fromLatin1(label), f, 4800, top + 40, 1800);
        make(slot, QString::fromLatin1(name), f);
        slot->Move(6600, top, 2800, 330);
        slot->setMaxLength(maxLength);
    };
    // Go by the captions, since several member names say something else: txtmot is "LR No",
    // txtpackig is "Total qty" and txtnoofbox is "Credit days", just as txtpackig2 in the item
    // frame is "Challan no".
    detail(txtmot, "txtmot", "LR No", 200, 100);
    detail(txttariffhead, "txttariffhead", "tariffhead", 600, 50);
    // detail() made this box 2800 wide; it is narrowed to fit the button beside it. 6600 + 2300 =
    // 8900, the button starts at 8950 and ends at 9400, in line with the full-width boxes (6600 +
    // 2800).
    txttariffhead->Move(6600, 600, 2300, 330);
    titled(cmdtariffhead, "cmdtariffhead", f, "...", {8950, 600, 450, 330});
    captioned(txtnoofbox, "txtnoofbox", f, "Credit days", {4800, 1040, 1800}, {6600, 1000, 900, 330});
    txtnoofbox->setMaxLength(5);
    make(dtpcrday, QStringLiteral("dtpcrday"), f);
    dtpcrday->Move(7600, 1000, 1800, 330);
    detail(txttransport, "txttransport", "Name of transport", 1400, 255);
    detail(txtpackig, "txtpackig", "Total qty", 1800, 255);
    detail(txtDelirvNote, "txtDelirvNote", "Delivery Note", 2200, 100);
    detail(txtremark, "txtremark", "Patriculars", 2600, 255);
    detail(txtpackig1, "txtpackig1", "Gross wt", 3000, 255);
    detail(txtpackig3, "txtpackig3", "Extra Details 3", 3400, 255);

    titled(FrameKind, "FrameKind", f, "Invoice Type", {9700, 160, 5200, 1300});
    make(CMBCT, QStringLiteral("CMBCT"), FrameKind);
    CMBCT->Move(120, 300, 1800, 330);
    CMBCT->setStyle(forms::vbComboDropdownList);
    for (const char *kind : {"General", "CT3", "CT1", "R&D 5%"})
        CMBCT->AddItem(QString::fromLatin1(kind));
    CMBCT->setText(QStringLiteral("General"));
    // This box and the date after it belong to the kinds CT1 and CT3. CMBCTClick() shows them for
    // those two and hides them for the others, and cleartext() hides them as well.
    make(Txttestno, QStringLiteral("Txttestno"), FrameKind);
    Txttestno->Move(2000, 300, 1500, 330);
    Txttestno->setMaxLength(100);
    make(DTPTestdate, QStringLiteral("DTPTestdate"), FrameKind);
    DTPTestdate->Move(3600, 300, 1500, 330);

    // Despite its name this box takes the credit total: buildGrids() gives it to faac as
    // creditTotalBox.
    make(txtdr, QStringLiteral("txtdr"), f);
    txtdr->Move(12600, 8900, 1800, 330);
    txtdr->setAlignment(forms::vbRightJustify);
    // The debit total beside the credit total: the two agree whenever the lines may be saved.
    make(txtdebittotal, QStringLiteral("txtdebittotal"), f);
    txtdebittotal->Move(10700, 8900, 1800, 330);
    txtdebittotal->setAlignment(forms::vbRightJustify);
    txtdebittotal->setLocked(true);
}

void frmInvoice::buildFind()
{
    make(Frame3, QStringLiteral("Frame3"));
    Frame3->Move(60, BodyTop, DesignWidth - 120, BodyHeight);
    Frame3->setBackColor(0x8000000Fu);   // it stands over the two frames
    Frame3->setVisible(false);
    // The two number lists are filled later by fillFindNumbers(), and Form_Load() sets the date
    // range from run::MonthStartDate and run::MonthEndDate.
    captioned(Combo2, "Combo2", Frame3, "From Invoice No", {120, 300, 1500}, {1650, 260, 1300, 330});
    captioned(Combo3, "Combo3", Frame3, "To", {3050, 300, 400}, {3450, 260, 1300, 330});
    captioned(DTPicker2, "DTPicker2", Frame3, "From Date", {5000, 300, 1000}, {6000, 260, 1500, 330});
    captioned(DTPicker3, "DTPicker3", Frame3, "To Date", {7700, 300, 800}, {8500, 260, 1500, 330});
    captioned(cmbcust, "cmbcust", Frame3, "Customer", {120, 760, 1500}, {1650, 720, 4000, 330});
    captioned(cmbpono, "cmbpono", Frame3, "PO No.", {5800, 760, 800}, {6600, 720, 2000, 330});
    // The 8 passed with CLOSE is the index toolbarOther() tests to hide the panel, so the two must
    // change together.
    makeFindButtons(Frame3, 8, "CLOSE", {10400, 700, 1200, 420}, 1300, 0);
    makeFindGrid(MSFlexGrid2, Frame3, {120, 1300, DesignWidth - 480, 7900}, 0);
}

void frmInvoice::buildGrids()
{
    make(fa, QStringLiteral("fa"), Frameitem);
    fa->Move(120, 1560, DesignWidth - 360, 7300);
    make(lblNoQuantity, QStringLiteral("lblNoQuantity"), Frameitem);
    lblNoQuantity->Move(120, 8920, DesignWidth - 360, 330);
    lblNoQuantity->setForeColor(0x0000C0);
    lblNoQuantity->setCaption(QStringLiteral("\"Rate diff.Supplementory Invoice\" is not ticked (UTILITY, SALES-PURCHASE "
                                             "SETTING): the lines are saved without quantity, serve no order and move "
                                             "no stock."));
    lblNoQuantity->setVisible(false);
    fa->setCols(GridColumns);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    // Row 0 is the fixed heading and row 1 a blank line ready for typing. cleartext() brings the
    // grid back to this shape.
    fa->setRows(2);
    fa->setEditable(grid::flexEDKbdMouse);
    for (int c = 0; c < GridColumns; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(LineHeadings[c]));
        fa->setColWidth(c, LineWidths[c]);
    }
    // These are hidden whatever the settings say. applySettings() decides on the size, packing,
    // discount and VAT columns, and cmbInvTypeClick() on the challan column.
    for (int c : {ColSanVal, ColPoNo, ColPoDate, ColStock, ColPrevRate, ColGinNo, ColGinDate, ColWeight})
        fa->setColHidden(c, true);
    for (int c : {ColQty, ColAmount, ColDiscPer})
        fa->setColFormat(c, QStringLiteral("####.##"));

    make(txtAdd, QStringLiteral("txtAdd"), Frameitem);
    txtAdd->setMultiLine(true);
    txtAdd->setMaxLength(100);
    txtAdd->Move(6000, 3600, 4500, 1500);
    txtAdd->setVisible(false);

    // Lies over the item grid, so it starts hidden; chkbomornotClick() shows it while the box is
    // ticked.
    make(FrmDetails, QStringLiteral("FrmDetails"), Frameitem);
    FrmDetails->Move(1500, 2400, 12600, 4600);
    FrmDetails->setBackColor(0x8000000Fu);
    FrmDetails->setVisible(false);
    make(fa1, QStringLiteral("fa1"), FrmDetails);
    fa1->Move(120, 240, 12360, 3700);
    fa1->setCols(8);
    fa1->setFixedRows(1);
    fa1->setFixedCols(0);
    fa1->setRows(2);
    fa1->setEditable(grid::flexEDKbdMouse);
    const char *detailHeadings[] = {"", "Challan No", "Part No", "Description", "Qty", "Gin No", "Gin Date", ""};
    const double detailWidths[] = {390, 1890, 2070, 3870, 1620, 1245, 1080, 1410};
    for (int c = 0; c < 8; ++c) {
        fa1->setTextMatrix(0, c, QString::fromLatin1(detailHeadings[c]));
        fa1->setColWidth(c, detailWidths[c]);
    }
    for (int c : {0, 5, 6})
        fa1->setColHidden(c, true);
    titled(cmdDetailSave, "cmdDetailSave", FrmDetails, "SAVE", {9900, 4050, 1200, 420});
    titled(cmdDetailClose, "cmdDetailClose", FrmDetails, "Close", {11200, 4050, 1200, 420});

    make(faac, QStringLiteral("faac"), Framecal);
    faac->Move(120, 5600, DesignWidth - 360, 3200);
    faac->setOptions(accounts::AccountGridOptions::invoice());
    faac->creditTotalBox = txtdr;
    faac->debitTotalBox = txtdebittotal;
    // Saving from the account grid takes the same route as the first toolbar button, so there is
    // one save path to maintain.
    faac->SaveKey = [this] { Command1_Click(0); };
    // A function and not a stored flag, so the answer follows the type selected at the moment of
    // the call. The two texts must match the entries of cmbInvType letter for letter, each written
    // as one word.
    faac->AllLedgers = [this] {
        return cmbInvType->Text() == QLatin1String("Purchaserejection") ||
               cmbInvType->Text() == QLatin1String("Salesrejection");
    };
}

// ---- Load ---------------------------------------------------------------------------------------

QString frmInvoice::setting(const char *column) const
{
    // While applySettings() runs, values come from the row it holds, so loading costs one query;
    // at other times the column is read from the file again. A missing row or a null gives empty
    // text, which is neither "Y" nor "N": a test for "Y" fails, and a column hidden on "N" stays
    // shown.
    const QString name = QString::fromLatin1(column);
    if (m_loading) {
        if (!m_loadSettings)
            return {};
        const rt::Variant v = (*m_loadSettings)[name];
        return v.isNull() ? QString() : v.toString();
    }
    // No settings row, or a column the file lacks: the switch is off. Any other failure reaches
    // the caller, for a switch that could not be read is not off.
    return UtilitySettingStrict(run::CompanyConnection(), name);
}

bool frmInvoice::settingsReady()
{
    // A successful read is remembered, and a failed one is tried again at the next call. Ask this
    // before opening an entry, because a failed applySettings() returns before it touches chain or
    // the columns, which then do not reflect the settings.
    if (!m_settingsRead)
        m_settingsRead = applySettings();
    return m_settingsRead;
}

bool frmInvoice::applySettings()
{
    // The switches from one read of the settings row.
    std::vector<entry::Record> settingsRow;
    try {
        settingsRow = entry::readRecords(run::CompanyConnection(), QStringLiteral("select * from Utility limit 1"));
    } catch (const rt::Error &e) {
        // Not read (another desk holds the file, the connection is gone): no switch is taken as
        // off and nothing is worked out until they are read.
        ShowErrorMessage(e);
        return false;
    }
    // m_loadSettings points into settingsRow, a local vector, so it must not outlive this call.
    // The destructor clears it on a normal return and also when a later line throws. As loading is
    // declared after settingsRow it is destroyed first, while the row still exists.
    struct Loading {
        frmInvoice &f;
        ~Loading()
        {
            f.m_loading = false;
            f.m_loadSettings = nullptr;
        }
    } loading{*this};
    m_loadSettings = settingsRow.empty() ? nullptr : &settingsRow.front();
    m_loading = true;
    // Without a settings row every switch is off and every column shown by "not N" shows.
    const bool hasSettings = m_loadSettings != nullptr;
    const auto hiddenWhenN = [this](const char *column) { return setting(column) == QLatin1String("N"); };
    for (int c : {ColSize, ColPkgBox, ColPerBox})
        fa->setColHidden(c, hiddenWhenN("chkpackandcontain"));
    for (int c : {ColDiscPer, ColDiscAmt})
        fa->setColHidden(c, hiddenWhenN("chkliwithoutmr"));

    // Everything goes back to off first, because without a settings row the block below is skipped
    // and would leave earlier values standing.
    chain = {};
    invnoSwitch = sepli = sepwi = freightreq = false;
    if (hasSettings) {
        chain.assamt = settingOn("assamt");
        chain.packamt = settingOn("packamt");
        chain.cenvat = settingOn("cenvat");
        chain.edcess = settingOn("edcess");
        chain.hedcess = settingOn("hedcess");
        chain.subtotal = settingOn("subtotal");
        chain.vat = settingOn("vat");
        chain.netamt = settingOn("netamt");
        invnoSwitch = settingOn("invno");
        framConsgn->setVisible(settingOn("coneedtl"));
        sepli = settingOn("sepli");
        sepwi = settingOn("sepwi");
        // With discreq off both boxes are open and the discount flags in chain stay false. With it
        // on, the amount box stays open, the percentage box follows discper, and discrnd counts
        // only together with discper: discper off and discrnd on still gives chain.discrnd false.
        // Packing below follows the same pattern, without a rounding flag.
        if (!settingOn("discreq")) {
            txtdisc->setEnabled(true);
            txtdiscper->setEnabled(true);
        } else {
            chain.discreq = true;
            txtdisc->setEnabled(true);
            chain.discper = settingOn("discper");
            txtdiscper->setEnabled(chain.discper);
            chain.discrnd = chain.discper && settingOn("discrnd");
        }
        if (!settingOn("packreq")) {
            txtpackamt->setEnabled(true);
            txtpackper->setEnabled(true);
        } else {
            chain.packreq = true;
            txtpackamt->setEnabled(true);
            chain.packper = settingOn("packper");
            txtpackper->setEnabled(chain.packper);
        }
        freightreq = settingOn("freightreq");
        txtfreight->setEnabled(freightreq);
    } else {
        framConsgn->setVisible(false);
        txtfreight->setEnabled(false);
    }
    // Only an exact "N" turns on VAT per line; empty text or another value leaves it off and hides
    // the three columns. Without a settings row these columns are therefore hidden, while the size
    // and discount columns above are shown.
    chain.perLineVat = setting("chkOrlavi") == QLatin1String("N");
    for (int c : {ColVatName, ColVatAmt, ColTotal})
        fa->setColHidden(c, !chain.perLineVat);
    // The notice stays up unless the switch is exactly "Y", so it also shows when there is no
    // settings row.
    lblNoQuantity->setVisible(setting("chkchallannoitemwise") != QLatin1String("Y"));
    stopscreen = settingOn("stopscreen");
    txtAdd->setVisible(stopscreen);
    chkbomornot->setVisible(!settingOn("H"));
    return true;
}

void frmInvoice::Form_Load()
{
    try {
        PrepareForm(*this);
        DTPicker4->setValue(rt::Variant(rt::Today()));
        cmbcustname->setText(QString());
        MSFlexGrid2->setFormatString(QStringLiteral(
            " |< Invoice No. |< Invoice Date|< Customer Name                    |< PO No. |< Vehicle No |< Amount |< User Name"));
        // One width for each of the eight fields in the format string; the first field is blank
        // and gets width 0.
        const double findWidths[] = {0, 1200, 1200, 3000, 1500, 1500, 1500, 1500};
        for (int c = 0; c < 8; ++c)
            MSFlexGrid2->setColWidth(c, findWidths[c]);

        m_settingsRead = applySettings();
        enabletext(false);
        // Cleared before cmbInvType is filled and set below: cmbInvTypeClick() proposes a number
        // only while AddMode is true, so loading the screen does not lead to one.
        AddMode = EditMode = false;

        DTPicker1->setValue(rt::Variant(rt::Today()));
        cmbInvType->Clear();
        for (const QString &name : sales::invoiceTypeNames())
            cmbInvType->AddItem(name);
        cmbInvType->setText(QStringLiteral("Excise Invoice"));
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        fa1->setColComboList(1, QStringLiteral("..."));
        dtPoDates->setValue(rt::Variant(rt::Today()));
        FillGirdCombo();

        DTPicker2->setValue(rt::Variant(run::MonthStartDate));
        DTPicker3->setValue(rt::Variant(run::MonthEndDate));
        Combo2->Clear();
        Combo3->Clear();
        m_findNumbersRead = false;
        Command6->setCaption(QStringLiteral("Other Calculation"));
        Frameitem->setVisible(true);
        Framecal->setVisible(false);
        Frame3->setVisible(false);
        entry::showBrowse(Command1, {1, 2});

        // Opened from a ledger or stock view: that invoice, ready to change.
        if (run::DrillDownNumber != 0 && m_settingsRead) {
            // cleartext() has to run first because it empties the text boxes, txtentryno among
            // them; the entry number is written after it and before showrecord(). ADDCLICK() is
            // used for its buttons and locks, and leaves the mode as set here: EditMode true and
            // AddMode false, so the invoice keeps its number. With a DrillDownNumber of 0, or the
            // settings unread, the screen stays in its browse state.
            cleartext();
            enabletext(true);
            EditMode = true;
            AddMode = false;
            ADDCLICK();
            const auto entryNo = std::int32_t(run::DrillDownNumber);
            txtentryno->setText(QString::number(entryNo));
            showrecord(entryNo);
            holdAmounts(false);
            Command1[2]->setEnabled(true);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::Form_Resize() { ResizeFormControls(*this); }

void frmInvoice::Form_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    // KeyCode is a reference, so the zero reaches the caller and marks Escape as used. The return
    // keeps the lines below from touching a button after Unload().
    if (KeyCode == forms::vbKeyEscape) {
        KeyCode = 0;
        Unload();
        return;
    }
    if (Command1[0] && Command1[0]->isEnabled())
        Command1[0]->SetFocus();
}

void frmInvoice::enabletext(bool on)
{
    // Switches the two entry frames as a whole. The type list, the toolbar and the find panel lie
    // outside them and are not affected, which is what lets cmbInvTypeEnter() start an entry while
    // the frames are disabled.
    Frameitem->setEnabled(on);
    Framecal->setEnabled(on);
}

void frmInvoice::cleartext()
{
    try {
        m_computing = true;   // the boxes are emptied as they are, then computed once
        // Controls listed in m_keptForShow keep their contents. The loop below finds text boxes by
        // class, so one added to the screen later is cleared without being named here. Nothing is
        // recomputed in this method; toolbarAdd() calls recompute() itself once the number is in
        // place.
        const auto clears = [this](const QObject *c) { return !m_keptForShow.contains(c); };
        for (forms::Control *c : Controls())
            if (auto *box = qobject_cast<forms::TextBox *>(c); box && clears(box))
                box->setText(QString());
        if (clears(cmbTax1))
            cmbTax1->setText(QString());
        if (clears(cmbcustname))
            cmbcustname->setText(QString());
        if (clears(DTPicker1))
            DTPicker1->setValue(rt::Variant(rt::Today()));
        if (clears(CMBCT))
            CMBCT->setText(QStringLiteral("General"));
        Txttestno->setVisible(false);
        DTPTestdate->setVisible(false);
        if (clears(cmbTax))
            cmbTax->setText(QString());
        // These four must read "0" and not be blank, and the loop above has just emptied them.
        for (forms::TextBox *zero : {txtTotal, txtcenvatper, txteduper, txtheduper})
            if (clears(zero))
                zero->setText(QStringLiteral("0"));
        ConsigneeNumber = 0;
        // Shrinking to the heading row drops the old lines with their contents; growing back to
        // two adds one blank line.
        fa->setRows(1);
        fa->setRows(2);
        faac->clearLines();
        m_stored = {};
        m_amountsHeld = false;
        m_computing = false;
        if (Command1[0]->isEnabled() && Command1[0]->Caption() == QLatin1String("SAVE"))
            Command1[0]->SetFocus();
    } catch (const rt::Error &e) {
        // The flag is lowered on this way out too, or a failed clear would leave the screen marked
        // as computing.
        m_computing = false;
        ShowErrorMessage(e);
    }
}

void frmInvoice::fillFindNumbers()
{
    FillCombo(*Combo2, QStringLiteral("select distinct chlnno from InvHead where entrytype='Invoice'"), QStringLiteral("chlnno"));
    Combo3->Clear();
    Combo3->AddItems(Combo2->items());   // the same numbers: read once
    // Set last, so an error thrown by the read leaves the flag as it was and the lists still count
    // as unread.
    m_findNumbersRead = true;
}

void frmInvoice::FillGirdCombo()
{
    try {
        // Both lists come through the one run::SharedRecordset, so the units are copied out before
        // the second query opens. Choices are joined with "|": units Kg and Nos become "Kg|Nos",
        // and a null name becomes an empty choice. "None" is put in before the ledgers are read,
        // so it is offered even when the query returns no rows. If the second query fails, the
        // unit list is already in place.
        QStringList units;
        OpenSharedRecordset(QStringLiteral("Select UnitName from UnitMaster"));
        for (data::Recordset &rs = *run::SharedRecordset; !rs.EOF(); rs.MoveNext())
            units << (rs.value(0).isNull() ? QString() : rs.value(0).toString());
        fa->setColComboList(ColUnit, units.join(QLatin1Char('|')));
        QStringList ledgers{QStringLiteral("None")};
        OpenSharedRecordset(QStringLiteral("select PARTYNAME from PARTYMASTER where partytype='SalesDuties & Taxes'"));
        for (data::Recordset &rs = *run::SharedRecordset; !rs.EOF(); rs.MoveNext())
            ledgers << (rs.value(0).isNull() ? QString() : rs.value(0).toString());
        fa->setColComboList(ColVatName, ledgers.join(QLatin1Char('|')));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Types, kinds and numbering ------------------------------------------------------------------

void frmInvoice::proposeNumber(bool perType)
{
    // The type is passed only when numbering runs per type, and the search is bounded by the start
    // and end of the year. m_proposed keeps the number that was offered, since the text in the box
    // can be changed by hand when toolbarAdd() leaves it unlocked.
    m_proposed = sales::nextInvoiceNumber(run::CompanyConnection(), run::YearStartDate, run::YearEndDate,
                                          perType ? sales::InvTypenew(cmbInvType->Text()) : QString());
    txtchlnno->setText(QString::number(m_proposed));
}

void frmInvoice::cmbInvTypeClick()
{
    if (m_showing)
        return;
    try {
        const QString type = cmbInvType->Text();
        if (type == QLatin1String("Excise Invoice")) {
            fa->setColHidden(ColGinNo, true);
            fa->setColHidden(ColChallanNo, true);
        } else {
            fa->setColHidden(ColChallanNo, false);
        }
        // A stored invoice keeps its number: only an entry being added is numbered.
        if (!AddMode)
            return;
        // The general rule comes first: numbering per type needs both sepli and sepwi. A type that
        // numberedPerType() accepts is then numbered per type regardless, and the second call
        // overwrites the first number. With sepli on and sepwi off, such a type still gets a
        // number of its own, while another type is numbered without regard to type.
        proposeNumber(sepli && sepwi);
        if (sales::numberedPerType(type))
            proposeNumber(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::cmbInvTypeEnter()
{
    if (!AddMode && !EditMode) {
        // No entry open: Enter starts one, on the type chosen.
        const QString type = cmbInvType->Text();
        // toolbarAdd() sets the type back to "Excise Invoice", so the user's choice is saved
        // before the call and restored after it. cmbInvTypeClick() at the end then proposes a
        // number for the restored type, replacing the one toolbarAdd() put in.
        toolbarAdd();
        cmbInvType->setText(type);
    }
    enabletext(true);
    Frame3->setVisible(false);
    Frameitem->setVisible(true);
    Framecal->setVisible(false);
    Command6->setCaption(QStringLiteral("Other Calculation"));
    cmbcustname->SetFocus();
    cmbInvTypeClick();
}

void frmInvoice::lockRateBoxes()
{
    // The three duty rates are filled by the program, as zeros or through takeTariffRates(), so
    // typing in them is blocked.
    for (forms::TextBox *b : {txtcenvatper, txteduper, txtheduper})
        b->setLocked(true);
}

void frmInvoice::CMBCTClick()
{
    if (m_showing)
        return;
    const QString kind = CMBCT->Text();
    lockRateBoxes();
    // CT1 and CT3 set the three duty rates and their amounts to zero, and "General" goes to
    // takeTariffRates(). "R&D 5%" enters neither branch, so the rates stay as they were.
    // m_computing is raised around the six changes, and recompute() runs once after it is lowered.
    const bool certificate = kind == QLatin1String("CT1") || kind == QLatin1String("CT3");
    Txttestno->setVisible(certificate);
    DTPTestdate->setVisible(certificate);
    if (certificate) {
        m_computing = true;
        for (forms::TextBox *b : {txtcenvatper, txteduper, txtheduper, txtcenvat, txtedcess, txthedcess})
            b->setText(QStringLiteral("0"));
        m_computing = false;
    } else if (kind == QLatin1String("General")) {
        takeTariffRates();
    }
    recompute();
}

void frmInvoice::chkbomornotClick()
{
    FrmDetails->setVisible(chkbomornot->Value() == forms::vbChecked);
    // Done on ticking and on unticking alike, so lines from an earlier tick do not come back when
    // the panel is opened again.
    fa1->setRows(1);
    fa1->setRows(2);
}

void frmInvoice::frameSwitch()
{
    // The caption of Command6 doubles as the state: "Item Detail" means the amounts are on view
    // and the next press returns to the lines. Code that shows a frame directly must set the
    // caption as well, as Form_Load(), cmbInvTypeEnter() and toolbarAdd() do, or the next press
    // would show the frame that is already up.
    if (Command6->Caption() != QLatin1String("Item Detail")) {
        Command6->setCaption(QStringLiteral("Item Detail"));
        Framecal->setVisible(true);
        Frameitem->setVisible(false);
    } else {
        Frameitem->setVisible(true);
        Framecal->setVisible(false);
        Command6->setCaption(QStringLiteral("Other Calculation"));
    }
}

const QString frmInvoice::CustomerCodeStatement = QStringLiteral("select PARTYCODE from PartyMaster where PARTYNAME=?");

std::int32_t frmInvoice::customerCode() const
{
    // The customer is looked up by the name in the box. It is bound to the ? of the statement and
    // not pasted into it, so a name with an apostrophe does not break the query.
    return std::int32_t(GetNumberValue(CustomerCodeStatement, QStringLiteral("PARTYCODE"), {cmbcustname->Text()}));
}

// ---- Toolbar ------------------------------------------------------------------------------------

void frmInvoice::ADDCLICK()
{
    try {
        // Changes locks and buttons and leaves the mode to the caller, because Form_Load() uses
        // this for an edit and toolbarAdd() for a new invoice.
        lockRateBoxes();
        entry::showEntry(Command1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        Frame3->setEnabled(false);
        cleartext();
        AddMode = EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::toolbarAdd()
{
    // Nothing has been changed at this point, so a failed read of the settings leaves the screen
    // as it was, with the error already shown by applySettings().
    if (!settingsReady())
        return;
    enabletext(true);
    fa->setEnabled(true);
    EditMode = false;
    AddMode = true;
    const rt::Variant now(rt::Now());
    dtpissuetime->setValue(now);
    dtpremovetime->setValue(now);
    cmbInvType->setText(QStringLiteral("Excise Invoice"));
    cleartext();
    ADDCLICK();
    Command6->setCaption(QStringLiteral("Other Calculation"));
    Frameitem->setVisible(true);
    Framecal->setVisible(false);
    Frame3->setVisible(false);
    cmbInvType->SetFocus();
    // The box is open for typing only when invno is "N"; no load is running here, so setting()
    // reads the current value from the file. The number has to come after cleartext(), which
    // empties txtchlnno with the other boxes, and recompute() works on the finished state.
    txtchlnno->setLocked(setting("invno") != QLatin1String("N"));
    proposeNumber(sepli && sepwi);
    recompute();
}

void frmInvoice::toolbarCancel()
{
    // Clearing and dropping the mode are done here and not left to CANCELCLICK() alone. That
    // method catches its own errors, so if showBrowse() failed it would return normally with
    // AddMode or EditMode still set.
    cleartext();
    AddMode = EditMode = false;
    enabletext(false);
    CANCELCLICK();
    Frame3->setVisible(false);
}

void frmInvoice::toolbarExit() { Unload(); }

void frmInvoice::toolbarOther(int Index)
{
    // Indexes other than 6 and 8 are ignored. Closing the panel changes nothing but its
    // visibility, so the frame beneath it appears again as it was.
    if (Index == 6)
        fillGrid();
    else if (Index == 8)
        Frame3->setVisible(false);
}

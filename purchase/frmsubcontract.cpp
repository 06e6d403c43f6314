/*
 * Builds and runs the entry screen for sub-contractor work orders, which are read back from
 * POHeader rows with potype 'SPO'. CreateControls makes the controls and wires their events;
 * Form_Load then fills the lists and defaults. The toolbar methods move the screen between
 * browsing, adding, editing and finding, with AddMode and EditMode holding the state. Lookup
 * dialogs hand their pick back through the shared run::HelpResult, which has to be cleared before
 * each dialog so that an old pick is not read again. Grid edits flow from gridAfterEdit through
 * lineAmount to calTotal, and a found order is loaded by its entry number.
 */
#include "purchase/frmsubcontract.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/ordergrid.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// Frame and grid widths are derived from DesignWidth: the header frame is 15300 - 360 = 14940 wide
// and the grid 15300 - 600 = 14700. The fields inside have fixed positions, the furthest header
// box ending at 11850 + 2850 = 14700, so a much smaller width would cut them off.
constexpr double DesignWidth = 15300;
constexpr double DesignHeight = 10800;

// Widths and captions are parallel arrays in column order, 14 entries each. A column added to the
// grid needs an entry at the same place in both: a list that is too short still compiles and
// leaves a zero width or a null caption at the end.
constexpr double GridWidths[FrmSubContractPo::GridColumns] = {2205, 2925, 1545, 960, 855,  1080, 1305,
                                                              1500, 1305, 300,  255, 510, 2235, 1995};
const char *const GridCaptions[FrmSubContractPo::GridColumns] = {
    "Item Size", "Description", "Grade", "Quntity", "Unit", "KG",  "Rate",
    "Process ",  "Amount",      "OD",    "ID",      "THK",  "Size", "Size"};

// True when the last lookup returned a row with a first value. It can only tell a pick from a
// closed dialog if the caller cleared HelpResult beforehand. The emptiness test comes first
// because at(0) must not be called on an empty list.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

} // namespace

FrmSubContractPo::FrmSubContractPo() : SupplierOrderScreen(QStringLiteral("FrmSubContractPo")) {}

// A line is priced by weight when it has one, otherwise by count. With quantity 10, kg 2.5 and
// rate 40 the amount is 40 * 2.5 = 100, and the quantity plays no part; with kg 0 it is 40 * 10 =
// 400.
double FrmSubContractPo::lineAmount(double quantity, double kg, double rate)
{
    return kg != 0 ? rate * kg : rate * quantity;
}

// The order matters: attachEvents assigns handlers through the control pointers, so the builders
// must have created those controls first. The terms frame is made inside buildDetail and needs no
// call of its own here.
void FrmSubContractPo::CreateControls()
{
    designOrderWindow(QStringLiteral("Sub Contractor Work Order"), DesignWidth, DesignHeight,
                      QStringLiteral("WORK ORDER ENTRY"), QStringLiteral("frmPOIssue"));
    buildHeader();
    buildDetail();
    buildFind();
    attachEvents();
}

void FrmSubContractPo::buildHeader()
{
    make(frmHeader, QStringLiteral("frmHeader"), frmMain);
    frmHeader->Move(60, 60, DesignWidth - 360, 2500);

    // Header rows are 460 apart, with boxes at 260, 720, 1180 and 1640 and each label 40 lower
    // than its box. Keep that step when adding a row.
    captioned(cmbcustName, "cmbcustName", frmHeader, "Sub Contractor  Name", {120, 300, 2000}, {2150, 260, 4300, 330});
    titled(cmdcustname, "cmdcustname", frmHeader, "...", {6500, 250, 500, 350});
    captioned(txtPO, "txtPO", frmHeader, "Work Order No", {7200, 300, 1400}, {8650, 260, 1500, 330}, 50);
    captioned(DTPCust, "DTPCust", frmHeader, "WO Date", {10300, 300, 800}, {11150, 260, 1500, 330});
    make(txtentryno, QStringLiteral("txtentryno"), frmHeader);
    txtentryno->Move(12800, 260, 900, 330);
    // The entry number comes from code, either proposed by toolbarAdd or taken from the find list,
    // so the user may see it but not type it.
    txtentryno->setLocked(true);

    captioned(cmbcust, "cmbcust", frmHeader, "Customer Name", {120, 760, 2000}, {2150, 720, 4850, 330});
    captioned(cmbPo, "cmbPo", frmHeader, "PO NO.", {7200, 760, 1400}, {8650, 720, 1500, 330});
    titled(cmdPO, "cmdPO", frmHeader, "...", {10200, 710, 500, 350});
    captioned(txtammdno, "txtammdno", frmHeader, "AMMD No", {10900, 760, 900}, {11850, 720, 1850, 330}, 20);

    captioned(txtProjNo, "txtProjNo", frmHeader, "Project No.", {120, 1220, 2000}, {2150, 1180, 1500, 330}, 100);
    captioned(txtprojname, "txtprojname", frmHeader, "Project Description", {3800, 1220, 1900}, {5750, 1180, 4400, 330}, 255);
    captioned(txtdrawcharg, "txtdrawcharg", frmHeader, "Drawing Charges", {10300, 1220, 1500}, {11850, 1180, 1500, 330}, 20);
    caption(QStringLiteral("%"), frmHeader, 13400, 1220, 300);

    captioned(txtbuyername, "txtbuyername", frmHeader, "Buyer Name", {120, 1680, 2000}, {2150, 1640, 3000, 330}, 100);
    captioned(txtKindAttn, "txtkindAttn", frmHeader, "Kind attn", {5300, 1680, 900}, {6250, 1640, 3900, 330}, 100);
    captioned(txtyourRef, "txtyourRef", frmHeader, "Your Ref.", {10300, 1680, 1500}, {11850, 1640, 2850, 330}, 100);

    // The requisition: its number is never kept on a work order, so the frame stays hidden.
    titled(Frame2, "Frame2", frmHeader, "Requisation No", {120, 2000, 3300, 700});
    Frame2->setVisible(false);
    titled(cmdRequ, "cmdRequ", Frame2, "...", {120, 260, 500, 330});
    make(txtrequno, QStringLiteral("txtrequno"), Frame2);
    txtrequno->Move(700, 260, 2400, 330);
    txtrequno->setLocked(true);
    make(Text3, QStringLiteral("Text3"), frmHeader);
    Text3->Move(13800, 260, 600, 330);
    Text3->setVisible(false);
}

void FrmSubContractPo::buildDetail()
{
    make(frmDetail, QStringLiteral("frmDetail"), frmMain);
    frmDetail->Move(60, 2640, DesignWidth - 360, 6700);
    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 240, DesignWidth - 600, 5700);
    SetLineGridHeadings(*fa, GridColumns, GridCaptions, GridWidths);
    fa->setColFormat(ColRate, QStringLiteral("#,###.##"));
    fa->setColFormat(ColTHK, QStringLiteral("####.##"));
    // Hidden rather than removed, so the column indices after them, and the arrays above, stay
    // valid.
    for (int c : {ColOD, ColID, ColTHK})
        fa->setColHidden(c, true);

    captioned(txttotalAmt, "txttotalAmt", frmDetail, "Total Amount", {10000, 6120, 1300}, {11350, 6080, 2600, 330});
    // Display only: calTotal overwrites it from the Amount column after a cell edit, so a typed
    // total would not last.
    txttotalAmt->setLocked(true);
    txttotalAmt->setAlignment(forms::vbRightJustify);
    buildTerms();
}

void FrmSubContractPo::buildTerms()
{
    // The position of txtvat in this list counts. It is the third entry, so its row starts at 380
    // + 2 * 460 = 1300, which is where the VAT and CST buttons go; its caption is blank because
    // they take the label's place. Moving an entry above it means changing the factor 2 in the
    // lines below. The doubled ampersand shows as a single one instead of marking an access key.
    const double y = buildTermsFrame(2600, 200, 8800, 4900,
                                     {{&txtpayment, "txtpayment", "Payment", 255},
                                      {&txtexed, "txtexed", "Excise && Education Cess", 255},
                                      {&txtvat, "txtvat", "", 20},
                                      {&txtfreight, "txtfreight", "Freight", 255},
                                      {&txtoctroi, "txtoctroi", "Octroi", 255},
                                      {&txtdelsch, "txtdelsch", "Delivery Schedule", 255},
                                      {&txtremark, "txtremark", "Remark", 2000},
                                      {&txtother, "txtother", "Other", 255}});
    // The tax: VAT or CST and its rate.
    titled(Option1, "Option1", FRMTERM, "VAT", {200, 380 + 2 * 460, 1000, 300});
    titled(Option2, "Option2", FRMTERM, "CST", {1300, 380 + 2 * 460, 1000, 300});
    // Shifted right, after the frame builder has placed it, to leave room for the two option
    // buttons on the same row.
    txtvat->Move(2800, 380 + 2 * 460, 1500, 330);
    // Uses the height returned by buildTermsFrame, so the button follows when terms are added or
    // removed.
    titled(Command2, "Command2", FRMTERM, "&OK", {7300, y, 1200, 400});
}

void FrmSubContractPo::buildFind()
{
    makeFindFrame(1200, DesignWidth);
    captioned(cmbcname, "cmbcname", Frame1, "Sub-Contractor  Name", {120, 300, 2000}, {2150, 260, 3700, 330});
    cmbcname->setBackColor(0xFFFFFFu);
    captioned(Combo3, "Combo3", Frame1, "Work Order No", {6000, 300, 1400}, {7450, 260, 1500, 330});
    Combo3->setBackColor(0xFFFFFFu);
    captioned(DTPicker2, "DTPicker2", Frame1, "From PO Date", {9100, 300, 1300}, {10450, 260, 1500, 330});
    captioned(DTPicker3, "DTPicker3", Frame1, "TO PO Date", {12050, 300, 1100}, {13200, 260, 1500, 330});
    makeFindButtons(Frame1, 7, "CLOSE", {10450, 740, 1200, 420}, 1300, 0);
    makeFindList(DesignWidth);
}

// The handlers capture this, so the screen object must live as long as the controls that hold
// them.
void FrmSubContractPo::attachEvents()
{
    cmdtermCondition->Click = [this] { showTerms(false); };
    Command2->Click = [this] { FRMTERM->setVisible(false); };
    cmdcustname->Click = [this] { subContractorLookup(); };
    cmdPO->Click = [this] { customerOrderLookup(); };

    fa->CellButtonClick = [this](int r, int c) { linePick(r, c); };
    // Every cell may be typed into; the screen has no size box.
    attachLineKeys(-1, ColSize);

    // Typing a name and picking one from the list both have to refresh the order numbers offered
    // in Combo3.
    cmbcname->Change = [this] { subContractorFilterChanged(); };
    cmbcname->Click = [this] { subContractorFilterChanged(); };
    attachFindList([this] { findListChoose(); });
}

// Loads customers by name or, for a new order, in rowid order. Name and city are both loaded
// because AddCity later splits the chosen text at "=>" to tell apart customers that share a name.
void FrmSubContractPo::fillCustomers(bool byName)
{
    FillComboCodeName(*cmbcust,
                      QStringLiteral("select partyname, city from PartyMaster where partytype='Customer'") +
                          (byName ? QStringLiteral(" order by partyname") : QStringLiteral(" order by rowid")),
                      QStringLiteral("partyname"), QStringLiteral("city"));
}

void FrmSubContractPo::Form_Load()
{
    try {
        PrepareForm(*this);
        // Must be set before the list below is filled, since the query takes it as its parameter.
        // VIEW, the find filter and findListChoose use the same value later.
        PartyType = QStringLiteral("Sub Contractor");
        // The box names a sub-contractor everywhere it is read, so its list offers them.
        FillCombo(*cmbcustName, QStringLiteral("select partyname from PartyMaster where partytype=? order by partyname"),
                  QStringLiteral("partyname"), {PartyType});
        MSFlexGrid2->setFormatString(QStringLiteral("PO NO |< PO Date |< Supplier Name "));
        // The format string names three columns; the four behind them get zero width and carry
        // data unseen. Column 3 is one of these and holds the entry number that findListChoose
        // uses as its key.
        MSFlexGrid2->setCols(7);
        const double widths[] = {1500, 1300, 4000, 0, 0, 0, 0};
        for (int c = 0; c < 7; ++c)
            MSFlexGrid2->setColWidth(c, widths[c]);
        for (forms::DTPicker *d : {DTPCust, DTPicker2, DTPicker3})
            d->setValue(rt::Variant(rt::Today()));
        // These two defaults are repeated in cleartext, so a change here must be made there as
        // well.
        txtpayment->setText(QStringLiteral("30 DAYS"));
        txtyourRef->setText(QStringLiteral("As Per Qtn"));
        txtPO->setEnabled(false);
        // The "..." entry puts a button in the item cell, and pressing it raises CellButtonClick,
        // which leads to linePick.
        fa->setColComboList(ColItem, QStringLiteral("..."));
        entry::showBrowse(Command1, {1, 2, 4});
        FillGirdCombo();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Returns the fields to their starting values, not all of them blank. Anything a caller wants to
// show has to be written after this call, as toolbarAdd does with its proposed numbers.
void FrmSubContractPo::cleartext()
{
    for (forms::TextBox *box : {txtPO, txtentryno, txtammdno, txtbuyername, txtyourRef, txtKindAttn, txtdrawcharg,
                                txtProjNo, txtprojname, txtrequno, Text3, txtpayment, txtexed, txtvat, txtfreight,
                                txtoctroi, txtother, txtdelsch, txtremark, txttotalAmt})
        box->setText(QString());
    cmbcustName->setText(QString());
    txtpayment->setText(QStringLiteral("30 DAYS"));
    txtyourRef->setText(QStringLiteral("As Per Qtn"));
    // The find frame's From and To dates are reset too, so VIEW opens with a range of today to
    // today.
    for (forms::DTPicker *d : {DTPCust, DTPicker2, DTPicker3})
        d->setValue(rt::Variant(rt::Today()));
    cmbcust->setText(QString());
    cmbPo->setText(QString());
    // Shrinking to the heading row discards the old lines; growing back to two rows gives one
    // empty line to type into.
    fa->setRows(1);
    fa->setRows(2);
}

void FrmSubContractPo::ADDCLICK() { entry::showEntry(Command1); }

void FrmSubContractPo::CANCELCLICK() { cancelEntry({1, 2, 4}); }

// The lists are read from the tables when this runs, so units, grades or processes added
// afterwards appear only after another call. "None" is passed for grade and process but not for
// unit.
void FrmSubContractPo::FillGirdCombo()
{
    fa->setColComboList(ColUnit, orders::comboList(QStringLiteral("select UnitName from UnitMaster")));
    fa->setColComboList(ColGrade, orders::comboList(QStringLiteral("select distinct gradename from GradeMst"),
                                                    QStringLiteral("None")));
    fa->setColComboList(ColProcess, orders::comboList(QStringLiteral("select distinct ProcessName from ProcessMaster"),
                                                      QStringLiteral("None")));
}

// Takes the total afresh from the whole Amount column instead of adjusting the previous figure, so
// the order in which lines were edited makes no difference.
void FrmSubContractPo::calTotal()
{
    try {
        txttotalAmt->setText(orders::totalText(*fa, ColAmount));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Toolbar ----------------------------------------------------------------------------------

void FrmSubContractPo::Command1_Click(int Index)
{
    // The number can be typed only between ADD and the next press of any button.
    txtPO->setEnabled(false);
    // Has to follow the line above: toolbarAdd switches the number box back on, and disabling it
    // afterwards would undo that.
    OrderScreen::Command1_Click(Index);
}

void FrmSubContractPo::toolbarAdd()
{
    EditMode = false;
    AddMode = true;
    fa->setEnabled(true);
    fillCustomers(false);
    cmdcustname->SetFocus();
    txtPO->setEnabled(true);
    // Comes after the customer list is filled and before the numbers are proposed, because it
    // blanks both txtPO and txtentryno.
    cleartext();
    ADDCLICK();
    // Proposals only: the save takes the entry number again inside its write.
    data::Connection &cn = run::CompanyConnection();
    // The latest work order is found by entry number, not by order number, because order numbers
    // start again in a new year and the highest one may be old.
    data::Recordset last(cn, QStringLiteral("select PONo, PoDate from POHeader where potype='SPO' "
                                            "order by entryno desc limit 1"));
    double next = 1;
    if (!last.EOF() && !last.value(1).isNull()) {
        const rt::Date day = last.value(1).toDate().datePart();
        // Numbering continues only within the current financial year. If the last order is number
        // 41 and dated inside the year, 42 is proposed; if it is dated outside the year, has no
        // date, or there is no order yet, next stays 1. Both end days count as inside, and the
        // time of day is dropped before comparing.
        if (day >= run::YearStartDate.datePart() && day <= run::YearEndDate.datePart())
            next = NumericValue(last.value(0).toStringOr()) + 1;
    }
    txtPO->setText(rt::CStr(next));
    // Takes the maximum over all order types, without a potype filter, since entry numbers are
    // shared across POHeader. The join in linePick depends on this: it matches lines to headers by
    // entryno alone.
    txtentryno->setText(QString::number(GetNextNumber(QStringLiteral("select max(entryno) from POHeader"))));
}

void FrmSubContractPo::toolbarSave()
{
    saveThenBrowse([this] { return saverecord(); }, entry::documentTexts(), [this] {
        if (MsgBox(QStringLiteral("Preview Purchase Order..."), forms::vbYesNo) == forms::vbYes)
            printPO();
    });
}

// Works on the order already on the screen, so nothing is cleared. The order number stays
// disabled, as Command1_Click left it.
void FrmSubContractPo::toolbarEdit()
{
    EditMode = true;
    AddMode = false;
    ADDCLICK();
    // Set after ADDCLICK, which rearranges the same toolbar buttons for entry.
    Command1[4]->setEnabled(true);
    cmbcustName->SetFocus();
}

void FrmSubContractPo::toolbarView()
{
    FillCombo(*cmbcname, QStringLiteral("select partyname from PartyMaster where partytype=? order by partyname"),
              QStringLiteral("partyname"), {PartyType});
    showFindFrame(true);   // always hidden while VIEW can be pressed
    // Leaves only the heading row, so results of an earlier search are not shown against the new
    // one.
    MSFlexGrid2->setRows(1);
    cleartext();
    entry::showFinding(Command1);
    Command1[4]->setEnabled(false);
    Combo3->SetFocus();
}

void FrmSubContractPo::toolbarPrint() { printPO(); }

// Drops the entry without writing anything: both mode flags are reset, and the terms and find
// frames are closed in case they were open.
void FrmSubContractPo::toolbarCancel()
{
    // The fields are never locked by mode, so CANCEL leaves them open.
    cleartext();
    AddMode = EditMode = false;
    FRMTERM->setVisible(false);
    showFindFrame(false);
    CANCELCLICK();
}

// ---- Lookups ----------------------------------------------------------------------------------

void FrmSubContractPo::subContractorLookup()
{
    try {
        run::HelpResult.clear();
        // HelpResult follows the order of the select list: 0 is the name, 1 the code, 2 the city.
        // The code has zero width, so the user does not see it, yet it still comes back with the
        // pick.
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName, Partycode, city from PartyMaster "
                                                "where partytype='Sub Contractor'"),
                                 {{QStringLiteral("Party Name"), 5000},
                                  {QStringLiteral("Party Code"), 0},
                                  {QStringLiteral("City"), 3000}});
        if (chosen()) {
            cmbcustName->setText(rt::Trim(run::HelpResult.at(0)));
            // Val turns the text into a number before CLng converts it, so a blank code becomes 0
            // instead of raising a conversion error.
            run::WorkLookupPartyCode = rt::CLng(rt::Variant(rt::Val(rt::Trim(run::HelpResult.value(1)))));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmSubContractPo::customerOrderLookup()
{
    try {
        // The name must match an entry of the list, because the party code is looked up from the
        // text and free typing may name no customer.
        if (rt::Trim(cmbcust->Text()).isEmpty() || !ComboContainsText(*cmbcust)) {
            MsgBox(QStringLiteral("Please Select Customer from List"), forms::vbInformation);
            cmbcust->SetFocus();
            return;
        }
        AddCity();
        // Needs AddCity to have run just before, as it reads the two Picked fields. Name and city
        // are matched together since one name can occur in several cities; ifnull is needed
        // because a null city would never compare equal to anything.
        const double customer =
            GetNumberValue(QStringLiteral("select partycode from PartyMaster where partytype='Customer' and "
                                          "partyname=? and ifnull(city,'')=?"),
                           QStringLiteral("partycode"), {rt::Trim(PickedCustomerName), PickedCustomerCity});
        run::HelpResult.clear();
        // Every order of the customer, of any company and year, served or not.
        FrmFindWindow().ShowHelp(QStringLiteral("select pono, podate from POHeader where potype='EI' and custcode=") +
                                     rt::CStr(customer),
                                 {{QStringLiteral("Po No"), 2200}, {QStringLiteral("PO Date"), 1400}});
        if (chosen())
            cmbPo->setText(run::HelpResult.at(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Splits the chosen customer at the first "=>". For "ABC=>Pune" the marker is at 3, so the city is
// the text from 5, "Pune", and the name is the first 3 characters, "ABC".
void FrmSubContractPo::AddCity()
{
    const QString text = cmbcust->Text();
    if (text.isEmpty() || !ComboContainsText(*cmbcust))
        return;
    const int at = text.indexOf(QStringLiteral("=>"));
    if (at < 0)
        return;
    PickedCustomerCity = text.mid(at + 2);
    PickedCustomerName = text.left(at);
}

// ---- The line grid ----------------------------------------------------------------------------

void FrmSubContractPo::linePick(int row, int col)
{
    try {
        run::HelpResult.clear();
        const QString order = rt::Trim(cmbPo->Text());
        if (!order.isEmpty()) {
            // The lines of every customer's order of that number, whoever the customer.
            FrmFindWindow().ShowHelp(
                QStringLiteral("select p.PartNo, p.Description, d.Rate, d.quantity, d.ProcessName, d.amount, "
                               "d.gradename, u.UnitName, d.Kg, d.OD, d.ID, d.THK from PODetail d "
                               "join POHeader h on h.entryno=d.entryno "
                               "join ProductMaster p on p.ProductCode=d.productcode "
                               "join UnitMaster u on u.UnitCode=d.unitcode "
                               "where h.potype='EI' and h.PONo=") +
                    data::Connection::quote(order),
                {{QStringLiteral("Part No"), 1700},
                 {QStringLiteral("Description"), 3400},
                 {QStringLiteral("Po Rate"), 1000},
                 {QStringLiteral("Quantity"), 1400}});
            // An editor still open on the button cell is dropped before the cells are written, so
            // that its old text does not replace the picked item.
            if (fa->isEditing())
                fa->cancelEdit();
            if (chosen()) {
                fa->setTextMatrix(row, ColItem, run::HelpResult.value(0));
                fa->setTextMatrix(row, ColDescription, run::HelpResult.value(1));
            }
        } else {
            // Only three columns have headings, but the pick returns the whole select list: rate
            // is read at index 4 and weight at index 5. Adding a column in the middle would shift
            // both.
            FrmFindWindow().ShowHelp(QStringLiteral("select p.Description, p.PartNo, u.UnitName, p.ProductCode, p.rate, "
                                                    "p.weight from ProductMaster p "
                                                    "join UnitMaster u on u.UnitCode=p.unitcode"),
                                     {{QStringLiteral("Description"), 3000},
                                      {QStringLiteral("Part Number"), 2000},
                                      {QStringLiteral("UnitName"), 1000}});
            if (fa->isEditing())
                fa->cancelEdit();
            if (chosen()) {
                fa->setTextMatrix(row, ColItem, run::HelpResult.value(1));
                fa->setTextMatrix(row, ColDescription, run::HelpResult.value(0));
                // "0" names no unit: one is chosen from the column's list.
                fa->setTextMatrix(row, ColUnit, QStringLiteral("0"));
                // Going through Val stores a missing rate or weight as 0, and a Kg of 0 makes
                // lineAmount price the line by quantity.
                fa->setTextMatrix(row, ColRate, rt::CStr(rt::Val(run::HelpResult.value(4))));
                fa->setTextMatrix(row, ColKg, rt::CStr(rt::Val(run::HelpResult.value(5))));
            }
        }
        if (orders::duplicateItem(*fa, row, col)) {
            MsgBox(QStringLiteral("Already Entered This Item.."), forms::vbOKOnly);
            ClearGridRow(*fa, std::int16_t(fa->Row()));
            // Leaves before the blank line is added, so a rejected item does not lengthen the
            // grid.
            return;
        }
        orders::addBlankLineAfter(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Reworks the row's amount whichever column was edited, then the total. The amount must be written
// first, because calTotal reads it back from the grid: with lines of 100 and 400, changing the
// first to 150 gives 550.
void FrmSubContractPo::gridAfterEdit(int row, int col)
{
    (void)col;
    try {
        fa->setTextMatrix(row, ColAmount,
                          rt::CStr(lineAmount(NumericValue(fa->TextMatrix(row, ColQty)),
                                              NumericValue(fa->TextMatrix(row, ColKg)),
                                              NumericValue(fa->TextMatrix(row, ColRate)))));
        calTotal();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The find frame ---------------------------------------------------------------------------

void FrmSubContractPo::subContractorFilterChanged()
{
    try {
        const double party = GetNumberValue(QStringLiteral("select partycode from PartyMaster where partytype=? and "
                                                           "partyname=?"),
                                            QStringLiteral("partycode"), {PartyType, cmbcname->Text()});
        // Offers just the order numbers that have at least one detail line, each number once even
        // if several headers carry it.
        FillCombo(*Combo3,
                  QStringLiteral("select distinct h.pono from POHeader h where h.custcode=? and exists "
                                 "(select 1 from PODetail d where d.pono=h.pono) order by h.pono"),
                  QStringLiteral("pono"), {party});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmSubContractPo::findListChoose()
{
    // Form_Load does not fill the customer list, so opening a found order has to fill it here,
    // this time sorted by name for browsing.
    const entry::FindChoice choice{
        .keyColumn = 3,
        .filled = entry::ChoiceCell::CurrentColumn,
        .toolbar = entry::ChoiceToolbar::Shown,
        .first = [this] {
            Text3->setText(QString());
            fillCustomers(true);
            FillCombo(*cmbcustName,
                      QStringLiteral("select partyname from PartyMaster where partytype=? order by partyname"),
                      QStringLiteral("partyname"), {PartyType});
        }};
    entry::chooseFound(*MSFlexGrid2, Frame1, Command1, choice, [this](const QString &key) {
        MSFlexGrid2->setCol(3);
        // The hidden entry number is the key, not the visible order number, which repeats from
        // year to year. It is written to txtentryno first, and the query then reads it from there,
        // so the box and the loaded order agree.
        txtentryno->setText(rt::CStr(rt::Val(key)));
        showrecord(QStringLiteral("select * from POHeader where potype='SPO' and entryno=?"),
                   {rt::Val(txtentryno->Text())});
        return true;
    });
}

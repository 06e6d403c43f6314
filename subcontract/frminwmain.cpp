// The inward note's design, its loading, the toolbar's modes, the numbers proposed, the header's
// lookups and the keyboard chain.

#include "subcontract/frminwmain.h"

#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/strictreads.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <algorithm>

using forms::MsgBox;

namespace {

// Builds the inward note's window and runs everything on it apart from reading and writing the
// note. CreateControls makes the frames from the outside in and attaches the keys last; Form_Load
// then fills the lists and leaves the form in browse mode, which is AddMode and EditMode both
// false. toolbarAdd opens the form for a new note with proposed numbers, and CANCELCLICK brings it
// back to browsing after a cancel or a save. The lookups share run::HelpResult with the find
// window, so those that use it directly clear it before they open the window.
constexpr double DesignWidth = 15240;
constexpr double DesignHeight = 10800;

// One width for each column, in the same order as GridCaptions and the Col constants, so a new
// column needs an entry in both tables. The 0 keeps "Unpr Qty" out of sight.
const double GridWidths[frmInwMain::GridColumns] = {1275, 1980, 3900, 795, 930, 1350, 1035, 930, 0,    615, 930,
                                                    1455, 915,  885,  825, 1080, 1080, 1080, 1080, 1080, 1080};
const char *const GridCaptions[frmInwMain::GridColumns] = {
    "Chln No", "Part No.", "Description", "Unit", "Otr Qty", "Challan Qty", "Rej Qty ", " OK Qty", "Unpr Qty", "Bal Qty",
    "PONO", "PODT", "Size", "rate", "Amount", "OUTENTRYNO", "outdate", "POSRNO", "Close", "", ""};
const double BomWidths[frmInwMain::BomColumns] = {2625, 5895, 1260, 1155, 1140, 1080, 1080, 1080, 1080, 1080, 1080, 1080};
// Only the first five columns have a caption; buildConversion hides those from column 6 on.
const char *const BomCaptions[frmInwMain::BomColumns] = {"Part No", "Description", "Bom Qty", "IN Qty", "Total", "", "", "",
                                                         "", "", "", ""};

} // namespace

frmInwMain::frmInwMain() : ChallanScreen(QStringLiteral("frmInwMain")) {}

// The order matters. buildHeader and buildLines put their frames into Frame1, buildConversion puts
// its own into the Frame3 that buildLines makes, and attachKeys needs all the controls to exist.
void frmInwMain::CreateControls()
{
    designWindow(QStringLiteral("Inward Entry"), DesignWidth, DesignHeight);
    makeHeading(Label1, QStringLiteral("Label1"), QStringLiteral("INWARD ENTRY"), 120, 780, 5000);
    make(cmbType, QStringLiteral("cmbType"));
    cmbType->Move(9500, 780, 3800, 330);
    forms::Label *grinType = make<forms::Label>(QStringLiteral("Label2"));
    grinType->setCaption(QStringLiteral("GRIN Type"));
    grinType->Move(8300, 820, 1150, 285);
    for (const char *t : {"Supplier GIN For Purchase", "Customer GIN For Labor charge", "Sub Contractor for 57f4 chln"})
        cmbType->AddItem(QString::fromLatin1(t));
    cmbType->setText(QStringLiteral("Supplier GIN For Purchase"));
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 9300);
    Frame1->setBorderStyle(0);
    buildHeader();
    buildLines();
    buildConversion();
    buildFind();
    attachKeys();
}

void frmInwMain::buildHeader()
{
    make(Frame2, QStringLiteral("Frame2"), Frame1);
    Frame2->Move(60, 60, DesignWidth - 360, 1500);
    // The numbers are the label's left and width, the box's left and width, and the top. This box
    // runs from 2000 to 6200, which is why the button beside it starts at 6250.
    labelledBox(txtCustName, Frame2, "txtCustName", "Sub Contractor Name", 120, 1850, 2000, 4200, 200);
    titled(cmdcustname, "cmdcustname", Frame2, "click", {6250, 200, 650, 330});
    labelledBox(txtginno, Frame2, "txtginno", "GIN No", 7050, 800, 7900, 1000, 200);
    labelledBox(dtpgin, Frame2, "dtpgin", "GIN Date", 9050, 900, 10000, 1550, 200);
    labelledBox(txtchln, Frame2, "txtchln", "Challan No.", 11700, 1100, 12850, 1900, 200);
    labelledBox(dtpchln, Frame2, "dtpchln", "Challan Date", 120, 1850, 2000, 1550, 650);
    labelledBox(txtvehno, Frame2, "txtvehno", "Vehicle No", 3700, 1000, 4750, 1500, 650);
    labelledBox(BILLNO, Frame2, "BILLNO", "po/Inv No", 6400, 900, 7350, 1100, 650);
    titled(CommandButton1, "CommandButton1", Frame2, "click", {8500, 650, 600, 330});
    labelledBox(billdate, Frame2, "billdate", "PO/Inv Date", 9250, 1100, 10400, 1550, 650);
    labelledBox(cmbrem, Frame2, "cmbrem", "Our 57F4 Challan", 6650, 1600, 8300, 2600, 1100);
    labelledBox(txtGateEntryno, Frame2, "txtGateEntryno", "Gate Entry", 120, 1850, 2000, 1300, 1100);
    titled(chkbomconnect, "chkbomconnect", Frame2, "BOM ITEM CONVERSION", {3700, 1100, 2800, 330});
    for (const char *t : {"Pending 57F4 Challan", "Rec.57F4 Challan"})
        cmbrem->AddItem(QString::fromLatin1(t));
    cmbrem->setText(QStringLiteral("Pending 57F4 Challan"));
    // Five characters allow typed numbers up to 99999.
    txtginno->setMaxLength(5);
    txtchln->setMaxLength(50);
    txtvehno->setMaxLength(15);
    BILLNO->setMaxLength(10);
    txtGateEntryno->setMaxLength(10);

    // Hidden: the entry type, the account head and the purchase ledger; two lists nothing reads.
    make(TXTINWARD, QStringLiteral("TXTINWARD"), Frame2);
    // Out of sight but in use: toolbarAdd writes "Inward" into it for each new note.
    TXTINWARD->setVisible(false);
    make(cmbvtype, QStringLiteral("cmbvtype"), Frame2);
    // This default is set once, when the window is built. cleartext empties it, so toolbarAdd does
    // not clear a screen that is empty already.
    cmbvtype->setText(QStringLiteral("Purchase"));
    cmbvtype->setVisible(false);
    make(cmdaccountname, QStringLiteral("cmdaccountname"), Frame2);
    cmdaccountname->setCaption(QStringLiteral("Click"));
    cmdaccountname->setVisible(false);
    make(cmbTax1, QStringLiteral("cmbTax1"), Frame2);
    cmbTax1->setVisible(false);
    make(Command4, QStringLiteral("Command4"), Frame2);
    Command4->setCaption(QStringLiteral("Click"));
    // The hidden buttons keep their Click handlers from attachKeys; showing one again brings its
    // lookup back.
    Command4->setVisible(false);
    make(txtRcptPOno, QStringLiteral("txtRcptPOno"), Frame2);
    txtRcptPOno->AddItem(QStringLiteral("Heattreatment"));
    txtRcptPOno->AddItem(QStringLiteral("Shotblasting"));
    txtRcptPOno->setText(QStringLiteral("Heattreatment"));
    txtRcptPOno->setVisible(false);
}

void frmInwMain::buildLines()
{
    make(Frame3, QStringLiteral("Frame3"), Frame1);
    Frame3->Move(60, 1650, DesignWidth - 360, 7500);
    make(fa, QStringLiteral("fa"), Frame3);
    fa->Move(60, 120, DesignWidth - 480, 5900);
    // The hidden columns still carry data with each line, among them the entry, date and POSRNO of
    // the outward challan. They must not be removed as unused. Column 19 has neither caption nor
    // constant here.
    designLineGrid(*fa, {.columns = GridColumns,
                         .captions = GridCaptions,
                         .widths = GridWidths,
                         .hidden = {ColBalQty, ColPoNo, ColPoDate, ColOutEntryNo, ColOutDate, ColPosrNo, 19},
                         .partNo = ColPartNo,
                         .description = ColDescription,
                         .resizable = false});

    caption(QStringLiteral("Remark"), Frame3, 120, 6160, 900);
    make(txtremark, QStringLiteral("txtremark"), Frame3);
    txtremark->setMultiLine(true);
    txtremark->setMaxLength(800);
    txtremark->Move(1050, 6120, 8000, 900);
    captioned(lblAmount, "lblAmount", Frame3, "Total", {10500, 6160, 800}, {11400, 6160, 1800, 285});
}

void frmInwMain::buildConversion()
{
    // Lies inside Frame3 on top of the line grid, so it stays hidden until the conversion is
    // wanted. Command3 hides it again without saving.
    make(FrmDetails, QStringLiteral("FrmDetails"), Frame3);
    FrmDetails->Move(1200, 900, 12600, 4600);
    FrmDetails->setVisible(false);
    make(fa1, QStringLiteral("fa1"), FrmDetails);
    fa1->Move(120, 240, 12360, 3500);
    fa1->setCols(BomColumns);
    fa1->setFixedRows(1);
    fa1->setFixedCols(0);
    // The heading row and one empty line to type in.
    fa1->setRows(2);
    fa1->setEditable(grid::flexEDKbdMouse);
    for (int c = 0; c < BomColumns; ++c) {
        fa1->setTextMatrix(0, c, QString::fromLatin1(BomCaptions[c]));
        fa1->setColWidth(c, BomWidths[c]);
    }
    // Columns 6 to 11 take no input from the user, but remain available to the code.
    for (int c = 6; c < BomColumns; ++c)
        fa1->setColHidden(c, true);
    captioned(txtbomtotal, "txtbomtotal", FrmDetails, "total Qty", {120, 3900, 1000}, {1150, 3860, 1500, 330});
    titled(Command2, "Command2", FrmDetails, "SAVE", {9600, 3820, 1300, 420});
    titled(Command3, "Command3", FrmDetails, "Close", {11050, 3820, 1300, 420});
}

void frmInwMain::buildFind()
{
    makeFindFrame(Frame4, QStringLiteral("Frame4"), DesignWidth - 240, 9300);
    findRanges(Combo2, Combo3, DTPicker1, DTPicker2,
               {{"Combo2", "From GIN NO"}, {"Combo3", "To GIN NO"}, {"DTPicker1", "From Date"},
                {"DTPicker2", "To Date"}});
    findCriterion(txtsuppname, "txtsuppname", "Sub-Contractor Name", 120, 730, 4300);
    titled(cmdSuppname, "cmdSuppname", Frame4, "...", {6000, 730, 400, 330});
    findCriterion(txtveh, "txtveh", "Vehicle No", 7080, 730);
    findCriterion(txtchallanno, "txtchallanno", "Challan No", 120, 1210);
    makeFindButtons("CANCEL", 1180, true, true);
    titled(Label4, "Label4", Frame4, "Records Found :", {3600, 1250, 4000, 285});
    // The bars separate the columns and "<" aligns a column to the left. The text begins with a
    // bar, so column 0 has no title.
    makeFindList(MSFlexGrid2, 1700, DesignWidth - 480, 7400, 0,
                 QStringLiteral("|<GIN NO|<GIN DATE|<PARTY NAME                 |<VEHICLE NO|<TYPE|< Inv NO |< CHALLAN NO|<"
                                "|<gate Entry|<User name"));
    // Width 0 hides column 0 and the untitled column 8. The table covers ten of the eleven
    // columns; the last, "User name", keeps the width it got from makeFindList.
    const double widths[] = {0, 800, 1200, 3000, 1000, 800, 800, 1200, 0, 800};
    for (int c = 0; c < 10; ++c)
        MSFlexGrid2->setColWidth(c, widths[c]);
}

void frmInwMain::attachKeys()
{
    // One pair of handlers serves all seven fields; the control handed in tells them which field
    // the key was pressed in.
    attachChain({txtCustName, txtginno, txtchln, txtvehno, BILLNO, txtGateEntryno, txtremark},
                [this](forms::Control *f, int &k) { chainKeyPress(f, k); },
                [this](forms::Control *f, int &k) { chainKeyDown(f, k); });
    cmbTax1->KeyPress = [this](int &k) { keyOpensLookup(k, [this] { ledgerLookup(true); }); };
    // The date pickers are not part of the chain above, so Enter is handled for each of them here.
    dtpgin->KeyDown = [this](int &k, int) {
        if (k == forms::vbKeyReturn)
            txtchln->SetFocus();
    };
    dtpchln->KeyDown = [this](int &k, int) {
        if (k == forms::vbKeyReturn)
            txtvehno->SetFocus();
    };
    billdate->KeyDown = [this](int &k, int) {
        if (k == forms::vbKeyReturn)
            cmbrem->SetFocus();
    };
    // Setting the key to 0 uses up the Enter, so the combo box does not act on it as well.
    cmbrem->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn) {
            k = 0;
            txtGateEntryno->SetFocus();
        }
    };
    // The flag tells how a lookup was opened. From a button it is false and the focus is left
    // alone; from the keyboard it is true and the focus moves on to the next field.
    cmdcustname->Click = [this] { partyLookup(false); };
    CommandButton1->Click = [this] { orderLookup(); };
    Command4->Click = [this] { ledgerLookup(false); };
    cmdaccountname->Click = [this] { accountLookup(); };
    cmdSuppname->Click = [this] { findPartyLookup(); };
    chkbomconnect->Click = [this] { bomClick(); };
    Command2->Click = [this] { conversionSave(); };
    Command3->Click = [this] { FrmDetails->setVisible(false); };

    attachLineGrid(*fa, ColPartNo, ColDescription, [this](int r) { linePick(r); });
    fa->AfterEdit = [this](int r, int c) { gridAfterEdit(r, c); };
    // The grid is designed with resizing off; the first click into it turns resizing on.
    fa->Click = [this] { fa->setAllowUserResizing(1); };
    fa->KeyDown = [this](int &k, int s) { gridKeyDown(k, s); };
    fa->KeyPress = [this](int &k) { gridKeyPress(k); };
    attachLineGrid(*fa1, BomPartNo, BomDescription, [this](int r) { productPick(r); });
    // The column is not passed on, so an edit in any cell of the conversion grid has its whole row
    // worked out again by bomAfterEdit.
    fa1->AfterEdit = [this](int r, int) { bomAfterEdit(r); };
    fa1->KeyDown = [this](int &k, int) { bomKeyDown(k); };
    attachFindKeys(*txtsuppname, {Combo2, Combo3, txtsuppname, txtveh, txtchallanno});
}

// Only a missing row or column reads as off: a switch that could not be read fails what reads it.
QString frmInwMain::setting(const char *column) const { return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column)); }

void frmInwMain::Form_Load()
{
    // One try covers the whole load. If a step fails, such as reading a setting, the message is
    // shown and the steps after it are not done.
    try {
        AddMode = EditMode = false;
        // The find list starts out with the current working month as its date range.
        DTPicker1->setValue(rt::Variant(run::MonthStartDate));
        DTPicker2->setValue(rt::Variant(run::MonthEndDate));
        FillGirdCombo();
        PrepareForm(*this);
        for (forms::DTPicker *d : {dtpgin, dtpchln, billdate})
            d->setValue(rt::Variant(rt::Today()));
        // "..." gives the cell a button in place of a drop-down list, for a value that is picked
        // in a window.
        fa->setColComboList(ColChlnNo, QStringLiteral("..."));
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        fa1->setColComboList(BomPartNo, QStringLiteral("..."));
        fa1->setColComboList(BomDescription, QStringLiteral("..."));
        enabletext(false);
        FrmDetails->setVisible(false);
        entry::showBrowse(Command1, {1, 2});
        lockNumberBox(*txtginno);
        // Only an exact "N" takes the Close column away. With any other value, or none, the user
        // can choose Y or N on each line.
        if (setting("G") == QLatin1String("N"))
            fa->setColHidden(ColClose, true);
        else
            fa->setColComboList(ColClose, QStringLiteral("Y|N"));
        // Lets another screen open this one on a given note. CurrentEntryNo is set first, as it is
        // what showrecord is called with.
        openDrillDown(QStringLiteral("Inward"), [this](double entry) {
            CurrentEntryNo = entry;
            showrecord(CurrentEntryNo);
        });
        // A conversion note carries its main note's number: each number once.
        const QString numbers = QStringLiteral("SELECT DISTINCT Ginno FROM GINHead WHERE entrytype='Inward' and "
                                               "clientcode=%1 order by Ginno desc")
                                    .arg(run::CompanyCode);
        FillCombo(*Combo2, numbers, QStringLiteral("GINno"));
        // The added blank makes the two texts differ without changing what is selected, so both
        // ends of the range offer the same numbers.
        FillCombo(*Combo3, numbers + QLatin1Char(' '), QStringLiteral("GINno"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Frame1 holds the header and the lines, so this one switch opens or closes the whole note for
// typing.
void frmInwMain::enabletext(bool on) { Frame1->setEnabled(on); }

void frmInwMain::cleartext()
{
    eachStep({[this] { ClearTextBoxes(*this); },
              [this] { dtpgin->setValue(rt::Variant(rt::Today())); },
              [this] {
                  cmbvtype->setText(QString());
                  cmbTax1->setText(QString());
              },
              [this] {
                  // Going down to the heading row first throws the old lines away, and the second
                  // call adds one empty line. Setting two rows straight away would leave the first
                  // line's text standing. The conversion grid below is emptied in the same way.
                  fa->setRows(1);
                  fa->setRows(2);
              },
              [this] {
                  fa1->setRows(1);
                  fa1->setRows(2);
              }});
    m_held.clear();
    m_heldChallan.clear();
}

// Used for the Cancel button and also by toolbarSave once a note is stored. It leads back to
// browsing from adding, editing and finding alike.
void frmInwMain::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        enabletext(false);
        Frame4->setVisible(false);
        cleartext();
        AddMode = EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Offers the names from the unit master in the Unit column. Called at load, and again by
// partyLookup when nochlninv is "N".
void frmInwMain::FillGirdCombo()
{
    fa->setColComboList(ColUnit, comboList(QStringLiteral("Select unitname from unitmaster")));
}

// ---- Numbers ----------------------------------------------------------------------------------

double frmInwMain::nextGinNumber(data::Connection &cn) const
{
    // The lock comes before the largest number is read; the other way round, two desks could read
    // the same maximum and both take the same number.
    LockNumbering(cn, QStringLiteral("GINHead"));
    // Numbers start again each year for each company, and only rows marked 'REG' count. With 412
    // as the largest the result is 413. In a year without notes the maximum is null, read as 0,
    // and the first note gets 1.
    return cn.scalar(QStringLiteral("select max(Ginno) from GINHead where entrytype='Inward' and Gindate>=? and "
                                    "Gindate<=? and clientcode=? and PENDINGNEXTYEAR='REG'"),
                     {run::YearStartDate.datePart(), run::YearEndDate.datePart(), run::CompanyCode})
               .toDoubleOr(0) +
           1;
}

double frmInwMain::nextGateNumber(data::Connection &cn) const
{
    // Notes and InvHead documents share one run of gate numbers a year, over every company;
    // both are compared as numbers.
    const data::Params year{run::YearStartDate.datePart(), run::YearEndDate.datePart()};
    LockNumbering(cn, QStringLiteral("GINHead"));
    // The cast is needed because as text "9" ranks above "10", and the run would then stop at 10.
    const double notes = cn.scalar(QStringLiteral("select max(cast(txtGateEntryno as real)) from GINHead where "
                                                  "Gindate>=? and Gindate<=?"),
                                   year)
                             .toDoubleOr(0);
    // The second lock is taken while the first is held. Other code that needs both must take
    // GINHead before InvHead as well, or two desks could wait for each other without end.
    LockNumbering(cn, QStringLiteral("InvHead"));
    const double documents = cn.scalar(QStringLiteral("select max(cast(TXTENTRYNO as real)) from InvHead where "
                                                      "chlndt>=? and chlndt<=?"),
                                       year)
                                 .toDoubleOr(0);
    // The larger of the two runs decides: with notes up to 87 and documents up to 91, the next
    // gate number is 92. If neither has one this year, it is 1.
    return std::max(notes, documents) + 1;
}

// ---- Toolbar ----------------------------------------------------------------------------------

void frmInwMain::toolbarAdd()
{
    // A note shown by the find list is on the screen in browse mode: a new note must not take
    // over its lines. An empty screen keeps its voucher type, as at load.
    if (!txtginno->Text().isEmpty() || !txtCustName->Text().isEmpty() || !fa->TextMatrix(1, ColPartNo).isEmpty())
        cleartext();
    // The frame is opened before the focus is set further down, since a control in a disabled
    // frame cannot take the focus.
    enabletext(true);
    EditMode = false;
    AddMode = true;
    ADDCLICK();
    txtCustName->SetFocus();
    data::Connection &cn = run::CompanyConnection();
    // Proposals: the save takes them again inside its write.
    CurrentEntryNo = GetNextNumber(QStringLiteral("select Max(entryno) from GINHead"));
    // Kept in a member as well as shown, because the box can be typed over while the member still
    // tells what was proposed. The gate number below is treated the same way.
    m_proposedGin = nextGinNumber(cn);
    txtginno->setText(rt::CStr(m_proposedGin));
    m_proposedGate = nextGateNumber(cn);
    txtGateEntryno->setText(rt::CStr(m_proposedGate));
    // The conversion is reset here in any case, because cleartext, which also empties its grid,
    // does not run when the screen was empty.
    chkbomconnect->setValue(forms::vbUnchecked);
    FrmDetails->setVisible(false);
    TXTINWARD->setText(QStringLiteral("Inward"));
    fa1->setRows(1);
    fa1->setRows(2);
    m_held.clear();
}

void frmInwMain::toolbarSave()
{
    // If the save did not go through, the note stays on the screen in its present mode and nothing
    // typed is lost.
    if (!saveAndSay(QStringLiteral("Save Current Entry..."), QStringLiteral("GIN"), *txtginno, false))
        return;
    CANCELCLICK();
    enabletext(false);
    Command1[0]->SetFocus();
}

void frmInwMain::toolbarView()
{
    showFindFrame(true);
    entry::showFindingWithView(Command1);
    fillGrid();
}


// ---- Lookups ----------------------------------------------------------------------------------

void frmInwMain::partyLookup(bool byKey)
{
    // All parties are offered only when chkallparty is exactly "Y". A missing setting narrows the
    // list to sub contractors.
    QString sql = QStringLiteral("select partyName,Partycode,city from PartyMaster ");
    if (setting("chkallparty") != QLatin1String("Y"))
        sql = QStringLiteral("select partyName,Partycode,city from PartyMaster where partytype='Sub Contractor'");
    // If nothing is picked, the name and the working party code stay as they were.
    if (const auto party = pickParty(sql, QStringLiteral("Party Name"), 2000)) {
        txtCustName->setText(party->at(0));
        // The code goes into the run state shared by the whole program, not into a member of this
        // form.
        run::WorkPartyCode = int(rt::Val(rt::Trim(party->value(1))));
        if (setting("nochlninv") == QLatin1String("N"))
            FillGirdCombo();
    }
    // Moves on even when nothing was picked, so the keyboard user is not held in the field.
    if (byKey)
        txtchln->SetFocus();
}

void frmInwMain::vehicleLookup()
{
    // The result is shared by all lookups. If it were not cleared, closing the window without a
    // choice would look like picking the previous lookup's row.
    run::HelpResult.clear();
    // The key that opened the lookup becomes the first character of the search, so the user can
    // simply type on.
    run::HelpSearchText = run::LastKeyChar;
    FrmFindWindow().ShowHelp(QStringLiteral("SELECT DISTINCT(vehno) from INVHEAD"), {{QStringLiteral("Vehicle No"), 5000}});
    // No choice: what was typed in the search box is the vehicle.
    txtvehno->setText(helpChosen() ? run::HelpResult.at(0) : run::HelpSearchText);
    BILLNO->SetFocus();
}

void frmInwMain::orderLookup()
{
    try {
        run::HelpResult.clear();
        const std::int32_t party = partyCode(txtCustName->Text());
        // The result is read by position below: 0 is the order number and 4 its date. The eight
        // headings follow the select in the same order, and a width of 0 keeps a column in the
        // result without showing it. Only 'SC' orders with rem 'N' are offered.
        FrmFindWindow().ShowHelp(
            QStringLiteral("select p.pono, m.partno, m.description,p.RATE as Rate,h.podate,h.drawingPer,p.quantity as "
                           "quantity, m.unitcode from podetail p,POHeader h, productmaster m WHERE h.entryno=p.entryno "
                           "and p.productcode=m.productcode and p.PARTYCODE =%1 and potype='SC' and rem='N' ")
                .arg(party),
            {{QStringLiteral("Po No"), 1500},
             {QStringLiteral("Part No"), 1700},
             {QStringLiteral("Description"), 3000},
             {QStringLiteral("Po Rate"), 1000},
             {QStringLiteral("PO Date"), 1400},
             {QStringLiteral("Qty"), 0},
             {QStringLiteral("Qty"), 2000},
             {QString(), 0}});
        if (helpChosen()) {
            BILLNO->setText(run::HelpResult.at(0));
            const rt::Variant date(run::HelpResult.value(4));
            // An order without a readable date still fills the number and leaves the date picker
            // as it was.
            if (rt::IsDate(date))
                billdate->setValue(rt::Variant(rt::CDate(date).datePart()));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInwMain::ledgerLookup(bool byKey)
{
    // Offers only parties whose group is 'Purchase Accounts'. As with partyLookup, leaving without
    // a choice keeps the old name, and the focus still moves on after a key.
    if (const auto ledger = pickLedger(
            QStringLiteral("select partyName,Partycode,city,groupname from PartyMaster partymaster,GROUPMASTER WHERE "
                           "partymaster.GROUPCODE=GROUPMASTER.GROUPCODE AND GROUPMASTER.GROUPNAME='Purchase Accounts' ")))
        cmbTax1->setText(*ledger);
    if (byKey)
        txtGateEntryno->SetFocus();
}

void frmInwMain::accountLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("select ACName,acno from AccountHead"),
                             {{QStringLiteral("Account Name"), 4500}, {QStringLiteral("Ac Code"), 0}});
    // Only the name is kept from the choice; the number column is in the list with width 0.
    if (helpChosen())
        cmbvtype->setText(rt::Trim(run::HelpResult.at(0)));
}

void frmInwMain::findPartyLookup()
{
    // Offers all parties, whatever chkallparty says. It sets the search field alone and leaves the
    // working party code untouched, so searching does not change the party of a note being
    // entered.
    if (const auto party = pickParty(QStringLiteral("select partyName,Partycode,city from PartyMaster"),
                                     QStringLiteral("Party Name"), 2000))
        txtsuppname->setText(party->at(0));
}

// ---- The keyboard chain -----------------------------------------------------------------------

void frmInwMain::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        // These two fields take their value from a list, so their keys go to the lookup and never
        // reach the Enter handling below.
        if (field == txtCustName)
            return keyOpensLookup(KeyAscii, [this] { partyLookup(true); });
        if (field == txtvehno)
            return keyOpensLookup(KeyAscii, [this] { vehicleLookup(); });
        // Enter in txtremark is let through, because that box has several lines and needs it for a
        // new one.
        if (KeyAscii != forms::vbKeyReturn || field == txtremark)
            return;
        KeyAscii = 0;
        // The last header field leads into the first line of the grid, at its part number.
        if (field == txtGateEntryno) {
            fa->Select(1, ColPartNo);
            fa->SetFocus();
            return;
        }
        // Each pair is a field and the one Enter goes to. From txtchln it goes straight to
        // txtvehno and passes over the challan date, which chainKeyDown does stop at.
        enterAlong({{txtginno, dtpgin}, {txtchln, txtvehno}, {BILLNO, billdate}}, field);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInwMain::chainKeyDown(forms::Control *field, int &KeyCode)
{
    // Each row is a field, the one after it and the one before it; BILLNO, for instance, leads on
    // to billdate and back to txtvehno. The first field names itself as the one before, so going
    // back from it stays put, and the last leads on to the first toolbar button.
    moveAlong({{txtCustName, txtginno, txtCustName},
               {txtginno, dtpgin, txtCustName},
               {txtchln, dtpchln, txtCustName},
               {txtvehno, BILLNO, dtpchln},
               {BILLNO, billdate, txtvehno},
               {txtGateEntryno, fa, cmbrem},
               {txtremark, Command1[0], fa}},
              field, KeyCode);
}

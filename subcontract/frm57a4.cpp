// The 57F4 outward challan's design, its loading, the toolbar's modes, the header's lookups, the
// due date, the keyboard chain and the browsing from challan to challan.

#include "subcontract/frm57a4.h"

#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/strictreads.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

namespace {

// The entry frame, header, grid and find frame take their widths from DesignWidth less a margin,
// so a change here widens them together; the boxes inside them stand at fixed positions and do not
// follow.
constexpr double DesignWidth = 15240;
constexpr double DesignHeight = 10800;

// One width per column, in the order of the GridColumn enum. A column added to the enum needs an
// entry at the same index here and in GridCaptions: a list that is too short still compiles and
// leaves its last columns with width 0 and a null caption. ColSize is kept out of sight by its
// width of 0, not by the hidden list in buildDetail.
const double GridWidths[frm57A4::GridColumns] = {765, 810, 1875, 3495, 1515, 660, 555, 1200, 405, 510, 1260,
                                                 585, 900, 1440, 855, 1080, 825, 0,   615, 1080, 705, 1080};
// "THK" stands here twice, for ColThk and for ColRThk, so a column cannot be found by its caption;
// use the enum.
const char *const GridCaptions[frm57A4::GridColumns] = {
    "SR.NO", "POSRNO", "PART NO", "DESCRIPTION", "Drg no", "STOCK", "THK", "", "ID", "THK", "QTY",
    "UNIT", "WEIGHT", "Process", "RATE", "Amount", "Remark", "Size", "PONO", "PODT", "Close", ""};

constexpr std::uint32_t TooltipBack = 0x80000018u;

} // namespace

frm57A4::frm57A4() : ChallanScreen(QStringLiteral("frm57A4")) {}

// Builds the window from the outside in. frmMain must exist before buildHeader and buildDetail,
// which place their controls in it, while buildFind makes a frame of its own.
void frm57A4::CreateControls()
{
    designWindow(QStringLiteral("57F4 CHALLAN ENTRY"), DesignWidth, DesignHeight);
    titled(Command4, "Command4", Picture1, "PREV", {7500, 60, 1000, 600});
    titled(Command5, "Command5", Picture1, "NEXT", {8560, 60, 1000, 600});
    Command4->Click = [this] { browseChallan(-1); };
    Command5->Click = [this] { browseChallan(1); };
    makeHeading(Label10, QStringLiteral("Label10"), QStringLiteral("57F4 Challan Entry(Outward Entry) "), 120, 780,
                7000);
    makeEntryFrame(frmMain, QStringLiteral("frmMain"), DesignWidth - 240, 9500);
    frmMain->setBorderStyle(0);
    buildHeader();
    buildDetail();
    buildFind();
    // Comes last because attachKeys reads the control pointers, and these are null until the build
    // steps above have made the controls.
    attachKeys();
}

void frm57A4::buildHeader()
{
    make(frmHeader, QStringLiteral("frmHeader"), frmMain);
    frmHeader->Move(60, 60, DesignWidth - 360, 1500);
    labelledBox(txtcustname, frmHeader, "txtcustname", "Sub Contractor Name", 120, 1900, 2050, 4000, 200);
    labelledBox(txtchlnno, frmHeader, "txtchlnno", "Challan No.", 6250, 1050, 7350, 1000, 200);
    labelledBox(DTPCust, frmHeader, "DTPCust", "Challan Date", 8550, 1150, 9750, 1550, 200);
    labelledBox(DTPicker2, frmHeader, "DTPicker2", "Issue Time", 11500, 1000, 12550, 1700, 200);
    labelledBox(txtvehicleno, frmHeader, "txtvehicleno", "Vehicle No", 120, 1900, 2050, 1800, 650);
    labelledBox(TXTREMARK, frmHeader, "TXTREMARK", "Delevery schedule/REMARK", 3950, 2500, 6500, 1800, 650);
    labelledBox(BILLNO, frmHeader, "BILLNO", "DELIVERY CHALLAN No.", 8400, 2000, 10450, 1000, 650);
    labelledBox(txtpo, frmHeader, "txtpo", "Payment days", 11600, 1250, 12900, 1700, 650);
    labelledBox(txtprocessname, frmHeader, "txtprocessname", "Tarrif Heading", 120, 1900, 2050, 1800, 1100);
    labelledBox(cmbTax1, frmHeader, "cmbTax1", "Sales Ledger", 4000, 1300, 5350, 3500, 1100);
    titled(Command3, "Command3", frmHeader, "Click", {8900, 1100, 700, 330});
    Command3->Click = [this] { ledgerLookup(); };
    // The name is not typed: partyLookup writes it. itemPick later turns this text back into a
    // party code, so it has to be a name just as the party list spells it.
    txtcustname->setLocked(true);
    txtchlnno->setMaxLength(5);
    TXTREMARK->setMaxLength(15);
    BILLNO->setMaxLength(5);
    txtpo->setMaxLength(20);
    DTPicker2->setFormat(forms::dtpTime);
    // Holds the ENTRYNO of the challan on screen. toolbarAdd and the drill-down write it, and
    // lockQuotedChallan reads it back, so the hidden box is working state and not a leftover of
    // the layout.
    make(txtentryno, QStringLiteral("txtentryno"), frmHeader);
    txtentryno->setVisible(false);
    make(Projectname, QStringLiteral("Projectname"), frmHeader);
    Projectname->Move(9800, 1100, 2000, 330);
    Projectname->setVisible(false);
    make(cmbvtype, QStringLiteral("cmbvtype"), frmHeader);
    cmbvtype->Move(12000, 1100, 2000, 330);
    cmbvtype->setVisible(false);
}

void frm57A4::buildDetail()
{
    make(fa, QStringLiteral("fa"), frmMain);
    fa->Move(60, 1650, DesignWidth - 360, 5700);
    // Hidden columns still carry data: itemPick writes ColPoSrNo, ColPoNo and ColPoDate, and
    // stockColumn writes ColStock. Taking one out of the grid would lose a line's order reference
    // or its stock figure.
    designLineGrid(*fa, {.columns = GridColumns,
                         .captions = GridCaptions,
                         .widths = GridWidths,
                         .hidden = {ColSrNo, ColPoSrNo, ColStock, ColThk, ColRod, ColId, ColRThk, ColPoNo, ColPoDate},
                         .partNo = ColPartNo,
                         .description = ColDescription,
                         .back = TooltipBack});
    fa->setColFormat(ColRate, QStringLiteral("####.##"));
    fa->setColFormat(ColAmount, QStringLiteral("####.##"));
    make(txtAdd, QStringLiteral("txtAdd"), frmMain);
    designFloatingBox(*txtAdd, 800, 6000, 3000);

    // Makes a footer box with its caption 300 above it, so a box at top 7800 has its caption at
    // 7500. The slot is a reference to the pointer member, which lets make store the new control
    // in the form itself.
    auto box = [this](auto *&slot, const char *name, const char *label, double left, double width, double top,
                      double labelWidth = 1400) {
        caption(QString::fromLatin1(label), frmMain, left, top - 300, labelWidth);
        make(slot, QString::fromLatin1(name), frmMain);
        slot->Move(left, top, width, 330);
    };
    box(txtnoofbox, "txtnoofbox", "Credit days", 120, 800, 7800);
    // Made without the helper because it has no caption: it stands directly right of the credit
    // days box, which ends at 920, and shows the date that dueDate works out from it.
    make(dtpcrday, QStringLiteral("dtpcrday"), frmMain);
    dtpcrday->Move(1000, 7800, 1550, 330);
    box(txtDelirvNote, "txtDelirvNote", "Narration", 2700, 6000, 7800);
    txtDelirvNote->setMultiLine(true);
    // Replaces the one-line height of 330 that the helper gave. The box now ends at 8400, just
    // above the next row's captions at 8500, so it cannot grow further without moving that row.
    txtDelirvNote->Move(2700, 7800, 6000, 600);
    box(txttotalqty, "txttotalqty", "Total Quantity", 8900, 1600, 7800);
    box(txtpackig, "txtpackig", "Extra remark", 120, 2500, 8800);
    box(txtpackig1, "txtpackig1", "Total Amt", 2800, 2500, 8800);
    box(txtpackig2, "txtpackig2", "Challan no and date", 5500, 2500, 8800, 1800);
    box(txttransport, "txttransport", "Name of transport", 8200, 2800, 8800, 1800);
    txtnoofbox->setMaxLength(20);
    txtDelirvNote->setMaxLength(500);
    txttotalqty->setMaxLength(15);
    for (forms::TextBox *t : {txtpackig, txtpackig1, txtpackig2, txttransport})
        t->setMaxLength(20);
}

void frm57A4::buildFind()
{
    makeFindFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 9500);
    findRanges(Combo3, Combo4, DTPicker3, DTPicker4,
               {{"Combo3", "From Challan No"}, {"Combo4", "To Challan No"}, {"DTPicker3", "From Date"},
                {"DTPicker4", "TO  Date"}});
    findCriterion(cmbsubname, "cmbsubname", "Sub-Contractor Name", 120, 730, 5100);
    findCriterion(txtveh, "txtveh", "Vehicle No", 7080, 730);
    makeFindButtons("CANCEL", 700, false, false);
    titled(Label11, "Label11", Frame1, "Records Found :", {120, 1220, 4000, 285});
    makeFindList(MSFlexGrid2, 1560, DesignWidth - 480, 7700, 1,
                 QStringLiteral(" |<Challan NO |< Challan Date |< Party Name                     |< Vehicle No |< PONO "
                                "|< User Name "));
    // Column 0 gets width 0 and so does not show. The loop stops at column 5; "User Name", column
    // 6, keeps the width it has from makeFindList.
    const double widths[] = {0, 1800, 1400, 5100, 2000, 1500};
    for (int c = 0; c < 6; ++c)
        MSFlexGrid2->setColWidth(c, widths[c]);
}

void frm57A4::attachKeys()
{
    // All these fields share one pair of handlers, which tell them apart by the control passed in.
    // A new entry box needs a place in this list and also in the tables of chainKeyPress and
    // chainKeyDown, or Enter and the movement keys will not lead through it.
    attachChain({txtcustname, txtvehicleno, txtprocessname, TXTREMARK, BILLNO, txtpo, txtnoofbox, txtDelirvNote,
                 txttotalqty, txtpackig, txtpackig1, txtpackig2, txttransport},
                [this](forms::Control *f, int &k) { chainKeyPress(f, k); },
                [this](forms::Control *f, int &k) { chainKeyDown(f, k); });
    txtnoofbox->Change = [this] { dueDate(); };
    DTPCust->Change = [this] { dueDate(); };

    attachLineGrid(*fa, ColPartNo, ColDescription, [this](int r) { itemPick(r); }, TooltipBack);
    fa->AfterEdit = [this](int r, int c) { gridAfterEdit(r, c); };
    fa->KeyDown = [this](int &k, int s) { gridKeyDown(k, s); };
    fa->KeyPress = [this](int &k) { gridKeyPress(k); };
    attachFloatingBox(*txtAdd, *fa, ColDrgNo);
    // The true sends the chosen vehicle to the find criterion; the same lookup with false serves
    // the header's vehicle box.
    txtveh->KeyPress = [this](int &k) { keyOpensLookup(k, [this] { vehicleLookup(true); }); };
    attachFindKeys(*cmbsubname, {Combo3, Combo4, cmbsubname, txtveh});
}

// Only a missing row or column reads as off: a switch that could not be read fails what reads it.
QString frm57A4::setting(const char *column) const { return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column)); }

namespace {

// The company's 57F4 challans of the year.
const QString kYearChallans = QStringLiteral(
    "from InvHead where entrytype='Outward' and invtype='CO' and clientcode=? and chlndt>=? and chlndt<=?");

// The values stand in the order of the three placeholders in kYearChallans: company, first day,
// last day, both days included. Callers add their own conditions after that text and push the
// values for them at the end, so a placeholder added to the shared text must get its value here,
// before theirs.
data::Params yearChallanParams()
{
    return {run::CompanyCode, run::YearStartDate.datePart(), run::YearEndDate.datePart()};
}

} // namespace

std::int32_t frm57A4::nextChallanNumber(data::Connection &cn) const
{
    // Must come before the maximum is read: if it were taken afterwards, two users could read the
    // same maximum and both arrive at the same number.
    LockNumbering(cn, QStringLiteral("InvHead"));
    return std::int32_t(cn.scalar(QStringLiteral("select max(chlnno) ") + kYearChallans +
                                      QStringLiteral(" and PENDINGNEXTYEAR='REG'"),
                                  yearChallanParams())
                            .toDoubleOr(0)) +
           1;
}

// Counts the challans that carry the number, leaving out exceptEntry, so that an edited challan
// does not count as its own duplicate. The default of 0 suits a new challan, which has no stored
// row to leave out.
bool frm57A4::challanNumberTaken(data::Connection &cn, std::int32_t number, std::int32_t exceptEntry) const
{
    data::Params p = yearChallanParams();
    p.push_back(number);
    p.push_back(exceptEntry);
    return cn.scalar(QStringLiteral("select count(*) ") + kYearChallans +
                         QStringLiteral(" and PENDINGNEXTYEAR='REG' and chlnno=? and ENTRYNO<>?"),
                     p)
               .toLong() != 0;
}

// Finds out whether inward notes quote the challan and keeps the answer in m_quoted. The
// sub-contractor needs no lock here: its box is locked from the start, and chainKeyPress withholds
// the party lookup while m_quoted is set during an edit.
void frm57A4::lockQuotedChallan()
{
    data::Connection &cn = run::CompanyConnection();
    const std::int32_t entry = std::int32_t(rt::Val(txtentryno->Text()));
    // Read from the stored row and not from txtchlnno, because the returns quote the number as it
    // was saved, whatever the box says now.
    const double stored =
        cn.scalar(QStringLiteral("select chlnno from InvHead where ENTRYNO=? and entrytype='Outward' and invtype='CO'"),
                  {entry})
            .toDoubleOr(0);
    // With no challan on screen the entry is 0; the test then stops there and QuotedByInward is
    // not asked.
    m_quoted = entry != 0 && subcontract::QuotedByInward(cn, entry, stored);
    // Two independent reasons lock the number: returns that quote it, or the company's setting
    // "invno". Code that lifts the first must still respect the second, as toolbarAdd and
    // CANCELCLICK do.
    txtchlnno->setLocked(m_quoted || setting("invno") == QLatin1String("Y"));
    DTPCust->setEnabled(!m_quoted);
}

// Brings the form to its browsing state: defaults set, lists filled, entry frame disabled until
// ADD or EDIT. The steps share one try, so an error is shown and the steps after it are left out.
void frm57A4::Form_Load()
{
    try {
        PrepareForm(*this);
        AddMode = EditMode = false;
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        DTPicker2->setValue(rt::Variant(rt::Now()));
        DTPCust->setValue(rt::Variant(rt::Today()));
        dtpcrday->setValue(rt::Variant(rt::Today()));
        TXTREMARK->setText(QStringLiteral("180"));
        Projectname->Clear();
        Projectname->AddItem(QStringLiteral("Delivery Challan"));
        Projectname->AddItem(QStringLiteral("Returnable Challan"));
        Projectname->setText(QStringLiteral("Returnable Challan"));
        cmbvtype->setText(QStringLiteral("Purchase"));
        lockNumberBox(*txtchlnno);
        // Only an explicit "N" hides the Close column; with any other value it shows and offers Y
        // or N. itemPick writes "N" into it in both cases, so picked lines have a value even when
        // the column is hidden.
        if (setting("G") == QLatin1String("N"))
            fa->setColHidden(ColClose, true);
        else
            fa->setColComboList(ColClose, QStringLiteral("Y|N"));
        // Three dots in place of choices: part numbers are picked in the window that itemPick
        // opens, not from a list in the cell.
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        FillGirdCombo();
        entry::showBrowse(Command1, {1, 2});
        enabletext(false);
        // The entry number goes into txtentryno before the record is shown, since a later EDIT
        // reads it from there to check for returns.
        openDrillDown(QStringLiteral("CO"), [this](double entry) {
            txtentryno->setText(rt::CStr(entry));
            showrecord(std::int32_t(rt::Val(txtentryno->Text())));
        });
        findMonth(*DTPicker3, *DTPicker4);
        fillFindRange(*Combo3, *Combo4,
                      QStringLiteral("select distinct chlnno from InvHead where entrytype='Outward' and invtype='CO' "
                                     "order by chlnno"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frm57A4::enabletext(bool on) { frmMain->setEnabled(on); }

void frm57A4::cleartext()
{
    try {
        ClearTextBoxes(*this);
        DTPCust->setValue(rt::Variant(rt::Today()));
        DTPicker2->setValue(rt::Variant(rt::Now()));
        // Shrinking to the fixed rows first drops every line with its text; the second call then
        // adds one blank line to type in. With one fixed row, a grid of 8 rows goes to 1 and then
        // to 2. Setting the final count directly would leave the first line's old contents in
        // place.
        fa->setRows(fa->FixedRows());
        fa->setRows(fa->FixedRows() + 1);
        // The same button reads "ADD" while browsing, so its caption is tested, and it takes the
        // focus only when it is enabled and reads "SAVE".
        if (Command1[0]->isEnabled() && Command1[0]->Caption() == QLatin1String("SAVE"))
            Command1[0]->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// After the base class has cancelled, undoes what lockQuotedChallan set for the last challan: the
// flag, the lock on the number and the disabled date. The number box stays locked where "invno" is
// "Y".
void frm57A4::CANCELCLICK()
{
    ChallanScreen::CANCELCLICK();
    try {
        m_quoted = false;
        txtchlnno->setLocked(setting("invno") == QLatin1String("Y"));
        DTPCust->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Reads the units and processes afresh. gridAfterEdit calls this after each cell edit, so entries
// added to the masters meanwhile can be chosen without reopening the form, at the price of two
// queries per edit.
void frm57A4::FillGirdCombo()
{
    fa->setColComboList(ColUnit, comboList(QStringLiteral("select unitname from UnitMaster")));
    fa->setColComboList(ColProcess,
                        comboList(QStringLiteral("select ProcessName, ProcessCode from ProcessMaster order by ProcessName")));
}

void frm57A4::dueDate()
{
    // The due date follows the challan date and the credit days, whichever changes.
    if (txtnoofbox->Text().isEmpty())
        return;
    // A challan of 25 March with 10 credit days falls due on 4 April. Fractions are rounded down,
    // so 10.7 counts as 10, and datePart drops any time of day. With an empty credit days box the
    // method has already returned and the old due date stands.
    dtpcrday->setValue(rt::Variant(rt::DateAdd(QStringLiteral("d"), std::floor(NumericValue(txtnoofbox->Text())),
                                               DTPCust->date().datePart())));
}

// ---- Toolbar ----------------------------------------------------------------------------------

void frm57A4::toolbarAdd()
{
    enabletext(true);
    EditMode = false;
    AddMode = true;
    // Clears what an earlier EDIT of a quoted challan may have left: this flag, the lock on the
    // number and the disabled date. A new challan has no returns yet.
    m_quoted = false;
    txtchlnno->setLocked(setting("invno") == QLatin1String("Y"));
    DTPCust->setEnabled(true);
    // Has to run before the new numbers are written below, because it clears the form's text
    // boxes, txtchlnno and txtentryno among them.
    cleartext();
    ADDCLICK();
    txtcustname->SetFocus();
    txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
    Projectname->setText(QStringLiteral("Returnable Challan"));
    cmbvtype->setText(QStringLiteral("Purchase"));
    data::Connection &cn = run::CompanyConnection();
    // A proposal: the save takes it again inside its write.
    m_proposedNumber = nextChallanNumber(cn);
    txtchlnno->setText(QString::number(m_proposedNumber));
    txtentryno->setText(QString::number(documents::NextEntryNumber(cn)));
}

void frm57A4::toolbarSave()
{
    // On false the form is left as it stands, still in entry mode with its contents, so that the
    // user can go on with the challan.
    if (!saveAndSay(QStringLiteral("Save Current Entry..."), QStringLiteral("Challan"), *txtchlnno, false))
        return;
    // Printing has a try of its own because the challan is already stored by now. A failure here
    // is shown, and the form is still cleared and closed below; otherwise it would stay open for
    // entry with a challan that has been saved.
    try {
        printChallan();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    cleartext();
    CANCELCLICK();
    enabletext(false);
}

void frm57A4::toolbarEdit()
{
    Projectname->setEnabled(Projectname->Text().isEmpty());
    // Runs before the base class starts the edit. There is no try here, so if the check for
    // returns fails, the error leaves this method and the edit does not begin with the number and
    // date unlocked.
    lockQuotedChallan();
    ChallanScreen::toolbarEdit();
}

void frm57A4::toolbarView()
{
    // The list is filled before the find frame appears, and the entry form behind it is emptied
    // afterwards.
    fillGrid();
    showFindFrame(true);
    cleartext();
    entry::showFindingWithView(Command1);
}

void frm57A4::toolbarPrint()
{
    ClearReportFormulas();
    printChallan();
}


// ---- Lookups ----------------------------------------------------------------------------------

void frm57A4::partyLookup()
{
    if (const auto party = pickParty(partyList(QStringLiteral("Sub Contractor"), setting("chkallparty") == QLatin1String("Y")))) {
        txtcustname->setText(party->at(0));
        // Shared program state, not a member of this form. The credit days query below uses it as
        // its key.
        run::WorkPartyCode = int(rt::Val(party->value(1)));
    }
    txtvehicleno->SetFocus();
    txtnoofbox->setText(GetTextValue(QStringLiteral("select creditdays from PartyMaster where partycode=?"),
                                     QStringLiteral("creditdays"), {run::WorkPartyCode}));
}

// One picker for two boxes. For the find frame a cancelled pick keeps the criterion already there,
// and the method returns before the focus call, which belongs to the entry header.
void frm57A4::vehicleLookup(bool intoFind)
{
    bool picked = false;
    const QString vehicle = documents::PickVehicle(&picked);
    if (intoFind) {
        if (picked)
            txtveh->setText(vehicle);
        return;
    }
    txtvehicleno->setText(vehicle);
    txtprocessname->SetFocus();
}

void frm57A4::tariffLookup()
{
    // run::HelpResult is shared by the lookups. Without this, closing the window with no choice
    // could leave an earlier lookup's row to be taken as the answer.
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("select ChptName, TarrifNo, ChptCode from ChptMast"),
                             {{QStringLiteral("Process Name"), 2000},
                              {QStringLiteral("Triff Classification Code"), 2000},
                              {QStringLiteral("Process Code"), 100}});
    // Index 1 is TarrifNo, the second column of the select; reordering the select would put
    // another column into the box.
    if (helpChosen())
        txtprocessname->setText(run::HelpResult.value(1));
    TXTREMARK->SetFocus();
}

// Catches its own errors because it runs straight from the button's click. partyLookup and
// tariffLookup have no try, since they are called inside the one in chainKeyPress. Without a
// choice the ledger box keeps its text.
void frm57A4::ledgerLookup()
{
    try {
        if (const auto ledger =
                pickLedger(QStringLiteral("select p.partyName, p.Partycode, p.city, g.groupname from PartyMaster p join "
                                          "GroupMaster g on p.GROUPCODE=g.GROUPCODE where g.GROUPNAME='Sales Accounts'")))
            cmbTax1->setText(*ledger);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Only fills the find criterion. Unlike partyLookup it leaves run::WorkPartyCode and the entry
// fields alone, so searching does not change the party being worked on.
void frm57A4::findPartyLookup()
{
    try {
        if (const auto party = pickParty(partyList()))
            cmbsubname->setText(party->at(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The keyboard chain -----------------------------------------------------------------------

void frm57A4::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        if (field == txtcustname)
            return keyOpensLookup(KeyAscii, [this] {
                if (!(EditMode && m_quoted))   // the returns name this sub-contractor
                    partyLookup();
            });
        if (field == txtvehicleno)
            return keyOpensLookup(KeyAscii, [this] { vehicleLookup(false); });
        if (field == txtprocessname)
            return keyOpensLookup(KeyAscii, [this] { tariffLookup(); });
        // Tested before the check for Enter, which would otherwise return on this key without
        // saving.
        if (field == txtDelirvNote && saveOnCtrlS(KeyAscii))
            return;
        if (KeyAscii != forms::vbKeyReturn)
            return;
        // The narration is a multi-line box, where Enter would start a new line. Setting the key
        // to 0 swallows it, and the focus moves on to the total.
        if (field == txtDelirvNote) {
            KeyAscii = 0;
            txttotalqty->SetFocus();
            return;
        }
        KeyAscii = 0;
        if (field == txtpo) {
            fa->Select(1, ColPartNo);
            fa->SetFocus();
            return;
        }
        // Pairs of field and next field. The lookup boxes, narration and payment days are missing
        // because they were dealt with above. The last footer box leads to the toolbar's first
        // button, which reads "SAVE" during entry.
        enterAlong({{TXTREMARK, BILLNO},
                    {BILLNO, txtpo},
                    {txtnoofbox, txtDelirvNote},
                    {txttotalqty, txtpackig},
                    {txtpackig, txtpackig1},
                    {txtpackig1, txtpackig2},
                    {txtpackig2, txttransport},
                    {txttransport, Command1[0]}},
                   field);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frm57A4::chainKeyDown(forms::Control *field, int &KeyCode)
{
    // Each row gives a field, the one after it and the one before it: from BILLNO the keys lead on
    // to txtpo or back to TXTREMARK. txtcustname names itself as the one before, so moving back
    // stops there. Keep the rows in step with the Enter table in chainKeyPress.
    moveAlong({{txtcustname, txtvehicleno, txtcustname},
               {txtvehicleno, txtprocessname, txtcustname},
               {txtprocessname, TXTREMARK, txtvehicleno},
               {TXTREMARK, BILLNO, txtprocessname},
               {BILLNO, txtpo, TXTREMARK},
               {txtpo, fa, BILLNO},
               {txtDelirvNote, txttotalqty, txtnoofbox},
               {txttotalqty, txtpackig, txtDelirvNote},
               {txtpackig, txtpackig1, txttotalqty},
               {txtpackig1, txtpackig2, txtpackig},
               {txtpackig2, txttransport, txtpackig1},
               {txttransport, Command1[0], txtpackig2}},
              field, KeyCode);
}

// ---- Browsing ---------------------------------------------------------------------------------

void frm57A4::browseChallan(int step)
{
    try {
        data::Connection &cn = run::CompanyConnection();
        if (step < 0) {
            Frame1->setVisible(false);
            // Gives PREV a starting point when no challan is on screen. In a year without challans
            // this becomes 0, and the check below ends the call quietly.
            if (txtchlnno->Text().isEmpty())
                txtchlnno->setText(rt::CStr(
                    cn.scalar(QStringLiteral("select max(chlnno) ") + kYearChallans + QStringLiteral(" and PENDINGNEXTYEAR='REG'"),
                              yearChallanParams())
                        .toDoubleOr(0)));
        }
        const double number = rt::Val(txtchlnno->Text());
        // Returns the ENTRYNO for a challan number, or 0 when there is none. Should several rows
        // carry the number, the ordering makes it the lowest ENTRYNO, so repeated calls agree.
        auto entryOf = [&](double n) {
            data::Params p = yearChallanParams();
            p.push_back(n);
            return std::int32_t(
                cn.scalar(QStringLiteral("select ENTRYNO ") + kYearChallans + QStringLiteral(" and chlnno=? order by ENTRYNO"), p)
                    .toDoubleOr(0));
        };
        if (entryOf(number) == 0)
            return;   // a number no stored challan carries
        // The neighbour is exactly one number away: from 41, NEXT asks for 42 and does not search
        // beyond it.
        const std::int32_t target = entryOf(number + step);
        if (target != 0)
            showrecord(target);
        else
            MsgBox(QStringLiteral("end the record"), forms::vbOKOnly);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

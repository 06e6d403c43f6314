/*
 * Builds the challan window, wires its keys and runs its toolbar, while the lookups, line tests,
 * saving and reading are members of the same class in the two sister sources. CreateControls makes
 * the controls, and Form_Load then reads the switches and fills the lists. The toolbar methods
 * move the form between browsing, adding and editing through AddMode and EditMode, which validate,
 * saverecord and ownEntry read to tell a new challan from a stored one. txtentryno and txtdcno
 * carry the challan's identity between showing, saving, printing and deleting, so whatever empties
 * them must come after their last reader.
 */
#include "jobwork/frmdeliverychallan.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/strictreads.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 15360;
constexpr double DesignHeight = 10300;

// Widths and captions are both indexed by GridColumn, so a new column needs an entry at the same
// place in each. A list that is too short still compiles: C++ fills the rest with zero widths and
// null captions.
constexpr double GridWidths[FRMDELIVERYCHALLAN::GridColumns] = {360,  2070, 3030, 750,  615,  900,  720,
                                                                1650, 1035, 1455, 1650, 1080, 1080, 1080};
const char *const GridCaptions[FRMDELIVERYCHALLAN::GridColumns] = {
    "Sr.no", "Part No", "Description", "Qty", "Size", "unit", "Weight", "process", "Rate", "Amount", "Challan no",
    "Gin no", "Gin Date", ""};

} // namespace

FRMDELIVERYCHALLAN::FRMDELIVERYCHALLAN() : ChallanScreen(QStringLiteral("FRMDELIVERYCHALLAN")) {}

void FRMDELIVERYCHALLAN::CreateControls()
{
    designWindow(QStringLiteral("Delivery Challan"), DesignWidth, DesignHeight);
    makeHeading(Label10, QStringLiteral("Label10"), QStringLiteral("DELIVERY CHALLAN"), 120, 780, 7000);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 9000);
    // Frame1 must exist by now, as buildHeader places its controls inside it. attachKeys comes
    // last because it hooks handlers onto controls of both frames.
    buildHeader();
    buildFind();
    attachKeys();
}

void FRMDELIVERYCHALLAN::buildHeader()
{
    labelledBox(txtdcno, Frame1, "txtdcno", "DC NO", 120, 800, 950, 1100, 250);
    labelledBox(DTPicker1, Frame1, "DTPicker1", "DC Date", 2250, 850, 3150, 1550, 250);
    labelledBox(cmbname, Frame1, "cmbname", "Party  Name", 4950, 1150, 6150, 4600, 250);
    labelledBox(txtpo, Frame1, "txtpo", "Po No", 11000, 650, 11700, 2000, 250);
    labelledBox(dtppo, Frame1, "dtppo", "PO Date", 120, 800, 950, 1550, 700);
    labelledBox(txtchallanno, Frame1, "txtchallanno", "Challan No", 2700, 1050, 3800, 2000, 700);
    labelledBox(txtvehno, Frame1, "txtvehno", "Vehicle No", 6050, 1050, 7150, 2300, 700);
    txtpo->setMaxLength(50);
    txtchallanno->setMaxLength(50);

    make(fa, QStringLiteral("fa"), Frame1);
    fa->Move(120, 1200, DesignWidth - 480, 6300);
    // ColGinDate is hidden but in use: it becomes part of the line from which QuotedKey forms the
    // receipt key, and pendingForRow finds no receipt line for a row where it is empty.
    designLineGrid(*fa, {.columns = GridColumns,
                         .captions = GridCaptions,
                         .widths = GridWidths,
                         .hidden = {ColSrNo, ColGinDate},
                         .partNo = ColPartNo,
                         .description = ColDescription});
    make(txtAdd, QStringLiteral("txtAdd"), Frame1);
    designFloatingBox(*txtAdd, 255, 6000, 2600);

    caption(QStringLiteral("TXTREMARK"), Frame1, 120, 7700, 1100);
    make(TxtREMARK, QStringLiteral("TxtREMARK"), Frame1);
    TxtREMARK->setMultiLine(true);
    TxtREMARK->setMaxLength(255);
    TxtREMARK->Move(1300, 7650, 8000, 900);
    // The user never sees this box, yet edits, deletes and the print filter take the challan's key
    // from its text.
    make(txtentryno, QStringLiteral("txtentryno"), Frame1);
    txtentryno->setVisible(false);
}

void FRMDELIVERYCHALLAN::buildFind()
{
    makeFindFrame(Frame3, QStringLiteral("Frame3"), DesignWidth - 240, 9000);
    findRanges(Combo2, Combo3, DTPicker2, DTPicker3,
               {{"Combo2", "From DC No"}, {"Combo3", "To DC No"}, {"DTPicker2", "From DC Date"},
                {"DTPicker3", "To DC Date"}});
    findCriterion(cmbsubname, "cmbsubname", "Party Name", 120, 730, 5100);
    findCriterion(txtveh, "txtveh", "Vehicle No", 7080, 730);
    makeFindButtons("Close", 700, false, false);
    make(Label3, QStringLiteral("Label3"), Frame3);
    Label3->Move(120, 1220, 4000, 285);
    makeFindList(MSFlexGrid2, 1560, DesignWidth - 480, 7300, 1,
                 QStringLiteral(" |< DC No | DC Date |< Customer partyname                        |< Vehicle No |< User Name "));
    // Column 0 has no caption and gets no width here, so column c takes widths[c - 1]: column 3,
    // the party name, gets 5500.
    const double widths[] = {1000, 1500, 5500, 1000, 1000};
    for (int c = 1; c <= 5; ++c)
        MSFlexGrid2->setColWidth(c, widths[c - 1]);
}

void FRMDELIVERYCHALLAN::attachKeys()
{
    attachChain({cmbname, txtpo, txtchallanno, txtvehno, TxtREMARK},
                [this](forms::Control *f, int &k) { chainKeyPress(f, k); },
                [this](forms::Control *f, int &k) { chainKeyDown(f, k); });
    // The date picker is not in the chain above, so its key press is joined by hand; without this,
    // Enter would not go on from dtppo to txtchallanno.
    dtppo->KeyPress = [this](int &k) { chainKeyPress(dtppo, k); };

    attachLineGrid(*fa, ColPartNo, ColDescription, [this](int r) { itemPick(r); });
    fa->AfterEdit = [this](int r, int) { gridAfterEdit(r); };
    fa->KeyDown = [this](int &k, int s) { gridKeyDown(k, s); };
    fa->KeyPress = [this](int &k) { GridEnterNavigation(*fa, std::int16_t(k)); };
    attachFloatingBox(*txtAdd, *fa, ColSize);
    attachFindKeys(*cmbsubname, {Combo2, Combo3, cmbsubname, txtveh});
}

// Only a missing row or column reads as off: a switch that could not be read fails what reads it.
QString FRMDELIVERYCHALLAN::setting(const char *column) const { return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column)); }

void FRMDELIVERYCHALLAN::Form_Load()
{
    try {
        PrepareForm(*this);
        AddMode = EditMode = false;
        for (forms::DTPicker *d : {DTPicker1, DTPicker2, DTPicker3, dtppo})
            d->setValue(rt::Variant(rt::Today()));
        entry::showBrowse(Command1, {1, 2});
        enabletext(false);
        lockNumberBox(*txtdcno);
        FillGirdCombo();
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        // Read at load and kept, so a change to chkallparty shows at the next load, while
        // stopscreen is asked for again on an add or an item pick.
        AllPartiesLookup = setting("chkallparty") == QLatin1String("Y");
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        openDrillDown(QStringLiteral("SUBCDC"), [this](double entry) { showChallan(entry); });
        // The query has an upper date limit but no lower one, so numbers of earlier years are
        // offered too; distinct lists a number used in two years once.
        fillFindRange(*Combo2, *Combo3,
                      QStringLiteral("select distinct chlnno from InvHead where entrytype='DC' and "
                                     "invtype='SUBCDC' and chlndt<=? order by chlnno"),
                      {run::YearEndDate.datePart()});
        findMonth(*DTPicker2, *DTPicker3);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMDELIVERYCHALLAN::enabletext(bool on) { Frame1->setEnabled(on); }

void FRMDELIVERYCHALLAN::cleartext()
{
    eachStep({[this] { cmbname->setText(QString()); },
              [this] { txtdcno->setText(QString()); },
              [this] { txtentryno->setText(QString()); },
              [this] { txtvehno->setText(QString()); },
              [this] { txtchallanno->setText(QString()); },
              [this] { txtpo->setText(QString()); },
              [this] { TxtREMARK->setText(QString()); },
              [this] { DTPicker1->setValue(rt::Variant(rt::Today())); },
              [this] {
                  // One row leaves just the heading, which drops the lines with their text; two
                  // rows then give a single blank line. Going straight to 2 would keep the old
                  // first line.
                  fa->setRows(1);
                  fa->setRows(2);
              }});
}

void FRMDELIVERYCHALLAN::FillGirdCombo()
{
    // Errors are shown here and go no further, so Form_Load carries on when a master cannot be
    // read.
    try {
        fa->setColComboList(ColUnit, comboList(QStringLiteral("select unitname from UnitMaster")));
        fa->setColComboList(ColProcess, comboList(QStringLiteral("select ProcessName from ProcessMaster")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Toolbar ----------------------------------------------------------------------------------

void FRMDELIVERYCHALLAN::toolbarAdd()
{
    // The frame is switched on first, since cmbname inside it takes the focus below.
    enabletext(true);
    EditMode = false;
    AddMode = true;
    txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
    // This also empties txtdcno and txtentryno, so it has to run before the proposed number is
    // set. The empty entry number then counts as 0 in validate's duplicate test.
    cleartext();
    ADDCLICK();
    cmbname->SetFocus();
    // A proposal: the save takes the number again inside its write.
    txtdcno->setText(QString::number(jobwork::NextDeliveryChallanNumber(run::CompanyConnection())));
}

void FRMDELIVERYCHALLAN::toolbarSave()
{
    // Kept now, because the choice at the end depends on the mode the save started in, not on the
    // mode after CANCELCLICK.
    const bool added = AddMode;
    if (!saveAndSay(QString(), QStringLiteral("DC"), *txtdcno, true))
        return;
    // The print filter is made from txtdcno and txtentryno, which saverecord has just set, so
    // printing comes before CANCELCLICK.
    printdc();
    CANCELCLICK();
    enabletext(false);
    if (added)
        txtdcno->setText(QString::number(jobwork::NextDeliveryChallanNumber(run::CompanyConnection())));
}

void FRMDELIVERYCHALLAN::toolbarEdit()
{
    ChallanScreen::toolbarEdit();
    cmbname->SetFocus();
}

void FRMDELIVERYCHALLAN::toolbarView()
{
    showFindFrame(true);
    // The list is filled at once from whatever the find controls hold, without waiting for a
    // search.
    fillGrid();
    Command1[3]->setEnabled(true);
    Command1[4]->setEnabled(true);
    Command1[0]->setEnabled(false);
    entry::showCancel(Command1);
    Combo2->SetFocus();
}

void FRMDELIVERYCHALLAN::toolbarPrint() { printdc(); }

// The 57F4 outward challan's design, its loading, the toolbar's modes, the header's lookups, the
// due date, the keyboard chain and the browsing from challan to challan.

#include "subcontract/frm57a4.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 15240;
constexpr double DesignHeight = 10800;

const double GridWidths[frm57A4::GridColumns] = {765, 810, 1875, 3495, 1515, 660, 555, 1200, 405, 510, 1260,
                                                 585, 900, 1440, 855, 1080, 825, 0,   615, 1080, 705, 1080};
const char *const GridCaptions[frm57A4::GridColumns] = {
    "SR.NO", "POSRNO", "PART NO", "DESCRIPTION", "Drg no", "STOCK", "THK", "", "ID", "THK", "QTY",
    "UNIT", "WEIGHT", "Process", "RATE", "Amount", "Remark", "Size", "PONO", "PODT", "Close", ""};

constexpr std::uint32_t TooltipBack = 0x80000018u;
constexpr int CtrlS = 19;

bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

} // namespace

frm57A4::frm57A4() : EntryScreen(QStringLiteral("frm57A4")) {}

void frm57A4::CreateControls()
{
    setCaption(QStringLiteral("57F4 CHALLAN ENTRY"));
    setDesignSize(DesignWidth, DesignHeight);
    makeToolbar(DesignWidth, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1210, .width = 1150});
    make(Command4, QStringLiteral("Command4"), Picture1);
    Command4->setCaption(QStringLiteral("PREV"));
    Command4->Move(7500, 60, 1000, 600);
    make(Command5, QStringLiteral("Command5"), Picture1);
    Command5->setCaption(QStringLiteral("NEXT"));
    Command5->Move(8560, 60, 1000, 600);
    Command4->Click = [this] { browseChallan(-1); };
    Command5->Click = [this] { browseChallan(1); };
    makeHeading(Label10, QStringLiteral("Label10"), QStringLiteral("57F4 Challan Entry(Outward Entry) "), 120, 780,
                7000);
    makeEntryFrame(frmMain, QStringLiteral("frmMain"), DesignWidth - 240, 9500);
    frmMain->setBorderStyle(0);
    buildHeader();
    buildDetail();
    buildFind();
    attachKeys();
}

void frm57A4::buildHeader()
{
    make(frmHeader, QStringLiteral("frmHeader"), frmMain);
    frmHeader->Move(60, 60, DesignWidth - 360, 1500);
    auto box = [this](auto *&slot, const char *name, const char *label, double labelLeft, double labelWidth,
                      double left, double width, double top) {
        caption(QString::fromLatin1(label), frmHeader, labelLeft, top + 40, labelWidth);
        make(slot, QString::fromLatin1(name), frmHeader);
        slot->Move(left, top, width, 330);
    };
    box(txtcustname, "txtcustname", "Sub Contractor Name", 120, 1900, 2050, 4000, 200);
    box(txtchlnno, "txtchlnno", "Challan No.", 6250, 1050, 7350, 1000, 200);
    box(DTPCust, "DTPCust", "Challan Date", 8550, 1150, 9750, 1550, 200);
    box(DTPicker2, "DTPicker2", "Issue Time", 11500, 1000, 12550, 1700, 200);
    box(txtvehicleno, "txtvehicleno", "Vehicle No", 120, 1900, 2050, 1800, 650);
    box(TXTREMARK, "TXTREMARK", "Delevery schedule/REMARK", 3950, 2500, 6500, 1800, 650);
    box(BILLNO, "BILLNO", "DELIVERY CHALLAN No.", 8400, 2000, 10450, 1000, 650);
    box(txtpo, "txtpo", "Payment days", 11600, 1250, 12900, 1700, 650);
    box(txtprocessname, "txtprocessname", "Tarrif Heading", 120, 1900, 2050, 1800, 1100);
    box(cmbTax1, "cmbTax1", "Sales Ledger", 4000, 1300, 5350, 3500, 1100);
    make(Command3, QStringLiteral("Command3"), frmHeader);
    Command3->setCaption(QStringLiteral("Click"));
    Command3->Move(8900, 1100, 700, 330);
    Command3->Click = [this] { ledgerLookup(); };
    txtcustname->setLocked(true);
    txtchlnno->setMaxLength(5);
    TXTREMARK->setMaxLength(15);
    BILLNO->setMaxLength(5);
    txtpo->setMaxLength(20);
    DTPicker2->setFormat(forms::dtpTime);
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
    fa->setCols(GridColumns);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setRows(2);
    fa->setEditable(grid::flexEDKbdMouse);
    fa->setAllowUserResizing(1);
    fa->setBackColor(TooltipBack);
    for (int c = 0; c < GridColumns; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(GridCaptions[c]));
        fa->setColWidth(c, GridWidths[c]);
    }
    for (int c : {ColSrNo, ColPoSrNo, ColStock, ColThk, ColRod, ColId, ColRThk, ColPoNo, ColPoDate})
        fa->setColHidden(c, true);
    fa->setColAlignment(ColPartNo, grid::flexAlignLeftCenter);
    fa->setColAlignment(ColDescription, grid::flexAlignLeftCenter);
    fa->setColFormat(ColRate, QStringLiteral("####.##"));
    fa->setColFormat(ColAmount, QStringLiteral("####.##"));

    make(txtAdd, QStringLiteral("txtAdd"), frmMain);
    txtAdd->setMultiLine(true);
    txtAdd->setMaxLength(800);
    txtAdd->Move(6000, 3000, 4500, 1500);
    txtAdd->setVisible(false);

    auto box = [this](auto *&slot, const char *name, const char *label, double left, double width, double top,
                      double labelWidth = 1400) {
        caption(QString::fromLatin1(label), frmMain, left, top - 300, labelWidth);
        make(slot, QString::fromLatin1(name), frmMain);
        slot->Move(left, top, width, 330);
    };
    box(txtnoofbox, "txtnoofbox", "Credit days", 120, 800, 7800);
    make(dtpcrday, QStringLiteral("dtpcrday"), frmMain);
    dtpcrday->Move(1000, 7800, 1550, 330);
    box(txtDelirvNote, "txtDelirvNote", "Narration", 2700, 6000, 7800);
    txtDelirvNote->setMultiLine(true);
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
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1140, DesignWidth - 240, 9500);
    Frame1->setBackColor(0x8000000Fu);   // it stands over the entry
    Frame1->setVisible(false);
    auto criterion = [this](auto *&slot, const char *name, const char *label, double left, double top,
                            double width = 1800) {
        caption(QString::fromLatin1(label), Frame1, left, top + 40, 1500);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(left + 1550, top, width, 330);
    };
    criterion(Combo3, "Combo3", "From Challan No", 120, 250);
    criterion(Combo4, "Combo4", "To Challan No", 3600, 250);
    criterion(DTPicker3, "DTPicker3", "From Date", 7080, 250);
    criterion(DTPicker4, "DTPicker4", "TO  Date", 10560, 250);
    criterion(cmbsubname, "cmbsubname", "Sub-Contractor Name", 120, 730, 5100);
    criterion(txtveh, "txtveh", "Vehicle No", 7080, 730);
    for (const auto &[index, label] : {std::pair{6, "SEARCH"}, std::pair{7, "CANCEL"}}) {
        forms::CommandButton *button = make(Command1, index, QStringLiteral("Command1"), Frame1);
        button->setCaption(QString::fromLatin1(label));
        button->Move(index == 6 ? 10560 : 12000, 700, 1200, 400);
        button->Click = [this, i = index] { Command1_Click(i); };
        button->setVisible(false);
    }
    make(Label11, QStringLiteral("Label11"), Frame1);
    Label11->setCaption(QStringLiteral("Records Found :"));
    Label11->Move(120, 1220, 4000, 285);
    make(MSFlexGrid2, QStringLiteral("MSFlexGrid2"), Frame1);
    MSFlexGrid2->Move(120, 1560, DesignWidth - 480, 7700);
    MSFlexGrid2->setFixedCols(1);
    MSFlexGrid2->setFormatString(QStringLiteral(
        " |<Challan NO |< Challan Date |< Party Name                     |< Vehicle No |< PONO |< User Name "));
    const double widths[] = {0, 1800, 1400, 5100, 2000, 1500};
    for (int c = 0; c < 6; ++c)
        MSFlexGrid2->setColWidth(c, widths[c]);
}

void frm57A4::attachKeys()
{
    attachChain({txtcustname, txtvehicleno, txtprocessname, TXTREMARK, BILLNO, txtpo, txtnoofbox, txtDelirvNote,
                 txttotalqty, txtpackig, txtpackig1, txtpackig2, txttransport},
                [this](forms::Control *f, int &k) { chainKeyPress(f, k); },
                [this](forms::Control *f, int &k) { chainKeyDown(f, k); });
    txtnoofbox->Change = [this] { dueDate(); };
    DTPCust->Change = [this] { dueDate(); };

    fa->CellButtonClick = [this](int r, int) { itemPick(r); };
    fa->KeyPressEdit = [](int, int c, int &k) {
        if (c == ColPartNo || c == ColDescription)
            k = 0;
    };
    fa->AfterEdit = [this](int r, int c) { gridAfterEdit(r, c); };
    fa->BeforeRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol, bool &) {
        if (oldRow == 0)
            return;
        fa->setCellBackColor(oldRow, oldCol, TooltipBack);
        fa->setCellBackColor(newRow, newCol, 0xFFFFC0u);
    };
    fa->KeyDown = [this](int &k, int s) { gridKeyDown(k, s); };
    fa->KeyPress = [this](int &k) { gridKeyPress(k); };
    txtAdd->KeyDown = [this](int &k, int) { drgBoxKeyDown(k); };
    txtAdd->MouseDown = [this](int button, int, double x, double y) {
        if (button == forms::vbLeftButton)
            DragFloatingBox(*txtAdd, x, y);
    };

    cmbsubname->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        findPartyLookup();
    };
    txtveh->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        vehicleLookup(true);
    };
    forms::KeyChain({Combo3, Combo4, cmbsubname, txtveh}).attachFocusColours();
    MSFlexGrid2->Click = [this] { MSFlexGrid2->setAllowUserResizing(1); };
    MSFlexGrid2->DblClick = [this] { findListChoose(); };
    MSFlexGrid2->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            findListChoose();
    };
}

QString frm57A4::setting(const char *column) const { return UtilitySetting(column); }

std::int32_t frm57A4::partyCode(const QString &name) const
{
    return std::int32_t(
        GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"), QStringLiteral("partycode"),
                       {name}));
}

namespace {

// The company's 57F4 challans of the year.
const QString kYearChallans = QStringLiteral(
    "from InvHead where entrytype='Outward' and invtype='CO' and clientcode=? and chlndt>=? and chlndt<=?");

data::Params yearChallanParams()
{
    return {run::CompanyCode, run::YearStartDate.datePart(), run::YearEndDate.datePart()};
}

} // namespace

std::int32_t frm57A4::nextChallanNumber(data::Connection &cn) const
{
    return std::int32_t(cn.scalar(QStringLiteral("select max(chlnno) ") + kYearChallans +
                                      QStringLiteral(" and PENDINGNEXTYEAR='REG'"),
                                  yearChallanParams())
                            .toDoubleOr(0)) +
           1;
}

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

void frm57A4::lockQuotedChallan()
{
    data::Connection &cn = run::CompanyConnection();
    const std::int32_t entry = std::int32_t(rt::Val(txtentryno->Text()));
    const double stored =
        cn.scalar(QStringLiteral("select chlnno from InvHead where ENTRYNO=? and entrytype='Outward' and invtype='CO'"),
                  {entry})
            .toDoubleOr(0);
    m_quoted = entry != 0 && subcontract::QuotedByInward(cn, entry, stored);
    txtchlnno->setLocked(m_quoted || setting("invno") == QLatin1String("Y"));
}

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
        const bool autoNumber = setting("invno") == QLatin1String("Y");
        txtchlnno->setLocked(autoNumber);
        if (!autoNumber)
            txtchlnno->setEnabled(true);
        if (setting("G") == QLatin1String("N"))
            fa->setColHidden(ColClose, true);
        else
            fa->setColComboList(ColClose, QStringLiteral("Y|N"));
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        FillGirdCombo();
        entry::showBrowse(Command1, {1, 2});
        enabletext(false);
        if (run::DrillDownNumber != 0 && run::DrillDownType == QLatin1String("CO")) {
            cleartext();
            enabletext(true);
            EditMode = true;
            AddMode = false;
            ADDCLICK();
            txtentryno->setText(rt::CStr(run::DrillDownNumber));
            showrecord(std::int32_t(rt::Val(txtentryno->Text())));
            Command1[2]->setEnabled(true);
        }
        DTPicker3->setValue(rt::Variant(run::MonthStartDate));
        DTPicker4->setValue(rt::Variant(run::MonthEndDate));
        const QString numbers = QStringLiteral(
            "select distinct chlnno from InvHead where entrytype='Outward' and invtype='CO' order by chlnno");
        FillCombo(*Combo3, numbers, QStringLiteral("chlnno"));
        FillCombo(*Combo4, numbers, QStringLiteral("chlnno"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frm57A4::Form_Resize() { ResizeFormControls(*this); }

void frm57A4::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    if (Command1[0] && Command1[0]->isEnabled())
        Command1[0]->SetFocus();
}

void frm57A4::enabletext(bool on) { frmMain->setEnabled(on); }

void frm57A4::cleartext()
{
    try {
        ClearTextBoxes(*this);
        DTPCust->setValue(rt::Variant(rt::Today()));
        DTPicker2->setValue(rt::Variant(rt::Now()));
        fa->setRows(fa->FixedRows());
        fa->setRows(fa->FixedRows() + 1);
        if (Command1[0]->isEnabled() && Command1[0]->Caption() == QLatin1String("SAVE"))
            Command1[0]->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frm57A4::ADDCLICK() { entry::showEntry(Command1); }

void frm57A4::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        Frame1->setEnabled(false);
        cleartext();
        AddMode = EditMode = false;
        m_quoted = false;
        txtchlnno->setLocked(setting("invno") == QLatin1String("Y"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frm57A4::FillGirdCombo()
{
    auto list = [](const QString &sql) {
        OpenSharedRecordset(sql);
        QString items;
        for (data::Recordset &rs = *run::SharedRecordset; !rs.EOF(); rs.MoveNext())
            items += (items.isEmpty() ? QString() : QStringLiteral("|")) + rs.value(0).toStringOr();
        return items;
    };
    fa->setColComboList(ColUnit, list(QStringLiteral("select unitname from UnitMaster")));
    fa->setColComboList(ColProcess,
                        list(QStringLiteral("select ProcessName, ProcessCode from ProcessMaster order by ProcessName")));
}

void frm57A4::showFindFrame(bool shown)
{
    Frame1->setEnabled(shown);
    Frame1->setVisible(shown);
}

void frm57A4::dueDate()
{
    // The due date follows the challan date and the credit days, whichever changes.
    if (txtnoofbox->Text().isEmpty())
        return;
    dtpcrday->setValue(rt::Variant(rt::DateAdd(QStringLiteral("d"), std::floor(NumericValue(txtnoofbox->Text())),
                                               DTPCust->date().datePart())));
}

// ---- Toolbar ----------------------------------------------------------------------------------

void frm57A4::toolbarAdd()
{
    enabletext(true);
    EditMode = false;
    AddMode = true;
    m_quoted = false;
    txtchlnno->setLocked(setting("invno") == QLatin1String("Y"));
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
    const entry::Saved outcome = saveEntry([this] { return saverecord(); },
                                           {.question = QStringLiteral("Save Current Entry..."),
                                            .saved = QString(),
                                            .failed = QStringLiteral("Unable To Update Record")});
    if (outcome != entry::Saved::Yes)
        return;   // a refusal or a failure keeps the entry as it was typed
    MsgBox(QStringLiteral("Challan No ") + rt::CStr(rt::Val(txtchlnno->Text())) + QStringLiteral(" Updated Successfully"),
           forms::vbInformation);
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
    enabletext(true);
    EditMode = true;
    AddMode = false;
    Projectname->setEnabled(Projectname->Text().isEmpty());
    lockQuotedChallan();
    ADDCLICK();
}

void frm57A4::toolbarView()
{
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

void frm57A4::toolbarCancel()
{
    cleartext();
    AddMode = EditMode = false;
    enabletext(false);
    Frame1->setVisible(false);
    CANCELCLICK();
}

void frm57A4::toolbarOther(int Index)
{
    if (Index == 6)
        fillGrid();
    else if (Index == 7)
        Frame1->setVisible(false);
}

// ---- Lookups ----------------------------------------------------------------------------------

void frm57A4::partyLookup()
{
    run::HelpResult.clear();
    QString sql = QStringLiteral("select partyName, Partycode, city from PartyMaster");
    if (setting("chkallparty") != QLatin1String("Y"))
        sql += QStringLiteral(" where partytype='Sub Contractor'");
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Party Name"), 5000},
                                   {QStringLiteral("Party Code"), 0},
                                   {QStringLiteral("City"), 3000}});
    if (chosen()) {
        txtcustname->setText(rt::Trim(run::HelpResult.at(0)));
        run::WorkPartyCode = int(rt::Val(run::HelpResult.value(1)));
    }
    txtvehicleno->SetFocus();
    txtnoofbox->setText(GetTextValue(QStringLiteral("select creditdays from PartyMaster where partycode=?"),
                                     QStringLiteral("creditdays"), {run::WorkPartyCode}));
}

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
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("select ChptName, TarrifNo, ChptCode from ChptMast"),
                             {{QStringLiteral("Process Name"), 2000},
                              {QStringLiteral("Triff Classification Code"), 2000},
                              {QStringLiteral("Process Code"), 100}});
    if (chosen())
        txtprocessname->setText(run::HelpResult.value(1));
    TXTREMARK->SetFocus();
}

void frm57A4::ledgerLookup()
{
    try {
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(
            QStringLiteral("select p.partyName, p.Partycode, p.city, g.groupname from PartyMaster p join GroupMaster g "
                           "on p.GROUPCODE=g.GROUPCODE where g.GROUPNAME='Sales Accounts'"),
            {{QStringLiteral("Ledger Name"), 5000},
             {QStringLiteral("Party Code"), 0},
             {QStringLiteral("City"), 3000},
             {QStringLiteral("group Name"), 3000}});
        if (chosen())
            cmbTax1->setText(rt::Trim(run::HelpResult.at(0)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frm57A4::findPartyLookup()
{
    try {
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName, Partycode, city from PartyMaster"),
                                 {{QStringLiteral("Party Name"), 5000},
                                  {QStringLiteral("Party Code"), 0},
                                  {QStringLiteral("City"), 3000}});
        if (chosen())
            cmbsubname->setText(rt::Trim(run::HelpResult.at(0)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The keyboard chain -----------------------------------------------------------------------

void frm57A4::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        const bool lookup = field == txtcustname || field == txtvehicleno || field == txtprocessname;
        if (lookup) {
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            if (field == txtcustname && EditMode && m_quoted)
                return;   // the returns name this sub-contractor
            if (field == txtcustname)
                partyLookup();
            else if (field == txtvehicleno)
                vehicleLookup(false);
            else
                tariffLookup();
            return;
        }
        if (field == txtDelirvNote && KeyAscii == CtrlS) {
            KeyAscii = 0;
            Command1_Click(0);
            return;
        }
        if (KeyAscii != forms::vbKeyReturn)
            return;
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
        const std::pair<forms::Control *, forms::Control *> enter[] = {
            {TXTREMARK, BILLNO},         {BILLNO, txtpo},           {txtnoofbox, txtDelirvNote},
            {txttotalqty, txtpackig},    {txtpackig, txtpackig1},   {txtpackig1, txtpackig2},
            {txtpackig2, txttransport},  {txttransport, Command1[0]}};
        for (const auto &[from, to] : enter)
            if (from == field)
                to->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frm57A4::chainKeyDown(forms::Control *field, int &KeyCode)
{
    const bool forward = KeyCode == forms::vbKeyDown || KeyCode == forms::vbKeyRight;
    const bool back = KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyLeft;
    if (!forward && !back)
        return;
    struct Move {
        forms::Control *field, *next, *previous;
    };
    const Move moves[] = {{txtcustname, txtvehicleno, txtcustname}, {txtvehicleno, txtprocessname, txtcustname},
                          {txtprocessname, TXTREMARK, txtvehicleno}, {TXTREMARK, BILLNO, txtprocessname},
                          {BILLNO, txtpo, TXTREMARK},                {txtpo, fa, BILLNO},
                          {txtDelirvNote, txttotalqty, txtnoofbox},  {txttotalqty, txtpackig, txtDelirvNote},
                          {txtpackig, txtpackig1, txttotalqty},      {txtpackig1, txtpackig2, txtpackig},
                          {txtpackig2, txttransport, txtpackig1},    {txttransport, Command1[0], txtpackig2}};
    for (const Move &m : moves) {
        if (m.field != field)
            continue;
        KeyCode = 0;
        (forward ? m.next : m.previous)->SetFocus();
    }
}

// ---- Browsing ---------------------------------------------------------------------------------

void frm57A4::browseChallan(int step)
{
    try {
        data::Connection &cn = run::CompanyConnection();
        if (step < 0) {
            Frame1->setVisible(false);
            if (txtchlnno->Text().isEmpty())
                txtchlnno->setText(rt::CStr(
                    cn.scalar(QStringLiteral("select max(chlnno) ") + kYearChallans + QStringLiteral(" and PENDINGNEXTYEAR='REG'"),
                              yearChallanParams())
                        .toDoubleOr(0)));
        }
        const double number = rt::Val(txtchlnno->Text());
        auto entryOf = [&](double n) {
            data::Params p = yearChallanParams();
            p.push_back(n);
            return std::int32_t(
                cn.scalar(QStringLiteral("select ENTRYNO ") + kYearChallans + QStringLiteral(" and chlnno=? order by ENTRYNO"), p)
                    .toDoubleOr(0));
        };
        if (entryOf(number) == 0)
            return;   // a number no stored challan carries
        const std::int32_t target = entryOf(number + step);
        if (target != 0)
            showrecord(target);
        else
            MsgBox(QStringLiteral("end the record"), forms::vbOKOnly);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

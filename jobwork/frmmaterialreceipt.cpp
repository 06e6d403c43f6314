#include "jobwork/frmmaterialreceipt.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "common/documents.h"
#include "common/strictreads.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 15100;
constexpr double DesignHeight = 10300;

constexpr double GridWidths[frmMaterialReceipt::GridColumns] = {705,  2835, 3495, 1275, 990,  960,
                                                                1155, 1620, 1830, 1080, 1080, 1080};
const char *const GridCaptions[frmMaterialReceipt::GridColumns] = {
    "Sr.no", "Part No.", "Description", " Qty", "weight", "ProdCode", "Rate", "Amount", "challan no & DT",
    "Process", "Size", ""};

// The system colour of tooltip backgrounds.
constexpr std::uint32_t TooltipBack = 0x80000018u;

} // namespace

frmMaterialReceipt::frmMaterialReceipt() : ChallanScreen(QStringLiteral("frmMaterialReceipt")) {}

void frmMaterialReceipt::CreateControls()
{
    designWindow(QStringLiteral("Material Receipt"), DesignWidth, DesignHeight);
    makeHeading(Label10, QStringLiteral("Label10"), QStringLiteral("MATERIAL RECEIPT ENTRY For Labour charge"), 120,
                780, 7000);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 9000);
    Frame1->setBorderStyle(0);
    buildHeader();
    buildDetail();
    buildFind();
    attachKeys();
}

void frmMaterialReceipt::buildHeader()
{
    make(frmHeader, QStringLiteral("frmHeader"), Frame1);
    frmHeader->Move(60, 60, DesignWidth - 360, 1300);
    struct Place {
        const char *label;
        double labelLeft, labelWidth, left, width;
    };
    auto box = [this](auto *&slot, const char *name, const Place &p, double top) {
        labelledBox(slot, frmHeader, name, p.label, p.labelLeft, p.labelWidth, p.left, p.width, top);
    };
    box(cmbname, "cmbname", {"Customer Name", 120, 1450, 1600, 3500}, 250);
    box(txtdcno, "txtdcno", {"GIN NO", 5250, 750, 6050, 1000}, 250);
    box(DTPicker1, "DTPicker1", {"GIN Date", 7200, 900, 8150, 1550}, 250);
    box(cmbpo, "cmbpo", {"PO No", 9850, 600, 10500, 1400}, 250);
    box(DTPicker5, "DTPicker5", {"PO Date", 12050, 800, 12900, 1550}, 250);
    box(txtchallanno, "txtchallanno", {"Challan No", 120, 1450, 1600, 1700}, 780);
    box(DTPicker4, "DTPicker4", {"Challan Date", 3450, 1200, 4700, 1550}, 780);
    box(cmbprocess, "cmbprocess", {"Process", 6400, 800, 7250, 2300}, 780);
    box(txtdono, "txtdono", {"DO No", 9700, 650, 10400, 1100}, 780);
    box(txtvehno, "txtvehno", {"Vehicle No", 11650, 1050, 12750, 1700}, 780);
    cmbpo->setMaxLength(20);
    txtchallanno->setMaxLength(20);
    txtdono->setMaxLength(15);
    // Never shown: it carries a loaded receipt's billable flag through an edit.
    titled(Check1, "Check1", frmHeader, "Billable", {12700, 1000, 1200, 250});
    Check1->setVisible(false);
    make(txtentryno, QStringLiteral("txtentryno"), frmHeader);
    txtentryno->setVisible(false);
}

void frmMaterialReceipt::buildDetail()
{
    make(frmDetail, QStringLiteral("frmDetail"), Frame1);
    frmDetail->Move(60, 1440, DesignWidth - 360, 7440);
    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 240, DesignWidth - 600, 5700);
    designLineGrid(*fa, {.columns = GridColumns,
                         .captions = GridCaptions,
                         .widths = GridWidths,
                         .hidden = {ColSrNo, ColWeight, ColProdCode, ColChallan, ColProcess},
                         .partNo = ColPartNo,
                         .description = ColDescription,
                         .back = TooltipBack});
    make(txtAdd, QStringLiteral("txtAdd"), frmDetail);
    designFloatingBox(*txtAdd, 800, 6000, 2000);

    caption(QStringLiteral("txtremark"), frmDetail, 120, 6120, 1000);
    make(TXTREMARK, QStringLiteral("TXTREMARK"), frmDetail);
    TXTREMARK->setMultiLine(true);
    TXTREMARK->setMaxLength(800);
    TXTREMARK->Move(1200, 6080, 8000, 1000);
}

void frmMaterialReceipt::buildFind()
{
    makeFindFrame(Frame3, QStringLiteral("Frame3"), DesignWidth - 240, 9000);
    findRanges(Combo2, Combo3, DTPicker2, DTPicker3,
               {{"Combo2", "From GIN No"}, {"Combo3", "To GIN No"}, {"DTPicker2", "From GIN Date"},
                {"DTPicker3", "To GIN Date"}});
    findCriterion(cmbsubname, "cmbsubname", "Customer Name", 120, 730, 5100);
    findCriterion(txtbill, "txtbill", "Bill No", 7080, 730);
    makeFindButtons("CANCEL", 700, false, true);
    make(Label3, QStringLiteral("Label3"), Frame3);
    Label3->Move(120, 1220, 4000, 285);
    makeFindList(MSFlexGrid2, 1560, DesignWidth - 480, 7300, 1,
                 QStringLiteral(" |< GIN No |< GIN Date |  Challan No |<Challan Date |< Customer Name                  "
                                "             |< Do No |<User Name"));
    // The dates need more room than their captions give.
    MSFlexGrid2->setColWidth(2, 1250);
    MSFlexGrid2->setColWidth(4, 1350);
}

void frmMaterialReceipt::attachKeys()
{
    attachChain({cmbname, cmbpo, txtchallanno, cmbprocess, txtdono, txtvehno, TXTREMARK},
                [this](forms::Control *f, int &k) { chainKeyPress(f, k); },
                [this](forms::Control *f, int &k) { chainKeyDown(f, k); });
    for (forms::DTPicker *picker : {DTPicker5, DTPicker4})
        picker->KeyPress = [this, picker](int &k) { chainKeyPress(picker, k); };

    attachLineGrid(*fa, ColPartNo, ColDescription, [this](int r) { itemPick(r); }, TooltipBack);
    fa->AfterEdit = [this](int r, int) { gridAfterEdit(r); };
    fa->KeyDown = [this](int &k, int s) { gridKeyDown(k, s); };
    fa->KeyPress = [this](int &k) { gridKeyPress(k); };
    attachFloatingBox(*txtAdd, *fa, ColSize);
    attachFindKeys(*cmbsubname, {Combo2, Combo3, cmbsubname, txtbill});
}

// Only a missing row or column reads as off: a switch that could not be read fails what reads it.
QString frmMaterialReceipt::setting(const char *column) const { return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column)); }

QString frmMaterialReceipt::yearFilter() const
{
    return QStringLiteral("entrytype='Material Receipt' and invtype='MR' and chlndt>=? and chlndt<=?");
}

data::Params frmMaterialReceipt::yearParams() const
{
    return {run::YearStartDate.datePart(), run::YearEndDate.datePart()};
}

std::int32_t frmMaterialReceipt::proposedNumber(data::Connection &cn) const
{
    return documents::NextDocumentNumber(cn, QStringLiteral("Material Receipt"), QStringLiteral("MR"),
                                       run::YearStartDate, run::YearEndDate);
}

void frmMaterialReceipt::Form_Load()
{
    try {
        PrepareForm(*this);
        AddMode = EditMode = false;
        DTPicker1->setValue(rt::Variant(rt::Today()));
        DTPicker4->setValue(rt::Variant(rt::Today()));
        DTPicker5->setValue(rt::Variant(rt::Today()));
        FillCombo(*cmbprocess, QStringLiteral("select processname from ProcessMaster"), QStringLiteral("processname"));
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        AllPartiesLookup = setting("chkallparty") == QLatin1String("Y");
        lockNumberBox(*txtdcno);
        FillGirdCombo();
        entry::showBrowse(Command1, {1, 2});
        enabletext(false);
        openDrillDown(QStringLiteral("MR"), [this](double entry) { showEntry(entry); });
        fillFindRange(*Combo2, *Combo3,
                      QStringLiteral("select distinct chlnno from InvHead where invtype='MR' and "
                                     "entrytype='Material Receipt' and chlndt<=? order by chlnno"),
                      {run::YearEndDate.datePart()});
        findMonth(*DTPicker2, *DTPicker3);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmMaterialReceipt::enabletext(bool on)
{
    frmHeader->setEnabled(on);
    frmDetail->setEnabled(on);
}

void frmMaterialReceipt::cleartext()
{
    eachStep({[this] {
                  cmbname->setText(QString());
                  txtdcno->setText(QString());
                  txtentryno->setText(QString());
              },
              [this] { DTPicker1->setValue(rt::Variant(rt::Today())); },
              [this] { TXTREMARK->setText(QString()); },
              [this] {
                  DTPicker4->setValue(rt::Variant(rt::Today()));
                  DTPicker5->setValue(rt::Variant(rt::Today()));
              },
              [this] { txtvehno->setText(QString()); },
              [this] { Check1->setValue(forms::vbUnchecked); },
              [this] {
                  cmbpo->setText(QString());
                  txtdono->setText(QString());
                  txtchallanno->setText(QString());
                  cmbprocess->setText(QString());
              },
              [this] {
                  fa->setRows(fa->FixedRows());
                  fa->setRows(fa->FixedRows() + 1);
              },
              [this] {
                  if (Command1[0]->isEnabled() && Command1[0]->Caption() == QLatin1String("SAVE"))
                      Command1[0]->SetFocus();
              }});
}

void frmMaterialReceipt::FillGirdCombo()
{
    try {
        fa->setColComboList(ColProcess, comboList(QStringLiteral("select processname from ProcessMaster")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Toolbar ----------------------------------------------------------------------------------

void frmMaterialReceipt::toolbarAdd()
{
    // A receipt shown by the find list or left by a refused delete is on the screen in browse
    // mode: a new receipt must not take over its lines.
    cleartext();
    enabletext(true);
    AddMode = true;
    EditMode = false;
    ADDCLICK();
    cmbname->SetFocus();
    // A proposal: the save takes it again inside its write when numbering is automatic.
    m_proposedNumber = proposedNumber(run::CompanyConnection());
    txtdcno->setText(QString::number(m_proposedNumber));
}

void frmMaterialReceipt::toolbarSave()
{
    if (!saveAndSay(QStringLiteral("Save Record"), QStringLiteral("GIN"), *txtdcno, true))
        return;
    cleartext();
    CANCELCLICK();
    enabletext(false);
}

void frmMaterialReceipt::toolbarView()
{
    showFindFrame(true);
    fillGrid();
    entry::showFindingWithView(Command1);
}

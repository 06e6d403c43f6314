#include "jobwork/frmdeliverychallan.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 15360;
constexpr double DesignHeight = 10300;

constexpr double GridWidths[FRMDELIVERYCHALLAN::GridColumns] = {360,  2070, 3030, 750,  615,  900,  720,
                                                                1650, 1035, 1455, 1650, 1080, 1080, 1080};
const char *const GridCaptions[FRMDELIVERYCHALLAN::GridColumns] = {
    "Sr.no", "Part No", "Description", "Qty", "Size", "unit", "Weight", "process", "Rate", "Amount", "Challan no",
    "Gin no", "Gin Date", ""};

} // namespace

FRMDELIVERYCHALLAN::FRMDELIVERYCHALLAN() : EntryScreen(QStringLiteral("FRMDELIVERYCHALLAN")) {}

void FRMDELIVERYCHALLAN::CreateControls()
{
    setCaption(QStringLiteral("Delivery Challan"));
    setDesignSize(DesignWidth, DesignHeight);
    makeToolbar(DesignWidth, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1210, .width = 1150});
    makeHeading(Label10, QStringLiteral("Label10"), QStringLiteral("DELIVERY CHALLAN"), 120, 780, 7000);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 9000);
    buildHeader();
    buildFind();
    attachKeys();
}

void FRMDELIVERYCHALLAN::buildHeader()
{
    auto box = [this](auto *&slot, const char *name, const char *label, double labelLeft, double labelWidth,
                      double left, double width, double top) {
        caption(QString::fromLatin1(label), Frame1, labelLeft, top + 40, labelWidth);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(left, top, width, 330);
    };
    box(txtdcno, "txtdcno", "DC NO", 120, 800, 950, 1100, 250);
    box(DTPicker1, "DTPicker1", "DC Date", 2250, 850, 3150, 1550, 250);
    box(cmbname, "cmbname", "Party  Name", 4950, 1150, 6150, 4600, 250);
    box(txtpo, "txtpo", "Po No", 11000, 650, 11700, 2000, 250);
    box(dtppo, "dtppo", "PO Date", 120, 800, 950, 1550, 700);
    box(txtchallanno, "txtchallanno", "Challan No", 2700, 1050, 3800, 2000, 700);
    box(txtvehno, "txtvehno", "Vehicle No", 6050, 1050, 7150, 2300, 700);
    txtpo->setMaxLength(50);
    txtchallanno->setMaxLength(50);

    make(fa, QStringLiteral("fa"), Frame1);
    fa->Move(120, 1200, DesignWidth - 480, 6300);
    fa->setCols(GridColumns);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setRows(2);
    fa->setEditable(grid::flexEDKbdMouse);
    fa->setAllowUserResizing(1);
    for (int c = 0; c < GridColumns; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(GridCaptions[c]));
        fa->setColWidth(c, GridWidths[c]);
    }
    fa->setColHidden(ColSrNo, true);
    fa->setColHidden(ColGinDate, true);
    fa->setColAlignment(ColPartNo, grid::flexAlignLeftCenter);
    fa->setColAlignment(ColDescription, grid::flexAlignLeftCenter);

    make(txtAdd, QStringLiteral("txtAdd"), Frame1);
    txtAdd->setMultiLine(true);
    txtAdd->setMaxLength(255);
    txtAdd->Move(6000, 2600, 4500, 1500);
    txtAdd->setVisible(false);

    caption(QStringLiteral("TXTREMARK"), Frame1, 120, 7700, 1100);
    make(TxtREMARK, QStringLiteral("TxtREMARK"), Frame1);
    TxtREMARK->setMultiLine(true);
    TxtREMARK->setMaxLength(255);
    TxtREMARK->Move(1300, 7650, 8000, 900);
    make(txtentryno, QStringLiteral("txtentryno"), Frame1);
    txtentryno->setVisible(false);
}

void FRMDELIVERYCHALLAN::buildFind()
{
    make(Frame3, QStringLiteral("Frame3"));
    Frame3->Move(120, 1140, DesignWidth - 240, 9000);
    Frame3->setBackColor(0x8000000Fu);   // it stands over the entry
    Frame3->setVisible(false);
    auto criterion = [this](auto *&slot, const char *name, const char *label, double left, double top) {
        caption(QString::fromLatin1(label), Frame3, left, top + 40, 1500);
        make(slot, QString::fromLatin1(name), Frame3);
        slot->Move(left + 1550, top, 1800, 330);
    };
    criterion(Combo2, "Combo2", "From DC No", 120, 250);
    criterion(Combo3, "Combo3", "To DC No", 3600, 250);
    criterion(DTPicker2, "DTPicker2", "From DC Date", 7080, 250);
    criterion(DTPicker3, "DTPicker3", "To DC Date", 10560, 250);
    criterion(cmbsubname, "cmbsubname", "Party Name", 120, 730);
    cmbsubname->Move(1670, 730, 5100, 330);
    criterion(txtveh, "txtveh", "Vehicle No", 7080, 730);
    for (const auto &[index, label] : {std::pair{6, "SEARCH"}, std::pair{7, "Close"}}) {
        forms::CommandButton *button = make(Command1, index, QStringLiteral("Command1"), Frame3);
        button->setCaption(QString::fromLatin1(label));
        button->Move(index == 6 ? 10560 : 12000, 700, 1200, 400);
        button->setVisible(false);
        button->Click = [this, i = index] { Command1_Click(i); };
    }
    make(Label3, QStringLiteral("Label3"), Frame3);
    Label3->Move(120, 1220, 4000, 285);
    make(MSFlexGrid2, QStringLiteral("MSFlexGrid2"), Frame3);
    MSFlexGrid2->Move(120, 1560, DesignWidth - 480, 7300);
    MSFlexGrid2->setFixedCols(1);
    MSFlexGrid2->setFormatString(QStringLiteral(
        " |< DC No | DC Date |< Customer partyname                        |< Vehicle No |< User Name "));
    const double widths[] = {1000, 1500, 5500, 1000, 1000};
    for (int c = 1; c <= 5; ++c)
        MSFlexGrid2->setColWidth(c, widths[c - 1]);
}

void FRMDELIVERYCHALLAN::attachKeys()
{
    attachChain({cmbname, txtpo, txtchallanno, txtvehno, TxtREMARK},
                [this](forms::Control *f, int &k) { chainKeyPress(f, k); },
                [this](forms::Control *f, int &k) { chainKeyDown(f, k); });
    dtppo->KeyPress = [this](int &k) { chainKeyPress(dtppo, k); };

    fa->CellButtonClick = [this](int r, int) { itemPick(r); };
    fa->KeyPressEdit = [this](int, int c, int &k) {
        if (c == ColPartNo || c == ColDescription)
            k = 0;
    };
    fa->AfterEdit = [this](int r, int) { gridAfterEdit(r); };
    fa->KeyDown = [this](int &k, int s) { gridKeyDown(k, s); };
    fa->KeyPress = [this](int &k) { GridEnterNavigation(*fa, std::int16_t(k)); };
    txtAdd->KeyDown = [this](int &k, int) { sizeBoxKeyDown(k); };
    txtAdd->MouseDown = [this](int button, int, double x, double y) {
        if (button == forms::vbLeftButton)
            DragFloatingBox(*txtAdd, x, y);
    };

    cmbsubname->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        findPartyLookup();
    };
    forms::KeyChain({Combo2, Combo3, cmbsubname, txtveh}).attachFocusColours();
    MSFlexGrid2->Click = [this] { MSFlexGrid2->setAllowUserResizing(1); };
    MSFlexGrid2->DblClick = [this] { findListChoose(); };
    MSFlexGrid2->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            findListChoose();
    };
}

QString FRMDELIVERYCHALLAN::setting(const char *column) const
{
    const QString name = QString::fromLatin1(column);
    return GetTextValue(QStringLiteral("select %1 from Utility").arg(data::Connection::quoteName(name)), name);
}

void FRMDELIVERYCHALLAN::Form_Load()
{
    try {
        PrepareForm(*this);
        AddMode = EditMode = false;
        for (forms::DTPicker *d : {DTPicker1, DTPicker2, DTPicker3, dtppo})
            d->setValue(rt::Variant(rt::Today()));
        entry::showBrowse(Command1, {1, 2});
        enabletext(false);
        const bool autoNumber = setting("invno") == QLatin1String("Y");
        txtdcno->setLocked(autoNumber);
        if (!autoNumber)
            txtdcno->setEnabled(true);
        FillGirdCombo();
        fa->setColComboList(ColPartNo, QStringLiteral("..."));
        AllPartiesLookup = setting("chkallparty") == QLatin1String("Y");
        txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
        if (run::DrillDownNumber != 0 && run::DrillDownType == QLatin1String("SUBCDC")) {
            cleartext();
            enabletext(true);
            EditMode = true;
            AddMode = false;
            ADDCLICK();
            txtentryno->setText(rt::CStr(run::DrillDownNumber));
            showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {rt::Val(txtentryno->Text())});
            Command1[2]->setEnabled(true);
        }
        const QString numbers = QStringLiteral("select distinct chlnno from InvHead where entrytype='DC' and "
                                               "invtype='SUBCDC' and chlndt<=? order by chlnno");
        FillCombo(*Combo2, numbers, QStringLiteral("chlnno"), {run::YearEndDate.datePart()});
        FillCombo(*Combo3, numbers, QStringLiteral("chlnno"), {run::YearEndDate.datePart()});
        DTPicker2->setValue(rt::Variant(run::MonthStartDate));
        DTPicker3->setValue(rt::Variant(run::MonthEndDate));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMDELIVERYCHALLAN::Form_Resize() { ResizeFormControls(*this); }

void FRMDELIVERYCHALLAN::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    if (Command1[0] && Command1[0]->isEnabled())
        Command1[0]->SetFocus();
}

void FRMDELIVERYCHALLAN::enabletext(bool on) { Frame1->setEnabled(on); }

void FRMDELIVERYCHALLAN::cleartext()
{
    // Each step on its own: one that fails leaves the others to run.
    auto step = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const rt::Error &) {
        }
    };
    step([this] { cmbname->setText(QString()); });
    step([this] { txtdcno->setText(QString()); });
    step([this] { txtentryno->setText(QString()); });
    step([this] { txtvehno->setText(QString()); });
    step([this] { txtchallanno->setText(QString()); });
    step([this] { txtpo->setText(QString()); });
    step([this] { TxtREMARK->setText(QString()); });
    step([this] { DTPicker1->setValue(rt::Variant(rt::Today())); });
    step([this] {
        fa->setRows(1);
        fa->setRows(2);
    });
}

void FRMDELIVERYCHALLAN::ADDCLICK()
{
    try {
        entry::showEntry(Command1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMDELIVERYCHALLAN::CANCELCLICK()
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

void FRMDELIVERYCHALLAN::FillGirdCombo()
{
    try {
        auto list = [](const QString &sql) {
            OpenSharedRecordset(sql);
            QStringList names;
            for (data::Recordset &rs = *run::SharedRecordset; !rs.EOF(); rs.MoveNext())
                names << rs.value(0).toStringOr();
            return names.join(QLatin1Char('|'));
        };
        fa->setColComboList(ColUnit, list(QStringLiteral("select unitname from UnitMaster")));
        fa->setColComboList(ColProcess, list(QStringLiteral("select ProcessName from ProcessMaster")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMDELIVERYCHALLAN::showFindFrame(bool shown)
{
    Frame3->setEnabled(shown);
    Frame3->setVisible(shown);
}

// ---- Toolbar ----------------------------------------------------------------------------------

void FRMDELIVERYCHALLAN::toolbarAdd()
{
    enabletext(true);
    EditMode = false;
    AddMode = true;
    txtAdd->setVisible(setting("stopscreen") == QLatin1String("Y"));
    cleartext();
    ADDCLICK();
    cmbname->SetFocus();
    // A proposal: the save takes the number again inside its write.
    txtdcno->setText(QString::number(jobwork::NextDeliveryChallanNumber(run::CompanyConnection())));
}

void FRMDELIVERYCHALLAN::toolbarSave()
{
    const entry::Saved outcome =
        saveEntry([this] { return saverecord(); },
                  {.question = QString(), .saved = QString(), .failed = QStringLiteral("Unable To Update Record")});
    if (outcome != entry::Saved::Yes)
        return;   // a refusal or a failure keeps the entry as it was typed
    const bool added = AddMode;
    MsgBox(QStringLiteral("DC No ") + rt::CStr(rt::Val(txtdcno->Text())) +
               (added ? QStringLiteral(" Added Successfully") : QStringLiteral(" Updated Successfully")),
           forms::vbInformation);
    printdc();
    CANCELCLICK();
    enabletext(false);
    if (added)
        txtdcno->setText(QString::number(jobwork::NextDeliveryChallanNumber(run::CompanyConnection())));
}

void FRMDELIVERYCHALLAN::toolbarEdit()
{
    enabletext(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
    cmbname->SetFocus();
}

void FRMDELIVERYCHALLAN::toolbarView()
{
    showFindFrame(true);
    fillGrid();
    Command1[3]->setEnabled(true);
    Command1[4]->setEnabled(true);
    Command1[0]->setEnabled(false);
    entry::showCancel(Command1);
    Combo2->SetFocus();
}

void FRMDELIVERYCHALLAN::toolbarPrint() { printdc(); }

void FRMDELIVERYCHALLAN::toolbarCancel()
{
    cleartext();
    AddMode = EditMode = false;
    enabletext(false);
    CANCELCLICK();
    Frame3->setVisible(false);
}

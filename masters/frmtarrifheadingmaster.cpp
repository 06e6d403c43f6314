#include "masters/frmtarrifheadingmaster.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "masters/inuse.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <type_traits>

namespace {

const QString HeadingSql = QStringLiteral("select * from ChptMast where ChptCode=?");
const QString ListColumns = QStringLiteral("select ChptCode,TarrifNo,ChptName from chptMast");
const QString UnitCodeSql = QStringLiteral("select UnitCode from UnitMaster where UnitName=?");


} // namespace

frmTarrifHeadingMaster::frmTarrifHeadingMaster() : EntryScreen(QStringLiteral("frmTarrifHeadingMaster")) {}

void frmTarrifHeadingMaster::CreateControls()
{
    setCaption(QStringLiteral("Tarrif Heading Master"));
    setDesignSize(11400, 7200);

    makeToolbar(11400, {{0, "ADD"}, {1, "EDIT/LIST"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}});
    Command1[2]->setEnabled(false);
    makeHeading(lblTitle, QStringLiteral("lblTitle"), QStringLiteral("TARRIF HEADING "), 120, 780, 5000);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 5400, 5700);
    double top = 240;
    auto field = [&](auto *&slot, const char *name, const char *label, int maxLength) {
        caption(QString::fromLatin1(label), Frame1, 120, top, 2400);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(2600, top, 2600, 315);
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(*slot)>, forms::TextBox>)
            slot->setMaxLength(maxLength);
        top += 420;
    };
    field(txttarrifno, "txttarrifno", "Tarrif Heading No.", 10);
    field(txtChptName, "txtChptName", "Name of Excisable Commodity", 50);
    field(txtNotNo, "txtNotNo", "Exemption Notification No.", 30);
    field(cmbUnit, "cmbUnit", "Unit", 0);
    field(txtExcise, "txtExcise", "Excise %", 5);
    field(txtEdCess, "txtEdCess", "Ed. Cess %", 5);
    field(txtHedCess, "txtHedCess", "H.Ed.Cess %", 5);
    make(chkexcise, QStringLiteral("chkexcise"), Frame1);
    chkexcise->setCaption(QStringLiteral("opening-closing not nil"));
    chkexcise->Move(2600, top, 2600, 315);
    int tab = 0;
    for (forms::Control *c : std::initializer_list<forms::Control *>{txttarrifno, txtChptName, txtNotNo, cmbUnit, txtExcise,
                                                                     txtEdCess, txtHedCess, chkexcise})
        c->setTabIndex(tab++);
    Frame1->setEnabled(false);

    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(5640, 1140, 5640, 5700);
    caption(QStringLiteral("Search"), Frame2, 120, 240, 900);
    make(txtSearch, QStringLiteral("txtSearch"), Frame2);
    txtSearch->Move(1060, 240, 4400, 315);
    txtSearch->Change = [this] { txtSearch_Change(); };
    make(MSFlexGrid2, QStringLiteral("MSFlexGrid2"), Frame2);
    MSFlexGrid2->Move(120, 660, 5400, 4900);
    MSFlexGrid2->setCols(3);
    MSFlexGrid2->setRows(1);
    MSFlexGrid2->setFixedRows(1);
    MSFlexGrid2->setFixedCols(0);
    MSFlexGrid2->setSelectionMode(grid::flexSelectionByRow);
    const struct { const char *heading; double width; } columns[] = {{"Code", 800}, {"Tarrif No.", 1500}, {"Name", 2900}};
    for (int c = 0; c < 3; ++c) {
        MSFlexGrid2->setTextMatrix(0, c, QString::fromLatin1(columns[c].heading));
        MSFlexGrid2->setColWidth(c, columns[c].width);
    }
    MSFlexGrid2->DblClick = [this] { MSFlexGrid2_DblClick(); };
    MSFlexGrid2->KeyPress = [this](int &KeyAscii) { MSFlexGrid2_KeyPress(KeyAscii); };
    Frame2->setEnabled(false);
}

void frmTarrifHeadingMaster::Form_Load()
{
    try {
        FillCombo(*cmbUnit, QStringLiteral("select * from UnitMaster"), QStringLiteral("UnitName"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Toolbar ---------------------------------------------------------------------------------

void frmTarrifHeadingMaster::toolbarCancel()
{
    CANCELCLICK();
    Frame2->setEnabled(false);
}

void frmTarrifHeadingMaster::toolbarAdd()
{
    Frame1->setEnabled(true);
    cleartext();
    AddMode = true;
    EditMode = false;
    txttarrifno->SetFocus();
    ADDCLICK();
}

void frmTarrifHeadingMaster::toolbarSave() { saveThenBrowse([this] { return savrecord(); }); }

void frmTarrifHeadingMaster::toolbarEdit()
{
    FrmFindWindow().ShowHelp(ListColumns, {{QStringLiteral("Chpt Code"), 1000},
                                           {QStringLiteral("TarrifNo"), 3000},
                                           {QStringLiteral("Chpt Name"), 2000}});
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    Frame1->setEnabled(true);
    ADDCLICK();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    EditMode = true;
    AddMode = false;
    CurrentCode = rt::CInt(rt::Variant(run::HelpResult.at(0)));
    showrecord(HeadingSql, {CurrentCode});
    txttarrifno->SetFocus();
}

void frmTarrifHeadingMaster::toolbarDelete()
{
    // Beside other desks' saves: one desk at a time changes this master (its table's lock); a
    // delete holds the row first, so the saves naming it end before its checks, and later ones find
    // it gone.
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        LockNumbering(cn, QStringLiteral("ChptMast"));
        references::HoldForDelete(references::Kind::TariffHeading, CurrentCode, cn);
        if (masters::TariffHeadingInUse(cn, CurrentCode))
            return entry::usedInDocumentText();
        cn.execute(QStringLiteral("delete from ChptMast where ChptCode=?"), {CurrentCode});
        return std::nullopt;
    });
}

void frmTarrifHeadingMaster::toolbarView()
{
    entry::showSearching(Command1, *Frame1, *Frame2, *txtSearch);
    txtSearch_Change();
}

void frmTarrifHeadingMaster::toolbarPrint()
{
    entry::printReport(QStringLiteral("rptTarrifHeadingMaster.rpt"), QStringLiteral("Tarrif Heading Master"));
}

void frmTarrifHeadingMaster::CANCELCLICK() { browse({2}, Frame1); }

void frmTarrifHeadingMaster::cleartext()
{
    for (forms::TextBox *t : {txttarrifno, txtChptName, txtNotNo, txtEdCess, txtExcise, txtHedCess})
        t->setText(QString());
    cmbUnit->setText(QString());
}

// ---- Record ----------------------------------------------------------------------------------

bool frmTarrifHeadingMaster::validate()
{
    try {
        const struct { forms::Control *focus; QString typed; const char *message; } required[] = {
            {txttarrifno, txttarrifno->Text(), "Please Enter Tarrif Heading No."},
            {txtExcise, txtExcise->Text(), "Please Enter Excise"},
            {txtEdCess, txtEdCess->Text(), "Please Enter Ed. Cess"},
            {txtHedCess, txtHedCess->Text(), "Please Enter H.Ed.Cess"},
        };
        for (const auto &r : required) {
            if (r.typed.isEmpty())
                return entry::refuseEntry(QString::fromLatin1(r.message), r.focus);
        }
        if (cmbUnit->Text().isEmpty() || !ComboContainsText(*cmbUnit))
            return entry::refuseEntry(QStringLiteral("Please Select Unit From List"), cmbUnit);
        if (AddMode) {
            const double unit = GetNumberValue(UnitCodeSql, QStringLiteral("UnitCode"), {cmbUnit->Text()});
            if (RecordExists(QStringLiteral("select ChptCode from ChptMast where TarrifNo=? and unitcode=?"),
                             {txttarrifno->Text(), unit}))
                return entry::refuseEntry(QStringLiteral("Duplicate Tarrif No.! Please Enter Another Tarrif No."),
                                                 txttarrifno);
        }
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

entry::Fields frmTarrifHeadingMaster::fields() const
{
    const auto rate = [](const char *column, forms::TextBox *box) {
        return entry::Field::shownOnly(column, box, entry::As::NumberOrZero);
    };
    return {{"TarrifNo", txttarrifno, entry::As::Text, entry::As::Trimmed},
            {"ChptName", txtChptName, entry::As::Text, entry::As::Trimmed},
            {"NotNo", txtNotNo, entry::As::Text, entry::As::Trimmed},
            {"UnitCode", cmbUnit,
             entry::lookup(QStringLiteral("select UnitName from UnitMaster where UnitCode=?"), QStringLiteral("UnitName"))},
            rate("edcess", txtEdCess),
            rate("cenvat", txtExcise),
            rate("hedecess", txtHedCess),
            {"EXCISE", chkexcise, entry::As::TickIfOne}};
}

bool frmTarrifHeadingMaster::savrecord()
{
    std::int16_t code = CurrentCode;
    const bool saved = writeRecord([&](data::Connection &cn) {
        LockNumbering(cn, QStringLiteral("ChptMast"));
        // The code of a new heading is taken inside the write, so two desks never share one.
        if (AddMode)
            code = rt::CInt(rt::Variant(GetNextNumber(QStringLiteral("Select Max(ChptCode) from chptmast"))));
        // A rate must be a number: anything else fails the save.
        const auto rate = [](forms::TextBox *box) { return rt::CDbl(rt::Variant(box->Text())); };
        entry::Fields row = fields();
        row.insert(row.end(), {{"clientcode", run::CompanyCode},
                               {"UnitCode", int(GetNumberValue(UnitCodeSql, QStringLiteral("UnitCode"), {cmbUnit->Text()}))},
                               {"cenvat", rate(txtExcise)},
                               {"hedecess", rate(txtHedCess)},
                               {"edcess", rate(txtEdCess)},
                               {"usercode", run::LoginUserId}});
        // An edit of a heading deleted meanwhile on another desk fails.
        entry::writeRow(cn, QStringLiteral("ChptMast"), {QStringLiteral("ChptCode"), code}, row, AddMode);
        return rt::Variant(code);
    });
    if (saved)
        CurrentCode = code;
    return saved;
}

void frmTarrifHeadingMaster::showrecord(const QString &query, const data::Params &params) { showFields(query, params, fields()); }

// ---- Search list -----------------------------------------------------------------------------

void frmTarrifHeadingMaster::txtSearch_Change()
{
    try {
        const QString typed = txtSearch->Text();
        if (typed.isEmpty())
            fillGrid(ListColumns + QStringLiteral(" ORDER BY tARRIFNO"));
        else if (rt::IsNumeric(rt::Variant(typed)))
            fillGrid(ListColumns + QStringLiteral(" where TarrifNo like ? escape '\\' order by TarrifNo"),
                     {data::Connection::likePrefix(typed)});
        else
            fillGrid(ListColumns + QStringLiteral(" where ChptName like ? escape '\\' order by ChptName"),
                     {data::Connection::likePrefix(typed)});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmTarrifHeadingMaster::fillGrid(const QString &query, const data::Params &params)
{
    try {
        data::Recordset rs(run::CompanyConnection(), query, params);
        MSFlexGrid2->setRows(1);
        for (; !rs.EOF(); rs.MoveNext()) {
            const int row = MSFlexGrid2->Rows();
            MSFlexGrid2->setRows(row + 1);
            for (int c = 0; c < 3 && c < rs.fieldCount(); ++c)
                MSFlexGrid2->setTextMatrix(row, c, rt::Trim(rs.value(c).toStringOr()));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmTarrifHeadingMaster::MSFlexGrid2_DblClick() { listPick(); }

void frmTarrifHeadingMaster::MSFlexGrid2_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 13)
        listPick();
}

void frmTarrifHeadingMaster::listPick()
{
    try {
        const int row = MSFlexGrid2->Row();
        if (row < MSFlexGrid2->FixedRows() || row >= MSFlexGrid2->Rows() ||
            MSFlexGrid2->TextMatrix(row, MSFlexGrid2->Col()).isEmpty())
            return;
        CurrentCode = rt::CInt(rt::Variant(MSFlexGrid2->TextMatrix(row, 0)));
        showrecord(HeadingSql, {CurrentCode});
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

/*
 * Records how one part on a sub-contractor's outward challan is packed, as a PackHead row with
 * size lines in PackDtl, and lets such entries be found, changed, deleted and printed. Picking a
 * party sets PackPartyCode, which decides the challans offered, and the challan decides the parts
 * offered. PackId is the key that edits, deletes and lines go by, while PackEntryNo is the number
 * the user sees, which restarts with each year. A save passes through validate and saverecord, and
 * writeLines stores the grid under the head's key. The final number is kept in m_saved, since the
 * one proposed by Add may be taken by then.
 */
#include "subcontract/frmoutwardpacking.h"

#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 11400;
constexpr double DesignHeight = 8400;

// Widths and captions share the grid's column index, and showrecord selects the line columns in
// this same order, so the three must be changed together.
const double GridWidths[FrmOutwardPacking::GridColumns] = {735, 2820, 2820, 1005, 1080};
const char *const GridCaptions[FrmOutwardPacking::GridColumns] = {"Sr.No.", "Size 1", "Size 2", "Quantity", "Unit"};

// The company's 57F4 outward challans.
const QString kCompanyChallans = QStringLiteral(
    "from InvHead where entrytype='Outward' and invtype='CO' and clientcode=? and partycode=?");

} // namespace

FrmOutwardPacking::FrmOutwardPacking() : EntryScreen(QStringLiteral("FrmOutwardPacking")) {}

// Builds the controls and connects their handlers. The toolbar indexes given here are the ones
// used on Command1 elsewhere: 0 add, 1 edit, 2 delete, 3 view, 4 print.
void FrmOutwardPacking::CreateControls()
{
    setCaption(QStringLiteral("OutWard Packing Entry"));
    setDesignSize(DesignWidth, DesignHeight);
    makeToolbar(DesignWidth, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}});
    makeHeading(Label10, QStringLiteral("Label10"), QStringLiteral("OUTWARD PACKING ENTRY"), 120, 780, 5000);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 7000);
    make(frmInfo, QStringLiteral("frmInfo"), Frame1);
    frmInfo->Move(60, 60, DesignWidth - 360, 1500);
    // Places a label and its control side by side, the control starting 60 after the label ends.
    // For the party box that is 120 + 1800 + 60 = 1980, and with a width of 3800 it ends at 5780,
    // just short of the pick button at 5900.
    auto box = [this](auto *&slot, const char *name, const char *label, double left, double labelWidth, double width,
                      double top) {
        caption(QString::fromLatin1(label), frmInfo, left, top + 40, labelWidth);
        make(slot, QString::fromLatin1(name), frmInfo);
        slot->Move(left + labelWidth + 60, top, width, 330);
    };
    box(cmbCustName, "cmbCustName", "Sub Contractor Name", 120, 1800, 3800, 200);
    titled(cmdcustname, "cmdcustname", frmInfo, "...", {5900, 200, 450, 330});
    cmdcustname->Click = [this] { partyPick(); };
    box(txtEntryno, "txtEntryno", "Entryno", 6600, 800, 1000, 200);
    box(DtpDate, "DtpDate", "Date", 8600, 500, 1600, 200);
    box(CmbChlnno, "CmbChlnno", "Outword Challan No", 120, 1800, 1500, 700);
    box(CmbPartno, "CmbPartno", "Part No", 3700, 800, 2200, 700);
    box(CmbDescription, "CmbDescription", "Description", 6900, 1000, 2900, 700);
    // The user cannot type the number, because it is proposed on Add and may be replaced during
    // the save.
    txtEntryno->setLocked(true);

    make(FrmDetails, QStringLiteral("FrmDetails"), Frame1);
    FrmDetails->Move(60, 1650, DesignWidth - 360, 5200);
    make(Fa, QStringLiteral("Fa"), FrmDetails);
    Fa->Move(120, 240, 9000, 4800);
    Fa->setCols(GridColumns);
    Fa->setFixedRows(1);
    Fa->setFixedCols(0);
    // One heading row and one blank line to type into; gridAfterEdit adds further lines as they
    // are needed.
    Fa->setRows(2);
    Fa->setEditable(grid::flexEDKbdMouse);
    for (int c = 0; c < GridColumns; ++c) {
        Fa->setTextMatrix(0, c, QString::fromLatin1(GridCaptions[c]));
        Fa->setColWidth(c, GridWidths[c]);
    }
    // The serial is set by code only. A filled serial is what marks a row as a line to be saved,
    // so it must not be typed by hand.
    Fa->setColEditable(ColSrNo, false);
    Fa->AfterEdit = [this](int r, int c) { gridAfterEdit(r, c); };

    make(Frame3, QStringLiteral("Frame3"));
    Frame3->Move(120, 1140, DesignWidth - 240, 7000);
    Frame3->setBackColor(0x8000000Fu);
    // The find panel stays hidden until toolbarView opens it.
    Frame3->setVisible(false);
    auto criterion = [this](auto *&slot, const char *name, const char *label, double left, double top) {
        caption(QString::fromLatin1(label), Frame3, left, top + 40, 1500);
        make(slot, QString::fromLatin1(name), Frame3);
        slot->Move(left + 1550, top, 1500, 330);
    };
    criterion(Combo2, "Combo2", "From Invoice No.", 120, 250);
    criterion(Combo3, "Combo3", "To Invoice No.", 3400, 250);
    criterion(Dtpfrom, "Dtpfrom", "From Date", 120, 700);
    criterion(Dtpto, "Dtpto", "To Date", 3400, 700);
    makeFindButtons(Frame3, 8, "CLOSE", {6800, 250, 1200, 400}, 1400, 0);
    makeFindGrid(MSFlexGrid2, Frame3, {120, 1250, 6000, 5500}, 1);
    MSFlexGrid2->setFormatString(QStringLiteral(" |< Entry No. |< Challan No |< Entry Date"));
    // Column 0 carries the PackId of each row and is hidden by its zero width; findListChoose
    // reads it to open the entry. It has to stay in the list although nobody sees it.
    MSFlexGrid2->setColWidth(0, 0);
    for (int c = 1; c <= 3; ++c)
        MSFlexGrid2->setColWidth(c, 1200);
    MSFlexGrid2->Click = [this] { MSFlexGrid2->setAllowUserResizing(1); };
    MSFlexGrid2->DblClick = [this] { findListChoose(); };

    // Both events lead to the same handler. It clears the two item lists before filling them, so a
    // second run for one choice gives the same lists.
    CmbChlnno->Change = [this] { challanChanged(); };
    CmbChlnno->Click = [this] { challanChanged(); };
}

void FrmOutwardPacking::Form_Load()
{
    try {
        PrepareForm(*this);
        // The search starts out covering the whole working year.
        Dtpfrom->setValue(rt::Variant(run::YearStartDate));
        Dtpto->setValue(rt::Variant(run::YearEndDate));
        OpenSharedRecordset(QStringLiteral("select UnitName from UnitMaster"));
        // The names are joined with a bar, the form the grid's drop-down list expects, for example
        // KGS|NOS. With no units stored, the column keeps plain typing.
        QString units;
        for (data::Recordset &rs = *run::SharedRecordset; !rs.EOF(); rs.MoveNext())
            units += (units.isEmpty() ? QString() : QStringLiteral("|")) + rs.value(0).toStringOr();
        if (!units.isEmpty())
            Fa->setColComboList(ColUnit, units);
        DtpDate->setValue(rt::Variant(rt::Today()));
        // Indexes 1 and 2 are Edit and Delete, the two buttons that findListChoose enables once an
        // entry is on screen.
        entry::showBrowse(Command1, {1, 2});
        AddMode = EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmOutwardPacking::Form_Resize() { ResizeFormControls(*this); }

// Switches only the find panel; the entry boxes and the line grid are not touched.
void FrmOutwardPacking::enabletext(bool on) { Frame3->setEnabled(on); }

void FrmOutwardPacking::cleartext()
{
    txtEntryno->setText(QString());
    CmbPartno->Clear();
    CmbPartno->setText(QString());
    CmbDescription->Clear();
    CmbDescription->setText(QString());
    // Cutting the grid down to its heading first throws away the old lines; the row added next is
    // then a blank one.
    Fa->setRows(Fa->FixedRows());
    Fa->setRows(Fa->FixedRows() + 1);
    // The sub-contractor goes with its name: a new entry needs a new pick.
    cmbCustName->setText(QString());
    PackPartyCode = 0;
    PackId = 0;
}

void FrmOutwardPacking::ADDCLICK() { entry::showEntry(Command1); }

// Goes back to browsing with an empty form. It is also the last step of toolbarCancel and of a
// save the user declines.
void FrmOutwardPacking::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        cleartext();
        AddMode = EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Takes the highest number of the working year plus one: after 41 comes 42, and a year without
// entries gives null, read as 0, so it starts at 1. The company code is not part of the condition,
// so companies in the same database share one series.
std::int32_t FrmOutwardPacking::nextEntryNumber(data::Connection &cn) const
{
    LockNumbering(cn, QStringLiteral("PackHead"));
    return std::int32_t(cn.scalar(QStringLiteral("select max(Entryno) from PackHead where PackDate>=? and PackDate<=?"),
                                  {run::YearStartDate.datePart(), run::YearEndDate.datePart()})
                            .toDoubleOr(0)) +
           1;
}

// ---- Sub-contractor and challan --------------------------------------------------------------

void FrmOutwardPacking::partyPick()
{
    try {
        // Cleared first, so closing the window without a pick is not read as the choice made the
        // time before.
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(
            QStringLiteral("select partyName,Partycode,city from PartyMaster where partytype = 'Sub Contractor'"),
            {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 2000}, {QStringLiteral("City"), 3000}});
        if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty()) {
            cmbCustName->setText(rt::Trim(run::HelpResult.at(0)));
            PackPartyCode = std::int32_t(rt::Val(rt::Trim(run::HelpResult.value(1))));
        }
        // Runs without a pick as well, and then fills the list again for the party already chosen.
        fillChallans();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmOutwardPacking::fillChallans()
{
    // Depends on PackPartyCode, so callers must set the party first, as partyPick and showrecord
    // do.
    FillCombo(*CmbChlnno, QStringLiteral("select distinct chlnno ") + kCompanyChallans + QStringLiteral(" order by chlnno"),
              QStringLiteral("chlnno"), {run::CompanyCode, PackPartyCode});
}

bool FrmOutwardPacking::challanOfParty(data::Connection &cn, double number) const
{
    // Uses the same condition as the list in fillChallans, so a typed number is accepted exactly
    // when the list would offer it for this party.
    return cn.scalar(QStringLiteral("select count(*) ") + kCompanyChallans + QStringLiteral(" and chlnno=?"),
                     {run::CompanyCode, PackPartyCode, number})
               .toLong() != 0;
}

void FrmOutwardPacking::challanChanged()
{
    try {
        // The items of the former challan go first. If the query then fails, the lists stay empty
        // and do not offer parts of another challan.
        CmbPartno->Clear();
        CmbDescription->Clear();
        // Every item the challan carries, in line order.
        data::Recordset rs(run::CompanyConnection(),
                           QStringLiteral("select p.PartNo, p.Description from ProductMaster p where p.ProductCode in "
                                          "(select d.productcode from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and "
                                          "h.chlnno=d.chlnno where h.entrytype='Outward' and h.invtype='CO' and "
                                          "h.clientcode=? and h.partycode=? and h.chlnno=?) order by p.ProductCode"),
                           {run::CompanyCode, PackPartyCode, NumericValue(CmbChlnno->Text())});
        for (; !rs.EOF(); rs.MoveNext()) {
            // Number and description go into two separate boxes, and nothing here ties their
            // choices together. That is why saverecord looks the product up by both texts.
            CmbPartno->AddItem(rs.value(0).toStringOr());
            CmbDescription->AddItem(rs.value(1).toStringOr());
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmOutwardPacking::gridAfterEdit(int row, int col)
{
    // Only typing Size 1 in the last row opens a new line, so going back to an earlier row adds
    // nothing. With one heading row and the blank row 1, filling Size 1 in row 1 grows the grid to
    // three rows and numbers the edited row 1. A row without Size 1 gets no serial and is
    // therefore not saved.
    if (col != ColSize1 || row != Fa->Rows() - 1)
        return;
    Fa->setRows(Fa->Rows() + 1);
    Fa->setTextMatrix(row, ColSrNo, QString::number(row));
}

// ---- Checks and saving -----------------------------------------------------------------------

bool FrmOutwardPacking::validate()
{
    // The name alone is not enough: typing it does not set PackPartyCode, so a zero code means
    // nothing was picked from the list.
    if (cmbCustName->Text().isEmpty() || PackPartyCode == 0)
        return entry::refuseEntry(QStringLiteral("Please Enter Sub Contractor Name From List"), cmdcustname);
    // The challan is checked against the table and not against the list, because the box may hold
    // a typed number or one that belongs to a party chosen earlier.
    if (rt::Trim(CmbChlnno->Text()).isEmpty() ||
        !challanOfParty(run::CompanyConnection(), NumericValue(CmbChlnno->Text())))
        return entry::refuseEntry(QStringLiteral("Please Select Challano no From List"), CmbChlnno);
    if (CmbPartno->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please select the part no"), CmbPartno);
    if (CmbDescription->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please select Description"), CmbDescription);
    // Looks at the serial column because writeLines goes by it too: a grid without any serial
    // would give a head with no lines.
    if (!GridHasEntryInColumn(*Fa, ColSrNo)) {
        MsgBox(QStringLiteral("Please Enter Detail Part"), forms::vbInformation);
        Fa->setCol(0);
        Fa->setRow(1);
        return false;
    }
    return true;
}

bool FrmOutwardPacking::saverecord()
{
    // Beside other desks' saves: a new entry's number, and whether the one proposed is taken,
    // under the packing entries' numbering lock; the masters it names held.
    const bool saved = writeRecord([this](data::Connection &cn) {
        // An edit keeps the number it was loaded with; only a new entry can have its number
        // changed below.
        std::int32_t entry = PackEntryNo;
        if (AddMode) {
            LockNumbering(cn, QStringLiteral("PackHead"));
            // Another desk may have taken the proposal since.
            const bool taken =
                cn.scalar(QStringLiteral("select count(*) from PackHead where Entryno=? and PackDate>=? and PackDate<=?"),
                          {entry, run::YearStartDate.datePart(), run::YearEndDate.datePart()})
                    .toLong() != 0;
            // If two desks were both offered 42, the first to save keeps it and the second finds
            // it taken and gets 43. Zero means no number was ever proposed.
            if (taken || entry == 0)
                entry = nextEntryNumber(cn);
        }
        // Kept apart from PackEntryNo because writeLines, the number box and the slip need the
        // number really used, which may differ from the proposal.
        m_saved = entry;
        const double challan = NumericValue(CmbChlnno->Text());
        // The product must match both description and part number; a pair that matches no product
        // is stored as part code 0.
        const rt::Variant part = cn.scalar(QStringLiteral("select ProductCode from ProductMaster where Description=? and "
                                                          "PartNo=?"),
                                           {CmbDescription->Text(), CmbPartno->Text()});
        const entry::Fields head = {{"Entryno", entry},
                                    {"Chlnno", challan},
                                    {"PackDate", rt::Variant(DtpDate->date().datePart())},
                                    {"PartyCode", PackPartyCode},
                                    {"PartCode", part.toDoubleOr(0)},
                                    {"clientcode", run::CompanyCode}};
        // A new entry has no PackId yet: the database assigns it on insert. It must be read
        // straight away, before another insert on this connection changes the last row id.
        if (AddMode) {
            entry::insertRow(cn, QStringLiteral("PackHead"), {QString(), rt::Variant()}, head);
            return rt::Variant(double(cn.lastInsertRowId()));
        }
        // An edit goes by PackId and not by the entry number, which repeats from year to year.
        entry::writeRow(cn, QStringLiteral("PackHead"), {QStringLiteral("PackId"), PackId}, head, false);
        return rt::Variant(PackId);
    });
    return saved;
}

std::vector<references::SavedRows> FrmOutwardPacking::savedRows(const rt::Variant &headKey) const
{
    // Head and lines are both found by PackId, the key that saverecord returns.
    return {{QStringLiteral("PackHead"), QStringLiteral("PackId=?"), {headKey}},
            {QStringLiteral("PackDtl"), QStringLiteral("PackId=?"), {headKey}}};
}

void FrmOutwardPacking::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const std::int32_t id = std::int32_t(headKey.toDoubleOr(0));
    // For a new entry this is where PackId gets its value, and printSlip uses it after the save.
    PackId = id;
    // The old lines go first, so rows changed or emptied in the grid leave nothing behind and the
    // serials can start again at 1.
    cn.execute(QStringLiteral("delete from PackDtl where PackId=?"), {id});
    int serial = 1;
    for (int r = Fa->FixedRows(); r < Fa->Rows(); ++r) {
        // Passes over the blank row kept at the end of the grid, and over rows where Size 1 was
        // never typed.
        if (Fa->TextMatrix(r, ColSrNo).isEmpty())
            continue;
        // The serial is counted afresh and not taken from the grid, so the stored numbers have no
        // gaps. The unit is sent by name and stored as its code, with 0 for an unknown or blank
        // name.
        cn.execute(QStringLiteral("insert into PackDtl (PackId, ENTRYNO, chlnno, srno, Size1, Size2, Quantity, UnitCode) "
                                  "values (?,?,?,?,?,?,?,ifnull((select UnitCode from UnitMaster where UnitName=?),0))"),
                   {id, m_saved, NumericValue(CmbChlnno->Text()), serial++, rt::Trim(Fa->TextMatrix(r, ColSize1)),
                    rt::Trim(Fa->TextMatrix(r, ColSize2)), NumericValue(Fa->TextMatrix(r, ColQty)),
                    Fa->TextMatrix(r, ColUnit)});
    }
}

// ---- Showing and the browse list -------------------------------------------------------------

bool FrmOutwardPacking::showrecord(std::int32_t packId)
{
    try {
        data::Connection &cn = run::CompanyConnection();
        const std::vector<entry::Record> heads =
            entry::readRecords(cn, QStringLiteral("select * from PackHead where PackId=?"), {packId});
        // Leaves before any field is changed, so when the entry is gone the form keeps what it
        // showed.
        if (heads.empty())
            return false;
        const entry::Record &h = heads.front();
        PackId = packId;
        PackEntryNo = std::int32_t(h["Entryno"].toDoubleOr(0));
        PackPartyCode = std::int32_t(h["PartyCode"].toDoubleOr(0));
        if (!h["PackDate"].isNull())
            DtpDate->setValue(rt::Variant(h["PackDate"].toDate()));
        cmbCustName->setText(GetTextValue(QStringLiteral("select PartyName from PartyMaster where Partycode=?"),
                                          QStringLiteral("PartyName"), {PackPartyCode}));
        // The order matters here. The list needs the party code set above, and the challan text
        // goes in after the list is filled. Setting that text can run challanChanged, which
        // empties the part and description boxes' lists, so the stored part is put in last.
        fillChallans();
        CmbChlnno->setText(rt::CStr(h["Chlnno"].toDoubleOr(0)));
        // Its own stored part, whatever the challan's list offers first.
        CmbPartno->setText(GetTextValue(QStringLiteral("select PartNo from ProductMaster where Productcode=?"),
                                        QStringLiteral("PartNo"), {h["PartCode"]}));
        CmbDescription->setText(GetTextValue(QStringLiteral("select Description from ProductMaster where Productcode=?"),
                                             QStringLiteral("Description"), {h["PartCode"]}));
        txtEntryno->setText(QString::number(PackEntryNo));
        Fa->setRows(Fa->FixedRows());
        data::Recordset lines(cn,
                              QStringLiteral("select d.srno, d.Size1, d.Size2, d.Quantity, u.UnitName from PackDtl d "
                                             "left join UnitMaster u on u.UnitCode=d.UnitCode where d.PackId=? "
                                             "order by d.srno, d.rowid"),
                              {packId});
        for (; !lines.EOF(); lines.MoveNext()) {
            const int r = Fa->Rows();
            Fa->setRows(r + 1);
            for (int c = 0; c < GridColumns; ++c)
                Fa->setTextMatrix(r, c, lines.value(c).isNull() ? QString() : rt::Trim(rt::CStr(lines.value(c))));
        }
        // Adds the blank line that gridAfterEdit watches for. It has no serial, so a save without
        // further typing does not store it.
        Fa->setRows(Fa->Rows() + 1);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void FrmOutwardPacking::fillGrid()
{
    try {
        // The conditions are added in the same order as their values, since the placeholders are
        // filled by position. From and To work independently of each other, while the date range
        // always applies. PackId must stay the first column, because it fills the hidden column 0
        // of the list.
        QString sql = QStringLiteral("select PackId, Entryno, Chlnno, PackDate from PackHead where clientcode=?");
        data::Params params{run::CompanyCode};
        if (ComboContainsText(*Combo2)) {
            sql += QStringLiteral(" and Entryno>=?");
            params.push_back(NumericValue(Combo2->Text()));
        }
        if (ComboContainsText(*Combo3)) {
            sql += QStringLiteral(" and Entryno<=?");
            params.push_back(NumericValue(Combo3->Text()));
        }
        sql += QStringLiteral(" and PackDate>=? and PackDate<=? order by Entryno desc, PackDate desc");
        params.push_back(Dtpfrom->date().datePart());
        params.push_back(Dtpto->date().datePart());
        documents::FillFindList(*MSFlexGrid2, nullptr, run::CompanyConnection(), sql, params);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmOutwardPacking::findListChoose()
{
    try {
        Fa->setRows(Fa->FixedRows());
        const int row = MSFlexGrid2->Row();
        // A double click on the heading, outside the rows or on an empty row opens nothing, and
        // the find panel stays where it is.
        if (row < MSFlexGrid2->FixedRows() || row >= MSFlexGrid2->Rows() || MSFlexGrid2->TextMatrix(row, 1).isEmpty())
            return;
        Frame3->setVisible(false);
        if (!showrecord(std::int32_t(rt::Val(MSFlexGrid2->TextMatrix(row, 0)))))
            return;
        // Edit and Delete work on PackId, so they are enabled only after showrecord has loaded an
        // entry.
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Toolbar ---------------------------------------------------------------------------------

void FrmOutwardPacking::toolbarAdd()
{
    enabletext(true);
    AddMode = true;
    EditMode = false;
    // Has to run before the number is proposed, because it empties the number box. It also sets
    // PackId to 0, so nothing of the entry shown before is carried into the new one.
    cleartext();
    ADDCLICK();
    // This is only a proposal: another desk may save the same number first, so saverecord tests it
    // again.
    PackEntryNo = nextEntryNumber(run::CompanyConnection());
    txtEntryno->setText(QString::number(PackEntryNo));
}

// Checks, asks, saves, and then offers the slip. Answering No throws the typed entry away and
// returns to browsing, while a failed check leaves it on screen to be put right.
void FrmOutwardPacking::toolbarSave()
{
    if (!validate())
        return;
    if (MsgBox(QStringLiteral("Save Current Entry..."), forms::vbYesNo) != forms::vbYes) {
        cleartext();
        CANCELCLICK();
        return;
    }
    // A failed save keeps the entry as typed.
    saveThenBrowse([this] { return saverecord(); },
                   {.question = QString(),
                    .saved = QStringLiteral("Record Updated Successfully"),
                    .failed = QStringLiteral("Unable To Update Record")},
                   [this] {
                       // The number box may still show the proposal, so it is set to the number
                       // stored. The slip comes after the save because the report reads its data
                       // from the saved tables.
                       txtEntryno->setText(QString::number(m_saved));
                       printSlip();
                   });
}

void FrmOutwardPacking::printSlip()
{
    if (MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
        return;
    // The entry number alone could match entries of several years, so PackId is added to pick out
    // exactly this one.
    entry::printReport(QStringLiteral("RptPAckingSlip.rpt"), QStringLiteral("Packing Slip"),
                       QStringLiteral("{PackHead.Entryno}=") + QString::number(m_saved) +
                           QStringLiteral(" and {PackHead.PackId}=") + QString::number(PackId),
                       std::vector<std::pair<int, QString>>{});
}

// Loads nothing: the edit goes on with the entry that showrecord put on screen, and PackId decides
// which row the save will update.
void FrmOutwardPacking::toolbarEdit()
{
    enabletext(true);
    AddMode = false;
    EditMode = true;
    ADDCLICK();
}

void FrmOutwardPacking::toolbarDelete()
{
    // The key is copied now, so the callback deletes the entry that was on screen at the click,
    // even if PackId changes later.
    const std::int32_t id = PackId;
    deleteEntry(
        [id](data::Connection &cn) -> std::optional<QString> {
            // Returning a text ends the callback before anything is deleted.
            if (run::CurrentRoleId == 1)
                return QStringLiteral("You Don't Have Rights To Delete");
            // Lines go before their head, both by PackId, so an entry of another year with the
            // same number is left alone.
            cn.execute(QStringLiteral("delete from PackDtl where PackId=?"), {id});
            cn.execute(QStringLiteral("delete from PackHead where PackId=?"), {id});
            return std::nullopt;
        },
        QString());
}

void FrmOutwardPacking::toolbarView()
{
    // Entry numbers repeat from year to year, so distinct lists each of them once for both ends of
    // the range.
    const QString numbers = QStringLiteral("select distinct Entryno from PackHead where clientcode=? order by Entryno");
    FillCombo(*Combo2, numbers, QStringLiteral("Entryno"), {run::CompanyCode});
    FillCombo(*Combo3, numbers, QStringLiteral("Entryno"), {run::CompanyCode});
    Frame3->setEnabled(true);
    Frame3->setVisible(true);
    // Empties the form and sets PackId to 0, so no earlier entry counts as current while the user
    // searches.
    cleartext();
    Command1[3]->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command1[4]->setEnabled(false);
    entry::showCancel(Command1);
    Combo2->SetFocus();
}

void FrmOutwardPacking::toolbarPrint() { openInMainWindow(QStringLiteral("FrmPackingSlip")); }

// Serves both an entry in progress and an open find panel: the form is emptied, the panel hidden
// and the buttons put back to browsing.
void FrmOutwardPacking::toolbarCancel()
{
    cleartext();
    AddMode = EditMode = false;
    enabletext(false);
    Frame3->setVisible(false);
    CANCELCLICK();
}

void FrmOutwardPacking::toolbarOther(int Index)
{
    // Index 6 runs the search with the criteria now in the find panel; any other index is ignored.
    if (Index == 6)
        fillGrid();
}

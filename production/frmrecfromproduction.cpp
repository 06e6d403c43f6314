/*
 * Enters, finds, changes and deletes receipts from production, each stored as one wipHeader row.
 * ADD proposes a batch number and SAVE turns every filled grid line into a row of its own; a row
 * picked from the find list comes back as a single line. m_added and m_entry tell saverecord
 * whether to insert or to rewrite the picked row, so the toolbar methods must set them before a
 * save starts. The IsReceipt condition guards listing, showing, editing and deleting alike. Row
 * locks and the numbering lock keep several desks from disturbing one another, and savedRows
 * reports what the last save wrote.
 */
#include "production/frmrecfromproduction.h"

#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/stockonhand.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/wipentry.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 15200;
constexpr double DesignHeight = 9600;

// Widths and captions follow the order of GridColumn. The array size comes from GridColumns, so a
// column added to the enum without an entry here would get width 0 and a null caption.
constexpr double GridWidths[FRMRECFROMPRODUCTION::GridColumns] = {4830, 3900, 630, 1980, 1335, 630, 15, 1725};
const char *const GridCaptions[FRMRECFROMPRODUCTION::GridColumns] = {
    "Item Code", "Description", "Unit", "Process", "Qty", "Product Code", "Tariff No", "Emp. Name"};

// Null becomes an empty text here instead of being passed to rt::CStr.
QString plain(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v); }

// A receipt row: of type "WIP", not awaiting inspection, without material lines. A production
// entry never loses its head here.
const QString IsReceipt = QStringLiteral(
    "h.type='WIP' collate nocase and h.rem='N' and not exists (select 1 from wipDetail d where d.entryno=h.EntryNO)");

} // namespace

FRMRECFROMPRODUCTION::FRMRECFROMPRODUCTION() : FindFrameScreen(QStringLiteral("FRMRECFROMPRODUCTION")) {}

void FRMRECFROMPRODUCTION::CreateControls()
{
    designWindow(QStringLiteral("Receipt From Production"), DesignWidth, DesignHeight, Label1,
                 QStringLiteral("REC FROM PRODUCTION"), 5000);

    makeEntry(frmDetail, QStringLiteral("frmDetail"), DesignWidth - 240, 8200);
    labelledBox(txtEntryno, frmDetail, "txtEntryno", QString(), 70, 200, 900, 0);
    // Locked because entry numbers are drawn by the code; the box is filled when a row is picked
    // from the find list.
    txtEntryno->setLocked(true);
    labelledBox(TXTCHLNNO, frmDetail, "TXTCHLNNO", QStringLiteral("Batch  No."), 1300, 200, 1300, 1000);
    labelledBox(DtpDate, frmDetail, "DtpDate", QStringLiteral("Date"), 4000, 200, 1600, 600);
    labelledBox(txtREMARK, frmDetail, "txtREMARK", QStringLiteral("Particulars"), 6600, 200, 6800, 1100);

    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 700, DesignWidth - 480, 7300);
    DesignLineGrid(*fa, {.columns = GridColumns,
                         .captions = GridCaptions,
                         .widths = GridWidths,
                         .partNo = ColItem,
                         .description = ColDescription,
                         .back = TooltipBack,
                         .resizable = false});

    makeFindFrame(Frame3, QStringLiteral("Frame3"), DesignWidth - 240, 8200);
    findCriterion(DTPicker1, "DTPicker1", "From Date", 120, 1000, 1150, 1600);
    findCriterion(DTPicker2, "DTPicker2", "To Date", 3000, 900, 3950, 1600);
    makeFindButtons("Close", 5900, 7150);
    make(Label13, QStringLiteral("Label13"), Frame3);
    Label13->Move(8600, 290, 3000, 285);
    makeFindList(MSFlexGrid2, DesignWidth - 480, 7200,
                 QStringLiteral("ENTRY No.|< Batch No.|< Date         |< Part  no               "
                                "|< Discription                    |< Qty  |< User Name    "));

    // The first callback opens the item lookup for the row, the second adds a blank line once the
    // last one is reached.
    attachItemGrid(*fa, ColItem, ColDescription, [this](int r) { itemPick(r); },
                   [this](int r, int) { appendLineIfLast(*fa, r); }, false);
    // Enter moves along the grid even while a cell is edited; Ctrl+S saves.
    fa->KeyPressEdit = [this](int, int c, int &k) {
        // Navigation needs the key's real value, so it runs before the key is zeroed. Item and
        // description swallow typed characters, which leaves their text to the lookup; saverecord
        // later finds the product by exactly these two texts.
        GridEnterNavigation(*fa, std::int16_t(k));
        if (c == ColItem || c == ColDescription)
            k = 0;
    };
    AttachLookupCellKeys(*fa);
    fa->KeyPress = [this](int &k) {
        if (k == 19) {   // Ctrl+S
            // The key is consumed first, then the press is passed to button 0, the same path as a
            // click on SAVE.
            k = 0;
            Command1_Click(0);
        }
    };
    attachFindList([this] { findListChoose(); }, false);
}

void FRMRECFROMPRODUCTION::Form_Load()
{
    try {
        PrepareForm(*this);
        fa->setColComboList(ColItem, QStringLiteral("..."));
        DtpDate->setValue(rt::Variant(rt::Today()));
        // The find range starts as the whole year; toolbarView narrows it to the month whenever
        // the list is opened from the toolbar.
        DTPicker1->setValue(rt::Variant(run::YearStartDate));
        DTPicker2->setValue(rt::Variant(run::YearEndDate));
        enabletext(false);
        // FillGirdCombo reports its own rt::Error, so a failed combo list still lets the toolbar
        // reach its browse state.
        FillGirdCombo();
        entry::showBrowse(Command1, {1, 2});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMRECFROMPRODUCTION::Form_KeyPress(int &KeyAscii)
{
    // Return moves the focus to the ADD/SAVE button without pressing it.
    if (KeyAscii == forms::vbKeyReturn)
        Command1[0]->SetFocus();
}

void FRMRECFROMPRODUCTION::FillGirdCombo()
{
    try {
        // The three lists load in turn under one try: if one fails, those after it are not loaded.
        fa->setColComboList(ColUnit, columnList(QStringLiteral("select UnitName from UnitMaster")));
        fa->setColComboList(ColProcess, columnList(QStringLiteral("select ProcessName from ProcessMaster")));
        fa->setColComboList(ColEmployee, columnList(QStringLiteral("select EmpName from PAYROLLEmpMast order by EmpName")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMRECFROMPRODUCTION::cleartext()
{
    for (forms::TextBox *box : {txtEntryno, TXTCHLNNO, txtREMARK})
        box->setText(QString());
    DtpDate->setValue(rt::Variant(rt::Today()));
    // Cutting the grid back to its fixed rows drops the old lines, so the row added next starts
    // blank. Setting the final count at once would keep the first line's text.
    fa->setRows(fa->FixedRows());
    fa->setRows(fa->FixedRows() + 1);
}

// Runs the item lookup for a grid row and copies the chosen product into it. A lookup that ends
// without a choice leaves the row as it was.
void FRMRECFROMPRODUCTION::itemPick(int row)
{
    try {
        data::Connection &cn = run::CompanyConnection();
        // The stock figures are worked out for the receipt's date and must be ready before the
        // lookup, whose query joins tmpItemStock. The left join still offers products that have no
        // stock row.
        stock::fillItemStock(cn, DtpDate->date().datePart());
        if (!pickForLine(*fa,
                         QStringLiteral("select p.PartNo, p.Description, p.Unitcode, p.ProductCode, s.stock from ProductMaster p "
                                        "left join tmpItemStock s on s.ProductCode=p.ProductCode"),
                         {{QStringLiteral("Part No"), 3000},
                          {QStringLiteral("Description"), 6000},
                          {QStringLiteral("Unit"), 0},
                          {QStringLiteral("productcode"), 0},
                          {QStringLiteral("Stock"), 2000}}))
            return;
        fa->setTextMatrix(row, ColItem, run::HelpResult.value(0));
        fa->setTextMatrix(row, ColDescription, run::HelpResult.value(1));
        fa->setTextMatrix(row, ColProdCode, run::HelpResult.value(3));
        fa->setTextMatrix(row, ColTariff, rt::CStr(NumericValue(run::HelpResult.value(4))));
        if (UtilitySetting("multiitems") == QLatin1String("N")) {
            for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
                if (r != row && fa->TextMatrix(r, ColItem) == fa->TextMatrix(row, ColItem) &&
                    fa->TextMatrix(r, ColDescription) == fa->TextMatrix(row, ColDescription)) {
                    MsgBox(QStringLiteral("Already Entered This Item.."));
                    ClearGridRow(*fa, std::int16_t(row));
                    // Leaves before the cursor moves on or a new line is added, so the cleared row
                    // can be filled again.
                    return;
                }
            }
        }
        GridEnterNavigation(*fa, forms::vbKeyReturn);
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Checks the batch number's presence, then the slip's date and lines, then the batch number's
// form. The first failure ends the check, and an error counts as a refusal so that nothing
// unchecked is saved.
bool FRMRECFROMPRODUCTION::validate()
{
    try {
        if (TXTCHLNNO->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter the no"), TXTCHLNNO);
        if (!slipChecked(*DtpDate, *fa, ColDescription, ColQty))
            return false;
        // The batch series is shared with the production entries, which keep whole numbers.
        const QString batch = rt::Trim(TXTCHLNNO->Text());
        // A value equal to its own floor is whole: 12 passes, while 12.5 has floor 12 and is
        // refused. saverecord converts the number to an integer, which would otherwise cut the
        // fraction off silently.
        if (!rt::IsNumeric(rt::Variant(batch)) || NumericValue(batch) != std::floor(NumericValue(batch)))
            return entry::refuseEntry(QStringLiteral("Batch No Must Be A Whole Number"), TXTCHLNNO);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// Writes the filled lines inside one writeRecord call. Say entry 57 is edited with two filled
// lines and the highest number is 80: the first line rewrites 57, the second is inserted as 81,
// and 81 is returned as the key. With ADD both lines would be inserted, as 81 and 82.
bool FRMRECFROMPRODUCTION::saverecord()
{
    // A local copy, so that m_entry changes only after the save has succeeded.
    std::int32_t last = m_entry;
    // Saved beside other desks' saves: an edit under its row's lock, new rows' numbers under the
    // numbering's lock to the commit.
    const bool saved = writeRecord([&](data::Connection &cn) {
        const auto batch = std::int32_t(NumericValue(TXTCHLNNO->Text()));
        // Emptied for each save, because savedRows must name this save's rows and no earlier ones.
        m_written.clear();
        // An edit rewrites the picked row in place; further rows become receipts of their own.
        std::int32_t inPlace = 0;
        if (!m_added) {
            // The lock comes before the check, so another desk using the same lock cannot delete
            // or change the row between the check and the update.
            data::lockFor(cn, QStringLiteral("document:wipheader:%1").arg(m_entry));
            inPlace = std::int32_t(
                cn.scalar(QStringLiteral("select h.EntryNO from wipHeader h where h.EntryNO=? and ") + IsReceipt, {m_entry})
                    .toDoubleOr(0));
            // 0 means that the row is gone or no longer meets IsReceipt, for instance because it
            // has material lines by now.
            if (inPlace == 0)
                entry::refuse(QStringLiteral("Entry No. %1 Is Not A Receipt From Production").arg(m_entry), nullptr,
                              forms::vbInformation);
        }
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
            const QString partNo = fa->TextMatrix(r, ColItem);
            const QString description = fa->TextMatrix(r, ColDescription);
            // A line is skipped when both texts are blank. With just one of them filled it goes on
            // to the product search, where a missing match stops the save.
            if (partNo.isEmpty() && description.isEmpty())
                continue;
            // The code is looked up again from the two texts; the one in ColProdCode is not used
            // for saving.
            const auto item = std::int32_t(
                cn.scalar(QStringLiteral("select ProductCode from ProductMaster where Description=? and PartNo=?"),
                          {description, partNo})
                    .toDoubleOr(0));
            if (item == 0)
                entry::refuse(QStringLiteral("Item Not Found : ") + rt::Trim(partNo) + QStringLiteral(" / ") +
                                  rt::Trim(description),
                              fa, forms::vbInformation);
            // Written only where not yet marked: the row's lock would hold other desks' saves of it.
            cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where ProductCode=? and "
                                      "coalesce(STOCKREM, '') <> 'Y'"),
                       {item});
            // A process name without a match is stored as 0 and does not stop the save.
            const auto process = std::int32_t(
                cn.scalar(QStringLiteral("select ProcessCode from ProcessMaster where ProcessName=?"),
                          {fa->TextMatrix(r, ColProcess)})
                    .toDoubleOr(0));
            // The order must match the placeholders of both statements below. The update adds the
            // entry number at the end, the insert adds the entry number and then TIMEALL.
            const data::Params values{batch,
                                      DtpDate->date().datePart(),
                                      item,
                                      run::CompanyCode,
                                      NumericValue(fa->TextMatrix(r, ColQty)),
                                      process,
                                      rt::Trim(txtREMARK->Text()),
                                      QStringLiteral("WIP"),
                                      QStringLiteral("N"),
                                      run::LoginUserId};
            if (inPlace != 0) {
                data::Params p = values;
                p.push_back(inPlace);
                cn.execute(QStringLiteral("update wipHeader set bno=?, EntryDate=?, productcode=?, clientcode=?, "
                                          "productqty=?, machine=?, reason=?, type=?, rem=?, usercode=? where EntryNO=?"),
                           p);
                last = inPlace;
                m_written.push_back(last);
                // The picked row is used up by the first filled line; 0 sends the remaining lines
                // to the insert.
                inPlace = 0;
                continue;
            }
            // Taken before the maximum is read, so two desks cannot draw the same number. Rows
            // inserted earlier in this save count towards the maximum, and an empty table starts
            // at 1.
            LockNumbering(cn, QStringLiteral("wipHeader"));
            last = std::int32_t(cn.scalar(QStringLiteral("select max(EntryNO) from wipHeader")).toDoubleOr(0)) + 1;
            data::Params p = values;
            p.push_back(last);
            // Lines added while editing inherit the TIMEALL of the picked row. A new receipt, or a
            // picked row without a time, takes the present moment.
            p.push_back(m_added || m_time.isNull() ? rt::Variant(rt::Date::now()) : m_time);
            cn.execute(QStringLiteral("insert into wipHeader (bno, EntryDate, productcode, clientcode, productqty, machine, "
                                      "reason, type, rem, usercode, EntryNO, TIMEALL) values (?,?,?,?,?,?,?,?,?,?,?,?)"),
                       p);
            m_written.push_back(last);
        }
        return rt::Variant(last);
    });
    if (saved)
        m_entry = last;
    return saved;
}

void FRMRECFROMPRODUCTION::fillGrid()
{
    try {
        // The seven selected columns follow the headings given to makeFindList, with the entry
        // number first because findListChoose reads its key from column 0. Both dates are
        // inclusive, and the left joins keep receipts whose product or user is missing.
        documents::FillFindList(
            *MSFlexGrid2, Label13, run::CompanyConnection(),
            QStringLiteral("select h.EntryNO, h.bno, h.EntryDate, p.PartNo, p.Description, h.productqty, u.UName "
                           "from wipHeader h left join ProductMaster p on p.ProductCode=h.productcode "
                           "left join UserMaster u on u.UID=h.usercode "
                           "where h.EntryDate>=? and h.EntryDate<=? and h.clientcode=? and ") +
                IsReceipt + QStringLiteral(" order by h.EntryDate desc, h.EntryNO desc"),
            {DTPicker1->date().datePart(), DTPicker2->date().datePart(), run::CompanyCode});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Loads one receipt row as a single grid line. When the number is not a receipt it returns false
// with one blank line in the grid and the boxes above untouched. Errors are left to the caller.
bool FRMRECFROMPRODUCTION::showrecord(std::int32_t entryNo)
{
    data::Connection &cn = run::CompanyConnection();
    fa->setRows(fa->FixedRows());
    data::Recordset rs(cn,
                       QStringLiteral("select h.EntryNO, h.bno, h.reason, h.EntryDate, h.TIMEALL, p.PartNo, p.Description, "
                                      "m.ProcessName, h.productqty from wipHeader h "
                                      "left join ProductMaster p on p.ProductCode=h.productcode "
                                      "left join ProcessMaster m on m.ProcessCode=h.machine where h.EntryNO=? and ") +
                           IsReceipt,
                       {entryNo});
    const bool found = !rs.EOF();
    if (found) {
        txtEntryno->setText(plain(rs.value(0)));
        TXTCHLNNO->setText(rt::Trim(plain(rs.value(1))));
        txtREMARK->setText(rs.value(2).toStringOr());
        if (!rs.value(3).isNull())
            DtpDate->setValue(rt::Variant(rs.value(3).toDate()));
        // Kept for saverecord, which gives this time to lines added during an edit.
        m_time = rs.value(4);
        fa->setRows(fa->FixedRows() + 1);
        const int r = fa->FixedRows();
        fa->setTextMatrix(r, ColItem, rt::Trim(rs.value(5).toStringOr()));
        fa->setTextMatrix(r, ColDescription, rt::Trim(rs.value(6).toStringOr()));
        fa->setTextMatrix(r, ColProcess, rt::Trim(rs.value(7).toStringOr()));
        fa->setTextMatrix(r, ColQty, plain(rs.value(8)));
    }
    // Leaves a line to type in when no row was found.
    if (fa->Rows() == fa->FixedRows())
        fa->setRows(fa->FixedRows() + 1);
    return found;
}

void FRMRECFROMPRODUCTION::findListChoose()
{
    // The first step clears the batch number and the grid lines, so nothing of the previous
    // receipt remains if the chosen one cannot be shown.
    const entry::FindChoice choice{.keyColumn = 0, .toolbar = entry::ChoiceToolbar::ViewDisabled, .first = [this] {
                                       TXTCHLNNO->setText(QString());
                                       fa->setRows(fa->FixedRows());
                                   }};
    chooseFromList(choice, [this](const QString &key) {
        m_entry = std::int32_t(NumericValue(key));
        m_added = false;
        showrecord(m_entry);
        // Set again because showrecord leaves the box alone when it finds nothing.
        txtEntryno->setText(QString::number(m_entry));
        return true;
    });
}

// ---- Toolbar ------------------------------------------------------------------------------------

void FRMRECFROMPRODUCTION::toolbarAdd()
{
    m_added = true;
    // A null time marks a receipt not yet stored, so nothing of a row picked earlier carries over.
    m_time = rt::Variant();
    beginEntry(true);
    data::Connection &cn = run::CompanyConnection();
    // Receipts and production entries draw from one series of each.
    LockNumbering(cn, QStringLiteral("wipHeader"));
    // A provisional number: saverecord draws its own under the numbering lock, and other desks may
    // have saved by then. The batch number is likewise a proposal that can be overtyped.
    m_entry = std::int32_t(cn.scalar(QStringLiteral("select max(EntryNO) from wipHeader")).toDoubleOr(0)) + 1;
    TXTCHLNNO->setText(QString::number(production::nextWipNumbers(cn).batch));
    txtREMARK->setText(QStringLiteral("Rec From Production"));
    fa->Select(1, ColItem);
    fa->SetFocus();
}

void FRMRECFROMPRODUCTION::toolbarSave()
{
    if (saveDocument(QStringLiteral("Save Current Entry...")) != entry::Saved::Yes)
        return;   // a refusal or a failure keeps what was typed
    // Reached after a successful save; the screen is emptied and closed for input before m_added
    // falls back to browsing.
    cleartext();
    CANCELCLICK();
    enabletext(false);
    m_added = false;
}

void FRMRECFROMPRODUCTION::toolbarEdit()
{
    // Makes the next save rewrite the row in m_entry instead of inserting a new one.
    m_added = false;
    FindFrameScreen::toolbarEdit();
}

void FRMRECFROMPRODUCTION::toolbarDelete()
{
    const std::int32_t entryNo = m_entry;
    // A receipt still being added has no stored row, and 0 means none is picked; neither can be
    // deleted.
    if (m_added || entryNo == 0)
        return;
    const bool gone = deleteDocument([&](data::Connection &cn) -> std::optional<QString> {
        // Same lock name as in saverecord, so an edit and a delete of one receipt wait for each
        // other.
        data::lockFor(cn, QStringLiteral("document:wipheader:%1").arg(entryNo));
        data::Recordset row(cn, QStringLiteral("select h.productcode from wipHeader h where h.EntryNO=? and ") + IsReceipt,
                            {entryNo});
        // A returned text refuses the deletion, std::nullopt lets it go through.
        if (row.EOF())
            return QStringLiteral("Entry No. %1 Is Not A Receipt From Production").arg(entryNo);
        // The product is marked from the row just read, which has to happen before that row is
        // deleted.
        cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where ProductCode=? and "
                                  "coalesce(STOCKREM, '') <> 'Y'"),
                   {row.value(0)});
        cn.execute(QStringLiteral("delete from wipHeader where EntryNO=?"), {entryNo});
        return std::nullopt;
    });
    if (gone) {
        // Forgets the deleted row, so a second press of DELETE does nothing.
        m_entry = 0;
        enabletext(false);
    }
}

void FRMRECFROMPRODUCTION::toolbarView()
{
    DTPicker1->setValue(rt::Variant(run::MonthStartDate));
    DTPicker2->setValue(rt::Variant(run::MonthEndDate));
    openFindFrame(false, true);
}

void FRMRECFROMPRODUCTION::toolbarCancel()
{
    m_added = false;
    // With no row picked any more, DELETE has no effect until another is chosen.
    m_entry = 0;
    FindFrameScreen::toolbarCancel();
}

void FRMRECFROMPRODUCTION::toolbarOther(int Index)
{
    // The frame's Close does nothing here: the list stays until CANCEL.
    if (Index == 6)
        fillGrid();
}

std::vector<references::SavedRows> FRMRECFROMPRODUCTION::savedRows(const rt::Variant &headKey) const
{
    (void)headKey; // the last of the rows written, each a receipt of its own
    // Without this return an empty list would produce "EntryNO IN ()".
    if (m_written.empty())
        return {};
    QStringList marks;
    data::Params entries;
    // One placeholder per number keeps marks and parameters in step: rows 57 and 81 give "EntryNO
    // IN (?,?)".
    for (const std::int32_t e : m_written) {
        marks << QStringLiteral("?");
        entries.push_back(e);
    }
    return {{QStringLiteral("wipHeader"), QStringLiteral("EntryNO IN (%1)").arg(marks.join(QLatin1Char(','))), entries}};
}

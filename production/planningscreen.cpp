/*
 * Builds and drives the entry form shared by planning documents that have a head and a line grid,
 * leaving tables, fields and line cells to virtual methods of the derived screen.
 * makePlanningControls has to run before Form_Load, which uses the controls it creates. A stored
 * document travels from findAndShow through lookup to showrecord, which remembers it in
 * ShownEntryNo; toolbarDelete hands that number to removeDocument. AddMode and EditMode tell what
 * is being entered, and CANCELCLICK resets both. A grid edit passes through the screen's hook, the
 * appending of a row and the total; date cells are filled by one shared picker.
 */
#include "production/planningscreen.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/pickhelp.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/bills.h"
#include "production/planning.h"
#include "state/runstate.h"

#include <algorithm>

namespace {

// Ctrl+S reaches the key handlers as a control character, the letter's code less 64: 83 - 64 = 19.
constexpr int CtrlS = 19;
constexpr int RelatedRecordError = -2147217900;
// Colours hold blue in the high byte and red in the low one, so FF, FF, C0 is full blue and green
// with somewhat less red.
constexpr std::uint32_t PaleCyan = 0xFFFFC0u;
// The high bit marks a Windows system colour and the low byte is its index, 0x18 = 24, the
// tool-tip background, so the shade follows the desktop's settings.
constexpr std::uint32_t InfoBackground = 0x80000018u;

} // namespace

PlanningScreen::PlanningScreen(const QString &className, const QString &caption, const QString &heading)
    : EntryScreen(className), m_caption(caption), m_heading(heading)
{
}

void PlanningScreen::makePlanningControls(double headerHeight, const std::vector<GridColumn> &columns,
                                          const std::vector<int> &dateColumns)
{
    m_dateColumns = dateColumns;
    setCaption(m_caption);
    setDesignSize(15600, 10300);
    makeToolbar(15600, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), m_heading, 120, 800, 6000);

    makeEntryFrame(frmMain, QStringLiteral("frmMain"), 15360, 8900, 1250);
    make(frmHeader, QStringLiteral("frmHeader"), frmMain)->Move(120, 120, 15120, headerHeight);
    caption(QStringLiteral("Entry No."), frmHeader, 240, 260, 940);
    make(txtEntNo, QStringLiteral("txtEntNo"), frmHeader)->Move(1300, 240, 1300, 315);
    txtEntNo->setMaxLength(20);
    caption(QStringLiteral("Entry Date"), frmHeader, 2900, 260, 1040);
    make(dtpEntDt, QStringLiteral("dtpEntDt"), frmHeader)->Move(4000, 240, 1600, 315);
    dtpEntDt->setFormat(forms::dtpShortDate);

    // The detail frame takes what the header leaves above 8780, and the grid gives up 1300 of that
    // to the remark. A header 1500 tall puts the frame at 1680 with a height of 7100, the grid
    // gets 5800, and the remark runs from 6140 to 6940 inside the frame.
    const double detailTop = 120 + headerHeight + 60;
    make(frmDetail, QStringLiteral("frmDetail"), frmMain)->Move(120, detailTop, 15120, 8780 - detailTop);
    const double gridHeight = 8780 - detailTop - 1300;
    make(fa, QStringLiteral("fa"), frmDetail)->Move(120, 240, 14880, gridHeight);
    fa->setCols(int(columns.size()));
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDKbdMouse);
    for (int c = 0; c < int(columns.size()); ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(columns[std::size_t(c)].heading));
        fa->setColWidth(c, columns[std::size_t(c)].width);
    }
    // Column 0 holds the line number that appendAfter writes, so it is closed to typing.
    fa->setColEditable(0, false);
    caption(QStringLiteral("REMARK"), frmDetail, 120, gridHeight + 360, 900);
    make(txtremark, QStringLiteral("txtremark"), frmDetail)->Move(1100, gridHeight + 340, 13900, 800);
    txtremark->setMultiLine(true);
    txtremark->setMaxLength(200);

    fa->KeyPress = [this](int &k) { fa_KeyPress(k); };
    fa->KeyPressEdit = [this](int r, int c, int &k) { fa_KeyPressEdit(r, c, k); };
    fa->KeyDown = [this](int &k, int s) { fa_KeyDown(k, s); };
    fa->BeforeRowColChange = [this](int orow, int ocol, int nrow, int ncol, bool &cancel) {
        fa_BeforeRowColChange(orow, ocol, nrow, ncol, cancel);
    };
    // The screen's hook runs first, on the row as edited; the total comes last so that it sees
    // whatever the hook filled in. Errors end here as a message and do not reach the grid.
    fa->AfterEdit = [this](int r, int c) {
        (void)c;
        try {
            afterCellEdit(r);
            appendAfter(r);
            calTotal();
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    fa->CellButtonClick = [this](int r, int c) {
        try {
            cellButtonClicked(r, c);
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };

    // Without date columns dtPSTARTDT stays null, which is why clearLines and
    // fa_BeforeRowColChange test it before calling hidePicker.
    if (m_dateColumns.empty())
        return;
    make(dtPSTARTDT, QStringLiteral("dtPSTARTDT"), frmDetail);
    dtPSTARTDT->setFormat(forms::dtpShortDate);
    dtPSTARTDT->setVisible(false);
    // The date goes to the grid's current cell, and only while the picker is visible, so setting
    // its value while hidden leaves the grid alone.
    dtPSTARTDT->Change = [this] {
        if (dtPSTARTDT->Visible())
            fa->setTextMatrix(fa->Row(), fa->Col(), production::dateCell(rt::Variant(dtPSTARTDT->date())));
    };
    dtPSTARTDT->KeyDown = [this](int &k, int) {
        if (k == forms::vbKeyReturn) {
            hidePicker();
            fa->SetFocus();
        } else if (k == forms::vbKeyEscape) {
            fa->setTextMatrix(fa->Row(), fa->Col(), dtPSTARTDT->Tag);
            hidePicker();
            fa->SetFocus();
        }
    };
    dtPSTARTDT->LostFocus = [this] { hidePicker(); };
    fa->StartEdit = [this](int r, int c, bool &cancel) { fa_StartEdit(r, c, cancel); };
    // The picker is placed over its cell once, when the edit starts; scrolling would slide another
    // cell beneath it.
    fa->BeforeScroll = [this](int, int, int, int, bool &cancel) {
        if (dtPSTARTDT->Visible())
            cancel = true;
    };
}

void PlanningScreen::Form_Load()
{
    try {
        PrepareForm(*this);
        enabletext(false);
        for (int c : m_dateColumns)
            fa->setColComboList(c, QStringLiteral("Dummy"));
        CANCELCLICK();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void PlanningScreen::Form_Resize() { ResizeFormControls(*this); }

void PlanningScreen::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    Command1[0]->SetFocus();
}

void PlanningScreen::enabletext(bool on) { frmMain->setEnabled(on); }

void PlanningScreen::clearLines()
{
    if (dtPSTARTDT)
        hidePicker();
    fa->setRows(1);
    fa->setRows(2);
}

void PlanningScreen::cleartext()
{
    ClearTextBoxes(*this);
    dtpEntDt->setValue(rt::Date::today());
    txtremark->setText(QString());
    clearLines();
    // From here toolbarDelete has no document to hand to removeDocument, until showrecord sets the
    // number again.
    ShownEntryNo = 0;
}

void PlanningScreen::CANCELCLICK()
{
    browse({1, 2}, nullptr);
    AddMode = false;
    EditMode = false;
}

void PlanningScreen::showViewState()
{
    entry::showCancel(Command1);
    Command1[0]->setEnabled(false);
    for (int i = 1; i <= 4; ++i)
        Command1[i]->setEnabled(true);
}

std::vector<int> PlanningScreen::filledRows(int col, int other) const
{
    std::vector<int> rows;
    for (int r = 1; r < fa->Rows(); ++r)
        if (!rt::Trim(fa->TextMatrix(r, col)).isEmpty() || !rt::Trim(fa->TextMatrix(r, other)).isEmpty())
            rows.push_back(r);
    return rows;
}

bool PlanningScreen::firstRowFilled(int col)
{
    if (fa->Rows() > 1 && !fa->TextMatrix(1, col).isEmpty())
        return true;
    forms::MsgBox(QStringLiteral("Fill One of PartNumber In List"));
    fa->SetFocus();
    return false;
}

// The checks stop at the first failure, so the user gets one message at a time, in the order item,
// party, first process, machines.
bool PlanningScreen::stepsChecked(forms::TextBox &partNo, forms::TextBox &party, int processCol, int machineCol)
{
    if (partNo.Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Select Product Name From List"), &partNo);
    if (party.Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Select PARTY Name From List"), &party);
    if (!firstRowFilled(processCol))
        return false;
    if (!GridColumnFilled(*fa, processCol, machineCol))
        return entry::refuseEntry(QStringLiteral("Please Enter MACHINE NAME"), fa);
    return true;
}

// The screen holds names, and the codes are looked up here on the caller's connection, so a save
// can read them inside its own transaction. A party name that matches none gives code 0. The date
// is stored without a time of day.
entry::Fields PlanningScreen::routeHead(data::Connection &cn, const forms::TextBox &partNo,
                                        const forms::TextBox &description, const forms::TextBox &party) const
{
    return {{"EntryDate", rt::Variant(dtpEntDt->date().datePart())},
            {"PRODUCTCODE", production::itemByPartAndDescription(cn, partNo.Text(), description.Text())},
            {"partycode", production::partyByName(cn, party.Text())},
            {"clientcode", run::CompanyCode},
            {"usercode", run::LoginUserId},
            {"txtremark", rt::Variant(rt::Trim(txtremark->Text()))}};
}

// Each row exists before `show` is called, and `show` reads the record the cursor stands on, so it
// must not move the cursor. No empty row follows the last line: three records give Rows() = 4, and
// row 4 appears once row 3 is edited.
void PlanningScreen::fillLines(data::Recordset &rows, const std::function<void(int row)> &show)
{
    fa->setRows(1);
    for (; !rows.EOF(); rows.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        show(r);
    }
}

void PlanningScreen::showItemAndParty(const entry::Record &head, forms::TextBox &partNo, forms::TextBox &description,
                                      forms::TextBox &party)
{
    const rt::Variant item = head[QStringLiteral("PRODUCTCODE")], code = head[QStringLiteral("partycode")];
    partNo.setText(GetTextValue(QStringLiteral("select PartNo from ProductMaster where productcode = ?"),
                                QStringLiteral("PartNo"), {item}));
    description.setText(GetTextValue(QStringLiteral("select Description from ProductMaster where productcode = ?"),
                                     QStringLiteral("Description"), {item}));
    party.setText(GetTextValue(QStringLiteral("select partyname from PartyMaster where partycode = ?"),
                               QStringLiteral("partyname"), {code}));
}

bool PlanningScreen::showrecord(int entryNo)
{
    try {
        data::Connection &cn = run::CompanyConnection();
        // A table name cannot be a bound parameter, so it is put into the text from headTable(),
        // while the entry number is bound.
        const auto heads = entry::readRecords(cn, QStringLiteral("select * from %1 where EntryNO = ?").arg(headTable()), {entryNo});
        if (heads.empty())
            return false;
        const entry::Record &h = heads.front();
        ShownEntryNo = entryNo;
        // A Null date leaves the picker as it was, which after the cleartext of findAndShow is
        // today.
        if (!h[QStringLiteral("EntryDate")].isNull())
            dtpEntDt->setValue(h[QStringLiteral("EntryDate")]);
        txtEntNo->setText(QString::number(entryNo));
        const rt::Variant remark = h[QStringLiteral("txtremark")];
        txtremark->setText(rt::Trim(remark.isNull() ? QString() : remark.toString()));
        showHead(h);
        data::Recordset rs(cn, linesStatement(), {entryNo});
        fillLines(rs, [&](int r) { showLine(r, rs); });
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// The screen is emptied before the lookup, so closing the lookup without a choice leaves no
// earlier document on it. The entry number is the third value of the chosen row, index 2.
void PlanningScreen::findAndShow(const QString &sql, const std::vector<HelpColumn> &columns)
{
    cleartext();
    if (lookup(sql, columns))
        showrecord(int(rt::Val(run::HelpResult.value(2))));
    showViewState();
}

bool PlanningScreen::lookup(const QString &sql, const std::vector<HelpColumn> &columns)
{
    return PickFromHelp(sql, columns);
}

// ---- Toolbar ------------------------------------------------------------------------------------

void PlanningScreen::toolbarAdd()
{
    // The number is written after cleartext, which would otherwise empty its box again. It is one
    // above the largest stored: 42 after 41. afterAdd comes last, so a screen can fill in defaults
    // that nothing here overwrites.
    enabletext(true);
    AddMode = true;
    EditMode = false;
    cleartext();
    ADDCLICK();
    txtEntNo->setText(QString::number(production::nextEntryNumber(run::CompanyConnection(), headTable())));
    afterAdd();
}

void PlanningScreen::toolbarSave()
{
    entry::SaveTexts texts = entry::documentTexts();
    texts.question = QStringLiteral("Save Current Record .....");
    // A failed save keeps the entry on the screen, in entry, to be saved again.
    if (saveEntry([this] { return saverecord(); }, texts) != entry::Saved::Yes)
        return;
    enabletext(false);
    CANCELCLICK();
}

void PlanningScreen::toolbarEdit()
{
    // Nothing is cleared: the document on the screen and its ShownEntryNo are what the edit works
    // on.
    enabletext(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
}

void PlanningScreen::toolbarDelete()
{
    // Beside other desks' saves: each screen's removeDocument takes the locks its save takes.
    try {
        // The role and the shown number are tested inside the callback, ahead of removeDocument,
        // so neither case reaches the screen's own deletion. Errors with the related-record number
        // get a readable text; others are shown as they are.
        deleteEntry(
            [this](data::Connection &cn) -> std::optional<QString> {
                if (run::CurrentRoleId == 1)
                    return entry::noDeleteRightsText();
                if (ShownEntryNo == 0)
                    return QString();
                return removeDocument(cn, ShownEntryNo);
            },
            QString());
    } catch (const rt::Error &e) {
        if (e.number() == RelatedRecordError)
            forms::MsgBox(entry::relatedRecordText(), forms::vbInformation);
        else
            ShowErrorMessage(e);
    }
}

void PlanningScreen::toolbarCancel()
{
    cleartext();
    enabletext(false);
    CANCELCLICK();
}

// ---- The grid -----------------------------------------------------------------------------------

void PlanningScreen::appendAfter(int row)
{
    // Only the last row grows the grid, so editing an earlier line adds nothing. In a cleared grid
    // Rows() is 2: an edit of row 1 writes "1" in column 0 and appends row 2.
    if (row != fa->Rows() - 1)
        return;
    fa->setTextMatrix(row, 0, QString::number(row));
    fa->AddItem(QString());
}

// The row comes from the caller because the navigation may move the grid's current row before
// appendAfter runs.
void PlanningScreen::afterCellLookup(int row)
{
    GridEnterNavigation(*fa, forms::vbKeyReturn);
    appendAfter(row);
    calTotal();
}

void PlanningScreen::fa_KeyPress(int &KeyAscii)
{
    GridEnterNavigation(*fa, std::int16_t(KeyAscii));
    if (KeyAscii == CtrlS) {
        // The key is zeroed before the save starts, so the grid does not go on to handle it as
        // input.
        KeyAscii = 0;
        Command1_Click(0);
        return;
    }
    // Codes below 32 are control keys such as Enter (13) and Backspace (8); they pass even in
    // columns that discard typing.
    if (KeyAscii >= 32 && typingDiscarded(fa->Col()))
        KeyAscii = 0;
}

// While a cell editor is open its keys arrive here and not in fa_KeyPress, so saving and
// discarding are handled again, with the column the event names.
void PlanningScreen::fa_KeyPressEdit(int Row, int Col, int &KeyAscii)
{
    (void)Row;
    if (saveOnCtrlSInCell(*fa, KeyAscii))
        return;
    if (KeyAscii >= 32 && typingDiscarded(Col))
        KeyAscii = 0;
}

void PlanningScreen::fa_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != forms::vbKeyDelete || fa->Row() < 1)
        return;
    if (forms::MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo | forms::vbQuestion) != forms::vbYes)
        return;
    fa->RemoveItem(fa->Row());
    // Removing the only line leaves Rows() = 1; a second row is restored so there is still one to
    // type in.
    if (fa->Rows() < 2)
        fa->setRows(2);
}

void PlanningScreen::fa_BeforeRowColChange(int OldRow, int OldCol, int NewRow, int NewCol, bool &Cancel)
{
    (void)Cancel;
    // The picker writes to the current cell, so it has to be gone before that cell changes.
    if (dtPSTARTDT)
        hidePicker();
    if (OldRow < 1)
        return;
    fa->setCellBackColor(OldRow, OldCol, InfoBackground);
    if (NewRow >= 1 && NewRow < fa->Rows())
        fa->setCellBackColor(NewRow, NewCol, PaleCyan);
}

bool PlanningScreen::isDateColumn(int col) const
{
    return std::find(m_dateColumns.begin(), m_dateColumns.end(), col) != m_dateColumns.end();
}

void PlanningScreen::fa_StartEdit(int Row, int Col, bool &Cancel)
{
    (void)Row;
    if (!isDateColumn(Col))
        return;
    // The date comes from the picker laid over the cell, never from typing.
    Cancel = true;
    // The user's resizing mode is kept before it is switched off, for hidePicker to put back.
    // Resizing a column would move the cell away from under the picker.
    m_resizing = fa->AllowUserResizing();
    fa->setAllowUserResizing(0);
    dtPSTARTDT->setVisible(false);
    // Cell positions count from the grid, but the picker sits in frmDetail beside it, so the
    // grid's own offset is added: a cell at 3000 in the grid at 120 puts the picker at 3120.
    dtPSTARTDT->Move(fa->Left() + fa->CellLeft(), fa->Top() + fa->CellTop(), fa->CellWidth(), fa->CellHeight());
    dtPSTARTDT->Tag = QString();
    dtPSTARTDT->setValue(rt::Variant(rt::Date::today()));
    dtPSTARTDT->setVisible(true);
    // The value was set while the picker was hidden, when its Change handler writes nothing, so
    // today's date is put in the cell here and stands if the user accepts it unchanged.
    fa->setTextMatrix(fa->Row(), fa->Col(), production::dateCell(rt::Variant(dtPSTARTDT->date())));
    dtPSTARTDT->SetFocus();
    dtPSTARTDT->DropDown();
}

// Several events can ask for this in a row, for example Enter followed by the loss of focus. The
// test makes repeated calls harmless and keeps m_resizing from being applied when no picker had
// been opened.
void PlanningScreen::hidePicker()
{
    if (!dtPSTARTDT->Visible())
        return;
    dtPSTARTDT->setVisible(false);
    fa->setAllowUserResizing(m_resizing);
}

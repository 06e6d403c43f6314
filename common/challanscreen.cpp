/*
 * Supplies the common behaviour of entry windows with a line grid and a find frame: layout, keys,
 * searching, lookups and helpers for saving. makeFindFrame and makeFindList store the two pointers
 * that the search, choice and cancel code works on, so a screen makes the frame first, then its
 * criteria, buttons and list, and calls attachFindKeys after that. Lookup windows hand back their
 * row through the shared run::HelpResult. Searching and choosing pass through the screen's own
 * fillGrid and findListChoose.
 */
#include "common/challanscreen.h"

#include "common/dataaccess.h"
#include "common/findframescreen.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/keyhops.h"
#include "common/screens.h"
#include "common/stockonhand.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

namespace {

// Ctrl with a letter arrives as the letter's place in the alphabet, and S is the 19th.
constexpr int CtrlS = 19;
constexpr std::uint32_t CurrentCellBack = 0xFFFFC0u;   // light cyan: red 192, green 255, blue 255

} // namespace

ChallanScreen::ChallanScreen(const QString &className) : EntryScreen(className) {}

void ChallanScreen::Form_Resize() { ResizeFormControls(*this); }

void ChallanScreen::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    if (Command1[0] && Command1[0]->isEnabled())
        Command1[0]->SetFocus();
}

void ChallanScreen::ADDCLICK()
{
    // The error stops here, so toolbarEdit and openDrillDown carry on after a failed switch of the
    // toolbar.
    try {
        entry::showEntry(Command1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void ChallanScreen::CANCELCLICK() { FindFrameScreen::browseFindClosed(*this, m_findFrame); }

// ---- Design -----------------------------------------------------------------------------------

void ChallanScreen::designWindow(const QString &caption, double width, double height)
{
    setCaption(caption);
    setDesignSize(width, height);
    makeToolbar(width, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1210, .width = 1150});
}

void ChallanScreen::designLineGrid(grid::FlexGrid &grid, const LineGrid &design) { DesignLineGrid(grid, design); }

void ChallanScreen::designFloatingBox(forms::TextBox &box, int maxLength, double left, double top)
{
    box.setMultiLine(true);
    box.setMaxLength(maxLength);
    box.Move(left, top, 4500, 1500);
    box.setVisible(false);
}

forms::Frame *ChallanScreen::makeFindFrame(forms::Frame *&slot, const QString &name, double width, double height)
{
    make(slot, name);
    slot->Move(120, 1140, width, height);
    slot->setBackColor(0x8000000Fu);   // it stands over the entry
    slot->setVisible(false);
    // The criteria, the buttons and the list are all placed in this frame, so it has to be set
    // before any of them is made.
    m_findFrame = slot;
    return slot;
}

void ChallanScreen::makeFindButtons(const char *cancel, double top, bool searchShown, bool cancelShown)
{
    // Both buttons are created whatever the flags say and only hidden afterwards, so indexes 6 and
    // 7 exist on each screen that calls this.
    EntryScreen::makeFindButtons(m_findFrame, 7, cancel, {10560, top, 1200, 400}, 1440, 0);
    if (!searchShown)
        Command1[6]->setVisible(false);
    if (!cancelShown)
        Command1[7]->setVisible(false);
}

grid::FindGrid *ChallanScreen::makeFindList(grid::FindGrid *&slot, double top, double width, double height,
                                            int fixedCols, const QString &format)
{
    makeFindGrid(slot, m_findFrame, {120, top, width, height}, fixedCols);
    slot->setFormatString(format);
    m_findList = slot;
    return slot;
}

// ---- Keys -------------------------------------------------------------------------------------

void ChallanScreen::attachFindKeys(forms::Control &partyBox, const std::vector<forms::Control *> &criteria)
{
    partyBox.KeyPress = [this](int &k) { keyOpensLookup(k, [this] { findPartyLookup(); }); };
    forms::KeyChain(criteria).attachFocusColours();
    m_findList->Click = [this] { m_findList->setAllowUserResizing(1); };
    m_findList->DblClick = [this] { findListChoose(); };
    m_findList->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            findListChoose();
    };
}

void ChallanScreen::attachLineGrid(grid::FlexGrid &grid, int partNo, int description,
                                   const std::function<void(int row)> &pick, std::optional<std::uint32_t> back)
{
    grid.CellButtonClick = [pick](int r, int) { pick(r); };
    // Zeroing the key drops the character, so a part number or description can enter the line only
    // through the lookup.
    grid.KeyPressEdit = [partNo, description](int, int c, int &k) {
        if (c == partNo || c == description)
            k = 0;
    };
    AttachLookupCellKeys(grid);
    if (!back)
        return;
    // The colour is captured by value because `back` is gone when the handler runs; the grid is
    // captured by reference and owns the handler.
    grid.BeforeRowColChange = [&grid, colour = *back](int oldRow, int oldCol, int newRow, int newCol, bool &) {
        // A move that starts on heading row 0 colours nothing, neither the heading cell nor the
        // cell entered.
        if (oldRow == 0)
            return;
        grid.setCellBackColor(oldRow, oldCol, colour);
        grid.setCellBackColor(newRow, newCol, CurrentCellBack);
    };
}

void ChallanScreen::attachFloatingBox(forms::TextBox &box, grid::FlexGrid &grid, int column)
{
    box.KeyDown = [&box, &grid, column](int &k, int) {
        if (k != forms::vbKeyControl)
            return;
        const int row = grid.Row();
        // The text is stored only when the current row is a real line, not a heading and not past
        // the end; the box is hidden in either case.
        if (row >= grid.FixedRows() && row < grid.Rows())
            grid.setTextMatrix(row, column, box.Text());
        box.setVisible(false);
    };
    box.MouseDown = [&box](int button, int, double x, double y) {
        if (button == forms::vbLeftButton)
            DragFloatingBox(box, x, y);
    };
}

void ChallanScreen::keyOpensLookup(int &KeyAscii, const std::function<void()> &lookup)
{
    // The key has to be remembered before it is zeroed, or the lookup would start its search from
    // 0.
    RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    lookup();
}

void ChallanScreen::moveAlong(std::initializer_list<ChainMove> moves, forms::Control *field, int &KeyCode,
                              std::optional<int> column) const
{
    keyhops::arrow(moves, field, KeyCode, column);
}

bool ChallanScreen::enterAlong(std::initializer_list<std::pair<forms::Control *, forms::Control *>> steps,
                               forms::Control *field)
{
    // keyhops::enter wants a key it can change; this local one takes the change, so the caller's
    // key code stays as it was.
    int key = 0;
    return keyhops::enter(steps, field, key);
}

bool ChallanScreen::saveOnCtrlS(int &KeyAscii)
{
    if (KeyAscii != CtrlS)
        return false;
    // The key is consumed before the save starts, so it goes no further whatever the save's
    // outcome.
    KeyAscii = 0;
    Command1_Click(0);
    return true;
}

bool ChallanScreen::deleteLineOnKey(grid::FlexGrid &grid, int &KeyCode, bool keepOne)
{
    if (KeyCode != forms::vbKeyDelete)
        return false;
    // Consumed before the question is asked, so an answer of No also keeps the grid from acting on
    // the key.
    KeyCode = 0;
    if (MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
        return false;
    const int row = grid.Row();
    if (row >= grid.FixedRows() && row < grid.Rows())
        grid.RemoveItem(row);
    if (keepOne)
        KeepOneGridLine(grid);
    return true;
}

void ChallanScreen::appendLineIfLast(grid::FlexGrid &grid, int row)
{
    // With 5 rows the last is row 4: filling row 4 makes 6 rows, while filling row 3 adds nothing.
    if (row == grid.Rows() - 1)
        grid.setRows(grid.Rows() + 1);
}

bool ChallanScreen::refuseRepeatedItem(grid::FlexGrid &grid, int row, int partNo, int description)
{
    // Part number and description together identify the item, so lines sharing just one of them
    // are not repeats. A line with both empty is never a repeat, which lets several blank lines
    // stand.
    const QString part = grid.TextMatrix(row, partNo), name = grid.TextMatrix(row, description);
    if (part.isEmpty() && name.isEmpty())
        return false;
    for (int i = grid.FixedRows(); i < grid.Rows(); ++i) {
        if (i == row || grid.TextMatrix(i, partNo) != part || grid.TextMatrix(i, description) != name)
            continue;
        if (UtilitySetting("multiitems") != QLatin1String("N"))
            return false;
        MsgBox(QStringLiteral("Already Entered This Item.."), forms::vbOKOnly);
        ClearGridRow(grid, std::int16_t(row));
        return true;
    }
    return false;
}

// ---- Loading ----------------------------------------------------------------------------------

void ChallanScreen::lockNumberBox(forms::TextBox &number)
{
    // Locking leaves the box's enabled state alone; only the open case also enables it.
    const bool automatic = UtilitySetting("invno") == QLatin1String("Y");
    number.setLocked(automatic);
    if (!automatic)
        number.setEnabled(true);
}

void ChallanScreen::openDrillDown(const QString &type, const std::function<void(double entry)> &show)
{
    // Number 0 means that no drill-down is pending, and another type's drill-down is left for its
    // own screen.
    if (run::DrillDownNumber == 0 || run::DrillDownType != type)
        return;
    // The entry is emptied and opened before `show` fills it; the other way round the document
    // would be wiped. DELETE is enabled last because ADDCLICK rearranges the toolbar.
    cleartext();
    enabletext(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
    show(run::DrillDownNumber);
    Command1[2]->setEnabled(true);
}

void ChallanScreen::fillFindRange(forms::ComboBox &from, forms::ComboBox &to, const QString &numbers,
                                  const data::Params &params)
{
    // The statement in `numbers` must return a column of this name; it is run once for each box.
    const QString field = QStringLiteral("chlnno");
    FillCombo(from, numbers, field, params);
    FillCombo(to, numbers, field, params);
}

void ChallanScreen::findMonth(forms::DTPicker &from, forms::DTPicker &to)
{
    from.setValue(rt::Variant(run::MonthStartDate));
    to.setValue(rt::Variant(run::MonthEndDate));
}

QString ChallanScreen::comboList(const QString &sql)
{
    // This reopens the shared recordset, so a caller must not be partway through reading it. Rows
    // "KG" and "NOS" give "KG|NOS", and no rows give an empty string.
    OpenSharedRecordset(sql);
    QStringList items;
    for (data::Recordset &rs = *run::SharedRecordset; !rs.EOF(); rs.MoveNext())
        items << rs.value(0).toStringOr();
    return items.join(QLatin1Char('|'));
}

void ChallanScreen::eachStep(std::initializer_list<std::function<void()>> steps)
{
    for (const std::function<void()> &step : steps) {
        // Only rt::Error is caught and logged; any other exception ends the loop and reaches the
        // caller.
        try {
            step();
        } catch (const rt::Error &e) {
            rt::logSwallowed("ChallanScreen: a step", e);
        }
    }
}

// ---- Toolbar ----------------------------------------------------------------------------------

void ChallanScreen::toolbarEdit()
{
    enabletext(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
}

void ChallanScreen::toolbarOther(int Index)
{
    if (Index == 6)
        fillGrid();
    else if (Index == 7)
        m_findFrame->setVisible(false);
}

void ChallanScreen::toolbarCancel()
{
    cleartext();
    AddMode = EditMode = false;
    enabletext(false);
    CANCELCLICK();
    m_findFrame->setVisible(false);
}

bool ChallanScreen::saveAndSay(const QString &question, const QString &what, const forms::TextBox &number,
                               bool addedOrUpdated)
{
    // The success message is left to this method because it carries the document number.
    const entry::Saved outcome = saveEntry([this] { return saverecord(); },
                                           {.question = question,
                                            .saved = QString(),
                                            .failed = QStringLiteral("Unable To Update Record")});
    if (outcome != entry::Saved::Yes)
        return false;   // a refusal or a failure keeps the entry as it was typed
    // The number box and AddMode are both read after the save, so a number that saverecord puts in
    // the box is the one announced, and saverecord must leave AddMode set for "Added" to appear.
    // Val drops leading zeros: "0012" is announced as 12.
    MsgBox(what + QStringLiteral(" No ") + rt::CStr(rt::Val(number.Text())) +
               (addedOrUpdated && AddMode ? QStringLiteral(" Added Successfully") : QStringLiteral(" Updated Successfully")),
           forms::vbInformation);
    return true;
}

void ChallanScreen::showFindFrame(bool shown)
{
    // Showing the frame is not enough after CANCELCLICK, which leaves it disabled; it has to be
    // enabled too before it takes input.
    m_findFrame->setEnabled(shown);
    m_findFrame->setVisible(shown);
}

int ChallanScreen::fillFindList(documents::FindQuery &query, const FindFilter &f)
{
    try {
        // `dated` stays true until a number range or a typed criterion narrows the search. A party
        // does not clear it: a party alone is searched within the date range, while a party with a
        // typed criterion is searched over all dates.
        bool dated = !query.numberRange(*f.from, *f.to, f.numberColumn);
        for (const auto &[text, condition] : f.typed)
            if (!text.isEmpty()) {
                query.add(condition, {text});
                dated = false;
            }
        if (!f.party.isEmpty())
            query.add(f.partyCondition, {partyCode(f.party)});
        // Only the date part of each picker is compared. A from-date still carrying 10:30 would
        // otherwise leave out a document stored at midnight of that same day.
        if (dated)
            query.add(f.dateCondition, {f.fromDate->date().datePart(), f.toDate->date().datePart()});
        return documents::FillFindList(*m_findList, f.count, run::CompanyConnection(), query.statement(f.orderBy),
                                       query.params());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return -1;
    }
}

void ChallanScreen::openChosen(const std::function<void(double entry)> &show, bool cellFilled, bool viewCaption)
{
    try {
        grid::FindGrid &list = *m_findList;
        const int row = list.Row();
        // An empty list, the heading and a row without an entry number are all ignored, so a stray
        // double click keeps the frame open.
        if (list.Rows() <= list.FixedRows() || row < list.FixedRows() || list.TextMatrix(row, 0).isEmpty() ||
            (cellFilled && list.TextMatrix(row, list.Col()).isEmpty()))
            return;
        // The frame closes before the document loads, and EDIT and DELETE open only after it. If
        // `show` raises an error, the frame is already hidden but the two buttons keep their
        // earlier state.
        m_findFrame->setVisible(false);
        show(rt::Val(list.TextMatrix(row, 0)));
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
        if (viewCaption)
            Command1[3]->setCaption(QStringLiteral("VIEW"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Lookups ----------------------------------------------------------------------------------

bool ChallanScreen::helpChosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

QString ChallanScreen::partyList(const QString &partyType, bool allParties)
{
    QString sql = QStringLiteral("select partyName, Partycode, city from PartyMaster");
    // The type narrows the list only when `allParties` is false; as that defaults to true, passing
    // a type alone still lists every party.
    if (!partyType.isEmpty() && !allParties)
        sql += QStringLiteral(" where partytype='%1'").arg(partyType);
    return sql;
}

std::optional<QStringList> ChallanScreen::pickParty(const QString &sql, const QString &nameCaption, double codeWidth)
{
    // Cleared first so that closing the window without a choice cannot return the row of an
    // earlier lookup. The captions follow the column order of partyList: name, code, city.
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(sql, {{nameCaption, 5000}, {QStringLiteral("Party Code"), codeWidth}, {QStringLiteral("City"), 3000}});
    if (!helpChosen())
        return std::nullopt;
    // The trim is done on a copy, so run::HelpResult keeps the name as the lookup gave it.
    QStringList row = run::HelpResult;
    row[0] = rt::Trim(row.at(0));
    return row;
}

std::optional<QString> ChallanScreen::pickLedger(const QString &sql)
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Ledger Name"), 5000},
                                   {QStringLiteral("Party Code"), 0},
                                   {QStringLiteral("City"), 3000},
                                   {QStringLiteral("group Name"), 3000}});
    if (!helpChosen())
        return std::nullopt;
    return rt::Trim(run::HelpResult.at(0));
}

std::int32_t ChallanScreen::partyCode(const QString &name)
{
    return std::int32_t(GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                       QStringLiteral("partycode"), {name}));
}

bool ChallanScreen::pickForLine(grid::FlexGrid &grid, const QString &sql, const std::vector<HelpColumn> &columns)
{
    FrmFindWindow().ShowHelp(sql, columns);
    // An edit still open in the cell is given up before the caller writes the chosen item into the
    // line, so the half-typed text does not replace it.
    if (grid.isEditing())
        grid.cancelEdit();
    return helpChosen();
}

QString ChallanScreen::itemStockColumn(const rt::Date &asOf, const QString &itemColumn)
{
    // The work table must be filled before any statement holding the returned text runs, and that
    // statement belongs on the same company connection. The stock is as it stood at this call; an
    // item with no row in the table reads as Null.
    stock::fillItemStock(run::CompanyConnection(), asOf);
    return QStringLiteral("(select s.stock from temp.tmpItemStock s where s.ProductCode=%1)").arg(itemColumn);
}

// ---- Saving -----------------------------------------------------------------------------------

QString ChallanScreen::notAnItemText(int row, const QString &partNo, const QString &description)
{
    // The two texts go in through one arg call, which replaces both places in a single pass, so a
    // part number that itself contains "%3" is printed as it is.
    return QStringLiteral("Line %1: \"%2\" / \"%3\" Is Not In Product Master. Please Select The Item From List")
        .arg(row)
        .arg(partNo, description);
}

// Unlike partyCode, this reads through the connection it is handed, so it sees what the running
// write has already changed. No match and a Null code both come back as 0, which callers must
// treat as not found.
std::int32_t ChallanScreen::partyCodeIn(data::Connection &cn, const QString &name)
{
    return std::int32_t(
        cn.scalar(QStringLiteral("select partycode from PartyMaster where partyname=?"), {name}).toDoubleOr(0));
}

std::int32_t ChallanScreen::itemCodeIn(data::Connection &cn, const QString &partNo, const QString &description)
{
    // Both columns must match, the same pair that refuseRepeatedItem compares.
    return std::int32_t(cn.scalar(QStringLiteral("select productcode from ProductMaster where PartNo=? and Description=?"),
                                  {partNo, description})
                            .toDoubleOr(0));
}

std::int32_t ChallanScreen::processCodeIn(data::Connection &cn, const QString &name)
{
    return std::int32_t(
        cn.scalar(QStringLiteral("select processcode from ProcessMaster where processname=?"), {name}).toDoubleOr(0));
}

std::int32_t ChallanScreen::takeNumber(std::int32_t typed, std::optional<std::int32_t> proposed, bool automatic,
                                       const std::function<bool(std::int32_t)> &taken,
                                       const std::function<std::int32_t()> &next)
{
    // `taken` is asked only when the typed number is still the proposal. With 41 proposed and
    // typed, and 41 taken meanwhile, next() supplies the number; with 50 typed over a proposed 41,
    // 50 is returned without asking whether it is in use.
    if (automatic || (proposed && typed == *proposed && taken(typed)))
        return next();
    return typed;
}

rt::Variant ChallanScreen::timeOfDay()
{
    // A date serial counts days, with the time as its fraction: 45000.75 less 45000 leaves 0.75,
    // which is 18:00 with no day attached.
    const double now = rt::Now().serial();
    return rt::Variant(rt::Date(now - std::floor(now)));
}

void ChallanScreen::showDates(const entry::Record &record,
                              std::initializer_list<std::pair<const char *, forms::DTPicker *>> pickers)
{
    for (const auto &[column, picker] : pickers) {
        const rt::Variant v = record[QString::fromLatin1(column)];
        // A picker skipped for a Null goes on showing its earlier date, so the pickers should be
        // reset before a new document is shown.
        if (!v.isNull())
            picker->setValue(rt::Variant(v.toDate()));
    }
}

// Codes are collected row by row without comparing them, so the statement itself has to select
// distinct ones. A Null reads as 0 and is skipped with the zeros.
std::vector<std::int32_t> ChallanScreen::itemsOf(data::Connection &cn, const QString &sql, const data::Params &params)
{
    std::vector<std::int32_t> items;
    data::Recordset rs(cn, sql, params);
    for (; !rs.EOF(); rs.MoveNext())
        if (const auto item = std::int32_t(rs.value(0).toDoubleOr(0)); item != 0)
            items.push_back(item);
    return items;
}

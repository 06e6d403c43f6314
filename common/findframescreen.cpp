#include "common/findframescreen.h"

#include "common/dataaccess.h"
#include "common/pickhelp.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

FindFrameScreen::FindFrameScreen(const QString &className) : EntryScreen(className) {}

void FindFrameScreen::enabletext(bool on)
{
    if (m_entryFrame)
        m_entryFrame->setEnabled(on);
}

void FindFrameScreen::startBrowsing(forms::DTPicker &entryDate, forms::DTPicker &fromDate, forms::DTPicker &toDate,
                                    grid::FlexGrid &grid, int partNo, const std::function<void()> &fillLists)
{
    entryDate.setValue(rt::Variant(rt::Today()));
    enabletext(false);
    fromDate.setValue(rt::Variant(run::YearStartDate));
    toDate.setValue(rt::Variant(run::YearEndDate));
    grid.setColComboList(partNo, QStringLiteral("..."));
    fillLists();
    entry::showBrowse(Command1, {1, 2});
}

void FindFrameScreen::Form_Resize() { ResizeFormControls(*this); }

void FindFrameScreen::ADDCLICK() { entry::showEntry(Command1); }

void FindFrameScreen::browseFindClosed(EntryScreen &screen, forms::Control *findFrame)
{
    try {
        entry::showBrowse(screen.Command1, {1, 2});
        findFrame->setEnabled(false);
        screen.cleartext();
        screen.AddMode = screen.EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FindFrameScreen::CANCELCLICK() { browseFindClosed(*this, m_findFrame); }

// ---- Design -----------------------------------------------------------------------------------

void FindFrameScreen::designWindow(const QString &caption, double width, double height, forms::Label *&heading,
                                   const QString &headingText, double headingWidth)
{
    setCaption(caption);
    setDesignSize(width, height);
    makeDocumentToolbar(width);
    makeHeading(heading, QStringLiteral("Label1"), headingText, 120, 780, headingWidth);
}

forms::Frame *FindFrameScreen::makeEntry(forms::Frame *&slot, const QString &name, double width, double height,
                                         double top)
{
    m_entryFrame = makeEntryFrame(slot, name, width, height, top);
    return slot;
}

forms::CommandButton *FindFrameScreen::lookupButton(forms::CommandButton *&slot, const char *name,
                                                    forms::Control *container, double left, double top, const char *text)
{
    make(slot, QString::fromLatin1(name), container);
    slot->setCaption(QString::fromLatin1(text));
    slot->Move(left, top, 350, 330);
    return slot;
}

forms::Frame *FindFrameScreen::makeFindFrame(forms::Frame *&slot, const QString &name, double width, double height,
                                             double top)
{
    make(slot, name);
    slot->Move(120, top, width, height);
    slot->setBackColor(0x8000000Fu);   // it stands over the entry
    slot->setVisible(false);
    m_findFrame = slot;
    return slot;
}

void FindFrameScreen::makeFindButtons(const char *close, double searchLeft, double closeLeft, double top, double width,
                                      double height)
{
    for (const auto &[index, label] : {std::pair{6, "SEARCH"}, std::pair{7, close}}) {
        forms::CommandButton *button = make(Command1, index, QStringLiteral("Command1"), m_findFrame);
        button->setCaption(QString::fromLatin1(label));
        button->Move(index == 6 ? searchLeft : closeLeft, top, width, height);
        button->Click = [this, i = index] { Command1_Click(i); };
    }
}

grid::FindGrid *FindFrameScreen::makeFindList(grid::FindGrid *&slot, double width, double height, const QString &format,
                                              std::initializer_list<double> widths, double top)
{
    make(slot, QStringLiteral("MSFlexGrid2"), m_findFrame);
    slot->Move(120, top, width, height);
    slot->setFixedCols(0);
    if (!format.isEmpty())
        slot->setFormatString(format);
    int c = 0;
    for (double w : widths)
        slot->setColWidth(c++, w);
    m_findList = slot;
    return slot;
}

// ---- Keys -------------------------------------------------------------------------------------

void FindFrameScreen::attachItemGrid(grid::FlexGrid &grid, int partNo, int description,
                                     const std::function<void(int row)> &pick,
                                     const std::function<void(int row, int col)> &afterEdit, bool enterMoves)
{
    grid.CellButtonClick = [pick](int r, int) { pick(r); };
    grid.KeyPressEdit = [partNo, description](int, int c, int &k) {
        if (c == partNo || c == description)
            k = 0;
    };
    AttachLookupCellKeys(grid);
    grid.AfterEdit = afterEdit;
    AttachLineGridBehaviour(grid);
    if (enterMoves)
        grid.KeyPress = [g = &grid](int &k) { GridEnterNavigation(*g, std::int16_t(k)); };
}

void FindFrameScreen::attachFindList(const std::function<void()> &choose, bool sortKeys)
{
    if (sortKeys) {
        AttachFindListKeys(*m_findList, choose);
        return;
    }
    grid::FindGrid *list = m_findList;
    list->Click = [list] { list->setAllowUserResizing(1); };
    list->DblClick = [choose] { choose(); };
    list->KeyPress = [choose](int &k) {
        if (k == forms::vbKeyReturn)
            choose();
    };
}

// ---- Toolbar ----------------------------------------------------------------------------------

void FindFrameScreen::beginEntry(bool adding)
{
    enabletext(true);
    AddMode = adding;
    EditMode = !adding;
    if (adding)
        cleartext();
    ADDCLICK();
}

void FindFrameScreen::toolbarEdit() { beginEntry(false); }

void FindFrameScreen::openFindFrame(bool printOpen, bool fill)
{
    m_findFrame->setEnabled(true);
    m_findFrame->setVisible(true);
    m_findList->setRows(m_findList->FixedRows());
    cleartext();
    Command1[3]->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command1[4]->setEnabled(printOpen);
    entry::showCancel(Command1);
    if (fill)
        fillGrid();
}

void FindFrameScreen::toolbarCancel()
{
    cleartext();
    AddMode = EditMode = false;
    enabletext(false);
    m_findFrame->setVisible(false);
    CANCELCLICK();
}

void FindFrameScreen::toolbarOther(int Index)
{
    if (Index == 6)
        fillGrid();
    else if (Index == 7)
        m_findFrame->setVisible(false);
}

entry::Saved FindFrameScreen::saveDocument(const QString &question)
{
    return saveEntry([this] { return saverecord(); },
                     {.question = question,
                      .saved = QStringLiteral("Record Updated Successfully"),
                      .failed = QStringLiteral("Unable To Update Record")});
}

void FindFrameScreen::readyForNext()
{
    enabletext(false);
    cleartext();
    if (EditMode) {
        CANCELCLICK();
        enabletext(false);
    } else {
        Command1[0]->setCaption(QStringLiteral("ADD"));
        Command1[0]->setPicture(entry::picturePath("DWNLOAD.GIF"));
    }
}

void FindFrameScreen::chooseFromList(const entry::FindChoice &choice, const std::function<bool(const QString &key)> &show)
{
    entry::chooseFound(*m_findList, m_findFrame, Command1, choice, show);
}

// ---- Checks ----------------------------------------------------------------------------------

bool FindFrameScreen::slipChecked(forms::DTPicker &date, grid::FlexGrid &grid, int descriptionCol, int qtyCol)
{
    if (date.date().datePart() > rt::Today())
        return entry::refuseEntry(QStringLiteral("Please Enter Start Date Less Than Current Date"), &date);
    if (grid.Rows() <= grid.FixedRows() || grid.TextMatrix(1, descriptionCol).isEmpty())
        return entry::refuseEntry(QStringLiteral("You have select one of the item in the list "), &grid);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, descriptionCol).isEmpty())
            continue;
        if (NumericValue(grid.TextMatrix(r, qtyCol)) <= 0) {
            grid.setRow(r);
            return entry::refuseEntry(QStringLiteral("Please Enter Quantity More Than Zero"), &grid);
        }
    }
    return true;
}

// ---- Delete and print --------------------------------------------------------------------------

bool FindFrameScreen::deleteDocument(const std::function<std::optional<QString>(data::Connection &)> &remove)
{
    return deleteEntry(
        [&remove](data::Connection &cn) -> std::optional<QString> {
            if (run::CurrentRoleId == 1)
                return entry::noDeleteRightsText();
            return remove(cn);
        },
        QString());
}

void FindFrameScreen::previewReport(const QString &reportFile, const QString &title, const QString &selection)
{
    try {
        ClearReportFormulas();
        if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
            return;
        entry::printReport(reportFile, title, selection);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Lookups and lists ------------------------------------------------------------------------

bool FindFrameScreen::pick(const QString &sql, const std::vector<HelpColumn> &columns)
{
    return PickFromHelp(sql, columns);
}

bool FindFrameScreen::pickForLine(grid::FlexGrid &grid, const QString &sql, const std::vector<HelpColumn> &columns)
{
    return PickFromHelpForLine(grid, sql, columns);
}

QString FindFrameScreen::columnList(const QString &sql)
{
    QString text;
    data::Recordset rs(run::CompanyConnection(), sql);
    for (; !rs.EOF(); rs.MoveNext())
        text += rs.value(0).toStringOr() + QLatin1Char('|');
    return text;
}

QString FindFrameScreen::unitList()
{
    return QStringLiteral("None|") + columnList(QStringLiteral("select distinct UnitName from UnitMaster"));
}

void FindFrameScreen::appendLineIfLast(grid::FlexGrid &grid, int row)
{
    if (row == grid.Rows() - 1)
        grid.setRows(grid.Rows() + 1);
}

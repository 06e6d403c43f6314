/*
 * Lets the user search the rows of a SELECT and hands the chosen row back through run::HelpResult.
 * PickFromHelp clears that list and calls ShowHelp, which reads the column names and shows the
 * window; the first Form_Activate then builds the columns and fills the list. Each search builds a
 * statement and a new LookupRows, which counts the rows at once and reads them in pages when the
 * list asks. choose copies the selected row to run::HelpResult and unloads the window; leaving in
 * another way copies nothing, so the caller sees an empty first element.
 */
#include "common/frmfind.h"
#include "common/pickhelp.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "platform/data/recordset.h"
#include "platform/grid/flexgrid.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace {

// Pages kept while the user scrolls; the ones farthest from the view go first.
constexpr int KeptPages = 64;

QString wrapped(const QString &sql) { return QStringLiteral("SELECT * FROM (") + sql + QLatin1Char(')'); }

QString cellText(const rt::Variant &v) { return v.isNull() ? QString() : rt::Trim(v.toString()); }

} // namespace

// ---- LookupRows

LookupRows::LookupRows(const QString &sql, const data::Params &params, int columns) : m_columns(columns)
{
    const rt::Variant count =
        run::CompanyConnection().scalar(QStringLiteral("SELECT count(*) FROM (") + sql + QLatin1Char(')'), params);
    // Counting first tells the list its length before a row is read: 401 rows make pages 0 to 2,
    // the last with a single row.
    m_rows = count.isNull() ? 0 : int(rt::CDbl(count));
    m_sql = sql;
    m_params = params;
}

void LookupRows::sort(int column, bool descending)
{
    if (column == m_sortColumn && descending == m_descending) return;
    m_sortColumn = column;
    m_descending = descending;
    m_pages.clear();
}

QStringList LookupRows::row(int index)
{
    if (index < 0 || index >= m_rows) return {};
    // Row 450 is entry 50 of page 2. The page can be shorter than the count promised if rows were
    // deleted meanwhile, and such a row comes back as an empty list.
    const std::vector<QStringList> *rows = page(index / PageRows);
    const int at = index % PageRows;
    if (!rows || at >= int(rows->size())) return {};
    return (*rows)[at];
}

// Returns a pointer into m_pages, valid until that page is dropped by a later read or by sort;
// null means there is nothing to read or the read failed.
const std::vector<QStringList> *LookupRows::page(int number)
{
    auto found = m_pages.find(number);
    if (found != m_pages.end()) return &found->second;
    if (m_sql.isEmpty()) return nullptr;

    // The map is ordered by page number, so the page farthest from the wanted one is at one of its
    // ends. With pages 0 to 63 kept and 64 wanted, page 0 is 64 away and page 63 only 1, so page 0
    // goes.
    while (int(m_pages.size()) >= KeptPages) {
        auto first = m_pages.begin();
        auto last = std::prev(m_pages.end());
        m_pages.erase(std::abs(first->first - number) > std::abs(last->first - number) ? first : last);
    }

    QString sql;
    if (m_sortColumn >= 0) {
        // Without letter case, as a file's NOCASE sorts, on either engine: the column is named by
        // its place (a name may stand twice) and sorted by its case-blind key, Null first. The
        // other columns break ties, so pages never share or skip a row.
        QStringList places;
        for (int c = 1; c <= m_columns; ++c) places << QStringLiteral("c%1").arg(c);
        // m_sortColumn counts from 0 and the places from 1: column 1 of 3, descending, gives ORDER
        // BY nocase_key(c2) DESC NULLS LAST, 1, 3, where the last two are column positions.
        sql = QStringLiteral("WITH page(") + places.join(QLatin1Char(',')) + QStringLiteral(") AS (") + m_sql +
              QStringLiteral(") SELECT * FROM page ORDER BY nocase_key(c%1) %2")
                  .arg(m_sortColumn + 1)
                  .arg(m_descending ? "DESC NULLS LAST" : "ASC NULLS FIRST");
        for (int c = 1; c <= m_columns; ++c)
            if (c != m_sortColumn + 1) sql += QStringLiteral(", %1").arg(c);
    } else {
        sql = wrapped(m_sql);
    }
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    // The page bounds are added after the search value because their marks stand last in the
    // statement; page 3 reads LIMIT 200 OFFSET 600.
    data::Params params = m_params;
    params.push_back(PageRows);
    params.push_back(number * PageRows);

    std::vector<QStringList> rows;
    try {
        data::Recordset rs(run::CompanyConnection(), sql, params);
        const int fields = rs.fieldCount();
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList cells;
            cells.reserve(fields);
            for (int f = 0; f < fields; ++f) cells << cellText(rs.value(f));
            rows.push_back(std::move(cells));
        }
    } catch (const rt::Error &e) {
        // The list ends before the page it could not read; nothing stands for the missing rows.
        m_rows = std::min(m_rows, number * PageRows);
        // The count is cut before the receiver is told, so it finds the shortened length: a
        // failure on page 3 leaves at most 600 rows.
        if (onReadError) onReadError(e);
        return nullptr;
    }
    return &(m_pages[number] = std::move(rows));
}

// ---- FrmFind

bool PickFromHelp(const QString &sql, const std::vector<HelpColumn> &columns)
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(sql, columns);
    // A row whose first column is blank also counts as no choice, so the key belongs in the first
    // column of the SELECT.
    return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty();
}

bool PickFromHelpForLine(grid::FlexGrid &grid, const QString &sql, const std::vector<HelpColumn> &columns)
{
    // Nothing is written to the grid here; the caller takes the values from run::HelpResult. An
    // edit still open is cancelled whether or not a row was chosen.
    const bool chosen = PickFromHelp(sql, columns);
    if (grid.isEditing())
        grid.cancelEdit();
    return chosen;
}

FrmFind &FrmFindWindow()
{
    QPointer<FrmFind> &slot = forms::defaultSlot<FrmFind>();
    if (!slot) {
        slot = new FrmFind();
        forms::FormRegistry::add(slot);
    }
    return *slot;
}

FrmFind::FrmFind() : Form(QStringLiteral("FrmFind")) {}

void FrmFind::CreateControls()
{
    setCaption(QStringLiteral("Help "));
    setDesignSize(9600, 6600);

    make(Label2, QStringLiteral("Label2"))->setCaption(QStringLiteral("Search"));
    Label2->Move(120, 165, 855, 255);
    make(TxtFind, QStringLiteral("TxtFind"))->Move(1000, 120, 3600, 330);
    make(Label1, QStringLiteral("Label1"))->setCaption(QStringLiteral("Search On"));
    Label1->Move(4800, 165, 1000, 255);
    make(cmbFind, QStringLiteral("cmbFind"))->Move(5850, 120, 3600, 330);
    cmbFind->setStyle(forms::vbComboDropdownList);
    make(lstHELP, QStringLiteral("lstHELP"))->Move(120, 600, 9330, 5160);
    make(Label4, QStringLiteral("Label4"))->setCaption(QStringLiteral("Records"));
    Label4->Move(120, 5940, 855, 255);
    make(lblRecord, QStringLiteral("lblRecord"))->setCaption(QStringLiteral("On"));
    lblRecord->Move(1000, 5940, 1500, 255);
    make(CmdMenu, 0, QStringLiteral("CmdMenu"))->setCaption(QStringLiteral("OK"));
    CmdMenu[0]->Move(6600, 5880, 1335, 420);
    make(CmdMenu, 1, QStringLiteral("CmdMenu"))->setCaption(QStringLiteral("EXIT"));
    CmdMenu[1]->Move(8100, 5880, 1335, 420);
    // Enter takes the selected row from the search box and the list alike.
    CmdMenu[0]->setDefault(true);

    TxtFind->Change = [this] { TxtFind_Change(); };
    TxtFind->KeyDown = [this](int &k, int s) { TxtFind_KeyDown(k, s); };
    cmbFind->Click = [this] { cmbFind_Click(); };
    lstHELP->ColumnClick = [this](int i) { lstHELP_ColumnClick(i); };
    lstHELP->DblClick = [this] { choose(); };
    lstHELP->KeyDown = [this](int &k, int s) { lstHELP_KeyDown(k, s); };
    lstHELP->KeyPress = [this](int &k) { lstHELP_KeyPress(k); };
    lstHELP->KeyUp = [this](int &k, int s) { lstHELP_KeyUp(k, s); };
    for (int i = 0; i <= 1; ++i) CmdMenu[i]->Click = [this, i] { CmdMenu_Click(i); };
}

void FrmFind::ShowHelp(const QString &sql, const std::vector<HelpColumn> &columns)
{
    // Every lookup starts from a freshly built window; the typed character survives the unload.
    if (isLoaded()) {
        // Unload runs Form_Unload, which clears run::LastKeyChar, so a copy is put back
        // afterwards.
        const QString typed = run::LastKeyChar;
        Unload();
        run::LastKeyChar = typed;
    }

    LookupSql = sql;
    LookupRecordset.reset();
    // The columns without reading the rows: the list reads them page by page.
    auto rs = std::make_unique<data::Recordset>(run::CompanyConnection(), wrapped(sql) + QStringLiteral(" LIMIT 0"));
    // The arrays below have a fixed 21 entries, so a wider statement must raise before the names
    // are copied.
    if (rs->fieldCount() > MaxColumns) rt::raise(rt::err::SubscriptOutOfRange);
    LookupColumnCount = rs->fieldCount();
    LookupFieldNames.fill(QString());
    for (int i = 0; i < LookupColumnCount; ++i) LookupFieldNames[i] = rs->fieldName(i);
    LookupRecordset = std::move(rs);

    LookupCaptions.fill(QString());
    LookupWidths.fill(0);
    // Columns beyond the caller's list, or beyond the eighteenth, keep an empty caption and width
    // 0; BuildLookupColumns then leaves them out of cmbFind, but their values still reach
    // run::HelpResult.
    for (int i = 0; i < CallerColumns && i < int(columns.size()); ++i) {
        LookupCaptions[i] = columns[i].caption;
        LookupWidths[i] = std::nearbyint(columns[i].width);
    }

    m_searchColumns.clear();
    // Must be set before Show, because Form_Activate does nothing without it.
    m_pendingActivation = true;
    Show(forms::vbModal);
}

void FrmFind::Form_Load()
{
    PrepareForm(*this);
    // Its own title: the module last opened in the main window need not be the asking screen's.
    setCaption(QStringLiteral("Help "));
    // m_searchColumns is still empty here, so a change event from this line starts no search; the
    // first search runs in Form_Activate.
    TxtFind->setText(run::LastKeyChar);
    TxtFind->setSelStart(1);
}

void FrmFind::Form_Activate()
{
    // The window can be activated again while open, for example after a message box; only the
    // first time after ShowHelp builds the columns and fills the list.
    if (!m_pendingActivation) return;
    m_pendingActivation = false;

    run::HelpResult = QStringList();
    // One element more than there are columns: three columns give four empty strings. The caller
    // can then index the result even when nothing was chosen.
    for (int i = 0; i <= LookupColumnCount; ++i) run::HelpResult << QString();

    bool anyRow = false;
    try {
        // A row is a row whatever its first column holds; reading it whole still raises a row
        // that cannot be read.
        data::Recordset first(run::CompanyConnection(), wrapped(LookupSql) + QStringLiteral(" LIMIT 1"));
        anyRow = !first.EOF();
    } catch (const rt::Error &e) {
        // A statement that cannot be read is not a statement without rows.
        ShowErrorMessage(e);
        LookupRecordset.reset();
        closeWindow();
        return;
    }
    if (!anyRow) {
        forms::MsgBox(QStringLiteral("Record not created .. Check the record then select.."),
                      forms::vbExclamation | forms::vbOKOnly);
        LookupRecordset.reset();
        closeWindow();
        return;
    }
    // The columns come first because searchColumn looks in the list built here. Without captions
    // it gives -1 and the list is filled unfiltered.
    BuildLookupColumns();
    FillsearchList(std::int16_t(searchColumn()));
    if (TxtFind) {
        TxtFind->SetFocus();
        TxtFind->setSelStart(1);
    }
}

void FrmFind::BuildLookupColumns()
{
    try {
        forms::setMousePointer(forms::vbDefault);
        std::vector<std::pair<QString, double>> headings;
        for (int i = 0; i < LookupColumnCount; ++i) headings.emplace_back(LookupCaptions[i], LookupWidths[i]);
        lstHELP->addColumns(headings);
        // cmbFind and m_searchColumns grow together, skipping columns without a caption: captions
        // Code, blank, Name give {0, 2}, so entry 1 searches column 2.
        for (int i = 0; i < LookupColumnCount; ++i) {
            const QString caption = rt::Trim(LookupCaptions[i]);
            if (!caption.isEmpty()) {
                cmbFind->AddItem(caption);
                m_searchColumns.push_back(i);
            }
        }
        if (cmbFind->ListCount() > 0) cmbFind->setListIndex(0);
    } catch (const rt::Error &e) {
        rt::logSwallowed("FrmFind::BuildLookupColumns", e);
    }
}

int FrmFind::searchColumnOf(int comboIndex) const
{
    return comboIndex >= 0 && comboIndex < int(m_searchColumns.size()) ? m_searchColumns[comboIndex] : -1;
}

void FrmFind::FillsearchList(std::int16_t position)
{
    if (!lstHELP) return;
    QString sql = LookupSql;
    data::Params params;
    const QString text = rt::Trim(TxtFind->Text());
    if (!text.isEmpty() && position >= 0 && position < LookupColumnCount) {
        // On the statement's own result, so an OR in its WHERE or an aliased column filters right.
        // A file names a column selected twice "name:1" in the wrapping statement's result.
        static const QRegularExpression again(QStringLiteral(":[0-9]+$"));
        const auto bare = [](QString name) { return name.remove(again).toCaseFolded(); };
        const QString searched = bare(LookupFieldNames[position]);
        // The searched column counts itself, so only a count above 1 means a duplicate; Name and
        // name:1 both reduce to name.
        const auto named = std::count_if(LookupFieldNames.begin(), LookupFieldNames.begin() + LookupColumnCount,
                                         [&](const QString &name) { return bare(name) == searched; });
        if (LookupFieldNames[position].contains(QLatin1Char('.')) || named > 1) {
            // A name the list holds twice (shown as Table.column, or the same column selected
            // twice) names no one column of its result on every engine: the column is taken by
            // its place.
            QStringList places;
            for (int i = 1; i <= LookupColumnCount; ++i) places << QStringLiteral("c%1").arg(i);
            sql = QStringLiteral("WITH lookup(") + places.join(QLatin1Char(',')) + QStringLiteral(") AS (") + LookupSql +
                  QStringLiteral(") SELECT * FROM lookup WHERE c") + QString::number(position + 1) +
                  QStringLiteral(" LIKE ? ESCAPE '\\'");
        } else {
            sql = wrapped(LookupSql) + QStringLiteral(" WHERE ") +
                  data::Connection::quoteName(LookupFieldNames[position]) + QStringLiteral(" LIKE ? ESCAPE '\\'");
        }
        params.push_back(data::Connection::likePrefix(text));
    }
    run::WorkText = sql;

    lstHELP->clearItems();
    lblRecord->setCaption(QString());
    try {
        auto rows = std::make_shared<LookupRows>(sql, params, LookupColumnCount);
        // The callback is stored inside the object it refers to; a shared pointer in it would keep
        // that object alive for ever, and a weak one also lets pageFailed see that the list has
        // been replaced.
        const std::weak_ptr<LookupRows> weak = rows;
        rows->onReadError = [this, weak](const rt::Error &e) {
            // Told after the paint or the read that met it.
            QMetaObject::invokeMethod(this, [this, weak, e] { pageFailed(weak, e); }, Qt::QueuedConnection);
        };
        lstHELP->setRowSource(std::move(rows));
    } catch (const rt::Error &e) {
        forms::MsgBox(e.description(), forms::vbOKOnly);
        return;
    }
    if (lstHELP->ItemCount() > 0) lstHELP->setSelectedItem(1);
    if (lstHELP->ItemCount() == 0) {
        forms::Beep();
        return;
    }
    lblRecord->setCaption(QString::number(lstHELP->ItemCount()));
}

void FrmFind::pageFailed(const std::weak_ptr<LookupRows> &rows, const rt::Error &error)
{
    ShowErrorMessage(error);
    // A report for a list that a later search has replaced only shows its message; the present
    // list must not be touched.
    const std::shared_ptr<LookupRows> source = rows.lock();
    if (!source || !lstHELP || lstHELP->rowSource() != source.get()) return;
    // The list keeps the rows it read, its selection and its place; it only loses the rows it
    // could not read.
    QTreeView *view = lstHELP->view();
    const int selected = lstHELP->SelectedItem();
    const int top = view->verticalScrollBar()->value();
    // Setting the same source again makes the list take up the shortened row count; selection and
    // scroll position are saved before and put back after. With row 450 selected and 400 left, row
    // 400 becomes selected.
    lstHELP->setRowSource(source);
    if (selected > 0) lstHELP->setSelectedItem(std::min(selected, lstHELP->ItemCount()));
    view->verticalScrollBar()->setValue(top);
    lblRecord->setCaption(lstHELP->ItemCount() > 0 ? QString::number(lstHELP->ItemCount()) : QString());
}

void FrmFind::TxtFind_Change()
{
    run::HelpSearchText = TxtFind->Text();
    const int column = searchColumn();
    if (column >= 0) FillsearchList(std::int16_t(column));
}

void FrmFind::TxtFind_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    switch (KeyCode) {
    case forms::vbKeyEscape:
        closeWindow();
        break;
    case forms::vbKeyDown: case forms::vbKeyUp: case forms::vbKeyLeft: case forms::vbKeyRight:
        lstHELP->SetFocus();
        KeyCode = 0;
        break;
    default:
        break;
    }
}

void FrmFind::sortLookup(int column)
{
    SortListViewByColumn(*lstHELP, std::int16_t(column));
    // Sorting starts the list afresh: the top row is the one Enter takes.
    if (lstHELP->ItemCount() > 0) lstHELP->setSelectedItem(1);
}

void FrmFind::cmbFind_Click()
{
    const int column = searchColumn();
    if (column >= 0) sortLookup(column);
}

void FrmFind::lstHELP_ColumnClick(int ColumnIndex)
{
    const int column = ColumnIndex - 1;
    sortLookup(column);
    // Brings cmbFind in line with the clicked header, so the next typed text searches that column.
    // A column without a caption has no entry, and the choice stays as it was.
    for (int e = 0; e < int(m_searchColumns.size()); ++e) {
        if (m_searchColumns[e] == column) {
            cmbFind->setListIndex(e);
            break;
        }
    }
    TxtFind->SetFocus();
}

void FrmFind::lstHELP_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode == forms::vbKeyEscape) {
        KeyCode = 0;
        closeWindow();
    }
}

void FrmFind::lstHELP_KeyPress(int &KeyAscii)
{
    if (KeyAscii == forms::vbKeyBack) {
        KeyAscii = 0;
        TxtFind->SetFocus();
        return;
    }
    if (KeyAscii < 32) return;
    // Typing in the list goes on with the search.
    const QString text = TxtFind->Text();
    // The selection is clamped to the text so that left and mid get positions inside it. With
    // abcd, start 1 and length 2, typing x gives axd and the caret goes to 2.
    const int start = qBound(0, TxtFind->SelStart(), int(text.size()));
    const int length = qBound(0, TxtFind->SelLength(), int(text.size()) - start);
    const QChar typed(KeyAscii);
    KeyAscii = 0;
    TxtFind->setText(text.left(start) + typed + text.mid(start + length));
    if (TxtFind) TxtFind->setSelStart(start + 1);
}

void FrmFind::lstHELP_KeyUp(int &KeyCode, int Shift)
{
    (void)Shift;
    switch (KeyCode) {
    case forms::vbKeyLeft: case forms::vbKeyUp: case forms::vbKeyRight: case forms::vbKeyDown:
        break;
    default:
        if (TxtFind) TxtFind->SetFocus();
        break;
    }
}

void FrmFind::CmdMenu_Click(int Index)
{
    if (Index == 0) choose();
    else closeWindow();
}

void FrmFind::choose()
{
    try {
        const int item = lstHELP->SelectedItem();
        // With nothing selected the result keeps its empty strings, and closing then means no
        // choice.
        if (item > 0) {
            if (run::HelpResult.size() < LookupColumnCount + 1) run::HelpResult.resize(LookupColumnCount + 1);
            // The first column is the item's own text and the others are sub-items from 1, so
            // element i holds query column i.
            run::HelpResult[0] = rt::Trim(lstHELP->itemText(item));
            for (int i = 1; i < LookupColumnCount; ++i) run::HelpResult[i] = rt::Trim(lstHELP->subItem(item, i));
        }
    } catch (const rt::Error &e) {
        rt::logSwallowed("FrmFind::choose", e);
    }
    closeWindow();
}

void FrmFind::closeWindow() { Unload(); }

void FrmFind::Form_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode == forms::vbKeyEscape) closeWindow();
}

void FrmFind::Form_Unload(int &Cancel)
{
    (void)Cancel;
    LookupRecordset.reset();
    m_pendingActivation = false;
    // The typed character serves one lookup; left in place it would start the next one with an old
    // search.
    run::LastKeyChar.clear();
}

void FrmFind::Form_Resize() { ResizeFormControls(*this); }

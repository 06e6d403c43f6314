/*
 * Keeps the cells, styles, column settings and current cell of a grid and drives a table view that
 * shows the rows below the fixed ones; the header shows the fixed rows, so view row 0 is grid row
 * m_fixedRows. Content changes go through dataChanged and repaint; shape changes go through
 * structureChanged, which queues one flush to hand the new shape to the model and view. Moves of
 * the current cell by key, mouse or setter meet in moveTo, which commits an open edit and raises
 * the cell events. Handlers run inside these paths and may change the grid, hence the guards and
 * repeated checks.
 */
#include "platform/grid/flexgrid.h"

#include "platform/grid/gridview.h"
#include "platform/forms/form.h"
#include "platform/runtime/colour.h"
#include "platform/runtime/functions.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <memory>

namespace grid {

namespace {
bool numberText(const QString &text, double *value)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    const QChar c = t.at(0);
    if (!(c.isDigit() || c == '-' || c == '.' || c == '+')) return false;
    t.remove(',');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && value) *value = v;
    return ok;
}

// A column format whose decimals are all optional ("####.##", "#,###.##") would show 450 as
// "450." and a zero as a lone "." : its figures show every decimal, a whole number too, with a
// digit before the point. Null when the format is of another kind.
QString fixedDecimals(const QString &format)
{
    const int point = format.indexOf(QLatin1Char('.'));
    if (point < 0 || point == format.size() - 1) return QString();
    const QString fraction = format.mid(point + 1);
    // Any other character among the decimals, such as the 0 in "#.0#", makes it a format of
    // another kind.
    if (fraction.count(QLatin1Char('#')) != fraction.size()) return QString();
    QString whole = format.left(point);
    const int last = whole.lastIndexOf(QLatin1Char('#'));
    // The last # before the point becomes 0 unless a 0 is there already: "#,###.##" gives
    // "#,##0.00", "####.##" gives "###0.00" and "0.##" gives "0.00".
    if (last >= 0 && !whole.contains(QLatin1Char('0'))) whole[last] = QLatin1Char('0');
    return whole + QLatin1Char('.') + QString(fraction.size(), QLatin1Char('0'));
}
} // namespace

FlexGrid::FlexGrid(QWidget *parent) : forms::Control(parent)
{
    m_model = new GridModel(this);
    m_model->setParent(this);
    m_view = new GridView(this);
    m_delegate = new GridDelegate(this);
    m_delegate->setParent(this);
    m_view->setItemDelegate(m_delegate);
    m_view->setModel(m_model);
    setInner(m_view);
    watch(m_view->horizontalHeader());
    // A child of the viewport, so that visualRect gives its coordinates directly. It takes no
    // focus, so a click on it does not pull the focus out of an open editor.
    m_button = new QToolButton(m_view->viewport());
    m_button->setText(QStringLiteral("..."));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->hide();
    connect(m_button, &QToolButton::clicked, this, [this] {
        // The open edit is stored first, so the handler reads the new text; if ValidateEdit
        // refuses it, no button event is raised.
        if (m_editing && !commitEdit()) return;
        if (CellButtonClick) CellButtonClick(m_row, m_col);
    });
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Keeps the user's column drag in twips. A section being hidden reports size 0, which must
        // not replace the width it will come back to.
        if (section < int(m_columns.size()) && !m_columns[section].hidden && size > 0)
            m_columns[section].width = fromShownPx(size);
        placeEditor();
        placeButton();
    });
    connect(m_view->verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
        if (ScrollTips) QToolTip::hideText();
    });
    // Columns come first, so that the rows made by setRows get their cells at once.
    setCols(2);
    setRows(2);
    setBackColor(0xFFFFFF);
}

FlexGrid::~FlexGrid() = default;

// ---- shape

void FlexGrid::setRows(int rows)
{
    rows = std::max(0, rows);
    if (rows == Rows()) return;
    // An open edit is dropped, not stored, since its row may be about to go.
    if (m_editing) cancelEdit();
    const int old = Rows();
    m_rows.resize(size_t(rows));
    // Every row keeps m_cols cells, which lets a checked row and column index them directly.
    for (int r = old; r < rows; ++r) m_rows[r].cells.resize(size_t(m_cols));
    // With no rows left the current row is still 0, so it need not name a real cell; validCell
    // tells. The clamp raises no cell events.
    m_row = std::clamp(m_row, 0, std::max(0, rows - 1));
    m_rowSel = std::clamp(m_rowSel, 0, std::max(0, rows - 1));
    structureChanged();
}

// Gives the columns, the cells of each row and any style list the same new length, so that one
// column index fits all three. Columns cut off lose their texts and settings.
void FlexGrid::setCols(int cols)
{
    cols = std::max(0, cols);
    if (cols == m_cols) return;
    if (m_editing) cancelEdit();
    m_cols = cols;
    m_columns.resize(size_t(cols));
    for (GridRow &r : m_rows) {
        r.cells.resize(size_t(cols));
        if (r.styles) r.styles->resize(size_t(cols));
    }
    m_col = std::clamp(m_col, 0, std::max(0, cols - 1));
    m_colSel = std::clamp(m_colSel, 0, std::max(0, cols - 1));
    structureChanged();
}

void FlexGrid::setFixedRows(int rows)
{
    m_fixedRows = std::max(0, rows);
    // The current cell leaves the fixed rows without cell events: with row 1 current, a change to
    // 2 fixed rows makes row 2 current. If no row lies below the fixed ones, it stays where it is.
    if (m_row < m_fixedRows && Rows() > m_fixedRows) m_row = m_rowSel = m_fixedRows;
    structureChanged();
}

void FlexGrid::setFixedCols(int cols)
{
    m_fixedCols = std::max(0, cols);
    if (m_col < m_fixedCols && m_cols > m_fixedCols) m_col = m_colSel = m_fixedCols;
    structureChanged();
}

// A cell outside the grid answers a null string, not an error.
QString FlexGrid::TextMatrix(int row, int col) const
{
    return validCell(row, col) ? m_rows[row].cells[col] : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (!validCell(row, col)) return;
    m_rows[row].cells[col] = text;
    // The header paints the fixed rows, and dataChanged repaints just the viewport.
    if (row < m_fixedRows) m_view->horizontalHeader()->viewport()->update();
    dataChanged();
}

void FlexGrid::AddItem(const QString &tabSeparated, int index)
{
    // Stored while the edited row number still names the same row, as the insertion below may
    // shift it.
    if (m_editing) commitEdit();
    GridRow row;
    row.cells.resize(size_t(m_cols));
    const QStringList parts = tabSeparated.split('\t');
    // Surplus parts are dropped and missing ones leave empty cells: two parts in a grid of three
    // columns leave the third cell empty.
    for (int c = 0; c < m_cols && c < parts.size(); ++c) row.cells[c] = parts.at(c);
    if (index < 0 || index >= Rows()) {
        m_rows.push_back(std::move(row));
    } else {
        m_rows.insert(m_rows.begin() + index, std::move(row));
        // The same data stays current: with row 3 current, inserting at 2 makes it row 4. Rows()
        // already counts the new row here.
        if (m_row >= index && m_row + 1 < Rows()) ++m_row;
        if (m_rowSel >= index && m_rowSel + 1 < Rows()) ++m_rowSel;
    }
    structureChanged();
}

// Appends a row from separate texts, so unlike with AddItem a cell may hold a tab. The list is the
// function's own copy, so its texts can be moved out.
void FlexGrid::AddRow(QStringList cells)
{
    if (m_editing) commitEdit();
    GridRow row;
    row.cells.resize(size_t(m_cols));
    for (int c = 0; c < m_cols && c < cells.size(); ++c) row.cells[c] = std::move(cells[c]);
    m_rows.push_back(std::move(row));
    structureChanged();
}

void FlexGrid::RemoveItem(int index)
{
    if (index < 0 || index >= Rows()) return;
    if (m_editing) cancelEdit();
    m_rows.erase(m_rows.begin() + index);
    // Removing row 2 with row 5 current makes it 4, the same data. Removing the current row keeps
    // its number, which now names the next row, or the last one after the clamp. The selection
    // shrinks to that row.
    if (m_row > index) --m_row;
    m_row = std::clamp(m_row, 0, std::max(0, Rows() - 1));
    m_rowSel = m_row;
    structureChanged();
}

// Empties the texts and drops the styles of every row, the headings in the fixed rows included.
// The shape of the grid, the column settings and the row heights stay.
void FlexGrid::Clear()
{
    for (GridRow &r : m_rows) {
        for (QString &s : r.cells) s.clear();
        r.styles.reset();
    }
    dataChanged();
}

void FlexGrid::setFormatString(const QString &format)
{
    m_formatString = format;
    // The part before the first ';' is read: "<Name|>Amount" makes two columns, headed Name on the
    // left and Amount on the right.
    const QStringList cols = format.section(';', 0, 0).split('|');
    setCols(int(cols.size()));
    if (m_fixedRows < 1) setFixedRows(1);
    // The headings are written to row 0 below, so that row must exist.
    if (Rows() < 1) setRows(1);
    // A screen sets its grids' headings at each load: the same headings in the same font are not
    // laid out again to be measured.
    const QFont font = m_view->font();
    const bool measured = format == m_measuredFormat && font == m_measuredFont && m_measuredPx.size() == size_t(cols.size());
    if (!measured) {
        // Cleared first and set again after the loop, so that a table partly filled does not pass
        // for a measured one.
        m_measuredFormat.clear();
        m_measuredPx.assign(size_t(cols.size()), 0);
    }
    const QFontMetrics fm(font);
    for (int c = 0; c < int(cols.size()); ++c) {
        QString t = cols.at(c);
        int align = -1;
        if (t.startsWith('<')) align = flexAlignLeftCenter;
        else if (t.startsWith('^')) align = flexAlignCenterCenter;
        else if (t.startsWith('>')) align = flexAlignRightCenter;
        if (align >= 0) t.remove(0, 1);
        m_rows[0].cells[c] = t;
        // A heading without a mark leaves the column the alignment it had.
        if (align >= 0) m_columns[c].align = align;
        if (!measured)
            m_measuredPx[size_t(c)] = fm.horizontalAdvance(t) + 10;
        // The table holds pixels and the column holds twips, so a remembered width is converted
        // anew at each call.
        m_columns[c].width = fromShownPx(m_measuredPx[size_t(c)]);
        m_columns[c].hidden = false;
    }
    if (!measured) {
        m_measuredFormat = format;
        m_measuredFont = font;
    }
    structureChanged();
}

// ---- current cell

void FlexGrid::setRow(int row) { if (row >= 0 && row < Rows()) moveTo(row, m_col, false); }
void FlexGrid::setCol(int col) { if (col >= 0 && col < m_cols) moveTo(m_row, col, false); }

// Moves the far corner of the selection; the current cell stays and no cell event is raised.
void FlexGrid::setRowSel(int row)
{
    if (row < 0 || row >= Rows()) return;
    m_rowSel = row;
    dataChanged();
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= m_cols) return;
    m_colSel = col;
    dataChanged();
}

void FlexGrid::Select(int row, int col, int rowSel, int colSel)
{
    if (!validCell(row, col)) return;
    // moveTo shrinks the selection to the new cell, so the far corner must be set after it. A
    // negative rowSel or colSel leaves that side on the current cell.
    if (!moveTo(row, col, false)) return;
    if (rowSel >= 0) setRowSel(rowSel);
    if (colSel >= 0) setColSel(colSel);
}

void FlexGrid::setSelectionMode(int mode)
{
    m_selectionMode = mode;
    dataChanged();
}

// Makes a cell current in a fixed order: commit the open edit, BeforeRowColChange, LeaveCell, the
// move, EnterCell, AfterRowColChange, RowColChange. False means the move was not made: the cell is
// outside the grid, the edit was refused, a handler cancelled or the grid is gone. Choosing the
// cell that is current already raises no events and leaves an open edit alone.
bool FlexGrid::moveTo(int row, int col, bool extend)
{
    if (!validCell(row, col)) return false;
    if (row == m_row && col == m_col) {
        if (!extend) { m_rowSel = row; m_colSel = col; }
        dataChanged();
        return true;
    }
    if (m_editing && !commitEdit()) return false;
    const int oldRow = m_row, oldCol = m_col;
    QPointer<FlexGrid> guard(this);
    if (BeforeRowColChange) {
        bool cancel = false;
        BeforeRowColChange(oldRow, oldCol, row, col, cancel);
        if (cancel || !guard) return false;
    }
    if (LeaveCell) LeaveCell();
    // LeaveCell may have removed rows or columns, so the target is checked again.
    if (!guard || !validCell(row, col)) return false;
    m_row = row;
    m_col = col;
    if (extend) {
        if (m_selectionMode == flexSelectionByRow) m_colSel = col;
    } else {
        m_rowSel = row;
        m_colSel = col;
    }
    ensureVisible(row, col);
    dataChanged();
    placeButton();
    if (EnterCell) EnterCell();
    // EnterCell may itself have moved on, so the new position is read from the members; the old
    // one comes from the copies.
    if (guard && AfterRowColChange) AfterRowColChange(oldRow, oldCol, m_row, m_col);
    if (guard && RowColChange) RowColChange();
    return true;
}

// Counts visible rows or columns as steps and keeps the last visible one reached: going down 2
// from row 2 with row 3 hidden passes row 4 and lands on row 5. If only hidden rows remain in that
// direction, the position stays. The fixed cells and the edges of the grid stop the walk.
void FlexGrid::moveBy(int dRow, int dCol, bool extend)
{
    // Extending goes on from the far corner of the selection, a plain move from the current cell.
    int r = extend ? m_rowSel : m_row, c = extend ? m_colSel : m_col;
    auto visibleRow = [&](int rr) { return !m_rows[rr].hidden; };
    auto visibleCol = [&](int cc) { return !m_columns[cc].hidden && m_columns[cc].width > 0; };
    if (dRow) {
        int n = r;
        for (int step = 0; step < std::abs(dRow);) {
            const int next = n + (dRow > 0 ? 1 : -1);
            if (next < m_fixedRows || next >= Rows()) break;
            n = next;
            if (visibleRow(n)) { ++step; r = n; }
        }
    }
    if (dCol) {
        int n = c;
        for (int step = 0; step < std::abs(dCol);) {
            const int next = n + (dCol > 0 ? 1 : -1);
            if (next < m_fixedCols || next >= m_cols) break;
            n = next;
            if (visibleCol(n)) { ++step; c = n; }
        }
    }
    if (extend) {
        m_rowSel = r;
        m_colSel = c;
        ensureVisible(r, c);
        dataChanged();
        return;
    }
    moveTo(r, c, false);
}

int FlexGrid::TopRow() const
{
    // rowAt gives -1 when there is no row at the top of the viewport; the first row below the
    // headings then stands in.
    const int v = m_view->rowAt(0);
    return v < 0 ? m_fixedRows : rowFromView(v);
}

int FlexGrid::LeftCol() const
{
    const int c = m_view->columnAt(0);
    return c < 0 ? m_fixedCols : c;
}

void FlexGrid::showScrollTip()
{
    // The top row's text in the first column that scrolls and shows.
    const int top = TopRow();
    QString tip;
    for (int c = m_fixedCols; c < m_cols; ++c) {
        if (ColHidden(c)) continue;
        tip = displayText(top, c);
        // The first shown column decides, even if its text is empty; an empty tip hides the one
        // before.
        break;
    }
    m_scrollTip = tip;
    QScrollBar *bar = m_view->verticalScrollBar();
    const QPoint at = bar->mapToGlobal(QPoint(-4, bar->height() / 2));
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(at, tip, bar);
}

void FlexGrid::setTopRow(int row)
{
    // The model may not hold the row yet, so waiting changes are published before its index is
    // asked for.
    flush();
    if (row < m_fixedRows || row >= Rows()) return;
    m_view->scrollTo(m_model->index(row - m_fixedRows, 0), QAbstractItemView::PositionAtTop);
}

void FlexGrid::ensureVisible(int row, int col)
{
    // Fixed rows sit in the header and cannot be scrolled to; a grid that is not showing is left
    // alone.
    if (row < m_fixedRows || !isVisible()) return;
    flush();
    m_view->scrollTo(m_model->index(row - m_fixedRows, col), QAbstractItemView::EnsureVisible);
}

// ---- columns and rows

double FlexGrid::ColWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_columns[col].width : 0;
}

void FlexGrid::setColWidth(int col, double twips)
{
    if (col < 0 || col >= m_cols) return;
    m_columns[col].width = twips;
    structureChanged();
}

bool FlexGrid::ColHidden(int col) const { return col >= 0 && col < m_cols && m_columns[col].hidden; }

void FlexGrid::setColHidden(int col, bool hidden)
{
    if (col < 0 || col >= m_cols) return;
    m_columns[col].hidden = hidden;
    structureChanged();
}

QString FlexGrid::ColFormat(int col) const { return col >= 0 && col < m_cols ? m_columns[col].format : QString(); }

void FlexGrid::setColFormat(int col, const QString &format)
{
    if (col < 0 || col >= m_cols) return;
    m_columns[col].format = format;
    dataChanged();
}

QString FlexGrid::ColComboList(int col) const { return col >= 0 && col < m_cols ? m_columns[col].comboList : QString(); }

void FlexGrid::setColComboList(int col, const QString &list)
{
    if (col < 0 || col >= m_cols) return;
    Column &c = m_columns[col];
    c.comboList = list;
    // A list of just "..." asks for a button in the cell beside the text editor. Any other text
    // that is not empty gives combo entries: "A|B|" yields A and B.
    c.button = list == QLatin1String("...");
    c.items.clear();
    if (!c.button && !list.isEmpty()) {
        c.items = list.split('|');
        // Lists are built with a "|" after every entry: the last one adds no empty choice.
        if (!c.items.isEmpty() && c.items.back().isEmpty()) c.items.removeLast();
    }
    placeButton();
}

QStringList FlexGrid::comboItems(int col) const { return col >= 0 && col < m_cols ? m_columns[col].items : QStringList(); }

int FlexGrid::ColAlignment(int col) const { return col >= 0 && col < m_cols ? m_columns[col].align : flexAlignGeneral; }

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= m_cols) return;
    m_columns[col].align = alignment;
    dataChanged();
}

bool FlexGrid::ColEditable(int col) const { return col >= 0 && col < m_cols && m_columns[col].editable; }

void FlexGrid::setColEditable(int col, bool editable)
{
    if (col >= 0 && col < m_cols) m_columns[col].editable = editable;
}

double FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows()) return 0;
    // A negative height means that the row has none of its own and follows the view's default.
    const int px = m_rows[row].heightPx >= 0 ? m_rows[row].heightPx : m_view->verticalHeader()->defaultSectionSize();
    return fromShownPx(px);
}

void FlexGrid::setRowHeight(int row, double twips)
{
    if (row < 0 || row >= Rows()) return;
    // Row heights are kept in pixels, unlike column widths, which are kept in twips.
    m_rows[row].heightPx = toShownPx(twips);
    structureChanged();
}

bool FlexGrid::RowHidden(int row) const { return row >= 0 && row < Rows() && m_rows[row].hidden; }

void FlexGrid::setRowHidden(int row, bool hidden)
{
    if (row < 0 || row >= Rows()) return;
    m_rows[row].hidden = hidden;
    structureChanged();
}

// Sets columns col1 to col2 to their widest shown text plus 10 pixels, capped at maxTwips if that
// is above 0; a col2 below col1 means one column. The texts are gathered first, measured together
// by textWidths, and then the widest is taken for each column. A hidden column keeps its width.
void FlexGrid::AutoSize(int col1, int col2, double maxTwips)
{
    if (col2 < col1) col2 = col1;
    col1 = std::max(0, col1);
    col2 = std::min(m_cols - 1, col2);
    // Each distinct text of the columns to size is measured once in the grid's font, whichever
    // column it is in: a long grid repeats its texts, and laying one out is the dearest part.
    QHash<QString, int> idOf;
    std::vector<QString> texts;
    std::vector<int> seenIn;   // by text id: the last column that listed it
    struct Sizing {
        int col = 0, styledWidest = 0;
        std::vector<int> ids;
    };
    std::vector<Sizing> sizing;
    for (int c = col1; c <= col2; ++c) {
        if (m_columns[c].sizedAt == m_generation) continue;
        Sizing s;
        s.col = c;
        for (int r = 0; r < Rows(); ++r) {
            QString t = displayText(r, c);
            if (t.isEmpty()) continue;
            const CellStyle *st = styleAt(r, c);
            if (st && (st->bold >= 0 || st->size > 0)) {
                // A cell with a weight or size of its own cannot share the common measurement, so
                // it is measured here in its own font.
                s.styledWidest = std::max(s.styledWidest, QFontMetrics(fontOf(r, c)).horizontalAdvance(t));
                continue;
            }
            auto it = idOf.constFind(t);
            if (it == idOf.constEnd()) {
                it = idOf.insert(t, int(texts.size()));
                texts.push_back(std::move(t));
                seenIn.push_back(-1);
            }
            // A column lists each text once. The columns are visited in turn, so remembering the
            // last one is enough: a text found in 300 rows of column 2 adds one id.
            if (seenIn[size_t(*it)] != c) {
                seenIn[size_t(*it)] = c;
                s.ids.push_back(*it);
            }
        }
        sizing.push_back(std::move(s));
    }
    // Widths come back in the order of the texts, so a text id indexes both.
    const std::vector<int> widths = textWidths(m_view->font(), texts);
    for (const Sizing &s : sizing) {
        int widest = s.styledWidest;
        for (int id : s.ids) widest = std::max(widest, widths[size_t(id)]);
        m_columns[s.col].sizedAt = m_generation;
        m_columns[s.col].sizedWidth = fromShownPx(widest + 10);
    }
    for (int c = col1; c <= col2; ++c) {
        Column &col = m_columns[c];
        double w = col.sizedWidth;
        if (maxTwips > 0) w = std::min(w, maxTwips);
        if (!col.hidden) col.width = w;
    }
    structureChanged();
}

std::vector<int> FlexGrid::textWidths(const QFont &font, const std::vector<QString> &texts)
{
    // Thousands of texts are laid out by pool threads beside this one, each in a copy of the
    // font of its own (a font's engine belongs to the thread that made it); the same font file
    // gives each the same width as here. They take small runs of texts as they come, so a
    // thread the machine is too busy to start leaves its share to the others and is not waited
    // for. A few are measured here alone: starting threads would cost more.
    constexpr int PerThread = 512, MostThreads = 5, Run = 32;
    const int n = int(texts.size());
    // Below 1024 texts the last term is 0 or less and this thread works alone. 2000 texts give
    // 2000 / 512 - 1 = 2 helpers, if the machine runs at least 3 threads at once.
    const int helpers = std::min({MostThreads, QThread::idealThreadCount() - 1, n / PerThread - 1});
    if (helpers <= 0) {
        std::vector<int> widths(size_t(n), 0);
        const QFontMetrics fm(font);
        for (int i = 0; i < n; ++i) widths[size_t(i)] = fm.horizontalAdvance(texts[size_t(i)]);
        return widths;
    }
    struct Job {
        std::vector<QString> texts;
        std::vector<int> widths;
        std::vector<QFont> fonts;
        std::atomic<int> next{0}, measured{0};
        void work(const QFont &f)
        {
            const QFontMetrics fm(f);
            const int n = int(texts.size());
            // Each fetch_add hands out one run of 32: of 100 texts the threads take the runs from
            // 0, 32, 64 and 96, the last ending at 100. No index is handed out twice, so the
            // writes to widths need no lock.
            for (int i = next.fetch_add(Run); i < n; i = next.fetch_add(Run)) {
                const int end = std::min(n, i + Run);
                for (int k = i; k < end; ++k) widths[size_t(k)] = fm.horizontalAdvance(texts[size_t(k)]);
                // Counted after the widths are written, so the waiting thread sees them all once
                // measured reaches n.
                measured.fetch_add(end - i);
                measured.notify_all();
            }
        }
    };
    // Shared with the pool's tasks: one that starts after this function has returned still finds
    // the job alive, gets no run and ends.
    auto job = std::make_shared<Job>();
    job->texts = texts;
    job->widths.assign(size_t(n), 0);
    for (int h = 0; h < helpers; ++h) {
        // A copy of its own: setting a value and back detaches it from the grid's.
        QFont f(font);
        f.setWordSpacing(font.wordSpacing() + 1);
        f.setWordSpacing(font.wordSpacing());
        job->fonts.push_back(f);
    }
    for (int h = 0; h < helpers; ++h)
        QThreadPool::globalInstance()->start([job, h] { job->work(job->fonts[size_t(h)]); });
    // This thread works too, so the job gets done even if no helper starts in time.
    job->work(font);
    // Only the runs other threads have taken are waited for.
    for (int done = job->measured.load(); done < n; done = job->measured.load()) job->measured.wait(done);
    // Returned as a copy, since a late helper may still hold the job.
    return job->widths;
}

// ---- cell formatting

FlexGrid::CellStyle *FlexGrid::styleAt(int row, int col, bool create)
{
    if (!validCell(row, col)) return nullptr;
    GridRow &r = m_rows[row];
    // A row gets its style list, one entry per column, when one of its cells is first styled; a
    // plain look-up returns null instead.
    if (!r.styles) {
        if (!create) return nullptr;
        r.styles = std::make_unique<std::vector<CellStyle>>(size_t(m_cols));
    }
    return &(*r.styles)[col];
}

const FlexGrid::CellStyle *FlexGrid::styleAt(int row, int col) const
{
    if (!validCell(row, col)) return nullptr;
    const GridRow &r = m_rows[row];
    return r.styles ? &(*r.styles)[col] : nullptr;
}

// A cell without styles answers NoColour, so callers must test for it before using the value as a
// colour.
std::uint32_t FlexGrid::CellBackColor(int row, int col) const { auto *s = styleAt(row, col); return s ? s->back : NoColour; }
std::uint32_t FlexGrid::CellForeColor(int row, int col) const { auto *s = styleAt(row, col); return s ? s->fore : NoColour; }
bool FlexGrid::CellFontBold(int row, int col) const { auto *s = styleAt(row, col); return s && s->bold > 0; }

double FlexGrid::CellFontSize(int row, int col) const
{
    auto *s = styleAt(row, col);
    return s && s->size > 0 ? s->size : m_view->font().pointSizeF();
}

int FlexGrid::CellAlignment(int row, int col) const
{
    auto *s = styleAt(row, col);
    // A negative alignment means that the cell has none of its own, and the column's applies.
    return s && s->align >= 0 ? s->align : ColAlignment(col);
}

// Visits the rectangle between two corners given in any order, edges included: rows 5 to 3 visit
// 3, 4 and 5. Cells outside the grid are visited too; the callers skip them because styleAt
// returns null.
template <class F>
static void forRange(int r1, int c1, int r2, int c2, F f)
{
    for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) f(r, c);
}

void FlexGrid::setRangeBackColor(int r1, int c1, int r2, int c2, std::uint32_t ole)
{
    forRange(r1, c1, r2, c2, [&](int r, int c) { if (auto *s = styleAt(r, c, true)) s->back = ole; });
    // One repaint for the whole range, after its cells are set.
    dataChanged();
}

void FlexGrid::setRangeForeColor(int r1, int c1, int r2, int c2, std::uint32_t ole)
{
    forRange(r1, c1, r2, c2, [&](int r, int c) { if (auto *s = styleAt(r, c, true)) s->fore = ole; });
    dataChanged();
}

void FlexGrid::setRangeFontBold(int r1, int c1, int r2, int c2, bool bold)
{
    forRange(r1, c1, r2, c2, [&](int r, int c) { if (auto *s = styleAt(r, c, true)) s->bold = bold ? 1 : 0; });
    dataChanged();
}

void FlexGrid::setRangeFontSize(int r1, int c1, int r2, int c2, double size)
{
    forRange(r1, c1, r2, c2, [&](int r, int c) { if (auto *s = styleAt(r, c, true)) s->size = float(size); });
    resizeRowsForFonts();
    // Row heights may have changed, so a mere repaint would not do.
    structureChanged();
}

void FlexGrid::setCellAlignment(int row, int col, int alignment)
{
    if (auto *s = styleAt(row, col, true)) s->align = qint8(alignment);
    dataChanged();
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap &picture)
{
    if (auto *s = styleAt(row, col, true)) s->picture = picture;
    dataChanged();
}

// Raises rows to fit their largest cell font with 6 pixels to spare: a font 24 high needs 30,
// which replaces a default of 20. A row that is higher already is left as it is, and a smaller
// font does not lower a row.
void FlexGrid::resizeRowsForFonts()
{
    const int base = m_view->verticalHeader()->defaultSectionSize();
    for (GridRow &r : m_rows) {
        if (!r.styles) continue;
        int need = -1;
        for (const CellStyle &s : *r.styles)
            if (s.size > 0) need = std::max(need, QFontMetrics(QFont(m_view->font().family(), int(std::lround(s.size)))).height() + 6);
        if (need > base && need > r.heightPx) r.heightPx = need;
    }
}

QFont FlexGrid::fontOf(int row, int col) const
{
    QFont f = m_view->font();
    if (const CellStyle *s = styleAt(row, col)) {
        // Negative means not set, so the view's own weight stays; 0 forces plain and 1 forces
        // bold.
        if (s->bold >= 0) f.setBold(s->bold > 0);
        if (s->size > 0) f.setPointSizeF(s->size);
    }
    return f;
}

// Gives the text as painted and measured. Headings and empty cells show as stored. A number under
// a format with optional decimals goes through fixedDecimals; other cells of a formatted column go
// to rt::Format with the format as it stands.
QString FlexGrid::displayText(int row, int col) const
{
    const QString &t = m_rows[row].cells[col];
    if (row < m_fixedRows || t.isEmpty()) return t;
    const QString &f = m_columns[col].format;
    if (f.isEmpty()) return t;
    try {
        double value = 0;
        if (numberText(t, &value)) {
            const QString fixed = fixedDecimals(f);
            // A zero shows blank, as a column of optional digits has nothing to show for it.
            if (!fixed.isNull()) return value == 0 ? QString() : rt::Format(rt::Variant(t), fixed);
        }
        return rt::Format(rt::Variant(t), f);
    } catch (...) {
        // A text that cannot be formatted shows as stored, so that the error does not escape into
        // painting.
        return t;
    }
}

Qt::Alignment FlexGrid::alignmentOf(int row, int col, const QString &text) const
{
    int a = CellAlignment(row, col);
    // A value out of range counts as general, which puts numbers on the right and texts and
    // headings on the left.
    if (a < 0 || a > flexAlignGeneral) a = flexAlignGeneral;
    if (a == flexAlignGeneral) {
        // The stored text decides, not the formatted one, so words added by a format do not turn a
        // number into a text.
        const bool number = row >= m_fixedRows && numberText(m_rows[row].cells[col], nullptr);
        (void)text;
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    // The quotient gives the horizontal side and the remainder the vertical one: 1 is left and 1,
    // so left centre; 4 is 1 and 1, the middle; 8 is 2 and 2, right bottom.
    const int h = a / 3, v = a % 3;
    const Qt::Alignment ha = h == 0 ? Qt::AlignLeft : h == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    const Qt::Alignment va = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return ha | va;
}

double FlexGrid::CellLeft() const
{
    // Waiting shape changes are applied first, or the view would answer for its old columns.
    const_cast<FlexGrid *>(this)->flush();
    const int x = m_view->columnViewportPosition(m_col);
    // Turned from the viewport's coordinates into this control's, and then into twips.
    return fromShownPx(m_view->viewport()->mapTo(this, QPoint(x, 0)).x());
}

double FlexGrid::CellTop() const
{
    const_cast<FlexGrid *>(this)->flush();
    // A cell in any fixed row answers with the top of the whole header.
    if (m_row < m_fixedRows) return fromShownPx(m_view->horizontalHeader()->mapTo(this, QPoint(0, 0)).y());
    const int y = m_view->rowViewportPosition(m_row - m_fixedRows);
    return fromShownPx(m_view->viewport()->mapTo(this, QPoint(0, y)).y());
}

double FlexGrid::CellWidth() const
{
    const_cast<FlexGrid *>(this)->flush();
    return fromShownPx(m_view->columnWidth(m_col));
}

double FlexGrid::CellHeight() const
{
    const_cast<FlexGrid *>(this)->flush();
    if (m_row < m_fixedRows) return fromShownPx(m_view->horizontalHeader()->height());
    return fromShownPx(m_view->rowHeight(m_row - m_fixedRows));
}

// ---- look

void FlexGrid::setBackColor(std::uint32_t ole)
{
    m_gridBack = ole;
    QPalette p = m_view->palette();
    p.setColor(QPalette::Base, rt::oleColor(ole));
    m_view->setPalette(p);
    dataChanged();
}

void FlexGrid::setBackColorFixed(std::uint32_t ole) { m_fixedBack = ole; dataChanged(); }
void FlexGrid::setBackColorSel(std::uint32_t ole) { m_selBack = ole; dataChanged(); }

void FlexGrid::setGridColor(std::uint32_t ole)
{
    m_gridLines = ole;
    m_view->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(rt::oleColor(ole).name()));
}

void FlexGrid::setWallPaper(const QPixmap &picture)
{
    m_wallPaper = picture;
    m_view->viewport()->update();
}

void FlexGrid::setAllowUserResizing(int mode)
{
    m_allowResizing = mode;
    // The lowest bit of the mode stands for the columns: 1 and 3 let the user drag their widths, 0
    // and 2 do not.
    m_view->horizontalHeader()->setSectionResizeMode((mode & 1) ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void FlexGrid::setRedraw(bool on)
{
    m_redraw = on;
    m_view->setUpdatesEnabled(on);
    // Shape changes still waiting are applied at once when drawing comes back on.
    if (on) flush();
}

// ---- sorting

void FlexGrid::Sort(int how)
{
    if (how == flexSortNone || Rows() <= m_fixedRows) return;
    if (m_editing) commitEdit();
    // Two or more selected rows limit the sort to them. A single row, or a selection that reaches
    // into the headings, means all the rows below the headings.
    int r1 = std::min(m_row, m_rowSel), r2 = std::max(m_row, m_rowSel);
    if (r1 == r2 || r1 < m_fixedRows) { r1 = m_fixedRows; r2 = Rows() - 1; }
    // The selected columns are the keys from left to right: with 1 to 3 selected, column 2 counts
    // where column 1 is equal.
    const int c1 = std::min(m_col, m_colSel), c2 = std::max(m_col, m_colSel);
    const bool descending = how % 2 == 0;
    auto compareCell = [how](const QString &a, const QString &b) {
        double x = 0, y = 0;
        switch (how) {
        case flexSortNumericAscending: case flexSortNumericDescending: {
            const double va = rt::Val(a), vb = rt::Val(b);
            return va < vb ? -1 : va > vb ? 1 : 0;
        }
        case flexSortStringAscending: case flexSortStringDescending: return a.compare(b, Qt::CaseSensitive);
        case flexSortStringNoCaseAscending: case flexSortStringNoCaseDescending: return a.compare(b, Qt::CaseInsensitive);
        default: break;
        }
        // Generic: numbers as numbers, texts as texts, numbers before texts.
        const bool na = numberText(a, &x), nb = numberText(b, &y);
        if (na && nb) return x < y ? -1 : x > y ? 1 : 0;
        if (na != nb) return na ? -1 : 1;
        return a.compare(b, Qt::CaseInsensitive);
    };
    // The end is one past r2, as r2 is sorted too. Rows equal in all keys keep their order in both
    // directions, because each compares strictly. Whole rows move, with their styles and outline
    // state, while the current row number stays and may then name other data.
    std::stable_sort(m_rows.begin() + r1, m_rows.begin() + r2 + 1, [&](const GridRow &a, const GridRow &b) {
        for (int c = c1; c <= c2; ++c) {
            const int k = compareCell(a.cells[c], b.cells[c]);
            if (k != 0) return descending ? k > 0 : k < 0;
        }
        return false;
    });
    structureChanged();
}

// ---- editing

void FlexGrid::setEditable(int mode)
{
    m_editable = mode;
    // Turning editing off commits what was typed instead of dropping it.
    if (mode == flexEDNone && m_editing) commitEdit();
    placeButton();
}

// The one test for whether a cell can be edited: EditCell, the opening by a typed key and the cell
// button all ask here. Fixed cells are excluded whatever their column allows.
bool FlexGrid::canEdit(int row, int col) const
{
    return m_editable != flexEDNone && isEnabled() && validCell(row, col) && row >= m_fixedRows && col >= m_fixedCols
        && m_columns[col].editable;
}

QWidget *FlexGrid::editor() const
{
    if (m_lineEditor) return m_lineEditor;
    return m_comboEditor;
}

QString FlexGrid::EditText() const
{
    if (m_lineEditor) return m_lineEditor->text();
    // A combo box with nothing picked answers the stored text, so leaving it without a pick
    // changes nothing.
    if (m_comboEditor) return m_comboEditor->currentIndex() >= 0 ? m_comboEditor->currentText() : TextMatrix(m_editRow, m_editCol);
    return Text();
}

// In a combo box a text that is not in the list clears the pick, as findText gives -1, and
// EditText then answers the stored text.
void FlexGrid::setEditText(const QString &text)
{
    if (m_lineEditor) m_lineEditor->setText(text);
    else if (m_comboEditor) m_comboEditor->setCurrentIndex(m_comboEditor->findText(text));
}

// Opens the editor on the current cell. True means that the edit was started or was running
// already; false that the cell cannot be edited or that BeforeEdit or StartEdit cancelled.
// keyAscii is the key that began it, so that typing in the grid goes straight into the cell.
bool FlexGrid::EditCell(int keyAscii)
{
    if (m_editing) return true;
    if (!canEdit(m_row, m_col)) return false;
    QPointer<FlexGrid> guard(this);
    bool cancel = false;
    if (BeforeEdit) BeforeEdit(m_row, m_col, cancel);
    if (cancel || !guard) return false;
    if (StartEdit) StartEdit(m_row, m_col, cancel);
    if (cancel || !guard) return false;
    flush();
    ensureVisible(m_row, m_col);
    // Remembered apart from the current cell, because commitEdit must write to the cell where the
    // edit began.
    m_editRow = m_row;
    m_editCol = m_col;
    const QString current = TextMatrix(m_row, m_col);
    const QStringList &items = m_columns[m_col].items;
    QWidget *ed = nullptr;
    if (!items.isEmpty()) {
        // The user picks only from the list; a value set by code stays until a pick.
        m_comboEditor = new QComboBox(m_view->viewport());
        m_comboEditor->addItems(items);
        m_comboEditor->setPlaceholderText(current);
        // A text not in the list gives -1: nothing is picked and the placeholder shows the text.
        m_comboEditor->setCurrentIndex(int(items.indexOf(current)));
        // A typed letter picks the first entry that begins with it, in either case. A space, 32,
        // picks nothing.
        if (keyAscii > 32) {
            const QString c = QString(QChar(keyAscii));
            for (int i = 0; i < int(items.size()); ++i)
                if (items.at(i).startsWith(c, Qt::CaseInsensitive)) { m_comboEditor->setCurrentIndex(i); break; }
        }
        ed = m_comboEditor;
    } else {
        m_lineEditor = new QLineEdit(m_view->viewport());
        m_lineEditor->setFrame(false);
        m_lineEditor->setText(current);
        // With the whole text selected, the first key typed replaces it.
        m_lineEditor->selectAll();
        ed = m_lineEditor;
    }
    ed->setFont(fontOf(m_row, m_col));
    ed->installEventFilter(this);
    m_editing = true;
    placeEditor();
    ed->show();
    ed->setFocus(Qt::OtherFocusReason);
    m_view->viewport()->update();
    if (keyAscii >= 32 && m_lineEditor) {
        // The key that opened the editor is typed into it, through KeyPressEdit like the rest.
        const QChar ch(keyAscii);
        QKeyEvent first(QEvent::KeyPress, Qt::Key(ch.toUpper().unicode()), Qt::NoModifier, QString(ch));
        // editKey answers true when a handler swallowed the key or the edit ended, and then
        // nothing is typed.
        if (!editKey(&first) && m_lineEditor) {
            // The filter is off while the key is sent, or it would pass through editKey a second
            // time.
            m_lineEditor->removeEventFilter(this);
            QCoreApplication::sendEvent(m_lineEditor, &first);
            m_lineEditor->installEventFilter(this);
        }
    }
    return true;
}

void FlexGrid::placeEditor()
{
    QWidget *ed = editor();
    if (!ed || m_editRow < m_fixedRows) return;
    const QModelIndex i = m_model->index(m_editRow - m_fixedRows, m_editCol);
    QRect r = m_view->visualRect(i);
    // Leaves a square at the right for the cell button: in a cell 100 wide and 20 high the right
    // edge goes from 99 to 79, and placeButton covers 80 to 99.
    if (m_columns[m_editCol].button) r.setRight(r.right() - r.height());
    ed->setGeometry(r.adjusted(1, 1, -1, -1));
}

void FlexGrid::closeEditor()
{
    QWidget *ed = editor();
    // Cleared before the widget is hidden, because hiding it and moving the focus send events to
    // eventFilter, which must no longer find an editor.
    m_lineEditor = nullptr;
    m_comboEditor = nullptr;
    m_editing = false;
    if (ed) {
        m_closing = true;
        const bool hadFocus = ed->hasFocus();
        ed->removeEventFilter(this);
        ed->hide();
        if (hadFocus) m_view->setFocus(Qt::OtherFocusReason);
        // Deleted later, since this can be reached from within one of the editor's own key events.
        ed->deleteLater();
        m_closing = false;
    }
    m_view->viewport()->update();
}

// Writes the editor's text to its cell. False means that ValidateEdit refused and the edit stays
// open, or that the grid was deleted meanwhile; moveTo then gives up its move. With no edit open
// it answers true at once.
bool FlexGrid::commitEdit()
{
    if (!m_editing) return true;
    const int row = m_editRow, col = m_editCol;
    const QString text = EditText();
    QPointer<FlexGrid> guard(this);
    if (ValidateEdit) {
        bool cancel = false;
        ValidateEdit(row, col, cancel);
        if (!guard) return false;
        if (cancel) {
            if (QWidget *ed = editor()) ed->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // ValidateEdit may have changed the text through setEditText, so it is read again. If the
    // handler closed the editor, the text read before it counts.
    const QString final = editor() ? EditText() : text;
    closeEditor();
    // The handler may also have changed the shape of the grid, so the cell is checked before it is
    // written.
    if (validCell(row, col)) {
        // The form hears of an edit only if it changed the text.
        if (m_rows[row].cells[col] != final)
            if (forms::Form *f = parentForm()) f->noteUserEdit();
        m_rows[row].cells[col] = final;
    }
    dataChanged();
    // Raised after the editor is closed and the cell written, so the handler reads the new text
    // and can start another edit.
    if (AfterEdit) AfterEdit(row, col);
    return true;
}

// Drops the typed text; neither ValidateEdit nor AfterEdit is raised.
void FlexGrid::cancelEdit()
{
    if (m_editing) closeEditor();
}

// Sees a key pressed in the open editor before the editor does. True means that the key is used
// up, false passes it on. KeyDownEdit and KeyPressEdit can each swallow a key by setting it to 0.
bool FlexGrid::editKey(QKeyEvent *e)
{
    const int code = keyCodeOf(e);
    const int shift = shiftOf(e->modifiers());
    QPointer<FlexGrid> guard(this);
    int kc = code;
    if (KeyDownEdit) KeyDownEdit(m_editRow, m_editCol, kc, shift);
    if (!guard) return true;
    if (kc == 0) return true;
    switch (code) {
    case forms::vbKeyEscape:
        cancelEdit();
        return true;
    case forms::vbKeyReturn:
        // After a committed edit the grid raises its own key press with 13, so a handler can react
        // to Return as it does outside an edit. A refused edit raises none.
        if (commitEdit() && guard) {
            int a = 13;
            raiseKeyPress(a);
        }
        return true;
    case forms::vbKeyTab:
        return false;
    case forms::vbKeyUp:
    case forms::vbKeyDown:
        if (m_lineEditor && commitEdit() && guard) moveBy(code == forms::vbKeyUp ? -1 : 1, 0, false);
        return m_lineEditor == nullptr ? false : true;
    default:
        break;
    }
    const int ascii = keyAsciiOf(e);
    // Keys without a character go to the editor as they are.
    if (!ascii) return false;
    int a = ascii;
    if (KeyPressEdit) KeyPressEdit(m_editRow, m_editCol, a);
    if (!guard || a == 0) return true;
    // If the handler changed the character, say a to A, a new key event with the changed one is
    // sent and the original is used up.
    if (a != ascii && editor()) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key(QChar(a).toUpper().unicode()), Qt::NoModifier, QString(QChar(a)));
        QWidget *ed = editor();
        ed->removeEventFilter(this);
        QCoreApplication::sendEvent(ed, &again);
        ed->installEventFilter(this);
        return true;
    }
    return false;
}

// ---- keys and mouse

bool FlexGrid::handleKey(QKeyEvent *e)
{
    if (m_resending) return false;
    if (m_editing && editor()) {
        // A key sent to the grid while a cell is being edited belongs to the editor. A key the
        // editor ignores (a lone Ctrl) comes back up to the grid: it ends here, not in a loop.
        if (m_forwardingKey) return true;
        m_forwardingKey = true;
        QCoreApplication::sendEvent(editor(), e);
        m_forwardingKey = false;
        return true;
    }
    const int code = keyCodeOf(e);
    if (code == forms::vbKeyTab) return false;
    // A button that claims this key is clicked, and the grid's own key handlers do not hear of it.
    if (forms::Control *button = buttonForKey(e)) {
        button->raiseClick();
        return true;
    }
    const int shift = shiftOf(e->modifiers());
    QPointer<FlexGrid> guard(this);
    int kc = code;
    raiseKeyDown(kc, shift);
    if (!guard) return true;
    const bool extend = (shift & forms::vbShiftMask) && m_selectionMode != flexSelectionByColumn;
    // One row less than fits, so that a row stays in view from page to page: 200 pixels at 20 a
    // row give 9. The inner max avoids a division by zero, the outer one keeps the step at 1 or
    // more.
    const int page = std::max(1, m_view->viewport()->height() / std::max(1, m_view->verticalHeader()->defaultSectionSize()) - 1);
    switch (kc) {
    case forms::vbKeyUp: moveBy(-1, 0, extend); return true;
    case forms::vbKeyDown: moveBy(1, 0, extend); return true;
    case forms::vbKeyLeft: moveBy(0, -1, extend); return true;
    case forms::vbKeyRight: moveBy(0, 1, extend); return true;
    case forms::vbKeyPageUp: moveBy(-page, 0, extend); return true;
    case forms::vbKeyPageDown: moveBy(page, 0, extend); return true;
    case forms::vbKeyHome:
        // With Ctrl the row changes and the column stays. Without it, a move by the number of
        // columns is enough to reach the first shown column, where moveBy stops.
        if (shift & forms::vbCtrlMask) moveTo(std::min(m_fixedRows, Rows() - 1), m_col, false);
        else moveBy(0, -m_cols, extend);
        return true;
    case forms::vbKeyEnd:
        if (shift & forms::vbCtrlMask) moveTo(Rows() - 1, m_col, false);
        else moveBy(0, m_cols, extend);
        return true;
    case forms::vbKeyF2:
        EditCell();
        return true;
    default:
        break;
    }
    const int ascii = keyAsciiOf(e);
    if (!ascii) return true;
    int a = ascii;
    raiseKeyPress(a);
    if (!guard || a == 0) return true;
    // Tested before editing, so where sortOnKeys is set the letters a and d sort and do not open
    // an editor.
    if (sortOnKeys && (a == 'a' || a == 'A' || a == 'd' || a == 'D')) {
        Sort(a == 'a' || a == 'A' ? flexSortGenericAscending : flexSortGenericDescending);
        return true;
    }
    if (a >= 32 && canEdit(m_row, m_col)) EditCell(a);
    return true;
}

// Turns a point in the viewport into a grid cell, with -1 for a row or column where the view has
// none. Headings are not found here, as the header lies outside the viewport.
int FlexGrid::cellAt(const QPoint &pos, int *col) const
{
    const int vr = m_view->rowAt(pos.y());
    *col = m_view->columnAt(pos.x());
    return vr < 0 ? -1 : rowFromView(vr);
}

void FlexGrid::viewMousePress(QMouseEvent *e)
{
    m_view->setFocus(Qt::MouseFocusReason);
    int col = -1;
    const int row = cellAt(e->position().toPoint(), &col);
    if (row < 0 || col < 0) return;
    if (e->button() != Qt::LeftButton) return;
    const int r = std::max(row, m_fixedRows), c = std::max(col, m_fixedCols);
    if (!validCell(r, c)) return;
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    // Shift stretches the selection from the current cell, which stays, so no cell events are
    // raised.
    if (extend) {
        m_rowSel = r;
        m_colSel = c;
        dataChanged();
    } else if (moveTo(r, m_selectionMode == flexSelectionByRow && col < m_fixedCols ? m_col : c, false)) {
        // Dragging may select once the move is accepted; a refused edit or a cancelled move must
        // not start it.
        m_dragSelecting = true;
    }
}

void FlexGrid::viewMouseMove(QMouseEvent *e)
{
    if (!m_dragSelecting || !(e->buttons() & Qt::LeftButton)) return;
    int col = -1;
    const int row = cellAt(e->position().toPoint(), &col);
    if (row < m_fixedRows || col < m_fixedCols) return;
    // Repaints when the pointer enters another cell, not at each mouse move.
    if (row != m_rowSel || col != m_colSel) {
        m_rowSel = row;
        m_colSel = col;
        dataChanged();
    }
}

void FlexGrid::viewDoubleClick(QMouseEvent *e)
{
    int col = -1;
    const int row = cellAt(e->position().toPoint(), &col);
    if (row < 0 || col < 0) return;
    // A node folds or unfolds instead of being edited.
    if (outlineOnDoubleClick && IsNode(row)) {
        toggleNode(row);
        return;
    }
    // EditCell works on the current cell, so the one clicked must be it; the press before may have
    // been refused.
    if (m_editable == flexEDKbdMouse && row == m_row && col == m_col) EditCell();
}

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *ed = editor();
    if (ed && watched == ed) {
        if (event->type() == QEvent::KeyPress) return editKey(static_cast<QKeyEvent *>(event));
        // The commit waits until the focus has settled. The editor may be closed by then, so its
        // pointer is compared with editor() before it is used. If the focus came back, the edit
        // goes on.
        if (event->type() == QEvent::FocusOut && !m_closing) {
            auto *f = static_cast<QFocusEvent *>(event);
            // A combo editor loses the focus to its own list while it is open.
            if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason)
                QTimer::singleShot(0, this, [this, ed] { if (editor() == ed && !ed->hasFocus() && !m_closing) commitEdit(); });
        }
        return false;
    }
    const auto t = event->type();
    // The cell under the mouse is noted before the base class gets the event, so that it is up to
    // date for whatever runs from there.
    if (t == QEvent::MouseMove || t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(event);
        const QPoint pos = m->position().toPoint();
        if (watched == m_view->viewport()) {
            int col = -1;
            const int row = cellAt(pos, &col);
            m_mouseRow = row;
            m_mouseCol = col;
        } else if (watched == m_view->horizontalHeader()->viewport()) {
            // Over the header the row is 0, whichever heading line the pointer is on, and -1 when
            // there are no fixed rows.
            m_mouseRow = m_fixedRows > 0 ? 0 : -1;
            m_mouseCol = m_view->horizontalHeader()->logicalIndexAt(pos.x());
        }
    }
    return forms::Control::eventFilter(watched, event);
}

void FlexGrid::changeEvent(QEvent *e)
{
    forms::Control::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        // What was typed is committed when the grid is disabled, as the user can no longer finish
        // the edit.
        if (!isEnabled() && m_editing) commitEdit();
        placeButton();
    }
}

// ---- outline

void FlexGrid::setIsNode(int row, bool node, int level)
{
    if (row < 0 || row >= Rows()) return;
    // This just marks the row; its rows are hidden or shown by setIsCollapsed.
    m_rows[row].node = node;
    m_rows[row].level = level;
}

bool FlexGrid::IsNode(int row) const { return row >= 0 && row < Rows() && m_rows[row].node; }
bool FlexGrid::IsCollapsed(int row) const { return row >= 0 && row < Rows() && m_rows[row].collapsed; }

// Hides or shows the rows under a node, up to the next node of the same or a lower level. With
// nodes of level 1 at rows 3 and 7, collapsing row 3 hides rows 4 to 6, nodes of level 2 among
// them. A row that is not a node is ignored.
void FlexGrid::setIsCollapsed(int row, bool collapsed)
{
    if (!IsNode(row)) return;
    m_rows[row].collapsed = collapsed;
    const int level = m_rows[row].level;
    for (int r = row + 1; r < Rows(); ++r) {
        if (m_rows[r].node && m_rows[r].level <= level) break;
        m_rows[r].hidden = collapsed;
    }
    structureChanged();
}

void FlexGrid::toggleNode(int row) { setIsCollapsed(row, !IsCollapsed(row)); }

// ---- keeping the view in step

void FlexGrid::dataChanged()
{
    ++m_generation;
    // While redraw is off no repaint is asked for; setUpdatesEnabled(true) repaints the view when
    // it comes back on.
    if (m_redraw) m_view->viewport()->update();
}

// For changes that add, remove, move or resize cells. The view is not touched here, so filling a
// grid with 1000 AddRow calls in one go costs one flush when the event loop runs, not 1000.
void FlexGrid::structureChanged()
{
    ++m_generation;
    m_structureDirty = true;
    scheduleFlush();
}

void FlexGrid::scheduleFlush()
{
    if (m_flushQueued) return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(this, [this] { flush(); }, Qt::QueuedConnection);
}

void FlexGrid::flush()
{
    m_flushQueued = false;
    // A direct call can leave a queued flush behind, which then finds nothing to do and ends here.
    if (!m_structureDirty) return;
    // Cleared before the work, because placeButton hides the button and queues another flush while
    // this is set.
    m_structureDirty = false;
    // The model must have its new shape before sections are sized or hidden below. Fixed rows are
    // not counted: 10 rows with 1 fixed publish 9.
    m_model->publish(std::max(0, Rows() - m_fixedRows), m_cols);
    m_view->horizontalHeader()->setVisible(m_fixedRows > 0);
    applyColumns();
    applyRows();
    placeEditor();
    placeButton();
    m_view->viewport()->update();
}

// Column widths are kept in twips, so a new scale just means working out their pixels again.
void FlexGrid::rescale()
{
    Control::rescale();
    applyColumns();
}

void FlexGrid::applyColumns()
{
    QHeaderView *h = m_view->horizontalHeader();
    // With the header silent, sectionResized does not write the rounded pixels back over the
    // stored twips.
    QSignalBlocker b(h);
    for (int c = 0; c < m_cols; ++c) {
        const Column &col = m_columns[c];
        const bool hide = col.hidden || col.width <= 0;
        m_view->setColumnHidden(c, hide);
        if (!hide) h->resizeSection(c, toShownPx(col.width));
    }
    // Several heading rows need a header of fixed height: 2 rows in a font 16 high give 16 * 2 + 8
    // = 40. With one or none, both limits are lifted again.
    if (m_fixedRows > 1) h->setFixedHeight(QFontMetrics(h->font()).height() * m_fixedRows + 8);
    else h->setMinimumHeight(0), h->setMaximumHeight(QWIDGETSIZE_MAX);
}

void FlexGrid::applyRows()
{
    QHeaderView *v = m_view->verticalHeader();
    for (int r = m_fixedRows; r < Rows(); ++r) {
        const GridRow &row = m_rows[r];
        // View rows count from the first row below the headings: with 1 fixed row, grid row 5 is
        // view row 4.
        const int vr = r - m_fixedRows;
        if (row.hidden) m_view->setRowHidden(vr, true);
        if (row.heightPx >= 0) v->resizeSection(vr, row.heightPx);
    }
}

void FlexGrid::placeButton()
{
    if (!m_button) return;
    // The button belongs to the current cell, and shows where that cell can be edited.
    const bool show = m_col >= 0 && m_col < m_cols && m_columns[m_col].button && canEdit(m_row, m_col);
    if (!show) {
        m_button->hide();
        return;
    }
    // The view still has its old shape, so its cell rectangles cannot be used yet; flush calls
    // this again once it has the new one.
    if (m_structureDirty) {
        scheduleFlush();
        m_button->hide();
        return;
    }
    const QRect r = m_view->visualRect(m_model->index(m_row - m_fixedRows, m_col));
    if (!r.isValid()) {
        m_button->hide();
        return;
    }
    m_button->setGeometry(r.right() - r.height() + 1, r.top(), r.height(), r.height());
    m_button->show();
    m_button->raise();
}

// ---- the find list and the outline grid

FindGrid::FindGrid(QWidget *parent) : FlexGrid(parent)
{
    // The letters a and d are free for sorting, as nothing can be typed into this grid.
    sortOnKeys = true;
    setEditable(flexEDNone);
    setSelectionMode(flexSelectionByRow);
}

// A grid for reading: a double click folds or unfolds a node, and no cell can be edited.
OutlineGrid::OutlineGrid(QWidget *parent) : FlexGrid(parent)
{
    outlineOnDoubleClick = true;
    setEditable(flexEDNone);
}

} // namespace grid

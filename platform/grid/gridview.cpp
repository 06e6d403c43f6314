/*
 * Draws a FlexGrid through Qt's table view and hands the view's mouse input back to the grid. The
 * grid owns the texts, styles, current cell and selection; the model answers Qt's queries from
 * them and the delegate reads them directly when painting. Fixed rows appear only in the
 * horizontal header, so view row 0 is the first row below them and rowFromView converts between
 * the two counts. Fixed columns stay ordinary view columns and are told apart by their colour.
 */
#include "platform/grid/gridview.h"

#include "platform/grid/flexgrid.h"
#include "platform/runtime/colour.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

namespace grid {

int GridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }
int GridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_cols; }

// The row count here is in view rows, without the fixed ones. Both counts change inside one reset,
// so the view never sees a new row count with an old column count.
void GridModel::publish(int rows, int cols)
{
    beginResetModel();
    m_rows = rows;
    m_cols = cols;
    endResetModel();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) return {};
    const int row = m_grid->rowFromView(index.row());
    // The published counts are copies and can differ from the grid's own until the next publish,
    // so the cell is checked against the grid itself.
    if (!m_grid->validCell(row, index.column())) return {};
    if (role == Qt::DisplayRole) return m_grid->displayText(row, index.column());
    if (role == Qt::EditRole) return m_grid->TextMatrix(row, index.column());
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section >= m_grid->m_cols) return {};
    if (role == Qt::DisplayRole) {
        // Every fixed row shows in the heading, one line each.
        QStringList lines;
        for (int r = 0; r < m_grid->m_fixedRows && r < m_grid->Rows(); ++r) lines << m_grid->TextMatrix(r, section);
        return lines.join('\n');
    }
    if (role == Qt::TextAlignmentRole) {
        const int a = m_grid->m_columns[section].align;
        // Alignment values run in threes, so a / 3 gives 0 left, 1 centre, 2 right:
        // flexAlignRightCenter is 7, and 7 / 3 = 2. The vertical part is dropped, and general
        // alignment goes left.
        const int h = a == flexAlignGeneral ? 0 : a / 3;
        return QVariant::fromValue(Qt::Alignment((h == 1 ? Qt::AlignHCenter : h == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    return {};
}

void GridDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const FlexGrid *g = m_grid;
    const int row = g->rowFromView(index.row());
    const int col = index.column();
    if (!g->validCell(row, col)) return;
    const QRect r = option.rect;
    const auto *style = g->styleAt(row, col);
    const bool fixed = col < g->m_fixedCols;
    const int r1 = qMin(g->m_row, g->m_rowSel), r2 = qMax(g->m_row, g->m_rowSel);
    const int c1 = qMin(g->m_col, g->m_colSel), c2 = qMax(g->m_col, g->m_colSel);
    const bool rowMode = g->m_selectionMode == flexSelectionByRow;
    const bool inRange = row >= r1 && row <= r2 && (rowMode || (col >= c1 && col <= c2));
    const bool current = row == g->m_row && col == g->m_col;
    const bool focused = g->m_view->hasFocus() || g->m_editing;
    // A range of one cell gets no selection colour except in row mode, where the rest of the row
    // does. The current cell and fixed columns keep their own colours.
    const bool selected = !fixed && inRange && (rowMode || r1 != r2 || c1 != c2) && !current;

    // The cell's own colour wins over the fixed colour, and selection overrides both. NoColour
    // falls through to the grid background, or leaves the cell unfilled so that the wallpaper
    // shows.
    std::uint32_t back = style && style->back != NoColour ? style->back : fixed ? g->m_fixedBack : NoColour;
    if (selected) back = g->m_selBack;
    if (back != NoColour) p->fillRect(r, rt::oleColor(back));
    else if (g->m_wallPaper.isNull()) p->fillRect(r, rt::oleColor(g->m_gridBack));

    if (style && !style->picture.isNull()) {
        const QPixmap &pic = style->picture;
        p->drawPixmap(r.x() + (r.width() - pic.width()) / 2, r.y() + (r.height() - pic.height()) / 2, pic);
    }
    const QString text = g->displayText(row, col);
    if (!text.isEmpty()) {
        QColor fore = style && style->fore != NoColour ? rt::oleColor(style->fore) : option.palette.color(QPalette::Text);
        if (selected) fore = option.palette.color(QPalette::HighlightedText);
        p->setPen(fore);
        const bool plainFont = !style || (style->bold < 0 && style->size <= 0);
        if (!plainFont) p->setFont(g->fontOf(row, col));
        else p->setFont(option.font);
        const bool multi = text.contains('\n');
        Qt::Alignment a = g->alignmentOf(row, col, text);
        // Text with line breaks keeps its horizontal alignment but starts at the top, and is drawn
        // without TextSingleLine so that the breaks take effect.
        if (multi) a = (a & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        p->drawText(r.adjusted(3, 1, -3, -1), int(a) | (multi ? 0 : Qt::TextSingleLine), text);
    }
    if (current && focused && !g->m_editing) {
        QPen pen(option.palette.color(QPalette::Highlight));
        pen.setWidth(2);
        p->setPen(pen);
        p->drawRect(r.adjusted(1, 1, -1, -1));
    }
}

GridView::GridView(FlexGrid *grid) : QTableView(grid), m_grid(grid)
{
    // Qt's own selection, editing and Tab handling are off because the grid keeps its current
    // cell, range and editor itself.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Move events arrive even with no button held.
    viewport()->setMouseTracking(true);
}

void GridView::keyPressEvent(QKeyEvent *e)
{
    // Keys reach the grid through its control filter first; what is left is not the view's.
    e->ignore();
}

void GridView::mousePressEvent(QMouseEvent *e) { m_grid->viewMousePress(e); }
void GridView::mouseMoveEvent(QMouseEvent *e) { m_grid->viewMouseMove(e); }

void GridView::mouseReleaseEvent(QMouseEvent *e)
{
    m_grid->m_dragSelecting = false;
    e->accept();
}

void GridView::mouseDoubleClickEvent(QMouseEvent *e) { m_grid->viewDoubleClick(e); }

void GridView::paintEvent(QPaintEvent *e)
{
    if (!m_grid->m_wallPaper.isNull()) {
        // This painter must end with the block, before the base class opens its own on the same
        // viewport.
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), rt::oleColor(m_grid->m_gridBack));
        const QPixmap &w = m_grid->m_wallPaper;
        p.drawPixmap((viewport()->width() - w.width()) / 2, (viewport()->height() - w.height()) / 2, w);
    }
    QTableView::paintEvent(e);
}

// BeforeScroll runs after the base class has scrolled, since only then are the new top row and
// left column known. A horizontal move within one column changes neither, so it raises Scroll
// alone.
void GridView::scrollContentsBy(int dx, int dy)
{
    if (m_revertingScroll) {
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    const int oldTop = m_grid->TopRow(), oldLeft = m_grid->LeftCol();
    QTableView::scrollContentsBy(dx, dy);
    const int newTop = m_grid->TopRow(), newLeft = m_grid->LeftCol();
    if (m_grid->BeforeScroll && (oldTop != newTop || oldLeft != newLeft)) {
        bool cancel = false;
        // The handler may delete the grid and this view with it, so no member is touched until the
        // guard is checked.
        QPointer<FlexGrid> guard(m_grid);
        m_grid->BeforeScroll(oldTop, oldLeft, newTop, newLeft, cancel);
        if (!guard) return;
        if (cancel) {
            // Back to where it was: the bars move back and the view with them.
            m_revertingScroll = true;
            // dx and dy are old minus new bar value, so adding them restores the bar: from 3 to 5
            // gives dy = -2, and 5 - 2 = 3. Setting a bar re-enters this method, where the flag
            // keeps BeforeScroll from being asked again.
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
            verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
            m_revertingScroll = false;
            return;
        }
    }
    m_grid->placeEditor();
    m_grid->placeButton();
    if (m_grid->ScrollTips && dy && verticalScrollBar()->isSliderDown()) m_grid->showScrollTip();
    if (m_grid->Scroll) m_grid->Scroll();
}

void GridView::resizeEvent(QResizeEvent *e)
{
    // The base class lays out the view first, so the editor and button are placed by the new
    // geometry.
    QTableView::resizeEvent(e);
    m_grid->placeEditor();
    m_grid->placeButton();
}

} // namespace grid

/*
 * Draws one bill of material as an indented outline whose node rows can be folded. showBill stores
 * the entry number and build rewrites the grid from the exploded bill, filling m_levels with one
 * level per grid row and emptying m_folded. A double click changes m_folded, and showFolds then
 * works out from both which rows are hidden. Row numbers index both, so they hold only until the
 * next build.
 */
#include "production/frmbomtree.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/grid/gridview.h"
#include "production/explosion.h"
#include "state/runstate.h"

#include <QFont>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

constexpr std::uint32_t Blue = 0xFF0000u;   // &HBBGGRR
constexpr std::uint32_t Red = 0x0000FFu;

// The word Draft written across, pale grey on white.
QPixmap draftPicture()
{
    QPixmap picture(640, 420);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xDD, 0xDD, 0xDD));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(150);
    font.setBold(true);
    p.setFont(font);
    // The origin moves to the middle of the picture before the turn, so the word rotates about its
    // own centre; the rectangle below is centred on that origin.
    p.translate(picture.width() / 2.0, picture.height() / 2.0);
    p.rotate(-30);
    p.drawText(QRectF(-330, -110, 660, 220), Qt::AlignCenter, QStringLiteral("Draft"));
    return picture;
}

// Level 2 gives six spaces. The indent is part of the cell's text, so code reading the part number
// back has to trim it.
QString indent(int level) { return QString(3 * level, QLatin1Char(' ')); }

} // namespace

frmbomtree::frmbomtree() : forms::Form(QStringLiteral("frmbomtree")) { setMdiChild(true); }

void frmbomtree::CreateControls()
{
    setDesignSize(11000, 8200);
    make(flex, QStringLiteral("flex"))->Move(120, 120, 10760, 7300);
    flex->setCols(6);
    flex->setFixedRows(1);
    flex->setFixedCols(0);
    // The grid's own folding knows node rows only; the outline folds by its levels.
    flex->outlineOnDoubleClick = false;
    flex->setSelectionMode(grid::flexSelectionByRow);
    flex->BeforeEdit = [](int, int, bool &Cancel) { Cancel = true; };
    flex->DblClick = [this] { flex_DblClick(); };
    flex->MouseMove = [this](int, int, double, double) { flex_MouseMove(); };
    flex->Scroll = [this] { flex_Scroll(); };

    make(chkWallpaper, QStringLiteral("chkWallpaper"))->Move(120, 7600, 2400, 315);
    chkWallpaper->setCaption(QStringLiteral("Draft Wallpaper"));
    chkWallpaper->Click = [this] { chkWallpaper_Click(); };
    make(imgWallpaper, QStringLiteral("imgWallpaper"))->Move(9000, 7550, 600, 400);
    imgWallpaper->setPicture(draftPicture());
    // The image control only stores the picture for the check box and is not meant to be seen
    // itself.
    imgWallpaper->setVisible(false);
}

void frmbomtree::Form_Load()
{
    PrepareForm(*this);
    build();
}

void frmbomtree::Form_Resize() { ResizeFormControls(*this); }

void frmbomtree::showBill(int entryNo)
{
    BillEntryNo = entryNo;
    // Before the form is loaded only the number is kept; Form_Load builds the outline from it.
    if (isLoaded())
        build();
}

int frmbomtree::RowLevel(int row) const
{
    return row >= 0 && row < int(m_levels.size()) ? m_levels[std::size_t(row)] : -1;
}

void frmbomtree::build()
{
    try {
        // Drawing stays off while rows are filled, and both the normal end and the catch must turn
        // it on again, or the grid would stay frozen after an error.
        flex->setRedraw(false);
        // Cutting down to the heading row first discards the previous bill's rows before new ones
        // are added.
        flex->setRows(1);
        flex->setRows(FirstOutlineRow);
        for (int c = 0; c < flex->Cols(); ++c)
            flex->setColWidth(c, 200);
        flex->setColWidth(OutlineCol, 800);
        flex->setTextMatrix(0, OutlineCol, QStringLiteral("Part No"));
        flex->setTextMatrix(0, 4, QStringLiteral("Description"));
        flex->setTextMatrix(0, 5, QStringLiteral("Qty"));
        // Rows 0 to 2 are headings and get level -1. The old folds go too, since their row numbers
        // belong to the previous outline.
        m_levels.assign(FirstOutlineRow, -1);
        m_folded.clear();
        ScrollTip.clear();

        const production::Explosion bill =
            BillEntryNo != 0 ? production::explode(run::CompanyConnection(), production::TopBill::entry(BillEntryNo), 1)
                             : production::Explosion{};
        if (bill.found) {
            flex->setTextMatrix(1, OutlineCol, QStringLiteral("Entry No. %1").arg(BillEntryNo));
            // The extra one is the product's own row: a bill of 5 lines needs 3 + 1 + 5 = 9 rows,
            // the product on row 3 and the lines on rows 4 to 8.
            const int rows = FirstOutlineRow + 1 + int(bill.lines.size());
            flex->setRows(rows);
            m_levels.resize(std::size_t(rows));
            int r = FirstOutlineRow;
            flex->setTextMatrix(r, OutlineCol, bill.partNo);
            flex->setTextMatrix(r, 4, bill.description);
            flex->setTextMatrix(r, 5, QStringLiteral("1"));
            flex->setCellForeColor(r, OutlineCol, Blue);
            flex->setIsNode(r, true, 0);
            m_levels[std::size_t(r)] = 0;
            for (const production::BillLine &l : bill.lines) {
                ++r;
                flex->setTextMatrix(r, OutlineCol, indent(l.level) + l.partNo);
                flex->setTextMatrix(r, 4, l.description);
                flex->setTextMatrix(r, 5, rt::CStr(l.quantity));
                m_levels[std::size_t(r)] = l.level;
                // Only a line with a bill of its own becomes a node; fold ignores the others.
                if (l.bill != 0) {
                    flex->setIsNode(r, true, l.level);
                    flex->setCellForeColor(r, OutlineCol, Red);
                }
            }
        }
        // Widths are fitted last, when the indented texts are in place.
        flex->AutoSize(OutlineCol, 5);
        flex->setRedraw(true);
    } catch (const rt::Error &e) {
        flex->setRedraw(true);
        ShowErrorMessage(e);
    }
    setCaption(QString());
}

void frmbomtree::fold(int row)
{
    if (!flex->IsNode(row))
        return;
    // erase returns 0 when the row was not folded, so one call both tests and opens it, and the
    // insert closes it.
    if (!m_folded.erase(row))
        m_folded.insert(row);
    showFolds();
}

// One pass down the grid keeps the open nodes above the current row on a stack. With levels 0, 1,
// 2, 2, 1 on rows 3 to 7 and row 4 folded, rows 5 and 6 are hidden; row 7 pops row 4 and shows
// again.
void frmbomtree::showFolds()
{
    // A row is hidden under any folded node above it on its path.
    struct Open {
        int level;
        bool hides;
    };
    std::vector<Open> path;
    for (int r = FirstOutlineRow; r < flex->Rows(); ++r) {
        const int level = RowLevel(r);
        while (!path.empty() && path.back().level >= level)
            path.pop_back();
        const bool hidden = !path.empty() && path.back().hides;
        flex->setRowHidden(r, hidden);
        // A hidden node hides its own rows as well, even when not folded itself. Its own fold
        // stays in m_folded, so it is still closed when the outer node is opened.
        if (flex->IsNode(r))
            path.push_back({level, hidden || RowFolded(r)});
    }
}

void frmbomtree::flex_DblClick() { fold(flex->Row()); }

// The row under the pointer becomes the current one, which is the row flex_DblClick folds.
void frmbomtree::flex_MouseMove()
{
    const int row = flex->MouseRow();
    if (row >= flex->FixedRows() && row != flex->Row())
        flex->setRow(row);
}

void frmbomtree::flex_Scroll()
{
    // The tip appears only while the scroll bar's slider is held, not on wheel or keyboard
    // scrolling.
    if (!flex->view() || !flex->view()->verticalScrollBar()->isSliderDown())
        return;
    const int top = flex->TopRow();
    const QString shown = rt::Trim(flex->TextMatrix(top, OutlineCol));
    if (top < FirstOutlineRow || shown.isEmpty())
        return;
    ScrollTip = QLatin1Char(' ') + shown + QLatin1Char(' ');
    QScrollBar *bar = flex->view()->verticalScrollBar();
    // QToolTip expects screen coordinates, so the point just left of the bar at half its height is
    // mapped first.
    QToolTip::showText(bar->mapToGlobal(QPoint(-4, bar->height() / 2)), ScrollTip, bar);
}

void frmbomtree::chkWallpaper_Click()
{
    flex->setWallPaper(chkWallpaper->Value() == forms::vbChecked ? imgWallpaper->Picture() : QPixmap());
}

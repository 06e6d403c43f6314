/*
 * Paints a small bar or line chart from a table of cells that grows on demand. The setters keep
 * the cells and label lists at least as large as the row and column counts and then ask for a
 * repaint; no scale or caption is kept between paints. paintEvent reads through seriesCount,
 * seriesCaption, pointLabel and pointValue, so what these answer is what is drawn. Whether the
 * first column holds labels or a series is decided from the cells at each call, so a single text
 * written there renumbers the series.
 */
#include "platform/forms/chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

const QColor kSeriesColours[] = {QColor(0x1F, 0x4E, 0x9A), QColor(0xC0, 0x39, 0x2B), QColor(0x2E, 0x8B, 0x57),
                                 QColor(0xD4, 0x8A, 0x00)};

std::optional<double> numberOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return std::nullopt;
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// Text that reads as a number, such as "12", does not count, so a column of numbers handed over as
// strings stays a series.
bool isText(const QVariant &v)
{
    return v.typeId() == QMetaType::QString && !v.toString().trimmed().isEmpty() && !numberOf(v);
}

// A step of 1, 2 or 5 times a power of ten that splits the range into about five parts.
double niceStep(double range)
{
    if (range <= 0) return 1;
    const double raw = range / 5;
    // For a range of 120, raw is 24 and power 10; 10 and 20 are below 24, so the step is 50.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

} // namespace

Chart::Chart(QWidget *parent) : Control(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The members already say 12 by 2, but m_data is empty until these two calls fill it.
    setRowCount(12);
    setColumnCount(2);
}

void Chart::setRowCount(int rows)
{
    // At least one row stays, since paintEvent divides the plot width by m_rows. Labels are only
    // added, never cut: after shrinking and growing again the old labels are back, while the cells
    // return empty.
    m_rows = std::max(1, rows);
    m_data.resize(size_t(m_rows));
    for (auto &r : m_data) r.resize(size_t(m_cols));
    while (m_rowLabels.size() < m_rows) m_rowLabels.append(QString());
    update();
}

void Chart::setColumnCount(int cols)
{
    m_cols = std::max(1, cols);
    for (auto &r : m_data) r.resize(size_t(m_cols));
    while (m_colLabels.size() < m_cols) m_colLabels.append(QString());
    update();
}

QVariant Chart::ChartData(int row, int col) const
{
    if (row < 1 || row > m_rows || col < 1 || col > m_cols) return {};
    return m_data[size_t(row - 1)][size_t(col - 1)];
}

void Chart::setChartData(int row, int col, const QVariant &value)
{
    if (row < 1 || col < 1) return;
    // Writing to row 15 of a 12-row table makes it 15 rows, with rows 13 and 14 empty. Reading out
    // there grows nothing.
    if (row > m_rows) setRowCount(row);
    if (col > m_cols) setColumnCount(col);
    m_data[size_t(row - 1)][size_t(col - 1)] = value;
    update();
}

void Chart::setChartData(const std::vector<std::vector<QVariant>> &table)
{
    size_t cols = 1;
    // The widest row sets the width. What shorter rows lack stays an invalid QVariant and is
    // painted as a gap.
    for (const auto &r : table) cols = std::max(cols, r.size());
    m_data.clear();
    m_cols = 0;
    setRowCount(std::max<int>(1, int(table.size())));
    setColumnCount(int(cols));
    for (size_t r = 0; r < table.size(); ++r)
        for (size_t c = 0; c < table[r].size(); ++c) m_data[r][c] = table[r][c];
    update();
}

QString Chart::RowLabel(int row) const
{
    return row >= 1 && row <= m_rowLabels.size() ? m_rowLabels.at(row - 1) : QString();
}

void Chart::setRowLabel(int row, const QString &label)
{
    if (row < 1) return;
    if (row > m_rows) setRowCount(row);
    m_rowLabels[row - 1] = label;
    update();
}

QString Chart::ColumnLabel(int col) const
{
    return col >= 1 && col <= m_colLabels.size() ? m_colLabels.at(col - 1) : QString();
}

void Chart::setColumnLabel(int col, const QString &label)
{
    if (col < 1) return;
    if (col > m_cols) setColumnCount(col);
    m_colLabels[col - 1] = label;
    update();
}

void Chart::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void Chart::setChartType(int type)
{
    // Any type but the line becomes the bar, so the else branch in paintEvent can only mean the
    // line.
    m_type = type == VtChChartType2dLine ? VtChChartType2dLine : VtChChartType2dBar;
    update();
}

bool Chart::labelsInFirstColumn() const
{
    // A lone column has to be a series, or there would be nothing to draw.
    if (m_cols < 2) return false;
    // One text anywhere in the column is enough. r[0] exists because setColumnCount keeps at least
    // one column.
    return std::any_of(m_data.begin(), m_data.end(), [](const auto &r) { return isText(r[0]); });
}

int Chart::seriesCount() const { return labelsInFirstColumn() ? m_cols - 1 : m_cols; }

QString Chart::seriesCaption(int series) const
{
    // Labels belong to table columns, not to series: when column 1 labels the rows, series 1 takes
    // the label of column 2.
    const QString label = ColumnLabel(dataColumn(series));
    return label.isEmpty() ? QStringLiteral("C%1").arg(series) : label;
}

QString Chart::pointLabel(int row) const
{
    if (row < 1 || row > m_rows) return {};
    if (labelsInFirstColumn()) {
        const QVariant v = m_data[size_t(row - 1)][0];
        if (!v.toString().trimmed().isEmpty()) return v.toString().trimmed();
    }
    const QString label = RowLabel(row);
    return label.isEmpty() ? QStringLiteral("R%1").arg(row) : label;
}

std::optional<double> Chart::pointValue(int series, int row) const
{
    if (series < 1 || series > seriesCount() || row < 1 || row > m_rows) return std::nullopt;
    return numberOf(m_data[size_t(row - 1)][size_t(dataColumn(series) - 1)]);
}

void Chart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // 0xFFFFFFFF stands for a colour never set; any other has been put into the palette by
    // Control::applyColours.
    const QColor back = BackColor() == 0xFFFFFFFFu ? QColor(Qt::white) : palette().color(QPalette::Window);
    p.fillRect(rect(), back);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const QFontMetrics fm(font());
    const int series = seriesCount();
    QRect area = rect().adjusted(6, 4, -6, -4);
    if (!m_title.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(Qt::black);
        const int h = QFontMetrics(bold).height();
        p.drawText(QRect(area.left(), area.top(), area.width(), h), Qt::AlignCenter, m_title);
        p.setFont(font());
        area.setTop(area.top() + h + 4);
    }
    // The legend: one line of swatches and captions under the plot.
    const int legendHeight = fm.height() + 4;
    area.setBottom(area.bottom() - legendHeight);
    {
        int x = area.left();
        for (int s = 1; s <= series; ++s) {
            const QColor c = kSeriesColours[(s - 1) % 4];
            p.fillRect(QRect(x, area.bottom() + 4 + (fm.height() - 8) / 2, 8, 8), c);
            p.setPen(Qt::black);
            const QString caption = seriesCaption(s);
            p.drawText(QPoint(x + 12, area.bottom() + 4 + fm.ascent()), caption);
            x += 24 + fm.horizontalAdvance(caption);
        }
    }

    // Starting both at 0 keeps the zero line on the scale, where the bars begin: values from 40 to
    // 90 give 0 to 90.
    double lo = 0, hi = 0;
    for (int s = 1; s <= series; ++s)
        for (int r = 1; r <= m_rows; ++r)
            if (auto v = pointValue(s, r)) {
                lo = std::min(lo, *v);
                hi = std::max(hi, *v);
            }
    // An empty table or one of zeros gets the scale 0 to 1, as yOf divides by hi - lo.
    if (hi - lo <= 0) hi = lo + 1;
    const double step = niceStep(hi - lo);
    // Values from -3 to 12 give a range of 15 and a step of 5, so the scale is widened to -5 to
    // 15.
    lo = std::floor(lo / step) * step;
    hi = std::ceil(hi / step) * step;

    // Room for the value scale on the left and the row labels below.
    int scaleWidth = 0;
    // The half step of slack keeps the top mark when repeated adding of a step like 0.1 ends just
    // above hi.
    for (double v = lo; v <= hi + step / 2; v += step)
        scaleWidth = std::max(scaleWidth, fm.horizontalAdvance(QString::number(v, 'g', 6)));
    QRect plot = area.adjusted(scaleWidth + 6, fm.height() / 2, -4, -(fm.height() + 4));
    // The title and legend are already painted by now; only the plot is left out when there is no
    // room.
    if (plot.width() < 10 || plot.height() < 10) return;
    auto yOf = [&](double v) { return plot.bottom() - (v - lo) / (hi - lo) * plot.height(); };

    p.setFont(font());
    for (double v = lo; v <= hi + step / 2; v += step) {
        const int y = int(std::lround(yOf(v)));
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(Qt::black);
        p.drawText(QRect(area.left(), y - fm.height() / 2, scaleWidth, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v, 'g', 6));
    }
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.topLeft(), plot.bottomLeft());
    const double zero = yOf(std::clamp(0.0, lo, hi));

    const double slot = double(plot.width()) / m_rows;
    for (int r = 1; r <= m_rows; ++r) {
        const QRectF cell(plot.left() + (r - 1) * slot, plot.bottom() + 2, slot, fm.height());
        p.setPen(Qt::black);
        p.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, fm.elidedText(pointLabel(r), Qt::ElideRight, int(slot)));
    }
    for (int s = 1; s <= series; ++s) {
        const QColor c = kSeriesColours[(s - 1) % 4];
        if (m_type == VtChChartType2dBar) {
            // The bars of a row share the middle 80% of its slot: with a slot of 50 and two
            // series, each is 20 wide and they start at 5 and 25.
            const double barWidth = slot * 0.8 / std::max(1, series);
            for (int r = 1; r <= m_rows; ++r) {
                const auto v = pointValue(s, r);
                if (!v) continue;
                const double x = plot.left() + (r - 1) * slot + slot * 0.1 + (s - 1) * barWidth;
                const double y = yOf(*v);
                // A value below zero has its y under the zero line, so min finds the top edge and
                // abs the height.
                p.fillRect(QRectF(x, std::min(y, zero), barWidth, std::abs(zero - y)), c);
            }
        } else {
            QPainterPath path;
            bool open = false;
            p.setPen(QPen(c, 2));
            for (int r = 1; r <= m_rows; ++r) {
                const auto v = pointValue(s, r);
                if (!v) {
                    // The next value then starts a new stretch with moveTo. A value with gaps on
                    // both sides shows only as its circle.
                    open = false;
                    continue;
                }
                const QPointF at(plot.left() + (r - 0.5) * slot, yOf(*v));
                if (open) path.lineTo(at);
                else path.moveTo(at);
                open = true;
                p.drawEllipse(at, 2.5, 2.5);
            }
            p.drawPath(path);
        }
    }
}

} // namespace forms

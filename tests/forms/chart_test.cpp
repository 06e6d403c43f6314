// The month chart: data in and out, the two table layouts the registers hand it, and painting.

#include "platform/forms/chart.h"
#include "tests/forms/guiapp.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// The year runs from April to March. The array counts from 0 and the chart from 1, so row r takes
// entry r - 1 and point 10 is JAN.
const char *const kMonths[] = {"APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC", "JAN", "FEB", "MAR"};

// Counts exact matches only; edge pixels blended with the background by smoothing are left out, so
// callers compare amounts instead of expecting a fixed number.
int pixelsOf(const QImage &image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

TEST(ChartTest, TwoSeriesOfTwelveMonthsReadBackAndPaintAsBarsAndLines)
{
    ensureApp();
    Chart chart(nullptr);
    // A new chart already has twelve rows and two columns before any data is set.
    EXPECT_EQ(chart.RowCount(), 12);
    EXPECT_EQ(chart.ColumnCount(), 2);
    chart.resize(480, 300);
    chart.setTitle("Sales and Purchase");
    for (int r = 1; r <= 12; ++r) {
        // Picks the current row, the one setRowLabel writes to. setChartData names its row and
        // column itself and does not depend on it.
        chart.setRow(r);
        chart.setRowLabel(kMonths[r - 1]);
        chart.setChartData(r, 1, r * 1.5);
        if (r != 5) chart.setChartData(r, 2, -r);   // a gap in August
    }
    chart.setColumn(1);
    chart.setColumnLabel("Sales");
    chart.setColumn(2);
    chart.setColumnLabel("Purchase");

    EXPECT_EQ(chart.ChartData(3, 1).toDouble(), 4.5);
    EXPECT_FALSE(chart.ChartData(5, 2).isValid());
    // Asking beyond the last row gives an invalid value, the same answer as for a gap.
    EXPECT_FALSE(chart.ChartData(13, 1).isValid());
    EXPECT_FALSE(chart.labelsInFirstColumn());
    EXPECT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.seriesCaption(2), "Purchase");
    // Reads the current column, which is still 2 from the labelling above.
    EXPECT_EQ(chart.ColumnLabel(), "Purchase");
    EXPECT_EQ(chart.pointLabel(10), "JAN");
    EXPECT_EQ(chart.pointValue(2, 4), -4.0);
    EXPECT_EQ(chart.pointValue(2, 5), std::nullopt);
    EXPECT_EQ(chart.Title(), "Sales and Purchase");

    const QColor first(0x1F, 0x4E, 0x9A);
    const QImage bars = chart.grab().toImage();
    EXPECT_EQ(bars.size(), QSize(480, 300));
    EXPECT_GT(pixelsOf(bars, first), 200);   // twelve filled bars
    chart.setChartType(VtChChartType2dLine);
    EXPECT_EQ(chart.ChartType(), VtChChartType2dLine);
    const QImage lines = chart.grab().toImage();
    EXPECT_NE(lines, bars);
    // The data is unchanged, so fewer pixels in the first series' colour means thin strokes have
    // replaced filled bars.
    EXPECT_LT(pixelsOf(lines, first), pixelsOf(bars, first));
}

TEST(ChartTest, ATableOfLabelAndValueRowsIsOneLabelledSeriesWithGaps)
{
    ensureApp();
    Chart chart(nullptr);
    // Table rows count from 0 and chart points from 1. The row skipped at r = 7 is therefore point
    // 8, and r = 11 gives 11 / 10.0 = 1.1 at point 12.
    std::vector<std::vector<QVariant>> table(12, std::vector<QVariant>(2));
    for (int r = 0; r < 12; ++r) {
        if (r == 7) continue;   // a month with no data leaves its row empty
        table[size_t(r)][0] = QString::fromLatin1(kMonths[r]);
        table[size_t(r)][1] = r / 10.0;
    }
    table[2][1] = QStringLiteral("2.25");   // a value handed over as text still counts
    chart.setChartData(table);
    EXPECT_EQ(chart.RowCount(), 12);
    // The label column still counts as a column, which is why two columns make only one series.
    EXPECT_EQ(chart.ColumnCount(), 2);
    EXPECT_TRUE(chart.labelsInFirstColumn());
    EXPECT_EQ(chart.seriesCount(), 1);
    EXPECT_EQ(chart.pointLabel(1), "APR");
    // A row without a label is named by its number.
    EXPECT_EQ(chart.pointLabel(8), "R8");
    EXPECT_EQ(chart.pointValue(1, 3), 2.25);
    EXPECT_EQ(chart.pointValue(1, 8), std::nullopt);
    EXPECT_EQ(chart.pointValue(1, 12), 1.1);
    // Every point empty, or a tiny widget: painting must not fail.
    chart.setChartData(std::vector<std::vector<QVariant>>(12, std::vector<QVariant>(2)));
    chart.resize(30, 20);
    EXPECT_FALSE(chart.grab().isNull());
    chart.resize(300, 200);
    EXPECT_FALSE(chart.grab().isNull());
}

} // namespace

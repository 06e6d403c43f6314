#pragma once
// Chart: the small month chart of the registers, painted by hand. The data is a table of
// RowCount rows by ColumnCount columns, rows and columns counted from 1 as the chart control's
// are. When the first column holds text, it labels the rows and the other columns are the series
// (the registers hand over rows of "label, value"); otherwise every column is a series and the
// rows are labelled by RowLabel. An empty cell is a gap: no bar, a break in the line.

#include "platform/forms/control.h"

#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace forms {

enum ChartTypeSetting { VtChChartType2dBar = 1, VtChChartType2dLine = 3 };

class Chart : public Control {
    Q_OBJECT
public:
    explicit Chart(QWidget *parent);

    int RowCount() const { return m_rows; }
    void setRowCount(int rows);                 // cells past the new size go
    int ColumnCount() const { return m_cols; }
    void setColumnCount(int cols);

    QVariant ChartData(int row, int col) const;  // an empty QVariant outside the table
    void setChartData(int row, int col, const QVariant &value);
    // The whole table at once, rows of cells; its shape becomes RowCount x ColumnCount.
    void setChartData(const std::vector<std::vector<QVariant>> &table);

    // The current row and column, for RowLabel and ColumnLabel as the chart control has them.
    int Row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int Column() const { return m_col; }
    void setColumn(int col) { m_col = col; }
    QString RowLabel() const { return RowLabel(m_row); }
    void setRowLabel(const QString &label) { setRowLabel(m_row, label); }
    QString ColumnLabel() const { return ColumnLabel(m_col); }
    void setColumnLabel(const QString &label) { setColumnLabel(m_col, label); }
    QString RowLabel(int row) const;
    void setRowLabel(int row, const QString &label);
    QString ColumnLabel(int col) const;
    void setColumnLabel(int col, const QString &label);

    QString Title() const { return m_title; }
    void setTitle(const QString &title);
    int ChartType() const { return m_type; }
    void setChartType(int type);                // VtChChartType2dBar or VtChChartType2dLine
    void Refresh() { update(); }

    // What is painted: the series and their points, read from the table.
    bool labelsInFirstColumn() const;
    int seriesCount() const;
    QString seriesCaption(int series) const;     // series from 1
    QString pointLabel(int row) const;
    std::optional<double> pointValue(int series, int row) const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int dataColumn(int series) const { return labelsInFirstColumn() ? series + 1 : series; }
    int m_rows = 12, m_cols = 2, m_row = 1, m_col = 1;
    int m_type = VtChChartType2dBar;
    std::vector<std::vector<QVariant>> m_data;   // [row - 1][col - 1]
    QStringList m_rowLabels, m_colLabels;
    QString m_title;
};

} // namespace forms

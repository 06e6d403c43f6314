#pragma once
// The view parts of FlexGrid: its own model over the grid's rows, a painter for the cells and a
// table view whose keys and mouse the grid handles itself.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace grid {

class FlexGrid;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(FlexGrid *grid) : m_grid(grid) {}
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void publish(int rows, int cols);   // the shape the view sees, taken at a flush

private:
    FlexGrid *m_grid;
    int m_rows = 0, m_cols = 0;
};

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(FlexGrid *grid) : m_grid(grid) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    FlexGrid *m_grid;
};

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(FlexGrid *grid);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    FlexGrid *m_grid;
    bool m_revertingScroll = false;
};

} // namespace grid

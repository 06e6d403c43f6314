#pragma once
// FlexGrid: the editable detail grid. Rows and columns count from 0 and include the fixed
// (heading) ones. Cell texts are kept as set; ColFormat only changes what is
// shown. A change of the current cell, from the user or from code, raises BeforeRowColChange
// (cancellable), LeaveCell, EnterCell, AfterRowColChange and RowColChange.
//
// FindGrid is the read-only find list (FormatString, "a"/"d" sorting keys); OutlineGrid adds node
// rows that collapse and expand on a double click.

#include "platform/forms/control.h"

#include <QFont>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFont;
class QLineEdit;
class QToolButton;

namespace grid {

class GridView;
class GridModel;
class GridDelegate;

enum Alignment {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8, flexAlignGeneral = 9,
};
enum SortSetting {
    flexSortNone = 0, flexSortGenericAscending = 1, flexSortGenericDescending = 2,
    flexSortNumericAscending = 3, flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5, flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7, flexSortStringDescending = 8,
};
enum EditableSetting { flexEDNone = 0, flexEDKbd = 1, flexEDKbdMouse = 2 };
enum SelectionSetting { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };

constexpr std::uint32_t NoColour = 0xFFFFFFFFu;

class FlexGrid : public forms::Control {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent);
    ~FlexGrid() override;

    // Shape and texts.
    int Rows() const { return int(m_rows.size()); }
    void setRows(int rows);
    int Cols() const { return m_cols; }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    QString Text() const { return TextMatrix(m_row, m_col); }     // the current cell
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }
    void AddItem(const QString &tabSeparated, int index = -1);    // a new row; -1 at the end
    void AddRow(QStringList cells);                               // a new row at the end, its cells as given
    void RemoveItem(int index);
    void Clear();                                                 // every text, shape kept
    void setFormatString(const QString &format);                  // "|" columns, "<^>" alignment, blanks give widths
    QString FormatString() const { return m_formatString; }

    // The current cell and the selection.
    int Row() const { return m_row; }
    int Col() const { return m_col; }
    void setRow(int row);
    void setCol(int col);
    int RowSel() const { return m_rowSel; }
    int ColSel() const { return m_colSel; }
    void setRowSel(int row);
    void setColSel(int col);
    void Select(int row, int col, int rowSel = -1, int colSel = -1);
    int SelectionMode() const { return m_selectionMode; }
    void setSelectionMode(int mode);
    int TopRow() const;
    void setTopRow(int row);
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }

    // Columns and rows.
    double ColWidth(int col) const;
    void setColWidth(int col, double twips);        // 0 hides the column
    bool ColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    QString ColFormat(int col) const;
    void setColFormat(int col, const QString &format);   // through rt::Format
    QString ColComboList(int col) const;
    void setColComboList(int col, const QString &list);  // "a|b|c"; "..." gives cell buttons
    QStringList comboItems(int col) const;
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    bool ColEditable(int col) const;
    void setColEditable(int col, bool editable);
    double RowHeight(int row) const;
    void setRowHeight(int row, double twips);
    bool RowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    void AutoSize(int col1, int col2 = -1, double maxTwips = 0);

    // Cell formatting; the range forms cover row1..row2 x col1..col2.
    std::uint32_t CellBackColor(int row, int col) const;
    std::uint32_t CellForeColor(int row, int col) const;
    bool CellFontBold(int row, int col) const;
    double CellFontSize(int row, int col) const;
    int CellAlignment(int row, int col) const;
    void setCellBackColor(int row, int col, std::uint32_t ole) { setRangeBackColor(row, col, row, col, ole); }
    void setCellForeColor(int row, int col, std::uint32_t ole) { setRangeForeColor(row, col, row, col, ole); }
    void setCellFontBold(int row, int col, bool bold) { setRangeFontBold(row, col, row, col, bold); }
    void setCellFontSize(int row, int col, double size) { setRangeFontSize(row, col, row, col, size); }
    void setCellAlignment(int row, int col, int alignment);
    void setCellPicture(int row, int col, const QPixmap &picture);   // centred in the cell
    void setRangeBackColor(int row1, int col1, int row2, int col2, std::uint32_t ole);
    void setRangeForeColor(int row1, int col1, int row2, int col2, std::uint32_t ole);
    void setRangeFontBold(int row1, int col1, int row2, int col2, bool bold);
    void setRangeFontSize(int row1, int col1, int row2, int col2, double size);
    // The current cell's place inside the grid, in twips (to lay a picker or a box over it).
    double CellLeft() const;
    double CellTop() const;
    double CellWidth() const;
    double CellHeight() const;

    // Grid colours and look.
    void setBackColor(std::uint32_t ole) override;       // the cells' background
    void setBackColorFixed(std::uint32_t ole);
    void setBackColorSel(std::uint32_t ole);
    void setGridColor(std::uint32_t ole);
    void setWallPaper(const QPixmap &picture);
    QPixmap WallPaper() const { return m_wallPaper; }
    int AllowUserResizing() const { return m_allowResizing; }
    void setAllowUserResizing(int mode);                 // 0 none, 1 columns, 2 rows, 3 both
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool on);

    // Sorting: rows Row..RowSel (all rows when one row is selected) on columns Col..ColSel.
    void Sort(int how);

    // Editing.
    int Editable() const { return m_editable; }
    void setEditable(int mode);                          // flexEDNone, flexEDKbd, flexEDKbdMouse
    bool isEditing() const { return m_editing; }
    bool EditCell(int keyAscii = 0);                     // starts editing the current cell
    bool commitEdit();
    void cancelEdit();
    QString EditText() const;
    void setEditText(const QString &text);
    QWidget *editor() const;                             // the cell editor while editing
    QToolButton *cellButton() const { return m_button; }
    bool sortOnKeys = false;                             // "a"/"A" ascending, "d"/"D" descending

    // Outline rows (the outline grid).
    void setIsNode(int row, bool node, int level = 0);
    bool IsNode(int row) const;
    bool IsCollapsed(int row) const;
    void setIsCollapsed(int row, bool collapsed);
    bool outlineOnDoubleClick = false;

    // Events beyond the common ones (Click, DblClick, KeyPress, KeyDown, GotFocus, Mouse*).
    std::function<void(int Row, int Col, bool &Cancel)> BeforeEdit, StartEdit, ValidateEdit;
    std::function<void(int Row, int Col, int &KeyAscii)> KeyPressEdit;
    std::function<void(int Row, int Col, int &KeyCode, int Shift)> KeyDownEdit;
    std::function<void(int Row, int Col)> AfterEdit, CellButtonClick;
    std::function<void(int OldRow, int OldCol, int NewRow, int NewCol, bool &Cancel)> BeforeRowColChange;
    std::function<void(int OldRow, int OldCol, int NewRow, int NewCol)> AfterRowColChange;
    std::function<void()> RowColChange, EnterCell, LeaveCell, Scroll;
    // Before the view scrolls, by the user or by code; Cancel keeps it where it was (and no Scroll).
    std::function<void(int OldTopRow, int OldLeftCol, int NewTopRow, int NewLeftCol, bool &Cancel)> BeforeScroll;

    // A tip with the top row's text while the vertical scroll bar is dragged.
    bool ScrollTips = false;
    QString scrollTipText() const { return m_scrollTip; }   // the tip shown last
    int LeftCol() const;

    GridView *view() const { return m_view; }
    void flush();        // brings the view up to date now (it also happens at the next event)

protected:
    bool handleKey(QKeyEvent *e) override;
    bool takesEnter() const override { return true; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *e) override;

private:
    friend class GridView;
    friend class GridModel;
    friend class GridDelegate;

    struct CellStyle {
        std::uint32_t back = NoColour, fore = NoColour;
        qint8 bold = -1;
        qint8 align = -1;
        float size = 0;
        QPixmap picture;
    };
    struct GridRow {
        std::vector<QString> cells;
        std::unique_ptr<std::vector<CellStyle>> styles;
        int heightPx = -1;
        bool hidden = false, node = false, collapsed = false;
        int level = 0;
    };
    struct Column {
        double width = 960;
        bool hidden = false, editable = true, button = false;
        int align = flexAlignGeneral;
        QString format, comboList;
        QStringList items;
        long long sizedAt = -1;
        double sizedWidth = 0;
    };

    static std::vector<int> textWidths(const QFont &font, const std::vector<QString> &texts);
    CellStyle *styleAt(int row, int col, bool create);
    const CellStyle *styleAt(int row, int col) const;
    bool validCell(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < m_cols; }
    bool canEdit(int row, int col) const;
    QString displayText(int row, int col) const;
    Qt::Alignment alignmentOf(int row, int col, const QString &text) const;
    QFont fontOf(int row, int col) const;
    bool moveTo(int row, int col, bool extend);
    void moveBy(int dRow, int dCol, bool extend);
    void structureChanged();
    void dataChanged();
    void scheduleFlush();
    void applyColumns();
    void rescale() override;   // its column widths too
    void applyRows();
    void ensureVisible(int row, int col);
    void placeButton();
    void placeEditor();
    void closeEditor();
    bool editKey(QKeyEvent *e);
    void viewMousePress(QMouseEvent *e);
    void viewMouseMove(QMouseEvent *e);
    void viewDoubleClick(QMouseEvent *e);
    void toggleNode(int row);
    void resizeRowsForFonts();
    void showScrollTip();
    int rowFromView(int viewRow) const { return viewRow + m_fixedRows; }
    int cellAt(const QPoint &viewportPos, int *col) const;

    GridView *m_view = nullptr;
    GridModel *m_model = nullptr;
    GridDelegate *m_delegate = nullptr;
    QToolButton *m_button = nullptr;
    QLineEdit *m_lineEditor = nullptr;
    QComboBox *m_comboEditor = nullptr;
    std::vector<GridRow> m_rows;
    std::vector<Column> m_columns;
    QPixmap m_wallPaper;
    QString m_formatString, m_scrollTip;
    // The headings' widths in pixels as last measured, with the text and font they were measured in.
    QString m_measuredFormat;
    QFont m_measuredFont;
    std::vector<int> m_measuredPx;
    std::uint32_t m_gridBack = 0xFFFFFF, m_fixedBack = 0x8000000F, m_selBack = 0x8000000D, m_gridLines = 0xC0C0C0;
    int m_cols = 0, m_fixedRows = 1, m_fixedCols = 1;
    int m_row = 1, m_col = 1, m_rowSel = 1, m_colSel = 1;
    int m_mouseRow = -1, m_mouseCol = -1;
    int m_editRow = -1, m_editCol = -1;
    int m_editable = flexEDNone, m_selectionMode = flexSelectionFree, m_allowResizing = 0;
    long long m_generation = 0;
    bool m_editing = false, m_closing = false, m_redraw = true;
    bool m_forwardingKey = false;   // a key on its way to the editor
    bool m_structureDirty = true, m_flushQueued = false, m_dragSelecting = false;
};

// The read-only find list: FormatString, row selection, "a"/"d" sorting on the selected column.
class FindGrid : public FlexGrid {
    Q_OBJECT
public:
    explicit FindGrid(QWidget *parent);
};

// The outline grid: node rows collapse and expand on a double click.
class OutlineGrid : public FlexGrid {
    Q_OBJECT
public:
    explicit OutlineGrid(QWidget *parent);
};

} // namespace grid

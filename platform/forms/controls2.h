#pragma once
// The common controls: date picker, progress bar, status bar, tab control, list view (report
// mode), tree view.

#include "platform/forms/control.h"
#include "platform/forms/listrowsource.h"
#include "platform/runtime/variant.h"

#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class QDateTimeEdit;
class QCheckBox;
class QProgressBar;
class QLabel;
class QTabBar;
class QStackedWidget;
class QTreeView;
class QTreeWidget;

namespace forms {

class DTPicker : public Control {
    Q_OBJECT
public:
    explicit DTPicker(QWidget *parent);
    int Format() const { return m_format; }
    void setFormat(int format);                  // dtpShortDate (dd/MM/yyyy), dtpTime, dtpCustom
    QString CustomFormat() const { return m_custom; }
    void setCustomFormat(const QString &format); // "dd/MM/yyyy", "MM/yyyy", "dd/MM/yyyy :h:mm"
    bool CheckBox() const { return m_nullable; }
    void setCheckBox(bool on);                   // a tick: unticked means no date (Null)
    rt::Variant Value() const;                   // a Date, or Null when unticked
    void setValue(const rt::Variant &value);     // Change when it changes
    rt::Date date() const { return m_value; }
    int Day() const;
    int Month() const;
    int Year() const;
    int Hour() const;
    int Minute() const;
    void setCalendarColours(std::uint32_t back, std::uint32_t fore);
    void DropDown();                             // opens the calendar ({F4})
    QDateTimeEdit *editor() const { return m_edit; }
    std::function<void()> Change;

protected:
    bool handleKey(QKeyEvent *e) override;
    bool clickOnMouseRelease() const override { return false; }
    QRect fittedGeometry(const QRect &designed) const override;

private:
    void applyFormat();
    void userChanged();
    void layoutParts();
    void resizeEvent(QResizeEvent *e) override;
    QDateTimeEdit *m_edit = nullptr;
    QCheckBox *m_tick = nullptr;
    rt::Date m_value;
    QString m_custom;
    int m_format = dtpShortDate;
    bool m_nullable = false, m_null = false, m_quiet = false;
};

class ProgressBar : public Control {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent);
    int Min() const;
    int Max() const;
    int Value() const;
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);     // kept within Min..Max

private:
    QProgressBar *m_bar = nullptr;
};

class StatusBar : public Control {
    Q_OBJECT
public:
    enum PanelStyle { sbrText = 0, sbrCaps = 1, sbrNum = 2, sbrDate = 6, sbrTime = 5 };
    explicit StatusBar(QWidget *parent);
    int addPanel(const QString &text, double widthTwips = 1500, int style = sbrText);  // 1-based index
    int PanelCount() const { return int(m_panels.size()); }
    QString PanelText(int index) const;
    void setPanelText(int index, const QString &text);
    // Caps Lock and Num Lock as the desktop reports them (the main window passes them on).
    void setLockStates(bool caps, bool num);

private:
    struct Panel { QLabel *label; int style; };
    void refresh();
    std::vector<Panel> m_panels;
    bool m_caps = false, m_num = false;
};

// A page of a tab control; controls are placed on it as on a frame.
class TabPage : public Control {
    Q_OBJECT
public:
    explicit TabPage(QWidget *parent) : Control(parent) { setFocusPolicy(Qt::NoFocus); }
};

// The tab control (SSTab and TabStrip): Tab is the current page; Click(PreviousTab) on a change.
class TabStrip : public Control {
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent);
    TabPage *addTab(const QString &caption);
    int Tabs() const;
    int Tab() const;
    void setTab(int index);
    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString &caption);
    void setTabEnabled(int index, bool on);
    void setTabVisible(int index, bool on);
    TabPage *page(int index) const;
    std::function<void(int PreviousTab)> TabClick;

protected:
    bool clickOnMouseRelease() const override { return false; }
    void resizeEvent(QResizeEvent *e) override;

private:
    QTabBar *m_bar = nullptr;
    QWidget *m_pages = nullptr;
    std::vector<TabPage *> m_tabs;
    int m_current = -1;
    bool m_quiet = false;
};
using SSTab = TabStrip;

class ListViewModel;

// ListView in report mode. Items and sub-items are 1-based.
// With a row source set, the rows are the source's: read as they come into view, sorted by the
// source, and not editable (addItem and the item setters do nothing).
class ListView : public Control {
    Q_OBJECT
public:
    explicit ListView(QWidget *parent);
    int addColumn(const QString &caption, double widthTwips);   // ColumnHeaders.Add; width 0 hides
    // Several at once: the header is laid out once, not once a column.
    void addColumns(const std::vector<std::pair<QString, double>> &columns);
    void clearColumns();
    int ColumnCount() const;
    double ColumnWidth(int column) const;                        // 1-based
    void setColumnWidth(int column, double widthTwips);
    int addItem(const QString &text);                            // ListItems.Add; returns the index
    void clearItems();                                           // ListItems.Clear
    int ItemCount() const;
    QString itemText(int item) const;
    void setItemText(int item, const QString &text);
    QString subItem(int item, int sub) const;                    // SubItems(sub), sub >= 1
    void setSubItem(int item, int sub, const QString &text);
    QString itemKey(int item) const;
    void setItemKey(int item, const QString &key);
    int SelectedItem() const;                                    // 0: none
    void setSelectedItem(int item);
    bool Sorted() const { return m_sorted; }
    void setSorted(bool on);
    int SortKey() const { return m_sortKey; }                    // 0-based column
    void setSortKey(int column);
    int SortOrder() const { return m_sortOrder; }                // 0 ascending, 1 descending
    void setSortOrder(int order);
    // A new source (nullptr: back to the held items, which are emptied) shows from its first row,
    // sorted as the list is when sorting is on. clearItems drops the source.
    void setRowSource(std::shared_ptr<ListRowSource> source);
    ListRowSource *rowSource() const;
    QTreeView *view() const { return m_view; }
    std::function<void(int ColumnIndex)> ColumnClick;            // 1-based header position
    std::function<void(int Item)> ItemClick;

protected:
    bool clickOnMouseRelease() const override { return false; }

private:
    void resort();
    void applyColumnWidths();
    QTreeView *m_view = nullptr;
    ListViewModel *m_model = nullptr;
    bool m_sorted = false;
    int m_sortKey = 0, m_sortOrder = 0;
};

class TreeView : public Control {
    Q_OBJECT
public:
    explicit TreeView(QWidget *parent);
    void addNode(const QString &parentKey, const QString &key, const QString &text);  // "" parent: a root
    void clearNodes();
    int NodeCount() const;
    QString nodeText(const QString &key) const;
    QString SelectedKey() const;
    void setSelectedKey(const QString &key);
    void setExpanded(const QString &key, bool on);
    std::function<void(const QString &Key)> NodeClick;

protected:
    bool clickOnMouseRelease() const override { return false; }

private:
    QTreeWidget *m_tree = nullptr;
    bool m_quiet = false;
};

} // namespace forms

#pragma once
// FrmFind: the one lookup window. A screen hands ShowHelp a SELECT and up to eighteen column
// captions and widths; the user narrows the list by typing the beginning of a value of the column
// chosen in cmbFind, sorts by a column header, and picks a row, whose trimmed values land in
// app::HelpResult (element 0 empty: nothing chosen). The window is modal.
//
// The list reads its rows in pages from the database as they come into view, so the window opens
// and narrows at once on a large company; every change of the search text queries anew.

#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <QAbstractTableModel>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QTableView;

// The rows of a lookup statement, read a page at a time as the view asks for them.
class LookupModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageRows = 200;

    void setColumns(const QStringList &captions);
    // A new statement (with its bound values): counts its rows, forgets every page read before.
    // Raises when the statement cannot run.
    void setQuery(const QString &sql, const data::Params &params);
    void clearRows();
    // Sort column (0-based, -1 for the statement's own order) and direction.
    void setOrder(int column, bool descending);
    QString querySql() const { return m_sql; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The trimmed texts of a row (Null as ""), reading its page when needed.
    QString cell(int row, int column) const;

private:
    const std::vector<QStringList> *page(int number) const;

    QStringList m_captions;
    QString m_sql;
    data::Params m_params;
    int m_rows = 0;
    int m_sortColumn = -1;
    bool m_descending = false;
    mutable std::map<int, std::vector<QStringList>> m_pages;
};

// lstHELP: the list of the lookup window, in report view. Items and sub-items are 1-based as a
// list view's are; column indexes of the sort are 0-based.
class LookupList : public forms::Control {
    Q_OBJECT
public:
    explicit LookupList(QWidget *parent);

    int addColumn(const QString &caption, double widthTwips);   // width 0 hides the column
    int ColumnCount() const { return int(m_captions.size()); }
    double ColumnWidth(int column) const;                        // 1-based
    void setRows(const QString &sql, const data::Params &params);  // raises when it cannot run
    void clearItems();
    int ItemCount() const;
    QString itemText(int item) const;
    QString subItem(int item, int sub) const;
    int SelectedItem() const;                                    // 0: none
    void setSelectedItem(int item);
    bool Sorted() const { return m_sorted; }
    int SortKey() const { return m_sortKey; }
    int SortOrder() const { return m_sortOrder; }                // 0 ascending, 1 descending
    // Sorting on, the column as key, the direction reversed at each call.
    void sortByColumn(int column);
    QTableView *view() const { return m_view; }
    LookupModel *model() const { return m_model; }
    std::function<void(int ColumnIndex)> ColumnClick;            // 1-based header position

protected:
    bool clickOnMouseRelease() const override { return false; }

private:
    QTableView *m_view = nullptr;
    LookupModel *m_model = nullptr;
    QStringList m_captions;
    std::vector<double> m_widths;
    bool m_sorted = false;
    int m_sortKey = 0, m_sortOrder = 0;
};

struct HelpColumn {
    QString caption;
    double width = 0;   // twips
};

class FrmFind : public forms::Form {
    Q_OBJECT
public:
    static constexpr int MaxColumns = 21;
    static constexpr int CallerColumns = 18;

    FrmFind();

    // Opens the statement on the company connection (it raises here when it cannot be opened or
    // has more than 21 columns), then shows the window modally; the result is app::HelpResult.
    void ShowHelp(const QString &sql, const std::vector<HelpColumn> &columns = {});
    // Fills the list anew, filtered on the query column at that position (-1: no filter).
    void FillsearchList(std::int16_t position);

    // Controls.
    LookupList *lstHELP = nullptr;
    forms::Label *Label2 = nullptr;
    forms::TextBox *TxtFind = nullptr;
    forms::Label *Label1 = nullptr;
    forms::ComboBox *cmbFind = nullptr;
    forms::Label *Label4 = nullptr;
    forms::Label *lblRecord = nullptr;
    forms::ControlArray<forms::CommandButton> CmdMenu;

    // Fields of the last ShowHelp.
    QString LookupSql;
    int LookupColumnCount = 0;
    std::array<QString, MaxColumns> LookupFieldNames;
    std::array<QString, MaxColumns> LookupCaptions;
    std::array<double, MaxColumns> LookupWidths{};
    std::unique_ptr<data::Recordset> LookupRecordset;

    // The query column that the entry of cmbFind at that position stands for (-1: none).
    int searchColumnOf(int comboIndex) const;
    int searchColumn() const { return searchColumnOf(cmbFind ? cmbFind->ListIndex() : -1); }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &Cancel) override;
    void Form_Resize() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;

protected:
    void CreateControls() override;

private:
    void BuildLookupColumns();
    void choose();
    void closeWindow();
    void TxtFind_Change();
    void TxtFind_KeyDown(int &KeyCode, int Shift);
    void cmbFind_Click();
    void lstHELP_ColumnClick(int ColumnIndex);
    void lstHELP_KeyDown(int &KeyCode, int Shift);
    void lstHELP_KeyPress(int &KeyAscii);
    void lstHELP_KeyUp(int &KeyCode, int Shift);
    void CmdMenu_Click(int Index);

    std::vector<int> m_searchColumns;   // cmbFind entry -> query column
    bool m_pendingActivation = false;
};

// The one lookup window, made on first use without loading it (ShowHelp loads it afresh).
FrmFind &FrmFindWindow();

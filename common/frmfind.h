#pragma once
// FrmFind: the one lookup window. A screen hands ShowHelp a SELECT and up to eighteen column
// captions and widths; the user narrows the list by typing the beginning of a value of the column
// chosen in cmbFind, sorts by a column header, and picks a row, whose trimmed values land in
// run::HelpResult (element 0 empty: nothing chosen). The window is modal.
//
// The list reads its rows in pages from the database as they come into view, so the window opens
// and narrows at once on a large company; every change of the search text queries anew.

#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/listrowsource.h"
#include "platform/forms/form.h"
#include "platform/runtime/error.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The rows of a lookup statement for lstHELP, read a page at a time as the list asks for them,
// sorted in the statement (the other columns break ties, so pages never share or skip a row).
class LookupRows : public forms::ListRowSource {
public:
    static constexpr int PageRows = 200;

    // Counts the statement's rows (with its bound values); raises when it cannot run.
    LookupRows(const QString &sql, const data::Params &params, int columns);
    QString querySql() const { return m_sql; }

    int rowCount() const override { return m_rows; }
    // The trimmed texts of a row (Null as ""), reading its page when needed.
    QStringList row(int index) override;
    // Sorting again in the order already in force keeps the pages read.
    void sort(int column, bool descending) override;

    // A page that cannot be read ends the rows before it, so no blank rows are offered, and is
    // told here. The list may be painting at that moment: the receiver must not open a window.
    std::function<void(const rt::Error &)> onReadError;

private:
    const std::vector<QStringList> *page(int number);

    QString m_sql;
    data::Params m_params;
    int m_columns = 0;
    int m_rows = 0;
    int m_sortColumn = -1;
    bool m_descending = false;
    std::map<int, std::vector<QStringList>> m_pages;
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
    // has more than 21 columns), then shows the window modally; the result is run::HelpResult.
    void ShowHelp(const QString &sql, const std::vector<HelpColumn> &columns = {});
    // Fills the list anew, filtered on the query column at that position (-1: no filter).
    void FillsearchList(std::int16_t position);

    // Controls.
    forms::ListView *lstHELP = nullptr;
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
    void sortLookup(int column);
    void CmdMenu_Click(int Index);

    void pageFailed(const std::weak_ptr<LookupRows> &rows, const rt::Error &error);

    std::vector<int> m_searchColumns;   // cmbFind entry -> query column
    bool m_pendingActivation = false;
};

// The one lookup window, made on first use without loading it (ShowHelp loads it afresh).
FrmFind &FrmFindWindow();

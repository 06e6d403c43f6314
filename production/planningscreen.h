#pragma once
// PlanningScreen: what the process sheet, schedule and daily entry screens share. Each keeps one
// document: a head in frmHeader (entry number txtEntNo, date dtpEntDt), the remark txtremark and
// the step or line grid fa in frmDetail, all inside frmMain, which is enabled only while an entry
// is added or edited.
//
// The grid: moving paints the cell entered pale cyan and the one left in the tool-tip colour; an
// edit (or a lookup) ending on the last row numbers it and appends an empty row; Delete asks and
// removes the row; Ctrl+S presses toolbar button 0; every key goes to GridEnterNavigation. Date
// columns are edited through the picker dtPSTARTDT laid over the cell.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (no action),
// 5 "EXIT"/"CANCEL".

#include "common/entryscreen.h"
#include "common/frmfind.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <functional>
#include <optional>
#include <vector>

class PlanningScreen : public EntryScreen {
    Q_OBJECT
public:
    forms::Label *lblHeading = nullptr;
    forms::Frame *frmMain = nullptr;
    forms::Frame *frmHeader = nullptr;
    forms::TextBox *txtEntNo = nullptr;
    forms::DTPicker *dtpEntDt = nullptr;
    forms::Frame *frmDetail = nullptr;
    forms::TextBox *txtremark = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::DTPicker *dtPSTARTDT = nullptr;   // only on screens with date columns

    // The document shown, the one EDIT rewrites and DELETE removes; 0 for none.
    int ShownEntryNo = 0;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int &KeyAscii) override;
    void enabletext(bool on);
    void cleartext() override;
    void CANCELCLICK() override;
    virtual void calTotal() {}
    // The stored document in the screen: its head (number, date, remark and the screen's own
    // fields), then its lines. False when there is none; an error is said.
    bool showrecord(int entryNo);

protected:
    struct GridColumn {
        const char *heading;
        double width;
    };
    PlanningScreen(const QString &className, const QString &caption, const QString &heading);

    // The controls, the header frame `headerHeight` tall; the screen adds its header boxes.
    void makePlanningControls(double headerHeight, const std::vector<GridColumn> &columns,
                              const std::vector<int> &dateColumns = {});

    // ---- What each screen does its own way ----
    virtual QString headTable() const = 0;
    virtual bool saverecord() = 0;
    // Deletes the shown document inside the delete's write; a text says why it stays.
    virtual std::optional<QString> removeDocument(data::Connection &connection, int entryNo) = 0;
    // Columns whose typed characters are discarded.
    virtual bool typingDiscarded(int col) const { (void)col; return false; }
    virtual void afterCellEdit(int row) { (void)row; }
    virtual void cellButtonClicked(int row, int col) { (void)row; (void)col; }
    // What showrecord shows beyond the number, the date and the remark.
    virtual void showHead(const entry::Record &head) { (void)head; }
    // The lines' statement (one "?": the entry number) and the cells of each line it gives.
    virtual QString linesStatement() const = 0;
    virtual void showLine(int row, const data::Recordset &line) = 0;

    // ---- Shared steps ----
    // The view state after a find: ADD disabled; EDIT, DELETE, VIEW and PRINT enabled; CANCEL.
    void showViewState();
    // The row numbered and an empty one appended when it is the last.
    void appendAfter(int row);
    // After a lookup in a cell: Enter through GridEnterNavigation, then appendAfter.
    void afterCellLookup(int row);
    // The grid back to its heading row and one empty row.
    void clearLines();
    // Rows whose `col` is not empty, or whose `other` is not empty.
    std::vector<int> filledRows(int col, int other) const;
    bool firstRowFilled(int col);
    // The checks of a route of steps for an item and a party: the item and the party chosen, the
    // first row's process given and every process with its machine.
    bool stepsChecked(forms::TextBox &partNo, forms::TextBox &party, int processCol, int machineCol);
    // The head's fields every route document writes: date, item, party, company, user, remark.
    entry::Fields routeHead(data::Connection &connection, const forms::TextBox &partNo,
                            const forms::TextBox &description, const forms::TextBox &party) const;
    // The grid holds the heading row and one row per row of `rows`, each put in by `show`.
    void fillLines(data::Recordset &rows, const std::function<void(int row)> &show);
    // The head's item (PRODUCTCODE: part number and description) and party (partycode) by name.
    static void showItemAndParty(const entry::Record &head, forms::TextBox &partNo, forms::TextBox &description,
                                 forms::TextBox &party);
    // VIEW: the lookup of the stored documents on `sql` (the entry number in its third column),
    // the one chosen shown, then the view state.
    void findAndShow(const QString &sql, const std::vector<HelpColumn> &columns);
    // A lookup window: true when a row was chosen (run::HelpResult holds it).
    static bool lookup(const QString &sql, const std::vector<HelpColumn> &columns);

    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarCancel() override;
    // After ADD has cleared the screen and switched to entry.
    virtual void afterAdd() {}

private:
    void fa_KeyPress(int &KeyAscii);
    void fa_KeyPressEdit(int Row, int Col, int &KeyAscii);
    void fa_KeyDown(int &KeyCode, int Shift);
    void fa_BeforeRowColChange(int OldRow, int OldCol, int NewRow, int NewCol, bool &Cancel);
    void fa_StartEdit(int Row, int Col, bool &Cancel);
    void hidePicker();
    bool isDateColumn(int col) const;

    QString m_caption, m_heading;
    std::vector<int> m_dateColumns;
    int m_resizing = 0;
};

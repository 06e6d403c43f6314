#pragma once
// FindFrameScreen: the shape of the documents whose VIEW opens a find frame over the entry (the
// production entry, the receipt from production, the issue slip, the stock transfer, the test
// plan, the inspections and, through ProductFindScreen, the bills of material, the item
// conversions and the costing sheets). The entry lives in one frame, enabled while a record is typed; the
// find frame holds the criteria, SEARCH (6), the closing button (7) and the list MSFlexGrid2,
// whose choice shows a record. ADD, EDIT, VIEW, CANCEL, the frame's buttons and the steps after a
// save act alike on all of them; each screen keeps its own controls, lookups, checks, writes and
// prints, and names its frames and list as it designs them (makeEntry, makeFindFrame,
// makeFindList).

#include "common/entryscreen.h"
#include "common/frmfind.h"
#include "common/linegrid.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class FindFrameScreen : public EntryScreen {
    Q_OBJECT
public:
    explicit FindFrameScreen(const QString &className);

    // The line grids' background: the system's tool-tip colour.
    static constexpr std::uint32_t TooltipBack = 0x80000018u;

    // The entry frame enabled or not.
    virtual void enabletext(bool on);
    // The find list, from the frame's conditions.
    virtual void fillGrid() {}
    // The record's write, in one transaction; true when committed.
    virtual bool saverecord() = 0;

    void Form_Resize() override;
    // Browsing with EDIT and DELETE closed, `findFrame` disabled, the entry emptied and the modes
    // off; an error is said. CANCELCLICK of the screens with a find frame, on this base or not.
    static void browseFindClosed(EntryScreen &screen, forms::Control *findFrame);
    // The toolbar to entry.
    void ADDCLICK() override;
    // Browsing with EDIT and DELETE closed, the find frame disabled, the entry emptied and the
    // modes off; an error is said.
    void CANCELCLICK() override;

protected:
    // ---- Design ----

    // The window's caption and size, the document toolbar and the bold heading at (120, 780).
    void designWindow(const QString &caption, double width, double height, forms::Label *&heading,
                      const QString &headingText, double headingWidth);
    // The frame the entry lives in (enabletext acts on it), at the left margin.
    forms::Frame *makeEntry(forms::Frame *&slot, const QString &name, double width, double height, double top = 1140);
    // A box with its caption on its left: the caption at (left, top + 40), `labelWidth` wide (none
    // for an empty text), the box 50 past it, 330 tall. The caption, or nullptr.
    template <class T>
    forms::Label *labelledBox(T *&slot, forms::Control *container, const char *name, const QString &label, double left,
                              double top, double width, double labelWidth)
    {
        forms::Label *l = label.isEmpty() ? nullptr : caption(label, container, left, top + 40, labelWidth);
        make(slot, QString::fromLatin1(name), container);
        slot->Move(left + labelWidth + 50, top, width, 330);
        return l;
    }
    // A small button captioned "..." (or `text`), 350 x 330.
    forms::CommandButton *lookupButton(forms::CommandButton *&slot, const char *name, forms::Control *container,
                                       double left, double top, const char *text = "...");

    // The find frame over the entry at its place, hidden until VIEW.
    forms::Frame *makeFindFrame(forms::Frame *&slot, const QString &name, double width, double height, double top = 1140);
    // A criterion in the find frame's first row: its caption at `left`, the box at `boxLeft`.
    template <class T>
    T *findCriterion(T *&slot, const char *name, const char *label, double left, double labelWidth, double boxLeft,
                     double boxWidth)
    {
        caption(QString::fromLatin1(label), m_findFrame, left, 290, labelWidth);
        make(slot, QString::fromLatin1(name), m_findFrame);
        slot->Move(boxLeft, 250, boxWidth, 330);
        return slot;
    }
    // Toolbar buttons 6 "SEARCH" and 7 (`close`) in the find frame, each `width` wide.
    void makeFindButtons(const char *close, double searchLeft, double closeLeft, double top = 220, double width = 1150,
                         double height = 400);
    // The list MSFlexGrid2 in the find frame at (120, top), no fixed column, its format and the
    // columns' widths in order.
    grid::FindGrid *makeFindList(grid::FindGrid *&slot, double width, double height, const QString &format,
                                 std::initializer_list<double> widths = {}, double top = 800);

    // The load's start of browsing a slip of items: `entryDate` today, the entry closed, the find
    // frame's dates the financial year, the item column's cell button and the grid's lists
    // (`fillLists`), then EDIT and DELETE closed.
    void startBrowsing(forms::DTPicker &entryDate, forms::DTPicker &fromDate, forms::DTPicker &toDate,
                       grid::FlexGrid &grid, int partNo, const std::function<void()> &fillLists);

    // ---- Keys ----

    // The line grid of items: a lookup column's cell button opens `pick` for the row, the part
    // number and description take no typing, `afterEdit` follows an edit, the current cell is
    // highlighted and Delete takes a line away; with `enterMoves` Enter moves along the grid.
    void attachItemGrid(grid::FlexGrid &grid, int partNo, int description, const std::function<void(int row)> &pick,
                        const std::function<void(int row, int col)> &afterEdit, bool enterMoves = true);
    // The find list: Enter or a double click chooses (findListChoose, or `choose`), a click lets
    // the columns be resized; with `sortKeys` A and D sort it.
    void attachFindList(const std::function<void()> &choose, bool sortKeys = true);

    // ---- Toolbar ----

    // ADD (or EDIT when not `adding`) begun: the entry frame enabled, the modes set, for ADD the
    // entry emptied, then ADDCLICK.
    void beginEntry(bool adding);
    void toolbarEdit() override;
    // VIEW: the find frame shown and enabled, its list and the entry emptied, ADD and VIEW closed,
    // PRINT open as `printOpen` says, button 5 "CANCEL"; with `fill` the list filled at once.
    void openFindFrame(bool printOpen, bool fill);
    // CANCEL: the entry emptied and closed, the modes off, the find frame hidden, CANCELCLICK.
    void toolbarCancel() override;
    // The find frame's 6 "SEARCH" fills the list again, its 7 closes the frame.
    void toolbarOther(int Index) override;
    // SAVE with its question: "Record Updated Successfully" once saved, "Unable To Update Record"
    // when nothing else said why it failed.
    entry::Saved saveDocument(const QString &question);
    // After a save: the entry emptied and closed; an edit goes back to browsing, an addition
    // leaves button 0 reading "ADD" for the next one.
    void readyForNext();
    // The find list's choice: the record of the key in column `choice.keyColumn` shown by `show`.
    void chooseFromList(const entry::FindChoice &choice, const std::function<bool(const QString &key)> &show);

    // ---- Checks ----

    // The checks of a slip of items: its date not after today, a first line with an item, and a
    // quantity above 0 on every line with one (that line becomes current). Each refusal says what
    // to enter and takes the focus there.
    static bool slipChecked(forms::DTPicker &date, grid::FlexGrid &grid, int descriptionCol, int qtyCol);

    // ---- Delete and print ----

    // DELETE of the record shown: role 1 deletes nothing; otherwise `remove` runs inside the
    // write (a text it answers says why the record stays) and nothing is said once it went. True
    // when it went.
    bool deleteDocument(const std::function<std::optional<QString>(data::Connection &)> &remove);
    // PRINT: the report formulas cleared, then on "Take Preview?" Yes the report of `selection`;
    // an error is said.
    static void previewReport(const QString &reportFile, const QString &title, const QString &selection);

    // ---- Lookups and lists ----

    // The lookup window on `sql`; true when a row was chosen (in run::HelpResult).
    static bool pick(const QString &sql, const std::vector<HelpColumn> &columns);
    // The same for a line of `grid`: the cell's edit given up whatever was chosen.
    static bool pickForLine(grid::FlexGrid &grid, const QString &sql, const std::vector<HelpColumn> &columns);
    // The first column of every row of `sql`, each followed by "|", for a grid column's list.
    static QString columnList(const QString &sql);
    // "None|" and every unit name, for a grid's unit column.
    static QString unitList();
    // A new blank line below the last once it is filled.
    static void appendLineIfLast(grid::FlexGrid &grid, int row);

    forms::Frame *findFrame() const { return m_findFrame; }
    grid::FindGrid *findList() const { return m_findList; }

private:
    forms::Frame *m_entryFrame = nullptr;
    forms::Frame *m_findFrame = nullptr;
    grid::FindGrid *m_findList = nullptr;
};

#pragma once
// ChallanScreen: the shape the challans and notes share (the material receipt, the delivery
// challan, the 57F4 outward challan and the inward note). Each of them is a head with a line grid
// fa, a find frame over the entry with its number range, party box and list MSFlexGrid2, a
// drill-down that opens a stored document for editing, and a save that says "<what> No <n>
// Added Successfully". What they do alike lives here; each screen keeps its own controls, its
// own columns, lookups, checks and writes, by its own names.
//
// The screen names its parts as it designs them: the find frame through makeFindFrame, the list
// through makeFindList; the line grid and the floating box through attachLineGrid and
// attachFloatingBox.

#include "common/documents.h"
#include "common/entryscreen.h"
#include "common/frmfind.h"
#include "common/keyhops.h"
#include "common/linegrid.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class ChallanScreen : public EntryScreen {
    Q_OBJECT
public:
    explicit ChallanScreen(const QString &className);

    // What every challan and note has, by these names.
    virtual void enabletext(bool on) = 0;
    virtual bool saverecord() = 0;
    virtual void findPartyLookup() = 0;
    virtual void findListChoose() = 0;
    virtual void fillGrid() = 0;   // the find list, from the frame's conditions

    void Form_Resize() override;
    // A key no control took sends the focus to toolbar button 0.
    void Form_KeyPress(int &KeyAscii) override;
    // The toolbar to entry; an error is said.
    void ADDCLICK() override;
    // Browsing with EDIT and DELETE closed, the find frame disabled and the entry emptied.
    void CANCELCLICK() override;

protected:
    // ---- Design ----

    // The window's caption and size, and the toolbar: "ADD", "EDIT", "DELETE", "VIEW", "PRINT",
    // "EXIT" across the top.
    void designWindow(const QString &caption, double width, double height);

    // A box of the header with its caption on the left: the caption at `labelLeft`, 40 lower.
    template <class T>
    T *labelledBox(T *&slot, forms::Control *container, const char *name, const char *label, double labelLeft,
                   double labelWidth, double left, double width, double top)
    {
        caption(QString::fromLatin1(label), container, labelLeft, top + 40, labelWidth);
        make(slot, QString::fromLatin1(name), container);
        slot->Move(left, top, width, 330);
        return slot;
    }

    // The line grid: one heading row, no fixed column, two rows, edited by keyboard and mouse;
    // the captions and widths of its columns, the hidden ones, the part number and description
    // aligned left. `back` colours it when given; `resizable` lets the user size the columns.
    using LineGrid = LineGridDesign;
    void designLineGrid(grid::FlexGrid &grid, const LineGrid &design);
    // The floating multi-line box over the grid (a size, a drawing number): hidden, 4500 x 1500.
    void designFloatingBox(forms::TextBox &box, int maxLength, double left, double top);

    // The find frame: over the entry at its place, hidden until VIEW.
    forms::Frame *makeFindFrame(forms::Frame *&slot, const QString &name, double width, double height);
    // A criterion of the find frame: its caption at `left`, the box 1550 further.
    template <class T>
    T *findCriterion(T *&slot, const char *name, const char *label, double left, double top, double width = 1800)
    {
        caption(QString::fromLatin1(label), m_findFrame, left, top + 40, 1500);
        make(slot, QString::fromLatin1(name), m_findFrame);
        slot->Move(left + 1550, top, width, 330);
        return slot;
    }
    // The find frame's first line: the numbers from and to, then the dates from and to, each
    // named and captioned.
    struct FindName {
        const char *name, *caption;
    };
    template <class N, class D>
    void findRanges(N *&fromNumber, N *&toNumber, D *&fromDate, D *&toDate, const FindName (&names)[4])
    {
        findCriterion(fromNumber, names[0].name, names[0].caption, 120, 250);
        findCriterion(toNumber, names[1].name, names[1].caption, 3600, 250);
        findCriterion(fromDate, names[2].name, names[2].caption, 7080, 250);
        findCriterion(toDate, names[3].name, names[3].caption, 10560, 250);
    }
    // Toolbar buttons 6 "SEARCH" and 7 (`cancel`) in the find frame at `top`, each shown or not.
    void makeFindButtons(const char *cancel, double top, bool searchShown, bool cancelShown);
    // The found list MSFlexGrid2 below the criteria.
    grid::FindGrid *makeFindList(grid::FindGrid *&slot, double top, double width, double height, int fixedCols,
                                 const QString &format);

    // ---- Keys ----

    // The party box of the find frame opens the party lookup with the key typed; the list opens
    // a document on a double click or Enter; the criteria show their focus.
    void attachFindKeys(forms::Control &partyBox, const std::vector<forms::Control *> &criteria);
    // The line grid's lookup columns take no typing: their cell button opens `pick`. With `back`
    // the current cell shows light cyan and the one left goes back to `back`.
    void attachLineGrid(grid::FlexGrid &grid, int partNo, int description, const std::function<void(int row)> &pick,
                        std::optional<std::uint32_t> back = std::nullopt);
    // Ctrl puts the box's text into `column` of the current line and hides the box; the left
    // button drags it.
    void attachFloatingBox(forms::TextBox &box, grid::FlexGrid &grid, int column);
    // A key in a lookup box opens the lookup: the key is remembered for its search, never typed.
    static void keyOpensLookup(int &KeyAscii, const std::function<void()> &lookup);

    // One field's neighbours along the header's chain.
    using ChainMove = keyhops::Move;
    // Down and Right go to the next, Up and Left to the previous; a move into `grid` starts at
    // its first line's `column` when `column` is given.
    void moveAlong(std::initializer_list<ChainMove> moves, forms::Control *field, int &KeyCode,
                   std::optional<int> column = std::nullopt) const;
    // Enter in `from` goes to `to`. True when the field is one of the table's.
    static bool enterAlong(std::initializer_list<std::pair<forms::Control *, forms::Control *>> steps,
                           forms::Control *field);
    // Ctrl+S saves as toolbar button 0 does; true when it was pressed.
    bool saveOnCtrlS(int &KeyAscii);
    // Delete asks "Delete Selected Item" and removes the current line; with `keepOne` an
    // emptied grid gets its blank line back. True when a line went.
    static bool deleteLineOnKey(grid::FlexGrid &grid, int &KeyCode, bool keepOne);
    // A new blank line after the last one once it is filled.
    static void appendLineIfLast(grid::FlexGrid &grid, int row);
    // With setting multiitems "N" the item picked on `row` may stand on one line only: a second
    // says "Already Entered This Item.." and empties the row. True when it was refused.
    static bool refuseRepeatedItem(grid::FlexGrid &grid, int row, int partNo, int description);

    // ---- Loading ----

    // With automatic numbers (setting invno "Y") the number box is locked, else open.
    static void lockNumberBox(forms::TextBox &number);
    // A drill-down of `type` opens its document for editing: `show` shows the entry number.
    void openDrillDown(const QString &type, const std::function<void(double entry)> &show);
    // The find frame's number range boxes, from the same list; its dates the current month.
    static void fillFindRange(forms::ComboBox &from, forms::ComboBox &to, const QString &numbers,
                              const data::Params &params = {});
    static void findMonth(forms::DTPicker &from, forms::DTPicker &to);
    // The first column of every row, joined by "|", for a grid column's list.
    static QString comboList(const QString &sql);
    // Each step on its own: one that fails leaves the others to run.
    static void eachStep(std::initializer_list<std::function<void()>> steps);

    // ---- Toolbar ----

    // EDIT: the entry open on the document shown.
    void toolbarEdit() override;
    // CANCEL: back to browsing with the entry emptied and closed and the find frame hidden.
    void toolbarCancel() override;
    // The find frame's 6 "SEARCH" fills the list again, its 7 closes the frame.
    void toolbarOther(int Index) override;
    // SAVE: the checks, `question` when given, the save; then "<what> No <number> Added
    // Successfully" (or "Updated", always when not `addedOrUpdated`). A failure says "Unable
    // To Update Record" unless the error says more, and keeps the entry. True when saved.
    bool saveAndSay(const QString &question, const QString &what, const forms::TextBox &number, bool addedOrUpdated);
    void showFindFrame(bool shown);
    // The find list's conditions: the number range (its two boxes and column); each criterion
    // typed bounds its condition and, like a number, leaves the dates out; the party named
    // bounds its code column; else the date range of the two pickers. The columns default to an
    // InvHead document's, the list's order to the latest number first.
    struct FindFilter {
        forms::ComboBox *from = nullptr, *to = nullptr;
        std::vector<std::pair<QString, QString>> typed = {};   // (the text typed, its condition)
        QString party = {};
        forms::DTPicker *fromDate = nullptr, *toDate = nullptr;
        forms::Label *count = nullptr;   // reads "Records Found : " and the number, when given
        QString numberColumn = QStringLiteral("h.chlnno");
        QString partyCondition = QStringLiteral("h.partycode=?");
        QString dateCondition = QStringLiteral("h.chlndt>=? and h.chlndt<=?");
        QString orderBy = QStringLiteral("h.chlnno desc, h.ENTRYNO desc");
    };
    // The list filled from `query` with the filter's conditions; the number of rows found, or
    // -1 after an error was said.
    int fillFindList(documents::FindQuery &query, const FindFilter &filter);
    // The list's choice: the entry number in column 0 of the chosen row (nothing for the heading
    // or an empty row; with `cellFilled`, for an empty cell clicked), the find frame hidden, the
    // document shown by `show`; then EDIT and DELETE open and, with `viewCaption`, VIEW gets its
    // caption back. An error is said.
    void openChosen(const std::function<void(double entry)> &show, bool cellFilled, bool viewCaption);

    // ---- Lookups ----

    // The lookup window gave a row.
    static bool helpChosen();
    // The statement of the party lookups: every party, or with `partyType` those of the type
    // unless setting chkallparty says all.
    static QString partyList(const QString &partyType = QString(), bool allParties = true);
    // The party lookup window (name, code, city) on `sql`: the row chosen, its name trimmed;
    // nothing when none was.
    static std::optional<QStringList> pickParty(const QString &sql, const QString &nameCaption = QStringLiteral("Party Name"),
                                                double codeWidth = 0);
    // The ledger lookup window (ledger, code, city, group) on `sql`: the ledger chosen, trimmed.
    static std::optional<QString> pickLedger(const QString &sql);
    static std::int32_t partyCode(const QString &name);
    // The lookup of a line's item on `sql`: the cell's edit given up; true when a row was chosen
    // (in run::HelpResult).
    static bool pickForLine(grid::FlexGrid &grid, const QString &sql, const std::vector<HelpColumn> &columns);
    // The lookups' "STOCK" column: every item's stock on hand at `asOf` by the shared query,
    // read from the work table it fills; `itemColumn` names the item of the lookup's row.
    static QString itemStockColumn(const rt::Date &asOf, const QString &itemColumn);

    // ---- Saving ----

    // Why a line no item names refuses the save.
    static QString notAnItemText(int row, const QString &partNo, const QString &description);

    // The code of a party, an item (its part number and description), a process by its name,
    // inside the write; 0 for none.
    static std::int32_t partyCodeIn(data::Connection &connection, const QString &name);
    static std::int32_t itemCodeIn(data::Connection &connection, const QString &partNo, const QString &description);
    static std::int32_t processCodeIn(data::Connection &connection, const QString &name);
    // The document number a new save takes: the next one with automatic numbers, and the next
    // one for a proposal another desk has taken since; a number typed stays.
    static std::int32_t takeNumber(std::int32_t typed, std::optional<std::int32_t> proposed, bool automatic,
                                   const std::function<bool(std::int32_t)> &taken,
                                   const std::function<std::int32_t()> &next);
    // The time of day a new document was written (TIMEALL).
    static rt::Variant timeOfDay();
    // The stored dates of a row into their pickers; a Null leaves its picker.
    static void showDates(const entry::Record &record,
                          std::initializer_list<std::pair<const char *, forms::DTPicker *>> pickers);
    // The distinct non-zero item codes of the statement's first column.
    static std::vector<std::int32_t> itemsOf(data::Connection &connection, const QString &sql, const data::Params &params);

private:
    forms::Frame *m_findFrame = nullptr;
    grid::FindGrid *m_findList = nullptr;
};

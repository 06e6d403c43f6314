#pragma once
// EntryScreen: the base of the entry screens, masters and documents alike. It holds what each of
// them would otherwise write again: the toolbar Command1 on its strip Picture1 with its two
// states (browsing "ADD" ... "EXIT", entry "SAVE" ... "CANCEL"), the heading and the caption
// labels, the one click handler acting on the index, the save, delete and print flows with their
// fixed messages, the record's row written and read through a list of (column, control) fields,
// and a hook for a line grid written in the same transaction as the head.
//
// The rules every screen on it keeps:
//   - A save is one write transaction (BEGIN IMMEDIATE) on the company connection, and a new
//     code or number is taken inside it (writeRecord).
//   - No message box while the write is open: what failed is said after the rollback, success
//     after the commit.
//   - A failed save says one thing, the error (or "Unable To Save Record" when the error has no
//     words), and leaves the screen in entry with what was typed, so SAVE may be pressed again.
//
// The screens keep their own procedures by their own names (validate, savrecord or saverecord,
// cleartext, ADDCLICK, CANCELCLICK, showrecord, Command1_Click); the toolbar's buttons reach them
// through the toolbar* actions. The free functions in `entry` serve a toolbar array of any
// screen, on this base or not.

#include "common/references.h"
#include "platform/data/connection.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace data {
class Recordset;
}
namespace grid {
class FlexGrid;
}
namespace forms {
class CommandButton;
class Control;
class Frame;
class Label;
class PictureBox;
} // namespace forms

namespace entry {

using Buttons = forms::ControlArray<forms::CommandButton>;

// ---- Toolbar ------------------------------------------------------------------------------------

struct Button {
    int index;
    const char *caption;
};

// Buttons stand left to right in list order, `step` twips apart.
struct ButtonRow {
    double left = 60;
    double step = 1160;
    double width = 1100;
    double top = 60;
    double height = 600;
};

// Makes the button of an index in the screen's array (Form::make is the screen's own).
using MakeButton = std::function<forms::CommandButton *(int index)>;

// Makes, captions and places each button; its click calls `click` with its index.
void build(const std::vector<Button> &buttons, const ButtonRow &row, const MakeButton &make,
           const std::function<void(int)> &click);

// Entry: button 0 "SAVE", button 5 "CANCEL" with their pictures; 1 to 4 disabled, 0 and 5 enabled.
void showEntry(const Buttons &toolbar);
// Browsing: button 0 "ADD", button 5 "EXIT" with their pictures; every button enabled but those
// listed, which are disabled.
void showBrowse(const Buttons &toolbar, std::initializer_list<int> disabled);
// Button 5 alone reads "CANCEL" (a record shown for viewing).
void showCancel(const Buttons &toolbar);
// Button 5 alone reads "EXIT", with its picture.
void showExit(const Buttons &toolbar);
// A document's find frame open: PRINT, CANCEL (button 5) and the frame's SEARCH (6) and CLOSE (7)
// enabled; ADD, EDIT, DELETE and VIEW disabled.
void showFinding(const Buttons &toolbar);
// A master's search frame open over its entry: the entry closed, the frame open with the focus
// in `search`, ADD, VIEW and PRINT disabled, button 5 "CANCEL".
void showSearching(const Buttons &toolbar, forms::Control &entry, forms::Control &frame, forms::Control &search);
// A find frame opened by a VIEW that keeps its caption and stays enabled: ADD and PRINT disabled,
// button 5 "CANCEL"; EDIT and DELETE as they were.
void showFindingWithView(const Buttons &toolbar);
// A document found and shown: EDIT, DELETE, PRINT and CANCEL enabled, button 3 reading "VIEW";
// ADD and VIEW disabled.
void showShown(const Buttons &toolbar);

// ---- A document's find list -----------------------------------------------------------------------

// Which row a choice in the find list opens.
enum class ChoiceRow {
    Current,           // the current row
    Selected,          // the row where the selection ends
    CurrentOrBelow,    // checked on the current row; the key read where the selection ends, when lower
};
// Which cell of that row must hold text for anything to open.
enum class ChoiceCell { Key, CurrentColumn };
// The toolbar once the chosen document is shown.
enum class ChoiceToolbar {
    View,           // EDIT and DELETE enabled, button 3 reading "VIEW"
    ViewDisabled,   // the same with button 3 disabled
    NoView,         // EDIT and DELETE enabled, button 3 disabled as it reads
    Shown,          // showShown
};

struct FindChoice {
    int keyColumn = 0;   // the cell holding the document's key
    ChoiceCell filled = ChoiceCell::Key;
    ChoiceRow row = ChoiceRow::Current;
    ChoiceToolbar toolbar = ChoiceToolbar::View;
    std::function<void()> first{};   // runs before the row is looked at, whatever was chosen
};

// A double click or Enter in a document's find list. Nothing opens for the heading row or an
// empty cell. Otherwise the find frame is hidden and `show` gets the key cell's text; when it
// answers true, the toolbar is set as `choice` says. A run-time error ends in ShowErrorMessage.
void chooseFound(const grid::FlexGrid &list, forms::Control *findFrame, const Buttons &toolbar,
                 const FindChoice &choice, const std::function<bool(const QString &key)> &show);

// What each button does. Buttons 0 and 5 act on their caption; 1 to 4 bear the usual captions'
// names, whatever the screen shows on them; any other index goes to `other`. An unset action
// does nothing, an unset `exit` unloads the form.
struct Actions {
    std::function<void()> add{}, save{};                       // 0: "ADD" / otherwise
    std::function<void()> edit{}, remove{}, view{}, print{};   // 1, 2, 3, 4
    std::function<void()> exit{}, cancel{};                    // 5: "EXIT" / otherwise
    std::function<void(int)> other{};                          // 6 and beyond
};

// The click handler of the array; a run-time error ends in ShowErrorMessage.
void click(forms::Form &form, const Buttons &toolbar, int index, const Actions &actions);

// A check of the entry failed: says what to enter (information icon; the program's title unless
// one is given) and takes the focus there. Always false, for `return refuseEntry(...)` in a
// validation.
bool refuseEntry(const QString &message, forms::Control *focus, const std::optional<QString> &title = std::nullopt);

// "PRINT": the report file under BasePath's Reports folder on the main report control, the
// formulas cleared first, shown in a window of the title. Error 91 without a report control.
void printReport(const QString &reportFile, const QString &title, const QString &selection = QStringLiteral("1=1"),
                 const QString &formula = QStringLiteral("x=''"));
// The same with the formulas at their indexes, set in list order.
void printReport(const QString &reportFile, const QString &title, const QString &selection,
                 const std::vector<std::pair<int, QString>> &formulas);
// A text for a quoted literal of a selection formula: each quote written twice.
QString formulaText(QString text);

// The refusals a delete may answer.
QString noDeleteRightsText();   // role 1 deletes nothing
QString relatedRecordText();    // rows elsewhere still name the record
QString usedInDocumentText();   // a document line names the record

// The picture files of the two states, under BasePath.
QString picturePath(const char *file);

// ---- Save ------------------------------------------------------------------------------------------

// What a save says. A master's by default.
struct SaveTexts {
    QString question{};                                          // asked first (Yes and No) when set
    QString saved = QStringLiteral("Record Saved Successfully"); // said after a save; "" says nothing
    QString failed = QStringLiteral("Unable To Save Record");    // said when nothing else said why
};
// The texts of a document's save.
SaveTexts documentTexts();

// A check that runs again inside a save's write (a name or a number another desk took since the
// checks before it) refuses the save by raising this from the write: the write is rolled back,
// then the message is said as the check before the write says it (the message box's buttons and
// icon), and the focus goes to the control. The save failed, the entry stays.
struct Refusal {
    QString message;
    int buttons = 0;
    forms::Control *focus = nullptr;
    std::optional<QString> title = std::nullopt;   // the program's title when not given
};
[[noreturn]] void refuse(const QString &message, forms::Control *focus, int buttons,
                         const std::optional<QString> &title = std::nullopt);

// How a save went: stopped by the checks or the question, written, or failed.
enum class Saved { Refused, Yes, Failed };

// ---- The record's row --------------------------------------------------------------------------

// How a control's value goes into its column and comes back.
enum class As {
    Text,          // written as typed; shown as stored, Null as ""
    Trimmed,       // written and shown without the blanks around it
    Number,        // written as the number the text starts with (0 for none); shown as a number, Null as ""
    NumberOrZero,  // the same, Null shown as "0"
    Tick,          // a check box: written 1 or 0; ticked when the stored value is not 0
    TickIfOne,     // a check box: written 1 or 0; ticked only when the stored value is 1
    YesNo,         // a check box: written "Y" or "N"; ticked when the stored text is "Y"
};

// Turns a stored value into the text a control shows (a name looked up by its code, say).
using Show = std::function<QString(const rt::Variant &stored)>;

// One column of a record and the control it belongs to.
class Field {
public:
    // A control's value, written as `written` and shown as `shown` says (the same when not given).
    Field(const char *column, forms::Control *control, As written = As::Text);
    Field(const char *column, forms::Control *control, As written, As shown);
    // A value the screen works out for the save; never shown.
    Field(const char *column, rt::Variant value);
    Field(const char *column, int value) : Field(column, rt::Variant(value)) {}   // 0 is no null control
    Field(const char *column, double value) : Field(column, rt::Variant(value)) {}
    // A stored value shown in the control through `show`; never written.
    Field(const char *column, forms::Control *control, Show show);

    // Shown in the control as `as` says, but never written (the save writes the column its own way).
    static Field shownOnly(const char *column, forms::Control *control, As as = As::Text);

    const QString &column() const { return m_column; }
    bool written() const { return m_write; }
    bool shown() const { return m_control && m_read; }
    rt::Variant value() const;                 // what a save writes
    void show(const rt::Variant &stored) const; // puts a stored value into the control

private:
    QString m_column;
    forms::Control *m_control = nullptr;
    As m_written = As::Text;
    As m_shown = As::Text;
    rt::Variant m_value;
    Show m_show;
    bool m_write = true;
    bool m_read = true;
};
using Fields = std::vector<Field>;

// The name of the row looked up by its code: GetTextValue of the statement (one "?" for the
// code) and the field.
Show lookup(const QString &statement, const QString &field);

// The key of a row: its column and value.
struct Key {
    QString column;
    rt::Variant value;
};

// Writes the key (when it names a column) and the written fields as a new row of the table (a
// schema may lead: "usr.T").
void insertRow(data::Connection &connection, const QString &table, const Key &key, const Fields &fields);
// Writes the written fields into the row of the key; the number of rows changed.
long long updateRow(data::Connection &connection, const QString &table, const Key &key, const Fields &fields);
// insertRow when `insert`, else updateRow, which raises "no current record" when the row is gone
// (deleted meanwhile on another desk): an edit never makes the record again.
void writeRow(data::Connection &connection, const QString &table, const Key &key, const Fields &fields, bool insert);

// One row as read, by column name in any letter case; a column it lacks reads as Null.
class Record {
public:
    explicit Record(const data::Recordset &current);   // the current row of an open recordset
    bool has(const QString &column) const;
    rt::Variant operator[](const QString &column) const;
    rt::Variant operator[](QLatin1StringView column) const;   // a name written in the code

private:
    const void *nameIndex() const;
    qsizetype indexOf(const QString &column) const;
    qsizetype indexOf(QLatin1StringView column) const;
    QStringList m_names;   // as the recordset names the columns
    std::vector<rt::Variant> m_values;
};

// Every row of the statement, read whole before anything is shown. Errors reach the caller.
std::vector<Record> readRecords(data::Connection &connection, const QString &statement, const data::Params &params = {});

// What showing a Null does to a field's control.
enum class Nulls { Shown, LeaveControl };

// Puts each shown field's column into its control, in list order; a column the row lacks (and,
// with Nulls::LeaveControl, a Null) leaves its control as it is.
void showRecord(const Record &record, const Fields &fields, Nulls nulls = Nulls::Shown);

} // namespace entry

class EntryScreen : public forms::Form {
    Q_OBJECT
public:
    explicit EntryScreen(const QString &className);

    // The toolbar strip and its buttons.
    forms::PictureBox *Picture1 = nullptr;
    entry::Buttons Command1;

    // The entry in progress adds a record (AddMode) or changes the one shown (EditMode).
    bool AddMode = false;
    bool EditMode = false;

    // The entry procedures every screen has. validate says what is missing and takes the focus
    // there; cleartext empties the entry.
    virtual bool validate() { return true; }
    virtual void cleartext() {}
    // The toolbar to entry (entry::showEntry).
    virtual void ADDCLICK();
    // The toolbar back to browsing: buttons 1 and 2 disabled, cleartext.
    virtual void CANCELCLICK();
    // The toolbar's one click handler, by index and, for 0 and 5, by caption.
    virtual void Command1_Click(int Index);
    // Closed by the user in the middle of an entry: "Exit Current Entry..." Yes or No first.
    bool mayCloseByUser() override;

protected:
    // ---- Design (CreateControls) ----

    // Picture1 across the top, `width` wide, with the buttons on it; the array's controls bear
    // `arrayName` (the payroll masters call theirs CmdMenu).
    void makeToolbar(double width, const std::vector<entry::Button> &buttons, const entry::ButtonRow &row = {},
                     const QString &arrayName = QStringLiteral("Command1"));
    // A document's toolbar: "ADD", "EDIT", "DELETE", "VIEW", "PRINT" and "EXIT", 1210 twips apart.
    void makeDocumentToolbar(double width);
    // The screen's heading below the toolbar: bold, 330 twips tall.
    forms::Label *makeHeading(forms::Label *&slot, const QString &name, const QString &caption, double left,
                              double top, double width);
    // The frame the entry's fields live in, below the heading at the left margin.
    forms::Frame *makeEntryFrame(forms::Frame *&slot, const QString &name, double width, double height,
                                 double top = 1140);
    // A caption label, named after its place among the screen's controls; reached by nothing.
    forms::Label *caption(const QString &text, forms::Control *container, double left, double top, double width,
                          double height = 285);
    // Where a caption or a box stands in its container, in twips.
    struct Spot {
        double left, top, width, height;
    };
    // A box of the entry made with its caption in front: the caption at `label` (285 twips tall,
    // unless given), then the box at `at`; a `maxLength` above 0 limits what may be typed.
    template <class Box>
    Box *captioned(Box *&slot, const char *name, forms::Control *container, const char *text,
                   std::initializer_list<double> label, const Spot &at, int maxLength = 0)
    {
        const double *l = label.begin();
        caption(QString::fromUtf8(text), container, l[0], l[1], l[2], label.size() > 3 ? l[3] : 285);
        make(slot, QString::fromLatin1(name), container);
        slot->Move(at.left, at.top, at.width, at.height);
        if constexpr (requires { slot->setMaxLength(maxLength); }) {
            if (maxLength > 0)
                slot->setMaxLength(maxLength);
        }
        return slot;
    }
    // A find frame's buttons: toolbar button 6 "SEARCH" at `search`, and its closing button
    // (`closeIndex`, captioned `close`) `dx` to the right of it and `dy` below, the same size.
    void makeFindButtons(forms::Frame *frame, int closeIndex, const char *close, const Spot &search, double dx,
                         double dy);
    // A find frame's list MSFlexGrid2 at `at` with `fixedCols` fixed columns.
    template <class Grid>
    Grid *makeFindGrid(Grid *&slot, forms::Frame *frame, const Spot &at, int fixedCols)
    {
        make(slot, QStringLiteral("MSFlexGrid2"), frame);
        slot->Move(at.left, at.top, at.width, at.height);
        slot->setFixedCols(fixedCols);
        return slot;
    }
    // A control that bears its own caption (a button, a check box, an option, a frame) at `at`.
    template <class Titled>
    Titled *titled(Titled *&slot, const char *name, forms::Control *container, const char *text, const Spot &at)
    {
        make(slot, QString::fromLatin1(name), container);
        slot->setCaption(QString::fromUtf8(text));
        slot->Move(at.left, at.top, at.width, at.height);
        return slot;
    }
    // Every field's keys go to the two handlers (Enter and the arrows along the screen's own
    // chain), and the field is white on black while it has the focus.
    void attachChain(const std::vector<forms::Control *> &fields,
                     const std::function<void(forms::Control *, int &KeyAscii)> &keyPress,
                     const std::function<void(forms::Control *, int &KeyCode)> &keyDown);
    // The field `step` places along the chain from `field`: after the last comes toolbar button
    // 0, before the first nothing (nullptr), and a field outside the chain has no neighbour.
    forms::Control *chainNeighbour(const std::vector<forms::Control *> &chain, forms::Control *field, int step) const;

    // Another screen, by its registered name, as a child of the main window, or as a window of
    // its own in front when this screen is one; errors are said through ShowErrorMessage.
    void openInMainWindow(const QString &screenName);

    // ---- Toolbar ----

    // Browsing with the listed buttons disabled, the entry's frame disabled (when given), then
    // cleartext; an error ends in ShowErrorMessage. The body of most CANCELCLICKs.
    void browse(std::initializer_list<int> disabled, forms::Control *entryFrame);
    // Adding (or, when not, editing) from the box `first`: enabled, the modes set, the focus
    // there, then ADDCLICK. The body of a one-box master's ADD and EDIT.
    void startEntry(bool adding, forms::Control *first);

    // The actions of the buttons (Command1_Click runs them). Unset ones do nothing; EXIT unloads.
    virtual void toolbarAdd() {}
    virtual void toolbarSave() {}
    virtual void toolbarEdit() {}
    virtual void toolbarDelete() {}
    virtual void toolbarView() {}
    virtual void toolbarPrint() {}
    virtual void toolbarCancel() { CANCELCLICK(); }
    virtual void toolbarExit() { Unload(); }
    virtual void toolbarOther(int Index) { (void)Index; }

    // ---- Save ----

    // Ctrl+S typed in a cell of `grid`: what is being typed counts, so the edit ends first, then
    // SAVE as toolbar button 0. True when it was Ctrl+S (the key is taken).
    bool saveOnCtrlSInCell(grid::FlexGrid &grid, int &KeyAscii);

    // SAVE: validate (which says what is missing); the question, when there is one; then the
    // screen's save procedure. Saved::Yes after "Record Saved Successfully". Saved::Failed after
    // one message saying what failed; the screen stays as it is, in entry with what was typed.
    // Saved::Refused when the checks or the question stopped it (nothing written).
    entry::Saved saveEntry(const std::function<bool()> &save, const entry::SaveTexts &texts = {});
    // SAVE as most screens have it: saveEntry, and once saved cleartext and CANCELCLICK.
    entry::Saved saveThenBrowse(const std::function<bool()> &save, const entry::SaveTexts &texts = {});
    // The same for a document that prints once saved: `then` (the print) runs between the save
    // and the return to browsing; its error is said, and the saved entry still closes, so it is
    // never saved twice.
    entry::Saved saveThenBrowse(const std::function<bool()> &save, const entry::SaveTexts &texts,
                                const std::function<void()> &then);

    // The body of a save procedure: `write` writes the head and answers its key (the code or
    // number it took, inside the write), then writeLines writes the lines under that key; one
    // write transaction on the company connection, committed together. True when committed. On
    // a run-time error everything is rolled back, and then the error is said through
    // ShowErrorMessage; false. An entry::Refusal raised by the write (or the lines) rolls back
    // the same way and is said as it asks; false. `last`, when given, runs after the lines in the
    // same write: what a save does at its end (a number its series gives, set on the rows then,
    // so the series' lock is held for the rest of the save only).
    bool writeRecord(const std::function<rt::Variant(data::Connection &)> &write,
                     const std::function<void(data::Connection &, const rt::Variant &)> &last = {});

    // The body of a showrecord: every row of the query, read whole first, handed to `show` in
    // turn, then readLines for the last. False when the query gave no row (nothing shown).
    // Errors reach the caller.
    bool readRecord(const QString &query, const data::Params &params, const std::function<void(const entry::Record &)> &show);

    // showrecord as most screens have it: readRecord with each row shown through the fields; a
    // run-time error is said through ShowErrorMessage. False when nothing was shown.
    bool showFields(const QString &query, const data::Params &params, const entry::Fields &fields);

    // A line grid: its lines are written inside the save's transaction right after the head,
    // under the head's key, and read back after the head is shown. Screens without lines leave
    // both alone.
    virtual void writeLines(data::Connection &connection, const rt::Variant &headKey)
    {
        (void)connection;
        (void)headKey;
    }
    virtual void readLines(data::Connection &connection, const entry::Record &head)
    {
        (void)connection;
        (void)head;
    }
    // The rows a document's save wrote under `headKey`, whose masters writeRecord holds at its
    // end against another desk's delete (references::HoldNamedMasters); none for a master.
    virtual std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const
    {
        (void)headKey;
        return {};
    }
    // Inside writeRecord's write, for a save whose rows naming masters are all written before
    // its number is taken: the numbering lock of `table`'s series (LockNumbering's) taken with
    // the hold of those masters, one statement where desks save at once; the save's end then
    // holds them no more.
    void lockNumberingHoldingMasters(data::Connection &connection, const rt::Variant &headKey, const QString &table,
                                     const QString &series = {});

    // ---- Delete ----

    // DELETE: asks `question` (Yes and No; an empty one the caller asked already); on Yes runs
    // `remove` in one write transaction. `remove` answers why the record stays (shown after the
    // rollback; an empty text says nothing), or nothing when it went: then the write is
    // committed, `deleted` said (when not empty), cleartext and CANCELCLICK. True when it went.
    // Errors reach the caller.
    bool deleteEntry(const std::function<std::optional<QString>(data::Connection &)> &remove,
                     const QString &deleted = QStringLiteral("Record Deleted Successfully"),
                     const QString &question = QStringLiteral("Are You Sure?"));

    // The title of the messages the save and delete flows show; none: the program's title.
    std::optional<QString> messageTitle;

private:
    bool m_failureSaid = false;
    bool m_mastersHeld = false; // by the save in progress, with its numbering lock
};

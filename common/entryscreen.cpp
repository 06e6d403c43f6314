/*
 * Drives data entry screens: toolbar states, the mapping of controls to table columns, saving,
 * showing and deleting. A click goes from Command1_Click to entry::click, which reads the captions
 * of buttons 0 and 5 to tell add from save and exit from cancel, so those captions are state as
 * well as text. saveEntry checks, asks and reports around a save function; writeRecord does the
 * writing in one transaction and shows its messages after that has ended. In the other direction
 * readRecords copies rows into Record objects and showRecord passes their values to the Fields.
 */
#include "common/entryscreen.h"

#include "common/dataaccess.h"
#include "common/inpututils.h"
#include "common/gridhelpers.h"
#include "common/screenregistry.h"
#include "common/savelocks.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/grid/flexgrid.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <QApplication>
#include <algorithm>
#include <array>

namespace entry {

namespace {

// A toolbar need not have every button: an index it lacks gives null here and is passed over.
void setButton(const Buttons &toolbar, int index, const char *caption, const char *picture)
{
    if (forms::CommandButton *button = toolbar[index]) {
        button->setCaption(QString::fromLatin1(caption));
        button->setPicture(picturePath(picture));
    }
}

void enable(const Buttons &toolbar, int index, bool on)
{
    if (forms::CommandButton *button = toolbar[index])
        button->setEnabled(on);
}

// A missing button makes the test false, whatever the caption asked for.
bool reads(const Buttons &toolbar, int index, QLatin1String caption)
{
    const forms::CommandButton *button = toolbar[index];
    return button && button->Caption() == caption;
}

// The function shares its name with the namespace run. run::BasePath further down still works,
// because the lookup of a name before :: ignores functions.
void run(const std::function<void()> &action)
{
    if (action)
        action();
}


// Control kinds other than text box, combo and label give an empty string.
QString controlText(const forms::Control *c)
{
    if (auto *box = qobject_cast<const forms::TextBox *>(c))
        return box->Text();
    if (auto *combo = qobject_cast<const forms::ComboBox *>(c))
        return combo->Text();
    if (auto *label = qobject_cast<const forms::Label *>(c))
        return label->Caption();
    return QString();
}

void setControlText(forms::Control *c, const QString &shown)
{
    if (auto *box = qobject_cast<forms::TextBox *>(c))
        box->setText(shown);
    else if (auto *combo = qobject_cast<forms::ComboBox *>(c))
        combo->setText(shown);
    else if (auto *label = qobject_cast<forms::Label *>(c))
        label->setCaption(shown);
}

// Only vbChecked counts: a greyed box, or a control that is no check box, reads as not ticked.
bool ticked(const forms::Control *c)
{
    auto *box = qobject_cast<const forms::CheckBox *>(c);
    return box && box->Value() == forms::vbChecked;
}

void tick(forms::Control *c, bool on)
{
    if (auto *box = qobject_cast<forms::CheckBox *>(c))
        box->setValue(on ? forms::vbChecked : forms::vbUnchecked);
}

// Must pass over the same fields in the same order as writtenValues, since names and bound values
// are matched by position alone. Columns QTY and RATE with the separator "=?," give QTY=?,RATE
// with each name quoted; updateRow supplies the last "=?" itself.
QString columnList(const QString &first, const Fields &fields, const QString &separator)
{
    QStringList names;
    if (!first.isEmpty())
        names << data::Connection::quoteName(first);
    for (const Field &f : fields)
        if (f.written())
            names << data::Connection::quoteName(f.column());
    return names.join(separator);
}

data::Params writtenValues(const Fields &fields)
{
    data::Params values;
    for (const Field &f : fields)
        if (f.written())
            values.push_back(f.value());
    return values;
}

} // namespace

QString picturePath(const char *file) { return run::BasePath + QStringLiteral("\\pictures\\") + QString::fromLatin1(file); }

void build(const std::vector<Button> &buttons, const ButtonRow &row, const MakeButton &make,
           const std::function<void(int)> &click)
{
    // The step is the distance between left edges, not the gap: the document toolbar's step of
    // 1210 and width of 1150 leave 60 between buttons and put the sixth 6050 to the right of the
    // first.
    double left = row.left;
    for (const Button &b : buttons) {
        forms::CommandButton *button = make(b.index);
        button->setCaption(QString::fromLatin1(b.caption));
        button->Move(left, row.top, row.width, row.height);
        // The index is copied into the handler because b refers to an element of the caller's
        // vector, which may be gone when the button is clicked.
        button->Click = [click, i = b.index] { click(i); };
        left += row.step;
    }
}

void showEntry(const Buttons &toolbar)
{
    // A new entry starts: nothing typed in it yet.
    for (const auto &[index, button] : toolbar) {
        // Any button leads to the form, so the loop stops at the first. mayCloseByUser later asks
        // for the edits counted from here on.
        if (forms::Form *f = button->parentForm()) f->clearUserEdits();
        break;
    }
    setButton(toolbar, 0, "SAVE", "save.bmp");
    setButton(toolbar, 5, "CANCEL", "Cancel.bmp");
    // Only buttons 1 to 4 are turned off; those above 5, such as the ones of a find frame, keep
    // their state.
    for (int i = 1; i <= 4; ++i)
        enable(toolbar, i, false);
    enable(toolbar, 0, true);
    enable(toolbar, 5, true);
}

// Sets every button of the array, those of a find frame included: on unless listed. With {1, 2} a
// document toolbar has only EDIT and DELETE off.
void showBrowse(const Buttons &toolbar, std::initializer_list<int> disabled)
{
    setButton(toolbar, 0, "ADD", "DWNLOAD.GIF");
    setButton(toolbar, 5, "EXIT", "exit.gif");
    for (const auto &[index, button] : toolbar)
        button->setEnabled(std::find(disabled.begin(), disabled.end(), index) == disabled.end());
}

void showCancel(const Buttons &toolbar) { setButton(toolbar, 5, "CANCEL", "Cancel.bmp"); }

void showExit(const Buttons &toolbar) { setButton(toolbar, 5, "EXIT", "exit.gif"); }

// Turns buttons 0 to 3 off, so that no entry can be started or changed from the toolbar during a
// find, and leaves PRINT, CANCEL and the buttons from 6 up usable.
void showFinding(const Buttons &toolbar)
{
    showCancel(toolbar);
    for (const auto &[index, button] : toolbar)
        button->setEnabled(index >= 4);
}

void showSearching(const Buttons &toolbar, forms::Control &entry, forms::Control &frame, forms::Control &search)
{
    // The frame is enabled before the search control gets the focus, because a control in a
    // disabled frame cannot take it. Buttons 0, 3 and 4 must exist here, as they are used without
    // a test.
    entry.setEnabled(false);
    frame.setEnabled(true);
    search.SetFocus();
    toolbar[0]->setEnabled(false);
    showCancel(toolbar);
    toolbar[3]->setEnabled(false);
    toolbar[4]->setEnabled(false);
}

void showFindingWithView(const Buttons &toolbar)
{
    showCancel(toolbar);
    for (const auto &[index, button] : toolbar) {
        // Buttons 1, 2 and those from 6 up fall through both tests and keep the state they had.
        if (index == 0 || index == 4)
            button->setEnabled(false);
        else if (index == 3 || index == 5)
            button->setEnabled(true);
    }
}

// For a found record on the screen: buttons 0 and 3 go off and all others on, and button 5 now
// reads CANCEL, so a click on it runs the cancel action instead of leaving.
void showShown(const Buttons &toolbar)
{
    showCancel(toolbar);
    if (forms::CommandButton *view = toolbar[3])
        view->setCaption(QStringLiteral("VIEW"));
    for (const auto &[index, button] : toolbar)
        button->setEnabled(index != 0 && index != 3);
}

// Takes the user from a row of the find list to the record shown. Each early return leaves the
// toolbar as it was. An rt::Error from the callbacks ends in a message box here and does not reach
// the caller.
void chooseFound(const grid::FlexGrid &list, forms::Control *findFrame, const Buttons &toolbar,
                 const FindChoice &choice, const std::function<bool(const QString &key)> &show)
{
    try {
        // Runs before the row is read, so a change it makes to the list's position counts.
        if (choice.first)
            choice.first();
        const int row = choice.row == ChoiceRow::Selected ? list.RowSel() : list.Row();
        if (row < list.FixedRows() || row >= list.Rows())
            return;
        // The cell tested for text and the key cell may be in different columns. An empty tested
        // cell means there is nothing to choose, and the find frame stays open.
        const int filled = choice.filled == ChoiceCell::CurrentColumn ? list.Col() : choice.keyColumn;
        if (list.TextMatrix(row, filled).isEmpty())
            return;
        if (findFrame)
            findFrame->setVisible(false);
        // With CurrentOrBelow the larger of the two row numbers gives the key: Row 3 and RowSel 6
        // take row 6, and so do Row 6 and RowSel 3. The test for an empty cell above still looked
        // at Row.
        const int keyRow = choice.row == ChoiceRow::CurrentOrBelow ? std::max(row, list.RowSel()) : row;
        // The find frame is already hidden when show answers false; only the toolbar change is
        // skipped.
        if (!show(list.TextMatrix(keyRow, choice.keyColumn)))
            return;
        switch (choice.toolbar) {
        case ChoiceToolbar::Shown:
            showShown(toolbar);
            return;
        case ChoiceToolbar::View:
        case ChoiceToolbar::ViewDisabled:
        case ChoiceToolbar::NoView:
            enable(toolbar, 1, true);
            enable(toolbar, 2, true);
            if (choice.toolbar != ChoiceToolbar::NoView)
                if (forms::CommandButton *view = toolbar[3])
                    view->setCaption(QStringLiteral("VIEW"));
            // View relabels button 3 and leaves it on or off as it was, ViewDisabled relabels it
            // and turns it off, NoView turns it off with its caption untouched.
            if (choice.toolbar != ChoiceToolbar::View)
                enable(toolbar, 3, false);
            return;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void click(forms::Form &form, const Buttons &toolbar, int index, const Actions &actions)
{
    try {
        switch (index) {
        case 0:
            // Any caption but ADD means save, so showBrowse has to run after an entry before this
            // button can start the next one.
            run(reads(toolbar, 0, QLatin1String("ADD")) ? actions.add : actions.save);
            break;
        case 1:
            run(actions.edit);
            break;
        case 2:
            run(actions.remove);
            break;
        case 3:
            run(actions.view);
            break;
        case 4:
            run(actions.print);
            break;
        case 5:
            // Only the caption EXIT leaves the screen; with any other caption the button cancels.
            // Without an exit action the form is unloaded directly.
            if (!reads(toolbar, 5, QLatin1String("EXIT")))
                run(actions.cancel);
            else if (actions.exit)
                actions.exit();
            else
                form.Unload();
            break;
        default:
            if (actions.other)
                actions.other(index);
            break;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// The result is false in every case, so that a check can end by returning this call. The focus
// control must not be null here, unlike in refuse.
bool refuseEntry(const QString &message, forms::Control *focus, const std::optional<QString> &title)
{
    forms::MsgBox(message, forms::vbInformation, title);
    focus->SetFocus();
    return false;
}

void printReport(const QString &reportFile, const QString &title, const QString &selection, const QString &formula)
{
    printReport(reportFile, title, selection, {{0, formula}});
}

// Doubles each apostrophe so that the text can stand inside a quoted formula string: 5' pipe
// becomes 5'' pipe.
QString formulaText(QString text) { return text.replace(QLatin1Char('\''), QStringLiteral("''")); }

void printReport(const QString &reportFile, const QString &title, const QString &selection,
                 const std::vector<std::pair<int, QString>> &formulas)
{
    // Formulas set for the previous report would otherwise stay on the control and go into this
    // one.
    ClearReportFormulas();
    reports::ReportControl *report = &MainReport();
    report->setDiscardSavedData(true);
    report->setSelectionFormula(selection);
    for (const auto &[index, formula] : formulas)
        report->setFormulas(index, formula);
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + reportFile);
    report->setWindowTitle(title);
    // Starts the report with what has been set so far, so it has to come last.
    report->setAction(1);
}

QString noDeleteRightsText() { return QStringLiteral("You Don't Have Rights To Delete Record"); }

QString relatedRecordText() { return QStringLiteral("You Have Related Record To This In Another Record. Delete Those First."); }

QString usedInDocumentText() { return QStringLiteral("This Item Already use In Other PO,Delete Thate PO First"); }

// Ends a write from inside its transaction: the throw skips the commit, and writeRecord shows the
// message after the rollback. The focus control may be null, in which case the focus stays where
// it is.
void refuse(const QString &message, forms::Control *focus, int buttons, const std::optional<QString> &title)
{
    throw Refusal{message, buttons, focus, title};
}

SaveTexts documentTexts()
{
    return {.question = QStringLiteral("Save Current Entry..."),
            .saved = QStringLiteral("Record Updated Successfully"),
            .failed = QStringLiteral("Unable To Update Record")};
}

// ---- Fields ---------------------------------------------------------------------------------------

Field::Field(const char *column, forms::Control *control, As written) : Field(column, control, written, written) {}

Field::Field(const char *column, forms::Control *control, As written, As shown)
    : m_column(QString::fromLatin1(column)), m_control(control), m_written(written), m_shown(shown)
{
}

// A value without a control: value() hands it out as it stands, and show() has nothing to fill.
Field::Field(const char *column, rt::Variant value)
    : m_column(QString::fromLatin1(column)), m_value(std::move(value)), m_read(false)
{
}

// The shown text comes from the given function and the column is not written back, which suits a
// name looked up from a stored code.
Field::Field(const char *column, forms::Control *control, Show show)
    : m_column(QString::fromLatin1(column)), m_control(control), m_show(std::move(show)), m_write(false)
{
}

// Built as an ordinary field first, so that the chosen form still governs the display, and then
// taken out of the writing.
Field Field::shownOnly(const char *column, forms::Control *control, As as)
{
    Field f(column, control, as);
    f.m_write = false;
    return f;
}

// Number and NumberOrZero write the same value, and so do Tick and TickIfOne; the members of each
// pair differ only in show().
rt::Variant Field::value() const
{
    if (!m_control)
        return m_value;
    switch (m_written) {
    case As::Text:
        return controlText(m_control);
    case As::Trimmed:
        return rt::Trim(controlText(m_control));
    case As::Number:
    case As::NumberOrZero:
        return NumericValue(controlText(m_control));
    case As::Tick:
    case As::TickIfOne:
        return ticked(m_control) ? 1 : 0;
    case As::YesNo:
        return ticked(m_control) ? QStringLiteral("Y") : QStringLiteral("N");
    }
    return rt::Variant();
}

void Field::show(const rt::Variant &stored) const
{
    if (!m_control)
        return;
    // A show function takes over completely, whatever form the field has. It is handed Null as
    // well, unless showRecord was told to leave the control alone for Null.
    if (m_show) {
        setControlText(m_control, m_show(stored));
        return;
    }
    switch (m_shown) {
    case As::Text:
        setControlText(m_control, stored.toStringOr());
        break;
    case As::Trimmed:
        setControlText(m_control, rt::Trim(stored.toStringOr()));
        break;
    case As::Number:
        // Null gives an empty box here, while NumberOrZero below shows it as 0.
        setControlText(m_control, stored.isNull() ? QString() : rt::CStr(stored.toDouble()));
        break;
    case As::NumberOrZero:
        setControlText(m_control, stored.isNull() ? QStringLiteral("0") : rt::CStr(stored.toDouble()));
        break;
    case As::Tick:
        // A stored 2 ticks the box here but not under TickIfOne; Null ticks neither.
        tick(m_control, !stored.isNull() && stored.toDouble() != 0);
        break;
    case As::TickIfOne:
        tick(m_control, !stored.isNull() && stored.toDouble() == 1);
        break;
    case As::YesNo:
        // Only an exact capital Y ticks the box; a small y, Null or any other text clears it.
        tick(m_control, stored.toStringOr() == QLatin1String("Y"));
        break;
    }
}

Show lookup(const QString &statement, const QString &field)
{
    // The statement needs one question mark, for the code. Both texts are captured by value
    // because the function outlives this call. GetTextValue reports its own errors, so a failed
    // lookup does not stop the rest of the record from being shown.
    return [statement, field](const rt::Variant &code) { return GetTextValue(statement, field, {code}); };
}

// ---- Rows -----------------------------------------------------------------------------------------

void insertRow(data::Connection &connection, const QString &table, const Key &key, const Fields &fields)
{
    // An empty key column means that no key is written. Otherwise the key's value goes to the
    // front, because columnList puts its name first. A key and two fields make three values and
    // the text (?,?,?): one fixed mark and two repeated ones. At least one value is needed, as the
    // first mark is part of the text.
    data::Params values = writtenValues(fields);
    if (!key.column.isEmpty())
        values.insert(values.begin(), key.value);
    connection.execute(QStringLiteral("insert into %1 (%2) values (?%3)")
                           .arg(table, columnList(key.column, fields, QStringLiteral(",")),
                                QStringLiteral(",?").repeated(qsizetype(values.size() - 1))),
                       values);
}

long long updateRow(data::Connection &connection, const QString &table, const Key &key, const Fields &fields)
{
    data::Params values = writtenValues(fields);
    // The key goes last because its question mark stands in the where clause, after those of the
    // set list.
    values.push_back(key.value);
    return connection.execute(QStringLiteral("update %1 set %2=? where %3=?")
                                  .arg(table, columnList(QString(), fields, QStringLiteral("=?,")),
                                       data::Connection::quoteName(key.column)),
                              values);
}

void writeRow(data::Connection &connection, const QString &table, const Key &key, const Fields &fields, bool insert)
{
    // An update that meets no row, as when the record was deleted since it was read, raises an
    // error so that the save does not pass as done.
    if (insert)
        insertRow(connection, table, key, fields);
    else if (updateRow(connection, table, key, fields) == 0)
        rt::raise(rt::err::NoCurrentRecord);
}

namespace {

// The column names of the records read last, each list shared by the next record of the same
// columns, with a table of their places by name without case: a show looks up sixty columns of
// a hundred.
struct NameIndex {
    QStringList names;
    std::vector<int> places;   // places in names, -1 empty; a power of two long
    bool ascii = false;       // otherwise looked up one by one, as compare() without case does
};

// Serves a few statements used in turn. A fifth list pushes out the one indexed longest ago, even
// if it is still in use; that costs only a new index at its next lookup, as each Record holds its
// own names.
constexpr int KeptNameLists = 4;

std::array<NameIndex, KeptNameLists> &nameIndexes()
{
    // Each thread has its own set, so no lock is needed around the lookups.
    thread_local std::array<NameIndex, KeptNameLists> kept;
    return kept;
}

template <class Text>
bool isAscii(const Text &s)
{
    for (const auto c : s)
        if (QChar(c).unicode() >= 0x80)
            return false;
    return true;
}

template <class Text>
std::size_t foldedHash(Text s)
{
    // Capital letters are folded exactly as in sameAsciiName. If the two differed, equal names
    // could start at different places in the table and be missed.
    std::size_t h = 1469598103934665603ull;
    for (const auto c : s) {
        char16_t u = QChar(c).unicode();
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + 32);
        h = (h ^ u) * 1099511628211ull;
    }
    return h;
}

bool sameName(const QString &a, const QString &b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// sameName for two ASCII names, letter by letter.
template <class Text>
bool sameAsciiName(QStringView a, Text b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t p = a[i].unicode(), q = QChar(b[i]).unicode();
        if (p >= u'A' && p <= u'Z')
            p = char16_t(p + 32);
        if (q >= u'A' && q <= u'Z')
            q = char16_t(q + 32);
        if (p != q)
            return false;
    }
    return true;
}

// The first column of an ASCII name in an index of ASCII names; -1.
template <class Text>
qsizetype findIn(const NameIndex &index, const QStringList &names, Text column)
{
    // The mask stands in for a remainder, which works because the table's length is a power of
    // two. The search ends at the first empty place, and there is one because the table is at
    // least twice as long as the list of names.
    const std::size_t mask = index.places.size() - 1;
    for (std::size_t at = foldedHash(column) & mask; index.places[at] >= 0; at = (at + 1) & mask)
        if (sameAsciiName(QStringView(names.at(index.places[at])), column))
            return index.places[at];
    return -1;
}

} // namespace

Record::Record(const data::Recordset &current)
{
    // The recordset gives each read of a statement the same list: its index is found by address.
    m_names = current.fieldNames();
    const int n = int(m_names.size());
    const auto &kept = nameIndexes();
    // When this list's storage is not indexed yet but an equal list is, the record takes over the
    // kept one. nameIndex then finds it by address and does not build a second index for the same
    // columns.
    if (std::none_of(kept.cbegin(), kept.cend(),
                     [this](const NameIndex &k) { return k.names.constData() == m_names.constData(); }))
        for (const NameIndex &k : kept)
            if (k.names == m_names) {
                m_names = k.names;
                break;
            }
    m_values.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        m_values.push_back(current.value(i));
}

// The index of the names of this record, made when its list is new: the names are kept as the
// recordset gives them (shared, not copied), a wide head's hundred of them on each show.
const void *Record::nameIndex() const
{
    // The pointer returned is for use at once: a later call with a new list may move or overwrite
    // the entry it points to.
    auto &kept = nameIndexes();
    if (m_names.isEmpty())
        return nullptr;
    for (NameIndex &k : kept)
        if (k.names.constData() == m_names.constData() && k.names.size() == m_names.size())
            return &k;
    // The oldest list gives way; holding the list keeps its storage, so its address names it.
    std::rotate(kept.rbegin(), kept.rbegin() + 1, kept.rend());
    // The rotation brought the last entry to the front, where it is now overwritten: A, B, C, D
    // becomes D, A, B, C, and the new list replaces D.
    NameIndex *index = &kept.front();
    index->names = m_names;
    index->ascii = std::all_of(m_names.cbegin(), m_names.cend(), [](const QString &n) { return isAscii(n); });
    index->places.clear();
    if (index->ascii) {
        // Doubles until there are at least twice as many places as names: 4 names take 8, 5 take
        // 16 and 100 take 256.
        std::size_t size = 8;
        while (size < std::size_t(m_names.size()) * 2)
            size *= 2;
        index->places.assign(size, -1);
        for (qsizetype i = 0; i < m_names.size(); ++i) {
            std::size_t at = foldedHash(QStringView(m_names.at(i))) & (size - 1);
            // Steps past places held by other names, wrapping at the end of the table, and stops
            // at an empty one or at the same name in whatever case.
            while (index->places[at] >= 0 && !sameAsciiName(QStringView(m_names.at(index->places[at])), QStringView(m_names.at(i))))
                at = (at + 1) & (size - 1);
            if (index->places[at] < 0)   // the first column of a name keeps it
                index->places[at] = int(i);
        }
    }
    return index;
}

// The first column of that name without regard to case; -1.
qsizetype Record::indexOf(const QString &column) const
{
    const auto *index = static_cast<const NameIndex *>(nameIndex());
    // The table serves ASCII names only, since its folding covers just A to Z. If a column of the
    // record or the name asked for goes beyond that, the names are compared one by one.
    if (index && index->ascii && isAscii(column))
        return findIn(*index, m_names, QStringView(column));
    for (qsizetype i = 0; i < m_names.size(); ++i)
        if (sameName(m_names.at(i), column))
            return i;
    return -1;
}

// The same for a name written in the code, without making a QString of it.
qsizetype Record::indexOf(QLatin1StringView column) const
{
    const auto *index = static_cast<const NameIndex *>(nameIndex());
    if (!index || !index->ascii || !isAscii(column))
        return indexOf(QString(column));
    return findIn(*index, m_names, column);
}

bool Record::has(const QString &column) const { return indexOf(column) >= 0; }

// A column the record lacks reads as Null, just like a stored Null; has() tells the two apart.
rt::Variant Record::operator[](const QString &column) const
{
    const qsizetype i = indexOf(column);
    return i < 0 ? rt::Variant::null() : m_values[std::size_t(i)];
}

rt::Variant Record::operator[](QLatin1StringView column) const
{
    const qsizetype i = indexOf(column);
    return i < 0 ? rt::Variant::null() : m_values[std::size_t(i)];
}

// Copies all rows before returning, so the recordset is gone by the time a caller shows the
// records and runs statements of its own, such as the lookups of a Field. No row gives an empty
// vector.
std::vector<Record> readRecords(data::Connection &connection, const QString &statement, const data::Params &params)
{
    std::vector<Record> out;
    data::Recordset rs(connection, statement, params);
    for (; !rs.EOF(); rs.MoveNext())
        out.emplace_back(rs);
    return out;
}

void showRecord(const Record &record, const Fields &fields, Nulls nulls)
{
    for (const Field &f : fields) {
        // A statement need not select the columns of all the fields: a control whose column is
        // absent keeps what it shows.
        if (!f.shown() || !record.has(f.column()))
            continue;
        const rt::Variant stored = record[f.column()];
        // LeaveControl keeps the present content of the control, for example a default, when the
        // column is Null. Otherwise the field's form decides how Null looks.
        if (nulls == Nulls::LeaveControl && stored.isNull())
            continue;
        f.show(stored);
    }
}

} // namespace entry

// ---- EntryScreen ----------------------------------------------------------------------------------

EntryScreen::EntryScreen(const QString &className) : forms::Form(className) { setMdiChild(true); }

void EntryScreen::ADDCLICK() { entry::showEntry(Command1); }

bool EntryScreen::mayCloseByUser()
{
    // In an entry (adding or editing, as the toolbar shows: the modes outlive an Unload) with
    // something typed since it started.
    const bool entering = (Command1.exists(0) && Command1[0]->Caption() == QLatin1String("SAVE")) ||
                          (Command1.exists(5) && Command1[5]->Caption() == QLatin1String("CANCEL"));
    // The user is asked only when three things hold together: a mode is set, the toolbar shows
    // SAVE or CANCEL, and something was typed. Answering No returns false and so keeps the screen
    // open.
    if (!AddMode && !EditMode)
        return true;
    if (!entering || userEdits() == 0)
        return true;
    return forms::MsgBox(QStringLiteral("Exit Current Entry..."), forms::vbYesNo) == forms::vbYes;
}

// EDIT and DELETE go off because browse also clears the record they would act on. The null frame
// means that the entry frame is left enabled or disabled as it is.
void EntryScreen::CANCELCLICK() { browse({1, 2}, nullptr); }

void EntryScreen::Command1_Click(int Index)
{
    // The members are named in the order of the struct, as designated initializers require. An
    // exit action is given in every case, so closing the screen is the business of toolbarExit and
    // the direct unload in entry::click is not reached from here.
    entry::click(*this, Command1, Index,
                 {.add = [this] { toolbarAdd(); },
                  .save = [this] { toolbarSave(); },
                  .edit = [this] { toolbarEdit(); },
                  .remove = [this] { toolbarDelete(); },
                  .view = [this] { toolbarView(); },
                  .print = [this] { toolbarPrint(); },
                  .exit = [this] { toolbarExit(); },
                  .cancel = [this] { toolbarCancel(); },
                  .other = [this](int i) { toolbarOther(i); }});
}

void EntryScreen::makeToolbar(double width, const std::vector<entry::Button> &buttons, const entry::ButtonRow &row,
                              const QString &arrayName)
{
    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, width, 720);
    // The handler goes through Command1_Click, so a mouse click and the call made by
    // saveOnCtrlSInCell take the same path.
    entry::build(buttons, row, [this, arrayName](int i) { return make(Command1, i, arrayName, Picture1); },
                 [this](int i) { Command1_Click(i); });
}

void EntryScreen::makeDocumentToolbar(double width)
{
    makeToolbar(width, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1210, .width = 1150});
}

forms::Label *EntryScreen::makeHeading(forms::Label *&slot, const QString &name, const QString &captionText,
                                       double left, double top, double width)
{
    make(slot, name);
    slot->setCaption(captionText);
    slot->setFontBold(true);
    slot->Move(left, top, width, 330);
    return slot;
}

forms::Frame *EntryScreen::makeEntryFrame(forms::Frame *&slot, const QString &name, double width, double height,
                                          double top)
{
    make(slot, name);
    slot->Move(120, top, width, height);
    return slot;
}

forms::Label *EntryScreen::caption(const QString &text, forms::Control *container, double left, double top,
                                   double width, double height)
{
    // The name is numbered from the controls already present: with 12 on the form the new label is
    // Label13.
    auto *label = make<forms::Label>(QStringLiteral("Label%1").arg(Controls().size() + 1), container);
    label->setCaption(text);
    label->Move(left, top, width, height);
    return label;
}

void EntryScreen::makeFindButtons(forms::Frame *frame, int closeIndex, const char *close, const Spot &search,
                                  double dx, double dy)
{
    // Both buttons join the Command1 array and so arrive in toolbarOther when their index is above
    // 5. The loop tells them apart by the index alone, so closeIndex must differ from 6; the
    // closing button sits dx and dy away from the search button.
    for (const auto &[index, label] : {std::pair{6, "SEARCH"}, std::pair{closeIndex, close}}) {
        forms::CommandButton *button = make(Command1, index, QStringLiteral("Command1"), frame);
        button->setCaption(QString::fromLatin1(label));
        const bool closing = index != 6;
        button->Move(search.left + (closing ? dx : 0), search.top + (closing ? dy : 0), search.width, search.height);
        button->Click = [this, i = index] { Command1_Click(i); };
    }
}

void EntryScreen::attachChain(const std::vector<forms::Control *> &fields,
                              const std::function<void(forms::Control *, int &)> &keyPress,
                              const std::function<void(forms::Control *, int &)> &keyDown)
{
    for (forms::Control *field : fields) {
        // The handlers hold copies of the callback and of the field pointer, so the caller's
        // function objects may go once this returns.
        field->KeyPress = [keyPress, field](int &KeyAscii) { keyPress(field, KeyAscii); };
        field->KeyDown = [keyDown, field](int &KeyCode, int) { keyDown(field, KeyCode); };
    }
    forms::KeyChain(fields).attachFocusColours();
}

forms::Control *EntryScreen::chainNeighbour(const std::vector<forms::Control *> &chain, forms::Control *field,
                                            int step) const
{
    const auto it = std::find(chain.begin(), chain.end(), field);
    if (it == chain.end())
        return nullptr;
    // In a chain of three, step 1 from the last field gives place 3, past the end, and so button
    // 0, the one that saves during an entry. Step -1 from the first field gives null, as does a
    // field outside the chain, so callers must test the result.
    const auto pos = (it - chain.begin()) + step;
    if (pos < 0)
        return nullptr;
    if (pos >= std::ptrdiff_t(chain.size()))
        return Command1[0];
    return chain[std::size_t(pos)];
}

void EntryScreen::openInMainWindow(const QString &screenName)
{
    try {
        forms::Form *screen = openScreen(screenName);
        if (!screen)
            return;
        if (MdiChild()) {
            ShowInMainWindow(*screen);
        } else {
            // This screen is a window of its own (as the excise launcher opens them): the other
            // opens as one too, in front, where the main window's area would keep it behind.
            screen->setMdiChild(false);
            screen->Show(forms::vbModeless);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void EntryScreen::startEntry(bool adding, forms::Control *first)
{
    // Enabling comes first because a disabled control cannot take the focus. ADDCLICK comes last:
    // through showEntry it resets the edit count, so that nothing set while the entry was being
    // prepared is taken for typing.
    first->setEnabled(true);
    AddMode = adding;
    EditMode = !adding;
    first->SetFocus();
    ADDCLICK();
}

void EntryScreen::browse(std::initializer_list<int> disabled, forms::Control *entryFrame)
{
    // An rt::Error from the toolbar, the frame or cleartext is shown here and goes no further, so
    // a caller such as CANCELCLICK needs no handler of its own.
    try {
        entry::showBrowse(Command1, disabled);
        if (entryFrame)
            entryFrame->setEnabled(false);
        cleartext();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

entry::Saved EntryScreen::saveEntry(const std::function<bool()> &save, const entry::SaveTexts &texts)
{
    using entry::Saved;
    // Ctrl+S in a box leaves the focus there: its number is checked as leaving it would.
    if (QWidget *focused = QApplication::focusWidget())
        if (forms::Control *box = forms::Control::fromWidget(focused);
            box && box->parentForm() == this && forms::refuseNumberTooLarge(*box))
            return Saved::Refused;
    // The checks run before the question, so the user is not asked about an entry that cannot be
    // saved. Refused means that the save was not attempted, Failed that it ran and returned false.
    if (!validate())
        return Saved::Refused;
    if (!texts.question.isEmpty() && forms::MsgBox(texts.question, forms::vbYesNo, messageTitle) != forms::vbYes)
        return Saved::Refused;
    // Cleared just before the save, because writeRecord sets it when the user has already seen a
    // message; a value left from an earlier failure would suppress the text for this one.
    m_failureSaid = false;
    if (save()) {
        if (!texts.saved.isEmpty())
            forms::MsgBox(texts.saved, forms::vbInformation, messageTitle);
        return Saved::Yes;
    }
    // One message: the error already said, or the fixed text when nothing was.
    if (!m_failureSaid)
        forms::MsgBox(texts.failed, forms::vbInformation, messageTitle);
    return Saved::Failed;
}

entry::Saved EntryScreen::saveThenBrowse(const std::function<bool()> &save, const entry::SaveTexts &texts)
{
    const entry::Saved outcome = saveEntry(save, texts);
    if (outcome == entry::Saved::Yes) {
        cleartext();
        CANCELCLICK();
    }
    return outcome;
}

entry::Saved EntryScreen::saveThenBrowse(const std::function<bool()> &save, const entry::SaveTexts &texts,
                                         const std::function<void()> &then)
{
    const entry::Saved outcome = saveEntry(save, texts);
    if (outcome != entry::Saved::Yes)
        return outcome;   // a refusal or a failure keeps the entry as it was typed
    // The record is already saved at this point. An error in the follow-up step is therefore
    // shown, and the screen still goes back to browsing with Yes as the outcome.
    try {
        then();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    cleartext();
    CANCELCLICK();
    return outcome;
}

bool EntryScreen::writeRecord(const std::function<rt::Variant(data::Connection &)> &write,
                              const std::function<void(data::Connection &, const rt::Variant &)> &last)
{
    // Both kinds of failure are kept and shown only after the try block, whose end destroys the
    // uncommitted transaction. No message box then waits for the user while the write is open.
    std::optional<rt::Error> failure;
    std::optional<entry::Refusal> refusal;
    m_mastersHeld = false;
    try {
        data::Connection &connection = run::CompanyConnection();
        data::Transaction transaction(connection);
        // The key returned here ties the steps together: writeLines, last and savedRows all
        // receive it. A throw from any of them skips the commit, so the head row is not kept
        // without its lines.
        const rt::Variant key = write(connection);
        writeLines(connection, key);
        if (last)
            last(connection, key);
        // Comes after all rows are written and before the commit. It is skipped when the write has
        // called lockNumberingHoldingMasters, which has held the masters already.
        if (const std::vector<references::SavedRows> rows = savedRows(key); !rows.empty() && !m_mastersHeld)
            references::HoldNamedMasters(connection, rows);
        transaction.commit();
    } catch (const rt::Error &e) {
        failure = e;
    } catch (const entry::Refusal &r) {
        refusal = r;
    }
    if (refusal) {
        // Rolled back: the check's own message, where the check before the write puts it.
        forms::MsgBox(refusal->message, refusal->buttons, refusal->title);
        if (refusal->focus)
            refusal->focus->SetFocus();
        m_failureSaid = true;
        return false;
    }
    if (!failure)
        return true;
    // The transaction is gone: the message box may open now.
    ShowErrorMessage(*failure);
    // Follows what ShowErrorMessage displays: a closed connection has its fixed text, and any
    // other error without a description shows nothing. In that silent case the flag stays false
    // and saveEntry gives its own failure text.
    if (failure->number() == rt::err::ObjectClosed || !failure->description().isEmpty())
        m_failureSaid = true;
    return false;
}

void EntryScreen::lockNumberingHoldingMasters(data::Connection &connection, const rt::Variant &headKey,
                                              const QString &table, const QString &series)
{
    // Meant to be called from the write function of writeRecord, which clears the flag before it
    // starts. The masters and the numbering lock are taken in one call, and the flag then keeps
    // writeRecord from holding the masters a second time.
    references::HoldNamedMasters(connection, savedRows(headKey), NumberingLock(table, series));
    m_mastersHeld = true;
}

bool EntryScreen::saveOnCtrlSInCell(grid::FlexGrid &grid, int &KeyAscii)
{
    // Ctrl with a letter arrives as the letter's place in the alphabet, and S is the 19th.
    constexpr int CtrlS = 19;
    if (KeyAscii != CtrlS)
        return false;
    // Zero marks the key as used up, so that it is not handled further as typed text.
    KeyAscii = 0;
    // Text still in the cell's editor has to reach the grid before the save reads it. When
    // commitEdit answers false nothing is saved, but the key still counts as handled. Button 0
    // acts by its caption, so this is a save only while it does not read ADD.
    if (grid.commitEdit())
        Command1_Click(0);
    return true;
}

bool EntryScreen::readRecord(const QString &query, const data::Params &params,
                             const std::function<void(const entry::Record &)> &show)
{
    data::Connection &connection = run::CompanyConnection();
    const std::vector<entry::Record> records = entry::readRecords(connection, query, params);
    // Every row is shown in turn, so with several rows the values of the last one stay on the
    // controls, and it is that row whose lines are read below. With no row neither show nor
    // readLines runs.
    for (const entry::Record &r : records)
        show(r);
    if (records.empty())
        return false;
    readLines(connection, records.back());
    return true;
}

bool EntryScreen::showFields(const QString &query, const data::Params &params, const entry::Fields &fields)
{
    try {
        // False stands both for no row found and for an error; only the error has also been shown
        // to the user.
        return readRecord(query, params, [&fields](const entry::Record &r) { entry::showRecord(r, fields); });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

bool EntryScreen::deleteEntry(const std::function<std::optional<QString>(data::Connection &)> &remove,
                              const QString &deleted, const QString &question)
{
    if (!question.isEmpty() && forms::MsgBox(question, forms::vbYesNo, messageTitle) != forms::vbYes)
        return false;
    // The remove function answers with no value when it has deleted, with a text when it refuses,
    // and with an empty text to refuse without a message.
    std::optional<QString> refused;
    {
        // The test and the delete in one write: no desk quotes the record in between.
        data::Connection &connection = run::CompanyConnection();
        data::Transaction transaction(connection);
        refused = remove(connection);
        // After a refusal the transaction ends uncommitted, so whatever remove changed before
        // refusing is undone. The block closes here so that this is over before a message box
        // opens. An rt::Error is not caught in this method and goes on to the caller.
        if (!refused)
            transaction.commit();
    }
    if (refused) {
        if (!refused->isEmpty())
            forms::MsgBox(*refused, forms::vbInformation, messageTitle);
        return false;
    }
    if (!deleted.isEmpty())
        forms::MsgBox(deleted, forms::vbInformation, messageTitle);
    // Reached only after the commit; a refused delete has returned above and leaves the record on
    // the screen.
    cleartext();
    CANCELCLICK();
    return true;
}

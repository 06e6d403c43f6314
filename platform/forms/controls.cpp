/*
 * Builds the concrete controls of a screen on Qt widgets. Controls that wrap a widget hand it to
 * setInner and listen to its signals; the picture, image and line controls paint themselves, and
 * the timer stays hidden. The text and list controls keep their own copy of text and index beside
 * the widget's, and hold m_quiet while they write to the widget, so that its signals are not
 * mistaken for the user's. State is brought up to date first and the event raised afterwards, so a
 * handler reads the new values. Captioned controls go through applyGeometry whenever text or font
 * changes, which asks their fittedGeometry for the room to take.
 */
#include "platform/forms/controls.h"
#include "platform/forms/lastresort.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/colour.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QAbstractListModel>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace forms {

const char *const NumberTooLargeMessage = "The Number Is Too Large To Hold. Please Enter A Smaller Number: ";

// Returns true when the control is a text box whose number overflows, after telling the user; the
// text stays in the box. Any other control, or a number that can be held, gives false without a
// message.
bool refuseNumberTooLarge(Control &control)
{
    auto *box = qobject_cast<TextBox *>(&control);
    if (!box || !rt::ValOverflows(box->Text()))
        return false;
    MsgBox(QString::fromLatin1(NumberTooLargeMessage) + box->Text(), vbInformation);
    return true;
}

namespace {
// A Change handler that sets its own box again nests; past this depth the chain has run away.
constexpr int MaxChangeDepth = 32;

// A box's text is laid out again at each change, a show's boxes many times a second: its Latin
// text is drawn glyph by glyph with the font's advances, without the font's ligatures or
// contextual positioning (scripts that need shaping are still shaped). Captions keep the full
// layout their fitted sizes were measured with.
void layOutUnshaped(QWidget *box)
{
    // Only the style strategy is set on this font, so family, size and weight still come from the
    // parent by Qt's font inheritance.
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    box->setFont(unshaped);
}

// Raises a flag for the length of a scope and puts back the value it found, not false, so that an
// inner scope ending does not lift the silence of an outer one.
struct Quiet {
    bool &flag;
    bool old;
    explicit Quiet(bool &f) : flag(f), old(f) { flag = true; }
    ~Quiet() { flag = old; }
};
} // namespace

// An empty path, a missing file and an unreadable image all give a null pixmap, which the controls
// treat as having no picture.
QPixmap LoadPicture(const QString &path)
{
    if (path.isEmpty()) return {};
    QImageReader reader(sys::resolvePath(path));
    // The format is taken from the file's bytes, so a picture saved under the wrong extension
    // still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// Turns a caption with access-key marks into the text to show: "&&" becomes one "&" and a single
// "&" is dropped, also at the very end. "Save && E&xit" comes out as "Save & Exit".
QString captionText(const QString &caption)
{
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == '&') {
            // The second "&" of a pair is stepped over here, or the next round would take it for a
            // mark of its own.
            if (i + 1 < caption.size() && caption.at(i + 1) == '&') { out += '&'; ++i; }
            continue;
        }
        out += caption.at(i);
    }
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

// Unknown values fall back to left; the text is centred vertically in each case.
static Qt::Alignment textAlignment(int a)
{
    switch (a) {
    case vbRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case vbCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// ---- TextBox

TextBox::TextBox(QWidget *parent) : Control(parent) { build(); }

// Makes the inner widget anew for the current m_multiLine. Afterwards exactly one of m_line and
// m_plain is set, which the other methods rely on when they test m_line and otherwise use m_plain.
// Any pointer taken from inner() before is dead.
void TextBox::build()
{
    // m_text holds line ends as "\r\n" while the plain-text editor works with "\n", so the text is
    // converted on its way in here and back again in edited().
    const QString text = m_text;
    delete m_line;
    delete m_plain;
    m_line = nullptr;
    m_plain = nullptr;
    Quiet q(m_quiet);
    if (m_multiLine) {
        m_plain = new QPlainTextEdit(this);
        m_plain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_plain->setTabChangesFocus(true);
        m_plain->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        m_plain->setReadOnly(m_locked);
        connect(m_plain, &QPlainTextEdit::textChanged, this, &TextBox::edited);
        setInner(m_plain);
    } else {
        m_line = new QLineEdit(this);
        layOutUnshaped(m_line);
        m_line->setText(text);
        m_line->setReadOnly(m_locked);
        if (m_maxLength > 0) m_line->setMaxLength(m_maxLength);
        if (!m_passwordChar.isEmpty()) m_line->setEchoMode(QLineEdit::Password);
        m_line->setAlignment(textAlignment(m_alignment));
        connect(m_line, &QLineEdit::textChanged, this, &TextBox::edited);
        setInner(m_line);
    }
    applyColours();
    // Qt does not show a child created under a parent that is already visible, so a box rebuilt on
    // an open screen would stay blank without this.
    inner()->show();
}

QString TextBox::Text() const { return m_text; }

bool TextBox::handleKey(QKeyEvent *e)
{
    // Ctrl+A selects the text whatever the box's own key handlers made of the key.
    const bool selectAll = !m_resending && e->matches(QKeySequence::SelectAll);
    // A key handler may destroy the box; the guard turns null then, and no member is touched after
    // the call.
    QPointer<TextBox> guard(this);
    const bool used = Control::handleKey(e);
    if (!selectAll || !guard) return used;
    if (m_line) m_line->selectAll();
    else if (m_plain) m_plain->selectAll();
    // Reported as used, so the widget does not handle the same key a second time.
    return true;
}

// Takes the widget's text into m_text and raises Change if it differs. It is reached from the
// widget's textChanged signal when the user types and directly from setText; m_setting tells the
// two apart.
void TextBox::edited()
{
    if (m_quiet) return;
    QString now = m_line ? m_line->text() : m_plain->toPlainText();
    if (m_plain) {
        // The plain-text editor has no length limit of its own, so the surplus is cut here after
        // the fact. A line break counts as one character at this point, because the conversion to
        // "\r\n" comes later. Writing back moves the caret to the start, hence the move to the
        // end.
        if (m_maxLength > 0 && now.size() > m_maxLength) {
            Quiet q(m_quiet);
            now.truncate(m_maxLength);
            m_plain->setPlainText(now);
            m_plain->moveCursor(QTextCursor::End);
        }
        now.replace('\n', QLatin1String("\r\n"));
    }
    if (now == m_text) return;
    m_text = now;
    // Beyond the permitted depth the new text is still stored, but Change is not raised again,
    // which ends a handler that keeps altering its own box.
    if (Change && m_depth < MaxChangeDepth) {
        const bool typed = !m_setting;
        if (typed)
            if (Form *f = parentForm()) f->noteUserEdit();
        ++m_depth;
        // Counts the Change calls that stem from typing; keepsTypedFigure looks at this to know
        // that a setText comes from within such a handler.
        if (typed) ++m_typedDepth;
        Change();
        if (typed) --m_typedDepth;
        --m_depth;
    }
}

namespace {
// A figure as a box holds it while it is typed: digits, at most one point, a sign in front.
bool isFigureText(const QString &text)
{
    // Digits are optional, so "", "-", "." and "12." all pass, being steps on the way to a number;
    // "1,5" and "1e3" do not.
    static const QRegularExpression figure(QStringLiteral("^\\s*[-+]?[0-9]*(\\.[0-9]*)?\\s*$"));
    return figure.match(text).hasMatch();
}
} // namespace

bool TextBox::keepsTypedFigure(const QString &text) const
{
    // A handler of the user's own keystroke writing back the figure typed so far, in another form
    // ("12." as "12", "" as "0"): the text stays as typed, or the point and the cursor would be lost.
    return m_typedDepth > 0 && isFigureText(m_text) && isFigureText(text) && rt::Val(m_text) == rt::Val(text);
}

// Writes the text with the widget's signals silenced, then calls edited() once, which reads back
// what the widget really took. With a maximum length of 3, "12345" leaves "123" in m_text, and
// Change is raised once at most by this call itself.
void TextBox::setText(const QString &text)
{
    if (text != m_text && keepsTypedFigure(text)) return;
    // The old value is restored at the end, because a Change handler may call setText again while
    // an outer call is still running.
    const bool wasSetting = m_setting;
    m_setting = true;
    bool written = false;
    {
        Quiet q(m_quiet);
        // The same text again leaves the box as it is, unless the caret or a selection would
        // move: laying a line out anew is most of what clearing a screen of boxes costs. The
        // box's own text is what edited() last took from it.
        if (m_line) {
            if (text != m_text || m_line->hasSelectedText() || m_line->cursorPosition() != text.size()
                || m_line->isModified()) {
                m_line->setText(text);
                written = true;
            }
        } else {
            // Writing a text leaves the caret at the start in this editor but at the end in the
            // line edit, so the test for a caret that would move differs between the two branches.
            const QTextCursor cursor = m_plain->textCursor();
            if (text != m_text || cursor.hasSelection() || cursor.position() != 0 || m_plain->document()->isModified()) {
                m_plain->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
                written = true;
            }
        }
    }
    m_quiet = false;
    // A box left as it was holds m_text already: nothing changed, no Change.
    if (written)
        edited();
    m_setting = wasSetting;
}

// Zero or less means no limit, for which the line edit gets its own default of 32767. Like the
// other settings, the value is kept in a member so that build() can apply it to a new widget. A
// multi-line box is cut at its next change, in edited().
void TextBox::setMaxLength(int length)
{
    m_maxLength = length;
    if (m_line) m_line->setMaxLength(length > 0 ? length : 32767);
}

// What counts is whether the string is empty: any character switches to password display, and Qt's
// style chooses the mask that is drawn.
void TextBox::setPasswordChar(const QString &c)
{
    m_passwordChar = c;
    if (m_line) m_line->setEchoMode(c.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::setLocked(bool locked)
{
    m_locked = locked;
    if (m_line) m_line->setReadOnly(locked);
    if (m_plain) m_plain->setReadOnly(locked);
}

void TextBox::setMultiLine(bool multi)
{
    if (multi == m_multiLine) return;
    m_multiLine = multi;
    build();
}

void TextBox::setAlignment(int a)
{
    m_alignment = a;
    if (m_line) m_line->setAlignment(textAlignment(a));
}

// QLineEdit gives -1 as selection start when nothing is selected, so the caret position stands in
// for it.
int TextBox::SelStart() const
{
    if (m_line) return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    return m_plain->textCursor().selectionStart();
}

// Placing the caret drops any selection, so the start has to be set before the length.
void TextBox::setSelStart(int pos)
{
    if (m_line) m_line->setCursorPosition(pos);
    else {
        QTextCursor c = m_plain->textCursor();
        c.setPosition(qMin(pos, m_plain->toPlainText().size()));
        m_plain->setTextCursor(c);
    }
}

int TextBox::SelLength() const
{
    if (m_line) return m_line->selectedText().size();
    return m_plain->textCursor().selectedText().size();
}

// Selects from the current start. In the plain-text editor the first setPosition drops the anchor
// at the start and the second drags the caret away from it; the end is held to the text's length,
// since a position past it would be refused.
void TextBox::setSelLength(int length)
{
    const int start = SelStart();
    if (m_line) m_line->setSelection(start, length);
    else {
        QTextCursor c = m_plain->textCursor();
        c.setPosition(start);
        c.setPosition(qMin(start + length, m_plain->toPlainText().size()), QTextCursor::KeepAnchor);
        m_plain->setTextCursor(c);
    }
}

QString TextBox::SelText() const
{
    return m_line ? m_line->selectedText() : m_plain->textCursor().selectedText();
}

// ---- ComboBox

// The texts of a combo's list in one string list: a whole list goes in as one insertion, shared
// with the list it came from, where the standard model makes an item object for every text (a find
// list holds tens of thousands of numbers).
class ComboList : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_texts.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_texts.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_texts.at(index.row());
    }

    // QComboBox::setItemText arrives here with the edit role. Display and edit role share one
    // string, so both are reported as changed.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || index.row() >= m_texts.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return false;
        m_texts[index.row()] = value.toString();
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
    }

    bool insertRows(int row, int count, const QModelIndex &parent = {}) override
    {
        if (parent.isValid() || row < 0 || row > m_texts.size() || count <= 0)
            return false;
        beginInsertRows({}, row, row + count - 1);
        m_texts.insert(row, count, QString());
        endInsertRows();
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex &parent = {}) override
    {
        if (parent.isValid() || row < 0 || count <= 0 || row + count > m_texts.size())
            return false;
        beginRemoveRows({}, row, row + count - 1);
        // Because row + count may not exceed the size, a count equal to the size means that row is
        // 0 and everything goes.
        if (count == m_texts.size())
            m_texts = QStringList();   // a list shared with another is let go, not copied first
        else
            m_texts.remove(row, count);
        endRemoveRows();
        return true;
    }

    // The texts at `row`, in one insertion.
    void insertTexts(int row, const QStringList &texts)
    {
        if (texts.isEmpty())
            return;
        beginInsertRows({}, row, row + int(texts.size()) - 1);
        if (m_texts.isEmpty())
            m_texts = texts;   // shared, not copied
        else if (row == m_texts.size())
            m_texts.append(texts);
        else
            for (qsizetype i = 0; i < texts.size(); ++i)
                m_texts.insert(row + i, texts.at(i));
        endInsertRows();
    }

    const QStringList &texts() const { return m_texts; }

private:
    QStringList m_texts;
};

namespace {
// A combo box whose list is brought up to date just before it opens.
class RefreshingCombo : public QComboBox {
public:
    // Overriding showPopup also catches the user opening the list with the mouse or a key, which
    // does not pass through DropDown().
    RefreshingCombo(QWidget *parent, std::function<void()> beforePopup) : QComboBox(parent), m_before(std::move(beforePopup)) {}
    void showPopup() override
    {
        if (m_before) m_before();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_before;
};
} // namespace

ComboBox::ComboBox(QWidget *parent) : Control(parent)
{
    // The order matters: the model is replaced first, and setEditable creates the line edit that
    // is used below. Qt's own completer is turned off because textEdited() completes the text
    // itself, and NoInsert keeps Enter from adding typed text to the list.
    m_combo = new RefreshingCombo(this, [this] { refreshList(); });
    m_items = new ComboList(m_combo);
    m_combo->setModel(m_items);   // the standard model it made goes
    m_combo->setEditable(true);
    layOutUnshaped(m_combo);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setCompleter(nullptr);
    m_combo->setMaxVisibleItems(12);
    setInner(m_combo);
    connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, [this] { textEdited(); });
    connect(m_combo, &QComboBox::activated, this, &ComboBox::picked);
}

// The combo stays editable in every style; pick-only and locked both come down to a read-only line
// edit, which is why setLocked also goes through here.
void ComboBox::setStyle(int style)
{
    m_style = style;
    m_combo->lineEdit()->setReadOnly(style == vbComboDropdownList || m_locked);
}

void ComboBox::setAutoComplete(bool on) { m_autoComplete = on; }

void ComboBox::setLocked(bool locked)
{
    m_locked = locked;
    setStyle(m_style);
}

QString ComboBox::Text() const { return m_text; }

// Takes over what the user typed, completes it from the list where asked to, then updates the
// index and raises Change.
void ComboBox::textEdited()
{
    if (m_quiet) return;
    QLineEdit *edit = m_combo->lineEdit();
    QString now = edit->text();
    // Completes only when characters were added at the end: the new text must be longer than the
    // old one and begin with it. Otherwise Backspace would bring back at once what it had just
    // deleted.
    if (m_autoComplete && !now.isEmpty() && edit->cursorPosition() == now.size() && now.size() > m_text.size()
        && now.startsWith(m_text, Qt::CaseInsensitive)) {
        const int found = m_combo->findText(now, Qt::MatchStartsWith);
        if (found >= 0) {
            const QString full = m_combo->itemText(found);
            Quiet q(m_quiet);
            edit->setText(full);
            // The completed part is left selected, so the next key replaces it. Typing "1" into an
            // empty box with "1250" in the list shows "1250" with "250" selected.
            edit->setSelection(now.size(), full.size() - now.size());
            now = full;
        }
    }
    if (now == m_text) return;
    m_text = now;
    if (Form *f = parentForm()) f->noteUserEdit();
    // The text may equal an entry without having been picked; the index follows it, or becomes -1
    // when no entry matches exactly, case included.
    m_index = m_combo->findText(now, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (Change && m_depth < MaxChangeDepth) {
        ++m_depth;
        Change();
        --m_depth;
    }
}

// Qt sends activated for a choice by the user, even of the entry already current, so picking the
// same entry again raises Click again. Change is not raised for a pick.
void ComboBox::picked(int index)
{
    if (m_quiet || index < 0) return;
    m_index = index;
    m_text = m_combo->itemText(index);
    if (Form *f = parentForm()) f->noteUserEdit();
    raiseClick();
}

// Sets text and index together. In the pick-only style a text found in the list counts as a pick
// and raises Click if the index moved; in all other cases Change is raised.
void ComboBox::setText(const QString &text)
{
    if (text == m_text) return;
    const int found = m_combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    {
        Quiet q(m_quiet);
        // Setting the current index overwrites the line edit with the entry's text, or clears it
        // for -1, so the wanted text must be written after it.
        m_combo->setCurrentIndex(found);
        m_combo->lineEdit()->setText(text);
    }
    m_text = text;
    const bool indexChanged = found != m_index;
    m_index = found;
    if (m_style == vbComboDropdownList && found >= 0) {
        if (indexChanged) raiseClick();
        return;
    }
    if (Change && m_depth < MaxChangeDepth) {
        ++m_depth;
        Change();
        --m_depth;
    }
}

// An index below 0 or past the end appends. m_itemData gets a zero at the same place, as its
// elements must stay in step with the list's rows.
void ComboBox::AddItem(const QString &item, int index)
{
    Quiet q(m_quiet);
    const int at = index < 0 || index > m_combo->count() ? m_combo->count() : index;
    m_items->insertTexts(at, {item});
    m_itemData.insert(m_itemData.begin() + at, 0);
    // The picked entry moves down when something goes in at or above it: with index 2, inserting
    // at 1 makes it 3.
    if (m_index >= at) ++m_index;
    m_newIndex = at;
    // Inserting must not pick anything: the box keeps its text and index.
    m_combo->setCurrentIndex(m_index);
    m_combo->lineEdit()->setText(m_text);
}

void ComboBox::AddItems(const QStringList &items)
{
    if (items.isEmpty())
        return;
    Quiet q(m_quiet);
    m_items->insertTexts(m_combo->count(), items);
    m_itemData.resize(m_itemData.size() + std::size_t(items.size()), 0);
    m_newIndex = m_combo->count() - 1;
    m_combo->setCurrentIndex(m_index);
    m_combo->lineEdit()->setText(m_text);
}

// Removing the picked entry sets the index to -1 but leaves its text in the box; an entry below
// the removed one moves up by one. No event is raised.
void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= m_combo->count()) return;
    Quiet q(m_quiet);
    m_combo->removeItem(index);
    m_itemData.erase(m_itemData.begin() + index);
    if (m_index == index) m_index = -1;
    else if (m_index > index) --m_index;
    m_combo->setCurrentIndex(m_index);
    m_combo->lineEdit()->setText(m_text);
}

// The source fills a list and returns false when it has nothing to offer. The present row count is
// noted as a stamp: once AddItem or RemoveItem has made the count differ, refreshList() leaves the
// list alone.
void ComboBox::setListSource(std::function<bool(QStringList &)> source)
{
    m_source = std::move(source);
    m_sourceCount = m_source ? m_combo->count() : -1;
}

// Replaces the list with the source's while the typed text stays, and looks the index up again by
// that text. Item data goes back to zero. An unchanged list returns early, so opening it costs no
// rebuilding.
void ComboBox::refreshList()
{
    if (!m_source || m_combo->count() != m_sourceCount) return;
    QStringList items;
    if (!m_source(items)) return;
    if (items == m_items->texts()) return;
    Quiet q(m_quiet);
    m_combo->clear();
    m_items->insertTexts(0, items);
    m_itemData.assign(std::size_t(items.size()), 0);
    m_index = m_combo->findText(m_text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    m_combo->setCurrentIndex(m_index);
    m_combo->lineEdit()->setText(m_text);
    m_sourceCount = m_combo->count();
}

// Has the effect of Clear() followed by AddItems(), but leaves the rows in place when the same
// list comes again. Rows with item data are not kept, since a fresh list starts with zeros.
void ComboBox::setItems(const QStringList &items)
{
    const bool kept = items == m_items->texts() &&
                      std::all_of(m_itemData.begin(), m_itemData.end(), [](long data) { return data == 0; });
    if (!kept) {
        Clear();
        AddItems(items);
        return;
    }
    // The short way must also drop the source and the pick, as Clear() does on the long way.
    m_source = nullptr;
    m_sourceCount = -1;
    {
        Quiet q(m_quiet);
        m_index = -1;
        m_combo->setCurrentIndex(-1);
    }
    if (!m_text.isEmpty()) setText(QString());
    if (!items.isEmpty()) m_newIndex = m_combo->count() - 1;
}

void ComboBox::Clear()
{
    m_source = nullptr;
    m_sourceCount = -1;
    {
        Quiet q(m_quiet);
        m_combo->clear();
        m_itemData.clear();
        m_index = -1;
    }
    // Done after the silent part, so that emptying the text raises Change like any other setText;
    // a box already empty raises nothing.
    if (!m_text.isEmpty()) setText(QString());
}

int ComboBox::ListCount() const { return m_combo->count(); }
QString ComboBox::List(int index) const { return m_combo->itemText(index); }
QStringList ComboBox::items() const { return m_items->texts(); }

void ComboBox::setList(int index, const QString &text)
{
    if (index >= 0 && index < m_combo->count()) m_combo->setItemText(index, text);
}

int ComboBox::ListIndex() const { return m_index; }

// Setting the index it already has does nothing and raises no Click. An index of -1 drops the pick
// and empties the text, and that does raise Click.
void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= m_combo->count() || index == m_index) return;
    {
        Quiet q(m_quiet);
        m_combo->setCurrentIndex(index);
        m_text = index >= 0 ? m_combo->itemText(index) : QString();
        m_combo->lineEdit()->setText(m_text);
    }
    m_index = index;
    raiseClick();
}

long ComboBox::ItemData(int index) const
{
    return index >= 0 && index < int(m_itemData.size()) ? m_itemData[index] : 0;
}

void ComboBox::setItemData(int index, long value)
{
    if (index >= 0 && index < int(m_itemData.size())) m_itemData[index] = value;
}

void ComboBox::DropDown()
{
    // Refreshed before the count is tested, or a list that its source has yet to fill would not
    // open.
    refreshList();
    if (m_combo->count()) m_combo->showPopup();
}
bool ComboBox::isDroppedDown() const { return m_combo->view() && m_combo->view()->isVisible(); }

bool ComboBox::handleKey(QKeyEvent *e)
{
    if (!m_resending && e->matches(QKeySequence::SelectAll) && m_style != vbComboDropdownList) {
        // As in a text box: the handlers see the key, the typed text is selected.
        QPointer<ComboBox> guard(this);
        Control::handleKey(e);
        if (guard) m_combo->lineEdit()->selectAll();
        return true;
    }
    if (Control::handleKey(e)) return true;
    if (m_style == vbComboDropdownList && !m_locked) {
        // Pick-only: a typed letter picks the next entry starting with it.
        const int a = keyAsciiOf(e);
        // Codes up to 32 are control characters and the space, which go on to the widget.
        if (a > 32) {
            const QString c(QChar(a).toUpper());
            const int n = m_combo->count();
            for (int step = 1; step <= n; ++step) {
                // Starts after the current entry and wraps round, so repeating a letter walks
                // through its entries. With index -1 and 5 entries the first try is (-1 + 1 + 5) %
                // 5 = 0; the last step comes back to the current entry, which setListIndex
                // ignores. An empty list never enters the loop.
                const int i = (m_index + step + n) % n;
                if (m_combo->itemText(i).startsWith(c, Qt::CaseInsensitive)) {
                    setListIndex(i);
                    break;
                }
            }
            return true;
        }
    }
    return false;
}

// ---- ListBox

ListBox::ListBox(QWidget *parent) : Control(parent)
{
    m_list = new QListWidget(this);
    setInner(m_list);
    // Moves by mouse or keyboard arrive here; changes made by the methods below are silenced and
    // raise Click themselves where one is due.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_quiet || row == m_index) return;
        m_index = row;
        raiseClick();
    });
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (m_quiet) return;
        const int row = m_list->row(item);
        if (ItemCheck) ItemCheck(row);
    });
}

// Gives the entries already in the list an unticked box, which also clears existing ticks; entries
// added later get theirs in AddItem.
void ListBox::setStyle(int style)
{
    m_style = style;
    Quiet q(m_quiet);
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *it = m_list->item(i);
        if (style == vbListBoxCheckbox) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
    }
}

void ListBox::AddItem(const QString &item, int index)
{
    Quiet q(m_quiet);
    const int at = index < 0 || index > m_list->count() ? m_list->count() : index;
    auto *it = new QListWidgetItem(item);
    if (m_style == vbListBoxCheckbox) {
        // Set before the item joins the list, when it cannot yet send itemChanged.
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    m_list->insertItem(at, it);
    m_itemData.insert(m_itemData.begin() + at, 0);
    if (m_index >= at) ++m_index;
    m_newIndex = at;
    // Inserting can shift or set the widget's current row, so it is set back to the index kept
    // here.
    m_list->setCurrentRow(m_index);
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= m_list->count()) return;
    Quiet q(m_quiet);
    // takeItem hands ownership to the caller, so the item must be deleted here.
    delete m_list->takeItem(index);
    m_itemData.erase(m_itemData.begin() + index);
    if (m_index == index) m_index = -1;
    else if (m_index > index) --m_index;
    m_list->setCurrentRow(m_index);
}

void ListBox::Clear()
{
    Quiet q(m_quiet);
    m_list->clear();
    m_itemData.clear();
    m_index = -1;
}

int ListBox::ListCount() const { return m_list->count(); }
QString ListBox::List(int index) const { auto *it = m_list->item(index); return it ? it->text() : QString(); }
int ListBox::ListIndex() const { return m_index; }

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= m_list->count() || index == m_index) return;
    {
        Quiet q(m_quiet);
        m_list->setCurrentRow(index);
        if (index < 0) m_list->clearSelection();
    }
    m_index = index;
    raiseClick();
}

// With nothing picked the index is -1, for which the widget has no item, and List() returns an
// empty string.
QString ListBox::Text() const { return List(m_index); }

// In the checkbox style the tick counts, in the others the highlight; setSelected and SelCount
// follow the same rule.
bool ListBox::Selected(int index) const
{
    auto *it = m_list->item(index);
    if (!it) return false;
    return m_style == vbListBoxCheckbox ? it->checkState() == Qt::Checked : it->isSelected();
}

void ListBox::setSelected(int index, bool selected)
{
    auto *it = m_list->item(index);
    if (!it) return;
    Quiet q(m_quiet);
    if (m_style == vbListBoxCheckbox) it->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    else it->setSelected(selected);
}

long ListBox::ItemData(int index) const
{
    return index >= 0 && index < int(m_itemData.size()) ? m_itemData[index] : 0;
}

void ListBox::setItemData(int index, long value)
{
    if (index >= 0 && index < int(m_itemData.size())) m_itemData[index] = value;
}

int ListBox::SelCount() const
{
    int n = 0;
    for (int i = 0; i < m_list->count(); ++i) n += Selected(i) ? 1 : 0;
    return n;
}

// ---- CommandButton

CommandButton::CommandButton(QWidget *parent) : Control(parent)
{
    m_button = new QToolButton(this);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Tool buttons take focus from Tab alone by default; this adds focus by click.
    m_button->setFocusPolicy(Qt::StrongFocus);
    setInner(m_button);
    connect(m_button, &QToolButton::clicked, this, [this] { raiseClick(); });
}

void CommandButton::setCaption(const QString &caption)
{
    m_caption = caption;
    m_button->setText(caption);
    updateLook();
}

namespace {
// The file a button's picture was read from, kept on the inner button.
const char *const PicturePathProperty = "tavrinPicturePath";
} // namespace

void CommandButton::setPicture(const QString &path)
{
    // A toolbar puts its pictures back at each change of mode: the same file is not read again.
    if (!path.isEmpty() && m_button->property(PicturePathProperty).toString() == path)
        return;
    // The overload for a pixmap clears the remembered path, so the path has to be stored after
    // this call. It is stored even if nothing could be loaded, so the same name is not tried
    // again.
    setPicture(LoadPicture(path));
    m_button->setProperty(PicturePathProperty, path);
}

void CommandButton::setPicture(const QPixmap &picture)
{
    m_button->setProperty(PicturePathProperty, QVariant());
    m_picture = picture;
    m_button->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    updateLook();
}

void CommandButton::updateLook()
{
    if (m_picture.isNull()) {
        m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    m_button->setToolButtonStyle(m_caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    // Leaves 8 pixels around the icon, and 24 in height when a caption stands under it, but allows
    // at least 8 by 8. The picture is not enlarged. On a 60 by 50 button with a caption the limit
    // is 52 by 26, so a 32 by 32 picture gets an icon size of 32 by 26.
    const QSize cap = rect().size() - QSize(8, m_caption.isEmpty() ? 8 : 24);
    m_button->setIconSize(m_picture.size().boundedTo(cap.expandedTo(QSize(8, 8))));
}

bool CommandButton::Default() const { Form *f = parentForm(); return f && f->defaultButton() == this; }
bool CommandButton::Cancel() const { Form *f = parentForm(); return f && f->cancelButton() == this; }

// The form holds which button is the default, so naming a new one replaces the old. Turning it off
// clears the form's entry only if it is this button, or another button would lose its place.
// setCancel works the same way.
void CommandButton::setDefault(bool on)
{
    if (Form *f = parentForm()) {
        if (on) f->setDefaultButton(this);
        else if (f->defaultButton() == this) f->setDefaultButton(nullptr);
    }
}

void CommandButton::setCancel(bool on)
{
    if (Form *f = parentForm()) {
        if (on) f->setCancelButton(this);
        else if (f->cancelButton() == this) f->setCancelButton(nullptr);
    }
}

void CommandButton::setValue(bool press) { if (press) raiseClick(); }

Control *CommandButton::buttonForKey(const QKeyEvent *e) const
{
    // On a window with a default button, Enter presses the focused button instead.
    if (keyCodeOf(e) == vbKeyReturn) {
        Form *f = parentForm();
        // Null lets Enter go through the ordinary key events, and handleKey presses the button
        // afterwards unless a handler used the key up.
        return f && f->keyButton(vbKeyReturn) ? const_cast<CommandButton *>(this) : nullptr;
    }
    return Control::buttonForKey(e);
}

bool CommandButton::handleKey(QKeyEvent *e)
{
    if (Control::handleKey(e)) return true;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        raiseClick();
        return true;
    }
    return false;
}

// ---- OptionButton

OptionButton::OptionButton(QWidget *parent) : Control(parent)
{
    m_radio = new QRadioButton(this);
    // Exclusion is done in setValue among the sibling controls, since each radio sits alone inside
    // its own control.
    m_radio->setAutoExclusive(false);
    setInner(m_radio);
    connect(m_radio, &QRadioButton::clicked, this, [this] {
        // Without Qt's exclusion, clicking an option that is set would switch the radio off. It is
        // switched back on, and no Click is raised as nothing changed.
        if (m_value) {
            QSignalBlocker b(m_radio);
            m_radio->setChecked(true);
            return;
        }
        setValue(true);
    });
}

QString OptionButton::Caption() const { return m_radio->text(); }

void OptionButton::setCaption(const QString &caption)
{
    m_radio->setText(caption);
    applyGeometry();
}

// Widens the control to the caption's natural width at the designed height. The text starts at the
// left, which tells grownInto which side to prefer.
QRect OptionButton::fittedGeometry(const QRect &designed) const
{
    if (!m_radio || m_radio->text().isEmpty()) return designed;
    return grownInto(designed, m_radio->sizeHint().width(), designed.height(), Qt::AlignLeft);
}

void OptionButton::changeEvent(QEvent *e)
{
    Control::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_radio) applyGeometry();
}

void OptionButton::showEvent(QShowEvent *e)
{
    Control::showEvent(e);
    // Placed again on showing because the free room depends on the neighbours, which may have been
    // positioned after this control's caption was set.
    applyGeometry();
}

// Setting an option clears the others directly under the same parent, so options in different
// frames form separate groups. Only switching on raises Click; the options cleared here raise
// none, and they are cleared before it so the handler sees a single one set.
void OptionButton::setValue(bool on)
{
    if (on == m_value) {
        QSignalBlocker b(m_radio);
        m_radio->setChecked(on);
        return;
    }
    m_value = on;
    {
        QSignalBlocker b(m_radio);
        m_radio->setChecked(on);
    }
    if (!on) return;
    if (QWidget *p = parentWidget()) {
        for (auto *other : p->findChildren<OptionButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != this && other->m_value) {
                other->m_value = false;
                QSignalBlocker b(other->m_radio);
                other->m_radio->setChecked(false);
            }
        }
    }
    raiseClick();
}

// ---- CheckBox

CheckBox::CheckBox(QWidget *parent) : Control(parent)
{
    m_check = new QCheckBox(this);
    setInner(m_check);
    connect(m_check, &QCheckBox::clicked, this, [this](bool checked) {
        // A click on a grayed box moves it on to checked; with the third state then switched off,
        // further clicks go between checked and unchecked, and gray comes back through setValue
        // alone.
        m_check->setTristate(false);
        m_value = checked ? vbChecked : vbUnchecked;
        raiseClick();
    });
}

QString CheckBox::Caption() const { return m_check->text(); }

void CheckBox::setCaption(const QString &caption)
{
    m_check->setText(caption);
    applyGeometry();
}

QRect CheckBox::fittedGeometry(const QRect &designed) const
{
    if (!m_check || m_check->text().isEmpty()) return designed;
    return grownInto(designed, m_check->sizeHint().width(), designed.height(), Qt::AlignLeft);
}

void CheckBox::changeEvent(QEvent *e)
{
    Control::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_check) applyGeometry();
}

void CheckBox::showEvent(QShowEvent *e)
{
    Control::showEvent(e);
    applyGeometry();
}

// Raises Click for a change made by code as well, but not when the value stays the same. The
// signal blocker keeps the widget quiet meanwhile.
void CheckBox::setValue(int value)
{
    if (value == m_value) return;
    m_value = value;
    {
        QSignalBlocker b(m_check);
        m_check->setTristate(value == vbGrayed);
        m_check->setCheckState(value == vbChecked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    raiseClick();
}

// ---- Frame

Frame::Frame(QWidget *parent) : Control(parent)
{
    m_box = new QGroupBox(this);
    setInner(m_box);
    // A frame just holds other controls: the group box refuses the focus, and no proxy passes it
    // on.
    m_box->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(nullptr);
}

QString Frame::Caption() const { return m_box->title(); }
void Frame::setCaption(const QString &caption) { m_box->setTitle(caption); }
void Frame::setBorderStyle(int style) { m_box->setFlat(style == 0); }
QWidget *Frame::containerWidget() { return m_box; }

// ---- Label

Label::Label(QWidget *parent) : Control(parent)
{
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps Qt from reading a caption with "<" in it as markup.
    m_label->setTextFormat(Qt::PlainText);
    setInner(m_label);
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    m_label->setText(captionText(caption));
    applyGeometry();
}

void Label::setAlignment(int a)
{
    Qt::Alignment h = a == vbRightJustify ? Qt::AlignRight : a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    m_label->setAlignment(h | Qt::AlignTop);
    applyGeometry();
}

void Label::setWordWrap(bool on)
{
    m_label->setWordWrap(on);
    applyGeometry();
}

// Keeps the design if the text fits. Otherwise it tries a wider rectangle, and for a wrapping
// label without enough room beside it, a taller one using the room above and below.
QRect Label::fittedGeometry(const QRect &designed) const
{
    if (!m_label) return designed;
    const QString text = m_label->text();
    if (text.isEmpty() || designed.width() <= 0) return designed;
    const QFontMetrics fm(m_label->font());
    // Wrapping breaks between words only: a word wider than the label is cut whatever its height.
    int widestLine = 0, widestWord = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        widestLine = qMax(widestLine, fm.horizontalAdvance(line));
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widestWord = qMax(widestWord, fm.horizontalAdvance(word));
    }
    const bool wraps = m_label->wordWrap();
    // A wrapping label needs room for its longest word, one that does not wrap for its longest
    // line; the height at that width must not exceed the design's.
    auto fits = [&](int w) {
        return (wraps ? widestWord : widestLine) <= w && m_label->heightForWidth(w) <= designed.height();
    };
    if (fits(designed.width())) return designed;
    // One line wide, unless the design holds several lines and a narrower width lets them fit.
    const int oneLine = widestLine + 1;
    int width = designed.width();
    // A design at least two text lines high is widened in steps of 4 pixels until the wrapped text
    // fits or one line would do. From 100 with a line of 150, the steps may run to 152, and the
    // next statement brings that back to 151.
    if (wraps && designed.height() >= 2 * fm.height()) {
        while (width < oneLine && !fits(width)) width += 4;
        width = qMin(width, qMax(oneLine, designed.width()));
    } else {
        width = qMax(width, oneLine);
    }
    const int height = qMax(designed.height(), m_label->heightForWidth(width));
    const QRect grown = grownInto(designed, width, height, m_label->alignment());
    if (!wraps) return grown;
    const QMargins beside = freeRoom(designed, designed);
    // The growth is compared with the free room on both sides together: growing by 60 with 10 free
    // on the left and 20 on the right does not fit, so the label is wrapped instead.
    if (beside.left() + beside.right() >= grown.width() - designed.width()) return grown;
    // No room for one line beside it: wrapped in the room beside it (the side its text starts
    // from kept where it can), its lines take the room above and below it, half each where they can.
    const Qt::Alignment from = m_label->alignment();
    // Right-aligned text takes the room on its left and left-aligned text that on its right;
    // centred text first tries its designed width, so as to stay centred.
    const QRect oneSide = from & Qt::AlignRight ? designed.adjusted(-beside.left(), 0, 0, 0)
                          : from & Qt::AlignHCenter ? designed
                                                    : designed.adjusted(0, 0, beside.right(), 0);
    for (const QRect &span : {oneSide, designed.adjusted(-beside.left(), 0, beside.right(), 0)}) {
        if (widestWord > span.width()) continue;
        const int taller = m_label->heightForWidth(span.width()) - designed.height();
        const QMargins around = freeRoom(span, designed);
        if (taller > around.top() + around.bottom()) continue;
        // Half the extra height goes up as far as there is room, the rest down, and what does not
        // fit below goes up after all. With 32 extra, 10 free above and 40 below, it takes 10 up
        // and 22 down. The test above ensures that both parts fit.
        const int down = qMin(taller - qMin(taller / 2, around.top()), around.bottom());
        return span.adjusted(0, -(taller - down), 0, down);
    }
    // Neither span had the room, so the one-line shape is used after all, even if it covers a
    // neighbour.
    return grown;
}

void Label::changeEvent(QEvent *e)
{
    Control::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_label) applyGeometry();
}

void Label::showEvent(QShowEvent *e)
{
    Control::showEvent(e);
    applyGeometry();
}
// Style 1 fills the background; any other value lets the container show through.
void Label::setBackStyle(int style) { m_label->setAutoFillBackground(style == 1); }

// ---- PictureBox

PictureBox::PictureBox(QWidget *parent) : Control(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QString &path) { setPicture(LoadPicture(path)); }
void PictureBox::setPicture(const QPixmap &picture) { m_picture = picture; update(); }
void PictureBox::setBorderStyle(int style) { m_border = style; update(); }
void PictureBox::Cls() { m_picture = QPixmap(); update(); }

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // 0xFFFFFFFF marks a colour that was never set, in which case nothing is filled.
    if (BackColor() != 0xFFFFFFFFu) p.fillRect(rect(), rt::oleColor(BackColor()));
    if (!m_picture.isNull()) p.drawPixmap(0, 0, m_picture);
    if (m_border) {
        p.setPen(palette().color(QPalette::Mid));
        // An outline one pixel wide is drawn one pixel beyond the rectangle's right and bottom
        // edge, so those are pulled in to stay visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---- Image

Image::Image(QWidget *parent) : Control(parent) { setFocusPolicy(Qt::NoFocus); }

void Image::setPicture(const QString &path) { setPicture(LoadPicture(path)); }
void Image::setPicture(const QPixmap &picture) { m_picture = picture; update(); }
void Image::setStretch(bool on) { m_stretch = on; update(); }

void Image::paintEvent(QPaintEvent *)
{
    // Without a picture nothing is drawn and whatever lies behind shows through. Stretching fills
    // the control in both directions without keeping the proportions.
    if (m_picture.isNull()) return;
    QPainter p(this);
    if (m_stretch) p.drawPixmap(rect(), m_picture);
    else p.drawPixmap(0, 0, m_picture);
}

// ---- Line

Line::Line(QWidget *parent) : Control(parent)
{
    // The control covers the whole rectangle around the line, so clicks must pass through to what
    // lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::place()
{
    // The pen's width is added to both sides, or a level or upright line would have a height or
    // width of zero and not be seen.
    const double pad = pxToTwips(m_borderWidth);
    Move(qMin(m_x1, m_x2), qMin(m_y1, m_y2), qAbs(m_x2 - m_x1) + pad, qAbs(m_y2 - m_y1) + pad);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(rt::oleColor(m_colour), m_borderWidth));
    // Points are taken relative to the upper left corner but keep their own ends, so the slope
    // survives: from (300, 900) to (900, 300) the line runs from (0, 600) to (600, 0) in twips
    // within the control.
    const double ox = qMin(m_x1, m_x2), oy = qMin(m_y1, m_y2);
    p.drawLine(QPoint(twipsToPx(m_x1 - ox), twipsToPx(m_y1 - oy)), QPoint(twipsToPx(m_x2 - ox), twipsToPx(m_y2 - oy)));
}

// ---- Timer

Timer::Timer(QWidget *parent) : Control(parent)
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &Timer::fire);
    setFixedSize(0, 0);
    hide();
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    sync();
}

bool Timer::isRunning() const { return m_timer->isActive(); }

void Timer::fire()
{
    runHandler([this] {
        if (Elapsed) Elapsed();
    });
}

void Timer::changeEvent(QEvent *e)
{
    Control::changeEvent(e);
    // Enabled is set through QWidget's setEnabled, so this event is where the timer learns of it.
    if (e->type() == QEvent::EnabledChange) sync();
}

// Runs the timer only while it is enabled and its interval is above zero. Starting a running timer
// begins the wait anew, so setting the same interval again also postpones the next tick. Enabled()
// reads the control's own setting, so a disabled container does not stop it.
void Timer::sync()
{
    if (Enabled() && m_interval > 0) m_timer->start(m_interval);
    else m_timer->stop();
}

} // namespace forms

/*
 * Builds a launcher window from a table and carries out the action behind each of its entries.
 * CreateControls turns the table's menus, panels and buttons into controls and gives the clickable
 * ones a handler that calls runEntry with a pointer to the entry's action. Those pointers lead
 * into m_table, so its entries must neither move nor change while the controls live. runEntry
 * closes the window, switches the panel or opens a screen, which it may then preset, fill from a
 * ledger lookup and send a method call. Values for the opened screen also travel through the run
 * state.
 */
#include "app/launchers/launcher.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/moduleaccess.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QLinearGradient>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace launchers {

namespace {

constexpr double Margin = 240, ColumnGap = 240, RowGap = 120;
constexpr double PanelTop = 300;                    // room for the frame's caption
// Also the mark by which CreateControls picks the buttons that change colour with the focus.
constexpr std::uint32_t PanelColour = 0xC0DCE3u;
constexpr std::uint32_t HighlightColour = 0x8000000Du;  // the system highlight colour
constexpr std::uint32_t ExciseBackColour = 0xE8D8C8u;
// Marks a button that keeps the colour it was created with.
constexpr std::uint32_t NoColour = 0xFFFFFFFFu;

// The launchers' background: drawn once, 1440 by 900 pixels.
QPixmap drawBackground(QColor top, QColor bottom, QColor line)
{
    QPixmap picture(1440, 900);
    QPainter p(&picture);
    QLinearGradient fill(0, 0, 0, 900);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(picture.rect(), fill);
    p.setPen(QPen(line, 1));
    // Each line rises 900 pixels to the right over the full height, so the first must start at
    // -900 to end in the top left corner. Starting at 0 would leave the upper left half of that
    // square without lines.
    for (int x = -900; x < 1440; x += 48)
        p.drawLine(x, 900, x + 900, 0);
    return picture;
}

// Never destroyed: a pixmap must not outlive the application, which goes before the statics.
const QPixmap &sharedPicture()
{
    static const QPixmap &picture = *new QPixmap(
        drawBackground(QColor(0xF4, 0xEE, 0xDC), QColor(0xC8, 0xD6, 0xE4), QColor(255, 255, 255, 60)));
    return picture;
}

const QPixmap &crmPicture()
{
    static const QPixmap &picture = *new QPixmap(
        drawBackground(QColor(0xE2, 0xF0, 0xE0), QColor(0xA8, 0xC8, 0xB0), QColor(255, 255, 255, 70)));
    return picture;
}

rt::Date runWideDate(const QString &name)
{
    if (name == QLatin1String("MonthStartDate")) return run::MonthStartDate;
    if (name == QLatin1String("MonthEndDate")) return run::MonthEndDate;
    if (name == QLatin1String("YearStartDate")) return run::YearStartDate;
    if (name == QLatin1String("YearEndDate")) return run::YearEndDate;
    // Every name not matched above gives the selection date, a misspelt one too, without a
    // warning.
    return run::SelectionDate;
}

void setControlText(forms::Control *c, const QString &text)
{
    // A control of another kind is left as it is.
    if (auto *t = qobject_cast<forms::TextBox *>(c)) t->setText(text);
    else if (auto *cb = qobject_cast<forms::ComboBox *>(c)) cb->setText(text);
    else if (auto *l = qobject_cast<forms::Label *>(c)) l->setCaption(text);
}

void setScreenText(forms::Form &screen, const QString &name, const QString &text)
{
    // A screen without this control is passed over silently, while applyPresets logs a warning.
    if (forms::Control *c = screen.control(name)) setControlText(c, text);
}

// ledgerLookup takes the name from the first column and the code from the second, and its headings
// follow the same order. A change to the column list must be made there too.
const char *const LedgerLookupSql =
    "select partyName,Partycode,city,partytype,groupname from PartyMaster,groupmaster "
    "where PartyMaster.groupcode=groupmaster.groupcode ";

} // namespace

Launcher::Launcher(const LauncherTable &table) : forms::Form(table.className), m_table(table)
{
    KeyPreview = table.keyPreview;
}

// Gives null for an unknown or empty name, so table fields that name no button simply have no
// effect. Label entries are not entered in the map and are not found here.
forms::CommandButton *Launcher::button(const QString &name) const
{
    auto it = m_buttons.find(name);
    return it == m_buttons.end() ? nullptr : it->second;
}

forms::Menu *Launcher::menuEntry(const QString &name) const
{
    auto it = m_menus.find(name);
    return it == m_menus.end() ? nullptr : it->second;
}

forms::Frame *Launcher::panel(const QString &name) const
{
    auto it = m_panels.find(name);
    return it == m_panels.end() ? nullptr : it->second;
}

QString Launcher::visiblePanel() const
{
    // Gives the first visible panel in the map's order, or an empty name if none shows. After
    // showPanel at most one is visible.
    for (const auto &[name, frame] : m_panels)
        if (frame && frame->Visible()) return name;
    return QString();
}

void Launcher::placeButton(forms::Control *c, const ButtonDef &b)
{
    // Positions count from the container's corner. A panel stands at 120, so its inner offset of
    // 120 puts the first column at 240 in the window, the same as without a panel; the top offset
    // of 300 clears the caption.
    const double top = b.panel.isEmpty() ? Margin : PanelTop;
    const double left = b.panel.isEmpty() ? Margin : Margin / 2;
    c->Move(left + b.column * (ButtonWidth + ColumnGap), top + b.row * (ButtonHeight + RowGap), ButtonWidth,
            ButtonHeight);
}

void Launcher::CreateControls()
{
    // The maps and slots hold plain pointers, so they are emptied before a build; otherwise names
    // could still lead to controls of an earlier one.
    m_buttons.clear();
    m_panels.clear();
    m_menus.clear();
    m_menuSlots.clear();
    m_buttonSlots.clear();
    m_labelSlots.clear();
    m_frameSlots.clear();

    setCaption(m_table.caption);

    // The menu bar first: the design size leaves room for it.
    for (const MenuDef &m : m_table.menus) {
        // The empty slot is added first because addMenu is handed the pointer itself to fill; the
        // frames, labels and buttons below work the same way.
        m_menuSlots.push_back(nullptr);
        forms::Menu *top = addMenu(m_menuSlots.back(), m.name, m.caption);
        m_menus[m.name] = top;
        // A menu without entries acts on its own click. One with entries gets no handler, since
        // its entries do the work.
        if (m.entries.empty()) {
            const EntryAction *action = &m.action;
            top->Click = [this, action, caption = m.caption] { runEntry(*action, caption); };
            continue;
        }
        for (const MenuEntryDef &e : m.entries) {
            m_menuSlots.push_back(nullptr);
            forms::Menu *entry = addMenu(m_menuSlots.back(), e.name, e.caption, top);
            entry->setEnabled(e.enabled);
            const EntryAction *action = &e.action;
            entry->Click = [this, action, caption = e.caption] { runEntry(*action, caption); };
            m_menus[e.name] = entry;
        }
    }

    // There is one gap fewer than there are columns: three columns take three button widths and
    // two gaps of 240. The rows are counted alike.
    const double gridWidth = m_table.columns * (ButtonWidth + ColumnGap) - ColumnGap;
    const double gridHeight = m_table.rows * (ButtonHeight + RowGap) - RowGap;
    double width = gridWidth + 2 * Margin;
    double height = gridHeight + 2 * Margin;

    for (const PanelDef &p : m_table.panels) {
        m_frameSlots.push_back(nullptr);
        forms::Frame *frame = make(m_frameSlots.back(), p.name);
        frame->setCaption(p.caption);
        frame->setBackColor(p.backColor);
        // All panels lie on the same spot, and visibility decides which one is seen. The frame
        // ends at gridWidth + 360 in a window of gridWidth + 480, which leaves 120 on the right as
        // on the left.
        frame->Move(Margin / 2, Margin / 2, gridWidth + Margin, gridHeight + PanelTop + Margin / 2);
        frame->setVisible(p.visible);
        m_panels[p.name] = frame;
    }
    if (!m_table.panels.empty()) {
        width = gridWidth + 2 * Margin;
        height = gridHeight + PanelTop + 2 * Margin;
    }

    for (const ButtonDef &b : m_table.buttons) {
        // The panels must exist by now, as the container is looked up by name. A name that matches
        // no panel gives null, and the control is then made without a container.
        forms::Control *container = b.panel.isEmpty() ? nullptr : panel(b.panel);
        const EntryAction *action = &b.action;
        if (b.kind == ButtonDef::Label) {
            m_labelSlots.push_back(nullptr);
            forms::Label *label = make(m_labelSlots.back(), b.name, container);
            label->setCaption(b.caption);
            label->setFontName(QStringLiteral("Courier New"));
            label->setFontBold(true);
            placeButton(label, b);
            label->Click = [this, action] { runEntry(*action); };
            continue;
        }
        m_buttonSlots.push_back(nullptr);
        forms::CommandButton *button = make(m_buttonSlots.back(), b.name, container);
        button->setCaption(b.caption);
        button->setFontName(QStringLiteral("Courier New"));
        button->setFontBold(true);
        button->setTabIndex(b.tab);
        if (b.backColor != NoColour) button->setBackColor(b.backColor);
        placeButton(button, b);
        button->Click = [this, action, caption = b.caption] { runEntry(*action, caption); };
        // Losing the focus always restores PanelColour, so a button of another colour must not get
        // this hook or it would lose its own.
        if (m_table.focusColours && b.backColor == PanelColour) {
            button->focusHooks.push_back([](forms::Control &c, bool got) {
                c.setBackColor(got ? HighlightColour : PanelColour);
            });
        }
        m_buttons[b.name] = button;
    }

    if (forms::CommandButton *b = button(m_table.defaultButton)) b->setDefault(true);
    if (forms::CommandButton *b = button(m_table.cancelButton)) b->setCancel(true);
    if (forms::CommandButton *b = button(m_table.shortcutButton)) {
        b->KeyDown = [](int &KeyCode, int) { HandleShortcutKey(std::int16_t(KeyCode)); };
        b->KeyPress = [](int &) { HandleShortcutKey(0); };
    }
    if (forms::CommandButton *b = button(m_table.keyUpFocusButton)) {
        b->KeyUp = [this](int &, int) {
            // The target is looked up at each key, so it may stand later in the table than this
            // button.
            if (forms::CommandButton *target = button(m_table.keyFocus)) target->SetFocus();
        };
    }

    switch (m_table.background) {
    case LauncherTable::SharedPicture:
        setPicture(sharedPicture());
        break;
    case LauncherTable::CrmPicture:
        setPicture(crmPicture());
        break;
    case LauncherTable::PlainColour:
        setBackColor(ExciseBackColour);
        break;
    }
    setDesignSize(width, height);
}

void Launcher::Form_Load()
{
    if (m_table.prepareOnLoad) PrepareForm(*this);
    // Form_Activate sets the focus once per load. Without the flag every return to the window
    // would move the focus away from the button last used.
    m_focusPending = true;
}

void Launcher::Form_Activate()
{
    if (!m_focusPending) return;
    m_focusPending = false;
    // The button first in tab order holds the focus when the window opens.
    const ButtonDef *first = nullptr;
    // The comparison is strict, so of two buttons with equal tab numbers the earlier in the table
    // wins: tabs 3, 1, 1 choose the second button.
    for (const ButtonDef &b : m_table.buttons)
        if (b.kind == ButtonDef::Button && (!first || b.tab < first->tab)) first = &b;
    if (first)
        if (forms::CommandButton *b = button(first->name)) b->SetFocus();
}

void Launcher::Form_Resize()
{
    if (m_table.resizeControls) ResizeFormControls(*this);
}

// Common path of the three key events; the table says which of them count. The focus moves first,
// then the shortcut is handled.
void Launcher::windowKey(bool enabled, int keyCode)
{
    if (!enabled) return;
    if (!m_table.keyFocus.isEmpty()) {
        // With a panel named, the focus moves only while that panel is showing, so that it does
        // not go to a hidden button. An empty name sets no such condition.
        const bool focusNow = m_table.keyFocusPanel.isEmpty() || visiblePanel() == m_table.keyFocusPanel;
        if (focusNow)
            if (forms::CommandButton *b = button(m_table.keyFocus)) b->SetFocus();
    }
    if (m_table.windowShortcutKeys) HandleShortcutKey(std::int16_t(keyCode));
}

void Launcher::Form_KeyDown(int &KeyCode, int) { windowKey(m_table.windowKeyDown, KeyCode); }

// The event brings a character rather than a key code, so 0 is passed on, as in the shortcut
// button's KeyPress.
void Launcher::Form_KeyPress(int &) { windowKey(m_table.windowKeyPress, 0); }

void Launcher::Form_KeyUp(int &KeyCode, int) { windowKey(m_table.windowKeyUp, KeyCode); }

void Launcher::showPanel(const QString &name)
{
    // Exactly the named panel is shown; a name that matches none hides them all.
    for (const auto &[panelName, frame] : m_panels)
        if (frame) frame->setVisible(panelName == name);
    // The focus goes to the shown panel's first button, not to a hidden one.
    const ButtonDef *first = nullptr;
    for (const ButtonDef &b : m_table.buttons)
        if (b.panel == name && b.kind == ButtonDef::Button && (!first || b.tab < first->tab)) first = &b;
    if (first)
        if (forms::CommandButton *b = button(first->name)) b->SetFocus();
}

void Launcher::showScreen(forms::Form &screen)
{
    if (m_table.ownWindows) {
        // A window of its own: no owner, not clipped by the main window.
        screen.setMdiChild(false);
        screen.Show(forms::vbModeless);
        return;
    }
    ShowInMainWindow(screen);
}

void Launcher::applyPresets(forms::Form &screen, const EntryAction &action)
{
    // Presets run in table order, so a later one for the same control overrides an earlier one. A
    // missing control is logged and skipped, and the rest still apply.
    for (const Preset &p : action.presets) {
        forms::Control *c = screen.control(p.control);
        if (!c) {
            qWarning("%s has no control %s", qPrintable(screen.Name()), qPrintable(p.control));
            continue;
        }
        switch (p.kind) {
        case Preset::Text:
            setControlText(c, p.value);
            break;
        case Preset::Option: {
            // Only the exact text "True" switches on; anything else, "true" included, switches
            // off.
            const bool on = p.value == QLatin1String("True");
            if (auto *o = qobject_cast<forms::OptionButton *>(c)) o->setValue(on);
            else if (auto *k = qobject_cast<forms::CheckBox *>(c)) k->setValue(on ? forms::vbChecked : forms::vbUnchecked);
            break;
        }
        case Preset::Hide:
            c->setVisible(false);
            break;
        case Preset::Date:
            // The preset's value is the name of a run-wide date here, not a date.
            if (auto *d = qobject_cast<forms::DTPicker *>(c)) d->setValue(rt::Variant(runWideDate(p.value)));
            break;
        }
    }
}

void Launcher::ledgerLookup(forms::Form &screen)
{
    // The code column has width 0 but still comes back with the chosen row, as its second item.
    FrmFindWindow().ShowHelp(QString::fromLatin1(LedgerLookupSql), {{QStringLiteral("Party Name"), 5000},
                                                                     {QStringLiteral("Party Code"), 0},
                                                                     {QStringLiteral("City"), 2000},
                                                                     {QStringLiteral("Group"), 0},
                                                                     {QStringLiteral("Group"), 5000}});
    const QStringList &chosen = run::HelpResult;
    // Without a choice the screen and the run's party code stay unchanged.
    if (chosen.isEmpty() || chosen.at(0).isEmpty()) return;
    setScreenText(screen, QStringLiteral("txtdata"), rt::Trim(chosen.at(0)));
    // value(1) gives an empty string when the row has no second item, where at(1) would need it to
    // exist.
    const QString code = rt::Trim(chosen.value(1));
    run::WorkLookupPartyCode = rt::CLng(rt::Variant(code));
    setScreenText(screen, QStringLiteral("txtProductmaster"), QString());
}

void Launcher::runEntry(const EntryAction &action, const QString &caption)
{
    switch (action.kind) {
    case EntryAction::Nothing: {
        // A button or menu entry with no screen behind it says so; a heading only takes the focus.
        const QString shown = QString(caption).remove(QLatin1Char('&')).trimmed();
        // A caption made only of dashes is a separator and stays silent: "---" has 3 dashes in 3
        // characters, while "Re-print" has 1 in 8 and gets the message.
        if (!shown.isEmpty() && shown.count(QLatin1Char('-')) != shown.size())
            forms::MsgBox(entryNotAvailableText(shown), forms::vbInformation | forms::vbOKOnly);
        return;
    }
    case EntryAction::Close:
        Unload();
        return;
    case EntryAction::Panel:
        showPanel(action.target);
        return;
    case EntryAction::Open:
        break;
    }
    // The run-wide values are set before the screen is opened, so that its load already finds
    // them.
    if (action.clearDrillDown) run::DrillDownNumber = 0;
    // A null string leaves the present value alone, whereas an empty one that is not null replaces
    // it.
    if (!action.registerType.isNull()) run::RegisterType = action.registerType;
    if (!action.voucherRegisterType.isNull()) run::VoucherRegisterType = action.voucherRegisterType;
    // A failure that the screen did not report itself must not leave the event loop.
    try {
        // Permission is asked before the open screen is unloaded, so a refusal leaves that screen
        // and its contents in place.
        if (action.reopen && !ScreenAllowedOrRefused(action.target))
            return;
        if (action.reopen)
            if (forms::Form *open = existingScreen(action.target); open && open->isLoaded()) open->Unload();
        // Reaching the screen loads it, so its own load runs before the presets.
        QPointer<forms::Form> screen = openScreen(action.target);
        // Loading, showing and presetting run the screen's own code, which may close it. The
        // QPointer turns null when the form is destroyed, hence the test before each further step.
        if (!screen || !screen->isLoaded()) return;
        // With showFirst the presets come after whatever showing the screen sets; otherwise they
        // are in place before the user sees it.
        if (action.showFirst) showScreen(*screen);
        if (!screen) return;
        applyPresets(*screen, action);
        if (!action.showFirst) showScreen(*screen);
        if (screen && action.ledgerLookup) ledgerLookup(*screen);
        if (screen && !action.method.isEmpty()) {
            // The named byte array keeps the text alive for both uses of constData below.
            const QByteArray method = action.method.toLatin1();
            // The method is found by name at run time, so it must be a slot or invokable;
            // otherwise the call returns false and is logged. The direct connection runs it before
            // the call returns.
            if (!QMetaObject::invokeMethod(screen.data(), method.constData(), Qt::DirectConnection))
                qWarning("%s has no method %s", qPrintable(screen->Name()), method.constData());
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

} // namespace launchers

#pragma once
// A launcher: a small window of command buttons (and a menu bar repeating most of them) through
// which the user reaches the screens of one module. Each launcher is described by a table
// (LauncherTable): its buttons in tab order, its menus, and per entry the screen it opens by class
// name, the run-wide values it sets first and the controls of the screen it presets after the
// screen has loaded. The launcher keeps no data of its own.

#include "platform/forms/form.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace forms {
class CommandButton;
class Control;
class Frame;
class Label;
class Menu;
} // namespace forms

namespace launchers {

// A control of the opened screen, set after the screen's own load ran.
struct Preset {
    enum Kind {
        Text,     // a text box's or combo's text (or a label's caption) := value
        Option,   // an option button (or check box) := value "True"/"False"; true runs its click
        Hide,     // the control is hidden
        Date,     // a date picker := the run-wide date named by value ("MonthStartDate", "MonthEndDate")
    };
    Kind kind = Text;
    QString control;
    QString value;
};

// What one button, label or menu entry does.
struct EntryAction {
    enum Kind {
        Nothing,   // takes the focus, no more
        Open,      // opens the screen named by target
        Close,     // unloads the launcher alone
        Panel,     // shows the panel (frame) named by target in place of the one shown
    };
    Kind kind = Nothing;
    QString target;
    bool clearDrillDown = false;        // run::DrillDownNumber := 0
    QString registerType;               // run::RegisterType := this, when not null
    QString voucherRegisterType;        // run::VoucherRegisterType := this, when not null
    std::vector<Preset> presets;
    bool reopen = false;                // a loaded screen is closed first, so it is built afresh
    bool showFirst = false;             // shown before its controls are set
    bool ledgerLookup = false;          // the ledger lookup after the presets (account launcher)
    QString method;                     // a public method of the screen called last, by name
};

struct ButtonDef {
    enum Kind { Button, Label };
    QString name;
    QString caption;
    int tab = 0;                        // tab order (labels take none)
    int column = 0, row = 0;            // place in the window (or in its panel)
    EntryAction action;
    QString panel;                      // the frame that holds it; empty: the window itself
    std::uint32_t backColor = 0xFFFFFFFFu;  // &HBBGGRR; all ones: the default button colour
    Kind kind = Button;
};

struct MenuEntryDef {
    QString name;
    QString caption;
    EntryAction action;
    bool enabled = true;
};

// A top menu with entries, or (without entries) a top-level entry acting itself.
struct MenuDef {
    QString name;
    QString caption;
    std::vector<MenuEntryDef> entries;
    EntryAction action;
};

struct PanelDef {
    QString name;
    QString caption;
    bool visible = false;               // when the launcher opens
    std::uint32_t backColor = 0xC0DCE3u;
};

struct LauncherTable {
    enum Background { SharedPicture, CrmPicture, PlainColour };
    QString className;
    QString caption;
    bool keyPreview = false;
    Background background = SharedPicture;
    bool ownWindows = false;            // screens open as top-level windows, not in the main window
    bool prepareOnLoad = false;         // PrepareForm at load
    bool resizeControls = false;        // ResizeFormControls at every resize
    bool focusColours = false;          // buttons of back colour &HC0DCE3 take the highlight while focused
    QString defaultButton, cancelButton;
    // The window's key handlers move the focus to keyFocus (empty: no window key handlers);
    // with keyFocusPanel set, only while that panel is visible.
    QString keyFocus;
    QString keyFocusPanel;
    bool windowKeyDown = false, windowKeyPress = false, windowKeyUp = false;
    // Every key of the window goes on to HandleShortcutKey (key press with code 0).
    bool windowShortcutKeys = false;
    // A button whose own key-down passes the key to HandleShortcutKey and key press passes 0.
    QString shortcutButton;
    // A button whose own key-up moves the focus to keyFocus.
    QString keyUpFocusButton;
    int columns = 1, rows = 1;          // the grid of the window (or of each panel)
    std::vector<PanelDef> panels;
    std::vector<ButtonDef> buttons;    // in tab order
    std::vector<MenuDef> menus;
};

// The width and height of a launcher button, in twips.
constexpr double ButtonWidth = 4200, ButtonHeight = 495;

class Launcher : public forms::Form {
    Q_OBJECT
public:
    explicit Launcher(const LauncherTable &table);

    const LauncherTable &table() const { return m_table; }
    forms::CommandButton *button(const QString &name) const;
    forms::Menu *menuEntry(const QString &name) const;
    forms::Frame *panel(const QString &name) const;
    // The panel shown now (empty when the launcher has no panels).
    QString visiblePanel() const;

    // Runs an entry's steps: run-wide values, load, presets, show, method.
    void runEntry(const EntryAction &action, const QString &caption = QString());

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void Form_KeyPress(int &KeyAscii) override;
    void Form_KeyUp(int &KeyCode, int Shift) override;

protected:
    void CreateControls() override;

private:
    void windowKey(bool enabled, int keyCode);
    void showScreen(forms::Form &screen);
    void applyPresets(forms::Form &screen, const EntryAction &action);
    void ledgerLookup(forms::Form &screen);
    void showPanel(const QString &name);
    void placeButton(forms::Control *c, const ButtonDef &b);

    const LauncherTable &m_table;
    std::map<QString, forms::CommandButton *> m_buttons;
    std::map<QString, forms::Frame *> m_panels;
    std::map<QString, forms::Menu *> m_menus;
    // Stable slots for the form's control and menu pointers (cleared by its unload).
    std::deque<forms::Menu *> m_menuSlots;
    std::deque<forms::CommandButton *> m_buttonSlots;
    std::deque<forms::Label *> m_labelSlots;
    std::deque<forms::Frame *> m_frameSlots;
    bool m_focusPending = false;
};

// The thirteen launchers' tables, in the order of the main window's module buttons.
const std::vector<const LauncherTable *> &allLauncherTables();
const LauncherTable &masterLauncherTable();
const LauncherTable &accountLauncherTable();
const LauncherTable &payrollLauncherTable();
const LauncherTable &productionLauncherTable();
const LauncherTable &crmLauncherTable();
const LauncherTable &marketingLauncherTable();
const LauncherTable &salesLauncherTable();
const LauncherTable &labourChargeLauncherTable();
const LauncherTable &exciseLauncherTable();
const LauncherTable &f57F4LauncherTable();
const LauncherTable &storeLauncherTable();
const LauncherTable &qualityLauncherTable();
const LauncherTable &purchaseLauncherTable();

} // namespace launchers

#pragma once
// Form: the base of every screen. A screen class builds its controls in CreateControls (the
// design), and overrides the Form_* events it handles. Reach the shared instance of a screen with
// forms::Default<frmX>(): the first touch builds and loads it (Form_Load runs once); Unload
// destroys the controls and the window it showed in, and the next touch builds and loads them
// again, while the object's own members keep their values.
//
// Where a window opens: inside the room it opens in (the main window's MDI area for a child
// window, the main window on screen for a window of its own), at the room's top left, each
// further window one title bar lower and to the right of the last; a modal window in the room's
// middle. A design larger than the room is shown smaller, controls and lettering alike, so that
// it opens whole (down to a least scale, below which its content scrolls); the window that holds
// the main MDI area lays out its own content.

#include "platform/forms/control.h"

#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractScrollArea;
class QScrollArea;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QMenu;
class QAction;

namespace forms {

class Menu;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &className, QWidget *parent = nullptr);
    ~Form() override;

    QString Name() const { return objectName(); }

    void Load();              // builds the controls and runs Form_Load, when not loaded
    bool Unload();            // false when Form_QueryUnload or Form_Unload refused
    bool isLoaded() const { return m_loaded; }
    void Show(int modal = vbModeless);   // a loaded window is brought forward
    void Hide();
    bool isModalShowing() const { return m_modalDepth > 0; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    int WindowState() const { return m_windowState; }
    void setWindowState(int state);     // vbNormal, vbMinimized, vbMaximized
    void setPicture(const QString &path);   // background at the top left, as loaded
    void setPicture(const QPixmap &picture);
    QPixmap Picture() const { return m_picture; }
    std::uint32_t BackColor() const { return m_backColor; }
    void setBackColor(std::uint32_t ole);
    bool KeyPreview = false;
    // Shown as a child window of the main window's MDI area (when one is set) or on its own.
    bool MdiChild() const { return m_mdiChild; }
    void setMdiChild(bool child) { m_mdiChild = child; }
    QMdiSubWindow *subWindow() const { return m_sub; }
    // The scroll area the content lies in: scroll bars only where the window is smaller than its design.
    QAbstractScrollArea *contentScroller() const;
    QWidget *contentArea() const { return m_content; }   // the controls' parent
    // The scale the design is shown at: below 1 when it was shrunk to fit the room it opened in.
    double contentScale() const { return m_scale; }

    // Window position and size in twips; the inner area as ScaleWidth/ScaleHeight.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top, double width = -1, double height = -1);
    double ScaleWidth() const;
    double ScaleHeight() const;

    const std::vector<Control *> &Controls() const { return m_controls; }  // in creation order
    Control *control(const QString &name, int index = -1) const;
    Control *ActiveControl() const;
    Control *defaultButton() const { return m_default; }
    Control *cancelButton() const { return m_cancel; }
    void setDefaultButton(Control *c) { m_default = c; }
    void setCancelButton(Control *c) { m_cancel = c; }
    // The button a key presses: the default button for Enter, the cancel button for Esc, when it
    // is enabled and shown; null otherwise.
    Control *keyButton(int keyCode) const;
    Control *lastFocusControl() const { return m_focusControl; }
    void setLastFocusControl(Control *c) { m_focusControl = c; }

    Menu *addMenu(Menu *&slot, const QString &name, const QString &caption, Menu *parent = nullptr);
    QMenuBar *menuBar() const { return m_menuBar; }

    // Events. Public so that key preview and the run time can raise them.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int &Cancel, int UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Form_Unload(int &Cancel) { (void)Cancel; }
    virtual void Form_Resize() {}
    virtual void Form_KeyPress(int &KeyAscii) { (void)KeyAscii; }
    virtual void Form_KeyDown(int &KeyCode, int Shift) { (void)KeyCode; (void)Shift; }
    virtual void Form_KeyUp(int &KeyCode, int Shift) { (void)KeyCode; (void)Shift; }
    virtual void Form_GotFocus() {}
    virtual void Form_LostFocus() {}

    // Asked before the user's close (the close box, Ctrl+F4) unloads the window; false keeps it.
    // A window in the middle of an entry asks before the typed work goes.
    virtual bool mayCloseByUser() { return true; }
    // What the user typed or picked in the window's boxes, lists, pickers and grids, counted from
    // its load or the last clear (the start of an entry).
    void noteUserEdit() { ++m_userEdits; }
    int userEdits() const { return m_userEdits; }
    void clearUserEdits() { m_userEdits = 0; }

    // Run by the modal-show hook's default: shows the window modally and returns when it closes.
    void runModalLoop();
    // A window just shown is activated at once, before the event loop paints it, as Show and
    // runModalLoop do: its first paint shows what its activation put in it.
    void activateShown()
    {
        if (!m_active) activated();
    }

signals:
    void hiddenOrUnloaded();

protected:
    // The design: create the controls here with make(); runs at every load.
    virtual void CreateControls() {}

    // A control kept in a slot of the screen (a member, or an element of a container the screen
    // owns): the slot is cleared when the controls go. A slot on the stack is refused, since
    // clearing it at Unload would write into a dead frame; use the slotless make for those.
    template <class T>
    T *make(T *&slot, const QString &name, Control *container = nullptr)
    {
        requireLastingSlot(&slot, name);
        T *c = make<T>(name, container);
        slot = c;
        m_resetters.push_back([&slot] { slot = nullptr; });
        return c;
    }
    // A control reached by name only (a caption label): nothing refers to it after Unload.
    template <class T>
    T *make(const QString &name, Control *container = nullptr)
    {
        T *c = new T(container ? container->containerWidget() : contentArea());
        registerControl(c, name);
        return c;
    }
    template <class T>
    T *make(ControlArray<T> &array, int index, const QString &name, Control *container = nullptr)
    {
        requireLastingSlot(&array, name);
        T *c = make<T>(name, container);
        array.add(index, c);
        m_resetters.push_back([&array] { array.clear(); });
        return c;
    }
    // The client size of the design, in twips.
    void setDesignSize(double widthTwips, double heightTwips);

    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool event(QEvent *e) override;

private:
    friend class FormRegistry;
    void registerControl(Control *c, const QString &name);
    // Aborts when `slot` lies in the calling thread's stack.
    static void requireLastingSlot(const void *slot, const QString &name);
    void destroyControls();
    void applyTabOrder();
    QWidget *windowWidget();
    void leaveSubWindow();   // a window of its own again; the sub-window goes
    bool holdsMainArea() const;
    void place(bool fresh, bool modal);   // inside its room; fresh: as first opened
    QSize designFrameSize(QSize frameExtra) const;
    QSize shownDesign() const;            // the design's client size at the scale shown
    void setContentScale(double scale);
    void activated();
    void deactivated();
    bool askUnload(int mode);

    QWidget *m_content = nullptr;
    QScrollArea *m_scroll = nullptr;
    QSize m_designPx;                    // the design's client size in pixels; invalid when none
    double m_scale = 1.0;                // the scale the design is shown at
    bool m_placed = false;               // placed since its load
    QMenuBar *m_menuBar = nullptr;
    QPointer<QMdiSubWindow> m_sub;
    std::vector<Control *> m_controls;
    std::vector<std::function<void()>> m_resetters;
    std::vector<std::unique_ptr<Menu>> m_menus;
    QPointer<Control> m_default, m_cancel, m_focusControl;
    QPixmap m_picture;
    std::uint32_t m_backColor = 0x8000000Fu;
    int m_windowState = 0;
    int m_modalDepth = 0;
    int m_userEdits = 0;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_mdiChild = false;
    bool m_active = false;
    bool m_closingFromUnload = false;
    friend void activateFromMdi(QMdiSubWindow *);
};

// A menu entry (or a menu that holds entries) on a form's menu bar. "-" is a separator.
class Menu {
public:
    Menu(Form *form, const QString &name, const QString &caption, Menu *parent);
    QString Name() const { return m_name; }
    QString Caption() const;
    void setCaption(const QString &caption);
    bool Enabled() const;
    void setEnabled(bool enabled);
    bool Visible() const;
    void setVisible(bool visible);
    bool Checked() const;
    void setChecked(bool checked);
    void trigger();                      // as the user's pick
    std::function<void()> Click;
    QAction *action() const { return m_action; }

private:
    friend class Form;
    QString m_name;
    QAction *m_action = nullptr;
    QMenu *m_menu = nullptr;             // when it holds entries
};

// The main window's MDI area that child windows go into (ShowInMainWindow).
void setMainMdiArea(QMdiArea *area);
QMdiArea *mainMdiArea();
// A window the user asked for (a print preview) shown maximised in front of the main area, with
// the focus: also after the handler that asked has moved the focus back to its own screen.
// Without a main area, or asked for from a window of its own, it is a window of its own, raised.
void showInFront(QWidget *content);

// Instances of the screens.
class FormRegistry {
public:
    static void add(Form *f);
    static std::vector<Form *> all();
    static std::vector<Form *> loaded();        // the run time's Forms collection
    static Form *byName(const QString &className);  // the first instance of that class
    static void resetAll();                      // deletes every instance (tests, shutdown)
};

// The shared instance of screen class T: created on first touch and loaded by every touch.
template <class T>
QPointer<T> &defaultSlot()
{
    static QPointer<T> instance;
    return instance;
}
template <class T>
T &Default()
{
    QPointer<T> &instance = defaultSlot<T>();
    if (!instance) {
        instance = new T();
        FormRegistry::add(instance);
    }
    instance->Load();
    return *instance;
}
// The shared instance when it exists, without loading it.
template <class T>
T *DefaultIfCreated()
{
    return defaultSlot<T>().data();
}
// A new instance (Set f = New frmX): loaded by its first Load or Show.
template <class T>
T *New()
{
    T *f = new T();
    FormRegistry::add(f);
    return f;
}

} // namespace forms

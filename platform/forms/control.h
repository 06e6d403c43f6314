#pragma once
// Control: what every control of a screen has (position and size in twips, font, colours, Tag,
// Enabled, Visible, ToolTipText, TabIndex, Index) and the events every control can raise.
// Events are std::function members; a screen assigns its handler, e.g.
//   txtQty->KeyPress = [this](int &KeyAscii) { txtQty_KeyPress(KeyAscii); };

#include "platform/forms/constants.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QKeyEvent;
class QMouseEvent;

namespace forms {

class Form;

class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget *parent);
    ~Control() override;

    QString Name() const { return objectName(); }
    int Index() const { return m_index; }           // -1 when not part of a control array
    void setIndex(int index) { m_index = index; }
    Form *parentForm() const;

    // Position and size in twips, relative to the container.
    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, double width = -1, double height = -1);

    QString FontName() const;
    double FontSize() const;
    bool FontBold() const;
    void setFontName(const QString &name);
    void setFontSize(double points);
    void setFontBold(bool bold);

    // Colours as &HBBGGRR (system colours &H800000xx accepted); 0xFFFFFFFF means "never set".
    std::uint32_t BackColor() const { return m_backColor; }
    std::uint32_t ForeColor() const { return m_foreColor; }
    virtual void setBackColor(std::uint32_t ole);
    virtual void setForeColor(std::uint32_t ole);

    QString Tag;
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString &t) { setToolTip(t); }
    int TabIndex() const { return m_tabIndex; }
    void setTabIndex(int i) { m_tabIndex = i; }

    // Enabled and Visible read back the control's own setting, whatever its container does;
    // they are set with QWidget's setEnabled/setVisible (a disabled frame locks its children).
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    bool Visible() const { return !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)); }

    void SetFocus();
    bool hasControlFocus() const;

    // The widget children are placed in (Frame, PictureBox and tab pages override it).
    virtual QWidget *containerWidget() { return this; }
    // The widget that takes the keyboard focus and the keys.
    QWidget *inner() const { return m_inner; }

    // Events.
    std::function<void()> Click, DblClick, GotFocus, LostFocus;
    std::function<void(int &KeyAscii)> KeyPress;
    std::function<void(int &KeyCode, int Shift)> KeyDown, KeyUp;
    std::function<void(bool &Cancel)> Validate;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown, MouseUp, MouseMove;

    // Helpers (key chains, focus colours) add behaviour after the screen's own handler without
    // taking its slot: a key hook sees the key only when the handler left it alone.
    std::vector<std::function<void(Control &, int &KeyAscii)>> keyPressHooks;
    std::vector<std::function<void(Control &, int &KeyCode, int Shift)>> keyDownHooks;
    std::vector<std::function<void(Control &, bool got)>> focusHooks;

    // Raise an event with the form's key preview and the hooks. Return the (changed) code.
    void raiseKeyDown(int &keyCode, int shift);
    void raiseKeyUp(int &keyCode, int shift);
    void raiseKeyPress(int &keyAscii);
    void raiseClick();
    void raiseDblClick();
    void raiseGotFocus();
    void raiseLostFocus();

    static Control *fromWidget(QWidget *w);   // nearest Control holding w
    static int keyCodeOf(const QKeyEvent *e);   // the run time's key code
    static int keyAsciiOf(const QKeyEvent *e);  // 0 when the key types no character
    static int shiftOf(Qt::KeyboardModifiers m);
    static int twipsToPx(double twips);
    static double pxToTwips(int px);
    // The same in the scale its window is shown at (a design larger than the room is shrunk).
    double shownScale() const;
    int toShownPx(double twips) const;
    double fromShownPx(int px) const;
    // Placed and lettered again at the window's scale.
    virtual void rescale();

protected:
    // Sets the widget that fills the control; its keys, focus and mouse come to the control.
    void setInner(QWidget *w);
    void watch(QWidget *w);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

    // Key handling for simple controls: KeyDown, KeyPress (by reference), Default/Cancel buttons.
    // Returns true when the key was used up and must not reach the widget.
    virtual bool handleKey(QKeyEvent *e);
    virtual bool handleKeyRelease(QKeyEvent *e);
    // A control whose own Enter must not go to the form's default button (buttons, multi-line).
    virtual bool takesEnter() const { return false; }
    // The button that Enter or Esc presses instead of reaching any key handler (key preview
    // included); null when the key is the control's own.
    virtual Control *buttonForKey(const QKeyEvent *e) const;
    // The click on mouse release, for controls that have no click of their own (labels, pictures).
    virtual bool clickOnMouseRelease() const { return true; }
    void handleMouse(QMouseEvent *e, QEvent::Type type, QWidget *source);
    virtual void applyColours();
    // Places the widget at the design (through fittedGeometry).
    void applyGeometry();
    // The rectangle (pixels, in the container) shown for the designed one. A control with a caption
    // takes more than its design where the caption would not fit; Left, Top, Width and Height keep
    // the design.
    virtual QRect fittedGeometry(const QRect &designed) const { return designed; }
    // `designed` grown to `width` by `height` pixels: into free room on the side the text starts
    // from first, then on the other side; over a neighbouring control only when no room is left.
    QRect grownInto(const QRect &designed, int width, int height, Qt::Alignment textFrom) const;
    // The free room around `r` (the control's `designed` rectangle, or one grown from it), up to
    // the nearest neighbour beside, above and below it or the container's edges.
    QMargins freeRoom(const QRect &r, const QRect &designed) const;
    bool liesOverNeighbour(const QRect &designed) const;
    bool m_resending = false;

private:
    friend class FocusTracker;
    QWidget *m_inner = nullptr;
    int m_index = -1;
    int m_tabIndex = 0;
    double m_left = 0, m_top = 0, m_width = 1200, m_height = 375;
    double m_fontPoints = 0;   // the design's font size; 0: the window's
    std::uint32_t m_backColor = 0xFFFFFFFFu, m_foreColor = 0xFFFFFFFFu;
    bool m_settingGeometry = false;
    QSize m_appliedSize;   // the size applyGeometry gave the widget last
};

// A control array: elements by index (gaps allowed), in any control type.
template <class T>
class ControlArray {
public:
    T *operator()(int index) const { auto it = m_items.find(index); return it == m_items.end() ? nullptr : it->second; }
    T *operator[](int index) const { return (*this)(index); }
    void add(int index, T *c) { m_items[index] = c; c->setIndex(index); }
    void clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    int LBound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
    int UBound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }
    bool exists(int index) const { return m_items.count(index) != 0; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::map<int, T *> m_items;
};

} // namespace forms

/*
 * Gives a Qt widget the manner of a classic form control: places in twips, handlers such as Click
 * and KeyDown, and focus events per control. Keys and mouse events of an inner widget arrive
 * through eventFilter, and the mouse overrides serve a control without one; both end in the
 * handlers. Geometry runs from the stored twips through applyGeometry to pixels, and only a size
 * imposed by Qt is written back. Focus events come from one FocusTracker for the application,
 * which keeps each form's last focused control in the Form and raises events by comparing with it.
 */
#include "platform/forms/control.h"
#include "platform/forms/lastresort.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/runtime/colour.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace forms {

// Raises GotFocus, LostFocus and Validate from the application's focus changes, so that a
// control made of several widgets (a grid and its cell editor) counts as one.
class FocusTracker : public QObject {
public:
    static void ensure()
    {
        static FocusTracker *tracker = nullptr;
        // Without an application there is nothing to connect to, so nothing is made and a later
        // control tries again. The tracker is a child of qApp and goes with it.
        if (!tracker && qApp) {
            tracker = new FocusTracker(qApp);
            connect(qApp, &QApplication::focusChanged, tracker, &FocusTracker::changed);
        }
    }

private:
    using QObject::QObject;
    // Set while the tracker itself moves the focus back: SetFocus fires focusChanged again, and
    // that change must not be validated in its turn.
    bool m_reverting = false;

    // Within one form the number check and then Validate may send the focus back, and LostFocus
    // and GotFocus follow only if neither does. When the focus goes to another form or out of the
    // application, a control on a form hears nothing and stays its form's last focused one, so
    // coming straight back to it raises nothing either.
    void changed(QWidget *old, QWidget *now)
    {
        if (m_reverting) return;
        Control *o = old ? Control::fromWidget(old) : nullptr;
        Control *n = now ? Control::fromWidget(now) : nullptr;
        if (o == n) return;
        Form *fo = o ? o->parentForm() : nullptr;
        Form *fn = n ? n->parentForm() : nullptr;
        if (o && n && fo == fn) {
            {
                // The message box takes the focus meanwhile: those changes are not the user's.
                QPointer<Control> guard(o);
                m_reverting = true;
                const bool refused = refuseNumberTooLarge(*o);
                if (refused && guard)
                    guard->SetFocus();
                m_reverting = false;
                if (refused)
                    return;
            }
            if (o->Validate) {
                bool cancel = false;
                QPointer<Control> guard(o);
                o->Validate(cancel);
                if (cancel && guard) {
                    m_reverting = true;
                    guard->SetFocus();
                    m_reverting = false;
                    return;
                }
            }
            if (fo && fo->lastFocusControl() == o) {
                // Cleared before the handler runs, so that the next block finds no earlier control
                // and does not raise LostFocus a second time.
                fo->setLastFocusControl(nullptr);
                o->raiseLostFocus();
            }
        }
        if (n && fn && fn->lastFocusControl() != n) {
            // A control still recorded here lost the focus when another form or program took it;
            // its LostFocus was held back and is raised now that a different control of the form
            // gets the focus.
            Control *before = fn->lastFocusControl();
            fn->setLastFocusControl(n);
            if (before) before->raiseLostFocus();
            n->raiseGotFocus();
        } else if (n && !fn) {
            n->raiseGotFocus();
        }
        if (o && !fo && o != n) o->raiseLostFocus();
    }
};

Control::Control(QWidget *parent) : QWidget(parent)
{
    FocusTracker::ensure();
    applyGeometry();
}

Control::~Control() = default;

Form *Control::parentForm() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *f = qobject_cast<Form *>(w)) return f;
    return nullptr;
}

int Control::twipsToPx(double twips) { return rt::twipsToPixels(twips); }
double Control::pxToTwips(int px) { return rt::pixelsToTwips(px); }

double Control::shownScale() const
{
    const Form *f = parentForm();
    return f ? f->contentScale() : 1.0;
}
// The scale is applied before the conversion to whole pixels: at 1.25, 1000 twips are converted as
// 1250, so precision is lost only once.
int Control::toShownPx(double twips) const { return rt::twipsToPixels(twips * shownScale()); }
double Control::fromShownPx(int px) const { return rt::pixelsToTwips(px) / shownScale(); }

void Control::rescale()
{
    // setFontSize multiplies the unscaled points by the present scale, so repeated rescaling does
    // not pile up. A control whose size was never set keeps its font.
    if (m_fontPoints > 0) setFontSize(m_fontPoints);
    applyGeometry();
}

void Control::applyGeometry()
{
    // On a visible widget setGeometry brings a resizeEvent at once, and the flag keeps the fitted
    // size from being taken for a new design size. m_appliedSize does the same for an event that
    // Qt delivers later, when a hidden widget is shown.
    m_settingGeometry = true;
    const QRect designed(toShownPx(m_left), toShownPx(m_top), qMax(0, toShownPx(m_width)), qMax(0, toShownPx(m_height)));
    const QRect shown = fittedGeometry(designed);
    m_appliedSize = shown.size();
    setGeometry(shown);
    m_settingGeometry = false;
    // A caption that could only grow over its neighbour is drawn above it, never cut by it.
    if (shown != designed && liesOverNeighbour(designed)) raise();
}

// Gives the pixels by which r can grow on each side. r may already be taller than the designed
// place, so neighbours are looked for beside r, while the designed place decides what is mere
// background.
QMargins Control::freeRoom(const QRect &r, const QRect &designed) const
{
    QWidget *container = parentWidget();
    if (!container) return {};
    // Up to the nearest control on each side (a control it already lies on is its background, not
    // a neighbour), or up to the container's edges.
    const bool sized = container->width() > 0 && container->height() > 0;
    int left = r.left(), top = r.top();
    // QRect::right() is the last pixel inside, hence the + 1: a control at 10 that is 50 wide has
    // right() 59, and in a container 100 wide it has 40 left. A container without a size yet
    // offers no room on this side.
    int right = sized ? container->width() - (r.right() + 1) : 0;
    int bottom = sized ? container->height() - (r.bottom() + 1) : 0;
    for (QObject *o : container->children()) {
        auto *n = qobject_cast<Control *>(o);
        if (!n || n == this || !n->isVisibleTo(container) || n->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRect g = n->geometry();
        if (g.isEmpty() || g.intersects(designed)) continue;
        const bool sameRow = g.bottom() >= r.top() && g.top() <= r.bottom();
        const bool sameColumn = g.right() >= r.left() && g.left() <= r.right();
        if (sameRow) {
            // The centres decide the side, so a neighbour limits the room on one side only.
            if (g.center().x() >= designed.center().x()) right = qMin(right, g.left() - (r.right() + 1));
            else left = qMin(left, r.left() - (g.right() + 1));
        } else if (sameColumn) {
            if (g.center().y() >= designed.center().y()) bottom = qMin(bottom, g.top() - (r.bottom() + 1));
            else top = qMin(top, r.top() - (g.bottom() + 1));
        }
    }
    // A distance can come out negative, as when the control reaches past its container's edge;
    // that counts as no room.
    return QMargins(qMax(0, left), qMax(0, top), qMax(0, right), qMax(0, bottom));
}

// Widens the rectangle to the wanted width: first on the side away from where the text is
// anchored, then on the other, and at last over a neighbour. It never makes the rectangle smaller
// than designed.
QRect Control::grownInto(const QRect &designed, int width, int height, Qt::Alignment textFrom) const
{
    QRect r = designed;
    // Height grows downward without a look at the room below; only the width is fitted between
    // neighbours.
    if (height > r.height()) r.setHeight(height);
    const int extra = width - r.width();
    if (extra <= 0) return r;
    if (!parentWidget()) {
        r.setWidth(width);
        return r;
    }
    const QMargins room = freeRoom(r, designed);
    int left = 0, right = 0;
    if (textFrom & Qt::AlignRight) {
        left = qMin(extra, room.left());
        right = qMin(extra - left, room.right());
    } else if (textFrom & Qt::AlignHCenter) {
        // With 40 extra, 100 free on the left and 5 on the right, left first takes its half of 20,
        // right gets 5, and the second look at the left raises it to the missing 35.
        left = qMin(extra / 2, room.left());
        right = qMin(extra - left, room.right());
        left = qMin(extra - right, room.left());
    } else {
        right = qMin(extra, room.right());
        left = qMin(extra - right, room.left());
    }
    // No room left: the caption lies over its neighbour rather than being cut, on the side its
    // text starts from while the container has room there.
    int rest = extra - left - right;
    if (rest > 0 && (textFrom & Qt::AlignRight)) {
        // r.left() - left is what remains up to the container's edge at 0.
        const int more = qMin(rest, qMax(0, r.left() - left));
        left += more;
        rest -= more;
    }
    // Whatever is still missing goes to the right, even past the container's edge, so the full
    // width is reached in every case.
    right += rest;
    r.adjust(-left, 0, right, 0);
    return r;
}

// Reads geometry(), so it must come after setGeometry. A control that the designed place already
// touches does not count, since the caption was meant to lie on it.
bool Control::liesOverNeighbour(const QRect &designed) const
{
    QWidget *container = parentWidget();
    if (!container) return false;
    const QRect shown = geometry();
    for (QObject *o : container->children()) {
        auto *n = qobject_cast<Control *>(o);
        if (!n || n == this || !n->isVisibleTo(container)) continue;
        const QRect g = n->geometry();
        if (!g.intersects(designed) && g.intersects(shown)) return true;
    }
    return false;
}

void Control::setLeft(double t) { m_left = t; applyGeometry(); }
void Control::setTop(double t) { m_top = t; applyGeometry(); }
void Control::setWidth(double t) { m_width = t; applyGeometry(); }
void Control::setHeight(double t) { m_height = t; applyGeometry(); }

// All values are stored before one applyGeometry, where the single setters would fit the control
// anew each time. A negative width or height keeps the present one.
void Control::Move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    if (width >= 0) m_width = width;
    if (height >= 0) m_height = height;
    applyGeometry();
}

void Control::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (m_inner) m_inner->setGeometry(rect());
    if (!m_settingGeometry && size() != m_appliedSize) {
        // Moved or sized by Qt (a drag, a layout): keep the twips in step.
        m_width = fromShownPx(width());
        m_height = fromShownPx(height());
    }
}

QString Control::FontName() const { return font().family(); }
// The size without the form's scale: the one that was set, or else the font's own with the scale
// divided out.
double Control::FontSize() const { return m_fontPoints > 0 ? m_fontPoints : font().pointSizeF() / shownScale(); }
bool Control::FontBold() const { return font().bold(); }

void Control::setFontName(const QString &name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

void Control::setFontSize(double points)
{
    QFont f = font();
    if (points > 0) {
        m_fontPoints = points;
        f.setPointSizeF(points * shownScale());
    }
    setFont(f);
}

void Control::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Control::setBackColor(std::uint32_t ole)
{
    m_backColor = ole;
    applyColours();
}

void Control::setForeColor(std::uint32_t ole)
{
    m_foreColor = ole;
    applyColours();
}

void Control::applyColours()
{
    QWidget *target = m_inner ? m_inner : this;
    QPalette p = target->palette();
    // 0xFFFFFFFF means never set and leaves the palette as it is. Several roles get the colour
    // because an edit field paints with Base, a plain widget with Window and a button with Button.
    if (m_backColor != 0xFFFFFFFFu) {
        const QColor c = rt::oleColor(m_backColor);
        for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
            p.setColor(role, c);
        target->setAutoFillBackground(true);
    }
    if (m_foreColor != 0xFFFFFFFFu) {
        const QColor c = rt::oleColor(m_foreColor);
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(role, c);
    }
    target->setPalette(p);
}

void Control::SetFocus()
{
    QWidget *target = m_inner ? m_inner : this;
    target->setFocus(Qt::OtherFocusReason);
}

bool Control::hasControlFocus() const
{
    QWidget *f = QApplication::focusWidget();
    return f && fromWidget(f) == this;
}

// The search starts at w itself and stops at the first control, so with one control inside another
// the inner one is the answer.
Control *Control::fromWidget(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (auto *c = qobject_cast<Control *>(w)) return c;
    return nullptr;
}

void Control::setInner(QWidget *w)
{
    m_inner = w;
    w->setParent(this);
    w->setGeometry(rect());
    // Focus given to the control lands on the inner widget, which is also the one whose keys
    // eventFilter handles.
    setFocusProxy(w);
    watch(w);
}

void Control::watch(QWidget *w)
{
    w->installEventFilter(this);
    // In a scroll area the viewport receives the mouse events, not the area itself, so it needs
    // the filter too.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        area->viewport()->installEventFilter(this);
}

int Control::shiftOf(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

int Control::keyCodeOf(const QKeyEvent *e)
{
    const int k = e->key();
    // Qt's codes for letters and digits equal the vbKey ones, so they pass unchanged. A 5 on the
    // number pad becomes 96 + 5 = 101, and F5 becomes 112 + 4 = 116.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (e->modifiers() & Qt::KeypadModifier) ? vbKeyNumpad0 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
    const bool pad = e->modifiers() & Qt::KeypadModifier;
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_NumLock: return 144;
    // Qt names the character typed, while these codes name a key: an asterisk off the pad gives
    // 56, the same as the digit 8, and plus and equal share 187.
    case Qt::Key_Asterisk: return pad ? 106 : 56;
    case Qt::Key_Plus: return pad ? 107 : 187;
    case Qt::Key_Minus: return pad ? 109 : 189;
    case Qt::Key_Period: return pad ? 110 : 190;
    case Qt::Key_Slash: return pad ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    case Qt::Key_QuoteLeft: return 192;
    default: return 0;
    }
}

int Control::keyAsciiOf(const QKeyEvent *e)
{
    const int k = e->key();
    // Ctrl with a letter gives 1 to 26, so Ctrl+C is 3.
    if ((e->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) return k - Qt::Key_A + 1;
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    if (e->modifiers() & Qt::AltModifier) return 0;
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const int c = t.at(0).unicode();
    // The delete character is no key press, so Delete is reported by KeyDown alone. Other text
    // yields its first UTF-16 unit, which can be above 127.
    return c == 127 ? 0 : c;
}

// The form comes first when it previews keys, then the control's own handler, then the hooks. They
// share keyCode by reference, and one that sets it to 0 keeps the key from those after it.
void Control::raiseKeyDown(int &keyCode, int shift)
{
    runHandler([&] {
        QPointer<Control> guard(this);
        Form *f = parentForm();
        if (f && f->KeyPreview) {
            f->Form_KeyDown(keyCode, shift);
            // The form's handler may have destroyed this control, so the guard is asked before its
            // own members are used.
            if (!keyCode || !guard) return;
        }
        if (KeyDown) KeyDown(keyCode, shift);
        for (size_t i = 0; i < keyDownHooks.size() && keyCode && guard; ++i) keyDownHooks[i](*this, keyCode, shift);
    });
}

void Control::raiseKeyUp(int &keyCode, int shift)
{
    runHandler([&] {
        QPointer<Control> guard(this);
        Form *f = parentForm();
        if (f && f->KeyPreview) {
            f->Form_KeyUp(keyCode, shift);
            if (!keyCode || !guard) return;
        }
        if (KeyUp) KeyUp(keyCode, shift);
    });
}

// Works like raiseKeyDown, but a handler may also put another character in place of the typed one;
// handleKey compares the value afterwards and acts on the change.
void Control::raiseKeyPress(int &keyAscii)
{
    runHandler([&] {
        QPointer<Control> guard(this);
        Form *f = parentForm();
        if (f && f->KeyPreview) {
            f->Form_KeyPress(keyAscii);
            if (!keyAscii || !guard) return;
        }
        if (KeyPress) KeyPress(keyAscii);
        for (size_t i = 0; i < keyPressHooks.size() && keyAscii && guard; ++i) keyPressHooks[i](*this, keyAscii);
    });
}

void Control::raiseClick()
{
    runHandler([this] {
        if (Click) Click();
    });
}
void Control::raiseDblClick()
{
    runHandler([this] {
        if (DblClick) DblClick();
    });
}

void Control::raiseGotFocus()
{
    runHandler([this] {
        QPointer<Control> guard(this);
        if (GotFocus) GotFocus();
        for (size_t i = 0; i < focusHooks.size() && guard; ++i) focusHooks[i](*this, true);
    });
}

void Control::raiseLostFocus()
{
    runHandler([this] {
        QPointer<Control> guard(this);
        if (LostFocus) LostFocus();
        for (size_t i = 0; i < focusHooks.size() && guard; ++i) focusHooks[i](*this, false);
    });
}

// A true result means the key is used up and the inner widget will not see it. A form button bound
// to the key comes first and replaces the key events; otherwise KeyDown is raised, then KeyPress
// if the key has a character.
bool Control::handleKey(QKeyEvent *e)
{
    // The replacement sent below passes through the event filter again; without this test it would
    // raise KeyDown and KeyPress a second time.
    if (m_resending) return false;
    // Tab is left to Qt, which moves the focus with it, and raises no key events here.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    const int code = keyCodeOf(e);
    const int shift = shiftOf(e->modifiers());
    QPointer<Control> guard(this);
    if (Control *button = buttonForKey(e)) {
        button->raiseClick();
        return true;
    }
    int kc = code;
    raiseKeyDown(kc, shift);
    if (!guard) return true;
    const int ascii = keyAsciiOf(e);
    if (ascii) {
        int a = ascii;
        raiseKeyPress(a);
        // When there is a character, KeyPress alone decides its fate: a code set to 0 in KeyDown
        // does not hold it back.
        if (!guard || a == 0) return true;
        if (a != ascii && m_inner) {
            // The handler changed the character: the widget gets the new one instead.
            Qt::Key key = a == 13 ? Qt::Key_Return : a == 8 ? Qt::Key_Backspace : Qt::Key(QChar(a).toUpper().unicode());
            // If KeyPress turns "a" (97) into "A" (65), the widget is sent a new press with the
            // text "A" and the typed one is dropped.
            QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(a)));
            m_resending = true;
            QCoreApplication::sendEvent(m_inner, &again);
            m_resending = false;
            return true;
        }
        return false;
    }
    // For a key without a character, such as an arrow, a handler that sets the code to 0 keeps it
    // from the widget.
    return kc == 0;
}

Control *Control::buttonForKey(const QKeyEvent *e) const
{
    const int code = keyCodeOf(e);
    // A control that takes Enter for itself keeps it from the form's button. Press and release
    // both ask here.
    if (code == vbKeyReturn && takesEnter()) return nullptr;
    Form *f = parentForm();
    return f ? f->keyButton(code) : nullptr;
}

bool Control::handleKeyRelease(QKeyEvent *e)
{
    // A held key repeats as pairs of release and press; only the final release counts as KeyUp.
    if (m_resending || e->isAutoRepeat()) return false;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    if (buttonForKey(e)) return true;   // its press went to a button: no KeyUp either
    int kc = keyCodeOf(e);
    raiseKeyUp(kc, shiftOf(e->modifiers()));
    return false;
}

void Control::handleMouse(QMouseEvent *e, QEvent::Type type, QWidget *source)
{
    // The event's position is relative to the widget that got it, perhaps a viewport, so it is
    // mapped to the control before the form's scale is taken out.
    const QPoint p = source->mapTo(this, e->position().toPoint());
    const double x = fromShownPx(p.x()), y = fromShownPx(p.y());
    const int shift = shiftOf(e->modifiers());
    auto buttonOf = [](Qt::MouseButtons b) {
        int v = 0;
        if (b & Qt::LeftButton) v |= vbLeftButton;
        if (b & Qt::RightButton) v |= vbRightButton;
        if (b & Qt::MiddleButton) v |= vbMiddleButton;
        return v;
    };
    QPointer<Control> guard(this);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (MouseDown) MouseDown(buttonOf(e->button()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        if (MouseUp) MouseUp(buttonOf(e->button()), shift, x, y);
        // MouseUp may have destroyed the control, so the guard is asked first. A button let go
        // outside the control gives no Click.
        if (guard && clickOnMouseRelease() && e->button() == Qt::LeftButton && rect().contains(p)) raiseClick();
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends this in place of the second press, so a double click brings MouseDown once but
        // MouseUp twice.
        raiseDblClick();
        break;
    case QEvent::MouseMove:
        // A move has no button of its own, so buttons() gives those held down, added up: left and
        // right together make 3.
        if (MouseMove) MouseMove(buttonOf(e->buttons()), shift, x, y);
        break;
    default:
        break;
    }
}

bool Control::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == m_inner) return handleKey(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::KeyRelease:
        if (watched == m_inner) return handleKeyRelease(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Mouse events are only observed; unlike a key, they go on to the widget whatever the
        // handlers do.
        if (auto *w = qobject_cast<QWidget *>(watched))
            handleMouse(static_cast<QMouseEvent *>(event), event->type(), w);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Control::mousePressEvent(QMouseEvent *e)
{
    // With an inner widget the filter has already reported the event, and one that the widget
    // ignored and Qt passed up here would be reported twice. Accepting it keeps it from the
    // parent, which may be a control too.
    if (!m_inner) handleMouse(e, QEvent::MouseButtonPress, this);
    e->accept();
}

void Control::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_inner) handleMouse(e, QEvent::MouseButtonRelease, this);
    e->accept();
}

void Control::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (!m_inner) handleMouse(e, QEvent::MouseButtonDblClick, this);
    e->accept();
}

void Control::mouseMoveEvent(QMouseEvent *e)
{
    // Unless mouse tracking is on, Qt sends moves only while a button is held.
    if (!m_inner) handleMouse(e, QEvent::MouseMove, this);
    e->accept();
}

} // namespace forms

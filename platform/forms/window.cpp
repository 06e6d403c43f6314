/*
 * Limits a window to a region and lets the mouse move a control. Both drag calls share one Dragger
 * per control, an event filter found or made by draggerOf: one arms it for later presses, the
 * other starts it at the present pointer position. From then on mouse moves become Move calls
 * until a button is released.
 */
#include "platform/forms/window.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <QCursor>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace forms {

namespace {
QWidget *frameOf(QWidget *w)
{
    if (auto *f = qobject_cast<Form *>(w); f && f->subWindow()) return f->subWindow();
    return w;
}

class Dragger : public QObject {
public:
    explicit Dragger(Control *c) : QObject(c), m_control(c) {}
    bool onPress = false;
    void begin(const QPoint &global)
    {
        m_active = true;
        // Offset of the pointer from the control's position, kept for the whole drag: a pointer at
        // 110 over a control at 100 gives 10, so a pointer at 150 puts the control at 140.
        m_grab = global - m_control->pos();
        m_control->grabMouse();
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(e);
            if (onPress && m->button() == Qt::LeftButton) begin(m->globalPosition().toPoint());
            // The press is passed on, so the control still handles it.
            return false;
        }
        case QEvent::MouseMove:
            if (m_active) {
                auto *m = static_cast<QMouseEvent *>(e);
                const QPoint p = m->globalPosition().toPoint() - m_grab;
                m_control->Move(Control::pxToTwips(p.x()), Control::pxToTwips(p.y()));
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (m_active) {
                m_active = false;
                m_control->releaseMouse();
            }
            return false;
        default:
            return false;
        }
    }

private:
    Control *m_control;
    QPoint m_grab;
    bool m_active = false;
};

Dragger *draggerOf(Control *c)
{
    // The filter is the control's own child, so a second call finds it and installs nothing twice.
    auto *d = c->findChild<Dragger *>(QString(), Qt::FindDirectChildrenOnly);
    if (!d) {
        d = new Dragger(c);
        c->installEventFilter(d);
        if (c->inner()) c->inner()->installEventFilter(d);
    }
    return d;
}
} // namespace

void setWindowRegion(QWidget *window, const QRegion &region) { frameOf(window)->setMask(region); }
void clearWindowRegion(QWidget *window) { frameOf(window)->clearMask(); }

void enableMouseDrag(Control *control) { draggerOf(control)->onPress = true; }

void startMouseDrag(Control *control)
{
    Dragger *d = draggerOf(control);
    d->begin(QCursor::pos());
}

} // namespace forms

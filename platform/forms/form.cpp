#include "platform/forms/form.h"
#include "platform/forms/lastresort.h"

#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/colour.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <pthread.h>

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIN_ASAN 1
#endif
#endif
#ifdef TAVRIN_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace forms {

namespace {
QPointer<QMdiArea> g_mdi;
std::vector<QPointer<Form>> &instances()
{
    static std::vector<QPointer<Form>> list;
    return list;
}

// The controls' parent: draws the form's picture at its top left, so the picture scrolls with them.
class Content : public QWidget {
public:
    explicit Content(Form *form) : QWidget(form), m_form(form) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QPixmap &picture = m_form->Picture();
        if (picture.isNull()) return;
        QPainter p(this);
        p.drawPixmap(0, 0, picture);
    }

private:
    Form *m_form;
};

// The smallest part of a room a window is shrunk to for the sake of its offset from the others.
constexpr int MinCascadeShare = 2;
// The smallest scale a design is shown at to fit its room; below it the content scrolls.
constexpr double MinScale = 0.6;
} // namespace

void activateFromMdi(QMdiSubWindow *sub);

// Calls `grown` each time the watched widget grows; `expected` is the size its owner was given
// when it was last placed too small (invalid once it was not).
class GrowthWatcher : public QObject {
public:
    GrowthWatcher(QWidget *watched, QObject *owner, std::function<void()> grown)
        : QObject(owner), m_watched(watched), m_grown(std::move(grown))
    {
        setObjectName(QStringLiteral("tavrinGrowthWatcher"));
        watched->installEventFilter(this);
    }
    // The watcher of `owner`, if it has one (found by name: the class has no meta-object).
    static GrowthWatcher *of(QObject *owner)
    {
        return owner ? static_cast<GrowthWatcher *>(owner->findChild<QObject *>(QStringLiteral("tavrinGrowthWatcher"),
                                                                                Qt::FindDirectChildrenOnly))
                     : nullptr;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_watched && event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() > resize->oldSize().width() || resize->size().height() > resize->oldSize().height())
                m_grown();
        }
        return false;
    }
    QSize expected;
    bool unplaced = false;  // the area had no room yet when the window was shown

private:
    QPointer<QWidget> m_watched;
    std::function<void()> m_grown;
};

void setMainMdiArea(QMdiArea *area)
{
    g_mdi = area;
    // Connected once per area: a lambda cannot be a unique connection.
    if (area && !area->property("tavrinActivation").toBool()) {
        area->setProperty("tavrinActivation", true);
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow *sub) { activateFromMdi(sub); });
    }
}

QMdiArea *mainMdiArea() { return g_mdi; }

void showInFront(QWidget *content)
{
    QPointer<QWidget> w(content);
    QPointer<QMdiSubWindow> sub;
    // Asked for from a window of its own (not the main window), the preview is one too, in
    // front of it: in the main window's area it would lie behind the window that asked.
    QMdiArea *area = g_mdi;
    const auto *asking = qobject_cast<const Form *>(QApplication::activeWindow());
    if (area && asking && !asking->isAncestorOf(area))
        area = nullptr;
    if (area) {
        sub = area->addSubWindow(content);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
    } else {
        content->show();
    }
    auto front = [w, sub] {
        if (sub) {
            if (QMdiArea *area = sub->mdiArea()) area->setActiveSubWindow(sub);
            sub->raise();
        } else if (w) {
            w->raise();
            w->activateWindow();
        }
        if (w) w->setFocus(Qt::OtherFocusReason);
    };
    front();
    // The screen that asked goes on after this returns (its focus, its message boxes).
    QTimer::singleShot(0, content, front);
}

void activateFromMdi(QMdiSubWindow *sub)
{
    for (const QPointer<Form> &f : instances()) {
        if (!f) continue;
        if (f->m_sub && f->m_sub == sub) f->activated();
        else if (f->m_sub && f->m_active) f->deactivated();
    }
}

// ---- registry

void FormRegistry::add(Form *f)
{
    static bool hooked = false;
    if (!hooked) {
        // Widgets must go before the application does.
        qAddPostRoutine([] { FormRegistry::resetAll(); });
        hooked = true;
    }
    instances().push_back(f);
}

std::vector<Form *> FormRegistry::all()
{
    std::vector<Form *> out;
    for (const QPointer<Form> &f : instances())
        if (f) out.push_back(f);
    return out;
}

std::vector<Form *> FormRegistry::loaded()
{
    std::vector<Form *> out;
    for (Form *f : all())
        if (f->isLoaded()) out.push_back(f);
    return out;
}

Form *FormRegistry::byName(const QString &className)
{
    for (Form *f : all())
        if (f->Name().compare(className, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

void FormRegistry::resetAll()
{
    auto list = std::move(instances());
    instances().clear();
    for (const QPointer<Form> &f : list) {
        if (!f) continue;
        QMdiSubWindow *sub = f->m_sub;
        delete f.data();
        delete sub;
    }
}

// ---- Form

Form::Form(const QString &className, QWidget *parent) : QWidget(parent)
{
    setObjectName(className);
    setWindowTitle(className);
    setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("contentScroller"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The form's own background shows through.
    m_scroll->viewport()->setAutoFillBackground(false);
    m_content = new Content(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_scroll->setWidget(m_content);
    layout->addWidget(m_scroll, 1);
    resize(640, 480);
    // Opaque in its back colour, as every window is: never showing what lies behind it.
    setBackColor(m_backColor);
}

QAbstractScrollArea *Form::contentScroller() const { return m_scroll; }

Form::~Form()
{
    // The screen's members are going: focus moves while the child widgets are destroyed must not
    // reach handlers that use them.
    for (Control *c : m_controls) {
        c->GotFocus = nullptr;
        c->LostFocus = nullptr;
        c->Validate = nullptr;
        c->focusHooks.clear();
    }
}

void Form::setDesignSize(double widthTwips, double heightTwips)
{
    m_designPx = QSize(Control::twipsToPx(widthTwips), Control::twipsToPx(heightTwips));
    resize(designFrameSize(QSize()));
}

QSize Form::shownDesign() const
{
    if (!m_designPx.isValid()) return QSize();
    return QSize(qRound(m_designPx.width() * m_scale), qRound(m_designPx.height() * m_scale));
}

void Form::setContentScale(double scale)
{
    if (qFuzzyCompare(scale, m_scale)) return;
    m_scale = scale;
    // Text the controls inherit follows; controls with a size of their own are lettered again.
    QFont f = m_content->font();
    f.setPointSizeF(QApplication::font().pointSizeF() * scale);
    m_content->setFont(f);
    for (Control *c : m_controls) c->rescale();
}

QSize Form::designFrameSize(QSize frameExtra) const
{
    if (!m_designPx.isValid()) return size() + frameExtra;
    QSize s = shownDesign();
    if (m_menuBar) s.rheight() += m_menuBar->sizeHint().height();
    return s + frameExtra;
}

bool Form::holdsMainArea() const { return g_mdi && isAncestorOf(g_mdi); }

void Form::registerControl(Control *c, const QString &name)
{
    c->setObjectName(name);
    m_controls.push_back(c);
}

Control *Form::control(const QString &name, int index) const
{
    for (Control *c : m_controls)
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0 && (index < 0 || c->Index() == index)) return c;
    return nullptr;
}

Control *Form::ActiveControl() const
{
    QWidget *f = QApplication::focusWidget();
    Control *c = f ? Control::fromWidget(f) : nullptr;
    return c && c->parentForm() == this ? c : nullptr;
}

void Form::applyTabOrder()
{
    std::vector<Control *> order;
    bool any = false;
    for (Control *c : m_controls) {
        if (c->TabIndex() != 0) any = true;
        if (c->focusPolicy() != Qt::NoFocus || c->focusProxy()) order.push_back(c);
    }
    if (!any) return;
    std::stable_sort(order.begin(), order.end(), [](Control *a, Control *b) { return a->TabIndex() < b->TabIndex(); });
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form::Load()
{
    if (m_loaded || m_loading) return;
    m_loading = true;
    m_userEdits = 0;
    CreateControls();
    applyTabOrder();
    m_loaded = true;
    m_loading = false;
    Form_Load();
}

bool Form::askUnload(int mode)
{
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    Form_Unload(cancel);
    return cancel == 0;
}

bool Form::Unload()
{
    if (!m_loaded) return true;
    if (!askUnload(vbFormCode)) return false;
    m_closingFromUnload = true;
    if (m_sub) m_sub->hide();
    hide();
    m_closingFromUnload = false;
    destroyControls();
    return true;
}

void Form::destroyControls()
{
    m_loaded = false;
    m_active = false;
    m_placed = false;
    // The window it showed in goes with it: a screen shown again gets a new one.
    if (m_sub) {
        hide();
        leaveSubWindow();
    }
    // Handlers of these controls may still be running (an EXIT button unloads its own form):
    // they go at the next turn of the event loop.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        // A timer of an unloaded form never fires again: its handler belongs to the form, which
        // may be gone (or loaded afresh) before the timer is.
        if (auto *timer = qobject_cast<Timer *>(*it)) {
            timer->Elapsed = nullptr;
            timer->setInterval(0);
        }
        (*it)->hide();
        (*it)->setParent(nullptr);
        (*it)->deleteLater();
    }
    m_controls.clear();
    for (auto &reset : m_resetters) reset();
    m_resetters.clear();
    m_menus.clear();
    if (m_menuBar) m_menuBar->clear();
    m_default = nullptr;
    m_cancel = nullptr;
    m_focusControl = nullptr;
    emit hiddenOrUnloaded();
}

QWidget *Form::windowWidget() { return m_sub ? static_cast<QWidget *>(m_sub) : this; }

void Form::Show(int modal)
{
    Load();
    if (!m_loaded) return;  // Form_Load unloaded it
    if (modal == vbModal) {
        leaveSubWindow();
        if (!isVisible()) place(!m_placed, true);
        setWindowModality(Qt::ApplicationModal);
        ++m_modalDepth;
        dialogHook().showModal(*this);
        --m_modalDepth;
        setWindowModality(Qt::NonModal);
        return;
    }
    // A window once shown in an MDI area keeps its sub-window until it is shown elsewhere.
    if (m_sub && (!m_mdiChild || !g_mdi || m_sub->mdiArea() != g_mdi)) leaveSubWindow();
    if (m_mdiChild && g_mdi) {
        const bool shown = m_sub && m_sub->isVisible();
        if (!m_sub) {
            m_sub = g_mdi->addSubWindow(this);
            m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
            m_sub->setWindowIcon(QIcon());
        }
        show();
        if (!shown) place(!m_placed, false);
        if (m_windowState == vbMaximized) m_sub->showMaximized();
        else if (m_windowState == vbMinimized) m_sub->showMinimized();
        else m_sub->show();
        g_mdi->setActiveSubWindow(m_sub);
        m_sub->raise();
    } else {
        if (!isVisible()) place(!m_placed, false);
        if (m_windowState == vbMaximized) showMaximized();
        else if (m_windowState == vbMinimized) showMinimized();
        else show();
        raise();
        activateWindow();
    }
    activateShown();
}

void Form::place(bool fresh, bool modal)
{
    // Places the window again when the area grows, while it stays as placed.
    auto watchGrowth = [this]() -> GrowthWatcher * {
        if (GrowthWatcher *watcher = GrowthWatcher::of(m_sub)) return watcher;
        QPointer<QMdiSubWindow> sub = m_sub;
        QPointer<Form> self = this;
        return new GrowthWatcher(m_sub->mdiArea()->viewport(), m_sub, [self, sub] {
            GrowthWatcher *w = GrowthWatcher::of(sub);
            if (self && w && sub == self->m_sub && (w->unplaced || (w->expected.isValid() && sub->size() == w->expected))
                && !(sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
                self->place(true, false);
        });
    };
    // The window that holds the main area fits whatever it is given; every other keeps its design.
    m_content->setMinimumSize(holdsMainArea() || !m_designPx.isValid() ? QSize(0, 0) : shownDesign());
    QWidget *window = windowWidget();
    QRect room;
    QSize extra;          // the frame around the form
    int step = 0;         // one title bar
    std::vector<QPoint> taken;
    bool centred = modal || holdsMainArea();
    if (m_sub) {
        QMdiArea *area = m_sub->mdiArea();
        if (!area) return;
        room = area->viewport()->rect();
        const QMargins m = m_sub->contentsMargins();
        extra = QSize(m.left() + m.right(), m.top() + m.bottom());
        step = qMax(m.top(), 16);
        for (QMdiSubWindow *other : area->subWindowList())
            if (other != m_sub && other->isVisible()) taken.push_back(other->pos());
    } else {
        if (holdsMainArea()) {
            if (QScreen *screen = this->screen()) room = screen->availableGeometry();
        } else {
            QWidget *main = g_mdi ? g_mdi->window() : nullptr;
            QScreen *screen = main ? main->screen() : this->screen();
            const QRect desk = screen ? screen->availableGeometry() : QRect();
            const bool inMain = main && main->isVisible() && !main->isMinimized();
            room = inMain ? main->geometry().intersected(desk) : desk;
            // A window of its own opens in the main window's free area, beside its button strip,
            // as the child windows do; a modal one stays in the main window's middle.
            if (inMain && !modal && g_mdi->isVisible()) {
                const QWidget *free = g_mdi->viewport();
                const QRect area(free->mapToGlobal(QPoint(0, 0)), free->size());
                if (!area.intersected(room).isEmpty()) room = area.intersected(room);
            }
            if (room.isEmpty()) room = desk;
            // Before the main window is up (the login, the company and year lists) a window has the
            // whole screen to itself and opens in its middle, as a desktop program's first window does.
            if (!inMain) centred = true;
            // A frame like the main window's, once the desktop has given it one.
            const QWidget *framed = isVisible() ? static_cast<QWidget *>(this) : main;
            if (framed && framed->isVisible()) extra = framed->frameGeometry().size() - framed->geometry().size();
            for (Form *other : FormRegistry::all())
                if (other != this && other->isWindow() && other->isVisible() && !other->holdsMainArea())
                    taken.push_back(other->frameGeometry().topLeft());
        }
        step = qMax(extra.height() - extra.width() / 2, 24);
    }
    if (room.isEmpty()) {
        // An area not laid out yet (the main window shown a moment ago): placed once it has room.
        if (m_sub && fresh) watchGrowth()->unplaced = true;
        return;
    }

    // A design larger than the room it opens in is shown smaller, whole, down to MinScale.
    auto fitTo = [&](QSize frameRoom) {
        if (!fresh) return window->frameGeometry().size();
        if (!holdsMainArea() && m_designPx.isValid() && !m_designPx.isEmpty()) {
            const int menu = m_menuBar ? m_menuBar->sizeHint().height() : 0;
            const QSize inner = frameRoom - extra - QSize(0, menu);
            const double fit = std::min({1.0, double(inner.width()) / m_designPx.width(),
                                         double(inner.height()) / m_designPx.height()});
            setContentScale(std::max(fit, MinScale));
            m_content->setMinimumSize(shownDesign());
        }
        return designFrameSize(extra);
    };
    QSize wanted = fitTo(room.size());
    QPoint at;
    QSize size;
    if (centred) {
        size = wanted.boundedTo(room.size());
        at = fresh ? room.topLeft() + QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2)
                   : window->frameGeometry().topLeft();
    } else if (fresh) {
        // The first corner of the cascade no other window has; there the window takes what room
        // is left, never more than its design and never less than half the room.
        const int most = qMin(room.width(), room.height()) / (MinCascadeShare * step);
        auto isTaken = [&](int k) {
            return std::find(taken.begin(), taken.end(), room.topLeft() + QPoint(k * step, k * step)) != taken.end();
        };
        int k = 0;
        while (k < most && isTaken(k)) ++k;
        if (isTaken(k)) k = int(taken.size()) % (most + 1);
        at = room.topLeft() + QPoint(k * step, k * step);
        if (k > 0) wanted = fitTo(room.size() - QSize(k * step, k * step));
        size = wanted.boundedTo(room.size() - QSize(k * step, k * step));
    } else {
        size = wanted.boundedTo(room.size());
        at = window->frameGeometry().topLeft();
    }
    at.setX(qBound(room.left(), at.x(), room.right() + 1 - size.width()));
    at.setY(qBound(room.top(), at.y(), room.bottom() + 1 - size.height()));
    if (m_sub) {
        m_sub->resize(size);
        m_sub->move(at);
        // A desktop maximises the main window some time after it is shown: a window placed before
        // then was fitted to too small a room. While it stays as first placed, it is placed again
        // in the room the area grows to.
        if (fresh) {
            const bool cramped = m_scale < 1.0 || size.width() < wanted.width() || size.height() < wanted.height();
            GrowthWatcher *watcher = cramped ? watchGrowth() : GrowthWatcher::of(m_sub);
            if (watcher) {
                watcher->expected = cramped ? size : QSize();
                watcher->unplaced = false;
            }
        }
    } else {
        resize(size - extra);
        move(at);
    }
    m_placed = true;
}

void Form::leaveSubWindow()
{
    if (!m_sub) return;
    QMdiSubWindow *sub = m_sub;
    m_sub = nullptr;
    const QSize inner = size();
    sub->hide();
    sub->setWidget(nullptr);
    setParent(nullptr);
    setWindowFlags(Qt::Window);
    resize(inner);
    if (QMdiArea *area = sub->mdiArea()) area->removeSubWindow(sub);
    // The sub-window may be running the event that closes or shows this form.
    sub->deleteLater();
}

void Form::runModalLoop()
{
    if (!m_placed) place(true, true);
    if (m_windowState == vbMaximized) showMaximized();
    else showNormal();
    raise();
    activateWindow();
    activateShown();
    QEventLoop loop;
    connect(this, &Form::hiddenOrUnloaded, &loop, &QEventLoop::quit);
    const NestedLoop nested;
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
}

void Form::Hide()
{
    if (m_sub) m_sub->hide();
    hide();
    m_active = false;
    emit hiddenOrUnloaded();
}

void Form::setWindowState(int state)
{
    m_windowState = state;
    if (!isVisible()) return;
    QWidget *w = windowWidget();
    if (state == vbMaximized) w->showMaximized();
    else if (state == vbMinimized) w->showMinimized();
    else w->showNormal();
}

void Form::setPicture(const QString &path) { setPicture(LoadPicture(path)); }
void Form::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_content->update();
}

void Form::setBackColor(std::uint32_t ole)
{
    m_backColor = ole;
    QPalette p = palette();
    p.setColor(QPalette::Window, rt::oleColor(ole));
    setPalette(p);
    setAutoFillBackground(true);
}

// In the design's twips: a window shown smaller counts its pixels at its scale.
double Form::Left() const { return Control::pxToTwips(const_cast<Form *>(this)->windowWidget()->x()); }
double Form::Top() const { return Control::pxToTwips(const_cast<Form *>(this)->windowWidget()->y()); }
double Form::Width() const { return Control::pxToTwips(const_cast<Form *>(this)->windowWidget()->width()) / m_scale; }
double Form::Height() const { return Control::pxToTwips(const_cast<Form *>(this)->windowWidget()->height()) / m_scale; }
double Form::ScaleWidth() const { return Control::pxToTwips(m_content->width()) / m_scale; }
double Form::ScaleHeight() const { return Control::pxToTwips(m_content->height()) / m_scale; }

void Form::Move(double left, double top, double width, double height)
{
    QWidget *w = windowWidget();
    w->move(Control::twipsToPx(left), Control::twipsToPx(top));
    if (width >= 0 && height >= 0) w->resize(Control::twipsToPx(width * m_scale), Control::twipsToPx(height * m_scale));
}

void Form::requireLastingSlot(const void *slot, const QString &name)
{
    // The thread's stack, asked once: on the main thread the C library reads and parses the
    // process's whole memory map to answer, which cost a window's opening most of its time when
    // asked for each of its controls.
    struct Stack {
        const char *begin = nullptr;
        size_t size = 0;
    };
    static thread_local const Stack stack = [] {
        Stack s;
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            void *low = nullptr;
            pthread_attr_getstack(&attr, &low, &s.size);
            pthread_attr_destroy(&attr);
            s.begin = static_cast<const char *>(low);
        }
        return s;
    }();
    const auto *p = static_cast<const char *>(slot);
    bool onStack = stack.begin && p >= stack.begin && p < stack.begin + stack.size;
#ifdef TAVRIN_ASAN
    // With stack-use-after-return detection the sanitizer moves locals into frames of its own.
    if (void *fake = __asan_get_current_fake_stack())
        onStack = onStack || __asan_addr_is_in_fake_stack(fake, const_cast<void *>(slot), nullptr, nullptr);
#endif
    if (onStack)
        qFatal("Form: the slot of control %s is a local variable; Unload would write into a dead stack frame",
               qPrintable(name));
}

Menu *Form::addMenu(Menu *&slot, const QString &name, const QString &caption, Menu *parent)
{
    requireLastingSlot(&slot, name);
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_menuBar);
    }
    m_menus.push_back(std::make_unique<Menu>(this, name, caption, parent));
    slot = m_menus.back().get();
    m_resetters.push_back([&slot] { slot = nullptr; });
    return slot;
}

void Form::closeEvent(QCloseEvent *e)
{
    if (m_closingFromUnload || !m_loaded) {
        e->accept();
        return;
    }
    const int mode = (qApp && qApp->isSavingSession()) ? vbAppWindows : vbFormControlMenu;
    if ((mode == vbFormControlMenu && !mayCloseByUser()) || !askUnload(mode)) {
        e->ignore();
        return;
    }
    e->accept();
    destroyControls();
}

void Form::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (m_loaded) Form_Resize();
}

Control *Form::keyButton(int keyCode) const
{
    Control *b = keyCode == vbKeyReturn ? m_default.data() : keyCode == vbKeyEscape ? m_cancel.data() : nullptr;
    return b && b->isEnabled() && b->isVisibleTo(this) ? b : nullptr;
}

void Form::keyPressEvent(QKeyEvent *e)
{
    // Keys a control left unused travel up to here; only a key with no control focused is the form's.
    QWidget *f = QApplication::focusWidget();
    if (f && f != this) {
        e->ignore();
        return;
    }
    int code = Control::keyCodeOf(e);
    if (Control *button = keyButton(code)) {
        e->accept();
        button->raiseClick();
        return;
    }
    Form_KeyDown(code, Control::shiftOf(e->modifiers()));
    int ascii = Control::keyAsciiOf(e);
    if (code && ascii) Form_KeyPress(ascii);
    e->accept();
}

void Form::keyReleaseEvent(QKeyEvent *e)
{
    QWidget *f = QApplication::focusWidget();
    if (f && f != this) {
        e->ignore();
        return;
    }
    int code = Control::keyCodeOf(e);
    e->accept();
    if (keyButton(code)) return;
    Form_KeyUp(code, Control::shiftOf(e->modifiers()));
}

void Form::activated()
{
    if (m_active || !m_loaded) return;
    m_active = true;
    // Lists of masters as they stand now: another window may have added to them.
    for (Control *c : m_controls)
        if (auto *combo = qobject_cast<ComboBox *>(c)) combo->refreshList();
    Form_Activate();
}

void Form::deactivated()
{
    if (!m_active) return;
    m_active = false;
    if (m_loaded) Form_Deactivate();
}

void Form::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !m_sub) {
        if (isActiveWindow()) activated();
        else deactivated();
    }
}

bool Form::event(QEvent *e)
{
    if (m_sub && (e->type() == QEvent::WindowActivate)) activated();
    if (m_sub && (e->type() == QEvent::WindowDeactivate)) deactivated();
    return QWidget::event(e);
}

void Form::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    if (m_loaded) Form_GotFocus();
}

void Form::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    if (m_loaded) Form_LostFocus();
}

// ---- Menu

Menu::Menu(Form *form, const QString &name, const QString &caption, Menu *parent) : m_name(name)
{
    if (parent) {
        if (!parent->m_menu) {
            // The first entry under a top item turns it into a menu.
            parent->m_menu = new QMenu(parent->m_action->text(), form);
            parent->m_action->setMenu(parent->m_menu);
        }
        if (caption == QLatin1String("-")) m_action = parent->m_menu->addSeparator();
        else m_action = parent->m_menu->addAction(caption);
    } else {
        form->menuBar()->addAction(caption);
        m_action = form->menuBar()->actions().back();
    }
    m_action->setObjectName(name);
    QObject::connect(m_action, &QAction::triggered, m_action, [this] {
        runHandler([this] {
            if (Click) Click();
        });
    });
}

QString Menu::Caption() const { return m_action->text(); }
void Menu::setCaption(const QString &caption) { m_action->setText(caption); }
bool Menu::Enabled() const { return m_action->isEnabled(); }
void Menu::setEnabled(bool enabled) { m_action->setEnabled(enabled); }
bool Menu::Visible() const { return m_action->isVisible(); }
void Menu::setVisible(bool visible) { m_action->setVisible(visible); }
bool Menu::Checked() const { return m_action->isChecked(); }

void Menu::setChecked(bool checked)
{
    m_action->setCheckable(true);
    m_action->setChecked(checked);
}

void Menu::trigger() { if (m_action->isEnabled()) m_action->trigger(); }

} // namespace forms

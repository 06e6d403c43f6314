#include "platform/system/system.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace sys {

namespace {

// Watches every mouse event of the application while one drag lasts.
class MouseFollower;
QPointer<MouseFollower> g_follower;

class MouseFollower : public QObject {
public:
    explicit MouseFollower(std::function<void(QPoint)> follow) : m_follow(std::move(follow)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto *e = static_cast<QMouseEvent *>(event);
            if (!(e->buttons() & Qt::LeftButton)) {
                end();
                return false;
            }
            m_follow(e->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease:
            end();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    void end()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (g_follower == this)
            g_follower = nullptr;
        deleteLater();
    }
    std::function<void(QPoint)> m_follow;
};

} // namespace

void dragWithMouse(std::function<void(QPoint globalPos)> follow)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (g_follower) {
        app->removeEventFilter(g_follower);
        g_follower->deleteLater();
    }
    g_follower = new MouseFollower(std::move(follow));
    app->installEventFilter(g_follower);
}

bool dragging() { return !g_follower.isNull(); }

} // namespace sys

#include "platform/forms/lastresort.h"

#include "platform/forms/dialogs.h"

namespace forms {

namespace {
std::function<void(const rt::Error &)> &escapedHandler()
{
    static std::function<void(const rt::Error &)> handler;
    return handler;
}
} // namespace

namespace detail {
int &handlerDepth()
{
    thread_local int depth = 0;
    return depth;
}
} // namespace detail

void setEscapedErrorHandler(std::function<void(const rt::Error &)> handler) { escapedHandler() = std::move(handler); }

void reportEscapedError(std::exception_ptr error)
{
    const auto show = [](const rt::Error &e) {
        NestedLoop loop;
        if (escapedHandler())
            escapedHandler()(e);
        else
            MsgBox(e.description(), vbCritical | vbOKOnly);
    };
    try {
        std::rethrow_exception(error);
    } catch (const rt::Error &e) {
        show(e);
    } catch (const std::exception &e) {
        show(rt::Error(rt::err::InvalidProcedureCall, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        show(rt::Error(rt::err::InvalidProcedureCall, QStringLiteral("Unexpected error")));
    }
}

NestedLoop::NestedLoop() : m_saved(detail::handlerDepth()) { detail::handlerDepth() = 0; }
NestedLoop::~NestedLoop() { detail::handlerDepth() = m_saved; }

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportEscapedError(std::current_exception());
        return false;
    }
}

} // namespace forms
